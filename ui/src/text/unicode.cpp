/*
 * Converts text between UTF-8 and UTF-16, maps offsets from one form to the other, and asks ICU
 * about segmentation, character classes and case. The conversion and offset functions that read
 * UTF-8 step by the length decode_utf8 reports, so they agree on where a character starts.
 * Segmentation goes through with_iterator, which points a break iterator kept per thread at the
 * caller's bytes, runs a callback and then closes the text handle. Offsets returned by the
 * segmentation functions count UTF-8 bytes. When ICU can't supply an iterator or a case map, the
 * callers fall back to a plain result instead of failing.
 */
#include "ui/text/unicode.hpp"

#include <unicode/ubrk.h>
#include <unicode/uchar.h>
#include <unicode/ucasemap.h>
#include <unicode/utext.h>

#include <algorithm>
#include <memory>

namespace ui::text {

std::u16string utf8_to_utf16(std::string_view text) {
    std::u16string out;
    // One unit per byte is enough room: a character of one to three bytes becomes one unit, and
    // one of four bytes becomes two.
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const Decoded d = decode_utf8(text, i);
        // Above the 16-bit range a character is split into two surrogates of ten bits each.
        // U+1F600 leaves v = 0xF600, which gives 0xD83D and then 0xDE00.
        if (d.ch >= 0x10000) {
            const char32_t v = d.ch - 0x10000;
            out.push_back(static_cast<char16_t>(0xD800 + (v >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + (v & 0x3FF)));
        } else {
            out.push_back(static_cast<char16_t>(d.ch));
        }
        i += d.length;
    }
    return out;
}

std::string utf16_to_utf8(std::u16string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t u = text[i];
        // Two units are joined only when a high surrogate is directly followed by a low one, and
        // the length is checked before the next unit is read. 0xD83D 0xDE00 gives 0x10000 + (0x3D
        // << 10) + 0x200 = 0x1F600.
        if (u >= 0xD800 && u <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
            append_utf8(out, 0x10000 + ((static_cast<char32_t>(u) - 0xD800) << 10) + (text[i + 1] - 0xDC00));
            ++i;
        } else {
            append_utf8(out, u);  // a lone surrogate is replaced by append_utf8
        }
    }
    return out;
}

// An offset inside a character counts only the characters that end at or before it. In "a"
// followed by a four-byte emoji, byte 3 gives 1 and byte 5 gives 3; a byte past the end gives the
// whole length.
std::size_t utf16_offset_of_byte(std::string_view text, std::size_t byte) noexcept {
    std::size_t units = 0;
    for (std::size_t i = 0; i < text.size();) {
        const Decoded d = decode_utf8(text, i);
        if (i + d.length > byte) break;
        units += d.ch >= 0x10000 ? 2 : 1;
        i += d.length;
    }
    return units;
}

// The reverse mapping also rounds down, so a unit between two surrogates gives the first byte of
// their character. In "a" plus an emoji, unit 2 gives byte 1; a unit past the end gives
// text.size().
std::size_t byte_of_utf16_offset(std::string_view text, std::size_t unit) noexcept {
    std::size_t units = 0;
    std::size_t i = 0;
    while (i < text.size()) {
        const Decoded d = decode_utf8(text, i);
        const std::size_t w = d.ch >= 0x10000 ? 2 : 1;
        if (units + w > unit) break;
        units += w;
        i += d.length;
    }
    return i;
}

std::size_t utf16_length(std::string_view text) noexcept { return utf16_offset_of_byte(text, text.size()); }

namespace {

struct BreakIteratorDeleter {
    void operator()(UBreakIterator* it) const noexcept { ubrk_close(it); }
};
using BreakIteratorPtr = std::unique_ptr<UBreakIterator, BreakIteratorDeleter>;

// Opening an ICU break iterator loads its rules; keep one per kind and thread.
UBreakIterator* iterator_for(UBreakIteratorType type, std::string_view text, UText*& utext) {
    thread_local BreakIteratorPtr characters, lines;
    // Any type but UBRK_CHARACTER shares the second slot, which keeps the kind it was first opened
    // with. Callers must therefore pass only UBRK_CHARACTER or UBRK_LINE.
    BreakIteratorPtr& slot = type == UBRK_CHARACTER ? characters : lines;
    UErrorCode status = U_ZERO_ERROR;
    if (!slot) {
        slot.reset(ubrk_open(type, "", nullptr, 0, &status));
        if (U_FAILURE(status)) {
            // The slot is left empty after a failed open, so the next call tries again.
            slot.reset();
            return nullptr;
        }
    }
    status = U_ZERO_ERROR;
    utext = utext_openUTF8(nullptr, text.data(), static_cast<int64_t>(text.size()), &status);
    if (U_FAILURE(status)) return nullptr;
    // The kept iterator still refers to the text of an earlier call until this line, so no
    // position may be asked of it before.
    ubrk_setUText(slot.get(), utext, &status);
    if (U_FAILURE(status)) {
        utext_close(utext);
        utext = nullptr;
        return nullptr;
    }
    return slot.get();
}

// Runs `fn(iterator)` over the text and closes the UText afterwards.
template <class Fn>
auto with_iterator(UBreakIteratorType type, std::string_view text, Fn fn) -> decltype(fn(nullptr)) {
    // A null iterator means that no text handle is left to close, as iterator_for has dealt with
    // it. The callback must not start another iteration of the same kind on this thread: that
    // would point the shared iterator at other text.
    UText* utext = nullptr;
    UBreakIterator* it = iterator_for(type, text, utext);
    if (!it) return fn(nullptr);
    auto result = fn(it);
    utext_close(utext);
    return result;
}

}  // namespace

std::optional<std::size_t> grapheme_boundary_before(std::string_view text, std::size_t byte) {
    if (byte == 0 || text.empty()) return std::nullopt;
    if (byte > text.size()) byte = text.size();
    // From inside a multi-byte char, search from its end: no boundary lies within a char.
    while (byte < text.size() && is_utf8_continuation(text[byte])) ++byte;
    return with_iterator(UBRK_CHARACTER, text, [&](UBreakIterator* it) -> std::optional<std::size_t> {
        if (!it) return std::nullopt;
        // ubrk_preceding looks strictly before the offset. For "e", a two-byte combining accent
        // and "x", offset 3 gives 0, because the accent belongs to the cluster of the "e".
        const int32_t b = ubrk_preceding(it, static_cast<int32_t>(byte));
        if (b == UBRK_DONE) return std::nullopt;
        return static_cast<std::size_t>(b);
    });
}

// Gives the first boundary strictly after the offset, so an offset inside a cluster leads to that
// cluster's end. At or past the end of the text there is none.
std::optional<std::size_t> grapheme_boundary_after(std::string_view text, std::size_t byte) {
    if (byte >= text.size()) return std::nullopt;
    return with_iterator(UBRK_CHARACTER, text, [&](UBreakIterator* it) -> std::optional<std::size_t> {
        if (!it) return std::nullopt;
        const int32_t b = ubrk_following(it, static_cast<int32_t>(byte));
        if (b == UBRK_DONE) return std::nullopt;
        return static_cast<std::size_t>(b);
    });
}

std::vector<std::size_t> grapheme_boundaries(std::string_view text) {
    // The result starts with 0 and ends with text.size(), so neighbouring entries delimit one
    // cluster; empty text gives just {0}.
    std::vector<std::size_t> out{0};
    if (text.empty()) return out;
    // Each ASCII char is a cluster of its own but CR before LF: most text needs no break iterator.
    if (std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; })) {
        out.reserve(text.size() + 1);
        // For "a\r\nb" the offset 2 between CR and LF is skipped, which leaves 0, 1, 3, 4. The
        // test for the end comes first, so text[i] isn't read past the last character.
        for (std::size_t i = 1; i <= text.size(); ++i)
            if (i == text.size() || text[i - 1] != '\r' || text[i] != '\n') out.push_back(i);
        return out;
    }
    return with_iterator(UBRK_CHARACTER, text, [&](UBreakIterator* it) {
        if (!it) {
            // Without an iterator each decoded character counts as a cluster, so the offsets still
            // fall between characters.
            for (std::size_t i = 0; i < text.size();) out.push_back(i += decode_utf8(text, i).length);
            return out;
        }
        for (int32_t b = ubrk_next(it); b != UBRK_DONE; b = ubrk_next(it)) {
            if (b > 0) out.push_back(static_cast<std::size_t>(b));
        }
        if (out.back() != text.size()) out.push_back(text.size());
        return out;
    });
}

// Offset 0 isn't reported, and the end of non-empty text is added if ICU didn't give it. Without
// an iterator the end is thus the only opportunity.
std::vector<std::size_t> line_break_opportunities(std::string_view text) {
    std::vector<std::size_t> out;
    if (text.empty()) return out;
    return with_iterator(UBRK_LINE, text, [&](UBreakIterator* it) {
        if (it) {
            ubrk_first(it);
            for (int32_t b = ubrk_next(it); b != UBRK_DONE; b = ubrk_next(it)) {
                if (b > 0) out.push_back(static_cast<std::size_t>(b));
            }
        }
        if (out.empty() || out.back() != text.size()) out.push_back(text.size());
        return out;
    });
}

bool is_alphabetic(char32_t ch) noexcept { return u_hasBinaryProperty(static_cast<UChar32>(ch), UCHAR_ALPHABETIC); }

// Takes in decimal digits, letter-like numbers and other numbers, so a Roman numeral sign or "½"
// counts as well as "7".
bool is_numeric(char32_t ch) noexcept {
    const auto mask = U_GET_GC_MASK(static_cast<UChar32>(ch));
    return (mask & (U_GC_ND_MASK | U_GC_NL_MASK | U_GC_NO_MASK)) != 0;
}

// Only the general category Cc counts; format characters such as the zero-width joiner do not.
bool is_control(char32_t ch) noexcept { return u_charType(static_cast<UChar32>(ch)) == U_CONTROL_CHAR; }

bool is_emoji_presentation(char32_t ch) noexcept {
    return u_hasBinaryProperty(static_cast<UChar32>(ch), UCHAR_EMOJI_PRESENTATION);
}

namespace {

using CaseFn = int32_t (*)(const UCaseMap*, char*, int32_t, const char*, int32_t, UErrorCode*);

std::string map_case(std::string_view text, CaseFn fn) {
    // The text is sanitised before ICU reads it, and this sanitised copy, not the caller's bytes,
    // is what comes back if the mapping fails.
    const std::string clean = sanitize_utf8(text);
    UErrorCode status = U_ZERO_ERROR;
    thread_local std::unique_ptr<UCaseMap, void (*)(UCaseMap*)> map(ucasemap_open("", 0, &status), ucasemap_close);
    if (!map) return clean;
    std::string out(clean.size() + clean.size() / 2 + 4, '\0');
    status = U_ZERO_ERROR;
    int32_t n = fn(map.get(), out.data(), static_cast<int32_t>(out.size()), clean.data(),
                   static_cast<int32_t>(clean.size()), &status);
    // Case mapping can lengthen text. An input of 20 bytes first gets 20 + 10 + 4 = 34; if the
    // result needs 60, ICU reports the overflow with n = 60 and the second call gets exactly that.
    if (status == U_BUFFER_OVERFLOW_ERROR) {
        out.assign(static_cast<std::size_t>(n), '\0');
        status = U_ZERO_ERROR;
        n = fn(map.get(), out.data(), static_cast<int32_t>(out.size()), clean.data(),
               static_cast<int32_t>(clean.size()), &status);
    }
    // An output that fills the buffer exactly leaves no room for a terminator, which ICU reports
    // as a warning. U_FAILURE doesn't count warnings, so such a result is kept.
    if (U_FAILURE(status)) return clean;
    out.resize(static_cast<std::size_t>(n));
    return out;
}

}  // namespace

std::string to_lower(std::string_view text) { return map_case(text, ucasemap_utf8ToLower); }
std::string to_upper(std::string_view text) { return map_case(text, ucasemap_utf8ToUpper); }

}  // namespace ui::text
