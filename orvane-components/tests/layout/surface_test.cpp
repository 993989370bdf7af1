/*
 * Wraps a surface in a div with an id, because the lookups go by id, and checks what the surface
 * paints and how it spaces its children. One test walks through every variant and compares fill
 * and text colour with the current theme. The other measures padding and gap with blocks of known
 * size.
 */
#include <gtest/gtest.h>

#include <string_view>

#include <optional>

#include "orvane/components/surface.hpp"
#include "orvane/theme/theme.hpp"

#include "ui/text/text_elements.hpp"

#include "harness.hpp"

namespace {

using orvane::Surface;
using orvane::SurfaceVariant;
using ui::px;

struct SurfaceTest : orvane_test::ComponentTest {};

// A fixed 40 by 10 px child, so that expected offsets can be added up by hand.
ui::Div block(std::string_view id) { return ui::div().id(ui::ElementId(id)).w(px(40)).h(px(10)); }

TEST_F(SurfaceTest, EachVariantFillsItsLevelAndSetsItsTextColour) {
    for (SurfaceVariant variant : SurfaceVariant::ALL) {
        SCOPED_TRACE(variant.name());
        show([=] { return ui::div().id("surface").child(Surface().variant(variant).child(ui::Text("Label"))); });
        const orvane::ThemeColors& c = colors();
        // Left empty, this expects no fill at all, which is the Transparent case and differs from
        // a fill with a see-through colour.
        std::optional<ui::Hsla> fill;
        ui::Hsla text = c.foreground;
        switch (variant) {
            case SurfaceVariant::Transparent:
                break;
            case SurfaceVariant::Default:
                fill = c.surface.background, text = c.surface.foreground;
                break;
            case SurfaceVariant::Secondary:
                fill = c.surface_secondary;  // the page foreground, not the surface's
                break;
            case SurfaceVariant::Tertiary:
                fill = c.surface_tertiary;
                break;
        }
        EXPECT_EQ(fill_of("surface"), fill);
        // Stops the test when no glyph was painted, since the next line indexes the first sprite.
        ASSERT_FALSE(t.scene().monochrome_sprites().empty());
        EXPECT_EQ(t.scene().monochrome_sprites()[0].color, text);
    }
}

TEST_F(SurfaceTest, PaddingAndGapSpaceTheChildrenInAColumn) {
    show([] {
        return ui::div().id("surface").child(
            Surface().variant(SurfaceVariant::Transparent).padding(12).gap(6).child(block("a")).child(block("b")));
    });
    const ui::Bounds a = *t.bounds_of("a"), b = *t.bounds_of("b"), surface = *t.bounds_of("surface");
    EXPECT_EQ(a.origin, (ui::Point{12, 12}));
    // Padding 12, block 10 and gap 6 put b at y = 28; with b and the lower padding the surface is
    // 50 px tall.
    EXPECT_FLOAT_EQ(b.origin.y, a.bottom() + 6);
    EXPECT_FLOAT_EQ(surface.size.height, 12 + 10 + 6 + 10 + 12);

    // The defaults leave children flush; an empty surface is the box of its padding.
    show([] { return ui::div().id("surface").child(Surface().child(block("a")).child(block("b"))); });
    EXPECT_FLOAT_EQ(t.bounds_of("b")->origin.y, 10);
    show([] { return ui::div().id("surface").child(Surface().padding(8).sx([](ui::Div d) { return std::move(d).w(px(16)); })); });
    // Nothing is inside, so the height is the 8 px padding twice. The width is the 16 px set
    // through sx.
    EXPECT_EQ(t.bounds_of("surface")->size, (ui::Size{16, 16}));
}

}  // namespace
