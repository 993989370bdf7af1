#include "orvane/components/calendar_system.hpp"

#include <unicode/calendar.h>
#include <unicode/locid.h>
#include <unicode/timezone.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdlib>
#include <functional>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "orvane/components/date_constraints.hpp"
#include "orvane/invariant.hpp"
#include "icu_locale.hpp"

namespace orvane {

struct CalendarSystem::Impl {
    std::uint64_t uid = 0;  // keys the per-thread working calendars and month tables
    std::string kind;
    std::unique_ptr<const icu::Calendar> prototype;
    // Extended year minus the related Gregorian year for the sixty-year-cycle calendars, else 0.
    std::int32_t related_offset = 0;
};

namespace {

constexpr double MS_PER_DAY = 86400000.0;

std::int64_t floor_days(double millis) {
    const double days = millis / MS_PER_DAY;
    const auto whole = static_cast<std::int64_t>(days);
    return static_cast<double>(whole) > days ? whole - 1 : whole;
}

// ICU calendars mutate as they compute, so each thread works on its own clone of a system's prototype.
icu::Calendar* working_calendar(const CalendarSystem::Impl& impl) {
    struct Entry {
        std::uint64_t uid;
        std::unique_ptr<icu::Calendar> calendar;
    };
    thread_local std::vector<Entry> entries;
    for (Entry& e : entries) {
        if (e.uid == impl.uid) return e.calendar.get();
    }
    if (entries.size() >= 8) entries.erase(entries.begin());
    entries.push_back({impl.uid, std::unique_ptr<icu::Calendar>(impl.prototype->clone())});
    return entries.back().calendar.get();
}

// The first day of each ordinal month of a year, as day numbers, and the first day of the next year.
// ICU counts months its own way (the Hebrew calendar keeps a slot for Adar I that a common year skips;
// the Chinese and Dangi calendars flag leap months), but stepping by one month walks them in order, so
// the walk from the year's first day gives the ordinal months of every calendar alike.
struct YearTable {
    std::vector<std::int64_t> starts;  // months + 1 entries
    [[nodiscard]] std::uint32_t months() const { return static_cast<std::uint32_t>(starts.size() - 1); }
};

std::optional<YearTable> build_year(const CalendarSystem::Impl& impl, std::int32_t year) {
    const std::int64_t ext = std::int64_t{year} + impl.related_offset;
    if (ext < INT32_MIN || ext > INT32_MAX) return std::nullopt;
    icu::Calendar& cal = *working_calendar(impl);
    UErrorCode status = U_ZERO_ERROR;
    cal.setLenient(true);
    cal.clear();
    cal.set(UCAL_EXTENDED_YEAR, static_cast<std::int32_t>(ext));
    cal.set(UCAL_MONTH, 0);
    cal.set(UCAL_DATE, 1);
    YearTable table;
    double t = cal.getTime(status);
    if (U_FAILURE(status) || cal.get(UCAL_EXTENDED_YEAR, status) != ext || U_FAILURE(status)) return std::nullopt;
    table.starts.push_back(floor_days(t));
    for (int i = 0; i < 16; ++i) {
        cal.add(UCAL_MONTH, 1, status);
        t = cal.getTime(status);
        if (U_FAILURE(status)) return std::nullopt;
        table.starts.push_back(floor_days(t));
        if (cal.get(UCAL_EXTENDED_YEAR, status) != ext) return U_SUCCESS(status) ? std::optional(std::move(table)) : std::nullopt;
    }
    return std::nullopt;
}

const YearTable* year_table(const CalendarSystem::Impl& impl, std::int32_t year) {
    struct Key {
        std::uint64_t uid;
        std::int32_t year;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& k) const noexcept { return std::hash<std::uint64_t>{}(k.uid * 1000003u ^ static_cast<std::uint32_t>(k.year)); }
    };
    thread_local std::unordered_map<Key, std::optional<YearTable>, KeyHash> tables;
    const Key key{impl.uid, year};
    auto it = tables.find(key);
    if (it == tables.end()) {
        if (tables.size() >= 512) tables.clear();
        it = tables.emplace(key, build_year(impl, year)).first;
    }
    return it->second ? &*it->second : nullptr;
}

bool is_iso_date(const Date& date) {
    return date.month >= 1 && date.month <= 12 && date.day >= 1 &&
           date.day <= calendar::days_in_month(date.year, date.month);
}

std::int32_t related_offset(std::string_view kind) {
    if (kind == "chinese") return 2637;
    if (kind == "dangi") return 2333;
    return 0;
}

std::uint64_t next_uid() {
    static std::atomic<std::uint64_t> counter{1};
    return counter.fetch_add(1, std::memory_order_relaxed);
}

}  // namespace

std::optional<CalendarSystem> CalendarSystem::for_locale(std::string_view tag) {
    // A calendar given a locale asks on every render: one system per tag keeps the library's calendar
    // and the month tables built for it (both keyed by the system) from being made again each time.
    // Looked up by the view itself: a tag longer than a short string would otherwise allocate per ask.
    struct TagHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view t) const noexcept { return std::hash<std::string_view>{}(t); }
    };
    thread_local std::unordered_map<std::string, std::optional<CalendarSystem>, TagHash, std::equal_to<>> kept;
    if (const auto it = kept.find(tag); it != kept.end()) return it->second;
    if (kept.size() >= 64) kept.clear();
    return kept.emplace(std::string(tag), resolve(tag)).first->second;
}

std::optional<CalendarSystem> CalendarSystem::resolve(std::string_view tag) {
    const std::optional<icu::Locale> locale = icu_locale::parse(tag);
    if (!locale) return std::nullopt;
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::Calendar> calendar(icu::Calendar::createInstance(icu::TimeZone::getGMT()->clone(), *locale, status));
    if (U_FAILURE(status) || !calendar || std::string_view(calendar->getType()) == "gregorian") {
        return CalendarSystem(std::string(tag), nullptr);
    }
    auto impl = std::make_shared<Impl>();
    impl->uid = next_uid();
    impl->kind = calendar->getType();
    impl->related_offset = related_offset(impl->kind);
    impl->prototype = std::move(calendar);
    return CalendarSystem(std::string(tag), std::move(impl));
}

std::string_view CalendarSystem::kind() const noexcept { return impl_ ? std::string_view(impl_->kind) : "gregorian"; }

std::optional<Date> CalendarSystem::to_gregorian(std::int32_t year, std::uint32_t month, std::uint32_t day) const {
    if (!impl_) {
        if (month < 1 || month > 12 || day < 1 || day > calendar::days_in_month(year, month)) return std::nullopt;
        return Date(year, month, day);
    }
    if (month > 255 || day > 255) return std::nullopt;
    const YearTable* table = year_table(*impl_, year);
    if (!table || month < 1 || month > table->months()) return std::nullopt;
    const std::int64_t first = table->starts[month - 1];
    if (day < 1 || std::int64_t{day} > table->starts[month] - first) return std::nullopt;
    return calendar::civil_from_days(first + day - 1);
}

SystemDate CalendarSystem::from_gregorian(const Date& date) const {
    const SystemDate unchanged{date.year, date.month, date.day};
    if (!impl_ || date.month >= 256 || date.day >= 256 || !is_iso_date(date)) return unchanged;
    const std::int64_t days = calendar::days_from_civil(date);
    const auto in_year = [days](std::int32_t year, const YearTable& table) -> SystemDate {
        const auto next = std::upper_bound(table.starts.begin(), table.starts.end(), days);
        const auto month = static_cast<std::uint32_t>(next - table.starts.begin());
        return {year, month, static_cast<std::uint32_t>(days - *(next - 1) + 1)};
    };
    // Every cell of a month grid asks in turn, and a year's table spans the whole year, so the last
    // years found (a page shows several systems at once) answer most asks without the calendar
    // computing fields.
    struct RecentYear {
        std::uint64_t uid = 0;
        std::int32_t year = 0;
        YearTable table;
    };
    thread_local std::array<RecentYear, 4> recent;
    thread_local std::size_t oldest = 0;
    for (const RecentYear& r : recent) {
        if (r.uid == impl_->uid && days >= r.table.starts.front() && days < r.table.starts.back()) {
            return in_year(r.year, r.table);
        }
    }
    icu::Calendar& cal = *working_calendar(*impl_);
    UErrorCode status = U_ZERO_ERROR;
    cal.setTime(static_cast<double>(days) * MS_PER_DAY, status);
    const std::int32_t ext = cal.get(UCAL_EXTENDED_YEAR, status);
    if (U_FAILURE(status)) return unchanged;
    const auto year = static_cast<std::int32_t>(std::int64_t{ext} - impl_->related_offset);
    const YearTable* table = year_table(*impl_, year);
    if (!table || days < table->starts.front() || days >= table->starts.back()) return unchanged;
    RecentYear& slot = recent[oldest];
    oldest = (oldest + 1) % recent.size();
    slot.uid = impl_->uid;
    slot.year = year;
    slot.table.starts.assign(table->starts.begin(), table->starts.end());
    return in_year(year, *table);
}

std::uint32_t CalendarSystem::days_in_month(std::int32_t year, std::uint32_t month) const {
    if (impl_ && month >= 1 && month <= 255) {
        if (const YearTable* table = year_table(*impl_, year); table && month <= table->months()) {
            return static_cast<std::uint32_t>(table->starts[month] - table->starts[month - 1]);
        }
    }
    return calendar::days_in_month(year, month);
}

unsigned CalendarSystem::first_weekday(std::int32_t year, std::uint32_t month) const {
    if (impl_ && month >= 1 && month <= 255) {
        if (const YearTable* table = year_table(*impl_, year); table && month <= table->months()) {
            return calendar::weekday_index(calendar::civil_from_days(table->starts[month - 1]));
        }
    }
    return calendar::first_weekday(year, month);
}

std::pair<std::int32_t, std::uint32_t> CalendarSystem::add_months(std::int32_t year, std::uint32_t month,
                                                                  std::int32_t delta) const {
    if (!impl_) return calendar::add_months(year, month, delta);
    const auto months_of = [this](std::int32_t y) {
        const YearTable* table = year_table(*impl_, y);
        return table ? table->months() : 12u;
    };
    for (std::int64_t i = 0; i < std::abs(std::int64_t{delta}); ++i) {
        if (delta > 0) {
            if (month >= months_of(year)) {
                ++year;
                month = 1;
            } else {
                ++month;
            }
        } else if (month > 1) {
            --month;
        } else {
            --year;
            month = months_of(year);
        }
    }
    return {year, month};
}

Date CalendarSystem::add_years(const Date& date, std::int32_t years) const {
    if (!impl_) {
        const auto year = static_cast<std::int32_t>(std::int64_t{date.year} + years);
        return Date(year, date.month, std::min(date.day, calendar::days_in_month(year, date.month)));
    }
    if (!is_iso_date(date)) return date;
    icu::Calendar& cal = *working_calendar(*impl_);
    UErrorCode status = U_ZERO_ERROR;
    cal.setTime(static_cast<double>(calendar::days_from_civil(date)) * MS_PER_DAY, status);
    cal.add(UCAL_EXTENDED_YEAR, years, status);
    const double t = cal.getTime(status);
    if (U_FAILURE(status)) return date;
    return calendar::civil_from_days(floor_days(t));
}

namespace calendar_system {

const CalendarSystem& system() {
    static const CalendarSystem resolved = [] {
        for (const std::string& tag : system_locale_tags()) {
            if (auto system = CalendarSystem::for_locale(tag)) return std::move(*system);
        }
        auto fallback = CalendarSystem::for_locale("en-US");
        ORVANE_INVARIANT(fallback.has_value(), "en-US is a valid locale");
        return std::move(*fallback);
    }();
    return resolved;
}

}  // namespace calendar_system
}  // namespace orvane
