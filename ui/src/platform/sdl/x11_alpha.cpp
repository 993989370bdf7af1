/*
 * Finds a visual with alpha before a window opens, and then serves the open window: it makes a GL
 * context to match the visual, or cuts the window to a shape. The probe asks through a connection
 * it owns, while the free functions borrow SDL's connection from the window by way of
 * x11_window_of. One test, is_alpha_visual, decides for both visual searches and for the check on
 * an open window. Built without SDL's X11 driver, the same functions report nothing available or
 * do nothing.
 */
#include "platform/sdl/x11_alpha.hpp"

#include <SDL.h>
#include <SDL_syswm.h>

#include <string>
#include <vector>

#if defined(SDL_VIDEO_DRIVER_X11)
#include <GL/glx.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/shape.h>
#endif

namespace ui::detail {

#if defined(SDL_VIDEO_DRIVER_X11)
namespace {

// GLX is reached through SDL's loaded GL library, so nothing links against it.
template <class F>
F glx(const char* name) {
    // Null when the lookup finds no such function, so callers test the pointer before calling
    // through it.
    return reinterpret_cast<F>(SDL_GL_GetProcAddress(name));
}

struct X11Window {
    Display* display;
    ::Window window;
};

std::optional<X11Window> x11_window_of(SDL_Window* window) {
    SDL_SysWMinfo info;
    // SDL reads the version from the struct to know which layout the caller was built with, so it
    // is set before the query.
    SDL_VERSION(&info.version);
    // The subsystem is checked before `info.x11` is read, because that member shares a union with
    // those of other window systems.
    if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return std::nullopt;
    return X11Window{info.info.x11.display, info.info.x11.window};
}

// 32 bits of 0xAARRGGBB: what the compositing manager blends, and what the CPU renderer draws.
bool is_alpha_visual(const XVisualInfo& v) {
    // The three masks cover 24 bits; a depth of 32 leaves the top 8 for alpha. A visual of depth
    // 24 can have the same masks, so the depth must be tested too.
    return v.depth == 32 && v.c_class == TrueColor && v.red_mask == 0xff0000 && v.green_mask == 0xff00 &&
           v.blue_mask == 0xff;
}

// A compositing manager owns the screen's _NET_WM_CM_S<n> selection while it runs.
bool compositor_running(Display* display) {
    // Screen 0 gives "_NET_WM_CM_S0".
    const std::string name = "_NET_WM_CM_S" + std::to_string(DefaultScreen(display));
    const Atom selection = XInternAtom(display, name.c_str(), False);
    return XGetSelectionOwner(display, selection) != None;
}

// Lets GLX narrow the configurations, then takes the first whose X visual passes is_alpha_visual.
// Empty when GLX cannot be reached or nothing matches.
std::optional<unsigned long> gl_alpha_visual(Display* display) {
    using Choose = GLXFBConfig* (*)(Display*, int, const int*, int*);
    using VisualOf = XVisualInfo* (*)(Display*, GLXFBConfig);
    const auto choose = glx<Choose>("glXChooseFBConfig");
    const auto visual_of = glx<VisualOf>("glXGetVisualFromFBConfig");
    if (!choose || !visual_of) return std::nullopt;
    const int attributes[] = {GLX_X_RENDERABLE, True, GLX_DRAWABLE_TYPE, GLX_WINDOW_BIT, GLX_RENDER_TYPE, GLX_RGBA_BIT,
                              GLX_X_VISUAL_TYPE, GLX_TRUE_COLOR, GLX_DOUBLEBUFFER, True, GLX_RED_SIZE, 8,
                              GLX_GREEN_SIZE, 8, GLX_BLUE_SIZE, 8, GLX_ALPHA_SIZE, 8, None};
    int count = 0;
    GLXFBConfig* configs = choose(display, DefaultScreen(display), attributes, &count);
    std::optional<unsigned long> found;
    for (int i = 0; i < count && !found; ++i) {
        XVisualInfo* v = visual_of(display, configs[i]);
        // Eight bits of alpha in the configuration do not promise a visual of depth 32, so the
        // visual itself is tested.
        if (v && is_alpha_visual(*v)) found = v->visualid;
        if (v) XFree(v);
    }
    if (configs) XFree(configs);
    return found;
}

// The same search without GL: Xlib filters by screen, depth and class, and is_alpha_visual then
// settles the channel masks.
std::optional<unsigned long> plain_alpha_visual(Display* display) {
    XVisualInfo wanted{};
    wanted.screen = DefaultScreen(display);
    wanted.depth = 32;
    wanted.c_class = TrueColor;
    int count = 0;
    XVisualInfo* visuals = XGetVisualInfo(display, VisualScreenMask | VisualDepthMask | VisualClassMask, &wanted, &count);
    std::optional<unsigned long> found;
    for (int i = 0; i < count && !found; ++i)
        if (is_alpha_visual(visuals[i])) found = visuals[i].visualid;
    if (visuals) XFree(visuals);
    return found;
}

int ignore_error(Display*, XErrorEvent*) { return 0; }

}  // namespace
#endif

std::unique_ptr<X11TransparencyProbe> X11TransparencyProbe::open() {
#if defined(SDL_VIDEO_DRIVER_X11)
    Display* display = XOpenDisplay(nullptr);
    if (!display) return nullptr;
    // The constructor is private, which std::make_unique could not reach.
    return std::unique_ptr<X11TransparencyProbe>(new X11TransparencyProbe(display));
#else
    return nullptr;
#endif
}

X11TransparencyProbe::~X11TransparencyProbe() {
#if defined(SDL_VIDEO_DRIVER_X11)
    XCloseDisplay(static_cast<Display*>(display_));
#endif
}

X11Transparency X11TransparencyProbe::ask(bool with_gl) {
    X11Transparency way;
#if defined(SDL_VIDEO_DRIVER_X11)
    auto* display = static_cast<Display*>(display_);
    int event_base = 0, error_base = 0;
    // Asked before the compositor check, so the answer about shapes is filled in on every path.
    way.shape = XShapeQueryExtension(display, &event_base, &error_base) != 0;
    if (!compositor_running(display)) return way;
    if (!with_gl) {
        way.alpha_visual = plain_alpha_visual(display);
        return way;
    }
    // The outer optional says whether the search was made, the inner one what it found. A search
    // that found nothing is therefore remembered too, while the compositor is looked up afresh on
    // each call.
    if (!gl_visual_) gl_visual_ = gl_alpha_visual(display);
    way.alpha_visual = *gl_visual_;
#else
    (void)with_gl;
#endif
    return way;
}

bool x11_has_alpha(SDL_Window* window) {
#if defined(SDL_VIDEO_DRIVER_X11)
    const auto x11 = x11_window_of(window);
    if (!x11) return false;
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(x11->display, x11->window, &attributes) || !attributes.visual) return false;
    // Xlib's Visual does not offer its depth, so the full description is fetched by visual ID.
    XVisualInfo wanted{};
    wanted.visualid = XVisualIDFromVisual(attributes.visual);
    int count = 0;
    XVisualInfo* visuals = XGetVisualInfo(x11->display, VisualIDMask, &wanted, &count);
    const bool alpha = count > 0 && is_alpha_visual(visuals[0]);
    if (visuals) XFree(visuals);
    return alpha;
#else
    (void)window;
    return false;
#endif
}

void* x11_alpha_context(SDL_Window* window) {
#if defined(SDL_VIDEO_DRIVER_X11)
    using Configs = GLXFBConfig* (*)(Display*, int, int*);
    using Attribute = int (*)(Display*, GLXFBConfig, int, int*);
    using Create = GLXContext (*)(Display*, GLXFBConfig, GLXContext, Bool, const int*);
    using Destroy = void (*)(Display*, GLXContext);
    const auto configs_of = glx<Configs>("glXGetFBConfigs");
    const auto attribute = glx<Attribute>("glXGetFBConfigAttrib");
    const auto create = glx<Create>("glXCreateContextAttribsARB");
    const auto destroy = glx<Destroy>("glXDestroyContext");
    const auto x11 = x11_window_of(window);
    XWindowAttributes attributes;
    if (!configs_of || !attribute || !create || !destroy || !x11 ||
        !XGetWindowAttributes(x11->display, x11->window, &attributes) || !attributes.visual) {
        SDL_SetError("no GLX to draw a window with alpha");
        return nullptr;
    }
    // The configuration of the window's own visual.
    const auto visual = static_cast<int>(XVisualIDFromVisual(attributes.visual));
    int count = 0;
    GLXFBConfig* configs = configs_of(x11->display, XScreenNumberOfScreen(attributes.screen), &count);
    GLXFBConfig config = nullptr;
    for (int i = 0; i < count && !config; ++i) {
        // Zeros make a configuration fail the test below if a query leaves its value unwritten.
        int id = 0, doubled = 0, render = 0;
        attribute(x11->display, configs[i], GLX_VISUAL_ID, &id);
        attribute(x11->display, configs[i], GLX_DOUBLEBUFFER, &doubled);
        attribute(x11->display, configs[i], GLX_RENDER_TYPE, &render);
        // The render type is a set of bits, so RGBA is tested with a mask: a configuration may
        // offer other types beside it.
        if (id == visual && doubled && (render & GLX_RGBA_BIT)) config = configs[i];
    }
    GLXContext context = nullptr;
    if (config) {
        const int version[] = {GLX_CONTEXT_MAJOR_VERSION_ARB, 3, GLX_CONTEXT_MINOR_VERSION_ARB, 3,
                               GLX_CONTEXT_PROFILE_MASK_ARB, GLX_CONTEXT_CORE_PROFILE_BIT_ARB, None};
        // A driver that refuses answers with an X error: caught, not fatal.
        XSync(x11->display, False);
        // The handler is shared by the whole process. The sync before this lets errors of earlier
        // requests reach the old handler; the one after creation brings in a refusal while errors
        // are still ignored.
        const XErrorHandler before = XSetErrorHandler(ignore_error);
        context = create(x11->display, config, nullptr, True, version);
        XSync(x11->display, False);
        XSetErrorHandler(before);
    }
    if (configs) XFree(configs);
    // Reached both when no configuration matched and when creation was refused.
    if (!context) {
        SDL_SetError("cannot create an OpenGL 3.3 core context for a window with alpha");
        return nullptr;
    }
    if (SDL_GL_MakeCurrent(window, context) != 0) {
        // The caller gets null and could not free the context, so it is destroyed here.
        destroy(x11->display, context);
        return nullptr;
    }
    return context;
#else
    (void)window;
    SDL_SetError("no GLX to draw a window with alpha");
    return nullptr;
#endif
}

void x11_set_shape(SDL_Window* window, std::span<const DeviceRect> shape) {
#if defined(SDL_VIDEO_DRIVER_X11)
    const auto x11 = x11_window_of(window);
    if (!x11) return;
    std::vector<XRectangle> rectangles;
    rectangles.reserve(shape.size());
    for (const DeviceRect& r : shape) {
        // Edges become origin and size: left 10 and right 30 give x 10 and width 20.
        rectangles.push_back({static_cast<short>(r.left), static_cast<short>(r.top),
                              static_cast<unsigned short>(r.right - r.left), static_cast<unsigned short>(r.bottom - r.top)});
    }
    // ShapeSet replaces the earlier shape instead of adding to it. YXBanded is a promise about the
    // order of the rectangles, which are passed on as they came.
    XShapeCombineRectangles(x11->display, x11->window, ShapeBounding, 0, 0, rectangles.data(),
                            static_cast<int>(rectangles.size()), ShapeSet, YXBanded);
    // No reply is awaited, so the request is pushed out now instead of waiting in Xlib's buffer.
    XFlush(x11->display);
#else
    (void)window, (void)shape;
#endif
}

void x11_remove_shape(SDL_Window* window) {
#if defined(SDL_VIDEO_DRIVER_X11)
    const auto x11 = x11_window_of(window);
    if (!x11) return;
    // A mask of None restores the default unshaped outline, unlike an empty list of rectangles,
    // which leaves no area at all.
    XShapeCombineMask(x11->display, x11->window, ShapeBounding, 0, 0, None, ShapeSet);
    XFlush(x11->display);
#else
    (void)window;
#endif
}

}  // namespace ui::detail
