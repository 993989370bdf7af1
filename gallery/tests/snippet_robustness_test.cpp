// Random texts over the characters that drive the scanners (quotes, comment and raw-string openers,
// brackets, separators): every tool ends, stays in bounds, and the reflow only moves white space.

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "highlight/highlight.hpp"
#include "highlight/reflow.hpp"
#include "highlight/snippet.hpp"

namespace gallery {
namespace {

std::string without_blanks(std::string_view s) {
    std::string out;
    for (char c : s) {
        if (c != ' ' && c != '\t' && c != '\n' && c != '\r') out += c;
    }
    return out;
}

TEST(SnippetRobustness, RandomTextsKeepTheInvariants) {
    constexpr std::string_view ALPHABET = "\"'/*\n#R(u8a1.<>B \\e+=,{}[]:;-&x";
    std::mt19937 rng(12345);
    std::uniform_int_distribution<std::size_t> pick(0, ALPHABET.size() - 1);
    std::uniform_int_distribution<std::size_t> length(0, 160);
    for (int round = 0; round < 3000; ++round) {
        std::string text;
        for (std::size_t n = length(rng); n > 0; --n) text += ALPHABET[pick(rng)];

        std::size_t last_end = 0;
        for (const HighlightSpan& s : highlight(text)) {
            ASSERT_LE(last_end, s.range.start) << text;
            ASSERT_LT(s.range.start, s.range.end) << text;
            last_end = s.range.end;
        }
        ASSERT_LE(last_end, text.size()) << text;

        ASSERT_EQ(without_blanks(reflow_code(text)), without_blanks(text)) << text;

        const std::string checked = check_snippet(text);
        ASSERT_TRUE(checked == text || checked == SNIPPET_NOTICE) << text;
        (void)is_balanced_snippet(text);
    }
}

}  // namespace
}  // namespace gallery
