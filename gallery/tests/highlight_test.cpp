/*
 * Checks the C++ highlighter from text to coloured ranges, mostly through a table that compares
 * the full ordered span list for each snippet. Separate tests cover what the table's flattened
 * form leaves out: span order and bounds, the style carried by a span, the keyword set, and the
 * quote scanner's end offsets. Text without a colour yields no span, so a table row also proves
 * which parts stay plain.
 */
#include "highlight/highlight.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace gallery {
namespace {

// Each span as "Class:text", so a table reads like the code it colours.
std::vector<std::string> spans_of(std::string_view text) {
    // The end offset is exclusive, so end minus start is the length. Spans index into the text
    // passed in, which is why the slices are taken from that same view.
    std::vector<std::string> out;
    for (const HighlightSpan& s : highlight(text)) {
        out.push_back(std::string(s.token.name()) + ":" +
                      std::string(text.substr(s.range.start, s.range.end - s.range.start)));
    }
    return out;
}

// The name becomes part of the GoogleTest test name, so it must be unique within the table and use
// only letters, digits and underscores. The spans are compared in order and in full, so an extra
// or missing one fails the row.
struct Case {
    const char* name;
    std::string_view text;
    std::vector<std::string> spans;
};

class HighlightTable : public testing::TestWithParam<Case> {};

TEST_P(HighlightTable, ColoursTheExpectedRanges) {
    EXPECT_EQ(spans_of(GetParam().text), GetParam().spans);
}

INSTANTIATE_TEST_SUITE_P(
    Cpp, HighlightTable,
    testing::Values(
        Case{"empty", "", {}},
        Case{"builder_chain",
             R"(o::Button("save").label("Save").variant(o::Variant::Primary))",
             {"Call:Button", "String:\"save\"", "Call:label", "String:\"Save\"", "Call:variant",
              "Type:Variant", "Type:Primary"}},
        Case{"keywords_and_lambda",
             "auto f = [](auto&, auto&) { return nullptr; };",
             {"Keyword:auto", "Keyword:auto", "Keyword:auto", "Keyword:return", "Keyword:nullptr"}},
        Case{"keyword_before_paren_stays_keyword",
             "sizeof(int) + decltype(x)",
             {"Keyword:sizeof", "Keyword:int", "Keyword:decltype"}},
        Case{"escaped_quote_inside_string", R"(f("a\"b", 1))", {"Call:f", "String:\"a\\\"b\"", "Number:1"}},
        Case{"unterminated_string_runs_to_end", "x(\"abc\ny", {"Call:x", "String:\"abc\ny"}},
        Case{"prefixed_and_suffixed_strings",
             R"(u8"a" L"b" "c"sv)",
             {"String:u8\"a\"", "String:L\"b\"", "String:\"c\"sv"}},
        Case{"raw_string_with_quotes_and_parens",
             R"--(R"d(say "hi" (now))d" + 1)--",
             {"String:R\"d(say \"hi\" (now))d\"", "Number:1"}},
        Case{"raw_string_ignores_early_close", R"--(R"x(a)" b)x" c)--", {"String:R\"x(a)\" b)x\""}},
        Case{"unterminated_raw_string_runs_to_end", "R\"(abc", {"String:R\"(abc"}},
        Case{"char_literals",
             R"(c == 'a' || c == '\n' || c == u8'z')",
             {"Char:'a'", "Char:'\\n'", "Char:u8'z'"}},
        Case{"lone_quote_uncoloured", "x = ' y", {}},
        Case{"digit_separators_and_suffixes",
             "1'000'000 + 0x1Fu + 1.5e-3f + .5 + 10ull",
             {"Number:1'000'000", "Number:0x1Fu", "Number:1.5e-3f", "Number:.5", "Number:10ull"}},
        Case{"digits_inside_identifier_are_not_numbers", "x2 = v1.size()", {"Call:size"}},
        Case{"comments", "a /* b /* c */ d // e\nf", {"Comment:/* b /* c */", "Comment:// e"}},
        Case{"unclosed_block_comment_runs_to_end", "x /* y\nz", {"Comment:/* y\nz"}},
        Case{"division_is_not_a_comment", "a / b", {}},
        Case{"preprocessor_line_with_trailing_comment",
             "#include <orvane/components/toast.hpp> // Toast, ToastViewport\nint x;",
             {"Preprocessor:#include <orvane/components/toast.hpp>", "Comment:// Toast, ToastViewport",
              "Keyword:int"}},
        Case{"indented_directive_with_continuation",
             "  #define A(x) \\\n  (x)\nA(1)",
             {"Preprocessor:#define A(x) \\\n  (x)", "Call:A", "Number:1"}},
        Case{"hash_inside_a_line_is_not_a_directive", "f(#x)", {"Call:f"}},
        Case{"types_and_scopes",
             "std::optional<Button> b; o::Size::Sm; _Hidden",
             {"Type:Button", "Type:Size", "Type:Sm"}},
        Case{"non_ascii_splits_identifier",
             "caf\xC3\xA9"
             "Bar(1)",
             {"Call:Bar", "Number:1"}}),
    [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

TEST(Highlight, SpansAreOrderedDisjointAndStyled) {
    // Mixes a directive, keywords, a raw string, a line comment and a digit separator, so the
    // order check crosses several token kinds.
    const std::string_view text = "#pragma once\nauto s = R\"(x)\"; // done\nint n = 1'0;";
    std::size_t last_end = 0;
    for (const HighlightSpan& s : highlight(text)) {
        // Spans may touch but not overlap: a span ending at 12 allows the next to start at 12, not
        // at 11.
        EXPECT_LE(last_end, s.range.start);
        // The strict comparison rules out empty spans.
        EXPECT_LT(s.range.start, s.range.end);
        EXPECT_EQ(s.style, token_style(s.token));
        last_end = s.range.end;
    }
    EXPECT_LE(last_end, text.size());
    EXPECT_TRUE(token_style(TokenClass::Comment).oblique);
    EXPECT_FALSE(token_style(TokenClass::Keyword).oblique);
    EXPECT_EQ(token_style(TokenClass::Keyword).color, ui::rgb(0xC678DD));
}

TEST(Highlight, KeywordListIsCppOnly) {
    for (std::string_view word : {"constexpr", "co_await", "char8_t", "requires", "xor_eq", "this"}) {
        EXPECT_TRUE(is_highlight_keyword(word)) << word;
    }
    // Matching is case-sensitive, hence "Const". The word "override" is an identifier with special
    // meaning only in certain places, not a reserved C++ keyword.
    for (std::string_view word : {"fn", "let", "mut", "impl", "Some", "self", "override", "Const"}) {
        EXPECT_FALSE(is_highlight_keyword(word)) << word;
    }
}

TEST(Highlight, ScanQuote) {
    // The end is one past the closing quote: 'a' fills offsets 0 to 2, giving 3. The escaped quote
    // below fills 0 to 3, giving 4, because the backslash keeps the middle quote from closing the
    // literal.
    EXPECT_EQ(scan_quote("'a' b", 0).end, 3u);
    EXPECT_TRUE(scan_quote("'a' b", 0).is_char);
    EXPECT_EQ(scan_quote("'\\'' b", 0).end, 4u);
    // A matching quote on the next line does not make a character literal.
    EXPECT_FALSE(scan_quote("' b\n'", 0).is_char);
    // Even a lone quote at the end of the text advances by one, so the end lies past the start
    // without exceeding the text.
    EXPECT_EQ(scan_quote("'", 0).end, 1u);
}

}  // namespace
}  // namespace gallery
