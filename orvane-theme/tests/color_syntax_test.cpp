/*
 * Checks the theme colour parser with whole texts that must be accepted, texts that must fail with
 * an exact field, value and detail, and direct calls to the functions that read single numbers and
 * argument lists. Expected oklch results are built by calling oklch_alpha with plain numbers, so
 * the tests pin down how text is split, scaled and defaulted, not the colour conversion itself.
 */
#include <string>

#include <gtest/gtest.h>

#include "orvane/color_math.hpp"
#include "orvane/theme/theme_registry.hpp"

namespace {

using orvane::oklch_alpha;
using orvane::parse_theme_color;

// A rejected text is recorded and replaced by an all-zero colour, so the loop over the table goes
// on to the remaining rows.
ui::Hsla parsed(std::string_view text) {
    auto r = parse_theme_color("background", text);
    EXPECT_TRUE(r) << text << ": " << (r ? "" : r.error().to_string());
    return r ? *r : ui::Hsla{};
}

TEST(ThemeColorSyntax, AcceptedForms) {
    const ui::Hsla white{0, 0, 1, 1};
    struct Case {
        std::string text;
        ui::Hsla color;
    };
    // Slashes separate arguments just as white space does, and a missing alpha means 1. A percent
    // sign divides by 100, however many follow the number: "+2e2%%" is 200, then 2. Lightness has
    // one more rule: a bare number above 1 is read as a percentage, so 58 becomes 0.58 and 1.5
    // becomes 0.015, while exactly 1 stays 1. In the hex rows the expected hue is a fraction of
    // the circle, so green is 1/3; in oklch text it is in degrees.
    const Case cases[] = {
        {"  #FFF  ", white},
        {"# fff", white},
        {"#ffff", white},
        {"#ffffff", white},
        {"#ffffff80", {0, 0, 1, 128.0f / 255.0f}},
        {"#000", {0, 0, 0, 1}},
        {"#f00", {0, 1, 0.5f, 1}},
        {"#00FF0000", {1.0f / 3.0f, 1, 0.5f, 0}},
        {"\xE3\x80\x80#00f\xC2\xA0", {2.0f / 3.0f, 1, 0.5f, 1}},  // Unicode white space trims
        {"oklch(0.58 0.15 230)", oklch_alpha(0.58f, 0.15f, 230, 1)},
        {"oklch(58% 0.15 230)", oklch_alpha(0.58f, 0.15f, 230, 1)},
        {"oklch(58 0.15 230)", oklch_alpha(0.58f, 0.15f, 230, 1)},
        {"oklch(1 0 0)", oklch_alpha(1, 0, 0, 1)},
        {"oklch(1.5 0 0)", oklch_alpha(0.015f, 0, 0, 1)},
        {"oklch(0.5 50% 200)", oklch_alpha(0.5f, 0.5f, 200, 1)},
        {"oklch(0.5 0.1 200 / 50%)", oklch_alpha(0.5f, 0.1f, 200, 0.5f)},
        {"oklch(0.5 0.1 200 0.5)", oklch_alpha(0.5f, 0.1f, 200, 0.5f)},
        {"oklch(0.5/0.1/200/0.5)", oklch_alpha(0.5f, 0.1f, 200, 0.5f)},
        {"oklcha(0.5 0.1 200)", oklch_alpha(0.5f, 0.1f, 200, 1)},
        {"oklcha(0.5 0.1 200 / .25)", oklch_alpha(0.5f, 0.1f, 200, 0.25f)},
        {"oklch(  .5\t5.e-1  +2e2%%  )", oklch_alpha(0.5f, 0.5f, 2, 1)},
        {"oklch(0.5 -0.1 400)", oklch_alpha(0.5f, -0.1f, 400, 1)},  // nothing clamped or wrapped here
        {"oklch(0.5 0.1 1e-50)", oklch_alpha(0.5f, 0.1f, 0, 1)},    // underflow reads as zero
    };
    for (const auto& c : cases) EXPECT_EQ(parsed(c.text), c.color) << c.text;
}

TEST(ThemeColorSyntax, Errors) {
    // This detail is for text that matches none of the accepted shapes as a whole; the next one is
    // for a well-formed call with the wrong number of arguments. So "oklch(" without its closing
    // bracket gets the first, and "oklch()" with no arguments gets the second.
    constexpr std::string_view notation = "expected oklch(...), oklcha(...) or #hex";
    constexpr std::string_view count = "oklch takes L C H, optionally / alpha";
    struct Case {
        std::string text;
        std::string value;  // the trimmed text
        std::string detail;
    };
    // Function names are case-sensitive and must touch their bracket, although hex digits may be
    // in either case. A comma is not a separator, so it stays in the token and "0.5," fails as a
    // number. Units, hexadecimal, inf, NaN and values beyond the float range are refused as well.
    // The last row shows that quotes inside a token are escaped in the detail, while the value
    // field keeps the text as written.
    const Case cases[] = {
        {"#fffff", "#fffff", "hex is #RGB, #RGBA, #RRGGBB or #RRGGBBAA"},
        {"#", "#", "hex is #RGB, #RGBA, #RRGGBB or #RRGGBBAA"},
        {"#ggg", "#ggg", "hex digit is not 0-9A-F"},
        {"#ff\xC3\xA9", "#ff\xC3\xA9", "hex digit is not 0-9A-F"},  // four bytes, one not a digit
        {"", "", std::string(notation)},
        {" \n\t ", "", std::string(notation)},
        {"red", "red", std::string(notation)},
        {"OKLCH(0.5 0.1 200)", "OKLCH(0.5 0.1 200)", std::string(notation)},
        {"oklch (0.5 0.1 200)", "oklch (0.5 0.1 200)", std::string(notation)},
        {"oklch(0.5 0.1 200) x", "oklch(0.5 0.1 200) x", std::string(notation)},
        {"oklch(", "oklch(", std::string(notation)},
        {"rgb(1 2 3)", "rgb(1 2 3)", std::string(notation)},
        {"oklch()", "oklch()", std::string(count)},
        {"oklch(0.5 0.1)", "oklch(0.5 0.1)", std::string(count)},
        {"oklch(0.5 0.1 200 1 1)", "oklch(0.5 0.1 200 1 1)", std::string(count)},
        {"oklch(0.5, 0.1, 200)", "oklch(0.5, 0.1, 200)", "cannot parse \"0.5,\" as a finite number"},
        {"oklch(0.5 0.1 200deg)", "oklch(0.5 0.1 200deg)", "cannot parse \"200deg\" as a finite number"},
        {"oklch(inf 0 0)", "oklch(inf 0 0)", "cannot parse \"inf\" as a finite number"},
        {"oklch(NaN 0 0)", "oklch(NaN 0 0)", "cannot parse \"NaN\" as a finite number"},
        {"oklch(0.5 1e39 0)", "oklch(0.5 1e39 0)", "cannot parse \"1e39\" as a finite number"},
        {"oklch(0.5 0.1 +-2)", "oklch(0.5 0.1 +-2)", "cannot parse \"+-2\" as a finite number"},
        {"oklch(0.5 0.1 %)", "oklch(0.5 0.1 %)", "cannot parse \"%\" as a finite number"},
        {"oklch(0.5 0.1 0x10)", "oklch(0.5 0.1 0x10)", "cannot parse \"0x10\" as a finite number"},
        {"oklch(\"q\" 0.1 2)", "oklch(\"q\" 0.1 2)", "cannot parse \"\\\"q\\\"\" as a finite number"},
    };
    for (const auto& c : cases) {
        auto r = parse_theme_color("roles.warning.hover", c.text);
        ASSERT_FALSE(r) << c.text;
        const auto* e = r.error().color();
        // The pointer is used right below, so a different kind of error has to end the test here.
        ASSERT_NE(e, nullptr) << c.text;
        EXPECT_EQ(e->field, "roles.warning.hover") << c.text;
        EXPECT_EQ(e->value, c.value) << c.text;
        EXPECT_EQ(e->detail, c.detail) << c.text;
    }
    EXPECT_EQ(parse_theme_color("accent", "").error().to_string(),
              "theme document: accent value \"\" is not a colour (expected oklch(...), oklcha(...) or #hex)");
}

TEST(ThemeColorSyntax, NumberTokens) {
    struct Case {
        std::string_view token;
        bool lightness;
        float value;
    };
    const Case cases[] = {
        {"1", true, 1},         {"1.5", true, 0.015f}, {"1.5", false, 1.5f}, {"50%", false, 0.5f},
        {"50%%%", false, 0.5f}, {"-2", false, -2},     {"5.", false, 5},     {"1e-3", false, 0.001f},
    };
    for (const auto& c : cases) {
        // The second argument is the full colour text and is used just for error reports; the
        // number comes from the token alone. That is why "oklch(x)" does no harm here and comes
        // back as the value of the failing call below.
        auto r = orvane::parse_oklch_number("link", "oklch(x)", c.token, c.lightness);
        ASSERT_TRUE(r) << c.token;
        EXPECT_FLOAT_EQ(*r, c.value) << c.token;
    }
    auto bad = orvane::parse_oklch_number("link", "oklch(x)", "x%", false);
    ASSERT_FALSE(bad);
    EXPECT_EQ(bad.error().color()->detail, "cannot parse \"x%\" as a finite number");
    EXPECT_EQ(bad.error().color()->value, "oklch(x)");
    // This function takes the text between the brackets, with the full colour text passed beside
    // it for errors.
    auto args = orvane::parse_oklch_args("link", "oklch(0.5 0.1 200)", "0.5 0.1 200");
    ASSERT_TRUE(args);
    EXPECT_EQ(*args, oklch_alpha(0.5f, 0.1f, 200, 1));
}

}  // namespace
