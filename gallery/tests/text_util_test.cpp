#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "text_util.hpp"

namespace {

using namespace gallery::text;

TEST(TextUtil, Utf8Validity) {
    struct Case {
        std::string bytes;
        bool valid;
    };
    const Case cases[] = {
        {"", true},
        {"plain", true},
        {"\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80", true},
        {"\xF4\x8F\xBF\xBF", true},   // U+10FFFF
        {"\xC0\xAF", false},          // overlong
        {"\xE0\x80\xAF", false},      // overlong
        {"\xED\xA0\x80", false},      // surrogate
        {"\xF4\x90\x80\x80", false},  // past U+10FFFF
        {"\xC3", false},              // truncated
        {"\x80", false},
        {"\xFF", false},
    };
    for (const Case& c : cases) EXPECT_EQ(is_utf8(c.bytes), c.valid);
}

TEST(TextUtil, TrimAndSplitUseUnicodeWhiteSpace) {
    EXPECT_EQ(trim(" \t\r\n x y \xE3\x80\x80\xC2\xA0"), "x y");
    EXPECT_EQ(trim("\xEF\xBB\xBFx"), "\xEF\xBB\xBFx");  // a byte-order mark is not white space
    EXPECT_EQ(trim("   "), "");
    const std::vector<std::string_view> pieces = {"a", "b:c", "d"};
    EXPECT_EQ(split_white_space("  a\tb:c\xE2\x80\x83\n d "), pieces);
    EXPECT_TRUE(split_white_space(" \t ").empty());
}

TEST(TextUtil, DecimalNumbers) {
    struct Case {
        const char* text;
        std::optional<float> value;
    };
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
