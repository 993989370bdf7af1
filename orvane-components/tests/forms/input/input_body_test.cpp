// The multi-line body in the headless window: paragraphs, caret, selection and hit testing.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "harness.hpp"
#include "orvane/components/input.hpp"
#include "ui/text/text_elements.hpp"

namespace {

using orvane::CharRange;
using orvane::MultilineBody;
using ui::AnyElement;
using ui::App;
using ui::Window;
namespace input = orvane::input;

// The two colours differ in alpha alone. highlight() compares the whole colour, so a quad filled
// with CARET is not taken for a selection.
const ui::Hsla CARET = ui::hsla(0.6f, 0.9f, 0.5f, 1);
const ui::Hsla SELECTION = ui::hsla(0.6f, 0.9f, 0.5f, 0.24f);
const std::string WRAPPED =
    "Typing into a field that wraps keeps every glyph where it was while the caret moves along the rows";
// Each of the four Hebrew letters takes two bytes, so this is 16 bytes but 12 chars, and a mix-up
// of byte and char offsets would show.
const std::string MIXED = "One \xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D two";  // Hebrew inside Latin

struct Body : orvane_test::ComponentTest {
    Body() : ComponentTest({{400, 400}}) {}
    // The body records the bounds of its paragraphs here while it is laid out; the tests read them
    // and pass them on to char_at_point.
    orvane::util::BoundsListCell paragraphs = std::make_shared<std::vector<ui::Bounds>>();
    ui::text::Font font = ui::text_font(ui::TextStyle{});

    void show_body(std::string value, std::size_t cursor, std::optional<CharRange> selection, bool focused = true) {
        // The arguments are copied because the builder can run again for a later frame, after this
        // call has returned.
        show([=, this](Window&, App& app) -> AnyElement {
            MultilineBody body{value, cursor, selection, focused, "caret", 18.2f, CARET, SELECTION, paragraphs};
            return ui::div()
                .w(ui::px(200))
                .p(ui::px(10))
                .text_size(14.0f)
                .line_height(ui::LineHeight::pixels(20))
                .child(input::multiline_body(body, app));
        });
    }
    std::optional<ui::Bounds> caret() { return t.bounds_of("caret"); }
    std::vector<ui::Bounds> highlight() {
        std::vector<ui::Bounds> out;
        for (const auto& q : t.scene().quads()) {
            if (q.background.color == SELECTION) out.push_back(q.bounds);
        }
        return out;
    }
    std::vector<ui::Bounds> glyphs() {
        std::vector<ui::Bounds> out;
        for (const auto& s : t.scene().monochrome_sprites()) out.push_back(s.bounds);
        return out;
    }
    // The paragraph (by recorded bounds) a rectangle lies in.
    std::size_t paragraph_of(const ui::Bounds& b) {
        // The centre is tested and not the whole rectangle, since a highlight may reach 1 px
        // beyond its paragraph. The 99 matches no real index, so a miss fails the comparison.
        for (std::size_t i = 0; i < paragraphs->size(); ++i) {
            if ((*paragraphs)[i].contains({b.left() + b.size.width / 2, b.top() + b.size.height / 2})) return i;
        }
        return 99;
    }
};

TEST_F(Body, ParagraphsSplitAtNewlinesAndTheCaretStaysOnItsLine) {
    // Offsets count the newlines: a is 0, b is 2, and 4 is the end, after the last newline.
    show_body("a\nb\n", 4, std::nullopt);
    ASSERT_EQ(paragraphs->size(), 3u) << "a trailing newline leaves an empty last paragraph";
    EXPECT_EQ(paragraph_of(*caret()), 2u);
    EXPECT_FLOAT_EQ((*paragraphs)[2].size.height, 20) << "an empty paragraph keeps its line";
    show_body("a\nb\n", 1, std::nullopt);
    EXPECT_EQ(paragraph_of(*caret()), 0u) << "the end of line one, not the start of line two";
    show_body("a\nb\n", 2, std::nullopt);
    EXPECT_EQ(paragraph_of(*caret()), 1u);
    show_body("a\nb\n", 1, std::nullopt, false);
    EXPECT_FALSE(caret()) << "no caret without focus";
}

TEST_F(Body, ASelectionAcrossThreeLinesHighlightsTheirSelectedPartsAndHidesTheCaret) {
    // The lines start at 0, 5 and 10, so the range 2 to 12 covers "cd", "efgh" and "ij".
    show_body("abcd\nefgh\nijkl", 2, CharRange{2, 12});
    const std::vector<ui::Bounds> rects = highlight();
    ASSERT_EQ(rects.size(), 3u);
    EXPECT_EQ(paragraph_of(rects[0]), 0u);
    EXPECT_EQ(paragraph_of(rects[1]), 1u);
    EXPECT_EQ(paragraph_of(rects[2]), 2u);
    EXPECT_GT(rects[0].left(), (*paragraphs)[0].left() + 5) << "the tail of line one";
    EXPECT_LT(rects[2].left(), (*paragraphs)[2].left()) << "the head of line three, 1 px beyond its first glyph";
    EXPECT_GT(rects[1].size.width, rects[2].size.width) << "the whole of line two";
    EXPECT_FALSE(caret());
}

TEST_F(Body, WrappedAndMixedTextKeepTheirGlyphsWhereverTheCaretOrSelectionIs) {
    for (const std::string& value : {WRAPPED, MIXED + "\n" + WRAPPED}) {
        // The unfocused body without a selection gives the reference positions for the comparisons
        // below.
        show_body(value, 0, std::nullopt, false);
        const std::vector<ui::Bounds> plain = glyphs();
        const std::vector<ui::Bounds> laid = *paragraphs;
        // Caret positions are chars, so the byte length is converted before it bounds the loop.
        const std::size_t count = input::byte_to_char(value, value.size());
        for (std::size_t at = 0; at <= count; at += 7) {
            show_body(value, at, std::nullopt);
            EXPECT_EQ(glyphs(), plain) << "caret at " << at;
            EXPECT_EQ(*paragraphs, laid);
            // The first pass gives the empty range 0 to 0, the second 3 to 7.
            show_body(value, at, CharRange{at / 2, at});
            EXPECT_EQ(glyphs(), plain) << "selection to " << at;
        }
    }
}

TEST_F(Body, APointOnTheThirdVisualRowMapsToTheCharDrawnThere) {
    show_body("first\n" + WRAPPED, 0, std::nullopt);
    ASSERT_EQ(paragraphs->size(), 2u);
    const ui::Bounds second = (*paragraphs)[1];
    // This separate layout must use the width, font size 14 and line height 20 of show_body, or
    // its rows would not match those drawn.
    ui::text::WrapOptions wrap;
    wrap.width = second.size.width;
    wrap.line_height = 20;
    const auto laid = ui::text_system(app).layout(WRAPPED, font, 14, wrap);
    ASSERT_GE(laid->lines.size(), 3u);
    EXPECT_FLOAT_EQ(second.size.height, laid->height()) << "the whole paragraph is recorded, not its first row";
    // The middle of the fourth cluster of the third row.
    const auto& row = laid->lines[2];
    const auto& stop = row.line.stops[3];
    // The shift of 0.1 px puts the point just left of the cluster's middle, where the cluster's
    // start is the expected answer. Adding 10 aims at the middle of a row 20 high.
    const ui::Point point{second.left() + row.x + (stop.left + stop.right) / 2 - 0.1f, second.top() + row.y + 10};
    const auto hit = input::char_at_point("first\n" + WRAPPED, point, *paragraphs, font, 14, 20, t.window());
    ASSERT_TRUE(hit);
    // The 6 counts "first" and its newline; stop.start is a byte offset within the second
    // paragraph and has to be converted to chars.
    EXPECT_EQ(*hit, 6 + input::byte_to_char(WRAPPED, stop.start));
    // The caret drawn at that char stands on that row.
    show_body("first\n" + WRAPPED, *hit, std::nullopt);
    // The point lies at mid-row, so the caret's centre has to agree with it.
    EXPECT_NEAR(caret()->top() + caret()->size.height / 2, point.y, 1);
}

TEST_F(Body, PointsBelowTheTextOrOnAnEmptyLineAndBeforeAnyLayout) {
    // Nothing has been shown yet, so the list of bounds is empty and the answer is no position, as
    // opposed to position 0.
    EXPECT_EQ(input::char_at_point("ab", {10, 10}, *paragraphs, font, 14, 20, t.window()), std::nullopt);
    show_body("ab\n\ncd", 0, std::nullopt);
    const ui::Bounds empty = (*paragraphs)[1];
    // The empty line has one position, 3, between the newlines at 2 and 3 and the "c" at 4,
    // however far right the point is.
    EXPECT_EQ(input::char_at_point("ab\n\ncd", {empty.left() + 50, empty.top() + 5}, *paragraphs, font, 14, 20,
                                   t.window()),
              3u);
    EXPECT_EQ(input::char_at_point("ab\n\ncd", {300, 390}, *paragraphs, font, 14, 20, t.window()), 6u)
        << "below the last paragraph, right of its end";
    // A point above the text falls back to the start of the first paragraph.
    EXPECT_EQ(input::char_at_point("ab\n\ncd", {0, -50}, *paragraphs, font, 14, 20, t.window()), 0u);
}

}  // namespace
