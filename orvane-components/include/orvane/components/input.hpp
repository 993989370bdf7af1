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
//
// `Input` is the one text control over a state: a render-once builder that draws the field box with
// its chrome, text, caret, selection and placeholder, its label, description and validation line,
// and takes keys, pointer presses, drags and the clipboard. `TextField` and `SearchField` are its
// labelled and search shapes; the multi-line shape is `TextArea` (textarea.hpp).

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "orvane/components/field_chrome.hpp"
#include "orvane/components/form.hpp"
#include "orvane/components/library.hpp"
#include "orvane/components/parent.hpp"
#include "orvane/components/records.hpp"
#include "orvane/components/sx.hpp"
#include "orvane/components/validation.hpp"
#include "orvane/enum.hpp"
#include "orvane/types.hpp"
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

// The outcome of one constraint check of a value; it carries no message. `NotANumber`: a Number
// field's text that does not read as a number.
ORVANE_ENUM_EXT(InputValidity, (Valid, TooShort, BelowMin, AboveMax, OffStep, PatternMismatch, NotANumber),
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
    explicit InputState(ui::App& app);
    // The same holding `value`, the caret at its end.
    static InputState with_value(ui::App& app, std::string_view value);

    // ---- the text and its positions (char indices)
    [[nodiscard]] std::string_view value() const noexcept { return value_; }
    // The text as a shared string, copied once per change however often it is asked for.
    [[nodiscard]] ui::SharedString shared_value() const;
    [[nodiscard]] std::size_t char_count() const noexcept { return char_count_; }
    [[nodiscard]] bool is_empty() const noexcept { return value_.empty(); }
    // Replaces the text (each invalid UTF-8 byte becomes U+FFFD); drops the selection and any
    // composition; the caret goes to the end.
    void set_value(std::string_view value);
    // The text the state started with: the one it was made with, or the one a field's `value` or
    // `default_value` seeded it with. A form reset puts it back.
    [[nodiscard]] std::string_view initial_value() const noexcept { return initial_value_; }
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
    // The text becomes `value` and the state starts from it: a field's seed.
    void seed_value(std::string_view value, LibraryKey) {
        set_value(value);
        initial_value_ = value_;
    }
    // The byte offset of char `position` (clamped), walked to from the nearer end of the text.
    [[nodiscard]] std::size_t byte_of(std::size_t position, LibraryKey) const noexcept { return byte_of(position); }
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
    [[nodiscard]] bool commit_queued(LibraryKey) const noexcept { return validation_display_.is_queued(); }
    // Back to showing nothing, dropping a queued commit; whether anything changed.
    bool reset_display(LibraryKey) { return validation_display_.reset(); }
    // Takes back a shown message whose fault is mended; whether it was shown.
    bool withdraw_display(const ui::SharedString& message, LibraryKey) { return validation_display_.withdraw(message); }
    [[nodiscard]] std::uint32_t display_resets(LibraryKey) const noexcept { return validation_display_.resets(); }
    [[nodiscard]] bool is_successful(LibraryKey) const noexcept { return is_successful_; }
    void set_successful(bool successful, LibraryKey) noexcept { is_successful_ = successful; }
    [[nodiscard]] bool is_read_only(LibraryKey) const noexcept { return is_read_only_; }
    void set_read_only(bool read_only, LibraryKey) noexcept { is_read_only_ = read_only; }
    [[nodiscard]] bool is_required(LibraryKey) const noexcept { return is_required_; }
    void set_required(bool required, LibraryKey) noexcept { is_required_ = required; }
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
    // UTF-16 units before char `position` (clamped); the chars whose units all fit in `units` (one
    // inside a surrogate pair rounds down). Each is counted from the nearer end of the text.
    [[nodiscard]] std::size_t utf16_of(std::size_t position) const noexcept;
    [[nodiscard]] std::size_t char_of_utf16(std::size_t units) const noexcept;
    void set_marked(std::optional<CharRange> marked) noexcept;

    std::string value_;
    std::string initial_value_;
    std::size_t char_count_ = 0;
    std::size_t utf16_count_ = 0;
    mutable std::optional<ui::SharedString> shared_;  // made on demand, dropped by every change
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
    bool is_required_ = false;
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
// Pasted text as a field takes it: each line break (CRLF, CR or LF) becomes a newline, or a space in a
// single-line field (which would otherwise run the lines together), then `accepted_text`.
[[nodiscard]] std::string pasted_text(std::string_view text, const InputState& state, InputType type,
                                      std::optional<std::size_t> max_length, bool multiline);

// The constraint check of a whole value, rules in order: empty is valid; the pattern; the minimum
// length in chars; for Number values, text that does not read as a number, then the bounds
// (inclusive) and the step from `min` (or 0).
[[nodiscard]] InputValidity validate_value(std::string_view value, InputType type,
                                           std::optional<std::size_t> min_length, std::optional<double> min,
                                           std::optional<double> max, std::optional<double> step,
                                           const TextPattern& pattern);

// After an accepted edit, before the caller's change callback: re-resolves the state's validity
// from the field's own sources (the routed messages the edit cleared left out), invalid when the
// native check failed, and stores it when it differs.
void refresh_stored_validity(const ui::Handle<InputState>& state, bool is_invalid, const Messages& validation_errors,
                             const TextValidator& validate, const std::optional<ui::SharedString>& error_message,
                             bool native_valid, ui::App& app, LibraryKey key);

// A field that keeps a validation display of its own over a text state it renders (a date picker, a
// colour field): the state's own display, which an emptied required text commits into, commits and
// resets with it, so a form registered over either reaches both. Each notifies only on a change.
[[nodiscard]] validation::FormHooks bound_form_hooks(const ui::Handle<ValidationDisplay>& display,
                                                     const ui::Handle<InputState>& state);
// Commits the text state's own display now, notifying when it changed.
void commit_text_display(const ui::Handle<InputState>& state, ui::App& app);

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
        // The single-line row as drawn this frame: `row_text` is the shown text from char `row_first`
        // on, its line starting `row_left` pixels right of the left edge of `bounds` (scrolled).
        std::size_t row_first = 0;
        std::string row_text;
        float row_left = 0;
    };
    PlatformTextInput(ui::Handle<InputState> state, Options options);

    std::optional<ui::Utf16Selection> selected_text_range(bool ignore_disabled_input, ui::Window& window,
                                                          ui::App& app) override;
    std::optional<ui::Utf16Range> marked_text_range(ui::Window& window, ui::App& app) override;
    std::optional<std::string> text_for_range(ui::Utf16Range range, std::optional<ui::Utf16Range>& adjusted,
                                              ui::Window& window, ui::App& app) override;
    void replace_text_in_range(std::optional<ui::Utf16Range> range, std::string_view text, ui::Window& window,
                               ui::App& app) override;
    void replace_and_mark_text_in_range(std::optional<ui::Utf16Range> range, std::string_view text,
                                        std::optional<ui::Utf16Range> selected, ui::Window& window,
                                        ui::App& app) override;
    void unmark_text(ui::Window& window, ui::App& app) override;
    std::optional<ui::Bounds> bounds_for_range(ui::Utf16Range range, ui::Window& window, ui::App& app) override;
    std::optional<std::size_t> character_index_for_point(ui::Point point, ui::Window& window, ui::App& app) override;
    void set_selected_text_range(ui::Utf16Range range, ui::Window& window, ui::App& app) override;
    std::optional<ui::Bounds> element_bounds(ui::Window& window, ui::App& app) override;
    std::size_t text_length_utf16(ui::Window& window, ui::App& app) override;
    bool accepts_text_input(ui::Window& window, ui::App& app) override;
    bool prefers_ime_for_printable_keys(ui::Window&, ui::App&) override { return true; }

private:
    struct Marking {
        std::optional<ui::Utf16Range> selected;
    };
    void replace(std::optional<ui::Utf16Range> range, std::string_view text, std::optional<Marking> marking,
                 ui::Window& window, ui::App& app);
    static ui::Utf16Range to_utf16(const InputState& s, CharRange range);

    ui::Handle<InputState> state_;
    Options o_;
};

// ---- the multi-line body

namespace input_field {
struct ShownBody;
}

// Everything the body of a multi-line field needs for one frame.
struct MultilineBody {
    ui::SharedString value;  // the displayed text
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
    // While focused, the line box at the cursor is reported to the window as the caret of the
    // element tracking this handle (ui::Window::report_caret), named by `caret_position`.
    ui::FocusHandle focus;
    std::uint64_t caret_position = 0;
    // What the body showed in the last frame. With it, a frame builds the paragraphs in and around the
    // part of the body the window showed, the caret's and the ones an edit changed, and stands the
    // others in by the heights they had; without it, every paragraph.
    std::shared_ptr<input_field::ShownBody> shown;
};

namespace input {

// How a paragraph wraps inside the field's width: a word too long for a line breaks between grapheme
// clusters, as in a browser's text area. Whatever lays a paragraph out again to hit-test it uses this.
inline constexpr ui::OverflowWrap PARAGRAPH_WRAP = ui::OverflowWrap::BreakWord;

// The value split at newlines into paragraphs, each wrapping inside the field's width and drawn from
// one layout, with the caret (when focused and nothing is selected) or the selection highlight. With
// a record of what it showed, a long text costs a frame what the part in view costs.
[[nodiscard]] ui::AnyElement multiline_body(const MultilineBody& body, ui::App& app);

// The char a window point lands on: in the paragraph whose recorded band holds it (else the nearest
// one), at the closest caret stop of that paragraph wrapped as drawn. None before the first layout.
[[nodiscard]] std::optional<std::size_t> char_at_point(std::string_view value, ui::Point point,
                                                       const std::vector<ui::Bounds>& paragraphs,
                                                       const ui::text::Font& font, float font_size,
                                                       float line_height, ui::Window& window);

}  // namespace input

// ---- the text field

// Called after the clear button or Escape emptied a field.
using ClearCallback = ui::Callback<void(ui::Window&, ui::App&)>;

// What a library content builder of a field receives: the resolved field state.
struct InputFieldRenderState {
    util::FieldFocus focus;
    bool is_disabled = false;
    bool is_invalid = false;  // the displayed validity
    bool is_read_only = false;
    bool is_required = false;
    ui::SharedString value;
};

using FieldFocusContent = ui::Callback<ui::AnyElement(const util::FieldFocus&)>;
using InputFieldContent = ui::Callback<ui::AnyElement(const InputFieldRenderState&)>;

// The text control over a caller-owned `InputState`. The state owns the text from the first render
// on: `value` and `default_value` only seed it once per field, and `on_change` reports edits already
// applied. Validation combines the controlled flag, the messages a form routed into the state, the
// builder's `validation_errors`, the `validate` check, `error_message` as the fallback message and the
// type's constraints; under the Native behaviour the check's part shows after a commit (a blur after
// a change, or a form submission), under Allow at once.
class [[nodiscard]] Input : public util::Styled<Input> {
public:
    explicit Input(ui::Handle<InputState> state);
    Input(Input&&) noexcept;
    Input& operator=(Input&& other) noexcept;
    ~Input();

    [[nodiscard]] const ui::Handle<InputState>& state() const noexcept { return f_.state; }
    // The constraint check of `value` with this field's type, minimum length, bounds, step and pattern
    // (the maximum length only limits typing).
    [[nodiscard]] InputValidity validity(std::string_view value) const;

    // Replaces the whole field (label, box, message) by what `build` makes of the focus flags.
    Input& content(FieldFocusContent build) &;
    Input&& content(FieldFocusContent build) &&;
    // The initial text, written into the state once per field; `value` wins over `default_value`.
    Input& value(ui::SharedString text) &;
    Input&& value(ui::SharedString text) &&;
    Input& default_value(ui::SharedString text) &;
    Input&& default_value(ui::SharedString text) &&;
    Input& validation_behavior(ValidationBehavior behavior) &;
    Input&& validation_behavior(ValidationBehavior behavior) &&;
    // The submission name; the state's name follows it at every render.
    Input& name(ui::SharedString name) &;
    Input&& name(ui::SharedString name) &&;
    Input& label(ui::SharedString text) &;
    Input&& label(ui::SharedString text) &&;
    // The accessible name in place of the label's.
    Input& aria_label(ui::SharedString text) &;
    Input&& aria_label(ui::SharedString text) &&;
    Input& placeholder(ui::SharedString text) &;
    Input&& placeholder(ui::SharedString text) &&;
    // Help text under the box, shown while no message is.
    Input& description(ui::SharedString text) &;
    Input&& description(ui::SharedString text) &&;
    Input& auto_focus(bool on) &;
    Input&& auto_focus(bool on) &&;
    template <class F>
    Input& validate(F&& check) & {
        f_.validate = make_validator<std::string_view>(std::forward<F>(check));
        return *this;
    }
    template <class F>
    Input&& validate(F&& check) && {
        return std::move(validate(std::forward<F>(check)));
    }
    // Messages from elsewhere (a server), shown ahead of the check's message.
    template <class R>
        requires requires(const R& r) { std::begin(r); }
    Input& validation_errors(const R& messages) & {
        f_.validation_errors.assign(std::begin(messages), std::end(messages));
        return *this;
    }
    template <class R>
        requires requires(const R& r) { std::begin(r); }
    Input&& validation_errors(const R& messages) && { return std::move(validation_errors(messages)); }
    Input& validation_errors(std::initializer_list<ui::SharedString> messages) & {
        f_.validation_errors.assign(messages.begin(), messages.end());
        return *this;
    }
    Input&& validation_errors(std::initializer_list<ui::SharedString> messages) && {
        return std::move(validation_errors(messages));
    }
    Input& error_message(ui::SharedString text) &;
    Input&& error_message(ui::SharedString text) &&;
    Input& input_type(InputType type) &;
    Input&& input_type(InputType type) &&;
    // At most this many chars can be typed or pasted.
    Input& max_length(std::size_t chars) &;
    Input&& max_length(std::size_t chars) &&;
    Input& min_length(std::size_t chars) &;
    Input&& min_length(std::size_t chars) &&;
    Input& min(double value) &;
    Input&& min(double value) &&;
    Input& max(double value) &;
    Input&& max(double value) &&;
    Input& step(double value) &;
    Input&& step(double value) &&;
    Input& pattern(TextPattern predicate) &;
    Input&& pattern(TextPattern predicate) &&;
    Input& variant(FieldVariant variant) &;
    Input&& variant(FieldVariant variant) &&;
    // Lays a theme recipe of the text-field table over the style (stackable).
    Input& recipe(ui::SharedString name) &;
    Input&& recipe(ui::SharedString name) &&;
    Input& height(float px) &;
    Input&& height(float px) &&;
    Input& padding_x(float px) &;
    Input&& padding_x(float px) &&;
    // No fill, border, shadow or rings.
    Input& is_bare(bool bare) &;
    Input&& is_bare(bool bare) &&;
    Input& focus_ring(bool on) &;
    Input&& focus_ring(bool on) &&;
    Input& text_size(float px) &;
    Input&& text_size(float px) &&;
    Input& font_family(ui::SharedString family) &;
    Input&& font_family(ui::SharedString family) &&;
    Input& radius(float px) &;
    Input&& radius(float px) &&;
    template <class T>
        requires ui::IntoElement<T>
    Input& start_content(T&& element) & {
        f_.start_content.emplace(ui::AnyElement(std::forward<T>(element)));
        return *this;
    }
    template <class T>
        requires ui::IntoElement<T>
    Input&& start_content(T&& element) && {
        return std::move(start_content(std::forward<T>(element)));
    }
    // After the text and the clear button, inside the box.
    template <class T>
        requires ui::IntoElement<T>
    Input& end_content(T&& element) & {
        f_.end_content.emplace(ui::AnyElement(std::forward<T>(element)));
        return *this;
    }
    template <class T>
        requires ui::IntoElement<T>
    Input&& end_content(T&& element) && {
        return std::move(end_content(std::forward<T>(element)));
    }
    // Fills the parent instead of stopping at 320 px.
    Input& full_width() &;
    Input&& full_width() &&;
    Input& is_disabled(bool on) &;
    Input&& is_disabled(bool on) &&;
    Input& is_read_only(bool on) &;
    Input&& is_read_only(bool on) &&;
    Input& is_required(bool on) &;
    Input&& is_required(bool on) &&;
    Input& is_invalid(bool on) &;
    Input&& is_invalid(bool on) &&;
    Input& clear_hover_bg(ui::Hsla color) &;
    Input&& clear_hover_bg(ui::Hsla color) &&;
    // A clear button while the field holds text and is enabled and editable.
    Input& is_clearable(bool on) &;
    Input&& is_clearable(bool on) &&;
    Input& on_change(TextCallback handler) &;
    Input&& on_change(TextCallback handler) &&;
    // Enter in a single-line field; a field without it lets Enter reach an enclosing form.
    Input& on_submit(TextCallback handler) &;
    Input&& on_submit(TextCallback handler) &&;

    ui::AnyElement render(ui::Window& window, ui::App& app) &&;

    // ---- for groups and other components of the library

    // Replaces the whole field by what `build` makes of the resolved field state; wins over `content`.
    Input& field_content(InputFieldContent build, LibraryKey) &;
    Input&& field_content(InputFieldContent build, LibraryKey) &&;
    Input& a11y_label(ui::SharedString text, LibraryKey) &;
    Input&& a11y_label(ui::SharedString text, LibraryKey) &&;
    // Wrapping paragraphs; Enter inserts a newline.
    Input& multiline(bool on, LibraryKey) &;
    Input&& multiline(bool on, LibraryKey) &&;
    // The multi-line box's minimum height (38 px without it).
    Input& min_h(float px, LibraryKey) &;
    Input&& min_h(float px, LibraryKey) &&;
    // The width a standalone single-line field takes where its parent sizes to its content
    // (`util::FIELD_WIDTH` without it); none: only its label and the fixed parts of its box, for a
    // field inside another component that sets the width.
    Input& own_width(std::optional<float> px, LibraryKey) &;
    Input&& own_width(std::optional<float> px, LibraryKey) &&;
    // The middle of an input group, which paints the chrome: only the box is rendered.
    Input& in_group(bool has_prefix, bool has_suffix, LibraryKey) &;
    Input&& in_group(bool has_prefix, bool has_suffix, LibraryKey) &&;
    Input& group_dim(bool on, LibraryKey) &;
    Input&& group_dim(bool on, LibraryKey) &&;
    // The padding of the group's sides that touch no addon.
    Input& group_padding_x(float px, LibraryKey) &;
    Input&& group_padding_x(float px, LibraryKey) &&;
    // The box records its bounds into `cell` (a popup's anchor).
    Input& field_anchor(util::BoundsCell cell, ui::SharedString selector, LibraryKey) &;
    Input&& field_anchor(util::BoundsCell cell, ui::SharedString selector, LibraryKey) &&;
    // Painted in place of the validity the field composes.
    Input& display_override(Validity validity, LibraryKey) &;
    Input&& display_override(Validity validity, LibraryKey) &&;
    // For a control whose value is not its text (a combo box's picked key): whether that value is
    // empty, which a required check reads in place of the text.
    Input& value_empty(bool empty, LibraryKey) &;
    Input&& value_empty(bool empty, LibraryKey) &&;
    Input& with_recipes(std::vector<ui::SharedString> names, LibraryKey) &;
    Input&& with_recipes(std::vector<ui::SharedString> names, LibraryKey) &&;
    // Resolves the style from the text-area table.
    Input& textarea_theme(bool on, LibraryKey) &;
    Input&& textarea_theme(bool on, LibraryKey) &&;
    Input& with_field_box(const util::FieldBox& box, LibraryKey) &;
    Input&& with_field_box(const util::FieldBox& box, LibraryKey) &&;
    // Replaces `sx` only when given a refinement.
    Input& with_sx_refinement(std::optional<ui::PartialStyle> sx, LibraryKey) &;
    Input&& with_sx_refinement(std::optional<ui::PartialStyle> sx, LibraryKey) &&;
    Input& sx_refinement(std::optional<ui::PartialStyle> sx, LibraryKey) &;
    Input&& sx_refinement(std::optional<ui::PartialStyle> sx, LibraryKey) &&;
    template <class T>
        requires ui::IntoElement<T>
    Input& clear_content(T&& element, LibraryKey) & {
        f_.clear_content.emplace(ui::AnyElement(std::forward<T>(element)));
        return *this;
    }
    template <class T>
        requires ui::IntoElement<T>
    Input&& clear_content(T&& element, LibraryKey key) && {
        return std::move(clear_content(std::forward<T>(element), key));
    }
    // Escape empties a non-empty value and reports a clear.
    Input& clear_on_escape(bool on, LibraryKey) &;
    Input&& clear_on_escape(bool on, LibraryKey) &&;
    Input& on_clear(ClearCallback handler, LibraryKey) &;
    Input&& on_clear(ClearCallback handler, LibraryKey) &&;
    [[nodiscard]] bool builder_is_disabled(LibraryKey) const noexcept { return f_.is_disabled; }
    [[nodiscard]] ui::FocusHandle state_focus(const ui::App& app, LibraryKey) const;

private:
    struct Fields {
        FieldFocusContent content;
        InputFieldContent field_content;
        std::optional<ValidationBehavior> validation_behavior;
        ui::Handle<InputState> state;
        std::optional<ui::SharedString> label;
        std::optional<ui::SharedString> a11y_label;
        std::optional<ui::SharedString> placeholder;
        std::optional<ui::SharedString> description;
        std::optional<ui::SharedString> error_message;
        std::optional<Validity> display_override;
        std::optional<bool> value_empty;
        TextValidator validate;
        Messages validation_errors;
        FieldVariant variant = FieldVariant::Primary;
        bool variant_is_set = false;
        InputType input_type = InputType::Text;
        std::optional<std::size_t> max_length;
        std::optional<std::size_t> min_length;
        std::optional<double> min;
        std::optional<double> max;
        std::optional<double> step;
        TextPattern pattern;
        std::optional<ui::AnyElement> start_content;
        std::optional<ui::AnyElement> end_content;
        std::optional<float> min_h;
        std::optional<float> own_width = util::FIELD_WIDTH;
        std::optional<float> height;
        std::optional<float> padding_x;
        std::optional<float> group_padding_x;
        bool is_bare = false;
        bool is_bare_is_set = false;
        std::optional<bool> focus_ring;
        std::optional<float> text_size;
        std::optional<ui::SharedString> font_family;
        std::optional<float> radius;
        std::optional<std::pair<bool, bool>> in_group;
        bool group_dim = false;
        bool full_width = false;
        bool is_disabled = false;
        bool is_read_only = false;
        bool is_required = false;
        bool is_invalid = false;
        bool auto_focus = false;
        std::optional<ui::SharedString> name;
        bool multiline = false;
        std::optional<ui::SharedString> default_value;
        std::optional<ui::SharedString> value;
        bool is_clearable = false;
        std::optional<ui::AnyElement> clear_content;
        std::optional<ui::Hsla> clear_hover_bg;
        bool clear_on_escape = false;
        ClearCallback on_clear;
        TextCallback on_change;
        TextCallback on_submit;
        std::optional<std::pair<util::BoundsCell, ui::SharedString>> field_anchor;
        std::vector<ui::SharedString> recipes;
        bool use_textarea_theme = false;
    };
    util::Record<Fields> f_;
};

// What `TextField::content` receives.
struct TextFieldRenderState {
    bool is_disabled = false;
    bool is_invalid = false;  // the displayed validity
    bool is_read_only = false;
    bool is_required = false;
    bool is_focused = false;
    bool is_focus_within = false;
    bool is_focus_visible = false;
    friend bool operator==(const TextFieldRenderState&, const TextFieldRenderState&) = default;

private:
    friend class TextField;
    friend class SearchField;
    TextFieldRenderState() = default;
};

// What `SearchField::content` receives: the field's flags, the query and whether it is empty.
struct SearchFieldRenderState {
    bool is_disabled = false;
    bool is_invalid = false;
    bool is_read_only = false;
    bool is_required = false;
    bool is_focused = false;
    bool is_focus_within = false;
    bool is_focus_visible = false;
    ui::SharedString value;
    bool is_empty = true;

    SearchFieldRenderState(const SearchFieldRenderState&) = delete;
    SearchFieldRenderState& operator=(const SearchFieldRenderState&) = delete;
    friend bool operator==(const SearchFieldRenderState&, const SearchFieldRenderState&) = default;

private:
    friend class SearchField;
    SearchFieldRenderState() = default;
};

using TextFieldContent = ui::Callback<ui::AnyElement(const TextFieldRenderState&)>;
using SearchFieldContent = ui::Callback<ui::AnyElement(const SearchFieldRenderState&)>;

// The labelled single-line field: an `Input` with the setters a form field needs.
class [[nodiscard]] TextField : public util::Styled<TextField> {
public:
    explicit TextField(ui::Handle<InputState> state) : input_(std::move(state)) {}

    TextField&& input_type(InputType type) && { return forward(&Input::input_type, type); }
    TextField&& label(ui::SharedString text) && { return forward(&Input::label, std::move(text)); }
    TextField&& aria_label(ui::SharedString text) && { return forward(&Input::aria_label, std::move(text)); }
    TextField&& placeholder(ui::SharedString text) && { return forward(&Input::placeholder, std::move(text)); }
    TextField&& description(ui::SharedString text) && { return forward(&Input::description, std::move(text)); }
    TextField&& auto_focus(bool on) && { return forward(&Input::auto_focus, on); }
    TextField&& name(ui::SharedString name) && { return forward(&Input::name, std::move(name)); }
    TextField&& default_value(ui::SharedString text) && { return forward(&Input::default_value, std::move(text)); }
    TextField&& value(ui::SharedString text) && { return forward(&Input::value, std::move(text)); }
    TextField&& validation_behavior(ValidationBehavior b) && { return forward(&Input::validation_behavior, b); }
    template <class F>
    TextField&& validate(F&& check) && {
        input_.validate(std::forward<F>(check));
        return std::move(*this);
    }
    template <class R>
    TextField&& validation_errors(const R& messages) && {
        input_.validation_errors(messages);
        return std::move(*this);
    }
    TextField&& validation_errors(std::initializer_list<ui::SharedString> messages) && {
        input_.validation_errors(messages);
        return std::move(*this);
    }
    TextField&& error_message(ui::SharedString text) && { return forward(&Input::error_message, std::move(text)); }
    TextField&& variant(FieldVariant variant) && { return forward(&Input::variant, variant); }
    TextField&& full_width() && {
        input_.full_width();
        return std::move(*this);
    }
    TextField&& height(float px) && { return forward(&Input::height, px); }
    TextField&& padding_x(float px) && { return forward(&Input::padding_x, px); }
    TextField&& recipe(ui::SharedString name) && { return forward(&Input::recipe, std::move(name)); }
    TextField&& text_size(float px) && { return forward(&Input::text_size, px); }
    TextField&& radius(float px) && { return forward(&Input::radius, px); }
    TextField&& is_bare(bool bare) && { return forward(&Input::is_bare, bare); }
    TextField&& focus_ring(bool on) && { return forward(&Input::focus_ring, on); }
    TextField&& font_family(ui::SharedString family) && { return forward(&Input::font_family, std::move(family)); }
    template <class T>
        requires ui::IntoElement<T>
    TextField&& start_content(T&& element) && {
        input_.start_content(std::forward<T>(element));
        return std::move(*this);
    }
    TextField&& is_disabled(bool on) && { return forward(&Input::is_disabled, on); }
    TextField&& is_read_only(bool on) && { return forward(&Input::is_read_only, on); }
    TextField&& is_required(bool on) && { return forward(&Input::is_required, on); }
    TextField&& is_invalid(bool on) && { return forward(&Input::is_invalid, on); }
    TextField&& on_change(TextCallback handler) && { return forward(&Input::on_change, std::move(handler)); }
    TextField& on_submit(TextCallback handler) & {
        input_.on_submit(std::move(handler));
        return *this;
    }
    TextField&& on_submit(TextCallback handler) && { return forward(&Input::on_submit, std::move(handler)); }
    // Replaces the whole field by what `build` makes of the field's state.
    TextField&& content(TextFieldContent build) &&;

    ui::AnyElement render(ui::Window& window, ui::App& app) &&;

private:
    template <class A>
    TextField&& forward(Input& (Input::*setter)(A) &, std::type_identity_t<A> value) {
        (input_.*setter)(std::move(value));
        return std::move(*this);
    }
    Input input_;
};

// The single-line search input: a leading magnifier, a clear button while it holds text, Escape
// clears it and Enter submits the query.
class [[nodiscard]] SearchField : public util::Styled<SearchField> {
public:
    explicit SearchField(ui::Handle<InputState> state);
    SearchField(SearchField&&) noexcept;
    SearchField& operator=(SearchField&& other) noexcept;
    ~SearchField();

    SearchField&& content(SearchFieldContent build) &&;
    SearchField&& label(ui::SharedString text) &&;
    // In place of the localized "Search"; the empty text shows none.
    SearchField&& placeholder(ui::SharedString text) &&;
    SearchField&& description(ui::SharedString text) &&;
    SearchField&& variant(FieldVariant variant) &&;
    SearchField&& recipe(ui::SharedString name) &&;
    SearchField&& text_size(float px) &&;
    SearchField&& font_family(ui::SharedString family) &&;
    SearchField&& radius(float px) &&;
    SearchField&& full_width() &&;
    SearchField&& height(float px) &&;
    SearchField&& padding_x(float px) &&;
    SearchField&& is_bare(bool bare) &&;
    SearchField&& focus_ring(bool on) &&;
    SearchField&& is_disabled(bool on) &&;
    SearchField&& is_read_only(bool on) &&;
    SearchField&& is_required(bool on) &&;
    SearchField&& is_invalid(bool on) &&;
    SearchField&& auto_focus(bool on) &&;
    SearchField&& name(ui::SharedString name) &&;
    SearchField&& default_value(ui::SharedString text) &&;
    SearchField&& value(ui::SharedString text) &&;
    SearchField&& validation_behavior(ValidationBehavior behavior) &&;
    template <class F>
    SearchField&& validate(F&& check) && {
        f_.validate = make_validator<std::string_view>(std::forward<F>(check));
        return std::move(*this);
    }
    template <class R>
        requires requires(const R& r) { std::begin(r); }
    SearchField&& validation_errors(const R& messages) && {
        f_.validation_errors.assign(std::begin(messages), std::end(messages));
        return std::move(*this);
    }
    SearchField&& validation_errors(std::initializer_list<ui::SharedString> messages) && {
        f_.validation_errors.assign(messages.begin(), messages.end());
        return std::move(*this);
    }
    SearchField&& on_change(TextCallback handler) &&;
    SearchField&& on_submit(TextCallback handler) &&;
    // After the clear button or Escape emptied the field.
    SearchField&& on_clear(ClearCallback handler) &&;
    template <class T>
        requires ui::IntoElement<T>
    SearchField&& search_icon(T&& element) && {
        f_.search_icon.emplace(ui::AnyElement(std::forward<T>(element)));
        return std::move(*this);
    }
    template <class T>
        requires ui::IntoElement<T>
    SearchField&& clear_icon(T&& element) && {
        f_.clear_icon.emplace(ui::AnyElement(std::forward<T>(element)));
        return std::move(*this);
    }
    // Trailing content inside the box, after the clear button.
    template <class T>
        requires ui::IntoElement<T>
    SearchField&& end_content(T&& element) && {
        f_.end_content.emplace(ui::AnyElement(std::forward<T>(element)));
        return std::move(*this);
    }

    ui::AnyElement render(ui::Window& window, ui::App& app) &&;

private:
    struct Fields {
        ui::Handle<InputState> state;
        SearchFieldContent content;
        std::optional<ui::SharedString> name;
        std::optional<ui::SharedString> default_value;
        std::optional<ui::SharedString> value;
        std::optional<ValidationBehavior> validation_behavior;
        std::optional<ui::SharedString> label;
        std::optional<ui::SharedString> placeholder;  // set by the caller
        std::optional<ui::SharedString> description;
        std::optional<FieldVariant> variant;  // set by the caller
        std::vector<ui::SharedString> recipes;
        std::optional<float> text_size;
        std::optional<ui::SharedString> font_family;
        std::optional<float> radius;
        bool full_width = false;
        util::FieldBox field;
        bool is_disabled = false;
        bool is_read_only = false;
        bool is_required = false;
        bool is_invalid = false;
        bool auto_focus = false;
        TextValidator validate;
        Messages validation_errors;
        TextCallback on_change;
        TextCallback on_submit;
        ClearCallback on_clear;
        std::optional<ui::AnyElement> search_icon;
        std::optional<ui::AnyElement> clear_icon;
        std::optional<ui::AnyElement> end_content;
    };
    util::Record<Fields> f_;
};

}  // namespace orvane
