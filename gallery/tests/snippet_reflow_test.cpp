/*
 * Pins the layout reflow_code gives to snippets shown in a block 100 columns wide. A table covers
 * whole inputs: a text on one line is respaced and broken where it is too wide, while a text
 * already written over several lines keeps them. Further tests go into the second path, first for
 * lines of code, then for comments that wrap word by word. The last one looks at tokenize_code
 * alone, whose tokens decide what counts as one unbreakable piece.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "highlight/reflow.hpp"

namespace gallery {
namespace {

struct ReflowCase {
    const char* name;
    std::string input;
    std::string output;
};

class ReflowTable : public testing::TestWithParam<ReflowCase> {};

TEST_P(ReflowTable, LaysOutAt100Columns) {
    // Exact equality pins the break places and the indentation as well as the spacing, so a change
    // to the layout rules shows up here as changed expected texts.
    EXPECT_EQ(reflow_code(GetParam().input), GetParam().output);
}

// Widths decide the long cases. In long_call_breaks_after_last_comma_that_fits the text up to
// o::Button("three") takes 92 columns and .label("Third") would make it 107, so the break falls
// before that dot. The chain at depth zero is 115 columns wide and still stays on one line,
// because no bracket is open at its dots. In columns_count_characters_not_bytes the line has 91
// characters but 101 bytes, so counting bytes would break it.
INSTANTIATE_TEST_SUITE_P(
    Cpp, ReflowTable,
    testing::Values(
        ReflowCase{"empty", "  \n\t ", ""},
        ReflowCase{"unicode_white_space_is_trimmed", "\u3000\u00A0f( a )\u2003 \n", "f(a)"},
        ReflowCase{"non_ascii_before_trailing_space_is_kept", "f(\"\u00E9\")\u00A0", "f(\"\u00E9\")"},
        ReflowCase{"short_multi_line_text_is_kept_but_trimmed", "\n  o::row(\n    a,\n    b)\n\n",
             "o::row(\n    a,\n    b)"},
        ReflowCase{"one_line_is_respaced", R"--(o::Button( "x" ).label("Save")  .variant(o::Variant::Primary))--",
             R"--(o::Button("x").label("Save").variant(o::Variant::Primary))--"},
        ReflowCase{"template_references_and_lambdas_keep_their_spacing",
             "std::optional<Button>  b = f(a ,b)[0]; g([](auto&, auto&) { /* ... */ });",
             "std::optional<Button> b = f(a, b)[0]; g([](auto&, auto&) { /* ... */ });"},
        ReflowCase{"arrows_and_scopes",
             "auto f = [](int x) -> int { return ::g(x); }; p->x = std :: vector<int>::size_type();",
             "auto f = [](int x) -> int { return ::g(x); }; p->x = std::vector<int>::size_type();"},
        ReflowCase{"keywords_keep_a_space_before_parens", "if(x&&!y){return -1;}", "if (x&&!y){return -1;}"},
        ReflowCase{"literals_are_single_tokens",
             R"--(auto n = 1'000'000 + 0x1Fu; char c = 'x'; auto s = R"d(a,  b)d"; x = a < b ? -c : *d;)--",
             R"--(auto n = 1'000'000 + 0x1Fu; char c = 'x'; auto s = R"d(a,  b)d"; x = a < b ? -c : *d;)--"},
        ReflowCase{
            "long_call_breaks_after_last_comma_that_fits",
            R"--(o::row(o::Button("one").label("First"), o::Button("two").label("Second"), o::Button("three").label("Third")))--",
            "o::row(o::Button(\"one\").label(\"First\"), o::Button(\"two\").label(\"Second\"), "
            "o::Button(\"three\")\n"
            "  .label(\"Third\"))"},
        ReflowCase{
            "chain_inside_brackets_breaks_before_a_dot",
            R"--(o::col(o::Text("a rather long caption for this specimen"), o::row(o::Button("b").label("Bbbbbbbbbbbbbbbbbbbbbbbbbbbbbb"), o::Button("c").label("Cc"), o::Button("d").label("Dd"), o::Button("e"))))--",
            "o::col(o::Text(\"a rather long caption for this specimen\"), o::row(o::Button(\"b\")\n"
            "    .label(\"Bbbbbbbbbbbbbbbbbbbbbbbbbbbbbb\"), o::Button(\"c\").label(\"Cc\"), "
            "o::Button(\"d\")\n"
            "    .label(\"Dd\"), o::Button(\"e\")))"},
        ReflowCase{
            "chain_at_depth_zero_is_never_broken",
            R"--(o::Button("save").label("Save").variant(o::Variant::Primary).size(o::Size::Sm).is_disabled(false).on_press(nullptr))--",
            R"--(o::Button("save").label("Save").variant(o::Variant::Primary).size(o::Size::Sm).is_disabled(false).on_press(nullptr))--"},
        // Brackets opened after a break point are counted once: the second break indents by the real depth.
        ReflowCase{
            "break_point_remembers_its_depth",
            R"--(first_function(argument_one, second_function(third_function("a string that is long enough to overflow the line"), inner_arg, another_inner_argument_here, and_more)))--",
            "first_function(argument_one,\n"
            "  second_function(third_function(\"a string that is long enough to overflow the line\"), "
            "inner_arg,\n"
            "    another_inner_argument_here, and_more))"},
        // Written over two lines: the first is kept, the second, too wide, breaks inside the bracket
        // the first opened.
        ReflowCase{"an_over_wide_line_breaks_inside_the_bracket_opened_above",
             "o::row(o::Button(\"a\").label(\"A\"), // first\no::Button(\"b\").label(\"" +
                 std::string(100, 'B') + "\"))",
             "o::row(o::Button(\"a\").label(\"A\"), // first\no::Button(\"b\")\n  .label(\"" +
                 std::string(100, 'B') + "\"))"},
        ReflowCase{"directive_keeps_its_line_and_comment",
             "#include <orvane/prelude.hpp> // Button, Size\no::row(o::Button(\"save\").label(\"Save\"), "
             "o::Button(\"open\").label(\"Open\"), o::Button(\"close\").label(\"Close\"), "
             "o::Button(\"more\"))",
             "#include <orvane/prelude.hpp> // Button, Size\n"
             "o::row(o::Button(\"save\").label(\"Save\"), o::Button(\"open\").label(\"Open\"), "
             "o::Button(\"close\")\n"
             "    .label(\"Close\"), o::Button(\"more\"))"},
        ReflowCase{"columns_count_characters_not_bytes",
             "f(\"\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9" +
                 std::string(70, 'x') + "\", b, c)",
             "f(\"\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9" +
                 std::string(70, 'x') + "\", b, c)"}),
    [](const testing::TestParamInfo<ReflowCase>& info) { return std::string(info.param.name); });

TEST(Reflow, AWrittenTextKeepsItsLinesAndLaysOutOnlyThoseWiderThanTheBlock) {
    // 2 + 97 + 1 makes exactly 100 columns, the widest line that is still kept. The last line, "
    // y( z );", also keeps its inner blanks, since respacing is for texts written on one line.
    const std::string line_100 = "f(" + std::string(97, 'a') + ")";
    EXPECT_EQ(reflow_code("x;\n" + line_100 + "\n  y( z );"), "x;\n" + line_100 + "\n  y( z );");
    // A wider line is laid out alone, from its own indentation, its continuation deeper than it.
    const std::string long_line = "  f(" + std::string(60, 'a') + ", " + std::string(60, 'b') + ");";
    // The wide line takes 128 columns. Its first part ends at the comma, and the rest starts at
    // column 6, against the line's own indentation of 2.
    EXPECT_EQ(reflow_code("x;\n" + long_line + "\ny;"),
              "x;\n  f(" + std::string(60, 'a') + ",\n      " + std::string(60, 'b') + ");\ny;");
    // A line inside a bracket opened above breaks at that depth.
    const std::string inner = "    o::Button(\"b\").label(\"" + std::string(90, 'B') + "\")";
    // Taken alone, the inner line has its dot at depth zero, where a chain is not broken. The
    // bracket of o::row( above has to be carried into it for the break before .label to be
    // allowed. The label then still passes 100 columns, as a string is not split.
    EXPECT_EQ(
        reflow_code("o::row(o::Button(\"a\"),\n" + inner + ")"),
        "o::row(o::Button(\"a\"),\n    o::Button(\"b\")\n      .label(\"" + std::string(90, 'B') + "\"))");
}

TEST(Reflow, ACommentWiderThanTheBlockWrapsItsWords) {
    struct Case {
        std::string input, output;
    };
    const std::string code = "    .radius(6)" + std::string(30, ' ');  // the comment starts at column 44
    const std::string words = "the field radius follows the base radius at one and a half times its size";
    const std::string long_code = "    auto v = f(" + std::string(78, 'x') + ");";  // 95 columns
    const std::string types = "ButtonStyle, ComponentTheme, ComponentThemes, SelectStyle, SliderStyle, Theme";
    // Each input has more than one line, which keeps the written columns; a single line would be
    // respaced and lose its gap before the comment. The limit is inclusive: in the first case 44
    // columns, "// " and 53 characters of words make exactly 100, so "half" goes to the next line.
    // In the second the comment's text would start at column 100, where no word fits.
    for (const Case& c : {
             // A trailing comment wraps under itself, at its own column.
             Case{"b\n" + code + "// " + words,
                  "b\n" + code + "// the field radius follows the base radius at one and a\n" +
                      std::string(44, ' ') + "// half times its size"},
             // One that cannot start where it stands moves above its code.
             Case{"b\n" + long_code + "  // " + words, "b\n    // " + words + "\n" + long_code},
             // A directive keeps its line; its comment wraps the same way.
             Case{"#include <orvane/theme/theme.hpp>        // " + types + "\nx;",
                  "#include <orvane/theme/theme.hpp>        // ButtonStyle, ComponentTheme, "
                  "ComponentThemes,\n" +
                      std::string(41, ' ') + "// SelectStyle, SliderStyle, Theme\nx;"},
             // A comment line wraps at its indentation.
             Case{"x;\n    // " + words + " " + words,
                  "x;\n    // " + words +
                      " the field radius\n    // follows the base radius at one and a half "
                      "times its size"},
         }) {
        EXPECT_EQ(reflow_code(c.input), c.output) << c.input;
    }
}

TEST(Reflow, TokensAndSpacing) {
    // The sample packs in the operators that must not be split: "->", "::", "..." and "<=>" each
    // come out as one Punct. The number 1.5f is one Word, and literals keep their quotes.
    const std::vector<CodeToken> tokens = tokenize_code("a->b::c(1.5f, \"s\", 'c') /*x*/ ... <=> // y");
    std::vector<std::string> texts;
    // Kind and text are joined into one string, so a failure prints both for each token. Blanks
    // between tokens produce no entry.
    for (const CodeToken& t : tokens) texts.push_back(std::string(t.kind.name()) + ":" + std::string(t.text));
    EXPECT_EQ(texts,
              (std::vector<std::string>{"Word:a", "Punct:->", "Word:b", "Punct:::", "Word:c", "Punct:(",
                                        "Word:1.5f", "Punct:,", "Str:\"s\"", "Punct:,", "Char:'c'", "Punct:)",
                                        "Comment:/*x*/", "Punct:...", "Punct:<=>", "Comment:// y"}));
}

}  // namespace
}  // namespace gallery
