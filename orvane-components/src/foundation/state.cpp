#include "orvane/components/state.hpp"

#include <algorithm>
#include <unordered_map>

namespace orvane::util {

void seed_once(ui::Window& window, ui::App& app, const ui::ElementId& id, const std::function<void(ui::App&)>& seed) {
    auto seeded = window.keyed_state<bool>(id, [] { return false; });
    if (seeded.read(app)) return;
    seeded.update(app, [](bool& done) { done = true; });
    if (seed) seed(app);
}

namespace {

// The seeds run for entities still alive, by (entity, seed id).
struct SeedMarks {
    struct Key {
        ui::EntityId target;
        ui::ElementId id;
        friend bool operator==(const Key&, const Key&) = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& k) const noexcept { return k.id.hash() ^ (k.target * 0x9E3779B97F4A7C15ull); }
    };
    std::unordered_map<Key, std::function<bool()>, KeyHash> marks;
    std::size_t sweep_at = 64;  // the size at which marks of entities gone are dropped
};

}  // namespace

bool detail::seed_taken(ui::App& app, const ui::ElementId& id, ui::EntityId target,
                        const std::function<std::function<bool()>()>& liveness) {
    // Bookkeeping no view draws from: kept without telling the windows it changed.
    SeedMarks& s = app.default_global<SeedMarks>();
    SeedMarks::Key key{target, id};
    if (s.marks.contains(key)) return true;
    if (s.marks.size() >= s.sweep_at) {
        std::erase_if(s.marks, [](const auto& mark) { return !mark.second(); });
        s.sweep_at = std::max<std::size_t>(64, 2 * s.marks.size());
    }
    s.marks.emplace(std::move(key), liveness());
    return false;
}

}  // namespace orvane::util
