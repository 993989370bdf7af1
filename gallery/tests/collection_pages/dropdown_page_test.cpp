// The Dropdown page in the headless gallery: every section answers its title as a section filter and
// every specimen key a preview ("dd-disabled" is With Icons, not the trigger of With Disabled Items),
// the five controlled menus open and close together on `dropdown_open`, captions name picked keys,
// and the standalone, context and bar menus write their demo state.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "../pages/section_sweep.hpp"
#include "../shell/shell_fixture.hpp"
#include "orvane/element_id.hpp"
#include "pages/components/collections/collection_pages.hpp"
#include "pages/scaffold.hpp"
#include "pages/specimens.hpp"

namespace {

using gallery::Page;
using gallery_test::HeadlessGallery;
namespace eid = orvane::element_id;

// Each test filters the Dropdown page down to the sections it needs, opens a menu by its trigger,
// a button or the pointer, and clicks rows through ids rebuilt from the dropdown's name. It then
// checks the gallery's state and the captions drawn from it. One open flag and one last picked key
// are shared between sections, so several tests act in one section and look for the result in
// another. Since only admitted sections are drawn, a menu can be observed only while the filter
// lets its section through, and the clock is moved on after a change before menus are checked.
const std::vector<std::string> DROPDOWN_SECTIONS{
    "Usage",           "With Icons",       "With Descriptions", "With Disabled Items",
    "With Sections",   "With Multiple Selection", "Controlled", "Controlled Open State",
    "With Single Selection", "Single With Custom Indicator", "With Section Level Selection",
    "With Keyboard Shortcuts", "With Submenus", "With Custom Submenu Indicator", "Custom Trigger",
    "Long Press Trigger", "Row Hover", "Standalone Compact Menu", "Inset Separator",
    "Row With An Inline Control", "Render Props", "Basic Usage", "Controlled Selection", "Context Menu",
    "Menu Bar", "Styling Overrides"};

// Specimen key -> the trigger wrapper of a dropdown (or another part) its specimen holds.
const std::vector<std::pair<std::string, ui::ElementId>> DROPDOWN_SPECIMENS{
    {"dd-main", eid::scoped("dd-trigger-dd", "trigger")},
    {"dd-disabled", eid::scoped("dd-icons-dd", "trigger")},
    {"dd-multiple-selection", eid::scoped("dd-multi-trigger-dd", "trigger")},
    {"dd-controlled", eid::scoped("dd-controlled-dd", "trigger")},
    {"dd-controlled-open", eid::scoped("dd-open-dd", "trigger")},
    {"dd-single-selection", eid::scoped("dd-single-dd", "trigger")},
    {"dd-section-selection", eid::scoped("dd-section-sel-dd", "trigger")},
    {"dd-shortcuts", eid::scoped("dd-shortcuts-dd", "trigger")},
    {"dd-submenus", eid::scoped("dd-submenu-dd", "trigger")},
    {"dd-submenu-indicator", eid::scoped("dd-submenu-ind-dd", "trigger")},
    {"dd-long-press", eid::scoped("dd-long-dd", "trigger")},
    {"dd-hover", eid::scoped("dd-hover-trigger", "trigger")},
    {"dd-render-props", eid::scoped("dd-render-props-dd", "trigger")},
    {"dd-basic", eid::scoped("dd-basic-dd", "trigger")},
    {"dd-controlled-selection", eid::scoped("dd-controlled-sel-dd", "trigger")},
    {"dd-context-menu", eid::scoped("dd-context", "area")},
    {"dd-menu-bar", eid::scoped("dd-menu-bar-bar", "bar")},
    {"dd-styling", eid::scoped("dd-styling-dd", "trigger")},
};

// The five menus that share `dropdown_open`.
const std::vector<std::string> CONTROLLED{"dd-trigger-dd", "dd-multi-trigger-dd", "dd-controlled-dd", "dd-open-dd",
                                          "dd-controlled-sel-dd"};

// Rows sit in a "menu" scope under the dropdown's own id and are counted from 0. The standalone
// menu has no such scope at its top level, so its ids are built by hand below.
ui::ElementId menu_row(std::string_view dropdown, std::size_t i) {
    return eid::indexed(eid::scoped(ui::SharedString(dropdown), "menu"), "item", i);
}

// A new fixture is built for each test, so every test starts from a gallery with its menus closed
// and nothing carried over.
struct DropdownPage : ::testing::Test {
    HeadlessGallery g{gallery_test::env({}), orvane::Theme::light(), Page::Dropdown};

    // Open means that the first row has been laid out, so a menu also reads as closed when its
    // section is filtered away.
    bool menu_open(std::string_view dropdown) { return g.t.bounds_of(menu_row(dropdown, 0)).has_value(); }
    std::size_t open_count() {
        std::size_t n = 0;
        // Each open menu adds one. Menus outside the current filter add nothing, so the result
        // speaks only for the sections drawn at that moment.
        for (const std::string& d : CONTROLLED) n += menu_open(d);
        return n;
    }
};

TEST(DropdownPageSweep, EverySectionAnswersItsTitleAsSectionFilter) {
    gallery_test::expect_sections_answer_filters(Page::Dropdown, DROPDOWN_SECTIONS);
}

TEST_F(DropdownPage, EverySpecimenKeyAnswersAPreview) {
    for (const auto& [key, part] : DROPDOWN_SPECIMENS) {
        g.filter("", key, true);
        EXPECT_TRUE(gallery::pages::specimen_found(g.app())) << key;
        EXPECT_TRUE(g.t.bounds_of(part).has_value()) << key;
    }
    // "dd-disabled" is the With Icons specimen, not the With Disabled Items menu whose trigger has that id.
    g.filter("", "dd-disabled", true);
    // Guards against a lookup by trigger name: "dd-disabled-dd" is the dropdown that the key would
    // suggest, but the key belongs to the icons specimen.
    EXPECT_FALSE(g.t.bounds_of(eid::scoped("dd-disabled-dd", "trigger")).has_value());
    // A dropdown's own id is no specimen key, and a request the section filter hides is never met.
    g.filter("", "dd-trigger-dd", true);
    EXPECT_FALSE(gallery::pages::specimen_found(g.app()));
    // "dd-main" is a valid key, met in the loop above without a filter. It fails here only because
    // its section, Usage, is not admitted.
    g.filter("with sections", "dd-main", true);
    EXPECT_FALSE(gallery::pages::specimen_found(g.app()));
    // Without a request, a filter admitting only With Sections previews its column.
    g.filter("with sections", std::nullopt, true);
    EXPECT_TRUE(g.t.bounds_of(eid::scoped("dd-sections-dd", "trigger")).has_value());
}

TEST_F(DropdownPage, TheFiveControlledMenusOpenAndCloseTogether) {
    g.filter("controlled");
    EXPECT_EQ(open_count(), 0u);
    EXPECT_TRUE(g.t.shows_text("Last action: none"));
    EXPECT_TRUE(g.t.shows_text("Open menu"));
    g.filter("controlled open state");
    // This is a separate button, not the menu's trigger. It changes the shared flag, and the menu
    // and the button's own label follow from that.
    g.t.click("dd-open-btn");
    g.t.advance(200);
    EXPECT_TRUE(g.gallery().dropdown_open);
    EXPECT_TRUE(menu_open("dd-open-dd"));
    EXPECT_TRUE(g.t.shows_text("Close menu"));
    // The Usage section was not drawn when the button was pressed, so its menu can be open now
    // only because it reads the flag.
    g.filter("usage");  // another of the five, opened by the same flag
    g.t.advance(200);
    EXPECT_TRUE(menu_open("dd-trigger-dd"));
}

TEST_F(DropdownPage, APickInTheUsageMenuNamesItsKeyAndClosesEveryControlledMenu) {
    g.filter("usage");
    g.t.click(eid::scoped("dd-trigger-dd", "trigger"));
    g.t.advance(200);
    EXPECT_TRUE(g.gallery().dropdown_open);
    ASSERT_TRUE(menu_open("dd-trigger-dd"));
    g.t.click(menu_row("dd-trigger-dd", 1));
    g.t.advance(200);
    // The pick clears the shared flag and not just this menu, which is why the other sections show
    // no open menu further down.
    EXPECT_FALSE(g.gallery().dropdown_open);
    EXPECT_EQ(g.gallery().dropdown_selected, ui::SharedString("copy-link"));
    g.filter("controlled");
    g.t.advance(200);
    // The caption belongs to another section than the menu that was used, so the picked key must
    // have travelled through the shared state.
    EXPECT_TRUE(g.t.shows_text("Last action: copy-link"));
    EXPECT_EQ(open_count(), 0u);
}

TEST_F(DropdownPage, TickingColumnsCountsThemAndStatusCannotBeTicked) {
    g.filter("with multiple selection");
    g.t.click(eid::scoped("dd-multi-trigger-dd", "trigger"));
    g.t.click(menu_row("dd-multi-trigger-dd", 0));
    g.t.click(menu_row("dd-multi-trigger-dd", 1));
    // Picks leave this menu open, so three rows can be clicked in turn without reopening it. Row 2
    // is the status column, and its click must leave the set at "name" and "role".
    g.t.click(menu_row("dd-multi-trigger-dd", 2));
    EXPECT_EQ(g.gallery().dropdown_multi, (std::vector<ui::SharedString>{"name", "role"}));
    EXPECT_TRUE(g.t.shows_text("Showing 2 columns"));
}

TEST_F(DropdownPage, TheStandaloneMenuShowsOnPressAndItsPickReachesTheControlledCaption) {
    const ui::ElementId tools_row = eid::indexed("dd-standalone", "item", 0);
    g.filter("standalone compact menu");
    EXPECT_FALSE(g.t.bounds_of(tools_row).has_value());
    g.t.click("dd-standalone-show");
    const auto tools = g.t.bounds_of(tools_row);
    ASSERT_TRUE(tools);
    EXPECT_FLOAT_EQ(tools->size.height, 28);
    // The submenu opens on hover, without a click. The draw afterwards lays it out, and until then
    // its rows have no bounds to find.
    g.t.mouse_move(tools->center());
    g.t.draw();
    // The id follows the nesting: the standalone menu, its "sub" scope, the parent row's key
    // "tools", that submenu's "menu" scope, then row 0.
    const ui::ElementId copy = eid::indexed(
        eid::scoped(eid::scoped(eid::scoped("dd-standalone", "sub"), "tools"), "menu"), "item", 0);
    const auto copy_bounds = g.t.bounds_of(copy);
    ASSERT_TRUE(copy_bounds.has_value());
    EXPECT_FLOAT_EQ(copy_bounds->size.height, 28);  // the submenu inherits the compact rows
    g.t.click(copy);
    // The standalone menu writes the same field that the usage menu does, the one behind the "Last
    // action" caption.
    EXPECT_EQ(g.gallery().dropdown_selected, ui::SharedString("copy"));
    EXPECT_FALSE(g.gallery().demo_flag("dd-standalone", false));
    // A pick inside the submenu closes the whole chain, so the top-level row has to be gone as
    // well.
    EXPECT_FALSE(g.t.bounds_of(tools_row).has_value());
}

TEST_F(DropdownPage, ContextMenuAndMenuBarWriteTheirCaptions) {
    g.filter("context menu");
    const auto area = g.t.bounds_of(eid::scoped("dd-context", "area"));
    ASSERT_TRUE(area);
    // A point 20 in from the top left corner, well inside the area. Press and release both use the
    // right button, which opens the menu at the pointer.
    const ui::Point at{area->origin.x + 20, area->origin.y + 20};
    g.t.mouse_down(at, ui::MouseButton::Right);
    g.t.mouse_up(at, ui::MouseButton::Right);
    // A disabled row neither records a pick nor closes the menu. If it closed it, the click on row
    // 4 would find nothing.
    g.t.click(menu_row("dd-context", 2));  // Paste is disabled
    g.t.click(menu_row("dd-context", 4));
    EXPECT_EQ(g.gallery().context_menu_last, ui::SharedString("delete"));

    g.filter("menu bar");
    g.t.click(eid::indexed("dd-menu-bar-bar", "trigger", 0));
    // The bar scopes each menu by its key, "menu-file" here, while the triggers are found by
    // position. Trigger 0 therefore has to be the File menu.
    g.t.click(eid::indexed(eid::scoped("dd-menu-bar-bar", "menu-file"), "item", 0));
    // The bar records the menu's key and the row's key together, so equal row keys in two menus
    // stay distinct.
    EXPECT_EQ(g.gallery().menu_bar_last, ui::SharedString("file / new"));
    EXPECT_TRUE(g.t.shows_text("Last action: file / new"));
}

}  // namespace
