// The Table page in the real program on the X display: its section titles answer the control
// channel's filters, its wrapped specimen answers a preview while a table id does not, and its tables
// (a hovered row beside a selected one included) draw in light and dark.
#include <string>
#include <vector>

#include <fmt/format.h>

#include "orvane/element_id.hpp"

#include "gallery_process.hpp"  // last: it brings in the X headers

namespace {

using TablePageProcess = gallery_test::GalleryProcessTest;
using orvane::element_id::indexed;

std::string at(ui::Point p) { return fmt::format("{},{}", static_cast<int>(p.x), static_cast<int>(p.y)); }

TEST_F(TablePageProcess, TheTablePageAnswersItsSectionsAndSpecimens) {
    for (const std::string section :
         {"usage", "secondary variant", "async loading", "sorting", "selection", "expandable rows", "pagination",
          "column resizing", "empty state", "virtualization", "custom cells", "row hover", "variants",
          "custom sort indicator", "selection behavior", "narrow width", "loading"})
        EXPECT_TRUE(send("page=Table\nreset=1\nsection=" + section + "\n").acknowledged) << section;
    EXPECT_TRUE(send("page=Table\npreview=component\nspecimen=tbl-secondary-variant\n").acknowledged);
    // "tbl-usage" names a table, not a specimen: the preview stays empty and the request is never met.
    EXPECT_FALSE(send("page=Table\npreview=component\nspecimen=tbl-usage\n").acknowledged);
    EXPECT_TRUE(send("preview=gallery\n").acknowledged);
}

TEST_F(TablePageProcess, TheTablePageInLightAndDark) {
    const ui::ElementId hover_table("tbl-row-hover");
    const ui::Point first = layout_of(gallery::Page::Table, indexed(hover_table, "row", 0), "row hover").center();
    const ui::Point second = layout_of(gallery::Page::Table, indexed(hover_table, "row", 1), "row hover").center();
    for (const bool dark : {false, true}) {
        const std::string theme = dark ? "theme=dark\n" : "theme=light\n";
        const std::string suffix = dark ? "-dark" : "-light";
        ASSERT_TRUE(send("page=Table\nreset=1\n" + theme).acknowledged);
        save_screen("table" + suffix);
        ASSERT_TRUE(send("page=Table\nreset=1\npreview=component\nspecimen=tbl-secondary-variant\n" + theme).acknowledged);
        save_screen("table-secondary-variant" + suffix);
        ASSERT_TRUE(send("preview=gallery\n").acknowledged);
        // The first row selected by a press, the second under the pointer.
        ASSERT_TRUE(send("page=Table\nreset=1\nsection=row hover\n" + theme).acknowledged);
        ASSERT_TRUE(send("input=click:" + at(first) + " move:" + at(second) + "\n").acknowledged);
        save_screen("table-row-hover" + suffix);
    }
    EXPECT_TRUE(send("theme=light\n").acknowledged);
}

}  // namespace
