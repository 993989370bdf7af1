// Cell selection: one selected cell at a time, its row the table's row cursor and its column a display
// position kept beside it, so every move of the cursor carries the cell to the same column of the new
// row. A press or the cell keys select; each new cell is reported once, after the frame.

#include <algorithm>
#include <cstdint>

#include "orvane/components/a11y.hpp"
#include "orvane/components/focus.hpp"
#include "orvane/components/focus_ring.hpp"
#include "orvane/components/focus_visible.hpp"
#include "orvane/components/state.hpp"
#include "orvane/element_id.hpp"
#include "table_parts.hpp"
#include "ui/window.hpp"

namespace orvane::table {

namespace {

using ReportedSlot = ui::Handle<std::optional<TableCell>>;

std::optional<std::size_t> position_in(const ColumnOrder& order, std::size_t column) {
    const auto it = std::find(order.begin(), order.end(), column);
    return it == order.end() ? std::nullopt : std::optional(static_cast<std::size_t>(it - order.begin()));
}

template <class T>
void set_quietly(const ui::Handle<T>& slot, T value, ui::App& app) {
    slot.update(app, [&](T& v) { v = std::move(value); });
}

template <class T>
void set_and_redraw(const ui::Handle<T>& slot, T value, ui::App& app) {
    slot.update(app, [&](T& v, ui::Context<T>& cx) {
        v = std::move(value);
        cx.notify();
    });
}

}  // namespace

std::optional<CellCtx> cell_selection_state(const CellSelection& config, const ui::ElementId& base,
                                            const ColumnOrder& order, const CursorSlot& cursor,
                                            const ui::FocusHandle& focus, const RowIsShown& shown, ui::Window& window,
                                            ui::App& app) {
    if (!config.enabled || order.empty()) return std::nullopt;
    const CellColumnSlot column = window.keyed_state<std::optional<std::size_t>>(
        element_id::scoped(base, "cell-column"), [] { return std::optional<std::size_t>{}; });
    const ReportedSlot reported = window.keyed_state<std::optional<TableCell>>(
        element_id::scoped(base, "cell-reported"), [] { return std::optional<TableCell>{}; });
    const bool controlled = config.selected.has_value();

    // Puts the state on `cell` without a redraw. A row that is not shown and enabled leaves the cursor
    // empty: the row collection would clear it and ask for a frame, and a controlled table would put it
    // back, frame after frame.
    const auto hold = [&](const std::optional<TableCell>& cell) {
        set_quietly(cursor, cell && shown(cell->row) ? std::optional(cell->row) : std::nullopt, app);
        set_quietly(column, cell ? position_in(order, cell->column) : std::nullopt, app);
        set_quietly(reported, cell, app);
    };
    util::seed_once(window, app, element_id::scoped(base, "cell-seed"), [&](ui::App&) {
        const std::optional<TableCell> seed = controlled ? *config.selected : config.default_;
        if (seed) hold(seed);
    });

    const std::size_t at = std::min(column.read(app).value_or(0), order.size() - 1);
    std::optional<TableCell> requested;
    if (const std::optional<ui::SharedString>& key = cursor.read(app)) requested = TableCell(*key, order[at]);
    if (requested && requested != reported.read(app)) {
        set_quietly(reported, requested, app);
        if (config.on_select) {
            window.defer([report = config.on_select, cell = *requested](ui::Window& w, ui::App& a) { report(cell, w, a); });
        }
    }

    std::optional<TableCell> showing = requested;
    if (controlled) {
        showing = *config.selected;
        if (showing != requested) hold(showing);
        if (showing && !shown(showing->row)) showing.reset();
    }
    CellCtx ctx{std::nullopt, column, cursor, focus};
    if (showing) {
        if (const auto p = position_in(order, showing->column)) ctx.selected = std::pair(showing->row, *p);
    }
    return ctx;
}

ui::Div CellCtx::decorate(ui::Div cell, const ui::SharedString& key, std::size_t row, std::size_t position,
                          bool row_disabled, ui::App& app) const {
    const bool is_selected = selected && selected->first == key && selected->second == position;
    cell = a11y_selected(std::move(cell), is_selected);
    if (is_selected) {
        cell.child(util::inset_focus_ring(app));
        const std::uint64_t mark = (static_cast<std::uint64_t>(row) << 32) | position;
        cell = util::report_cursor_row(std::move(cell), focus, mark, app);
    }
    if (row_disabled) return cell;
    // Not stopped: the row's own press selects or activates the row as well.
    cell.on_mouse_down(ui::MouseButton::Left, [column = column, cursor = cursor, focus = focus, key,
                                               position](const ui::MouseDownEvent&, ui::Window& w, ui::App& a) {
        focus.focus(w);
        util::set_focus_visible(false, a);
        set_and_redraw(column, std::optional(position), a);
        set_and_redraw(cursor, std::optional(key), a);
    });
    return cell;
}

ui::Div cell_selection_keys(ui::Div root, const std::optional<CellCtx>& cell, SharedKeys visible_keys,
                            SharedSet disabled, std::size_t column_count, const std::optional<FrozenColumns>& frozen) {
    if (!cell) return root;
    const std::size_t last = column_count > 0 ? column_count - 1 : 0;
    // Capture phase: ahead of the row keyboard and of any handler inside the body.
    root.capture_key_down([c = *cell, keys = std::move(visible_keys), disabled = std::move(disabled), last,
                           frozen](const ui::KeyDownEvent& e, ui::Window& w, ui::App& a) {
        if (!c.focus.is_focused(w)) return;
        const ui::Modifiers& m = e.keystroke.modifiers;
        if (m.control || m.alt || m.platform || m.shift || m.function) return;
        const std::string_view key = e.keystroke.key.view();
        const std::size_t at = std::min(c.column.read(a).value_or(0), last);
        std::size_t next = 0;
        if (key == "left") {
            next = at > 0 ? at - 1 : 0;
        } else if (key == "right") {
            next = std::min(at + 1, last);
        } else if (key == "home") {
            next = 0;
        } else if (key == "end") {
            next = last;
        } else {
            return;
        }
        w.stop_propagation();
        util::set_focus_visible(true, a);
        if (!c.cursor.read(a)) {
            const auto first = std::find_if(keys->begin(), keys->end(), [&](const ui::SharedString& k) { return !disabled->contains(k); });
            set_and_redraw(c.cursor, first == keys->end() ? std::nullopt : std::optional(*first), a);
        }
        set_and_redraw(c.column, std::optional(next), a);
        if (frozen) frozen->reveal(next);
    });
    return root;
}

}  // namespace orvane::table
