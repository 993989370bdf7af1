/*
 * Checks the slider's value arithmetic without drawing a control: floats, spans and track geometry
 * go in, and values, names or an empty optional are compared with what comes out. Most groups
 * share one rule: a raw value is first brought into its range, then onto a step grid or a list of
 * points. Key, action and pointer targets are checked against that same snapping, so a change in
 * rounding shows up in several tests at once. Input that gives no usable target yields an empty
 * optional in those three, while the snapping functions hand the value back unchanged.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <vector>

#include "orvane/components/slider.hpp"

namespace {

using namespace orvane::slider;
// NaN compares unequal even to itself, so results that should be NaN are checked with std::isnan
// and not with EXPECT_EQ.
constexpr float NaN = std::numeric_limits<float>::quiet_NaN();
constexpr float INF = std::numeric_limits<float>::infinity();

// Digits are counted in the shortest text that reads back as the same float, not in the stored
// binary value: 0.1f is stored slightly off 0.1 and still counts one place.
TEST(SliderValues, DecimalPlacesCountTheShortestText) {
    struct Case {
        float x;
        int places;
    };
    const Case cases[] = {
        {1, 0}, {0.25f, 2}, {0.1f, 1}, {2.5f, 1}, {-0.35f, 2},
        {1e-39f, 39},  // scientific text: the power counts
        {1e20f, 0},    // never below zero
    };
    for (const Case& c : cases) EXPECT_EQ(decimal_places(c.x), c.places) << c.x;
}

// The grid starts at min, not at zero: with min 0.25 and step 0.1 the points are 0.25, 0.35, 0.45,
// so 0.35 is already on the grid and stays. Max itself need not be a grid point, as 0..98 in steps
// of 5 shows.
TEST(SliderValues, SnapToStepRoundsToTheGridInsideTheRange) {
    struct Case {
        float value, min, max, step, expected;
    };
    const Case cases[] = {
        {37, 0, 100, 5, 35},
        {38, 0, 100, 5, 40},
        {12.5f, 0, 100, 5, 15},      // halves away from zero
        {97, 0, 98, 5, 95},          // plain rounding lands on 95
        {98, 0, 98, 5, 95},          // the nearest point, 100, lies above max: the last one below
        {99, 0, 99, 5, 95},
        {0.35f, 0.25f, 1, 0.1f, 0.35f},  // two decimals, from min
        {0.25f + 0.1f, 0.25f, 1, 0.1f, 0.35f},
        {0.5f, 0, 1, 1e-39f, 0.5f},  // a tiny step neither overflows nor loses the value
        {-5, 0, 100, 0, 0},          // step 0 clamps only
        {42.42f, 0, 100, 0, 42.42f},
        {150, 0, 100, 0, 100},
        {-3, 0, 100, 1, 0},
        {7, 0, 100, -1, 7},          // unusable step, range or value: unchanged
        {7, 0, 100, NaN, 7},
        {7, 100, 0, 1, 7},
        {7, 0, INF, 1, 7},
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(snap_to_step(c.value, c.min, c.max, c.step), c.expected)
            << c.value << " in " << c.min << ".." << c.max << " step " << c.step;
    // EXPECT_FLOAT_EQ tolerates a few units in the last place; this line demands the very float
    // that the literal 0.35f gives, so binary noise from min plus step must be rounded away.
    EXPECT_EQ(snap_to_step(0.35f, 0.25f, 1, 0.1f), 0.35f);  // exactly
    EXPECT_TRUE(std::isnan(snap_to_step(NaN, 0, 100, 1)));
}

TEST(SliderValues, PointsSnapToTheNearestTheLowerOnATie) {
    const std::vector<float> points{10, 35, 80};
    // 22.5 lies 12.5 from both 10 and 35, so the tie rule decides; 23 is 13 from 10 and 12 from
    // 35, so distance alone does.
    EXPECT_EQ(snap_value(22.5f, 0, 100, 0, points), 10);
    EXPECT_EQ(snap_value(23, 0, 100, 0, points), 35);
    EXPECT_EQ(snap_value(1000, 0, 100, 0, points), 80);
    // With no points given, the step applies instead: 23 goes to 25 on the grid of fives.
    EXPECT_EQ(snap_value(23, 0, 100, 5, {}), 25);
}

TEST(SliderValues, NormalizeKeepsThumbsInOrder) {
    // The first thumb is held down by its right neighbour's 20, and the second then has to be at
    // least 20, so the pair collapses onto one value instead of being swapped.
    EXPECT_EQ(normalize_values(std::vector<float>{80, 20}, 0, 100, 1), (std::vector<float>{20, 20}));
    EXPECT_EQ(normalize_values(std::vector<float>{20, 80}, 0, 100, 1), (std::vector<float>{20, 80}));
    EXPECT_EQ(normalize_values(std::vector<float>{-10, 50, 300}, 0, 100, 10), (std::vector<float>{0, 50, 100}));
    // A NaN thumb stays NaN; the thumbs after it stay above the last real one.
    const auto with_nan = normalize_values(std::vector<float>{30, NaN, 10}, 0, 100, 1);
    EXPECT_EQ(with_nan[0], 30);  // a NaN upper bound is no bound
    EXPECT_TRUE(std::isnan(with_nan[1]));
    EXPECT_EQ(with_nan[2], 30);
}

TEST(SliderValues, ClampThumbStopsAtNeighboursAndIgnoresANaNBound) {
    // The moving thumb stops at the neighbour's value and may share it; the neighbour is not
    // pushed along.
    EXPECT_EQ(clamp_thumb(0, 95, {20, 80}), (std::vector<float>{80, 80}));
    EXPECT_EQ(clamp_thumb(1, 5, {20, 80}), (std::vector<float>{20, 20}));
    // Only the moved thumb is compared, because a whole vector holding NaN would never equal
    // another.
    EXPECT_EQ(clamp_thumb(1, 50, {NaN, 80}).at(1), 50);
    const auto moved = clamp_thumb(0, 120, {10, NaN});
    // No range is passed in, so with a NaN neighbour nothing holds the thumb back at 100.
    EXPECT_EQ(moved[0], 120);
    EXPECT_TRUE(std::isnan(moved[1]));
    // Index 3 lies past the two thumbs, and the list comes back as it was.
    EXPECT_EQ(clamp_thumb(3, 1, {1, 2}), (std::vector<float>{1, 2}));
}

TEST(SliderValues, FractionClampsAndPutsNaNAtTheStart) {
    EXPECT_FLOAT_EQ(fraction(25, 0, 100), 0.25f);
    EXPECT_EQ(fraction(150, 0, 100), 1);
    EXPECT_EQ(fraction(-5, 0, 100), 0);
    EXPECT_EQ(fraction(NaN, 0, 100), 0);
    // An empty range would divide zero or less by zero; it gives the start of the track.
    EXPECT_EQ(fraction(5, 10, 10), 0);
}

TEST(SliderValues, StepDotsCountWithToleranceAndCap) {
    struct Case {
        float min, max, step;
        std::size_t count;
        float last;
    };
    const Case cases[] = {
        {0, 1, 0.1f, 11, 1.0f},
        {0, 0.9f, 0.3f, 4, 0.9f},  // 0.9/0.3 is a hair below 3 in 32 bits: the tolerance keeps the last dot
        {0, 1, 0.3f, 4, 0.9f},
        {0, 99.9f, 0.1f, 1000, 99.9f},  // at the cap
        {0, 100, 0.1f, 0, 0},           // 1001 positions: none
        {0, 100, 0, 0, 0},
        {10, 0, 1, 0, 0},
        {0, INF, 1, 0, 0},
    };
    for (const Case& c : cases) {
        const auto dots = step_values(c.min, c.max, c.step);
        ASSERT_EQ(dots.size(), c.count) << c.min << ".." << c.max << " step " << c.step;
        // A case that expects no dots has no last one, and back() on an empty vector is undefined.
        if (c.count) {
            EXPECT_EQ(dots.back(), c.last);
        }
    }
    const auto tenths = step_values(0, 1, 0.1f);
    // Exact equality rules out a running sum: adding 0.1f ten times drifts off 1, whereas each dot
    // here must be the float nearest to its own tenth.
    for (std::size_t i = 0; i < tenths.size(); ++i) EXPECT_EQ(tenths[i], static_cast<float>(i) / 10) << i;
}

TEST(SliderValues, LabelsJoinWithAnEnDash) {
    const std::vector<float> values{20, 80};
    const auto labels = format_value_labels(values, std::nullopt);
    EXPECT_EQ(labels, (std::vector<std::string>{"20", "80"}));
    EXPECT_EQ(default_output(labels), "20 \u2013 80");
    const auto dollars = format_value_labels(values, orvane::NumberFormat::for_currency("USD"));
    // The expected text comes from the same formatter, so the test fixes the joining and not how a
    // currency is written.
    EXPECT_EQ(default_output(dollars), orvane::NumberFormat::for_currency("USD").format(20) + " \u2013 " +
                                           orvane::NumberFormat::for_currency("USD").format(80));
}

// With several thumbs the start and end names go to the outer two and the middle one has none. A
// list of explicit names wins at the indexes it covers, and the rest fall back. A lone thumb takes
// the general name.
TEST(SliderValues, ThumbNames) {
    const ui::SharedString name("n"), start("s"), end("e"), first("f");
    const auto three = names_for(3, name, start, end, {});
    EXPECT_EQ(three[0], start);
    EXPECT_FALSE(three[1]);
    EXPECT_EQ(three[2], end);
    const std::vector<ui::SharedString> one{first};
    const auto named = names_for(3, name, start, end, one);
    EXPECT_EQ(named[0], first);
    EXPECT_EQ(named[2], end);
    EXPECT_EQ(names_for(1, name, start, end, {})[0], name);
}

// A page moves a tenth of the range, but at least one step: 0..1000 gives 100, while 0..20 gives
// 2, which is raised to the step of 5. With points, an arrow goes to the adjacent point, whereas a
// page adds its tenth and then snaps, so it can end where it began.
TEST(SliderValues, KeyTargets) {
    struct Case {
        const char* key;
        float current;
        Span span;
        std::optional<float> expected;
    };
    const Span percent{0, 100, 1, {}};
    const Case cases[] = {
        {"right", 40, percent, 41},
        {"down", 40, percent, 39},
        {"pageup", 40, percent, 50},
        {"home", 40, percent, 0},
        {"end", 40, percent, 100},
        {"right", 100, percent, 100},
        {"pageup", 0, Span{0, 1000, 5, {}}, 100},
        {"pageup", 0, Span{0, 20, 5, {}}, 5},  // never less than a step
        {"right", 25, Span{0, 200, 0, {}}, 27},  // continuous: 1 % of the range
        {"pagedown", 100, Span{0, 200, 0, {}}, 80},
        {"right", 10, Span{0, 100, 0, {10, 35, 80}}, 35},
        {"left", 10, Span{0, 100, 0, {10, 35, 80}}, 10},
        {"pageup", 10, Span{0, 100, 0, {10, 35, 80}}, 10},  // 20 lands on the nearest point, 10
        {"pageup", 35, Span{0, 100, 0, {10, 35, 80}}, 35},
        {"a", 40, percent, std::nullopt},
        {"right", 40, Span{0, INF, 1, {}}, std::nullopt},
        {"right", 40, Span{100, 0, 1, {}}, std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(key_target(c.key, c.current, c.span), c.expected) << c.key << " " << c.current;
}

TEST(SliderValues, ActionTargets) {
    using A = orvane::a11y::Action;
    using D = orvane::a11y::ActionData;
    const Span fives{0, 100, 5, {}};
    EXPECT_EQ(action_target(A::SetValue, D::numeric(37), 50, fives), 35);
    // This double is far beyond what a float can hold, yet the target is simply the upper end of
    // the range.
    EXPECT_EQ(action_target(A::SetValue, D::numeric(std::numeric_limits<double>::max()), 50, fives), 100);
    EXPECT_EQ(action_target(A::SetValue, std::nullopt, 50, fives), std::nullopt);
    EXPECT_EQ(action_target(A::SetValue, D::numeric(std::nan("")), 50, fives), std::nullopt);
    // Without a step or points, an increment is 1 % of the range, the same as an arrow key: 2 of
    // 200.
    EXPECT_EQ(action_target(A::Increment, std::nullopt, 25, Span{0, 200, 0, {}}), 27);
    EXPECT_EQ(action_target(A::Decrement, std::nullopt, 0, fives), 0);
    EXPECT_EQ(action_target(A::Increment, std::nullopt, NaN, fives), std::nullopt);
    const Span points{0, 100, 0, {10, 35, 80}};
    // Points are walked one by one whatever their spacing, so 10 goes to 35 and 35 to 80.
    EXPECT_EQ(action_target(A::Increment, std::nullopt, 10, points), 35);
    EXPECT_EQ(action_target(A::Increment, std::nullopt, 35, points), 80);
    EXPECT_EQ(action_target(A::Decrement, std::nullopt, 80, points), 35);
    EXPECT_EQ(action_target(A::Expand, std::nullopt, 10, fives), std::nullopt);
}

TEST(SliderValues, PointerToValue) {
    // The track runs from x 100 to 300, so x 150 is 50 of 200 along, a quarter. Right to left
    // mirrors that to 75.
    const PointerMap map{ui::Bounds{{100, 0}, {200, 20}}, false, false, Span{0, 100, 1, {}}};
    EXPECT_EQ(value_from_drag(map, {150, 10}, std::nullopt), 25);
    EXPECT_EQ(value_from_drag(map, {0, 10}, std::nullopt), 0);
    PointerMap rtl = map;
    rtl.rtl = true;
    EXPECT_EQ(value_from_drag(rtl, {150, 10}, std::nullopt), 75);
    // A vertical track grows upwards: y 120 of 160 leaves 40 below the pointer, a quarter of the
    // height.
    const PointerMap vertical{ui::Bounds{{0, 0}, {20, 160}}, true, false, Span{0, 100, 1, {}}};
    EXPECT_EQ(value_from_drag(vertical, {10, 120}, std::nullopt), 25);
    // Anchored: the thumb moves by the pointer's travel, from its own value.
    const ThumbDragAnchor anchor{0.6f, 60, {300, 10}};
    // The travel is 50 of 200, or 0.25, added to the anchor's 0.6 for 85. Without the anchor, x
    // 350 would lie past the end and give 100.
    EXPECT_EQ(value_from_drag(map, {350, 10}, anchor), 85);
    // With no travel the thumb keeps its own 60.4, so pressing it does not make it jump to 60.
    EXPECT_EQ(value_from_drag(map, {300, 10}, ThumbDragAnchor{0.6f, 60.4f, {300, 10}}), 60.4f);  // unsnapped
    // A track without width has no fraction to offer, hence no value.
    EXPECT_EQ(value_from_drag(PointerMap{ui::Bounds{{0, 0}, {0, 20}}, false, false, map.span}, {5, 5}, std::nullopt),
              std::nullopt);
}

TEST(SliderValues, NearestThumbTiesGoHighAndADisabledOneStops) {
    const std::vector<float> thumbs{80, 80};
    EXPECT_EQ(nearest_thumb(30, thumbs, {true, true}), 1u);
    EXPECT_EQ(nearest_thumb(30, std::vector<float>{20, 80}, {true, true}), 0u);
    // The closest thumb, at 20, is disabled, and the search does not move on to the enabled one at
    // 80.
    EXPECT_EQ(nearest_thumb(30, std::vector<float>{20, 80}, {false, true}), std::nullopt);
}

}  // namespace
