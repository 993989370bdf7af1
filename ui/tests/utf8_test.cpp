/*
 * Checks the UTF-8 helpers against a table of byte strings, one mixed string and the whole code
 * point range, with ICU's property data as the reference for white space. The table drives
 * validation, decoding in both directions, encoding, counting and sanitising, so these must agree
 * on what a character is. The rule they share is that a well-formed sequence is one character and
 * an ill-formed byte is a character of length 1. Walking and trimming are then tested on text that
 * mixes both kinds.
 */
#include <gtest/gtest.h>
#include <unicode/uchar.h>

#include <string>
#include <vector>

#include "ui/text/utf8.hpp"

namespace {

using namespace ui::text;

struct Case {
    const char* name;
    std::string bytes;
    bool valid;
    char32_t ch = REPLACEMENT_CHARACTER;  // the first scalar when valid
};

// A valid row must hold exactly one character, since the loop expects its length to equal the
// whole string. An invalid row must fail at its first byte and contain no well-formed multi-byte
// sequence, because its character count is expected to equal its byte count. The literal in "cut
// short by ASCII" is split because a hex escape would otherwise swallow the "a".
const Case CASES[] = {
    {"ascii", "a", true, U'a'},
    {"2-byte", "\xC3\xA9", true, U'\u00E9'},
    {"3-byte", "\xE2\x82\xAC", true, U'\u20AC'},
    {"4-byte", "\xF0\x9F\x98\x80", true, U'\U0001F600'},
    {"last scalar", "\xF4\x8F\xBF\xBF", true, U'\U0010FFFF'},
    {"just below the surrogates", "\xED\x9F\xBF", true, U'\uD7FF'},
    {"just above the surrogates", "\xEE\x80\x80", true, U'\uE000'},
    {"overlong 2-byte", "\xC0\xAF", false},
    {"overlong 2-byte with C1", "\xC1\xBF", false},
    {"overlong 3-byte", "\xE0\x80\xAF", false},
    {"overlong 4-byte", "\xF0\x8F\xBF\xBF", false},
    {"high surrogate", "\xED\xA0\x80", false},
    {"low surrogate", "\xED\xBF\xBF", false},
    {"past U+10FFFF", "\xF4\x90\x80\x80", false},
    {"lead past F4", "\xF5\x80\x80\x80", false},
    {"truncated 2-byte", "\xC3", false},
    {"truncated 3-byte", "\xE2\x82", false},
    {"truncated 4-byte", "\xF0\x9F\x98", false},
    {"cut short by ASCII", "\xE2\x82" "a", false},
    {"lone continuation", "\x80", false},
    {"never in UTF-8", "\xFF", false},
};

TEST(Utf8, ValidatesDecodesAndEncodesEveryShape) {
    for (const Case& c : CASES) {
        SCOPED_TRACE(c.name);
        const std::size_t size = c.bytes.size();
        EXPECT_EQ(is_valid_utf8(c.bytes), c.valid);
        // Ill-formed input gives 0 here, while decoding it below gives length 1, which lets a
        // decoding loop step over the bad byte.
        EXPECT_EQ(utf8_sequence_length(c.bytes), c.valid ? size : 0);
        const Decoded first = decode_utf8(c.bytes, 0);
        EXPECT_EQ(first.ch, c.ch);
        EXPECT_EQ(first.length, c.valid ? size : 1);
        if (c.valid) {
            const Decoded last = decode_utf8_before(c.bytes, size);
            EXPECT_EQ(last.ch, c.ch);
            EXPECT_EQ(last.length, size);
            std::string encoded;
            append_utf8(encoded, c.ch);
            EXPECT_EQ(encoded, c.bytes);
            EXPECT_EQ(char_count(c.bytes), 1u);
        } else {
            // Every ill-formed byte is one character of its own, and sanitising makes it U+FFFD.
            EXPECT_EQ(char_count(c.bytes), size);
            // For "cut short by ASCII" the two bad bytes become three bytes each and the "a"
            // stays, so 3 bytes grow to 7 while the count remains 3.
            const std::string clean = sanitize_utf8(c.bytes);
            EXPECT_TRUE(is_valid_utf8(clean));
            EXPECT_EQ(char_count(clean), size);
        }
    }
}

TEST(Utf8, WalksForwardsAndBackwardsThroughTheSameBoundaries) {
    const std::string text = "a\xF0\x9F\x98\x80\x80\xC3\xA9\xE2\x82z";  // emoji, stray byte, é, cut-short euro
    std::vector<std::size_t> forwards{0}, backwards{text.size()};
    // Pushes the offset after each step, so the list ends with the text's size. A zero length
    // before the end would loop forever.
    for (std::size_t i = 0; i < text.size();) forwards.push_back(i += decode_utf8(text, i).length);
    for (std::size_t i = text.size(); i > 0;) {
        i -= decode_utf8_before(text, i).length;
        backwards.insert(backwards.begin(), i);
    }
    EXPECT_EQ(forwards, (std::vector<std::size_t>{0, 1, 5, 6, 8, 9, 10, 11}));
    EXPECT_EQ(backwards, forwards);
    EXPECT_EQ(decode_utf8(text, text.size()).length, 0u);
    EXPECT_EQ(decode_utf8_before(text, 0).length, 0u);
    // Offsets inside a character move to its start, or past it.
    EXPECT_EQ(utf8_char_start(text, 3), 1u);
    EXPECT_EQ(utf8_char_start(text, 99), text.size());
    // Offset 7 is the second byte of é, which spans 6 and 7.
    EXPECT_EQ(next_utf8_char(text, 7), 8u);
    EXPECT_EQ(next_utf8_char(text, text.size()), text.size());
}

TEST(Utf8, EncodingReplacesWhatIsNotAScalarValue) {
    // Both ends of the surrogate range, and the first value past the last scalar.
    for (const char32_t ch : {char32_t{0xD800}, char32_t{0xDFFF}, char32_t{0x110000}}) {
        std::string out;
        append_utf8(out, ch);
        EXPECT_EQ(out, "\xEF\xBF\xBD") << std::hex << static_cast<unsigned>(ch);
    }
}

TEST(Utf8, WhiteSpaceIsTheUnicodeProperty) {
    for (char32_t ch = 0; ch <= 0x10FFFF; ++ch) {
        // ASSERT stops at the first mismatch, where EXPECT could report over a million.
        ASSERT_EQ(is_white_space(ch), u_hasBinaryProperty(static_cast<UChar32>(ch), UCHAR_WHITE_SPACE))
            << std::hex << static_cast<unsigned>(ch);
    }
}

TEST(Utf8, TrimRemovesOnlyWhiteSpaceCharacters) {
    struct Trim {
        std::string text, trimmed;
    };
    const Trim cases[] = {
        {" \t\r\n x y \xE3\x80\x80\xC2\xA0", "x y"},           // ideographic and no-break spaces
        {"\xC2\x85x\xC2\x85", "x"},                             // NEL, two bytes, at both ends
        {"   ", ""},
        {"\xEF\xBB\xBFx", "\xEF\xBB\xBFx"},                     // a byte-order mark is not white space
        {"\xC0\xA0x\xC0\xA0", "\xC0\xA0x\xC0\xA0"},             // nor an overlong space
        {"x \xC2", "x \xC2"},                                   // a cut-short byte ends the trailing run
    };
    for (const Trim& c : cases) EXPECT_EQ(trim_white_space(c.text), c.trimmed) << c.text;
}

}  // namespace
