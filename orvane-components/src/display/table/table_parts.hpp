#pragma once
// What the parts of one table render hand each other: the keyed state of the frame, the column
// tracks, the header's bundle, the virtual projection and the row context. Large per-collection
// facts (keys, sets) travel as shared pointers and are derived once per projection or per value, so
// a virtual table's frame costs the same at a thousand and at a million rows.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <unordered_map>
#include <utility>
#include <variant>
#include <vector>

#include "orvane/components/table.hpp"
#include "orvane/components/virtual_list.hpp"
#include "orvane/theme/theme.hpp"
#include "ui/accessibility.hpp"
#include "ui/app.hpp"
#include "ui/element.hpp"
#include "ui/element_id.hpp"
#include "ui/window.hpp"

namespace orvane::table {

using SharedKeys = std::shared_ptr<const TableKeys>;
using SharedSet = std::shared_ptr<const KeySet>;

// A selection: its keys in the order they were added, and the same keys as a set.
struct Selection {
    TableKeys keys;
    KeySet set;
};
using SelectionValue = std::shared_ptr<const Selection>;
[[nodiscard]] SelectionValue make_selection(TableKeys keys);

// The pointer resize in progress.
struct ResizeDrag {
    std::size_t column = 0;
    float x0 = 0;
    float w0 = 0;
    friend bool operator==(const ResizeDrag&, const ResizeDrag&) = default;
};

// What the collection was when a load fired: a plain table's keys, or a virtual one's size and identity.
struct VirtualCollectionId {
    std::size_t count = 0;
    ui::SharedString identity;
    friend bool operator==(const VirtualCollectionId&, const VirtualCollectionId&) = default;
};
using LoadMoreCollection = std::variant<TableKeys, VirtualCollectionId>;

struct LoadMoreLatch {
    bool visible = false;
    std::optional<LoadMoreCollection> loaded;
};

// ------------------------------------------------------------------------------------------ column order

using SharedOrder = std::shared_ptr<const ColumnOrder>;

// Resolves the display order and puts the columns, the rows' cells, the virtual row factory and the
// tree column into it; the stored widths (and the selected cell's column) follow their columns.
[[nodiscard]] SharedOrder apply_column_order(Table::Fields& f, const ui::ElementId& base, ui::Window& window,
                                             ui::App& app);
// How many leading display positions are frozen.
[[nodiscard]] std::size_t leading_frozen(const std::vector<TableColumn>& columns) noexcept;

// The frozen split of one render: the first `count` display positions stay put while the rest, in the
// header and in every row, scroll together by one shared handle.
struct FrozenColumns {
    std::size_t count = 0;
    std::size_t columns = 0;
    ui::ScrollHandle scroll;

    // The part that never moves; a horizontal wheel over it scrolls the others.
    [[nodiscard]] ui::Div frozen_part() const;
    // `element` made the part that scrolls, under `id`; its cells must be its direct children.
    [[nodiscard]] ui::Div scrolling_part(ui::Div element, ui::ElementId id) const;
    // Scrolls a scrolling column's cells into view; a frozen position does nothing.
    void reveal(std::size_t position) const;
    // Whether the scrolling column at `position` has slid under the frozen edge until less than its
    // padding shows, so that its trailing separator would stand beside the edge's own divider.
    [[nodiscard]] bool tucked_under_edge(std::size_t position) const;
};
// None unless some, but not all, leading columns are frozen.
[[nodiscard]] std::optional<FrozenColumns> frozen_columns(const std::vector<TableColumn>& columns,
                                                          const ui::ElementId& base, ui::Window& window, ui::App& app);

// ---- column reordering

// What the header's last layout recorded: the left edge of its first child, and each column header's
// rectangle in display order (without the selection cell). Written at prepaint, read by later events.
struct HeaderBoundsData {
    float origin = 0;
    std::vector<ui::Bounds> bounds;
};
using HeaderBounds = std::shared_ptr<HeaderBoundsData>;

// One header drag: the pressed position, where the press was, whether the pointer has travelled far
// enough to count, and where the column would go.
struct ColumnDrag {
    std::size_t from = 0;
    float start_x = 0;
    bool active = false;
    std::size_t target = 0;
    friend bool operator==(const ColumnDrag&, const ColumnDrag&) = default;
};
// Horizontal travel below this moves no column.
inline constexpr float COLUMN_DRAG_THRESHOLD = 6.0f;
// The side padding of a header's content and of every body cell.
inline constexpr float CELL_PADDING_X = 16.0f;
// What a column's measured width adds to the extent of its content: that padding on both sides.
inline constexpr float MEASURED_PADDING = 2 * CELL_PADDING_X;
// The width of the selection column, in the header and every row.
inline constexpr float SELECTION_COLUMN_WIDTH = 44.0f;

// The reordering of one render, present when allowed with two columns or more.
struct Reorder {
    HeaderBounds bounds;
    ui::Handle<std::optional<ColumnDrag>> drag;
    std::optional<ui::Handle<ColumnOrder>> own;  // the uncontrolled order
    SharedOrder order;
    OnColumnMove on_move;
    std::size_t frozen = 0;  // the region rule's count: 0 when every column is frozen
    std::size_t columns = 0;

    // Moves the column at `from` to `to` (held in its region): the own order changes, the move is reported.
    void commit(std::size_t from, std::size_t to, ui::Window& window, ui::App& app) const;
    // The recording of a header without frozen columns: its children, less the selection cell.
    [[nodiscard]] ui::Div measure(ui::Div header, bool selectable) const;
    // The recording split over the frozen part (which starts the list) and the scrolling part.
    [[nodiscard]] ui::Div measure_frozen(ui::Div part, bool selectable) const;
    [[nodiscard]] ui::Div measure_scrolling(ui::Div part, std::size_t frozen_count) const;
};
[[nodiscard]] std::optional<Reorder> column_reorder(const Table::Fields& f, const ui::ElementId& base, SharedOrder order,
                                                    ui::Window& window, ui::App& app);
// The header row with the drop indicator, the pointer drag and Alt+Left/Right attached.
[[nodiscard]] ui::Div column_reorder_header(ui::Div header, const Reorder& reorder,
                                            const std::vector<ui::FocusHandle>& headers,
                                            const ui::Handle<std::optional<ResizeDrag>>& resizing, ui::Hsla accent,
                                            const ui::ElementId& base, ui::App& app);

// ------------------------------------------------------------------------------------------ state

// What the measured widths were taken at. Measured at one width they say nothing of another: a wider
// table lays its cells out unwrapped and measures them wider, so measurements kept across a change of
// width would keep the widest layout seen. They are dropped when the window's size changes, and one
// frame after the table's own width changes while the window's stays.
struct MeasureBasis {
    ui::Size viewport;
    std::optional<float> width;                // the width the table was given, once laid out
    std::optional<std::uint64_t> stale_since;  // the frame that found the width changed
    // The width that last asked for measuring afresh. A table whose width follows its own columns (a
    // parent sized to its content) would find the same width again after measuring afresh: then it
    // keeps what it measured instead of asking forever.
    std::optional<float> stale_width;
    friend bool operator==(const MeasureBasis&, const MeasureBasis&) = default;
};

struct TableState {
    ui::Handle<OptionalWidths> resized;
    OptionalWidths resized_now;
    ui::Handle<OptionalWidths> measured_widths;
    OptionalWidths measured_widths_now;
    ui::Handle<MeasureBasis> measure_basis;
    ui::Handle<std::optional<ResizeDrag>> dragging;
    std::optional<ResizeDrag> drag_now;
    ui::Handle<std::optional<std::size_t>> keyboard_resizing;
    std::optional<std::size_t> keyboard_resize_now;
    ui::Handle<LoadMoreLatch> load_more_state;
    ui::FocusHandle table_focus;
    ui::Handle<std::optional<ui::SharedString>> row_cursor;
    ui::Handle<TableSelectionRange> selection_range;
    ui::Handle<TableTypeahead> typeahead;
    std::optional<ui::Handle<SelectionValue>> selection_own;
    std::optional<float> table_width;  // the width the table was last laid out at, once known
};

// ------------------------------------------------------------------------------------------ columns

struct ColumnTracks {
    std::vector<ResizeLimits> resize_limits;
    OptionalWidths effective_widths;
    std::vector<WidthBounds> layout_width_bounds;
    std::shared_ptr<const std::vector<TableColumn>> resize_columns;
    std::shared_ptr<const OptionalWidths> resize_measurements;
    // The widest content a column keeps whole: the table's width less its selection column, once the
    // table has been laid out. A word wider than that could not be read without scrolling sideways
    // along it, so such a column stops at that width and its words break inside (see
    // `breaks_inside_words`); a word that fits stands whole, its cell's padding scrolling sideways at
    // most.
    std::optional<float> content_width_cap;
};
[[nodiscard]] ColumnTracks column_tracks(const std::vector<TableColumn>& columns, const TableState& state,
                                        const std::optional<FrozenColumns>& frozen, bool selectable);
// Whether the cells of column `position` break inside a word: only a column whose content measured wider
// than the cap, its padding aside. The others keep every word whole, and a table too narrow for their words
// scrolls sideways.
[[nodiscard]] bool breaks_inside_words(const ColumnTracks& tracks, const std::vector<TableColumn>& columns,
                                       const TableState& state, std::size_t position);
// From a cell's prepaint: stores `width` as column `position`'s measured width when it is wider than
// the one stored (a stored width only grows while the table keeps its width). The columns are laid out
// again before the frame is painted, so no frame shows them at the widths measured before.
void grow_measured_width(const ui::Handle<OptionalWidths>& measured, std::size_t position, float width,
                         ui::Window& window, ui::App& app);

// An element taking the table's whole width and no height, that notes the width in `basis` at
// prepaint, ahead of every cell's measurement; a changed width asks for a frame that measures afresh.
[[nodiscard]] ui::AnyElement table_width_probe(ui::Handle<MeasureBasis> basis);

// Gives an element a column's track: its fixed width, or an equal share of the free space; and its
// layout bounds. A flexible track grows from its owner's padding, so the owners of one row carry equal
// side padding: none in the header, whose padding sits on the content inside; `CELL_PADDING_X` on every
// body cell, a tree row's indent included.
template <class E>
[[nodiscard]] E with_track(E element, std::optional<float> width, const WidthBounds& bounds) {
    if (width) {
        element.w(ui::px(*width)).flex_shrink_0();
    } else {
        element.flex_basis(ui::px(0)).flex_grow().flex_shrink();
    }
    if (bounds.min) element.min_w(ui::px(*bounds.min));
    if (bounds.max) element.max_w(ui::px(*bounds.max));
    return element;
}

struct HeaderFocus {
    std::vector<ui::FocusHandle> header_focus;
    std::vector<bool> header_focused;
    std::vector<std::optional<ui::FocusHandle>> resize_focus;
    std::vector<bool> resize_focused;
};
// The header's focus handles; drops a keyboard resize whose column lost its handle.
[[nodiscard]] HeaderFocus header_focus_state(const ui::ElementId& base, const std::vector<TableColumn>& columns,
                                             bool sortable_table, const TableState& state, ui::Window& window,
                                             ui::App& app);

// What the resize listeners need, kept past the frame.
struct ResizeCallbacks {
    OnResize on_start;
    OnResize on_resize;
    OnResize on_end;
};

// The header's per-frame bundle.
struct HeaderParts {
    const ui::ElementId& base_id;
    const ThemeColors& colors;
    bool secondary;
    bool selectable;
    const ColumnTracks& tracks;
    const TableState& state;
    const HeaderFocus& focus;
    const ResizeCallbacks& resize;
    const ui::SharedString& table_id;
    const std::optional<Reorder>& reorder;

    // Hover groups start with the table's id, so two tables never share one.
    [[nodiscard]] ui::SharedString resizer_group(std::size_t position) const;
    [[nodiscard]] ui::SharedString sort_group(const ui::SharedString& label) const;
};

// The sort inputs every header cell reads.
struct HeaderSort {
    std::optional<SortDescriptor> sort;
    OnSortChange on_sort_change;
    bool show_indicator = true;
    SortIndicator indicator;
};

// The select-all cell's inputs; `flags` are derived once per selectable list and selection value.
struct SelectAll {
    SelectionMode mode = SelectionMode::None;
    SharedKeys selectable;
    SelectAllFlags flags;
    std::optional<ui::Handle<SelectionValue>> own;
    OnTableSelectionChange on_change;
    ui::Handle<TableSelectionRange> range;
    bool disallow_empty = false;
};

[[nodiscard]] ui::Div header_row(const HeaderParts& parts, const std::vector<TableColumn>& columns, const HeaderSort& h,
                                 const SelectAll& select_all, const std::optional<FrozenColumns>& frozen,
                                 ui::Window& window, ui::App& app);

// A theme colour with its alpha replaced, never multiplied.
[[nodiscard]] inline ui::Hsla at_alpha(ui::Hsla color, float alpha) noexcept {
    color.a = alpha;
    return color;
}

// The resizable container around a resizable column's header.
[[nodiscard]] ui::AnyElement resizable_column_header(const HeaderParts& parts, std::size_t position,
                                                     ui::AnyElement header, ui::Window& window, ui::App& app);
// The invisible element over the grid whose paint registers the drag's window-level listeners.
[[nodiscard]] ui::AnyElement column_resize_drag(const TableState& state, const ColumnTracks& tracks,
                                                const ResizeCallbacks& resize);

// ------------------------------------------------------------------------------------------ virtual body

struct VisibleItem {
    std::size_t index = 0;
    ui::SharedString key;
    VirtualTreeMetadata meta;
};
using VisibleList = std::vector<VisibleItem>;

// The cached projection of one virtual collection. Immutable once built but for its lazily derived
// key-to-position index; shared by the cache slot, the frame and the list's row builder.
struct VirtualProjection {
    std::size_t count = 0;
    ui::SharedString identity;
    std::shared_ptr<const ExpandedSet> expanded;
    bool tree = false;
    SharedKeys full_keys;
    std::shared_ptr<const VisibleList> visible;
    SharedKeys visible_keys;
    bool any_children = false;
    SharedKeys selectable_collection_keys;
    SharedKeys selectable_disabled_keys;

    // The visible position of `key` (its first occurrence); built on first use, once per projection.
    [[nodiscard]] std::optional<std::size_t> position_of(const ui::SharedString& key) const;

private:
    mutable std::shared_ptr<const std::unordered_map<ui::SharedString, std::size_t>> positions_;
};
using SharedProjection = std::shared_ptr<const VirtualProjection>;

// Builds the projection, or reuses the cached one (refreshing only its selectable keys).
[[nodiscard]] SharedProjection project(const SharedProjection& cached, const VirtualRows& rows,
                                       const VirtualTreeFn& tree_fn, const TableKeys& expanded_keys,
                                       bool needs_selectable, const TableKeys& disabled_keys);

// The measured heights of the visible rows of the estimated-height path, for the visible list they
// were sized for (compared by identity, never by keys).
struct RowHeights {
    std::shared_ptr<const VisibleList> sized_for;
    std::vector<std::optional<float>> heights;
};

struct VirtualBody {
    SharedProjection projection;
    std::size_t visible_count = 0;
    std::optional<ui::Handle<RowHeights>> row_heights;
    VirtualListHandle scroll_now = VirtualListHandle::uniform(0);
    std::optional<VirtualListHandle> list_state;
};

// ------------------------------------------------------------------------------------------ rows

// ---- cell selection

using CellColumnSlot = ui::Handle<std::optional<std::size_t>>;
using CursorSlot = ui::Handle<std::optional<ui::SharedString>>;

// What the rows need to mark and press the selected cell, built once per render.
struct CellCtx {
    std::optional<std::pair<ui::SharedString, std::size_t>> selected;  // row key and display position
    CellColumnSlot column;
    CursorSlot cursor;
    ui::FocusHandle focus;

    // The data cell marked selected or not for assistive technology, ringed when selected, and
    // pressable into selection unless its row is disabled. The selected cell is the body's cursor
    // mark (at row `row`), so the keys bring it into view through every scroller around it.
    [[nodiscard]] ui::Div decorate(ui::Div cell, const ui::SharedString& key, std::size_t row, std::size_t position,
                                   bool row_disabled, ui::App& app) const;
};

// Whether a row key names a shown, enabled row.
using RowIsShown = std::function<bool(const ui::SharedString&)>;

// Seeds, reports and (when controlled) pulls back the selected cell; none while cell selection is
// off or there is no column. `order` holds the caller's column index of each display position.
[[nodiscard]] std::optional<CellCtx> cell_selection_state(const CellSelection& config, const ui::ElementId& base,
                                                          const ColumnOrder& order, const CursorSlot& cursor,
                                                          const ui::FocusHandle& focus, const RowIsShown& shown,
                                                          ui::Window& window, ui::App& app);

// The cell keys (Left, Right, Home, End while the body itself holds the focus), ahead of the row
// keyboard; the root unchanged without a `CellCtx`.
[[nodiscard]] ui::Div cell_selection_keys(ui::Div root, const std::optional<CellCtx>& cell, SharedKeys visible_keys,
                                          SharedSet disabled, std::size_t column_count,
                                          const std::optional<FrozenColumns>& frozen);

struct RowTrack {
    std::optional<float> width;
    WidthBounds bounds;
    bool breaks_inside_words = false;
};

// Everything one body row reads, built once per render and shared by every row of every path.
struct RowCtx {
    ui::ElementId id;
    ui::Handle<OptionalWidths> measured_widths;
    std::vector<bool> measure_intrinsic;
    std::vector<RowTrack> widths;
    std::vector<bool> row_header_columns;
    std::size_t tree_column = 0;
    bool tree_column_has_children = false;
    bool selectable = false;
    SelectionMode selection_mode = SelectionMode::None;
    SelectionBehavior selection_behavior = SelectionBehavior::Toggle;
    SelectionValue selected;
    SharedKeys row_keys;
    SharedSet disabled;
    bool disallow_empty_selection = false;
    SharedSet expanded;
    SharedKeys expanded_list;  // the same keys in the caller's order, which a chevron press edits
    OnExpandedChange on_expanded_change;
    OnTableSelectionChange on_selection_change;
    std::optional<ui::Handle<SelectionValue>> selection_own;
    ui::Handle<TableSelectionRange> selection_range;
    OnRowClick on_row_click;
    ui::FocusHandle focus;
    ui::Handle<std::optional<ui::SharedString>> cursor_own;
    std::optional<std::size_t> cursor;
    std::optional<ui::SharedString> cursor_key;
    bool secondary = false;
    ui::SharedString hover_group_prefix;
    bool virtualized = false;
    EdgeRounding rounding;
    bool is_tree = false;
    std::optional<CellCtx> cell;
    std::optional<FrozenColumns> frozen;
    // The look, decided once.
    ui::Hsla selected_bg;
    ui::Hsla hover_bg;
    ui::Hsla row_separator;
    ui::Hsla cell_separator;
    ui::Hsla focus_color;
    ui::Hsla muted;
    float disabled_opacity = 0.5f;
    float ring_radius = 8;
};

// One body row; `fixed_h` only on the fixed-height virtual path.
[[nodiscard]] ui::AnyElement row_element(const std::shared_ptr<const RowCtx>& ctx, std::size_t i, TableRow row,
                                         std::size_t depth, bool has_children, const ui::SharedString& key,
                                         std::optional<float> fixed_h, ui::Window& window, ui::App& app);

// ---- row keyboard

// One visible row's place in the tree: whether it has children, and its parent's key.
struct TreeRowFact {
    bool has_children = false;
    std::optional<ui::SharedString> parent;
};

// The keyboard's stops (the visible positions of enabled rows), derived once per visible key list
// and disabled-key value, so a virtual table's frame never walks its collection.
struct StopsCache {
    SharedKeys keys;
    TableKeys disabled;
    std::shared_ptr<const std::vector<std::size_t>> stops;
};

// What the render hands the row keyboard.
struct RowKeyboard {
    std::shared_ptr<const RowCtx> ctx;
    std::vector<ui::FocusHandle> headers;
    SharedKeys selectable;
    ui::Handle<TableTypeahead> typeahead;
    ui::Handle<StopsCache> stops_cache;
    TableKeys disabled_keys;
    // Plain rows: the tree facts and type-ahead labels, one per visible row.
    std::shared_ptr<const std::vector<TreeRowFact>> plain_tree;
    std::shared_ptr<const std::vector<ui::SharedString>> plain_labels;
    // Virtual rows: the projection (keys, tree facts, source indices) and the caller's text function.
    SharedProjection projection;
    VirtualTextFn virtual_text;
    // The uniform virtual list and its row height, or the variable-height list with its heights.
    std::optional<VirtualListHandle> fixed_scroll;
    float fixed_row_height = 0;
    std::optional<VirtualListHandle> variable_scroll;
    std::optional<ui::Handle<RowHeights>> variable_heights;
    float variable_estimate = 0;
};
// The root with the row keyboard attached; unchanged when no row is visible.
[[nodiscard]] ui::Div row_keyboard(ui::Div root, RowKeyboard keyboard, ui::Window& window, ui::App& app);

// ---- tree rows
// The expand chevron of an enabled or disabled parent row; a press reports the expanded keys with the
// row's key toggled, focuses the body and puts the cursor on the row.
[[nodiscard]] ui::Div tree_chevron(const RowCtx& ctx, const ui::SharedString& key, bool is_expanded, bool is_disabled,
                                   ui::App& app);
// The empty box that holds a leaf's place beside expandable siblings.
[[nodiscard]] ui::Div tree_spacer();
// The expanded keys with `key` toggled: its first occurrence removed, or the key appended.
[[nodiscard]] TableKeys toggled_expansion(const TableKeys& expanded, const ui::SharedString& key);

// Selects a row as a plain, toggling (Control, or Alt on macOS) or Shift activation asks, from the
// frame's selection; the pointer press and the keyboard's activation share it.
void select_row(const RowCtx& ctx, const ui::SharedString& key, const ui::Modifiers& mods, ui::Window& window,
                ui::App& app);

// The one path by which a user's selection change reaches the store and the caller.
void commit_selection(const std::optional<ui::Handle<SelectionValue>>& own, const OnTableSelectionChange& on_change,
                      TableKeys next, ui::Window& window, ui::App& app);

// The 44 px cell of the selection column, in the header and in every row: first in its row.
[[nodiscard]] ui::Div selection_column_cell(ui::ElementId id, ui::Role role);

}  // namespace orvane::table
