// The Autocomplete page in the headless gallery: every section answers a section filter, every specimen
// key a preview; the Controlled section echoes a picked key, the Usage selection keeps its pick order
// across a page switch, and the open-state button opens and closes the list from outside.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "../pages/section_sweep.hpp"
#include "../shell/shell_fixture.hpp"
#include "app/gallery.hpp"
#include "orvane/components/autocomplete.hpp"
#include "orvane/element_id.hpp"
#include "ui/input.hpp"
#include "ui/window.hpp"

namespace {

using gallery::Page;
using gallery_test::HeadlessGallery;

// Specimen key -> the demo key of an autocomplete it holds ("@ac" for the Gallery's own entity).
const std::vector<std::pair<std::string, std::string>> AUTOCOMPLETE_SPECIMENS = {
    {"ac-main", "@ac"},
    {"ac-variant-Primary", "ac-primary"},
    {"ac-variant-Secondary", "ac-secondary"},
    {"ac-full-width", "ac-full"},
    {"ac-description", "ac-desc"},
    {"ac-required", "ac-required"},
    {"ac-disabled", "ac-disabled"},
    {"ac-disabled-options", "ac-disabled-opts"},
    {"ac-empty-collection", "ac-empty"},
    {"ac-sections", "ac-sections"},
    {"ac-multiple-select", "ac-multi-select"},
    {"ac-controlled", "ac-controlled"},
    {"ac-controlled-multiple", "ac-ctl-multi"},
    {"ac-controlled-open", "ac-open"},
    {"ac-async-filtering", "ac-async"},
    {"ac-custom-indicator", "ac-indicator"},
    {"ac-custom-value", "ac-custom"},
    {"ac-in-surface", "ac-surface"},
    {"ac-virtualization", "ac-virtual"},
    {"ac-placement-top", "ac-placement-top"},
    {"ac-long-value", "ac-long-value"},
    {"ac-box-customisation", "ac-custom-box"},
    {"ac-hover-colours", "ac-hover-colours"},
    {"ac-styling", "ac-styling"},
};

// Returns the text state behind a demo key, from which the element ids are derived. "@ac" stands
// for the entity the Gallery holds itself; other keys go through demo_text inside a change, as
// that call needs a mutable Gallery. The handle found starts with is just a value to overwrite.
// The lookups work because the page and the test get the same state for the same key.
ui::Handle<orvane::InputState> search_state(HeadlessGallery& g, const std::string& key) {
    if (key == "@ac") return g.gallery().ac_entity;
    ui::Handle<orvane::InputState> found = g.gallery().input_name;
    g.change([&](gallery::Gallery& gal) { found = gal.demo_text(key, "", g.app()); });
    return found;
}

// Ids are scoped by the state's entity id, so several autocompletes on one page keep their
// triggers and lists apart.
ui::ElementId part(const ui::Handle<orvane::InputState>& s, std::string_view name) {
    return orvane::element_id::scoped(orvane::autocomplete::base_id(s.entity_id()), name);
}
// Nests three scopes below the base id: "list", then "opt", then the option's key. The order must
// match the one the component uses, or clicks on rows find no element.
ui::ElementId row(const ui::Handle<orvane::InputState>& s, std::string_view key) {
    return orvane::element_id::scoped(orvane::element_id::scoped(part(s, "list"), "opt"), key);
}

TEST(AutocompletePage, EverySectionAnswersItsTitleAsSectionFilter) {
    gallery_test::expect_sections_answer_filters(
        Page::Autocomplete,
        {"Usage", "Variants", "Full Width", "With Description", "Required", "Disabled", "With Disabled Options",
         "Allows Empty Collection", "With Sections", "Multiple Select", "Controlled", "Controlled Multiple",
         "Controlled Open State", "Asynchronous Filtering", "Custom Indicator", "Custom Value", "In Surface",
         "Virtualization", "Placement", "Long Selected Value", "Box Customisation", "Hover Colours",
         "Styling Overrides"});
}

TEST(AutocompletePage, EverySpecimenKeyAnswersAPreview) {
    HeadlessGallery g(gallery_test::env({}), orvane::Theme::light(), Page::Autocomplete);
    for (const auto& [key, demo] : AUTOCOMPLETE_SPECIMENS) {
        // The section text is empty and the specimen key does the selecting, so the trigger looked
        // up next has to come from that specimen's preview.
        g.filter("", key, true);
        EXPECT_TRUE(g.t.bounds_of(part(search_state(g, demo), "trigger")).has_value()) << key;
    }
    // "cb-main" is a Combo Box specimen, so on this page it must leave the Usage trigger undrawn.
    // This guards the loop above: its checks would prove little if a trigger were drawn under any
    // key.
    g.filter("", "cb-main", true);
    EXPECT_FALSE(g.t.bounds_of(part(search_state(g, "@ac"), "trigger")).has_value());
}

TEST(AutocompletePage, PickingPythonEchoesItsKey) {
    HeadlessGallery g(gallery_test::env({}), orvane::Theme::light(), Page::Autocomplete);
    g.filter("controlled");
    EXPECT_TRUE(g.t.shows_text("Nothing picked yet"));
    const auto state = search_state(g, "ac-controlled");
    // The list has to be open before the keys are sent, so that they filter its options.
    g.t.click(part(state, "trigger"));
    // Each key and its text in one batch, as the platform delivers them; the next frame seats the cursor.
    for (const char ch : std::string_view("py")) {
        ui::Keystroke k{ui::SharedString(std::string(1, ch)), {}, std::string(1, ch)};
        g.t.window().on_input(ui::KeyDownInput{k, false});
        g.t.window().on_input(ui::TextInput{std::string(1, ch)});
        g.t.window().on_input(ui::KeyUpInput{k});
        g.t.draw();
    }
    // Enter picks from the options that "py" leaves, so the echo shows the option's key and not
    // the typed text.
    g.t.press("enter");
    g.t.draw();
    EXPECT_TRUE(g.t.shows_text("Picked: python"));
    // The typed text is stored under its own key and still reads "py" after the pick, apart from
    // the picked "python".
    EXPECT_EQ(g.gallery().demo_text_value("ac-typed"), "py");
}

TEST(AutocompletePage, TheUsageSelectionKeepsItsOrderAcrossAPageSwitch) {
    HeadlessGallery g(gallery_test::env({}), orvane::Theme::light(), Page::Autocomplete);
    g.filter("usage");
    const auto state = search_state(g, "@ac");
    g.t.click(part(state, "trigger"));
    // Texas is picked before Florida on purpose: sorted by name the result would read "Florida,
    // Texas", so the description checked at the end can tell pick order from alphabetical order.
    // The second row is clicked without reopening the list, which relies on the list staying open
    // after a pick.
    g.t.click(row(state, "texas"));
    g.t.click(row(state, "florida"));
    g.t.press("escape");
    // Two separate changes, so the page is really left before it is shown again. The selection
    // must outlive that, and so must the entity: the state handle taken earlier is used again for
    // the trigger's id.
    g.change([](gallery::Gallery& gal) { gal.current_page = Page::Switch; });
    g.change([](gallery::Gallery& gal) { gal.current_page = Page::Autocomplete; });
    g.filter("usage");
    // The selection is read from the trigger's accessibility description. The node is a pointer
    // that is null when the trigger is not drawn, hence the fatal assertion before it is used.
    const ui::AccessNode* trigger = g.t.access_node(part(state, "trigger"));
    ASSERT_TRUE(trigger);
    EXPECT_EQ(trigger->props.description.value_or(""), "Texas, Florida");
}

// The autocomplete a column packs (Controlled Open State) is as wide as the one in the column of fields
// above it (Controlled Multiple).
TEST(AutocompletePage, PackedAndColumnedTriggersAreAsWide) {
    HeadlessGallery g(gallery_test::env({}), orvane::Theme::light(), Page::Autocomplete);
    g.t.resize({1280, 4000});
    // This text occurs in several titles, "Controlled Multiple" and "Controlled Open State" among
    // them, so both triggers are laid out together and can be measured without changing the
    // filter.
    g.filter("controlled");
    const auto multiple = g.t.bounds_of(part(search_state(g, "ac-ctl-multi"), "trigger"));
    const auto open = g.t.bounds_of(part(search_state(g, "ac-open"), "trigger"));
    // Both results are optionals and are dereferenced next, so the test must stop here if either
    // trigger is absent.
    ASSERT_TRUE(multiple && open);
    EXPECT_EQ(open->size.width, multiple->size.width);
}

TEST(AutocompletePage, TheOpenButtonOpensAndClosesTheList) {
    HeadlessGallery g(gallery_test::env({}), orvane::Theme::light(), Page::Autocomplete);
    g.filter("controlled open state");
    // One lookup serves the whole test, since the entity id behind the list's id does not change
    // as the list opens and closes.
    const auto state = search_state(g, "ac-open");
    EXPECT_TRUE(g.t.shows_text("Closed"));
    g.t.click("ac-open-btn");
    // One frame is enough for the opened list to have bounds. After the closing click the test
    // advances the clock instead, which gives the list time to leave the screen before its absence
    // is checked.
    g.t.draw();
    EXPECT_TRUE(g.t.bounds_of(part(state, "list")).has_value());
    g.t.click("ac-open-btn");
    g.t.advance(300);
    EXPECT_FALSE(g.t.bounds_of(part(state, "list")).has_value());
    EXPECT_TRUE(g.t.shows_text("Closed"));
}

}  // namespace
