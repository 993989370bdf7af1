#pragma once
// A member's place in a joined group of buttons or toggles, and what follows from it: which corners
// keep the group's radius, which borders an outline member drops at its seams, whether its focus
// ring can be drawn as one rounded overlay, and the hairline at its seam.

#include <cstddef>
#include <optional>

#include "orvane/components/sx.hpp"
#include "orvane/enum.hpp"
#include "ui/color.hpp"
#include "ui/element.hpp"

namespace orvane {

// `Start` rounds the leading corners, `End` the trailing ones, `Middle` none, `Only` all four.
ORVANE_ENUM(GroupEdge, Start, Middle, End, Only);

// The edge together with the group's axis: a vertical group's leading corners are the top ones.
struct GroupPlace {
    GroupEdge edge;
    bool vertical = false;
    friend constexpr bool operator==(const GroupPlace&, const GroupPlace&) = default;
};

// The border sides an outline member of a group drops.
struct CollapsedSides {
    bool left = false;
    bool right = false;
    bool top = false;
    bool bottom = false;
    friend constexpr bool operator==(const CollapsedSides&, const CollapsedSides&) = default;
};

// The edge of member `index` of `total`.
[[nodiscard]] GroupEdge group_edge_at(std::size_t index, std::size_t total) noexcept;

// The corners a place keeps round, each set to `radius`; the others stay as the element has them.
[[nodiscard]] util::SxCorners group_corners(std::optional<GroupPlace> place, float radius);

// Applies `radius` to the corners the place keeps round; no place rounds all four.
template <class E>
[[nodiscard]] E group_radius_any(E element, std::optional<GroupPlace> place, float radius) {
    return util::round_sx_corners(std::move(element), group_corners(place, radius));
}

// The sides a member at this place shares with a neighbour (a lone member drops both ends of its axis).
[[nodiscard]] CollapsedSides collapsed_border_sides(GroupEdge edge, bool vertical);

// Zeroes the border widths of the collapsed sides.
template <class E>
[[nodiscard]] E collapse_borders(E element, CollapsedSides sides) {
    if (sides.left) element = std::move(element).border_l(0);
    if (sides.right) element = std::move(element).border_r(0);
    if (sides.top) element = std::move(element).border_t(0);
    if (sides.bottom) element = std::move(element).border_b(0);
    return element;
}

// The one radius an overlay focus ring can take, or none when the corners differ: `Start` and `End`
// never qualify, `Middle` is square, no place and `Only` use `radius`; corners named by the style win.
[[nodiscard]] std::optional<float> uniform_ring_radius(std::optional<GroupPlace> place, float radius,
                                                       const util::SxCorners& corners);

// The hairline a group draws at the seam before a member (it straddles the seam, half the member's
// length): `base` at 15 % alpha.
[[nodiscard]] ui::Div group_separator(bool vertical, ui::Hsla base, float radius);

}  // namespace orvane
