// The All Components page in the real program on the X display: it answers group names as sections,
// its cards open their pages by click, Enter and Space through input steps, and its previews are
// drawn in the theme's colours, light and dark.
#include <string>

#include <fmt/format.h>

#include "gallery_process.hpp"  // last: it brings in the X headers

namespace {

using gallery_test::near;
using gallery_test::Rgb;
using gallery_test::to_rgb;

std::string overview_xy(ui::Point p) {
    return fmt::format("{},{}", static_cast<int>(p.x), static_cast<int>(p.y));
}

class OverviewPageProcess : public gallery_test::GalleryProcessTest {
protected:
    // Where a card sits in the window showing the page from its top.
    static ui::Bounds card(const char* title) {
        return layout_of(gallery::Page::AllComponents,
                         ui::ElementId(ui::SharedString(std::string("component-card-") + title)));
    }
};

TEST_F(OverviewPageProcess, GroupNamesAreItsSections) {
    EXPECT_TRUE(send("page=All Components\nreset=1\n").acknowledged);
    EXPECT_TRUE(send("page=All Components\nsection=colors\n").acknowledged);
    EXPECT_TRUE(send("page=All Components\nsection=date and time, forms\n").acknowledged);
    // Page titles and documentation groups are no sections of this page.
    EXPECT_FALSE(send("page=All Components\nsection=button group\n").acknowledged);
    EXPECT_FALSE(send("page=All Components\nsection=getting started\n").acknowledged);
    EXPECT_TRUE(send("page=All Components\nreset=1\n").acknowledged);
}

TEST_F(OverviewPageProcess, CardsOpenTheirPagesByClickEnterAndSpace) {
    // Each way ends on a page that alone has the section asked for next.
    struct Case {
        const char* pressed;  // the card the pointer goes down on
        std::string then;     // input steps after the pointer is lifted away from it
        const char* section;
    };
    for (const Case& c :
         {Case{"Close Button", "", "render function"}, Case{"Button", "key:tab key:enter", "merged"},
          Case{"Close Button", "key:tab key:space", "vertical"}}) {
        SCOPED_TRACE(c.pressed + (" then " + c.then));
        ASSERT_TRUE(send("page=All Components\nreset=1\n").acknowledged);
        const std::string at = overview_xy(card(c.pressed).center());
        // A press focuses the card; lifted elsewhere it is no click.
        const std::string steps = c.then.empty() ? "click:" + at : "down:" + at + " up:1,1 " + c.then;
        ASSERT_TRUE(send("input=" + steps + " wait:100\n").acknowledged);
        EXPECT_TRUE(send(std::string("section=") + c.section + "\n").acknowledged);
    }
    EXPECT_TRUE(send("page=All Components\nreset=1\n").acknowledged);
}

TEST_F(OverviewPageProcess, PreviewsFollowTheTheme) {
    const ui::Bounds button = card("Button");
    // The well's background just inside its top left corner, and the accent pill left of its text.
    const ui::Point well{button.left() + 14, button.top() + 14};
    const ui::Point pill{button.center().x - 16, button.top() + 5 + 66};
    for (const bool dark : {false, true}) {
        SCOPED_TRACE(dark ? "dark" : "light");
        const std::string theme = dark ? "theme=dark\n" : "theme=light\n";
        ASSERT_TRUE(send("page=All Components\nreset=1\n" + theme).acknowledged);
        const orvane::ThemeColors c = dark ? orvane::ThemeColors::dark() : orvane::ThemeColors::light();
        EXPECT_TRUE(near(settled_pixel(well, to_rgb(c.background)), to_rgb(c.background))) << pixel(well);
        EXPECT_TRUE(near(settled_pixel(pill, to_rgb(c.accent.color)), to_rgb(c.accent.color))) << pixel(pill);
        save_screen(dark ? "all-components-dark" : "all-components-light");
        // A few groups at a time, each in view, for a person to look at.
        for (const std::string groups :
             {"collections, colors", "controls, data display, date and time", "feedback", "forms",
              "layout, media, navigation", "overlays", "pickers, typography, utilities"}) {
            ASSERT_TRUE(send("page=All Components\nsection=" + groups + "\n" + theme).acknowledged);
            save_screen(fmt::format("all-components-{}-{}", groups.substr(0, groups.find(',')),
                                    dark ? "dark" : "light"));
        }
    }
    EXPECT_TRUE(send("theme=light\nreset=1\n").acknowledged);
}

}  // namespace
