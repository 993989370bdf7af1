// Absolutely positioned boxes: laid out after their containing block (the nearest positioned
// ancestor, or the root), against its padding box, at their insets or their static position.

#include <algorithm>

#include "layout/engine_impl.hpp"

namespace ui::layout::detail {

void Impl::layout_absolute_descendants(NodeId container, int depth) {
    const std::size_t base = walk.size();
    for (NodeId c : children(container)) walk.push_back({c, {}, depth + 1});
    while (walk.size() > base) {
        const WalkEntry w = walk.back();
        walk.pop_back();
        const Style& s = nodes[w.node].style;
        if (s.display == Display::None || w.depth > MAX_DEPTH) continue;
        if (s.position == Position::Absolute) {
            layout_absolute(w.node, container, w.parent_offset, depth);
            continue;
        }
        if (s.position == Position::Relative) continue;  // the containing block of its own descendants
        const Point offset = w.parent_offset + boxes[w.node].position;
        for (NodeId g : children(w.node)) walk.push_back({g, offset, w.depth + 1});
    }
}

Point Impl::static_position(NodeId child, Size child_size, const Resolved& cr) const {
    const NodeId parent = nodes[child].parent;
    const Style& ps = nodes[parent].style;
    const StaticOrigin& origin = static_origin[child];
    const float margin_w = child_size.width + cr.margin_sum(0), margin_h = child_size.height + cr.margin_sum(1);
    if (ps.display != Display::Flex) return {origin.x + cr.margin[3], origin.y + cr.margin[0]};
    // As the sole item of its flex parent.
    const bool row = ps.flex_direction == FlexDirection::Row || ps.flex_direction == FlexDirection::RowReverse;
    const bool main_reverse =
        ps.flex_direction == FlexDirection::RowReverse || ps.flex_direction == FlexDirection::ColumnReverse;
    const std::array<float, 2> inner{origin.width, origin.height};
    const std::array<float, 2> outer{margin_w, margin_h};
    const int M = row ? 0 : 1, C = 1 - M;
    float main_free = inner[M] - outer[M];
    float main_off = 0;
    switch (ps.justify_content) {
        case JustifyContent::Start:
        case JustifyContent::SpaceBetween: main_off = 0; break;
        case JustifyContent::End: main_off = main_free; break;
        case JustifyContent::Center:
        case JustifyContent::SpaceAround:
        case JustifyContent::SpaceEvenly: main_off = main_free / 2; break;
    }
    if (main_reverse) main_off = main_free - main_off;
    AlignItems align = ps.align_items;
    const Style& cs = nodes[child].style;
    if (cs.align_self != AlignSelf::Auto) align = static_cast<AlignItems>(static_cast<int>(cs.align_self) - 1);
    const float cross_free = inner[C] - outer[C];
    float cross_off = 0;
    switch (align) {
        case AlignItems::Start:
        case AlignItems::Stretch:
        case AlignItems::Baseline: cross_off = 0; break;
        case AlignItems::End: cross_off = cross_free; break;
        case AlignItems::Center: cross_off = cross_free / 2; break;
    }
    if (ps.flex_wrap == FlexWrap::WrapReverse) cross_off = cross_free - cross_off;
    std::array<float, 2> pos{};
    pos[M] = main_off;
    pos[C] = cross_off;
    return {origin.x + pos[0] + cr.margin[3], origin.y + pos[1] + cr.margin[0]};
}

void Impl::layout_absolute(NodeId child, NodeId container, Point parent_offset, int depth) {
    const Style& s = nodes[child].style;
    const LayoutBox& cb_box = boxes[container];
    const Resolved cbr = resolve_box(container, UNKNOWN);
    const std::array<float, 2> cb_origin{cbr.border[3], cbr.border[0]};
    const std::array<float, 2> cb{std::max(0.0f, cb_box.size.width - cbr.border[1] - cbr.border[3]),
                                  std::max(0.0f, cb_box.size.height - cbr.border[0] - cbr.border[2])};
    Resolved r = resolve_box(child, cb[0]);
    const std::array<float, 2> start{edge(s.inset.left, cb[0]), edge(s.inset.top, cb[1])};
    const std::array<float, 2> end{edge(s.inset.right, cb[0]), edge(s.inset.bottom, cb[1])};
    const std::array<Length, 2> pref{s.width, s.height};
    const std::array<Length, 2> mins{s.min_width, s.min_height};
    const std::array<Length, 2> maxs{s.max_width, s.max_height};

    Inputs in;
    in.parent = cb;
    in.run = RunMode::PerformLayout;
    for (int a = 0; a < 2; ++a) {
        const float space = cb[a] - (known(start[a]) ? start[a] : 0.0f) - (known(end[a]) ? end[a] : 0.0f) -
                            r.margin_sum(a);
        in.avail[a] = AvailableSpace::definite(std::max(0.0f, space));
        const bool ratio_from_other = s.aspect_ratio > 0.0f && known(size(pref[1 - a], cb[1 - a]));
        if (known(start[a]) && known(end[a]) && !known(size(pref[a], cb[a])) && !ratio_from_other) {
            const float lo = std::max(min_size(mins[a], cb[a]), r.pb(a));
            in.known[a] = clamp_min_max(std::max(0.0f, space), lo, std::max(lo, max_size(maxs[a], cb[a])));
        }
    }
    const Output out = compute(child, in, depth + 1);
    const Size sz{out.size[0], out.size[1]};

    // Auto margins share what is left when both insets are set (the start one gives way on overflow).
    const std::array<int, 2> ms{3, 0}, me{1, 2};
    for (int a = 0; a < 2; ++a) {
        if (!known(start[a]) || !known(end[a])) continue;
        const bool as = r.margin_auto[ms[a]], ae = r.margin_auto[me[a]];
        if (!as && !ae) continue;
        const float free = cb[a] - start[a] - end[a] - out.size[a] - r.margin_sum(a);
        if (as && ae) {
            r.margin[ms[a]] = free > 0 ? free / 2 : 0.0f;
            r.margin[me[a]] = free > 0 ? free / 2 : free;
        } else if (as) {
            r.margin[ms[a]] = free;
        } else {
            r.margin[me[a]] = free;
        }
    }

    std::array<float, 2> pos{};
    std::array<float, 2> stat{UNKNOWN, UNKNOWN};
    for (int a = 0; a < 2; ++a) {
        if (known(start[a])) {
            pos[a] = cb_origin[a] + start[a] + r.margin[ms[a]];
        } else if (known(end[a])) {
            pos[a] = cb_origin[a] + cb[a] - end[a] - r.margin[me[a]] - out.size[a];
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

    // The parent scrolls over its absolute children too.
    const NodeId parent = nodes[child].parent;
    const Resolved pr = resolve_box(parent, UNKNOWN);
    Size& content = boxes[parent].content_size;
    content.width = std::max(content.width, b.position.x + sz.width + r.margin[1] + pr.padding[1]);
    content.height = std::max(content.height, b.position.y + sz.height + r.margin[2] + pr.padding[2]);
}

}  // namespace ui::layout::detail
