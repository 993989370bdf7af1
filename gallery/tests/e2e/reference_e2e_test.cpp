// The API reference in the real program on the X display: every page of a built component ends with
// its reference sections (the filter on their titles is met), and pinned tables in light and dark.
#include <algorithm>
#include <string>

#include "catalogue.hpp"
#include "pages/reference.hpp"
#include "gallery_process.hpp"  // last: it brings in the X headers

namespace {

using ReferenceProcess = gallery_test::GalleryProcessTest;

// Whether the page's component is built, and its page with it: its import line has a pinned record
// (the build checks that every record's owners and builders are declared; a record lands with or
// after its page).
bool component_built(gallery::Page page) {
    const auto& records = gallery::pages::component_references();
    return std::ranges::any_of(records, [&](const auto& r) { return r.import_line == page.import_line(); });
}

TEST_F(ReferenceProcess, EveryBuiltComponentPageEndsWithItsReference) {
    int pages = 0;
    for (gallery::Page page : gallery::Page::all()) {
        if (!component_built(page)) continue;
        SCOPED_TRACE(std::string(page.title()));
        const std::string request = "page=" + std::string(page.title()) + "\nreset=1\n";
        EXPECT_TRUE(send(request + "section=api reference\n").acknowledged);
        EXPECT_TRUE(send(request + "section=styling reference\n").acknowledged);
        ++pages;
    }
    EXPECT_GT(pages, 45);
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
