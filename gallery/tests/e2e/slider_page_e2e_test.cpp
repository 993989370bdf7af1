// The Slider page in the real program on the X display: its sections answer filters through the
// control channel, it offers no specimen ids, and its first screens, light and dark, show the tracks
// in the theme's colours; a press on "sl-continuous" held through input steps shows the paused label.
#include <chrono>
#include <string>
#include <thread>

#include "gallery_process.hpp"  // last: it brings in the X headers

namespace {

using gallery_test::near;
using gallery_test::Rgb;
using gallery_test::to_rgb;

using SliderPageProcess = gallery_test::GalleryProcessTest;

TEST_F(SliderPageProcess, SectionsAnswerFiltersAndNoSpecimenIsEverFound) {
    EXPECT_TRUE(send("page=Slider\nreset=1\nsection=usage\n").acknowledged);
    EXPECT_TRUE(send("page=Slider\nsection=step & disabled\n").acknowledged);
    EXPECT_TRUE(send("page=Slider\npreview=component\nsection=sizes\n").acknowledged);
    EXPECT_FALSE(send("page=Slider\npreview=component\nspecimen=sl-main\n").acknowledged);
    EXPECT_TRUE(send("preview=gallery\n").acknowledged);
}

TEST_F(SliderPageProcess, TheFirstScreensShowTrackAndFillInLightAndDark) {
    // The Usage slider at 30: its fill near the start, its bare track near the end.
    const ui::Bounds track = layout_of(gallery::Page::Slider, ui::ElementId("sl-main"));
    const ui::Point fill_at{track.origin.x + track.size.width * 0.15f, track.center().y};
    const ui::Point bare_at{track.origin.x + track.size.width * 0.8f, track.center().y};
    const ui::Bounds seek = layout_of(gallery::Page::Slider, ui::ElementId("sl-continuous"), "native seeking, sizes");
    const std::string held = std::to_string(int(seek.origin.x + seek.size.width * 0.2f)) + "," +
                             std::to_string(int(seek.center().y));
    for (const bool dark : {false, true}) {
        SCOPED_TRACE(dark ? "dark" : "light");
        const orvane::ThemeColors c = dark ? orvane::ThemeColors::dark() : orvane::ThemeColors::light();
        const std::string theme = dark ? "theme=dark\n" : "theme=light\n";
        const std::string suffix = dark ? "-dark" : "-light";
        ASSERT_TRUE(send("page=Slider\nreset=1\n" + theme).acknowledged);
        EXPECT_TRUE(near(settled_pixel(fill_at, to_rgb(c.accent.color)), to_rgb(c.accent.color))) << pixel(fill_at);
        EXPECT_TRUE(near(settled_pixel(bare_at, to_rgb(c.default_.color)), to_rgb(c.default_.color))) << pixel(bare_at);
        save_screen("slider-usage" + suffix);
        ASSERT_TRUE(send("page=Slider\nsection=native seeking, sizes\n" + theme + "input=down:" + held + "\n").acknowledged);
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        save_screen("slider-seeking-held" + suffix);
        ASSERT_TRUE(send("input=move:5,810 up:5,810\n").acknowledged);
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        save_screen("slider-seeking-released" + suffix);
    }
    ASSERT_TRUE(send("page=Slider\nreset=1\ntheme=light\nsection=marks, vertical, form example, custom output\n").acknowledged);
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    save_screen("slider-marks-vertical-form-light");
}

}  // namespace
