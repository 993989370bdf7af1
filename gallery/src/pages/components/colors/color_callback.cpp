// The colour callback every colour page hands its controlled specimens.
#include <optional>

#include "app/gallery.hpp"
#include "pages/components/colors/color_pages.hpp"

namespace gallery::pages {

orvane::OnColorChange picker_color_change(ui::Context<Gallery>& cx) {
    return change(cx, [](Gallery& g, const orvane::PickerColor& color) { g.picker_color = color; });
}

orvane::OnColorFieldChange picker_color_field_change(ui::Context<Gallery>& cx) {
    return change(cx, [](Gallery& g, const std::optional<orvane::PickerColor>& color) {
        if (color) g.picker_color = *color;
    });
}

}  // namespace gallery::pages
