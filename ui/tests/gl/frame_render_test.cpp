// A frame built by the framework (headless window) drawn through the real GL path: the route the
// gallery's screenshots take.

#include <gtest/gtest.h>

#include "gl_fixture.hpp"
#include "ui/testing.hpp"

namespace ui {
namespace {

TEST(FrameRender, FrameworkSceneDrawsWithItsStylesAndClips) {
    TestWindow t({160, 100});
    t.render([](Window&, App&) -> AnyElement {
        return div().size_full().bg(white()).p(px(20)).child(
            div()
                .w(px(100))
                .h(px(50))
                .bg(rgb(0xf3f4f6))
                .border(2)
                .border_color(rgb(0x1d4ed8))
                .rounded(10)
                .shadow({BoxShadow{rgba(0x00000080), {0, 6}, 8, 0}})
                .overflow_hidden()
                .child(div().ml(px(60)).w(px(80)).h(px(20)).bg(rgb(0xdc2626)))
                .child(div().w(px(30)).h(px(20)).bg(rgb(0x000000)).opacity(0.5f)));
    });
    t.draw();
    auto* renderer = testing::offscreen();
    ASSERT_NE(renderer, nullptr);
    for (float scale : {1.0f, 2.0f}) {
        SCOPED_TRACE(scale);
        auto image = renderer->render(t.scene(), {}, t.window().viewport_size(), scale);
        ASSERT_TRUE(image) << image.error().message;
        const auto at = [&](float x, float y) {
            return image->pixel(static_cast<int>(x * scale), static_cast<int>(y * scale));
        };
        EXPECT_EQ(at(5, 5), 0xffffffffu);                                  // page
        EXPECT_LT(testing::channel_distance(at(70, 21), 0x1d4ed8ffu), 8);  // top border
        EXPECT_EQ(at(100, 30), 0xdc2626ffu);                               // red child inside the card
        EXPECT_NE(at(121.5f, 30), 0xdc2626ffu);                            // clipped at the card's edge
        EXPECT_NEAR(static_cast<int>(at(35, 50) >> 24), 0x7a, 4);          // half-opaque black on grey
        EXPECT_LT(at(70, 74) >> 24, 0xf0u);                                // shadow below the card
        EXPECT_GT(at(20.5f, 20.5f) >> 24, 0xf8u);                          // outside the rounded corner
    }
}

}  // namespace
}  // namespace ui
