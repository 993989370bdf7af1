// The Scroll Shadow page in the headless gallery: its section filter reads titles, not cell labels;
// its previews; the automatic shadow's reports in the Gallery; and the specimens without fades or
// without a bar.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "../shell/shell_fixture.hpp"
#include "orvane/element_id.hpp"
#include "pages/scaffold.hpp"

namespace {

using gallery::Page;
using gallery_test::HeadlessGallery;

struct ScrollShadowPage : ::testing::Test {
    HeadlessGallery g{gallery_test::env({}), orvane::Theme::light(), Page::ScrollShadow};
    // Tall enough that the page's list lays out every section these tests read.
    ScrollShadowPage() {
        g.t.resize({1280, 6000});
        g.t.draw();
    }

    bool has_part(const char* shadow, const char* part) {
        return g.t.bounds_of(orvane::element_id::scoped(ui::ElementId(std::string_view(shadow)), ui::SharedString(std::string_view(part)))).has_value();
    }
    void wheel(const char* shadow, float dy) {
        g.t.scroll(g.bounds(shadow).center(), {0, dy});
        g.t.draw();
    }
    std::string reported() { return g.gallery().demo_text_value("ss-visibility"); }
};

TEST_F(ScrollShadowPage, SectionFragmentsMatchTitlesNotCellLabels) {
    g.filter("vertical");
    EXPECT_TRUE(g.shows("ss-main"));
    EXPECT_FALSE(g.shows("ss-or-v"));
    g.filter("shadow");
    for (const char* id : {"ss-size-sm", "ss-size-lg", "ss-off"}) EXPECT_TRUE(g.shows(id)) << id;
    for (const char* id : {"ss-usage", "ss-main", "ss-card"}) EXPECT_FALSE(g.shows(id)) << id;
}

TEST_F(ScrollShadowPage, PreviewsShowTheFirstMatchingSectionAndNoSpecimenIsEverFound) {
    g.filter("shadow", std::nullopt, true);
    EXPECT_TRUE(g.shows("ss-size-sm"));
    EXPECT_FALSE(g.shows("ss-off"));
    g.filter("nothing matches this", std::nullopt, true);
    EXPECT_FALSE(g.shows("ss-size-sm"));
    g.filter("", std::string("ss-usage"), true);
    EXPECT_FALSE(g.shows("ss-usage"));
}

TEST_F(ScrollShadowPage, TheAutomaticShadowStoresWhatItReportsAndNeverAuto) {
    g.filter("visibility change");
    ASSERT_TRUE(g.shows("ss-vis-auto"));
    EXPECT_EQ(reported(), "Bottom");
    wheel("ss-vis-auto", -60);
    EXPECT_EQ(reported(), "Both");
    wheel("ss-vis-auto", -2000);
    EXPECT_EQ(reported(), "Top");
    // The report's write and the Gallery's notify drew their frames; nothing keeps asking.
    EXPECT_FALSE(g.t.window().needs_frame());
    // The fixed shadows draw their edges wherever they are.
    EXPECT_TRUE(has_part("ss-vis-both", "fade-start") && has_part("ss-vis-both", "fade-end"));
    EXPECT_TRUE(has_part("ss-vis-top", "fade-start"));
    EXPECT_FALSE(has_part("ss-vis-top", "fade-end"));
}

TEST_F(ScrollShadowPage, FadesOffKeepTheBarAndBarOffKeepsTheFades) {
    g.filter("shadows disabled, hide scroll bar");
    wheel("ss-off", -60);
    EXPECT_FALSE(has_part("ss-off", "fade-start") || has_part("ss-off", "fade-end"));
    EXPECT_TRUE(has_part("ss-off", "scrollbar"));
    EXPECT_TRUE(has_part("ss-no-bar", "fade-end"));
    EXPECT_FALSE(has_part("ss-no-bar", "scrollbar"));
    EXPECT_TRUE(has_part("ss-bar", "scrollbar"));
}

TEST_F(ScrollShadowPage, AHorizontalStripScrollsSidewaysWithShift) {
    g.filter("horizontal");
    EXPECT_TRUE(has_part("ss-h", "fade-end"));
    EXPECT_FALSE(has_part("ss-h", "fade-start"));
    g.t.scroll(g.bounds("ss-h").center(), {0, -80}, ui::ScrollDelta::Unit::Pixels, ui::Modifiers{.shift = true});
    g.t.draw();
    EXPECT_TRUE(has_part("ss-h", "fade-start"));
}

}  // namespace
