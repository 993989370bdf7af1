// The Tag Group and List Box pages in the real program on the X display: they answer their sections and
// specimen keys through the control channel (a group or list id is no specimen key), a removal reaches
// every group over the shared list, the virtual list jumps to row 500, and the pages draw in light and
// dark.
#include <string>

#include "orvane/element_id.hpp"

#include "gallery_process.hpp"  // last: it brings in the X headers

namespace {

using CollectionPagesProcess = gallery_test::GalleryProcessTest;

std::string click_centre(ui::Bounds b) {
    const ui::Point c = b.center();
    return "click:" + std::to_string(static_cast<int>(c.x)) + "," + std::to_string(static_cast<int>(c.y));
}

TEST_F(CollectionPagesProcess, TheTagGroupPageAnswersItsSectionsAndSpecimens) {
    EXPECT_TRUE(send("page=Tag Group\nreset=1\nsection=with remove button\n").acknowledged);
    EXPECT_TRUE(send("page=Tag Group\npreview=component\nspecimen=tg-hover\n").acknowledged);
    EXPECT_TRUE(send("page=Tag Group\npreview=component\nspecimen=tg-main\n").acknowledged);
    // A group's own id is no specimen key: the request is never met.
    EXPECT_FALSE(send("page=Tag Group\npreview=component\nspecimen=tg-usage\n").acknowledged);
    EXPECT_TRUE(send("preview=gallery\n").acknowledged);
}

TEST_F(CollectionPagesProcess, RemovingEngineeringEmptiesItFromTheSharedList) {
    const ui::ElementId target =
        orvane::element_id::scoped(orvane::element_id::indexed("tg-remove-button", "tag", 1), "remove");
    const ui::Bounds remove = layout_of(gallery::Page::TagGroup, target, "with remove button");
    ASSERT_TRUE(send("page=Tag Group\nreset=1\nsection=with remove button\n").acknowledged);
    ASSERT_TRUE(send("input=" + click_centre(remove) + " move:1,1\n").acknowledged);
    save_screen("tag-group-removed");
    // The removable group lower down shows the same three tags.
    ASSERT_TRUE(send("section=removable\n").acknowledged);
    save_screen("tag-group-removed-removable");
    EXPECT_TRUE(send("reset=1\n").acknowledged);
}

TEST_F(CollectionPagesProcess, TheTagGroupPageInLightAndDark) {
    for (const bool dark : {false, true}) {
        const std::string theme = dark ? "theme=dark\n" : "theme=light\n";
        const std::string suffix = dark ? "-dark" : "-light";
        ASSERT_TRUE(send("page=Tag Group\nreset=1\n" + theme).acknowledged);
        save_screen("tag-group" + suffix);
        ASSERT_TRUE(send("page=Tag Group\nreset=1\nsection=selection modes\n" + theme).acknowledged);
        save_screen("tag-group-selection" + suffix);
        ASSERT_TRUE(send("page=Tag Group\nreset=1\npreview=component\nspecimen=tg-remove-button\n" + theme).acknowledged);
        save_screen("tag-group-remove" + suffix);
        ASSERT_TRUE(send("preview=gallery\n").acknowledged);
    }
    EXPECT_TRUE(send("theme=light\n").acknowledged);
}

TEST_F(CollectionPagesProcess, TheListBoxPageAnswersItsSectionsAndSpecimens) {
    EXPECT_TRUE(send("page=List Box\nreset=1\nsection=large tree view\n").acknowledged);
    for (const std::string key : {"lb-main", "lb-virtualization", "lb-tree-large", "lb-custom-indicator"})
        EXPECT_TRUE(send("page=List Box\npreview=component\nspecimen=" + key + "\n").acknowledged) << key;
    EXPECT_FALSE(send("page=List Box\npreview=component\nspecimen=lb-usage\n").acknowledged);
    EXPECT_TRUE(send("preview=gallery\n").acknowledged);
}

TEST_F(CollectionPagesProcess, RowFiveHundredToTop) {
    const ui::Bounds jump = layout_of(gallery::Page::ListBox, ui::ElementId("vl-jump"), "virtual list");
    ASSERT_TRUE(send("page=List Box\nreset=1\nsection=virtual list\n").acknowledged);
    save_screen("list-box-virtual-list-top");
    ASSERT_TRUE(send("input=" + click_centre(jump) + " move:1,1\n").acknowledged);
    save_screen("list-box-virtual-list-row-500");
    EXPECT_TRUE(send("reset=1\n").acknowledged);
}

TEST_F(CollectionPagesProcess, TheListBoxPageInLightAndDark) {
    for (const bool dark : {false, true}) {
        const std::string theme = dark ? "theme=dark\n" : "theme=light\n";
        const std::string suffix = dark ? "-dark" : "-light";
        ASSERT_TRUE(send("page=List Box\nreset=1\n" + theme).acknowledged);
        save_screen("list-box" + suffix);
        ASSERT_TRUE(send("page=List Box\nreset=1\nsection=virtualization\n" + theme).acknowledged);
        save_screen("list-box-virtualization" + suffix);
        ASSERT_TRUE(send("page=List Box\nreset=1\nsection=tree view\n" + theme).acknowledged);
        save_screen("list-box-trees" + suffix);
        ASSERT_TRUE(send("page=List Box\nreset=1\nsection=selection\n" + theme).acknowledged);
        save_screen("list-box-selection" + suffix);
    }
    EXPECT_TRUE(send("theme=light\n").acknowledged);
}

}  // namespace
