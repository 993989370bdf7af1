// The page scaffolds, the code block and the preview answer, driven like a user in a headless window.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "control/globals.hpp"
#include "highlight/code_block_model.hpp"
#include "highlight/prebuilt.hpp"
#include "highlight/snippet.hpp"
#include "orvane/components/button.hpp"
#include "orvane/element_id.hpp"
#include "orvane/types.hpp"
#include "pages/code_block.hpp"
#include "pages/scaffold.hpp"
#include "pages/specimens.hpp"
#include "pages_fixture.hpp"

namespace {

using namespace gallery::pages;
using pages_test::block;
using pages_test::PageWindow;

// Default import line of the page tests. A plain code block takes its id from its text, so the
// tests find the import block again by passing this same constant to plain_code_block.
constexpr std::string_view IMPORT = "#include <orvane/prelude.hpp> // Button, Size, Variant";

// Counts how often each section's specimen was built.
struct Builds {
    int usage = 0;
    int sizes = 0;
};

// Each specimen counts itself with the comma operator when it is run, not when the section list is
// made. The counter is taken by reference, so the caller's Builds must outlive the sections. The
// extra parentheses keep the comma expression one macro argument, and they are part of the
// section's code text.
std::vector<DemoSection> two_sections(ui::App& app, Builds& builds) {
    return {
        {"Usage", ORVANE_SPECIMEN((++builds.usage, specimen_body("demo-usage", block("usage-spec", 120, 40), app))),
         "A note over the usage stage."},
        {"Sizes", ORVANE_SPECIMEN((++builds.sizes, row(specimen_body("demo-size-Sm", block("size-Sm", 20, 20), app),
                                                       specimen_body("demo-size-Lg", block("size-Lg", 40, 40), app))))},
    };
}

// Fixture with one headless window and one set of counters. Tests that need a filter set it on the
// window's app before they show the page, because the first frame already reads it.
class ComponentPage : public ::testing::Test {
protected:
    void show(std::string_view import_line = IMPORT) {
        // The callback is run for a frame, after show() has been entered, so the import line is
        // captured by value. It is still only a view: the characters behind it must outlive the
        // window's frames, as a literal's do.
        w.show([this, import_line](ui::Window&, ui::App& app) {
            // Reset inside the callback, so the counters hold the builds of the latest frame and
            // not a sum over all frames.
            builds = {};
            // Neither wrapper sets a margin, so any vertical offset of "page" from "root" comes
            // from the scaffold inside it. The tests read the top margin this way.
            return ui::div().id("root").size_full().child(
                ui::div().id("page").size_full().child(component_page("Demo", "A demo page.", import_line, two_sections(app, builds), app)));
        });
    }
    PageWindow w;
    Builds builds;
};

TEST_F(ComponentPage, ShowsEachSectionWithHeadingNoteStageAndCode) {
    show();
    EXPECT_TRUE(w.shows("usage-spec"));
    EXPECT_TRUE(w.shows("size-Sm"));
    EXPECT_TRUE(w.shows("size-Lg"));
    EXPECT_TRUE(w.shows("Demo-Usage-code"));
    EXPECT_TRUE(w.shows("Demo-Sizes-code"));
    // The import line's own block sits under the description.
    const std::string import_id = gallery::plain_code_block(IMPORT).id;
    // Asserted, not expected, because the next check reads the bounds of this block.
    ASSERT_TRUE(w.shows(import_id));
    EXPECT_LT(w.bounds(import_id).origin.y, w.bounds("Demo-Usage-code").origin.y);
    // Stage above its code block, the stage at least 260 high, the specimen centred on it.
    const ui::Bounds spec = w.bounds("usage-spec");
    const ui::Bounds code = w.bounds("Demo-Usage-code");
    // A specimen 40 high, centred on a stage 260 high, starts 110 below the stage's top and leaves
    // 150 down to the stage's end. The bound of 130, half the stage, therefore holds with 20 to
    // spare.
    EXPECT_GE(code.origin.y - spec.origin.y, 130);
    // 60 is half the specimen's width of 120, so this compares the centre of the specimen with the
    // centre of the code block. One pixel is left for rounding.
    EXPECT_NEAR(spec.origin.x + 60, code.origin.x + code.size.width / 2, 1);
    EXPECT_LT(w.bounds("Demo-Usage-code").origin.y, w.bounds("size-Sm").origin.y);
    EXPECT_EQ(w.bounds("page").origin.y - w.bounds("root").origin.y, 4);  // sections shown: top margin
}

TEST_F(ComponentPage, SnippetIsTheSpecimensOwnExpressionAfterTheImportLine) {
    // Must match the first specimen expression in two_sections character for character, outer
    // parentheses included. Editing that expression means editing this string too.
    const std::string snippet =
        "(++builds.usage, specimen_body(\"demo-usage\", block(\"usage-spec\", 120, 40), app))";
    Builds b;
    // Only the code text is read here. The specimen is not called, so no element is built for this
    // check.
    EXPECT_EQ(two_sections(w.app(), b)[0].code, snippet);
    // The import line is joined as it stands, with one blank line after it; only the snippet goes
    // through shown_snippet.
    EXPECT_EQ(section_code(IMPORT, snippet),
              std::string(IMPORT) + "\n\n" + gallery::shown_snippet(snippet));
    EXPECT_EQ(section_code("", snippet), gallery::shown_snippet(snippet));
    // The id joins page title and section title, so sections with the same title on two pages keep
    // separate ids.
    EXPECT_EQ(section_code_id("Button", "Usage"), "Button-Usage-code");
    EXPECT_NE(section_code_id("Button", "Usage"), section_code_id("Chip", "Usage"));
}

TEST_F(ComponentPage, EmptyImportLineShowsNoImportBlock) {
    show("");
    EXPECT_FALSE(w.shows(gallery::plain_code_block("").id));
    EXPECT_TRUE(w.shows("Demo-Usage-code"));
}

TEST_F(ComponentPage, SectionFilterDecidesWhatIsShownAndMarksWhatMatched) {
    struct Case {
        const char* filter;
        bool usage, sizes;
        // One flag for each entry of the filter, in the order of the filter and not of the page.
        std::vector<bool> matched;
    };
    // Entries are split at commas, trimmed and compared without case, and part of a title is
    // enough. "size, nothing" gives {true, false}: "size" is found in "Sizes", while no title
    // contains "nothing", so only the Sizes section is shown.
    const std::vector<Case> cases = {
        {"", true, true, {}},
        {"usage", true, false, {true}},
        {" SIZES , usage", true, true, {true, true}},
        {"size, nothing", false, true, {true, false}},
        {"nothing", false, false, {false}},
    };
    for (const Case& c : cases) {
        // A new window for each case keeps the filter and the marks of one case out of the next.
        PageWindow pw;
        Builds b;
        gallery::control::set_section_filter(pw.app(), c.filter);
        pw.show([&](ui::Window&, ui::App& app) {
            b = {};
            return ui::div().id("root").size_full().child(
                ui::div().id("page").size_full().child(component_page("Demo", "A demo page.", IMPORT, two_sections(app, b), app)));
        });
        EXPECT_EQ(pw.shows("usage-spec"), c.usage) << c.filter;
        EXPECT_EQ(pw.shows("Demo-Sizes-code"), c.sizes) << c.filter;
        // Every specimen is built once, shown or not.
        EXPECT_EQ(b.usage, 1) << c.filter;
        EXPECT_EQ(b.sizes, 1) << c.filter;
        // The marks are set while the page is built, so they can be read only after show().
        EXPECT_EQ(*gallery::control::section_filter(pw.app()).matched(), c.matched) << c.filter;
        // The top margin belongs to the shown sections: one is enough for 4, and with none it is
        // 0.
        const float margin = (c.usage || c.sizes) ? 4 : 0;
        EXPECT_EQ(pw.bounds("page").origin.y - pw.bounds("root").origin.y, margin) << c.filter;
    }
}

TEST_F(ComponentPage, SpecimenFilterLeavesPlaceholdersAndMarksFound) {
    gallery::control::set_specimen_filter(w.app(), "demo-size-Lg");
    // The two flags start at the opposite of what is expected, so the checks below cannot pass if
    // the callback did not run.
    bool found_after_usage = true;
    bool found_after_sizes = false;
    w.show([&](ui::Window&, ui::App& app) {
        // The specimens are run by hand, one after the other, to see which of them sets the found
        // mark. component_page runs them again below; the build counts are not checked in this
        // test.
        std::vector<DemoSection> sections = two_sections(app, builds);
        (void)sections[0].specimen();
        found_after_usage = specimen_found(app);
        (void)sections[1].specimen();
        // This specimen has two bodies. The mark is set because the id of the second one,
        // "demo-size-Lg", equals the requested id.
        found_after_sizes = specimen_found(app);
        return component_page("Demo", "A demo page.", IMPORT, sections, app);
    });
    EXPECT_FALSE(found_after_usage);
    EXPECT_TRUE(found_after_sizes);
    EXPECT_FALSE(w.shows("usage-spec"));
    // The specimen filter works on each specimen_body, not on the whole section: size-Sm gives way
    // to a placeholder although its neighbour in the same row is shown.
    EXPECT_FALSE(w.shows("size-Sm"));
    EXPECT_TRUE(w.shows("size-Lg"));
    EXPECT_TRUE(w.shows("Demo-Usage-code"));  // the section stays; only its specimen is a placeholder
}

TEST_F(ComponentPage, RequestedSpecimenInAHiddenSectionCountsAsFound) {
    gallery::control::set_section_filter(w.app(), "usage");
    gallery::control::set_specimen_filter(w.app(), "demo-size-Lg");
    bool found = false;
    w.show([&](ui::Window&, ui::App& app) {
        builds = {};
        ui::AnyElement page = component_page("Demo", "A demo page.", IMPORT, two_sections(app, builds), app);
        // Can be read straight after the call because component_page runs the specimens itself,
        // those of hidden sections too. If they were built later, at layout, the mark would still
        // be missing here.
        found = specimen_found(app);
        return page;
    });
    EXPECT_TRUE(found);
    EXPECT_FALSE(w.shows("size-Lg"));  // built, then dropped with its hidden section
    EXPECT_FALSE(w.shows("Demo-Sizes-code"));
    EXPECT_TRUE(w.shows("Demo-Usage-code"));
}

TEST(PageList, LaysOutOnlyTheSectionsNearTheViewportAndScrollsToTheRest) {
    // Static storage lets the titles outlive the window and every section made from them, and the
    // callback can use them without a capture.
    static const std::array<std::string, 12> titles = [] {
        std::array<std::string, 12> t;
        for (std::size_t i = 0; i < t.size(); ++i) t[i] = "Section " + std::to_string(i);
        return t;
    }();
    PageWindow w({1000, 700});
    gallery::control::set_specimen_filter(w.app(), "tall-11");
    std::array<int, 12> builds{};
    bool found = false;
    w.show([&](ui::Window&, ui::App& app) {
        // Cleared for each frame, so a count of 1 means one build in the latest frame.
        builds = {};
        std::vector<DemoSection> sections;
        for (std::size_t i = 0; i < titles.size(); ++i) {
            const std::string id = "tall-" + std::to_string(i);
            // Written without the macro because id and size are made in the loop. The index and
            // the id are captured by value, since both end with the iteration while the specimen
            // runs later, inside component_page.
            sections.emplace_back(titles[i], Specimen{[&, i, id] {
                                                          ++builds[i];
                                                          return ui::AnyElement(specimen_body(id, block(id + "-box", 100, 500), app));
                                                      },
                                                      "block()"});
        }
        // An import line naming no module: no reference sections follow the last one.
        ui::AnyElement page = component_page("Long", "A long page.", "#include <demo/long.hpp> // Long", sections, app);
        found = specimen_found(app);
        return ui::div().size_full().flex().flex_col().child(std::move(page));  // as the shell's content box
    });
    // Every section's specimen is built, so the one far below counts as found, but only the first
    // sections are laid out.
    EXPECT_TRUE(found);
    // Counts the entries that are exactly 1: twelve of them means no specimen was left out and
    // none was built twice in the frame.
    EXPECT_EQ(std::count(builds.begin(), builds.end(), 1), 12);
    EXPECT_TRUE(w.shows("Long-Section 0-code"));
    EXPECT_FALSE(w.shows("Long-Section 11-code"));
    EXPECT_FALSE(w.shows("tall-11-box"));

    // The pointer is at the centre of the 1000 by 700 window. The distance is far more than the
    // content's height, so the list stops at its end, whatever the exact height is.
    w.t.scroll({500, 350}, {0, -1e5f});
    // The sections now in view are laid out by this draw; before it the bounds are those of the
    // old position.
    w.t.draw();
    EXPECT_FALSE(w.shows("Long-Section 0-code"));
    ASSERT_TRUE(w.shows("Long-Section 11-code"));
    ASSERT_TRUE(w.shows("tall-11-box"));
    // The last section's card ends the content, with the bottom margin under it.
    EXPECT_NEAR(w.bounds("Long-Section 11-code").bottom(), 700 - 28 - 1, 0.5f);
}

// ------------------------------------------------------------------------------------ preview

TEST(PreviewAnswer, ShowsTheSectionWhoseBuildMetTheRequestedSpecimen) {
    // One request and its answer: the two filters, the ids that must be visible, and how often
    // each section may be built to find them.
    struct Case {
        const char* sections;
        std::optional<std::string> specimen;
        std::vector<std::string> shown;  // none: the empty box
        int usage_builds, sizes_builds;
    };
    // Sections are tried in page order and the search stops at the first answer. A request for
    // "demo-usage" builds Usage and leaves Sizes at 0; "demo-size-Lg" builds Usage, drops it, then
    // builds Sizes. Unlike on the full page, a section the filter hides is not built: "usage" with
    // "demo-size-Lg" gives 1 and 0 and an empty box.
    const std::vector<Case> cases = {
        {"", std::nullopt, {"usage-spec"}, 1, 0},
        {"sizes", std::nullopt, {"size-Sm", "size-Lg"}, 0, 1},
        {"", "demo-size-Lg", {"size-Lg"}, 1, 1},
        {"", "demo-usage", {"usage-spec"}, 1, 0},
        {"usage", "demo-size-Lg", {}, 1, 0},
        {"", "demo-missing", {}, 1, 1},
        {"nothing", std::nullopt, {}, 0, 0},
    };
    for (const Case& c : cases) {
        PageWindow w({600, 400});
        gallery::control::set_section_filter(w.app(), c.sections);
        gallery::control::set_specimen_filter(w.app(), c.specimen);
        // This flag makes component_page_or_preview answer with the specimen alone, without import
        // line or section code.
        gallery::control::set_preview_mode(w.app(), true);
        Builds b;
        // Two frames: a mark left by the first frame must not decide the second.
        for (int frame = 0; frame < 2; ++frame) {
            w.show([&](ui::Window&, ui::App& app) {
                b = {};
                return ui::div().size_full().child(
                    component_page_or_preview("Demo", "A demo page.", IMPORT, two_sections(app, b), app));
            });
            const std::string label = std::string(c.sections) + "/" + c.specimen.value_or("<none>");
            EXPECT_FALSE(w.shows("Demo-Usage-code")) << label;
            EXPECT_FALSE(w.shows(gallery::plain_code_block(IMPORT).id)) << label;
            // Checks all three ids against the list, so a specimen shown by mistake fails as well
            // as a missing one.
            for (const char* id : {"usage-spec", "size-Sm", "size-Lg"})
                EXPECT_EQ(w.shows(id), std::find(c.shown.begin(), c.shown.end(), id) != c.shown.end()) << label << " " << id;
            EXPECT_EQ(b.usage, c.usage_builds) << label;
            EXPECT_EQ(b.sizes, c.sizes_builds) << label;
        }
        // Only the case with this single block is measured; size-Sm and size-Lg sit in a row, so
        // neither one need be at the centre.
        if (c.shown == std::vector<std::string>{"usage-spec"}) {
            const ui::Bounds spec = w.bounds(c.shown[0]);
            // 300 is the middle of the 600 wide window.
            EXPECT_NEAR(spec.origin.x + spec.size.width / 2, 300, 0.5f);
        }
    }
}

// ------------------------------------------------------------------------------------ docs page

TEST(DocsPage, FilteredSectionsInPlainCards) {
    for (const char* filter : {"", "install", "nothing"}) {
        PageWindow w;
        gallery::control::set_section_filter(w.app(), filter);
        int built = 0;
        w.show([&](ui::Window&, ui::App& app) {
            // Reset for each frame, as the section bodies add to it whenever they are called.
            built = 0;
            return ui::div().id("root").size_full().child(ui::div().id("page").size_full().child(docs_page(
                "Guide", "How to start.", "",
                {{"Introduction", [&] { ++built; return ui::AnyElement(para("Hello.", app)); }},
                 {"Installation", [&] { ++built; return ui::AnyElement(block("install-body", 100, 900)); }}},
                app)));
        });
        const std::string f = filter;
        EXPECT_EQ(w.shows("install-body"), f != "nothing") << f;
        // A docs page builds only the sections it shows, unlike a component page. "install"
        // matches part of "Installation", so one body is built; "nothing" builds none.
        EXPECT_EQ(built, f == "" ? 2 : f == "install" ? 1 : 0) << f;
        EXPECT_EQ(w.bounds("page").origin.y - w.bounds("root").origin.y, f == "nothing" ? 0 : 4) << f;
        if (f == "install") {
            // A tall body makes the page longer; the card does not clip it.
            EXPECT_EQ(w.bounds("install-body").size.height, 900);
            EXPECT_GT(w.bounds("page").size.height, 900 + 56);
        }
    }
}

// ------------------------------------------------------------------------------------ code block

std::string numbered_lines(int n) {
    std::string code;
    // The last line ends with a newline too. For 30 lines the expanded body is still 30 rows high,
    // so that newline adds no row.
    for (int i = 1; i <= n; ++i) code += "int line_" + std::to_string(i) + " = " + std::to_string(i) + ";\n";
    return code;
}

TEST(CodeBlock, PlainBlockIdsFollowTheCheckedText) {
    // The id comes from the text alone, so a block built again in the next frame keeps its id, and
    // two plain blocks with equal text share one.
    EXPECT_EQ(code_block("int a = 1;").id(), code_block("int a = 1;").id());
    EXPECT_NE(code_block("int a = 1;").id(), code_block("int a = 2;").id());
    EXPECT_EQ(code_block("int a = 1;").id(), gallery::plain_code_block("int a = 1;").id);
    EXPECT_FALSE(code_block("int a = 1;").collapsible());
    // Web markup is replaced by the notice, so every rejected text shares one id.
    EXPECT_EQ(code_block("<div class=\"a\">x</div>").id(), code_block("<span>y</span>").id());
    // code() returns the text after the check, not the text passed in, so any other rejected text
    // gives the same result.
    EXPECT_EQ(code_block("<div class=\"a\">x</div>").code(), gallery::check_snippet("<span>y</span>"));
}

// The label a block's button shows: the text painted inside its bounds.
std::string label_of(PageWindow& w, const std::string& id) {
    const ui::Bounds b = w.bounds(id);
    for (const auto& painted : w.t.window().painted_texts())
        if (b.contains(painted.bounds.origin) && painted.bounds.right() <= b.right() &&
            painted.bounds.bottom() <= b.bottom())
            return painted.text.str();
    return "<none>";
}

TEST(CodeBlock, CopyWritesTheWholeTextAndToggleExpandsAndCollapses) {
    PageWindow w;
    const std::string code = numbered_lines(30);
    w.show([&](ui::Window&, ui::App&) {
        return ui::div()
            .w(ui::px(700))
            .child(DocsCodeBlock("one", ui::SharedString(code), true))
            .child(DocsCodeBlock("two", ui::SharedString("int x;"), true))
            .child(code_block("int plain;"));
    });
    const float collapsed = w.bounds("one-content").size.height;
    EXPECT_EQ(collapsed, 150);
    EXPECT_EQ(label_of(w, "one-toggle"), "Expand code");
    EXPECT_EQ(label_of(w, "two-toggle"), "Expand code");  // short code shows the footer too
    // A block's parts are named by its id and a suffix: "-toggle", "-copy" and "-content". A plain
    // block is not collapsible and has no toggle.
    EXPECT_FALSE(w.shows(std::string(code_block("int plain;").id()) + "-toggle"));

    w.t.click(ui::ElementId("one-copy"));
    EXPECT_EQ(w.app().read_from_clipboard(), code);  // the whole text, not the part shown
    // Overwrites the clipboard, so the next check can pass only if Enter copied the text again.
    w.app().write_to_clipboard("other");
    w.t.press("enter");  // the click focused the button; the keyboard presses it too
    EXPECT_EQ(w.app().read_from_clipboard(), code);

    w.t.click(ui::ElementId("one-toggle"));
    EXPECT_EQ(label_of(w, "one-toggle"), "Collapse code");
    // Each line takes 21 and the body adds 28 once: 30 * 21 + 28 = 658, against 150 when
    // collapsed.
    EXPECT_EQ(w.bounds("one-content").size.height, 30 * 21 + 28);
    EXPECT_EQ(label_of(w, "two-toggle"), "Expand code");  // each block has its own flag

    w.t.click(ui::ElementId("one-toggle"));
    EXPECT_EQ(label_of(w, "one-toggle"), "Expand code");
    EXPECT_EQ(w.bounds("one-content").size.height, collapsed);
}

// The block's buttons are the library's small tertiary button: sized as one built beside them.
TEST(CodeBlock, TheButtonsAreTheLibrarysSmallTertiaryButton) {
    PageWindow w;
    w.show([&](ui::Window&, ui::App&) {
        return ui::div()
            .w(ui::px(700))
            .child(DocsCodeBlock("one", ui::SharedString("int x;"), true))
            .child(ui::div().flex().child(
                orvane::Button("ref").label("Expand code").variant(orvane::Variant::Tertiary).size(orvane::Size::Sm)));
    });
    // Compared with a button built in the same frame instead of fixed numbers, so a change of the
    // library's sizes does not break the test. Both carry the same label, as the width depends on
    // it.
    EXPECT_EQ(w.bounds("one-toggle").size, w.bounds("ref").size);
    EXPECT_EQ(label_of(w, "one-copy"), "Copy");
}

TEST(CodeBlock, BodyDrawsHighlightedCodeInTheFixedPalette) {
    for (const orvane::Theme& theme : {orvane::Theme::light(), orvane::Theme::dark()}) {
        PageWindow w;
        // The theme must be in place before show(), which draws the first frame.
        orvane::ThemeProvider::init_with(theme, w.app());
        w.show([](ui::Window&, ui::App&) { return ui::div().w(ui::px(600)).child(code_block("return x;")); });
        // The expected colours are the same in both rounds: they come from the code block's own
        // palette and not from the theme.
        const ui::Hsla keyword = gallery::token_style(gallery::TokenClass::Keyword).color;
        bool keyword_seen = false, plain_seen = false;
        // "return x;" holds a keyword and an ordinary name, so glyphs of both colours must turn up
        // somewhere in the scene.
        for (const auto& sprite : w.t.scene().monochrome_sprites()) {
            keyword_seen |= sprite.color == keyword;
            plain_seen |= sprite.color == ui::rgb(gallery::code_block_style::BODY_TEXT);
        }
        EXPECT_TRUE(keyword_seen) << theme.name.str();
        EXPECT_TRUE(plain_seen) << theme.name.str();
        bool dark_box = false;
        // The width of 600 is that of the surrounding div, which picks out the block's own box and
        // shows that it fills the div.
        for (const ui::Quad& q : w.t.scene().quads())
            dark_box |= q.background.color == ui::rgb(gallery::code_block_style::BACKGROUND) && q.bounds.size.width == 600;
        EXPECT_TRUE(dark_box) << theme.name.str();
    }
}

TEST(CodeBlock, ExpandedFlagIsDroppedWhenTheBlockIsNotDrawn) {
    PageWindow w;
    // Captured by reference, so changing it takes effect at the next redraw.
    bool visible = true;
    w.show([&](ui::Window&, ui::App&) {
        auto root = ui::div().w(ui::px(700));
        if (visible) root.child(DocsCodeBlock("blk", "int x;", true));
        return root;
    });
    w.t.click(ui::ElementId("blk-toggle"));
    EXPECT_EQ(label_of(w, "blk-toggle"), "Collapse code");
    w.t.redraw();  // kept while drawn every frame
    EXPECT_EQ(label_of(w, "blk-toggle"), "Collapse code");
    visible = false;
    // One frame without the block is enough to drop its flag. Without this redraw the block would
    // be drawn in every frame and stay expanded.
    w.t.redraw();
    visible = true;
    w.t.redraw();
    EXPECT_EQ(label_of(w, "blk-toggle"), "Expand code");
}

TEST(CodeBlock, WideLinesNeverWrapAndStayInsideTheBody) {
    PageWindow w;
    const std::string wide = "auto value = " + std::string(400, 'x') + ";";
    w.show([&](ui::Window&, ui::App&) {
        return ui::div().w(ui::px(500)).child(DocsCodeBlock("wide", ui::SharedString(wide), true));
    });
    // The order matters: the block starts collapsed, and the single click in the second round
    // expands it.
    for (const bool expanded : {false, true}) {
        if (expanded) w.t.click(ui::ElementId("wide-toggle"));
        const ui::Bounds body = w.bounds("wide-content");
        EXPECT_EQ(body.size.width, 500 - 2);
        EXPECT_EQ(body.size.height, 21 + 28) << expanded;  // one line: no wrapping
        for (const auto& sprite : w.t.scene().monochrome_sprites()) {
            // Skips glyphs that start above or below the body, such as the labels of the buttons.
            if (sprite.bounds.origin.y < body.origin.y || sprite.bounds.origin.y > body.origin.y + body.size.height) continue;
            // Compares the clip rectangle and not the glyph, since glyphs of a long line may lie
            // past the edge as long as they are cut off there.
            EXPECT_LE(sprite.clip.bounds.origin.x + sprite.clip.bounds.size.width, body.origin.x + body.size.width + 0.01f);
        }
    }
}

// A body with lines wider than the block shows that it scrolls: a bar along the bottom of the part of
// it in view (a block taller than the window keeps it at the window's bottom edge) whose thumb drags
// the lines along; the body takes the focus, and Left, Right, Home and End move it.
TEST(CodeBlock, ABodyWiderThanTheBlockShowsItsBarAndScrollsByDragAndKeys) {
    constexpr float WINDOW = 300;
    PageWindow w({600, WINDOW});
    // Switched on before the first frame, because first_line() looks the code up among the
    // recorded texts.
    w.t.window().record_painted_text(true);
    std::string code = "auto value = " + std::string(200, 'x') + ";";
    // Adds 30 short lines to the wide one. 31 lines need 31 * 21 + 28 = 679, more than the
    // window's 300, so the body's own bottom edge is out of view.
    for (int i = 0; i < 30; ++i) code += "\nint line" + std::to_string(i) + ";";
    w.show([&](ui::Window&, ui::App&) {
        return ui::div().w(ui::px(500)).child(DocsCodeBlock("wide", ui::SharedString(code), false));
    });
    const ui::ElementId bar_id = orvane::element_id::scoped(ui::ElementId("wide-content"), "bar");
    const auto bar = w.t.bounds_of(bar_id);
    ASSERT_TRUE(bar);
    EXPECT_NEAR(bar->bottom(), WINDOW, 0.5f);
    const ui::Bounds body = w.bounds("wide-content");
    EXPECT_NEAR(bar->left(), body.left(), 0.5f);
    EXPECT_NEAR(bar->right(), body.right(), 0.5f);
    // Finds the wide line in the latest frame. Its left edge moves with the sideways scroll, so it
    // serves as the measure of the scroll position.
    const auto first_line = [&] {
        for (const auto& text : w.t.window().painted_texts())
            if (text.text.view().starts_with("auto value")) return text.bounds;
        ADD_FAILURE() << "the code is not drawn";
        return ui::Bounds{};
    };
    const float start = first_line().left();

    // Pressed 8 from the bar's left end, where the thumb rests while the body is not scrolled.
    w.t.mouse_down({bar->left() + 8, bar->center().y});
    w.t.mouse_move({bar->left() + 108, bar->center().y});
    w.t.mouse_up({bar->left() + 108, bar->center().y});
    w.t.redraw();
    const float dragged = first_line().left();
    // The thumb moves 100, but the lines move further: the bar stands for content wider than
    // itself, so its travel is scaled up.
    EXPECT_LT(dragged, start - 100);

    // The Copy button, then the body: a stop of the tab order.
    w.t.window().blur();
    (void)w.t.window().focus_next();
    (void)w.t.window().focus_next();
    w.t.redraw();
    EXPECT_EQ(w.t.window().focused_bounds(), body);
    // Undoes the drag, so the following step is measured from the starting position.
    w.t.press("home");
    EXPECT_NEAR(first_line().left(), start, 0.5f);
    w.t.press("right");
    // One press of an arrow key moves the lines by 40.
    EXPECT_NEAR(first_line().left(), start - 40, 0.5f);
    w.t.press("end");
    EXPECT_NEAR(first_line().right(), body.right() - 18, 1.0f);  // the line's end at the body's padding
    w.t.press("left");
    // Starting from the end, one step back puts the line's end 40 further right, which is 22 past
    // the body's edge.
    EXPECT_NEAR(first_line().right(), body.right() - 18 + 40, 1.0f);
}

// Built again after frames without it (a page row scrolled back into view, or one a Shift+Tab step
// builds to find its last stop), a body that scrolled sideways is a stop in its very first frame.
TEST(CodeBlock, ABodyBuiltAgainIsAStopInItsFirstFrame) {
    PageWindow w({600, 300});
    const std::string wide = "auto value = " + std::string(200, 'x') + ";";
    bool visible = true;
    w.show([&](ui::Window&, ui::App&) {
        auto root = ui::div().w(ui::px(500));
        if (visible) root.child(DocsCodeBlock("wide", ui::SharedString(wide), false));
        return root;
    });
    w.t.redraw();
    visible = false;
    // Two frames are drawn without the block, so nothing kept from frame to frame can be left of
    // it when it returns.
    w.t.redraw();
    w.t.redraw();
    visible = true;
    // Exactly one redraw before the focus moves. A second one would let the block learn its width
    // from an earlier frame, and the test would no longer cover the first frame.
    w.t.redraw();
    w.t.window().blur();
    (void)w.t.window().focus_next();
    (void)w.t.window().focus_next();
    // The first stop is the Copy button and the second the body, recognised by its bounds.
    EXPECT_EQ(w.t.window().focused_bounds(), w.bounds("wide-content"));
}

}  // namespace
