/*
 * Converts colours between packed hex, RGBA and HSLA, with hue held as a fraction of a turn. Hex
 * input passes through Rgba on its way to Hsla.
 */
#include "ui/color.hpp"

#include <cmath>

namespace ui {

Rgba Hsla::to_rgb() const noexcept {
    if (s == 0.0f) return {l, l, l, a};
    const float q = l < 0.5f ? l * (1.0f + s) : l + s - l * s;
    const float p = 2.0f * l - q;
    // One wrap each way is enough for h between 0 and 1, since the calls below shift it by at most
    // a third.
    auto channel = [&](float t) {
        if (t < 0.0f) t += 1.0f;
        if (t > 1.0f) t -= 1.0f;
        if (t < 1.0f / 6.0f) return p + (q - p) * 6.0f * t;
        if (t < 0.5f) return q;
        if (t < 2.0f / 3.0f) return p + (q - p) * (2.0f / 3.0f - t) * 6.0f;
        return p;
    };
    return {channel(h + 1.0f / 3.0f), channel(h), channel(h - 1.0f / 3.0f), a};
}

Hsla Hsla::from_rgb(Rgba c) noexcept {
    // Channels closer together than 2^-16 (far under one 8-bit step) count as grey, so that float
    // rounding in colour maths upstream cannot give a grey a hue.
    constexpr float neutral_spread = 1.0f / 65536.0f;
    const float r = clamp_unit(c.r), g = clamp_unit(c.g), b = clamp_unit(c.b);
    const float max = std::fmax(r, std::fmax(g, b));
    const float min = std::fmin(r, std::fmin(g, b));
    const float l = (max + min) / 2.0f;
    const float d = max - min;
    if (d < neutral_spread) return {0.0f, 0.0f, l, c.a};
    float s = 0.0f;
    if (l != 0.0f && l != 1.0f) s = l < 0.5f ? d / (2.0f * l) : d / (2.0f - 2.0f * l);
    float h = 0.0f;
    if (max == r) {
        h = std::fmod((g - b) / d, 6.0f);
        // fmod keeps the sign of its first operand: r 1, g 0, b 0.5 gives -0.5, which becomes 5.5,
        // a hue of about 0.917.
        if (h < 0.0f) h += 6.0f;
    } else if (max == g) {
        h = (b - r) / d + 2.0f;
    } else {
        h = (r - g) / d + 4.0f;
    }
    return {h / 6.0f, s, l, c.a};
}

// 0xff0000 becomes 0xff0000ff, opaque red; the shift drops bits above the low 24.
Hsla rgb(std::uint32_t hex) noexcept { return rgba((hex << 8) | 0xff); }

Hsla rgba(std::uint32_t hex) noexcept {
    auto byte = [&](int shift) { return static_cast<float>((hex >> shift) & 0xff) / 255.0f; };
    return Hsla::from_rgb({byte(24), byte(16), byte(8), byte(0)});
}

}  // namespace ui
