/*
 * Collects the argument text of each use of a macro in C++ source, with every run of white space
 * and comments between tokens reduced to one space. The source is walked token by token, so the
 * macro's name inside a literal, a comment or a directive is not taken for a use. Both loops call
 * skip_blanks before token_end, which must not start on white space.
 */
#include "scan.hpp"

#include <cstddef>

#include "highlight/lex.hpp"

namespace snippet_format {

namespace lex = gallery::lex;

namespace {

// Where the white space and comments starting at `p` end.
std::size_t skip_blanks(std::string_view text, std::size_t p) {
    while (p < text.size()) {
        if (lex::is_blank(text[p]) || text[p] == '\f' || text[p] == '\v') {
            ++p;
        } else if (text.substr(p).starts_with("/*")) {
            p = lex::skip_block_comment(text, p);
        } else if (text.substr(p).starts_with("//")) {
            p = lex::line_comment_end(text, p);
        } else {
            break;
        }
    }
    return p;
}

// The token starting at `p` (not white space): a literal, a number, an identifier or one character.
std::size_t token_end(std::string_view text, std::size_t p) {
    const char c = text[p];
    lex::Literal literal;
    // Tested before identifiers because a literal may start with letters, as u8"x" does; split
    // after its prefix, it would no longer be one token.
    if ((c == '"' || c == '\'' || lex::is_ident_start(c)) && lex::at_word_start(text, p) &&
        lex::literal_at(text, p, literal)) {
        return literal.end;
    }
    if (lex::number_starts(text, p)) return lex::number_end(text, p);
    if (lex::is_ident_start(c)) return lex::ident_end(text, p);
    // Consuming at least one character keeps the callers' loops advancing.
    return p + 1;
}

// The stringized text of the arguments after the "(" at `open`, or nothing when no ")" closes them.
bool stringize_arguments(std::string_view text, std::size_t open, std::string& out) {
    int depth = 0;
    std::size_t p = open + 1;
    bool blank_before = false;
    while (p < text.size()) {
        const std::size_t after_blanks = skip_blanks(text, p);
        if (after_blanks != p) {
            blank_before = true;
            p = after_blanks;
            continue;
        }
        const char c = text[p];
        // Only parentheses nest; commas are plain text, so "(a, f(b))" yields "a, f(b)": the inner
        // ")" brings depth back to 0 and the last one returns.
        if (c == ')' && depth == 0) return true;
        if (c == '(') ++depth;
        if (c == ')') --depth;
        // Leading blanks are dropped because `out` is still empty, trailing ones because the
        // closing ")" returns first.
        if (blank_before && !out.empty()) out += ' ';
        blank_before = false;
        const std::size_t end = token_end(text, p);
        out.append(text.substr(p, end - p));
        p = end;
    }
    return false;
}

}  // namespace

std::vector<std::string> captured_arguments(std::string_view source, std::string_view macro) {
    std::vector<std::string> found;
    std::size_t p = 0;
    while (p < source.size()) {
        const std::size_t after_blanks = skip_blanks(source, p);
        if (after_blanks != p) {
            p = after_blanks;
            continue;
        }
        if (source[p] == '#' && lex::at_line_start(source, p)) {
            p = lex::directive_end(source, p);
            continue;
        }
        const std::size_t end = token_end(source, p);
        if (source.substr(p, end - p) == macro) {
            const std::size_t open = skip_blanks(source, end);
            std::string text;
            if (open < source.size() && source[open] == '(' && stringize_arguments(source, open, text)) {
                // An outer use comes before those inside it: for macro M, "M(M(x))" gives "M(x)",
                // then "x".
                found.push_back(std::move(text));
                p = open + 1;  // nested uses are captured too
                continue;
            }
        }
        p = end;
    }
    return found;
}

}  // namespace snippet_format
