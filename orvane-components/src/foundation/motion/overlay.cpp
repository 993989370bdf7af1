#include "orvane/components/anim.hpp"

#include <algorithm>
#include <array>

#include "edge_margin.hpp"
#include "orvane/element_id.hpp"
#include "orvane/theme/provider.hpp"
#include "ui/window.hpp"

namespace orvane {

ui::Div ZoomBox::apply(ui::Div element, float s) const {
    if (width) element.w(ui::px(*width * s));
    if (height) element.h(ui::px(*height * s));
    if (padding_x) element.px(ui::px(*padding_x * s));
    if (padding_y) element.py(ui::px(*padding_y * s));
    if (padding_top) element.pt(ui::px(*padding_top * s));
    if (padding_bottom) element.pb(ui::px(*padding_bottom * s));
    if (gap) element.gap(ui::px(*gap * s));
    if (text_size) element.text_size(*text_size * s);
    if (line_height) element.line_height(ui::LineHeight::pixels(*line_height * s));
    if (radius) element.rounded(*radius * s);
    return element;
}

namespace anim {

ui::Div edge_margin(ui::Div element, Edge edge, float margin) {
    switch (edge) {
        case Edge::Left:
            return std::move(element).ml(ui::px(margin));
        case Edge::Right:
            return std::move(element).mr(ui::px(margin));
        case Edge::Top:
            return std::move(element).mt(ui::px(margin));
        case Edge::Bottom:
            return std::move(element).mb(ui::px(margin));
    }
    return element;
}

namespace {

ui::Animation motion_animation(const Motion& motion) {
    return ui::Animation{std::chrono::milliseconds(motion.ms), easing(motion.curve)};
}

}  // namespace

ui::AnyElement entering(ui::Div element, ui::ElementId id, const Motion& motion, ui::App& app) {
    if (ActiveTheme::reduce_motion(app)) return element;
    return ui::animate(std::move(element), std::move(id), motion_animation(motion),
                       [](ui::Div d, float t) { return std::move(d).opacity(t); });
}

ui::AnyElement entering_zoom(ui::Div element, ui::ElementId id, const ZoomBox& zoom, const Motion& motion,
                             ui::App& app) {
    if (ActiveTheme::reduce_motion(app)) return element;
    return ui::animate(std::move(element), std::move(id), motion_animation(motion),
                       [zoom, scale = motion.scale](ui::Div d, float t) {
                           d = zoom.apply(std::move(d).opacity(t), scale + (1 - scale) * t);
                           if (zoom.slide_x || zoom.slide_y) {
                               d.relative();
                               if (zoom.slide_x) d.left(ui::px(*zoom.slide_x * (1 - t)));
                               if (zoom.slide_y) d.top(ui::px(*zoom.slide_y * (1 - t)));
                           }
                           return d;
                       });
}

ui::AnyElement exiting(ui::Div element, ui::ElementId id, const ZoomBox& zoom, const Motion& motion, ui::App& app) {
    if (ActiveTheme::reduce_motion(app)) return element;
    return ui::animate(std::move(element), std::move(id), motion_animation(motion),
                       [zoom, scale = motion.scale](ui::Div d, float t) {
                           return zoom.apply(std::move(d).opacity(1 - t), 1 - (1 - scale) * t);
                       });
}

ui::AnyElement entering_from(ui::Div element, ui::ElementId id, Edge edge, float travel, const Motion& motion,
                             ui::App& app) {
    if (ActiveTheme::reduce_motion(app)) return element;
    return ui::animate(std::move(element), std::move(id), motion_animation(motion), [edge, travel](ui::Div d, float t) {
        return edge_margin(std::move(d).opacity(t), edge, -(1 - t) * travel);
    });
}

ui::AnyElement exiting_to(ui::Div element, ui::ElementId id, Edge edge, float travel, const Motion& motion,
                          ui::App& app) {
    if (ActiveTheme::reduce_motion(app)) return element;
    return ui::animate(std::move(element), std::move(id), motion_animation(motion), [edge, travel](ui::Div d, float t) {
        return edge_margin(std::move(d).opacity(1 - t), edge, -t * travel);
    });
}

ui::Div reversible_zoom(ui::Div element, const ui::ElementId& base_id, const ZoomBox& zoom, bool open,
                        const Motion& entering, const Motion& exiting, bool animate_entry, ui::Window& window,
                        ui::App& app) {
    using Pair = std::pair<float, float>;
    const double now = app.now_ms();
    const Pair target = open ? Pair{1, 1} : Pair{0, exiting.scale};
    const auto slot = window.keyed_state<ZoomMotionState>(element_id::scoped(base_id, "reversible-zoom"), [&] {
        const Pair initial = open ? Pair{0, entering.scale} : Pair{1, 1};
        return ZoomMotionState{now, target, initial, initial, initial != target};
    });
    ZoomMotionState state = slot.read(app);
    if (state.target != target) {
        state.target = target;
        state.from = state.value;
        state.started = now;
        state.animating = state.value != target;
    }
    if (ActiveTheme::reduce_motion(app) || (open && !animate_entry)) {
        state.value = target;
        state.animating = false;
    } else if (state.animating) {
        const Motion& motion = open ? entering : exiting;
        const double p = motion.ms == 0 ? 1.0 : (now - state.started) / static_cast<double>(motion.ms);
        if (p >= 1) {
            state.value = target;
            state.animating = false;
        } else {
            const float e = at(motion.curve, static_cast<float>(p));
            state.value = {state.from.first + (target.first - state.from.first) * e,
                           state.from.second + (target.second - state.from.second) * e};
        }
    }
    slot.update(app, [&](ZoomMotionState& s) { s = state; });
    if (state.animating) window.request_animation_frame();
    return zoom.apply(std::move(element).opacity(state.value.first), state.value.second);
}

// ------------------------------------------------------------------------------------------ caret

namespace {

// The blink fades out over the first fifth of its period and back in from half to seven tenths; each
// fade is drawn in quarter steps, at the progress where the straight fade crosses the middle of a
// step, so only eight frames a second show anything new.
constexpr std::array<float, 8> CARET_STEPS{0.025f, 0.075f, 0.125f, 0.175f, 0.525f, 0.575f, 0.625f, 0.675f};

}  // namespace

float caret_opacity(float t) noexcept {
    const auto steps = static_cast<float>(std::upper_bound(CARET_STEPS.begin(), CARET_STEPS.end(), t) - CARET_STEPS.begin());
    return steps <= 4 ? 1 - steps / 4 : (steps - 4) / 4;
}

float caret_next_change(float t) noexcept {
    const auto next = std::upper_bound(CARET_STEPS.begin(), CARET_STEPS.end(), t);
    return next != CARET_STEPS.end() ? *next : 1 + CARET_STEPS.front();
}

ui::AnyElement caret_blink(ui::Div caret, ui::ElementId id, ui::App& app) {
    if (ActiveTheme::reduce_motion(app)) return caret;
    return ui::animate(std::move(caret), std::move(id),
                       ui::Animation{std::chrono::milliseconds(1000), ui::linear, true, caret_next_change},
                       [](ui::Div d, float t) { return std::move(d).opacity(caret_opacity(t)); });
}

// ------------------------------------------------------------------------------------------ indicator

namespace {

ui::AnyElement rotating(const ui::ElementId& id, bool open, RotatedIcon icon, std::uint64_t duration_ms, float angle,
                        std::function<float(float)> ease, ui::Window& window, ui::App& app) {
    const bool reduced = ActiveTheme::reduce_motion(app);
    Tween<float> turn = Tween<float>::keyed(id, "indicator-rotation", open ? 1.0f : 0.0f, window, app);
    turn.snap_if_reduced(reduced);
    if (!turn.animates(reduced)) {
        turn.settle();
        return ui::div().flex_none().child(icon(angle * turn.target()));
    }
    return ui::animate(ui::div().flex_none(), element_id::indexed(id, "indicator-rotation", turn.generation()),
                       ui::Animation{std::chrono::milliseconds(duration_ms), std::move(ease)},
                       [cell = turn.value(), from = turn.from(), target = turn.target(), icon = std::move(icon),
                        angle](ui::Div d, float t) {
                           *cell = t >= 1 ? target : from + (target - from) * t;
                           return std::move(d).child(icon(angle * *cell));
                       });
}

}  // namespace

ui::AnyElement rotating_indicator(const ui::ElementId& id, bool open, RotatedIcon icon, ui::Window& window,
                                  ui::App& app) {
    return rotating(id, open, std::move(icon), 200, std::numbers::pi_v<float>, default_transition_ease, window, app);
}

ui::AnyElement rotating_indicator_with_duration(const ui::ElementId& id, bool open, RotatedIcon icon,
                                                std::uint64_t duration_ms, ui::Window& window, ui::App& app) {
    return rotating(id, open, std::move(icon), duration_ms, std::numbers::pi_v<float>, default_transition_ease, window,
                    app);
}

ui::AnyElement rotating_indicator_with_angle_ease_out(const ui::ElementId& id, bool open, RotatedIcon icon,
                                                      std::uint64_t duration_ms, float angle, ui::Window& window,
                                                      ui::App& app) {
    return rotating(id, open, std::move(icon), duration_ms, angle, ease_out, window, app);
}

}  // namespace anim
}  // namespace orvane
