#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "date_and_time/calendar_fixture.hpp"
#include "orvane/components/calendar.hpp"
#include "orvane/components/range_calendar.hpp"
#include "orvane/element_id.hpp"
#include "orvane/theme/provider.hpp"

namespace {

using calendar_test::d;
using orvane::Calendar;
using orvane::CalendarState;
using orvane::Date;

struct Calendars : ::testing::Test {
    calendar_test::CalendarHarness<CalendarState> w{d(2026, 1, 15)};
    ui::TestWindow& t = w.t;
    std::vector<Date> changes;
    std::vector<Date> focus_changes;

    ui::ElementId id() const { return ui::ElementId("cal", w.state.entity_id()); }
    std::string base() const { return id().to_string(); }
    std::string day(int y, unsigned m, unsigned dd) const { return fmt::format("{}-{}-{}-d{}", base(), y, m, dd); }
    std::string heading() {
        const ui::AccessNode* root = t.access_node(id());
        return root && root->props.name ? root->props.name->str() : "?";
    }
    Calendar make() {
        return Calendar(w.state)
            .on_change([this](std::optional<Date> date, ui::Window&, ui::App&) { changes.push_back(*date); })
            .on_focus_change([this](const Date& date, ui::Window&, ui::App&) { focus_changes.push_back(date); });
    }
};

// Whether application code can set the options only the library's pickers may: a closing panel's
// inertness and taking the focus into the grid.
template <class C>
constexpr bool reaches_picker_options =
    requires(C c) { std::move(c).inert(true); } || requires(C c) { std::move(c).autofocus_grid(true); };

TEST(CalendarOptions, OnlyTheLibrarysPickersSetInertAndAutofocusGrid) {
    EXPECT_FALSE(reaches_picker_options<Calendar>);
    EXPECT_FALSE(reaches_picker_options<orvane::RangeCalendar>);
}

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
    t.click(day(2026, 1, 20));
    EXPECT_EQ(w.read().selected, d(2026, 1, 20));
    EXPECT_EQ(changes, std::vector<Date>{d(2026, 1, 20)});
    EXPECT_EQ(focus_changes, std::vector<Date>{d(2026, 1, 20)});
    EXPECT_TRUE(w.read().user_navigated);
    EXPECT_EQ(w.name_of(day(2026, 1, 20)), "20 January 2026 selected");
}

// A day's click listener is kept from frame to frame: a press calls the handlers of the frame shown,
// not those of the frame the listener was made in.
TEST_F(Calendars, AKeptDayListenerCallsTheShownFramesHandlers) {
    int frame = 0;
    std::vector<std::pair<int, int>> heard;  // the frame a handler was built in, and the frame shown
    w.show([&] {
        ++frame;
        return Calendar(w.state).on_focus_change(
            [&, built = frame](const Date&, ui::Window&, ui::App&) { heard.emplace_back(built, frame); });
    });
    t.redraw();
    t.redraw();
    t.click(day(2026, 1, 20));
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_GT(heard[0].second, 1);
    EXPECT_EQ(heard[0].first, heard[0].second);
    EXPECT_EQ(w.read().selected, d(2026, 1, 20));
}

TEST_F(Calendars, ArrowsWalkIntoTheNextMonth) {
    w.show([this] { return make().default_value(d(2026, 1, 31)); });
    w.tab_into_grid();
    t.press("right");
    EXPECT_EQ(heading(), "February 2026");
    EXPECT_EQ(focus_changes, std::vector<Date>{d(2026, 2, 1)});
    t.press("enter");
    EXPECT_EQ(w.read().selected, d(2026, 2, 1));
}

TEST_F(Calendars, ShiftPageUpMovesAYearAndKeepsTheDayInTheMonth) {
    w.show([this] { return make().default_value(d(2024, 2, 29)); });
    w.tab_into_grid();
    t.press("shift-pageup");
    EXPECT_EQ(focus_changes, std::vector<Date>{d(2023, 2, 28)});
    EXPECT_EQ(heading(), "February 2023");
}

TEST_F(Calendars, AHeldEnterPicksOnce) {
    w.show([this] { return make().selection_mode(orvane::SelectionMode::Multiple); });
    w.tab_into_grid();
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
    std::vector<bool> opens;
    w.show([&] {
        return make().default_value(d(2024, 2, 29)).year_picker(true).on_year_picker_open_change(
            [&](bool open, ui::Window&, ui::App&) { opens.push_back(open); });
    });
    t.click(base() + "-heading0");
    EXPECT_TRUE(w.node(base() + "-heading0")->props.expanded.value_or(false));
    EXPECT_TRUE(w.slot_focused(scoped(id(), "year-focus")));  // the active year, 2024
    for (int i = 0; i < 3; ++i) t.press("right");
    t.press("enter");  // the focused year cell's click
    EXPECT_EQ(heading(), "February 2027");
    EXPECT_EQ(w.read().anchor(), d(2027, 2, 28));
    // Each year key reports the anchor moved to its year; the pick of the active year adds nothing.
    EXPECT_EQ(focus_changes, (std::vector<Date>{d(2025, 2, 28), d(2026, 2, 28), d(2027, 2, 28)}));
    EXPECT_EQ(opens, (std::vector<bool>{true, false}));
    EXPECT_FALSE(t.access_node(scoped(id(), "y2027")));  // closed
    EXPECT_TRUE(w.slot_focused(scoped(indexed(id(), "heading", 0), "focus")));
}

TEST_F(Calendars, EscapeInTheYearGridRefocusesItsHeading) {
    w.show([this] { return make().year_picker(true); });
    t.click(base() + "-heading0");
    t.press("right");  // the cursor moves to 2027 without moving the view
    EXPECT_TRUE(t.access_node(scoped(id(), "y2027"))->props.selected.value_or(false));
    t.press("escape");
    EXPECT_FALSE(t.access_node(scoped(id(), "y2026")));
    EXPECT_TRUE(w.slot_focused(scoped(indexed(id(), "heading", 0), "focus")));
    EXPECT_EQ(heading(), "January 2026");
}

TEST_F(Calendars, OtherCalendarSystemsDrawTheirOwnMonthsButKeepGregorianValues) {
    std::optional<orvane::CalendarCellState> seen;
    w.show([&] {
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
    EXPECT_EQ(focus_changes, std::vector<Date>{d(2023, 2, 28)});
}

TEST(LocaleChild, GermanCalendar) {
    LOCALE_CHILD_ONLY();
    calendar_test::CalendarHarness<CalendarState> w(d(2026, 1, 15));
    w.show([&] { return Calendar(w.state).default_value(d(2026, 1, 15)); });
    const std::string base = ui::ElementId("cal", w.state.entity_id()).to_string();
    // Weeks from Monday: three days of December lead January 2026.
    EXPECT_TRUE(w.node(base + "-2026-1-outside-2025-12-d29"));
    EXPECT_FALSE(w.node(base + "-2026-1-outside-2025-12-d28"));
    EXPECT_EQ(w.name_of(base + "-2026-1-d14"), "14 Januar 2026");
    EXPECT_EQ(w.t.access_node(ui::ElementId("cal", w.state.entity_id()))->props.name->str(), "Januar 2026");
}

}  // namespace

namespace {

TEST_F(Calendars, WidthsByView) {
    struct Case {
        orvane::VisibleDuration duration;
        float width;
    };
    const Case cases[] = {
        {orvane::VisibleDuration::months(1), 252}, {orvane::VisibleDuration::months(2), 544},
        {orvane::VisibleDuration::weeks(2), 252},  {orvane::VisibleDuration::days(5), 252},
    };
    for (const Case& c : cases) {
        w.show([&] { return make().visible_duration(c.duration); });
        EXPECT_EQ(t.bounds_of(id())->size.width, c.width) << c.duration.unit().name();
    }
}

// A day is held by its own seventh of the row, or by a box around it where a dot or the outside fade
// needs one: either way the days of a row tile it, one cell apart, with motion or without.
TEST_F(Calendars, DaysTileTheirRowsWhateverHoldsThem) {
    const auto spill = [this](unsigned dd) { return fmt::format("{}-2026-1-outside-2025-12-d{}", base(), dd); };
    for (const bool reduced : {false, true}) {
        for (const std::size_t months : {1u, 2u}) {
            orvane::set_reduce_motion(reduced, w.app);
            w.show([&] {
                return make()
                    .visible_duration(orvane::VisibleDuration::months(static_cast<std::uint32_t>(months)))
                    .default_value(d(2026, 1, 14))
                    .cell_indicator([](const Date& date) { return date.day % 3 == 0; });
            });
            const float cell = (months == 1 ? 252.0f : 256.0f) / 7;
            const float left = t.bounds_of(id())->origin.x;
            // Weeks start on Sunday: 28 December to 3 January, then 4 to 10 January.
            std::vector<std::string> rows[2];
            for (unsigned dd = 28; dd <= 31; ++dd) rows[0].push_back(spill(dd));
            for (unsigned dd = 1; dd <= 3; ++dd) rows[0].push_back(day(2026, 1, dd));
            for (unsigned dd = 4; dd <= 10; ++dd) rows[1].push_back(day(2026, 1, dd));
            for (const auto& row : rows) {
                const float top = t.bounds_of(ui::ElementId(row[0]))->origin.y;
                for (std::size_t c = 0; c < row.size(); ++c) {
                    const std::optional<ui::Bounds> b = t.bounds_of(ui::ElementId(row[c]));
                    ASSERT_TRUE(b) << row[c];
                    EXPECT_NEAR(b->origin.x - left, static_cast<float>(c) * cell, 0.01f) << row[c] << reduced << months;
                    EXPECT_NEAR(b->size.width, cell, 0.01f) << row[c];
                    EXPECT_EQ(b->origin.y, top) << row[c];
                }
            }
        }
    }
}

// A week's rows follow the calendar's width, so a calendar styled wider spreads a week's days across it;
// a month's column keeps its width and its days a seventh of it.
TEST_F(Calendars, AWiderCalendarSpreadsAWeekButNotAMonth) {
    struct Case {
        orvane::VisibleDuration duration;
        float cell;
        std::string (*name)(const Calendars&, unsigned);
    };
    const Case cases[] = {
        {orvane::VisibleDuration::weeks(1), 50,
         [](const Calendars& f, unsigned dd) { return fmt::format("{}-2026-01-{}", f.base(), dd); }},
        {orvane::VisibleDuration::months(1), 36, [](const Calendars& f, unsigned dd) { return f.day(2026, 1, dd); }},
    };
    for (const Case& c : cases) {
        w.show([&] { return make().visible_duration(c.duration).default_value(d(2026, 1, 15)).w(ui::px(350)).min_w(ui::px(350)); });
        ASSERT_EQ(t.bounds_of(id())->size.width, 350) << c.duration.unit().name();
        const float left = t.bounds_of(id())->origin.x;
        // Sunday the 11th to Saturday the 17th.
        for (unsigned dd = 11; dd <= 17; ++dd) {
            const std::optional<ui::Bounds> b = t.bounds_of(ui::ElementId(c.name(*this, dd)));
            ASSERT_TRUE(b) << c.name(*this, dd);
            EXPECT_NEAR(b->origin.x - left, static_cast<float>(dd - 11) * c.cell, 0.01f) << c.name(*this, dd);
            EXPECT_NEAR(b->size.width, c.cell, 0.01f) << c.name(*this, dd);
        }
    }
}

TEST_F(Calendars, PagingStopsAtTheBoundsButNotAtUnavailableDays) {
    w.show([this] {
        return make().default_value(d(1900, 1, 10)).is_date_unavailable([](const Date& date) { return date.day == 31; });
    });
    t.click(base() + "-prev");
    EXPECT_EQ(heading(), "January 1900");
    t.click(base() + "-next");  // December 31st is unavailable: paging goes on
    EXPECT_EQ(heading(), "February 1900");
    w.state.update(w.app, [](CalendarState& s) { s.set_anchor(Date(2099, 12, 1)); });
    t.draw();
    t.click(base() + "-next");
    EXPECT_EQ(heading(), "December 2099");
}

TEST_F(Calendars, ReadOnlyAndControlledFocus) {
    w.show([this] { return make().is_read_only(true); });
    w.tab_into_grid();
    t.press("enter");
    t.press("right");
    t.press("enter");
    EXPECT_FALSE(w.read().selected);
    EXPECT_TRUE(changes.empty());
    EXPECT_EQ(focus_changes, std::vector<Date>{d(2026, 1, 16)});

    focus_changes.clear();
    w.show([this] { return make().focused_value(d(2026, 1, 31)); });
    t.press("right");
    t.press("right");  // the focus stays where the caller puts it: both moves start from the 31st
    EXPECT_EQ(focus_changes, (std::vector<Date>{d(2026, 2, 1), d(2026, 2, 1)}));
    EXPECT_EQ(heading(), "January 2026");
}

// The header is drawn above the day grid, and Tab visits it first: the previous button, the heading
// when it opens the year picker, the next button, then the grid; Shift+Tab walks the same way back.
TEST_F(Calendars, TabReachesTheHeaderBeforeTheDayGrid) {
    namespace element_id = orvane::element_id;
    for (const bool year_picker : {false, true}) {
        w.show([this, year_picker] { return make().year_picker(year_picker); });
        std::vector<ui::ElementId> stops = {element_id::scoped(id(), "prev-focus")};
        if (year_picker) stops.push_back(element_id::scoped(element_id::indexed(id(), "heading", 0), "focus"));
        stops.push_back(element_id::scoped(id(), "next-focus"));
        stops.push_back(element_id::scoped(id(), "focus"));
        t.click("before");
        for (const ui::ElementId& stop : stops) {
            t.press("tab");
            EXPECT_TRUE(w.slot_focused(stop)) << stop.to_string() << (year_picker ? " with the year picker" : "");
        }
        t.press("tab");
        EXPECT_TRUE(w.focused("After"));
        for (auto stop = stops.rbegin(); stop != stops.rend(); ++stop) {
            t.press("shift-tab");
            EXPECT_TRUE(w.slot_focused(*stop)) << stop->to_string() << (year_picker ? " with the year picker" : "");
        }
    }
}

TEST_F(Calendars, ADisabledCalendarHasNoTabStops) {
    w.show([this] { return make().is_disabled(true); });
    t.click("before");
    t.press("tab");
    EXPECT_TRUE(w.focused("After"));
    t.click(day(2026, 1, 20));
    EXPECT_FALSE(w.read().selected);
}

TEST_F(Calendars, SeedsRunOnceAndTheExplicitEmptyValueWins) {
    w.show([this] { return make().value(std::nullopt).default_value(d(2025, 12, 25)); });
    EXPECT_FALSE(w.read().selected);
    EXPECT_EQ(heading(), "January 2026");

    calendar_test::CalendarHarness<CalendarState> other(d(2026, 1, 15));
    other.show([&] { return Calendar(other.state).values({d(2026, 1, 2), d(2026, 1, 9)}); });
    EXPECT_EQ(other.read().selected, d(2026, 1, 9));

    Date later = d(2025, 12, 25);
    calendar_test::CalendarHarness<CalendarState> third(d(2026, 1, 15));
    third.show([&] { return Calendar(third.state).default_value(later); });
    later = d(2026, 3, 1);
    third.t.redraw();
    EXPECT_EQ(third.read().selected, d(2025, 12, 25));
}

TEST_F(Calendars, MultipleModeReportsTheDeselectedDate) {
    std::vector<std::vector<Date>> all;
    w.show([&] {
        return make().selection_mode(orvane::SelectionMode::Multiple).default_values({d(2026, 1, 5), d(2026, 1, 9)}).on_change_all(
            [&](const std::vector<Date>& dates, ui::Window&, ui::App&) { all.push_back(dates); });
    });
    EXPECT_EQ(w.name_of(day(2026, 1, 5)), "5 January 2026 selected");
    t.click(day(2026, 1, 5));
    EXPECT_EQ(changes, std::vector<Date>{d(2026, 1, 5)});
    EXPECT_EQ(all, std::vector<std::vector<Date>>{{d(2026, 1, 9)}});
}

TEST_F(Calendars, CellStatesInDayViewsAndSpillRows) {
    std::map<std::string, orvane::CalendarCellState> cells;
    const auto record = [&](const orvane::CalendarCellState& c) {
        cells[orvane::calendar::format_iso(c.date)] = c;
        return ui::AnyElement(c.formatted_date);
    };
    // Five days from Friday the 16th, weeks from Monday: Monday to Thursday lie before the view.
    w.show([&] {
        return make().visible_duration(orvane::VisibleDuration::days(5)).first_day_of_week(orvane::Weekday::Mon)
            .default_value(d(2026, 1, 16)).selection_alignment(orvane::SelectionAlignment::Start).cell(record);
    });
    for (const char* date : {"2026-01-12", "2026-01-15"}) EXPECT_TRUE(cells[date].is_disabled) << date;
    for (const char* date : {"2026-01-16", "2026-01-18", "2026-01-20"}) EXPECT_FALSE(cells[date].is_disabled) << date;
    EXPECT_FALSE(cells.contains("2026-01-21"));
    EXPECT_TRUE(cells["2026-01-16"].is_selected);

    cells.clear();
    w.show([&] { return make().weeks_in_month(6).cell(record); });
    EXPECT_TRUE(cells["2026-02-07"].is_outside_month);  // six rows run into February
    EXPECT_TRUE(cells["2026-02-01"].is_disabled);
    EXPECT_TRUE(cells["2026-01-15"].is_today);
}

TEST_F(Calendars, AControlledOpenYearPickerWithoutAHandlerHasAPlainHeading) {
    w.show([this] { return make().is_year_picker_open(true); });
    EXPECT_TRUE(t.access_node(scoped(id(), "y2026")));
    EXPECT_FALSE(w.node(base() + "-heading0"));  // a label, not a button
}

TEST_F(Calendars, AnInvalidCalendarMarksItsSelectionInTheDangerColour) {
    w.show([this] { return make().is_invalid(true).default_value(d(2026, 1, 8)); });
    EXPECT_TRUE(w.paints(ui::ElementId(day(2026, 1, 8)), w.colors().danger.color));
    w.show([this] { return make().default_value(d(2026, 1, 8)); });
    EXPECT_TRUE(w.paints(ui::ElementId(day(2026, 1, 8)), w.colors().accent.color));
}

}  // namespace

namespace {

TEST_F(Calendars, ASteadyFrameCreatesNoFormatter) {
    w.show([this] { return make().locale("en-US-u-ca-hebrew").visible_duration(orvane::VisibleDuration::months(2)).year_picker(true); });
    const std::uint64_t before = orvane::calendar::formatters_created();
    t.redraw();
    t.redraw();
    EXPECT_EQ(orvane::calendar::formatters_created(), before);
}

// Opens the year picker over `value`: the active year shows whole, and so does every row in view,
// none left cut across the viewport's top or bottom edge.
void expect_year_picker_reveals(calendar_test::CalendarHarness<CalendarState>& w, const ui::ElementId& id,
                                const std::string& heading, const Date& value) {
    ui::TestWindow& t = w.t;
    t.click(heading);
    t.draw();
    const auto viewport = t.bounds_of(scoped(id, "year-viewport"));
    const auto year = t.bounds_of(scoped(id, ui::SharedString(fmt::format("y{}", value.year))));
    ASSERT_TRUE(viewport && year);
    EXPECT_GE(year->origin.y, viewport->origin.y);
    EXPECT_LE(year->origin.y + year->size.height, viewport->origin.y + viewport->size.height + 0.5f);
    EXPECT_TRUE(w.slot_focused(scoped(id, "year-focus")));
    for (int y = 1900; y < 2100; y += 3) {
        const auto cell = t.bounds_of(scoped(id, ui::SharedString(fmt::format("y{}", y))));
        if (!cell) continue;
        if (cell->bottom() > viewport->top() + 0.5f) {
            EXPECT_GE(cell->top(), viewport->top() - 0.5f) << y;
        }
        if (cell->top() < viewport->bottom() - 0.5f) {
            EXPECT_LE(cell->bottom(), viewport->bottom() + 0.5f) << y;
        }
    }
}

TEST_F(Calendars, OpeningTheYearPickerRevealsTheActiveYear) {
    w.show([this] { return make().default_value(d(2031, 3, 10)).year_picker(true); });
    expect_year_picker_reveals(w, id(), base() + "-heading0", d(2031, 3, 10));
}

// A year picker built open was not opened: it shows the active year but leaves the focus where it is.
// Closed and opened again from its heading, it takes the focus.
TEST_F(Calendars, AYearPickerBuiltOpenTakesTheFocusOnlyWhenOpened) {
    w.show([this] { return make().default_value(d(2031, 3, 10)).default_year_picker_open(true); });
    const auto viewport = t.bounds_of(scoped(id(), "year-viewport"));
    const auto year = t.bounds_of(scoped(id(), "y2031"));
    ASSERT_TRUE(viewport && year);
    EXPECT_TRUE(viewport->contains(year->center()));
    EXPECT_FALSE(w.slot_focused(scoped(id(), "year-focus")));
    t.click(base() + "-heading0");
    ASSERT_FALSE(t.bounds_of(scoped(id(), "year-viewport")));
    expect_year_picker_reveals(w, id(), base() + "-heading0", d(2031, 3, 10));
}

TEST_F(Calendars, OpeningTheYearPickerOverAFiveWeekMonthLeavesNoRowCutAtAnEdge) {
    w.show([this] { return make().default_value(d(2026, 12, 15)).year_picker(true); });
    expect_year_picker_reveals(w, id(), base() + "-heading0", d(2026, 12, 15));
}

// The open year picker hides the day grid, which then stands in as blanks: the calendar keeps its
// size and the days are not built.
TEST_F(Calendars, AnOpenYearPickerKeepsTheCalendarsSizeWithoutBuildingTheDays) {
    struct Case {
        orvane::VisibleDuration duration;
        std::string heading;
        std::string day;
    };
    const std::vector<Case> cases{
        {orvane::VisibleDuration::months(1), base() + "-heading0", day(2026, 1, 15)},
        {orvane::VisibleDuration::months(2), base() + "-heading0", day(2026, 2, 15)},
        {orvane::VisibleDuration::weeks(1), base() + "-heading", base() + "-2026-01-15"},
    };
    for (const Case& c : cases) {
        w.show([&] { return make().default_value(d(2026, 1, 15)).year_picker(true).visible_duration(c.duration); });
        const auto closed = t.bounds_of(id());
        ASSERT_TRUE(closed && t.bounds_of(ui::ElementId(c.day))) << c.day;
        t.click(c.heading);
        t.draw();
        ASSERT_TRUE(t.bounds_of(scoped(id(), "year-viewport"))) << c.day;
        EXPECT_EQ(t.bounds_of(id()), closed) << c.day;
        EXPECT_FALSE(t.bounds_of(ui::ElementId(c.day))) << c.day;
        t.press("escape");
        t.draw();
        EXPECT_TRUE(t.bounds_of(ui::ElementId(c.day))) << c.day;
    }
}

// The year grid is laid out in a space of its own (whole rows at the viewport's height): a frame that
// changes nothing finds it, and the calendar around it, in the layout cache.
TEST_F(Calendars, AnOpenYearPickerIsLaidOutFromTheCacheInAnUnchangedFrame) {
    w.show([this] { return make().default_value(d(2026, 1, 15)).year_picker(true); });
    t.click(base() + "-heading0");
    t.draw();
    ASSERT_TRUE(t.bounds_of(scoped(id(), "year-viewport")));
    t.redraw();
    const std::uint64_t before = t.window().layout_engine().layouts_run();
    t.redraw();
    EXPECT_EQ(t.window().layout_engine().layouts_run() - before, 0u);
    ASSERT_TRUE(t.bounds_of(scoped(id(), "y2026")));
}

// The year grid (1900 to 2099 here) builds the rows about its viewport only; wherever it is
// scrolled, the years in view are there to see and press, and the far ones are not built.
TEST_F(Calendars, TheYearGridBuildsOnlyTheRowsNearItsViewport) {
    w.show([this] { return make().default_value(d(2026, 1, 15)).year_picker(true).visible_years(300); });
    t.click(base() + "-heading0");
    t.draw();
    const auto year = [&](int y) { return scoped(id(), ui::SharedString(fmt::format("y{}", y))); };
    const auto viewport = t.bounds_of(scoped(id(), "year-viewport"));
    ASSERT_TRUE(viewport);
    EXPECT_TRUE(t.access_node(year(2026)));
    EXPECT_FALSE(t.access_node(year(1900)));  // the first year, far above
    EXPECT_FALSE(t.access_node(year(2099)));  // the last, far below
    for (int i = 0; i < 20; ++i) t.scroll(viewport->center(), {0, -400});
    t.draw();
    EXPECT_TRUE(t.access_node(year(2099)));
    EXPECT_FALSE(t.access_node(year(1900)));
    t.click(year(2099));
    EXPECT_EQ(heading(), "January 2099");
}

// Scrolled out of sight by an enclosing scroller, the open year grid builds only the row holding its
// focus, which keeps its keys; back on screen, the rows about the active year are there again.
TEST_F(Calendars, AYearGridOutOfSightBuildsOnlyTheActiveRow) {
    const ui::ScrollHandle scroller;
    w.show([&] {
        return ui::div()
            .h(ui::px(460))
            .flex()
            .flex_col()
            .overflow_y_scroll()
            .track_scroll(scroller)
            .child(make().default_value(d(2026, 1, 15)).year_picker(true))
            .child(ui::div().flex_shrink_0().h(ui::px(2000)));
    });
    t.click(base() + "-heading0");
    t.draw();
    const auto year = [&](int y) { return t.access_node(scoped(id(), ui::SharedString(fmt::format("y{}", y)))); };
    const auto built = [&] {
        int n = 0;
        for (int y = 1950; y < 2100; ++y) n += year(y) != nullptr;
        return n;
    };
    ASSERT_TRUE(year(2026));
    EXPECT_GT(built(), 12);
    scroller.set_offset({0, -1000});
    t.draw();
    t.draw();
    EXPECT_TRUE(year(2026));
    EXPECT_EQ(built(), 3);
    EXPECT_TRUE(w.slot_focused(scoped(id(), "year-focus")));
    t.press("right");
    t.press("right");
    t.press("right");
    EXPECT_TRUE(year(2029) && year(2029)->props.selected.value_or(false));
    EXPECT_EQ(focus_changes, (std::vector<Date>{d(2027, 1, 15), d(2028, 1, 15), d(2029, 1, 15)}));
    scroller.set_offset({0, 0});
    t.draw();
    EXPECT_GT(built(), 12);
    EXPECT_TRUE(year(2026) && year(2032));
}

TEST(CalendarStrip, AFocusedDayOfTheSecondMonthScrollsIntoViewOnce) {
    calendar_test::CalendarHarness<CalendarState> w(d(2026, 1, 15));
    w.t.resize({320, 480});  // narrower than two months (544 px)
    w.show([&] {
        return ui::div().w(ui::px(300)).child(Calendar(w.state).visible_duration(orvane::VisibleDuration::months(2)));
    });
    const ui::ElementId id("cal", w.state.entity_id());
    const auto strip = [&] { return *w.t.bounds_of(scoped(id, "months-scroll")); };
    const auto cell = [&](unsigned dd) { return *w.t.bounds_of(ui::ElementId(fmt::format("{}-2026-2-d{}", id.to_string(), dd))); };
    const auto visible = [&](unsigned dd) {
        const ui::Bounds s = strip(), c = cell(dd);
        return c.origin.x >= s.origin.x - 0.5f && c.origin.x + c.size.width <= s.origin.x + s.size.width + 0.5f;
    };
    w.tab_into_grid();
    EXPECT_FALSE(visible(20));
    for (int i = 0; i < 5; ++i) w.t.press("down");  // Jan 15 + 35 days: Feb 19
    w.t.draw();
    EXPECT_TRUE(visible(19));
    // Scrolled back by hand, it stays until the focus moves on.
    w.t.scroll(strip().center(), {0, 600}, ui::ScrollDelta::Unit::Pixels, ui::Modifiers{false, false, true});
    w.t.draw();
    w.t.redraw();
    EXPECT_FALSE(visible(19));
}

}  // namespace
