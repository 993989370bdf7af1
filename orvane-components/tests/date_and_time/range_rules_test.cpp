/*
 * Checks the range-selection rules as plain function calls, without a window: what a press
 * resolves to, how far an open range may reach, where the keyboard goes after a first pick and
 * what the preview paints. The tests build a constraint set with `bounds`, add blocked days with
 * `with_unavailable`, and compare the optional dates that come back. An empty range predicate,
 * passed as `{}`, leaves the set's own predicate as the one source of unavailable days. No state
 * is shared between the tests, so their order does not matter.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "calendar_support.hpp"
#include "orvane/components/range_calendar.hpp"

namespace {

using calendar_test::d;
using calendar_test::gregorian;
using calendar_test::system_of;
using orvane::Date;
using orvane::DateConstraints;
using orvane::RangeDateUnavailable;
using orvane::RangePick;
using orvane::VisibleDuration;

// Day numbers make distances plain subtraction, also across a month end: Feb 2 minus Jan 30 is 3.
std::int64_t dn(const Date& date) { return orvane::calendar::days_from_civil(date); }

// Passing none leaves that side of the set open.
DateConstraints bounds(std::optional<Date> lo, std::optional<Date> hi) {
    DateConstraints c;
    c.min_value = lo;
    c.max_value = hi;
    return c;
}

// The predicate captures its own copy of the days, because it is called long after the argument
// list that named them is gone.
DateConstraints with_unavailable(DateConstraints c, std::vector<Date> days) {
    c.is_date_unavailable = [days](const Date& date) { return std::find(days.begin(), days.end(), date) != days.end(); };
    return c;
}

TEST(RangeRules, ResolvingPresses) {
    const DateConstraints c = with_unavailable(bounds(d(2026, 1, 1), d(2026, 1, 31)), {d(2026, 1, 14)});
    struct Case {
        std::optional<Date> start, end;
        Date requested;
        std::optional<RangePick> result;
    };
    // Clamping belongs to the second press alone. With Jan 10 open, Feb 9 is pulled back to Jan 31
    // and closes the range, while Feb 5 as a first pick is refused outright. An unavailable day is
    // refused in both positions, not moved to a neighbour.
    const Case cases[] = {
        {std::nullopt, std::nullopt, d(2026, 1, 10), RangePick{d(2026, 1, 10), std::nullopt}},  // a first pick
        {std::nullopt, std::nullopt, d(2026, 2, 5), std::nullopt},                              // out of range
        {std::nullopt, std::nullopt, d(2026, 1, 14), std::nullopt},                             // unavailable
        {d(2026, 1, 10), std::nullopt, d(2026, 1, 10), RangePick{d(2026, 1, 10), d(2026, 1, 10)}},  // one day
        {d(2026, 1, 10), std::nullopt, d(2026, 1, 4), RangePick{d(2026, 1, 4), d(2026, 1, 10)}},    // ordered
        {d(2026, 1, 10), std::nullopt, d(2026, 2, 9), RangePick{d(2026, 1, 10), d(2026, 1, 31)}},   // clamped
        {d(2026, 1, 10), std::nullopt, d(2026, 1, 14), std::nullopt},
        {d(2026, 1, 10), d(2026, 1, 12), d(2026, 1, 20), RangePick{d(2026, 1, 20), std::nullopt}},  // starts over
        {std::nullopt, d(2026, 1, 12), d(2026, 1, 20), RangePick{d(2026, 1, 20), std::nullopt}},    // a lone end
    };
    for (const Case& k : cases) {
        EXPECT_EQ(orvane::resolve_pick(k.start, k.end, k.requested, c, {}), k.result)
            << orvane::calendar::format_iso(k.requested);
    }
}

TEST(RangeRules, TheRangePredicateSeesTheAnchorOnlyWhileARangeIsOpen) {
    std::vector<std::optional<Date>> anchors;
    // Rejects dates more than seven days from the anchor.
    const RangeDateUnavailable week = [&anchors](const Date& date, std::optional<Date> anchor) {
        // Each call logs the anchor it was given, so `back()` tells what the latest rule
        // evaluation saw.
        anchors.push_back(anchor);
        return anchor && std::abs(dn(date) - dn(*anchor)) > 7;
    };
    // Bounds this wide cannot decide a case here, which leaves the week rule as the only reason
    // for a refusal.
    const DateConstraints c = bounds(d(1900, 1, 1), d(2099, 12, 31));
    EXPECT_TRUE(orvane::resolve_pick(std::nullopt, std::nullopt, d(2026, 6, 1), c, week));
    EXPECT_EQ(anchors.back(), std::nullopt);
    // Jan 25 is 15 days from the anchor, beyond the 7 allowed.
    EXPECT_FALSE(orvane::resolve_pick(d(2026, 1, 10), std::nullopt, d(2026, 1, 25), c, week));
    EXPECT_EQ(anchors.back(), d(2026, 1, 10));
    // The same predicate now limits the range on both sides: Jan 3 and Jan 17 are exactly 7 days
    // from Jan 10 and still pass, Jan 2 and Jan 18 are 8 days away and fail. The bounds are the
    // last days that pass.
    const DateConstraints effective =
        orvane::effective_range_constraints(gregorian(), d(2026, 1, 10), VisibleDuration::months(1), c, week, false);
    EXPECT_EQ(effective.min_value, d(2026, 1, 3));
    EXPECT_EQ(effective.max_value, d(2026, 1, 17));
}

TEST(RangeRules, BarriersAroundTheAnchor) {
    struct Case {
        const char* tag;
        std::vector<Date> unavailable;
        std::optional<Date> min, max;  // the set's own bounds
        std::optional<Date> effective_min, effective_max;
    };
    // The anchor is Jan 20 throughout. A barrier sets the bound to the last free day before it, so
    // an unavailable Jan 12 gives a minimum of Jan 13.
    const Case cases[] = {
        // The walk covers Jan 21 – Feb 20 and the probe hits Feb 21: the limit itself is the barrier.
        {"en-US", {d(2026, 2, 21)}, std::nullopt, std::nullopt, std::nullopt, d(2026, 2, 20)},
        // One Indian month later is Feb 19; the probe day Feb 20 is available: no barrier.
        {"hi-IN-u-ca-indian", {d(2026, 2, 21)}, std::nullopt, std::nullopt, std::nullopt, std::nullopt},
        // Further than a page and a day: no bound, so a range may span it.
        {"en-US", {d(2026, 3, 5)}, std::nullopt, std::nullopt, std::nullopt, std::nullopt},
        // The neighbour is unavailable: the anchor itself.
        {"en-US", {d(2026, 1, 21)}, std::nullopt, std::nullopt, std::nullopt, d(2026, 1, 20)},
        {"en-US", {d(2026, 1, 12)}, std::nullopt, std::nullopt, d(2026, 1, 13), std::nullopt},
        // An earlier maximum stays; a later one gives way to the barrier.
        {"en-US", {d(2026, 1, 25)}, std::nullopt, d(2026, 1, 22), std::nullopt, d(2026, 1, 22)},
        {"en-US", {d(2026, 1, 25)}, d(2025, 1, 1), d(2026, 12, 31), d(2025, 1, 1), d(2026, 1, 24)},
    };
    for (const Case& k : cases) {
        const DateConstraints c = with_unavailable(bounds(k.min, k.max), k.unavailable);
        const DateConstraints e =
            orvane::effective_range_constraints(system_of(k.tag), d(2026, 1, 20), VisibleDuration::months(1), c, {}, false);
        // The message reads the first unavailable day, so a case needs at least one.
        EXPECT_EQ(e.min_value, k.effective_min) << k.tag << " " << orvane::calendar::format_iso(k.unavailable[0]);
        EXPECT_EQ(e.max_value, k.effective_max) << k.tag << " " << orvane::calendar::format_iso(k.unavailable[0]);
    }
    // Non-contiguous ranges, no anchor or no predicate: the set unchanged.
    const DateConstraints c = with_unavailable(bounds(std::nullopt, std::nullopt), {d(2026, 1, 21)});
    // In the table above, an unavailable Jan 21 gives a maximum of Jan 20. Each call here changes
    // one input, so a maximum that appears points at the condition that was ignored.
    EXPECT_FALSE(orvane::effective_range_constraints(gregorian(), d(2026, 1, 20), VisibleDuration::months(1), c, {}, true).max_value);
    EXPECT_FALSE(orvane::effective_range_constraints(gregorian(), std::nullopt, VisibleDuration::months(1), c, {}, false).max_value);
    EXPECT_FALSE(orvane::effective_range_constraints(gregorian(), d(2026, 1, 20), VisibleDuration::months(1),
                                                     bounds(std::nullopt, std::nullopt), {}, false).max_value);
}

TEST(RangeRules, KeyboardHopAfterAFirstPick) {
    const DateConstraints c = with_unavailable(bounds(d(2026, 1, 1), d(2026, 1, 31)), {d(2026, 1, 11), d(2026, 1, 9)});
    // The following day is preferred and the preceding one is the fallback: from Jan 31 the next
    // day lies past the maximum, so the hop goes back to Jan 30. With neither usable there is no
    // hop.
    EXPECT_EQ(orvane::keyboard_range_focus(d(2026, 1, 31), c, {}, false), d(2026, 1, 30));  // on the maximum
    EXPECT_EQ(orvane::keyboard_range_focus(d(2026, 1, 15), c, {}, false), d(2026, 1, 16));
    EXPECT_FALSE(orvane::keyboard_range_focus(d(2026, 1, 10), c, {}, false));            // both blocked
    EXPECT_EQ(orvane::keyboard_range_focus(d(2026, 1, 10), c, {}, true), d(2026, 1, 11));  // non-contiguous
}

TEST(RangeRules, ThePreviewPaintsWhatAPickWouldMake) {
    const DateConstraints c = with_unavailable(bounds(d(2026, 1, 1), d(2026, 1, 25)), {d(2026, 1, 5)});
    using P = orvane::PaintedRange;
    // The third date is the hovered day, treated like a second press: ordered, then clamped, so
    // Feb 3 paints up to Jan 25. Over an unavailable day the anchor stays painted alone.
    EXPECT_EQ(orvane::painted_range(d(2026, 1, 10), std::nullopt, d(2026, 1, 3), c, {}), (P{d(2026, 1, 3), d(2026, 1, 10)}));
    EXPECT_EQ(orvane::painted_range(d(2026, 1, 10), std::nullopt, d(2026, 2, 3), c, {}), (P{d(2026, 1, 10), d(2026, 1, 25)}));
    EXPECT_EQ(orvane::painted_range(d(2026, 1, 10), std::nullopt, d(2026, 1, 5), c, {}), (P{d(2026, 1, 10), std::nullopt}));
    // Without an open range the hovered day changes nothing, whether the range is complete or has
    // just an end.
    EXPECT_EQ(orvane::painted_range(d(2026, 1, 10), d(2026, 1, 12), d(2026, 1, 20), c, {}), (P{d(2026, 1, 10), d(2026, 1, 12)}));
    EXPECT_EQ(orvane::painted_range(std::nullopt, d(2026, 1, 12), d(2026, 1, 20), c, {}), (P{std::nullopt, d(2026, 1, 12)}));
}

}  // namespace
