#pragma once
// The faint grid of round dots behind every specimen stage and the single-specimen preview: 16 px
// apart, one at the centre, symmetric, and only dots that lie wholly inside the bounds.

#include "ui/color.hpp"
#include "ui/element.hpp"
#include "ui/geometry.hpp"

namespace gallery::pages {

inline constexpr float DOT_PITCH = 16;
inline constexpr float DOT_SIZE = 2.5f;
inline constexpr float DOT_ALPHA = 0.22f;

// Paints the grid into the window's scene, clipped to the current content mask.
void paint_dot_grid(ui::Bounds bounds, ui::Hsla color, ui::Window& window);
// The muted colour with its alpha replaced (not multiplied) by the dots' alpha.
[[nodiscard]] constexpr ui::Hsla dot_color(ui::Hsla muted) noexcept { return {muted.h, muted.s, muted.l, DOT_ALPHA}; }
// An absolutely positioned layer covering its parent, painting the grid in `color`; no input.
ui::AnyElement dot_layer(ui::Hsla color);

}  // namespace gallery::pages
