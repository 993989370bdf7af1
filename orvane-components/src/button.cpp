#include "orvane/components/button.hpp"

#include "builder_setter.hpp"

#include "orvane/components/a11y.hpp"
#include "orvane/components/anim.hpp"
#include "orvane/components/focus.hpp"
#include "orvane/components/focus_ring.hpp"
#include "orvane/components/focus_visible.hpp"
#include "orvane/element_id.hpp"
#include "orvane/invariant.hpp"
#include "orvane/theme/metrics.hpp"
#include "orvane/theme/provider.hpp"
#include "ui/text_elements.hpp"
#include "ui/window.hpp"

namespace orvane {

namespace {

// Replaces the alpha (clamped), never multiplies it.
ui::Hsla with_alpha(ui::Hsla c, float a) { return {c.h, c.s, c.l, a}; }

struct VariantColors {
    ui::Hsla rest, hover, pressed, text;
    bool border = false;
};

VariantColors variant_colors(Variant variant, const ui::App& app) {
    const ThemeColors& c = ActiveTheme::colors(app);
    const ui::Hsla clear = ui::transparent_black();
    switch (variant) {
        case Variant::Primary:
            return {c.accent.color, c.accent.hover(), c.accent.hover(), c.accent.foreground};
        case Variant::Secondary:
            return {c.default_.color, c.default_.hover(), c.default_.hover(), c.accent.soft_foreground(c.foreground)};
        case Variant::Tertiary:
            return {c.default_.color, c.default_.hover(), c.default_.hover(), c.foreground};
        case Variant::Outline:
            return {clear, with_alpha(c.default_.color, 0.6f), c.default_.color, c.default_.foreground, true};
        case Variant::Ghost:
            return {clear, c.default_.color, c.default_.color, c.default_.foreground};
        case Variant::Danger:
            return {c.danger.color, c.danger.hover(), c.danger.hover(), c.danger.foreground};
        case Variant::DangerSoft:
            return {c.danger.soft(), c.danger.soft_hover(), c.danger.soft_hover(),
                    c.danger.soft_foreground(c.foreground)};
    }
    return {c.accent.color, c.accent.hover(), c.accent.hover(), c.accent.foreground};
}

}  // namespace

ButtonMetrics ButtonMetrics::of(Size size) noexcept {
    switch (size) {
        case Size::Sm:
            return {14, 20, 12, 8, anim::PRESSED_SCALE_SUBTLE};
        case Size::Md:
            return {14, 20, 16, 8, anim::PRESSED_SCALE};
        case Size::Lg:
            return {16, 24, 16, 8, anim::PRESSED_SCALE_FIRM};
    }
    return {};
}

// ------------------------------------------------------------------------------------------ colours

std::optional<util::FillPair> button_hover_colors(Variant variant, const ui::App& app) {
    const VariantColors v = variant_colors(variant, app);
    return util::FillPair{v.rest, v.hover};
}

ui::Hsla button_pressed_fill(Variant variant, const ui::App& app) { return variant_colors(variant, app).pressed; }

ui::Hsla button_foreground(Variant variant, const ui::App& app) { return variant_colors(variant, app).text; }

ui::Div apply_button_variant_fills(ui::Div element, Variant variant, bool interactive, bool fills,
                                   const ui::App& app) {
    const VariantColors v = variant_colors(variant, app);
    element = std::move(element).text_color(v.text);
    if (fills) {
        element = std::move(element).bg(v.rest);
        if (interactive) {
            element = std::move(element)
                          .hover([&](auto s) { return std::move(s).bg(v.hover); })
                          .active([&](auto s) { return std::move(s).bg(v.pressed); });
        }
    }
    if (v.border) {
        element = std::move(element).border(ActiveTheme::layout(app).border_width).border_color(
            ActiveTheme::colors(app).border);
    }
    return element;
}

ui::Div apply_button_variant(ui::Div element, Variant variant, bool interactive, const ui::App& app) {
    return apply_button_variant_fills(std::move(element), variant, interactive, true, app);
}

// ------------------------------------------------------------------------------------------ builder

Button::Button(ui::ElementId id) { f_.id = std::move(id); }

Button& Button::operator=(Button&& other) noexcept {
    Styled::operator=(std::move(other));
    if (this != &other) f_ = std::move(other.f_);
    return *this;
}

ORVANE_BUILDER_SETTER(Button, label, ui::SharedString, label)
ORVANE_BUILDER_SETTER(Button, aria_label, ui::SharedString, aria_label)
ORVANE_BUILDER_SETTER(Button, content, ContentBuilder, content)
ORVANE_BUILDER_SETTER(Button, variant, Variant, variant)
ORVANE_BUILDER_SETTER(Button, size, Size, size)
ORVANE_BUILDER_SETTER(Button, full_width, bool, full_width)
ORVANE_BUILDER_SETTER(Button, is_icon_only, bool, is_icon_only)
ORVANE_BUILDER_SETTER(Button, width, float, width)
ORVANE_BUILDER_SETTER(Button, min_width, float, min_width)
ORVANE_BUILDER_SETTER(Button, height, float, height)
ORVANE_BUILDER_SETTER(Button, padding_x, float, padding_x)
ORVANE_BUILDER_SETTER(Button, text_size, float, text_size)
ORVANE_BUILDER_SETTER(Button, font_weight, ui::FontWeight, font_weight)
ORVANE_BUILDER_SETTER(Button, grow, bool, grow)
ORVANE_BUILDER_SETTER(Button, hover_bg, ui::Hsla, hover_bg)
ORVANE_BUILDER_SETTER(Button, radius, float, radius)
ORVANE_BUILDER_SETTER(Button, is_disabled, bool, is_disabled)
ORVANE_BUILDER_SETTER(Button, is_pending, bool, is_pending)
ORVANE_BUILDER_SETTER(Button, on_press, OnPress, on_press)
ORVANE_BUILDER_SETTER(Button, group_edge, GroupPlace, group_edge)

#undef ORVANE_BUILDER_SETTER

Button&& Button::recipe(ui::SharedString name) && {
    f_.recipes.push_back(std::move(name));
    return std::move(*this);
}
Button&& Button::group_defaults(Variant variant, Size size, bool disabled, bool full_width) && {
    if (!f_.variant) f_.variant = variant;
    if (!f_.size) f_.size = size;
    if (!f_.is_disabled) f_.is_disabled = disabled;
    if (!f_.full_width) f_.full_width = full_width;
    return std::move(*this);
}
Button&& Button::then_press(OnPress next) && {
    util::chain_press(f_.on_press, std::move(next));
    return std::move(*this);
}

// ------------------------------------------------------------------------------------------ render

ui::AnyElement Button::render(ui::Window& window, ui::App& app) && {
    const ui::FocusHandle focus = util::tab_stop_handle(element_id::scoped(f_.id, "focus"), window, app);
    const util::InteractionHandle slot = util::interaction(element_id::scoped(f_.id, "interaction"), window, app);

    // Theme: the default style with the recipes laid over it, then its defaults under ours.
    const ButtonStyle style = ActiveTheme::theme(app).components.button.resolve_named("button", f_.recipes);
    const ThemeColors& palette = ActiveTheme::colors(app);
    const Variant variant = f_.variant.value_or(style.variant.value_or(Variant::Primary));
    const Size size = f_.size.value_or(style.size.value_or(Size::Md));
    const std::optional<float> radius_choice = f_.radius ? f_.radius : style.radius;
    std::optional<ui::Hsla> hover_bg = f_.hover_bg;
    if (!hover_bg && style.hover_bg) hover_bg = style.hover_bg->resolve(palette);
    const auto resolve = [&](const std::optional<StyleColor>& c) -> std::optional<ui::Hsla> {
        return c ? std::optional(c->resolve(palette)) : std::nullopt;
    };
    const std::optional<ui::Hsla> theme_bg = resolve(style.background);
    const std::optional<ui::Hsla> theme_fg = resolve(style.foreground);
    const std::optional<ui::Hsla> theme_hover_fg = resolve(style.hover_foreground);
    const std::optional<ui::Hsla> theme_pressed_bg = resolve(style.pressed_bg);
    const std::optional<ui::Hsla> theme_pressed_fg = resolve(style.pressed_foreground);
    const std::optional<ui::Hsla> theme_disabled_fg = resolve(style.disabled_foreground);
    const float disabled_opacity = ActiveTheme::layout(app).disabled_opacity;

    const bool focusable = !f_.is_disabled.value_or(false);
    const bool interactive = focusable && !f_.is_pending;
    if (!interactive && slot.read(app) != util::Interaction{}) {
        slot.update(app, [](util::Interaction& i) { i = {}; });
    }

    // The resolved style: recipe style, instance values, then the caller's sx.
    const ButtonMetrics ladder = ButtonMetrics::of(size);
    util::Sx resolved = std::make_unique<ui::PartialStyle>(util::sx_blank());
    if (style.style) resolved->refine(*style.style);
    {
        ui::Div::PartialStyleBuilder b;
        b.style = std::move(*resolved);
        if (f_.height) b = std::move(b).h(ui::px(*f_.height));
        if (f_.width) b = std::move(b).w(ui::px(*f_.width));
        if (f_.padding_x) b = std::move(b).px(ui::px(*f_.padding_x));
        if (f_.text_size) b = std::move(b).text_size(*f_.text_size);
        if (f_.font_weight) b = std::move(b).font_weight(*f_.font_weight);
        if (f_.full_width.value_or(false) && !f_.width) b = std::move(b).w_full();
        if (f_.grow) b = std::move(b).flex_1().min_w(ui::px(0));
        if (f_.min_width) b = std::move(b).min_w(ui::px(*f_.min_width));
        if (f_.radius) b.style.corner_radii = util::sx_blank().corner_radii;
        if (f_.text_size) {
            b = std::move(b).line_height(
                ui::LineHeight::pixels(util::leading_for(*f_.text_size).value_or(ladder.line_height)));
        }
        *resolved = std::move(b.style);
    }
    if (sx_slot()) util::overlay_sx(*resolved, *sx_slot());

    const util::SxPixelSize pixel = util::sx_pixel_size(resolved);
    const bool width_is_fraction =
        resolved->width && resolved->width->unit == ui::layout::Unit::Percent;
    const util::PressStyle split = util::split_press_style(*resolved);
    const util::SxCorners corners = util::sx_radius(resolved);
    const float radius = radius_choice.value_or(util::control_radius(app));

    std::optional<util::FillPair> fade;
    if (interactive) {
        const std::optional<ui::Hsla> background = util::sx_background(sx_slot()) ? util::sx_background(sx_slot())
                                                                                  : theme_bg;
        fade = util::fade_endpoints(button_hover_colors(variant, app), background, hover_bg);
    }
    const ui::Hsla pressed_fill = theme_pressed_bg.value_or(button_pressed_fill(variant, app));

    ButtonMetrics metrics = ladder;
    if (f_.text_size) {
        metrics.text_size = *f_.text_size;
        metrics.line_height = util::leading_for(*f_.text_size).value_or(ladder.line_height);
    }
    if (f_.padding_x) metrics.padding_x = *f_.padding_x;
    const float height = f_.height.value_or(size.control_height());
    const a11y::Name name = a11y::Name::maybe(f_.aria_label ? f_.aria_label : f_.label);

    // The skin.
    ui::Div skin = ui::div()
                       .id(f_.id)
                       .flex_row()
                       .items_center()
                       .justify_center()
                       .flex_shrink_0()
                       .whitespace_nowrap()
                       .font_weight(f_.font_weight.value_or(ui::FontWeight::medium()))
                       .text_size(metrics.text_size)
                       .line_height(ui::LineHeight::pixels(metrics.line_height))
                       .h(ui::px(height));
    skin = util::round_sx_corners(group_radius_any(std::move(skin), f_.group_edge, radius), corners);
    if (f_.is_icon_only) {
        skin = std::move(skin).w(ui::px(size.icon_control_size()));
    } else {
        skin = std::move(skin).px(ui::px(metrics.padding_x)).gap(ui::px(metrics.gap));
    }
    if (f_.width) {
        skin = std::move(skin).w(ui::px(*f_.width));
    } else if (f_.full_width.value_or(false)) {
        skin = std::move(skin).w_full();
    }
    if (f_.grow) skin = std::move(skin).flex_1().min_w(ui::px(0));
    if (f_.min_width) skin = std::move(skin).min_w(ui::px(*f_.min_width));
    skin = apply_button_variant_fills(std::move(skin), variant, interactive, !fade.has_value(), app);
    if (f_.group_edge && variant == Variant::Outline) {
        skin = collapse_borders(std::move(skin), collapsed_border_sides(f_.group_edge->edge, f_.group_edge->vertical));
    }
    if (fade) {
        const std::optional<GroupPlace> place = f_.group_edge;
        anim::FillStyler shape = [place, radius, corners](ui::Div fill) {
            return util::round_sx_corners(group_radius_any(std::move(fill), place, radius), corners);
        };
        skin = anim::hover_fade_with_press(std::move(skin), element_id::scoped(f_.id, "fade"), fade->first,
                                           fade->second, pressed_fill, slot, shape, window, app);
    }
    util::apply_sx_style(skin.style_refinement(), split.skin);

    // Text colour from the theme; the caller's sx colour wins.
    const util::Interaction bits = interactive ? slot.read(app) : util::Interaction{};
    std::optional<ui::Hsla> text = theme_fg;
    if (!interactive) {
        if (theme_disabled_fg) text = theme_disabled_fg;
    } else if (bits.pressed) {
        if (theme_pressed_fg) {
            text = theme_pressed_fg;
        } else if (theme_hover_fg) {
            text = theme_hover_fg;
        }
    } else if (bits.hovered && theme_hover_fg) {
        text = theme_hover_fg;
    }
    if (const auto own = util::sx_text_color(sx_slot())) text = own;
    if (text) skin = std::move(skin).text_color(*text);

    const bool focused = focusable && focus.is_focused(window);
    if (f_.content) {
        util::InteractiveState state;
        state.is_hovered = bits.hovered;
        state.is_pressed = bits.pressed;
        state.is_focused = focused;
        state.is_focus_visible = focused && util::focus_visible(app);
        state.is_disabled = !focusable;
        state.is_pending = f_.is_pending;
        skin = std::move(skin).child(f_.content(state));
    } else if (f_.label) {
        skin = std::move(skin).child(ui::Text(*f_.label));
    }
    for (ui::AnyElement& c : f_.children) skin = std::move(skin).child(std::move(c));

    // The press wrapper keeps the resting footprint while the skin shrinks inside it.
    ui::Div outer;
    if (interactive && !f_.group_edge) {
        anim::PressBox box;
        box.height = pixel.height ? *pixel.height : height;
        if (!f_.is_icon_only) box.padding_x = metrics.padding_x;
        box.width = pixel.width ? pixel.width
                    : f_.width    ? f_.width
                    : f_.is_icon_only ? std::optional(size.icon_control_size())
                                    : std::nullopt;
        box.text_size = metrics.text_size;
        box.line_height = metrics.line_height;
        box.gap = metrics.gap;
        box.radius = radius;
        const bool grows = resolved->flex_grow && *resolved->flex_grow != 0;
        box.shrink_x = !width_is_fraction && !f_.full_width.value_or(false) && !f_.grow && !grows;
        box.scale = metrics.press_scale;
        if (ActiveTheme::reduce_motion(app)) {
            outer = anim::pressed_with_background(std::move(skin), box, pressed_fill, window, app);
        } else {
            outer = anim::pressed_with_background_ramp(std::move(skin), box, std::nullopt,
                                                       anim::PressRamp::BUTTON_PRESS, slot, window, app);
        }
    } else {
        outer = std::move(skin);
    }
    if (f_.grow) outer = std::move(outer).flex_1().min_w(ui::px(0));

    if (interactive && f_.on_press) {
        outer = std::move(outer).on_click(
            [handler = f_.on_press](const ui::ClickEvent& event, ui::Window& w, ui::App& a) { handler(event, w, a); });
    }
    if (interactive) {
        outer = util::cursor_interactive(util::track_interaction(std::move(outer), slot), app);
    }
    if (focusable) {
        outer = std::move(outer).track_focus(focus);
        if (const auto ring = uniform_ring_radius(f_.group_edge, radius, corners)) {
            outer = util::ring_overlay_if_focused(std::move(outer), focus, true, *ring, {}, window, app);
        } else {
            outer = util::ring_if_focused(std::move(outer), focus, true, {}, window, app);
        }
    }
    if (!interactive) outer = std::move(outer).opacity(disabled_opacity);
    util::apply_sx_style(outer.style_refinement(), split.slot);
    outer = a11y_named(std::move(outer), a11y::Role::Button, name).key_context("Button");
    if (focusable) outer = util::record_focus_bounds(std::move(outer), focus, window, app);
    return ui::AnyElement(std::move(outer));
}

}  // namespace orvane
