// The input state and its editing operations, and the pure position helpers they are built from.

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include "orvane/components/input.hpp"
#include "ui/text/unicode.hpp"
#include "ui/text/utf8.hpp"

namespace orvane {

namespace input {

namespace text = ui::text;

namespace {

// The length of the char at `byte`; plain ASCII needs no decoding, and values are mostly that.
std::size_t char_length(std::string_view s, std::size_t byte) noexcept {
    return static_cast<unsigned char>(s[byte]) < 0x80 ? 1 : text::decode_utf8(s, byte).length;
}

// How many bytes from `byte` on are plain ASCII in a block of 32, or of 8, up to `most`: as many chars.
// A long value is walked a block at a time where it is ASCII.
std::size_t ascii_block_at(std::string_view s, std::size_t byte, std::size_t most) noexcept {
    const auto ascii = [&](std::size_t n) {
        if (n > most || byte + n > s.size()) return false;
        std::uint64_t any = 0;
        for (std::size_t i = 0; i < n; i += 8) {
            std::uint64_t word;
            std::memcpy(&word, s.data() + byte + i, 8);
            any |= word;
        }
        return (any & 0x8080808080808080ull) == 0;
    };
    return ascii(32) ? 32 : ascii(8) ? 8 : 0;
}

std::size_t count_chars(std::string_view s) noexcept {
    std::size_t count = 0;
    for (std::size_t byte = 0; byte < s.size(); ++count) {
        if (const std::size_t block = ascii_block_at(s, byte, s.size())) {
            byte += block;
            count += block - 1;
        } else {
            byte += char_length(s, byte);
        }
    }
    return count;
}

}  // namespace

std::size_t char_to_byte(std::string_view s, std::size_t char_index) noexcept {
    std::size_t byte = 0;
    for (std::size_t left = char_index; left > 0 && byte < s.size();) {
        const std::size_t block = ascii_block_at(s, byte, left);
        byte += block ? block : char_length(s, byte);
        left -= block ? block : 1;
    }
    return byte;
}

std::size_t byte_to_char(std::string_view s, std::size_t byte) noexcept {
    return count_chars(s.substr(0, std::min(byte, s.size())));
}

std::size_t char_to_utf16(std::string_view value, std::size_t char_offset) noexcept {
    return text::utf16_offset_of_byte(value, char_to_byte(value, char_offset));
}

std::size_t utf16_to_char(std::string_view value, std::size_t utf16_offset) noexcept {
    return byte_to_char(value, text::byte_of_utf16_offset(value, utf16_offset));
}

// The grapheme steps from a caret whose byte offset is known, counting only the chars stepped over.
std::size_t prev_grapheme_at(std::string_view value, std::size_t cursor, std::size_t byte) {
    if (cursor == 0) return 0;
    if (const auto boundary = text::grapheme_boundary_before(value, byte)) {
        return cursor - count_chars(value.substr(*boundary, byte - *boundary));
    }
    return cursor - 1;
}

std::size_t next_grapheme_at(std::string_view value, std::size_t cursor, std::size_t byte) {
    if (byte >= value.size()) return cursor;
    if (const auto boundary = text::grapheme_boundary_after(value, byte)) {
        return cursor + count_chars(value.substr(byte, *boundary - byte));
    }
    return cursor + 1;
}

std::size_t prev_grapheme(std::string_view value, std::size_t cursor) {
    return prev_grapheme_at(value, cursor, char_to_byte(value, cursor));
}

std::size_t next_grapheme(std::string_view value, std::size_t cursor) {
    return next_grapheme_at(value, cursor, char_to_byte(value, cursor));
}

bool is_word(char32_t ch) noexcept { return ch == U'_' || text::is_alphabetic(ch) || text::is_numeric(ch); }

namespace {

std::vector<char32_t> chars_of(std::string_view value) {
    std::vector<char32_t> chars;
    chars.reserve(value.size());
    for (std::size_t i = 0; i < value.size();) {
        const text::Decoded d = text::decode_utf8(value, i);
        chars.push_back(d.ch);
        i += d.length;
    }
    return chars;
}

}  // namespace

std::size_t word_target(std::string_view value, std::size_t cursor, bool forward) {
    const std::vector<char32_t> chars = chars_of(value);
    std::size_t at = std::min(cursor, chars.size());
    if (forward) {
        while (at < chars.size() && !is_word(chars[at])) ++at;
        while (at < chars.size() && is_word(chars[at])) ++at;
    } else {
        while (at > 0 && !is_word(chars[at - 1])) --at;
        while (at > 0 && is_word(chars[at - 1])) --at;
    }
    return at;
}

CharRange line_bounds(std::string_view value, std::size_t cursor) {
    const std::vector<char32_t> chars = chars_of(value);
    const std::size_t at = std::min(cursor, chars.size());
    std::size_t start = at;
    while (start > 0 && chars[start - 1] != NEWLINE) --start;
    std::size_t end = at;
    while (end < chars.size() && chars[end] != NEWLINE) ++end;
    return {start, end};
}

std::size_t vertical_target(std::string_view value, std::size_t cursor, bool down) {
    const CharRange line = line_bounds(value, cursor);
    const std::size_t column = std::min(cursor, line.end) - line.start;
    if (down) {
        const std::size_t count = text::char_count(value);
        if (line.end >= count) return count;
        const CharRange next = line_bounds(value, line.end + 1);
        return std::min(next.start + column, next.end);
    }
    if (line.start == 0) return 0;
    const CharRange previous = line_bounds(value, line.start - 1);
    return std::min(previous.start + column, previous.end);
}

std::string displayed_value(const InputState& state, bool masks) {
    if (!masks) return std::string(state.value());
    std::string out;
    out.reserve(state.char_count() * 3);
    for (std::size_t i = 0; i < state.char_count(); ++i) text::append_utf8(out, MASK_CHAR);
    return out;
}

std::optional<std::string> slice_selection(std::string_view value, std::optional<CharRange> selection) {
    if (!selection) return std::nullopt;
    const std::size_t start = char_to_byte(value, selection->start);
    const std::size_t end = std::max(start, char_to_byte(value, selection->end));
    return std::string(value.substr(start, end - start));
}

}  // namespace input

// ------------------------------------------------------------------------------------------ state

InputState::InputState(ui::App& app)
    : focus_handle_(app.focus_handle().with_caret(true)), clear_focus_handle_(app.focus_handle().tab_stop(false)) {}

InputState InputState::with_value(ui::App& app, std::string_view value) {
    InputState state(app);
    state.set_value(value);
    state.initial_value_ = state.value_;
    return state;
}

ui::SharedString InputState::shared_value() const {
    if (!shared_) shared_ = ui::SharedString(value_);
    return *shared_;
}

void InputState::set_value(std::string_view value) {
    value_ = ui::text::sanitize_utf8(value);
    shared_.reset();
    char_count_ = input::byte_to_char(value_, value_.size());
    utf16_count_ = ui::text::utf16_length(value_);
    cursor_ = char_count_;
    anchor_.reset();
    marked_.reset();
}

std::optional<CharRange> InputState::selection() const noexcept {
    if (!anchor_ || *anchor_ == cursor_) return std::nullopt;
    return CharRange{std::min(*anchor_, cursor_), std::max(*anchor_, cursor_)};
}

void InputState::splice(std::size_t start, std::size_t end, std::string_view text) {
    start = std::min(start, char_count_);
    end = std::clamp(end, start, char_count_);
    // The caret usually sits at the end: no walk over a long value then.
    const std::size_t from = byte_of(start);
    const std::size_t to =
        end == char_count_ ? value_.size() : from + input::char_to_byte(std::string_view(value_).substr(from), end - start);
    const std::size_t added = input::byte_to_char(text, text.size());
    utf16_count_ = utf16_count_ - ui::text::utf16_length(std::string_view(value_).substr(from, to - from)) +
                   ui::text::utf16_length(text);
    value_.replace(from, to - from, text);
    shared_.reset();
    char_count_ = char_count_ - (end - start) + added;
    cursor_ = start + added;
    anchor_.reset();
    if (marked_) set_marked(marked_);
}

std::size_t InputState::byte_of(std::size_t position) const noexcept {
    if (position < char_count_ / 2) return input::char_to_byte(value_, position);
    // Near the end (where the caret usually is) walk back from it: the value is valid UTF-8, so a
    // char starts at every byte that does not continue one.
    std::size_t byte = value_.size();
    for (std::size_t n = char_count_ - std::min(position, char_count_); n > 0 && byte > 0; --n) {
        byte = ui::text::utf8_char_start(value_, byte - 1);
    }
    return byte;
}

std::size_t InputState::utf16_of(std::size_t position) const noexcept {
    position = std::min(position, char_count_);
    const std::string_view value = value_;
    const std::size_t byte = byte_of(position);
    if (position < char_count_ / 2) return ui::text::utf16_length(value.substr(0, byte));
    return utf16_count_ - ui::text::utf16_length(value.substr(byte));
}

std::size_t InputState::char_of_utf16(std::size_t units) const noexcept {
    if (units < utf16_count_ / 2) return input::utf16_to_char(value_, units);
    // Back from the end over every char whose units do not all fit.
    std::size_t chars = char_count_, total = utf16_count_, byte = value_.size();
    while (total > units && byte > 0) {
        byte = ui::text::utf8_char_start(value_, byte - 1);
        total -= ui::text::decode_utf8(value_, byte).ch > 0xFFFF ? 2 : 1;
        --chars;
    }
    return chars;
}

void InputState::set_marked(std::optional<CharRange> marked) noexcept {
    if (marked) {
        marked->end = std::min(marked->end, char_count_);
        marked->start = std::min(marked->start, marked->end);
    }
    marked_ = marked;
}

void InputState::before_move(bool extend) {
    if (!extend) {
        anchor_.reset();
    } else if (!anchor_) {
        anchor_ = cursor_;
    }
}

bool InputState::delete_selection() {
    const auto range = selection();
    if (!range) return false;
    splice(range->start, range->end, {});
    return true;
}

void InputState::insert_char(char32_t ch) {
    std::string text;
    ui::text::append_utf8(text, ch);
    insert_text(text);
}

void InputState::insert_text(std::string_view text) {
    const std::string clean = ui::text::sanitize_utf8(text);
    const auto range = selection();
    if (range) {
        splice(range->start, range->end, clean);
    } else {
        splice(cursor_, cursor_, clean);
    }
}

bool InputState::backspace() {
    if (delete_selection()) return true;
    if (cursor_ == 0) return false;
    splice(input::prev_grapheme_at(value_, cursor_, byte_of(cursor_)), cursor_, {});
    return true;
}

bool InputState::delete_() {
    if (delete_selection()) return true;
    if (cursor_ >= char_count_) return false;
    // The caret stays where it is; so does a collapsed anchor beside it.
    const auto anchor = anchor_;
    const std::size_t at = cursor_;
    splice(at, input::next_grapheme_at(value_, at, byte_of(at)), {});
    cursor_ = at;
    anchor_ = anchor;
    return true;
}

void InputState::move_left(bool extend) {
    before_move(extend);
    cursor_ = input::prev_grapheme_at(value_, cursor_, byte_of(cursor_));
}

void InputState::move_right(bool extend) {
    before_move(extend);
    cursor_ = input::next_grapheme_at(value_, cursor_, byte_of(cursor_));
}

void InputState::move_home(bool extend) { move_to(0, extend); }
void InputState::move_end(bool extend) { move_to(char_count_, extend); }

void InputState::move_word(bool forward, bool extend) {
    before_move(extend);
    cursor_ = input::word_target(value_, cursor_, forward);
}

void InputState::move_vertical(bool down, bool extend) {
    before_move(extend);
    cursor_ = input::vertical_target(value_, cursor_, down);
}

void InputState::move_to(std::size_t position, bool extend) {
    before_move(extend);
    cursor_ = std::min(position, char_count_);
}

void InputState::select(std::size_t anchor, std::size_t cursor) {
    anchor_ = std::min(anchor, char_count_);
    cursor_ = std::min(cursor, char_count_);
}

void InputState::select_all() { select(0, char_count_); }

}  // namespace orvane
