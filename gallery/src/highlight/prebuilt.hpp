#pragma once
// Specimen snippets as their sections show them. The text of every `ORVANE_SPECIMEN` in the gallery's
// sources is checked and pretty-printed at build time (tools/snippet-format), so the program shows it
// without loading the formatting library.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace gallery {

// The build's shown text for a captured snippet; nothing for a text the build did not see.
std::optional<std::string_view> prebuilt_snippet(std::string_view captured);

// The snippet as shown: its prebuilt text, else (a snippet made elsewhere, as tests do) the checked text
// reflowed.
std::string shown_snippet(std::string_view captured);

// How many snippets were shown without a prebuilt text in this process: a specimen the build step missed.
std::size_t snippets_not_prebuilt();

}  // namespace gallery
