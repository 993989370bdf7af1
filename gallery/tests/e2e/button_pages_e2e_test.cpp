// The four pages of the "Buttons" group in the real program on the X display: each page answers a
// section and a previewed specimen through the control channel, and the Button page's first screen
// shows its primary button in the theme's accent fill, light and dark.
#include <string>

#include "../shell/shell_fixture.hpp"
#include "gallery_process.hpp"  // last: it brings in the X headers

namespace {

using gallery_test::near;
using gallery_test::Rgb;
using gallery_test::to_rgb;

class ButtonPagesProcess : public gallery_test::GalleryProcessTest {
protected:
    // Writes a request with a fresh seq and waits for its reply: "" for an acknowledgement, else the
    // error message (or a note that no reply came).
    std::string send(const std::string& body) {
        const std::string seq = next_seq();
        post("seq=" + seq + "\n" + body);
        const auto until = std::chrono::steady_clock::now() + gallery_test::REPLY_LIMIT;
        const std::string error_head = "seq=" + seq + "\nerror=";
        while (std::chrono::steady_clock::now() < until) {
            if (gallery_test::read_file(ack_path()) == seq) return "";
            const auto error = gallery_test::read_file(error_path());
            if (error && error->starts_with(error_head)) return error->substr(error_head.size());
            if (gone()) break;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return "no reply; gallery log: " + gallery_log();
    }
};

TEST_F(ButtonPagesProcess, EachPageAnswersASectionAndAPreviewedSpecimen) {
    struct Case {
        const char* page;
        const char* section;
        const char* specimen;
    };
    for (const Case& c : {Case{"Button", "loading state", "btn-v-DangerSoft"},
                          Case{"Button Group", "orientation", "bgroup-orientation-vertical"},
                          Case{"Close Button", "render function", "close-render-state"},
                          Case{"Toggle Button", "single selection", "toggle-size-Lg"}}) {
        SCOPED_TRACE(c.page);
        EXPECT_EQ(send(std::string("page=") + c.page + "\nreset=1\nsection=" + c.section + "\n"), "");
        EXPECT_EQ(send(std::string("page=") + c.page + "\npreview=component\nspecimen=" + c.specimen + "\n"), "");
        EXPECT_EQ(send("preview=gallery\n"), "");
    }
}

TEST_F(ButtonPagesProcess, FirstScreenShowsThePrimaryButtonInLightAndDark) {
    // Where the shell lays the Usage button out in a 1280 by 820 window, computed headless.
    gallery_test::HeadlessGallery layout(gallery_test::env({}), orvane::Theme::light(), gallery::Page::Button);
    const auto bounds = layout.t.bounds_of(ui::ElementId("btn-usage"));
    ASSERT_TRUE(bounds);
    // Inside the fill, clear of the label and the rounded corners.
    const ui::Point probe{bounds->origin.x + 6, bounds->origin.y + bounds->size.height / 2};
    for (const bool dark : {false, true}) {
        SCOPED_TRACE(dark ? "dark" : "light");
        ASSERT_EQ(send(std::string("page=Button\nreset=1\n") + (dark ? "theme=dark\n" : "theme=light\n")), "");
        const orvane::ThemeColors c = dark ? orvane::ThemeColors::dark() : orvane::ThemeColors::light();
        const Rgb fill = to_rgb(c.accent.color);
        ASSERT_FALSE(near(fill, to_rgb(c.background)));
        EXPECT_TRUE(near(settled_pixel(probe, fill), fill)) << pixel(probe) << " want " << fill;
    }
}

}  // namespace
