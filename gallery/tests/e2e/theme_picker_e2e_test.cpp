// The header's theme picker in the real program on the X display: reached with Tab, opened with
// Enter and walked with the arrow keys through input steps, it switches the whole window to the
// theme it picks; the open list is saved light and dark for a person to look at.
#include <string>

#include "../shell/shell_fixture.hpp"
#include "orvane/theme/provider.hpp"
#include "gallery_process.hpp"  // last: it brings in the X headers

namespace {

using gallery_test::near;
using gallery_test::Rgb;
using gallery_test::to_rgb;

using ThemePickerProcess = gallery_test::GalleryProcessTest;

// The background of a built-in theme, as the headless gallery resolves it.
Rgb background_of(std::string_view theme) {
    gallery_test::HeadlessGallery h;
    (void)orvane::use_theme(ui::SharedString(theme), h.app());
    return to_rgb(orvane::ActiveTheme::colors(h.app()).background);
}

// The header's middle, between the brand and the controls.
constexpr ui::Point HEADER{640, 30};

TEST_F(ThemePickerProcess, TabToThePickerOpenItAndChooseOcean) {
    for (const bool dark : {false, true}) {
        SCOPED_TRACE(dark ? "dark" : "light");
        const std::string theme = dark ? "theme=dark\n" : "theme=light\n";
        const Rgb start = background_of(dark ? "dark" : "light");
        // The repository link, the motion toggle, then the picker; Enter opens it on the active theme.
        ASSERT_TRUE(send("page=Button\nreset=1\n" + theme + "input=key:tab key:tab key:tab key:enter\n").acknowledged);
        EXPECT_TRUE(near(settled_pixel(HEADER, start), start)) << pixel(HEADER);
        save_screen(dark ? "theme-picker-open-dark" : "theme-picker-open-light");
    }
    // Open on Dark: Ocean is one row down.
    ASSERT_TRUE(send("input=key:down key:enter\n").acknowledged);
    const Rgb ocean = background_of("ocean");
    EXPECT_TRUE(near(settled_pixel(HEADER, ocean), ocean)) << pixel(HEADER) << " want " << ocean;
    save_screen("theme-picker-ocean");
}

}  // namespace
