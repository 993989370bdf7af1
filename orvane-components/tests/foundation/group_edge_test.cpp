/*
 * Checks, through tables of cases, how a member of a joined group is drawn: which corners it
 * rounds, which borders it gives up and whether its ring can use one radius. A place is an edge
 * plus a flag that is true for a vertical group. Corner and side lists are positional, so the
 * order noted beside each field matters when a row is added.
 */
#include <gtest/gtest.h>

#include <optional>

#include "orvane/components/group_edge.hpp"

namespace {

using orvane::CollapsedSides;
using orvane::GroupEdge;
using orvane::GroupPlace;
using orvane::util::SxCorners;
constexpr std::nullopt_t no = std::nullopt;

TEST(GroupEdge, OnlyTheCornersAPlaceKeepsTakeTheRadius) {
    struct Case {
        std::optional<GroupPlace> place;
        SxCorners corners;  // top-left, top-right, bottom-right, bottom-left
    };
    // Start keeps the leading corners: the left pair in a row, the top pair when the flag is true.
    // No place rounds all four, as Only does, and Middle rounds none.
    for (const Case& c : {
             Case{no, {8, 8, 8, 8}},
             Case{GroupPlace{GroupEdge::Only, false}, {8, 8, 8, 8}},
             Case{GroupPlace{GroupEdge::Middle, true}, {}},
             Case{GroupPlace{GroupEdge::Start, false}, {8, no, no, 8}},
             Case{GroupPlace{GroupEdge::End, false}, {no, 8, 8, no}},
             Case{GroupPlace{GroupEdge::Start, true}, {8, 8, no, no}},
             Case{GroupPlace{GroupEdge::End, true}, {no, no, 8, 8}},
         }) {
        EXPECT_EQ(orvane::group_corners(c.place, 8), c.corners);
    }
    // Corners a place leaves alone keep what the element had.
    ui::Div d = orvane::group_radius_any(ui::div().rounded(3), GroupPlace{GroupEdge::Start, false}, 8);
    // The div starts at 3 on every corner and Start in a row writes 8 to the left pair only, so
    // the top right must still read 3.
    const auto& radii = *d.style_refinement().corner_radii;
    EXPECT_FLOAT_EQ(radii.top_left.value, 8);
    EXPECT_FLOAT_EQ(radii.top_right.value, 3);
}

TEST(GroupEdge, OutlineMembersDropTheBordersTheyShare) {
    struct Case {
        GroupEdge edge;
        bool vertical;
        CollapsedSides sides;  // left, right, top, bottom
    };
    // Only drops both sides along the group's axis, just as Middle does, even though it has no
    // neighbour.
    for (const Case& c : {
             Case{GroupEdge::Start, false, {false, true, false, false}},
             Case{GroupEdge::End, false, {true, false, false, false}},
             Case{GroupEdge::Middle, false, {true, true, false, false}},
             Case{GroupEdge::Only, false, {true, true, false, false}},
             Case{GroupEdge::Start, true, {false, false, false, true}},
             Case{GroupEdge::End, true, {false, false, true, false}},
             Case{GroupEdge::Middle, true, {false, false, true, true}},
             Case{GroupEdge::Only, true, {false, false, true, true}},
         }) {
        EXPECT_EQ(orvane::collapsed_border_sides(c.edge, c.vertical), c.sides) << c.edge.name() << c.vertical;
    }
}

TEST(GroupEdge, TheRingIsOneRadiusOnlyWhenAllCornersAgree) {
    struct Case {
        std::optional<GroupPlace> place;
        SxCorners sx;
        std::optional<float> ring;
    };
    // One radius needs an even place and even sx corners. Under 6 on all corners Middle gives 6,
    // but End still gives none; a lone 6 over a base of 24 leaves corners that differ.
    for (const Case& c : {
             Case{no, {}, 24.0f},
             Case{GroupPlace{GroupEdge::Only, false}, {}, 24.0f},
             Case{GroupPlace{GroupEdge::Middle, false}, {}, 0.0f},
             Case{GroupPlace{GroupEdge::Start, false}, {}, no},
             Case{GroupPlace{GroupEdge::End, true}, {6, 6, 6, 6}, no},
             Case{no, {6, no, no, no}, no},
             Case{GroupPlace{GroupEdge::Middle, false}, {6, 6, 6, 6}, 6.0f},
         }) {
        EXPECT_EQ(orvane::uniform_ring_radius(c.place, 24, c.sx), c.ring);
    }
}

}  // namespace
