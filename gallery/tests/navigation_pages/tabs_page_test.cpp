// The Tabs page in the headless gallery: every section answers its title and every specimen key a
// preview, component ids are no keys, and the controlled specimens and the sidebar write the Gallery.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "../pages/section_sweep.hpp"
#include "../shell/shell_fixture.hpp"
#include "orvane/element_id.hpp"
#include "pages/components/navigation/navigation_pages.hpp"

namespace {

using gallery::Page;
using gallery_test::HeadlessGallery;
using orvane::element_id::scoped;

// Checks the Tabs page the way its users meet it: a filter brings a section or a single specimen
// on screen, then clicks and key presses go to elements addressed by scoped ids, and the outcome
// is read from the Gallery's fields, the accessibility nodes, the painted text and the laid-out
// bounds. The two small id builders and the two tables feed the tests. Some tests follow which
// state a list writes, others measure whether labels, pills and arrows stay inside their boxes.
// The measuring tests filter first and then draw, as they compare painted text with layout.
ui::ElementId tab(std::string_view tabs, std::string_view key) {
    return scoped(scoped(ui::ElementId(ui::SharedString(tabs)), "tab"), ui::SharedString(key));
}
// Sidebar entries carry their kind in the id, so an item and a heading with the same key stay
// apart. The sidebar's toggle hangs directly under the sidebar's id and is not reached through
// this helper.
ui::ElementId nav(std::string_view name, std::string_view key) {
    return scoped(scoped(ui::ElementId("tabs-sidebar-nav"), ui::SharedString(name)), ui::SharedString(key));
}

// Some titles contain others, as Vertical is found in Secondary Variant Vertical. A test that
// filters by a short word can therefore have more than one section on screen.
const std::vector<std::string> SECTIONS = {
    "Usage", "Vertical", "Overflow", "Disabled Tab", "Secondary Variant", "Secondary Variant Vertical",
    "With Separator", "Alignment", "Label Size", "Sizes", "Vertical Tab Width", "Wrapping Labels", "Full Width",
    "Icon-Only Segmented Control", "Icon-Only Toolbar Segments", "Primary", "Sidebar"};

// Specimen key -> an element inside it.
const std::vector<std::pair<std::string, ui::ElementId>> SPECIMENS = {
    {"tabs-main", tab("tabs-usage", "overview")},
    {"tabs-vertical", tab("tabs-vertical", "account")},
    {"tabs-overflow", tab("tabs-overflow-vertical", "v1")},
    {"tabs-disabled", tab("tabs-disabled", "closed")},
    {"tabs-separator", tab("tabs-separator", "three")},
    {"tabs-secondary", tab("tabs-secondary", "videos")},
    {"tabs-secondary-vertical", tab("tabs-secondary-vertical", "home")},
    {"tabs-alignment", tab("tabs-align-Secondary-End", "privacy")},
    {"tabs-label-size", tab("tabs-label-size", "b")},
    {"tabs-sizes", tab("tabs-size-sm", "a")},
    {"tabs-vertical-min-width", tab("tabs-vertical-min-width", "c")},
    {"tabs-wrapping", tab("tabs-vertical-wrapping", "billing")},
    {"tabs-full-width", tab("tabs-full-width", "archived")},
    {"tabs-icon-segmented", tab("tabs-icon-segmented", "dark")},
    {"tabs-icon-toolbar", tab("tabs-icon-toolbar", "discard")},
    {"tabs-primary", tab("tabs-primary", "music")},
    {"tabs-sidebar", nav("item", "home")},
};

TEST(TabsPage, EverySectionAnswersItsTitleAsSectionFilter) {
    gallery_test::expect_sections_answer_filters(Page::Tabs, SECTIONS);
}

TEST(TabsPage, EverySpecimenKeyAnswersAPreviewAndComponentIdsNone) {
    HeadlessGallery g(gallery_test::env({}), orvane::Theme::light(), Page::Tabs);
    // The same gallery takes one key after another, so every request also has to displace the
    // specimen shown before it.
    for (const auto& [key, id] : SPECIMENS) {
        g.filter("", key, true);
        EXPECT_TRUE(g.t.bounds_of(id)) << key;
    }
    g.filter("", "tabs-usage", true);  // a Tabs id, not a specimen key
    for (const auto& [key, id] : SPECIMENS) EXPECT_FALSE(g.t.bounds_of(id)) << key;
    // A requested specimen whose section the section filter rejects gives nothing either.
    g.filter("usage", "tabs-disabled", true);
    EXPECT_FALSE(g.t.bounds_of(tab("tabs-disabled", "closed")));
}

TEST(TabsPage, TheVerticalFilterPreviewsTheFirstMatchingSection) {
    HeadlessGallery g(gallery_test::env({}), orvane::Theme::light(), Page::Tabs);
    // No specimen is named, only a title filter that several sections match. A preview shows one
    // specimen, so the Vertical section wins and the later Secondary Variant Vertical stays out.
    g.filter("vertical", std::nullopt, true);
    EXPECT_TRUE(g.t.bounds_of(tab("tabs-vertical", "team")));
    EXPECT_FALSE(g.t.bounds_of(tab("tabs-secondary-vertical", "home")));
}

// The secondary list writes tab_underline and the primary list tab_solid. After each click the
// other field is checked too, so a list that wrote both would be caught.
TEST(TabsPage, TheTwoControlledListsWriteTheirOwnFields) {
    HeadlessGallery g(gallery_test::env({}), orvane::Theme::light(), Page::Tabs);
    g.filter("secondary variant");
    g.t.click(tab("tabs-secondary", "videos"));
    EXPECT_EQ(g.gallery().tab_underline, "videos");
    EXPECT_EQ(g.gallery().tab_solid, "music");
    EXPECT_EQ(g.t.access_node(tab("tabs-secondary", "videos"))->props.selected, true);
    // This list is on screen under the same filter, yet it keeps its own selection and does not
    // follow the click on videos.
    EXPECT_EQ(g.t.access_node(tab("tabs-secondary-vertical", "home"))->props.selected, true);
    g.filter("primary");
    EXPECT_EQ(g.t.access_node(tab("tabs-primary", "music"))->props.selected, true);
    g.t.click(tab("tabs-primary", "home"));
    EXPECT_EQ(g.gallery().tab_solid, "home");
    EXPECT_EQ(g.gallery().tab_underline, "videos");
}

TEST(TabsPage, UncontrolledListsKeepTheirSelectionAndTheClosedTabStaysShut) {
    HeadlessGallery g(gallery_test::env({}), orvane::Theme::light(), Page::Tabs);
    g.filter("disabled tab");
    // The press on the disabled tab must leave the selection where it was, on the open tab.
    g.t.click(tab("tabs-disabled", "closed"));
    EXPECT_EQ(g.t.access_node(tab("tabs-disabled", "open"))->props.selected, true);
    g.filter("overflow");
    EXPECT_TRUE(g.t.shows_text("Content 1"));
    EXPECT_EQ(g.t.access_node(tab("tabs-overflow-vertical", "v1"))->props.selected, true);
}

// The painted box of `label` that overlaps the tab, which must hold it whole; the tab must lie inside
// its list's visible part.
void expect_label_inside(HeadlessGallery& g, std::string_view tabs, std::string_view key, std::string_view label,
                         bool one_line) {
    // The helper runs in loops, so the trace tells which list and label failed. An ASSERT in here
    // leaves only the helper; the calling test goes on with its next label.
    SCOPED_TRACE(std::string(tabs) + " " + std::string(label));
    const auto box = g.t.bounds_of(tab(tabs, key));
    const auto viewport = g.t.bounds_of(scoped(ui::ElementId(ui::SharedString(tabs)), "scroller"));
    ASSERT_TRUE(box && viewport);
    // Only left and right are compared with the scroller, so a tab further down a vertical list
    // may lie below the visible part.
    EXPECT_GE(box->left(), viewport->left());
    EXPECT_LE(box->right(), viewport->right());
    // The same words may be painted elsewhere on the page, so a match counts only if it overlaps
    // this tab. It stays empty if the label was not painted at all, which the ASSERT below turns
    // into a failure.
    std::optional<ui::Bounds> text;
    for (const auto& painted : g.t.window().painted_texts())
        if (painted.text.view() == label && painted.bounds.intersects(*box)) text = painted.bounds;
    ASSERT_TRUE(text);
    EXPECT_GE(text->left(), box->left());
    EXPECT_LE(text->right(), box->right());
    EXPECT_GE(text->top(), box->top());
    EXPECT_LE(text->bottom(), box->bottom());
    if (one_line) {
        // One line of label text is 20 high; a label that wrapped would be taller even if it still
        // fitted its tab.
        EXPECT_EQ(text->size.height, 20);
    }
}

TEST(TabsPage, VerticalListsShowWholeLabelsAtEightyPixelsOrMore) {
    HeadlessGallery g(gallery_test::env({}), orvane::Theme::light(), Page::Tabs);
    // The specimen key and the id of the list inside it are separate columns because they can
    // differ: tabs-overflow is the specimen, tabs-overflow-vertical the list measured in it. The
    // overflow case has to stay last, as the arrow checks after the loop use the preview it leaves
    // on screen.
    const struct {
        std::string specimen, tabs;
        std::vector<std::pair<std::string, std::string>> labels;
    } cases[] = {
        {"tabs-vertical", "tabs-vertical", {{"account", "Account"}, {"billing", "Billing"}, {"team", "Team"}}},
        {"tabs-secondary-vertical", "tabs-secondary-vertical", {{"home", "Home"}, {"music", "Music"}, {"videos", "Videos"}}},
        {"tabs-overflow", "tabs-overflow-vertical", {{"v1", "Section 1"}, {"v2", "Section 2"}, {"v3", "Section 3"}}},
    };
    for (const auto& c : cases) {
        g.filter("", c.specimen, true);
        // The label check reads painted text, so the newly filtered specimen has to be painted
        // before it.
        g.t.draw();
        for (const auto& [key, label] : c.labels) {
            EXPECT_GE(g.t.bounds_of(tab(c.tabs, key))->size.width, 80) << key;
            expect_label_inside(g, c.tabs, key, label, true);
        }
    }
    // Each overflowing list shows its one arrow over its own tray, never outside it.
    for (const char* list : {"tabs-overflow", "tabs-overflow-vertical"}) {
        const ui::ElementId id{ui::SharedString(std::string_view(list))};
        const auto arrow = g.t.bounds_of(scoped(id, "scroll-next"));
        const auto tray = g.t.bounds_of(scoped(id, "scroller"));
        ASSERT_TRUE(arrow && tray) << list;
        // The arrow's centre has to lie in the tray; its edges are not tested.
        EXPECT_TRUE(tray->contains(arrow->center())) << list;
        // The lists have not been scrolled, so there is nothing to go back to and the backward
        // arrow must be absent.
        EXPECT_FALSE(g.t.bounds_of(scoped(id, "scroll-prev"))) << list;
    }
}

TEST(TabsPage, WrappedLabelsStayInsideTheirOwnPills) {
    HeadlessGallery g(gallery_test::env({}), orvane::Theme::light(), Page::Tabs);
    g.filter("", "tabs-wrapping", true);
    g.t.draw();
    const std::vector<std::pair<std::string, std::string>> shares = {
        {"profile", "Profile and account security and recovery"},
        {"notifications", "Notification preferences and delivery"},
        {"billing", "Billing and invoices"}};
    for (const auto& [key, label] : shares) expect_label_inside(g, "tabs-wrapping", key, label, false);
    // Neighbours are compared in pairs, which needs the table above to run from left to right.
    // Touching edges are allowed: a pill ending at 200 may be followed by one starting at 200.
    for (std::size_t i = 1; i < shares.size(); ++i)
        EXPECT_LE(g.t.bounds_of(tab("tabs-wrapping", shares[i - 1].first))->right(),
                  g.t.bounds_of(tab("tabs-wrapping", shares[i].first))->left());
    // This label ends in one more word than its horizontal counterpart, and painted text is
    // matched in full, so the two strings are not interchangeable.
    expect_label_inside(g, "tabs-vertical-wrapping", "profile", "Profile and account security and recovery settings", false);
    expect_label_inside(g, "tabs-vertical-wrapping", "billing", "Billing and invoices", false);
    // In the vertical list the pills follow one another downwards, so here it is bottom against
    // top.
    EXPECT_LE(g.t.bounds_of(tab("tabs-vertical-wrapping", "profile"))->bottom(),
              g.t.bounds_of(tab("tabs-vertical-wrapping", "billing"))->top());
}

TEST(TabsPage, IconOnlyListsNameTabsByLabelAndShowNoPanel) {
    HeadlessGallery g(gallery_test::env({}), orvane::Theme::light(), Page::Tabs);
    g.t.resize({1280, 2400});  // both icon-only sections in view
    g.filter("icon-only");
    // With no text on the tab, the accessible name is the only place where its label can be read.
    EXPECT_EQ(std::string_view(*g.t.access_node(tab("tabs-icon-segmented", "system"))->props.name), "System");
    EXPECT_EQ(std::string_view(*g.t.access_node(tab("tabs-icon-toolbar", "duplicate"))->props.name), "Duplicate");
    EXPECT_EQ(g.t.bounds_of(tab("tabs-icon-toolbar", "duplicate"))->size, (ui::Size{32, 32}));
    EXPECT_FALSE(g.t.bounds_of(scoped(ui::ElementId("tabs-icon-segmented"), "tabpanel")));
    g.filter("full width");
    EXPECT_FLOAT_EQ(g.t.bounds_of(scoped(ui::ElementId("tabs-full-width"), "tablist"))->size.width, 420);
}

TEST(TabsPage, TheSidebarSelectsCollapsesAndNeverPicksArchive) {
    HeadlessGallery g(gallery_test::env({}), orvane::Theme::light(), Page::Tabs);
    g.filter("", "tabs-sidebar", true);  // the whole frame in view, its footer included
    EXPECT_TRUE(g.t.shows_text("Page: home"));
    EXPECT_TRUE(g.t.shows_text("Acme Inc."));
    // One click has to reach both the state and the page text. The press on archive afterwards
    // must change neither from inbox, so it comes second, when a wrong pick would show.
    g.t.click(nav("item", "inbox"));
    EXPECT_EQ(g.gallery().sidebar_active, "inbox");
    EXPECT_TRUE(g.t.shows_text("Page: inbox"));
    g.t.click(nav("item", "archive"));
    EXPECT_EQ(g.gallery().sidebar_active, "inbox");
    g.t.click(scoped(ui::ElementId("tabs-sidebar-nav"), "toggle"));
    EXPECT_TRUE(g.gallery().sidebar_collapsed);
    EXPECT_TRUE(g.t.shows_text("A"));
    EXPECT_FLOAT_EQ(g.t.bounds_of(ui::ElementId("tabs-sidebar-nav"))->size.width, 56);
    // The same toggle leads back, and the full width of 220 must return with it; a collapsed
    // sidebar measures 56.
    g.t.click(scoped(ui::ElementId("tabs-sidebar-nav"), "toggle"));
    EXPECT_FALSE(g.gallery().sidebar_collapsed);
    EXPECT_FLOAT_EQ(g.t.bounds_of(ui::ElementId("tabs-sidebar-nav"))->size.width, 220);
}

TEST(TabsPage, TheSidebarKeyboardWalk) {
    HeadlessGallery g(gallery_test::env({}), orvane::Theme::light(), Page::Tabs);
    g.filter("sidebar");
    // The click puts the keyboard on calendar; the key presses that follow start from there.
    g.t.click(nav("item", "calendar"));
    g.t.press("down");  // past the disabled Archive
    const auto heading = g.t.access_node(nav("heading", "projects"));
    ASSERT_TRUE(heading);
    // The heading is marked as the current entry for the keyboard, which is separate from the page
    // selection in sidebar_active.
    EXPECT_TRUE(heading->props.active_descendant);
    g.t.press("left");
    // The node is looked up again after the key press, so the value read belongs to the new state.
    EXPECT_EQ(g.t.access_node(nav("heading", "projects"))->props.expanded, false);
    // Right opens the heading that left had closed. The letter then moves to the entry starting
    // with it, dashboard, and enter picks that entry; the order of the three presses matters.
    g.t.press("right");
    g.t.press("d");
    g.t.press("enter");
    EXPECT_EQ(g.gallery().sidebar_active, "dashboard");
}

}  // namespace
