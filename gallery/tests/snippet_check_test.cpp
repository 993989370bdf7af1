#include <gtest/gtest.h>

#include <string>

#include "highlight/snippet.hpp"

namespace gallery {
namespace {

struct Case {
    const char* name;
    std::string text;
    bool rejected;
};

class CheckSnippetTable : public testing::TestWithParam<Case> {};

TEST_P(CheckSnippetTable, RejectsOnlyWebMarkup) {
    const Case& c = GetParam();
    EXPECT_EQ(check_snippet(c.text), c.rejected ? std::string(SNIPPET_NOTICE) : c.text);
}

INSTANTIATE_TEST_SUITE_P(
    Samples, CheckSnippetTable,
    testing::Values(
        // Web markup.
        Case{"button_element", R"(<Button variant="primary">Save</Button>)", true},
        Case{"tag_after_return", "return <Button>", true}, Case{"tag_after_paren", "render(<Card>)", true},
        Case{"tag_at_start", "<Card>", true}, Case{"self_closing_tag", "x = f(a, <Card.Header/>)", true},
        Case{"attribute_assignment", R"(f(<Card title="x">))", true}, Case{"closing_tag", "a</Card>", true},
        Case{"class_name", R"(div className="x")", true},
        Case{"hook_in_code", "auto [v, set] = useState(0);", true},
        Case{"hook_as_prefix_of_identifier", "useStateful(1)", true},
        Case{"react_import", "import React from 'react';", true},
        Case{"react_member", "React.useEffect(f)", true}, Case{"key_attribute", "key={id}", true},
        Case{"data_attribute", "data-[state=open]", true},
        Case{"marker_after_digit_separators", "n = 1'000; auto e = useState(0);", true},
        // C++ that only looks like it.
        Case{"builder_expression", R"(o::Button("save").label("Save").variant(o::Variant::Primary))", false},
        Case{"generic_of_button", "std::optional<Button> b;", false},
        Case{"generic_after_scope", "std::vector<o::Slider> s; o::Cell<InputGroup> g;", false},
        Case{"generic_of_capitalised_name", "std::optional<Name> n = f(x);", false},
        Case{"generic_with_comparison", "std::enable_if_t<N == 3> f(); Foo<Bar, Baz> x;", false},
        Case{"bare_word_in_angle_brackets", "(<Foo bar>)", false},
        Case{"template_keyword", "template <Concept T> void f();", false},
        Case{"markup_inside_string", R"(o::Text("<Button>Save</Button>").label("className="))", false},
        Case{"markup_inside_char_literals", "c == '<' || c == '/'", false},
        Case{"markup_inside_raw_string", R"--(auto s = R"(</div>)"; auto t = R"x(<Button a="b">)x";)--",
             false},
        Case{"hook_inside_line_comment", "// useState\no::Button(\"x\")", false},
        Case{"hook_inside_block_comment", "/* React. */ f()", false},
        Case{"less_than_before_comment", "a </* note */ b", false},
        Case{"unterminated_string_hides_the_rest", R"(f("abc <Button)", false}),
    [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

TEST(CheckSnippet, NoticeIsTheFixedComment) {
    EXPECT_EQ(SNIPPET_NOTICE.size(), 54u);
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
    for (const auto& c : cases) EXPECT_EQ(looks_like_tag_open(c.text, c.text.find('<')), c.tag) << c.text;
}

TEST(SkipStringLiteral, EndsAfterTheUnescapedQuote) {
    EXPECT_EQ(skip_string_literal(R"("a\"b" c)", 0, '"'), 6u);
    EXPECT_EQ(skip_string_literal(R"('x' y)", 0, '\''), 3u);
    EXPECT_EQ(skip_string_literal(R"("open\)", 0, '"'), 6u);  // never past the end
}

}  // namespace
}  // namespace gallery
