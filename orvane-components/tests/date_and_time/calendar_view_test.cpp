/*
 * Checks the pure functions behind a calendar view: which dates are visible, where paging and
 * alignment move the anchor, how dates fall into week rows, and which headings and years are
 * offered. The anchor is the one date the rest is worked out from. A duration in months, weeks or
 * days turns it into a visible range, and paging, alignment and focus yield a new anchor. Most
 * tests are tables whose rows do not depend on one another. The weekday that starts a week is
 * passed in, since it changes the result for weeks.
 */
#include <gtest/gtest.h>

#include <numeric>

#include "calendar_support.hpp"
#include "orvane/components/calendar_view.hpp"

namespace {

using calendar_test::d;
using calendar_test::gregorian;
using calendar_test::system_of;
using orvane::Date;
using orvane::PageBehavior;
using orvane::SelectionAlignment;
using orvane::VisibleDuration;
using orvane::Weekday;
using namespace orvane::calendar_view;

TEST(CalendarView, VisibleRanges) {
    struct Case {
        VisibleDuration duration;
        Weekday first;
        Date anchor;
        Date start, end;
    };
    // Months widen to whole months and weeks to whole weeks from the given first weekday, while
    // days start on the anchor itself. A count of 0 behaves as 1 for all three units. Two weeks
    // from Sunday around Thursday, January 15 start on the 11th and end 13 days later, on the
    // 24th.
    const Case cases[] = {
        {VisibleDuration::months(1), Weekday::Sun, d(2026, 1, 15), d(2026, 1, 1), d(2026, 1, 31)},
        {VisibleDuration::months(2), Weekday::Sun, d(2026, 1, 15), d(2026, 1, 1), d(2026, 2, 28)},
        {VisibleDuration::months(0), Weekday::Sun, d(2026, 1, 15), d(2026, 1, 1), d(2026, 1, 31)},
        {VisibleDuration::weeks(2), Weekday::Sun, d(2026, 1, 15), d(2026, 1, 11), d(2026, 1, 24)},
        {VisibleDuration::weeks(0), Weekday::Mon, d(2026, 1, 15), d(2026, 1, 12), d(2026, 1, 18)},
        {VisibleDuration::days(5), Weekday::Sun, d(2026, 1, 15), d(2026, 1, 15), d(2026, 1, 19)},
        {VisibleDuration::days(0), Weekday::Sun, d(2026, 1, 15), d(2026, 1, 15), d(2026, 1, 15)},
    };
    for (const Case& c : cases) {
        const auto range = visible_range(gregorian(), c.duration, c.first, c.anchor);
        EXPECT_EQ(range.start, c.start) << c.duration.unit().name() << c.duration.raw_count();
        EXPECT_EQ(range.end, c.end) << c.duration.unit().name() << c.duration.raw_count();
    }
    // Linear cells belong to week and day views and month headings to month views; the other kind
    // of duration gets an empty list.
    EXPECT_TRUE(linear_cells(VisibleDuration::months(1), Weekday::Sun, d(2026, 1, 15)).empty());
    EXPECT_TRUE(month_headings_in(gregorian(), VisibleDuration::days(3), d(2026, 1, 15)).empty());
    EXPECT_EQ(month_headings_in(gregorian(), VisibleDuration::months(3), d(2026, 11, 15)),
              (std::vector<orvane::YearMonth>{{2026, 11}, {2026, 12}, {2027, 1}}));
}

TEST(CalendarView, PagingClampsTheDayToTheTargetMonth) {
    struct Case {
        VisibleDuration duration;
        PageBehavior behavior;
        Date from;
        int dir;
        Date to;
    };
    // Visible moves by the whole duration, Single by one of its units: two weeks from January 15
    // give the 29th, one week back the 8th. The day cut off on entering a short month is not
    // remembered, so January 31 goes to February 29 and from there to March 29, not back to the
    // 31st.
    const Case cases[] = {
        {VisibleDuration::months(1), PageBehavior::Visible, d(2024, 1, 31), 1, d(2024, 2, 29)},
        {VisibleDuration::months(1), PageBehavior::Visible, d(2024, 2, 29), 1, d(2024, 3, 29)},
        {VisibleDuration::months(1), PageBehavior::Visible, d(2026, 1, 31), 1, d(2026, 2, 28)},
        {VisibleDuration::months(1), PageBehavior::Visible, d(2026, 3, 31), -1, d(2026, 2, 28)},
        {VisibleDuration::months(2), PageBehavior::Visible, d(2026, 1, 15), 1, d(2026, 3, 15)},
        {VisibleDuration::months(2), PageBehavior::Single, d(2026, 1, 15), 1, d(2026, 2, 15)},
        {VisibleDuration::weeks(2), PageBehavior::Visible, d(2026, 1, 15), 1, d(2026, 1, 29)},
        {VisibleDuration::weeks(2), PageBehavior::Single, d(2026, 1, 15), -1, d(2026, 1, 8)},
        {VisibleDuration::days(5), PageBehavior::Visible, d(2026, 1, 15), 1, d(2026, 1, 20)},
        {VisibleDuration::days(5), PageBehavior::Single, d(2026, 1, 15), 1, d(2026, 1, 16)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(page_in(gregorian(), c.duration, c.behavior, c.from, c.dir), c.to) << orvane::calendar::format_iso(c.from);
    }
    // In the Indian calendar one month forward from Pausha 30 is Magha 30.
    EXPECT_EQ(page_in(system_of("hi-IN-u-ca-indian"), VisibleDuration::months(1), PageBehavior::Visible, d(2026, 1, 20), 1),
              d(2026, 2, 19));
}

TEST(CalendarView, AlignmentPutsTheDateInItsPlace) {
    struct Case {
        VisibleDuration duration;
        SelectionAlignment alignment;
        Weekday first;
        Date date;
        Date anchor;
    };
    // Center steps back by (count - 1) / 2 units, rounded down, and End by count - 1. Three months
    // centred on May 31 step back one month, cut to April 30; two months centred step back none.
    // For weeks the step is taken from the start of the date's week: January 11 less 14 days is
    // December 28, not January 1.
    const Case cases[] = {
        {VisibleDuration::months(3), SelectionAlignment::Center, Weekday::Sun, d(2026, 5, 31), d(2026, 4, 30)},
        {VisibleDuration::months(2), SelectionAlignment::Center, Weekday::Sun, d(2026, 5, 31), d(2026, 5, 31)},
        {VisibleDuration::months(2), SelectionAlignment::End, Weekday::Sun, d(2026, 3, 10), d(2026, 2, 10)},
        {VisibleDuration::days(7), SelectionAlignment::Center, Weekday::Sun, d(2026, 1, 15), d(2026, 1, 12)},
        {VisibleDuration::weeks(3), SelectionAlignment::End, Weekday::Sun, d(2026, 1, 15), d(2025, 12, 28)},
        {VisibleDuration::months(0), SelectionAlignment::End, Weekday::Sun, d(2026, 1, 15), d(2026, 1, 15)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(aligned_anchor_in(gregorian(), c.duration, c.alignment, c.first, c.date), c.anchor)
            << c.alignment.name() << " " << orvane::calendar::format_iso(c.date);
    }
    // February 10 is the anchor the End row gives for March 10, and its range does hold March in
    // last place.
    const auto range = visible_range(gregorian(), VisibleDuration::months(2), Weekday::Sun, d(2026, 2, 10));
    EXPECT_EQ(range, (orvane::VisibleRange{d(2026, 2, 1), d(2026, 3, 31)}));
}

TEST(CalendarView, TheAnchorFollowsTheFocusOnlyOutOfView) {
    // The view is January 2026 anchored on the 15th; only the focused date varies.
    const auto follow = [](Date focused) {
        return anchor_following_focus_in(gregorian(), VisibleDuration::months(1), Weekday::Sun, d(2026, 1, 15),
                                         d(2026, 1, 1), d(2026, 1, 31), focused);
    };
    EXPECT_EQ(follow(d(2026, 2, 1)), d(2026, 2, 1));
    EXPECT_EQ(follow(d(2025, 12, 31)), d(2025, 12, 31));
    // Both ends of the visible range count as in view, so focus on the 1st or the 31st leaves the
    // anchor on the 15th. One day beyond either end, the focused date itself becomes the anchor.
    EXPECT_EQ(follow(d(2026, 1, 1)), d(2026, 1, 15));
    EXPECT_EQ(follow(d(2026, 1, 31)), d(2026, 1, 15));
}

TEST(CalendarView, WeekAlignedRows) {
    const auto two_weeks = week_aligned_rows(d(2026, 1, 11), d(2026, 1, 24), Weekday::Sun);
    // The size is asserted, not just expected, because the rows are indexed afterwards.
    ASSERT_EQ(two_weeks.size(), 2u);
    for (const auto& row : two_weeks) {
        for (const auto& slot : row) EXPECT_TRUE(slot);
    }
    // Five days from Thursday the 15th, weeks from Sunday: 11–17, then 18, 19 and five empty slots.
    const auto days = week_aligned_rows(d(2026, 1, 15), d(2026, 1, 19), Weekday::Sun);
    ASSERT_EQ(days.size(), 2u);
    // The two edges differ: the first row is filled back to its Sunday with dates before the
    // range, while slots after the last date stay empty.
    EXPECT_EQ(days[0][0], d(2026, 1, 11));
    EXPECT_EQ(days[1][0], d(2026, 1, 18));
    EXPECT_EQ(days[1][1], d(2026, 1, 19));
    for (std::size_t c = 2; c < 7; ++c) EXPECT_FALSE(days[1][c]);
}

TEST(CalendarView, RangeHeadings) {
    EXPECT_EQ(range_heading({}), "");
    EXPECT_EQ(range_heading(linear_cells(VisibleDuration::weeks(1), Weekday::Sun, d(2026, 1, 15))), "Jan 11 – Jan 17, 2026");
    // The heading is built from the first and last cells. The year is written once when both share
    // it and twice when they do not; a single cell gives one date, and no cells give empty text.
    EXPECT_EQ(range_heading({d(2025, 12, 28), d(2026, 1, 3)}), "Dec 28, 2025 – Jan 3, 2026");
    EXPECT_EQ(range_heading({d(2026, 1, 15)}), "Jan 15, 2026");
}

TEST(CalendarView, YearWindows) {
    struct Case {
        std::int32_t initial;
        std::optional<std::uint32_t> count;
        std::optional<Date> earliest, latest;
        std::int32_t first, last;
        std::size_t size;
    };
    // The window starts count / 2 years before the initial year, then slides to stay within the
    // bounds: 20 years around 2095 would be 2085 to 2104 and become 2080 to 2099. Without a count
    // it takes the whole span when both bounds are set, and 20 years when neither is. No window
    // exceeds 1000 years, and the one near INT32_MAX must slide down without overflowing.
    const Case cases[] = {
        {2026, std::nullopt, d(1900, 1, 1), d(2099, 12, 31), 1900, 2099, 200},  // the calendars' default
        {2026, 20u, d(1900, 1, 1), d(2099, 12, 31), 2016, 2035, 20},
        {2095, 20u, d(1900, 1, 1), d(2099, 12, 31), 2080, 2099, 20},
        {1905, 20u, d(1900, 1, 1), d(2099, 12, 31), 1900, 1919, 20},
        {2026, std::nullopt, std::nullopt, std::nullopt, 2016, 2035, 20},
        {2029, 20u, std::nullopt, d(2030, 6, 1), 2011, 2030, 20},
        {2026, 40u, d(2026, 1, 1), d(2026, 12, 31), 2026, 2026, 1},  // one year whatever the count
        {2026, 0u, d(1900, 1, 1), d(2099, 12, 31), 2026, 2026, 1},   // 0 counts as 1
        // Bounds at the ends of the year range stand for "no limit": the window stays bounded.
        {2026, std::nullopt, d(INT32_MIN, 1, 1), d(INT32_MAX, 12, 31), 1526, 2525, 1000},
        {INT32_MAX - 3, std::nullopt, d(INT32_MIN, 1, 1), d(INT32_MAX, 12, 31), INT32_MAX - 999, INT32_MAX, 1000},
        {2026, 5000u, std::nullopt, std::nullopt, 1526, 2525, 1000},
    };
    for (const Case& c : cases) {
        const auto years = year_window(gregorian(), c.initial, c.count, c.earliest, c.latest);
        // Stops the test before front() and back() are called on a list that may be empty.
        ASSERT_EQ(years.size(), c.size) << c.initial;
        EXPECT_EQ(years.front(), c.first) << c.initial;
        EXPECT_EQ(years.back(), c.last) << c.initial;
        EXPECT_TRUE(std::is_sorted(years.begin(), years.end()));
    }
}

}  // namespace
