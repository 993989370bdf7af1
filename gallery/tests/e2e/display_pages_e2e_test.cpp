// The display components' pages in the real program on the X display: each opens with a section and
// a previewed specimen through the control channel, and the Alert page's close and restore buttons
// work through input steps, and the Avatar page raises its loader toast, light and dark (the screens are
// saved for a person to look at).
#include <chrono>
#include <string>
#include <thread>

#include "../shell/shell_fixture.hpp"
#include "gallery_process.hpp"  // last: it brings in the X headers

namespace {

using gallery_test::near;
using gallery_test::Rgb;

using DisplayPagesProcess = gallery_test::GalleryProcessTest;

std::string click_at(ui::Bounds b) {
    return "click:" + std::to_string(static_cast<int>(b.origin.x + b.size.width / 2)) + "," +
           std::to_string(static_cast<int>(b.origin.y + b.size.height / 2));
}

TEST_F(DisplayPagesProcess, EachPageOpensWithASectionAndAPreviewedSpecimen) {
    struct Case {
        const char* page;
        const char* section;
        const char* specimen;
    };
    for (const Case& c : {Case{"Chip", "with icons", "chip-icons"}, Case{"Badge", "placements", "badge-variant-Soft"},
                          Case{"Alert", "closable", "alert-color-Danger"}, Case{"Link", "render", "link-styling"},
                          Case{"AvatarGroup", "overlap", "avatar-group-max"}, Case{"Avatar", "fallback", "avatar-styling"}, Case{"Typography", "scale", ""},
                          Case{"Kbd", "instructional text", ""}}) {
        SCOPED_TRACE(c.page);
        EXPECT_TRUE(send(std::string("page=") + c.page + "\nreset=1\nsection=" + c.section + "\n").acknowledged);
        if (*c.specimen) {
            EXPECT_TRUE(send(std::string("page=") + c.page + "\npreview=component\nspecimen=" + c.specimen + "\n").acknowledged);
        }
        EXPECT_TRUE(send("preview=gallery\n").acknowledged);
    }
}

TEST_F(DisplayPagesProcess, TheAlertClosesAndComesBackThroughInputSteps) {
    ui::Bounds close;
    ui::Bounds restore;
    {
        gallery_test::HeadlessGallery h(gallery_test::env({}), orvane::Theme::light(), gallery::Page::Alert);
        h.filter("closable");
        close = h.bounds("alert-closable-close");
        h.t.click(ui::ElementId("alert-closable-close"));
        restore = h.bounds("alert-restore");
    }
    // Inside the restore button's fill, where the alert's surface is while it shows.
    const ui::Point probe{restore.origin.x + 4, restore.origin.y + restore.size.height / 2};
    ASSERT_TRUE(send("page=Alert\nreset=1\nsection=closable\n").acknowledged);
    const Rgb shown = pixel(probe);
    ASSERT_TRUE(send("input=" + click_at(close) + " move:1,1\n").acknowledged);
    Rgb hidden = pixel(probe);
    for (int i = 0; i < 200 && near(hidden, shown); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        hidden = pixel(probe);
    }
    EXPECT_FALSE(near(hidden, shown)) << hidden << " vs " << shown;
    ASSERT_TRUE(send("input=" + click_at(restore) + " move:1,1\n").acknowledged);
    EXPECT_TRUE(near(settled_pixel(probe, shown), shown)) << pixel(probe) << " want " << shown;
}

TEST_F(DisplayPagesProcess, TheAvatarPageRaisesItsLoaderToastInLightAndDark) {
    // Inside the toast card at the bottom centre, clear of its text.
    const ui::Point probe{640 - 150, 820 - 16 - 8};
    for (const bool dark : {false, true}) {
        SCOPED_TRACE(dark ? "dark" : "light");
        const orvane::ThemeColors c = dark ? orvane::ThemeColors::dark() : orvane::ThemeColors::light();
        const Rgb card = gallery_test::to_rgb(c.surface.background);
        // Another page first: the loader's image state lives while its avatar renders, so only a fresh
        // visit fires `on_load` again.
        ASSERT_TRUE(send("page=Badge\nreset=1\n").acknowledged);
        // The loader's section in view: the page lays out only the sections near the viewport.
        ASSERT_TRUE(send(std::string("page=Avatar\nsection=custom image\n") + (dark ? "theme=dark\n" : "theme=light\n"))
                        .acknowledged);
        EXPECT_TRUE(near(settled_pixel(probe, card), card)) << pixel(probe) << " want " << card;
        save_screen(dark ? "avatar-dark" : "avatar-light");
    }
}

}  // namespace
