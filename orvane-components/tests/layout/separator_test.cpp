/*
 * Lays out and paints separators in small fixed boxes, then compares their bounds and fill quads
 * with exact numbers. Each test hands a builder to show, which lays out a frame, and afterwards
 * reads it back through bounds_of, fill_quad or fills. Sizes are hand-computed from the parent
 * box, while colours are read from the live theme, so a palette change does not break a test but a
 * change of geometry does.
 */
#include <gtest/gtest.h>

#include "orvane/components/separator.hpp"
#include "orvane/components/surface.hpp"
#include "orvane/theme/theme.hpp"

#include "foundation/library_key.hpp"
#include "harness.hpp"

namespace {

using orvane::Orientation;
using orvane::Separator;
using orvane::SeparatorVariant;
using ui::px;

struct SeparatorTest : orvane_test::ComponentTest {};

TEST_F(SeparatorTest, AHorizontalRuleIsOneBorderTallAcrossItsParentWithItsInsets) {
    show([] {
        return ui::div()
            .w(px(200))
            .flex_col()
            .child(ui::div().h(px(5)))
            .child(Separator().id("rule").my(16))
            .child(ui::div().id("below").h(px(5)));
    });
    const ui::Bounds rule = *t.bounds_of("rule");
    EXPECT_EQ(rule, (ui::Bounds{{0, 5 + 16}, {200, 1}}));
    // The 5 px block, the 16 px inset, the 1 px rule and the second inset put this block at y =
    // 38, so the margin must apply below the rule as well as above.
    EXPECT_FLOAT_EQ(t.bounds_of("below")->origin.y, rule.bottom() + 16);
    const auto fill = fill_quad("rule");
    ASSERT_TRUE(fill);
    EXPECT_EQ(fill->background.color, colors().separator);
    EXPECT_EQ(fill->corner_radii, ui::Corners<float>::all(0.5f));  // the 4 px radius, clamped to the hairline
    EXPECT_EQ(node("rule"), nullptr);  // named, but no role: no accessibility node
}

TEST_F(SeparatorTest, AVerticalRuleStaysEightPixelsTallInAShortRow) {
    show([] {
        return ui::div().id("row").flex_row().h(px(4)).child(ui::div().w(px(20))).child(
            Separator().orientation(Orientation::Vertical).id("rule"));
    });
    // The row is only 4 px tall, so the rule must hold a minimum of 8 px and overflow rather than
    // shrink with its parent.
    EXPECT_EQ(t.bounds_of("rule")->size, (ui::Size{1, 8}));
}

TEST_F(SeparatorTest, StrengthsFollowTheSurfacePairInBothThemes) {
    for (const orvane::Theme& theme : {orvane::Theme::light(), orvane::Theme::dark()}) {
        SCOPED_TRACE(theme.name.str());
        // Install the theme before show, so that the painted rule and the colors() read below come
        // from the same palette.
        orvane::ThemeProvider::init_with(theme, app);
        for (SeparatorVariant variant : SeparatorVariant::ALL) {
            show([=] { return ui::div().w(px(50)).child(Separator().variant(variant).id("rule")); });
            const orvane::ThemeColors& c = colors();
            const ui::Hsla expected = variant == SeparatorVariant::Default     ? c.separator
                                      : variant == SeparatorVariant::Secondary ? c.separator_secondary()
                                                                               : c.separator_tertiary();
            EXPECT_EQ(fill_of("rule"), expected) << variant.name();
        }
        // Visible on the surface level each strength is made for.
        EXPECT_NE(colors().separator_tertiary(), colors().surface_tertiary);
    }
}

TEST_F(SeparatorTest, InAToolbarTheRuleIsHalfTheBarAndCentred) {
    show([] {
        return ui::div().w(px(200)).flex_col().child(Separator().in_toolbar(true, orvane::library_key()).id("slot"));
    });
    const ui::Bounds slot = *t.bounds_of("slot");
    EXPECT_EQ(slot.size, (ui::Size{200, 1}));
    // The scene must hold exactly one fill, which is what lets index 0 stand for the mark without
    // an id of its own.
    EXPECT_TRUE(fills().size() == 1u);
    const ui::Quad mark = fills().at(0);
    // Half of 200 px is 100, and centring it leaves 50 px on either side.
    EXPECT_EQ(mark.bounds, (ui::Bounds{{50, slot.origin.y}, {100, 1}}));
    EXPECT_FALSE(fill_of("slot"));  // the slot itself paints nothing

    show([] {
        return ui::div().flex_row().h(px(36)).child(ui::div().w(px(20))).child(
            Separator().orientation(Orientation::Vertical).in_toolbar(true, orvane::library_key()).id("slot"));
    });
    EXPECT_EQ(t.bounds_of("slot")->size, (ui::Size{1, 36}));
    // The 20 px sibling sets x, and (36 - 18) / 2 gives the 9 px above the tick.
    EXPECT_EQ(fills().at(0).bounds, (ui::Bounds{{20, 9}, {1, 18}}));  // an 18 px tick in a 36 px bar
}

}  // namespace
