/*
 * Derives the drawing of a control joined to its neighbours in a row or column from its position
 * there. The edge computed from index and count, paired with a direction, decides which corners
 * are rounded, which borders collapse and whether a single radius can describe the focus ring. No
 * state is kept between calls.
 */
#include "orvane/components/group_edge.hpp"

namespace orvane {

GroupEdge group_edge_at(std::size_t index, std::size_t total) noexcept {
    // Tested first, so index 0 of a single-item group is Only and not Start.
    if (total <= 1) return GroupEdge::Only;
    if (index == 0) return GroupEdge::Start;
    if (index + 1 == total) return GroupEdge::End;
    return GroupEdge::Middle;
}

// Corners run clockwise from top left. A horizontal Start with radius 8 gives {8, unset, unset,
// 8}, the left pair.
util::SxCorners group_corners(std::optional<GroupPlace> place, float radius) {
    util::SxCorners all{radius, radius, radius, radius};
    if (!place) return all;
    const bool v = place->vertical;
    switch (place->edge) {
        case GroupEdge::Only:
            return all;
        case GroupEdge::Middle:
            return {};
        case GroupEdge::Start:
            return v ? util::SxCorners{radius, radius, std::nullopt, std::nullopt}
                     : util::SxCorners{radius, std::nullopt, std::nullopt, radius};
        case GroupEdge::End:
            return v ? util::SxCorners{std::nullopt, std::nullopt, radius, radius}
                     : util::SxCorners{std::nullopt, radius, radius, std::nullopt};
    }
    return all;
}

CollapsedSides collapsed_border_sides(GroupEdge edge, bool vertical) {
    CollapsedSides sides;
    const bool leading = edge == GroupEdge::End || edge == GroupEdge::Middle || edge == GroupEdge::Only;
    const bool trailing = edge == GroupEdge::Start || edge == GroupEdge::Middle || edge == GroupEdge::Only;
    if (vertical) {
        sides.top = leading;
        sides.bottom = trailing;
    } else {
        sides.left = leading;
        sides.right = trailing;
    }
    return sides;
}

// Start and End give no radius, whatever `corners` holds. Otherwise explicit corners replace the
// base: radius 8 with only top_left set to 4 compares 4 with 8 and yields nullopt.
std::optional<float> uniform_ring_radius(std::optional<GroupPlace> place, float radius,
                                         const util::SxCorners& corners) {
    float base = radius;
    if (place) {
        switch (place->edge) {
            case GroupEdge::Start:
            case GroupEdge::End:
                return std::nullopt;
            case GroupEdge::Middle:
                base = 0;
                break;
            case GroupEdge::Only:
                break;
        }
    }
    const float tl = corners.top_left.value_or(base);
    const float tr = corners.top_right.value_or(base);
    const float br = corners.bottom_right.value_or(base);
    const float bl = corners.bottom_left.value_or(base);
    if (tl == tr && tr == br && br == bl) return tl;
    return std::nullopt;
}

// The 0.25 offset centres a half-length line one pixel before the element's leading edge; the base
// colour's own alpha is replaced.
ui::Div group_separator(bool vertical, ui::Hsla base, float radius) {
    ui::Div line = ui::div().absolute().bg(ui::Hsla{base.h, base.s, base.l, 0.15f}).rounded(radius);
    if (vertical) return std::move(line).left(ui::relative(0.25f)).top(ui::px(-1)).w(ui::relative(0.5f)).h(ui::px(1));
    return std::move(line).left(ui::px(-1)).top(ui::relative(0.25f)).w(ui::px(1)).h(ui::relative(0.5f));
}

}  // namespace orvane
