// The Select page in the headless gallery: every section answers its title, every specimen key a
// preview while the selects' own ids do not, the shared language and open flag move every select
// built from them, and the overlays flag opens the ten lists the page keeps in its demo flags.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "../pages/section_sweep.hpp"
#include "../shell/shell_fixture.hpp"
#include "select_page_keys.hpp"
#include "orvane/color_math.hpp"
#include "pages/components/pickers/picker_pages.hpp"
#include "pages/specimens.hpp"

namespace {

using gallery::Page;
using select_page::FLAG_LISTS;
using select_page::SPECIMENS;
using select_page::TITLES;

class SelectPage : public gallery_test::HeadlessGallery {
public:
    SelectPage() : HeadlessGallery(gallery_test::env({}), orvane::Theme::light(), Page::Select) {
        apply("seq=0\npage=Select\nreset=1\n");
    }

    static ui::ElementId trigger(const std::string& select) { return select_page::trigger(select); }
    static ui::ElementId option(const std::string& select, std::size_t i) { return select_page::option(select, i); }
    void preview(const std::string& key) { filter("", key, true); }
    [[nodiscard]] bool has_trigger(const std::string& select) { return t.bounds_of(trigger(select)).has_value(); }
    // Whether the list shows; a closing one is given its exit motion first.
    [[nodiscard]] bool is_open(const std::string& select) {
        t.advance(200);
        t.draw();
        return t.bounds_of(option(select, 0)).has_value();
    }
    // What the trigger announces as its value.
    [[nodiscard]] std::string value_of(const std::string& select) {
        const ui::AccessNode* n = t.access_node(trigger(select));
        return n && n->props.description ? std::string(*n->props.description) : std::string("<none>");
    }
    void pick(const std::string& select, std::size_t row) {
        if (!is_open(select)) t.click(trigger(select));
        t.draw();
        t.click(option(select, row));
        t.draw();
    }
};

TEST(SelectPageSections, EverySectionAnswersItsTitle) {
    gallery_test::expect_sections_answer_filters(Page::Select, TITLES);
}

TEST(SelectPageSections, EverySpecimenKeyPreviewsItsSelectAndSelectIdsFindNothing) {
    SelectPage g;
    for (const auto& [key, select] : SPECIMENS) {
        g.preview(key);
        EXPECT_TRUE(gallery::pages::specimen_found(g.app())) << key;
        EXPECT_TRUE(g.has_trigger(select)) << key;
    }
    // One variant key keeps only its own select.
    g.preview("sel-variant-Secondary");
    EXPECT_FALSE(g.has_trigger("sel-Primary"));
    // The selects' element ids are not specimen keys.
    for (const std::string id : {"sel-Secondary", "sel-full", "sel-value"}) {
        g.preview(id);
        EXPECT_FALSE(gallery::pages::specimen_found(g.app())) << id;
        for (const auto& [key, select] : SPECIMENS) EXPECT_FALSE(g.has_trigger(select)) << id << " / " << select;
    }
    // No request: the first section a title filter accepts, and only it.
    g.filter("", std::nullopt, true);
    EXPECT_TRUE(g.has_trigger("sel-main"));
    g.filter("controlled", std::nullopt, true);
    EXPECT_TRUE(g.has_trigger("sel-controlled"));
    EXPECT_FALSE(g.has_trigger("sel-ctl-multi"));
    EXPECT_FALSE(g.has_trigger("sel-open"));
}

TEST(SelectPageSections, GoChosenInAVariantShowsInTheFourSectionsThatShareTheLanguage) {
    SelectPage g;
    g.preview("sel-variant-Primary");
    EXPECT_EQ(g.value_of("sel-Primary"), "Choose one");
    g.pick("sel-Primary", 3);
    EXPECT_EQ(g.gallery().select_lang, ui::SharedString("go"));
    g.filter("variants");
    ASSERT_TRUE(g.scroll_to_show(gallery::pages::section_code_id("Select", "Variants")));
    EXPECT_EQ(g.value_of("sel-Primary"), "Go");
    EXPECT_EQ(g.value_of("sel-Secondary"), "Go");
    for (const std::string select : {"sel-full", "sel-indicator", "sel-value"}) {
        g.preview(select == "sel-full" ? "sel-full-width" : select == "sel-indicator" ? "sel-custom-indicator" : "sel-custom-value");
        EXPECT_EQ(g.value_of(select), "Go") << select;
    }
    // The custom value draws the language's position in a chip beside its label.
    EXPECT_TRUE(g.t.shows_text("#4"));
    // A choice in the custom value select comes back to the variants.
    g.pick("sel-value", 4);
    g.preview("sel-variant-Secondary");
    EXPECT_EQ(g.value_of("sel-Secondary"), "Swift");
}

// The Variants snippet names the calls that build its selects, not a helper that hides them.
TEST(SelectPageSections, TheVariantsSnippetNamesTheSelectsItBuilds) {
    SelectPage g;
    g.filter("variants");
    const std::string code = gallery::pages::section_code_id("Select", "Variants");
    ASSERT_TRUE(g.scroll_to_show(code));
    g.t.click(g.element(code + "-copy"));
    const std::string copied = g.app().read_from_clipboard().value_or("");
    for (const char* call : {"o::FieldVariant::ALL", "o::Select(", "language_items()", ".label(", ".placeholder(\"Choose one\")",
                             ".value(selected)", ".on_selection_change(", ".variant(v)"}) {
        EXPECT_NE(copied.find(call), std::string::npos) << call << " in\n" << copied;
    }
}

TEST(SelectPageSections, TheOverlaysFlagOpensTheTenFlagListsUntilAChoiceClosesOne) {
    SelectPage g;
    g.apply("seq=1\noverlays=1\n");
    for (const auto& [key, select] : FLAG_LISTS) {
        g.preview(key);
        EXPECT_TRUE(g.is_open(select)) << key;
    }
    // The Usage and Controlled Open State lists follow the Gallery's own start value.
    g.preview("sel-main");
    EXPECT_TRUE(g.is_open("sel-main"));
    g.preview("sel-sections");
    g.t.click(SelectPage::option("sel-sections", 1));
    g.t.draw();
    EXPECT_FALSE(g.gallery().demo_overlay("sel-sections-open"));
    EXPECT_FALSE(g.is_open("sel-sections"));
    EXPECT_EQ(g.value_of("sel-sections"), "Canada");
    // Multiple selection toggles and leaves its list open.
    g.preview("sel-multiple-select");
    g.t.click(SelectPage::option("sel-multi", 1));
    g.t.draw();
    EXPECT_TRUE(g.gallery().demo_overlay("sel-multi-open"));
    EXPECT_TRUE(g.is_open("sel-multi"));
}

TEST(SelectPageSections, CaptionsAndTheSharedOpenFlagFollowTheirSelects) {
    SelectPage g;
    g.preview("sel-controlled");
    EXPECT_TRUE(g.t.shows_text("Selected: none"));
    g.pick("sel-controlled", 2);
    EXPECT_TRUE(g.t.shows_text("Selected: Python"));

    g.preview("sel-controlled-multiple");
    EXPECT_EQ(g.value_of("sel-ctl-multi"), "Tarn");
    EXPECT_TRUE(g.t.shows_text("1 selected"));
    g.pick("sel-ctl-multi", 2);
    EXPECT_EQ(g.gallery().select_multi, (std::vector<ui::SharedString>{"tarn", "python"}));
    EXPECT_TRUE(g.t.shows_text("2 selected"));

    // Opening the Usage list opens the Controlled Open State one; its button then closes both.
    g.preview("sel-main");
    g.t.click(SelectPage::trigger("sel-main"));
    g.t.draw();
    EXPECT_TRUE(g.gallery().select_open);
    g.preview("sel-open");
    EXPECT_TRUE(g.is_open("sel-open"));
    EXPECT_TRUE(g.t.shows_text("Close"));
    g.t.click(ui::ElementId("sel-open-btn"));
    g.t.draw();
    EXPECT_FALSE(g.gallery().select_open);
    EXPECT_FALSE(g.is_open("sel-open"));
    EXPECT_TRUE(g.t.shows_text("Closed"));
}

TEST(SelectPageSections, TheTriggerIndicatorAndCheckMarkFollowTheirState) {
    SelectPage g;
    g.preview("sel-trigger-indicator");
    EXPECT_TRUE(g.t.shows_text("+"));
    g.t.click(SelectPage::trigger("sel-trigger-indicator"));
    g.t.draw();
    EXPECT_TRUE(g.t.shows_text("\u2212"));
    EXPECT_FALSE(g.t.shows_text("+"));

    g.preview("sel-custom-indicator");
    g.pick("sel-indicator", 1);
    EXPECT_FALSE(g.gallery().demo_overlay("sel-indicator-open"));
    g.t.click(SelectPage::trigger("sel-indicator"));
    g.t.draw();
    EXPECT_TRUE(g.t.shows_text("\u2714"));
}

// Controlled sits in a column of fields; Controlled Multiple and Controlled Open State below it in
// columns that pack their children: the three triggers are as wide.
TEST(SelectPageSections, TheControlledSelectsAreAsWideAsEachOther) {
    SelectPage g;
    g.t.resize({1280, 4000});
    g.filter("controlled");
    const auto single = g.t.bounds_of(SelectPage::trigger("sel-controlled"));
    const auto multiple = g.t.bounds_of(SelectPage::trigger("sel-ctl-multi"));
    const auto open = g.t.bounds_of(SelectPage::trigger("sel-open"));
    ASSERT_TRUE(single && multiple && open);
    EXPECT_EQ(multiple->size.width, single->size.width);
    EXPECT_EQ(open->size.width, single->size.width);
}

TEST(SelectPagePieces, SwatchColoursMatchWholeKeysOnly) {
    using gallery::pages::swatch_colour;
    const ui::Hsla violet = orvane::oklch(0.6f, 0.2f, 295);
    for (const char* key : {"violet", "Amber", "", "rosewood"}) EXPECT_EQ(swatch_colour(key), violet) << key;
    EXPECT_EQ(swatch_colour("amber"), orvane::oklch(0.8f, 0.16f, 75));
    EXPECT_NE(swatch_colour("rose"), swatch_colour("teal"));
    EXPECT_NE(swatch_colour("rose"), violet);
    EXPECT_NE(swatch_colour("teal"), violet);
}

}  // namespace
