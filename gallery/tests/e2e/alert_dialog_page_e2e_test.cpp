// The Alert Dialog page in the real program on the X display: the Usage dialog (a Danger confirmation)
// opens from its button and is saved in light and dark for a person to look at; Escape leaves an
// alert dialog open and its built-in Cancel closes it.
#include <string>
#include <string_view>

#include "../shell/shell_fixture.hpp"
#include "orvane/theme/theme.hpp"
#include "gallery_process.hpp"  // last: it brings in the X headers

namespace {

using gallery_test::centre_of;
using gallery_test::near;
using gallery_test::Rgb;
using gallery_test::scrim_over;

struct AlertDialogPageProcess : gallery_test::GalleryProcessTest {
    static std::string click_on(std::string_view id, std::string_view section) {
        return "click:" + centre_of(layout_of(gallery::Page::AlertDialog, ui::ElementId(id), section));
    }
    // A click on `id` of the dialog that `opener` opens: laid out headless in a window of the program's
    // size.
    static std::string click_in_open_dialog(std::string_view section, std::string_view opener, std::string_view id) {
        gallery_test::HeadlessGallery h(gallery_test::env({}), orvane::Theme::light(), gallery::Page::AlertDialog);
        h.filter(section);
        h.t.click(ui::ElementId(opener));
        h.t.advance(300);
        h.t.redraw();
        const auto bounds = h.t.bounds_of(ui::ElementId(id));
        EXPECT_TRUE(bounds.has_value()) << id;
        return "click:" + centre_of(bounds.value_or(ui::Bounds{}));
    }
};

// A point of the scrim clear of the panel: the window's bottom-left corner.
constexpr ui::Point SCRIM{12, 800};

// Every request sets the Usage dialog's flag from its `overlays` value, so the Usage dialog is opened
// and pressed within one request; a keyed dialog's stored flag outlives requests.
TEST_F(AlertDialogPageProcess, TheDangerDialogOpensInLightAndDarkAndWaitsForAnAction) {
    const std::string open = click_on("ad-open", "usage");
    for (const bool dark : {false, true}) {
        SCOPED_TRACE(dark ? "dark" : "light");
        const std::string theme = dark ? "theme=dark\n" : "theme=light\n";
        const orvane::ThemeColors c = dark ? orvane::ThemeColors::dark() : orvane::ThemeColors::light();
        ASSERT_TRUE(send("page=Alert Dialog\nreset=1\nsection=usage\n" + theme).acknowledged);
        const Rgb page = steady_pixel(SCRIM);
        const Rgb dimmed = scrim_over(c.backdrop, page);
        ASSERT_TRUE(send("section=usage\n" + theme + "input=" + open + " wait:300 key:escape wait:200\n").acknowledged);
        EXPECT_TRUE(near(settled_pixel(SCRIM, dimmed), dimmed)) << pixel(SCRIM);
        save_screen(dark ? "alert-dialog-usage-dark" : "alert-dialog-usage-light");
    }
}

TEST_F(AlertDialogPageProcess, AKeyedDialogIgnoresEscapeAndClosesByItsCancel) {
    const std::string open = click_on("ad-st-danger-open", "statuses");
    const std::string cancel = click_in_open_dialog("statuses", "ad-st-danger-open", "alert-dialog-cancel");
    ASSERT_TRUE(send("page=Alert Dialog\nreset=1\ntheme=light\nsection=statuses\n").acknowledged);
    const Rgb page = steady_pixel(SCRIM);
    const Rgb dimmed = scrim_over(orvane::ThemeColors::light().backdrop, page);
    ASSERT_TRUE(send("section=statuses\ninput=" + open + "\n").acknowledged);
    EXPECT_TRUE(near(settled_pixel(SCRIM, dimmed), dimmed)) << pixel(SCRIM);
    ASSERT_TRUE(send("section=statuses\ninput=key:escape wait:200\n").acknowledged);
    EXPECT_TRUE(near(steady_pixel(SCRIM), dimmed)) << pixel(SCRIM);
    ASSERT_TRUE(send("section=statuses\ninput=" + cancel + " wait:200\n").acknowledged);
    EXPECT_TRUE(near(steady_pixel(SCRIM), page)) << pixel(SCRIM);
}

}  // namespace
