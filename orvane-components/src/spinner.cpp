#include "orvane/components/spinner.hpp"

#include "builder_setter.hpp"

#include <chrono>
#include <cmath>
#include <numbers>

#include "orvane/components/a11y.hpp"
#include "orvane/components/i18n.hpp"
#include "orvane/components/icons.hpp"
#include "orvane/theme/provider.hpp"
#include "orvane/theme/theme.hpp"
#include "ui/animation.hpp"
#include "ui/drawing.hpp"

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

ui::Svg turned(ui::Svg svg, float delta) {
    return std::move(svg).rotate(spin_fraction(delta) * TURN);
}

}  // namespace

// ------------------------------------------------------------------------------------------ builder

Spinner::Spinner(ui::ElementId id) { f_.id = std::move(id); }

Spinner& Spinner::operator=(Spinner&& other) noexcept {
    Styled::operator=(std::move(other));
    if (this != &other) f_ = std::move(other.f_);
    return *this;
}

ORVANE_BUILDER_SETTER(Spinner, size, SpinnerSize, size)
ORVANE_BUILDER_SETTER(Spinner, size_px, float, size_px)
ORVANE_BUILDER_SETTER(Spinner, current_color, ui::Hsla, current_color)
ORVANE_BUILDER_SETTER(Spinner, glyph, ui::AnyElement, glyph)

#undef ORVANE_BUILDER_SETTER

Spinner&& Spinner::color(Color color) && {
    f_.color = color;
    f_.current_color.reset();
    return std::move(*this);
}
Spinner&& Spinner::duration_ms(std::uint64_t ms) && {
    f_.duration_ms = ms == 0 ? 1 : ms;
    return std::move(*this);
}

// ------------------------------------------------------------------------------------------ render

ui::AnyElement Spinner::render(ui::Window&, ui::App& app) && {
    const ThemeColors& colors = ActiveTheme::colors(app);
    const ui::Hsla color = f_.current_color             ? *f_.current_color
                           : f_.color == Color::Default ? colors.muted
                                                      : colors.role(f_.color).color;
    const float diameter = f_.size_px.value_or(f_.size.px());
    const bool reduced = ActiveTheme::reduce_motion(app);

    ui::AnyElement glyph;
    if (f_.glyph.empty()) {
        ui::Svg arc = ui::svg()
                          .path(ui::SharedString(std::string_view(icons::SPINNER)))
                          .size(ui::px(diameter))
                          .flex_shrink_0()
                          .color(color);
        arc = util::apply_sx(std::move(arc), sx_slot());
        if (reduced) {
            glyph = std::move(arc);
        } else {
            glyph = ui::animate(std::move(arc), f_.id, spin(f_.duration_ms), turned);
        }
    } else {
        ui::Div container = ui::div()
                                .flex()
                                .items_center()
                                .justify_center()
                                .size(ui::px(diameter))
                                .flex_shrink_0()
                                .text_color(color);
        if (ui::Svg* svg = f_.glyph.as<ui::Svg>()) {
            // Tinted like the arc, whatever text colour it would inherit; only an SVG element turns.
            ui::Svg own = std::move(*svg).color(color);
            if (reduced) {
                container = std::move(container).child(std::move(own));
            } else {
                container =
                    std::move(container).child(ui::animate(std::move(own), f_.id, spin(f_.duration_ms), turned));
            }
            glyph = util::apply_sx(std::move(container), sx_slot());
        } else {
            container = util::apply_sx(std::move(container).child(std::move(f_.glyph)), sx_slot());
            if (reduced) {
                glyph = std::move(container);
            } else {
                // The animation keeps its clock running though nothing turns.
                glyph = ui::animate(std::move(container), f_.id, spin(f_.duration_ms),
                                    [](ui::Div d, float) { return d; });
            }
        }
    }

    ui::Div root = ui::div().id(f_.id).flex().flex_shrink_0().child(std::move(glyph));
    return a11y_named(std::move(root), a11y::Role::Status,
                      a11y::Name::labelled(i18n::ui_string(UiString::Loading, app)));
}

}  // namespace orvane
