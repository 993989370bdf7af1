/*
 * Renders chips in a 400 by 200 test window and compares the painted quads, glyphs and layout
 * bounds with values taken from the active theme or worked out from padding and line height. A
 * typical test passes show() a builder, then reads the frame through the fixture's helpers, so
 * each read reflects the latest show. Paint and metric rules are also checked by calling
 * orvane::detail functions directly, which needs no frame. Later cases cover how builder calls
 * override one another, how children survive moves, and how a long label wraps.
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "orvane/components/chip.hpp"
#include "orvane/theme/theme.hpp"
#include "ui/text/text_elements.hpp"

#include "harness.hpp"

namespace {

using orvane::Chip;
using orvane::ChipLabel;
using orvane::ChipVariant;
using orvane::Color;
using orvane::Size;
using ui::px;

struct ChipTest : orvane_test::ComponentTest {
    ChipTest() : ComponentTest({.window = {400, 200}}) {}

    // Expects one filled quad in the frame and returns it. The quad is copied into last_ because
    // the vector is local and a reference into it would dangle on return. The next call overwrites
    // that copy, so a reference held across a second show() and only_fill() would show the new
    // quad. An empty frame records a failure and yields a blank quad, so the caller's remaining
    // checks still run.
    const ui::Quad& only_fill() {
        static ui::Quad none{};
        const std::vector<ui::Quad> all = fills();
        EXPECT_EQ(all.size(), 1u);
        if (all.empty()) return none;
        last_ = all.front();
        return last_;
    }
    // An id that was not laid out gives zero bounds instead of dereferencing an empty optional, so
    // the position checks fail with numbers.
    ui::Bounds bounds(const ui::ElementId& id) { return t.bounds_of(id).value_or(ui::Bounds{}); }

private:
    ui::Quad last_{};
};

ChipLabel text_label(const char* text) {
    return ChipLabel().child(ui::Text(ui::SharedString(std::string_view(text))));
}

TEST_F(ChipTest, TheDefaultChipIsASecondaryDefaultMediumPill) {
    show([] { return Chip().child(text_label("New")); });
    const ui::Quad& fill = only_fill();
    EXPECT_EQ(fill.background.color, colors().default_.color);
    EXPECT_FLOAT_EQ(fill.bounds.size.height, 2 + 20 + 2);  // a 20 px line inside 2 px padding
    EXPECT_TRUE(fill.border_widths == ui::Edges<float>{});
    EXPECT_EQ(t.accessibility_tree().size(), 0u);  // a plain label: no id, so no node of its own
    ASSERT_FALSE(t.scene().monochrome_sprites().empty());
    for (const ui::MonochromeSprite& glyph : t.scene().monochrome_sprites()) {
        EXPECT_EQ(glyph.color, colors().default_.foreground);
        // With 8 px of chip padding and 2 px of label padding, a glyph may start no further left
        // than 10 px inside the fill.
        EXPECT_GE(glyph.bounds.origin.x, fill.bounds.origin.x + 8 + 2);  // chip and label padding
    }
}

TEST_F(ChipTest, EachVariantAndColourPaintsItsFillAndLabel) {
    for (ChipVariant variant : ChipVariant::ALL) {
        for (Color color : Color::ALL) {
            SCOPED_TRACE(testing::Message() << variant.name() << " " << color.name());
            show([=] { return Chip().variant(variant).color(color).child(text_label("Tag")); });
            const orvane::ThemeColors& c = colors();
            const orvane::RoleColor& role = c.role(color);
            // The label colour for variants without a solid fill. Default has its own foreground
            // in the theme, while the other colours derive theirs from the role and the theme's
            // foreground.
            const ui::Hsla muted =
                color == Color::Default ? c.default_.foreground : role.soft_foreground(c.foreground);
            // Stays empty for a variant that paints no background, which is then checked as zero
            // quads rather than as a transparent one.
            std::optional<ui::Hsla> fill;
            ui::Hsla label = muted;
            switch (variant) {
                case ChipVariant::Primary:
                    // Primary alone replaces the label colour, since its text sits on the full
                    // role colour.
                    fill = role.color, label = role.foreground;
                    break;
                case ChipVariant::Secondary:
                    fill = c.default_.color;
                    break;
                case ChipVariant::Tertiary:
                    break;
                case ChipVariant::Soft:
                    fill = role.soft();
                    break;
            }
            const std::vector<ui::Quad> quads = fills();
            if (fill) {
                ASSERT_EQ(quads.size(), 1u);
                EXPECT_EQ(quads[0].background.color, *fill);
            } else {
                EXPECT_TRUE(quads.empty());
            }
            ASSERT_FALSE(t.scene().monochrome_sprites().empty());
            EXPECT_EQ(t.scene().monochrome_sprites()[0].color, label);
            if (variant == ChipVariant::Soft) {
                // The fill was compared with role.soft() above, which would also hold if soft()
                // returned the full colour unchanged. This rules that out.
                EXPECT_NE(*fill, role.color);
            }
        }
    }
}

TEST_F(ChipTest, SecondaryAndTertiaryShareTheLabelButNotTheFill) {
    for (Color color : Color::ALL) {
        const auto secondary = orvane::detail::chip_paint(colors(), ChipVariant::Secondary, color);
        const auto tertiary = orvane::detail::chip_paint(colors(), ChipVariant::Tertiary, color);
        // The Secondary fill is the same neutral for each colour; the colour argument reaches the
        // label alone.
        EXPECT_EQ(secondary.fill, colors().default_.color);
        EXPECT_EQ(tertiary.fill, std::nullopt);
        EXPECT_EQ(secondary.label, tertiary.label);
    }
    // Equal labels in the loop would also result if both variants ignored the colour, so one role
    // is shown to differ from the default foreground.
    EXPECT_NE(orvane::detail::chip_paint(colors(), ChipVariant::Secondary, Color::Danger).label,
              colors().default_.foreground);
}

TEST_F(ChipTest, SizeStepsAndTextSizesSetPaddingAndLineHeight) {
    // One row of inputs and expected metrics. An empty text_size leaves the font to the size step.
    struct Case {
        Size size;
        std::optional<float> text_size;
        float padding_x, padding_y, font, line;
    };
    // Padding follows the size step and line height follows the font. Lg with a 12 px text keeps
    // its 12 and 4 px padding but drops to a 16 px line, so the chip is 16 + 2 * 4 = 24 px high.
    // Md with 16 px text gives 24 + 2 * 2 = 28.
    const Case cases[] = {
        {Size::Sm, {}, 4, 0, 12, 20},    {Size::Md, {}, 8, 2, 12, 20},     {Size::Lg, {}, 12, 4, 14, 20},
        {Size::Md, 16.0f, 8, 2, 16, 24}, {Size::Lg, 12.0f, 12, 4, 12, 16}, {Size::Md, 13.0f, 8, 2, 13, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.size.name() << " " << c.text_size.value_or(0));
        // The extra parentheses around the expected value keep the preprocessor from splitting the
        // macro's arguments at the commas inside the braces.
        EXPECT_EQ(orvane::detail::chip_metrics(c.size, c.text_size),
                  (orvane::detail::ChipMetrics{c.padding_x, c.padding_y, c.font, c.line}));
        show([&] {
            Chip chip = Chip().size(c.size).child(text_label("Chip"));
            if (c.text_size) chip.text_size(*c.text_size);
            return chip;
        });
        EXPECT_FLOAT_EQ(only_fill().bounds.size.height, c.line + 2 * c.padding_y);
    }
}

TEST_F(ChipTest, OnlyTheLabelSlotAddsPaddingAndTheGapSeparatesChildren) {
    show([] {
        return Chip()
            .child(ui::div().id("icon").size(px(12)))
            .child(ChipLabel().child(ui::div().id("text").w(px(30)).h(px(10))))
            .child(ui::div().id("trail").size(px(8)));
    });
    const ui::Bounds chip = only_fill().bounds;
    const ui::Bounds icon = bounds("icon"), text = bounds("text"), trail = bounds("trail");
    // The icon is a plain child, so only the chip's 8 px lies before it.
    EXPECT_FLOAT_EQ(icon.origin.x, chip.origin.x + 8);
    EXPECT_FLOAT_EQ(text.origin.x, icon.origin.x + 12 + 2 + 2);  // the gap, then the label's own padding
    EXPECT_FLOAT_EQ(trail.origin.x, text.origin.x + 30 + 2 + 2);
    // The terms run left to right: padding, icon, gap, padded label, gap, trailing box, padding,
    // 74 px in total.
    EXPECT_FLOAT_EQ(chip.size.width, 8 + 12 + 2 + (2 + 30 + 2) + 2 + 8 + 8);
    // Centred on the cross axis.
    EXPECT_FLOAT_EQ(icon.origin.y + icon.size.height / 2, chip.origin.y + chip.size.height / 2);
    EXPECT_FLOAT_EQ(trail.origin.y + trail.size.height / 2, chip.origin.y + chip.size.height / 2);
}

TEST_F(ChipTest, RadiusReplacesTheSoftRadiusAndSxWinsLast) {
    // Large enough that painting does not clamp the corners to half the height.
    show([] {
        // Half of 40 is 20, which leaves room for the 16 px radius. A default chip is 24 px high
        // and would cap it at 12.
        return Chip().sx([](ui::Div d) { return std::move(d).w(px(100)).h(px(40)); }).child(text_label("A"));
    });
    {
        const ui::Quad& q = only_fill();
        EXPECT_EQ(q.corner_radii, ui::Corners<float>::all(16));
    }
    show([] { return Chip().radius(4).child(text_label("A")); });
    {
        const ui::Quad& q = only_fill();
        EXPECT_EQ(q.corner_radii, ui::Corners<float>::all(4));
    }
    show([] {
        return Chip()
            .radius(4)
            .sx([](ui::Div d) { return std::move(d).rounded_tl(10).bg(ui::rgb(0x102030)); })
            .sx([](ui::Div d) { return std::move(d).bg(ui::rgb(0x405060)); })
            .child(text_label("A"));
    });
    // The two sx functions run in order on the same div. The second replaces the background but
    // leaves the first one's 10 px top left corner, and the corners neither touches keep the 4
    // from radius().
    const ui::Quad& q = only_fill();
    EXPECT_FLOAT_EQ(q.corner_radii.top_left, 10);
    EXPECT_FLOAT_EQ(q.corner_radii.top_right, 4);
    EXPECT_FLOAT_EQ(q.corner_radii.bottom_left, 4);
    EXPECT_EQ(q.background.color, ui::rgb(0x405060));
}

TEST_F(ChipTest, ChildrenSurviveABuilderAssignedToItself) {
    show([] {
        Chip chip = Chip().child(ui::div().id("first").size(px(5)));
        // The result is assigned to the object it was built from. Where a builder returns a
        // reference to itself this is a self-move, which must not empty the list of children.
        chip = std::move(chip).child(ui::div().id("second").size(px(5)));
        ChipLabel label;
        label = std::move(label).child(ui::div().id("third").size(px(5)));
        chip = std::move(chip).child(std::move(label));
        return chip;
    });
    EXPECT_TRUE(t.bounds_of("first"));
    EXPECT_TRUE(t.bounds_of("second"));
    EXPECT_TRUE(t.bounds_of("third"));
}

TEST_F(ChipTest, ALabelConstrainedByItsParentWraps) {
    t.render([](ui::Window&, ui::App&) -> ui::AnyElement {
        return ui::div().w(px(80)).flex_col().items_start().child(
            Chip().child(text_label("a long label that cannot fit on one line")));
    });
    t.draw();
    // Two 20 px lines and 4 px of padding make 44, less half a pixel of tolerance. A single line
    // would give 24, so passing means the text wrapped.
    EXPECT_GT(only_fill().bounds.size.height, 2 + 2 * 20 + 2 - 0.5f);
}

TEST(ChipVariantTest, ListsTheFourVariantsInOrderWithTheirLabels) {
    std::vector<std::string_view> labels;
    for (ChipVariant v : ChipVariant::ALL) labels.push_back(v.label());
    EXPECT_EQ(labels, (std::vector<std::string_view>{"Primary", "Secondary", "Tertiary", "Soft"}));
    EXPECT_EQ(ChipVariant{},
              ChipVariant::Primary);  // the enum's first member; the chip defaults to Secondary
}

}  // namespace
