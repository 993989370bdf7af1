/*
 * Eases a field's background, border and ring between its idle and hovered looks. The pointer's
 * state is kept under the field's id, picks the target look, and feeds three tweens whose colours
 * are drawn as layers filling the group. The ring is either a shadow on such a layer or, when it
 * has to escape clipping, an overlay returned beside the group. Running animations write the shown
 * value back through the tween's cell.
 */
#include <algorithm>

#include "orvane/color_math.hpp"
#include "orvane/components/anim.hpp"
#include "orvane/components/focus_ring.hpp"
#include "orvane/element_id.hpp"
#include "orvane/theme/provider.hpp"
#include "ui/window.hpp"

namespace orvane::anim {

namespace {

constexpr std::chrono::milliseconds CHROME_MS{150};

// Whether the pointer is over the group.
struct ChromeHover {
    bool hovered = false;
};

// Hue, saturation and lightness stay, so fading a colour to its cleared form changes just its
// opacity.
ui::Hsla clear(ui::Hsla c) {
    c.a = 0;
    return c;
}

// The end returns `to` itself, free of rounding. Before that, colours mix in Oklab and widths
// linearly: a spread going from 0 to 4 is 2 at e = 0.5.
FieldRing ring_at(const FieldRing& from, const FieldRing& to, float e) {
    if (e >= 1) return to;
    return {mix_oklab(from.color, to.color, e), from.spread + (to.spread - from.spread) * e,
            mix_oklab(from.gap_color, to.gap_color, e), from.gap + (to.gap - from.gap) * e};
}

// A layer covering the group, under its content.
ui::Div chrome_layer(float radius) { return ui::div().absolute().inset(ui::px(0)).rounded(radius); }

// The layer with a colour eased along `tween` (or settled on its target), applied by `paint`.
template <class Paint>
ui::AnyElement colour_layer(ui::Div layer, Tween<ui::Hsla>& tween, const ui::ElementId& id, ui::SharedString label,
                            bool reduced, Paint paint) {
    // With nothing to animate the tween is settled and the target painted directly, without an
    // animation element.
    if (!tween.animates(reduced)) {
        tween.settle();
        return paint(std::move(layer), tween.target());
    }
    // The generation is part of the id, so each new target gets an animation of its own instead of
    // continuing the last one.
    return ui::animate(std::move(layer), element_id::indexed(id, std::move(label), tween.generation()),
                       ui::Animation{CHROME_MS, easing(Curve::Smooth)},
                       [cell = tween.value(), from = tween.from(), target = tween.target(), paint](ui::Div d, float t) {
                           *cell = t >= 1 ? target : mix_oklab(from, target, t);
                           return paint(std::move(d), *cell);
                       });
}

}  // namespace

// With a gap of 2 the colour spreads 4 and the background colour covers the inner 2, so the
// visible band is 2 wide, as it is without a gap.
FieldRing focus_ring_endpoint(const ui::App& app) {
    const ThemeColors& colors = ActiveTheme::colors(app);
    const float gap = ActiveTheme::layout(app).focus_ring_gap;
    if (!(gap > 0)) return {colors.focus, 2, ui::transparent_black(), 0};
    return {colors.focus, 2 + gap, colors.background, gap};
}

FieldRing danger_ring_endpoint(const ui::App& app) {
    return {ActiveTheme::colors(app).danger.color, 2, ui::transparent_black(), 0};
}

ui::BoxShadows field_ring_shadows(const FieldRing& ring) {
    const ui::BoxShadow band{ring.color, {0, 0}, 1, ring.spread};
    if (!(ring.gap > 0)) return {band};
    return {band, ui::BoxShadow{ring.gap_color, {0, 0}, 1, ring.gap}};
}

// The group comes back with its layers, a flag telling whether the ring is handled here, and an
// overlay that is filled just for an escaping ring. When the flag is false the ring has not been
// drawn by this function.
ChromeRamp field_chrome_ramp(ui::Div group, const ui::ElementId& id, const FieldChrome& idle,
                             const std::optional<FieldChrome>& hovered, const ui::BoxShadows& base_shadows, float radius,
                             bool ring_escapes_clip, ui::Window& window, ui::App& app) {
    const auto hover = window.keyed_state<ChromeHover>(element_id::scoped(id, "chrome-hover"), [] { return ChromeHover{}; });
    group.hover([](ui::Div::PartialStyleBuilder b) { return b; })
        .on_hover(
            ui::Callback<void(bool, ui::Window&, ui::App&)>([hover](bool now, ui::Window&, ui::App& app) {
                // Updates the state on a real change alone, so repeated reports of the same value
                // cost nothing.
                if (hover.read(app).hovered != now)
                    hover.update(app, [now](ChromeHover& h) { h.hovered = now; });
            }));

    const bool is_hovered = hovered && hover.read(app).hovered;
    const FieldChrome& target = is_hovered ? *hovered : idle;
    // The look not being shown now. Without a hovered look there is none, and the target stays
    // idle.
    const FieldChrome* other = hovered ? (is_hovered ? &idle : &*hovered) : nullptr;
    FieldRing ring_target;
    if (target.ring) {
        ring_target = *target.ring;
    } else if (other && other->ring) {
        // The target has no ring but the other look does, so the ring shrinks to nothing in its
        // own colour instead of shifting toward another one.
        ring_target = {clear(other->ring->color), 0, clear(other->ring->gap_color), 0};
    } else {
        ring_target = {ui::transparent_black(), 0, ui::transparent_black(), 0};
    }

    const bool reduced = ActiveTheme::reduce_motion(app);
    Tween<ui::Hsla> bg = Tween<ui::Hsla>::keyed(id, "chrome-bg", target.bg, window, app);
    Tween<ui::Hsla> border = Tween<ui::Hsla>::keyed(id, "chrome-border", target.border, window, app);
    Tween<FieldRing> ring = Tween<FieldRing>::keyed(id, "chrome-ring", ring_target, window, app);
    bg.snap_if_reduced(reduced);
    border.snap_if_reduced(reduced);
    ring.snap_if_reduced(reduced);
    // Until one of the tweens has moved on from generation 0, the group keeps its own styling and
    // gets no extra layers.
    if (bg.generation() == 0 && border.generation() == 0 && ring.generation() == 0) return {std::move(group), false, {}};

    group.relative();
    // The border layer draws the border from here on, so the group's own is removed to avoid two
    // borders.
    group.style_refinement().border_widths = ui::Edges<float>::all(0);
    if ((idle.ring || target.ring) && !base_shadows.empty()) group.shadow(base_shadows);

    // The wider of the two is used: with an idle border of 1 and a hovered one of 0, the hovered
    // layer stays 1 wide and its colour can fade out.
    const float border_width = std::max(idle.border_width, target.border_width);
    group
        .child(colour_layer(chrome_layer(radius), bg, id, "chrome-bg", reduced,
                            [](ui::Div d, ui::Hsla c) { return std::move(d).bg(c); }))
        .child(colour_layer(chrome_layer(radius).border(border_width), border, id, "chrome-border", reduced,
                            [](ui::Div d, ui::Hsla c) { return std::move(d).border_color(c); }));
    if (ring.generation() == 0) return {std::move(group), false, {}};

    const bool moving = ring.animates(reduced);
    if (!moving) ring.settle();
    const ui::Animation track{CHROME_MS, easing(Curve::Out)};
    const ui::ElementId ring_id = element_id::indexed(id, "chrome-ring", ring.generation());
    if (!ring_escapes_clip) {
        ui::Div layer = chrome_layer(radius);
        if (!moving) return {std::move(group).child(std::move(layer).shadow(field_ring_shadows(ring.target()))), true, {}};
        return {std::move(group).child(ui::animate(std::move(layer), ring_id, track,
                                                   [cell = ring.value(), from = ring.from(), to = ring.target()](
                                                       ui::Div d, float t) {
                                                       *cell = ring_at(from, to, t);
                                                       return std::move(d).shadow(field_ring_shadows(*cell));
                                                   })),
                true, {}};
    }

    // The escaping ring is the theme's ring overlay, faded by how far the ring has spread.
    const FieldRing& shown = ring.target().spread > 0 ? ring.target() : ring.from();
    const float full = shown.spread;
    // A spread of 1 out of 4 gives an opacity of 0.25. The test on `full` avoids dividing by zero.
    const auto fraction = [full](float spread) { return full > 0 ? std::clamp(spread / full, 0.0f, 1.0f) : 0.0f; };
    ui::Div overlay = util::ring_overlay(radius, shown.gap > 0, shown.color, app);
    // A settled ring is fully opaque when its target has a spread and invisible otherwise.
    if (!moving) return {std::move(group), true, ui::AnyElement(std::move(overlay).opacity(fraction(ring.target().spread)))};
    return {std::move(group), true,
            ui::AnyElement(ui::animate(std::move(overlay), ring_id, track,
                                       [cell = ring.value(), from = ring.from(), to = ring.target(), fraction](
                                           ui::Div d, float t) {
                                           *cell = ring_at(from, to, t);
                                           return std::move(d).opacity(fraction(cell->spread));
                                       }))};
}

}  // namespace orvane::anim
