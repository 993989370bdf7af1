// The engine's storage, length resolution, the per-node cache and the dispatch between formatting
// contexts. Block, flex and absolute layout live in their own files.

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <initializer_list>
#include <utility>

#include "layout/engine_impl.hpp"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace ui::layout {

namespace detail {

namespace {

float sanitize_factor(float v) noexcept { return v > 0.0f ? std::min(v, 1e6f) : 0.0f; }

std::array<std::uint32_t, 8> cache_key(const Inputs& in) noexcept {
    auto avail_bits = [](AvailableSpace a) {
        return a.kind == AvailableKind::Definite ? bits(a.value) : 0u;
    };
    const std::uint32_t flags = static_cast<std::uint32_t>(in.avail[0].kind) |
                                static_cast<std::uint32_t>(in.avail[1].kind) << 2 |
                                static_cast<std::uint32_t>(in.block_flow) << 5 |
                                static_cast<std::uint32_t>(in.unclamped) << 6 |
                                static_cast<std::uint32_t>(in.indefinite_height) << 8 |
                                static_cast<std::uint32_t>(in.unsized) << 9;
    return {bits(in.known[0]), bits(in.known[1]), bits(in.parent[0]), bits(in.parent[1]),
            avail_bits(in.avail[0]), avail_bits(in.avail[1]), flags, 0};
}

// Bitwise sameness of two nodes' styles: checked for every node of every tree. (Two zeros of different
// signs count as different, which only costs a reuse.)
// Compared word by word without branches, inline: a call to memcmp shows per node.
template <std::size_t N>
bool same_bytes(const void* a, const void* b) noexcept {
    static_assert(N % 4 == 0);
    const auto* x = static_cast<const unsigned char*>(a);
    const auto* y = static_cast<const unsigned char*>(b);
    std::uint64_t diff = 0;
    for (std::size_t i = 0; i + 8 <= N; i += 8) {
        std::uint64_t u = 0, v = 0;
        std::memcpy(&u, x + i, 8);
        std::memcpy(&v, y + i, 8);
        diff |= u ^ v;
    }
    if constexpr (N % 8 != 0) {
        std::uint32_t u = 0, v = 0;
        std::memcpy(&u, x + N - 4, 4);
        std::memcpy(&v, y + N - 4, 4);
        diff |= u ^ v;
    }
    return diff == 0;
}

#if defined(__SSE2__)
// A Style's lengths lie in two runs in the record's slot order: flex_basis to max_height, then margin
// and padding.
constexpr std::size_t FIRST_RUN = offsetof(Style, flex_basis), SECOND_RUN = offsetof(Style, margin);
static_assert(offsetof(Style, max_height) == FIRST_RUN + NodeStyle::MAX_HEIGHT * sizeof(Length));
static_assert(FIRST_RUN + 8 * sizeof(Length) <= sizeof(Style));
static_assert(offsetof(Style, padding) == SECOND_RUN + 4 * sizeof(Length) && offsetof(Edges<Length>, left) == 3 * sizeof(Length));
static_assert(NodeStyle::MARGIN == 7 && NodeStyle::SLOTS == 15);
static_assert(offsetof(Length, value) == 0 && offsetof(Length, unit) == sizeof(float) && sizeof(Length) == 8 &&
              sizeof(Unit) == 1);

// Four lengths from `at` into slots `slot` on, as PackedLengths::set() stores them; returns their
// unit bits at their slots' places (the first `count` of them) and ORs their units into `seen`.
inline std::uint32_t pack_four(const unsigned char* at, float* value, int slot, int count, __m128i& seen) noexcept {
    const __m128 a = _mm_loadu_ps(reinterpret_cast<const float*>(at));
    const __m128 b = _mm_loadu_ps(reinterpret_cast<const float*>(at + 16));
    const __m128 values = _mm_shuffle_ps(a, b, _MM_SHUFFLE(2, 0, 2, 0));
    // The unit is the low byte of each length's second word; the rest is padding.
    const __m128i units = _mm_and_si128(_mm_castps_si128(_mm_shuffle_ps(a, b, _MM_SHUFFLE(3, 1, 3, 1))), _mm_set1_epi32(0xFF));
    const __m128i keep = _mm_cmpeq_epi32(units, _mm_setzero_si128());  // auto keeps no value
    _mm_storeu_ps(value, _mm_andnot_ps(_mm_castsi128_ps(keep), values));
    const __m128i counted = count == 4 ? units : _mm_and_si128(units, _mm_set_epi32(0, -1, -1, -1));
    seen = _mm_or_si128(seen, counted);
    // Each unit shifted to its place among the four (2 bits apart), then the four ORed together.
    const __m128i placed = _mm_mullo_epi16(counted, _mm_set_epi32(64, 16, 4, 1));
    const __m128i pairs = _mm_or_si128(placed, _mm_shuffle_epi32(placed, _MM_SHUFFLE(1, 0, 3, 2)));
    const __m128i all = _mm_or_si128(pairs, _mm_shuffle_epi32(pairs, _MM_SHUFFLE(2, 3, 0, 1)));
    return static_cast<std::uint32_t>(_mm_cvtsi128_si32(all)) << (2 * slot);
}
#endif

// A kept box's px margins and padding as resolve_box() resolves them: each clamped (padding at 0), and
// 0 where it is not finite.
void resolve_kept_box(float* margin, float* padding) noexcept {
#if defined(__SSE2__)
    const __m128 most = _mm_set1_ps(MAX_LENGTH);
    const __m128 magnitude = _mm_castsi128_ps(_mm_set1_epi32(0x7FFFFFFF));
    const __m128 m = _mm_loadu_ps(margin), p = _mm_loadu_ps(padding);
    // Finite: below infinity in magnitude (a NaN compares false).
    const __m128 m_finite = _mm_cmplt_ps(_mm_and_ps(m, magnitude), _mm_set1_ps(INF));
    const __m128 p_kept = _mm_and_ps(_mm_cmplt_ps(_mm_and_ps(p, magnitude), _mm_set1_ps(INF)), _mm_cmpgt_ps(p, _mm_setzero_ps()));
    _mm_storeu_ps(margin, _mm_and_ps(m_finite, _mm_min_ps(_mm_max_ps(m, _mm_sub_ps(_mm_setzero_ps(), most)), most)));
    _mm_storeu_ps(padding, _mm_and_ps(p_kept, _mm_min_ps(p, most)));
#else
    for (int i = 0; i < 4; ++i) {
        margin[i] = std::isfinite(margin[i]) ? std::clamp(margin[i], -MAX_LENGTH, MAX_LENGTH) : 0.0f;
        padding[i] = std::isfinite(padding[i]) ? clamp_length(padding[i]) : 0.0f;
    }
#endif
}

// clamp_length() of each border.
void clamp_borders(const Edges<float>& in, std::array<float, 4>& out) noexcept {
#if defined(__SSE2__)
    static_assert(sizeof(Edges<float>) == 4 * sizeof(float) && offsetof(Edges<float>, left) == 3 * sizeof(float));
    const __m128 b = _mm_loadu_ps(&in.top);
    _mm_storeu_ps(out.data(), _mm_and_ps(_mm_cmpgt_ps(b, _mm_setzero_ps()), _mm_min_ps(b, _mm_set1_ps(MAX_LENGTH))));
#else
    out = {clamp_length(in.top), clamp_length(in.right), clamp_length(in.bottom), clamp_length(in.left)};
#endif
}

// Every length of a style into the record, as PackedLengths::set() for each slot would, four at a time.
// Returns false (leaving the record unfinished) where it cannot: a unit outside the enum, which set()
// handles.
bool pack_lengths(const Style& style, PackedLengths<NodeStyle::SLOTS>& l) noexcept {
#if defined(__SSE2__)
    const auto* base = reinterpret_cast<const unsigned char*>(&style);
    __m128i seen = _mm_setzero_si128();
    std::uint32_t units = pack_four(base + FIRST_RUN, &l.value[0], 0, 4, seen);
    // The eighth length of the first run is the first margin's place, written again below.
    units |= pack_four(base + FIRST_RUN + 4 * sizeof(Length), &l.value[4], 4, 3, seen);
    units |= pack_four(base + SECOND_RUN, &l.value[7], 7, 4, seen);
    units |= pack_four(base + SECOND_RUN + 4 * sizeof(Length), &l.value[11], 11, 4, seen);
    l.units = units;
    const __m128i outside = _mm_cmpgt_epi32(seen, _mm_set1_epi32(3));
    return _mm_movemask_epi8(outside) == 0;
#else
    (void)style, (void)l;
    return false;
#endif
}

bool same_style(const NodeStyle& a, const ColdStyle& a_cold, const NodeStyle& b, const ColdStyle& b_cold) noexcept {
    return same_bytes<NODE_STYLE_COMPARED>(&a, &b) &&
           ((a.cold == NO_COLD && b.cold == NO_COLD) || same_bytes<sizeof(ColdStyle)>(&a_cold, &b_cold));
}

}  // namespace

Impl::Impl() {
    // One scratch frame per nesting level; reserved up front so references to a frame stay valid.
    scratch.resize(MAX_DEPTH + 2);
}

Resolved Impl::resolve_box(const NodeStyle& s, float cb_width) const noexcept {
    Resolved r;
    for (int i = 0; i < 4; ++i) {
        const Length m = s.margin(i), p = s.padding(i);
        r.margin_auto[i] = m.is_auto();
        const float mv = edge(m, cb_width);
        r.margin[i] = known(mv) ? mv : 0.0f;
        r.padding[i] = p.is_auto() ? 0.0f : clamp_length(px(p, cb_width));
        r.border[i] = s.border[i];
    }
    return r;
}

SizeLimits Impl::set_size_limits(const NodeStyle& s, int axis, const std::array<float, 2>& parent, const Resolved& r,
                                 bool transfer) const {
    const std::array<Length, 2> pref{s.width(), s.height()};
    const std::array<Length, 2> mins{s.min_width(), s.min_height()};
    const std::array<Length, 2> maxs{s.max_width(), s.max_height()};
    SizeLimits l;
    l.lo = std::max(min_size(mins[axis], parent[axis]), r.pb(axis));
    l.hi = std::max(max_size(maxs[axis], parent[axis]), l.lo);
    if (transfer && s.aspect_ratio > 0.0f && !known(size(pref[axis], parent[axis]))) {
        const int other = 1 - axis;
        const float scale = axis == 0 ? s.aspect_ratio : 1.0f / s.aspect_ratio;
        // The other axis's floor of padding and border carries over too.
        const float lo = std::max(min_size(mins[other], parent[other]), r.pb(other)) * scale;
        const float hi = std::max(max_size(maxs[other], parent[other]) * scale, lo);
        // Clamping by [lo, hi] and then by the box's own limits is clamping by these.
        const SizeLimits own = l;
        l.lo = clamp_min_max(lo, own.lo, own.hi);
        l.hi = clamp_min_max(hi, own.lo, own.hi);
    }
    return l;
}

float Impl::own_width(NodeId n, const Inputs& in_raw, int depth) const {
    const Node& node = nodes[n];
    if (depth > MAX_DEPTH || node.style.display == Display::None || node.style.aspect_ratio > 0.0f ||
        known(in_raw.known[0]))
        return UNKNOWN;
    const Inputs in = canonical_inputs(node, in_raw);
    if ((in.unsized & 1u) || !known(size(node.style.width(), in.parent[0]))) return UNKNOWN;
    return clamp_length(resolve_own_size(node.style, in, resolve_box(n, in.parent[0])).size[0]);
}

float Impl::intrinsic_contribution(NodeId child, int axis, AvailableKind kind, int depth, const Inputs& base) {
    const NodeStyle& cs = nodes[child].style;
    Inputs ci = base;
    ci.avail[axis] = AvailableSpace{kind, 0};  // the other axis stays max-content
    // A width its own style fixes is what laying the box out would give: the subtree is not asked.
    const float fixed = axis == 0 ? own_width(child, ci, depth + 1) : UNKNOWN;
    const float size = known(fixed) ? fixed : compute(child, ci, depth + 1).size[axis];
    const Length m0 = cs.margin(axis == 0 ? 3 : 0);
    const Length m1 = cs.margin(axis == 0 ? 1 : 2);
    const float a = edge(m0, UNKNOWN), b = edge(m1, UNKNOWN);
    return size + (known(a) ? a : 0.0f) + (known(b) ? b : 0.0f);
}

void Impl::shift_relative(NodeId child, float cb_w, float cb_h) {
    const ColdStyle& c = cold(nodes[child].style);
    const float l = edge(c.inset(3), cb_w), r = edge(c.inset(1), cb_w);
    const float t = edge(c.inset(0), cb_h), b = edge(c.inset(2), cb_h);
    Point& p = boxes[child].position;
    p.x += known(l) ? l : (known(r) ? -r : 0.0f);
    p.y += known(t) ? t : (known(b) ? -b : 0.0f);
}

void Impl::zero_subtree(NodeId n) {
    const std::size_t base = walk.size();
    walk.push_back({n, {}, 0});
    while (walk.size() > base) {
        const NodeId id = walk.back().node;
        walk.pop_back();
        boxes[id] = LayoutBox{};
        for (NodeId c : children(id)) walk.push_back({c, {}, 0});
    }
}

Output Impl::layout_leaf(NodeId n, const Inputs& in) {
    const Node& node = nodes[n];
    const Resolved r = resolve_box(n, in.parent[0]);
    const OwnSize own = resolve_own_size(node.style, in, r);
    std::array<float, 2> sz = own.size;
    const std::array<float, 2>& lo = own.lo;
    const std::array<float, 2>& hi = own.hi;
    Output out;
    MeasureOutput m;
    if (!known(sz[0]) || !known(sz[1]) || in.run == RunMode::PerformLayout) {
        MeasureInput mi;
        for (int a = 0; a < 2; ++a) {
            const float k = known(sz[a]) ? std::max(0.0f, sz[a] - r.pb(a)) : UNKNOWN;
            (a == 0 ? mi.known_width : mi.known_height) = k;
            AvailableSpace av = in.avail[a];
            if (av.kind == AvailableKind::Definite) av.value = std::max(0.0f, av.value - r.pb(a));
            (a == 0 ? mi.available_width : mi.available_height) = av;
        }
        const Leaf& leaf = leaves[node.leaf];
        m = leaf.measure(leaf.context, mi);
    }
    const std::array<float, 2> measured{m.size.width, m.size.height};
    for (int a = 0; a < 2; ++a) {
        if (!known(sz[a])) sz[a] = clamp_min_max(clamp_length(measured[a]) + r.pb(a), lo[a], hi[a]);
        out.size[a] = clamp_length(sz[a]);
    }
    out.content = childless_content(node.style);
    if (std::isfinite(m.first_baseline)) out.baseline = m.first_baseline + r.pb_start(1);
    out.top_margin = CollapsibleMargin::of(r.margin[0]);
    out.bottom_margin = CollapsibleMargin::of(r.margin[2]);
    return out;
}

Output Impl::compute(NodeId n, const Inputs& in_raw, int depth) {
    const Node& node = nodes[n];
    if (depth > MAX_DEPTH || node.style.display == Display::None) {
        if (in_raw.run == RunMode::PerformLayout) zero_subtree(n);
        return {};
    }
    const bool perform = in_raw.run == RunMode::PerformLayout;
    const Inputs in = canonical_inputs(node, in_raw);
    // An empty box is quicker to size than to look up.
    const bool cached = node.child_count > 0 || node.measured();
    if (!cached) {
        const Output out = node.style.aspect_ratio > 0.0f ? layout_block(n, in, depth)
                                                          : layout_empty(n, in, resolve_box(n, in.parent[0]));
        if (perform) keep_output(n, out);
        return out;
    }
    const auto key = cache_key(in);
    if (const CacheEntry* hit = find_cached(n, key, perform)) return hit->out;
    // Sizing a box at the height it chose itself for this width gives what that query gave, and laying it
    // out so gives the layout that query's did. (Not so for a block whose margins may collapse through
    // its bottom, which depends on the height being auto, nor where a definite height changes something:
    // an aspect ratio, a percentage height below, where a wrapping column breaks its lines.)
    const bool leaf = node.measured() && node.child_count == 0;
    const bool wraps_column = wrapping_column(node.style);
    const bool height_matters = node.style.aspect_ratio > 0.0f ||
                                ((node.percent_height_below || wraps_column) && !in.indefinite_height);
    if (!leaf && !in.block_flow && !height_matters && known(in.known[1])) {
        Inputs natural = in;
        natural.known[1] = UNKNOWN;
        natural.avail[1] = AvailableSpace::max_content();
        natural.indefinite_height = false;
        const CacheEntry* hit = find_cached(n, cache_key(natural), perform);
        if (hit != nullptr && hit->out.size[1] == in.known[1]) return hit->out;
    }
    // A speculative question asked for the first time is answered by a layout (see Inputs::speculate),
    // where the height cannot matter.
    const bool speculative = !perform && in_raw.speculate && !leaf && !in.block_flow && !known(in.known[1]) &&
                             node.style.aspect_ratio <= 0.0f && !node.percent_height_below &&
                             in.avail[1].kind == AvailableKind::MaxContent && in.unclamped == 0 && in.unsized == 0;
    if (speculative) {
        Inputs laid_out = in;
        laid_out.run = RunMode::PerformLayout;
        return compute_performed(n, laid_out, key, depth);
    }
    // Likewise at the width its max-content sizing chose: once the width is settled, a container lays its
    // children out from its inner size alone. (Not a wrapping column, whose width comes from its lines.)
    if (!perform && !leaf && !in.block_flow && !wraps_column && known(in.known[0])) {
        Inputs natural = in;
        natural.known[0] = UNKNOWN;
        natural.avail[0] = AvailableSpace::max_content();
        const CacheEntry* hit = find_cached(n, cache_key(natural), false);
        if (hit != nullptr && hit->out.size[0] == in.known[0]) return hit->out;
    }

    if (perform) return compute_performed(n, in, key, depth);
    const Output out = layout_node(n, in, depth);
    store_cached(n, key, false, out);
    return out;
}

Output Impl::layout_node(NodeId n, const Inputs& in, int depth) {
    ++layouts;
    const Node& node = nodes[n];
    Output out = node.measured() && node.child_count == 0      ? layout_leaf(n, in)
                 : node.style.display == Display::Flex ? layout_flex(n, in, depth)
                                                       : layout_block(n, in, depth);
    // A scroll container's baseline stays within its border box, wherever its content puts it.
    const bool scrolls = node.style.overflow_x != Overflow::Visible || node.style.overflow_y != Overflow::Visible;
    if (scrolls && known(out.baseline)) out.baseline = std::clamp(out.baseline, 0.0f, out.size[1]);
    return out;
}

Output Impl::compute_performed(NodeId n, const Inputs& in, const std::array<std::uint32_t, 8>& key, int depth) {
    const Output out = layout_node(n, in, depth);
    keep_output(n, out);
    if (nodes[n].style.position != Position::Static) layout_absolute_descendants(n, depth);
    // Children now hold this layout's boxes: an earlier layout with other inputs is no longer on them.
    forget_performed(n);
    store_cached(n, key, true, out);
    return out;
}

const CacheEntry* Impl::find_cached(NodeId n, const std::array<std::uint32_t, 8>& key, bool performed) {
    for (std::uint32_t c = nodes[n].cache; c != NO_CHUNK; c = cache_pool[c].next) {
        for (CacheEntry& e : cache_pool[c].entries) {
            if (e.valid && e.key == key && (!performed || e.performed)) {
                e.frame = frame;
                return &e;
            }
        }
    }
    return nullptr;
}

void Impl::store_cached(NodeId n, const std::array<std::uint32_t, 8>& key, bool performed, const Output& out) {
    Node& node = nodes[n];
    CacheEntry* slot = nullptr;
    std::uint32_t last = NO_CHUNK;
    for (std::uint32_t c = node.cache; c != NO_CHUNK && slot == nullptr; c = cache_pool[c].next) {
        for (CacheEntry& e : cache_pool[c].entries) {
            if (!e.valid || e.key == key) {
                slot = &e;
                break;
            }
        }
        last = c;
    }
    if (slot == nullptr && node.cache_chunks < MAX_CHUNKS_PER_NODE) {
        std::uint32_t chunk = free_chunks;
        if (chunk != NO_CHUNK) {
            // Emptied by its flags alone: clearing whole chunks shows in the profile of a tree of containers.
            CacheChunk& reused = cache_pool[chunk];
            free_chunks = reused.next;
            for (CacheEntry& entry : reused.entries) entry.valid = false;
            reused.next = NO_CHUNK;
        } else {
            chunk = static_cast<std::uint32_t>(cache_pool.size());
            cache_pool.emplace_back();
        }
        if (last == NO_CHUNK) node.cache = chunk;
        else cache_pool[last].next = chunk;
        ++node.cache_chunks;
        slot = &cache_pool[chunk].entries[0];
    }
    if (slot == nullptr) {
        // At the limit: overwrite in turn within the first chunk.
        slot = &cache_pool[node.cache].entries[node.cache_victim];
        node.cache_victim = static_cast<std::uint8_t>((node.cache_victim + 1) % CHUNK_SLOTS);
    }
    *slot = CacheEntry{key, true, performed, frame, out};
}

void Impl::release_chain(std::uint32_t first) {
    if (first == NO_CHUNK) return;
    std::uint32_t last = first;
    while (cache_pool[last].next != NO_CHUNK) last = cache_pool[last].next;
    cache_pool[last].next = free_chunks;
    free_chunks = first;
}

bool Impl::reuse_previous(NodeId id, OldNode& old) {
    Node& node = nodes[id];
    if ((old.leaf != NO_LEAF) != node.measured() || old.child_count != node.child_count) return false;
    if (node.measured()) {
        const Leaf& now = leaves[node.leaf];
        const Leaf& then = previous_leaves[old.leaf];
        if (now.measure != then.measure || now.content_key == 0 || now.content_key != then.content_key) return false;
    }
    for (std::uint32_t k = 0; k < node.child_count; ++k) {
        const NodeId c = child_ids[node.first_child + k];
        if (matched[c] != previous_child_ids[old.first_child + k] || !(links[c].up & UP_REUSED)) return false;
    }
    node.reused = true;
    links[id].up |= UP_REUSED;
    node.cache = std::exchange(old.cache, NO_CHUNK);
    node.cache_chunks = old.head.cache_chunks;
    node.cache_victim = old.head.cache_victim;
    // Answers the last tree that asked this node anything did not ask for are dropped, so a chain holds
    // what one tree asks, not what every tree ever asked. (A tree that found an ancestor's answer asked
    // this node nothing: its answers stand for the next change above it.)
    const bool forget = node.detached;
    std::uint32_t asked = 0;
    for (std::uint32_t c = node.cache; c != NO_CHUNK; c = cache_pool[c].next) {
        for (const CacheEntry& e : cache_pool[c].entries) {
            if (e.valid) asked = std::max(asked, e.frame);
        }
    }
    for (std::uint32_t c = node.cache; c != NO_CHUNK; c = cache_pool[c].next) {
        for (CacheEntry& e : cache_pool[c].entries) {
            if (e.frame < asked) e.valid = false;
            if (forget) e.performed = false;
        }
    }
    return true;
}

void Impl::drop_caches() {
    cache_pool.clear();
    free_chunks = NO_CHUNK;
    for (Node& n : nodes) n.cache = NO_CHUNK, n.cache_chunks = 0, n.cache_victim = 0;
}

void Impl::forget_performed(NodeId n) {
    for (std::uint32_t c = nodes[n].cache; c != NO_CHUNK; c = cache_pool[c].next) {
        for (CacheEntry& e : cache_pool[c].entries) e.performed = false;
    }
}

}  // namespace detail

struct Engine::Impl : detail::Impl {};

Engine::Engine() : impl_(std::make_unique<Impl>()) {}
Engine::~Engine() = default;

void Engine::clear() {
    auto& e = *impl_;
    // The last tree's nodes that this one did not write over lend nothing more (the others gave their
    // results up as they were written over); this tree lends to the next.
    for (std::size_t n = e.count; n < e.previous_count; ++n)
        if (e.taken[n] != e.frame) e.release_chain(e.nodes[n].cache);
    e.previous_count = std::exchange(e.count, 0);
    if (e.taken.size() < e.previous_count) e.taken.resize(e.previous_count, 0);
    std::swap(e.previous_keyed, e.keyed);
    e.keyed.clear();
    std::ranges::sort(e.previous_keyed);
    e.shift = 0;
    e.outer_shifts.clear();
    e.realign_probes = detail::Impl::REALIGN_PROBES;
    e.matched.clear();
    std::swap(e.previous_child_ids, e.child_ids);
    std::swap(e.previous_colds, e.colds);
    std::swap(e.previous_leaves, e.leaves);
    e.colds.clear();
    e.leaves.clear();
    e.child_ids.clear();
    e.links.clear();
    ++e.frame;
}

void Engine::set_rem_size(float px) {
    const float v = px > 0.0f && px < detail::MAX_LENGTH ? px : 16.0f;
    if (v == impl_->rem) return;
    impl_->rem = v;
    impl_->drop_caches();
    impl_->previous_count = impl_->count;  // the rest was built with the old rem size
    if (impl_->taken.size() < impl_->previous_count) impl_->taken.resize(impl_->previous_count, 0);
    for (detail::Link& l : impl_->links) l.up &= static_cast<std::uint8_t>(~detail::UP_REUSED);
    for (std::size_t n = 0; n < impl_->count; ++n) impl_->nodes[n].reused = false;
}

void Engine::begin_keyed(std::uint64_t key) {
    auto& e = *impl_;
    e.keyed.emplace_back(key, static_cast<NodeId>(e.count));
    e.outer_shifts.push_back(e.shift);
    e.shift = 0;
    e.realign_probes = detail::Impl::REALIGN_PROBES;
    const auto it = std::ranges::lower_bound(e.previous_keyed, key, {}, &std::pair<std::uint64_t, NodeId>::first);
    if (it != e.previous_keyed.end() && it->first == key && it->second >= e.count) e.shift = it->second - e.count;
}

void Engine::end_keyed() {
    auto& e = *impl_;
    if (e.outer_shifts.empty()) return;
    e.shift = e.outer_shifts.back();
    e.outer_shifts.pop_back();
}

NodeId Engine::add_node(const Style& style, std::span<const NodeId> children) {
    return impl_->add_node(style, children, nullptr, nullptr, 0);
}

NodeId Engine::add_leaf(const Style& style, MeasureFn measure, void* context, std::uint64_t content_key) {
    return impl_->add_node(style, {}, measure, context, content_key);
}

namespace detail {

NodeId Impl::add_node(const Style& style, std::span<const NodeId> children_in, MeasureFn measure, void* context,
                      std::uint64_t content_key) {
    using S = NodeStyle;
    Impl& e = *this;
    const auto id = static_cast<NodeId>(e.count++);
    // A tree is added in id order: fetch what the nodes a few ids on will read and write.
    if (id + PREFETCH_ADD < e.nodes.size()) {
        const char* next = reinterpret_cast<const char*>(e.nodes.data() + id + PREFETCH_ADD);
        __builtin_prefetch(next, 1), __builtin_prefetch(next + 64, 1);
    }
    if (id + PREFETCH_ADD < e.boxes.size()) __builtin_prefetch(e.boxes.data() + id + PREFETCH_ADD, 1);
    detail::Node& node = id < e.nodes.size() ? e.nodes[id] : e.nodes.emplace_back();
    // The last tree's node this one is compared with (the one at its id, or `shift` on in a keyed
    // subtree), kept before it is written over; one at this id that nothing takes gives its results up.
    const std::size_t old_id = id + e.shift;
    const bool has_old = old_id < e.previous_count && e.taken[old_id] != e.frame;
    NodeStyle old_style;
    OldNode old;
    if (e.shift != 0 && id < e.previous_count && e.taken[id] != e.frame) {
        e.taken[id] = e.frame;
        e.release_chain(node.cache);
    }
    if (has_old) {
        const detail::Node& then = e.nodes[old_id];
        std::memcpy(&old_style, &then.style, sizeof(NodeStyle));
        old = {then, then.first_child, then.child_count, then.cache, then.leaf};
        if (e.shift != 0) e.taken[old_id] = e.frame;
    }
    e.matched.push_back(has_old ? static_cast<NodeId>(old_id) : NO_NODE);
    NodeStyle& st = node.style;
    auto& l = st.lengths;
    if (!detail::pack_lengths(style, l)) [[unlikely]] {
        l.units = 0;
        l.set(S::BASIS, style.flex_basis);
        l.set(S::WIDTH, style.width), l.set(S::HEIGHT, style.height);
        l.set(S::MIN_WIDTH, style.min_width), l.set(S::MIN_HEIGHT, style.min_height);
        l.set(S::MAX_WIDTH, style.max_width), l.set(S::MAX_HEIGHT, style.max_height);
        const auto edges = [&l](int first, const Edges<Length>& e) {
            l.set(first, e.top), l.set(first + 1, e.right), l.set(first + 2, e.bottom), l.set(first + 3, e.left);
        };
        edges(S::MARGIN, style.margin);
        edges(S::PADDING, style.padding);
    }
    constexpr std::uint32_t BOX = 0xFFFFu << (2 * S::MARGIN);
    // Every margin and padding auto (00) or px (01): resolved once, here.
    NodeHead head{};
    head.fixed_box = (l.units & BOX & 0xAAAAAAAAu) == 0;
    node.cache = NO_CHUNK;
    node.leaf = NO_LEAF;
    // As resolve_box() resolves them: an auto one is kept as 0 already, and a px one that is not finite
    // is 0.
    if (head.fixed_box) detail::resolve_kept_box(&l.value[S::MARGIN], &l.value[S::PADDING]);
    detail::clamp_borders(style.border, st.border);
    st.flex_grow = detail::sanitize_factor(style.flex_grow);
    st.flex_shrink = detail::sanitize_factor(style.flex_shrink);
    if (!(style.aspect_ratio > 0.0f && style.aspect_ratio < detail::MAX_LENGTH)) st.aspect_ratio = 0;
    else st.aspect_ratio = std::max(style.aspect_ratio, 1.0f / detail::MAX_LENGTH);
    st.display = style.display, st.position = style.position;
    st.overflow_x = style.overflow_x, st.overflow_y = style.overflow_y;
    st.flex_direction = style.flex_direction, st.flex_wrap = style.flex_wrap;
    st.align_items = style.align_items, st.align_self = style.align_self, st.justify_self = style.justify_self;
    st.align_content = style.align_content, st.justify_content = style.justify_content;
    st.unused = 0;
    st.cold = NO_COLD;
    // Most boxes set no inset or gap: told from the style, without building their record.
    const bool initial_cold = style.inset.top.is_auto() && style.inset.right.is_auto() && style.inset.bottom.is_auto() &&
                              style.inset.left.is_auto() && style.row_gap.unit == Unit::Px &&
                              style.column_gap.unit == Unit::Px && bits(style.row_gap.value) == 0 &&
                              bits(style.column_gap.value) == 0;
    if (!initial_cold) {
        st.cold = static_cast<std::uint32_t>(e.colds.size());
        e.colds.push_back(ColdStyle::of(style));
    }
    const ColdStyle& cold = e.cold(st);
    if (measure != nullptr) {
        node.leaf = static_cast<std::uint32_t>(e.leaves.size());
        e.leaves.push_back({measure, context, content_key});
    }

    const std::uint32_t percent = l.percent_slots(), automatic = l.auto_slots();
    const auto any = [](std::uint32_t mask, std::initializer_list<int> slots) {
        std::uint32_t m = 0;
        for (int slot : slots) m |= slot_mask(slot);
        return (mask & m) != 0;
    };
    head.percent_box = (percent & BOX) != 0;
    head.percent_width_self = head.percent_box || any(percent, {S::WIDTH, S::MIN_WIDTH, S::MAX_WIDTH});
    head.percent_height_self = any(percent, {S::HEIGHT, S::MIN_HEIGHT, S::MAX_HEIGHT});
    head.min_width_max = any(~automatic, {S::MIN_WIDTH, S::MAX_WIDTH});
    head.min_height_max = any(~automatic, {S::MIN_HEIGHT, S::MAX_HEIGHT});
    const std::uint32_t cold_percent = cold.lengths.percent_slots();
    head.percent_height_below = any(cold_percent, {ColdStyle::ROW_GAP, ColdStyle::COLUMN_GAP});
    node.first_child = static_cast<std::uint32_t>(e.child_ids.size());
    e.links.emplace_back();
    // A child that does not exist yet or already has a parent is ignored: the tree stays a tree.
    std::uint8_t below = 0;
    for (NodeId c : children_in) {
        if (c >= id || e.links[c].parent != NO_NODE) continue;
        e.links[c].parent = id;
        e.child_ids.push_back(c);
        below |= e.links[c].up;
    }
    const bool column = st.display == Display::Flex &&
                        (st.flex_direction == FlexDirection::Column || st.flex_direction == FlexDirection::ColumnReverse);
    head.percent_height_below = head.percent_height_below || (below & detail::UP_PERCENT_HEIGHT) ||
                                (column && (below & detail::UP_PERCENT_BASIS));
    head.absolute_below = below & detail::UP_ABSOLUTE;
    // A flex item is given both sizes by its container; anything else only by its own height or ratio.
    head.sized_leaf_below = (below & detail::UP_SIZED_LEAF) || (st.display == Display::Flex && (below & detail::UP_LEAF)) ||
                            (measure != nullptr && (!style.height.is_auto() || st.aspect_ratio > 0.0f));
    head.detached = below & detail::UP_DETACHED;
    static_cast<NodeHead&>(node) = head;
    node.child_count = static_cast<std::uint32_t>(e.child_ids.size()) - node.first_child;
    // What this node's parent will take over from it.
    const bool percent_height = head.percent_height_below || head.percent_height_self ||
                                any(cold_percent, {ColdStyle::INSET + 0, ColdStyle::INSET + 2}) || st.aspect_ratio > 0.0f;
    const bool absolute =
        st.position == Position::Absolute || (st.position == Position::Static && head.absolute_below);
    e.links[id].up = static_cast<std::uint8_t>((percent_height ? detail::UP_PERCENT_HEIGHT : 0) |
                                               (any(percent, {S::BASIS}) ? detail::UP_PERCENT_BASIS : 0) |
                                               (absolute ? detail::UP_ABSOLUTE : 0) |
                                               (head.detached ? detail::UP_DETACHED : 0) |
                                               (head.sized_leaf_below ? detail::UP_SIZED_LEAF : 0) |
                                               (measure != nullptr ? detail::UP_LEAF : 0));
    // Compared last, when the record's stores have long left the store buffer. Results the node does not
    // take over go back to the pool.
    std::size_t lent_by = old_id;
    if (has_old) {
        const ColdStyle& old_cold = old_style.cold == NO_COLD ? INITIAL_COLD : e.previous_colds[old_style.cold];
        const bool same = detail::same_style(old_style, old_cold, st, cold);
        if (same && reuse_previous(id, old)) {
            e.realign_probes = REALIGN_PROBES;
        } else {
            release_chain(old.cache);
            if (!same) lent_by = e.realign(id, old_id, st, cold);
        }
    }
    if (id >= e.boxes.size()) {
        e.boxes.emplace_back();
        e.static_origin.emplace_back();
        e.flow_content.emplace_back();
    }
    if (!node.reused) {
        e.boxes[id] = LayoutBox{};
    } else if (lent_by != id) {
        // The subtree's results come along from where it was laid out.
        e.boxes[id] = e.boxes[lent_by];
        e.static_origin[id] = e.static_origin[lent_by];
        e.flow_content[id] = e.flow_content[lent_by];
    }
    return id;
}

std::size_t Impl::realign(NodeId id, std::size_t old_id, const NodeStyle& st, const ColdStyle& cold) {
    // A node that went from the last tree moves every later one to a lower id, where each is compared
    // with the wrong node and loses its results. The node just added may be one of those: if one of the
    // next few of the last tree's nodes is the same subtree, the ones that went lay between, and the rest
    // is compared from there on. Only a subtree that proves it (a measured leaf with the same content, or
    // children that are the last tree's) is taken as the place, and only the first few nodes of a run
    // that matches nothing look, so a tree built anew pays next to nothing for it.
    const Node& node = nodes[id];
    if (realign_probes == 0 || (node.child_count == 0 && !node.measured())) return old_id;
    // A parent proves a place only through children taken over from the last tree: one with a child
    // that is new (a ring hung on it) cannot be the last tree's subtree, and spends no look.
    for (std::uint32_t k = 0; k < node.child_count; ++k)
        if (!(links[child_ids[node.first_child + k]].up & UP_REUSED)) return old_id;
    --realign_probes;
    const std::size_t end = std::min(previous_count, old_id + 1 + REALIGN_REACH);
    for (std::size_t then_id = old_id + 1; then_id < end; ++then_id) {
        if (taken[then_id] == frame) continue;
        const Node& then = nodes[then_id];
        const ColdStyle& then_cold = then.style.cold == NO_COLD ? INITIAL_COLD : previous_colds[then.style.cold];
        if (!detail::same_style(then.style, then_cold, st, cold)) continue;
        OldNode old{then, then.first_child, then.child_count, then.cache, then.leaf};
        if (!reuse_previous(id, old)) continue;
        taken[then_id] = frame;
        matched.back() = static_cast<NodeId>(then_id);
        shift = then_id - id;
        realign_probes = REALIGN_PROBES;
        return then_id;
    }
    return old_id;
}

}  // namespace detail

void Engine::compute(NodeId root, AvailableSpace width, AvailableSpace height) {
    auto& e = *impl_;
    if (root >= e.count) return;
    // Ancestors keep cached layouts that assume the old boxes of this subtree, and so may ones the next
    // tree builds over it.
    e.nodes[root].detached = true;
    e.links[root].up |= detail::UP_DETACHED;
    for (NodeId p = e.links[root].parent; p != NO_NODE; p = e.links[p].parent) {
        e.forget_performed(p);
    }
    for (AvailableSpace* a : {&width, &height}) {
        if (a->kind == AvailableKind::Definite) a->value = detail::clamp_length(a->value);
    }
    const detail::NodeStyle& s = e.nodes[root].style;
    const float cb_w = width.kind == AvailableKind::Definite ? width.value : UNKNOWN;
    const float cb_h = height.kind == AvailableKind::Definite ? height.value : UNKNOWN;
    const detail::Resolved r = e.resolve_box(s, cb_w);
    detail::Inputs in;
    in.parent = {cb_w, cb_h};
    in.run = detail::RunMode::PerformLayout;
    in.avail = {width, height};
    for (int a = 0; a < 2; ++a) {
        if (in.avail[a].kind == AvailableKind::Definite)
            in.avail[a].value = std::max(0.0f, in.avail[a].value - r.margin_sum(a));
    }
    // A block-level root fills the definite width it is given, as a box in a page's body does.
    if (width.kind == AvailableKind::Definite && !detail::known(e.size(s.width(), cb_w)) &&
        !(s.aspect_ratio > 0.0f && detail::known(e.size(s.height(), cb_h)))) {
        const detail::SizeLimits lim = e.size_limits(s, 0, in.parent, r);
        in.known[0] = detail::clamp_min_max(in.avail[0].value, lim.lo, lim.hi);
    }
    e.compute(root, in, 0);
    if (e.links[root].parent == NO_NODE) e.boxes[root].position = {};
    if (s.position == Position::Static && s.display != Display::None) e.layout_absolute_descendants(root, 0);
}

const LayoutBox& Engine::box(NodeId node) const {
    static const LayoutBox none{};
    return node < impl_->count ? impl_->boxes[node] : none;
}

std::size_t Engine::node_count() const { return impl_->count; }

std::uint64_t Engine::layouts_run() const { return impl_->layouts; }

}  // namespace ui::layout
