// The colour swatch pages in the real program on the X display: each opens with a section and a
// previewed specimen through the control channel, light and dark; a "#0085F5" swatch paints that
// colour; a swatch choice made through input steps moves the controlled pickers.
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

ui::Bounds previewed(gallery::Page page, const std::string& key, const ui::ElementId& id, bool dark) {
    gallery_test::HeadlessGallery h(gallery_test::env({}), dark ? orvane::Theme::dark() : orvane::Theme::light(), page);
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
    const ui::ElementId purple = orvane::element_id::indexed(ui::ElementId("csp-controlled"), "swatch", 4);
    const ui::Bounds cell = previewed(gallery::Page::ColorSwatchPicker, "csp-controlled", purple, false);
    ASSERT_TRUE(send("page=Color Swatch Picker\nreset=1\ntheme=light\npreview=component\nspecimen=csp-controlled\n").acknowledged);
    const ui::Point at{cell.origin.x + cell.size.width / 2, cell.origin.y + cell.size.height / 2};
    ASSERT_TRUE(send(fmt::format("input=click:{},{} move:1,1\n", static_cast<int>(at.x), static_cast<int>(at.y))).acknowledged);
    // The chosen swatch's ring turns to its own colour, which the surface (shrunk to 0.77) leaves showing.
    // Somewhere across the top of the cell's 2 px border.
    const Rgb ring{0x78, 0x28, 0xC8};
    bool found = false;
    for (int i = 0; i < 200 && !found; ++i) {
        for (float dy = -1; dy <= 4 && !found; ++dy) found = near(pixel({at.x, cell.origin.y + dy}), ring);
        if (!found) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_TRUE(found) << pixel({at.x, cell.origin.y + 1}) << " " << cell.origin.y;
    save_screen("csp-controlled-chosen-light");
    ASSERT_TRUE(send("preview=gallery\nreset=1\n").acknowledged);
}

}  // namespace
