/*
 * Drives popovers in a simulated window with clicks and keys, then checks what was reported, where
 * the panel was laid out, where the focus sits and how many frames were drawn. Tests build on one
 * fixture, whose callback records each open or close report in order and whose helpers find the
 * panel by an id derived from the popover's. The element tree comes from a closure passed to
 * show(); tests that change a captured local and redraw get a new tree from the same closure.
 * Motion advances with the harness clock, so settled positions and a vanished panel are checked
 * after settle().
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include "harness.hpp"
#include "orvane/components/button.hpp"
#include "orvane/components/popover.hpp"
#include "orvane/element_id.hpp"
#include "ui/text/text_elements.hpp"

namespace {

using orvane::Button;
using orvane::Popover;
using orvane::PopoverPlacement;
namespace util = orvane::util;
namespace element_id = orvane::element_id;

// The window reference is bound once the base class has built `t`, so it stays good for the whole
// test. Reports pile up over a test and are compared as a complete list, which catches a doubled
// or missing call as well as a wrong value.
struct Popovers : orvane_test::ComponentTest {
    explicit Popovers(orvane_test::Stage stage = {}) : ComponentTest(stage) {}
    ui::Window& w = t.window();
    std::vector<bool> reports;

    // The callback captures the fixture and writes to its list, so it must not be kept longer than
    // the fixture lives.
    orvane::OnOpenChange report() {
        return [this](bool open, ui::Window&, ui::App&) { reports.push_back(open); };
    }
    // The panel has no id given by the test. It is addressed through the popover's id scoped with
    // "dialog", so "pop" and "outer" lead to different panels.
    static ui::ElementId dialog(std::string_view popover) {
        return element_id::scoped(ui::ElementId(popover), "dialog");
    }
    // Tells whether the panel was laid out, not whether the popover counts as open. A closing
    // panel can still have bounds during its exit motion, so a check for false belongs after
    // settle().
    bool shown(std::string_view popover) { return t.bounds_of(dialog(popover)).has_value(); }
    // Frames drawn while `act` runs.
    template <class F>
    std::uint64_t frames(F act) {
        // The count is a difference, so frames drawn earlier in the test don't matter.
        const std::uint64_t before = w.frame_count();
        act();
        return w.frame_count() - before;
    }
    // Lets entry and exit motions run out.
    void settle() { t.advance(200); }
};

// With tab stops before and after, which the panel's Tab trap must never reach.
struct PopoversBetweenStops : Popovers {
    // The base fixture takes the stage as an argument, which lets this one add the outer stops and
    // keep all helpers.
    PopoversBetweenStops() : Popovers({{800, 600}, orvane_test::TabStops::Around}) {}
};

// ------------------------------------------------------------------------------------------ like a user

TEST_F(Popovers, ClickingTheTriggerOfAnOpenPopoverReportsFalseOnce) {
    show([this] { return Popover(Button("open").label("Open")).id("pop").on_open_change(report()); });
    t.click("open");
    EXPECT_TRUE(shown("pop"));
    // The trigger lies outside the panel, so this click is both a press outside and a press on the
    // toggle. Were both acted on, the popover would close and open again and the list would read
    // true, false, true already here.
    t.click("open");
    settle();
    // The extra parentheses keep the commas inside the braces from being read as separators
    // between macro arguments.
    EXPECT_EQ(reports, (std::vector<bool>{true, false}));
    EXPECT_FALSE(shown("pop"));
    t.click("open");
    EXPECT_EQ(reports, (std::vector<bool>{true, false, true}));
}

TEST_F(Popovers, APressOutsideClosesAndAPressInsideDoesNot) {
    show([this] {
        return Popover(Button("open").label("Open"))
            .id("pop")
            .on_open_change(report())
            .child(ui::div().id("content").h(ui::px(40)));
    });
    t.click("open");
    // The content sits in the panel, so this press must add no report; the later one, far from
    // panel and trigger, adds the false.
    t.click("content");
    EXPECT_EQ(reports, (std::vector<bool>{true}));
    t.click_at({700, 500});
    EXPECT_EQ(reports, (std::vector<bool>{true, false}));
}

TEST_F(Popovers, AHeldEnterOnTheTriggerTogglesOnce) {
    show([this] { return Popover(Button("open").label("Open")).id("pop").on_open_change(report()); });
    tab_to("Open");
    t.key_down("enter");
    // The second argument marks a repeat of a key still held down. If each repeat toggled, three
    // presses would report true, false, true instead of a single true.
    t.key_down("enter", true);
    t.key_down("enter", true);
    t.key_up("enter");
    EXPECT_EQ(reports, (std::vector<bool>{true}));
    EXPECT_TRUE(shown("pop"));
}

TEST_F(PopoversBetweenStops, TabStaysInThePanelAndClosingGivesTheFocusBackToTheTrigger) {
    show([] {
        return Popover(Button("open").label("Open"))
            .id("pop")
            .child(Button("a").label("A"))
            .child(Button("b").label("B"));
    });
    tab_to("Open");
    t.press("enter");
    // Two rounds, so the step from B back to A is covered. Without the trap the third Tab would
    // leave the panel for the stop after the trigger.
    const std::vector<std::string_view> expected = {"A", "B", "A", "B"};
    for (std::string_view name : expected) {
        t.press("tab");
        EXPECT_TRUE(focused(name)) << name;
    }
    // The loop ended on B, so one step back lands on A.
    t.press("shift-tab");
    EXPECT_TRUE(focused("A"));
    t.press("escape");
    // Checked before settle(): the focus returns on the close itself and doesn't wait for the exit
    // motion.
    EXPECT_TRUE(focused("Open"));
    settle();
    EXPECT_FALSE(shown("pop"));
}

// A trigger without a control of its own (a picture and a name) is one stop, its wrapper, with a ring;
// Enter opens the popover from it and the focus comes back to it. A control in the trigger stays the
// only stop: the wrapper adds none.
TEST_F(PopoversBetweenStops, ATriggerWithoutAControlIsOneStopWithARing) {
    // Both rounds run in the same window with the same popover id, so each has to leave the
    // popover closed for the next.
    for (const bool plain : {true, false}) {
        SCOPED_TRACE(plain ? "plain trigger" : "button trigger");
        show([plain] {
            ui::AnyElement trigger = plain ? ui::AnyElement(ui::div().w(ui::px(120)).h(ui::px(32)).child(ui::Text("Lena")))
                                           : ui::AnyElement(Button("open").label("Open"));
            return Popover(std::move(trigger)).id("pop").child(Button("follow").label("Follow"));
        });
        const ui::ElementId wrapper = element_id::scoped(ui::ElementId("pop"), "trigger");
        // Starting from the stop before the popover makes the next Tab show which element is the
        // first stop of the trigger.
        tab_to("Before");
        t.press("tab");
        if (plain) {
            ASSERT_EQ(t.window().focused_bounds(), t.bounds_of(wrapper));
            EXPECT_TRUE(ring_at_focus());
        } else {
            ASSERT_TRUE(focused("Open"));
        }
        t.press("enter");
        settle();
        ASSERT_TRUE(shown("pop"));
        t.press("tab");
        EXPECT_TRUE(focused("Follow"));
        t.press("escape");
        settle();
        EXPECT_FALSE(shown("pop"));
        if (plain) {
            EXPECT_EQ(t.window().focused_bounds(), t.bounds_of(wrapper));
        }
        // The focus is back on the trigger, so a single Tab reaching "After" proves there is no
        // second stop. A focusable wrapper around the button would take this Tab instead.
        t.press("tab");
        EXPECT_TRUE(focused("After"));
    }
}

// The panel takes the focus when it opens and keeps it when nothing inside is a stop: opened from the
// keyboard, it wears the ring, and Tab leaves it there.
TEST_F(PopoversBetweenStops, APanelWithoutControlsWearsTheRingWhileItHoldsTheFocus) {
    show([] {
        return Popover(Button("open").label("Open")).id("pop").title("Note").child(ui::Text("Nothing to press."));
    });
    tab_to("Open");
    t.press("enter");
    settle();
    ASSERT_TRUE(shown("pop"));
    EXPECT_EQ(t.window().focused_bounds(), t.bounds_of(dialog("pop")));
    EXPECT_TRUE(ring_at_focus());
    t.press("tab");
    EXPECT_EQ(t.window().focused_bounds(), t.bounds_of(dialog("pop")));
    EXPECT_TRUE(ring_at_focus());
}

TEST_F(Popovers, EscapeClosesOnlyTheInnerOfTwoNestedPopovers) {
    show([] {
        return Popover(Button("outer-open").label("Outer"))
            .id("outer")
            .child(Popover(Button("inner-open").label("Inner")).id("inner").child(ui::div().h(ui::px(20))));
    });
    // The inner trigger is part of the outer panel, so the outer popover has to be open before it
    // can be clicked.
    t.click("outer-open");
    t.click("inner-open");
    ASSERT_TRUE(shown("outer") && shown("inner"));
    // If the key travelled on after the inner popover handled it, the outer one would close on the
    // same press.
    t.press("escape");
    settle();
    EXPECT_FALSE(shown("inner"));
    EXPECT_TRUE(shown("outer"));
    t.press("escape");
    settle();
    EXPECT_FALSE(shown("outer"));
}

TEST_F(Popovers, AControlledPopoverWithoutACallbackStillTakesEscape) {
    // Counted by a key listener on the parent, which hears only the keys the popover lets through.
    int escapes_seen = 0;
    show([&] {
        return ui::div()
            .on_key_down([&](const ui::KeyDownEvent& e, ui::Window&, ui::App&) {
                if (e.keystroke.key == "escape") ++escapes_seen;
            })
            .child(Popover(Button("open").label("Open")).id("pop").is_open(true));
    });
    t.press("escape");
    settle();
    // Zero means the popover consumed the key even though it had nobody to tell. It stays open
    // because the owner passes is_open(true) on each render.
    EXPECT_EQ(escapes_seen, 0);
    EXPECT_TRUE(shown("pop"));
    t.click("open");  // no listener on the trigger
    settle();
    EXPECT_TRUE(shown("pop"));
}

TEST_F(Popovers, TheDialogIsNamedByItsLabelElseItsTitle) {
    show([] {
        return ui::div()
            .flex_row()
            .gap(ui::px(300))
            .child(Popover(Button("a").label("A"))
                       .id("labelled")
                       .default_open(true)
                       .title("Title")
                       .aria_label("Label"))
            .child(Popover(Button("b").label("B")).id("titled").default_open(true).title("Title"))
            .child(Popover(Button("c").label("C")).id("bare").default_open(true));
    });
    // An assertion that ends the test, because the next lines dereference the node.
    ASSERT_NE(t.access_node(dialog("labelled")), nullptr);
    EXPECT_EQ(t.access_node(dialog("labelled"))->props.role, ui::Role::Dialog);
    EXPECT_EQ(t.access_node(dialog("labelled"))->props.name, ui::SharedString("Label"));
    EXPECT_EQ(t.access_node(dialog("titled"))->props.name, ui::SharedString("Title"));
    // With neither label nor title the name is absent, not an empty string, and the trigger's
    // label "C" is not borrowed.
    EXPECT_FALSE(t.access_node(dialog("bare"))->props.name.has_value());
}

TEST_F(Popovers, TheCloseButtonClosesAndAWidePanelIsLimitedToTheWindow) {
    show([this] {
        return Popover(Button("open").label("Open"))
            .id("pop")
            .default_open(true)
            .show_close_button(true)
            .panel_width(2000)
            .on_open_change(report());
    });
    settle();
    // The requested 2000 is cut to the window's width of 800.
    EXPECT_EQ(t.bounds_of(dialog("pop"))->size.width, 800);
    t.click(element_id::scoped("pop", "close"));
    settle();
    // The single false also shows that opening by default is not reported; otherwise the list
    // would start with true.
    EXPECT_EQ(reports, (std::vector<bool>{false}));
    EXPECT_FALSE(shown("pop"));
}

// 12 px glyphs painted: the built-in arrow's leaves.
std::size_t arrow_glyphs(const ui::Scene& scene) {
    std::size_t n = 0;
    // The comparison adds 1 or 0. It goes by size alone, so a scene checked with this must hold no
    // other glyph of 12 by 12.
    for (const ui::MonochromeSprite& s : scene.monochrome_sprites()) n += s.bounds.size == ui::Size{12, 12};
    return n;
}

TEST_F(Popovers, OnlyAnArrowAmongThePanelsOwnChildrenDrawsAndWidensTheGap) {
    // Captured by reference and read on each render, so changing it and redrawing moves the arrow
    // without a new show().
    bool nested = true;
    show([&] {
        Popover p = Popover(Button("open").label("Open")).id("pop").default_open(true);
        // Both branches have to return the same type, since the lambda's return type is deduced.
        if (nested) return std::move(p).child(ui::div().child(orvane::PopoverArrow()));
        return std::move(p).child(orvane::PopoverArrow());
    });
    settle();
    const float below = t.bounds_of("open")->bottom();
    EXPECT_EQ(arrow_glyphs(t.scene()), 0u);
    EXPECT_FLOAT_EQ(t.bounds_of(dialog("pop"))->top(), below + 8);

    nested = false;
    t.redraw();
    EXPECT_EQ(arrow_glyphs(t.scene()), 1u);
    // The usual gap of 8 plus the arrow's 12 makes 20. The nested arrow above left the gap at 8.
    EXPECT_FLOAT_EQ(t.bounds_of(dialog("pop"))->top(), below + 20);
}

TEST_F(Popovers, CustomArrowContentTakesTheArrowsPlace) {
    show([] {
        return Popover(Button("open").label("Open"))
            .id("pop")
            .default_open(true)
            .child(orvane::PopoverArrow().child(ui::div().id("tip").w(ui::px(12)).h(ui::px(12))));
    });
    settle();
    const ui::Bounds trigger = *t.bounds_of("open");
    const ui::Bounds panel = *t.bounds_of(dialog("pop"));
    EXPECT_EQ(arrow_glyphs(t.scene()), 0u);
    // Half of the tip's 12 px width is taken off the trigger's centre and the result rounded to a
    // whole pixel. Vertically the tip ends exactly where the panel begins.
    EXPECT_EQ(t.bounds_of("tip")->origin, (ui::Point{std::round(trigger.center().x - 6), panel.top() - 12}));
}

// ------------------------------------------------------------------------------------------ frames

TEST_F(Popovers, ADefaultOpenPopoverPaintsInItsFirstFrame) {
    // The first tree is empty, so the popover appears for the first time in the draw that the test
    // triggers itself.
    bool present = false;
    // The return type is spelled out because the two branches return different types.
    show([&]() -> ui::AnyElement {
        if (!present) return ui::div();
        return Popover(Button("open").label("Open")).id("pop").default_open(true);
    });
    present = true;
    w.refresh();
    w.draw();
    // A panel that needed one frame just to be measured would not have bounds yet.
    ASSERT_TRUE(shown("pop"));
    EXPECT_GT(t.bounds_of(dialog("pop"))->top(), t.bounds_of("open")->bottom());
}

TEST_F(Popovers, ATopPopoverNearTheTopPaintsBelowAndThenEntersFromAbove) {
    bool present = false;
    show([&]() -> ui::AnyElement {
        if (!present) return ui::div();
        return ui::div().pl(ui::px(200)).pt(ui::px(20)).child(
            Popover(Button("open").label("Open"))
                .id("pop")
                .placement(PopoverPlacement::Top)
                .default_open(true));
    });
    present = true;
    w.refresh();
    w.draw();  // the popover's first frame only
    // The resting place once flipped: below the trigger with the usual gap of 8. The trigger
    // starts 20 px from the top, too close for a panel above it.
    const float rest = t.bounds_of("open")->bottom() + 8;
    // The first frame built its motion from the request (Top: from 4 px below) and found no room above.
    EXPECT_FLOAT_EQ(t.bounds_of(dialog("pop"))->top(), rest + 4);
    ASSERT_TRUE(w.needs_frame());
    w.draw();  // the one frame the flip asked for
    EXPECT_FLOAT_EQ(t.bounds_of(dialog("pop"))->top(), rest - 4);
    // The flip replaced the start of the motion, from rest + 4 to rest - 4, and left its end
    // alone.
    settle();
    EXPECT_FLOAT_EQ(t.bounds_of(dialog("pop"))->top(), rest);

    t.press("escape");
    settle();
    t.click("open");
    EXPECT_FLOAT_EQ(t.bounds_of(dialog("pop"))->top(), rest - 4);  // (0, -4): from the painted side
}

TEST_F(Popovers, OnlyAFlipAsksForAnExtraFrame) {
    // Leaves room above the trigger at first, so the popover starts on the side it asks for.
    float top = 400;
    show([&] {
        return ui::div().pl(ui::px(200)).pt(ui::px(top)).child(
            Popover(Button("open").label("Open"))
                .id("pop")
                .placement(PopoverPlacement::Top)
                .default_open(true));
    });
    // The entry motion draws frames of its own, which would spoil the counts below.
    settle();
    // Moves the trigger and returns the frames this took. The redraw itself accounts for one, so
    // anything above 1 was asked for by the popover.
    const auto move_to = [&](float y) {
        return frames([&] {
            top = y;
            t.redraw();
        });
    };
    EXPECT_EQ(move_to(300), 1u);  // still room above
    EXPECT_EQ(move_to(20), 2u);   // flips below: one more frame tells the render
    EXPECT_EQ(move_to(30), 1u);   // still below
}

}  // namespace
