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

// A box's own outer shadow never shows through its translucent fill: a focus-coloured ring around a
// pale selected fill leaves the fill pale, on a light and on a dark page.
TEST(FrameRender, AShadowNeverShowsThroughTheTranslucentFillOfItsBox) {
    for (const auto& [page, fill] : {std::pair{0xffffffu, 0xd8e6fdffu}, std::pair{0x18181bu, 0x1f2d47ffu}}) {
        SCOPED_TRACE(page);
        TestWindow t({160, 100});
        t.render([page](Window&, App&) -> AnyElement {
            return div().size_full().bg(rgb(page)).p(px(20)).child(
                div()
                    .w(px(100))
                    .h(px(50))
                    .rounded(8)
                    .bg(rgba(0x3b82f633))
                    .shadow({BoxShadow{rgb(0x1d4ed8), {0, 0}, 0, 2}}));
        });
        t.draw();
        for (float scale : {1.0f, 2.0f}) {
            SCOPED_TRACE(scale);
            auto image = testing::offscreen()->render(t.scene(), {}, t.window().viewport_size(), scale);
            ASSERT_TRUE(image) << image.error().message;
            const auto at = [&](float x, float y) {
                return image->pixel(static_cast<int>(x * scale), static_cast<int>(y * scale));
            };
            EXPECT_LE(testing::channel_distance(at(70, 45), fill), 2);         // the middle
            EXPECT_LE(testing::channel_distance(at(23, 67), fill), 2);         // by a corner
            EXPECT_LE(testing::channel_distance(at(70, 19), 0x1d4ed8ffu), 2);  // the ring outside
        }
    }
}

}  // namespace
}  // namespace ui

namespace ui {
namespace {

// A child that fills a rounded clipping box is cut at the inner edge of the border, on light and on
// dark pages, and nested rounded clips cut by both corners.
TEST(FrameRender, RoundedClipsCutChildrenAtTheirCorners) {
    struct Palette {
        const char* name;
        std::uint32_t page, box, border;  // 0xRRGGBB
    };
    const Palette palettes[] = {{"light", 0xffffff, 0xf4f4f5, 0xd4d4d8}, {"dark", 0x18181b, 0x27272a, 0x3f3f46}};
    const Hsla red = rgb(0xff0000);
    auto* renderer = testing::offscreen();
    ASSERT_NE(renderer, nullptr);
    for (const Palette& p : palettes) {
        SCOPED_TRACE(p.name);
        TestWindow t({100, 60});
        t.render([&](Window&, App&) -> AnyElement {
            const auto clip = [&](float radius) { return div().size_full().rounded(radius).overflow_hidden(); };
            return div()
                .size_full()
                .bg(rgb(p.page))
                .flex_row()
                .items_start()
                .child(div()
                           .m(px(8))
                           .w(px(24))
                           .h(px(24))
                           .rounded(12)
                           .bg(rgb(p.box))
                           .border(1)
                           .border_color(rgb(p.border))
                           .overflow_hidden()
                           .child(div().size_full().bg(red)))
                .child(div().m(px(8)).w(px(40)).h(px(40)).child(
                    clip(12).child(div().w(px(20)).h(px(20)).child(clip(4).child(div().size_full().bg(red))))));
        });
        t.draw();
        for (float scale : {1.0f, 2.0f}) {
            SCOPED_TRACE(scale);
            auto image = renderer->render(t.scene(), {}, t.window().viewport_size(), scale);
            ASSERT_TRUE(image) << image.error().message;
            const auto at = [&](float x, float y) {
                return image->pixel(static_cast<int>(x * scale), static_cast<int>(y * scale));
            };
            const auto red_at = [&](float x, float y) { return testing::channel_distance(at(x, y), 0xff0000ffu) < 8; };
            const std::uint32_t page = p.page << 8 | 0xffu;
            // The 24 px box at (8, 8): red fills its middle.
            EXPECT_TRUE(red_at(20, 20));
            EXPECT_TRUE(red_at(9.5f, 20));
            // Inside the padding box's rectangle but past the rounded corner: the page shows.
            EXPECT_LT(testing::channel_distance(at(9.5f, 9.5f), page), 3);
            // On the ring between the outer and the inner radius (11.9 px from the centre): border, not red.
            EXPECT_FALSE(red_at(9.5f, 14.5f));
            EXPECT_LT(testing::channel_distance(at(9.5f, 14.5f), page), 0x80);
            // Nested: the 20 px box at (48, 8) sits in the outer box's rounded corner and rounds its own.
            EXPECT_TRUE(red_at(58, 18));
            EXPECT_LT(testing::channel_distance(at(49.5f, 9.5f), page), 3);   // cut by the outer corner
            EXPECT_LT(testing::channel_distance(at(67.5f, 27.5f), page), 3);  // cut by the inner corner
            EXPECT_TRUE(red_at(67.5f, 18));                                   // the inner box's edge, no corner
        }
    }
}

}  // namespace
}  // namespace ui
