/*
 * Supplies month names, abbreviations, headings and weekday labels, formatted by ICU for the first
 * system locale that can provide them, with English as the fallback. The functions taking a tag
 * work for one locale and report failure as no value; the system-wide ones try the tags in order
 * through first_preferred. Their tables and the heading locale are function-local statics, worked
 * out on first use and then fixed for the process. Month headings, which depend on the year too,
 * go into a per-thread cache instead.
 */
#include "orvane/components/calendar_names.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <unordered_map>
#include <vector>

#include "orvane/components/date_constraints.hpp"
#include "icu_locale.hpp"

namespace orvane::calendar {

namespace {

// Month 0 becomes 1 and 13 becomes 12, which keeps the `- 1` lookups in month_name and month_abbr
// inside their tables.
std::uint32_t clamp_month(std::uint32_t month) { return std::clamp(month, 1u, 12u); }

std::optional<MonthNames> month_labels_for_locale(std::string_view tag, std::string_view skeleton) {
    const icu::DateFormat* format = icu_locale::formatter(tag, skeleton);
    if (!format) return std::nullopt;
    MonthNames names;
    for (std::uint32_t m = 1; m <= 12; ++m) {
        auto text = icu_locale::format_day(*format, days_from_civil(Date(2000, m, 1)));
        // One month that cannot be formatted rejects the whole locale, so a table never mixes
        // languages or has gaps.
        if (!text) return std::nullopt;
        names[m - 1] = std::move(*text);
    }
    return names;
}

// The order of system_locale_tags() is the order of preference. The return type is whatever
// optional `derive` gives, so the same loop serves name tables, weekday labels and a bare tag.
template <class F>
auto first_preferred(F&& derive) -> decltype(derive(std::string_view())) {
    for (const std::string& tag : system_locale_tags()) {
        if (auto found = derive(tag)) return found;
    }
    return std::nullopt;
}

std::array<ui::SharedString, 12> shared(const MonthNames& names) {
    std::array<ui::SharedString, 12> out;
    for (std::size_t i = 0; i < 12; ++i) out[i] = ui::SharedString(names[i]);
    return out;
}

const std::array<ui::SharedString, 12>& system_month_names() {
    static const std::array<ui::SharedString, 12> names = [] {
        if (auto found = first_preferred(month_names_for_locale)) return shared(*found);
        std::array<ui::SharedString, 12> out;
        for (std::size_t i = 0; i < 12; ++i) out[i] = ui::SharedString::from_static(FALLBACK_MONTH_NAMES[i]);
        return out;
    }();
    return names;
}

const std::array<ui::SharedString, 12>& system_month_abbrs() {
    static const std::array<ui::SharedString, 12> abbrs = [] {
        if (auto found = first_preferred(month_abbrs_for_locale)) return shared(*found);
        std::array<ui::SharedString, 12> out;
        // The English names are ASCII, so three characters are three bytes.
        for (std::size_t i = 0; i < 12; ++i) out[i] = ui::SharedString::from_static(FALLBACK_MONTH_NAMES[i].substr(0, 3));
        return out;
    }();
    return abbrs;
}

const std::optional<std::string>& system_month_heading_locale() {
    // January 2000 is only a probe: what is kept is the first tag able to format a heading, not
    // the text. With no such tag it stays empty and month_year_heading builds its own text.
    static const std::optional<std::string> tag = first_preferred([](std::string_view t) -> std::optional<std::string> {
        if (month_heading_for_locale(t, 2000, 1)) return std::string(t);
        return std::nullopt;
    });
    return tag;
}

}  // namespace

std::optional<MonthNames> month_names_for_locale(std::string_view tag) { return month_labels_for_locale(tag, "MMMM"); }

std::optional<MonthNames> month_abbrs_for_locale(std::string_view tag) { return month_labels_for_locale(tag, "MMM"); }

std::optional<std::string> date_heading_for_locale(std::string_view tag, const Date& date) {
    const icu::DateFormat* format = icu_locale::formatter(tag, "yMMMM");
    if (!format || date.month > 255 || date.day > 255) return std::nullopt;
    // The month is checked first, so days_in_month is only asked about months 1 to 12. A date such
    // as 30 February gives no value instead of being formatted as some other day.
    if (date.month < 1 || date.month > 12 || date.day < 1 || date.day > days_in_month(date.year, date.month)) {
        return std::nullopt;
    }
    return icu_locale::format_day(*format, days_from_civil(date));
}

std::optional<std::string> month_heading_for_locale(std::string_view tag, std::int32_t year, std::uint32_t month) {
    // Clamping and the fixed first day always make a valid date, so no month number is refused: 13
    // is headed as December.
    return date_heading_for_locale(tag, Date(year, clamp_month(month), 1));
}

ui::SharedString month_name(std::uint32_t month) { return system_month_names()[clamp_month(month) - 1]; }

ui::SharedString month_abbr(std::uint32_t month) { return system_month_abbrs()[clamp_month(month) - 1]; }

ui::SharedString month_year_heading(std::int32_t year, std::uint32_t month) {
    // Every day cell names itself with its month's heading, so the texts are kept (they never change:
    // the heading locale is fixed for the process).
    thread_local std::unordered_map<std::int64_t, ui::SharedString> kept;
    // Sixteen keys per year leave room for the month, capped at 15, so years never collide: March
    // 2026 is 2026 * 16 + 3 = 32419. Widening the year first keeps the product from overflowing.
    const std::int64_t key = std::int64_t{year} * 16 + std::min(month, 15u);
    if (auto it = kept.find(key); it != kept.end()) return it->second;
    std::optional<std::string> heading;
    if (const auto& tag = system_month_heading_locale()) heading = month_heading_for_locale(*tag, year, month);
    // Also covers a heading locale that fails for this particular year. With the English names,
    // March 2026 reads "March 2026".
    ui::SharedString text(heading ? std::move(*heading) : fmt::format("{} {}", month_name(month).view(), year));
    // Bounds the cache by emptying it whole at 1024 entries. Callers receive their own
    // SharedString by value, so none is left referring to a dropped entry.
    if (kept.size() >= 1024) kept.clear();
    return kept.emplace(key, std::move(text)).first->second;
}

const std::array<ui::SharedString, 7>& system_weekday_labels() {
    static const std::array<ui::SharedString, 7> labels = [] {
        // Index 0 is Monday whatever day the locale starts its week on, so a caller with another
        // first day has to rotate the labels. As with the months, one failed day rejects the
        // locale.
        auto found = first_preferred([](std::string_view tag) -> std::optional<std::array<ui::SharedString, 7>> {
            const icu::DateFormat* format = icu_locale::formatter(tag, "EEEEEE");
            if (!format) return std::nullopt;
            std::array<ui::SharedString, 7> out;
            // 2024-01-01 was a Monday.
            const std::int64_t monday = days_from_civil(Date(2024, 1, 1));
            for (std::int64_t i = 0; i < 7; ++i) {
                auto text = icu_locale::format_day(*format, monday + i);
                if (!text) return std::nullopt;
                out[static_cast<std::size_t>(i)] = ui::SharedString(*text);
            }
            return out;
        });
        if (found) return *found;
        return std::array<ui::SharedString, 7>{"Mo", "Tu", "We", "Th", "Fr", "Sa", "Su"};
    }();
    return labels;
}

std::uint64_t formatters_created() { return icu_locale::formatters_created(); }

}  // namespace orvane::calendar
