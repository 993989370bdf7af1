#pragma once
// A platform without a display for tests: windows are records in memory, the clock is manual, the
// clipboard is a string, opened URLs are collected. The loop never runs; tests drive the App.

#include <atomic>
#include <utility>
#include <vector>

#include "ui/platform.hpp"

namespace ui {

class HeadlessPlatform;

class HeadlessWindow final : public PlatformWindow {
public:
    HeadlessWindow(HeadlessPlatform& platform, const WindowOptions& options, PlatformWindowHandler& handler);
    ~HeadlessWindow() override;

    [[nodiscard]] Size size() const override { return size_; }
    [[nodiscard]] float scale_factor() const override { return scale_; }
    [[nodiscard]] Point position() const override { return position_; }
    void set_position(Point position) override { position_ = position; }
    void resize(Size size) override;
    void set_title(std::string_view title) override { title_ = std::string(title); }
    [[nodiscard]] bool is_active() const override { return active_; }
    void activate() override;
    [[nodiscard]] bool is_maximized() const override { return maximized_; }
    void minimize() override { minimized_ = true; }
    void toggle_maximize() override { maximized_ = !maximized_; }
    // No window manager here: the window follows its own pointer events.
    bool start_move() override {
        ++moves_started_;
        return false;
    }
    void show_window_menu(Point) override {}
    void set_cursor(CursorStyle cursor) override { cursor_ = cursor; }
    void request_frame() override { frame_requested_ = true; }
    void set_input_method_area(std::optional<Bounds> area) override { input_method_area_ = area; }
    void cancel_composition() override { ++compositions_cancelled_; }
    void close() override;

    // Test controls and read-back.
    [[nodiscard]] const std::string& title() const noexcept { return title_; }
    [[nodiscard]] CursorStyle cursor() const noexcept { return cursor_; }
    [[nodiscard]] const std::optional<Bounds>& input_method_area() const noexcept { return input_method_area_; }
    // How often the window dropped the platform's composition.
    [[nodiscard]] int compositions_cancelled() const noexcept { return compositions_cancelled_; }
    [[nodiscard]] WindowKind kind() const noexcept { return kind_; }
    [[nodiscard]] WindowBackground background() const noexcept { return background_; }
    [[nodiscard]] const std::optional<Size>& min_size() const noexcept { return min_size_; }
    [[nodiscard]] bool is_minimized() const noexcept { return minimized_; }
    [[nodiscard]] bool is_closed() const noexcept { return closed_; }
    [[nodiscard]] int moves_started() const noexcept { return moves_started_; }
    // Whether a frame was requested since the last take; clears the request.
    bool take_frame_request() noexcept { return std::exchange(frame_requested_, false); }
    [[nodiscard]] bool frame_requested() const noexcept { return frame_requested_; }
    void set_scale_factor(float scale);
    // As if the desktop (de)activated the window.
    void set_active(bool active);
    [[nodiscard]] PlatformWindowHandler& handler() noexcept { return *handler_; }

private:
    HeadlessPlatform* platform_;
    PlatformWindowHandler* handler_;
    std::string title_;
    Size size_;
    std::optional<Size> min_size_;
    Point position_;
    float scale_ = 1;
    WindowKind kind_;
    WindowBackground background_;
    CursorStyle cursor_ = CursorStyle::Arrow;
    std::optional<Bounds> input_method_area_;
    bool active_ = false;
    bool maximized_ = false;
    bool minimized_ = false;
    bool closed_ = false;
    bool frame_requested_ = false;
    int moves_started_ = 0;
    int compositions_cancelled_ = 0;
};

class HeadlessPlatform final : public Platform {
public:
    HeadlessPlatform();
    ~HeadlessPlatform() override;

    // There is no loop: run() runs due work once and returns; tests call App methods directly.
    void run(PlatformLoop& loop) override { loop.run_due_work(); }
    void quit() override { quit_requested_ = true; }
    void wake() override { wakes_.fetch_add(1, std::memory_order_relaxed); }

    [[nodiscard]] ManualClock& clock() override { return clock_; }

    [[nodiscard]] std::vector<DisplayInfo> displays() const override { return displays_; }
    std::expected<std::unique_ptr<PlatformWindow>, std::string> open_window(const WindowOptions& options,
                                                                            PlatformWindowHandler& handler) override;

    [[nodiscard]] std::optional<std::string> read_clipboard() override { return clipboard_; }
    void write_clipboard(std::string_view text) override { clipboard_ = std::string(text); }
    void open_url(std::string_view url) override { opened_urls_.emplace_back(url); }
    [[nodiscard]] bool hides_idle_scrollbars() const override { return hides_idle_scrollbars_; }

    // Test controls and read-back.
    void set_displays(std::vector<DisplayInfo> displays) { displays_ = std::move(displays); }
    // Every popup fails to open with this message until it is reset with nullopt.
    void fail_popups(std::optional<std::string> message) { popup_failure_ = std::move(message); }
    void set_hides_idle_scrollbars(bool hides) noexcept { hides_idle_scrollbars_ = hides; }
    [[nodiscard]] const std::vector<std::string>& opened_urls() const noexcept { return opened_urls_; }
    [[nodiscard]] bool quit_requested() const noexcept { return quit_requested_; }
    [[nodiscard]] std::uint64_t wake_count() const noexcept { return wakes_.load(std::memory_order_relaxed); }
    // Open windows, oldest first.
    [[nodiscard]] const std::vector<HeadlessWindow*>& windows() const noexcept { return windows_; }

private:
    friend class HeadlessWindow;
    ManualClock clock_;
    std::vector<DisplayInfo> displays_;
    std::optional<std::string> clipboard_;
    std::optional<std::string> popup_failure_;
    std::vector<std::string> opened_urls_;
    std::vector<HeadlessWindow*> windows_;
    std::atomic<std::uint64_t> wakes_{0};
    bool quit_requested_ = false;
    bool hides_idle_scrollbars_ = true;
};

}  // namespace ui
