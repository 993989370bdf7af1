#pragma once
// The window manager's move request on X11, kept apart because Xlib's macros clash with our names.

struct SDL_Window;

namespace ui::detail {

// Asks the window manager to move `window` with the pointer until release (the left button was
// pressed). False when the window is not on X11 or no manager is running to honour the request.
bool x11_request_move(SDL_Window* window);

}  // namespace ui::detail
