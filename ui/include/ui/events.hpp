#pragma once
// Events as elements receive them, the dispatch phases, focus handles and the keystroke notation
// ("ctrl-k", "shift-tab", "enter", "a") used by tests and key bindings.

#include <cstdint>
#include <expected>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "ui/callback.hpp"
#include "ui/input.hpp"

namespace ui {

class Window;
class App;

// Capture runs from the window down to the target (mouse listeners in paint order), bubble from the
// target up (mouse listeners in reverse paint order).
enum class DispatchPhase : std::uint8_t { Capture, Bubble };

using MouseDownEvent = MouseDownInput;
using MouseUpEvent = MouseUpInput;
using MouseMoveEvent = MouseMoveInput;
using ScrollWheelEvent = ScrollWheelInput;
using KeyDownEvent = KeyDownInput;
using KeyUpEvent = KeyUpInput;

// A click: a press and release of the left button on one element, or Enter/Space released on the
// focused element (a keyboard click, which says which key).
struct ClickEvent {
    MouseDownEvent down;
    MouseUpEvent up;
    std::optional<SharedString> keyboard_key;  // "enter" or "space" for a keyboard click

    [[nodiscard]] bool is_keyboard() const noexcept { return keyboard_key.has_value(); }
    [[nodiscard]] Point position() const noexcept { return up.position; }
    [[nodiscard]] const Modifiers& modifiers() const noexcept { return up.modifiers; }
    [[nodiscard]] int click_count() const noexcept { return up.click_count; }
};

template <class E>
using Listener = Callback<void(const E&, Window&, App&)>;

// Parses "ctrl-k", "shift-tab", "cmd-shift-p", "enter", "a", "ctrl--": modifiers (ctrl, alt, shift,
// cmd/platform/super, fn) joined by '-', then a key. A single printable key also types itself
// (upper case with shift for letters).
[[nodiscard]] std::expected<Keystroke, std::string> parse_keystroke(std::string_view text);
// The notation of a keystroke ("ctrl-shift-k").
[[nodiscard]] std::string keystroke_to_string(const Keystroke& keystroke);

// ------------------------------------------------------------------------------------------ focus

using FocusId = std::uint64_t;

namespace detail {
struct FocusState {
    FocusId id = 0;
    bool tab_stop = true;
    int tab_index = 0;
    bool has_caret = false;
    // The prepaint pass and element that last tracked it: a second element tracking it in the same
    // pass is an id clash (two components given one id share their keyed focus).
    std::uint64_t tracked_pass = 0;
    const void* tracked_by = nullptr;
    bool clash_reported = false;
    // The id of the keyed slot that made it, for that report; empty for a handle made directly.
    SharedString kept_under;
};
}  // namespace detail

class WeakFocusHandle;

// Identifies a focusable element across frames: an element tracks it with Div::track_focus. Copies
// share one identity; the handle's tab-stop flag and tab index order focus traversal.
class FocusHandle {
public:
    FocusHandle() = default;
    [[nodiscard]] FocusId id() const noexcept { return state_ ? state_->id : 0; }
    [[nodiscard]] explicit operator bool() const noexcept { return state_ != nullptr; }
    FocusHandle tab_stop(bool stop) const {
        state_->tab_stop = stop;
        return *this;
    }
    FocusHandle tab_index(int index) const {
        state_->tab_index = index;
        return *this;
    }
    // The element reports a caret while it holds the focus (Window::report_caret): a focus reveal
    // that cannot show the whole element then waits for the frame that knows where the caret is.
    FocusHandle with_caret(bool caret) const {
        state_->has_caret = caret;
        return *this;
    }
    [[nodiscard]] bool is_tab_stop() const noexcept { return state_ && state_->tab_stop; }
    [[nodiscard]] bool has_caret() const noexcept { return state_ && state_->has_caret; }
    [[nodiscard]] int get_tab_index() const noexcept { return state_ ? state_->tab_index : 0; }

    void focus(Window& window) const;
    [[nodiscard]] bool is_focused(const Window& window) const;
    // Whether the focused element is this one or inside it (in the last frame).
    [[nodiscard]] bool contains_focused(const Window& window) const;
    // Whether this handle's element contains `other`'s (in the last frame).
    [[nodiscard]] bool contains(const FocusHandle& other, const Window& window) const;
    [[nodiscard]] WeakFocusHandle downgrade() const;

    friend bool operator==(const FocusHandle& a, const FocusHandle& b) noexcept { return a.id() == b.id(); }

private:
    friend class App;
    friend class Window;
    friend class WeakFocusHandle;
    explicit FocusHandle(std::shared_ptr<detail::FocusState> state) : state_(std::move(state)) {}
    std::shared_ptr<detail::FocusState> state_;
};

class WeakFocusHandle {
public:
    WeakFocusHandle() = default;
    [[nodiscard]] std::optional<FocusHandle> upgrade() const {
        if (auto s = state_.lock()) return FocusHandle(std::move(s));
        return std::nullopt;
    }
    [[nodiscard]] FocusId id() const noexcept { return id_; }

private:
    friend class FocusHandle;
    std::weak_ptr<detail::FocusState> state_;
    FocusId id_ = 0;
};

// How a Tab step chooses its stop (Window::move_focus).
struct TabRule {
    bool forward = true;
    bool wrap = true;                // past the last stop comes the first (and the reverse)
    std::optional<FocusId> within;   // only stops inside this element (a focus trap)
    std::optional<FocusId> outside;  // only stops outside this element (leaving it)
};

// What a Tab step did.
enum class TabStep : std::uint8_t {
    None,     // there was no stop to go to
    Moved,    // the focus moved
    Pending,  // the stop lies in a list row not built yet: the list builds it and focuses it next frame
};

inline WeakFocusHandle FocusHandle::downgrade() const {
    WeakFocusHandle weak;
    weak.state_ = state_;
    weak.id_ = id();
    return weak;
}

}  // namespace ui
