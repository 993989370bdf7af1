#pragma once
// The text model of the library's text fields. `InputState` is the caller-owned record of one field:
// its text, caret, selection and input-method composition, its focus handles and the mirrors a form
// reads back. The editing operations keep its invariants: positions are char indices (counts of
// Unicode scalar values) inside a value that is always valid UTF-8; bytes appear only where the
// text is spliced and UTF-16 units only at the input-method boundary (`PlatformTextInput`).
//
// Around it: the field types and the constraint check of a value, the filter every insertion goes
// through, the handler through which the platform's input methods edit a state, and the body that
// draws a multi-line value.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "orvane/components/form.hpp"
#include "orvane/components/library.hpp"
#include "orvane/components/records.hpp"
#include "orvane/components/validation.hpp"
#include "orvane/enum.hpp"
#include "ui/accessibility.hpp"
#include "ui/app.hpp"
#include "ui/callback.hpp"
#include "ui/color.hpp"
#include "ui/element.hpp"
#include "ui/element_id.hpp"
#include "ui/events.hpp"
#include "ui/geometry.hpp"
#include "ui/text/input_handler.hpp"
#include "ui/shared_string.hpp"
#include "ui/text/font.hpp"

namespace ui {
class Window;
}

namespace orvane {

// The type of a text field: what it accepts, whether it masks its text, the role it reports. Labels
// "Text", "Password", "Email", "Number", "Tel", "Url", "Search".
ORVANE_ENUM_EXT(InputType, (Text, Password, Email, Number, Tel, Url, Search),
                // Password fields draw one bullet per char.
                [[nodiscard]] constexpr bool masks() const noexcept { return value_ == Password; }
                // Number fields take ASCII digits, "-" and "." only; every other type takes anything.
                [[nodiscard]] constexpr bool accepts(char32_t ch) const noexcept {
                    return value_ != Number || (ch >= U'0' && ch <= U'9') || ch == U'-' || ch == U'.';
                }
                // The role of a single-line field of this type.
                [[nodiscard]] ui::Role a11y_role() const noexcept;);

// The outcome of one constraint check of a value; it carries no message.
ORVANE_ENUM_EXT(InputValidity, (Valid, TooShort, BelowMin, AboveMax, OffStep, PatternMismatch),
                [[nodiscard]] constexpr bool is_valid() const noexcept { return value_ == Valid; });

// A field's text handed to its callbacks: the whole value after the edit.
using TextCallback = ui::Callback<void(const ui::SharedString&, ui::Window&, ui::App&)>;
using TextValidator = Validator<std::string_view>;
// A constraint over the whole value.
using TextPattern = ui::Callback<bool(std::string_view)>;

// A range of chars, start inclusive, end exclusive.
struct CharRange {
    std::size_t start = 0, end = 0;
    friend constexpr bool operator==(const CharRange&, const CharRange&) = default;
};

class PlatformTextInput;

class InputState {
public:
    // The empty state: caret at 0, nothing selected or composed, a new tab-stop focus handle for the
    // field and a plain one (never reached by Tab) for its clear button.
    explicit InputState(ui::App& cx);
    // The same holding `value`, the caret at its end.
    static InputState with_value(ui::App& cx, std::string_view value);

    // ---- the text and its positions (char indices)
    [[nodiscard]] std::string_view value() const noexcept { return value_; }
    [[nodiscard]] std::size_t char_count() const noexcept { return char_count_; }
    [[nodiscard]] bool is_empty() const noexcept { return value_.empty(); }
    // Replaces the text (each invalid UTF-8 byte becomes U+FFFD); drops the selection and any
    // composition; the caret goes to the end.
    void set_value(std::string_view value);
    // The caret: the focused end of the selection.
    [[nodiscard]] std::size_t cursor() const noexcept { return cursor_; }
    // None for a caret that has never been extended; equal to the cursor for a collapsed one.
    [[nodiscard]] std::optional<std::size_t> anchor() const noexcept { return anchor_; }
    // The input method's composing text.
    [[nodiscard]] std::optional<CharRange> marked() const noexcept { return marked_; }
    // (lesser, greater) of anchor and cursor; none without an anchor or when they are equal.
    [[nodiscard]] std::optional<CharRange> selection() const noexcept;
    // Whether the anchor lies after the cursor.
    [[nodiscard]] bool is_reversed() const noexcept { return anchor_ && *anchor_ > cursor_; }

    [[nodiscard]] ui::FocusHandle focus_handle() const { return focus_handle_; }
    [[nodiscard]] ui::FocusHandle clear_focus_handle() const { return clear_focus_handle_; }

    // ---- editing. Motion steps over grapheme clusters (Left, Right) or chars (words, lines, Home,
    // End); without `extend` it drops the selection and moves from the cursor itself.
    // Without `extend` clears the anchor; with it, sets a missing anchor to the cursor.
    void before_move(bool extend);
    // Removes the selected chars and puts the caret at the selection's start; false (and nothing
    // touched, a collapsed anchor included) without a selection.
    bool delete_selection();
    // Replaces the selection (if any) with `ch`; the caret follows it and the anchor is cleared.
    void insert_char(char32_t ch);
    // The same with a whole text spliced in at once (it is made valid UTF-8 first).
    void insert_text(std::string_view text);
    // Removes the selection, else the grapheme before the caret; false at the start.
    bool backspace();
    // Removes the selection, else the grapheme after the caret; false at the end.
    bool delete_();
    void move_left(bool extend);
    void move_right(bool extend);
    void move_home(bool extend);
    void move_end(bool extend);
    void move_word(bool forward, bool extend);
    // To the same column of the next or previous logical line (no remembered goal column).
    void move_vertical(bool down, bool extend);
    // Moves the caret to `position` (clamped), as `before_move` says (line starts and ends, clicks).
    void move_to(std::size_t position, bool extend);
    // Anchor and caret at once (clamped): a selection made by a pointer or an input method.
    void select(std::size_t anchor, std::size_t cursor);
    // Anchor 0, caret at the end.
    void select_all();
    // Ends a composition, keeping its text.
    void unmark() noexcept { marked_.reset(); }

    // ---- what a form reads back
    [[nodiscard]] const std::optional<ui::SharedString>& name() const noexcept { return name_; }
    void set_name(std::optional<ui::SharedString> name) { name_ = std::move(name); }
    [[nodiscard]] ValidationBehavior validation_behavior() const noexcept { return validation_behavior_; }
    void set_validation_behavior(ValidationBehavior behavior) noexcept { validation_behavior_ = behavior; }
    [[nodiscard]] const Messages& routed_errors() const noexcept { return routed_.routed_errors; }

    // ---- written by the library's fields and forms only
    [[nodiscard]] const Validity& validity(LibraryKey) const noexcept { return validity_; }
    // Callers write only a value that differs, so a render never loops through notification.
    void set_validity(Validity validity, LibraryKey) { validity_ = std::move(validity); }
    // Hands the commit-gated result to the display (landing a queued commit).
    void set_pending(Validity pending, LibraryKey) { validation_display_.sync(std::move(pending)); }
    [[nodiscard]] const Validity& pending(LibraryKey) const noexcept { return validation_display_.pending(); }
    [[nodiscard]] const Validity& displayed(LibraryKey) const noexcept { return validation_display_.displayed(); }
    // The pending result becomes the displayed one; whether that changed what is shown.
    bool commit_display(LibraryKey) { return validation_display_.commit(); }
    void queue_commit_display(LibraryKey) noexcept { validation_display_.queue_commit(); }
    // Back to showing nothing, dropping a queued commit; whether anything changed.
    bool reset_display(LibraryKey) { return validation_display_.reset(); }
    [[nodiscard]] bool is_successful(LibraryKey) const noexcept { return is_successful_; }
    void set_successful(bool successful, LibraryKey) noexcept { is_successful_ = successful; }
    [[nodiscard]] bool is_read_only(LibraryKey) const noexcept { return is_read_only_; }
    void set_read_only(bool read_only, LibraryKey) noexcept { is_read_only_ = read_only; }
    [[nodiscard]] std::uint64_t routed_revision(LibraryKey) const noexcept { return routed_.routed_revision; }
    // Messages and revision in one write (the caller compares the revision first).
    void set_routed(Messages messages, std::uint64_t revision, LibraryKey) {
        routed_.routed_errors = std::move(messages);
        routed_.routed_revision = revision;
    }
    // Hides the routed messages; the revision stays, so the same record never brings them back.
    void clear_routed_errors(LibraryKey) { routed_.routed_errors.clear(); }

private:
    friend class PlatformTextInput;
    // Replaces chars [start, end) with valid UTF-8 text; the caret follows it, the anchor is cleared.
    void splice(std::size_t start, std::size_t end, std::string_view text);
    [[nodiscard]] std::size_t byte_of(std::size_t position) const noexcept;
    void set_marked(std::optional<CharRange> marked) noexcept;

    std::string value_;
    std::size_t char_count_ = 0;
    std::size_t cursor_ = 0;
    std::optional<std::size_t> anchor_;
    std::optional<CharRange> marked_;
    ui::FocusHandle focus_handle_;
    ui::FocusHandle clear_focus_handle_;
    std::optional<ui::SharedString> name_;
    ValidationBehavior validation_behavior_ = ValidationBehavior::Native;
    Validity validity_;
    bool is_successful_ = true;
    bool is_read_only_ = false;
    RoutedErrors routed_;
    ValidationDisplay validation_display_;
};

namespace input {

inline constexpr char32_t NEWLINE = U'\n';
// What a masked field draws for each char.
inline constexpr char32_t MASK_CHAR = U'\u2022';

// ---- index conversions. Indices past the end clamp to the end; a UTF-16 offset inside a surrogate
// pair rounds down to the char before the pair.
[[nodiscard]] std::size_t char_to_byte(std::string_view s, std::size_t char_index) noexcept;
// `byte` lies on a char boundary (past the end counts as the end).
[[nodiscard]] std::size_t byte_to_char(std::string_view s, std::size_t byte) noexcept;
[[nodiscard]] std::size_t char_to_utf16(std::string_view value, std::size_t char_offset) noexcept;
[[nodiscard]] std::size_t utf16_to_char(std::string_view value, std::size_t utf16_offset) noexcept;

// ---- graphemes, words and lines
// The char index of the nearest grapheme boundary before (after) `cursor`; 0 (the end) at either end.
[[nodiscard]] std::size_t prev_grapheme(std::string_view value, std::size_t cursor);
[[nodiscard]] std::size_t next_grapheme(std::string_view value, std::size_t cursor);
// The same from a caret whose byte offset is already known.
[[nodiscard]] std::size_t prev_grapheme_at(std::string_view value, std::size_t cursor, std::size_t byte);
[[nodiscard]] std::size_t next_grapheme_at(std::string_view value, std::size_t cursor, std::size_t byte);
// Alphabetic, numeric (Nd, Nl, No) or "_".
[[nodiscard]] bool is_word(char32_t ch) noexcept;
// Forward: past the separators, then past the word. Backward: back over the separators, then to the
// word's start.
[[nodiscard]] std::size_t word_target(std::string_view value, std::size_t cursor, bool forward);
// The logical line holding the position, newlines excluded.
[[nodiscard]] CharRange line_bounds(std::string_view value, std::size_t cursor);
// Down from the last line goes to the end of the text, up from the first to its start.
[[nodiscard]] std::size_t vertical_target(std::string_view value, std::size_t cursor, bool down);

// ---- display and hit testing
// The text as drawn: the value, or one MASK_CHAR per char when `masks`.
[[nodiscard]] std::string displayed_value(const InputState& state, bool masks);
// The selected chars (what Copy and Cut take); none without a selection.
[[nodiscard]] std::optional<std::string> slice_selection(std::string_view value, std::optional<CharRange> selection);
// The char index nearest to `x` from the left edge of `value` drawn on one line.
[[nodiscard]] std::size_t char_at_x(std::string_view value, float x, const ui::text::Font& font, float font_size,
                                    ui::Window& window);

// ---- what a field accepts
// Whether a field of `type` with `len_chars` chars, `selected_chars` of them selected (and so about to
// be replaced), takes `ch` under the maximum length.
[[nodiscard]] bool accepts_char(std::size_t len_chars, std::size_t selected_chars, char32_t ch, InputType type,
                                std::optional<std::size_t> max_length) noexcept;
[[nodiscard]] bool state_accepts(const InputState& state, char32_t ch, InputType type,
                                 std::optional<std::size_t> max_length) noexcept;
// The part of `text` a field takes in place of its selection, in order, as typing it char by char
// would: controls are dropped (a newline survives in a multi-line field), and each char must pass
// `accepts_char`, the replaced chars counting as free room for the first accepted char only. Typed,
// composed and pasted text and the newline of Enter all pass through it.
[[nodiscard]] std::string accepted_text(std::string_view text, const InputState& state, InputType type,
                                        std::optional<std::size_t> max_length, bool multiline);

// The constraint check of a whole value, rules in order: empty is valid; the pattern; the minimum
// length in chars; for Number values that parse, the bounds (inclusive) and the step from `min` (or
// 0). A value that does not parse skips the numeric rules.
[[nodiscard]] InputValidity validate_value(std::string_view value, InputType type,
                                           std::optional<std::size_t> min_length, std::optional<double> min,
                                           std::optional<double> max, std::optional<double> step,
                                           const TextPattern& pattern);

// After an accepted edit, before the caller's change callback: re-resolves the state's validity
// from the field's own sources (the routed messages the edit cleared left out), invalid when the
// native check failed, and stores it when it differs.
void refresh_stored_validity(const ui::Handle<InputState>& state, bool is_invalid, const Messages& validation_errors,
                             const TextValidator& validate, const std::optional<ui::SharedString>& error_message,
                             bool native_valid, ui::App& cx, LibraryKey key);

}  // namespace input

// ---- the input-method handler

// What a field hands the window for its focused text each frame: the platform's input methods type,
// compose, select and place their candidate window through it, in UTF-16 units converted to chars at
// every boundary. It holds handles and copies only, so one from an earlier frame edits the same state.
class PlatformTextInput final : public ui::InputHandler {
public:
    struct Options {
        TextCallback on_edit;  // after an edit that changed the value, with the new value
        InputType input_type;
        std::optional<std::size_t> max_length;
        bool multiline = false;
        ui::Bounds bounds;  // the layer over the field's text row, painted this frame
        ui::text::Font font;
        float text_size = 14;  // the size the field draws its text at
        util::BoundsListCell paragraphs;  // the multi-line body's paragraph bounds
    };
    PlatformTextInput(ui::Handle<InputState> state, Options options);

    std::optional<ui::Utf16Selection> selected_text_range(bool ignore_disabled_input, ui::Window& window,
                                                          ui::App& cx) override;
    std::optional<ui::Utf16Range> marked_text_range(ui::Window& window, ui::App& cx) override;
    std::optional<std::string> text_for_range(ui::Utf16Range range, std::optional<ui::Utf16Range>& adjusted,
                                              ui::Window& window, ui::App& cx) override;
    void replace_text_in_range(std::optional<ui::Utf16Range> range, std::string_view text, ui::Window& window,
                               ui::App& cx) override;
    void replace_and_mark_text_in_range(std::optional<ui::Utf16Range> range, std::string_view text,
                                        std::optional<ui::Utf16Range> selected, ui::Window& window,
                                        ui::App& cx) override;
    void unmark_text(ui::Window& window, ui::App& cx) override;
    std::optional<ui::Bounds> bounds_for_range(ui::Utf16Range range, ui::Window& window, ui::App& cx) override;
    std::optional<std::size_t> character_index_for_point(ui::Point point, ui::Window& window, ui::App& cx) override;
    void set_selected_text_range(ui::Utf16Range range, ui::Window& window, ui::App& cx) override;
    std::optional<ui::Bounds> element_bounds(ui::Window& window, ui::App& cx) override;
    std::size_t text_length_utf16(ui::Window& window, ui::App& cx) override;
    bool accepts_text_input(ui::Window& window, ui::App& cx) override;
    bool prefers_ime_for_printable_keys(ui::Window&, ui::App&) override { return true; }

private:
    struct Marking {
        std::optional<ui::Utf16Range> selected;
    };
    void replace(std::optional<ui::Utf16Range> range, std::string_view text, std::optional<Marking> marking,
                 ui::Window& window, ui::App& cx);

    ui::Handle<InputState> state_;
    Options o_;
};

// ---- the multi-line body

// Everything the body of a multi-line field needs for one frame.
struct MultilineBody {
    std::string_view value;  // the displayed text
    std::size_t cursor = 0;
    std::optional<CharRange> selection;
    bool focused = false;  // the caret is drawn only then
    ui::ElementId caret_id;
    float caret_height = 0;
    ui::Hsla caret_color;
    ui::Hsla selection_bg;
    // Rewritten at every layout with each paragraph's laid-out bounds (window coordinates); entries
    // past the current paragraph count are left as they were.
    util::BoundsListCell paragraphs;
};

namespace input {

// The value split at newlines into paragraphs, each wrapping inside the field's width and drawn from
// one layout, with the caret (when focused and nothing is selected) or the selection highlight.
[[nodiscard]] ui::AnyElement multiline_body(const MultilineBody& body, ui::App& cx);

// The char a window point lands on: in the paragraph whose recorded band holds it (else the nearest
// one), at the closest caret stop of that paragraph wrapped as drawn. None before the first layout.
[[nodiscard]] std::optional<std::size_t> char_at_point(std::string_view value, ui::Point point,
                                                       const std::vector<ui::Bounds>& paragraphs,
                                                       const ui::text::Font& font, float font_size,
                                                       float line_height, ui::Window& window);

}  // namespace input

}  // namespace orvane
