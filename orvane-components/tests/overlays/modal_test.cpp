/*
 * Checks the modal first through plain functions, for its geometry and scrim colour, then as a
 * drawn dialog driven by clicks, keys and a clock moved by hand. The shared fixture plays the
 * owner: its builder reads the fixture's fields, the modal reports a close through callbacks, and
 * the callback writes the new state back and refreshes, which starts the exit. Results are read
 * from the callback log, the bounds of named parts and the focus. Three tests build a scene of
 * their own instead: one where ids clash, one that scrolls outside the panel and one with a form.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "harness.hpp"
#include "orvane/components/button.hpp"
#include "orvane/components/date_picker.hpp"
#include "orvane/components/focus_visible.hpp"
#include "orvane/components/input.hpp"
#include "orvane/components/modal.hpp"
#include "orvane/components/switch.hpp"
#include "orvane/element_id.hpp"
#include "ui/text/text_elements.hpp"

namespace {

using orvane::Backdrop;
using orvane::DismissReason;
using orvane::Modal;
using orvane::ModalCloseTrigger;
using orvane::ModalPlacement;
using orvane::ModalScroll;
using orvane::ModalSize;
namespace element_id = orvane::element_id;
namespace modal = orvane::modal;

// Each row gives the sizes for a viewport 800 high. The default panel gets 800 - 80 = 720, and its
// body 720 - 48 = 672. A padding of 16 costs the body 2 x 16 instead, so 720 - 32 = 688, and
// leaves the panel alone. Full drops the 80, giving 800 and 800 - 48 = 752.
TEST(ModalGeometry, BudgetsFollowTheViewportAndTheInset) {
    const struct {
        const char* what;
        ModalSize size;
        std::optional<float> panel_width, padding;
        // Empty means that the width has no cap, as for Cover and Full. An explicit panel width
        // replaces the one the size would give: Xs with 500 yields 500.
        std::optional<float> max_width;
        float panel_budget, body_budget, radius;
    } cases[] = {
        {"default", ModalSize::Md, {}, {}, 448.0f, 720, 672, 24},
        {"padding 16", ModalSize::Md, {}, 16.0f, 448.0f, 720, 688, 24},
        {"panel width wins", ModalSize::Xs, 500.0f, {}, 500.0f, 720, 672, 24},
        {"cover", ModalSize::Cover, {}, {}, std::nullopt, 720, 672, 24},
        {"full: no margin, no radius", ModalSize::Full, {}, {}, std::nullopt, 800, 752, 0},
    };
    for (const auto& c : cases) {
        const modal::Geometry g = modal::geometry(c.size, c.panel_width, c.padding, std::nullopt, 24, 800);
        EXPECT_EQ(g.max_width, c.max_width) << c.what;
        EXPECT_EQ(g.panel_budget, c.panel_budget) << c.what;
        EXPECT_EQ(g.body_budget, c.body_budget) << c.what;
        EXPECT_EQ(g.radius, c.radius) << c.what;
    }
    EXPECT_EQ(modal::placement_entry_offset(ModalPlacement::Top), (std::pair<float, float>{0, 4}));
    EXPECT_EQ(modal::placement_entry_offset(ModalPlacement::Bottom), (std::pair<float, float>{0, -4}));
    EXPECT_EQ(modal::placement_entry_offset(ModalPlacement::Auto), (std::pair<float, float>{0, 0}));
}

TEST(ModalScrim, BlurIsTheBackdropAtSixTenthsOfItsAlpha) {
    const orvane::ThemeColors c = orvane::ThemeColors::light();
    EXPECT_EQ(modal::scrim_color(Backdrop::Opaque, c), c.backdrop);
    // Compared with a tolerance because the expected alpha is itself a rounded product; a backdrop
    // alpha of 0.5, for example, would give about 0.3.
    EXPECT_FLOAT_EQ(modal::scrim_color(Backdrop::Blur, c).a, c.backdrop.a * 0.6f);
    EXPECT_EQ(modal::scrim_color(Backdrop::Transparent, c).a, 0);
}

// Owner of a controlled modal in an 800 by 600 window, with a focusable stop on either side of it
// ("before" and "after"). The builder reads these fields at each build, so a test may change one
// while the modal is up and redraw to apply it.
struct Modals : orvane_test::ComponentTest {
    Modals() : ComponentTest({{800, 600}, orvane_test::TabStops::Around}) {}
    bool open = false;
    bool dismissible = true;
    bool keyboard_disabled = false;
    bool with_callbacks = true;
    bool long_body = false;
    // Left empty, the modal keeps its own default padding, since the builder then doesn't call
    // padding at all.
    std::optional<float> padding;
    // Holds callback reports in the order they came, the reason from on_close and the new state
    // from on_open_change, so a comparison with the whole vector checks order and duplicates too.
    std::vector<std::string> log;

    void show_modal() {
        show([this] {
            Modal m = Modal().id("m").is_open(open).is_dismissible(dismissible).is_keyboard_dismiss_disabled(
                keyboard_disabled);
            // A long body alone, so its height is its own budget.
            if (!long_body) m = std::move(m).title("Hello");
            if (padding) m = std::move(m).padding(*padding);
            if (with_callbacks) {
                m = std::move(m)
                        .on_close([this](DismissReason r, ui::Window&, ui::App&) { log.push_back(std::string(r.name())); })
                        .on_open_change([this](bool o, ui::Window& w, ui::App&) {
                            log.push_back(o ? "open:true" : "open:false");
                            // The modal takes its state from is_open at the next build, so a
                            // requested close takes effect through this write and the refresh
                            // after it.
                            open = o;
                            w.refresh();  // as an owner that notifies
                        });
            }
            m = std::move(m).child(ModalCloseTrigger()).child(orvane::Button("inner").label("Inner"));
            if (long_body) return std::move(m).child(ui::div().h(ui::px(2000)));
            return std::move(m).footer_child(orvane::Button("ok").label("OK"));
        });
    }
    // Changes the state from the owner's side and redraws at once. Opening this way adds nothing
    // to the log, which is why tests can expect just the entries of the close that follows.
    void set_open(bool o) {
        open = o;
        (void)t.redraw();
    }
    static ui::ElementId part(std::string_view name) { return element_id::scoped(ui::ElementId("m"), ui::SharedString(name)); }
    static ui::ElementId trigger() { return element_id::indexed(ui::ElementId("m"), "close-trigger", 0); }
    // Goes by the dialog having bounds, so it stays true through the exit animation, after `open`
    // has already turned false.
    bool shown() { return t.bounds_of(part("dialog")).has_value(); }
};

TEST_F(Modals, EveryPathReportsItsReasonThenFalse) {
    const struct {
        const char* path;
        std::string reason;
    } cases[] = {{"trigger", "CloseButton"}, {"escape", "Escape"}, {"outside", "Backdrop"}};
    show_modal();
    for (const auto& c : cases) {
        log.clear();
        set_open(true);
        // The wrap in string_view makes this compare characters; two const char pointers would be
        // compared by address.
        if (std::string_view(c.path) == "trigger") t.click(trigger());
        if (std::string_view(c.path) == "escape") t.press("escape");
        // The point is 5 px from the left and bottom edges of the window, clear of the panel, so
        // the press lands on the backdrop.
        if (std::string_view(c.path) == "outside") t.click_at({5, 595});
        EXPECT_EQ(log, (std::vector<std::string>{c.reason, "open:false"})) << c.path;
        // Lets the 100 ms exit finish, so the next case opens a closed modal and not one still on
        // its way out.
        t.advance(100);
    }
}

TEST_F(Modals, OptionsTurnPathsOff) {
    dismissible = false;
    keyboard_disabled = true;
    show_modal();
    set_open(true);
    t.click_at({5, 595});
    t.press("escape");
    EXPECT_TRUE(log.empty());
    // The close button is not covered by either option: it still closes the modal, and its two
    // entries are the first in the log.
    t.click(trigger());
    EXPECT_EQ(log, (std::vector<std::string>{"CloseButton", "open:false"}));
}

TEST_F(Modals, WithoutCallbacksTheTriggerDrawsNothing) {
    with_callbacks = false;
    show_modal();
    set_open(true);
    EXPECT_TRUE(shown());
    // With neither callback set, a press on the close button would have nobody to tell, so the
    // part is left out while the dialog itself is drawn.
    EXPECT_FALSE(t.bounds_of(trigger()));
}

TEST_F(Modals, ExitsAfter100MsAndGivesTheFocusBack) {
    show_modal();
    // Gives the focus a known holder before the modal opens; that is where it has to return at the
    // end.
    t.click("before");
    set_open(true);
    EXPECT_FALSE(part_focused("before"));
    t.press("escape");
    EXPECT_TRUE(shown());
    // The panel outlives the close by exactly 100 ms: still there at 99, gone at 99 + 1. The focus
    // is checked once it has gone.
    t.advance(99);
    EXPECT_TRUE(shown());
    t.advance(1);
    EXPECT_FALSE(shown());
    EXPECT_TRUE(part_focused("before"));
}

TEST_F(Modals, AReopenDuringTheExitStillReturnsToTheFirstHolder) {
    show_modal();
    t.click("before");
    set_open(true);
    t.press("escape");
    // Halfway through the 100 ms exit, so the second opening finds the modal still drawn. The stop
    // that held the focus before the first opening must remain the one it returns to.
    t.advance(50);
    set_open(true);
    t.press("escape");
    t.advance(100);
    EXPECT_TRUE(part_focused("before"));
}

TEST_F(Modals, TabCyclesInsideAndAClickedControlKeepsTheFocus) {
    show_modal();
    set_open(true);
    // The scene puts three controls in the modal (the close button, Inner and OK), so six steps go
    // past the last one and show that Tab wraps round instead of reaching the stops outside.
    for (int i = 0; i < 6; ++i) {
        t.press("tab");
        EXPECT_FALSE(part_focused("before"));
        EXPECT_FALSE(part_focused("after"));
    }
    t.click("inner");
    t.draw();
    EXPECT_TRUE(focused("Inner"));
}

// A modal given the id of the button that opens it shares that button's focus: the clash is named on
// stderr, and the open modal still takes Tab, typing and Escape.
TEST_F(Modals, GivenItsButtonsIdTheOpenModalStillTakesTheKeys) {
    show([this] {
        return ui::div()
            .child(orvane::Button("add-person").label("Add person").on_press([this](const ui::ClickEvent&, ui::Window& w, ui::App&) {
                open = true;
                w.refresh();
            }))
            .child(Modal()
                       .id("add-person")
                       .is_open(open)
                       .title("Add a person")
                       .on_open_change([this](bool o, ui::Window& w, ui::App&) {
                           log.push_back(o ? "open:true" : "open:false");
                           open = o;
                           w.refresh();
                       })
                       .child(orvane::Button("inner").label("Inner")));
    });
    // Capture has to begin before the click, because the clash arises once the modal opens under
    // the button's id. GetCapturedStderr ends the capture and returns the text.
    testing::internal::CaptureStderr();
    t.click("add-person");
    t.advance(200);
    const std::string err = testing::internal::GetCapturedStderr();
    // The searched text stops before the closing quote, so it matches whatever follows the id in
    // the message.
    EXPECT_NE(err.find("a button with id \"add-person"), std::string::npos) << err;
    t.press("tab");
    EXPECT_TRUE(focused("Inner"));
    t.press("escape");
    EXPECT_EQ(log, (std::vector<std::string>{"open:false"}));
}

TEST_F(Modals, ALongBodyScrollsWithinTheViewportLessItsMargins) {
    long_body = true;
    show_modal();
    set_open(true);
    t.advance(300);
    // The same sums as in the geometry test, for a window 600 high: the body gets 600 - 128 = 472
    // and the dialog 600 - 80 = 520.
    EXPECT_EQ(t.bounds_of(part("body"))->size.height, 600 - 128);
    EXPECT_EQ(t.bounds_of(part("dialog"))->size.height, 600 - 80);
    // Changed while the modal is open. The body gains 2 x (24 - 16) = 16 px, from 472 to 488, and
    // the dialog's height does not move.
    padding = 16;
    (void)t.redraw();
    EXPECT_EQ(t.bounds_of(part("body"))->size.height, 600 - 112);
    EXPECT_EQ(t.bounds_of(part("dialog"))->size.height, 600 - 80);
}

// With outside scrolling the overlay scrolls its long panel, and the scrim dims the whole window
// however far it went: the window's bottom never shows undimmed.
TEST_F(Modals, ScrolledOutsideTheScrimStillCoversTheWindow) {
    show([this] {
        return Modal().id("m").is_open(true).scroll(ModalScroll::Outside).child(ui::div().h(ui::px(2000)));
    });
    t.advance(300);
    const ui::Bounds window{{0, 0}, {800, 600}};
    ASSERT_EQ(t.bounds_of(part("backdrop")), window);
    const float top = t.bounds_of(part("dialog"))->top();
    // Three steps of 500 ask for 1500 px. The panel holds 2000 px of content in a 600 px window,
    // so at least 1400 px of travel exist, and the bound of 1000 below is met even if the last
    // step is cut short.
    for (int step = 0; step < 3; ++step) t.scroll({400, 300}, {0, -500});
    t.advance(300);
    ASSERT_LT(t.bounds_of(part("dialog"))->top(), top - 1000);  // the panel went up with the overlay
    EXPECT_EQ(t.bounds_of(part("backdrop")), window);
}

// A small form in a modal used as a new user does, typing before reaching for the pointer: every press
// inside the modal or its date picker's calendar turns the rings off, so the part it focuses shows
// none, and neither does the opener the modal hands the focus back to when a click closes it.
TEST_F(Modals, APressOverTheModalOrItsPopoverTurnsTheRingsOffTheOpenersIncluded) {
    // Both states are made outside the builder, so the typed title and the calendar's month
    // survive each rebuild of the scene.
    const auto title = app.make<orvane::InputState>(app);
    const auto when = app.make<orvane::CalendarState>(app);
    show([&](ui::Window&, ui::App&) {
        return ui::div()
            .child(orvane::Button("new-event").label("New event").on_press([this](const ui::ClickEvent&, ui::Window& w, ui::App&) {
                open = true;
                w.refresh();
            }))
            .child(Modal()
                       .id("m")
                       .is_open(open)
                       .title("New event")
                       .on_open_change([this](bool o, ui::Window& w, ui::App&) {
                           open = o;
                           w.refresh();
                       })
                       .child(ModalCloseTrigger())
                       .child(orvane::TextField(title).label("Title"))
                       .child(orvane::Switch("recurring").label("Recurring"))
                       .child(orvane::DatePicker(when).label("Date")));
    });
    // Finds a control by its accessible name and clicks the middle of its bounds. The assertion
    // leaves just this lambda when the name is missing, and the draw afterwards lets the focus
    // change show.
    const auto press_named = [&](std::string_view name) {
        const ui::AccessNode* n = node_named(name);
        ASSERT_NE(n, nullptr) << name;
        t.click_at(n->bounds.center());
        t.draw();
    };
    const ui::ElementId picker("dp", when.entity_id());

    tab_to("New event");
    ASSERT_TRUE(ring_around("new-event"));  // reached by Tab, it wears the ring
    t.press("enter");
    t.advance(300);
    press_named("Title");
    t.type_text("Standup");
    // Typing has turned the rings back on after the press on the field. Each press checked here is
    // preceded by such a key and assertion; otherwise rings already off would let the check pass
    // for nothing.
    ASSERT_TRUE(orvane::util::focus_visible(app));
    press_named("Recurring");
    EXPECT_TRUE(focused("Recurring"));
    EXPECT_FALSE(orvane::util::focus_visible(app)) << "a press on the modal's switch";

    t.click(element_id::scoped(picker, "trigger"));
    t.advance(300);
    t.press("right");
    ASSERT_TRUE(orvane::util::focus_visible(app));
    // The calendar is drawn in the picker's popover, not in the modal's panel, so this press
    // covers the second surface. Its parts are named from the state's entity id, as the picker's
    // are.
    t.click(ui::ElementId("cal", when.entity_id()).to_string() + "-next");
    EXPECT_FALSE(orvane::util::focus_visible(app)) << "a press on the calendar's month arrow";
    // Closes the calendar and leaves the modal up, whose close button is pressed next.
    t.press("escape");
    t.advance(300);

    t.press("tab");
    ASSERT_TRUE(orvane::util::focus_visible(app));
    t.click(trigger());
    t.advance(300);
    EXPECT_FALSE(shown());
    EXPECT_TRUE(part_focused("new-event"));
    EXPECT_FALSE(ring_around("new-event")) << "the opener the focus comes back to after a click";
}

}  // namespace
