#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "harness.hpp"
#include "orvane/components/resizable.hpp"
#include "orvane/element_id.hpp"

namespace {

using namespace orvane;
using namespace orvane::resizable;

MATCHER_P(LayoutNear, expected, "") {
    if (arg.size() != expected.size()) return false;
    for (std::size_t k = 0; k < arg.size(); ++k)
        if (!(std::abs(arg[k] - expected[k]) < 0.01f)) return false;
    return true;
}

PanelSizing sizing(std::optional<float> def = {}, float min = 0, float max = 100) {
    PanelSizing s;
    s.default_size = def;
    s.min_size = min;
    s.max_size = max;
    return s;
}
PanelSizing collapsible(float min, float collapsed = 0) {
    PanelSizing s = sizing({}, min);
    s.collapsible = true;
    s.collapsed_size = collapsed;
    return s;
}

// ------------------------------------------------------------------------------------ the model

TEST(ResizableModel, DefaultsAndNormalisation) {
    const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
    struct Case {
        const char* what;
        std::vector<PanelSizing> panels;
        PanelLayout expected;
    } cases[] = {
        {"30 and the rest", {sizing(30), sizing()}, {30, 70}},
        {"equal shares", {sizing(), sizing(), sizing()}, {33.333f, 33.333f, 33.333f}},
        {"defaults over 100 scale down", {sizing(60), sizing(60)}, {50, 50}},
        // minimums summing above 100 cannot hold: the defaults stand, scaled
        {"infeasible limits are ignored", {sizing(40, 70), sizing(60, 70)}, {40, 60}},
        {"clamped to max, the rest to the free panel", {sizing(60, 20, 50), sizing()}, {50, 50}},
        {"a non-finite default counts as nothing", {sizing(nan), sizing(inf), sizing(50)}, {0, 0, 100}},
    };
    for (const auto& c : cases) {
        const auto limits = panel_limits(c.panels, std::nullopt);
        EXPECT_THAT(default_sizes(c.panels, limits), LayoutNear(c.expected)) << c.what;
    }
    // A collapsible panel below half-way to its minimum normalises to collapsed; half-way keeps the minimum.
    const std::vector<PanelSizing> cp{collapsible(20), sizing()};
    const auto limits = panel_limits(cp, std::nullopt);
    EXPECT_THAT(normalize_sizes(PanelLayout{9, 91}, limits), LayoutNear(PanelLayout{0, 100}));
    EXPECT_THAT(normalize_sizes(PanelLayout{10, 90}, limits), LayoutNear(PanelLayout{20, 80}));
    EXPECT_THAT(normalize_sizes(PanelLayout{-5, nan}, {}), LayoutNear(PanelLayout{50, 50}));
}

TEST(ResizableModel, LimitsFromPixelsAndCollapsedPoints) {
    PanelSizing px = sizing();
    px.min_size_px = 120;
    EXPECT_FLOAT_EQ(panel_limits(std::vector{px}, 500.0f)[0].min, 24);
    EXPECT_FLOAT_EQ(panel_limits(std::vector{px}, std::nullopt)[0].min, 0);  // before the first layout
    EXPECT_EQ(panel_limits(std::vector{collapsible(20)}, {})[0].collapsed, 0.0f);
    // collapsed at or above the minimum: not really collapsible
    EXPECT_EQ(panel_limits(std::vector{collapsible(20, 20)}, {})[0].collapsed, std::nullopt);
    EXPECT_EQ(panel_limits(std::vector{collapsible(20, 30)}, {})[0].collapsed, std::nullopt);
    // Non-finite limits given to the builder count as absent.
    const PanelSizing built = ResizablePanel()
                                  .min_size(std::numeric_limits<float>::quiet_NaN())
                                  .max_size(std::numeric_limits<float>::infinity())
                                  .min_size_px(std::numeric_limits<float>::infinity())
                                  .sizing();
    EXPECT_EQ(built.min_size, 0);
    EXPECT_EQ(built.max_size, 100);
    EXPECT_EQ(built.min_size_px, std::nullopt);
    EXPECT_EQ(ResizablePanel().min_size(-4).max_size(140).sizing().max_size, 100);
}

TEST(ResizableModel, ResizePairSnapsToTheNearestAllowedSize) {
    const std::vector<PanelSizing> panels{collapsible(20), sizing()};
    const auto limits = panel_limits(panels, std::nullopt);
    const PanelLayout at{30, 70};
    const struct {
        float target;
        float first;
    } cases[] = {
        {25, 25},
        {9, 0},     // nearer collapsed than the minimum
        {10, 20},   // a tie keeps it expanded: the earlier interval wins
        {11, 20},
        {-1, 0},    // the smallest allowed size is collapsed
        {101, 100}, // the largest
    };
    for (const auto& c : cases)
        EXPECT_THAT(resize_pair(at, 0, c.target, limits), LayoutNear(PanelLayout{c.first, 100 - c.first})) << c.target;
    // Panels outside the pair never move.
    const std::vector<PanelSizing> three{sizing(), sizing(), sizing()};
    EXPECT_THAT(resize_pair(PanelLayout{20, 30, 50}, 1, 40, panel_limits(three, {})), LayoutNear(PanelLayout{20, 40, 40}));
}

TEST(ResizableModel, StepResizeJumpsAcrossTheGap) {
    const std::vector<PanelSizing> panels{collapsible(20), sizing()};
    const auto limits = panel_limits(panels, std::nullopt);
    const struct {
        PanelLayout from;
        float target;
        PanelLayout expected;
    } cases[] = {
        {{20, 80}, 15, {0, 100}},  // from the minimum down to collapsed
        {{0, 100}, 5, {20, 80}},   // from collapsed up to the minimum, not staying collapsed
        {{30, 70}, 35, {35, 65}},  // within the interval: an ordinary step
        {{30, 70}, 25, {25, 75}},
    };
    for (const auto& c : cases) EXPECT_THAT(step_resize(c.from, 0, c.target, limits), LayoutNear(c.expected));
    // Nowhere to go: the layout stands.
    const std::vector<PanelSizing> fixed{sizing({}, 50, 50), sizing({}, 50, 50)};
    EXPECT_THAT(step_resize(PanelLayout{50, 50}, 0, 55, panel_limits(fixed, {})), LayoutNear(PanelLayout{50, 50}));
}

TEST(ResizableModel, ToggleCollapseUsesTheRestoreEntry) {
    const std::vector<PanelSizing> panels{collapsible(20), sizing()};
    const auto limits = panel_limits(panels, std::nullopt);
    const struct {
        PanelLayout from;
        RestoreList restore;
        PanelLayout expected;
    } cases[] = {
        {{30, 70}, {std::nullopt, std::nullopt}, {0, 100}},
        {{0, 100}, {35.0f, std::nullopt}, {35, 65}},
        {{0, 100}, {10.0f, std::nullopt}, {20, 80}},  // below the minimum: the minimum
        {{0, 100}, {std::nullopt, std::nullopt}, {20, 80}},
    };
    for (const auto& c : cases) EXPECT_THAT(toggle_collapse(c.from, 0, limits, c.restore).value(), LayoutNear(c.expected));
    // The second panel of the pair collapses; the first grows by as much.
    const std::vector<PanelSizing> right{sizing(), collapsible(20)};
    EXPECT_THAT(toggle_collapse(PanelLayout{70, 30}, 0, panel_limits(right, {}), {}).value(), LayoutNear(PanelLayout{100, 0}));
    const std::vector<PanelSizing> none{sizing(), sizing()};
    EXPECT_EQ(toggle_collapse(PanelLayout{50, 50}, 0, panel_limits(none, {}), {}), std::nullopt);
}

TEST(ResizableModel, NewlyCollapsedAndDiffers) {
    const std::vector<PanelSizing> panels{collapsible(20), sizing()};
    const auto limits = panel_limits(panels, std::nullopt);
    const auto collapsed = newly_collapsed(PanelLayout{20, 80}, PanelLayout{0, 100}, limits);
    ASSERT_EQ(collapsed.size(), 1u);
    EXPECT_EQ(collapsed[0], (std::pair<std::size_t, float>{0, 20}));
    EXPECT_TRUE(newly_collapsed(PanelLayout{0, 100}, PanelLayout{20, 80}, limits).empty());
    EXPECT_FALSE(differs(PanelLayout{0, 100}, PanelLayout{1e-8f, 100}));  // within float epsilon
    EXPECT_TRUE(differs(PanelLayout{30, 70}, PanelLayout{30.01f, 69.99f}));
    EXPECT_TRUE(differs(PanelLayout{30, 70}, PanelLayout{30, 70, 0}));
}

// ------------------------------------------------------------------------------------ the group

struct Group : orvane_test::ComponentTest {
    std::vector<PanelLayout> resizes, ends;
    std::optional<PanelLayout> controlled;
    bool disabled = false;
    bool collapsible_first = false;

    // A 508 px wide horizontal group of two panels: 500 px to share after the handle.
    void show_group() {
        show([this] {
            ResizablePanel first = ResizablePanel().default_size(30);
            if (collapsible_first) first = std::move(first).min_size(20).collapsible(true);
            ResizablePanelGroup g = ResizablePanelGroup("g")
                                        .panel(std::move(first))
                                        .panel(ResizablePanel())
                                        .is_disabled(disabled)
                                        .on_resize([this](std::span<const float> s, ui::Window&, ui::App&) {
                                            resizes.emplace_back(s.begin(), s.end());
                                        })
                                        .on_resize_end([this](std::span<const float> s, ui::Window&, ui::App&) {
                                            ends.emplace_back(s.begin(), s.end());
                                        });
            if (controlled) g = std::move(g).sizes(*controlled);
            return ui::div().w(ui::px(508)).h(ui::px(100)).child(std::move(g));
        });
    }
    [[nodiscard]] ui::Bounds handle() { return *t.bounds_of(element_id::indexed(ui::ElementId("g"), "handle", 0)); }
    [[nodiscard]] float first_width() { return handle().origin.x - t.bounds_of("g")->origin.x; }
    // The first panel's size as the handle reports it.
    [[nodiscard]] float first_size() {
        const ui::AccessNode* n = node(element_id::indexed(ui::ElementId("g"), "handle", 0));
        return n && n->props.range && n->props.range->value ? static_cast<float>(*n->props.range->value) : -1.0f;
    }
};

TEST_F(Group, ADragGrowsThePanelFromThePressAndReportsOnceOnRelease) {
    show_group();
    EXPECT_NEAR(first_width(), 150, 0.5);
    const ui::Point at = handle().center();
    t.mouse_down(at);
    t.mouse_move({at.x + 20, at.y});
    t.mouse_move({at.x + 50, at.y});
    ASSERT_EQ(resizes.size(), 2u);
    EXPECT_THAT(resizes.back(), LayoutNear(PanelLayout{40, 60}));
    EXPECT_NEAR(first_width(), 200, 0.5);
    // Back and forth lands on the layout for the current offset from the press: no drift.
    t.mouse_move({at.x - 30, at.y});
    t.mouse_move({at.x + 50, at.y});
    EXPECT_THAT(resizes.back(), LayoutNear(PanelLayout{40, 60}));
    EXPECT_TRUE(ends.empty());
    t.mouse_up({at.x + 50, 400});  // outside the group
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_THAT(ends[0], LayoutNear(PanelLayout{40, 60}));
    // A press released where it began reports nothing.
    const ui::Point again = handle().center();
    t.mouse_down(again);
    t.mouse_up(again);
    EXPECT_EQ(ends.size(), 1u);
}

TEST_F(Group, KeysOnTheFocusedHandle) {
    collapsible_first = true;
    show_group();
    t.click(element_id::indexed(ui::ElementId("g"), "handle", 0));
    const struct {
        const char* key;
        float first;
        bool ends;  // the key landed a change
    } steps[] = {
        {"right", 35, true},
        {"shift-right", 55, true},
        {"up", 55, false},  // the other axis: not handled
        {"home", 0, true},   // collapsed, the smallest allowed size
        {"enter", 55, true},  // restored to the size it had before collapsing
        {"end", 100, true},
        {"shift-home", 100, false},
        {"ctrl-left", 100, false},
    };
    for (const auto& s : steps) {
        const std::size_t before = ends.size();
        t.press(s.key);
        EXPECT_NEAR(first_size(), s.first, 0.01) << s.key;
        EXPECT_EQ(ends.size(), before + (s.ends ? 1 : 0)) << s.key;
    }
}

TEST_F(Group, AControlledGroupNeverWritesItsSlot) {
    controlled = PanelLayout{30, 70};
    show_group();
    const ui::Point at = handle().center();
    t.mouse_down(at);
    t.mouse_move({at.x + 50, at.y});
    t.mouse_up({at.x + 50, at.y});
    EXPECT_NEAR(first_width(), 150, 0.5);  // shows the controlled layout until the caller changes it
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_THAT(ends[0], LayoutNear(PanelLayout{40, 60}));
    controlled = ends[0];
    t.redraw();
    EXPECT_NEAR(first_width(), 200, 0.5);
    // Let go of control: the group's own slot still holds its defaults.
    controlled.reset();
    t.redraw();
    EXPECT_NEAR(first_size(), 30, 0.01);
}

TEST(ResizableGroup, APixelMinimumHoldsFromTheSecondFrameAlongTheGroupsAxis) {
    // A 250 px minimum is half of the 500 px left after the handle on the group's own axis,
    // whatever the length across it.
    const struct {
        Orientation orientation;
        float width, height;
    } cases[] = {
        {Orientation::Horizontal, 508, 100},
        {Orientation::Vertical, 100, 508},   // across shorter than the minimum
        {Orientation::Vertical, 1008, 508},  // across twice the axis
    };
    for (const auto& c : cases) {
        orvane_test::Harness h(orvane_test::Stage{.window = {1100, 600}});  // a fresh window: no layout kept from the last case
        h.show([&] {
            return ui::div().w(ui::px(c.width)).h(ui::px(c.height)).child(
                ResizablePanelGroup("g")
                    .orientation(c.orientation)
                    .panel(ResizablePanel().default_size(30).min_size_px(250))
                    .panel(ResizablePanel()));
        });
        // draw() settles, so the frame the bounds layer asked for has been drawn as well.
        const auto group = h.t.bounds_of("g");
        const auto handle = h.t.bounds_of(element_id::indexed(ui::ElementId("g"), "handle", 0));
        ASSERT_TRUE(group && handle);
        const float first = c.orientation.is_horizontal() ? handle->origin.x - group->origin.x : handle->origin.y - group->origin.y;
        EXPECT_NEAR(first, 250, 0.5) << c.width << " x " << c.height;
    }
}

// A pixel minimum the default layout already holds needs no second frame: the limits convert with
// the length measured in the first, whose handle reports them, and the keys that follow use them.
TEST(ResizableGroup, APixelMinimumTheDefaultsHoldSettlesInTheFirstFrame) {
    orvane_test::Harness h(orvane_test::Stage{.window = {1100, 600}});
    h.show([] { return ui::div().w(ui::px(10)).h(ui::px(10)); });  // the stage's own first frames
    int frames = 0;
    h.app.set_frame_presenter([&](ui::Window&, ui::App&) { ++frames; });
    h.show([] {
        return ui::div().w(ui::px(508)).h(ui::px(100)).child(
            ResizablePanelGroup("g").panel(ResizablePanel().default_size(30).min_size_px(100)).panel(ResizablePanel()));
    });
    EXPECT_EQ(frames, 1);
    const ui::ElementId hid = element_id::indexed(ui::ElementId("g"), "handle", 0);
    const ui::AccessNode* n = h.t.accessibility_tree().find(hid);
    ASSERT_TRUE(n && n->props.range);
    EXPECT_NEAR(n->props.range->min, 20, 0.01);  // 100 px of the 500 beside the handle
    EXPECT_NEAR(n->props.range->value.value_or(0), 30, 0.01);
    h.t.click(hid);
    for (int i = 0; i < 4; ++i) h.t.press("left");
    const auto group = h.t.bounds_of("g");
    const auto handle = h.t.bounds_of(hid);
    ASSERT_TRUE(group && handle);
    EXPECT_NEAR(handle->origin.x - group->origin.x, 100, 0.5);
}

TEST_F(Group, ADisabledGroupTakesNoFocusAndIgnoresPresses) {
    disabled = true;
    show_group();
    const ui::Point at = handle().center();
    t.mouse_down(at);
    t.mouse_move({at.x + 50, at.y});
    t.mouse_up({at.x + 50, at.y});
    EXPECT_TRUE(resizes.empty());
    const auto focused = t.window().focused();
    EXPECT_FALSE(focused && focused->is_tab_stop());  // the handle took no focus
    const ui::AccessNode* n = node(element_id::indexed(ui::ElementId("g"), "handle", 0));
    ASSERT_NE(n, nullptr);
    EXPECT_EQ(n->props.role, ui::Role::Splitter);
}

TEST_F(Group, TheHandleReportsItsRange) {
    collapsible_first = true;
    show_group();
    const ui::AccessNode* n = node(element_id::indexed(ui::ElementId("g"), "handle", 0));
    ASSERT_NE(n, nullptr);
    EXPECT_EQ(n->props.orientation, ui::AccessOrientation::Vertical);
    ASSERT_TRUE(n->props.range);
    EXPECT_NEAR(n->props.range->min, 0, 0.01);
    EXPECT_NEAR(n->props.range->max, 100, 0.01);
    EXPECT_NEAR(*n->props.range->value, 30, 0.01);
    EXPECT_EQ(n->props.range->step, 5);
}

}  // namespace
