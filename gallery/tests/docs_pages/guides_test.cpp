// The Styling and Design Principles guides in the headless gallery: section filters keep the sections
// whose titles hold them, and every sample they show is the compiled file.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "../shell/shell_fixture.hpp"
#include "pages/samples.hpp"
#include "pages/scaffold.hpp"

namespace {

using gallery::Page;
using gallery_test::HeadlessGallery;

const std::vector<std::string> STYLING = {"Variants carry the intent", "How to style", "State-based styling",
                                          "Render closures", "Wrapper components", "Styling through typed C++"};
const std::vector<std::string> PRINCIPLES = {
    "1. Semantic intent over visual style", "2. Accessibility as foundation", "3. Composition over configuration",
    "4. Progressive disclosure", "5. Predictable behaviour", "6. Type safety first",
    "7. Separation of styles and logic", "8. Developer experience", "9. Complete customization",
    "10. Open and extensible", "Use the supported vocabulary"};

// Scrolls the page list row by row from the top until `text` is painted; whether it ever is.
bool scroll_to_text(HeadlessGallery& g, const std::string& text) {
    const ui::ListState list = gallery::pages::page_list_state(g.t.window(), g.app());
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
    for (const Case& c : {Case{"render", {"Render closures"}, {}}, Case{"principle", {}, {}},
                          Case{"", STYLING, PRINCIPLES}}) {
        for (const auto& [page, titles, kept] :
             {std::tuple{Page(Page::Styling), &STYLING, &c.styling},
              std::tuple{Page(Page::DesignPrinciples), &PRINCIPLES, &c.principles}}) {
            HeadlessGallery g(gallery_test::env({}), orvane::Theme::light(), page);
            g.filter(c.filter);
            for (const std::string& title : *titles) {
                const bool wanted = std::ranges::find(*kept, title) != kept->end();
                EXPECT_EQ(scroll_to_text(g, title), wanted) << c.filter << " / " << title;
            }
        }
    }
}

TEST(Guides, EverySampleIsACompiledFile) {
    for (const char* name : {"styling_variants", "styling_states", "styling_render_closures", "styling_wrapper",
                             "principles_semantic_intent", "principles_composition", "principles_progressive",
                             "principles_predictable", "principles_type_safety", "principles_separation",
                             "principles_customization"}) {
        EXPECT_NE(gallery::pages::guide_sample(name).find("namespace o = orvane;"), std::string_view::npos) << name;
    }
}

}  // namespace
