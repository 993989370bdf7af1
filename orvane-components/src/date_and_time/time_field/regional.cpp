// Regional time presentation from the locale data: the pattern generator's pattern for a time-only
// skeleton is walked as text (ASCII letters are fields, quoted or other text is literal), and the
// day-period words are read back out of two formatted times.

#include <unicode/smpdtfmt.h>
#include <unicode/timezone.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <memory>
#include <utility>

#include "../icu_locale.hpp"
#include "orvane/components/date_constraints.hpp"
#include "orvane/components/time_field.hpp"

namespace orvane {

namespace {

using icu_locale::u16;
using icu_locale::u8;

// Turns a locale's time patterns into an order of segments with the text around them, and keeps
// the results for the system locales. for_locale_with_cycle asks for a minute and a second
// pattern, has read_pattern split both, and for a 12-hour clock formats two sample times from
// which day_period_from_formatted cuts the day-period words. RegionalTimeFormat::pattern then
// picks or trims the layout for a granularity. Everything relies on one invariant: `literals` has
// one entry more than `order`, with entry i standing before segment i.
struct ReadPattern {
    RegionalTimePattern pattern;
    HourCycle cycle;
};

// Reads the segments of a time pattern; none for an unknown or repeated field or without an hour, a
// minute and a known clock.
std::optional<ReadPattern> read_pattern(const icu::UnicodeString& text) {
    RegionalTimePattern p;
    // Cleared first, so that only a two-letter field such as "mm" switches the zero on.
    p.minute_has_leading_zero = p.second_has_leading_zero = false;
    std::optional<HourCycle> cycle;
    bool minute = false;
    std::string literal;
    for (const icu_locale::PatternItem& item : icu_locale::pattern_items(text)) {
        if (!item.symbol) {
            literal += item.literal;
            continue;
        }
        // The hour letters below rely on this start value; the other cases replace it.
        TimeSegment segment = TimeSegment::Hour;
        switch (item.symbol) {
        case 'h':
        case 'K':
            cycle = HourCycle::H12;
            // "K" counts the hours 0 to 11, where "h" counts 12, 1 to 11.
            p.hour_zero_based = item.symbol == 'K';
            p.hour_has_leading_zero = item.length == 2;
            break;
        case 'H':
        case 'k':
            cycle = HourCycle::H24;
            p.hour_has_leading_zero = item.length == 2;
            break;
        case 'm':
            segment = TimeSegment::Minute;
            minute = true;
            p.minute_has_leading_zero = item.length == 2;
            break;
        case 's':
            segment = TimeSegment::Second;
            p.second_has_leading_zero = item.length == 2;
            break;
        case 'a':
        case 'b':
        case 'B': segment = TimeSegment::Meridiem; break;
        default: return std::nullopt;
        }
        // One segment must not appear twice, because later lookups by segment take the first
        // match.
        if (std::find(p.order.begin(), p.order.end(), segment) != p.order.end()) return std::nullopt;
        // Takes the text gathered since the last field and leaves `literal` empty for the next.
        // "h:mm a" gives nothing before the hour, ":" before the minute and " " before the day
        // period.
        p.literals.push_back(std::exchange(literal, {}));
        p.order.push_back(segment);
    }
    // Added even when empty, to keep the one extra entry that readers index without a check.
    p.literals.push_back(literal);
    const bool hour = std::find(p.order.begin(), p.order.end(), TimeSegment::Hour) != p.order.end();
    if (!hour || !minute || !cycle) return std::nullopt;
    return ReadPattern{std::move(p), *cycle};
}

std::optional<std::string> format_at(const icu::UnicodeString& pattern, const icu::Locale& locale, std::uint32_t hour) {
    UErrorCode status = U_ZERO_ERROR;
    icu::SimpleDateFormat format(pattern, locale, status);
    if (U_FAILURE(status)) return std::nullopt;
    // The sample is an offset from the epoch, so it reads as the wanted hour only in GMT. In a
    // zone five hours behind, 01:05 would come out as 20:05 and give the evening word for the
    // morning.
    format.setTimeZone(*icu::TimeZone::getGMT());
    icu::UnicodeString out;
    // Milliseconds: hour 13 gives (46800 + 300) * 1000 = 47100000, which is 13:05.
    format.format(static_cast<UDate>((hour * 3600 + 5 * 60) * 1000.0), out);
    if (out.isBogus()) return std::nullopt;
    return u8(out);
}

// Goes by Unicode category, so digits of other scripts are found as well as 0 to 9.
bool is_numeric(UChar32 c) {
    const std::int8_t type = u_charType(c);
    return type == U_DECIMAL_DIGIT_NUMBER || type == U_LETTER_NUMBER || type == U_OTHER_NUMBER;
}

bool strip_prefix(icu::UnicodeString& text, std::string_view prefix) {
    const icu::UnicodeString p = u16(prefix);
    // On a mismatch the text is left as it was, and the caller gives up on the word.
    if (!text.startsWith(p)) return false;
    text.remove(0, p.length());
    return true;
}

bool strip_suffix(icu::UnicodeString& text, std::string_view suffix) {
    const icu::UnicodeString s = u16(suffix);
    if (!text.endsWith(s)) return false;
    text.truncate(text.length() - s.length());
    return true;
}

RegionalTimeFormat fallback_format(HourCycle cycle) {
    const bool twelve = cycle == HourCycle::H12;
    RegionalTimeFormat f;
    f.hour_cycle = cycle;
    f.minute_pattern = RegionalTimePattern::fallback(TimeGranularity::Minute, twelve);
    f.second_pattern = RegionalTimePattern::fallback(TimeGranularity::Second, twelve);
    // The words inside the two patterns are not used: pattern() writes the format's own am and pm
    // over them.
    f.minute_pattern.am = f.minute_pattern.pm = f.second_pattern.am = f.second_pattern.pm = {};
    return f;
}

}  // namespace

RegionalTimePattern RegionalTimePattern::fallback(TimeGranularity granularity, bool twelve_hour) {
    RegionalTimePattern p;
    p.order = TimeSegment::order(granularity, twelve_hour);
    for (std::size_t i = 0; i < p.order.size(); ++i) {
        // The day period is set off by a space and other segments by a colon, as in "9:30 AM".
        p.literals.emplace_back(i == 0 ? "" : p.order[i] == TimeSegment::Meridiem ? " " : ":");
    }
    p.literals.emplace_back();
    p.hour_has_leading_zero = !twelve_hour;
    p.am = "AM";
    p.pm = "PM";
    return p;
}

std::optional<std::string> RegionalTimePattern::day_period_from_formatted(std::string_view formatted) const {
    const auto at = std::find(order.begin(), order.end(), TimeSegment::Meridiem);
    if (at == order.end()) return std::nullopt;
    const std::size_t index = static_cast<std::size_t>(at - order.begin());
    icu::UnicodeString text = u16(formatted);
    icu::UnicodeString candidate;
    // Day period first: the text up to the first numeric character, less the literal before the
    // period and the one before the next segment. moveIndex32 steps by whole code points, so a
    // surrogate pair is not split.
    if (index == 0) {
        if (!strip_prefix(text, literals[0])) return std::nullopt;
        std::int32_t i = 0;
        while (i < text.length() && !is_numeric(text.char32At(i))) i = text.moveIndex32(i, 1);
        if (i >= text.length()) return std::nullopt;
        candidate = text.tempSubString(0, i);
        if (!strip_suffix(candidate, literals[1])) return std::nullopt;
    } else if (index + 1 == order.size()) {
        // Day period last: the text after the last numeric character. "1:05 PM" leaves " PM", and
        // stripping the literal " " leaves "PM". A period between other segments is not handled
        // and gives no word.
        std::int32_t end = text.length();
        std::int32_t last = -1;
        for (std::int32_t i = 0; i < end; i = text.moveIndex32(i, 1))
            if (is_numeric(text.char32At(i))) last = i;
        if (last < 0) return std::nullopt;
        candidate = text.tempSubString(text.moveIndex32(last, 1));
        if (!strip_prefix(candidate, literals[index]) || !strip_suffix(candidate, literals[index + 1])) return std::nullopt;
    } else {
        return std::nullopt;
    }
    if (candidate.isEmpty()) return std::nullopt;
    return u8(candidate);
}

std::optional<RegionalTimeFormat> RegionalTimeFormat::for_locale_with_cycle(std::string_view tag,
                                                                           std::optional<HourCycle> cycle) {
    const std::optional<icu::Locale> locale = icu_locale::parse(tag);
    if (!locale) return std::nullopt;
    // "j" follows the locale (and its "hc" keyword); the forced skeletons name the clock themselves.
    const bool twelve = cycle == HourCycle::H12;
    const std::string_view minute_skeleton = !cycle ? "jm" : twelve ? "hm" : "HHmm";
    const std::string_view second_skeleton = !cycle ? "jms" : twelve ? "hms" : "HHmmss";
    const auto minute_text = icu_locale::best_pattern(*locale, minute_skeleton);
    const auto second_text = icu_locale::best_pattern(*locale, second_skeleton);
    if (!minute_text || !second_text) return std::nullopt;
    auto minute = read_pattern(*minute_text);
    auto second = read_pattern(*second_text);
    // Both layouts must use the same clock, since the format stores a single hour cycle for the
    // two.
    if (!minute || !second || minute->cycle != second->cycle) return std::nullopt;
    RegionalTimeFormat f;
    f.hour_cycle = minute->cycle;
    f.minute_pattern = std::move(minute->pattern);
    f.second_pattern = std::move(second->pattern);
    if (f.hour_cycle == HourCycle::H12) {
        const auto morning = format_at(*minute_text, *locale, 1);
        const auto evening = format_at(*minute_text, *locale, 13);
        if (!morning || !evening) return std::nullopt;
        // A word that cannot be cut out falls back to AM or PM, while a failed formatting above
        // rejects the locale altogether.
        f.am = f.minute_pattern.day_period_from_formatted(*morning).value_or("AM");
        f.pm = f.minute_pattern.day_period_from_formatted(*evening).value_or("PM");
    }
    return f;
}

std::optional<RegionalTimeFormat> RegionalTimeFormat::for_preferences(const std::vector<std::string>& tags) {
    for (const std::string& tag : tags)
        if (auto f = for_locale(tag)) return f;
    return std::nullopt;
}

RegionalTimePattern RegionalTimeFormat::pattern(TimeGranularity granularity) const {
    RegionalTimePattern p = granularity == TimeGranularity::Second ? second_pattern : minute_pattern;
    if (granularity == TimeGranularity::Hour) {
        // Copied whole to keep the zero-padding flags; only the order and literals are rebuilt.
        // "h:mm a" becomes hour and day period with the space between them, as in "9 AM", and the
        // ":" goes with the minutes.
        RegionalTimePattern kept = p;
        kept.order.clear();
        kept.literals.clear();
        for (std::size_t i = 0; i < p.order.size(); ++i) {
            if (p.order[i] != TimeSegment::Hour && p.order[i] != TimeSegment::Meridiem) continue;
            kept.order.push_back(p.order[i]);
            kept.literals.push_back(p.literals[i]);
        }
        kept.literals.emplace_back();
        p = std::move(kept);
    }
    p.am = am;
    p.pm = pm;
    return p;
}

const RegionalTimeFormat& system_time_format() {
    // Worked out on the first call and kept for the life of the process, so a later change of the
    // system locales is not picked up. The first usable tag wins.
    static const RegionalTimeFormat format = [] {
        for (const std::string& tag : system_locale_tags())
            if (auto f = RegionalTimeFormat::for_locale(tag)) return *f;
        return fallback_format(HourCycle::H24);
    }();
    return format;
}

const RegionalTimeFormat& system_time_format_for_cycle(HourCycle cycle) {
    static const auto make = [](HourCycle c) {
        for (const std::string& tag : system_locale_tags())
            if (auto f = RegionalTimeFormat::for_locale_with_cycle(tag, c)) return *f;
        return fallback_format(c);
    };
    if (cycle == HourCycle::H12) {
        // Each clock has its own static, so it is built only when first asked for, and the
        // returned reference stays valid.
        static const RegionalTimeFormat twelve = make(HourCycle::H12);
        return twelve;
    }
    static const RegionalTimeFormat twenty_four = make(HourCycle::H24);
    return twenty_four;
}

RegionalTimePattern regional_time_pattern(TimeGranularity granularity, HourCycle cycle) {
    return system_time_format_for_cycle(cycle).pattern(granularity);
}

}  // namespace orvane
