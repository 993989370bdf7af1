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

#include <cstdint>
#include <optional>

#include "orvane/components/calendar_system.hpp"
#include "orvane/components/calendar_view.hpp"
#include "orvane/components/civil_date.hpp"
#include "orvane/components/date_constraints.hpp"
#include "ui/callback.hpp"

namespace ui {
class App;
class Window;
}  // namespace ui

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

}  // namespace orvane
