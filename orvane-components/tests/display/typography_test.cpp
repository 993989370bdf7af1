/*
 * Lays out text blocks in a test window and checks them by what was painted: box heights looked up
 * by element id, glyph sprites for ink position, width and colour, and filled quads for the chip
 * behind code. Each show() replaces the scene, so a value to be compared across two layouts is
 * saved before the next show(). The plain test at the start pins down kinds, metrics and weights
 * without a window, and the layout tests then meet the same line heights as measured box heights.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "orvane/components/typography.hpp"
#include "orvane/theme/theme.hpp"

#include "harness.hpp"

namespace {

using orvane::FontWeight;
using orvane::ParagraphSize;
using orvane::Prose;
using orvane::TextAlign;
using orvane::TextColor;
using orvane::Typography;
using orvane::TypographyType;
using ui::px;

struct TypographyTest : orvane_test::ComponentTest {
    // The width of the glyph run the block paints.
    float ink_width() {
        // The edges start inverted so that the first sprite replaces both. With no sprites the
        // result is a huge negative number, not 0.
        float left = 1e9f, right = -1e9f;
        for (const ui::MonochromeSprite& g : t.scene().monochrome_sprites()) {
            left = std::min(left, g.bounds.left());
            right = std::max(right, g.bounds.right());
        }
        return right - left;
    }
};

TEST(TypographyTypeTest, LevelsMapToHeadingsAndEachKindHasItsMetrics) {
    struct Case {
        std::uint8_t level;
        TypographyType kind;
    };
    // Level 0 and anything past 5 are H6.
    for (const Case c : {Case{0, TypographyType::H6}, Case{1, TypographyType::H1}, Case{3, TypographyType::H3},
                         Case{5, TypographyType::H5}, Case{6, TypographyType::H6}, Case{9, TypographyType::H6}}) {
        // The cast makes a failure print the level as a number; a std::uint8_t would be streamed
        // as a character.
        EXPECT_EQ(TypographyType::heading(c.level), c.kind) << int(c.level);
    }
    // The second metric is the line height: an H6 block measures 24 px in the next test.
    EXPECT_EQ(TypographyType(TypographyType::H6).metrics(), (orvane::TypographyMetrics{16, 24}));
    EXPECT_EQ(TypographyType(TypographyType::H3).metrics(), (orvane::TypographyMetrics{24, 32}));
    EXPECT_EQ(TypographyType(TypographyType::H6).default_weight(), FontWeight::Semibold);
    EXPECT_EQ(TypographyType(TypographyType::BodySm).default_weight(), FontWeight::Normal);
    EXPECT_FLOAT_EQ(FontWeight(FontWeight::Bold).value(), 700);
}

TEST_F(TypographyTest, ABlockIsOneLineOfItsKindInTheChosenColour) {
    // Level 9 falls back to H6, hence the 24 px line.
    show([] { return ui::div().id("t").child(Typography::heading(9, "Heading")); });
    EXPECT_FLOAT_EQ(t.bounds_of("t")->size.height, 24);
    EXPECT_EQ(t.scene().monochrome_sprites().at(0).color, colors().foreground);

    show([] { return ui::div().id("t").child(Typography::paragraph(ParagraphSize::Xs, "Note").color(TextColor::Muted)); });
    EXPECT_FLOAT_EQ(t.bounds_of("t")->size.height, 20);
    EXPECT_EQ(t.scene().monochrome_sprites().at(0).color, colors().muted);
    EXPECT_TRUE(fills().empty());  // only code draws a chip
}

TEST_F(TypographyTest, AWeightOverrideReplacesTheHeadingWeight) {
    show([] { return Typography("Weights").kind(TypographyType::H2); });
    // Read before the next show(), which replaces the glyphs being measured.
    const float semibold = ink_width();
    show([] { return ui::div().id("t").child(Typography("Weights").kind(TypographyType::H2).weight(FontWeight::Normal)); });
    // The H2 line height stays at 36 although the weight is no longer the heading's own.
    EXPECT_FLOAT_EQ(t.bounds_of("t")->size.height, 36);
    EXPECT_LT(ink_width(), semibold);  // regular glyphs are narrower
}

TEST_F(TypographyTest, CodeIsAChipThatKeepsItsShapeWhenRadiusOrFamilyChange) {
    show([] { return ui::div().id("t").child(Typography::code("let x")); });
    auto chip = fill_quad("t");
    ASSERT_TRUE(chip);
    EXPECT_EQ(chip->background.color, colors().default_.color);
    EXPECT_EQ(chip->corner_radii, ui::Corners<float>::all(6));
    // A 20 px line with 2 px of padding above and below.
    EXPECT_FLOAT_EQ(chip->bounds.size.height, 2 + 20 + 2);
    const ui::MonochromeSprite first = t.scene().monochrome_sprites().at(0);
    // At least 6 px of side padding. It is a lower bound because a glyph's ink may begin a little
    // after its origin.
    EXPECT_GE(first.bounds.left(), chip->bounds.left() + 6);

    show([] { return ui::div().id("t").child(Typography::code("let x").radius(2).font_family("Inter")); });
    chip = fill_quad("t");
    ASSERT_TRUE(chip);
    EXPECT_EQ(chip->corner_radii, ui::Corners<float>::all(2));
    // Neither the new radius nor the new family may change the chip's height.
    EXPECT_FLOAT_EQ(chip->bounds.size.height, 24);
    // A radius on any other kind shows nothing.
    show([] { return Typography("Body").radius(12); });
    // No quad at all: a radius alone does not bring a background with it.
    EXPECT_TRUE(fills().empty());
}

TEST_F(TypographyTest, TruncationKeepsOneLineWhereWrappingWouldNot) {
    const ui::SharedString text = "A sentence far too long for a narrow block of text";
    show([&] { return ui::div().id("t").w(px(120)).child(Typography(text)); });
    // One body line is 28 px high, so anything taller has wrapped within the 120 px.
    EXPECT_GT(t.bounds_of("t")->size.height, 28);
    const std::size_t wrapped_glyphs = t.scene().monochrome_sprites().size();
    show([&] { return ui::div().id("t").w(px(120)).child(Typography(text).truncate(true)); });
    EXPECT_FLOAT_EQ(t.bounds_of("t")->size.height, 28);
    // Truncating drops glyphs from the scene; it does not merely hide the lines after the first.
    EXPECT_LT(t.scene().monochrome_sprites().size(), wrapped_glyphs);
    // The right edge is compared with the width itself, which relies on the box starting at x = 0.
    // The extra half pixel allows for glyph rounding.
    for (const ui::MonochromeSprite& g : t.scene().monochrome_sprites()) EXPECT_LE(g.bounds.right(), 120.5f);
}

TEST_F(TypographyTest, AlignmentPlacesTheLineAndJustifySetsLikeStart) {
    // Each call lays the line out afresh, so the edges compared below come from separate scenes.
    const auto left_edge = [&](TextAlign align) {
        show([=] { return ui::div().w(px(300)).child(Typography("Mid").align(align)); });
        return t.scene().monochrome_sprites().at(0).bounds.left();
    };
    const float start = left_edge(TextAlign::Start);
    EXPECT_FLOAT_EQ(left_edge(TextAlign::Justify), start);
    // A centred line of width w starts at (300 - w) / 2, which is past 100 px while the word is
    // narrower than 100 px.
    EXPECT_GT(left_edge(TextAlign::Center), start + 100);
    EXPECT_GT(left_edge(TextAlign::End), left_edge(TextAlign::Center));
}

// In a column that packs its items to the start, as the gallery's `col` does, a centred or end-aligned
// block still spans the column: its line sits against the column's width, set by a wider sibling.
TEST_F(TypographyTest, AlignmentHoldsInAColumnThatPacksItsItemsToTheStart) {
    const auto line = [&](TextAlign align) {
        show([=] {
            return ui::div()
                .flex()
                .flex_col()
                .items_start()
                .child(ui::div().id("wide").w(px(300)).h(px(4)))
                .child(Typography("Mid").align(align));
        });
        const ui::Bounds glyph = t.scene().monochrome_sprites().at(0).bounds;
        // Measured from the wide sibling, so the result does not depend on where the column
        // stands.
        return glyph.left() - t.bounds_of("wide")->left();
    };
    EXPECT_LT(line(TextAlign::Start), 10);
    // This is the first glyph's left edge, not the line's middle: a word 30 px wide starts at 150
    // - 15 = 135, within the tolerance. A block shrunk to its text would give about 0 for all
    // three alignments.
    EXPECT_NEAR(line(TextAlign::Center), 150, 20);
    EXPECT_GT(line(TextAlign::End), 270);
}

TEST_F(TypographyTest, TheTextComesBeforeTheChildrenAndProseKeepsTheirSizes) {
    show([] {
        return Prose().child(Typography("Title").kind(TypographyType::H4).child(ui::div().id("after").h(px(4))));
    });
    // The H4 line takes 28 px and the child starts right below it, so the text came first and
    // Prose added no space above.
    EXPECT_FLOAT_EQ(t.bounds_of("after")->origin.y, 28);
    show([] { return ui::div().id("p").child(Prose()); });
    EXPECT_FLOAT_EQ(t.bounds_of("p")->size.height, 0);
}

}  // namespace
