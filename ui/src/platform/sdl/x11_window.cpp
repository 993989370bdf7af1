#include "platform/sdl/x11_window.hpp"

#include <SDL.h>
#include <SDL_syswm.h>

#if defined(SDL_VIDEO_DRIVER_X11)
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#endif

namespace ui::detail {

#if defined(SDL_VIDEO_DRIVER_X11)
namespace {

// A compliant manager names its check window on the root; without one nobody answers the request.
bool manager_running(Display* display) {
    const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", True);
    if (check == None) return false;
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    const int status = XGetWindowProperty(display, DefaultRootWindow(display), check, 0, 1, False, XA_WINDOW, &type,
                                          &format, &count, &after, &data);
    const bool found = status == Success && type == XA_WINDOW && count == 1;
    if (data) XFree(data);
    return found;
}

std::optional<Display*> x11_display(SDL_Window* window, ::Window* xwindow = nullptr) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return std::nullopt;
    if (xwindow) *xwindow = info.info.x11.window;
    return info.info.x11.display;
}

int ignore_error(Display*, XErrorEvent*) { return 0; }

}  // namespace
#endif

std::optional<X11Focus> x11_input_focus(SDL_Window* window) {
#if defined(SDL_VIDEO_DRIVER_X11)
    const auto display = x11_display(window);
    if (!display) return std::nullopt;
    ::Window focus = 0;
    int revert_to = 0;
    XGetInputFocus(*display, &focus, &revert_to);
    return X11Focus{focus, revert_to};
#else
    (void)window;
    return std::nullopt;
#endif
}

void x11_give_back_input_focus(SDL_Window* window, const X11Focus& previous) {
#if defined(SDL_VIDEO_DRIVER_X11)
    ::Window shown = 0;
    const auto display = x11_display(window, &shown);
    if (!display) return;
    ::Window now = 0;
    int revert_to = 0;
    XGetInputFocus(*display, &now, &revert_to);
    if (now != shown || previous.window == shown) return;  // nobody took it, or it was ours already
    // The holder may have closed meanwhile: the server's error is caught, not fatal.
    XSync(*display, False);
    XErrorHandler before = XSetErrorHandler(ignore_error);
    XSetInputFocus(*display, previous.window, previous.revert_to, CurrentTime);
    XSync(*display, False);
    XSetErrorHandler(before);
#else
    (void)window, (void)previous;
#endif
}

bool x11_request_move(SDL_Window* window) {
#if defined(SDL_VIDEO_DRIVER_X11)
    ::Window xwindow = 0;
    const auto connection = x11_display(window, &xwindow);
    if (!connection) return false;
    Display* display = *connection;
    if (!manager_running(display)) return false;
    int x = 0, y = 0;
    SDL_GetGlobalMouseState(&x, &y);
    constexpr long move = 8;  // _NET_WM_MOVERESIZE_MOVE
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = xwindow;
    event.xclient.message_type = XInternAtom(display, "_NET_WM_MOVERESIZE", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = x;
    event.xclient.data.l[1] = y;
    event.xclient.data.l[2] = move;
    event.xclient.data.l[3] = Button1;
    event.xclient.data.l[4] = 1;  // a normal application
    // The manager takes the pointer over: our implicit grab from the press must go first.
    XUngrabPointer(display, CurrentTime);
    XSendEvent(display, DefaultRootWindow(display), False, SubstructureRedirectMask | SubstructureNotifyMask, &event);
    XFlush(display);
    return true;
#else
    (void)window;
    return false;
#endif
}

}  // namespace ui::detail
