/*
 * Drives the focus helpers through a test window with simulated keys, clicks and scrolls, then
 * checks who holds the focus and what state was recorded. A content builder, set by the test or by
 * a derived fixture, is run for each frame, and its result is placed inside the focus root.
 * Handles and interaction state are looked up by element id, so a test reaches a part's state by
 * asking with the id the builder used. Changes to what is shown take effect when a frame is drawn,
 * so the tests redraw between changing a flag and checking the result.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "orvane/components/focus.hpp"
#include "orvane/components/focus_visible.hpp"
#include "orvane/components/interaction.hpp"
#include "orvane/element_id.hpp"
#include "ui/list.hpp"
#include "ui/testing.hpp"

namespace {

using ui::AnyElement;
using ui::App;
using ui::Div;
using ui::FocusHandle;
using ui::Window;
namespace util = orvane::util;
namespace element_id = orvane::element_id;

// A 40 x 20 box, tracking `focus` when one is given.
Div box(std::string_view id, const std::optional<FocusHandle>& focus = std::nullopt) {
    // Without the shrink setting a tight column could squeeze the boxes, and the row positions the
    // tests count on would move.
    Div d = ui::div().id(ui::ElementId(id)).w(ui::px(40)).h(ui::px(20)).flex_shrink_0();
    if (focus) d.track_focus(*focus);
    return d;
}

// A window whose root is the focus root around content the test supplies.
struct Page : ::testing::Test {
    ui::TestWindow t{{400, 300}};
    App& app = t.app();
    Window& w = t.window();
    // Read afresh on each frame, so assigning it changes what the next redraw shows. Builders
    // capture the test's locals by reference, so no frame may be drawn after the test body has
    // ended.
    std::function<Div(Window&, App&)> content = [](Window&, App&) { return ui::div(); };

    void SetUp() override {
        t.render([this](Window& win, App& app) -> AnyElement {
            return util::app_focus_root(ui::div().size_full().flex_col().child(content(win, app)), win, app);
        });
        t.draw();
    }
    // The same name gives the same handle, so a builder and a check can each call this and mean
    // one part.
    FocusHandle stop(std::string_view name) { return util::tab_stop_handle(element_id::scoped(ui::ElementId(name), "focus"), w, app); }
    bool focused(const FocusHandle& h) { return h.is_focused(w); }
    // The part must have been drawn already, since the bounds are dereferenced without a check.
    ui::Point center(std::string_view id) { return t.bounds_of(ui::ElementId(id))->center(); }
};

TEST_F(Page, TheRootTakesFocusWhenNothingHasItAndTabWalksTheStops) {
    content = [this](Window&, App&) {
        return ui::div().flex_col().child(box("a", stop("a"))).child(box("b", stop("b"))).child(box("c", stop("c")));
    };
    t.redraw();
    ASSERT_TRUE(w.focused().has_value());
    // Something has the focus, yet it is none of the stops: the root took it.
    EXPECT_FALSE(focused(stop("a")) || focused(stop("b")) || focused(stop("c")));

    t.press("tab");
    EXPECT_TRUE(focused(stop("a")));
    t.press("tab");
    EXPECT_TRUE(focused(stop("b")));
    t.press("ctrl-tab");  // other modifiers are not examined
    EXPECT_TRUE(focused(stop("c")));
    t.press("shift-tab");
    EXPECT_TRUE(focused(stop("b")));

    w.blur();
    t.redraw();
    EXPECT_TRUE(w.focused().has_value());  // the root again
}

TEST_F(Page, KeysTurnFocusVisibleOnAndAMousePressTurnsItOff) {
    content = [this](Window&, App&) { return ui::div().child(box("a", stop("a"))); };
    t.redraw();
    // Neither a modifier alone nor Escape counts as keyboard navigation; the arrow key below does.
    t.press("shift");
    t.press("escape");
    EXPECT_FALSE(util::focus_visible(app));
    t.press("down");
    EXPECT_TRUE(util::focus_visible(app));
    // The point lies clear of the box, so a press on empty space is enough to turn the flag off.
    t.mouse_down({300, 250});
    EXPECT_FALSE(util::focus_visible(app));
    t.mouse_up({300, 250});
    t.click("a");  // focused by a click: no ring
    EXPECT_TRUE(focused(stop("a")));
    EXPECT_FALSE(util::shows_focus_ring(focused(stop("a")), app));
    // With a single stop Tab comes round to the part that already has the focus, so only the flag
    // changes.
    t.press("tab");  // the same part reached by Tab: ring
    EXPECT_TRUE(util::shows_focus_ring(focused(stop("a")), app));
}

TEST_F(Page, APressablePartTracksHoverPointerAndKeyPresses) {
    content = [this](Window& win, App& app) {
        auto slot = util::interaction(element_id::scoped("btn", "interaction"), win, app);
        return util::track_interaction(box("btn", stop("btn")), slot);
    };
    t.redraw();
    // Looks the state up on each call and returns a copy, so every check sees the result of the
    // latest event.
    auto bits = [&] { return util::interaction(element_id::scoped("btn", "interaction"), w, app).read(app); };
    const ui::Point over = center("btn"), away{300, 250};

    t.mouse_move(over);
    EXPECT_TRUE(bits().hovered);
    t.mouse_move(away);
    EXPECT_FALSE(bits().hovered);

    t.mouse_down(over);
    EXPECT_TRUE(bits().pressed);
    t.mouse_up(away);  // released outside the part
    EXPECT_FALSE(bits().pressed);
    EXPECT_TRUE(focused(stop("btn")));

    // Two keys hold the part at once, and releasing the first must not end the press.
    t.key_down("enter");
    t.key_down("space");
    t.key_up("enter");
    EXPECT_TRUE(bits().pressed);  // Space still holds it
    t.key_up("space");
    EXPECT_FALSE(bits().pressed);

    t.key_down("space");
    t.click_at(over);  // the mouse-up does not release what the key holds
    EXPECT_TRUE(bits().pressed);
    t.key_up("space");
    EXPECT_FALSE(bits().pressed);
}

TEST_F(Page, KeyPressesEndWhenTheWindowDeactivatesOrFocusLeavesTheRoot) {
    content = [this](Window& win, App& app) {
        return util::track_interaction(box("btn", stop("btn")), util::interaction("btn-ix", win, app));
    };
    t.redraw();
    auto pressed = [&] { return util::interaction("btn-ix", w, app).read(app).pressed; };
    // The click gives the button the focus, without which the key presses would not reach it.
    t.click("btn");
    t.key_down("space");
    ASSERT_TRUE(pressed());
    // A key released while another window is active sends no key-up here, so the press has to end
    // with the deactivation or it would stay on.
    t.platform_window().set_active(false);
    t.draw();
    EXPECT_FALSE(pressed());

    t.platform_window().set_active(true);
    // The button kept its focus while the window was inactive, so Enter reaches it without another
    // click.
    t.key_down("enter");
    ASSERT_TRUE(pressed());
    w.blur();  // the focus left the root's subtree
    t.draw();
    EXPECT_FALSE(pressed());
}

TEST_F(Page, AMouseDownHookRunsAfterThePressIsRecorded) {
    std::vector<bool> pressed_when_run;
    content = [&](Window& win, App& app) {
        auto slot = util::interaction("swatch-ix", win, app);
        return util::track_interaction_on_mouse_down(
            box("swatch"), slot, [&, slot](const ui::MouseDownEvent&, Window&, App& app) {
                // Reads the slot at the moment the hook runs, which shows whether the press was
                // recorded before it.
                pressed_when_run.push_back(slot.read(app).pressed);
            });
    };
    t.redraw();
    t.click("swatch");
    t.mouse_down(center("swatch"), ui::MouseButton::Right);
    // One entry for two presses: the left button ran the hook with the press already recorded, and
    // the right button did not run it.
    EXPECT_EQ(pressed_when_run, std::vector<bool>{true});
    EXPECT_FALSE(util::interaction("swatch-ix", w, app).read(app).pressed);
}

TEST_F(Page, FocusOnceFocusesOnTheFirstFrameAndAgainWhenRearmed) {
    int frames = 0;
    content = [&](Window& win, App& app) {
        ++frames;
        // Called on every frame, but a flag kept under the autofocus id lets it act only once.
        util::focus_once(win, app, element_id::scoped("field", "autofocus"), stop("field"));
        return ui::div().child(box("field", stop("field"))).child(box("other", stop("other")));
    };
    t.redraw();
    EXPECT_TRUE(focused(stop("field")));
    t.click("other");
    t.redraw();
    EXPECT_TRUE(focused(stop("other")));
    // The builder, and with it the call to focus_once, ran repeatedly while the other box kept the
    // focus.
    EXPECT_GE(frames, 3);

    // This is the flag that focus_once keeps. It exists by now, so the initialiser is not used,
    // and setting it to false arms the helper again.
    w.keyed_state<bool>(element_id::scoped("field", "autofocus"), [] { return true; }).update(app, [](bool& v) {
        v = false;
    });
    t.redraw();
    EXPECT_TRUE(focused(stop("field")));
    EXPECT_TRUE(stop("field") == stop("field"));
    EXPECT_FALSE(stop("field") == stop("other"));
}

// A part that focuses itself on its first frame does so in a list row shown with the list, and not in
// one scrolled into view later, where it would take the keys from where the user put them.
TEST_F(Page, FocusOnceInAListRowScrolledIntoViewLeavesTheFocusWhereItIs) {
    const ui::ListState rows(20, 0);
    content = [&](Window&, App&) {
        return ui::div().flex_col().child(box("outside", stop("outside"))).child(
            ui::list(rows, [this](std::size_t i, Window& win, App& app) -> AnyElement {
                const std::string name = "row" + std::to_string(i);
                // Rows 0 and 10 ask for the focus: the first is shown with the list, the second
                // only after the scroll.
                if (i % 10 == 0) util::focus_once(win, app, element_id::scoped(ui::ElementId(name), "autofocus"), stop(name));
                return box(name, stop(name));
            }).h(ui::px(100)));
    };
    t.redraw();
    EXPECT_TRUE(focused(stop("row0")));
    t.click("outside");
    // 200 px over rows of 20 px moves the list by ten rows, and its 100 px show five of them.
    t.scroll(center("row0"), {0, -200});  // rows 10 to 14
    // Without row 10 on screen the next check would pass without its request for the focus having
    // been made.
    ASSERT_TRUE(t.bounds_of(ui::ElementId("row10")));
    EXPECT_TRUE(focused(stop("outside")));
}

// An overlay hands the focus back to the holder it remembered: one rendered again by the frame after
// keeps it (a part about to be built); one that is not rendered gives it to the root, and Tab starts
// again from the first stop.
TEST_F(Page, FocusHandedToAPartThatDoesNotRenderGoesToTheRootAndTabStartsOver) {
    bool late_shown = false;
    // No part ever tracks this handle, so it stands for a holder that has gone away.
    const FocusHandle gone = w.focus_handle();
    content = [&](Window&, App&) {
        Div d = ui::div().flex_col().child(box("a", stop("a"))).child(box("b", stop("b")));
        if (late_shown) d.child(box("late", stop("late")));
        return d;
    };
    t.redraw();
    t.click("b");
    // Focused before its part exists. The next frame builds the part, so the handle keeps the
    // focus.
    stop("late").focus(w);
    late_shown = true;
    t.redraw();
    EXPECT_TRUE(focused(stop("late")));
    gone.focus(w);
    // The frame finds no part for the focused handle, and the focus passes to the root.
    t.draw();
    EXPECT_FALSE(gone.is_focused(w));
    t.press("tab");
    // The walk begins at the first stop and does not continue from the one clicked earlier.
    EXPECT_TRUE(focused(stop("a")));
}

TEST_F(Page, FocusedBoundsAreThoseTheFocusedPartRecorded) {
    content = [this](Window& win, App& app) {
        return ui::div()
            .flex_col()
            .child(util::record_focus_bounds(box("rec", stop("rec")), stop("rec"), win, app))
            .child(box("plain", stop("plain")));
    };
    t.redraw();
    // The root has the focus at this point, and no bounds were recorded for it.
    EXPECT_EQ(util::focused_bounds(w, app), std::nullopt);
    t.click("rec");
    EXPECT_EQ(util::focused_element_bounds(w, app), t.bounds_of("rec"));
    // This box is not wrapped in the recorder, so the answer is empty and not the bounds left by
    // the other one.
    t.click("plain");
    EXPECT_EQ(util::focused_bounds(w, app), std::nullopt);
}

// A trapped panel between two outside stops.
TEST_F(Page, TabAndShiftTabWrapInsideATrappedPanel) {
    content = [this](Window& win, App&) {
        // Kept in keyed state so that each frame tracks the same handle. It is no tab stop, so Tab
        // walks the three boxes and does not halt on the panel itself.
        const FocusHandle trap = win.keyed_state<FocusHandle>("trap", [&] { return win.focus_handle().tab_stop(false); })
                                     .read(app);
        return ui::div()
            .flex_col()
            .child(box("before", stop("before")))
            .child(util::trap_tab(ui::div().flex_col().track_focus(trap).child(box("p1", stop("p1")))
                                      .child(box("p2", stop("p2")))
                                      .child(box("p3", stop("p3"))),
                                  trap))
            .child(box("after", stop("after")));
    };
    t.redraw();
    t.click("p3");
    // In plain tree order the next stop would be the one after the panel.
    t.press("tab");
    EXPECT_TRUE(focused(stop("p1")));
    EXPECT_TRUE(util::focus_visible(app));
    t.press("tab");
    EXPECT_TRUE(focused(stop("p2")));
    // The first step goes back from p2 to p1, and the second wraps round to p3.
    t.press("shift-tab");
    t.press("shift-tab");
    EXPECT_TRUE(focused(stop("p3")));
}

// A popup whose trigger and panel form the close-on-blur scope.
struct Popup : Page {
    bool open = false;
    // Makes the builder add the handler that disarms the watch on a press outside.
    bool consume = false;
    int closes = 0;

    void SetUp() override {
        content = [this](Window& win, App& app) {
            // Runs on every frame with the current open flag. The scope below tracks the watch's
            // handle, so focus on the trigger or the row counts as inside.
            auto watch = util::on_focus_leave(win, app, "popup", open, [this](Window&, App&) {
                ++closes;
                open = false;
            });
            Div scope = ui::div().flex_col().track_focus(watch.focus_handle()).child(box("trigger", stop("trigger")));
            // As the combo box does: a press outside closes by another path and disarms the watch first.
            if (consume)
                scope.on_mouse_down_outside(
                    [watch](const ui::MouseDownEvent&, Window&, App& app) { watch.consume(app); });
            if (open) scope.child(box("row", stop("row")));
            return ui::div().flex_col().child(std::move(scope)).child(box("outside", stop("outside"))).child(
                box("elsewhere", stop("elsewhere")));
        };
        // The builder has to be in place first, because the base set-up draws the first frame.
        Page::SetUp();
    }
    void set_open(bool o) {
        open = o;
        // The watch learns of the new value only when the builder runs, so this must happen before
        // the next key or click.
        t.redraw();
    }
};

TEST_F(Popup, TabbingOutOfTheScopeClosesOnceAndLeavesTheFocusWhereItWent) {
    // The focus has to be inside the scope, or there would be no departure for the watch to
    // report.
    t.click("trigger");
    set_open(true);
    t.press("tab");
    EXPECT_TRUE(focused(stop("row")));  // the panel lies inside the scope
    EXPECT_EQ(closes, 0);
    t.press("tab");
    t.redraw();
    EXPECT_EQ(closes, 1);
    EXPECT_TRUE(focused(stop("outside")));
    // The popup is closed by now, so a further move outside must not call back again.
    t.press("tab");
    EXPECT_EQ(closes, 1);
}

TEST_F(Popup, APopupTheFocusNeverEnteredIsNotClosedByTheWatch) {
    t.click("outside");
    set_open(true);
    // The focus moves between two parts outside the scope, which is not a departure from it.
    t.click("elsewhere");
    EXPECT_EQ(closes, 0);

    set_open(false);  // reopening re-arms from "never inside"
    set_open(true);
    t.click("outside");
    EXPECT_EQ(closes, 0);
}

TEST_F(Popup, AConsumedWatchDoesNotCloseAgainOnTheFollowingBlur) {
    t.click("trigger");
    set_open(true);
    consume = true;
    t.redraw();
    // The press consumes the watch before the focus leaves, so the departure goes unreported and
    // `open` stays true.
    t.click("outside");
    t.redraw();
    EXPECT_EQ(closes, 0);
    consume = false;
    // Consuming covers one departure only. The popup is still open, so going in and out again is
    // reported.
    t.click("trigger");
    t.click("outside");
    EXPECT_EQ(closes, 1);  // still armed
}

// A popover: a trigger inside a wrapper that tracks the restore handle, and a panel with a field.
struct PopoverFocus : Page {
    bool open = false;

    void SetUp() override {
        content = [this](Window& win, App& app) {
            const FocusHandle restore = util::panel_restore_focus(win, app, "pop");
            // Called in closed frames too: the open flag passed here is how the helper learns that
            // the panel was closed.
            const FocusHandle panel = util::panel_focus(win, app, "pop", open);
            Div root = ui::div()
                           .flex_col()
                           .child(ui::div().track_focus(restore).child(box("trigger", stop("trigger"))))
                           .child(box("outside", stop("outside")))
                           .child(box("plain", win.keyed_state<FocusHandle>("plain", [&] {
                                                      // A click can focus this box although Tab skips it,
                                                      // which gives the tests a holder that is not a tab
                                                      // stop.
                                                      return win.focus_handle().tab_stop(false);
                                                  }).read(app)));
            if (open) root.child(ui::div().id("panel").track_focus(panel).child(box("field", stop("field"))));
            return root;
        };
        Page::SetUp();
    }
    void set_open(bool o) {
        open = o;
        t.redraw();
    }
    // Looks up the handle under the key the builder uses, so it is the one the wrapper tracks.
    FocusHandle restore() { return util::panel_restore_focus(w, app, "pop"); }
};

TEST_F(PopoverFocus, FocusReturnsToTheTriggerThatHeldIt) {
    t.click("trigger");
    set_open(true);
    // Opening takes the focus off the trigger before anything in the panel is clicked.
    EXPECT_FALSE(focused(stop("trigger")));
    t.click("field");
    t.redraw();
    EXPECT_TRUE(focused(stop("field")));  // re-renders never take the focus back
    // The focus is in the panel's field, so closing has to hand it back to the trigger.
    set_open(false);
    EXPECT_TRUE(focused(stop("trigger")));
}

TEST_F(PopoverFocus, WithoutATabStopFocusedTheRestoreHandleTakesIt) {
    // The holder at opening is no tab stop, so it is not remembered and the wrapper's handle
    // serves as the fallback.
    t.click("plain");
    set_open(true);
    set_open(false);
    EXPECT_TRUE(focused(restore()));
}

TEST_F(PopoverFocus, FocusThatAlreadyLeftThePanelStaysWhereItIs) {
    t.click("trigger");
    set_open(true);
    t.click("outside");
    // Closing moves the focus only when the panel still has it; here the user has already put it
    // elsewhere.
    set_open(false);
    EXPECT_TRUE(focused(stop("outside")));
}

}  // namespace
