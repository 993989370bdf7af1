/*
 * Checks the drawer at two levels: the pull arithmetic as plain functions on positions and times,
 * then the whole component under simulated pointer, keyboard and clock. The component's fixture
 * keeps the drawer's options in fields that its render closure reads on each frame, so a test sets
 * fields and redraws instead of building a new page. The drawer is controlled: its open-change
 * callback writes `open` back and asks for a refresh. Reasons and open changes go into one log,
 * which lets a test check their order too.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "harness.hpp"
#include "orvane/components/button.hpp"
#include "orvane/components/drawer.hpp"
#include "orvane/element_id.hpp"
#include "orvane/theme/provider.hpp"
#include "ui/text/text_elements.hpp"

namespace {

using orvane::DismissReason;
using orvane::Drawer;
using orvane::DrawerCloseTrigger;
using orvane::DrawerHandle;
using orvane::DrawerPlacement;
namespace drawer = orvane::drawer;
namespace element_id = orvane::element_id;

// ---------------------------------------------------------------------------------------- pull arithmetic

// A pull on a bottom drawer of `extent`, pressed at y = 0: each step moves to `at` after `after_ms`.
struct Step {
    // A position on the pull axis measured from the press, not a distance from the step before.
    float at;
    // Counted from the previous step; pull() adds these up into the clock it passes on.
    double after_ms;
};
// Replays the steps and returns the state as a release would find it. A move that yields nothing
// leaves the former state standing, so the result holds a value even when no step counted.
std::optional<drawer::DragState> pull(std::vector<Step> steps) {
    drawer::DragState drag = drawer::drag_start(0, 0);
    double now = 0;
    for (const Step& s : steps) {
        now += s.after_ms;
        if (auto next = drawer::drag_move(drag, DrawerPlacement::Bottom, s.at, now)) drag = *next;
    }
    return drag;
}

TEST(DrawerPull, ReleaseDismissesPastThirtyPercentOrWhenFast) {
    // The threshold for a 600 px panel is 0.3 * 600 = 180 px. At 90 px per second 180 dismisses
    // and 179 does not, so distance alone decides there. The flick covers 60 px, a tenth of the
    // panel, in 10 ms and dismisses by its speed.
    const struct {
        const char* what;
        std::vector<Step> steps;
        float offset;
        bool dismisses;  // a 600 px panel
    } cases[] = {
        {"7 px, however fast, neither follows nor dismisses", {{7, 1}}, 0, false},
        {"8 px follows the whole pull", {{8, 100}}, 8, false},
        {"180 px slowly dismisses", {{90, 1000}, {180, 1000}}, 180, true},
        {"179 px slowly returns", {{90, 1000}, {179, 1000}}, 179, false},
        // The pause records no move, so the flick's speed stands at the release.
        {"a flick then a pause", {{60, 10}, {60, 5000}}, 60, true},
        {"back toward the start has no speed", {{100, 10}, {20, 10}}, 20, false},
        {"toward the middle is no pull", {{-50, 10}}, 0, false},
    };
    for (const auto& c : cases) {
        const std::optional<drawer::DragState> drag = pull(c.steps);
        ASSERT_TRUE(drag) << c.what;
        EXPECT_EQ(drag->offset, c.offset) << c.what;
        EXPECT_EQ(drawer::release_dismisses(*drag, 600), c.dismisses) << c.what;
    }
}

TEST(DrawerPull, JitterWritesNothingAndEachEdgePullsItsWay) {
    // An active pull of 50 px recorded at 100 ms; both moves below are tried from this same state.
    drawer::DragState active = *pull({{50, 100}});
    // Half a pixel shorter yields no new state, while half a pixel longer does: the direction of a
    // tiny move decides whether it is recorded.
    EXPECT_EQ(drawer::drag_move(active, DrawerPlacement::Bottom, 49.5f, 200), std::nullopt) << "under a pixel, no lengthening";
    ASSERT_TRUE(drawer::drag_move(active, DrawerPlacement::Bottom, 50.5f, 200)) << "lengthening records its speed";

    // Each move goes 20 px toward its own edge and 80 px across it. An offset of 20 shows that the
    // cross axis is ignored and that the sign is turned for Left and Top, where the coordinate
    // falls during a pull.
    const struct {
        DrawerPlacement placement;
        ui::Point press, move;
        float offset;
    } edges[] = {{DrawerPlacement::Left, {300, 10}, {280, 90}, 20},
                 {DrawerPlacement::Right, {300, 10}, {320, 90}, 20},
                 {DrawerPlacement::Top, {10, 300}, {90, 280}, 20},
                 {DrawerPlacement::Bottom, {10, 300}, {90, 320}, 20}};
    for (const auto& e : edges) {
        const drawer::DragState start = drawer::drag_start(drawer::axis_position(e.placement, e.press), 0);
        const auto next = drawer::drag_move(start, e.placement, drawer::axis_position(e.placement, e.move), 10);
        ASSERT_TRUE(next) << e.placement.name();
        EXPECT_EQ(next->offset, e.offset) << e.placement.name();
    }
}

TEST(DrawerPull, TheExtentIsMeasuredOrFallsBack) {
    // 0.85 of the window's width up to a cap: 0.85 * 400 = 340, while 0.85 * 1280 = 1088 is cut to
    // 384.
    EXPECT_EQ(drawer::side_extent(400), 340);
    EXPECT_EQ(drawer::side_extent(1280), 384);
    // An empty measured size selects the fallback: the side extent for a side drawer, 0.85 of the
    // window's height for a bottom one.
    EXPECT_EQ(drawer::dismissal_extent(DrawerPlacement::Right, {}, {400, 600}), 340);
    EXPECT_EQ(drawer::dismissal_extent(DrawerPlacement::Bottom, {}, {400, 600}), 0.85f * 600);
    // A measured panel wins over the window, by its height for Top and by its width for Left.
    EXPECT_EQ(drawer::dismissal_extent(DrawerPlacement::Top, {800, 250}, {800, 600}), 250);
    EXPECT_EQ(drawer::dismissal_extent(DrawerPlacement::Left, {320, 600}, {800, 600}), 320);
}

// ---------------------------------------------------------------------------------------- the component

struct Drawers : orvane_test::ComponentTest {
    // The surrounding stops are the "before" and "after" elements that the focus tests click and
    // query.
    Drawers() : ComponentTest({{800, 1000}, orvane_test::TabStops::Around}) {}
    bool open = false;
    bool dismissible = true;
    bool keyboard_disabled = false;
    // When false, neither on_close nor on_open_change is attached, which leaves the drawer no way
    // to report a dismissal.
    bool with_callbacks = true;
    DrawerPlacement placement = DrawerPlacement::Bottom;
    // Height of the body's filler box, through which make_panel() steers the panel's height.
    float filler = 500;
    bool hosted = false;  // composed inside a box with an id of its own, as on a page
    std::vector<std::string> log;

    // Called once per test; later changes to the fields take effect with the next frame.
    void show_drawer() {
        // The return type is spelled out because the hosted and the plain branch return different
        // types.
        show([this]() -> ui::AnyElement {
            Drawer d = Drawer().id("d").is_open(open).placement(placement).is_dismissible(dismissible).is_keyboard_dismiss_disabled(
                keyboard_disabled);
            if (with_callbacks) {
                d = std::move(d)
                        .on_close([this](DismissReason r, ui::Window&, ui::App&) { log.push_back(std::string(r.name())); })
                        .on_open_change([this](bool o, ui::Window& w, ui::App&) {
                            log.push_back(o ? "open:true" : "open:false");
                            // Without this write the next frame would pass the old value and the
                            // drawer would stay open.
                            open = o;
                            w.refresh();
                        });
            }
            // One close trigger goes in the body and one in the footer, so a drawer with callbacks
            // fills slots 0 and 1.
            d = std::move(d)
                    .child(DrawerHandle())
                    .child(DrawerCloseTrigger())
                    .child(ui::div().id("filler").h(ui::px(filler)))
                    .footer_child(ui::div().id("own").w(ui::px(40)).h(ui::px(20)))
                    .footer_child(ui::div().child(ui::Text("Plain")))
                    .footer_child(DrawerCloseTrigger());
            if (hosted) return ui::div().id("host").child(std::move(d));
            return d;
        });
    }
    void set_open(bool o) {
        open = o;
        (void)t.redraw();
        // Long enough for the entry or exit to finish, so panel() gives resting bounds after
        // opening and shown() is false after closing.
        t.advance(300);
    }
    // Sizes the body's filler so the open panel is `height` px tall.
    void make_panel(float height) {
        // Needs an open drawer. The filler changes by the missing height: with a filler of 500 and
        // a panel of 620, asking for 600 makes the filler 480.
        filler += height - panel().size.height;
        (void)t.redraw();
        // A failure here leaves only this helper; the calling test goes on.
        ASSERT_EQ(panel().size.height, height);
    }
    static ui::ElementId part(std::string_view name) { return element_id::scoped(ui::ElementId("d"), ui::SharedString(name)); }
    static ui::ElementId trigger(std::size_t slot) { return element_id::indexed(ui::ElementId("d"), "close-trigger", slot); }
    // Dereferences the lookup, so it may only be called while the panel is rendered; shown() is
    // the query for the other case.
    ui::Bounds panel() { return *t.bounds_of(part("dialog")); }
    bool shown() { return t.bounds_of(part("dialog")).has_value(); }
    // Presses the handle bar, 12 px below the panel's top edge.
    ui::Point handle() { return {400, panel().top() + 24 + 2}; }
    // A pull that ends `by` px toward the edge, `ms_per_step` per 10 px step.
    void drag_from(ui::Point from, float by, double ms_per_step) {
        // Moves straight down, so it pulls a bottom drawer only.
        t.mouse_down(from);
        for (float moved = 0; moved < by;) {
            // The last step is shortened to end exactly on `by`: 89 px takes eight steps of 10 and
            // one of 9. Tests one pixel either side of the threshold depend on this.
            moved = std::min(by, moved + 10);
            // Time passes before the move, so even the first step has a duration to derive a speed
            // from.
            t.advance(ms_per_step);
            t.mouse_move({from.x, from.y + moved});
        }
        t.mouse_up({from.x, from.y + by});
    }
};

TEST_F(Drawers, EveryPathReportsItsReasonThenFalseAsTheOptionsAllow) {
    // The two options are independent: `dismissible` governs the outside press and the drag,
    // `keyboard_disabled` governs Escape, and the close trigger reports under either. Escape
    // therefore still closes a drawer that is not dismissible.
    const struct {
        bool dismissible, keyboard_disabled;
        const char* path;
        std::vector<std::string> reported;
    } cases[] = {
        {true, false, "trigger", {"CloseButton", "open:false"}},
        {true, false, "escape", {"Escape", "open:false"}},
        {true, false, "outside", {"Backdrop", "open:false"}},
        {true, false, "drag", {"Drag", "open:false"}},
        {false, false, "outside", {}},
        {false, false, "drag", {}},
        {false, false, "escape", {"Escape", "open:false"}},
        {false, true, "trigger", {"CloseButton", "open:false"}},
        {true, true, "escape", {}},
        {true, true, "outside", {"Backdrop", "open:false"}},
    };
    show_drawer();
    for (const auto& c : cases) {
        const std::string what = std::string(c.path) + (c.dismissible ? "" : ", not dismissible") +
                                 (c.keyboard_disabled ? ", keyboard disabled" : "");
        dismissible = c.dismissible;
        keyboard_disabled = c.keyboard_disabled;
        // Opening through the field reports nothing, so the log holds only what the path under
        // test adds.
        log.clear();
        set_open(true);
        if (std::string_view(c.path) == "trigger") t.click(trigger(0));
        if (std::string_view(c.path) == "escape") t.press("escape");
        // The window's top left corner, which lies above the bottom drawer's panel.
        if (std::string_view(c.path) == "outside") t.click_at({5, 5});
        // 300 px is 0.3 of the full 1000 px window height, so the distance suffices for a panel of
        // any height that fits.
        if (std::string_view(c.path) == "drag") drag_from(handle(), 300, 100);
        EXPECT_EQ(log, c.reported) << what;
        // Closes the drawer in the cases that did not dismiss it and lets the exit finish, so the
        // next case starts from a closed drawer.
        set_open(false);
        EXPECT_FALSE(shown()) << what;
    }
}

TEST_F(Drawers, APullFollowsFromEightPixelsAndReturnsWhenShort) {
    show_drawer();
    set_open(true);
    // Fixes the threshold at 0.3 * 600 = 180 px, which the 179 and 180 px pulls below straddle.
    make_panel(600);
    const ui::Bounds rest = panel();
    const ui::Point from = handle();
    t.mouse_down(from);
    t.advance(100);
    t.mouse_move({from.x, from.y + 7});
    EXPECT_EQ(panel().top(), rest.top()) << "7 px: the panel stays";
    t.advance(100);
    t.mouse_move({from.x, from.y + 8});
    EXPECT_EQ(panel().top(), rest.top() + 8) << "8 px: it follows the whole pull";
    // Beyond the moving edge and the window's bottom, the window-wide listeners still follow.
    t.advance(1000);
    t.mouse_move({from.x, from.y + 179});
    EXPECT_EQ(panel().top(), rest.top() + 179);
    // The pause before the release adds no move, so the slow speed of the last one still stands.
    t.advance(1000);
    t.mouse_up({from.x, from.y + 179});
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(panel().top(), rest.top()) << "a short release returns the panel at once";
    // The old press point is valid again because the short release put the panel back at rest. At
    // 10 px per second only the distance can dismiss.
    drag_from(from, 180, 1000);
    EXPECT_EQ(log, (std::vector<std::string>{"Drag", "open:false"}));
}

TEST_F(Drawers, APullIsMeasuredAgainstThePanelWhereverTheDrawerIsComposed) {
    hosted = true;
    show_drawer();
    set_open(true);
    // The threshold becomes 0.3 * 300 = 90 px. Had the drawer used the unmeasured fallback of 0.85
    // * 1000 = 850 px, it would be 255 px and the 90 px pull would not dismiss.
    make_panel(300);
    drag_from(handle(), 89, 1000);
    EXPECT_TRUE(log.empty()) << "short of 0.3 of the panel";
    drag_from(handle(), 90, 1000);
    EXPECT_EQ(log, (std::vector<std::string>{"Drag", "open:false"}));
}

TEST_F(Drawers, ALostReleaseEndsThePullWithoutDismissing) {
    show_drawer();
    set_open(true);
    const ui::Bounds rest = panel();
    const ui::Point from = handle();
    t.mouse_down(from);
    t.advance(10);
    // 300 px in 10 ms would dismiss on release, so an empty log at the end shows that the pull was
    // dropped.
    t.mouse_move({from.x, from.y + 300});
    EXPECT_EQ(panel().top(), rest.top() + 300);
    // The button came up outside the window: the next move carries none.
    t.send(ui::MouseMoveInput{{from.x, from.y + 300}, std::nullopt, {}});
    // The move without a button ends the pull by itself; the later mouse-up finds none to release.
    EXPECT_EQ(panel().top(), rest.top());
    t.mouse_up({from.x, from.y + 300});
    EXPECT_TRUE(log.empty());
}

TEST_F(Drawers, OnlyPlainFooterContentStartsAPull) {
    show_drawer();
    set_open(true);
    const ui::Bounds rest = panel();
    // The footer row left of its items is plain footer; "own" is an identified box; the filler is body.
    const ui::Point own = t.bounds_of(ui::ElementId("own"))->center();
    // Each pull is 50 px in one second, below 0.3 of a panel that holds a 500 px filler. It
    // therefore never dismisses, and the release restores the panel so that the points computed
    // here fit the next case.
    const struct {
        const char* target;
        ui::Point at;
        bool pulls;
    } cases[] = {{"own", own, false}, {"plain footer", {rest.left() + 40, own.y}, true}, {"filler", t.bounds_of(ui::ElementId("filler"))->center(), false}};
    for (const auto& c : cases) {
        const ui::Point from = c.at;
        t.mouse_down(from);
        t.advance(1000);
        t.mouse_move({from.x, from.y + 50});
        EXPECT_EQ(panel().top(), rest.top() + (c.pulls ? 50 : 0)) << c.target;
        t.mouse_up({from.x, from.y + 50});
    }
    EXPECT_TRUE(log.empty());
}

TEST_F(Drawers, WithoutCallbacksNothingDismissesAndNoTriggerIsDrawn) {
    with_callbacks = false;
    show_drawer();
    set_open(true);
    t.press("escape");
    t.click_at({5, 5});
    // Far enough to dismiss if there were a callback to report to.
    drag_from(handle(), 300, 10);
    EXPECT_TRUE(shown());
    EXPECT_FALSE(t.bounds_of(trigger(0)));
}

TEST_F(Drawers, TriggersTakeConsecutiveSlotsPinnedToTheCorner) {
    show_drawer();
    set_open(true);
    const ui::Bounds p = panel();
    // Both triggers are pinned to the same corner, so only their slots tell them apart.
    for (std::size_t slot : {0u, 1u}) {
        const auto b = t.bounds_of(trigger(slot));
        ASSERT_TRUE(b) << slot;
        EXPECT_EQ(b->top(), p.top() + 16) << slot;
        EXPECT_EQ(b->right(), p.right() - 16) << slot;
    }
    EXPECT_FALSE(t.bounds_of(trigger(2)));
}

TEST_F(Drawers, SideDrawersAre340PxIn400AndCappedAt384) {
    placement = DrawerPlacement::Right;
    show_drawer();
    set_open(true);
    t.resize({400, 600});
    t.advance(16);
    // The cap is not reached here; 1280 px below does reach it. The right edge must stay on the
    // window's edge at both sizes.
    EXPECT_EQ(panel().size.width, 340);
    EXPECT_EQ(panel().right(), 400);
    EXPECT_EQ(panel().size.height, 600);
    t.resize({1280, 600});
    t.advance(16);
    EXPECT_EQ(panel().size.width, 384);
    EXPECT_EQ(panel().right(), 1280);
}

TEST_F(Drawers, ATopDrawerMountsItsHandleLastWithEightPixelsBelow) {
    placement = DrawerPlacement::Top;
    // The handle is the first child in show_drawer(), so finding it under the footer shows that
    // the drawer moves it for this placement.
    filler = 100;
    show_drawer();
    set_open(true);
    const ui::Bounds p = panel();
    EXPECT_EQ(p.top(), 0);
    // The bar sits under the footer, with only the panel's 8 px bottom padding below it.
    bool bar_found = false;
    // The bar is recognised by its painted size, 36 by 4 px.
    for (const ui::Quad& q : fills())
        if (q.bounds.size.width == 36 && q.bounds.size.height == 4) {
            // Without the flag the loop would pass even if no bar were painted.
            bar_found = true;
            EXPECT_EQ(q.bounds.bottom(), p.bottom() - 8);
            EXPECT_GE(q.bounds.top(), t.bounds_of(ui::ElementId("own"))->bottom());
        }
    EXPECT_TRUE(bar_found);
}

TEST_F(Drawers, TheExitLasts200MsUnderReducedMotionThenTheFocusReturns) {
    // Set before the drawer is shown, so its opening and its exit both run under it.
    orvane::set_reduce_motion(true, app);
    show_drawer();
    t.click("before");
    // Opens without set_open(), whose 300 ms wait would hide whether the focus moves on the first
    // frame.
    open = true;
    (void)t.redraw();
    EXPECT_FALSE(part_focused("before"));
    t.press("escape");
    t.advance(199);
    EXPECT_TRUE(shown());
    // The window is 1000 px tall, so the panel has not slid at all one millisecond before it
    // disappears.
    EXPECT_EQ(panel().bottom(), 1000) << "standing still";
    t.advance(1);
    EXPECT_FALSE(shown());
    EXPECT_TRUE(part_focused("before"));
}

TEST_F(Drawers, TabCyclesInside) {
    show_drawer();
    set_open(true);
    // More presses than the two close triggers this drawer supplies, so the focus has to wrap
    // instead of leaving for the page.
    for (int i = 0; i < 6; ++i) {
        t.press("tab");
        EXPECT_FALSE(part_focused("before"));
        EXPECT_FALSE(part_focused("after"));
    }
}

}  // namespace
