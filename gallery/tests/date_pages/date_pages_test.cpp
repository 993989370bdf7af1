// The Calendar and Range Calendar pages in the headless gallery, today pinned to 15 January 2026 and
// the locale to en_US: every section answers its title, every specimen id a preview, and the
// specimens that share the Gallery's state write it and show it back.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "../shell/shell_fixture.hpp"
#include "orvane/components/civil_date.hpp"
#include "pages/components/date_and_time/date_and_time_pages.hpp"
#include "pages/scaffold.hpp"
#include "ui/scene.hpp"

namespace {

// The calendars' locale defaults are computed once per process: pin them before anything reads them.
const bool locale_pinned = [] {
    // This runs during static initialisation, before main starts a test. The last argument makes
    // it replace a value inherited from the environment, so headings such as "August 2026" do not
    // depend on the machine.
    setenv("LC_ALL", "en_US.UTF-8", 1);
    // The result exists only to give the constant an initialiser, which is what makes the lambda
    // run.
    return true;
}();

using gallery::Page;
using orvane::Date;

// A Thursday. The tests lean on its neighbours: the 14th is in the past, and the 17th and 18th are
// the next weekend.
constexpr Date TODAY(2026, 1, 15);

// The headless gallery on a page, with today pinned before its Gallery is (re)built.
class DatePage : public gallery_test::HeadlessGallery {
public:
    // The base class builds a Gallery before the clock can be set, so the body pins the day first
    // and then applies a reset, which builds a new one. In the other order, state seeded from
    // today would hold the real date.
    explicit DatePage(Page page, Date today = TODAY) : HeadlessGallery(gallery_test::env({}), orvane::Theme::light(), page) {
        pin_today(today);
        apply(fmt::format("seq=0\npage={}\nreset=1\n", page.title()));
    }

    // The specimen alone, centred in the window, as a script previews it: the way these tests reach
    // specimens that lie below the page's first screen.
    void preview(const std::string& key) { filter("", key, true); }

    // Seconds since 1970, at noon: 15 January 2026 is day 20468, which gives 1768478400. Noon UTC
    // keeps the same date in zones up to eleven hours either side. Only the clock moves; a Gallery
    // that is already built keeps the day it was built on.
    void pin_today(Date today) {
        t.clock().set_wall_time({orvane::calendar::days_from_civil(today) * 86400 + 12 * 3600, 0});
    }

    // The id of a specimen's calendar, from the record the page keeps under its specimen id.
    ui::ElementId calendar(std::string_view key) {
        // The entity id tells apart the calendars that share one page. The key must already have a
        // record, which a build of the page creates.
        return ui::ElementId("cal", gallery().demo_calendars.at(key).entity_id());
    }
    ui::ElementId range(std::string_view key) {
        return ui::ElementId("range-cal", gallery().demo_ranges.at(key).entity_id());
    }
    // Numbers are not padded: 5 January 2026 ends in "-2026-1-d5". The range version below ends in
    // "-2026-1-day-5", so the two helpers cannot stand in for each other.
    std::string cal_day(std::string_view key, Date d) {
        return fmt::format("{}-{}-{}-d{}", calendar(key).to_string(), d.year, d.month, d.day);
    }
    std::string range_day(std::string_view key, Date d) {
        return fmt::format("{}-{}-{}-day-{}", range(key).to_string(), d.year, d.month, d.day);
    }
    // The accessible name of the first heading of a calendar (the year-picker trigger when it is one).
    std::string heading_of(const ui::ElementId& calendar_id) { return name_of(calendar_id.to_string() + "-heading0"); }
    [[nodiscard]] bool shows_element(const ui::ElementId& id) { return t.bounds_of(id).has_value(); }
    // A day that is not drawn, or reports no selected state, also counts as not selected. A test
    // that expects false therefore has to bring the calendar into view first.
    [[nodiscard]] bool selected(const std::string& day) {
        const ui::AccessNode* node = t.access_node(element(day));
        return node && node->props.selected.value_or(false);
    }
};

// The two lists need not be equally long, since one section can hold several specimens: the
// "cal-indian" and "cal-hebrew" keys both belong to "International Calendars".
struct PageCase {
    Page page;
    std::vector<std::string> sections;
    std::vector<std::string> keys;
};

std::vector<PageCase> page_cases() {
    return {
        {Page::Calendar,
         {"Usage", "Disabled", "Read Only", "Default Value", "Year Picker", "Controlled", "Min and Max Dates",
          "Unavailable Dates", "Weeks in Month", "Week View", "Day View", "Multiple Selection", "Focused Value",
          "Cell Indicators", "Custom Navigation Icons", "Multiple Months", "Real-World Example", "International Calendars",
          "Constraints", "First day of week", "Heading Offset", "Styling Overrides"},
         {"cal-usage", "cal-disabled", "cal-readonly", "cal-default", "cal-year-picker", "cal-controlled",
          "cal-minmax", "cal-unavailable", "cal-weeks", "cal-week-view", "cal-day-view", "cal-multiple",
          "cal-focused", "cal-indicators", "cal-nav", "cal-months", "cal-real", "cal-indian", "cal-hebrew", "cal-constraints",
          "cal-first-day", "cal-heading-anchor", "cal-heading-offset", "cal-styling"}},
        {Page::RangeCalendar,
         {"Usage", "Disabled", "Year Picker", "Default Value", "Controlled", "Min and Max Dates", "Unavailable Dates",
          "Anchor-Based Unavailable Dates", "Weeks in Month", "Week View", "Day View",
          "Allows Non-Contiguous Ranges", "Read Only", "Invalid", "Focused Value", "Cell Indicators",
          "Real-World Example", "Multiple Months", "International Calendars", "Heading Offset", "Styling Overrides"},
         {"rc-usage", "rc-disabled", "rc-year", "rc-default", "rc-controlled", "rc-minmax", "rc-unavailable",
          "rc-anchor", "rc-weeks", "rc-week-view", "rc-day-view", "rc-noncontig", "rc-readonly", "rc-invalid",
          "rc-focused", "rc-dots", "rc-real", "rc-months", "rc-indian", "rc-heading-anchor", "rc-heading-offset",
          "rc-styling"}},
    };
}

// Section filters are matched against lowercased titles. Only A to Z change, whatever the locale:
// "Real-World Example" becomes "real-world example".
std::string lower(std::string text) {
    for (char& c : text) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    return text;
}

TEST(DatePages, EverySectionAnswersItsTitleAndEveryKeyItsRecord) {
    for (const PageCase& c : page_cases()) {
        DatePage g(c.page);
        // One normal build asks for the record of every specimen id.
        for (const std::string& key : c.keys) {
            // The two pages keep their records in different maps. This runs before a filter is
            // set, so the records must come from the build made in the constructor.
            const bool kept = c.page == Page::Calendar ? g.gallery().demo_calendars.contains(key)
                                                       : g.gallery().demo_ranges.contains(key);
            EXPECT_TRUE(kept) << key;
        }
        for (const std::string& title : c.sections) {
            g.filter(lower(title));
            EXPECT_TRUE(g.shows(gallery::pages::section_code_id(c.page.title(), title)))
                << c.page.title() << " / " << title;
        }
    }
}

TEST(DatePages, EverySpecimenIdAnswersAPreviewOfItsOwnCalendar) {
    for (const PageCase& c : page_cases()) {
        DatePage g(c.page);
        for (const std::string& key : c.keys) {
            // Each call replaces the filter and specimen of the one before, so one gallery can
            // serve the whole list.
            g.filter("", key, true);
            const ui::ElementId id = c.page == Page::Calendar ? g.calendar(key) : g.range(key);
            EXPECT_TRUE(g.shows_element(id)) << key;
            // Expected for the usage specimen too: a preview shows the calendar alone, without the
            // code block of its section.
            EXPECT_FALSE(g.shows(gallery::pages::section_code_id(c.page.title(), "Usage"))) << key;
        }
    }
}

TEST(CalendarPage, AHebrewPreviewShowsItsRowWithAnEmptyFirstCell) {
    DatePage g(Page::Calendar);
    g.filter("", std::string("cal-hebrew"), true);
    EXPECT_TRUE(g.shows_element(g.calendar("cal-hebrew")));
    // The Indian calendar sits in the same section as the Hebrew one, so its absence shows that
    // the preview picks a single specimen and not a section.
    EXPECT_FALSE(g.shows_element(g.calendar("cal-indian")));
    EXPECT_FALSE(g.shows_element(g.calendar("cal-usage")));
    // Its own months and day numbers: 25 March 2024 is 15 Adar II 5784.
    EXPECT_EQ(g.heading_of(g.calendar("cal-hebrew")), "Adar II 5784");
    // Day ids carry the calendar's own year, month and day, so this one is written out in Hebrew
    // numbers, where Adar II is month 7 of the leap year 5784.
    EXPECT_TRUE(g.selected(fmt::format("{}-5784-7-d15", g.calendar("cal-hebrew").to_string())));

    // A section filter alone previews the first wanted section whole; another page's id finds nothing.
    g.filter("international", std::nullopt, true);
    EXPECT_TRUE(g.shows_element(g.calendar("cal-indian")));
    EXPECT_TRUE(g.shows_element(g.calendar("cal-hebrew")));
    g.filter("", std::string("rc-usage"), true);
    EXPECT_FALSE(g.shows_element(g.calendar("cal-usage")));
    EXPECT_FALSE(g.shows_element(g.calendar("cal-hebrew")));
}

TEST(CalendarPage, TheValueLinesText) {
    using gallery::pages::selection_summary;
    EXPECT_EQ(selection_summary({}), "No dates selected");
    // The later date comes first on purpose: the text follows the order given and does not sort.
    EXPECT_EQ(selection_summary({Date(2026, 1, 20), Date(2026, 1, 5)}), "Selected: 2026-01-20, 2026-01-05");
}

TEST(CalendarPage, UsageAndControlledShareThePickedDate) {
    DatePage g(Page::Calendar);
    g.preview("cal-usage");
    g.t.click(g.cal_day("cal-usage", Date(2026, 1, 20)));
    EXPECT_EQ(g.gallery().cal_picked, Date(2026, 1, 20));
    // The Controlled calendar writes the same field, and its focus moves go to "cal-focus".
    g.preview("cal-controlled");
    // A different day from the first click, so the check below cannot pass on the value that the
    // Usage calendar left behind.
    g.t.click(g.cal_day("cal-controlled", Date(2026, 1, 9)));
    EXPECT_EQ(g.gallery().cal_picked, Date(2026, 1, 9));
    EXPECT_EQ(g.gallery().demo_text_value("cal-focus"), "2026-01-09");
    // Painted text lags behind the state until the next frame, so the line is drawn again before
    // it is read.
    g.t.draw();
    EXPECT_TRUE(g.t.shows_text("Value: 2026-01-09"));
}

TEST(CalendarPage, TheControlledLineNamesThePickedDate) {
    DatePage g(Page::Calendar);
    g.preview("cal-controlled");
    EXPECT_TRUE(g.t.shows_text("No value"));
    // Written straight to the Gallery, with no click, so the line must follow the field itself.
    g.change([](gallery::Gallery& s) { s.cal_picked = Date(987, 3, 4); });
    EXPECT_TRUE(g.t.shows_text("Value: 0987-03-04"));  // the year padded to four digits
}

TEST(CalendarPage, MultipleSelectionKeepsThePicksInOrder) {
    DatePage g(Page::Calendar);
    g.preview("cal-multiple");
    // A reference into the live record: it reflects the later clicks without being read again.
    const auto& state = g.gallery().demo_calendars.at("cal-multiple").read(g.app());
    g.t.click(g.cal_day("cal-multiple", Date(2026, 1, 20)));
    g.t.click(g.cal_day("cal-multiple", Date(2026, 1, 5)));
    EXPECT_EQ(state.selected_dates, (std::vector{Date(2026, 1, 20), Date(2026, 1, 5)}));
    // Pressing a picked day removes it. Taking out the 20th leaves the 5th, and the second press
    // leaves nothing.
    g.t.click(g.cal_day("cal-multiple", Date(2026, 1, 20)));
    g.t.click(g.cal_day("cal-multiple", Date(2026, 1, 5)));
    EXPECT_TRUE(state.selected_dates.empty());
}

TEST(CalendarPage, ConstrainedCalendarsRefuseTheirDays) {
    DatePage g(Page::Calendar);
    struct Case {
        const char* key;
        Date day;
        bool picks;
    };
    // The accepted days sit next to refused ones to pin the limits: "cal-minmax" takes the 20th
    // but not the 21st, and "cal-constraints" takes the 24th but not the 25th. Picks last in the
    // record between rows, so the accepted day of each key comes after its refused ones.
    const std::vector<Case> cases = {
        {"cal-unavailable", Date(2026, 1, 17), false},  // a Saturday
        {"cal-unavailable", Date(2026, 1, 18), false},  // a Sunday
        {"cal-unavailable", Date(2026, 1, 16), true},   // a Friday
        {"cal-minmax", Date(2026, 1, 4), false},
        {"cal-minmax", Date(2026, 1, 21), false},
        {"cal-minmax", Date(2026, 1, 20), true},
        {"cal-constraints", Date(2026, 1, 14), false},  // divisible by 7
        {"cal-constraints", Date(2026, 1, 25), false},
        {"cal-constraints", Date(2026, 1, 24), true},
        {"cal-real", Date(2026, 1, 14), false},  // before today
        {"cal-real", Date(2026, 1, 17), false},  // a Saturday
        {"cal-real", Date(2026, 1, 20), true},
    };
    for (const Case& c : cases) {
        g.preview(c.key);
        g.t.click(g.cal_day(c.key, c.day));
        EXPECT_EQ(g.selected(g.cal_day(c.key, c.day)), c.picks) << c.key << " " << orvane::calendar::format_iso(c.day);
    }
}

// The Constraints note says what its cells show: the days outside the range struck through, the
// unavailable days inside it only dimmed.
TEST(CalendarPage, TheConstraintsNoteSaysWhatItsCellsShow) {
    DatePage g(Page::Calendar);
    g.filter("constraints");
    EXPECT_TRUE(g.t.shows_text(
        "minValue/maxValue strike through the days outside the range; isDateUnavailable dims the ones it rejects."));
    // The cell is scrolled into view before its box is read, because scrolling moves it. A strike
    // is then found as a line in the scene's underlines that starts inside that box.
    const auto struck = [&](Date day) {
        const std::string cell = g.cal_day("cal-constraints", day);
        EXPECT_TRUE(g.scroll_to_show(cell)) << cell;
        const ui::Bounds box = g.bounds(cell);
        return std::ranges::any_of(g.t.scene().underlines(),
                                   [&](const ui::Underline& u) { return box.contains(u.origin); });
    };
    EXPECT_TRUE(struck(Date(2026, 1, 4)));    // before the range
    EXPECT_TRUE(struck(Date(2026, 1, 25)));   // after it
    EXPECT_FALSE(struck(Date(2026, 1, 14)));  // unavailable
    // An ordinary day, which shows that the search does not find a line in just any cell.
    EXPECT_FALSE(struck(Date(2026, 1, 13)));
}

TEST(CalendarPage, HeadingOffsetNamesTheNextMonthOverTheSameGrid) {
    DatePage g(Page::Calendar);
    g.filter("heading offset");
    EXPECT_EQ(g.heading_of(g.calendar("cal-heading-anchor")), "August 2026");
    // Only the heading is shifted: the selected cell checked below is still 10 August in both
    // calendars.
    EXPECT_EQ(g.heading_of(g.calendar("cal-heading-offset")), "September 2026");
    for (const char* key : {"cal-heading-anchor", "cal-heading-offset"})
        EXPECT_TRUE(g.selected(g.cal_day(key, Date(2026, 8, 10)))) << key;
}

TEST(CalendarPage, TheYearGridFollowsTheGallerysFlag) {
    DatePage g(Page::Calendar);
    g.preview("cal-year-picker");
    const std::string trigger = g.calendar("cal-year-picker").to_string() + "-heading0";
    // A trigger that reports no expanded state counts as closed.
    EXPECT_FALSE(g.t.access_node(g.element(trigger))->props.expanded.value_or(false));
    g.t.click(trigger);
    EXPECT_TRUE(g.gallery().cal_year_picker);
    EXPECT_TRUE(g.t.access_node(g.element(trigger))->props.expanded.value_or(false));
    // The click above went from the calendar to the flag; this goes the other way, so the grid
    // must read the flag and not keep its own copy.
    g.change([](gallery::Gallery& state) { state.cal_year_picker = false; });
    EXPECT_FALSE(g.t.access_node(g.element(trigger))->props.expanded.value_or(false));
}

TEST(CalendarPage, TheFocusedValueIsTheGallerysAndOutlivesThePage) {
    DatePage g(Page::Calendar);
    // Opened a day later, the ring stays on the day the Gallery was built.
    g.pin_today(Date(2026, 1, 16));
    g.preview("cal-focused");
    EXPECT_EQ(g.gallery().calendar_focus, TODAY);
    g.t.click(g.cal_day("cal-focused", Date(2026, 1, 22)));
    EXPECT_EQ(g.gallery().calendar_focus, Date(2026, 1, 22));
    // Leaving the page and coming back shows that the focused day lives in the Gallery and not in
    // the page.
    g.change([](gallery::Gallery& state) { state.current_page = Page::RangeCalendar; });
    g.change([](gallery::Gallery& state) { state.current_page = Page::Calendar; });
    EXPECT_EQ(g.gallery().calendar_focus, Date(2026, 1, 22));
}

TEST(RangeCalendarPage, UnavailableDatesFollowDayArithmeticAcrossTheMonth) {
    // Close to the month's end, so that the seeded range has to cross it: six days after 30
    // January is 5 February and nine days after is 8 February. Adding to the day number alone
    // would give 36 and 39.
    DatePage g(Page::RangeCalendar, Date(2026, 1, 30));
    g.preview("rc-unavailable");
    const auto& state = g.gallery().demo_ranges.at("rc-unavailable").read(g.app());
    EXPECT_EQ(state.start, Date(2026, 2, 5));
    EXPECT_EQ(state.end, Date(2026, 2, 8));
    // The preselected range opens on February; its blocked days refuse a new start.
    for (unsigned day : {1u, 4u, 11u, 12u}) {
        g.t.click(g.range_day("rc-unavailable", Date(2026, 2, day)));
        // A finished range loses its end as soon as a new start is taken, as the last click of
        // this test shows, so an unchanged end means the press was refused.
        EXPECT_EQ(state.end, Date(2026, 2, 8)) << day;
    }
    g.t.click(g.range_day("rc-unavailable", Date(2026, 2, 10)));
    EXPECT_EQ(state.start, Date(2026, 2, 10));
    EXPECT_FALSE(state.end.has_value());
}

TEST(RangeCalendarPage, TheRealWorldExampleRefusesThePastAndThe20th) {
    DatePage g(Page::RangeCalendar);
    g.preview("rc-real");
    const auto& state = g.gallery().demo_ranges.at("rc-real").read(g.app());
    // The 14th is before the pinned day; the 20th is still to come, so its refusal has to come
    // from a separate rule.
    for (unsigned day : {14u, 20u}) {
        g.t.click(g.range_day("rc-real", Date(2026, 1, day)));
        EXPECT_FALSE(state.start.has_value()) << day;
    }
    g.t.click(g.range_day("rc-real", Date(2026, 1, 21)));
    EXPECT_EQ(state.start, Date(2026, 1, 21));
}

TEST(RangeCalendarPage, AnchorAndNonContiguousPredicates) {
    DatePage g(Page::RangeCalendar);
    g.preview("rc-anchor");
    const auto& anchor = g.gallery().demo_ranges.at("rc-anchor").read(g.app());
    // The first press sets the anchor, and the rule for the other days depends on it. The refused
    // press that follows must leave the anchor in place, or the last one would start a new range
    // instead of closing a one-day range.
    g.t.click(g.range_day("rc-anchor", Date(2026, 1, 12)));
    g.t.click(g.range_day("rc-anchor", Date(2026, 1, 8)));  // earlier than the anchor: refused
    EXPECT_FALSE(anchor.end.has_value());
    g.t.click(g.range_day("rc-anchor", Date(2026, 1, 12)));  // the anchor itself stays available
    EXPECT_EQ(anchor.end, Date(2026, 1, 12));

    g.preview("rc-noncontig");
    const auto& noncontig = g.gallery().demo_ranges.at("rc-noncontig").read(g.app());
    // The 15th is refused as a start, yet the range from the 10th to the 20th below runs across
    // it: blocked days inside a range do not break it.
    g.t.click(g.range_day("rc-noncontig", Date(2026, 1, 15)));
    EXPECT_FALSE(noncontig.start.has_value());
    g.t.click(g.range_day("rc-noncontig", Date(2026, 1, 10)));
    g.t.click(g.range_day("rc-noncontig", Date(2026, 1, 20)));
    EXPECT_EQ(noncontig.start, Date(2026, 1, 10));
    EXPECT_EQ(noncontig.end, Date(2026, 1, 20));
}

TEST(RangeCalendarPage, FocusHandlersWriteTheGalleryAndRangesOutliveThePage) {
    DatePage g(Page::RangeCalendar);
    g.preview("rc-controlled");
    // A day in December, although today is in January: this calendar opens on an earlier month,
    // and the click needs no navigation.
    g.t.click(g.range_day("rc-controlled", Date(2025, 12, 9)));
    EXPECT_EQ(g.gallery().demo_text_value("rc-focus"), "2025-12-09");
    // The controlled calendar reports its focus under a text key of its own, so the field used by
    // "rc-focused" still holds its first value.
    EXPECT_EQ(g.gallery().range_calendar_focus, TODAY);
    g.preview("rc-focused");
    g.t.click(g.range_day("rc-focused", Date(2026, 1, 21)));
    EXPECT_EQ(g.gallery().range_calendar_focus, Date(2026, 1, 21));

    g.preview("rc-usage");
    g.t.click(g.range_day("rc-usage", Date(2026, 1, 6)));
    g.t.click(g.range_day("rc-usage", Date(2026, 1, 9)));
    g.change([](gallery::Gallery& state) { state.current_page = Page::Calendar; });
    g.change([](gallery::Gallery& state) { state.current_page = Page::RangeCalendar; });
    // Days between the two ends count as selected as well, so the 7th is checked along with the
    // 6th and 9th; the 10th, just past the end, must not be.
    for (unsigned day : {6u, 7u, 9u}) EXPECT_TRUE(g.selected(g.range_day("rc-usage", Date(2026, 1, day)))) << day;
    EXPECT_FALSE(g.selected(g.range_day("rc-usage", Date(2026, 1, 10))));
}

TEST(RangeCalendarPage, FixedRangesOpenOnTheirMonthAndHeadingsShiftByTheOffset) {
    DatePage g(Page::RangeCalendar);
    for (const char* key : {"rc-default", "rc-readonly", "rc-invalid"}) {
        g.preview(key);
        // 10 December lies inside the fixed ranges; the read-only one starts on the 8th. Finding
        // it without navigation shows that each calendar opens on the month of its range and not
        // on today's.
        EXPECT_TRUE(g.selected(g.range_day(key, Date(2025, 12, 10)))) << key;
    }
    // Read only: browsing, but a press changes nothing.
    g.preview("rc-readonly");
    g.t.click(g.range_day("rc-readonly", Date(2025, 12, 20)));
    EXPECT_EQ(g.gallery().demo_ranges.at("rc-readonly").read(g.app()).start, Date(2025, 12, 8));
    // The section is previewed whole, because both calendars are needed on screen and a preview by
    // key would show just one.
    g.filter("heading offset", std::nullopt, true);
    EXPECT_EQ(g.heading_of(g.range("rc-heading-anchor")), "August 2026");
    EXPECT_EQ(g.heading_of(g.range("rc-heading-offset")), "September 2026");
}

}  // namespace
