#pragma once
// The calendar a grid is drawn and navigated in: Gregorian, or any calendar a BCP 47 tag names through
// its `-u-ca-` keyword (else its region's preferred one). Months and days of a grid are counted in the
// system's own (year, month, day) triples; every cell converts to a Gregorian `Date`, so selection,
// constraints and callbacks never see anything else.
//
// The Gregorian system is plain integer arithmetic and calls into no locale library; the others are
// computed by ICU, which stays behind this header. Years are the running ("extended") year numbers of
// the calendar, and for the sixty-year-cycle calendars (Chinese, Dangi) the related Gregorian year.
// Months are ordinal: a leap month counts as a month of its own, so a year may have 13.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>

#include "orvane/components/civil_date.hpp"

namespace orvane {

// A triple of a calendar system.
struct SystemDate {
    std::int32_t year = 0;
    std::uint32_t month = 1;
    std::uint32_t day = 1;
    friend constexpr bool operator==(const SystemDate&, const SystemDate&) = default;
};

class CalendarSystem {
public:
    // None when the tag is not a well-formed BCP 47 tag; a tag whose calendar cannot be resolved gives
    // the Gregorian system, keeping the tag for headings. Kept per thread by tag: a tag asked again
    // gives the same system.
    [[nodiscard]] static std::optional<CalendarSystem> for_locale(std::string_view tag);

    // The tag exactly as it was given.
    [[nodiscard]] const std::string& locale() const noexcept { return tag_; }
    // The resolved calendar's name ("gregorian", "indian", "hebrew" …).
    [[nodiscard]] std::string_view kind() const noexcept;
    [[nodiscard]] bool is_gregorian() const noexcept { return impl_ == nullptr; }

    // The Gregorian date of a triple; none when the system has no such day (never clamps).
    [[nodiscard]] std::optional<Date> to_gregorian(std::int32_t year, std::uint32_t month, std::uint32_t day) const;
    // The triple of a Gregorian date; an impossible date comes back unchanged.
    [[nodiscard]] SystemDate from_gregorian(const Date& date) const;
    [[nodiscard]] std::uint32_t days_in_month(std::int32_t year, std::uint32_t month) const;
    // Weekday index (Monday = 0) of day 1 of the month.
    [[nodiscard]] unsigned first_weekday(std::int32_t year, std::uint32_t month) const;
    [[nodiscard]] std::pair<std::int32_t, std::uint32_t> add_months(std::int32_t year, std::uint32_t month,
                                                                    std::int32_t delta) const;
    // The date `years` years of the system away; the library settles a day or month the target year
    // lacks (the Gregorian system lowers the day to the month's length).
    [[nodiscard]] Date add_years(const Date& date, std::int32_t years) const;

    struct Impl;

private:
    CalendarSystem(std::string tag, std::shared_ptr<const Impl> impl) : tag_(std::move(tag)), impl_(std::move(impl)) {}
    static std::optional<CalendarSystem> resolve(std::string_view tag);

    std::string tag_;
    std::shared_ptr<const Impl> impl_;  // immutable, shared by copies; null for Gregorian
};

namespace calendar_system {
// The process-wide system: the first preferred locale tag that parses, else "en-US". Computed once.
[[nodiscard]] const CalendarSystem& system();
}  // namespace calendar_system

}  // namespace orvane
