// The colour pages in the real program on the X display: each opens with a section and a previewed
// specimen through the control channel, light and dark; a "#0085F5" swatch paints that colour; a
// swatch choice made through input steps moves the controlled pickers; a drag on the controlled colour
// area moves the shared colour that the other colour pages show, and a reset restores it.
#include <cstdlib>
#include <chrono>
#include <string>
#include <thread>
#include <tuple>

#include <fmt/format.h>

#include "../shell/shell_fixture.hpp"
#include "orvane/element_id.hpp"
#include "gallery_process.hpp"  // last: it brings in the X headers

namespace {

using gallery_test::near;
using gallery_test::Rgb;
using gallery_test::to_rgb;

using ColorPagesProcess = gallery_test::GalleryProcessTest;

// Finds where a previewed specimen puts an element by laying the page out in a headless gallery;
// callers use the bounds as positions in the real window, so both must preview the same specimen.
// An id that is not found fails the expectation and gives empty bounds. ASSERT_TRUE can't be used
// here, because it returns without a value.
ui::Bounds previewed(gallery::Page page, const std::string& key, const ui::ElementId& id, bool dark) {
    gallery_test::HeadlessGallery h(gallery_test::env({}), dark ? orvane::Theme::dark() : orvane::Theme::light(), page);
    // An empty section with a key and true is the headless counterpart of the requests'
    // "section=", "specimen=" and "preview=component" lines.
    h.filter("", key, true);
    const auto b = h.t.bounds_of(id);
    EXPECT_TRUE(b) << key;
    return b.value_or(ui::Bounds{});
}

TEST_F(ColorPagesProcess, SwatchPagesOpenLightAndDarkAndPaintTheirColours) {
    for (const bool dark : {false, true}) {
        const std::string theme = dark ? "dark" : "light";
        SCOPED_TRACE(theme);
        for (const auto& [page, section, shot] : {std::tuple{"Color Swatch", "transparency, shapes, sizes", "color-swatch"},
                                                  std::tuple{"Color Swatch Picker", "variants, sizes", "color-swatch-picker"}}) {
            ASSERT_TRUE(send(fmt::format("page={}\nreset=1\ntheme={}\nsection={}\n", page, theme, section)).acknowledged);
            // The colours follow the theme just requested. The pixel read below is given the
            // background as its target and its result is dropped, so it comes before the
            // screenshot without being a check.
            const orvane::ThemeColors colors = dark ? orvane::ThemeColors::dark() : orvane::ThemeColors::light();
            (void)settled_pixel({4, 4}, to_rgb(colors.background));
            save_screen(fmt::format("{}-{}", shot, theme));
        }
        // The brand swatch, previewed alone: its middle is #0085F5.
        ASSERT_TRUE(send("page=Color Swatch\ntheme=" + theme + "\nsection=\npreview=component\nspecimen=csw-accessibility\n")
                        .acknowledged);
        const ui::Bounds brand = previewed(gallery::Page::ColorSwatch, "csw-accessibility", ui::ElementId("csw-brand-blue"), dark);
        const Rgb want{0, 133, 245};
        const Rgb got = settled_pixel(brand.center(), want);
        // Allows a difference of one per channel, tighter than a visual match: green may read 132
        // to 134 around 133 (0x85).
        EXPECT_TRUE(std::abs(got.r - want.r) <= 1 && std::abs(got.g - want.g) <= 1 && std::abs(got.b - want.b) <= 1)
            << got;
        save_screen("csw-accessibility-" + theme);
        ASSERT_TRUE(send("page=Color Swatch\ntheme=" + theme + "\npreview=component\nspecimen=csw-transparency\n").acknowledged);
        save_screen("csw-transparency-" + theme);
        ASSERT_TRUE(send("page=Color Swatch Picker\ntheme=" + theme + "\npreview=component\nspecimen=csp-indicator\n").acknowledged);
        save_screen("csp-indicator-" + theme);
        ASSERT_TRUE(send("preview=gallery\n").acknowledged);
    }
}

TEST_F(ColorPagesProcess, AChoiceThroughInputStepsMovesTheControlledPickers) {
    // The swatch is addressed by its index under the picker's id; index 4 is the one whose colour
    // is expected in the ring below.
    const ui::ElementId purple = orvane::element_id::indexed(ui::ElementId("csp-controlled"), "swatch", 4);
    const ui::Bounds cell = previewed(gallery::Page::ColorSwatchPicker, "csp-controlled", purple, false);
    ASSERT_TRUE(send("page=Color Swatch Picker\nreset=1\ntheme=light\npreview=component\nspecimen=csp-controlled\n").acknowledged);
    const ui::Point at{cell.origin.x + cell.size.width / 2, cell.origin.y + cell.size.height / 2};
    // The move to 1,1 after the click takes the pointer off the cell before its border is read.
    ASSERT_TRUE(send(fmt::format("input=click:{},{} move:1,1\n", static_cast<int>(at.x), static_cast<int>(at.y))).acknowledged);
    // The chosen swatch's ring turns to its own colour, which the surface (shrunk to 0.77) leaves showing.
    // Somewhere across the top of the cell's 2 px border.
    const Rgb ring{0x78, 0x28, 0xC8};
    bool found = false;
    // Polls for up to 200 rounds with 10 ms between them, about two seconds of waiting, so the
    // ring has time to change. A round reads six rows at the cell's middle, from one pixel above
    // its top to four below: a cell at y = 100 is read at 99 to 104. The first match ends both
    // loops.
    for (int i = 0; i < 200 && !found; ++i) {
        for (float dy = -1; dy <= 4 && !found; ++dy) found = near(pixel({at.x, cell.origin.y + dy}), ring);
        if (!found) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_TRUE(found) << pixel({at.x, cell.origin.y + 1}) << " " << cell.origin.y;
    save_screen("csp-controlled-chosen-light");
    // Leaves the preview and resets the choice, so the next test does not start from the picked
    // colour.
    ASSERT_TRUE(send("preview=gallery\nreset=1\n").acknowledged);
}

// Builds the id of a named part inside a colour control, such as "area-thumb" under "ca-dots" or
// "slider-thumb" under "cs-controlled".
ui::ElementId thumb_of(std::string_view id, std::string_view part) {
    return orvane::element_id::scoped(ui::ElementId(ui::SharedString(id)), part);
}

// Writes a point for an input step in whole pixels, dropping the fraction: (120.7, 64.5) becomes
// "120,64". A drag sent this way can therefore land a fraction of a pixel from the headless one,
// which uses the exact point.
std::string xy(ui::Point p) { return fmt::format("{},{}", static_cast<int>(p.x), static_cast<int>(p.y)); }

TEST_F(ColorPagesProcess, TheColourPagesOpenLightAndDark) {
    for (const bool dark : {false, true}) {
        const std::string theme = dark ? "dark" : "light";
        SCOPED_TRACE(theme);
        const orvane::ThemeColors colors = dark ? orvane::ThemeColors::dark() : orvane::ThemeColors::light();
        // An empty section opens the page unfiltered, while the second case names several sections
        // in one comma-separated filter.
        for (const auto& [page, section, shot] : {std::tuple{"Color Slider", "", "color-slider"},
                                                  std::tuple{"Color Slider", "hsl channels, alpha channel, rgb channels, channels",
                                                             "color-slider-channels"},
                                                  std::tuple{"Color Area", "", "color-area"}}) {
            ASSERT_TRUE(send(fmt::format("page={}\nreset=1\ntheme={}\nsection={}\n", page, theme, section)).acknowledged);
            (void)settled_pixel({4, 4}, to_rgb(colors.background));
            // The background pixel tells nothing about the rest of the page, so the screenshot
            // waits a little longer.
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            save_screen(fmt::format("{}-{}", shot, theme));
        }
        ASSERT_TRUE(send("page=Color Slider\nsection=\npreview=component\nspecimen=cs-channels\n").acknowledged);
        // This key is expected to go unacknowledged, unlike "cs-channels" just before it.
        EXPECT_FALSE(send("page=Color Slider\npreview=component\nspecimen=cs-hsl-Hue\n").acknowledged);
        ASSERT_TRUE(send("preview=gallery\n").acknowledged);
    }
}

TEST_F(ColorPagesProcess, ADragOnTheControlledAreaMovesTheSharedColourOnEveryColourPageAndResetRestores) {
    // Where things are, and the colour the drag gives, as the headless gallery has them.
    gallery_test::HeadlessGallery h(gallery_test::env({}), orvane::Theme::light(), gallery::Page::ColorArea);
    h.filter("", std::string("ca-controlled"), true);
    const ui::Bounds area = *h.t.bounds_of(ui::ElementId("ca-controlled"));
    // The drag runs from a quarter across and halfway down to halfway across and three quarters
    // down. In a 200 by 200 area at (100, 80) that is from (150, 180) to (200, 230).
    const ui::Point from{area.origin.x + area.size.width * 0.25f, area.origin.y + area.size.height * 0.5f};
    const ui::Point to{area.origin.x + area.size.width * 0.5f, area.origin.y + area.size.height * 0.75f};
    h.t.mouse_down(from);
    h.t.mouse_move(to);
    h.t.mouse_up(to);
    // The expected colour is taken from the headless drag instead of being written out, so it
    // follows the area's own mapping from position to colour.
    const orvane::PickerColor moved = h.gallery().picker_color;
    const Rgb start = to_rgb(orvane::PickerColor::from_hex("#0085F5")->to_hsla());
    const Rgb want = to_rgb(moved.to_hsla());
    // Without a visible difference between the two colours, the later checks could pass although
    // nothing had moved.
    ASSERT_FALSE(near(start, want));
    // The starting position comes from a fresh gallery, because the one in h has already been
    // dragged to another colour.
    const ui::Bounds dots_thumb = previewed(gallery::Page::ColorArea, "ca-dots", thumb_of("ca-dots", "area-thumb"), false);
    const ui::Point dots_start = dots_thumb.center();
    h.change([&](gallery::Gallery& g) { g.picker_color = moved; });
    // The thumb's place depends on the colour, so its position after the drag is laid out
    // separately from its starting one.
    h.filter("", std::string("ca-dots"), true);
    const ui::Point dots_moved = h.t.bounds_of(thumb_of("ca-dots", "area-thumb"))->center();
    gallery_test::HeadlessGallery s(gallery_test::env({}), orvane::Theme::light(), gallery::Page::ColorSlider);
    // This second gallery has its own state and has not seen the drag, so the moved colour is set
    // by hand before the thumb is located.
    s.change([&](gallery::Gallery& g) { g.picker_color = moved; });
    s.filter("", std::string("cs-controlled"), true);
    const ui::Point slider_moved = s.t.bounds_of(thumb_of("cs-controlled", "slider-thumb"))->center();

    // The reset belongs to this first request only. The two page changes after the drag leave it
    // out, since it would bring the starting colour back before the other specimens are read.
    ASSERT_TRUE(send("page=Color Area\nreset=1\ntheme=light\nsection=\npreview=component\nspecimen=ca-controlled\n")
                    .acknowledged);
    ASSERT_TRUE(send("input=down:" + xy(from) + " drag:" + xy(to) + " up:" + xy(to) + "\n").acknowledged);
    ASSERT_TRUE(send("page=Color Area\npreview=component\nspecimen=ca-dots\n").acknowledged);
    // The pixel is read at the thumb's centre, where the chosen colour shows, so a match confirms
    // both the position and the colour.
    Rgb got = settled_pixel(dots_moved, want);
    EXPECT_TRUE(near(got, want)) << got << " want " << want;
    save_screen("ca-dots-moved-light");
    ASSERT_TRUE(send("page=Color Slider\npreview=component\nspecimen=cs-controlled\n").acknowledged);
    got = settled_pixel(slider_moved, want);
    EXPECT_TRUE(near(got, want)) << got << " want " << want;
    save_screen("cs-controlled-moved-light");

    // After the reset the thumb must be back at its first position and show the starting colour
    // there.
    ASSERT_TRUE(send("page=Color Area\nreset=1\npreview=component\nspecimen=ca-dots\n").acknowledged);
    got = settled_pixel(dots_start, start);
    EXPECT_TRUE(near(got, start)) << got << " want " << start;
    ASSERT_TRUE(send("preview=gallery\n").acknowledged);
}

}  // namespace
