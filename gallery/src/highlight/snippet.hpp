#pragma once
// The text steps of every component-page snippet: `check_snippet` replaces text written as web markup by
// a fixed notice; the build's formatter (tools/snippet-format) prints the rest as the body of
// SNIPPET_WRAPPER and cuts it out with `unwrap_formatted`, or falls back to `reflow_code`.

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
