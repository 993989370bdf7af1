/*
 * Maps animation progress to eased progress. The named curves hand their control points to one
 * Bezier solver, and the linear one returns its input.
 */
#include <cmath>

#include "orvane/components/anim.hpp"

namespace orvane::anim {

// The curve runs from (0, 0) to (1, 1). It first finds the parameter u whose x equals t, then
// returns y at that u. Bisection needs x to rise with u, which holds while x1 and x2 lie between 0
// and 1.
float cubic_bezier(float x1, float y1, float x2, float y2, float t) noexcept {
    auto x_at = [&](float u) {
        const float v = 1.0f - u;
        return 3.0f * v * v * u * x1 + 3.0f * v * u * u * x2 + u * u * u;
    };
    float lo = 0.0f, hi = 1.0f, u = t;
    // Starting from u = t, 24 rounds narrow the interval to about 2^-23, close to float precision.
    for (int step = 0; step < 24; ++step) {
        if (x_at(u) < t) {
            lo = u;
        } else {
            hi = u;
        }
        u = (lo + hi) * 0.5f;
    }
    const float v = 1.0f - u;
    return 3.0f * v * v * u * y1 + 3.0f * v * u * u * y2 + u * u * u;
}

float at(Curve curve, float t) noexcept {
    switch (curve) {
        case Curve::Out:
            return cubic_bezier(0.0f, 0.0f, 0.2f, 1.0f, t);
        case Curve::Smooth:
            return cubic_bezier(0.25f, 0.1f, 0.25f, 1.0f, t);
        case Curve::OutQuad:
            return cubic_bezier(0.25f, 0.46f, 0.45f, 0.94f, t);
        case Curve::OutFluid:
            return cubic_bezier(0.32f, 0.72f, 0.0f, 1.0f, t);
        case Curve::OutQuart:
            return cubic_bezier(0.165f, 0.84f, 0.44f, 1.0f, t);
        case Curve::Linear:
            return t;
    }
    return t;
}

float ease_out(float t) noexcept { return at(Curve::Out, t); }
float ease_smooth(float t) noexcept { return at(Curve::Smooth, t); }
float default_transition_ease(float t) noexcept { return cubic_bezier(0.4f, 0.0f, 0.2f, 1.0f, t); }
float progress_bar_indeterminate_ease(float t) noexcept { return cubic_bezier(0.65f, 0.0f, 0.35f, 1.0f, t); }

float progress_circle_spin_turn(float delta) noexcept {
    // Limits delta to 0..1, and NaN becomes 0 because both comparisons fail. A delta of 0.25 gives
    // a quarter turn, pi/2.
    const float d = delta > 0.0f ? (delta < 1.0f ? delta : 1.0f) : 0.0f;
    return d * 2.0f * std::numbers::pi_v<float>;
}

}  // namespace orvane::anim
