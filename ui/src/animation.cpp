#include "ui/animation.hpp"

#include <algorithm>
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
    double cycle_start = clock.read(app).start_ms;
    if (animation.repeat) {
        const double cycles = std::floor(t);
        t -= cycles;
        cycle_start += cycles * duration;
    } else if (t >= 1) {
        return {1.0f, false};
    }
    AnimationProgress progress{static_cast<float>(t), true};
    if (animation.next_change) {
        // Never at or before now: a change due this very instant is drawn by this frame.
        const double next = cycle_start + static_cast<double>(animation.next_change(progress.t)) * duration;
        progress.next_frame_ms = std::max(next, now + 1);
    }
    return progress;
}

void request_frame_if_visible(Window& window, Bounds bounds, double at_ms) {
    if (!window.paints_visibly(bounds)) return;
    if (at_ms > 0) {
        window.request_frame_at(at_ms);
    } else {
        window.request_animation_frame();
    }
}

}  // namespace ui::detail
