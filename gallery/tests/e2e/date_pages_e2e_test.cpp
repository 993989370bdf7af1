// The Calendar and Range Calendar pages in the real program on the X display: each page answers a
// section and a previewed specimen through the control channel, and a previewed calendar paints its
// selection in the theme's accent fill, light and dark. Every frame looked at is kept as a PNG when
// ORVANE_E2E_SCREENSHOTS names a directory.
#include <cstdlib>
#include <string>
#include <tuple>

#include <fmt/format.h>

#include "orvane/components/civil_date.hpp"
#include "gallery_process.hpp"  // last: it brings in the X headers

namespace {

// This binary lays pages out headless to find where the program draws them: same locale as the program.
const bool locale_pinned = [] {
    setenv("LC_ALL", "en_US.UTF-8", 1);
    return true;
}();

using gallery_test::near;
using gallery_test::Rgb;
using gallery_test::to_rgb;

using DatePagesProcess = gallery_test::GalleryProcessTest;

// Where a previewed specimen's day cell lies in a 1280 by 820 window.
ui::Bounds previewed_cell(gallery::Page page, const std::string& key, const std::string& suffix) {
    gallery_test::HeadlessGallery h(gallery_test::env({}), orvane::Theme::light(), page);
    h.filter("", key, true);
    const std::string base = page == gallery::Page::Calendar
                                 ? ui::ElementId("cal", h.gallery().demo_calendars.at(key).entity_id()).to_string()
                                 : ui::ElementId("range-cal", h.gallery().demo_ranges.at(key).entity_id()).to_string();
    return h.bounds(base + suffix);
}

TEST_F(DatePagesProcess, EachPageAnswersASectionAndAPreviewedSpecimen) {
    struct Case {
        const char* page;
        const char* section;
        const char* specimen;
    };
    for (const Case& c : {Case{"Calendar", "international calendars", "cal-hebrew"},
                          Case{"Range Calendar", "anchor-based", "rc-heading-offset"}}) {
        SCOPED_TRACE(c.page);
        EXPECT_TRUE(send(std::string("page=") + c.page + "\nreset=1\nsection=" + c.section + "\n").acknowledged);
        EXPECT_TRUE(send(std::string("page=") + c.page + "\npreview=component\nspecimen=" + c.specimen + "\n").acknowledged);
        EXPECT_TRUE(send("preview=gallery\n").acknowledged);
    }
}

TEST_F(DatePagesProcess, PagesAndPreviewedSelectionsInLightAndDark) {
    struct Case {
        gallery::Page page;
        const char* name;
        const char* section;  // shown whole on the page's screenshot, snippet included
        const char* key;
        std::string cell;  // a selected day of the specimen
    };
    const Case cases[] = {
        {gallery::Page::Calendar, "calendar-page", "heading offset", "cal-default", "-2025-12-d25"},
        {gallery::Page::RangeCalendar, "range-calendar-page", "international calendars", "rc-default", "-2025-12-day-8"}};
    for (const bool dark : {false, true}) {
        const std::string theme = dark ? "dark" : "light";
        SCOPED_TRACE(theme);
        const orvane::ThemeColors colors = dark ? orvane::ThemeColors::dark() : orvane::ThemeColors::light();
        const Rgb accent = to_rgb(colors.accent.color);
        for (const Case& c : cases) {
            const std::string page(c.page.title());
            ASSERT_TRUE(send("page=" + page + "\nreset=1\ntheme=" + theme + "\nsection=" + c.section + "\n").acknowledged);
            // The page's first screen once it has settled.
            (void)settled_pixel({4, 4}, to_rgb(colors.background));
            save_screen(fmt::format("{}-{}", c.name, theme));

            ASSERT_TRUE(send("page=" + page + "\ntheme=" + theme + "\npreview=component\nspecimen=" + c.key + "\n")
                            .acknowledged);
            const ui::Bounds cell = previewed_cell(c.page, c.key, c.cell);
            // Inside the selection's disc, clear of the day number.
            const ui::Point probe{cell.origin.x + cell.size.width / 2 - 10, cell.origin.y + cell.size.height / 2 - 9};
            EXPECT_TRUE(near(settled_pixel(probe, accent), accent)) << c.key << ": " << pixel(probe) << " want " << accent;
            save_screen(fmt::format("{}-{}", c.key, theme));
            ASSERT_TRUE(send("theme=" + theme + "\npreview=gallery\n").acknowledged);
        }
    }
}

TEST_F(DatePagesProcess, FieldPagesAnswerAndTypingReachesAField) {
    for (const auto& [page, section, specimen] :
         {std::tuple{"Date Field", "granularity", "df-gran-12h"}, std::tuple{"Time Field", "forced leading", "tmf-leading-forced"}}) {
        SCOPED_TRACE(page);
        EXPECT_TRUE(send(std::string("page=") + page + "\nreset=1\nsection=" + section + "\n").acknowledged);
        EXPECT_TRUE(send(std::string("page=") + page + "\npreview=component\nspecimen=" + specimen + "\n").acknowledged);
        EXPECT_TRUE(send("preview=gallery\n").acknowledged);
    }
    // Tab reaches the previewed field, its first segment is the month; the digits fill the date.
    EXPECT_TRUE(send("page=Date Field\nreset=1\npreview=component\nspecimen=df-ctl\ninput=key:tab type:12252025\n").acknowledged);
    save_screen("date-field-controlled-typed");
    EXPECT_TRUE(send("reset=1\npreview=gallery\n").acknowledged);
}

TEST_F(DatePagesProcess, FieldSectionsInLightAndDark) {
    struct Case {
        const char* page;
        const char* section;
        const char* shot;
        const char* input;  // in a preview of that specimen: focuses it so its highlighted segment shows
    };
    const Case cases[] = {
        {"Date Field", "df-usage", "date-field-focused", "key:tab key:right"},
        {"Date Field", "validation", "date-field-validation", ""},
        {"Date Field", "granularity", "date-field-granularity", ""},
        {"Time Field", "tmf-usage", "time-field-focused", "key:tab key:right"},
        {"Time Field", "12-hour with seconds", "time-field-12-hour", ""},
        {"Time Field", "validation", "time-field-validation", ""},
    };
    for (const bool dark : {false, true}) {
        const std::string theme = dark ? "dark" : "light";
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.shot) + " " + theme);
            std::string request = std::string("page=") + c.page + "\nreset=1\ntheme=" + theme + "\n";
            request += *c.input ? std::string("preview=component\nspecimen=") + c.section + "\ninput=" + c.input + "\n"
                                : std::string("preview=gallery\nsection=") + c.section + "\n";
            EXPECT_TRUE(send(request).acknowledged);
            save_screen(std::string(c.shot) + "-" + theme);
        }
    }
    EXPECT_TRUE(send("theme=light\n").acknowledged);
}

}  // namespace
