#pragma once
// Fixture documents for the layout checker: whole HTML pages whose body holds top-level divs, each the
// root of a tree of nested divs with inline styles. A div without child divs may hold text instead:
// words of ASCII letters and digits between single spaces, set in the checker's monospace font (see
// TEXT_FONT_CSS), as a box holding one text element. Only that form is read; anything else is an error.

#include <optional>
#include <string>
#include <vector>

#include "ui/layout/engine.hpp"
#include "ui/text/text_values.hpp"

namespace layout_check {

// Text is 10 px JetBrains Mono on 20 px lines: every character is 6 px wide in both layouts, whatever
// either rounds.
inline constexpr float TEXT_SIZE = 10;
inline constexpr float TEXT_LINE_HEIGHT = 20;
inline constexpr const char* TEXT_FAMILY = "JetBrains Mono";
inline constexpr const char* TEXT_FONT_CSS = "font:10px/20px 'JetBrains Mono';font-variant-ligatures:none";

struct Element {
    std::string id;          // the id attribute, may be empty
    std::string style_text;  // the inline style as written
    ui::layout::Style style;
    std::string text;  // the div's text, if it holds text rather than divs
    // Its own overflow-wrap, when set; text inherits it from the nearest div that sets it.
    std::optional<ui::OverflowWrap> overflow_wrap;
    int parent = -1;  // index into Fixture::elements; -1 for a top-level div
    std::vector<int> children;
};

struct Fixture {
    std::string path;
    std::vector<Element> elements;  // document order
    std::vector<int> roots;
};

// Parses one fixture document; on failure returns nothing and sets `error`.
std::optional<Fixture> parse_fixture(const std::string& path, const std::string& text, std::string& error);

// Parses an inline style into `style` (and `overflow-wrap` into `overflow_wrap`, when given); on an
// unsupported property or value returns false and sets `error`.
bool parse_style(const std::string& text, ui::layout::Style& style, std::string& error,
                 std::optional<ui::OverflowWrap>* overflow_wrap = nullptr);

// The overflow-wrap the text of element `index` wraps under.
ui::OverflowWrap inherited_overflow_wrap(const Fixture& f, int index);

}  // namespace layout_check
