/*
 * Pins how a code block gets its identity, its derived ids and its coloured spans. The block's id
 * is built from a hash of the text left after checking, so equal checked text gives equal ids and
 * rejected text hashes as the notice. The last test ties spans to the reflowed text.
 */
#include <gtest/gtest.h>

#include "highlight/code_block_model.hpp"
#include "highlight/snippet.hpp"

namespace gallery {
namespace {

TEST(CodeBlockModel, Fnv1aKnownValues) {
    EXPECT_EQ(fnv1a64(""), 0xcbf29ce484222325ull);
    EXPECT_EQ(fnv1a64("a"), 0xaf63dc4c8601ec8cull);
    EXPECT_EQ(fnv1a64("foobar"), 0x85944171f73967e8ull);
}

TEST(CodeBlockModel, PlainBlockIdFollowsTheCheckedText) {
    const CodeBlockModel a = plain_code_block("o::Button(\"a\")");
    EXPECT_EQ(a.id, plain_code_block("o::Button(\"a\")").id);
    EXPECT_NE(a.id, plain_code_block("o::Button(\"b\")").id);
    // Five characters for "code-" and sixteen for the 64-bit hash, one lowercase hex digit per
    // four bits.
    EXPECT_EQ(a.id.size(), 5u + 16u);
    EXPECT_TRUE(a.id.starts_with("code-"));
    EXPECT_EQ(a.id.find_first_not_of("0123456789abcdef", 5), std::string::npos);
    EXPECT_EQ(plain_code_block("").id, "code-cbf29ce484222325");
    EXPECT_FALSE(a.collapsible);
    EXPECT_EQ(a.code, "o::Button(\"a\")");

    // Every rejected text becomes the notice, and so shares one id.
    const CodeBlockModel rejected = plain_code_block("<Button>Save</Button>");
    EXPECT_EQ(rejected.code, SNIPPET_NOTICE);
    EXPECT_EQ(rejected.id, plain_code_block("useState(0)").id);
}

TEST(CodeBlockModel, InnerIds) {
    const CodeBlockIds ids = code_block_ids("sec-1");
    EXPECT_EQ(ids.copy, "sec-1-copy");
    EXPECT_EQ(ids.content, "sec-1-content");
    EXPECT_EQ(ids.toggle, "sec-1-toggle");
    EXPECT_EQ(ids.expanded, "sec-1-expanded");
    EXPECT_EQ(toggle_label(false), "Expand code");
    EXPECT_EQ(toggle_label(true), "Collapse code");
}

TEST(CodeBlockModel, SpansReferToTheReflowedText) {
    const std::string code = R"(o::row(o::Button( "a" ), o::Button("b")))";
    const CodeBody body = code_body(code);
    EXPECT_EQ(body.shown, R"(o::row(o::Button("a"), o::Button("b")))");
    ASSERT_FALSE(body.spans.empty());
    // Spans 0 and 1 are the calls row and Button, since the o:: qualifier is uncoloured. The
    // string covers 17 to 20 in the shown text; in the input, the space after the parenthesis puts
    // it at 18.
    const HighlightSpan& first_string = body.spans[2];
    EXPECT_EQ(first_string.token, TokenClass::String);
    EXPECT_EQ(body.shown.substr(first_string.range.start, first_string.range.end - first_string.range.start),
              "\"a\"");
}

}  // namespace
}  // namespace gallery
