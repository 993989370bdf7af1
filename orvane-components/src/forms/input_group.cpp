// The input group: the box with its chrome and hover, the addon slots around the held field, click
// focusing, and the label column; and the plain text addon.

#include "foundation/builder_setter.hpp"
#include "foundation/field_hover.hpp"
#include "foundation/library_key.hpp"
#include "orvane/components/a11y.hpp"
#include "orvane/components/anim.hpp"
#include "orvane/components/field.hpp"
#include "orvane/components/input_group.hpp"
#include "orvane/element_id.hpp"
#include "orvane/theme/provider.hpp"
#include "ui/text/text_elements.hpp"
#include "ui/window.hpp"

namespace orvane {

namespace {

// Pixels on both sides of an addon's content; the text-area offset below applies from the top
// instead of centring.
constexpr float ADDON_PADDING_X = 12;
constexpr float TEXTAREA_ADDON_TOP = 8;

// The place of a prefix or suffix: a non-shrinking, centred slot with the seam towards the field.
ui::Div addon_slot(ui::AnyElement content, bool leading, bool textarea, const ui::App& app) {
    // Both ends of the group are built here, so prefix and suffix differ only in the side that
    // carries the seam.
    const ThemeColors& colors = ActiveTheme::colors(app);
    // The seam takes the theme's field border width, so the divider is as thick as the outline of
    // the field.
    const float seam = ActiveTheme::layout(app).field_border_width;
    ui::Div slot = ui::div()
                       .flex_none()
                       .flex()
                       .justify_center()
                       .px(ui::px(ADDON_PADDING_X))
                       .text_color(colors.field.placeholder)
                       .border_color(colors.field.border);
    // Beside a text area the addon stays at the top, 8 px down, while the field grows. Beside a
    // single-line field it fills the height of the box, so the seam runs from edge to edge, and
    // centres its content.
    if (textarea) {
        slot.items_start().pt(ui::px(TEXTAREA_ADDON_TOP));
    } else {
        slot.h_full().items_center();
    }
    // The border sits on the side facing the field: right for a prefix, left for a suffix.
    if (leading) {
        slot.border_r(seam);
    } else {
        slot.border_l(seam);
    }
    return std::move(slot).child(std::move(content));
}

}  // namespace

// Only the text and its colour are set here. Padding and seam come from `addon_slot` once the
// addon is given to a group, so adding them here would double them.
ui::AnyElement InputAddon::render(ui::Window&, ui::App& app) && {
    ui::Div addon = ui::div()
                        .flex()
                        .items_center()
                        .flex_none()
                        .text_color(ActiveTheme::colors(app).field.placeholder)
                        .child(ui::Text(text_));
    return util::apply_sx(std::move(addon), sx_slot());
}

InputGroup::InputGroup() = default;
InputGroup::InputGroup(InputGroup&&) noexcept = default;
InputGroup::~InputGroup() = default;

InputGroup& InputGroup::operator=(InputGroup&&) noexcept = default;

// The last argument may be a nested path: `height`, `padding_x` and `focus_ring` land in
// `f_.field`, the box settings that `render` shares out between the group's box and the held
// field.
ORVANE_BUILDER_SETTER(InputGroup, id, ui::ElementId, id)
ORVANE_BUILDER_SETTER(InputGroup, variant, FieldVariant, variant)
ORVANE_BUILDER_SETTER(InputGroup, full_width, bool, full_width)
ORVANE_BUILDER_SETTER(InputGroup, height, float, field.height)
ORVANE_BUILDER_SETTER(InputGroup, padding_x, float, field.padding_x)
ORVANE_BUILDER_SETTER(InputGroup, group_hover_bg, ui::Hsla, group_hover_bg)
ORVANE_BUILDER_SETTER(InputGroup, focus_ring, bool, field.focus_ring)
ORVANE_BUILDER_SETTER(InputGroup, font_family, ui::SharedString, font_family)
ORVANE_BUILDER_SETTER(InputGroup, radius, float, radius)
ORVANE_BUILDER_SETTER(InputGroup, is_disabled, bool, is_disabled)
ORVANE_BUILDER_SETTER(InputGroup, is_required, bool, is_required)
ORVANE_BUILDER_SETTER(InputGroup, is_invalid, bool, is_invalid)
ORVANE_BUILDER_SETTER(InputGroup, label, ui::SharedString, label)
ORVANE_BUILDER_SETTER(InputGroup, description, ui::SharedString, description)
ORVANE_BUILDER_SETTER(InputGroup, error_message, ui::SharedString, error_message)

InputGroup&& InputGroup::is_bare(bool bare) && {
    f_.field.set_bare(bare);
    return std::move(*this);
}

// The group holds one field. A later call to this method or to `text_area` replaces the earlier
// field, and the flag is rewritten with it so the layout follows the last one.
InputGroup&& InputGroup::input(Input field) && {
    f_.input.emplace(std::move(field));
    f_.is_textarea = false;
    return std::move(*this);
}

// The text area is turned into an `Input`, so `render` handles one type and consults `is_textarea`
// where the layouts differ.
InputGroup&& InputGroup::text_area(TextArea area) && {
    f_.input.emplace(std::move(area).into_group_input(library_key()));
    f_.is_textarea = true;
    return std::move(*this);
}

ui::AnyElement InputGroup::render(ui::Window& window, ui::App& app) && {
    const LibraryKey key = library_key();
    const ThemeColors& colors = ActiveTheme::colors(app);
    const LayoutTheme& layout = ActiveTheme::layout(app);
    // The focus belongs to the held field's state. Without a field this is empty, and the focus
    // styling and click handling below drop out.
    const std::optional<ui::FocusHandle> field_focus =
        f_.input ? std::optional(f_.input->state_focus(app, key)) : std::nullopt;
    const bool within = field_focus && field_focus->is_focused(window);
    // An error message makes the group invalid by itself, even when `is_invalid` was not set.
    const bool invalid = f_.is_invalid || f_.error_message;
    const float radius = f_.radius.value_or(util::field_radius(app));
    // A text-area group grows with its field: no fixed height.
    const bool fixed_height = !f_.is_textarea && f_.field.height.has_value();
    // For a text area a requested height is ignored here: with 120 asked for, `fixed_height` is
    // false and the box gets the standard field height as a minimum only.
    const float height = fixed_height ? *f_.field.height : util::FIELD_HEIGHT;
    const bool primary = f_.variant == FieldVariant::Primary;
    // The id comes from the field's state entity, so it is the same on each render of that state.
    // The hover fade and the error panel hang their own ids on it. A group without a field uses 0.
    const ui::ElementId box_id("input-group", f_.input ? f_.input->state().entity_id() : 0);

    // ---- the box
    ui::Div box = ui::div()
                      .id(box_id)
                      .flex()
                      .flex_row()
                      .min_h(ui::px(height))
                      .text_size(util::FIELD_TEXT)
                      .line_height(ui::LineHeight::pixels(20))
                      .text_color(colors.field.foreground);
    if (f_.is_textarea) {
        box.items_start();
    } else {
        box.items_center();
    }
    if (fixed_height) box.h(ui::px(height));
    if (!f_.field.is_bare) {
        // The helper takes the box by move, so its result must be assigned back before more
        // styling is added.
        box = util::apply_field_chrome_overlay(std::move(box), f_.variant, invalid, within,
                                               f_.field.focus_ring.value_or(true), radius, app);
        // Set after the chrome. Focus and error share one background, which for the primary
        // variant is the focus colour and otherwise the default colour.
        if (within || invalid) box.bg(primary ? colors.field.focus() : colors.default_.color);
    }
    if (f_.full_width) box.w_full();
    // The group dims its field, addons and children once.
    if (f_.is_disabled) box.opacity(layout.disabled_opacity).layered();
    // Hover is faded in only at rest. A focused or invalid box has just been given its background,
    // and a disabled one should not answer the pointer.
    if (!f_.field.is_bare && !within && !invalid && !f_.is_disabled) {
        box = util::field_hover_fade(std::move(box), f_.variant, element_id::scoped(box_id, "hover-fade"), radius,
                                     window, app, f_.group_hover_bg);
    }
    // A press on the addons or padding focuses the field. `field_focus` is set only when a field
    // is held, so `f_.input` can be dereferenced here. The field may be disabled on its own, hence
    // the second check; it runs before the group's state is pushed into the field below.
    if (field_focus && !f_.is_textarea && !f_.is_disabled && !f_.input->builder_is_disabled(key)) {
        box.on_mouse_down(ui::MouseButton::Left, [focus = *field_focus](const ui::MouseDownEvent&, ui::Window& w, ui::App&) {
            if (!focus.is_focused(w)) w.focus(focus);
            // The press must not fall through to a focusable ancestor or an addon button.
            w.prevent_default();
        });
    }

    // ---- the addons around the reconfigured field, then the further children
    if (f_.prefix) box.child(addon_slot(std::move(*f_.prefix), true, f_.is_textarea, app));
    // Group settings are pushed into the field just before it becomes a child; after the move it
    // can no longer be configured.
    if (f_.input) {
        Input& field = *f_.input;
        // The group can disable its field but does not enable it: a field disabled by its own
        // builder stays so. `group_dim` goes along because the box already carries the reduced
        // opacity.
        if (f_.is_disabled) field.is_disabled(true).group_dim(true, key);
        // The prefix content was moved out above, but moving from an optional's value leaves the
        // optional engaged, so `has_value` still tells whether there was one.
        field.in_group(f_.prefix.has_value(), f_.suffix.has_value(), key);
        if (fixed_height) field.height(height);
        // From here the options are forwarded only if set on the group, leaving the field's own
        // values otherwise; `is_bare` is the exception and replaces the field's value.
        if (f_.field.padding_x) field.group_padding_x(*f_.field.padding_x, key);
        if (f_.font_family) field.font_family(*f_.font_family);
        if (f_.radius) field.radius(*f_.radius);
        if (f_.field.focus_ring) field.focus_ring(*f_.field.focus_ring);
        field.is_bare(f_.field.is_bare);
        box.child(std::move(field));
    }
    if (f_.suffix) box.child(addon_slot(std::move(*f_.suffix), false, f_.is_textarea, app));
    // Further children follow the suffix in the order they were added.
    for (ui::AnyElement& child : f_.children) box.child(std::move(child));

    // ---- the column
    ui::Div column = ui::div().flex().flex_col().gap(ui::px(4));
    if (f_.full_width) column.w_full();
    // The accessibility group, named by the label, exists only when the caller gave an id; without
    // one the column stays a plain container.
    if (f_.id) column = a11y_named(std::move(column).id(*f_.id), a11y::Role::Group, a11y::Name::maybe(f_.label));
    if (f_.label) {
        column.child(Label(*f_.label).is_required(f_.is_required).is_invalid(invalid).is_disabled(f_.is_disabled));
    }
    column.child(std::move(box));
    std::optional<ui::SharedString> message;
    if (invalid && f_.error_message) message = f_.error_message;
    // Called with or without a message. The description gives way whenever a panel comes back, so
    // the two do not show together. A group that is invalid without an `error_message` passes no
    // text.
    if (auto panel = anim::field_error_panel(box_id, std::move(message), window, app)) {
        column.child(std::move(*panel));
    } else if (f_.description) {
        column.child(Description(*f_.description));
    }
    return util::apply_sx(std::move(column), sx_slot());
}

}  // namespace orvane

#undef ORVANE_BUILDER_SETTER
#undef ORVANE_BUILDER_SETTER_PAIR
