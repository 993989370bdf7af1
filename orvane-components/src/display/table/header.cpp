// The header row: the select-all cell, one cell per column with its label, sort chevron and
// separator, and the sort targets that turn a press, Enter or Space into a sort request.

#include <string>

#include "table_parts.hpp"

#include "orvane/components/a11y.hpp"
#include "orvane/components/anim.hpp"
#include "orvane/components/checkbox.hpp"
#include "orvane/components/focus.hpp"
#include "orvane/components/focus_ring.hpp"
#include "orvane/components/i18n.hpp"
#include "orvane/components/icons.hpp"
#include "orvane/components/interaction.hpp"
#include "orvane/components/measure.hpp"
#include "orvane/element_id.hpp"
#include "orvane/invariant.hpp"
#include "orvane/theme/metrics.hpp"
#include "orvane/theme/provider.hpp"
#include "ui/drawing/drawing.hpp"
#include "ui/text/text_elements.hpp"

namespace orvane::table {

// Carries the table's id, so two tables with different ids don't answer to each other's hover.
ui::SharedString HeaderParts::resizer_group(std::size_t position) const {
    return ui::SharedString(std::string(table_id.view()) + "-resizer-" + std::to_string(position));
}

// Keyed by label, not position. The sort target declares this group and the padded cell inside it
// names it for its hover colour, so both must build the string here.
ui::SharedString HeaderParts::sort_group(const ui::SharedString& label) const {
    return ui::SharedString(std::string(table_id.view()) + "-sort-hover-" + std::string(label.view()));
}

namespace {

float header_radius(const ui::App& app) { return LayoutTheme::capped(ActiveTheme::layout(app).radius_2xl()); }

// In other modes than Multiple the cell comes back without a checkbox, but it still comes back, so
// the column headers after it keep their place.
ui::AnyElement select_all_header_cell(const HeaderParts& parts, const SelectAll& select_all, ui::App& app) {
    ui::Div cell = selection_column_cell(element_id::scoped(parts.base_id, "select-all-cell"), a11y::Role::ColumnHeader);
    if (parts.secondary) {
        // Left corners alone: this cell opens the row, and column 0 leaves its own corners square
        // when a selection column stands before it.
        const float r = header_radius(app);
        cell.bg(parts.colors.surface_secondary).rounded_tl(r).rounded_bl(r);
    }
    if (select_all.mode != SelectionMode::Multiple) return cell;
    // The listener below dereferences `selectable` when it selects all, so a null pointer has to
    // be caught here, at build time.
    ORVANE_INVARIANT(select_all.selectable != nullptr, "multiple Tables have selectable keys");

    // Copied into the listener, so a press acts on the state the box was drawn with.
    const SelectAllFlags flags = select_all.flags;
    // No stop of its own: the body is the table's one stop, where Control+A and Escape stand in for it.
    Checkbox box = Checkbox(element_id::scoped(parts.base_id, "select-all"))
                       .is_selected(flags.all)
                       .is_indeterminate(flags.indeterminate)
                       .aria_label(i18n::ui_string(UiString::SelectAll, app))
                       .takes_focus(false);
    // With neither own state nor a callback there is nowhere to put a new selection, and the box
    // gets no listener.
    if (select_all.own || select_all.on_change) {
        // The box's own bool is ignored and `flags.all` decides. From the indeterminate state
        // `all` is false, so a press selects every selectable key; from the full state it clears.
        box.on_change([flags, s = select_all](bool, ui::Window& w, ui::App& a) {
            if (flags.all && s.disallow_empty) return;
            TableKeys next = flags.all ? TableKeys{} : *s.selectable;
            // Must be read before `next` is moved into the commit on the line below.
            const bool cleared = next.empty() && flags.all;
            commit_selection(s.own, s.on_change, std::move(next), w, a);
            // Starting from a fresh range drops the old anchor, so a later Shift move can't extend
            // from a row chosen before this press. `is_all` is the mark that the keyboard's
            // select-all leaves and reads as well.
            s.range.update(a, [&](TableSelectionRange& r, ui::Context<TableSelectionRange>& cx) {
                r = TableSelectionRange{};
                r.is_all = !cleared;
                cx.notify();
            });
        });
    }
    cell.child(std::move(box));
    return cell;
}

// The label, and the sort indicator of a sorted column.
void header_content(ui::Div& cell, const HeaderSort& h, bool sorted, const TableColumn& column, std::size_t position,
                    const HeaderParts& parts, ui::Window& window, ui::App& app) {
    // The label has to be the first child and the indicator the second: the measuring listener in
    // `column_header_cell` takes the first one or two children by position.
    cell.child(ui::Text(column.label()));
    // `sorted` is true only when `h.sort` is set, which is what makes the dereference below valid.
    if (!sorted || !h.show_indicator) return;
    const SortDirection direction = h.sort->direction;
    if (h.indicator) {
        cell.child(h.indicator(direction));
        return;
    }
    // Indexed by column position, so the rotation state of one column's chevron isn't shared with
    // another's.
    const ui::ElementId id = element_id::indexed(element_id::scoped(parts.base_id, "sort-indicator"), "column", position);
    ui::AnyElement chevron = anim::rotating_indicator_with_duration(
        id, direction == SortDirection::Descending,
        [fg = parts.colors.foreground](float angle) -> ui::AnyElement {
            return ui::svg().path(icons::CHEVRON_UP).size(ui::px(12)).color(fg).rotate(angle);
        },
        100, window, app);
    cell.child(ui::div().id(id).flex().flex_shrink_0().child(std::move(chevron)));
}

// `tucked`: the column has slid under the frozen edge, whose divider then stands for its own.
ui::AnyElement column_header_cell(const HeaderParts& parts, const HeaderSort& h, std::size_t position,
                                  const TableColumn& column, std::size_t count, bool tucked, ui::Window& window,
                                  ui::App& app) {
    const ColumnTracks& tracks = parts.tracks;
    const std::optional<float> effective = tracks.effective_widths[position];
    const WidthBounds& bounds = tracks.layout_width_bounds[position];
    const ThemeColors& colors = parts.colors;
    // A sortable column without a change callback is no sort target: it gets no click listener,
    // hover group or interactive cursor, though it can still show as sorted.
    const bool sort_target = column.allows_sorting() && h.on_sort_change;
    // Sorted whatever `allows_sorting` says: the descriptor names the column.
    const bool sorted = h.sort && h.sort->column == column.label();

    // The padded content fills the element that owns the track, which carries no padding of its own.
    ui::Div cell = ui::div()
                       .flex_1()
                       .min_w(ui::px(0))
                       .relative()
                       .flex()
                       .flex_row()
                       .items_center()
                       .gap(ui::px(4))
                       .px(ui::px(CELL_PADDING_X))
                       .py(ui::px(10))
                       .text_size(12)
                       .line_height(ui::LineHeight::pixels(16))
                       .font_weight(ui::FontWeight::medium())
                       .text_color(sorted ? colors.foreground : colors.muted);
    if (column.allows_sorting()) cell.justify_between();
    // Follows the hover of the surrounding target and not of this cell, so the label lights up
    // wherever the pointer is on the target.
    if (sort_target) cell.group_hover(parts.sort_group(column.label()), [&](auto s) { return std::move(s).text_color(colors.foreground); });
    if (!column.allows_resizing()) {
        // The widest content plus padding seen so far; only growth is stored and redraws.
        // The label and the indicator only: the separator and the ring come after them.
        const std::size_t content = sorted && h.show_indicator ? 2 : 1;
        cell.on_children_prepainted([measured = parts.state.measured_widths, position, content](
                                        std::span<const ui::Bounds> children, ui::Window& w, ui::App& a) {
            const float extent = intrinsic_children_width(children.first(std::min(children.size(), content)));
            if (extent > 0) grow_measured_width(measured, position, extent + MEASURED_PADDING, w, a);
        });
    }
    header_content(cell, h, sorted, column, position, parts, window, app);
    if (parts.secondary) {
        cell.bg(colors.surface_secondary);
        const float r = header_radius(app);
        // A lone column in a table without a selection column passes both this test and the next,
        // and has all four corners rounded.
        if (position == 0 && !parts.selectable) cell.rounded_tl(r).rounded_bl(r);
        if (position + 1 == count) cell.rounded_tr(r).rounded_br(r);
    }
    // A resizable column is wrapped by `resizable_column_header` at the end and draws no separator
    // here.
    if (position + 1 < count && !tucked && !column.allows_resizing()) {
        // Absolute, so it takes no room from the label. The 10 px top equals the cell's vertical
        // padding and the 16 px height its line height: in a one-line cell of 10 + 16 + 10 = 36 px
        // it spans exactly the text line.
        cell.child(ui::div()
                       .absolute()
                       .right(ui::px(0))
                       .top(ui::px(10))
                       .w(ui::px(1))
                       .h(ui::px(16))
                       .rounded(util::hairline_radius(app))
                       .bg(colors.separator));
    }

    const ui::FocusHandle& focus = parts.focus.header_focus[position];
    // Accessibility column indices count from 1, and the select-all cell takes the first when
    // there is one: column 0 is then 2, otherwise 1.
    const std::size_t a11y_index = position + (parts.selectable ? 2 : 1);
    ui::Div target = with_track(ui::div(), effective, bounds).flex();
    if (sort_target) {
        // The id, the hover group and the sort descriptor all go by the label, so sortable columns
        // of one table need distinct labels. In return, the id stays with the column when its
        // position changes.
        target.id(element_id::scoped(element_id::scoped(parts.base_id, "sort"), column.label()))
            .group(parts.sort_group(column.label()))
            .track_focus(focus)
            .on_click([next = SortDescriptor::next(h.sort, column.label()), on_sort = h.on_sort_change](
                          const ui::ClickEvent&, ui::Window& w, ui::App& a) { on_sort(next, w, a); });
        target = util::cursor_interactive(std::move(target), app);
    } else {
        // Not clickable, yet it holds its focus handle like a sort target, so focus can rest on
        // it.
        target.id(element_id::indexed(parts.base_id, "header", position)).track_focus(focus);
    }
    target.child(std::move(cell));
    target = a11y_column_index(a11y_named(std::move(target), a11y::Role::ColumnHeader, a11y::Name::labelled(column.label())),
                               a11y_index);
    if (parts.focus.header_focused[position]) target.relative().child(util::inset_focus_ring(app));
    target = util::record_focus_bounds(std::move(target), focus, window, app);
    // Wrapped last, so the target already carries its name, index, ring and focus tracking when it
    // is handed over.
    if (column.allows_resizing()) return resizable_column_header(parts, position, std::move(target), window, app);
    return target;
}

}  // namespace

// Both layouts give a cell its position among all columns, not within its part. Track widths,
// focus handles and accessibility indices therefore stay the same whether or not columns are
// frozen.
ui::Div header_row(const HeaderParts& parts, const std::vector<TableColumn>& columns, const HeaderSort& h,
                   const SelectAll& select_all, const std::optional<FrozenColumns>& frozen, ui::Window& window,
                   ui::App& app) {
    ui::Div row = ui::div()
                      .id(element_id::scoped(parts.base_id, "header"))
                      .flex()
                      .flex_row()
                      .border_b(1)
                      .border_color(at_alpha(parts.colors.separator, 0.5f));
    row = a11y_(std::move(row), a11y::Role::Row);
    // The secondary look paints the cells one by one instead, because its first and last cells
    // have rounded corners that a row background would fill.
    if (!parts.secondary) row.bg(parts.colors.surface_secondary);
    const std::optional<Reorder>& reorder = parts.reorder;
    if (!frozen) {
        if (parts.selectable) row.child(select_all_header_cell(parts, select_all, app));
        for (std::size_t i = 0; i < columns.size(); ++i)
            row.child(column_header_cell(parts, h, i, columns[i], columns.size(), false, window, app));
        if (reorder) row = reorder->measure(std::move(row), parts.selectable);
    } else {
        ui::Div still = frozen->frozen_part();
        ui::Div moving = ui::div();
        if (parts.selectable) still.child(select_all_header_cell(parts, select_all, app));
        // With 2 frozen columns of 5, positions 0 and 1 go to `still` and 2 to 4 to `moving`. A
        // frozen column is never reported as tucked, so it keeps its separator.
        for (std::size_t i = 0; i < columns.size(); ++i) {
            (i < frozen->count ? still : moving)
                .child(column_header_cell(parts, h, i, columns[i], columns.size(), frozen->tucked_under_edge(i), window, app));
        }
        // Measured apart, since the children of `moving` start at column `frozen->count` and the
        // select-all cell, if there is one, sits in `still`.
        if (reorder) {
            still = reorder->measure_frozen(std::move(still), parts.selectable);
            moving = reorder->measure_scrolling(std::move(moving), frozen->count);
        }
        // The frozen part goes in first and so lies at the leading edge; the scrolling part takes
        // the width that is left.
        row.child(std::move(still))
            .child(frozen->scrolling_part(std::move(moving), element_id::scoped(parts.base_id, "header-scroll")));
    }
    if (!reorder) return row;
    return column_reorder_header(std::move(row), *reorder, parts.focus.header_focus, parts.state.dragging,
                                 parts.colors.accent.color, parts.base_id, app);
}

}  // namespace orvane::table
