#include "platform/sdl/x11_present.hpp"

#include <SDL.h>
#include <SDL_syswm.h>

#include <algorithm>
#include <atomic>
#include <bit>
#include <cstring>
#include <utility>
#include <vector>

#if defined(SDL_VIDEO_DRIVER_X11)
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <sys/ipc.h>
#include <sys/shm.h>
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
// The driver's puts (MIT-SHM's PutImage) refused for their size are counted, not fatal; every other
// error goes on to the handler before (SDL's, which ends the program).
std::atomic<int> shm_opcode = -1;
constexpr int shm_put_image = 3;  // X_ShmPutImage, from a protocol header meant for servers
std::atomic<bool> put_refused = false;
XErrorHandler before_tolerant = nullptr;
int tolerate_refused_puts(Display* display, XErrorEvent* e) {
    if (e->request_code == shm_opcode && e->minor_code == shm_put_image && e->error_code == BadValue) {
        put_refused = true;
        return 0;
    }
    return before_tolerant ? before_tolerant(display, e) : 0;
}

void tolerate_refused_puts_on(Display* display) {
    int opcode = 0, event = 0, error = 0;
    if (!XQueryExtension(display, "MIT-SHM", &opcode, &event, &error)) return;
    shm_opcode = opcode;
    const XErrorHandler previous = XSetErrorHandler(tolerate_refused_puts);
    if (previous != tolerate_refused_puts) before_tolerant = previous;
}
#endif

}  // namespace

std::optional<SubBufferPresenter> SubBufferPresenter::for_window(SDL_Window* window) {
#if defined(SDL_VIDEO_DRIVER_X11)
    const auto copy = reinterpret_cast<Copy>(SDL_GL_GetProcAddress("glXCopySubBufferMESA"));
    const auto glx = glx_window_offering(window, "GLX_MESA_copy_sub_buffer");
    if (!copy || !glx) return std::nullopt;
    tolerate_refused_puts_on(glx->display);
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

bool SubBufferPresenter::refused() const {
#if defined(SDL_VIDEO_DRIVER_X11)
    return put_refused.exchange(false);
#else
    return false;
#endif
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

#if defined(SDL_VIDEO_DRIVER_X11)
namespace {

// Set from whichever thread reads the error off the connection.
std::atomic<bool> attach_failed = false;
int note_attach_failure(Display*, XErrorEvent*) {
    attach_failed = true;
    return 0;
}

}  // namespace
#endif

struct ImagePresenter::State {
#if defined(SDL_VIDEO_DRIVER_X11)
    Display* display = nullptr;
    ::Window window = 0;
    Visual* visual = nullptr;
    GC gc = nullptr;
    int depth = 0;
    bool try_shared = false;  // the server offers MIT-SHM
    // The image: in a shared segment (`shared` attached, described by `ximage`) or in `heap`; `plain`
    // describes either memory for requests that carry the pixels themselves.
    XImage* ximage = nullptr;
    XShmSegmentInfo shared{};
    bool attached = false;
    XImage plain{};
    std::vector<std::uint32_t> heap;
    int width = 0, height = 0;

    ~State() {
        release();
        if (gc) XFreeGC(display, gc);
    }

    void release() {
        if (attached) {
            XShmDetach(display, &shared);
            XSync(display, False);
            attached = false;
        }
        if (ximage) {
            ximage->data = nullptr;  // the segment is ours to detach, not Xlib's to free
            XDestroyImage(ximage);
            ximage = nullptr;
        }
        if (shared.shmaddr) {
            shmdt(shared.shmaddr);
            shared.shmaddr = nullptr;
        }
        heap.clear();
        plain = XImage{};
        width = height = 0;
    }

    bool make_shared(int w, int h) {
        XImage* image = XShmCreateImage(display, visual, static_cast<unsigned>(depth), ZPixmap, nullptr, &shared,
                                        static_cast<unsigned>(w), static_cast<unsigned>(h));
        if (!image) return false;
        if (image->bits_per_pixel != 32 || image->bytes_per_line != w * 4) {
            XDestroyImage(image);
            return false;
        }
        shared.shmid = shmget(IPC_PRIVATE, static_cast<std::size_t>(image->bytes_per_line) * static_cast<std::size_t>(h),
                              IPC_CREAT | 0600);
        if (shared.shmid < 0) {
            XDestroyImage(image);
            return false;
        }
        void* address = shmat(shared.shmid, nullptr, 0);
        if (address == reinterpret_cast<void*>(-1)) {
            shmctl(shared.shmid, IPC_RMID, nullptr);
            XDestroyImage(image);
            return false;
        }
        shared.shmaddr = static_cast<char*>(address);
        shared.readOnly = False;
        image->data = shared.shmaddr;
        ximage = image;
        // A server elsewhere (or in another IPC namespace) cannot attach: it answers with an error,
        // caught here rather than ending the program.
        XSync(display, False);
        attach_failed = false;
        XErrorHandler previous = XSetErrorHandler(note_attach_failure);
        const bool sent = XShmAttach(display, &shared) != 0;
        XSync(display, False);
        XSetErrorHandler(previous);
        shmctl(shared.shmid, IPC_RMID, nullptr);  // gone once both sides detach
        attached = sent && !attach_failed;
        if (!attached) {
            try_shared = false;
            release();
            return false;
        }
        describe(shared.shmaddr, w, h);
        return true;
    }

    void make_heap(int w, int h) {
        heap.assign(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), 0);
        describe(reinterpret_cast<char*>(heap.data()), w, h);
    }

    // `plain` over `data`, w x h pixels of 32 bits in this machine's byte order.
    void describe(char* data, int w, int h) {
        plain = XImage{};
        plain.width = w;
        plain.height = h;
        plain.format = ZPixmap;
        plain.data = data;
        plain.byte_order = std::endian::native == std::endian::little ? LSBFirst : MSBFirst;
        plain.bitmap_unit = 32;
        plain.bitmap_bit_order = plain.byte_order;
        plain.bitmap_pad = 32;
        plain.depth = depth;
        plain.bytes_per_line = w * 4;
        plain.bits_per_pixel = 32;
        plain.red_mask = 0xff0000;
        plain.green_mask = 0xff00;
        plain.blue_mask = 0xff;
        XInitImage(&plain);
        width = w;
        height = h;
    }
#endif
};

ImagePresenter::ImagePresenter(std::unique_ptr<State> state) : state_(std::move(state)) {}
ImagePresenter::ImagePresenter(ImagePresenter&& other) noexcept = default;
ImagePresenter& ImagePresenter::operator=(ImagePresenter&& other) noexcept = default;

ImagePresenter::~ImagePresenter() = default;

std::optional<ImagePresenter> ImagePresenter::for_window(SDL_Window* window) {
#if defined(SDL_VIDEO_DRIVER_X11)
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return std::nullopt;
    Display* display = info.info.x11.display;
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display, info.info.x11.window, &attributes) || !attributes.visual) return std::nullopt;
    Visual* v = attributes.visual;
    // SDL may pick a DirectColor visual for GL; it gives the window a linear ramp, as GL's own puts need.
    if ((v->c_class != TrueColor && v->c_class != DirectColor) || v->red_mask != 0xff0000 || v->green_mask != 0xff00 ||
        v->blue_mask != 0xff || (attributes.depth != 24 && attributes.depth != 32))
        return std::nullopt;
    auto state = std::make_unique<State>();
    state->display = display;
    state->window = info.info.x11.window;
    state->visual = v;
    state->depth = attributes.depth;
    state->gc = XCreateGC(display, info.info.x11.window, 0, nullptr);
    if (!state->gc) return std::nullopt;
    state->try_shared = XShmQueryExtension(display) != 0;
    return ImagePresenter(std::move(state));
#else
    (void)window;
    return std::nullopt;
#endif
}

std::span<std::uint32_t> ImagePresenter::image(int width, int height) {
#if defined(SDL_VIDEO_DRIVER_X11)
    State& s = *state_;
    if (width <= 0 || height <= 0) return {};
    if (s.width != width || s.height != height) {
        s.release();
        if (!s.try_shared || !s.make_shared(width, height)) s.make_heap(width, height);
    }
    const std::size_t count = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    if (s.attached) return {reinterpret_cast<std::uint32_t*>(s.shared.shmaddr), count};
    return {s.heap.data(), count};
#else
    (void)width, (void)height;
    return {};
#endif
}

void ImagePresenter::put(std::span<const DeviceRect> areas) {
#if defined(SDL_VIDEO_DRIVER_X11)
    State& s = *state_;
    if (s.width <= 0 || s.height <= 0) return;
    // A shared image saves sending the pixels but costs a round trip (the server must be done reading
    // it before it is drawn into again): worth it for a large put, not for an animation's tick.
    constexpr std::size_t shared_from = 256 * 256;
    std::size_t pixels = 0;
    for (const DeviceRect& a : areas) pixels += a.pixels();
    const bool shared = s.attached && pixels >= shared_from;
    for (const DeviceRect& a : areas) {
        const int left = std::max(a.left, 0), top = std::max(a.top, 0);
        const int right = std::min(a.right, s.width), bottom = std::min(a.bottom, s.height);
        if (right <= left || bottom <= top) continue;
        const auto w = static_cast<unsigned>(right - left), h = static_cast<unsigned>(bottom - top);
        if (shared) {
            XShmPutImage(s.display, s.window, s.gc, s.ximage, left, top, left, top, w, h, False);
        } else {
            XPutImage(s.display, s.window, s.gc, &s.plain, left, top, left, top, w, h);  // sent before it returns
        }
    }
    if (shared) {
        XSync(s.display, False);
    } else {
        XFlush(s.display);
    }
#else
    (void)areas;
#endif
}

}  // namespace ui::detail
