// The Color Picker page in the real program on the X display: it opens light and dark with the held
// panel open, every specimen answers a preview, the held-open panel survives Escape and a trigger
// press, and a picker opened by a click shows its panel; a reset closes it again.
#include <chrono>
#include <string>
#include <thread>

#include <fmt/format.h>

#include "../shell/shell_fixture.hpp"
#include "orvane/element_id.hpp"
#include "gallery_process.hpp"  // last: it brings in the X headers

namespace {

using gallery_test::near;
using gallery_test::Rgb;

struct ColorPickerProcess : gallery_test::GalleryProcessTest {
    // The pixel once it is dark, or whatever shows when the limit runs out.
    static Rgb settled_dark(ui::Point p);
};

ui::ElementId part(std::string_view picker, std::string_view name) {
    return orvane::element_id::scoped(ui::ElementId(ui::SharedString(picker)), ui::SharedString(name));
}

// Where a previewed specimen puts a part, as the headless gallery lays it out.
ui::Bounds previewed(const std::string& key, const ui::ElementId& id, bool open_first = false) {
    gallery_test::HeadlessGallery h(gallery_test::env({}), orvane::Theme::light(), gallery::Page::ColorPicker);
    h.filter("", key, true);
    if (open_first) h.t.click(part(key, "trigger"));
    h.t.advance(300);  // past the panel's entry
    h.t.draw();
    const auto b = h.t.bounds_of(id);
    EXPECT_TRUE(b) << key;
    return b.value_or(ui::Bounds{});
}

// Along the colour area's bottom edge, clear of its rounded corner, where it is near black.
ui::Point black_corner(const ui::Bounds& area) { return {area.origin.x + 24, area.origin.y + area.size.height - 4}; }
bool dark(Rgb c) { return c.r < 40 && c.g < 40 && c.b < 40; }
Rgb ColorPickerProcess::settled_dark(ui::Point p) {
    Rgb got = pixel(p);
    for (int i = 0; i < 500 && !dark(got); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        got = pixel(p);
    }
    return got;
}

std::string picker_xy(ui::Point p) { return fmt::format("{},{}", static_cast<int>(p.x), static_cast<int>(p.y)); }

TEST_F(ColorPickerProcess, ThePageOpensLightAndDarkAndEverySpecimenAnswers) {
    for (const bool dark : {false, true}) {
        const std::string theme = dark ? "dark" : "light";
        SCOPED_TRACE(theme);
        const orvane::ThemeColors colors = dark ? orvane::ThemeColors::dark() : orvane::ThemeColors::light();
        ASSERT_TRUE(send(fmt::format("page=Color Picker\nreset=1\ntheme={}\nsection=\n", theme)).acknowledged);
        (void)settled_pixel({4, 4}, gallery_test::to_rgb(colors.background));
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        save_screen("color-picker-" + theme);
        ASSERT_TRUE(send("page=Color Picker\ntheme=" + theme + "\npreview=component\nspecimen=cp-open\n").acknowledged);
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        save_screen("cp-open-" + theme);
        ASSERT_TRUE(send("page=Color Picker\ntheme=" + theme + "\npreview=component\nspecimen=cp-fields\n").acknowledged);
        save_screen("cp-fields-" + theme);
        ASSERT_TRUE(send("preview=gallery\n").acknowledged);
    }
    for (const char* key : {"cp-main", "cp-controlled", "cp-swatches", "cp-fields", "cp-sliders", "cp-open"})
        EXPECT_TRUE(send(fmt::format("page=Color Picker\ntheme=light\npreview=component\nspecimen={}\n", key)).acknowledged)
            << key;
    EXPECT_FALSE(send("page=Color Picker\npreview=component\nspecimen=cp-presets\n").acknowledged);
    ASSERT_TRUE(send("preview=gallery\n").acknowledged);
}

TEST_F(ColorPickerProcess, TheHeldOpenPanelSurvivesEscapeAndATriggerPress) {
    const ui::Bounds area = previewed("cp-open", part("cp-open", "area"));
    const ui::Bounds trigger = previewed("cp-open", part("cp-open", "trigger"));
    ASSERT_TRUE(send("page=Color Picker\nreset=1\ntheme=light\nsection=\npreview=component\nspecimen=cp-open\n").acknowledged);
    EXPECT_TRUE(dark(settled_dark(black_corner(area))));
    ASSERT_TRUE(send("input=key:escape wait:200\n").acknowledged);
    EXPECT_TRUE(dark(settled_dark(black_corner(area))));
    ASSERT_TRUE(send("input=click:" + picker_xy(trigger.center()) + " wait:200\n").acknowledged);
    EXPECT_TRUE(dark(settled_dark(black_corner(area))));
    save_screen("cp-open-after-escape-light");
    ASSERT_TRUE(send("preview=gallery\n").acknowledged);
}

TEST_F(ColorPickerProcess, AClickOpensTheUsagePanelAndEscapeClosesIt) {
    const ui::Bounds trigger = previewed("cp-main", part("cp-main", "trigger"));
    const ui::Bounds area = previewed("cp-main", part("cp-main", "area"), true);
    ASSERT_TRUE(send("page=Color Picker\nreset=1\ntheme=light\nsection=\npreview=component\nspecimen=cp-main\n").acknowledged);
    ASSERT_TRUE(send("input=click:" + picker_xy(trigger.center()) + " wait:300\n").acknowledged);
    EXPECT_TRUE(dark(settled_dark(black_corner(area))));
    save_screen("cp-main-open-light");
    ASSERT_TRUE(send("input=key:escape wait:300\n").acknowledged);
    Rgb cleared = pixel(black_corner(area));
    for (int i = 0; i < 200 && dark(cleared); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        cleared = pixel(black_corner(area));
    }
    EXPECT_FALSE(dark(cleared)) << cleared;
    save_screen("cp-main-closed-light");
    ASSERT_TRUE(send("preview=gallery\nreset=1\n").acknowledged);
}

}  // namespace
