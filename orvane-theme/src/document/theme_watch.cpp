// Start-up load and polling of the theme directory. Listing and reading run as background jobs;
// parsing, registration and reporting run on the main thread.

#include "orvane/theme/theme_watch.hpp"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>

#include <fmt/format.h>

#include "orvane/theme/provider.hpp"
#include "ui/app.hpp"
#include "ui/text/utf8.hpp"

namespace orvane {

namespace {

using namespace std::chrono_literals;

// The pause starts after the previous round has been applied, so rounds don't overlap and the real
// period is this plus the time taken to read and apply.
constexpr auto poll_period = 500ms;

// Owns the state by value for as long as the loop runs, so the snapshot, the known versions and
// the once-only flags carry over from one round to the next.
ui::Task<void> theme_watch_task(ui::AsyncApp cx, ThemeWatchState state) {
    for (;;) {
        auto timer = cx.timer(poll_period);
        co_await timer;
        // The job gets its own copy of the directory and a share of the version map, so it doesn't
        // reach into the coroutine's state from another thread. The map needs no lock because
        // theme_watch_apply writes to it only after this job has been awaited.
        auto job = cx.background([dir = state.dir, known = std::shared_ptr<const ThemeFileVersions>(state.versions)] {
            return read_theme_files(dir, known.get());
        });
        auto files = co_await job;
        auto applied = cx.update([&](ui::App& app) { theme_watch_apply(state, std::move(files), app); });
        if (!applied) co_return;  // the application is gone
    }
}

// Registers the loaded name in the report, and says once per preset when the document replaced one.
void note_loaded(ThemeWatchState& state, const std::filesystem::path& path, ui::SharedString name,
                 ThemeWatchReport& report) {
    const bool preset = std::any_of(DOCUMENT_PRESETS.begin(), DOCUMENT_PRESETS.end(),
                                    [&](const DocumentPreset& p) { return p.name == name.view(); });
    // emplace reports true only on the first insertion, so a document edited ten times is still
    // announced once. The preset test comes first to keep ordinary names out of the set.
    if (preset && state.shadowed_presets.emplace(name.view()).second) report.shadowed.push_back({path, name});
    report.names.push_back(std::move(name));
}

}  // namespace

// Only a failed listing fails the whole call; a file that can't be read stays in the result with
// its own error. With known null, as at start-up, no earlier version is handed to poll_file.
std::expected<std::vector<ThemeFileRead>, std::error_code> read_theme_files(
    const std::filesystem::path& dir, const ThemeFileVersions* known) {
    auto listed = list_theme_files(dir);
    if (!listed) return std::unexpected(listed.error());
    std::vector<ThemeFileRead> files;
    files.reserve(listed->size());
    for (auto& path : *listed) {
        const ui::FileVersion* was = nullptr;
        if (known) {
            const auto it = known->find(path.native());
            if (it != known->end()) was = &it->second;
        }
        // The lookup and the poll both need the path, so they come before it is moved into the
        // result on the next line.
        ui::FilePoll poll = ui::poll_file(path, was, MAX_THEME_DOCUMENT_BYTES);
        ThemeFileRead file{std::move(path), std::unexpected(std::error_code()), std::nullopt, false};
        file.unchanged = poll.kind == ui::FilePoll::Kind::Unchanged;
        // Other kinds leave version empty, so a failed read does not overwrite the version
        // recorded earlier.
        if (poll.kind == ui::FilePoll::Kind::Read || poll.kind == ui::FilePoll::Kind::TooLarge) file.version = poll.version;
        // An unchanged file keeps the placeholder error in text, so callers that pass known must
        // test unchanged before they look at text.
        if (!file.unchanged) file.text = theme_text_of(std::move(poll));
        files.push_back(std::move(file));
    }
    return files;
}

void report_theme_errors(const ThemeWatchReport& report, ui::App&) {
    for (const ThemeLoadError& error : report.errors)
        fmt::print(stderr, "ORVANE_THEME_DIR: {}\n", error.to_string());
    for (const ShadowedPreset& s : report.shadowed)
        fmt::print(stderr,
                   "ORVANE_THEME_DIR: {}: the theme \"{}\" replaces the built-in preset of that name\n",
                   path_text(s.path), s.name.view());
    std::fflush(stderr);
}

void theme_watch_apply(ThemeWatchState& state,
                       std::expected<std::vector<ThemeFileRead>, std::error_code> files, ui::App& app) {
    ThemeWatchReport report;
    if (!files) {
        // A lasting failure is reported once, and a successful listing rearms the flag: fail,
        // fail, succeed, fail gives two reports.
        if (!state.listing_failure_reported) {
            state.listing_failure_reported = true;
            report.errors.emplace_back(ThemeLoadError::Io{state.dir, files.error()});
        }
    } else {
        state.listing_failure_reported = false;
        for (ThemeFileRead& file : *files) {
            if (file.unchanged) continue;
            // Stored before the text is checked, so contents that were read but rejected, such as
            // invalid UTF-8, are also known by version in the next poll.
            if (file.version) state.versions->insert_or_assign(file.path.native(), *file.version);
            if (!file.text) {
                // Unreadable while watching: skipped, its old text kept. A file too large to read is
                // said once per version (the next poll finds that version unchanged).
                if (file.text.error() == theme_document_too_large())
                    report.errors.emplace_back(ThemeLoadError::Io{file.path, file.text.error()});
                continue;
            }
            // A new version need not mean new text: a file saved again with the same contents
            // stops here and causes no registration or redraw.
            auto known = state.snapshot.find(file.path);
            if (known != state.snapshot.end() && known->second == *file.text) continue;
            // Remembered whether it loads or not, so a broken text is reported once until it changes.
            auto loaded = load_theme_file(file.path, *file.text, app);
            if (loaded)
                note_loaded(state, file.path, std::move(*loaded), report);
            else
                report.errors.push_back(std::move(loaded.error()));
            // The moves come last because loading and reporting above still use both the path and
            // the text.
            state.snapshot.insert_or_assign(std::move(file.path), std::move(*file.text));
        }
        // Files that vanished keep their snapshot entry and their theme stays registered.
    }
    // Replaced presets need no test of their own, since note_loaded adds a name whenever it adds
    // one of those.
    if ((!report.names.empty() || !report.errors.empty()) && state.report) state.report(report, app);
}

void watch_theme_dir(ui::App& app) {
    const char* value = std::getenv("ORVANE_THEME_DIR");
    if (value == nullptr || !ui::text::is_valid_utf8(value)) return;
    watch_theme_dir_at(std::filesystem::path(value), app);
}

// If the first listing fails, the error is reported and the function returns before the polling
// task is spawned. Otherwise the state filled here moves into that task, so the first poll
// compares against what start-up loaded.
void watch_theme_dir_at(std::filesystem::path dir, ui::App& app, ThemeReportFn report) {
    ThemeWatchState state{std::move(dir), {}, std::make_shared<ThemeFileVersions>(), false, std::move(report)};
    ThemeWatchReport start;
    // Start-up reads on the calling thread: the first frame should already show the directory's theme.
    auto files = read_theme_files(state.dir);
    if (!files) {
        start.errors.emplace_back(ThemeLoadError::Io{state.dir, files.error()});
        if (state.report) state.report(start, app);
        return;
    }
    for (ThemeFileRead& file : *files) {
        if (file.version) state.versions->insert_or_assign(file.path.native(), *file.version);
        if (!file.text) {
            // Start-up reports every unreadable file, whatever the error, whereas polling reports
            // only the oversized ones.
            start.errors.emplace_back(ThemeLoadError::Io{file.path, file.text.error()});
            continue;
        }
        auto loaded = load_theme_file(file.path, *file.text, app);
        if (loaded)
            note_loaded(state, file.path, std::move(*loaded), start);
        else
            start.errors.push_back(std::move(loaded.error()));
        state.snapshot.insert_or_assign(std::move(file.path), std::move(*file.text));
    }
    // Files arrive sorted by path, so the first one that loads decides the active theme: with a
    // broken a.json and a good b.json, the theme from b.json is used. The result can be ignored
    // because that name has just been registered.
    if (!start.names.empty()) (void)use_theme(start.names.front(), app);
    if ((!start.names.empty() || !start.errors.empty()) && state.report) state.report(start, app);

    // Copied first, because the state that holds the directory is moved into the task below.
    std::filesystem::path watched = state.dir;
    app.set_global(ThemeDirWatch{std::move(watched), app.spawn(theme_watch_task, std::move(state))});
}

}  // namespace orvane
