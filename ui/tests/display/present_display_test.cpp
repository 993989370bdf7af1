// What a window shows on screen as frames change, read back from the X server: small changes are put
// from the CPU under a software GL driver, and the GL back buffer must catch up on them. A window
// opens with its first frame, and shows without OpenGL too.
#include <gtest/gtest.h>

#include <SDL.h>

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

// Where no OpenGL can be had, the window still opens, and every frame is drawn on the CPU.
TEST(SdlWindowWithoutGl, TheWindowOpensAndIsDrawnOnTheCpu) {
    UI_REQUIRE_DISPLAY();
    ::setenv("SDL_OPENGL_LIBRARY", "/nonexistent/libGL.so.1", 1);  // this suite runs in a process of its own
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

    const auto captured = capture(**window, Scene{}, {});
    ASSERT_FALSE(captured);
    EXPECT_EQ(captured.error().kind, RenderError::Kind::ContextCreation);
}

}  // namespace
}  // namespace ui
