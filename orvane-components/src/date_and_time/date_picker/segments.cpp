// The date field's value model: segment arithmetic, the regional date format, value texts, the display
// record of a partly entered value and the text each segment shows.

#include <algorithm>
#include <charconv>
#include <unordered_map>

#include <fmt/format.h>

#include "../icu_locale.hpp"
#include "orvane/components/date_picker.hpp"
#include "orvane/components/i18n.hpp"
#include "ui/text/utf8.hpp"

namespace orvane {

using calendar::days_in_month;

namespace {

// A typed day is held only to what some month allows; the month it lands in is checked once complete.
constexpr std::uint32_t MAX_DAY = 31;

// Keeps year and month and lowers the day to the month's last, so a change of month or year can't
// leave a day that month lacks: 31 January moved to April becomes 30 April. The month must already
// be 1 to 12, since it goes straight to days_in_month.
Date capped(std::int32_t year, std::uint32_t month, std::uint32_t day) {
    return Date(year, month, std::min(day, days_in_month(year, month)));
}

// The result is a view into the caller's text, so it lives no longer than that text. Blank-only
// input gives an empty view.
std::string_view trim(std::string_view text) {
    constexpr std::string_view blank = " \t\n\r\f\v";
    const auto first = text.find_first_not_of(blank);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(blank) - first + 1);
}

// The standard integer reading: digits with at most one leading "+", nothing else, no overflow.
template <class T>
std::optional<T> read_int(std::string_view text) {
    // std::from_chars takes no leading "+", so one is dropped here. The next check then refuses a
    // second sign, which matters for signed types: without it "+-5" would read as -5.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty() || text.front() == '-' || text.front() == '+') return std::nullopt;
    T value{};
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Stopping before the end means trailing characters, so "12a" gives no value instead of 12. A
    // number too large for T arrives as an error code and is refused as well.
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace

// ---- segments

std::string_view DateSegment::label() const noexcept {
    switch (value_) {
    case Month: return "month";
    case Day: return "day";
    case Year: return "year";
    }
    return {};
}

std::string_view DateSegment::hint() const noexcept {
    switch (value_) {
    case Month: return "mm";
    case Day: return "dd";
    case Year: return "yyyy";
    }
    return {};
}

ui::SharedString DateSegment::a11y_label(const ui::App& app) const {
    switch (value_) {
    case Month: return i18n::ui_string(UiString::Month, app);
    case Day: return i18n::ui_string(UiString::Day, app);
    case Year: return i18n::ui_string(UiString::Year, app);
    }
    return {};
}

// Sets one segment from a typed number and leaves the other two as they are. Unlike bump, it
// doesn't fit the day to the month: with the day at 31, typing month 4 keeps 31 April, which
// exists() can later reject. Clamping turns a typed month of 0 into 1 and a typed day of 45 into
// 31.
Date DateSegment::with_value(const Date& date, std::uint32_t value) const noexcept {
    switch (value_) {
    case Month: return Date(date.year, std::clamp(value, 1u, 12u), date.day);
    case Day: return Date(date.year, date.month, std::clamp(value, 1u, MAX_DAY));
    // The minimum is taken while the value is still unsigned, so the cast to a signed year can't
    // turn a huge number negative. A year of 0 passes through unchanged.
    case Year: return Date(static_cast<std::int32_t>(std::min<std::uint32_t>(value, INT32_MAX)), date.month, date.day);
    }
    return date;
}

// Steps one segment and wraps inside its own range without carrying into the others: December plus
// one is January of the same year. Month and year steps may shorten the day, as when 29 February
// 2024 plus one year gives 28 February 2025.
Date DateSegment::bump(const Date& date, std::int32_t delta) const noexcept {
    using date_picker::cycle_value;
    switch (value_) {
    case Month:
        return capped(date.year, static_cast<std::uint32_t>(cycle_value(static_cast<std::int32_t>(date.month), delta, 1, 12)),
                      date.day);
    case Day: {
        // A typed day past the month's end (31 April) steps from the month's last day.
        const auto days = static_cast<std::int32_t>(days_in_month(date.year, date.month));
        const auto day = std::min(static_cast<std::int32_t>(date.day), days);
        return Date(date.year, date.month, static_cast<std::uint32_t>(cycle_value(day, delta, 1, days)));
    }
    case Year: return capped(cycle_value(date.year, delta, 1, 9999), date.month, date.day);
    }
    return date;
}

// Moves one segment to the lowest or highest value it can take. The day's upper end depends on the
// current month and year, while a new year goes through capped because 29 February may not exist
// there.
Date DateSegment::bound(const Date& date, bool maximum) const noexcept {
    switch (value_) {
    case Month: return capped(date.year, maximum ? 12 : 1, date.day);
    case Day: return Date(date.year, date.month, maximum ? days_in_month(date.year, date.month) : 1);
    case Year: return capped(maximum ? 9999 : 1, date.month, date.day);
    }
    return date;
}

std::string_view Granularity::label() const noexcept {
    switch (value_) {
    case Day: return "Day";
    case Hour: return "Hour";
    case Minute: return "Minute";
    case Second: return "Second";
    }
    return {};
}

namespace date_picker {

// Wraps value + delta into min..max, both ends included. The sum is shifted to start at zero,
// reduced by the span and shifted back: for 1..12, 12 plus 1 gives 12 % 12 = 0, hence 1. The
// 64-bit arithmetic keeps large values and deltas from overflowing.
std::int32_t cycle_value(std::int32_t value, std::int32_t delta, std::int32_t min, std::int32_t max) noexcept {
    const std::int64_t span = static_cast<std::int64_t>(max) - min + 1;
    if (span <= 0) return min;
    std::int64_t r = (static_cast<std::int64_t>(value) - min + delta) % span;
    // C++ remainders take the sign of the dividend, so stepping down needs this correction: 1
    // minus 1 in 1..12 gives -1, which becomes 11 and then 12.
    if (r < 0) r += span;
    return static_cast<std::int32_t>(r + min);
}

// ---- the regional date format

std::optional<RegionalDateFormat> RegionalDateFormat::for_locale(std::string_view tag) {
    const std::optional<icu::Locale> locale = icu_locale::parse(tag);
    if (!locale) return std::nullopt;
    // "yMd": the short numeric date with the year written in full.
    const auto pattern = icu_locale::best_pattern(*locale, "yMd");
    if (!pattern) return std::nullopt;
    RegionalDateFormat f;
    std::string literal;
    bool month = false, day = false;
    for (const icu_locale::PatternItem& item : icu_locale::pattern_items(*pattern)) {
        // A symbol of 0 marks literal text. It is gathered until the next field claims it.
        if (!item.symbol) {
            literal += item.literal;
            continue;
        }
        DateSegment segment = DateSegment::Year;
        switch (item.symbol) {
        case 'M':
        case 'L':
            segment = DateSegment::Month;
            month = true;
            f.month_has_leading_zero = item.length == 2;
            break;
        case 'd':
            segment = DateSegment::Day;
            day = true;
            f.day_has_leading_zero = item.length == 2;
            break;
        case 'y':
        case 'Y':
        case 'u':
        case 'r': break;
        default: return std::nullopt;
        }
        // A field that appears twice would give two segments editing the same part of the date, so
        // the whole pattern is refused.
        if (std::find(f.order.begin(), f.order.end(), segment) != f.order.end()) return std::nullopt;
        // The exchange hands over the text gathered so far and empties it for the next gap. An
        // empty string is pushed too, which keeps literals aligned with order.
        f.literals.push_back(std::exchange(literal, {}));
        f.order.push_back(segment);
    }
    f.literals.push_back(literal);
    // Duplicates were refused above, so three entries including a month and a day leave the year
    // as the third.
    if (f.order.size() != 3 || !month || !day) return std::nullopt;
    return f;
}

// Tags are tried in order and the first usable format wins. An empty list gives nullopt.
std::optional<RegionalDateFormat> RegionalDateFormat::for_preferences(const std::vector<std::string>& tags) {
    for (const std::string& tag : tags)
        if (auto f = for_locale(tag)) return f;
    return std::nullopt;
}

RegionalDateFormat RegionalDateFormat::fallback() {
    return RegionalDateFormat{{DateSegment::Month, DateSegment::Day, DateSegment::Year}, {"", "/", "/", ""}, false, false};
}

// Computed on the first call and kept for the life of the process, so a later change of the system
// locales is not picked up. The returned reference stays valid.
const RegionalDateFormat& system_date_format() {
    static const RegionalDateFormat format = RegionalDateFormat::for_preferences(system_locale_tags()).value_or(
        RegionalDateFormat::fallback());
    return format;
}

// Failed lookups are stored as well, so a bad tag isn't parsed again while its entry lasts. Each
// thread has its own map, which needs no lock, and the result is returned by value, so clearing
// the map can't invalidate what a caller holds.
std::optional<RegionalDateFormat> cached_date_format(std::string_view tag) {
    thread_local std::unordered_map<std::string, std::optional<RegionalDateFormat>> kept;
    if (auto it = kept.find(std::string(tag)); it != kept.end()) return it->second;
    if (kept.size() >= 64) kept.clear();  // callers name few tags
    return kept.emplace(std::string(tag), RegionalDateFormat::for_locale(tag)).first->second;
}

// ---- value texts

bool exists(const Date& date) noexcept {
    return date.month >= 1 && date.month <= 12 && date.day >= 1 && date.day <= days_in_month(date.year, date.month);
}

namespace {

// The three numbers of an ISO date with a month of 1 to 12 and a day of 1 to 31, whether or not that
// day exists in that month.
std::optional<Date> read_iso(std::string_view text) {
    // Splits at every dash and requires exactly three parts. A leading minus adds an empty part,
    // so "-5-01-01" is refused by the count. Zero padding isn't required: "2024-3-5" reads as 5
    // March 2024.
    text = trim(text);
    std::vector<std::string_view> parts;
    for (std::size_t start = 0;;) {
        const std::size_t dash = text.find('-', start);
        parts.push_back(text.substr(start, dash == std::string_view::npos ? std::string_view::npos : dash - start));
        if (dash == std::string_view::npos) break;
        start = dash + 1;
    }
    if (parts.size() != 3) return std::nullopt;
    const auto year = read_int<std::int32_t>(parts[0]);
    const auto month = read_int<std::uint32_t>(parts[1]);
    const auto day = read_int<std::uint32_t>(parts[2]);
    if (!year || !month || !day) return std::nullopt;
    if (*month < 1 || *month > 12 || *day < 1 || *day > MAX_DAY) return std::nullopt;
    return Date(*year, *month, *day);
}

}  // namespace

std::optional<Date> parse_iso(std::string_view text) {
    const std::optional<Date> date = read_iso(text);
    return date && exists(*date) ? date : std::nullopt;
}

// Reads one to three numbers separated by colons. Parts left out stay 0, so "9" is 09:00:00 and
// "9:30" is 09:30:00, but an empty part, as in "9:", fails. The range check comes after the loop
// and covers all three.
std::optional<Time> parse_time(std::string_view text) {
    text = trim(text);
    std::uint32_t parts[3] = {0, 0, 0};
    for (int i = 0; i < 3; ++i) {
        const std::size_t colon = text.find(':');
        const auto value = read_int<std::uint32_t>(text.substr(0, colon));
        if (!value) return std::nullopt;
        parts[i] = *value;
        if (colon == std::string_view::npos) break;
        text.remove_prefix(colon + 1);
        if (i == 2) break;  // text after a third ":" is not looked at
    }
    if (parts[0] > 23 || parts[1] > 59 || parts[2] > 59) return std::nullopt;
    return Time(parts[0], parts[1]).with_second(parts[2]);
}

namespace {

std::pair<std::optional<Date>, std::optional<Time>> split_value(std::string_view text,
                                                                std::optional<Date> (*date_of)(std::string_view)) {
    // Trimming comes first because a space also separates date from time; a leading one would
    // otherwise leave the date empty. The halves are read independently, so a bad time still
    // leaves the date, and the reverse. date_of decides whether a date that doesn't exist is
    // accepted.
    text = trim(text);
    const std::size_t split = text.find_first_of("T ");
    if (split == std::string_view::npos) return {date_of(text), std::nullopt};
    return {date_of(text.substr(0, split)), parse_time(text.substr(split + 1))};
}

// What the segments show of a value text: a typed date that does not exist (31 April) shows as typed,
// also when the field is built again, while the value itself parses to no date.
std::pair<std::optional<Date>, std::optional<Time>> shown_value(std::string_view text) {
    return split_value(text, read_iso);
}

}  // namespace

std::pair<std::optional<Date>, std::optional<Time>> parse_value(std::string_view text) {
    return split_value(text, parse_iso);
}

// Writes only as much of the time as the granularity asks for: 14:30:45 at Minute ends in
// "T14:30". When the time is absent, a default-constructed Time fills in.
std::string format_value(const Date& date, const std::optional<Time>& time, Granularity granularity) {
    const std::string iso = calendar::format_iso(date);
    const Time t = time.value_or(Time());
    switch (granularity) {
    case Granularity::Day: return iso;
    case Granularity::Hour: return fmt::format("{}T{:02}", iso, t.hour);
    case Granularity::Minute: return fmt::format("{}T{:02}:{:02}", iso, t.hour, t.minute);
    case Granularity::Second: return fmt::format("{}T{:02}:{:02}:{:02}", iso, t.hour, t.minute, t.second);
    }
    return iso;
}

// ---- the display record

DateFieldDisplay DateFieldDisplay::make(std::string_view committed, const std::vector<FieldSegment>& segments) {
    DateFieldDisplay d;
    std::tie(d.date, d.time) = shown_value(committed);
    d.committed = std::string(committed);
    d.sync_visible_segments(segments);
    return d;
}

// The cleared list describes progress on one particular text. When the same text arrives again,
// date, time and cleared survive, so a half-entered value isn't lost; a different text replaces
// them all. Visible segments are reconciled in both cases, as they can change while the text
// doesn't.
void DateFieldDisplay::sync(std::string_view text, const std::vector<FieldSegment>& segments) {
    if (text != committed) {
        std::tie(date, time) = shown_value(text);
        cleared.clear();
        committed = std::string(text);
    }
    sync_visible_segments(segments);
}

bool DateFieldDisplay::is_cleared(FieldSegment segment) const {
    return std::find(cleared.begin(), cleared.end(), segment) != cleared.end();
}

// Drops cleared marks for segments no longer listed, then marks each listed segment whose date or
// time is missing. With the value "2024-03-05" and an hour segment shown, the hour becomes
// cleared, and edit reports nothing until it is filled in.
void DateFieldDisplay::sync_visible_segments(const std::vector<FieldSegment>& segments) {
    std::erase_if(cleared, [&](FieldSegment s) { return std::find(segments.begin(), segments.end(), s) == segments.end(); });
    for (FieldSegment s : segments) {
        const bool absent = s.is_date() ? !date : !time;
        if (absent && !is_cleared(s)) cleared.push_back(s);
    }
}

// Stores the new numbers at once so the display can show them, but yields a value only when no
// listed segment is still cleared. Until then committed keeps the old text, so a sync with that
// text leaves the partial entry alone.
std::optional<DateFieldDisplay::Edited> DateFieldDisplay::edit(FieldSegment focused, Date new_date,
                                                               std::optional<Time> new_time,
                                                               const std::vector<FieldSegment>& segments,
                                                               Granularity granularity) {
    date = new_date;
    time = new_time;
    // Must come before the check below: the focused segment has just received a value, and its old
    // mark would block the commit.
    std::erase(cleared, focused);
    if (std::any_of(segments.begin(), segments.end(), [&](FieldSegment s) { return is_cleared(s); })) return std::nullopt;
    // Recorded here so that a sync with this same text finds nothing changed.
    committed = format_value(new_date, new_time, granularity);
    return Edited{new_date, new_time, committed};
}

// Returns true only once every listed segment is cleared, and then the value is dropped as a
// whole. Before that, date and time are kept because the remaining segments still show their
// parts. The marks stay after a full clear, matching the empty committed text.
bool DateFieldDisplay::clear(FieldSegment focused, const std::vector<FieldSegment>& segments) {
    if (!is_cleared(focused)) cleared.push_back(focused);
    if (!std::all_of(segments.begin(), segments.end(), [&](FieldSegment s) { return is_cleared(s); })) return false;
    date.reset();
    time.reset();
    committed.clear();
    return true;
}

// ---- segment texts

std::string segment_text(FieldSegment segment, const DateFieldDisplay& display, const SegmentLook& look) {
    const bool cleared = display.is_cleared(segment);
    if (const auto d = segment.date()) {
        // A cleared segment shows its hint even though display.date may still hold a number for
        // it.
        if (cleared || !display.date) return std::string(d->hint());
        switch (*d) {
        case DateSegment::Month: return pad2(display.date->month, look.force || look.date_format.month_has_leading_zero);
        case DateSegment::Day: return pad2(display.date->day, look.force || look.date_format.day_has_leading_zero);
        case DateSegment::Year: return fmt::format("{:04}", display.date->year);
        }
        return {};
    }
    // Without a pattern (day granularity) the locale-free pattern stands in: padded minutes, AM/PM.
    const RegionalTimePattern pattern =
        look.time_pattern ? *look.time_pattern : RegionalTimePattern::fallback(TimeGranularity::Second, look.twelve_hour);
    // Date segments have all returned above, so the segment is taken to hold a time here and is
    // dereferenced unchecked.
    return time_segment_text(*segment.time(), display.time, cleared, pattern, look.twelve_hour, look.force);
}

std::vector<FieldSegment> segment_list(const RegionalDateFormat& format, const std::optional<RegionalTimePattern>& pattern) {
    std::vector<FieldSegment> list(format.order.begin(), format.order.end());
    if (pattern) list.insert(list.end(), pattern->order.begin(), pattern->order.end());
    return list;
}

std::optional<ui::SharedString> constraint_message(std::string_view text, const std::optional<Date>& date,
                                                   const DateConstraints& constraints) {
    // The order of checks decides which message appears: empty text is no error, an unreadable
    // date comes before the range, and the range before availability.
    if (trim(text).empty()) return std::nullopt;
    if (!date) return ui::SharedString("Enter a valid date.");
    if (constraints.out_of_range(*date)) {
        const auto& lo = constraints.min_value;
        const auto& hi = constraints.max_value;
        if (lo && hi) {
            return ui::SharedString(
                fmt::format("Pick a date between {} and {}.", calendar::format_iso(*lo), calendar::format_iso(*hi)));
        }
        if (lo) return ui::SharedString(fmt::format("Pick {} or later.", calendar::format_iso(*lo)));
        // Reached only when out of range without a lower bound, so this relies on out_of_range
        // being true only if some bound is set; otherwise hi would be empty.
        return ui::SharedString(fmt::format("Pick {} or earlier.", calendar::format_iso(*hi)));
    }
    if (constraints.is_unavailable(*date)) return ui::SharedString("That date is unavailable.");
    return std::nullopt;
}

}  // namespace date_picker
}  // namespace orvane
