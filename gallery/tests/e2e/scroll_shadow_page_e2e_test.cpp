// The Scroll Shadow page in the real program on the X display: a wheel step over the long list
// scrolls it, which brings up the painted thumb, and the thumb goes again once the list has been idle
// for 800 ms with no other input. The page is kept as a PNG, light and dark, when
// ORVANE_E2E_SCREENSHOTS names a directory.
#include <chrono>
#include <string>
#include <thread>

#include "gallery_process.hpp"  // last: it brings in the X headers

namespace {

using gallery_test::near;
using gallery_test::Rgb;
using gallery_test::to_rgb;

using ScrollShadowPageProcess = gallery_test::GalleryProcessTest;

std::string point_text(ui::Point p) { return std::to_string(static_cast<int>(p.x)) + "," + std::to_string(static_cast<int>(p.y)); }

TEST_F(ScrollShadowPageProcess, TheListScrollsAndItsIdleThumbHides) {
    const ui::Bounds list = layout_of(gallery::Page::ScrollShadow, ui::ElementId("ss-main"), "vertical");
    // Where the thumb lies once the list is at its end: the bar's middle, near the bottom.
    const ui::Point thumb{list.right() - 4, list.bottom() - 12};
    const Rgb background = to_rgb(orvane::ThemeColors::light().background);

    ASSERT_TRUE(send("page=Scroll Shadow\nreset=1\ntheme=light\nsection=vertical\n").acknowledged);
    EXPECT_TRUE(near(settled_pixel(thumb, background), background)) << pixel(thumb);
    // The list takes the wheel to its end and hands the rest to the page, which a wheel beside the list
    // brings back to the top.
    const ui::Point beside{list.right() + 60, list.center().y};
    ASSERT_TRUE(send("input=move:" + point_text(list.center()) + " scroll:" + point_text(list.center()) + ",-2000 scroll:" +
                     point_text(beside) + ",4000\n")
                    .acknowledged);
    Rgb shown = pixel(thumb);
    for (int i = 0; i < 50 && near(shown, background); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        shown = pixel(thumb);
    }
    EXPECT_FALSE(near(shown, background)) << "no thumb after the scroll";
    save_screen("scroll-shadow-scrolled-light");
    // No further input: the bar's own deadline hides it.
    std::this_thread::sleep_for(std::chrono::milliseconds(900));
    EXPECT_TRUE(near(settled_pixel(thumb, background), background)) << pixel(thumb);
}

TEST_F(ScrollShadowPageProcess, ThePageInLightAndDark) {
    for (const char* theme : {"light", "dark"}) {
        SCOPED_TRACE(theme);
        const orvane::ThemeColors colors =
            std::string(theme) == "dark" ? orvane::ThemeColors::dark() : orvane::ThemeColors::light();
        ASSERT_TRUE(send(std::string("page=Scroll Shadow\nreset=1\ntheme=") + theme + "\nsection=with card, horizontal\n")
                        .acknowledged);
        (void)settled_pixel({4, 4}, to_rgb(colors.background));
        save_screen(std::string("scroll-shadow-") + theme);
        ASSERT_TRUE(send(std::string("theme=") + theme + "\nsection=visibility change, horizontal\n").acknowledged);
        (void)settled_pixel({4, 4}, to_rgb(colors.background));
        save_screen(std::string("scroll-shadow-visibility-") + theme);
    }
}

}  // namespace
