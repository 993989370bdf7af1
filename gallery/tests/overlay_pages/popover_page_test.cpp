// The Popover page in the headless gallery: every section and placement specimen answers the filters,
// each popover keeps its own flag in the Gallery, and the triggers, the follow button and the keyboard
// work the way a user drives them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../pages/section_sweep.hpp"
#include "../shell/shell_fixture.hpp"
#include "orvane/element_id.hpp"
#include "pages/components/overlays/popover_page.hpp"
#include "pages/scaffold.hpp"
#include "pages/specimens.hpp"

namespace {

using gallery::Page;
using gallery_test::HeadlessGallery;

const std::vector<std::string> POPOVER_SECTIONS = {"Usage", "With Arrow", "Interactive Content", "Placement",
                                           "Render Function", "Custom Styles"};
const std::vector<std::string> POPOVERS = {"popover",     "po-arrow",     "po-arrow-custom", "po-interactive",
                                           "po-pl-top",   "po-pl-bottom", "po-pl-left",      "po-pl-right",
                                           "po-render-function", "po-custom-styles"};

ui::ElementId panel_of(const std::string& popover) {
    return orvane::element_id::scoped(ui::ElementId(ui::SharedString(popover)), "dialog");
}

struct PopoverPage : ::testing::Test {
    PopoverPage() { g.t.resize({1280, 2400}); }
    bool open(const std::string& popover) { return g.t.bounds_of(panel_of(popover)).has_value(); }
    HeadlessGallery g{gallery_test::env({}), orvane::Theme::light(), Page::Popover};
};

TEST(PopoverPageFilters, EveryTitleAndPlacementKeyAnswersAndNothingElseIsASpecimen) {
    gallery_test::expect_sections_answer_filters(Page::Popover, POPOVER_SECTIONS);
    HeadlessGallery g(gallery_test::env({}), orvane::Theme::light(), Page::Popover);
    // "po-pl-left" previews the Placement row with only its own specimen in it.
    g.filter("", "po-pl-left", true);
    EXPECT_TRUE(g.shows("po-pl-left-trigger"));
    for (const char* other : {"po-pl-top-trigger", "po-pl-bottom-trigger", "po-pl-right-trigger", "po-trigger"})
        EXPECT_FALSE(g.shows(other)) << other;
    EXPECT_FALSE(g.shows(gallery::pages::section_code_id("Popover", "Placement")));
    // A popover id that is no specimen key matches nothing.
    for (const char* id : {"po-arrow", "po-trigger", "po-usage"}) {
        g.filter("", id, true);
        EXPECT_FALSE(gallery::pages::specimen_found(g.app())) << id;
        EXPECT_FALSE(g.shows("po-trigger")) << id;
        EXPECT_FALSE(g.shows("po-arrow-trigger")) << id;
    }
    // No request previews Usage alone; a filter previews its first section.
    g.filter("", std::nullopt, true);
    EXPECT_TRUE(g.shows("po-trigger"));
    EXPECT_FALSE(g.shows("po-arrow-trigger"));
    g.filter("styles", std::nullopt, true);
    EXPECT_TRUE(g.shows("po-custom-styles-trigger"));
    EXPECT_FALSE(g.shows("po-trigger"));
}

TEST(PopoverPageOverlays, OpenOverlaysShowsAllTenPanelsAtOnce) {
    HeadlessGallery g(gallery_test::env({{"ORVANE_OPEN_OVERLAYS", "1"}}), orvane::Theme::light(), Page::Popover);
    g.t.resize({1280, 6000});  // every section in view: the page lays out only those near it
    g.t.redraw();
    for (const std::string& popover : POPOVERS) EXPECT_TRUE(g.t.bounds_of(panel_of(popover)).has_value()) << popover;
    // The dialogs are named by their titles, the Custom Styles one by its label.
    for (const char* name : {"Popover Title", "Anchored", "Custom arrow", "Top", "Left", "Details"})
        EXPECT_TRUE(g.names(name)) << name;
}

TEST_F(PopoverPage, UsageWritesItsOwnFieldAndEveryOtherPopoverOneFlag) {
    g.t.click(ui::ElementId("po-trigger"));
    EXPECT_TRUE(g.gallery().popover_open);
    EXPECT_TRUE(g.gallery().demo_flags.empty());
    EXPECT_TRUE(open("popover"));
    // A second press on the open popover's trigger closes it, reporting once.
    g.t.click(ui::ElementId("po-trigger"));
    EXPECT_FALSE(g.gallery().popover_open);
    EXPECT_TRUE(g.gallery().demo_flags.empty());

    g.t.click(ui::ElementId("po-pl-top-trigger"));
    ASSERT_EQ(g.gallery().demo_flags.size(), 1u);
    EXPECT_TRUE(g.gallery().demo_flag("po-pl-top", false));
    EXPECT_TRUE(open("po-pl-top"));
    EXPECT_FALSE(open("po-pl-bottom"));
    // Escape closes it: its flag alone changes.
    g.t.press("escape");
    EXPECT_FALSE(g.gallery().demo_flag("po-pl-top", true));
    EXPECT_EQ(g.gallery().demo_flags.size(), 1u);
}

TEST_F(PopoverPage, TheKeyboardTogglesATriggerOnceAndEscapeGivesTheFocusBack) {
    g.t.click(ui::ElementId("po-arrow-trigger"));
    ASSERT_TRUE(open("po-arrow"));
    g.t.press("escape");
    EXPECT_FALSE(g.gallery().demo_flag("po-arrow", true));
    g.t.advance(500);
    // The focus went back to the trigger: Enter opens again, a held Enter toggles once.
    g.t.key_down("enter");
    g.t.key_down("enter", true);
    g.t.key_down("enter", true);
    g.t.key_up("enter");
    EXPECT_TRUE(g.gallery().demo_flag("po-arrow", false));
    EXPECT_TRUE(open("po-arrow"));
}

TEST_F(PopoverPage, FollowFlipsItsLabelWhileTheProfileCardStaysOpen) {
    g.t.click(ui::ElementId("po-avatar"));
    ASSERT_TRUE(open("po-interactive"));
    EXPECT_TRUE(g.names("Follow"));
    g.t.click(ui::ElementId("po-follow"));
    EXPECT_TRUE(g.gallery().demo_flag("po-following", false));
    EXPECT_TRUE(open("po-interactive"));
    EXPECT_TRUE(g.names("Following"));
    g.t.click(ui::ElementId("po-follow"));
    EXPECT_FALSE(g.gallery().demo_flag("po-following", true));
    EXPECT_TRUE(g.names("Follow"));
    EXPECT_TRUE(g.gallery().demo_flag("po-interactive", false));
}

TEST(SetPopoverOpen, UsageGoesToItsFieldAndOtherKeysIntoTheFlags) {
    bool popover_open = false;
    gallery::KeyedMap<bool> flags;
    gallery::pages::set_popover_open(popover_open, flags, "po-usage", true);
    EXPECT_TRUE(popover_open);
    EXPECT_TRUE(flags.empty());
    gallery::pages::set_popover_open(popover_open, flags, "po-arrow", true);
    gallery::pages::set_popover_open(popover_open, flags, "po-arrow", false);
    gallery::pages::set_popover_open(popover_open, flags, "po-pl-top", true);
    EXPECT_TRUE(popover_open);
    EXPECT_EQ(flags.size(), 2u);
    EXPECT_FALSE(flags.at("po-arrow"));
    EXPECT_TRUE(flags.at("po-pl-top"));
}

}  // namespace
