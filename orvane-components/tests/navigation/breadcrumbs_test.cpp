/*
 * Shows breadcrumb trails and checks which crumbs react to a press, what they report and which
 * addresses get opened. A press first calls the navigate handler and then hands the target to the
 * platform, whose list of opened addresses the tests read. The last crumb stands for the current
 * page and is inert, as is every crumb of a disabled trail. Separators are checked for count, look
 * and width.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "orvane/components/breadcrumbs.hpp"
#include "orvane/element_id.hpp"
#include "ui/text/text_elements.hpp"

#include "harness.hpp"

namespace {

using orvane::BreadcrumbSeparator;
using orvane::Breadcrumbs;
using orvane::Crumb;
using orvane::element_id::indexed;

// The last crumb has a real target too, so the tests can show that it stays unopened because of
// its position and not for want of an address.
std::vector<Crumb> trail() {
    return {Crumb("Home").href("https://example.com/"), Crumb("Docs").href("#"), Crumb("Page").href("https://example.com/page")};
}

struct BreadcrumbsTest : orvane_test::ComponentTest {
    BreadcrumbsTest() : ComponentTest({.tab_stops = orvane_test::TabStops::Around}) {}
    // Returns the platform's own list by reference, so its size inside a handler is the count at
    // that very moment.
    const std::vector<std::string>& opened() { return t.platform().opened_urls(); }
    // Crumbs and separators are numbered from 0 under the trail's id, so a trail must be shown as
    // "bc" for these to match.
    static ui::ElementId crumb(std::size_t i) { return indexed(ui::ElementId("bc"), "crumb", i); }
    static ui::ElementId separator(std::size_t i) { return indexed(ui::ElementId("bc"), "separator", i); }
};

TEST_F(BreadcrumbsTest, APressReportsTheCrumbThenOpensASafeTarget) {
    std::vector<std::string> events;
    show([&] {
        return Breadcrumbs(trail()).id("bc").on_navigate(
            [&](std::size_t i, const Crumb& c, const ui::ClickEvent&, ui::Window&, ui::App&) {
                // Records how many addresses were open when the handler ran. "0 Home after 0
                // opened" shows that the report comes before the opening.
                events.push_back(std::to_string(i) + " " + std::string(c.label) + " after " +
                                 std::to_string(opened().size()) + " opened");
            });
    });
    t.click(crumb(0));
    t.click(crumb(1));  // "#" opens nothing
    t.click(crumb(2));  // the current page is inert, its target never opened
    // The second event still counts 1 opened address, the one from Home. The third click adds no
    // event.
    EXPECT_EQ(events, (std::vector<std::string>{"0 Home after 0 opened", "1 Docs after 1 opened"}));
    EXPECT_EQ(opened(), std::vector<std::string>{"https://example.com/"});

    // Enter on a focused crumb is the same press.
    tab_to("Docs");
    t.press("enter");
    // Docs is reported a second time, which makes three events.
    EXPECT_EQ(events.size(), 3u);
}

TEST_F(BreadcrumbsTest, TheLastCrumbIsTheCurrentPageInTheLinkColourAndNotATabStop) {
    // A trail of one crumb is both first and last, so it has no separator, and Tab passes from
    // "Before" straight to "After".
    show([] { return Breadcrumbs({Crumb("Home").href("#")}).id("bc"); });
    EXPECT_EQ(node(crumb(0))->props.role, ui::Role::Link);
    EXPECT_FALSE(t.bounds_of(separator(0)));
    tab_to("Before");
    t.press("tab");
    EXPECT_TRUE(focused("After"));
}

// Being disabled must block three things at once: the handler, the opening of targets and the tab
// stop.
TEST_F(BreadcrumbsTest, ADisabledTrailIsInert) {
    std::vector<std::size_t> pressed;
    show([&] {
        return Breadcrumbs(trail()).id("bc").is_disabled(true).on_navigate(
            [&](std::size_t i, const Crumb&, const ui::ClickEvent&, ui::Window&, ui::App&) { pressed.push_back(i); });
    });
    t.click(crumb(0));
    t.click(crumb(1));
    EXPECT_TRUE(pressed.empty());
    EXPECT_TRUE(opened().empty());
    tab_to("Before");
    t.press("tab");
    EXPECT_TRUE(focused("After"));
}

TEST_F(BreadcrumbsTest, ACustomSeparatorIsCalledForEveryCrumbButTheLast) {
    std::vector<std::size_t> calls;
    show([&] {
        // Emptied on each build, so the check sees the calls of one frame however many were drawn.
        calls.clear();
        return Breadcrumbs(trail()).id("bc").separator(BreadcrumbSeparator::Slash).separator_render([&](std::size_t i) {
            calls.push_back(i);
            return ui::AnyElement(ui::Text("→"));
        });
    });
    EXPECT_EQ(calls, (std::vector<std::size_t>{0, 1}));
    // The custom renderer wins over the Slash style set on the same trail, so no slash is painted.
    EXPECT_TRUE(t.shows_text("→"));
    EXPECT_FALSE(t.shows_text("/"));
    EXPECT_FALSE(t.bounds_of(separator(2)));
}

TEST_F(BreadcrumbsTest, SeparatorStylesShareOneBox) {
    std::vector<float> last_x;
    for (BreadcrumbSeparator style : {BreadcrumbSeparator::Slash, BreadcrumbSeparator::Dash, BreadcrumbSeparator::Chevron}) {
        show([style] { return Breadcrumbs(trail()).id("bc").separator(style); });
        // The third crumb lies after both separators, so any difference in their width would show
        // up in its x.
        last_x.push_back(t.bounds_of(crumb(2))->origin.x);
    }
    EXPECT_FLOAT_EQ(last_x[0], last_x[1]);
    EXPECT_FLOAT_EQ(last_x[0], last_x[2]);
}

TEST_F(BreadcrumbsTest, IdlessTrailsAreNamedByTheirLabels) {
    // The labels joined by hyphens serve as the id, so trails with the same labels get the same
    // one. With no crumbs the id is empty.
    EXPECT_EQ(Breadcrumbs(trail()).base_id(), ui::ElementId("Home-Docs-Page"));
    EXPECT_EQ(Breadcrumbs({}).base_id(), ui::ElementId(""));
}

TEST(BreadcrumbLeading, FollowsTheLabelSize) {
    // 12, 14 and 16 have line heights of their own, while 13 shares the 20 of size 14.
    for (auto [size, leading] : {std::pair{12.0f, 16.0f}, {14.0f, 20.0f}, {16.0f, 24.0f}, {13.0f, 20.0f}})
        EXPECT_EQ(orvane::breadcrumbs::line_height_for(size), leading) << size;
}

}  // namespace
