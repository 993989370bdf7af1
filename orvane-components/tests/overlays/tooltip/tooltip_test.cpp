// The tooltip as a user meets it: hover and focus with their delays, the app-wide warm-up, dismissal,
// and where the inline tip is drawn.
#include <memory>
#include <optional>

#include "harness.hpp"
#include "orvane/components/button.hpp"
#include "orvane/components/focus_visible.hpp"
#include "orvane/components/popover.hpp"
#include "orvane/components/tooltip.hpp"
#include "ui/text/text_elements.hpp"

namespace {

using orvane::Tooltip;
using orvane::TooltipPlacement;

struct Tooltips : orvane_test::ComponentTest {
    // The extra tab stop after the content gives focus somewhere to go once the last trigger is
    // passed.
    Tooltips() : orvane_test::ComponentTest(orvane_test::Stage{{800, 600}, orvane_test::TabStops::After}) {}

    // A row of buttons "a", "b", "c", each in a tip named "tip a" and so on.
    void show_row(std::optional<std::uint64_t> close_delay = std::nullopt) {
        // The builder outlives this call and runs on later frames, so it takes the delay by value.
        show([close_delay] {
            // The top padding leaves room for a tip above the buttons, so these tests don't depend
            // on what happens near the window's edge.
            ui::Div row = ui::div().flex().gap(ui::px(40)).pt(ui::px(200)).pl(ui::px(100));
            for (const std::string_view name : {"a", "b", "c"}) {
                Tooltip tip = Tooltip(ui::SharedString(std::string("tip ").append(name)))
                                  .child(orvane::Button(ui::ElementId(name)).label(ui::SharedString(name)));
                // Without a value the setter is not called at all, which leaves the tooltip's own
                // default in force.
                if (close_delay) tip.close_delay(*close_delay);
                row.child(std::move(tip));
            }
            return row;
        });
    }
    // The role is checked as well as the name, so a button or text with the same name does not
    // pass for a tip. A missing node counts as not shown.
    [[nodiscard]] bool tip_shown(std::string_view text) {
        const ui::AccessNode* n = node_named(text);
        return n && n->props.role == ui::Role::Tooltip;
    }
    // This point is in the bottom right corner of the 800 by 600 stage, away from the row of
    // buttons.
    void leave() { t.mouse_move({790, 590}); }
};

TEST_F(Tooltips, AQuickPassOpensNothing) {
    show_row();
    hover("a");
    // The pointer stays 1000 ms, short of the 1500 ms delay. The 2000 ms after leaving would
    // reveal a timer that was not cancelled.
    t.advance(1000);
    leave();
    t.advance(2000);
    EXPECT_FALSE(tip_shown("tip a"));
}

TEST_F(Tooltips, OpensAfterTheDelayAndTheNeighbourAtOnce) {
    show_row();
    hover("a");
    // The two steps pin the boundary: closed at 1499 ms, open at 1500 ms.
    t.advance(1499);
    EXPECT_FALSE(tip_shown("tip a"));
    t.advance(1);
    EXPECT_TRUE(tip_shown("tip a"));
    // No time passes between this hover and the check, so b can only be open because a's tip had
    // warmed things up.
    hover("b");
    EXPECT_TRUE(tip_shown("tip b"));
    t.advance(150);  // a's exit motion
    EXPECT_FALSE(tip_shown("tip a"));
}

TEST_F(Tooltips, AnOutgoingTipsLateLeaveStartsNoCooldown) {
    show_row();
    auto& app = this->app;
    // Hover states are driven by hand because the test needs b's enter to come before a's leave,
    // an order that one pointer move doesn't let it choose.
    const auto a = app.make<orvane::TooltipHover>();
    const auto b = app.make<orvane::TooltipHover>();
    // The first number is the opening delay: 0 opens a within this call, while b's 1500 below
    // would make it wait if the app were cold.
    orvane::tooltip_hover_changed(a, true, orvane::TooltipTrigger::Hover, {0, 500}, app);
    ASSERT_TRUE(a.read(app).is_open());
    // B's enter arrives before A's leave.
    orvane::tooltip_hover_changed(b, true, orvane::TooltipTrigger::Hover, {1500, 500}, app);
    EXPECT_TRUE(b.read(app).is_open()) << "warm: B opens at once";
    EXPECT_FALSE(a.read(app).is_open());
    // A cooldown that starts would change this number. Since b has already taken over, a's late
    // leave has to keep it as it was.
    const std::uint64_t generation = app.global<orvane::TooltipManager>().cooldown_generation;
    orvane::tooltip_hover_changed(a, false, orvane::TooltipTrigger::Hover, {0, 500}, app);
    EXPECT_EQ(app.global<orvane::TooltipManager>().cooldown_generation, generation);
    // Had a's leave started a cooldown, it would have run out within these 5000 ms and ended the
    // warm-up while b was still open.
    t.advance(5000);
    EXPECT_TRUE(app.global<orvane::TooltipManager>().warmed_up);
}

TEST_F(Tooltips, WarmUpLastsTheLongerOfCooldownAndCloseDelay) {
    // With a close delay of 800 ms, a return after 700 ms is still warm and one after 900 ms is
    // cold.
    for (const auto& [wait, opens_at_once] : {std::pair{700.0, true}, std::pair{900.0, false}}) {
        SCOPED_TRACE(wait);
        show_row(800);
        hover("a");
        t.advance(1500);
        ASSERT_TRUE(tip_shown("tip a"));
        leave();
        t.advance(wait);
        hover("c");
        EXPECT_EQ(tip_shown("tip c"), opens_at_once);
        leave();
        // This wait lets the warm-up run out, so the next round starts cold and has to sit through
        // the full delay for "a".
        t.advance(3000);
    }
}

TEST_F(Tooltips, KeyboardFocusOpensAtOncePointerFocusDoesNot) {
    show_row();
    // The clock is not moved before the check: focus from the keyboard skips the 1500 ms that
    // hovering needs.
    tab_to("b");
    EXPECT_TRUE(tip_shown("tip b"));
    t.press("tab");  // to "c": its tip replaces b's
    t.advance(150);
    EXPECT_TRUE(tip_shown("tip c"));
    EXPECT_FALSE(tip_shown("tip b"));
    t.click("a");  // a press focuses without the focus ring and dismisses
    // Twice the opening delay, so a tip that was merely late would show up here.
    t.advance(3000);
    EXPECT_FALSE(tip_shown("tip a"));
}

TEST_F(Tooltips, EscapeKeepsAFocusOpenedTipHiddenUntilFocusLeaves) {
    show_row();
    tab_to("b");
    t.press("escape");
    t.advance(150);
    EXPECT_FALSE(tip_shown("tip b"));
    // Focus is still on b all this time, so neither the focus itself nor a leftover timer may
    // bring the tip back.
    t.advance(3000);
    EXPECT_FALSE(tip_shown("tip b"));
    // Focus moves on to c and then back to b. Leaving is what lifts the hiding that Escape caused,
    // so the return opens the tip again.
    t.press("tab");
    t.press("shift-tab");
    EXPECT_TRUE(tip_shown("tip b"));
}

TEST_F(Tooltips, DeactivatingTheWindowClosesAndReactivatingDoesNotReopen) {
    show_row();
    tab_to("a");
    ASSERT_TRUE(tip_shown("tip a"));
    t.window().on_active_changed(false);
    t.advance(150);
    EXPECT_FALSE(tip_shown("tip a"));
    // The button kept its focus while the window was inactive. Getting the window back is not a
    // new focus, so the tip stays closed.
    t.window().on_active_changed(true);
    t.advance(3000);
    EXPECT_FALSE(tip_shown("tip a"));
}

TEST_F(Tooltips, FocusTriggerIgnoresThePointer) {
    // With a delay of 0 a hover that counted would open the tip immediately, so the wait below
    // only rules out a late opening.
    show([] {
        return Tooltip("focus only").trigger(orvane::TooltipTrigger::Focus).delay(0).child(orvane::Button("f").label("F"));
    });
    hover("f");
    t.advance(3000);
    EXPECT_FALSE(tip_shown("focus only"));
    tab_to("F");
    EXPECT_TRUE(tip_shown("focus only"));
}

TEST_F(Tooltips, ATooltipDroppedMidDelayNeverOpens) {
    auto shown = std::make_shared<bool>(true);
    show([shown] {
        ui::Div box = ui::div().p(ui::px(40));
        if (*shown) box.child(Tooltip("dropped").child(orvane::Button("d").label("D")));
        return box;
    });
    // This starts the 1500 ms delay. The trigger is dropped 500 ms in, and the later 3000 ms run
    // well past the moment the tip would have opened.
    hover("d");
    t.advance(500);
    *shown = false;
    t.redraw();
    t.advance(3000);
    EXPECT_FALSE(tip_shown("dropped"));
}

TEST_F(Tooltips, ATriggerGoneWhileItsTipShowsLeavesTheNextTipItsFullDelay) {
    auto shown = std::make_shared<bool>(true);
    show([shown] {
        // The staying trigger first, so it keeps its place when the other one goes.
        ui::Div row = ui::div().flex().gap(ui::px(40)).p(ui::px(200));
        row.child(Tooltip("stays").child(orvane::Button("s").label("S")));
        if (*shown) row.child(Tooltip("goes").child(orvane::Button("g").label("G")));
        return row;
    });
    hover("g");
    t.advance(1500);
    ASSERT_TRUE(tip_shown("goes"));
    *shown = false;
    t.redraw();
    // The trigger vanished without a leave event, yet the warm-up has to end. After this wait the
    // next hover is expected to be cold.
    t.advance(4000);
    hover("s");
    // Still closed after 100 ms means that no warm-up is left, and 100 + 1400 makes up the full
    // 1500 ms delay.
    t.advance(100);
    EXPECT_FALSE(tip_shown("stays"));
    t.advance(1400);
    EXPECT_TRUE(tip_shown("stays"));
}

TEST_F(Tooltips, TopNearTheWindowTopPaintsBelowWithTheBottomArrow) {
    // There is no padding above the button, so a tip on top would not fit and has to go below.
    show([] { return Tooltip("near the top").delay(0).show_arrow(true).child(orvane::Button("top").label("Top")); });
    hover("top");
    t.advance(200);
    const auto trigger = t.bounds_of("top");
    const auto tip = t.bounds_of(orvane::element_id::scoped("near the top", "tip"));
    ASSERT_TRUE(trigger && tip);
    EXPECT_GE(tip->top(), trigger->bottom());
    // The arrow sprite sits over the tip's top edge, pointing up at the trigger.
    bool arrow_above = false;
    // A sprite counts when its bottom edge is less than 1 px from the tip's top and it is exactly
    // 12 wide, which tells the arrow from other sprites. One match is enough.
    for (const ui::MonochromeSprite& s : t.scene().monochrome_sprites())
        arrow_above |= std::abs(s.bounds.bottom() - tip->top()) < 1 && s.bounds.size.width == 12;
    EXPECT_TRUE(arrow_above);
}

TEST_F(Tooltips, ATipInsideAnOpenPopoverPaintsAboveIt) {
    show([] {
        return orvane::Popover(orvane::Button("open").label("Open"))
            .id("pop")
            .default_open(true)
            .child(Tooltip("inside").delay(0).child(orvane::Button("inner").label("Inner")));
    });
    hover("inner");
    t.advance(200);
    const auto panel = t.bounds_of(orvane::element_id::scoped("pop", "dialog"));
    const auto tip = t.bounds_of(orvane::element_id::scoped("inside", "tip"));
    ASSERT_TRUE(panel && tip);
    // Quads are compared by their index in the scene, where a later one paints over an earlier
    // one. If several share the same bounds, the last index is kept.
    std::optional<std::size_t> panel_at, tip_at;
    const auto& quads = t.scene().quads();
    for (std::size_t i = 0; i < quads.size(); ++i) {
        if (quads[i].bounds == *panel) panel_at = i;
        if (quads[i].bounds == *tip) tip_at = i;
    }
    ASSERT_TRUE(panel_at && tip_at);
    EXPECT_GT(*tip_at, *panel_at);
}

TEST_F(Tooltips, PressingTheTipDoesNotDismissIt) {
    show([] { return ui::div().pt(ui::px(100)).child(Tooltip("press me").delay(0).child(orvane::Button("p").label("P"))); });
    hover("p");
    const auto tip = t.bounds_of(orvane::element_id::scoped("press me", "tip"));
    ASSERT_TRUE(tip);
    // The click takes the pointer off the trigger and onto the tip, so both the leave and the
    // press could close it. The 200 ms after it give a delayed close time to show.
    t.click_at(tip->center());
    t.advance(200);
    EXPECT_TRUE(tip_shown("press me"));
}

TEST_F(Tooltips, ALongTokenWrapsAtTheWidthCap) {
    const std::string_view url = "https://example.com/a-really-long-unbroken-token-that-must-wrap-inside-the-tooltip";
    show([url] { return ui::div().pt(ui::px(100)).child(Tooltip(ui::SharedString(url)).delay(0).child(orvane::Button("l").label("L"))); });
    hover("l");
    const auto tip = t.bounds_of(orvane::element_id::scoped(ui::ElementId(url), "tip"));
    ASSERT_TRUE(tip);
    // The token has no space to break at, so a width of exactly 320 together with the extra height
    // shows that it was broken inside.
    EXPECT_FLOAT_EQ(tip->size.width, 320);
    EXPECT_GT(tip->size.height, 40);
    // The accessible name keeps the text as given.
    EXPECT_TRUE(tip_shown(url));
}

TEST_F(Tooltips, ABodyIsDrawnAndTheTextStaysItsName) {
    show([] {
        return ui::div().pt(ui::px(100)).child(
            Tooltip("named")
                .delay(0)
                .body([](ui::Window&, ui::App&) { return ui::AnyElement(ui::div().child(ui::Text("drawn body"))); })
                .child(orvane::Button("body").label("Body")));
    });
    hover("body");
    EXPECT_TRUE(tip_shown("named"));
    EXPECT_TRUE(t.shows_text("drawn body"));
}

TEST_F(Tooltips, DisabledRendersOnlyTheTrigger) {
    show([] { return Tooltip("off").delay(0).is_disabled(true).child(orvane::Button("off").label("Off")); });
    hover("off");
    t.advance(2000);
    EXPECT_FALSE(tip_shown("off"));
    // The button must still be laid out, otherwise the check above would also pass on an empty
    // page.
    EXPECT_TRUE(t.bounds_of("off"));
}

}  // namespace

namespace {

// A tip over something that holds no control (a picture, a chip) shows to the keyboard too: its
// wrapper is then the stop, with a ring; a tip over a button adds no stop of its own.
TEST_F(Tooltips, ATipOverAPlainTriggerIsAStopAndShowsOnFocus) {
    show([] {
        return ui::div()
            .flex()
            .gap(ui::px(40))
            .pt(ui::px(200))
            .pl(ui::px(100))
            .child(Tooltip("tip picture").delay(0).child(ui::div().id("picture").w(ui::px(32)).h(ui::px(32))))
            .child(Tooltip("tip button").delay(0).child(orvane::Button("button").label("Button")));
    });
    // With no focus left, the first Tab goes to the first stop on the page.
    t.window().blur();
    t.press("tab");
    t.advance(300);
    // The focused element is the wrapper, whose id is the tip's text, and not the picture inside
    // it.
    EXPECT_EQ(t.window().focused_bounds(), t.bounds_of(ui::ElementId("tip picture")));
    EXPECT_TRUE(tip_shown("tip picture"));
    EXPECT_TRUE(ring_at_focus());
    t.press("tab");
    t.advance(300);
    EXPECT_TRUE(focused("Button"));
    // One Tab reached the button and one more leaves it, which shows that the wrapper around a
    // button adds no stop.
    t.press("tab");
    EXPECT_TRUE(part_focused("after"));
}

}  // namespace
