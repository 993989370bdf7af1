#pragma once
// One arbitrary input through the theme document reader and the colour syntax, checking what must
// hold for any input. Shared by the libFuzzer target and the corpus replay test.

#include <string>
#include <string_view>

#include "../src/document/document_core.hpp"

namespace orvane::fuzz {

inline bool colour_is_sane(const ui::Hsla& c) {
    const auto unit = [](float v) { return v >= 0.0f && v <= 1.0f; };
    return unit(c.h) && unit(c.s) && unit(c.l) && unit(c.a);
}

inline bool check_colour(std::string_view path, std::string_view text) {
    ui::Hsla color;
    ThemeDocumentError::Color error;
    if (document_core::parse_color(path, text, color, error)) return colour_is_sane(color);
    const std::string printed = ThemeDocumentError(error).to_string();
    return error.field == path && !error.detail.empty() && printed.starts_with("theme document: ") &&
           text.find(error.value) != std::string_view::npos;
}

// False when an invariant broke: an error without a sane position or printed form, a colour out of
// range, or a reread that disagrees.
inline bool exercise_theme_input(std::string_view input) {
    if (!check_colour("fuzz", input)) return false;
    ThemeDocument doc;
    ThemeDocumentError::Json error;
    if (!document_core::read_document(input, doc, error)) {
        const std::string printed = ThemeDocumentError(error).to_string();
        (void)ThemeDocumentError(error).debug_string();
        return error.line >= 1 && error.column <= input.size() && !error.message.empty() &&
               printed.starts_with("theme document: ");
    }
    ThemeDocument again;
    if (!document_core::read_document(input, again, error) || again.id != doc.id) return false;
    const auto each = [&](std::string_view path, const std::optional<std::string>& text) {
        return !text || check_colour(path, *text);
    };
    bool ok = each("background", doc.background) && each("foreground", doc.foreground) &&
              each("accent", doc.accent) && each("field_border", doc.field_border);
    if (doc.surface) ok = ok && check_colour("surface.background", doc.surface->background);
    if (doc.roles && doc.roles->warning) ok = ok && each("roles.warning.hover", doc.roles->warning->hover);
    return ok;
}

}  // namespace orvane::fuzz
