#pragma once
// The sweep every component page's suite runs: each section title, lower-cased, given as the section
// filter shows that section's code block, and with no filter every section is there (scrolled to).
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "../shell/shell_fixture.hpp"
#include "pages/scaffold.hpp"

namespace gallery_test {

inline std::string lower(std::string text) {
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

inline void expect_sections_answer_filters(gallery::Page page, const std::vector<std::string>& titles) {
    HeadlessGallery g(env({}), orvane::Theme::light(), page);
    for (const std::string& title : titles) {
        g.filter(lower(title));
        EXPECT_TRUE(g.scroll_to_show(gallery::pages::section_code_id(page.title(), title))) << page.title() << " / " << title;
    }
    g.filter("");
    for (const std::string& title : titles)
        EXPECT_TRUE(g.scroll_to_show(gallery::pages::section_code_id(page.title(), title))) << page.title() << " / " << title;
}

}  // namespace gallery_test
