/*
 * Checks the colour conversions, mixing and contrast choice against reference values, edge inputs
 * and thresholds. Tolerances absorb the rounding of the matrix round trips, while clamped and
 * transparent results are compared exactly. The tests keep no state of their own, so they can run
 * in any order.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "orvane/color_math.hpp"

namespace {

using namespace orvane;
using ui::Hsla;

constexpr Hsla kRed(0, 1, 0.5f, 1);
constexpr Hsla kBlue(2.0f / 3.0f, 1, 0.5f, 1);
constexpr Hsla kWhite(0, 0, 1, 1);
constexpr Hsla kBlack(0, 0, 0, 1);

// Hue is compared as a plain number with no wrap at 1, so a red that came out at hue 0.9999 would
// fail against 0.
void expect_near(Hsla actual, Hsla expected, float tol = 1e-4f) {
    EXPECT_NEAR(actual.h, expected.h, tol);
    EXPECT_NEAR(actual.s, expected.s, tol);
    EXPECT_NEAR(actual.l, expected.l, tol);
    EXPECT_NEAR(actual.a, expected.a, tol);
}

TEST(ColorMath, SrgbToOklabMatchesThePublishedReferenceValues) {
    struct Case {
        Srgb rgb;
        Oklab lab;
    };
    const Case cases[] = {
        {{1, 1, 1}, {1.0f, 0.0f, 0.0f}},
        {{0, 0, 0}, {0.0f, 0.0f, 0.0f}},
        {{1, 0, 0}, {0.62796f, 0.22486f, 0.12585f}},
        {{0, 1, 0}, {0.86644f, -0.23389f, 0.17950f}},
        {{0, 0, 1}, {0.45201f, -0.03246f, -0.31153f}},
    };
    for (const Case& c : cases) {
        const Oklab lab = srgb_to_oklab(c.rgb);
        EXPECT_NEAR(lab.l, c.lab.l, 2e-4f);
        EXPECT_NEAR(lab.a, c.lab.a, 2e-4f);
        EXPECT_NEAR(lab.b, c.lab.b, 2e-4f);
        // The way back must restore the input, which ties the forward and inverse matrices
        // together.
        const Srgb back = oklab_to_srgb(lab);
        EXPECT_NEAR(back.r, c.rgb.r, 1e-4f);
        EXPECT_NEAR(back.g, c.rgb.g, 1e-4f);
        EXPECT_NEAR(back.b, c.rgb.b, 1e-4f);
    }
}

TEST(ColorMath, TransferCurvesSwitchAtTheirThresholds) {
    // The threshold itself belongs to the linear branch, so the expected value is a plain
    // division.
    EXPECT_FLOAT_EQ(srgb_decode(0.04045f), 0.04045f / 12.92f);
    EXPECT_NEAR(srgb_decode(0.5f), 0.21404f, 1e-5f);
    EXPECT_FLOAT_EQ(srgb_encode(0.0031308f), 12.92f * 0.0031308f);
    EXPECT_NEAR(srgb_encode(0.21404f), 0.5f, 1e-5f);
}

TEST(ColorMath, OutOfGamutClampsPerChannelAfterEncoding) {
    // Before encoding and clamping, the linear channels are about 2.25 for red and -0.13 for
    // green.
    const Srgb s = oklab_to_srgb({0.8f, 0.4f, 0.0f});  // far outside sRGB: red above 1, green below 0
    EXPECT_EQ(s.r, 1.0f);
    EXPECT_EQ(s.g, 0.0f);
    // Lightness 2 without chroma puts every linear channel near 8.
    const Srgb bright = oklab_to_srgb({2.0f, 0.0f, 0.0f});
    EXPECT_EQ(bright, (Srgb{1, 1, 1}));
    const Hsla saturated = oklch(0.7f, 0.5f, 150.0f);
    EXPECT_FLOAT_EQ(saturated.a, 1.0f);
    EXPECT_GE(saturated.s, 0.0f);
    EXPECT_LE(saturated.s, 1.0f);
}

TEST(ColorMath, OklchEndpointsAndAlpha) {
    expect_near(oklch(0, 0, 0), kBlack);
    expect_near(oklch(1, 0, 0), kWhite);
    EXPECT_FLOAT_EQ(oklch_alpha(0.5f, 0.1f, 200, 0.25f).a, 0.25f);
    // Alpha is kept inside the framework colour's 0..1 range like every other component.
    EXPECT_EQ(oklch_alpha(0.5f, 0.1f, 200, 1.5f).a, 1.0f);
    EXPECT_EQ(oklch_alpha(0.5f, 0.1f, 200, -0.5f).a, 0.0f);
    // NaN must come out as 0 rather than spread into the colour.
    EXPECT_EQ(oklch_alpha(0.5f, 0.1f, 200, std::numeric_limits<float>::quiet_NaN()).a, 0.0f);
    // The red of the reference table, back through OKLCH.
    const Hsla red =
        oklch(0.62796f, std::hypot(0.22486f, 0.12585f), std::atan2(0.12585f, 0.22486f) * 57.29578f);
    expect_near(red, kRed, 1e-3f);
}

TEST(ColorMath, MixOklab) {
    const Hsla half = mix_oklab(kRed, kBlue, 0.5f);
    EXPECT_FLOAT_EQ(half.a, 1.0f);
    // `t` is clamped, so -1 acts as 0 and 2 as 1; NaN counts as 0.
    EXPECT_EQ(mix_oklab(kRed, kBlue, -1), mix_oklab(kRed, kBlue, 0));
    EXPECT_EQ(mix_oklab(kRed, kBlue, 2), mix_oklab(kRed, kBlue, 1));
    EXPECT_EQ(mix_oklab(kRed, kBlue, std::numeric_limits<float>::quiet_NaN()), mix_oklab(kRed, kBlue, 0));
    expect_near(mix_oklab(kRed, kBlue, 0), kRed);
    expect_near(mix_oklab(kRed, kBlue, 1), kBlue);
    // Mixing toward transparent lowers alpha only: red at half opacity, not a darkened red.
    expect_near(mix_oklab(kRed, ui::transparent_black(), 0.5f), Hsla(0, 1, 0.5f, 0.5f));
    // With both alphas 0 there is no colour left to weight, so the hues and `t` must leave no
    // trace in the result.
    for (float t : {0.0f, 0.3f, 1.0f})
        EXPECT_EQ(mix_oklab(Hsla(0.3f, 1, 0.5f, 0), Hsla(0.6f, 1, 0.2f, 0), t), Hsla());
}

TEST(ColorMath, GreysStayGreyWithHueZero) {
    for (int level = 0; level <= 255; ++level) {
        const Hsla grey(0, 0, static_cast<float>(level) / 255.0f, 1);
        for (float t : {0.0f, 0.5f}) {
            const Hsla mixed = mix_oklab(grey, Hsla(0, 0, 0.5f, 1), t);
            // Exact zeros are required even though rounding in the matrices can leave the three
            // channels slightly apart. ASSERT ends the test at the first bad level, which the
            // message names.
            ASSERT_EQ(mixed.h, 0.0f) << level;
            ASSERT_EQ(mixed.s, 0.0f) << level;
        }
        ASSERT_NEAR(mix_oklab(grey, grey, 0.5f).l, grey.l, 1e-5f) << level;
    }
    // Zero chroma must discard the hue angle of 120 instead of storing it.
    EXPECT_EQ(oklch(0.5f, 0, 120), Hsla(0, 0, oklch(0.5f, 0, 0).l, 1));
}

TEST(ColorMath, RgbToHslTestsRedFirstThenGreen) {
    struct Case {
        Srgb rgb;
        Hsla hsl;
    };
    // For (0.2, 0.2, 0.6) the spread is 0.4: lightness is 0.8 / 2 = 0.4, saturation 0.4 / 0.8 =
    // 0.5 and hue (0 + 4) / 6 = 2/3.
    const Case cases[] = {
        {{1, 0, 0}, {0, 1, 0.5f, 1}},
        {{1, 1, 0}, {1.0f / 6.0f, 1, 0.5f, 1}},  // red and green tie: red wins
        {{0, 1, 1}, {0.5f, 1, 0.5f, 1}},         // green and blue tie: green wins
        {{1, 0, 1}, {5.0f / 6.0f, 1, 0.5f, 1}},  // negative (g - b) wraps by 6
        {{0.2f, 0.2f, 0.6f}, {2.0f / 3.0f, 0.5f, 0.4f, 1}},
        {{1, 1, 1}, {0, 0, 1, 1}},
    };
    for (const Case& c : cases) expect_near(srgb_to_hsla(c.rgb, 1), c.hsl, 1e-6f);
}

TEST(ColorMath, MixedAlphaAtOrBelowTwoToTheMinus23IsTransparent) {
    const float cut = 1.1920929e-7f;  // 2^-23
    // At t 1 the mixed alpha is that of the second colour, here exactly the cut, which does not
    // count as above it.
    EXPECT_EQ(mix_oklab(kRed, Hsla(0, 1, 0.5f, cut), 1), Hsla());
    // Twice the cut survives, and dividing by so small an alpha must still give back the
    // lightness.
    const Hsla above = mix_oklab(kRed, Hsla(0, 1, 0.5f, 2 * cut), 1);
    EXPECT_GT(above.a, 0.0f);
    EXPECT_NEAR(above.l, 0.5f, 1e-3f);
}

TEST(ColorMath, SoftMixAndWithAlpha) {
    EXPECT_EQ(soft_mix(kRed, 0), Hsla());
    EXPECT_NEAR(soft_mix(kRed, 0.15f).a, 0.15f, 1e-6f);
    // The weight scales the alpha already there: 0.5 * 0.5 = 0.25.
    EXPECT_NEAR(soft_mix(Hsla(0, 1, 0.5f, 0.5f), 0.5f).a, 0.25f, 1e-6f);
    expect_near(soft_mix(kRed, 1), kRed);
    EXPECT_EQ(with_alpha(kRed, 1.5f).a, 1.0f);
    EXPECT_EQ(with_alpha(kRed, -1).a, 0.0f);
    // Replaces the old alpha 0.3 rather than multiplying by it.
    EXPECT_EQ(with_alpha(Hsla(0.25f, 0.5f, 0.75f, 0.3f), 0.6f), Hsla(0.25f, 0.5f, 0.75f, 0.6f));
}

TEST(ColorMath, ContrastForeground) {
    struct Case {
        Hsla background;
        Hsla expected;
    };
    const Case cases[] = {
        {oklch(0.2103f, 0.0059f, 285.89f), kWhite},
        {oklch(0.6204f, 0.195f, 253.83f), kBlack},
        {oklch(0.7819f, 0.1585f, 72.33f), kBlack},
        {kWhite, kBlack},
        {kBlack, kWhite},
        {Hsla(0, 0, 0, 0), kWhite},  // alpha plays no part
        {Hsla(0, 0, 1, 0), kBlack},
    };
    for (const Case& c : cases) EXPECT_EQ(contrast_foreground(c.background), c.expected);
}

TEST(ColorMath, ContrastForegroundSwitchesNearLuminance0179) {
    // Grey levels either side of the crossover Y = sqrt(1.05 * 0.05) - 0.05 ~= 0.1791.
    const float crossover = std::sqrt(1.05f * 0.05f) - 0.05f;
    // A grey's luminance equals its decoded level because the weights sum to 1, so encoding a
    // luminance gives the level to test.
    const float below = srgb_encode(crossover - 0.002f), above = srgb_encode(crossover + 0.002f);
    EXPECT_EQ(contrast_foreground(Hsla(0, 0, below, 1)), kWhite);
    EXPECT_EQ(contrast_foreground(Hsla(0, 0, above, 1)), kBlack);
}

}  // namespace
