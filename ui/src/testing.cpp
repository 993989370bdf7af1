#include "ui/testing.hpp"

namespace ui {

AnyElement FunctionView::render(Window& window, Context<FunctionView>& cx) {
    if (!content) return AnyElement();
    return content(window, cx.app());
}

TestWindow::TestWindow(Size size) {
    auto platform = std::make_unique<HeadlessPlatform>();
    platform_ = platform.get();
    app_ = std::make_unique<App>(std::move(platform));
    root_ = app_->make<FunctionView>();
    WindowOptions options;
    options.title = "test";
    options.size = size;
    const auto handle = app_->open_window(options, root_);
    if (!handle) fatal("the headless platform refused a test window");
    window_ = app_->window(handle->window_id());
}

TestWindow::~TestWindow() {
    root_ = {};
    app_.reset();
}

HeadlessWindow& TestWindow::platform_window() noexcept {
    return static_cast<HeadlessWindow&>(window_->platform_window());
}

void TestWindow::render(std::function<AnyElement(Window&, App&)> content) {
    root_.update(*app_, [&](FunctionView& view, Context<FunctionView>& cx) {
        view.content = std::move(content);
        cx.notify();
    });
}

const Scene& TestWindow::draw() {
    app_->run_until_parked();
    if (window_->needs_frame()) window_->draw();
    app_->run_until_parked();
    return window_->scene();
}

const Scene& TestWindow::redraw() {
    app_->run_until_parked();
    window_->refresh();
    return draw();
}

void TestWindow::advance(double ms) { app_->advance_clock(ms); }

void TestWindow::resize(Size size) { platform_window().resize(size); }

}  // namespace ui
