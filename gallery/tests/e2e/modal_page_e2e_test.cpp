// The Modal page in the real program on the X display: the Usage modal opens from its button and is
// saved in light and dark for a person to look at; the scrim of the non-dismissible modal keeps the
// sidebar's clicks and hover and the wheel from the page (light and dark, saved); the Blur scrim is
// probed at 0.6 of the opaque scrim's alpha; `overlays=1` opens every keyed modal; and the palette
// button opens the palette.
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "../shell/shell_fixture.hpp"
#include "orvane/theme/theme.hpp"
#include "gallery_process.hpp"  // last: it brings in the X headers

namespace {

using gallery_test::centre_of;
using gallery_test::near;
using gallery_test::Rgb;
using gallery_test::scrim_over;
using gallery_test::to_rgb;

struct ModalPageProcess : gallery_test::GalleryProcessTest {
    static std::string click_on(std::string_view id, std::string_view section) {
        return "input=click:" + centre_of(layout_of(gallery::Page::Modal, ui::ElementId(id), section));
    }
};

// A point of the scrim clear of every panel: the window's bottom-left corner.
constexpr ui::Point MODAL_SCRIM{12, 800};

TEST_F(ModalPageProcess, TheUsageModalOpensFromItsButtonInLightAndDark) {
    for (const bool dark : {false, true}) {
        SCOPED_TRACE(dark ? "dark" : "light");
        const std::string theme = dark ? "theme=dark\n" : "theme=light\n";
        const orvane::ThemeColors c = dark ? orvane::ThemeColors::dark() : orvane::ThemeColors::light();
        ASSERT_TRUE(send("page=Modal\nreset=1\nsection=usage\n" + theme).acknowledged);
        const Rgb page = steady_pixel(MODAL_SCRIM);
        ASSERT_TRUE(send("section=usage\n" + theme + click_on("md-open", "usage") + "\n").acknowledged);
        const Rgb dimmed = scrim_over(c.backdrop, page);
        EXPECT_TRUE(near(settled_pixel(MODAL_SCRIM, dimmed), dimmed)) << pixel(MODAL_SCRIM);
        save_screen(dark ? "modal-usage-dark" : "modal-usage-light");
        ASSERT_TRUE(send("section=usage\n" + theme + "input=key:escape wait:200\n").acknowledged);
        EXPECT_TRUE(near(steady_pixel(MODAL_SCRIM), page)) << pixel(MODAL_SCRIM);
    }
}

TEST_F(ModalPageProcess, TheScrimKeepsTheSidebarAndTheWheelFromThePageInLightAndDark) {
    const ui::Bounds close_button = layout_of(gallery::Page::Modal, ui::ElementId("nav-CloseButton"));
    const ui::Bounds button = layout_of(gallery::Page::Modal, ui::ElementId("nav-Button"));
    // The left padding of the Button entry, clear of its text: where its hover fill would show.
    const ui::Point entry{button.left() + 4, button.top() + button.size.height / 2};
    for (const bool dark : {false, true}) {
        SCOPED_TRACE(dark ? "dark" : "light");
        // Every request names its theme and section filter: a request without them clears them.
        const std::string theme = dark ? "theme=dark\n" : "theme=light\n";
        const std::string dismiss = "section=dismiss behavior\n" + theme;
        const std::string wheel = dismiss + "input=scroll:1000,650,-300 wait:300\n";
        const orvane::ThemeColors c = dark ? orvane::ThemeColors::dark() : orvane::ThemeColors::light();
        // At the page's top (an earlier pass leaves it scrolled), the pointer on the header.
        ASSERT_TRUE(send("page=Modal\nreset=1\n" + dismiss + "input=scroll:1000,650,3000 move:640,10\n").acknowledged);
        const Rgb page = steady_pixel(MODAL_SCRIM);
        const Rgb entry_page = steady_pixel(entry);
        ASSERT_TRUE(send(dismiss + click_on("md-no-dismiss-open", "dismiss behavior") + "\n").acknowledged);
        const Rgb dimmed = scrim_over(c.backdrop, page);
        ASSERT_TRUE(near(settled_pixel(MODAL_SCRIM, dimmed), dimmed)) << pixel(MODAL_SCRIM);

        // A click on a sidebar entry under the non-dismissible modal's scrim: the page and the modal stay.
        ASSERT_TRUE(send(dismiss + "input=click:" + centre_of(close_button) + " wait:400\n").acknowledged);
        EXPECT_TRUE(near(steady_pixel(MODAL_SCRIM), dimmed)) << pixel(MODAL_SCRIM);
        // The pointer resting on another entry lights no hover fill under the scrim.
        ASSERT_TRUE(send(dismiss + "input=move:" + std::to_string(int(entry.x)) + "," + std::to_string(int(entry.y)) +
                         " wait:200\n")
                        .acknowledged);
        const Rgb entry_dimmed = scrim_over(c.backdrop, entry_page);
        EXPECT_TRUE(near(steady_pixel(entry), entry_dimmed)) << pixel(entry) << " want " << entry_dimmed;
        save_screen(dark ? "modal-scrim-sidebar-dark" : "modal-scrim-sidebar-light");

        // The wheel over the scrim scrolls nothing behind it; once the modal has gone, the same wheel
        // scrolls the page.
        const std::vector<Rgb> before = strip(700, 120, 800);
        ASSERT_TRUE(send(wheel).acknowledged);
        EXPECT_TRUE(same(strip(700, 120, 800), before));
        ASSERT_TRUE(send("page=Modal\nreset=1\n" + dismiss).acknowledged);
        EXPECT_TRUE(near(steady_pixel(MODAL_SCRIM), page)) << pixel(MODAL_SCRIM);
        const std::vector<Rgb> closed = strip(700, 120, 800);
        ASSERT_TRUE(send(wheel).acknowledged);
        EXPECT_FALSE(same(strip(700, 120, 800), closed));
    }
}

TEST_F(ModalPageProcess, TheBlurScrimIsTheOpaqueOneAtSixTenthsOfItsAlpha) {
    const orvane::ThemeColors c = orvane::ThemeColors::light();
    ui::Hsla blur = c.backdrop;
    blur.a *= 0.6f;
    ASSERT_TRUE(send("page=Modal\nreset=1\ntheme=light\nsection=custom backdrop\n").acknowledged);
    const Rgb page = steady_pixel(MODAL_SCRIM);
    ASSERT_TRUE(send("section=custom backdrop\n" + click_on("md-bd-custom-open", "custom backdrop") + "\n").acknowledged);
    const Rgb blurred = scrim_over(blur, page);
    EXPECT_TRUE(near(settled_pixel(MODAL_SCRIM, blurred), blurred)) << pixel(MODAL_SCRIM) << " want " << blurred;
    EXPECT_FALSE(near(pixel(MODAL_SCRIM), scrim_over(c.backdrop, page)));
    save_screen("modal-blur-light");
}

TEST_F(ModalPageProcess, OverlaysOpensEveryKeyedModalAndThePaletteButtonOpensThePalette) {
    ASSERT_TRUE(send("page=Modal\nreset=1\ntheme=light\nsection=command palette\n").acknowledged);
    const Rgb page = steady_pixel(MODAL_SCRIM);
    ASSERT_TRUE(send("page=Modal\noverlays=1\nsection=backdrop variants\n").acknowledged);
    EXPECT_FALSE(near(steady_pixel(MODAL_SCRIM), page));
    save_screen("modal-overlays-light");
    ASSERT_TRUE(send("page=Modal\nreset=1\nsection=command palette\n").acknowledged);
    EXPECT_TRUE(near(steady_pixel(MODAL_SCRIM), page)) << pixel(MODAL_SCRIM);
    ASSERT_TRUE(send("section=command palette\n" + click_on("md-command-palette-open", "command palette") + " wait:300\n")
                    .acknowledged);
    EXPECT_FALSE(near(steady_pixel(MODAL_SCRIM), page)) << pixel(MODAL_SCRIM);
    save_screen("modal-command-palette-light");
    EXPECT_TRUE(send("input=key:escape\n").acknowledged);
}

}  // namespace
