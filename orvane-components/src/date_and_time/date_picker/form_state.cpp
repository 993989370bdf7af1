// The date picker family's live form records: one per bound state entity in per-thread registries of
// weak references, so every build of a component bound to one state shares one record.

#include <map>
#include <unordered_map>

#include "orvane/components/date_picker.hpp"
#include "orvane/components/input.hpp"
#include "keys.hpp"
#include "orvane/components/interaction.hpp"
#include "ui/window.hpp"

namespace orvane::date_picker {

namespace {

// Maps a key to a weak reference, so a registry does not keep a record alive: the record lives as
// long as a component, form field or other holder keeps the shared pointer it was handed.
template <class Key>
using Registry = std::map<Key, std::weak_ptr<LiveFormFieldState>>;

template <class Key>
DateFieldFormState get_or_create(Registry<Key>& registry, const Key& key) {
    if (auto it = registry.find(key); it != registry.end()) {
        // An entry whose record has died counts as missing and falls through, so the caller gets a
        // fresh record under the same key.
        if (auto alive = it->second.lock()) return alive;
    }
    // Dead entries go on insert, so a long run of short-lived fields does not grow the map.
    std::erase_if(registry, [](const auto& entry) { return entry.second.expired(); });
    auto record = std::make_shared<LiveFormFieldState>();
    registry[key] = record;
    return record;
}

// The creating accessor and the lookup-only one below must both reach this one map.
Registry<std::uint64_t>& field_states() {
    thread_local Registry<std::uint64_t> registry;
    return registry;
}

}  // namespace

DateFieldFormState date_field_form_state(std::uint64_t entity) { return get_or_create(field_states(), entity); }

// Looks up without creating: the result is null when the entity has no record on this thread, or
// when the last holder of its record is gone.
DateFieldFormState registered_date_field_form_state(std::uint64_t entity) {
    const auto& registry = field_states();
    const auto it = registry.find(entity);
    return it == registry.end() ? nullptr : it->second.lock();
}

// This registry is separate from the field's, so the same entity number in both does not lead to a
// shared record.
DateFieldFormState date_picker_form_state(std::uint64_t entity) {
    thread_local Registry<std::uint64_t> registry;
    return get_or_create(registry, entity);
}

// The flag is part of the key, so the two ends of one range state get separate records.
DateFieldFormState date_range_picker_form_state(std::uint64_t entity, bool end) {
    thread_local Registry<std::pair<std::uint64_t, bool>> registry;
    return get_or_create(registry, std::pair(entity, end));
}

void install_date_field_restore(const DateFieldFormState& record, const ui::Handle<InputState>& state,
                                std::optional<ui::SharedString> default_text) {
    // The record owns this callback, so the callback holds the record weakly; a strong capture
    // would form a cycle and the record would never be freed.
    record->restore = util::shared([weak = std::weak_ptr<LiveFormFieldState>(record), state,
                                    default_text = std::move(default_text)](ui::Window&, ui::App& app) {
        const ui::SharedString text = default_text.value_or(ui::SharedString(state.read(app).initial_value()));
        state.update(app, [&](InputState& s, ui::Context<InputState>& cx) {
            s.set_value(text.view());
            cx.notify();
        });
        if (auto live = weak.lock()) {
            live->value = FormValue::text(text);
            live->is_invalid = false;
        }
    });
}

FormField date_form_field(ui::SharedString name, const DateFieldFormState& record, std::uint64_t entity,
                          FieldStateRef field_state) {
    FormField field = FormField::live(std::move(name), record);
    // The field state is dereferenced at each call, not here: it may still be empty when the form
    // field is built and be filled by a later render.
    field.invalid_of = [record, field_state](ui::App& app) {
        return record->is_invalid || (*field_state && shows_partial_date(**field_state, app));
    };
    field.submits_on_enter_of = [record](ui::Window& window, ui::App&) {
        return record->focus && record->focus->is_focused(window);
    };
    field.state_id = entity;
    return field;
}

}  // namespace orvane::date_picker
