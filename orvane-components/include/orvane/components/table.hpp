#pragma once
// The data table: caller-built rows of rendered cells under a header of columns. It reports what the
// user asks for (a new sort, a new selection, column widths, more rows) and leaves the data to its
// caller: it never sorts, filters or reorders its rows. Two looks; single and multiple row selection
// with ranges and select-all; single-cell selection; tree rows; sortable, resizable, movable and
// frozen columns; a virtualised body of fixed or estimated row height whose frame costs what its
// visible rows cost, however long the collection; a load-more sentinel; an empty state and a footer.
//
// A `Table` lives for one frame: the render consumes it. Everything it remembers between frames sits
// in keyed state slots under its `id`, so two tables in one window need distinct ids.

#include <chrono>
#include <cstddef>
#include <initializer_list>
#include <iosfwd>
#include <limits>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <functional>
#include <type_traits>
#include <unordered_set>
#include <utility>
#include <vector>

#include "orvane/components/parent.hpp"
#include "orvane/components/sx.hpp"
#include "orvane/components/table_values.hpp"
#include "orvane/enum.hpp"
#include "orvane/types.hpp"
#include "ui/callback.hpp"
#include "ui/color.hpp"
#include "ui/element.hpp"
#include "ui/events.hpp"
#include "ui/geometry.hpp"
#include "ui/input.hpp"
#include "ui/shared_string.hpp"

namespace ui {
class App;
class Window;
}  // namespace ui

namespace orvane {

// ------------------------------------------------------------------------------------------ values

// `Primary`: a tray around a rounded block that holds the rows; `Secondary`: flat.
ORVANE_ENUM(TableVariant, Primary, Secondary);

// The floor of a resizable column that names no minimum.
inline constexpr float DEFAULT_COLUMN_MIN_WIDTH = 75.0f;
// The ceiling of a column that names no maximum.
inline constexpr float NO_COLUMN_MAX_WIDTH = std::numeric_limits<float>::max();

class [[nodiscard("builder methods return a new value; pass the column to its table")]] TableColumn {
public:
    template <class S>
        requires std::is_convertible_v<S, ui::SharedString>
    TableColumn(S&& label) : label_(std::forward<S>(label)) {}  // NOLINT(google-explicit-constructor)

    TableColumn&& allows_resizing(bool on) && { return set(allows_resizing_, on); }
    TableColumn&& default_width(float px) && { return set(default_width_, std::optional(px)); }
    TableColumn&& width(float px) && { return set(width_, std::optional(px)); }
    TableColumn&& min_width(float px) && { return set(min_width_, std::optional(px)); }
    TableColumn&& max_width(float px) && { return set(max_width_, std::optional(px)); }
    TableColumn&& allows_sorting(bool on) && { return set(allows_sorting_, on); }
    TableColumn&& is_row_header(bool on) && { return set(is_row_header_, on); }
    TableColumn&& frozen(bool on) && { return set(frozen_, on); }

    [[nodiscard]] const ui::SharedString& label() const noexcept { return label_; }
    [[nodiscard]] bool allows_sorting() const noexcept { return allows_sorting_; }
    [[nodiscard]] bool is_row_header() const noexcept { return is_row_header_; }
    [[nodiscard]] bool allows_resizing() const noexcept { return allows_resizing_; }
    [[nodiscard]] std::optional<float> width() const noexcept { return width_; }
    [[nodiscard]] std::optional<float> default_width() const noexcept { return default_width_; }
    [[nodiscard]] std::optional<float> min_width() const noexcept { return min_width_; }
    [[nodiscard]] std::optional<float> max_width() const noexcept { return max_width_; }
    [[nodiscard]] bool frozen() const noexcept { return frozen_; }

private:
    template <class T, class V>
    TableColumn&& set(T& field, V value) {
        field = std::move(value);
        return std::move(*this);
    }

    ui::SharedString label_;
    bool allows_sorting_ = false;
    bool is_row_header_ = false;
    bool allows_resizing_ = false;
    std::optional<float> width_;
    std::optional<float> default_width_;
    std::optional<float> min_width_;
    std::optional<float> max_width_;
    bool frozen_ = false;
};
std::ostream& operator<<(std::ostream& out, const TableColumn& column);

// One row: its rendered cells (one per column, in the caller's column order), an optional selection
// key (a row without one takes a positional key: "2", or "a-1" for the second child of row "a"), the
// type-ahead text and nested rows. Move-only: its cells are built once and consumed by one frame.
class [[nodiscard("builder methods return a new value; pass it on to its component")]] TableRow {
public:
    explicit TableRow(std::vector<ui::AnyElement> cells) : cells_(std::move(cells)) {}
    template <class... C>
        requires(sizeof...(C) != 1 || (!std::is_same_v<std::remove_cvref_t<C>, std::vector<ui::AnyElement>> && ...)) &&
                (ui::IntoElement<C> && ...)
    explicit TableRow(C&&... cells) {
        cells_.reserve(sizeof...(C));
        (cells_.emplace_back(std::forward<C>(cells)), ...);
    }
    TableRow(TableRow&&) noexcept = default;
    // Guards self-assignment, so `row = std::move(row).key(k)` keeps the row.
    TableRow& operator=(TableRow&& other) noexcept {
        if (this != &other) {
            key_ = std::move(other.key_);
            text_value_ = std::move(other.text_value_);
            cells_ = std::move(other.cells_);
            children_ = std::move(other.children_);
        }
        return *this;
    }
    TableRow(const TableRow&) = delete;
    TableRow& operator=(const TableRow&) = delete;

    TableRow&& children(std::vector<TableRow> rows) && {
        children_ = std::move(rows);
        return std::move(*this);
    }
    TableRow&& key(ui::SharedString key) && {
        key_ = std::move(key);
        return std::move(*this);
    }
    TableRow&& text_value(ui::SharedString text) && {
        text_value_ = std::move(text);
        return std::move(*this);
    }

    [[nodiscard]] const std::optional<ui::SharedString>& key() const noexcept { return key_; }
    [[nodiscard]] const std::optional<ui::SharedString>& text_value() const noexcept { return text_value_; }
    [[nodiscard]] std::vector<ui::AnyElement>& cells() noexcept { return cells_; }
    [[nodiscard]] const std::vector<TableRow>& child_rows() const noexcept { return children_; }
    // Moves the nested rows out, leaving none.
    [[nodiscard]] std::vector<TableRow> take_children() noexcept { return std::exchange(children_, {}); }

private:
    std::optional<ui::SharedString> key_;
    std::optional<ui::SharedString> text_value_;
    std::vector<ui::AnyElement> cells_;
    std::vector<TableRow> children_;
};

// The tree structure of one item of a virtual table, in preorder.
struct VirtualTreeMetadata {
    std::size_t depth = 0;
    std::optional<ui::SharedString> parent_key;
    bool has_children = false;
    friend bool operator==(const VirtualTreeMetadata&, const VirtualTreeMetadata&) = default;
};
std::ostream& operator<<(std::ostream& out, const VirtualTreeMetadata& meta);

// A display order: for each display position, a column's index in the caller's column order.
using ColumnOrder = std::vector<std::size_t>;

// One column move as the table reports it: positions counted before the move, and the new order as
// indices into the columns the table was given.
struct ColumnMove {
    std::size_t from = 0;
    std::size_t to = 0;
    ColumnOrder order;
    friend bool operator==(const ColumnMove&, const ColumnMove&) = default;
};
std::ostream& operator<<(std::ostream& out, const ColumnMove& move);

// The anchor of Shift ranges, and whether the selection was last made by select-all.
struct TableSelectionRange {
    std::optional<ui::SharedString> anchor;
    std::optional<ui::SharedString> current;
    bool is_all = false;
    friend bool operator==(const TableSelectionRange&, const TableSelectionRange&) = default;
};

// How a row was activated, and what that activation asks for.
ORVANE_ENUM(RowActivation, Pointer, Enter, Space);
ORVANE_ENUM(RowIntent, Action, Selection, None);

// A width report: (column label, width) for every column that has a width, in display order.
using ColumnWidths = std::vector<std::pair<ui::SharedString, float>>;
using TableKeys = std::vector<ui::SharedString>;

using OnRowClick = ui::Callback<void(std::size_t, const ui::ClickEvent&, ui::Window&, ui::App&)>;
using OnTableSelectionChange = ui::Callback<void(const TableKeys&, ui::Window&, ui::App&)>;
using OnSortChange = ui::Callback<void(const SortDescriptor&, ui::Window&, ui::App&)>;
using OnLoadMore = ui::Callback<void(ui::Window&, ui::App&)>;
using OnResize = ui::Callback<void(const ColumnWidths&, ui::Window&, ui::App&)>;
using OnExpandedChange = ui::Callback<void(const TableKeys&, ui::Window&, ui::App&)>;
using SortIndicator = ui::Callback<ui::AnyElement(SortDirection)>;
using VirtualKeyFn = ui::Callback<ui::SharedString(std::size_t)>;
using VirtualRowFn = ui::Callback<TableRow(std::size_t)>;
using VirtualTextFn = ui::Callback<ui::SharedString(std::size_t)>;
using VirtualTreeFn = ui::Callback<VirtualTreeMetadata(std::size_t)>;
using OnCellSelect = ui::Callback<void(const TableCell&, ui::Window&, ui::App&)>;
using OnColumnMove = ui::Callback<void(const ColumnMove&, ui::Window&, ui::App&)>;

// Column reordering. `order` present makes the display order controlled (the table then only reports
// moves); otherwise the table keeps its own, seeded once from `default_order`.
struct ColumnReorder {
    bool allowed = false;
    std::optional<ColumnOrder> order;
    std::optional<ColumnOrder> default_order;
    OnColumnMove on_move;
};

// Single-cell selection beside row selection. `selected` present makes it controlled (its inner
// none selects no cell); otherwise the table seeds its own from `default_` once.
struct CellSelection {
    bool enabled = false;
    std::optional<std::optional<TableCell>> selected;
    std::optional<TableCell> default_;
    OnCellSelect on_select;
};

// The rows of a virtual table: built on demand by index. The identity names the collection: keep it
// while the collection is the same, change it when the caller replaces it; the key and tree functions
// must answer alike for one identity, since their answers are cached.
struct VirtualRows {
    std::size_t count = 0;
    ui::SharedString identity;
    VirtualKeyFn key;
    VirtualRowFn row;
};

// ------------------------------------------------------------------------------------------ the table

class [[nodiscard("a component does nothing until it is rendered: add it as a child or return it from `render`")]] Table : public util::Styled<Table> {
public:
    explicit Table(std::vector<ui::SharedString> labels);
    Table(std::initializer_list<ui::SharedString> labels) : Table(std::vector<ui::SharedString>(labels)) {}
    Table(Table&&) noexcept;
    Table& operator=(Table&& other) noexcept;
    ~Table();

    Table&& id(ui::SharedString id) &&;
    Table&& indicator(SortIndicator indicator) &&;
    Table&& columns(std::vector<TableColumn> columns) &&;
    Table&& column(TableColumn column) &&;
    Table&& variant(TableVariant variant) &&;
    Table&& row_height(float px) &&;
    // The height of a virtual body (rows of `row_height`, or of `estimated_row_height`): it is this
    // tall, 400 px when unset, and gives way only to a parent of bounded height; it does not grow with
    // its slot. Plain rows take no height from it. To fill a slot that grows with the window, give it
    // a height no window reaches and let the table grow into the slot; nothing is worked out from the
    // window each frame:
    //     o::Table({"Name", "Email"}).row_height(40).virtual_rows(...).max_h(100'000).flex_1().min_h(ui::px(0))
    // (in a column of bounded height; paging follows the height shown).
    Table&& max_h(float px) &&;
    Table&& gap(float px) &&;
    Table&& padding(float px) &&;
    Table&& estimated_row_height(float px) &&;
    Table&& loader_height(float px) &&;
    template <class S>
    Table&& virtual_rows(std::size_t count, S&& identity, VirtualKeyFn key, VirtualRowFn row) && {
        return std::move(*this).virtual_rows(
            VirtualRows{count, ui::SharedString(std::forward<S>(identity)), std::move(key), std::move(row)});
    }
    Table&& virtual_rows(VirtualRows rows) &&;
    Table&& virtual_text_value(VirtualTextFn text) &&;
    Table&& virtual_tree_metadata(VirtualTreeFn tree) &&;
    Table&& tree_column(std::size_t column) &&;
    template <class R>
    Table&& expanded_keys(const R& keys) && {
        return std::move(*this).expanded_keys_list(to_keys(keys));
    }
    Table&& expanded_keys(std::initializer_list<ui::SharedString> keys) && {
        return std::move(*this).expanded_keys_list(TableKeys(keys));
    }
    Table&& on_expanded_change(OnExpandedChange handler) &&;
    Table&& tree_row(TableRow row) &&;
    template <class... C>
    Table&& row(C&&... cells) && {
        return std::move(*this).tree_row(TableRow(std::forward<C>(cells)...));
    }
    template <class K, class... C>
    Table&& keyed_row(K&& key, C&&... cells) && {
        return std::move(*this).tree_row(TableRow(std::forward<C>(cells)...).key(ui::SharedString(std::forward<K>(key))));
    }
    Table&& selection_mode(SelectionMode mode) &&;
    Table&& selection_behavior(SelectionBehavior behavior) &&;
    Table&& row_hover_bg(ui::Hsla color) &&;
    Table&& radius(float px) &&;
    template <class R>
    Table&& selected_keys(const R& keys) && {
        return std::move(*this).selected_keys_list(to_keys(keys));
    }
    Table&& selected_keys(std::initializer_list<ui::SharedString> keys) && {
        return std::move(*this).selected_keys_list(TableKeys(keys));
    }
    template <class R>
    Table&& default_selected_keys(const R& keys) && {
        return std::move(*this).default_selected_keys_list(to_keys(keys));
    }
    Table&& default_selected_keys(std::initializer_list<ui::SharedString> keys) && {
        return std::move(*this).default_selected_keys_list(TableKeys(keys));
    }
    Table&& disallow_empty_selection(bool on) &&;
    template <class R>
    Table&& disabled_keys(const R& keys) && {
        return std::move(*this).disabled_keys_list(to_keys(keys));
    }
    Table&& disabled_keys(std::initializer_list<ui::SharedString> keys) && {
        return std::move(*this).disabled_keys_list(TableKeys(keys));
    }
    Table&& on_selection_change(OnTableSelectionChange handler) &&;
    Table&& sort_descriptor(SortDescriptor sort) &&;
    Table&& on_sort_change(OnSortChange handler) &&;
    Table&& show_indicator(bool on) &&;
    Table&& is_pending(bool on) &&;
    Table&& scroll_offset(float viewports) &&;
    Table&& on_load_more(OnLoadMore handler) &&;
    Table&& on_resize_start(OnResize handler) &&;
    Table&& on_resize(OnResize handler) &&;
    Table&& on_resize_end(OnResize handler) &&;
    template <class T>
        requires ui::IntoElement<T>
    Table&& footer(T&& element) && {
        return std::move(*this).footer_element(ui::AnyElement(std::forward<T>(element)));
    }
    template <class T>
        requires ui::IntoElement<T>
    Table&& empty_state(T&& element) && {
        return std::move(*this).empty_state_element(ui::AnyElement(std::forward<T>(element)));
    }
    Table&& on_row_click(OnRowClick handler) &&;
    Table&& cell_selectable(bool on) &&;
    Table&& selected_cell(std::optional<TableCell> cell) &&;
    Table&& default_selected_cell(TableCell cell) &&;
    Table&& on_cell_select(OnCellSelect handler) &&;
    Table&& allows_column_reorder(bool on) &&;
    Table&& column_order(ColumnOrder order) &&;
    Table&& default_column_order(ColumnOrder order) &&;
    Table&& on_column_move(OnColumnMove handler) &&;

    Table&& expanded_keys_list(TableKeys keys) &&;
    Table&& selected_keys_list(TableKeys keys) &&;
    Table&& default_selected_keys_list(TableKeys keys) &&;
    Table&& disabled_keys_list(TableKeys keys) &&;
    Table&& footer_element(ui::AnyElement element) &&;
    Table&& empty_state_element(ui::AnyElement element) &&;

    ui::AnyElement render(ui::Window& window, ui::App& app) &&;

    struct Fields {
        ui::SharedString id = "table";
        SortIndicator indicator;
        std::vector<TableColumn> columns;
        std::vector<TableRow> rows;
        std::size_t tree_column = 0;
        TableKeys expanded_keys;
        OnExpandedChange on_expanded_change;
        std::optional<float> row_height;
        std::optional<float> estimated_row_height;
        std::optional<float> loader_height;
        float load_more_offset = 1.0f;
        std::optional<float> max_h;
        std::optional<float> gap;
        std::optional<float> padding;
        std::optional<VirtualRows> virtual_rows;
        VirtualTextFn virtual_text_value;
        VirtualTreeFn virtual_tree_metadata;
        TableVariant variant = TableVariant::Primary;
        SelectionMode selection_mode = SelectionMode::None;
        SelectionBehavior selection_behavior = SelectionBehavior::Toggle;
        TableKeys selected_keys;
        TableKeys default_selected_keys;
        TableKeys disabled_keys;
        bool disallow_empty_selection = false;
        bool is_selection_controlled = false;
        std::optional<SortDescriptor> sort_descriptor;
        bool show_indicator = true;
        bool is_pending = false;
        std::optional<ui::AnyElement> empty_state;
        std::optional<ui::AnyElement> footer;
        OnRowClick on_row_click;
        OnTableSelectionChange on_selection_change;
        OnSortChange on_sort_change;
        OnLoadMore on_load_more;
        OnResize on_resize_start;
        OnResize on_resize;
        OnResize on_resize_end;
        std::optional<ui::Hsla> row_hover_bg;
        std::optional<float> radius;
        CellSelection cell_selection;
        ColumnReorder column_reorder;
    };

private:
    template <class R>
    static TableKeys to_keys(const R& keys) {
        TableKeys out;
        for (const auto& k : keys) out.emplace_back(k);
        return out;
    }

    util::Record<Fields> f_;
};

// ------------------------------------------------------------------------------------------ for other parts of the table

namespace table {

// The positional key of the row at `index` among its siblings under `path` (empty at the top).
[[nodiscard]] ui::SharedString positional_key(std::string_view path, std::size_t index);

// One plain row after flattening through the open parents.
struct FlatRow {
    TableRow row;  // its children taken out
    std::size_t depth = 0;
    bool has_children = false;
    ui::SharedString key;
    std::optional<ui::SharedString> parent;
};
using ExpandedSet = std::unordered_set<ui::SharedString>;
// Appends the visible rows of `rows` and their open descendants, depth-first.
void flatten_rows(std::vector<TableRow> rows, std::size_t depth, std::string_view path,
                  const std::optional<ui::SharedString>& parent, const ExpandedSet& expanded,
                  std::vector<FlatRow>& out);
// Every row's key depth-first, through closed parents too.
[[nodiscard]] TableKeys all_row_keys(const std::vector<TableRow>& rows);

// ---- widths. Every clamp rounds down to a whole pixel, then takes the maximum, then the minimum.
struct ResizeLimits {
    float min = DEFAULT_COLUMN_MIN_WIDTH;
    float max = NO_COLUMN_MAX_WIDTH;
    friend bool operator==(const ResizeLimits&, const ResizeLimits&) = default;
};
struct WidthBounds {
    std::optional<float> min;
    std::optional<float> max;
    friend bool operator==(const WidthBounds&, const WidthBounds&) = default;
};
using OptionalWidths = std::vector<std::optional<float>>;
// The resize proposal of one column: (display position, width).
using WidthProposal = std::pair<std::size_t, float>;

[[nodiscard]] float clamp_width(float width, ResizeLimits limits) noexcept;
[[nodiscard]] std::vector<ResizeLimits> column_resize_limits(const std::vector<TableColumn>& columns);
[[nodiscard]] OptionalWidths effective_column_widths(const std::vector<TableColumn>& columns,
                                                     const OptionalWidths& resized,
                                                     const std::vector<ResizeLimits>& limits);
[[nodiscard]] std::vector<WidthBounds> layout_width_bounds(const std::vector<TableColumn>& columns,
                                                           const OptionalWidths& measured,
                                                           const OptionalWidths& effective,
                                                           const std::vector<ResizeLimits>& limits);
[[nodiscard]] ColumnWidths resolved_column_widths(const std::vector<TableColumn>& columns, const OptionalWidths& resized,
                                                  const OptionalWidths& measured,
                                                  std::optional<WidthProposal> proposal);
[[nodiscard]] ColumnWidths final_column_widths(const std::vector<TableColumn>& columns, const OptionalWidths& resized,
                                               const OptionalWidths& measured, std::size_t position);
// The horizontal extent of the children wider than 2 px; 0 without any.
[[nodiscard]] float intrinsic_children_width(std::span<const ui::Bounds> children) noexcept;

// ---- selection model
[[nodiscard]] RowIntent row_intent(RowActivation activation, SelectionMode mode, SelectionBehavior behavior,
                                   bool selection_empty, bool has_action) noexcept;
struct SelectAllFlags {
    bool all = false;
    bool indeterminate = false;
    friend bool operator==(const SelectAllFlags&, const SelectAllFlags&) = default;
};
using KeySet = std::unordered_set<ui::SharedString>;
// `selected_set` holds the same keys as `selected`.
[[nodiscard]] SelectAllFlags select_all_flags(const TableKeys& selectable, const KeySet& selected_set,
                                              std::size_t selected_count);
[[nodiscard]] SelectAllFlags select_all_flags(const TableKeys& selectable, const TableKeys& selected);
[[nodiscard]] bool same_selection(const TableKeys& left, const TableKeys& right);
// The keys walked are the shown rows, so the selectable ones among them are those not disabled.
[[nodiscard]] TableKeys extend_selection_range(const TableKeys& selection, const TableKeys& collection,
                                               const KeySet& disabled, const TableSelectionRange& range,
                                               const ui::SharedString& target);
[[nodiscard]] std::shared_ptr<const TableKeys> filtered_selectable_keys(const TableKeys& full,
                                                                        const TableKeys& disabled);

// ---- rows
struct EdgeRounding {
    std::optional<float> top;
    std::optional<float> bottom;
    friend bool operator==(const EdgeRounding&, const EdgeRounding&) = default;
};
[[nodiscard]] EdgeRounding edge_corner_rounding(bool secondary, bool has_footer, bool touches_top,
                                                bool touches_bottom, float body_radius, float wrapper_radius) noexcept;
[[nodiscard]] std::optional<float> tree_column_padding(std::size_t depth) noexcept;

// ---- column order
// `order` made a permutation of 0..n-1: out-of-range and repeated indices dropped, missing ones appended
// in ascending order.
[[nodiscard]] ColumnOrder sanitize_order(const ColumnOrder& order, std::size_t n);
// The order after moving the column at display position `from` to `to`; unchanged when either is out
// of range or they are equal.
[[nodiscard]] ColumnOrder moved_order(const ColumnOrder& order, std::size_t from, std::size_t to);
// The display position whose header (`headers`, in display order) contains x: 0 left of the first,
// the last when none does, none without headers.
[[nodiscard]] std::optional<std::size_t> header_at(std::span<const ui::Bounds> headers, float x) noexcept;
// The frozen columns first, then the others, each keeping its relative order; an index beyond the
// columns counts as not frozen.
[[nodiscard]] ColumnOrder frozen_first(const ColumnOrder& order, const std::vector<TableColumn>& columns);
// A move's target held inside the region (frozen or scrolling) of `from`.
[[nodiscard]] std::size_t clamp_to_region(std::size_t from, std::size_t to, std::size_t frozen) noexcept;
// A row's cells, and its nested rows' cells, put into display order. A cell the row lacks becomes an
// empty cell under its own column (trailing ones are left out); cells beyond the columns stay at the end.
void permute_row(TableRow& row, const ColumnOrder& order);
// Per-position values moved from one order's positions to another's; none where `from` lacks the column.
[[nodiscard]] OptionalWidths permute_positions(const OptionalWidths& values, const ColumnOrder& from,
                                               const ColumnOrder& to);

// ---- row keyboard
// Whether Home and End respond to this chord at all: on macOS without Control and Command, elsewhere
// without Alt and the Windows key. Fn never decides.
[[nodiscard]] bool home_end_registered(const ui::Modifiers& modifiers, bool macos) noexcept;
// Whether a Shift move with `key` may extend the selection: Home and End only with Control, and never
// on macOS; every other key always.
[[nodiscard]] bool shift_home_end_extends(std::string_view key, bool control, bool macos) noexcept;

// The type-ahead query, growing while characters come at most a second apart.
struct TableTypeahead {
    std::string query;
    std::optional<std::chrono::steady_clock::time_point> last;

    [[nodiscard]] bool is_active(std::chrono::steady_clock::time_point now) const;
    // Appends `text` (after a pause, to an emptied query) and gives the whole query.
    std::string push(std::string_view text, std::chrono::steady_clock::time_point now);
    void clear();
};

}  // namespace table

}  // namespace orvane
