#pragma once
// What a component remembers between frames lives in per-element state slots under ids derived from
// its own id (`element_id::scoped(id, "open")`, never item keys alone). These helpers are the common
// ways of using such slots: a value the caller may own or leave to the component, and a step that
// runs on the first frame only.

#include <functional>
#include <optional>
#include <utility>

#include "ui/app.hpp"
#include "ui/element_id.hpp"
#include "ui/window.hpp"

namespace orvane::util {

// The value to show and, when the component owns it, the slot that holds it. A present controlled
// value wins and touches no slot; otherwise the slot under `id` is created from `default_value` on its
// first frame (later defaults are ignored). Writing back on a user change is the caller's: write the
// slot when there is one, notify, and report the new value in both modes.
template <class T>
std::pair<T, std::optional<ui::Handle<T>>> controlled(ui::Window& window, ui::App& app, const ui::ElementId& id,
                                                      std::optional<T> controlled_value, T default_value) {
    if (controlled_value) return {std::move(*controlled_value), std::nullopt};
    auto slot = window.keyed_state<T>(id, [&] { return std::move(default_value); });
    return {slot.read(app), std::move(slot)};
}

// Runs `seed(app)` on the first frame the `bool` slot under `id` is seen, and never again while it
// lives. The slot is marked before the seed runs, so a seed that changes nothing still counts.
void seed_once(ui::Window& window, ui::App& app, const ui::ElementId& id, const std::function<void(ui::App&)>& seed);

namespace detail {
// Whether the seed under `id` ran for the entity `target`; if not, marks it as run, keeping what
// `liveness()` gives to tell when the entity is gone and the mark can go.
bool seed_taken(ui::App& app, const ui::ElementId& id, ui::EntityId target,
                const std::function<std::function<bool()>()>& liveness);
}  // namespace detail

// Runs `seed(app)` once for the state `target` an element seeds under `id`. The mark lives as long as
// the state, not the element: an element built again (a list row scrolled back into view, a page
// shown again) does not seed over what changed in the state since.
template <class T, class F>
void seed_once_for(ui::App& app, const ui::ElementId& id, const ui::Handle<T>& target, F&& seed) {
    const auto liveness = [&target] {
        return std::function<bool()>([weak = target.downgrade()] { return weak.upgrade().has_value(); });
    };
    if (!detail::seed_taken(app, id, target.entity_id(), liveness)) std::forward<F>(seed)(app);
}

}  // namespace orvane::util
