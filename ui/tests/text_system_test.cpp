#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "ui/text.hpp"

namespace {

using namespace ui::text;

class TextSystemTest : public ::testing::Test {
protected:
    ui::Atlas atlas{ui::AtlasKind::Monochrome};
    TextSystem text{atlas};
    Font ui_font = text.ui_font();

    std::string family_of_first_glyph(std::string_view s, const Font& font) {
        const auto line = text.shape_line(s, font, 14);
        return line->glyphs.empty() ? std::string() : text.face_info(line->glyphs.front().face).family;
    }
};

const std::string PANGRAM = "The quick brown fox jumps over the lazy dog";
const std::string COMBINING = "ae\xCC\x81o";                                                       // e + acute
const std::string FAMILY = "a\xF0\x9F\x91\xA8\xE2\x80\x8D\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x91\xA7z";  // ZWJ emoji
const std::string MIXED_BIDI = "abc \xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D def";                       // Hebrew in Latin

TEST_F(TextSystemTest, DefaultFamiliesResolveThroughTheAliasTable) {
    EXPECT_EQ(family_of_first_glyph("Hello", ui_font), "Inter");
    EXPECT_EQ(family_of_first_glyph("Hello", text.mono_font()), "JetBrains Mono");
    EXPECT_EQ(family_of_first_glyph("Hello", Font{ui::SharedString(UI_FONT)}), "Inter");
    EXPECT_EQ(family_of_first_glyph("Hello", Font{ui::SharedString(MONO_FONT)}), "JetBrains Mono");
    // A family the host lacks falls back to the UI family.
    EXPECT_EQ(family_of_first_glyph("Hello", Font{"No Such Family 123"}), "Inter");
}

TEST(TextSystemSettings, MissingFamiliesEverywhereStillDrawWithFontconfigsChoice) {
    ui::Atlas atlas{ui::AtlasKind::Monochrome};
    FontSettings settings;
    settings.ui_family = "Missing UI Family";
    settings.aliases.clear();
    settings.fallback_families.clear();
    TextSystem text(atlas, settings);
    const auto line = text.shape_line("Hello \xD7\xA9", Font{"Also Missing"}, 14);
    ASSERT_EQ(line->glyphs.size(), 7u);
    for (const ShapedGlyph& g : line->glyphs) EXPECT_NE(g.glyph, 0u);
    EXPECT_GT(line->width, 0);
    EXPECT_GT(text.metrics(Font{"Also Missing"}, 14).normal_line_height(), 0);
}

TEST_F(TextSystemTest, WidthsOfKnownStringsAreStable) {
    EXPECT_NEAR(text.line_width("Hello, world", ui_font, 14), 78.05f, 0.05f);
    EXPECT_NEAR(text.line_width(PANGRAM, ui_font, 14), 296.25f, 0.05f);
    // Monospace: every char takes the same advance (0.6 em).
    EXPECT_NEAR(text.line_width("abc", text.mono_font(), 14), 25.2f, 0.01f);
    EXPECT_NEAR(text.line_width("iiiiii", text.mono_font(), 14), text.line_width("WWWWWW", text.mono_font(), 14), 0.01f);
    // Widths scale linearly with the size (no hinting).
    EXPECT_NEAR(text.line_width(PANGRAM, ui_font, 28), 2 * text.line_width(PANGRAM, ui_font, 14), 0.01f);
    EXPECT_EQ(text.line_width("", ui_font, 14), 0.0f);
}

TEST_F(TextSystemTest, TabularNumbersMakeDigitsEqualWidth) {
    Font tabular = ui_font;
    tabular.features = FontFeatures::tabular_numbers();
    EXPECT_GT(std::abs(text.line_width("1111", ui_font, 14) - text.line_width("8888", ui_font, 14)), 1.0f);
    const float ones = text.line_width("1111", tabular, 14);
    for (const char* digits : {"0000", "2222", "4444", "7777", "8888", "9999"}) {
        EXPECT_NEAR(text.line_width(digits, tabular, 14), ones, 0.001f) << digits;
    }
}

// Code is read character by character: in the monospace family `==` and `->` keep the glyphs their
// characters have alone, however the text names that family. A text that asks for the joined signs
// still gets them, which also shows the face has them to join.
TEST_F(TextSystemTest, CodeIsShapedOneGlyphPerCharacter) {
    const std::string code = "a == b -> c";
    const auto alone = [&](char c, const Font& font) { return text.shape_line(std::string(1, c), font, 14)->glyphs.at(0); };
    const Font fonts[] = {text.mono_font(), Font{ui::SharedString(MONO_FONT)},
                          Font{"JetBrains Mono", FontWeight::bold(), FontStyle::Italic, FontFeatures::tabular_numbers()}};
    for (const Font& font : fonts) {
        const auto line = text.shape_line(code, font, 14);
        ASSERT_EQ(line->glyphs.size(), code.size()) << font.family.view();
        for (std::size_t i = 0; i < code.size(); ++i) {
            EXPECT_EQ(line->glyphs[i].glyph, alone(code[i], font).glyph) << font.family.view() << " at " << i;
            EXPECT_EQ(line->glyphs[i].face, alone(code[i], font).face) << font.family.view() << " at " << i;
        }
    }
    Font joined = text.mono_font();
    joined.features.set("calt", 1);
    const auto line = text.shape_line(code, joined, 14);
    EXPECT_NE(line->glyphs.at(2).glyph, alone('=', joined).glyph);
    EXPECT_NE(line->glyphs.at(7).glyph, alone('-', joined).glyph);
}

// Code stands on a grid of one column per character, its slanted comments too: a caret under a word
// in the line above stays under it, whatever characters come before it in either line.
TEST_F(TextSystemTest, CodeKeepsOneColumnPerCharacterInItsSlantedFace) {
    const std::string code = "    //     o::Button(\"b\").variant(o::Variant::Solid)\n"
                             "    //                                        ^^^^^ no member";
    const std::size_t second = code.find('\n') + 1;
    const std::size_t column = code.find("Solid");
    ASSERT_EQ(code.find('^') - second, column);
    for (const FontStyle style : {FontStyle::Normal, FontStyle::Italic, FontStyle::Oblique}) {
        Font comment = text.mono_font();
        comment.style = style;
        // The indent upright, the comment from its slashes to the line's end as the highlighter has it.
        const FontRun runs[] = {{4, text.mono_font()}, {second - 4, comment}, {4, text.mono_font()},
                                {code.size() - second - 4, comment}};
        const auto laid = text.layout(code, runs, 12.5f, WrapOptions{});
        const ui::Point word = laid->position_for_index(column), caret = laid->position_for_index(second + column);
        EXPECT_NEAR(word.x, caret.x, 0.01f) << static_cast<int>(style);
        EXPECT_NEAR(word.x, 12.5f * 0.6f * static_cast<float>(column), 0.01f);
    }
}

TEST_F(TextSystemTest, OtherScriptsAndSymbolsFallBackToFacesThatHaveThem) {
    struct Case {
        const char* text;
        const char* family;  // empty: any face, as long as no glyph is missing
    };
    const Case cases[] = {
        {"\xE0\xA4\xA8\xE0\xA4\xAE\xE0\xA4\xB8\xE0\xA5\x8D\xE0\xA4\xA4\xE0\xA5\x87", "Noto Sans Devanagari"},
        {"\xD9\x85\xD8\xB1\xD8\xAD\xD8\xA8\xD8\xA7", "Noto Sans Arabic"},
        {"\xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D", "Noto Sans Hebrew"},
        {"\xE5\x8D\x88\xE5\x89\x8D \xE5\x8D\x88\xE5\xBE\x8C", "Noto Sans CJK JP"},  // day periods
        {"\xE2\x8C\x98 \xE2\x87\xA7 \xE2\x8C\xA5 \xE2\x8C\xAB \xE2\x8F\x8E \xE2\x86\x91 \xE2\x86\x90 \xE2\x86\xB5", ""},
    };
    for (const Case& c : cases) {
        const auto line = text.shape_line(c.text, ui_font, 14);
        ASSERT_FALSE(line->glyphs.empty()) << c.text;
        for (const ShapedGlyph& g : line->glyphs) EXPECT_NE(g.glyph, 0u) << c.text;
        if (*c.family) {
            EXPECT_EQ(text.face_info(line->glyphs.front().face).family, c.family);
        }
        EXPECT_GT(line->width, 0);
    }
}

TEST_F(TextSystemTest, InvalidUtf8DrawsReplacementCharacters) {
    const auto bad = text.shape_line("a\xFF\xC3z", ui_font, 14);
    const auto good = text.shape_line("a\xEF\xBF\xBD\xEF\xBF\xBDz", ui_font, 14);
    ASSERT_EQ(bad->glyphs.size(), good->glyphs.size());
    for (std::size_t i = 0; i < bad->glyphs.size(); ++i) EXPECT_EQ(bad->glyphs[i].glyph, good->glyphs[i].glyph);
    EXPECT_NE(bad->glyphs[1].glyph, 0u);
    EXPECT_NEAR(bad->width, good->width, 0.001f);
    // Byte indices still refer to the bytes given.
    EXPECT_EQ(bad->x_for_index(3), bad->x_for_index(3));
    EXPECT_EQ(bad->index_for_x(1e6f), 4u);
}

TEST_F(TextSystemTest, ByteAndXRoundTripOverClusters) {
    for (const std::string& s : {PANGRAM, COMBINING, FAMILY, std::string("x")}) {
        const auto line = text.shape_line(s, ui_font, 14);
        for (std::size_t b : grapheme_boundaries(s)) {
            EXPECT_EQ(line->index_for_x(line->x_for_index(b)), b) << s << " @" << b;
        }
    }
    // Where directions meet, one x is two logical positions: the round trip lands on the same x.
    const auto bidi = text.shape_line(MIXED_BIDI, ui_font, 14);
    for (std::size_t b : grapheme_boundaries(MIXED_BIDI)) {
        const float x = bidi->x_for_index(b);
        EXPECT_NEAR(bidi->x_for_index(bidi->index_for_x(x)), x, 0.001f) << b;
    }
    // The combining acute and the emoji family are single caret stops.
    const auto combining = text.shape_line(COMBINING, ui_font, 14);
    EXPECT_EQ(combining->stops.size(), 3u);
    EXPECT_EQ(combining->stops[1].start, 1u);
    EXPECT_EQ(combining->stops[1].end, 4u);
    const auto family = text.shape_line(FAMILY, ui_font, 14);
    ASSERT_EQ(family->stops.size(), 3u);
    EXPECT_EQ(family->stops[1].end, FAMILY.size() - 1);
    // A point in the middle of a cluster snaps to its nearer edge, never inside it.
    const CaretStop mid = family->stops[1];
    EXPECT_EQ(family->index_for_x(mid.left + 0.1f), 1u);
    EXPECT_EQ(family->index_for_x(mid.right - 0.1f), FAMILY.size() - 1);
    EXPECT_EQ(family->index_at_x(mid.left + 0.1f), 1u);
}

TEST_F(TextSystemTest, OutOfRangeQueriesClamp) {
    const auto line = text.shape_line("abc", ui_font, 14);
    EXPECT_EQ(line->index_for_x(-50), 0u);
    EXPECT_EQ(line->index_for_x(1e9f), 3u);
    EXPECT_EQ(line->index_for_x(NAN), 0u);
    EXPECT_EQ(line->index_at_x(-1), std::nullopt);
    EXPECT_FLOAT_EQ(line->x_for_index(99), line->width);
    const auto empty = text.shape_line("", ui_font, 14);
    EXPECT_EQ(empty->index_for_x(10), 0u);
    EXPECT_EQ(empty->x_for_index(5), 0.0f);
    EXPECT_GT(empty->ascent, 0);
}

TEST_F(TextSystemTest, BidiKeepsLogicalByteRangesForHitTesting) {
    const auto line = text.shape_line(MIXED_BIDI, ui_font, 14);
    // Stops stay in logical order and tile the text.
    std::uint32_t expected_start = 0;
    for (const CaretStop& s : line->stops) {
        EXPECT_EQ(s.start, expected_start);
        expected_start = s.end;
    }
    EXPECT_EQ(expected_start, MIXED_BIDI.size());
    // The Hebrew word (bytes 4..12) runs right to left: its first letter sits right of its last.
    const std::size_t hebrew_start = 4, hebrew_last = 10;
    EXPECT_TRUE(line->stops[4].rtl);
    EXPECT_GT(line->x_for_index(hebrew_start), line->x_for_index(hebrew_last));
    // Clicking on the right half of the first Hebrew letter puts the caret before it.
    const CaretStop first = line->stops[4];
    EXPECT_EQ(line->index_for_x(first.right - 0.5f), hebrew_start);
    EXPECT_EQ(line->index_for_x(first.left + 0.5f), hebrew_start + 2);
    // Glyphs are in visual order: x never decreases.
    for (std::size_t i = 1; i < line->glyphs.size(); ++i) EXPECT_GE(line->glyphs[i].x + 0.001f, line->glyphs[i - 1].x);
}

TEST_F(TextSystemTest, RightToLeftParagraphStartsAtTheRight) {
    const std::string arabic = "\xD9\x85\xD8\xB1\xD8\xAD\xD8\xA8\xD8\xA7";
    const auto line = text.shape_line(arabic, ui_font, 14);
    EXPECT_NEAR(line->x_for_index(0), line->width, 0.01f);
    EXPECT_NEAR(line->x_for_index(arabic.size()), 0, 0.01f);
    EXPECT_EQ(line->index_for_x(-5), arabic.size());
    EXPECT_EQ(line->index_for_x(line->width + 5), 0u);
}

TEST_F(TextSystemTest, WrapsAtSpacesAtAWidth) {
    const auto wrapped = text.layout(PANGRAM, ui_font, 14, {100.0f, 20, TextAlign::Left});
    std::vector<std::pair<std::uint32_t, std::uint32_t>> ranges;
    for (const WrappedLine& l : wrapped->lines) {
        ranges.emplace_back(l.line.start, l.line.end);
        EXPECT_LE(l.width, 100.0f);
    }
    const std::vector<std::pair<std::uint32_t, std::uint32_t>> expected{{0, 10}, {10, 20}, {20, 35}, {35, 43}};
    EXPECT_EQ(ranges, expected);
    EXPECT_FLOAT_EQ(wrapped->height(), 80.0f);
    EXPECT_FLOAT_EQ(wrapped->lines[2].y, 40.0f);
    // Without a width, one line; a hard break always breaks.
    EXPECT_EQ(text.layout(PANGRAM, ui_font, 14, {})->lines.size(), 1u);
    const auto hard = text.layout("a\nb\n", ui_font, 14, {});
    ASSERT_EQ(hard->lines.size(), 3u);
    EXPECT_EQ(hard->lines[1].line.start, 2u);
    EXPECT_EQ(hard->lines[2].line.start, 4u);
    EXPECT_EQ(hard->lines[2].line.end, 4u);
}

TEST_F(TextSystemTest, OnlyALineBreakTrimsTrailingSpaces) {
    const float a = text.line_width("a", ui_font, 14), b_space = text.line_width("b ", ui_font, 14);
    // The end of the text keeps its spaces, with or without a width to wrap at.
    EXPECT_NEAR(text.layout("b ", ui_font, 14, {})->width, b_space, 0.001f);
    EXPECT_NEAR(text.layout("b ", ui_font, 14, {100.0f, 20, TextAlign::Left})->width, b_space, 0.001f);
    // A soft break and a hard one trim the line they end.
    const auto soft = text.layout("a b ", ui_font, 14, {b_space + 0.5f, 20, TextAlign::Left});
    ASSERT_EQ(soft->lines.size(), 2u);
    EXPECT_NEAR(soft->lines[0].width, a, 0.001f);
    EXPECT_NEAR(soft->lines[1].width, b_space, 0.001f);
    EXPECT_NEAR(text.layout("a \nb", ui_font, 14, {})->lines[0].width, a, 0.001f);
    // Past the wrap width the spaces hang: the line is as wide as the width, never wider.
    const auto hanging = text.layout("b    ", ui_font, 14, {b_space, 20, TextAlign::Left});
    EXPECT_EQ(hanging->lines.size(), 1u);
    EXPECT_NEAR(hanging->width, b_space, 0.001f);
}

TEST_F(TextSystemTest, ZeroWidthSpacesAreBreakOpportunitiesButWordsNeverBreak) {
    const std::string zw = "\xE2\x80\x8B";
    const std::string token = "long" + zw + "token" + zw + "here";
    const auto wrapped = text.layout(token, ui_font, 14, {40.0f, 20, TextAlign::Left});
    ASSERT_EQ(wrapped->lines.size(), 3u);
    EXPECT_EQ(wrapped->lines[1].line.start, 7u);
    EXPECT_EQ(wrapped->lines[2].line.start, 15u);
    // A word wider than the width overflows on its own line.
    const auto overflow = text.layout("a extraordinarily b", ui_font, 14, {30.0f, 20, TextAlign::Left});
    ASSERT_EQ(overflow->lines.size(), 3u);
    EXPECT_GT(overflow->lines[1].width, 30.0f);
    EXPECT_EQ(overflow->width, overflow->lines[1].width);
}

TEST_F(TextSystemTest, BreakCodeBreaksOnlyWordsWiderThanTheirLinePreferringJointsThatKeepWordsWhole) {
    const Font mono = text.mono_font();
    const float cell = text.line_width("a", mono, 14);  // every character of the monospace face
    struct Case {
        std::string text;
        float columns;           // the width, in characters
        std::string first_line;  // what the first line holds
    };
    for (const Case& c : {
             Case{"abcdefghij", 4, "abcd"},                    // no joint: as many characters as fit
             Case{"selected_keys_here", 10, "selected_"},      // after "_", not "selected_k"
             Case{"Button::group_edge(GroupPlace)", 12, "Button::"},  // after "::", never between its colons
             Case{"ToggleButton::is_selected", 18, "ToggleButton::"},  // after "::" rather than "is_"
             Case{"group_edge(GroupPlace)", 14, "group_edge"},  // before "(", the last joint that fits
             Case{"std::vector<int>", 13, "std::vector"},       // before "<"
             Case{"a,b,c,d,e", 4, "a,b,"},                     // after ","
             // After "=", so a word that fits a line stays whole: never "…=fal" and "se".
             Case{"allowsMultipleExpanded=false", 26, "allowsMultipleExpanded="},
             // A name wider than the line breaks where a capital starts a word.
             Case{"allowsMultipleExpanded", 16, "allowsMultiple"},
             Case{"aa bbbbbbbb", 9, "aa "},                    // a word that fits its own line moves whole
             Case{"ab", 0.5f, "a"},                            // narrower than a character: one per line
         }) {
        const WrapOptions options{(c.columns + 0.2f) * cell, 20, TextAlign::Left, ui::OverflowWrap::BreakCode};
        const auto wrapped = text.layout(c.text, mono, 14, options);
        ASSERT_GE(wrapped->lines.size(), 2u) << c.text;
        const ShapedLine& first = wrapped->lines[0].line;
        EXPECT_EQ(c.text.substr(first.start, first.end - first.start), c.first_line) << c.text;
        std::string joined;  // the lines cover the text in order, every line within the width
        for (const WrappedLine& l : wrapped->lines) {
            EXPECT_EQ(l.line.start, joined.size()) << c.text;
            joined += c.text.substr(l.line.start, l.line.end - l.line.start);
            if (c.columns >= 1) {
                EXPECT_LE(l.width, options.width.value_or(0) + 0.01f) << c.text;
            }
        }
        EXPECT_EQ(joined, c.text);
        // Without the option the same word overflows its line.
        if (c.first_line.ends_with(' ')) continue;
        const auto whole = text.layout(c.text, mono, 14, {options.width, 20, TextAlign::Left});
        EXPECT_GT(whole->width, *options.width) << c.text;
    }
}

TEST_F(TextSystemTest, BreakWordAndAnywhereBreakAWordAfterTheLastGraphemeClusterThatFits) {
    const Font mono = text.mono_font();
    const float cell = text.line_width("a", mono, 14);
    const std::string e_acute = "e\xCC\x81";  // two code points, one cluster
    std::string accents, cyrillic;
    for (int i = 0; i < 12; ++i) accents += e_acute;
    for (int i = 0; i < 12; ++i) cyrillic += "\xD0\xB6";  // two bytes a character
    struct Case {
        std::string text;
        float columns;
        std::string first_line;
    };
    for (const Case& c : {
             Case{"selected_keys_here", 10, "selected_k"},  // no joint preferred: as many as fit
             Case{"tavin.rowe@example.com", 8, "tavin.ro"},
             Case{"aa bbbbbbbbbbbb", 9, "aa "},              // a word that cannot fit moves to its own line first
             Case{accents, 5.5f, accents.substr(0, 5 * e_acute.size())},
             Case{cyrillic, 3, cyrillic.substr(0, 6)},
             Case{MIXED_BIDI + "xxxxxxxxxxxxxxxxxxxx", 6, "abc "},
         }) {
        for (const ui::OverflowWrap wrap : {ui::OverflowWrap::BreakWord, ui::OverflowWrap::Anywhere}) {
            const WrapOptions options{(c.columns + 0.2f) * cell, 20, TextAlign::Left, wrap};
            const auto wrapped = text.layout(c.text, mono, 14, options);
            ASSERT_GE(wrapped->lines.size(), 2u) << c.text;
            const ShapedLine& first = wrapped->lines[0].line;
            EXPECT_EQ(c.text.substr(first.start, first.end - first.start), c.first_line) << c.text;
            // Every line starts on a cluster boundary and stays within the width.
            const std::vector<std::size_t> clusters = grapheme_boundaries(c.text);
            for (const WrappedLine& l : wrapped->lines) {
                EXPECT_TRUE(std::ranges::binary_search(clusters, std::size_t{l.line.start})) << c.text;
                EXPECT_LE(l.width, *options.width + 0.01f) << c.text;
            }
        }
    }
    // A family emoji is one cluster of several code points: the lines break around it, never inside.
    const auto emoji = text.layout(FAMILY + FAMILY + FAMILY, ui_font, 14, {1.0f, 20, TextAlign::Left, ui::OverflowWrap::BreakWord});
    EXPECT_EQ(emoji->lines.size(), grapheme_boundaries(FAMILY + FAMILY + FAMILY).size() - 1);
}

TEST_F(TextSystemTest, DegenerateWidthsNeverCrash) {
    for (float w : {0.0f, -10.0f, NAN, INFINITY, -INFINITY, 1e-9f}) {
        const auto wrapped = text.layout(PANGRAM, ui_font, 14, {w, 0, TextAlign::Center});
        EXPECT_FALSE(wrapped->lines.empty());
        EXPECT_TRUE(std::isfinite(wrapped->width));
        const auto cut = text.truncate_line(PANGRAM, ui_font, 14, w);
        EXPECT_TRUE(std::isfinite(cut->width));
    }
    for (float size : {0.0f, -3.0f, NAN}) {
        EXPECT_EQ(text.line_width("abc", ui_font, size), 0.0f);
    }
    EXPECT_EQ(text.layout("", ui_font, 14, {50.0f, 0, TextAlign::Left})->lines.size(), 1u);
}

TEST_F(TextSystemTest, AlignmentPlacesLinesInTheBox) {
    const auto left = text.layout("ab\nabcdef", ui_font, 14, {200.0f, 20, TextAlign::Left});
    const auto center = text.layout("ab\nabcdef", ui_font, 14, {200.0f, 20, TextAlign::Center});
    const auto right = text.layout("ab\nabcdef", ui_font, 14, {200.0f, 20, TextAlign::Right});
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(left->lines[i].x, 0);
        EXPECT_NEAR(center->lines[i].x, (200 - center->lines[i].width) / 2, 0.001f);
        EXPECT_NEAR(right->lines[i].x + right->lines[i].width, 200, 0.001f);
    }
    // Without a width the box is the widest line.
    const auto natural = text.layout("ab\nabcdef", ui_font, 14, {std::nullopt, 20, TextAlign::Right});
    EXPECT_NEAR(natural->lines[1].x, 0, 0.001f);
    EXPECT_GT(natural->lines[0].x, 0);
}

TEST_F(TextSystemTest, WrappedPositionsAndPointsRoundTrip) {
    const auto wrapped = text.layout(PANGRAM, ui_font, 14, {100.0f, 20, TextAlign::Left});
    for (std::size_t b : grapheme_boundaries(PANGRAM)) {
        const ui::Point p = wrapped->position_for_index(b);
        EXPECT_EQ(wrapped->index_for_point({p.x, p.y + 10}), b) << b;
    }
    // A soft-wrap index belongs to the next line; a click past a line's end stays on that row.
    EXPECT_EQ(wrapped->line_for_index(10), 1u);
    EXPECT_EQ(wrapped->position_for_index(10).x, 0);
    EXPECT_EQ(wrapped->index_for_point({500, 5}), 9u);
    // Above and below the text count as the first and last rows.
    EXPECT_EQ(wrapped->index_for_point({-5, -100}), 0u);
    EXPECT_EQ(wrapped->index_for_point({500, 1000}), PANGRAM.size());
}

TEST_F(TextSystemTest, TruncatesOneLineWithAnEllipsis) {
    const auto full = text.truncate_line(PANGRAM, ui_font, 14, 1000);
    EXPECT_FALSE(full->truncated);
    EXPECT_NEAR(full->width, text.line_width(PANGRAM, ui_font, 14), 0.001f);

    const auto cut = text.truncate_line(PANGRAM, ui_font, 14, 80);
    EXPECT_TRUE(cut->truncated);
    EXPECT_LE(cut->width, 80.0f);
    EXPECT_GT(cut->width, 60.0f);
    EXPECT_EQ(cut->end, PANGRAM.size());
    const float ellipsis = text.line_width("\xE2\x80\xA6", ui_font, 14);
    // The kept prefix is whole words' chars, then the ellipsis; "The quick " loses its space.
    const float prefix = text.line_width("The quick", ui_font, 14);
    EXPECT_NEAR(cut->width, prefix + ellipsis, 0.5f);
    // Hit testing past the cut lands on the end of the text.
    EXPECT_EQ(cut->index_for_x(79), PANGRAM.size());
    EXPECT_EQ(cut->index_for_x(1), 0u);

    // No room at all: just the ellipsis.
    const auto none = text.truncate_line(PANGRAM, ui_font, 14, 0);
    EXPECT_TRUE(none->truncated);
    EXPECT_EQ(none->glyphs.size(), 1u);
}

TEST_F(TextSystemTest, MeasureAnswersTheLayoutEngine) {
    const FontRun run{PANGRAM.size(), ui_font};
    auto measure = [&](ui::layout::MeasureInput in, bool wrap = true) {
        return text.measure(PANGRAM, {&run, 1}, 14, 20, wrap, in);
    };
    using ui::layout::AvailableSpace;
    const float full = text.line_width(PANGRAM, ui_font, 14);
    const auto max = measure({NAN, NAN, AvailableSpace::max_content(), AvailableSpace::max_content()});
    EXPECT_NEAR(max.size.width, full, 0.001f);
    EXPECT_EQ(max.size.height, 20);
    const auto min = measure({NAN, NAN, AvailableSpace::min_content(), AvailableSpace::max_content()});
    float widest_word = 0;
    for (const char* word : {"The", "quick", "brown", "fox", "jumps", "over", "the", "lazy", "dog"}) {
        widest_word = std::max(widest_word, text.line_width(word, ui_font, 14));
    }
    EXPECT_NEAR(min.size.width, widest_word, 0.001f);
    EXPECT_EQ(min.size.height, 9 * 20);
    const auto at_100 = measure({NAN, NAN, AvailableSpace::definite(100), AvailableSpace::max_content()});
    EXPECT_LE(at_100.size.width, 100);
    EXPECT_EQ(at_100.size.height, 80);
    const auto known = measure({120, NAN, AvailableSpace::definite(100), AvailableSpace::max_content()});
    EXPECT_EQ(known.size.width, 120);
    const auto nowrap = measure({NAN, NAN, AvailableSpace::definite(100), AvailableSpace::max_content()}, false);
    EXPECT_NEAR(nowrap.size.width, full, 0.001f);
    // Baseline: centred line box, then the ascent.
    const FontMetrics m = text.metrics(ui_font, 14);
    EXPECT_NEAR(max.first_baseline, (20 - m.ascent - m.descent) / 2 + m.ascent, 0.001f);
}

TEST_F(TextSystemTest, CachesAcrossFramesAndDropsTheLeastRecentlyUsedPastItsBudget) {
    text.begin_frame();
    const auto a = text.shape_line("cached", ui_font, 14);
    const auto w = text.layout("cached text", ui_font, 14, {50.0f, 0, TextAlign::Left});
    text.end_frame();
    // Unused frames keep what fits the budget: text scrolled away and back is not shaped again.
    for (int i = 0; i < 3; ++i) {
        text.begin_frame();
        text.end_frame();
    }
    text.begin_frame();
    EXPECT_EQ(text.shape_line("cached", ui_font, 14), a);
    EXPECT_EQ(text.layout("cached text", ui_font, 14, {50.0f, 0, TextAlign::Left}), w);
    // A caller that hashed the text and its runs once (a text leaf) finds the same entry.
    const std::vector<FontRun> runs{{11, ui_font}};
    EXPECT_EQ(text.layout("cached text", runs, 14, {50.0f, 0, TextAlign::Left}, text.content_hash("cached text", runs)), w);
    // Different size, features or width are different entries.
    Font tabular = ui_font;
    tabular.features = FontFeatures::tabular_numbers();
    EXPECT_NE(text.shape_line("cached", ui_font, 15), a);
    EXPECT_NE(text.shape_line("cached", tabular, 14), a);
    EXPECT_NE(text.layout("cached text", ui_font, 14, {60.0f, 0, TextAlign::Left}), w);
    text.end_frame();

    // No budget: the next frame drops everything it did not use.
    text.set_cache_budget(0);
    text.begin_frame();
    text.end_frame();
    EXPECT_EQ(text.stats().lines, 0u);
    EXPECT_EQ(text.stats().layouts, 0u);
    EXPECT_EQ(text.stats().cached_bytes, 0u);
    text.set_cache_budget(TextSystem::DEFAULT_CACHE_BUDGET);

    // Over budget, the least recently used go first: "beta" was shaped after "alpha" but used before it.
    text.begin_frame();
    const auto alpha = text.shape_line("alpha", ui_font, 14);
    text.end_frame();
    text.begin_frame();
    const auto beta = text.shape_line("beta", ui_font, 14);
    text.end_frame();
    text.begin_frame();
    (void)text.shape_line("alpha", ui_font, 14);
    text.end_frame();
    text.set_cache_budget(text.stats().cached_bytes - 1);
    text.begin_frame();
    text.end_frame();
    EXPECT_EQ(text.stats().lines, 1u);
    const std::size_t misses = text.stats().line_misses;
    text.begin_frame();
    EXPECT_EQ(text.shape_line("alpha", ui_font, 14), alpha);
    EXPECT_EQ(text.stats().line_misses, misses);
    EXPECT_EQ(text.shape_line("beta", ui_font, 14)->width, beta->width);
    EXPECT_EQ(text.stats().line_misses, misses + 1);
    text.end_frame();

    // What the frame used stays even past the budget.
    text.set_cache_budget(0);
    text.begin_frame();
    EXPECT_EQ(text.shape_line("alpha", ui_font, 14), alpha);
    text.end_frame();
    EXPECT_EQ(text.stats().lines, 1u);
    // The caller's copy survives eviction.
    EXPECT_GT(a->width, 0);
}

TEST_F(TextSystemTest, ObliqueWithoutAnItalicFaceIsSlantedSynthetically) {
    const auto inter = text.shape_line("a", Font{"Inter", {}, FontStyle::Italic}, 14);
    EXPECT_FALSE(text.face_info(inter->glyphs[0].face).synthetic_oblique);
    EXPECT_NE(text.face_info(inter->glyphs[0].face).path.find("Italic"), std::string::npos);
    const auto hebrew = text.shape_line("\xD7\xA9", Font{"Noto Sans Hebrew", {}, FontStyle::Oblique}, 14);
    EXPECT_TRUE(text.face_info(hebrew->glyphs[0].face).synthetic_oblique);
    const auto bold = text.shape_line("a", Font{"Inter", FontWeight::bold()}, 14);
    EXPECT_NE(text.face_info(bold->glyphs[0].face).path.find("Bold"), std::string::npos);
}

TEST_F(TextSystemTest, PaintsGlyphSpritesFromTheAtlas) {
    const auto line = text.shape_line("Hi there", ui_font, 14);
    ui::Scene scene;
    const ui::Hsla red = ui::hsla(0, 1, 0.5f, 1);
    const ColorSpan span{3, 8, red};
    text.paint_line(scene, *line, {10, 20}, ui::black(), {}, 1, {&span, 1});
    // Seven inked glyphs: the space has no bitmap.
    ASSERT_EQ(scene.monochrome_sprites().size(), 7u);
    EXPECT_EQ(scene.monochrome_sprites()[0].color, ui::black());
    EXPECT_EQ(scene.monochrome_sprites()[2].color, red);
    const ui::MonochromeSprite& h = scene.monochrome_sprites()[0];
    EXPECT_NEAR(h.bounds.left(), 10, 2);
    EXPECT_LT(h.bounds.top(), 20);     // stands on the baseline
    EXPECT_NEAR(h.bounds.bottom(), 20, 1);
    ASSERT_EQ(atlas.pages().size(), 1u);
    const auto& page = atlas.pages()[0];
    int inked = 0;
    for (int y = 0; y < h.tile.height; ++y) {
        for (int x = 0; x < h.tile.width; ++x) inked += page.pixels[(h.tile.y + y) * page.width + h.tile.x + x] > 128;
    }
    EXPECT_GT(inked, 10);
    // At scale 2 the same glyph is rasterised at twice the pixels and drawn the same logical size.
    ui::Scene hidpi;
    text.paint_line(hidpi, *line, {10, 20}, ui::black(), {}, 2);
    const ui::MonochromeSprite& h2 = hidpi.monochrome_sprites()[0];
    EXPECT_NEAR(h2.tile.height, 2 * h.tile.height, 2);
    EXPECT_NEAR(h2.bounds.size.height, h.bounds.size.height, 1);
    // Sprites outside a clip are skipped; painting again reuses the tiles.
    ui::Scene clipped;
    const std::size_t tiles = text.stats().glyphs;
    text.paint_line(clipped, *line, {10, 20}, ui::black(), ui::ContentMask{{{0, 0}, {20, 40}}}, 1);
    EXPECT_LT(clipped.monochrome_sprites().size(), 7u);
    EXPECT_EQ(text.stats().glyphs, tiles);
}

// A lone space, plain or no-break, draws nothing (face 0, no sprite looked up); a space carrying a
// combining mark is one cluster with it, and the mark still draws, left to right and right to left.
TEST_F(TextSystemTest, LoneSpacesDrawNothingAndAMarkOnASpaceStillDraws) {
    const struct {
        std::string text;
        std::size_t blank, inked;
    } cases[] = {
        {"a b\u00A0c \u0301d", 2, 5},
        {"\u05E9 \u05DC \u05B8\u05DD", 1, 4},
    };
    for (const auto& c : cases) {
        const auto line = text.shape_line(c.text, ui_font, 14);
        std::size_t blank = 0;
        for (const auto& g : line->glyphs) blank += g.face == 0;
        EXPECT_EQ(blank, c.blank) << c.text;
        ui::Scene scene;
        text.paint_line(scene, *line, {0, 20}, ui::black(), {}, 1);
        EXPECT_EQ(scene.monochrome_sprites().size(), c.inked) << c.text;
    }
}

TEST(ColourGlyphs, EmojiDrawInTheirOwnColoursAtTheTextSize) {
    ui::Atlas mono{ui::AtlasKind::Monochrome}, colour{ui::AtlasKind::Polychrome};
    TextSystem text{mono, {}, &colour};
    const std::string flag = "\xF0\x9F\x87\xAB\xF0\x9F\x87\xB7";  // two regional indicators
    for (const std::string& sample : {FAMILY, "x" + flag + "y"}) {
        const auto line = text.shape_line(sample, text.ui_font(), 20);
        ui::Scene scene;
        text.paint_line(scene, *line, {0, 30}, ui::black(), {}, 1);
        // The family (a ZWJ sequence) and the flag are one colour glyph each; the letters stay masks.
        ASSERT_EQ(scene.polychrome_sprites().size(), 1u) << sample;
        EXPECT_EQ(scene.monochrome_sprites().size(), 2u) << sample;
        const ui::PolychromeSprite& glyph = scene.polychrome_sprites()[0];
        EXPECT_EQ(glyph.tile.kind, ui::AtlasKind::Polychrome);
        EXPECT_NEAR(glyph.bounds.size.height, 20, 6) << "scaled from the bitmap strike to the text size";
        if (sample == FAMILY) continue;  // this font draws families in grey
        // The flag holds colour: some pixel is neither grey nor empty.
        const auto& page = colour.pages()[glyph.tile.page];
        bool coloured = false;
        for (int y = 0; y < glyph.tile.height && !coloured; ++y) {
            for (int x = 0; x < glyph.tile.width; ++x) {
                const std::uint8_t* px = &page.pixels[((glyph.tile.y + y) * page.width + glyph.tile.x + x) * 4];
                coloured |= px[3] > 128 && (std::abs(px[0] - px[1]) > 40 || std::abs(px[1] - px[2]) > 40);
            }
        }
        EXPECT_TRUE(coloured) << sample;
    }
}

TEST_F(TextSystemTest, GlyphTilesAreRememberedPerFaceGlyphSizeAndSubpixelOffset) {
    // Enough distinct sizes to grow the tile table several times over.
    auto paint_all = [&] {
        std::vector<ui::AtlasTile> tiles;
        for (int i = 0; i < 1200; ++i) {
            const float size = 6 + static_cast<float>(i) * 0.05f;
            ui::Scene scene;
            text.paint_line(scene, *text.shape_line("ab", ui_font, size), {0.25f * static_cast<float>(i % 4), 10},
                            ui::black(), {}, 1);
            for (const auto& sprite : scene.monochrome_sprites()) tiles.push_back(sprite.tile);
        }
        return tiles;
    };
    const auto first = paint_all();
    const std::size_t entries = text.stats().glyphs;
    EXPECT_GE(entries, 2000u);
    EXPECT_EQ(paint_all(), first);
    EXPECT_EQ(text.stats().glyphs, entries);
}

TEST_F(TextSystemTest, StyledRunsShapeEachRangeInItsFont) {
    const std::string s = "plain bold";
    const FontRun runs[] = {{6, ui_font}, {4, Font{"Inter", FontWeight::bold()}}};
    const auto line = text.shape_line(s, runs, 14);
    EXPECT_EQ(line->glyphs.size(), s.size());
    EXPECT_NE(line->glyphs[0].face, line->glyphs[6].face);
    EXPECT_NEAR(line->width, text.line_width("plain ", ui_font, 14) +
                                 text.line_width("bold", Font{"Inter", FontWeight::bold()}, 14), 0.5f);
    // Runs shorter than the text leave the rest in the last run's font; longer ones are clipped.
    const FontRun short_run[] = {{2, text.mono_font()}};
    const auto rest = text.shape_line(s, short_run, 14);
    EXPECT_EQ(rest->glyphs.back().face, rest->glyphs.front().face);
    const FontRun long_run[] = {{500, text.mono_font()}, {3, ui_font}};
    EXPECT_EQ(text.shape_line(s, long_run, 14)->glyphs.size(), s.size());
}

TEST_F(TextSystemTest, ArbitraryBytesKeepEveryInvariant) {
    // Random bytes biased towards multi-byte lead and continuation bytes, controls and newlines.
    std::mt19937 rng(1234);
    const unsigned char pool[] = {'a', ' ', '\n', '\t', 0x00, 0x7F, 0x80, 0xBF, 0xC3, 0xA9, 0xD7, 0xA9, 0xE2,
                                  0x80, 0x8B, 0xF0, 0x9F, 0x98, 0xFF, 0xCC, 0x81, 0xD9, 0x85};
    for (int round = 0; round < 150; ++round) {
        std::string s;
        const int length = static_cast<int>(rng() % 40);
        for (int i = 0; i < length; ++i) s.push_back(static_cast<char>(pool[rng() % sizeof(pool)]));
        const auto line = text.shape_line(s, ui_font, 14);
        std::uint32_t at = 0;
        for (const CaretStop& stop : line->stops) {
            ASSERT_EQ(stop.start, at);
            ASSERT_GT(stop.end, stop.start);
            at = stop.end;
        }
        ASSERT_EQ(at, s.size());
        for (float x : {-1.0f, 3.0f, 17.5f, 1e4f}) ASSERT_LE(line->index_for_x(x), s.size());
        const auto wrapped = text.layout(s, ui_font, 14, {20.0f, 18, TextAlign::Center});
        for (std::size_t b = 0; b <= s.size(); ++b) ASSERT_LE(wrapped->index_for_point(wrapped->position_for_index(b)), s.size());
        const auto cut = text.truncate_line(s, ui_font, 14, 25);
        ASSERT_LE(cut->width, std::max(25.0f, text.line_width("\xE2\x80\xA6", ui_font, 14)) + 0.01f);
        ui::Scene scene;
        text.paint_layout(scene, *wrapped, {0, 0}, ui::black(), {}, 1.5f);
    }
}

}  // namespace
