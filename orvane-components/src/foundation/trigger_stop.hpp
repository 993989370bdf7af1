#pragma once
// The wrapper of an overlay's trigger as a stop of its own, and the focus given back to it.

#include <optional>

#include "ui/element.hpp"
#include "ui/events.hpp"
#include "ui/shared_string.hpp"

namespace ui {
class App;
class Window;
}  // namespace ui

namespace orvane::util {

// The wrapper of an overlay's trigger, which tracks `handle` (not a tab stop of its own). A trigger
// holding no control (a picture, a chip, a name) would leave the overlay out of the keyboard's reach:
// the wrapper is then the stop, with the ring. Decided once the trigger's parts are prepainted, before
// the frame's tab order is read; a trigger that is a button stays the only stop. Call after the trigger
// is the wrapper's child. As a stop that opens its overlay on a press, the wrapper is a button called
// `name`, open or not as `expanded` says; given neither (a tip's trigger), it keeps its role.
void trigger_stop(ui::Div& wrapper, const ui::FocusHandle& handle, std::optional<ui::SharedString> name,
                  std::optional<bool> expanded, const ui::Window& window, const ui::App& app);
// Gives the focus back to a trigger wrapper made by `trigger_stop`: to the wrapper when it is the stop,
// else to the first stop inside it (the caller's button), so its ring shows and Tab goes on after it.
void focus_trigger(const ui::FocusHandle& handle, ui::Window& window);

}  // namespace orvane::util
