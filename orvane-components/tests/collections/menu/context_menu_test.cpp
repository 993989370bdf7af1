// The context menu driven like a user: right presses at the pointer, the keyboard keys below the
// focused element, where the focus goes after each close, and the disabled area.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <string>
#include <vector>

#include "harness.hpp"
#include "orvane/components/button.hpp"
#include "orvane/components/context_menu.hpp"
#include "orvane/components/records.hpp"
#include "orvane/element_id.hpp"
#include "orvane/theme/provider.hpp"
#include "ui/window.hpp"

namespace {

using orvane::ContextMenu;
using orvane::MenuItem;
namespace eid = orvane::element_id;

// The tests drive one context menu around a 320 by 140 box with a button in it. The fixture shows
// it from a closure that reads `disabled` at every draw, so a test changes the flag and then
// redraws. Its callbacks write picks and open changes into `log`, in the order they come. The
// helpers rebuild the component's element ids, so a test can look up the bounds and access nodes
// of the rows after the input has been drawn.
std::vector<MenuItem> edit_items() {
    return {MenuItem("cut", "Cut").shortcut("Ctrl X"), MenuItem("copy", "Copy"), MenuItem("paste", "Paste"),
            MenuItem::separator(), MenuItem("delete", "Delete").danger()};
}

ui::ElementId menu_id() { return eid::scoped("cm", "menu"); }
ui::ElementId row(std::size_t i) { return eid::indexed(menu_id(), "item", i); }

struct ContextMenus : orvane_test::ComponentTest {
    std::vector<std::string> log;
    bool disabled = false;

    ContextMenus() {
        show([this] {
            return ContextMenu("cm",
                               ui::div()
                                   .w(ui::px(320))
                                   .h(ui::px(140))
                                   .flex()
                                   .flex_col()
                                   .items_center()
                                   .justify_center()
                                   .child(orvane::Button("focus-me").label("Focus me")),
                               edit_items())
                .disabled_keys(std::vector<std::string>{"paste"})
                .is_disabled(disabled)
                .on_action([this](const ui::SharedString& k, ui::Window&, ui::App&) { log.push_back("action:" + std::string(k.view())); })
                .on_open_change([this](bool open, ui::Window&, ui::App&) { log.push_back(fmt::format("open:{}", open)); });
        });
    }
    // Open means that row 0 has bounds, so a panel still playing its exit counts as open; tests
    // advance time before they expect it gone.
    bool open() { return t.bounds_of(row(0)).has_value(); }
    std::string cursor() {
        // The bound of 5 covers every entry of edit_items, the divider included.
        for (std::size_t i = 0; i < 5; ++i)
            if (const ui::AccessNode* n = node(row(i)); n && n->props.active_descendant) return std::to_string(i);
        return "none";
    }
    void right_click(ui::Point at) {
        t.mouse_down(at, ui::MouseButton::Right);
        t.mouse_up(at, ui::MouseButton::Right);
        t.draw();
    }
};

TEST_F(ContextMenus, ARightPressOpensAtThePointerWithoutACursor) {
    right_click({40, 30});
    ASSERT_TRUE(open());
    const auto panel = t.bounds_of(eid::scoped(menu_id(), "list"));
    ASSERT_TRUE(panel);
    EXPECT_FLOAT_EQ(panel->origin.x, 40);
    EXPECT_FLOAT_EQ(panel->origin.y, 30);
    EXPECT_EQ(cursor(), "none");
    t.press("down");
    // The pointer opening seated no cursor, so the first Down lands on row 0 instead of moving on
    // to row 1.
    EXPECT_EQ(cursor(), "0");
}

TEST_F(ContextMenus, ShiftF10OpensBelowTheFocusedButtonAndEscapeGivesTheFocusBack) {
    tab_to("Focus me");
    const auto button = t.bounds_of("focus-me");
    t.press("shift-f10");
    t.draw();
    ASSERT_TRUE(open());
    const auto panel = t.bounds_of(eid::scoped(menu_id(), "list"));
    ASSERT_TRUE(button && panel);
    EXPECT_NEAR(panel->origin.y, button->origin.y + button->size.height, 0.5);  // whole pixels
    EXPECT_NEAR(panel->origin.x, button->origin.x, 0.5);
    // A keyboard opening seats the cursor at once, unlike the right press.
    EXPECT_EQ(cursor(), "0");
    t.press("escape");
    t.advance(200);
    EXPECT_TRUE(focused("Focus me"));
}

TEST_F(ContextMenus, OnlyTheContextMenuKeysOpen) {
    tab_to("Focus me");
    // These are near misses of the real keys: F10 without Shift, the menu keys with a modifier,
    // Shift+F10 with Control added.
    for (const char* key : {"f10", "shift-menu", "shift-contextmenu", "ctrl-shift-f10", "alt-menu", "x"}) {
        t.press(key);
        t.draw();
        EXPECT_FALSE(open()) << key;
    }
    for (const char* key : {"menu", "contextmenu"}) {
        t.press(key);
        t.draw();
        EXPECT_TRUE(open()) << key;
        // Without this close the second key would find the menu already open and prove nothing.
        t.press("escape");
        t.advance(200);
    }
}

TEST_F(ContextMenus, AKeyboardPickGivesTheFocusBackAndReportsInOrder) {
    tab_to("Focus me");
    t.press("contextmenu");
    t.draw();
    // The keyboard opening starts on row 0, so one Down reaches "copy".
    t.press("down");
    t.press("enter");
    t.advance(200);
    EXPECT_EQ(log, (std::vector<std::string>{"open:true", "action:copy", "open:false"}));
    EXPECT_TRUE(focused("Focus me"));
}

TEST_F(ContextMenus, TheDisabledRowCannotBePicked) {
    right_click({40, 30});
    t.click(row(2));
    EXPECT_TRUE(open());
    // A click on "paste" adds neither an action nor a close to the opening already logged.
    EXPECT_EQ(log, std::vector<std::string>{"open:true"});
}

TEST_F(ContextMenus, ADisabledAreaOpensNothingAndTakesNoFocus) {
    disabled = true;
    // The flag reaches the menu in this draw; without it the right press would meet the enabled
    // menu.
    t.redraw();
    right_click({40, 30});
    t.click_at({10, 10});
    t.press("contextmenu");
    t.draw();
    EXPECT_FALSE(open());
    EXPECT_FALSE(orvane::util::focus_slot(t.window(), "cm", "area-focus", false).read(app).is_focused(t.window()));
}

TEST_F(ContextMenus, UnderReducedMotionThePanelIsGoneTheFrameAfterTheClose) {
    orvane::set_reduce_motion(true, app);
    right_click({40, 30});
    t.press("escape");
    // One frame is drawn and no time is advanced, so an exit animation would leave the panel
    // visible here.
    t.draw();
    EXPECT_FALSE(open());
}

}  // namespace
