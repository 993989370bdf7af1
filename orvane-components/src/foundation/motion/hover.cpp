/*
 * Fades an element's fill between idle, hovered and pressed colours. One function does the work:
 * it learns the pointer's state from the caller's interaction slot or from a handler of its own,
 * chooses a target colour and hands it to a keyed tween. Before the first colour change, or with
 * fading off, the colour goes straight onto the element; after that an absolute child layer
 * carries it. The other public functions fix some of the arguments and forward to it.
 */
#include "orvane/color_math.hpp"
#include "orvane/components/anim.hpp"
#include "orvane/element_id.hpp"
#include "orvane/theme/provider.hpp"
#include "ui/window.hpp"

namespace orvane::anim {

namespace {

// An empty result means no fade. Reduced motion and a theme duration of 0 win over a requested
// one: a theme of 120 with a request of 300 gives 300, but a theme of 0 gives none. A request of 0
// also turns the fade off.
std::optional<std::uint64_t> fade_duration(std::optional<std::uint64_t> requested, const ui::App& app) {
    if (ActiveTheme::reduce_motion(app)) return std::nullopt;
    const std::uint64_t theme_ms = ActiveTheme::layout(app).hover_fade_ms;
    if (theme_ms == 0) return std::nullopt;
    const std::uint64_t ms = requested.value_or(theme_ms);
    if (ms == 0) return std::nullopt;
    return ms;
}

float fade_ease(HoverFadeEasing easing, float t) {
    switch (easing) {
        case HoverFadeEasing::EaseOut:
            return ease_out(t);
        case HoverFadeEasing::EaseSmooth:
            return ease_smooth(t);
    }
    return t;
}

}  // namespace

// Changes the element in place. fade_id keys both the hover state and the tween, so it must differ
// between elements and stay the same from one render to the next. `pressed` has an effect only
// together with a slot.
void apply_hover_fade(ui::Div& element, const ui::ElementId& fade_id, ui::Hsla idle, ui::Hsla hover,
                      std::optional<ui::Hsla> pressed, const std::optional<util::InteractionHandle>& slot,
                      std::optional<ui::Hsla> hover_border, bool suppressed, const FillStyler& fill,
                      std::optional<std::uint64_t> duration_ms, HoverFadeEasing easing, ui::Window& window,
                      ui::App& app) {
    const std::optional<std::uint64_t> duration = fade_duration(duration_ms, app);
    // The fill layer below is absolute; the element holds it whether it sits in the flow (every element
    // is a positioning parent) or is placed absolutely itself, which must stay as the caller set it.
    const auto state = window.keyed_state<HoverFade>(fade_id, [] { return HoverFade{}; });

    bool hovered = false;
    bool pressed_bit = false;
    if (slot) {
        const util::Interaction bits = slot->read(app);
        // The slot's hover bit is copied into the state, so a later call without a slot starts
        // from the same value. Comparing first avoids an update on each render.
        if (bits.hovered != state.read(app).hovered) state.update(app, [&](HoverFade& s) { s.hovered = bits.hovered; });
        hovered = bits.hovered;
        pressed_bit = bits.pressed;
    } else {
        // The hover style (empty without a border colour) is what makes a hover change redraw.
        element.hover([&](ui::Div::PartialStyleBuilder b) -> ui::Div::PartialStyleBuilder {
            // The hover border is applied on this path alone; a caller that passes a slot has to
            // style its border itself.
            if (hover_border) return std::move(b).border_color(*hover_border);
            return b;
        });
        element.on_hover(
            ui::Callback<void(bool, ui::Window&, ui::App&)>([state](bool now, ui::Window&, ui::App& app) {
                if (state.read(app).hovered != now)
                    state.update(app, [now](HoverFade& s) { s.hovered = now; });
            }));
        hovered = state.read(app).hovered;
    }

    ui::Hsla target = idle;
    // Pressed is tested first, so it wins over hover and still applies while `suppressed` holds
    // back the hover colour.
    if (slot && pressed_bit && pressed) {
        target = *pressed;
    } else if (hovered && !suppressed) {
        target = hover;
    }

    Tween<ui::Hsla> tween = Tween<ui::Hsla>::keyed(fade_id, "fade-color", target, window, app);
    // The colour has not changed since the tween began, so a plain background is enough and no
    // layer is added.
    if (tween.generation() == 0) {
        element.bg(target);
        return;
    }
    if (!duration) {
        // Passes true even when a zero duration is the reason, so the tween jumps to the target
        // and a fade enabled later does not start from an old colour.
        tween.snap_if_reduced(true);
        element.bg(target);
        return;
    }

    // The layer paints the fill from here on. A background left on the element would show through
    // a translucent layer and darken or tint it.
    element.style_refinement().background = std::optional<ui::Background>{};
    ui::Div layer = ui::div().absolute().inset(ui::px(0));
    // Runs before the colour is set, so it can shape the layer, but a background set in it is
    // replaced.
    if (fill) layer = fill(std::move(layer));
    // Reduced motion has already returned above through the empty duration, so false is right
    // here.
    if (!tween.animates(false)) {
        tween.settle();
        // The finished fade stays on the layer instead of returning to the element's own
        // background, so the shape given by `fill` remains in use.
        element.child(std::move(layer).bg(target));
        return;
    }
    // The easing is captured by value because the animation calls this after the function has
    // returned.
    const ui::Animation animation{std::chrono::milliseconds(*duration),
                                  [easing](float t) { return fade_ease(easing, t); }};
    // A new generation gives a new id, so a changed target starts its own run from tween.from().
    element.child(ui::animate(std::move(layer), element_id::indexed(fade_id, "fade", tween.generation()), animation,
                              [cell = tween.value(), from = tween.from(), target](ui::Div d, float t) {
                                  // The last frame uses the target itself, so neither the easing
                                  // nor the mixing leaves a slightly different colour.
                                  const ui::Hsla c = t >= 1 ? target : mix_oklab(from, target, t);
                                  *cell = c;
                                  return std::move(d).bg(c);
                              }));
}

// Exposes the full set of options for an element passed by value: it is changed in place here and
// then returned.
ui::Div hover_fade_with_duration_and_easing_suppressed(ui::Div element, const ui::ElementId& fade_id, ui::Hsla idle,
                                                       ui::Hsla hover, std::optional<ui::Hsla> pressed,
                                                       std::optional<util::InteractionHandle> slot,
                                                       std::optional<ui::Hsla> hover_border, bool suppressed,
                                                       const FillStyler& fill, std::optional<std::uint64_t> duration_ms,
                                                       HoverFadeEasing easing, ui::Window& window, ui::App& app) {
    apply_hover_fade(element, fade_id, idle, hover, pressed, slot, hover_border, suppressed, fill, duration_ms, easing,
                     window, app);
    return element;
}

// Uses the theme's duration and ease-out, with no pressed colour.
ui::Div hover_fade(ui::Div element, const ui::ElementId& fade_id, ui::Hsla idle, ui::Hsla hover,
                   std::optional<util::InteractionHandle> slot, std::optional<ui::Hsla> hover_border,
                   const FillStyler& fill, ui::Window& window, ui::App& app) {
    apply_hover_fade(element, fade_id, idle, hover, std::nullopt, slot, hover_border, false, fill, std::nullopt,
                     HoverFadeEasing::EaseOut, window, app);
    return element;
}

// As hover_fade, but the caller may give a duration; an empty one falls back to the theme's.
ui::Div hover_fade_with_duration(ui::Div element, const ui::ElementId& fade_id, ui::Hsla idle, ui::Hsla hover,
                                 std::optional<util::InteractionHandle> slot, std::optional<ui::Hsla> hover_border,
                                 const FillStyler& fill, std::optional<std::uint64_t> duration_ms, ui::Window& window,
                                 ui::App& app) {
    apply_hover_fade(element, fade_id, idle, hover, std::nullopt, slot, hover_border, false, fill, duration_ms,
                     HoverFadeEasing::EaseOut, window, app);
    return element;
}

ui::Div hover_fade_with_duration_and_easing(ui::Div element, const ui::ElementId& fade_id, ui::Hsla idle,
                                            ui::Hsla hover, std::optional<util::InteractionHandle> slot,
                                            std::optional<ui::Hsla> hover_border, const FillStyler& fill,
                                            std::optional<std::uint64_t> duration_ms, HoverFadeEasing easing,
                                            ui::Window& window, ui::App& app) {
    apply_hover_fade(element, fade_id, idle, hover, std::nullopt, slot, hover_border, false, fill, duration_ms,
                     easing, window, app);
    return element;
}

// The slot is required here, since the pressed state can be read from nowhere else.
ui::Div hover_fade_with_press(ui::Div element, const ui::ElementId& fade_id, ui::Hsla idle, ui::Hsla hover,
                              ui::Hsla pressed, const util::InteractionHandle& slot, const FillStyler& fill,
                              ui::Window& window, ui::App& app) {
    apply_hover_fade_with_press(element, fade_id, idle, hover, pressed, slot, fill, window, app);
    return element;
}

// For callers that hold the element by reference. It passes no hover border, because a slot is
// always given.
void apply_hover_fade_with_press(ui::Div& element, const ui::ElementId& fade_id, ui::Hsla idle, ui::Hsla hover,
                                 ui::Hsla pressed, const util::InteractionHandle& slot, const FillStyler& fill,
                                 ui::Window& window, ui::App& app) {
    apply_hover_fade(element, fade_id, idle, hover, pressed, slot, std::nullopt, false, fill, std::nullopt,
                     HoverFadeEasing::EaseOut, window, app);
}

}  // namespace orvane::anim
