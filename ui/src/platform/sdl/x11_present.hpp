#pragma once
// Presenting part of a window's GL back buffer on X11 (GLX_MESA_copy_sub_buffer), asking what the
// back buffer holds (GLX_EXT_buffer_age), and putting pixels drawn on the CPU on a window; kept apart
// because Xlib's macros clash with our names.

#include <cstdint>
#include <memory>
#include <optional>
#include <span>

#include "ui/render/renderer.hpp"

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
    // Whether the X server refused a copy since the last call. The driver sizes its back buffer from
    // the window at moments of its own, and while the window is being resized it may hold a size the
    // program has not heard of yet: a copy past its end is refused. Such a refusal is not fatal; the
    // window's next frame, which the resize brings, shows everything again.
    [[nodiscard]] bool refused() const;

private:
    using Copy = void (*)(void* display, unsigned long drawable, int x, int y, int width, int height);
    void* display_ = nullptr;
    unsigned long drawable_ = 0;
    Copy copy_ = nullptr;
};

// How many frames old the back buffer of a window's current GLX context is when a frame begins
// (GLX_EXT_buffer_age): 1 when it holds the frame presented last, 2 the one before, 0 when its
// content is undefined.
class BufferAge {
public:
    // None unless the window is an X11 one drawn through a current GLX context whose GLX offers it.
    static std::optional<BufferAge> for_window(SDL_Window* window);
    [[nodiscard]] int age() const;

private:
    using Query = void (*)(void* display, unsigned long drawable, int attribute, unsigned* value);
    void* display_ = nullptr;
    unsigned long drawable_ = 0;
    Query query_ = nullptr;
};

// An image of a window's size drawn on the CPU and put straight on the X11 window, with no GL
// involved: in memory shared with the X server where it offers that (MIT-SHM), else sent over the
// connection.
class ImagePresenter {
public:
    // None unless the window is an X11 one whose visual takes 0x00RRGGBB (or 0xAARRGGBB) pixels.
    static std::optional<ImagePresenter> for_window(SDL_Window* window);
    ImagePresenter(ImagePresenter&& other) noexcept;
    ImagePresenter& operator=(ImagePresenter&& other) noexcept;
    ~ImagePresenter();

    // The image at `width` x `height` device pixels, rows from the top: it keeps what was drawn into it
    // until its size changes, when it starts out black.
    [[nodiscard]] std::span<std::uint32_t> image(int width, int height);
    // Puts the `areas` (device pixels, rows from the top) of the image on the window; the image may
    // be drawn into again once this returns.
    void put(std::span<const DeviceRect> areas);

private:
    struct State;
    explicit ImagePresenter(std::unique_ptr<State> state);
    std::unique_ptr<State> state_;
};

}  // namespace ui::detail
