// The getting-started guides in the headless gallery: the Highlights count follows the catalogue and
// the README gives the same number, the Theming swatches follow a theme switch on the next frame, the
// violet preview stays violet under every theme without registering a theme, and every guide sample is
// the compiled file, shown as written.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "../shell/shell_fixture.hpp"
#include "highlight/code_block_model.hpp"
#include "highlight/reflow.hpp"
#include "orvane/color_math.hpp"
#include "orvane/theme/provider.hpp"
#include "pages/docs.hpp"
#include "pages/samples.hpp"
#include "pages/scaffold.hpp"
#include "ui/text/utf8.hpp"

namespace {

using gallery::Page;
using gallery_test::HeadlessGallery;

// Whether the element's own box is painted with `colour`.
bool painted(HeadlessGallery& g, const ui::ElementId& id, ui::Hsla colour) {
    const auto b = g.t.bounds_of(id);
    if (!b) return false;
    for (const ui::Quad& q : g.t.scene().quads())
        if (q.bounds == *b && !q.background.is_transparent() && q.background.color == colour) return true;
    return false;
}

// Whether some painted text holds `part` (a code block paints its whole text as one).
bool shows_text_holding(HeadlessGallery& g, std::string_view part) {
    for (const auto& p : g.t.window().painted_texts())
        if (p.text.view().find(part) != std::string_view::npos) return true;
    return false;
}

TEST(GettingStarted, HighlightsCountTheComponentPagesOfTheCatalogue) {
    EXPECT_EQ(gallery::pages::component_page_count(), 68u);
    // The README gives the same count.
    std::ifstream readme(std::string(ORVANE_SOURCE_DIR) + "/README.md");
    const std::string text{std::istreambuf_iterator<char>(readme), std::istreambuf_iterator<char>()};
    EXPECT_NE(text.find(fmt::format("library of {} user-interface components", gallery::pages::component_page_count())),
              std::string::npos);
    HeadlessGallery g(gallery_test::env({}), orvane::Theme::light(), Page::Introduction);
    g.filter("highlights");
    EXPECT_TRUE(g.t.shows_text("68 components — Every component themed, documented and runnable in this gallery."));
    EXPECT_FALSE(g.t.shows_text("Cross-platform — one portable C++ codebase."));
    g.filter("");
    EXPECT_TRUE(g.t.shows_text("Cross-platform — one portable C++ codebase."));
}

TEST(GettingStarted, ThePaletteFollowsAThemeSwitchOnTheNextFrame) {
    HeadlessGallery g(gallery_test::env({}), orvane::Theme::light(), Page::Theming);
    const ui::ElementId accent("theming-swatch-Accent");
    EXPECT_TRUE(painted(g, accent, orvane::Theme::light().colors.accent.color));
    (void)g.apply("seq=1\ntheme=dark\n");
    EXPECT_TRUE(painted(g, accent, orvane::Theme::dark().colors.accent.color));
}

TEST(GettingStarted, TheVioletPreviewStaysVioletAndRegistersNoTheme) {
    const ui::Hsla violet = orvane::oklch(0.55f, 0.23f, 295);
    HeadlessGallery g(gallery_test::env({}), orvane::Theme::light(), Page::Customization);
    for (const char* theme : {"light", "dark"}) {
        (void)g.apply(fmt::format("seq={}\ntheme={}\nsection=preview\n", theme, theme));
        EXPECT_TRUE(painted(g, ui::ElementId("violet-pill-Accent"), violet)) << theme;
    }
    for (const ui::SharedString& name : orvane::ThemeProvider::global(g.app()).theme_names())
        EXPECT_EQ(name.view().find("violet"), std::string_view::npos) << name.str();
}

TEST(GettingStarted, EachGuideShowsItsCompiledSample) {
    struct Case {
        Page page;
        const char* section;
        const char* sample;
        const char* line;  // a line of the file the page shows
    };
    for (const Case& c : {Case{Page::Installation, "setup", "installation", "find_package(Orvane 0.15.5 REQUIRED)"},
                          Case{Page::Theming, "reading tokens", "theming_tokens", "ActiveTheme::role(cx, o::Color::Accent)"},
                          Case{Page::DarkMode, "programmatic", "dark_mode_switch", "o::use_theme(\"dark\", cx);"},
                          Case{Page::Customization, "builder", "customization_theme", ".recipe(\"compact\")"}}) {
        SCOPED_TRACE(c.sample);
        EXPECT_NE(gallery::pages::guide_sample(c.sample).find(c.line), std::string_view::npos);
        HeadlessGallery g(gallery_test::env({}), orvane::Theme::light(), c.page);
        g.filter(c.section);
        EXPECT_TRUE(shows_text_holding(g, c.line));
    }
}

std::vector<std::string_view> lines_of(std::string_view text) {
    std::vector<std::string_view> out;
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t lf = std::min(text.find('\n', start), text.size());
        out.push_back(text.substr(start, lf - start));
        start = lf + 1;
    }
    return out;
}

TEST(GettingStarted, EverySampleIsShownLineForLineAsWrittenAndFitsItsBlock) {
    for (const char* name : {"installation", "theming_tokens", "dark_mode_switch", "customization_theme",
                             "icons_usage", "styling_variants", "styling_states", "styling_render_closures",
                             "styling_wrapper", "principles_semantic_intent", "principles_composition",
                             "principles_progressive", "principles_predictable", "principles_type_safety",
                             "principles_separation", "principles_customization"}) {
        SCOPED_TRACE(name);
        const std::string_view written = gallery::pages::guide_sample(name);
        const std::string shown = gallery::code_body(written).shown;
        // Every written line that fits the block is shown as it is, in order; no shown line is wider.
        const std::vector<std::string_view> shown_lines = lines_of(shown);
        auto at = shown_lines.begin();
        for (const std::string_view line : lines_of(written)) {
            if (ui::text::char_count(line) > gallery::REFLOW_WIDTH) continue;
            at = std::find(at, shown_lines.end(), line);
            ASSERT_NE(at, shown_lines.end()) << "not shown as written: " << line;
        }
        for (const std::string_view line : shown_lines)
            EXPECT_LE(ui::text::char_count(line), gallery::REFLOW_WIDTH) << line;
    }
    // The page shows the Customization sample's statements on their own lines, as the file has them.
    HeadlessGallery g(gallery_test::env({}), orvane::Theme::light(), Page::Customization);
    g.filter("builder");
    EXPECT_TRUE(shows_text_holding(g, "\nnamespace o = orvane;\n\no::Button violet_theme(ui::App& cx) {\n"));
}

}  // namespace
