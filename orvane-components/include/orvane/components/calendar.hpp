#pragma once
// The month-grid calendar: a render-once value built every frame and bound to a caller-owned
// `CalendarState`. It shows one or more months side by side (or a run of weeks or days) with previous
// and next buttons and a heading that can open a year picker, and picks single or multiple dates
// within its constraints, by pointer and by keyboard. It may draw another calendar system (its
// `locale` tag's), but every value it takes or reports is a Gregorian `Date`.
//
// It takes no id: its id is "cal" with the state record's entity number, so two calendars over one
// record share their state. Value options seed the record on the first render only; afterwards the
// caller changes the selection by writing the record.

#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "orvane/components/calendar_keys.hpp"
#include "orvane/components/calendar_names.hpp"
#include "orvane/components/calendar_settings.hpp"
#include "orvane/components/calendar_state.hpp"
#include "orvane/components/calendar_system.hpp"
#include "orvane/components/calendar_view.hpp"
#include "orvane/components/civil_date.hpp"
#include "orvane/components/date_constraints.hpp"
#include "orvane/components/parent.hpp"
#include "orvane/components/sx.hpp"
#include "orvane/types.hpp"
#include "ui/app.hpp"
#include "ui/callback.hpp"
#include "ui/color.hpp"
#include "ui/element.hpp"
#include "ui/shared_string.hpp"

namespace orvane {

// Told the picked date after every accepted pick (always present, even when the pick removed it).
using OnDateChange = ui::Callback<void(std::optional<Date>, ui::Window&, ui::App&)>;
// Told the selected dates after every accepted pick.
using OnDatesChange = ui::Callback<void(const std::vector<Date>&, ui::Window&, ui::App&)>;
// Replaces the day label of every cell.
using CalendarCellBuilder = ui::Callback<ui::AnyElement(const CalendarCellState&)>;

class [[nodiscard]] Calendar : public util::Styled<Calendar>, public CalendarSettings<Calendar> {
public:
    explicit Calendar(ui::Handle<CalendarState> state);
    Calendar(Calendar&&) noexcept = default;
    Calendar& operator=(Calendar&& other) noexcept;
    ~Calendar();

    // Seeds, first render only: `value` (an explicit none is the controlled empty selection) outranks
    // `values`, then `default_values`, then `default_value`.
    Calendar&& value(std::optional<Date> date) &&;
    Calendar&& values(std::vector<Date> dates) &&;
    Calendar&& default_value(Date date) &&;
    Calendar&& default_values(std::vector<Date> dates) &&;
    Calendar&& selection_mode(SelectionMode mode) &&;
    Calendar&& is_date_unavailable(DatePredicate predicate) &&;
    // Replaces the five constraint fields, then fills missing bounds with 1900-01-01 and 2099-12-31.
    Calendar&& constraints(DateConstraints constraints) &&;
    Calendar&& cell(CalendarCellBuilder builder) &&;
    Calendar&& nav_icons(ui::SharedString previous, ui::SharedString next) &&;
    Calendar&& on_change(OnDateChange handler) &&;
    Calendar&& on_change_all(OnDatesChange handler) &&;

    ui::AnyElement render(ui::Window& window, ui::App& app) &&;

    struct Fields {
        ui::Handle<CalendarState> state;
        ui::ElementId id;
        std::optional<std::optional<Date>> value;
        std::optional<std::vector<Date>> values;
        std::optional<Date> default_value;
        std::optional<std::vector<Date>> default_values;
        SelectionMode selection_mode = SelectionMode::Single;
        CalendarCellBuilder cell;
        std::optional<std::pair<ui::SharedString, ui::SharedString>> nav_icons;
        OnDateChange on_change;
        OnDatesChange on_change_all;
    };

private:
    util::Record<Fields> f_;
};

}  // namespace orvane
