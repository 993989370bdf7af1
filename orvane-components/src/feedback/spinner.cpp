/*
 * Draws a turning loading indicator from either a built-in arc or a glyph the caller supplies. The
 * builder setters fill f_, and render consumes it: it settles one colour and one diameter, passes
 * both to arc or caller_glyph, and wraps the result in a root announced as a status. Both paths
 * take their clock from spin and their angle from turned, and both leave the animation out when
 * the theme asks for reduced motion.
 */
#include "orvane/components/spinner.hpp"

#include "foundation/builder_setter.hpp"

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

// Non-finite input is tested first because NaN fails both comparisons below and would come through
// unchanged. So 1.2 gives 1 and -0.5 gives 0, but infinity gives 0, not 1.
float spin_fraction(float delta) noexcept {
    if (!std::isfinite(delta)) return 0;
    return delta < 0 ? 0 : delta > 1 ? 1 : delta;
}

namespace {

constexpr float TURN = 2 * std::numbers::pi_v<float>;

// Linear easing keeps the angular speed even; a curve would make the glyph speed up and slow down
// within a turn.
ui::Animation spin(std::uint64_t duration_ms) {
    return ui::Animation{std::chrono::duration<double, std::milli>(static_cast<double>(duration_ms)),
                         ui::linear, true};
}

// The bounds are ignored, as the angle depends on progress alone. Progress 0.25 gives a quarter
// turn, and 0 and 1 give the same orientation, so the end of a turn meets its start without a
// jump.
ui::PaintEffect turned(float delta, ui::Bounds) { return ui::PaintEffect{{}, 1, spin_fraction(delta) * TURN}; }

}  // namespace

// ------------------------------------------------------------------------------------------ builder

Spinner::Spinner(ui::ElementId id) { f_.id = std::move(id); }

Spinner& Spinner::operator=(Spinner&&) noexcept = default;

ORVANE_BUILDER_SETTER(Spinner, size, SpinnerSize, size)
ORVANE_BUILDER_SETTER(Spinner, size_px, float, size_px)
ORVANE_BUILDER_SETTER(Spinner, current_color, ui::Hsla, current_color)
ORVANE_BUILDER_SETTER(Spinner, glyph, ui::AnyElement, glyph)

#undef ORVANE_BUILDER_SETTER

Spinner&& Spinner::color(Color color) && {
    // Render prefers current_color whenever it is set, so it has to be dropped here for a role
    // chosen later to win over an explicit colour chosen earlier.
    f_.color = color;
    f_.current_color.reset();
    return std::move(*this);
}
Spinner&& Spinner::duration_ms(std::uint64_t ms) && {
    // Zero becomes 1 so that this setter never hands the animation an empty duration.
    f_.duration_ms = ms == 0 ? 1 : ms;
    return std::move(*this);
}

// ------------------------------------------------------------------------------------------ render

ui::AnyElement Spinner::render(ui::Window&, ui::App& app) && {
    const ThemeColors& colors = ActiveTheme::colors(app);
    // An explicit colour comes first, then the muted tone for the default role, then the colour of
    // the chosen role.
    const ui::Hsla color = f_.current_color             ? *f_.current_color
                           : f_.color == Color::Default ? colors.muted
                                                        : colors.role(f_.color).color;
    const float diameter = f_.size_px.value_or(f_.size.px());
    // An unset glyph selects the arc. The caller's glyph is moved out of f_ on its path, so this
    // choice can be made only once per spinner.
    ui::AnyElement glyph = f_.glyph.empty() ? arc(color, diameter, app) : caller_glyph(color, diameter, app);
    ui::Div root = ui::div().id(f_.id).flex().flex_shrink_0().child(std::move(glyph));
    return a11y_named(std::move(root), a11y::Role::Status,
                      a11y::Name::labelled(i18n::ui_string(UiString::Loading, app)));
}

// The built-in arc, turning unless motion is reduced.
ui::AnyElement Spinner::arc(ui::Hsla color, float diameter, const ui::App& app) const {
    ui::Svg svg = ui::svg()
                      .path(ui::SharedString(std::string_view(icons::SPINNER)))
                      .size(ui::px(diameter))
                      .flex_shrink_0()
                      .color(color);
    // The caller's styles go on after the defaults and before the animation wraps the element,
    // while it is still an Svg.
    svg = util::apply_sx(std::move(svg), sx_slot());
    if (ActiveTheme::reduce_motion(app)) return svg;
    return ui::animate_paint(std::move(svg), f_.id, spin(f_.duration_ms), turned);
}

// The caller's glyph centred in the box: an SVG takes the colour and turns; any other glyph inherits
// the colour as text and stands still, though the rotation's clock runs on.
ui::AnyElement Spinner::caller_glyph(ui::Hsla color, float diameter, const ui::App& app) {
    const bool reduced = ActiveTheme::reduce_motion(app);
    ui::Div container = ui::div()
                            .flex()
                            .items_center()
                            .justify_center()
                            .size(ui::px(diameter))
                            .flex_shrink_0()
                            .text_color(color);
    // The cast yields null for any glyph that is not an Svg, which then falls through to the
    // container path below.
    if (ui::Svg* svg = f_.glyph.as<ui::Svg>()) {
        // Tinted like the arc, whatever text colour it would inherit.
        ui::Svg own = std::move(*svg).color(color);
        if (reduced) return util::apply_sx(std::move(container).child(std::move(own)), sx_slot());
        // Only the glyph is animated here, so the box and the caller's styles on it stay still
        // while the SVG turns inside.
        return util::apply_sx(
            std::move(container).child(ui::animate_paint(std::move(own), f_.id, spin(f_.duration_ms), turned)), sx_slot());
    }
    container = util::apply_sx(std::move(container).child(std::move(f_.glyph)), sx_slot());
    if (reduced) return container;
    return ui::animate_paint(std::move(container), f_.id, spin(f_.duration_ms),
                             [](float, ui::Bounds) { return ui::PaintEffect{}; });
}

}  // namespace orvane
