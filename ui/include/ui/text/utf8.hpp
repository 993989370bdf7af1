#pragma once
// UTF-8 without ICU: decoding, validation, encoding and the White_Space property. Header-only and
// free of newer library features, so every layer can use it, the theme reader's stand-alone fuzzing
// build (clang with an older standard library) included.
//
// Well-formed means what Unicode says: no overlong forms, no surrogates, nothing past U+10FFFF and no
// truncated sequences. The walkers never fail: an ill-formed byte decodes as U+FFFD of length 1, so
// a loop that advances by `length` visits every byte of any input.

#include <cstddef>
#include <string>
#include <string_view>

namespace ui::text {

inline constexpr char32_t REPLACEMENT_CHARACTER = U'\uFFFD';

// True for the bytes that only continue a sequence (10xxxxxx).
constexpr bool is_utf8_continuation(char byte) noexcept { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

// Byte length of the well-formed sequence starting at `byte`, or 0 when it is ill-formed or `byte` is
// at or past the end.
constexpr std::size_t utf8_sequence_length(std::string_view text, std::size_t byte = 0) noexcept {
    if (byte >= text.size()) return 0;
    const auto at = [&](std::size_t k) { return static_cast<unsigned char>(text[byte + k]); };
    const unsigned char lead = at(0);
    if (lead < 0x80) return 1;
    std::size_t length = 0;
    // The second byte's range narrows after the leads that could otherwise spell an overlong form, a
    // surrogate or a value past U+10FFFF.
    unsigned char low = 0x80, high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else {
        return 0;  // a continuation byte, C0, C1 or F5..FF
    }
    if (text.size() - byte < length || at(1) < low || at(1) > high) return 0;
    for (std::size_t k = 2; k < length; ++k) {
        if (!is_utf8_continuation(text[byte + k])) return 0;
    }
    return length;
}

// A scalar value and the bytes it took: at least 1 inside the text, 0 at or past the end.
struct Decoded {
    char32_t ch = 0;
    std::size_t length = 0;
};

// The scalar starting at `byte`; U+FFFD of length 1 for an ill-formed byte.
constexpr Decoded decode_utf8(std::string_view text, std::size_t byte) noexcept {
    if (byte >= text.size()) return {0, 0};
    const std::size_t length = utf8_sequence_length(text, byte);
    if (length == 0) return {REPLACEMENT_CHARACTER, 1};
    const auto lead = static_cast<unsigned char>(text[byte]);
    if (length == 1) return {lead, 1};
    char32_t ch = lead & (0x7Fu >> length);
    for (std::size_t k = 1; k < length; ++k) ch = (ch << 6) | (static_cast<unsigned char>(text[byte + k]) & 0x3Fu);
    return {ch, length};
}

// The scalar that ends at `end` (reading backwards); U+FFFD of length 1 when the byte before `end`
// does not end a well-formed sequence; length 0 at the start.
constexpr Decoded decode_utf8_before(std::string_view text, std::size_t end) noexcept {
    if (end > text.size()) end = text.size();
    if (end == 0) return {0, 0};
    std::size_t start = end - 1;
    while (start > 0 && end - start < 4 && is_utf8_continuation(text[start])) --start;
    const Decoded d = decode_utf8(text, start);
    if (start + d.length == end) return d;
    return {REPLACEMENT_CHARACTER, 1};
}

// The start of the character holding `byte`: steps back over continuation bytes (at most three).
constexpr std::size_t utf8_char_start(std::string_view text, std::size_t byte) noexcept {
    if (byte >= text.size()) return text.size();
    const std::size_t floor = byte >= 3 ? byte - 3 : 0;
    while (byte > floor && is_utf8_continuation(text[byte])) --byte;
    return byte;
}

// The start of the character after the one holding `byte` (the end of the text at most).
constexpr std::size_t next_utf8_char(std::string_view text, std::size_t byte) noexcept {
    if (byte >= text.size()) return text.size();
    ++byte;
    while (byte < text.size() && is_utf8_continuation(text[byte])) ++byte;
    return byte;
}

constexpr bool is_valid_utf8(std::string_view text) noexcept {
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t length = utf8_sequence_length(text, i);
        if (length == 0) return false;
        i += length;
    }
    return true;
}

// Characters, counting each ill-formed byte as one.
constexpr std::size_t char_count(std::string_view text) noexcept {
    std::size_t count = 0;
    for (std::size_t i = 0; i < text.size(); ++count) i += decode_utf8(text, i).length;
    return count;
}

// Appends the encoding of `ch`; a surrogate or a value past U+10FFFF appends U+FFFD.
inline void append_utf8(std::string& out, char32_t ch) {
    if (ch > 0x10FFFF || (ch >= 0xD800 && ch <= 0xDFFF)) ch = REPLACEMENT_CHARACTER;
    if (ch < 0x80) {
        out.push_back(static_cast<char>(ch));
    } else if (ch < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (ch >> 6)));
        out.push_back(static_cast<char>(0x80 | (ch & 0x3F)));
    } else if (ch < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (ch >> 12)));
        out.push_back(static_cast<char>(0x80 | ((ch >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (ch & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (ch >> 18)));
        out.push_back(static_cast<char>(0x80 | ((ch >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((ch >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (ch & 0x3F)));
    }
}

// The text with every ill-formed byte replaced by U+FFFD.
inline std::string sanitize_utf8(std::string_view text) {
    if (is_valid_utf8(text)) return std::string(text);
    std::string out;
    out.reserve(text.size() + 8);
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t length = utf8_sequence_length(text, i);
        if (length == 0) {
            append_utf8(out, REPLACEMENT_CHARACTER);
            ++i;
        } else {
            out.append(text.substr(i, length));
            i += length;
        }
    }
    return out;
}

// The White_Space property (Unicode's PropList; stable since Unicode 6.3).
constexpr bool is_white_space(char32_t ch) noexcept {
    return (ch >= 0x09 && ch <= 0x0D) || ch == 0x20 || ch == 0x85 || ch == 0xA0 || ch == 0x1680 ||
           (ch >= 0x2000 && ch <= 0x200A) || ch == 0x2028 || ch == 0x2029 || ch == 0x202F || ch == 0x205F ||
           ch == 0x3000;
}

// The text without leading and trailing white space; ill-formed bytes are never white space.
constexpr std::string_view trim_white_space(std::string_view text) noexcept {
    for (Decoded d; (d = decode_utf8(text, 0)).length != 0 && is_white_space(d.ch);) text.remove_prefix(d.length);
    for (Decoded d; (d = decode_utf8_before(text, text.size())).length != 0 && is_white_space(d.ch);) {
        text.remove_suffix(d.length);
    }
    return text;
}

}  // namespace ui::text
