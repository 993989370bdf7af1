// Multi-line bodies drawn through the real GL path, light and dark, against reference images: a
// selection across a wrapped paragraph, a caret in a mixed-direction line, and colour emoji (a ZWJ
// family and a flag). Set ORVANE_UPDATE_REFERENCES=1 to rewrite them (then look before committing).

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "themed_render.hpp"
#include "orvane/components/input.hpp"
#include "orvane/theme/provider.hpp"
#include "ui/drawing/drawing.hpp"
#include "ui/drawing/image.hpp"
#include "ui/testing.hpp"
#include "ui/text/text_elements.hpp"

namespace {

using orvane::ActiveTheme;
using orvane::CharRange;

// Renders three text bodies in one column, once per theme, and compares each picture with its own
// reference file. specimen() sets the page's text size and colours and calls field() for each
// body, which supplies the text, caret offset and optional selection. Offsets count bytes of the
// UTF-8 strings, so editing a string means recomputing the numbers passed with it.
constexpr ui::Size canvas{320, 250};

const std::string WRAPPED = "A selection runs across the rows of a wrapped paragraph and back";
const std::string MIXED = "Caret in \xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D mixed";  // Hebrew inside Latin
// The family is three emoji held together by two zero-width joiners, 18 bytes in all, and the flag
// is a pair of regional indicators. Each shows as a single picture only if its sequence is shaped
// as a unit.
const std::string EMOJI = "Family \xF0\x9F\x91\xA8\xE2\x80\x8D\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x91\xA7"
                          " and flag \xF0\x9F\x87\xAB\xF0\x9F\x87\xB7 \xF0\x9F\x98\x80";

ui::AnyElement field(std::string_view id, const std::string& value, std::size_t cursor,
                     std::optional<CharRange> selection, ui::App& app) {
    const auto& colors = ActiveTheme::colors(app);
    // The values are given by position, so they must follow the order of MultilineBody's members.
    // The caret id is scoped under the field's id, which keeps the three carets apart, and each
    // call creates its own bounds vector.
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

// The selection 14 to 50 starts inside "runs" and ends inside "paragraph". In the mixed line the
// Hebrew begins at byte 9 with two bytes per letter, so caret 11 stands between its first and
// second letters; 10 or 12 would split a letter. The emoji caret is at the end of the text.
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


TEST(InputScreenshot, BodiesMatchTheReferenceInLightAndDark) {
    for (const char* theme : {"light", "dark"}) {
        const ui::Image image = orvane_test::render_themed(canvas, theme, specimen);
        // An empty image ends the test here, before anything is compared with a reference file.
        ASSERT_FALSE(image.empty());
        ui::testing::expect_matches_reference(image, std::filesystem::path(ORVANE_SOURCE_DIR) /
                                                         "orvane-components/tests/gl/reference" /
                                                         (std::string("input_body_") + theme + ".png"));
    }
}

}  // namespace
