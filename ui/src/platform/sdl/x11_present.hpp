#pragma once
// Presenting part of a window's GL back buffer on X11 (GLX_MESA_copy_sub_buffer), kept apart because
// Xlib's macros clash with our names.

#include <optional>

struct SDL_Window;

namespace ui::detail {

// Copies rectangles of the back buffer of a window's current GLX context to the window without
// exchanging buffers: the back buffer keeps the whole frame, so the next one may draw over only what
// changed and show just that.
class SubBufferPresenter {
public:
    // None unless the window is an X11 one drawn through a current GLX context whose GLX offers the copy.
    static std::optional<SubBufferPresenter> for_window(SDL_Window* window);
    // Device pixels, rows counted from the bottom (as GL counts them).
    void present(int x, int y, int width, int height) const;

private:
    using Copy = void (*)(void* display, unsigned long drawable, int x, int y, int width, int height);
    void* display_ = nullptr;
    unsigned long drawable_ = 0;
    Copy copy_ = nullptr;
};

}  // namespace ui::detail
