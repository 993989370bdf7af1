// The navigation components' pages in the headless gallery (Accordion, Breadcrumbs, Disclosure,
// Pagination): each section answers its title and each specimen key a preview, component ids are no
// keys, and the controlled specimens write the Gallery's state as their pages say.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "../pages/section_sweep.hpp"
#include "../shell/shell_fixture.hpp"
#include "orvane/element_id.hpp"
#include "orvane/theme/provider.hpp"
#include "pages/components/navigation/navigation_pages.hpp"
#include "pages/scaffold.hpp"
#include "ui/scene.hpp"

namespace {

using gallery::Page;
using gallery_test::HeadlessGallery;
using orvane::element_id::indexed;
using orvane::element_id::scoped;

// Checks the four pages by driving a real gallery without a window: a filter narrows the page to a
// section or specimen, a click lands on an element found by its id, and the result is read back
// from the Gallery's state or from the text on screen. Two sweeps walk the table of page cases;
// the tests below them follow single specimens. Each test builds its own gallery, so it starts
// from default state, while inside a test that state outlives a change of filter. The filter has
// to come before the click, because an element outside the filtered part has no bounds.
struct PageCase {
    Page page;
    std::vector<std::string> sections;
    // Specimen key -> an element its specimen holds.
    std::vector<std::pair<std::string, ui::ElementId>> specimens;
    // A component id of the page, which no preview request matches.
    std::string component_id;
};

// Each element id here must belong to its own specimen alone: the second sweep expects all of them
// to be gone once a component id is requested. A new specimen needs its key and one such id in
// this table, and a new section its title.
std::vector<PageCase> page_cases() {
    std::vector<PageCase> cases;
    // An accordion item's id is the accordion's id scoped by the item's key. Several ids double as
    // specimen keys here, such as acc-surface and acc-faq, so the component id has to be one that
    // is not in the key column; acc-usage qualifies because its specimen is called acc-main.
    cases.push_back({Page::Accordion,
                     {"Usage", "Surface", "Without Separator", "Multiple Expanded", "Disabled State", "Controlled",
                      "Custom Indicator", "FAQ Layout", "Hover Colour", "Default", "Hidden separator"},
                     {{"acc-main", scoped(ui::ElementId("acc-usage"), "1")},
                      {"acc-surface", scoped(ui::ElementId("acc-surface"), "1")},
                      {"acc-no-separator", scoped(ui::ElementId("acc-nosep"), "1")},
                      {"acc-multiple", scoped(ui::ElementId("acc-multi"), "1")},
                      {"acc-disabled", scoped(ui::ElementId("acc-dis-one"), "2")},
                      {"acc-controlled", scoped(ui::ElementId("acc-controlled"), "1")},
                      {"acc-custom-indicator", scoped(ui::ElementId("acc-indicator"), "shipping")},
                      {"acc-faq", scoped(ui::ElementId("acc-faq"), "ship")},
                      {"acc-hover", scoped(ui::ElementId("acc-hover"), "1")},
                      {"acc-default", scoped(ui::ElementId("acc-default"), "1")},
                      {"acc-hidden-separator", scoped(ui::ElementId("acc-hidden-separator"), "1")}},
                     "acc-usage"});
    // bc-disabled is both a key and an element id, so it could not serve as the component id.
    // bc-level-2 can, since the specimen holding it answers to bc-levels.
    cases.push_back({Page::Breadcrumbs,
                     {"Usage", "Navigation Levels", "Disabled State", "Custom Separator", "Separators"},
                     {{"bc-main", ui::ElementId("bc-usage")},
                      {"bc-levels", ui::ElementId("bc-level-2")},
                      {"bc-disabled", ui::ElementId("bc-disabled")},
                      {"bc-custom-separator", ui::ElementId("bc-sep-custom")},
                      {"bc-separators", ui::ElementId("bc-sep-dash")}},
                     "bc-level-2"});
    // Keys start with dis- and ids with disclosure-, so the two never coincide on this page.
    cases.push_back({Page::Disclosure,
                     {"Usage", "Controlled", "Render Function", "Single", "Group", "Disabled Group"},
                     {{"dis-main", ui::ElementId("disclosure-usage")},
                      {"dis-controlled", ui::ElementId("disclosure-controlled")},
                      {"dis-render-props", ui::ElementId("disclosure-render")},
                      {"dis-single", ui::ElementId("disclosure-single")},
                      {"dis-group", ui::ElementId("disclosure-group")},
                      {"dis-disabled", ui::ElementId("disclosure-disabled-group")}},
                     "disclosure-single"});
    // Where a specimen holds several bars or loose buttons, one of them stands for it: pg-Lg for
    // the sizes, pg-next for the simple pair.
    cases.push_back({Page::Pagination,
                     {"Usage", "Sizes", "Disabled", "Simple (Previous / Next)", "Controlled", "With Ellipsis",
                      "With Summary", "Custom Icons", "Hover Colour", "Disabled Links", "Render Props",
                      "Without controls"},
                     {{"pagination-main", ui::ElementId("pg-main")},
                      {"pagination-sizes", ui::ElementId("pg-Lg")},
                      {"pagination-disabled", ui::ElementId("pg-disabled")},
                      {"pagination-simple", ui::ElementId("pg-next")},
                      {"pagination-controlled", ui::ElementId("pg-controlled")},
                      {"pagination-ellipsis", ui::ElementId("pg-ellipsis")},
                      {"pagination-summary", ui::ElementId("pg-summary")},
                      {"pagination-custom-icons", ui::ElementId("pg-custom")},
                      {"pagination-hover", ui::ElementId("pg-hover-bg")},
                      {"pagination-disabled-links", ui::ElementId("pg-disabled-links")},
                      {"pagination-render-props", ui::ElementId("pg-render-props")},
                      {"pagination-without-controls", ui::ElementId("pg-plain")}},
                     "pg-summary"});
    return cases;
}

TEST(NavigationPages, EverySectionAnswersItsTitleAsSectionFilter) {
    for (const PageCase& c : page_cases()) gallery_test::expect_sections_answer_filters(c.page, c.sections);
}

// One gallery serves all keys of a page, so each filter call also has to replace the preview
// before it. The empty first argument leaves the section filter open and the key alone decides
// what is shown.
TEST(NavigationPages, EverySpecimenKeyAnswersAPreviewAndComponentIdsNone) {
    for (const PageCase& c : page_cases()) {
        HeadlessGallery g(gallery_test::env({}), orvane::Theme::light(), c.page);
        for (const auto& [key, id] : c.specimens) {
            g.filter("", key, true);
            EXPECT_TRUE(g.t.bounds_of(id)) << c.page.title() << " / " << key;
        }
        // The last specimen is still on screen at this point. Requesting a component id must clear
        // it as well as bring up nothing new, which is why every id is checked again.
        g.filter("", c.component_id, true);
        for (const auto& [key, id] : c.specimens) EXPECT_FALSE(g.t.bounds_of(id)) << c.page.title() << " / " << key;
    }
}

// ---- Accordion

ui::ElementId trigger(std::string_view accordion, std::string_view key) {
    // Builds the same id as the table above, so trigger("acc-default", "2") is item 2 of the
    // Default accordion.
    return scoped(ui::ElementId(ui::SharedString(accordion)), ui::SharedString(key));
}

// The counts rest on a shared set that starts as {"1"}. Opening 2 in one specimen makes it {"1",
// "2"}, and the other specimen must then report two, although it was not on screen when the click
// came.
TEST(AccordionPage, TheFourControlledSpecimensShareOneSet) {
    HeadlessGallery g(gallery_test::env({}), orvane::Theme::light(), Page::Accordion);
    g.filter("default");
    g.t.click(trigger("acc-default", "2"));
    EXPECT_EQ(g.gallery().accordion_open, (gallery::KeySet{"1", "2"}));  // a flip: single mode shapes nothing here
    g.filter("controlled");
    EXPECT_TRUE(g.t.shows_text("2 expanded"));
    // The Controlled accordion also hears its set listener, which overwrites the flip with its proposal.
    g.t.click(trigger("acc-controlled", "3"));
    // The flip alone would have left {"1", "2", "3"}; a result of just {"3"} proves that the
    // listener's write came last.
    EXPECT_EQ(g.gallery().accordion_open, gallery::KeySet{"3"});
    EXPECT_TRUE(g.t.shows_text("1 expanded"));
    // Pressing the item that is already open proposes the empty set, so the last item can be
    // closed too.
    g.t.click(trigger("acc-controlled", "3"));
    EXPECT_TRUE(g.t.shows_text("0 expanded"));
}

// The clicks here may change what the accordions show but not the shared set, which has to keep
// its starting value {"1"}. Item 3 opening beside item 1 shows multiple mode at work.
TEST(AccordionPage, UncontrolledSpecimensKeepTheirOwnSets) {
    HeadlessGallery g(gallery_test::env({}), orvane::Theme::light(), Page::Accordion);
    g.filter("multiple");
    g.t.click(trigger("acc-multi", "3"));
    const ui::AccessNode* three = g.t.access_node(trigger("acc-multi", "3"));
    // The node is a pointer that is dereferenced next, so a missing trigger has to end the test
    // here.
    ASSERT_TRUE(three);
    EXPECT_EQ(three->props.expanded, true);
    EXPECT_EQ(g.t.access_node(trigger("acc-multi", "1"))->props.expanded, true);
    EXPECT_EQ(g.gallery().accordion_open, gallery::KeySet{"1"});
    g.filter("custom indicator");
    g.t.click(trigger("acc-indicator", "returns"));
    // Opening returns must leave shipping collapsed: this accordion keeps one item open at a time,
    // unlike the one above.
    EXPECT_EQ(g.t.access_node(trigger("acc-indicator", "shipping"))->props.expanded, false);
}

// ---- Breadcrumbs

TEST(BreadcrumbsPage, CrumbsToHashOpenNothing) {
    HeadlessGallery g(gallery_test::env({}), orvane::Theme::light(), Page::Breadcrumbs);
    g.filter("usage");
    // Crumbs are counted from 0, so this presses the first. A link that really opened something
    // would leave an entry in the platform's list of opened URLs.
    g.t.click(indexed(ui::ElementId("bc-usage"), "crumb", 0));
    EXPECT_TRUE(g.t.platform().opened_urls().empty());
    g.filter("navigation levels");
    EXPECT_FALSE(g.t.bounds_of(indexed(ui::ElementId("bc-level-2"), "separator", 1)));
}

// ---- Disclosure

// The usage card centres its items, and so every line of its paragraphs: a wrapped line is centred on
// the card as a one-line paragraph is, none stands flush left.
TEST(DisclosurePage, EveryLineOfTheUsageCardsParagraphsIsCentred) {
    HeadlessGallery g(gallery_test::env({}), orvane::Theme::light(), Page::Disclosure);
    g.filter("", std::string("dis-main"), true);
    // The button does double duty: its centre is the line that the text is measured against, and
    // its top edge is the lower limit of the area searched for glyphs.
    const ui::Bounds button = g.bounds("dis-app-store");
    const float centre = button.center().x;
    const ui::Bounds panel = g.t.bounds_of(scoped(ui::ElementId("disclosure-usage"), "panel")).value();
    const ui::Hsla muted = orvane::ActiveTheme::colors(g.app()).muted;
    // The paragraphs' glyphs, top to bottom, in runs of one line each.
    std::vector<ui::Bounds> glyphs;
    // The scene holds loose glyphs without their text, so colour and position pick out the
    // paragraphs: muted glyphs strictly between the panel's top and the button's top.
    for (const ui::MonochromeSprite& s : g.t.scene().monochrome_sprites())
        if (s.color == muted && s.bounds.top() > panel.top() && s.bounds.bottom() < button.top()) glyphs.push_back(s.bounds);
    // Sorting by vertical centre brings the glyphs of a line together but leaves them in no useful
    // order from left to right, hence the running minimum and maximum below.
    std::ranges::sort(glyphs, {}, [](const ui::Bounds& b) { return b.center().y; });
    std::vector<std::pair<float, float>> lines;  // left and right of each line
    // Far enough above the panel that the first glyph always opens a line; lines.back() would
    // otherwise be called on an empty vector.
    float last_y = -100;
    for (const ui::Bounds& b : glyphs) {
        // Tall and short glyphs of one line have slightly different centres, so only a step of
        // more than 8 starts a new line. With centres at 100, 103 and 120, the first two share a
        // line and the third opens the next. Each glyph is compared with the one before it, not
        // with the start of its line.
        if (b.center().y - last_y > 8) lines.emplace_back(b.left(), b.right());
        last_y = b.center().y;
        lines.back() = {std::min(lines.back().first, b.left()), std::max(lines.back().second, b.right())};
    }
    // Without this minimum the loop below could pass on no glyphs at all, or on text that never
    // wrapped.
    ASSERT_GE(lines.size(), 3u);  // the first paragraph wraps
    // The midpoint of the inked glyphs may be off by up to 3. Around a centre of 200, a line from
    // 120 to 276 has its midpoint at 198 and passes; one from 100 to 240 has it at 170 and fails.
    for (const auto& [left, right] : lines) EXPECT_NEAR((left + right) / 2, centre, 3) << left << ".." << right;
}

// Opening warranty replaces the item that was open, so the count reads 1 both before and after.
// Only the check of the set itself tells the two states apart; the second press then empties it.
TEST(DisclosurePage, TheControlledGroupWritesItsProposalAndTheCountFollows) {
    HeadlessGallery g(gallery_test::env({}), orvane::Theme::light(), Page::Disclosure);
    g.filter("controlled");
    EXPECT_TRUE(g.t.shows_text("1 expanded"));
    g.t.click(scoped(ui::ElementId("warranty"), "trigger"));
    EXPECT_EQ(g.gallery().disclosure_group_expanded, gallery::KeySet{"warranty"});
    EXPECT_TRUE(g.t.shows_text("1 expanded"));
    g.t.click(scoped(ui::ElementId("warranty"), "trigger"));
    EXPECT_TRUE(g.t.shows_text("0 expanded"));
}

TEST(DisclosurePage, TheRenderFunctionReadsTheDemoFlag) {
    HeadlessGallery g(gallery_test::env({}), orvane::Theme::light(), Page::Disclosure);
    g.filter("render function");
    EXPECT_TRUE(g.t.shows_text("The render closure received is_expanded=true and is_disabled=false."));
    g.t.click(scoped(ui::ElementId("disclosure-render"), "trigger"));
    // The true passed in is not what comes back, so the click must have stored a false under this
    // name.
    EXPECT_FALSE(g.gallery().demo_flag("disclosure-render", true));
    EXPECT_TRUE(g.t.shows_text("The render closure received is_expanded=false and is_disabled=false."));
}

TEST(DisclosurePage, TheTwoPlainGroupsKeepTheirItemsApart) {
    HeadlessGallery g(gallery_test::env({}), orvane::Theme::light(), Page::Disclosure);
    // The word matches both the Group and the Disabled Group titles, so the two groups are on
    // screen together and an item of one could be mistaken for an item of the other.
    g.filter("group");
    EXPECT_TRUE(g.t.shows_text("Free returns within 30 days."));
    EXPECT_TRUE(g.t.shows_text("Thirty days."));
    EXPECT_FALSE(g.t.shows_text("Two years."));
    g.t.click(scoped(ui::ElementId("returns"), "trigger"));  // the disabled group's trigger takes no press
    EXPECT_TRUE(g.t.shows_text("Thirty days."));
}

// ---- Pagination

TEST(PaginationPage, PickingAPageMovesEverySpecimen) {
    HeadlessGallery g(gallery_test::env({}), orvane::Theme::light(), Page::Pagination);
    g.filter("custom icons");
    // For page links the index is the page number itself, not a position counted from 0.
    g.t.click(indexed(ui::ElementId("pg-custom"), "page", 5));
    EXPECT_EQ(g.gallery().pagination_page, 5u);
    g.filter("controlled");
    EXPECT_TRUE(g.t.shows_text("Page 5"));
    g.filter("with summary");
    // At ten items a page, page 5 runs from (5 - 1) * 10 + 1 = 41 to 5 * 10 = 50.
    EXPECT_TRUE(g.t.shows_text("Showing 41-50 of 120 items"));
    // The three-page Usage bar steps back from the shared page, not from its own last page.
    g.filter("usage");
    // From the shared page 5 this gives 4. Had the bar first pulled the page back to its own last
    // page, 3, the result would be 2.
    g.t.click(scoped(ui::ElementId("pg-main"), "prev"));
    EXPECT_EQ(g.gallery().pagination_page, 4u);
}

TEST(PaginationPage, DisplayOnlySpecimensAndDisabledLinksChangeNothing) {
    HeadlessGallery g(gallery_test::env({}), orvane::Theme::light(), Page::Pagination);
    // Page 4 lies between the targets pressed below, 3 and 5, so a press that wrongly got through
    // would show in either direction.
    g.change([](gallery::Gallery& s) { s.pagination_page = 4; });
    g.filter("sizes");
    g.t.click(indexed(ui::ElementId("pg-Md"), "page", 3));
    g.t.click(scoped(ui::ElementId("pg-Lg"), "next"));
    g.filter("disabled");
    g.t.click(indexed(ui::ElementId("pg-disabled"), "page", 3));
    g.filter("disabled links");
    for (const ui::ElementId& id : {indexed(ui::ElementId("pg-disabled-links"), "page", 5),
                                    scoped(ui::ElementId("pg-disabled-links"), "prev"),
                                    scoped(ui::ElementId("pg-disabled-links"), "next")})
        g.t.click(id);
    EXPECT_EQ(g.gallery().pagination_page, 4u);
    // One link of the same bar still works. This proves that the bar is wired to the shared page
    // and that the presses above were refused, not lost.
    g.t.click(indexed(ui::ElementId("pg-disabled-links"), "page", 3));
    EXPECT_EQ(g.gallery().pagination_page, 3u);
}

TEST(PaginationPage, RenderPropsMarkTheActivePage) {
    HeadlessGallery g(gallery_test::env({}), orvane::Theme::light(), Page::Pagination);
    // Set directly on the state, with no click, so the test covers only how the bar draws a given
    // page.
    g.change([](gallery::Gallery& s) { s.pagination_page = 3; });
    g.filter("render props");
    for (const char* text : {"1", "2", "[3]", "4", "5"}) EXPECT_TRUE(g.t.shows_text(text)) << text;
}

TEST(PaginationPage, TheSummaryNeverNamesARangePastTheList) {
    // The list has 120 items in 12 pages. Page 20 is held to page 12 and gives 111 to 120; page 0
    // is held to page 1 and gives 1 to 10.
    for (auto [page, first, last] : {std::tuple{1u, 1u, 10u}, {12u, 111u, 120u}, {20u, 111u, 120u}, {0u, 1u, 10u}}) {
        EXPECT_EQ(gallery::pages::summary_range(page), (std::pair<std::size_t, std::size_t>{first, last})) << page;
    }
    HeadlessGallery g(gallery_test::env({}), orvane::Theme::light(), Page::Pagination);
    // The same limit seen through the page: the shared state may hold 20, and only the displayed
    // range is held back.
    g.change([](gallery::Gallery& s) { s.pagination_page = 20; });
    g.filter("with summary");
    EXPECT_TRUE(g.t.shows_text("Showing 111-120 of 120 items"));
}

TEST(PaginationPage, TheSimpleButtonsStepWithinEightPages) {
    HeadlessGallery g(gallery_test::env({}), orvane::Theme::light(), Page::Pagination);
    // The pair covers eight pages but reads a page number that other specimens may push higher.
    // The rows cover a plain step each way, the step onto the last page, and the refusals at 8 and
    // at 24.
    g.filter("simple");
    // From a shared page past the eight (another specimen's), Previous steps back by one; Next is off.
    for (auto [from, button, to] : {std::tuple{2u, "pg-prev", 1u}, {2u, "pg-next", 3u}, {7u, "pg-next", 8u},
                                    {8u, "pg-next", 8u}, {24u, "pg-prev", 23u}, {24u, "pg-next", 24u}}) {
        // Each row sets its own starting page, so no row depends on the outcome of the one before.
        // Previous from 24 has to give 23, not a jump back into the eight.
        g.change([from](gallery::Gallery& s) { s.pagination_page = from; });
        g.t.click(ui::ElementId(std::string_view(button)));
        EXPECT_EQ(g.gallery().pagination_page, to) << from << " " << button;
    }
    // The lower edge: Previous must not take the page to 0, and after one step forward it has to
    // work again.
    g.change([](gallery::Gallery& s) { s.pagination_page = 1; });
    g.t.click(ui::ElementId("pg-prev"));  // disabled on page 1
    EXPECT_EQ(g.gallery().pagination_page, 1u);
    g.t.click(ui::ElementId("pg-next"));
    EXPECT_EQ(g.gallery().pagination_page, 2u);
    EXPECT_TRUE(g.t.shows_text("Page 2 of 8"));
    g.t.click(ui::ElementId("pg-prev"));
    EXPECT_EQ(g.gallery().pagination_page, 1u);
}

}  // namespace
