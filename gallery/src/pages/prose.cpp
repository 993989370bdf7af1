/*
 * Turns marked prose into text elements in two steps: parse_prose strips the delimiters and
 * records byte ranges of the remaining text, and marked_text turns those ranges into highlights.
 * Both public entry points first look for a mark character, so plain text skips the parser and the
 * cache. Marked text goes through shown_prose, whose one cache serves both entry points. Colours
 * are applied after the cache, so a change of theme needs no new parse.
 */
#include "pages/prose.hpp"

#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "orvane/theme/provider.hpp"
#include "ui/text/font.hpp"
#include "ui/text/text_elements.hpp"

namespace gallery::pages {

namespace {

constexpr std::size_t NONE = std::string_view::npos;
// Distinct marked texts kept parsed; past this the cache starts over (only echoes of input get there).
constexpr std::size_t CACHE_LIMIT = 512;

// Letters, digits and the bytes of non-ASCII characters: what a word is made of.
bool word_byte(char c) {
    // Where char is signed, bytes from 0x80 up are negative and would fail the last comparison
    // without this cast.
    const auto b = static_cast<unsigned char>(c);
    return (b >= '0' && b <= '9') || (b >= 'a' && b <= 'z') || (b >= 'A' && b <= 'Z') || b >= 0x80;
}

bool blank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// The "*" that closes emphasis opened at `open`: the next "*", when it ends a word.
std::size_t emphasis_end(std::string_view text, std::size_t open) {
    // The "*" in "2*3" follows a word byte and the one in "* item" precedes a blank, so neither
    // opens emphasis.
    const bool opens = (open == 0 || !word_byte(text[open - 1])) && open + 1 < text.size() &&
                       !blank(text[open + 1]) && text[open + 1] != '*';
    if (!opens) return NONE;
    // The byte after the opener is known not to be a "*", so the search starts behind it and the
    // emphasis holds at least one byte.
    const std::size_t close = text.find('*', open + 2);
    // Only the nearest "*" is tried. In "*a *b*" the first one meets a "*" after a blank and stays
    // text; the parser then reaches the second, which closes, giving "*a b" with emphasis on bytes
    // 3 to 4.
    if (close == NONE || blank(text[close - 1])) return NONE;
    if (close + 1 < text.size() && word_byte(text[close + 1])) return NONE;
    // A backquote in between rejects the emphasis, so the parser goes on to read the code itself.
    return text.substr(open, close - open).find('`') == NONE ? close : NONE;
}

struct ShownProse {
    ui::SharedString text;
    std::vector<ProseSpan> spans;
};

// Together with std::equal_to<>, is_transparent lets find take a string_view, so a hit builds no
// std::string.
struct TextHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const noexcept { return std::hash<std::string_view>{}(s); }
};

// The result is shared because clearing the cache drops the map's own pointers, while a caller may
// still be using an entry.
std::shared_ptr<const ShownProse> shown_prose(std::string_view text) {
    static std::unordered_map<std::string, std::shared_ptr<const ShownProse>, TextHash, std::equal_to<>>
        cache;
    if (const auto it = cache.find(text); it != cache.end()) return it->second;
    // Checked after a miss and before the insertion, so the map never holds more than CACHE_LIMIT
    // texts.
    if (cache.size() >= CACHE_LIMIT) cache.clear();
    ParsedProse parsed = parse_prose(text);
    auto shown = std::make_shared<const ShownProse>(
        ShownProse{ui::SharedString(parsed.text), std::move(parsed.spans)});
    cache.emplace(std::string(text), shown);
    return shown;
}

}  // namespace

// "Use `px` or *rem*" becomes "Use px or rem" with code on bytes 4 to 6 and emphasis on 10 to 13,
// ends exclusive. The cursor only moves forward, so spans come out in order and never overlap.
ParsedProse parse_prose(std::string_view text) {
    ParsedProse out;
    out.text.reserve(text.size());
    // The start is read before the append, which makes the offsets count in the shown text and not
    // in the source.
    auto mark = [&](std::size_t from, std::size_t to, ProseMark kind) {
        const std::size_t start = out.text.size();
        out.text.append(text.substr(from, to - from));
        out.spans.push_back({start, out.text.size(), kind});
    };
    for (std::size_t i = 0; i < text.size();) {
        if (text[i] == '`') {
            const std::size_t close = text.find('`', i + 1);
            // Both backquotes are consumed together; otherwise the second could pair with a later
            // one and turn the text between them into code.
            if (close == i + 1) {  // an empty pair is text
                out.text.append("``");
                i += 2;
                continue;
            }
            if (close != NONE) {
                mark(i + 1, close, ProseMark::Code);
                i = close + 1;
                continue;
            }
        } else if (text[i] == '*') {
            if (const std::size_t close = emphasis_end(text, i); close != NONE) {
                mark(i + 1, close, ProseMark::Emphasis);
                i = close + 1;
                continue;
            }
        }
        // Ordinary bytes and unpaired delimiters both end up here. Copying byte by byte keeps
        // multi-byte characters whole.
        out.text += text[i++];
    }
    return out;
}

namespace {

ui::AnyElement marked_text(const ShownProse& shown, ui::Hsla code_fill) {
    // Having a mark character does not mean having a span: "2 * 3" is parsed and comes out with
    // none.
    if (shown.spans.empty()) return ui::Text(shown.text);
    const ui::HighlightStyle code{
        .font_family = ui::SharedString::from_static(ui::text::MONO_FONT),
        .background = ui::HighlightBackground{code_fill, INLINE_CODE_RADIUS, INLINE_CODE_BLEED}};
    const ui::HighlightStyle emphasis{.font_style = ui::text::FontStyle::Italic};
    std::vector<ui::Highlight> highlights;
    highlights.reserve(shown.spans.size());
    for (const ProseSpan& s : shown.spans)
        highlights.push_back({s.start, s.end, s.mark == ProseMark::Code ? code : emphasis});
    return ui::StyledText(shown.text).with_highlights(std::move(highlights));
}

// Whether the text holds a mark: one scan per mark character, not a search of the set per character.
bool has_marks(std::string_view text) { return text.find('`') != NONE || text.find('*') != NONE; }

}  // namespace

ui::AnyElement prose_text(std::string_view text, ui::App& app) {
    if (!has_marks(text)) return ui::Text(ui::SharedString(text));
    return marked_text(*shown_prose(text), orvane::ActiveTheme::colors(app).default_.color);
}

ui::AnyElement lasting_prose_text(std::string_view text, ui::Hsla code_fill) {
    if (!has_marks(text)) return ui::Text(ui::SharedString::from_static(text));
    return marked_text(*shown_prose(text), code_fill);
}

}  // namespace gallery::pages
