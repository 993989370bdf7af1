// The Color Slider page in the headless gallery: every section answers its title and every specimen
// key a preview; the controlled sliders move the shared colour and every follower with it, while the
// sliders keeping their own colour and the display-only ones leave it alone; reset restores.
#include <gtest/gtest.h>

#include <optional>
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

const std::vector<std::string> SLIDER_SECTIONS = {"Usage",         "Disabled",     "Vertical",        "Controlled", "HSL Channels",
                                           "Alpha Channel", "RGB Channels", "Render Function", "Channels"};
// Specimen key -> a slider it holds.
const std::vector<std::pair<std::string, std::string>> SLIDER_SPECIMENS = {
    {"cs-main", "cs-usage"},      {"cs-disabled", "cs-disabled"},       {"cs-vertical", "cs-vertical"},
    {"cs-controlled", "cs-controlled"}, {"cs-hsl", "cs-hsl-Lightness"}, {"cs-alpha", "cs-alpha"},
    {"cs-rgb", "cs-rgb-Blue"},    {"cs-render", "cs-render-state"},     {"cs-channels", "cs-Brightness"}};

// Id of a slider's thumb, which a test clicks when it wants to use the keyboard on that slider.
ui::ElementId thumb(std::string_view slider) {
    return orvane::element_id::scoped(HeadlessGallery::element(std::string(slider)), "slider-thumb");
}

TEST(ColorSliderPage, EverySectionAndSpecimenAnswers) {
    gallery_test::expect_sections_answer_filters(Page::ColorSlider, SLIDER_SECTIONS);
    HeadlessGallery g(gallery_test::env({}), orvane::Theme::light(), Page::ColorSlider);
    // The second name is just one slider from the specimen, enough to show that the right preview
    // came up. "cs-hsl", for instance, is recognised by its Lightness slider.
    for (const auto& [key, slider] : SLIDER_SPECIMENS) {
        g.filter("", key, true);
        EXPECT_TRUE(gallery::pages::specimen_found(g.app())) << key;
        EXPECT_TRUE(g.t.bounds_of(HeadlessGallery::element(slider))) << key;
        // The page's introduction must be absent, so the preview is the specimen alone.
        EXPECT_FALSE(g.t.shows_text("Adjust a single channel of a color.")) << key;
    }
    for (const char* id : {"cs-usage", "cs-hsl-Hue", "cs-Hue"}) {  // slider ids are not specimen ids
        g.filter("", std::string(id), true);
        EXPECT_FALSE(gallery::pages::specimen_found(g.app())) << id;
    }
}

class ColorSliderSpecimens : public ::testing::Test {
protected:
    ColorSliderSpecimens() {
        g.t.resize({1280, 9000});  // the whole page in the window
        // An empty filter shows all sections, which the tests need because they compare sliders
        // from different ones.
        g.filter("");
    }
    // Reads the value a slider announces to assistive technology, such as "180°". A missing node,
    // a node without a range and a range without text all give an empty string, so a comparison
    // with a literal fails cleanly instead of dereferencing null.
    std::string value_text(std::string_view slider) {
        const ui::AccessNode* n = g.t.access_node(HeadlessGallery::element(std::string(slider)));
        return n && n->props.range && n->props.range->value_text ? std::string(*n->props.range->value_text) : "";
    }
    // Presses the track of a horizontal slider at a fraction of the travel between its 10 px ends.
    void press_track(std::string_view slider, float fraction) {
        const ui::Bounds track = *g.t.bounds_of(HeadlessGallery::element(std::string(slider)));
        const float inset = orvane::COLOR_SLIDER_TRACK_INSET_PX;
        // The inset is removed at both ends before the fraction is applied, so 0 and 1 hit the
        // ends of the thumb's travel and not the track's edges. With a 220 px track and a 10 px
        // inset, 0.5 lands at 10 + 200 * 0.5 = 110 px.
        const ui::Point at{track.origin.x + inset + (track.size.width - 2 * inset) * fraction,
                           track.origin.y + track.size.height / 2};
        g.t.mouse_down(at);
        g.t.mouse_up(at);
    }
    HeadlessGallery g{gallery_test::env({}), orvane::Theme::light(), Page::ColorSlider};
};

TEST_F(ColorSliderSpecimens, TheControlledSliderMovesTheSharedColourEverywhereButTheOwnCopiesAndResetRestores) {
    EXPECT_TRUE(g.t.shows_text("Value: #0085F5"));
    // Remembers what the two sliders with their own colour show, to prove later that the shared
    // change passed them by.
    const std::string usage = value_text("cs-usage");
    const std::string render = value_text("cs-render-state");
    EXPECT_EQ(usage, "0\u00B0");

    press_track("cs-controlled", 0.5f);  // hue 180
    const PickerColor moved = g.gallery().picker_color;
    EXPECT_EQ(moved.hue(), 180);
    EXPECT_TRUE(g.t.shows_text("Value: " + moved.to_hex()));
    // "cs-disabled" and "cs-hsl-Hue" are among the followers: a slider can show the shared hue
    // without being the one that changes it.
    for (const char* follower : {"cs-controlled", "cs-disabled", "cs-vertical", "cs-hsl-Hue", "cs-Hue"})
        EXPECT_EQ(value_text(follower), "180\u00B0") << follower;
    EXPECT_EQ(value_text("cs-usage"), usage);
    EXPECT_EQ(value_text("cs-render-state"), render);

    // A key step on an RGB slider writes the shared colour too.
    g.t.click(thumb("cs-rgb-Red"));
    // Read after the click, since pressing the thumb may itself shift the value slightly. The key
    // press is then measured alone and must add exactly one unit.
    const float red = g.gallery().picker_color.channel(orvane::ColorChannel::Red);
    g.t.press("right");
    EXPECT_FLOAT_EQ(g.gallery().picker_color.channel(orvane::ColorChannel::Red), red + 1);

    g.apply("seq=1\npage=Color Slider\nreset=1\n");
    EXPECT_TRUE(g.t.shows_text("Value: #0085F5"));
    EXPECT_EQ(value_text("cs-controlled"), value_text("cs-disabled"));
}

TEST_F(ColorSliderSpecimens, TheOwnCopiesAndTheDisplayOnlySlidersLeaveTheSharedColourAlone) {
    const PickerColor shared = g.gallery().picker_color;
    // Hue runs over 360 degrees, so half the travel gives 180 and a quarter gives 90.
    press_track("cs-usage", 0.5f);
    EXPECT_EQ(value_text("cs-usage"), "180\u00B0");
    press_track("cs-render-state", 0.25f);
    EXPECT_EQ(value_text("cs-render-state"), "90\u00B0");
    // Pointer and keyboard are both tried on each slider. A tenth of the travel and "home" aim at
    // the low end, far from the shared colour's hue of about 207 degrees, full saturation and full
    // alpha, so an input that got through would change it.
    for (const char* still : {"cs-disabled", "cs-hsl-Saturation", "cs-alpha"}) {
        press_track(still, 0.1f);
        g.t.press("home");
        EXPECT_EQ(g.gallery().picker_color, shared) << still;
    }
    EXPECT_EQ(g.gallery().picker_color, shared);
    EXPECT_TRUE(g.t.shows_text("Value: #0085F5"));

    // The own copies keep their colour when the shared one moves.
    g.change([](gallery::Gallery& state) { state.picker_color = PickerColor::hsb(40, 1, 1); });
    // The shared hue is now 40. The slider with its own colour still shows the 90 set earlier,
    // while the disabled one follows.
    EXPECT_EQ(value_text("cs-render-state"), "90\u00B0");
    EXPECT_EQ(value_text("cs-disabled"), "40\u00B0");
}

TEST_F(ColorSliderSpecimens, TheChannelsReadoutDotsShowTheSharedColourWithItsAlpha) {
    // The ids differ only in case: "cs-Alpha" writes the shared colour, while "cs-alpha", checked
    // at the end, merely displays it.
    press_track("cs-Alpha", 0.5f);
    const PickerColor translucent = g.gallery().picker_color;
    EXPECT_FLOAT_EQ(translucent.alpha(), 0.5f);
    std::size_t dots = 0;
    // The dots are recognised by paint alone: exactly 10 by 10 and filled with the shared colour
    // including its alpha. Changing the dot size on the page means changing it here.
    for (const ui::Quad& q : g.t.scene().quads())
        dots += q.bounds.size.width == 10 && q.bounds.size.height == 10 && q.background.color == translucent.to_hsla();
    EXPECT_EQ(dots, 4u);
    EXPECT_EQ(value_text("cs-alpha"), "50%");
}

}  // namespace
