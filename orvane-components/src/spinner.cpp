/*
 * Renders a loading indicator: the built-in arc icon when no glyph is given, otherwise the
 * caller's glyph centred in a square box of the same diameter. Colour, diameter and the
 * reduced-motion setting are resolved first and shared by both branches. With motion allowed,
 * ui::animate drives an SVG through turned, which maps progress to a rotation. Both branches end
 * in a root div that carries the id and a localized loading name for assistive technology.
 */
#include "orvane/components/spinner.hpp"

#include <chrono>
#include <cmath>
#include <numbers>

#include "orvane/components/a11y.hpp"
#include "orvane/components/i18n.hpp"
#include "orvane/components/icons.hpp"
#include "orvane/theme/provider.hpp"
#include "orvane/theme/theme.hpp"
#include "ui/animation.hpp"
#include "ui/drawing/drawing.hpp"

namespace orvane {

std::string_view SpinnerSize::label() const noexcept {
    return name();
}

float spin_fraction(float delta) noexcept {
    if (!std::isfinite(delta)) return 0;
    return delta < 0 ? 0 : delta > 1 ? 1 : delta;
}

namespace {

constexpr float TURN = 2 * std::numbers::pi_v<float>;

ui::Animation spin(std::uint64_t duration_ms) {
    return ui::Animation{std::chrono::duration<double, std::milli>(static_cast<double>(duration_ms)),
                         ui::linear, true};
}

// Progress 0.25 gives a quarter turn, about 1.571 radians.
ui::Svg turned(ui::Svg svg, float delta) {
    return std::move(svg).rotate(spin_fraction(delta) * TURN);
}

}  // namespace

ui::AnyElement Spinner::render(ui::Window&, ui::App& app) && {
    const ThemeColors& colors = ActiveTheme::colors(app);
    // An explicit colour wins; Color::Default maps to the theme's muted colour rather than to a
    // role lookup.
    const ui::Hsla color = current_color_             ? *current_color_
                           : color_ == Color::Default ? colors.muted
                                                      : colors.role(color_).color;
    const float diameter = size_px_.value_or(size_.px());
    const bool reduced = ActiveTheme::reduce_motion(app);

    ui::AnyElement glyph;
    if (glyph_.empty()) {
        ui::Svg arc = ui::svg()
                          .path(ui::SharedString(std::string_view(icons::SPINNER)))
                          .size(ui::px(diameter))
                          .flex_shrink_0()
                          .color(color);
        arc = util::apply_sx(std::move(arc), sx_slot());
        if (reduced) {
            glyph = std::move(arc);
        } else {
            glyph = ui::animate(std::move(arc), id_, spin(duration_ms_), turned);
        }
    } else {
        ui::Div container = ui::div()
                                .flex()
                                .items_center()
                                .justify_center()
                                .size(ui::px(diameter))
                                .flex_shrink_0()
                                .text_color(color);
        if (ui::Svg* svg = glyph_.as<ui::Svg>()) {
            // Tinted like the arc, whatever text colour it would inherit; only an SVG element turns.
            ui::Svg own = std::move(*svg).color(color);
            if (reduced) {
                container = std::move(container).child(std::move(own));
            } else {
                container =
                    std::move(container).child(ui::animate(std::move(own), id_, spin(duration_ms_), turned));
            }
            glyph = util::apply_sx(std::move(container), sx_slot());
        } else {
            // The sx style goes on while the container is still a Div, because the animated branch
            // below wraps it into another element.
            container = util::apply_sx(std::move(container).child(std::move(glyph_)), sx_slot());
            if (reduced) {
                glyph = std::move(container);
            } else {
                // The animation keeps its clock running though nothing turns.
                glyph = ui::animate(std::move(container), id_, spin(duration_ms_),
                                    [](ui::Div d, float) { return d; });
            }
        }
    }

    ui::Div root = ui::div().id(id_).flex().flex_shrink_0().child(std::move(glyph));
    return a11y_named(std::move(root), a11y::Role::Status,
                      a11y::Name::labelled(i18n::ui_string(UiString::Loading, app)));
}

}  // namespace orvane
