/*
 * Keeps per-component state in the window under a key scoped from the component's id and a slot
 * name, so slots sharing a base need distinct names.
 */
#include "orvane/components/records.hpp"

namespace orvane::util {

ui::Handle<ui::FocusHandle> focus_slot(ui::Window& w, const ui::ElementId& base, std::string_view name, bool tab_stop) {
    return w.keyed_state<ui::FocusHandle>(element_id::scoped(base, ui::SharedString(name)),
                                          [tab_stop](ui::Window& window, ui::App&) {
                                              // Runs only when the slot is created, so a later
                                              // call with a different tab_stop leaves the existing
                                              // handle unchanged.
                                              return window.focus_handle().tab_stop(tab_stop);
                                          });
}

ui::Handle<std::optional<ui::Subscription>> subscription_slot(ui::Window& w, const ui::ElementId& base,
                                                              std::string_view name) {
    // Starts empty, which lets a caller tell whether it has subscribed yet.
    return w.keyed_state<std::optional<ui::Subscription>>(element_id::scoped(base, ui::SharedString(name)),
                                                          [] { return std::optional<ui::Subscription>(); });
}

ui::Handle<BoundsCell> bounds_cell_slot(ui::Window& w, const ui::ElementId& base, std::string_view name) {
    // Copies of the shared pointer see the same bounds, which stay nullopt until written.
    return w.keyed_state<BoundsCell>(element_id::scoped(base, ui::SharedString(name)),
                                     [] { return std::make_shared<std::optional<ui::Bounds>>(); });
}

}  // namespace orvane::util
