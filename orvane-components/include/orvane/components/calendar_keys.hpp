#pragma once
// The calendars' keyboard map. `DayGrid` answers, for a key pressed in a day grid, where the keyboard
// focus moves and where the view's anchor must go to keep it visible; the calendars build one from
// each frame's view and handle Enter, Space and Escape themselves. `on_year_picker_keys` attaches the
// whole key handling of an open year picker.
//
// Arrows walk by days and weeks; Page Up/Down move by a month (a year with Shift) in month views, by a
// week (a month with Shift) in week views and by the page in day views; Home and End go to the start
// and end of the month, the week or the visible window. Targets ignore the constraints: the calendar
// decides whether to clamp them.

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "orvane/components/calendar_system.hpp"
#include "orvane/components/calendar_view.hpp"
#include "orvane/components/civil_date.hpp"
#include "orvane/components/date_constraints.hpp"
#include "ui/app.hpp"
#include "ui/callback.hpp"
#include "ui/element.hpp"
#include "ui/events.hpp"

namespace orvane {

using OnFocusChange = ui::Callback<void(const Date&, ui::Window&, ui::App&)>;
using OnOpenChange = ui::Callback<void(bool, ui::Window&, ui::App&)>;

namespace calendar_keys {

// One frame's view, as the keys see it.
struct DayGrid {
    CalendarSystem system;
    VisibleDuration duration;
    PageBehavior page_behavior;
    Weekday first_day;
    Date anchor;
    Date visible_start;
    Date visible_end;

    // Where the focus goes from `at`; none when the key does not navigate.
    [[nodiscard]] std::optional<Date> key_target(std::string_view key, const Date& at, bool shift) const;
    // The anchor that keeps `next` visible after the key.
    [[nodiscard]] Date anchor_after_key(std::string_view key, const Date& next, bool shift) const;
};

// What the year picker's key listener works with.
struct YearPickerKeys {
    ui::Handle<std::optional<std::int32_t>> held;  // the year cursor
    ui::FocusHandle focus;                          // the active year cell's
    std::vector<std::int32_t> years;                // never empty
    std::optional<ui::Handle<bool>> own;            // the open flag, when the calendar holds it
    OnOpenChange on_open;
    OnFocusChange on_focus;
    CalendarSystem system;
    std::optional<std::int32_t> controlled_year;  // the year of a caller-controlled focused date
    ui::FocusHandle back_to_trigger;
    std::int32_t active_year = 0;
    Date anchor;
};

// Escape closes the picker and returns the focus to its trigger; arrows, Home and End move the year
// cursor over the window (three years to a row) and report the anchor moved to that year. Enter and
// Space are left to the focused cell's click.
[[nodiscard]] ui::Div on_year_picker_keys(ui::Div element, YearPickerKeys keys);

}  // namespace calendar_keys
}  // namespace orvane
