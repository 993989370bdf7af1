#pragma once
// The calendars' use of ICU, kept private: strict tag parsing and date formatters kept per thread by
// (tag, skeleton). Creating a formatter costs tens of microseconds and every day cell's accessible
// name needs a heading, so a formatter is made once and reused; failures are remembered too.

#include <unicode/datefmt.h>
#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orvane::icu_locale {

// The locale of a well-formed BCP 47 tag; none for anything else (the empty text, "en_US", "not a
// locale").
[[nodiscard]] std::optional<icu::Locale> parse(std::string_view tag);

// The formatter of a skeleton ("MMMM", "yMMMM" …) for a tag, set to UTC; null when the tag does not
// parse or ICU has none.
[[nodiscard]] const icu::DateFormat* formatter(std::string_view tag, std::string_view skeleton);

// The text of the day with that day number (days since 1970-01-01); none when formatting fails.
[[nodiscard]] std::optional<std::string> format_day(const icu::DateFormat& format, std::int64_t day_number);

// The pattern generator's best pattern for a skeleton ("jm", "yMd"); none when the data has none.
[[nodiscard]] std::optional<icu::UnicodeString> best_pattern(const icu::Locale& locale, std::string_view skeleton);

// One item of a date or time pattern read as text: a run of one ASCII letter is a field (symbol and
// length); quoted text ('' is a quote) and every other character are literal (UTF-8).
struct PatternItem {
    char symbol = 0;  // 0 for a literal
    int length = 0;
    std::string literal;
};
[[nodiscard]] std::vector<PatternItem> pattern_items(const icu::UnicodeString& pattern);

// Conversions at the ICU boundary.
[[nodiscard]] icu::UnicodeString u16(std::string_view text);
[[nodiscard]] std::string u8(const icu::UnicodeString& text);

// How many formatters this thread has created so far.
[[nodiscard]] std::uint64_t formatters_created();

}  // namespace orvane::icu_locale
