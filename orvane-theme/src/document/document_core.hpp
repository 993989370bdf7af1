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

}  // namespace orvane::document_core
