// The Sheet page in the real program on the X display: the snap-point sheet opens from its trigger to
// its first position with the page still clear above it, is dragged by its handle to full expansion
// where the panel fills the window, and is saved in light and dark for a person to look at.
#include <chrono>
#include <string>
#include <thread>

#include "../shell/shell_fixture.hpp"
#include "orvane/element_id.hpp"
#include "orvane/theme/theme.hpp"
#include "gallery_process.hpp"  // last: it brings in the X headers

namespace {

using gallery_test::centre_of;
using gallery_test::near;
using gallery_test::Rgb;

struct SheetPageProcess : gallery_test::GalleryProcessTest {
    static Rgb steady_pixel(ui::Point p) {
        std::this_thread::sleep_for(std::chrono::milliseconds(700));
        return pixel(p);
    }
};

// The window is 1280 by 820; the "Snap Points" sheet rests first with 160 px showing.
constexpr float HEIGHT = 820;
constexpr ui::Point ABOVE{12, 200};           // page, above every position but full
constexpr ui::Point IN_PANEL{640, HEIGHT - 40};  // inside the panel at its first position
constexpr ui::Point HANDLE{640, HEIGHT - 160 + 14};

Rgb rgb(ui::Hsla c) {
    const ui::Rgba v = c.to_rgb();
    return {int(std::lround(v.r * 255)), int(std::lround(v.g * 255)), int(std::lround(v.b * 255))};
}

std::string at(ui::Point p) { return std::to_string(int(p.x)) + "," + std::to_string(int(p.y)); }

TEST_F(SheetPageProcess, TheSnapSheetRestsAtItsFirstPositionAndExpandsByItsHandle) {
    const ui::Bounds trigger = layout_of(gallery::Page::Sheet, ui::ElementId("sheet-snap-trigger"), "snap points");
    for (const bool dark : {false, true}) {
        SCOPED_TRACE(dark ? "dark" : "light");
        const std::string theme = dark ? "theme=dark\n" : "theme=light\n";
        const orvane::ThemeColors c = dark ? orvane::ThemeColors::dark() : orvane::ThemeColors::light();
        ASSERT_TRUE(send("page=Sheet\nreset=1\nsection=snap points\n" + theme).acknowledged);
        const Rgb page = steady_pixel(ABOVE);
        ASSERT_TRUE(send("section=snap points\n" + theme + "input=click:" + centre_of(trigger) + "\n").acknowledged);
        EXPECT_TRUE(near(settled_pixel(IN_PANEL, rgb(c.overlay.background)), rgb(c.overlay.background))) << pixel(IN_PANEL);
        EXPECT_TRUE(near(steady_pixel(ABOVE), page)) << pixel(ABOVE);  // no scrim at a partial position
        save_screen(dark ? "sheet-snap-160-dark" : "sheet-snap-160-light");
        // Up by the handle past the second position to full expansion: the panel fills the window.
        ASSERT_TRUE(send("section=snap points\n" + theme + "input=down:" + at(HANDLE) + " drag:640,400 drag:640,20 up:640,20\n")
                        .acknowledged);
        EXPECT_TRUE(near(settled_pixel(ABOVE, rgb(c.overlay.background)), rgb(c.overlay.background))) << pixel(ABOVE);
        save_screen(dark ? "sheet-snap-full-dark" : "sheet-snap-full-light");
        ASSERT_TRUE(send("section=snap points\n" + theme + "input=key:escape\n").acknowledged);
        EXPECT_TRUE(near(steady_pixel(ABOVE), page)) << pixel(ABOVE);
    }
}

TEST_F(SheetPageProcess, OverlaysOpensTheKeyedSheets) {
    ASSERT_TRUE(send("page=Sheet\nreset=1\ntheme=light\nsection=usage\n").acknowledged);
    const Rgb page = steady_pixel(ABOVE);
    // A sheet seeds its own flag once: leave the page so the next visit seeds it anew.
    ASSERT_TRUE(send("page=Button\n").acknowledged);
    ASSERT_TRUE(send("page=Sheet\noverlays=1\nsection=usage\n").acknowledged);
    EXPECT_FALSE(near(steady_pixel(ABOVE), page)) << pixel(ABOVE);  // the usage sheet has no snap points: full scrim
    save_screen("sheet-overlays-light");
    ASSERT_TRUE(send("page=Sheet\nreset=1\nsection=usage\n").acknowledged);
}

}  // namespace
