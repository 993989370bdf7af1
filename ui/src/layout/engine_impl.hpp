#pragma once
// Internal state and shared helpers of the layout engine. Axis 0 is horizontal (width), axis 1 vertical.

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <vector>

#include "ui/layout/engine.hpp"

namespace ui::layout::detail {

// Nodes nested deeper than this are laid out as empty boxes, which bounds the recursion.
constexpr int MAX_DEPTH = 256;
// How many children ahead a walk over a long child list fetches.
constexpr std::size_t PREFETCH_AHEAD = 4;
// How many of a node's children are fetched ahead of laying it out.
constexpr std::uint32_t PREFETCH_CHILDREN = 10;
// How many nodes ahead adding a node fetches.
constexpr std::size_t PREFETCH_ADD = 8;
// Every computed length is clamped to this, so sums over huge trees stay finite.
constexpr float MAX_LENGTH = 1e9f;
constexpr float INF = std::numeric_limits<float>::infinity();
// How far a box's descendants reach when none of them has an area: below any position.
constexpr float NO_REACH = -4 * MAX_LENGTH;

inline bool known(float v) noexcept { return !std::isnan(v); }
inline float clamp_length(float v) noexcept { return v > 0.0f ? (v < MAX_LENGTH ? v : MAX_LENGTH) : 0.0f; }
// max-then-min, so a min above the max wins as in CSS.
inline float clamp_min_max(float v, float lo, float hi) noexcept { return std::max(std::min(v, hi), lo); }

enum class RunMode : std::uint8_t { ComputeSize, PerformLayout };

// Adjoining vertical margins collapse to the largest positive plus the most negative.
struct CollapsibleMargin {
    float positive = 0, negative = 0;
    static CollapsibleMargin of(float m) noexcept { return m >= 0 ? CollapsibleMargin{m, 0} : CollapsibleMargin{0, m}; }
    void collapse(CollapsibleMargin o) noexcept {
        positive = std::max(positive, o.positive);
        negative = std::min(negative, o.negative);
    }
    [[nodiscard]] float resolve() const noexcept { return positive + negative; }
};

struct Inputs {
    std::array<float, 2> known{UNKNOWN, UNKNOWN};   // border-box size fixed by the parent
    std::array<float, 2> parent{UNKNOWN, UNKNOWN};  // containing block for percentages; NaN: indefinite
    std::array<AvailableSpace, 2> avail{};          // space for the border box
    RunMode run = RunMode::ComputeSize;
    bool block_flow = false;  // an in-flow child of a block box: its margins may collapse with its children's
    // Bits per axis: skip the box's own min and max sizes there (a flex base size), or its own preferred
    // size too (the content's size: a content basis, an automatic minimum).
    std::uint8_t unclamped = 0;
    std::uint8_t unsized = 0;
    // The known height is the size the box was given, not a definite one: percentages of its children
    // treat it as indefinite (a flex item whose height neither its own size nor stretching nor a
    // definite flex basis fixes).
    bool indefinite_height = false;
    // A size question whose answer will most likely be the box's final height at this width (a flex
    // item's content height in a column being laid out, or its height at its flexed width in a row):
    // answered by laying the subtree out, so that the final layout finds it done. Not part of the
    // question.
    bool speculate = false;
};

struct Output {
    std::array<float, 2> size{0, 0};
    std::array<float, 2> content{0, 0};
    float baseline = UNKNOWN;  // from the border-box top; NaN: none
    CollapsibleMargin top_margin, bottom_margin;
    bool collapses_through = false;
};

struct CacheEntry {
    std::array<std::uint32_t, 8> key{};
    bool valid = false;
    bool performed = false;  // children's boxes currently hold this result's layout
    std::uint32_t frame = 0; // the last tree (counted by clear()) that stored or read it
    Output out;
};

// A node's cached results live in a chain of chunks from one pool, so the few nodes asked many
// different questions keep all the answers (a bounded cache there turns nested layouts exponential)
// while the pool's capacity survives clear(). A node that comes back unchanged in the next tree takes
// its chain over (dropping answers the last tree no longer asked for); other chains return to a free
// list.
constexpr std::uint32_t NO_CHUNK = std::numeric_limits<std::uint32_t>::max();
constexpr int CHUNK_SLOTS = 4;
constexpr int MAX_CHUNKS_PER_NODE = 16;
struct CacheChunk {
    std::array<CacheEntry, CHUNK_SLOTS> entries;
    std::uint32_t next = NO_CHUNK;
};

struct SizeLimits {
    float lo = 0, hi = INF;
};

// A box's own border-box size from its style and inputs, NaN where the content decides.
struct OwnSize {
    std::array<float, 2> size{UNKNOWN, UNKNOWN};
    std::array<float, 2> lo{0, 0}, hi{INF, INF};  // min and max
    std::array<bool, 2> definite{};              // known and definite for the percentages of its children
    std::array<bool, 2> from_ratio{};            // known through the aspect ratio from the other axis
};

struct Resolved {
    std::array<float, 4> margin;  // top right bottom left, auto as 0
    std::array<float, 4> padding;
    std::array<float, 4> border;
    std::array<bool, 4> margin_auto;
    [[nodiscard]] float pb(int axis) const noexcept {
        return axis == 0 ? padding[1] + padding[3] + border[1] + border[3]
                         : padding[0] + padding[2] + border[0] + border[2];
    }
    [[nodiscard]] float pb_start(int axis) const noexcept { return axis == 0 ? padding[3] + border[3] : padding[0] + border[0]; }
    [[nodiscard]] float margin_sum(int axis) const noexcept { return axis == 0 ? margin[1] + margin[3] : margin[0] + margin[2]; }
};

// A box's style as the engine keeps it: the fields the passes read, in one dense record without padding
// (so that two compare bytewise) half the size of a Style, since big trees are walked from memory.
// A length is a float and two bits of unit; an auto one keeps no value, and a unit outside the enum
// reads as an invalid px length (NaN), which the engine treats as it did the unit. Borders, and margins
// and padding in px, are kept as resolve_box() resolves them (which resolving again leaves alone).
// Visibility is not kept: layout does not depend on it. Insets and gaps, which few boxes set, live
// apart in a ColdStyle.
constexpr std::uint32_t NO_COLD = std::numeric_limits<std::uint32_t>::max();

inline std::uint32_t unit_bits(Length l, float& value) noexcept {
    const auto u = static_cast<std::uint32_t>(l.unit);
    if (u > 3) [[unlikely]] {
        value = UNKNOWN;
        return static_cast<std::uint32_t>(Unit::Px);
    }
    value = u == 0 ? 0.0f : l.value;
    return u;
}

// The lengths of a record, `N` of them, packed.
template <int N>
struct PackedLengths {
    std::array<float, N> value;
    std::uint32_t units;

    void set(int slot, Length l) noexcept { units |= unit_bits(l, value[slot]) << (2 * slot); }
    [[nodiscard]] Length get(int slot) const noexcept {
        return {value[slot], static_cast<Unit>((units >> (2 * slot)) & 3u)};
    }
    // A mask with two bits set per percentage slot.
    [[nodiscard]] std::uint32_t percent_slots() const noexcept {
        const std::uint32_t hi = units & 0xAAAAAAAAu, lo = units & 0x55555555u;
        const std::uint32_t p = hi & ~(lo << 1);
        return p | (p >> 1);
    }
    [[nodiscard]] std::uint32_t auto_slots() const noexcept {  // two bits set per auto slot
        const std::uint32_t any = (units | (units >> 1)) & 0x55555555u;
        return (~(any | (any << 1))) & (N * 2 >= 32 ? ~0u : ((1u << (2 * N)) - 1));
    }
};
constexpr std::uint32_t slot_mask(int slot) noexcept { return 3u << (2 * slot); }

// Filled in field by field by add_node(), not value-initialised first: that would be a block clear of
// every node of every tree.
struct NodeStyle {
    enum Slot : int {
        BASIS, WIDTH, HEIGHT, MIN_WIDTH, MIN_HEIGHT, MAX_WIDTH, MAX_HEIGHT, MARGIN, PADDING = MARGIN + 4, SLOTS = PADDING + 4
    };
    PackedLengths<SLOTS> lengths;
    std::array<float, 4> border;  // top right bottom left
    float flex_grow, flex_shrink, aspect_ratio;
    Display display;
    Position position;
    Overflow overflow_x, overflow_y;
    FlexDirection flex_direction;
    FlexWrap flex_wrap;
    AlignItems align_items;
    AlignSelf align_self, justify_self;
    AlignContent align_content;
    JustifyContent justify_content;
    std::uint8_t unused;
    std::uint32_t cold;  // its ColdStyle in the tree's list, or NO_COLD: the initial values

    [[nodiscard]] Length flex_basis() const noexcept { return lengths.get(BASIS); }
    [[nodiscard]] Length width() const noexcept { return lengths.get(WIDTH); }
    [[nodiscard]] Length height() const noexcept { return lengths.get(HEIGHT); }
    [[nodiscard]] Length min_width() const noexcept { return lengths.get(MIN_WIDTH); }
    [[nodiscard]] Length min_height() const noexcept { return lengths.get(MIN_HEIGHT); }
    [[nodiscard]] Length max_width() const noexcept { return lengths.get(MAX_WIDTH); }
    [[nodiscard]] Length max_height() const noexcept { return lengths.get(MAX_HEIGHT); }
    // Top, right, bottom, left.
    [[nodiscard]] Length margin(int side) const noexcept { return lengths.get(MARGIN + side); }
    [[nodiscard]] Length padding(int side) const noexcept { return lengths.get(PADDING + side); }
};
// Everything but the cold index compares bytewise.
constexpr std::size_t NODE_STYLE_COMPARED = offsetof(NodeStyle, cold);
static_assert(NODE_STYLE_COMPARED == sizeof(float) * (NodeStyle::SLOTS + 4 + 3) + 4 + 12, "NodeStyle has no padding");

struct ColdStyle {
    enum Slot : int { INSET = 0, ROW_GAP = 4, COLUMN_GAP, SLOTS };
    PackedLengths<SLOTS> lengths;
    // Top, right, bottom, left.
    [[nodiscard]] Length inset(int side) const noexcept { return lengths.get(INSET + side); }
    [[nodiscard]] Length row_gap() const noexcept { return lengths.get(ROW_GAP); }
    [[nodiscard]] Length column_gap() const noexcept { return lengths.get(COLUMN_GAP); }
    static ColdStyle of(const Style& s) noexcept {
        ColdStyle c;
        c.lengths.units = 0;
        c.lengths.set(INSET + 0, s.inset.top), c.lengths.set(INSET + 1, s.inset.right);
        c.lengths.set(INSET + 2, s.inset.bottom), c.lengths.set(INSET + 3, s.inset.left);
        c.lengths.set(ROW_GAP, s.row_gap), c.lengths.set(COLUMN_GAP, s.column_gap);
        return c;
    }
};
static_assert(sizeof(ColdStyle) == sizeof(float) * ColdStyle::SLOTS + 4, "ColdStyle has no padding");
inline const ColdStyle INITIAL_COLD = ColdStyle::of(Style{});

// A measured leaf's callback.
struct Leaf {
    MeasureFn measure = nullptr;
    void* context = nullptr;
    std::uint64_t content_key = 0;  // its answers depend only on this (0: unknown)
};
constexpr std::uint32_t NO_LEAF = std::numeric_limits<std::uint32_t>::max();

// A node's small fields, in one word: add_node() builds them apart and stores them at once, since byte
// updates of the flags in place would each read the node back.
struct NodeHead {
    std::uint8_t cache_chunks;
    std::uint8_t cache_victim;  // next slot replaced once the chain is at its limit
    // What of the inputs can change this box's result; the rest is left out of its cache key, so the
    // same question asked in different words is answered once.
    // Its own widths, padding or margins use percentages (resolved against the parent's width), or its
    // own heights do (against the parent's height).
    bool percent_width_self : 1;
    bool percent_height_self : 1;
    bool min_width_max : 1;     // a min or max width
    bool min_height_max : 1;    // a min or max height
    bool percent_box : 1;       // margins or padding use percentages
    // A descendant (or its own gap) depends on whether this box's height is definite: a percentage of a
    // height, or an aspect ratio (which sizes from a definite stretched height).
    bool percent_height_below : 1;
    bool absolute_below : 1;    // an absolute descendant whose containing block is above it
    // A measured leaf below (or this one) may be given both its sizes: a size question does not measure
    // it then, so finds no baseline where laying it out does. Sizing the subtree may answer otherwise
    // than laying it out.
    bool sized_leaf_below : 1;
    bool reused : 1;            // the same subtree as the last tree's node at this id
    bool detached : 1;          // its subtree was laid out as a root before its parent was added
    // Margins and padding in px or auto only: kept resolved, as resolve_box() gives them.
    bool fixed_box : 1;
};
static_assert(sizeof(NodeHead) == 4);

// Two cache lines: a wide container's layout walks its children's nodes several times.
struct alignas(64) Node : NodeHead {
    // Every field is set by add_node(), not here: a constructor's wide store read back by narrower
    // loads would stall.
    Node() noexcept {}
    NodeStyle style;
    std::uint32_t first_child;
    std::uint32_t child_count;
    std::uint32_t cache;  // first chunk of its cached results
    std::uint32_t leaf;   // its Leaf in the tree's list, for a measured leaf (or NO_LEAF)

    [[nodiscard]] bool measured() const noexcept { return leaf != NO_LEAF; }
    [[nodiscard]] bool min_max(int axis) const noexcept { return axis == 0 ? min_width_max : min_height_max; }
};
static_assert(sizeof(Node) == 128);

// A node's parent, and what its parent takes over from it when added, apart from the nodes: adding a
// parent reads these for every child, and a wide parent's children are far apart in the node array.
struct Link {
    NodeId parent = NO_NODE;
    std::uint8_t up = 0;
};
constexpr std::uint8_t UP_PERCENT_HEIGHT = 1;  // makes the parent's percent_height_below
constexpr std::uint8_t UP_ABSOLUTE = 2;        // makes the parent's absolute_below
constexpr std::uint8_t UP_DETACHED = 4;        // the node's detached
constexpr std::uint8_t UP_REUSED = 8;          // the node's reused
// A percentage flex basis: it resolves against the parent's main size, so makes a column's
// percent_height_below (not a row's, nor a block's, which has no use for it).
constexpr std::uint8_t UP_PERCENT_BASIS = 16;
constexpr std::uint8_t UP_SIZED_LEAF = 32;  // makes the parent's sized_leaf_below
constexpr std::uint8_t UP_LEAF = 64;        // a measured node: makes a flex parent's sized_leaf_below

// A flex item's working state through the algorithm, main/cross resolved once. Built in place in the
// scratch vector field by field: value-initialising the whole struct compiles to a slow block clear.
struct FlexItem {
    FlexItem() noexcept {}  // user-provided: construction is only the member initialisers
    NodeId node = 0;
    std::array<float, 4> margin{};       // main-start, main-end, cross-start, cross-end
    std::array<bool, 4> margin_auto{};
    float pb_main = 0, pb_cross = 0;     // padding + border
    float size_main = 0, size_cross = 0; // style sizes, NaN: auto
    float min_main = 0, max_main = 0, min_cross = 0, max_cross = 0;
    float flex_base = 0, hypothetical_main = 0, target_main = 0;
    float grow = 0, shrink = 0;
    float cross = 0;                     // hypothetical, then used cross size
    float own_cross = 0;                 // the hypothetical cross size, kept
    float baseline = 0;                  // from the margin-box cross start
    float offset_main = 0, offset_cross = 0;
    float violation = 0;
    float auto_min_cross_known = 0;      // how the item's content is measured for its automatic minimum
    AvailableSpace auto_min_cross_avail{};
    AlignItems align{};
    bool auto_min_pending = false;
    bool frozen = false;
    bool stretch_definite = false;       // stretched to a definite line from the start (single-line)
    bool cross_auto = false;             // its cross size computes to auto: only then may it stretch
};

struct FlexLine {
    std::uint32_t begin, end;
    float hypothetical = 0;  // the items' outer hypothetical main sizes and the gaps between them
    float cross = 0;
    float offset = 0;
    float max_ascent = 0;
};

// Per-depth working vectors: a call uses its own depth's, so deeper calls never reallocate them.
struct Scratch {
    std::vector<FlexItem> items;
    std::vector<FlexLine> lines;
};

// How far align-content moves a block's content down within `free` space (only when it is positive:
// overflowing content stays at the top). Spaced values have a single subject to place, so they centre.
inline float content_offset(AlignContent a, float free) noexcept {
    if (free <= 0) return 0;
    switch (a) {
        case AlignContent::Center:
        case AlignContent::SpaceAround:
        case AlignContent::SpaceEvenly: return free / 2;
        case AlignContent::End: return free;
        case AlignContent::Start:
        case AlignContent::Stretch:
        case AlignContent::SpaceBetween:
        case AlignContent::Normal: return 0;
    }
    return 0;
}

// A flex column that wraps: its lines break at its height, so a given height changes its layout even
// where nothing inside resolves a percentage against it.
inline bool wrapping_column(const NodeStyle& s) noexcept {
    return s.display == Display::Flex && s.flex_wrap != FlexWrap::NoWrap &&
           (s.flex_direction == FlexDirection::Column || s.flex_direction == FlexDirection::ColumnReverse);
}

// Drops from the inputs what cannot change this node's result, so that equal questions get equal keys.
// Heights have no min-content/max-content distinction here (boxes are horizontal), so only a definite
// available height is kept, and only for a measured leaf.
inline Inputs canonical_inputs(const Node& node, Inputs in) noexcept {
    const bool leaf = node.measured() && node.child_count == 0;
    for (int a = 0; a < 2; ++a) {
        if (known(in.known[a])) in.avail[a] = AvailableSpace::definite(in.known[a]);
        if (!(a == 0 ? node.percent_width_self : node.percent_height_self)) in.parent[a] = UNKNOWN;
        // (With an aspect ratio, skipping an axis's size also lets a size drawn through the ratio grow.)
        const bool ratio = node.style.aspect_ratio > 0.0f;
        if (!node.min_max(a) && !ratio) in.unclamped = static_cast<std::uint8_t>(in.unclamped & ~(1u << a));
        if ((a == 0 ? node.style.width() : node.style.height()).is_auto() && !ratio)
            in.unsized = static_cast<std::uint8_t>(in.unsized & ~(1u << a));
    }
    if (!known(in.known[1]) && (in.avail[1].kind == AvailableKind::MinContent ||
                                (!leaf && in.avail[1].kind == AvailableKind::Definite))) {
        in.avail[1] = AvailableSpace::max_content();
    }
    if (!known(in.known[1]) || !(node.percent_height_below || wrapping_column(node.style)))
        in.indefinite_height = false;
    if (leaf || node.style.display != Display::Block) in.block_flow = false;
    return in;
}

struct Impl;


struct Impl {
    std::vector<Node> nodes;
    std::vector<NodeId> child_ids;
    std::vector<ColdStyle> colds;  // of the nodes that set insets or gaps
    std::vector<Leaf> leaves;
    std::vector<Link> links;  // per node of this tree
    std::vector<LayoutBox> boxes;
    std::vector<CacheChunk> cache_pool;
    std::uint32_t free_chunks = NO_CHUNK;  // chunks of chains nobody took over, linked by `next`
    std::uint32_t frame = 0;               // trees so far
    // The tree's nodes are the first `count` of `nodes`. A node is written over the last tree's node at
    // its id, which is compared with it and lends it its cached results if the two are the same (one
    // array read per node, not two); the last tree's nodes are the first `previous_count`.
    std::size_t count = 0;
    std::size_t previous_count = 0;
    std::vector<NodeId> previous_child_ids;
    std::vector<ColdStyle> previous_colds;
    std::vector<Leaf> previous_leaves;
    // Keyed subtrees (Engine::begin_keyed): each key with the id its subtree began at, for this tree and
    // (sorted by key) the last one. A node added while one is open is compared with the last tree's node
    // `shift` ids on, which is never below its own id: the last tree's nodes below the id being added
    // have been written over. A subtree nested in another (a list inside a list's row) takes the outer
    // one's shift up again where it ends.
    std::vector<std::pair<std::uint64_t, NodeId>> keyed, previous_keyed;
    std::size_t shift = 0;
    std::vector<std::size_t> outer_shifts;  // of the keyed subtrees this one is nested in
    // How many more nodes of the current run that matched nothing may look ahead for their place (see
    // realign()); how far they look.
    static constexpr int REALIGN_PROBES = 4;
    static constexpr std::size_t REALIGN_REACH = 16;
    int realign_probes = REALIGN_PROBES;
    // Per id of the last tree: the tree (`frame`) in which a node at a lower id took it over, so it is
    // neither taken twice nor its results released.
    std::vector<std::uint32_t> taken;
    std::vector<NodeId> matched;  // per node of this tree: the last tree's node it was compared with
    // Where an absolute child would have gone in its parent's flow: the content-box origin (for a block
    // parent, the flow position at the child) and the content-box size, from the parent's layout.
    struct StaticOrigin {
        float x = 0, y = 0, width = 0, height = 0;
    };
    std::vector<StaticOrigin> static_origin;
    // A node's content size from its own layout, before absolute boxes add to it: a cached layout keeps
    // its box, whose content size may hold absolute boxes that have moved since.
    std::vector<Size> flow_content;
    std::vector<Scratch> scratch;
    struct WalkEntry {
        NodeId node;
        Point parent_offset;  // of the node's parent from the search's root
        int depth;
    };
    std::vector<WalkEntry> walk;  // subtree walks, used as a stack so nested walks can share it
    float rem = 16;
    std::uint64_t layouts = 0;  // boxes laid out (not found in the cache), for Engine::layouts_run()

    Impl();

    // Asks for all of a node's cache lines ahead of a walk that will read them.
    void prefetch_node(NodeId n) const noexcept {
        const char* p = reinterpret_cast<const char*>(&nodes[n]);
        for (std::size_t off = 0; off < sizeof(Node); off += 64) __builtin_prefetch(p + off);
    }
    // Ahead of laying a node out: its box, and the nodes of its first children (whose ids its node
    // holds, so that node should have been fetched a while before).
    void prefetch_layout(NodeId n) const noexcept {
        __builtin_prefetch(&boxes[n], 1);
        const Node& node = nodes[n];
        const std::uint32_t count = std::min<std::uint32_t>(node.child_count, PREFETCH_CHILDREN);
        for (std::uint32_t k = 0; k < count; ++k) prefetch_node(child_ids[node.first_child + k]);
    }

    [[nodiscard]] const ColdStyle& cold(const NodeStyle& s) const noexcept {
        return s.cold == NO_COLD ? INITIAL_COLD : colds[s.cold];
    }
    [[nodiscard]] const ColdStyle& cold(NodeId n) const noexcept { return cold(nodes[n].style); }

    [[nodiscard]] std::span<const NodeId> children(NodeId n) const noexcept {
        return {child_ids.data() + nodes[n].first_child, nodes[n].child_count};
    }

    // --- length resolution ---
    // Inline: flex and block layout resolve several lengths per item per pass.
    [[nodiscard]] float px(Length l, float basis) const noexcept {  // NaN for auto or an indefinite %
        float v = UNKNOWN;
        switch (l.unit) {
            case Unit::Auto: return UNKNOWN;
            case Unit::Px: v = l.value; break;
            case Unit::Rem: v = l.value * rem; break;
            case Unit::Percent: v = known(basis) ? l.value * basis : UNKNOWN; break;
        }
        if (!std::isfinite(v)) return UNKNOWN;
        return std::clamp(v, -MAX_LENGTH, MAX_LENGTH);
    }
    [[nodiscard]] float size(Length l, float basis) const noexcept {  // a size: invalid or negative is auto
        const float v = px(l, basis);
        return v >= 0.0f ? v : UNKNOWN;
    }
    [[nodiscard]] float min_size(Length l, float basis) const noexcept {  // auto or indefinite: 0
        const float v = px(l, basis);
        return v > 0.0f ? v : 0.0f;
    }
    [[nodiscard]] float max_size(Length l, float basis) const noexcept {  // auto or indefinite: INF
        const float v = px(l, basis);
        return v >= 0.0f ? v : INF;
    }
    [[nodiscard]] float edge(Length l, float basis) const noexcept {  // margin or inset: NaN only for auto
        if (l.is_auto()) return UNKNOWN;
        const float v = px(l, basis);
        return known(v) ? v : 0.0f;
    }
    [[nodiscard]] Resolved resolve_box(const NodeStyle& s, float cb_width) const noexcept;
    // Inline: flex and block layout resolve every item's box, most of them kept resolved.
    [[nodiscard]] Resolved resolve_box(NodeId n, float cb_width) const noexcept {
        const Node& node = nodes[n];
        if (!node.fixed_box) return resolve_box(node.style, node.percent_box ? cb_width : UNKNOWN);
        Resolved r;
        const auto& l = node.style.lengths;
        for (int i = 0; i < 4; ++i) {
            r.margin[i] = l.value[NodeStyle::MARGIN + i];
            r.padding[i] = l.value[NodeStyle::PADDING + i];
            r.border[i] = node.style.border[i];
        }
        // The four flags in one store: four byte stores read back as one word stall the next copy.
        const std::uint32_t a = l.auto_slots() >> (2 * NodeStyle::MARGIN);
        const std::uint32_t flags = (a & 1u) | ((a >> 2) & 1u) << 8 | ((a >> 4) & 1u) << 16 | ((a >> 6) & 1u) << 24;
        r.margin_auto = std::bit_cast<std::array<bool, 4>>(flags);
        return r;
    }

    // --- cache ---
    [[nodiscard]] const CacheEntry* find_cached(NodeId n, const std::array<std::uint32_t, 8>& key, bool performed);
    void store_cached(NodeId n, const std::array<std::uint32_t, 8>& key, bool performed, const Output& out);
    void forget_performed(NodeId n);
    void release_chain(std::uint32_t first);
    // What add_node() keeps of the last tree's node at an id before writing over it.
    struct OldNode {
        NodeHead head;
        std::uint32_t first_child, child_count, cache, leaf;
    };
    // Takes over the last tree's results for a node built the same as the one at its id then (whose style
    // the caller found the same). Returns whether it did.
    bool reuse_previous(NodeId id, OldNode& old);
    void drop_caches();

    NodeId add_node(const Style& style, std::span<const NodeId> children, MeasureFn measure, void* context,
                    std::uint64_t content_key);
    // After node `id` (added, its style `st`) found the last tree's node `old_id` different: looks for it a
    // few nodes further on, takes that node's results and compares the nodes after it from there.
    // Returns the last tree's node that lent it its results (`old_id` when none did).
    std::size_t realign(NodeId id, std::size_t old_id, const NodeStyle& st, const ColdStyle& cold);

    // --- driver ---
    Output compute(NodeId n, const Inputs& in, int depth);
    // Lays a node out in its formatting context, from canonical inputs.
    Output layout_node(NodeId n, const Inputs& in, int depth);
    // Lays a node out for good (its children's boxes too) and caches the result under `key`.
    Output compute_performed(NodeId n, const Inputs& in, const std::array<std::uint32_t, 8>& key, int depth);
    void zero_subtree(NodeId n);
    void layout_absolute_descendants(NodeId container, int depth);
    void layout_absolute(NodeId child, NodeId container, const Resolved& container_box, Point parent_offset, int depth);
    [[nodiscard]] Point static_position(NodeId child, Size child_size, const Resolved& child_box) const;

    // --- formatting contexts ---
    Output layout_leaf(NodeId n, const Inputs& in);
    Output layout_block(NodeId n, const Inputs& in, int depth);
    // What layout_block() gives a box without children, measure callback or aspect ratio, from its
    // resolved box: most boxes of a big tree are such leaves, and most absolute boxes too.
    // Inline: returned through memory, its result would stall the caller's first read of it.
    Output layout_empty(NodeId n, const Inputs& in, const Resolved& r) const;
    // Lays out such a box for good from raw inputs, as compute() would; `r` is its resolved box.
    Output compute_empty(NodeId n, const Inputs& in, const Resolved& r);
    // Writes a box's final layout from its output.
    void keep_output(NodeId n, const Output& out);
    Output layout_flex(NodeId n, const Inputs& in, int depth);

    // A box's min and max border-box size along `axis` (at least its padding and border). With an aspect
    // ratio and an auto size there, the other axis's limits carry over through the ratio (if `transfer`),
    // applied before the box's own.
    // Inline for the boxes without a min or max size or an aspect ratio, most of them: their limits are
    // their padding and border.
    [[nodiscard]] SizeLimits size_limits(const NodeStyle& s, int axis, const std::array<float, 2>& parent, const Resolved& r,
                                         bool transfer = true) const {
        const std::uint32_t limits = axis == 0 ? slot_mask(NodeStyle::MIN_WIDTH) | slot_mask(NodeStyle::MAX_WIDTH)
                                               : slot_mask(NodeStyle::MIN_HEIGHT) | slot_mask(NodeStyle::MAX_HEIGHT);
        if ((s.lengths.units & limits) == 0 && !(s.aspect_ratio > 0.0f)) return {std::max(0.0f, r.pb(axis)), INF};
        return set_size_limits(s, axis, parent, r, transfer);
    }
    // The rest of size_limits(), for a box that sets a min or max size there or an aspect ratio.
    [[nodiscard]] SizeLimits set_size_limits(const NodeStyle& s, int axis, const std::array<float, 2>& parent,
                                             const Resolved& r, bool transfer) const;
    // Whether a size drawn through the aspect ratio grows to hold the content along `axis` (its automatic
    // minimum), and up to what.
    // (A width does not grow from a height a flex container gave an item of auto height, as browsers
    // leave such an item's cross size alone; it does from the box's own height, or one given to a box
    // whose height is set.)
    [[nodiscard]] bool ratio_size_grows(const NodeStyle& s, const Inputs& in, int axis) const noexcept {
        const Length min = axis == 0 ? s.min_width() : s.min_height();
        const Overflow overflow = axis == 0 ? s.overflow_x : s.overflow_y;
        const bool content = in.unsized & (1u << axis);
        if (axis == 0 && !content && known(in.known[1]) && s.height().is_auto()) return false;
        // Nor does a height set to something that did not resolve (a percentage of an indefinite height),
        // even when the content's height is asked; a width that did not resolve (a percentage of the width
        // being found) is auto there.
        if (axis == 1 && !s.height().is_auto() && !known(size(s.height(), in.parent[1]))) return false;
        return min.is_auto() && overflow == Overflow::Visible;
    }
    [[nodiscard]] float own_max(const NodeStyle& s, const Inputs& in, int axis) const noexcept {
        if (in.unclamped & (1u << axis)) return INF;
        return max_size(axis == 0 ? s.max_width() : s.max_height(), in.parent[axis]);
    }
    // Own border-box sizes from style (Inherent) clamped, NaN where the content decides. Inline, as
    // layout_empty().
    [[nodiscard]] OwnSize resolve_own_size(const NodeStyle& s, const Inputs& in, const Resolved& r) const;
    // The outer (margin-box) intrinsic contribution of an in-flow child along `axis`; negative margins
    // may take it below zero (callers floor only their total).
    // `base` carries what else is known of the child (a percentage basis, a fixed height).
    float intrinsic_contribution(NodeId child, int axis, AvailableKind kind, int depth, const Inputs& base = {});
    // The border-box width compute() would give a box from these inputs when its own style fixes it
    // (a definite width, not through an aspect ratio, nor given by the inputs); NaN otherwise.
    [[nodiscard]] float own_width(NodeId n, const Inputs& in, int depth) const;
    // Inline: every child placed by a layout asks, and few are relatively positioned.
    void place_relative(NodeId child, float cb_w, float cb_h) {
        if (nodes[child].style.position == Position::Relative) shift_relative(child, cb_w, cb_h);
    }
    void shift_relative(NodeId child, float cb_w, float cb_h);
    // Takes in how far a laid-out child, at its place, and what overflows it unclipped reach along each
    // axis from its parent's border-box origin, if they reach past `origin` (see reach_origin()) along
    // both. Inline: every child a layout places asks.
    void take_reach(NodeId child, const std::array<float, 2>& origin, std::array<float, 2>& reach) const noexcept {
        const LayoutBox& b = boxes[child];
        take_reach(b, nodes[child].style, b.content_size, origin, reach);
    }
    // A box without area counts only with what overflows it.
    static void take_reach(const LayoutBox& b, const NodeStyle& s, Size content, const std::array<float, 2>& origin,
                           std::array<float, 2>& reach) noexcept {
        float x = b.position.x + b.size.width, y = b.position.y + b.size.height;
        bool counts = b.size.width > 0.0f && b.size.height > 0.0f;
        if (s.overflow_x == Overflow::Visible && content.width > NO_REACH / 2) {
            x = std::max(x, b.position.x + content.width);
            counts = true;
        }
        if (s.overflow_y == Overflow::Visible && content.height > NO_REACH / 2) {
            y = std::max(y, b.position.y + content.height);
            counts = true;
        }
        if (counts && x > origin[0] && y > origin[1]) {
            reach[0] = std::max(reach[0], x);
            reach[1] = std::max(reach[1], y);
        }
    }
    // Adds what an absolute box just placed reaches to the content size of its containing block, or
    // along an axis that a box between clips, to that box's (which draws it as its descendant, and so
    // scrolls it).
    void reach_up(NodeId child, NodeId container);
};

// Where a box's scroll range starts along each axis it clips (its padding box's top left corner): what
// overflows its children wholly before that along either axis counts for nothing.
inline std::array<float, 2> reach_origin(const NodeStyle& s) noexcept {
    return {s.overflow_x == Overflow::Visible ? NO_REACH / 2 : s.border[3],
            s.overflow_y == Overflow::Visible ? NO_REACH / 2 : s.border[0]};
}

// How far an in-flow child takes its parent's flow along an axis, from where its border box starts, its
// size and its margin at the far end: to its margin box's end, but never back before its border box's
// start, where a negative margin would pull it; an empty box counts too (as browsers scroll).
inline float flow_end(float start, float size, float far_margin) noexcept {
    return start + std::max(size + far_margin, 0.0f);
}

// A box's content size (see LayoutBox) of its border-box `size`, from what its children reach (see
// take_reach()) and, when it has in-flow children (`flowed`), how far they take its flow (flow_end()), both
// from its border-box origin. A scroll container whose children reach nowhere, and whose padding box and
// in-flow extent together span no area, has nothing to scroll over.
inline std::array<float, 2> content_extent(const NodeStyle& s, const Resolved& r, const std::array<float, 2>& size,
                                           bool flowed, const std::array<float, 2>& extent,
                                           const std::array<float, 2>& reach) noexcept {
    const std::array<float, 2> flow{flowed ? extent[0] + r.padding[1] : 0.0f, flowed ? extent[1] + r.padding[2] : 0.0f};
    const bool area = reach[0] > NO_REACH / 2 ||
                      (std::max(size[0] - r.border[1], flow[0]) > r.border[3] &&
                       std::max(size[1] - r.border[2], flow[1]) > r.border[0]);
    const auto scrolled = [&](int axis) { return area ? std::max(flow[axis], reach[axis]) : 0.0f; };
    return {s.overflow_x == Overflow::Visible ? reach[0] : scrolled(0),
            s.overflow_y == Overflow::Visible ? reach[1] : scrolled(1)};
}

// The content size of a box without children.
inline std::array<float, 2> childless_content(const NodeStyle& s) noexcept {
    return {s.overflow_x == Overflow::Visible ? NO_REACH : 0.0f, s.overflow_y == Overflow::Visible ? NO_REACH : 0.0f};
}

// A given height that is just the aspect ratio of a given width is as definite as the width, when the
// box's own height does not resolve (auto, or a percentage of an indefinite height).
inline bool ratio_of_width(const NodeStyle& s, const Inputs& in, float styled_height) noexcept {
    return s.aspect_ratio > 0.0f && !known(styled_height) && known(in.known[0]) &&
           std::abs(in.known[1] - in.known[0] / s.aspect_ratio) < 0.01f;
}

inline OwnSize Impl::resolve_own_size(const NodeStyle& s, const Inputs& in, const Resolved& r) const {
    const std::array<Length, 2> pref{s.width(), s.height()};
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
            o.definite[a] = a == 0 || !in.indefinite_height || ratio_of_width(s, in, styled);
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

// layout_block() with no children and no aspect ratio, step for step, so the results are the same bits.
[[gnu::always_inline]] inline Output Impl::layout_empty(NodeId n, const Inputs& in, const Resolved& r) const {
    const NodeStyle& s = nodes[n].style;
    const std::array<Length, 2> pref{s.width(), s.height()};
    auto limits = [&](int a) {
        return (in.unclamped & (1u << a)) ? SizeLimits{r.pb(a), INF} : size_limits(s, a, in.parent, r);
    };
    // Only the content's size is left: padding and border.
    std::array<float, 2> sz{};
    for (int a = 0; a < 2; ++a) {
        const float styled = !(in.unsized & (1u << a)) ? size(pref[a], in.parent[a]) : UNKNOWN;
        if (known(in.known[a])) {
            sz[a] = std::max(in.known[a], r.pb(a));
            continue;
        }
        const SizeLimits lim = limits(a);
        const float content = a == 0 ? 0.0f + r.pb(0) : r.pb_start(1) + r.padding[2] + r.border[2];
        sz[a] = clamp_min_max(known(styled) ? styled : content, lim.lo, lim.hi);
    }
    Output out;
    out.top_margin = CollapsibleMargin::of(r.margin[0]);
    out.bottom_margin = CollapsibleMargin::of(r.margin[2]);
    const bool independent = !in.block_flow || s.overflow_x != Overflow::Visible || s.overflow_y != Overflow::Visible ||
                             s.align_content != AlignContent::Normal;
    if (!independent && r.padding[0] == 0 && r.border[0] == 0 && r.padding[2] == 0 && r.border[2] == 0 &&
        !known(in.known[1]) && !(size(s.height(), in.parent[1]) > 0.0f) && sz[1] <= 0.0f) {
        out.collapses_through = s.min_height().is_auto() || min_size(s.min_height(), in.parent[1]) == 0.0f;
    }
    out.size = {clamp_length(sz[0]), clamp_length(sz[1])};
    out.content = childless_content(s);
    return out;
}

[[gnu::always_inline]] inline void Impl::keep_output(NodeId n, const Output& out) {
    LayoutBox& b = boxes[n];
    b.size = {out.size[0], out.size[1]};
    b.content_size = {out.content[0], out.content[1]};
    flow_content[n] = b.content_size;
    b.first_baseline = out.baseline;
}

[[gnu::always_inline]] inline Output Impl::compute_empty(NodeId n, const Inputs& in_raw, const Resolved& r) {
    const Output out = layout_empty(n, canonical_inputs(nodes[n], in_raw), r);
    if (in_raw.run == RunMode::PerformLayout) keep_output(n, out);
    return out;
}

inline std::uint32_t bits(float f) noexcept { return std::bit_cast<std::uint32_t>(f); }

}  // namespace ui::layout::detail
