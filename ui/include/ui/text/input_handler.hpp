#pragma once
// The input-method handler: what a focused text element gives the window each frame (at paint) so
// the platform's text services can type, compose (marked text), move the selection and place the
// candidate window. Every range and index is in UTF-16 code units, as input methods count; text
// crosses the boundary as UTF-8. The window consults the handler only while its element has focus.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "ui/geometry.hpp"
#include "ui/input.hpp"

namespace ui {

class App;
class Window;

// A range of UTF-16 code units, start ≤ end unless a caller says otherwise.
struct Utf16Range {
    std::size_t start = 0, end = 0;
    [[nodiscard]] constexpr bool empty() const noexcept { return end <= start; }
    [[nodiscard]] constexpr std::size_t length() const noexcept { return end > start ? end - start : 0; }
    friend constexpr bool operator==(const Utf16Range&, const Utf16Range&) = default;
};

// The selection; `reversed` when the anchor lies after the caret (the caret is then `range.start`).
struct Utf16Selection {
    Utf16Range range;
    bool reversed = false;
    friend constexpr bool operator==(const Utf16Selection&, const Utf16Selection&) = default;
};

class InputHandler {
public:
    virtual ~InputHandler() = default;

    // The selection, or the caret as an empty range. `ignore_disabled_input`: answer even when the
    // element does not accept input right now.
    virtual std::optional<Utf16Selection> selected_text_range(bool ignore_disabled_input, Window& window,
                                                              App& app) = 0;
    // The text being composed, if any.
    virtual std::optional<Utf16Range> marked_text_range(Window& window, App& app) = 0;
    // The text of a range; `adjusted_range` receives the range actually used (ends moved off the
    // middle of a surrogate pair, clamped to the text).
    virtual std::optional<std::string> text_for_range(Utf16Range range, std::optional<Utf16Range>& adjusted_range,
                                                      Window& window, App& app) = 0;
    // Replaces the range (none: the marked text, else the selection) with committed text.
    virtual void replace_text_in_range(std::optional<Utf16Range> range, std::string_view text, Window& window,
                                       App& app) = 0;
    // Replaces the range (as above) with composing text and marks it; `new_selected_range` is the
    // selection inside the new text, relative to its start.
    virtual void replace_and_mark_text_in_range(std::optional<Utf16Range> range, std::string_view new_text,
                                                std::optional<Utf16Range> new_selected_range, Window& window,
                                                App& app) = 0;
    // Ends the composition, keeping the composed text.
    virtual void unmark_text(Window& window, App& app) = 0;
    // Window rectangle of a range (for the candidate window), when known.
    virtual std::optional<Bounds> bounds_for_range(Utf16Range range, Window& window, App& app) = 0;

    virtual std::optional<std::size_t> character_index_for_point(Point, Window&, App&) { return std::nullopt; }
    virtual void set_selected_text_range(Utf16Range, Window&, App&) {}
    virtual std::optional<Bounds> element_bounds(Window&, App&) { return std::nullopt; }
    virtual std::size_t text_length_utf16(Window&, App&) { return 0; }
    virtual bool accepts_text_input(Window&, App&) { return true; }
    virtual bool prefers_ime_for_printable_keys(Window&, App&) { return false; }
    // A plain-text item pasted by the platform's text services: replaces the selection.
    virtual void insert_clipboard_text(std::string_view text, Window& window, App& app) {
        replace_text_in_range(std::nullopt, text, window, app);
    }
};

// How the window feeds platform text events to the focused handler. Incoming text is made valid
// UTF-8 first (invalid bytes become U+FFFD); nothing reaches a handler that refuses text input.
//
// Committed text replaces the marked text (or the selection) and ends any composition.
void deliver_committed_text(InputHandler& handler, std::string_view text, Window& window, App& app);
// Composing text replaces the marked text (or the selection) and is marked, with the caret at
// `cursor_byte` inside it; empty composing text removes the marked text and ends the composition.
void deliver_composing_text(InputHandler& handler, std::string_view text, std::size_t cursor_byte, Window& window,
                            App& app);

// Routes a platform event: text input and text editing go to the handler (true); anything else is
// left to the caller (false).
bool deliver_text_event(InputHandler& handler, const PlatformInput& input, Window& window, App& app);

}  // namespace ui
