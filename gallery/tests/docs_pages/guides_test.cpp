// The Styling and Design Principles guides in the headless gallery: section filters keep the sections
// whose titles hold them, and every sample they show is the compiled file.
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <string>
#include <tuple>
#include <vector>

#include "../shell/shell_fixture.hpp"
#include "pages/samples.hpp"
#include "pages/scaffold.hpp"

namespace {

using gallery::Page;
using gallery_test::HeadlessGallery;

// Full section titles in page order; the empty filter must keep all of them.
const std::vector<std::string> STYLING = {"Variants carry the intent", "How to style", "State-based styling",
                                          "Render closures", "Wrapper components", "Styling through typed C++"};
const std::vector<std::string> PRINCIPLES = {
    "1. Semantic intent over visual style", "2. Accessibility as foundation", "3. Composition over configuration",
    "4. Progressive disclosure", "5. Predictable behaviour", "6. Type safety first",
    "7. Separation of styles and logic", "8. Developer experience", "9. Complete customization",
    "10. Open and extensible", "Use the supported vocabulary"};

// Scrolls the page list row by row from the top until `text` is painted; whether it ever is.
bool scroll_to_text(HeadlessGallery& g, const std::string& text) {
    // Text counts as shown only once painted, and rows out of view may not be, so the list is
    // walked instead of being checked in one frame.
    const ui::ListState list = gallery::pages::page_list_state(g.t.window(), g.app());
    // The text is looked for before each scroll, so one already in view ends the walk without
    // moving the list. The check after the loop covers the last row's frame.
    for (std::size_t row = 0; row < list.item_count() && !g.t.shows_text(text); ++row) {
        list.scroll_to({row, 0});
        g.t.redraw();
    }
    return g.t.shows_text(text);
}

TEST(Guides, SectionFiltersKeepTheSectionsWhoseTitlesHoldThem) {
    struct Case {
        const char* filter;
        std::vector<std::string> styling, principles;  // the titles kept
    };
    // "render" matches a single styling title whatever the case of its letters, "principle" is in
    // no title on either page, and the empty filter keeps everything.
    for (const Case& c : {Case{"render", {"Render closures"}, {}}, Case{"principle", {}, {}},
                          Case{"", STYLING, PRINCIPLES}}) {
        for (const auto& [page, titles, kept] :
             {std::tuple{Page(Page::Styling), &STYLING, &c.styling},
              std::tuple{Page(Page::DesignPrinciples), &PRINCIPLES, &c.principles}}) {
            HeadlessGallery g(gallery_test::env({}), orvane::Theme::light(), page);
            g.filter(c.filter);
            for (const std::string& title : *titles) {
                // Checked both ways: a title that should be filtered out must stay unseen through
                // the whole walk, not just on the first frame.
                const bool wanted = std::ranges::find(*kept, title) != kept->end();
                EXPECT_EQ(scroll_to_text(g, title), wanted) << c.filter << " / " << title;
            }
        }
    }
}

// Half a pixel of slack on each side absorbs rounding in layout: with the outer left edge at 10,
// an inner edge at 9.6 passes and one at 9.4 fails.
bool inside(const ui::Bounds& inner, const ui::Bounds& outer) {
    constexpr float SLACK = 0.5f;
    return inner.left() >= outer.left() - SLACK && inner.right() <= outer.right() + SLACK &&
           inner.top() >= outer.top() - SLACK && inner.bottom() <= outer.bottom() + SLACK;
}

// In the smallest window each styling route goes under its need and takes the card's whole line; every
// word of it, code too, stays inside the card.
TEST(Guides, StylingRoutesStayInsideTheirCardInTheSmallestWindow) {
    HeadlessGallery g(gallery_test::env({}), orvane::Theme::light(), Page::Styling);
    g.t.resize({600, 400});
    // The loop below reads each text's bounds, ink and holder from these recordings, so they are
    // switched on before the section is filtered and drawn.
    g.t.window().record_painted_text(true);
    g.t.window().record_painted_ink(true);
    g.filter("how to style");
    // Each need's title is paired with the words its route begins with.
    const std::vector<std::pair<std::string, std::string>> routes = {
        {"Shared appearance", "Theme recipes:"}, {"Full width", "Layout:"}, {"A themed colour", "Colour:"},
        {"A bigger corner", "Radius:"}, {"Spacing and type", "Spacing and type:"}};
    // Holds the needs already checked. The walk ends once all are in, or after 60 steps of 120,
    // which is 7200 in all.
    std::vector<std::string> seen;
    // Down the page a little at a time: a route shows whole at some step.
    for (int step = 0; step < 60 && seen.size() < routes.size(); ++step, g.t.scroll({450, 250}, {0, -120}), g.t.draw()) {
        const auto& texts = g.t.window().painted_texts();
        for (const auto& [need, start] : routes) {
            // The route is found by its opening words but the title by its whole text; otherwise
            // "Spacing and type" would also match the route "Spacing and type:".
            const auto route = std::ranges::find_if(texts, [&](const auto& p) { return p.text.view().starts_with(start); });
            const auto title = std::ranges::find_if(texts, [&](const auto& p) { return p.text.view() == need; });
            // A pair is skipped until both texts are painted and the route has ink, and it is
            // measured just once.
            if (route == texts.end() || title == texts.end() || route->ink.empty() ||
                std::ranges::find(seen, need) != seen.end())
                continue;
            seen.push_back(need);
            // The holder is the card's box; it is dereferenced next, so a route without one ends
            // the test here.
            ASSERT_TRUE(route->holder) << need;
            // Ink is tested as well as the box, since glyphs can run past the box laid out for
            // them.
            EXPECT_TRUE(inside(route->bounds, *route->holder) && inside(route->ink, *route->holder))
                << need << ": the route's box " << route->bounds.left() << "-" << route->bounds.right() << " x "
                << route->bounds.top() << "-" << route->bounds.bottom() << " (ink " << route->ink.left() << "-"
                << route->ink.right() << ") lies past its card " << route->holder->left() << "-"
                << route->holder->right() << " x " << route->holder->top() << "-" << route->holder->bottom();
            EXPECT_NEAR(route->bounds.left(), title->bounds.left(), 0.5f) << need << ": the route stands under its need";
            // Together with the matching left edges, this rules out a route set beside its need.
            EXPECT_GT(route->bounds.top(), title->bounds.bottom() - 0.5f) << need;
        }
    }
    // Without this count, a route that never came into view would go unmeasured and the test would
    // still pass.
    EXPECT_EQ(seen.size(), routes.size());
}

TEST(Guides, EverySampleIsACompiledFile) {
    for (const char* name : {"styling_variants", "styling_states", "styling_render_closures", "styling_wrapper",
                             "principles_semantic_intent", "principles_composition", "principles_progressive",
                             "principles_predictable", "principles_type_safety", "principles_separation",
                             "principles_customization"}) {
        // The alias line stands in each of these source files, so an empty or wrong sample text
        // fails here.
        EXPECT_NE(gallery::pages::guide_sample(name).find("namespace o = orvane;"), std::string_view::npos) << name;
    }
}

}  // namespace
