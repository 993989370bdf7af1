#pragma once
// The motion layer: easing curves, keyed tweens and the motions the components share. Every motion
// lands on its final value at once while reduced motion is on.

#include <cstdint>
#include <numbers>

#include "orvane/enum.hpp"

namespace orvane {

// The easing curves the components use: five cubic beziers from (0, 0) to (1, 1), and linear.
ORVANE_ENUM(Curve, Out, Smooth, OutQuad, OutFluid, OutQuart, Linear);

namespace anim {

inline constexpr std::uint64_t PROGRESS_BAR_FILL_MS = 300;
inline constexpr std::uint64_t PROGRESS_BAR_INDETERMINATE_MS = 1500;
inline constexpr std::uint64_t PROGRESS_CIRCLE_FILL_MS = 300;
inline constexpr std::uint64_t PROGRESS_CIRCLE_SPIN_MS = 1000;
inline constexpr std::uint64_t TOAST_OPACITY_MS = 150;

// The cubic bezier with control points (x1, y1) and (x2, y2) at progress t, solved for x by a fixed
// 24-step bisection that starts from t itself. No allocation; t is not clamped.
float cubic_bezier(float x1, float y1, float x2, float y2, float t) noexcept;

// The eased progress of `curve` at `t`.
float at(Curve curve, float t) noexcept;

// Easing functions handed to the framework's animation.
float ease_out(float t) noexcept;                            // (0, 0, 0.2, 1)
float ease_smooth(float t) noexcept;                         // (0.25, 0.1, 0.25, 1)
float default_transition_ease(float t) noexcept;             // (0.4, 0, 0.2, 1)
float progress_bar_indeterminate_ease(float t) noexcept;     // (0.65, 0, 0.35, 1)

// One linear turn of the indeterminate progress ring per cycle, in radians.
float progress_circle_spin_turn(float delta) noexcept;

}  // namespace anim
}  // namespace orvane
