#pragma once
// Makes C++ text fit a code block of REFLOW_WIDTH columns. Text stored as one long line becomes a stream
// of tokens laid into lines, breaking after commas and before member calls inside brackets, continuation
// lines indented by the bracket depth. Text written over several lines is shown as written: only a line
// wider than the block is laid out, alone, from its own indentation, and a trailing comment that does
// not fit wraps under itself (or moves above its code when even its first word cannot fit there).

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "orvane/enum.hpp"

namespace gallery {

// Word: identifier, keyword or number. Str and Char: literals (raw strings too). Punct: an operator or
// punctuation character (a lone quote too). Comment: line or block. Directive: a preprocessor line.
ORVANE_ENUM(TokenKind, Word, Str, Char, Punct, Comment, Directive);

struct CodeToken {
    std::string_view text;  // the exact characters of the input
    TokenKind kind;
    bool space_before = false;      // one space separates it from the previous token on the same line
    bool spaced_in_source = false;  // white space preceded it in the input
};

// The columns of the narrowest code block at the full page width.
inline constexpr std::size_t REFLOW_WIDTH = 100;

std::string reflow_code(std::string_view text);

// The tokens of `text` (white space dropped), with `spaced_in_source` set and `space_before` not yet.
std::vector<CodeToken> tokenize_code(std::string_view text);

// Fills `space_before` of every token after the first with `needs_space`.
void collect_tokens(std::vector<CodeToken>& tokens);

// Whether one space goes between `prev` and `token`. Where C++ spacing depends on grammar a token
// scanner cannot see (a "<" of a template or a comparison, a "&" of a reference or a conjunction, a
// brace of a block or of an initialiser), the input's own spacing decides.
bool needs_space(const CodeToken& prev, const CodeToken& token);

}  // namespace gallery
