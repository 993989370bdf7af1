// The Color Swatch and Color Swatch Picker pages in the headless gallery: every section answers a
// section filter, every specimen key answers a preview and no other id does, and the shared choice
// moves every controlled picker the way a user sees it move.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "../pages/section_sweep.hpp"
#include "../shell/shell_fixture.hpp"
#include "orvane/components/color_picker.hpp"
#include "orvane/element_id.hpp"
#include "pages/components/colors/color_pages.hpp"
#include "pages/scaffold.hpp"
#include "pages/specimens.hpp"
#include "ui/accessibility.hpp"

namespace {

using gallery::Page;
using gallery::pages::section_code_id;
using gallery_test::HeadlessGallery;
using orvane::PickerColor;

// Text that does not parse becomes a default-constructed colour instead of stopping the test, so a
// mistyped literal surfaces later as a failed colour comparison.
PickerColor hex(std::string_view text) { return PickerColor::from_hex(text).value_or(PickerColor()); }
// Builds the id of one swatch from its picker's id, the word "swatch" and a zero-based index.
// Clicks, bounds lookups and accessibility lookups below all go through it, so it has to agree
// with the ids the picker gives its swatches.
ui::ElementId swatch(std::string_view picker, std::size_t i) {
    return orvane::element_id::indexed(ui::ElementId(ui::SharedString(picker)), "swatch", i);
}

const std::vector<std::string> SWATCH_SECTIONS = {"Usage", "Sizes", "Shapes", "Transparency", "Accessibility",
                                                  "Palette", "Alpha"};
const std::vector<std::string> PICKER_SECTIONS = {"Usage", "Variants", "Sizes", "Disabled", "Stack Layout",
                                                  "Default Value", "Controlled", "Custom Indicator", "Disabled Item",
                                                  "Item Render State", "Single-row Palette", "Square, stacked"};
// Specimen key -> the first swatch of a picker it holds.
const std::vector<std::pair<std::string, std::string>> PICKER_SPECIMENS = {
    {"csp-main", "csp-main"},           {"csp-variants", "csp-circle"},   {"csp-sizes", "csp-Xs"},
    {"csp-disabled", "csp-disabled"},   {"csp-stack", "csp-stack"},       {"csp-default", "csp-default"},
    {"csp-controlled", "csp-controlled"}, {"csp-indicator", "csp-indicator"}, {"csp-disabled-item", "csp-disabled-item"},
    {"csp-item-render", "csp-item-content"}, {"csp-single-row", "csp-single-row"}};

// True when at least one quad in the painted scene has exactly this background. It does not tell
// which element painted it, and the match has no tolerance, so callers derive the expected colour
// through PickerColor::to_hsla() instead of writing out components.
bool paints_fill(HeadlessGallery& g, ui::Hsla colour) {
    const auto& quads = g.t.scene().quads();
    return std::any_of(quads.begin(), quads.end(), [&](const ui::Quad& q) { return q.background.color == colour; });
}

TEST(ColorPages, PaletteParsesEveryTextAndSkipsWhatDoesNot) {
    const auto colors = gallery::pages::palette();
    const std::vector<std::string> texts = {"#0085F5", "#17C964", "#F5A524", "#F31260",
                                            "#7828C8", "#0E8AAA", "#71717A", "#18181B"};
    // Has to be an ASSERT: the loop indexes colors by the length of texts, and a shorter palette
    // would be read past its end.
    ASSERT_EQ(colors.size(), texts.size());
    for (std::size_t i = 0; i < texts.size(); ++i) EXPECT_EQ(colors[i].to_hex(), texts[i]);
    // Three texts go in and two colours come out: "nope" is dropped without leaving a gap, so the
    // short form "#00F" lands at index 1, where it reads back as "#0000FF".
    const std::vector<std::string_view> mixed = {"#FF0000", "nope", "#00F"};
    const auto parsed = gallery::pages::colors_from_texts(mixed);
    ASSERT_EQ(parsed.size(), 2u);
    EXPECT_EQ(parsed[1].to_hex(), "#0000FF");
}

TEST(ColorPages, EverySectionAnswersItsTitleAsSectionFilter) {
    gallery_test::expect_sections_answer_filters(Page::ColorSwatch, SWATCH_SECTIONS);
    gallery_test::expect_sections_answer_filters(Page::ColorSwatchPicker, PICKER_SECTIONS);
}

TEST(ColorPages, EverySpecimenKeyAnswersAPreviewAndNoOtherIdDoes) {
    {
        // One gallery serves all the picker previews, each filter call replacing the request
        // before it. The enclosing block destroys it before the swatch page's gallery is created.
        HeadlessGallery g(gallery_test::env({}), orvane::Theme::light(), Page::ColorSwatchPicker);
        for (const auto& [key, picker] : PICKER_SPECIMENS) {
            g.filter("", key, true);
            EXPECT_TRUE(g.t.bounds_of(swatch(picker, 0))) << key;
            // The page's own title must be gone, which shows that the preview holds the specimen
            // and not the whole page with the specimen somewhere in it.
            EXPECT_FALSE(g.t.shows_text("Color Swatch Picker")) << key;
        }
        // These name pickers, not specimens. For example, "csp-circle" is a picker inside the
        // specimen "csp-variants", and "csp-item-content" is one inside "csp-item-render". Asking
        // for a picker's id must find nothing.
        for (const char* id : {"csp-item-content", "csp-circle", "csp-square"}) {
            g.filter("", id, true);
            EXPECT_FALSE(gallery::pages::specimen_found(g.app())) << id;
            EXPECT_FALSE(g.t.bounds_of(swatch("csp-square", 0))) << id;
        }
        // With no specimen requested, a filter only "Square, stacked" answers previews that column alone.
        g.filter("stacked", std::nullopt, true);
        EXPECT_TRUE(g.t.bounds_of(swatch("csp-square", 0)));
        EXPECT_FALSE(g.t.bounds_of(swatch("csp-main", 0)));
    }
    HeadlessGallery g(gallery_test::env({}), orvane::Theme::light(), Page::ColorSwatch);
    const PickerColor shared = hex("#0085F5");
    // What identifies a swatch specimen in its preview: a caption, a painted fill, or both. An
    // empty optional skips that check, because some specimens are recognised by colour alone and
    // others by their text.
    struct Case {
        const char* key;
        std::optional<const char*> text;
        std::optional<ui::Hsla> fill;
    };
    for (const Case& c : {Case{"csw-main", std::nullopt, hex("#EF4444").to_hsla()},
                          Case{"csw-sizes", "Xs", std::nullopt}, Case{"csw-shapes", "Circle", std::nullopt},
                          Case{"csw-transparency", "Fully transparent", std::nullopt},
                          Case{"csw-accessibility", "Brand blue (color_name)", std::nullopt},
                          Case{"csw-palette", std::nullopt, hex("#F31260").to_hsla()},
                          Case{"csw-alpha", std::nullopt, shared.with_alpha(0.15f).to_hsla()}}) {
        g.filter("", std::string(c.key), true);
        EXPECT_TRUE(gallery::pages::specimen_found(g.app())) << c.key;
        if (c.text) {
            EXPECT_TRUE(g.t.shows_text(*c.text)) << c.key;
        }
        if (c.fill) {
            EXPECT_TRUE(paints_fill(g, *c.fill)) << c.key;
        }
        // The page's introductory sentence stands for everything outside the specimen, so finding
        // it would mean the rest of the page was still shown.
        EXPECT_FALSE(g.t.shows_text("Preview a single color value.")) << c.key;
    }
    // This is the element id of a single swatch, which the next test looks up in the accessibility
    // tree. It is not a specimen key.
    g.filter("", std::string("csw-brand-blue"), true);
    EXPECT_FALSE(gallery::pages::specimen_found(g.app()));
}

TEST(ColorSwatchPage, OnlyTheBrandSwatchIsInTheTreeAndTheSharedColourShowsInThreeSections) {
    HeadlessGallery g(gallery_test::env({}), orvane::Theme::light(), Page::ColorSwatch);
    // The window is made very tall so that sections far down the page are shown along with the
    // first ones. The text and fill checks below span several sections.
    g.t.resize({1280, 4000});
    g.filter("");
    const ui::AccessNode* brand = g.t.access_node(HeadlessGallery::element("csw-brand-blue"));
    // Stops the test here if the swatch is missing, since the next lines dereference the pointer.
    ASSERT_NE(brand, nullptr);
    EXPECT_EQ(brand->props.role, ui::Role::Image);
    EXPECT_EQ(brand->props.name, ui::SharedString("Brand blue"));
    std::size_t images = 0;
    // The comparison adds 0 or 1 per node. A total of one, together with the role check above,
    // means the brand swatch is the only image exposed and the other swatches stay out of the tree
    // as images.
    for (const ui::AccessNode& n : g.t.accessibility_tree().nodes()) images += n.props.role == ui::Role::Image;
    EXPECT_EQ(images, 1u);
    for (const char* caption : {"#0085F5", "#17C964", "#F5A524", "#F31260", "#7828C8", "#0E8AAA", "#71717A", "#18181B"})
        EXPECT_TRUE(g.t.shows_text(caption)) << caption;

    // Another colour page stores a new shared colour: Sizes, Shapes and Alpha follow, alpha replaced.
    const PickerColor violet = hex("#7828C880");
    g.change([&](gallery::Gallery& state) { state.picker_color = violet; });
    // The stored violet has alpha 0x80, which is 128/255 or about 0.5. The three expected fills
    // therefore share a hue and differ only in alpha: 1, 0.15 and about 0.5. A section that failed
    // to replace the alpha, or replaced it wrongly, could not satisfy another section's check.
    EXPECT_TRUE(paints_fill(g, violet.with_alpha(1).to_hsla()));
    EXPECT_TRUE(paints_fill(g, violet.with_alpha(0.15f).to_hsla()));
    EXPECT_TRUE(paints_fill(g, violet.to_hsla()));  // the Sizes swatches keep its own alpha
}

// GoogleTest builds a new fixture for each test, so each one starts with a new gallery and the
// initial shared choice. The gallery member is initialised before the constructor body runs,
// although it is declared last.
class SwatchPickerPage : public ::testing::Test {
protected:
    SwatchPickerPage() {
        g.t.resize({1280, 9000});  // the whole page in the window
        g.t.draw();
    }
    // Has three outcomes: no value when the swatch has no accessibility node, false when the node
    // is unselected or carries no selected state, and true when selected. Comparing with false
    // therefore also proves that the swatch exists, because a missing one would not compare equal.
    std::optional<bool> selected(std::string_view picker, std::size_t i) {
        const ui::AccessNode* n = g.t.access_node(swatch(picker, i));
        return n ? std::optional(n->props.selected.value_or(false)) : std::nullopt;
    }
    HeadlessGallery g{gallery_test::env({}), orvane::Theme::light(), Page::ColorSwatchPicker};
};

// Pickers whose selection mirrors Gallery::swatch_selected. Disabled ones belong here too, since
// they still display the shared choice. "csp-main" and "csp-default" are left out because they do
// not follow it. A new controlled picker on the page should be added here to be covered.
const std::vector<std::string> CONTROLLED = {"csp-circle", "csp-sq",        "csp-Xs",       "csp-Xl",
                                             "csp-disabled", "csp-stack",   "csp-controlled", "csp-indicator",
                                             "csp-disabled-item", "csp-item-content", "csp-single-row", "csp-square"};

TEST_F(SwatchPickerPage, AChoiceMovesEveryControlledPickerButNotMainOrDefaultAndResetRestores) {
    for (const std::string& p : CONTROLLED) EXPECT_EQ(selected(p, 0), true) << p;
    EXPECT_TRUE(g.t.shows_text("Selected: #0085F5"));
    EXPECT_EQ(selected("csp-default", 2), true);
    // No swatch of the "Usage" picker starts out selected. Each of the seven must also be present,
    // or the helper's empty result would fail the comparison.
    for (std::size_t i = 0; i < 7; ++i) EXPECT_EQ(selected("csp-main", i), false) << i;

    g.t.click(swatch("csp-sq", 4));  // "#7828C8"
    EXPECT_EQ(g.gallery().swatch_selected.to_hex(), "#7828C8");
    // Checks the old swatch as well as the new one, so a picker that added the choice to its
    // selection instead of moving it would fail.
    for (const std::string& p : CONTROLLED) {
        EXPECT_EQ(selected(p, 4), true) << p;
        EXPECT_EQ(selected(p, 0), false) << p;
    }
    EXPECT_TRUE(g.t.shows_text("Selected: #7828C8"));
    EXPECT_EQ(selected("csp-default", 2), true);

    // The default picker keeps its own choice; pressing in "Usage" selects nothing.
    g.t.click(swatch("csp-default", 6));
    EXPECT_EQ(selected("csp-default", 6), true);
    // The shared colour is still the one chosen through "csp-sq", so the default picker's click
    // stayed local.
    EXPECT_EQ(g.gallery().swatch_selected.to_hex(), "#7828C8");
    g.t.click(swatch("csp-main", 1));
    EXPECT_EQ(selected("csp-main", 1), false);

    // The disabled swatch shows the shared choice but cannot be chosen.
    g.t.click(swatch("csp-circle", 2));
    EXPECT_EQ(selected("csp-disabled-item", 2), true);
    // Moves the shared choice away from index 2 first. Otherwise clicking the disabled swatch at
    // index 2 would leave the same colour whether or not the click was accepted.
    g.t.click(swatch("csp-circle", 0));
    g.t.click(swatch("csp-disabled-item", 2));
    EXPECT_EQ(g.gallery().swatch_selected.to_hex(), "#0085F5");

    g.apply("seq=1\npage=Color Swatch Picker\nreset=1\n");
    EXPECT_EQ(g.gallery().swatch_selected.to_hex(), "#0085F5");
    EXPECT_TRUE(g.t.shows_text("Selected: #0085F5"));
}

TEST_F(SwatchPickerPage, KeyboardChoosesInTheControlledPicker) {
    g.filter("controlled");
    // The click puts the keyboard at index 0. Two presses of "right" go to 1 and then 2, and
    // "enter" chooses index 2, which is "#F5A524" in the palette.
    g.t.click(swatch("csp-controlled", 0));
    g.t.press("right");
    g.t.press("right");
    g.t.press("enter");
    EXPECT_EQ(g.gallery().swatch_selected.to_hex(), "#F5A524");
    EXPECT_TRUE(g.t.shows_text("Selected: #F5A524"));
}

}  // namespace

namespace {

const std::vector<std::string> AREA_SECTIONS = {"Usage", "With Dots", "Color Space & Channels", "Disabled",
                                               "Controlled", "Render Function", "Saturation & brightness"};
// Specimen key -> an area it holds.
const std::vector<std::pair<std::string, std::string>> AREA_SPECIMENS = {
    {"ca-main", "ca-usage"},       {"ca-dots", "ca-dots"},         {"ca-color-channels", "ca-rgb"},
    {"ca-disabled", "ca-disabled"}, {"ca-controlled", "ca-controlled"}, {"ca-render", "ca-render-state"},
    {"ca-saturation-brightness", "ca-main"}};

// Id of the draggable thumb inside an area. Its bounds show where the area places its colour,
// which lets a test see movement without reading the area's state.
ui::ElementId area_thumb(std::string_view area) {
    return orvane::element_id::scoped(HeadlessGallery::element(std::string(area)), "area-thumb");
}

TEST(ColorAreaPage, EverySectionAndSpecimenAnswers) {
    gallery_test::expect_sections_answer_filters(Page::ColorArea, AREA_SECTIONS);
    HeadlessGallery g(gallery_test::env({}), orvane::Theme::light(), Page::ColorArea);
    // Keys and area ids overlap, so the pairs are easy to mix up: the key "ca-main" holds the area
    // "ca-usage", while the area called "ca-main" sits under the key "ca-saturation-brightness".
    for (const auto& [key, area] : AREA_SPECIMENS) {
        g.filter("", key, true);
        EXPECT_TRUE(gallery::pages::specimen_found(g.app())) << key;
        EXPECT_TRUE(g.t.bounds_of(HeadlessGallery::element(area))) << key;
        EXPECT_FALSE(g.t.shows_text("Color Area")) << key;
    }
    g.filter("", std::string("ca-usage"), true);  // an area's id is not a specimen id
    EXPECT_FALSE(gallery::pages::specimen_found(g.app()));
}

TEST(ColorAreaPage, DraggingTheControlledAreaMovesTheSharedColourAndResetRestores) {
    HeadlessGallery g(gallery_test::env({}), orvane::Theme::light(), Page::ColorArea);
    g.t.resize({1280, 4000});
    g.filter("");
    EXPECT_TRUE(g.t.shows_text("Value: #0085F5"));
    // Both thumbs are measured before the drag, as the later checks compare against these
    // positions.
    const ui::Bounds usage_before = *g.t.bounds_of(area_thumb("ca-usage"));
    const ui::Bounds dots_before = *g.t.bounds_of(area_thumb("ca-dots"));
    const ui::Bounds area = *g.t.bounds_of(HeadlessGallery::element("ca-controlled"));
    // Presses at a quarter across and half down, then drags to half across and three quarters
    // down. Saturation grows to the right, giving 0.5. Brightness falls downwards, giving 1 - 0.75
    // = 0.25. Only the end point of the drag counts.
    g.t.mouse_down({area.origin.x + area.size.width * 0.25f, area.origin.y + area.size.height * 0.5f});
    g.t.mouse_move({area.origin.x + area.size.width * 0.5f, area.origin.y + area.size.height * 0.75f});
    g.t.mouse_up({area.origin.x + area.size.width * 0.5f, area.origin.y + area.size.height * 0.75f});
    const PickerColor moved = g.gallery().picker_color;
    EXPECT_FLOAT_EQ(moved.saturation(), 0.5f);
    EXPECT_FLOAT_EQ(moved.brightness(), 0.25f);
    EXPECT_EQ(g.t.bounds_of(area_thumb("ca-usage")), usage_before);  // keeps its own colour
    EXPECT_NE(g.t.bounds_of(area_thumb("ca-dots")), dots_before);    // follows the shared colour
    // The expected readout is made from the stored colour instead of a literal, which ties the
    // text to the state and keeps hex rounding out of the test.
    const std::string text = "Value: " + moved.to_hex();
    EXPECT_TRUE(g.t.shows_text(text));
    g.apply("seq=1\npage=Color Area\nreset=1\n");
    EXPECT_TRUE(g.t.shows_text("Value: #0085F5"));
}

}  // namespace
