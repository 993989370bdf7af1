/*
 * Checks the easing curves at their midpoints, at both ends and for direction, and the conversion
 * of a spinner's cycle fraction into an angle. Midpoints are rounded to three decimals and
 * compared with a tolerance, while 0 and 1 must come out exactly, so a motion begins and rests on
 * its true end values.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "orvane/components/anim.hpp"

namespace {

using orvane::Curve;
namespace anim = orvane::anim;

TEST(Curves, MatchTheirValuesAtSamplePoints) {
    const struct {
        Curve curve;
        float at_half;
    } cases[] = {
        {Curve::Out, 0.839f},     {Curve::Smooth, 0.802f},   {Curve::OutQuad, 0.771f},
        {Curve::OutFluid, 0.955f}, {Curve::OutQuart, 0.915f}, {Curve::Linear, 0.5f},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(anim::at(c.curve, 0.5f), c.at_half, 0.0015f) << c.curve.name();
        EXPECT_EQ(anim::at(c.curve, 0.0f), 0.0f) << c.curve.name();
        EXPECT_EQ(anim::at(c.curve, 1.0f), 1.0f) << c.curve.name();
    }
    EXPECT_EQ(anim::at(Curve::Linear, 0.5f), 0.5f);
    EXPECT_EQ(anim::at(Curve::Linear, 1.7f), 1.7f);  // linear is not clamped
    EXPECT_EQ(anim::ease_out(0.3f), anim::at(Curve::Out, 0.3f));
    EXPECT_EQ(anim::ease_smooth(0.3f), anim::at(Curve::Smooth, 0.3f));
    EXPECT_EQ(anim::default_transition_ease(1.0f), 1.0f);
    EXPECT_NEAR(anim::progress_bar_indeterminate_ease(0.5f), 0.5f, 1e-4f);  // symmetric curve
    // Monotonic: easing never runs backwards.
    for (Curve curve : Curve::ALL) {
        float previous = 0.0f;
        for (int i = 1; i <= 100; ++i) {
            const float v = anim::at(curve, static_cast<float>(i) / 100.0f);
            // The slack of 1e-6 absorbs float rounding between neighbouring samples where a curve
            // is nearly flat.
            EXPECT_GE(v, previous - 1e-6f) << curve.name() << " at " << i;
            previous = v;
        }
    }
}

TEST(Curves, SpinTurnIsOneTurnPerCycle) {
    EXPECT_FLOAT_EQ(anim::progress_circle_spin_turn(0.25f), std::numbers::pi_v<float> / 2);
    // Fractions outside 0 to 1 are clamped, so 3 gives one full turn rather than three, and NaN
    // falls back to 0 instead of reaching the angle.
    EXPECT_EQ(anim::progress_circle_spin_turn(-1.0f), 0.0f);
    EXPECT_FLOAT_EQ(anim::progress_circle_spin_turn(3.0f), 2 * std::numbers::pi_v<float>);
    EXPECT_EQ(anim::progress_circle_spin_turn(std::nanf("")), 0.0f);
}

}  // namespace
