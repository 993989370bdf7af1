#pragma once
// Raw input as the platform delivers it to a window. Key names are lower case ("up", "pageup",
// "enter", "space", "tab", "escape", "backspace", "delete", "f1", letters, digits, modifier names).

#include <cstdint>
#include <optional>
#include <string>
#include <variant>

#include "ui/geometry.hpp"
#include "ui/shared_string.hpp"

namespace ui {

struct Modifiers {
    bool control = false;
    bool alt = false;
    bool shift = false;
    bool platform = false;  // the command / super key
    bool function = false;
    [[nodiscard]] constexpr bool any() const noexcept { return control || alt || shift || platform || function; }
    friend constexpr bool operator==(const Modifiers&, const Modifiers&) = default;
};

enum class MouseButton : std::uint8_t { Left, Right, Middle, Back, Forward };

// A key with its modifiers and, when it types something, the character(s) it types.
struct Keystroke {
    SharedString key;
    Modifiers modifiers;
    std::optional<std::string> key_char;
    friend bool operator==(const Keystroke&, const Keystroke&) = default;
};

struct MouseDownInput {
    MouseButton button = MouseButton::Left;
    Point position;
    Modifiers modifiers;
    int click_count = 1;
};
struct MouseUpInput {
    MouseButton button = MouseButton::Left;
    Point position;
    Modifiers modifiers;
    int click_count = 1;
};
struct MouseMoveInput {
    Point position;
    std::optional<MouseButton> pressed_button;
    Modifiers modifiers;
};
// The pointer left the window.
struct MouseExitInput {
    Modifiers modifiers;
};
struct ScrollDelta {
    enum class Unit : std::uint8_t { Pixels, Lines };
    Unit unit = Unit::Pixels;
    Point delta;  // positive y scrolls content down (towards the start)
};
struct ScrollWheelInput {
    Point position;
    ScrollDelta delta;
    Modifiers modifiers;
};
struct KeyDownInput {
    Keystroke keystroke;
    bool is_held = false;  // auto-repeat
};
struct KeyUpInput {
    Keystroke keystroke;
};
// Committed text from the keyboard or an input method.
struct TextInput {
    std::string text;
};
// Text an input method is composing (not yet committed); the cursor is a byte offset in it.
struct TextEditingInput {
    std::string text;
    int cursor = 0;
};

using PlatformInput = std::variant<MouseDownInput, MouseUpInput, MouseMoveInput, MouseExitInput, ScrollWheelInput,
                                   KeyDownInput, KeyUpInput, TextInput, TextEditingInput>;

}  // namespace ui
