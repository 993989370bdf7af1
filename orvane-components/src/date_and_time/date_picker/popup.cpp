// The popover pieces the single-date and the range picker share.

#include "popup.hpp"

#include "keys.hpp"

#include "orvane/components/date_picker.hpp"

#include <span>

#include "orvane/components/a11y.hpp"
#include "orvane/components/anim.hpp"
#include "orvane/components/dismiss.hpp"
#include "orvane/components/focus.hpp"
#include "orvane/components/i18n.hpp"
#include "orvane/components/icons.hpp"
#include "orvane/components/input.hpp"
#include "orvane/components/interaction.hpp"
#include "orvane/element_id.hpp"
#include "orvane/theme/provider.hpp"
#include "ui/window.hpp"

namespace orvane::date_picker {

namespace {

// The same padding and radius are handed to ZoomBox in picker_popover, so a value changed here
// keeps the animated box and the resting panel alike.
constexpr float PANEL_PADDING = 12;
constexpr float PANEL_RADIUS = 20;

}  // namespace

std::string iso_text(const std::optional<Date>& date) { return date ? calendar::format_iso(*date) : std::string(); }

ParsedText parse_text(std::string_view text, const DateConstraints& constraints) {
    // Empty or whitespace-only text returns no date, no message and partial false. Whether a blank
    // end is an error is left to the caller, which knows if the range is required.
    if (text.find_first_not_of(" \t\n\r\f\v") == std::string_view::npos) return {};
    const std::optional<Date> date = parse_value(text).first;
    if (!date) return {std::nullopt, ui::SharedString(INVALID_DATE_MESSAGE)};
    // A refused date is returned together with its message, not dropped. A caller that builds a
    // range from the parsed dates therefore still sees what was typed, and has to look at the
    // message to know it was refused.
    return {date, refusal(date, constraints)};
}

ParsedText parse_field(const ui::Handle<InputState>& field, std::string_view text, const DateConstraints& constraints,
                       ui::App& app) {
    // The segments are asked before the text, because the text alone cannot tell a half-entered
    // date from a blank field. The partial flag lets the caller skip its check for a missing
    // value.
    if (shows_partial_date(field, app)) return {std::nullopt, ui::SharedString(INVALID_DATE_MESSAGE), true};
    return parse_text(text, constraints);
}

std::optional<ui::SharedString> refusal(const std::optional<Date>& date, const DateConstraints& constraints) {
    // An absent date passes, so clearing a field is not refused here.
    if (date && !constraints.allows(*date)) return ui::SharedString("That date is unavailable.");
    return std::nullopt;
}

std::string follow_date(const ui::Handle<InputState>& field, const ui::Handle<std::string>& sync,
                        const std::optional<Date>& date, bool date_changed, ui::App& app) {
    const std::string date_text = iso_text(date);
    std::string value(field.read(app).value());
    // An unparsable text reads as no date. When the date has just been cleared, such a draft
    // compares equal to it and this test leaves the draft alone.
    const bool replaced = date_changed && parse_value(value).first != date;
    // Say the field and `sync` both hold 2024-05-01 and the date moves to 2024-05-02: the text is
    // replaced. If the user has typed a draft instead, it differs from `sync`, so a render without
    // a date change keeps it.
    if (replaced || (value == sync.read(app) && value != date_text)) {
        field.update(app, [&](InputState& s) { s.set_value(date_text); });
        value = date_text;
    }
    // `sync` advances only when the field holds the date's own text. Storing a draft here would
    // make it look unedited on the next render, and the second test above would overwrite it.
    if (value == date_text && sync.read(app) != value) sync.update(app, [&](std::string& s) { s = value; });
    return value;
}

void PickerOpen::propose(bool next, ui::Window& window, ui::App& app) const {
    // Without a slot the flag belongs to the caller. Nothing is stored then, and the popover
    // follows whatever flag the caller passes on a later frame.
    if (slot) {
        slot->update(app, [&](bool& stored, ui::Context<bool>& cx) {
            stored = next;
            cx.notify();
        });
    }
    // The report comes after the write, so a handler that reads the slot finds the new value.
    if (on_open_change) on_open_change(next, window, app);
}

ui::Div picker_panel(ui::App& app, std::string_view selector, const ui::ElementId& id) {
    const ThemeColors& colors = ActiveTheme::colors(app);
    const LayoutTheme& layout = ActiveTheme::layout(app);
    ui::Div panel = ui::div()
                        .id(id)
                        .debug_selector(ui::SharedString(selector))
                        .flex()
                        .flex_col()
                        .p(ui::px(PANEL_PADDING))
                        .rounded(PANEL_RADIUS)
                        .max_h(ui::relative(1))
                        .overflow_y_scroll()
                        .overflow_x_hidden()
                        .bg(colors.overlay.background)
                        .text_color(colors.overlay.foreground);
    if (layout.overlay_hairline) panel.border(layout.border_width).border_color(*layout.overlay_hairline);
    if (!layout.overlay_shadow.empty())
        panel.shadow(ui::BoxShadows(std::span<const ui::BoxShadow>(layout.overlay_shadow)));
    return panel;
}

ui::Div picker_trigger(const ui::ElementId& id, std::optional<ui::AnyElement> indicator, ui::Hsla glyph_color,
                       bool open, ui::App& app) {
    // A caller's indicator replaces the glyph whole; `glyph_color` colours the default icon and is
    // not applied to the replacement.
    ui::AnyElement glyph = indicator ? std::move(*indicator)
                                     : ui::AnyElement(Icon(ui::SharedString(icons::CALENDAR))
                                                          .size(INDICATOR_SIZE)
                                                          .color(glyph_color));
    ui::Div trigger = ui::div()
                          .id(id)
                          .relative()
                          .flex()
                          .items_center()
                          .justify_center()
                          .flex_none()
                          .size(ui::px(TRIGGER_SIZE))
                          .child(ui::div()
                                     .flex()
                                     .items_center()
                                     .justify_center()
                                     .size(ui::px(INDICATOR_SIZE))
                                     .child(std::move(glyph)));
    trigger = a11y_named(std::move(trigger), a11y::Role::Button,
                         a11y::Name::labelled(i18n::ui_string(UiString::Calendar, app)));
    return a11y_expanded(std::move(trigger), open);
}

ui::Div interactive_trigger(ui::Div trigger, const PickerOpenRef& state, const PressedCell& pressed,
                            const ui::FocusHandle& focus, util::WindowCallback on_click, ui::Window& window,
                            ui::App& app) {
    // The latch is set in the capture phase, ahead of the ordinary press listeners, so that the
    // popover's outside-press handler can already read it for the same press.
    trigger = util::cursor_interactive(std::move(trigger), app)
                  .track_focus(focus)
                  .capture_any_mouse_down([pressed](const ui::MouseDownEvent&, ui::Window& w, ui::App&) {
                      *pressed = true;
                      // The reset is deferred because the outside-press handler runs later in this
                      // dispatch. Clearing at once would hide the press from it, and leaving the
                      // latch set would make it decline later presses too.
                      w.defer([pressed](ui::Window&, ui::App&) { *pressed = false; });
                  })
                  .on_mouse_down(ui::MouseButton::Left,
                                 [focus](const ui::MouseDownEvent&, ui::Window& w, ui::App&) {
                                     w.focus(focus);
                                     w.stop_propagation();
                                 })
                  .on_click([state, on_click](const ui::ClickEvent&, ui::Window& w, ui::App& a) {
                      // This runs before the toggle, so the initiator is already recorded when the
                      // open change is reported.
                      on_click(w, a);
                      // The toggle negates the flag this frame was drawn with, not a fresh read of
                      // the slot.
                      state->propose(!state->open, w, a);
                  });
    return util::record_focus_bounds(std::move(trigger), focus, window, app);
}

ui::AnyElement picker_popover(ui::Div panel, const PopoverFrame& frame, const PressedCell& pressed,
                              util::WindowCallback close, ui::App& app) {
    const bool fully_open = frame.phase == OverlayPhase::Open;
    panel = util::dismiss_on_press_outside_with_token(
        std::move(panel), frame.token, [fully_open, pressed, close](ui::Window& w, ui::App& a) {
            // Closing on a press of the trigger would let the click that follows find the popover
            // closed and open it again. During the exit the close has already been asked for, so a
            // further press is declined.
            if (!fully_open || *pressed) return DismissResult(DismissResult::Declined);
            close(w, a);
            return DismissResult(DismissResult::Handled);
        });

    const auto [slide_x, slide_y] = popover::placement_entry_offset(frame.entry);
    ZoomBox zoom = ZoomBox::panel(PANEL_PADDING, PANEL_RADIUS).with_padding_x(PANEL_PADDING);
    // An offset of zero leaves the zoom's preset slide on that axis untouched.
    if (slide_x != 0) zoom.slide_x = slide_x;
    if (slide_y != 0) zoom.slide_y = slide_y;
    ui::AnyElement animated =
        fully_open ? anim::entering_zoom(std::move(panel), element_id::scoped(frame.base, "panel"), zoom,
                                         Motion::LIST_IN, app)
                   : anim::exiting(std::move(panel), element_id::scoped(frame.base, "panel-out"), zoom,
                                   Motion::LIST_OUT, app);
    // A calendar cut by the window would hide its heading or the focused day: it is kept whole.
    PopoverPositioner positioner = popover::popover_with_resolved_placement(frame.anchor, frame.placement,
                                                                            PICKER_POPOVER_OFFSET, frame.resolved,
                                                                            std::move(animated))
                                       .keep_whole(true);
    if (frame.field) positioner = std::move(positioner).field_panel(*frame.field);
    return util::floating(ui::AnyElement(std::move(positioner)));
}

}  // namespace orvane::date_picker
