#pragma once
// The settings the month-grid calendar and the range calendar share, and their chained setters: the
// constraints, the calendar system, the view and paging, the focused date, the year picker, the
// states and the colours. Each calendar adds its own selection settings.

#include <cstdint>
#include <optional>
#include <string_view>

#include "orvane/components/calendar_keys.hpp"
#include "orvane/components/calendar_system.hpp"
#include "orvane/components/calendar_view.hpp"
#include "orvane/components/civil_date.hpp"
#include "orvane/components/date_constraints.hpp"
#include "orvane/components/library.hpp"
#include "orvane/components/parent.hpp"
#include "ui/color.hpp"

namespace orvane {

struct CalendarCommon {
    // The calendars never run past 1900-01-01 and 2099-12-31 unless the caller names a wider bound.
    DateConstraints constraints = DateConstraints().with_velora_calendar_bounds();
    std::optional<CalendarSystem> system;  // none: the process-wide system
    std::optional<Date> focused_value;
    OnFocusChange on_focus_change;
    VisibleDuration visible_duration;
    PageBehavior page_behavior = PageBehavior::Visible;
    std::optional<SelectionAlignment> selection_alignment;
    bool year_picker = false;
    std::optional<bool> is_year_picker_open;
    bool default_year_picker_open = false;
    std::optional<std::uint32_t> visible_years;
    std::int32_t offset = 0;
    OnOpenChange on_year_picker_open_change;
    bool is_invalid = false;
    bool is_disabled = false;
    bool is_read_only = false;
    DatePredicate cell_indicator;
    std::optional<ui::Hsla> nav_hover_bg;
    std::optional<ui::Hsla> year_hover_bg;
    std::optional<ui::Hsla> day_hover_bg;
    bool inert = false;
    bool autofocus_grid = false;

    // Whether the headings open the year picker: not when the flag is the caller's and nobody hears
    // of a press.
    [[nodiscard]] bool heading_opens_picker() const {
        return year_picker && (!is_year_picker_open || on_year_picker_open_change);
    }
};

template <class D>
class CalendarSettings {
public:
    D&& min_value(Date date) && { return set([&] { s_.constraints.min_value = date; }); }
    D&& max_value(Date date) && { return set([&] { s_.constraints.max_value = date; }); }
    D&& first_day_of_week(Weekday day) && { return set([&] { s_.constraints.first_day_of_week = day; }); }
    D&& weeks_in_month(std::uint32_t rows) && { return set([&] { s_.constraints.weeks_in_month = rows; }); }
    // Draws the grid in the tag's calendar and heads it in its language; a malformed tag leaves the
    // process-wide system in charge.
    D&& locale(std::string_view tag) && { return set([&] { s_.system = CalendarSystem::for_locale(tag); }); }
    // A controlled focused date: clamped into the constraints, it wears the ring and moves only by the
    // caller; key moves are reported.
    D&& focused_value(Date date) && { return set([&] { s_.focused_value = date; }); }
    D&& on_focus_change(OnFocusChange handler) && { return set([&] { s_.on_focus_change = std::move(handler); }); }
    D&& visible_duration(VisibleDuration duration) && { return set([&] { s_.visible_duration = duration; }); }
    D&& page_behavior(PageBehavior behavior) && { return set([&] { s_.page_behavior = behavior; }); }
    D&& selection_alignment(SelectionAlignment alignment) && { return set([&] { s_.selection_alignment = alignment; }); }
    D&& year_picker(bool on) && { return set([&] { s_.year_picker = on; }); }
    // A controlled open flag; also turns the year picker on.
    D&& is_year_picker_open(bool open) && { return set([&] { s_.is_year_picker_open = open; s_.year_picker = true; }); }
    D&& default_year_picker_open(bool open) && {
        return set([&] { s_.default_year_picker_open = open; s_.year_picker = true; });
    }
    D&& visible_years(std::uint32_t count) && { return set([&] { s_.visible_years = count; }); }
    // Shifts the month each heading names; the grid stays.
    D&& offset(std::int32_t months) && { return set([&] { s_.offset = months; }); }
    D&& on_year_picker_open_change(OnOpenChange handler) && {
        return set([&] { s_.on_year_picker_open_change = std::move(handler); });
    }
    D&& is_invalid(bool on) && { return set([&] { s_.is_invalid = on; }); }
    D&& is_disabled(bool on) && { return set([&] { s_.is_disabled = on; }); }
    D&& is_read_only(bool on) && { return set([&] { s_.is_read_only = on; }); }
    D&& cell_indicator(DatePredicate marks) && { return set([&] { s_.cell_indicator = std::move(marks); }); }
    D&& nav_hover_bg(ui::Hsla color) && { return set([&] { s_.nav_hover_bg = color; }); }
    D&& year_hover_bg(ui::Hsla color) && { return set([&] { s_.year_hover_bg = color; }); }
    D&& day_hover_bg(ui::Hsla color) && { return set([&] { s_.day_hover_bg = color; }); }
    // The library's pickers alone: paint normally but take no input (a closing panel), and take the
    // focus into the grid on the first render. A calendar of an application's never takes the focus.
    D&& inert(bool on, LibraryKey) && { return set([&] { s_.inert = on; }); }
    D&& autofocus_grid(bool on, LibraryKey) && { return set([&] { s_.autofocus_grid = on; }); }

protected:
    // A record, as a builder's own settings are: a picker assigns its calendar from a setter's result
    // (`cal = std::move(cal).locale(tag)`), which would otherwise empty the system's tag.
    util::Record<CalendarCommon> s_;

private:
    template <class F>
    D&& set(F&& write) {
        write();
        return static_cast<D&&>(*this);
    }
};

}  // namespace orvane
