#include <optional>
#include <string>

#include "format.hpp"
#include "highlight/reflow.hpp"
#include "highlight/snippet.hpp"

namespace snippet_format {

std::string format_snippet(std::string_view text) {
    using namespace gallery;
    if (!is_balanced_snippet(text)) return reflow_code(text);
    std::string wrapped;
    wrapped.reserve(SNIPPET_WRAPPER.size() + text.size() + 4);
    wrapped.append(SNIPPET_WRAPPER).append("\n").append(text).append("\n}\n");
    const std::optional<std::string> printed = format_cpp_source(wrapped);
    if (!printed) return reflow_code(text);
    std::optional<std::string> unwrapped = unwrap_formatted(*printed);
    return unwrapped ? std::move(*unwrapped) : reflow_code(text);
}

}  // namespace snippet_format
