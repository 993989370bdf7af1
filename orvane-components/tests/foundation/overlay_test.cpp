/*
 * Drives the overlay functions through a test window and a clock moved by hand, and checks the
 * phase of each overlay, which one is topmost and which one gets Escape. Stack does most of the
 * work: a test changes an entry's inputs, redraws, and reads back the phase and token that the
 * render stored in that entry. A result is as fresh as the last render, so a field set directly
 * needs a redraw before it counts. The panel phase tracker and the window overlay layer are tested
 * with windows of their own.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "orvane/components/overlay.hpp"
#include "orvane/element_id.hpp"
#include "ui/testing.hpp"

namespace {

using orvane::DismissResult;
using orvane::OverlayPhase;
using orvane::OverlayToken;
using ui::AnyElement;
using ui::App;
using ui::Window;
namespace util = orvane::util;

// One overlay per entry, rendered with the inputs the test sets; each render records phase and token.
struct Overlay {
    bool render = true;
    bool open = false;
    bool keep_exiting = true;
    std::uint64_t exit_ms = 100;
    OverlayPhase phase = OverlayPhase::Closed;
    // Keeps its last value while render is false, so a test can still ask about an overlay that
    // has stopped rendering.
    OverlayToken token;
};

// The render callback captures this, so a Stack has to stay at the address where it was built; the
// tests hold it as a local.
struct Stack {
    ui::TestWindow t;
    std::vector<Overlay> overlays;

    explicit Stack(std::size_t count) : overlays(count) {
        t.render([this](Window& w, App& app) -> AnyElement {
            auto root = ui::div();
            for (std::size_t i = 0; i < overlays.size(); ++i) {
                Overlay& o = overlays[i];
                // Leaves out the scope call as well as the element, which is what lets the
                // overlay's registration lapse.
                if (!o.render) continue;
                // The id comes from the index, so an overlay keeps its own state when another one
                // is skipped.
                const ui::ElementId id = orvane::element_id::indexed("overlay", "item", i);
                std::tie(o.phase, o.token) = util::overlay_scope_with_exit(
                    w, app, orvane::element_id::scoped(id, "phase"), o.open, o.keep_exiting, o.exit_ms);
                root.child(ui::div().id(id));
            }
            return root;
        });
        // The first frame gives each entry a token before a test asks about it.
        t.draw();
    }
    void set_open(std::size_t i, bool open) {
        overlays[i].open = open;
        // Redraws at once, so the phase and token read after this call belong to the new input.
        t.redraw();
    }
    bool topmost(std::size_t i) { return util::is_topmost_overlay(overlays[i].token, t.app()); }
};

TEST(OverlayPhases, ExitRunKeepsTheSurfaceUntilItsTimerThenRendersClosed) {
    Stack s(1);
    s.set_open(0, true);
    EXPECT_EQ(s.overlays[0].phase, OverlayPhase::Open);
    s.set_open(0, false);
    EXPECT_EQ(s.overlays[0].phase, OverlayPhase::Exiting);
    // The run lasts the 100 of exit_ms: at 99 the phase must still hold, and one more step ends
    // it.
    s.t.advance(99);
    EXPECT_EQ(s.overlays[0].phase, OverlayPhase::Exiting);
    s.t.advance(1);  // the timer notifies, which renders the owner again
    EXPECT_EQ(s.overlays[0].phase, OverlayPhase::Closed);
}

TEST(OverlayPhases, NewerOpensAndClosesVoidOlderExitTimers) {
    Stack s(1);
    s.set_open(0, true);
    s.set_open(0, false);
    s.t.advance(50);
    s.set_open(0, true);  // reopen during the run: Open at once
    EXPECT_EQ(s.overlays[0].phase, OverlayPhase::Open);
    s.t.advance(100);  // the old timer fires and changes nothing
    // A void timer need not cause a render, so the redraw asks for the phase afresh; without it
    // the check could read the value stored at the reopen.
    s.t.redraw();
    EXPECT_EQ(s.overlays[0].phase, OverlayPhase::Open);

    s.set_open(0, false);  // close at 150, reopen, close again at 180
    s.t.advance(20);
    s.set_open(0, true);
    s.t.advance(10);
    // This second close is due at 280. The next advance puts the clock at 260, between the two due
    // times, which tells the two timers apart.
    s.set_open(0, false);
    s.t.advance(80);  // the first close's timer (250) is past; the run is the second one's
    s.t.redraw();
    EXPECT_EQ(s.overlays[0].phase, OverlayPhase::Exiting);
    s.t.advance(20);
    EXPECT_EQ(s.overlays[0].phase, OverlayPhase::Closed);
}

TEST(OverlayPhases, CloseWithoutExitRunIsImmediateButARunningExitIsNeverCutShort) {
    Stack s(1);
    s.overlays[0].keep_exiting = false;
    s.set_open(0, true);
    s.set_open(0, false);
    EXPECT_EQ(s.overlays[0].phase, OverlayPhase::Closed);

    s.overlays[0].keep_exiting = true;
    s.set_open(0, true);
    s.set_open(0, false);
    // The flag counts at the moment of closing: switched off in mid run, it leaves the run to end
    // at its own time.
    s.overlays[0].keep_exiting = false;
    s.t.redraw();
    EXPECT_EQ(s.overlays[0].phase, OverlayPhase::Exiting);
    s.t.advance(100);
    EXPECT_EQ(s.overlays[0].phase, OverlayPhase::Closed);
}

TEST(OverlayPhases, ATimerWhoseOverlayStoppedRenderingDoesNothing) {
    Stack s(1);
    s.set_open(0, true);
    s.set_open(0, false);
    s.overlays[0].render = false;
    s.t.redraw();
    // The token does not keep the registration alive: after a frame without the scope call,
    // upgrade gives nothing.
    EXPECT_FALSE(s.overlays[0].token.registration.upgrade().has_value());
    // Twice the exit time, so the timer comes due while there is no registration for it to act on.
    s.t.advance(200);
    s.overlays[0].render = true;
    s.t.redraw();
    EXPECT_EQ(s.overlays[0].phase, OverlayPhase::Closed);
}

TEST(OverlayStack, OnlyTheLastOpenedOverlayOfAWindowIsTopmost) {
    Stack s(2);
    EXPECT_FALSE(s.topmost(0));  // closed overlays are never topmost
    s.set_open(0, true);
    s.set_open(1, true);
    EXPECT_FALSE(s.topmost(0));
    EXPECT_TRUE(s.topmost(1));

    s.set_open(1, false);  // exiting: out of the stack, the one below is topmost again
    EXPECT_EQ(s.overlays[1].phase, OverlayPhase::Exiting);
    EXPECT_FALSE(s.topmost(1));
    EXPECT_TRUE(s.topmost(0));

    s.set_open(1, true);  // reopening during the exit run takes a new, higher order
    EXPECT_TRUE(s.topmost(1));
    // The latest opening decides, not the index or the first opening: 0 now goes above 1.
    s.set_open(0, false);
    s.set_open(0, true);
    EXPECT_TRUE(s.topmost(0));
    EXPECT_FALSE(s.topmost(1));

    OverlayToken elsewhere = s.overlays[0].token;  // a token recorded for another window
    elsewhere.window += 1;
    EXPECT_FALSE(util::is_topmost_overlay(elsewhere, s.t.app()));
    // A default token belongs to no registered overlay and gets a plain false.
    EXPECT_FALSE(util::is_topmost_overlay(OverlayToken{}, s.t.app()));
}

TEST(OverlayStack, AnOverlayWhoseOwnerStoppedRenderingLeavesTheStack) {
    Stack s(2);
    s.set_open(1, true);
    // Opened in the reverse of the render order, so 0 can be topmost only because it was opened
    // last.
    s.set_open(0, true);
    EXPECT_TRUE(s.topmost(0));
    s.overlays[0].render = false;  // the other overlay's renders must not keep it alive
    s.t.redraw();
    s.t.redraw();
    EXPECT_FALSE(s.overlays[0].token.registration.upgrade().has_value());
    EXPECT_TRUE(s.topmost(1));
}

TEST(OverlayStack, EachWindowHasItsOwnTopmostOverlay) {
    Stack s(1);
    s.set_open(0, true);
    OverlayToken second;
    auto view = s.t.app().make<ui::FunctionView>(ui::FunctionView{[&](Window& w, App& app) -> AnyElement {
        second = util::overlay_scope(w, app, "other", true, true).second;
        return ui::div().id("other");
    }});
    ASSERT_TRUE(s.t.app().open_window({}, view).has_value());
    // The new window's render fills in second, so the app has to run before that token is read.
    s.t.app().run_until_parked();
    EXPECT_TRUE(util::is_topmost_overlay(second, s.t.app()));
    // An overlay opened later in another window does not displace this one.
    EXPECT_TRUE(s.topmost(0));
}

TEST(OverlayStack, EscapeRoutesToTheHighestOpenOverlayThatHasAHandler) {
    Stack s(3);
    std::vector<std::string> calls;
    // The handlers capture this by reference, so the test can change their answer without
    // registering them again.
    DismissResult answer = DismissResult::Handled;
    EXPECT_FALSE(util::route_escape_capture(s.t.window(), s.t.app()));  // no handlers at all

    s.set_open(0, true);
    s.set_open(1, true);
    util::capture_escape(s.overlays[0].token, [&](Window&, App&) { calls.push_back("a"); return answer; }, s.t.app());
    util::capture_escape(s.overlays[1].token, [&](Window&, App&) { calls.push_back("b"); return answer; }, s.t.app());
    s.set_open(2, true);  // opened last, without a handler: skipped
    EXPECT_TRUE(util::route_escape_capture(s.t.window(), s.t.app()));
    answer = DismissResult::Declined;
    // Overlay 1 declines and routing ends there with false: overlay 0 is not tried, as the
    // recorded calls show.
    EXPECT_FALSE(util::route_escape_capture(s.t.window(), s.t.app()));
    s.set_open(1, false);  // a closed overlay keeps its handler but is not considered
    answer = DismissResult::Handled;
    EXPECT_TRUE(util::route_escape_capture(s.t.window(), s.t.app()));
    // One b for the handled call, one b for the declined one, then a once overlay 1 has closed.
    EXPECT_EQ(calls, (std::vector<std::string>{"b", "b", "a"}));

    util::capture_escape(OverlayToken{}, [&](Window&, App&) { return answer; }, s.t.app());  // gone: ignored
}

// Both calls use the same key in one window, first for a bool and then for an overlay
// registration, and the second must end the process. The window is built inside the statement
// because a death test runs that statement in a child process.
TEST(OverlayStackDeathTest, AMistypedRegistrationSlotStops) {
    EXPECT_DEATH(
        {
            ui::TestWindow t;
            t.render([](Window& w, App& app) -> AnyElement {
                (void)w.keyed_state<bool>("phase", [] { return false; });
                (void)util::overlay_scope(w, app, "phase", true, true);
                return ui::div();
            });
            t.draw();
        },
        "keyed state \"phase\" holds a bool, not a orvane::OverlayRegistration");
}

// The lighter tracker: the table of its phase step and the same generation guard.
TEST(PanelPhase, ExitRunsAreVoidedByReopensAndByLaterCloses) {
    ui::TestWindow t;
    bool open = false, keep = true;
    // Gets one entry per render, including renders caused by a timer, so the last entry is the
    // current phase.
    std::vector<OverlayPhase> seen;
    t.render([&](Window& w, App& app) -> AnyElement {
        seen.push_back(util::overlay_phase(w, app, "phase", open, keep, 100));
        return ui::div().id("phase");
    });
    auto frame = [&](bool o, bool k) {
        open = o;
        keep = k;
        t.redraw();
        return seen.back();
    };
    EXPECT_EQ(frame(false, true), OverlayPhase::Closed);
    EXPECT_EQ(frame(true, true), OverlayPhase::Open);
    EXPECT_EQ(frame(false, true), OverlayPhase::Exiting);
    t.advance(100);
    // No frame call is needed here: the timer's notification has already rendered again.
    EXPECT_EQ(seen.back(), OverlayPhase::Closed);

    EXPECT_EQ(frame(true, true), OverlayPhase::Open);
    EXPECT_EQ(frame(false, true), OverlayPhase::Exiting);
    EXPECT_EQ(frame(true, true), OverlayPhase::Open);
    EXPECT_EQ(frame(false, false), OverlayPhase::Closed);  // reduced motion: no run
    t.advance(200);
    // Allowing exit runs again does not start one, because the panel was already closed.
    EXPECT_EQ(frame(false, true), OverlayPhase::Closed);
}

TEST(OverlayLayers, AWindowOverlayFillsTheWindowFromItsCornerAboveThePage) {
    ui::TestWindow t({300, 200});
    t.render([](Window& w, App&) -> AnyElement {
        // The backdrop is nested in host, which comes before after, yet it takes its bounds from
        // the window and is painted last. Padding of 40 plus a host 20 high puts after at y 60, so
        // the overlay takes no room in the layout.
        return ui::div()
            .size_full()
            .p(ui::px(40))
            .child(ui::div().id("host").w(ui::px(50)).h(ui::px(20)).child(util::window_overlay(
                ui::div().id("backdrop").absolute().inset(ui::px(0)).bg(ui::rgb(0x000000)), w, false)))
            .child(ui::div().id("after").w(ui::px(50)).h(ui::px(20)).bg(ui::rgb(0xff0000)));
    });
    t.draw();
    EXPECT_EQ(t.bounds_of("backdrop"), (ui::Bounds{{0, 0}, {300, 200}}));
    EXPECT_EQ(t.bounds_of("after"), (ui::Bounds{{40, 60}, {50, 20}}));  // the page is laid out as without it
    const auto& quads = t.scene().quads();
    // The host has no background, so the backdrop and after are the two quads.
    ASSERT_EQ(quads.size(), 2u);
    EXPECT_EQ(quads.back().background.color, ui::rgb(0x000000));  // painted last, above the page
}

}  // namespace
