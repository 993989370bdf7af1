#pragma once
// Corner radii and line heights that components derive from the active theme. Every radius scales the
// theme's base `radius` and is capped at 32 px (`LayoutTheme::capped`), so a large base radius keeps
// controls and panels from turning into pills.

#include <optional>

namespace orvane::util {

// The radius of a fill inset by a border: the radius less the border width, never below 0.
constexpr float inner_fill_radius(float radius, float border_width) noexcept {
    const float inner = radius - border_width;
    return inner > 0.0f ? inner : 0.0f;
}

// The line height of the three text sizes that have one of their own (12, 14 and 16 px give 16, 20
// and 24 px); nothing for any other size.
std::optional<float> leading_for(float text_size) noexcept;

}  // namespace orvane::util
