#pragma once
// The theme directory named by ORVANE_THEME_DIR: its documents are loaded at start, and a watcher
// polls it every 500 ms and re-registers each document whose text changed. Problems are never fatal:
// each is reported (by default as one line on stderr prefixed "ORVANE_THEME_DIR: ").

#include <expected>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <system_error>
#include <unordered_map>
#include <vector>

#include "orvane/theme/theme_registry.hpp"
#include "ui/file_poll.hpp"
#include "ui/shared_string.hpp"
#include "ui/task.hpp"

namespace ui {
class App;
}

namespace orvane {

// The version of each theme file the watcher last looked at, by the path's native text (hashed: a
// directory may hold thousands of files, looked up on every poll).
using ThemeFileVersions = std::unordered_map<std::string, ui::FileVersion>;

// One listed file and its whole text, or why it could not be read.
struct ThemeFileRead {
    std::filesystem::path path;
    std::expected<std::string, std::error_code> text;
    // The version read or refused for its size; absent when the file could not be looked at.
    std::optional<ui::FileVersion> version;
    // The version in `known` is still the file's: nothing was read, and `text` holds no text.
    bool unchanged = false;
};

// The directory's theme files in listing order, or the listing's error; each one read unless `known`
// holds a version that is still the file's. Safe on any thread.
[[nodiscard]] std::expected<std::vector<ThemeFileRead>, std::error_code> read_theme_files(
    const std::filesystem::path& dir, const ThemeFileVersions* known = nullptr);

// A directory document whose theme takes the name of a built-in preset, and so replaces it.
struct ShadowedPreset {
    std::filesystem::path path;
    ui::SharedString name;
};

// What one pass loaded and what went wrong in it; `shadowed` names each preset a document replaced,
// once per preset for the life of the watcher.
struct ThemeWatchReport {
    std::vector<ui::SharedString> names;
    std::vector<ThemeLoadError> errors;
    std::vector<ShadowedPreset> shadowed;
};
using ThemeReportFn = std::function<void(const ThemeWatchReport&, ui::App&)>;

// Prints each error of the report as "ORVANE_THEME_DIR: <error>" on stderr, and each preset a
// document replaced; names are not printed.
void report_theme_errors(const ThemeWatchReport& report, ui::App& app);

// The watcher's state: the directory, the texts last read and the versions last looked at (by path),
// and whether a listing failure has been reported since the last successful listing. The versions are
// shared with the background read in progress, which only reads them; they change on the main thread
// once it is done.
struct ThemeWatchState {
    std::filesystem::path dir;
    std::map<std::filesystem::path, std::string> snapshot;
    std::shared_ptr<ThemeFileVersions> versions = std::make_shared<ThemeFileVersions>();
    bool listing_failure_reported = false;
    ThemeReportFn report;
    // The presets a document has been reported to replace.
    std::set<std::string, std::less<>> shadowed_presets;
};

// Applies one poll's result on the main thread: loads new and changed texts, reports once per
// listing failure and once per version of a file too large to read, and never changes the active
// theme.
void theme_watch_apply(ThemeWatchState& state,
                       std::expected<std::vector<ThemeFileRead>, std::error_code> files, ui::App& app);

// The app-wide owner of the watcher task: replacing or dropping it cancels the task.
struct ThemeDirWatch {
    std::filesystem::path dir;
    ui::Task<void> task;
};

// Called once at launch, after the theme provider is installed. Does nothing unless ORVANE_THEME_DIR
// is set to valid text.
void watch_theme_dir(ui::App& app);
// Loads every document of `dir` that loads (each failure reported once), activates the first theme
// that loaded, and starts the watcher from what was read. A directory that cannot be listed is
// reported once and starts no watcher.
void watch_theme_dir_at(std::filesystem::path dir, ui::App& app, ThemeReportFn report = report_theme_errors);

}  // namespace orvane
