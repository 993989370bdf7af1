/*
 * Checks where a badge lands on its anchor and what it paints. A fixture places a 40 px anchor at
 * (100, 100), so its right and bottom edges are at 140 and the expected positions are sums on
 * those numbers. The badge is found in the scene by its border, not by an id. On each axis it
 * overhangs the corner by a quarter of its own laid-out size, so the shift depends on the final
 * box.
 */
#include <gtest/gtest.h>

#include "orvane/components/badge.hpp"
#include "orvane/theme/theme.hpp"

#include "ui/text/text_elements.hpp"

#include "harness.hpp"

namespace {

using orvane::Badge;
using orvane::BadgeAnchor;
using orvane::BadgeLabel;
using orvane::BadgePlacement;
using orvane::BadgeVariant;
using orvane::Color;
using orvane::Size;
using ui::px;

struct BadgeTest : orvane_test::ComponentTest {
    // An anchor 40 px square at (100, 100) carrying `badge`.
    void show_on_anchor(std::function<Badge()> badge) {
        show([badge] {
            return ui::div().pl(px(100)).pt(px(100)).child(
                BadgeAnchor().child(ui::div().id("anchor").size(px(40))).child(badge()));
        });
    }
    // The badge's painted box: the fill quad with the page-coloured border.
    ui::Quad badge_quad() {
        for (const ui::Quad& q : fills())
            if (q.border_widths == ui::Edges<float>::all(1)) return q;
        ADD_FAILURE() << "no badge painted";
        return {};
    }
};

TEST_F(BadgeTest, AnEmptyMediumBadgeIsADotOverhangingTheCornerByAQuarter) {
    show_on_anchor([] { return Badge(); });
    const ui::Quad dot = badge_quad();
    // A quarter of 28 is 7, so the right edge is at 147, the left at 119 and the top at 93.
    EXPECT_EQ(dot.bounds, (ui::Bounds{{140 + 7 - 28, 100 - 7}, {28, 28}}));
    EXPECT_EQ(dot.border_color, colors().background);
    EXPECT_EQ(dot.background.color, colors().default_.color);
    EXPECT_EQ(dot.corner_radii, ui::Corners<float>::all(14));  // the 24 px step radius, clamped
}

TEST_F(BadgeTest, ASmallBadgeAtBottomLeftOverhangsFourPixels) {
    show_on_anchor([] { return Badge().size(Size::Sm).placement(BadgePlacement::BottomLeft); });
    // A quarter of 16 is 4, so the box starts at x 96 and, with its bottom at 144, at y 128.
    EXPECT_EQ(badge_quad().bounds, (ui::Bounds{{100 - 4, 140 + 4 - 16}, {16, 16}}));
}

TEST_F(BadgeTest, AGrowingLabelOverhangsAQuarterOfItsGrownWidth) {
    show_on_anchor([] { return Badge().child(BadgeLabel().child(ui::Text("999+"))); });
    const ui::Bounds box = badge_quad().bounds;
    EXPECT_GT(box.size.width, 28);
    EXPECT_FLOAT_EQ(box.size.height, 28);
    // Only the width grew, so the horizontal shift follows the label while the vertical one stays
    // at 7.
    EXPECT_FLOAT_EQ(box.right(), 140 + box.size.width / 4);
    EXPECT_FLOAT_EQ(box.top(), 100 - 7);

    // An sx width changes the box, and the shift follows it.
    show_on_anchor([] { return Badge().sx([](ui::Div d) { return std::move(d).w(px(60)); }).child(ui::Text("New")); });
    EXPECT_FLOAT_EQ(badge_quad().bounds.size.width, 60);
    // A quarter of the 60 px set through sx is 15, so the shift uses the overridden width and not
    // the text's own.
    EXPECT_FLOAT_EQ(badge_quad().bounds.right(), 140 + 15);
}

TEST_F(BadgeTest, VariantsPaintTheirPairAndOverridesReplaceTheStep) {
    const orvane::ThemeColors& c = colors();
    const orvane::RoleColor& danger = c.role(Color::Danger);
    struct Row {
        BadgeVariant variant;
        ui::Hsla fill, label;
    };
    // Only Primary uses the full role colour as its fill. Secondary keeps the neutral fill and
    // shows the role in its label alone, and Soft tints both.
    for (const Row& r : {Row{BadgeVariant::Primary, danger.color, danger.foreground},
                         Row{BadgeVariant::Secondary, c.default_.color, danger.soft_foreground(c.foreground)},
                         Row{BadgeVariant::Soft, danger.soft(), danger.soft_foreground(c.foreground)}}) {
        SCOPED_TRACE(r.variant.name());
        show_on_anchor([&] { return Badge().variant(r.variant).color(Color::Danger).child(ui::Text("3")); });
        EXPECT_EQ(badge_quad().background.color, r.fill);
        // The label is a single character, so the first sprite in the scene is the label.
        EXPECT_EQ(t.scene().monochrome_sprites().at(0).color, r.label);
    }
    show_on_anchor([] {
        return Badge().text_size(14).radius(4).sx([](ui::Div d) { return std::move(d).rounded_tl(0); }).child(ui::Text("3"));
    });
    const ui::Quad q = badge_quad();
    EXPECT_FLOAT_EQ(q.bounds.size.height, 28);  // a 1.34 × 14 px line still fits the minimum box
    // The sx step comes after radius, so it replaces the top-left corner and leaves the other
    // three at 4.
    EXPECT_EQ(q.corner_radii, (ui::Corners<float>{0, 4, 4, 4}));
}

// The row is 30 px wide and the anchor's content 40 px. A flex item that could shrink would be
// squeezed to 30, which would also move the corner the badge is placed on.
TEST_F(BadgeTest, TheAnchorHugsItsContentAndIsNotCompressed) {
    show([] {
        return ui::div().w(px(30)).flex_row().child(BadgeAnchor().child(
            ui::div().id("anchor").size(px(40))));
    });
    EXPECT_FLOAT_EQ(t.bounds_of("anchor")->size.width, 40);
}

}  // namespace
