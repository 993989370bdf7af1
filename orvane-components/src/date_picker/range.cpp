/*
 * Keeps the state behind choosing a date range: the day in view, initially today, and the two ends
 * that successive picks fill in.
 */
#include "orvane/components/date_picker/range.hpp"

#include <algorithm>

namespace orvane {

DateRangeState::DateRangeState(const ui::App& app) {
    const Date today = Date::today(app);
    view_year = today.year;
    view_month = today.month;
    view_day = today.day;
}

DateRangeState DateRangeState::with_range(const ui::App& app, std::optional<Date> start, std::optional<Date> end) {
    DateRangeState state(app);
    state.start = start;
    state.end = end;
    return state;
}

// A view day of 0 is raised to 1 so the anchor names a real day.
Date DateRangeState::anchor() const noexcept { return Date(view_year, view_month, std::max(view_day, 1u)); }

void DateRangeState::set_anchor(const Date& date) noexcept {
    view_year = date.year;
    view_month = date.month;
    view_day = date.day;
    user_navigated = true;
}

std::optional<Date> DateRangeState::preview_end() const noexcept {
    if (end) return end;
    return start ? hovered : std::nullopt;
}

// From start 10, picking 7 moves the start to 7, and picking 7 again ends a one-day range. Any
// pick after that begins a new range.
void DateRangeState::pick(const Date& date) noexcept {
    user_navigated = true;
    if (end || !start) {
        start = date;
        end.reset();
    } else if (calendar::days_from_civil(date) < calendar::days_from_civil(*start)) {
        start = date;
    } else {
        end = date;
    }
}

}  // namespace orvane
