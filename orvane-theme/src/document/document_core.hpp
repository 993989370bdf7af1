#pragma once
// The pure core of theme documents, free of std::expected so that the fuzzing build (clang with an
// older standard library) can compile it alone. The public functions in theme_registry.hpp wrap these.

#include <string_view>

#include "orvane/theme/document.hpp"
#include "ui/color.hpp"

namespace orvane::document_core {

bool read_document(std::string_view text, ThemeDocument& out, ThemeDocumentError::Json& error);

bool parse_color(std::string_view path, std::string_view text, ui::Hsla& out,
                 ThemeDocumentError::Color& error);
bool parse_oklch_args(std::string_view path, std::string_view value, std::string_view args, ui::Hsla& out,
                      ThemeDocumentError::Color& error);
bool parse_oklch_number(std::string_view path, std::string_view value, std::string_view token,
                        bool is_lightness, float& out, ThemeDocumentError::Color& error);

// Unicode White_Space handling on UTF-8 text; malformed bytes are never white space.
std::string_view trim_white_space(std::string_view text);
// Byte length of the white-space character starting at `text[i]`, or 0.
std::size_t white_space_at(std::string_view text, std::size_t i);

}  // namespace orvane::document_core
