#pragma once
// What a documentation code block computes from its text, apart from drawing it: its element ids, the
// reflowed text it shows with the highlight spans over it, and its fixed look. The element itself
// (header, Copy button, scrolling body, expand footer) is built on these by the page framework.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "highlight/highlight.hpp"
#include "ui/color.hpp"

namespace gallery {

// 64-bit FNV-1a over the bytes.
std::uint64_t fnv1a64(std::string_view bytes) noexcept;

// The data of one block. `code` is what Copy writes; the body shows it reflowed.
struct CodeBlockModel {
    std::string id;
    std::string code;
    bool collapsible = false;
};

// A plain block for a fixed text: the text checked for web markup, its id "code-" and the 16-digit
// lower-case hexadecimal FNV-1a hash of the checked text, never collapsible.
CodeBlockModel plain_code_block(std::string_view text);

// The ids inside a block, each the block id and a suffix.
struct CodeBlockIds {
    std::string copy;      // the Copy button
    std::string content;   // the scrolling body
    std::string toggle;    // the expand/collapse button
    std::string expanded;  // the per-element expanded state
};
CodeBlockIds code_block_ids(std::string_view block_id);

// The body's text: the code reflowed, and the highlight spans of that reflowed text.
struct CodeBody {
    std::string shown;
    std::vector<HighlightSpan> spans;
};
CodeBody code_body(std::string_view code);

// The fixed look; code blocks do not follow the theme.
namespace code_block_style {
inline constexpr std::string_view LANGUAGE_LABEL = "C++";
inline constexpr std::string_view COPY_LABEL = "Copy";
inline constexpr std::string_view COPY_ICON = "orvane/icons/copy.svg";
inline constexpr std::uint32_t BACKGROUND = 0x18181B;
inline constexpr std::uint32_t BORDER = 0x27272A;  // border, header rule, footer rule
inline constexpr std::uint32_t HEADER_TEXT = 0x7F848E;
inline constexpr std::uint32_t BODY_TEXT = 0xD4D4D8;
// The thumb of the bar under a body wider than the block, at rest and under the pointer.
inline constexpr std::uint32_t SCROLL_THUMB = 0x52525B;
inline constexpr std::uint32_t SCROLL_THUMB_HOVER = 0x71717A;
inline constexpr float CORNER_RADIUS = 12.0f;
inline constexpr float HEADER_HEIGHT = 44.0f;
inline constexpr float HEADER_PADDING_LEFT = 18.0f;
inline constexpr float HEADER_PADDING_RIGHT = 8.0f;
inline constexpr float HEADER_TEXT_SIZE = 12.0f;
inline constexpr float COPY_ICON_SIZE = 14.0f;
inline constexpr float BODY_PADDING_X = 18.0f;
inline constexpr float BODY_PADDING_Y = 14.0f;
inline constexpr float BODY_TEXT_SIZE = 12.5f;
inline constexpr float BODY_LINE_HEIGHT = 21.0f;
inline constexpr float COLLAPSED_MAX_HEIGHT = 150.0f;
inline constexpr float FOOTER_PADDING_Y = 8.0f;
}  // namespace code_block_style

// The footer button's label.
std::string_view toggle_label(bool expanded) noexcept;

}  // namespace gallery
