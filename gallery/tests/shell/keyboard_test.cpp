// The gallery by keyboard alone: Tab reaches every sidebar entry and every section of a page in order,
// whether or not the lists have built them yet, keeps what it focuses on screen, and a focused control
// scrolled away keeps its focus and its keys.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "catalogue.hpp"
#include "pages/scaffold.hpp"
#include "shell_fixture.hpp"
#include "ui/scroll.hpp"

namespace {

using gallery::Page;
using gallery_test::HeadlessGallery;
using gallery_test::env;

// The page section row holding the focus, if the focus is on the page.
std::optional<std::size_t> focused_section(HeadlessGallery& h) {
    return gallery::pages::page_list_state(h.t.window(), h.app()).state().tab->focused_row;
}

// Whether the focused element lies wholly inside the element `id` (a scroller's viewport).
bool focus_inside(HeadlessGallery& h, const std::string& id) {
    const auto focused = h.t.window().focused_bounds();
    const auto area = h.t.bounds_of(HeadlessGallery::element(id));
    return focused && area && focused->top() >= area->top() && focused->bottom() <= area->bottom();
}

// The sidebar entry holding the focus ("nav-Button"), if any.
std::optional<std::string> focused_entry(HeadlessGallery& h) {
    const auto focused = h.t.window().focused_bounds();
    if (!focused) return std::nullopt;
    for (const Page page : Page::all()) {
        const std::string id = "nav-" + std::string(page.name());
        if (h.shows(id) && h.bounds(id) == *focused) return id;
    }
    return std::nullopt;
}

// Every section row Tab visits from the focused element on, in the direction given, until the focus
// leaves the page; each focused control is on screen when it is reached.
std::vector<std::size_t> walk_page(HeadlessGallery& h, bool back) {
    std::vector<std::size_t> rows;
    for (int step = 0; step < 2000; ++step) {
        h.t.press(back ? "shift-tab" : "tab");
        const auto row = focused_section(h);
        if (!row) break;
        EXPECT_TRUE(focus_inside(h, "content")) << "row " << *row << " step " << step;
        if (rows.empty() || rows.back() != *row) rows.push_back(*row);
    }
    return rows;
}

// Tabs from the start until the focus enters the page.
void tab_into_page(HeadlessGallery& h) {
    for (int step = 0; step < 300 && !focused_section(h); ++step) h.t.press("tab");
    ASSERT_TRUE(focused_section(h));
}

class TabThroughPage : public ::testing::TestWithParam<Page> {};

TEST_P(TabThroughPage, ReachesEverySectionInOrderAndShiftTabWalksBack) {
    HeadlessGallery h(env({}), orvane::Theme::light(), GetParam());
    h.app().set_reduced_motion(true);
    tab_into_page(h);
    std::vector<std::size_t> forward{*focused_section(h)};
    for (const std::size_t row : walk_page(h, false))
        if (row != forward.back()) forward.push_back(row);
    // Every row from the first section on, none skipped, up to the last one holding a control (the
    // reference sections after it hold none).
    ASSERT_GE(forward.size(), 10u);
    for (std::size_t i = 1; i < forward.size(); ++i) EXPECT_EQ(forward[i], forward[i - 1] + 1) << i;

    // The focus wrapped to the window's first stop; Shift+Tab comes back to the page's last control
    // (found from the page's end upwards), then walks the same rows in reverse.
    h.t.press("shift-tab");
    ASSERT_EQ(focused_section(h), forward.back());
    std::vector<std::size_t> backward{forward.back()};
    for (const std::size_t row : walk_page(h, true))
        if (row != backward.back()) backward.push_back(row);
    EXPECT_EQ(std::vector<std::size_t>(forward.rbegin(), forward.rend()), backward);
}

INSTANTIATE_TEST_SUITE_P(Pages, TabThroughPage, ::testing::Values(Page::Button, Page::Table),
                         [](const auto& info) { return std::string(info.param.name()); });

// Shift+Tab from the header wraps to the page's last control, in a section the list has not built
// (the list scrolled back to the top): the one frame that builds it shows it focused and in view.
class TabIntoUnbuiltEnd : public ::testing::TestWithParam<Page> {};

TEST_P(TabIntoUnbuiltEnd, DrawsOneFrame) {
    HeadlessGallery h(env({}), orvane::Theme::light(), GetParam());
    h.app().set_reduced_motion(true);
    const ui::ListState list = gallery::pages::page_list_state(h.t.window(), h.app());
    const auto from_header = [&] {
        list.scroll_to({0, 0});
        h.t.click(HeadlessGallery::element("gh-link"));
    };
    // The end's rows built once before, as a visit there leaves them measured.
    from_header();
    h.t.press("shift-tab");
    from_header();
    ASSERT_FALSE(focused_section(h));
    int frames = 0;
    h.app().set_frame_presenter([&](ui::Window&, ui::App&) { ++frames; });
    h.t.press("shift-tab");
    EXPECT_EQ(frames, 1);
    EXPECT_TRUE(focused_section(h));
    EXPECT_TRUE(focus_inside(h, "content"));
}

// The end's rows never built: one frame builds them and shows the control the step lands on in the
// page's viewport, even at the foot of a section taller than it, with nothing left for a frame after it
// to change (the rows' first measurements and the focus ring included).
TEST_P(TabIntoUnbuiltEnd, FirstVisitShowsTheFocusInTheFrameThatBuildsTheEnd) {
    HeadlessGallery h(env({}), orvane::Theme::light(), GetParam());
    h.app().set_reduced_motion(true);
    h.t.click(HeadlessGallery::element("gh-link"));
    ASSERT_FALSE(focused_section(h));
    int frames = 0;
    bool shown = false;
    h.app().set_frame_presenter([&](ui::Window&, ui::App&) {
        if (++frames == 1) shown = focus_inside(h, "content");
    });
    h.t.press("shift-tab");
    EXPECT_EQ(frames, 1);
    EXPECT_TRUE(shown);
    EXPECT_TRUE(focused_section(h));
    EXPECT_TRUE(focus_inside(h, "content"));
    h.t.redraw();
    EXPECT_EQ(h.t.window().changed_area(), ui::Bounds{});
}

INSTANTIATE_TEST_SUITE_P(Pages, TabIntoUnbuiltEnd,
                         ::testing::Values(Page::Button, Page::Separator, Page::Toolbar, Page::Tabs, Page::Table),
                         [](const auto& info) { return std::string(info.param.name()); });

// Specimens that focus themselves (an auto-focused code field) or start open (a year picker) are built
// only as the page nears them: wheeling down the page, or Tabbing through it, never moves the focus by
// itself, so the view stays where the user scrolled it and the keys go where the user put them.
class SpecimensBuiltOnTheWay : public ::testing::TestWithParam<Page> {};

TEST_P(SpecimensBuiltOnTheWay, WheelingDownThePageLeavesTheFocusInTheSidebar) {
    HeadlessGallery h(env({}), orvane::Theme::light(), GetParam());
    h.app().set_reduced_motion(true);
    for (int step = 0; step < 8; ++step) h.t.press("tab");
    const auto entry = focused_entry(h);
    ASSERT_TRUE(entry);
    const ui::ListState list = gallery::pages::page_list_state(h.t.window(), h.app());
    const ui::Bounds content = h.bounds("content");
    const ui::Point margin{content.left() + 8, content.top() + 300};  // beside the specimens
    bool at_end = false;
    for (int step = 0; step < 1000 && !at_end; ++step) {
        const ui::ListOffset before = list.logical_scroll_top();
        h.t.scroll(margin, {0, -60});
        ASSERT_EQ(focused_entry(h), entry) << "wheel step " << step;
        at_end = list.logical_scroll_top() == before;
    }
    EXPECT_TRUE(at_end);
}

TEST_P(SpecimensBuiltOnTheWay, EachTabMovesTheFocusOnceAndItStaysWhereItLanded) {
    HeadlessGallery h(env({}), orvane::Theme::light(), GetParam());
    h.app().set_reduced_motion(true);
    tab_into_page(h);
    ui::Window& w = h.t.window();
    const ui::Keystroke tab = *ui::parse_keystroke("tab");
    for (int step = 0; step < 1000 && focused_section(h); ++step) {
        const auto origin = w.focused_id();
        std::optional<ui::FocusId> landed;
        h.app().set_frame_presenter([&](ui::Window& win, ui::App&) {
            if (!landed) landed = win.focused_id();
        });
        // Where the key sends the focus at once; a step into rows not built yet lands in the frame
        // that builds them.
        w.on_input(ui::KeyDownInput{tab, false});
        if (w.focused_id() != origin) landed = w.focused_id();
        h.t.key_up("tab");
        h.app().set_frame_presenter(nullptr);
        ASSERT_TRUE(landed);
        ASSERT_EQ(w.focused_id(), *landed) << "Tab " << step << " in row " << focused_section(h).value_or(0);
    }
    EXPECT_FALSE(focused_section(h));  // walked off the page's end
}

// Every component page, so that any specimen that focuses itself or starts open is walked past.
std::vector<Page> component_pages() {
    std::vector<Page> pages;
    for (const Page page : Page::all())
        if (page.docs_tab() == Page::AllComponents && page != Page::AllComponents) pages.push_back(page);
    return pages;
}

INSTANTIATE_TEST_SUITE_P(Pages, SpecimensBuiltOnTheWay, ::testing::ValuesIn(component_pages()),
                         [](const auto& info) { return std::string(info.param.name()); });

// An overlay hands the focus back to the holder it remembered when it opened; when that holder is no
// longer shown (the palette left its page, a drawer opened over another page), Tab still works from
// the window's start.
TEST(Keyboard, TabWorksAfterThePaletteLeavesThePageOfTheControlThatHeldTheFocus) {
    HeadlessGallery h(env({}), orvane::Theme::light(), Page::Button);
    h.app().set_reduced_motion(true);
    h.t.click(HeadlessGallery::element("btn-usage"));
    h.t.press("ctrl-k");
    h.t.type_text("Kbd");
    h.t.press("enter");
    h.t.advance(300);  // past the palette's exit
    ASSERT_EQ(h.gallery().current_page, Page::Kbd);
    ASSERT_FALSE(h.t.bounds_of(HeadlessGallery::element("btn-usage")));
    h.t.press("tab");
    EXPECT_EQ(h.t.window().focused_bounds(), h.t.bounds_of(HeadlessGallery::element("gh-link")));
}

TEST(Keyboard, TabReachesTheTriggerOfADrawerOpenedOverAnotherPageOnceEscapeClosesIt) {
    HeadlessGallery h(env({}), orvane::Theme::light(), Page::Button);
    h.app().set_reduced_motion(true);
    h.filter("press handler");
    h.t.click(HeadlessGallery::element("btn-press"));
    (void)h.apply("seq=1\npage=Drawer\npreview=component\nspecimen=dr-right\noverlays=1\n");
    h.t.press("escape");
    h.t.advance(300);  // past the drawer's exit
    const auto trigger = h.t.bounds_of(HeadlessGallery::element("dr-right-open"));
    ASSERT_TRUE(trigger);
    bool reached = false;
    for (int step = 0; step < 100 && !reached; ++step) {
        h.t.press("tab");
        reached = h.t.window().focused_bounds() == trigger;
    }
    EXPECT_TRUE(reached);
}

TEST(Keyboard, TabReachesATextFieldInTheSecondSectionAndTypingLandsInIt) {
    HeadlessGallery h(env({}), orvane::Theme::light(), Page::Form);
    h.app().set_reduced_motion(true);
    tab_into_page(h);
    for (int step = 0; step < 200; ++step) {
        const auto row = focused_section(h);
        ASSERT_TRUE(row) << "left the page at step " << step;
        if (*row >= 2 && h.t.window().input_handler()) break;
        h.t.press("tab");
    }
    ASSERT_TRUE(h.t.window().input_handler());
    h.t.type_text("Keyboard only");
    bool typed = false;
    for (const ui::AccessNode& node : h.t.accessibility_tree().nodes())
        typed = typed || (node.props.value && std::string_view(*node.props.value).ends_with("Keyboard only"));
    EXPECT_TRUE(typed);
    EXPECT_TRUE(focus_inside(h, "content"));
}

TEST(Keyboard, TabReachesEverySidebarEntryOnAShortWindow) {
    HeadlessGallery h(env({}), orvane::Theme::light(), Page::Button);
    h.t.resize({1280, 400});
    h.t.draw();
    std::vector<std::string> expected;
    for (const gallery::NavGroup& group : gallery::nav_groups())
        if (!group.pages.empty() && group.pages.front().docs_tab() == Page::AllComponents)
            for (const Page page : group.pages) expected.push_back("nav-" + std::string(page.name()));
    std::vector<std::string> reached;
    for (int step = 0; step < 200 && reached.size() < expected.size(); ++step) {
        h.t.press("tab");
        if (const auto entry = focused_entry(h)) {
            EXPECT_TRUE(focus_inside(h, "sidebar")) << *entry;
            if (reached.empty() || reached.back() != *entry) reached.push_back(*entry);
        }
    }
    EXPECT_EQ(reached, expected);
}

TEST(Keyboard, AFocusedEntryScrolledAwayKeepsFocusAndEnterStillActs) {
    HeadlessGallery h(env({}), orvane::Theme::light(), Page::Dropdown);
    for (int step = 0; step < 100 && focused_entry(h) != "nav-ButtonGroup"; ++step) h.t.press("tab");
    ASSERT_EQ(focused_entry(h), "nav-ButtonGroup");
    const ui::Bounds sidebar = h.bounds("sidebar");
    h.t.scroll({sidebar.left() + 100, sidebar.top() + 300}, {0, -1500});
    EXPECT_FALSE(focus_inside(h, "sidebar"));
    h.t.press("enter");
    EXPECT_EQ(h.gallery().current_page, Page::ButtonGroup);
    h.t.scroll({sidebar.left() + 100, sidebar.top() + 300}, {0, 1500});
    EXPECT_EQ(focused_entry(h), "nav-ButtonGroup");
}

TEST(Keyboard, AFocusedControlScrolledAwayKeepsFocusAndTabGoesOnFromIt) {
    HeadlessGallery h(env({}), orvane::Theme::light(), Page::Button);
    h.app().set_reduced_motion(true);
    tab_into_page(h);
    while (focused_section(h) == 0u) h.t.press("tab");
    const std::size_t row = *focused_section(h);
    const ui::Bounds content = h.bounds("content");
    h.t.scroll({content.left() + 300, content.top() + 300}, {0, -5000});
    EXPECT_EQ(focused_section(h), row);
    EXPECT_FALSE(focus_inside(h, "content"));
    // Enter on the code block's copy button still copies; Tab goes on next to it, back in view.
    for (int step = 0; step < 20 && focused_section(h) == row; ++step) h.t.press("tab");
    EXPECT_EQ(focused_section(h), row + 1);
    EXPECT_TRUE(focus_inside(h, "content"));
}

}  // namespace
