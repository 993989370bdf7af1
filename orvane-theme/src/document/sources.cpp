// Theme texts and files into the provider, and the errors a user can cause on the way.

#include <algorithm>
#include <memory>

#include <fmt/format.h>

#include "orvane/invariant.hpp"
#include "orvane/theme/provider.hpp"
#include "orvane/theme/theme_registry.hpp"
#include "ui/app.hpp"
#include "ui/text/utf8.hpp"

// GCC 12 at -O1 takes the moved-from string inside a ThemeDocumentError variant, destroyed on the way
// into std::unexpected, for uninitialised; the variant always holds a live alternative there.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif

namespace orvane {

std::string path_text(const std::filesystem::path& path) {
    return ui::text::sanitize_utf8(path.native());
}

std::string ThemeLoadError::to_string() const {
    if (const Io* e = io()) return fmt::format("{}: {}", path_text(e->path), e->source.message());
    const Document& d = std::get<Document>(v_);
    if (d.path) return fmt::format("{}: {}", path_text(*d.path), d.source.to_string());
    return d.source.to_string();
}

std::string ThemeLoadError::debug_string() const {
    if (const Io* e = io())
        return fmt::format("Io {{ path: {}, source: Os {{ code: {}, message: {} }} }}",
                           quote_text(path_text(e->path)), e->source.value(),
                           quote_text(e->source.message()));
    const Document& d = std::get<Document>(v_);
    return fmt::format("Document {{ path: {}, source: {} }}",
                       d.path ? fmt::format("Some({})", quote_text(path_text(*d.path))) : std::string("None"),
                       d.source.debug_string());
}

std::expected<ui::SharedString, ThemeLoadError> load_theme_source(std::string_view text, ui::App& app) {
    auto document = read_theme_document(text);
    if (!document)
        return std::unexpected(ThemeLoadError::Document{std::nullopt, std::move(document.error())});
    auto theme = apply_theme_document(std::move(*document));
    if (!theme) return std::unexpected(ThemeLoadError::Document{std::nullopt, std::move(theme.error())});
    ui::SharedString name = theme->name;
    ThemeProvider::global_mut(app).register_theme(std::move(*theme));
    app.refresh_windows();
    return name;
}

std::expected<ui::SharedString, ThemeLoadError> load_theme_file(const std::filesystem::path& path,
                                                                std::string_view text, ui::App& app) {
    auto loaded = load_theme_source(text, app);
    if (!loaded) {
        if (ThemeLoadError::Document* d = loaded.error().document()) d->path = path;
    }
    return loaded;
}

std::expected<std::vector<std::filesystem::path>, std::error_code> list_theme_files(
    const std::filesystem::path& dir) {
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::directory_iterator it(dir, ec);
    if (ec) return std::unexpected(ec);
    std::vector<fs::path> files;
    for (; it != fs::directory_iterator(); it.increment(ec)) {
        if (ec) break;  // an entry that cannot be read ends nothing but itself; the iterator cannot go on
        const fs::path& path = it->path();
        // Byte-exact, lower case only; a dot file such as ".json" has no extension.
        if (path.extension().native() != ".json") continue;
        std::error_code type_error;
        if (!fs::is_regular_file(path, type_error) || type_error) continue;  // links followed
        files.push_back(path);
    }
    // Entries of one directory share every component but the last, so comparing the whole texts
    // orders them as comparing paths component by component would, without splitting each path.
    std::sort(files.begin(), files.end(), [](const fs::path& a, const fs::path& b) { return a.native() < b.native(); });
    return files;
}

namespace {

class ThemeFileCategory final : public std::error_category {
public:
    [[nodiscard]] const char* name() const noexcept override { return "theme file"; }
    [[nodiscard]] std::string message(int) const override {
        return fmt::format("theme document is larger than {} bytes", MAX_THEME_DOCUMENT_BYTES);
    }
};

}  // namespace

std::error_code theme_document_too_large() noexcept {
    static const ThemeFileCategory category;
    return {1, category};
}

std::expected<std::string, std::error_code> theme_text_of(ui::FilePoll poll) {
    switch (poll.kind) {
        case ui::FilePoll::Kind::Read: break;
        case ui::FilePoll::Kind::TooLarge: return std::unexpected(theme_document_too_large());
        case ui::FilePoll::Kind::Failed: return std::unexpected(poll.error);
        case ui::FilePoll::Kind::Unchanged: return std::unexpected(std::make_error_code(std::errc::resource_unavailable_try_again));
    }
    if (!ui::text::is_valid_utf8(poll.bytes)) return std::unexpected(std::make_error_code(std::errc::illegal_byte_sequence));
    return std::move(poll.bytes);
}

std::expected<std::string, std::error_code> read_theme_file(const std::filesystem::path& path) {
    return theme_text_of(ui::poll_file(path, nullptr, MAX_THEME_DOCUMENT_BYTES));
}

std::vector<ui::SharedString> register_presets(ui::App& app) {
    std::vector<ui::SharedString> names;
    for (const DocumentPreset& preset : DOCUMENT_PRESETS) {
        auto name = load_theme_source(preset.text, app);
        ORVANE_INVARIANT(name.has_value(), "built-in presets are tested to parse");
        names.push_back(std::move(*name));
    }
    return names;
}

}  // namespace orvane
