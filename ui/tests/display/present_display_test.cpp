// What a window shows on screen as frames change, read back from the X server: small changes are put
// from the CPU under a software GL driver, and the GL back buffer must catch up on them. A window
// opens with its first frame, and shows without OpenGL too.
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "display_fixture.hpp"
#include "ui/render/renderer.hpp"

// Last: Xlib's macros (None, Status, Bool) would clash with the headers above.
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace ui {
namespace {

using testing::make_platform;
using testing::pump;
using testing::RecordingHandler;
using testing::sdl_window_titled;
using testing::window_options;

// The colour on screen (0xRRGGBB) at a point of the window's content.
std::optional<std::uint32_t> on_screen(SDL_Window* window, int x, int y) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return std::nullopt;
    Display* display = info.info.x11.display;
    XSync(display, False);
    XImage* image = XGetImage(display, info.info.x11.window, x, y, 1, 1, AllPlanes, ZPixmap);
    if (!image) return std::nullopt;
    const auto pixel = static_cast<std::uint32_t>(XGetPixel(image, 0, 0)) & 0xffffffu;
    XDestroyImage(image);
    return pixel;
}

Quad box(Bounds bounds, std::uint32_t colour) {
    Quad q;
    q.bounds = bounds;
    q.clip = {{{0, 0}, {640, 480}}};
    q.background = Background::solid(rgb(colour));
    return q;
}

TEST(SdlWindowPresent, SmallChangesShowAndTheBackBufferCatchesUpOnThem) {
    UI_REQUIRE_DISPLAY();
    auto platform = make_platform();
    ASSERT_TRUE(platform);
    RecordingHandler handler;
    auto window = platform->open_window(window_options("catching up", {640, 480}, {0, 0}), handler);
    ASSERT_TRUE(window);
    SDL_Window* sdl = nullptr;  // opens with the first frame

    const Bounds small{{20, 20}, {16, 16}}, large{{100, 60}, {400, 300}};  // under and over the CPU's share
    const auto scene = [&](std::uint32_t small_colour, std::uint32_t large_colour) {
        Scene s;
        s.push(box({{0, 0}, {640, 480}}, 0xffffff));
        s.push(box(small, small_colour));
        s.push(box(large, large_colour));
        return s;
    };
    const auto show = [&](const Scene& s, std::optional<std::vector<Bounds>> changed) {
        std::optional<std::expected<RenderStats, RenderError>> presented;
        handler.on_frame_do = [&] {
            std::optional<std::span<const Bounds>> areas;
            if (changed) areas = std::span<const Bounds>(*changed);
            presented = present(**window, s, {}, white(), areas);
        };
        (*window)->request_frame();
        pump(*platform, [&] { return presented.has_value(); });
        ASSERT_TRUE(presented && *presented) << (presented && !*presented ? presented->error().message : "no frame");
        handler.on_frame_do = nullptr;
    };
    const auto expect_on_screen = [&](std::uint32_t small_colour, std::uint32_t large_colour, const char* step) {
        std::optional<std::uint32_t> at_small, at_large, outside;
        pump(*platform, [&] {
            at_small = on_screen(sdl, 28, 28);
            at_large = on_screen(sdl, 300, 200);
            outside = on_screen(sdl, 600, 20);
            return at_small == small_colour && at_large == large_colour && outside == 0xffffffu;
        }, 2000);
        EXPECT_EQ(at_small, small_colour) << step;
        EXPECT_EQ(at_large, large_colour) << step;
        EXPECT_EQ(outside, 0xffffffu) << step;
    };

    // The first frame, most likely drawn while GL is still being set up.
    show(scene(0x0000ff, 0xff0000), std::nullopt);
    sdl = sdl_window_titled("catching up");
    ASSERT_TRUE(sdl);
    expect_on_screen(0x0000ff, 0xff0000, "first frame");
    ASSERT_TRUE(capture(**window, scene(0, 0), {}));  // waits for GL
    show(scene(0xff0000, 0x0000ff), std::nullopt);
    expect_on_screen(0xff0000, 0x0000ff, "whole frame");
    show(scene(0x00ff00, 0x0000ff), std::vector{small});
    expect_on_screen(0x00ff00, 0x0000ff, "small change");
    show(scene(0x00ff00, 0xffff00), std::vector{large});
    expect_on_screen(0x00ff00, 0xffff00, "large change");
    // A window that lost its pixels gets all of the back buffer again: it must hold the small change.
    SDL_Event exposed{};
    exposed.type = SDL_WINDOWEVENT;
    exposed.window.event = SDL_WINDOWEVENT_EXPOSED;
    exposed.window.windowID = SDL_GetWindowID(sdl);
    SDL_PushEvent(&exposed);
    show(scene(0x00ff00, 0xffff00), std::vector<Bounds>{});
    expect_on_screen(0x00ff00, 0xffff00, "exposed");
    // And a small change again after all of that.
    show(scene(0xff00ff, 0xffff00), std::vector{small});
    expect_on_screen(0xff00ff, 0xffff00, "small change after");
}

// The window's content as the screen shows it, 0xRRGGBB rows from the top.
std::vector<std::uint32_t> window_pixels(SDL_Window* window, int width, int height) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return {};
    Display* display = info.info.x11.display;
    XSync(display, False);
    XImage* image = XGetImage(display, info.info.x11.window, 0, 0, static_cast<unsigned>(width),
                              static_cast<unsigned>(height), AllPlanes, ZPixmap);
    if (!image) return {};
    std::vector<std::uint32_t> out;
    out.reserve(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) out.push_back(static_cast<std::uint32_t>(XGetPixel(image, x, y)) & 0xffffffu);
    XDestroyImage(image);
    return out;
}

// Pixels of `a` that differ from `b`'s by more than a colour level in some channel; every pixel when
// the two differ in size.
std::size_t differing(const std::vector<std::uint32_t>& a, const std::vector<std::uint32_t>& b) {
    if (a.size() != b.size()) return std::max(a.size(), b.size());
    std::size_t count = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        for (int shift = 0; shift < 24; shift += 8) {
            const int d = static_cast<int>((a[i] >> shift) & 0xff) - static_cast<int>((b[i] >> shift) & 0xff);
            if (d > 1 || d < -1) {
                ++count;
                break;
            }
        }
    }
    return count;
}

// A scene laid out for a window of `size`: boxes at its corners and at its centre, a spot that
// changes from frame to frame, and a soft-edged disc.
Scene resizable_scene(Size size, std::uint32_t spot_colour) {
    const float w = size.width, h = size.height;
    const auto clip = [&](Quad q) {
        q.clip = {{{0, 0}, size}};
        return q;
    };
    Scene s;
    s.push(clip(box({{0, 0}, size}, 0xf0f0f0)));
    s.push(clip(box({{0, 0}, {24, 24}}, 0xff0000)));
    s.push(clip(box({{w - 24, 0}, {24, 24}}, 0x00ff00)));
    s.push(clip(box({{0, h - 24}, {24, 24}}, 0x0000ff)));
    s.push(clip(box({{w - 24, h - 24}, {24, 24}}, 0x000000)));
    s.push(clip(box({{w / 2 - 40, h / 2 - 30}, {80, 60}}, 0xffcc00)));
    s.push(clip(box({{40, 40}, {12, 12}}, spot_colour)));
    Quad disc = clip(box({{w / 3, h / 3}, {50, 50}}, 0x3366ff));
    disc.corner_radii = Corners<float>::all(25);
    s.push(disc);
    return s;
}

// A window resized the way a window manager resizes it (grown, shrunk, to the whole screen, several
// times in a row) shows what a window opened at that size shows, frame after frame: a software GL
// driver must draw into a back buffer of the new size, not the first one.
TEST(SdlWindowPresent, AResizedWindowShowsWhatAFreshWindowOfItsSizeShows) {
    UI_REQUIRE_DISPLAY();
    auto platform = make_platform();
    ASSERT_TRUE(platform);
    SDL_Rect screen{0, 0, 1280, 1024};
    ASSERT_EQ(SDL_GetDisplayBounds(0, &screen), 0);
    const auto settle = [&](double ms) { pump(*platform, [] { return false; }, ms); };

    // Shows `scene` in `window` (a whole frame, or only what `changed` names) and waits for it.
    const auto show = [&](PlatformWindow& window, RecordingHandler& handler, const Scene& scene,
                          std::optional<std::vector<Bounds>> changed) {
        std::optional<std::expected<RenderStats, RenderError>> presented;
        handler.on_frame_do = [&] {
            std::optional<std::span<const Bounds>> areas;
            if (changed) areas = std::span<const Bounds>(*changed);
            presented = present(window, scene, {}, white(), areas);
        };
        window.request_frame();
        pump(*platform, [&] { return presented.has_value(); }, 5000);
        handler.on_frame_do = nullptr;
        ASSERT_TRUE(presented && *presented) << (presented && !*presented ? presented->error().message : "no frame");
    };
    // What a window opened at `size` shows of the scene with each spot colour, drawn by GL.
    const auto fresh = [&](Size size, std::vector<std::uint32_t> spots) {
        std::vector<std::vector<std::uint32_t>> shown;
        RecordingHandler handler;
        auto window = platform->open_window(window_options("fresh", size, {0, 0}), handler);
        EXPECT_TRUE(window);
        if (!window) return shown;
        EXPECT_TRUE(capture(**window, Scene{}, {}));  // waits for GL
        for (const std::uint32_t spot : spots) {
            show(**window, handler, resizable_scene(size, spot), std::nullopt);
            settle(50);
            shown.push_back(window_pixels(sdl_window_titled("fresh"), static_cast<int>(size.width),
                                          static_cast<int>(size.height)));
        }
        (*window)->close();
        settle(50);
        return shown;
    };

    RecordingHandler handler;
    auto window = platform->open_window(window_options("resized", {400, 300}, {0, 0}), handler);
    ASSERT_TRUE(window);
    // The first frame is drawn on the CPU while GL is set up beside it: the first resize comes
    // before GL draws anything, into a back buffer the size of the window as it opened.
    show(**window, handler, resizable_scene({400, 300}, 0x00cccc), std::nullopt);
    settle(1000);
    SDL_Window* sdl = sdl_window_titled("resized");
    ASSERT_TRUE(sdl);

    const std::vector<std::pair<Size, const char*>> steps = {
        {{360, 260}, "shrunk by 40 px each way"},
        {{361, 260}, "a pixel wider"},
        {{361, 261}, "a pixel taller"},
        {{560, 420}, "grown"},
        {{560, 380}, "shrunk in height only"},
        {{static_cast<float>(screen.w), static_cast<float>(screen.h)}, "the whole screen, as maximised"},
        {{300, 500}, "narrow and tall"},
        {{640, 480}, "grown again"},
    };
    for (const auto& [size, step] : steps) {
        SCOPED_TRACE(step);
        (*window)->resize(size);
        pump(*platform, [&] { return (*window)->size() == size; }, 2000);
        ASSERT_EQ((*window)->size(), size);
        const int w = static_cast<int>(size.width), h = static_cast<int>(size.height);
        // The frame after the resize, a small change (put from the CPU), and a change of the whole
        // window (drawn by GL over the frame it keeps).
        std::vector<std::vector<std::uint32_t>> shown;
        show(**window, handler, resizable_scene(size, 0x00cccc), std::nullopt);
        settle(50);
        shown.push_back(window_pixels(sdl, w, h));
        show(**window, handler, resizable_scene(size, 0x00cc00), std::vector<Bounds>{{{40, 40}, {12, 12}}});
        settle(50);
        shown.push_back(window_pixels(sdl, w, h));
        show(**window, handler, resizable_scene(size, 0xcc00cc), std::vector<Bounds>{{{0, 0}, size}});
        settle(50);
        shown.push_back(window_pixels(sdl, w, h));
        const auto expected = fresh(size, {0x00cccc, 0x00cc00, 0xcc00cc});
        ASSERT_EQ(expected.size(), 3u);
        for (std::size_t i = 0; i < shown.size(); ++i) {
            ASSERT_FALSE(shown[i].empty());
            EXPECT_EQ(differing(shown[i], expected[i]), 0u) << "frame " << i + 1 << " after the resize";
        }
        settle(50);  // the fresh window covered this one: it gets all of its pixels again
    }
}

// A window's native side opens with its first frame, so the frame can be built while the GL driver
// loads; what the app asks of the window before that is kept for it.
TEST(SdlWindowOpening, TheNativeWindowOpensWithItsFirstFrameAsItWasAskedFor) {
    UI_REQUIRE_DISPLAY();
    auto platform = make_platform();
    ASSERT_TRUE(platform);
    // A focused window first: a window opened unfocused gives the focus back to it, unless it was
    // activated before it opened.
    RecordingHandler first_handler;
    auto focused = platform->open_window(window_options("focused first", {200, 100}, {400, 0}), first_handler);
    ASSERT_TRUE(focused);
    pump(*platform, [&] { return (*focused)->is_active(); }, 2000);
    ASSERT_TRUE((*focused)->is_active());

    RecordingHandler handler;
    WindowOptions options = window_options("opening", {300, 200}, {0, 0});
    options.focus = false;
    auto window = platform->open_window(options, handler);
    ASSERT_TRUE(window);
    EXPECT_EQ((*window)->size(), (Size{300, 200}));
    (*window)->set_title("opened");
    (*window)->activate();
    EXPECT_EQ(sdl_window_titled("opening"), nullptr);
    EXPECT_EQ(sdl_window_titled("opened"), nullptr);

    pump(*platform, [&] { return handler.frames > 0 && (*window)->is_active() && !(*focused)->is_active(); }, 2000);
    SDL_Window* sdl = sdl_window_titled("opened");
    ASSERT_TRUE(sdl);
    EXPECT_EQ((*window)->size(), (Size{300, 200}));
    EXPECT_NE(SDL_GetWindowFlags(sdl) & SDL_WINDOW_SHOWN, 0u);
    EXPECT_TRUE((*window)->is_active());
    EXPECT_FALSE((*focused)->is_active());
}

// Without a window manager SDL focuses every window it maps: one opened without focus leaves it where
// it was, with another program's window too.
TEST(SdlWindowOpening, AWindowOpenedWithoutFocusLeavesItWithAnotherProgram) {
    UI_REQUIRE_DISPLAY();
    Display* other = XOpenDisplay(nullptr);
    ASSERT_NE(other, nullptr);
    const ::Window theirs = XCreateSimpleWindow(other, DefaultRootWindow(other), 500, 300, 120, 80, 0, 0, 0xffffff);
    XSelectInput(other, theirs, StructureNotifyMask);
    XMapWindow(other, theirs);
    for (XEvent e; XNextEvent(other, &e) == 0 && e.type != MapNotify;) {
    }
    XSetInputFocus(other, theirs, RevertToParent, CurrentTime);
    XSync(other, False);

    auto platform = make_platform();
    ASSERT_TRUE(platform);
    RecordingHandler handler;
    WindowOptions options = window_options("unfocused", {300, 200}, {0, 0});
    options.focus = false;
    auto window = platform->open_window(options, handler);
    ASSERT_TRUE(window);
    pump(*platform, [&] { return handler.frames > 0; }, 2000);
    pump(*platform, [] { return false; }, 200);
    ASSERT_NE(sdl_window_titled("unfocused"), nullptr);

    ::Window focus = 0;
    int revert_to = 0;
    XGetInputFocus(other, &focus, &revert_to);
    EXPECT_EQ(focus, theirs);
    EXPECT_FALSE((*window)->is_active());
    XDestroyWindow(other, theirs);
    XCloseDisplay(other);
}

// Where no OpenGL can be had, the window still opens, and every frame is drawn on the CPU.
TEST(SdlWindowWithoutGl, TheWindowOpensAndIsDrawnOnTheCpu) {
    UI_REQUIRE_DISPLAY();
    ::setenv("SDL_OPENGL_LIBRARY", "/nonexistent/libGL.so.1", 1);  // this suite runs in a process of its own
    ::testing::internal::CaptureStderr();
    auto platform = make_platform();
    ASSERT_TRUE(platform);
    RecordingHandler handler;
    auto window = platform->open_window(window_options("without gl", {200, 100}, {0, 0}), handler);
    ASSERT_TRUE(window);

    const Bounds whole{{0, 0}, {200, 100}}, spot{{20, 20}, {10, 10}};
    const auto show = [&](std::uint32_t spot_colour, std::optional<std::vector<Bounds>> changed) {
        Scene s;
        s.push(box(whole, 0xff0000));
        s.push(box(spot, spot_colour));
        std::optional<std::span<const Bounds>> areas;
        if (changed) areas = std::span<const Bounds>(*changed);
        const auto presented = present(**window, s, {}, white(), areas);
        ASSERT_TRUE(presented) << presented.error().message;
    };
    const auto expect_on_screen = [&](std::uint32_t spot_colour, const char* step) {
        SDL_Window* sdl = sdl_window_titled("without gl");
        ASSERT_TRUE(sdl) << step;
        std::optional<std::uint32_t> at_spot, elsewhere;
        pump(*platform, [&] {
            at_spot = on_screen(sdl, 25, 25);
            elsewhere = on_screen(sdl, 150, 80);
            return at_spot == spot_colour && elsewhere == 0xff0000u;
        }, 2000);
        EXPECT_EQ(at_spot, spot_colour) << step;
        EXPECT_EQ(elsewhere, 0xff0000u) << step;
    };
    show(0x0000ff, std::nullopt);
    expect_on_screen(0x0000ff, "first frame");
    show(0x00ff00, std::vector{spot});
    expect_on_screen(0x00ff00, "a change");

    // The program says once that it has no OpenGL, however many windows it opens after.
    for (int i = 0; i < 3; ++i) {
        RecordingHandler popup_handler;
        WindowOptions popup = window_options("popup without gl", {80, 30}, {300, 10.0f + 40.0f * static_cast<float>(i)});
        popup.kind = WindowKind::Popup;
        auto opened = platform->open_window(popup, popup_handler);
        ASSERT_TRUE(opened);
        Scene s;
        s.push(box({{0, 0}, {80, 30}}, 0x00ff00));
        const auto presented = present(**opened, s, {}, white(), std::nullopt);
        EXPECT_TRUE(presented) << presented.error().message;
    }
    const std::string said = ::testing::internal::GetCapturedStderr();
    std::size_t lines = 0;
    for (std::size_t at = said.find("OpenGL is unavailable"); at != std::string::npos;
         at = said.find("OpenGL is unavailable", at + 1))
        ++lines;
    EXPECT_EQ(lines, 1u) << said;

    const auto captured = capture(**window, Scene{}, {});
    ASSERT_FALSE(captured);
    EXPECT_EQ(captured.error().kind, RenderError::Kind::ContextCreation);
}

}  // namespace
}  // namespace ui
