// The contact sheet: every built-in glyph and a sample of the icon set at 16 and 24 pixels, on the
// light and the dark theme, drawn through real GL and compared with a reference image. Set
// ORVANE_UPDATE_REFERENCES=1 to rewrite the reference (then look at it before committing).

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "gl_fixture.hpp"
#include "orvane/components/icons.hpp"
#include "orvane/theme/provider.hpp"
#include "ui/drawing/drawing.hpp"
#include "ui/testing.hpp"

namespace orvane {
namespace {

constexpr float CELL = 30;
constexpr int COLUMNS = 18;
constexpr float PAD = 6;
constexpr std::size_t SAMPLE_STEP = 7;  // every seventh icon of the set: 35 of them

// Icons at `size`, one per cell, wrapping after COLUMNS cells.
ui::Div icon_rows(std::span<const ui::SharedString> paths, float size) {
    ui::Div rows = ui::div().flex().flex_wrap().w(ui::px(CELL * COLUMNS));
    for (const ui::SharedString& path : paths) {
        rows = std::move(rows).child(
            ui::div().size(ui::px(CELL)).flex().items_center().justify_center().child(Icon(path).size(size)));
    }
    return rows;
}

ui::Div panel(const Theme& theme) {
    std::vector<ui::SharedString> glyphs, sample;
    for (std::size_t i = 0; i < 36; ++i) glyphs.emplace_back(OrvaneAssets::paths()[i]);
    for (std::size_t i = 0; i < IconName::COUNT; i += SAMPLE_STEP) sample.emplace_back(IconName::ALL[i]);
    // Icons take the theme's foreground from the active theme; the panel paints its background.
    return ui::div()
        .flex()
        .flex_col()
        .p(ui::px(PAD))
        .bg(theme.colors.background)
        .child(icon_rows(glyphs, 16))
        .child(icon_rows(glyphs, 24))
        .child(icon_rows(sample, 16))
        .child(icon_rows(sample, 24));
}

ui::Image render_sheet(const Theme& theme) {
    ui::TestWindow t({CELL * COLUMNS + 2 * PAD, 8 * CELL + 2 * PAD});
    ThemeProvider::init_with(theme, t.app());
    auto chain = std::make_shared<ui::ChainedAssetSource>();
    chain->push_back(std::make_shared<OrvaneAssets>());
    t.app().set_asset_source(chain);
    t.render([theme](ui::Window&, ui::App&) -> ui::AnyElement { return panel(theme); });
    t.draw();
    auto* renderer = ui::testing::offscreen();
    if (!renderer) return {};
    auto image = renderer->render(t.scene(), ui::sprite_atlases(t.app()), t.window().viewport_size(), 1);
    EXPECT_TRUE(image) << image.error().message;
    return image ? std::move(*image) : ui::Image{};
}

// The two panels one above the other.
ui::Image stack(const ui::Image& top, const ui::Image& bottom) {
    ui::Image out;
    out.width = top.width;
    out.height = top.height + bottom.height;
    out.pixels = top.pixels;
    out.pixels.insert(out.pixels.end(), bottom.pixels.begin(), bottom.pixels.end());
    return out;
}

TEST(IconSheet, BuiltInGlyphsAndIconSetMatchTheReference) {
    const ui::Image light = render_sheet(Theme::light());
    const ui::Image dark = render_sheet(Theme::dark());
    ASSERT_FALSE(light.empty());
    ASSERT_EQ(light.width, dark.width);
    const ui::Image sheet = stack(light, dark);

    // Every cell drew something: its centre region holds a pixel away from the background.
    constexpr int SAMPLED = static_cast<int>((IconName::COUNT + SAMPLE_STEP - 1) / SAMPLE_STEP);
    for (const ui::Image* image : {&light, &dark}) {
        const std::uint32_t background = image->pixel(1, 1);
        for (int row = 0; row < 8; ++row) {
            const int cells = row < 4 ? COLUMNS : std::min(COLUMNS, SAMPLED - (row % 2) * COLUMNS);
            for (int col = 0; col < cells; ++col) {
                const int x0 = static_cast<int>(PAD + col * CELL), y0 = static_cast<int>(PAD + row * CELL);
                bool inked = false;
                for (int y = y0 + 7; y < y0 + 23 && !inked; ++y)
                    for (int x = x0 + 7; x < x0 + 23 && !inked; ++x)
                        inked = ui::testing::channel_distance(image->pixel(x, y), background) > 64;
                EXPECT_TRUE(inked) << (image == &light ? "light" : "dark") << " row " << row << " column " << col;
            }
        }
    }

    ui::testing::expect_matches_reference(
        sheet, std::filesystem::path(ORVANE_SOURCE_DIR) / "orvane-components/tests/gl/reference/icon_sheet.png");
}

}  // namespace
}  // namespace orvane
