#pragma once
// The C++ pretty-printer behind the snippets, kept behind this small interface so that nothing else
// sees the formatting library. The library is loaded on the first call, not at program start.

#include <optional>
#include <string>
#include <string_view>

namespace gallery {

// `source` (a whole C++ file) formatted in the project's style: 4-space indent, 110 columns, pointers
// and references to the left. Nothing when the formatting library cannot be loaded or gives up.
std::optional<std::string> format_cpp_source(std::string_view source);

// Loads the formatting library if that has not been tried yet; true when it is usable.
bool cpp_formatter_available();

}  // namespace gallery
