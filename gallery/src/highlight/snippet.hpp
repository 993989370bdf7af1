#pragma once
// The two steps every component-page snippet goes through before it is drawn: `check_snippet` replaces
// text written as web markup by a fixed notice, and `format_snippet` pretty-prints the C++ expression
// (falling back to `reflow_code` when it cannot).

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace gallery {

inline constexpr std::string_view SNIPPET_NOTICE = "// This example contains unsupported React/JSX syntax.";

// Tested in this order at every position outside literals and comments. The three tag openings count
// only where `looks_like_tag_open` holds, so `std::optional<Button>` is a template argument, not markup.
inline constexpr std::array<std::string_view, 13> JSX_MARKERS = {
    "className=",     "<Button",      "</",     "<Slider",  "<InputGroup", "import {", "import React",
    "from \"react\"", "from 'react'", "React.", "useState", "data-[",      "key={",
};

// The snippet is formatted as the body of this function.
inline constexpr std::string_view SNIPPET_WRAPPER = "void gallery_example() {";

// The text unchanged, or SNIPPET_NOTICE when it contains web markup.
std::string check_snippet(std::string_view text);

// The snippet pretty-printed in the project's style, or `reflow_code(text)` when it cannot be:
// unbalanced brackets, an unterminated literal or comment, or a formatter that is missing or gives up.
// Results are cached by text for the life of the process.
std::string format_snippet(std::string_view text);

// From the character after `start`, a backslash skips itself and the next byte; the first unescaped
// `quote` ends the literal. Returns the offset after it, or the text length.
std::size_t skip_string_literal(std::string_view text, std::size_t start, char quote);

// For a "<" at `p` followed by a capitalised name: true when it opens a markup tag rather than a
// template argument list, judged by what precedes it (nothing, punctuation other than ":", or the word
// `return` open a tag; an identifier or "::" start template arguments).
bool looks_like_tag_open(std::string_view text, std::size_t p);

// The line without one leading indentation of four spaces.
std::string_view dedent_line(std::string_view line);

// True when every bracket closes in order and no literal or block comment is left open.
bool is_balanced_snippet(std::string_view text);

// The snippet inside the printed wrapper: the first line must be SNIPPET_WRAPPER and the last "}";
// the lines between lose one indentation level. Nothing when the printed text has another shape.
std::optional<std::string> unwrap_formatted(std::string_view printed);

}  // namespace gallery
