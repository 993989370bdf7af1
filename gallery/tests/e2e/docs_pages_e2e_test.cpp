// The guide and release pages in the real program on the X display: each opens through the control
// channel, and its first screen is kept light and dark for a person to look at.
#include <string>

#include <fmt/format.h>

#include "orvane/theme/theme.hpp"
#include "gallery_process.hpp"  // last: it brings in the X headers

namespace {

using gallery_test::near;
using gallery_test::Rgb;
using gallery_test::to_rgb;

using DocsPagesProcess = gallery_test::GalleryProcessTest;

TEST_F(DocsPagesProcess, EachPageOpensLightAndDark) {
    for (const char* page : {"Introduction", "Installation", "Theming", "Dark Mode", "Customization", "Styling",
                             "Design Principles", "Icons", "Releases", "v0.15.5"}) {
        for (const bool dark : {false, true}) {
            SCOPED_TRACE(fmt::format("{} {}", page, dark ? "dark" : "light"));
            ASSERT_TRUE(send(fmt::format("page={}\nreset=1\nsection=\ntheme={}\n", page, dark ? "dark" : "light"))
                            .acknowledged);
            const orvane::ThemeColors c = dark ? orvane::ThemeColors::dark() : orvane::ThemeColors::light();
            const Rgb background = to_rgb(c.background);
            EXPECT_TRUE(near(settled_pixel({1270, 810}, background), background));
            std::string shot = fmt::format("docs-{}-{}", page, dark ? "dark" : "light");
            for (char& ch : shot) ch = ch == ' ' ? '-' : ch;
            save_screen(shot);
        }
    }
}

}  // namespace
