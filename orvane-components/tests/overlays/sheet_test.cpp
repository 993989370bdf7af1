/*
 * Tests the sheet in two layers. The first calls the pure geometry functions with tables of
 * numbers: snap points to pixel positions, the full extent, the target of a release, the rest
 * carried to a new list and the backdrop's fade. The second drives a bottom sheet in a window 800
 * px high, where the same rules show as distances above the lower edge. Its fixture keeps the
 * sheet's options in fields that the render closure reads again on each redraw, and a log that
 * collects close reasons, open changes and animation ends in the order they arrive.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "harness.hpp"
#include "orvane/components/button.hpp"
#include "orvane/components/close_button.hpp"
#include "orvane/components/input.hpp"
#include "orvane/components/list_box.hpp"
#include "orvane/components/sheet.hpp"
#include "orvane/element_id.hpp"
#include "orvane/theme/provider.hpp"
#include "ui/text/text_elements.hpp"

namespace {

using orvane::DismissReason;
using orvane::DrawerPlacement;
using orvane::Sheet;
using orvane::SheetSnapPoint;
namespace element_id = orvane::element_id;
namespace sheet = orvane::sheet;

// Ordered comparisons with NaN are false, so a filter that drops values at or below zero would let
// it through. It needs a row of its own.
constexpr float NaN = std::numeric_limits<float>::quiet_NaN();

// Runs the two steps in the order they depend on each other: whether any points survive
// normalized() decides if full means the viewport or the content's cap. {900} shows it: the result
// is 800 and not 768, so the point passed the first step and was dropped by the second.
std::vector<float> list_of(std::vector<SheetSnapPoint> points, float available) {
    const std::vector<SheetSnapPoint> kept = sheet::normalized(std::move(points));
    return sheet::snap_list(kept, sheet::full_extent(DrawerPlacement::Bottom, !kept.empty(), false, available, 0));
}

TEST(SheetSnapList, PointsBecomePixelsInTheCallersOrderWithFullLast) {
    // A bare number is in pixels and fraction() is a share of the available 800, so 0.5 becomes
    // 400 and equals a plain 400 when duplicates are removed. A trailing 1 means full size in
    // either form, never a position one pixel high.
    const struct {
        const char* what;
        std::vector<SheetSnapPoint> points;
        std::vector<float> list;
    } cases[] = {
        {"pixels then half", {200, SheetSnapPoint::fraction(0.5f)}, {200, 400, 800}},
        {"caller's order kept", {SheetSnapPoint::fraction(0.5f), 200}, {400, 200, 800}},
        {"trailing pixel 1 is a full-size marker", {200, 1}, {200, 800}},
        {"trailing fraction 1 too", {200, SheetSnapPoint::fraction(1)}, {200, 800}},
        {"zero, negative and NaN dropped", {0, -10, NaN, 300}, {300, 800}},
        {"fraction 1 not last is not below full", {SheetSnapPoint::fraction(1), 200}, {200, 800}},
        {"duplicates kept once", {400, SheetSnapPoint::fraction(0.5f)}, {400, 800}},
        {"beyond full dropped", {900}, {800}},
        {"none: full alone (unmeasured, 32 px short)", {}, {768}},
    };
    for (const auto& c : cases) EXPECT_EQ(list_of(c.points, 800), c.list) << c.what;
}

TEST(SheetExtent, FullExtentFollowsPlacementSnapPointsAndMeasure) {
    // The available length runs along the axis the sheet slides on: the height for Top and Bottom,
    // the width for Left and Right. Detached takes 8 from both ends, 800 - 16 = 784. Content is
    // held to 800 - 32 = 768, and a window of 20 would give -12, which is raised to 0. A measure
    // of 0 stands for not measured yet.
    const struct {
        const char* what;
        DrawerPlacement placement;
        bool snaps, detached;
        float available, measured, full;
    } cases[] = {
        {"snap points: the viewport", DrawerPlacement::Bottom, true, false, 800, 300, 800},
        {"snap points detached: 8 px each side", DrawerPlacement::Bottom, true, true, 800, 300, 784},
        {"content height", DrawerPlacement::Bottom, false, false, 800, 300, 300},
        {"content capped 32 px short", DrawerPlacement::Top, false, false, 800, 1000, 768},
        {"unmeasured: the cap", DrawerPlacement::Bottom, false, false, 800, 0, 768},
        {"side sheet in a wide window", DrawerPlacement::Left, false, false, 1280, 0, 384},
        {"side sheet in a narrow one", DrawerPlacement::Right, false, false, 300, 0, 288},
        {"never negative", DrawerPlacement::Bottom, false, false, 20, 0, 0},
    };
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(sheet::full_extent(c.placement, c.snaps, c.detached, c.available, c.measured), c.full) << c.what;
    const std::vector<SheetSnapPoint> points{200, SheetSnapPoint::fraction(0.5f)};
    EXPECT_EQ(sheet::initial_extent(points, 800), 200);
    // Without points the sheet opens to the full extent, the second argument.
    EXPECT_EQ(sheet::initial_extent({}, 800), 800);
}

TEST(SheetRelease, TargetFollowsPositionVelocityAndDismissal) {
    // Each list ends with the full extent. The reversed one differs only in the order of its
    // partial entries, which matters for ties.
    const std::vector<float> snaps{200, 400, 800};
    const std::vector<float> reversed{400, 200, 800};
    const std::vector<float> full_only{600};
    // The rows hold references to the lists above, so those have to outlive the table. Positive
    // velocity opens the sheet further. Speeds must exceed 0.4 to count as a flick: at 350 and
    // -0.4 the nearest entry, 400, wins, while -0.5 goes down to 200. A slow release dismisses
    // below three quarters of the lowest entry, 150 for 200 and 450 for 600, and the limit itself
    // still returns. At 300 both 200 and 400 are 100 away, and the one listed first is taken.
    const struct {
        const char* what;
        const std::vector<float>& list;
        float current, velocity;
        bool dismissible;
        float target;
    } cases[] = {
        {"slow at 350 rests at the nearest", snaps, 350, 0, false, 400},
        {"upward flick goes up one", snaps, 350, 0.5f, false, 400},
        {"downward flick goes down one", snaps, 350, -0.5f, false, 200},
        {"0.4 exactly is not a flick", snaps, 350, -0.4f, false, 400},
        {"slow below three quarters dismisses", snaps, 140, 0, true, 0},
        {"slow above three quarters returns", snaps, 160, 0, true, 200},
        {"downward flick below the lowest dismisses", snaps, 190, -0.5f, true, 0},
        {"not dismissible snaps back", snaps, 100, -2, false, 200},
        {"halfway: the earlier entry", snaps, 300, 0, false, 200},
        {"halfway, other order", reversed, 300, 0, false, 400},
        {"flick past the top stays at full", snaps, 800, 3, false, 800},
        {"no points: below 75 % dismisses", full_only, 449, 0, true, 0},
        {"no points: 75 % returns", full_only, 450, 0, true, 600},
        {"no points: a downward flick dismisses", full_only, 590, -0.5f, true, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(sheet::release_target(c.list, c.current, c.velocity, c.dismissible), c.target) << c.what;
}

TEST(SheetSnapChange, TheRestCarriesOverByIndex) {
    const std::vector<float> old_list{200, 400, 800};
    const std::vector<float> new_list{100, 300, 600};
    // The arguments are the current rest, the old list, the new list and the initial extent to
    // fall back on.
    EXPECT_EQ(sheet::carried_rest(800, old_list, new_list, 100), 600);  // full stays full
    // The match has a tolerance: 400.4 still counts as the entry 400 at index 1, so it becomes
    // 300. A rest that is a fraction of a pixel off keeps its place.
    EXPECT_EQ(sheet::carried_rest(400.4f, old_list, new_list, 100), 300);
    EXPECT_EQ(sheet::carried_rest(400, old_list, std::vector<float>{700}, 50), 50);  // its index is gone
    EXPECT_EQ(sheet::carried_rest(250, old_list, new_list, 100), 100);                // between entries: initial
}

TEST(SheetBackdrop, ClearUpToTheHighestPartialPosition) {
    const std::vector<float> snaps{200, 400, 800};
    // The fade runs from the highest entry below full to full. Here that is 400 to 800, so 600
    // gives (600 - 400) / 400 = 0.5. With the full extent alone it starts at zero, so 300 of 600
    // is 0.5 as well.
    EXPECT_EQ(sheet::backdrop_fade(snaps, 400, 800), 0);
    EXPECT_EQ(sheet::backdrop_fade(snaps, 600, 800), 0.5f);
    EXPECT_EQ(sheet::backdrop_fade(snaps, 800, 800), 1);
    EXPECT_EQ(sheet::backdrop_fade(std::vector<float>{600}, 300, 600), 0.5f);
}

// ------------------------------------------------------------------------------------------ component

struct Sheets : orvane_test::ComponentTest {
    Sheets() : ComponentTest({{1000, 800}, orvane_test::TabStops::Around}) {}
    // Empty leaves the open state to the sheet. Once it holds a value, that value is passed to
    // is_open() on each render and the change callback writes the answer back.
    std::optional<bool> controlled;
    bool dismissible = true;
    bool with_nested = false;
    bool tall_body = false;
    bool mid_stop = false;  // a button in the body, past the first snap point
    // Makes the owner of a controlled sheet log a request without following it.
    bool owner_ignores = false;
    // In this window the resting positions are 200, 400 and the full 800. Many expected numbers
    // below rest on these three.
    std::vector<SheetSnapPoint> snaps{200, SheetSnapPoint::fraction(0.5f)};
    std::vector<std::string> log;

    // Called once per test. Later changes to the fields take effect on the next redraw, since the
    // closure reads them through the fixture.
    void show_sheet() {
        show([this] {
            Sheet s = Sheet("s")
                          .title("Details")
                          .snap_points(snaps)
                          .is_dismissible(dismissible)
                          .trigger(orvane::Button("s-trigger").label("Open"))
                          .close_trigger(orvane::CloseButton("s-close"))
                          .close_child(orvane::Button("s-done").label("Done"))
                          .child(ui::Text("Body"))
                          .on_close([this](DismissReason r, ui::Window&, ui::App&) { log.push_back(std::string(r.name())); })
                          .on_open_change([this](bool o, ui::Window& w, ui::App&) {
                              log.push_back(o ? "open:true" : "open:false");
                              if (controlled && !owner_ignores) {
                                  // Plays the owner's part: stores the new state and asks for a
                                  // frame, without which the sheet would not learn the answer.
                                  controlled = o;
                                  w.refresh();
                              }
                          })
                          .on_animation_end([this](bool o, ui::Window&, ui::App&) {
                              log.push_back(o ? "end:true" : "end:false");
                          });
            if (controlled) s = std::move(s).is_open(*controlled);
            if (tall_body) s = std::move(s).child(ui::div().id("tall").h(ui::px(2000)));
            if (mid_stop) s = std::move(s).child(ui::div().h(ui::px(150))).child(orvane::Button("s-mid").label("Mid"));
            if (with_nested)
                s = std::move(s).nested_child(
                    Sheet("inner").title("Inner").trigger(orvane::Button("inner-trigger").label("Open inner")));
            return s;
        });
    }
    // Builds the id of a part from the sheet's id and the part's name, so the outer and the nested
    // sheet can be asked for the same part.
    static ui::ElementId part(std::string_view id, std::string_view name) {
        return element_id::scoped(ui::ElementId(ui::SharedString(id)), ui::SharedString(name));
    }
    // Empty while the sheet is not rendered. It still has a value during the exit motion.
    std::optional<ui::Bounds> panel() { return t.bounds_of(part("s", "dialog")); }
    // How much of the bottom sheet shows above the window's bottom edge.
    float shown() { return 800 - panel()->origin.y; }
    ui::Point handle() { return t.bounds_of(part("s", "handle"))->center(); }
    // A drag of the handle by `dy` over `ms`, released or not.
    void drag_handle(float dy, double ms, bool release = true) {
        const ui::Point from = handle();
        t.mouse_down(from);
        // Time passes between the press and the single move, so `dy` over `ms` sets the average
        // speed: 150 px in 100 ms is 1.5 px per ms, a flick, while 150 px in 1000 ms is 0.15 and
        // slow.
        t.advance(ms);
        t.mouse_move({from.x, from.y + dy});
        if (release) t.mouse_up({from.x, from.y + dy});
    }
    // Returns with the opening finished, so a following drag starts from a resting position and
    // "end:true" is already logged.
    void open_by_trigger() {
        t.click("s-trigger");
        t.advance(orvane::SHEET_RELEASE_MS);
    }
};

TEST_F(Sheets, OpensToTheFirstSnapPointOverHalfASecond) {
    show_sheet();
    EXPECT_FALSE(panel());
    t.click("s-trigger");
    // The change is reported on the click, before any motion has run.
    EXPECT_EQ(log, (std::vector<std::string>{"open:true"}));
    t.advance(250);
    EXPECT_GT(shown(), 0);
    EXPECT_LT(shown(), 200);
    t.advance(250);
    EXPECT_FLOAT_EQ(shown(), 200);
    // The panel is laid out at its full 800 although 200 of it shows; the rest lies below the
    // window's edge.
    EXPECT_EQ(panel()->size.height, 800);
    EXPECT_EQ(log, (std::vector<std::string>{"open:true", "end:true"}));
}

TEST_F(Sheets, ReleasesRestAtTheTargetPosition) {
    // Each row starts at 200. Slowly up by 150 gives 350, which is nearer to 400 than to 200.
    // Slowly down by 40 leaves 160, above the limit of 150, and by 60 leaves 140, below it. The
    // last row moves only 10 px, but in 5 ms, which makes it a flick below the lowest position.
    const struct {
        const char* what;
        float dy;
        double ms;
        float rests_at;
        bool dismissed;
    } cases[] = {
        {"slow up 150 to 350: 400", -150, 1000, 400, false},
        {"quick up 150: on to 400", -150, 100, 400, false},
        {"slow down to 160: back to 200", 40, 1000, 200, false},
        {"slow down to 140: dismissed", 60, 1000, 0, true},
        {"flick down to 190: dismissed", 10, 5, 0, true},
    };
    show_sheet();
    for (const auto& c : cases) {
        log.clear();
        open_by_trigger();
        drag_handle(c.dy, c.ms);
        t.advance(orvane::SHEET_RELEASE_MS);
        if (c.dismissed) {
            EXPECT_FALSE(panel()) << c.what;
            // The reason comes first, then the change, and the end only after the sheet has slid
            // out.
            EXPECT_EQ(log, (std::vector<std::string>{"open:true", "end:true", "Drag", "open:false", "end:false"})) << c.what;
        } else {
            ASSERT_TRUE(panel()) << c.what;
            EXPECT_FLOAT_EQ(shown(), c.rests_at) << c.what;
            // Closes the sheet so that the next row's click on the trigger opens it again.
            t.press("escape");
            t.advance(orvane::SHEET_RELEASE_MS);
        }
    }
}

TEST_F(Sheets, TheDragFollowsThePointerAnywhereAndALostReleaseSettlesBack) {
    show_sheet();
    open_by_trigger();
    // The button stays down, so the sheet stands at 200 + 300 = 500 and rests nowhere yet.
    drag_handle(-300, 100, false);
    EXPECT_FLOAT_EQ(shown(), 500);
    // Far outside the panel it still follows, clamped to the full extent.
    t.mouse_move({5, -400});
    EXPECT_FLOAT_EQ(shown(), 800);
    // The release never reached the window: the next move comes with no button held.
    t.send(ui::MouseMoveInput{{5, 300}, std::nullopt, {}});
    t.advance(orvane::SHEET_RELEASE_MS);
    // Without a proper release no target is chosen from position or speed: the sheet goes back to
    // 200, where the drag began.
    EXPECT_FLOAT_EQ(shown(), 200);
    // The late release belongs to a drag that is already over and must not move or dismiss
    // anything.
    t.mouse_up({5, 300});
    t.advance(orvane::SHEET_RELEASE_MS);
    EXPECT_FLOAT_EQ(shown(), 200);
    // Neither the settling back nor the late release adds a report.
    EXPECT_EQ(log, (std::vector<std::string>{"open:true", "end:true"}));
}

TEST_F(Sheets, AHandlePressDuringTheOpeningVoidsTheEndReport) {
    show_sheet();
    t.click("s-trigger");
    // Stops 200 ms into the 500 ms opening, so the press catches the panel in motion.
    t.advance(200);
    t.mouse_down(handle());
    t.mouse_up(handle());
    // Twice the length of the opening, so a report that was merely late would have arrived.
    t.advance(1000);
    EXPECT_EQ(log, (std::vector<std::string>{"open:true"}));
    t.press("escape");
    // Together with the next step this pins the exit to 500 ms: nothing at 499, the end at 500.
    t.advance(499);
    EXPECT_EQ(log.back(), "open:false");
    t.advance(1);
    EXPECT_EQ(log.back(), "end:false");
}

TEST_F(Sheets, DismissalPathsReportTheirReasonThenFalse) {
    const struct {
        const char* path;
        std::string reason;
    } cases[] = {{"close", "CloseButton"}, {"done", "CloseButton"}, {"escape", "Escape"}, {"outside", "Backdrop"}};
    snaps = {};  // the whole panel shows, footer included
    show_sheet();
    for (const auto& c : cases) {
        open_by_trigger();
        // Drops the opening's entries, so the comparison covers just the dismissal.
        log.clear();
        // A string_view compares characters; comparing the raw pointers to the literals would not.
        const std::string_view path = c.path;
        if (path == "close") t.click("s-close");
        if (path == "done") t.click("s-done");
        if (path == "escape") t.press("escape");
        if (path == "outside") t.click_at({500, 100});
        // Compared before the clock moves on, so "end:false" is not in the log yet.
        EXPECT_EQ(log, (std::vector<std::string>{c.reason, "open:false"})) << c.path;
        t.advance(orvane::SHEET_RELEASE_MS);
        EXPECT_FALSE(panel()) << c.path;
    }
}

TEST_F(Sheets, NotDismissibleOnlyItsButtonsClose) {
    dismissible = false;
    show_sheet();
    open_by_trigger();
    t.press("escape");
    t.click_at({500, 100});
    // Leaves 50 of the 200 showing, which would dismiss a dismissible sheet. Here it has to slide
    // back.
    drag_handle(150, 1000);
    t.advance(orvane::SHEET_RELEASE_MS);
    EXPECT_FLOAT_EQ(shown(), 200);
    // Three refused attempts leave no trace in the log, not even a reason.
    EXPECT_EQ(log, (std::vector<std::string>{"open:true", "end:true"}));
    t.click("s-close");
    EXPECT_EQ(log.back(), "open:false");
}

TEST_F(Sheets, AControlledSheetIgnoredAfterADragStaysAtItsLowestPosition) {
    controlled = true;
    show_sheet();
    t.advance(orvane::SHEET_RELEASE_MS);
    owner_ignores = true;
    // Takes the sheet to 100, below the limit of 150, so it asks to close.
    drag_handle(100, 1000);
    (void)t.redraw();
    t.advance(orvane::SHEET_RELEASE_MS);
    EXPECT_FLOAT_EQ(shown(), 200);
    // No "open:true" at the start, because the owner opened the sheet itself. The refused close is
    // reported once, and the return to 200 reports no end.
    EXPECT_EQ(log, (std::vector<std::string>{"end:true", "Drag", "open:false"}));
}

TEST_F(Sheets, FocusGoesBackAtOnceOnClose) {
    show_sheet();
    t.click("before");
    // Opened by the owner and not through the trigger, so "before" still holds the focus when the
    // sheet takes it.
    controlled = true;
    (void)t.redraw();
    EXPECT_FALSE(part_focused("before"));
    t.press("escape");
    (void)t.redraw();
    // One redraw is enough, without moving the clock.
    EXPECT_TRUE(part_focused("before"));
    EXPECT_TRUE(panel());  // still sliding out
}

TEST_F(Sheets, AControlClickedInsideKeepsTheFocusAndTabStaysInside) {
    snaps = {};
    show_sheet();
    open_by_trigger();
    // The click has to reach the button inside the panel; a focus grab by the panel on press could
    // swallow it.
    t.click("s-done");
    EXPECT_EQ(log.back(), "open:false");
    open_by_trigger();
    // Pressed but not released: the button takes the focus and the sheet stays open for the Tab
    // checks.
    t.mouse_down(t.bounds_of("s-close")->center());
    (void)t.redraw();
    EXPECT_TRUE(focused("Close"));
    // More presses than the panel has buttons, so Tab has to go round inside it.
    for (int i = 0; i < 6; ++i) {
        t.press("tab");
        EXPECT_FALSE(part_focused("before"));
        EXPECT_FALSE(part_focused("after"));
    }
}

// A stop the keyboard reaches beyond the window's edge brings the sheet out to the nearest resting
// position that shows it; the sheet dragged back down stays where it is let go.
TEST_F(Sheets, AStopTabbedToBeyondTheEdgeBringsTheSheetOut) {
    const struct {
        const char* stop;
        const char* id;
        float rests_at;
    } cases[] = {
        {"Mid", "s-mid", 400},     // in the body past the first position: half the extent shows it
        {"Done", "s-done", 800},   // at the panel's foot: only the full extent does
    };
    mid_stop = true;
    show_sheet();
    open_by_trigger();
    ASSERT_FLOAT_EQ(shown(), 200);
    // A part below the window's edge still has bounds, so having them is not enough. It must lie
    // between the panel's top and the window's bottom at 800.
    const auto in_sight = [&](const char* id) {
        const auto at = t.bounds_of(ui::ElementId(std::string_view(id)));
        return at && at->top() >= panel()->top() && at->bottom() <= 800;
    };
    // The rows build on each other: the second starts with the focus on "Mid" and the sheet at
    // 400, so their order matters.
    for (const auto& c : cases) {
        EXPECT_FALSE(in_sight(c.id)) << c.stop;
        t.press("tab");
        ASSERT_TRUE(focused(c.stop)) << c.stop;
        t.advance(orvane::SHEET_RELEASE_MS);
        EXPECT_FLOAT_EQ(shown(), c.rests_at) << c.stop;
        EXPECT_TRUE(in_sight(c.id)) << c.stop;
    }
    // Takes the sheet from 800 to 220. From there 200 is both the nearest position and the next
    // one down, and it is not dismissed because it is still above the lowest.
    drag_handle(580, 1000);
    t.advance(orvane::SHEET_RELEASE_MS);
    EXPECT_FLOAT_EQ(shown(), 200);
    // "Done" keeps the focus although it is out of sight again. Holding the focus doesn't pull the
    // sheet out; a new Tab to a stop does.
    EXPECT_TRUE(focused("Done"));
    // Opened again, the same stop brings it out again.
    t.press("escape");
    t.advance(orvane::SHEET_RELEASE_MS);
    open_by_trigger();
    t.press("tab");
    t.advance(orvane::SHEET_RELEASE_MS);
    EXPECT_FLOAT_EQ(shown(), 400);
}

TEST_F(Sheets, AFieldInsideTakesClicksAndTyping) {
    const auto state = app.make<orvane::InputState>(orvane::InputState::with_value(app, ""));
    show([&] {
        return Sheet("s")
            .default_open(true)
            .snap_points({355})
            .child(ui::Text("Body"))
            .child(orvane::SearchField(state))
            .child(orvane::ListBox("list", {orvane::ListBoxItem("a", "A"), orvane::ListBoxItem("b", "B")}).row_height(36));
    });
    t.advance(orvane::SHEET_RELEASE_MS);
    // The field's id is made from the state's entity id, so the test needs the same state object
    // the field was built with.
    t.click(ui::ElementId("input", state.entity_id()));
    t.type_text("ER");
    // Holds only if the click gave the field the focus and neither the sheet nor the list took the
    // letters.
    EXPECT_EQ(state.read(app).value(), "ER");
}

TEST_F(Sheets, BodyChildrenStandEightPixelsApart) {
    show([] {
        return Sheet("s")
            .default_open(true)
            .child(ui::div().id("intro").child(ui::Text("Body")))
            .child(ui::div().id("field").h(ui::px(36)));
    });
    t.advance(orvane::SHEET_RELEASE_MS);
    // Measured from the end of one child to the start of the next, so the height of the text
    // doesn't matter.
    EXPECT_FLOAT_EQ(t.bounds_of("field")->top() - t.bounds_of("intro")->bottom(), 8);
}

TEST_F(Sheets, AReopenDuringTheExitStillReturnsToTheFirstHolder) {
    show_sheet();
    t.click("before");
    controlled = true;
    (void)t.redraw();
    t.press("escape");
    // 200 ms into the exit the panel is still there, so the sheet is reopened from the middle of
    // its way out.
    t.advance(200);
    // The Escape callback had set this to false.
    controlled = true;
    (void)t.redraw();
    EXPECT_FALSE(part_focused("before"));
    t.press("escape");
    (void)t.redraw();
    // Taking the focus a second time must not replace the remembered holder with something inside
    // the sheet that is leaving.
    EXPECT_TRUE(part_focused("before"));
}

TEST_F(Sheets, ReducedMotionHasNoExitAndReportsOnTheNextTick) {
    orvane::set_reduce_motion(true, app);
    show_sheet();
    t.click("s-trigger");
    // At its position at once, with no clock step after the click.
    EXPECT_FLOAT_EQ(shown(), 200);
    // Runs what is due without letting time pass. The end is still reported, but on a tick of its
    // own and not within the click.
    t.advance(0);
    EXPECT_EQ(log.back(), "end:true");
    t.press("escape");
    (void)t.redraw();
    EXPECT_FALSE(panel());
}

TEST_F(Sheets, TheBodyScrollsOnlyAtFullExpansion) {
    tall_body = true;
    show_sheet();
    open_by_trigger();
    // A point 40 px inside the body's corner, which has to lie in the visible part of the sheet
    // for the wheel to reach the body.
    const ui::Point over_body = t.bounds_of(part("s", "body"))->origin + ui::Point{40, 40};
    const float top = t.bounds_of("tall")->origin.y;
    t.scroll(over_body, {0, -300});
    (void)t.redraw();
    EXPECT_EQ(t.bounds_of("tall")->origin.y, top);  // clipped at a partial position
    // 700 px up from 200 would pass the top, so the sheet is held at 800 and rests there.
    drag_handle(-700, 100);
    t.advance(orvane::SHEET_RELEASE_MS);
    ASSERT_FLOAT_EQ(shown(), 800);
    const float expanded_top = t.bounds_of("tall")->origin.y;
    // The body moved up with the sheet, so its place is read again; the earlier point would be out
    // of date.
    t.scroll(t.bounds_of(part("s", "body"))->origin + ui::Point{40, 40}, {0, -300});
    (void)t.redraw();
    EXPECT_LT(t.bounds_of("tall")->origin.y, expanded_top);
}

TEST_F(Sheets, ANestedSheetDrawsNoScrimOfItsOwn) {
    with_nested = true;
    show_sheet();
    open_by_trigger();
    t.click("inner-trigger");
    t.advance(orvane::SHEET_RELEASE_MS);
    ASSERT_TRUE(t.bounds_of(part("inner", "dialog")));
    // The open outer sheet already dims the window, and a second backdrop would darken it twice.
    EXPECT_FALSE(fill_quad(part("inner", "backdrop")));
    // Escape closes the inner sheet first.
    t.press("escape");
    t.advance(orvane::SHEET_RELEASE_MS);
    EXPECT_FALSE(t.bounds_of(part("inner", "dialog")));
    // One Escape closes one sheet; the outer one stays although it would accept the key too.
    EXPECT_TRUE(panel());
}

}  // namespace
