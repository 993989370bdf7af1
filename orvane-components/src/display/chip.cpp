/*
 * Resolves a chip's variant, colour and size into concrete paint and metrics, then builds one flex
 * row from them. Rendering takes theme colours through chip_paint and sizes through chip_metrics,
 * two helpers that work from their arguments alone, and applies the caller's style overrides after
 * the built-in styles. padded_label gives chip labels their own small side padding in the same
 * way.
 */
#include "orvane/components/chip.hpp"

#include "foundation/builder_setter.hpp"

#include "orvane/theme/metrics.hpp"
#include "orvane/theme/provider.hpp"
#include "orvane/theme/theme.hpp"

namespace orvane {

std::string_view ChipVariant::label() const noexcept {
    return name();
}

namespace detail {

ChipPaint chip_paint(const ThemeColors& colors, ChipVariant variant, Color color) {
    const RoleColor& role = colors.role(color);
    // The default role takes its plain foreground; other roles derive a soft one from the theme
    // foreground. Primary ignores this value and uses the role's own foreground.
    const ui::Hsla muted_label =
        color == Color::Default ? colors.default_.foreground : role.soft_foreground(colors.foreground);
    switch (variant) {
        case ChipVariant::Primary:
            return {role.color, role.foreground};
        case ChipVariant::Secondary:
            return {colors.default_.color, muted_label};
        case ChipVariant::Tertiary:
            // An empty fill makes render skip the background, so whatever lies behind the chip
            // shows through.
            return {std::nullopt, muted_label};
        case ChipVariant::Soft:
            return {role.soft(), muted_label};
    }
    return {std::nullopt, muted_label};
}

ChipMetrics chip_metrics(Size size, std::optional<float> text_size) noexcept {
    ChipMetrics m{};
    switch (size) {
        case Size::Sm:
            m = {4, 0, 12, 20};
            break;
        case Size::Md:
            m = {8, 2, 12, 20};
            break;
        case Size::Lg:
            m = {12, 4, 14, 20};
            break;
    }
    // A custom text size replaces font size and line height but keeps the padding of the chosen
    // size: Lg with 18 still pads by 12 and 4. Line height falls back to 20 when leading_for has
    // no value.
    if (text_size) {
        m.font_size = *text_size;
        m.line_height = util::leading_for(*text_size).value_or(20.0f);
    }
    return m;
}

}  // namespace detail

Chip& Chip::operator=(Chip&&) noexcept = default;

ORVANE_BUILDER_SETTER(Chip, variant, ChipVariant, variant)
ORVANE_BUILDER_SETTER(Chip, color, Color, color)
ORVANE_BUILDER_SETTER(Chip, size, Size, size)
ORVANE_BUILDER_SETTER_PAIR(Chip, text_size, float, text_size)
ORVANE_BUILDER_SETTER(Chip, radius, float, radius)

#undef ORVANE_BUILDER_SETTER
#undef ORVANE_BUILDER_SETTER_PAIR

ui::AnyElement detail::padded_label(std::vector<ui::AnyElement> children, const util::Sx& sx) {
    return util::apply_sx(ui::div().pl(ui::px(2)).pr(ui::px(2)).children(std::move(children)), sx);
}

ui::AnyElement ChipLabel::render(ui::Window&, ui::App&) && { return detail::padded_label(std::move(f_.children), sx_slot()); }

// Consumes the chip: its children are moved into the element, so one chip value is rendered once.
ui::AnyElement Chip::render(ui::Window&, ui::App& app) && {
    const detail::ChipPaint paint = detail::chip_paint(ActiveTheme::colors(app), f_.variant, f_.color);
    const float radius = f_.radius.value_or(util::soft_radius(app));
    const detail::ChipMetrics m = detail::chip_metrics(f_.size, f_.text_size);

    ui::Div root = ui::div()
                       .flex_row()
                       .items_center()
                       .gap(ui::px(2))
                       .px(ui::px(m.padding_x))
                       .py(ui::px(m.padding_y))
                       .text_size(m.font_size)
                       .line_height(ui::LineHeight::pixels(m.line_height))
                       .font_weight(ui::FontWeight::medium())
                       .rounded(radius)
                       .flex_shrink_0();
    if (paint.fill) root.bg(*paint.fill);
    root.text_color(paint.label).children(std::move(f_.children));
    return util::apply_sx(std::move(root), sx_slot());
}

}  // namespace orvane
