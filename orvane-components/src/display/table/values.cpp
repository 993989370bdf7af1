// The table's public values and the pure rules the rest of the table rests on: positional keys and
// flattening, column widths, the row selection model and edge rounding.

#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>

#include "orvane/components/table.hpp"

namespace orvane {

std::string_view TableVariant::label() const noexcept { return name(); }
std::string_view SortDirection::label() const noexcept { return name(); }
std::string_view RowActivation::label() const noexcept { return name(); }
std::string_view RowIntent::label() const noexcept { return name(); }

SortDescriptor SortDescriptor::next(const std::optional<SortDescriptor>& current, const ui::SharedString& column) {
    if (current && current->column == column) return {column, current->direction.flipped()};
    return {column, SortDirection::Ascending};
}

std::ostream& operator<<(std::ostream& out, const SortDescriptor& sort) {
    return out << "SortDescriptor(" << sort.column.view() << ", " << sort.direction.name() << ")";
}

namespace {
void print_width(std::ostream& out, const char* name, std::optional<float> w) {
    if (w) out << ", " << name << "=" << *w;
}
}  // namespace

std::ostream& operator<<(std::ostream& out, const TableColumn& c) {
    out << "TableColumn(" << c.label().view();
    if (c.allows_sorting()) out << ", sorting";
    if (c.is_row_header()) out << ", row header";
    if (c.allows_resizing()) out << ", resizing";
    print_width(out, "width", c.width());
    print_width(out, "default_width", c.default_width());
    print_width(out, "min_width", c.min_width());
    print_width(out, "max_width", c.max_width());
    if (c.frozen()) out << ", frozen";
    return out << ")";
}

std::ostream& operator<<(std::ostream& out, const VirtualTreeMetadata& meta) {
    out << "VirtualTreeMetadata(depth=" << meta.depth;
    if (meta.parent_key) out << ", parent=" << meta.parent_key->view();
    return out << (meta.has_children ? ", has children)" : ")");
}

std::ostream& operator<<(std::ostream& out, const ColumnMove& move) {
    out << "ColumnMove(" << move.from << " -> " << move.to << ", [";
    for (std::size_t i = 0; i < move.order.size(); ++i) out << (i ? ", " : "") << move.order[i];
    return out << "])";
}

std::ostream& operator<<(std::ostream& out, const TableCell& cell) {
    return out << "TableCell(" << cell.row.view() << ", " << cell.column << ")";
}

namespace table {

// ------------------------------------------------------------------------------------------ keys

ui::SharedString positional_key(std::string_view path, std::size_t index) {
    std::string key(path);
    if (!key.empty()) key += '-';
    key += std::to_string(index);
    return ui::SharedString(key);
}

void flatten_rows(std::vector<TableRow> rows, std::size_t depth, std::string_view path,
                  const std::optional<ui::SharedString>& parent, const ExpandedSet& expanded,
                  std::vector<FlatRow>& out) {
    for (std::size_t i = 0; i < rows.size(); ++i) {
        TableRow& row = rows[i];
        ui::SharedString key = row.key() ? *row.key() : positional_key(path, i);
        std::vector<TableRow> children = row.take_children();
        const bool has_children = !children.empty();
        const bool open = has_children && expanded.contains(key);
        out.push_back(FlatRow{std::move(row), depth, has_children, key, parent});
        if (open) flatten_rows(std::move(children), depth + 1, key.view(), key, expanded, out);
    }
}

namespace {
void collect_keys(const std::vector<TableRow>& rows, std::string_view path, TableKeys& out) {
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const TableRow& row = rows[i];
        ui::SharedString key = row.key() ? *row.key() : positional_key(path, i);
        out.push_back(key);
        collect_keys(row.child_rows(), key.view(), out);
    }
}
}  // namespace

TableKeys all_row_keys(const std::vector<TableRow>& rows) {
    TableKeys out;
    out.reserve(rows.size());
    collect_keys(rows, {}, out);
    return out;
}

// ------------------------------------------------------------------------------------------ widths

float clamp_width(float width, ResizeLimits limits) noexcept {
    const float whole = std::floor(width);
    // Maximum first, then minimum, so a minimum above the maximum wins.
    const float capped = whole < limits.max ? whole : limits.max;
    return capped > limits.min ? capped : limits.min;
}

std::vector<ResizeLimits> column_resize_limits(const std::vector<TableColumn>& columns) {
    std::vector<ResizeLimits> out;
    out.reserve(columns.size());
    for (const TableColumn& c : columns)
        out.push_back({c.min_width().value_or(DEFAULT_COLUMN_MIN_WIDTH), c.max_width().value_or(NO_COLUMN_MAX_WIDTH)});
    return out;
}

namespace {
std::optional<float> at(const OptionalWidths& list, std::size_t i) { return i < list.size() ? list[i] : std::nullopt; }

std::optional<float> larger(std::optional<float> a, std::optional<float> b) {
    if (a && b) return std::max(*a, *b);
    return a ? a : b;
}
}  // namespace

OptionalWidths effective_column_widths(const std::vector<TableColumn>& columns, const OptionalWidths& resized,
                                       const std::vector<ResizeLimits>& limits) {
    OptionalWidths out;
    out.reserve(columns.size());
    for (std::size_t i = 0; i < columns.size(); ++i) {
        const TableColumn& c = columns[i];
        std::optional<float> w = c.width();
        if (!w) w = at(resized, i);
        if (!w) w = c.default_width();
        if (w && c.allows_resizing()) w = clamp_width(*w, limits[i]);
        out.push_back(w);
    }
    return out;
}

std::vector<WidthBounds> layout_width_bounds(const std::vector<TableColumn>& columns, const OptionalWidths& measured,
                                             const OptionalWidths& effective, const std::vector<ResizeLimits>& limits) {
    std::vector<WidthBounds> out;
    out.reserve(columns.size());
    for (std::size_t i = 0; i < columns.size(); ++i) {
        const TableColumn& c = columns[i];
        const std::optional<float> m = at(measured, i);
        if (c.allows_resizing()) {
            if (at(effective, i)) {
                out.push_back({});
            } else {
                out.push_back({larger(limits[i].min, m), c.max_width()});
            }
        } else {
            out.push_back({larger(c.min_width(), m), c.max_width()});
        }
    }
    return out;
}

ColumnWidths resolved_column_widths(const std::vector<TableColumn>& columns, const OptionalWidths& resized,
                                    const OptionalWidths& measured, std::optional<WidthProposal> proposal) {
    ColumnWidths out;
    for (std::size_t i = 0; i < columns.size(); ++i) {
        const TableColumn& c = columns[i];
        std::optional<float> w;
        if (proposal && proposal->first == i) w = proposal->second;
        if (!w) w = c.width();
        if (!w) w = at(resized, i);
        if (!w) w = c.default_width();
        if (!w) w = at(measured, i);
        if (!w) continue;
        if (c.allows_resizing())
            w = clamp_width(*w, {c.min_width().value_or(DEFAULT_COLUMN_MIN_WIDTH),
                                 c.max_width().value_or(NO_COLUMN_MAX_WIDTH)});
        out.emplace_back(c.label(), *w);
    }
    return out;
}

ColumnWidths final_column_widths(const std::vector<TableColumn>& columns, const OptionalWidths& resized,
                                 const OptionalWidths& measured, std::size_t position) {
    std::optional<WidthProposal> proposal;
    if (const auto w = at(resized, position)) proposal = WidthProposal{position, *w};
    return resolved_column_widths(columns, resized, measured, proposal);
}

float intrinsic_children_width(std::span<const ui::Bounds> children) noexcept {
    std::optional<float> left, right;
    for (const ui::Bounds& b : children) {
        if (!(b.size.width > 2.0f)) continue;
        const float l = b.origin.x, r = b.origin.x + b.size.width;
        left = left ? std::min(*left, l) : l;
        right = right ? std::max(*right, r) : r;
    }
    if (!left) return 0.0f;
    return std::max(*right - *left, 0.0f);
}

// ------------------------------------------------------------------------------------------ selection

RowIntent row_intent(RowActivation activation, SelectionMode mode, SelectionBehavior behavior, bool selection_empty,
                     bool has_action) noexcept {
    const bool selectable = mode != SelectionMode::None;
    const bool primary_action =
        has_action && (!selectable || (behavior == SelectionBehavior::Toggle && selection_empty));
    switch (activation) {
        case RowActivation::Pointer:
            if (primary_action) return RowIntent::Action;
            return selectable ? RowIntent::Selection : RowIntent::None;
        case RowActivation::Enter:
            if (primary_action) return RowIntent::Action;
            return !has_action && selectable ? RowIntent::Selection : RowIntent::None;
        case RowActivation::Space:
            return selectable ? RowIntent::Selection : RowIntent::None;
    }
    return RowIntent::None;
}

SelectAllFlags select_all_flags(const TableKeys& selectable, const KeySet& selected_set, std::size_t selected_count) {
    std::size_t held = 0;
    for (const ui::SharedString& k : selectable) held += selected_set.contains(k) ? 1 : 0;
    const bool all = !selectable.empty() && held == selectable.size();
    return {all, selected_count > 0 && !all};
}

SelectAllFlags select_all_flags(const TableKeys& selectable, const TableKeys& selected) {
    return select_all_flags(selectable, KeySet(selected.begin(), selected.end()), selected.size());
}

bool same_selection(const TableKeys& left, const TableKeys& right) {
    if (left.size() != right.size()) return false;
    const KeySet l(left.begin(), left.end());
    const KeySet r(right.begin(), right.end());
    return l == r;
}

TableKeys extend_selection_range(const TableKeys& selection, const TableKeys& collection, const KeySet& disabled,
                                 const TableSelectionRange& range, const ui::SharedString& target) {
    if (range.is_all) return {target};
    const ui::SharedString& anchor = range.anchor ? *range.anchor : target;
    const ui::SharedString& previous = range.current ? *range.current : target;
    std::optional<std::size_t> anchor_at, previous_at, target_at;
    for (std::size_t i = 0; i < collection.size(); ++i) {
        const ui::SharedString& k = collection[i];
        if (!anchor_at && k == anchor) anchor_at = i;
        if (!previous_at && k == previous) previous_at = i;
        if (!target_at && k == target) target_at = i;
    }
    KeySet removed;
    if (anchor_at && previous_at) {
        const auto [lo, hi] = std::minmax(*anchor_at, *previous_at);
        for (std::size_t i = lo; i <= hi; ++i) removed.insert(collection[i]);
    }
    TableKeys out;
    KeySet kept;
    for (const ui::SharedString& k : selection) {
        if (removed.contains(k)) continue;
        out.push_back(k);
        kept.insert(k);
    }
    if (anchor_at && target_at) {
        const auto [lo, hi] = std::minmax(*anchor_at, *target_at);
        for (std::size_t i = lo; i <= hi; ++i) {
            const ui::SharedString& k = collection[i];
            if (!disabled.contains(k) && kept.insert(k).second) out.push_back(k);
        }
    }
    return out;
}

std::shared_ptr<const TableKeys> filtered_selectable_keys(const TableKeys& full, const TableKeys& disabled) {
    auto out = std::make_shared<TableKeys>();
    out->reserve(full.size());
    if (disabled.empty()) {
        *out = full;
    } else {
        const KeySet off(disabled.begin(), disabled.end());
        for (const ui::SharedString& k : full)
            if (!off.contains(k)) out->push_back(k);
    }
    return out;
}

// ------------------------------------------------------------------------------------------ rows

EdgeRounding edge_corner_rounding(bool secondary, bool has_footer, bool touches_top, bool touches_bottom,
                                  float body_radius, float wrapper_radius) noexcept {
    if (secondary) {
        // The header always stands between the wrapper's top corners and the first row; a footer
        // takes the bottom ones.
        return {std::nullopt, touches_bottom && !has_footer ? std::optional(wrapper_radius) : std::nullopt};
    }
    return {touches_top ? std::optional(body_radius) : std::nullopt,
            touches_bottom ? std::optional(body_radius) : std::nullopt};
}

std::optional<float> tree_column_padding(std::size_t depth) noexcept {
    if (depth == 0) return std::nullopt;
    return 16.0f * static_cast<float>(depth + 1);
}

}  // namespace table
}  // namespace orvane
