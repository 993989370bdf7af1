/*
 * Builds a small square close button that shows a caller's content, an icon or the default glyph.
 * decide gathers the focus handle, corners and colours into a Frame, skin paints the box,
 * press_slot wraps it so that it can shrink without moving its surroundings, and behaviour adds
 * the name and focus. The caller's sx is split in two: one half styles the box, the other the
 * outermost element. A disabled button skips the press slot and the focus tracking but keeps its
 * name and role.
 */
#include "orvane/components/close_button.hpp"

#include "foundation/builder_setter.hpp"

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
constexpr float BOX = 24;
constexpr float GLYPH = 16;
// At full press the 24 px box measures about 22.3 px.
constexpr float PRESS_SCALE = 0.93f;

// The default glyph: the close icon, 16 px, tinted with the foreground.
ui::Svg close_glyph(ui::Hsla color) {
    // The margins change the space taken and not the drawing: the 16 px glyph occupies 12 by 20 px
    // in the layout. They are equal on opposite sides, so it stays centred.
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

CloseButton::CloseButton(ui::ElementId id) { f_.id = std::move(id); }

CloseButton& CloseButton::operator=(CloseButton&&) noexcept = default;

ORVANE_BUILDER_SETTER(CloseButton, aria_label, ui::SharedString, aria_label)
ORVANE_BUILDER_SETTER(CloseButton, hover_bg, ui::Hsla, hover_bg)
ORVANE_BUILDER_SETTER(CloseButton, is_disabled, bool, is_disabled)
ORVANE_BUILDER_SETTER(CloseButton, radius, float, radius)
ORVANE_BUILDER_SETTER(CloseButton, content, ContentBuilder, content)
ORVANE_BUILDER_SETTER(CloseButton, on_press, OnPress, on_press)

#undef ORVANE_BUILDER_SETTER

CloseButton&& CloseButton::then_press(OnPress next) && {
    util::chain_press(f_.on_press, std::move(next));
    return std::move(*this);
}

// Settled once per render and then only read, so the box, its slot and the focus handling work
// from the same values.
struct CloseButton::Frame {
    ui::FocusHandle focus;
    std::optional<util::InteractionHandle> slot;  // only content built from the state needs one
    float radius = 0;
    util::SxCorners corners;
    // Always present, made from a blank style when the caller gives no sx, so neither half needs a
    // null test.
    util::PressStyle split;
    // Colours both the box's text and the default glyph: the sx text colour if set, else the
    // theme's muted one.
    ui::Hsla foreground;
};

ui::AnyElement CloseButton::render(ui::Window& window, ui::App& app) && {
    const Frame frame = decide(window, app);
    // The calls nest from the inside out: the box first, then the slot round it, then the name and
    // focus on whichever is outermost.
    return behaviour(press_slot(skin(frame, window, app), frame, window, app), frame, window, app);
}

CloseButton::Frame CloseButton::decide(ui::Window& window, ui::App& app) const {
    std::optional<util::InteractionHandle> slot;
    // Only content is built from the hover and press bits, so without it no interaction state is
    // requested.
    if (f_.content) {
        slot = util::interaction(element_id::scoped(f_.id, "interaction"), window, app);
        // A disabled button is no longer tracked, so bits left from a hover or press would stay
        // set and reach the content. The comparison avoids an update when they are already at
        // rest.
        if (f_.is_disabled && slot->read(app) != util::Interaction{}) slot->update(app, [](util::Interaction& i) { i = {}; });
    }
    return Frame{
        .focus = util::tab_stop_handle(element_id::scoped(f_.id, "focus"), window, app),
        .slot = std::move(slot),
        .radius = f_.radius.value_or(util::small_radius(app)),
        .corners = util::sx_radius(sx_slot()),
        .split = util::split_press_style(sx_slot() ? *sx_slot() : util::sx_blank()),
        .foreground = util::sx_text_color(sx_slot()).value_or(ActiveTheme::colors(app).muted),
    };
}

// The 24 px box: the default role's fill (a hover fade unless disabled) and the glyph, icon or content.
ui::Div CloseButton::skin(const Frame& frame, ui::Window& window, ui::App& app) {
    const ThemeColors& colors = ActiveTheme::colors(app);
    const std::optional<ui::Hsla> sx_bg = util::sx_background(sx_slot());
    ui::Div box = ui::div()
                      .id(f_.id)
                      .flex()
                      .items_center()
                      .justify_center()
                      .content_center()
                      .flex_shrink_0()
                      .w(ui::px(BOX))
                      .h(ui::px(BOX))
                      .p(ui::px(4))
                      .rounded(frame.radius)
                      .text_color(frame.foreground);
    // Corners from the sx go over the plain radius and win where they are set.
    box = util::round_sx_corners(std::move(box), frame.corners);
    if (f_.is_disabled) {
        // A disabled box keeps its resting fill, or the sx background, and is dimmed as a whole;
        // the hover colour plays no part.
        box.bg(sx_bg.value_or(colors.default_.color)).opacity(ActiveTheme::layout(app).disabled_opacity).layered();
    } else {
        // The fade starts from the default role's rest and hover fills, with the sx background and
        // the button's own hover colour passed in to adjust them.
        const util::FillPair fade =
            *util::fade_endpoints(util::FillPair{colors.default_.color, colors.default_.hover()}, sx_bg, f_.hover_bg);
        // The radius and corners are captured by value, so the styler does not depend on the
        // frame.
        anim::FillStyler shape = [radius = frame.radius, corners = frame.corners](ui::Div fill) {
            return util::round_sx_corners(std::move(fill).rounded(radius), corners);
        };
        box = anim::hover_fade(std::move(box), element_id::scoped(f_.id, "fade"), fade.first, fade.second, frame.slot,
                               std::nullopt, shape, window, app);
    }
    // Laid on after the defaults, so an sx size or padding replaces the 24 px box and its 4 px
    // padding.
    util::apply_sx_style(box.style_refinement(), frame.split.skin);

    // A disabled button counts as unfocused even if its handle still holds the focus, so neither
    // the content nor the ring shows it.
    const bool focused = !f_.is_disabled && frame.focus.is_focused(window);
    if (f_.content) {
        // The slot can be dereferenced here because decide fills it whenever content is set.
        util::InteractiveState state = util::interactive_state(frame.slot->read(app), focused, app);
        state.is_disabled = f_.is_disabled;
        box.child(f_.content(state));
    } else if (f_.icon) {
        // The icon is moved out of the button, so skin can run only once per button.
        box.child(std::move(*f_.icon));
    } else {
        box.child(close_glyph(frame.foreground));
    }
    // The ring goes round the box, which its press slot may outgrow where the parent stretches it.
    return util::ring_painted_body(std::move(box), util::shows_focus_ring(focused, app), true, frame.radius, app);
}

// Unless disabled, the slot that keeps the 24 px footprint while the box shrinks, and the press.
ui::Div CloseButton::press_slot(ui::Div skin, const Frame& frame, ui::Window& window, ui::App& app) const {
    // Returning here also leaves out the cursor, the pointer tracking and the click handler, so a
    // disabled button cannot fire on_press.
    if (f_.is_disabled) return skin;
    const util::SxPixelSize pixel = util::sx_pixel_size(sx_slot());
    anim::PressBox press;
    // Each side falls back by itself: an sx that sets only a 32 px width gives a 32 by 24 slot.
    press.height = pixel.height.value_or(BOX);
    press.width = pixel.width.value_or(BOX);
    press.text_size = 16;
    press.line_height = 16;
    press.gap = 0;
    press.radius = frame.radius;
    press.shrink_x = true;
    press.scale = PRESS_SCALE;
    skin = util::round_sx_corners(std::move(skin), frame.corners);
    ui::Div element = anim::pressed_with_background_ramp(std::move(skin), press, std::nullopt,
                                                         anim::PressRamp::CLOSE_BUTTON_PRESS, frame.slot, window, app);
    element = util::cursor_interactive(std::move(element), app);
    // The bits are tracked only if decide made a slot, that is, when there is content to read
    // them.
    if (frame.slot) element = util::track_interaction(std::move(element), *frame.slot);
    if (f_.on_press) {
        // The closure copies the handler, because the click comes after render has consumed the
        // button.
        element.on_click([handler = f_.on_press](const ui::ClickEvent& e, ui::Window& w, ui::App& app) {
            handler(e, w, app);
        });
    }
    return element;
}

// The accessible name (the locale's "Close" unless given) and, unless disabled, the focus.
ui::Div CloseButton::behaviour(ui::Div element, const Frame& frame, ui::Window& window, ui::App& app) const {
    // There is always a name, since the default glyph has no text for a screen reader to announce.
    const a11y::Name name =
        a11y::Name::labelled(f_.aria_label ? *f_.aria_label : i18n::ui_string(UiString::Close, app));
    element = a11y_named(std::move(element), a11y::Role::Button, name).key_context("Button");
    // Runs before the disabled exit, so the outer half of the sx applies in both cases.
    util::apply_sx_style(element.style_refinement(), frame.split.slot);
    if (f_.is_disabled) return element;
    element.track_focus(frame.focus);
    return util::record_focus_bounds(std::move(element), frame.focus, window, app);
}

}  // namespace orvane
