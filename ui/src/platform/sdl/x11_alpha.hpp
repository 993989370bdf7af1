#pragma once
// Windows with a transparent background on X11. Where a compositing manager blends windows, the window
// opens with a visual that has alpha, and GL draws into it through a context made for that visual;
// where none runs, the window is cut to the shape its frame paints (the X Shape extension). Kept apart
// because Xlib's macros clash with our names.

#include <memory>
#include <optional>
#include <span>

#include "ui/render/renderer.hpp"

struct SDL_Window;

namespace ui::detail {

// How a window about to open can show the desktop through it.
struct X11Transparency {
    // The visual with alpha to open it with, when a compositing manager runs.
    std::optional<unsigned long> alpha_visual;
    // Whether the server can cut a window to a shape.
    bool shape = false;
};

// Asks the X server through a connection of its own (SDL's is reached only through a window already
// open); the connection stays open for the questions after.
class X11TransparencyProbe {
public:
    // None when there is no X display to ask.
    static std::unique_ptr<X11TransparencyProbe> open();
    ~X11TransparencyProbe();
    X11TransparencyProbe(const X11TransparencyProbe&) = delete;
    X11TransparencyProbe& operator=(const X11TransparencyProbe&) = delete;

    // `with_gl`: the visual with alpha must be one GL can draw to (the GL library is loaded).
    [[nodiscard]] X11Transparency ask(bool with_gl);

private:
    explicit X11TransparencyProbe(void* display) : display_(display) {}
    void* display_;
    std::optional<std::optional<unsigned long>> gl_visual_;  // the answer to the GL question, once asked
};

// Whether `window` is an X11 window of a visual with alpha.
[[nodiscard]] bool x11_has_alpha(SDL_Window* window);

// A GL 3.3 core context for a window of a visual with alpha, made from that visual's own framebuffer
// configuration (SDL makes its contexts from one of another depth, which such a window refuses), and
// current on return as SDL_GL_CreateContext leaves its own. Null, with SDL's error set, when it cannot
// be made. SDL_GL_MakeCurrent and SDL_GL_DeleteContext take it like one of SDL's.
[[nodiscard]] void* x11_alpha_context(SDL_Window* window);

// Cuts the window to `shape` (device pixels, banded as painted_shape gives them); empty: nothing of it
// shows.
void x11_set_shape(SDL_Window* window, std::span<const DeviceRect> shape);
// Shows the whole window again.
void x11_remove_shape(SDL_Window* window);

}  // namespace ui::detail
