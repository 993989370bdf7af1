// A real SDL window draws Svg and Img elements with the app's atlases through its default presenter.

#include <gtest/gtest.h>

#include "display_fixture.hpp"
#include "ui/app.hpp"
#include "ui/drawing/drawing.hpp"
#include "ui/window.hpp"

namespace ui {
namespace {

// Answers a load at once with a 1x1 image. Its four bytes are red, green, blue and alpha in that
// order, so 0, 0, 255, 255 is opaque blue.
struct OnePixel final : ImageLoader {
    ImageLoad load(std::string_view) override {
        auto image = std::make_shared<Image>();
        image->width = image->height = 1;
        image->pixels = {0, 0, 255, 255};
        return {ImageLoad::Status::Loaded, std::move(image), {}};
    }
};

struct Sprites {
    AnyElement render(Window&, Context<Sprites>&) {
        // Static, so the document's bytes are copied once and each later render hands over the
        // same shared vector under the same key.
        static const auto square = std::make_shared<const std::vector<std::uint8_t>>([] {
            constexpr std::string_view doc =
                R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 4 4"><rect width="4" height="4"/></svg>)";
            return std::vector<std::uint8_t>(doc.begin(), doc.end());
        }());
        // The two 30-pixel tiles sit side by side from the left: the svg over x 0 to 30, the image
        // over 30 to 60, bare white from 60 to 100. The test samples x 15, 45 and 80, one in each.
        return div()
            .size_full()
            .bg(white())
            .flex()
            .child(svg().bytes("square", square).size(px(30)).color(rgb(0xff0000)))
            .child(img(ImageSource::loader("blue", std::make_shared<OnePixel>())).size(px(30)));
    }
};

TEST(DrawingOnSdl, DefaultPresenterDrawsSpritesFromTheAppAtlases) {
    UI_REQUIRE_DISPLAY();
    auto platform = testing::make_platform();
    ASSERT_TRUE(platform);
    App app(std::move(platform));
    WindowOptions options;
    options.title = "drawing-on-sdl";
    options.size = {100, 40};
    auto window = app.open_window(options, app.make<Sprites>());
    ASSERT_TRUE(window) << window.error();

    // An empty optional means the frame callback did not run, an error inside it that the capture
    // failed; the two asserts below tell them apart.
    std::optional<std::expected<Image, RenderError>> captured;
    (void)window->update([&](Window& w, App&) {
        w.after_next_frame([&](Window& drawn, App& app) {
            // The scene refers to sprites held in the app's atlases, so the capture is given them
            // along with the scene.
            captured = capture(drawn.platform_window(), drawn.scene(), sprite_atlases(app));
            app.quit();
        });
    });
    testing::run_app(app);

    ASSERT_TRUE(captured);
    ASSERT_TRUE(*captured) << captured->error().message;
    EXPECT_EQ((*captured)->pixel(15, 15), 0xff0000ffu);
    // Filtering blends a trace of the tile's edge into a one-pixel image.
    const std::uint32_t blue = (*captured)->pixel(45, 15);
    EXPECT_LT(blue >> 24, 16u);
    EXPECT_LT((blue >> 16) & 0xff, 16u);
    EXPECT_EQ(blue & 0xffff, 0xffffu);
    EXPECT_EQ((*captured)->pixel(80, 15), 0xffffffffu);
}

}  // namespace
}  // namespace ui
