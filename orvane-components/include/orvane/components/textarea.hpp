#pragma once
// The multi-line text field: an `Input` whose text wraps in paragraphs and where Enter inserts a
// newline. Its box is at least `rows` lines tall (three by default) and grows with its text; it never
// scrolls inside.

#include <initializer_list>
#include <optional>
#include <utility>

#include "orvane/components/input.hpp"
#include "orvane/components/sx.hpp"

namespace orvane {

namespace textarea {
// The minimum box height of `rows` lines: max(rows, 1) × 20 px + 16 px, at least 38 px.
[[nodiscard]] constexpr float rows_height(std::size_t rows) noexcept {
    const float h = static_cast<float>(rows > 1 ? rows : 1) * 20.0f + 16.0f;
    return h > 38.0f ? h : 38.0f;
}
}  // namespace textarea

class [[nodiscard]] TextArea : public util::Styled<TextArea> {
public:
    explicit TextArea(ui::Handle<InputState> state);

    TextArea&& value(ui::SharedString text) && { return forward(&Input::value, std::move(text)); }
    TextArea&& default_value(ui::SharedString text) && { return forward(&Input::default_value, std::move(text)); }
    TextArea&& name(ui::SharedString name) && { return forward(&Input::name, std::move(name)); }
    TextArea&& max_length(std::size_t chars) && { return forward(&Input::max_length, chars); }
    TextArea&& min_length(std::size_t chars) && { return forward(&Input::min_length, chars); }
    // The minimum width of `n` columns of 8 px (at least one).
    TextArea&& cols(std::size_t n) &&;
    // The minimum height of `n` rows (`textarea::rows_height`).
    TextArea& rows(std::size_t n) &;
    TextArea&& rows(std::size_t n) &&;
    // The minimum height: a floor the text grows past.
    TextArea& height(float px) &;
    TextArea&& height(float px) &&;
    TextArea&& validation_behavior(ValidationBehavior b) && { return forward(&Input::validation_behavior, b); }
    // A recipe of the text-area table.
    TextArea&& recipe(ui::SharedString name) && { return forward(&Input::recipe, std::move(name)); }
    TextArea&& variant(FieldVariant variant) && { return forward(&Input::variant, variant); }
    TextArea&& full_width() && {
        input_.full_width();
        full_width_ = true;
        return std::move(*this);
    }
    // Only the horizontal padding; the 8 px vertical padding stays.
    TextArea&& padding_x(float px) && { return forward(&Input::padding_x, px); }
    TextArea&& is_bare(bool bare) && { return forward(&Input::is_bare, bare); }
    TextArea&& focus_ring(bool on) && { return forward(&Input::focus_ring, on); }
    TextArea&& font_family(ui::SharedString family) && { return forward(&Input::font_family, std::move(family)); }
    TextArea&& is_disabled(bool on) && { return forward(&Input::is_disabled, on); }
    TextArea&& is_read_only(bool on) && { return forward(&Input::is_read_only, on); }
    TextArea&& is_required(bool on) && { return forward(&Input::is_required, on); }
    TextArea&& is_invalid(bool on) && { return forward(&Input::is_invalid, on); }
    template <class F>
    TextArea&& validate(F&& check) && {
        input_.validate(std::forward<F>(check));
        return std::move(*this);
    }
    template <class R>
    TextArea&& validation_errors(const R& messages) && {
        input_.validation_errors(messages);
        return std::move(*this);
    }
    TextArea&& validation_errors(std::initializer_list<ui::SharedString> messages) && {
        input_.validation_errors(messages);
        return std::move(*this);
    }
    TextArea&& error_message(ui::SharedString text) && { return forward(&Input::error_message, std::move(text)); }
    TextArea&& on_change(TextCallback handler) && { return forward(&Input::on_change, std::move(handler)); }
    TextArea&& label(ui::SharedString text) && { return forward(&Input::label, std::move(text)); }
    TextArea&& aria_label(ui::SharedString text) && { return forward(&Input::aria_label, std::move(text)); }
    TextArea&& placeholder(ui::SharedString text) && { return forward(&Input::placeholder, std::move(text)); }
    TextArea&& description(ui::SharedString text) && { return forward(&Input::description, std::move(text)); }

    ui::AnyElement render(ui::Window& window, ui::App& app) &&;

    // ---- for groups and other components of the library

    // The inner field, for an input group's text-area slot.
    [[nodiscard]] Input into_group_input(LibraryKey) && { return std::move(input_); }

private:
    template <class A>
    TextArea&& forward(Input& (Input::*setter)(A) &, std::type_identity_t<A> value) {
        (input_.*setter)(std::move(value));
        return std::move(*this);
    }
    Input input_;
    std::optional<float> min_w_;
    bool full_width_ = false;
};

}  // namespace orvane
