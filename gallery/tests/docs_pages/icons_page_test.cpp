// The Icons page: the search keeps the icons whose names hold the lower-cased text, and the page's
// count line and grid follow typing in its search field.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../shell/shell_fixture.hpp"
#include "app/gallery.hpp"
#include "orvane/components/icons.hpp"
#include "orvane/components/input.hpp"
#include "pages/docs.hpp"

namespace {

using gallery::Page;
using gallery::pages::icons_count_line;
using gallery::pages::icons_matching;
using gallery_test::HeadlessGallery;
using orvane::IconName;

// Looks the indices up in IconName::ALL and keeps their order, so the front and back of the result
// are the first and last icon kept.
std::vector<std::string> names(const std::vector<std::size_t>& kept) {
    std::vector<std::string> out;
    for (const std::size_t i : kept) out.emplace_back(IconName::ALL[i].name());
    return out;
}

TEST(IconsPage, TheSearchKeepsTheNamesHoldingTheLowerCasedText) {
    struct Case {
        std::string search;
        std::size_t count;
        std::string first, last;
    };
    for (const Case& c : std::vector<Case>{
             {"", 245, "activity", "zoom-out"},
             {"arrow", 12, "arrow-down", "arrow-up-to-line"},
             {"ARROW", 12, "arrow-down", "arrow-up-to-line"},  // lower-cased first
             {"-to-", 2, "arrow-down-to-line", "arrow-up-to-line"},
             {"no such icon", 0, "", ""},
         }) {
        // The size is asserted before the ends are read: a wrong count ends the test here, and an
        // expected count of zero skips on, so front() and back() are not called on an empty
        // vector.
        const std::vector<std::string> kept = names(icons_matching(c.search));
        ASSERT_EQ(kept.size(), c.count) << c.search;
        if (c.count == 0) continue;
        EXPECT_EQ(kept.front(), c.first) << c.search;
        EXPECT_EQ(kept.back(), c.last) << c.search;
    }
    EXPECT_EQ(icons_count_line(245), "245 of 245 icons from lucide-static 1.31.0");
}

TEST(IconsPage, TypingInTheSearchFieldNarrowsTheGridAndTheSearchSurvivesTheFilter) {
    HeadlessGallery g(gallery_test::env({}), orvane::Theme::light(), Page::Icons);
    g.filter("all icons");
    EXPECT_TRUE(g.t.shows_text(icons_count_line(245)));
    EXPECT_TRUE(g.t.shows_text("zoom-out"));
    // The field's element id is built from the entity id of the gallery's own search state, so it
    // has to be read from this running gallery.
    const ui::ElementId field("input", g.gallery().icon_search.entity_id());
    g.t.click(field);
    g.t.type_text("ARROW");
    EXPECT_TRUE(g.t.shows_text(icons_count_line(12)));
    EXPECT_TRUE(g.t.shows_text("arrow-up-to-line"));
    EXPECT_FALSE(g.t.shows_text("zoom-out"));
    // Typing adds to what is there: the text becomes "ARROWx", which no icon name holds, so the
    // count falls from 12 to 0.
    g.t.type_text("x");
    EXPECT_TRUE(g.t.shows_text(icons_count_line(0)));
    EXPECT_FALSE(g.t.shows_text("arrow-down"));
    // Another section alone, then back: the search is kept.
    g.filter("sizes");
    EXPECT_TRUE(g.t.shows_text("Xs 12px"));
    EXPECT_TRUE(g.t.shows_text("Xl 24px"));
    g.filter("all icons");
    // The stored query keeps the case as typed; lower-casing belongs to the matching.
    EXPECT_EQ(g.gallery().icon_query, "ARROWx");
    EXPECT_TRUE(g.t.shows_text(icons_count_line(0)));
}

}  // namespace
