#include "platform/sdl/x11_window.hpp"

#include <SDL.h>
#include <SDL_syswm.h>

#include <string>

#include "ui/text/utf8.hpp"

#if defined(SDL_VIDEO_DRIVER_X11)
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xproto.h>
#endif

namespace ui::detail {

#if defined(SDL_VIDEO_DRIVER_X11)
namespace {

int ignore_error(Display*, XErrorEvent*) { return 0; }

XErrorHandler handler_before_tolerance = nullptr;

int tolerate_event_to_gone_window(Display* display, XErrorEvent* error) {
    if (error->error_code == BadWindow && error->request_code == X_SendEvent) return 0;
    return handler_before_tolerance ? handler_before_tolerance(display, error) : 0;
}

// The window `holder` names in its _NET_SUPPORTING_WM_CHECK, or 0.
::Window named_check_window(Display* display, ::Window holder, Atom check) {
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    ::Window named = 0;
    if (XGetWindowProperty(display, holder, check, 0, 1, False, XA_WINDOW, &type, &format, &count, &after, &data) ==
            Success &&
        type == XA_WINDOW && count == 1 && data)
        named = *reinterpret_cast<::Window*>(data);
    if (data) XFree(data);
    return named;
}

// A compliant manager names its check window on the root, and the check window names itself. A
// manager that has gone may leave the root's name behind, naming a window that no longer exists.
// Without a manager nobody answers the request.
bool manager_running(Display* display) {
    const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", True);
    if (check == None) return false;
    const ::Window named = named_check_window(display, DefaultRootWindow(display), check);
    if (named == 0) return false;
    // Asking a window that is gone is an error the server sends back: caught, not fatal.
    XSync(display, False);
    const XErrorHandler before = XSetErrorHandler(ignore_error);
    const bool names_itself = named_check_window(display, named, check) == named;
    XSync(display, False);
    XSetErrorHandler(before);
    return names_itself;
}

std::optional<Display*> x11_display(SDL_Window* window, ::Window* xwindow = nullptr) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return std::nullopt;
    if (xwindow) *xwindow = info.info.x11.window;
    return info.info.x11.display;
}

// The title in Latin-1, or none when it holds a character beyond it.
std::optional<std::string> latin1(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t at = 0; at < utf8.size();) {
        const text::Decoded d = text::decode_utf8(utf8, at);
        if (d.ch > 0xff) return std::nullopt;
        out.push_back(static_cast<char>(d.ch));
        at += d.length;
    }
    return out;
}

void set_text(Display* display, ::Window window, const char* property, Atom type, std::string_view text) {
    XChangeProperty(display, window, XInternAtom(display, property, False), type, 8, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
}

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

void x11_open_without_focus(SDL_Window* window) {
#if defined(SDL_VIDEO_DRIVER_X11)
    ::Window xwindow = 0;
    const auto display = x11_display(window, &xwindow);
    if (!display) return;
    const long never = 0;
    XChangeProperty(*display, xwindow, XInternAtom(*display, "_NET_WM_USER_TIME", False), XA_CARDINAL, 32,
                    PropModeReplace, reinterpret_cast<const unsigned char*>(&never), 1);
    XFlush(*display);
#else
    (void)window;
#endif
}

void x11_set_title(SDL_Window* window, std::string_view title) {
#if defined(SDL_VIDEO_DRIVER_X11)
    ::Window xwindow = 0;
    const auto display = x11_display(window, &xwindow);
    if (!display) return;
    const Atom utf8 = XInternAtom(*display, "UTF8_STRING", False);
    set_text(*display, xwindow, "_NET_WM_NAME", utf8, title);
    if (const auto text = latin1(title)) {
        set_text(*display, xwindow, "WM_NAME", XA_STRING, *text);
    } else {
        set_text(*display, xwindow, "WM_NAME", utf8, title);
    }
    XFlush(*display);
#else
    (void)window, (void)title;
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

void x11_tolerate_events_to_gone_windows() {
#if defined(SDL_VIDEO_DRIVER_X11)
    const XErrorHandler before = XSetErrorHandler(tolerate_event_to_gone_window);
    if (before != tolerate_event_to_gone_window) handler_before_tolerance = before;
#endif
}

}  // namespace ui::detail
