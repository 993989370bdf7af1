/*
 * Draws a small close button and attaches its press, focus and accessible name. The && setters
 * fill in the button, and render consumes it, building the box, then its content, then the outer
 * element with press effect and handlers. An interaction handle exists only when custom content is
 * set, because that content is told about hover and press. A disabled button gets a plain dimmed
 * box, without fade, click or focus.
 */
#include "orvane/components/close_button.hpp"

#include <new>

#include "orvane/components/a11y.hpp"
#include "orvane/components/anim.hpp"
#include "orvane/components/focus.hpp"
#include "orvane/components/focus_ring.hpp"
#include "orvane/components/focus_visible.hpp"
#include "orvane/components/i18n.hpp"
#include "orvane/components/icons.hpp"
#include "orvane/element_id.hpp"
#include "orvane/theme/metrics.hpp"
#include "orvane/theme/provider.hpp"
#include "ui/drawing/drawing.hpp"
#include "ui/window.hpp"

namespace orvane {

namespace {
// Default side of the box, size of the glyph within it, and the press scale: 0.93 of 24 px is
// 22.32 px.
constexpr float BOX = 24;
constexpr float GLYPH = 16;
constexpr float PRESS_SCALE = 0.93f;

// The default glyph: the close icon, 16 px, tinted with the foreground.
ui::Svg close_glyph(ui::Hsla color) {
    // With its margins the glyph takes up 12 px across (16 - 2 - 2) and 20 px down (16 + 2 + 2),
    // though it is drawn at 16 by 16.
    return ui::Svg()
        .path(icons::CLOSE)
        .color(color)
        .w(ui::px(GLYPH))
        .h(ui::px(GLYPH))
        .flex_shrink_0()
        .mx(ui::px(-2))
        .my(ui::px(2));
}

}  // namespace

CloseButton::CloseButton(ui::ElementId id) : id_(std::move(id)) {}

CloseButton& CloseButton::operator=(CloseButton&& other) noexcept {
    // A builder assigned to itself must keep its members.
    if (this != &other) {
        // Assignment destroys the old object and builds the new one in the same storage, so a new
        // member needs handling only in the move constructor.
        this->~CloseButton();
        ::new (static_cast<void*>(this)) CloseButton(std::move(other));
    }
    return *this;
}

CloseButton&& CloseButton::aria_label(ui::SharedString label) && {
    aria_label_ = std::move(label);
    return std::move(*this);
}
CloseButton&& CloseButton::hover_bg(ui::Hsla color) && {
    hover_bg_ = color;
    return std::move(*this);
}
CloseButton&& CloseButton::is_disabled(bool disabled) && {
    is_disabled_ = disabled;
    return std::move(*this);
}
CloseButton&& CloseButton::radius(float px) && {
    radius_ = px;
    return std::move(*this);
}
CloseButton&& CloseButton::content(ContentBuilder builder) && {
    content_ = std::move(builder);
    return std::move(*this);
}
// Replaces whatever handler is set, including a chain built by then_press, so it has to be called
// first.
CloseButton&& CloseButton::on_press(OnPress handler) && {
    on_press_ = std::move(handler);
    return std::move(*this);
}
CloseButton&& CloseButton::then_press(OnPress next) && {
    util::chain_press(on_press_, std::move(next));
    return std::move(*this);
}

ui::AnyElement CloseButton::render(ui::Window& window, ui::App& app) && {
    const ui::FocusHandle focus = util::tab_stop_handle(element_id::scoped(id_, "focus"), window, app);
    std::optional<util::InteractionHandle> slot;
    if (content_) {
        slot = util::interaction(element_id::scoped(id_, "interaction"), window, app);
        // A disabled button is not tracked, so hover or press left from when it was enabled would
        // stay and reach the content. The check avoids a write on frames where the state is
        // already clear.
        if (is_disabled_ && slot->read(app) != util::Interaction{}) {
            slot->update(app, [](util::Interaction& i) { i = {}; });
        }
    }

    const ThemeColors& colors = ActiveTheme::colors(app);
    const float radius = radius_.value_or(util::small_radius(app));
    const util::SxCorners corners = util::sx_radius(sx_slot());
    const float disabled_opacity = ActiveTheme::layout(app).disabled_opacity;

    const std::optional<ui::Hsla> sx_bg = util::sx_background(sx_slot());
    // Used only while disabled, when no fade supplies the fill; a background from the caller's
    // style wins over the theme's.
    const ui::Hsla resting = sx_bg.value_or(colors.default_.color);
    std::optional<util::FillPair> fade;
    if (!is_disabled_) {
        fade = util::fade_endpoints(util::FillPair{colors.default_.color, colors.default_.hover()}, sx_bg, hover_bg_);
    }
    // A button without a label is announced with the localized word for closing, so it always
    // passes on a name.
    const a11y::Name name =
        a11y::Name::labelled(aria_label_ ? *aria_label_ : i18n::ui_string(UiString::Close, app));
    const util::PressStyle split = util::split_press_style(sx_slot() ? *sx_slot() : util::sx_blank());
    const util::SxPixelSize pixel = util::sx_pixel_size(sx_slot());
    // One colour serves both the box's text and the default glyph, so a text colour in the
    // caller's style recolours the icon too.
    const ui::Hsla foreground = util::sx_text_color(sx_slot()).value_or(colors.muted);

    ui::Div box = ui::div()
                      .id(id_)
                      .flex()
                      .items_center()
                      .justify_center()
                      .content_center()
                      .flex_shrink_0()
                      .w(ui::px(BOX))
                      .h(ui::px(BOX))
                      .p(ui::px(4))
                      .rounded(radius)
                      .text_color(foreground);
    box = util::round_sx_corners(std::move(box), corners);
    if (is_disabled_) box = std::move(box).bg(resting);
    if (fade) {
        // Gives the fade's fill the same rounding as the box; copies are captured so it does not
        // refer to render's locals.
        anim::FillStyler shape = [radius, corners](ui::Div fill) {
            return util::round_sx_corners(std::move(fill).rounded(radius), corners);
        };
        box = anim::hover_fade(std::move(box), element_id::scoped(id_, "fade"), fade->first, fade->second, slot,
                               std::nullopt, shape, window, app);
    }
    if (is_disabled_) box = std::move(box).opacity(disabled_opacity);
    util::apply_sx_style(box.style_refinement(), split.skin);

    const bool focused = !is_disabled_ && focus.is_focused(window);
    // Custom content comes first, then an icon, then the default glyph. Reading the slot here
    // relies on the same content_ check that created it above.
    if (content_) {
        const util::Interaction bits = slot->read(app);
        util::InteractiveState state;
        state.is_hovered = bits.hovered;
        state.is_pressed = bits.pressed;
        // focused is already false for a disabled button, so content never sees it as both focused
        // and disabled.
        state.is_focused = focused;
        state.is_focus_visible = focused && util::focus_visible(app);
        state.is_disabled = is_disabled_;
        box = std::move(box).child(content_(state));
    } else if (icon_) {
        box = std::move(box).child(std::move(*icon_));
    } else {
        box = std::move(box).child(close_glyph(foreground));
    }

    ui::Div element;
    if (!is_disabled_) {
        box = util::round_sx_corners(std::move(box), corners);
        anim::PressBox press;
        // A pixel size from the caller's style replaces the default 24, so the press effect works
        // from the size actually asked for.
        press.height = pixel.height.value_or(BOX);
        press.width = pixel.width.value_or(BOX);
        press.text_size = 16;
        press.line_height = 16;
        press.gap = 0;
        press.radius = radius;
        press.shrink_x = true;
        press.scale = PRESS_SCALE;
        element = anim::pressed_with_background_ramp(std::move(box), press, std::nullopt,
                                                     anim::PressRamp::CLOSE_BUTTON_PRESS, slot, window, app);
        element = util::cursor_interactive(std::move(element), app);
        if (slot) element = util::track_interaction(std::move(element), *slot);
        // The handler is attached only if there is one; without it the button still shows its
        // hover and press effects.
        if (on_press_) {
            element = std::move(element).on_click(
                [handler = on_press_](const ui::ClickEvent& e, ui::Window& w, ui::App& app) { handler(e, w, app); });
        }
    } else {
        element = std::move(box);
    }
    element = a11y_named(std::move(element), a11y::Role::Button, name).key_context("Button");
    util::apply_sx_style(element.style_refinement(), split.slot);
    // Role, name and outer style apply to a disabled button too; focus tracking, the ring and the
    // recorded bounds are only for an enabled one.
    if (is_disabled_) return ui::AnyElement(std::move(element));

    element = std::move(element).track_focus(focus);
    element = util::ring_overlay_if_focused(std::move(element), focus, true, radius, {}, window, app);
    element = util::record_focus_bounds(std::move(element), focus, window, app);
    return ui::AnyElement(std::move(element));
}

}  // namespace orvane
