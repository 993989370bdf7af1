/*
 * Converts between Gregorian dates and day numbers counted from January 1, 1970, and builds the
 * other date arithmetic on that pair. Adding days, finding weekdays and reading a wall clock go
 * through day numbers, while month steps use a running count of months. Division rounds down
 * throughout these conversions, so dates before 1970 follow the same path as later ones.
 */
#include "orvane/components/civil_date.hpp"

#include <fmt/format.h>

#include "ui/app.hpp"

namespace orvane {

namespace {

// Built-in division rounds toward zero, so -1 / 7 is 0; this gives -1, and floor_mod(-1, 7) gives
// 6.
constexpr std::int64_t floor_div(std::int64_t a, std::int64_t b) noexcept {
    const std::int64_t q = a / b;
    return (a % b != 0 && ((a < 0) != (b < 0))) ? q - 1 : q;
}

constexpr std::int64_t floor_mod(std::int64_t a, std::int64_t b) noexcept { return a - floor_div(a, b) * b; }

}  // namespace

Date Date::today(const ui::App& app) {
    const ui::WallTime now = app.wall_time();
    return calendar::civil_date_at(now.unix_seconds, now.utc_offset_seconds);
}

namespace calendar {

std::int64_t days_from_civil(const Date& date) noexcept {
    const std::int64_t month = date.month;
    // The year is taken to begin in March, so January and February belong to the year before and a
    // leap day falls at its very end.
    const std::int64_t y = month <= 2 ? std::int64_t{date.year} - 1 : std::int64_t{date.year};
    const std::int64_t era = floor_div(y, 400);
    const std::int64_t yoe = y - era * 400;
    const std::int64_t mp = month > 2 ? month - 3 : month + 9;
    // The fraction gives the days before each month counted from March: 0, 31, 61 and so on.
    // January 1, 1970 has mp 10 and doy 306, and the final result is 0.
    const std::int64_t doy = (153 * mp + 2) / 5 + std::int64_t{date.day} - 1;
    const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

Date civil_from_days(std::int64_t days) noexcept {
    const std::int64_t z = days + 719468;
    const std::int64_t era = floor_div(z, 146097);
    const std::int64_t doe = z - era * 146097;
    // The corrections take out leap days before dividing by 365. The last day of a 400-year era,
    // 146096, becomes 145999 and gives year 399, not 400.
    const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t y = yoe + era * 400;
    const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const std::int64_t mp = (5 * doy + 2) / 153;
    const auto day = static_cast<std::uint32_t>(doy - (153 * mp + 2) / 5 + 1);
    const auto month = static_cast<std::uint32_t>(mp < 10 ? mp + 3 : mp - 9);
    return Date(static_cast<std::int32_t>(month <= 2 ? y + 1 : y), month, day);
}

Date civil_date_at(std::int64_t unix_seconds, std::int32_t offset_seconds) noexcept {
    // The offset is added before dividing, so the date is the local one. Second 0 at offset -3600
    // is day -1, December 31, 1969.
    return civil_from_days(floor_div(unix_seconds + offset_seconds, 86400));
}

Date add_days(const Date& date, std::int64_t delta) noexcept { return civil_from_days(days_from_civil(date) + delta); }

unsigned weekday_index(const Date& date) noexcept {
    // Monday is 0. Day 0 was a Thursday, hence the 3.
    return static_cast<unsigned>(floor_mod(days_from_civil(date) + 3, 7));
}

bool is_leap(std::int32_t year) noexcept { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

std::uint32_t days_in_month(std::int32_t year, std::uint32_t month) noexcept {
    switch (month) {
        case 1: case 3: case 5: case 7: case 8: case 10: case 12: return 31;
        case 4: case 6: case 9: case 11: return 30;
        case 2: return is_leap(year) ? 29 : 28;
        // A month outside 1 to 12 gets 28 rather than an error, so callers must check the month
        // themselves.
        default: return 28;
    }
}

unsigned first_weekday(std::int32_t year, std::uint32_t month) noexcept {
    return weekday_index(Date(year, month, 1));
}

std::pair<std::int32_t, std::uint32_t> bump_month(std::int32_t year, std::uint32_t month,
                                                  std::int32_t direction) noexcept {
    // A direction of 0 counts as forward.
    if (direction >= 0) return month == 12 ? std::pair{year + 1, 1u} : std::pair{year, month + 1};
    return month == 1 ? std::pair{year - 1, 12u} : std::pair{year, month - 1};
}

std::pair<std::int32_t, std::uint32_t> add_months(std::int32_t year, std::uint32_t month,
                                                  std::int64_t delta) noexcept {
    // January 2024 less one month is 24288 - 1 = 24287, which splits into year 2023 and remainder
    // 11, so December.
    const std::int64_t total = std::int64_t{year} * 12 + (std::int64_t{month} - 1) + delta;
    return {static_cast<std::int32_t>(floor_div(total, 12)), static_cast<std::uint32_t>(floor_mod(total, 12) + 1)};
}

std::string format_iso(const Date& date) {
    return fmt::format("{:04}-{:02}-{:02}", date.year, date.month, date.day);
}

}  // namespace calendar
}  // namespace orvane
