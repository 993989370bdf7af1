// The Tooltip page in the headless gallery: every section and specimen answers the filters, a hovered
// trigger shows its tip, the placement tips carry their arrows and the rich tip draws its legend.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "../pages/section_sweep.hpp"
#include "../shell/shell_fixture.hpp"
#include "orvane/element_id.hpp"
#include "pages/scaffold.hpp"

namespace {

using gallery::Page;
using gallery_test::HeadlessGallery;

const std::vector<std::string> TOOLTIP_SECTIONS = {"Usage",        "Placement", "With Arrow", "Custom Triggers",
                                           "Rich Content", "Long Content", "Delay",   "Hover Card",
                                           "Presenter Boundary"};

// Specimen key -> an element id its specimen holds.
const std::vector<std::pair<std::string, std::string>> SPECIMENS = {
    {"tt-placement", "tip-Bottom start"},
    {"tt-long-content", "tt-long-content-trigger"},
    {"tt-hover-card", "tt-hover-card-trigger"},
    {"tt-presenter-boundary", "tip-sep-btn"},
};

struct TooltipPage : ::testing::Test {
    HeadlessGallery g{gallery_test::env({}), orvane::Theme::light(), Page::Tooltip};

    // Rests the pointer on the trigger until its tip has opened and finished its entry.
    void hover(const std::string& id, double wait = 1600) {
        const ui::Bounds b = g.bounds(id);
        g.t.mouse_move({b.origin.x + b.size.width / 2, b.origin.y + b.size.height / 2});
        g.t.advance(wait);
    }
};

TEST_F(TooltipPage, EverySectionAnswersItsTitleAsSectionFilter) {
    gallery_test::expect_sections_answer_filters(Page::Tooltip, TOOLTIP_SECTIONS);
}

TEST_F(TooltipPage, EverySpecimenKeyAnswersAPreview) {
    for (const auto& [key, id] : SPECIMENS) {
        g.filter("", key, true);
        EXPECT_TRUE(g.shows(id)) << key;
        EXPECT_FALSE(g.shows(gallery::pages::section_code_id("Tooltip", "Usage"))) << key;
    }
    // A trigger's id is not a specimen id: nothing is previewed.
    g.filter("", "tt-hover", true);
    EXPECT_FALSE(g.shows("tt-hover"));
}

TEST_F(TooltipPage, HoveringTheUsageButtonShowsItsTip) {
    g.filter("usage");
    EXPECT_FALSE(g.names("This is a tooltip"));
    hover("tt-hover", 200);
    EXPECT_TRUE(g.names("This is a tooltip"));
}

TEST_F(TooltipPage, APlacementTipOpensAfterTheThemeDelayWithItsArrow) {
    g.filter("placement");
    // The button carries the same name as its tip: the tip is found by its surface's id.
    const ui::ElementId surface = orvane::element_id::scoped("Right", "tip");
    hover("tip-Right", 1000);
    EXPECT_FALSE(g.t.bounds_of(surface));
    g.t.advance(700);
    const auto tip = g.t.bounds_of(surface);
    ASSERT_TRUE(tip);
    const ui::Bounds trigger = g.bounds("tip-Right");
    EXPECT_GE(tip->left(), trigger.right());
}

TEST_F(TooltipPage, TheRichTipDrawsItsLegendAndKeepsItsName) {
    g.filter("rich content");
    hover("tt-rich", 200);
    EXPECT_TRUE(g.names("name is the identifier, kind is the token class, scope is where it resolves"));
    EXPECT_TRUE(g.t.shows_text("the token class"));
}

TEST_F(TooltipPage, TheHoverCardOpensAfterItsDelay) {
    g.filter("hover card");
    hover("tt-hover-card-trigger", 600);
    EXPECT_FALSE(g.names("Mira Castell's profile"));
    g.t.advance(300);
    EXPECT_TRUE(g.names("Mira Castell's profile"));
}

}  // namespace
