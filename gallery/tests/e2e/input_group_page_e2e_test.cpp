// The Input Group page in the real program on the X display: it answers a section and a previewed
// specimen through the control channel, the password toggle pressed through input steps unmasks and
// masks the field and a reset masks it again, and the first screens are kept light and dark for a
// person to look at.
#include <chrono>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "../shell/shell_fixture.hpp"
#include "orvane/components/input.hpp"
#include "gallery_process.hpp"  // last: it brings in the X headers

namespace {

using gallery_test::near;
using gallery_test::Rgb;
using gallery_test::to_rgb;

class InputGroupProcess : public gallery_test::GalleryProcessTest {
protected:
    // The screen's pixels inside `b`, row by row.
    static std::vector<unsigned long> grab(const ui::Bounds& b) {
        const int w = int(b.size.width), h = int(b.size.height);
        XImage* image = XGetImage(display_, DefaultRootWindow(display_), int(b.origin.x), int(b.origin.y), w, h,
                                  AllPlanes, ZPixmap);
        std::vector<unsigned long> out;
        if (!image) return out;
        out.reserve(std::size_t(w) * h);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) out.push_back(XGetPixel(image, x, y));
        XDestroyImage(image);
        return out;
    }
    // The pixels inside `b` once `done` holds for them (the frame may reach the screen a moment after
    // the reply), or whatever the screen shows when the limit runs out.
    template <class Done>
    static std::vector<unsigned long> settled(const ui::Bounds& b, Done done) {
        const auto until = std::chrono::steady_clock::now() + gallery_test::PIXEL_LIMIT;
        std::vector<unsigned long> got = grab(b);
        while (!done(got) && std::chrono::steady_clock::now() < until) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            got = grab(b);
        }
        return got;
    }
};

TEST_F(InputGroupProcess, ThePageAnswersASectionAndAPreviewedSpecimen) {
    EXPECT_TRUE(send("page=Input Group\nreset=1\nsection=with\n").acknowledged);
    EXPECT_TRUE(send("page=Input Group\npreview=component\nspecimen=ig-addons\n").acknowledged);
    EXPECT_FALSE(send("page=Input Group\npreview=component\nspecimen=no-such-specimen\n").acknowledged);
    EXPECT_TRUE(send("preview=gallery\nsection=\n").acknowledged);
}

TEST_F(InputGroupProcess, ThePasswordToggleUnmasksAndMasksAndAResetMasksAgain) {
    // Where the previewed password group and its toggle lie, from the same layout computed headless.
    gallery_test::HeadlessGallery h(gallery_test::env({}), orvane::Theme::light(), gallery::Page::InputGroup);
    h.filter("", "ig-password-toggle", true);
    ui::Handle<orvane::InputState> pw;
    h.change([&](gallery::Gallery& g) { pw = g.demo_text("ig-pw", "", h.app()); });
    const auto group = h.t.bounds_of(ui::ElementId("input-group", pw.entity_id()));
    const auto toggle = h.t.bounds_of(ui::ElementId("ig-pw-toggle"));
    ASSERT_TRUE(group && toggle);
    const std::string preview = "page=Input Group\ntheme=light\nsection=\npreview=component\nspecimen=ig-password-toggle\n";
    const std::string away = "input=move:4,4\n";
    const std::string press = "input=click:" + gallery_test::centre_of(*toggle) + " move:4,4\n";

    ASSERT_TRUE(send(preview + "reset=1\n" + away).acknowledged);
    const Rgb bg = to_rgb(orvane::ThemeColors::light().background);
    (void)settled_pixel({4, 4}, bg);
    std::vector<unsigned long> last;
    const auto masked = settled(*group, [&](const auto& now) { return std::exchange(last, now) == now; });
    save_screen("input-group-password-masked");

    ASSERT_TRUE(send(preview + press).acknowledged);
    const auto revealed = settled(*group, [&](const auto& now) { return now != masked; });
    EXPECT_NE(revealed, masked);
    save_screen("input-group-password-revealed");

    ASSERT_TRUE(send(preview + press).acknowledged);
    const auto masked_again = settled(*group, [&](const auto& now) { return now != revealed; });
    EXPECT_NE(masked_again, revealed);

    ASSERT_TRUE(send(preview + press).acknowledged);  // revealed once more, then reset
    (void)settled(*group, [&](const auto& now) { return now != masked_again; });
    ASSERT_TRUE(send(preview + "reset=1\n" + away).acknowledged);
    EXPECT_EQ(settled(*group, [&](const auto& now) { return now == masked; }), masked);
    EXPECT_TRUE(send("preview=gallery\n").acknowledged);
}

TEST_F(InputGroupProcess, FirstScreensInLightAndDark) {
    for (const bool dark : {false, true}) {
        SCOPED_TRACE(dark ? "dark" : "light");
        ASSERT_TRUE(send(std::string("page=Input Group\nreset=1\nsection=\n") + (dark ? "theme=dark\n" : "theme=light\n"))
                        .acknowledged);
        const orvane::ThemeColors c = dark ? orvane::ThemeColors::dark() : orvane::ThemeColors::light();
        // The shell's page background shows at the window's right edge.
        const Rgb background = to_rgb(c.background);
        EXPECT_TRUE(near(settled_pixel({1270, 810}, background), background));
        save_screen(std::string("input-group") + (dark ? "-dark" : "-light"));
    }
}

}  // namespace
