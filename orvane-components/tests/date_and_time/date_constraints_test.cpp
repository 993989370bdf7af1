/*
 * Checks the rules that decide which dates may be chosen and how a month grid is laid out. Bounds
 * and a predicate are stored together and answer separate questions: out of range looks at the
 * bounds, unavailable at the predicate, and a date is allowed when neither applies. Constraining a
 * date uses the bounds alone. The layout tests count the cells before the first day and the rows
 * needed, which both depend on the first weekday.
 */
#include <gtest/gtest.h>

#include "calendar_support.hpp"
#include "orvane/components/date_constraints.hpp"

namespace {

using calendar_test::d;
using calendar_test::gregorian;
using orvane::DateConstraints;
using orvane::Weekday;

// The bounds are stored as given, not sorted, so a test can pass them in the wrong order.
DateConstraints bounded(orvane::Date lo, orvane::Date hi) {
    DateConstraints c;
    c.min_value = lo;
    c.max_value = hi;
    return c;
}

TEST(DateConstraints, CalendarBoundsFillOnlyWhatIsMissing) {
    const DateConstraints filled = DateConstraints().with_velora_calendar_bounds();
    EXPECT_EQ(filled.min_value, d(1900, 1, 1));
    EXPECT_EQ(filled.max_value, d(2099, 12, 31));
    DateConstraints early;
    early.min_value = d(1850, 6, 1);
    const DateConstraints kept = early.with_velora_calendar_bounds();
    EXPECT_EQ(kept.min_value, d(1850, 6, 1));
    EXPECT_EQ(kept.max_value, d(2099, 12, 31));
}

TEST(DateConstraints, BoundsAndThePredicate) {
    DateConstraints c = bounded(d(2026, 1, 5), d(2026, 1, 20));
    // Indices 5 and 6 are Saturday and Sunday.
    c.is_date_unavailable = [](const orvane::Date& date) { return orvane::calendar::weekday_index(date) >= 5; };
    struct Case {
        orvane::Date date;
        bool allows, out_of_range, unavailable;
    };
    // The flags are independent, so a date can carry both: January 4 is before the bounds and a
    // Sunday, while January 21 is a Wednesday and merely out of range.
    const Case cases[] = {
        {d(2026, 1, 4), false, true, true},    // a Sunday before the bounds
        {d(2026, 1, 5), true, false, false},   // on the earliest date
        {d(2026, 1, 20), true, false, false},  // on the latest date
        {d(2026, 1, 10), false, false, true},  // a Saturday inside
        {d(2026, 1, 21), false, true, false},
        {d(2026, 1, 32), false, true, true},  // compares as its day number: Sunday, Feb 1st
    };
    for (const Case& k : cases) {
        EXPECT_EQ(c.allows(k.date), k.allows) << orvane::calendar::format_iso(k.date);
        EXPECT_EQ(c.out_of_range(k.date), k.out_of_range) << orvane::calendar::format_iso(k.date);
        EXPECT_EQ(c.is_unavailable(k.date), k.unavailable) << orvane::calendar::format_iso(k.date);
    }
    EXPECT_EQ(c.constrain(d(2026, 1, 1)), d(2026, 1, 5));
    EXPECT_EQ(c.constrain(d(2026, 2, 1)), d(2026, 1, 20));
    // A Saturday inside the bounds stays where it is, so a constrained date can still be
    // unavailable.
    EXPECT_EQ(c.constrain(d(2026, 1, 10)), d(2026, 1, 10));
}

TEST(DateConstraints, BoundsInTheWrongOrderAllowNothing) {
    // A date would have to be on or after February 1 and on or before January 1, which none is.
    // Constraining still returns one of the bounds, and that date is not allowed either.
    const DateConstraints c = bounded(d(2026, 2, 1), d(2026, 1, 1));
    for (const orvane::Date& date : {d(2025, 12, 31), d(2026, 1, 1), d(2026, 1, 15), d(2026, 2, 1)}) {
        EXPECT_FALSE(c.allows(date));
    }
    EXPECT_EQ(c.constrain(d(2025, 12, 1)), d(2026, 2, 1));  // the lower bound is checked first
    EXPECT_EQ(c.constrain(d(2026, 3, 1)), d(2026, 1, 1));
}

TEST(DateConstraints, MonthGridsLeadingCellsAndRows) {
    struct Case {
        std::int32_t year;
        std::uint32_t month;
        Weekday first;
        std::optional<std::uint32_t> weeks;
        unsigned lead, rows;
    };
    // The rows are the leading cells plus the days, divided by 7 and rounded up: August 2026 from
    // Sunday has 6 + 31 = 37 cells, so 6 rows. A week count above 0 replaces that number, up or
    // down, and leaves the leading cells alone. Four rows for January 2026 are 28 cells, which
    // after 4 leading ones reach the 24th.
    const Case cases[] = {
        {2026, 2, Weekday::Sun, std::nullopt, 0, 4},  // February 2026 begins on a Sunday
        {2026, 2, Weekday::Mon, std::nullopt, 6, 5},
        {2026, 8, Weekday::Sun, std::nullopt, 6, 6},  // August 2026 begins on a Saturday
        {2026, 8, Weekday::Mon, std::nullopt, 5, 6},
        {2026, 1, Weekday::Sun, std::nullopt, 4, 5},
        {2026, 1, Weekday::Sun, 0u, 4, 5},  // 0 lays out like unset
        {2026, 2, Weekday::Sun, 6u, 0, 6},
        {2026, 1, Weekday::Sun, 4u, 4, 4},  // fewer than the month needs
    };
    for (const Case& c : cases) {
        DateConstraints k;
        k.first_day_of_week = c.first;
        k.weeks_in_month = c.weeks;
        EXPECT_EQ(k.lead_cells_in(gregorian(), c.year, c.month), c.lead) << c.month << " " << c.first.name();
        EXPECT_EQ(k.rows_in(gregorian(), c.year, c.month), c.rows) << c.month << " " << c.first.name();
    }
}

TEST(Weekdays, WeekStartsAndMondayIndices) {
    EXPECT_EQ(Weekday(Weekday::Sun).monday_index(), 6u);
    EXPECT_EQ(Weekday(Weekday::Mon).monday_index(), 0u);
    EXPECT_EQ(Weekday(Weekday::Sat).monday_index(), 5u);
    // 2026-01-15 is a Thursday.
    EXPECT_EQ(orvane::week_start(d(2026, 1, 15), Weekday::Sun), d(2026, 1, 11));
    // The step back is the distance from the first weekday, modulo 7: Thursday is 3 and Monday 0,
    // so three days. A date already on the first weekday is its own week start, and the step may
    // cross into the year before.
    EXPECT_EQ(orvane::week_start(d(2026, 1, 15), Weekday::Mon), d(2026, 1, 12));
    EXPECT_EQ(orvane::week_start(d(2026, 1, 12), Weekday::Mon), d(2026, 1, 12));
    EXPECT_EQ(orvane::week_start(d(2026, 1, 1), Weekday::Mon), d(2025, 12, 29));
}

}  // namespace
