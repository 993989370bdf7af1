// The colour area and colour slider through the real GL path, light and dark: pixels of the HSB, HSL
// and hue planes and of the hue ramp are the unsnapped colour each point stands for, within 2/255; the
// hue ramp is flat over its 10 px ends; the alpha ramp lies over the theme's checkerboard, and a disabled
// alpha slider dims its base and its cells once each. The whole sheet is compared with a reference
// image per theme (ORVANE_UPDATE_REFERENCES=1 rewrites them; look before committing).

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "themed_render.hpp"
#include "orvane/components/color_picker.hpp"
#include "orvane/element_id.hpp"
#include "orvane/theme/provider.hpp"
#include "ui/drawing/image.hpp"
#include "ui/testing.hpp"

namespace {

using orvane::ActiveTheme;
using orvane::ColorArea;
using orvane::ColorChannel;
using orvane::ColorSlider;
using orvane::ColorSpace;
using orvane::PickerColor;

constexpr ui::Size CANVAS{600, 260};
constexpr float AREA_W = 160, AREA_H = 120;
constexpr float INSET = orvane::COLOR_SLIDER_TRACK_INSET_PX;

// The area values put their thumbs in a corner, clear of the probed interior.
const PickerColor HSB_VALUE = PickerColor::hsb(210, 1, 1);
const PickerColor HSL_VALUE = PickerColor::hsb(30, 1, 1).with_hsl_channels(1, 1);
const PickerColor HUE_VALUE = PickerColor::hsb(355, 1, 0.8f);

struct Sheet {
    ui::Image image;
    ui::Hsla background;
    orvane::CheckerColors checker;
    float disabled_opacity = 0;
    std::function<ui::Bounds(const ui::ElementId&)> bounds;
};

ui::AnyElement sheet(ui::App& app) {
    return ui::div()
        .size_full()
        .bg(ActiveTheme::colors(app).background)
        .text_color(ActiveTheme::colors(app).foreground)
        .p(ui::px(16))
        .flex()
        .flex_row()
        .gap(ui::px(16))
        .child(ui::div().flex().flex_col().gap(ui::px(16)).child(
            ui::div()
                .flex()
                .flex_row()
                .gap(ui::px(16))
                .child(ColorArea("hsb", HSB_VALUE).size(AREA_W, AREA_H))
                .child(ColorArea("hsl", HSL_VALUE).size(AREA_W, AREA_H).color_space(ColorSpace::Hsl))
                .child(ColorArea("hue", HUE_VALUE)
                           .size(AREA_W, AREA_H)
                           .x_channel(ColorChannel::Hue)
                           .y_channel(ColorChannel::Saturation)))
                   .child(ui::div()
                              .flex()
                              .flex_row()
                              .gap(ui::px(16))
                              .child(ColorSlider("hue-ramp", PickerColor::hsb(180, 1, 1), ColorChannel::Hue))
                              .child(ColorSlider("alpha", PickerColor::hsb(210, 1, 1).with_alpha(0.5f), ColorChannel::Alpha))))
        .child(ColorSlider("alpha-off", PickerColor::hsb(210, 1, 1).with_alpha(0.5f), ColorChannel::Alpha)
                   .orientation(orvane::Orientation::Vertical)
                   .length(200)
                   .is_disabled(true));
}

Sheet render_sheet(std::string_view theme) {
    auto t = std::make_shared<ui::TestWindow>(CANVAS);
    orvane::ThemeProvider::init_with(orvane::Theme::light(), t->app());
    orvane::use_theme(ui::SharedString(theme), t->app());
    t->app().set_asset_source(std::make_shared<orvane::OrvaneAssets>());
    Sheet s;
    s.background = ActiveTheme::colors(t->app()).background;
    s.checker = orvane::checker_colors(t->app());
    s.disabled_opacity = ActiveTheme::layout(t->app()).disabled_opacity;
    t->render([](ui::Window&, ui::App& app) { return sheet(app); });
    t->draw();
    s.image = ui::testing::render_offscreen(*t, CANVAS);
    s.bounds = [t](const ui::ElementId& id) { return t->bounds_of(id).value_or(ui::Bounds{}); };
    return s;
}

struct Rgb8 {
    float r, g, b;
};
Rgb8 levels(const orvane::Srgb& c) { return {c.r * 255, c.g * 255, c.b * 255}; }
Rgb8 levels(ui::Hsla c) {
    const ui::Rgba rgba = c.to_rgb();
    return {rgba.r * 255, rgba.g * 255, rgba.b * 255};
}
Rgb8 at(const ui::Image& image, int x, int y) {
    const std::uint32_t p = image.pixel(x, y);
    return {static_cast<float>(p >> 24), static_cast<float>((p >> 16) & 0xff), static_cast<float>((p >> 8) & 0xff)};
}
Rgb8 mix(Rgb8 under, Rgb8 over, float opacity) {
    return {under.r + (over.r - under.r) * opacity, under.g + (over.g - under.g) * opacity,
            under.b + (over.b - under.b) * opacity};
}
::testing::AssertionResult within(Rgb8 got, Rgb8 want, float levels_off) {
    if (std::fabs(got.r - want.r) <= levels_off && std::fabs(got.g - want.g) <= levels_off &&
        std::fabs(got.b - want.b) <= levels_off)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "got (" << got.r << ", " << got.g << ", " << got.b << ") want (" << want.r
                                         << ", " << want.g << ", " << want.b << ")";
}

// Probes a plane at an interior grid, comparing each pixel with the colour its centre stands for.
void expect_plane(const Sheet& s, std::string_view id, const std::function<PickerColor(float x, float y)>& color_at) {
    const ui::Bounds b = s.bounds(ui::ElementId(ui::SharedString(id)));
    ASSERT_EQ(b.size.width, AREA_W) << id;
    for (const float fx : {0.1f, 0.3f, 0.5f, 0.7f}) {
        for (const float fy : {0.2f, 0.4f, 0.6f, 0.8f}) {
            const int px = static_cast<int>(b.origin.x + b.size.width * fx);
            const int py = static_cast<int>(b.origin.y + b.size.height * fy);
            const float x = (static_cast<float>(px) + 0.5f - b.origin.x) / b.size.width;
            const float y = 1 - (static_cast<float>(py) + 0.5f - b.origin.y) / b.size.height;
            EXPECT_TRUE(within(at(s.image, px, py), levels(color_at(x, y).to_rgb()), 2))
                << id << " at (" << fx << ", " << fy << ")";
        }
    }
}

std::filesystem::path reference_dir() {
    return std::filesystem::path(ORVANE_SOURCE_DIR) / "orvane-components/tests/gl/reference";
}

TEST(ColorScreenshot, PlanesRampsAndTheCheckerboardPaintTheColoursTheyStandFor) {
    for (const char* theme : {"light", "dark"}) {
        SCOPED_TRACE(theme);
        const Sheet s = render_sheet(theme);
        ASSERT_FALSE(s.image.empty());

        expect_plane(s, "hsb", [](float x, float y) { return PickerColor::hsb(210, x, y); });
        expect_plane(s, "hsl", [](float x, float y) { return HSL_VALUE.with_hsl_channels(x, y); });
        expect_plane(s, "hue", [](float x, float y) { return PickerColor::hsb(x * 360, y, 0.8f); });

        // The hue ramp: flat red over both 10 px ends, the hue of each point between them.
        const ui::Bounds hue = s.bounds("hue-ramp");
        const int mid = static_cast<int>(hue.origin.y + hue.size.height / 2);
        const Rgb8 red{255, 0, 0};
        for (const float dx : {2.0f, 5.0f, INSET - 1}) {
            EXPECT_TRUE(within(at(s.image, static_cast<int>(hue.origin.x + dx), mid), red, 2)) << dx;
            EXPECT_TRUE(within(at(s.image, static_cast<int>(hue.origin.x + hue.size.width - 1 - dx), mid), red, 2)) << dx;
        }
        // Every pixel between them, so the band joins show no seam either (the thumb in the middle aside).
        const ui::Bounds ramp_thumb = s.bounds(orvane::element_id::scoped(ui::ElementId("hue-ramp"), "slider-thumb"));
        for (int px = static_cast<int>(hue.origin.x + INSET); px < static_cast<int>(hue.origin.x + hue.size.width - INSET); ++px) {
            if (static_cast<float>(px) >= ramp_thumb.origin.x - 3 && static_cast<float>(px) <= ramp_thumb.origin.x + ramp_thumb.size.width + 3)
                continue;
            const float h = (static_cast<float>(px) + 0.5f - hue.origin.x - INSET) / (hue.size.width - 2 * INSET) * 360;
            EXPECT_TRUE(within(at(s.image, px, mid), levels(PickerColor::hsb(h, 1, 1).to_rgb()), 2)) << px;
        }

        // The alpha ramp's clear end shows the checkerboard: the base and the odd cells, 8 px apart.
        const ui::Bounds alpha = s.bounds("alpha");
        const int ax = static_cast<int>(alpha.origin.x + 5);
        const Rgb8 upper = at(s.image, ax, static_cast<int>(alpha.origin.y + 4));
        const Rgb8 lower = at(s.image, ax, static_cast<int>(alpha.origin.y + 12));
        const Rgb8 base = levels(s.checker.base);
        const Rgb8 odd = levels(s.checker.cells);
        EXPECT_TRUE((within(upper, base, 2) && within(lower, odd, 2)) || (within(upper, odd, 2) && within(lower, base, 2)));

        // The disabled vertical slider's clear end (at the bottom): the track is dimmed as a whole, so
        // base and cells each show over the page at the disabled opacity, as the ramp does; cells dimmed
        // again over the dimmed base would leave them darker in the dark theme.
        const ui::Bounds off = s.bounds("alpha-off");
        const int ox = static_cast<int>(off.origin.x + 4);
        const int bottom = static_cast<int>(off.origin.y + off.size.height);
        const Rgb8 bg = levels(s.background);
        const Rgb8 first = at(s.image, ox, bottom - 5);
        const Rgb8 second = at(s.image, ox + 8, bottom - 5);
        const Rgb8 dim_base = mix(bg, base, s.disabled_opacity);
        const Rgb8 dim_odd = mix(bg, odd, s.disabled_opacity);
        EXPECT_TRUE((within(first, dim_base, 2) && within(second, dim_odd, 2)) ||
                    (within(first, dim_odd, 2) && within(second, dim_base, 2)))
            << within(first, dim_base, 2).message() << within(second, dim_odd, 2).message();

        ui::testing::expect_matches_reference(s.image, reference_dir() / (std::string("color_") + theme + ".png"));
    }
}

// The RGB plane is drawn as strips that meet at fractional pixels (224 / 64 = 3.5 px): along a row the
// green channel, which changes only upward, holds still across every join, with no column letting the
// stage show through.
TEST(ColorScreenshot, TheRgbPlaneShowsNoSeamsBetweenItsStrips) {
    constexpr ui::Size canvas{256, 192};
    for (const std::string_view theme : {"light", "dark"}) {
        SCOPED_TRACE(theme);
        ui::TestWindow t(canvas);
        orvane::ThemeProvider::init_with(orvane::Theme::light(), t.app());
        orvane::use_theme(ui::SharedString(theme), t.app());
        t.app().set_asset_source(std::make_shared<orvane::OrvaneAssets>());
        t.render([](ui::Window&, ui::App& app) {
            return ui::div().size_full().bg(ActiveTheme::colors(app).background).p(ui::px(16)).child(
                ColorArea("rgb", PickerColor::hsb(0, 1, 1))
                    .size(224, 160)
                    .x_channel(ColorChannel::Red)
                    .y_channel(ColorChannel::Green));
        });
        t.draw();
        const ui::Image image = ui::testing::render_offscreen(t, canvas);
        ASSERT_FALSE(image.empty());
        const ui::Bounds area = *t.bounds_of(ui::ElementId("rgb"));
        const int y = static_cast<int>(area.origin.y + area.size.height / 2);
        const float green = at(image, static_cast<int>(area.origin.x + area.size.width / 2), y).g;
        for (int x = static_cast<int>(area.origin.x) + 20; x < static_cast<int>(area.right()) - 20; ++x)
            EXPECT_NEAR(at(image, x, y).g, green, 2) << x;
    }
}

// Disabled, the colour components are dimmed as a whole in either renderer: a hue ramp shows each
// hue at the disabled opacity over the page, with no seam where its bands meet and its flat ends alike,
// and an area's hue plane shows each point's colour so, its overlay and bands not showing through.
TEST(ColorScreenshot, DisabledRampsAndPlanesAreDimmedAsAWhole) {
    constexpr ui::Size canvas{420, 180};
    for (const std::string_view theme : {"light", "dark"}) {
        SCOPED_TRACE(theme);
        ui::TestWindow t(canvas);
        orvane::ThemeProvider::init_with(orvane::Theme::light(), t.app());
        orvane::use_theme(ui::SharedString(theme), t.app());
        t.app().set_asset_source(std::make_shared<orvane::OrvaneAssets>());
        t.render([](ui::Window&, ui::App& app) {
            return ui::div()
                .size_full()
                .bg(ActiveTheme::colors(app).background)
                .p(ui::px(16))
                .flex()
                .flex_row()
                .items_start()
                .gap(ui::px(16))
                .child(ColorSlider("hue-off", PickerColor::hsb(300, 1, 1), ColorChannel::Hue).is_disabled(true))
                .child(ColorArea("plane-off", HUE_VALUE)
                           .size(AREA_W, AREA_H)
                           .x_channel(ColorChannel::Hue)
                           .y_channel(ColorChannel::Saturation)
                           .is_disabled(true));
        });
        t.draw();
        const Rgb8 page = levels(ActiveTheme::colors(t.app()).background);
        const float o = ActiveTheme::layout(t.app()).disabled_opacity;
        const ui::Bounds hue = *t.bounds_of(ui::ElementId("hue-off"));
        const ui::Bounds thumb = *t.bounds_of(orvane::element_id::scoped(ui::ElementId("hue-off"), "slider-thumb"));
        const ui::Bounds plane = *t.bounds_of(ui::ElementId("plane-off"));
        for (const bool gl : {true, false}) {
            SCOPED_TRACE(gl ? "GL" : "CPU");
            const ui::Image image = gl ? ui::testing::render_offscreen(t, canvas) : ui::testing::render_in_software(t, canvas);
            ASSERT_FALSE(image.empty());
            const int mid = static_cast<int>(hue.origin.y + hue.size.height / 2);
            for (int px = static_cast<int>(hue.left()) + 2; px < static_cast<int>(hue.right()) - 2; ++px) {
                if (static_cast<float>(px) >= thumb.left() - 3 && static_cast<float>(px) <= thumb.right() + 3) continue;
                const float t_along = (static_cast<float>(px) + 0.5f - hue.left() - INSET) / (hue.size.width - 2 * INSET);
                const float h = std::clamp(t_along, 0.0f, 1.0f) * 360;
                EXPECT_TRUE(within(at(image, px, mid), mix(page, levels(PickerColor::hsb(h, 1, 1).to_rgb()), o), 2)) << px;
            }
            for (const float fx : {0.1f, 0.3f, 0.5f, 0.7f}) {
                for (const float fy : {0.2f, 0.4f, 0.6f, 0.8f}) {
                    const int px = static_cast<int>(plane.origin.x + plane.size.width * fx);
                    const int py = static_cast<int>(plane.origin.y + plane.size.height * fy);
                    const float x = (static_cast<float>(px) + 0.5f - plane.origin.x) / plane.size.width;
                    const float y = 1 - (static_cast<float>(py) + 0.5f - plane.origin.y) / plane.size.height;
                    const Rgb8 want = mix(page, levels(PickerColor::hsb(x * 360, y, 0.8f).to_rgb()), o);
                    EXPECT_TRUE(within(at(image, px, py), want, 2)) << "(" << fx << ", " << fy << ")";
                }
            }
        }
    }
}

}  // namespace
