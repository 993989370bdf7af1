#pragma once
// Colour maths in the OKLab and OKLCH spaces, on the framework colour. The theme writes its colours in
// OKLCH and derives every shade (hover fills, soft tints, separators) by mixing in OKLab with
// premultiplied alpha. Pure 32-bit float functions: no state, no allocation, no failure; results
// outside the sRGB gamut are clamped channel by channel (chroma is never reduced).

#include "ui/color.hpp"

namespace orvane {

// Gamma-encoded sRGB channels, each nominally 0..1.
struct Srgb {
    float r = 0, g = 0, b = 0;
    friend constexpr bool operator==(const Srgb&, const Srgb&) = default;
};

// An OKLab colour: lightness `l` and the opponent axes `a` (green-red) and `b` (blue-yellow).
struct Oklab {
    float l = 0, a = 0, b = 0;
    friend constexpr bool operator==(const Oklab&, const Oklab&) = default;
};

// The sRGB transfer curves (gamma-encoded to linear and back).
[[nodiscard]] float srgb_decode(float c) noexcept;
[[nodiscard]] float srgb_encode(float c) noexcept;

[[nodiscard]] Oklab srgb_to_oklab(Srgb rgb) noexcept;
// Each channel clamped to 0..1 after encoding.
[[nodiscard]] Srgb oklab_to_srgb(Oklab lab) noexcept;

// The standard RGB-to-HSL conversion (red tested first, then green). Channels closer together than
// 2^-16 count as grey: hue 0, saturation 0.
[[nodiscard]] ui::Hsla srgb_to_hsla(Srgb rgb, float alpha) noexcept;

// OKLCH lightness (0..1), chroma and hue in degrees, opaque.
[[nodiscard]] ui::Hsla oklch(float l, float c, float h) noexcept;
[[nodiscard]] ui::Hsla oklch_alpha(float l, float c, float h, float alpha) noexcept;

// The colour `t` of the way from `a` to `b` (t clamped to 0..1), mixed in OKLab with premultiplied
// alpha: a fully transparent side adds nothing to the hue. A result alpha at or below 2^-23 gives
// transparent black.
[[nodiscard]] ui::Hsla mix_oklab(ui::Hsla a, ui::Hsla b, float t) noexcept;

// The colour with its alpha multiplied by `w` (clamped to 0..1): mix_oklab toward transparent at 1 - w.
[[nodiscard]] ui::Hsla soft_mix(ui::Hsla color, float w) noexcept;

// The colour with its alpha replaced (not multiplied); all four components clamped to 0..1.
[[nodiscard]] ui::Hsla with_alpha(ui::Hsla color, float alpha) noexcept;

// Black or white, whichever contrasts more with the background (a tie gives black); alpha is ignored.
[[nodiscard]] ui::Hsla contrast_foreground(ui::Hsla background) noexcept;

}  // namespace orvane
