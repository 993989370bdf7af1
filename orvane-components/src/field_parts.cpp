/*
 * Renders the pieces that surround form controls: label, description, error text and the
 * containers of a fieldset. The render methods are rvalue-qualified and move strings and children
 * out of the object, so an instance is meant to be drawn once. Colours come from the active theme
 * at render time. FieldError either hands its text to a keyed panel or, without an id, builds an
 * ErrorMessage itself.
 */
#include "orvane/components/field_parts.hpp"

#include "orvane/components/a11y.hpp"
#include "orvane/components/anim.hpp"
#include "orvane/components/interaction.hpp"
#include "orvane/theme/provider.hpp"
#include "ui/text/text_elements.hpp"
#include "ui/window.hpp"

namespace orvane {

namespace {

ui::Div small_text(ui::SharedString text, ui::Hsla colour) {
    return ui::div()
        .text_size(12)
        .line_height(ui::LineHeight::pixels(16))
        .text_color(colour)
        .child(ui::Text(std::move(text)));
}

// Moves each child into the box in order, leaving the vector full of moved-from elements. An empty
// vector returns the box as it came.
ui::Div with_children(ui::Div box, std::vector<ui::AnyElement>& children) {
    for (ui::AnyElement& c : children) box = std::move(box).child(std::move(c));
    return box;
}

}  // namespace

ui::AnyElement Label::render(ui::Window&, ui::App& app) && {
    const ThemeColors& colors = ActiveTheme::colors(app);
    ui::Div row = ui::div()
                      .flex()
                      .flex_row()
                      .items_center()
                      .gap(ui::px(2))
                      .text_size(14)
                      .line_height(ui::LineHeight::pixels(20))
                      .font_weight(ui::FontWeight::medium())
                      .text_color(is_invalid_ ? colors.danger.color : colors.foreground)
                      .child(ui::Text(std::move(text_)));
    // The asterisk is in the danger colour even when the label itself is valid.
    if (is_required_) row = std::move(row).child(ui::div().text_color(colors.danger.color).child(ui::Text("*")));
    // Returning here keeps a disabled label from getting the pointer cursor or the click handler
    // below, so clicking it cannot focus the field.
    if (is_disabled_) return std::move(row).opacity(ActiveTheme::layout(app).disabled_opacity);
    if (label_for_) {
        auto [id, field] = std::move(*label_for_);
        // The focus handle is moved into the click handler because the handler outlives this
        // Label.
        row = util::cursor_interactive(std::move(row).id(std::move(id)), app)
                  .on_click([field = std::move(field)](const ui::ClickEvent&, ui::Window& window, ui::App&) {
                      field.focus(window);
                  });
    }
    return row;
}

ui::AnyElement Description::render(ui::Window&, ui::App& app) && {
    return small_text(std::move(text_), ActiveTheme::colors(app).muted);
}

ui::AnyElement ErrorMessage::render(ui::Window&, ui::App& app) && {
    return small_text(std::move(text_), ActiveTheme::colors(app).danger.color);
}

ui::AnyElement FieldError::render(ui::Window& window, ui::App& app) && {
    // A valid field drops its text here, so both paths below see nothing to show whatever message
    // was set.
    std::optional<ui::SharedString> visible = is_invalid_ ? std::move(text_) : std::nullopt;
    if (id_) {
        // The panel is asked even when there is no text, and it decides whether a row remains. An
        // empty div stands in when it returns none.
        if (auto row = anim::field_error_panel(*id_, std::move(visible), window, app)) return std::move(*row);
        return ui::div();
    }
    if (!visible) return ui::div();
    return ui::div().px(ui::px(4)).child(ErrorMessage(std::move(*visible)));
}

ui::AnyElement Fieldset::render(ui::Window&, ui::App& app) && {
    // A zero basis with grow 1 makes the column's share of the row come from free space, not from
    // the width of its content.
    ui::Div column = ui::div()
                         .flex()
                         .flex_col()
                         .gap(ui::px(gap_))
                         .flex_grow(1)
                         .flex_shrink(1)
                         .flex_basis(ui::px(0))
                         .text_color(ActiveTheme::colors(app).foreground);
    // Only a fieldset with an id becomes an accessibility group; without one it is plain layout.
    if (id_) column = a11y_(std::move(column).id(std::move(*id_)), a11y::Role::Group);
    return with_children(std::move(column), children_);
}

ui::AnyElement FieldsetLegend::render(ui::Window&, ui::App& app) && {
    return ui::div()
        .text_size(16)
        .line_height(ui::LineHeight::pixels(24))
        .font_weight(ui::FontWeight::medium())
        .text_color(ActiveTheme::colors(app).foreground)
        .child(ui::Text(std::move(text_)));
}

ui::AnyElement FieldGroup::render(ui::Window&, ui::App&) && {
    return with_children(ui::div().flex().flex_col().w_full().gap(ui::px(gap_)), children_);
}

ui::AnyElement FieldsetActions::render(ui::Window&, ui::App&) && {
    return with_children(ui::div().flex().flex_row().items_center().pt(ui::px(4)).gap(ui::px(gap_)), children_);
}

}  // namespace orvane
