// A named time field's live form state: one per time-state entity in a per-thread registry of weak
// references, rewritten by every render so a submission sees the rendered state.

#include <unordered_map>

#include "orvane/components/interaction.hpp"
#include "orvane/components/time_field.hpp"
#include "ui/window.hpp"

namespace orvane::time_field {

namespace {

std::unordered_map<std::uint64_t, std::weak_ptr<LiveFormFieldState>>& registry() {
    thread_local std::unordered_map<std::uint64_t, std::weak_ptr<LiveFormFieldState>> states;
    return states;
}

}  // namespace

LiveFormCell registered_form_state(std::uint64_t entity) {
    const auto& states = registry();
    const auto it = states.find(entity);
    return it == states.end() ? nullptr : it->second.lock();
}

LiveFormCell form_state(std::uint64_t entity) {
    if (LiveFormCell alive = registered_form_state(entity)) return alive;
    auto& states = registry();
    // Dead entries go on insert, so a long run of short-lived fields does not grow the map.
    std::erase_if(states, [](const auto& entry) { return entry.second.expired(); });
    auto cell = std::make_shared<LiveFormFieldState>();
    states[entity] = cell;
    return cell;
}

void sync_form(LiveFormFieldState& live, const TimeState& state, bool disabled, bool invalid,
               TimeGranularity granularity) {
    // A time with an empty segment is not the last complete time it had: it submits as no time.
    live.value = FormValue::text(
        ui::SharedString(state.is_incomplete() ? std::string() : time_form_text(state.value, granularity)));
    live.is_successful = !disabled;
    live.is_invalid = invalid;
    live.focus = state.focus_handle();
}

void install_restore(const LiveFormCell& live, const ui::Handle<TimeState>& state, std::optional<Time> default_value,
                     TimeGranularity granularity, bool controlled, TimeChange on_change) {
    // The default is read from this frame's builder, so a default the caller has since removed is not
    // brought back: without one an uncontrolled field returns to the time its state was made with.
    live->restore = util::shared([weak = std::weak_ptr<LiveFormFieldState>(live), state, default_value, granularity,
                                  controlled, on_change](ui::Window& window, ui::App& app) {
        std::optional<Time> restored = default_value;
        state.update(app, [&](TimeState& s, ui::Context<TimeState>& cx) {
            if (controlled) {
                s.sync_controlled(default_value);
            } else {
                if (!restored) restored = s.initial_value();
                s.set_uncontrolled_value(restored);
            }
            cx.notify();
        });
        if (auto cell = weak.lock()) {
            cell->value = FormValue::text(ui::SharedString(time_form_text(restored, granularity)));
            cell->is_invalid = false;
        }
        if (controlled && on_change) on_change(default_value, window, app);
    });
}

}  // namespace orvane::time_field
