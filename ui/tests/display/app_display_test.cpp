// The framework's App on the SDL platform: a real window draws its first frame from the event loop,
// and that frame presents and captures through the window's render surface.

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "display_fixture.hpp"
#include "ui/app.hpp"
#include "ui/element.hpp"
#include "ui/renderer.hpp"
#include "ui/window.hpp"

namespace ui {
namespace {

struct Swatch {
    AnyElement render(Window&, Context<Swatch>&) {
        return div().size_full().bg(white()).p(px(10)).child(div().w(px(50)).h(px(30)).bg(rgb(0x16a34a)).rounded(6));
    }
};

TEST(AppOnSdl, FirstFrameDrawsFromTheLoopAndPresents) {
    UI_REQUIRE_DISPLAY();
    auto platform = testing::make_platform();
    ASSERT_TRUE(platform);
    App app(std::move(platform));
    WindowOptions options;
    options.title = "app-on-sdl";
    options.size = {160, 90};
    auto window = app.open_window(options, app.make<Swatch>());
    ASSERT_TRUE(window) << window.error();

    std::optional<std::expected<Image, RenderError>> captured;
    std::optional<std::expected<RenderStats, RenderError>> presented;
    (void)window->update([&](Window& w, App&) {
        w.after_next_frame([&](Window& drawn, App& a) {
            presented = present(drawn.platform_window(), drawn.scene(), {});
            captured = capture(drawn.platform_window(), drawn.scene(), {});
            a.quit();
        });
    });
    // A stuck loop fails the test instead of hanging it (SDL's quit is safe from any thread).
    std::atomic<bool> finished = false;
    std::thread watchdog([&] {
        for (int i = 0; i < 1000 && !finished; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
        if (!finished) app.platform().quit();
    });
    app.run();
    finished = true;
    watchdog.join();

    ASSERT_TRUE(presented);
    ASSERT_TRUE(*presented) << presented->error().message;
    ASSERT_TRUE(captured);
    ASSERT_TRUE(*captured) << captured->error().message;
    const Image& image = **captured;
    EXPECT_EQ(image.width, 160);
    EXPECT_EQ(image.pixel(30, 25), 0x16a34affu);
    EXPECT_EQ(image.pixel(100, 60), 0xffffffffu);
    EXPECT_EQ(image.pixel(10, 10), 0xffffffffu);  // outside the rounded corner
}

}  // namespace
}  // namespace ui
