#pragma once
// Re-lays C++ text that is stored as one long line so a code block can show it: a well-formed multi-line
// text is left alone; otherwise the whole text becomes a stream of tokens laid into lines of at most
// REFLOW_WIDTH columns, breaking after commas and before member calls inside brackets, continuation
// lines indented by the bracket depth.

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

inline constexpr std::size_t REFLOW_WIDTH = 100;
// A multi-line text is re-laid only when one of its lines has at least this many characters.
inline constexpr std::size_t REFLOW_TRIGGER = 121;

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
