#pragma once
// Animating an element over time. `animate(element, id, Animation{...}, animator)` wraps an element;
// every frame the animator gets the element and the eased progress and returns the element styled
// for that frame. The clock of an animation is keyed by its id below the current element id path: a
// new id starts a new clock at progress 0, the same id lets it run on. While an animation runs and
// its element paints visibly (inside the clip, not faded out) it asks for another frame (at the next
// refresh, or at the instant its look next changes when it names those instants); scrolled out
// of view or clipped away it asks for none, and its clock runs on for when it shows again. A one-shot
// animation then holds progress 1, a repeating one starts over.
// Reduced motion is not decided here: callers skip animating when their policy says so.
//
// `animate_paint(element, id, Animation{...}, effect)` is for a look that changes only in how the
// element paints: moved, faded or its sprites turned. The element is laid out and painted once per
// frame; between frames (nothing else changed) the window ticks: it re-applies the effect at the new
// time to what the element painted, without rendering or laying anything out. Hitboxes,
// accessibility and focus stay as the frame left them. The same visibility rules hold.

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <functional>
#include <type_traits>
#include <memory_resource>
#include <utility>
#include <vector>

#include "ui/arena.hpp"
#include "ui/element.hpp"
#include "ui/element_id.hpp"
#include "ui/geometry.hpp"

namespace ui {

// Linear progress, the default easing.
inline float linear(float t) noexcept { return t; }

struct Animation {
    std::chrono::duration<double, std::milli> duration{0};
    // Maps linear progress in 0..1 to eased progress.
    std::function<float(float)> easing = linear;
    bool repeat = false;
    // For a look that changes only at some instants (a fade drawn in a few steps): the linear
    // progress after `t` at which it next changes, counted from the start of the current cycle (past
    // 1 for a change in the next one). Frames are then asked for at those instants only; unset, at
    // every display refresh.
    std::function<float(float t)> next_change;
    // For a look that needs fewer frames than the display shows (a faint sweep that moves a pixel by
    // a level only every few refreshes): above 0, the animation is drawn as it stands at the steps of
    // a grid on the app's clock, `steps` per duration, and holds between them, so that animations of
    // one duration and step count change together whenever each started. Frames are asked for at
    // those steps only (`next_change` aside).
    int steps = 0;
};

// What a paint-only animation does to what its element painted: moved by `offset`, its colours
// faded by `opacity`, its monochrome sprites turned by `rotation` radians about their centres and its
// paths about the centre of the element's bounds. Clips stay where the frame put them (a band sweeping across a clip slides within it).
struct PaintEffect {
    Point offset{0, 0};
    float opacity = 1;
    float rotation = 0;
    friend bool operator==(const PaintEffect&, const PaintEffect&) = default;
};

namespace detail {
struct AnimationProgress {
    float t = 1;
    bool running = false;  // it needs further frames
    double next_frame_ms = 0;  // when the next is due on the app's clock; 0: at the next refresh
};
// The linear progress of the animation keyed `id` below the current id path, starting its clock on
// first use.
AnimationProgress animation_progress(Window& window, App& app, const ElementId& id, const Animation& animation);
// When the clock of the animation keyed `id` below the current id path started (now on first use).
double animation_start(Window& window, App& app, const ElementId& id);
// The progress at `now_ms` of an animation whose clock started at `start_ms`.
AnimationProgress progress_at(double start_ms, double now_ms, const Animation& animation);
// Where the next primitive painted will land in the window's scene.
std::size_t scene_mark(const Window& window);
// What a paint-only animation paints stays in its range: nothing inside is raised out of it.
void hold_paint_unit(Window& window, bool hold);
// Hands the window what an element painted from `first` on, for `effect` at each frame and tick.
void add_paint_animation(Window& window, std::size_t first, Bounds bounds, double start_ms, const Animation& animation,
                         std::function<PaintEffect(float, Bounds)> effect);
// Asks the window for another frame, at `at_ms` (0: the next refresh), when an element painted at
// `bounds` now would show.
void request_frame_if_visible(Window& window, Bounds bounds, double at_ms = 0);
}  // namespace detail

// An element with one or more animations applied in order (each animator sees the element the
// previous one returned). E is the concrete element type the animators style.
template <class E>
class [[nodiscard]] AnimationElement final : public Element {
public:
    using Animator = std::function<E(E, float)>;

    AnimationElement(E element, ElementId id, Animation animation, Animator animator) : element_(std::move(element)) {
        animations_.push_back({std::move(id), std::move(animation), std::move(animator)});
    }

    // Nests a further animation on the same element.
    UI_SETTER(AnimationElement, with_animation(ElementId id, Animation animation, Animator animator),
              animations_.push_back({std::move(id), std::move(animation), std::move(animator)}))

    [[nodiscard]] ElementKind kind() const noexcept override {
        return rendered_.empty() ? element_.kind() : rendered_.kind();
    }
    [[nodiscard]] const ElementId* element_id() const noexcept override {
        return rendered_.empty() ? element_.element_id() : rendered_.element_id();
    }
    layout::NodeId request_layout(Window& window, App& app) override {
        E element = std::move(element_);
        running_ = false;
        next_frame_ms_ = 0;
        for (Entry& entry : animations_) {
            const detail::AnimationProgress progress =
                detail::animation_progress(window, app, entry.id, entry.animation);
            if (progress.running) {
                // The soonest wish wins, and one for every refresh (0) is the soonest of all.
                const bool every = (running_ && next_frame_ms_ == 0) || progress.next_frame_ms == 0;
                next_frame_ms_ = every ? 0 : running_ ? std::min(next_frame_ms_, progress.next_frame_ms)
                                                      : progress.next_frame_ms;
                running_ = true;
            }
            const float eased = entry.animation.easing ? entry.animation.easing(progress.t) : progress.t;
            element = entry.animator(std::move(element), eased);
        }
        rendered_ = AnyElement(std::move(element));
        return rendered_.request_layout(window, app);
    }
    void prepaint(Bounds bounds, Window& window, App& app) override { rendered_.prepaint_at(bounds, window, app); }
    void paint(Bounds bounds, Window& window, App& app) override {
        if (running_) detail::request_frame_if_visible(window, bounds, next_frame_ms_);
        rendered_.paint(window, app);
    }
    void* find(const void* tag) noexcept override {
        if (void* self = Element::find(tag)) return self;
        if (!rendered_.empty()) return rendered_.get()->find(tag);
        return element_.find(tag);
    }

private:
    struct Entry {
        ElementId id;
        Animation animation;
        Animator animator;
    };
    E element_;
    std::pmr::vector<Entry> animations_{FrameArena::current()};
    AnyElement rendered_;
    bool running_ = false;
    double next_frame_ms_ = 0;
};

template <class E, class F>
    requires std::derived_from<E, Element> && std::is_invocable_r_v<E, F&, E, float>
[[nodiscard]] AnimationElement<E> animate(E element, ElementId id, Animation animation, F animator) {
    return AnimationElement<E>(std::move(element), std::move(id), std::move(animation), std::move(animator));
}

// Nesting: a further animation on an already animated element.
template <class E, class F>
    requires std::is_invocable_r_v<E, F&, E, float>
[[nodiscard]] AnimationElement<E> animate(AnimationElement<E> element, ElementId id, Animation animation, F animator) {
    return std::move(element).with_animation(std::move(id), std::move(animation), std::move(animator));
}

// An element whose animation changes only how it paints (see animate_paint).
class [[nodiscard]] PaintAnimationElement final : public Element {
public:
    using Effect = std::function<PaintEffect(float eased, Bounds bounds)>;

    PaintAnimationElement(AnyElement element, ElementId id, Animation animation, Effect effect)
        : element_(std::move(element)), id_(std::move(id)), animation_(std::move(animation)), effect_(std::move(effect)) {}

    [[nodiscard]] ElementKind kind() const noexcept override { return element_.kind(); }
    [[nodiscard]] const ElementId* element_id() const noexcept override { return element_.element_id(); }
    layout::NodeId request_layout(Window& window, App& app) override {
        start_ms_ = detail::animation_start(window, app, id_);
        return element_.request_layout(window, app);
    }
    void prepaint(Bounds bounds, Window& window, App& app) override { element_.prepaint_at(bounds, window, app); }
    void paint(Bounds bounds, Window& window, App& app) override {
        const std::size_t first = detail::scene_mark(window);
        detail::hold_paint_unit(window, true);
        element_.paint(window, app);
        detail::hold_paint_unit(window, false);
        detail::add_paint_animation(window, first, bounds, start_ms_, animation_, effect_);
    }
    void* find(const void* tag) noexcept override {
        if (void* self = Element::find(tag)) return self;
        return element_.empty() ? nullptr : element_.get()->find(tag);
    }

private:
    AnyElement element_;
    ElementId id_;
    Animation animation_;
    Effect effect_;
    double start_ms_ = 0;
};

// An animation that only moves, fades or turns what `element` paints: `effect` maps the eased
// progress and the element's bounds to a PaintEffect. Its clock is keyed like animate's.
template <class E, class F>
    requires std::is_constructible_v<AnyElement, E&&> && std::is_invocable_r_v<PaintEffect, F&, float, Bounds>
[[nodiscard]] PaintAnimationElement animate_paint(E&& element, ElementId id, Animation animation, F effect) {
    return PaintAnimationElement(AnyElement(std::forward<E>(element)), std::move(id), std::move(animation),
                                 std::move(effect));
}

}  // namespace ui
