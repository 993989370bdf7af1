// Random texts over the characters that drive the scanners (quotes, comment and raw-string openers,
// brackets, separators): every tool ends, stays in bounds, and the reflow only moves white space (and
// opens each line it adds to a wrapped line comment with "//").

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

std::size_t count_of(std::string_view s, std::string_view part) {
    std::size_t n = 0;
    for (std::size_t at = s.find(part); at != std::string_view::npos; at = s.find(part, at + part.size()))
        ++n;
    return n;
}

// The text without white space and without the "//" a wrapped comment repeats.
std::string without_blanks_or_comment_marks(std::string_view s) {
    std::string out = without_blanks(s);
    for (std::size_t at = out.find("//"); at != std::string::npos; at = out.find("//", at)) out.erase(at, 2);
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

        const std::string reflowed = reflow_code(text);
        ASSERT_EQ(without_blanks_or_comment_marks(reflowed), without_blanks_or_comment_marks(text)) << text;
        ASSERT_GE(count_of(without_blanks(reflowed), "//"), count_of(without_blanks(text), "//")) << text;

        const std::string checked = check_snippet(text);
        ASSERT_TRUE(checked == text || checked == SNIPPET_NOTICE) << text;
        (void)is_balanced_snippet(text);
    }
}

}  // namespace
}  // namespace gallery
