#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/text/unicode.hpp"

namespace {

using namespace ui::text;

// "a" + U+1F600 (4 bytes, 2 units) + "é" (2 bytes) + "z"
const std::string MIXED = "a\xF0\x9F\x98\x80\xC3\xA9z";

TEST(Utf16, RoundTripsSurrogatePairs) {
    const std::u16string units = utf8_to_utf16(MIXED);
    ASSERT_EQ(units.size(), 5u);
    EXPECT_EQ(units[1], 0xD83D);
    EXPECT_EQ(units[2], 0xDE00);
    EXPECT_EQ(utf16_to_utf8(units), MIXED);
    EXPECT_EQ(utf16_length(MIXED), 5u);
    EXPECT_EQ(char_count(MIXED), 4u);
}

TEST(Utf16, LoneSurrogatesBecomeReplacementCharacters) {
    const std::u16string lone_high = {u'x', 0xD83D, u'y'};
    const std::u16string lone_low = {0xDE00};
    const std::u16string reversed = {0xDE00, 0xD83D};
    EXPECT_EQ(utf16_to_utf8(lone_high), "x\xEF\xBF\xBDy");
    EXPECT_EQ(utf16_to_utf8(lone_low), "\xEF\xBF\xBD");
    EXPECT_EQ(utf16_to_utf8(reversed), "\xEF\xBF\xBD\xEF\xBF\xBD");
    EXPECT_EQ(utf16_to_utf8(u""), "");
}

TEST(Utf16, OffsetsConvertAndRoundDownInsideAPair) {
    struct Case {
        std::size_t unit, byte;
    };
    // unit 2 lies between the two halves of the emoji: rounds down to the emoji's start.
    for (const Case c : {Case{0, 0}, Case{1, 1}, Case{2, 1}, Case{3, 5}, Case{4, 7}, Case{5, 8}, Case{99, 8}}) {
        EXPECT_EQ(byte_of_utf16_offset(MIXED, c.unit), c.byte) << "unit " << c.unit;
    }
    struct Back {
        std::size_t byte, unit;
    };
    // A byte inside a multi-byte char counts the char only once complete.
    for (const Back c : {Back{0, 0}, Back{1, 1}, Back{3, 1}, Back{5, 3}, Back{6, 3}, Back{7, 4}, Back{8, 5}, Back{50, 5}}) {
        EXPECT_EQ(utf16_offset_of_byte(MIXED, c.byte), c.unit) << "byte " << c.byte;
    }
}

TEST(Utf8, InvalidBytesDecodeAsReplacementCharacters) {
    const std::string bad = "a\xFF" "b\xC3" "\xE2\x82" "c\xED\xA0\x80";  // stray, truncated, surrogate
    EXPECT_FALSE(is_valid_utf8(bad));
    const std::string clean = sanitize_utf8(bad);
    EXPECT_TRUE(is_valid_utf8(clean));
    EXPECT_EQ(clean, "a\xEF\xBF\xBD" "b\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD" "c\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD");
    EXPECT_EQ(decode_utf8(bad, 1).ch, REPLACEMENT_CHARACTER);
    EXPECT_EQ(decode_utf8(bad, 1).length, 1u);
    EXPECT_EQ(decode_utf8(bad, 100).length, 0u);
    // Conversions never fail on it.
    EXPECT_EQ(utf16_to_utf8(utf8_to_utf16(bad)), clean);
}

TEST(Graphemes, ClustersHoldMarksEmojiSequencesAndFlags) {
    const std::string e_acute = "e\xCC\x81";                                           // e + combining acute
    const std::string family = "\xF0\x9F\x91\xA8\xE2\x80\x8D\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x91\xA7";  // ZWJ
    const std::string flag = "\xF0\x9F\x87\xAB\xF0\x9F\x87\xB7";                       // two regional indicators
    const std::string thumbs = "\xF0\x9F\x91\x8D\xF0\x9F\x8F\xBD";                     // with skin tone
    for (const std::string& cluster : {e_acute, family, flag, thumbs}) {
        const std::string text = "x" + cluster + "y";
        const std::vector<std::size_t> expected{0, 1, 1 + cluster.size(), text.size()};
        EXPECT_EQ(grapheme_boundaries(text), expected);
        EXPECT_EQ(grapheme_boundary_after(text, 1), 1 + cluster.size());
        EXPECT_EQ(grapheme_boundary_before(text, 1 + cluster.size()), 1u);
        // From inside the cluster, the boundaries around it.
        EXPECT_EQ(grapheme_boundary_before(text, 2), 1u);
        EXPECT_EQ(grapheme_boundary_after(text, 2), 1 + cluster.size());
    }
}

TEST(Graphemes, EdgesHaveNoBoundaryBeyondThem) {
    EXPECT_EQ(grapheme_boundary_before("abc", 0), std::nullopt);
    EXPECT_EQ(grapheme_boundary_after("abc", 3), std::nullopt);
    EXPECT_EQ(grapheme_boundary_after("", 0), std::nullopt);
    EXPECT_EQ(grapheme_boundary_before("abc", 99), 2u);
    EXPECT_EQ(grapheme_boundaries(""), std::vector<std::size_t>{0});
}

TEST(LineBreaks, ZeroWidthSpaceAndSpacesAreOpportunities) {
    const std::string zw = "\xE2\x80\x8B";
    EXPECT_EQ(line_break_opportunities("two words"), (std::vector<std::size_t>{4, 9}));
    EXPECT_EQ(line_break_opportunities("lo" + zw + "ng" + zw + "t"), (std::vector<std::size_t>{5, 10, 11}));
    EXPECT_EQ(line_break_opportunities("unbroken"), std::vector<std::size_t>{8});
    EXPECT_TRUE(line_break_opportunities("").empty());
}

TEST(Properties, MatchTheUnicodeCategories) {
    struct Case {
        char32_t ch;
        bool alphabetic, numeric, control, space;
    };
    const Case cases[] = {
        {U'a', true, false, false, false},     {U'\u00E9', true, false, false, false},
        {U'\u0915', true, false, false, false},  // Devanagari KA
        {U'7', false, true, false, false},     {U'\u0663', false, true, false, false},  // Arabic-Indic 3
        {U'\u2163', true, true, false, false},   // Roman numeral four: Nl and Alphabetic
        {U'\u00BD', false, true, false, false},  // one half: No
        {U'_', false, false, false, false},    {U'\n', false, false, true, true},
        {U'\u0085', false, false, true, true},   {U'\u007F', false, false, true, false},
        {U'\u200B', false, false, false, false}, {U' ', false, false, false, true},
        {U'\u3000', false, false, false, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(is_alphabetic(c.ch), c.alphabetic) << std::hex << static_cast<unsigned>(c.ch);
        EXPECT_EQ(is_numeric(c.ch), c.numeric) << std::hex << static_cast<unsigned>(c.ch);
        EXPECT_EQ(is_control(c.ch), c.control) << std::hex << static_cast<unsigned>(c.ch);
        EXPECT_EQ(is_white_space(c.ch), c.space) << std::hex << static_cast<unsigned>(c.ch);
    }
}

TEST(CaseMapping, UsesFullMappings) {
    EXPECT_EQ(to_upper("stra\xC3\x9F" "e"), "STRASSE");
    EXPECT_EQ(to_lower("\xC3\x89T\xC3\x89"), "\xC3\xA9t\xC3\xA9");
    EXPECT_EQ(to_lower(""), "");
    EXPECT_EQ(to_lower("A\xFF"), "a\xEF\xBF\xBD");
}

}  // namespace
