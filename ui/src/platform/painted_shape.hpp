#pragma once
// The shape of a transparent window where no compositing manager blends windows: the window cannot
// show its pixels partly, so it shows those it paints at least half over, and nothing elsewhere.
// Private to the ui library.

#include <cstdint>
#include <span>
#include <vector>

#include "ui/render/renderer.hpp"

namespace ui {

// The coverage (alpha, of 255) from which a painted pixel belongs to the shape.
inline constexpr std::uint32_t SHAPE_COVERAGE = 128;

// The pixels of a `width` x `height` frame of premultiplied 0xAARRGGBB pixels (rows from the top)
// covered at least SHAPE_COVERAGE, as rectangles banded the way the X Shape extension takes them
// (YXBanded): sorted by top, then left; every rectangle of a band spans the band's rows; the runs of a
// row are as wide as they go, and consecutive rows with the same runs make one band.
[[nodiscard]] std::vector<DeviceRect> painted_shape(std::span<const std::uint32_t> pixels, int width, int height);

// Rewrites the pixels the shape keeps in the colour painted there, at full strength. A pixel painted
// partly holds its colour premultiplied by its coverage: a window without alpha would show it darkened
// towards black, a grey rim around a light tip. Pixels the shape drops are left as they are.
void show_kept_at_full_strength(std::span<std::uint32_t> pixels) noexcept;

}  // namespace ui
