// The text field's builder: its settings, each setter changing one of them.

#include "foundation/builder_setter.hpp"
#include "foundation/library_key.hpp"
#include "orvane/components/input.hpp"
#include "orvane/components/textarea.hpp"

namespace orvane {

Input::Input(ui::Handle<InputState> state) { f_.state = std::move(state); }
Input::Input(Input&&) noexcept = default;
Input::~Input() = default;

Input& Input::operator=(Input&&) noexcept = default;

InputValidity Input::validity(std::string_view value) const {
    return input::validate_value(value, f_.input_type, f_.min_length, f_.min, f_.max, f_.step, f_.pattern);
}

ui::FocusHandle Input::state_focus(const ui::App& app, LibraryKey) const { return f_.state.read(app).focus_handle(); }

ORVANE_BUILDER_SETTER_PAIR(Input, content, FieldFocusContent, content)
ORVANE_BUILDER_SETTER_PAIR(Input, value, ui::SharedString, value)
ORVANE_BUILDER_SETTER_PAIR(Input, default_value, ui::SharedString, default_value)
ORVANE_BUILDER_SETTER_PAIR(Input, validation_behavior, ValidationBehavior, validation_behavior)
ORVANE_BUILDER_SETTER_PAIR(Input, name, ui::SharedString, name)
ORVANE_BUILDER_SETTER_PAIR(Input, label, ui::SharedString, label)
ORVANE_BUILDER_SETTER_PAIR(Input, aria_label, ui::SharedString, a11y_label)
ORVANE_BUILDER_SETTER_PAIR(Input, placeholder, ui::SharedString, placeholder)
ORVANE_BUILDER_SETTER_PAIR(Input, description, ui::SharedString, description)
ORVANE_BUILDER_SETTER_PAIR(Input, auto_focus, bool, auto_focus)
ORVANE_BUILDER_SETTER_PAIR(Input, error_message, ui::SharedString, error_message)
ORVANE_BUILDER_SETTER_PAIR(Input, input_type, InputType, input_type)
ORVANE_BUILDER_SETTER_PAIR(Input, max_length, std::size_t, max_length)
ORVANE_BUILDER_SETTER_PAIR(Input, min_length, std::size_t, min_length)
ORVANE_BUILDER_SETTER_PAIR(Input, min, double, min)
ORVANE_BUILDER_SETTER_PAIR(Input, max, double, max)
ORVANE_BUILDER_SETTER_PAIR(Input, step, double, step)
ORVANE_BUILDER_SETTER_PAIR(Input, pattern, TextPattern, pattern)
ORVANE_BUILDER_SETTER_PAIR(Input, height, float, height)
ORVANE_BUILDER_SETTER_PAIR(Input, padding_x, float, padding_x)
ORVANE_BUILDER_SETTER_PAIR(Input, focus_ring, bool, focus_ring)
ORVANE_BUILDER_SETTER_PAIR(Input, text_size, float, text_size)
ORVANE_BUILDER_SETTER_PAIR(Input, font_family, ui::SharedString, font_family)
ORVANE_BUILDER_SETTER_PAIR(Input, radius, float, radius)
ORVANE_BUILDER_SETTER_PAIR(Input, is_disabled, bool, is_disabled)
ORVANE_BUILDER_SETTER_PAIR(Input, is_read_only, bool, is_read_only)
ORVANE_BUILDER_SETTER_PAIR(Input, is_required, bool, is_required)
ORVANE_BUILDER_SETTER_PAIR(Input, is_invalid, bool, is_invalid)
ORVANE_BUILDER_SETTER_PAIR(Input, clear_hover_bg, ui::Hsla, clear_hover_bg)
ORVANE_BUILDER_SETTER_PAIR(Input, is_clearable, bool, is_clearable)
ORVANE_BUILDER_SETTER_PAIR(Input, on_change, TextCallback, on_change)
ORVANE_BUILDER_SETTER_PAIR(Input, on_submit, TextCallback, on_submit)
#undef ORVANE_BUILDER_SETTER
#undef ORVANE_BUILDER_SETTER_PAIR

Input& Input::variant(FieldVariant v) & {
    f_.variant = v;
    f_.variant_is_set = true;
    return *this;
}
Input&& Input::variant(FieldVariant v) && {
    return std::move(variant(v));
}

Input& Input::recipe(ui::SharedString name) & {
    f_.recipes.push_back(std::move(name));
    return *this;
}
Input&& Input::recipe(ui::SharedString name) && {
    return std::move(recipe(std::move(name)));
}

Input& Input::is_bare(bool bare) & {
    f_.is_bare = bare;
    f_.is_bare_is_set = true;
    return *this;
}
Input&& Input::is_bare(bool bare) && {
    return std::move(is_bare(bare));
}

Input& Input::full_width() & {
    f_.full_width = true;
    return *this;
}
Input&& Input::full_width() && {
    return std::move(full_width());
}

// ---- library setters

#define ORVANE_LIBRARY_SETTER(name, Type, field)    \
    Input& Input::name(Type v, LibraryKey)& {       \
        f_.field = std::move(v);                    \
        return *this;                               \
    }                                               \
    Input&& Input::name(Type v, LibraryKey key)&& { \
        return std::move(name(std::move(v), key));  \
    }
ORVANE_LIBRARY_SETTER(field_content, InputFieldContent, field_content)
ORVANE_LIBRARY_SETTER(a11y_label, ui::SharedString, a11y_label)
ORVANE_LIBRARY_SETTER(multiline, bool, multiline)
ORVANE_LIBRARY_SETTER(min_h, float, min_h)
ORVANE_LIBRARY_SETTER(own_width, std::optional<float>, own_width)
ORVANE_LIBRARY_SETTER(group_dim, bool, group_dim)
ORVANE_LIBRARY_SETTER(group_padding_x, float, group_padding_x)
ORVANE_LIBRARY_SETTER(display_override, Validity, display_override)
ORVANE_LIBRARY_SETTER(value_empty, bool, value_empty)
ORVANE_LIBRARY_SETTER(with_recipes, std::vector<ui::SharedString>, recipes)
ORVANE_LIBRARY_SETTER(textarea_theme, bool, use_textarea_theme)
ORVANE_LIBRARY_SETTER(clear_on_escape, bool, clear_on_escape)
ORVANE_LIBRARY_SETTER(on_clear, ClearCallback, on_clear)
#undef ORVANE_LIBRARY_SETTER

Input& Input::in_group(bool has_prefix, bool has_suffix, LibraryKey) & {
    f_.in_group = std::pair{has_prefix, has_suffix};
    return *this;
}
Input&& Input::in_group(bool has_prefix, bool has_suffix, LibraryKey key) && {
    return std::move(in_group(has_prefix, has_suffix, key));
}

Input& Input::field_anchor(util::BoundsCell cell, ui::SharedString selector, LibraryKey) & {
    f_.field_anchor.emplace(std::move(cell), std::move(selector));
    return *this;
}
Input&& Input::field_anchor(util::BoundsCell cell, ui::SharedString selector, LibraryKey key) && {
    return std::move(field_anchor(std::move(cell), std::move(selector), key));
}

Input& Input::with_field_box(const util::FieldBox& box, LibraryKey) & {
    if (box.height) f_.height = box.height;
    if (box.padding_x) f_.padding_x = box.padding_x;
    if (box.is_bare_is_set) {
        f_.is_bare = box.is_bare;
        f_.is_bare_is_set = true;
    }
    if (box.focus_ring) f_.focus_ring = box.focus_ring;
    return *this;
}
Input&& Input::with_field_box(const util::FieldBox& box, LibraryKey key) && {
    return std::move(with_field_box(box, key));
}

Input& Input::with_sx_refinement(std::optional<ui::PartialStyle> sx, LibraryKey key) & {
    if (sx) sx_refinement(std::move(sx), key);
    return *this;
}
Input&& Input::with_sx_refinement(std::optional<ui::PartialStyle> sx, LibraryKey key) && {
    return std::move(with_sx_refinement(std::move(sx), key));
}

Input& Input::sx_refinement(std::optional<ui::PartialStyle> sx, LibraryKey) & {
    sx_slot() = sx ? std::make_unique<ui::PartialStyle>(std::move(*sx)) : nullptr;
    return *this;
}
Input&& Input::sx_refinement(std::optional<ui::PartialStyle> sx, LibraryKey key) && {
    return std::move(sx_refinement(std::move(sx), key));
}

// ------------------------------------------------------------------------------------------ wrappers

TextField&& TextField::content(TextFieldContent build) && {
    input_.field_content(
        [build = std::move(build)](const InputFieldRenderState& s) {
            TextFieldRenderState state;
            state.is_disabled = s.is_disabled;
            state.is_invalid = s.is_invalid;
            state.is_read_only = s.is_read_only;
            state.is_required = s.is_required;
            state.is_focused = s.focus.is_focused;
            state.is_focus_within = s.focus.is_focus_within;
            state.is_focus_visible = s.focus.is_focus_visible;
            return build(state);
        },
        library_key());
    return std::move(*this);
}

TextArea::TextArea(ui::Handle<InputState> state)
    : input_(Input(std::move(state))
                 .multiline(true, library_key())
                 .min_h(textarea::rows_height(3), library_key())
                 .textarea_theme(true, library_key())) {}

TextArea&& TextArea::cols(std::size_t n) && {
    min_w_ = static_cast<float>(n > 1 ? n : 1) * 8.0f;
    return std::move(*this);
}

TextArea& TextArea::rows(std::size_t n) & {
    input_.min_h(textarea::rows_height(n), library_key());
    return *this;
}
TextArea&& TextArea::rows(std::size_t n) && {
    return std::move(rows(n));
}

TextArea& TextArea::height(float px) & {
    input_.min_h(px, library_key());
    return *this;
}
TextArea&& TextArea::height(float px) && {
    return std::move(height(px));
}

}  // namespace orvane
