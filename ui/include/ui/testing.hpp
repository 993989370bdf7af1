#pragma once
// A window on the headless platform for tests: render content, draw frames, move the manual clock,
// and read back bounds and the scene. No display or GL is involved.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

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
    // The test window; stops the test if it was closed.
    [[nodiscard]] Window& window();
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

    // ---- simulated input. Each draws first if a frame is due (so hitboxes are current), delivers the
    // input as the platform would, then settles and draws.
    // Moves carry the button held by an earlier mouse_down (a drag).
    void mouse_move(Point position, Modifiers modifiers = {});
    void mouse_down(Point position, MouseButton button = MouseButton::Left, Modifiers modifiers = {}, int click_count = 1);
    void mouse_up(Point position, MouseButton button = MouseButton::Left, Modifiers modifiers = {}, int click_count = 1);
    // Move, press and release the left button at a point.
    void click_at(Point position, Modifiers modifiers = {});
    // Clicks the centre of the element with this id in the last frame; stops the test if there is none.
    void click(const ElementId& id, Modifiers modifiers = {});
    void scroll(Point position, Point delta, ScrollDelta::Unit unit = ScrollDelta::Unit::Pixels, Modifiers modifiers = {});
    // Keystrokes in the notation "ctrl-k", "shift-tab", "enter", "a"; a malformed one stops the test
    // with the parser's message.
    void key_down(std::string_view keystroke, bool is_held = false);
    void key_up(std::string_view keystroke);
    // Key down then key up.
    void press(std::string_view keystroke);
    // Each character as a key press that types it, then the text as committed input.
    void type_text(std::string_view text);
    // Delivers any platform input.
    void send(const PlatformInput& input);

    [[nodiscard]] const Scene& scene() { return window().scene(); }
    // The accessibility tree of the last frame.
    [[nodiscard]] const AccessibilityTree& accessibility_tree() { return window().accessibility_tree(); }
    // The last node whose own id is `id`; null when none was reported.
    [[nodiscard]] const AccessNode* access_node(const ElementId& id) { return window().accessibility_tree().find(id); }
    // Performs a node action as assistive technology would, then settles and draws; false when the
    // node or its handler is missing.
    bool perform_action(const ElementId& id, AccessAction action, std::optional<ActionData> data = {});
    // Whether a text element of the last frame painted exactly this text.
    [[nodiscard]] bool shows_text(std::string_view text);
    // The texts of the last frame holding `part` whose painted lines leave their own box or the
    // nearest enclosing box drawn with a background or border, each described with the boxes. The
    // frame must have been drawn with painted ink recorded (`window().record_painted_ink(true)`).
    [[nodiscard]] std::vector<std::string> texts_past_their_boxes(std::string_view part = {});
    [[nodiscard]] std::optional<Bounds> bounds_of(const ElementId& id) { return window().bounds_of(id); }
    [[nodiscard]] std::optional<Bounds> bounds_for_selector(std::string_view s) { return window().bounds_for_selector(s); }

private:
    HeadlessPlatform* platform_;
    std::unique_ptr<App> app_;
    Handle<FunctionView> root_;
    std::uint64_t window_id_ = 0;
    std::optional<MouseButton> held_;
    Scene empty_scene_;
};

}  // namespace ui
