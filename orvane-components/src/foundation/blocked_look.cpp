/*
 * Builds the pieces a required or blocked field is drawn with, reading the danger colour from the
 * active theme at each call. A field label sets off its mark by the gap of its own row, a loose
 * mark by a margin, and the message goes through the animated error panel.
 */
#include "foundation/blocked_look.hpp"

#include <utility>

#include "orvane/components/anim.hpp"
#include "orvane/theme/provider.hpp"
#include "ui/text/text_elements.hpp"
#include "ui/window.hpp"

namespace orvane::util {

ui::Div required_marker(const ui::App& app) {
    return ui::div().text_color(ActiveTheme::colors(app).danger.color).child(ui::Text("*"));
}

ui::Div field_label(ui::AnyElement label, bool required, bool invalid, float text_size, float line_height,
                    const ui::App& app) {
    const ThemeColors& colors = ActiveTheme::colors(app);
    ui::Div row = ui::div()
                      .flex()
                      .flex_row()
                      .items_center()
                      .gap(ui::px(REQUIRED_MARK_GAP))
                      .text_size(text_size)
                      .line_height(ui::LineHeight::pixels(line_height))
                      .font_weight(ui::FontWeight::medium())
                      .text_color(invalid ? colors.danger.color : colors.foreground)
                      .child(std::move(label));
    if (required) row.child(required_marker(app));
    return row;
}

ui::Div required_marker_in_row(float row_gap, const ui::App& app) {
    // The margin makes up the difference between the row's gap and the wanted one: in a row with a
    // gap of 8 it is -6, which pulls the mark back to 2 px.
    return required_marker(app).ml(ui::px(REQUIRED_MARK_GAP - row_gap));
}

ui::Div blocked_outline(ui::Div control, const ui::App& app) {
    return std::move(control).border(1).border_color(ActiveTheme::colors(app).danger.color);
}

std::optional<ui::AnyElement> blocked_message(const ui::ElementId& id, const Validity& shown, float indent,
                                              ui::Window& window, ui::App& app) {
    std::optional<ui::SharedString> message;
    if (shown.is_invalid && !shown.messages.empty()) message = shown.messages.front();
    // Asked even without a message, since a panel still closing has something to draw.
    auto panel = anim::field_error_panel(id, std::move(message), window, app);
    if (!panel) return std::nullopt;
    return ui::div().pl(ui::px(indent)).child(std::move(*panel));
}

}  // namespace orvane::util
