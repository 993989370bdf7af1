/*
 * Counts a grid's columns, with 0 meaning no grid.
 */
#include "orvane/components/measure.hpp"

#include <algorithm>

namespace orvane::util {

std::size_t grid_columns(bool is_grid, bool wraps, std::size_t count, float width, float padding_x, float gap,
                         float edge) noexcept {
    if (!is_grid) return 0;
    if (!wraps) return count;
    const float inner = std::max(width - padding_x, 0.0f);
    const float step = edge + gap;
    if (!(step > 0)) return 1;
    // The last column has no gap after it, hence the added gap: (320 + 10) / (100 + 10) gives 3.
    const float fit = std::floor((inner + gap) / step);
    return fit >= 1 ? static_cast<std::size_t>(std::min(fit, 1e6f)) : 1;
}

}  // namespace orvane::util
