// Multi-line bodies drawn through the real GL path, light and dark, against reference images: a
// selection across a wrapped paragraph, a caret in a mixed-direction line, and colour emoji (a ZWJ
// family and a flag). Set ORVANE_UPDATE_REFERENCES=1 to rewrite them (then look before committing).

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "../../../ui/tests/gl/gl_fixture.hpp"
#include "orvane/components/input.hpp"
#include "orvane/theme/provider.hpp"
#include "ui/drawing.hpp"
#include "ui/image.hpp"
#include "ui/testing.hpp"
#include "ui/text_elements.hpp"

namespace {

using orvane::ActiveTheme;
using orvane::CharRange;
using ui::testing::channel_distance;

constexpr ui::Size canvas{320, 250};

const std::string WRAPPED = "A selection runs across the rows of a wrapped paragraph and back";
const std::string MIXED = "Caret in \xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D mixed";  // Hebrew inside Latin
const std::string EMOJI = "Family \xF0\x9F\x91\xA8\xE2\x80\x8D\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x91\xA7"
                          " and flag \xF0\x9F\x87\xAB\xF0\x9F\x87\xB7 \xF0\x9F\x98\x80";

ui::AnyElement field(std::string_view id, const std::string& value, std::size_t cursor,
                     std::optional<CharRange> selection, ui::App& app) {
    const auto& colors = ActiveTheme::colors(app);
    orvane::MultilineBody body{value,
                               cursor,
                               selection,
                               true,
                               orvane::element_id::scoped(ui::SharedString(id), "caret"),
                               1.3f * 14,
                               colors.accent.color,
                               colors.accent.with_alpha(0.24f),
                               std::make_shared<std::vector<ui::Bounds>>()};
    return ui::div()
        .w_full()
        .px(ui::px(12))
        .py(ui::px(8))
        .rounded(12.0f)
        .bg(colors.field.background)
        .border(1)
        .border_color(colors.field.border)
        .child(orvane::input::multiline_body(body, app));
}

ui::AnyElement specimen(ui::Window&, ui::App& app) {
    return ui::div()
        .size_full()
        .bg(ActiveTheme::colors(app).background)
        .text_color(ActiveTheme::colors(app).foreground)
        .text_size(14.0f)
        .line_height(ui::LineHeight::pixels(20))
        .p(ui::px(12))
        .flex()
        .flex_col()
        .gap(ui::px(10))
        .child(field("wrapped", WRAPPED, 0, CharRange{14, 50}, app))
        .child(field("mixed", MIXED, 11, std::nullopt, app))
        .child(field("emoji", EMOJI, EMOJI.size(), std::nullopt, app));
}

ui::Image render(const char* theme) {
    ui::TestWindow t(canvas);
    orvane::ThemeProvider::init_with(orvane::Theme::light(), t.app());
    orvane::use_theme(ui::SharedString(std::string_view(theme)), t.app());
    t.render(specimen);
    t.draw();
    auto* renderer = ui::testing::offscreen();
    if (!renderer) return {};
    auto image = renderer->render(t.scene(), ui::sprite_atlases(t.app()), canvas, 1.0f);
    EXPECT_TRUE(image) << image.error().message;
    return image ? *image : ui::Image{};
}

std::filesystem::path reference_dir() {
    return std::filesystem::path(ORVANE_SOURCE_DIR) / "orvane-components/tests/gl/reference";
}

TEST(InputScreenshot, BodiesMatchTheReferenceInLightAndDark) {
    for (const char* theme : {"light", "dark"}) {
        const ui::Image image = render(theme);
        ASSERT_FALSE(image.empty());
        const std::string name = std::string("input_body_") + theme + ".png";
        const auto path = reference_dir() / name;
        if (std::getenv("ORVANE_UPDATE_REFERENCES")) {
            ASSERT_TRUE(ui::write_png(path, image));
            continue;
        }
        auto reference = ui::read_png(path);
        ASSERT_TRUE(reference) << name << ": " << reference.error().message;
        ASSERT_EQ(reference->width, image.width);
        ASSERT_EQ(reference->height, image.height);
        int off = 0;
        for (int y = 0; y < image.height; ++y) {
            for (int x = 0; x < image.width; ++x) off += channel_distance(image.pixel(x, y), reference->pixel(x, y)) > 12;
        }
        // Edges may differ by a level between rasterisers; whole shapes may not.
        EXPECT_LE(off, image.width * image.height / 500) << name;
        if (off > image.width * image.height / 500) {
            (void)ui::write_png(std::filesystem::temp_directory_path() / ("actual-" + name), image);
        }
    }
}

}  // namespace
