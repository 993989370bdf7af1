#pragma once
// Shared by the calendar tests: dates print as ISO text in failure messages, and `d(2026, 1, 15)`
// spells a date.

#include <ostream>

#include "orvane/components/calendar_system.hpp"
#include "orvane/components/civil_date.hpp"

namespace orvane {
inline void PrintTo(const Date& date, std::ostream* os) { *os << calendar::format_iso(date); }
inline void PrintTo(const SystemDate& s, std::ostream* os) { *os << s.year << '/' << s.month << '/' << s.day; }
}  // namespace orvane

namespace calendar_test {
constexpr orvane::Date d(std::int32_t y, std::uint32_t m, std::uint32_t day) { return orvane::Date(y, m, day); }
inline orvane::CalendarSystem system_of(const char* tag) { return *orvane::CalendarSystem::for_locale(tag); }
inline const orvane::CalendarSystem& gregorian() {
    static const orvane::CalendarSystem g = system_of("en-US");
    return g;
}
}  // namespace calendar_test
