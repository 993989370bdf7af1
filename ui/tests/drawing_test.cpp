// Svg and Img elements in the scene, text children, and the input-method area, on the headless
// platform (no GL).

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ui/drawing/drawing.hpp"
#include "ui/testing.hpp"

namespace ui {
namespace {

// Copies the characters into an immutable vector under shared ownership, so the result outlives
// the view it was made from. No terminating zero is added: "<svg" gives four bytes.
std::shared_ptr<const std::vector<std::uint8_t>> bytes(std::string_view text) {
    return std::make_shared<const std::vector<std::uint8_t>>(text.begin(), text.end());
}

// The rect fills the whole 10 by 10 view box, so the document is square and scales evenly to the
// 16 px squares asked for below.
constexpr std::string_view SQUARE =
    R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 10 10"><rect width="10" height="10"/></svg>)";

// Both sprites come from the same bytes under the same name and at the same size. The first has no
// colour of its own and takes the text colour of its parent; the second overrides it.
TEST(Drawing, SvgPaintsATintedMaskAtTheWindowScale) {
    TestWindow t({100, 100});
    t.platform_window().set_scale_factor(2);
    t.render([](Window&, App&) -> AnyElement {
        return div()
            .flex()
            .text_color(rgb(0x00ff00))
            .child(svg().bytes("square", bytes(SQUARE)).size(px(16)).rotate(0.5f))
            .child(svg().bytes("square", bytes(SQUARE)).size(px(16)).color(rgb(0xff0000)));
    });
    const Scene& scene = t.draw();
    ASSERT_EQ(scene.monochrome_sprites().size(), 2u);
    const MonochromeSprite& inherited = scene.monochrome_sprites()[0];
    EXPECT_EQ(inherited.color, rgb(0x00ff00));
    EXPECT_EQ(inherited.rotation, 0.5f);
    // Bounds stay in window pixels and do not grow with the scale factor. Only the tile does: 16
    // at a scale of 2 gives the 32 checked next.
    EXPECT_EQ(inherited.bounds.size, (Size{16, 16}));
    EXPECT_EQ(inherited.tile.width, 32);  // rasterised in device pixels
    const MonochromeSprite& tinted = scene.monochrome_sprites()[1];
    EXPECT_EQ(tinted.color, rgb(0xff0000));
    // The tiles match although colour and rotation differ, because both of those are carried by
    // the sprite and not drawn into the mask.
    EXPECT_EQ(tinted.tile, inherited.tile);  // one mask per document and size
    EXPECT_EQ(tinted.bounds.origin.x, 16);
}

// Covers a path that names nothing and bytes that do not parse, once each for svg and img. Drawing
// has to carry on past all four and leave both sprite lists empty.
TEST(Drawing, MissingOrBrokenSourcesDrawNothing) {
    TestWindow t({100, 100});
    t.render([](Window&, App&) -> AnyElement {
        return div()
            .child(svg().path("no/such.svg").size(px(16)))
            .child(svg().bytes("broken", bytes("<svg")).size(px(16)))
            .child(img("no/such.png").size(px(16)))
            .child(img(ImageSource::png("garbage", bytes("not a png"))).size(px(16)));
    });
    const Scene& scene = t.draw();
    EXPECT_TRUE(scene.monochrome_sprites().empty());
    EXPECT_TRUE(scene.polychrome_sprites().empty());
    // Neither "not a png" nor "x" is PNG data, so Failed is the right answer whether the state is
    // found under the name or decoded from these bytes.
    EXPECT_EQ(image_state(t.app(), ImageSource::png("garbage", bytes("x"))).status, ImageLoad::Status::Failed);
}

// Answers Pending until told the image is ready.
struct SlowLoader final : ImageLoader {
    // The test holds the loader through a shared pointer and flips this between frames; load()
    // reads it afresh on every call.
    bool ready = false;
    // Counts every call, including those answered before the image is ready, so a test can tell
    // whether a redraw reached the loader.
    int asked = 0;
    ImageLoad load(std::string_view) override {
        ++asked;
        if (!ready) return {};
        auto image = std::make_shared<Image>();
        image->width = 4;
        image->height = 2;
        // Four bytes for each of the 4 by 2 pixels, 32 in all, every channel at its maximum.
        image->pixels.assign(4 * 2 * 4, 0xff);
        return {ImageLoad::Status::Loaded, std::move(image), {}};
    }
};

// The first draw finds the loader not ready, so it paints no sprite but must leave a frame request
// behind. That request is what brings the image in: the test only sets the flag and lets time
// advance, without asking for a redraw itself.
TEST(Drawing, PendingImageDrawsNothingAndLooksAgainUntilLoaded) {
    TestWindow t({100, 100});
    auto loader = std::make_shared<SlowLoader>();
    t.render([loader](Window&, App&) -> AnyElement {
        return div().child(img(ImageSource::loader("photo", loader))
                               .size(px(40))
                               .object_fit(ObjectFit::Contain)
                               .rounded(4)
                               .opacity(0.5f)
                               .grayscale());
    });
    EXPECT_TRUE(t.draw().polychrome_sprites().empty());
    EXPECT_TRUE(t.platform_window().frame_requested());  // asks for another look

    loader->ready = true;
    t.advance(16);  // the requested frame
    const Scene& scene = t.scene();
    ASSERT_EQ(scene.polychrome_sprites().size(), 1u);
    const PolychromeSprite& sprite = scene.polychrome_sprites()[0];
    // Contain takes the smaller of 40/4 and 40/2, so the image grows tenfold to 40 by 20. The 20
    // left over in height is split evenly, which puts the top at 10.
    EXPECT_EQ(sprite.bounds, (Bounds{{0, 10}, {40, 20}}));  // 2:1, centred in the 40 box
    EXPECT_EQ(sprite.corner_radii, Corners<float>::all(4));
    EXPECT_FLOAT_EQ(sprite.opacity, 0.5f);
    EXPECT_TRUE(sprite.grayscale);
    EXPECT_EQ(sprite.tile.kind, AtlasKind::Polychrome);

    (void)t.platform_window().take_frame_request();
    // The pending request was taken just above, so a request seen after this step can only be a
    // new one.
    t.advance(16);
    EXPECT_FALSE(t.platform_window().frame_requested());  // loaded: no more looking
    const int asked = loader->asked;
    t.redraw();
    EXPECT_EQ(loader->asked, asked);  // nor asking the loader again
}

// One given side sets the other through the 4 by 2 ratio: a width of 40 gives a height of 20, a
// height of 10 gives a width of 20. With both given, the ratio yields and the box is 10 by 30.
TEST(Drawing, UnsizedImageTakesItsImageSizeKeepingTheAspectRatio) {
    auto loader = std::make_shared<SlowLoader>();
    loader->ready = true;  // 4 by 2
    struct Case {
        // Takes and returns the element by value, since the sizing calls are made on a moved Img.
        std::function<Img(Img)> sized;
        Size expected;
    };
    const Case cases[] = {
        {[](Img i) { return i; }, {4, 2}},
        {[](Img i) { return std::move(i).w(px(40)); }, {40, 20}},
        {[](Img i) { return std::move(i).h(px(10)); }, {20, 10}},
        {[](Img i) { return std::move(i).w(px(10)).h(px(30)); }, {10, 30}},
    };
    for (const Case& c : cases) {
        TestWindow t({100, 100});
        t.render([&](Window&, App&) -> AnyElement {
            return div().flex().items_start().child(c.sized(img(ImageSource::loader("photo", loader))));
        });
        const Scene& scene = t.draw();
        ASSERT_EQ(scene.polychrome_sprites().size(), 1u);
        EXPECT_EQ(scene.polychrome_sprites()[0].bounds.size, c.expected);
    }
}

TEST(Drawing, AppsPresentFramesThroughTheGlSurfaceByDefault) {
    TestWindow t({10, 10});
    // target() gives null unless the stored callable is exactly a plain function pointer of this
    // type, so a lambda wrapped around present_frame would fail the next check.
    const auto* presenter = t.app().frame_presenter().target<void (*)(Window&, App&)>();
    ASSERT_NE(presenter, nullptr);
    EXPECT_EQ(*presenter, &present_frame);
    t.render([](Window&, App&) -> AnyElement { return div().size_full().bg(white()); });
    EXPECT_EQ(t.draw().quads().size(), 1u);  // a window without a GL surface is left alone
}

TEST(Drawing, TextGivenAsAChildBecomesAText) {
    TestWindow t({200, 50});
    t.render([](Window&, App&) -> AnyElement {
        return div().child("Hello").child(SharedString(std::string("there")));
    });
    EXPECT_FALSE(t.draw().monochrome_sprites().empty());
    // The conversion also works outside child(): a bare literal becomes an element of kind Text.
    AnyElement literal("x");
    EXPECT_EQ(literal.kind(), ElementKind::Text);
}

// Reports an empty selection at 3 and no marked text. The rectangle it gives depends on the start
// of the range asked for, which lets a test see which range was used.
struct FixedHandler final : InputHandler {
    std::optional<Utf16Selection> selected_text_range(bool, Window&, App&) override {
        return Utf16Selection{{3, 3}, false};
    }
    std::optional<Utf16Range> marked_text_range(Window&, App&) override { return std::nullopt; }
    std::optional<std::string> text_for_range(Utf16Range, std::optional<Utf16Range>&, Window&, App&) override {
        return std::nullopt;
    }
    void replace_text_in_range(std::optional<Utf16Range>, std::string_view, Window&, App&) override {}
    void replace_and_mark_text_in_range(std::optional<Utf16Range>, std::string_view, std::optional<Utf16Range>,
                                        Window&, App&) override {}
    void unmark_text(Window&, App&) override {}
    std::optional<Bounds> bounds_for_range(Utf16Range range, Window&, App&) override {
        return Bounds{{10.0f + static_cast<float>(range.start), 20}, {1, 16}};
    }
};

// The canvas hands over the handler each time it paints, so the area follows the focus only after
// another draw. That is why every change of focus is followed by draw() before the check.
TEST(Drawing, FocusedInputHandlerPlacesTheInputMethodArea) {
    TestWindow t({100, 100});
    const FocusHandle focus = t.window().focus_handle();
    const auto handler = std::make_shared<FixedHandler>();
    t.render([&](Window&, App&) -> AnyElement {
        return div().track_focus(focus).size(px(50)).child(
            canvas([](Bounds, Window&, App&) {}, [&](Bounds, Window& w, App&) { w.handle_input(focus, handler); })
                .size(px(10)));
    });
    t.draw();
    EXPECT_EQ(t.platform_window().input_method_area(), std::nullopt);  // nothing focused
    focus.focus(t.window());
    t.draw();
    // The selection starts at 3 and the handler answers 10 + 3, hence the 13.
    EXPECT_EQ(t.platform_window().input_method_area(), (Bounds{{13, 20}, {1, 16}}));
    t.window().blur();
    t.draw();
    EXPECT_EQ(t.platform_window().input_method_area(), std::nullopt);
}

}  // namespace
}  // namespace ui
