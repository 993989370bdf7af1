// The tip's text under a width cap: break opportunities only inside unbroken tokens, between grapheme
// clusters, and a surface as wide as its text or exactly the cap.
#include <string>

#include "harness.hpp"
#include "orvane/components/tooltip_surface.hpp"
#include "ui/window.hpp"

namespace {

const std::string ZWSP = "\u200B";

std::string without_breaks(std::string text) {
    for (std::size_t at; (at = text.find(ZWSP)) != std::string::npos;) text.erase(at, ZWSP.size());
    return text;
}

TEST(TooltipText, BreakOpportunitiesGoBetweenGraphemeClusters) {
    const struct {
        std::string text, expected;
    } cases[] = {
        {"longtoken", "l" + ZWSP + "o" + ZWSP + "n" + ZWSP + "g" + ZWSP + "t" + ZWSP + "o" + ZWSP + "k" + ZWSP + "e" +
                          ZWSP + "n"},
        // White space and line feeds stay; breaks only inside the words.
        {"ab c\nde", "a" + ZWSP + "b c\nd" + ZWSP + "e"},
        // A combining acute stays on its e; a toned emoji stays one cluster.
        {"e\u0301x", "e\u0301" + ZWSP + "x"},
        {"\U0001F44D\U0001F3FDa", "\U0001F44D\U0001F3FD" + ZWSP + "a"},
        // An existing zero-width space gets none beside it.
        {"a" + ZWSP + "b", "a" + ZWSP + "b"},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(orvane::tooltip_text_with_break_opportunities(c.text), c.expected) << c.text;
}

TEST(TooltipText, OnlyTokensTooWideForALineGetBreaks) {
    const orvane::TooltipWordMeasurer eight_per_char = [](std::string_view w) { return 8.0f * float(w.size()); };
    const auto left = orvane::tooltip_display_content_for_width("Left", 40, 320, 304, eight_per_char);
    EXPECT_EQ(left.text, "Left");
    EXPECT_FALSE(left.wraps);

    const auto prose = orvane::tooltip_display_content_for_width("Wrap cleanly at spaces", 220, 120, 104, eight_per_char);
    EXPECT_TRUE(prose.wraps);
    EXPECT_EQ(prose.text, "Wrap cleanly at spaces");

    const std::string token = "abcdefghijklmnopqrstuvwxyz0123456";  // 33 characters
    const auto mixed =
        orvane::tooltip_display_content_for_width("Visit " + token + " now", 400, 160, 144, eight_per_char);
    EXPECT_TRUE(mixed.wraps);
    EXPECT_TRUE(mixed.text.starts_with("Visit a" + ZWSP));
    EXPECT_TRUE(mixed.text.ends_with("6 now"));
    EXPECT_EQ(without_breaks(mixed.text), "Visit " + token + " now");
}

struct TooltipSurfaces : orvane_test::ComponentTest {};

TEST_F(TooltipSurfaces, AFittingTextIsAsWideAsItselfAndAWrappingOneExactlyTheCap) {
    float natural = 0;
    show([&natural](ui::Window& w, ui::App& app) {
        natural = orvane::measure_tooltip_text_width(w, "Short", 12) + 16 + orvane::tooltip_hairline_width(app);
        return ui::div()
            .flex()
            .flex_col()
            .items_start()
            .child(orvane::build_tooltip_surface({"short", "Short"}, w, app))
            .child(orvane::build_tooltip_surface({"long", "one two three four five six seven eight nine ten", {}, 0,
                                                  8, 12, 120},
                                                 w, app));
    });
    EXPECT_FLOAT_EQ(t.bounds_of(orvane::element_id::scoped("short", "tip"))->size.width, natural);
    EXPECT_FLOAT_EQ(t.bounds_of(orvane::element_id::scoped("long", "tip"))->size.width, 120);
}

}  // namespace
