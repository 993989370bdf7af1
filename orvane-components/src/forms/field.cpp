#include "orvane/components/field.hpp"

#include "foundation/builder_setter.hpp"
#include "selection_parts.hpp"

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
        .break_words()
        .child(ui::Text(std::move(text)));
}

ui::Div with_children(ui::Div box, std::vector<ui::AnyElement>& children) {
    for (ui::AnyElement& c : children) box.child(std::move(c));
    return box;
}

}  // namespace

// ------------------------------------------------------------------------------------------ builders

Label::Label(ui::SharedString text) { f_.text = std::move(text); }

Label& Label::operator=(Label&&) noexcept = default;

ORVANE_BUILDER_SETTER(Label, is_required, bool, is_required)
ORVANE_BUILDER_SETTER(Label, is_disabled, bool, is_disabled)
ORVANE_BUILDER_SETTER(Label, is_invalid, bool, is_invalid)

Label&& Label::label_for(ui::ElementId id, ui::FocusHandle field) && {
    f_.label_for.emplace(std::move(id), std::move(field));
    return std::move(*this);
}

FieldError& FieldError::operator=(FieldError&&) noexcept = default;

ORVANE_BUILDER_SETTER_PAIR(FieldError, is_invalid, bool, is_invalid)
ORVANE_BUILDER_SETTER(FieldError, id, ui::ElementId, id)

#undef ORVANE_BUILDER_SETTER
#undef ORVANE_BUILDER_SETTER_PAIR

FieldError& FieldError::message(ui::SharedString text) & {
    f_.text = std::move(text);
    f_.is_invalid = true;
    return *this;
}
FieldError&& FieldError::message(ui::SharedString text) && {
    return std::move(message(std::move(text)));
}

// ------------------------------------------------------------------------------------------ render

ui::AnyElement Label::render(ui::Window&, ui::App& app) && {
    ui::Div row = label_row(std::move(f_.text), f_.is_required, f_.is_invalid, app);
    if (f_.is_disabled) return std::move(row).opacity(ActiveTheme::layout(app).disabled_opacity);
    if (f_.label_for) {
        auto [id, field] = std::move(*f_.label_for);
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
    std::optional<ui::SharedString> visible = f_.is_invalid ? std::move(f_.text) : std::nullopt;
    if (f_.id) {
        if (auto row = anim::field_error_panel(*f_.id, std::move(visible), window, app)) return std::move(*row);
        return ui::div();
    }
    if (!visible) return ui::div();
    return ui::div().px(ui::px(4)).child(ErrorMessage(std::move(*visible)));
}

ui::AnyElement Fieldset::render(ui::Window&, ui::App& app) && {
    ui::Div column = ui::div()
                         .flex()
                         .flex_col()
                         .gap(ui::px(f_.gap))
                         .flex_grow(1)
                         .flex_shrink(1)
                         .flex_basis(ui::px(0))
                         .text_color(ActiveTheme::colors(app).foreground);
    if (f_.id) column = a11y_(std::move(column).id(std::move(*f_.id)), a11y::Role::Group);
    return with_children(std::move(column), f_.children);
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
    return with_children(ui::div().flex().flex_col().w_full().gap(ui::px(f_.gap)), f_.children);
}

ui::AnyElement FieldsetActions::render(ui::Window&, ui::App&) && {
    return with_children(ui::div().flex().flex_row().items_center().pt(ui::px(4)).gap(ui::px(f_.gap)), f_.children);
}

}  // namespace orvane
