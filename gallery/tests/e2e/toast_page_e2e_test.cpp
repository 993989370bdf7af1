// The Toast page in the real program on the X display: a placement button moves the shell's stack to
// the top-left corner, a promise settles after its wait, and a reset puts the stack back, light and
// dark (the screens are saved for a person to look at).
#include <string>

#include "gallery_process.hpp"  // last: it brings in the X headers

namespace {

using gallery_test::centre_of;
using gallery_test::near;
using gallery_test::Rgb;
using gallery_test::to_rgb;

using ToastPageProcess = gallery_test::GalleryProcessTest;

TEST_F(ToastPageProcess, APlacementButtonMovesTheStackAndAResetPutsItBack) {
    const std::string top_start = centre_of(layout_of(gallery::Page::Toast, "toast-pl-TopStart", "placements"));
    // Inside the card's top-left corner (16 px from the window's edges), clear of its rounding.
    const ui::Point probe{16 + 40, 16 + 6};
    for (const bool dark : {false, true}) {
        SCOPED_TRACE(dark ? "dark" : "light");
        const std::string theme = dark ? "theme=dark\n" : "theme=light\n";
        const orvane::ThemeColors c = dark ? orvane::ThemeColors::dark() : orvane::ThemeColors::light();
        const Rgb card = to_rgb(c.surface.background);
        const Rgb page = to_rgb(c.background);
        ASSERT_TRUE(send("page=Toast\nreset=1\nsection=placements\n" + theme).acknowledged);
        EXPECT_TRUE(near(settled_pixel(probe, page), page)) << pixel(probe);
        ASSERT_TRUE(send("page=Toast\nsection=placements\n" + theme + "input=click:" + top_start + " move:640,400\n")
                        .acknowledged);
        if (!near(card, page)) {
            EXPECT_TRUE(near(settled_pixel(probe, card), card)) << pixel(probe) << " want " << card;
        }
        save_screen(dark ? "toast-top-start-dark" : "toast-top-start-light");
        ASSERT_TRUE(send("page=Toast\nreset=1\nsection=placements\n" + theme).acknowledged);
        EXPECT_TRUE(near(settled_pixel(probe, page), page)) << pixel(probe);
    }
}

TEST_F(ToastPageProcess, APromiseSettlesAfterItsWaitAndTheVariantsShowInLightAndDark) {
    const std::string promise = centre_of(layout_of(gallery::Page::Toast, "toast-promise", "promise"));
    ASSERT_TRUE(send("page=Toast\nreset=1\nsection=promise\ninput=click:" + promise + " move:640,300 wait:1600\n")
                    .acknowledged);
    save_screen("toast-promise-settled");
    for (const bool dark : {false, true}) {
        const std::string theme = dark ? "theme=dark\n" : "theme=light\n";
        ASSERT_TRUE(send("page=Toast\nreset=1\nsection=variants\n" + theme).acknowledged);
        std::string clicks;
        for (const char* name : {"Danger", "Warning", "Success", "Accent", "Default"})
            clicks += "click:" + centre_of(layout_of(gallery::Page::Toast, ui::ElementId(ui::SharedString(std::string("toast-v-") + name)), "variants")) + " ";
        // Keep the pointer over the stack so it expands and its clocks pause for the screen.
        ASSERT_TRUE(send("page=Toast\nsection=variants\n" + theme + "input=" + clicks + "move:640,780 wait:300\n")
                        .acknowledged);
        save_screen(dark ? "toast-variants-dark" : "toast-variants-light");
    }
}

}  // namespace
