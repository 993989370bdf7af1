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
#include "orvane/components/focus.hpp"
#include "orvane/components/input.hpp"
#include "orvane/element_id.hpp"
#include "orvane/components/toast.hpp"
#include "orvane/theme/provider.hpp"
#include "../pages/section_sweep.hpp"
#include "orvane/element_id.hpp"
#include "pages/components/forms/form_pages.hpp"
#include "pages/scaffold.hpp"
#include "pages/specimens.hpp"
#include "ui/accessibility.hpp"
#include "ui/scene.hpp"

namespace {

using gallery::Page;
using gallery::pages::section_code_id;
using gallery_test::HeadlessGallery;

// What one page has to answer, as plain data for the two sweeps below. sections must hold at least
// one title, because the specimen sweep takes the first one to check that the ordinary page is not
// on screen.
struct PageCase {
    Page page;
    std::vector<std::string> sections;
    // Specimen key -> an element id its specimen holds.
    std::vector<std::pair<std::string, std::string>> specimens;
    // Element ids that are no specimen key: requested, they preview nothing.
    std::vector<std::string> not_specimens;
};

// Built anew on each call and shared by both sweeps, so a renamed section or specimen is changed
// here once. The order of the pages does not matter, since each page is tested in a gallery of its
// own.
std::vector<PageCase> page_cases() {
    std::vector<PageCase> cases;
    // A specimen key and the element it shows are separate names, even where they are spelled
    // alike, as "cb-invalid" is. "cb-variant-Primary" is a key and "cb-v-primary" is the element
    // it must bring up. The last list mixes real element ids with "cb-size-md", which differs from
    // the key "cb-size-Md" only in case and must therefore be refused.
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
    // Where a specimen holds several controls, one of them stands for it: the select-all box
    // "cbg-all" for "cbg-indeterminate", the first box "cbg-ci-1" for "cbg-custom-indicator".
    // Those same ids return in the last list, because being on the page does not make an id a key.
    cases.push_back({Page::CheckboxGroup,
                     {"Usage", "In Surface", "Disabled", "Indeterminate", "Controlled", "Validation",
                      "Features and Add-ons Example", "With Custom Indicator", "Vertical", "Horizontal & invalid",
                      "Uncontrolled"},
                     {{"cbg-main", "cbg-usage"},
                      {"cbg-surface", "cbg-surface"},
                      {"cbg-disabled", "cbg-disabled"},
                      {"cbg-indeterminate", "cbg-all"},
                      {"cbg-controlled", "cbg-controlled"},
                      {"cbg-validation", "cbg-validate"},
                      {"cbg-addons", "cbg-addons"},
                      {"cbg-custom-indicator", "cbg-ci-1"},
                      {"cbg-vertical", "cbg-v"},
                      {"cbg-horizontal-invalid", "cbg-h"},
                      {"cbg-uncontrolled", "cbg-unc"}},
                     {"cbg-ind", "cbg-ci-1", "cbg-all", "cbg-v"}});
    cases.push_back({Page::RadioGroup,
                     {"Usage", "Horizontal Orientation", "Variants", "In Surface", "Disabled", "Controlled",
                      "Uncontrolled", "Validation", "Delivery & Payment", "Custom Indicator", "Label Size", "Sizes",
                      "Vertical"},
                     {{"rg-main", "rg-usage"},
                      {"rg-horizontal", "rg-h"},
                      {"rg-variant-Primary", "rg-v-primary"},
                      {"rg-variant-Secondary", "rg-v-secondary"},
                      {"rg-surface", "rg-surface"},
                      {"rg-disabled", "rg-d-opt"},
                      {"rg-controlled", "rg-controlled"},
                      {"rg-uncontrolled", "rg-unc"},
                      {"rg-validation", "rg-option-error"},
                      {"rg-delivery-payment", "rg-payment"},
                      {"rg-custom-indicator", "rg-indicator"},
                      {"rg-label-size", "rg-label-size"},
                      {"rg-size-Sm", "rg-sz-sm"},
                      {"rg-size-Md", "rg-sz-md"},
                      {"rg-vertical", "rg-v"}},
                     {"rg-sz-md", "rg-h", "rg-usage", "rg-size-md"}});
    // This page has no specimen keys, so the specimen sweep runs only its refusal half here:
    // requesting one of these ids has to come up blank.
    cases.push_back({Page::FieldSlots,
                     {"Usage", "With Form Fields", "Integration with TextField", "With Required Indicator",
                      "With Disabled State", "With Invalid State", "Basic Validation", "With Dynamic Messages",
                      "Custom Validation Logic", "Multiple Error Messages", "Label", "Description & error",
                      "FieldError"},
                     {},
                     {"field-error-demo", "fs-validate", "fs-main"}});
    cases.push_back({Page::Fieldset, {"Usage", "In Surface"}, {}, {"fs-submit", "fset-save", "fs-main"}});
    // Element ids keep the capital here, as in "sw-Sm", so only the middle part tells the element
    // from its key "sw-size-Sm". "sw-size-sm" is again a key in the wrong case.
    cases.push_back({Page::Switch,
                     {"Usage", "Sizes", "With Icons", "Disabled", "Without Label", "With Description",
                      "Default Selected", "Controlled", "Label Position", "Group", "Group Horizontal",
                      "Form Integration", "Render Props", "Label Size", "Styling Overrides"},
                     {{"sw-main", "sw-a"},
                      {"sw-size-Sm", "sw-Sm"},
                      {"sw-size-Md", "sw-Md"},
                      {"sw-size-Lg", "sw-Lg"},
                      {"sw-icon-selected", "sw-icon-1"},
                      {"sw-icon-unselected", "sw-icon-2"},
                      {"sw-disabled-off", "sw-d-off"},
                      {"sw-disabled-on", "sw-d-on"},
                      {"sw-without-label-on", "sw-nolabel-1"},
                      {"sw-without-label-off", "sw-nolabel-2"},
                      {"sw-description", "sw-desc"},
                      {"sw-default-selected", "sw-default"},
                      {"sw-controlled", "sw-controlled"},
                      {"sw-label-position", "sw-lp-before"},
                      {"sw-group-vertical", "sw-g-air"},
                      {"sw-group-horizontal", "sw-gh-3"},
                      {"sw-form", "sw-form-submit"},
                      {"sw-render-props", "sw-render"},
                      {"sw-label-size", "sw-label-size"},
                      {"sw-hover-bg", "sw-hover"}},
                     {"sw-a", "sw-g-wifi", "sw-size-sm", "sw-form-submit"}});
    cases.push_back({Page::Form, {"Usage", "Server Errors"}, {}, {"form-submit", "form-srv-rearm", "form-main"}});
    return cases;
}

TEST(FormPages, EverySectionAnswersItsTitleAsSectionFilter) {
    for (const PageCase& c : page_cases()) gallery_test::expect_sections_answer_filters(c.page, c.sections);
}

// Each page's requests run one after another in a single gallery, so a preview also has to replace
// the one before it. After the known keys come the ids that are no keys, which must find nothing
// and paint nothing.
TEST(FormPages, EverySpecimenKeyAnswersAPreviewAndNoOtherIdDoes) {
    for (const PageCase& c : page_cases()) {
        HeadlessGallery g(gallery_test::env({}), orvane::Theme::light(), c.page);
        for (const auto& [key, id] : c.specimens) {
            // The section filter stays empty so that the key alone decides. A section that
            // disagrees with the key would blank the preview, as the "nothing" with "cb-main" row
            // further down shows.
            g.filter("", key, true);
            EXPECT_TRUE(g.shows(id)) << c.page.title() << " / " << key;
            // The code element of the first section stands for the ordinary page: if it were
            // there, the key would have been ignored or shown beside the other sections.
            EXPECT_FALSE(g.shows(section_code_id(c.page.title(), c.sections.front()))) << c.page.title() << " / " << key;
        }
        for (const std::string& id : c.not_specimens) {
            g.filter("", id, true);
            // A refused id is checked from three sides: the search reports no match, the page
            // title is not painted, so the request did not fall back to the full page, and no
            // other specimen was shown in its stead.
            EXPECT_FALSE(gallery::pages::specimen_found(g.app())) << c.page.title() << " / " << id;
            EXPECT_FALSE(g.t.shows_text(c.page.title())) << c.page.title() << " / " << id;
            for (const auto& [key, element] : c.specimens)
                EXPECT_FALSE(g.shows(element)) << c.page.title() << " / " << id << " shows " << element;
        }
    }
}

// An icon inside a control wears the control's content colour, as the label beside it does: every
// glyph and icon painted on the primary Submit and Save buttons is one colour, in both themes.
TEST(FormPages, TheIconOnAPrimarySubmitButtonWearsItsLabelsColour) {
    for (const bool dark : {false, true}) {
        for (const auto& [page, button] : {std::pair{Page::Form, "form-submit"}, std::pair{Page::Fieldset, "fs-submit"}}) {
            HeadlessGallery g(gallery_test::env({}), dark ? orvane::Theme::dark() : orvane::Theme::light(), page);
            g.filter("usage", std::nullopt, true);
            // The button is found by its bounds, and a sprite counts as the button's when its
            // centre lies inside them. Letters and icons both arrive as monochrome sprites, so one
            // list covers both.
            const ui::Bounds box = g.bounds(button);
            std::vector<ui::Hsla> inks;
            for (const ui::MonochromeSprite& s : g.t.scene().monochrome_sprites())
                if (box.contains(s.bounds.center())) inks.push_back(s.color);
            // With one sprite the comparison below would only compare it with itself, and with
            // none it would not run, so the test stops here unless there are at least two.
            ASSERT_GT(inks.size(), 1u) << button;
            for (const ui::Hsla& ink : inks) EXPECT_EQ(ink, inks.front()) << button << (dark ? " dark" : " light");
        }
    }
}

// What a filter shows: in preview mode the one section it picks, on the full page the sections it keeps.
TEST(FormPages, FiltersPickTheirSections) {
    // One filter request and what it must leave. A specimen of nullopt means none is asked for,
    // and shown and hidden hold element ids, not specimen keys. An empty shown list means the
    // request must come up blank.
    struct Case {
        Page page;
        const char* sections;
        std::optional<std::string> specimen;
        bool preview;
        std::vector<std::string> shown;
        std::vector<std::string> hidden;
    };
    // A preview takes the first section whose title contains the text, in the order page_cases
    // lists them. "size" thus gives "Label Size" on Checkbox, where it stands before "Sizes", but
    // "Sizes" on Switch, where it stands first. "controlled" is also part of "Uncontrolled": a
    // preview shows just the first of the two, while the full page keeps both. A section text and
    // a specimen must agree, so "usage" with "cbg-vertical" shows nothing.
    const std::vector<Case> cases = {
        {Page::Checkbox, "", std::nullopt, true, {"cb-usage"}, {"cb-v-primary"}},
        {Page::Checkbox, "size", std::nullopt, true, {"cb-label-size"}, {"cb-sz-sm", "cb-sz-md"}},
        {Page::Checkbox, "", "cb-variant-Secondary", true, {"cb-v-secondary"}, {"cb-v-primary", "cb-usage"}},
        {Page::Checkbox, "nothing", std::nullopt, true, {}, {"cb-usage"}},
        {Page::Checkbox, "nothing", "cb-main", true, {}, {"cb-usage"}},
        {Page::Checkbox, "invalid", std::nullopt, false, {"cb-invalid"}, {"cb-usage", "cb-form"}},
        {Page::CheckboxGroup, "", std::nullopt, true, {"cbg-usage"}, {"cbg-surface"}},
        {Page::CheckboxGroup, "valid", std::nullopt, true, {"cbg-validate"}, {"cbg-h"}},
        {Page::CheckboxGroup, "", "cbg-vertical", true, {"cbg-v"}, {"cbg-usage", "cbg-h"}},
        {Page::CheckboxGroup, "usage", "cbg-vertical", true, {}, {"cbg-v", "cbg-usage"}},
        {Page::CheckboxGroup, "indicator", std::nullopt, false, {"cbg-ci-1"}, {"cbg-usage"}},
        {Page::RadioGroup, "", std::nullopt, true, {"rg-usage"}, {"rg-h"}},
        {Page::RadioGroup, "size", std::nullopt, true, {"rg-label-size"}, {"rg-sz-sm"}},
        {Page::RadioGroup, "controlled", std::nullopt, true, {"rg-controlled"}, {"rg-unc"}},
        {Page::RadioGroup, "", "rg-size-Md", true, {"rg-sz-md"}, {"rg-sz-sm"}},
        {Page::RadioGroup,
         "controlled",
         std::nullopt,
         false,
         {"Radio Group-Controlled-code", "Radio Group-Uncontrolled-code"},
         {"rg-usage"}},
        {Page::Checkbox,
         "controlled",
         std::nullopt,
         false,
         {"Checkbox-Controlled-code", "cb-controlled"},
         {"Checkbox-Render Props-code", "cb-render"}},
        {Page::Fieldset, "", std::nullopt, true, {"fs-submit"}, {"fset-save"}},
        {Page::Fieldset, "surface", std::nullopt, true, {"fset-save"}, {"fs-submit"}},
        {Page::Fieldset, "nothing", std::nullopt, true, {}, {"fs-submit", "fset-save"}},
        {Page::Fieldset, "", "fs-submit", true, {}, {"fs-submit", "fset-save"}},
        {Page::Switch, "", "sw-icon-unselected", true, {"sw-icon-2"}, {"sw-icon-1", "sw-a"}},
        {Page::Switch, "size", std::nullopt, true, {"sw-Sm", "sw-Lg"}, {"sw-label-size"}},
        {Page::Switch, "nothing", std::nullopt, true, {}, {"sw-a"}},
        {Page::Switch, "controlled", std::nullopt, false, {"Switch-Controlled-code", "sw-controlled"}, {"sw-render"}},
    };
    for (const Case& c : cases) {
        // Names the row in a failure message, with "-" where no specimen is requested.
        const std::string label = std::string(c.page.title()) + " / " + c.sections + " / " + c.specimen.value_or("-");
        // A fresh gallery for each row, so no row depends on what the one before it left filtered
        // or toggled.
        HeadlessGallery g(gallery_test::env({}), orvane::Theme::light(), c.page);
        g.t.resize({1280, 2400});  // every section a filter keeps lies in view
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


    // Reads the state as assistive technology would, from the accessibility node. A missing node
    // is reported as a failure and then read as False, so the test can go on without touching a
    // null pointer. A node that carries no checked state reads as False too, without a report.
    ui::Toggled checked(const std::string& id) {
        const ui::AccessNode* node = g.t.access_node(HeadlessGallery::element(id));
        EXPECT_NE(node, nullptr) << id;
        return node && node->props.checked ? *node->props.checked : ui::Toggled::False;
    }

    // Built anew for each test, as the fixture is, so toggles and filters do not carry over from
    // one test to the next.
    HeadlessGallery g{gallery_test::env({}), orvane::Theme::light(), Page::Checkbox};
};

// Both sections draw the one flag "cb-controlled", so a click in either has to move the box and
// the words in both. The test goes on through the first box and back through the second, to prove
// both directions.
TEST_F(CheckboxPage, ControlledAndRenderPropsFollowEachOther) {
    g.filter("controlled, render props");
    EXPECT_EQ(checked("cb-controlled"), ui::Toggled::False);
    EXPECT_TRUE(g.t.shows_text("Status: not selected"));
    EXPECT_TRUE(g.t.shows_text("Accept terms"));

    g.t.click(HeadlessGallery::element("cb-controlled"));
    // The second argument is the value given when the flag was never set. It is the opposite of
    // what is expected, here and on the way back, so a click that stored nothing fails the check.
    EXPECT_TRUE(g.gallery().demo_flag("cb-controlled", false));
    EXPECT_EQ(checked("cb-controlled"), ui::Toggled::True);
    EXPECT_EQ(checked("cb-render"), ui::Toggled::True);
    EXPECT_TRUE(g.t.shows_text("Status: selected"));
    EXPECT_TRUE(g.t.shows_text("Terms accepted"));

    g.t.click(HeadlessGallery::element("cb-render"));
    EXPECT_FALSE(g.gallery().demo_flag("cb-controlled", true));
    EXPECT_EQ(checked("cb-controlled"), ui::Toggled::False);
    EXPECT_EQ(checked("cb-render"), ui::Toggled::False);
    EXPECT_TRUE(g.t.shows_text("Status: not selected"));
    EXPECT_FALSE(g.t.shows_text("Terms accepted"));
}

TEST_F(CheckboxPage, DisabledTakesNoPressAndIndicatorsFollowTheirOwnState) {
    g.filter("disabled, custom indicator");
    // The click goes to the disabled box on purpose: it starts unticked, so a press that got
    // through would show as True.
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

// The box has three looks but a click only ever leaves the dash, never returns to it: Mixed, then
// True, then False. Only the reset at the end gives Mixed again.
TEST_F(CheckboxPage, SelectAllGoesFromTheDashToSelectedToUnselected) {
    g.filter("indeterminate");
    const std::string id = "cb-indeterminate-select-all";
    EXPECT_EQ(checked(id), ui::Toggled::Mixed);
    g.t.click(HeadlessGallery::element(id));
    EXPECT_EQ(checked(id), ui::Toggled::True);
    // The look comes from two fields. The first click has to set the selection and also clear the
    // indeterminate one, or the box would go on showing the dash.
    EXPECT_TRUE(g.gallery().cb_select_all_selected);
    EXPECT_FALSE(g.gallery().cb_select_all_indeterminate);
    g.t.click(HeadlessGallery::element(id));
    EXPECT_EQ(checked(id), ui::Toggled::False);
    // A reset brings the dash back.
    g.apply("seq=1\npage=Checkbox\nsection=indeterminate\nreset=1\n");
    EXPECT_EQ(checked(id), ui::Toggled::Mixed);
}

// ------------------------------------------------------------------------------------ Label & Messages

std::size_t count_text(HeadlessGallery& g, std::string_view text) {
    // Counts how often a text was painted, which a plain "is it shown" cannot tell. The whole text
    // has to be equal, so "Email" inside a longer sentence is not counted.
    const auto& texts = g.t.window().painted_texts();
    return std::count_if(texts.begin(), texts.end(), [&](const auto& p) { return p.text.view() == text; });
}

// Both rules are run over the same texts, because they part on purpose: eight accented letters are
// long enough for a password but are no username, and "Ab-9" is the reverse.
TEST(LabelAndMessagesPage, RulesCountCharactersAndAllowOnlyAsciiLettersDigitsAndDashes) {
    using gallery::pages::password_length_rule;
    using gallery::pages::username_rule;
    // A rule returns nothing when the text passes and its message when it does not. Comparing the
    // whole optional therefore checks the verdict and the wording in one step.
    const std::optional<ui::SharedString> too_short("Use at least 8 characters");
    const std::optional<ui::SharedString> bad_name("Letters, digits and dashes only");
    struct Case {
        const char* text;
        bool password_ok, username_ok;
    };
    for (const Case& c : {
             Case{"", false, true},                   // empty: too short, but a username may be empty
             Case{"abcdefg", false, true},            // seven characters
             Case{"abcdefgh", true, true},            // eight
             Case{"\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9", true, false},  // eight characters in sixteen bytes
             Case{"Ab-9", false, true},               // letters, digits, dash
             Case{"a b", false, false},               // a space
             Case{"a_b", false, false},               // an underscore
             Case{"caf\u00e9", false, false},          // an accented letter
         }) {
        EXPECT_EQ(password_length_rule(c.text), c.password_ok ? std::nullopt : too_short) << c.text;
        EXPECT_EQ(username_rule(c.text), c.username_ok ? std::nullopt : bad_name) << c.text;
    }
}

// The text states are made when their section is built, so the keys in demo_inputs tell which
// sections were. The full page makes all six even under a filter that hides them; a preview must
// make none of them unless it shows their section.
TEST(LabelAndMessagesPage, TheFullPageCreatesEveryTextStateAndPreviewsOnlyItsOwn) {
    const std::vector<const char*> keys = {"fs-with-field", "fs-integration", "fs-validate",
                                           "fs-dynamic",    "fs-custom",      "fs-multi"};
    {
        // The full page builds every section, hidden ones included.
        HeadlessGallery g(gallery_test::env({}), orvane::Theme::light(), Page::FieldSlots);
        g.filter("usage");
        for (const char* key : keys) EXPECT_TRUE(g.gallery().demo_inputs.contains(key)) << key;
        // The starting text matters to the next test: "abc" is too short and has no digit, which
        // gives the two messages of the "dynamic" preview.
        EXPECT_EQ(g.gallery().demo_inputs.find("fs-dynamic")->second.read(g.app()).value(), "abc");
    }
    // A preview from the first frame builds only the section it shows.
    HeadlessGallery g(gallery_test::env({{"ORVANE_SECTION", "label"}, {"ORVANE_PREVIEW", "component"}}),
                      orvane::Theme::light(), Page::FieldSlots);
    // The preview is set through the environment and not through filter, because a first frame of
    // the full page would already have made all six states.
    for (const char* key : keys) EXPECT_FALSE(g.gallery().demo_inputs.contains(key)) << key;
    EXPECT_EQ(count_text(g, "Email"), 4u);  // the Label section alone: plain, required, invalid, disabled
    g.filter("nothing", std::nullopt, true);
    // A preview that matches no section paints none of the four, so they were not coming from
    // somewhere outside the sections.
    EXPECT_EQ(count_text(g, "Email"), 0u);
}

TEST(LabelAndMessagesPage, FixedMessagesShowInOrderAndTheEmptyErrorRowTakesNoHeight) {
    HeadlessGallery g(gallery_test::env({}), orvane::Theme::light(), Page::FieldSlots);
    // A field's error row shows its messages in order, each on a line of its own: two never read as one
    // sentence.
    g.filter("multiple error messages", std::nullopt, true);
    // One painted text with line breaks is expected, not three texts, so the order and the breaks
    // are checked together.
    EXPECT_TRUE(g.t.shows_text("Use at least 8 characters\nInclude an uppercase letter\nInclude a digit"));
    g.filter("dynamic", std::nullopt, true);
    EXPECT_TRUE(g.t.shows_text("Use at least 8 characters\nInclude a digit"));

    // The preview centres the column of the two error rows: with the empty row taking no height, the
    // column is the message row and one gap.
    g.filter("fielderror", std::nullopt, true);
    g.t.advance(1000);  // the error row has opened
    // The row is looked up by an id scoped under the field's own. If it is not found, empty bounds
    // take its place, so the comparison below still runs instead of an empty optional being read.
    const ui::Bounds row = g.t.bounds_of(orvane::element_id::scoped(ui::ElementId("field-error-demo"), "field-error-panel"))
                               .value_or(ui::Bounds{});
    // The column is centred on y = 410, so the distance from its top to there is half its height.
    // A row 20 high that starts at 394 gives 2 * (410 - 394) = 32, which is the row and one gap of
    // 12. If the empty row took up height, the top would lie higher and the sum would come out
    // larger.
    const float column_height = 2 * (410 - row.origin.y);
    EXPECT_NEAR(column_height, row.size.height + 12, 0.5f);
}

// The rule is judged when the field loses the focus, not while typing. The test therefore checks
// both ways: a bad text stays unreported until Tab, and a mended one stays reported until Tab.
TEST(LabelAndMessagesPage, BasicValidationShowsOrDropsItsMessageOnlyWhenLeft) {
    HeadlessGallery g(gallery_test::env({}), orvane::Theme::light(), Page::FieldSlots);
    g.filter("basic validation");
    // demo_text needs the gallery and the app together, so it is called inside an update. The
    // handle it returns gives the entity id from which the input's element id is made.
    const auto state = g.handle().update(g.app(), [&](gallery::Gallery& gallery, ui::Context<gallery::Gallery>& cx) {
        return gallery.demo_text("fs-validate", "", cx.app());
    });
    const ui::ElementId field("input", state.entity_id());
    const std::string message = "Use at least 8 characters";
    EXPECT_FALSE(g.t.shows_text(message));
    g.t.click(field);
    EXPECT_FALSE(g.t.shows_text(message));
    // Seven characters, one short of the rule, so the missing message is due to the focus and not
    // to the text being good.
    g.t.type_text("1234567");
    EXPECT_FALSE(g.t.shows_text(message));
    g.t.press("tab");
    EXPECT_TRUE(g.t.shows_text(message));
    g.t.click(field);
    // Wherever the click puts the caret, one more character makes eight, which the rule accepts.
    g.t.type_text("8");
    EXPECT_TRUE(g.t.shows_text(message));  // unchanged until the field is left
    g.t.press("tab");
    g.t.advance(1000);  // the error row closes, holding its message until it has
    EXPECT_FALSE(g.t.shows_text(message));
}

// The empty password field reads as empty: its placeholder is words, not a row of bullets that looks
// like a typed password.
TEST(LabelAndMessagesPage, TheEmptyPasswordFieldDoesNotLookFilled) {
    HeadlessGallery g(gallery_test::env({}), orvane::Theme::light(), Page::FieldSlots);
    g.filter("basic validation");
    EXPECT_TRUE(g.t.shows_text("Enter a password"));
    EXPECT_FALSE(g.t.shows_text("\u2022\u2022\u2022\u2022\u2022\u2022\u2022\u2022"));
}

// ------------------------------------------------------------------------------------ Checkbox Group

ui::ElementId option_of(const char* group, std::size_t i) {
    // An option is known by its group and its position, not by its key. Index 0 is "Email" in the
    // channel groups but "coding" in the Controlled group, and a change in a group's order changes
    // what the tests below click.
    return orvane::element_id::indexed(ui::ElementId(std::string_view(group)), "opt", i);
}

// Takes a whole element id, so it also serves options, whose ids are built from a group and an
// index. A missing node is reported and then read as False.
ui::Toggled checked_of(HeadlessGallery& g, const ui::ElementId& id) {
    const ui::AccessNode* node = g.t.access_node(id);
    EXPECT_NE(node, nullptr) << id.to_string();
    return node && node->props.checked ? *node->props.checked : ui::Toggled::False;
}

// All these groups read and write one set, checkbox_group. The channel groups know the keys email,
// sms and push, and the Controlled group knows coding, design and writing. Each shows just its own
// keys, but a change made in one must leave the others' keys in the set.
TEST(CheckboxGroupPage, TheFiveSharedSpecimensMoveTogether) {
    HeadlessGallery g(gallery_test::env({}), orvane::Theme::light(), Page::CheckboxGroup);
    g.t.resize({1280, 3200});
    g.filter("indeterminate, controlled, validation, vertical, horizontal");
    const auto email_everywhere = [&](ui::Toggled want) {
        for (const char* group : {"cbg-ind", "cbg-validate", "cbg-v", "cbg-h"})
            EXPECT_EQ(checked_of(g, option_of(group, 0)), want) << group;
    };
    email_everywhere(ui::Toggled::True);
    // The set holds only "email" at first, and a set that is neither empty nor as large as three
    // keys shows the dash.
    EXPECT_EQ(checked_of(g, ui::ElementId("cbg-all")), ui::Toggled::Mixed);
    // The Controlled caption names what its own group has selected, not the other groups' keys.
    EXPECT_TRUE(g.t.shows_text("Selected: None"));

    // "Coding" in the Controlled group joins the shared set.
    g.t.click(option_of("cbg-controlled", 0));
    EXPECT_EQ(g.gallery().checkbox_group, (gallery::KeySet{"email", "coding"}));
    EXPECT_TRUE(g.t.shows_text("Selected: coding"));
    // In the group's order, whatever the order of the clicks.
    g.t.click(option_of("cbg-controlled", 2));
    // The clicks come as 0, 2, 1, which is coding, writing, design. The caption must still read
    // coding, design, writing, so it cannot be a list of keys in the order they were added.
    g.t.click(option_of("cbg-controlled", 1));
    EXPECT_TRUE(g.t.shows_text("Selected: coding, design, writing"));
    // Takes writing and design out again, which leaves email and coding. That is two keys, so the
    // select-all is back at the dash.
    g.t.click(option_of("cbg-controlled", 2));
    g.t.click(option_of("cbg-controlled", 1));
    EXPECT_EQ(checked_of(g, ui::ElementId("cbg-all")), ui::Toggled::Mixed);

    // "Email" in the vertical group leaves it; every channel group follows.
    g.t.click(option_of("cbg-v", 0));
    EXPECT_EQ(g.gallery().checkbox_group, gallery::KeySet{"coding"});
    email_everywhere(ui::Toggled::False);
    // The channel key has gone and the Controlled group's key has stayed, so its caption does not
    // change.
    EXPECT_TRUE(g.t.shows_text("Selected: coding"));

    // The select-all: three keys of any kind show it selected.
    g.change([](gallery::Gallery& s) { s.checkbox_group = {"email", "sms", "coding"}; });
    EXPECT_EQ(checked_of(g, ui::ElementId("cbg-all")), ui::Toggled::True);
    g.t.click(ui::ElementId("cbg-all"));
    // Clicking a selected select-all empties the whole shared set, "coding" included, which is why
    // the Controlled caption falls back to "None".
    EXPECT_TRUE(g.gallery().checkbox_group.empty());
    EXPECT_TRUE(g.t.shows_text("Selected: None"));
    EXPECT_EQ(checked_of(g, ui::ElementId("cbg-all")), ui::Toggled::False);
    g.t.click(ui::ElementId("cbg-all"));
    // Clicking it again fills in the three channel keys only. "push" comes with them although its
    // option is disabled, since the disabling stops presses on the option and not a change of the
    // set.
    EXPECT_EQ(g.gallery().checkbox_group, (gallery::KeySet{"email", "sms", "push"}));
    EXPECT_TRUE(g.t.shows_text("Selected: None"));
    // The disabled "Push" shows ticked in every channel group.
    for (const char* group : {"cbg-ind", "cbg-validate", "cbg-v", "cbg-h"})
        EXPECT_EQ(checked_of(g, option_of(group, 2)), ui::Toggled::True) << group;
}

TEST(CheckboxGroupPage, ValidationAsksForAChannelOnlyWhileNoneIsPicked) {
    HeadlessGallery g(gallery_test::env({}), orvane::Theme::light(), Page::CheckboxGroup);
    g.filter("validation");
    // Lets a second pass before looking. A closing panel still holds its text, so reading at once
    // after a good pick could find the old message.
    const auto asks = [&] {
        g.t.advance(1000);  // the error panel opens or closes
        return g.t.shows_text("Pick at least one channel");
    };
    EXPECT_FALSE(asks());  // "Email" starts picked
    g.t.click(option_of("cbg-validate", 0));
    // The rest tests the empty set, so there is no point in going on if the click did not empty
    // it.
    ASSERT_TRUE(g.gallery().checkbox_group.empty());
    EXPECT_TRUE(asks());
    // Option 1 is another channel than the one removed: any channel satisfies the rule, not just
    // the "Email" it started with.
    g.t.click(option_of("cbg-validate", 1));
    EXPECT_FALSE(asks());
}

// ------------------------------------------------------------------------------------ Radio Group

TEST(RadioGroupPage, AChoiceInTheHorizontalGroupShowsInTheVerticalAndTheDisabledOne) {
    HeadlessGallery g(gallery_test::env({}), orvane::Theme::light(), Page::RadioGroup);
    g.t.resize({1280, 3200});
    g.filter("horizontal, disabled, vertical, controlled");
    // An option counts as picked only if its node says True, so one that is missing is reported
    // and counts as not picked.
    const auto picked = [&](const char* group, std::size_t i) { return checked_of(g, option_of(group, i)) == ui::Toggled::True; };
    for (const char* group : {"rg-h", "rg-d", "rg-v"}) EXPECT_TRUE(picked(group, 0)) << group;
    // The Controlled group has its own state: a plan kept by name in radio_plan. The other three
    // share an index in radio_sel, which is why their first option is picked here and this group's
    // second.
    EXPECT_TRUE(picked("rg-controlled", 1));
    EXPECT_TRUE(g.t.shows_text("Selected plan: Pro"));

    g.t.click(option_of("rg-h", 2));
    EXPECT_EQ(g.gallery().radio_sel, std::optional<std::size_t>(2));
    for (const char* group : {"rg-h", "rg-d", "rg-v"}) {
        EXPECT_TRUE(picked(group, 2)) << group;
        // The old choice has to go as the new one comes: a radio group with both ticked would pass
        // the line above.
        EXPECT_FALSE(picked(group, 0)) << group;
    }
    // The disabled group has no handler.
    g.t.click(option_of("rg-d", 1));
    // The disabled group follows the shared index but cannot change it. Option 1 is clicked
    // because 2 is already picked, so a press that got through would be seen.
    EXPECT_EQ(g.gallery().radio_sel, std::optional<std::size_t>(2));

    g.t.click(option_of("rg-controlled", 2));
    EXPECT_EQ(g.gallery().radio_plan, ui::SharedString("Teams"));
    EXPECT_TRUE(g.t.shows_text("Selected plan: Teams"));
}

// There are three values, at indices 0 to 2. Index 3 is the first one past the end and gives an
// empty text, as having no choice does, so a caller need not check the range first.
TEST(RadioGroupPage, SelectedValueIsEmptyForNoneAndOutOfRangeIndices) {
    using gallery::pages::radio_selected_value;
    EXPECT_EQ(radio_selected_value(0), "Free");
    EXPECT_EQ(radio_selected_value(2), "Enterprise");
    EXPECT_EQ(radio_selected_value(3), "");
    EXPECT_EQ(radio_selected_value(std::nullopt), "");
}

// ------------------------------------------------------------------------------------ Switch

class SwitchPage : public ::testing::Test {
protected:
    // The height keeps the sections that a test filters for inside the window, where they can be
    // clicked and their painted text found.
    SwitchPage() { g.t.resize({1280, 2400}); }
    ui::Toggled checked(std::string_view id) { return checked_of(g, ui::ElementId(id)); }
    // Whether the switch is where the focused part recorded its bounds.
    bool switch_focused(std::string_view id) {
        // Compares the bounds recorded for the focus with the switch's own. A switch that is not
        // on the page, or no recorded focus at all, gives false, the same as the focus being
        // elsewhere.
        const ui::AccessNode* node = g.t.access_node(ui::ElementId(id));
        const auto focused = orvane::util::focused_bounds(g.t.window(), g.app());
        return node && focused && *focused == node->bounds;
    }
    HeadlessGallery g{gallery_test::env({}), orvane::Theme::light(), Page::Switch};
};

TEST_F(SwitchPage, AnEmptyFlagMapShowsTheDefaults) {
    g.filter("group, controlled, form integration");
    // Nothing has been stored yet, so these values are the defaults that each switch falls back
    // to: Wi-Fi on, the others off. A default is thus not written to the map until someone clicks.
    EXPECT_EQ(checked("sw-g-wifi"), ui::Toggled::True);
    EXPECT_EQ(checked("sw-g-bt"), ui::Toggled::False);
    EXPECT_EQ(checked("sw-g-air"), ui::Toggled::False);
    EXPECT_EQ(checked("sw-gh-1"), ui::Toggled::True);
    EXPECT_TRUE(g.t.shows_text("Status: not selected"));
    EXPECT_EQ(checked("sw-form"), ui::Toggled::False);
    EXPECT_TRUE(g.t.shows_text("Toggle the required switch, then submit the live form field."));
    g.t.click(ui::ElementId("sw-g-bt"));
    // The flag's key, "sw-group-bt", is not the element's id, "sw-g-bt". Passing false as the
    // fallback makes sure that the click really stored a value.
    EXPECT_TRUE(g.gallery().demo_flag("sw-group-bt", false));
    EXPECT_EQ(checked("sw-g-bt"), ui::Toggled::True);
    // The disabled switches never move.
    g.filter("disabled");
    // One switch is on and the other off, so a press that got through would show whichever way it
    // moved them.
    g.t.click(ui::ElementId("sw-d-on"));
    g.t.click(ui::ElementId("sw-d-off"));
    EXPECT_EQ(checked("sw-d-on"), ui::Toggled::True);
    EXPECT_EQ(checked("sw-d-off"), ui::Toggled::False);
}

TEST_F(SwitchPage, ControlledAndRenderPropsFollowEachOtherAndTheWordsFollowThePointerAndFocus) {
    g.filter("controlled, render props");
    EXPECT_TRUE(g.t.shows_text("idle"));
    g.t.click(ui::ElementId("sw-controlled"));
    EXPECT_TRUE(g.gallery().demo_flag("sw-controlled", false));
    EXPECT_EQ(checked("sw-render"), ui::Toggled::True);
    EXPECT_TRUE(g.t.shows_text("Status: selected"));
    EXPECT_TRUE(g.t.shows_text("selected"));

    // The bounds are taken after the click, and the pointer goes 4 in from the left edge at half
    // height, which is well within the switch.
    const ui::Bounds render = g.bounds("sw-render");
    g.t.mouse_move({render.origin.x + 4, render.origin.y + render.size.height / 2});
    // The words are painted text, so a new frame has to be drawn before they can be read.
    g.t.redraw();
    EXPECT_TRUE(g.t.shows_text("selected + hovered"));
    // Moves the pointer off the switch first; otherwise the words would also say "hovered", and
    // the loop below would not find the text it waits for.
    g.t.mouse_move({1, 1});
    g.t.redraw();
    // Tab onto the switch: the keyboard moved the focus, so it is visible.
    for (int i = 0; i < 400 && !g.t.shows_text("selected + focus-visible"); ++i) g.t.press("tab");
    // The loop gives up after 400 presses, so a switch that Tab never reaches fails here instead
    // of hanging the test.
    EXPECT_TRUE(g.t.shows_text("selected + focus-visible"));
    g.t.press("space");
    EXPECT_FALSE(g.gallery().demo_flag("sw-controlled", true));
    EXPECT_TRUE(g.t.shows_text("Status: not selected"));
}

// Covers the blocked path twice, by mouse and by keyboard, and then the passing one. Blocking
// moves the focus to the switch, and a switch also reacts to keys, so the Enter that was meant for
// Submit must not flip it when the key comes up.
TEST_F(SwitchPage, TheFormDemoBlocksUntilTheSwitchIsOnAndAKeyboardSubmitFlipsNothing) {
    g.filter("form integration");
    // Reads the stored outcome and not the painted line, so that the store and the screen can be
    // checked apart.
    const auto outcome = [&] { return g.gallery().demo_text_value("sw-form-outcome"); };
    g.t.click(ui::ElementId("sw-form-submit"));
    EXPECT_EQ(outcome(), "Accept the terms before submitting");
    EXPECT_TRUE(g.t.shows_text("Accept the terms before submitting"));
    EXPECT_TRUE(switch_focused("sw-form"));
    // Enter on the focused Submit: the blocked submission moves the focus to the switch on the
    // release, and that release does not flip it.
    g.change([](gallery::Gallery& s) { s.set_demo_text_value("sw-form-outcome", ""); });
    // From the switch, where the blocked click left the focus, Tab leads to Submit. The outcome
    // was cleared just before, so the text found below has to come from the second submission.
    g.t.press("tab");
    ASSERT_FALSE(switch_focused("sw-form"));
    // The press is sent in two halves, because the submission and the move of the focus belong to
    // different ones.
    g.t.key_down("enter");
    g.t.key_up("enter");
    EXPECT_EQ(outcome(), "Accept the terms before submitting");
    EXPECT_TRUE(switch_focused("sw-form"));
    EXPECT_EQ(checked("sw-form"), ui::Toggled::False);
    // An unticked switch alone could have been flipped on and off again. With no entry in the map,
    // it was never flipped at all.
    EXPECT_FALSE(g.gallery().demo_flags.contains("sw-form"));

    // A click on the switch stores the flag the form is waiting for, so the same Submit now
    // passes.
    g.t.click(ui::ElementId("sw-form"));
    EXPECT_TRUE(g.gallery().demo_flag("sw-form", false));
    g.t.click(ui::ElementId("sw-form-submit"));
    EXPECT_EQ(outcome(), "terms=accepted");
    EXPECT_TRUE(g.t.shows_text("terms=accepted"));
}

// The form demo's switch says it blocks only once a submission finds it off: its label stays plain
// until then, and turns to the danger colour with the reason under it after.
TEST_F(SwitchPage, TheFormDemosLabelTurnsOnlyWhenASubmissionSaysWhy) {
    g.filter("form integration");
    // Collects the colours of the letters whose centres lie within the switch's row. It is called
    // again after the submission, since the row may have moved by then.
    const auto label_inks = [&] {
        const ui::Bounds row = g.bounds("sw-form");
        std::vector<ui::Hsla> inks;
        for (const ui::MonochromeSprite& s : g.t.scene().monochrome_sprites())
            if (row.contains(s.bounds.center())) inks.push_back(s.color);
        return inks;
    };
    const ui::Hsla danger = orvane::ActiveTheme::colors(g.app()).danger.color;
    std::vector<ui::Hsla> before = label_inks();
    // At least two are needed: one is dropped on the next line, and the loop after it must still
    // have something to check.
    ASSERT_GT(before.size(), 1u);
    // The mark is the last sprite painted in the row. It is left out because the test is about the
    // label, which has to be plain whatever colour the mark has.
    before.pop_back();  // the required mark
    for (const ui::Hsla& ink : before) EXPECT_NE(ink, danger);
    EXPECT_FALSE(g.t.shows_text("Fill in this field."));
    g.t.click(ui::ElementId("sw-form-submit"));
    g.t.advance(400);
    // Nothing is dropped this time: the label and the required mark must now both wear the danger
    // colour.
    for (const ui::Hsla& ink : label_inks()) EXPECT_EQ(ink, danger);
    EXPECT_TRUE(g.t.shows_text("Fill in this field."));
}

// The Switch and Slider form demos each report their own submission, never the other's.
TEST_F(SwitchPage, ItsOutcomeLineIsItsOwnAndTheSlidersIsTheSliders) {
    (void)g.apply("seq=1\npage=Switch\nsection=form integration\n");
    // This refused submission comes first so that the Switch page has an outcome in store, which
    // the Slider page could wrongly pick up.
    g.t.click(ui::ElementId("sw-form-submit"));
    EXPECT_TRUE(g.t.shows_text("Accept the terms before submitting"));
    (void)g.apply("seq=2\npage=Slider\nsection=form example\n");
    // The Slider form has not been submitted yet, so it must still show its opening line.
    EXPECT_TRUE(g.t.shows_text("Nothing submitted yet"));
    g.t.click(ui::ElementId("sl-form-submit"));
    EXPECT_TRUE(g.t.shows_text("Submitted: min=20, max=70"));
    (void)g.apply("seq=3\npage=Switch\nsection=form integration\n");
    // The outcome outlives the visit to another page, and the Slider's later submission has not
    // overwritten it.
    EXPECT_TRUE(g.t.shows_text("Accept the terms before submitting"));
    EXPECT_FALSE(g.t.shows_text("min=20, max=70"));
}

// A refused submission shows its message under the switch, and the stage centres its content, so the
// message and the 4 px above it lift the switch by half their height; a passed one puts it back.
TEST_F(SwitchPage, ASubmissionsOutcomeNeverMovesTheFormDown) {
    g.filter("form integration");
    const ui::Bounds before = *g.t.bounds_of(ui::ElementId("sw-form"));
    g.t.click(ui::ElementId("sw-form-submit"));
    // Lets the message finish opening, so that its full height is measured and not a step on the
    // way.
    g.t.advance(500);
    const auto message = g.t.bounds_of(orvane::element_id::scoped("sw-form", "field-error-panel"));
    ASSERT_TRUE(message);
    // Old y minus new y is positive when the switch has moved up. A message 20 high adds 24 to the
    // centred content, so the switch rises by 12.
    EXPECT_NEAR(before.origin.y - g.t.bounds_of(ui::ElementId("sw-form"))->origin.y, (message->size.height + 4) / 2, 0.5);
    g.t.click(ui::ElementId("sw-form"));
    g.t.click(ui::ElementId("sw-form-submit"));
    g.t.advance(500);
    // Exact equality, not a near match: once the submission passes, no leftover height of the
    // closed message may remain.
    EXPECT_EQ(g.t.bounds_of(ui::ElementId("sw-form"))->origin.y, before.origin.y);
}

// The line under the form is a plain paragraph: the opening hint reads on one line, starting under the
// switch, and a long outcome wraps instead of running on.
TEST_F(SwitchPage, TheHintTakesOneLineAndALongOutcomeWraps) {
    g.filter("form integration");
    // Finds the first painted text that is equal to the given one and returns where it lies. A
    // wrapped text is still one entry with one box, so its height tells whether it took more than
    // a line.
    const auto painted = [&](std::string_view text) -> std::optional<ui::Bounds> {
        for (const auto& p : g.t.window().painted_texts())
            if (p.text.view() == text) return p.bounds;
        return std::nullopt;
    };
    const auto hint = painted("Toggle the required switch, then submit the live form field.");
    ASSERT_TRUE(hint);
    // The limit of 24 leaves room for one line and is used both ways: the hint has to stay within
    // it and the long outcome has to exceed it.
    EXPECT_LE(hint->size.height, 24);
    EXPECT_EQ(hint->left(), g.t.bounds_of(ui::ElementId("sw-form"))->left());
    // Makes 6 + 12 * 33 = 402 characters, with spaces between the words where the line can break.
    std::string long_outcome = "terms=";
    for (int i = 0; i < 12; ++i) long_outcome += "accepted and then accepted again ";
    // Written straight into the store, since the form itself would not produce so long an outcome.
    g.change([&](gallery::Gallery& s) { s.set_demo_text_value("sw-form-outcome", long_outcome); });
    const auto outcome = painted(long_outcome);
    ASSERT_TRUE(outcome);
    EXPECT_GT(outcome->size.height, 24);
    // Together with the height above, this shows that the text broke into lines within the width
    // instead of running on.
    EXPECT_LE(outcome->size.width, 720);
}

// ------------------------------------------------------------------------------------ Fieldset

TEST(FieldsetPageRules, NameAndBioCountCharacters) {
    using gallery::pages::profile_bio_rule;
    using gallery::pages::profile_name_rule;
    // Each message names the least length that passes, so the texts below stand right at the
    // limit: two and three characters for the name, nine and ten for the bio.
    const std::optional<ui::SharedString> name_short("Name must be at least 3 characters");
    const std::optional<ui::SharedString> bio_short("Bio must be at least 10 characters");
    EXPECT_EQ(profile_name_rule(""), name_short);
    EXPECT_EQ(profile_name_rule("Al"), name_short);
    EXPECT_EQ(profile_name_rule("Ada"), std::nullopt);
    EXPECT_EQ(profile_name_rule("\u00c9\u00e9\u00e9"), std::nullopt);  // three characters in six bytes
    EXPECT_EQ(profile_bio_rule("123456789"), bio_short);
    EXPECT_EQ(profile_bio_rule("1234567890"), std::nullopt);
    EXPECT_EQ(profile_bio_rule("\u00e9\u00e9\u00e9\u00e9\u00e9"), bio_short);  // ten bytes, five characters
}

// Opens on the "Usage" section, which most of the tests use; the one for the surface fieldset sets
// its own filter. The helpers find a field by its key, and the toast helpers read the shared
// store.
class FieldsetPage : public ::testing::Test {
protected:
    FieldsetPage() {
        g.t.resize({1280, 2400});
        g.filter("usage");
    }
    // Looks the field up without making it, so the section that holds the key must have been built
    // before. An unknown key would have no entry to read.
    ui::Handle<orvane::InputState> state(const char* key) { return g.gallery().demo_inputs.find(key)->second; }
    // The input's element id comes from its entity id, which differs from run to run, so it is
    // worked out from the state and not written down.
    ui::ElementId field(const char* key) { return {"input", state(key).entity_id()}; }
    bool focused(const char* key) { return state(key).read(g.app()).focus_handle().is_focused(g.t.window()); }
    std::string text(const char* key) { return std::string(state(key).read(g.app()).value()); }
    // Adds to what the field holds and does not replace it: the click puts the caret after the
    // existing text, and some tests below finish a half-typed address that way.
    void type_into(const char* key, std::string_view typed) {
        g.t.click(field(key));
        g.t.type_text(typed);
    }
    std::vector<std::string> toasts() {
        std::vector<std::string> out;
        // The titles are copied into strings, so the list stays good when later steps change the
        // store. The newest toast comes first.
        for (const orvane::ToastData& t : orvane::toast_store(g.app()).read(g.app()).toasts()) out.emplace_back(t.title.view());
        return out;
    }
    // The newest toast's description.
    std::string toast_description() {
        const auto& all = orvane::toast_store(g.app()).read(g.app()).toasts();
        // Gives an empty string both when there is no toast and when the newest one has no
        // description, so front is never called on an empty list.
        return all.empty() || !all.front().description ? std::string() : std::string(all.front().description->view());
    }
    HeadlessGallery g{gallery_test::env({}), orvane::Theme::light(), Page::Fieldset};
};

// These must match the page's wording to the letter. They are strings and not views, so that a
// test can put them straight into the list it compares with toasts().
const std::string NAME_MESSAGE = "Name must be at least 3 characters";
const std::string BIO_MESSAGE = "Bio must be at least 10 characters";
const std::string INVALID = "Validation failed \u2014 see the field messages";
const std::string SUBMITTED = "Form submitted successfully!";
const std::string BAD_EMAIL = "Please enter a valid email address";
const std::string REQUIRED = "Fill in this field.";

TEST_F(FieldsetPage, SavingEmptyFieldsShowsBothMessagesFocusesNameAndCancelHidesThem) {
    g.t.click(ui::ElementId("fs-submit"));
    EXPECT_TRUE(g.t.shows_text(NAME_MESSAGE));
    EXPECT_TRUE(g.t.shows_text(BIO_MESSAGE));
    // Both fields block, and the focus goes to the first of them.
    EXPECT_TRUE(focused("fs-name"));
    EXPECT_EQ(toasts(), std::vector<std::string>{INVALID});

    // The name gets a text so that Cancel has something to undo, and one that is still too short,
    // so the message does not go just because the name became valid.
    type_into("fs-name", "Al");
    g.t.click(ui::ElementId("fs-cancel"));
    g.t.advance(1000);  // the error rows close
    EXPECT_FALSE(g.t.shows_text(NAME_MESSAGE));
    EXPECT_FALSE(g.t.shows_text(BIO_MESSAGE));
    EXPECT_EQ(text("fs-name"), "");  // as it started
    // The toast closes after its 4 seconds.
    g.t.advance(4000);
    // Along with the second waited above, five seconds have passed since the toast appeared, which
    // is more than its four.
    EXPECT_TRUE(toasts().empty());
}

TEST_F(FieldsetPage, ValidInputSubmitsByButtonAndByEnterInNameWhileEnterInBioAddsALine) {
    // Name and bio are both just long enough: three characters, though four bytes, and ten digits.
    type_into("fs-name", "\u00c9mi");
    type_into("fs-email", "emi@example.com");
    type_into("fs-bio", "0123456789");
    g.t.click(ui::ElementId("fs-submit"));
    EXPECT_EQ(toasts(), std::vector<std::string>{SUBMITTED});
    // The toast names what went.
    EXPECT_EQ(toast_description(), "name=\u00c9mi, email=emi@example.com, bio=0123456789");

    g.t.click(field("fs-bio"));
    g.t.press("enter");
    EXPECT_EQ(text("fs-bio"), "0123456789\n");
    // The line break went into the text and no second toast came, so Enter in this field did not
    // submit as well.
    EXPECT_EQ(toasts().size(), 1u);
    g.t.click(field("fs-name"));
    g.t.press("enter");
    // Enter in the single-line name field submits. The bio now ends in a line break, which does
    // not stop it.
    EXPECT_EQ(toasts(), (std::vector<std::string>{SUBMITTED, SUBMITTED}));
}

// The Email field takes the same address check as the Form page's: text that is no address blocks,
// by button and by Enter, and says why under the field.
TEST_F(FieldsetPage, AnEmailThatIsNoAddressBlocksAndSaysSo) {
    type_into("fs-name", "Jane Doe");
    type_into("fs-email", "abc");
    type_into("fs-bio", "I build UI kits.");
    g.t.click(ui::ElementId("fs-submit"));
    EXPECT_EQ(toasts(), std::vector<std::string>{INVALID});
    EXPECT_TRUE(g.t.shows_text(BAD_EMAIL));
    // The focus skips the valid name and goes to the field that blocks, so the Enter that follows
    // is pressed in Email.
    EXPECT_TRUE(focused("fs-email"));
    g.t.press("enter");
    EXPECT_EQ(toasts(), (std::vector<std::string>{INVALID, INVALID}));
    type_into("fs-email", "@example.com");
    g.t.press("enter");
    EXPECT_EQ(toasts().front(), SUBMITTED);
    EXPECT_EQ(toast_description(), "name=Jane Doe, email=abc@example.com, bio=I build UI kits.");
}

// The fieldset on a surface saves through its own form: empty and bad fields block with their
// messages, and a save by button or by Enter names what it saved.
TEST_F(FieldsetPage, TheSurfaceFieldsetSavesWhatItsFieldsShow) {
    g.filter("in surface");
    g.t.click(ui::ElementId("fset-save"));
    EXPECT_EQ(toasts(), std::vector<std::string>{INVALID});
    // An empty field gets the "fill in" message and a filled but bad one gets its own, as the
    // address does further down.
    EXPECT_TRUE(g.t.shows_text(REQUIRED));
    EXPECT_TRUE(focused("fset-name"));

    type_into("fset-name", "John Doe");
    type_into("fset-email", "john");
    g.t.press("enter");
    // The count shows that Enter made a second attempt; the title alone could be that of the first
    // toast.
    EXPECT_EQ(toasts().size(), 2u);
    EXPECT_EQ(toasts().front(), INVALID);
    EXPECT_TRUE(g.t.shows_text(BAD_EMAIL));

    type_into("fset-email", "@example.com");
    g.t.click(ui::ElementId("fset-save"));
    EXPECT_EQ(toasts().front(), SUBMITTED);
    // The description is made from the finished address, "john" and the part added later, so it is
    // the fields' present text that is saved.
    EXPECT_EQ(toast_description(), "name=John Doe, email=john@example.com");
    g.t.click(field("fset-name"));
    g.t.press("enter");
    // Two blocked attempts and two saves, one by the button and one by Enter.
    EXPECT_EQ(toasts().size(), 4u);
    EXPECT_EQ(toasts().front(), SUBMITTED);
}

// Name and bio are valid and Email is left empty, so Email blocks. The attempt is made on the
// key's press, but the focus moves only on its release: moved sooner, it would hand that release
// to the Email field.
TEST_F(FieldsetPage, ABlockedEnterMovesTheFocusOnItsReleaseWithoutActivatingTheField) {
    type_into("fs-name", "Ada");
    type_into("fs-bio", "0123456789");
    g.t.click(field("fs-name"));
    g.t.key_down("enter");
    EXPECT_EQ(toasts(), std::vector<std::string>{INVALID});
    EXPECT_TRUE(focused("fs-name"));  // the focus waits for the release
    g.t.key_up("enter");
    EXPECT_TRUE(focused("fs-email"));
    EXPECT_EQ(text("fs-email"), "");
    // Still one toast, so the release did not set off a second attempt from the field that has
    // just taken the focus.
    EXPECT_EQ(toasts(), std::vector<std::string>{INVALID});
    EXPECT_FALSE(g.t.shows_text(NAME_MESSAGE));
}

}  // namespace
