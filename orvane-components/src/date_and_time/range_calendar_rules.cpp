/*
 * Decides which picks a range accepts and how far it may reach, without reading or writing any
 * interface state. effective_range_constraints walks outward from an open start to narrow the
 * bounds, and its result is meant to be the constraints given to resolve_pick and painted_range.
 * Days are ordered by their day numbers.
 */
#include "orvane/components/range_calendar.hpp"

#include <algorithm>

namespace orvane {

namespace {
std::int64_t day_number(const Date& d) { return calendar::days_from_civil(d); }
}  // namespace

bool range_is_unavailable(const DateConstraints& constraints, const RangeDateUnavailable& predicate, const Date& date,
                          std::optional<Date> anchor) {
    // A range predicate replaces the constraints' own check; the two are not combined.
    if (predicate) return predicate(date, anchor);
    return constraints.is_unavailable(date);
}

bool range_allows(const DateConstraints& constraints, const RangeDateUnavailable& predicate, const Date& date,
                  std::optional<Date> anchor) {
    return !constraints.out_of_range(date) && !range_is_unavailable(constraints, predicate, date, anchor);
}

std::optional<RangePick> resolve_pick(std::optional<Date> start, std::optional<Date> end, const Date& requested,
                                      const DateConstraints& constraints, const RangeDateUnavailable& predicate) {
    // An empty or complete range starts anew, so the predicate is asked without an anchor and the
    // bounds are tested, not clamped.
    if (!start || end) {
        if (!range_allows(constraints, predicate, requested, std::nullopt)) return std::nullopt;
        return RangePick{requested, std::nullopt};
    }
    // The second pick never tests the bounds: the clamp takes their place.
    const Date target = constraints.constrain(requested);
    if (range_is_unavailable(constraints, predicate, target, start)) return std::nullopt;
    // Keeps the ends in order: a start on 10 June and a pick on the 7th give 7 to 10 June. Picking
    // the 10th again gives a one-day range.
    if (day_number(target) < day_number(*start)) return RangePick{target, *start};
    return RangePick{*start, target};
}

std::optional<Date> unavailable_range_boundary(const CalendarSystem& system, const Date& anchor, int direction,
                                               VisibleDuration duration, const DateConstraints& constraints,
                                               const RangeDateUnavailable& predicate) {
    // The search goes no further than one visible page from the anchor, which bounds the number of
    // predicate calls.
    const std::int64_t limit = day_number(calendar_view::page_in(system, duration, PageBehavior::Visible, anchor, direction));
    const std::int64_t origin = day_number(anchor);
    const auto unavailable = [&](std::int64_t day) {
        return range_is_unavailable(constraints, predicate, calendar::civil_from_days(day), anchor);
    };
    for (std::int64_t day = origin + direction; direction > 0 ? day <= limit : day >= limit; day += direction) {
        // Returns the last free day before the obstacle: from 10 June forwards, with the 14th
        // unavailable, that is the 13th.
        if (unavailable(day)) return calendar::civil_from_days(day - direction);
    }
    // Also checks the day just past the limit; if it is unavailable, the limit itself is the
    // boundary.
    if (unavailable(limit + direction)) return calendar::civil_from_days(limit);
    return std::nullopt;
}

DateConstraints effective_range_constraints(const CalendarSystem& system, std::optional<Date> anchor,
                                            VisibleDuration duration, const DateConstraints& constraints,
                                            const RangeDateUnavailable& predicate, bool allows_non_contiguous_ranges) {
    DateConstraints out = constraints;
    // Without an open start or any predicate, or with gaps allowed, there is nothing to narrow.
    if (!anchor || allows_non_contiguous_ranges || (!predicate && !constraints.is_date_unavailable)) return out;
    if (auto lower = unavailable_range_boundary(system, *anchor, -1, duration, constraints, predicate)) {
        // Bounds are only tightened: a minimum of 1 June gives way to a boundary on the 8th, but
        // not the reverse.
        if (!out.min_value || day_number(*lower) > day_number(*out.min_value)) out.min_value = *lower;
    }
    if (auto upper = unavailable_range_boundary(system, *anchor, 1, duration, constraints, predicate)) {
        if (!out.max_value || day_number(*upper) < day_number(*out.max_value)) out.max_value = *upper;
    }
    return out;
}

std::optional<Date> keyboard_range_focus(const Date& picked, const DateConstraints& constraints,
                                         const RangeDateUnavailable& predicate, bool allows_non_contiguous_ranges) {
    // The following day is tried first, the preceding one only if that fails.
    for (const std::int64_t delta : {1, -1}) {
        const Date candidate = calendar::add_days(picked, delta);
        if (constraints.out_of_range(candidate)) continue;
        if (!allows_non_contiguous_ranges && range_is_unavailable(constraints, predicate, candidate, picked)) continue;
        return candidate;
    }
    return std::nullopt;
}

PaintedRange painted_range(std::optional<Date> start, std::optional<Date> end, std::optional<Date> preview,
                           const DateConstraints& effective, const RangeDateUnavailable& predicate) {
    if (start && !end && preview) {
        // Runs the preview through the rules of a real second pick, so it is clamped and ordered
        // alike; a refused one leaves just the start painted.
        if (auto pick = resolve_pick(start, std::nullopt, *preview, effective, predicate)) return {pick->start, pick->end};
        return {start, std::nullopt};
    }
    return {start, end};
}

}  // namespace orvane
