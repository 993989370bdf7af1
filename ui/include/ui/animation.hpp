#pragma once
// Animating an element over time. `animate(element, id, Animation{...}, animator)` wraps an element;
// every frame the animator gets the element and the eased progress and returns the element styled
// for that frame. The clock of an animation is keyed by its id below the current element id path: a
// new id starts a new clock at progress 0, the same id lets it run on. While an animation runs and
// its element paints visibly (inside the clip, not faded out) it asks for another frame; scrolled out
// of view or clipped away it asks for none, and its clock runs on for when it shows again. A one-shot
// animation then holds progress 1, a repeating one starts over.
// Reduced motion is not decided here: callers skip animating when their policy says so.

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
};

namespace detail {
struct AnimationProgress {
    float t = 1;
    bool running = false;  // it needs further frames
};
// The linear progress of the animation keyed `id` below the current id path, starting its clock on
// first use.
AnimationProgress animation_progress(Window& window, App& app, const ElementId& id, const Animation& animation);
// Asks the window for another frame when an element painted at `bounds` now would show.
void request_frame_if_visible(Window& window, Bounds bounds);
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
        for (Entry& entry : animations_) {
            const auto [t, running] = detail::animation_progress(window, app, entry.id, entry.animation);
            running_ = running_ || running;
            const float eased = entry.animation.easing ? entry.animation.easing(t) : t;
            element = entry.animator(std::move(element), eased);
        }
        rendered_ = AnyElement(std::move(element));
        return rendered_.request_layout(window, app);
    }
    void prepaint(Bounds bounds, Window& window, App& app) override { rendered_.prepaint_at(bounds, window, app); }
    void paint(Bounds bounds, Window& window, App& app) override {
        if (running_) detail::request_frame_if_visible(window, bounds);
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
