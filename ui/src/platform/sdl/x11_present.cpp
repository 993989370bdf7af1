#include "platform/sdl/x11_present.hpp"

#include <SDL.h>
#include <SDL_syswm.h>

#include <algorithm>
#include <cstring>
#include <utility>

#if defined(SDL_VIDEO_DRIVER_X11)
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#endif

namespace ui::detail {

namespace {

#if defined(SDL_VIDEO_DRIVER_X11)
// The X11 window of an SDL window drawn through a current GLX context whose GLX offers `extension`.
// Looked up through SDL, so nothing links against GLX itself. A window whose context SDL made through
// EGL has no GLX context current: it swaps as before.
struct GlxWindow {
    Display* display;
    ::Window drawable;  // SDL's GL contexts draw to the window itself
};

std::optional<GlxWindow> glx_window_offering(SDL_Window* window, const char* extension) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return std::nullopt;
    using Extensions = const char* (*)(Display*, int);
    using CurrentContext = void* (*)();
    const auto extensions = reinterpret_cast<Extensions>(SDL_GL_GetProcAddress("glXQueryExtensionsString"));
    const auto current = reinterpret_cast<CurrentContext>(SDL_GL_GetProcAddress("glXGetCurrentContext"));
    if (!current || !current()) return std::nullopt;
    Display* display = info.info.x11.display;
    const char* offered = extensions ? extensions(display, DefaultScreen(display)) : nullptr;
    if (!offered || !std::strstr(offered, extension)) return std::nullopt;
    return GlxWindow{display, info.info.x11.window};
}
#endif

}  // namespace

std::optional<SubBufferPresenter> SubBufferPresenter::for_window(SDL_Window* window) {
#if defined(SDL_VIDEO_DRIVER_X11)
    const auto copy = reinterpret_cast<Copy>(SDL_GL_GetProcAddress("glXCopySubBufferMESA"));
    const auto glx = glx_window_offering(window, "GLX_MESA_copy_sub_buffer");
    if (!copy || !glx) return std::nullopt;
    SubBufferPresenter presenter;
    presenter.display_ = glx->display;
    presenter.drawable_ = glx->drawable;
    presenter.copy_ = copy;
    return presenter;
#else
    (void)window;
    return std::nullopt;
#endif
}

void SubBufferPresenter::present(int x, int y, int width, int height) const {
    copy_(display_, drawable_, x, y, width, height);
}

std::optional<BufferAge> BufferAge::for_window(SDL_Window* window) {
#if defined(SDL_VIDEO_DRIVER_X11)
    const auto query = reinterpret_cast<Query>(SDL_GL_GetProcAddress("glXQueryDrawable"));
    const auto glx = glx_window_offering(window, "GLX_EXT_buffer_age");
    if (!query || !glx) return std::nullopt;
    BufferAge age;
    age.display_ = glx->display;
    age.drawable_ = glx->drawable;
    age.query_ = query;
    return age;
#else
    (void)window;
    return std::nullopt;
#endif
}

int BufferAge::age() const {
    constexpr int back_buffer_age = 0x20F4;  // GLX_BACK_BUFFER_AGE_EXT
    unsigned value = 0;
    query_(display_, drawable_, back_buffer_age, &value);
    return value <= 8 ? static_cast<int>(value) : 0;
}

std::optional<ImagePresenter> ImagePresenter::for_window(SDL_Window* window) {
#if defined(SDL_VIDEO_DRIVER_X11)
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return std::nullopt;
    Display* display = info.info.x11.display;
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display, info.info.x11.window, &attributes) || !attributes.visual) return std::nullopt;
    const Visual* v = attributes.visual;
    // SDL may pick a DirectColor visual for GL; it gives the window a linear ramp, as GL's own puts need.
    if ((v->c_class != TrueColor && v->c_class != DirectColor) || v->red_mask != 0xff0000 || v->green_mask != 0xff00 || v->blue_mask != 0xff ||
        (attributes.depth != 24 && attributes.depth != 32))
        return std::nullopt;
    ImagePresenter presenter;
    presenter.display_ = display;
    presenter.window_ = info.info.x11.window;
    presenter.gc_ = XCreateGC(display, info.info.x11.window, 0, nullptr);
    presenter.depth_ = attributes.depth;
    if (!presenter.gc_) return std::nullopt;
    return presenter;
#else
    (void)window;
    return std::nullopt;
#endif
}

ImagePresenter::ImagePresenter(ImagePresenter&& other) noexcept
    : display_(std::exchange(other.display_, nullptr)),
      window_(std::exchange(other.window_, 0)),
      gc_(std::exchange(other.gc_, nullptr)),
      depth_(other.depth_) {}

ImagePresenter& ImagePresenter::operator=(ImagePresenter&& other) noexcept {
    std::swap(display_, other.display_);
    std::swap(window_, other.window_);
    std::swap(gc_, other.gc_);
    std::swap(depth_, other.depth_);
    return *this;
}

ImagePresenter::~ImagePresenter() {
#if defined(SDL_VIDEO_DRIVER_X11)
    if (gc_) XFreeGC(static_cast<Display*>(display_), static_cast<GC>(gc_));
#endif
}

void ImagePresenter::put(std::span<const std::uint32_t> pixels, int width, int height,
                         std::span<const DeviceRect> areas) const {
#if defined(SDL_VIDEO_DRIVER_X11)
    if (width <= 0 || height <= 0 || pixels.size() < static_cast<std::size_t>(width) * static_cast<std::size_t>(height))
        return;
    // The image borrows the pixels; XInitImage sets it up without taking them over.
    XImage image{};
    image.width = width;
    image.height = height;
    image.format = ZPixmap;
    image.data = reinterpret_cast<char*>(const_cast<std::uint32_t*>(pixels.data()));
    const std::uint32_t probe = 1;
    std::uint8_t first = 0;
    std::memcpy(&first, &probe, 1);
    image.byte_order = first == 1 ? LSBFirst : MSBFirst;
    image.bitmap_unit = 32;
    image.bitmap_bit_order = image.byte_order;
    image.bitmap_pad = 32;
    image.depth = depth_;
    image.bytes_per_line = width * 4;
    image.bits_per_pixel = 32;
    image.red_mask = 0xff0000;
    image.green_mask = 0xff00;
    image.blue_mask = 0xff;
    if (!XInitImage(&image)) return;
    auto* display = static_cast<Display*>(display_);
    for (const DeviceRect& a : areas) {
        const int left = std::max(a.left, 0), top = std::max(a.top, 0);
        const int right = std::min(a.right, width), bottom = std::min(a.bottom, height);
        if (right <= left || bottom <= top) continue;
        XPutImage(display, window_, static_cast<GC>(gc_), &image, left, top, left, top,
                  static_cast<unsigned>(right - left), static_cast<unsigned>(bottom - top));
    }
    XFlush(display);
#else
    (void)pixels, (void)width, (void)height, (void)areas;
#endif
}

}  // namespace ui::detail
