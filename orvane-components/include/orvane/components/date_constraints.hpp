#pragma once
// Which dates a calendar, range calendar, date field or picker accepts, and how a month grid is laid
// out: `DateConstraints` (earliest and latest date, a predicate for single unavailable dates, the
// first day of the week, an optional fixed number of week rows) and `Weekday`. Dates are compared by
// day number, never field by field.
//
// Also here: the user's preferred locales, the one list every locale-derived default of the calendars
// and the date and time fields starts from. On this platform they come from LC_ALL (alone, when it
// gives a tag), else LC_TIME, LANG and the entries of LANGUAGE; the time category comes first, so a
// user with English messages and British time settings gets British dates.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "orvane/components/calendar_system.hpp"
#include "orvane/components/civil_date.hpp"
#include "orvane/enum.hpp"
#include "ui/callback.hpp"
#include "ui/shared_string.hpp"

namespace orvane {

// The preferred locale tags, most preferred first, without empty entries or repeats; may be empty.
// Reads the environment on every call; each consumer calls it once and keeps what it derived.
[[nodiscard]] std::vector<std::string> system_locale_tags();
// The tag of one POSIX locale value ("de_DE.UTF-8@euro" → "de-DE", "sr_RS@latin" → "sr-Latn-RS");
// none for C, POSIX and values without a usable language.
[[nodiscard]] std::optional<std::string> posix_locale_to_tag(std::string_view value);

ORVANE_ENUM_EXT(Weekday, (Sun, Mon, Tue, Wed, Thu, Fri, Sat),
                // Monday = 0 … Sunday = 6, as `calendar::weekday_index` numbers dates.
                [[nodiscard]] constexpr unsigned monday_index() const noexcept { return (index() + 6) % 7; }
                // The seven column labels of the running locale, starting with this weekday.
                [[nodiscard]] std::array<ui::SharedString, 7> header_row() const;);

// The first day of the week of the first preferred locale that parses (Sunday without one); computed
// once per process.
[[nodiscard]] Weekday system_week_start();

// The first day, counted from `first`, of the week that holds the date.
[[nodiscard]] Date week_start(const Date& date, Weekday first) noexcept;

using DatePredicate = ui::Callback<bool(const Date&)>;

struct DateConstraints {
    std::optional<Date> min_value;  // inclusive
    std::optional<Date> max_value;  // inclusive
    DatePredicate is_date_unavailable;  // marks single dates inside the bounds; empty = none
    Weekday first_day_of_week = system_week_start();
    std::optional<std::uint32_t> weeks_in_month;  // none or 0: as many rows as the month needs

    // Fills an unset earliest date with 1900-01-01 and an unset latest date with 2099-12-31.
    [[nodiscard]] DateConstraints with_velora_calendar_bounds() const;

    [[nodiscard]] bool allows(const Date& date) const;
    [[nodiscard]] bool out_of_range(const Date& date) const noexcept;
    [[nodiscard]] bool is_unavailable(const Date& date) const;
    // The earliest date when the date lies before it, else the latest when after it, else the date.
    [[nodiscard]] Date constrain(const Date& date) const noexcept;

    // Cells of the previous month before day 1 of (year, month) of the system, 0..6.
    [[nodiscard]] unsigned lead_cells_in(const CalendarSystem& system, std::int32_t year, std::uint32_t month) const;
    // Week rows of the month's grid.
    [[nodiscard]] unsigned rows_in(const CalendarSystem& system, std::int32_t year, std::uint32_t month) const;
};

}  // namespace orvane
