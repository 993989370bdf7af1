// The Separator and Toolbar pages in the real program on the X display: both answer their sections
// and specimen keys through the control channel, a replayed drag on a panel handle resizes the
// panels, screenshots in light and dark, and a drag on the mock title bar moves the gallery window
// (Xvfb has no window manager, so the window follows its own pointer events).
#include <string>

#include "orvane/element_id.hpp"
#include "gallery_process.hpp"  // last: it brings in the X headers

namespace {

using SeparatorToolbarProcess = gallery_test::GalleryProcessTest;

std::string xy(float x, float y) { return std::to_string(int(x)) + "," + std::to_string(int(y)); }

// The desktop position of the gallery's top-level window: the root's child of the shell's size.
ui::Point window_position(Display* display) {
    Window root = 0, parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    ui::Point at{-1, -1};
    if (!XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count)) return at;
    for (unsigned int i = 0; i < count; ++i) {
        XWindowAttributes a;
        if (XGetWindowAttributes(display, children[i], &a) && a.map_state == IsViewable && a.width == 1280 && a.height == 820)
            at = {static_cast<float>(a.x), static_cast<float>(a.y)};
    }
    if (children) XFree(children);
    return at;
}

TEST_F(SeparatorToolbarProcess, BothPagesAnswerTheirSectionsAndSpecimenKeys) {
    EXPECT_TRUE(send("page=Separator\nreset=1\nsection=collapsible panels\n").acknowledged);
    EXPECT_TRUE(send("page=Separator\npreview=component\nspecimen=sep-resizable\n").acknowledged);
    EXPECT_FALSE(send("page=Separator\npreview=component\nspecimen=sep-resizable-group\n").acknowledged);
    EXPECT_TRUE(send("page=Toolbar\nreset=1\npreview=gallery\nsection=sized controls\n").acknowledged);
    EXPECT_TRUE(send("page=Toolbar\npreview=component\nspecimen=tb-title-bar\n").acknowledged);
    EXPECT_FALSE(send("page=Toolbar\npreview=component\nspecimen=tb-usage\n").acknowledged);
    EXPECT_TRUE(send("preview=gallery\n").acknowledged);
}

TEST_F(SeparatorToolbarProcess, PagesInLightAndDarkAndADraggedHandle) {
    const ui::Bounds handle = layout_of(gallery::Page::Separator,
                                        orvane::element_id::indexed(ui::ElementId("sep-resizable-group"), "handle", 0),
                                        "resizable panels");
    const ui::Point at = handle.center();
    for (const bool dark : {false, true}) {
        SCOPED_TRACE(dark ? "dark" : "light");
        const std::string theme = dark ? "theme=dark\n" : "theme=light\n";
        const std::string suffix = dark ? "-dark" : "-light";
        ASSERT_TRUE(send("page=Separator\nreset=1\n" + theme).acknowledged);
        save_screen("separator" + suffix);
        ASSERT_TRUE(send("page=Separator\nreset=1\nsection=resizable panels\n" + theme + "input=down:" + xy(at.x, at.y) +
                         " drag:" + xy(at.x + 30, at.y) + " drag:" + xy(at.x + 110, at.y) + " up:" + xy(at.x + 110, at.y) + "\n")
                        .acknowledged);
        save_screen("separator-panels-dragged" + suffix);
        ASSERT_TRUE(send("page=Toolbar\nreset=1\n" + theme).acknowledged);
        save_screen("toolbar" + suffix);
        ASSERT_TRUE(send("page=Toolbar\nreset=1\nsection=title bar\n" + theme).acknowledged);
        save_screen("toolbar-title-bar" + suffix);
    }
    EXPECT_TRUE(send("theme=light\n").acknowledged);
}

TEST_F(SeparatorToolbarProcess, DraggingTheMockTitleBarMovesTheWindow) {
    const ui::Bounds drag = layout_of(gallery::Page::Toolbar,
                                      orvane::element_id::scoped(ui::ElementId("tb-title-bar-chrome"), "drag"), "title bar");
    const ui::Point at{drag.origin.x + drag.size.width - 180, drag.origin.y + 10};
    // The window's position once it is `want` (the move reaches the server a moment after the reply).
    const auto settled_position = [](ui::Point want) {
        ui::Point got{-1, -1};
        for (int i = 0; i < 100; ++i) {
            got = window_position(display_);
            if (got == want) break;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return got;
    };
    // The window is found once the server shows it mapped, which a loaded machine can delay.
    ui::Point before = window_position(display_);
    for (int i = 0; i < 200 && before.x < 0; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        before = window_position(display_);
    }
    ASSERT_GE(before.x, 0);
    ASSERT_TRUE(send("page=Toolbar\nreset=1\nsection=title bar\ninput=down:" + xy(at.x, at.y) + " drag:" + xy(at.x + 5, at.y) +
                     " drag:" + xy(at.x + 65, at.y + 40) + " up:" + xy(at.x + 65, at.y + 40) + "\n")
                    .acknowledged);
    const ui::Point moved = settled_position({before.x + 60, before.y + 40});
    EXPECT_EQ(moved.x, before.x + 60);
    EXPECT_EQ(moved.y, before.y + 40);
    // Back again, so the screen the other suites read starts at the origin.
    ASSERT_TRUE(send("input=down:" + xy(at.x, at.y) + " drag:" + xy(at.x + 5, at.y) + " drag:" + xy(at.x - 55, at.y - 40) +
                     " up:" + xy(at.x - 55, at.y - 40) + "\n")
                    .acknowledged);
    EXPECT_EQ(settled_position(before), before);
    save_screen("toolbar-title-bar-moved");  // the paragraph ends in "Move"
}

}  // namespace
