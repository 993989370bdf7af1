#pragma once
// The per-thread registries through which the text-driven pickers find their live form cell again each
// frame, keyed by the entity id of their `InputState`. Entries are weak: a cell lives while a form's
// registration or a listener holds it, and dead entries go whenever a new one is inserted.

#include <cstdint>
#include <memory>
#include <unordered_map>

#include "orvane/components/form.hpp"

namespace orvane::picker {

using FormRegistry = std::unordered_map<std::uint64_t, std::weak_ptr<LiveFormFieldState>>;

// The live cell under `entity_id`, or a new one holding an empty key list.
inline std::shared_ptr<LiveFormFieldState> form_cell(FormRegistry& registry, std::uint64_t entity_id) {
    if (auto it = registry.find(entity_id); it != registry.end())
        if (auto live = it->second.lock()) return live;
    std::erase_if(registry, [](const auto& entry) { return entry.second.expired(); });
    auto cell = std::make_shared<LiveFormFieldState>();
    cell->value = FormValue::keys({});
    registry[entity_id] = cell;
    return cell;
}

}  // namespace orvane::picker
