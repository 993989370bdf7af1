// The Table page in the headless gallery: its sections answer their titles, only wrapped specimens
// answer a preview, and the controlled demos store what their tables report and show it on the next
// frame, like a user would see it.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "../pages/section_sweep.hpp"
#include "../shell/shell_fixture.hpp"
#include "environment.hpp"
#include "orvane/element_id.hpp"
#include "pages/components/display/display_pages.hpp"
#include "pages/scaffold.hpp"
#include "pages/specimens.hpp"

namespace {

using gallery::Page;
using gallery_test::HeadlessGallery;
using orvane::SortDirection;
using orvane::element_id::indexed;
using orvane::element_id::scoped;

// The titles are spelt out here and not read from the page, so the sweep compares the page with a
// separate list. A retitled section needs its entry changed too, and the show() calls that name
// it.
const std::vector<std::string> TABLE_SECTIONS{
    "Usage",           "Secondary Variant", "Async Loading",  "Sorting",
    "Selection",       "Expandable Rows",   "Pagination",     "Column Resizing",
    "Empty State",     "Virtualization",    "Custom Cells",   "Row Hover",
    "Variants",        "Custom sort indicator", "Selection Behavior", "Narrow Width",
    "Loading",         "Column Reordering", "Cell Selection", "Frozen Columns"};

// The table's id is the root that the helpers below extend. They have to build the same path as
// the table does: a lookup under an id that nothing carries finds nothing, which would also
// satisfy a check that something is absent. For that reason a helper used in such a check should
// be seen to find something elsewhere.
ui::ElementId base(std::string_view table) { return ui::ElementId(ui::SharedString(table)); }
ui::ElementId row_of(std::string_view table, std::size_t i) { return indexed(base(table), "row", i); }
ui::ElementId grid_of(std::string_view table) { return scoped(base(table), "grid"); }
// The index is the place on screen, not the column's original number: once columns are reordered,
// header 0 is whichever column stands first.
ui::ElementId header_of(std::string_view table, std::size_t c) { return indexed(base(table), "header", c); }
// Sort controls are named by column label instead of index, nested as table, then "sort", then the
// label.
ui::ElementId sort_of(std::string_view table, std::string_view label) {
    return scoped(scoped(base(table), "sort"), ui::SharedString(label));
}

// GoogleTest builds a new fixture object for each test, so every test starts with its own gallery
// on the Table page and no selection or sort carries over from another.
struct TablePage : ::testing::Test {
    HeadlessGallery g{gallery_test::env({}), orvane::Theme::light(), Page::Table};

    // Shows the section alone, scrolled so that its table's top is in view.
    void show(std::string_view section, std::string_view table) {
        // The title is lower-cased before it goes in as the filter. The ASSERT lines below leave
        // only this helper when they fail; the calling test goes on with its next statement.
        g.filter(gallery_test::lower(std::string(section)));
        ASSERT_TRUE(g.scroll_to_show(gallery::pages::section_code_id("Table", section))) << section;
        const ui::ListState list = gallery::pages::page_list_state(g.t.window(), g.app());
        const auto at = g.t.bounds_of(grid_of(table));
        ASSERT_TRUE(at) << table;
        // Only a table whose top lies above the viewport needs the correction. With the table at
        // 40 and the viewport at 100 the offset is 40 - 100 - 20 = -80, which leaves a gap of 20
        // above the table. The redraw lets later bounds and clicks use the new position.
        if (at->top() < list.viewport_bounds().top()) {
            list.scroll_by(at->top() - list.viewport_bounds().top() - 20);
            g.t.redraw();
        }
    }
    bool selected(std::string_view table, std::size_t i) {
        // A row without an access node and a row that reports no selection state both read as not
        // selected, so a false answer does not prove that the row is on screen.
        const ui::AccessNode* n = g.t.access_node(row_of(table, i));
        return n && n->props.selected.value_or(false);
    }
    // The top of the first painted text that reads `text`.
    std::optional<float> top_of(std::string_view text) {
        // The match is on the complete text, and the first hit in paint order wins. Nothing
        // painted gives no value, which callers use to tell hidden rows from shown ones.
        for (const auto& painted : g.t.window().painted_texts())
            if (painted.text.view() == text) return painted.bounds.top();
        return std::nullopt;
    }
};

TEST(TablePageSections, EverySectionAnswersItsTitleAsSectionFilter) {
    gallery_test::expect_sections_answer_filters(Page::Table, TABLE_SECTIONS);
}

TEST_F(TablePage, OnlyWrappedSpecimensAnswerAPreview) {
    for (const std::string id : {"tbl-secondary-variant", "tbl-column-reorder", "tbl-cell-selection", "tbl-frozen-columns"}) {
        // An empty section filter, a specimen id and true ask for the preview of that one
        // specimen.
        g.filter("", id, true);
        EXPECT_TRUE(gallery::pages::specimen_found(g.app())) << id;
        EXPECT_TRUE(g.t.bounds_of(header_of(id, 0))) << id;
    }
    // The last preview of the loop is still up, so this shows that the other tables of the page
    // are left out of it.
    EXPECT_FALSE(g.t.bounds_of(header_of("tbl-usage", 0)));
    // A table id is no specimen id: the preview stays empty.
    for (const std::string id : {"tbl-usage", "tbl-sorting"}) {
        g.filter("", id, true);
        EXPECT_FALSE(gallery::pages::specimen_found(g.app())) << id;
        // Both halves matter: the lookup reports no specimen, and the page does not fall back to
        // showing the section that holds the table.
        EXPECT_FALSE(g.t.bounds_of(header_of(id, 0))) << id;
    }
}

TEST_F(TablePage, APreviewWithoutASpecimenShowsTheFirstSectionTheFilterAccepts) {
    const std::vector<std::pair<std::string, std::string>> cases{
        {"variant", "tbl-secondary-variant"},  // not Variants, which comes later
        {"loading", "tbl-async-loading"},      // not Loading
        {"selection", "tbl-selection"},        // not Selection Behavior
        {"sort", "tbl-sorting"},
    };
    for (const auto& [fragment, table] : cases) {
        // Without an id the fragment alone chooses. "selection", for one, is part of Selection,
        // Selection Behavior and Cell Selection, and page order decides between them.
        g.filter(fragment, std::nullopt, true);
        EXPECT_TRUE(g.t.bounds_of(grid_of(table))) << fragment;
    }
    // The loop ended on "sort", so "variant" is set again before checking that the later Variants
    // section stays out.
    g.filter("variant", std::nullopt, true);
    EXPECT_FALSE(g.t.bounds_of(header_of("tbl-variant-primary", 0)));
    // A fragment that no title contains must not bring up the first section of the page in its
    // place.
    g.filter("no such section", std::nullopt, true);
    EXPECT_FALSE(g.t.bounds_of(header_of("tbl-usage", 0)));
}

TEST_F(TablePage, SortingAsksTheTableAndOrdersItsOwnRows) {
    show("Sorting", "tbl-sorting");
    EXPECT_TRUE(g.t.shows_text("Unsorted"));
    EXPECT_FALSE(g.t.bounds_of(indexed(scoped(base("tbl-sorting"), "sort-indicator"), "column", 0)));
    // The defaults make a missing text read as "not above": without CEO the left side is 1e9, and
    // without Tech Lead the right side is -1. The checks for true therefore also prove that both
    // rows are painted.
    const auto ceo_above_lead = [&] { return top_of("CEO").value_or(1e9f) < top_of("Tech Lead").value_or(-1); };
    EXPECT_TRUE(ceo_above_lead());

    g.t.click(sort_of("tbl-sorting", "Name"));
    // The click has to travel through the Gallery: the stored descriptor, the caption, the
    // indicator and the row order are each checked, since any one of them could lag behind the
    // others.
    EXPECT_EQ(g.gallery().table_sort, orvane::SortDescriptor("Name", SortDirection::Ascending));
    EXPECT_TRUE(g.t.shows_text("Sorted by Name Ascending"));
    EXPECT_TRUE(g.t.bounds_of(indexed(scoped(base("tbl-sorting"), "sort-indicator"), "column", 0)));
    EXPECT_TRUE(ceo_above_lead());

    g.t.click(sort_of("tbl-sorting", "Name"));
    // A second click on the same column turns the direction round.
    EXPECT_TRUE(g.t.shows_text("Sorted by Name Descending"));
    EXPECT_FALSE(ceo_above_lead());

    // Another column always starts ascending.
    g.t.click(sort_of("tbl-sorting", "Role"));
    // The sort was descending before this click, so an ascending result shows that the direction
    // is not carried over to the new column.
    EXPECT_EQ(g.gallery().table_sort, orvane::SortDescriptor("Role", SortDirection::Ascending));
    EXPECT_TRUE(g.t.shows_text("Sorted by Role Ascending"));
    EXPECT_TRUE(ceo_above_lead());

    // Status is no sort control.
    EXPECT_FALSE(g.t.bounds_of(sort_of("tbl-sorting", "Status")));
    // Header 2 is Status. Clicking the header itself, and not just finding no sort control in it,
    // must leave the stored descriptor as it was.
    g.t.click(header_of("tbl-sorting", 2));
    EXPECT_EQ(g.gallery().table_sort, orvane::SortDescriptor("Role", SortDirection::Ascending));
}

TEST_F(TablePage, SelectAllFillsTheControlledSelectionAndItsCount) {
    show("Selection", "tbl-selection");
    EXPECT_TRUE(g.t.shows_text("0 selected"));
    g.t.click(scoped(base("tbl-selection"), "select-all"));
    // The selection holds row keys as strings. In this demo they equal the row numbers, which is
    // why selected() can be asked by index just below.
    EXPECT_EQ(g.gallery().table_selection, (std::vector<ui::SharedString>{"0", "1", "2"}));
    EXPECT_TRUE(g.t.shows_text("3 selected"));
    for (std::size_t i = 0; i < 3; ++i) EXPECT_TRUE(selected("tbl-selection", i)) << i;
    // The table shows exactly what the Gallery holds.
    g.change([](gallery::Gallery& s) { s.table_selection = {"1"}; });
    // The new list was written straight into the Gallery without a click, so rows 0 and 2 can lose
    // their mark only by reading the stored state again.
    EXPECT_FALSE(selected("tbl-selection", 0));
    EXPECT_TRUE(selected("tbl-selection", 1));
    EXPECT_TRUE(g.t.shows_text("1 selected"));
}

TEST_F(TablePage, ReplaceBehaviourKeepsTheSeededRowAndMakesAPressTheSoleSelection) {
    show("Selection Behavior", "tbl-selection-replace");
    const std::string_view table = "tbl-selection-replace";
    // Row 0 is selected before any input; the steps below depend on it being the only one.
    EXPECT_TRUE(selected(table, 0));
    // Unchecking the only selected row leaves it selected.
    g.t.click(indexed(base(table), "select", 0));
    EXPECT_TRUE(selected(table, 0));
    // Escape is the second way to try to empty the selection, and it must fail like the checkbox
    // did.
    g.t.press("escape");
    EXPECT_TRUE(selected(table, 0));
    // This presses the row itself, not its checkbox. The old row has to lose its mark, where a
    // toggle would have left both selected.
    g.t.click(row_of(table, 2));
    EXPECT_FALSE(selected(table, 0));
    EXPECT_TRUE(selected(table, 2));
}

TEST_F(TablePage, CellSelectionFeedsTheReportedCellBack) {
    show("Cell Selection", "tbl-cell-selection");
    EXPECT_TRUE(g.t.shows_text("Selected: nothing"));
    // Cells are nested under their row, so the path is table, row, cell, with the column counted
    // from 0.
    const auto cell = [](std::size_t row, std::size_t column) {
        return indexed(row_of("tbl-cell-selection", row), "cell", column);
    };
    g.t.click(cell(1, 1));
    // The first part of a TableCell is the row's key, a string, and the second the column's index,
    // a number.
    EXPECT_EQ(g.gallery().table_selected_cell, orvane::TableCell("1", 1));
    EXPECT_TRUE(g.t.shows_text("Selected: row 1, Role"));
    EXPECT_TRUE(g.t.access_node(cell(1, 1))->props.selected.value_or(false));
    // The arrows continue from the clicked cell: Right goes from row 1, column 1 to column 2,
    // which is Status, and Down goes on to row 2.
    g.t.press("right");
    g.t.press("down");
    EXPECT_TRUE(g.t.shows_text("Selected: row 2, Status"));
    // The table shows what the Gallery holds; an index past the columns reads "?".
    g.change([](gallery::Gallery& s) { s.table_selected_cell = orvane::TableCell("0", 0); });
    EXPECT_TRUE(g.t.access_node(cell(0, 0))->props.selected.value_or(false));
    // Cell (2, 2) was the selected one until the write, so it has to give up its mark when the
    // stored cell changes.
    EXPECT_FALSE(g.t.access_node(cell(2, 2))->props.selected.value_or(false));
    g.change([](gallery::Gallery& s) { s.table_selected_cell = orvane::TableCell("0", 7); });
    EXPECT_TRUE(g.t.shows_text("Selected: row 0, ?"));
}

TEST_F(TablePage, ColumnReorderingFeedsTheReportedOrderBack) {
    show("Column Reordering", "tbl-column-reorder");
    const std::string_view table = "tbl-column-reorder";
    EXPECT_TRUE(g.t.shows_text("Order: Name, Role, Status"));
    // Reads the accessible name of the header at place p. A missing header or name gives an empty
    // string, which fails the comparison and does not crash the test.
    const auto label = [&](std::size_t p) {
        const ui::AccessNode* n = g.t.access_node(header_of(table, p));
        return n && n->props.name ? std::string(n->props.name->view()) : std::string();
    };
    // A drag of Name onto Status's place.
    const ui::Point from = g.t.bounds_of(header_of(table, 0))->center();
    // Both points are taken before the button goes down, so the drag aims at where the headers
    // stood at rest.
    const ui::Point onto = g.t.bounds_of(header_of(table, 2))->center();
    g.t.mouse_down(from);
    // A small step comes before the jump to the target, so the drag is made of more than one move.
    g.t.mouse_move({from.x + 20, from.y}, {});
    g.t.mouse_move(onto, {});
    g.t.mouse_up(onto);
    // The list gives, for each place, the original index of the column shown there: {1, 2, 0}
    // reads Role, Status, Name.
    EXPECT_EQ(g.gallery().table_column_order, (std::vector<std::size_t>{1, 2, 0}));
    EXPECT_TRUE(g.t.shows_text("Order: Role, Status, Name"));
    EXPECT_EQ(label(0), "Role");
    // Alt+Left on the focused Name header brings it back one place, the focus with it.
    g.t.click(header_of(table, 2));
    // Name now stands at place 2. The presses take the order from {1, 2, 0} to {1, 0, 2} and then
    // to {0, 1, 2}; the second works on Name only if the focus moved along with it.
    g.t.press("alt-left");
    g.t.press("alt-left");
    EXPECT_TRUE(g.t.shows_text("Order: Name, Role, Status"));
    EXPECT_EQ(label(0), "Name");
    // An index past the columns reads "?".
    g.change([](gallery::Gallery& s) { s.table_column_order = {0, 1, 9}; });
    EXPECT_TRUE(g.t.shows_text("Order: Name, Role, ?"));
}

TEST_F(TablePage, FrozenColumnsKeepTheNameWhileTheRestScroll) {
    show("Frozen Columns", "tbl-frozen-columns");
    const std::string_view table = "tbl-frozen-columns";
    const ui::ElementId name_cell = indexed(row_of(table, 1), "cell", 0);
    // The positions are read before scrolling, as the checks below compare against them. The cell
    // must be laid out here, since its bounds are dereferenced without a test.
    const ui::Bounds name = *g.t.bounds_of(name_cell);
    const float role = g.t.bounds_of(header_of(table, 1))->left();
    EXPECT_EQ(g.t.bounds_of(header_of(table, 0))->left(), name.left());
    // The pointer is over the frozen name cell, so this also shows that scrolling there moves the
    // other columns.
    g.t.scroll(name.center(), {-120, 0});
    EXPECT_EQ(*g.t.bounds_of(name_cell), name);
    // Header and body cells must shift by the same 120, or the headings would no longer stand over
    // their columns.
    EXPECT_FLOAT_EQ(g.t.bounds_of(header_of(table, 1))->left(), role - 120);
    EXPECT_FLOAT_EQ(g.t.bounds_of(indexed(row_of(table, 2), "cell", 1))->left(), role - 120);
    // Selecting a row still spans both parts.
    g.t.click(indexed(row_of(table, 0), "cell", 2));
    // The click landed on column 2, in the scrolling part, and still selects the row as a whole.
    EXPECT_TRUE(selected(table, 0));
}

TEST_F(TablePage, TheCustomIndicatorReplacesTheChevronAndNeverSorts) {
    show("Custom sort indicator", "tbl-custom-sort-indicator");
    EXPECT_TRUE(g.t.shows_text("▲"));
    // With a custom indicator there is no sort control to find, so the click below goes to the
    // header cell itself.
    EXPECT_FALSE(g.t.bounds_of(sort_of("tbl-custom-sort-indicator", "Name")));
    g.t.click(header_of("tbl-custom-sort-indicator", 0));
    EXPECT_TRUE(g.t.shows_text("▲"));
    // table_sort is the field the Sorting demo writes; here it must stay without a value after the
    // click.
    EXPECT_FALSE(g.gallery().table_sort.has_value());
}

TEST_F(TablePage, NarrowWidthKeepsItsColumnsAndScrolls) {
    show("Narrow Width", "tbl-narrow-width");
    // The widths add up to 500, while the box checked below is at most 320 wide. The columns must
    // keep these widths and scroll, not shrink to fit.
    const std::vector<float> widths{180, 150, 170};
    for (std::size_t c = 0; c < widths.size(); ++c) {
        const auto header = g.t.bounds_of(header_of("tbl-narrow-width", c));
        ASSERT_TRUE(header) << c;
        EXPECT_EQ(header->size.width, widths[c]) << c;
    }
    EXPECT_LE(g.t.bounds_of(scoped(base("tbl-narrow-width"), "scroll-x"))->size.width, 320);
}

// At the smallest window the narrow table shows that Department lies to its right: a bar in view along
// the part of the table on screen, that drags it in; a keyboard user Tabs to the table and brings it in
// with Right.
TEST_F(TablePage, NarrowWidthShowsItsHiddenColumnAndReachesItByDragAndKeys) {
    // The window is resized before show(), because show() scrolls by measured positions that a
    // later resize would make stale.
    g.t.resize(gallery::MIN_WINDOW_SIZE);
    show("Narrow Width", "tbl-narrow-width");
    const ui::ElementId department = header_of("tbl-narrow-width", 2);
    const ui::Bounds view = *g.t.bounds_of(scoped(base("tbl-narrow-width"), "scroll-x"));
    // The rest of the test means something only if the column starts well out of sight, so this
    // stops the test when it does not.
    ASSERT_GT(g.t.bounds_of(department)->right(), view.right() + 100);  // out of sight
    const auto bar = g.t.bounds_of(scoped(base("tbl-narrow-width"), "scroll-x-bar"));
    ASSERT_TRUE(bar);
    // The bar has to end inside both the table's box and the window, whichever ends higher;
    // otherwise it could exist and still not be seen. The half pixel absorbs rounding.
    EXPECT_LE(bar->bottom(), std::min(view.bottom(), gallery::MIN_WINDOW_SIZE.height) + 0.5f);
    EXPECT_GE(bar->top(), view.top());

    // Grabs the bar 10 px in from its left end and pulls to its right end, which should take the
    // content as far as it goes.
    g.t.mouse_down({bar->left() + 10, bar->center().y});
    g.t.mouse_move({bar->right(), bar->center().y});
    g.t.mouse_up({bar->right(), bar->center().y});
    g.t.redraw();
    // At the end of the scroll range the last column's right edge meets the right edge of the
    // view.
    EXPECT_NEAR(g.t.bounds_of(department)->right(), view.right(), 1.0f);  // dragged to the end

    // 1000 is more than the 500 px of all columns together, so it reaches the start from any
    // scroll position.
    g.t.scroll(view.center(), {1000, 0});  // back to the start
    g.t.redraw();
    // The table's one stop is its tray, 320 px wide around the scrolling box.
    const auto on_table = [&] {
        // Focus is recognised by geometry, not by id: the focused element must contain the origin
        // and the centre of the scrolling box. The 320 limit rules out a wider element around it.
        const auto focused = g.t.window().focused_bounds();
        const auto box = g.t.bounds_of(scoped(base("tbl-narrow-width"), "scroll-x"));
        return focused && box && focused->size.width <= 320 && focused->contains(box->origin) &&
               focused->contains(box->center());
    };
    // The cap ends the loop if Tab never reaches the table; the assertion after it then reports
    // the failure.
    for (int i = 0; i < 300 && !on_table(); ++i) g.t.press("tab");
    ASSERT_TRUE(on_table());
    const float before = g.t.bounds_of(department)->left();
    g.t.press("right");
    // One press of Right scrolls by 40, so the column moves 40 to the left.
    EXPECT_NEAR(g.t.bounds_of(department)->left(), before - 40, 0.5f);
}

TEST_F(TablePage, TheEmptyStateAndThePlainSectionsShowTheirContent) {
    show("Empty State", "tbl-empty-state");
    EXPECT_TRUE(g.t.shows_text("No results found"));
    // The headers stay in place although there are no rows beneath them.
    EXPECT_TRUE(g.t.bounds_of(header_of("tbl-empty-state", 1)));
    show("Variants", "tbl-variant-primary");
    // Both tables belong to the one Variants section, so a single show() is enough to find them,
    // the primary one above the secondary.
    EXPECT_TRUE(g.t.bounds_of(header_of("tbl-variant-primary", 0)));
    EXPECT_TRUE(g.t.bounds_of(header_of("tbl-variant-secondary", 0)));
    EXPECT_LT(g.t.bounds_of(header_of("tbl-variant-primary", 0))->top(),
              g.t.bounds_of(header_of("tbl-variant-secondary", 0))->top());
}

TEST_F(TablePage, TheDemosKeepTheirStateAcrossAVisitElsewhere) {
    show("Sorting", "tbl-sorting");
    // Three demos each get a state of a different kind: a sort, a row selection and a selected
    // cell. All are set before leaving, so one overwriting another would show up too.
    g.t.click(sort_of("tbl-sorting", "Name"));
    show("Selection", "tbl-selection");
    g.t.click(indexed(base("tbl-selection"), "select", 1));
    show("Cell Selection", "tbl-cell-selection");
    g.t.click(indexed(row_of("tbl-cell-selection", 2), "cell", 0));
    // Going to another page and back has the Table page built anew; what survives must come from
    // the Gallery.
    g.change([](gallery::Gallery& s) { s.current_page = Page::Chip; });
    g.change([](gallery::Gallery& s) { s.current_page = Page::Table; });
    show("Selection", "tbl-selection");
    EXPECT_TRUE(g.t.shows_text("1 selected"));
    EXPECT_TRUE(selected("tbl-selection", 1));
    show("Sorting", "tbl-sorting");
    EXPECT_TRUE(g.t.shows_text("Sorted by Name Ascending"));
    show("Cell Selection", "tbl-cell-selection");
    EXPECT_TRUE(g.t.shows_text("Selected: row 2, Name"));
}

TEST_F(TablePage, ExpandableRowsOpenAndCloseThroughTheStoredList) {
    show("Expandable Rows", "tbl-expandable-rows");
    // Chevrons are found by row key, not by index, so the id stays the same when rows open or
    // close above it.
    const auto chevron = [](std::string_view key) {
        return scoped(scoped(base("tbl-expandable-rows"), "expand"), ui::SharedString(key));
    };
    // The titles shown, top to bottom.
    const auto titles = [&] {
        std::vector<std::pair<float, std::string>> found;
        // Titles that are not painted are skipped, so closed branches drop out. The order of this
        // list has no effect, because the hits are sorted by their top edge.
        for (const char* title : {"Documents", "Reports", "Weekly Report", "Budget", "Contract.pdf", "Photos", "Holiday.jpg"})
            if (const auto top = top_of(title)) found.emplace_back(*top, title);
        std::ranges::sort(found);
        std::vector<std::string> out;
        for (auto& [top, title] : found) out.push_back(title);
        return out;
    };
    using V = std::vector<std::string>;
    using Keys = std::vector<ui::SharedString>;
    // Only the two top rows show at first, which means that the stored list starts without open
    // rows.
    EXPECT_EQ(titles(), (V{"Documents", "Photos"}));
    g.t.click(chevron("documents"));
    EXPECT_EQ(g.gallery().demo_selection("tbl-expanded"), (Keys{"documents"}));
    EXPECT_EQ(titles(), (V{"Documents", "Reports", "Contract.pdf", "Photos"}));
    g.t.click(chevron("reports"));
    EXPECT_EQ(g.gallery().demo_selection("tbl-expanded"), (Keys{"documents", "reports"}));
    EXPECT_EQ(titles(), (V{"Documents", "Reports", "Weekly Report", "Budget", "Contract.pdf", "Photos"}));
    g.t.click(chevron("documents"));
    // Closing the parent removes only its own key. "reports" stays stored although its row is now
    // hidden.
    EXPECT_EQ(g.gallery().demo_selection("tbl-expanded"), (Keys{"reports"}));
    EXPECT_EQ(titles(), (V{"Documents", "Photos"}));
    g.t.click(chevron("documents"));
    // The reopened key goes to the end of the list, and Reports comes back already open because
    // its key was kept.
    EXPECT_EQ(g.gallery().demo_selection("tbl-expanded"), (Keys{"reports", "documents"}));
    EXPECT_EQ(titles(), (V{"Documents", "Reports", "Weekly Report", "Budget", "Contract.pdf", "Photos"}));
}

TEST_F(TablePage, ThePagerPagesTheRowsAndTheSummary) {
    show("Pagination", "tbl-pagination");
    // Six rows at two to a page make three pages, the limits used in the cases below.
    EXPECT_TRUE(g.t.shows_text("1 to 2 of 6 results"));
    EXPECT_TRUE(g.t.shows_text("CEO") && g.t.shows_text("Tech Lead"));
    const struct {
        float stored;
        const char* summary;
        const char* role;
    } cases[] = {
        {2, "3 to 4 of 6 results", "Support"},
        {3, "5 to 6 of 6 results", "Marketing"},
        {0, "1 to 2 of 6 results", "CEO"},    // page 0 shows page 1
        {-4, "1 to 2 of 6 results", "CEO"},
        {99, "5 to 6 of 6 results", "Sales Manager"},  // kept within the three pages
    };
    for (const auto& c : cases) {
        // The value is written directly, so numbers that lie outside the three pages can be tried.
        // Page 2 starts at row (2 - 1) * 2 + 1 = 3, while 99 is held at page 3 and shows 5 to 6.
        g.change([&](gallery::Gallery& s) { s.set_demo_value("tbl-page", c.stored); });
        EXPECT_TRUE(g.t.shows_text(c.summary)) << c.stored;
        // The caption alone could be right over the wrong rows, so a role from the expected page
        // has to be visible too.
        EXPECT_TRUE(g.t.shows_text(c.role)) << c.stored;
    }
}

TEST_F(TablePage, ResizingTheNameColumnFeedsTheControlledWidthBack) {
    show("Column Resizing", "tbl-column-resizing");
    EXPECT_TRUE(g.t.shows_text("Ready. Name: 220px · Role: 180px"));
    const ui::ElementId handle = indexed(base("tbl-column-resizing"), "resize", 0);
    // The point is read once. The handle moves with the column's edge during the drag, but later
    // moves are given relative to this first place.
    const ui::Point at = g.t.bounds_of(handle)->center();
    g.t.mouse_down(at);
    g.t.mouse_move({at.x + 40.4f, at.y}, {});
    // 220 + 40.4 is 260.4, which the caption shows as 260.
    EXPECT_TRUE(g.t.shows_text("Resizing. Name: 260px · Role: 180px"));
    g.t.mouse_move({at.x - 400, at.y}, {});
    // 220 - 400 would be negative; the width stops at 120 instead.
    EXPECT_TRUE(g.t.shows_text("Resizing. Name: 120px · Role: 180px"));  // never under 120
    g.t.mouse_up({at.x - 400, at.y});
    // Releasing the button changes only the first word; the width stays the last one reported.
    EXPECT_TRUE(g.t.shows_text("Saved. Name: 120px · Role: 180px"));
    // Checks the header as laid out, since the caption could be right while the table ignores the
    // stored width.
    EXPECT_EQ(g.t.bounds_of(header_of("tbl-column-resizing", 0))->size.width, 120);
}

TEST_F(TablePage, VirtualTablesBuildOnlyTheRowsInView) {
    show("Virtualization", "tbl-virtualization");
    EXPECT_TRUE(g.t.bounds_of(row_of("tbl-virtualization", 0)));
    // Row 20 lies outside the view and must have no bounds, as rows are built only when needed.
    EXPECT_FALSE(g.t.bounds_of(row_of("tbl-virtualization", 20)));
    EXPECT_TRUE(g.t.shows_text("Signed up this week"));
    // Assistive tools are told the full size of the grid, 1001 by 2, and not the few rows that
    // were built.
    EXPECT_EQ(g.t.access_node(scoped(base("tbl-virtualization"), "grid"))->props.grid_size,
              (std::pair<std::size_t, std::size_t>{1001, 2}));
}

// The first frame that shows the page already lines the headers up with their columns: the widths
// measured from the cells while it is built are laid out before anything of it is painted.
TEST(TablePageFirstFrame, LinesTheHeadersUpWithTheirColumns) {
    // The gallery starts on Button, so the switch below produces the first frame with the table in
    // it.
    HeadlessGallery g(gallery_test::env({}), orvane::Theme::light(), Page::Button);
    std::vector<std::pair<std::optional<ui::Bounds>, std::optional<ui::Bounds>>> shown;  // header, first cell
    g.app().set_frame_presenter([&](ui::Window&, ui::App&) {
        // Only the first call records anything. A later frame that put the headers right would
        // otherwise hide a first one that was off.
        if (!shown.empty()) return;
        for (std::size_t c = 0; c < 4; ++c)
            shown.emplace_back(g.t.bounds_of(header_of("tbl-usage", c)),
                               g.t.bounds_of(indexed(row_of("tbl-usage", 0), "cell", c)));
    });
    g.change([](gallery::Gallery& s) { s.current_page = Page::Table; });
    // Four entries prove that the presenter ran during the change; without this the loop below
    // could pass by having nothing to compare.
    ASSERT_EQ(shown.size(), 4u);
    for (std::size_t c = 0; c < shown.size(); ++c) {
        const auto& [header, cell] = shown[c];
        ASSERT_TRUE(header && cell) << c;
        // No tolerance is given: header and cell must share the same left edge and width.
        EXPECT_EQ(header->left(), cell->left()) << c;
        EXPECT_EQ(header->size.width, cell->size.width) << c;
    }
}

TEST(TablePageNumber, StoredValuesSaturateIntoACount) {
    using gallery::pages::table_page_number;
    // In C++, converting a NaN, -1 or a float too large for size_t directly is undefined, so each
    // needs a settled result: 0 for NaN and negatives, the largest size_t for the rest. 3e38 shows
    // that a finite value can be too large as well.
    const struct {
        float stored;
        std::size_t page;
    } cases[] = {
        {1.0f, 1},
        {2.9f, 2},  // truncated toward zero
        {-1.0f, 0},
        {std::nanf(""), 0},
        {-std::numeric_limits<float>::infinity(), 0},
        {std::numeric_limits<float>::infinity(), std::numeric_limits<std::size_t>::max()},
        {3e38f, std::numeric_limits<std::size_t>::max()},
    };
    // The input is printed on failure, as several cases share the same expected page.
    for (const auto& c : cases) EXPECT_EQ(table_page_number(c.stored), c.page) << c.stored;
}

}  // namespace
