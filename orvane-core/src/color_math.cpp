/*
 * Converts colours between sRGB, OKLab, OKLCH and the framework's HSLA, and builds mixing and
 * contrast helpers on top. OKLCH turns into OKLab, that into clamped sRGB, and that into HSLA.
 * Mixing first takes both HSLA colours to OKLab, weights them by alpha and returns along the same
 * chain. Finished mixes are kept in a fixed table per thread, so no lock is needed.
 */
#include "orvane/color_math.hpp"

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>

namespace orvane {
namespace {

// 2^-23: a mixed alpha at or below this is treated as fully transparent.
constexpr float kAlphaEpsilon = 1.1920929e-7f;
constexpr float kDegreesToRadians = 0.017453292f;

Srgb srgb_of(const ui::Rgba& rgba) noexcept {
    return {rgba.r, rgba.g, rgba.b};
}

}  // namespace

ui::Hsla srgb_to_hsla(Srgb rgb, float alpha) noexcept {
    return ui::Hsla::from_rgb({rgb.r, rgb.g, rgb.b, alpha});
}

float srgb_decode(float c) noexcept {
    return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
}

// Out-of-gamut colours arrive as negatives; they take the linear branch, so `std::pow` never sees
// a negative base.
float srgb_encode(float c) noexcept {
    return c <= 0.0031308f ? 12.92f * c : 1.055f * std::pow(c, 0.41666666f) - 0.055f;
}

// The published OKLab matrices, linear sRGB -> LMS -> cube roots -> Lab, and their inverses.
Oklab srgb_to_oklab(Srgb rgb) noexcept {
    const float r = srgb_decode(rgb.r), g = srgb_decode(rgb.g), b = srgb_decode(rgb.b);
    const float l = std::cbrt(0.4122214708f * r + 0.5363325363f * g + 0.0514459929f * b);
    const float m = std::cbrt(0.2119034982f * r + 0.6806995451f * g + 0.1073969566f * b);
    const float s = std::cbrt(0.0883024619f * r + 0.2817188376f * g + 0.6299787005f * b);
    return {
        0.2104542553f * l + 0.7936177850f * m - 0.0040720468f * s,
        1.9779984951f * l - 2.4285922050f * m + 0.4505937099f * s,
        0.0259040371f * l + 0.7827717662f * m - 0.8086757660f * s,
    };
}

Srgb oklab_to_srgb(Oklab lab) noexcept {
    const float l_ = lab.l + 0.3963377774f * lab.a + 0.2158037573f * lab.b;
    const float m_ = lab.l - 0.1055613458f * lab.a - 0.0638541728f * lab.b;
    const float s_ = lab.l - 0.0894841775f * lab.a - 1.2914855480f * lab.b;
    const float l = l_ * l_ * l_, m = m_ * m_ * m_, s = s_ * s_ * s_;
    const float r = 4.0767416621f * l - 3.3077115913f * m + 0.2309699292f * s;
    const float g = -1.2684380046f * l + 2.6097574011f * m - 0.3413193965f * s;
    const float b = -0.0041960863f * l - 0.7034186147f * m + 1.7076147010f * s;
    // Encode first, then clamp: the clamp is the only gamut mapping.
    return {ui::clamp_unit(srgb_encode(r)), ui::clamp_unit(srgb_encode(g)), ui::clamp_unit(srgb_encode(b))};
}

// `h` is in degrees: c 0.1 at h 90 gives a near 0 and b near 0.1. With c 0 the hue has no effect.
ui::Hsla oklch_alpha(float l, float c, float h, float alpha) noexcept {
    const float hue = h * kDegreesToRadians;
    return srgb_to_hsla(oklab_to_srgb({l, c * std::cos(hue), c * std::sin(hue)}), alpha);
}

ui::Hsla oklch(float l, float c, float h) noexcept {
    return oklch_alpha(l, c, h, 1.0f);
}

namespace {

ui::Hsla mix_oklab_uncached(ui::Hsla a, ui::Hsla b, float t) noexcept {
    const ui::Rgba rgba_a = a.to_rgb(), rgba_b = b.to_rgb();
    const Oklab lab_a = srgb_to_oklab(srgb_of(rgba_a)), lab_b = srgb_to_oklab(srgb_of(rgba_b));
    t = ui::clamp_unit(t);
    const float alpha = rgba_a.a + (rgba_b.a - rgba_a.a) * t;
    // The negated `>` also catches a NaN alpha, and the check has to come before the divisions by
    // `alpha`.
    if (!(alpha > kAlphaEpsilon)) return ui::transparent_black();
    // Each colour counts by its alpha as well as by `t`. Opaque red and transparent black at t 0.5
    // give alpha 0.5, wa 0.5 and wb 0, so the division restores red's own Lab values.
    const float wa = (1.0f - t) * rgba_a.a, wb = t * rgba_b.a;
    const Oklab mixed{
        (lab_a.l * wa + lab_b.l * wb) / alpha,
        (lab_a.a * wa + lab_b.a * wb) / alpha,
        (lab_a.b * wa + lab_b.b * wb) / alpha,
    };
    return srgb_to_hsla(oklab_to_srgb(mixed), alpha);
}

// Components derive the same few mixes of theme colours every frame (hover, soft fills), each costing
// two colour-space round trips; the last ones are remembered per thread.
struct MixMemo {
    static constexpr std::size_t SIZE = 128;
    struct Entry {
        std::array<std::uint32_t, 9> key{};
        ui::Hsla mixed;
        bool used = false;
    };
    std::array<Entry, SIZE> entries;
};

}  // namespace

ui::Hsla mix_oklab(ui::Hsla a, ui::Hsla b, float t) noexcept {
    // Exact bits of all nine inputs, so a hit never returns the mix of merely similar colours.
    const std::array<std::uint32_t, 9> key{
        std::bit_cast<std::uint32_t>(a.h), std::bit_cast<std::uint32_t>(a.s), std::bit_cast<std::uint32_t>(a.l),
        std::bit_cast<std::uint32_t>(a.a), std::bit_cast<std::uint32_t>(b.h), std::bit_cast<std::uint32_t>(b.s),
        std::bit_cast<std::uint32_t>(b.l), std::bit_cast<std::uint32_t>(b.a), std::bit_cast<std::uint32_t>(t)};
    std::uint64_t h = 0xcbf29ce484222325ull;
    for (const std::uint32_t k : key) h = (h ^ k) * 0x100000001b3ull;
    thread_local MixMemo memo;
    // Multiplying carries differences only upward while the modulo keeps the low seven bits, so
    // high bits are folded down first. Inputs sharing a slot overwrite each other; the full key
    // comparison prevents a wrong hit.
    MixMemo::Entry& e = memo.entries[(h ^ (h >> 29)) % MixMemo::SIZE];
    if (e.used && e.key == key) return e.mixed;
    e = {key, mix_oklab_uncached(a, b, t), true};
    return e.mixed;
}

// `w` is the share of `color` that stays: an opaque colour with w 0.15 ends at alpha 0.15.
ui::Hsla soft_mix(ui::Hsla color, float w) noexcept {
    return mix_oklab(color, ui::transparent_black(), 1.0f - w);
}

ui::Hsla with_alpha(ui::Hsla color, float alpha) noexcept {
    return {color.h, color.s, color.l, alpha};
}

ui::Hsla contrast_foreground(ui::Hsla background) noexcept {
    const ui::Rgba rgb = background.to_rgb();
    const float y =
        0.2126f * srgb_decode(rgb.r) + 0.7152f * srgb_decode(rgb.g) + 0.0722f * srgb_decode(rgb.b);
    // White's contrast is 1.05 / k and black's k / 0.05. For y 0.5, k is 0.55 and the ratios are
    // about 1.9 and 11, so black wins; a tie also gives black.
    const float k = y + 0.05f;
    return 1.05f / k > k / 0.05f ? ui::Hsla(0, 0, 1, 1) : ui::Hsla(0, 0, 0, 1);
}

}  // namespace orvane
