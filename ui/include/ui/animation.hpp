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

#include <algorithm>
#include <chrono>
#include <functional>
#include <type_traits>
#include <memory_resource>
#include <utility>
#include <vector>

#include "ui/arena.hpp"
#include "ui/element.hpp"
#include "ui/element_id.hpp"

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

}  // namespace ui
