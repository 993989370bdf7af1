#include "highlight/highlight.hpp"

#include <algorithm>
#include <array>

#include "highlight/lex.hpp"

namespace gallery {

namespace {

// Sorted, so lookup is a binary search.
constexpr auto KEYWORDS = std::to_array<std::string_view>({
    "alignas",     "alignof",  "and",        "and_eq",    "asm",       "auto",         "bitand",
    "bitor",       "bool",     "break",      "case",      "catch",     "char",         "char16_t",
    "char32_t",    "char8_t",  "class",      "co_await",  "co_return", "co_yield",     "compl",
    "concept",     "const",    "const_cast", "consteval", "constexpr", "constinit",    "continue",
    "decltype",    "default",  "delete",     "do",        "double",    "dynamic_cast", "else",
    "enum",        "explicit", "export",     "extern",    "false",     "float",        "for",
    "friend",      "goto",     "if",         "inline",    "int",       "long",         "mutable",
    "namespace",   "new",      "noexcept",   "not",       "not_eq",    "nullptr",      "operator",
    "or",          "or_eq",    "private",    "protected", "public",    "register",     "reinterpret_cast",
    "requires",    "return",   "short",      "signed",    "sizeof",    "static",       "static_assert",
    "static_cast", "struct",   "switch",     "template",  "this",      "thread_local", "throw",
    "true",        "try",      "typedef",    "typeid",    "typename",  "union",        "unsigned",
    "using",       "virtual",  "void",       "volatile",  "wchar_t",   "while",        "xor",
    "xor_eq",
});
static_assert(std::ranges::is_sorted(KEYWORDS));

void push(std::vector<HighlightSpan>& spans, std::size_t start, std::size_t end, TokenClass token) {
    spans.push_back({{start, end}, token, token_style(token)});
}

}  // namespace

HighlightStyle token_style(TokenClass token) {
    switch (token) {
        case TokenClass::String:
        case TokenClass::Char:
            return {ui::rgb(0x98C379)};
        case TokenClass::Comment:
            return {ui::rgb(0x7F848E), true};
        case TokenClass::Number:
            return {ui::rgb(0xD19A66)};
        case TokenClass::Preprocessor:
        case TokenClass::Call:
            return {ui::rgb(0x61AFEF)};
        case TokenClass::Keyword:
            return {ui::rgb(0xC678DD)};
        case TokenClass::Type:
            return {ui::rgb(0xE5C07B)};
    }
    return {};
}

std::span<const std::string_view> highlight_keywords() {
    return KEYWORDS;
}

bool is_highlight_keyword(std::string_view word) {
    return std::ranges::binary_search(KEYWORDS, word);
}

QuoteToken scan_quote(std::string_view text, std::size_t p) {
    lex::Literal literal;
    if (lex::literal_at(text, p, literal)) return {literal.end, true};
    return {p + 1, false};
}

std::vector<HighlightSpan> highlight(std::string_view text) {
    std::vector<HighlightSpan> spans;
    std::size_t p = 0;
    while (p < text.size()) {
        const char c = text[p];
        lex::Literal literal;
        if (c == '"' || c == '\'') {
            if (lex::literal_at(text, p, literal)) {
                push(spans, p, literal.end,
                     literal.kind == lex::LiteralKind::Char ? TokenClass::Char : TokenClass::String);
                p = literal.end;
            } else {
                ++p;  // a lone quote
            }
        } else if (c == '/' && p + 1 < text.size() && (text[p + 1] == '*' || text[p + 1] == '/')) {
            const std::size_t end =
                text[p + 1] == '*' ? lex::skip_block_comment(text, p) : lex::line_comment_end(text, p);
            push(spans, p, end, TokenClass::Comment);
            p = end;
        } else if (c == '#' && lex::at_line_start(text, p)) {
            const std::size_t end = lex::directive_end(text, p);
            push(spans, p, end, TokenClass::Preprocessor);
            p = end;
        } else if (lex::number_starts(text, p)) {
            const std::size_t end = lex::number_end(text, p);
            push(spans, p, end, TokenClass::Number);
            p = end;
        } else if (lex::is_ident_start(c)) {
            if (lex::at_word_start(text, p) && lex::literal_at(text, p, literal)) {
                push(spans, p, literal.end,
                     literal.kind == lex::LiteralKind::Char ? TokenClass::Char : TokenClass::String);
                p = literal.end;
                continue;
            }
            const std::size_t end = lex::ident_end(text, p);
            const std::string_view word = text.substr(p, end - p);
            if (is_highlight_keyword(word)) {
                push(spans, p, end, TokenClass::Keyword);
            } else if (end < text.size() && text[end] == '(') {
                push(spans, p, end, TokenClass::Call);
            } else if (lex::is_ascii_upper(c)) {
                push(spans, p, end, TokenClass::Type);
            }
            p = end;
        } else {
            ++p;
        }
    }
    return spans;
}

}  // namespace gallery
