// The Color Field page in the real program on the X display: it opens light and dark, every specimen
// answers a preview, and "#F31260" typed into the controlled field through input steps turns the
// swatches of that field and of the read-only display to that colour; a reset brings "#0085F5" back.
#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <thread>

#include <fmt/format.h>

#include "../shell/shell_fixture.hpp"
#include "orvane/components/input.hpp"
#include "gallery_process.hpp"  // last: it brings in the X headers

namespace {

using gallery_test::near;
using gallery_test::Rgb;

using ColorFieldProcess = gallery_test::GalleryProcessTest;

// The middle of the 16 px swatch at the start of a field box (12 px padding).
ui::Point swatch_in(const ui::Bounds& box) { return {box.origin.x + 12 + 8, box.origin.y + box.size.height / 2}; }

// Where a previewed specimen puts a box, as the headless gallery lays it out.
ui::Bounds previewed(const std::string& key, const std::function<ui::ElementId(gallery_test::HeadlessGallery&)>& id) {
    gallery_test::HeadlessGallery h(gallery_test::env({}), orvane::Theme::light(), gallery::Page::ColorField);
    h.filter("", key, true);
    const auto b = h.t.bounds_of(id(h));
    EXPECT_TRUE(b) << key;
    return b.value_or(ui::Bounds{});
}

// The demo text state under `key`, as the page created it.
inline ui::Handle<orvane::InputState> demo_state(gallery_test::HeadlessGallery& g, std::string_view key) {
    std::optional<ui::Handle<orvane::InputState>> state;
    g.change([&](gallery::Gallery& gallery) { state = gallery.demo_text(key, "", g.app()); });
    return *state;
}

ui::ElementId input_of(gallery_test::HeadlessGallery& h, std::string_view key) {
    return ui::ElementId("input", demo_state(h, key).entity_id());
}

TEST_F(ColorFieldProcess, ThePageOpensLightAndDarkAndEverySpecimenAnswers) {
    for (const bool dark : {false, true}) {
        const std::string theme = dark ? "dark" : "light";
        SCOPED_TRACE(theme);
        const orvane::ThemeColors colors = dark ? orvane::ThemeColors::dark() : orvane::ThemeColors::light();
        for (const auto& [section, shot] : {std::pair{"", "color-field"},
                                            std::pair{"validation, read-only display, single channel, disabled state",
                                                      "color-field-states"},
                                            std::pair{"channel editing, box customisation, root styling, styling overrides",
                                                      "color-field-styling"}}) {
            ASSERT_TRUE(send(fmt::format("page=Color Field\nreset=1\ntheme={}\nsection={}\n", theme, section)).acknowledged);
            (void)settled_pixel({4, 4}, gallery_test::to_rgb(colors.background));
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            save_screen(fmt::format("{}-{}", shot, theme));
        }
    }
    for (const char* key : {"cf-main", "cf-variants", "cf-surface", "cf-description", "cf-required", "cf-disabled",
                            "cf-validation", "cf-channel-editing", "cf-controlled", "cf-form", "cf-render", "cf-empty",
                            "cf-box", "cf-root-styling", "cf-hex", "cf-blur", "cf-readonly", "cf-single-channel",
                            "cf-styling"})
        EXPECT_TRUE(send(fmt::format("page=Color Field\nsection=\npreview=component\nspecimen={}\n", key)).acknowledged) << key;
    EXPECT_FALSE(send("page=Color Field\npreview=component\nspecimen=cf-ctl\n").acknowledged);
    ASSERT_TRUE(send("preview=gallery\ntheme=light\n").acknowledged);
}

TEST_F(ColorFieldProcess, TypingAColourIntoTheControlledFieldMovesTheDisplaysAndResetRestores) {
    const ui::Bounds ctl = previewed("cf-controlled", [](auto& h) { return input_of(h, "cf-ctl"); });
    const ui::Bounds hex_box = previewed("cf-hex", [](auto& h) { return input_of(h, "cf-hex"); });
    const ui::Bounds display = previewed("cf-readonly", [](auto&) { return ui::ElementId("cf-display"); });
    const Rgb start{0x00, 0x85, 0xF5};
    const Rgb typed{0xF3, 0x12, 0x60};

    ASSERT_TRUE(send("page=Color Field\nreset=1\ntheme=light\nsection=\npreview=component\nspecimen=cf-readonly\n")
                    .acknowledged);
    Rgb got = settled_pixel(swatch_in(display), start);
    EXPECT_TRUE(near(got, start)) << got;

    ASSERT_TRUE(send("page=Color Field\npreview=component\nspecimen=cf-controlled\n").acknowledged);
    const ui::Point at = ctl.center();
    ASSERT_TRUE(send(fmt::format("input=click:{},{} key:ctrl-a key:backspace type:#F31260\n", static_cast<int>(at.x),
                                 static_cast<int>(at.y)))
                    .acknowledged);
    got = settled_pixel(swatch_in(ctl), typed);
    EXPECT_TRUE(near(got, typed)) << got;
    save_screen("cf-controlled-typed-light");

    ASSERT_TRUE(send("page=Color Field\npreview=component\nspecimen=cf-readonly\n").acknowledged);
    got = settled_pixel(swatch_in(display), typed);
    EXPECT_TRUE(near(got, typed)) << got;
    save_screen("cf-readonly-typed-light");
    ASSERT_TRUE(send("page=Color Field\npreview=component\nspecimen=cf-single-channel\n").acknowledged);
    save_screen("cf-single-channel-typed-light");  // "Red" reads 243
    // Emptied, the hex field shows the shared colour as its placeholder; its own report of no colour
    // leaves the shared colour alone.
    ASSERT_TRUE(send("page=Color Field\npreview=component\nspecimen=cf-hex\n").acknowledged);
    const ui::Point hex = hex_box.center();
    ASSERT_TRUE(send(fmt::format("input=click:{},{} key:ctrl-a key:backspace\n", static_cast<int>(hex.x),
                                 static_cast<int>(hex.y)))
                    .acknowledged);
    save_screen("cf-hex-placeholder-light");
    ASSERT_TRUE(send("page=Color Field\npreview=component\nspecimen=cf-readonly\n").acknowledged);
    got = settled_pixel(swatch_in(display), typed);
    EXPECT_TRUE(near(got, typed)) << got;

    ASSERT_TRUE(send("page=Color Field\nreset=1\npreview=component\nspecimen=cf-readonly\n").acknowledged);
    got = settled_pixel(swatch_in(display), start);
    EXPECT_TRUE(near(got, start)) << got;
    ASSERT_TRUE(send("preview=gallery\n").acknowledged);
}

}  // namespace
