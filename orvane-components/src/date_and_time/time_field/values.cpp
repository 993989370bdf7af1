// Time values, their segment arithmetic and the time state's editing steps.

#include <algorithm>

#include <fmt/format.h>

#include "orvane/components/i18n.hpp"
#include "orvane/components/time_field.hpp"

namespace orvane {

namespace {

// ((v + delta) mod n + n) mod n, in 64 bits so no delta overflows.
std::uint32_t wrap(std::uint32_t value, std::int32_t delta, std::int64_t n) {
    // C++ takes the sign of the dividend for %, so stepping 0 by -1 with n = 24 gives r = -1 here.
    // Adding n and reducing again turns that into 23, while a non-negative r comes through
    // unchanged.
    const std::int64_t r = (static_cast<std::int64_t>(value) + delta) % n;
    return static_cast<std::uint32_t>((r + n) % n);
}

}  // namespace

// Hours 0 and 12 both leave remainder 0 and read as 12, so 0 gives 12 AM, 12 gives 12 PM and 13
// gives 1 PM.
std::pair<std::uint32_t, std::string_view> Time::twelve_hour() const noexcept {
    const std::uint32_t h = hour % 12;
    return {h == 0 ? 12 : h, hour < 12 ? "AM" : "PM"};
}

std::string_view HourCycle::label() const noexcept {
    switch (value_) {
    case H12: return "12-hour";
    case H24: return "24-hour";
    }
    return {};
}

HourCycle HourCycle::system_default() { return system_time_format().hour_cycle; }

ui::SharedString TimeSegment::a11y_label(const ui::App& app) const {
    switch (value_) {
    case Hour: return i18n::ui_string(UiString::Hour, app);
    case Minute: return i18n::ui_string(UiString::Minute, app);
    case Second: return i18n::ui_string(UiString::Second, app);
    case Meridiem: return i18n::ui_string(UiString::DayPeriod, app);
    }
    return {};
}

// The hour is present at every granularity and the day period, when shown, comes last. The result
// is the list that sync_segment_order, edit_focused and clear_focused work on.
std::vector<TimeSegment> TimeSegment::order(TimeGranularity granularity, bool twelve_hour) {
    std::vector<TimeSegment> out{Hour};
    if (granularity != TimeGranularity::Hour) out.push_back(Minute);
    if (granularity == TimeGranularity::Second) out.push_back(Second);
    if (twelve_hour) out.push_back(Meridiem);
    return out;
}

// Puts a typed number into one segment. Unlike bump, it clamps out-of-range input instead of
// wrapping it: 75 minutes becomes 59. The other segments keep their values, and the second is
// carried over by hand because Time(hour, minute) does not receive it.
Time TimeSegment::with_value(const Time& time, std::uint32_t value, bool twelve_hour, bool zero_based) const noexcept {
    switch (value_) {
    case Hour: {
        if (!twelve_hour) return Time(std::min(value, 23u), time.minute).with_second(time.second);
        // Reduces the entry to an offset of 0 to 11 within the half day; the next line adds back
        // the half the old time was in. On a 1 to 12 clock at 15:00, typing 12 gives 12 % 12 = 0
        // and then hour 12, while typing 0 is raised to 1 and gives hour 13.
        const std::uint32_t base = zero_based ? std::min(value, 11u) : std::clamp(value, 1u, 12u) % 12;
        return Time(base + (time.hour >= 12 ? 12 : 0), time.minute).with_second(time.second);
    }
    case Minute: return Time(time.hour, std::min(value, 59u)).with_second(time.second);
    case Second: return Time(time.hour, time.minute).with_second(std::min(value, 59u));
    // The day period takes no number, so the time comes back unchanged.
    case Meridiem: return time;
    }
    return time;
}

// Steps one segment without carrying into its neighbours: 10:59 plus one minute is 10:00.
Time bump(const Time& time, TimeSegment segment, std::int32_t delta) noexcept {
    Time t = time;
    switch (segment) {
    case TimeSegment::Hour: t.hour = wrap(time.hour, delta, 24); break;
    case TimeSegment::Minute: t.minute = wrap(time.minute, delta, 60); break;
    case TimeSegment::Second: t.second = wrap(time.second, delta, 60); break;
    // The day period has two states, so a step flips it whatever the size or sign of delta.
    case TimeSegment::Meridiem: t.hour = (time.hour + 12) % 24; break;
    }
    return t;
}

// The upper bound is applied last, so if min lies after max the result is max. An absent bound
// leaves its side open.
Time clamp_time(const Time& time, const std::optional<Time>& min, const std::optional<Time>& max) noexcept {
    Time t = time;
    if (min && t.total_seconds() < min->total_seconds()) t = *min;
    if (max && t.total_seconds() > max->total_seconds()) t = *max;
    return t;
}

std::string pad2(std::uint32_t value, bool pad) { return pad ? fmt::format("{:02}", value) : fmt::format("{}", value); }

std::string time_form_text(const std::optional<Time>& time, TimeGranularity granularity) {
    if (!time) return {};
    if (granularity == TimeGranularity::Second) return fmt::format("{:02}:{:02}:{:02}", time->hour, time->minute, time->second);
    return fmt::format("{:02}:{:02}", time->hour, time->minute);
}

std::string time_segment_text(TimeSegment segment, const std::optional<Time>& time, bool cleared,
                              const RegionalTimePattern& pattern, bool twelve_hour, bool force_hour_zero) {
    // A cleared day period still names the morning; with no time at all everything is empty.
    if (cleared) return segment == TimeSegment::Meridiem ? pattern.am : std::string("--");
    if (!time) return "--";
    switch (segment) {
    case TimeSegment::Hour: {
        // Midnight on a twelve-hour clock shows as 0 under a zero-based pattern and as 12
        // otherwise.
        const std::uint32_t hour =
            !twelve_hour ? time->hour : pattern.hour_zero_based ? time->hour % 12 : time->twelve_hour().first;
        return pad2(hour, force_hour_zero || pattern.hour_has_leading_zero);
    }
    case TimeSegment::Minute: return pad2(time->minute, pattern.minute_has_leading_zero);
    case TimeSegment::Second: return pad2(time->second, pattern.second_has_leading_zero);
    case TimeSegment::Meridiem: return time->hour < 12 ? pattern.am : pattern.pm;
    }
    return {};
}

// ---- TimeState

TimeState::TimeState(ui::App& app) : focus_handle_(app.focus_handle()) {}

// Starts the committed, initial and displayed times equal, with no segment cleared.
TimeState TimeState::with_value(ui::App& app, Time time) {
    TimeState state(app);
    state.value = time;
    state.initial_value_ = time;
    state.display_value_ = time;
    return state;
}

bool TimeState::is_cleared(TimeSegment segment) const {
    return std::find(cleared_.begin(), cleared_.end(), segment) != cleared_.end();
}

void TimeState::mark_cleared(TimeSegment segment) {
    if (!is_cleared(segment)) cleared_.push_back(segment);
}

// With nothing displayed the seed itself is stepped, so a seed of 09:00 with the hour focused and
// delta 1 gives 10:00. Only the focused segment loses its cleared mark; others stay blank.
void TimeState::bump_focused_from(std::int32_t delta, Time seed) {
    const Time next = bump(display_value_.value_or(seed), focused, delta);
    value = display_value_ = next;
    std::erase(cleared_, focused);
}

void TimeState::set_uncontrolled_value(std::optional<Time> time) {
    value = display_value_ = time;
    cleared_.clear();
}

// The outer optional tells whether a controlled value was ever given, the inner one whether it
// holds a time. Passing the same time again leaves the display and cleared marks alone, so a
// half-finished edit survives, while value is set on every call.
void TimeState::sync_controlled(std::optional<Time> time) {
    if (last_controlled_ != std::optional<std::optional<Time>>(time)) {
        last_controlled_ = time;
        display_value_ = time;
        cleared_.clear();
    }
    value = time;
}

// Shows a value assigned directly to the state. Cleared segments mean an edit is under way with
// the display ahead of value, so nothing is copied then.
void TimeState::sync_external_value() {
    if (!last_controlled_ && cleared_.empty() && display_value_ != value) display_value_ = value;
}

// Focus moves to the first segment on the first call, or when its segment has gone, as the day
// period does after a switch to 24-hour time.
void TimeState::sync_segment_order(const std::vector<TimeSegment>& order) {
    if (order == segment_order_ || order.empty()) return;
    if (segment_order_.empty() || std::find(order.begin(), order.end(), focused) == order.end()) focused = order.front();
    segment_order_ = order;
}

bool TimeState::visible_is_complete(const std::vector<TimeSegment>& shown) const {
    return std::none_of(shown.begin(), shown.end(), [&](TimeSegment s) { return is_cleared(s); });
}

// Returns true once no shown segment is blank. With hour and minute shown in an empty field,
// entering the hour returns false because the minute is still marked, and entering the minute then
// returns true.
bool TimeState::edit_focused(Time time, const std::vector<TimeSegment>& shown) {
    if (!display_value_) {
        for (TimeSegment s : shown) mark_cleared(s);
    }
    display_value_ = time;
    std::erase(cleared_, focused);
    if (!visible_is_complete(shown)) return false;
    // A controlled state does not keep the finished edit: it returns to the last time it was given
    // until sync_controlled brings another.
    if (last_controlled_) {
        value = display_value_ = *last_controlled_;
        cleared_.clear();
    } else {
        set_uncontrolled_value(time);
    }
    return true;
}

// Returns true only when the last shown segment has been blanked. Until then value is untouched
// and the display keeps its time under the cleared marks.
bool TimeState::clear_focused(const std::vector<TimeSegment>& shown) {
    if (!display_value_) return false;
    mark_cleared(focused);
    if (!std::all_of(shown.begin(), shown.end(), [&](TimeSegment s) { return is_cleared(s); })) return false;
    // A controlled time is put back. If the controlled value is itself empty, the other branch
    // gives the same empty result.
    if (last_controlled_ && *last_controlled_) {
        value = display_value_ = *last_controlled_;
        cleared_.clear();
    } else {
        set_uncontrolled_value(std::nullopt);
    }
    return true;
}

}  // namespace orvane
