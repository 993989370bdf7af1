// A table driven like a user: sorting from its headers, resizing its columns by pointer and keyboard,
// selecting rows by click, checkbox and select-all, and what assistive technology and the eye find.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>

#include "harness.hpp"
#include "table_ids.hpp"
#include "orvane/color_math.hpp"
#include "orvane/components/table.hpp"
#include "orvane/element_id.hpp"
#include "ui/text/text_elements.hpp"

namespace {

using namespace orvane;
using namespace table_ids;
// Sort controls are identified by the column's label, whereas headers and resize handles go by
// index.
ui::ElementId sort_id(std::string_view label) { return scoped(scoped(kBase, "sort"), ui::SharedString(label)); }
ui::ElementId resize_id(std::size_t c) { return indexed(kBase, "resize", c); }

ui::AnyElement text(const char* s) { return ui::Text(ui::SharedString(std::string_view(s))); }

// What the table reported, and the values a controlling caller passes back.
struct Reports {
    // Each report holds the whole selection after the change, not the difference from the one
    // before.
    std::vector<K> selections;
    std::vector<SortDescriptor> sorts;
    std::vector<std::size_t> clicks;
    // The first member is the phase given to `record_resize` ("start", "resize" or "end"), the
    // second the widths reported with it.
    std::vector<std::pair<std::string, ColumnWidths>> resizes;
    int loads = 0;
};

// GoogleTest builds a new fixture for each test, so `log` starts empty every time. The callbacks
// capture `this` and append to it, which lets a test check how many reports came and in what
// order.
struct Tables : orvane_test::ComponentTest {
    Reports log;

    OnTableSelectionChange record_selection() {
        return [this](const K& keys, ui::Window&, ui::App&) { log.selections.push_back(keys); };
    }
    // `kind` is held as a bare pointer until a report comes, so it has to outlive the table: pass
    // a string literal.
    OnResize record_resize(const char* kind) {
        return [this, kind](const ColumnWidths& w, ui::Window&, ui::App&) { log.resizes.emplace_back(kind, w); };
    }
    // Five rows r1..r5 with a name and a role.
    static Table five_rows(Table table) {
        // Keys count from 1 while row ids count from 0, so "r2" is `row_id(1)`. The table is
        // passed through by value and moved on at each step, as its builder methods hand back the
        // table.
        for (int i = 1; i <= 5; ++i) {
            const std::string key = "r" + std::to_string(i);
            table = std::move(table).keyed_row(key, ui::Text(ui::SharedString("Person " + key)), text("Role"));
        }
        return table;
    }
    // A row that is absent and a row that states no selection both read as not selected.
    [[nodiscard]] bool selected(std::size_t i) {
        const ui::AccessNode* n = node(row_id(i));
        return n && n->props.selected.value_or(false);
    }
    // Under the id `name`, `rows` rows of four columns 670 px wide in a 400 px box (`height` tall and
    // scrolling when given), its first column frozen when asked.
    void show_wide(const char* name, bool frozen, int rows, std::optional<float> height) {
        // Capturing by value copies the `name` pointer, not its characters, so callers pass
        // literals. The columns add up to 180 + 150 + 170 + 170 = 670 px, which leaves about 270
        // px to scroll sideways in the 400 px box.
        show([=] {
            Table table = Table({}).id(ui::SharedString(std::string_view(name)))
                              .columns({TableColumn("A").width(180).frozen(frozen), TableColumn("B").width(150),
                                        TableColumn("C").width(170), TableColumn("D").width(170)});
            for (int i = 0; i < rows; ++i) table = std::move(table).row(text("a"), text("b"), text("c"), text("d"));
            ui::Div box = ui::div().w(ui::px(400));
            if (height) box.h(ui::px(*height)).overflow_y_scroll();
            return std::move(box).child(std::move(table));
        });
    }
    // These three helpers dereference the bounds unchecked, so the element must have been laid out
    // in the current frame.
    [[nodiscard]] float left(const ui::ElementId& id) { return t.bounds_of(id)->left(); }
    [[nodiscard]] float width(const ui::ElementId& id) { return t.bounds_of(id)->size.width; }
    [[nodiscard]] float right_of(const ui::ElementId& id) { return t.bounds_of(id)->right(); }
};

// ------------------------------------------------------------------------------------------ structure

TEST_F(Tables, AnEmptyTableShowsItsHeaderAndTheEmptyState) {
    show([] { return Table({"Name", "Role"}).empty_state(text("Nothing here")); });
    const ui::AccessNode* grid = node(scoped(kBase, "grid"));
    ASSERT_TRUE(grid);
    EXPECT_EQ(grid->props.role, ui::Role::Grid);
    // Without a selection column the first header is column 1. Accessibility indices count from
    // one, element ids from zero.
    EXPECT_EQ(node(header_id(0))->props.column_index, 1u);
    EXPECT_EQ(node(header_id(1))->props.column_index, 2u);
    EXPECT_TRUE(t.shows_text("Name") && t.shows_text("Role") && t.shows_text("Nothing here"));
    EXPECT_EQ(node(row_id(0)), nullptr);
}

// A virtual collection of no rows shows its empty state where a plain table does: under the header,
// with no blank list above it.
TEST_F(Tables, AnEmptyVirtualTableShowsTheEmptyStateUnderItsHeader) {
    // Fixed and estimated row heights are the two ways to build a virtual body, and both have to
    // give the same empty layout.
    const std::function<Table(Table)> paths[] = {
        [](Table table) { return std::move(table).row_height(40); },
        [](Table table) { return std::move(table).estimated_row_height(40); },
    };
    for (const auto& path : paths) {
        show([&] {
            return path(Table({"Name"}))
                .max_h(200)
                .virtual_rows(
                    0, "none", [](std::size_t i) { return ui::SharedString("k" + std::to_string(i)); },
                    [](std::size_t) { return TableRow(text("x")); })
                .empty_state(ui::div().id("empty").child(text("Nothing here")));
        });
        const auto body = t.bounds_of(scoped(kBase, "body"));
        const auto empty = t.bounds_of(ui::ElementId("empty"));
        ASSERT_TRUE(body && empty);
        // The same 28 px above and below means the empty state alone fills the body. A list that
        // kept its own height would push it down and break the first equality.
        EXPECT_EQ(empty->top(), body->top() + 28);
        EXPECT_EQ(body->bottom(), empty->bottom() + 28);
    }
}

TEST_F(Tables, HeadersKeepTheirCaseAndAreMutedUntilSorted) {
    // Neither column allows sorting. The indicator comes from the descriptor alone, which names
    // the first column.
    show([] { return Table({"Name", "e-mail"}).sort_descriptor(SortDescriptor("Name", SortDirection::Ascending)); });
    EXPECT_TRUE(t.shows_text("e-mail"));
    EXPECT_TRUE(t.bounds_of(indexed(scoped(kBase, "sort-indicator"), "column", 0)));
    EXPECT_FALSE(t.bounds_of(indexed(scoped(kBase, "sort-indicator"), "column", 1)));
}

TEST_F(Tables, RowsAndColumnHeadersAreAnnouncedOneBased) {
    show([] {
        return five_rows(Table({"Name", "Role"}).selection_mode(SelectionMode::Multiple).default_selected_keys({"r2"}));
    });
    // The selection column takes index 1 and shifts the others by one, so the second data cell, at
    // position 1, is announced as column 3.
    EXPECT_EQ(node(scoped(kBase, "select-all-cell"))->props.column_index, 1u);
    EXPECT_EQ(node(header_id(0))->props.column_index, 2u);
    EXPECT_EQ(node(cell_id(0, 1))->props.column_index, 3u);
    EXPECT_EQ(node(row_id(0))->props.role, ui::Role::Row);
    EXPECT_FALSE(selected(0));
    EXPECT_TRUE(selected(1));
    EXPECT_FALSE(node(row_id(1))->props.row_index);  // only virtual rows state their index
}

// ------------------------------------------------------------------------------------------ tracks

TEST_F(Tables, HeaderAndBodyCellsShareEachColumnsTrack) {
    using C = TableColumn;
    // The mixes set plain headers beside ones that hold a sort control or a resize handle, as
    // these have different contents to measure and could pull a header off the track of its cells.
    const struct {
        const char* mix;
        std::vector<TableColumn> columns;
    } mixes[] = {
        {"sortable, resizable", {C("Name").allows_sorting(true), C("Role").allows_resizing(true)}},
        {"sortable among plain", {C("Name").allows_sorting(true), C("Role"), C("Status")}},
        {"plain, sortable, fixed, resizable, both",
         {C("Name"), C("Role").allows_sorting(true), C("Team").width(120), C("Status").allows_resizing(true),
          C("Note").allows_sorting(true).allows_resizing(true)}},
    };
    for (const auto& [mix, columns] : mixes) {
        for (const TableVariant variant : TableVariant::ALL) {
            for (const SelectionMode mode : {SelectionMode::None, SelectionMode::Multiple}) {
                SCOPED_TRACE(std::string(mix) + ", " + std::string(variant.name()) + " " + std::string(mode.name()));
                // The columns are captured by reference and outlive the builder's use here; the
                // variant and mode are copied for each pass.
                show([&, variant, mode] {
                    Table table = Table({})
                                      .variant(variant)
                                      .selection_mode(mode)
                                      .columns(columns)
                                      .on_sort_change([](const SortDescriptor&, ui::Window&, ui::App&) {});
                    for (int r = 0; r < 5; ++r) {
                        std::vector<ui::AnyElement> cells;
                        for (const TableColumn& c : columns) cells.emplace_back(ui::Text(c.label()));
                        table = std::move(table).tree_row(TableRow(std::move(cells)));
                    }
                    return ui::div().w(ui::px(900)).child(std::move(table));
                });
                // Measured widths may need a further frame to settle, so the table is drawn once
                // more before its tracks are compared.
                t.draw();
                for (std::size_t c = 0; c < columns.size(); ++c) {
                    // In a sortable column the sort control is what gets measured, so it has to
                    // fill the whole track just as a plain header does.
                    const ui::ElementId header = columns[c].allows_sorting() ? sort_id(columns[c].label().view()) : header_id(c);
                    // The first and the last of the five rows are compared with the header, so a
                    // drift down the body would show too.
                    for (std::size_t i : {0u, 4u}) {
                        EXPECT_EQ(left(header), left(cell_id(i, c))) << columns[c].label().view();
                        EXPECT_EQ(width(header), width(cell_id(i, c))) << columns[c].label().view();
                    }
                }
                // The selection column has a header cell of its own, which must line up with the
                // checkboxes under it.
                if (mode == SelectionMode::Multiple) {
                    EXPECT_EQ(left(scoped(kBase, "select-all-cell")), left(indexed(kBase, "select-cell", 0)));
                }
            }
        }
    }
}

TEST_F(Tables, FixedColumnsKeepTheirWidthsInANarrowBoxAndScroll) {
    show([] {
        // The list given to `columns` replaces the header names, so there are three columns and
        // not four. They need 180 + 150 + 170 = 500 px in a 320 px box, and have to overflow it
        // rather than shrink.
        return ui::div().w(ui::px(320)).child(
            Table({"A"}).variant(TableVariant::Secondary).columns({TableColumn("A").width(180), TableColumn("B").width(150),
                                                                   TableColumn("C").width(170)})
                .row(text("a"), text("b"), text("c")));
    });
    EXPECT_EQ(width(cell_id(0, 0)), 180);
    EXPECT_EQ(width(cell_id(0, 1)), 150);
    EXPECT_EQ(width(cell_id(0, 2)), 170);
    EXPECT_LE(width(scoped(kBase, "scroll-x")), 320);
}

// Columns share the width, but none gets narrower than its longest word: the address keeps its word
// while the short columns give way, and a table with no room left for its words scrolls sideways.
TEST_F(Tables, ColumnsKeepTheirWordsWholeAndATableWithoutRoomScrolls) {
    constexpr const char* CELLS[] = {"Talia Renwick", "CEO", "On Leave", "talia.renwick@example.com"};
    // Captured by reference, so assigning it and redrawing resizes the box around the same table.
    float box = 700;
    show([&] {
        return ui::div().w(ui::px(box)).child(
            Table({"Name", "Role", "Status", "Email"}).row(text(CELLS[0]), text(CELLS[1]), text(CELLS[2]), text(CELLS[3])));
    });
    ui::text::TextSystem& texts = ui::text_system(app);
    const ui::text::Font font = texts.ui_font();
    // Splits at spaces and measures each word. For "Talia Renwick" the words span 0 to 5 and 6 to
    // 13, then `start` becomes 14 and passes the size, which ends the loop. Clamping `end` to the
    // size turns a failed `find` into the end of the last word.
    const auto widest_word = [&](std::string_view s) {
        float widest = 0;
        for (std::size_t start = 0; start <= s.size();) {
            const std::size_t end = std::min(s.find(' ', start), s.size());
            widest = std::max(widest, texts.line_width(s.substr(start, end - start), font, 14));
            start = end + 1;
        }
        return widest;
    };
    for (const float w : {700.0f, 320.0f}) {
        SCOPED_TRACE(w);
        box = w;
        // One redraw applies the new box, and further ones run just while the table asks for them.
        // The limit of four keeps a table that does not settle from hanging the test.
        for (int i = 0; i < 4 && (i == 0 || t.window().needs_frame()); ++i) t.redraw();
        // The 32 px are the cell's horizontal padding around the word, and the half pixel allows
        // for rounding.
        for (std::size_t c = 0; c < 4; ++c)
            EXPECT_GE(width(cell_id(0, c)), widest_word(CELLS[c]) + 32 - 0.5f) << CELLS[c];
        // The distance from the first cell's left edge to the last cell's right edge is the full
        // content width, whatever part of it the scroller shows.
        const float columns = right_of(cell_id(0, 3)) - left(cell_id(0, 0));
        const float view = width(scoped(kBase, "scroll-x"));
        if (w == 700.0f) {
            // Room for every word: the address on one line, the table as wide as its box.
            EXPECT_EQ(t.bounds_of(cell_id(0, 3))->size.height, 44);
            EXPECT_LE(columns, view + 0.5f);
        } else {
            EXPECT_GT(columns, view + 1);
            // The scroll asks for far more than there is and is clamped at the end, where the last
            // column's right edge meets the view's.
            t.scroll(t.bounds_of(scoped(kBase, "scroll-x"))->center(), {-1000, 0});
            EXPECT_NEAR(right_of(cell_id(0, 3)), t.bounds_of(scoped(kBase, "scroll-x"))->right(), 0.5f);
        }
    }
}

// A word as wide as the table's view stands whole on one line, its cell's padding scrolling sideways;
// only a wider one breaks, as the table's view cannot show it at once. The window is the table's width
// and the tray's 4 px on either side.
TEST(TableWidths, AWordAsWideAsTheViewStandsWholeAndOnlyAWiderOneBreaks) {
    const std::string word(60, 'a');
    float line = 0;
    {
        // A separate harness supplies the font measurement. It is gone before the cases create
        // their own, as the window sizes depend on its result.
        orvane_test::Harness probe;
        ui::text::TextSystem& texts = ui::text_system(probe.app);
        line = texts.line_width(word, texts.ui_font(), 14);
    }
    struct Case {
        float window;
        float row;  // the row's height: one line is 44 px, two are 64
    };
    // The 8 px are the tray's two sides. If the word measured 420.4 px, the second window would be
    // 429 px with a view of 421, which holds the word. The third would be 427 px with a view of
    // 419, more than a pixel short, so the word has to break.
    const Case cases[] = {
        {500, 44},                       // the view is wider than the word
        {std::ceil(line) + 8, 44},       // the view is the word's width, to the pixel
        {std::floor(line) + 8 - 1, 64},  // a pixel and more short of it
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.window);
        // Every case gets a fresh window, so no width measured at an earlier size can influence
        // it.
        orvane_test::Harness h(orvane_test::Stage{{c.window, 300}});
        h.show([&] {
            return ui::div()
                .w(ui::relative(1))
                .child(Table({"Word", "Role", "Email"})
                           .row(ui::Text(ui::SharedString(word)), text("Admin"), text("a@example.com")));
        });
        for (int i = 0; i < 4 && h.t.window().needs_frame(); ++i) h.t.draw();
        const ui::Bounds cell = *h.t.bounds_of(cell_id(0, 0));
        EXPECT_EQ(cell.size.height, c.row);
        // A whole word keeps its padding as well, even where the two together are wider than the
        // view. A broken one has to fit the view, which is the window less the tray.
        if (c.row == 44) {
            EXPECT_NEAR(cell.size.width, line + 32, 0.5f);
        } else {
            EXPECT_LE(cell.size.width, c.window - 8 + 0.5f);
        }
    }
}

// A table wider than its box shows that it scrolls: a bar along the bottom of the part of it in view
// (a table taller than the box the page scrolls it in keeps the bar at that box's bottom edge), its
// thumb in view at rest. The thumb drags the columns along; Left and Right on the focused body move
// them too, with frozen columns the part that scrolls.
TEST_F(Tables, ATableWiderThanItsBoxShowsItsBarWhereItIsSeenAndScrollsByDragAndKeys) {
    constexpr float PAGE = 300;
    for (const bool frozen : {false, true}) {
        SCOPED_TRACE(frozen ? "frozen" : "plain");
        show([frozen] {
            Table table =
                Table({}).columns({TableColumn("A").width(180).frozen(frozen), TableColumn("B").width(150),
                                   TableColumn("C").width(170), TableColumn("D").width(170)});
            // Twenty rows make the table much taller than the 300 px page, so its own bottom edge
            // is out of view and cannot be where the bar stands.
            for (int i = 0; i < 20; ++i)
                table = std::move(table).row(text("a"), text("b"), text("c"), text("d"));
            return ui::div().w(ui::px(400)).h(ui::px(PAGE)).overflow_y_scroll().child(std::move(table));
        });
        t.redraw();
        const ui::ElementId bar_id = scoped(kBase, "scroll-x-bar");
        // The `ASSERT_TRUE` inside returns from this lambda alone, not from the test; it keeps the
        // missing bar from being dereferenced. The thumb is recognised by its colour and by having
        // its centre within the bar.
        const auto expect_bar_at_page_bottom = [&] {
            const auto bar = t.bounds_of(bar_id);
            ASSERT_TRUE(bar);
            EXPECT_NEAR(bar->bottom(), PAGE, 0.5f);
            bool thumb = false;
            for (const ui::Quad& q : fills())
                thumb =
                    thumb || (bar->contains(q.bounds.center()) && q.background.color == colors().scrollbar);
            EXPECT_TRUE(thumb);
        };
        expect_bar_at_page_bottom();
        // With the page scrolled down by 200 px the bar must still stand at the page's bottom
        // edge, which means that it was placed again for the new offset.
        t.scroll({200, 150}, {0, -200});
        t.redraw();
        expect_bar_at_page_bottom();

        // A frozen first column does not scroll, so the second column is the one to watch then.
        const ui::ElementId moving = cell_id(0, frozen ? 1 : 0);
        const float start = left(moving), still = left(cell_id(0, 0));
        const ui::Bounds bar = *t.bounds_of(bar_id);
        // At rest the thumb lies at the bar's left end, so 8 px in is on it. The drag then covers
        // 40 px.
        t.mouse_down({bar.left() + 8, bar.center().y});
        t.mouse_move({bar.left() + 48, bar.center().y});
        t.mouse_up({bar.left() + 48, bar.center().y});
        t.redraw();
        const float dragged = left(moving);
        // The columns move further than the thumb's 40 px, because the bar stands for content
        // wider than itself.
        EXPECT_LT(dragged, start - 40);
        if (frozen) {
            EXPECT_EQ(left(cell_id(0, 0)), still);
        }

        t.press("tab");
        ASSERT_TRUE(part_focused(kBase));
        t.press("right");
        // One key press scrolls by 40 px, counted from where the drag left the columns.
        EXPECT_NEAR(left(moving), dragged - 40, 0.5f);
        t.press("left");
        t.press("left");
        // Two presses go from 40 px left of the dragged position to 40 px right of it. The minimum
        // allows for the scroll stopping at its start.
        EXPECT_NEAR(left(moving), std::min(start, dragged + 40), 0.5f);
    }
}

// Scrolled sideways, the focused body and its cursor row keep both sides of their ring in view: the
// ring goes round the part of them the table shows, not round columns scrolled away.
TEST_F(Tables, ASidewaysScrolledBodyKeepsBothSidesOfItsRingInView) {
    // Whether focus-coloured paint stands, within the clip it is painted in, at both side edges of
    // what `id` shows through the table's scroller, over the middle of its height.
    const auto sides_seen = [&](const ui::ElementId& base, const ui::ElementId& id) {
        const auto part = t.bounds_of(id);
        const auto view = t.bounds_of(scoped(base, "scroll-x"));
        if (!part || !view) return false;
        // Just the overlap of the element and the scroller can be seen. For a 670 px row in a 400
        // px view at rest it ends at 400, so the right probe falls at 399. A ring around the whole
        // row would have its right side at 670 and fail.
        const float l = std::max(part->left(), view->left()), r = std::min(part->right(), view->right());
        const float y = part->center().y;
        bool at_left = false, at_right = false;
        for (const ui::Quad& q : t.scene().quads()) {
            const ui::Bounds seen = q.bounds.intersect(q.clip.bounds);
            // Paint that is clipped away or does not cross the middle height is skipped, so the
            // ring's top and bottom strokes cannot pass for its sides.
            if (seen.size.width <= 0 || seen.top() > y || seen.bottom() < y) continue;
            const bool filled = q.background.color == colors().focus && !q.background.is_transparent();
            const bool edged = q.border_color == colors().focus;
            // A filled quad counts over its whole visible width. A bordered one counts just within
            // its left or right stroke, measured from its unclipped bounds, so a quad cut by the
            // clip does not gain a side where it was cut.
            const auto paints_at = [&](float x) {
                if (x < seen.left() - 0.5f || x > seen.right() + 0.5f) return false;
                if (filled) return true;
                return edged && ((q.border_widths.left > 0 && x <= q.bounds.left() + q.border_widths.left + 0.5f) ||
                                 (q.border_widths.right > 0 && x >= q.bounds.right() - q.border_widths.right - 0.5f));
            };
            at_left = at_left || paints_at(l + 1);
            at_right = at_right || paints_at(r - 1);
        }
        return at_left && at_right;
    };
    for (const bool frozen : {false, true}) {
        const char* name = frozen ? "frozen" : "plain";
        SCOPED_TRACE(name);
        const ui::ElementId base{ui::SharedString(std::string_view(name))};
        show_wide(name, frozen, 3, std::nullopt);
        t.press("tab");
        ASSERT_TRUE(part_focused(base));
        // Two steps scroll the columns part of the way, so content is hidden on both sides when
        // the ring is checked.
        t.press("right");
        t.press("right");
        EXPECT_TRUE(sides_seen(base, scoped(base, "body-focus")));
        t.press("down");
        EXPECT_TRUE(sides_seen(base, indexed(base, "row", 0)));
        // Ten more steps of 40 px go well past the roughly 270 px available, so this checks the
        // ring at the far end of the scroll.
        for (int i = 0; i < 10; ++i) t.press("right");
        EXPECT_TRUE(sides_seen(base, indexed(base, "row", 0)));
    }
}

// A user who scrolled a wide table sideways to read a column goes on reading it row by row: the
// cursor row, wider than the view and already across it, is shown where it is.
TEST_F(Tables, MovingTheCursorKeepsTheColumnsScrolledSidewaysWhereTheUserPutThem) {
    for (const bool frozen : {false, true}) {
        const char* name = frozen ? "frozen" : "plain";
        SCOPED_TRACE(name);
        const ui::ElementId base{ui::SharedString(std::string_view(name))};
        show_wide(name, frozen, 12, 300);
        // The cell is in row 0 and may scroll out of view vertically, but its left edge still
        // tells the sideways offset, which is all that is compared.
        const ui::ElementId last_column = indexed(indexed(base, "row", 0), "cell", 3);
        t.press("tab");
        ASSERT_TRUE(part_focused(base));
        t.press("down");
        // The sideways scroll comes after the cursor is set, so each following key has a
        // user-chosen offset to disturb.
        for (int i = 0; i < 3; ++i) t.press("right");
        const float read_at = left(last_column);
        // "end" and "home" jump across the twelve rows and need vertical scrolling in the 300 px
        // box. Bringing the row into view must change the vertical offset alone.
        for (const char* key : {"down", "down", "up", "end", "home"}) {
            t.press(key);
            EXPECT_NEAR(left(last_column), read_at, 0.5f) << key;
        }
    }
}

TEST_F(Tables, MeasuringSettlesAfterOneFrame) {
    show([] { return Table({"Name"}).row(text("A rather long person name")); });
    t.draw();
    const float w = width(cell_id(0, 0));
    // No frame may be pending once the measured widths are in use, or a table would keep its
    // window drawing. The extra redraw then checks that measuring again gives the same width.
    EXPECT_FALSE(t.window().needs_frame());
    t.redraw();
    EXPECT_EQ(width(cell_id(0, 0)), w);
    EXPECT_GE(width(cell_id(0, 0)), width(header_id(0)) - 0.5f);
}

// Built again after a frame without it (a list row scrolled back into view), a table lays out at
// once with the widths it measured before, in one frame.
TEST_F(Tables, ATableBuiltAgainTakesTheWidthsItMeasuredBefore) {
    bool shown = true;
    // The return type is spelled out because the two branches return different element types.
    show([&]() -> ui::AnyElement {
        if (!shown) return ui::div();
        return Table({"Name", "Role"}).row(text("A rather long person name"), text("Role"));
    });
    const float w = width(cell_id(0, 0));
    shown = false;
    // This frame is drawn without the table, so the widths it finds later must have been kept
    // beyond the element itself.
    t.redraw();
    shown = true;
    const auto before = t.window().frame_count();
    t.redraw();
    // Exactly one frame means that no correcting second layout was needed.
    EXPECT_EQ(t.window().frame_count() - before, 1u);
    EXPECT_EQ(width(cell_id(0, 0)), w);
}

// A table given the whole width of its window or box, grown and shrunk back, lays out as one shown
// at that size from the start: its columns follow the width it has, not the widest it had. Each frame
// after a change is aligned, the header on the rows' tracks.
TEST(TableWidths, FollowTheWidthNotItsHistory) {
    // The box width is passed by pointer so that a test can change it between frames; null makes
    // the table follow the window. The builder keeps the pointer, so the width has to outlive the
    // harness that shows it.
    const auto content = [](const float* box) {
        return [box] {
            Table table = Table({"Date", "Category", "Description", "Amount"});
            const char* rows[][4] = {{"2025-02-03", "Groceries", "Weekly shop at the market on the corner", "42.10"},
                                     {"2025-02-05", "Travel", "Train tickets for the conference in the north", "118.00"},
                                     {"2025-02-09", "Utilities", "Electricity", "63.75"}};
            for (const auto& r : rows) table = std::move(table).row(text(r[0]), text(r[1]), text(r[2]), text(r[3]));
            return ui::div().w(box ? ui::px(*box) : ui::relative(1)).child(std::move(table));
        };
    };
    // Reading the widths also checks each header against its body cell. That is why some calls
    // discard the result: they are made for the check on a frame that has not settled yet.
    const auto columns = [](orvane_test::Harness& h) {
        std::vector<float> widths;
        for (std::size_t c = 0; c < 4; ++c) {
            const float body = h.t.bounds_of(cell_id(0, c))->size.width;
            EXPECT_EQ(h.t.bounds_of(header_id(c))->size.width, body) << "column " << c;
            widths.push_back(body);
        }
        return widths;
    };
    // At most four more frames are allowed, and needing a fifth is a failure.
    const auto settle = [](orvane_test::Harness& h) {
        for (int i = 0; i < 4 && h.t.window().needs_frame(); ++i) h.t.draw();
        EXPECT_FALSE(h.t.window().needs_frame());
    };
    // The list grows and shrinks, and reaches 500 px twice, once from the same width and once from
    // 700 px. A table that remembered its widest layout would differ from a new one on the way
    // down.
    const ui::Size sizes[] = {{1600, 1000}, {500, 400}, {1100, 700}, {700, 900}, {500, 400}};
    {
        SCOPED_TRACE("the window's width");
        orvane_test::Harness resized(orvane_test::Stage{{500, 400}});
        resized.show(content(nullptr));
        for (const ui::Size size : sizes) {
            resized.t.resize(size);
            resized.t.draw();
            (void)columns(resized);  // the frame shown at once is aligned
            settle(resized);
            // The reference is a new harness at the same size, so it has no earlier widths to
            // carry over. The widths are compared exactly, without a tolerance.
            orvane_test::Harness fresh(orvane_test::Stage{size});
            fresh.show(content(nullptr));
            settle(fresh);
            EXPECT_EQ(columns(resized), columns(fresh)) << size.width << "x" << size.height;
        }
    }
    {
        SCOPED_TRACE("a box's width in a window that keeps its size");
        float box = 500;
        orvane_test::Harness resized(orvane_test::Stage{{1600, 800}});
        resized.show(content(&box));
        for (const ui::Size size : sizes) {
            box = size.width;
            resized.t.redraw();
            (void)columns(resized);
            settle(resized);
            orvane_test::Harness fresh(orvane_test::Stage{{1600, 800}});
            fresh.show(content(&box));
            settle(fresh);
            EXPECT_EQ(columns(resized), columns(fresh)) << box;
        }
    }
    {
        SCOPED_TRACE("a box narrowing frame by frame");
        float box = 1200;
        orvane_test::Harness animated(orvane_test::Stage{{1600, 800}});
        animated.show(content(&box));
        // Seven steps of 100 px lead from 1200 to 500 without settling in between, so each frame
        // starts from widths measured for a wider box. After settling, none of that may remain.
        while (box > 500) {
            box -= 100;
            animated.t.redraw();
        }
        settle(animated);
        orvane_test::Harness fresh(orvane_test::Stage{{1600, 800}});
        fresh.show(content(&box));
        settle(fresh);
        EXPECT_EQ(columns(animated), columns(fresh));
    }
}

// ------------------------------------------------------------------------------------------ sorting

TEST_F(Tables, PressingASortableHeaderAsksForTheNextSort) {
    // Empty at first, so the table starts unsorted. The test plays the controlling caller: it
    // assigns a descriptor here and redraws to pass it back.
    std::optional<SortDescriptor> sort;
    show([this, &sort] {
        Table table = Table({"name", "size"})
                          .columns({TableColumn("name").allows_sorting(true), TableColumn("size").allows_sorting(true)})
                          .on_sort_change([this](const SortDescriptor& s, ui::Window&, ui::App&) { log.sorts.push_back(s); });
        if (sort) table = std::move(table).sort_descriptor(*sort);
        return table;
    });
    t.click(sort_id("name"));
    ASSERT_EQ(log.sorts.size(), 1u);
    EXPECT_EQ(log.sorts[0], SortDescriptor("name", SortDirection::Ascending));
    // Not passed back: the same press asks for the same sort again.
    t.click(sort_id("name"));
    EXPECT_EQ(log.sorts[1], log.sorts[0]);
    sort = SortDescriptor("name", SortDirection::Ascending);
    t.redraw();
    t.click(sort_id("name"));
    // Once the ascending sort is passed back, the same header asks for the reverse.
    EXPECT_EQ(log.sorts.back(), SortDescriptor("name", SortDirection::Descending));
    sort = SortDescriptor("name", SortDirection::Descending);
    t.redraw();
    t.click(sort_id("size"));
    // Another column starts from ascending, whatever the direction of the one sorted before.
    EXPECT_EQ(log.sorts.back(), SortDescriptor("size", SortDirection::Ascending));
}

TEST_F(Tables, EnterAndSpaceOnAFocusedHeaderSortAsAClickWould) {
    show([this] {
        return Table({"name"})
            .columns({TableColumn("name").allows_sorting(true)})
            .on_sort_change([this](const SortDescriptor& s, ui::Window&, ui::App&) { log.sorts.push_back(s); });
    });
    tab_to("name");
    // Each key counts as one press. The descriptor is not passed back between them, so both ask
    // for ascending.
    t.press("enter");
    t.press("space");
    ASSERT_EQ(log.sorts.size(), 2u);
    EXPECT_EQ(log.sorts[1], SortDescriptor("name", SortDirection::Ascending));
}

TEST_F(Tables, AColumnMadeSortableLaterIsReachedByTab) {
    bool sortable = false;
    show([&sortable] {
        return Table({"name"})
            .columns({TableColumn("name").allows_sorting(sortable)})
            .on_sort_change([](const SortDescriptor&, ui::Window&, ui::App&) {});
    });
    // Dropping the focus makes Tab start from the beginning, where a header that cannot be sorted
    // must not be a stop.
    t.window().blur();
    t.press("tab");
    EXPECT_FALSE(focused("name"));
    sortable = true;
    t.redraw();
    tab_to("name");
}

TEST_F(Tables, TheChevronTurnsOverAHundredMilliseconds) {
    SortDirection direction = SortDirection::Ascending;
    show([&direction] { return Table({"name"}).sort_descriptor(SortDescriptor("name", direction)); });
    t.draw();
    // The chevron is taken to be the last sprite painted. With no sprite at all, -1 fails the
    // first comparison instead of passing for an unturned one.
    auto angle = [&] {
        const auto& sprites = t.scene().monochrome_sprites();
        return sprites.empty() ? -1.0f : sprites.back().rotation;
    };
    EXPECT_EQ(angle(), 0.0f);  // pointing up
    direction = SortDirection::Descending;
    t.redraw();
    // Half of the 100 ms leaves the angle strictly between its ends. The next 60 ms bring the
    // total to 110, past the end, where it must rest at half a turn.
    t.advance(50);
    EXPECT_GT(angle(), 0.1f);
    EXPECT_LT(angle(), 3.0f);  // still turning
    t.advance(60);
    EXPECT_NEAR(angle(), 3.14159f, 1e-3);
}

// ------------------------------------------------------------------------------------------ resizing

struct ResizeTables : Tables {
    // When set, this goes to `width` on column A, so the caller owns that width. When empty, A
    // starts at its default of 150 and the table keeps what the user drags.
    std::optional<float> controlled;
    // Read on each build, so setting it and redrawing removes column B while a drag is under way.
    bool drop_second = false;
    void show_resizable() {
        show([this] {
            TableColumn a = TableColumn("A").allows_resizing(true).default_width(150);
            if (controlled) a = std::move(a).width(*controlled);
            std::vector<TableColumn> cols{std::move(a)};
            if (!drop_second) cols.push_back(TableColumn("B").allows_resizing(true).default_width(100));
            return ui::div().w(ui::px(700)).child(Table({"A"})
                                                      .columns(std::move(cols))
                                                      .on_resize_start(record_resize("start"))
                                                      .on_resize(record_resize("resize"))
                                                      .on_resize_end(record_resize("end"))
                                                      .row(text("a"), text("b")));
        });
    }
    // Reads the width of the first column, A, in report `k`. Index 0 is normally the "start"
    // report, so the first proposal is at 1.
    float proposal(std::size_t k) { return log.resizes[k].second[0].second; }
};

TEST_F(ResizeTables, DraggingAHandleProposesClampedWholeWidths) {
    show_resizable();
    // The handle's position is read before the press, because it travels with the column's edge
    // during the drag.
    const ui::Point grip = t.bounds_of(resize_id(0))->center();
    t.mouse_down(grip);
    ASSERT_EQ(log.resizes[0].first, "start");
    t.mouse_move({grip.x + 40, grip.y});
    t.mouse_move({grip.x - 50, grip.y});
    t.mouse_move({grip.x - 200, grip.y});
    t.mouse_up({grip.x - 200, grip.y});
    ASSERT_EQ(log.resizes.size(), 5u);
    // From 150 px the three moves ask for 150 + 40 = 190, 150 - 50 = 100 and 150 - 200 = -50, the
    // last raised to 75. With the start and the end that makes five reports, and the end repeats
    // the clamped width.
    EXPECT_EQ(proposal(1), 190);
    EXPECT_EQ(proposal(2), 100);
    EXPECT_EQ(proposal(3), 75);  // the floor of a column without a minimum
    EXPECT_EQ(log.resizes[4].first, "end");
    EXPECT_EQ(proposal(4), 75);
    EXPECT_EQ(width(cell_id(0, 0)), 75);  // uncontrolled: it keeps the new width
}

TEST_F(ResizeTables, ASubPixelDragIsRoundedDown) {
    show_resizable();
    const ui::Point grip = t.bounds_of(resize_id(0))->center();
    t.mouse_down(grip);
    t.mouse_move({grip.x - 26.3f, grip.y});
    // 150 - 26.3 = 123.7, which gives 123. Rounding to the nearest would give 124.
    EXPECT_EQ(proposal(1), 123);
    t.mouse_up({grip.x, grip.y});
}

TEST_F(ResizeTables, TheKeyboardStepsTenPixelsAndEndsOnce) {
    show_resizable();
    // Clicking the handle focuses it and may report a resize of its own, so the log is cleared
    // before the keys are tested.
    t.click(resize_id(0));
    log.resizes.clear();
    t.press("right");  // nothing until Enter starts a resize
    EXPECT_TRUE(log.resizes.empty());
    t.press("enter");
    t.press("right");
    t.press("up");
    t.press("left");
    // Escape ends the resize and keeps the width reached; it does not go back to 150.
    t.press("escape");
    ASSERT_EQ(log.resizes.size(), 5u);
    EXPECT_EQ(log.resizes[0].first, "start");
    EXPECT_EQ(proposal(1), 160);
    EXPECT_EQ(proposal(2), 170);
    EXPECT_EQ(proposal(3), 160);
    EXPECT_EQ(log.resizes[4].first, "end");
    t.press("right");  // ended: arrows do nothing again
    EXPECT_EQ(log.resizes.size(), 5u);
}

TEST_F(ResizeTables, AControlledColumnProposesTheSameWidthUntilPassedBack) {
    controlled = 150;
    show_resizable();
    t.click(resize_id(0));
    log.resizes.clear();
    t.press("enter");
    t.press("right");
    t.press("right");
    // Both presses start from the controlled 150 px, so both propose 160 and do not add up to 170.
    // After 160 is passed back the next step gives 170, and the redraw in between has not ended
    // the keyboard resize.
    EXPECT_EQ(proposal(1), 160);
    EXPECT_EQ(proposal(2), 160);
    EXPECT_EQ(width(cell_id(0, 0)), 150);
    controlled = 160;
    t.redraw();
    t.press("right");
    EXPECT_EQ(proposal(3), 170);
}

TEST_F(ResizeTables, AColumnRemovedMidDragEndsTheDragWithTheRemainingWidths) {
    show_resizable();
    const ui::Point grip = t.bounds_of(resize_id(1))->center();
    t.mouse_down(grip);
    // Column B goes while its handle is held. The next move finds it gone and reports the end,
    // with A's width alone, in place of another proposal.
    drop_second = true;
    t.redraw();
    t.mouse_move({grip.x + 20, grip.y});
    ASSERT_EQ(log.resizes.back().first, "end");
    EXPECT_EQ(log.resizes.back().second, (ColumnWidths{{"A", 150.0f}}));
    const std::size_t reports = log.resizes.size();
    t.mouse_move({grip.x + 40, grip.y});
    t.mouse_up({grip.x + 40, grip.y});
    // The drag is over by then, so the rest of the gesture, release included, adds no second end.
    EXPECT_EQ(log.resizes.size(), reports);
}

// ------------------------------------------------------------------------------------------ selection

struct SelectionTables : Tables {
    SelectionMode mode = SelectionMode::Multiple;
    SelectionBehavior behavior = SelectionBehavior::Toggle;
    // Adds a row action. It is optional because its presence changes what a plain click does.
    bool action = false;
    // Empty leaves the selection to the table. An empty set inside it is different: the caller
    // then controls the selection and states that nothing is selected.
    std::optional<K> controlled;
    K disabled;
    // The builder reads the fields above anew on each frame, so a test can change one and call
    // `redraw` instead of showing the table again.
    void show_rows() {
        show([this] {
            Table table = five_rows(Table({"Name", "Role"}))
                              .selection_mode(mode)
                              .selection_behavior(behavior)
                              .disabled_keys(disabled)
                              .on_selection_change(record_selection());
            if (action)
                table = std::move(table).on_row_click(
                    [this](std::size_t i, const ui::ClickEvent&, ui::Window&, ui::App&) { log.clicks.push_back(i); });
            if (controlled) table = std::move(table).selected_keys(*controlled);
            return table;
        });
    }
    // Clicks the role cell, away from the row's checkbox, which selects by rules of its own.
    void click_row(std::size_t i, ui::Modifiers mods = {}) { t.click(cell_id(i, 1), mods); }
    // An empty result stands both for no report yet and for a report of an empty selection.
    K last() { return log.selections.empty() ? K{} : log.selections.back(); }
};

TEST_F(SelectionTables, ShiftClicksExtendFromTheAnchor) {
    show_rows();
    click_row(0);
    click_row(3, {.shift = true});
    EXPECT_EQ(last(), (K{"r1", "r2", "r3", "r4"}));
    // The anchor is still r1, not the last row clicked. The new range r1 to r2 replaces the
    // earlier one, so r3 and r4 are dropped.
    click_row(1, {.shift = true});
    EXPECT_EQ(last(), (K{"r1", "r2"}));
    EXPECT_TRUE(selected(0) && selected(1) && !selected(2));
}

TEST_F(SelectionTables, ReplaceSelectsTheRowAloneAndControlAdds) {
    behavior = SelectionBehavior::Replace;
    show_rows();
    click_row(0);
    click_row(2, {.control = true});
    // A plain click discards r1 and r3 and leaves r2 alone. The Control click after it adds r4 to
    // that.
    click_row(1);
    EXPECT_EQ(last(), (K{"r2"}));
    click_row(3, {.control = true});
    EXPECT_EQ(last(), (K{"r2", "r4"}));
    // With the platform set to macOS, Alt takes the adding role, so r5 joins the selection instead
    // of replacing it.
    app.set_is_macos_for_tests(true);
    click_row(4, {.alt = true});
    EXPECT_EQ(last(), (K{"r2", "r4", "r5"}));
}

TEST_F(SelectionTables, SingleClickOnTheSelectedRowClearsIt) {
    mode = SelectionMode::Single;
    show_rows();
    click_row(1);
    // Single mode has no ranges, so Shift makes no difference and the second click clears the row.
    click_row(1, {.shift = true});
    EXPECT_EQ(last(), K{});
}

TEST_F(SelectionTables, TheActionRunsOnlyWhileNothingIsSelected) {
    action = true;
    show_rows();
    // With nothing selected, the click runs the action and leaves the selection alone. The
    // checkbox then selects r1, and from there the same click on row 2 toggles r3 instead of
    // running the action again.
    click_row(2);
    EXPECT_EQ(log.clicks, std::vector<std::size_t>{2});
    EXPECT_TRUE(log.selections.empty());
    t.click(indexed(kBase, "select", 0));  // the checkbox selects, even with an action
    click_row(2);
    EXPECT_EQ(log.clicks.size(), 1u);
    EXPECT_EQ(last(), (K{"r1", "r3"}));
}

TEST_F(SelectionTables, ReplaceWithAnActionNeverRunsIt) {
    action = true;
    behavior = SelectionBehavior::Replace;
    show_rows();
    click_row(2);
    // With the replace behaviour a click selects even when nothing is selected yet, so the
    // condition that lets the action run does not apply here.
    EXPECT_TRUE(log.clicks.empty());
    EXPECT_EQ(last(), (K{"r3"}));
}

TEST_F(SelectionTables, DisabledRowsAreInert) {
    disabled = {"r2"};
    show_rows();
    click_row(1);
    EXPECT_TRUE(log.selections.empty());
    // A disabled row does not even pass focus to the body, while the enabled row clicked next
    // does.
    EXPECT_FALSE(part_focused(kBase));
    click_row(0);
    EXPECT_TRUE(part_focused(kBase));
}

TEST_F(SelectionTables, AControlledSelectionChangesOnlyWhenPassedBack) {
    // Set but empty: the table is controlled from its first frame. The click is reported, yet the
    // row is not marked until the caller passes the set back.
    controlled = K{};
    show_rows();
    click_row(0);
    EXPECT_EQ(last(), (K{"r1"}));
    EXPECT_FALSE(selected(0));
    controlled = last();
    t.redraw();
    EXPECT_TRUE(selected(0));
}

TEST_F(SelectionTables, SelectAllFlagsAndPresses) {
    disabled = {"r5"};
    // The one selected row is disabled, so it cannot count towards "all selected", but the header
    // still has to show that something is.
    controlled = K{"r5"};
    show_rows();
    const ui::ElementId all = scoped(kBase, "select-all");
    EXPECT_EQ(checked(all), ui::Toggled::Mixed);  // only a disabled row selected
    t.click(all);
    // Select-all takes the enabled rows alone, so r5 is left out although it was selected before.
    EXPECT_EQ(last(), (K{"r1", "r2", "r3", "r4"}));
    controlled = last();
    t.redraw();
    // Four of the five rows are enough for a full check, since the fifth is disabled.
    EXPECT_EQ(checked(all), ui::Toggled::True);
    t.click(all);
    EXPECT_EQ(last(), K{});
    // After select-all, a Shift-click selects the clicked row alone.
    controlled.reset();
    show_rows();
    t.click(all);
    click_row(2, {.shift = true});
    EXPECT_EQ(last(), (K{"r3"}));
}

TEST_F(Tables, RowCheckboxesStandOutFromTheirRowsAsOnTheCheckboxPage) {
    // The contrast ratio of two opaque colours.
    const auto contrast = [](ui::Hsla a, ui::Hsla b) {
        // The 0.05 is added here, so the ratio below needs just a division: white against black
        // gives 1.05 / 0.05 = 21. Dividing the larger by the smaller makes the order of the two
        // colours irrelevant.
        const auto luminance = [](ui::Hsla c) {
            const ui::Rgba rgb = c.to_rgb();
            return 0.2126f * srgb_decode(rgb.r) + 0.7152f * srgb_decode(rgb.g) + 0.0722f * srgb_decode(rgb.b) + 0.05f;
        };
        const float x = luminance(a), y = luminance(b);
        return std::max(x, y) / std::min(x, y);
    };
    for (const Theme& theme : {Theme::light(), Theme::dark()}) {
        // The theme must be in place before `colors` is read, as the expected values are taken
        // from it.
        ThemeProvider::init_with(theme, app);
        const ThemeColors& c = colors();
        // A resting box on the page, as a page of checkboxes shows it.
        const float page = contrast(c.field.background, c.background);
        for (const TableVariant variant : TableVariant::ALL) {
            SCOPED_TRACE(theme.name.str() + " " + std::string(variant.name()));
            show([variant] { return five_rows(Table({"Name", "Role"}).variant(variant).selection_mode(SelectionMode::Multiple)); });
            // Primary rows lie on the surface colour, the other variants' rows on the page
            // background, so the box is compared with what is really behind it.
            const ui::Hsla row = variant == TableVariant::Primary ? c.surface.background : c.background;
            const auto box = fill_of(scoped(indexed(kBase, "select", 0), "control"));
            ASSERT_TRUE(box);
            EXPECT_GE(contrast(*box, row), page);
        }
    }
}

// ------------------------------------------------------------------------------------------ load more

TEST_F(Tables, LoadMoreFiresOnEnteringAndAgainAfterTheCollectionChanges) {
    // The builder reads this on each frame, so changing it gives the table a collection of another
    // size.
    int rows = 2;
    show([this, &rows] {
        Table table = Table({"Name"}).on_load_more([this](ui::Window&, ui::App&) { ++log.loads; });
        for (int i = 0; i < rows; ++i) table = std::move(table).row(text("x"));
        return table;
    });
    // Both rows are in view from the start, so the end counts as entered at once. Drawing again
    // with the same rows must not ask again, or a slow load would be requested on each frame.
    t.redraw();
    EXPECT_EQ(log.loads, 1);
    t.redraw();
    EXPECT_EQ(log.loads, 1);
    rows = 3;
    // Two frames follow the change, yet one load is expected: a new row count allows a single new
    // request.
    t.redraw();
    t.redraw();
    EXPECT_EQ(log.loads, 2);
}

TEST_F(Tables, LeavingTheZoneAndComingBackLoadsAgain) {
    show([this] {
        Table table = Table({"Name"}).scroll_offset(0).on_load_more([this](ui::Window&, ui::App&) { ++log.loads; });
        for (int i = 0; i < 10; ++i) table = std::move(table).row(text("x"));
        // Ten rows overflow the 120 px box, so the end is out of view at first and the count
        // begins at zero.
        return ui::div().id("box").h(ui::px(120)).w(ui::px(300)).overflow_y_scroll().child(std::move(table));
    });
    t.redraw();
    EXPECT_EQ(log.loads, 0);
    const ui::Point inside = t.bounds_of("box")->center();
    t.scroll(inside, {0, -5000});
    t.redraw();
    EXPECT_EQ(log.loads, 1);
    // Scrolling back to the top leaves the zone and readies the callback again; the next arrival
    // at the end then fires it without any new rows.
    t.scroll(inside, {0, 5000});
    t.redraw();
    t.scroll(inside, {0, -5000});
    t.redraw();
    EXPECT_EQ(log.loads, 2);  // the same collection, but a new approach
}

TEST_F(Tables, AnEmptyEstimatedTableLoadsAtOnceAndShowsThePendingRow) {
    show([this] {
        // With no rows the end is in view at once. The load is requested although the table is
        // already pending, and the pending row takes the given 48 px, not the estimated 40.
        return Table({"Name"})
            .estimated_row_height(40)
            .is_pending(true)
            .loader_height(48)
            .virtual_rows(
                0, "none", [](std::size_t i) { return ui::SharedString("k" + std::to_string(i)); },
                [](std::size_t) { return TableRow(text("x")); })
            .on_load_more([this](ui::Window&, ui::App&) { ++log.loads; });
    });
    t.redraw();
    EXPECT_EQ(log.loads, 1);
    EXPECT_EQ(t.bounds_of(scoped(kBase, "load-more"))->size.height, 48);
    EXPECT_TRUE(t.shows_text("Loading…"));
}

TEST_F(Tables, AFixedVirtualTableWithOffsetZeroLoadsOnlyAtTheEnd) {
    show([this] {
        // Fifty rows of 40 px make 2000 px in a body of at most 200, and an offset of 0 gives no
        // early start. Nothing may load until the end itself is reached, and the scroll by 10000
        // is clamped there.
        return Table({"Name"})
            .row_height(40)
            .max_h(200)
            .scroll_offset(0)
            .virtual_rows(
                50, "people", [](std::size_t i) { return ui::SharedString("k" + std::to_string(i)); },
                [](std::size_t) { return TableRow(text("x")); })
            .on_load_more([this](ui::Window&, ui::App&) { ++log.loads; });
    });
    t.redraw();
    EXPECT_EQ(log.loads, 0);
    const ui::Point inside = t.bounds_of(scoped(kBase, "virtual-rows"))->center();
    t.scroll(inside, {0, -10000});
    t.redraw();
    EXPECT_EQ(log.loads, 1);
}

// A long fixed-height virtual body shows a bar along its right edge; scrolling shows its thumb.
TEST_F(Tables, AFixedVirtualBodyHasAScrollBar) {
    show([] {
        // 2000 rows of 40 px come to 80000 px against at most 200 in view, so a bar is certain to
        // be needed.
        return Table({"Name"})
            .row_height(40)
            .max_h(200)
            .virtual_rows(
                2000, "people", [](std::size_t i) { return ui::SharedString("k" + std::to_string(i)); },
                [](std::size_t) { return TableRow(text("x")); });
    });
    const auto bar = t.bounds_of(scoped(kBase, "scrollbar"));
    ASSERT_TRUE(bar);
    const ui::Bounds list = *t.bounds_of(scoped(kBase, "virtual-rows"));
    EXPECT_EQ(bar->right(), list.right());
    EXPECT_EQ(bar->size.height, list.size.height);
    t.scroll(list.center(), {0, -400});
    t.redraw();
    bool thumb = false;
    // A fill that is shorter than the bar and centred in it is the thumb. The height check keeps
    // one that runs the bar's full height from counting.
    for (const ui::Quad& q : fills()) thumb = thumb || (bar->contains(q.bounds.center()) && q.bounds.size.height < bar->size.height);
    EXPECT_TRUE(thumb);
}

TEST_F(Tables, VirtualRowsStateTheirOneBasedIndexAndTheGridItsSize) {
    show([] {
        return Table({"Name"})
            .row_height(40)
            .selection_mode(SelectionMode::Single)
            .virtual_rows(
                1000, "people", [](std::size_t i) { return ui::SharedString("k" + std::to_string(i)); },
                [](std::size_t) { return TableRow(text("x")); });
    });
    EXPECT_EQ(node(row_id(2))->props.row_index, 3u);
    // The grid counts 1000 rows and the header, and the selection column beside "Name". The row
    // index above leaves the header out: the row at 2 is number 3.
    EXPECT_EQ(node(scoped(kBase, "grid"))->props.grid_size, (std::pair<std::size_t, std::size_t>{1001, 2}));
    // Row 500 exists in the count but is not laid out, which is why the indices have to be stated.
    EXPECT_FALSE(t.bounds_of(row_id(500)));
}

}  // namespace
