/*
 * Finds the pixels of a frame that are covered enough to show, as rectangles, and brings those
 * pixels to full alpha. The two public functions agree on the threshold, and the second leaves
 * dropped pixels alone, so the rectangles come out the same whichever runs first.
 */
#include "platform/painted_shape.hpp"

#include <algorithm>
#include <cstddef>

namespace ui {
namespace {

bool in_shape(std::uint32_t pixel) { return (pixel >> 24) >= SHAPE_COVERAGE; }

// The runs [left, right) of row `y` that the shape keeps.
void row_runs(std::span<const std::uint32_t> row, std::vector<std::pair<int, int>>& runs) {
    runs.clear();
    const int width = static_cast<int>(row.size());
    for (int x = 0; x < width;) {
        if (!in_shape(row[static_cast<std::size_t>(x)])) {
            ++x;
            continue;
        }
        const int left = x;
        while (x < width && in_shape(row[static_cast<std::size_t>(x)])) ++x;
        runs.emplace_back(left, x);
    }
}

}  // namespace

std::vector<DeviceRect> painted_shape(std::span<const std::uint32_t> pixels, int width, int height) {
    std::vector<DeviceRect> shape;
    // Widened before multiplying, so that large sides cannot overflow int.
    if (width <= 0 || height <= 0 || pixels.size() < static_cast<std::size_t>(width) * static_cast<std::size_t>(height))
        return shape;
    std::vector<std::pair<int, int>> band, runs;
    int band_top = 0;
    const auto close_band = [&](int bottom) {
        for (const auto& [left, right] : band) shape.push_back({left, band_top, right, bottom});
    };
    for (int y = 0; y < height; ++y) {
        row_runs(pixels.subspan(static_cast<std::size_t>(y) * static_cast<std::size_t>(width),
                                static_cast<std::size_t>(width)),
                 runs);
        // Rows keeping [1, 3), [1, 3) and [0, 4) give {1, 0, 3, 2} and {0, 2, 4, 3}.
        if (y > 0 && runs == band) continue;
        close_band(y);
        // The old band left in runs is cleared by the next row_runs() call.
        band.swap(runs);
        band_top = y;
    }
    close_band(height);
    return shape;
}

void show_kept_at_full_strength(std::span<std::uint32_t> pixels) noexcept {
    for (std::uint32_t& pixel : pixels) {
        const std::uint32_t a = pixel >> 24;
        if (a < SHAPE_COVERAGE || a == 255) continue;
        const auto full = [&](int shift) {
            const std::uint32_t c = (pixel >> shift) & 0xff;
            // Undoes the premultiplication, rounding to nearest: a channel of 64 at alpha 128
            // becomes 128. The cap holds a channel larger than its alpha within its byte.
            return std::min<std::uint32_t>(255, (c * 255 + a / 2) / a) << shift;
        };
        pixel = 0xff000000u | full(16) | full(8) | full(0);
    }
}

}  // namespace ui
