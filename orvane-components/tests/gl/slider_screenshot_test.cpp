// Sliders drawn through the real GL path in light and dark, compared with reference images: both
// sizes, steps and marks on a range, a fully rounded continuous slider, a vertical one, and a
// right-to-left one. Set ORVANE_UPDATE_REFERENCES=1 to rewrite them (then look before committing).

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>

#include "themed_render.hpp"
#include "orvane/components/i18n.hpp"
#include "orvane/components/slider.hpp"
#include "orvane/element_id.hpp"
#include "orvane/theme/provider.hpp"
#include "ui/drawing/image.hpp"
#include "ui/testing.hpp"

namespace {

using orvane::ActiveTheme;
using orvane::Slider;
using orvane::SliderMark;

constexpr ui::Size canvas{460, 330};

ui::AnyElement specimen(ui::Window&, ui::App& app) {
    using namespace orvane;
    return ui::div()
        .size_full()
        .bg(ActiveTheme::colors(app).background)
        .text_color(ActiveTheme::colors(app).foreground)
        .p(ui::px(16))
        .flex()
        .flex_row()
        .gap(ui::px(32))
        .child(ui::div()
                   .w(ui::px(280))
                   .flex()
                   .flex_col()
                   .gap(ui::px(18))
                   .child(Slider("md", 40).default_value(40).label("Md").show_value(true))
                   .child(Slider("sm", 40).default_value(40).size(SliderSize::Sm).label("Sm").show_value(true))
                   .child(Slider("range", 0)
                              .default_values({20, 80})
                              .step(10)
                              .show_steps(true)
                              .label("Range")
                              .show_value(true)
                              .marks(SliderMark(0), SliderMark(50).child("Half"), SliderMark(100)))
                   .child(Slider("continuous", 0.5f)
                              .default_value(0.5f)
                              .max_value(1)
                              .continuous(true)
                              .sx([](ui::Div d) { return std::move(d).rounded(9999); })
                              .label("Rounded")
                              .show_value(true)))
        .child(Slider("vertical", 60)
                   .default_value(60)
                   .orientation(Orientation::Vertical)
                   .step(20)
                   .show_steps(true)
                   .marks(SliderMark(0), SliderMark(50), SliderMark(100)));
}

std::filesystem::path reference_dir() {
    return std::filesystem::path(ORVANE_SOURCE_DIR) / "orvane-components/tests/gl/reference";
}

TEST(SliderScreenshot, SizesStepsMarksAndVerticalMatchTheReferenceInLightAndDark) {
    for (const char* theme : {"light", "dark"}) {
        const ui::Image image = orvane_test::render_themed(canvas, theme, specimen);
        ASSERT_FALSE(image.empty());
        ui::testing::expect_matches_reference(image, reference_dir() / (std::string("slider_") + theme + ".png"));
    }
}

TEST(SliderScreenshot, RightToLeftRunsFromTheRight) {
    constexpr ui::Size size{320, 110};
    ui::TestWindow t(size);
    orvane::ThemeProvider::init_with(orvane::Theme::light(), t.app());
    orvane::i18n::I18nState arabic;
    arabic.locale = ui::SharedString("ar-EG");
    t.app().set_global(std::move(arabic));
    t.render([](ui::Window&, ui::App& app) -> ui::AnyElement {
        return ui::div()
            .size_full()
            .bg(ActiveTheme::colors(app).background)
            .text_color(ActiveTheme::colors(app).foreground)
            .p(ui::px(16))
            .child(Slider("rtl", 30).default_value(30).label("Volume").show_value(true).marks(SliderMark(0),
                                                                                           SliderMark(100)));
    });
    t.draw();
    const ui::Image image = ui::testing::render_offscreen(t, size);
    ASSERT_FALSE(image.empty());
    ui::testing::expect_matches_reference(image, reference_dir() / "slider_rtl_light.png");
}

// Disabled, a slider is dimmed as a whole in either renderer: its thumb stands on the end of the fill,
// and its ring and centre each show one colour over the fill and over the bare track.
TEST(SliderScreenshot, ADisabledThumbIsOneColourOverTheFillAndOverTheTrack) {
    constexpr ui::Size size{360, 80};
    for (const char* theme : {"light", "dark"}) {
        SCOPED_TRACE(theme);
        ui::TestWindow t(size);
        orvane::ThemeProvider::init_with(orvane::Theme::light(), t.app());
        orvane::use_theme(ui::SharedString(theme), t.app());
        t.app().set_asset_source(std::make_shared<orvane::OrvaneAssets>());
        t.render([](ui::Window&, ui::App& app) -> ui::AnyElement {
            return ui::div().size_full().bg(ActiveTheme::colors(app).background).text_color(ActiveTheme::colors(app).foreground)
                .p(ui::px(16))
                .child(ui::div().w(ui::px(320)).child(
                    Slider("off", 30).default_value(30).label("Volume").show_value(true).is_disabled(true)));
        });
        t.draw();
        const auto thumb = t.bounds_of(orvane::element_id::indexed(ui::ElementId("off"), "thumb", 0));
        ASSERT_TRUE(thumb);
        // The inner pixel of the 2 px ring on either side (the outer one is the thumb's edge, which
        // shows over the track), and the centre on either side; the thumb is painted on whole pixels.
        const int y = static_cast<int>(thumb->center().y);
        const int left = static_cast<int>(std::round(thumb->left())), right = static_cast<int>(std::round(thumb->right()));
        const int ring_left = left + 1, ring_right = right - 2, mid = (left + right) / 2;
        for (const bool gl : {true, false}) {
            SCOPED_TRACE(gl ? "GL" : "CPU");
            const ui::Image image = gl ? ui::testing::render_offscreen(t, size) : ui::testing::render_in_software(t, size);
            ASSERT_FALSE(image.empty());
            EXPECT_EQ(image.pixel(ring_left, y), image.pixel(ring_right, y));
            EXPECT_EQ(image.pixel(mid - 6, y), image.pixel(mid + 5, y));
            EXPECT_NE(image.pixel(ring_left, y), image.pixel(mid - 6, y)) << "the probes lie in the ring and the centre";
        }
    }
}

}  // namespace
