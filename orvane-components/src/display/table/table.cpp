// The table's builder and its render pipeline: one pass per frame, in a fixed order, from the
// keyed state through the header, the rows and the load-more row to the scroll container.

#include <cstddef>
#include <cstdint>
#include <unordered_map>

#include "foundation/builder_setter.hpp"

#include "orvane/components/a11y.hpp"
#include "orvane/components/focus.hpp"
#include "orvane/components/focus_ring.hpp"
#include "orvane/components/focus_visible.hpp"
#include "orvane/components/i18n.hpp"
#include "orvane/components/measure.hpp"
#include "orvane/components/scrollbar.hpp"
#include "orvane/components/spinner.hpp"
#include "orvane/element_id.hpp"
#include "orvane/invariant.hpp"
#include "orvane/theme/metrics.hpp"
#include "orvane/theme/provider.hpp"
#include "table_parts.hpp"
#include "ui/text/text_elements.hpp"

namespace orvane {

// ------------------------------------------------------------------------------------------ builder

Table::Table(std::vector<ui::SharedString> labels) {
    // Each label becomes a column holding nothing but that label. The labels are moved out one by
    // one, so the vector passed in is spent afterwards, and reserving first means the column list
    // allocates once.
    f_.columns.reserve(labels.size());
    for (auto& label : labels) f_.columns.emplace_back(std::move(label));
}

// Declaring the move operations suppresses the implicit copies, so a table travels by move through
// its whole builder chain and into `render`.
Table::Table(Table&&) noexcept = default;
Table::~Table() = default;

Table& Table::operator=(Table&&) noexcept = default;

// Each line pairs a setter name and argument type with the field it writes, and the two names can
// differ: `scroll_offset` writes `load_more_offset`, `footer_element` writes `footer`, and
// `cell_selectable` reaches into the nested `cell_selection`. Check the last argument before
// renaming or searching for a field. `columns` takes a whole list, while `column` further down
// appends to the one already there.
ORVANE_BUILDER_SETTER(Table, id, ui::SharedString, id)
ORVANE_BUILDER_SETTER(Table, indicator, SortIndicator, indicator)
ORVANE_BUILDER_SETTER(Table, columns, std::vector<TableColumn>, columns)
ORVANE_BUILDER_SETTER(Table, variant, TableVariant, variant)
ORVANE_BUILDER_SETTER(Table, row_height, float, row_height)
ORVANE_BUILDER_SETTER(Table, max_h, float, max_h)
ORVANE_BUILDER_SETTER(Table, gap, float, gap)
ORVANE_BUILDER_SETTER(Table, padding, float, padding)
ORVANE_BUILDER_SETTER(Table, estimated_row_height, float, estimated_row_height)
ORVANE_BUILDER_SETTER(Table, loader_height, float, loader_height)
ORVANE_BUILDER_SETTER(Table, virtual_rows, VirtualRows, virtual_rows)
ORVANE_BUILDER_SETTER(Table, virtual_text_value, VirtualTextFn, virtual_text_value)
ORVANE_BUILDER_SETTER(Table, virtual_tree_metadata, VirtualTreeFn, virtual_tree_metadata)
ORVANE_BUILDER_SETTER(Table, tree_column, std::size_t, tree_column)
ORVANE_BUILDER_SETTER(Table, expanded_keys_list, TableKeys, expanded_keys)
ORVANE_BUILDER_SETTER(Table, on_expanded_change, OnExpandedChange, on_expanded_change)
ORVANE_BUILDER_SETTER(Table, selection_mode, SelectionMode, selection_mode)
ORVANE_BUILDER_SETTER(Table, selection_behavior, SelectionBehavior, selection_behavior)
ORVANE_BUILDER_SETTER(Table, row_hover_bg, ui::Hsla, row_hover_bg)
ORVANE_BUILDER_SETTER(Table, radius, float, radius)
ORVANE_BUILDER_SETTER(Table, default_selected_keys_list, TableKeys, default_selected_keys)
ORVANE_BUILDER_SETTER(Table, disallow_empty_selection, bool, disallow_empty_selection)
ORVANE_BUILDER_SETTER(Table, disabled_keys_list, TableKeys, disabled_keys)
ORVANE_BUILDER_SETTER(Table, on_selection_change, OnTableSelectionChange, on_selection_change)
ORVANE_BUILDER_SETTER(Table, sort_descriptor, SortDescriptor, sort_descriptor)
ORVANE_BUILDER_SETTER(Table, on_sort_change, OnSortChange, on_sort_change)
ORVANE_BUILDER_SETTER(Table, show_indicator, bool, show_indicator)
ORVANE_BUILDER_SETTER(Table, is_pending, bool, is_pending)
ORVANE_BUILDER_SETTER(Table, scroll_offset, float, load_more_offset)
ORVANE_BUILDER_SETTER(Table, on_load_more, OnLoadMore, on_load_more)
ORVANE_BUILDER_SETTER(Table, on_resize_start, OnResize, on_resize_start)
ORVANE_BUILDER_SETTER(Table, on_resize, OnResize, on_resize)
ORVANE_BUILDER_SETTER(Table, on_resize_end, OnResize, on_resize_end)
ORVANE_BUILDER_SETTER(Table, footer_element, ui::AnyElement, footer)
ORVANE_BUILDER_SETTER(Table, empty_state_element, ui::AnyElement, empty_state)
ORVANE_BUILDER_SETTER(Table, on_row_click, OnRowClick, on_row_click)
ORVANE_BUILDER_SETTER(Table, cell_selectable, bool, cell_selection.enabled)
ORVANE_BUILDER_SETTER(Table, default_selected_cell, TableCell, cell_selection.default_)
ORVANE_BUILDER_SETTER(Table, on_cell_select, OnCellSelect, cell_selection.on_select)

ORVANE_BUILDER_SETTER(Table, allows_column_reorder, bool, column_reorder.allowed)
ORVANE_BUILDER_SETTER(Table, default_column_order, ColumnOrder, column_reorder.default_order)
ORVANE_BUILDER_SETTER(Table, on_column_move, OnColumnMove, column_reorder.on_move)

Table&& Table::column_order(ColumnOrder order) && {
    f_.column_reorder.order = std::move(order);
    return std::move(*this);
}

// The argument is itself optional, so a caller that holds the selected cell can also pass that
// there is none.
Table&& Table::selected_cell(std::optional<TableCell> cell) && {
    f_.cell_selection.selected = std::move(cell);
    return std::move(*this);
}

// Appends, so columns appear after the labels given to the constructor and in the order of the
// calls.
Table&& Table::column(TableColumn column) && {
    f_.columns.push_back(std::move(column));
    return std::move(*this);
}

// Rows are only collected here. Their children stay nested inside them until `row_collection`
// flattens the tree according to the expanded keys.
Table&& Table::tree_row(TableRow row) && {
    f_.rows.push_back(std::move(row));
    return std::move(*this);
}

// Hands the selection over to the caller. The flag is kept apart from the keys because an empty
// list is a valid selection: passing no keys means nothing is selected, not that the table should
// fall back to `default_selected_keys`.
Table&& Table::selected_keys_list(TableKeys keys) && {
    f_.selected_keys = std::move(keys);
    f_.is_selection_controlled = true;
    return std::move(*this);
}

// ------------------------------------------------------------------------------------------ render

namespace table {
namespace {

// Fetches a value that outlives the frame, stored under the table's id plus a name. The table
// object itself is rebuilt for each render, so anything it must remember goes through here. The
// name has to be unique within one table, since it is all that tells two of its slots apart.
template <class T, class F>
ui::Handle<T> slot(ui::Window& window, const ui::ElementId& base, ui::SharedString name, F init) {
    return window.keyed_state<T>(element_id::scoped(base, std::move(name)), std::move(init));
}

// Step 3: the frame's selection, as one shared value whichever way it is held.
std::pair<SelectionValue, std::optional<ui::Handle<SelectionValue>>> resolve_selection(Table::Fields& f,
                                                                                       const ui::ElementId& base,
                                                                                       ui::Window& window,
                                                                                       ui::App& app) {
    // A controlled selection is taken straight from the fields and comes back without a handle.
    // That missing handle is what later steps receive as `selection_own`, so the header and the
    // rows have no slot of the table's to write to.
    if (f.is_selection_controlled) return {make_selection(std::move(f.selected_keys)), std::nullopt};
    // The default keys only seed the slot. Once it exists, its own value is the selection, so
    // changing the defaults on a later frame does not disturb what the user picked.
    auto own = slot<SelectionValue>(window, base, "selected", [&] { return make_selection(f.default_selected_keys); });
    return {own.read(app), own};
}

// The widths each table measured and what it measured them at, kept past the table's own slots: a
// table built again (a list row scrolled back into view) lays out at once as it last did instead of
// measuring on its first frame and asking for a second, unless the window changed size meanwhile.
struct LastMeasuredWidths {
    // Widths are stored together with the basis they were taken at, so that a table restored from
    // here can still be judged by `measured_elsewhere` before its widths are used.
    struct Kept {
        OptionalWidths widths;
        MeasureBasis basis;
    };
    // The window is part of the key because the same table id can be shown in two windows of
    // different sizes, each with its own widths.
    struct Key {
        std::uint64_t window;
        ui::ElementId table;
        friend bool operator==(const Key&, const Key&) = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& k) const noexcept {
            // The window id is multiplied before the xor so that small neighbouring ids differ in
            // many bits. The multiplication is unsigned and may wrap, which is well defined.
            // Equality still compares both members, so a collision costs time and never mixes two
            // tables.
            return k.table.hash() ^ static_cast<std::size_t>(k.window * 0x9e3779b97f4a7c15ULL);
        }
    };
    std::unordered_map<Key, Kept, KeyHash> by_table;
};

// Whether the measured widths belong to another width than the table's now: the window changed size
// since they were taken, or an earlier frame found the table's own width changed.
bool measured_elsewhere(const MeasureBasis& basis, const ui::Window& window) {
    // The frame comparison is strict: a basis marked stale in frame 120 is still accepted during
    // frame 120 and rejected from frame 121 on. A width change found while a frame is being laid
    // out therefore leads to one new measurement later and cannot restart the frame that found it.
    return basis.viewport != window.viewport_size() || (basis.stale_since && *basis.stale_since < window.frame_count());
}

// Step 4: every slot of the frame, created before any theme value is read.
TableState table_state(const ui::ElementId& base, std::optional<ui::Handle<SelectionValue>> own, ui::Window& window,
                       ui::App& app) {
    auto& last_measured = app.default_global<LastMeasuredWidths>().by_table;
    const LastMeasuredWidths::Key key{window.id(), base};
    // Looked up on demand, because only the initialisers of the two measurement slots need it. The
    // pointer is used at once and not kept, and null means this table has not been measured in
    // this window before.
    const auto last = [&]() -> const LastMeasuredWidths::Kept* {
        const auto it = last_measured.find(key);
        return it == last_measured.end() ? nullptr : &it->second;
    };
    // The initialisers follow the declaration order of `TableState`. The empty braces stand for
    // the plain values that are copied out of the slots below, so a member added to the struct
    // needs its entry at the same place here.
    TableState s{
        slot<OptionalWidths>(window, base, "resized", [] { return OptionalWidths{}; }),
        {},
        slot<OptionalWidths>(window, base, "measured-widths",
                             [&] {
                                 const auto* kept = last();
                                 return kept ? kept->widths : OptionalWidths{};
                             }),
        {},
        slot<MeasureBasis>(window, base, "measured-for",
                           [&] {
                               const auto* kept = last();
                               return kept ? kept->basis : MeasureBasis{window.viewport_size()};
                           }),
        slot<std::optional<ResizeDrag>>(window, base, "resizing", [] { return std::optional<ResizeDrag>{}; }),
        {},
        slot<std::optional<std::size_t>>(window, base, "keyboard-resizing", [] { return std::optional<std::size_t>{}; }),
        {},
        slot<LoadMoreLatch>(window, base, "load-more-state", [] { return LoadMoreLatch{}; }),
        util::tab_stop_handle(element_id::scoped(base, "focus"), window, app),
        slot<std::optional<ui::SharedString>>(window, base, "cursor", [] { return std::optional<ui::SharedString>{}; }),
        slot<TableSelectionRange>(window, base, "selection-range", [] { return TableSelectionRange{}; }),
        slot<TableTypeahead>(window, base, "typeahead", [] { return TableTypeahead{}; }),
        std::move(own),
    };
    // From here on the slots are read into plain `_now` copies. The rest of the frame works from
    // these, so all steps see the same widths and drag even if a handle is written meanwhile.
    s.resized_now = s.resized.read(app);
    s.measured_widths_now = s.measured_widths.read(app);
    // This has to run before the widths are remembered below. Otherwise widths taken at the old
    // size would be stored again under this table's key and come back the next time it is built.
    if (const MeasureBasis& basis = s.measure_basis.read(app); measured_elsewhere(basis, window)) {
        // Measured afresh, as a table first shown at this size: this build lays the columns out
        // unmeasured and the frame's second build with what they measure, so the frame shown is aligned.
        const bool same_window = basis.viewport == window.viewport_size();
        // Built in full before the update, because `basis` refers to the very value the update
        // overwrites. The new basis carries no stale mark, so the next frame does not throw the
        // measurement away again. If only the table's width changed, the stale width is carried
        // over; if the window changed size, it is dropped.
        const MeasureBasis next{window.viewport_size(), std::nullopt, std::nullopt,
                                same_window ? basis.stale_width : std::nullopt};
        s.measure_basis.update(app, [&](MeasureBasis& v) { v = next; });
        // Both the slot and the copy are emptied: the slot so that cells report new widths into
        // it, the copy so that this frame's column tracks are not computed from the old ones. The
        // widths in `resized` are left as they are.
        s.measured_widths.update(app, [](OptionalWidths& v) { v.clear(); });
        s.measured_widths_now.clear();
    }
    // Nothing is remembered while the widths are empty, so a table that is in the middle of
    // measuring again does not erase the last useful entry.
    if (!s.measured_widths_now.empty()) {
        LastMeasuredWidths::Kept& kept = last_measured[key];
        // Assigned only on a difference, which spares copying the width list on frames where
        // nothing moved.
        if (kept.widths != s.measured_widths_now) kept.widths = s.measured_widths_now;
        if (const MeasureBasis& basis = s.measure_basis.read(app); kept.basis != basis) kept.basis = basis;
    }
    // Read after the reset above, so a table that has just dropped its measurement does not lay
    // out with the width it had before.
    s.table_width = s.measure_basis.read(app).width;
    s.drag_now = s.dragging.read(app);
    s.keyboard_resize_now = s.keyboard_resizing.read(app);
    return s;
}

// Step 5: the cached projection, the measurement store and the list handles.
VirtualBody virtual_body(const Table::Fields& f, const ui::ElementId& base, ui::Window& window, ui::App& app) {
    VirtualBody body;
    // For a table without virtual rows the projection stays null and `visible_count` stays at its
    // default. Later steps test `projection` to tell the two kinds of table apart.
    if (f.virtual_rows) {
        auto cache = slot<SharedProjection>(window, base, "virtual-projection", [] { return SharedProjection{}; });
        const SharedProjection& cached = cache.read(app);
        // `project` is given the previous projection and may return it unchanged. The identity of
        // the result matters: the height store below compares the visible list with the one it was
        // sized for, so a needless new projection would discard all measured heights.
        SharedProjection p = project(cached, *f.virtual_rows, f.virtual_tree_metadata, f.expanded_keys,
                                     f.selection_mode == SelectionMode::Multiple, f.disabled_keys);
        if (p != cached) cache.update(app, [&](SharedProjection& v) { v = p; });
        body.visible_count = p->visible->size();
        body.projection = std::move(p);
    }
    // A fixed `row_height` wins over an estimate. The measurement store and the variable-height
    // list exist only when rows are virtual, an estimate is given and no fixed height is.
    const bool estimated = f.virtual_rows && f.estimated_row_height && !f.row_height;
    if (estimated) {
        // The identity of the virtual rows is part of the id, so switching to another data set
        // opens a separate store rather than reusing heights measured on other rows.
        const ui::ElementId heights_id = element_id::scoped(element_id::scoped(base, "row-heights"), f.virtual_rows->identity);
        auto heights = window.keyed_state<RowHeights>(heights_id, [] { return RowHeights{}; });
        // Compared by the visible list's identity: a new projection starts every row unmeasured.
        if (heights.read(app).sized_for != body.projection->visible) {
            // Afterwards there is exactly one entry per visible row, with an empty entry meaning
            // not measured yet. The measuring code in `body_rows` relies on this when it uses the
            // shown position as an index.
            heights.update(app, [&](RowHeights& h) {
                h.sized_for = body.projection->visible;
                h.heights.assign(body.visible_count, std::nullopt);
            });
        }
        body.row_heights = heights;
    }
    // Created for every table, starting with no items. `body_rows` brings the item count up to
    // date when the uniform list is in use.
    body.scroll_now = slot<VirtualListHandle>(window, base, "virtual-scroll", [] { return VirtualListHandle::uniform(0); })
                          .read(app);
    if (estimated) {
        // At least one body height is kept built beyond the view, and at least three rows if they
        // are tall. An estimate of 40 with no `max_h` gives max(400, 120) = 400, and an estimate
        // of 200 gives max(400, 600) = 600.
        const float overdraw = std::max(f.max_h.value_or(400.0f), 3.0f * *f.estimated_row_height);
        const ui::ElementId list_id = element_id::scoped(element_id::scoped(base, "list-state"), f.virtual_rows->identity);
        VirtualListHandle list = window
                                     .keyed_state<VirtualListHandle>(
                                         list_id, [&] { return VirtualListHandle::with_overdraw(body.visible_count, overdraw); })
                                     .read(app);
        // The stored list may come from a frame with fewer or more rows. Its count is corrected
        // here, before the edge rounding, the load check and the body index into it.
        if (list.item_count() != body.visible_count) list.set_item_count(body.visible_count);
        body.list_state = list;
    }
    return body;
}

// Step 8: the enabled keys of a multiple selection; the select-all flags derived from them once per
// selectable list and selection value.
struct Collections {
    SharedKeys selectable;
    SelectAllFlags flags;
    LoadMoreCollection load_more;
};

// Remembers the inputs of the last select-all computation next to its result, so that frames in
// which neither the selectable keys nor the selection changed skip the walk over all keys.
struct FlagsCache {
    SharedKeys selectable;
    SelectionValue selection;
    SelectAllFlags flags;
};

Collections selection_collections(const Table::Fields& f, const VirtualBody& body, const SelectionValue& selected,
                                  const ui::ElementId& base, ui::Window& window, ui::App& app) {
    Collections c;
    TableKeys row_keys;
    // Must run before `row_collection`, which moves the rows out of the fields. A virtual table
    // has no row objects to walk, so its list stays empty and its keys come from the projection.
    if (!body.projection) row_keys = all_row_keys(f.rows);
    // In the other selection modes `selectable` stays null and the flags keep their defaults, so
    // code that receives them has to check the mode before using them.
    if (f.selection_mode == SelectionMode::Multiple) {
        if (body.projection) {
            ORVANE_INVARIANT(body.projection->selectable_collection_keys != nullptr,
                             "multiple virtual Tables cache selectable keys");
            c.selectable = body.projection->selectable_collection_keys;
        } else {
            c.selectable = filtered_selectable_keys(row_keys, f.disabled_keys);
        }
        auto cache = slot<FlagsCache>(window, base, "select-all-flags", [] { return FlagsCache{}; });
        const FlagsCache& cached = cache.read(app);
        if (cached.selectable == c.selectable && cached.selection == selected) {
            c.flags = cached.flags;
        } else {
            c.flags = select_all_flags(*c.selectable, selected->set, selected->keys.size());
            cache.update(app, [&](FlagsCache& v) { v = FlagsCache{c.selectable, selected, c.flags}; });
        }
    }
    // This value answers whether the collection is still the one that was last loaded for. Virtual
    // rows are identified by count and identity, plain rows by their complete key list;
    // `decide_load` compares it with the latch.
    if (f.virtual_rows) {
        c.load_more = VirtualCollectionId{f.virtual_rows->count, f.virtual_rows->identity};
    } else {
        c.load_more = std::move(row_keys);
    }
    return c;
}

// Step 14: the shown rows, their keys, and where the cursor is.
struct RowCollection {
    // One entry per shown row, parents before their children. It is filled for plain rows only and
    // stays empty when there is a projection.
    std::vector<FlatRow> flat;
    // Plain rows' tree facts and type-ahead labels, for the keyboard.
    std::shared_ptr<const std::vector<TreeRowFact>> tree;
    std::shared_ptr<const std::vector<ui::SharedString>> labels;
    // Shown keys in display order. A position in this list is what `cursor_at` holds and what the
    // row builders receive as their index.
    SharedKeys visible_keys;
    // Set only while the ring should be drawn. `cursor_key` can be set without it, for example
    // when the table is not focused, so the cursor keeps its row until the focus returns.
    std::optional<std::size_t> cursor_at;
    std::optional<ui::SharedString> cursor_key;
    bool tree_column_has_children = false;
};

// Gives the row's place on screen, or nothing when the key is unknown or its row is not shown, as
// under a collapsed parent. Virtual tables ask their projection; plain ones search the list from
// the front.
std::optional<std::size_t> shown_position(const RowCollection& rc, const VirtualBody& body, const ui::SharedString& key) {
    if (body.projection) return body.projection->position_of(key);
    const auto& keys = *rc.visible_keys;
    const auto it = std::find(keys.begin(), keys.end(), key);
    return it == keys.end() ? std::nullopt : std::optional(static_cast<std::size_t>(it - keys.begin()));
}

bool shown_enabled(const RowCollection& rc, const VirtualBody& body, const KeySet& disabled, const ui::SharedString& key) {
    return !disabled.contains(key) && shown_position(rc, body, key).has_value();
}

// The cursor as the slot holds it now, and the row that wears its ring.
void place_cursor(RowCollection& rc, const VirtualBody& body, const TableState& state, ui::Window& window, ui::App& app) {
    rc.cursor_key = state.row_cursor.read(app);
    rc.cursor_at.reset();
    // The key is recorded before this test and the position after it. An inactive window, a table
    // without focus or a focus that should not be visible therefore hides the ring but leaves the
    // cursor known to the keyboard.
    if (!rc.cursor_key || !window.is_window_active() || !state.table_focus.is_focused(window) || !util::focus_visible(app)) return;
    rc.cursor_at = shown_position(rc, body, *rc.cursor_key);
}

RowCollection row_collection(Table::Fields& f, const VirtualBody& body, const SharedSet& disabled,
                             const TableState& state, ui::Window& window, ui::App& app) {
    RowCollection rc;
    if (!body.projection) {
        // Reads `expanded_keys` while they are still in the fields; `row_ctx` moves them out
        // later, so this step has to stay ahead of it.
        const ExpandedSet expanded(f.expanded_keys.begin(), f.expanded_keys.end());
        flatten_rows(std::move(f.rows), 0, {}, std::nullopt, expanded, rc.flat);
        auto keys = std::make_shared<TableKeys>();
        auto tree = std::make_shared<std::vector<TreeRowFact>>();
        auto labels = std::make_shared<std::vector<ui::SharedString>>();
        keys->reserve(rc.flat.size());
        tree->reserve(rc.flat.size());
        labels->reserve(rc.flat.size());
        // The three lists are filled in step with `flat`, so one index addresses the same row in
        // each of them. A row without a text value adds an empty label instead of being skipped,
        // since skipping would shift all later labels by one.
        for (const FlatRow& r : rc.flat) {
            keys->push_back(r.key);
            tree->push_back(TreeRowFact{r.has_children, r.parent});
            labels->push_back(r.row.text_value().value_or(ui::SharedString()));
            rc.tree_column_has_children = rc.tree_column_has_children || r.has_children;
        }
        rc.visible_keys = std::move(keys);
        rc.tree = std::move(tree);
        rc.labels = std::move(labels);
    } else {
        rc.visible_keys = body.projection->visible_keys;
        rc.tree_column_has_children = body.projection->any_children;
    }
    // Taken as a copy, because the update below resets the slot this value was read from.
    const std::optional<ui::SharedString> cursor = state.row_cursor.read(app);
    // A cursor whose row was removed, disabled or hidden by a collapse is dropped, so the arrow
    // keys do not start from a row nobody can see. The early return leaves the cursor fields of
    // `rc` empty, matching the slot that was just cleared.
    if (cursor && !shown_enabled(rc, body, *disabled, *cursor)) {
        state.row_cursor.update(app, [](std::optional<ui::SharedString>& v, ui::Context<std::optional<ui::SharedString>>& cx) {
            v.reset();
            cx.notify();
        });
        return rc;
    }
    place_cursor(rc, body, state, window, app);
    return rc;
}

// Step 17: the corners the first and last rows' outer cells round to.
EdgeRounding row_edge_rounding(const Table::Fields& f, const VirtualBody& body, ui::App& app) {
    // Plain rows are all present in the body, so both ends count as reached. Only a virtual list
    // can be scrolled away from its first or last row, and then the row at that edge should not be
    // rounded.
    bool top = true, bottom = true;
    if (f.row_height && f.virtual_rows) {
        top = body.scroll_now.is_scrolled_to_top();
        bottom = body.scroll_now.is_scrolled_to_end();
    } else if (body.list_state) {
        const ui::ListState& list = body.list_state->list_state();
        const ui::ListOffset scroll_top = list.logical_scroll_top();
        // Half a pixel of tolerance absorbs fractional scroll positions: an offset of 0.3 into the
        // first row still counts as the top, an offset of 1 does not.
        top = scroll_top.item_ix == 0 && scroll_top.offset_in_item <= 0.5f;
        // Handled apart because `visible_count - 1` would wrap around to a huge index for an empty
        // list.
        if (body.visible_count == 0) {
            bottom = true;
        } else {
            const auto last = list.bounds_for_item(body.visible_count - 1);
            // A last row that is not laid out has no bounds, which means the end is out of view.
            // With the viewport ending at 400, a last row ending at 400.4 still counts as the
            // bottom and one ending at 401 does not.
            bottom = last && last->bottom() <= list.viewport_bounds().bottom() + 0.5f;
        }
    }
    const LayoutTheme& layout = ActiveTheme::layout(app);
    const float body_radius = LayoutTheme::capped(layout.radius_2xl());
    const float wrapper_radius = f.radius.value_or(util::container_radius(app));
    return edge_corner_rounding(f.variant == TableVariant::Secondary, f.footer.has_value(), top, bottom, body_radius,
                                wrapper_radius);
}

// Step 18: one row context for every row of every path.
std::shared_ptr<const RowCtx> row_ctx(Table::Fields& f, const ui::ElementId& base, const TableState& state,
                                      const ColumnTracks& tracks, const RowCollection& rc, SelectionValue selected,
                                      SharedSet disabled, bool virtualized, bool is_tree, EdgeRounding rounding,
                                      std::optional<CellCtx> cell, std::optional<FrozenColumns> frozen,
                                      const ThemeColors& colors, ui::App& app) {
    // Built once per frame and shared by pointer, because the virtual lists call their row
    // builders after `render` has returned and the table's fields are gone. Whatever a row needs
    // must therefore be held here by value or by shared ownership.
    auto ctx = std::make_shared<RowCtx>();
    ctx->id = base;
    ctx->measured_widths = state.measured_widths;
    // The per-column lists are filled together, so a column's index is the same in each of them
    // and in `tracks`. Columns the user can resize are not measured for their natural width.
    for (std::size_t c = 0; c < f.columns.size(); ++c) {
        const TableColumn& col = f.columns[c];
        ctx->measure_intrinsic.push_back(!col.allows_resizing());
        ctx->widths.push_back({tracks.effective_widths[c], tracks.layout_width_bounds[c],
                               breaks_inside_words(tracks, f.columns, state, c)});
        ctx->row_header_columns.push_back(col.is_row_header());
    }
    ctx->tree_column = f.tree_column;
    ctx->tree_column_has_children = rc.tree_column_has_children;
    ctx->selectable = f.selection_mode != SelectionMode::None;
    ctx->selection_mode = f.selection_mode;
    ctx->selection_behavior = f.selection_behavior;
    ctx->selected = std::move(selected);
    ctx->row_keys = rc.visible_keys;
    ctx->disabled = std::move(disabled);
    ctx->disallow_empty_selection = f.disallow_empty_selection;
    // The set must be built first: the next line moves the key list out of the fields, and from
    // then on `f.expanded_keys` may no longer be read. The set answers whether a row is expanded,
    // the list keeps the caller's order.
    ctx->expanded = std::make_shared<const KeySet>(f.expanded_keys.begin(), f.expanded_keys.end());
    ctx->expanded_list = std::make_shared<const TableKeys>(std::move(f.expanded_keys));
    ctx->on_expanded_change = f.on_expanded_change;
    ctx->on_selection_change = f.on_selection_change;
    ctx->selection_own = state.selection_own;
    ctx->selection_range = state.selection_range;
    ctx->on_row_click = f.on_row_click;
    ctx->focus = state.table_focus;
    ctx->cursor_own = state.row_cursor;
    ctx->cursor = rc.cursor_at;
    ctx->cursor_key = rc.cursor_key;
    ctx->secondary = f.variant == TableVariant::Secondary;
    ctx->hover_group_prefix = f.id;
    ctx->virtualized = virtualized;
    ctx->rounding = rounding;
    ctx->is_tree = is_tree;
    ctx->cell = std::move(cell);
    ctx->frozen = std::move(frozen);
    ctx->selected_bg = at_alpha(colors.surface.background, 0.1f);
    // A colour set by the caller is used as it is, without added transparency. Otherwise the
    // secondary variant tints with the default colour and the other variants with the surface
    // colour.
    ctx->hover_bg = f.row_hover_bg ? *f.row_hover_bg
                                   : (ctx->secondary ? at_alpha(colors.default_.color, 0.5f)
                                                     : at_alpha(colors.surface.background, 0.4f));
    ctx->row_separator = at_alpha(colors.separator, 0.5f);
    ctx->cell_separator = at_alpha(colors.separator_tertiary(), 0.5f);
    ctx->focus_color = colors.focus;
    ctx->muted = colors.muted;
    ctx->disabled_opacity = ActiveTheme::layout(app).disabled_opacity;
    ctx->ring_radius = util::key_radius(app);
    return ctx;
}

// Step 19: what the row keyboard reads, shared rather than copied.
RowKeyboard row_keyboard_inputs(const Table::Fields& f, const ui::ElementId& base, const std::shared_ptr<const RowCtx>& ctx,
                                const HeaderFocus& focus, const Collections& collections, const TableState& state,
                                const RowCollection& rc, const VirtualBody& vb, ui::Window& window, ui::App&) {
    // Plain and virtual tables fill different members: plain rows bring their tree facts and
    // labels, virtual ones the projection and the text callback. The other side stays null or
    // empty.
    RowKeyboard k;
    k.ctx = ctx;
    k.headers = focus.header_focus;
    k.selectable = collections.selectable;
    k.typeahead = state.typeahead;
    k.stops_cache = slot<StopsCache>(window, base, "row-stops", [] { return StopsCache{}; });
    k.disabled_keys = f.disabled_keys;
    k.plain_tree = rc.tree;
    k.plain_labels = rc.labels;
    k.projection = vb.projection;
    k.virtual_text = f.virtual_text_value;
    // At most one of the two scroll handles is set. It lets the keys scroll to a row that is not
    // built yet; plain rows get neither, as all of them are in the tree.
    if (f.row_height && f.virtual_rows) {
        k.fixed_scroll = vb.scroll_now;
        k.fixed_row_height = *f.row_height;
    } else if (vb.list_state && f.virtual_rows) {
        k.variable_scroll = vb.list_state;
        k.variable_heights = vb.row_heights;
        k.variable_estimate = f.estimated_row_height.value_or(0);
    }
    return k;
}

// Step 21: the uniform virtual list, the variable-height one, or the plain rows.
void body_rows(ui::Div& body, Table::Fields& f, const ui::ElementId& base, std::shared_ptr<const RowCtx> ctx,
               std::vector<FlatRow> flat, const VirtualBody& vb, std::size_t row_count, ui::Window& window,
               ui::App& app) {
    // A virtual body of no rows keeps its list (the load-more sentinel reads it) but no blank height:
    // the empty state stands under the header as a plain table's does.
    const float height = row_count == 0 ? 0.0f : f.max_h.value_or(400.0f);
    if (f.row_height && f.virtual_rows) {
        // The handle comes from an earlier frame, so its whole range is replaced when the count
        // differs: going from 100 to 120 rows calls `splice(0, 100, 120)`. When the counts match
        // it is left alone, which keeps the list undisturbed on ordinary frames.
        if (vb.scroll_now.item_count() != row_count) vb.scroll_now.splice(0, vb.scroll_now.item_count(), row_count);
        // The builder captures its own copies and shared pointers, never `f`, since the list can
        // call it after this function has returned. `i` is the shown position while `item.index`
        // is the position in the caller's data: if shown position 2 holds source item 5, `make`
        // gets 5 and the row context gets 2.
        VirtualRowBuilder builder = [ctx, visible = vb.projection->visible, make = f.virtual_rows->row,
                                     h = *f.row_height](std::size_t i, ui::Window& w, ui::App& a) -> ui::AnyElement {
            const VisibleItem& item = (*visible)[i];
            return row_element(ctx, i, make(item.index), item.meta.depth, item.meta.has_children, item.key, h, w, a);
        };
        body.child(VirtualList(element_id::scoped(base, "virtual-rows"), vb.scroll_now, std::move(builder)).height(height));
        return;
    }
    if (vb.list_state && f.virtual_rows) {
        // The store and the list are created under the same condition in `virtual_body`, so having
        // one without the other means that the two conditions have drifted apart.
        ORVANE_INVARIANT(vb.row_heights.has_value(), "estimated row height creates a measurement store");
        VirtualRowBuilder builder = [ctx, visible = vb.projection->visible, make = f.virtual_rows->row,
                                     heights = *vb.row_heights](std::size_t i, ui::Window& w, ui::App& a) -> ui::AnyElement {
            const VisibleItem& item = (*visible)[i];
            ui::AnyElement row =
                row_element(ctx, i, make(item.index), item.meta.depth, item.meta.has_children, item.key, std::nullopt, w, a);
            // An invisible canvas laid over the row takes the row's exact size, and its callback
            // reports that height to the store. The wrapper is `relative` so that the absolute
            // canvas is bounded by this row and not by an element further out.
            auto measure = ui::canvas(
                [heights, i](ui::Bounds bounds, ui::Window&, ui::App& app) {
                    heights.update(app, [&](RowHeights& h, ui::Context<RowHeights>& cx) {
                        // The index check covers a store that has been resized for a shorter list
                        // since this row was built. The notification is sent only for a changed
                        // height; sending it each time would ask for another frame after every
                        // frame.
                        if (i < h.heights.size() && h.heights[i] != bounds.size.height) {
                            h.heights[i] = bounds.size.height;
                            cx.notify();
                        }
                    });
                },
                util::detail::NoPaint{});
            return ui::div().relative().w_full().child(std::move(row)).child(std::move(measure).absolute().inset(ui::px(0)));
        };
        body.child(VirtualList(element_id::scoped(base, "variable-rows"),
                               VirtualListHandle::from_list_state(vb.list_state->list_state()), std::move(builder))
                       .height(height));
        return;
    }
    // Plain rows are consumed here: each row element is moved out of `flat`, and without a fixed
    // height it sizes itself to its content.
    for (std::size_t i = 0; i < flat.size(); ++i) {
        FlatRow& r = flat[i];
        body.child(row_element(ctx, i, std::move(r.row), r.depth, r.has_children, r.key, std::nullopt, window, app));
    }
}

// What the body last showed of its cursor: whether it held the focus, and under which sort.
struct CursorWatch {
    bool focused = false;
    std::optional<SortDescriptor> sort;
};

// Step 21a: a virtual body scrolls its cursor's row into its view when the keys bring the focus
// back to it (Tab, Shift+Tab) and when a new sort moves the row: the row is then built, wears the
// ring and is shown through the scrollers around the table as the window reveals a cursor row.
void reveal_cursor_on_return(const Table::Fields& f, const VirtualBody& vb, const RowCollection& rc,
                             const TableState& state, const ui::ElementId& base, ui::Window& window,
                             ui::App& app) {
    // The default watch is unfocused with no sort, so a table that starts out sorted counts as
    // re-sorted on its first frame. That is harmless without a cursor, because the checks below
    // then return early.
    auto watch = slot<CursorWatch>(window, base, "cursor-watch", [] { return CursorWatch{}; });
    const CursorWatch now{state.table_focus.is_focused(window), f.sort_descriptor};
    const CursorWatch& before = watch.read(app);
    // Both decisions are made before the watch is updated, as `before` refers to the stored value.
    // Requiring visible focus means that focusing the body with the pointer does not make it jump
    // to the cursor's row.
    const bool returned = now.focused && !before.focused && util::focus_visible(app);
    const bool resorted = now.sort != before.sort;
    // Recorded even when nothing will be scrolled. If a focus gained by pointer were not stored, a
    // later key press would look like a return to the table and scroll it.
    if (before.focused != now.focused || resorted) watch.update(app, [&](CursorWatch& w) { w = now; });
    if (!(returned || resorted) || !rc.cursor_key || !vb.projection) return;
    const std::optional<std::size_t> at = vb.projection->position_of(*rc.cursor_key);
    if (!at) return;
    // This step follows `body_rows`, so the uniform list already knows the current item count when
    // it is asked to scroll to a position near the end.
    if (f.row_height && f.virtual_rows) {
        vb.scroll_now.scroll_to_item(*at, VirtualListScroll::Reveal);
    } else if (vb.list_state && f.virtual_rows) {
        vb.list_state->scroll_to_item(*at, VirtualListScroll::Reveal);
    }
}

// Step 24: the sentinel that reports `on_load_more` as the end nears, and the pending row.
struct LoadMore {
    ui::Handle<LoadMoreLatch> state;
    LoadMoreCollection collection;
    // At most one of these two handles is set, and it decides how nearness to the end is judged.
    // With neither, the table has no virtual list and the sentinel's own place on screen is used.
    std::optional<VirtualListHandle> virtual_scroll;
    std::optional<VirtualListHandle> variable_scroll;
    std::size_t visible_count = 0;
    float estimate = 0;
    // The load zone in multiples of the viewport height: 1 loads when one more screen of rows is
    // left, 0 only at the end itself.
    float offset = 1;
    OnLoadMore on_load_more;
};

// Whether the end of a virtual collection is within the load zone.
bool near_end(const LoadMore& lm) {
    // The uniform list knows exactly how much lies below its view. In a viewport 400 high with an
    // offset of 1, 350 remaining is near the end; with an offset of 0.5 the limit is 200 and it is
    // not. If the list cannot tell yet, the answer is no.
    if (lm.virtual_scroll) {
        const float v = lm.virtual_scroll->viewport_bounds().size.height;
        const auto remaining = lm.virtual_scroll->remaining_below();
        return remaining && *remaining <= v * lm.offset;
    }
    // Expects `variable_scroll` to be set whenever `virtual_scroll` is not; the caller in
    // `load_more` checks this before calling.
    const ui::ListState& list = lm.variable_scroll->list_state();
    // An empty collection is at its end by definition, which lets the first page load. It also
    // keeps `visible_count - 1` below from wrapping.
    if (lm.visible_count == 0) return true;
    const ui::Bounds viewport = list.viewport_bounds();
    const float v = viewport.size.height;
    const float margin = v * lm.offset;
    if (const auto last = list.bounds_for_item(lm.visible_count - 1); last && last->bottom() <= viewport.bottom() + margin)
        return true;
    // The last row is not laid out near enough, so the distance is estimated from the rows left.
    // With 100 rows, an estimate of 40, a viewport of 400 and an offset of 1: at row 90, 10 pixels
    // in, 400 - 10 - 400 = -10 is within the margin of 400; at row 70, 1200 - 10 - 400 = 790 is
    // not.
    const ui::ListOffset top = list.logical_scroll_top();
    const float unseen = top.item_ix > lm.visible_count ? 0.0f : static_cast<float>(lm.visible_count - top.item_ix);
    const float remaining = lm.estimate * unseen - top.offset_in_item - v;
    // With an offset of 0 the estimate is ignored, so only the real bounds of the last row can
    // trigger a load.
    return lm.offset > 0 && remaining <= margin;
}

// Loads when the end comes into view, and again when the collection changes while it stays in
// view. If 50 rows grow to 100 and the end is still near, the next page is requested; if they stay
// at 50, nothing more is asked until the end has left the view and come back.
void decide_load(const LoadMore& lm, bool visible, ui::Window& window, ui::App& app) {
    const LoadMoreLatch& latch = lm.state.read(app);
    const bool changed = !latch.loaded || *latch.loaded != lm.collection;
    const bool should_load = visible && (!latch.visible || changed);
    // Written only on a change, since every write notifies. The latch is set before the callback
    // runs, so a request that is already under way is on record by the time the caller's code
    // starts changing the data. The booleans are computed first because `latch` refers to the
    // value being overwritten.
    if (latch.visible != visible || should_load) {
        lm.state.update(app, [&](LoadMoreLatch& l, ui::Context<LoadMoreLatch>& cx) {
            l.visible = visible;
            if (should_load) l.loaded = lm.collection;
            cx.notify();
        });
    }
    if (should_load) lm.on_load_more(window, app);
}

void load_more(ui::Div& grid, LoadMore lm, const Table::Fields& f, const ui::ElementId& base, ui::Hsla muted,
               ui::App& app) {
    if (lm.on_load_more) {
        // Nearness to the end is only known after layout, so the check runs inside the canvas
        // callback rather than during the build. `lm` is moved into it and must not be used
        // afterwards; the pending row below depends only on `f`.
        auto sentinel = ui::canvas(
            [lm = std::move(lm)](ui::Bounds b, ui::Window& w, ui::App& a) {
                bool visible;
                // A virtual body has its own scrolling and a set height, so the sentinel under it
                // stays put however far the rows are scrolled. The list itself has to be asked.
                if (lm.virtual_scroll || lm.variable_scroll) {
                    visible = near_end(lm);
                } else {
                    // The sentinel must overlap the visible area sideways and must not lie above
                    // it, while downwards the area is extended by the load zone. With a mask from
                    // 0 to 600 and an offset of 1, a sentinel at 1100 counts as visible and one at
                    // 1300 does not.
                    const ui::Bounds mask = w.content_mask().bounds;
                    visible = b.right() >= mask.left() && b.left() <= mask.right() && b.bottom() >= mask.top() &&
                              b.top() <= mask.bottom() + mask.size.height * lm.offset;
                }
                decide_load(lm, visible, w, a);
            },
            util::detail::NoPaint{});
        // Kept from shrinking, because a crowded flex column could otherwise squeeze the one-pixel
        // element down to nothing.
        grid.child(std::move(sentinel).w(ui::px(1)).h(ui::px(1)).flex_shrink_0());
    }
    if (!f.is_pending) return;
    ui::Div pending = ui::div()
                          .id(element_id::scoped(base, "load-more"))
                          .flex()
                          .flex_row()
                          .items_center()
                          .justify_center()
                          .gap(ui::px(8))
                          .w_full()
                          .py(ui::px(8))
                          .text_size(13)
                          .text_color(muted);
    if (f.loader_height) pending.h(ui::px(*f.loader_height));
    pending.child(Spinner(element_id::scoped(base, "load-spinner")).size(SpinnerSize::Sm))
        .child(ui::Text(i18n::ui_string(UiString::LoadingMore, app)));
    grid.child(std::move(pending));
}

}  // namespace
}  // namespace table

// Consumes the table: the rows, expanded keys, footer and empty state are moved out along the way,
// so a step that reads a field has to stay ahead of the step that moves it.
ui::AnyElement Table::render(ui::Window& window, ui::App& app) && {
    using namespace table;
    Fields& f = f_;
    const ui::ElementId base(f.id);
    // Comes before every step that reads `f.columns`. Widths, frozen columns, header and cells
    // refer to a column by its index, so the order may not change once the first of them has run.
    const SharedOrder order = apply_column_order(f, base, window, app);                         // 1
    const std::optional<FrozenColumns> frozen = frozen_columns(f.columns, base, window, app);   // 2
    auto [selected, own] = resolve_selection(f, base, window, app);                          // 3
    const TableState state = table_state(base, own, window, app);                              // 4
    const VirtualBody vb = virtual_body(f, base, window, app);                                  // 5
    const HeaderFocus focus =
        header_focus_state(base, f.columns, static_cast<bool>(f.on_sort_change), state, window, app);  // 6
    const bool resizable =
        std::any_of(f.columns.begin(), f.columns.end(), [](const TableColumn& c) { return c.allows_resizing(); });
    const bool selectable = f.selection_mode != SelectionMode::None;
    const ColumnTracks tracks = column_tracks(f.columns, state, frozen, selectable);            // 7
    // Read only after the slots of step 4 exist, which is the order `table_state` asks for.
    const ThemeColors colors = ActiveTheme::colors(app);
    const LayoutTheme& layout = ActiveTheme::layout(app);
    const bool secondary = f.variant == TableVariant::Secondary;
    Collections collections = selection_collections(f, vb, selected, base, window, app);       // 8

    ui::Div wrapper = ui::div().flex().flex_col().w_full().overflow_hidden().track_focus(state.table_focus);  // 9
    wrapper.child(table_width_probe(state.measure_basis));  // first: prepainted before any cell measures
    wrapper.rounded(f.radius.value_or(util::container_radius(app))).text_color(colors.foreground);
    if (!secondary) {
        wrapper.bg(colors.surface_secondary)
            .rounded(LayoutTheme::capped(2.5f * layout.radius_lg()))
            .pl(ui::px(4))
            .pr(ui::px(4))
            .pb(ui::px(4));
    }
    // Must precede step 14, which moves the rows away. Virtual rows count as a tree as soon as a
    // metadata callback is given, even if no row has children at the moment.
    const bool is_tree = static_cast<bool>(f.virtual_tree_metadata) ||                         // 10
                         std::any_of(f.rows.begin(), f.rows.end(), [](const TableRow& r) { return !r.child_rows().empty(); });

    ui::Div grid = ui::div()                                                                     // 11
                       .id(element_id::scoped(base, "grid"))
                       .flex()
                       .flex_col()
                       .min_w(ui::relative(1))
                       .min_h(ui::px(0))
                       .text_size(14)
                       .line_height(ui::LineHeight::pixels(20));
    if (frozen) grid.w_full();  // the scrolling parts scroll instead of the whole grid
    if (f.gap) grid.gap(ui::px(*f.gap));
    if (f.padding) grid.p(ui::px(*f.padding));
    grid = a11y_(std::move(grid), is_tree ? a11y::Role::TreeGrid : a11y::Role::Grid);
    // A virtual body builds only part of its rows, so the full size is announced explicitly. The
    // header counts as one row and selection adds one column: 200 rows and 4 columns with
    // selection on are reported as 201 by 5.
    if (vb.projection) grid = a11y_grid_size(std::move(grid), vb.visible_count + 1, f.columns.size() + (selectable ? 1 : 0));

    const ResizeCallbacks resize{f.on_resize_start, f.on_resize, f.on_resize_end};
    const std::optional<Reorder> reorder = column_reorder(f, base, order, window, app);
    const HeaderParts parts{base, colors, secondary, selectable, tracks, state, focus, resize, f.id, reorder};
    const HeaderSort sort{f.sort_descriptor, f.on_sort_change, f.show_indicator, f.indicator};
    const SelectAll select_all{f.selection_mode, collections.selectable, collections.flags, state.selection_own,
                               f.on_selection_change, state.selection_range, f.disallow_empty_selection};
    grid.child(header_row(parts, f.columns, sort, select_all, frozen, window, app));           // 12

    ui::Div body = ui::div().id(element_id::scoped(base, "body")).flex().flex_col().w_full();   // 13
    body = a11y_(std::move(body), a11y::Role::RowGroup);
    if (!secondary) body.bg(colors.surface.background).rounded(LayoutTheme::capped(layout.radius_2xl())).overflow_hidden();
    if (resizable) grid.relative().child(column_resize_drag(state, tracks, resize));

    // One set shared by the cell selection, the row context and the cursor check, so that they
    // agree on which rows are disabled.
    auto disabled = std::make_shared<const KeySet>(f.disabled_keys.begin(), f.disabled_keys.end());
    RowCollection rc = row_collection(f, vb, disabled, state, window, app);                    // 14
    // 15: the expanded keys are shared through the row context.
    std::optional<CellCtx> cell = cell_selection_state(                                         // 16
        f.cell_selection, base, *order, state.row_cursor, state.table_focus,
        [&](const ui::SharedString& key) { return shown_enabled(rc, vb, *disabled, key); }, window, app);
    if (cell) place_cursor(rc, vb, state, window, app);  // a controlled cell may have pulled the cursor back
    // Has to use `cell` here, as the row context takes it over by move two steps later.
    wrapper = cell_selection_keys(std::move(wrapper), cell, rc.visible_keys, disabled, f.columns.size(), frozen);
    const EdgeRounding rounding = row_edge_rounding(f, vb, app);                                // 17
    auto ctx = row_ctx(f, base, state, tracks, rc, selected, disabled, vb.projection != nullptr, is_tree, rounding,  // 18
                       std::move(cell), frozen, colors, app);
    wrapper = row_keyboard(std::move(wrapper), row_keyboard_inputs(f, base, ctx, focus, collections, state, rc, vb, window, app),  // 19
                           window, app);
    const bool virtual_path = f.virtual_rows && (f.row_height || f.estimated_row_height);     // 20
    // Counted before `rc.flat` is moved into `body_rows`. The other members of `rc` stay valid and
    // are still read by the cursor step after it.
    const std::size_t row_count = virtual_path ? vb.visible_count : rc.flat.size();
    body_rows(body, f, base, ctx, std::move(rc.flat), vb, row_count, window, app);             // 21
    reveal_cursor_on_return(f, vb, rc, state, base, window, app);
    // The uniform list's rows are computed, not measured, so its scroll geometry can show as a bar.
    if (f.row_height && f.virtual_rows) {
        body.child(Scrollbar(element_id::scoped(base, "scrollbar"), vb.scroll_now.uniform_scroll()->scroll_handle())
                       .orientation(Orientation::Vertical));
    }
    if (row_count == 0 && f.empty_state) {                                                      // 22
        body.child(ui::div()
                       .flex()
                       .flex_row()
                       .items_center()
                       .justify_center()
                       .w_full()
                       .py(ui::px(28))
                       .text_color(colors.muted)
                       .child(std::move(*f.empty_state)));
    }
    // The body took the focus by Tab and no row wears the cursor ring yet: the body wears one, so the
    // stop is seen before the first arrow key.
    if (!ctx->cursor && window.is_window_active() && state.table_focus.is_focused(window) && util::focus_visible(app)) {
        const float radius = secondary ? util::key_radius(app) : LayoutTheme::capped(layout.radius_2xl());
        body.child(ui::div()
                       .id(element_id::scoped(base, "body-focus"))
                       .absolute()
                       .inset(ui::px(0))
                       .child(util::inset_ring_in_view(colors.focus, radius)));
    }
    grid.child(std::move(body));                                                                // 23
    if (f.is_pending || f.on_load_more) {                                                       // 24
        // The load-more collection is moved out only now, after the header and the row keyboard
        // have taken what they need from `collections`.
        LoadMore lm{state.load_more_state, std::move(collections.load_more), std::nullopt, std::nullopt,
                    vb.visible_count, f.estimated_row_height.value_or(0), f.load_more_offset, f.on_load_more};
        if (f.row_height && f.virtual_rows) lm.virtual_scroll = vb.scroll_now;
        if (vb.list_state && f.estimated_row_height) lm.variable_scroll = vb.list_state;
        load_more(grid, std::move(lm), f, base, colors.muted, app);
    }
    if (f.footer) {                                                                             // 25
        grid.child(ui::div()
                       .flex()
                       .flex_row()
                       .items_center()
                       .w_full()
                       .px(ui::px(16))
                       .py(ui::px(10))
                       .child(std::move(*f.footer)));
    }
    const ui::ScrollHandle scroll_x =                                                           // 26
        slot<ui::ScrollHandle>(window, base, "scroll-x-handle", [] { return ui::ScrollHandle(); }).read(app);
    // With frozen columns the grid is held to the full width and its parts scroll through the
    // handle in `frozen`, so the outer container has nothing to move. Keys and bar both use this
    // one reference and therefore act on whatever really scrolls.
    const ui::ScrollHandle& sideways = frozen ? frozen->scroll : scroll_x;
    // A keyboard user reaches the columns out of view: Left and Right on the focused body move them, as
    // the bar shows, unless a tree row or the cell selection took the key first.
    wrapper.on_key_down(util::sideways_keys(sideways, state.table_focus, false));
    // The bar is a sibling of the scrolling element, not its child, so it stays in place while the
    // grid moves sideways beneath it.
    wrapper.child(ui::div()
                      .relative()
                      .flex()
                      .flex_col()
                      .w_full()
                      .min_h(ui::px(0))
                      .child(ui::div()
                                 .id(element_id::scoped(base, "scroll-x"))
                                 .flex()
                                 .flex_col()
                                 .items_start()
                                 .w_full()
                                 .min_h(ui::px(0))
                                 .overflow_x_scroll()
                                 .track_scroll(scroll_x)
                                 .child(std::move(grid)))
                      .child(util::sideways_bar(element_id::scoped(base, "scroll-x-bar"), sideways,
                                                colors.scrollbar, colors.muted)));
    // Applied last, so the caller's own styles meet the finished wrapper and can override what the
    // steps above have set.
    return util::apply_sx(std::move(wrapper), sx_slot());                                           // 27
}

}  // namespace orvane
