/*
 * Drives a calendar through drawn frames, clicks and key presses, then checks what a user would
 * meet: accessible names, the state record, the focused slot and the logs of the callbacks. The
 * Calendars fixture owns the window, and its make() wires both date callbacks into vectors that
 * the tests compare whole, so an extra or missing report fails too. A test hands show() a closure
 * that builds the calendar, and only then sends input, because element ids resolve against a drawn
 * frame. Dates in the state and in the reports are Gregorian, whatever calendar system is drawn.
 */
#include <gtest/gtest.h>

#include <vector>

#include "calendar_fixture.hpp"
#include "orvane/components/calendar.hpp"

namespace {

using calendar_test::d;
using orvane::Calendar;
using orvane::CalendarState;
using orvane::Date;

// Today is 15 January 2026 here, so a test that sets no default value opens on that month. The
// reference t is bound to w.t, so w has to be declared before it.
struct Calendars : ::testing::Test {
    calendar_test::CalendarWindow<CalendarState> w{d(2026, 1, 15)};
    ui::TestWindow& t = w.t;
    std::vector<Date> changes;
    std::vector<Date> focus_changes;

    // The id includes the state record's entity id, so every other id string in the tests is built
    // from this one rather than written out.
    ui::ElementId id() const { return ui::ElementId("cal", w.state.entity_id()); }
    std::string base() const { return id().to_string(); }
    // Fields are not zero-padded: day(2026, 1, 14) ends in "-2026-1-d14". Year and month are those
    // of the drawn calendar system, so the Indian test asks for day(1947, 10, 25).
    std::string day(int y, unsigned m, unsigned dd) const { return fmt::format("{}-{}-{}-d{}", base(), y, m, dd); }
    // A missing root or name gives "?", so the comparison fails with a readable value instead of
    // dereferencing null.
    std::string heading() {
        const ui::AccessNode* root = t.access_node(id());
        return root && root->props.name ? root->props.name->str() : "?";
    }
    // The change handler dereferences its optional, so make() is meant for tests in which every
    // reported change carries a date.
    Calendar make() {
        return Calendar(w.state)
            .on_change([this](std::optional<Date> date, ui::Window&, ui::App&) { changes.push_back(*date); })
            .on_focus_change([this](const Date& date, ui::Window&, ui::App&) { focus_changes.push_back(date); });
    }
};

TEST_F(Calendars, DayCellsNameTheirDateAndSayWhenSelected) {
    w.show([this] { return make().default_value(d(2026, 1, 15)); });
    EXPECT_EQ(heading(), "January 2026");
    EXPECT_EQ(w.name_of(day(2026, 1, 14)), "14 January 2026");
    EXPECT_EQ(w.name_of(day(2026, 1, 15)), "15 January 2026 selected");
    EXPECT_TRUE(w.node(day(2026, 1, 15))->props.selected.value_or(false));
    // Weeks start on Sunday in en-US: four days of December lead January 2026.
    EXPECT_EQ(w.name_of(fmt::format("{}-2026-1-outside-2025-12-d28", base())), "28 December 2025");
}

TEST_F(Calendars, APointerPickSelectsReportsAndPinsTheView) {
    w.show([this] { return make(); });
    // One click yields one entry in each log: the cell takes the selection and the calendar's
    // focus date together.
    t.click(day(2026, 1, 20));
    EXPECT_EQ(w.read().selected, d(2026, 1, 20));
    EXPECT_EQ(changes, std::vector<Date>{d(2026, 1, 20)});
    EXPECT_EQ(focus_changes, std::vector<Date>{d(2026, 1, 20)});
    EXPECT_TRUE(w.read().user_navigated);
    EXPECT_EQ(w.name_of(day(2026, 1, 20)), "20 January 2026 selected");
}

TEST_F(Calendars, ArrowsWalkIntoTheNextMonth) {
    w.show([this] { return make().default_value(d(2026, 1, 31)); });
    w.tab_into_grid();
    // 31 January plus one day is 1 February, so the view follows the cursor into the next month.
    // The selection moves only with the Enter below.
    t.press("right");
    EXPECT_EQ(heading(), "February 2026");
    EXPECT_EQ(focus_changes, std::vector<Date>{d(2026, 2, 1)});
    t.press("enter");
    EXPECT_EQ(w.read().selected, d(2026, 2, 1));
}

TEST_F(Calendars, ShiftPageUpMovesAYearAndKeepsTheDayInTheMonth) {
    w.show([this] { return make().default_value(d(2024, 2, 29)); });
    w.tab_into_grid();
    // 29 February 2024 less one year has no matching day, so the date is clamped to 28 February
    // 2023.
    t.press("shift-pageup");
    EXPECT_EQ(focus_changes, std::vector<Date>{d(2023, 2, 28)});
    EXPECT_EQ(heading(), "February 2023");
}

TEST_F(Calendars, AHeldEnterPicksOnce) {
    w.show([this] { return make().selection_mode(orvane::SelectionMode::Multiple); });
    w.tab_into_grid();
    // The first call is the press itself, and the two passing true are its repeats while the key
    // is held. Were each of the three to toggle the date, it would go on, off and on again and
    // still end up selected, so the count of changes below is what shows that the repeats were
    // ignored.
    t.key_down("enter");
    t.key_down("enter", true);
    t.key_down("enter", true);
    t.key_up("enter");
    EXPECT_EQ(w.read().selected_dates, std::vector<Date>{d(2026, 1, 15)});  // today, picked once
    EXPECT_EQ(changes.size(), 1u);
}

TEST_F(Calendars, TheCursorWalksPastTheLatestDateWhichPicksNothing) {
    w.show([this] { return make().max_value(d(2026, 1, 20)).default_value(d(2026, 1, 20)); });
    w.tab_into_grid();
    // The maximum limits picking, not the cursor: 21 January is focused and reported, yet Enter on
    // it leaves the 20th selected and calls no change handler.
    t.press("right");
    EXPECT_EQ(focus_changes, std::vector<Date>{d(2026, 1, 21)});
    t.press("enter");
    EXPECT_EQ(w.read().selected, d(2026, 1, 20));
    EXPECT_TRUE(changes.empty());
}

}  // namespace

namespace {

using orvane::element_id::indexed;
using orvane::element_id::scoped;

TEST_F(Calendars, PickingAYearMovesTheViewAndReturnsTheFocus) {
    // Captured by reference in a closure that runs on each frame, so it has to outlive the drawing
    // done in this test.
    std::vector<bool> opens;
    w.show([&] {
        return make().default_value(d(2024, 2, 29)).year_picker(true).on_year_picker_open_change(
            [&](bool open, ui::Window&, ui::App&) { opens.push_back(open); });
    });
    t.click(base() + "-heading0");
    EXPECT_TRUE(w.node(base() + "-heading0")->props.expanded.value_or(false));
    EXPECT_TRUE(w.focused(scoped(id(), "year-focus")));  // the active year, 2024
    // Three steps from 2024 reach 2027. The first clamps 29 February to the 28th, and the later
    // ones keep the 28th.
    for (int i = 0; i < 3; ++i) t.press("right");
    t.press("enter");  // the focused year cell's click
    EXPECT_EQ(heading(), "February 2027");
    EXPECT_EQ(w.read().anchor(), d(2027, 2, 28));
    // Each year key reports the anchor moved to its year; the pick of the active year adds nothing.
    EXPECT_EQ(focus_changes, (std::vector<Date>{d(2025, 2, 28), d(2026, 2, 28), d(2027, 2, 28)}));
    EXPECT_EQ(opens, (std::vector<bool>{true, false}));
    EXPECT_FALSE(t.access_node(scoped(id(), "y2027")));  // closed
    EXPECT_TRUE(w.focused(scoped(indexed(id(), "heading", 0), "focus")));
}

TEST_F(Calendars, EscapeInTheYearGridRefocusesItsHeading) {
    w.show([this] { return make().year_picker(true); });
    t.click(base() + "-heading0");
    t.press("right");  // the cursor moves to 2027 without moving the view
    EXPECT_TRUE(t.access_node(scoped(id(), "y2027"))->props.selected.value_or(false));
    // Escape drops the move to 2027: the cells leave the accessibility tree, the heading takes the
    // focus, and the view is still January 2026.
    t.press("escape");
    EXPECT_FALSE(t.access_node(scoped(id(), "y2026")));
    EXPECT_TRUE(w.focused(scoped(indexed(id(), "heading", 0), "focus")));
    EXPECT_EQ(heading(), "January 2026");
}

TEST_F(Calendars, OtherCalendarSystemsDrawTheirOwnMonthsButKeepGregorianValues) {
    std::optional<orvane::CalendarCellState> seen;
    w.show([&] {
        // The closure runs for each cell, so the one wanted is picked by its Gregorian date and
        // copied out, to be read after the frame.
        return make().locale("en-US-u-ca-indian").default_value(d(2026, 1, 15)).cell([&](const orvane::CalendarCellState& c) {
            if (c.date == d(2026, 1, 15)) seen = c;
            return ui::AnyElement(c.formatted_date);
        });
    });
    EXPECT_EQ(heading(), "Pausa 1947 Saka");
    ASSERT_TRUE(seen);
    EXPECT_EQ(seen->formatted_date, "25");
    EXPECT_TRUE(seen->is_selected);
    EXPECT_EQ(w.name_of(day(1947, 10, 25)), "15 January 2026 selected");
    // The first of the month is 24 days before the 25th, and 15 January 2026 less 24 days is 22
    // December 2025.
    t.click(day(1947, 10, 1));
    EXPECT_EQ(w.read().selected, d(2025, 12, 22));
}

TEST_F(Calendars, AHebrewLeapMonth) {
    w.show([this] { return make().locale("en-US-u-ca-hebrew").default_value(d(2024, 3, 11)); });
    EXPECT_EQ(heading(), "Adar II 5784");
    EXPECT_EQ(w.name_of(day(5784, 7, 1)), "11 March 2024 selected");
    t.click(base() + "-next");
    EXPECT_EQ(heading(), "Nisan 5784");
}

TEST_F(Calendars, APointerPickOfAYearCell) {
    w.show([this] { return make().default_value(d(2024, 2, 29)).year_picker(true); });
    t.click(base() + "-heading0");
    t.click(scoped(id(), "y2023"));  // in the revealed row
    EXPECT_EQ(heading(), "February 2023");
    // A click goes straight to the year and reports once, while the arrow keys report each year
    // they pass.
    EXPECT_EQ(focus_changes, std::vector<Date>{d(2023, 2, 28)});
}

TEST(LocaleChild, GermanCalendar) {
    LOCALE_CHILD_ONLY();
    calendar_test::CalendarWindow<CalendarState> w(d(2026, 1, 15));
    // No locale is given to the calendar, so the German month names and the Monday start come from
    // its surroundings.
    w.show([&] { return Calendar(w.state).default_value(d(2026, 1, 15)); });
    const std::string base = ui::ElementId("cal", w.state.entity_id()).to_string();
    // Weeks from Monday: three days of December lead January 2026.
    EXPECT_TRUE(w.node(base + "-2026-1-outside-2025-12-d29"));
    // 1 January 2026 is a Thursday, so a week from Monday begins on the 29th and the 28th has no
    // cell.
    EXPECT_FALSE(w.node(base + "-2026-1-outside-2025-12-d28"));
    EXPECT_EQ(w.name_of(base + "-2026-1-d14"), "14 Januar 2026");
    EXPECT_EQ(w.t.access_node(ui::ElementId("cal", w.state.entity_id()))->props.name->str(), "Januar 2026");
}

}  // namespace
