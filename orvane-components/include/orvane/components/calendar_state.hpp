#pragma once
// The caller-owned record of a month-grid calendar (and of the date picker around one): which part of
// the calendar is shown and which dates are selected. The caller creates it once as an entity
// (`app.make<CalendarState>(app)`), hands it to every frame's `Calendar` and may read or write it at
// any time, notifying after a write. The view fields are Gregorian whatever system the grid draws.

#include <cstdint>
#include <optional>
#include <vector>

#include "orvane/components/civil_date.hpp"
#include "orvane/types.hpp"
#include "ui/shared_string.hpp"

namespace ui {
class App;
}

namespace orvane {

// The view anchor both calendar records keep: the Gregorian date the visible range derives from, and
// whether the user drove the view.
struct ViewAnchor {
    std::int32_t view_year = 1970;
    std::uint32_t view_month = 1;
    std::uint32_t view_day = 1;  // the anchor day of week and day views; month views ignore it
    // Set once the user pages, picks or moves the focus out of view; from then on the calendar stops
    // deriving its visible range from the selection. Only a caller clears it.
    bool user_navigated = false;

    // The view anchor; a `view_day` of 0 reads as 1.
    [[nodiscard]] Date anchor() const noexcept;
    // Moves the view to the date and marks the record as user-navigated.
    void set_anchor(const Date& date) noexcept;
    // Moves the view to the date, leaving `user_navigated` as it is.
    void show(const Date& date) noexcept;
};

struct CalendarState : ViewAnchor {
    // The most recently selected date: none exactly when `selected_dates` is empty.
    std::optional<Date> selected;
    std::vector<Date> selected_dates;  // in pick order

    // Today's month, nothing selected.
    explicit CalendarState(const ui::App& app);
    // The date's month, with the date selected.
    [[nodiscard]] static CalendarState with_selected(const ui::App& app, const Date& date);

    // One pick: `Single` selects the date, `Multiple` toggles it, `None` keeps the selection; every
    // mode marks the record as user-navigated.
    void toggle(const Date& date, SelectionMode mode);
};

// What a caller's cell builder is handed for one day cell (read-only; the set may grow).
struct CalendarCellState {
    Date date;
    ui::SharedString formatted_date;  // the day of the month in the grid's calendar system
    bool is_selected = false;         // never on a disabled or unavailable cell
    bool is_unavailable = false;
    bool is_outside_month = false;
    bool is_today = false;
    bool is_disabled = false;
};

}  // namespace orvane
