// The table's values and pure rules: sort requests, keys, widths, the selection model and rounding.

#include <gtest/gtest.h>

#include <unordered_set>

#include "orvane/components/table.hpp"

namespace {

using namespace orvane;
using namespace orvane::table;
using K = TableKeys;

// A descriptor has just two directions, so a repeated request on the sorted column flips between
// them and never reaches an unsorted state. Any change of column, including from no sort at all,
// goes to ascending.
TEST(TableValues, SortRequests) {
    const std::optional<SortDescriptor> none;
    EXPECT_EQ(SortDescriptor::next(none, "name"), SortDescriptor("name", SortDirection::Ascending));
    const SortDescriptor up("name", SortDirection::Ascending);
    EXPECT_EQ(SortDescriptor::next(up, "name"), SortDescriptor("name", SortDirection::Descending));
    // Feeding the result back in closes the cycle: ascending gives descending, which gives the
    // starting descriptor again.
    EXPECT_EQ(SortDescriptor::next(SortDescriptor::next(up, "name"), "name"), up);
    // Switching columns always starts ascending, whatever the old direction.
    EXPECT_EQ(SortDescriptor::next(SortDescriptor("name", SortDirection::Descending), "size"),
              SortDescriptor("size", SortDirection::Ascending));
    // Exact string equality: the letter case matters.
    EXPECT_EQ(SortDescriptor::next(up, "Name").direction, SortDirection::Ascending);
}

// Widths that were not given stay unset rather than becoming 0, which lets the width rules below
// tell "no width" from a real one. The last two checks pin the value-initialised variant and the
// order of ALL, where index 1 is the secondary one.
TEST(TableValues, ColumnFromAPlainString) {
    const TableColumn c("Name");
    EXPECT_EQ(c.label(), ui::SharedString("Name"));
    EXPECT_FALSE(c.allows_sorting() || c.allows_resizing() || c.is_row_header() || c.frozen());
    EXPECT_FALSE(c.width() || c.default_width() || c.min_width() || c.max_width());
    EXPECT_EQ(TableVariant{}, TableVariant::Primary);
    EXPECT_EQ(TableVariant::ALL[1].label(), "Secondary");
}

// The set shrinks to one cell only when hash and equality agree, so a literal and a SharedString
// with the same text must count as the same row key.
TEST(TableValues, CellsCompareAndHashByRowAndColumn) {
    const std::unordered_set<TableCell> cells{TableCell("r1", 2), TableCell(ui::SharedString("r1"), 2)};
    EXPECT_EQ(cells.size(), 1u);
    EXPECT_NE(TableCell("r1", 2), TableCell("r1", 1));
}

// Makes rows without cells, since only keys and nesting matter here. A nullopt entry leaves the
// row keyless, and its key is then derived from its position when the tree is walked.
std::vector<TableRow> keyed(std::initializer_list<std::optional<const char*>> keys) {
    std::vector<TableRow> rows;
    for (const auto& k : keys) {
        TableRow row{std::vector<ui::AnyElement>{}};
        rows.push_back(k ? std::move(row).key(ui::SharedString(std::string_view(*k))) : std::move(row));
    }
    return rows;
}

// The index counts keyed siblings too: the keyless row after "second" is "2", not "1". A child
// without a key joins its parent's key and its own index with a dash.
TEST(TableKeys, PositionalKeysCountEverySibling) {
    EXPECT_EQ(all_row_keys(keyed({std::nullopt, "second", std::nullopt})), (K{"0", "second", "2"}));
    // The second child of "a" is "a-1"; its own first child "a-1-0"; under the keyless row at 2, "2-0".
    std::vector<TableRow> grandchildren = keyed({std::nullopt});
    std::vector<TableRow> children = keyed({std::nullopt, std::nullopt});
    // The tree is built from the bottom up, because each list is moved into its parent: the
    // grandchildren must be attached before the children themselves move into rows[0].
    children[1] = std::move(children[1]).children(std::move(grandchildren));
    std::vector<TableRow> rows = keyed({"a", "b", std::nullopt});
    rows[0] = std::move(rows[0]).children(std::move(children));
    rows[2] = std::move(rows[2]).children(keyed({std::nullopt}));
    // No expanded set is passed, so closed parents hide nothing here. Keys come depth first, each
    // parent ahead of its own children.
    EXPECT_EQ(all_row_keys(rows), (K{"a", "a-0", "a-1", "a-1-0", "b", "2", "2-0"}));
}

TEST(TableKeys, FlatteningShowsOnlyOpenParents) {
    // A function rather than one shared value, because flattening takes the children out of the
    // rows it is given; every call needs a fresh tree.
    auto tree = [] {
        std::vector<TableRow> rows = keyed({"a", "b"});
        std::vector<TableRow> children = keyed({std::nullopt, std::nullopt});
        children[0] = std::move(children[0]).children(keyed({std::nullopt}));
        rows[0] = std::move(rows[0]).children(std::move(children));
        return rows;
    };
    struct Case {
        ExpandedSet expanded;
        K keys;
        std::vector<std::size_t> depths;
    };
    // With only "a" open, "a-0" and "a-1" appear at depth 1, while "a-0-0" needs "a-0" in the set
    // as well. The depths run parallel to the keys.
    const std::vector<Case> cases{
        {{}, {"a", "b"}, {0, 0}},
        {{"a"}, {"a", "a-0", "a-1", "b"}, {0, 1, 1, 0}},
        {{"a-0"}, {"a", "b"}, {0, 0}},  // a grandchild stays hidden under a closed grandparent
        {{"a", "a-0"}, {"a", "a-0", "a-0-0", "a-1", "b"}, {0, 1, 2, 1, 0}},
    };
    for (const Case& c : cases) {
        std::vector<FlatRow> flat;
        flatten_rows(tree(), 0, {}, std::nullopt, c.expanded, flat);
        K keys;
        std::vector<std::size_t> depths;
        for (const FlatRow& r : flat) keys.push_back(r.key), depths.push_back(r.depth);
        EXPECT_EQ(keys, c.keys);
        EXPECT_EQ(depths, c.depths);
    }
    std::vector<FlatRow> flat;
    // The list is now a, a-0, a-1, b. Row a-0 is closed and its child is not listed, yet
    // has_children holds: it tells whether children exist, not whether they are shown.
    flatten_rows(tree(), 0, {}, std::nullopt, {"a"}, flat);
    EXPECT_EQ(flat[1].parent, std::optional<ui::SharedString>("a"));
    EXPECT_TRUE(flat[0].has_children && flat[1].has_children && !flat[2].has_children);
    EXPECT_TRUE(flat[0].row.child_rows().empty());  // the children were taken out
}

// The order decides the third case: 150 is capped to 100, then raised to 200; flooring first would
// end at 100. The last case needs rounding that stays in floating point, as 1e30 fits no 64-bit
// integer.
TEST(TableWidths, ClampRoundsDownThenCapsThenFloors) {
    EXPECT_EQ(clamp_width(123.7f, {}), 123.0f);
    EXPECT_EQ(clamp_width(50.0f, {}), 75.0f);        // the default floor
    EXPECT_EQ(clamp_width(150.0f, {200, 100}), 200.0f);  // a minimum above the maximum wins
    EXPECT_EQ(clamp_width(1e30f, {}), 1e30f);        // no ceiling
}

TEST(TableWidths, EffectiveAndLayoutBounds) {
    const std::vector<TableColumn> cols{
        TableColumn("A").allows_resizing(true).default_width(100),
        TableColumn("B").allows_resizing(true).width(300).max_width(250),
        TableColumn("C").default_width(100),
        TableColumn("D").allows_resizing(true),
        TableColumn("E").min_width(40),
    };
    const auto limits = column_resize_limits(cols);
    // A user-resized A wins over its default width; B is controlled and clamped to its maximum.
    const OptionalWidths resized{140.5f, 180.0f};
    const OptionalWidths effective = effective_column_widths(cols, resized, limits);
    // A's 140.5 rounds down to 140. B ignores the stored 180, and its controlled 300 is capped at
    // 250. D and E have neither a width nor a default, and E's minimum alone does not give it one.
    EXPECT_EQ(effective, (OptionalWidths{140.0f, 250.0f, 100.0f, std::nullopt, std::nullopt}));
    const OptionalWidths measured{std::nullopt, std::nullopt, 150.0f, 90.0f, 30.0f};
    // C's content measured 150, which beats its default of 100 as the floor. E measured 30, but
    // its own minimum of 40 holds.
    const auto bounds = layout_width_bounds(cols, measured, effective, limits);
    EXPECT_EQ(bounds[0], WidthBounds{});                     // resizable with a width: the width alone
    EXPECT_EQ(bounds[2], (WidthBounds{150.0f, std::nullopt}));  // never narrower than its content
    EXPECT_EQ(bounds[3], (WidthBounds{90.0f, std::nullopt}));   // flexible: floored by its laid-out width
    EXPECT_EQ(bounds[4], (WidthBounds{40.0f, std::nullopt}));
}

// A has neither a set width nor a measured one, so it is left out instead of being reported as 0.
TEST(TableWidths, ReportsLeaveOutColumnsWithoutAWidth) {
    const std::vector<TableColumn> cols{TableColumn("A").allows_resizing(true), TableColumn("B"),
                                        TableColumn("C").allows_resizing(true).width(200)};
    const OptionalWidths measured{std::nullopt, 130.0f};
    EXPECT_EQ(resolved_column_widths(cols, {}, measured, std::nullopt), (ColumnWidths{{"B", 130.0f}, {"C", 200.0f}}));
    // The proposal names column index 2 and replaces C's controlled 200 for this report only,
    // rounded down like any other width.
    EXPECT_EQ(resolved_column_widths(cols, {}, measured, WidthProposal{2, 123.7f}),
              (ColumnWidths{{"B", 130.0f}, {"C", 123.0f}}));
    // A resize of C ends with its stored proposal.
    EXPECT_EQ(final_column_widths(cols, {std::nullopt, std::nullopt, 90.0f}, measured, 2),
              (ColumnWidths{{"B", 130.0f}, {"C", 90.0f}}));
}

TEST(TableWidths, ContentExtentIgnoresThinChildren) {
    const std::vector<ui::Bounds> children{{{10, 0}, {40, 10}}, {{60, 0}, {1, 10}}, {{54, 0}, {12, 12}}};
    // The extent runs from the leftmost to the rightmost edge, gaps included and in any child
    // order: 10 to 54 + 12 = 66 gives 56. The second call holds only the child of width 1 and
    // yields 0, not 1.
    EXPECT_EQ(intrinsic_children_width(children), 56.0f);
    EXPECT_EQ(intrinsic_children_width(std::span<const ui::Bounds>(children).subspan(1, 1)), 0.0f);
}

TEST(TableSelection, RowIntentTable) {
    using A = RowActivation;
    using I = RowIntent;
    struct Case {
        SelectionMode mode;
        SelectionBehavior behavior;
        bool action;
        bool empty;
        I pointer, enter, space;
    };
    const auto T = SelectionBehavior::Toggle, R = SelectionBehavior::Replace;
    // With Toggle and a row action, an empty selection lets pointer and Enter act while Space
    // selects. Once something is selected, the pointer selects and Enter does nothing. Replace
    // keeps the pointer for selecting even when the selection is empty. Without an action, Enter
    // selects too, unless the mode is None.
    const std::vector<Case> cases{
        {SelectionMode::None, T, true, true, I::Action, I::Action, I::None},
        {SelectionMode::None, R, false, true, I::None, I::None, I::None},
        {SelectionMode::Single, T, true, true, I::Action, I::Action, I::Selection},
        {SelectionMode::Multiple, T, true, false, I::Selection, I::None, I::Selection},
        {SelectionMode::Multiple, R, true, true, I::Selection, I::None, I::Selection},
        {SelectionMode::Single, R, false, false, I::Selection, I::Selection, I::Selection},
    };
    for (const Case& c : cases) {
        // row_intent takes the empty flag before the action flag, the opposite of the order in
        // Case. Both are bool, so a swap would still compile.
        EXPECT_EQ(row_intent(A::Pointer, c.mode, c.behavior, c.empty, c.action), c.pointer) << c.mode.name();
        EXPECT_EQ(row_intent(A::Enter, c.mode, c.behavior, c.empty, c.action), c.enter) << c.mode.name();
        EXPECT_EQ(row_intent(A::Space, c.mode, c.behavior, c.empty, c.action), c.space) << c.mode.name();
    }
}

TEST(TableSelection, SelectAllFlags) {
    struct Case {
        K selectable, selected;
        SelectAllFlags flags;
    };
    // The flags are all-selected, then indeterminate, and never both. Selected keys outside the
    // selectable ones still count as a partial selection.
    const std::vector<Case> cases{
        {{"alpha"}, {"beta"}, {false, true}},  // only a disabled key selected: indeterminate
        {{"a", "b"}, {"b", "a"}, {true, false}},
        {{"a", "b"}, {"a"}, {false, true}},
        {{"a", "b"}, {}, {false, false}},
        {{}, {}, {false, false}},  // no enabled rows is never all selected
        {{}, {"x"}, {false, true}},
    };
    for (const Case& c : cases) EXPECT_EQ(select_all_flags(c.selectable, c.selected), c.flags);
}

TEST(TableSelection, SameSelectionIgnoresOrder) {
    EXPECT_TRUE(same_selection({"a", "b"}, {"b", "a"}));
    EXPECT_FALSE(same_selection({"a", "b"}, {"a"}));
    // Equal sizes with every left key found on the right: checking membership in that one
    // direction would wrongly call these the same.
    EXPECT_FALSE(same_selection({"a", "a"}, {"a", "b"}));
}

TEST(TableSelection, ShiftRangesGrowAndShrinkFromTheAnchor) {
    // This order, not the order of the selection, decides which rows lie between anchor and
    // target.
    const K rows{"r1", "r2", "r3", "r4", "r5"};
    const KeySet none;
    TableSelectionRange range{"r1", "r1", false};
    // The previous span (r1) goes, then the new one comes in collection order after the survivors.
    K sel = extend_selection_range({"r1", "r5"}, rows, none, range, "r3");
    EXPECT_EQ(sel, (K{"r5", "r1", "r2", "r3"}));
    // The call returns only keys, so the caller must record the last target. Were current still
    // r1, only r1 would be removed before the next span is added, and r3 would stay selected.
    range.current = "r3";
    sel = extend_selection_range(sel, rows, none, range, "r2");
    EXPECT_EQ(sel, (K{"r5", "r1", "r2"}));  // r5, outside the span, stays throughout
    // Disabled rows are never added; after select-all only the target is selected.
    EXPECT_EQ(extend_selection_range({}, rows, {"r2"}, {"r1", std::nullopt, false}, "r3"), (K{"r1", "r3"}));
    EXPECT_EQ(extend_selection_range(rows, rows, none, {std::nullopt, std::nullopt, true}, "r4"), (K{"r4"}));
    // An anchor that is not shown adds and removes nothing.
    EXPECT_EQ(extend_selection_range({"x"}, rows, none, {"gone", "r2", false}, "r4"), (K{"x"}));
}

TEST(TableSelection, SelectableKeysDropTheDisabled) {
    // The remaining keys keep their collection order.
    EXPECT_EQ(*filtered_selectable_keys({"a", "b", "c"}, {"b"}), (K{"a", "c"}));
}

TEST(TableRows, EdgeRounding) {
    struct Case {
        bool secondary, footer, top, bottom;
        EdgeRounding expected;
    };
    const std::nullopt_t no = std::nullopt;
    // Without the secondary variant, the first and last rows round by 16 whether or not there is a
    // footer. With it, the top never rounds, and the bottom takes 24 only on the last row without
    // a footer.
    const std::vector<Case> cases{
        {false, false, true, true, {16.0f, 16.0f}},
        {false, true, true, true, {16.0f, 16.0f}},  // a footer sits below the body block
        {false, false, false, true, {no, 16.0f}},
        {false, false, true, false, {16.0f, no}},
        {false, false, false, false, {no, no}},
        {true, false, true, true, {no, 24.0f}},
        {true, true, true, true, {no, no}},  // the footer takes the wrapper's bottom corners
        {true, false, true, false, {no, no}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(edge_corner_rounding(c.secondary, c.footer, c.top, c.bottom, 16, 24), c.expected);
    // Level 0 gets no padding at all rather than 0; from level 1 to level 3 it grows by 16 a
    // level, 32 to 64.
    EXPECT_EQ(tree_column_padding(0), std::nullopt);
    EXPECT_EQ(tree_column_padding(1), 32.0f);
    EXPECT_EQ(tree_column_padding(3), 64.0f);
}

}  // namespace
