#pragma once
// A window on the headless platform for tests: render content, draw frames, move the manual clock,
// and read back bounds and the scene. No display or GL is involved.

#include <functional>
#include <optional>
#include <string_view>

#include "ui/app.hpp"
#include "ui/element.hpp"
#include "ui/headless.hpp"
#include "ui/window.hpp"

namespace ui {

// A view whose content is a function, so tests can render anything as a root.
struct FunctionView {
    std::function<AnyElement(Window&, App&)> content;
    AnyElement render(Window& window, Context<FunctionView>& cx);
};

class TestWindow {
public:
    explicit TestWindow(Size size = {800, 600});
    ~TestWindow();
    TestWindow(const TestWindow&) = delete;
    TestWindow& operator=(const TestWindow&) = delete;

    [[nodiscard]] App& app() noexcept { return *app_; }
    [[nodiscard]] HeadlessPlatform& platform() noexcept { return *platform_; }
    [[nodiscard]] Window& window() noexcept { return *window_; }
    [[nodiscard]] HeadlessWindow& platform_window() noexcept;
    [[nodiscard]] ManualClock& clock() noexcept { return platform_->clock(); }

    // Renders fn(Window&, App&) as the root from the next frame on.
    void render(std::function<AnyElement(Window&, App&)> content);
    // Renders a view as the root.
    template <class V>
    void render_view(Handle<V> view) {
        render([view](Window&, App&) { return AnyElement(view); });
    }
    // Settles the app (effects, tasks, background jobs) and draws if a frame is needed.
    const Scene& draw();
    // Forces a frame even if nothing changed.
    const Scene& redraw();
    // Moves the clock, firing timers at their due times and drawing requested frames.
    void advance(double ms);
    void resize(Size size);

    [[nodiscard]] const Scene& scene() const noexcept { return window_->scene(); }
    [[nodiscard]] std::optional<Bounds> bounds_of(const ElementId& id) const { return window_->bounds_of(id); }
    [[nodiscard]] std::optional<Bounds> bounds_for_selector(std::string_view s) const {
        return window_->bounds_for_selector(s);
    }

private:
    HeadlessPlatform* platform_;
    std::unique_ptr<App> app_;
    Handle<FunctionView> root_;
    Window* window_ = nullptr;
};

}  // namespace ui
