/*
 * Compares the text helpers' results with literal expectations: splitting, number parsing and
 * lower-casing. Non-ASCII input is spelled as UTF-8 byte escapes.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "text_util.hpp"

namespace {

using namespace gallery::text;

TEST(TextUtil, SplitUsesUnicodeWhiteSpace) {
    const std::vector<std::string_view> pieces = {"a", "b:c", "d"};
    // The three escaped bytes are one em space (U+2003). It forms a single gap with the newline
    // and blank after it, so no empty piece appears, and the colon does not split.
    EXPECT_EQ(split_white_space("  a\tb:c\xE2\x80\x83\n d "), pieces);
    EXPECT_TRUE(split_white_space(" \t ").empty());
}

TEST(TextUtil, DecimalNumbers) {
    struct Case {
        const char* text;
        std::optional<float> value;
    };
    // The whole text must be a decimal number: a leading blank or a comma refuses it. Too small
    // rounds to zero (1e-50), while 1e39, past the float maximum of about 3.4e38, gives no value.
    const Case cases[] = {
        {"1", 1.0f},        {"-2.5", -2.5f},       {"+3", 3.0f},           {".5", 0.5f},
        {"5.", 5.0f},       {"1e3", 1000.0f},      {"1E-1", 0.1f},         {"2e+2", 200.0f},
        {"1e-50", 0.0f},    {"", std::nullopt},    {".", std::nullopt},    {"+", std::nullopt},
        {"e3", std::nullopt}, {"1e", std::nullopt}, {"inf", std::nullopt}, {"NaN", std::nullopt},
        {"1e39", std::nullopt}, {"0x1p3", std::nullopt}, {" 1", std::nullopt}, {"1,5", std::nullopt},
        {"--1", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(parse_decimal_f32(c.text), c.value) << c.text;
}

TEST(TextUtil, LowerCaseIsFullUnicode) {
    EXPECT_EQ(to_lower("Update RATE"), "update rate");
    EXPECT_EQ(to_lower("\xC3\x89T\xC3\x89"), "\xC3\xA9t\xC3\xA9");  // ÉTÉ
    EXPECT_EQ(to_lower("\xC4\xB0"), "i\xCC\x87");                  // İ grows into two scalars
    EXPECT_EQ(to_lower("A\xFF"), "A\xFF");                         // not UTF-8: unchanged
}

}  // namespace
