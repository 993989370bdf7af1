// A small scene of everything the renderer draws, compared with reference images at three scale
// factors, plus probes at points whose colour is known. Set ORVANE_UPDATE_REFERENCES=1 to rewrite
// the references (then look at them before committing).

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <numbers>

#include "../fixture_assets.hpp"
#include "gl_fixture.hpp"
#include "ui/drawing/image.hpp"
#include "ui/drawing/svg.hpp"
#include "ui/text.hpp"

namespace ui {
namespace {

using testing::channel_distance;
using testing::FixtureAssets;

using testing::unclipped;
constexpr Size canvas{200, 180};

struct Sample {
    Atlas mono{AtlasKind::Monochrome, 512};
    Atlas poly{AtlasKind::Polychrome, 512};
    std::shared_ptr<FixtureAssets> assets = std::make_shared<FixtureAssets>();
    SvgCache svgs{assets, mono};
    ImageCache images{std::make_shared<AssetImageLoader>(assets), poly};
    text::TextSystem texts{mono};  // glyphs share the monochrome atlas with the icons

    Scene build(float scale) {
        Scene scene;
        // A card with a soft shadow under it.
        Shadow shadow;
        shadow.bounds = {{16, 20}, {60, 40}};
        shadow.clip = unclipped;
        shadow.corner_radii = Corners<float>::all(8);
        shadow.color = rgba(0x00000060);
        shadow.blur_radius = 10;
        scene.push(shadow);
        Quad card = testing::rounded_quad({{16, 16}, {60, 40}}, Background::solid(white()), 8);
        card.border_color = rgb(0xb0b0b0);
        card.border_widths = Edges<float>::all(1);
        scene.push(card);

        // A tinted icon, and the same icon turned a quarter.
        if (auto tile = svgs.mask("badge.svg", {16, 16}, scale)) {
            paint_svg(scene, {{24, 24}, {16, 16}}, *tile, rgb(0x2563eb), 0, unclipped);
            paint_svg(scene, {{48, 24}, {16, 16}}, *tile, rgb(0xdc2626), std::numbers::pi_v<float> / 2, unclipped);
        }

        // A gradient with uneven corners and a thick border on one side.
        Quad gradient = testing::rounded_quad({{88, 16}, {96, 40}},
                            Background::linear_gradient(90, rgb(0xff6a00), 0, rgb(0x7b2ff7), 1), 0);
        gradient.corner_radii = {14, 0, 14, 0};
        gradient.border_color = rgba(0x000000a0);
        gradient.border_widths = {0, 0, 4, 0};
        scene.push(gradient);

        // An image with rounded corners.
        const ImageState image = images.get("tile.png");
        if (image.status == ImageLoad::Status::Loaded) {
            scene.push(PolychromeSprite{{{88, 68}, {32, 32}}, unclipped, Corners<float>::all(6), image.sprite.tile, 1, false});
        }

        // A container clipping its child at its own bounds.
        const ContentMask container{{{16, 88}, {60, 36}}};
        scene.push(testing::rounded_quad(container.bounds, Background::solid(rgb(0xe5e7eb)), 0));
        scene.push(testing::rounded_quad({{40, 96}, {60, 20}}, Background::solid(rgb(0xef4444)), 4, container));

        // Half-opaque green over the image and the page.
        scene.push(testing::rounded_quad({{112, 76}, {30, 30}}, Background::solid(hsla(1.0f / 3, 1, 0.5f, 0.5f)), 0));

        // A filled triangle and a stroked zigzag.
        Path triangle;
        triangle.points = {{150, 70}, {190, 70}, {170, 100}};
        triangle.contours = {{0, 3, true}};
        triangle.bounds = Bounds::from_corners({150, 70}, {190, 100});
        triangle.clip = unclipped;
        triangle.color = rgb(0x0d9488);
        scene.push(std::move(triangle));
        Path zigzag;
        zigzag.points = {{150, 130}, {160, 110}, {170, 130}, {180, 110}, {190, 130}};
        zigzag.contours = {{0, 5, false}};
        zigzag.bounds = Bounds::from_corners({150, 110}, {190, 130});
        zigzag.clip = unclipped;
        zigzag.color = rgb(0x1f2937);
        zigzag.stroke_width = 2;
        scene.push(std::move(zigzag));

        // A straight and a wavy underline.
        scene.push(Underline{{88, 112}, 50, 1, rgb(0x111827), false, unclipped});
        scene.push(Underline{{88, 122}, 50, 1, rgb(0xdc2626), true, unclipped});

        // Text in the UI family with tabular figures, and in the monospace family.
        text::Font figures = texts.ui_font();
        figures.features = text::FontFeatures{{"tnum", 1}};
        const auto total = texts.shape_line("Total 1,111.00", figures, 14);
        texts.paint_line(scene, *total, {16, 152}, rgb(0x111827), unclipped, scale);
        const auto code = texts.shape_line("let x = 42;", texts.mono_font(), 12);
        texts.paint_line(scene, *code, {16, 170}, rgb(0x7c3aed), unclipped, scale);
        return scene;
    }
};

Image render_sample(float scale) {
    Sample sample;
    const Scene scene = sample.build(scale);
    auto* renderer = testing::offscreen();
    if (!renderer) return {};
    auto image = renderer->render(scene, {&sample.mono, &sample.poly}, canvas, scale);
    EXPECT_TRUE(image) << image.error().message;
    return image ? *image : Image{};
}

// The pixel at a logical point.
std::uint32_t at(const Image& image, float scale, float x, float y) {
    return image.pixel(static_cast<int>(std::floor(x * scale)), static_cast<int>(std::floor(y * scale)));
}
int red(std::uint32_t p) { return static_cast<int>(p >> 24); }
int green(std::uint32_t p) { return static_cast<int>((p >> 16) & 0xff); }
int blue(std::uint32_t p) { return static_cast<int>((p >> 8) & 0xff); }

TEST(Screenshot, SampleSceneMatchesReferenceAtEachScale) {
    for (const auto& [scale, name] : {std::pair{1.0f, "sample@1x.png"}, std::pair{1.5f, "sample@1.5x.png"},
                                      std::pair{2.0f, "sample@2x.png"}}) {
        const Image image = render_sample(scale);
        ASSERT_FALSE(image.empty());
        testing::expect_matches_reference(image, testing::gl_test_dir() / "reference" / name);
    }
}

TEST(Screenshot, ProbesAtKnownPoints) {
    for (float scale : {1.0f, 1.5f, 2.0f}) {
        SCOPED_TRACE(scale);
        const Image image = render_sample(scale);
        ASSERT_FALSE(image.empty());

        // Card: white inside, grey border, anti-aliased rounded corner over the shadow.
        EXPECT_EQ(at(image, scale, 60, 40), 0xffffffffu);
        EXPECT_LT(channel_distance(at(image, scale, 50, 16.2f), 0xb0b0b0ffu), 24);
        const std::uint32_t corner = at(image, scale, 17.2f, 17.2f);
        EXPECT_GT(red(corner), 200);  // outside the arc, the light page and shadow show

        // Shadow: darkest next to the card, fading with distance, gone far away.
        const int s1 = red(at(image, scale, 46, 58)), s2 = red(at(image, scale, 46, 64));
        const int s3 = red(at(image, scale, 46, 70)), s4 = red(at(image, scale, 46, 84));
        EXPECT_LT(s1, s2);
        EXPECT_LT(s2, s3);
        EXPECT_LT(s3, s4);
        EXPECT_LT(s1, 235);
        EXPECT_GE(s4, 252);

        // Gradient: orange on the left, violet on the right, darker where the bottom border is.
        EXPECT_GT(red(at(image, scale, 92, 30)), 220);
        EXPECT_GT(blue(at(image, scale, 180, 30)), 200);
        EXPECT_LT(red(at(image, scale, 120, 54)), red(at(image, scale, 120, 40)));

        // Clip edge: the child stops exactly at the container's right side.
        EXPECT_EQ(at(image, scale, 75.6f, 100), at(image, scale, 60, 100));
        EXPECT_GT(red(at(image, scale, 75.6f, 100)), 200);
        EXPECT_EQ(at(image, scale, 76.4f, 100), 0xffffffffu);

        // Half-opaque green over white.
        const std::uint32_t half = at(image, scale, 138, 100);
        EXPECT_NEAR(red(half), 128, 3);
        EXPECT_EQ(green(half), 255);

        // Tinted icon: ring pixels blue, its middle the card's white.
        EXPECT_GT(blue(at(image, scale, 32, 25.5f)), 150);
        EXPECT_LT(red(at(image, scale, 32, 25.5f)), 150);
        EXPECT_EQ(at(image, scale, 35, 35), 0xffffffffu);

        // Filled path inside, outside; the image's opaque white checker square.
        EXPECT_LT(channel_distance(at(image, scale, 170, 80), 0x0d9488ffu), 4);
        EXPECT_EQ(at(image, scale, 160, 95), 0xffffffffu);
        EXPECT_EQ(at(image, scale, 91, 71), 0xffffffffu);

        // Text: ink on the first line's capital T stem, none between the lines.
        int ink = 0;
        for (float x = 16; x < 120; x += 0.5f) ink += red(at(image, scale, x, 147)) < 128;
        EXPECT_GT(ink, 4);
        for (float x = 16; x < 120; x += 0.5f) EXPECT_EQ(at(image, scale, x, 157), 0xffffffffu) << x;
    }
}

TEST(Screenshot, ZeroSizeOrAbsurdOutputIsAnError) {
    auto* renderer = testing::offscreen();
    ASSERT_NE(renderer, nullptr);
    Scene scene;
    EXPECT_FALSE(renderer->render(scene, {}, {0, 10}, 1));
    EXPECT_FALSE(renderer->render(scene, {}, {1e9f, 10}, 1));
    EXPECT_TRUE(renderer->render(scene, {}, {4, 4}, 1));
}

}  // namespace
}  // namespace ui
