/*
 * Drives the theme directory watcher against real files in a temporary directory, on a test window
 * whose clock moves only when a test advances it. Most tests write, edit, rename or remove files,
 * let a poll period pass, then compare the collected reports and the global theme provider with
 * what is expected. The provider is set up with the light theme before a watch starts. Reports
 * pile up until they are taken, so a test that takes them after a step sees what that step caused.
 */
#include <cstdlib>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "orvane/theme/provider.hpp"
#include "orvane/theme/theme_watch.hpp"
#include "theme_dir_fixture.hpp"
#include "ui/testing.hpp"

namespace {

namespace fs = std::filesystem;
using orvane::Theme;
using orvane::ThemeProvider;
using orvane_test::TempDir;
using orvane_test::theme_text;

// The parse result is dereferenced unchecked, so pass only text that the parser accepts as a
// colour.
ui::Hsla watched_color(std::string_view text) {
    return *orvane::parse_theme_color("x", text);
}

// Each report as "names | errors" so a pass reads as one line.
struct Reports {
    std::vector<std::string> lines;
    // The callback captures `this`, so the Reports object must stay in place for as long as a
    // watcher may call it. A space follows each name and precedes each error: two names without
    // errors give "alpha beta |", one error without names gives "| message".
    orvane::ThemeReportFn fn() {
        return [this](const orvane::ThemeWatchReport& r, ui::App&) {
            std::string line;
            for (const auto& n : r.names) line.append(n.view()).append(" ");
            line += "|";
            for (const auto& e : r.errors) line.append(" ").append(e.to_string());
            lines.push_back(line);
        };
    }
    // Leaves the list empty for the next step. An empty result means that the callback did not run
    // at all, since even a report without names or errors would add the line "|".
    std::vector<std::string> take() { return std::exchange(lines, {}); }
};

class ThemeWatch : public ::testing::Test {
protected:
    // With "light" active from the start, any other active name in a test shows that the watcher
    // activated a theme.
    ThemeWatch() { ThemeProvider::init_with(Theme::light(), t.app()); }
    const ThemeProvider& provider() { return ThemeProvider::global(t.app()); }
    void start() {
        orvane::watch_theme_dir_at(dir.path(), t.app(), reports.fn());
        t.draw();
    }
    // One poll period: the timer fires, the background read completes, the result is applied.
    void poll() {
        // A shorter step is not enough: the edit test advances by 499 and expects no report.
        t.advance(500);
        t.draw();
    }
    std::string path(std::string_view name) { return (dir / name).string(); }

    ui::TestWindow t;
    TempDir dir;
    Reports reports;
};

TEST_F(ThemeWatch, StartLoadsEveryFileAndActivatesTheFirstInSortedOrder) {
    // Written in reverse, so the expected order "alpha beta" cannot come from the order of
    // writing.
    dir.write("b.json", theme_text("beta"));
    dir.write("a.json", theme_text("alpha"));
    start();
    EXPECT_EQ(reports.take(), std::vector<std::string>{"alpha beta |"});
    EXPECT_EQ(provider().active_name(), "alpha");
    // The running watch is held as a global of the app, which is how the tests tell whether one
    // was started.
    EXPECT_TRUE(t.app().has_global<orvane::ThemeDirWatch>());
    EXPECT_EQ(t.app().global<orvane::ThemeDirWatch>().dir, dir.path());
}

TEST_F(ThemeWatch, FollowsAddsEditsBreakagesFixesAndRemovals) {
    dir.write("a.json", theme_text("alpha", "#101010"));
    start();
    EXPECT_EQ(reports.take(), std::vector<std::string>{"alpha |"});

    poll();  // nothing changed: nothing reloaded, nothing reported
    EXPECT_TRUE(reports.take().empty());

    dir.write("c.json", theme_text("gamma"));
    poll();
    EXPECT_EQ(reports.take(), std::vector<std::string>{"gamma |"});
    EXPECT_EQ(provider().active_name(), "alpha");  // a new file is registered, not activated
    ASSERT_NE(provider().find("gamma"), nullptr);

    dir.write("a.json", theme_text("alpha", "#202020"));
    // One short of the period. The poll below brings the total to 999, so just one period ends and
    // one report is expected.
    t.advance(499);
    t.draw();
    EXPECT_TRUE(reports.take().empty());  // not before the period ends
    poll();
    EXPECT_EQ(reports.take(), std::vector<std::string>{"alpha |"});
    EXPECT_EQ(provider().active().colors.background, watched_color("#202020"));  // the active theme follows its file

    // The file is written anew but its bytes are equal, so the silence below shows that the text
    // decides whether a document is loaded again.
    dir.write("a.json", theme_text("alpha", "#202020"));  // saved again, same text
    poll();
    EXPECT_TRUE(reports.take().empty());

    // Five hex digits fit none of the accepted lengths of 3, 4, 6 and 8.
    dir.write("a.json", theme_text("alpha", "#20202"));
    poll();
    EXPECT_EQ(reports.take(),
              std::vector<std::string>{
                  "| " + path("a.json") +
                  ": theme document: background value \"#20202\" is not a colour (hex is #RGB, "
                  "#RGBA, #RRGGBB or #RRGGBBAA)"});
    EXPECT_EQ(provider().active().colors.background, watched_color("#202020"));  // the previous version stays
    poll();
    EXPECT_TRUE(reports.take().empty());  // a broken text is reported once

    dir.write("a.json", theme_text("alpha", "#303030"));
    poll();
    EXPECT_EQ(reports.take(), std::vector<std::string>{"alpha |"});
    EXPECT_EQ(provider().active().colors.background, watched_color("#303030"));

    // The byte 0xFF cannot occur in UTF-8. The text also asks for a dark base while the loaded
    // gamma is light, so the appearance check below would notice if it had been applied.
    dir.write("c.json", "{\"id\":\"gamma\",\"base\":\"dark\",\"muted\":\"\xFF\"}");  // unreadable as text
    poll();
    EXPECT_TRUE(reports.take().empty());  // skipped without a message while watching
    EXPECT_EQ(provider().find("gamma")->appearance, orvane::Appearance::Light);

    fs::remove(dir / "a.json");
    poll();
    EXPECT_TRUE(reports.take().empty());
    EXPECT_NE(provider().find("alpha"), nullptr);  // themes are never removed
    EXPECT_EQ(provider().active_name(), "alpha");
}

TEST_F(ThemeWatch, ListingFailuresAreReportedOncePerOutage) {
    dir.write("a.json", theme_text("alpha"));
    start();
    reports.take();
    const fs::path away = dir.path().string() + "-away";
    const std::string gone = "| " + dir.path().string() + ": No such file or directory";

    // A rename takes the whole directory away and later brings it back with the same texts, so
    // three failed polls count as one outage.
    fs::rename(dir.path(), away);
    poll();
    poll();
    poll();
    EXPECT_EQ(reports.take(), std::vector<std::string>{gone});
    fs::rename(away, dir.path());
    poll();
    EXPECT_TRUE(reports.take().empty());  // same texts: nothing to load
    // The successful listing in between ended the first outage, so this one is new and is reported
    // again.
    fs::rename(dir.path(), away);
    poll();
    EXPECT_EQ(reports.take(), std::vector<std::string>{gone});
    // Puts the directory back under its own path before the fixture is torn down.
    fs::rename(away, dir.path());
}

TEST_F(ThemeWatch, StartUpLoadsWhatItCanAndReportsEachFailureOnce) {
    // The text is 14 characters long and the missing field is noticed at its closing brace, hence
    // column 14 in the message.
    dir.write("a.json", "{\"id\":\"alpha\"}");
    dir.write("b.json", theme_text("beta"));
    dir.write("c.json", "{\"id\":\"\xFF\"}");  // not UTF-8
    dir.write("d.json", theme_text("delta"));
    start();
    // One report carries both the themes that loaded and the errors, each in file order, so a
    // failed file does not stop the ones after it.
    EXPECT_EQ(reports.take(), std::vector<std::string>{
                                  "beta delta | " + path("a.json") +
                                  ": theme document: missing field `base` at line 1 column 14 " +
                                  path("c.json") + ": Invalid or incomplete multibyte or wide character"});
    // a.json sorts first but failed, so the first document that did load is the active one.
    EXPECT_EQ(provider().active_name(), "beta");
    poll();
    EXPECT_TRUE(reports.take().empty());  // the broken text was read at start and is not reported again

    dir.write("a.json", theme_text("alpha"));
    dir.write("c.json", theme_text("gamma"));
    poll();
    EXPECT_EQ(reports.take(), std::vector<std::string>{"alpha gamma |"});
    // Once a theme is active, a repaired file that sorts before it does not take its place.
    EXPECT_EQ(provider().active_name(), "beta");
}

TEST_F(ThemeWatch, ADocumentTooLargeToReadIsReportedOncePerVersion) {
    // Padding inside a valid document: only the size refuses it, never a partial read.
    const auto padded = [](std::string_view id, std::size_t size) {
        // The size must exceed the text built so far, or the unsigned subtraction below wraps. For
        // "huge" that text is 26 characters, so a size of 100 gets 73 spaces and the closing
        // brace.
        std::string text = R"({"id":")" + std::string(id) + R"(","base":"dark")";
        text.append(size - text.size() - 1, ' ');
        return text + "}";
    };
    const std::string too_large = ": theme document is larger than 1048576 bytes";
    dir.write("a.json", padded("huge", orvane::MAX_THEME_DOCUMENT_BYTES + 1));
    dir.write("b.json", theme_text("beta"));
    start();
    EXPECT_EQ(reports.take(), std::vector<std::string>{"beta | " + path("a.json") + too_large});
    EXPECT_EQ(provider().find("huge"), nullptr);
    poll();
    poll();
    EXPECT_TRUE(reports.take().empty());

    // A document refused for its size is reported even when it appears during watching, unlike one
    // that is not valid text.
    dir.write("c.json", padded("later", 50'000'000));
    poll();
    poll();
    EXPECT_EQ(reports.take(), std::vector<std::string>{"| " + path("c.json") + too_large});

    dir.write("a.json", padded("huge", orvane::MAX_THEME_DOCUMENT_BYTES));  // exactly the cap loads
    poll();
    EXPECT_EQ(reports.take(), std::vector<std::string>{"huge |"});
}

TEST_F(ThemeWatch, AMissingDirectoryIsReportedOnceAndStartsNothing) {
    const fs::path missing = dir / "missing";
    orvane::watch_theme_dir_at(missing, t.app(), reports.fn());
    t.draw();
    EXPECT_EQ(reports.take(),
              std::vector<std::string>{"| " + missing.string() + ": No such file or directory"});
    // A failed first listing leaves no global behind, so no later poll would notice the directory
    // being created.
    EXPECT_FALSE(t.app().has_global<orvane::ThemeDirWatch>());
    EXPECT_EQ(provider().active_name(), "light");
}

TEST_F(ThemeWatch, ReplacingTheGlobalStopsTheOldWatcher) {
    dir.write("a.json", theme_text("alpha"));
    Reports first;
    orvane::watch_theme_dir_at(dir.path(), t.app(), first.fn());
    start();  // a second watcher replaces the first
    // Both watchers may have reported their start, so both lists are emptied before the edit under
    // test.
    first.take();
    reports.take();
    dir.write("a.json", theme_text("alpha", "#404040"));
    poll();
    // The first watcher would have reported the same edit if it were still polling.
    EXPECT_TRUE(first.take().empty());
    EXPECT_EQ(reports.take(), std::vector<std::string>{"alpha |"});
}

TEST_F(ThemeWatch, ADocumentNamedLikeAPresetIsSaidToReplaceItOnce) {
    std::vector<std::string> said;
    // Collects the shadowed entries, which the Reports helper leaves out.
    const orvane::ThemeReportFn note = [&](const orvane::ThemeWatchReport& r, ui::App&) {
        for (const auto& s : r.shadowed) said.push_back(s.path.string() + " " + std::string(s.name.view()));
    };
    (void)orvane::register_presets(t.app());
    dir.write("mine.json", theme_text("ocean", "#203040"));
    orvane::watch_theme_dir_at(dir.path(), t.app(), note);
    t.draw();
    EXPECT_EQ(said, std::vector<std::string>{path("mine.json") + " ocean"});
    EXPECT_EQ(provider().active_name(), "ocean");
    EXPECT_EQ(provider().find("ocean")->colors.background, watched_color("#203040"));

    dir.write("mine.json", theme_text("ocean", "#304050"));  // an edit: the document wins again, unsaid
    dir.write("other.json", theme_text("alpha"));
    poll();
    EXPECT_EQ(said.size(), 1u);
    EXPECT_EQ(provider().find("ocean")->colors.background, watched_color("#304050"));
}

TEST(ThemeWatchEnvironment, UnsetVariableDoesNothing) {
    ui::TestWindow t;
    ThemeProvider::init_with(Theme::light(), t.app());
    ::unsetenv("ORVANE_THEME_DIR");
    orvane::watch_theme_dir(t.app());
    EXPECT_FALSE(t.app().has_global<orvane::ThemeDirWatch>());

    // The same call with the variable set does start a watch, which shows that the check above
    // depends on the variable.
    TempDir dir;
    dir.write("x.json", theme_text("xray"));
    ::setenv("ORVANE_THEME_DIR", dir.path().c_str(), 1);
    // The variable is unset right after the call so that later tests in this process do not
    // inherit it.
    orvane::watch_theme_dir(t.app());
    ::unsetenv("ORVANE_THEME_DIR");
    EXPECT_TRUE(t.app().has_global<orvane::ThemeDirWatch>());
    // No draw comes before this check, so the first load is done by the time the call returns.
    EXPECT_EQ(ThemeProvider::global(t.app()).active_name(), "xray");
}

// The variable names a directory; a value the theme reader would refuse as text is ignored.
TEST(ThemeWatchEnvironment, ValueMustBeTextTheReaderAccepts) {
    // The bytes serve twice, as a file's content and as part of a directory name, and `valid` is
    // the expected verdict for both.
    struct Case {
        const char* name;
        std::string bytes;
        bool valid;
    };
    // No entry contains a slash or a zero byte, since neither can be part of a directory name.
    const Case cases[] = {
        {"well-formed", "\xC3\xA9\xF0\x9F\x98\x80", true},
        {"overlong 2-byte", "\xC0\xAF", false},
        {"overlong 3-byte", "\xE0\x80\xAF", false},
        {"overlong 4-byte", "\xF0\x8F\xBF\xBF", false},
        {"surrogate", "\xED\xA0\x80", false},
        {"past U+10FFFF", "\xF4\x90\x80\x80", false},
        {"truncated", "\xE2\x82", false},
        {"lone continuation", "\x80", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        dir.write("probe.json", c.bytes);
        EXPECT_EQ(orvane::read_theme_file(dir / "probe.json").has_value(), c.valid);

        const fs::path themes = dir / ("themes-" + c.bytes);
        fs::create_directory(themes);
        // The temporary stream closes at the end of the statement, so the file is complete before
        // the watch reads it.
        std::ofstream(themes / "x.json") << theme_text("xray");
        // A new window for each case, so the global started by a valid case cannot make a later
        // one look valid.
        ui::TestWindow t;
        ThemeProvider::init_with(Theme::light(), t.app());
        ::setenv("ORVANE_THEME_DIR", themes.c_str(), 1);
        orvane::watch_theme_dir(t.app());
        ::unsetenv("ORVANE_THEME_DIR");
        EXPECT_EQ(t.app().has_global<orvane::ThemeDirWatch>(), c.valid);
    }
}

TEST(ThemeWatchReport, PrintsOneLinePerError) {
    ui::TestWindow t;
    orvane::ThemeWatchReport report;
    // A loaded name must leave no trace in the expected output.
    report.names.push_back("quiet");
    report.errors.emplace_back(
        orvane::ThemeLoadError::Io{"/t", std::make_error_code(std::errc::permission_denied)});
    // Without a path, the printed line goes straight from the prefix to the document's message.
    report.errors.emplace_back(orvane::ThemeLoadError::Document{
        std::nullopt, orvane::ThemeDocumentError(orvane::ThemeDocumentError::AccentConflict{})});
    ::testing::internal::CaptureStderr();
    orvane::report_theme_errors(report, t.app());
    EXPECT_EQ(::testing::internal::GetCapturedStderr(),
              "ORVANE_THEME_DIR: /t: Permission denied\n"
              "ORVANE_THEME_DIR: theme document: `accent` and `roles.accent` cannot both be set\n");
}

}  // namespace
