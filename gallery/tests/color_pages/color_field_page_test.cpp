// The Color Field page in the headless gallery: every section answers its title and every specimen
// key a preview (the Full Width section has none and shows under any key); typing a colour into the
// controlled field, or a channel into a channel field, moves the shared colour into every display,
// while text that is no colour and the own copies leave it alone; the Form Example refuses text that
// is no colour and takes a typed one; the empty Required Field shows no colour; the blur log and the
// render function's line follow the focus.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "../pages/section_sweep.hpp"
#include "../shell/shell_fixture.hpp"
#include "orvane/components/color_picker.hpp"
#include "orvane/components/input.hpp"
#include "orvane/element_id.hpp"
#include "pages/specimens.hpp"

namespace {

using gallery::Page;
using gallery_test::HeadlessGallery;
using orvane::PickerColor;

const std::vector<std::string> SECTIONS = {
    "Usage",           "Variants",       "On Surface",   "With Description", "Required Field",
    "Disabled State",  "Full Width",     "Validation",   "Channel Editing",  "Controlled",
    "Form Example",    "Render Function", "Empty Value", "Box Customisation", "Root Styling",
    "Hex value",       "Blur Behaviour", "Read-only display", "Single channel", "Styling Overrides"};
// Specimen key -> the demo text of a field it holds, or the id of a display it holds.
const std::vector<std::pair<std::string, std::string>> SPECIMENS = {
    {"cf-main", "cf-usage"},         {"cf-variants", "cf-v-secondary"}, {"cf-surface", "cf-surface"},
    {"cf-description", "cf-desc"},   {"cf-required", "cf-req"},         {"cf-disabled", "cf-dis"},
    {"cf-validation", "cf-invalid"}, {"cf-channel-editing", "cf-ch-light"}, {"cf-controlled", "cf-ctl"},
    {"cf-form", "cf-form"},          {"cf-render", "cf-render"},        {"cf-empty", "cf-empty"},
    {"cf-box", "cf-custom-box"},     {"cf-root-styling", "cf-sx-editable"}, {"cf-hex", "cf-hex"},
    {"cf-blur", "cf-blur"},          {"cf-styling", "cf-styling"}};
const std::vector<std::pair<std::string, std::string>> DISPLAYS = {{"cf-readonly", "cf-display"},
                                                                   {"cf-single-channel", "cf-red"}};

// The demo text state under `key`, as the page created it.
inline ui::Handle<orvane::InputState> demo_state(gallery_test::HeadlessGallery& g, std::string_view key) {
    std::optional<ui::Handle<orvane::InputState>> state;
    g.change([&](gallery::Gallery& gallery) { state = gallery.demo_text(key, "", g.app()); });
    return *state;
}

class ColorFieldPage : public ::testing::Test {
protected:
    ColorFieldPage() {
        g.t.resize({1280, 12000});  // the whole page in the window
        g.filter("");
    }
    ui::Handle<orvane::InputState> text(std::string_view key) { return demo_state(g, key); }
    std::string value_of(std::string_view key) { return std::string(text(key).read(g.app()).value()); }
    ui::ElementId input_of(std::string_view key) { return ui::ElementId("input", text(key).entity_id()); }
    void type_into(std::string_view key, std::string_view typed) {
        g.t.click(input_of(key));
        g.t.press("ctrl-a");
        g.t.press("backspace");
        g.t.type_text(typed);
    }
    HeadlessGallery g{gallery_test::env({}), orvane::Theme::light(), Page::ColorField};
};

TEST(ColorFieldPageSweep, EverySectionAndSpecimenAnswers) {
    gallery_test::expect_sections_answer_filters(Page::ColorField, SECTIONS);
    HeadlessGallery g(gallery_test::env({}), orvane::Theme::light(), Page::ColorField);
    for (const auto& [key, state] : SPECIMENS) {
        g.filter("", key, true);
        EXPECT_TRUE(gallery::pages::specimen_found(g.app())) << key;
        const auto input = ui::ElementId("input", demo_state(g, state).entity_id());
        EXPECT_TRUE(g.t.bounds_of(input)) << key;
        EXPECT_FALSE(g.t.shows_text("Enter a color value as text.")) << key;
    }
    for (const auto& [key, display] : DISPLAYS) {
        g.filter("", key, true);
        EXPECT_TRUE(g.t.bounds_of(HeadlessGallery::element(display))) << key;
    }
    // Ids of fields are not specimen ids; the unwrapped Full Width section answers only a section filter.
    for (const char* id : {"cf-usage", "cf-ctl", "cf-full"}) {
        g.filter("", std::string(id), true);
        EXPECT_FALSE(gallery::pages::specimen_found(g.app())) << id;
    }
    g.filter("full width", std::nullopt, true);
    EXPECT_TRUE(g.t.bounds_of(HeadlessGallery::element("cf-full-display")));
}

TEST_F(ColorFieldPage, TypingIntoTheControlledFieldMovesTheSharedColourEverywhere) {
    EXPECT_TRUE(g.t.shows_text("Value: #0085F5"));
    type_into("cf-ctl", "#F31260");
    EXPECT_EQ(g.gallery().picker_color.to_hex(), "#F31260");
    EXPECT_TRUE(g.t.shows_text("Value: #F31260"));
    EXPECT_TRUE(g.t.shows_text("243"));  // the red display
    const ui::AccessNode* hex = g.t.access_node(input_of("cf-hex"));
    ASSERT_NE(hex, nullptr);
    EXPECT_EQ(hex->props.placeholder, ui::SharedString("#F31260"));
    EXPECT_TRUE(g.t.shows_text("#F31260"));  // the hex displays
    EXPECT_EQ(value_of("cf-usage"), "#0485F7");

    type_into("cf-hex", "not-a-color");
    EXPECT_EQ(g.gallery().picker_color.to_hex(), "#F31260");

    g.apply("seq=1\npage=Color Field\nreset=1\n");
    EXPECT_TRUE(g.t.shows_text("Value: #0085F5"));
}

// Channel Editing: the three channel fields stand side by side on one row.
TEST_F(ColorFieldPage, TheChannelFieldsShareOneRow) {
    const auto hue = g.t.bounds_of(input_of("cf-ch-hue"));
    const auto sat = g.t.bounds_of(input_of("cf-ch-sat"));
    const auto light = g.t.bounds_of(input_of("cf-ch-light"));
    ASSERT_TRUE(hue && sat && light);
    EXPECT_EQ(sat->origin.y, hue->origin.y);
    EXPECT_EQ(light->origin.y, hue->origin.y);
    EXPECT_LT(hue->right(), sat->left());
    EXPECT_LT(sat->right(), light->left());
}

// Channel Editing keeps what a reader types: each in-range edit moves the shared colour (and the swatch
// beside the fields), and stays once focus leaves; the Usage field keeps its own colour.
TEST_F(ColorFieldPage, ChannelEditsMoveTheSharedColourAndTheUsageFieldLeavesItAlone) {
    type_into("cf-ch-sat", "40");
    g.t.press("tab");
    EXPECT_NEAR(g.gallery().picker_color.saturation(), 0.40f, 1e-4f);
    EXPECT_EQ(value_of("cf-ch-sat"), "40");
    type_into("cf-ch-light", "50.5");
    g.t.press("tab");
    EXPECT_EQ(value_of("cf-ch-light"), "50.5");
    EXPECT_NEAR(g.gallery().picker_color.channel_in(orvane::ColorChannel::Lightness, orvane::ColorSpace::Hsl), 0.505f,
                1e-3f);
    g.t.click(input_of("cf-ch-hue"));
    g.t.press("up");
    g.t.press("tab");
    EXPECT_EQ(value_of("cf-ch-hue"), "208");
    EXPECT_TRUE(g.t.shows_text("Value: " + g.gallery().picker_color.to_hex()));

    const PickerColor shared = g.gallery().picker_color;
    type_into("cf-usage", "#FF0000");
    EXPECT_EQ(g.gallery().picker_color, shared);
}

// The Form Example's Save submits as Enter does: an emptied required field is refused, takes the
// focus back and says why.
TEST_F(ColorFieldPage, TheFormExamplesSaveRefusesAnEmptiedFieldAndSaysWhy) {
    g.filter("", std::string("cf-form"), true);
    type_into("cf-form", "");
    EXPECT_FALSE(g.t.shows_text("Fill in this field."));
    g.t.click(HeadlessGallery::element("cf-form-submit"));
    g.t.advance(500);
    EXPECT_TRUE(g.t.shows_text("Fill in this field."));
    EXPECT_TRUE(text("cf-form").read(g.app()).focus_handle().is_focused(g.t.window()));
}

// The Form Example refuses text that is not a colour and says why, by Save and by Enter (the refusal
// gives the field the focus back); a valid colour typed there stays when the field is left, and Save
// takes it without a word.
TEST_F(ColorFieldPage, TheFormExampleRefusesTextThatIsNoColourAndTakesATypedOne) {
    g.filter("", std::string("cf-form"), true);
    const auto field_focused = [&] { return text("cf-form").read(g.app()).focus_handle().is_focused(g.t.window()); };
    for (const bool by_enter : {false, true}) {
        SCOPED_TRACE(by_enter ? "enter" : "save");
        type_into("cf-form", "zz12");
        if (by_enter) {
            g.t.press("enter");
        } else {
            g.t.click(HeadlessGallery::element("cf-form-submit"));
        }
        g.t.advance(500);
        EXPECT_TRUE(g.t.shows_text("Enter a valid hex colour"));
        EXPECT_TRUE(field_focused());
    }
    type_into("cf-form", "#112233");
    g.t.press("tab");
    g.t.advance(500);
    EXPECT_EQ(value_of("cf-form"), "#112233");
    EXPECT_FALSE(g.t.shows_text("Enter a valid hex colour"));
    g.t.click(HeadlessGallery::element("cf-form-submit"));
    g.t.advance(500);
    EXPECT_FALSE(field_focused());  // not refused: the focus stays where the click put it
    EXPECT_FALSE(g.t.shows_text("Enter a valid hex colour"));
    EXPECT_EQ(value_of("cf-form"), "#112233");
    EXPECT_EQ(g.newest_toast(), (std::pair<std::string, std::string>("Form submitted successfully!", "color=#112233")));
}

// The Required Field starts empty: no colour, so no swatch beside the empty text, until one is typed.
TEST_F(ColorFieldPage, TheEmptyRequiredFieldShowsNoColourUntilOneIsTyped) {
    g.filter("", std::string("cf-required"), true);
    const auto paints = [&](const PickerColor& colour) {
        const auto box = g.t.bounds_of(input_of("cf-req"));
        if (!box) return false;
        for (const ui::Quad& q : g.t.scene().quads())
            if (box->contains(q.bounds.center()) && q.background.color == colour.to_hsla()) return true;
        return false;
    };
    EXPECT_FALSE(paints(g.gallery().picker_color));
    type_into("cf-req", "#F31260");
    EXPECT_TRUE(paints(*PickerColor::from_hex("#F31260")));
}

TEST_F(ColorFieldPage, TheBlurLogAndTheRenderFunctionFollowTheFocus) {
    EXPECT_EQ(value_of("cf-blur-log"), "not blurred yet");
    EXPECT_TRUE(g.t.shows_text("required=true focused=false focus-within=false focus-visible=false"));
    g.t.click(input_of("cf-blur"));
    g.t.click(input_of("cf-render"));
    EXPECT_EQ(value_of("cf-blur-log"), "blur: focus left the field");
    EXPECT_TRUE(g.t.shows_text("required=true focused=true focus-within=true focus-visible=false"));
    EXPECT_TRUE(g.t.shows_text("Enter a valid hex colour"));
    EXPECT_TRUE(g.t.shows_text("#000000"));  // the Empty Value placeholder
}

}  // namespace
