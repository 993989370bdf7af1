#pragma once
// Dismissal listeners: Escape and presses outside a panel close an overlay only while it is the
// topmost open overlay of its window, so one Escape or one outside press closes one overlay. The
// component's handler performs its own close and answers whether it took the event.

#include "orvane/components/overlay.hpp"
#include "ui/callback.hpp"
#include "ui/element.hpp"
#include "ui/events.hpp"

namespace orvane::util {

using DismissHandler = ui::Callback<DismissResult(ui::Window&, ui::App&)>;
using DismissEventHandler = ui::Callback<DismissResult(const ui::MouseDownEvent&, ui::Window&, ui::App&)>;

// The handler, declining while another overlay of the window lies above the token's: for the Escape
// handler of an overlay that holds no focus, so Escape passes it by while something above is open.
[[nodiscard]] DismissHandler when_topmost(OverlayToken token, DismissHandler handler);

// Escape going down on the element or inside it (bubble phase), whatever the modifiers.
[[nodiscard]] ui::Div dismiss_on_escape_with_token(ui::Div element, OverlayToken token, DismissHandler handler);
// A press of any button outside the element (capture phase); a handled press goes no further.
[[nodiscard]] ui::Div dismiss_on_press_outside_with_token(ui::Div element, OverlayToken token,
                                                          DismissHandler handler);
// The same, with the press handed to the handler so it can test the position itself.
[[nodiscard]] ui::Div dismiss_on_press_outside_with_token_event(ui::Div element, OverlayToken token,
                                                                DismissEventHandler handler);
// The same as the plain form, but the press also reaches whatever lies under the pointer.
[[nodiscard]] ui::Div dismiss_on_press_outside_passthrough_with_token(ui::Div element, OverlayToken token,
                                                                      DismissHandler handler);

}  // namespace orvane::util
