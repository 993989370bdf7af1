#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "calendar_fixture.hpp"
#include "orvane/components/range_calendar.hpp"
#include "orvane/element_id.hpp"
#include "orvane/theme/provider.hpp"

namespace {

using calendar_test::d;
using orvane::Date;
using orvane::DateRangeState;
using orvane::RangeCalendar;
using Range = std::pair<Date, Date>;

struct RangeCalendars : ::testing::Test {
    calendar_test::CalendarHarness<DateRangeState> w{d(2026, 1, 15)};
    ui::TestWindow& t = w.t;
    std::vector<Range> changes;
    std::vector<Date> focus_changes;

    ui::ElementId id() const { return ui::ElementId("range-cal", w.state.entity_id()); }
    std::string day(int y, unsigned m, unsigned dd) const {
        return fmt::format("{}-{}-{}-day-{}", id().to_string(), y, m, dd);
    }
    RangeCalendar make() {
        return RangeCalendar(w.state)
            .on_change([this](const Date& a, const Date& b, ui::Window&, ui::App&) { changes.emplace_back(a, b); })
            .on_focus_change([this](const Date& date, ui::Window&, ui::App&) { focus_changes.push_back(date); });
    }
    bool selected(unsigned dd) { return w.node(day(2026, 1, dd))->props.selected.value_or(false); }
    std::vector<unsigned> selected_days() {
        std::vector<unsigned> days;
        for (unsigned dd = 1; dd <= 31; ++dd) {
            if (selected(dd)) days.push_back(dd);
        }
        return days;
    }
    void hover(unsigned dd) { w.hover(ui::ElementId(day(2026, 1, dd))); }
    std::optional<Range> range() {
        const DateRangeState& s = w.read();
        if (!s.start || !s.end) return std::nullopt;
        return Range{*s.start, *s.end};
    }
};

// Days in the band keep the box that carries it; the others, without a dot or the outside fade, are
// their own seventh of the row: a row mixing both still tiles, one cell apart.
TEST_F(RangeCalendars, DaysInAndOutOfTheBandTileTheirRow) {
    for (const bool reduced : {false, true}) {
        orvane::set_reduce_motion(reduced, w.app);
        w.show([this] {
            return make().default_value(d(2026, 1, 6), d(2026, 1, 8)).cell_indicator([](const Date& date) {
                return date.day == 10;
            });
        });
        const float cell = 252.0f / 7;
        const float left = t.bounds_of(id())->origin.x;
        // Weeks start on Sunday: 4 to 10 January, with 6 to 8 in the band and a dot on the 10th.
        for (unsigned dd = 4; dd <= 10; ++dd) {
            const std::optional<ui::Bounds> b = t.bounds_of(ui::ElementId(day(2026, 1, dd)));
            ASSERT_TRUE(b) << dd;
            EXPECT_NEAR(b->origin.x - left, static_cast<float>(dd - 4) * cell, 0.01f) << dd << reduced;
            EXPECT_NEAR(b->size.width, cell, 0.01f) << dd;
        }
    }
}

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
    EXPECT_EQ(focus_changes, std::vector<Date>{d(2026, 1, 16)});
    EXPECT_EQ(selected_days(), (std::vector<unsigned>{15, 16}));  // the preview follows the cursor
    t.key_down("enter");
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
    EXPECT_EQ(focus_changes, (std::vector<Date>{d(2026, 1, 20), d(2026, 1, 20)}));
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
    EXPECT_EQ(focus_changes, std::vector<Date>{d(2026, 1, 16)});
}

TEST_F(RangeCalendars, AnOpenRangeStopsAtTheNearestUnavailableDays) {
    w.show([this] { return make().constraints([] {
        orvane::DateConstraints c;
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

namespace {

TEST_F(RangeCalendars, ALoneEndSeedsAsItIs) {
    w.show([this] { return make().value(std::nullopt, d(2026, 3, 4)); });
    EXPECT_FALSE(w.read().start);
    EXPECT_EQ(w.read().end, d(2026, 3, 4));
    EXPECT_EQ(w.read().anchor(), d(2026, 1, 15));  // the view stays on today
    t.click(day(2026, 1, 20));                    // picks as an empty selection
    EXPECT_EQ(w.read().start, d(2026, 1, 20));
    EXPECT_FALSE(w.read().end);
}

TEST_F(RangeCalendars, AnOverflowingRangeIsFramedFromItsStart) {
    const auto heading = [this] { return t.access_node(id())->props.name->str(); };
    // Three months centred on Jan 20 show December to February; a range into March would overflow.
    w.show([this] {
        return make().visible_duration(orvane::VisibleDuration::months(3)).default_value(d(2026, 1, 20), d(2026, 3, 10));
    });
    EXPECT_EQ(heading(), "January 2026");
    calendar_test::CalendarHarness<DateRangeState> inside(d(2026, 1, 15));
    inside.show([&] {
        return RangeCalendar(inside.state).visible_duration(orvane::VisibleDuration::months(3)).default_value(d(2026, 1, 20), d(2026, 2, 10));
    });
    EXPECT_EQ(inside.t.access_node(ui::ElementId("range-cal", inside.state.entity_id()))->props.name->str(), "December 2025");
}

TEST_F(RangeCalendars, ABarrierInViewDisablesPaging) {
    w.show([this] {
        return make().is_date_unavailable([](const Date& date, std::optional<Date>) { return date == Date(2026, 1, 28); });
    });
    t.click(day(2026, 1, 12));
    t.click(id().to_string() + "-next");
    EXPECT_EQ(t.access_node(id())->props.name->str(), "January 2026");  // the upper barrier (Jan 27) is in view
    t.press("escape");
    t.click(id().to_string() + "-next");
    EXPECT_EQ(t.access_node(id())->props.name->str(), "February 2026");
}

// A day's pointer listeners are kept from frame to frame: a press calls the handlers of the frame
// shown, not those of the frame the listener was made in.
TEST_F(RangeCalendars, AKeptDayListenerCallsTheShownFramesHandlers) {
    int frame = 0;
    std::vector<std::pair<int, int>> heard;  // the frame a handler was built in, and the frame shown
    w.show([&] {
        ++frame;
        return RangeCalendar(w.state).on_focus_change(
            [&, built = frame](const Date&, ui::Window&, ui::App&) { heard.emplace_back(built, frame); });
    });
    t.redraw();
    t.redraw();
    t.click(day(2026, 1, 12));
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_GT(heard[0].second, 1);
    EXPECT_EQ(heard[0].first, heard[0].second);
    EXPECT_EQ(w.read().start, d(2026, 1, 12));
}

TEST_F(RangeCalendars, NonContiguousRangesSpanUnavailableDaysWithoutPaintingThem) {
    w.show([this] {
        return make().allows_non_contiguous_ranges(true).is_date_unavailable(
            [](const Date& date, std::optional<Date>) { return date == Date(2026, 1, 14); });
    });
    t.click(day(2026, 1, 12));
    t.click(day(2026, 1, 16));
    EXPECT_EQ(range(), (Range{d(2026, 1, 12), d(2026, 1, 16)}));
    EXPECT_EQ(selected_days(), (std::vector<unsigned>{12, 13, 15, 16}));
}

TEST_F(RangeCalendars, TheBandAndCapsTakeTheRoleColours) {
    w.show([this] { return make().default_value(d(2026, 1, 8), d(2026, 1, 12)); });
    EXPECT_TRUE(w.paints(ui::ElementId(day(2026, 1, 8)), w.colors().accent.color));  // the start cap
    EXPECT_FALSE(w.paints(ui::ElementId(day(2026, 1, 10)), w.colors().accent.color));  // inside: the band shows
    w.show([this] { return make().is_invalid(true); });
    EXPECT_TRUE(w.paints(ui::ElementId(day(2026, 1, 12)), w.colors().danger.color));
}

// The open year picker hides the day grid, rows and their gaps alike: the range calendar keeps its
// size and the days are not built.
TEST_F(RangeCalendars, AnOpenYearPickerKeepsTheCalendarsSize) {
    const std::string base = id().to_string();
    const std::vector<std::pair<orvane::VisibleDuration, std::string>> cases{
        {orvane::VisibleDuration::months(1), base + "-heading0"},
        {orvane::VisibleDuration::months(2), base + "-heading0"},
        {orvane::VisibleDuration::weeks(2), base + "-heading"},
    };
    for (const auto& [duration, heading] : cases) {
        w.show([&] { return make().year_picker(true).visible_duration(duration); });
        const auto closed = t.bounds_of(id());
        ASSERT_TRUE(closed) << heading;
        t.click(heading);
        t.draw();
        ASSERT_TRUE(t.bounds_of(orvane::element_id::scoped(id(), "year-viewport"))) << heading;
        EXPECT_EQ(t.bounds_of(id()), closed) << heading;
        EXPECT_FALSE(t.bounds_of(ui::ElementId(day(2026, 1, 15)))) << heading;
        t.press("escape");
        t.draw();
    }
}

}  // namespace
