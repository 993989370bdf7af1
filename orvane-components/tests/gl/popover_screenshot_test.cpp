// Open popovers with arrows on three sides, light and dark, drawn through the real GL path and compared
// with reference images; probes check that each arrow is drawn in the panel's fill where it meets the
// panel. Set ORVANE_UPDATE_REFERENCES=1 to rewrite the references (then look before committing).

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "../../../ui/tests/gl/gl_fixture.hpp"
#include "orvane/components/button.hpp"
#include "orvane/components/icons.hpp"
#include "orvane/components/popover.hpp"
#include "orvane/element_id.hpp"
#include "orvane/theme/provider.hpp"
#include "ui/drawing/drawing.hpp"
#include "ui/drawing/image.hpp"
#include "ui/testing.hpp"
#include "ui/text/text_elements.hpp"

namespace {

using namespace orvane;
using ui::testing::channel_distance;

// Draws three open popovers per theme and checks that their arrows blend into their panels, then
// compares the whole picture with a reference. render() sets up the window, lets the entry motions
// finish and returns a Shot with the image, the arrow sprites picked out of the scene and the
// overlay fill of the active theme. The test takes a point near the base of each arrow from
// inside_base() and compares that pixel with the fill in packed form. The sprites and the image
// come from the same scene, so sprite positions can be used directly as pixel positions at scale
// 1.
constexpr ui::Size canvas{640, 300};

// The label serves as the button's id, its caption and the panel's text, while the popover has an
// id of its own. Labels and ids therefore both need to differ between calls on one page.
ui::AnyElement with_arrow(const char* id, const char* label, PopoverPlacement placement) {
    const ui::SharedString text{std::string_view(label)};
    return Popover(Button(ui::ElementId(text)).label(text))
        .id(ui::ElementId(std::string_view(id)))
        .placement(placement)
        .default_open(true)
        .panel_width(150)
        .child(PopoverArrow())
        .child(ui::Text(text));
}

ui::AnyElement specimen(ui::Window&, ui::App& app) {
    const ThemeColors& c = ActiveTheme::colors(app);
    return ui::div()
        .size_full()
        .bg(c.surface_secondary)
        .text_color(c.foreground)
        .relative()
        .child(ui::div().absolute().left(ui::px(24)).top(ui::px(24)).child(
            Popover(Button("titled").label("Titled"))
                .id("titled")
                .default_open(true)
                .title("Title")
                .show_close_button(true)
                .panel_width(180)
                .child(PopoverArrow())
                .child(ui::Text("Below, with a header."))))
        .child(ui::div().absolute().left(ui::px(280)).top(ui::px(200)).child(
            with_arrow("top", "Above", PopoverPlacement::Top)))
        .child(ui::div().absolute().left(ui::px(400)).top(ui::px(40)).child(
            with_arrow("right", "Right", PopoverPlacement::Right)));
}

struct Shot {
    ui::Image image;
    // Copies of the sprites, so they remain usable after the window that drew them is gone.
    std::vector<ui::MonochromeSprite> arrows;
    ui::Hsla fill;
};

Shot render(const char* theme) {
    ui::TestWindow t(canvas);
    ThemeProvider::init_with(Theme::light(), t.app());
    // The provider starts with the light theme in both runs; this call selects the one under test
    // by name, before the page is built and the fill is read.
    use_theme(ui::SharedString(std::string_view(theme)), t.app());
    auto chain = std::make_shared<ui::ChainedAssetSource>();
    chain->push_back(std::make_shared<OrvaneAssets>());
    t.app().set_asset_source(chain);
    t.render(specimen);
    t.draw();
    t.advance(300);  // the entry motions run out
    Shot shot;
    shot.fill = ActiveTheme::colors(t.app()).overlay.background;
    // Arrows are recognised by size alone. Another sprite of exactly ARROW_SIZE by ARROW_SIZE on
    // the page would be collected too and upset the count of three that the test expects.
    for (const ui::MonochromeSprite& s : t.scene().monochrome_sprites())
        if (s.bounds.size.width == popover::ARROW_SIZE && s.bounds.size.height == popover::ARROW_SIZE)
            shot.arrows.push_back(s);
    auto* renderer = ui::testing::offscreen();
    // The sprites and fill are already stored at this point, but the image stays empty and the
    // test fails on that.
    if (!renderer) return shot;
    auto image = renderer->render(t.scene(), ui::sprite_atlases(t.app()), canvas, 1.0f);
    EXPECT_TRUE(image) << image.error().message;
    if (image) shot.image = std::move(*image);
    return shot;
}

// Scales each channel to 0..255 with rounding and packs them as red, green, blue, alpha from the
// top byte down. Opaque white becomes 0xFFFFFFFF.
std::uint32_t packed(ui::Hsla color) {
    const ui::Rgba c = color.to_rgb();
    const auto channel = [](float v) { return static_cast<std::uint32_t>(std::lround(v * 255)); };
    return channel(c.r) << 24 | channel(c.g) << 16 | channel(c.b) << 8 | channel(c.a);
}

// The pixel a little inside the arrow's base, in the middle: the glyph's widest part.
ui::Point inside_base(const ui::MonochromeSprite& arrow) {
    // With y growing downwards, rotation 0 gives a point 4 px above the centre. A quarter turn
    // gives 4 px to its right, where the base of a left-pointing arrow lies, and a half turn gives
    // 4 px below it, for an arrow pointing up.
    const ui::Point c = arrow.bounds.center();
    // The glyph points down at rotation 0; its base is the top edge, turned with it.
    return {c.x + 4 * std::sin(arrow.rotation), c.y - 4 * std::cos(arrow.rotation)};
}

std::filesystem::path reference_dir() {
    return std::filesystem::path(ORVANE_SOURCE_DIR) / "orvane-components/tests/gl/reference";
}

TEST(PopoverScreenshot, ArrowsOnThreeSidesMatchTheReferenceInLightAndDark) {
    for (const char* theme : {"light", "dark"}) {
        const Shot shot = render(theme);
        ASSERT_FALSE(shot.image.empty());
        // Checked before the loop, because with no arrows collected the loop would run zero times
        // and the probes would pass without testing anything.
        ASSERT_EQ(shot.arrows.size(), 3u) << theme;
        for (const ui::MonochromeSprite& arrow : shot.arrows) {
            const ui::Point p = inside_base(arrow);
            const std::uint32_t pixel = shot.image.pixel(static_cast<int>(p.x), static_cast<int>(p.y));
            // Allows a channel distance of up to 3, so slight rounding in blending does not fail
            // the probe, while an arrow in a clearly different colour does.
            EXPECT_LE(channel_distance(pixel, packed(shot.fill)), 3)
                << theme << " arrow at " << arrow.bounds.origin.x << ", " << arrow.bounds.origin.y;
        }

        ui::testing::expect_matches_reference(shot.image,
                                              reference_dir() / (std::string("popover_") + theme + ".png"));
    }
}

}  // namespace
