// The menu bar driven like a user: the roving focus across enabled titles, opening from the keyboard
// and the pointer, switching menus while one is open, closing back to the title, and the reports.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "harness.hpp"
#include "orvane/components/menu_bar.hpp"
#include "orvane/element_id.hpp"
#include "orvane/theme/provider.hpp"
#include "ui/window.hpp"

namespace {

using orvane::MenuBar;
using orvane::MenuBarMenu;
using orvane::MenuItem;
namespace eid = orvane::element_id;

// The tests run a bar of four menus, with Help disabled for good and Edit disabled on demand. The
// fixture rebuilds the menus at every draw from `edit_disabled`, so changing the flag and
// redrawing acts like an application changing its menus. Panels are told apart by the menu's key
// and titles by their index, and the callbacks write picks and open changes into one `log`, which
// shows their order. The last test calls the stepping function directly, without a window.
std::vector<MenuBarMenu> gallery_menus(bool edit_disabled = false) {
    return {MenuBarMenu("file", "File",
                        {MenuItem("new", "New").shortcut("Ctrl N"), MenuItem("open", "Open"), MenuItem::separator(),
                         MenuItem("quit", "Quit").danger()}),
            MenuBarMenu("edit", "Edit", {MenuItem("undo", "Undo"), MenuItem("redo", "Redo")})
                .disabled_keys(std::vector<std::string>{"redo"})
                .is_disabled(edit_disabled),
            MenuBarMenu("view", "View", {MenuItem("zoom-in", "Zoom In"), MenuItem("zoom-out", "Zoom Out")}),
            MenuBarMenu("help", "Help", {MenuItem("about", "About")}).is_disabled(true)};
}

// The index counts disabled titles too: 0 is File, 1 Edit, 2 View and 3 Help.
ui::ElementId title(std::size_t i) { return eid::indexed("bar", "trigger", i); }
ui::ElementId panel_row(std::string_view menu, std::size_t i) {
    // The scope under the bar is "menu-" and the menu's key, so the rows of File sit under
    // "menu-file".
    return eid::indexed(eid::scoped("bar", ui::SharedString("menu-" + std::string(menu))), "item", i);
}

struct MenuBars : orvane_test::ComponentTest {
    MenuBars() : ComponentTest(orvane_test::Stage{{800, 600}, orvane_test::TabStops::Around}) {
        // The closure reads members declared further down; their initialisers have run before the
        // constructor body starts.
        show([this] {
            return MenuBar("bar", gallery_menus(edit_disabled))
                .on_action([this](const ui::SharedString& m, const ui::SharedString& i, ui::Window&, ui::App&) {
                    log.push_back(std::string(m.view()) + " / " + std::string(i.view()));
                })
                .on_open_change([this](const std::optional<ui::SharedString>& m, ui::Window&, ui::App&) {
                    // An empty optional reports that no menu is open any more, logged as
                    // "open:nothing".
                    log.push_back("open:" + (m ? std::string(m->view()) : std::string("nothing")));
                });
        });
    }
    std::vector<std::string> log;
    bool edit_disabled = false;

    bool shows(std::string_view menu) { return t.bounds_of(panel_row(menu, 0)).has_value(); }
    std::string cursor(std::string_view menu) {
        // Four covers the longest menu, File with its divider; indexes past the end of a shorter
        // menu find no node.
        for (std::size_t i = 0; i < 4; ++i)
            if (const ui::AccessNode* n = node(panel_row(menu, i)); n && n->props.active_descendant) return std::to_string(i);
        return "none";
    }
};

TEST_F(MenuBars, ArrowsRoveAcrossEnabledTitlesSkippingHelp) {
    tab_to("File");
    struct Step {
        const char* key;
        const char* focused;
    } steps[] = {
        {"right", "Edit"}, {"right", "View"}, {"right", "File"},  // wraps past the disabled Help
        {"left", "View"},  {"home", "File"},  {"end", "View"},
        {"shift-right", "View"}, {"ctrl-right", "View"}, {"alt-right", "View"},
    };
    // The steps form a chain, each starting on the title the last one reached. End leaves the
    // focus on View, so a modified Right that was accepted would wrap to File and fail.
    for (const Step& s : steps) {
        t.press(s.key);
        t.draw();
        EXPECT_TRUE(focused(s.focused)) << s.key << " should focus " << s.focused;
    }
}

TEST_F(MenuBars, KeysOnATitleOpenItsMenuOnTheFirstRow) {
    for (const char* key : {"down", "enter", "space"}) {
        tab_to("File");
        t.press(key);
        t.draw();
        EXPECT_EQ(cursor("file"), "0") << key;
        // The panel must be closed again, or the next key would go to its rows instead of the
        // title.
        t.press("escape");
        t.advance(200);
    }
    tab_to("File");
    // Up is no opening key on a title, though it opens a dropdown on its last row.
    t.press("up");
    t.draw();
    EXPECT_FALSE(shows("file"));
}

TEST_F(MenuBars, APressOpensWithoutACursorAndHoverSwitches) {
    t.click(title(0));
    EXPECT_TRUE(shows("file"));
    EXPECT_EQ(cursor("file"), "none");
    hover(title(1));
    t.draw();
    EXPECT_TRUE(shows("edit"));
    EXPECT_FALSE(shows("file"));
    EXPECT_EQ(cursor("edit"), "none");
    hover(title(3));  // the disabled Help does nothing
    t.draw();
    EXPECT_TRUE(shows("edit"));
    // A switch is reported by the new menu alone, with no "open:nothing" in between.
    EXPECT_EQ(log, (std::vector<std::string>{"open:file", "open:edit"}));
}

TEST_F(MenuBars, LeftAndRightSwitchMenusFromInsideAPanel) {
    tab_to("File");
    t.press("down");
    t.draw();
    t.press("right");
    t.draw();
    EXPECT_TRUE(shows("edit"));
    EXPECT_EQ(cursor("edit"), "0");  // Undo
    // The first Left goes from Edit to File, the second wraps past the disabled Help to View.
    t.press("left");
    t.press("left");
    t.draw();
    EXPECT_TRUE(shows("view"));
}

TEST_F(MenuBars, EscapeClosesToTheTitleWhichBecomesTheOnlyTabStop) {
    tab_to("File");
    t.press("right");
    t.press("down");
    t.draw();
    t.press("escape");
    t.advance(200);
    EXPECT_FALSE(shows("edit"));
    EXPECT_TRUE(focused("Edit"));
    t.press("tab");
    // View is enabled and comes next in the bar, yet Tab passes it.
    EXPECT_TRUE(focused("After"));
    t.press("shift-tab");
    // Coming back lands on Edit, the last title focused, not on File, the first.
    EXPECT_TRUE(focused("Edit"));
    EXPECT_EQ(log, (std::vector<std::string>{"open:edit", "open:nothing"}));
}

TEST_F(MenuBars, APickReportsTheMenuAndTheRow) {
    t.click(title(0));
    t.click(panel_row("file", 0));
    t.advance(200);
    EXPECT_EQ(log, (std::vector<std::string>{"open:file", "file / new", "open:nothing"}));
    EXPECT_TRUE(focused("File"));
}

TEST_F(MenuBars, PressingTheOpenTitleClosesIt) {
    t.click(title(0));
    // If this press dismissed the menu and then opened it again, the panel would still show after
    // the wait.
    t.click(title(0));
    t.advance(200);
    EXPECT_FALSE(shows("file"));
}

TEST_F(MenuBars, DisablingTheOpenMenuClosesItAndReportsOnceAfterTheFrame) {
    t.click(title(1));
    // Drops "open:edit", so the log holds just what the disabling causes.
    log.clear();
    edit_disabled = true;
    t.redraw();
    t.advance(200);
    EXPECT_FALSE(shows("edit"));
    EXPECT_EQ(log, std::vector<std::string>{"open:nothing"});
}

TEST_F(MenuBars, UnderReducedMotionThePanelIsGoneTheFrameAfterTheClose) {
    orvane::set_reduce_motion(true, app);
    t.click(title(0));
    t.press("escape");
    t.draw();
    EXPECT_FALSE(shows("file"));
}

TEST(MenuBarStep, WrapsAndSkipsDisabledTitles) {
    const std::vector<bool> enabled{true, false, true, false};
    EXPECT_EQ(orvane::menu_bar::step(enabled, 0, true), 2u);
    EXPECT_EQ(orvane::menu_bar::step(enabled, 2, true), 0u);
    // Backwards from 0 wraps to 3, which is disabled, and goes on to 2.
    EXPECT_EQ(orvane::menu_bar::step(enabled, 0, false), 2u);
    EXPECT_EQ(orvane::menu_bar::step({true, false}, 0, true), 0u);  // alone: itself
    // With no enabled title there is no answer, not even the starting index.
    EXPECT_EQ(orvane::menu_bar::step({false, false}, 0, true), std::nullopt);
}

}  // namespace
