// Frozen columns: the frozen ones lead the display order, stay put while the others scroll as one in
// the header and every row, share their tracks with the header, and pad short rows; a wheel over
// either part scrolls the same shared offset, clamped to its range.
#include <gtest/gtest.h>

#include <string>

#include "harness.hpp"
#include "table_ids.hpp"
#include "orvane/components/table.hpp"
#include "ui/text/text_elements.hpp"

namespace {

using namespace orvane;
using namespace table_ids;

// Builds columns from pairs of a label and a frozen flag, in the order given.
std::vector<TableColumn> columns(std::initializer_list<std::pair<const char*, bool>> spec) {
    std::vector<TableColumn> out;
    for (const auto& [label, frozen] : spec) out.push_back(TableColumn(ui::SharedString(std::string_view(label))).frozen(frozen));
    return out;
}

TEST(TableOrder, FrozenColumnsLeadEachRegionKeepingItsOrder) {
    const auto abcd = columns({{"A", false}, {"B", true}, {"C", false}, {"D", true}});
    EXPECT_EQ(table::frozen_first({0, 1, 2, 3}, abcd), (ColumnOrder{1, 3, 0, 2}));
    // The order is split in two without sorting either part. Columns 1 and 3 are frozen, so {3, 0,
    // 1, 2} gives 3, 1 and then 0, 2, where 3 stays ahead of 1 because it was ahead before.
    EXPECT_EQ(table::frozen_first({3, 0, 1, 2}, abcd), (ColumnOrder{3, 1, 0, 2}));
    EXPECT_EQ(table::frozen_first({7, 1}, abcd), (ColumnOrder{1, 7}));  // beyond the columns: not frozen
}

TEST(TableOrder, MovesStayInsideTheirRegion) {
    // With two frozen columns, positions 0 and 1 form one region and those from 2 on the other. A
    // move from 0 to 3 stops at 1, the last frozen position, and a move from 3 to 0 stops at 2,
    // the first scrolling one.
    const struct {
        std::size_t from, to, frozen, expected;
    } cases[] = {
        {0, 3, 2, 1}, {3, 0, 2, 2}, {1, 0, 2, 0}, {2, 4, 2, 4},
        {0, 3, 0, 3},  // nothing frozen (or everything): unrestricted
    };
    for (const auto& c : cases) EXPECT_EQ(table::clamp_to_region(c.from, c.to, c.frozen), c.expected) << c.from << "->" << c.to;
}

TEST(TableOrder, PositionValuesFollowTheirColumns) {
    const table::OptionalWidths widths{100.0f, std::nullopt, 300.0f};
    // Widths are stored by display position, so a reorder has to carry them along. Column 2 held
    // 300 and now comes first, followed by column 0 with 100 and column 1 with none.
    EXPECT_EQ(table::permute_positions(widths, {0, 1, 2}, {2, 0, 1}), (table::OptionalWidths{300.0f, 100.0f, std::nullopt}));
    // The old order names two columns, so the 300 in the third position belongs to no column and
    // is dropped. Column 2 then starts without a width.
    EXPECT_EQ(table::permute_positions(widths, {0, 1}, {2, 0, 1}), (table::OptionalWidths{std::nullopt, 100.0f, std::nullopt}));
    // A width list shorter than the order counts as unset beyond its end. The 100 was at position
    // 0, held by column 1, and follows it to position 1.
    EXPECT_EQ(table::permute_positions({100.0f}, {1, 0}, {0, 1}), (table::OptionalWidths{std::nullopt, 100.0f}));
}

struct Frozen : orvane_test::ComponentTest {
    Frozen() : orvane_test::ComponentTest(orvane_test::Stage{{700, 500}}) {}

    // Two frozen columns (Name, Role) and two that scroll, each 180 px wide, in a 520 px box; the
    // third row gives one cell only.
    static ui::AnyElement table(SelectionMode mode = SelectionMode::Multiple) {
        // Four columns of 180 px need 720 in a 520 px box, so the scrolling part has at least 200
        // px to travel whatever the selection column adds.
        Table t = Table({})
                      .column(TableColumn("Name").frozen(true).min_width(180))
                      .column(TableColumn("Role").frozen(true).min_width(180))
                      .column(TableColumn("Dept").min_width(180))
                      .column(TableColumn("Place").min_width(180))
                      .selection_mode(mode);
        for (const char* who : {"ann", "bo"}) {
            const std::string w(who);
            t = std::move(t).row(ui::Text(ui::SharedString(w)), ui::Text(ui::SharedString(w + "-role")),
                                 ui::Text(ui::SharedString(w + "-dept")), ui::Text(ui::SharedString(w + "-place")));
        }
        t = std::move(t).row(ui::Text("solo"));
        return ui::div().w(ui::px(520)).child(std::move(t));
    }
    // Looks up bounds that must exist. A missing id is reported by name and gives zero bounds, so
    // the test goes on to its other checks.
    ui::Bounds at(const ui::ElementId& id) {
        const auto b = t.bounds_of(id);
        EXPECT_TRUE(b) << id.to_string();
        return b.value_or(ui::Bounds{});
    }
    // Padding cells are numbered by column position, not from the first missing cell, so c matches
    // header_id(c).
    ui::Bounds empty(std::size_t row, std::size_t c) { return at(indexed(row_id(row), "empty-cell", c)); }
    // How far the first scrolling column's body cell is from its header. It is 0 while the two
    // move in step, and it does not tell how far they have scrolled.
    float offset() { return at(cell_id(0, 2)).left() - at(header_id(2)).left(); }
};

TEST_F(Frozen, FrozenCellsShareTheHeadersEdgesAndShortRowsArePadded) {
    show([] { return table(); });
    for (std::size_t row = 0; row < 2; ++row) {
        // The selection column stands before the frozen ones and must share its edge with the
        // header as well.
        EXPECT_EQ(at(indexed(kBase, "select-cell", row)).left(), at(scoped(kBase, "select-all-cell")).left());
        for (std::size_t c = 0; c < 4; ++c) {
            EXPECT_EQ(at(cell_id(row, c)).left(), at(header_id(c)).left()) << row << "," << c;
            EXPECT_EQ(at(cell_id(row, c)).size.width, at(header_id(c)).size.width) << row << "," << c;
        }
    }
    // The one-cell row: one empty frozen track, two empty scrolling ones, on the header's tracks.
    EXPECT_EQ(at(cell_id(2, 0)).left(), at(header_id(0)).left());
    // The real cell takes track 0, so no padding cell may be placed there too.
    EXPECT_FALSE(t.bounds_of(indexed(row_id(2), "empty-cell", 0)));
    for (std::size_t c = 1; c < 4; ++c) {
        EXPECT_EQ(empty(2, c).left(), at(header_id(c)).left()) << c;
        EXPECT_EQ(empty(2, c).size.width, at(header_id(c)).size.width) << c;
    }
    // The scrolling parts are clipped to what the box leaves them.
    EXPECT_LE(at(indexed(kBase, "row-scroll", 0)).right(), 520.5f);
}

TEST_F(Frozen, AWheelOverEitherPartScrollsHeaderAndRowsTogetherWithinRange) {
    show([] { return table(); });
    // The part of the last column hidden beyond the scrolling area's right edge, which is the
    // scroll range. Were it 0, the wheel would have nothing to move and the checks below would
    // mean little.
    const float max = at(header_id(3)).right() - at(scoped(kBase, "header-scroll")).right();
    ASSERT_GT(max, 0);
    // Taken before any scrolling. The point stays over the same cell throughout because frozen
    // cells don't move.
    const ui::Point frozen_cell = at(cell_id(1, 0)).center();
    const ui::Point scrolling_header = at(header_id(2)).center();
    const ui::Bounds name = at(cell_id(0, 0));

    t.scroll(scrolling_header, {-50, 0});
    EXPECT_FLOAT_EQ(offset(), 0);  // rows and header moved alike
    const float after_header = at(header_id(2)).left();
    t.scroll(frozen_cell, {-30, 0});
    // An absolute position is needed here, as offset() would also be 0 if nothing had moved. The
    // two wheels add up to 80 px, well inside the range, so no clamping interferes.
    EXPECT_FLOAT_EQ(at(header_id(2)).left(), after_header - 30);
    EXPECT_FLOAT_EQ(offset(), 0);
    EXPECT_EQ(at(cell_id(0, 0)), name);  // the frozen cells never move

    t.scroll(frozen_cell, {-5000, 0});
    // A wheel far past the end stops with the last column's right edge on the edge of the
    // scrolling area.
    EXPECT_FLOAT_EQ(at(header_id(3)).right(), at(scoped(kBase, "header-scroll")).right());
    // The padding cells of the short row scroll with the header as real cells do.
    EXPECT_FLOAT_EQ(empty(2, 3).right(), at(header_id(3)).right());
    t.scroll(frozen_cell, {5000, 0});
    EXPECT_FLOAT_EQ(at(header_id(2)).left(), at(scoped(kBase, "header-scroll")).left());
    t.scroll(frozen_cell, {0, -40});  // a vertical wheel leaves the columns alone
    EXPECT_FLOAT_EQ(at(header_id(2)).left(), at(scoped(kBase, "header-scroll")).left());
}

TEST_F(Frozen, WithoutASplitTheTableRendersPlainly) {
    // Freezing no columns and freezing all of them are the two cases with nothing to divide. Each
    // pass has its own table id, so the lookups cannot find the other's elements.
    for (const bool all : {false, true}) {
        show([all] {
            return Table({})
                .id(ui::SharedString(std::string_view(all ? "all" : "none")))
                .column(TableColumn("A").frozen(all))
                .column(TableColumn("B").frozen(all))
                .row(ui::Text("a"), ui::Text("b"));
        });
        const ui::ElementId base(ui::SharedString(std::string_view(all ? "all" : "none")));
        // A split table puts its scrolling parts under these ids, so their absence shows that the
        // rows and header were built in one piece.
        EXPECT_FALSE(t.bounds_of(indexed(base, "row-scroll", 0))) << all;
        EXPECT_FALSE(t.bounds_of(scoped(base, "header-scroll"))) << all;
        EXPECT_TRUE(t.bounds_of(indexed(indexed(base, "row", 0), "cell", 1))) << all;
    }
}

TEST_F(Frozen, FrozenColumnsAreShownFirstWithTheirCells) {
    show([] {
        return Table({})
            .column(TableColumn("A"))
            .column(TableColumn("B").frozen(true))
            .column(TableColumn("C"))
            .column(TableColumn("D").frozen(true))
            .row(ui::Text("a"), ui::Text("b"), ui::Text("c"), ui::Text("d"));
    });
    // Header and cell ids count display positions, so position 0 is B even though A was declared
    // first.
    const char* expected[] = {"B", "D", "A", "C"};
    for (std::size_t p = 0; p < 4; ++p) {
        const ui::AccessNode* header = node(header_id(p));
        ASSERT_NE(header, nullptr);
        EXPECT_EQ(header->props.name.value_or(""), ui::SharedString(std::string_view(expected[p]))) << p;
    }
    // Each cell sits under its own column's header.
    const auto text_left = [&](std::string_view text) {
        for (const auto& painted : t.window().painted_texts())
            if (painted.text.view() == text) return painted.bounds.left();
        // A text that was not painted gives -1, which is left of the window.
        return -1.0f;
    };
    EXPECT_LT(text_left("b"), text_left("d"));
    EXPECT_LT(text_left("d"), text_left("a"));
    // A is the first column that is not frozen, so it is shown at position 2.
    EXPECT_GE(text_left("a"), at(header_id(2)).left());
}

TEST_F(Frozen, EndRevealsTheLastScrollingColumnAndFrozenPositionsNeverScroll) {
    show([] {
        // The row below is given no key, so the selected cell names it by its index, "0".
        Table t = Table({}).cell_selectable(true).default_selected_cell(TableCell("0", 0));
        std::vector<ui::AnyElement> cells;
        for (int c = 0; c < 8; ++c) {
            // Three frozen columns take 450 of the 690 px, leaving at most 240 for five scrolling
            // columns that need 750.
            t = std::move(t).column(TableColumn(ui::SharedString(std::to_string(c))).frozen(c < 3).min_width(150));
            cells.emplace_back(ui::Text(ui::SharedString("v" + std::to_string(c))));
        }
        return ui::div().w(ui::px(690)).child(std::move(t).tree_row(TableRow(std::move(cells))));
    });
    // The visible scrolling area itself stays put while its columns move, so one reading serves
    // for the checks before and after End.
    const ui::Bounds part = at(indexed(kBase, "row-scroll", 0));
    t.press("tab");
    t.press("right");  // a frozen position: nothing scrolls
    // Column 3 is the first that scrolls. Its left edge on the edge of the area means the scroll
    // offset is still 0.
    EXPECT_FLOAT_EQ(at(header_id(3)).left(), part.left());
    t.press("end");
    EXPECT_EQ(node(cell_id(0, 7))->props.selected, std::optional(true));
    // The column is brought just far enough to show whole, with its right edge on the area's right
    // edge, and the header follows by the same amount.
    EXPECT_FLOAT_EQ(at(cell_id(0, 7)).right(), part.right());
    EXPECT_FLOAT_EQ(at(header_id(7)).right(), part.right());
}

}  // namespace

TEST_F(Frozen, TheFrozenEdgeKeepsOneDividerWhileColumnsSlideUnderIt) {
    show([] { return table(); });
    // The line where the frozen part ends. It does not move with the scrolling, so the positions
    // below can be measured from it.
    const float edge = at(scoped(kBase, "header-scroll")).left();
    const ui::Bounds header = at(scoped(kBase, "header"));
    // The header's short dividers standing at most `reach` right of the frozen edge.
    const auto dividers_near_edge = [&](float reach) {
        int n = 0;
        for (const ui::Quad& q : t.scene().quads()) {
            // Dividers have no id, so they are recognised by their 1 by 16 px size and by lying
            // within the header's height.
            const bool divider = q.bounds.size == ui::Size{1, 16} && q.bounds.top() >= header.top() && q.bounds.bottom() <= header.bottom();
            // The search starts 1 px left of the edge to take in the divider that closes the last
            // frozen header.
            if (divider && q.bounds.left() >= edge - 1 && q.bounds.left() <= edge + reach) ++n;
        }
        return n;
    };
    EXPECT_EQ(dividers_near_edge(0), 1);  // the last frozen header's own
    // Dept, 180 px wide, slides under the edge: its divider stays while more than its padding shows.
    const std::pair<float, int> cases[] = {{100, 2}, {160, 1}, {175, 1}};
    // Each case gives how many pixels of Dept are hidden and how many dividers should remain near
    // the edge. At 100 hidden, 80 px still show and its divider joins the frozen one, making 2. At
    // 160 and 175, 20 and 5 px show and the frozen one stands alone.
    for (const auto& [under, dividers] : cases) {
        SCOPED_TRACE(under);
        // The wheel is relative to where the column is now, so the passes scroll by -100, -60 and
        // -15. From the second pass on, the column's centre lies left of the edge, over the frozen
        // part, where the wheel scrolls the same offset.
        t.scroll(at(header_id(2)).center(), {edge - under - at(header_id(2)).left(), 0});
        // Confirms that the scroll was not cut short by the end of the range, since the count
        // below depends on this exact position.
        ASSERT_FLOAT_EQ(at(header_id(2)).left(), edge - under);
        // Dept's right edge is 180 - under px beyond the frozen edge, so the search reaches just
        // as far as its divider could stand and stops short of the next column's.
        EXPECT_EQ(dividers_near_edge(180 - under), dividers);
    }
}
