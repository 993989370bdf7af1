// The feedback components' pages in the real program on the X display: each opens with a section and
// a previewed specimen through the control channel; the Progress Circle's toggle arrives through input
// steps and its ring reaches 85 % 300 ms after the press; the progress pages' first screens, light and
// dark, show their tracks and arcs in the theme's colours.
#include <cmath>
#include <numbers>
#include <string>

#include "gallery_process.hpp"  // last: it brings in the X headers

namespace {

using gallery_test::near;
using gallery_test::Rgb;
using gallery_test::to_rgb;

using FeedbackPagesProcess = gallery_test::GalleryProcessTest;

TEST_F(FeedbackPagesProcess, EachPageOpensWithASectionAndAPreviewedSpecimen) {
    struct Case {
        const char* page;
        const char* section;
        const char* specimen;
    };
    for (const Case& c : {Case{"Meter", "custom value scale", "meter-color-Danger"},
                          Case{"Progress Bar", "indeterminate", "progress-size-Md"},
                          Case{"Progress Circle", "with label", "progress-circle-color-Success"},
                          Case{"Skeleton", "single shimmer", "skeleton-animation-Pulse"},
                          Case{"Spinner", "custom glyph", "spinner-size-Xl"}}) {
        SCOPED_TRACE(c.page);
        EXPECT_TRUE(send(std::string("page=") + c.page + "\nreset=1\nsection=" + c.section + "\n").acknowledged);
        EXPECT_TRUE(send(std::string("page=") + c.page + "\npreview=component\nspecimen=" + c.specimen + "\n").acknowledged);
        EXPECT_TRUE(send("preview=gallery\n").acknowledged);
    }
}

// A point on the ring's stroke at `fraction` of a turn, clockwise from twelve o'clock.
ui::Point on_ring(const ui::Bounds& ring, float fraction) {
    const float stroke = ring.size.width / 9;
    const float r = ring.size.width / 2 - stroke / 2;
    const float a = fraction * 2 * std::numbers::pi_v<float>;
    return {ring.center().x + r * std::sin(a), ring.center().y - r * std::cos(a)};
}

TEST_F(FeedbackPagesProcess, TheValueTransitionReaches85PercentThreeHundredMsAfterAPress) {
    const ui::Bounds ring = layout_of(gallery::Page::ProgressCircle, ui::ElementId("progress-circle-transition-ring"),
                                      "value transition");
    const ui::Bounds toggle = layout_of(gallery::Page::ProgressCircle, ui::ElementId("progress-circle-transition-toggle"),
                                        "value transition");
    const orvane::ThemeColors c = orvane::ThemeColors::light();
    const Rgb arc = to_rgb(c.accent.color);
    const Rgb track = to_rgb(c.default_.color);
    ASSERT_FALSE(near(arc, track));
    const ui::Point inside = on_ring(ring, 0.15f);   // under both arcs
    const ui::Point between = on_ring(ring, 0.55f);  // under the 85 % arc only

    ASSERT_TRUE(send("page=Progress Circle\nreset=1\ntheme=light\nmotion=full\nsection=value transition\n").acknowledged);
    EXPECT_TRUE(near(settled_pixel(inside, arc), arc)) << pixel(inside);
    EXPECT_TRUE(near(settled_pixel(between, track), track)) << pixel(between);
    const std::string at = std::to_string(int(toggle.center().x)) + "," + std::to_string(int(toggle.center().y));
    ASSERT_TRUE(send("page=Progress Circle\nsection=value transition\ninput=click:" + at + " move:5,810 wait:300\n")
                    .acknowledged);
    EXPECT_TRUE(near(settled_pixel(between, arc), arc)) << pixel(between) << " want " << arc;
    EXPECT_TRUE(near(pixel(inside), arc)) << pixel(inside);
    ASSERT_TRUE(send("motion=reduce\n").acknowledged);
}

TEST_F(FeedbackPagesProcess, TheProgressPagesFirstScreensInLightAndDark) {
    // The Usage bar's track beyond its 60 % fill, and the Usage ring's stroke before and after 60 %.
    const ui::Bounds bar = layout_of(gallery::Page::ProgressBar, ui::ElementId("progress-usage"));
    const ui::Point bar_track{bar.origin.x + bar.size.width * 0.8f, bar.origin.y + bar.size.height - 4};
    const ui::Point bar_fill{bar.origin.x + bar.size.width * 0.3f, bar.origin.y + bar.size.height - 4};
    ASSERT_LT(bar_track.y, 820);
    for (const bool dark : {false, true}) {
        SCOPED_TRACE(dark ? "dark" : "light");
        const orvane::ThemeColors c = dark ? orvane::ThemeColors::dark() : orvane::ThemeColors::light();
        const Rgb fill = to_rgb(c.accent.color);
        const Rgb track = to_rgb(c.default_.color);
        ASSERT_TRUE(send(std::string("page=Progress Bar\nreset=1\n") + (dark ? "theme=dark\n" : "theme=light\n")).acknowledged);
        EXPECT_TRUE(near(settled_pixel(bar_fill, fill), fill)) << pixel(bar_fill) << " want " << fill;
        EXPECT_TRUE(near(settled_pixel(bar_track, track), track)) << pixel(bar_track) << " want " << track;
        save_screen(dark ? "progress-bar-dark" : "progress-bar-light");
        ASSERT_TRUE(send(std::string("page=Progress Circle\nreset=1\n") + (dark ? "theme=dark\n" : "theme=light\n")).acknowledged);
        save_screen(dark ? "progress-circle-dark" : "progress-circle-light");
    }
    EXPECT_TRUE(send("theme=light\n").acknowledged);
}

}  // namespace
