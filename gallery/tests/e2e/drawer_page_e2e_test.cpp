// The Drawer page in the real program on the X display: the Usage drawer opens from its button at the
// right edge and is saved in light and dark for a person to look at; a slow pull of the bottom drawer
// is measured against its own panel (light and dark, saved); the Blur scrim is probed at 0.6 of the
// opaque scrim's alpha; `overlays=1` opens the keyed drawers.
#include <algorithm>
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
using gallery_test::scrim_over;
using gallery_test::to_rgb;

struct DrawerPageProcess : gallery_test::GalleryProcessTest {
    static std::string click_on(std::string_view id, std::string_view section) {
        return "input=click:" + centre_of(layout_of(gallery::Page::Drawer, ui::ElementId(id), section));
    }
    // The panel of the drawer keyed `key` once its opener in `section` has opened it, laid out headless.
    static ui::Bounds open_panel(const std::string& key, std::string_view section) {
        gallery_test::HeadlessGallery h(gallery_test::env({}), orvane::Theme::light(), gallery::Page::Drawer);
        h.filter(section);
        h.t.click(ui::ElementId(ui::SharedString(key + "-open")));
        h.t.advance(300);
        h.t.redraw();
        const auto panel = h.t.bounds_of(orvane::element_id::scoped(ui::ElementId(ui::SharedString(key)), "dialog"));
        EXPECT_TRUE(panel.has_value()) << key;
        return panel.value_or(ui::Bounds{});
    }
};

std::string at(float x, float y) { return std::to_string(int(x)) + "," + std::to_string(int(y)); }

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

TEST_F(DrawerPageProcess, ASlowPullOfTheBottomDrawerIsMeasuredAgainstItsPanelInLightAndDark) {
    const ui::Bounds panel = open_panel("dr-bottom", "placement");
    const float x = panel.left() + panel.size.width / 2;
    const float y = panel.top() + 26;  // the handle bar, under the panel's 24 px inset
    // A pull toward the bottom edge in 10 px steps 100 ms apart, then the release.
    const auto pull = [&](float by) {
        std::string steps = "input=down:" + at(x, y);
        for (float moved = 0; moved < by;) {
            moved = std::min(by, moved + 10);
            steps += " wait:100 drag:" + at(x, y + moved);
        }
        return steps + " wait:100 up:" + at(x, y + by) + " wait:400\n";
    };
    for (const bool dark : {false, true}) {
        SCOPED_TRACE(dark ? "dark" : "light");
        const std::string head = "section=placement\n" + std::string(dark ? "theme=dark\n" : "theme=light\n");
        const orvane::ThemeColors c = dark ? orvane::ThemeColors::dark() : orvane::ThemeColors::light();
        ASSERT_TRUE(send("page=Drawer\nreset=1\n" + head).acknowledged);
        const Rgb page = steady_pixel(SCRIM);
        ASSERT_TRUE(send(head + click_on("dr-bottom-open", "placement") + "\n").acknowledged);
        const Rgb dimmed = scrim_over(c.backdrop, page);
        ASSERT_TRUE(near(settled_pixel(SCRIM, dimmed), dimmed)) << pixel(SCRIM);
        save_screen(dark ? "drawer-bottom-dark" : "drawer-bottom-light");
        ASSERT_TRUE(send(head + pull(0.2f * panel.size.height)).acknowledged);
        EXPECT_TRUE(near(steady_pixel(SCRIM), dimmed)) << "a fifth of the panel returns it: " << pixel(SCRIM);
        ASSERT_TRUE(send(head + pull(0.35f * panel.size.height)).acknowledged);
        EXPECT_TRUE(near(steady_pixel(SCRIM), page)) << "past three tenths it is dismissed: " << pixel(SCRIM);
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
