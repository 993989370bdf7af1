// The combo box's floating list: the surface, the empty-state line, one row per match (plain, or
// virtualised with a fixed row height), the entry and exit motion and the placement against the field
// row; the rows' hover seat, pick and toggle; and the press outside that commits and closes.
#include <utility>

#include "../picker/picker_panel.hpp"
#include "combo_frame.hpp"
#include "orvane/components/a11y.hpp"
#include "orvane/components/dismiss.hpp"
#include "orvane/element_id.hpp"
#include "orvane/theme/metrics.hpp"
#include "ui/text/text_elements.hpp"
#include "ui/window.hpp"

namespace orvane::combo_box {

namespace {

// In pixels. popover gives the zoom box the same number, so the surface's padding and the motion's
// agree.
constexpr float PANEL_PADDING = 4;
constexpr float ROW_GAP = 2;

// Adds the click listener to a row that may be picked. The listener holds its own copy of the
// frame pointer, so the frame it acts on lives as long as the listener does.
ui::Div attach(ui::Div row, const FramePtr& frp, const ui::SharedString& key) {
    const Frame& fr = *frp;
    if (fr.multiple) {
        // With neither a callback nor a slot of its own, a toggle would have nowhere to write, so
        // the row goes back without a listener.
        if (!(fr.f.on_selection_change_all || fr.selection_own)) return row;
        return std::move(row).on_click([frp, key](const ui::ClickEvent&, ui::Window& w, ui::App& app) {
            frp->focus.focus(w);
            frp->list_core().set_cursor(key, app);
            frp->toggle(key, w, app);
        });
    }
    return std::move(row).on_click([frp, key](const ui::ClickEvent&, ui::Window& w, ui::App& app) {
        // Asked at click time, not taken from the frame's phase: the list may have closed since
        // the row was built, and a late click then picks nothing.
        if (!frp->is_open_now(app)) return;
        frp->pick(key, Frame::PickBy::Pointer, w, app);
    });
}

}  // namespace

// Builds one option in steps: box, pointer styling, content, listener, slot. The index is used
// unchecked, so it must be below the number of matches.
ui::AnyElement row(const FramePtr& frp, std::size_t index, std::optional<float> fixed_height, ui::App& app) {
    const Frame& fr = *frp;
    const PickerItem& item = (*fr.matches)[index];
    const bool disabled = fr.is_disabled_key(item.key());
    const bool selected = fr.is_selected(item.key());
    // An exiting panel still draws its rows, but they get neither the hover seat nor the click
    // listener.
    const bool interactive = fr.phase == OverlayPhase::Open;
    const float radius = util::soft_radius(app);

    std::optional<ui::AnyElement> mark =
        picker::option_mark(fr.f.indicator, selected, fr.multiple, fr.colors.accent.color);
    // The id is made from the item's key and not its index, so a row keeps its identity when
    // filtering moves it from place 7 to place 2.
    ui::Div row =
        picker::option_box(element_id::scoped(element_id::scoped(fr.base, "item"), item.key().view()),
                           fr.f.row_padding_x.value_or(8), fr.f.row_padding_y.value_or(6),
                           picker::carries_marks(fr.f.indicator, fr.multiple), fr.f.row_font_family, radius);
    // Disabled rows are dimmed and get no pointer styling. Rows of a read-only list that are not
    // disabled take neither branch: full opacity, but no hover fill and no seat.
    if (disabled) {
        row.opacity(fr.layout.disabled_opacity);
    } else if (!fr.f.is_read_only) {
        row =
            picker::option_pointer(std::move(row), fr.f.row_hover_bg.value_or(fr.colors.default_.color), app);
        if (interactive)
            row = fr.list_core().seat_on_hover_with(std::move(row), item.key(),
                                                    [retained = *fr.retained](ui::Window&, ui::App& app) {
                                                        // Seating the cursor by hover also resets the
                                                        // retained state. The closure keeps a copy of that
                                                        // handle, not of the frame pointer.
                                                        retained.update(app, [](Retained& v) { v.reset(); });
                                                    });
    }
    // The position is filled in only for a virtual list, where the rows built do not show how long
    // the list is: the tenth of 500 matches carries (9, 500).
    const picker::OptionState state{
        .index = index,
        .selected = selected,
        .is_cursor = fr.cursor_at == index,
        .position = fr.f.row_height ? std::optional(std::pair(index, fr.matches->size())) : std::nullopt,
        .keys = fr.focus};
    row = picker::option_content(std::move(row), item.label(), std::move(mark), state, radius, app);
    if (!disabled && !fr.f.is_read_only && interactive) row = attach(std::move(row), frp, item.key());
    return picker::option_slot(std::move(row), fixed_height, picker::heading_for(fr.f.sections, item.key()),
                               fr.colors);
}

namespace {

ui::Div panel_surface(const Frame& fr) {
    ui::Div panel = ui::div()
                        .id(element_id::scoped(fr.base, "panel"))
                        .w_full()
                        .max_h(ui::relative(1))
                        .flex()
                        .flex_col()
                        .gap(ui::px(ROW_GAP))
                        .p(ui::px(PANEL_PADDING))
                        .overflow_y_scroll()
                        .track_scroll(fr.panel_scroll)
                        .text_color(fr.colors.overlay.foreground);
    panel = picker::panel_chrome(std::move(panel), fr.colors, fr.layout, fr.container_radius,
                                 fr.phase == OverlayPhase::Open);
    panel = a11y_(std::move(panel), a11y::Role::ListBox);
    return a11y_orientation(std::move(panel), Orientation::Vertical);
}

ui::AnyElement empty_line(const Frame& fr) {
    return ui::div()
        .px(ui::px(8))
        .py(ui::px(6))
        .text_size(util::FIELD_TEXT)
        .line_height(ui::LineHeight::pixels(20))
        .text_color(fr.colors.muted)
        .child(ui::Text(fr.f.allows_custom_value ? ui::SharedString("Press Enter to use this value")
                                                 : ui::SharedString("No matching options")));
}

// Dereferences row_height, so it must be set; popover checks that before calling.
ui::AnyElement virtual_rows(const FramePtr& frp) {
    const Frame& fr = *frp;
    const float h = *fr.f.row_height;
    const std::size_t count = fr.matches->size();
    // Only a change in count touches the list's scroll state: going from 40 matches to 12 replaces
    // the 40 old entries with 12 new ones, and an equal count leaves the state alone.
    if (fr.list_scroll.item_count() != count) fr.list_scroll.splice(0, fr.list_scroll.item_count(), count);
    return VirtualList(element_id::scoped(fr.base, "rows"), fr.list_scroll,
                       [frp, h](std::size_t i, ui::Window&, ui::App& app) { return row(frp, i, h, app); });
}

}  // namespace

ui::AnyElement popover(const FramePtr& frp, ui::Window&, ui::App& app) {
    const Frame& fr = *frp;
    ui::Div panel = panel_surface(fr);
    panel = util::dismiss_on_press_outside_passthrough_with_token(std::move(panel), fr.token,
                                                                  [frp](ui::Window& w, ui::App& app) {
                                                                      // The flag is read through the shared frame when the
                                                                      // press arrives. While it is set, the press is
                                                                      // declined and nothing is committed or closed.
                                                                      if (*frp->inside_pressed)
                                                                          return DismissResult(DismissResult::Declined);
                                                                      // The blur is consumed first, then the value is
                                                                      // committed, and only then is the list closed, so
                                                                      // commit_value runs before close_open changes
                                                                      // anything.
                                                                      frp->blur->consume(app);
                                                                      frp->commit_value(w, app);
                                                                      frp->close_open(w, app);
                                                                      return DismissResult(DismissResult::Handled);
                                                                  });
    // Emptiness is tested before row_height, so a virtual list is never built for zero matches and
    // its scroll state waits until there are rows again.
    if (fr.matches->empty()) {
        panel.child(empty_line(fr));
    } else if (fr.f.row_height) {
        panel.child(virtual_rows(frp));
    } else {
        // Without a fixed height every match is built on each call, so the cost grows with the
        // number of matches.
        for (std::size_t i = 0; i < fr.matches->size(); ++i) panel.child(row(frp, i, std::nullopt, app));
    }
    return picker::float_panel(
        std::move(panel),
        fr.panel_at(fr.f.placement, element_id::scoped(fr.base, "anim"),
                    element_id::scoped(fr.base, "anim-out")),
        ZoomBox::panel(PANEL_PADDING, fr.container_radius).with_padding_x(PANEL_PADDING), app);
}

}  // namespace orvane::combo_box
