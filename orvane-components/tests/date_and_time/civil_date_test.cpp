/*
 * Checks the date arithmetic the calendars rest on: turning a civil date into a count of days
 * since 1970-01-01 and back, and the month, weekday, offset and text functions around it. Day
 * numbers may be negative, so divisions have to round down rather than towards zero. A Date stores
 * whatever fields it is given, and impossible ones are resolved only when a function goes through
 * the day number. The last tests set a clock and read today's date from it.
 */
#include <gtest/gtest.h>

#include "calendar_support.hpp"
#include "orvane/components/civil_date.hpp"
#include "ui/testing.hpp"

namespace {

using calendar_test::d;
using namespace orvane::calendar;

TEST(CivilDate, DayNumbersAndWeekdays) {
    struct Case {
        orvane::Date date;
        std::int64_t day;
        unsigned weekday;
    };
    // Weekdays follow from the day number as (day + 3) mod 7, with Monday as 0. For -719529 that
    // is -719526 mod 7, which is 4 when rounded down; C++'s own % would give -3.
    const Case cases[] = {
        {d(1970, 1, 1), 0, 3},  // a Thursday
        {d(2026, 1, 5), 20458, 0},
        {d(1900, 1, 1), -25567, 0},
        {d(2000, 1, 1), 10957, 5},
        {d(2099, 12, 31), 47481, 3},
        {d(0, 3, 1), -719468, 2},
        {d(-1, 12, 31), -719529, 4},  // before year 0: floor division
    };
    for (const Case& c : cases) {
        EXPECT_EQ(days_from_civil(c.date), c.day) << format_iso(c.date);
        EXPECT_EQ(civil_from_days(c.day), c.date) << c.day;
        EXPECT_EQ(weekday_index(c.date), c.weekday) << format_iso(c.date);
    }
}

TEST(CivilDate, ImpossibleFieldsRunOnThroughTheFormula) {
    EXPECT_EQ(days_from_civil(d(2026, 4, 31)), days_from_civil(d(2026, 5, 1)));
    EXPECT_EQ(days_from_civil(d(2026, 2, 30)), days_from_civil(d(2026, 3, 2)));
    EXPECT_EQ(days_from_civil(d(2026, 13, 1)), days_from_civil(d(2027, 1, 1)));
    EXPECT_EQ(days_from_civil(d(2026, 0, 1)), days_from_civil(d(2025, 12, 1)));
    // Building the date changes nothing. Adding even zero days goes through the day number, and
    // that is what turns February 30 into March 2.
    const orvane::Date held(2026, 2, 30);
    EXPECT_EQ(held.day, 30u);
    EXPECT_EQ(add_days(held, 0), d(2026, 3, 2));
    EXPECT_EQ(add_days(d(2025, 12, 31), 1), d(2026, 1, 1));
}

TEST(CivilDate, MonthLengthsAndLeapYears) {
    struct Case {
        std::int32_t year;
        std::uint32_t month;
        std::uint32_t days;
    };
    // Months 0 and 13 do not exist and get 28, also in a year that is not a leap year.
    const Case cases[] = {
        {2024, 2, 29}, {1900, 2, 28}, {2000, 2, 29}, {2026, 2, 28}, {2026, 13, 28}, {2026, 0, 28},
        {2026, 4, 30}, {2026, 12, 31},
    };
    for (const Case& c : cases) EXPECT_EQ(days_in_month(c.year, c.month), c.days) << c.year << "-" << c.month;
}

TEST(CivilDate, MonthStepsCountRatherThanStep) {
    using YM = std::pair<std::int32_t, std::uint32_t>;
    struct Case {
        YM from;
        std::int64_t delta;
        YM to;
    };
    // The count is applied in one go: 20 months back from August 2026 is index 7 - 20 = -13, two
    // years down and index 11, December 2024. A delta of 0 still brings month 13 into range.
    const Case adds[] = {
        {{2026, 8}, 1, {2026, 9}},   {{2026, 12}, 1, {2027, 1}},  {{2026, 1}, -1, {2025, 12}},
        {{2026, 8}, -12, {2025, 8}}, {{2026, 8}, 12, {2027, 8}},  {{2026, 8}, -20, {2024, 12}},
        {{2026, 13}, 0, {2027, 1}},  // normalises
    };
    for (const Case& c : adds) EXPECT_EQ(add_months(c.from.first, c.from.second, c.delta), c.to) << c.delta;
    // bump_month reads a direction, not a count.
    EXPECT_EQ(bump_month(2026, 12, 5), (YM{2027, 1}));
    // Zero counts as forward; a caller that wants to stay put must not call this.
    EXPECT_EQ(bump_month(2026, 12, 0), (YM{2027, 1}));
    EXPECT_EQ(bump_month(2026, 1, -7), (YM{2025, 12}));
}

TEST(CivilDate, CivilDateAtAnOffset) {
    // Instants as days since the epoch plus a time of day.
    const auto at = [](orvane::Date date, int hour, int minute = 0) {
        return days_from_civil(date) * 86400 + hour * 3600 + minute * 60;
    };
    struct Case {
        std::int64_t instant;
        std::int32_t offset;
        orvane::Date expected;
    };
    // The offset is added before the instant is cut to a day: 02:00 on January 1 at -5 hours is
    // 21:00 on December 31. The last row is -3600 seconds, which must round down to day -1;
    // rounding towards zero would give 1970-01-01.
    const Case cases[] = {
        {at(d(2024, 3, 10), 2, 30), -7 * 3600, d(2024, 3, 9)},
        {at(d(2024, 1, 1), 2), -5 * 3600, d(2023, 12, 31)},
        {at(d(2024, 1, 1), 15), 9 * 3600, d(2024, 1, 2)},
        {at(d(2023, 12, 31), 22), 3 * 3600, d(2024, 1, 1)},
        {at(d(2024, 2, 28), 20), 5 * 3600, d(2024, 2, 29)},  // onto the leap day
        {at(d(2024, 2, 29), 20), 5 * 3600, d(2024, 3, 1)},
        {at(d(2024, 6, 1), 18, 20), 5 * 3600 + 45 * 60, d(2024, 6, 2)},  // UTC+05:45
        {at(d(1969, 12, 31), 23), 2 * 3600, d(1970, 1, 1)},  // before 1970, across midnight
        {at(d(1969, 12, 31), 23), 0, d(1969, 12, 31)},
    };
    for (const Case& c : cases) EXPECT_EQ(civil_date_at(c.instant, c.offset), c.expected) << c.instant << " " << c.offset;
}

TEST(CivilDate, TodayReadsTheFrameworkClock) {
    ui::TestWindow t;
    // 2024-06-01T18:20Z seen from Kathmandu is already June 2nd.
    t.clock().set_wall_time({days_from_civil(d(2024, 6, 1)) * 86400 + 18 * 3600 + 20 * 60, 5 * 3600 + 45 * 60});
    EXPECT_EQ(orvane::Date::today(t.app()), d(2024, 6, 2));
    // The instant is the same and only the offset changes, so the date follows the clock's local
    // time.
    t.clock().set_wall_time({days_from_civil(d(2024, 6, 1)) * 86400 + 18 * 3600 + 20 * 60, 0});
    EXPECT_EQ(orvane::Date::today(t.app()), d(2024, 6, 1));
}

TEST(CivilDate, IsoText) {
    // Years are padded to four characters and the minus sign takes one of them, so -1 gives -001.
    // Longer years are written in full.
    EXPECT_EQ(format_iso(d(2026, 1, 5)), "2026-01-05");
    EXPECT_EQ(format_iso(d(987, 3, 9)), "0987-03-09");
    EXPECT_EQ(format_iso(d(-1, 3, 9)), "-001-03-09");
    EXPECT_EQ(format_iso(d(12345, 12, 31)), "12345-12-31");
}

}  // namespace
