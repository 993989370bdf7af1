#pragma once
// Month and weekday names and month headings, from the locale data. Two families: functions of an
// explicit locale tag, which give none rather than guess, and the running locale's texts, taken once
// per process from the first preferred locale (`system_locale_tags`) that yields them, falling back
// to English ("January 2026", "Jan", "Mo" … "Su") because a calendar without a heading is worse than
// one headed in English. Headings are written in the calendar the tag names: "en-US-u-ca-hebrew"
// heads 2024-03-11 as "Adar II 5784".

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "orvane/components/civil_date.hpp"
#include "ui/shared_string.hpp"

namespace orvane::calendar {

inline constexpr std::array<std::string_view, 12> FALLBACK_MONTH_NAMES = {
    "January", "February", "March", "April", "May", "June",
    "July", "August", "September", "October", "November", "December"};

using MonthNames = std::array<std::string, 12>;

// The locale's full month names, January first; none when the tag does not parse or has no formatter.
[[nodiscard]] std::optional<MonthNames> month_names_for_locale(std::string_view tag);
// The locale's own abbreviations (never cut from the full names).
[[nodiscard]] std::optional<MonthNames> month_abbrs_for_locale(std::string_view tag);
// The year-and-month heading of the month holding this Gregorian day, in the tag's calendar; none for
// a date that is not a real ISO date.
[[nodiscard]] std::optional<std::string> date_heading_for_locale(std::string_view tag, const Date& date);
// `date_heading_for_locale` of day 1 of a Gregorian month (the month clamped to 1..12).
[[nodiscard]] std::optional<std::string> month_heading_for_locale(std::string_view tag, std::int32_t year,
                                                                  std::uint32_t month);

// The running locale's texts. A month index is clamped to 1..12.
[[nodiscard]] ui::SharedString month_name(std::uint32_t month);
[[nodiscard]] ui::SharedString month_abbr(std::uint32_t month);
// The heading of a Gregorian month in the running locale ("January 2026" without locale data).
[[nodiscard]] ui::SharedString month_year_heading(std::int32_t year, std::uint32_t month);
// The weekday labels, Monday first.
[[nodiscard]] const std::array<ui::SharedString, 7>& system_weekday_labels();

// How many locale formatters this thread has created; a steady frame creates none.
[[nodiscard]] std::uint64_t formatters_created();

}  // namespace orvane::calendar
