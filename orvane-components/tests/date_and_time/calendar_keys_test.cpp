/*
 * Checks the calendar's keyboard rules at two levels. The day grid is tested as plain date
 * arithmetic: tables of key presses go through `key_target` for the new focused day, and that day
 * goes through `anchor_after_key` for where the view then sits. The year picker's keys are tested
 * live, on a focused cell in a test window, where real presses change shared state and the
 * callbacks log what they were told. Both halves use the Gregorian calendar and fixed dates, so
 * today's date plays no part.
 */
#include <gtest/gtest.h>

#include <numeric>
#include <string>
#include <vector>

#include "calendar_support.hpp"
#include "orvane/components/calendar_keys.hpp"
#include "ui/testing.hpp"
#include "ui/window.hpp"

namespace {

using calendar_test::d;
using calendar_test::gregorian;
using orvane::Date;
using orvane::PageBehavior;
using orvane::VisibleDuration;
using orvane::Weekday;
using orvane::calendar_keys::DayGrid;

DayGrid grid(VisibleDuration duration, Date anchor, PageBehavior behavior = PageBehavior::Visible,
             Weekday first = Weekday::Sun) {
    // The range comes from the same duration, first weekday and anchor that the grid receives, so
    // its bounds agree with its other fields. Five days anchored on 15 January span the 15th to
    // the 19th.
    const auto range = orvane::calendar_view::visible_range(gregorian(), duration, first, anchor);
    return DayGrid{gregorian(), duration, behavior, first, anchor, range.start, range.end};
}

struct Step {
    const char* key;
    bool shift;
    Date at;
    // Empty when the grid does not handle the key.
    std::optional<Date> target;
    // Compared only when the key has a target; in rows without one it is a filler.
    Date anchor;
};

// Each row starts afresh from the same grid, so rows do not build on one another and their order
// is free. The anchor is computed from the target actually returned, not the expected one.
void expect_steps(const DayGrid& g, const std::vector<Step>& steps) {
    for (const Step& s : steps) {
        const auto target = g.key_target(s.key, s.at, s.shift);
        EXPECT_EQ(target, s.target) << s.key << " from " << orvane::calendar::format_iso(s.at);
        if (target) {
            EXPECT_EQ(g.anchor_after_key(s.key, *target, s.shift), s.anchor) << s.key;
        }
    }
}

TEST(CalendarKeys, MonthViews) {
    // The anchor stays on the 15th while the target is still in January and becomes the target
    // itself once it leaves. Paging from the 31st clamps to the shorter month, giving 28 February;
    // with shift the step is a year, so the 31st survives.
    expect_steps(grid(VisibleDuration::months(1), d(2026, 1, 15)),
                 {
                     {"right", false, d(2026, 1, 31), d(2026, 2, 1), d(2026, 2, 1)},  // walks into February
                     {"left", false, d(2026, 1, 1), d(2025, 12, 31), d(2025, 12, 31)},
                     {"down", false, d(2026, 1, 10), d(2026, 1, 17), d(2026, 1, 15)},  // stays in view
                     {"up", false, d(2026, 1, 10), d(2026, 1, 3), d(2026, 1, 15)},
                     {"home", false, d(2026, 1, 10), d(2026, 1, 1), d(2026, 1, 15)},
                     {"end", false, d(2026, 1, 10), d(2026, 1, 31), d(2026, 1, 15)},
                     {"pagedown", false, d(2026, 1, 31), d(2026, 2, 28), d(2026, 2, 28)},
                     {"pagedown", true, d(2026, 1, 31), d(2027, 1, 31), d(2027, 1, 31)},
                     {"a", false, d(2026, 1, 10), std::nullopt, d(2026, 1, 15)},
                     {"enter", false, d(2026, 1, 10), std::nullopt, d(2026, 1, 15)},
                 });
    // A year back from a leap day has no 29 February to land on, so it clamps to the 28th.
    expect_steps(grid(VisibleDuration::months(1), d(2024, 2, 15)),
                 {{"pageup", true, d(2024, 2, 29), d(2023, 2, 28), d(2023, 2, 28)}});
    // Two months: paging walks the focus a month and the view follows by as little as shows it.
    expect_steps(grid(VisibleDuration::months(2), d(2026, 1, 15)),
                 {
                     {"pagedown", false, d(2026, 2, 27), d(2026, 3, 27), d(2026, 3, 27)},
                     {"pageup", false, d(2026, 1, 5), d(2025, 12, 5), d(2025, 11, 5)},
                 });
}

// Home and End depend on the view: with weeks they go to the ends of the cursor's own week (11 and
// 17 January, though two weeks show), with days to the ends of the visible range (15 and 19).
TEST(CalendarKeys, WeekAndDayViews) {
    // A week view: paging moves the cursor a week; in a two-week view that may stay visible.
    expect_steps(grid(VisibleDuration::weeks(2), d(2026, 1, 14)),
                 {
                     {"pagedown", false, d(2026, 1, 14), d(2026, 1, 21), d(2026, 1, 14)},
                     {"pagedown", true, d(2026, 1, 14), d(2026, 2, 14), d(2026, 2, 8)},
                     {"home", false, d(2026, 1, 14), d(2026, 1, 11), d(2026, 1, 14)},
                     {"end", false, d(2026, 1, 14), d(2026, 1, 17), d(2026, 1, 14)},
                 });
    // Five days anchored on the 15th with the cursor on the 17th.
    expect_steps(grid(VisibleDuration::days(5), d(2026, 1, 15)),
                 {
                     {"pagedown", false, d(2026, 1, 17), d(2026, 1, 22), d(2026, 1, 20)},
                     {"home", false, d(2026, 1, 17), d(2026, 1, 15), d(2026, 1, 15)},
                     {"end", false, d(2026, 1, 17), d(2026, 1, 19), d(2026, 1, 15)},
                 });
    // Single paging moves cursor and anchor by one day each, even though the 18th was already in
    // view.
    expect_steps(grid(VisibleDuration::days(5), d(2026, 1, 15), PageBehavior::Single),
                 {{"pagedown", false, d(2026, 1, 17), d(2026, 1, 18), d(2026, 1, 16)}});
}

// The year picker's keys, on a cell that holds the focus.
struct YearKeys : ::testing::Test {
    ui::TestWindow t{{300, 200}};
    ui::App& app = t.app();
    // Starts empty, so the first arrow has to count from the 2026 passed to the keys.
    ui::Handle<std::optional<std::int32_t>> held = app.make<std::optional<std::int32_t>>();
    ui::Handle<bool> open = app.make<bool>(true);
    std::vector<Date> focus_reports;
    std::vector<bool> open_reports;
    // Filled by the parent element, so it holds just the keys that the cell let through.
    std::vector<std::string> outer_keys;
    ui::FocusHandle cell;
    ui::FocusHandle trigger;

    // With `own_flag` the picker is handed `open` to write itself; without it, the callback is its
    // only way to tell of a close.
    void show(bool own_flag) {
        t.render([this, own_flag](ui::Window& w, ui::App&) -> ui::AnyElement {
            if (!cell) cell = w.focus_handle();
            if (!trigger) trigger = w.focus_handle();
            std::vector<std::int32_t> years(20);
            std::iota(years.begin(), years.end(), 2016);
            orvane::calendar_keys::YearPickerKeys keys{
                held, cell, years, own_flag ? std::optional(open) : std::nullopt,
                [this](bool v, ui::Window&, ui::App&) { open_reports.push_back(v); },
                [this](const Date& date, ui::Window&, ui::App&) { focus_reports.push_back(date); },
                gregorian(), std::nullopt, trigger, 2026, d(2026, 3, 15)};
            auto year_cell = orvane::calendar_keys::on_year_picker_keys(ui::div().id("cell").size(ui::px(20)).track_focus(cell), std::move(keys));
            return ui::div()
                .on_key_down([this](const ui::KeyDownEvent& e, ui::Window&, ui::App&) { outer_keys.push_back(e.keystroke.key.str()); })
                .child(ui::div().id("trigger").size(ui::px(20)).track_focus(trigger))
                .child(std::move(year_cell));
        });
        t.draw();
        // `cell` is created inside the render callback, so that must have run before the handle
        // can be focused.
        cell.focus(t.window());
        t.draw();
    }
    std::optional<std::int32_t> year() { return held.read(app); }
};

TEST_F(YearKeys, ArrowsMoveOverTheWindowThreeToARow) {
    show(true);
    const std::pair<const char*, std::int32_t> steps[] = {
        {"up", 2023}, {"home", 2016}, {"left", 2016}, {"end", 2035}, {"right", 2035}, {"up", 2032}, {"down", 2035},
    };
    // Presses accumulate here: 2026 less a row of three is 2023, and Left at 2016 or Right at 2035
    // stays put.
    for (const auto& [key, want] : steps) {
        t.press(key);
        EXPECT_EQ(year(), want) << key;
    }
    // From 2035 a wrong jump to the last year would look like no move; 2034 tells the two apart.
    held.update(app, [](std::optional<std::int32_t>& y) { y = 2034; });
    t.press("down");  // 2037 is not in the window: no jump to the last year
    EXPECT_EQ(year(), 2034);
    EXPECT_TRUE(outer_keys.empty());  // arrows, Home and End are consumed whether or not they moved
    // The report keeps the month and day of the date passed in, 15 March, and swaps the year.
    EXPECT_EQ(focus_reports.front(), d(2023, 3, 15));
    // An unhandled key reaches the parent, which also shows that the empty log above was not due
    // to a dead recorder.
    t.press("a");
    EXPECT_EQ(outer_keys, std::vector<std::string>{"a"});
}

TEST_F(YearKeys, EscapeClosesAndReturnsTheFocusToTheTrigger) {
    show(true);
    t.press("escape");
    EXPECT_FALSE(open.read(app));
    EXPECT_EQ(open_reports, std::vector<bool>{false});
    EXPECT_TRUE(trigger.is_focused(t.window()));
    EXPECT_TRUE(outer_keys.empty());
}

TEST_F(YearKeys, ACallerHeldFlagIsOnlyToldAndFocusStillReturns) {
    show(false);
    t.press("escape");
    // No flag was handed over, so `open` keeps its initial true while the close is still reported
    // once.
    EXPECT_TRUE(open.read(app));
    EXPECT_EQ(open_reports, std::vector<bool>{false});
    EXPECT_TRUE(trigger.is_focused(t.window()));
}

}  // namespace
