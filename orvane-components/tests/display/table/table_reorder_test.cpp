// Column reordering driven like a user: a header dragged past 6 px onto another column's place, a
// release anywhere, Alt+Left and Alt+Right on a focused header, the frozen region holding, and the
// cells, widths, tree column and selected cell moving with their columns.
#include <gtest/gtest.h>

#include <string>

#include "harness.hpp"
#include "table_ids.hpp"
#include "orvane/components/table.hpp"
#include "ui/text/text_elements.hpp"

namespace {

using namespace orvane;
using namespace table_ids;

// Entries are kept in their given order. The second 2 is dropped as a duplicate and 9 as beyond
// three columns, then the missing 1 is appended, giving {2, 0, 1}. An empty order therefore
// becomes the natural one.
TEST(TableOrder, SanitizingAndMoving) {
    EXPECT_EQ(table::sanitize_order({2, 2, 9, 0}, 3), (ColumnOrder{2, 0, 1}));
    EXPECT_EQ(table::sanitize_order({}, 3), (ColumnOrder{0, 1, 2}));
    // The last argument is the position the column holds after the move, counted once it has been
    // taken out: moving position 0 to 2 leaves {1, 2, 3}, then puts 0 back in at index 2. A target
    // equal to the size is already out of range and returns the order unchanged.
    const ColumnOrder four{0, 1, 2, 3};
    EXPECT_EQ(table::moved_order(four, 0, 2), (ColumnOrder{1, 2, 0, 3}));
    EXPECT_EQ(table::moved_order(four, 3, 1), (ColumnOrder{0, 3, 1, 2}));
    EXPECT_EQ(table::moved_order(four, 1, 4), four);  // out of range
    EXPECT_EQ(table::moved_order(four, 2, 2), four);
}

TEST(TableOrder, HeaderUnderThePointer) {
    // The headers span 10 to 110 and 110 to 160, so the shared edge at 110 belongs to the
    // right-hand one. Points outside clamp to the nearest header, and just an empty list has no
    // answer.
    const std::vector<ui::Bounds> headers{{{10, 0}, {100, 30}}, {{110, 0}, {50, 30}}};
    EXPECT_EQ(table::header_at(headers, 0), 0u);      // left of the first
    EXPECT_EQ(table::header_at(headers, 109.5f), 0u);
    EXPECT_EQ(table::header_at(headers, 110), 1u);
    EXPECT_EQ(table::header_at(headers, 400), 1u);    // past the last
    EXPECT_EQ(table::header_at({}, 5), std::nullopt);
}

struct Reorder : orvane_test::ComponentTest {
    std::vector<ColumnMove> moves;
    std::vector<std::string> outer;  // Alt keys that got past the header

    OnColumnMove record() {
        return [this](const ColumnMove& m, ui::Window&, ui::App&) { moves.push_back(m); };
    }
    // Three columns A, B, C of 150 px; row 0 full, row 1 short (one cell), row 2 long (four cells).
    Table abc() {
        return Table({})
            .column(TableColumn("A").default_width(150))
            .column(TableColumn("B").default_width(150))
            .column(TableColumn("C").default_width(150))
            .row(ui::Text("a0"), ui::Text("b0"), ui::Text("c0"))
            .row(ui::Text("a1"))
            .row(ui::Text("a2"), ui::Text("b2"), ui::Text("c2"), ui::Text("x2"))
            .allows_column_reorder(true)
            .on_column_move(record());
    }
    // The handler sits on a parent of the table, so it sees the keys the header let through.
    // `make` is captured by value because the builder runs again on later frames, after this call
    // has returned.
    void show_wrapped(std::function<Table()> make) {
        show([this, make] {
            return ui::div()
                .on_key_down([this](const ui::KeyDownEvent& e, ui::Window&, ui::App&) {
                    if (e.keystroke.modifiers.alt) outer.emplace_back(e.keystroke.key.view());
                })
                .child(make());
        });
    }
    // A missing element records a failure and yields empty bounds, so the test goes on instead of
    // dereferencing an empty optional.
    ui::Bounds at(const ui::ElementId& id) {
        const auto b = t.bounds_of(id);
        EXPECT_TRUE(b) << id.to_string();
        return b.value_or(ui::Bounds{});
    }
    // Header ids follow the displayed position, not the column, so the label read at one position
    // changes as columns move.
    std::string label(std::size_t position) {
        const ui::AccessNode* n = node(header_id(position));
        return n && n->props.name ? std::string(n->props.name->view()) : std::string();
    }
    std::string labels(std::size_t n = 3) {
        std::string out;
        for (std::size_t p = 0; p < n; ++p) out += label(p);
        return out;
    }
    // The -1 for text that was not painted makes the `EXPECT_GE` comparisons against a header's
    // left edge fail.
    float text_left(std::string_view text) {
        for (const auto& painted : t.window().painted_texts())
            if (painted.text.view() == text) return painted.bounds.left();
        return -1;
    }
    // Drags header `from` by dx, releasing at `release_y` (the header's middle when none).
    void drag(std::size_t from, float dx, std::optional<float> release_y = std::nullopt) {
        // The start point is read once, before the press, since the header may stand elsewhere
        // afterwards. `release_y` affects the release alone: both moves stay at the header's
        // height.
        const ui::Point p = at(header_id(from)).center();
        t.mouse_down(p);
        t.mouse_move({p.x + dx / 2, p.y});
        t.mouse_move({p.x + dx, p.y});
        t.mouse_up({p.x + dx, release_y.value_or(p.y)});
    }
};

TEST_F(Reorder, DraggingTheFirstHeaderOntoTheThirdMovesItAfterIt) {
    show([this] { return abc(); });
    const ui::Point p = at(header_id(0)).center();
    const ui::Point third = at(header_id(2)).center();
    t.mouse_down(p);
    // From the header's centre, 20 px passes the 6 px threshold while the pointer is still over
    // the first header.
    t.mouse_move({p.x + 20, p.y});
    t.mouse_move({third.x, p.y});
    // The line sits on the third header's right edge while the drag lasts.
    const ui::Bounds line = at(scoped(kBase, "drop-indicator"));
    // The line is 2 px wide and centred on the edge, hence its left side 1 px short of it.
    EXPECT_FLOAT_EQ(line.left(), at(header_id(2)).right() - 1);
    EXPECT_FLOAT_EQ(line.size.width, 2);
    t.mouse_up({third.x, p.y});
    ASSERT_EQ(moves.size(), 1u);
    // A move holds the old position, the new position and the whole resulting order as column
    // indices. No order is passed to this table, so it applies the move itself, as the labels
    // show.
    EXPECT_EQ(moves.back(), (ColumnMove{0, 2, {1, 2, 0}}));
    EXPECT_EQ(labels(), "BCA");
    EXPECT_FALSE(t.bounds_of(scoped(kBase, "drop-indicator")));
    // Short and long rows keep their cells under their own columns.
    EXPECT_GE(text_left("a0"), at(header_id(2)).left());
    EXPECT_GE(text_left("a1"), at(header_id(2)).left());
    EXPECT_GE(text_left("b2"), at(header_id(0)).left());
    EXPECT_LT(text_left("b2"), at(header_id(0)).right());
    EXPECT_GE(text_left("x2"), at(header_id(2)).right());  // beyond the columns: stays at the end
}

TEST_F(Reorder, FivePixelsOfTravelMoveNothingAndSixDo) {
    show([this] { return abc(); });
    const ui::Bounds first = at(header_id(0));
    // Pressing 3 px inside A's right edge puts both releases over B, at 2 and 3 px past the edge.
    // The travel is then the sole difference between the passes, and the first must leave the
    // order alone for `p` to suit the second.
    const ui::Point p{first.right(), first.center().y};
    for (const float dx : {5.0f, 6.0f}) {
        t.mouse_down({p.x - 3, p.y});
        t.mouse_move({p.x - 3 + dx, p.y});
        t.mouse_up({p.x - 3 + dx, p.y});
    }
    ASSERT_EQ(moves.size(), 1u);
    EXPECT_EQ(moves.back(), (ColumnMove{0, 1, {1, 0, 2}}));
}

TEST_F(Reorder, AReleaseOutsideTheHeaderCommitsToTheLastTarget) {
    show([this] { return abc(); });
    // Two 150 px widths to the left lead from C to A's place. The release at y 400 is off the
    // header, so the result has to come from the target of the last move.
    drag(2, -300, 400);
    ASSERT_EQ(moves.size(), 1u);
    EXPECT_EQ(moves.back(), (ColumnMove{2, 0, {2, 0, 1}}));
}

TEST_F(Reorder, AResizeHandleDragNeverMovesAColumn) {
    show([this] {
        return Table({})
            .column(TableColumn("A").allows_resizing(true).default_width(150))
            .column(TableColumn("B").default_width(150))
            .row(ui::Text("a"), ui::Text("b"))
            .allows_column_reorder(true)
            .on_column_move(record());
    });
    // The 100 px of travel would be plenty for a reorder, so an empty `moves` shows that a press
    // on the handle belongs to resizing.
    const ui::Point handle = at(indexed(kBase, "resize", 0)).center();
    t.mouse_down(handle);
    t.mouse_move({handle.x + 100, handle.y});
    t.mouse_up({handle.x + 100, handle.y});
    EXPECT_TRUE(moves.empty());
}

TEST_F(Reorder, AltArrowsMoveTheFocusedHeaderAndItsFocus) {
    show_wrapped([this] { return abc(); });
    // The click gives the header focus without reporting a move, as the pointer does not travel.
    t.click(header_id(0));
    t.press("alt-left");  // the first goes nowhere, yet the key is the header's
    t.press("alt-shift-right");  // not the header's
    EXPECT_TRUE(moves.empty());
    // Alt+Left is missing here although it moved nothing: the header consumed it. Alt+Shift+Right
    // is the one key that reached the parent.
    EXPECT_EQ(outer, (std::vector<std::string>{"right"}));
    t.press("alt-right");
    EXPECT_EQ(moves.back(), (ColumnMove{0, 1, {1, 0, 2}}));
    t.press("alt-right");  // the focus went with the column
    // A start position of 1 proves that the second press acted on the same column in its new
    // place.
    EXPECT_EQ(moves.back(), (ColumnMove{1, 2, {1, 2, 0}}));
    EXPECT_EQ(labels(), "BCA");
    t.press("alt-right");  // the last goes nowhere
    EXPECT_EQ(moves.size(), 2u);
}

TEST_F(Reorder, TheFrozenRegionHolds) {
    show_wrapped([this] {
        Table table({});
        for (int c = 0; c < 5; ++c) table = std::move(table).column(TableColumn(ui::SharedString(std::string(1, char('A' + c)))).frozen(c < 2).default_width(100));
        return std::move(table).allows_column_reorder(true).on_column_move(record());
    });
    // The pointer ends over frozen A, but the move is clamped to position 2, the first place after
    // the two frozen columns.
    drag(3, at(header_id(0)).center().x - at(header_id(3)).center().x);
    ASSERT_EQ(moves.size(), 1u);
    EXPECT_EQ(moves.back(), (ColumnMove{3, 2, {0, 1, 3, 2, 4}}));
    // B is the last frozen column, so a step right would leave the region. Nothing is reported,
    // yet the key is still consumed, as `outer` shows.
    t.click(header_id(1));
    t.press("alt-right");
    EXPECT_EQ(moves.size(), 1u);
    EXPECT_TRUE(outer.empty());
}

TEST_F(Reorder, AControlledTableKeepsItsOrderButReports) {
    show([this] { return abc().column_order({2, 0, 1}); });
    EXPECT_EQ(labels(), "CAB");
    drag(0, 300);
    ASSERT_EQ(moves.size(), 1u);
    // Taking C from the front of {2, 0, 1} to the end gives {0, 1, 2}. The builder goes on passing
    // the old order, so the labels stay.
    EXPECT_EQ(moves.back(), (ColumnMove{0, 2, {0, 1, 2}}));
    EXPECT_EQ(labels(), "CAB");
}

TEST_F(Reorder, ADefaultOrderShowsWithoutReordering) {
    show([] {
        return Table({"A", "B", "C"}).default_column_order({1, 2, 0}).row(ui::Text("a"), ui::Text("b"), ui::Text("c"));
    });
    EXPECT_EQ(labels(), "BCA");
    EXPECT_FALSE(t.bounds_of(scoped(kBase, "drop-indicator")));
}

TEST_F(Reorder, WidthsTheTreeColumnAndTheSelectedCellMoveWithTheirColumn) {
    // Declared ahead of the builder that captures it by reference, as the select handler writes to
    // it.
    std::vector<TableCell> cells;
    show([&cells, this] {
        std::vector<TableRow> kids;
        kids.push_back(TableRow(ui::Text("ka"), ui::Text("kb"), ui::Text("kc")).key("kid"));
        return Table({})
            .column(TableColumn("A").allows_resizing(true))
            .column(TableColumn("B").default_width(150))
            .column(TableColumn("C").default_width(150))
            .tree_row(TableRow(ui::Text("pa"), ui::Text("pb"), ui::Text("pc")).key("p").children(std::move(kids)))
            .expanded_keys({"p"})
            .allows_column_reorder(true)
            .on_column_move(record())
            .cell_selectable(true)
            .default_selected_cell(TableCell("p", 0))
            .on_cell_select([&cells](const TableCell& c, ui::Window&, ui::App&) { cells.push_back(c); });
    });
    const ui::Point handle = at(indexed(kBase, "resize", 0)).center();
    t.mouse_down(handle);
    t.mouse_move({handle.x + 50, handle.y});
    t.mouse_up({handle.x + 50, handle.y});
    // Read after the drag, so the later comparison shows that the dragged width belongs to column
    // A and not to position 0.
    const float resized = at(header_id(0)).size.width;
    t.click(header_id(0));
    t.press("alt-right");
    t.press("alt-right");
    EXPECT_EQ(labels(), "BCA");
    EXPECT_FLOAT_EQ(at(header_id(2)).size.width, resized);
    // The chevron stays in A's cells, now the last column.
    EXPECT_GE(at(scoped(scoped(kBase, "expand"), "p")).left(), at(header_id(2)).left());
    // The selected cell went along with A: nothing new to report, and it is ringed at position 2.
    EXPECT_TRUE(cells.empty());
    // The selection names column 0, which is still A after two moves, while `cell_id` takes the
    // displayed position, now 2.
    EXPECT_EQ(node(cell_id(0, 2))->props.selected, std::optional(true));
}

}  // namespace
