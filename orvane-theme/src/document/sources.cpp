// Theme texts and files into the provider, and the errors a user can cause on the way.

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <memory>

#include <fmt/format.h>

#include "document/json_reader.hpp"
#include "orvane/invariant.hpp"
#include "orvane/theme/provider.hpp"
#include "orvane/theme/theme_registry.hpp"
#include "ui/app.hpp"

namespace orvane {

namespace {

std::string lossy_utf8(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    while (!s.empty()) {
        const std::size_t n = json::utf8_sequence(s);
        if (n == 0) {
            out += "\xEF\xBF\xBD";
            s.remove_prefix(1);
        } else {
            out.append(s.data(), n);
            s.remove_prefix(n);
        }
    }
    return out;
}

bool is_utf8(std::string_view s) {
    while (!s.empty()) {
        const std::size_t n = json::utf8_sequence(s);
        if (n == 0) return false;
        s.remove_prefix(n);
    }
    return true;
}

}  // namespace

std::string path_text(const std::filesystem::path& path) {
    return lossy_utf8(path.native());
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
    std::sort(files.begin(), files.end());
    return files;
}

std::expected<std::string, std::error_code> read_theme_file(const std::filesystem::path& path) {
    struct Closer {
        void operator()(std::FILE* f) const { std::fclose(f); }
    };
    errno = 0;
    std::unique_ptr<std::FILE, Closer> file(std::fopen(path.c_str(), "rb"));
    if (!file) return std::unexpected(std::error_code(errno ? errno : EIO, std::generic_category()));
    std::string text;
    char buffer[16384];
    for (;;) {
        const std::size_t n = std::fread(buffer, 1, sizeof buffer, file.get());
        text.append(buffer, n);
        if (n < sizeof buffer) {
            if (std::ferror(file.get()))
                return std::unexpected(std::error_code(errno ? errno : EIO, std::generic_category()));
            break;
        }
    }
    if (!is_utf8(text)) return std::unexpected(std::make_error_code(std::errc::illegal_byte_sequence));
    return text;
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
