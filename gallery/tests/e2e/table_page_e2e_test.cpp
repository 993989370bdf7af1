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

std::string point_at(ui::Point p) { return fmt::format("{},{}", static_cast<int>(p.x), static_cast<int>(p.y)); }

TEST_F(TablePageProcess, TheTablePageAnswersItsSectionsAndSpecimens) {
    for (const std::string section :
         {"usage", "secondary variant", "async loading", "sorting", "selection", "expandable rows", "pagination",
          "column resizing", "empty state", "virtualization", "custom cells", "row hover", "variants",
          "custom sort indicator", "selection behavior", "narrow width", "loading", "column reordering",
          "cell selection", "frozen columns"})
        EXPECT_TRUE(send("page=Table\nreset=1\nsection=" + section + "\n").acknowledged) << section;
    for (const std::string specimen : {"tbl-secondary-variant", "tbl-column-reorder", "tbl-cell-selection", "tbl-frozen-columns"})
        EXPECT_TRUE(send("page=Table\npreview=component\nspecimen=" + specimen + "\n").acknowledged) << specimen;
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
        ASSERT_TRUE(send("input=click:" + point_at(first) + " move:" + point_at(second) + "\n").acknowledged);
        save_screen("table-row-hover" + suffix);
    }
    EXPECT_TRUE(send("theme=light\n").acknowledged);
}

// Input steps like a user's: a header dragged to another place (the order line follows), the Name
// divider dragged (the status reads "Resizing.", then "Saved.", in whole pixels, never under 120), the
// pager paged and two tree rows opened; each state saved in light and dark to be looked at.
TEST_F(TablePageProcess, HeadersDragResizeAndPageThroughInputSteps) {
    const ui::ElementId reorder("tbl-column-reorder");
    const ui::Point name = layout_of(gallery::Page::Table, indexed(reorder, "header", 0), "column reordering").center();
    const ui::Point status = layout_of(gallery::Page::Table, indexed(reorder, "header", 2), "column reordering").center();
    const ui::Point handle =
        layout_of(gallery::Page::Table, indexed(ui::ElementId("tbl-column-resizing"), "resize", 0), "column resizing").center();
    const ui::Point page_two =
        layout_of(gallery::Page::Table, indexed(ui::ElementId("tbl-pages"), "page", 2), "pagination").center();
    const ui::ElementId expand = orvane::element_id::scoped(ui::ElementId("tbl-expandable-rows"), "expand");
    const ui::Point documents =
        layout_of(gallery::Page::Table, orvane::element_id::scoped(expand, "documents"), "expandable rows").center();
    for (const bool dark : {false, true}) {
        const std::string theme = dark ? "theme=dark\n" : "theme=light\n";
        const std::string suffix = dark ? "-dark" : "-light";
        ASSERT_TRUE(send("page=Table\nreset=1\nsection=column reordering\n" + theme).acknowledged);
        ASSERT_TRUE(send("input=down:" + point_at(name) + " drag:" + point_at({name.x + 20, name.y}) + " drag:" + point_at(status) + " up:" +
                         point_at(status) + "\n")
                        .acknowledged);
        save_screen("table-column-reorder" + suffix);  // "Order: Role, Status, Name"

        ASSERT_TRUE(send("page=Table\nreset=1\nsection=column resizing\n" + theme).acknowledged);
        ASSERT_TRUE(send("input=down:" + point_at(handle) + " drag:" + point_at({handle.x + 40.4f, handle.y}) + "\n").acknowledged);
        save_screen("table-column-resizing-held" + suffix);  // "Resizing. Name: 260px"
        ASSERT_TRUE(send("input=drag:" + point_at({handle.x - 400, handle.y}) + " up:" + point_at({handle.x - 400, handle.y}) + "\n")
                        .acknowledged);
        save_screen("table-column-resizing-saved" + suffix);  // "Saved. Name: 120px"

        ASSERT_TRUE(send("page=Table\nreset=1\nsection=pagination\n" + theme + "input=click:" + point_at(page_two) + "\n").acknowledged);
        save_screen("table-pagination" + suffix);  // "3 to 4 of 6 results"

        ASSERT_TRUE(send("page=Table\nreset=1\nsection=expandable rows\n" + theme + "input=click:" + point_at(documents) + "\n")
                        .acknowledged);
        save_screen("table-expandable-rows" + suffix);
    }
    EXPECT_TRUE(send("theme=light\n").acknowledged);
}

}  // namespace
