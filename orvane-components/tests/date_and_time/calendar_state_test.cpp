/*
 * Checks how the two selection records, CalendarState and DateRangeState, start out, answer picks
 * and settle the date the view is anchored on. The fixture pins the clock before a record is
 * built, because a new record takes its view from today's date. The tests call the records
 * directly, with no calendar drawn, and read their public fields back. Steps within a test build
 * on one another, so their order matters.
 */
#include <gtest/gtest.h>

#include "calendar_support.hpp"
#include "orvane/components/calendar_state.hpp"
#include "orvane/components/date_picker/range.hpp"
#include "ui/testing.hpp"

namespace {

using calendar_test::d;
using orvane::CalendarState;
using orvane::Date;
using orvane::DateRangeState;
using orvane::SelectionMode;

struct States : ::testing::Test {
    ui::TestWindow t;
    States() {  // today is 2025-03-31
        // The instant is 01:00 on that day with a zero offset, so the local date is March 31 as
        // well.
        t.clock().set_wall_time({orvane::calendar::days_from_civil(d(2025, 3, 31)) * 86400 + 3600, 0});
    }
};

TEST_F(States, ANewCalendarRecordShowsTodaysMonth) {
    const CalendarState s(t.app());
    EXPECT_EQ(s.anchor(), d(2025, 3, 31));
    EXPECT_FALSE(s.selected);
    EXPECT_TRUE(s.selected_dates.empty());
    EXPECT_FALSE(s.user_navigated);
    const CalendarState picked = CalendarState::with_selected(t.app(), d(2026, 3, 15));
    EXPECT_EQ(picked.anchor(), d(2026, 3, 15));
    EXPECT_EQ(picked.selected, d(2026, 3, 15));
    EXPECT_EQ(picked.selected_dates, std::vector<Date>{d(2026, 3, 15)});
    EXPECT_FALSE(picked.user_navigated);
}

TEST_F(States, PicksByMode) {
    CalendarState single(t.app());
    single.toggle(d(2026, 1, 2), SelectionMode::Single);
    single.toggle(d(2026, 1, 5), SelectionMode::Single);
    single.toggle(d(2026, 1, 5), SelectionMode::Single);  // picking it again keeps it
    EXPECT_EQ(single.selected_dates, std::vector<Date>{d(2026, 1, 5)});
    EXPECT_EQ(single.selected, d(2026, 1, 5));

    CalendarState multiple(t.app());
    struct Step {
        Date pick;
        std::vector<Date> dates;
        std::optional<Date> selected;
    };
    // One record runs through the rows, so a row starts from the dates the row above left. Picking
    // a date already held removes it, and `selected` falls back to the last date still in the
    // list: taking out the 5th leaves the 2nd and the 9th, so it becomes the 9th.
    const Step steps[] = {
        {d(2026, 1, 2), {d(2026, 1, 2)}, d(2026, 1, 2)},
        {d(2026, 1, 5), {d(2026, 1, 2), d(2026, 1, 5)}, d(2026, 1, 5)},
        {d(2026, 1, 9), {d(2026, 1, 2), d(2026, 1, 5), d(2026, 1, 9)}, d(2026, 1, 9)},
        {d(2026, 1, 5), {d(2026, 1, 2), d(2026, 1, 9)}, d(2026, 1, 9)},
        {d(2026, 1, 9), {d(2026, 1, 2)}, d(2026, 1, 2)},
        {d(2026, 1, 2), {}, std::nullopt},
    };
    for (const Step& s : steps) {
        multiple.toggle(s.pick, SelectionMode::Multiple);
        EXPECT_EQ(multiple.selected_dates, s.dates) << orvane::calendar::format_iso(s.pick);
        EXPECT_EQ(multiple.selected, s.selected) << orvane::calendar::format_iso(s.pick);
    }

    CalendarState none = CalendarState::with_selected(t.app(), d(2026, 1, 2));
    none.toggle(d(2026, 1, 9), SelectionMode::None);
    EXPECT_EQ(none.selected, d(2026, 1, 2));
    EXPECT_TRUE(none.user_navigated);  // every mode marks the record
}

TEST_F(States, Anchors) {
    CalendarState s(t.app());
    // A view day of 0 is read as the first of the viewed month.
    s.view_day = 0;
    EXPECT_EQ(s.anchor(), d(2025, 3, 1));
    s.set_anchor(d(2027, 2, 10));
    EXPECT_EQ(s.anchor(), d(2027, 2, 10));
    EXPECT_TRUE(s.user_navigated);

    DateRangeState r = DateRangeState::with_range(t.app(), d(2020, 5, 1), d(2020, 5, 9));
    EXPECT_EQ(r.anchor(), d(2025, 3, 31));  // the view stays on today
    r.view_day = 0;
    EXPECT_EQ(r.anchor(), d(2025, 3, 1));
    EXPECT_FALSE(r.user_navigated);
}

// What a pick does depends on what the record holds. With no start, or with a complete range, it
// sets a new start; with a start alone it compares the two dates. The hover on the 20th stays set
// throughout, yet the preview stops following it once the range has a real end.
TEST_F(States, TheRangeRecordsOwnPressRule) {
    DateRangeState r(t.app());
    r.hovered = d(2026, 1, 20);
    EXPECT_FALSE(r.preview_end());  // no start: no preview
    r.pick(d(2026, 1, 10));
    EXPECT_EQ(r.start, d(2026, 1, 10));
    EXPECT_FALSE(r.end);
    EXPECT_TRUE(r.user_navigated);
    EXPECT_EQ(r.preview_end(), d(2026, 1, 20));  // follows the pointer while half made
    r.pick(d(2026, 1, 3));  // earlier: moves the start, still half made
    EXPECT_EQ(r.start, d(2026, 1, 3));
    EXPECT_FALSE(r.end);
    r.pick(d(2026, 1, 3));  // the same day: a one-day range
    EXPECT_EQ(r.end, d(2026, 1, 3));
    EXPECT_EQ(r.preview_end(), d(2026, 1, 3));
    r.pick(d(2026, 2, 1));  // after a complete range: starts over
    EXPECT_EQ(r.start, d(2026, 2, 1));
    EXPECT_FALSE(r.end);
}

}  // namespace
