#pragma once
// The code blocks' syntax highlighter: one left-to-right scan over the bytes of a C++ text that yields
// coloured byte ranges. It knows literals, comments, numbers, preprocessor lines and the shape of an
// identifier with the character after it; no grammar. The colours are fixed: code blocks are always dark.

#include <cstddef>
#include <span>
#include <string_view>
#include <vector>

#include "orvane/enum.hpp"
#include "ui/color.hpp"

namespace gallery {

ORVANE_ENUM(TokenClass, String, Char, Comment, Number, Preprocessor, Keyword, Call, Type);

// A span's look: the text colour, and the oblique face for comments. Nothing else is set.
struct HighlightStyle {
    ui::Hsla color;
    bool oblique = false;
    friend bool operator==(const HighlightStyle&, const HighlightStyle&) = default;
};

HighlightStyle token_style(TokenClass token);

struct ByteRange {
    std::size_t start = 0;
    std::size_t end = 0;  // exclusive
    friend bool operator==(const ByteRange&, const ByteRange&) = default;
};

// One coloured stretch. Spans never overlap and come in text order.
struct HighlightSpan {
    ByteRange range;
    TokenClass token;
    HighlightStyle style;
};

// C++'s keywords, matched whole and case-sensitively.
std::span<const std::string_view> highlight_keywords();
bool is_highlight_keyword(std::string_view word);

std::vector<HighlightSpan> highlight(std::string_view text);

// The result of `scan_quote` for a single quote: a character literal (with its end) or a lone quote.
struct QuoteToken {
    std::size_t end = 0;
    bool is_char = false;
};
QuoteToken scan_quote(std::string_view text, std::size_t p);

}  // namespace gallery
