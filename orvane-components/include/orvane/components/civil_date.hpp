#pragma once
// `Date`, the one date value of the library: a proleptic-Gregorian civil date with no time of day, no
// zone and no calendar system. Calendars, fields, pickers and constraints all hold and exchange it;
// other calendar systems only convert to and from it. Two dates are compared by their day numbers
// (`calendar::days_from_civil`), never field by field: there is no ordering on `Date`.
//
// Also here: the arithmetic every calendar view rests on (day numbers, weekdays, month lengths, month
// steps), today's date in the local zone, and the width of a one-month calendar.

#include <cstdint>
#include <string>
#include <utility>

namespace ui {
class App;
}

namespace orvane {

struct Date {
    std::int32_t year = 1970;  // astronomical numbering: year 0 exists
    std::uint32_t month = 1;   // 1..12, not enforced
    std::uint32_t day = 1;     // 1..31, not enforced

    // Stores the three numbers unchanged: no validation, no clamping.
    constexpr Date(std::int32_t y, std::uint32_t m, std::uint32_t d) noexcept : year(y), month(m), day(d) {}
    constexpr Date() noexcept = default;

    // Today's civil date in the local zone, from the framework's clock (the manual clock in tests).
    [[nodiscard]] static Date today(const ui::App& app);

    friend constexpr bool operator==(const Date&, const Date&) = default;
};

// The width of a one-month calendar: seven 36 px day cells.
inline constexpr float CALENDAR_WIDTH = 252.0f;

namespace calendar {

// Days since 1970-01-01 (negative before). An out-of-range day or month runs on through the formula:
// 2026-02-30 counts as 2026-03-02, month 13 of 2026 as January 2027.
[[nodiscard]] std::int64_t days_from_civil(const Date& date) noexcept;
// The inverse of `days_from_civil`; the year is narrowed to 32 bits.
[[nodiscard]] Date civil_from_days(std::int64_t days) noexcept;
// The civil date of an instant (seconds since the epoch) seen at an offset east of UTC.
[[nodiscard]] Date civil_date_at(std::int64_t unix_seconds, std::int32_t offset_seconds) noexcept;
// Moves by days across months and years; adding 0 normalises an impossible date.
[[nodiscard]] Date add_days(const Date& date, std::int64_t delta) noexcept;
// 0 = Monday … 6 = Sunday.
[[nodiscard]] unsigned weekday_index(const Date& date) noexcept;
// Month length; a month outside 1..12 counts 28 days.
[[nodiscard]] std::uint32_t days_in_month(std::int32_t year, std::uint32_t month) noexcept;
[[nodiscard]] bool is_leap(std::int32_t year) noexcept;
// Weekday index of the 1st of the month.
[[nodiscard]] unsigned first_weekday(std::int32_t year, std::uint32_t month) noexcept;
// One month forward when `direction` ≥ 0 (zero included), one back when it is negative.
[[nodiscard]] std::pair<std::int32_t, std::uint32_t> bump_month(std::int32_t year, std::uint32_t month,
                                                                std::int32_t direction) noexcept;
// The (year, month) `delta` months away, counted rather than stepped; normalises an out-of-range month.
[[nodiscard]] std::pair<std::int32_t, std::uint32_t> add_months(std::int32_t year, std::uint32_t month,
                                                                std::int64_t delta) noexcept;
// "YYYY-MM-DD": the year zero-padded to four characters, a minus sign counting as one ("-001").
[[nodiscard]] std::string format_iso(const Date& date);

}  // namespace calendar
}  // namespace orvane
