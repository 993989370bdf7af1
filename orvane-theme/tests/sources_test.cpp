/*
 * Follows theme files from the directory to the provider: listing the candidates, reading one as
 * text, and loading that text as a registered theme. The first two steps run on a temporary
 * directory and report `std::errc` style codes. The loading tests use a fixture with an app and a
 * global provider, and check both the returned name or error and what the provider holds
 * afterwards. Loading registers a theme but does not switch to it.
 */
#include <algorithm>
#include <string>

#include <gtest/gtest.h>

#include "orvane/theme/provider.hpp"
#include "orvane/theme/theme_registry.hpp"
#include "theme_dir_fixture.hpp"
#include "ui/testing.hpp"

namespace {

namespace fs = std::filesystem;
using orvane::Theme;
using orvane::ThemeProvider;
using orvane_test::TempDir;
using orvane_test::theme_text;

std::vector<std::string> file_names(const std::vector<fs::path>& paths) {
    std::vector<std::string> names;
    for (const auto& p : paths) names.push_back(p.filename().string());
    return names;
}

TEST(ListThemeFiles, KeepsSortedJsonFilesDirectlyInTheDirectory) {
    TempDir dir;
    // The suffix is case-sensitive, so `c.JSON` is left out. `.json` is a bare dot file without an
    // extension, while `..json` has the stem `.` and counts, the same split that
    // `std::filesystem::path` makes.
    for (const char* name : {"a.json", "B.json", "c.JSON", "notes.txt", ".json", "x.json.bak", "..json"})
        dir.write(name, "{}");
    // A directory is not listed even if its name fits, and the listing does not descend into it,
    // so `inner.json` stays out too.
    fs::create_directory(dir / "d.json");
    dir.write("d.json/inner.json", "{}");
    fs::create_symlink(dir / "missing", dir / "e.json");  // dangling
    fs::create_symlink(dir / "a.json", dir / "f.json");   // followed
    auto listed = orvane::list_theme_files(dir.path());
    ASSERT_TRUE(listed);
    // The order is by byte value: `.` (0x2E), then `B` (0x42), then the lowercase names. `e.json`
    // is missing because its link leads nowhere.
    EXPECT_EQ(file_names(*listed), (std::vector<std::string>{"..json", "B.json", "a.json", "f.json"}));
    EXPECT_EQ((*listed)[1], dir / "B.json");  // full paths

    TempDir empty;
    ASSERT_TRUE(orvane::list_theme_files(empty.path()));
    EXPECT_TRUE(orvane::list_theme_files(empty.path())->empty());
    auto missing = orvane::list_theme_files(dir / "nope");
    ASSERT_FALSE(missing);
    EXPECT_EQ(missing.error(), std::errc::no_such_file_or_directory);
}

TEST(ReadThemeFile, WholeTextOrTheReason) {
    TempDir dir;
    dir.write("ok.json", "{\"id\":\"\xC3\xA9\"}");
    // E9 is é in Latin-1 but not valid UTF-8 when followed by a quote, so the read fails instead
    // of passing on broken text. The file above holds the same letter as C3 A9.
    dir.write("latin1.json", "{\"id\":\"\xE9\"}");
    fs::create_directory(dir / "dir.json");
    EXPECT_EQ(orvane::read_theme_file(dir / "ok.json"), "{\"id\":\"\xC3\xA9\"}");
    EXPECT_EQ(orvane::read_theme_file(dir / "latin1.json").error(), std::errc::illegal_byte_sequence);
    EXPECT_EQ(orvane::read_theme_file(dir / "dir.json").error(), std::errc::is_a_directory);
    EXPECT_EQ(orvane::read_theme_file(dir / "gone.json").error(), std::errc::no_such_file_or_directory);
    // One byte over the limit of 1048576. Spaces are valid UTF-8, so size is the only reason left
    // to refuse the file.
    dir.write("big.json", std::string(orvane::MAX_THEME_DOCUMENT_BYTES + 1, ' '));
    EXPECT_EQ(orvane::read_theme_file(dir / "big.json").error(), orvane::theme_document_too_large());
    EXPECT_EQ(orvane::theme_document_too_large().message(), "theme document is larger than 1048576 bytes");
}

class LoadTheme : public ::testing::Test {
protected:
    // Members are built before this body runs, so `t` already has an app when the provider is
    // installed in it. The load functions are then given the same app.
    LoadTheme() { ThemeProvider::init_with(Theme::light(), t.app()); }
    const ThemeProvider& provider() { return ThemeProvider::global(t.app()); }
    ui::TestWindow t;
};

TEST_F(LoadTheme, RegistersUnderTheDocumentIdWithoutActivating) {
    auto name = orvane::load_theme_source(theme_text("dark", "#123456"), t.app());
    ASSERT_TRUE(name);
    EXPECT_EQ(*name, "dark");
    EXPECT_EQ(provider().find("dark")->colors.background, *orvane::parse_theme_color("x", "#123456"));
    // `theme_text` writes `"base":"light"`, so a theme stored as "dark" still has the light
    // appearance: the id decides the table entry, not the look.
    EXPECT_EQ(provider().find("dark")->appearance, orvane::Appearance::Light);  // the document's own base
    EXPECT_EQ(provider().active_name(), "light");
    orvane::toggle_light_dark(t.app());  // the replaced built-in is the one switched to
    EXPECT_EQ(provider().active().colors.background, *orvane::parse_theme_color("x", "#123456"));

    // Loading the same text again replaces the theme and gives the same name.
    auto again = orvane::load_theme_source(theme_text("dark", "#123456"), t.app());
    ASSERT_TRUE(again);
    EXPECT_EQ(*again, *name);
    EXPECT_EQ(provider().theme_names().size(), 2u);
}

TEST_F(LoadTheme, AFailedLoadRegistersNothing) {
    // A good "mine" has to exist first, so that a failed load under the same id could be seen to
    // damage it.
    ASSERT_TRUE(orvane::load_theme_source(theme_text("mine", "#111"), t.app()));
    const auto names = provider().theme_names();
    // This is a copy of the colours; a reference would let the comparison below check the stored
    // theme against itself.
    const auto before = provider().find("mine")->colors;
    for (const std::string& text :
         {theme_text("mine", "nope"), std::string("{\"id\":\"mine\""), std::string("")}) {
        EXPECT_FALSE(orvane::load_theme_source(text, t.app())) << text;
        EXPECT_EQ(provider().theme_names(), names);
        EXPECT_EQ(provider().find("mine")->colors, before);
    }
}

TEST_F(LoadTheme, ErrorsNameTheFileWhenThereIsOne) {
    const std::string text =
        R"({"id":"x","base":"light","accent":"#fff","roles":{"accent":{"color":"#000","foreground":"#fff"}}})";
    const std::string conflict = "theme document: `accent` and `roles.accent` cannot both be set";
    auto from_source = orvane::load_theme_source(text, t.app());
    ASSERT_FALSE(from_source);
    EXPECT_EQ(from_source.error().to_string(), conflict);
    EXPECT_EQ(from_source.error().debug_string(), "Document { path: None, source: AccentConflict }");

    auto from_file = orvane::load_theme_file("/themes/x.json", text, t.app());
    ASSERT_FALSE(from_file);
    EXPECT_EQ(from_file.error().to_string(), "/themes/x.json: " + conflict);
    EXPECT_EQ(from_file.error().debug_string(),
              "Document { path: Some(\"/themes/x.json\"), source: AccentConflict }");

    auto json = orvane::load_theme_file("/themes/y.json", "{}", t.app());
    EXPECT_EQ(json.error().to_string(),
              "/themes/y.json: theme document: missing field `id` at line 1 column 2");

    // FF is never valid in UTF-8, so both printed forms show the replacement character U+FFFD,
    // bytes EF BF BD, in its place.
    const orvane::ThemeLoadError io =
        orvane::ThemeLoadError::Io{fs::path(std::string("/themes/\xFF.json")),
                                   std::make_error_code(std::errc::no_such_file_or_directory)};
    EXPECT_EQ(io.to_string(), "/themes/\xEF\xBF\xBD.json: No such file or directory");
    EXPECT_EQ(io.debug_string(),
              "Io { path: \"/themes/\xEF\xBF\xBD.json\", source: Os { code: 2, message: \"No such file or "
              "directory\" } }");
}

TEST_F(LoadTheme, PresetsRegisterInOrder) {
    ASSERT_TRUE(orvane::load_theme_source(theme_text("custom"), t.app()));
    const auto names = orvane::register_presets(t.app());
    // The returned names keep the order of registration, whereas `theme_names` below sorts them
    // together with the themes already there.
    EXPECT_EQ(names, (std::vector<ui::SharedString>{"ocean", "forest", "midnight", "rose"}));
    EXPECT_EQ(provider().theme_names(), (std::vector<ui::SharedString>{"custom", "dark", "forest", "light",
                                                                       "midnight", "ocean", "rose"}));
    EXPECT_EQ(provider().find("midnight")->layout.radius, 8);
    EXPECT_EQ(provider().active_name(), "light");
}

}  // namespace
