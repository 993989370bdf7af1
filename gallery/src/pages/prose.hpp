#pragma once
// The inline marks of documentation prose: a backquoted span is code and `*word*` is emphasis. The
// marks are dropped from the shown text and drawn instead: code in the monospace face on a rounded
// tint, emphasis in italics. Every paragraph helper of the pages draws its text through `prose_text`.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "ui/color.hpp"
#include "ui/element.hpp"

namespace gallery::pages {

enum class ProseMark : unsigned char { Code, Emphasis };

// A byte range of the shown text and how it is marked.
struct ProseSpan {
    std::size_t start = 0, end = 0;
    ProseMark mark = ProseMark::Code;
    friend bool operator==(const ProseSpan&, const ProseSpan&) = default;
};

struct ParsedProse {
    std::string text;  // the text without the marks' delimiters
    std::vector<ProseSpan> spans;
};

// A backquote opens code up to the next backquote; a "*" at a word start opens emphasis up to a "*" that
// ends a word. Code is read first, so a "*" inside it is code. A delimiter without a partner, and an
// empty pair, stays text.
[[nodiscard]] ParsedProse parse_prose(std::string_view text);

// The text element of a paragraph: `text` with its marks drawn, in the inherited text style. Texts
// are parsed once (the pages' texts are fixed; echoes of input reach a bounded cache).
[[nodiscard]] ui::AnyElement prose_text(std::string_view text, ui::App& app);
// The same for a text that lives until the process ends (a table cell of the reference cache): without
// marks it is shown without a copy. `code_fill` tints its inline code.
[[nodiscard]] ui::AnyElement lasting_prose_text(std::string_view text, ui::Hsla code_fill);

// The look of inline code in prose: the tint's corner radius, and how far it reaches past the code's
// first and last glyph.
inline constexpr float INLINE_CODE_RADIUS = 4;
inline constexpr float INLINE_CODE_BLEED = 2;

}  // namespace gallery::pages
