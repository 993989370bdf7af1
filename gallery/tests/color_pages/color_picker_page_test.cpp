// The Color Picker page in the headless gallery: every section answers its title and every specimen
// key a preview; the held-open picker stays open through Escape and trigger presses and leaves the rest
// of the page its clicks; a swatch choice moves the controlled picker, the readout, the fields and the
// open panel, never the own copy.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "../pages/section_sweep.hpp"
#include "../shell/shell_fixture.hpp"
#include "orvane/components/color_picker.hpp"
#include "orvane/element_id.hpp"
#include "pages/specimens.hpp"
#include "ui/accessibility.hpp"

namespace {

using gallery::Page;
using gallery_test::HeadlessGallery;
using orvane::PickerColor;

const std::vector<std::string> PICKER_PAGE_SECTIONS = {"Usage", "Controlled", "With Swatches", "With Fields", "With Sliders",
                                           "Open / Placement"};
// Specimen key -> an element it holds.
const std::vector<std::pair<std::string, ui::ElementId>> PICKER_PAGE_SPECIMENS = {
    {"cp-main", orvane::element_id::scoped(ui::ElementId("cp-main"), "trigger")},
    {"cp-controlled", orvane::element_id::scoped(ui::ElementId("cp-controlled"), "trigger")},
    {"cp-swatches", orvane::element_id::indexed(ui::ElementId("cp-presets"), "swatch", 0)},
    {"cp-fields", orvane::element_id::scoped(ui::ElementId("cp-field-l"), "channel-events")},
    {"cp-sliders", ui::ElementId("cp-sl-alpha")},
    {"cp-open", orvane::element_id::scoped(ui::ElementId("cp-open"), "panel")}};

ui::ElementId part(std::string_view picker, std::string_view name) {
    return orvane::element_id::scoped(ui::ElementId(ui::SharedString(picker)), ui::SharedString(name));
}

TEST(ColorPickerPage, EverySectionAndSpecimenAnswers) {
    gallery_test::expect_sections_answer_filters(Page::ColorPicker, PICKER_PAGE_SECTIONS);
    HeadlessGallery g(gallery_test::env({}), orvane::Theme::light(), Page::ColorPicker);
    for (const auto& [key, id] : PICKER_PAGE_SPECIMENS) {
        g.filter("", key, true);
        EXPECT_TRUE(gallery::pages::specimen_found(g.app())) << key;
        EXPECT_TRUE(g.t.bounds_of(id)) << key;
        EXPECT_FALSE(g.t.shows_text("A complete color picking surface in a popover.")) << key;
    }
    for (const char* id : {"cp-presets", "cp-field", "cp-sl-hue"}) {
        g.filter("", std::string(id), true);
        EXPECT_FALSE(gallery::pages::specimen_found(g.app())) << id;
    }
    // "With Sliders" alone and "cp-open" asked for: nothing qualifies.
    g.filter("with sliders", std::string("cp-open"), true);
    EXPECT_FALSE(g.t.bounds_of(part("cp-open", "panel")));
}

class ColorPickerSpecimens : public ::testing::Test {
protected:
    ColorPickerSpecimens() {
        g.t.resize({1280, 6000});  // the whole page in the window
        g.filter("");
    }
    HeadlessGallery g{gallery_test::env({}), orvane::Theme::light(), Page::ColorPicker};
};

TEST_F(ColorPickerSpecimens, TheHeldOpenPanelSurvivesEscapeAndTriggerPressesAndLeavesThePageItsClicks) {
    ASSERT_TRUE(g.t.bounds_of(part("cp-open", "panel")));
    g.t.click(part("cp-open", "hue"));
    g.t.press("escape");
    g.t.click(part("cp-open", "trigger"));
    g.t.advance(300);
    g.t.draw();
    EXPECT_TRUE(g.t.bounds_of(part("cp-open", "alpha")));
    // The Usage trigger elsewhere on the page opens its own panel; the held-open one stays.
    g.t.click(part("cp-main", "trigger"));
    g.t.advance(300);
    g.t.draw();
    EXPECT_TRUE(g.t.bounds_of(part("cp-main", "panel")));
    EXPECT_TRUE(g.t.bounds_of(part("cp-open", "panel")));
}

// With Fields: the hex field on its own line, the three channel fields side by side under it.
TEST_F(ColorPickerSpecimens, TheChannelFieldsShareOneRowUnderTheHexField) {
    const auto hex = g.t.bounds_of(part("cp-field", "hex-events"));
    const auto h = g.t.bounds_of(part("cp-field-h", "channel-events"));
    const auto s = g.t.bounds_of(part("cp-field-s", "channel-events"));
    const auto l = g.t.bounds_of(part("cp-field-l", "channel-events"));
    ASSERT_TRUE(hex && h && s && l);
    EXPECT_EQ(s->origin.y, h->origin.y);
    EXPECT_EQ(l->origin.y, h->origin.y);
    EXPECT_LT(h->right(), s->left());
    EXPECT_LT(s->right(), l->left());
    EXPECT_LE(hex->bottom(), h->top());
}

TEST_F(ColorPickerSpecimens, ASwatchChoiceMovesTheSharedColourButNotTheOwnCopy) {
    EXPECT_TRUE(g.t.shows_text("Value: #0085F5"));
    EXPECT_TRUE(g.t.shows_text("#0485F7"));  // the Usage trigger
    g.t.click(orvane::element_id::indexed(ui::ElementId("cp-presets"), "swatch", 3));
    EXPECT_EQ(g.gallery().picker_color.to_hex(), "#F31260");
    EXPECT_TRUE(g.t.shows_text("Value: #F31260"));
    EXPECT_TRUE(g.t.shows_text("#0485F7"));
    const ui::AccessNode* trigger = g.t.access_node(part("cp-controlled", "trigger"));
    ASSERT_NE(trigger, nullptr);
    EXPECT_EQ(trigger->props.description, ui::SharedString("#F31260"));

    // The open panel's alpha slider writes nothing; the alpha slider of "With Sliders" does.
    g.t.click(part("cp-open", "alpha"));
    g.t.press("home");
    EXPECT_EQ(g.gallery().picker_color.to_hex(), "#F31260");
    g.t.click(ui::ElementId("cp-sl-alpha"));
    g.t.press("home");
    EXPECT_EQ(g.gallery().picker_color.alpha(), 0);
    EXPECT_TRUE(g.t.shows_text("Value: #F3126000"));
}

}  // namespace
