/*
 * Checks a navigation sidebar in two layers: plain functions that list the keyboard stops and pick
 * the one under the cursor, then the rendered widget under keys, pointer, collapsing and
 * accessibility lookups. groups() supplies the same entries to all tests, and the stop indices and
 * key walks below count on its order, so a change there shifts many of them. In the controlled
 * fixture the callbacks write into fields that the next render reads, which closes the loop an
 * application would close.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "orvane/components/focus_visible.hpp"
#include "orvane/components/icons.hpp"
#include "orvane/components/sidebar.hpp"
#include "orvane/element_id.hpp"
#include "orvane/theme/provider.hpp"

#include "harness.hpp"

namespace {

using orvane::IconName;
using orvane::KeySet;
using orvane::Sidebar;
using orvane::SidebarGroup;
using orvane::SidebarItem;
using orvane::SidebarStop;
using orvane::element_id::scoped;

// Builds nested ids such as nav, then "item", then "home"; the middle name keeps a heading and an
// item with equal keys apart.
ui::ElementId part(std::string_view name, std::string_view key) {
    return scoped(scoped(ui::ElementId("nav"), ui::SharedString(name)), ui::SharedString(key));
}

// The gallery's groups: Home, Inbox (badge "12"), Calendar, a disabled Archive; the collapsible
// "Projects" with Website and Dashboard; "Account" with Team and Settings.
std::vector<SidebarGroup> groups() {
    std::vector<SidebarGroup> list;
    std::vector<SidebarItem> main;
    main.push_back(SidebarItem("home", "Home").icon(IconName(IconName::House)));
    main.push_back(SidebarItem("inbox", "Inbox").icon(IconName(IconName::Inbox)).badge("12"));
    main.push_back(SidebarItem("calendar", "Calendar").icon(IconName(IconName::Calendar)));
    // Entry 3 of group 0. It is disabled, so {0, 3} appears in no list of stops.
    main.push_back(SidebarItem("archive", "Archive").icon(IconName(IconName::Archive)).is_disabled(true));
    list.push_back(SidebarGroup("main").items(std::move(main)));
    std::vector<SidebarItem> projects;
    projects.push_back(SidebarItem("website", "Website").icon(IconName(IconName::Globe)));
    projects.push_back(SidebarItem("dashboard", "Dashboard").icon(IconName(IconName::LayoutDashboard)));
    // Being collapsible is what makes the heading a stop. "Account" has a label too, but its
    // heading is not one.
    list.push_back(SidebarGroup("projects").label("Projects").is_collapsible(true).items(std::move(projects)));
    std::vector<SidebarItem> account;
    account.push_back(SidebarItem("team", "Team").icon(IconName(IconName::Users)));
    account.push_back(SidebarItem("settings", "Settings").icon(IconName(IconName::Settings)));
    list.push_back(SidebarGroup("account").label("Account").items(std::move(account)));
    return list;
}

// The arguments after the groups are the expanded keys, whether the sidebar is the narrow rail,
// and whether it is disabled.
TEST(SidebarStops, HeadingsFoldedGroupsAndTheRail) {
    const auto g = groups();
    using S = SidebarStop;
    // A stop is a group index with an entry index; an empty entry index stands for the group's
    // heading, as in {1, {}} for "Projects".
    const std::vector<S> open = {{0, 0}, {0, 1}, {0, 2}, {1, {}}, {1, 0}, {1, 1}, {2, 0}, {2, 1}};
    EXPECT_EQ(orvane::sidebar::stops(g, KeySet{"projects"}, false, false), open);
    // Folded: the heading stays, its entries go.
    EXPECT_EQ(orvane::sidebar::stops(g, KeySet{}, false, false), (std::vector<S>{{0, 0}, {0, 1}, {0, 2}, {1, {}}, {2, 0}, {2, 1}}));
    // The rail: no headings, every enabled entry, folded or not.
    EXPECT_EQ(orvane::sidebar::stops(g, KeySet{}, true, false),
              (std::vector<S>{{0, 0}, {0, 1}, {0, 2}, {1, 0}, {1, 1}, {2, 0}, {2, 1}}));
    // Disabling the sidebar leaves no stops, even with a group open.
    EXPECT_TRUE(orvane::sidebar::stops(g, KeySet{"projects"}, false, true).empty());
}

TEST(SidebarCursor, StoredKeyThenActiveEntryWhileFocused) {
    const auto g = groups();
    // Eight stops: 0 to 2 are Home, Inbox and Calendar, 3 is the Projects heading, 4 and 5 its
    // entries, 6 Team and 7 Settings.
    const auto stops = orvane::sidebar::stops(g, KeySet{"projects"}, false, false);
    using orvane::CursorKey;
    // A stored key that names a stop wins, with or without focus.
    EXPECT_EQ(orvane::sidebar::cursor_stop(g, stops, CursorKey::heading("projects"), false, std::nullopt), 3u);
    // Archive is no stop, so the stored key is passed over and the active entry, Team at 6, takes
    // its place.
    EXPECT_EQ(orvane::sidebar::cursor_stop(g, stops, CursorKey::item("archive"), true, ui::SharedString("team")), 6u);
    // Focused with neither a stored key nor an active entry: the first stop.
    EXPECT_EQ(orvane::sidebar::cursor_stop(g, stops, std::nullopt, true, std::nullopt), 0u);
    // Without focus and without a stored key there is no cursor, although an entry is active.
    EXPECT_EQ(orvane::sidebar::cursor_stop(g, stops, std::nullopt, false, ui::SharedString("team")), std::nullopt);
}

struct SidebarTest : orvane_test::ComponentTest {
    SidebarTest() : ComponentTest({.window = {800, 600}, .tab_stops = orvane_test::TabStops::Around}) {}

    std::vector<std::string> selects;
    std::vector<bool> collapses;
    // Read by each render and written by on_select; together they make the selection controlled.
    ui::SharedString active = "home";
    bool collapsed = false;

    // The gallery's controlled sidebar.
    void show_controlled() {
        // The lambda reads the fields anew on each render, so what a callback wrote shows in the
        // next one.
        show([this] {
            return ui::div().h(ui::px(420)).child(
                Sidebar("nav", groups())
                    .width(220)
                    .active_key(active)
                    .on_select([this](const ui::SharedString& key, ui::Window&, ui::App&) {
                        selects.emplace_back(key);
                        // Without this line a press would be reported but the highlight would stay
                        // on Home.
                        active = key;
                    })
                    .is_collapsed(collapsed)
                    .on_collapsed_change([this](const bool& on, ui::Window&, ui::App&) {
                        collapses.push_back(on);
                        collapsed = on;
                    }));
        });
    }
    // The cursor is looked up as the focused row by its name, while the focus handle itself
    // belongs to the sidebar as a whole.
    bool cursor_on(std::string_view name) { return focused(name); }
};

TEST_F(SidebarTest, KeyboardWalkFoldsTypesAheadAndSelects) {
    show_controlled();
    tab_to("Home");
    t.press("down");
    t.press("down");
    EXPECT_TRUE(cursor_on("Calendar"));
    t.press("down");  // Archive is never a stop
    EXPECT_TRUE(cursor_on("Projects"));
    // Left on an open heading folds its group, and right, further down, unfolds it again.
    t.press("left");
    t.draw();
    EXPECT_EQ(node(part("heading", "projects"))->props.expanded, false);
    t.press("down");  // folded entries are not stops
    EXPECT_TRUE(cursor_on("Team"));
    t.press("up");
    t.press("right");
    // Lets the unfolding run its course before the entries are used again.
    for (int i = 0; i < 5; ++i) t.advance(100);
    EXPECT_EQ(node(part("heading", "projects"))->props.expanded, true);
    // Typing a letter jumps to the entry whose label starts with it; Dashboard is the only one
    // with a D.
    t.press("d");
    EXPECT_TRUE(cursor_on("Dashboard"));
    t.press("enter");
    t.redraw();
    // Moving the cursor selected nothing on the way: the one report comes from Enter.
    EXPECT_EQ(selects, (std::vector<std::string>{"dashboard"}));
    EXPECT_TRUE(node(part("item", "dashboard"))->props.active_descendant);
    t.press("end");
    // End has reached Settings, and down from the last stop stays there without wrapping.
    t.press("down");
    EXPECT_TRUE(cursor_on("Settings"));
    t.press("home");
    EXPECT_TRUE(cursor_on("Home"));
}

// The rings of the first and last rows of a folding group are not cut by the panel's clip.
TEST_F(SidebarTest, TheRingOfARowInAFoldingGroupShowsWhole) {
    show_controlled();
    tab_to("Home");
    // End is Settings, and two steps up pass Team and reach Dashboard.
    t.press("end");
    t.press("up");
    t.press("up");  // Dashboard, the group's last row, then Website, its first
    for (const char* name : {"Dashboard", "Website"}) {
        SCOPED_TRACE(name);
        t.draw();
        ASSERT_TRUE(cursor_on(name));
        // The ring is found by its colour among the sprites of the frame just drawn. The pointer
        // goes into that scene, so it is used only before the next key press.
        const ui::MonochromeSprite* ring = nullptr;
        for (const ui::MonochromeSprite& s : t.scene().monochrome_sprites())
            if (s.color == colors().focus) ring = &s;
        ASSERT_NE(ring, nullptr);
        // The clip has to enclose the ring on all four sides; a clip drawn tight around the rows
        // would cut the ring's outer edge.
        const ui::Bounds& clip = ring->clip.bounds;
        EXPECT_LE(clip.left(), ring->bounds.left());
        EXPECT_LE(clip.top(), ring->bounds.top());
        EXPECT_GE(clip.right(), ring->bounds.right());
        EXPECT_GE(clip.bottom(), ring->bounds.bottom());
        t.press("up");
    }
}

TEST_F(SidebarTest, ModifiersAndShiftKeepTheCursor) {
    show_controlled();
    tab_to("Home");
    // A plain d would jump to Dashboard and a plain down would go to Inbox; with a modifier held,
    // neither moves the cursor.
    t.press("shift-d");
    t.press("ctrl-down");
    EXPECT_TRUE(cursor_on("Home"));
}

TEST_F(SidebarTest, PointerClickSelectsWithoutARingAndDisabledEntriesDoNothing) {
    show_controlled();
    t.click(part("item", "inbox"));
    t.draw();
    EXPECT_EQ(selects, (std::vector<std::string>{"inbox"}));
    // The click does give the sidebar the focus, but not the visible kind that draws a ring.
    EXPECT_FALSE(orvane::util::focus_visible(app));
    EXPECT_TRUE(orvane::util::tab_stop_handle(scoped(ui::ElementId("nav"), "focus"), t.window(), app).is_focused(t.window()));
    // The report was written back to `active`, so Inbox now has the soft accent of the active
    // entry.
    EXPECT_EQ(fill_of(part("item", "inbox")), colors().accent.soft());
    t.click(part("item", "archive"));
    EXPECT_EQ(selects.size(), 1u);
}

TEST_F(SidebarTest, CollapsedRailIs56WideAndShowsLabelsInTooltipsAtOnce) {
    show_controlled();
    EXPECT_EQ(t.bounds_of(ui::ElementId("nav"))->size.width, 220);
    t.click(scoped(ui::ElementId("nav"), "toggle"));
    t.draw();
    EXPECT_EQ(collapses, (std::vector<bool>{true}));
    EXPECT_EQ(t.bounds_of(ui::ElementId("nav"))->size.width, 56);
    EXPECT_EQ(t.bounds_of(part("item", "home"))->size.width, 40);
    // The toggle is named after what its next press does, so the name changes with the state.
    EXPECT_TRUE(node_named("Expand sidebar"));
    hover(part("item", "calendar"));
    t.draw();
    // One short step of 16 is enough for the tooltip, so it does not wait out a longer delay.
    t.advance(16);
    t.draw();
    EXPECT_TRUE(t.shows_text("Calendar"));
}

TEST_F(SidebarTest, UncontrolledStateLivesInTheSlots) {
    std::vector<KeySet> sets;
    show([&] {
        return ui::div().h(ui::px(420)).child(
            Sidebar("nav", groups()).default_active_key("home").on_expanded_change(
                [&](const KeySet& next, ui::Window&, ui::App&) { sets.push_back(next); }));
    });
    t.click(part("item", "team"));
    t.draw();
    EXPECT_EQ(fill_of(part("item", "team")), colors().accent.soft());
    t.click(part("heading", "projects"));
    for (int i = 0; i < 5; ++i) t.advance(100);
    // Projects starts open without being asked to, and folding it reports the set that is left,
    // which is empty.
    EXPECT_EQ(sets, (std::vector<KeySet>{KeySet{}}));
    EXPECT_FALSE(t.bounds_of(part("item", "website")));
}

TEST_F(SidebarTest, AccessibilityNodes) {
    show_controlled();
    EXPECT_EQ(node(ui::ElementId("nav"))->props.role, ui::Role::Navigation);
    // No name was passed to the sidebar; this is its default.
    EXPECT_EQ(std::string_view(*node(ui::ElementId("nav"))->props.name), "Sidebar");
    EXPECT_EQ(node(part("group", "projects"))->props.role, ui::Role::Group);
    EXPECT_EQ(node(part("heading", "projects"))->props.role, ui::Role::Button);
    EXPECT_EQ(node(part("heading", "projects"))->props.expanded, true);
    EXPECT_EQ(node(part("item", "inbox"))->props.role, ui::Role::Link);
    EXPECT_TRUE(node_named("Collapse sidebar"));
}

TEST_F(SidebarTest, ADisabledSidebarHasNoStopsAndADisabledToggle) {
    show([&] { return ui::div().h(ui::px(420)).child(Sidebar("nav", groups()).is_disabled(true)); });
    t.click(part("item", "home"));
    t.click(scoped(ui::ElementId("nav"), "toggle"));
    // The focus handle can still be fetched, but Tab no longer stops at it.
    EXPECT_FALSE(orvane::util::tab_stop_handle(scoped(ui::ElementId("nav"), "focus"), t.window(), app).is_tab_stop());
    // The click on Home did not make it active, or it would have the soft accent fill.
    EXPECT_EQ(fill_of(part("item", "home")), std::nullopt);
}

}  // namespace
