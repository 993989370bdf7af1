// The four pages of the "Buttons" group in the real program on the X display: each page answers a
// section and a previewed specimen through the control channel, and the Button page's first screen
// shows its primary button in the theme's accent fill, light and dark.
#include <string>

#include "gallery_process.hpp"  // last: it brings in the X headers

namespace {

using gallery_test::near;
using gallery_test::Rgb;
using gallery_test::to_rgb;

using ButtonPagesProcess = gallery_test::GalleryProcessTest;

TEST_F(ButtonPagesProcess, EachPageAnswersASectionAndAPreviewedSpecimen) {
    struct Case {
        const char* page;
        const char* section;
        const char* specimen;
    };
    for (const Case& c : {Case{"Button", "loading state", "btn-v-DangerSoft"},
                          Case{"Button Group", "orientation", "bgroup-orientation-vertical"},
                          Case{"Close Button", "render function", "close-render-state"},
                          Case{"Toggle Button", "single selection", "toggle-size-Lg"}}) {
        SCOPED_TRACE(c.page);
        EXPECT_TRUE(send(std::string("page=") + c.page + "\nreset=1\nsection=" + c.section + "\n").acknowledged);
        EXPECT_TRUE(send(std::string("page=") + c.page + "\npreview=component\nspecimen=" + c.specimen + "\n").acknowledged);
        EXPECT_TRUE(send("preview=gallery\n").acknowledged);
    }
}

TEST_F(ButtonPagesProcess, FirstScreenShowsThePrimaryButtonInLightAndDark) {
    const ui::Bounds bounds = layout_of(gallery::Page::Button, "btn-usage");
    // Inside the fill, clear of the label and the rounded corners.
    const ui::Point probe{bounds.origin.x + 6, bounds.origin.y + bounds.size.height / 2};
    for (const bool dark : {false, true}) {
        SCOPED_TRACE(dark ? "dark" : "light");
        ASSERT_TRUE(send(std::string("page=Button\nreset=1\n") + (dark ? "theme=dark\n" : "theme=light\n")).acknowledged);
        const orvane::ThemeColors c = dark ? orvane::ThemeColors::dark() : orvane::ThemeColors::light();
        const Rgb fill = to_rgb(c.accent.color);
        ASSERT_FALSE(near(fill, to_rgb(c.background)));
        EXPECT_TRUE(near(settled_pixel(probe, fill), fill)) << pixel(probe) << " want " << fill;
    }
}

}  // namespace
