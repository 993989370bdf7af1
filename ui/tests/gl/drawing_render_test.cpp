// Svg and Img elements drawn through the real GL path, with the app's atlases.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

#include "gl_fixture.hpp"
#include "ui/drawing/drawing.hpp"
#include "ui/testing.hpp"

namespace ui {
namespace {

std::shared_ptr<const std::vector<std::uint8_t>> bytes(std::string_view text) {
    return std::make_shared<const std::vector<std::uint8_t>>(text.begin(), text.end());
}

// A bar over the left half of the box: a half turn moves it to the right half.
constexpr std::string_view HALF =
    R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 20 20"><rect width="10" height="20"/></svg>)";

// A 2 by 2 image: red, green / blue, white.
struct QuadrantLoader final : ImageLoader {
    ImageLoad load(std::string_view) override {
        auto image = std::make_shared<Image>();
        image->width = 2;
        image->height = 2;
        image->pixels = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 255};
        return {ImageLoad::Status::Loaded, std::move(image), {}};
    }
};

TEST(DrawingRender, SvgAndImgDrawTheirPixels) {
    TestWindow t({200, 100});
    auto loader = std::make_shared<QuadrantLoader>();
    t.render([loader](Window&, App&) -> AnyElement {
        return div()
            .size_full()
            .bg(white())
            .flex()
            .child(svg().bytes("half", bytes(HALF)).size(px(40)).color(rgb(0xff0000)))
            .child(svg().bytes("half", bytes(HALF)).size(px(40)).color(rgb(0x0000ff)).rotate(std::numbers::pi_v<float>))
            .child(svg().path("missing.svg").size(px(40)).color(rgb(0x000000)))
            .child(img(ImageSource::loader("quadrants", loader)).size(px(40)))
            .child(img(ImageSource::png("corrupt", bytes("\x89PNG\r\n\x1a\n broken"))).size(px(40)));
    });
    t.draw();
    auto* renderer = testing::offscreen();
    ASSERT_NE(renderer, nullptr);
    for (float scale : {1.0f, 2.0f}) {
        SCOPED_TRACE(scale);
        t.platform_window().set_scale_factor(scale);
        t.draw();
        auto image = renderer->render(t.scene(), sprite_atlases(t.app()), t.window().viewport_size(), scale);
        ASSERT_TRUE(image) << image.error().message;
        const auto at = [&](float x, float y) {
            return image->pixel(static_cast<int>(x * scale), static_cast<int>(y * scale));
        };
        EXPECT_EQ(at(10, 20), 0xff0000ffu);  // tinted mask, left half
        EXPECT_EQ(at(30, 20), 0xffffffffu);
        EXPECT_EQ(at(50, 20), 0xffffffffu);  // rotated half a turn: now the right half
        EXPECT_EQ(at(70, 20), 0x0000ffffu);
        for (float x : {85.0f, 95.0f, 105.0f, 115.0f}) EXPECT_EQ(at(x, 20), 0xffffffffu) << x;  // missing asset
        // Image quadrants, stretched (filtering blends a little across the middle).
        EXPECT_LT(testing::channel_distance(at(130, 10), 0xff0000ffu), 32);
        EXPECT_LT(testing::channel_distance(at(150, 10), 0x00ff00ffu), 32);
        EXPECT_LT(testing::channel_distance(at(130, 30), 0x0000ffffu), 32);
        EXPECT_LT(testing::channel_distance(at(150, 30), 0xffffffffu), 32);
        for (float x : {165.0f, 180.0f, 199.0f}) EXPECT_EQ(at(x, 20), 0xffffffffu) << x;  // corrupt image
    }
}

}  // namespace
}  // namespace ui
