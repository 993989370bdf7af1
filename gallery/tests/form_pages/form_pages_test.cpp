// The choice and form-structure pages in the headless gallery: every section answers a section
// filter, every specimen key answers a preview, and the shared demo state moves the way a user sees
// it move.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "../shell/shell_fixture.hpp"
#include "../pages/section_sweep.hpp"
#include "pages/scaffold.hpp"
#include "pages/specimens.hpp"
#include "ui/accessibility.hpp"

namespace {

using gallery::Page;
using gallery::pages::section_code_id;
using gallery_test::HeadlessGallery;

struct PageCase {
    Page page;
    std::vector<std::string> sections;
    // Specimen key -> an element id its specimen holds.
    std::vector<std::pair<std::string, std::string>> specimens;
    // Element ids that are no specimen key: requested, they preview nothing.
    std::vector<std::string> not_specimens;
};

std::vector<PageCase> page_cases() {
    std::vector<PageCase> cases;
    cases.push_back({Page::Checkbox,
                     {"Usage", "Variants", "Full Rounded", "Disabled", "External Label", "With Description",
                      "Default Selected", "Invalid", "Controlled", "Indeterminate", "Form Integration", "Render Props",
                      "Custom Indicator", "Label Size", "Sizes", "Styling Overrides"},
                     {{"cb-main", "cb-usage"},
                      {"cb-variant-Primary", "cb-v-primary"},
                      {"cb-variant-Secondary", "cb-v-secondary"},
                      {"cb-rounded-selected", "cb-round-1"},
                      {"cb-rounded-unselected", "cb-round-2"},
                      {"cb-disabled", "cb-disabled-feature"},
                      {"cb-external-label", "cb-external"},
                      {"cb-description", "cb-desc"},
                      {"cb-default-selected", "cb-default"},
                      {"cb-invalid", "cb-invalid"},
                      {"cb-controlled", "cb-controlled"},
                      {"cb-indeterminate", "cb-indeterminate-select-all"},
                      {"cb-form", "cb-form"},
                      {"cb-render-props", "cb-render"},
                      {"cb-indicator-heart", "cb-ind-heart"},
                      {"cb-indicator-plus", "cb-ind-plus"},
                      {"cb-indicator-indeterminate", "cb-ind-minus"},
                      {"cb-label-size", "cb-label-size"},
                      {"cb-size-Sm", "cb-sz-sm"},
                      {"cb-size-Md", "cb-sz-md"},
                      {"cb-styling", "cb-styling"}},
                     {"cb-ind-heart", "cb-usage", "cb-sz-md", "cb-size-md"}});
    return cases;
}

TEST(FormPages, EverySectionAnswersItsTitleAsSectionFilter) {
    for (const PageCase& c : page_cases()) gallery_test::expect_sections_answer_filters(c.page, c.sections);
}

TEST(FormPages, EverySpecimenKeyAnswersAPreviewAndNoOtherIdDoes) {
    for (const PageCase& c : page_cases()) {
        HeadlessGallery g(gallery_test::env({}), orvane::Theme::light(), c.page);
        for (const auto& [key, id] : c.specimens) {
            g.filter("", key, true);
            EXPECT_TRUE(g.shows(id)) << c.page.title() << " / " << key;
            EXPECT_FALSE(g.shows(section_code_id(c.page.title(), c.sections.front()))) << c.page.title() << " / " << key;
        }
        for (const std::string& id : c.not_specimens) {
            g.filter("", id, true);
            EXPECT_FALSE(gallery::pages::specimen_found(g.app())) << c.page.title() << " / " << id;
            for (const auto& [key, element] : c.specimens)
                EXPECT_FALSE(g.shows(element)) << c.page.title() << " / " << id << " shows " << element;
        }
    }
}

// What a filter shows: in preview mode the one section it picks, on the full page the sections it keeps.
TEST(FormPages, FiltersPickTheirSections) {
    struct Case {
        Page page;
        const char* sections;
        std::optional<std::string> specimen;
        bool preview;
        std::vector<std::string> shown;
        std::vector<std::string> hidden;
    };
    const std::vector<Case> cases = {
        {Page::Checkbox, "", std::nullopt, true, {"cb-usage"}, {"cb-v-primary"}},
        {Page::Checkbox, "size", std::nullopt, true, {"cb-label-size"}, {"cb-sz-sm", "cb-sz-md"}},
        {Page::Checkbox, "", "cb-variant-Secondary", true, {"cb-v-secondary"}, {"cb-v-primary", "cb-usage"}},
        {Page::Checkbox, "nothing", std::nullopt, true, {}, {"cb-usage"}},
        {Page::Checkbox, "nothing", "cb-main", true, {}, {"cb-usage"}},
        {Page::Checkbox, "invalid", std::nullopt, false, {"cb-invalid"}, {"cb-usage", "cb-form"}},
        {Page::Checkbox,
         "controlled",
         std::nullopt,
         false,
         {"Checkbox-Controlled-code", "cb-controlled"},
         {"Checkbox-Render Props-code", "cb-render"}},
    };
    for (const Case& c : cases) {
        const std::string label = std::string(c.page.title()) + " / " + c.sections + " / " + c.specimen.value_or("-");
        HeadlessGallery g(gallery_test::env({}), orvane::Theme::light(), c.page);
        g.filter(c.sections, c.specimen, c.preview);
        for (const std::string& id : c.shown) EXPECT_TRUE(g.shows(id)) << label << " shows " << id;
        for (const std::string& id : c.hidden) EXPECT_FALSE(g.shows(id)) << label << " hides " << id;
    }
}

// ------------------------------------------------------------------------------------ Checkbox

class CheckboxPage : public ::testing::Test {
protected:
    // Tall enough that the sections a test filters for all lie inside the window.
    CheckboxPage() { g.t.resize({1280, 2400}); }


    ui::Toggled checked(const std::string& id) {
        const ui::AccessNode* node = g.t.access_node(HeadlessGallery::element(id));
        EXPECT_NE(node, nullptr) << id;
        return node && node->props.checked ? *node->props.checked : ui::Toggled::False;
    }

    HeadlessGallery g{gallery_test::env({}), orvane::Theme::light(), Page::Checkbox};
};

TEST_F(CheckboxPage, ControlledAndRenderPropsFollowEachOther) {
    g.filter("controlled, render props");
    EXPECT_EQ(checked("cb-controlled"), ui::Toggled::False);

    g.t.click(HeadlessGallery::element("cb-controlled"));
    EXPECT_TRUE(g.gallery().demo_flag("cb-controlled", false));
    EXPECT_EQ(checked("cb-controlled"), ui::Toggled::True);
    EXPECT_EQ(checked("cb-render"), ui::Toggled::True);

    g.t.click(HeadlessGallery::element("cb-render"));
    EXPECT_FALSE(g.gallery().demo_flag("cb-controlled", true));
    EXPECT_EQ(checked("cb-controlled"), ui::Toggled::False);
    EXPECT_EQ(checked("cb-render"), ui::Toggled::False);
}

TEST_F(CheckboxPage, DisabledTakesNoPressAndIndicatorsFollowTheirOwnState) {
    g.filter("disabled, custom indicator");
    g.t.click(HeadlessGallery::element("cb-disabled-feature"));
    EXPECT_EQ(checked("cb-disabled-feature"), ui::Toggled::False);
    EXPECT_EQ(checked("cb-ind-heart"), ui::Toggled::True);
    g.t.click(HeadlessGallery::element("cb-ind-heart"));
    EXPECT_EQ(checked("cb-ind-heart"), ui::Toggled::False);
    // The dash box toggles its selection and stays mixed.
    EXPECT_EQ(checked("cb-ind-minus"), ui::Toggled::Mixed);
    g.t.click(HeadlessGallery::element("cb-ind-minus"));
    EXPECT_EQ(checked("cb-ind-minus"), ui::Toggled::Mixed);
}

TEST_F(CheckboxPage, SelectAllGoesFromTheDashToSelectedToUnselected) {
    g.filter("indeterminate");
    const std::string id = "cb-indeterminate-select-all";
    EXPECT_EQ(checked(id), ui::Toggled::Mixed);
    g.t.click(HeadlessGallery::element(id));
    EXPECT_EQ(checked(id), ui::Toggled::True);
    EXPECT_TRUE(g.gallery().cb_select_all_selected);
    EXPECT_FALSE(g.gallery().cb_select_all_indeterminate);
    g.t.click(HeadlessGallery::element(id));
    EXPECT_EQ(checked(id), ui::Toggled::False);
    // A reset brings the dash back.
    g.apply("seq=1\npage=Checkbox\nsection=indeterminate\nreset=1\n");
    EXPECT_EQ(checked(id), ui::Toggled::Mixed);
}

}  // namespace
