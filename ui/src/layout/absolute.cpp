// Absolutely positioned boxes: laid out after their containing block (the nearest positioned
// ancestor, or the root), against its padding box, at their insets or their static position.

#include <algorithm>

#include "layout/engine_impl.hpp"

namespace ui::layout::detail {

void Impl::layout_absolute_descendants(NodeId container, int depth) {
    if (!nodes[container].absolute_below) return;
    const Resolved cbr = resolve_box(container, UNKNOWN);
    const std::size_t base = walk.size();
    // The boxes that take in what the absolute boxes laid out here reach take it afresh.
    boxes[container].content_size = flow_content[container];
    for (NodeId c : children(container)) walk.push_back({c, {}, depth + 1});
    for (std::size_t i = walk.size(); i > base && i + PREFETCH_AHEAD > walk.size(); --i) prefetch_node(walk[i - 1].node);
    while (walk.size() > base) {
        const WalkEntry w = walk.back();
        walk.pop_back();
        if (walk.size() > base + PREFETCH_AHEAD) {
            const NodeId ahead = walk[walk.size() - 1 - PREFETCH_AHEAD].node;
            prefetch_node(ahead);
            __builtin_prefetch(&boxes[ahead], 1);
        }
        const NodeStyle& s = nodes[w.node].style;
        if (s.display == Display::None || w.depth > MAX_DEPTH) continue;
        if (s.position == Position::Absolute) {
            layout_absolute(w.node, container, cbr, w.parent_offset, depth);
            continue;
        }
        // A relative box is the containing block of its own descendants.
        if (s.position == Position::Relative || !nodes[w.node].absolute_below) continue;
        const Point offset = w.parent_offset + boxes[w.node].position;
        boxes[w.node].content_size = flow_content[w.node];
        for (NodeId g : children(w.node)) walk.push_back({g, offset, w.depth + 1});
    }
}

namespace {

// How an absolutely positioned box aligns itself in one axis. Normal keeps the classic rules (an auto size
// stretches between two insets, and the start inset wins over the end one, overflow or not); Stretch
// does the same but keeps an overflowing box inside its containing block where it can; the others size
// the box to fit its content and align it in the space the insets leave (baseline acts as start).
enum class SelfAlign : std::uint8_t { Normal, Stretch, Start, Center, End };

SelfAlign self_alignment(AlignSelf a) noexcept {
    switch (a) {
        case AlignSelf::Auto: return SelfAlign::Normal;
        case AlignSelf::Stretch: return SelfAlign::Stretch;
        case AlignSelf::Start:
        case AlignSelf::Baseline: return SelfAlign::Start;
        case AlignSelf::Center: return SelfAlign::Center;
        case AlignSelf::End: return SelfAlign::End;
    }
    return SelfAlign::Normal;
}

bool fits_content(SelfAlign a) noexcept { return a == SelfAlign::Start || a == SelfAlign::Center || a == SelfAlign::End; }

float aligned_offset(SelfAlign a, float free) noexcept {
    return a == SelfAlign::Center ? free / 2 : a == SelfAlign::End ? free : 0.0f;
}

// Which edges of the containing block hold an overflowing box: both, or in a scroll container the one at
// its scroll origin alone (it scrolls to what overflows the other).
enum class Held : std::uint8_t { Both, Start, End };

// The edges a containing block holds along each axis (x, y). A scroll container's scroll origin is its
// top left, or for a flex container its main-start and cross-start corner, which the reverse directions
// and wrap-reverse put on the right or at the bottom.
std::array<Held, 2> held_edges(const NodeStyle& cb) noexcept {
    if (cb.overflow_x == Overflow::Visible && cb.overflow_y == Overflow::Visible)
        return {Held::Both, Held::Both};
    if (cb.display != Display::Flex) return {Held::Start, Held::Start};
    const FlexDirection direction = cb.flex_direction;
    const bool row = direction == FlexDirection::Row || direction == FlexDirection::RowReverse;
    const bool main_reverse = direction == FlexDirection::RowReverse || direction == FlexDirection::ColumnReverse;
    const Held main = main_reverse ? Held::End : Held::Start;
    const Held cross = cb.flex_wrap == FlexWrap::WrapReverse ? Held::End : Held::Start;
    return row ? std::array<Held, 2>{main, cross} : std::array<Held, 2>{cross, main};
}

// Where the margin box of `outer` size starts between two set insets along `axis` of a containing block
// styled `cb_style`.
float inset_position(SelfAlign self, float cb_origin, float cb, float start, float end, float outer,
                     const NodeStyle& cb_style, int axis) noexcept {
    // The inset-modified containing block; a negative one shrinks to nothing at its start.
    const float lo = cb_origin + start;
    const float room = std::max(0.0f, cb - start - end);
    float pos = lo + aligned_offset(self, room - outer);
    if (self != SelfAlign::Normal && outer > room) {
        // An overflowing box stays within the containing block and that space where it can, its start
        // edge first, or within the edge that holds it.
        const float limit_lo = std::min(lo, cb_origin), limit_hi = std::max(lo + room, cb_origin + cb);
        const Held held = held_edges(cb_style)[axis];
        if (held != Held::Start && pos + outer > limit_hi) pos = limit_hi - outer;
        if (held != Held::End && pos < limit_lo) pos = limit_lo;
    }
    return pos;
}

// How the static position aligns a box along each axis (x, y) in its static-position rectangle: by its own
// justify-self and align-self in a block parent, as the sole item of a flex parent. Out of line: most
// absolute boxes set an inset in each axis and never ask.
[[gnu::noinline]] std::array<SelfAlign, 2> static_alignment(const NodeStyle& parent,
                                                            const NodeStyle& child) noexcept {
    if (parent.display != Display::Flex)
        return {self_alignment(child.justify_self), self_alignment(child.align_self)};
    const auto flip = [](SelfAlign a) {
        return a == SelfAlign::End ? SelfAlign::Start : a == SelfAlign::Center ? a : SelfAlign::End;
    };
    SelfAlign main = SelfAlign::Start;
    switch (parent.justify_content) {
        case JustifyContent::Start:
        case JustifyContent::SpaceBetween: main = SelfAlign::Start; break;
        case JustifyContent::End: main = SelfAlign::End; break;
        case JustifyContent::Center:
        case JustifyContent::SpaceAround:
        case JustifyContent::SpaceEvenly: main = SelfAlign::Center; break;
    }
    const FlexDirection direction = parent.flex_direction;
    if (direction == FlexDirection::RowReverse || direction == FlexDirection::ColumnReverse)
        main = flip(main);
    AlignItems align = parent.align_items;
    if (child.align_self != AlignSelf::Auto)
        align = static_cast<AlignItems>(static_cast<int>(child.align_self) - 1);
    SelfAlign cross = align == AlignItems::End      ? SelfAlign::End
                      : align == AlignItems::Center ? SelfAlign::Center
                                                    : SelfAlign::Start;
    // Baseline falls back to the container's own start, which wrap-reverse does not flip.
    if (parent.flex_wrap == FlexWrap::WrapReverse && align != AlignItems::Baseline) cross = flip(cross);
    const bool row = direction == FlexDirection::Row || direction == FlexDirection::RowReverse;
    return row ? std::array<SelfAlign, 2>{main, cross} : std::array<SelfAlign, 2>{cross, main};
}

// The room a box placed at its static position has along an axis of a containing block `cb` long, its
// static-position rectangle `size` long at `start` within it: from the rectangle's start to the far side
// when aligned to the start, from the near side to its end when aligned to the end, and centred on it as
// far as the nearer side allows when centred.
float static_room(SelfAlign a, float start, float size, float cb) noexcept {
    switch (a) {
        case SelfAlign::End: return start + size;
        case SelfAlign::Center: {
            const float centre = start + size / 2;
            return 2 * std::min(centre, cb - centre);
        }
        case SelfAlign::Normal:
        case SelfAlign::Stretch:
        case SelfAlign::Start: break;
    }
    return cb - start;
}

}  // namespace

Point Impl::static_position(NodeId child, Size child_size, const Resolved& cr) const {
    const StaticOrigin& origin = static_origin[child];
    const auto align = static_alignment(nodes[links[child].parent].style, nodes[child].style);
    // A block parent's rectangle has no height: the box is aligned about the point where it would have been.
    const float x = aligned_offset(align[0], origin.width - child_size.width - cr.margin_sum(0));
    const float y = aligned_offset(align[1], origin.height - child_size.height - cr.margin_sum(1));
    return {origin.x + x + cr.margin[3], origin.y + y + cr.margin[0]};
}

void Impl::layout_absolute(NodeId child, NodeId container, const Resolved& cbr, Point parent_offset, int depth) {
    const NodeStyle& s = nodes[child].style;
    const LayoutBox& cb_box = boxes[container];
    const std::array<float, 2> cb_origin{cbr.border[3], cbr.border[0]};
    const std::array<float, 2> cb{std::max(0.0f, cb_box.size.width - cbr.border[1] - cbr.border[3]),
                                  std::max(0.0f, cb_box.size.height - cbr.border[0] - cbr.border[2])};
    Resolved r = resolve_box(child, cb[0]);
    const ColdStyle& c = cold(s);
    const std::array<float, 2> start{edge(c.inset(3), cb[0]), edge(c.inset(0), cb[1])};
    const std::array<float, 2> end{edge(c.inset(1), cb[0]), edge(c.inset(2), cb[1])};
    const std::array<SelfAlign, 2> self{self_alignment(s.justify_self), self_alignment(s.align_self)};
    const std::array<Length, 2> pref{s.width(), s.height()};

    Inputs in;
    in.parent = cb;
    in.run = RunMode::PerformLayout;
    // Without insets in an axis, the box has the room its static position leaves it (see static_room).
    const StaticOrigin& origin = static_origin[child];
    const std::array<float, 2> from_static{parent_offset.x + origin.x - cb_origin[0],
                                           parent_offset.y + origin.y - cb_origin[1]};
    // Whether the insets stretch the box along an axis (both set, its size auto, not aligned to its content).
    const auto between_insets = [&](int a) {
        return known(start[a]) && known(end[a]) && !known(size(pref[a], cb[a])) && !fits_content(self[a]);
    };
    for (int a = 0; a < 2; ++a) {
        float room = 0;
        if (known(start[a]) || known(end[a])) {
            room = cb[a] - ((known(start[a]) ? start[a] : 0.0f) + (known(end[a]) ? end[a] : 0.0f));
        } else {
            const SelfAlign align = static_alignment(nodes[links[child].parent].style, s)[a];
            room = static_room(align, from_static[a], a == 0 ? origin.width : origin.height, cb[a]);
        }
        // Insets that cross leave no room, which the margins then shrink or grow.
        const float space = std::max(0.0f, room) - r.margin_sum(a);
        in.avail[a] = AvailableSpace::definite(std::max(0.0f, space));
        // A size through the aspect ratio wins over the insets unless stretch is asked for by name: the
        // ratio of the other axis's set size, or of its size between the insets where that axis is the
        // width or asks for stretch by name.
        const int b = 1 - a;
        const bool ratio_from_other =
            s.aspect_ratio > 0.0f && self[a] != SelfAlign::Stretch &&
            (known(size(pref[b], cb[b])) || (between_insets(b) && (a == 1 || self[b] == SelfAlign::Stretch)));
        if (between_insets(a) && !ratio_from_other) {
            const SizeLimits lim = size_limits(s, a, cb, r);
            in.known[a] = clamp_min_max(std::max(0.0f, space), lim.lo, lim.hi);
        }
    }
    // With an aspect ratio, browsers hold a width at least at the content's min-content width (its
    // automatic minimum) when both sizes are set or the height is between the insets, and when the width
    // is the ratio of a height stretched between the insets (the height then follows the width, unless
    // stretch is asked for by name).
    if (s.aspect_ratio > 0.0f && s.min_width().is_auto() && s.overflow_x == Overflow::Visible) {
        const bool both_set =
            known(size(pref[0], cb[0])) && (known(size(pref[1], cb[1])) || between_insets(1));
        const bool stretched_height = known(in.known[1]) && !known(in.known[0]) && !known(size(pref[0], cb[0]));
        if (both_set || stretched_height) {
            Inputs ci = in;
            ci.known = {UNKNOWN, UNKNOWN};
            ci.run = RunMode::ComputeSize;
            ci.avail[0] = AvailableSpace::min_content();
            ci.unsized = 3u;  // the content's alone, not the ratio of the height
            ci.unclamped = 1u;
            const float content = compute(child, ci, depth + 1).size[0];
            const float most = std::max(max_size(s.max_width(), cb[0]), r.pb(0));
            const float width = both_set ? size(pref[0], cb[0]) : in.known[1] * s.aspect_ratio;
            if (content > clamp_min_max(width, r.pb(0), most)) {
                in.known[0] = std::min(content, most);
                if (stretched_height && self[1] != SelfAlign::Stretch) in.known[1] = UNKNOWN;
            }
        }
    }
    // A width through the ratio of a height between the insets stays so while the height still grows to
    // hold the content (its automatic minimum): given that width, the height is the ratio's, grown.
    if (s.aspect_ratio > 0.0f && self[1] != SelfAlign::Stretch && between_insets(1) && known(in.known[1]) &&
        !known(in.known[0]) && !known(size(pref[0], cb[0]))) {
        const SizeLimits lim = size_limits(s, 0, cb, r);
        in.known = {clamp_min_max(in.known[1] * s.aspect_ratio, lim.lo, lim.hi), UNKNOWN};
    }
    // Most absolute boxes are empty: sized straight from the box resolved here.
    const Node& cn = nodes[child];
    const bool empty = cn.child_count == 0 && !cn.measured() && !(s.aspect_ratio > 0.0f) && depth + 1 <= MAX_DEPTH;
    // Kept apart per branch: a result shared through memory stalls the inline one's first read.
    std::array<float, 2> size_out{};
    if (empty) {
        const Output o = compute_empty(child, in, r);
        size_out = o.size;
    } else {
        const Output o = compute(child, in, depth + 1);
        size_out = o.size;
    }
    const Size sz{size_out[0], size_out[1]};

    // Auto margins share what is left when both insets are set. On overflow the start one gives way
    // across, where the start edge wins; down, the two still share it, so the box stays centred.
    const std::array<int, 2> ms{3, 0}, me{1, 2};
    std::array<bool, 2> auto_margins{};
    for (int a = 0; a < 2; ++a) {
        if (!known(start[a]) || !known(end[a])) continue;
        const bool as = r.margin_auto[ms[a]], ae = r.margin_auto[me[a]];
        if (!as && !ae) continue;
        auto_margins[a] = true;
        const float free = std::max(0.0f, cb[a] - start[a] - end[a]) - size_out[a] - r.margin_sum(a);
        if (as && ae) {
            const bool share = free > 0 || a == 1;
            r.margin[ms[a]] = share ? free / 2 : 0.0f;
            r.margin[me[a]] = share ? free / 2 : free;
        } else if (as) {
            r.margin[ms[a]] = free;
        } else {
            r.margin[me[a]] = free;
        }
    }

    std::array<float, 2> pos{};
    std::array<float, 2> stat{UNKNOWN, UNKNOWN};
    for (int a = 0; a < 2; ++a) {
        if (known(start[a]) && known(end[a]) && !auto_margins[a]) {
            pos[a] = inset_position(self[a], cb_origin[a], cb[a], start[a], end[a], size_out[a] + r.margin_sum(a),
                                    nodes[container].style, a) +
                     r.margin[ms[a]];
        } else if (known(start[a])) {
            pos[a] = cb_origin[a] + start[a] + r.margin[ms[a]];
        } else if (known(end[a])) {
            pos[a] = cb_origin[a] + cb[a] - end[a] - r.margin[me[a]] - size_out[a];
        } else {
            if (!known(stat[0])) {
                const Point p = static_position(child, sz, r);
                stat = {p.x + parent_offset.x, p.y + parent_offset.y};
            }
            pos[a] = stat[a];
        }
    }
    LayoutBox& b = boxes[child];
    b.position = {pos[0] - parent_offset.x, pos[1] - parent_offset.y};

    reach_up(child, container);
}

void Impl::reach_up(NodeId child, NodeId container) {
    constexpr std::array<float, 2> ANYWHERE{NO_REACH / 2, NO_REACH / 2};
    std::array<float, 2> reach{NO_REACH, NO_REACH};
    take_reach(child, ANYWHERE, reach);
    if (reach[0] <= NO_REACH / 2) return;
    // From each box's border-box origin in turn, up to where each axis lands.
    bool along_x = true, along_y = true;
    for (NodeId p = links[child].parent;; p = links[p].parent) {
        const NodeStyle& ps = nodes[p].style;
        const bool at_x = along_x && (p == container || ps.overflow_x != Overflow::Visible);
        const bool at_y = along_y && (p == container || ps.overflow_y != Overflow::Visible);
        if (at_x || at_y) {
            const std::array<float, 2> origin = reach_origin(ps);
            Size& content = boxes[p].content_size;
            if (reach[0] > origin[0] && reach[1] > origin[1]) {
                if (at_x) content.width = std::max(content.width, reach[0]);
                if (at_y) content.height = std::max(content.height, reach[1]);
            }
            along_x = along_x && !at_x;
            along_y = along_y && !at_y;
            if (!along_x && !along_y) return;
        }
        reach[0] += boxes[p].position.x;
        reach[1] += boxes[p].position.y;
    }
}

}  // namespace ui::layout::detail
