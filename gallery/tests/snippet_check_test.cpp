/*
 * Pins which snippets check_snippet lets through and which it replaces with SNIPPET_NOTICE. A
 * table drives the whole function, with web markup on one side and C++ that resembles it on the
 * other. Smaller tests then take two helpers by themselves: looks_like_tag_open, which judges a
 * '<' by the text before it, and skip_string_literal, which finds where a quoted literal ends.
 */
#include <gtest/gtest.h>

#include <string>

#include "highlight/snippet.hpp"

namespace gallery {
namespace {

struct CheckCase {
    const char* name;
    std::string text;
    bool rejected;
};

class CheckSnippetTable : public testing::TestWithParam<CheckCase> {};

TEST_P(CheckSnippetTable, RejectsOnlyWebMarkup) {
    const CheckCase& c = GetParam();
    // The whole result is compared, so an accepted snippet has to come back unchanged and a
    // rejected one as the notice alone.
    EXPECT_EQ(check_snippet(c.text), c.rejected ? std::string(SNIPPET_NOTICE) : c.text);
}

INSTANTIATE_TEST_SUITE_P(
    Samples, CheckSnippetTable,
    testing::Values(
        // Web markup.
        CheckCase{"button_element", R"(<Button variant="primary">Save</Button>)", true},
        CheckCase{"tag_after_return", "return <Button>", true}, CheckCase{"tag_after_paren", "render(<Card>)", true},
        CheckCase{"tag_at_start", "<Card>", true}, CheckCase{"self_closing_tag", "x = f(a, <Card.Header/>)", true},
        CheckCase{"attribute_assignment", R"(f(<Card title="x">))", true}, CheckCase{"closing_tag", "a</Card>", true},
        CheckCase{"class_name", R"(div className="x")", true},
        CheckCase{"hook_in_code", "auto [v, set] = useState(0);", true},
        CheckCase{"hook_as_prefix_of_identifier", "useStateful(1)", true},
        CheckCase{"react_import", "import React from 'react';", true},
        CheckCase{"react_member", "React.useEffect(f)", true}, CheckCase{"key_attribute", "key={id}", true},
        CheckCase{"data_attribute", "data-[state=open]", true},
        CheckCase{"marker_after_digit_separators", "n = 1'000; auto e = useState(0);", true},
        // C++ that only looks like it.
        CheckCase{"builder_expression", R"(o::Button("save").label("Save").variant(o::Variant::Primary))", false},
        CheckCase{"generic_of_button", "std::optional<Button> b;", false},
        CheckCase{"generic_after_scope", "std::vector<o::Slider> s; o::Cell<InputGroup> g;", false},
        CheckCase{"generic_of_capitalised_name", "std::optional<Name> n = f(x);", false},
        CheckCase{"generic_with_comparison", "std::enable_if_t<N == 3> f(); Foo<Bar, Baz> x;", false},
        CheckCase{"bare_word_in_angle_brackets", "(<Foo bar>)", false},
        CheckCase{"template_keyword", "template <Concept T> void f();", false},
        CheckCase{"markup_inside_string", R"(o::Text("<Button>Save</Button>").label("className="))", false},
        CheckCase{"markup_inside_char_literals", "c == '<' || c == '/'", false},
        CheckCase{"markup_inside_raw_string", R"--(auto s = R"(</div>)"; auto t = R"x(<Button a="b">)x";)--",
             false},
        CheckCase{"hook_inside_line_comment", "// useState\no::Button(\"x\")", false},
        CheckCase{"hook_inside_block_comment", "/* React. */ f()", false},
        CheckCase{"less_than_before_comment", "a </* note */ b", false},
        CheckCase{"unterminated_string_hides_the_rest", R"(f("abc <Button)", false}),
    [](const testing::TestParamInfo<CheckCase>& info) { return std::string(info.param.name); });

TEST(CheckSnippet, NoticeIsTheFixedComment) {
    EXPECT_EQ(SNIPPET_NOTICE.size(), 54u);
    // The notice gives the same result whether it is accepted or rejected, so checking a text
    // twice equals checking it once.
    EXPECT_EQ(check_snippet(SNIPPET_NOTICE), SNIPPET_NOTICE);
}

TEST(LooksLikeTagOpen, JudgesByWhatPrecedes) {
    struct {
        std::string_view text;
        bool tag;
    } const cases[] = {
        {"<A>", true},         {"  \n<A>", true},      {"return <A>", true}, {"(<A>", true},
        {", <A>", true},       {"optional<A>", false}, {"x <A>", false},     {"std::<A>", false},
        {"returns<A>", false}, {"1<A>", false},
    };
    // Blanks before the '<' are skipped: in "x <A>" the x decides, while a text with nothing but
    // blanks there counts as a start. "returns<A>" shows that the word return has to match whole.
    for (const auto& c : cases) EXPECT_EQ(looks_like_tag_open(c.text, c.text.find('<')), c.tag) << c.text;
}

TEST(SkipStringLiteral, EndsAfterTheUnescapedQuote) {
    // The quotes stand at 0, 3 and 5. The one at 3 follows a backslash, so the literal ends at 5
    // and the result is 6.
    EXPECT_EQ(skip_string_literal(R"("a\"b" c)", 0, '"'), 6u);
    EXPECT_EQ(skip_string_literal(R"('x' y)", 0, '\''), 3u);
    // The text has 6 characters and ends in a backslash; stepping over an escaped pair from index
    // 5 would give 7.
    EXPECT_EQ(skip_string_literal(R"("open\)", 0, '"'), 6u);  // never past the end
}

}  // namespace
}  // namespace gallery
