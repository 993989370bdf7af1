// The Combo Box page in the headless gallery: every section answers a section filter, every specimen
// key a preview; a pick echoes its key, Enter in the Form Value field submits the picked key while Save
// and Enter say why they refuse unmatched text (the list the refusal opens leaves that in view), a cleared
// controlled selection stays cleared across a page switch, and the thousand-row list reaches its end.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "../pages/section_sweep.hpp"
#include "../shell/shell_fixture.hpp"
#include "app/gallery.hpp"
#include "orvane/components/combo_box.hpp"
#include "orvane/element_id.hpp"
#include "pages/components/pickers/picker_pages.hpp"

namespace {

using gallery::Page;
using gallery_test::HeadlessGallery;

// Specimen key -> the demo key of a combo box it holds.
const std::vector<std::pair<std::string, std::string>> COMBO_SPECIMENS = {
    {"cb-main", "cb-usage"},
    {"cb-full-width", "cb-full"},
    {"cb-description", "cb-desc"},
    {"cb-required", "cb-required"},
    {"cb-disabled", "cb-disabled"},
    {"cb-disabled-options", "cb-disabled-opts"},
    {"cb-sections", "cb-sections"},
    {"cb-controlled", "cb-controlled"},
    {"cb-controlled-input", "cb-input"},
    {"cb-async-loading", "cb-async"},
    {"cb-default-selected", "cb-default-key"},
    {"cb-allows-custom-value", "cb-custom"},
    {"cb-custom-indicator", "cb-indicator"},
    {"cb-custom-value", "cb-custom-value"},
    {"cb-custom-filtering", "cb-filter"},
    {"cb-menu-trigger", "cb-mt-manual"},
    {"cb-form-value", "cb-form"},
    {"cb-validation-behavior", "cb-vb-allow"},
    {"cb-custom-validation", "cb-validate"},
    {"cb-read-only", "cb-readonly"},
    {"cb-multiple-selection", "cb-multi-sel"},
    {"cb-in-surface", "cb-surface"},
    {"cb-placement-top", "cb-placement-top"},
    {"cb-box-customisation", "cb-custom-box"},
    {"cb-min-width", "cb-min-width"},
    {"cb-virtualization", "cb-virtual"},
    {"cb-controlled-selection", "cb-ctl-sel"},
    {"cb-value-render", "cb-value"},
    {"cb-long-value", "cb-long-value"},
    {"cb-basic-usage", "cb-basic"},
    {"cb-styling", "cb-styling"},
};

ui::Handle<orvane::InputState> text_state(HeadlessGallery& g, const std::string& key) {
    ui::Handle<orvane::InputState> found = g.gallery().input_name;
    g.change([&](gallery::Gallery& gal) { found = gal.demo_text(key, "", g.app()); });
    return found;
}

ui::ElementId field(const ui::Handle<orvane::InputState>& s) {
    return orvane::element_id::scoped(orvane::combo_box::base_id(s.entity_id()), "field");
}
ui::ElementId combo_row(const ui::Handle<orvane::InputState>& s, std::string_view key) {
    return orvane::element_id::scoped(orvane::element_id::scoped(orvane::combo_box::base_id(s.entity_id()), "item"), key);
}
ui::ElementId input(const ui::Handle<orvane::InputState>& s) { return {"input", s.entity_id()}; }

TEST(ComboBoxPage, EverySectionAnswersItsTitleAsSectionFilter) {
    gallery_test::expect_sections_answer_filters(
        Page::ComboBox,
        {"Usage", "Full Width", "With Description", "Required", "Disabled", "With Disabled Options", "With Sections",
         "Controlled", "Controlled Input Value", "Asynchronous Loading", "Default Selected Key", "Allows Custom Value",
         "Custom Indicator", "Custom Value", "Custom Filtering", "Menu Trigger", "Form Value", "Validation Behavior",
         "Custom Validation", "Read Only", "Multiple Selection", "In Surface", "Placement", "Box Customisation",
         "Minimum Width", "Virtualization", "Controlled Selection", "Value Render Props", "Long Value Content",
         "Basic Usage", "Styling Overrides"});
}

TEST(ComboBoxPage, EverySpecimenKeyAnswersAPreviewAndAStateKeyDoesNot) {
    HeadlessGallery g(gallery_test::env({}), orvane::Theme::light(), Page::ComboBox);
    for (const auto& [key, demo] : COMBO_SPECIMENS) {
        g.filter("", key, true);
        EXPECT_TRUE(g.t.bounds_of(field(text_state(g, demo))).has_value()) << key;
    }
    g.filter("", "cb-filter", true);
    EXPECT_FALSE(g.t.bounds_of(field(text_state(g, "cb-filter"))).has_value());
    g.filter("custom", std::nullopt, true);
    EXPECT_TRUE(g.t.bounds_of(field(text_state(g, "cb-custom"))).has_value());  // the first title holding it
}

TEST(ComboBoxPage, PickingPythonEchoesItsKey) {
    HeadlessGallery g(gallery_test::env({}), orvane::Theme::light(), Page::ComboBox);
    g.filter("controlled");
    EXPECT_TRUE(g.t.shows_text("Nothing picked yet"));
    const auto state = text_state(g, "cb-controlled");
    g.t.click(input(state));
    g.t.draw();
    g.t.click(combo_row(state, "python"));
    g.t.draw();
    EXPECT_TRUE(g.t.shows_text("Picked: python"));
    EXPECT_EQ(state.read(g.app()).value(), "Python");
}

TEST(ComboBoxPage, EnterWithTarnPickedSubmitsItsKey) {
    HeadlessGallery g(gallery_test::env({}), orvane::Theme::light(), Page::ComboBox);
    g.filter("form value");
    const auto state = text_state(g, "cb-form");
    g.t.click(input(state));
    g.t.press("enter");  // nothing picked: the required field blocks it
    g.t.draw();
    EXPECT_TRUE(g.t.shows_text("Nothing submitted yet"));
    g.t.type_text("ta");
    g.t.press("down");
    g.t.press("enter");  // picks Tarn; the open list keeps this Enter
    g.t.press("enter");  // the closed field leaves it to the form
    g.t.draw();
    EXPECT_TRUE(g.t.shows_text("Submitted: tarn"));
}

// Text in the Form Value field that matches no language is no pick: Save and Enter each refuse it
// with the field's message.
TEST(ComboBoxPage, SaveAndEnterSayWhyTheyRefuseUnmatchedText) {
    for (const bool by_enter : {false, true}) {
        SCOPED_TRACE(by_enter ? "enter" : "save");
        HeadlessGallery g(gallery_test::env({}), orvane::Theme::light(), Page::ComboBox);
        g.filter("form value");
        const auto state = text_state(g, "cb-form");
        g.t.click(input(state));
        g.t.type_text("zzz");
        if (by_enter) {
            g.t.press("enter");
        } else {
            g.t.click(HeadlessGallery::element("cb-form-submit"));
        }
        g.t.advance(500);
        EXPECT_TRUE(g.t.shows_text("Fill in this field."));
        EXPECT_TRUE(g.t.shows_text("Nothing submitted yet"));
    }
}

// An empty Save gives the field the focus, which opens its list: clear of the message, not over it.
TEST(ComboBoxPage, TheListAnEmptySaveOpensLeavesTheMessageInView) {
    HeadlessGallery g(gallery_test::env({}), orvane::Theme::light(), Page::ComboBox);
    g.t.resize({1280, 1400});  // room for the list below the field
    g.filter("form value");
    const auto state = text_state(g, "cb-form");
    g.t.click(HeadlessGallery::element("cb-form-submit"));
    g.t.advance(500);
    EXPECT_TRUE(g.t.shows_text("Fill in this field."));
    const auto base = orvane::combo_box::base_id(state.entity_id());
    const auto panel = g.t.bounds_of(orvane::element_id::scoped(base, "panel"));
    const auto group = g.t.bounds_of(field(state));
    ASSERT_TRUE(panel && group);
    EXPECT_GE(panel->top(), group->bottom());
}

TEST(ComboBoxPage, AClearedValueKeepsNoLanguageSelectedAcrossAPageSwitch) {
    HeadlessGallery g(gallery_test::env({}), orvane::Theme::light(), Page::ComboBox);
    g.filter("value render props");
    const auto state = text_state(g, "cb-value");
    EXPECT_EQ(state.read(g.app()).value(), "Tarn");
    EXPECT_FALSE(g.t.shows_text("No language selected"));
    g.t.click(input(state));
    g.t.press("ctrl-a");
    g.t.press("backspace");
    g.t.draw();
    EXPECT_TRUE(g.t.shows_text("No language selected"));
    g.change([](gallery::Gallery& gal) { gal.current_page = Page::Switch; });
    g.change([](gallery::Gallery& gal) { gal.current_page = Page::ComboBox; });
    g.filter("value render props");
    EXPECT_TRUE(g.t.shows_text("No language selected"));
}

TEST(ComboBoxPage, TheVirtualListReachesItsLastUser) {
    HeadlessGallery g(gallery_test::env({}), orvane::Theme::light(), Page::ComboBox);
    g.filter("virtualization");
    const auto state = text_state(g, "cb-virtual");
    g.t.click(input(state));
    g.t.draw();
    EXPECT_TRUE(g.t.bounds_of(combo_row(state, "user-0")).has_value());
    EXPECT_FALSE(g.t.bounds_of(combo_row(state, "user-999")).has_value());  // only the rows in view are built
    g.t.press("end");
    g.t.draw();
    EXPECT_TRUE(g.t.bounds_of(combo_row(state, "user-999")).has_value());
}

// A combo box a column packs is as wide as one in a column of fields, unless it names a smaller floor.
TEST(ComboBoxPage, PackedComboBoxesAreAsWideAsAFieldColumnOrTheirNamedFloor) {
    HeadlessGallery g(gallery_test::env({}), orvane::Theme::light(), Page::ComboBox);
    g.t.resize({1280, 4000});
    const auto width_in = [&](std::string_view section, const std::string& key) {
        g.filter(section);
        const auto bounds = g.t.bounds_of(field(text_state(g, key)));
        EXPECT_TRUE(bounds) << key;
        return bounds ? bounds->size.width : 0.0f;
    };
    const float in_field_col = width_in("with sections", "cb-sections");
    EXPECT_EQ(width_in("controlled", "cb-controlled"), in_field_col);
    EXPECT_EQ(width_in("controlled", "cb-input"), in_field_col);
    const float compact = width_in("minimum width", "cb-min-width");
    EXPECT_LT(compact, orvane::TRIGGER_MIN_WIDTH);
    EXPECT_GE(compact, 120);
}

TEST(ComboBoxPage, TheCustomValidationTakesOnlyAListedLanguage) {
    HeadlessGallery g(gallery_test::env({}), orvane::Theme::light(), Page::ComboBox);
    g.filter("custom validation");
    const auto state = text_state(g, "cb-validate");
    // Exact and case-sensitive over the whole text; the empty text passes. Each text differs from the
    // one before it, so leaving the field commits it.
    for (const auto& [text, passes] : std::vector<std::pair<const char*, bool>>{
             {"Tarn", true}, {"Zig", false}, {"tarn", false}, {"Kotlin", true}, {"", true}}) {
        g.t.click(input(state));
        g.t.press("ctrl-a");
        g.t.press("backspace");
        g.t.type_text(text);
        g.t.press("tab");     // leaving the field commits what it shows
        g.t.advance(1000);  // a closing error row holds its message until it has closed
        EXPECT_EQ(g.t.shows_text("Pick one of the listed languages"), !passes) << text;
    }
}

}  // namespace
