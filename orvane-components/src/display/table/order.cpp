// The display order: resolved first in every render (the caller's order, controlled or kept by the
// table, with the frozen columns first), it puts the columns, the rows' cells, the
// virtual row factory and the tree column into display order, so everything after it works in display
// positions. The stored widths and the selected cell's column are kept per display position, so they
// are moved with their columns whenever the order changes.

#include <algorithm>
#include <numeric>

#include "orvane/element_id.hpp"
#include "table_parts.hpp"

namespace orvane::table {

// Works out which column each display position shows, as a list holding the caller's column index
// per position. apply_column_order picks a list, cleans it through sanitize_order and moves frozen
// columns to the front. follow_order then carries the per-position state over from the last
// rendered order, and rearrange moves the columns and cells. The later steps index and move by
// these entries, so the list must hold each column exactly once. sanitize_order ensures that by
// dropping repeated and out-of-range entries and appending left-out columns: {2, 2, 9, 0} for 4
// columns becomes {2, 0, 1, 3}.
ColumnOrder sanitize_order(const ColumnOrder& order, std::size_t n) {
    ColumnOrder out;
    out.reserve(n);
    std::vector<bool> kept(n, false);
    for (const std::size_t i : order) {
        if (i >= n || kept[i]) continue;
        kept[i] = true;
        out.push_back(i);
    }
    for (std::size_t i = 0; i < n; ++i)
        if (!kept[i]) out.push_back(i);
    return out;
}

// `to` is the column's position in the finished list, whichever way it moves: {0, 1, 2, 3} from 0
// to 2 gives {1, 2, 0, 3}, and from 3 to 1 gives {0, 3, 1, 2}. A position out of range returns the
// order unchanged.
ColumnOrder moved_order(const ColumnOrder& order, std::size_t from, std::size_t to) {
    ColumnOrder out = order;
    if (from >= out.size() || to >= out.size() || from == to) return out;
    const std::size_t column = out[from];
    out.erase(out.begin() + static_cast<std::ptrdiff_t>(from));
    out.insert(out.begin() + static_cast<std::ptrdiff_t>(to), column);
    return out;
}

// A shared edge belongs to the header on its right. An x before the first header picks the first,
// and an x that falls in no header, past the end or in a gap, picks the last. Only an empty list
// gives no position.
std::optional<std::size_t> header_at(std::span<const ui::Bounds> headers, float x) noexcept {
    if (headers.empty()) return std::nullopt;
    if (x < headers.front().left()) return 0;
    for (std::size_t i = 0; i < headers.size(); ++i)
        if (headers[i].left() <= x && x < headers[i].right()) return i;
    return headers.size() - 1;
}

// Two passes keep the relative order within each group: {2, 0, 1} with column 1 frozen gives {1,
// 2, 0}. The entries index `columns`, so it must still be in the caller's order here.
ColumnOrder frozen_first(const ColumnOrder& order, const std::vector<TableColumn>& columns) {
    const auto frozen = [&](std::size_t i) { return i < columns.size() && columns[i].frozen(); };
    ColumnOrder out;
    out.reserve(order.size());
    std::copy_if(order.begin(), order.end(), std::back_inserter(out), frozen);
    std::copy_if(order.begin(), order.end(), std::back_inserter(out), [&](std::size_t i) { return !frozen(i); });
    return out;
}

// With 2 frozen columns, a move from 0 to 3 stops at 1, and a move from 3 to 0 stops at 2.
std::size_t clamp_to_region(std::size_t from, std::size_t to, std::size_t frozen) noexcept {
    if (frozen == 0) return to;
    if (from < frozen) return std::min(to, frozen - 1);
    return std::max(to, frozen);
}

// Cells are moved out by index, so a repeated entry in `order` would place an already emptied
// cell.
void permute_row(TableRow& row, const ColumnOrder& order) {
    std::vector<ui::AnyElement>& cells = row.cells();
    std::vector<ui::AnyElement> next;
    next.reserve(std::max(cells.size(), order.size()));
    std::size_t given = 0;  // one past the last display position that holds a given cell
    for (std::size_t p = 0; p < order.size(); ++p) {
        if (order[p] < cells.size()) {
            next.push_back(std::move(cells[order[p]]));
            given = p + 1;
        } else {
            // A column without a cell gets an empty one, so that later cells keep their positions:
            // a lone cell A under {1, 0, 2} becomes {empty, A}.
            next.emplace_back(ui::div());
        }
    }
    if (cells.size() > order.size()) {
        for (std::size_t i = order.size(); i < cells.size(); ++i) next.push_back(std::move(cells[i]));
    } else {
        // Only the placeholders after the last given cell go, so a short row isn't padded out to
        // the full column count.
        next.erase(next.begin() + static_cast<std::ptrdiff_t>(given), next.end());
    }
    cells = std::move(next);
    std::vector<TableRow> children = row.take_children();
    if (children.empty()) return;
    for (TableRow& child : children) permute_row(child, order);
    row = std::move(row).children(std::move(children));
}

// Looks each column up by its old position: {100, none, 80} from {0, 1, 2} to {2, 0, 1} gives {80,
// 100, none}. A column with no old position or no stored value gets none.
OptionalWidths permute_positions(const OptionalWidths& values, const ColumnOrder& from, const ColumnOrder& to) {
    OptionalWidths out;
    out.reserve(to.size());
    for (const std::size_t column : to) {
        const auto it = std::find(from.begin(), from.end(), column);
        const auto p = static_cast<std::size_t>(it - from.begin());
        out.push_back(it != from.end() && p < values.size() ? values[p] : std::nullopt);
    }
    return out;
}

// Counts only the unbroken run at the front, which is the full frozen count once frozen_first's
// order has been applied.
std::size_t leading_frozen(const std::vector<TableColumn>& columns) noexcept {
    std::size_t n = 0;
    while (n < columns.size() && columns[n].frozen()) ++n;
    return n;
}

namespace {

bool is_identity(const ColumnOrder& order) {
    for (std::size_t i = 0; i < order.size(); ++i)
        if (order[i] != i) return false;
    return true;
}

// Keeps what is stored per display position attached to its column when the order changes.
void follow_order(const Table::Fields& f, const ColumnOrder& order, const ui::ElementId& base, ui::Window& window,
                  ui::App& app) {
    const std::size_t n = f.columns.size();
    const auto rendered = window.keyed_state<ColumnOrder>(element_id::scoped(base, "rendered-column-order"), [n] {
        ColumnOrder identity(n);
        std::iota(identity.begin(), identity.end(), std::size_t{0});
        return identity;
    });
    // A copy, because the slot is overwritten at the end while the updates in between still need
    // the old order.
    const ColumnOrder before = rendered.read(app);
    if (before == order) return;
    for (const ui::SharedString& name : {ui::SharedString("resized"), ui::SharedString("measured-widths")}) {
        window.keyed_state<OptionalWidths>(element_id::scoped(base, name), [] { return OptionalWidths{}; })
            .update(app, [&](OptionalWidths& widths) { widths = permute_positions(widths, before, order); });
    }
    if (f.cell_selection.enabled) {
        // The selected cell moves with its column rather than staying on the position.
        window.keyed_state<std::optional<std::size_t>>(element_id::scoped(base, "cell-column"), [] {
                  return std::optional<std::size_t>{};
              }).update(app, [&](std::optional<std::size_t>& at) {
            if (!at || *at >= before.size()) return;
            const auto it = std::find(order.begin(), order.end(), before[*at]);
            at = it == order.end() ? std::nullopt : std::optional(static_cast<std::size_t>(it - order.begin()));
        });
    }
    // Without this the next render would compare with the outdated order and permute the widths a
    // second time.
    rendered.update(app, [&](ColumnOrder& v) { v = order; });
}

// Puts the table's columns and rows into `order`.
void rearrange(Table::Fields& f, const SharedOrder& order) {
    std::vector<TableColumn> columns;
    columns.reserve(order->size());
    for (const std::size_t i : *order) columns.push_back(std::move(f.columns[i]));
    f.columns = std::move(columns);
    for (TableRow& row : f.rows) permute_row(row, *order);
    if (f.virtual_rows && f.virtual_rows->row) {
        // The factory's rows don't exist yet, so each is permuted as it is made. The closure
        // copies the old factory, so it doesn't call itself, and shares the order, which keeps it
        // alive after this render.
        f.virtual_rows->row = [make = f.virtual_rows->row, order](std::size_t i) {
            TableRow row = make(i);
            permute_row(row, *order);
            return row;
        };
    }
    if (const auto it = std::find(order->begin(), order->end(), f.tree_column); it != order->end())
        f.tree_column = static_cast<std::size_t>(it - order->begin());
}

}  // namespace

SharedOrder apply_column_order(Table::Fields& f, const ui::ElementId& base, ui::Window& window, ui::App& app) {
    const std::size_t n = f.columns.size();
    ColumnOrder identity(n);
    std::iota(identity.begin(), identity.end(), std::size_t{0});
    const bool any_frozen = std::any_of(f.columns.begin(), f.columns.end(), [](const TableColumn& c) { return c.frozen(); });
    const ColumnReorder& config = f.column_reorder;
    const bool configured = config.allowed || config.order || config.default_order;
    if (!configured && !any_frozen) return std::make_shared<const ColumnOrder>(std::move(identity));
    ColumnOrder chosen = identity;
    // An order from the caller wins over the kept one, and default_order only seeds the kept one.
    if (config.order) {
        chosen = sanitize_order(*config.order, n);
    } else if (configured) {
        // Seeded once; sanitized again, since the slot may hold an order made for another column count.
        chosen = sanitize_order(window
                                    .keyed_state<ColumnOrder>(element_id::scoped(base, "column-order"),
                                                              [&] { return sanitize_order(config.default_order.value_or(ColumnOrder{}), n); })
                                    .read(app),
                                n);
    }
    auto order = std::make_shared<const ColumnOrder>(frozen_first(chosen, f.columns));
    // Runs for the identity order too: going back to it from another order must also move the
    // stored widths.
    follow_order(f, *order, base, window, app);
    if (!is_identity(*order)) rearrange(f, order);
    return order;
}

}  // namespace orvane::table
