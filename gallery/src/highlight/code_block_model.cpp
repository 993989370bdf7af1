#include "highlight/code_block_model.hpp"

#include <fmt/format.h>

#include "highlight/reflow.hpp"
#include "highlight/snippet.hpp"

namespace gallery {

std::uint64_t fnv1a64(std::string_view bytes) noexcept {
    std::uint64_t hash = 0xcbf29ce484222325ull;
    for (const char c : bytes) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 0x100000001b3ull;
    }
    return hash;
}

CodeBlockModel plain_code_block(std::string_view text) {
    std::string checked = check_snippet(text);
    std::string id = fmt::format("code-{:016x}", fnv1a64(checked));
    return {std::move(id), std::move(checked), false};
}

CodeBlockIds code_block_ids(std::string_view block_id) {
    const std::string id(block_id);
    return {id + "-copy", id + "-content", id + "-toggle", id + "-expanded"};
}

CodeBody code_body(std::string_view code) {
    CodeBody body{reflow_code(code), {}};
    body.spans = highlight(body.shown);
    return body;
}

std::string_view toggle_label(bool expanded) noexcept {
    return expanded ? "Collapse code" : "Expand code";
}

}  // namespace gallery
