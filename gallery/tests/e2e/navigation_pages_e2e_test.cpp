// The navigation components' pages in the real program on the X display: each opens with a section and
// a previewed specimen through the control channel; a click on page 5 of the Custom Icons bar, sent as
// an input step, moves every bar to page 5; the Accordion and Pagination pages' first screens, light
// and dark (saved for a person to look at).
#include <string>

#include <fmt/format.h>

#include "orvane/element_id.hpp"
#include "gallery_process.hpp"  // last: it brings in the X headers

namespace {

using gallery_test::near;
using gallery_test::Rgb;
using gallery_test::to_rgb;
using orvane::element_id::indexed;

using NavigationPagesProcess = gallery_test::GalleryProcessTest;

std::string nav_centre(ui::Bounds b) {
    return std::to_string(static_cast<int>(b.origin.x + b.size.width / 2)) + "," +
           std::to_string(static_cast<int>(b.origin.y + b.size.height / 2));
}

TEST_F(NavigationPagesProcess, EachPageOpensWithASectionAndAPreviewedSpecimen) {
    struct Case {
        const char* page;
        const char* section;
        const char* specimen;
    };
    for (const Case& c : {Case{"Accordion", "separator", "acc-controlled"}, Case{"Breadcrumbs", "separators", "bc-levels"},
                          Case{"Disclosure", "group", "dis-render-props"},
                          Case{"Pagination", "hover colour", "pagination-summary"}}) {
        SCOPED_TRACE(c.page);
        EXPECT_TRUE(send(std::string("page=") + c.page + "\nreset=1\nsection=" + c.section + "\n").acknowledged);
        EXPECT_TRUE(send(std::string("page=") + c.page + "\npreview=component\nspecimen=" + c.specimen + "\n").acknowledged);
        EXPECT_TRUE(send("preview=gallery\n").acknowledged);
    }
}

TEST_F(NavigationPagesProcess, PickingPageFiveMovesTheActiveCell) {
    const ui::Bounds five = layout_of(gallery::Page::Pagination, indexed(ui::ElementId("pg-custom"), "page", 5), "custom icons");
    const ui::Bounds one = layout_of(gallery::Page::Pagination, indexed(ui::ElementId("pg-custom"), "page", 1), "custom icons");
    const Rgb active = to_rgb(orvane::ThemeColors::light().default_.color);
    // Near a cell's left edge, clear of its number.
    const auto probe = [](ui::Bounds b) { return ui::Point{b.origin.x + 4, b.origin.y + b.size.height / 2}; };
    ASSERT_TRUE(send("page=Pagination\nreset=1\ntheme=light\nsection=custom icons\n").acknowledged);
    EXPECT_TRUE(near(settled_pixel(probe(one), active), active)) << pixel(probe(one));
    ASSERT_TRUE(send("page=Pagination\nsection=custom icons\ninput=click:" + nav_centre(five) + " move:5,810 wait:200\n")
                    .acknowledged);
    EXPECT_TRUE(near(settled_pixel(probe(five), active), active)) << pixel(probe(five)) << " want " << active;
    EXPECT_FALSE(near(pixel(probe(one)), active)) << pixel(probe(one));
    save_screen("pagination-page-five-light");
}

TEST_F(NavigationPagesProcess, TheAccordionAndPaginationPagesInLightAndDark) {
    for (const bool dark : {false, true}) {
        const std::string theme = dark ? "dark" : "light";
        SCOPED_TRACE(theme);
        const orvane::ThemeColors colors = dark ? orvane::ThemeColors::dark() : orvane::ThemeColors::light();
        for (const char* page : {"Accordion", "Pagination"}) {
            ASSERT_TRUE(send(std::string("page=") + page + "\nreset=1\ntheme=" + theme + "\n").acknowledged);
            EXPECT_TRUE(near(settled_pixel({4, 4}, to_rgb(colors.background)), to_rgb(colors.background)));
            save_screen(fmt::format("{}-page-{}", page, theme));
        }
    }
}

}  // namespace
