// The Drawer page in the real program on the X display: the Usage drawer opens from its button at the
// right edge and is saved in light and dark for a person to look at; the Blur scrim is probed at 0.6 of
// the opaque scrim's alpha; `overlays=1` opens the keyed drawers.
#include <chrono>
#include <string>
#include <thread>

#include "../shell/shell_fixture.hpp"
#include "orvane/theme/theme.hpp"
#include "gallery_process.hpp"  // last: it brings in the X headers

namespace {

using gallery_test::centre_of;
using gallery_test::near;
using gallery_test::Rgb;
using gallery_test::scrim_over;
using gallery_test::to_rgb;

struct DrawerPageProcess : gallery_test::GalleryProcessTest {
    static std::string click_on(std::string_view id, std::string_view section) {
        return "input=click:" + centre_of(layout_of(gallery::Page::Drawer, ui::ElementId(id), section));
    }
};

// A point of the scrim clear of a right or a bottom panel.
constexpr ui::Point SCRIM{12, 300};
// A point of the right drawer's panel.
constexpr ui::Point PANEL{1270, 400};

TEST_F(DrawerPageProcess, TheUsageDrawerOpensAtTheRightEdgeInLightAndDark) {
    for (const bool dark : {false, true}) {
        SCOPED_TRACE(dark ? "dark" : "light");
        const std::string theme = dark ? "theme=dark\n" : "theme=light\n";
        const orvane::ThemeColors c = dark ? orvane::ThemeColors::dark() : orvane::ThemeColors::light();
        ASSERT_TRUE(send("page=Drawer\nreset=1\nsection=usage\n" + theme).acknowledged);
        const Rgb page = steady_pixel(SCRIM);
        ASSERT_TRUE(send("section=usage\n" + theme + click_on("dr-open", "usage") + "\n").acknowledged);
        EXPECT_TRUE(near(settled_pixel(SCRIM, scrim_over(c.backdrop, page)), scrim_over(c.backdrop, page))) << pixel(SCRIM);
        EXPECT_TRUE(near(settled_pixel(PANEL, to_rgb(c.overlay.background)), to_rgb(c.overlay.background))) << pixel(PANEL);
        std::this_thread::sleep_for(std::chrono::milliseconds(400));  // past the entry motion
        save_screen(dark ? "drawer-usage-dark" : "drawer-usage-light");
        ASSERT_TRUE(send("section=usage\n" + theme + "input=key:escape wait:300\n").acknowledged);
        EXPECT_TRUE(near(steady_pixel(SCRIM), page)) << pixel(SCRIM);
    }
}

TEST_F(DrawerPageProcess, TheBlurScrimIsTheOpaqueOneAtSixTenthsOfItsAlpha) {
    const orvane::ThemeColors c = orvane::ThemeColors::light();
    ui::Hsla blur = c.backdrop;
    blur.a *= 0.6f;
    ASSERT_TRUE(send("page=Drawer\nreset=1\ntheme=light\nsection=backdrop variants\n").acknowledged);
    const Rgb page = steady_pixel(SCRIM);
    ASSERT_TRUE(send("section=backdrop variants\n" + click_on("dr-bd-blur-open", "backdrop variants") + "\n").acknowledged);
    EXPECT_TRUE(near(settled_pixel(SCRIM, scrim_over(blur, page)), scrim_over(blur, page))) << pixel(SCRIM) << " want " << scrim_over(blur, page);
    EXPECT_FALSE(near(pixel(SCRIM), scrim_over(c.backdrop, page)));
    ASSERT_TRUE(send("input=key:escape wait:300\n").acknowledged);
}

TEST_F(DrawerPageProcess, OverlaysOpensTheKeyedDrawers) {
    ASSERT_TRUE(send("page=Drawer\nreset=1\ntheme=light\nsection=placement\n").acknowledged);
    const Rgb page = steady_pixel(SCRIM);
    ASSERT_TRUE(send("page=Drawer\noverlays=1\nsection=placement\n").acknowledged);
    EXPECT_FALSE(near(steady_pixel(SCRIM), page));
    save_screen("drawer-overlays-light");
    ASSERT_TRUE(send("page=Drawer\nreset=1\nsection=placement\n").acknowledged);
    EXPECT_TRUE(near(steady_pixel(SCRIM), page)) << pixel(SCRIM);
}

}  // namespace
