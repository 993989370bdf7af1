#pragma once
// Whether focus rings show: one app-wide flag recording which input was used last. An accepted key
// press turns it on, a mouse press in any window turns it off; every ring helper asks it.

#include <string_view>

namespace ui {
class App;
}

namespace orvane {

// The app-wide flag. Absent until the first key turns it on; absent reads as off.
struct FocusVisible {
    bool on = false;
};

namespace util {

[[nodiscard]] bool focus_visible(const ui::App& app);
// Stores the flag and redraws every window, unless it already has that value (absent counts as off).
// The first time it goes on, the app starts watching presses to turn it off.
void set_focus_visible(bool on, ui::App& app);
// Whether a key press means the keyboard is in use: false for modifier keys and Escape.
[[nodiscard]] bool key_enables_focus_visible(std::string_view key) noexcept;
// A part shows its ring when it is focused (or holds the keyboard cursor) and the flag is on.
[[nodiscard]] bool shows_focus_ring(bool focused, const ui::App& app);

}  // namespace util
}  // namespace orvane
