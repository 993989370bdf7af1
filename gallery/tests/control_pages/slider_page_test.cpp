// The Slider page in the headless gallery: every section answers its title as a section filter, the
// page offers no specimen ids, and the shared demo state moves the way a user sees it move.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "../pages/section_sweep.hpp"
#include "../shell/shell_fixture.hpp"
#include "orvane/element_id.hpp"
#include "pages/scaffold.hpp"
#include "ui/accessibility.hpp"

namespace {

using gallery::Page;
using gallery::pages::section_code_id;
using gallery_test::HeadlessGallery;
using orvane::element_id::indexed;

// These titles go to the sweep as filters, so a renamed or added section on the page needs the
// same edit here. Some titles are fragments of others: "Steps" also matches "Steps and Marks", so
// one filter may keep several sections.
const std::vector<std::string> SECTIONS = {"Usage",
                                           "Steps",
                                           "Marks",
                                           "Steps and Marks",
                                           "Range with Steps and Marks",
                                           "Vertical Steps and Marks",
                                           "Disabled",
                                           "Range Slider Anatomy",
                                           "Vertical",
                                           "Range",
                                           "Controlled Value",
                                           "Custom Value Formatting",
                                           "Format options",
                                           "Custom Output Display",
                                           "Range Slider",
                                           "Basic Usage",
                                           "Native Seeking",
                                           "Sizes",
                                           "Vertical Orientation",
                                           "Disabled Thumb",
                                           "Form Example",
                                           "Step & disabled"};

TEST(SliderPageSections, EverySectionAnswersItsTitleAsSectionFilter) {
    gallery_test::expect_sections_answer_filters(Page::Slider, SECTIONS);
}

// What a filter keeps: the sections whose lowercased titles hold a fragment.
TEST(SliderPageSections, FiltersPickTheirSections) {
    // The first three fields are the arguments of one filter() call; the two lists hold element
    // ids that must be present or absent afterwards. An empty list checks nothing.
    struct Case {
        const char* filter;
        std::optional<std::string> specimen;
        bool preview;
        std::vector<std::string> shown;
        std::vector<std::string> hidden;
    };
    // "disabled" is found in "Disabled", "Disabled Thumb" and "Step & disabled", so a specimen of
    // each has to show while "sl-main" does not. With an empty filter, the preview flag alone
    // narrows the page: "sl-main" stays and "sl-indicators-0" goes.
    const std::vector<Case> cases = {
        {"marks", std::nullopt, false, {"sl-indicators-1", "sl-indicators-4"}, {"sl-indicators-0", "sl-main"}},
        {"range", std::nullopt, false, {"sl-indicators-3", "sl-anatomy", "sl-range", "sl-range-slider"}, {"sl-lock"}},
        {"disabled", std::nullopt, false, {"sl-disabled", "sl-lock", "sl-step-disabled"}, {"sl-main"}},
        {"", std::nullopt, true, {"sl-main"}, {"sl-indicators-0"}},
        {"sizes", std::nullopt, true, {"sl-size-md", "sl-size-sm"}, {"sl-main"}},
        // No specimen ids: a requested one hides nothing on the page and previews nothing.
        {"usage", "sl-main", false, {"sl-main"}, {}},
        {"", "sl-main", true, {}, {"sl-main"}},
    };
    for (const Case& c : cases) {
        // Each case gets its own gallery, so no filter, specimen or preview flag carries over from
        // the row before.
        HeadlessGallery g(gallery_test::env({}), orvane::Theme::light(), Page::Slider);
        g.t.resize({1280, 4000});
        g.filter(c.filter, c.specimen, c.preview);
        for (const std::string& id : c.shown) EXPECT_TRUE(g.shows(id)) << c.filter << " shows " << id;
        for (const std::string& id : c.hidden) EXPECT_FALSE(g.shows(id)) << c.filter << " hides " << id;
    }
}

// The test framework builds a new fixture for each test, so a test may change the demo state
// without putting it back.
class SliderPage : public ::testing::Test {
protected:
    // The gallery is a member initialised before this body runs, so it can already be resized
    // here, although it is declared further down.
    SliderPage() { g.t.resize({1280, 4000}); }

    // The value comes from the accessibility tree, so it is what the slider reports and not what
    // the Gallery stores. Thumb 0 is the lower one of a range and 1 the upper. A missing node or
    // range gives nullopt, which fails a comparison with a number instead of crashing.
    std::optional<double> value_of(const std::string& id, std::size_t thumb = 0) {
        const ui::AccessNode* n = g.t.access_node(indexed(HeadlessGallery::element(id), "thumb", thumb));
        return n && n->props.range ? n->props.range->value : std::nullopt;
    }
    // The fraction runs along the width at half the height, so it suits horizontal sliders: on a
    // box that starts at x 200 and is 100 wide, 0.05 gives x 205.
    ui::Point at(const std::string& id, float f) {
        const ui::Bounds b = g.bounds(id);
        return {b.origin.x + f * b.size.width, b.origin.y + b.size.height / 2};
    }
    // Pressing the exact centre focuses the thumb for the keyboard without moving its value; the
    // tests count on that when they expect 40 to become 41 after one key. The section must be
    // filtered in first, because only a drawn thumb has bounds.
    void focus_thumb(const std::string& id) {
        const ui::Bounds thumb = *g.t.bounds_of(indexed(HeadlessGallery::element(id), "thumb", 0));
        g.t.mouse_down(thumb.center());
        g.t.mouse_up(thumb.center());
    }

    HeadlessGallery g{gallery_test::env({}), orvane::Theme::light(), Page::Slider};
};

TEST_F(SliderPage, StartsFromTheDemoDefaults) {
    // A comma separates fragments, and a section stays if it matches one of them, so a single call
    // can show specimens from several sections.
    g.filter("controlled value, form example");
    EXPECT_TRUE(g.t.shows_text("Value: 40"));
    EXPECT_TRUE(g.t.shows_text("Nothing submitted yet"));
    EXPECT_EQ(value_of("sl-form", 0), 20);
    EXPECT_EQ(value_of("sl-form", 1), 70);
    g.filter("native seeking, vertical");
    EXPECT_TRUE(g.t.shows_text("Preview playing"));
    EXPECT_TRUE(g.names("Zoom"));    // "sl-presets" and "sl-vert" have accessible names only
    EXPECT_TRUE(g.names("Volume"));
    EXPECT_EQ(value_of("sl-vert"), 40);
    g.filter("marks");
    EXPECT_TRUE(g.t.shows_text("Low"));
    EXPECT_TRUE(g.t.shows_text("100"));
}

TEST_F(SliderPage, TheSingleValueGroupMovesTogether) {
    g.filter("vertical, format options, step & disabled");
    focus_thumb("sl-vert");
    g.t.press("up");
    // One step up from the default 40. The press went to "sl-vert" alone, so the other sliders can
    // read 41 below only through the shared slider_value.
    EXPECT_EQ(g.gallery().slider_value, 41);
    EXPECT_EQ(value_of("sl-fmt"), 41);
    EXPECT_EQ(value_of("sl-step"), 41);  // shown as handed, off its own grid
    EXPECT_EQ(value_of("sl-step-disabled"), 41);
    // An enabled slider would jump to about 90 here, far enough from 41 to tell a refused press
    // from a small movement.
    g.t.mouse_down(at("sl-step-disabled", 0.9f));
    g.t.mouse_up(at("sl-step-disabled", 0.9f));
    EXPECT_EQ(g.gallery().slider_value, 41);
}

TEST_F(SliderPage, ControlledValueKeysMoveTheOutputChipAndTheParagraph) {
    g.filter("controlled value, custom output display");
    focus_thumb("sl-controlled");
    g.t.press("right");
    // This group keeps its value under the "sl-controlled" key, apart from the slider_value that
    // "sl-vert" moves.
    EXPECT_FLOAT_EQ(g.gallery().demo_value("sl-controlled", 0), 41);
    EXPECT_TRUE(g.t.shows_text("Value: 41"));
    EXPECT_TRUE(g.t.shows_text("41% (41)"));
    EXPECT_EQ(value_of("sl-output"), 41);
}

TEST_F(SliderPage, TheRangeGroupMovesTogetherAndTheLockedThumbIgnoresPresses) {
    g.filter("range, disabled thumb");
    // A press at 5% is nearest the lower thumb, which starts at 20, and pulls it down. The test
    // asks only for a value below 20 and remembers it, so it does not depend on the exact landing
    // point.
    g.t.mouse_down(at("sl-range", 0.05f));
    g.t.mouse_up(at("sl-range", 0.05f));
    // A fatal check, because the next line indexes the vector.
    ASSERT_EQ(g.gallery().slider_range.size(), 2u);
    const float low = g.gallery().slider_range[0];
    EXPECT_LT(low, 20);
    EXPECT_EQ(value_of("sl-lock"), low);
    // With the lower thumb near 5 and the upper at 70, a press at 30 is about 25 from the first
    // and 40 from the second, so the locked thumb is the one addressed.
    g.t.mouse_down(at("sl-lock", 0.3f));  // nearer the locked lower thumb
    g.t.mouse_up(at("sl-lock", 0.3f));
    EXPECT_EQ(g.gallery().slider_range[0], low);
}

TEST_F(SliderPage, SeekingShowsPausedWhileHeldAndPlayingAfterAReleaseOutside) {
    g.filter("native seeking");
    g.t.mouse_down(at("sl-continuous", 0.3f));
    EXPECT_TRUE(g.t.shows_text("Preview paused"));
    // The pointer leaves the slider before the release, so the drag has to end even when the
    // button comes up somewhere else; otherwise the text would stay on paused.
    g.t.mouse_move({5, 5});
    g.t.mouse_up({5, 5});
    EXPECT_TRUE(g.t.shows_text("Preview playing"));
    focus_thumb("sl-continuous");
    // A key changes the value with no press to hold, so it must not leave the seeking flag set.
    g.t.press("right");
    EXPECT_TRUE(g.t.shows_text("Preview playing"));
    EXPECT_FALSE(g.gallery().demo_flag("sl-seeking", false));
}

TEST_F(SliderPage, SaveSubmitsTheSharedRange) {
    g.filter("form example, range");
    g.t.click(HeadlessGallery::element("sl-form-submit"));
    EXPECT_EQ(g.gallery().input_submitted, "min=20, max=70");
    EXPECT_TRUE(g.t.shows_text("Submitted: min=20, max=70"));
    // The press is nearest the upper thumb and moves it from 70 to 95. The second submission has
    // to read the range as it is at that click, with the lower end still 20.
    g.t.mouse_down(at("sl-range", 0.95f));
    g.t.mouse_up(at("sl-range", 0.95f));
    g.t.click(HeadlessGallery::element("sl-form-submit"));
    EXPECT_EQ(g.gallery().input_submitted, "min=20, max=95");
}

// A reset request builds a new Gallery: the demo state starts again from its first values.
TEST_F(SliderPage, AResetRequestRestoresTheDemoState) {
    (void)g.apply("seq=1\npage=Slider\nsection=native seeking, form example\n");
    // The steps up to the reset change the submitted text and the shared range and end a seek, so
    // that the checks after it compare against values that really had moved.
    g.t.mouse_down(at("sl-continuous", 0.2f));
    EXPECT_TRUE(g.t.shows_text("Preview paused"));
    g.t.mouse_move({5, 5});
    g.t.mouse_up({5, 5});
    EXPECT_TRUE(g.t.shows_text("Preview playing"));
    g.t.click(HeadlessGallery::element("sl-form-submit"));
    EXPECT_TRUE(g.t.shows_text("Submitted: min=20, max=70"));
    g.t.mouse_down(at("sl-form", 0.95f));
    g.t.mouse_up(at("sl-form", 0.95f));
    EXPECT_EQ(g.gallery().slider_range, (std::vector<float>{20, 95}));
    (void)g.apply("seq=2\npage=Slider\nsection=native seeking, form example\nreset=1\n");
    // The second request names the same page and sections as the first, so only its reset line can
    // account for the values returning.
    EXPECT_TRUE(g.t.shows_text("Nothing submitted yet"));
    EXPECT_EQ(g.gallery().slider_range, (std::vector<float>{20, 70}));
    EXPECT_EQ(value_of("sl-form", 1), 70);
}

}  // namespace
