// Column reordering: drag a header onto another column's place, or move a focused header with
// Alt+Left and Alt+Right. The header's layout records where each column header lies; the pointer
// handlers read what the last layout recorded. Frozen and scrolling columns never trade places.

#include <algorithm>
#include <cmath>

#include "orvane/components/focus_visible.hpp"
#include "orvane/components/measure.hpp"
#include "orvane/element_id.hpp"
#include "table_parts.hpp"
#include "ui/window.hpp"

namespace orvane::table {

// Gathers the state one render's column moves share, and turns pointer and key input into a new
// order. The measure functions write header bounds during layout into a shared record, the
// handlers from column_reorder_header look positions up in it, and commit stores or reports the
// result. Positions are display positions, so the columns must already be rearranged when this
// runs; leading_frozen depends on that as well. The kept order lives in the same "column-order"
// slot that apply_column_order reads, which is how a committed move reaches the next render. With
// a caller-controlled order that slot is left unset and a move is only reported.
std::optional<Reorder> column_reorder(const Table::Fields& f, const ui::ElementId& base, SharedOrder order,
                                      ui::Window& window, ui::App& app) {
    const ColumnReorder& config = f.column_reorder;
    const std::size_t n = f.columns.size();
    if (!config.allowed || n < 2) return std::nullopt;
    Reorder r;
    r.bounds = window.keyed_state<HeaderBounds>(element_id::scoped(base, "header-bounds"), [] {
                         return std::make_shared<HeaderBoundsData>();
                     }).read(app);
    r.drag = window.keyed_state<std::optional<ColumnDrag>>(element_id::scoped(base, "column-drag"),
                                                           [] { return std::optional<ColumnDrag>{}; });
    if (!config.order) {
        r.own = window.keyed_state<ColumnOrder>(element_id::scoped(base, "column-order"),
                                                [&] { return sanitize_order(config.default_order.value_or(ColumnOrder{}), n); });
    }
    r.order = std::move(order);
    r.on_move = config.on_move;
    r.frozen = leading_frozen(f.columns);
    if (r.frozen == n) r.frozen = 0;
    r.columns = n;
    return r;
}

void Reorder::commit(std::size_t from, std::size_t to, ui::Window& window, ui::App& app) const {
    // Clamping can turn a move into none: with 2 frozen columns, 1 to 4 becomes 1 to 1 and is
    // dropped without calling on_move.
    to = clamp_to_region(from, to, frozen);
    if (from == to || to >= columns) return;
    // `from` and `to` are display positions, while the entries are the caller's indices: {2, 0, 1}
    // from 0 to 2 gives {0, 1, 2}.
    ColumnOrder next = moved_order(*order, from, to);
    if (own) {
        own->update(app, [&](ColumnOrder& v, ui::Context<ColumnOrder>& cx) {
            // Copied rather than moved, since on_move still receives `next` below.
            v = next;
            cx.notify();
        });
    }
    if (on_move) on_move(ColumnMove{from, to, std::move(next)}, window, app);
}

// Leaves out the selection cell and stops after n headers, so further children are never taken for
// columns.
ui::Div Reorder::measure(ui::Div header, bool selectable) const {
    return std::move(header).on_children_prepainted(
        [bounds = bounds, skip = selectable ? 1u : 0u, n = columns](std::span<const ui::Bounds> children, ui::Window&, ui::App&) {
            // Taken from the first child even when that is the selection cell, as the drop line is
            // placed relative to this edge.
            bounds->origin = children.empty() ? 0 : children.front().left();
            bounds->bounds.clear();
            for (std::size_t i = skip; i < children.size() && bounds->bounds.size() < n; ++i) bounds->bounds.push_back(children[i]);
        });
}

// Replaces the whole list, so it has to run before measure_scrolling adds its part in the same
// layout.
ui::Div Reorder::measure_frozen(ui::Div part, bool selectable) const {
    return std::move(part).on_children_prepainted(
        [bounds = bounds, skip = selectable ? 1u : 0u](std::span<const ui::Bounds> children, ui::Window&, ui::App&) {
            bounds->origin = children.empty() ? 0 : children.front().left();
            // The min keeps the start within the range when there are no children.
            bounds->bounds.assign(children.begin() + std::min<std::size_t>(skip, children.size()), children.end());
        });
}

ui::Div Reorder::measure_scrolling(ui::Div part, std::size_t frozen_count) const {
    return std::move(part).on_children_prepainted(
        [bounds = bounds, frozen_count](std::span<const ui::Bounds> children, ui::Window&, ui::App&) {
            // Cuts off scrolling headers left from an earlier layout, which would otherwise pile
            // up. The origin stays that of the frozen part.
            if (bounds->bounds.size() > frozen_count) bounds->bounds.resize(frozen_count);
            bounds->bounds.insert(bounds->bounds.end(), children.begin(), children.end());
        });
}

namespace {

void set_drag(const ui::Handle<std::optional<ColumnDrag>>& slot, std::optional<ColumnDrag> drag, ui::App& app) {
    slot.update(app, [&](std::optional<ColumnDrag>& v, ui::Context<std::optional<ColumnDrag>>& cx) {
        v = drag;
        cx.notify();
    });
}

// The 2 px accent line where the dragged column would land: after the target header when it moves
// right, before it otherwise.
std::optional<ui::Div> drop_indicator(const Reorder& r, const ColumnDrag& drag, ui::Hsla accent, const ui::ElementId& base) {
    // The target may lie past the headers last recorded, so it is checked before indexing.
    if (!drag.active || drag.target >= r.bounds->bounds.size()) return std::nullopt;
    const ui::Bounds& target = r.bounds->bounds[drag.target];
    // Dragging A onto C in A B C D gives B C A D, so A lands on C's right edge.
    const float x = drag.target > drag.from ? target.right() : target.left();
    // The bounds are turned into header-relative ones, and the 1 px centres the line on the edge:
    // an edge at 300 with origin 20 gives left 279, covering 279 to 281.
    return ui::div()
        .id(element_id::scoped(base, "drop-indicator"))
        .absolute()
        .top(ui::px(0))
        .bottom(ui::px(0))
        .left(ui::px(x - r.bounds->origin - 1))
        .w(ui::px(2))
        .bg(accent);
}

}  // namespace

ui::Div column_reorder_header(ui::Div header, const Reorder& r, const std::vector<ui::FocusHandle>& headers,
                              const ui::Handle<std::optional<ResizeDrag>>& resizing, ui::Hsla accent,
                              const ui::ElementId& base, ui::App& app) {
    // The absolutely placed drop line is positioned against the header.
    header.relative();
    if (const std::optional<ColumnDrag> drag = r.drag.read(app)) {
        if (auto indicator = drop_indicator(r, *drag, accent, base)) {
            header.cursor(ui::CursorStyle::ClosedHand).child(std::move(*indicator));
        }
    }
    // A resize handle handles its press first and starts a resize, which no column drag follows.
    header.on_mouse_down(ui::MouseButton::Left, [r, resizing](const ui::MouseDownEvent& e, ui::Window&, ui::App& a) {
        if (resizing.read(a)) return;
        const auto from = header_at(r.bounds->bounds, e.position.x);
        if (!from) return;
        // Starts inactive with the target on itself. No notify is needed, since an inactive drag
        // draws nothing.
        r.drag.update(a, [&](std::optional<ColumnDrag>& v) { v = ColumnDrag{*from, e.position.x, false, *from}; });
    });
    header.on_mouse_move([r](const ui::MouseMoveEvent& e, ui::Window&, ui::App& a) {
        const std::optional<ColumnDrag> drag = r.drag.read(a);
        if (!drag) return;
        // A move without the left button held means the release was not seen here, so the drag is
        // dropped without committing.
        if (e.pressed_button != std::optional(ui::MouseButton::Left)) return set_drag(r.drag, std::nullopt, a);
        // The threshold counts only until the drag is active; after that, going back to the
        // starting header makes the target `from` again, and the release moves nothing.
        if (!drag->active && std::fabs(e.position.x - drag->start_x) < COLUMN_DRAG_THRESHOLD) return;
        ColumnDrag next = *drag;
        next.active = true;
        if (const auto over = header_at(r.bounds->bounds, e.position.x)) next.target = clamp_to_region(next.from, *over, r.frozen);
        // Moves within one header change nothing in the drag, so they cause no update.
        if (next != *drag) set_drag(r.drag, next, a);
    });
    // A release anywhere ends the drag, committing an active one to the last target seen.
    header.child(util::window_pointer_listeners({}, [r](const ui::MouseUpEvent& e, ui::Window& w, ui::App& a) {
        if (e.button != ui::MouseButton::Left) return;
        const std::optional<ColumnDrag> drag = r.drag.read(a);
        if (!drag) return;
        // Cleared before the commit, so on_move runs with no drag in progress; `drag` is a copy
        // and stays usable.
        set_drag(r.drag, std::nullopt, a);
        if (drag->active) r.commit(drag->from, drag->target, w, a);
    }));
    header.on_key_down([r, headers](const ui::KeyDownEvent& e, ui::Window& w, ui::App& a) {
        const ui::Modifiers& m = e.keystroke.modifiers;
        if (!m.alt || m.control || m.platform || m.shift || m.function) return;
        const std::string_view key = e.keystroke.key.view();
        if (key != "left" && key != "right") return;
        const auto focused = std::find_if(headers.begin(), headers.end(), [&](const ui::FocusHandle& h) { return h.is_focused(w); });
        if (focused == headers.end()) return;
        const auto from = static_cast<std::size_t>(focused - headers.begin());
        std::size_t to = key == "right" ? std::min(from + 1, r.columns - 1) : (from > 0 ? from - 1 : 0);
        // Clamped here as well as in commit, because the check below and the focus need the
        // position the column really lands on.
        to = clamp_to_region(from, to, r.frozen);
        // Comes before the no-move return, so the shortcut is also consumed at the first and last
        // column and at the frozen boundary.
        w.stop_propagation();
        util::set_focus_visible(true, a);
        if (to == from) return;
        r.commit(from, to, w, a);
        // Header focus belongs to display positions: `to` holds the moved column once the order renders.
        if (to < headers.size()) headers[to].focus(w);
    });
    return header;
}

}  // namespace orvane::table
