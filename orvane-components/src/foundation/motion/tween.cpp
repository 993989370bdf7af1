/*
 * Keeps the per-element state of a value that animates toward a target, for floats, colors and
 * rings. The keyed constructors look the state up in the window under the element id and name,
 * restart it when the target changes, and hand back a copy. Copies share the current value through
 * one pointer, so a write by settle or snap_if_reduced reaches the stored record too, while from_,
 * target_ and generation_ belong to each copy.
 */
#include <bit>
#include <cstdint>

#include "orvane/components/anim.hpp"
#include "orvane/element_id.hpp"
#include "ui/window.hpp"

namespace orvane::anim {

std::function<float(float)> easing(Curve curve) {
    return [curve](float t) { return at(curve, t); };
}

bool same_value(float a, float b) noexcept { return a == b; }

// Compares bit patterns, so 0 and -0 count as different here, unlike in the float overload's plain
// ==.
bool same_value(const ui::Hsla& a, const ui::Hsla& b) noexcept {
    return std::bit_cast<std::uint32_t>(a.h) == std::bit_cast<std::uint32_t>(b.h) &&
           std::bit_cast<std::uint32_t>(a.s) == std::bit_cast<std::uint32_t>(b.s) &&
           std::bit_cast<std::uint32_t>(a.l) == std::bit_cast<std::uint32_t>(b.l) &&
           std::bit_cast<std::uint32_t>(a.a) == std::bit_cast<std::uint32_t>(b.a);
}

bool same_value(const FieldRing& a, const FieldRing& b) noexcept {
    return same_value(a.color, b.color) && same_value(a.gap_color, b.gap_color) &&
           std::bit_cast<std::uint32_t>(a.spread) == std::bit_cast<std::uint32_t>(b.spread) &&
           std::bit_cast<std::uint32_t>(a.gap) == std::bit_cast<std::uint32_t>(b.gap);
}

template <class T>
Tween<T> Tween<T>::keyed(const ui::ElementId& id, ui::SharedString name, T target, ui::Window& window, ui::App& app) {
    return keyed_with_initial(id, std::move(name), std::move(target), std::nullopt, window, app);
}

template <class T>
Tween<T> Tween<T>::keyed_with_initial(const ui::ElementId& id, ui::SharedString name, T target,
                                      std::optional<T> initial, ui::Window& window, ui::App& app) {
    const auto slot = window.keyed_state<Tween<T>>(element_id::scoped(id, std::move(name)), [&] {
        Tween<T> fresh;
        fresh.target_ = target;
        // An initial value that differs starts a run at once: with initial 0 and target 1 the
        // value begins at 0 under generation 1, so animates is true. Otherwise value and target
        // start equal under generation 0 and nothing moves.
        if (initial && !same_value(*initial, target)) {
            fresh.from_ = *initial;
            fresh.generation_ = 1;
        } else {
            fresh.from_ = target;
        }
        fresh.value_ = std::make_shared<T>(fresh.from_);
        return fresh;
    });
    const Tween<T>& stored = slot.read(app);
    if (same_value(stored.target_, target)) return stored;
    // A new target continues from the value on screen under a new generation. No notification: the
    // render that asked is already running.
    return slot.update(app, [&](Tween<T>& record) {
        record.target_ = target;
        record.generation_ += 1;
        // A run from 0 to 1 that is turned back to 0 when the value stands at 0.4 starts again
        // from 0.4, without a jump.
        record.from_ = *record.value_;
        return record;
    });
}

template <class T>
void Tween<T>::snap_if_reduced(bool reduced) {
    if (!reduced || same_value(*value_, target_)) return;
    from_ = target_;
    *value_ = target_;
}

template <class T>
bool Tween<T>::animates(bool reduced) const {
    return !reduced && generation_ != 0 && !same_value(*value_, target_);
}

template <class T>
void Tween<T>::settle() const {
    *value_ = target_;
}

template class Tween<float>;
template class Tween<ui::Hsla>;
template class Tween<FieldRing>;

}  // namespace orvane::anim
