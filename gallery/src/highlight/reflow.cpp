#include "highlight/reflow.hpp"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>

#include "highlight/lex.hpp"
#include "ui/text/utf8.hpp"

namespace gallery {

namespace {

constexpr auto OPERATORS_3 = std::to_array<std::string_view>({"...", "<=>", "->*"});
constexpr auto OPERATORS_2 =
    std::to_array<std::string_view>({"::", "->", "==", "!=", "<=", ">=", "&&", "||", "++", "--",
                                     "+=", "-=", "*=", "/=", "%=", "^=", "&=", "|="});
// Words that keep a space before "(" or "[".
constexpr auto SPACED_WORDS = std::to_array<std::string_view>(
    {"if", "for", "while", "switch", "return", "catch", "throw", "case", "else", "do", "new", "delete", "and",
     "or", "not", "co_return", "co_yield", "co_await", "requires"});
// Tokens whose spacing depends on grammar: the input decides the space before and after them.
constexpr auto SOURCE_SPACED =
    std::to_array<std::string_view>({"<", ">", "*", "&", "&&", "+", "-", "++", "--", "{", "}", ":", "->"});

bool is_punct(const CodeToken& t, std::string_view s) {
    return t.kind == TokenKind::Punct && t.text == s;
}

template <std::size_t N>
bool punct_in(const CodeToken& t, const std::array<std::string_view, N>& set) {
    return t.kind == TokenKind::Punct && std::ranges::find(set, t.text) != set.end();
}

bool is_spaced_word(const CodeToken& t) {
    return t.kind == TokenKind::Word && std::ranges::find(SPACED_WORDS, t.text) != SPACED_WORDS.end();
}

bool ends_line(const CodeToken& t) {
    return t.kind == TokenKind::Directive || (t.kind == TokenKind::Comment && t.text.starts_with("//"));
}

bool short_lines_only(std::string_view text) {
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t lf = std::min(text.find('\n', start), text.size());
        if (ui::text::char_count(text.substr(start, lf - start)) >= REFLOW_TRIGGER) return false;
        start = lf + 1;
    }
    return true;
}

std::size_t punct_end(std::string_view text, std::size_t p) {
    const std::string_view rest = text.substr(p);
    for (std::string_view op : OPERATORS_3) {
        if (rest.starts_with(op)) return p + 3;
    }
    for (std::string_view op : OPERATORS_2) {
        if (rest.starts_with(op)) return p + 2;
    }
    return ui::text::next_utf8_char(text, p);
}

// A directive keeps a comment that follows it on its line: the two stay one line.
std::size_t directive_with_comment_end(std::string_view text, std::size_t p) {
    const std::size_t end = lex::directive_end(text, p);
    std::size_t q = end;
    while (q < text.size() && (text[q] == ' ' || text[q] == '\t')) ++q;
    if (q + 1 >= text.size() || text[q] != '/') return end;
    if (text[q + 1] == '/') return lex::line_comment_end(text, q);
    if (text[q + 1] == '*') return lex::skip_block_comment(text, q);
    return end;
}

struct BreakPoint {
    std::size_t indent;
    std::size_t restart;
    std::size_t cut;
    int depth;
};

}  // namespace

std::vector<CodeToken> tokenize_code(std::string_view text) {
    std::vector<CodeToken> tokens;
    bool spaced = false;
    std::size_t p = 0;
    auto emit = [&](std::size_t end, TokenKind kind) {
        tokens.push_back({text.substr(p, end - p), kind, false, spaced});
        spaced = false;
        p = end;
    };
    while (p < text.size()) {
        const char c = text[p];
        lex::Literal literal;
        if (lex::is_blank(c)) {
            spaced = true;
            ++p;
        } else if ((c == '"' || c == '\'' || (lex::is_ident_start(c) && lex::at_word_start(text, p))) &&
                   lex::literal_at(text, p, literal)) {
            emit(literal.end, literal.kind == lex::LiteralKind::Char ? TokenKind::Char : TokenKind::Str);
        } else if (c == '/' && p + 1 < text.size() && text[p + 1] == '*') {
            emit(lex::skip_block_comment(text, p), TokenKind::Comment);
        } else if (c == '/' && p + 1 < text.size() && text[p + 1] == '/') {
            emit(lex::line_comment_end(text, p), TokenKind::Comment);
        } else if (c == '#' && lex::at_line_start(text, p)) {
            emit(directive_with_comment_end(text, p), TokenKind::Directive);
        } else if (lex::number_starts(text, p)) {
            emit(lex::number_end(text, p), TokenKind::Word);
        } else if (lex::is_ident_start(c)) {
            emit(lex::ident_end(text, p), TokenKind::Word);
        } else {
            emit(punct_end(text, p), TokenKind::Punct);
        }
    }
    return tokens;
}

bool needs_space(const CodeToken& prev, const CodeToken& token) {
    static constexpr auto TIGHT_AFTER = std::to_array<std::string_view>({"::", ".", "(", "[", "!", "~"});
    static constexpr auto TIGHT_BEFORE = std::to_array<std::string_view>({".", ")", "]", ",", ";", "..."});
    if (punct_in(prev, TIGHT_AFTER) || punct_in(token, TIGHT_BEFORE)) return false;
    if (is_punct(token, "::")) {
        // A scope after a name or a template's ">"; a leading "::" (the global scope) keeps the input's
        // space.
        const bool qualifies = (prev.kind == TokenKind::Word && !is_spaced_word(prev)) || is_punct(prev, ">");
        return !qualifies && token.spaced_in_source;
    }
    if (is_punct(token, "(")) {
        if (prev.kind == TokenKind::Word) return is_spaced_word(prev);
        return !(is_punct(prev, ")") || is_punct(prev, "]") || is_punct(prev, ">"));
    }
    if (is_punct(token, "[")) {
        // A subscript follows a value; a lambda introducer follows anything else.
        const bool subscript = (prev.kind == TokenKind::Word && !is_spaced_word(prev)) ||
                               is_punct(prev, ")") || is_punct(prev, "]");
        return !subscript;
    }
    if (punct_in(prev, SOURCE_SPACED) || punct_in(token, SOURCE_SPACED)) return token.spaced_in_source;
    return true;
}

void collect_tokens(std::vector<CodeToken>& tokens) {
    for (std::size_t i = 1; i < tokens.size(); ++i)
        tokens[i].space_before = needs_space(tokens[i - 1], tokens[i]);
}

std::string reflow_code(std::string_view text) {
    const std::string_view trimmed = ui::text::trim_white_space(text);
    if (trimmed.find('\n') != std::string_view::npos && short_lines_only(trimmed))
        return std::string(trimmed);

    std::vector<CodeToken> tokens = tokenize_code(trimmed);
    if (tokens.empty()) return {};
    collect_tokens(tokens);

    std::string out;
    std::string line;
    std::size_t col = 0;
    int depth = 0;
    bool line_has_tokens = false;
    std::optional<BreakPoint> break_point;
    auto start_line = [&](std::size_t indent) {
        line.assign(indent, ' ');
        col = indent;
        line_has_tokens = false;
        break_point.reset();
    };
    auto indent_for = [](int d) { return static_cast<std::size_t>(2 * d); };

    std::size_t i = 0;
    while (i < tokens.size()) {
        const CodeToken& token = tokens[i];
        const std::size_t width = ui::text::char_count(token.text);  // columns are characters
        if (line_has_tokens && token.kind == TokenKind::Directive) {
            out += line;
            out += '\n';
            start_line(0);
        }
        if (line_has_tokens) {
            const std::size_t wanted = col + width + (token.space_before ? 1 : 0);
            if (wanted > REFLOW_WIDTH && break_point) {
                const BreakPoint at = *break_point;
                out.append(line, 0, at.cut);
                out += '\n';
                start_line(at.indent);
                depth = at.depth;
                i = at.restart;
                continue;
            }
            if (token.space_before) {
                line += ' ';
                ++col;
            }
        }
        const bool had_tokens = line_has_tokens;
        line += token.text;
        col += width;
        if (token.kind == TokenKind::Punct && token.text.size() == 1) {
            const bool has_next = i + 1 < tokens.size();
            switch (token.text[0]) {
                case '(':
                case '[':
                case '{':
                    ++depth;
                    break;
                case ')':
                case ']':
                case '}':
                    depth = std::max(depth - 1, 0);
                    break;
                case ',':
                    if (depth > 0 && has_next && !is_punct(tokens[i + 1], ")") &&
                        !is_punct(tokens[i + 1], "]") && !is_punct(tokens[i + 1], "}")) {
                        break_point = BreakPoint{indent_for(depth), i + 1, line.size(), depth};
                    }
                    break;
                case '.':
                    if (had_tokens && depth > 0 && has_next && tokens[i + 1].kind == TokenKind::Word) {
                        break_point = BreakPoint{indent_for(depth), i, line.size() - 1, depth};
                    }
                    break;
                default:
                    break;
            }
        }
        line_has_tokens = true;
        if (ends_line(token) && i + 1 < tokens.size()) {
            out += line;
            out += '\n';
            start_line(indent_for(depth));
        }
        ++i;
    }
    out += line;
    return out;
}

}  // namespace gallery
