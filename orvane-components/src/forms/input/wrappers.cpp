// The shapes of the text field: the labelled field, the search field and the text area, each
// rendering through one `Input`.

#include "foundation/builder_setter.hpp"
#include "foundation/library_key.hpp"
#include "orvane/components/i18n.hpp"
#include "orvane/components/icons.hpp"
#include "orvane/components/input.hpp"
#include "orvane/components/textarea.hpp"
#include "orvane/theme/provider.hpp"
#include "ui/drawing/drawing.hpp"
#include "ui/window.hpp"

namespace orvane {

namespace {

// Lays a wrapper's own `sx` over the inner field's.
void hand_sx(util::Sx& from, Input& to) {
    // A wrapper without its own `sx` leaves the field as the caller configured it.
    if (!from) return;
    if (!to.sx_slot()) {
        // The field has no `sx` yet, so the wrapper's moves in whole; otherwise the field's stays
        // as the base and the wrapper's is overlaid on it.
        to.sx_slot() = std::move(from);
    } else {
        util::overlay_sx(*to.sx_slot(), *from);
    }
}

}  // namespace

// The wrapper adds no element of its own, so its `sx` has to reach the field before the field
// renders: `render` consumes `input_`, and styling handed over later would be lost.
ui::AnyElement TextField::render(ui::Window& window, ui::App& app) && {
    hand_sx(sx_slot(), input_);
    return std::move(input_).render(window, app);
}

// Unlike `TextField`, the text area wraps its field in a column, and its `sx` is applied to that
// column, after the column's own width rules.
ui::AnyElement TextArea::render(ui::Window&, ui::App&) && {
    ui::Div column = ui::div().flex().flex_col().items_start().child(std::move(input_));
    // The field inside can only fill what this column is given.
    if (full_width_) column.w_full();
    // The minimum width, in pixels, goes on the column; the field inside is not told about it.
    if (min_w_) column.min_w(ui::px(*min_w_));
    return util::apply_sx(std::move(column), sx_slot());
}

// ------------------------------------------------------------------------------------------ search

SearchField::SearchField(ui::Handle<InputState> state) { f_.state = std::move(state); }
SearchField::SearchField(SearchField&&) noexcept = default;
SearchField::~SearchField() = default;

SearchField& SearchField::operator=(SearchField&&) noexcept = default;

// The last argument names the place in `f_` that receives the value. `render` tests most of these
// before forwarding them, so a setter that was not called leaves the inner `Input` with its own
// default.
ORVANE_BUILDER_SETTER(SearchField, content, SearchFieldContent, content)
ORVANE_BUILDER_SETTER(SearchField, label, ui::SharedString, label)
ORVANE_BUILDER_SETTER(SearchField, placeholder, ui::SharedString, placeholder)
ORVANE_BUILDER_SETTER(SearchField, description, ui::SharedString, description)
ORVANE_BUILDER_SETTER(SearchField, variant, FieldVariant, variant)
ORVANE_BUILDER_SETTER(SearchField, text_size, float, text_size)
ORVANE_BUILDER_SETTER(SearchField, font_family, ui::SharedString, font_family)
ORVANE_BUILDER_SETTER(SearchField, radius, float, radius)
ORVANE_BUILDER_SETTER(SearchField, is_disabled, bool, is_disabled)
ORVANE_BUILDER_SETTER(SearchField, is_read_only, bool, is_read_only)
ORVANE_BUILDER_SETTER(SearchField, is_required, bool, is_required)
ORVANE_BUILDER_SETTER(SearchField, is_invalid, bool, is_invalid)
ORVANE_BUILDER_SETTER(SearchField, auto_focus, bool, auto_focus)
ORVANE_BUILDER_SETTER(SearchField, name, ui::SharedString, name)
ORVANE_BUILDER_SETTER(SearchField, default_value, ui::SharedString, default_value)
ORVANE_BUILDER_SETTER(SearchField, value, ui::SharedString, value)
ORVANE_BUILDER_SETTER(SearchField, validation_behavior, ValidationBehavior, validation_behavior)
ORVANE_BUILDER_SETTER(SearchField, on_change, TextCallback, on_change)
ORVANE_BUILDER_SETTER(SearchField, on_submit, TextCallback, on_submit)
ORVANE_BUILDER_SETTER(SearchField, on_clear, ClearCallback, on_clear)
#undef ORVANE_BUILDER_SETTER

SearchField&& SearchField::recipe(ui::SharedString name) && {
    // Recipes add up: a second call appends to the list, keeping call order and duplicates, where
    // the plain setters hold one value.
    f_.recipes.push_back(std::move(name));
    return std::move(*this);
}
SearchField&& SearchField::full_width() && {
    f_.full_width = true;
    return std::move(*this);
}
SearchField&& SearchField::height(float px) && {
    f_.field.height = px;
    return std::move(*this);
}
SearchField&& SearchField::padding_x(float px) && {
    f_.field.padding_x = px;
    return std::move(*this);
}
SearchField&& SearchField::is_bare(bool bare) && {
    f_.field.set_bare(bare);
    return std::move(*this);
}
SearchField&& SearchField::focus_ring(bool on) && {
    f_.field.focus_ring = on;
    return std::move(*this);
}

// Builds a fresh `Input` around the same state handle on each render and copies the collected
// options into it. The text lives in the state, so nothing the user typed depends on this
// temporary field. The icons and the end content are moved out, which is why the method takes the
// builder as an rvalue.
ui::AnyElement SearchField::render(ui::Window& window, ui::App& app) && {
    const LibraryKey key = library_key();
    Input input = Input(f_.state).input_type(InputType::Search);
    if (f_.content) {
        // The content function is captured by copy, because the callback is handed to the `Input`
        // and must not refer back to this builder.
        input.field_content(
            [build = f_.content](const InputFieldRenderState& s) {
                // Translates the inner field's render state into the search field's own type,
                // flattening the nested focus flags. A flag added to `SearchFieldRenderState` has
                // to be copied here too, or the content function sees its default.
                SearchFieldRenderState state;
                state.is_disabled = s.is_disabled;
                state.is_invalid = s.is_invalid;
                state.is_read_only = s.is_read_only;
                state.is_required = s.is_required;
                state.is_focused = s.focus.is_focused;
                state.is_focus_within = s.focus.is_focus_within;
                state.is_focus_visible = s.focus.is_focus_visible;
                state.value = s.value;
                // Emptiness is derived from the same text the content function receives, so the
                // two agree: "" gives true, "a" gives false.
                state.is_empty = s.value.empty();
                return build(state);
            },
            key);
    }
    // The placeholder is set in either case: the caller's text, or the localised word for search
    // looked up through `app`.
    input.placeholder(f_.placeholder ? *f_.placeholder : i18n::ui_string(UiString::Search, app));
    if (f_.name) input.name(*f_.name);
    if (f_.value) input.value(*f_.value);
    if (f_.default_value) input.default_value(*f_.default_value);
    if (f_.validation_behavior) input.validation_behavior(*f_.validation_behavior);
    // These flags are forwarded without a test, so the search field's values replace whatever
    // defaults the `Input` started with.
    input.with_recipes(f_.recipes, key)
        .is_disabled(f_.is_disabled)
        .is_read_only(f_.is_read_only)
        .is_required(f_.is_required)
        .is_invalid(f_.is_invalid)
        .validation_errors(f_.validation_errors)
        .auto_focus(f_.auto_focus);
    // The validator is wrapped only when there is one, so the dereference inside the lambda has
    // something to call. The lambda keeps its own copy for calls after this builder is gone.
    if (f_.validate) {
        input.validate([check = f_.validate](std::string_view v) { return (*check)(v); });
    }
    // The clear button is on for a search field, with no setter here to turn it off. A custom icon
    // is moved into the leading slot; otherwise a search glyph in the theme's muted colour is
    // built, barred from shrinking so a long text cannot squeeze it.
    input.is_clearable(true).start_content(f_.search_icon
                                               ? std::move(*f_.search_icon)
                                               : ui::AnyElement(ui::Svg()
                                                                    .path(icons::SEARCH)
                                                                    .color(ActiveTheme::colors(app).muted)
                                                                    .w(ui::px(util::FIELD_ICON))
                                                                    .h(ui::px(util::FIELD_ICON))
                                                                    .flex_shrink_0()));
    if (f_.variant) input.variant(*f_.variant);
    if (f_.text_size) input.text_size(*f_.text_size);
    if (f_.font_family) input.font_family(*f_.font_family);
    if (f_.radius) input.radius(*f_.radius);
    // Height, horizontal padding, bareness and focus ring travel together as one box, so the
    // single setters above need no forwarding of their own.
    input.with_field_box(f_.field, key);
    if (f_.clear_icon) input.clear_content(std::move(*f_.clear_icon), key);
    if (f_.end_content) input.end_content(std::move(*f_.end_content));
    if (f_.full_width) input.full_width();
    if (f_.label) input.label(*f_.label);
    if (f_.description) input.description(*f_.description);
    // Clearing on Escape is switched on whether or not `on_clear` is set; the callback is an
    // addition to it, not a condition.
    input.clear_on_escape(true, key);
    if (f_.on_clear) input.on_clear(f_.on_clear, key);
    if (f_.on_change) input.on_change(f_.on_change);
    if (f_.on_submit) input.on_submit(f_.on_submit);
    // The wrapper's `sx` is passed to the field as a refinement, since there is no outer element
    // here to apply it to.
    if (sx_slot()) input.sx_refinement(*sx_slot(), key);
    return std::move(input).render(window, app);
}

}  // namespace orvane
