#pragma once
// The sweep every component page's suite runs: each section title, lower-cased, given as the section
// filter shows that section's code block, and with no filter every section is there (scrolled to),
// every snippet shown with the text the build formatted for it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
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

inline void expect_sections_answer_filters(gallery::Page page, const std::vector<std::string>& titles) {
    const std::size_t not_prebuilt = gallery::snippets_not_prebuilt();
    HeadlessGallery g(env({}), orvane::Theme::light(), page);
    for (const std::string& title : titles) {
        g.filter(lower(title));
        EXPECT_TRUE(g.scroll_to_show(gallery::pages::section_code_id(page.title(), title))) << page.title() << " / " << title;
    }
    g.filter("");
    for (const std::string& title : titles)
        EXPECT_TRUE(g.scroll_to_show(gallery::pages::section_code_id(page.title(), title))) << page.title() << " / " << title;
    EXPECT_EQ(gallery::snippets_not_prebuilt(), not_prebuilt) << page.title() << ": a snippet the build did not format";
}

}  // namespace gallery_test
