/*
 * Checks a page bar in two layers: plain functions and an unrendered Pagination first, for the
 * page window, the stacking width and which controls are enabled, then the rendered bar under
 * clicks and keys. The bar never moves by itself: a test passes a page, and a press only reports
 * the page it leads to. The rendered tests find cells and arrows through ids built from "pg", so
 * each bar shown there must carry that id.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "orvane/components/pagination.hpp"
#include "orvane/element_id.hpp"
#include "ui/text/text_elements.hpp"

#include "harness.hpp"

namespace {

using orvane::PageRef;
using orvane::Pagination;
using orvane::element_id::indexed;
using orvane::element_id::scoped;

// The window as text: numbers, and "…" for an ellipsis.
std::string window_text(std::size_t page, std::size_t total) {
    std::string out;
    for (const PageRef& entry : orvane::pagination::visible_pages(page, total)) {
        // Puts a space before each entry but the first, so the text has none at its end.
        if (!out.empty()) out += ' ';
        // An entry that is not a Num is taken to be an ellipsis.
        if (const auto* n = std::get_if<orvane::pagination::Num>(&entry)) {
            out += std::to_string(n->page);
        } else {
            out += "…";
        }
    }
    return out;
}

// Up to seven pages are all listed. Beyond that the window holds the first page, the last, and the
// current one with its neighbours, with an ellipsis for each gap, even a gap of one page. Page 12
// of 24 gives 1, a gap, 11 12 13, a gap, 24.
TEST(PageWindow, FollowsThePage) {
    struct Case {
        std::size_t page, total;
        const char* window;
    } cases[] = {
        {1, 7, "1 2 3 4 5 6 7"},
        {7, 7, "1 2 3 4 5 6 7"},
        {1, 8, "1 2 … 8"},
        {2, 8, "1 2 3 … 8"},
        {3, 8, "1 2 3 4 … 8"},
        {4, 8, "1 … 3 4 5 … 8"},  // an ellipsis for page 2 alone
        {5, 8, "1 … 4 5 6 … 8"},  // and one for page 7 alone
        {6, 8, "1 … 5 6 7 8"},
        {8, 8, "1 … 7 8"},
        {12, 24, "1 … 11 12 13 … 24"},
        {22, 24, "1 … 21 22 23 24"},
        {30, 24, "1 … 24"},  // past the end: no current cell
        {1, 5, "1 2 3 4 5"},
        {1, 1, "1"},
    };
    for (const Case& c : cases) EXPECT_EQ(window_text(c.page, c.total), c.window) << c.page << " of " << c.total;
}

// The fullest window is first, gap, three pages around the current one, gap, last: seven entries.
TEST(PageWindow, NeverHoldsMoreThanSevenEntries) {
    constexpr std::size_t MAX = std::numeric_limits<std::size_t>::max();
    // The largest totals also show that the window is computed without visiting each page, and a
    // page of MAX has no successor that fits the type.
    for (std::size_t total : {std::size_t{8}, std::size_t{50}, std::size_t{2000}, std::size_t{10000}, MAX})
        for (std::size_t page : {std::size_t{1}, total / 2, total - 1, total, MAX})
            EXPECT_LE(orvane::pagination::visible_pages(page, total).size(), 7u) << page << " of " << total;
}

// 640 is the first width that does not stack.
TEST(PageWindow, StacksBelowTheBreakpoint) {
    EXPECT_TRUE(orvane::pagination_stacks_for_width(639));
    EXPECT_FALSE(orvane::pagination_stacks_for_width(640));
    EXPECT_FALSE(orvane::pagination_stacks_for_width(1024));
}

TEST(PageEnablement, FollowsPageTotalAndKeys) {
    struct Case {
        std::size_t page, total;
        // Disabled keys share one number range with the pages: 0 is Previous, 1 to total are
        // pages, total + 1 is Next.
        std::vector<std::size_t> keys;
        bool previous, next;
    } cases[] = {
        {1, 1, {}, false, false},
        {0, 8, {}, false, true},        // page 0 reads as 1
        {8, 8, {}, true, false},
        {30, 24, {}, true, false},      // past the end Previous still steps back
        {4, 8, {0}, false, true},       // 0 names Previous
        {4, 8, {9}, true, false},       // total + 1 names Next
        {4, 8, {10, 5}, true, true},    // beyond total + 1 names nothing
    };
    // Previous needs a page above 1 and key 0 not disabled; Next needs a page below the total and
    // its own key not disabled. Both are answered without rendering.
    for (const Case& c : cases) {
        const Pagination p = Pagination("p", c.page, c.total).disabled_keys(c.keys);
        EXPECT_EQ(p.previous_enabled(), c.previous) << c.page << " of " << c.total;
        EXPECT_EQ(p.next_enabled(), c.next) << c.page << " of " << c.total;
    }
    // The key of Next at the largest total cannot wrap round to 0, which names Previous.
    constexpr std::size_t MAX = std::numeric_limits<std::size_t>::max();
    EXPECT_EQ(orvane::pagination::next_key(MAX), MAX);
    // At this total the key of Next is held at MAX, so disabling MAX turns off Next and leaves
    // Previous alone.
    const Pagination last = Pagination("p", 3, MAX).disabled_keys({MAX});
    EXPECT_TRUE(last.previous_enabled());
    EXPECT_FALSE(last.next_enabled());
    // Page 2 is not among the disabled keys; disabling the whole bar is enough to turn it off.
    EXPECT_FALSE(Pagination("p", 3, 8).is_disabled(true).page_enabled(2));
}

struct PaginationTest : orvane_test::ComponentTest {
    PaginationTest() : ComponentTest({.window = {800, 600}, .tab_stops = orvane_test::TabStops::Around}) {}

    std::vector<std::size_t> reported;
    orvane::PageChange record() {
        return [this](const std::size_t& page, ui::Window&, ui::App&) { reported.push_back(page); };
    }
    // The id carries the page number and not the position in the row, so cell(8) is page 8
    // wherever the gaps fall.
    static ui::ElementId cell(std::size_t n) { return indexed(ui::ElementId("pg"), "page", n); }
    static ui::ElementId prev() { return scoped(ui::ElementId("pg"), "prev"); }
    static ui::ElementId next() { return scoped(ui::ElementId("pg"), "next"); }
};

TEST_F(PaginationTest, PressesReportTargetPagesAndTheBarKeepsItsOwnPage) {
    // The page passed is 4 on each render, so after Previous reports 3, Next still counts from 4
    // and reports 5.
    show([&] { return Pagination("pg", 4, 8).on_change(record()); });
    t.click(prev());
    t.click(next());
    t.click(cell(8));
    t.click(cell(4));  // the current page is pressable too
    EXPECT_EQ(reported, (std::vector<std::size_t>{3, 5, 8, 4}));
    EXPECT_EQ(node(cell(4))->props.name, ui::SharedString("4"));
    EXPECT_TRUE(t.bounds_of(cell(4)));
    // The window for page 4 of 8 is 1, a gap, 3 4 5, a gap, 8.
    EXPECT_FALSE(t.bounds_of(cell(2)));  // hidden behind the ellipsis
}

TEST_F(PaginationTest, DisabledControlsAreDimmedInertAndOutOfTheTabOrder) {
    // Two reasons to be disabled: Previous because the page is 1, and page 2 because its key is
    // listed.
    show([&] { return Pagination("pg", 1, 8).disabled_keys({2}).on_change(record()); });
    t.click(prev());
    t.click(cell(2));
    EXPECT_TRUE(reported.empty());

    // The window is 1 2 … 8; Tab from "before" skips Previous and page 2: page 1, then page 8.
    tab_to("Before");
    t.press("tab");
    EXPECT_TRUE(part_focused(cell(1)));
    t.press("tab");
    EXPECT_TRUE(part_focused(cell(8)));
    // Enter and space each activate the focused cell. The bar still shows page 1, so page 8 is
    // reported twice.
    t.press("enter");
    t.press("space");
    EXPECT_EQ(reported, (std::vector<std::size_t>{8, 8}));
}

TEST_F(PaginationTest, PastTheEndNoCellIsCurrentAndPreviousStepsBack) {
    show([&] { return Pagination("pg", 30, 24).on_change(record()); });
    t.click(prev());
    t.click(next());
    // Previous goes from 30 to 29, not to the last page, and Next reports nothing.
    EXPECT_EQ(reported, std::vector<std::size_t>{29});
    // 1 and 24 are the only cells shown here, and neither has the fill of a current page.
    for (std::size_t n : {1, 24}) EXPECT_FALSE(fill_of(cell(n))) << n;
}

TEST_F(PaginationTest, TheActiveCellRestsOnTheNeutralFill) {
    show([&] { return Pagination("pg", 2, 5); });
    EXPECT_EQ(fill_of(cell(2)), colors().default_.color);
    EXPECT_FALSE(fill_of(cell(3)));
}

TEST_F(PaginationTest, LinkContentSeesEveryShownPageAndOnlyTheActiveOneAsActive) {
    std::vector<std::pair<std::size_t, bool>> seen;
    show([&] {
        // Cleared at the start of each render, so the list holds the pages of the last one only.
        seen.clear();
        return Pagination("pg", 5, 12).link([&](std::size_t n, bool active) {
            seen.emplace_back(n, active);
            return ui::AnyElement(ui::Text(ui::SharedString(active ? "[" + std::to_string(n) + "]" : std::to_string(n))));
        });
    });
    // The builder runs for numbers only; the two gaps around 4 5 6 do not call it.
    EXPECT_EQ(seen, (std::vector<std::pair<std::size_t, bool>>{{1, false}, {4, false}, {5, true}, {6, false}, {12, false}}));
    EXPECT_TRUE(t.shows_text("[5]"));
}

TEST_F(PaginationTest, SizesSetTheCellHeight) {
    for (auto [size, cell_px] : {std::pair{orvane::Size::Sm, 28.0f}, {orvane::Size::Md, 32.0f}, {orvane::Size::Lg, 36.0f}}) {
        show([size] { return Pagination("pg", 1, 3).size(size); });
        EXPECT_EQ(t.bounds_of(cell(2))->size.height, cell_px);
        // The height is exact but the width is only a floor, so a cell may be wider than it is
        // tall.
        EXPECT_GE(t.bounds_of(cell(2))->size.width, cell_px);
    }
}

TEST_F(PaginationTest, TheSummaryStacksAboveTheRowInANarrowWindow) {
    // Returns whether page 1 sits more than 10 px below the top of the bar, which means the
    // summary is above it, and the cell's left edge.
    const auto layout = [&](float width) {
        // Resized before showing, so that the bar is laid out at the new width.
        t.resize({width, 400});
        show([] { return Pagination("pg", 1, 3).summary("Page 1 of 3"); });
        const auto first = t.bounds_of(cell(1));
        const auto root = t.bounds_of(ui::ElementId("pg"));
        return std::pair{first->origin.y > root->origin.y + 10, first->origin.x};
    };
    EXPECT_FALSE(layout(640).first);
    const auto [stacked, x] = layout(639);
    EXPECT_TRUE(stacked);
    EXPECT_LT(x, 60);  // the row starts at the left edge
}

TEST_F(PaginationTest, WithoutAHandlerEnabledControlsStillLookEnabled) {
    show([] { return Pagination("pg", 2, 3); });
    EXPECT_TRUE(node(prev()));
    tab_to("Before");
    t.press("tab");
    // The first Tab after "Before" lands on Previous, so a missing handler does not take it out of
    // the tab order. Focus is held under the id "prev-focus", apart from the "prev" that is
    // clicked.
    EXPECT_TRUE(orvane::util::tab_stop_handle(scoped(ui::ElementId("pg"), "prev-focus"), t.window(), app)
                    .is_focused(t.window()));
    t.press("enter");  // nothing to report to, nothing breaks
}

}  // namespace
