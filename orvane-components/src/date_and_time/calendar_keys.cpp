/*
 * Turns key presses into dates for the day grid and into years for the year picker.
 * DayGrid::key_target settles the arrows itself, alike in every view, and passes other keys to one
 * helper per duration unit; no value means the key moves nothing. anchor_after_key takes the date
 * the focus lands on and gives the anchor to go with it. Both only return dates, while
 * on_year_picker_keys installs a listener that writes handles, moves the focus and runs callbacks.
 */
#include "orvane/components/calendar_keys.hpp"

#include <algorithm>
#include <memory>

#include "ui/window.hpp"

namespace orvane::calendar_keys {

namespace {

// Zero doubles as "not a page key", which the helpers below turn into no target.
int page_direction(std::string_view key) { return key == "pageup" ? -1 : key == "pagedown" ? 1 : 0; }

// Fixed to one month and single paging, so the step ignores the grid's own duration and page
// behaviour.
Date month_step(const DayGrid& grid, const Date& at, int dir) {
    return calendar_view::page_in(grid.system, VisibleDuration::months(1), PageBehavior::Single, at, dir);
}

// Shared by day_view_target and anchor_after_key so that focus and window move equally far. For a
// five-day view this is 1 under PageBehavior::Single, else 5.
std::int64_t day_page(const DayGrid& grid) {
    return grid.page_behavior == PageBehavior::Single ? 1 : grid.duration.count();
}

std::optional<Date> month_view_target(const DayGrid& grid, std::string_view key, const Date& at, bool shift) {
    if (key == "home" || key == "end") {
        const SystemDate s = grid.system.from_gregorian(at);
        const std::uint32_t day = key == "home" ? 1 : grid.system.days_in_month(s.year, s.month);
        // Month ends are those of the grid's calendar system, not the Gregorian ones. Where the
        // system has no such day the result is `at` itself, so the key still has a target.
        return grid.system.to_gregorian(s.year, s.month, day).value_or(at);
    }
    const int dir = page_direction(key);
    if (dir == 0) return std::nullopt;
    return shift ? grid.system.add_years(at, dir) : month_step(grid, at, dir);
}

std::optional<Date> week_view_target(const DayGrid& grid, std::string_view key, const Date& at, bool shift) {
    // Home and End count the week from the system week start, not from the grid's first day.
    if (key == "home") return week_start(at, system_week_start());
    if (key == "end") return calendar::add_days(week_start(at, system_week_start()), 6);
    const int dir = page_direction(key);
    if (dir == 0) return std::nullopt;
    // Shift widens the page from a week to a month, as it widens a month to a year in the month
    // view.
    return shift ? month_step(grid, at, dir) : calendar::add_days(at, 7 * dir);
}

std::optional<Date> day_view_target(const DayGrid& grid, std::string_view key, const Date& at) {
    if (key == "home") return grid.visible_start;
    if (key == "end") return grid.visible_end;
    const int dir = page_direction(key);
    if (dir == 0) return std::nullopt;
    return calendar::add_days(at, dir * day_page(grid));
}

}  // namespace

std::optional<Date> DayGrid::key_target(std::string_view key, const Date& at, bool shift) const {
    if (key == "left") return calendar::add_days(at, -1);
    if (key == "right") return calendar::add_days(at, 1);
    if (key == "up") return calendar::add_days(at, -7);
    if (key == "down") return calendar::add_days(at, 7);
    switch (duration.unit()) {
        case VisibleDuration::Unit::Months: return month_view_target(*this, key, at, shift);
        case VisibleDuration::Unit::Weeks: return week_view_target(*this, key, at, shift);
        case VisibleDuration::Unit::Days: return day_view_target(*this, key, at);
    }
    return std::nullopt;
}

Date DayGrid::anchor_after_key(std::string_view key, const Date& next, bool) const {
    // Paging a day view moves the window with the focus, so the focus keeps its place in it.
    if (const int dir = page_direction(key); dir != 0 && duration.unit() == VisibleDuration::Unit::Days) {
        // With a three-day page, anchor on the 10th and focus on the 11th, pagedown gives anchor
        // 13 and focus 14: still the second day.
        return calendar::add_days(anchor, dir * day_page(*this));
    }
    return calendar_view::anchor_following_focus_in(system, duration, first_day, anchor, visible_start, visible_end,
                                                    next);
}

ui::Div on_year_picker_keys(ui::Div element, YearPickerKeys keys) {
    auto shared = std::make_shared<const YearPickerKeys>(std::move(keys));
    return std::move(element).on_key_down([shared](const ui::KeyDownEvent& event, ui::Window& window, ui::App& app) {
        const YearPickerKeys& k = *shared;
        // Only the picker's own focus counts; otherwise the event passes on untouched.
        if (!k.focus.is_focused(window)) return;
        const std::string_view key = event.keystroke.key.view();
        if (key == "escape") {
            // Without an own flag the open state lives with the caller, and on_open is the only
            // word it gets of the closing.
            if (k.own) {
                k.own->update(app, [](bool& open, ui::Context<bool>& cx) {
                    open = false;
                    cx.notify();
                });
            }
            if (k.on_open) k.on_open(false, window, app);
            k.back_to_trigger.focus(window);
            window.stop_propagation();
            return;
        }
        if (key != "left" && key != "right" && key != "up" && key != "down" && key != "home" && key != "end") return;
        // Stopped before a target is sought, so an arrow at the edge of the grid is consumed even
        // though nothing moves.
        window.stop_propagation();
        const std::int32_t current = k.controlled_year.value_or(k.held.read(app).value_or(k.active_year));
        const auto found = std::find(k.years.begin(), k.years.end(), current);
        // A current year outside the list counts as the first one, so right then leads to the
        // second.
        const std::size_t i = found == k.years.end() ? 0 : static_cast<std::size_t>(found - k.years.begin());
        const std::size_t last = k.years.size() - 1;
        std::optional<std::size_t> j;
        if (key == "left" && i > 0) j = i - 1;
        if (key == "right" && i < last) j = i + 1;
        // Rows hold three years. With 12 years and i = 10, up gives 7, while down would need 13 <=
        // 11 and does nothing.
        if (key == "up" && i >= 3) j = i - 3;
        if (key == "down" && i + 3 <= last) j = i + 3;
        if (key == "home") j = 0;
        if (key == "end") j = last;
        if (!j) return;
        const std::int32_t year = k.years[*j];
        // A controlled year is never written here; the move is only reported through on_focus.
        if (!k.controlled_year) {
            k.held.update(app, [year](std::optional<std::int32_t>& held, ui::Context<std::optional<std::int32_t>>& cx) {
                held = year;
                cx.notify();
            });
        }
        if (k.on_focus) {
            const std::int32_t from = k.system.from_gregorian(k.anchor).year;
            // Reports a whole date, the anchor shifted within the calendar system: from year 2026
            // to 2023 it is add_years(anchor, -3).
            k.on_focus(k.system.add_years(k.anchor, year - from), window, app);
        }
    });
}

}  // namespace orvane::calendar_keys
