// The Input Group page in the headless gallery: every section answers a section filter, every
// specimen key answers a preview, the password toggle unmasks and masks, and a reset brings the
// seeds back.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "../pages/section_sweep.hpp"
#include "../shell/shell_fixture.hpp"
#include "app/gallery.hpp"
#include "orvane/components/input.hpp"
#include "pages/components/forms/text_input_pages.hpp"
#include "pages/scaffold.hpp"

namespace {

using gallery::Page;
using gallery_test::HeadlessGallery;

// The sweep over section titles and the filter test below both walk this list, so a title left out
// is checked by neither. The strings also go into `section_code_id`, which is why they have to
// match the page's own titles exactly.
const std::vector<std::string> TITLES = {
    "Usage", "Variants", "In Surface", "Loading State", "Required Field", "Disabled State", "Full Width",
    "Text Prefix", "Text Suffix", "Icon Prefix and Text Suffix", "Copy Button Suffix", "Icon Prefix and Copy Button",
    "Password Toggle", "Keyboard Shortcut", "Badge Suffix", "Validation", "With Prefix Icon", "With Suffix Icon",
    "With Prefix and Suffix", "With TextArea", "Usage Example", "TextArea Usage Example", "Box Customisation",
    "Hover Colour", "Addons", "With a trailing action"};

// Specimen key -> the demo key of the field it holds ("@amount" and "@email" for the Gallery's fields).
const std::vector<std::pair<std::string, std::string>> SPECIMENS = {
    {"ig-main", "ig-usage"},
    {"ig-variant-Primary", "ig-v-primary"},
    {"ig-variant-Secondary", "ig-v-secondary"},
    {"ig-in-surface", "ig-surface"},
    {"ig-loading", "ig-loading"},
    {"ig-required", "ig-required"},
    {"ig-disabled", "ig-disabled"},
    {"ig-full-width", "ig-full"},
    {"ig-text-prefix", "ig-text-prefix"},
    {"ig-text-suffix", "ig-text-suffix"},
    {"ig-icon-prefix-text-suffix", "ig-icon-text"},
    {"ig-copy-suffix", "ig-copy"},
    {"ig-icon-copy", "ig-key"},
    {"ig-password-toggle", "ig-pw"},
    {"ig-keyboard-shortcut", "ig-kbd"},
    {"ig-badge-suffix", "ig-badge"},
    {"ig-validation", "ig-invalid"},
    {"ig-prefix-icon", "ig-prefix-icon"},
    {"ig-suffix-icon", "ig-suffix-icon"},
    {"ig-prefix-suffix", "ig-both"},
    {"ig-text-area", "ig-area"},
    {"ig-usage-example", "ig-example"},
    {"ig-text-area-example", "ig-area-2"},
    {"ig-box-customisation", "ig-custom-box"},
    {"ig-hover-colour", "ig-hover-colour"},
    {"ig-addons", "@amount"},
    {"ig-trailing-action", "@email"},
};

// The two "@" keys name fields the Gallery holds as members; the others are looked up among the
// demo fields. The empty string passed to `demo_text` does not overwrite a field that exists: the
// reset test reads "example" from "ig-loading" through this same helper.
ui::Handle<orvane::InputState> text(HeadlessGallery& g, const std::string& key) {
    if (key == "@amount") return g.gallery().group_amount;
    if (key == "@email") return g.gallery().input_email;
    ui::Handle<orvane::InputState> found;
    // The handle is filled in through a reference capture and returned on the next line, so this
    // relies on `change` running the callback before it returns.
    g.change([&](gallery::Gallery& gal) { found = gal.demo_text(key, "", g.app()); });
    return found;
}

// A group and its field share one entity id and differ in the name alone: "input-group" is the
// whole box with its prefix and suffix, "input" the editable part inside it.
ui::ElementId group_box(const ui::Handle<orvane::InputState>& s) { return {"input-group", s.entity_id()}; }
ui::ElementId group_field(const ui::Handle<orvane::InputState>& s) { return {"input", s.entity_id()}; }

TEST(InputGroupPage, EverySectionAnswersItsTitleAsSectionFilter) {
    gallery_test::expect_sections_answer_filters(Page::InputGroup, TITLES);
}

TEST(InputGroupPage, EverySpecimenKeyAnswersAPreview) {
    HeadlessGallery g(gallery_test::env({}), orvane::Theme::light(), Page::InputGroup);
    for (const auto& [key, demo] : SPECIMENS) {
        // The section filter stays empty, so the specimen key by itself decides what is drawn.
        // Each pass replaces the preview of the pass before it, in the same gallery.
        g.filter("", key, true);
        EXPECT_TRUE(g.t.bounds_of(group_box(text(g, demo))).has_value()) << key;
    }
    // The Variants column with the primary specimen emptied.
    g.filter("", "ig-variant-Secondary", true);
    // The primary field's state can still be looked up here; having no bounds means that its group
    // was not drawn.
    EXPECT_FALSE(g.t.bounds_of(group_box(text(g, "ig-v-primary"))).has_value());
}

// Matching ignores case and looks anywhere in the title. "with" keeps "With Prefix Icon" but not
// "Full Width", since "width" does not contain "with"; "example" keeps two titles and drops the
// plain "Usage".
TEST(InputGroupPage, SectionFiltersKeepTheSectionsWhoseTitlesHoldThem) {
    const std::vector<std::pair<std::string, std::vector<std::string>>> cases = {
        {"with", {"With Prefix Icon", "With Suffix Icon", "With Prefix and Suffix", "With TextArea",
                  "With a trailing action"}},
        {"example", {"Usage Example", "TextArea Usage Example"}},
    };
    HeadlessGallery g(gallery_test::env({}), orvane::Theme::light(), Page::InputGroup);
    for (const auto& [fragment, kept] : cases) {
        g.filter(fragment);
        for (const std::string& title : TITLES) {
            const bool wanted = std::ranges::find(kept, title) != kept.end();
            // Comparing with `wanted` checks both directions at once: a kept section must be
            // reachable by scrolling, and a section outside the list must not be.
            EXPECT_EQ(g.scroll_to_show(gallery::pages::section_code_id("Input Group", title)), wanted)
                << fragment << " / " << title;
        }
    }
}

// The toggle is followed through the "ig-reveal" flag, the button's accessible name and the value
// the field publishes. The text itself stays in the input state, whichever way the flag stands.
TEST(InputGroupPage, ThePasswordToggleUnmasksAndMasksAndKeepsTheText) {
    HeadlessGallery g(gallery_test::env({}), orvane::Theme::light(), Page::InputGroup);
    g.filter("password toggle");
    const auto pw = text(g, "ig-pw");
    const ui::ElementId toggle("ig-pw-toggle");
    // Masked at first: a password field publishes no value.
    EXPECT_TRUE(g.names("Show password") && !g.names("Hide password"));
    EXPECT_FALSE(g.t.access_node(group_field(pw))->props.value.has_value());

    g.t.click(toggle);
    EXPECT_TRUE(g.gallery().demo_flag("ig-reveal", false));
    EXPECT_TRUE(g.names("Hide password") && !g.names("Show password"));
    EXPECT_EQ(g.t.access_node(group_field(pw))->props.value, ui::SharedString("plaintive elk"));
    // A press on the group outside its field hands the focus to the field.
    EXPECT_TRUE(pw.read(g.app()).focus_handle().is_focused(g.t.window()));

    // No click on the field comes first: the toggle's press has already put the focus there. The
    // final text shows that the character lands after "plaintive elk", not in place of it.
    g.t.type_text("!");
    g.t.click(toggle);
    EXPECT_TRUE(g.names("Show password") && !g.names("Hide password"));
    EXPECT_FALSE(g.t.access_node(group_field(pw))->props.value.has_value());
    // The masked field publishes nothing to compare with, so the text is read from the input
    // state.
    EXPECT_EQ(pw.read(g.app()).value(), "plaintive elk!");
}

// The checks share one gallery but not a section, so each sets its own filter before it looks up
// bounds or clicks.
TEST(InputGroupPage, TheFixedCompositionsHoldWhateverTheFieldsHold) {
    HeadlessGallery g(gallery_test::env({}), orvane::Theme::light(), Page::InputGroup);
    // The Validation group stays invalid with a well-formed address.
    g.filter("validation");
    const auto invalid = text(g, "ig-invalid");
    g.t.click(group_field(invalid));
    // Selecting the whole text first makes the typed address replace what the field held instead
    // of joining it.
    g.t.press("ctrl-a");
    g.t.type_text("https://example.com");
    EXPECT_TRUE(g.t.shows_text("Enter a valid URL"));
    // The text-area groups grow from their rows' minimum heights.
    g.filter("textarea");
    // The filter "textarea" keeps both "With TextArea" and "TextArea Usage Example", so both
    // groups are on the page together. The heights are lower bounds, as content may make a group
    // taller.
    for (const auto& [key, min_height] : {std::pair{"ig-area", 76.0f}, std::pair{"ig-area-2", 96.0f}}) {
        const auto b = g.t.bounds_of(group_box(text(g, key)));
        // The assertion has to come before the height is read, because the optional is empty when
        // the group was not drawn.
        ASSERT_TRUE(b) << key;
        EXPECT_GE(b->size.height, min_height) << key;
    }
    // Box Customisation: a 28 px row.
    g.filter("box customisation");
    const auto box = g.t.bounds_of(group_box(text(g, "ig-custom-box")));
    ASSERT_TRUE(box);
    EXPECT_FLOAT_EQ(box->size.height, 28);
    // Send has no handler; the press lands the focus in the e-mail field and changes nothing.
    g.filter("trailing");
    g.t.click(ui::ElementId("ig-send"));
    EXPECT_TRUE(g.gallery().input_email.read(g.app()).focus_handle().is_focused(g.t.window()));
    EXPECT_EQ(g.gallery().input_email.read(g.app()).value(), "");
}

// The flag and the text are both moved off their seeds first, so the reset has two kinds of state
// to undo.
TEST(InputGroupPage, EditsSurvivePageSwitchesAndAResetRestoresTheSeeds) {
    HeadlessGallery g(gallery_test::env({}), orvane::Theme::light(), Page::InputGroup);
    g.filter("password toggle");
    g.t.click(ui::ElementId("ig-pw-toggle"));
    g.filter("loading state");
    const auto loading = text(g, "ig-loading");
    g.t.click(group_field(loading));
    g.t.press("ctrl-a");
    g.t.type_text("taken");
    (void)g.apply("seq=1\npage=Input\n");
    (void)g.apply("seq=2\npage=Input Group\nsection=loading state\n");
    // The typed text comes through a switch to the Input page and back, which shows that it is
    // held by the gallery's state and not by the page being drawn.
    EXPECT_EQ(text(g, "ig-loading").read(g.app()).value(), "taken");

    (void)g.apply("seq=3\nreset=1\npage=Input Group\n");
    EXPECT_FALSE(g.gallery().demo_flag("ig-reveal", false));
    g.filter("loading state");
    // The field is looked up again by its key, so the check does not depend on the handle taken
    // before the reset still being the current one.
    EXPECT_EQ(text(g, "ig-loading").read(g.app()).value(), "example");
    g.filter("password toggle");
    EXPECT_TRUE(g.names("Show password"));
}

}  // namespace
