#pragma once
// What the window manager does for a window on X11, or what the window does where none runs: the move
// request, the input focus and the title. Kept apart because Xlib's macros clash with our names.

#include <optional>
#include <string_view>

struct SDL_Window;

namespace ui::detail {

// Asks the window manager to move `window` with the pointer until release (the left button was
// pressed). False when the window is not on X11 or no manager is running to honour the request.
bool x11_request_move(SDL_Window* window);

// The X input focus (a window, or the pointer root, or none) as it stands on `window`'s display.
struct X11Focus {
    unsigned long window = 0;
    int revert_to = 0;
};
// None when `window` is not on X11.
std::optional<X11Focus> x11_input_focus(SDL_Window* window);
// Gives the input focus back to what held it before `window` was shown: without a window manager SDL
// focuses every window it shows, even one asked to open without focus. A holder that is gone since is
// left alone.
void x11_give_back_input_focus(SDL_Window* window, const X11Focus& previous);

// Tells the window manager that the window was not opened by the user's latest action
// (_NET_WM_USER_TIME 0), so it maps the window without giving it the focus. Before the window is shown.
void x11_open_without_focus(SDL_Window* window);

// Titles the window for the desktop: UTF-8 in _NET_WM_NAME, and in the older WM_NAME Latin-1 text where
// the title is all Latin-1, else UTF-8 marked as such (SDL writes the title's UTF-8 bytes there as
// Latin-1 text, and leaves _NET_WM_NAME out, outside a UTF-8 locale).
void x11_set_title(SDL_Window* window, std::string_view title);

// Makes an event sent to a window that has gone harmless; every other error goes on to the handler
// before. Called before SDL's video starts: SDL's handler then hands errors on to this one, and SDL
// puts this one back when it stops. SDL wakes a waiting event loop from another thread by sending an
// event to one of its windows; one closed meanwhile (a pop-up tooltip's) answers with BadWindow, which
// Xlib's own handler ends the program for, even while SDL closes its connections at the end.
void x11_tolerate_events_to_gone_windows();

}  // namespace ui::detail
