/*
 * Lays out alerts in a test window and checks the painted result: box sizes, text and glyph
 * colours, shadows and corners. Each test hands show a function that builds the element, then
 * finds boxes by element id and sprites in the window's scene. The alert sits in a div that
 * carries the id, so its bounds can be looked up. The colour checks depend on paint order: status
 * glyph, title, description.
 */
#include <gtest/gtest.h>

#include "orvane/components/alert.hpp"
#include "orvane/components/close_button.hpp"
#include "orvane/components/icons.hpp"
#include "orvane/theme/theme.hpp"

#include "harness.hpp"

namespace {

using orvane::Alert;
using orvane::Color;
using ui::px;

// The window is wider than the 360 px alerts, so its edge doesn't squeeze them.
struct AlertTest : orvane_test::ComponentTest {
    AlertTest() : ComponentTest({.window = {400, 300}}) {}
};

TEST_F(AlertTest, ATitleIsFortyEightPixelsAndADescriptionMakesItSixtyEight) {
    show([] { return ui::div().id("alert").w(px(360)).child(Alert("Saved")); });
    EXPECT_FLOAT_EQ(t.bounds_of("alert")->size.height, 48);
    show([] {
        return ui::div().id("alert").w(px(360)).child(
            Alert("Saved").description("All changes are stored.").indicator(ui::div().id("mark").size(px(16))));
    });
    // The description adds 20 px to the 48 px of a title alone.
    EXPECT_FLOAT_EQ(t.bounds_of("alert")->size.height, 68);
    // A custom indicator keeps the 4 px inset at the top of the row.
    EXPECT_EQ(t.bounds_of("mark")->origin, (ui::Point{16 + 4, 12 + 4}));
}

TEST_F(AlertTest, TheStatusTintsOnlyTheGlyphAndTheTitle) {
    for (Color status : Color::ALL) {
        SCOPED_TRACE(status.name());
        show([=] {
            return ui::div().id("alert").w(px(360)).child(Alert("Title").status(status).description("Details"));
        });
        const orvane::ThemeColors& c = colors();
        // The default status has no role colour to soften, so its glyph and title take the plain
        // foreground.
        const ui::Hsla tint = status == Color::Default ? c.foreground : c.role(status).soft_foreground(c.foreground);
        EXPECT_EQ(fill_of("alert"), c.surface.background);
        const auto& glyphs = t.scene().monochrome_sprites();
        // One status glyph and the five letters of "Title" make six sprites, so a seventh proves
        // that the description was painted. It also keeps the indexed reads below in range.
        ASSERT_GT(glyphs.size(), 6u);
        EXPECT_EQ(glyphs.front().color, tint);                  // the status glyph
        EXPECT_EQ(glyphs[1].color, tint);                       // the title
        EXPECT_EQ(glyphs.back().color, c.muted);                // the description
        EXPECT_EQ(t.scene().shadows().size(), 3u);              // the light theme's surface shadow
    }
    EXPECT_EQ(orvane::detail::alert_status(colors(), Color::Accent).glyph, ui::SharedString(orvane::icons::INFO_CIRCLE));
    EXPECT_EQ(orvane::detail::alert_status(colors(), Color::Warning).glyph,
              ui::SharedString(orvane::icons::WARNING_TRIANGLE));
}

TEST_F(AlertTest, LongTextWrapsBeforeAppendedActionsSixteenPixelsAway) {
    show([] {
        return ui::div().id("alert").w(px(300)).child(
            Alert("Update available")
                .description("A new version is ready to install whenever you are, with many fixes inside.")
                .child(orvane::CloseButton("close")));
    });
    const ui::Bounds alert = *t.bounds_of("alert"), close = *t.bounds_of("close");
    // 68 px is the height with a one-line description, so anything above it means a second line.
    EXPECT_GT(alert.size.height, 68);  // the description wrapped
    EXPECT_FLOAT_EQ(close.right(), alert.right() - 16);
    // The button keeps the 12 px top inset even though the wrapped text made the alert taller; it
    // isn't centred.
    EXPECT_FLOAT_EQ(close.top(), alert.top() + 12);
    for (const ui::MonochromeSprite& g : t.scene().monochrome_sprites()) {
        // The button's own glyph is left out, as it naturally lies past the limit. The other
        // glyphs must end before the 16 px gap, with one pixel of slack.
        if (!close.contains(g.bounds.center())) {
            EXPECT_LT(g.bounds.right(), close.left() - 15);
        }
    }
}

TEST_F(AlertTest, DarkAlertsHaveNoShadowAndARadiusChangesOnlyTheCorners) {
    // The theme has to be replaced before show, because the alert takes its colours and shadow
    // from the theme in force when it is built.
    orvane::ThemeProvider::init_with(orvane::Theme::dark(), app);
    show([] { return ui::div().id("alert").w(px(360)).child(Alert("Saved").radius(8)); });
    EXPECT_TRUE(t.scene().shadows().empty());
    EXPECT_EQ(fill_quad("alert")->corner_radii, ui::Corners<float>::all(8));
    EXPECT_FLOAT_EQ(t.bounds_of("alert")->size.height, 48);
}

}  // namespace
