#pragma once
// The sweep every component page's suite runs: each section title, lower-cased, given as the section
// filter shows that section's code block, and with no filter every section is there (scrolled to),
// every snippet shown with the text the build formatted for it, and no backquote drawn outside it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string_view>
#include <string>
#include <vector>

#include "../shell/shell_fixture.hpp"
#include "highlight/prebuilt.hpp"
#include "pages/scaffold.hpp"

namespace gallery_test {

inline std::string lower(std::string text) {
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// A backquote drawn outside the section's code block: prose marks its code, so a backquote that shows
// is a mark that reached a text drawn as it stands (a specimen's label, description or paragraph).
inline void expect_no_backquote_outside_code(HeadlessGallery& g, const std::string& code_id, std::string_view where) {
    const auto code = g.t.bounds_of(HeadlessGallery::element(code_id));
    for (const ui::Window::PaintedText& p : g.t.window().painted_texts()) {
        if (p.text.view().find('`') == std::string_view::npos) continue;
        if (code && code->contains(p.bounds.origin)) continue;
        ADD_FAILURE() << where << ": a backquote drawn as it stands in \"" << p.text.view() << "\"";
    }
}

inline void expect_sections_answer_filters(gallery::Page page, const std::vector<std::string>& titles) {
    const std::size_t not_prebuilt = gallery::snippets_not_prebuilt();
    HeadlessGallery g(env({}), orvane::Theme::light(), page);
    for (const std::string& title : titles) {
        g.filter(lower(title));
        const std::string code_id = gallery::pages::section_code_id(page.title(), title);
        EXPECT_TRUE(g.scroll_to_show(code_id)) << page.title() << " / " << title;
        expect_no_backquote_outside_code(g, code_id, std::string(page.title()) + " / " + title);
    }
    g.filter("");
    for (const std::string& title : titles)
        EXPECT_TRUE(g.scroll_to_show(gallery::pages::section_code_id(page.title(), title))) << page.title() << " / " << title;
    EXPECT_EQ(gallery::snippets_not_prebuilt(), not_prebuilt) << page.title() << ": a snippet the build did not format";
}

}  // namespace gallery_test
