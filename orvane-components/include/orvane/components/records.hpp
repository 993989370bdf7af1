#pragma once
// The per-element state records several components keep under their own id scoped with a fixed name
// ("cursor", "anchor-bounds", "validation"…). Each slot is created with its initial value the first
// time the element renders with that id, kept while it renders, and starts over once it stops. The
// initialiser runs only once, so a component that must follow a caller's value stores it itself on
// every render.

#include <cstddef>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "orvane/components/validation.hpp"
#include "orvane/element_id.hpp"
#include "ui/app.hpp"
#include "ui/element_id.hpp"
#include "ui/events.hpp"
#include "ui/geometry.hpp"
#include "ui/shared_string.hpp"
#include "ui/window.hpp"

namespace orvane::util {

// A cell that canvases, window listeners and tasks read and write without an app context.
template <class T>
using SharedCell = std::shared_ptr<T>;
// "anchor-bounds", "trigger-bounds", "area-bounds": where a popup's anchor was laid out.
using BoundsCell = SharedCell<std::optional<ui::Bounds>>;
// Where each paragraph of a multi-line field was laid out, by paragraph index.
using BoundsListCell = SharedCell<std::vector<ui::Bounds>>;
// Widths measured per column (empty until measured).
using WidthListCell = SharedCell<std::vector<std::optional<float>>>;

// The slot `name` under `base`, created with `initial` on first use.
template <class T>
ui::Handle<T> state_slot(ui::Window& window, const ui::ElementId& base, std::string_view name, T initial) {
    return window.keyed_state<T>(element_id::scoped(base, ui::SharedString(name)),
                                 [&] { return std::move(initial); });
}

// Slot records with their initial values.
inline ui::Handle<std::optional<ui::SharedString>> optional_text_slot(ui::Window& w, const ui::ElementId& base,
                                                                      std::string_view name) {
    return state_slot<std::optional<ui::SharedString>>(w, base, name, std::nullopt);
}
inline ui::Handle<std::optional<float>> optional_length_slot(ui::Window& w, const ui::ElementId& base,
                                                             std::string_view name) {
    return state_slot<std::optional<float>>(w, base, name, std::nullopt);
}
inline ui::Handle<std::optional<bool>> optional_flag_slot(ui::Window& w, const ui::ElementId& base,
                                                          std::string_view name) {
    return state_slot<std::optional<bool>>(w, base, name, std::nullopt);
}
inline ui::Handle<std::optional<std::size_t>> optional_index_slot(ui::Window& w, const ui::ElementId& base,
                                                                  std::string_view name) {
    return state_slot<std::optional<std::size_t>>(w, base, name, std::nullopt);
}
inline ui::Handle<std::size_t> index_slot(ui::Window& w, const ui::ElementId& base, std::string_view name) {
    return state_slot<std::size_t>(w, base, name, 0);
}
inline ui::Handle<bool> flag_slot(ui::Window& w, const ui::ElementId& base, std::string_view name,
                                  bool initial = false) {
    return state_slot<bool>(w, base, name, initial);
}
inline ui::Handle<std::vector<ui::SharedString>> text_list_slot(ui::Window& w, const ui::ElementId& base,
                                                                std::string_view name) {
    return state_slot<std::vector<ui::SharedString>>(w, base, name, {});
}
inline ui::Handle<std::optional<ui::FocusHandle>> optional_focus_slot(ui::Window& w, const ui::ElementId& base,
                                                                      std::string_view name) {
    return state_slot<std::optional<ui::FocusHandle>>(w, base, name, std::nullopt);
}
// A new focus handle of the window on first use ("panel-focus"; "close-on-blur-scope" without tab stop).
ui::Handle<ui::FocusHandle> focus_slot(ui::Window& w, const ui::ElementId& base, std::string_view name,
                                       bool tab_stop = true);
ui::Handle<std::optional<ui::Subscription>> subscription_slot(ui::Window& w, const ui::ElementId& base,
                                                              std::string_view name);
// A fresh empty cell on first use; the same cell on later frames.
ui::Handle<BoundsCell> bounds_cell_slot(ui::Window& w, const ui::ElementId& base, std::string_view name);
// "validation" (or "validation-start"/"validation-end"): the commit-gated display of a field.
inline ui::Handle<ValidationDisplay> validation_slot(ui::Window& w, const ui::ElementId& base,
                                                     std::string_view name = "validation") {
    return state_slot<ValidationDisplay>(w, base, name, ValidationDisplay{});
}

}  // namespace orvane::util
