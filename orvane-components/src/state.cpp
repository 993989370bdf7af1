/*
 * Runs a seed callback once per keyed window state, setting the flag before the callback is
 * called.
 */
#include "orvane/components/state.hpp"

namespace orvane::util {

void seed_once(ui::Window& window, ui::App& app, const ui::ElementId& id, const std::function<void(ui::App&)>& seed) {
    auto seeded = window.keyed_state<bool>(id, [] { return false; });
    if (seeded.read(app)) return;
    seeded.update(app, [](bool& done) { done = true; });
    if (seed) seed(app);
}

}  // namespace orvane::util
