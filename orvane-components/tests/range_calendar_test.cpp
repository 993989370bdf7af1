/*
 * Drives a range calendar through clicks, hovers and keys, then checks the shared state, the
 * selected days and the callbacks. The fixture holds one state entity that the calendar writes and
 * the tests read back, plus two logs filled by the callbacks. A first pick sets the start and
 * leaves the end empty; a second completes the pair and is reported. Tests therefore show the
 * calendar first, then act, then compare.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "calendar_fixture.hpp"
#include "orvane/components/range_calendar.hpp"

namespace {

using calendar_test::d;
using orvane::Date;
using orvane::DateRangeState;
using orvane::RangeCalendar;
using Range = std::pair<Date, Date>;

struct RangeCalendars : ::testing::Test {
    calendar_test::CalendarWindow<DateRangeState> w{d(2026, 1, 15)};
    ui::TestWindow& t = w.t;
    std::vector<Range> changes;
    std::vector<Date> focus_changes;

    // Built from the state's entity id, and the prefix of each day id below; a mismatch would make
    // the day lookups miss.
    ui::ElementId id() const { return ui::ElementId("range-cal", w.state.entity_id()); }
    // Numbers are not zero-padded: 5 January 2026 ends in "2026-1-5-day".
    std::string day(int y, unsigned m, unsigned dd) const {
        return fmt::format("{}-{}-{}-day-{}", id().to_string(), y, m, dd);
    }
    // The callbacks capture the fixture, so both logs keep growing through a test and are compared
    // as whole histories.
    RangeCalendar make() {
        return RangeCalendar(w.state)
            .on_change([this](const Date& a, const Date& b, ui::Window&, ui::App&) { changes.emplace_back(a, b); })
            .on_focus_change([this](const Date& date, ui::Window&, ui::App&) { focus_changes.push_back(date); });
    }
    bool selected(unsigned dd) { return w.node(day(2026, 1, dd))->props.selected.value_or(false); }
    // Covers January 2026 and includes previewed days, so a non-empty result does not mean the
    // range is complete.
    std::vector<unsigned> selected_days() {
        std::vector<unsigned> days;
        for (unsigned dd = 1; dd <= 31; ++dd) {
            if (selected(dd)) days.push_back(dd);
        }
        return days;
    }
    // Returns void because ASSERT_TRUE needs it; a failed assertion leaves this helper but not the
    // calling test.
    void hover(unsigned dd) {
        const auto b = t.bounds_of(ui::ElementId(day(2026, 1, dd)));
        ASSERT_TRUE(b);
        t.mouse_move({b->origin.x + b->size.width / 2, b->origin.y + b->size.height / 2});
    }
    // Empty while either end is unset, which is how tests recognise a half-made range.
    std::optional<Range> range() {
        const DateRangeState& s = w.read();
        if (!s.start || !s.end) return std::nullopt;
        return Range{*s.start, *s.end};
    }
};

TEST_F(RangeCalendars, TwoPressesMakeARangeReportedOnce) {
    w.show([this] { return make(); });
    t.click(day(2026, 1, 14));
    EXPECT_EQ(w.read().start, d(2026, 1, 14));
    EXPECT_FALSE(w.read().end);
    EXPECT_TRUE(changes.empty());  // a first pick is not reported
    t.click(day(2026, 1, 10));     // earlier than the anchor: the pair is ordered
    EXPECT_EQ(range(), (Range{d(2026, 1, 10), d(2026, 1, 14)}));
    EXPECT_EQ(changes, (std::vector<Range>{{d(2026, 1, 10), d(2026, 1, 14)}}));
    EXPECT_EQ(selected_days(), (std::vector<unsigned>{10, 11, 12, 13, 14}));
    EXPECT_EQ(w.name_of(day(2026, 1, 12)), "12 January 2026 selected");
}

TEST_F(RangeCalendars, TheHoverPreviewsTheRangeFromTheAnchor) {
    w.show([this] { return make(); });
    t.click(day(2026, 1, 10));
    hover(13);
    EXPECT_EQ(w.read().hovered, d(2026, 1, 13));
    EXPECT_EQ(selected_days(), (std::vector<unsigned>{10, 11, 12, 13}));
    EXPECT_EQ(focus_changes.back(), d(2026, 1, 13));
    hover(8);  // before the anchor: the preview runs the other way
    EXPECT_EQ(selected_days(), (std::vector<unsigned>{8, 9, 10}));
    EXPECT_FALSE(range());
}

TEST_F(RangeCalendars, EscapeBringsBackTheRangeAFirstPickReplaced) {
    w.show([this] { return make().default_value(d(2026, 1, 3), d(2026, 1, 9)); });
    t.click(day(2026, 1, 20));
    EXPECT_EQ(w.read().start, d(2026, 1, 20));
    EXPECT_FALSE(w.read().end);
    t.press("escape");
    EXPECT_EQ(range(), (Range{d(2026, 1, 3), d(2026, 1, 9)}));
    EXPECT_TRUE(changes.empty());  // restoring is not a change
    t.press("escape");             // nothing half made: nothing written
    EXPECT_EQ(range(), (Range{d(2026, 1, 3), d(2026, 1, 9)}));
}

TEST_F(RangeCalendars, EnterPicksTheFocusedDayAndHopsToTheNext) {
    w.show([this] { return make(); });
    w.tab_into_grid();
    t.press("enter");  // today
    EXPECT_EQ(w.read().start, d(2026, 1, 15));
    // Tabbing in reported nothing; the single entry is the hop from 15 to 16 after the pick.
    EXPECT_EQ(focus_changes, std::vector<Date>{d(2026, 1, 16)});
    EXPECT_EQ(selected_days(), (std::vector<unsigned>{15, 16}));  // the preview follows the cursor
    t.key_down("enter");
    // The first key down already completed 15 to 16. Another pick would start a new range and
    // clear the end, so range() would be empty.
    t.key_down("enter", true);  // a held key picks once
    t.key_up("enter");
    EXPECT_EQ(range(), (Range{d(2026, 1, 15), d(2026, 1, 16)}));
    EXPECT_EQ(changes.size(), 1u);
}

TEST_F(RangeCalendars, TheCursorStopsOnTheLatestDate) {
    w.show([this] { return make().max_value(d(2026, 1, 20)).default_value(d(2026, 1, 18), d(2026, 1, 19)); });
    w.tab_into_grid();
    t.press("end");
    t.press("right");
    // The second 20 comes from "right", which reports the date even though the maximum holds the
    // cursor there.
    EXPECT_EQ(focus_changes, (std::vector<Date>{d(2026, 1, 20), d(2026, 1, 20)}));
    // Starts a new range at 20; the hop to 21 is held back, so the second enter closes a one-day
    // range.
    t.press("enter");
    t.press("pagedown");  // clamped too
    t.press("enter");
    EXPECT_EQ(range(), (Range{d(2026, 1, 20), d(2026, 1, 20)}));
}

TEST_F(RangeCalendars, ReadOnlyConsumesPicksButStillMoves) {
    w.show([this] { return make().is_read_only(true); });
    w.tab_into_grid();
    t.press("enter");
    t.press("right");
    EXPECT_FALSE(w.read().start);
    // Enter did not hop: had it moved to 16, "right" would have gone on to 17.
    EXPECT_EQ(focus_changes, std::vector<Date>{d(2026, 1, 16)});
}

TEST_F(RangeCalendars, AnOpenRangeStopsAtTheNearestUnavailableDays) {
    w.show([this] { return make().constraints([] {
        orvane::DateConstraints c;
        // With the anchor on 12, the blocked 6 and 22 leave 7 to 21 open for the other end.
        c.is_date_unavailable = [](const Date& date) { return date == Date(2026, 1, 6) || date == Date(2026, 1, 22); };
        return c;
    }()); });
    t.click(day(2026, 1, 12));
    t.click(day(2026, 1, 25));  // past the barrier: disabled, with no press handler
    EXPECT_FALSE(w.read().end);
    t.click(day(2026, 1, 21));
    EXPECT_EQ(range(), (Range{d(2026, 1, 12), d(2026, 1, 21)}));
}

}  // namespace
