// The dropdown driven like a user: pointer and keyboard openings, where the focus goes after each way
// of closing, the long press, the exit phase, its metrics and placement, and its own selection.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "harness.hpp"
#include "orvane/components/button.hpp"
#include "orvane/components/dropdown.hpp"
#include "orvane/components/records.hpp"
#include "orvane/element_id.hpp"
#include "orvane/theme/provider.hpp"
#include "ui/text/text_elements.hpp"
#include "ui/window.hpp"

namespace {

using orvane::Dropdown;
using orvane::DropdownTrigger;
using orvane::MenuItem;
using orvane::SelectionMode;
namespace eid = orvane::element_id;

std::vector<MenuItem> plain() {
    return {MenuItem("new", "New file"), MenuItem("open", "Open file"), MenuItem("save", "Save")};
}

ui::ElementId menu_id() { return eid::scoped("d", "menu"); }
ui::ElementId row(std::size_t i) { return eid::indexed(menu_id(), "item", i); }
ui::ElementId trigger() { return eid::scoped("d", "trigger"); }

struct Dropdowns : orvane_test::ComponentTest {
    explicit Dropdowns(ui::Size window = {800, 600}, orvane_test::TabStops stops = orvane_test::TabStops::Around)
        : ComponentTest(orvane_test::Stage{window, stops}) {}

    std::vector<std::string> log;
    std::vector<MenuItem> items = plain();
    std::function<Dropdown(Dropdown)> configure = [](Dropdown d) { return d; };

    void show_dropdown() {
        show([this] {
            return configure(
                Dropdown::uncontrolled("d", orvane::Button("btn").label("Actions"), items)
                    .on_open_change([this](bool open, ui::Window&, ui::App&) { log.push_back(fmt::format("open:{}", open)); })
                    .on_action([this](const ui::SharedString& k, ui::Window&, ui::App&) {
                        log.push_back("action:" + std::string(k.view()));
                    }));
        });
    }
    bool open() { return t.bounds_of(row(0)).has_value(); }
    bool trigger_focused() {
        return orvane::util::focus_slot(t.window(), "d", "trigger-focus", false).read(app).is_focused(t.window());
    }
    std::string cursor() {
        for (std::size_t i = 0; i < 3; ++i)
            if (const ui::AccessNode* n = node(row(i)); n && n->props.active_descendant)
                return std::string(plain()[i].item()->key.view());
        return "none";
    }
    void focus_button() {
        tab_to("Actions");
        log.clear();
    }
};

TEST_F(Dropdowns, AClickOpensWithoutACursorAndReportsOnce) {
    show_dropdown();
    t.click(trigger());
    EXPECT_TRUE(open());
    EXPECT_EQ(cursor(), "none");
    EXPECT_EQ(log, std::vector<std::string>{"open:true"});
}

TEST_F(Dropdowns, TriggerKeysOpenOnTheirRow) {
    struct Case {
        const char* key;
        std::string cursor;  // "closed" when the key opens nothing
    } cases[] = {
        {"enter", "new"}, {"space", "new"},       {"down", "new"},         {"up", "save"},
        {"alt-down", "new"}, {"alt-up", "save"},  {"alt-enter", "closed"}, {"shift-down", "closed"},
        {"ctrl-down", "closed"}, {"x", "closed"},
    };
    show_dropdown();
    for (const Case& c : cases) {
        focus_button();
        t.press(c.key);
        t.draw();
        EXPECT_EQ(open() ? cursor() : "closed", c.cursor) << c.key;
        t.press("escape");
        t.advance(200);
    }
}

// Every close by keyboard puts the focus on the trigger's button, with its ring, and the next Tab goes
// on past it; the release of the key that picked does not reopen the menu.
TEST_F(Dropdowns, EveryKeyboardCloseGivesTheFocusBackToTheButtonWithItsRing) {
    show_dropdown();
    for (const char* key : {"escape", "enter", "space"}) {
        SCOPED_TRACE(key);
        focus_button();
        t.press("enter");
        t.draw();
        ASSERT_TRUE(open());
        t.key_down(key);
        t.key_up(key);
        t.advance(200);
        EXPECT_FALSE(open());
        const bool picked = std::string_view(key) != "escape";
        EXPECT_EQ(log, picked ? (std::vector<std::string>{"open:true", "action:new", "open:false"})
                              : (std::vector<std::string>{"open:true", "open:false"}));
        EXPECT_TRUE(focused("Actions"));
        EXPECT_TRUE(ring_at_focus());
        t.press("tab");
        EXPECT_TRUE(part_focused("after"));
    }
}

TEST_F(Dropdowns, PointerPickEscapeAndOutsidePressRefocusTheTrigger) {
    show_dropdown();
    const std::function<void()> closes[] = {
        [&] { t.click(row(1)); },
        [&] { t.press("escape"); },
        [&] { t.click_at({700, 500}); },
    };
    for (const auto& close : closes) {
        t.click(trigger());
        ASSERT_TRUE(open());
        close();
        t.advance(200);
        EXPECT_FALSE(open());
        EXPECT_TRUE(focused("Actions"));
    }
    t.press("tab");
    EXPECT_TRUE(part_focused("after"));  // Tab goes on past the trigger, not onto it
}

// A trigger holding no control of its own (a picture) is the stop, with a ring: Enter opens the menu
// from it and every close gives the focus back to it.
TEST_F(Dropdowns, ATriggerWithoutAControlIsTheStop) {
    show([this] {
        return Dropdown::uncontrolled("d", ui::div().w(ui::px(32)).h(ui::px(32)), plain())
            .on_open_change([this](bool open, ui::Window&, ui::App&) { log.push_back(fmt::format("open:{}", open)); });
    });
    const auto on_trigger = [&] { return t.window().focused_bounds() == t.bounds_of(trigger()); };
    for (const char* key : {"enter", "space"}) {
        SCOPED_TRACE(key);
        tab_to("Before");
        t.press("tab");
        ASSERT_TRUE(on_trigger());
        EXPECT_TRUE(ring_at_focus());
        t.press(key);
        t.draw();
        ASSERT_TRUE(open());
        EXPECT_EQ(cursor(), "new");
        t.press("escape");
        t.advance(200);
        EXPECT_FALSE(open());
        EXPECT_TRUE(on_trigger());
        t.press("tab");
        EXPECT_TRUE(part_focused("after"));
    }
}

// The menu is one stop after its button: Tab from it closes it and goes on to the control after the
// dropdown; Shift+Tab from it closes it too and goes back to the button. Each reports one close.
TEST_F(Dropdowns, TabFromTheOpenMenuClosesItAndGoesOnPastTheButton) {
    show_dropdown();
    focus_button();
    t.press("enter");
    ASSERT_TRUE(open());
    t.press("tab");
    t.advance(200);
    EXPECT_FALSE(open());
    EXPECT_TRUE(part_focused("after"));
    EXPECT_EQ(log, (std::vector<std::string>{"open:true", "open:false"}));

    t.press("shift-tab");
    ASSERT_TRUE(focused("Actions"));
    log.clear();
    t.press("enter");
    t.press("shift-tab");
    t.advance(200);
    EXPECT_FALSE(open());
    EXPECT_TRUE(focused("Actions"));
    EXPECT_EQ(log, (std::vector<std::string>{"open:true", "open:false"}));
}

// Tab and Shift+Tab from an open submenu close the whole menu and leave it as from the menu itself.
TEST_F(Dropdowns, TabFromAnOpenSubmenuClosesTheWholeMenu) {
    items = {MenuItem("new", "New file"), MenuItem("share", "Share").submenu({MenuItem("sms", "SMS")})};
    show_dropdown();
    const ui::ElementId child_row = eid::indexed(eid::scoped(eid::scoped(eid::scoped(menu_id(), "sub"), "share"), "menu"), "item", 0);
    for (const char* key : {"tab", "shift-tab"}) {
        SCOPED_TRACE(key);
        focus_button();
        t.press("up");
        t.press("right");
        t.draw();
        ASSERT_TRUE(t.bounds_of(child_row));
        t.press(key);
        t.advance(200);
        EXPECT_FALSE(open());
        EXPECT_FALSE(t.bounds_of(child_row));
        EXPECT_TRUE(std::string_view(key) == "tab" ? part_focused("after") : focused("Actions"));
        EXPECT_EQ(log, (std::vector<std::string>{"open:true", "open:false"}));
    }
}

// A picture trigger and its menu as the window's only stops: Tab from the menu comes round to the
// trigger, and the menu closes on the way, so no cursor ring stays beside the trigger's.
struct LoneDropdowns : Dropdowns {
    LoneDropdowns() : Dropdowns({800, 600}, orvane_test::TabStops::None) {}
};

TEST_F(LoneDropdowns, TabRoundToTheTriggerClosesTheMenu) {
    show([this] {
        return Dropdown::uncontrolled("d", ui::div().w(ui::px(32)).h(ui::px(32)), plain())
            .on_open_change([this](bool open, ui::Window&, ui::App&) { log.push_back(fmt::format("open:{}", open)); });
    });
    t.window().blur();
    t.press("tab");
    ASSERT_EQ(t.window().focused_bounds(), t.bounds_of(trigger()));
    t.press("enter");
    t.draw();
    ASSERT_TRUE(open());
    t.press("tab");
    t.advance(200);
    EXPECT_FALSE(open());
    EXPECT_EQ(t.window().focused_bounds(), t.bounds_of(trigger()));
    EXPECT_EQ(log, (std::vector<std::string>{"open:true", "open:false"}));
}

TEST_F(Dropdowns, OnePressOnTheTriggerOfAnOpenMenuClosesIt) {
    show_dropdown();
    t.click(trigger());
    log.clear();
    t.click(trigger());
    t.advance(200);
    EXPECT_EQ(log, std::vector<std::string>{"open:false"});
    EXPECT_FALSE(open());
}

TEST_F(Dropdowns, AControlledDropdownWithoutReportsIgnoresItsTrigger) {
    bool is_open = true;
    show([&] { return Dropdown("d", orvane::Button("btn").label("Actions"), plain(), is_open); });
    EXPECT_TRUE(open());
    t.press("escape");
    t.click_at({700, 500});
    t.advance(200);
    EXPECT_TRUE(open());
    is_open = false;
    t.redraw();
    t.advance(200);
    EXPECT_FALSE(open());
}

// ---- long press

struct LongPresses : Dropdowns {
    LongPresses() {
        configure = [](Dropdown d) { return std::move(d).trigger(DropdownTrigger::LongPress); };
        show_dropdown();
    }
    ui::Point centre() { return t.bounds_of(trigger())->center(); }
};

TEST_F(LongPresses, AShortClickOpensNothing) {
    t.click(trigger());
    t.advance(600);
    EXPECT_FALSE(open());
    EXPECT_TRUE(log.empty());
}

TEST_F(LongPresses, AHeldPressOpensAtTheDelayWithoutACursor) {
    t.mouse_down(centre());
    t.advance(450);
    EXPECT_FALSE(open());
    t.advance(100);
    EXPECT_TRUE(open());
    EXPECT_EQ(cursor(), "none");
    t.mouse_up(centre());
    t.draw();
    EXPECT_TRUE(open());
    EXPECT_EQ(log, std::vector<std::string>{"open:true"});
}

TEST_F(LongPresses, OnlyAnUnbrokenHoldOpens) {
    const ui::Point at = centre();
    t.mouse_down(at);
    t.advance(200);
    t.mouse_up(at);
    t.mouse_down(at);  // a second press 200 ms in: the first deadline must not open
    t.advance(350);
    EXPECT_FALSE(open());
    t.advance(200);  // 500 ms after the second press
    EXPECT_TRUE(open());
}

TEST_F(LongPresses, AReleaseAwayFromTheTriggerEndsTheHold) {
    t.mouse_down(centre());
    t.mouse_up({700, 500});
    t.advance(600);
    EXPECT_FALSE(open());
}

TEST_F(LongPresses, OnlyAltChordsOpenFromTheKeyboard) {
    focus_button();
    for (const char* key : {"enter", "space", "down", "up", "alt-shift-down"}) t.press(key);
    t.draw();
    EXPECT_FALSE(open());
    t.press("alt-up");
    t.draw();
    EXPECT_EQ(cursor(), "save");
}

// ---- exit phase

TEST_F(Dropdowns, TheExitKeepsThePanelFor100MsAndAReopeningReversesIt) {
    show_dropdown();
    t.click(trigger());
    t.advance(200);
    t.press("escape");
    t.draw();
    EXPECT_TRUE(open());  // exiting
    t.advance(50);
    const float half = t.bounds_of(eid::scoped(menu_id(), "list"))->size.height;
    t.click(trigger());
    t.advance(16);
    EXPECT_TRUE(open());
    EXPECT_GT(t.bounds_of(eid::scoped(menu_id(), "list"))->size.height, half);  // zooming back in
    t.advance(300);
    EXPECT_TRUE(open());
}

TEST_F(Dropdowns, UnderReducedMotionThePanelIsGoneTheNextFrame) {
    orvane::set_reduce_motion(true, app);
    show_dropdown();
    t.click(trigger());
    ASSERT_TRUE(open());
    t.press("escape");
    t.draw();
    EXPECT_FALSE(open());
}

// ---- selection, metrics, placement

TEST_F(Dropdowns, ItsOwnSelectionFollowsPicksWithoutACallback) {
    show([] {
        return Dropdown::uncontrolled("d", orvane::Button("btn").label("Sort"), plain())
            .selection_mode(SelectionMode::Single)
            .default_selected_keys(std::vector<std::string>{"open"});
    });
    t.click(trigger());
    EXPECT_EQ(checked(row(1)), ui::Toggled::True);
    t.click(row(2));
    t.advance(200);
    t.click(trigger());
    EXPECT_EQ(checked(row(1)), ui::Toggled::False);
    EXPECT_EQ(checked(row(2)), ui::Toggled::True);
}

TEST_F(Dropdowns, ThePanelOpensBelowTheTriggerWithLeftEdgesAligned) {
    show_dropdown();
    t.click(trigger());
    t.draw();
    const auto trig = t.bounds_of(trigger());
    const auto panel = t.bounds_of(eid::scoped(menu_id(), "list"));
    ASSERT_TRUE(trig && panel);
    EXPECT_FLOAT_EQ(panel->origin.y, trig->origin.y + trig->size.height + 8);
    EXPECT_FLOAT_EQ(panel->origin.x, std::max(trig->origin.x, 12.0f));
    EXPECT_LT(trig->size.width, 200);  // the root does not stretch the trigger
}

struct NarrowDropdowns : Dropdowns {
    NarrowDropdowns() : Dropdowns({200, 400}) {}
};

TEST_F(NarrowDropdowns, TheDropdownCompositionFitsANarrowWindow) {
    show_dropdown();
    t.click(trigger());
    t.draw();
    const auto panel = t.bounds_of(eid::scoped(menu_id(), "list"));
    ASSERT_TRUE(panel);
    EXPECT_FLOAT_EQ(panel->size.width, 168);
}

}  // namespace
