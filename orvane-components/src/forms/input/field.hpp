#pragma once
// Private to the text field: what its listeners and its clear button capture from one render, and
// the functions that attach them. Each listener holds copies and handles only, so one built in an
// earlier frame still edits the same state.

#include <cstddef>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "orvane/components/input.hpp"
#include "row.hpp"
#include "ui/element.hpp"
#include "ui/text/font.hpp"

namespace orvane::input_field {

// The line height of a field's text rows, whatever the text size.
inline constexpr float LINE_HEIGHT = 20;
inline constexpr float CARET_WIDTH = 1.5f;
// The caret is this many times the text size tall.
inline constexpr float CARET_SCALE = 1.3f;

// What a multi-line body showed in the last frame (MultilineBody::shown): the text its paragraph
// heights belong to, the width they were laid out at, and the part of the body the window showed
// (window coordinates, clipped by the field's box and every scroll box around it).
struct ShownBody {
    ui::SharedString value;
    std::vector<float> heights;  // by paragraph
    float width = 0;
    float top = 0;  // the body's top edge, window coordinates
    std::optional<ui::Bounds> view;
    std::vector<float> recording;  // this frame's heights while they are gathered, kept for its capacity
};

// What Page Up and Page Down in a multi-line field measure with, as the last frame laid it out.
struct Pages {
    util::BoundsListCell paragraphs;
    std::shared_ptr<ShownBody> shown;  // the part of the text the window showed
    ui::text::Font font;
    float text_size = 14;
};

// The char a page (`page` pixels) above or below the caret lands on, at the caret's x; past either end
// of the text, that end. None before the paragraphs were laid out.
[[nodiscard]] std::optional<std::size_t> page_target(std::string_view value, std::size_t cursor,
                                                     const std::vector<ui::Bounds>& paragraphs, float page, bool down,
                                                     const ui::text::Font& font, float font_size, ui::Window& window);

// What the key listener works with.
struct Keys {
    ui::Handle<InputState> state;
    InputType input_type = InputType::Text;
    std::optional<std::size_t> max_length;
    bool multiline = false;
    bool is_read_only = false;
    bool is_disabled = false;
    bool clear_on_escape = false;
    TextCallback on_submit;
    ClearCallback on_clear;
    TextCallback edit;  // clears routed messages, refreshes the stored validity, reports on_change
    Pages pages;        // multi-line only
};

// Where the pointer of a drag held in a single-line field was last seen (window x), and when the row
// last scrolled towards it while it stayed past an edge.
struct DragPoint {
    float x = 0;
    double stepped_at = 0;
    friend bool operator==(const DragPoint&, const DragPoint&) = default;
};

// What the pointer listeners work with.
struct Pointer {
    ui::Handle<InputState> state;
    ui::FocusHandle focus;
    ui::Handle<std::optional<ui::Bounds>> row;  // the single-line row, last frame
    ui::Handle<RowSlice> slice;                  // what that row drew, and where
    util::BoundsListCell paragraphs;             // the multi-line paragraphs, last frame
    ui::Handle<bool> dragging;                   // a press in this field is held
    ui::Handle<std::optional<DragPoint>> drag_point;
    ui::text::Font font;
    bool masks = false;
    bool multiline = false;
    float text_size = 14;
};

// The field's key handling: the key table of a text field, the clipboard and submission.
void on_key_down(const Keys& keys, ui::KeyDownEvent const& event, ui::Window& window, ui::App& app);

// A press places the caret (two clicks select a word, three everything) and starts a drag that
// selects while the button is held and ends on a release anywhere. A multi-line field follows the
// pointer over its box; a single-line one follows it anywhere, its caret stopping at the row's edges
// (from where the row scrolls on, see `auto_scroll`).
[[nodiscard]] ui::Div with_pointer(ui::Div box, const Pointer& pointer);
// The window-wide pointer moves a single-line field follows while a drag in it is held.
[[nodiscard]] ui::AnyElement drag_listener(const Pointer& pointer);
// While a drag in a single-line field is held past one of the row's edges, one step of scrolling that
// way (the farther past, the faster) with the caret following the edge: `scroll` moves with the
// text, the caret is written to the state, and another frame is asked for.
void auto_scroll(const Pointer& pointer, std::optional<RowScroll>& scroll, ui::Window& window, ui::App& app);

// The clear button of a clearable field: takes no focus of its own and keeps it in the field.
struct Clear {
    ui::ElementId id;
    ui::Handle<InputState> state;
    ui::FocusHandle field_focus;
    std::optional<ui::AnyElement> content;
    std::optional<ui::Hsla> hover_bg;
    TextCallback edit;
    ClearCallback on_clear;
};
[[nodiscard]] ui::AnyElement clear_button(Clear clear, ui::Window& window, ui::App& app);

}  // namespace orvane::input_field
