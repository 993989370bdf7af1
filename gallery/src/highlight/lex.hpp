#pragma once
// Byte scanners for C++ source text shared by the highlighter, the reflow, the snippet check and the
// formatter's balance test. Offsets are byte offsets; every scanner stops at the end of the text.

#include <cstddef>
#include <string_view>

namespace gallery::lex {

constexpr bool is_ascii_letter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
constexpr bool is_ascii_digit(char c) {
    return c >= '0' && c <= '9';
}
constexpr bool is_ascii_upper(char c) {
    return c >= 'A' && c <= 'Z';
}
constexpr bool is_ident_start(char c) {
    return is_ascii_letter(c) || c == '_';
}
constexpr bool is_ident_char(char c) {
    return is_ident_start(c) || is_ascii_digit(c);
}
// Space, tab, line feed, carriage return: what separates tokens.
constexpr bool is_blank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// End of the run of identifier characters starting at `p`.
std::size_t ident_end(std::string_view text, std::size_t p);

// True when `p` starts a token rather than continuing an identifier or a number.
inline bool at_word_start(std::string_view text, std::size_t p) {
    return p == 0 || !is_ident_char(text[p - 1]);
}

enum class LiteralKind { String, Char };

struct Literal {
    std::size_t end = 0;
    LiteralKind kind = LiteralKind::String;
    bool terminated = false;
};

// A string or character literal starting at `p`: a quote, or an encoding prefix (u8, u, U, L) and a
// quote, or a raw-string prefix (R, u8R, uR, UR, LR) and `"delim(`. The caller makes sure `p` starts a
// word. A user-defined suffix directly after the closing quote belongs to the literal. An unterminated
// string runs to the end of the text; an unterminated character literal is no literal (a lone quote).
// Returns false when no literal starts at `p`.
bool literal_at(std::string_view text, std::size_t p, Literal& out);

// From the character after `start`, a backslash skips itself and the next byte; the first unescaped
// `quote` ends the literal. Returns the offset after it, or the text length.
std::size_t skip_string_literal(std::string_view text, std::size_t start, char quote);

// Block comments do not nest in C++: the first "*/" after the opening ends it.
std::size_t skip_block_comment(std::string_view text, std::size_t p);

// A line comment runs to the next line feed, which it does not include.
std::size_t line_comment_end(std::string_view text, std::size_t p);

// True when a number starts at `p`: a digit, or "." followed by a digit, at the start of a word.
bool number_starts(std::string_view text, std::size_t p);

// A preprocessing number: digits, letters, "_", ".", a digit separator "'" before an identifier
// character, and a sign after an exponent letter (e, E, p, P). Covers 1'000'000, 0x1Fu, 1.5e-3f.
std::size_t number_end(std::string_view text, std::size_t p);

// True when only spaces and tabs stand between the previous line feed (or the start) and `p`.
bool at_line_start(std::string_view text, std::size_t p);

// A preprocessor directive from its "#": to the end of the line (a backslash before the line feed
// continues it), stopping before a comment; string literals inside it are passed over. Trailing blanks
// are not included.
std::size_t directive_end(std::string_view text, std::size_t p);

}  // namespace gallery::lex
