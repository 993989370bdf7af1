// The Separator and Toolbar pages in the headless gallery: every section answers its filter and
// every specimen key a preview; the panel groups report their layouts into the paragraphs (the
// settled one only on release); the mock title bar records window actions and moves the window only
// for a drag; the toolbars size and stack their controls as their options say.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../pages/section_sweep.hpp"
#include "../shell/shell_fixture.hpp"
#include "orvane/element_id.hpp"
#include "orvane/types.hpp"
#include "pages/components/layout/layout_pages.hpp"
#include "pages/specimens.hpp"

namespace {

using gallery::Page;
using gallery_test::HeadlessGallery;

const std::vector<std::string> SEPARATOR_SECTIONS = {"Usage",        "Variants",   "With Surface",     "Vertical",
                                                     "With Content", "Decorative", "Resizable Panels", "Collapsible Panels"};
const std::vector<std::string> TOOLBAR_SECTIONS = {"Usage",      "Vertical",       "Attached", "With ButtonGroup",
                                                   "Horizontal", "Sized Controls", "Title Bar"};

ui::ElementId handle_of(std::string_view group) {
    return orvane::element_id::indexed(gallery::pages::el_id(group), "handle", 0);
}

TEST(LayoutText, WholeNumbersHalfToEven) {
    const struct {
        std::vector<float> sizes;
        const char* text;
    } cases[] = {
        {{30, 70}, "30, 70"},
        {{33.4f, 66.6f}, "33, 67"},
        {{12.5f, 87.5f}, "12, 88"},  // exact halves go to the even neighbour
        {{13.5f}, "14"},
        {{}, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(gallery::pages::layout_text(c.sizes), c.text);
}

TEST(SeparatorToolbarPages, EverySectionAnswersItsTitleAsSectionFilter) {
    gallery_test::expect_sections_answer_filters(Page::Separator, SEPARATOR_SECTIONS);
    gallery_test::expect_sections_answer_filters(Page::Toolbar, TOOLBAR_SECTIONS);
}

TEST(SeparatorToolbarPages, OnlyTheSpecimenKeysAnswerAPreview) {
    const struct {
        Page page;
        const char* key;
        bool found;
    } cases[] = {
        {Page::Separator, "sep-resizable", true},
        {Page::Separator, "sep-collapsible", true},
        {Page::Separator, "sep-resizable-group", false},  // an element id, no specimen key
        {Page::Toolbar, "tb-title-bar", true},
        {Page::Toolbar, "tb-usage", false},
    };
    for (const auto& c : cases) {
        HeadlessGallery g(gallery_test::env({}), orvane::Theme::light(), c.page);
        g.filter("", std::string(c.key), true);
        EXPECT_EQ(gallery::pages::specimen_found(g.app()), c.found) << c.key;
    }
}

TEST(SeparatorPage, TheParagraphsFollowTheGroupsReports) {
    HeadlessGallery g(gallery_test::env({}), orvane::Theme::light(), Page::Separator);
    g.filter("", std::string("sep-resizable"), true);
    EXPECT_TRUE(g.t.shows_text("Sidebar and main, in percent: 30, 70"));
    // The nested group has no reporter.
    const ui::Point nested = g.t.bounds_of(handle_of("sep-resizable-nested"))->center();
    g.t.mouse_down(nested);
    g.t.mouse_move({nested.x, nested.y - 40});
    g.t.mouse_up({nested.x, nested.y - 40});
    EXPECT_TRUE(g.t.shows_text("Sidebar and main, in percent: 30, 70"));
    // Each move of the outer handle reports at once; a tenth of the length to share is 10 points.
    const float tenth = (g.t.bounds_of("sep-resizable-group")->size.width - 8) / 10;
    const ui::Point at = g.t.bounds_of(handle_of("sep-resizable-group"))->center();
    g.t.mouse_down(at);
    g.t.mouse_move({at.x + tenth, at.y});
    EXPECT_TRUE(g.t.shows_text("Sidebar and main, in percent: 40, 60"));
    g.t.mouse_up({at.x + tenth, at.y});

    g.filter("", std::string("sep-collapsible"), true);
    EXPECT_TRUE(g.t.shows_text("Last settled layout, in percent: 25, 75"));
    const ui::Point c = g.t.bounds_of(handle_of("sep-collapsible-group"))->center();
    g.t.mouse_down(c);
    g.t.mouse_move({c.x + tenth, c.y});
    EXPECT_TRUE(g.t.shows_text("Last settled layout, in percent: 25, 75"));  // not before the release
    g.t.mouse_up({c.x + tenth, c.y});
    EXPECT_TRUE(g.t.shows_text("Last settled layout, in percent: 35, 65"));
    // A key step lands at once; Enter collapses the sidebar.
    g.t.press("enter");
    EXPECT_TRUE(g.t.shows_text("Last settled layout, in percent: 0, 100"));
}

TEST(ToolbarPage, TheTitleBarRecordsActionsAndOnlyADragMovesTheWindow) {
    HeadlessGallery g(gallery_test::env({}), orvane::Theme::light(), Page::Toolbar);
    g.filter("", std::string("tb-title-bar"), true);
    EXPECT_TRUE(g.t.shows_text("Last window action: none yet"));
    const ui::ElementId bar("tb-title-bar-chrome");
    const auto part = [&](std::string_view key) { return orvane::element_id::scoped(bar, ui::SharedString(key)); };
    g.t.click(part("minimize"));
    EXPECT_TRUE(g.t.shows_text("Last window action: Minimize"));
    g.t.click(part("close"));
    EXPECT_TRUE(g.t.shows_text("Last window action: Close"));
    EXPECT_FALSE(g.t.platform_window().is_minimized());
    EXPECT_FALSE(g.t.platform_window().is_closed());
    g.t.click("tb-title-bar-share");  // caller content reports nothing
    EXPECT_TRUE(g.t.shows_text("Last window action: Close"));

    const ui::Bounds drag = *g.t.bounds_of(part("drag"));
    const ui::Point at{drag.origin.x + drag.size.width - 200, drag.origin.y + 8};
    g.t.mouse_down(at, ui::MouseButton::Left, {}, 2);
    g.t.mouse_up(at, ui::MouseButton::Left, {}, 2);
    EXPECT_TRUE(g.t.shows_text("Last window action: DoubleClick"));
    EXPECT_FALSE(g.t.platform_window().is_maximized());

    // The first drag step starts the move; the window follows the pointer from there.
    const ui::Point start = g.t.platform_window().position();
    g.t.mouse_down(at);
    g.t.mouse_move({at.x + 5, at.y});
    g.t.mouse_move({at.x + 45, at.y + 30});
    g.t.mouse_up({at.x + 45, at.y + 30});
    EXPECT_TRUE(g.t.shows_text("Last window action: Move"));
    EXPECT_EQ(g.t.platform_window().position(), (ui::Point{start.x + 40, start.y + 30}));
}

TEST(ToolbarPage, BarsSizeAndStackTheirControls) {
    HeadlessGallery g(gallery_test::env({}), orvane::Theme::light(), Page::Toolbar);
    const float small = orvane::Size(orvane::Size::Sm).control_height();
    g.filter("sized controls");
    for (const std::string id : {"tb-sized-undo", "tb-sized-redo", "tb-sized-bold"}) {
        ASSERT_TRUE(g.scroll_to_show(id)) << id;
        EXPECT_NEAR(g.bounds(id).size.height, small, 0.5) << id;
    }
    g.filter("with buttongroup");
    ASSERT_TRUE(g.scroll_to_show("tb-bg-4"));
    EXPECT_NEAR(g.bounds("tb-bg-4").size.height, small, 0.5);
    g.filter("vertical");
    ASSERT_TRUE(g.scroll_to_show("tbar-v-copy"));
    const ui::Bounds b = g.bounds("tbar-v-b"), i = g.bounds("tbar-v-i");
    const ui::Bounds copy = g.bounds("tbar-v-copy"), cut = g.bounds("tbar-v-cut");
    EXPECT_NEAR(b.origin.y, i.origin.y, 0.5);  // the groups keep their members side by side
    EXPECT_NEAR(copy.origin.y, cut.origin.y, 0.5);
    EXPECT_GT(copy.origin.y, b.origin.y + b.size.height);  // stacked, with the divider between
}

}  // namespace
