#pragma once
// Theme documents into themes: reading (document.hpp holds the record), the colour syntax, applying a
// document over a built-in theme, the document presets the program ships as text, and loading texts
// and files into the theme provider with the errors a user can cause.

#include <array>
#include <expected>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <variant>
#include <vector>

#include "orvane/theme/document.hpp"
#include "orvane/theme/theme.hpp"
#include "ui/color.hpp"
#include "ui/shared_string.hpp"

namespace ui {
class App;
}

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
                                                                          std::string_view token,
                                                                          bool is_lightness);

// The theme a document describes, built over a fresh built-in theme. Touches no global state: the
// caller registers the result. Fails with the first bad colour or with AccentConflict.
[[nodiscard]] std::expected<Theme, ThemeDocumentError> apply_theme_document(ThemeDocument document);

// The document presets, in order: "ocean", "forest", "midnight", "rose".
struct DocumentPreset {
    std::string_view name;
    std::string_view text;
};
extern const std::array<DocumentPreset, 4> DOCUMENT_PRESETS;

// Why a theme text or file did not load. Printed as the path (when there is one), ": ", and the cause.
class ThemeLoadError {
public:
    // Listing the theme directory or reading a theme file failed.
    struct Io {
        std::filesystem::path path;
        std::error_code source;
    };
    // The text is not a valid theme document; `path` is absent when the text came from no file.
    struct Document {
        std::optional<std::filesystem::path> path;
        ThemeDocumentError source;
    };

    ThemeLoadError(Io e) : v_(std::move(e)) {}        // NOLINT(google-explicit-constructor)
    ThemeLoadError(Document e) : v_(std::move(e)) {}  // NOLINT(google-explicit-constructor)

    [[nodiscard]] const Io* io() const noexcept { return std::get_if<Io>(&v_); }
    [[nodiscard]] const Document* document() const noexcept { return std::get_if<Document>(&v_); }
    Document* document() noexcept { return std::get_if<Document>(&v_); }

    [[nodiscard]] std::string to_string() const;
    [[nodiscard]] std::string debug_string() const;

private:
    std::variant<Io, Document> v_;
};

// A path as text, with bytes that are not valid UTF-8 replaced by U+FFFD.
[[nodiscard]] std::string path_text(const std::filesystem::path& path);

// Reads, applies and registers one document text with the provider (replacing a theme of the same
// name, the built-ins included), then redraws every window. The active name is not changed.
std::expected<ui::SharedString, ThemeLoadError> load_theme_source(std::string_view text, ui::App& app);
// The same for a text read from `path`: a Document error names the file.
std::expected<ui::SharedString, ThemeLoadError> load_theme_file(const std::filesystem::path& path,
                                                                std::string_view text, ui::App& app);
// The regular files (links followed) directly in `dir` whose extension is exactly "json", sorted.
// Safe on any thread.
[[nodiscard]] std::expected<std::vector<std::filesystem::path>, std::error_code> list_theme_files(
    const std::filesystem::path& dir);
// One file's whole text; text that is not UTF-8 is an error (illegal byte sequence).
[[nodiscard]] std::expected<std::string, std::error_code> read_theme_file(const std::filesystem::path& path);
// Registers the four presets and returns their names in order. A preset that fails to load stops the
// program: the texts ship with it and are tested.
std::vector<ui::SharedString> register_presets(ui::App& app);

}  // namespace orvane
