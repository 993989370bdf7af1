/*
 * Keeps a calendar's view anchor, stored as year, month and day, apart from its selection:
 * toggling a day leaves the anchor alone. set_anchor and toggle mark the view as user-navigated,
 * while show moves it without the mark.
 */
#include "orvane/components/calendar_state.hpp"

#include <algorithm>

namespace orvane {

// A stored day of 0 reads as the first of the month.
Date ViewAnchor::anchor() const noexcept { return Date(view_year, view_month, std::max(view_day, 1u)); }

void ViewAnchor::set_anchor(const Date& date) noexcept {
    show(date);
    user_navigated = true;
}

void ViewAnchor::show(const Date& date) noexcept {
    view_year = date.year;
    view_month = date.month;
    view_day = date.day;
}

CalendarState::CalendarState(const ui::App& app) { show(Date::today(app)); }

CalendarState CalendarState::with_selected(const ui::App& app, const Date& date) {
    CalendarState state(app);
    // Uses show, not set_anchor, so that preselecting a date does not count as navigation.
    state.show(date);
    state.selected = date;
    state.selected_dates = {date};
    return state;
}

void CalendarState::toggle(const Date& date, SelectionMode mode) {
    switch (mode) {
        case SelectionMode::None: break;
        case SelectionMode::Single:
            selected = date;
            selected_dates = {date};
            break;
        case SelectionMode::Multiple:
            if (const auto it = std::find(selected_dates.begin(), selected_dates.end(), date); it != selected_dates.end()) {
                selected_dates.erase(it);
                // `selected` falls back to the latest remaining pick, not the nearest date: after
                // picking 3, 8 and 5, removing 5 selects 8.
                selected = selected_dates.empty() ? std::nullopt : std::optional(selected_dates.back());
            } else {
                selected_dates.push_back(date);
                selected = date;
            }
            break;
    }
    // Runs in every mode, None included.
    user_navigated = true;
}

}  // namespace orvane
