/*
 * Sets up two overlays, one inside the other, with a plain control below them, and checks whose
 * handler hears an Escape or a press outside. On each render every overlay gets a token made from
 * its open flag, and the listeners are registered with that token, so the topmost open overlay
 * answers and the rest keep quiet. Handlers write their name to a log, which then shows who
 * answered and in what order. The builder reads the flags and the press mode, so a test that
 * changes them has to redraw before it sends input.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "orvane/components/dismiss.hpp"
#include "orvane/components/focus.hpp"
#include "orvane/element_id.hpp"
#include "ui/testing.hpp"

namespace {

using orvane::DismissResult;
using orvane::OverlayToken;
using ui::AnyElement;
using ui::App;
using ui::Div;
using ui::Window;
namespace util = orvane::util;

// How an outside press is handled: Plain keeps it from the control, Passthrough closes the overlay
// and lets the control have it too, and Event passes the mouse event to the handler.
enum class Outside { Plain, Passthrough, Event };

// Two stacked overlays side by side above a control, in a focus-rooted window. Each handler logs,
// closes its overlay and answers `answer`.
struct Overlays : ::testing::Test {
    ui::TestWindow t{{400, 300}};
    // Read on each render to make the tokens and cleared by the handlers, which hold references to
    // them.
    bool outer_open = true, inner_open = true, tip_open = false;
    Outside outside = Outside::Plain;
    // Looked up when a handler runs, not when it is registered, so a test can change it without a
    // redraw.
    DismissResult answer = DismissResult::Handled;
    std::vector<std::string> log;
    int control_presses = 0;
    // Starts outside the window, so it can't match a real press by accident.
    ui::Point press_seen{-1, -1};

    util::DismissHandler closing(std::string name, bool& open) {
        return [this, name, &open](Window& w, App&) {
            log.push_back(name);
            // A declining handler logs but leaves its overlay open.
            if (answer == DismissResult::Handled) {
                open = false;  // what a component's own open slot does, with its new frame
                w.refresh();
            }
            return answer;
        };
    }
    Div dismissible(Div panel, const OverlayToken& token, std::string name, bool& open) {
        panel = util::dismiss_on_escape_with_token(std::move(panel), token, closing(name, open));
        // The Escape listener is the same in every mode; only the one for outside presses varies.
        switch (outside) {
            case Outside::Plain:
                return util::dismiss_on_press_outside_with_token(std::move(panel), token, closing(name, open));
            case Outside::Passthrough:
                return util::dismiss_on_press_outside_passthrough_with_token(std::move(panel), token,
                                                                             closing(name, open));
            case Outside::Event:
                // This handler always declines and never closes anything, so the press should go
                // on to the control.
                return util::dismiss_on_press_outside_with_token_event(
                    std::move(panel), token, [this, name](const ui::MouseDownEvent& e, Window&, App&) {
                        log.push_back(name);
                        press_seen = e.position;
                        return DismissResult::Declined;
                    });
        }
        return panel;
    }

    void SetUp() override {
        t.render([this](Window& w, App& app) -> AnyElement {
            // The scopes are taken from the outermost overlay to the innermost; the tests count on
            // the inner one lying above the outer.
            const auto outer = util::overlay_scope(w, app, "outer-phase", outer_open, true).second;
            const auto inner = util::overlay_scope(w, app, "inner-phase", inner_open, true).second;
            const auto tip = util::overlay_scope(w, app, "tip-phase", tip_open, true).second;
            // Registered on every render, even while the tip is closed. Its token then has to keep
            // it quiet, or it would take the Escapes meant for the panels.
            util::capture_escape(tip, closing("tip", tip_open), app);
            const auto field = util::tab_stop_handle("field-focus", w, app);
            Div inner_panel = ui::div().id("inner").w(ui::px(100)).h(ui::px(50)).child(
                ui::div().id("field").size_full().track_focus(field));
            Div outer_panel = ui::div().id("outer").flex_row().gap(ui::px(20)).child(
                dismissible(std::move(inner_panel), inner, "inner", inner_open));
            outer_panel = dismissible(std::move(outer_panel), outer, "outer", outer_open);
            Div control = ui::div().id("control").w(ui::px(50)).h(ui::px(50)).on_mouse_down(
                ui::MouseButton::Left, [this](const ui::MouseDownEvent&, Window&, App&) { ++control_presses; });
            return util::app_focus_root(
                ui::div().size_full().flex_col().gap(ui::px(20)).child(std::move(outer_panel)).child(std::move(control)),
                w, app);
        });
        t.draw();
        // Puts the focus inside the inner panel, so key presses travel through both panels. The
        // log is cleared afterwards to start each test empty.
        t.click("field");
        log.clear();
    }
};

TEST_F(Overlays, EscapeClosesOnlyTheTopmostOverlayWhateverTheModifiers) {
    t.press("escape");
    EXPECT_EQ(log, std::vector<std::string>{"inner"});
    t.press("shift-escape");  // the inner one is exiting: the outer one is on top now
    EXPECT_EQ(log, (std::vector<std::string>{"inner", "outer"}));
    // Both overlays are closed by now, so a third Escape adds no entry.
    t.press("escape");
    EXPECT_EQ(log.size(), 2u);
}

TEST_F(Overlays, ADeclinedEscapeBubblesOnButNotToOverlaysBelow) {
    answer = DismissResult::Declined;
    t.press("escape");
    // The outer panel contains the inner one and has an Escape listener too, yet it must not act
    // on a press that the overlay above it declined.
    EXPECT_EQ(log, std::vector<std::string>{"inner"});
    EXPECT_TRUE(inner_open);
}

TEST_F(Overlays, ACapturedEscapeWinsAndGoesNoFurther) {
    tip_open = true;
    // The tip's token is made during a render, so the changed flag has no effect before this.
    t.redraw();
    t.press("escape");
    EXPECT_EQ(log, std::vector<std::string>{"tip"});
    t.press("escape");  // the dialog below needs a second Escape
    EXPECT_EQ(log, (std::vector<std::string>{"tip", "inner"}));
}

TEST_F(Overlays, AnOutsidePressClosesOnlyTheUpperOverlayAndStopsThere) {
    t.click("control");
    // The control lies outside both panels, but the outer overlay doesn't answer, and the press is
    // used up before it gets to the control.
    EXPECT_EQ(log, std::vector<std::string>{"inner"});
    EXPECT_EQ(control_presses, 0);
}

TEST_F(Overlays, APassthroughPressAlsoReachesTheControlUnderThePointer) {
    outside = Outside::Passthrough;
    // The listeners were attached in the old mode and are swapped by this render.
    t.redraw();
    t.click("control");
    EXPECT_EQ(log, std::vector<std::string>{"inner"});
    EXPECT_EQ(control_presses, 1);
}

TEST_F(Overlays, TheEventVariantSeesThePressAndADeclineLetsItThrough) {
    outside = Outside::Event;
    t.redraw();
    // Taken before the click, to be compared with the position the handler saw.
    const ui::Point at = t.bounds_of("control")->center();
    t.click("control");
    EXPECT_EQ(log, std::vector<std::string>{"inner"});
    EXPECT_EQ(press_seen, at);
    EXPECT_EQ(control_presses, 1);
}

TEST_F(Overlays, AClosedOverlaysListenersStandDown) {
    inner_open = false;
    outer_open = false;
    // The panels are still rendered with their listeners attached, so it is the closed tokens
    // alone that silence them and let the press through.
    t.redraw();
    t.press("escape");
    t.click("control");
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(control_presses, 1);
}

}  // namespace
