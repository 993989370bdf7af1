/*
 * Finds the user's locales and week start, and decides which dates a calendar may offer.
 * Environment variables, or Windows settings when those give nothing, become an ordered list of
 * language tags, and the first tag that ICU can use sets the first weekday. The constraints
 * compare dates by day number against optional bounds and add a caller's own test. The same first
 * weekday then shapes the month grid through its leading cells and row count.
 */
#include "orvane/components/date_constraints.hpp"

#include <unicode/calendar.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

#include "orvane/components/calendar_names.hpp"
#include "ui/text/unicode.hpp"
#include "icu_locale.hpp"

#ifdef _WIN32
#define WIN32_LEAN_AND_MEAN
#define NOMINMAX
#include <windows.h>
#endif

namespace orvane {

namespace {

constexpr char ascii_lower(char c) noexcept { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

std::string lowered(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), ascii_lower);
    return out;
}

bool is_ascii_alpha(char c) noexcept { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

std::string_view trimmed(std::string_view text) {
    constexpr std::string_view space = " \t\n\r\f\v";
    const std::size_t first = text.find_first_not_of(space);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(space) - first + 1);
}

// The modifier must already be in lower case. An unknown one gives an empty view, and the caller
// then adds no script.
std::string_view script_of_modifier(std::string_view modifier) {
    struct Row {
        std::string_view modifier;
        std::string_view script;
    };
    static constexpr Row rows[] = {
        {"latn", "Latn"},  {"latin", "Latn"},  {"iqtelif", "Latn"}, {"ijekavianlatin", "Latn"},
        {"cyrl", "Cyrl"},  {"cyrillic", "Cyrl"}, {"arabic", "Arab"}, {"hebrew", "Hebr"},
        {"devanagari", "Deva"},
    };
    for (const Row& row : rows) {
        if (row.modifier == modifier) return row.script;
    }
    return {};
}

// A variable's value when it is set and valid UTF-8.
std::optional<std::string_view> env(const char* name) {
    // The returned view points into the environment's own storage, so it must be used or copied
    // before the variable changes.
    const char* value = std::getenv(name);
    if (!value) return std::nullopt;
    const std::string_view text(value);
    if (!ui::text::is_valid_utf8(text)) return std::nullopt;
    return text;
}

std::optional<std::string> env_tag(const char* name) {
    const auto value = env(name);
    return value ? posix_locale_to_tag(*value) : std::nullopt;
}

#ifdef _WIN32
std::optional<std::string> utf8_of(std::wstring_view wide) {
    // The conversion call fails on a length of zero, so empty text is answered here.
    if (wide.empty()) return std::string();
    // The first call measures and the second writes. Text that isn't valid UTF-16 fails the
    // measuring call and gives no value.
    const int size = WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, wide.data(), static_cast<int>(wide.size()),
                                         nullptr, 0, nullptr, nullptr);
    if (size <= 0) return std::nullopt;
    std::string out(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, wide.data(), static_cast<int>(wide.size()), out.data(), size,
                        nullptr, nullptr);
    return out;
}

// The user's regional format ("LocaleName" of the current user's international settings), then the
// preferred user-interface languages, each unchanged: Windows already gives tags.
void append_windows_locales(std::vector<std::string>& tags) {
    HKEY key = nullptr;
    if (RegOpenKeyExW(HKEY_CURRENT_USER, L"Control Panel\\International", 0, KEY_READ, &key) == ERROR_SUCCESS) {
        DWORD type = 0;
        DWORD size = 0;
        if (RegQueryValueExW(key, L"LocaleName", nullptr, &type, nullptr, &size) == ERROR_SUCCESS && type == REG_SZ) {
            // The size is in bytes, and the extra zero character ends the text even if the stored
            // value has no terminator. The later resize cuts at the first NUL, so no terminator
            // ends up in the tag.
            std::wstring value(size / sizeof(wchar_t) + 1, L'\0');
            if (RegQueryValueExW(key, L"LocaleName", nullptr, &type, reinterpret_cast<LPBYTE>(value.data()), &size) ==
                ERROR_SUCCESS) {
                value.resize(wcsnlen(value.data(), value.size()));
                if (auto text = utf8_of(value)) tags.push_back(std::move(*text));
            }
        }
        RegCloseKey(key);
    }
    ULONG count = 0;
    ULONG length = 0;
    // Called with no buffer to learn the length, then again to fill it.
    if (!GetUserPreferredUILanguages(MUI_LANGUAGE_NAME, &count, nullptr, &length) || length == 0) return;
    std::wstring buffer(length, L'\0');
    if (!GetUserPreferredUILanguages(MUI_LANGUAGE_NAME, &count, buffer.data(), &length)) return;
    // A list of names each ended by a NUL, closed by an empty name.
    std::wstring_view rest(buffer.data(), length);
    while (!rest.empty() && rest.front() != L'\0') {
        const std::size_t end = rest.find(L'\0');
        if (auto text = utf8_of(rest.substr(0, end))) tags.push_back(std::move(*text));
        if (end == std::wstring_view::npos) break;
        rest.remove_prefix(end + 1);
    }
}
#endif

}  // namespace

// Turns a POSIX locale name into a language tag. "sr_RS.UTF-8@latin" loses its encoding, splits
// into "sr" and "RS", and becomes "sr-Latn-RS". "C" and "POSIX" name no language and give no tag,
// also with an encoding, as in "C.UTF-8".
std::optional<std::string> posix_locale_to_tag(std::string_view value) {
    value = trimmed(value);
    std::string_view locale = value;
    std::string_view modifier;
    // The modifier is split off before the encoding is dropped, since it comes after the encoding
    // and would be lost with it.
    if (const std::size_t at = value.find('@'); at != std::string_view::npos) {
        locale = value.substr(0, at);
        modifier = value.substr(at + 1);
    }
    locale = locale.substr(0, locale.find('.'));
    const std::string lower = lowered(locale);
    if (lower.empty() || lower == "c" || lower == "posix") return std::nullopt;

    std::vector<std::string_view> pieces;
    std::size_t from = 0;
    while (true) {
        const std::size_t cut = locale.find_first_of("_-", from);
        pieces.push_back(locale.substr(from, cut == std::string_view::npos ? std::string_view::npos : cut - from));
        if (cut == std::string_view::npos) break;
        from = cut + 1;
    }
    const std::string_view language = pieces.front();
    if (language.size() < 2 || language.size() > 8 || !std::all_of(language.begin(), language.end(), is_ascii_alpha)) {
        return std::nullopt;
    }
    std::string tag = lowered(language);
    const std::string mod = lowered(modifier);
    // The script goes in before the remaining pieces because a tag orders language, script, then
    // region.
    if (const std::string_view script = script_of_modifier(mod); !script.empty()) tag.append("-").append(script);
    for (std::size_t i = 1; i < pieces.size(); ++i) tag.append("-").append(pieces[i]);
    // Only a lower-case "rg=" counts as a region override.
    if (modifier.starts_with("rg=")) tag.append("-u-rg-").append(lowered(modifier.substr(3)));
    return tag;
}

// The order is the order of preference, and callers take the first tag that works for them.
std::vector<std::string> system_locale_tags() {
    // LC_ALL overrides the rest when it yields a tag. A value such as "C" yields none, so the
    // other variables are still read.
    if (auto all = env_tag("LC_ALL")) return {std::move(*all)};
    std::vector<std::string> tags;
    for (const char* name : {"LC_TIME", "LANG"}) {
        if (auto tag = env_tag(name)) tags.push_back(std::move(*tag));
    }
    // LANGUAGE is a list split by colons, so "de_AT:en" adds "de-AT" and then "en".
    if (const auto language = env("LANGUAGE")) {
        std::string_view rest = *language;
        while (true) {
            const std::size_t colon = rest.find(':');
            if (auto tag = posix_locale_to_tag(rest.substr(0, colon))) tags.push_back(std::move(*tag));
            if (colon == std::string_view::npos) break;
            rest.remove_prefix(colon + 1);
        }
    }
#ifdef _WIN32
    if (tags.empty()) append_windows_locales(tags);
#endif
    std::vector<std::string> unique;
    for (std::string& tag : tags) {
        // Keeps the first place of a repeated tag, so removing duplicates doesn't change the
        // preference. Empty tags, which an empty Windows value can give, are dropped too.
        if (!tag.empty() && std::find(unique.begin(), unique.end(), tag) == unique.end()) unique.push_back(std::move(tag));
    }
    return unique;
}

std::array<ui::SharedString, 7> Weekday::header_row() const {
    const auto& labels = calendar::system_weekday_labels();
    std::array<ui::SharedString, 7> row;
    // The labels begin with Monday. For a week whose first day has index 6, column 0 takes label 6
    // and column 1 wraps to label 0.
    for (unsigned i = 0; i < 7; ++i) row[i] = labels[(monday_index() + i) % 7];
    return row;
}

Weekday system_week_start() {
    // Worked out once, on first use, so a later change to the environment has no effect on a
    // running program. A tag that fails to parse or gives no calendar is passed over, and Sunday
    // is used when none works.
    static const Weekday start = [] {
        for (const std::string& tag : system_locale_tags()) {
            const auto locale = icu_locale::parse(tag);
            if (!locale) continue;
            UErrorCode status = U_ZERO_ERROR;
            std::unique_ptr<icu::Calendar> calendar(icu::Calendar::createInstance(*locale, status));
            if (U_FAILURE(status) || !calendar) continue;
            const UCalendarDaysOfWeek first = calendar->getFirstDayOfWeek(status);
            if (U_FAILURE(status)) continue;
            // ICU counts Sunday = 1 … Saturday = 7, the order of Weekday.
            return Weekday(static_cast<Weekday::Value>(static_cast<int>(first) - 1));
        }
        return Weekday(Weekday::Sun);
    }();
    return start;
}

Date week_start(const Date& date, Weekday first) noexcept {
    // Adding 7 first keeps the unsigned subtraction from wrapping. For a Wednesday, index 2, in a
    // week starting at index 6, the offset is (2 + 7 - 6) % 7 = 3 days back.
    const unsigned offset = (calendar::weekday_index(date) + 7 - first.monday_index()) % 7;
    return calendar::add_days(date, -static_cast<std::int64_t>(offset));
}

// Fills in missing bounds on a copy, so bounds already set are kept and this object is unchanged.
DateConstraints DateConstraints::with_velora_calendar_bounds() const {
    DateConstraints out = *this;
    if (!out.min_value) out.min_value = Date(1900, 1, 1);
    if (!out.max_value) out.max_value = Date(2099, 12, 31);
    return out;
}

// Both bounds are themselves in range, and a missing bound limits nothing.
bool DateConstraints::out_of_range(const Date& date) const noexcept {
    const std::int64_t day = calendar::days_from_civil(date);
    return (min_value && day < calendar::days_from_civil(*min_value)) ||
           (max_value && day > calendar::days_from_civil(*max_value));
}

bool DateConstraints::is_unavailable(const Date& date) const {
    // With no test set, no date counts as unavailable.
    return is_date_unavailable && is_date_unavailable(date);
}

// The range is checked first, so the caller's test runs just for dates within the bounds.
bool DateConstraints::allows(const Date& date) const { return !out_of_range(date) && !is_unavailable(date); }

// Moves a date to the nearest bound but doesn't ask the caller's test, so the result may still be
// unavailable.
Date DateConstraints::constrain(const Date& date) const noexcept {
    const std::int64_t day = calendar::days_from_civil(date);
    if (min_value && day < calendar::days_from_civil(*min_value)) return *min_value;
    if (max_value && day > calendar::days_from_civil(*max_value)) return *max_value;
    return date;
}

// The number of cells before day 1 in the month's first row, from 0 to 6.
unsigned DateConstraints::lead_cells_in(const CalendarSystem& system, std::int32_t year, std::uint32_t month) const {
    return (system.first_weekday(year, month) + 7 - first_day_of_week.monday_index()) % 7;
}

unsigned DateConstraints::rows_in(const CalendarSystem& system, std::int32_t year, std::uint32_t month) const {
    // A fixed row count wins over the computed one, and 0 is treated as not set.
    if (weeks_in_month && *weeks_in_month != 0) return *weeks_in_month;
    // Adding 6 rounds up to whole weeks. Six leading cells and 31 days give 43 / 7 = 6 rows, while
    // no leading cells and 28 days give 34 / 7 = 4.
    return (lead_cells_in(system, year, month) + system.days_in_month(year, month) + 6) / 7;
}

}  // namespace orvane
