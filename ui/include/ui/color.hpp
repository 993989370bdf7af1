#pragma once
// The framework colour (hue, saturation, lightness, alpha, each 0..1) and its sRGB form.

#include <cstdint>

namespace ui {

// Clamp to 0..1; NaN becomes 0 so that no caller can smuggle it into a paint.
constexpr float clamp_unit(float v) noexcept { return v >= 0.0f ? (v <= 1.0f ? v : 1.0f) : 0.0f; }

// Gamma-encoded sRGB with straight alpha, each channel 0..1.
struct Rgba {
    float r = 0, g = 0, b = 0, a = 0;
    friend constexpr bool operator==(const Rgba&, const Rgba&) = default;
};

struct Hsla {
    float h = 0, s = 0, l = 0, a = 0;  // hue is a fraction of a full turn

    constexpr Hsla() = default;
    constexpr Hsla(float hue, float saturation, float lightness, float alpha) noexcept
        : h(clamp_unit(hue)), s(clamp_unit(saturation)), l(clamp_unit(lightness)), a(clamp_unit(alpha)) {}

    [[nodiscard]] Rgba to_rgb() const noexcept;
    [[nodiscard]] constexpr bool is_transparent() const noexcept { return a == 0.0f; }
    // The same colour with its alpha multiplied by `factor` (opacity down the tree).
    // Asked for every primitive painted, so it touches the alpha alone.
    [[nodiscard]] constexpr Hsla fade(float factor) const noexcept {
        Hsla faded = *this;
        faded.a = clamp_unit(a * clamp_unit(factor));
        return faded;
    }

    // The standard RGB-to-HSL conversion (red tested first, then green) of the clamped channels;
    // channels closer together than 2^-16 count as grey: hue 0, saturation 0.
    static Hsla from_rgb(Rgba rgba) noexcept;

    friend constexpr bool operator==(const Hsla&, const Hsla&) = default;
};

constexpr Hsla hsla(float h, float s, float l, float a) noexcept { return {h, s, l, a}; }
// 0xRRGGBB, opaque.
Hsla rgb(std::uint32_t hex) noexcept;
// 0xRRGGBBAA.
Hsla rgba(std::uint32_t hex) noexcept;
constexpr Hsla transparent_black() noexcept { return {0, 0, 0, 0}; }
constexpr Hsla black() noexcept { return {0, 0, 0, 1}; }
constexpr Hsla white() noexcept { return {0, 0, 1, 1}; }

}  // namespace ui
