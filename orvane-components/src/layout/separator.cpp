/*
 * Draws a thin dividing line in one of two shapes: a rule that fills its axis, or a shorter mark
 * centred in a toolbar. `render` takes colour, weight and corner radius from the active theme and
 * passes them to one of the two builders. It then adds the insets, the caller's style and the
 * optional id.
 */
#include "orvane/components/separator.hpp"

#include "orvane/theme/metrics.hpp"
#include "orvane/theme/provider.hpp"
#include "orvane/theme/theme.hpp"

namespace orvane {

Separator& Separator::operator=(Separator&&) noexcept = default;

std::string_view SeparatorVariant::label() const noexcept { return name(); }

namespace detail {

ui::Hsla separator_color(const ThemeColors& colors, SeparatorVariant variant) {
    switch (variant) {
        case SeparatorVariant::Default:
            return colors.separator;
        case SeparatorVariant::Secondary:
            return colors.separator_secondary();
        case SeparatorVariant::Tertiary:
            return colors.separator_tertiary();
    }
    // Reached only by a value outside the three cases, which then gets the default colour.
    return colors.separator;
}

}  // namespace detail

namespace {

// Keeps a vertical rule visible between inline items in a row shorter than this.
constexpr float VERTICAL_MIN_HEIGHT = 8;

ui::Div plain_rule(bool horizontal, float weight) {
    ui::Div rule = ui::div().flex_shrink_0();
    if (horizontal) return std::move(rule).w_full().h(ui::px(weight));
    return std::move(rule).h_full().min_h(ui::px(VERTICAL_MIN_HEIGHT)).w(ui::px(weight));
}

// The slot takes the full length and stays unpainted; only the absolute mark inside it is
// coloured. In a 200 px wide slot the mark starts at 50 px and is 100 px long.
ui::Div toolbar_rule(bool horizontal, float weight, float radius, ui::Hsla color) {
    ui::Div mark = ui::div().absolute().rounded(radius).bg(color);
    ui::Div slot = ui::div().relative().flex_shrink_0();
    if (horizontal) {
        mark.left(ui::relative(0.25f)).w(ui::relative(0.5f)).h(ui::px(weight));
        slot.w_full().h(ui::px(weight));
    } else {
        mark.top(ui::relative(0.25f)).h(ui::relative(0.5f)).w(ui::px(weight));
        slot.self_stretch().min_h(ui::px(VERTICAL_MIN_HEIGHT)).w(ui::px(weight));
    }
    return std::move(slot).child(std::move(mark));
}

}  // namespace

ui::AnyElement Separator::render(ui::Window&, ui::App& app) && {
    const ui::Hsla color = detail::separator_color(ActiveTheme::colors(app), f_.variant);
    const float weight = ActiveTheme::layout(app).border_width;
    const float radius = util::hairline_radius(app);
    const bool horizontal = f_.orientation.is_horizontal();

    // Only the plain rule is rounded and filled here. Filling the toolbar slot as well would paint
    // its whole length and hide the shorter mark.
    ui::Div root = f_.in_toolbar ? toolbar_rule(horizontal, weight, radius, color)
                                 : plain_rule(horizontal, weight).rounded(radius).bg(color);
    root.my(ui::px(f_.inset_y)).mx(ui::px(f_.inset_x));
    root = util::apply_sx(std::move(root), sx_slot());
    if (f_.id) root.id(std::move(*f_.id));
    return root;
}

}  // namespace orvane
