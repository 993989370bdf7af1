/*
 * Builds the visual pieces of a picker's list and lifts the finished panel over its field. An
 * option row passes through option_box, option_pointer when it may be picked, option_content and
 * option_slot, each taking the element by value and handing it on. The functions keep no state of
 * their own; selection, cursor and phase come in as arguments. The mark's position relies on the
 * box and the indicator agreeing on their pixel constants.
 */
#include "picker_panel.hpp"

#include <span>

#include "orvane/components/a11y.hpp"
#include "orvane/components/collection.hpp"
#include "orvane/components/field_chrome.hpp"
#include "orvane/components/focus.hpp"
#include "orvane/components/focus_ring.hpp"
#include "orvane/components/focus_visible.hpp"
#include "orvane/components/icons.hpp"
#include "orvane/components/interaction.hpp"
#include "ui/drawing/drawing.hpp"
#include "ui/text/text_elements.hpp"

namespace orvane::picker {

ui::AnyElement section_heading(const ThemeColors& colors, const ui::SharedString& text) {
    return section_caption(text, colors.muted);
}

// A linear search. The pointer leads into sections, so it is good only while that vector lives
// unchanged.
const ui::SharedString* heading_for(const Sections& sections, const ui::SharedString& key) {
    for (const auto& [k, heading] : sections)
        if (k == key) return &heading;
    return nullptr;
}

// Absolutely placed, so it takes no room in the row's flex layout and needs a positioned parent;
// option_box supplies one with relative().
ui::Div indicator_box(float width, ui::AnyElement content) {
    return ui::div()
        .absolute()
        .top(ui::px(0))
        .bottom(ui::px(0))
        .right(ui::px(INDICATOR_RIGHT))
        .w(ui::px(width))
        .flex()
        .items_center()
        .justify_center()
        .child(std::move(content));
}

ui::AnyElement check_mark(ui::Hsla colour) {
    return ui::Svg().path(icons::CHECK).color(colour).size(ui::px(CHECK_ICON)).flex_shrink_0();
}

ui::Div panel_chrome(ui::Div panel, const ThemeColors& colors, const LayoutTheme& layout, float radius,
                     bool occludes) {
    panel.bg(colors.overlay.background)
        .rounded(radius)
        .shadow(ui::BoxShadows(std::span<const ui::BoxShadow>(layout.overlay_shadow)));
    // The hairline is optional in the theme; without it the panel gets no border width either.
    if (layout.overlay_hairline) panel.border(layout.border_width).border_color(*layout.overlay_hairline);
    if (occludes) panel.occlude();
    return panel;
}

// Wraps the panel from the inside out: motion first, then the positioner, then the floating layer.
ui::AnyElement float_panel(ui::Div panel, const PanelPlacement& at, ZoomBox zoom, ui::App& app) {
    const auto [slide_x, slide_y] = popover::placement_entry_offset(at.entry);
    // Only a non-zero offset replaces the zoom's slide, so an axis along which the placement does
    // not move keeps the value the caller gave.
    if (slide_x != 0) zoom.slide_x = slide_x;
    if (slide_y != 0) zoom.slide_y = slide_y;
    // Only Exiting plays the exit motion; any other phase takes the entry path.
    ui::AnyElement animated = at.phase == OverlayPhase::Exiting
                                  ? anim::exiting(std::move(panel), at.exit_id, zoom, at.exit, app)
                                  : anim::entering_zoom(std::move(panel), at.enter_id, zoom, at.enter, app);
    PopoverPositioner positioner = popover::scrollable_field_popover_with_resolved_placement(
        at.anchor, at.placement, at.resolved, std::move(animated));
    if (at.field) positioner = std::move(positioner).field_panel(*at.field);
    return util::floating(ui::AnyElement(std::move(positioner)));
}

std::optional<ui::AnyElement> option_mark(const SelectIndicator& indicator, bool selected, bool checks,
                                          ui::Hsla accent) {
    // The caller's indicator wins and is called for unselected rows too, so it can draw both
    // states. Without one, an unselected row or a list with checks off gets no mark.
    if (indicator) return ui::AnyElement(indicator_box(CHECK_SLOT, indicator(selected)));
    if (checks && selected) return ui::AnyElement(indicator_box(CHECK_SLOT, check_mark(accent)));
    return std::nullopt;
}

ui::Div option_box(ui::ElementId id, float padding_x, float padding_y, bool marks,
                   const std::optional<ui::SharedString>& font_family, float radius) {
    ui::Div row = ui::div()
                      .id(std::move(id))
                      .flex()
                      .flex_row()
                      .items_center()
                      .justify_between()
                      .min_h(ui::px(util::FIELD_HEIGHT))
                      .rounded(radius)
                      .px(ui::px(padding_x))
                      .py(ui::px(padding_y))
                      .gap(ui::px(12))
                      .text_size(util::FIELD_TEXT)
                      .line_height(ui::LineHeight::pixels(20))
                      .relative();
    // Set after px, so it replaces the padding at the end only. The mark takes 8 px of inset and
    // 16 px of slot, 24 in all, which leaves 4 px of the 28 between label and mark.
    if (marks) row.pr(ui::px(MARK_GUTTER));
    if (font_family) row.font_family(*font_family);
    return row;
}

ui::Div option_pointer(ui::Div row, ui::Hsla hover, ui::App& app) {
    return util::cursor_interactive(std::move(row), app).hover([hover](auto s) {
        return std::move(s).bg(hover);
    });
}

ui::Div option_content(ui::Div row, const ui::SharedString& label, std::optional<ui::AnyElement> mark,
                       const OptionState& state, float radius, ui::App& app) {
    row = util::with_focus_ring_overlay(std::move(row), util::shows_focus_ring(state.is_cursor, app), false,
                                        radius, {}, app);
    // A zero minimum width lets the label shrink below its text's natural width, so a long label
    // gives way inside the row.
    row.child(ui::div().flex_grow().min_w(ui::px(0)).child(ui::Text(label)));
    if (mark) row.child(std::move(*mark));
    row = a11y_named(std::move(row), a11y::Role::ListBoxOption, a11y::Name::labelled(label));
    row = a11y_selected(std::move(row), state.selected);
    // Only the cursor's row is announced as the active descendant and reported with its index to
    // the field's focus handle.
    if (state.is_cursor)
        row = util::report_cursor_row(a11y_active_descendant(std::move(row)), state.keys, state.index, app);
    if (state.position)
        row = a11y_set_position(std::move(row), state.position->first, state.position->second);
    return row;
}

ui::AnyElement option_slot(ui::Div row, std::optional<float> fixed_height, const ui::SharedString* heading,
                           const ThemeColors& colors) {
    // Must come before the row is moved into the slot below.
    fit_row_text(row, fixed_height.has_value());
    ui::Div slot = ui::div().flex().flex_col();
    // The fixed height belongs to the slot, not the row, so a heading and its row share it and
    // each slot keeps the height the virtual list was given.
    if (fixed_height) slot.h(ui::px(*fixed_height)).w_full();
    if (heading) slot.child(section_heading(colors, *heading));
    return std::move(slot).child(std::move(row));
}

}  // namespace orvane::picker
