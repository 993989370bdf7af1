#include "platform/sdl/x11_present.hpp"

#include <SDL.h>
#include <SDL_syswm.h>

#include <cstring>

#if defined(SDL_VIDEO_DRIVER_X11)
#include <X11/Xlib.h>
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

}  // namespace ui::detail
