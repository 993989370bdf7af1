#include "ui/animation.hpp"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <functional>
#include <utility>

#include "ui/window.hpp"

namespace ui::detail {

namespace {
// When an animation under one id first rendered.
struct AnimationClock {
    double start_ms = 0;
};
}  // namespace

double animation_start(Window& window, App& app, const ElementId& id) {
    const double now = app.now_ms();
    return window.keyed_state<AnimationClock>(id, [&] { return AnimationClock{now}; }).read(app).start_ms;
}

AnimationProgress progress_at(double start_ms, double now, const Animation& animation) {
    const double duration = animation.duration.count();
    // A zero (or nonsensical) duration has nothing to animate: it is at its end at once.
    if (!(duration > 0)) return {1.0f, false};
    // A stepped animation stands where it was at the clock's last step (its start, before the first).
    // A frame asked for at a step may come a rounding error before it: it is that step's.
    const double step = animation.steps > 0 ? duration / animation.steps : 0;
    const double last_step = step > 0 ? std::floor(now / step + 1e-6) * step : now;
    const double elapsed = std::max(last_step, start_ms) - start_ms;
    double t = elapsed / duration;
    double cycle_start = start_ms;
    if (animation.repeat) {
        const double cycles = std::floor(t);
        t -= cycles;
        cycle_start += cycles * duration;
    } else if (t >= 1) {
        return {1.0f, false};
    }
    AnimationProgress progress{static_cast<float>(t), true};
    if (step > 0) {
        progress.next_frame_ms = std::max(last_step + step, now + 1);
    } else if (animation.next_change) {
        // Never at or before now: a change due this very instant is drawn by this frame.
        const double next = cycle_start + static_cast<double>(animation.next_change(progress.t)) * duration;
        progress.next_frame_ms = std::max(next, now + 1);
    }
    return progress;
}

AnimationProgress animation_progress(Window& window, App& app, const ElementId& id, const Animation& animation) {
    return progress_at(animation_start(window, app, id), app.now_ms(), animation);
}

std::size_t scene_mark(const Window& window) { return window.scene().order().size(); }

void hold_paint_unit(Window& window, bool hold) {
    if (hold)
        window.enter_paint_unit();
    else
        window.leave_paint_unit();
}

void add_paint_animation(Window& window, std::size_t first, Bounds bounds, double start_ms, const Animation& animation,
                         std::function<PaintEffect(float, Bounds)> effect) {
    window.add_paint_animation(first, bounds, start_ms, animation, std::move(effect));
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
