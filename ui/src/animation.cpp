#include "ui/animation.hpp"

#include <cmath>

#include "ui/window.hpp"

namespace ui::detail {

namespace {
// When an animation under one id first rendered.
struct AnimationClock {
    double start_ms = 0;
};
}  // namespace

AnimationProgress animation_progress(Window& window, App& app, const ElementId& id, const Animation& animation) {
    const double now = app.now_ms();
    const Handle<AnimationClock> clock = window.keyed_state<AnimationClock>(id, [&] { return AnimationClock{now}; });
    const double elapsed = now - clock.read(app).start_ms;
    const double duration = animation.duration.count();
    // A zero (or nonsensical) duration has nothing to animate: it is at its end at once.
    if (!(duration > 0)) return {1.0f, false};
    double t = elapsed / duration;
    if (animation.repeat) {
        t -= std::floor(t);
    } else if (t >= 1) {
        return {1.0f, false};
    }
    return {static_cast<float>(t), true};
}

void request_frame_if_visible(Window& window, Bounds bounds) {
    if (window.paints_visibly(bounds)) window.request_animation_frame();
}

}  // namespace ui::detail
