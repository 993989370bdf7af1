// The command palette in the real program on the X display: Ctrl+K, a typed page title and Enter open
// that page; the theme command flips the theme and back; the shortcut works in preview mode; and the
// open palette is saved in light and dark for a person to look at.
#include <chrono>
#include <string>
#include <thread>

#include "orvane/theme/theme.hpp"
#include "gallery_process.hpp"  // last: it brings in the X headers

namespace {

using gallery_test::near;
using gallery_test::Rgb;

using CommandPaletteProcess = gallery_test::GalleryProcessTest;

// A point of the scrim clear of the panel (the page's bottom-left corner).
constexpr ui::Point SCRIM{12, 800};

TEST_F(CommandPaletteProcess, ATypedTitleOpensItsPage) {
    ASSERT_TRUE(send("page=Introduction\nreset=1\n").acknowledged);
    ASSERT_TRUE(send("input=key:ctrl-k type:Text_Area key:enter wait:150\n").acknowledged);
    // Only the Text Area page has this section, and the request names no page.
    EXPECT_TRUE(send("section=rows and resizing\n").acknowledged);
}

TEST_F(CommandPaletteProcess, TheThemeCommandTwiceReturnsToLight) {
    ASSERT_TRUE(send("page=Introduction\nreset=1\ntheme=light\n").acknowledged);
    const Rgb light = steady_pixel(SCRIM);
    ASSERT_TRUE(send("input=key:ctrl-k type:toggle_dark key:enter wait:200\n").acknowledged);
    EXPECT_FALSE(near(steady_pixel(SCRIM), light));
    ASSERT_TRUE(send("input=key:ctrl-k type:toggle_dark key:enter wait:200\n").acknowledged);
    EXPECT_TRUE(near(steady_pixel(SCRIM), light)) << pixel(SCRIM) << " want " << light;
}

TEST_F(CommandPaletteProcess, TheOpenPaletteInLightAndDarkAndInPreviewMode) {
    for (const bool dark : {false, true}) {
        ASSERT_TRUE(send(std::string("page=Introduction\nreset=1\ntheme=") + (dark ? "dark" : "light") + "\n").acknowledged);
        const Rgb page = steady_pixel(SCRIM);
        ASSERT_TRUE(send("input=key:ctrl-k type:t key:down wait:300\n").acknowledged);
        // The scrim lies over the page.
        EXPECT_FALSE(near(steady_pixel(SCRIM), page)) << pixel(SCRIM);
        save_screen(dark ? "command-palette-dark" : "command-palette-light");
        ASSERT_TRUE(send("input=key:escape wait:150\n").acknowledged);
        EXPECT_TRUE(near(steady_pixel(SCRIM), page)) << pixel(SCRIM);
    }
    ASSERT_TRUE(send("page=Button\nreset=1\ntheme=light\npreview=component\n").acknowledged);
    const Rgb page = steady_pixel(SCRIM);
    ASSERT_TRUE(send("input=key:ctrl-k wait:300\n").acknowledged);
    EXPECT_FALSE(near(steady_pixel(SCRIM), page)) << pixel(SCRIM);
    save_screen("command-palette-preview");
    EXPECT_TRUE(send("input=key:escape\npreview=gallery\n").acknowledged);
}

}  // namespace
