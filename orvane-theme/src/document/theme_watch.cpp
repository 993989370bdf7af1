// Start-up load and polling of the theme directory. Listing and reading run as background jobs;
// parsing, registration and reporting run on the main thread.

#include "orvane/theme/theme_watch.hpp"

#include <chrono>
#include <cstdio>
#include <cstdlib>

#include <fmt/format.h>

#include "orvane/theme/provider.hpp"
#include "ui/app.hpp"

namespace orvane {

namespace {

using namespace std::chrono_literals;

constexpr auto poll_period = 500ms;

bool is_valid_text(std::string_view s) {
    for (std::size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        std::size_t n = c < 0x80                   ? 1
                        : (c >= 0xC2 && c <= 0xDF) ? 2
                        : (c >= 0xE0 && c <= 0xEF) ? 3
                        : (c >= 0xF0 && c <= 0xF4) ? 4
                                                   : 0;
        if (n == 0 || s.size() - i < n) return false;
        for (std::size_t k = 1; k < n; ++k)
            if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return false;
        i += n;
    }
    return true;
}

ui::Task<void> theme_watch_task(ui::AsyncApp cx, ThemeWatchState state) {
    for (;;) {
        auto timer = cx.timer(poll_period);
        co_await timer;
        auto job = cx.background([dir = state.dir] { return read_theme_files(dir); });
        auto files = co_await job;
        auto applied = cx.update([&](ui::App& app) { theme_watch_apply(state, std::move(files), app); });
        if (!applied) co_return;  // the application is gone
    }
}

}  // namespace

std::expected<std::vector<ThemeFileRead>, std::error_code> read_theme_files(
    const std::filesystem::path& dir) {
    auto listed = list_theme_files(dir);
    if (!listed) return std::unexpected(listed.error());
    std::vector<ThemeFileRead> files;
    files.reserve(listed->size());
    for (auto& path : *listed) {
        auto text = read_theme_file(path);
        files.push_back(ThemeFileRead{std::move(path), std::move(text)});
    }
    return files;
}

void report_theme_errors(const ThemeWatchReport& report, ui::App&) {
    for (const ThemeLoadError& error : report.errors)
        fmt::print(stderr, "ORVANE_THEME_DIR: {}\n", error.to_string());
    std::fflush(stderr);
}

void theme_watch_apply(ThemeWatchState& state,
                       std::expected<std::vector<ThemeFileRead>, std::error_code> files, ui::App& app) {
    ThemeWatchReport report;
    if (!files) {
        if (!state.listing_failure_reported) {
            state.listing_failure_reported = true;
            report.errors.emplace_back(ThemeLoadError::Io{state.dir, files.error()});
        }
    } else {
        state.listing_failure_reported = false;
        for (ThemeFileRead& file : *files) {
            if (!file.text) continue;  // unreadable while watching: skipped, its old text kept
            auto known = state.snapshot.find(file.path);
            if (known != state.snapshot.end() && known->second == *file.text) continue;
            // Remembered whether it loads or not, so a broken text is reported once until it changes.
            auto loaded = load_theme_file(file.path, *file.text, app);
            if (loaded)
                report.names.push_back(std::move(*loaded));
            else
                report.errors.push_back(std::move(loaded.error()));
            state.snapshot.insert_or_assign(std::move(file.path), std::move(*file.text));
        }
        // Files that vanished keep their snapshot entry and their theme stays registered.
    }
    if ((!report.names.empty() || !report.errors.empty()) && state.report) state.report(report, app);
}

void watch_theme_dir(ui::App& app) {
    const char* value = std::getenv("ORVANE_THEME_DIR");
    if (value == nullptr || !is_valid_text(value)) return;
    watch_theme_dir_at(std::filesystem::path(value), app);
}

void watch_theme_dir_at(std::filesystem::path dir, ui::App& app, ThemeReportFn report) {
    ThemeWatchState state{std::move(dir), {}, false, std::move(report)};
    ThemeWatchReport start;
    // Start-up reads on the calling thread: the first frame should already show the directory's theme.
    auto files = read_theme_files(state.dir);
    if (!files) {
        start.errors.emplace_back(ThemeLoadError::Io{state.dir, files.error()});
        if (state.report) state.report(start, app);
        return;
    }
    for (ThemeFileRead& file : *files) {
        if (!file.text) {
            start.errors.emplace_back(ThemeLoadError::Io{file.path, file.text.error()});
            continue;
        }
        auto loaded = load_theme_file(file.path, *file.text, app);
        if (loaded)
            start.names.push_back(std::move(*loaded));
        else
            start.errors.push_back(std::move(loaded.error()));
        state.snapshot.insert_or_assign(std::move(file.path), std::move(*file.text));
    }
    if (!start.names.empty()) (void)use_theme(start.names.front(), app);
    if ((!start.names.empty() || !start.errors.empty()) && state.report) state.report(start, app);

    std::filesystem::path watched = state.dir;
    app.set_global(ThemeDirWatch{std::move(watched), app.spawn(theme_watch_task, std::move(state))});
}

}  // namespace orvane
