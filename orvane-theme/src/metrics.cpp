#include "orvane/theme/metrics.hpp"

#include <cmath>
#include <limits>

namespace orvane::util {

std::optional<float> leading_for(float text_size) noexcept {
    struct Rung {
        float size, leading;
    };
    static constexpr Rung ladder[] = {{12, 16}, {14, 20}, {16, 24}};
    for (const Rung& rung : ladder) {
        if (std::fabs(text_size - rung.size) < std::numeric_limits<float>::epsilon()) return rung.leading;
    }
    return std::nullopt;
}

}  // namespace orvane::util
