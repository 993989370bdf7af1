/*
 * Checks which document an Icon asks for and how it ends up in the scene. The first test compares
 * only paths, built from the icon's size and stroke settings without a window. The second renders
 * two icons with a theme and an asset source installed, and reads back the sprites' bounds,
 * colours and atlas tiles.
 */
#include <gtest/gtest.h>

#include <string>

#include "orvane/components/icons.hpp"
#include "orvane/theme/provider.hpp"
#include "ui/drawing/drawing.hpp"
#include "ui/testing.hpp"

namespace {

using orvane::Icon;
using orvane::IconName;
using orvane::IconSize;

const std::string STAR = "orvane/icons/lucide/star.svg";

TEST(Icon, RestrokesIconsOfTheSetOnly) {
    struct Case {
        Icon icon;
        std::string path;
    };
    // An absolute stroke is the width times 24 over the size: 2 * 24 / 48 = 1 and 2 * 24 / 12 = 4.
    // Widths are rounded first, so 2.0004 counts as 2 and adds no query. A path outside the set,
    // even one that differs only in case, is drawn as given and its width is ignored.
    Case cases[] = {
        {Icon(IconName::Star), STAR},
        {Icon(IconName::Star).stroke_width(2), STAR},
        {Icon(IconName::Star).stroke_width(2.0004f), STAR},
        {Icon(IconName::Star).stroke_width(1.5f), STAR + "?stroke-width=1.5"},
        {Icon(IconName::Star).stroke_width(1.25049f), STAR + "?stroke-width=1.25"},
        {Icon(IconName::Star).size(48).absolute_stroke_width(), STAR + "?stroke-width=1"},
        {Icon(IconName::Star).size(12).absolute_stroke_width(), STAR + "?stroke-width=4"},
        {Icon(IconName::Star).size(0).absolute_stroke_width(), STAR},  // no size to scale by
        {Icon(IconName::Star).size(IconSize::Xl).stroke_width(1).absolute_stroke_width(), STAR + "?stroke-width=1"},
        {Icon(ui::SharedString("orvane/icons/check.svg")).stroke_width(1.5f), "orvane/icons/check.svg"},
        {Icon(ui::SharedString("orvane/icons/lucide/Star.svg")).stroke_width(1.5f), "orvane/icons/lucide/Star.svg"},
    };
    for (const Case& c : cases) EXPECT_EQ(std::string_view(c.icon.drawn_path()), c.path);
}

TEST(Icon, DrawsAtItsSizeInTheThemeForegroundUnlessColoured) {
    ui::TestWindow t({100, 100});
    orvane::ThemeProvider::init_with(orvane::Theme::dark(), t.app());
    // The icons' documents come from this source, so it has to be in place before the draw.
    auto chain = std::make_shared<ui::ChainedAssetSource>();
    chain->push_back(std::make_shared<orvane::OrvaneAssets>());
    t.app().set_asset_source(chain);
    t.render([](ui::Window&, ui::App&) -> ui::AnyElement {
        return ui::div()
            .flex()
            .child(Icon(IconName::Star))
            .child(Icon(IconName::Star).size(IconSize::Xl).stroke_width(1).color(ui::rgb(0xff0000)));
    });
    const ui::Scene& scene = t.draw();
    // Stops the test here if a sprite is absent, as both are indexed below.
    ASSERT_EQ(scene.monochrome_sprites().size(), 2u);
    const ui::MonochromeSprite& plain = scene.monochrome_sprites()[0];
    EXPECT_EQ(plain.bounds, (ui::Bounds{{0, 0}, {16, 16}}));
    EXPECT_EQ(plain.color, orvane::Theme::dark().colors.foreground);
    const ui::MonochromeSprite& red = scene.monochrome_sprites()[1];
    // It starts at x = 16, where the first icon's default width ends, and Xl makes it 24 square.
    EXPECT_EQ(red.bounds, (ui::Bounds{{16, 0}, {24, 24}}));
    EXPECT_EQ(red.color, ui::rgb(0xff0000));
    // The re-stroked document is a different mask from the plain one.
    EXPECT_NE(plain.tile, red.tile);
}

}  // namespace
