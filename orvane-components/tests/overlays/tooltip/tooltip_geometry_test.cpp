// Where a tip goes: the worked placements of negative monitor origins, fractional scales, tips wider
// than their monitor, and the arrow, slide and width tables.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>

#include "orvane/components/tooltip_geometry.hpp"

namespace {

using orvane::TooltipPlacement;
using P = TooltipPlacement;

struct PlacementCase {
    const char* what;
    ui::Bounds trigger;
    ui::Size tip;
    ui::Bounds bound;
    TooltipPlacement placement;
    float offset;
    float scale;
    TooltipPlacement resolved;
    ui::Point origin;
};

TEST(TooltipGeometry, PlacesFlipsAndSnaps) {
    const ui::Bounds left_monitor{{-1920, 0}, {1920, 1080}};
    const PlacementCase cases[] = {
        // No room above: below, y = 38.4 (47.5 device pixels round to 48 on the 1.25 grid).
        {"flip down on a monitor left of the primary", {{-1800, 8}, {40, 24}}, {120, 32}, left_monitor, P::Top, 6,
         1.25f, P::Bottom, {-1840, 48 / 1.25f}},
        // No room on the left edge: right of the trigger at exactly -2817 device pixels.
        {"flip right at the monitor's left edge", {{-1914, 400}, {30, 24}}, {120, 32}, left_monitor, P::Left, 6, 1.5f,
         P::Right, {-1878, 396}},
        // The cross axis slides in, onto the grid, with the right edge still inside.
        {"slide in at a fractional scale", {{85, 40}, {15, 20}}, {30.2f, 20}, {{0, 0}, {100, 100}}, P::BottomStart, 4,
         1.5f, P::BottomStart, {104 / 1.5f, 64}},
        // Wider than the monitor: pinned at its left edge, and flipped because only the top fits.
        {"tip wider than its monitor", {{70, 40}, {24, 16}}, {120, 32}, {{0, 0}, {100, 60}}, P::BottomEnd, 4, 2,
         P::TopEnd, {0, 4}},
        // Neither side fits: the requested side stays, clamped.
        {"fits on neither side", {{0, 20}, {10, 10}}, {40, 40}, {{0, 0}, {100, 50}}, P::Top, 4, 1, P::Top, {0, 0}},
        // Scale 0 turns snapping off: the clamped value comes back unrounded.
        {"scale 0 only clamps", {{10.3f, 50}, {20, 10}}, {10, 10}, {{0, 0}, {100, 100}}, P::BottomStart, 0.25f, 0,
         P::BottomStart, {10.3f, 60.25f}},
    };
    for (const PlacementCase& c : cases) {
        SCOPED_TRACE(c.what);
        const auto placed =
            orvane::resolve_tooltip_popup_placement(c.trigger, c.tip, c.bound, c.placement, c.offset, c.scale);
        EXPECT_EQ(placed.placement, c.resolved);
        EXPECT_FLOAT_EQ(placed.origin.x, c.origin.x);
        EXPECT_FLOAT_EQ(placed.origin.y, c.origin.y);
        EXPECT_EQ(orvane::position_tooltip_popup(c.trigger, c.tip, c.bound, c.placement, c.offset, c.scale),
                  placed.origin);
    }
}

TEST(TooltipGeometry, PopupWindowMakesRoomForTheArrow) {
    const ui::Bounds monitor{{-1920, 0}, {1920, 1080}};
    const ui::Bounds popup =
        orvane::separate_popup_bounds({-1840, 48 / 1.25f}, {120, 32}, P::Bottom, true, monitor, 1.25f);
    EXPECT_EQ(popup.size, (ui::Size{120, 44}));
    EXPECT_FLOAT_EQ(popup.origin.y, 26.4f);
    EXPECT_FLOAT_EQ(popup.origin.x, -1840);
    // A start-side tip keeps its x and grows to the right; an end-side one grows to the left.
    EXPECT_EQ(orvane::separate_popup_bounds({100, 100}, {50, 20}, P::Left, true, monitor, 1).size,
              (ui::Size{62, 20}));
    EXPECT_FLOAT_EQ(orvane::separate_popup_bounds({-100, 100}, {50, 20}, P::Right, true, monitor, 1).origin.x, -112);
    EXPECT_EQ(orvane::separate_popup_bounds({-100, 100}, {50, 20}, P::Right, false, monitor, 1),
              (ui::Bounds{{-100, 100}, {50, 20}}));
}

TEST(TooltipGeometry, ArrowTurnsToTheTrigger) {
    constexpr float half_pi = std::numbers::pi_v<float> / 2;
    const std::pair<TooltipPlacement, float> cases[] = {
        {P::Top, 0},          {P::TopRight, 0},         {P::Bottom, std::numbers::pi_v<float>},
        {P::BottomLeft, std::numbers::pi_v<float>},     {P::Left, -half_pi},
        {P::StartBottom, -half_pi}, {P::Right, half_pi}, {P::EndTop, half_pi},
    };
    for (const auto& [placement, rotation] : cases)
        EXPECT_FLOAT_EQ(orvane::arrow_rotation(placement), rotation) << placement.name();
}

TEST(TooltipGeometry, EntrySlidesFromTheTrigger) {
    for (const TooltipPlacement p : TooltipPlacement::ALL) {
        SCOPED_TRACE(p.name());
        std::pair<float, float> expected{0, p.is_above() ? 4.0f : -4.0f};
        if (p.is_side()) expected = {p.is_start_side() ? 4.0f : -4.0f, 0.0f};
        EXPECT_EQ(orvane::entry_offset(p), expected);
        // Every placement has a flip on the same axis that flips back.
        EXPECT_EQ(orvane::flip_tooltip_placement(orvane::flip_tooltip_placement(p)), p);
        EXPECT_EQ(orvane::flip_tooltip_placement(p).is_side(), p.is_side());
        EXPECT_EQ(orvane::flip_tooltip_placement(p).align(), p.align());
    }
}

TEST(TooltipGeometry, InWindowWidthCapAndBound) {
    EXPECT_EQ(orvane::in_window_tooltip_max_width({800, 600}), 320);
    EXPECT_EQ(orvane::in_window_tooltip_max_width({200, 600}), 184);
    EXPECT_EQ(orvane::in_window_tooltip_max_width({12, 600}), 0);
    // The margin shrinks as the tip nears the viewport's size.
    EXPECT_EQ(orvane::in_window_viewport_bounds({400, 300}, {100, 20}), (ui::Bounds{{8, 8}, {384, 284}}));
    EXPECT_EQ(orvane::in_window_viewport_bounds({400, 300}, {394, 20}), (ui::Bounds{{3, 8}, {394, 284}}));
    EXPECT_EQ(orvane::in_window_viewport_bounds({400, 300}, {500, 20}), (ui::Bounds{{0, 8}, {400, 284}}));
}

TEST(TooltipGeometry, NotANumberNeverStopsTheProgram) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float snapped = orvane::snap_axis_inside(nan, 0, 10, 1.5f);
    EXPECT_TRUE(snapped >= 0 && snapped <= 10);
    const auto placed = orvane::resolve_tooltip_popup_placement({{nan, nan}, {nan, 10}}, {nan, nan},
                                                                {{0, 0}, {100, 100}}, P::Top, nan, nan);
    EXPECT_TRUE(placed.origin.x >= 0 && placed.origin.x <= 100);
}

TEST(TooltipGeometry, TriggerDisplayIsTheOneHoldingMostOfIt) {
    const ui::DisplayInfo left{1, {{-1920, 0}, {1920, 1080}}, {{-1920, 0}, {1920, 1040}}, 1, false};
    const ui::DisplayInfo right{2, {{0, 0}, {1920, 1080}}, {{0, 0}, {1920, 1040}}, 1, true};
    const std::vector<ui::DisplayInfo> both{left, right};
    EXPECT_EQ(orvane::pick_trigger_display(right, both, {{-100, 10}, {80, 20}})->id, 1u);
    // Split in half: the centre decides (origin inclusive).
    EXPECT_EQ(orvane::pick_trigger_display(left, both, {{-40, 10}, {80, 20}})->id, 2u);
    // Off every display: the window's own.
    EXPECT_EQ(orvane::pick_trigger_display(left, both, {{5000, 5000}, {10, 10}})->id, 1u);
    // Mirrored displays all report the same bounds: the window's own.
    EXPECT_EQ(orvane::pick_trigger_display(right, {right, right}, {{0, 0}, {1, 1}})->id, 2u);
    EXPECT_FALSE(orvane::pick_trigger_display(std::nullopt, {}, {{0, 0}, {1, 1}}));
}

}  // namespace
