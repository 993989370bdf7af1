#pragma once
// Theme documents into themes: reading (document.hpp holds the record), the colour syntax, applying a
// document over a built-in theme, and the document presets the program ships as text.

#include <array>
#include <expected>
#include <string_view>

#include "orvane/theme/document.hpp"
#include "orvane/theme/theme.hpp"
#include "ui/color.hpp"

namespace orvane {

// Reads one document text; fails only with the Json variant.
[[nodiscard]] std::expected<ThemeDocument, ThemeDocumentError> read_theme_document(std::string_view text);

// One colour string ("#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA", "oklch(L C H [/ A])", "oklcha(...)").
// `path` is the document key the text came from; it names the colour in the Color error.
[[nodiscard]] std::expected<ui::Hsla, ThemeDocumentError> parse_theme_color(std::string_view path,
                                                                            std::string_view text);
// The part between the parentheses of an OKLCH notation; `value` is the whole trimmed text.
[[nodiscard]] std::expected<ui::Hsla, ThemeDocumentError> parse_oklch_args(std::string_view path,
                                                                           std::string_view value,
                                                                           std::string_view args);
// One OKLCH number token; a trailing "%" (or a lightness above 1) divides it by 100.
[[nodiscard]] std::expected<float, ThemeDocumentError> parse_oklch_number(std::string_view path,
                                                                          std::string_view value,
                                                                          std::string_view token, bool is_lightness);

// The theme a document describes, built over a fresh built-in theme. Touches no global state: the
// caller registers the result. Fails with the first bad colour or with AccentConflict.
[[nodiscard]] std::expected<Theme, ThemeDocumentError> apply_theme_document(ThemeDocument document);

// The document presets, in order: "ocean", "forest", "midnight", "rose".
struct DocumentPreset {
    std::string_view name;
    std::string_view text;
};
extern const std::array<DocumentPreset, 4> DOCUMENT_PRESETS;

}  // namespace orvane
