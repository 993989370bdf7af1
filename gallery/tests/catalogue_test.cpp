/*
 * Pins the page catalogue by position as well as by content: the full page list must equal the
 * sidebar groups laid end to end, and each page's index must be its place in that list. The later
 * checks build on this, since the documentation tab and the import line are expected by index
 * range. Titles are the lookup key, so they must be unique and lead back to their page. Adding or
 * moving a page means updating the total, the group sizes and possibly those ranges.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "catalogue.hpp"

namespace {

using gallery::Page;

TEST(Catalogue, AllIsEveryPageOnceInSidebarOrderAndMatchesTheGroups) {
    const auto all = Page::all();
    ASSERT_EQ(all.size(), 79u);
    std::vector<Page> grouped;
    for (const auto& group : gallery::nav_groups()) grouped.insert(grouped.end(), group.pages.begin(), group.pages.end());
    // Must hold before the loop, which uses one index for both lists.
    ASSERT_EQ(grouped.size(), all.size());
    for (std::size_t i = 0; i < all.size(); ++i) {
        EXPECT_EQ(all[i].index(), i);
        EXPECT_EQ(grouped[i], all[i]);
    }
}

TEST(Catalogue, GroupsInOrder) {
    std::vector<std::pair<std::string, std::size_t>> groups;
    for (const auto& g : gallery::nav_groups()) groups.emplace_back(std::string(g.name), g.pages.size());
    // A vector of pairs and not a map, because order counts and "Overview" occurs twice. The sizes
    // add up to the 79 pages expected above.
    const std::vector<std::pair<std::string, std::size_t>> expected = {
        {"Overview", 1},     {"Overview", 1},      {"Versions", 1},      {"Getting Started", 8},
        {"Buttons", 4},      {"Collections", 3},   {"Colors", 6},        {"Controls", 2},
        {"Data Display", 3}, {"Date and Time", 6}, {"Feedback", 6},      {"Forms", 13},
        {"Layout", 4},       {"Media", 2},         {"Navigation", 6},    {"Overlays", 7},
        {"Pickers", 3},      {"Typography", 2},    {"Utilities", 1},
    };
    EXPECT_EQ(groups, expected);
    // Value order, not alphabetical.
    EXPECT_EQ(gallery::nav_groups()[15].pages[2], Page::Sheet);
    EXPECT_EQ(gallery::nav_groups()[15].pages[3], Page::Modal);
    EXPECT_EQ(gallery::nav_groups()[17].pages[0], Page::Kbd);
}

TEST(Catalogue, FromTitleIsExactAndFirstInSidebarOrder) {
    struct Case {
        const char* title;
        std::optional<Page> page;
    };
    // Besides real titles, the cases hold near misses: a variant name, an added space inside,
    // before or after, and a change of case. Each must give nullopt, so the lookup neither trims
    // nor folds case.
    const Case cases[] = {
        {"v0.15.5", Page::ReleaseCurrent},
        {"AvatarGroup", Page::AvatarGroup},
        {"Label & Messages", Page::FieldSlots},
        {"Input OTP", Page::InputOtp},
        {"Button", Page::Button},
        {"Date Range Picker", Page::DateRangePicker},
        {"Introduction", Page::Introduction},
        {"Typography", Page::Typography},
        {"FieldSlots", std::nullopt},  // variant names are not titles
        {"Avatar Group", std::nullopt},
        {" AvatarGroup", std::nullopt},
        {"avatargroup", std::nullopt},
        {"v0.15.5 ", std::nullopt},
        {" Button", std::nullopt},
        {"button", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(Page::from_title(c.title), c.page) << c.title;
}

TEST(Catalogue, TitlesAreUniqueAndRoundTrip) {
    std::set<std::string_view> titles;
    for (Page p : Page::all()) {
        EXPECT_FALSE(p.title().empty());
        EXPECT_FALSE(p.description().empty());
        // insert reports false for a title already seen. Two pages sharing one would also break
        // the round trip below, as a lookup can return only one of them.
        EXPECT_TRUE(titles.insert(p.title()).second) << p.title();
        EXPECT_EQ(Page::from_title(p.title()), p);
    }
}

TEST(Catalogue, DocsTabAndImportLines) {
    for (Page p : Page::all()) {
        const std::size_t i = p.index();
        // The first four groups hold 1 + 1 + 1 + 8 = 11 pages, so index 11 is the first page of
        // Buttons. Index 0 goes to AllComponents, 1 and 2 to Releases, 3 to 10 to Introduction,
        // and the rest to AllComponents again.
        const Page expected_tab = i == 0 || i >= 11 ? Page::AllComponents
                                  : i <= 2          ? Page::Releases
                                                    : Page::Introduction;
        EXPECT_EQ(p.docs_tab(), expected_tab) << p.name();
        if (i <= 10) {
            EXPECT_TRUE(p.import_line().empty()) << p.name();
        } else {
            EXPECT_TRUE(p.import_line().starts_with("#include <orvane/")) << p.name();
            EXPECT_NE(p.import_line().find(".hpp> // "), std::string_view::npos) << p.name();
        }
    }
    EXPECT_EQ(Page(Page::Button).import_line(), "#include <orvane/prelude.hpp> // Button, Size, Variant");
    EXPECT_EQ(Page(Page::Toast).import_line(), "#include <orvane/components/toast.hpp> // Toast, ToastViewport");
    EXPECT_EQ(Page(Page::Switch).import_line(), "#include <orvane/components/switch.hpp> // Switch");
}

TEST(Catalogue, NamesFormIdsAndTabsLand) {
    EXPECT_EQ(Page(Page::FieldSlots).name(), "FieldSlots");
    EXPECT_EQ(Page(Page::FieldSlots).title(), "Label & Messages");
    EXPECT_EQ(Page(Page::InputOtp).name(), "InputOtp");
    const auto tabs = gallery::docs_tabs();
    // The three landings are the same pages that docs_tab is expected to answer with in the test
    // above.
    EXPECT_EQ(tabs[0].label, "Getting Started");
    EXPECT_EQ(tabs[0].landing, Page::Introduction);
    EXPECT_EQ(tabs[1].landing, Page::AllComponents);
    EXPECT_EQ(tabs[2].landing, Page::Releases);
}

}  // namespace
