#pragma once
// Private: the hover fade of a text-like field box (text field, time field, date field), run while the
// field is enabled, valid and unfocused: the variant's resting fill to its hover fill, with the
// field's hover border, over 150 ms on the smooth curve. `hover_bg` replaces the variant's hover fill.

#include "orvane/components/anim.hpp"
#include "orvane/theme/provider.hpp"
#include "orvane/types.hpp"

namespace orvane::util {

inline ui::Div field_hover_fade(ui::Div box, FieldVariant variant, const ui::ElementId& fade_id, float radius,
                                ui::Window& window, ui::App& app, std::optional<ui::Hsla> hover_bg = std::nullopt) {
    const ThemeColors& colors = ActiveTheme::colors(app);
    const bool primary = variant == FieldVariant::Primary;
    return anim::hover_fade_with_duration_and_easing(
        std::move(box), fade_id, primary ? colors.field.background : colors.default_.color,
        hover_bg.value_or(primary ? colors.field.hover() : colors.default_.hover()), std::nullopt, colors.field.border_hover(),
        [radius](ui::Div fill) { return std::move(fill).rounded(radius); }, 150, anim::HoverFadeEasing::EaseSmooth,
        window, app);
}

}  // namespace orvane::util
