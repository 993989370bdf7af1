#pragma once
// The C++ pretty-printer behind the snippets, kept behind this small interface so that nothing else
// sees the formatting library's headers. The library is opened on the first call.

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

namespace snippet_format {

// The snippet pretty-printed in the project's style as the body of a function, or `reflow_code(text)`
// when it cannot be: unbalanced brackets, an unterminated literal or comment, or a formatter that is
// missing or gives up.
std::string format_snippet(std::string_view text);

}  // namespace snippet_format
