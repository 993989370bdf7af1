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
#include "orvane/components/calendar_state.hpp"
#include "orvane/components/calendar_system.hpp"
#include "orvane/components/calendar_view.hpp"
#include "orvane/components/civil_date.hpp"
#include "orvane/components/date_constraints.hpp"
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

class [[nodiscard]] Calendar : public util::Styled<Calendar> {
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

    Calendar&& min_value(Date date) &&;
    Calendar&& max_value(Date date) &&;
    Calendar&& is_date_unavailable(DatePredicate predicate) &&;
    Calendar&& first_day_of_week(Weekday day) &&;
    Calendar&& weeks_in_month(std::uint32_t rows) &&;
    // Replaces the five constraint fields, then fills missing bounds with 1900-01-01 and 2099-12-31.
    Calendar&& constraints(DateConstraints constraints) &&;
    // Draws the grid in the tag's calendar and heads it in its language; a malformed tag leaves the
    // process-wide system in charge.
    Calendar&& locale(std::string_view tag) &&;

    Calendar&& visible_duration(VisibleDuration duration) &&;
    Calendar&& page_behavior(PageBehavior behavior) &&;
    Calendar&& selection_alignment(SelectionAlignment alignment) &&;
    // A controlled focused date: it wears the ring and the keyboard moves from it (clamped into the
    // constraints); moves are only reported.
    Calendar&& focused_value(Date date) &&;
    Calendar&& is_disabled(bool on) &&;
    Calendar&& is_read_only(bool on) &&;
    Calendar&& is_invalid(bool on) &&;
    Calendar&& cell(CalendarCellBuilder builder) &&;
    Calendar&& cell_indicator(DatePredicate marks) &&;
    Calendar&& nav_icons(ui::SharedString previous, ui::SharedString next) &&;
    Calendar&& year_picker(bool on) &&;
    // A controlled open flag; also turns the year picker on.
    Calendar&& is_year_picker_open(bool open) &&;
    Calendar&& default_year_picker_open(bool open) &&;
    Calendar&& visible_years(std::uint32_t count) &&;
    // Shifts the month each heading names; the grid stays.
    Calendar&& offset(std::int32_t months) &&;
    Calendar&& on_change(OnDateChange handler) &&;
    Calendar&& on_change_all(OnDatesChange handler) &&;
    Calendar&& on_focus_change(OnFocusChange handler) &&;
    Calendar&& on_year_picker_open_change(OnOpenChange handler) &&;
    Calendar&& nav_hover_bg(ui::Hsla color) &&;
    Calendar&& year_hover_bg(ui::Hsla color) &&;
    Calendar&& day_hover_bg(ui::Hsla color) &&;

    // For the date picker: paint normally but take no input (its closing panel), and take the focus
    // into the grid on the first render.
    Calendar&& inert(bool on) &&;
    Calendar&& autofocus_grid(bool on) &&;

    ui::AnyElement render(ui::Window& window, ui::App& app) &&;

    struct Fields {
        ui::Handle<CalendarState> state;
        ui::ElementId id;
        DateConstraints constraints;
        std::optional<CalendarSystem> system;
        std::optional<std::optional<Date>> value;
        std::optional<std::vector<Date>> values;
        std::optional<Date> default_value;
        std::optional<std::vector<Date>> default_values;
        SelectionMode selection_mode = SelectionMode::Single;
        VisibleDuration visible_duration;
        PageBehavior page_behavior = PageBehavior::Visible;
        SelectionAlignment selection_alignment = SelectionAlignment::Center;
        std::optional<Date> focused_value;
        bool is_disabled = false;
        bool is_read_only = false;
        bool is_invalid = false;
        CalendarCellBuilder cell;
        DatePredicate cell_indicator;
        std::optional<std::pair<ui::SharedString, ui::SharedString>> nav_icons;
        bool year_picker = false;
        std::optional<bool> is_year_picker_open;
        bool default_year_picker_open = false;
        std::optional<std::uint32_t> visible_years;
        std::int32_t offset = 0;
        OnDateChange on_change;
        OnDatesChange on_change_all;
        OnFocusChange on_focus_change;
        OnOpenChange on_year_picker_open_change;
        std::optional<ui::Hsla> nav_hover_bg;
        std::optional<ui::Hsla> year_hover_bg;
        std::optional<ui::Hsla> day_hover_bg;
        bool inert = false;
        bool autofocus_grid = false;
    };

private:
    Fields f_;
};

}  // namespace orvane
