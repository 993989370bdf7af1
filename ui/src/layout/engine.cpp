// The engine's storage, length resolution, the per-node cache and the dispatch between formatting
// contexts. Block, flex and absolute layout live in their own files.

#include <algorithm>
#include <type_traits>
#include <utility>

#include "layout/engine_impl.hpp"

namespace ui::layout {

namespace detail {

namespace {

float sanitize_factor(float v) noexcept { return v > 0.0f ? std::min(v, 1e6f) : 0.0f; }

// Drops from the inputs what cannot change this node's result, so that equal questions get equal keys.
// Heights have no min-content/max-content distinction here (boxes are horizontal), so only a definite
// available height is kept, and only for a measured leaf.
Inputs canonical_inputs(const Node& node, Inputs in) noexcept {
    const bool leaf = node.measure != nullptr && node.child_count == 0;
    for (int a = 0; a < 2; ++a) {
        if (known(in.known[a])) in.avail[a] = AvailableSpace::definite(in.known[a]);
        if (!node.percent_self) in.parent[a] = UNKNOWN;
        // (With an aspect ratio, skipping an axis's size also lets a size drawn through the ratio grow.)
        const bool ratio = node.style.aspect_ratio > 0.0f;
        if (!node.min_max[a] && !ratio) in.unclamped = static_cast<std::uint8_t>(in.unclamped & ~(1u << a));
        if ((a == 0 ? node.style.width : node.style.height).is_auto() && !ratio)
            in.unsized = static_cast<std::uint8_t>(in.unsized & ~(1u << a));
    }
    if (!known(in.known[1]) && (in.avail[1].kind == AvailableKind::MinContent ||
                                (!leaf && in.avail[1].kind == AvailableKind::Definite))) {
        in.avail[1] = AvailableSpace::max_content();
    }
    if (!known(in.known[1]) || !node.percent_height_below) in.indefinite_height = false;
    if (leaf || node.style.display != Display::Block) in.block_flow = false;
    return in;
}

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

bool is_percent(Length l) noexcept { return l.unit == Unit::Percent; }

// Bitwise sameness of two styles, without branches: checked for every node of every tree. (Two zeros of
// different signs count as different, which only costs a reuse.)
struct Difference {
    std::uint32_t bits_ = 0;
    void operator()(float a, float b) noexcept { bits_ |= bits(a) ^ bits(b); }
    void operator()(Length a, Length b) noexcept {
        (*this)(a.value, b.value);
        bits_ |= static_cast<std::uint32_t>(a.unit) ^ static_cast<std::uint32_t>(b.unit);
    }
    template <class E>
        requires std::is_enum_v<E>
    void operator()(E a, E b) noexcept {
        bits_ |= static_cast<std::uint32_t>(a) ^ static_cast<std::uint32_t>(b);
    }
    void operator()(bool a, bool b) noexcept { bits_ |= static_cast<std::uint32_t>(a != b); }
    template <class T>
    void operator()(const ui::Edges<T>& a, const ui::Edges<T>& b) noexcept {
        (*this)(a.top, b.top), (*this)(a.right, b.right), (*this)(a.bottom, b.bottom), (*this)(a.left, b.left);
    }
};

// A field added to Style must be compared here too, or a changed box would keep stale results.
static_assert(sizeof(Style) == 208, "same_style() compares every field of Style");
bool same_style(const Style& a, const Style& b) noexcept {
    Difference d;
    d(a.display, b.display), d(a.position, b.position), d(a.visible, b.visible);
    d(a.overflow_x, b.overflow_x), d(a.overflow_y, b.overflow_y);
    d(a.flex_direction, b.flex_direction), d(a.flex_wrap, b.flex_wrap), d(a.align_items, b.align_items);
    d(a.align_self, b.align_self), d(a.justify_self, b.justify_self), d(a.align_content, b.align_content);
    d(a.justify_content, b.justify_content), d(a.flex_grow, b.flex_grow), d(a.flex_shrink, b.flex_shrink);
    d(a.flex_basis, b.flex_basis), d(a.width, b.width), d(a.height, b.height), d(a.min_width, b.min_width);
    d(a.min_height, b.min_height), d(a.max_width, b.max_width), d(a.max_height, b.max_height);
    d(a.aspect_ratio, b.aspect_ratio), d(a.margin, b.margin), d(a.padding, b.padding), d(a.border, b.border);
    d(a.inset, b.inset), d(a.row_gap, b.row_gap), d(a.column_gap, b.column_gap);
    return d.bits_ == 0;
}

}  // namespace

Impl::Impl() {
    // One scratch frame per nesting level; reserved up front so references to a frame stay valid.
    scratch.resize(MAX_DEPTH + 2);
}

Resolved Impl::resolve_box(NodeId n, float cb_width) const noexcept {
    const Node& node = nodes[n];
    return node.percent_box ? resolve_box(node.style, cb_width) : node.fixed_box;
}

Resolved Impl::resolve_box(const Style& s, float cb_width) const noexcept {
    Resolved r;
    const std::array<Length, 4> m{s.margin.top, s.margin.right, s.margin.bottom, s.margin.left};
    const std::array<Length, 4> p{s.padding.top, s.padding.right, s.padding.bottom, s.padding.left};
    const std::array<float, 4> b{s.border.top, s.border.right, s.border.bottom, s.border.left};
    for (int i = 0; i < 4; ++i) {
        r.margin_auto[i] = m[i].is_auto();
        const float mv = edge(m[i], cb_width);
        r.margin[i] = known(mv) ? mv : 0.0f;
        r.padding[i] = p[i].is_auto() ? 0.0f : clamp_length(px(p[i], cb_width));
        r.border[i] = clamp_length(b[i]);
    }
    return r;
}

SizeLimits Impl::size_limits(const Style& s, int axis, const std::array<float, 2>& parent, const Resolved& r,
                             bool transfer) const {
    const std::array<Length, 2> pref{s.width, s.height};
    const std::array<Length, 2> mins{s.min_width, s.min_height};
    const std::array<Length, 2> maxs{s.max_width, s.max_height};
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

namespace {

// A given height that is just the aspect ratio of a given width is as definite as the width.
bool ratio_of_width(const Style& s, const Inputs& in, Length height) noexcept {
    return s.aspect_ratio > 0.0f && height.is_auto() && known(in.known[0]) &&
           std::abs(in.known[1] - in.known[0] / s.aspect_ratio) < 0.01f;
}

}  // namespace

OwnSize Impl::resolve_own_size(const Style& s, const Inputs& in, const Resolved& r) const {
    const std::array<Length, 2> pref{s.width, s.height};
    OwnSize o;
    for (int a = 0; a < 2; ++a) {
        if (!(in.unclamped & (1u << a))) {
            const SizeLimits lim = size_limits(s, a, in.parent, r);
            o.lo[a] = lim.lo, o.hi[a] = lim.hi;
        } else {
            o.lo[a] = r.pb(a), o.hi[a] = INF;
        }
        const float styled = !(in.unsized & (1u << a)) ? size(pref[a], in.parent[a]) : UNKNOWN;
        if (known(in.known[a])) {
            o.size[a] = std::max(in.known[a], r.pb(a));
            o.definite[a] = a == 0 || !in.indefinite_height || known(styled) || ratio_of_width(s, in, pref[1]);
        } else if (known(styled)) {
            o.size[a] = clamp_min_max(styled, o.lo[a], o.hi[a]);
            o.definite[a] = true;
        }
    }
    const float ratio = s.aspect_ratio;
    if (ratio > 0.0f && std::isfinite(ratio)) {
        // A size through the ratio is as definite as the one it comes from.
        // (Not when the content's height is asked: percentages inside then see no height.)
        if (known(o.size[0]) && !known(o.size[1])) {
            o.size[1] = clamp_length(clamp_min_max(o.size[0] / ratio, o.lo[1], o.hi[1]));
            o.definite[1] = o.definite[0] && !(in.unsized & 2u);
            o.from_ratio[1] = true;
        } else if (known(o.size[1]) && !known(o.size[0])) {
            o.size[0] = clamp_length(clamp_min_max(o.size[1] * ratio, o.lo[0], o.hi[0]));
            o.definite[0] = o.definite[1];
            o.from_ratio[0] = true;
        }
    }
    return o;
}

float Impl::intrinsic_contribution(NodeId child, int axis, AvailableKind kind, int depth, const Inputs& base) {
    const Style& cs = nodes[child].style;
    Inputs ci = base;
    ci.avail[axis] = AvailableSpace{kind, 0};  // the other axis stays max-content
    const Output out = compute(child, ci, depth + 1);
    const Length m0 = axis == 0 ? cs.margin.left : cs.margin.top;
    const Length m1 = axis == 0 ? cs.margin.right : cs.margin.bottom;
    const float a = edge(m0, UNKNOWN), b = edge(m1, UNKNOWN);
    return out.size[axis] + (known(a) ? a : 0.0f) + (known(b) ? b : 0.0f);
}

void Impl::place_relative(NodeId child, float cb_w, float cb_h) {
    const Style& s = nodes[child].style;
    if (s.position != Position::Relative) return;
    const float l = edge(s.inset.left, cb_w), r = edge(s.inset.right, cb_w);
    const float t = edge(s.inset.top, cb_h), b = edge(s.inset.bottom, cb_h);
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
        m = node.measure(node.context, mi);
    }
    const std::array<float, 2> measured{m.size.width, m.size.height};
    for (int a = 0; a < 2; ++a) {
        if (!known(sz[a])) sz[a] = clamp_min_max(clamp_length(measured[a]) + r.pb(a), lo[a], hi[a]);
        out.size[a] = clamp_length(sz[a]);
        out.content[a] = out.size[a];
    }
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
    const bool cached = node.child_count > 0 || node.measure != nullptr;
    if (!cached) {
        const Output out = layout_block(n, in, depth);
        if (perform) {
            LayoutBox& b = boxes[n];
            b.size = {out.size[0], out.size[1]};
            b.content_size = {out.content[0], out.content[1]};
            flow_content[n] = b.content_size;
            b.first_baseline = out.baseline;
        }
        return out;
    }
    const auto key = cache_key(in);
    if (const CacheEntry* hit = find_cached(n, key, perform)) return hit->out;
    // Sizing a box at the height it chose itself for this width gives what that query gave. (Not so for
    // a block whose margins may collapse through its bottom, which depends on the height being auto, nor
    // where a definite height changes something: an aspect ratio, a percentage height below.)
    const bool leaf = node.measure != nullptr && node.child_count == 0;
    const bool height_matters = node.style.aspect_ratio > 0.0f || (node.percent_height_below && !in.indefinite_height);
    if (!perform && !leaf && !in.block_flow && !height_matters && known(in.known[1])) {
        Inputs natural = in;
        natural.known[1] = UNKNOWN;
        natural.avail[1] = AvailableSpace::max_content();
        const CacheEntry* hit = find_cached(n, cache_key(natural), false);
        if (hit != nullptr && hit->out.size[1] == in.known[1]) return hit->out;
    }
    // Likewise at the width its max-content sizing chose: once the width is settled, a container lays its
    // children out from its inner size alone. (Not a wrapping column, whose width comes from its lines.)
    const bool wrapping_column = node.style.display == Display::Flex && node.style.flex_wrap != FlexWrap::NoWrap &&
                                 (node.style.flex_direction == FlexDirection::Column ||
                                  node.style.flex_direction == FlexDirection::ColumnReverse);
    if (!perform && !leaf && !in.block_flow && !wrapping_column && known(in.known[0])) {
        Inputs natural = in;
        natural.known[0] = UNKNOWN;
        natural.avail[0] = AvailableSpace::max_content();
        const CacheEntry* hit = find_cached(n, cache_key(natural), false);
        if (hit != nullptr && hit->out.size[0] == in.known[0]) return hit->out;
    }

    Output out;
    if (node.measure != nullptr && node.child_count == 0) out = layout_leaf(n, in);
    else if (node.style.display == Display::Flex) out = layout_flex(n, in, depth);
    else out = layout_block(n, in, depth);

    if (perform) {
        LayoutBox& b = boxes[n];
        b.size = {out.size[0], out.size[1]};
        b.content_size = {out.content[0], out.content[1]};
        flow_content[n] = b.content_size;
        b.first_baseline = out.baseline;
        if (node.style.position != Position::Static) layout_absolute_descendants(n, depth);
        // Children now hold this layout's boxes: an earlier layout with other inputs is no longer on them.
        forget_performed(n);
    }
    store_cached(n, key, perform, out);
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
            free_chunks = cache_pool[chunk].next;
            cache_pool[chunk] = CacheChunk{};
        } else {
            chunk = static_cast<std::uint32_t>(cache_pool.size());
            cache_pool.emplace_back();
        }
        if (last == NO_CHUNK) {
            node.cache = chunk;
            chained.push_back(n);
        }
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

void Impl::reuse_previous(NodeId id) {
    Node& node = nodes[id];
    Node& old = previous[id];
    if (old.measure != node.measure || old.child_count != node.child_count) return;
    if (node.measure != nullptr && (node.content_key == 0 || node.content_key != old.content_key)) return;
    for (std::uint32_t k = 0; k < node.child_count; ++k) {
        const NodeId c = child_ids[node.first_child + k];
        if (c != previous_child_ids[old.first_child + k] || !(links[c].up & UP_REUSED)) return;
    }
    node.reused = true;
    links[id].up |= UP_REUSED;
    node.cache = std::exchange(old.cache, NO_CHUNK);
    node.cache_chunks = std::exchange(old.cache_chunks, std::uint8_t{0});
    node.cache_victim = old.cache_victim;
    if (node.cache != NO_CHUNK) chained.push_back(id);
    // Answers the last tree did not ask for are dropped, so a chain holds what one tree asks, not what
    // every tree ever asked.
    const bool forget = node.detached;
    for (std::uint32_t c = node.cache; c != NO_CHUNK; c = cache_pool[c].next) {
        for (CacheEntry& e : cache_pool[c].entries) {
            if (e.frame + 1 < frame) e.valid = false;
            if (forget) e.performed = false;
        }
    }
}

void Impl::drop_caches() {
    cache_pool.clear();
    free_chunks = NO_CHUNK;
    chained.clear();
    previous_chained.clear();
    for (auto* list : {&nodes, &previous}) {
        for (Node& n : *list) n.cache = NO_CHUNK, n.cache_chunks = 0, n.cache_victim = 0;
    }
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
    // The tree before last lends nothing more; the last one lends to the next.
    for (NodeId n : e.previous_chained) e.release_chain(e.previous[n].cache);
    std::swap(e.previous, e.nodes);
    std::swap(e.previous_child_ids, e.child_ids);
    std::swap(e.previous_chained, e.chained);
    e.chained.clear();
    e.nodes.clear();
    e.child_ids.clear();
    e.links.clear();
    ++e.frame;
}

void Engine::set_rem_size(float px) {
    const float v = px > 0.0f && px < detail::MAX_LENGTH ? px : 16.0f;
    if (v == impl_->rem) return;
    impl_->rem = v;
    impl_->drop_caches();
    impl_->previous.clear();  // built with the old rem size
    for (detail::Link& l : impl_->links) l.up &= static_cast<std::uint8_t>(~detail::UP_REUSED);
    for (detail::Node& n : impl_->nodes) {
        n.reused = false;
        if (!n.percent_box) n.fixed_box = impl_->resolve_box(n.style, UNKNOWN);  // rem lengths changed
    }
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
    Impl& e = *this;
    const auto id = static_cast<NodeId>(e.nodes.size());
    // Built in place: a node is large enough that a temporary and its copy show in a frame's profile.
    detail::Node& node = e.nodes.emplace_back(style);
    node.measure = measure;
    node.context = context;
    node.content_key = content_key;
    node.style.flex_grow = detail::sanitize_factor(style.flex_grow);
    node.style.flex_shrink = detail::sanitize_factor(style.flex_shrink);
    if (!(style.aspect_ratio > 0.0f && style.aspect_ratio < detail::MAX_LENGTH)) node.style.aspect_ratio = 0;
    else node.style.aspect_ratio = std::max(style.aspect_ratio, 1.0f / detail::MAX_LENGTH);
    const Style& st = node.style;
    // What follows from the style alone is the last tree's when the style is.
    const bool same_style = id < e.previous.size() && detail::same_style(e.previous[id].style, st);
    if (same_style) {
        const Node& old = e.previous[id];
        node.percent_self = old.percent_self, node.min_max = old.min_max, node.styled_size = old.styled_size;
        node.percent_box = old.percent_box, node.fixed_box = old.fixed_box;
    } else {
        node.percent_self = detail::is_percent(st.width) || detail::is_percent(st.height) || detail::is_percent(st.min_width) ||
                            detail::is_percent(st.min_height) || detail::is_percent(st.max_width) || detail::is_percent(st.max_height);
        node.percent_box = false;
        for (const auto* edges : {&st.margin, &st.padding}) {
            node.percent_box = node.percent_box || detail::is_percent(edges->top) || detail::is_percent(edges->right) ||
                               detail::is_percent(edges->bottom) || detail::is_percent(edges->left);
        }
        node.percent_self = node.percent_self || node.percent_box;
        node.min_max = {!st.min_width.is_auto() || !st.max_width.is_auto(), !st.min_height.is_auto() || !st.max_height.is_auto()};
        node.styled_size = node.min_max[0] || node.min_max[1] || !st.width.is_auto() || !st.height.is_auto();
        if (!node.percent_box) node.fixed_box = e.resolve_box(st, UNKNOWN);
    }
    node.percent_height_below = detail::is_percent(st.row_gap) || detail::is_percent(st.column_gap);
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
    node.percent_height_below = node.percent_height_below || (below & detail::UP_PERCENT_HEIGHT);
    node.absolute_below = below & detail::UP_ABSOLUTE;
    node.detached = below & detail::UP_DETACHED;
    node.child_count = static_cast<std::uint32_t>(e.child_ids.size()) - node.first_child;
    // What this node's parent will take over from it.
    const bool percent_height = node.percent_height_below || detail::is_percent(st.height) ||
                                detail::is_percent(st.min_height) || detail::is_percent(st.max_height) ||
                                detail::is_percent(st.flex_basis) || detail::is_percent(st.inset.top) ||
                                detail::is_percent(st.inset.bottom) || st.aspect_ratio > 0.0f;
    const bool absolute =
        st.position == Position::Absolute || (st.position == Position::Static && node.absolute_below);
    e.links[id].up = static_cast<std::uint8_t>((percent_height ? detail::UP_PERCENT_HEIGHT : 0) |
                                               (absolute ? detail::UP_ABSOLUTE : 0) |
                                               (node.detached ? detail::UP_DETACHED : 0));
    if (same_style) reuse_previous(id);
    if (id >= e.boxes.size()) {
        e.boxes.emplace_back();
        e.static_origin.emplace_back();
        e.flow_content.emplace_back();
    } else if (!node.reused) {
        e.boxes[id] = LayoutBox{};
    }
    return id;
}

}  // namespace detail

void Engine::compute(NodeId root, AvailableSpace width, AvailableSpace height) {
    auto& e = *impl_;
    if (root >= e.nodes.size()) return;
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
    const Style& s = e.nodes[root].style;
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
    if (width.kind == AvailableKind::Definite && !detail::known(e.size(s.width, cb_w)) &&
        !(s.aspect_ratio > 0.0f && detail::known(e.size(s.height, cb_h)))) {
        const detail::SizeLimits lim = e.size_limits(s, 0, in.parent, r);
        in.known[0] = detail::clamp_min_max(in.avail[0].value, lim.lo, lim.hi);
    }
    e.compute(root, in, 0);
    if (e.links[root].parent == NO_NODE) e.boxes[root].position = {};
    if (s.position == Position::Static && s.display != Display::None) e.layout_absolute_descendants(root, 0);
}

const LayoutBox& Engine::box(NodeId node) const {
    static const LayoutBox none{};
    return node < impl_->nodes.size() ? impl_->boxes[node] : none;
}

std::size_t Engine::node_count() const { return impl_->nodes.size(); }

}  // namespace ui::layout
