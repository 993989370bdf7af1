// A pop-up window with a transparent background over another window, read back from the screen: the
// page beneath shows around the pop-up's rounded body, with a compositing manager (the window blends
// through its alpha, whether GL or the CPU drew the frame) and without one (the window is cut to the
// shape it paints, its edge never darker than its body).
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "display_fixture.hpp"
#include "ui/render/renderer.hpp"

// Last: Xlib's macros (None, Status, Bool) would clash with the headers above.
#include <SDL_syswm.h>
#include <X11/Xutil.h>
#include <X11/extensions/shape.h>

#include "desktop_peer.hpp"

namespace ui {
namespace {

using testing::make_platform;
using testing::pump;
using testing::RecordingHandler;
using testing::window_options;

constexpr std::uint32_t PAGE = 0x3366cc;
constexpr Bounds POPUP{{100, 100}, {120, 48}};
// The body leaves room around it, as a tip leaves room for its arrow; its corners are rounded.
constexpr Bounds BODY{{10, 8}, {100, 32}};

Quad quad(Bounds bounds, std::uint32_t colour, float radius = 0) {
    Quad q;
    q.bounds = bounds;
    q.clip = {{{0, 0}, {2000, 2000}}};
    q.background = Background::solid(rgb(colour));
    q.corner_radii = Corners<float>::all(radius);
    return q;
}

// The screen as the X server shows it (the compositing manager's output where one runs), 0xRRGGBB.
std::vector<std::uint32_t> screen_area(::Display* display, Bounds area) {
    XSync(display, False);
    const int w = static_cast<int>(area.size.width), h = static_cast<int>(area.size.height);
    XImage* image = XGetImage(display, DefaultRootWindow(display), static_cast<int>(area.origin.x),
                              static_cast<int>(area.origin.y), static_cast<unsigned>(w), static_cast<unsigned>(h),
                              AllPlanes, ZPixmap);
    std::vector<std::uint32_t> out;
    if (!image) return out;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) out.push_back(static_cast<std::uint32_t>(XGetPixel(image, x, y)) & 0xffffffu);
    XDestroyImage(image);
    return out;
}

int channel(std::uint32_t c, int shift) { return static_cast<int>((c >> shift) & 0xff); }

// What is wrong with the pop-up's area on screen, or nothing: the page shows around the body and in its
// rounded corners, the body's colour at its centre, and every pixel lies between the two colours (a
// blend at most: never a rim darker or lighter than both).
std::string fault(const std::vector<std::uint32_t>& shown, std::uint32_t body) {
    const int w = static_cast<int>(POPUP.size.width);
    const auto at = [&](int x, int y) { return shown[static_cast<std::size_t>(y * w + x)]; };
    if (shown.size() != static_cast<std::size_t>(w * static_cast<int>(POPUP.size.height))) return "no screen image";
    const int bx = static_cast<int>(BODY.origin.x), by = static_cast<int>(BODY.origin.y);
    if (at(2, 2) != PAGE) return "the room around the body is not the page";
    if (at(bx, by) != PAGE) return "the body's rounded corner is not the page";
    if (at(bx + 50, by + 16) != body) return "the body's centre is not the body";
    for (std::size_t i = 0; i < shown.size(); ++i) {
        for (int shift = 0; shift < 24; shift += 8) {
            const int v = channel(shown[i], shift), a = channel(PAGE, shift), b = channel(body, shift);
            if (v < std::min(a, b) - 1 || v > std::max(a, b) + 1) {
                char text[96];
                std::snprintf(text, sizeof text, "%06x at %d,%d lies outside the page and the body", shown[i],
                              static_cast<int>(i) % w, static_cast<int>(i) / w);
                return text;
            }
        }
    }
    return {};
}

int depth_of(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return 0;
    XWindowAttributes attributes;
    XGetWindowAttributes(info.info.x11.display, info.info.x11.window, &attributes);
    return attributes.depth;
}

bool is_cut_to_a_shape(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return false;
    int bounding = 0, clip = 0, x = 0, y = 0;
    unsigned w = 0, h = 0;
    XShapeQueryExtents(info.info.x11.display, info.info.x11.window, &bounding, &x, &y, &w, &h, &clip, &x, &y, &w, &h);
    return bounding != 0;
}

class TransparentWindow : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override {
        UI_REQUIRE_DISPLAY();
        if (GetParam()) {
            compositor_ = testing::start_xcompmgr();
            ASSERT_TRUE(compositor_->ready());
        }
        screen_ = XOpenDisplay(nullptr);
        ASSERT_NE(screen_, nullptr);
    }
    void TearDown() override {
        if (screen_) XCloseDisplay(screen_);
    }

    std::unique_ptr<testing::DesktopPeer> compositor_;
    ::Display* screen_ = nullptr;
};

TEST_P(TransparentWindow, ThePageShowsAroundThePaintedBody) {
    auto platform = make_platform();
    ASSERT_TRUE(platform);
    const auto show = [&](PlatformWindow& window, RecordingHandler& handler, const Scene& scene, Hsla clear) {
        std::optional<std::expected<RenderStats, RenderError>> presented;
        handler.on_frame_do = [&] { presented = present(window, scene, {}, clear); };
        window.request_frame();
        pump(*platform, [&] { return presented.has_value(); }, 5000);
        handler.on_frame_do = nullptr;
        ASSERT_TRUE(presented && *presented) << (presented && !*presented ? presented->error().message : "no frame");
    };

    RecordingHandler page_handler;
    auto page = platform->open_window(window_options("the page", {400, 300}, {0, 0}), page_handler);
    ASSERT_TRUE(page);
    Scene page_scene;
    page_scene.push(quad({{0, 0}, {400, 300}}, PAGE));
    show(**page, page_handler, page_scene, white());

    WindowOptions options = window_options("the tip", POPUP.size, POPUP.origin);
    options.kind = WindowKind::Popup;
    options.focus = false;
    options.background = WindowBackground::Transparent;
    RecordingHandler handler;
    auto popup = platform->open_window(options, handler);
    ASSERT_TRUE(popup);
    const auto expect_shown = [&](std::uint32_t body, const char* step) {
        Scene scene;
        scene.push(quad(BODY, body, 10));
        show(**popup, handler, scene, transparent_black());
        std::string why = "not shown";
        pump(*platform, [&] { return (why = fault(screen_area(screen_, POPUP), body)).empty(); }, 3000);
        EXPECT_EQ(why, "") << step;
    };
    // A light body first, drawn on the CPU while GL is set up; then a dark one, drawn by GL.
    expect_shown(0xfafafa, "first frame");
    SDL_Window* tip = testing::sdl_window_titled("the tip");
    if (GetParam()) {
        EXPECT_EQ(depth_of(tip), 32) << "blended through its alpha";
    } else {
        EXPECT_TRUE(is_cut_to_a_shape(tip));
    }
    ASSERT_TRUE(capture(**popup, Scene{}, {}));  // waits for GL
    expect_shown(0x27272a, "a later frame");

    // A window opened after it is an opaque one as before.
    RecordingHandler later_handler;
    auto later = platform->open_window(window_options("opaque after", {100, 60}, {500, 0}), later_handler);
    ASSERT_TRUE(later);
    show(**later, later_handler, page_scene, white());
    EXPECT_EQ(depth_of(testing::sdl_window_titled("opaque after")), 24);
}

INSTANTIATE_TEST_SUITE_P(Desktop, TransparentWindow, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "WithACompositingManager" : "OnABareServer"; });

}  // namespace
}  // namespace ui
