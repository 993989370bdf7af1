/*
 * Renders key caps and measures their fill, glyphs and size, then checks the key table without a
 * window. Caps are wrapped in a div with the id "key" where a test needs to look up their fill or
 * bounds, since the cap is given no id of its own. Fixed-size boxes stand in for text where exact
 * spacing matters.
 */
#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "orvane/components/kbd.hpp"
#include "orvane/theme/theme.hpp"

#include "ui/text/text_elements.hpp"

#include "harness.hpp"

namespace {

using orvane::Kbd;
using orvane::KbdAbbr;
using orvane::KbdContent;
using orvane::KbdKey;
using orvane::KbdVariant;
using ui::px;

struct KbdTest : orvane_test::ComponentTest {};

TEST_F(KbdTest, AKeyCapIsTwentyFourPixelsOfMutedMediumText) {
    show([] { return ui::div().id("key").child(Kbd().child(ui::Text("K"))); });
    const auto cap = fill_quad("key");
    ASSERT_TRUE(cap);
    EXPECT_EQ(cap->background.color, colors().default_.color);
    EXPECT_FLOAT_EQ(cap->bounds.size.height, 24);
    EXPECT_EQ(cap->corner_radii, ui::Corners<float>::all(8));
    ASSERT_EQ(t.scene().monochrome_sprites().size(), 1u);
    const ui::MonochromeSprite& glyph = t.scene().monochrome_sprites()[0];
    EXPECT_EQ(glyph.color, colors().muted);
    // The glyph's painted box need not fill the width the text takes in layout, so the 8 px
    // padding is checked to within 1.5 px on both sides.
    EXPECT_NEAR(glyph.bounds.left() - cap->bounds.left(), 8, 1.5f);
    EXPECT_NEAR(cap->bounds.right() - glyph.bounds.right(), 8, 1.5f);

    // The light key keeps everything but the fill; a radius changes only the corners.
    show([] { return ui::div().id("key").child(Kbd().variant(KbdVariant::Light).radius(3).child(ui::Text("K"))); });
    // With no fill to measure, the height below comes from the wrapper's layout bounds instead.
    EXPECT_FALSE(fill_quad("key"));
    EXPECT_FLOAT_EQ(t.bounds_of("key")->size.height, 24);
    EXPECT_EQ(t.scene().monochrome_sprites().at(0).color, colors().muted);
}

TEST_F(KbdTest, AChordShowsItsPiecesTwoPixelsApartInOneCap) {
    show([] {
        return Kbd().child(KbdAbbr(KbdKey::Command)).child(KbdAbbr(KbdKey::Shift)).child(KbdContent().child(ui::Text("Z")));
    });
    // One fill for three glyphs shows that the pieces share a cap rather than each drawing its
    // own.
    EXPECT_EQ(fills().size(), 1u);
    EXPECT_EQ(t.scene().monochrome_sprites().size(), 3u);
    show([] {
        // Boxes of known width make the gap exact: the first spans 8 to 18, so the second starts
        // at 20.
        return Kbd().child(ui::div().id("a").w(px(10)).h(px(4))).child(KbdContent().child(ui::div().id("b").w(px(10)).h(px(4))));
    });
    EXPECT_FLOAT_EQ(t.bounds_of("b")->left(), t.bounds_of("a")->right() + 2);
    EXPECT_FLOAT_EQ(t.bounds_of("a")->left(), 8);
}

TEST_F(KbdTest, ALongWordWidensTheCapInsteadOfWrapping) {
    show([] { return ui::div().w(px(40)).flex_row().child(ui::div().id("key").child(Kbd().child(ui::Text("Backspace key")))); });
    // The wrapper is 40 px wide, yet the cap keeps its one-line height and grows past 80, so the
    // text neither wrapped nor shrank to fit.
    EXPECT_FLOAT_EQ(t.bounds_of("key")->size.height, 24);
    EXPECT_GT(fill_quad("key")->bounds.size.width, 80);
}

TEST(KbdKeyTest, TheKeysInOrderWithTheirSymbolsAndSpokenNames) {
    ASSERT_EQ(KbdKey::ALL.size(), 22u);
    EXPECT_EQ(KbdKey::ALL.front(), KbdKey::Command);
    EXPECT_EQ(KbdKey::ALL.back(), KbdKey::Alt);
    struct Row {
        KbdKey key;
        std::string_view symbol, label;
    };
    // A sample of keys, including Fn, whose symbol is plain text.
    for (const Row& r : {Row{KbdKey::Ctrl, "\u2303", "Control"}, Row{KbdKey::CapsLock, "\u21EA", "Caps Lock"},
                         Row{KbdKey::Win, "\u2318", "Win"}, Row{KbdKey::Alt, "\u2325", "Alt"}, Row{KbdKey::Fn, "Fn", "Fn"},
                         Row{KbdKey::Space, "\u2423", "Space"}, Row{KbdKey::PageDown, "\u21DF", "Page Down"}}) {
        EXPECT_EQ(r.key.symbol(), r.symbol) << r.key.name();
        EXPECT_EQ(r.key.label(), r.label);
    }
    // Covers the 15 keys without a row above, which must at least have something to draw.
    for (KbdKey key : KbdKey::ALL) EXPECT_FALSE(key.symbol().empty()) << key.name();
}

}  // namespace
