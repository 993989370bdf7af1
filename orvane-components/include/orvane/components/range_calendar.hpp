#pragma once
// The range calendar: a start and an end date picked in two steps on month grids (or a run of weeks
// or days), bound to a caller-owned `DateRangeState`. The first accepted press anchors the range, the
// second completes it; in between, the days from the anchor to the day under the pointer or the
// keyboard cursor preview as part of it.
//
// The selection rules are free functions of dates and a constraint set: which press is accepted, how
// the pair is ordered, which dates are unavailable while a range is open, how the unavailable days
// nearest the anchor become temporary bounds (so a range never spans them unless non-contiguous ranges
// are allowed), where the keyboard cursor hops after a first pick and which ends the preview paints.
// A pointer press and Enter or Space go through the same rule, `resolve_pick`.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>

#include "orvane/components/calendar_keys.hpp"
#include "orvane/components/calendar_settings.hpp"
#include "orvane/components/calendar_system.hpp"
#include "orvane/components/calendar_view.hpp"
#include "orvane/components/civil_date.hpp"
#include "orvane/components/date_constraints.hpp"
#include "orvane/components/date_picker/range.hpp"
#include "orvane/components/parent.hpp"
#include "orvane/components/sx.hpp"
#include "ui/app.hpp"
#include "ui/callback.hpp"
#include "ui/color.hpp"
#include "ui/element.hpp"
#include "ui/shared_string.hpp"

namespace orvane {

// True when the date cannot be picked; the anchor is the start while a range is open.
using RangeDateUnavailable = ui::Callback<bool(const Date&, std::optional<Date> anchor)>;
// Told the start and the end (start ≤ end) when a pick completes a range.
using OnRangeChange = ui::Callback<void(const Date&, const Date&, ui::Window&, ui::App&)>;

// An accepted pick: the new start and, when the pick completed the range, the end.
struct RangePick {
    Date start;
    std::optional<Date> end;
    friend constexpr bool operator==(const RangePick&, const RangePick&) = default;
};

// The ends a frame paints: the start cap and the (preview) end cap.
struct PaintedRange {
    std::optional<Date> start;
    std::optional<Date> end;
    friend constexpr bool operator==(const PaintedRange&, const PaintedRange&) = default;
};

// The range predicate's answer for the date and the anchor when there is a predicate; otherwise the
// constraint set's own predicate, the anchor not consulted.
[[nodiscard]] bool range_is_unavailable(const DateConstraints& constraints, const RangeDateUnavailable& predicate,
                                        const Date& date, std::optional<Date> anchor);
[[nodiscard]] bool range_allows(const DateConstraints& constraints, const RangeDateUnavailable& predicate,
                                const Date& date, std::optional<Date> anchor);
// A first pick (no start, or a complete range) takes an allowed date as the new start; a second pick
// clamps the date into the bounds and orders the pair. None when the press is refused.
[[nodiscard]] std::optional<RangePick> resolve_pick(std::optional<Date> start, std::optional<Date> end,
                                                    const Date& requested, const DateConstraints& constraints,
                                                    const RangeDateUnavailable& predicate);
// The last available day before the first unavailable one on that side of the anchor (−1 past, +1
// future), looking one visible page and one day further; none when there is no barrier.
[[nodiscard]] std::optional<Date> unavailable_range_boundary(const CalendarSystem& system, const Date& anchor,
                                                             int direction, VisibleDuration duration,
                                                             const DateConstraints& constraints,
                                                             const RangeDateUnavailable& predicate);
// The constraint set with its bounds tightened to the barriers around an open range's anchor.
[[nodiscard]] DateConstraints effective_range_constraints(const CalendarSystem& system, std::optional<Date> anchor,
                                                          VisibleDuration duration, const DateConstraints& constraints,
                                                          const RangeDateUnavailable& predicate,
                                                          bool allows_non_contiguous_ranges);
// Where the keyboard cursor hops after a first pick: the day after, else the day before; none when
// both are out of range or (for contiguous ranges) unavailable.
[[nodiscard]] std::optional<Date> keyboard_range_focus(const Date& picked, const DateConstraints& constraints,
                                                       const RangeDateUnavailable& predicate,
                                                       bool allows_non_contiguous_ranges);
// The ends to paint: with an open range and a preview date, the pair a pick of the preview date would
// make (only the start when it would be refused); otherwise the stored ends.
[[nodiscard]] PaintedRange painted_range(std::optional<Date> start, std::optional<Date> end,
                                         std::optional<Date> preview, const DateConstraints& effective,
                                         const RangeDateUnavailable& predicate);

// A day cell's place in its row of seven.
struct CellSlot {
    std::size_t column = 0;
    std::size_t columns = 7;
    [[nodiscard]] bool is_first() const noexcept { return column == 0; }
    [[nodiscard]] bool is_last() const noexcept { return column + 1 == columns; }
};

// What a caller's cell builder is handed for one day (read-only; the set may grow).
struct RangeCalendarCellState {
    Date date;
    ui::SharedString formatted_date;  // the day of the month in the grid's calendar system
    bool is_selected = false;         // an end or inside the painted range; never when disabled or unavailable
    bool is_selection_start = false;
    bool is_selection_end = false;
    bool is_unavailable = false;
    bool is_outside_month = false;
    bool is_today = false;
    bool is_disabled = false;
};

using RangeCalendarCellBuilder = ui::Callback<ui::AnyElement(const RangeCalendarCellState&)>;

// The range calendar. Like the month-grid calendar it takes no id: its id is "range-cal" with the
// state record's entity number. `value` and `default_value` seed the record once; afterwards the
// caller writes the record.
class [[nodiscard]] RangeCalendar : public util::Styled<RangeCalendar>, public CalendarSettings<RangeCalendar> {
public:
    explicit RangeCalendar(ui::Handle<DateRangeState> state);
    RangeCalendar(RangeCalendar&&) noexcept = default;
    RangeCalendar& operator=(RangeCalendar&& other) noexcept;
    ~RangeCalendar();

    // Seeds each end exactly as given (a lone end stays lone); outranks `default_value`. Without a
    // `selection_alignment`, a complete range that would overflow a window centred on its start is
    // framed from its start.
    RangeCalendar&& value(std::optional<Date> start, std::optional<Date> end) &&;
    RangeCalendar&& default_value(Date start, Date end) &&;
    // The range predicate; clears the constraint set's own.
    RangeCalendar&& is_date_unavailable(RangeDateUnavailable predicate) &&;
    // Replaces the constraint fields, fills missing bounds with the calendar's, clears the range predicate.
    RangeCalendar&& constraints(DateConstraints constraints) &&;
    RangeCalendar&& allows_non_contiguous_ranges(bool on) &&;
    RangeCalendar&& cell(RangeCalendarCellBuilder builder) &&;
    RangeCalendar&& on_change(OnRangeChange handler) &&;

    ui::AnyElement render(ui::Window& window, ui::App& app) &&;

    struct Fields {
        ui::Handle<DateRangeState> state;
        ui::ElementId id;
        RangeDateUnavailable range_unavailable;
        std::optional<std::pair<std::optional<Date>, std::optional<Date>>> value;
        std::optional<std::pair<Date, Date>> default_value;
        bool allows_non_contiguous_ranges = false;
        RangeCalendarCellBuilder cell;
        OnRangeChange on_change;
    };

private:
    util::Record<Fields> f_;
};

}  // namespace orvane
