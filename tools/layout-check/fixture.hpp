#pragma once
// Fixture documents for the layout checker: whole HTML pages whose body holds top-level divs, each the
// root of a tree of nested divs with inline styles. Only that form is read; anything else is an error.

#include <optional>
#include <string>
#include <vector>

#include "ui/layout/engine.hpp"

namespace layout_check {

struct Element {
    std::string id;          // the id attribute, may be empty
    std::string style_text;  // the inline style as written
    ui::layout::Style style;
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

// Parses an inline style into `style`; on an unsupported property or value returns false and sets `error`.
bool parse_style(const std::string& text, ui::layout::Style& style, std::string& error);

}  // namespace layout_check
