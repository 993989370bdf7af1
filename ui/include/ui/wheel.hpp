#pragma once
// What a mouse wheel's notch scrolls.

#include "ui/input.hpp"

namespace ui {

// Lines one notch of a mouse wheel scrolls, as desktops do by default.
inline constexpr float WHEEL_LINES_PER_NOTCH = 3;

// A mouse wheel turned by `notches` (fractions from smooth wheels), signed as ScrollDelta is: negative
// y scrolls towards the end.
[[nodiscard]] constexpr ScrollDelta wheel_notches(Point notches) noexcept {
    return {ScrollDelta::Unit::Lines, {notches.x * WHEEL_LINES_PER_NOTCH, notches.y * WHEEL_LINES_PER_NOTCH}};
}

}  // namespace ui
