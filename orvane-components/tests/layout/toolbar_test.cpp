/*
 * Walks the keyboard focus through toolbars and checks where it lands after each arrow or Tab.
 * Arrows along the bar's axis move between its controls, while Tab treats the bar as a single stop
 * and comes back to the control that last had focus. Each test shows a bar, places the focus with
 * tab_to, presses keys and then asks which control is focused. Later tests cover sizing,
 * accessibility nodes and the attached fill.
 */
#include <string>
#include <vector>

#include "harness.hpp"
#include "orvane/components/button.hpp"
#include "orvane/components/toggle_button.hpp"
#include "orvane/components/toolbar.hpp"
#include "orvane/element_id.hpp"

namespace {

using namespace orvane;

// Checked at compile time: the two button types can take a size from the bar, and a plain div
// cannot.
static_assert(Sizable<Button>);
static_assert(Sizable<ToggleButton>);
static_assert(!Sizable<ui::Div>);

// The id and the label are the same string, so one short name finds the control both by id and by
// its visible name.
Button button(std::string_view id, bool disabled = false) {
    return Button(ui::ElementId(ui::SharedString(id))).label(ui::SharedString(id)).is_disabled(disabled);
}

struct Toolbars : orvane_test::ComponentTest {
    // Adds a tab stop on each side of the content, "Before" and "After", so that leaving the bar
    // has somewhere to land.
    Toolbars() : ComponentTest({.tab_stops = orvane_test::TabStops::Around}) {}

    bool with_b = true;
    bool nested = false;
    int focus_outs = 0;

    // Controls come in the order a, b, the nested bar, c. The flags are read on each build, so a
    // test can drop b between frames and redraw.
    void show_bar(Orientation orientation = Orientation::Horizontal) {
        show([this, orientation] {
            Toolbar bar = Toolbar().id("bar").label("Tools").orientation(orientation).child(button("a"));
            if (with_b) bar = std::move(bar).child(button("b"));
            if (nested) bar = std::move(bar).child(Toolbar().id("inner").child(button("i1")).child(button("i2")));
            return std::move(bar).child(button("c"));
        });
    }
    [[nodiscard]] bool on(const char* id) { return focused(id); }
};

TEST_F(Toolbars, ArrowsWalkTheBarAndStopAtItsEndsConsumed) {
    show_bar();
    tab_to("a");
    t.press("right");
    EXPECT_TRUE(on("b"));
    t.press("right");
    EXPECT_TRUE(on("c"));
    t.key_down("right", true);  // held: separate presses that still stop at the end
    t.key_down("right", true);
    t.key_up("right");
    EXPECT_TRUE(on("c"));
    // Three presses for two steps: c to b, b to a, and one more that must stay on a instead of
    // wrapping round.
    t.press("left");
    t.press("left");
    t.press("left");
    EXPECT_TRUE(on("a"));
    t.press("down");  // the perpendicular arrows are not the bar's
    EXPECT_TRUE(on("a"));
}

TEST_F(Toolbars, OneTabLeavesTheBarAndReEntryReturnsToTheLastControl) {
    show_bar();
    tab_to("a");
    t.press("right");
    t.press("tab");
    EXPECT_TRUE(on("After"));
    t.press("shift-tab");  // lands on the bar's last control, then the next frame moves it back
    t.draw();
    EXPECT_TRUE(on("b"));
    t.press("shift-tab");
    // Leaving backwards skips a, since the whole bar counts as one stop in either direction.
    EXPECT_TRUE(on("Before"));
}

// With no stop after the bar (or before it), Tab walks to the window's last stop (Shift+Tab: its
// first) and no further.
struct LoneToolbar : orvane_test::ComponentTest {
    void show_bar() {
        show([] {
            return Toolbar()
                .id("bar")
                .label("Tools")
                .child(button("a"))
                .child(button("b"))
                .child(button("c"));
        });
    }
};

TEST_F(LoneToolbar, TabWithNoStopPastTheBarEndsOnTheWindowsLastStop) {
    show_bar();
    tab_to("a");
    // The bar holds the window's only stops, so Tab from a skips b and ends on c, the last one.
    // Shift+Tab does the reverse and ends on a.
    t.press("tab");
    EXPECT_TRUE(focused("c"));
    t.press("tab");
    EXPECT_TRUE(focused("c"));
    t.press("shift-tab");
    EXPECT_TRUE(focused("a"));
    t.press("shift-tab");
    EXPECT_TRUE(focused("a"));
}

TEST_F(Toolbars, ReEntryStaysWhereItLandsWhenTheControlLeft) {
    show_bar();
    tab_to("a");
    t.press("right");
    t.press("tab");
    // b was the control to return to. Once it is gone the focus stays on c, where Shift+Tab
    // entered the bar.
    with_b = false;
    t.redraw();
    t.press("shift-tab");
    t.draw();
    EXPECT_TRUE(on("c"));
}

TEST_F(Toolbars, ANestedBarIsAGroupTheOuterOneWalks) {
    nested = true;
    show_bar();
    t.redraw();  // nesting is read from the previous frame
    EXPECT_EQ(node("inner")->props.role, ui::Role::Group);
    EXPECT_EQ(node("bar")->props.role, ui::Role::Toolbar);
    tab_to("a");
    // The outer bar steps through the inner controls one at a time, as if they were its own.
    const char* walk[] = {"b", "i1", "i2", "c"};
    for (const char* next : walk) {
        t.press("right");
        EXPECT_TRUE(on(next)) << next;
    }
    t.press("left");
    t.press("left");
    EXPECT_TRUE(on("i1"));
    // Tab from i1 leaves both bars at once, not just the inner one.
    t.press("tab");
    EXPECT_TRUE(on("After"));
}

TEST_F(Toolbars, ProbingTheWindowEndsFiresNoFocusOut) {
    show_bar();
    tab_to("a");
    t.press("right");
    // The handle of b, taken while b has focus, so the first subscription reports only when b
    // loses it.
    const ui::FocusHandle held = *t.window().focused();
    auto sub = t.window().on_focus_out(held, [this](ui::Window&, ui::App&) { ++focus_outs; });
    t.press("right");  // leaves b for c: one report
    EXPECT_EQ(focus_outs, 1);
    t.press("right");  // stays on c after probing both ends of the window
    // A second watch on c with the same counter. Were the press at the end to move the focus away
    // and back, the count would rise above 1.
    auto sub2 = t.window().on_focus_out(*t.window().focused(), [this](ui::Window&, ui::App&) { ++focus_outs; });
    t.press("right");
    EXPECT_EQ(focus_outs, 1);
}

TEST_F(Toolbars, AVerticalBarWalksWithUpAndDown) {
    show_bar(Orientation::Vertical);
    tab_to("a");
    t.press("right");
    // In a vertical bar it is left and right that do nothing, the mirror image of the horizontal
    // case.
    EXPECT_TRUE(on("a"));
    t.press("down");
    EXPECT_TRUE(on("b"));
    EXPECT_EQ(node("bar")->props.orientation, ui::AccessOrientation::Vertical);
    // Adding 0.5 on one side and 1 on the other means a may start less than half a pixel right of
    // the bar's own edge.
    EXPECT_LT(t.bounds_of("a")->origin.x + 0.5f, t.bounds_of("bar")->origin.x + 1);  // aligned to the start
}

TEST_F(Toolbars, DisabledControlsAreSkipped) {
    show([] { return Toolbar().id("bar").child(button("a")).child(button("b", true)).child(button("c")); });
    tab_to("a");
    t.press("right");
    EXPECT_TRUE(on("c"));
    t.press("left");
    EXPECT_TRUE(on("a"));
}

// "s" is added before the size is set and "t" after it, yet both end up small. "own" goes in
// through plain child and keeps the medium height.
TEST_F(Toolbars, TheBarSizeReachesSizedChildrenWhateverTheOrder) {
    show([] {
        return Toolbar()
            .id("bar")
            .sized_child(Button("s").label("S"))
            .child(Button("own").label("Own"))
            .size(Size::Sm)
            .sized_children(ToggleButton("t").label("T"));
    });
    EXPECT_NEAR(t.bounds_of("s")->size.height, Size(Size::Sm).control_height(), 0.5);
    EXPECT_NEAR(t.bounds_of("t")->size.height, Size(Size::Sm).control_height(), 0.5);
    EXPECT_NEAR(t.bounds_of("own")->size.height, Size(Size::Md).control_height(), 0.5);
}

TEST_F(Toolbars, AccessibilityAndTheAttachedSurface) {
    show([] {
        return ui::div()
            .child(Toolbar().label("Unnamed").child(button("x")))
            .child(Toolbar().id("att").is_attached(true).child(button("y")).separator());
    });
    EXPECT_EQ(node_named("Unnamed"), nullptr);  // no id, no node
    EXPECT_EQ(node("att")->props.role, ui::Role::Toolbar);
    // Stops here when there is no fill, because the next line dereferences it.
    ASSERT_TRUE(fill_of("att"));
    EXPECT_EQ(*fill_of("att"), colors().surface.background);
    EXPECT_NEAR(t.bounds_of("y")->origin.x - t.bounds_of("att")->origin.x, 4, 0.5);
}

}  // namespace
