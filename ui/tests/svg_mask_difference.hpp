#pragma once
// How far two alpha masks of the same size differ, for comparing the icon painter with librsvg.

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>

namespace ui::testing {

struct MaskDifference {
    // Over every embedded icon at 16–48 px the masks were measured identical (both painters hand cairo
    // the same outlines); the allowance covers rounding in other librsvg or cairo releases only.
    static constexpr int MAX_PIXEL = 2;       // of 255
    static constexpr double MAX_MEAN = 0.05;  // mean absolute difference per pixel
    static constexpr double MAX_BIAS = 0.02;  // mean signed difference per pixel (no drift either way)

    int max = 0;
    double mean = 0, bias = 0;

    static MaskDifference of(std::span<const std::uint8_t> a, std::span<const std::uint8_t> b) {
        MaskDifference d;
        if (a.size() != b.size()) {
            d.max = 255;
            return d;
        }
        long total = 0, signed_total = 0;
        for (std::size_t i = 0; i < a.size(); ++i) {
            const int diff = static_cast<int>(a[i]) - static_cast<int>(b[i]);
            d.max = std::max(d.max, std::abs(diff));
            total += std::abs(diff);
            signed_total += diff;
        }
        if (!a.empty()) {
            d.mean = static_cast<double>(total) / static_cast<double>(a.size());
            d.bias = static_cast<double>(signed_total) / static_cast<double>(a.size());
        }
        return d;
    }

    [[nodiscard]] bool within_tolerance() const {
        return max <= MAX_PIXEL && mean <= MAX_MEAN && std::abs(bias) <= MAX_BIAS;
    }
    [[nodiscard]] std::string describe() const {
        return "max " + std::to_string(max) + "/255, mean " + std::to_string(mean) + ", bias " + std::to_string(bias);
    }
};

}  // namespace ui::testing
