// The tip's text under a width cap: a surface as wide as its text or exactly the cap, a word too long
// for a line breaking inside it.
#include <string>

#include "harness.hpp"
#include "orvane/components/tooltip_surface.hpp"
#include "ui/window.hpp"

namespace {

struct TooltipSurfaces : orvane_test::ComponentTest {};

TEST_F(TooltipSurfaces, AFittingTextIsAsWideAsItselfAndAWrappingOneExactlyTheCap) {
    float natural = 0;
    show([&natural](ui::Window& w, ui::App& app) {
        natural = orvane::measure_tooltip_text_width(w, "Short", 12) + 16 + orvane::tooltip_hairline_width(app);
        return ui::div()
            .flex()
            .flex_col()
            .items_start()
            .child(orvane::build_tooltip_surface({"short", "Short"}, w, app))
            .child(orvane::build_tooltip_surface({"long", "one two three four five six seven eight nine ten", {}, 0,
                                                  8, 12, 120},
                                                 w, app));
    });
    EXPECT_FLOAT_EQ(t.bounds_of(orvane::element_id::scoped("short", "tip"))->size.width, natural);
    EXPECT_FLOAT_EQ(t.bounds_of(orvane::element_id::scoped("long", "tip"))->size.width, 120);
}

TEST_F(TooltipSurfaces, AWordTooLongForTheCapBreaksInsideTheSurface) {
    const std::string token = "abcdefghijklmnopqrstuvwxyz0123456789abcdefghijklmnopqrstuvwxyz";
    show([&](ui::Window& w, ui::App& app) {
        return ui::div().flex().flex_col().items_start().child(
            orvane::build_tooltip_surface({"token", ui::SharedString("Visit " + token + " now"), {}, 0, 8, 12, 120}, w, app));
    });
    const ui::Bounds tip = *t.bounds_of(orvane::element_id::scoped("token", "tip"));
    EXPECT_FLOAT_EQ(tip.size.width, 120);
    EXPECT_GT(tip.size.height, 3 * 16);  // "Visit", the token over two lines at least, "now"
    for (const ui::MonochromeSprite& glyph : t.scene().monochrome_sprites()) EXPECT_LE(glyph.bounds.right(), tip.right() - 8 + 1);
}

}  // namespace
