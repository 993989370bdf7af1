/*
 * Drives a real App and window on the headless platform so that tests can render content, send
 * input and inspect the outcome. Content is a function held by the root view, and render swaps it.
 * Input goes through send, which draws before and after delivery, so handlers meet the current
 * layout and the test sees their effect. Queries such as shows_text read what the last draw
 * painted and do not draw themselves.
 */
#include "ui/testing.hpp"

#include <algorithm>
#include <string>

#include <fmt/format.h>

#include "ui/text/utf8.hpp"

namespace ui {

AnyElement FunctionView::render(Window& window, Context<FunctionView>& cx) {
    // The root view starts without content, so a window drawn before the first render call is
    // simply empty.
    if (!content) return AnyElement();
    return content(window, cx.app());
}

TestWindow::TestWindow(Size size) {
    auto platform = std::make_unique<HeadlessPlatform>();
    // The plain pointer is kept because ownership moves into the App on the next line; it is valid
    // as long as the App lives.
    platform_ = platform.get();
    app_ = std::make_unique<App>(std::move(platform));
    root_ = app_->make<FunctionView>();
    WindowOptions options;
    options.title = "test";
    options.size = size;
    const auto handle = app_->open_window(options, root_);
    if (!handle) fatal("the headless platform refused a test window");
    window_id_ = handle->window_id();
    window().record_painted_text(true);
}

// Compares whole painted texts: with "Save file" on screen, asking for "Save" gives false.
bool TestWindow::shows_text(std::string_view text) {
    const auto& texts = window().painted_texts();
    return std::any_of(texts.begin(), texts.end(), [&](const Window::PaintedText& p) { return p.text.view() == text; });
}

namespace {

// Whether `inner` lies within `outer`, give or take the pixel glyph positions round to.
bool lies_within(const Bounds& inner, const Bounds& outer) {
    // With a box ending at 100, ink reaching 101 passes and ink reaching 101.5 does not.
    constexpr float SLACK = 1;
    return inner.left() >= outer.left() - SLACK && inner.right() <= outer.right() + SLACK &&
           inner.top() >= outer.top() - SLACK && inner.bottom() <= outer.bottom() + SLACK;
}

std::string box_text(const Bounds& b) {
    return fmt::format("[{:.0f},{:.0f} {:.0f}x{:.0f}]", b.left(), b.top(), b.size.width, b.size.height);
}

}  // namespace

// Checks texts containing the given part and returns one message per offender. The holder is
// consulted only when the ink fits the text's own box, so a text is reported at most once.
std::vector<std::string> TestWindow::texts_past_their_boxes(std::string_view part) {
    if (!window().records_painted_ink()) fatal("texts_past_their_boxes: the test window records no painted ink");
    std::vector<std::string> out;
    for (const Window::PaintedText& p : window().painted_texts()) {
        if (p.ink.empty() || p.text.view().find(part) == std::string_view::npos) continue;
        const std::string_view shown = p.text.view().substr(0, text::utf8_char_start(p.text.view(), 40));
        if (!lies_within(p.ink, p.bounds)) {
            out.push_back(fmt::format("\"{}\" paints {} past its box {}", shown, box_text(p.ink), box_text(p.bounds)));
        } else if (p.holder && !lies_within(p.ink, *p.holder)) {
            out.push_back(fmt::format("\"{}\" paints {} past the box it is drawn in {}", shown, box_text(p.ink),
                                      box_text(*p.holder)));
        }
    }
    return out;
}

// Looks the window up by id on each call instead of keeping a pointer, since a handler may have
// closed it.
Window& TestWindow::window() {
    Window* w = app_->window(window_id_);
    if (!w) fatal("the test window was closed");
    return *w;
}

TestWindow::~TestWindow() {
    // The root is a handle into the App, so it is let go before the App is destroyed.
    root_ = {};
    app_.reset();
}

HeadlessWindow& TestWindow::platform_window() noexcept {
    return static_cast<HeadlessWindow&>(window().platform_window());
}

// Only marks the view as changed; the new content appears with the next draw.
void TestWindow::render(std::function<AnyElement(Window&, App&)> content) {
    root_.update(*app_, [&](FunctionView& view, Context<FunctionView>& cx) {
        view.content = std::move(content);
        cx.notify();
    });
}

// Pending work runs first because it may change what is to be drawn, and again afterwards for work
// the frame started. Either run can close the window, hence the second lookup and the empty scene
// as a result.
const Scene& TestWindow::draw() {
    app_->run_until_parked();
    Window* w = app_->window(window_id_);
    if (!w) return empty_scene_;
    if (w->needs_frame()) w->draw_due();
    app_->run_until_parked();
    w = app_->window(window_id_);
    return w ? w->scene() : empty_scene_;
}

const Scene& TestWindow::redraw() {
    app_->run_until_parked();
    // Asks for a frame even when nothing has changed, which draw alone would skip.
    if (Window* w = app_->window(window_id_)) w->refresh();
    return draw();
}

void TestWindow::advance(double ms) { app_->advance_clock(ms); }

void TestWindow::resize(Size size) { platform_window().resize(size); }

void TestWindow::send(const PlatformInput& input) {
    draw();
    if (Window* w = app_->window(window_id_)) w->on_input(input);
    draw();
}

void TestWindow::mouse_move(Point position, Modifiers modifiers) {
    // Moves carry the button still held, so a press followed by moves reads as a drag.
    send(MouseMoveInput{position, held_, modifiers});
}

void TestWindow::mouse_down(Point position, MouseButton button, Modifiers modifiers, int click_count) {
    held_ = button;
    send(MouseDownInput{button, position, modifiers, click_count});
}

void TestWindow::mouse_up(Point position, MouseButton button, Modifiers modifiers, int click_count) {
    // Only the latest pressed button is remembered: after left down, right down and left up, right
    // is still held.
    if (held_ == button) held_.reset();
    send(MouseUpInput{button, position, modifiers, click_count});
}

void TestWindow::click_at(Point position, Modifiers modifiers) {
    // The pointer arrives before it presses, so hover handling runs first as it would for a user.
    mouse_move(position, modifiers);
    mouse_down(position, MouseButton::Left, modifiers);
    mouse_up(position, MouseButton::Left, modifiers);
}

void TestWindow::click(const ElementId& id, Modifiers modifiers) {
    draw();
    const auto bounds = window().bounds_of(id);
    if (!bounds) fatal("no element with the id \"" + id.to_string() + "\" was drawn in the last frame");
    click_at(bounds->center(), modifiers);
}

// Bypasses the pointer and keyboard and gives false when the element has no accessibility node.
bool TestWindow::perform_action(const ElementId& id, AccessAction action, std::optional<ActionData> data) {
    draw();
    const AccessNode* node = window().accessibility_tree().find(id);
    if (!node) return false;
    // Copied because the node belongs to the tree, which the action may cause to be rebuilt.
    const GlobalElementId global = node->id;
    const bool performed = window().perform_access_action(global, action, data);
    draw();
    return performed;
}

void TestWindow::scroll(Point position, Point delta, ScrollDelta::Unit unit, Modifiers modifiers) {
    send(ScrollWheelInput{position, ScrollDelta{unit, delta}, modifiers});
}

namespace {
Keystroke parse_or_stop(std::string_view text) {
    auto parsed = parse_keystroke(text);
    // A malformed keystroke is a mistake in the test, so it stops with the parser's message.
    if (!parsed) fatal(parsed.error());
    return std::move(*parsed);
}
}  // namespace

void TestWindow::key_down(std::string_view keystroke, bool is_held) {
    send(KeyDownInput{parse_or_stop(keystroke), is_held});
}

void TestWindow::key_up(std::string_view keystroke) { send(KeyUpInput{parse_or_stop(keystroke)}); }

void TestWindow::press(std::string_view keystroke) {
    key_down(keystroke);
    key_up(keystroke);
}

// Sends a key down and up for each character, then the whole text as one input event. For "Hi" the
// keys are h with shift and i, with "H" and "i" as their characters, followed by the text "Hi".
void TestWindow::type_text(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
        const std::string_view ch = text.substr(i, text::decode_utf8(text, i).length);
        Keystroke k;
        if (ch == " ") {
            k.key = "space";
        } else if (ch.size() == 1 && ch[0] >= 'A' && ch[0] <= 'Z') {
            k.key = SharedString(std::string(1, static_cast<char>(ch[0] - 'A' + 'a')));
            k.modifiers.shift = true;
        } else {
            k.key = SharedString(ch);
        }
        k.key_char = std::string(ch);
        send(KeyDownInput{k, false});
        send(KeyUpInput{k});
        i += ch.size();
    }
    send(TextInput{std::string(text)});
}

}  // namespace ui
