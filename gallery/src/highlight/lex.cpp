#include "highlight/lex.hpp"

namespace gallery::lex {

namespace {

constexpr std::size_t MAX_RAW_DELIMITER = 16;

bool is_raw_delimiter_char(char c) {
    return c != ' ' && c != '(' && c != ')' && c != '\\' && c != '\t' && c != '\v' && c != '\f' &&
           c != '\n' && c != '\r' && c != '"';
}

std::size_t with_suffix(std::string_view text, std::size_t end) {
    return end < text.size() && is_ident_start(text[end]) ? ident_end(text, end) : end;
}

// An ordinary string from its opening quote.
Literal string_from(std::string_view text, std::size_t quote) {
    std::size_t i = quote + 1;
    while (i < text.size()) {
        if (text[i] == '\\') {
            i += 2;
        } else if (text[i] == '"') {
            return {with_suffix(text, i + 1), LiteralKind::String, true};
        } else {
            ++i;
        }
    }
    return {text.size(), LiteralKind::String, false};
}

// A character literal from its opening quote; it never crosses a line feed.
bool char_from(std::string_view text, std::size_t quote, Literal& out) {
    std::size_t i = quote + 1;
    while (i < text.size() && text[i] != '\n') {
        if (text[i] == '\\') {
            i += 2;
            continue;
        }
        if (text[i] == '\'') {
            if (i == quote + 1) return false;  // '' is not a literal
            out = {with_suffix(text, i + 1), LiteralKind::Char, true};
            return true;
        }
        ++i;
    }
    return false;
}

// A raw string from its opening quote; falls back to an ordinary string when the delimiter is invalid.
Literal raw_from(std::string_view text, std::size_t quote) {
    std::size_t open = quote + 1;
    while (open < text.size() && open - quote - 1 <= MAX_RAW_DELIMITER && is_raw_delimiter_char(text[open])) {
        ++open;
    }
    if (open >= text.size() || text[open] != '(' || open - quote - 1 > MAX_RAW_DELIMITER) {
        return string_from(text, quote);
    }
    const std::string_view delimiter = text.substr(quote + 1, open - quote - 1);
    for (std::size_t close = text.find(')', open + 1); close != std::string_view::npos;
         close = text.find(')', close + 1)) {
        const std::string_view rest = text.substr(close + 1);
        if (rest.starts_with(delimiter) && rest.size() > delimiter.size() && rest[delimiter.size()] == '"') {
            return {with_suffix(text, close + 2 + delimiter.size()), LiteralKind::String, true};
        }
    }
    return {text.size(), LiteralKind::String, false};
}

}  // namespace

std::size_t ident_end(std::string_view text, std::size_t p) {
    while (p < text.size() && is_ident_char(text[p])) ++p;
    return p;
}

bool literal_at(std::string_view text, std::size_t p, Literal& out) {
    if (p >= text.size()) return false;
    if (text[p] == '"') {
        out = string_from(text, p);
        return true;
    }
    if (text[p] == '\'') return char_from(text, p, out);
    const std::size_t q = ident_end(text, p);
    if (q >= text.size() || q == p) return false;
    const std::string_view prefix = text.substr(p, q - p);
    const char quote = text[q];
    const bool encoding = prefix == "u8" || prefix == "u" || prefix == "U" || prefix == "L";
    const bool raw = prefix == "R" || prefix == "u8R" || prefix == "uR" || prefix == "UR" || prefix == "LR";
    if (raw && quote == '"') {
        out = raw_from(text, q);
        return true;
    }
    if (encoding && quote == '"') {
        out = string_from(text, q);
        return true;
    }
    if (encoding && quote == '\'') return char_from(text, q, out);
    return false;
}

std::size_t skip_string_literal(std::string_view text, std::size_t start, char quote) {
    std::size_t i = start + 1;
    while (i < text.size()) {
        if (text[i] == '\\') {
            i += 2;
        } else if (text[i] == quote) {
            return i + 1;
        } else {
            ++i;
        }
    }
    return text.size();
}

std::size_t skip_block_comment(std::string_view text, std::size_t p) {
    const std::size_t close = text.find("*/", p + 2);
    return close == std::string_view::npos ? text.size() : close + 2;
}

std::size_t line_comment_end(std::string_view text, std::size_t p) {
    const std::size_t lf = text.find('\n', p);
    return lf == std::string_view::npos ? text.size() : lf;
}

bool number_starts(std::string_view text, std::size_t p) {
    if (!at_word_start(text, p)) return false;
    if (is_ascii_digit(text[p])) return true;
    return text[p] == '.' && p + 1 < text.size() && is_ascii_digit(text[p + 1]);
}

std::size_t number_end(std::string_view text, std::size_t p) {
    std::size_t i = p + 1;
    while (i < text.size()) {
        const char c = text[i];
        if ((c == '+' || c == '-') &&
            (text[i - 1] == 'e' || text[i - 1] == 'E' || text[i - 1] == 'p' || text[i - 1] == 'P')) {
            ++i;
        } else if (c == '\'' && i + 1 < text.size() && is_ident_char(text[i + 1])) {
            i += 2;
        } else if (is_ident_char(c) || c == '.') {
            ++i;
        } else {
            break;
        }
    }
    return i;
}

bool at_line_start(std::string_view text, std::size_t p) {
    while (p > 0) {
        const char c = text[p - 1];
        if (c == '\n') return true;
        if (c != ' ' && c != '\t') return false;
        --p;
    }
    return true;
}

std::size_t directive_end(std::string_view text, std::size_t p) {
    std::size_t i = p + 1;
    while (i < text.size()) {
        const char c = text[i];
        if (c == '\n') break;
        if (c == '\\' && i + 1 < text.size() && (text[i + 1] == '\n' || text[i + 1] == '\r')) {
            i += text[i + 1] == '\r' && i + 2 < text.size() && text[i + 2] == '\n' ? 3 : 2;
        } else if (c == '"') {
            const std::size_t lf = text.find('\n', i);
            i = skip_string_literal(text.substr(0, lf == std::string_view::npos ? text.size() : lf), i, '"');
        } else if (c == '/' && i + 1 < text.size() && (text[i + 1] == '/' || text[i + 1] == '*')) {
            break;
        } else {
            ++i;
        }
    }
    while (i > p + 1 && is_blank(text[i - 1])) --i;
    return i;
}

}  // namespace gallery::lex
