#pragma once
// Helpers for tests against a real X display (scripts/test provides one Xvfb for the run).

#include <gtest/gtest.h>

#include <SDL.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <string>
#include <thread>
#include <variant>
#include <vector>

#include "ui/app.hpp"
#include "ui/platform.hpp"
#include "ui/platform/sdl_platform.hpp"

namespace ui::testing {

// Skips the test when there is no display to talk to.
#define UI_REQUIRE_DISPLAY()                                                         \
    do {                                                                             \
        if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no DISPLAY (run scripts/test)"; \
    } while (0)

inline std::unique_ptr<Platform> make_platform(SdlPlatformOptions options = {}) {
    ::setenv("SDL_VIDEODRIVER", "x11", 1);
    auto platform = create_sdl_platform(std::move(options));
    EXPECT_TRUE(platform) << (platform ? "" : platform.error());
    return platform ? std::move(*platform) : nullptr;
}

// A window of `size` at `position` on the desktop, titled `title` (tests find SDL windows by title).
inline WindowOptions window_options(const char* title, Size size, Point position) {
    WindowOptions o;
    o.title = SharedString(std::string(title));
    o.size = size;
    o.position = position;
    return o;
}

// Runs the real event loop until `done` holds or `limit_ms` passes (the limit only stops a stuck
// test; nothing asserts on time).
inline void pump(Platform& platform, const std::function<bool()>& done = [] { return false; }, double limit_ms = 300) {
    struct Loop final : PlatformLoop {
        Platform* platform;
        const std::function<bool()>* done;
        double until;
        std::optional<double> run_due_work() override {
            const double now = platform->clock().now_ms();
            if (now >= until || (*done)()) {
                platform->quit();
                return std::nullopt;
            }
            return std::min(10.0, until - now);
        }
    } loop;
    loop.platform = &platform;
    loop.done = &done;
    loop.until = platform.clock().now_ms() + limit_ms;
    platform.run(loop);
}

// Runs the app's event loop until it quits. A stuck loop fails the test instead of hanging it: after
// ten seconds a watchdog quits it (SDL's quit is safe from any thread). False when the watchdog did.
inline bool run_app(App& app) {
    std::atomic<bool> finished = false, stuck = false;
    std::thread watchdog([&] {
        for (int i = 0; i < 1000 && !finished; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
        if (!finished) {
            stuck = true;
            app.platform().quit();
        }
    });
    app.run();
    finished = true;
    watchdog.join();
    return !stuck;
}

// Records what the platform tells a window.
struct RecordingHandler final : PlatformWindowHandler {
    int frames = 0;
    std::vector<bool> activations;
    std::vector<PlatformInput> inputs;
    std::function<void()> on_frame_do;
    void on_frame() override {
        ++frames;
        if (on_frame_do) on_frame_do();
    }
    void on_resize(Size, float) override {}
    void on_active_changed(bool active) override { activations.push_back(active); }
    void on_input(const PlatformInput& input) override { inputs.push_back(input); }
    bool on_close_requested() override { return true; }
};

// The SDL window with this title (tests give every window a unique one).
inline SDL_Window* sdl_window_titled(const std::string& title) {
    for (Uint32 id = 1; id < 256; ++id) {
        SDL_Window* w = SDL_GetWindowFromID(id);
        if (w && title == SDL_GetWindowTitle(w)) return w;
    }
    return nullptr;
}

}  // namespace ui::testing
