#include "highlight/reflow.hpp"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <span>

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

// Where laid-out lines start: continuation lines are indented by `indent_step` per bracket opened
// since the first token, from `base`.
struct LayoutFrame {
    std::size_t base = 0;
    int start_depth = 0;
    int extra_steps = 0;  // steps added to every continuation line
};

// Lays the tokens of one line into lines of at most REFLOW_WIDTH columns where a break point allows,
// breaking after commas and before member calls inside brackets. A line comment or a directive can
// only be the last token of a line, so it never has tokens after it here.
std::string lay_out(std::span<const CodeToken> tokens, const LayoutFrame& frame) {
    std::string out;
    std::string line;
    std::size_t col = 0;
    int depth = frame.start_depth;
    bool line_has_tokens = false;
    std::optional<BreakPoint> break_point;
    auto start_line = [&](std::size_t indent) {
        line.assign(indent, ' ');
        col = indent;
        line_has_tokens = false;
        break_point.reset();
    };
    auto indent_for = [&](int d) {
        return frame.base +
               static_cast<std::size_t>(2 * std::max(d - frame.start_depth + frame.extra_steps, 0));
    };
    start_line(frame.base);

    std::size_t i = 0;
    while (i < tokens.size()) {
        const CodeToken& token = tokens[i];
        const std::size_t width = ui::text::char_count(token.text);  // columns are characters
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
        ++i;
    }
    out += line;
    return out;
}

// The words of a line comment's text laid into "//" lines that start at column `col` (the first
// already placed there) and end by REFLOW_WIDTH where the words allow.
std::string wrap_comment(std::string_view comment, std::size_t col) {
    std::string_view rest = comment.substr(2);
    const std::string prefix = rest.starts_with(' ') ? "// " : "//";
    std::string out = prefix;
    std::size_t used = col + prefix.size();
    bool line_empty = true;
    while (!rest.empty()) {
        while (rest.starts_with(' ')) rest.remove_prefix(1);
        if (rest.empty()) break;
        const std::string_view word = rest.substr(0, rest.find(' '));
        rest.remove_prefix(word.size());
        const std::size_t w = ui::text::char_count(word);
        if (!line_empty && used + 1 + w > REFLOW_WIDTH) {
            out += '\n';
            out.append(col, ' ');
            out += prefix;
            used = col + prefix.size();
            line_empty = true;
        }
        if (!line_empty) {
            out += ' ';
            ++used;
        }
        out += word;
        used += w;
        line_empty = false;
    }
    return out;
}

std::size_t leading_spaces(std::string_view line) {
    const std::size_t n = line.find_first_not_of(' ');
    return n == std::string_view::npos ? line.size() : n;
}

// Where a line comment closing `line` starts (its tokens are `tokens`), or npos.
std::size_t trailing_comment_at(std::string_view line, std::span<const CodeToken> tokens) {
    if (tokens.empty()) return std::string_view::npos;
    const CodeToken& last = tokens.back();
    const auto offset = static_cast<std::size_t>(last.text.data() - line.data());
    if (last.kind == TokenKind::Comment && last.text.starts_with("//")) return offset;
    if (last.kind == TokenKind::Directive) {
        std::size_t q = lex::directive_end(line, offset);
        while (q < line.size() && (line[q] == ' ' || line[q] == '\t')) ++q;
        if (line.substr(q).starts_with("//")) return q;
    }
    return std::string_view::npos;
}

// The columns of a line comment's first word.
std::size_t first_word_width(std::string_view comment) {
    std::string_view rest = comment.substr(2);
    const std::size_t at = rest.find_first_not_of(' ');
    if (at == std::string_view::npos) return 0;
    rest.remove_prefix(at);
    return ui::text::char_count(rest.substr(0, rest.find(' ')));
}

std::string_view trim_end(std::string_view s) {
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

// One line wider than REFLOW_WIDTH, made to fit where it can: a trailing comment wraps under itself
// at its own column, or moves above the code when even that cannot fit; a comment line wraps; code is
// laid out from its own indentation, continuation lines deeper than it.
std::string fit_line(std::string_view line, std::span<const CodeToken> tokens, int start_depth) {
    const std::size_t indent = leading_spaces(line);
    const std::size_t comment_at = trailing_comment_at(line, tokens);
    const bool code_before_comment = comment_at != std::string_view::npos && comment_at > indent;
    if (comment_at != std::string_view::npos && !code_before_comment)
        return std::string(line.substr(0, indent)) + wrap_comment(line.substr(comment_at), indent);
    if (code_before_comment) {
        const std::string_view comment = line.substr(comment_at);
        const std::string_view code = trim_end(line.substr(0, comment_at));
        const std::size_t comment_col = ui::text::char_count(line.substr(0, comment_at));
        if (comment_col + 3 + first_word_width(comment) <= REFLOW_WIDTH)
            return std::string(line.substr(0, comment_at)) + wrap_comment(comment, comment_col);
        std::string out = std::string(line.substr(0, indent)) + wrap_comment(comment, indent) + "\n";
        if (ui::text::char_count(code) <= REFLOW_WIDTH || tokens.size() == 1 ||
            tokens.back().kind == TokenKind::Directive) {
            return out.append(code);
        }
        return out + lay_out(tokens.first(tokens.size() - 1), {indent, start_depth, 1});
    }
    return lay_out(tokens, {indent, start_depth, 1});
}

int depth_after(int depth, const CodeToken& token) {
    if (token.kind != TokenKind::Punct || token.text.size() != 1) return depth;
    const char c = token.text[0];
    if (c == '(' || c == '[' || c == '{') return depth + 1;
    if (c == ')' || c == ']' || c == '}') return std::max(depth - 1, 0);
    return depth;
}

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
    std::vector<CodeToken> tokens = tokenize_code(trimmed);
    if (tokens.empty()) return {};
    collect_tokens(tokens);
    if (trimmed.find('\n') == std::string_view::npos) return lay_out(tokens, {});

    // Written over several lines: shown as written, but for the lines wider than the block, each laid
    // out alone. A line that starts or ends inside a token (a block comment, a raw string) stays.
    std::string out;
    out.reserve(trimmed.size());
    auto end_of = [](const CodeToken& token) { return token.text.data() + token.text.size(); };
    std::size_t t = 0;
    int depth = 0;
    for (std::size_t start = 0; start <= trimmed.size();) {
        const std::size_t lf = std::min(trimmed.find('\n', start), trimmed.size());
        const std::string_view line = trimmed.substr(start, lf - start);
        const char* const line_end = trimmed.data() + lf;
        const int start_depth = depth;
        const bool starts_inside = t > 0 && end_of(tokens[t - 1]) > line.data();
        const std::size_t first = t;
        for (; t < tokens.size() && tokens[t].text.data() < line_end; ++t)
            depth = depth_after(depth, tokens[t]);
        const bool ends_inside = t > first && end_of(tokens[t - 1]) > line_end;
        if (start > 0) out += '\n';
        if (ui::text::char_count(line) <= REFLOW_WIDTH || starts_inside || ends_inside || t == first) {
            out += line;
        } else {
            out += fit_line(line, std::span<const CodeToken>(tokens).subspan(first, t - first), start_depth);
        }
        start = lf + 1;
    }
    return out;
}

}  // namespace gallery
