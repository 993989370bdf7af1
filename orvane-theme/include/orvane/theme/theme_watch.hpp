#pragma once
// The theme directory named by ORVANE_THEME_DIR: its documents are loaded at start, and a watcher
// polls it every 500 ms and re-registers each document whose text changed. Problems are never fatal:
// each is reported (by default as one line on stderr prefixed "ORVANE_THEME_DIR: ").

#include <expected>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <system_error>
#include <vector>

#include "orvane/theme/theme_registry.hpp"
#include "ui/shared_string.hpp"
#include "ui/task.hpp"

namespace ui {
class App;
}

namespace orvane {

// One listed file and its whole text, or why it could not be read.
struct ThemeFileRead {
    std::filesystem::path path;
    std::expected<std::string, std::error_code> text;
};

// The directory's theme files read in listing order, or the listing's error. Safe on any thread.
[[nodiscard]] std::expected<std::vector<ThemeFileRead>, std::error_code> read_theme_files(
    const std::filesystem::path& dir);

// What one pass loaded and what went wrong in it.
struct ThemeWatchReport {
    std::vector<ui::SharedString> names;
    std::vector<ThemeLoadError> errors;
};
using ThemeReportFn = std::function<void(const ThemeWatchReport&, ui::App&)>;

// Prints each error of the report as "ORVANE_THEME_DIR: <error>" on stderr; names are not printed.
void report_theme_errors(const ThemeWatchReport& report, ui::App& app);

// The watcher's state: the directory, the texts last read (by path), and whether a listing failure
// has been reported since the last successful listing.
struct ThemeWatchState {
    std::filesystem::path dir;
    std::map<std::filesystem::path, std::string> snapshot;
    bool listing_failure_reported = false;
    ThemeReportFn report;
};

// Applies one poll's result on the main thread: loads new and changed texts, reports once per
// listing failure, and never changes the active theme.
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
