// Body rows: the row element, its selection and data cells, fills, the focus ring over the part of
// the row in view, and the row press. One builder serves the plain rows and both virtual paths.

#include <algorithm>
#include <string>

#include "orvane/components/a11y.hpp"
#include "orvane/components/checkbox.hpp"
#include "orvane/components/focus.hpp"
#include "orvane/components/focus_ring.hpp"
#include "orvane/components/i18n.hpp"
#include "orvane/components/interaction.hpp"
#include "orvane/components/measure.hpp"
#include "orvane/components/selection.hpp"
#include "orvane/element_id.hpp"
#include "table_parts.hpp"
#include "ui/window.hpp"

namespace orvane::table {

SelectionValue make_selection(TableKeys keys) {
    auto s = std::make_shared<Selection>();
    s->set.reserve(keys.size());
    s->set.insert(keys.begin(), keys.end());
    s->keys = std::move(keys);
    return s;
}

void commit_selection(const std::optional<ui::Handle<SelectionValue>>& own, const OnTableSelectionChange& on_change,
                      TableKeys next, ui::Window& window, ui::App& app) {
    SelectionValue value = make_selection(std::move(next));
    if (own) {
        own->update(app, [&](SelectionValue& v, ui::Context<SelectionValue>& cx) {
            v = value;
            cx.notify();
        });
    }
    if (on_change) on_change(value->keys, window, app);
}

ui::Div selection_column_cell(ui::ElementId id, ui::Role role) {
    ui::Div cell = ui::div().id(std::move(id)).relative().flex().items_center().justify_center();
    cell.w(ui::px(SELECTION_COLUMN_WIDTH)).flex_shrink_0().py(ui::px(10));
    return a11y_column_index(a11y_(std::move(cell), role), 1);
}

void select_row(const RowCtx& ctx, const ui::SharedString& key, const ui::Modifiers& mods, ui::Window& w, ui::App& a) {
    const TableKeys& now = ctx.selected->keys;
    const bool was = ctx.selected->set.contains(key);
    const bool extend = mods.shift && ctx.selection_mode == SelectionMode::Multiple;
    const TableSelectionRange range = ctx.selection_range.read(a);
    TableKeys next;
    if (extend) {
        next = extend_selection_range(now, *ctx.row_keys, *ctx.disabled, range, key);
    } else {
        const bool toggle = a.is_macos() ? mods.alt : mods.control;
        next = selection::next_selection_with_behavior(now, key, ctx.selection_mode,
                                                       toggle ? SelectionBehavior(SelectionBehavior::Toggle) : ctx.selection_behavior,
                                                       ctx.disallow_empty_selection);
    }
    const bool changed = !same_selection(next, now);
    if (changed) commit_selection(ctx.selection_own, ctx.on_selection_change, std::move(next), w, a);
    std::optional<TableSelectionRange> new_range;
    if (extend) {
        if (changed) new_range = TableSelectionRange{range.anchor ? range.anchor : key, key, false};
    } else if (ctx.selection_mode == SelectionMode::Multiple) {
        if (!was) {
            new_range = TableSelectionRange{key, key, false};
        } else if (range.is_all) {
            new_range = TableSelectionRange{};
        }
    }
    if (new_range) {
        ctx.selection_range.update(a, [&](TableSelectionRange& r, ui::Context<TableSelectionRange>& cx) {
            r = *new_range;
            cx.notify();
        });
    }
}

namespace {

void write_row_cursor(const ui::Handle<std::optional<ui::SharedString>>& cursor, const ui::SharedString& key,
                      ui::App& app) {
    cursor.update(app,
                  [&](std::optional<ui::SharedString>& v, ui::Context<std::optional<ui::SharedString>>& cx) {
                      v = key;
                      cx.notify();
                  });
}

// One row's facts for this render.
struct RowPaint {
    std::size_t i = 0;
    ui::ElementId id;  // the row's, under which its cells are named
    ui::SharedString key;
    std::size_t depth = 0;
    bool has_children = false;
    bool is_selected = false;
    bool is_disabled = false;
    bool is_expanded = false;
    std::optional<ui::Hsla> selected_bg;
    std::optional<ui::Hsla> hover_bg;
    ui::SharedString hover_group;
    bool row_focused = false;
    std::size_t data_count = 0;
    std::optional<float> round_top;
    std::optional<float> round_bottom;
};

// The fills of a cell: the selected fill, or the hover fill while the row's group is hovered.
void fill(ui::Div& cell, const RowPaint& p) {
    if (p.selected_bg) cell.bg(*p.selected_bg);
    if (p.hover_bg) cell.group_hover(p.hover_group, [&](auto s) { return std::move(s).bg(*p.hover_bg); });
}

ui::AnyElement select_cell(const RowCtx& ctx, const RowPaint& p, ui::App& app) {
    ui::Div cell = selection_column_cell(element_id::indexed(ctx.id, "select-cell", p.i), a11y::Role::GridCell);
    fill(cell, p);
    if (p.round_top) cell.rounded_tl(*p.round_top);
    if (p.round_bottom) cell.rounded_bl(*p.round_bottom);
    if (p.data_count == 0) {
        if (p.round_top) cell.rounded_tr(*p.round_top);
        if (p.round_bottom) cell.rounded_br(*p.round_bottom);
    }
    // The row press does not run for the box, which toggles its row itself; the press still puts the
    // cursor there (the framework focuses the body), so the keys go on from the row the pointer chose.
    cell.on_mouse_down(ui::MouseButton::Left,
                       [cursor = ctx.cursor_own, key = p.key, enabled = !p.is_disabled](
                           const ui::MouseDownEvent&, ui::Window& w, ui::App& a) {
                           w.stop_propagation();
                           if (enabled) write_row_cursor(cursor, key, a);
                       });

    // The primary look's rows lie on the surface, where a field-filled box would vanish in the dark
    // theme: the flat look is the one made for a surface. The box is no stop: the body is the table's
    // one stop, and its keys select the rows.
    Checkbox box = Checkbox(element_id::indexed(ctx.id, "select", p.i))
                       .variant(ctx.secondary ? FieldVariant::Primary : FieldVariant::Secondary)
                       .is_selected(p.is_selected)
                       .is_disabled(p.is_disabled)
                       .aria_label(i18n::ui_string(UiString::Select, app))
                       .takes_focus(false);
    if (!p.is_disabled && (ctx.on_selection_change || ctx.selection_own)) {
        box.on_change([selected = ctx.selected, key = p.key, was = p.is_selected, mode = ctx.selection_mode,
                       disallow = ctx.disallow_empty_selection, own = ctx.selection_own,
                       on_change = ctx.on_selection_change,
                       range = ctx.selection_range](bool, ui::Window& w, ui::App& a) {
            w.stop_propagation();
            commit_selection(own, on_change, selection::next_selection(selected->keys, key, mode, disallow), w, a);
            if (mode != SelectionMode::Multiple) return;
            range.update(a, [&](TableSelectionRange& r, ui::Context<TableSelectionRange>& cx) {
                if (!was) {
                    r = TableSelectionRange{key, key, false};
                } else if (r.is_all) {
                    r = TableSelectionRange{};
                }
                cx.notify();
            });
        });
    }
    cell.child(std::move(box));
    return cell;
}

// The tree column's leading child: the chevron of a parent, the spacer of a leaf beside expandable rows.
// A nested row's indent is the part of its tree padding past the cell's own 16 px, as the prefix's
// margin: padding on the cell would widen the track it owns and push the row's other columns right.
std::optional<ui::AnyElement> tree_prefix(const RowCtx& ctx, const RowPaint& p, ui::App& app,
                                          std::optional<float> indent) {
    if (!p.has_children && p.depth == 0 && !ctx.tree_column_has_children) return std::nullopt;
    ui::Div prefix = p.has_children ? tree_chevron(ctx, p.key, p.is_expanded, p.is_disabled, app) : tree_spacer();
    if (indent) prefix.ml(ui::px(*indent - CELL_PADDING_X));
    return prefix;
}

ui::AnyElement data_cell(const RowCtx& ctx, const RowPaint& p, std::size_t c, ui::AnyElement content, ui::App& app) {
    const RowTrack track = c < ctx.widths.size() ? ctx.widths[c] : RowTrack{};
    ui::Div cell = with_track(ui::div(), track.width, track.bounds)
                       .id(element_id::indexed(p.id, "cell", c))
                       .relative()
                       .flex()
                       .flex_row()
                       .items_center()
                       .gap(ui::px(6))
                       .px(ui::px(CELL_PADDING_X))
                       .py(ui::px(12));
    // A word too long for its line breaks inside; the column is at least as wide as its longest word
    // unless that is wider than the table (its cells then break words wherever they must).
    if (track.breaks_inside_words) cell.wrap_anywhere();
    else cell.break_words();
    if (ctx.secondary) cell.border_b(1).border_color(ctx.cell_separator);
    const bool row_header = c < ctx.row_header_columns.size() && ctx.row_header_columns[c];
    if (row_header) cell.font_weight(ui::FontWeight::medium());
    fill(cell, p);
    if (!ctx.selectable && c == 0) {
        if (p.round_top) cell.rounded_tl(*p.round_top);
        if (p.round_bottom) cell.rounded_bl(*p.round_bottom);
    }
    if (c + 1 == p.data_count) {
        if (p.round_top) cell.rounded_tr(*p.round_top);
        if (p.round_bottom) cell.rounded_br(*p.round_bottom);
    }
    const bool tree_cell = c == ctx.tree_column;
    std::optional<ui::AnyElement> prefix;
    std::optional<float> indent;
    if (tree_cell) {
        indent = tree_column_padding(p.depth);
        prefix = tree_prefix(ctx, p, app, indent);
    }
    if (c < ctx.measure_intrinsic.size() && ctx.measure_intrinsic[c]) {
        // Only the chevron or spacer and the content count; the rings after them never do. A nested
        // row's whole indent comes on top of the ordinary padding. A stored width only grows.
        const std::size_t counted = prefix ? 2 : 1;
        const float extra = MEASURED_PADDING + indent.value_or(0.0f);
        cell.on_children_prepainted([measured = ctx.measured_widths, c, counted, extra](std::span<const ui::Bounds> children,
                                                                                       ui::Window& w, ui::App& a) {
            const float content = intrinsic_children_width(children.first(std::min(children.size(), counted)));
            if (content > 0) grow_measured_width(measured, c, content + extra, w, a);
        });
    }
    cell = a11y_column_index(a11y_(std::move(cell), row_header ? a11y::Role::RowHeader : a11y::Role::GridCell),
                             c + (ctx.selectable ? 2 : 1));
    if (prefix) cell.child(std::move(*prefix));
    cell.child(std::move(content));
    // The selected cell's ring stands in for the row's.
    if (ctx.cell) cell = ctx.cell->decorate(std::move(cell), p.key, p.i, c, p.is_disabled, app);
    return cell;
}

// A column's track in a row that gave no cell for it: no content, no node, no listeners.
ui::AnyElement empty_frozen_track(const RowCtx& ctx, const RowPaint& p, std::size_t c) {
    const RowTrack track = c < ctx.widths.size() ? ctx.widths[c] : RowTrack{};
    return with_track(ui::div(), track.width, track.bounds)
        .px(ui::px(CELL_PADDING_X))
        .id(element_id::indexed(p.id, "empty-cell", c));
}

// The frozen split of a row: the selection cell and the frozen columns' cells, then the rest in the
// part that scrolls; missing tracks are padded so every row spans the header's tracks.
void frozen_row_parts(ui::Div& row, const RowCtx& ctx, const RowPaint& p, std::vector<ui::AnyElement>& cells,
                      ui::App& app) {
    const FrozenColumns& frozen = *ctx.frozen;
    ui::Div still = frozen.frozen_part();
    if (ctx.selectable) still.child(select_cell(ctx, p, app));
    for (std::size_t c = 0; c < frozen.count; ++c)
        still.child(c < cells.size() ? data_cell(ctx, p, c, std::move(cells[c]), app) : empty_frozen_track(ctx, p, c));
    ui::Div moving = ui::div();
    for (std::size_t c = frozen.count; c < cells.size(); ++c) moving.child(data_cell(ctx, p, c, std::move(cells[c]), app));
    for (std::size_t c = std::max(cells.size(), frozen.count); c < frozen.columns; ++c)
        moving.child(empty_frozen_track(ctx, p, c));
    row.child(std::move(still)).child(frozen.scrolling_part(std::move(moving), element_id::indexed(ctx.id, "row-scroll", p.i)));
}

// Pressable: enabled, and with an action or somewhere for the selection to go.
bool pressable(const RowCtx& ctx, const RowPaint& p) {
    if (p.is_disabled) return false;
    return ctx.on_row_click || (ctx.selectable && (ctx.on_selection_change || ctx.selection_own));
}

void click_row(const RowCtx& ctx, const RowPaint& p, const ui::ClickEvent& event, ui::Window& w, ui::App& a) {
    if (!ctx.focus.is_focused(w)) return;
    switch (row_intent(RowActivation::Pointer, ctx.selection_mode, ctx.selection_behavior, ctx.selected->keys.empty(),
                       static_cast<bool>(ctx.on_row_click))) {
        case RowIntent::Action:
            ctx.on_row_click(p.i, event, w, a);
            return;
        case RowIntent::None:
            return;
        case RowIntent::Selection:
            break;
    }
    select_row(ctx, p.key, event.modifiers(), w, a);
}

ui::Div row_press(std::shared_ptr<const RowCtx> ctx, ui::Div row, const RowPaint& p, ui::App& app) {
    if (!pressable(*ctx, p)) {
        // Not even the table's focus moves: the press is held back from the framework's focusing.
        return std::move(row).on_mouse_down(ui::MouseButton::Left,
                                            [](const ui::MouseDownEvent&, ui::Window& w, ui::App&) { w.prevent_default(); });
    }
    row = util::cursor_interactive(std::move(row), app);
    row.on_mouse_down(ui::MouseButton::Left, [ctx, key = p.key](const ui::MouseDownEvent&, ui::Window& w, ui::App& a) {
        if (w.default_prevented()) return;
        ctx->focus.focus(w);
        write_row_cursor(ctx->cursor_own, key, a);
    });
    row.on_click([ctx, p](const ui::ClickEvent& e, ui::Window& w, ui::App& a) { click_row(*ctx, p, e, w, a); });
    return row;
}

}  // namespace

ui::AnyElement row_element(const std::shared_ptr<const RowCtx>& shared, std::size_t i, TableRow source,
                           std::size_t depth, bool has_children, const ui::SharedString& key,
                           std::optional<float> fixed_h, ui::Window& window, ui::App& app) {
    const RowCtx& ctx = *shared;
    const std::size_t count = ctx.row_keys->size();
    RowPaint p;
    p.i = i;
    p.id = element_id::indexed(ctx.id, "row", i);
    p.key = key;
    p.depth = depth;
    p.has_children = has_children;
    p.is_selected = ctx.selected->set.contains(key);
    p.is_disabled = ctx.disabled->contains(key);
    p.is_expanded = ctx.expanded->contains(key);
    if (p.is_selected) p.selected_bg = ctx.selected_bg;
    if (!p.is_selected && !p.is_disabled) p.hover_bg = ctx.hover_bg;
    std::string group(ctx.hover_group_prefix.view());
    group.append("-row-hover-").append(std::to_string(i));
    p.hover_group = ui::SharedString(std::move(group));
    p.row_focused = ctx.cursor == i;
    std::vector<ui::AnyElement>& cells = source.cells();
    p.data_count = cells.size();
    if (i == 0) p.round_top = ctx.rounding.top;
    if (i + 1 == count) p.round_bottom = ctx.rounding.bottom;

    ui::Div row = ui::div().id(p.id);
    row = a11y_(std::move(row), a11y::Role::Row);
    if (ctx.selectable) row = a11y_selected(std::move(row), p.is_selected);
    if (ctx.virtualized) row = a11y_row_index(std::move(row), i + 1);
    if (ctx.is_tree) {
        row = a11y_level(std::move(row), depth + 1);
        if (has_children) row = a11y_expanded(std::move(row), p.is_expanded);
    }
    row.flex().flex_row().group(p.hover_group).w_full();
    if (fixed_h) row.h(ui::px(*fixed_h)).flex_shrink_0();
    if (!ctx.secondary && i + 1 < count) row.border_b(1).border_color(ctx.row_separator);

    if (ctx.frozen) {
        frozen_row_parts(row, ctx, p, cells, app);
    } else {
        if (ctx.selectable) row.child(select_cell(ctx, p, app));
        for (std::size_t c = 0; c < cells.size(); ++c) row.child(data_cell(ctx, p, c, std::move(cells[c]), app));
    }
    // One ring over the whole row, round the part of it the table shows.
    if (p.row_focused && !ctx.cell) row.relative().child(util::inset_ring_in_view(ctx.focus_color, ctx.ring_radius));
    row = row_press(shared, std::move(row), p, app);
    if (p.is_disabled) row.opacity(ctx.disabled_opacity);
    // Under cell selection the selected cell is the cursor mark, not its row.
    if (ctx.cursor_key == key) {
        row = ctx.cell ? util::record_focus_bounds(std::move(row), ctx.focus, window, app)
                       : util::record_cursor_bounds(std::move(row), ctx.focus, i, window, app);
    }
    return row;
}

}  // namespace orvane::table
