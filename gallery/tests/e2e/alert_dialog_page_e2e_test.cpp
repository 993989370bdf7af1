// The Alert Dialog page in the real program on the X display: the Usage dialog (a Danger confirmation)
// opens from its button and is saved in light and dark for a person to look at; Escape leaves it open
// and its Cancel closes it.
#include <chrono>
#include <string>
#include <thread>

#include "../shell/shell_fixture.hpp"
#include "gallery_process.hpp"  // last: it brings in the X headers
#include "orvane/theme/theme.hpp"

namespace {

using gallery_test::centre_of;
using gallery_test::near;
using gallery_test::Rgb;
using gallery_test::scrim_over;

struct AlertDialogPageProcess : gallery_test::GalleryProcessTest {
    // Where the open Usage dialog's `id` sits: laid out headless in a window of the program's size.
    static std::string click_in_open_dialog(std::string_view id) {
        gallery_test::HeadlessGallery h(gallery_test::env({}), orvane::Theme::light(),
                                        gallery::Page::AlertDialog);
        h.filter("usage");
        h.t.click(ui::ElementId("ad-open"));
        h.t.advance(300);
        h.t.redraw();
        const auto bounds = h.t.bounds_of(ui::ElementId(id));
        EXPECT_TRUE(bounds.has_value()) << id;
        return "input=click:" + centre_of(bounds.value_or(ui::Bounds{}));
    }
};

// A point of the scrim clear of the panel: the window's bottom-left corner.
constexpr ui::Point SCRIM{12, 800};

TEST_F(AlertDialogPageProcess, TheDangerDialogOpensInLightAndDarkAndWaitsForAnAction) {
    const std::string open =
        "input=click:" + centre_of(layout_of(gallery::Page::AlertDialog, ui::ElementId("ad-open"), "usage"));
    const std::string cancel = click_in_open_dialog("ad-usage-cancel");
    for (const bool dark : {false, true}) {
        SCOPED_TRACE(dark ? "dark" : "light");
        const std::string theme = dark ? "theme=dark\n" : "theme=light\n";
        const orvane::ThemeColors c = dark ? orvane::ThemeColors::dark() : orvane::ThemeColors::light();
        ASSERT_TRUE(send("page=Alert Dialog\nreset=1\nsection=usage\n" + theme).acknowledged);
        const Rgb page = steady_pixel(SCRIM);
        const Rgb dimmed = scrim_over(c.backdrop, page);
        ASSERT_TRUE(send("section=usage\n" + theme + open + "\n").acknowledged);
        EXPECT_TRUE(near(settled_pixel(SCRIM, dimmed), dimmed)) << pixel(SCRIM);
        save_screen(dark ? "alert-dialog-usage-dark" : "alert-dialog-usage-light");
        // Escape is inert on an alert dialog; its Cancel closes it.
        ASSERT_TRUE(send("section=usage\n" + theme + "input=key:escape wait:200\n").acknowledged);
        EXPECT_TRUE(near(steady_pixel(SCRIM), dimmed)) << pixel(SCRIM);
        ASSERT_TRUE(send("section=usage\n" + theme + cancel + " wait:200\n").acknowledged);
        EXPECT_TRUE(near(steady_pixel(SCRIM), page)) << pixel(SCRIM);
    }
}

}  // namespace
