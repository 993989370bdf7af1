// The real program driven by Tab alone: the Button page scrolls so that the focused control, deep in
// its later sections, is on screen with its focus ring, light and dark.
#include <string>
#include <vector>

#include "gallery_process.hpp"  // last: it brings in the X headers

namespace {

using gallery_test::near;
using gallery_test::Rgb;
using gallery_test::to_rgb;

using KeyboardProcess = gallery_test::GalleryProcessTest;

TEST_F(KeyboardProcess, TabAloneScrollsTheButtonPageToTheFocusedControl) {
    // Past the header, the docs tabs and the sidebar's entries, well into the page's later sections.
    std::string steps;
    for (int i = 0; i < 140; ++i) steps += "key:tab ";
    for (const bool dark : {false, true}) {
        SCOPED_TRACE(dark ? "dark" : "light");
        ASSERT_TRUE(send(std::string("page=Button\nreset=1\n") + (dark ? "theme=dark\n" : "theme=light\n")).acknowledged);
        ASSERT_TRUE(send("input=" + steps + "\n").acknowledged);
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        save_screen(dark ? "keyboard-tab-dark" : "keyboard-tab-light");
        // The focus ring shows inside the page's content area, right of the sidebar. The focus colour is
        // the accent buttons are filled with, so the ring is what a press on the page's blank margin
        // takes away (the pointer turns focus rings off) and the page keeps its scroll.
        const orvane::ThemeColors c = dark ? orvane::ThemeColors::dark() : orvane::ThemeColors::light();
        const Rgb ring = to_rgb(c.focus);
        constexpr int LEFT = 240, TOP = 110, W = 1030, H = 700;
        const auto grab = [&] {
            XImage* image = XGetImage(display_, DefaultRootWindow(display_), LEFT, TOP, W, H, AllPlanes, ZPixmap);
            std::vector<Rgb> pixels;
            if (!image) return pixels;
            pixels.reserve(static_cast<std::size_t>(W) * H);
            for (int y = 0; y < H; ++y) {
                for (int x = 0; x < W; ++x) {
                    const unsigned long v = XGetPixel(image, x, y);
                    pixels.push_back({static_cast<int>((v >> 16) & 0xff), static_cast<int>((v >> 8) & 0xff),
                                      static_cast<int>(v & 0xff)});
                }
            }
            XDestroyImage(image);
            return pixels;
        };
        const std::vector<Rgb> focused = grab();
        ASSERT_TRUE(send("input=click:1240,500\n").acknowledged);
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        const std::vector<Rgb> pressed = grab();
        ASSERT_EQ(focused.size(), pressed.size());
        ASSERT_FALSE(focused.empty());
        int ring_pixels = 0;
        for (std::size_t i = 0; i < focused.size(); ++i) {
            if (near(focused[i], ring) && !near(pressed[i], ring)) ++ring_pixels;
        }
        EXPECT_GT(ring_pixels, 40) << "no focus ring on screen";
    }
}

}  // namespace
