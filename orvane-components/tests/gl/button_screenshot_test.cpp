// A row of buttons in every variant, light and dark, drawn through the real GL path and compared with
// reference images. Set ORVANE_UPDATE_REFERENCES=1 to rewrite the references (then look at them
// before committing).

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "gl_fixture.hpp"
#include "orvane/components/button.hpp"
#include "orvane/theme/provider.hpp"
#include "ui/drawing/image.hpp"
#include "ui/render/renderer.hpp"
#include "ui/testing.hpp"
#include "ui/text/text_elements.hpp"

namespace {

using orvane::Variant;

using ui::testing::channel_distance;
using ui::testing::offscreen;

std::uint32_t packed(ui::Hsla c) {
    const ui::Rgba r = c.to_rgb();
    const auto byte = [](float v) { return static_cast<std::uint32_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
    return byte(r.r) << 24 | byte(r.g) << 16 | byte(r.b) << 8 | byte(r.a);
}

// Draws the buttons once, in the constructor, and keeps the window next to the image so that a
// test can still ask for a button's bounds and the theme's colours afterwards.
struct Row {
    ui::TestWindow t{{760, 60}};
    ui::Image image;

    explicit Row(orvane::Theme theme) {
        orvane::ThemeProvider::init_with(std::move(theme), t.app());
        t.render([](ui::Window&, ui::App& app) -> ui::AnyElement {
            ui::Div row = ui::div().size_full().bg(orvane::ActiveTheme::colors(app).background).flex_row().items_center().gap(
                ui::px(8)).px(ui::px(12));
            for (Variant v : Variant::ALL) {
                // Each button's id is its variant's name, which is how the pixel test finds it
                // again. child() consumes the row, so the result has to be assigned back before
                // the next turn.
                row = std::move(row).child(
                    orvane::Button(ui::ElementId(std::string(v.name()))).label(ui::SharedString(v.name())).variant(v));
            }
            return row;
        });
        t.draw();
        // With no offscreen renderer the image stays empty, and each test stops at its own check
        // for that.
        if (auto* renderer = offscreen()) {
            auto drawn = renderer->render(t.scene(), {&ui::text_system(t.app()).atlas(), nullptr},
                                          t.window().viewport_size(), 1);
            // EXPECT, since gtest's ASSERT macros return from the function and can't be used in a
            // constructor; the test on the next line guards the dereference instead.
            EXPECT_TRUE(drawn) << drawn.error().message;
            if (drawn) image = std::move(*drawn);
        }
    }
    // The casts drop the fraction, so x = 100.5 reads pixel column 100.
    std::uint32_t at(float x, float y) const { return image.pixel(static_cast<int>(x), static_cast<int>(y)); }
};

TEST(ButtonScreenshot, EveryVariantLightAndDarkMatchesItsReference) {
    for (const auto& [name, theme] : {std::pair{"buttons_light.png", orvane::Theme::light()},
                                      std::pair{"buttons_dark.png", orvane::Theme::dark()}}) {
        Row row(theme);
        ASSERT_FALSE(row.image.empty());
        ui::testing::expect_matches_reference(
            row.image, std::filesystem::path(ORVANE_SOURCE_DIR) / "orvane-components/tests/gl/reference" / name);
    }
}

// Compares with the theme's own colours, so it doesn't depend on the reference images and still
// fails on a wrong fill after they are rewritten.
TEST(ButtonScreenshot, FillsAndTheOutlineBorderLandOnTheirPixels) {
    for (orvane::Theme theme : {orvane::Theme::light(), orvane::Theme::dark()}) {
        Row row(theme);
        ASSERT_FALSE(row.image.empty());
        const auto& c = orvane::ActiveTheme::colors(row.t.app());
        const auto probe = [&](const char* id, float dx, float dy) {
            const ui::Bounds b = *row.t.bounds_of(ui::ElementId(std::string_view(id)));
            return row.at(b.origin.x + dx, b.origin.y + dy);
        };
        // Inside the left padding, clear of the rounded corner and the label.
        EXPECT_LT(channel_distance(probe("Primary", 8, 18), packed(c.accent.color)), 4);
        EXPECT_LT(channel_distance(probe("Danger", 8, 18), packed(c.danger.color)), 4);
        // Ghost is expected to show the page's background where the others show a fill.
        EXPECT_LT(channel_distance(probe("Ghost", 8, 18), packed(c.background)), 4);
        // The outline's left border at mid height.
        EXPECT_LT(channel_distance(probe("Outline", 0.5f, 18), packed(c.border)), 24);
    }
}

}  // namespace
