// The Dropdown page in the real program on the X display: it answers its sections and specimen keys
// through the control channel ("dd-disabled" is the With Icons specimen; a dropdown's own id is no
// key), a keyboard pick in the Usage menu closes the controlled menus, and an open dropdown with its
// submenu open draws in light and dark.
#include <string>

#include "orvane/element_id.hpp"

#include "gallery_process.hpp"  // last: it brings in the X headers

namespace {

using DropdownPageProcess = gallery_test::GalleryProcessTest;
namespace eid = orvane::element_id;

TEST_F(DropdownPageProcess, TheDropdownPageAnswersItsSectionsAndSpecimens) {
    for (const std::string section : {"with submenus", "standalone compact menu", "menu bar", "context menu"})
        EXPECT_TRUE(send("page=Dropdown\nreset=1\nsection=" + section + "\n").acknowledged) << section;
    for (const std::string key : {"dd-main", "dd-disabled", "dd-submenus", "dd-context-menu", "dd-menu-bar"})
        EXPECT_TRUE(send("page=Dropdown\npreview=component\nspecimen=" + key + "\n").acknowledged) << key;
    EXPECT_FALSE(send("page=Dropdown\npreview=component\nspecimen=dd-trigger-dd\n").acknowledged);
    EXPECT_TRUE(send("preview=gallery\n").acknowledged);
}

TEST_F(DropdownPageProcess, AKeyboardPickInTheUsageMenuClosesTheControlledMenus) {
    const ui::Bounds usage = layout_of(gallery::Page::Dropdown, eid::scoped("dd-trigger-dd", "trigger"), "usage");
    ASSERT_TRUE(send("page=Dropdown\nreset=1\nsection=usage\n").acknowledged);
    ASSERT_TRUE(send("input=click:" + gallery_test::centre_of(usage) + "\n").acknowledged);
    save_screen("dropdown-usage-open");
    ASSERT_TRUE(send("input=key:down key:down key:enter\n").acknowledged);
    ASSERT_TRUE(send("section=controlled\n").acknowledged);
    save_screen("dropdown-controlled-after-pick");  // "Last action: copy-link", every menu closed
    EXPECT_TRUE(send("reset=1\n").acknowledged);
}

TEST_F(DropdownPageProcess, AnOpenDropdownWithItsSubmenuInLightAndDark) {
    const ui::Bounds share = layout_of(gallery::Page::Dropdown, eid::scoped("dd-submenu-dd", "trigger"), "with submenus");
    for (const bool dark : {false, true}) {
        const std::string theme = dark ? "theme=dark\n" : "theme=light\n";
        ASSERT_TRUE(send("page=Dropdown\nreset=1\nsection=with submenus\n" + theme).acknowledged);
        ASSERT_TRUE(send("input=click:" + gallery_test::centre_of(share) + " key:down key:down key:down key:right\n")
                        .acknowledged);
        save_screen(std::string("dropdown-submenu") + (dark ? "-dark" : "-light"));
        ASSERT_TRUE(send("input=key:escape\n").acknowledged);
    }
    EXPECT_TRUE(send("theme=light\nreset=1\n").acknowledged);
}

}  // namespace
