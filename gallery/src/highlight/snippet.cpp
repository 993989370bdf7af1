/*
 * Scans snippet text for markup and bracket balance, and strips the wrapper from formatter output.
 * check_snippet walks the text past literals, comments and numbers, and gives back either the text
 * unchanged or SNIPPET_NOTICE when marker_at or tag_at finds markup. Both lean on
 * looks_like_tag_open, which judges a "<" by what precedes it, to tell a tag from a template
 * argument list or a comparison. is_balanced_snippet makes a similar walk with a stack of
 * brackets. No state is kept between calls.
 */
#include "highlight/snippet.hpp"

#include <vector>

#include "highlight/lex.hpp"
#include "highlight/reflow.hpp"
#include "ui/text/utf8.hpp"

namespace gallery {

namespace {

bool is_tag_marker(std::string_view marker) {
    return marker == "<Button" || marker == "<Slider" || marker == "<InputGroup";
}

// The first bytes of JSX_MARKERS: most positions are ruled out by one comparison.
constexpr bool may_start_marker(char c) {
    // Has to cover the first byte of every marker: one that starts with another byte would never
    // match, because marker_at returns before comparing.
    return c == '<' || c == 'c' || c == 'i' || c == 'f' || c == 'R' || c == 'u' || c == 'd' || c == 'k';
}

bool marker_at(std::string_view text, std::size_t p) {
    if (!may_start_marker(text[p])) return false;
    const std::string_view rest = text.substr(p);
    for (std::string_view marker : JSX_MARKERS) {
        if (!rest.starts_with(marker)) continue;
        // In "vector<Button>" the marker text follows a name, so it is a template argument and the
        // search goes on to the other markers.
        if (is_tag_marker(marker) && !looks_like_tag_open(text, p)) continue;
        // "</" before a comment opening is a less-than sign, not a closing tag.
        if (marker == "</" && rest.size() > 2 && (rest[2] == '*' || rest[2] == '/')) continue;
        return true;
    }
    return false;
}

// A lone "=" (not part of ==, !=, <=, >=).
bool is_assignment(std::string_view text, std::size_t q) {
    const bool before =
        q > 0 && (text[q - 1] == '=' || text[q - 1] == '!' || text[q - 1] == '<' || text[q - 1] == '>');
    const bool after = q + 1 < text.size() && text[q + 1] == '=';
    return !before && !after;
}

// Inside a tag from `q`: an attribute assignment at brace depth 0 marks markup; ">" or "/>" end the tag.
bool attribute_assigned(std::string_view text, std::size_t lt, std::size_t q) {
    // Braces hide both "=" and ">", so an expression inside an attribute value neither counts as
    // an assignment nor ends the tag. In "Foo<Bar, x = 1>" the "=" is a plain assignment, but "<"
    // follows a name, so the scan runs on to ">" and returns false.
    int depth = 0;
    while (q < text.size()) {
        const char c = text[q];
        if (c == '"' || c == '\'') {
            q = skip_string_literal(text, q, c);
            continue;
        }
        if (c == '{') {
            ++depth;
        } else if (c == '}') {
            if (depth > 0) --depth;
        } else if (depth == 0) {
            if (c == '=' && is_assignment(text, q) && looks_like_tag_open(text, lt)) return true;
            if (c == '>' || (c == '/' && q + 1 < text.size() && text[q + 1] == '>')) return false;
        }
        ++q;
    }
    return false;
}

// Whether the "<" at `lt` starts a markup tag.
bool tag_at(std::string_view text, std::size_t lt) {
    std::size_t q = lt + 1;
    const bool closing = q < text.size() && text[q] == '/';
    if (closing) ++q;
    if (q >= text.size() || !lex::is_ascii_upper(text[q])) return false;
    while (q < text.size()) {
        if (lex::is_ident_char(text[q])) {
            ++q;
        } else if (text[q] == '.') {
            if (q + 1 >= text.size() || !lex::is_ascii_upper(text[q + 1])) return false;
            ++q;
        } else {
            break;
        }
    }
    while (q < text.size() && lex::is_blank(text[q])) ++q;
    if (q >= text.size()) return false;
    const char c = text[q];
    // "</Panel>" and "<Panel/>" count whatever stands before them; a bare "<Panel>" also occurs in
    // "vector<Panel>", so there the preceding text decides.
    if (closing && c == '>') return true;
    if (!closing && c == '/' && q + 1 < text.size() && text[q + 1] == '>') return true;
    if (!closing && c == '>') return looks_like_tag_open(text, lt);
    return attribute_assigned(text, lt, q);
}

}  // namespace

std::size_t skip_string_literal(std::string_view text, std::size_t start, char quote) {
    return lex::skip_string_literal(text, start, quote);
}

// Skips blanks backwards from `p`. The start of the text or punctuation other than ":" allows a
// tag; a preceding word does so only if the whole word is "return", so "return <Panel>" passes and
// "vector <Panel>" does not.
bool looks_like_tag_open(std::string_view text, std::size_t p) {
    while (p > 0 && lex::is_blank(text[p - 1])) --p;
    if (p == 0) return true;
    const char c = text[p - 1];
    if (!lex::is_ident_char(c)) return c != ':';
    std::size_t start = p - 1;
    while (start > 0 && lex::is_ident_char(text[start - 1])) --start;
    return text.substr(start, p - start) == "return";
}

std::string check_snippet(std::string_view text) {
    bool tag_seen = false;
    std::size_t p = 0;
    while (p < text.size()) {
        const char c = text[p];
        lex::Literal literal;
        // Literals, comments and numbers are never examined.
        if ((c == '"' || c == '\'' || (lex::is_ident_start(c) && lex::at_word_start(text, p))) &&
            lex::literal_at(text, p, literal)) {
            // An unterminated string runs to the end of the text, so nothing is left to examine.
            // Leaving the loop rather than returning keeps a tag seen earlier in force.
            if (!literal.terminated) break;
            p = literal.end;
            continue;
        }
        if (c == '/' && p + 1 < text.size() && text[p + 1] == '*') {
            const std::size_t close = text.find("*/", p + 2);
            if (close == std::string_view::npos) break;
            p = close + 2;
            continue;
        }
        if (c == '/' && p + 1 < text.size() && text[p + 1] == '/') {
            const std::size_t end = lex::line_comment_end(text, p);
            if (end == text.size()) break;
            p = end;
            continue;
        }
        if (lex::number_starts(text, p)) {
            p = lex::number_end(text, p);
            continue;
        }
        if (marker_at(text, p)) return std::string(SNIPPET_NOTICE);
        if (c == '<' && !tag_seen) tag_seen = tag_at(text, p);
        p = ui::text::next_utf8_char(text, p);
    }
    return tag_seen ? std::string(SNIPPET_NOTICE) : std::string(text);
}

std::string_view dedent_line(std::string_view line) {
    return line.starts_with("    ") ? line.substr(4) : line;
}

// Brackets must match in kind and nesting order, outside literals, comments and directives. Empty
// text is balanced.
bool is_balanced_snippet(std::string_view text) {
    std::vector<char> open;
    std::size_t p = 0;
    while (p < text.size()) {
        const char c = text[p];
        lex::Literal literal;
        if (c == '"' || c == '\'' || (lex::is_ident_start(c) && lex::at_word_start(text, p))) {
            if (lex::literal_at(text, p, literal)) {
                if (!literal.terminated) return false;
                p = literal.end;
                continue;
            }
            if (c == '\'') return false;  // a quote that opens no character literal
            if (c == '"') return false;
        }
        if (c == '/' && p + 1 < text.size() && text[p + 1] == '*') {
            const std::size_t close = text.find("*/", p + 2);
            if (close == std::string_view::npos) return false;
            p = close + 2;
        } else if (c == '/' && p + 1 < text.size() && text[p + 1] == '/') {
            p = lex::line_comment_end(text, p);
        } else if (c == '#' && lex::at_line_start(text, p)) {
            p = lex::directive_end(text, p);
        } else if (lex::number_starts(text, p)) {
            // Taken whole because of digit separators: the quote in "1'000" would otherwise look
            // like a lone quote and fail the snippet.
            p = lex::number_end(text, p);
        } else if (lex::is_ident_start(c)) {
            p = lex::ident_end(text, p);
        } else {
            if (c == '(' || c == '[' || c == '{') {
                // The stack holds the closers still expected, innermost last. For "({)}" it holds
                // ")" and "}" when ")" arrives, which differs from the top, so the result is
                // false.
                open.push_back(c == '(' ? ')' : c == '[' ? ']' : '}');
            } else if (c == ')' || c == ']' || c == '}') {
                if (open.empty() || open.back() != c) return false;
                open.pop_back();
            }
            // One byte is enough even inside a multi-byte UTF-8 character, whose bytes never equal
            // an ASCII bracket or quote.
            ++p;
        }
    }
    return open.empty();
}

// Returns nothing unless the first line is exactly SNIPPET_WRAPPER and the last is "}". An empty
// body gives an empty string, not a missing result.
std::optional<std::string> unwrap_formatted(std::string_view printed) {
    auto strip_cr = [](std::string_view line) {
        return line.ends_with('\r') ? line.substr(0, line.size() - 1) : line;
    };
    const std::size_t first_lf = printed.find('\n');
    if (first_lf == std::string_view::npos || strip_cr(printed.substr(0, first_lf)) != SNIPPET_WRAPPER) {
        return std::nullopt;
    }
    std::vector<std::string_view> lines;
    std::string_view rest = printed.substr(first_lf + 1);
    // A single line feed at the very end adds no empty line, so "}" is still the last entry; a
    // second one would add an empty entry and the text would be refused.
    while (!rest.empty()) {
        const std::size_t lf = rest.find('\n');
        lines.push_back(strip_cr(rest.substr(0, lf)));
        rest = lf == std::string_view::npos ? std::string_view{} : rest.substr(lf + 1);
    }
    if (lines.empty() || lines.back() != "}") return std::nullopt;
    lines.pop_back();
    std::string out;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0) out += '\n';
        // One level of four spaces comes off, so a line indented by six keeps two and a line with
        // fewer than four stays as it is.
        out += dedent_line(lines[i]);
    }
    return out;
}

}  // namespace gallery
