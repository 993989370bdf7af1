/*
 * Puts an std::expected face on the parsers in document_core, which return a bool and fill in
 * either a result or an error through out-parameters. Each function makes both locals, passes them
 * down and returns the one that the bool selects. The Json or Color error becomes a
 * ThemeDocumentError as it is moved into std::unexpected, so callers handle one error type.
 */
#include "orvane/theme/theme_registry.hpp"

#include "document/document_core.hpp"

namespace orvane {

std::expected<ThemeDocument, ThemeDocumentError> read_theme_document(std::string_view text) {
    ThemeDocument doc;
    ThemeDocumentError::Json error;
    if (!document_core::read_document(text, doc, error)) return std::unexpected(std::move(error));
    return doc;
}

std::expected<ui::Hsla, ThemeDocumentError> parse_theme_color(std::string_view path, std::string_view text) {
    ui::Hsla color;
    ThemeDocumentError::Color error;
    if (!document_core::parse_color(path, text, color, error)) return std::unexpected(std::move(error));
    return color;
}

std::expected<ui::Hsla, ThemeDocumentError> parse_oklch_args(std::string_view path, std::string_view value,
                                                             std::string_view args) {
    ui::Hsla color;
    ThemeDocumentError::Color error;
    if (!document_core::parse_oklch_args(path, value, args, color, error))
        return std::unexpected(std::move(error));
    return color;
}

std::expected<float, ThemeDocumentError> parse_oklch_number(std::string_view path, std::string_view value,
                                                            std::string_view token, bool is_lightness) {
    // On failure this starting zero is dropped with the local, so a caller can't mistake it for a
    // parsed number.
    float number = 0;
    ThemeDocumentError::Color error;
    if (!document_core::parse_oklch_number(path, value, token, is_lightness, number, error))
        return std::unexpected(std::move(error));
    return number;
}

}  // namespace orvane
