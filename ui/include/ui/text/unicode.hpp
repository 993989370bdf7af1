#pragma once
// Unicode helpers for text editing: UTF-8/UTF-16 conversion for the input-method boundary, grapheme
// cluster boundaries, line-break opportunities, character properties and case mapping.
//
// Text is UTF-8 everywhere in the framework. Functions here never fail on bad input: an invalid
// UTF-8 byte decodes as U+FFFD (one per byte), and a lone UTF-16 surrogate becomes U+FFFD.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ui::text {

inline constexpr char32_t REPLACEMENT_CHARACTER = U'\uFFFD';

// Decodes the scalar value starting at `byte` and returns it with the number of bytes it took (at
// least 1 while `byte` is inside the text; 0 at or past the end). Invalid bytes give U+FFFD, length 1.
struct Decoded {
    char32_t ch = 0;
    std::size_t length = 0;
};
Decoded decode_utf8(std::string_view text, std::size_t byte) noexcept;
void append_utf8(std::string& out, char32_t ch);

// Copies the text with every invalid byte replaced by U+FFFD.
std::string sanitize_utf8(std::string_view text);
bool is_valid_utf8(std::string_view text) noexcept;

std::u16string utf8_to_utf16(std::string_view text);
// Lone surrogates become U+FFFD.
std::string utf16_to_utf8(std::u16string_view text);

// UTF-16 code units taken by the first `byte` bytes (clamped to the text; an offset inside a
// multi-byte sequence counts the whole char only once it is complete).
std::size_t utf16_offset_of_byte(std::string_view text, std::size_t byte) noexcept;
// Byte offset of UTF-16 offset `unit`, rounding down to the char start when `unit` falls inside a
// surrogate pair; an offset past the end gives the byte length.
std::size_t byte_of_utf16_offset(std::string_view text, std::size_t unit) noexcept;
std::size_t utf16_length(std::string_view text) noexcept;
std::size_t char_count(std::string_view text) noexcept;

// Extended grapheme clusters (UAX #29). `before`: the nearest boundary strictly before `byte`;
// `after`: the nearest boundary strictly after it. None when there is no such boundary.
std::optional<std::size_t> grapheme_boundary_before(std::string_view text, std::size_t byte);
std::optional<std::size_t> grapheme_boundary_after(std::string_view text, std::size_t byte);
// Every boundary, 0 and the byte length included (just {0} for empty text).
std::vector<std::size_t> grapheme_boundaries(std::string_view text);

// Line-break opportunities (UAX #14; U+200B is one), as byte offsets where a line may start,
// excluding 0 and including the byte length.
std::vector<std::size_t> line_break_opportunities(std::string_view text);

// Character properties.
bool is_alphabetic(char32_t ch) noexcept;   // the Alphabetic property
bool is_numeric(char32_t ch) noexcept;      // general category Nd, Nl or No
bool is_control(char32_t ch) noexcept;      // general category Cc
bool is_whitespace(char32_t ch) noexcept;   // the White_Space property
bool is_emoji_presentation(char32_t ch) noexcept;  // drawn as emoji by default (Emoji_Presentation)

// Full case mapping in the root locale.
std::string to_lower(std::string_view text);
std::string to_upper(std::string_view text);

}  // namespace ui::text
