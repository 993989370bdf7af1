#pragma once
// The platform the App runs on: the event loop, windows, displays, cursor, clipboard, URLs and the
// clock. The SDL implementation serves real windows; HeadlessPlatform (ui/headless.hpp) serves tests.
// Nothing here names a platform library, so this header stays cheap to include.

#include <cstdint>
#include <expected>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ui/clock.hpp"
#include "ui/geometry.hpp"
#include "ui/input.hpp"
#include "ui/shared_string.hpp"

namespace ui {

// Pointer shapes an element may ask for. Platforms without a shape of their own show the nearest one.
enum class CursorStyle : std::uint8_t {
    Arrow,
    IBeam,
    Crosshair,
    ClosedHand,
    OpenHand,
    PointingHand,
    ResizeLeft,
    ResizeRight,
    ResizeLeftRight,
    ResizeUp,
    ResizeDown,
    ResizeUpDown,
    ResizeUpLeftDownRight,
    ResizeUpRightDownLeft,
    ResizeColumn,
    ResizeRow,
    IBeamCursorForVerticalLayout,
    OperationNotAllowed,
    DragLink,
    DragCopy,
    ContextualMenu,
};

struct DisplayInfo {
    std::uint32_t id = 0;
    Bounds bounds;     // desktop coordinates, logical pixels
    Bounds work_area;  // without task bars and docks
    float scale_factor = 1;
    bool primary = false;
};

enum class WindowKind : std::uint8_t {
    Normal,
    // Borderless, never takes focus, always on top, placed at desktop coordinates (tooltips).
    Popup,
};

// What shows where a window paints nothing, or paints with partial cover.
enum class WindowBackground : std::uint8_t {
    Opaque,
    // The desktop shows through. Where a compositing manager blends windows, the window has an alpha
    // channel and blends as painted; where none runs, the window is cut to the pixels it paints at
    // least half over, each shown in the colour painted there (no blending is to be had).
    Transparent,
};

struct WindowOptions {
    SharedString title;
    Size size{1280, 800};  // raised to min_size where smaller
    std::optional<Point> position;  // desktop coordinates; nullopt: centred on the display
    std::optional<std::uint32_t> display;
    WindowKind kind = WindowKind::Normal;
    bool focus = true;
    bool frameless = false;
    // Which window controls the window offers (a title bar draws only these).
    bool minimizable = true;
    bool maximizable = true;
    WindowBackground background = WindowBackground::Opaque;
    // The smallest size the window takes, from the user (a window manager's resize) or the program;
    // none: any size.
    std::optional<Size> min_size;
};

// Areas of a frameless window that act as its title bar and controls.
enum class WindowControlArea : std::uint8_t { Drag, Minimize, Maximize, Close };

// What a platform window calls back into. Implemented by ui::Window; called on the main thread.
class PlatformWindowHandler {
public:
    virtual ~PlatformWindowHandler() = default;
    // Time to draw: the window renders a frame if it needs one.
    virtual void on_frame() = 0;
    virtual void on_resize(Size size, float scale_factor) = 0;
    virtual void on_active_changed(bool active) = 0;
    virtual void on_input(const PlatformInput& input) = 0;
    // The user asked to close the window; false keeps it open. On true the App closes the window
    // (and destroys the PlatformWindow) soon after, never inside this call.
    virtual bool on_close_requested() = 0;
    // The control a frameless window's point acts as (hit testing for the window manager).
    virtual std::optional<WindowControlArea> control_area_at(Point) { return std::nullopt; }
};

class PlatformWindow {
public:
    virtual ~PlatformWindow() = default;

    [[nodiscard]] virtual Size size() const = 0;
    [[nodiscard]] virtual float scale_factor() const = 0;
    [[nodiscard]] virtual Point position() const = 0;  // desktop coordinates
    virtual void set_position(Point position) = 0;
    virtual void resize(Size size) = 0;
    virtual void set_title(std::string_view title) = 0;
    [[nodiscard]] virtual bool is_active() const = 0;
    virtual void activate() = 0;
    [[nodiscard]] virtual bool is_maximized() const = 0;
    virtual void minimize() = 0;
    virtual void toggle_maximize() = 0;
    // Hands a window move that follows the pointer until release to the window manager; false when
    // there is none to take it, and the window then follows its own pointer events.
    virtual bool start_move() = 0;
    virtual void show_window_menu(Point position) = 0;
    virtual void set_cursor(CursorStyle cursor) = 0;
    // Asks for on_frame() at the next opportunity (the display's next refresh).
    virtual void request_frame() = 0;
    // The GL surface the renderer draws into, if any (opaque; the renderer knows its type).
    [[nodiscard]] virtual void* native_surface() const { return nullptr; }
    // Where the input method's candidate window should go (window coordinates, from the focused
    // handler's bounds_for_range), or nullopt when no text element has focus.
    virtual void set_input_method_area(std::optional<Bounds>) {}
    // Drops the input method's composition without committing it: the focused text element dropped
    // its marked text itself (or focus moved away), so a later commit must not land a second time.
    virtual void cancel_composition() {}
    // Closes the window; the handler is not called after this returns.
    virtual void close() = 0;
};

// The work the App does for the loop: run what is due on the main thread.
class PlatformLoop {
public:
    virtual ~PlatformLoop() = default;
    // Runs woken jobs, due timers and deferred work. Returns the milliseconds until the next timer,
    // or nullopt when nothing is scheduled (sleep until input or wake()).
    virtual std::optional<double> run_due_work() = 0;
};

class Platform {
public:
    virtual ~Platform() = default;

    // Runs the event loop until quit(); calls loop.run_due_work() after each batch of events and
    // whenever wake() is called or a timer is due. A quit request from the desktop (on SDL also
    // SIGINT and SIGTERM) asks every window to close, as its user would, and ends the loop once no
    // window is left.
    virtual void run(PlatformLoop& loop) = 0;
    virtual void quit() = 0;
    // Thread-safe: makes the loop call run_due_work() soon.
    virtual void wake() = 0;

    [[nodiscard]] virtual Clock& clock() = 0;

    [[nodiscard]] virtual std::vector<DisplayInfo> displays() const = 0;
    // The window, or a message saying why it could not be opened.
    virtual std::expected<std::unique_ptr<PlatformWindow>, std::string> open_window(const WindowOptions& options,
                                                                                    PlatformWindowHandler& handler) = 0;

    [[nodiscard]] virtual std::optional<std::string> read_clipboard() = 0;
    virtual void write_clipboard(std::string_view text) = 0;

    // Hands a URL to the desktop. Callers go through App::open_url, which only lets absolute http,
    // https and mailto targets through.
    virtual void open_url(std::string_view url) = 0;

    // Whether idle scroll bars hide (a desktop setting).
    [[nodiscard]] virtual bool hides_idle_scrollbars() const { return true; }
};

// The sides a window may have, in logical pixels: at least one pixel, and at most the side of the
// largest texture the renderer relies on (what every GL 4 driver offers), which screenshots render into.
inline constexpr float MIN_WINDOW_SIDE = 1;
inline constexpr float MAX_WINDOW_SIDE = 16384;

// The largest window worth opening on these displays: MAX_WINDOW_SIDE cut to the work area of the
// primary display (the first one when none is marked primary). Without displays, MAX_WINDOW_SIDE.
[[nodiscard]] Size largest_window(const std::vector<DisplayInfo>& displays) noexcept;
// Whether a window of `size` can open within `largest`: both sides finite, at least MIN_WINDOW_SIDE
// and at most the side of `largest` (itself at most MAX_WINDOW_SIDE).
[[nodiscard]] bool window_size_fits(Size size, Size largest) noexcept;

// `size` raised to `minimum` on each side that is smaller (a minimum side that is not finite and
// positive is ignored).
[[nodiscard]] Size at_least(Size size, std::optional<Size> minimum) noexcept;

// True for an absolute http, https or mailto URL: the only targets the framework opens.
[[nodiscard]] bool is_openable_url(std::string_view url) noexcept;

}  // namespace ui
