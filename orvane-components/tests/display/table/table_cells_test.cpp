// Cell selection driven like a user: a press selects the cell under the pointer, Left, Right, Home and
// End move along the row while the body holds the focus, the row keys carry the cell to another row,
// each new cell is reported once after the frame, and a controlled table keeps showing its own cell.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "harness.hpp"
#include "table_ids.hpp"
#include "orvane/components/table.hpp"
#include "ui/text/text_elements.hpp"

namespace {

using namespace orvane;
using namespace table_ids;

struct Cells : orvane_test::ComponentTest {
    std::vector<TableCell> reports;
    std::vector<TableKeys> expansions;
    bool rendering = false;

    OnCellSelect record() {
        return [this](const TableCell& cell, ui::Window&, ui::App&) {
            EXPECT_FALSE(rendering) << "reported while the frame was being built";
            reports.push_back(cell);
        };
    }
    // Rows a, b, c (or the given keys) of three cells each, under Name, Role and Status.
    static Table grid(std::initializer_list<const char*> keys = {"a", "b", "c"}) {
        Table table({"Name", "Role", "Status"});
        for (const char* key : keys) {
            const std::string k(key);
            table = std::move(table).keyed_row(ui::SharedString(k), ui::Text(ui::SharedString(k + "0")),
                                               ui::Text(ui::SharedString(k + "1")), ui::Text(ui::SharedString(k + "2")));
        }
        return std::move(table).cell_selectable(true);
    }
    template <class F>
    void show_table(F make) {
        show([this, make] {
            rendering = true;
            ui::AnyElement table = make();
            rendering = false;
            return table;
        });
    }
    // The (row, display position) cells the accessibility tree reports selected.
    std::vector<std::pair<std::size_t, std::size_t>> selected_cells(std::size_t rows = 3, std::size_t columns = 3) {
        std::vector<std::pair<std::size_t, std::size_t>> out;
        for (std::size_t i = 0; i < rows; ++i)
            for (std::size_t c = 0; c < columns; ++c)
                if (const ui::AccessNode* n = node(cell_id(i, c)); n && n->props.selected.value_or(false)) out.emplace_back(i, c);
        return out;
    }
    using Cellset = std::vector<std::pair<std::size_t, std::size_t>>;
    void focus_body() { t.press("tab"); }
};

TEST_F(Cells, TheDefaultCellShowsFromTheFirstFrameUnreported) {
    show_table([this] { return grid().default_selected_cell(TableCell("b", 2)).on_cell_select(record()); });
    EXPECT_EQ(selected_cells(), (Cellset{{1, 2}}));
    // Every data cell states whether it is selected.
    ASSERT_NE(node(cell_id(0, 0)), nullptr);
    EXPECT_EQ(node(cell_id(0, 0))->props.selected, std::optional(false));
    t.redraw();
    EXPECT_TRUE(reports.empty());
}

TEST_F(Cells, APressSelectsTheCellAndReportsItOnceAfterTheFrame) {
    show_table([this] { return grid().on_cell_select(record()); });
    t.click(cell_id(2, 1));
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports.back(), TableCell("c", 1));
    EXPECT_EQ(selected_cells(), (Cellset{{2, 1}}));
    t.redraw();
    EXPECT_EQ(reports.size(), 1u);
}

TEST_F(Cells, TheCellKeysMoveAlongTheRowAndTheRowKeysCarryTheColumn) {
    std::vector<std::string> outer;  // plain keys that got past the table
    show([this, &outer] {
        return ui::div()
            .on_key_down([&outer](const ui::KeyDownEvent& e, ui::Window&, ui::App&) {
                if (!e.keystroke.modifiers.control) outer.emplace_back(e.keystroke.key.view());
            })
            .child(grid().default_selected_cell(TableCell("a", 0)).on_cell_select(record()));
    });
    focus_body();
    t.press("left");  // already at the start: nothing moves, yet the key is the table's
    EXPECT_TRUE(reports.empty());
    EXPECT_EQ(selected_cells(), (Cellset{{0, 0}}));
    t.press("right");
    EXPECT_EQ(reports.back(), TableCell("a", 1));
    t.press("end");
    EXPECT_EQ(reports.back(), TableCell("a", 2));
    t.press("down");
    EXPECT_EQ(reports.back(), TableCell("b", 2));
    t.press("home");
    EXPECT_EQ(reports.back(), TableCell("b", 0));
    t.press("end");
    t.press("ctrl-home");  // the row keyboard's: the first row, same column
    EXPECT_EQ(reports.back(), TableCell("a", 2));
    EXPECT_EQ(selected_cells(), (Cellset{{0, 2}}));
    EXPECT_EQ(reports.size(), 6u);
    for (const std::string& key : outer) EXPECT_TRUE(key != "left" && key != "right" && key != "home" && key != "end") << key;
}

// In a table wider and taller than the box it scrolls in, the keys bring the selected cell into view:
// sideways through the table (its frozen split's scrolling part too) and up or down through the box.
TEST_F(Cells, TheSelectedCellComesIntoViewThroughEveryScroller) {
    constexpr int ROWS = 12;
    for (const bool frozen : {false, true}) {
        SCOPED_TRACE(frozen ? "frozen" : "plain");
        show([frozen] {
            Table table = Table({})
                              .id(ui::SharedString(std::string_view(frozen ? "frozen" : "plain")))
                              .columns({TableColumn("A").width(180).frozen(frozen), TableColumn("B").width(150),
                                        TableColumn("C").width(170), TableColumn("D").width(170)})
                              .cell_selectable(true)
                              .default_selected_cell(TableCell("0", 0));
            for (int i = 0; i < ROWS; ++i)
                table = std::move(table).row(ui::Text("a"), ui::Text("b"), ui::Text("c"), ui::Text("d"));
            return ui::div().id("box").w(ui::px(400)).h(ui::px(160)).overflow_y_scroll().child(std::move(table));
        });
        const ui::ElementId base(std::string_view(frozen ? "frozen" : "plain"));
        focus_body();
        const struct {
            const char* key;
            std::size_t row, column;
        } steps[] = {{"right", 0, 1},        {"right", 0, 2}, {"right", 0, 3},     {"ctrl-end", ROWS - 1, 3},
                     {"home", ROWS - 1, 0}, {"end", ROWS - 1, 3}, {"ctrl-home", 0, 3}, {"left", 0, 2},
                     {"home", 0, 0}};
        for (const auto& step : steps) {
            SCOPED_TRACE(step.key);
            t.press(step.key);
            const ui::ElementId cell_of = indexed(indexed(base, "row", step.row), "cell", step.column);
            ASSERT_EQ(node(cell_of)->props.selected, std::optional(true));
            const ui::Bounds cell = *t.bounds_of(cell_of), box = *t.bounds_of("box");
            EXPECT_GE(cell.left(), box.left());
            EXPECT_LE(cell.right(), box.right());
            EXPECT_GE(cell.top(), box.top());
            EXPECT_LE(cell.bottom(), box.bottom());
        }
    }
}

TEST_F(Cells, RightWithoutACursorStartsOnTheFirstEnabledRow) {
    show_table([this] { return grid().disabled_keys({"a"}).on_cell_select(record()); });
    focus_body();
    t.press("right");
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports.back(), TableCell("b", 1));
}

TEST_F(Cells, ACellOfADisabledRowCannotBePressedIntoSelection) {
    show_table([this] { return grid().disabled_keys({"b"}).on_cell_select(record()); });
    t.click(cell_id(1, 1));
    t.redraw();
    EXPECT_TRUE(reports.empty());
    EXPECT_TRUE(selected_cells().empty());
}

TEST_F(Cells, InATreeRightMovesTheCellAndNeverExpands) {
    show_table([this] {
        std::vector<TableRow> kids;
        kids.push_back(TableRow(ui::Text("k0"), ui::Text("k1")).key("kid"));
        return Table({"Name", "Role"})
            .tree_row(TableRow(ui::Text("p0"), ui::Text("p1")).key("parent").children(std::move(kids)))
            .on_expanded_change([this](const TableKeys& keys, ui::Window&, ui::App&) { expansions.push_back(keys); })
            .cell_selectable(true)
            .default_selected_cell(TableCell("parent", 0))
            .on_cell_select(record());
    });
    focus_body();
    t.press("right");
    EXPECT_TRUE(expansions.empty());
    EXPECT_EQ(reports.back(), TableCell("parent", 1));
}

TEST_F(Cells, AControlledNoneIgnoringItsReportsKeepsShowingNoCell) {
    std::vector<std::size_t> clicks;
    show_table([this, &clicks] {
        return grid()
            .selected_cell(std::nullopt)
            .on_cell_select(record())
            .on_row_click([&clicks](std::size_t i, const ui::ClickEvent&, ui::Window&, ui::App&) { clicks.push_back(i); });
    });
    t.click(cell_id(1, 1));
    t.click(cell_id(2, 0));
    EXPECT_EQ(reports, (std::vector<TableCell>{TableCell("b", 1), TableCell("c", 0)}));
    EXPECT_TRUE(selected_cells().empty());
    // The row cursor went back to none with the cell: Enter finds no row to activate.
    clicks.clear();
    t.press("enter");
    EXPECT_TRUE(clicks.empty());
}

TEST_F(Cells, AControlledTableShowsWhatItsCallerFeedsBack) {
    std::optional<TableCell> held = TableCell("a", 2);
    show_table([this, &held] {
        return grid().selected_cell(held).on_cell_select([this, &held](const TableCell& cell, ui::Window& w, ui::App&) {
            reports.push_back(cell);
            held = cell;
            w.refresh();
        });
    });
    EXPECT_EQ(selected_cells(), (Cellset{{0, 2}}));
    t.click(cell_id(1, 0));
    EXPECT_EQ(selected_cells(), (Cellset{{1, 0}}));
    held = TableCell("c", 1);  // the caller moves it itself
    t.redraw();
    EXPECT_EQ(selected_cells(), (Cellset{{2, 1}}));
    EXPECT_EQ(reports.size(), 1u);
}

TEST_F(Cells, AControlledCellOnARowNotShownShowsNothingAndSettles) {
    // A disabled row, a child under a closed parent, and a key no row has.
    for (const char* row : {"b", "kid", "zz"}) {
        reports.clear();
        show_table([this, row] {
            std::vector<TableRow> kids;
            kids.push_back(TableRow(ui::Text("k0"), ui::Text("k1"), ui::Text("k2")).key("kid"));
            return grid()
                .id(ui::SharedString(std::string("t-") + row))
                .tree_row(TableRow(ui::Text("p0"), ui::Text("p1"), ui::Text("p2")).key("p").children(std::move(kids)))
                .disabled_keys({"b"})
                .selected_cell(TableCell(ui::SharedString(std::string(row)), 1))
                .on_cell_select(record());
        });
        const std::uint64_t before = t.window().frame_count();
        t.redraw();
        t.redraw();
        EXPECT_LE(t.window().frame_count() - before, 3u) << row << ": the table keeps asking for frames";
        EXPECT_FALSE(t.window().needs_frame()) << row;
        EXPECT_TRUE(reports.empty()) << row;
        for (std::size_t i = 0; i < 4; ++i) {
            const ui::AccessNode* n = node(indexed(indexed(ui::ElementId(ui::SharedString(std::string("t-") + row)), "row", i), "cell", 1));
            EXPECT_FALSE(n && n->props.selected.value_or(false)) << row << " " << i;
        }
    }
}

}  // namespace
