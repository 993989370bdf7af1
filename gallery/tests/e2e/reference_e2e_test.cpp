// The API reference in the real program on the X display: every page of a built component ends with
// its reference sections (the filter on their titles is met), and a pinned page's tables in light and
// dark.
#include <filesystem>
#include <string>

#include "catalogue.hpp"
#include "gallery_process.hpp"  // last: it brings in the X headers

namespace {

using ReferenceProcess = gallery_test::GalleryProcessTest;

// Whether the page's module is built: the header its import line names exists.
bool component_built(gallery::Page page) {
    const std::string_view line = page.import_line();
    const std::size_t open = line.find('<');
    const std::size_t close = line.find('>');
    if (line.empty() || open == std::string_view::npos || close == std::string_view::npos) return false;
    const std::string path(line.substr(open + 1, close - open - 1));
    for (const char* root : {"/orvane-components/include/", "/orvane/include/"}) {
        if (std::filesystem::exists(std::string(ORVANE_SOURCE_DIR) + root + path)) return true;
    }
    return false;
}

TEST_F(ReferenceProcess, EveryBuiltComponentPageEndsWithItsReference) {
    int pages = 0;
    for (gallery::Page page : gallery::Page::all()) {
        if (!component_built(page)) continue;
        SCOPED_TRACE(std::string(page.title()));
        const std::string request = "page=" + std::string(page.name()) + "\nreset=1\n";
        EXPECT_TRUE(send(request + "section=api reference\n").acknowledged);
        EXPECT_TRUE(send(request + "section=styling reference\n").acknowledged);
        ++pages;
    }
    EXPECT_GT(pages, 30);
}

TEST_F(ReferenceProcess, PinnedTablesInLightAndDark) {
    for (const bool dark : {false, true}) {
        const std::string theme = dark ? "theme=dark\n" : "theme=light\n";
        const std::string suffix = dark ? "-dark" : "-light";
        ASSERT_TRUE(send("page=Surface\nreset=1\nsection=api reference, parts & slots\n" + theme).acknowledged);
        save_screen("reference-surface-api" + suffix);
        ASSERT_TRUE(send("page=Surface\nreset=1\nsection=states, styling reference\n" + theme).acknowledged);
        save_screen("reference-surface-styling" + suffix);
        ASSERT_TRUE(send("page=Calendar\nreset=1\nsection=styling reference\n" + theme).acknowledged);
        save_screen("reference-calendar-styling" + suffix);
    }
    EXPECT_TRUE(send("theme=light\n").acknowledged);
}

}  // namespace
