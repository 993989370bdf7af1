#pragma once
// The framework style values a theme holds: box shadows and the interactive cursor.

#include "ui/color.hpp"
#include "ui/platform.hpp"

namespace orvane {

using CursorStyle = ui::CursorStyle;

// A box shadow: colour, offset, blur radius and spread, in logical pixels.
struct BoxShadow {
    ui::Hsla color;
    float offset_x = 0;
    float offset_y = 0;
    float blur_radius = 0;
    float spread_radius = 0;
    friend constexpr bool operator==(const BoxShadow&, const BoxShadow&) = default;
};

}  // namespace orvane
