// The table's row keyboard driven like a user: the body is one tab stop, a row cursor moves over the
// enabled rows, Enter reports the row it rests on, Shift extends, Control+A selects all, Escape clears,
// type-ahead searches on the manual clock, PageUp and Down hand focus between body and headers, page
// keys move by the viewport, and Right and Left open, close and climb tree rows.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "harness.hpp"
#include "orvane/components/table.hpp"
#include "orvane/element_id.hpp"
#include "table_ids.hpp"
#include "ui/scroll.hpp"
#include "ui/text/text_elements.hpp"

namespace {

using namespace orvane;
using namespace table_ids;

TEST(TableChordGates, HomeAndEndRespondAndExtendPerPlatform) {
    using table::home_end_registered;
    const auto mods = [](bool ctrl, bool alt, bool shift, bool cmd, bool fn) { return ui::Modifiers{ctrl, alt, shift, cmd, fn}; };
    const struct {
        ui::Modifiers m;
        bool mac;
        bool other;
    } cases[] = {
        {mods(false, false, false, false, false), true, true},
        {mods(false, false, true, false, false), true, true},
        {mods(false, true, false, false, false), true, false},   // Alt
        {mods(false, true, true, false, false), true, false},    // Alt+Shift
        {mods(false, true, false, false, true), true, false},    // Fn+Alt
        {mods(false, false, false, false, true), true, true},    // Fn
        {mods(true, false, false, false, false), false, true},   // Control
        {mods(true, false, true, false, false), false, true},    // Control+Shift
        {mods(false, false, false, true, false), false, false},  // Cmd / Windows key
        {mods(false, false, true, true, false), false, false},   // Cmd+Shift
    };
    for (const auto& c : cases) {
        EXPECT_EQ(home_end_registered(c.m, true), c.mac);
        EXPECT_EQ(home_end_registered(c.m, false), c.other);
    }
    for (const bool control : {false, true}) {
        EXPECT_FALSE(table::shift_home_end_extends("home", control, true));
        EXPECT_EQ(table::shift_home_end_extends("end", control, false), control);
        for (const char* key : {"left", "right", "up", "down"}) {
            EXPECT_TRUE(table::shift_home_end_extends(key, control, true));
            EXPECT_TRUE(table::shift_home_end_extends(key, control, false));
        }
    }
}

struct TableKeyboard : orvane_test::ComponentTest {
    std::vector<std::size_t> clicks;
    std::vector<K> selections;

    OnRowClick record_click() {
        return [this](std::size_t i, const ui::ClickEvent&, ui::Window&, ui::App&) { clicks.push_back(i); };
    }
    OnTableSelectionChange record_selection() {
        return [this](const K& keys, ui::Window&, ui::App&) { selections.push_back(keys); };
    }
    // Rows keyed by their labels, each with its label as type-ahead text.
    static Table rows(Table table, std::initializer_list<const char*> labels) {
        for (const char* label : labels) {
            const ui::SharedString text{std::string_view(label)};
            table = std::move(table).tree_row(TableRow(ui::Text(text)).key(text).text_value(text));
        }
        return table;
    }
    // The body takes focus as the one tab stop.
    void focus_body() { t.press("tab"); }
    // Where the cursor rests: Enter reports it through the row action.
    std::optional<std::size_t> cursor() {
        const std::size_t before = clicks.size();
        t.press("enter");
        return clicks.size() > before ? std::optional(clicks.back()) : std::nullopt;
    }
    [[nodiscard]] bool selected(std::size_t i) {
        const ui::AccessNode* n = node(row_id(i));
        return n && n->props.selected.value_or(false);
    }
};

TEST_F(TableKeyboard, ArrowsHomeAndEndSkipDisabledRowsAndNeverWrap) {
    show([this] {
        return rows(Table({"Name"}).on_row_click(record_click()).disabled_keys({"r1", "r3"}), {"r1", "r2", "r3", "r4", "r5"});
    });
    focus_body();
    t.press("down");
    EXPECT_EQ(cursor(), 1u);  // r1 is disabled
    t.press("down");
    EXPECT_EQ(cursor(), 3u);  // over r3
    t.press("down");
    t.press("down");
    EXPECT_EQ(cursor(), 4u);  // no wrap
    t.press("home");
    EXPECT_EQ(cursor(), 1u);
    t.press("up");
    EXPECT_EQ(cursor(), 1u);
    t.press("end");
    EXPECT_EQ(cursor(), 4u);
}

// Tab lands on the body before any row has the cursor: the body wears the ring until a row takes it.
TEST_F(TableKeyboard, TheBodyShowsTheFocusUntilARowWearsTheRing) {
    show([this] { return rows(Table({"Name"}).on_row_click(record_click()), {"a", "b"}); });
    const ui::ElementId ring = scoped(kBase, "body-focus");
    EXPECT_FALSE(t.bounds_of(ring));
    focus_body();
    EXPECT_EQ(t.bounds_of(ring), t.bounds_of(scoped(kBase, "body")));
    t.press("down");
    EXPECT_FALSE(t.bounds_of(ring));
}

TEST_F(TableKeyboard, UpWithoutACursorGoesToTheLastRow) {
    show([this] { return rows(Table({"Name"}).on_row_click(record_click()), {"a", "b", "c"}); });
    focus_body();
    EXPECT_EQ(cursor(), std::nullopt);  // Enter without a cursor does nothing
    t.press("up");
    EXPECT_EQ(cursor(), 2u);
}

TEST_F(TableKeyboard, TypeAheadSearchesFromTheCursorAndStartsOverAfterASecond) {
    show([this] { return rows(Table({"Name"}).on_row_click(record_click()), {"Alpha", "Beta", "Bravo"}); });
    focus_body();
    t.press("down");
    t.press("b");
    EXPECT_EQ(cursor(), 1u);
    t.press("r");
    EXPECT_EQ(cursor(), 2u);  // "br"
    t.advance(1100);
    t.press("a");
    EXPECT_EQ(cursor(), 0u);  // the query started over
    t.advance(1100);
    t.press("b");
    EXPECT_EQ(cursor(), 1u);
    t.press("b");  // "bb" finds nothing: the cursor stays and the query empties
    EXPECT_EQ(cursor(), 1u);
    t.press("a");
    EXPECT_EQ(cursor(), 0u);  // a fresh "a", round from Beta
}

TEST_F(TableKeyboard, TypeAheadTakesPunctuationLikeAnyOtherCharacter) {
    show([this] { return rows(Table({"Name"}).on_row_click(record_click()), {"Kilo", "k.d. Lang", "Echo"}); });
    focus_body();
    t.type_text("k");
    EXPECT_EQ(cursor(), 0u);
    t.type_text(".");
    EXPECT_EQ(cursor(), 1u);  // "k."
    t.advance(1100);
    t.type_text("k-e");  // "k-" finds nothing and empties the query, so "e" starts a new one
    EXPECT_EQ(cursor(), 2u);
}

TEST_F(TableKeyboard, ASpaceJoinsAnActiveQueryInsteadOfActivating) {
    show([this] {
        return rows(Table({"Name"}).selection_mode(SelectionMode::Multiple).selected_keys(K{}).on_selection_change(record_selection()),
                    {"New Jersey", "New York"});
    });
    focus_body();
    for (const char* key : {"n", "e", "w", "space", "y"}) t.press(key);
    EXPECT_TRUE(selections.empty());
    t.advance(1100);
    t.press("space");  // a plain Space on the cursor row again
    ASSERT_EQ(selections.size(), 1u);
    EXPECT_EQ(selections.back(), (K{"New York"}));
}

TEST_F(TableKeyboard, EscapeClearsUnlessEmptySelectionsAreDisallowed) {
    for (const bool disallow : {false, true}) {
        selections.clear();
        show([this, disallow] {
            return rows(Table({"Name"})
                            .id(ui::SharedString(std::string_view(disallow ? "keep" : "table")))
                            .selection_mode(SelectionMode::Multiple)
                            .default_selected_keys({"a"})
                            .disallow_empty_selection(disallow)
                            .on_selection_change(record_selection()),
                        {"a", "b"});
        });
        focus_body();
        t.press("escape");
        EXPECT_EQ(selections.empty(), disallow) << disallow;
        if (!disallow) {
            EXPECT_EQ(selections.back(), K{});
        }
    }
}

TEST_F(TableKeyboard, SelectAllTakesEveryEnabledKeyOnBothPlatformFamilies) {
    for (const bool mac : {false, true}) {
        app.set_is_macos_for_tests(mac);
        selections.clear();
        show([this] {
            // A controlled selection holding a disabled key.
            return rows(Table({"Name"})
                            .selection_mode(SelectionMode::Multiple)
                            .selected_keys({"c"})
                            .disabled_keys({"c"})
                            .on_selection_change(record_selection()),
                        {"a", "b", "c"});
        });
        focus_body();
        t.press(mac ? "ctrl-a" : "cmd-a");  // the other family's chord does nothing
        t.press("ctrl-shift-a");
        EXPECT_TRUE(selections.empty()) << mac;
        t.press(mac ? "cmd-a" : "ctrl-a");
        ASSERT_EQ(selections.size(), 1u) << mac;
        EXPECT_EQ(selections.back(), (K{"a", "b"}));
    }
}

TEST_F(TableKeyboard, ShiftArrowsExtendFromTheAnchorAndShrinkBack) {
    show([this] {
        return rows(Table({"Name"}).selection_mode(SelectionMode::Multiple).on_row_click(record_click()),
                    {"r1", "r2", "r3", "r4", "r5"});
    });
    focus_body();
    t.press("down");
    t.press("space");  // r1 selected, the anchor
    t.press("shift-down");
    t.press("shift-down");
    EXPECT_TRUE(selected(0) && selected(1) && selected(2));
    t.press("shift-up");
    EXPECT_TRUE(selected(0) && selected(1));
    EXPECT_FALSE(selected(2));
}

TEST_F(TableKeyboard, ReplaceSelectsTheFocusedRowUnlessControlHolds) {
    show([] {
        return rows(Table({"Name"}).selection_mode(SelectionMode::Multiple).selection_behavior(SelectionBehavior::Replace),
                    {"a", "b", "c"});
    });
    focus_body();
    t.press("down");
    EXPECT_TRUE(selected(0));
    t.press("down");
    EXPECT_FALSE(selected(0));
    EXPECT_TRUE(selected(1));
    t.press("ctrl-down");
    EXPECT_TRUE(selected(1));
    EXPECT_FALSE(selected(2));
}

TEST_F(TableKeyboard, PageUpHandsFocusToTheHeaderAndDownBringsItBack) {
    show([this] {
        return rows(Table({})
                        .column(TableColumn("Name").allows_sorting(true))
                        .on_sort_change([](const SortDescriptor&, ui::Window&, ui::App&) {})
                        .on_row_click(record_click())
                        .disabled_keys({"a"}),
                    {"a", "b", "c"});
    });
    tab_to("Name");
    t.press("down");
    EXPECT_EQ(cursor(), 1u);  // the first enabled row, and the body has focus
    t.press("pagedown");
    EXPECT_EQ(cursor(), 2u);  // a plain table pages to the last stop
    t.press("pageup");
    EXPECT_TRUE(focused("Name"));
    t.press("pagedown");
    EXPECT_EQ(cursor(), 2u);
}

TEST_F(TableKeyboard, AUniformVirtualBodyPagesByItsViewport) {
    for (const auto& [height, step] : {std::pair{200.0f, 4u}, std::pair{210.0f, 5u}}) {
        clicks.clear();
        show([this, height] {
            return Table({"Name"})
                .id(ui::SharedString(std::string_view(height == 200 ? "v200" : "v210")))
                .row_height(40)
                .max_h(height)
                .on_row_click(record_click())
                .virtual_rows(50, "people", [](std::size_t i) { return ui::SharedString(std::to_string(i)); },
                              [](std::size_t i) { return TableRow(ui::Text(ui::SharedString(std::to_string(i)))); });
        });
        focus_body();
        t.press("down");
        t.press("pagedown");
        EXPECT_EQ(cursor(), step) << height;
        t.press("pagedown");
        EXPECT_EQ(cursor(), 2 * step) << height;
        t.press("pageup");
        EXPECT_EQ(cursor(), step) << height;
    }
}

// A parent keyed "top" with one child, and a leaf, in the given order; the caller keeps the expanded
// keys and redraws as a notifying caller would.
Table tree_table(K& expanded, std::vector<K>& reports, OnRowClick click, bool parent_first) {
    std::vector<TableRow> kids;
    kids.push_back(TableRow(ui::Text("child")).key("kid"));
    TableRow parent = TableRow(ui::Text("parent")).key("top").children(std::move(kids));
    TableRow leaf = TableRow(ui::Text("leaf")).key("leaf");
    Table table = Table({"Name"})
                      .expanded_keys(expanded)
                      .on_expanded_change([&expanded, &reports](const K& keys, ui::Window& w, ui::App&) {
                          reports.push_back(keys);
                          expanded = keys;
                          w.refresh();
                      })
                      .on_row_click(std::move(click));
    if (parent_first) return std::move(table).tree_row(std::move(parent)).tree_row(std::move(leaf));
    return std::move(table).tree_row(std::move(leaf)).tree_row(std::move(parent));
}

TEST_F(TableKeyboard, RightOpensLeftClosesAndClimbsToTheParent) {
    K expanded;
    std::vector<K> reports;
    show([&] { return tree_table(expanded, reports, record_click(), true); });
    focus_body();
    t.press("down");
    t.press("right");
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports.back(), (K{"top"}));
    t.press("right");  // already open: nothing
    EXPECT_EQ(reports.size(), 1u);
    t.press("down");
    EXPECT_EQ(cursor(), 1u);
    t.press("left");  // to the parent, collapsing nothing
    EXPECT_EQ(reports.size(), 1u);
    EXPECT_EQ(cursor(), 0u);
    t.press("left");
    EXPECT_EQ(reports.back(), K{});
}

TEST_F(TableKeyboard, AChevronPressPutsTheCursorOnItsRow) {
    K expanded;
    std::vector<K> reports;
    show([&] { return tree_table(expanded, reports, record_click(), false); });
    t.click(scoped(scoped(kBase, "expand"), "top"));
    EXPECT_EQ(clicks.size(), 0u);  // the row itself was not pressed
    EXPECT_EQ(expanded, (K{"top"}));
    EXPECT_EQ(cursor(), 1u);  // the body holds focus with the cursor on the row
}

}  // namespace

// A selectable table of many rows between two stops, in a page box shorter than the table: its rows'
// boxes are for the pointer, the body is the one stop, and its cursor row is what the keys see.
struct TableStops : orvane_test::ComponentTest {
    TableStops() : ComponentTest({{800, 600}, orvane_test::TabStops::Around}) {}
    static constexpr std::size_t kRows = 40;
    ui::ScrollHandle page;
    bool virtual_rows = false;
    bool sortable = false;
    std::optional<SortDescriptor> sort;
    std::vector<K> selections;

    static ui::SharedString label(std::size_t i) { return ui::SharedString(fmt::format("r{:02}", i)); }
    // The caller's order: by label, descending when the sort says so.
    [[nodiscard]] std::size_t source(std::size_t i) const {
        return sort && sort->direction == SortDirection::Descending ? kRows - 1 - i : i;
    }
    void show_table() {
        t.render([](ui::Window&, ui::App&) { return ui::AnyElement(ui::div()); });
        t.draw();
        t.draw();
        page.set_offset({0, 0});
        show([this] {
            Table table = Table({})
                              .column(TableColumn("Name").allows_sorting(sortable))
                              .selection_mode(SelectionMode::Multiple)
                              .on_selection_change([this](const K& keys, ui::Window&, ui::App&) {
                                  selections.push_back(keys);
                              });
            if (sortable) {
                table =
                    std::move(table).on_sort_change([this](const SortDescriptor& s, ui::Window& w, ui::App&) {
                        sort = s;
                        w.refresh();
                    });
            }
            if (sort) table = std::move(table).sort_descriptor(*sort);
            if (virtual_rows) {
                const bool descending = sort && sort->direction == SortDirection::Descending;
                table = std::move(table).row_height(44).max_h(176).virtual_rows(
                    kRows, descending ? "names-descending" : "names",
                    [this](std::size_t i) { return label(source(i)); },
                    [this](std::size_t i) { return TableRow(ui::Text(label(source(i)))); });
            } else {
                for (std::size_t i = 0; i < kRows; ++i) {
                    const ui::SharedString key = label(source(i));
                    table = std::move(table).tree_row(TableRow(ui::Text(key)).key(key));
                }
            }
            return ui::div()
                .w(ui::px(400))
                .h(ui::px(300))
                .flex_col()
                .overflow_y_scroll()
                .track_scroll(page)
                .child(ui::div().flex_shrink_0().child(std::move(table)));
        });
    }
    // Runs `story` on a plain body and on a virtual one, each shown afresh under `initial` and Tabbed into.
    template <class F>
    void from_the_body(F story, std::optional<SortDescriptor> initial = std::nullopt) {
        for (const bool virtual_body : {false, true}) {
            SCOPED_TRACE(virtual_body ? "virtual" : "plain");
            virtual_rows = virtual_body;
            sort = initial;
            show_table();
            t.click("before");
            t.press("tab");
            story();
        }
    }
    [[nodiscard]] bool body_focused() { return part_focused(kBase); }
    // Row i lies inside the page's view and the body's, and wears the ring.
    [[nodiscard]] bool shown_with_ring(std::size_t i) {
        const auto row = t.bounds_of(row_id(i));
        const auto body = t.bounds_of(scoped(kBase, "body"));
        if (!row || !body) return false;
        const ui::Bounds view = page.bounds();
        const bool in_view = row->top() >= std::max(view.top(), body->top()) - 0.5f &&
                             row->bottom() <= std::min(view.bottom(), body->bottom()) + 0.5f;
        bool ringed = false;
        for (const ui::Quad& q : t.scene().quads())
            ringed = ringed || (q.border_color == colors().focus && q.border_widths.left > 0 &&
                                row->contains(q.bounds.center()));
        return in_view && ringed;
    }
};

TEST_F(TableStops, OneTabLeavesTheTableAndItsBoxesStillAnswerThePointer) {
    from_the_body([this] {
        EXPECT_TRUE(body_focused());
        t.press("tab");
        EXPECT_TRUE(part_focused("after"));
        t.press("shift-tab");
        EXPECT_TRUE(body_focused());
        // A press on a box selects its row and hands the keys to the body, from that row on.
        selections.clear();
        t.click(indexed(kBase, "select", 1));
        EXPECT_TRUE(body_focused());
        ASSERT_EQ(selections, (std::vector<K>{{"r01"}}));
        t.press("shift-down");
        EXPECT_EQ(selections.back(), (K{"r01", "r02"}));
    });
}

TEST_F(TableStops, ShiftTabBackShowsTheCursorRowWithItsRing) {
    from_the_body([this] {
        t.press("end");
        EXPECT_TRUE(shown_with_ring(kRows - 1));
        t.press("tab");
        ASSERT_TRUE(part_focused("after"));
        // The user scrolls back to the top of the page, and of the list.
        t.scroll(t.bounds_of(scoped(kBase, "body"))->center(), {0, 5000});
        page.set_offset({0, 0});
        t.redraw();
        t.press("shift-tab");
        ASSERT_TRUE(body_focused());
        EXPECT_TRUE(shown_with_ring(kRows - 1));
    });
}

TEST_F(TableStops, AfterASortTheCursorRowIsShownWithItsRing) {
    sortable = true;
    from_the_body(
        [this] {
            for (int i = 0; i < 3; ++i) t.press("down");
            ASSERT_TRUE(shown_with_ring(2));
            t.press("tab");  // the sortable header
            t.press("enter");
            ASSERT_EQ(sort->direction, SortDirection::Descending);
            t.press("shift-tab");
            ASSERT_TRUE(body_focused());
            EXPECT_TRUE(shown_with_ring(kRows - 3));  // "r02", now near the end
        },
        SortDescriptor("Name", SortDirection::Ascending));
}
