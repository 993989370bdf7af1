#pragma once
// The press box of the button-like parts (button, toggle button): the slot keeps the resting footprint,
// the ladder's text metrics and press scale, while the skin shrinks inside it.

#include <optional>

#include "orvane/components/anim.hpp"
#include "orvane/components/button.hpp"

namespace orvane {

// `width` is the fixed width, if any; an icon-only part has no horizontal padding.
[[nodiscard]] inline anim::PressBox button_press_box(const ButtonMetrics& m, float height, std::optional<float> width,
                                                     bool icon_only, float radius, bool shrink_x) {
    anim::PressBox box;
    box.height = height;
    if (!icon_only) box.padding_x = m.padding_x;
    box.width = width;
    box.text_size = m.text_size;
    box.line_height = m.line_height;
    box.gap = m.gap;
    box.radius = radius;
    box.shrink_x = shrink_x;
    box.scale = m.press_scale;
    return box;
}

}  // namespace orvane
