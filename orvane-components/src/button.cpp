/*
 * Builds a push button: setters fill the builder's members, and render consumes them to produce
 * one element. Colours come from a per-variant table that the exported colour helpers share, while
 * text, padding and press scale come from a per-size ladder. Render first settles the choices left
 * open using the theme's style, then lays recipe, instance and sx values over each other, builds
 * an inner skin and, outside a group, wraps it in a press box. Hover and press bits live in a
 * keyed interaction slot that carries them from one frame to the next. Event tracking, focus,
 * opacity and the accessible name go on the outermost element, so they must follow the wrapping.
 */
#include "orvane/components/button.hpp"

#include <new>

#include "orvane/components/a11y.hpp"
#include "orvane/components/anim.hpp"
#include "orvane/components/focus.hpp"
#include "orvane/components/focus_ring.hpp"
#include "orvane/components/focus_visible.hpp"
#include "orvane/element_id.hpp"
#include "orvane/invariant.hpp"
#include "orvane/theme/metrics.hpp"
#include "orvane/theme/provider.hpp"
#include "ui/text/text_elements.hpp"
#include "ui/window.hpp"

namespace orvane {

namespace {

// Replaces the alpha (clamped), never multiplies it.
ui::Hsla with_alpha(ui::Hsla c, float a) { return {c.h, c.s, c.l, a}; }

// The fills and text colour of one variant. Hover and pressed differ only for Outline, which is
// also the only variant that sets the border flag.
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
    // Reached only by a value outside the enumerators, which then paints like Primary.
    return {c.accent.color, c.accent.hover(), c.accent.hover(), c.accent.foreground};
}

}  // namespace

// The size ladder. Render copies the result and overrides single entries, so a custom text size
// still keeps the gap and press scale of its size.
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
    // The optional always holds a pair here. For Outline it runs from fully transparent to the
    // default colour at 0.6 alpha.
    const VariantColors v = variant_colors(variant, app);
    return util::FillPair{v.rest, v.hover};
}

ui::Hsla button_pressed_fill(Variant variant, const ui::App& app) { return variant_colors(variant, app).pressed; }

ui::Hsla button_foreground(Variant variant, const ui::App& app) { return variant_colors(variant, app).text; }

// Text colour and border apply in every case. With `fills` false no background or hover and active
// style is set, whatever `interactive` says; render uses that when a fade layer paints the fill
// instead.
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

Button::Button(ui::ElementId id) : id_(std::move(id)) {}

// Assigns by destroying this object and move-constructing a new one in its place. The address test
// has to come first, because a chained setter returns a reference to this same object and
// destroying it would also destroy the source. Under noexcept, a move that threw would end the
// program rather than leave a destroyed object behind.
Button& Button::operator=(Button&& other) noexcept {
    // A builder assigned to itself (`b = std::move(b).label(x)`) must keep its members.
    if (this != &other) {
        this->~Button();
        ::new (static_cast<void*>(this)) Button(std::move(other));
    }
    return *this;
}

// Like the other setters, this changes the builder in place and returns a reference to it, not a
// new button. The reference is valid only as long as the builder it came from.
Button&& Button::label(ui::SharedString text) && {
    label_ = std::move(text);
    return std::move(*this);
}
Button&& Button::aria_label(ui::SharedString text) && {
    aria_label_ = std::move(text);
    return std::move(*this);
}
Button&& Button::content(ContentBuilder builder) && {
    content_ = std::move(builder);
    return std::move(*this);
}
// The set flag records that a choice was made, even when it equals the initial value, so neither
// group defaults nor the theme replace it.
Button&& Button::variant(Variant variant) && {
    variant_ = variant;
    variant_is_set_ = true;
    return std::move(*this);
}
Button&& Button::size(Size size) && {
    size_ = size;
    size_is_set_ = true;
    return std::move(*this);
}
Button&& Button::full_width(bool full) && {
    full_width_ = full;
    full_width_is_set_ = true;
    return std::move(*this);
}
Button&& Button::is_icon_only(bool icon_only) && {
    is_icon_only_ = icon_only;
    return std::move(*this);
}
Button&& Button::width(float px) && {
    width_ = px;
    return std::move(*this);
}
Button&& Button::min_width(float px) && {
    min_width_ = px;
    return std::move(*this);
}
Button&& Button::height(float px) && {
    height_ = px;
    return std::move(*this);
}
Button&& Button::padding_x(float px) && {
    padding_x_ = px;
    return std::move(*this);
}
Button&& Button::text_size(float px) && {
    text_size_ = px;
    return std::move(*this);
}
Button&& Button::font_weight(ui::FontWeight weight) && {
    font_weight_ = weight;
    return std::move(*this);
}
Button&& Button::grow(bool grow) && {
    grow_ = grow;
    return std::move(*this);
}
Button&& Button::hover_bg(ui::Hsla color) && {
    hover_bg_ = color;
    return std::move(*this);
}
Button&& Button::radius(float px) && {
    radius_ = px;
    return std::move(*this);
}
// Names accumulate over repeated calls and reach the theme in call order.
Button&& Button::recipe(ui::SharedString name) && {
    recipes_.push_back(std::move(name));
    return std::move(*this);
}
Button&& Button::is_disabled(bool disabled) && {
    is_disabled_ = disabled;
    is_disabled_is_set_ = true;
    return std::move(*this);
}
Button&& Button::is_pending(bool pending) && {
    is_pending_ = pending;
    return std::move(*this);
}
Button&& Button::on_press(OnPress handler) && {
    on_press_ = std::move(handler);
    return std::move(*this);
}
Button&& Button::group_edge(GroupPlace place) && {
    group_edge_ = place;
    return std::move(*this);
}
// Fills in only what the button did not choose itself: one that called is_disabled(false) stays
// enabled in a disabled group. Variant and size are also marked as set, so the theme's choices in
// render cannot replace the group's. The disabled and full-width flags stay unmarked, so a later
// call can change those two again.
Button&& Button::group_defaults(Variant variant, Size size, bool disabled, bool full_width) && {
    if (!variant_is_set_) {
        variant_ = variant;
        variant_is_set_ = true;
    }
    if (!size_is_set_) {
        size_ = size;
        size_is_set_ = true;
    }
    if (!is_disabled_is_set_) is_disabled_ = disabled;
    if (!full_width_is_set_) full_width_ = full_width;
    return std::move(*this);
}
Button&& Button::then_press(OnPress next) && {
    util::chain_press(on_press_, std::move(next));
    return std::move(*this);
}

// ------------------------------------------------------------------------------------------ render

ui::AnyElement Button::render(ui::Window& window, ui::App& app) && {
    // Both handles are keyed by scopes of the button's id, so the id must stay the same across
    // frames for focus and hover state to carry over.
    const ui::FocusHandle focus = util::tab_stop_handle(element_id::scoped(id_, "focus"), window, app);
    const util::InteractionHandle slot = util::interaction(element_id::scoped(id_, "interaction"), window, app);

    // Theme: the default style with the recipes laid over it, then its defaults under ours.
    const ButtonStyle style = ActiveTheme::theme(app).components.button.resolve_named("button", recipes_);
    const ThemeColors& palette = ActiveTheme::colors(app);
    // Must run before the metrics and colours are looked up, since those read size_ and variant_.
    // With a group size of Sm and a theme size of Lg, group_defaults has already marked the size
    // as set, so Sm stays.
    if (!variant_is_set_ && style.variant) variant_ = *style.variant;
    if (!size_is_set_ && style.size) size_ = *style.size;
    const std::optional<float> radius_choice = radius_ ? radius_ : style.radius;
    if (!hover_bg_ && style.hover_bg) hover_bg_ = style.hover_bg->resolve(palette);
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

    // A pending button remains focusable but not interactive: it keeps its focus tracking and
    // ring, yet takes no clicks, shows no hover or press and is dimmed like a disabled one.
    const bool focusable = !is_disabled_;
    const bool interactive = focusable && !is_pending_;
    // Interaction tracking is attached only while interactive, so a button disabled mid-hover
    // would keep its old bits and show them when enabled again. The comparison avoids updating the
    // slot on every render once it is clear.
    if (!interactive && slot.read(app) != util::Interaction{}) {
        slot.update(app, [](util::Interaction& i) { i = {}; });
    }

    // The resolved style: recipe style, instance values, then the caller's sx.
    const ButtonMetrics ladder = ButtonMetrics::of(size_);
    // Later layers win: recipe, then instance values, then sx. The merged record is what the pixel
    // size, press split, corners and growth tests below read, so each of them sees the final
    // value.
    util::Sx resolved = std::make_unique<ui::PartialStyle>(util::sx_blank());
    if (style.style) resolved->refine(*style.style);
    {
        ui::Div::PartialStyleBuilder b;
        b.style = std::move(*resolved);
        if (height_) b = std::move(b).h(ui::px(*height_));
        if (width_) b = std::move(b).w(ui::px(*width_));
        if (padding_x_) b = std::move(b).px(ui::px(*padding_x_));
        if (text_size_) b = std::move(b).text_size(*text_size_);
        if (font_weight_) b = std::move(b).font_weight(*font_weight_);
        // An explicit width beats full width, here and again on the skin.
        if (full_width_ && !width_) b = std::move(b).w_full();
        // The zero minimum lets a growing button shrink below its content's width. An explicit
        // min_width comes after it and replaces the zero.
        if (grow_) b = std::move(b).flex_1().min_w(ui::px(0));
        if (min_width_) b = std::move(b).min_w(ui::px(*min_width_));
        // An instance radius drops the recipe's corner radii; otherwise they would come back as
        // `corners` and be applied over it. Corners given through sx are laid on later and still
        // count.
        if (radius_) b.style.corner_radii = util::sx_blank().corner_radii;
        if (text_size_) {
            b = std::move(b).line_height(
                ui::LineHeight::pixels(util::leading_for(*text_size_).value_or(ladder.line_height)));
        }
        *resolved = std::move(b.style);
    }
    if (sx_slot()) util::overlay_sx(*resolved, *sx_slot());

    const util::SxPixelSize pixel = util::sx_pixel_size(resolved);
    // A percentage width depends on the parent, so the press box must not treat it as a width that
    // follows the content.
    const bool width_is_fraction =
        resolved->width && resolved->width->unit == ui::layout::Unit::Percent;
    const util::PressStyle split = util::split_press_style(*resolved);
    const util::SxCorners corners = util::sx_radius(resolved);
    const float radius = radius_choice.value_or(util::control_radius(app));

    std::optional<util::FillPair> fade;
    // Without interaction there is no fade, and the skin paints its resting fill directly. For the
    // fade's background, the caller's sx colour is preferred to the theme's.
    if (interactive) {
        const std::optional<ui::Hsla> background = util::sx_background(sx_slot()) ? util::sx_background(sx_slot())
                                                                                  : theme_bg;
        fade = util::fade_endpoints(button_hover_colors(variant_, app), background, hover_bg_);
    }
    const ui::Hsla pressed_fill = theme_pressed_bg.value_or(button_pressed_fill(variant_, app));

    ButtonMetrics metrics = ladder;
    if (text_size_) {
        metrics.text_size = *text_size_;
        metrics.line_height = util::leading_for(*text_size_).value_or(ladder.line_height);
    }
    // Text size and padding overrides go into this copy because both the skin and the press box
    // read it and need the same numbers.
    if (padding_x_) metrics.padding_x = *padding_x_;
    const float height = height_.value_or(size_.control_height());
    // The aria label takes precedence over the visible label. The label still supplies the name
    // when custom content replaces it on screen.
    const a11y::Name name = a11y::Name::maybe(aria_label_ ? aria_label_ : label_);

    // The skin.
    ui::Div skin = ui::div()
                       .id(id_)
                       .flex_row()
                       .items_center()
                       .justify_center()
                       .flex_shrink_0()
                       .whitespace_nowrap()
                       .font_weight(font_weight_.value_or(ui::FontWeight::medium()))
                       .text_size(metrics.text_size)
                       .line_height(ui::LineHeight::pixels(metrics.line_height))
                       .h(ui::px(height));
    skin = util::round_sx_corners(group_radius_any(std::move(skin), group_edge_, radius), corners);
    // An icon-only button gets a fixed width and no horizontal padding or gap. The width rules
    // that follow can still replace that width.
    if (is_icon_only_) {
        skin = std::move(skin).w(ui::px(size_.icon_control_size()));
    } else {
        skin = std::move(skin).px(ui::px(metrics.padding_x)).gap(ui::px(metrics.gap));
    }
    if (width_) {
        skin = std::move(skin).w(ui::px(*width_));
    } else if (full_width_) {
        skin = std::move(skin).w_full();
    }
    if (grow_) skin = std::move(skin).flex_1().min_w(ui::px(0));
    if (min_width_) skin = std::move(skin).min_w(ui::px(*min_width_));
    // When a fade exists the skin gets no fill of its own, as the fade supplies the resting, hover
    // and pressed colours.
    skin = apply_button_variant_fills(std::move(skin), variant_, interactive, !fade.has_value(), app);
    // Outline is the variant with a border, so only there are sides collapsed according to the
    // button's place in the group.
    if (group_edge_ && variant_ == Variant::Outline) {
        skin = collapse_borders(std::move(skin), collapsed_border_sides(group_edge_->edge, group_edge_->vertical));
    }
    if (fade) {
        const std::optional<GroupPlace> place = group_edge_;
        // Gives the fade's fill the same corner treatment as the skin, so the two outlines match.
        // Everything is captured by value, so the styler does not depend on this builder or on
        // render's locals.
        anim::FillStyler shape = [place, radius, corners](ui::Div fill) {
            return util::round_sx_corners(group_radius_any(std::move(fill), place, radius), corners);
        };
        skin = anim::hover_fade_with_press(std::move(skin), element_id::scoped(id_, "fade"), fade->first,
                                           fade->second, pressed_fill, slot, shape, window, app);
    }
    // Comes after the built-in styling so that the caller's values have the last word on the skin;
    // the other half of the split goes to the outer element further down.
    util::apply_sx_style(skin.style_refinement(), split.skin);

    // Text colour from the theme; the caller's sx colour wins.
    const util::Interaction bits = interactive ? slot.read(app) : util::Interaction{};
    // Picks one theme colour by state. A pressed button uses the pressed colour, else the hover
    // colour, else the resting one; disabled and pending buttons use the disabled colour, else the
    // resting one. If this and sx both give nothing, the variant's text colour set above remains.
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
    // Custom content replaces the label and is told the current state. Children are appended after
    // either one.
    if (content_) {
        util::InteractiveState state;
        state.is_hovered = bits.hovered;
        state.is_pressed = bits.pressed;
        state.is_focused = focused;
        state.is_focus_visible = focused && util::focus_visible(app);
        state.is_disabled = is_disabled_;
        state.is_pending = is_pending_;
        skin = std::move(skin).child(content_(state));
    } else if (label_) {
        skin = std::move(skin).child(ui::Text(*label_));
    }
    for (ui::AnyElement& c : children_) skin = std::move(skin).child(std::move(c));

    // The press wrapper keeps the resting footprint while the skin shrinks inside it.
    ui::Div outer;
    // Grouped buttons skip the press box, so the skin itself becomes the outer element.
    if (interactive && !group_edge_) {
        anim::PressBox box;
        box.height = pixel.height ? *pixel.height : height;
        if (!is_icon_only_) box.padding_x = metrics.padding_x;
        // The first known width wins: a pixel width from the merged style, then the instance
        // width, then the icon width. Otherwise none is passed.
        box.width = pixel.width ? pixel.width
                    : width_    ? width_
                    : is_icon_only_ ? std::optional(size_.icon_control_size())
                                    : std::nullopt;
        box.text_size = metrics.text_size;
        box.line_height = metrics.line_height;
        box.gap = metrics.gap;
        box.radius = radius;
        const bool grows = resolved->flex_grow && *resolved->flex_grow != 0;
        // Horizontal shrinking is allowed only when nothing ties the width to the parent. A
        // full-width or growing button therefore passes false, as does one whose sx sets a
        // non-zero flex grow.
        box.shrink_x = !width_is_fraction && !full_width_ && !grow_ && !grows;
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
    // The outer element is the one the parent lays out, so growth set on the skin alone would act
    // only inside the press box.
    if (grow_) outer = std::move(outer).flex_1().min_w(ui::px(0));

    if (interactive && on_press_) {
        // The handler is copied into the closure because the click arrives after this builder has
        // been consumed.
        outer = std::move(outer).on_click(
            [handler = on_press_](const ui::ClickEvent& event, ui::Window& w, ui::App& app) { handler(event, w, app); });
    }
    if (interactive) {
        outer = util::cursor_interactive(util::track_interaction(std::move(outer), slot), app);
    }
    if (focusable) {
        outer = std::move(outer).track_focus(focus);
        // If one radius fits the group place and corners, the ring is drawn as an overlay with it;
        // otherwise the ring call without a radius is used.
        if (const auto ring = uniform_ring_radius(group_edge_, radius, corners)) {
            outer = util::ring_overlay_if_focused(std::move(outer), focus, true, *ring, {}, window, app);
        } else {
            outer = util::ring_if_focused(std::move(outer), focus, true, {}, window, app);
        }
    }
    // Applied to the outer element, so skin, label and children dim together, for pending as well
    // as disabled buttons.
    if (!interactive) outer = std::move(outer).opacity(disabled_opacity);
    util::apply_sx_style(outer.style_refinement(), split.slot);
    outer = a11y_named(std::move(outer), a11y::Role::Button, name).key_context("Button");
    if (focusable) outer = util::record_focus_bounds(std::move(outer), focus, window, app);
    return ui::AnyElement(std::move(outer));
}

}  // namespace orvane
