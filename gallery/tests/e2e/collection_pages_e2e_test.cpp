// The Tag Group page in the real program on the X display: it answers its sections and specimen keys
// through the control channel (a group id is no specimen key), a removal reaches every group over the
// shared list, and the page draws in light and dark.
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

}  // namespace
