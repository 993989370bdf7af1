/*
 * Checks the conversions between Gregorian dates and the year, month and day of another calendar,
 * and the month arithmetic done in that calendar's own numbers. A system is built from a locale
 * tag and then asked to convert in both directions. Months are ordinals within their year, so a
 * leap month takes a number of its own and shifts the later ones up. Fields that name no real day
 * give an empty result on the way to Gregorian, while the other calls fall back to a plain answer.
 */
#include <gtest/gtest.h>

#include "calendar_support.hpp"
#include "orvane/components/calendar_system.hpp"
#include "orvane/components/calendar_view.hpp"

namespace {

using calendar_test::d;
using calendar_test::gregorian;
using calendar_test::system_of;
using orvane::CalendarSystem;
using orvane::SystemDate;
using YM = std::pair<std::int32_t, std::uint32_t>;

TEST(CalendarSystems, TagsResolveToTheirCalendar) {
    // A tag that does not resolve gives an empty optional. `system_of` dereferences that optional
    // without looking, so it is for tags known to resolve.
    EXPECT_FALSE(CalendarSystem::for_locale("not a locale"));
    EXPECT_FALSE(CalendarSystem::for_locale("en_US"));
    EXPECT_FALSE(CalendarSystem::for_locale(""));
    const CalendarSystem us = system_of("en-US");
    EXPECT_TRUE(us.is_gregorian());
    EXPECT_EQ(us.locale(), "en-US");
    EXPECT_EQ(system_of("hi-IN-u-ca-indian").kind(), "indian");
    EXPECT_EQ(system_of("en-US-u-ca-hebrew").kind(), "hebrew");
    EXPECT_EQ(system_of("fa-IR").kind(), "persian");  // the region's preferred calendar
    EXPECT_EQ(system_of("hi-IN-u-ca-indian").locale(), "hi-IN-u-ca-indian");
}

TEST(CalendarSystems, GregorianArithmetic) {
    const CalendarSystem& g = gregorian();
    EXPECT_EQ(g.to_gregorian(2024, 2, 29), d(2024, 2, 29));
    EXPECT_FALSE(g.to_gregorian(2023, 2, 29));
    EXPECT_FALSE(g.to_gregorian(2026, 13, 1));
    EXPECT_FALSE(g.to_gregorian(2026, 1, 0));
    EXPECT_EQ(g.from_gregorian(d(2026, 2, 30)), (SystemDate{2026, 2, 30}));  // unchecked
    // A step is a signed count carried across years by floor division. From March 2026, 15 months
    // back is month index 2 - 15 = -13, which is two years down and index 11: December 2024.
    const std::pair<std::pair<YM, std::int32_t>, YM> steps[] = {
        {{{2026, 1}, -1}, {2025, 12}}, {{{2025, 12}, 1}, {2026, 1}},
        {{{2026, 1}, 25}, {2028, 2}},  {{{2026, 3}, -15}, {2024, 12}},
    };
    for (const auto& [from, to] : steps) {
        EXPECT_EQ(g.add_months(from.first.first, from.first.second, from.second), to) << from.second;
    }
    // The leap day has no match in 2025, so the day is cut to the 28th; 2028 has one and keeps it.
    EXPECT_EQ(g.add_years(d(2024, 2, 29), 1), d(2025, 2, 28));
    EXPECT_EQ(g.add_years(d(2024, 2, 29), 4), d(2028, 2, 29));
    // Weekdays count from Monday as 0, so 3 is a Thursday.
    EXPECT_EQ(g.first_weekday(1970, 1), 3u);
    EXPECT_EQ(g.first_weekday(2026, 1), 3u);
    EXPECT_EQ(g.days_in_month(1900, 2), 28u);
    EXPECT_EQ(g.days_in_month(2000, 2), 29u);
    // A month outside 1 to 12 gets 28 rather than an error.
    EXPECT_EQ(g.days_in_month(2026, 0), 28u);
}

TEST(CalendarSystems, TheIndianCalendar) {
    const CalendarSystem indian = system_of("hi-IN-u-ca-indian");
    EXPECT_EQ(indian.from_gregorian(d(2026, 1, 15)), (SystemDate{1947, 10, 25}));
    EXPECT_EQ(indian.days_in_month(1947, 10), 30u);
    // The reported length and the days that convert must agree: 30 days, so the 30th converts and
    // the 31st does not.
    for (std::uint32_t day = 1; day <= 30; ++day) EXPECT_TRUE(indian.to_gregorian(1947, 10, day)) << day;
    EXPECT_FALSE(indian.to_gregorian(1947, 10, 31));  // rejected, not clamped
    EXPECT_FALSE(indian.to_gregorian(1947, 13, 1));
    EXPECT_EQ(indian.to_gregorian(1947, 10, 25), d(2026, 1, 15));
    EXPECT_EQ(indian.to_gregorian(1947, 10, 1), d(2025, 12, 22));
    // A month view anchored there shows one Indian month.
    const auto range = orvane::calendar_view::visible_range(indian, orvane::VisibleDuration::months(1),
                                                            orvane::Weekday::Sun, d(2026, 1, 15));
    // The range covers the Indian month 10, which starts on December 22 and has 30 days, so it
    // ends on January 20. Gregorian January would have run from the 1st to the 31st.
    EXPECT_EQ(range.start, d(2025, 12, 22));
    EXPECT_EQ(range.end, d(2026, 1, 20));
    EXPECT_EQ(indian.first_weekday(1947, 10), orvane::calendar::weekday_index(d(2025, 12, 22)));
}

TEST(CalendarSystems, HebrewLeapYearsKeepThirteenOrdinalMonths) {
    const CalendarSystem hebrew = system_of("en-US-u-ca-hebrew");
    // 5784 is a leap year: 13 months; 5785 is common: 12.
    EXPECT_EQ(hebrew.add_months(5784, 13, 1), (YM{5785, 1}));
    // Stepping back over the new year has to use the length of the year being entered. Taking 12
    // for 5784 would land on the wrong month.
    EXPECT_EQ(hebrew.add_months(5785, 1, -1), (YM{5784, 13}));
    EXPECT_EQ(hebrew.add_months(5785, 12, 1), (YM{5786, 1}));
    EXPECT_FALSE(hebrew.to_gregorian(5785, 13, 1));
    // Adar II 5784 is the seventh month of that year; in 5785 the seventh is Nisan.
    EXPECT_EQ(hebrew.from_gregorian(d(2024, 3, 11)), (SystemDate{5784, 7, 1}));
    EXPECT_EQ(hebrew.to_gregorian(5785, 6, 1), d(2025, 3, 1));  // Adar of a common year
    EXPECT_EQ(hebrew.to_gregorian(5786, 1, 1), d(2025, 9, 23));
    // The sample includes a leap day, dates in a leap and in a common Hebrew year, and one well
    // before 1970.
    for (const orvane::Date& date : {d(2024, 2, 29), d(2025, 3, 20), d(2026, 1, 15), d(1900, 1, 1)}) {
        const SystemDate s = hebrew.from_gregorian(date);
        EXPECT_EQ(hebrew.to_gregorian(s.year, s.month, s.day), date) << orvane::calendar::format_iso(date);
    }
}

TEST(CalendarSystems, CyclicCalendarsCountTheRelatedGregorianYear) {
    for (const char* tag : {"zh-u-ca-chinese", "ko-u-ca-dangi"}) {
        const CalendarSystem cyclic = system_of(tag);
        // 2026-01-15 lies in the year that began on 2025-01-29, with a leap sixth month: 13 months.
        const SystemDate s = cyclic.from_gregorian(d(2026, 1, 15));
        // The leap sixth month is counted as number 7, so the month usually called the eleventh is
        // ordinal 12 here.
        EXPECT_EQ(s, (SystemDate{2025, 12, 27})) << tag;
        EXPECT_EQ(cyclic.to_gregorian(2025, 1, 1), d(2025, 1, 29)) << tag;
        EXPECT_EQ(cyclic.to_gregorian(2025, 7, 1), d(2025, 7, 25)) << tag;  // the leap month
        EXPECT_EQ(cyclic.add_months(2025, 13, 1), (YM{2026, 1})) << tag;
        EXPECT_EQ(cyclic.to_gregorian(2026, 1, 1), d(2026, 2, 17)) << tag;
    }
}

TEST(CalendarSystems, DayByDayConversionsRoundTripAcrossYearsAndSystems) {
    // Two systems asked in turn, day by day over three years, as neighbouring month grids ask.
    const CalendarSystem systems[] = {system_of("hi-IN-u-ca-indian"), system_of("en-US-u-ca-hebrew")};
    // 3 * 366 is 1098 days, two more than 2024 to 2026 hold, so the run ends on 2027-01-02. The
    // inner loop switches systems on the same date, so an answer kept from one system must not be
    // handed out for the other.
    const std::int64_t first = orvane::calendar::days_from_civil(d(2024, 1, 1));
    for (std::int64_t n = first; n < first + 3 * 366; ++n) {
        const orvane::Date date = orvane::calendar::civil_from_days(n);
        for (const CalendarSystem& system : systems) {
            const SystemDate s = system.from_gregorian(date);
            EXPECT_EQ(system.to_gregorian(s.year, s.month, s.day), date)
                << system.kind() << " " << orvane::calendar::format_iso(date);
        }
    }
}

TEST(CalendarSystems, LibraryRefusalsFallBack) {
    const CalendarSystem indian = system_of("hi-IN-u-ca-indian");
    EXPECT_EQ(indian.from_gregorian(d(2026, 2, 30)), (SystemDate{2026, 2, 30}));  // not an ISO date
    // The month comes back whole: 300, not what would be left of it in eight bits (44).
    EXPECT_EQ(indian.from_gregorian(d(2026, 300, 1)), (SystemDate{2026, 300, 1}));
    EXPECT_EQ(indian.days_in_month(1947, 300), 28u);  // the Gregorian rule on the same numbers
    EXPECT_FALSE(indian.to_gregorian(1947, 256, 1));
    // With no Indian date to step from, the input is returned as it was, not normalised to March
    // 2.
    EXPECT_EQ(indian.add_years(d(2026, 2, 30), 1), d(2026, 2, 30));
    // A year at the edge of the integer range must be refused with an empty result, not overflow.
    EXPECT_FALSE(indian.to_gregorian(INT32_MAX, 1, 1));
}

}  // namespace
