/*
 * Works out which dates and months a calendar shows and how its scrolling parts bring a target
 * into view. An anchor date and a duration in days, weeks or months fix the visible cells or month
 * headings, and from these come the range, the rows and the next anchor when paging or when focus
 * leaves the view. Month steps go through the calendar system and come back as Gregorian dates,
 * while day and week steps use plain day numbers. The scrolling helpers act after children are
 * laid out, because they need real bounds.
 */
#include "orvane/components/calendar_view.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <optional>
#include <vector>

#include "orvane/components/calendar_names.hpp"
#include "orvane/element_id.hpp"
#include "ui/window.hpp"

namespace orvane::calendar_view {

namespace {

std::int64_t day_number(const Date& d) { return calendar::days_from_civil(d); }

// The date `delta` months away in the system, its day lowered to the target month's length; the
// starting date when the system has no such day.
Date shift_months(const CalendarSystem& system, const Date& date, std::int64_t delta) {
    // The Gregorian case skips the conversion to system fields and back. For example, January 31,
    // 2024 plus one month lands in February and its day drops to 29.
    if (system.is_gregorian()) {
        const auto [y, m] = calendar::add_months(date.year, date.month, delta);
        return Date(y, m, std::max(1u, std::min(date.day, calendar::days_in_month(y, m))));
    }
    const SystemDate s = system.from_gregorian(date);
    const auto [y, m] = system.add_months(s.year, s.month, static_cast<std::int32_t>(delta));
    const std::uint32_t day = std::max(1u, std::min(s.day, system.days_in_month(y, m)));
    return system.to_gregorian(y, m, day).value_or(date);
}

// How many units the anchor lies before the unit holding the date. Center rounds down, so a count
// of 4 gives 1 and a count of 3 also gives 1. The count is widened first so that the subtraction
// is signed.
std::int64_t offset_units(SelectionAlignment alignment, std::uint32_t count) {
    switch (alignment) {
        case SelectionAlignment::Start: return 0;
        case SelectionAlignment::Center: return (std::int64_t{count} - 1) / 2;
        case SelectionAlignment::End: return std::int64_t{count} - 1;
    }
    return 0;
}

std::string day_text(const Date& d) { return fmt::format("{} {}", calendar::month_abbr(d.month).view(), d.day); }

}  // namespace

// The list holds year and month pairs in the system's own numbering, not Gregorian ones. Each
// heading is one step from the heading before it, so leap months are met in order. In a month view
// the anchor's month is added before the loop, so the list is never empty there, which
// visible_range relies on.
std::vector<YearMonth> month_headings_in(const CalendarSystem& system, VisibleDuration duration, const Date& anchor) {
    if (!duration.is_month_view()) return {};
    const SystemDate s = system.from_gregorian(anchor);
    std::vector<YearMonth> months{{s.year, s.month}};
    for (std::uint32_t i = 1; i < duration.count(); ++i) {
        months.push_back(system.add_months(months.back().first, months.back().second, 1));
    }
    return months;
}

// Weeks start at the week start on or before the anchor, while days start at the anchor itself. A
// month view gives no cells here, since its grid is built from headings instead.
std::vector<Date> linear_cells(VisibleDuration duration, Weekday first_day, const Date& anchor) {
    std::vector<Date> cells;
    switch (duration.unit()) {
        case VisibleDuration::Unit::Months: return cells;
        case VisibleDuration::Unit::Weeks: {
            const Date start = week_start(anchor, first_day);
            for (std::int64_t i = 0; i < 7 * std::int64_t{duration.count()}; ++i) cells.push_back(calendar::add_days(start, i));
            return cells;
        }
        case VisibleDuration::Unit::Days:
            for (std::int64_t i = 0; i < duration.count(); ++i) cells.push_back(calendar::add_days(anchor, i));
            return cells;
    }
    return cells;
}

VisibleRange visible_range(const CalendarSystem& system, VisibleDuration duration, Weekday first_day,
                           const Date& anchor) {
    // The first and last cells are read directly, so this branch needs a duration with a count of
    // at least one.
    if (!duration.is_month_view()) {
        const std::vector<Date> cells = linear_cells(duration, first_day, anchor);
        return {cells.front(), cells.back()};
    }
    const std::vector<YearMonth> months = month_headings_in(system, duration, anchor);
    const auto [fy, fm] = months.front();
    const auto [ly, lm] = months.back();
    // From day 1 of the first heading to the last day of the last one, both inclusive. If the
    // system can't convert either end, the anchor stands in for that end.
    return {system.to_gregorian(fy, fm, 1).value_or(anchor),
            system.to_gregorian(ly, lm, system.days_in_month(ly, lm)).value_or(anchor)};
}

// Splits a range into rows of seven that begin on the first weekday. Days before the start in its
// own week are filled in, but cells after the end keep their default value. If the end is 9 days
// after the week start, count is 9 / 7 + 1 = 2 and the second row has three dates.
std::vector<WeekRow> week_aligned_rows(const Date& start, const Date& end, Weekday first_day) {
    const Date s = week_start(start, first_day);
    const std::int64_t first = day_number(s);
    const std::int64_t last = day_number(end);
    std::vector<WeekRow> rows;
    // This compares with the week start, not with the given start, so an end earlier than the
    // start but in the same week still gives a row.
    if (last < first) return rows;
    const std::int64_t count = (last - first) / 7 + 1;
    for (std::int64_t r = 0; r < count; ++r) {
        WeekRow row;
        for (std::int64_t c = 0; c < 7; ++c) {
            const std::int64_t day = first + 7 * r + c;
            if (day <= last) row[static_cast<std::size_t>(c)] = calendar::civil_from_days(day);
        }
        rows.push_back(row);
    }
    return rows;
}

// Finds the anchor that puts the date in the first, middle or last unit of the view. With seven
// days and Center the offset is 3, so the anchor is three days earlier. In a month view the day of
// the month is kept where the target month is long enough, else lowered to its last day.
Date aligned_anchor_in(const CalendarSystem& system, VisibleDuration duration, SelectionAlignment alignment,
                       Weekday first_day, const Date& date) {
    const std::int64_t offset = offset_units(alignment, duration.count());
    switch (duration.unit()) {
        case VisibleDuration::Unit::Days: return calendar::add_days(date, -offset);
        case VisibleDuration::Unit::Weeks: return calendar::add_days(week_start(date, first_day), -7 * offset);
        case VisibleDuration::Unit::Months: {
            const SystemDate s = system.from_gregorian(date);
            const auto [y, m] = system.add_months(s.year, s.month, static_cast<std::int32_t>(-offset));
            return system.to_gregorian(y, m, std::min(s.day, system.days_in_month(y, m))).value_or(date);
        }
    }
    return date;
}

// Moves the view as little as the focus needs. Focus that leaves by the start lands in the last
// unit, focus that leaves by the end lands in the first, and focus inside the inclusive range
// leaves the anchor alone.
Date anchor_following_focus_in(const CalendarSystem& system, VisibleDuration duration, Weekday first_day,
                               const Date& anchor, const Date& visible_start, const Date& visible_end,
                               const Date& focused) {
    const std::int64_t day = day_number(focused);
    if (day < day_number(visible_start)) {
        return aligned_anchor_in(system, duration, SelectionAlignment::End, first_day, focused);
    }
    if (day > day_number(visible_end)) {
        return aligned_anchor_in(system, duration, SelectionAlignment::Start, first_day, focused);
    }
    return anchor;
}

Date page_in(const CalendarSystem& system, VisibleDuration duration, PageBehavior behavior, const Date& anchor,
             int direction) {
    // Single moves by one unit and other behaviors by the whole visible count. The sign of
    // direction picks the way, so a two-week view paged back by -1 moves 7 * -1 * 2 = -14 days.
    const std::int64_t step = behavior == PageBehavior::Single ? 1 : duration.count();
    switch (duration.unit()) {
        case VisibleDuration::Unit::Days: return calendar::add_days(anchor, direction * step);
        case VisibleDuration::Unit::Weeks: return calendar::add_days(anchor, 7 * direction * step);
        case VisibleDuration::Unit::Months: return shift_months(system, anchor, step * direction);
    }
    return anchor;
}

// Reads just the first and last dates, so the list must be in order. The year is written once when
// both ends share it, as in "Jan 3 – Jan 9, 2024", and twice when they don't.
std::string range_heading(const std::vector<Date>& dates) {
    if (dates.empty()) return {};
    const Date& a = dates.front();
    const Date& b = dates.back();
    if (a == b) return fmt::format("{}, {}", day_text(a), a.year);
    if (a.year == b.year) return fmt::format("{} – {}, {}", day_text(a), day_text(b), a.year);
    return fmt::format("{}, {} – {}, {}", day_text(a), a.year, day_text(b), b.year);
}

std::vector<std::int32_t> year_window(const CalendarSystem& system, std::int32_t initial_year,
                                      std::optional<std::uint32_t> visible_years, const std::optional<Date>& earliest,
                                      const std::optional<Date>& latest) {
    std::optional<std::int64_t> lo;
    std::optional<std::int64_t> hi;
    // The bounds are Gregorian dates, so they are turned into years of the system before being
    // compared with the initial year.
    if (earliest) lo = system.from_gregorian(*earliest).year;
    if (latest) hi = system.from_gregorian(*latest).year;
    std::optional<std::int64_t> span;
    // Bounds in the wrong order count as a span of one year, which keeps count positive.
    if (lo && hi) span = *lo < *hi ? *hi - *lo + 1 : 1;
    // A requested count of 0 becomes 1. With no request the whole span is shown, or 20 years when
    // a bound is missing, and the span and the maximum then cap the result.
    std::int64_t count = visible_years ? std::max<std::int64_t>(*visible_years, 1) : span.value_or(20);
    if (span) count = std::min(count, *span);
    count = std::min(count, MAX_YEAR_WINDOW);
    // Centers the window, then slides it inside the bounds. With no bounds and 2024 as the initial
    // year, 20 years run from 2014 to 2033. With bounds 2020 to 2030 the count is 11, and a first
    // year of 2019 moves up to 2020.
    std::int64_t first = std::int64_t{initial_year} - count / 2;
    if (lo) first = std::max(first, *lo);
    if (hi) first = std::min(first, *hi - count + 1);
    // Matters when the bounds are in the wrong order: the line above may have gone below the lower
    // bound, and this lets the lower bound win.
    if (lo) first = std::max(first, *lo);
    std::vector<std::int32_t> years;
    years.reserve(static_cast<std::size_t>(count));
    for (std::int64_t y = first; y < first + count; ++y) {
        // Years that don't fit the 32-bit type are left out, so the list can be shorter than
        // count.
        if (y >= INT32_MIN && y <= INT32_MAX) years.push_back(static_cast<std::int32_t>(y));
    }
    return years;
}

namespace {

// Scrolling the nearest edge to a row can leave the row at the other edge cut across the top. The
// offset then moves to the nearer row start that keeps `target` whole: the cut row's own, else the
// next one's, which leaves the cut at the bottom, where rows run on out of view anyway.
void start_on_a_whole_row(const ui::ScrollHandle& handle, std::size_t target) {
    const ui::Bounds view = handle.bounds();
    const std::optional<ui::Bounds> wanted = handle.bounds_for_item(target);
    if (!wanted) return;
    for (std::size_t i = 0; i < handle.child_count(); ++i) {
        const std::optional<ui::Bounds> row = handle.bounds_for_item(i);
        if (!row || row->bottom() <= view.top()) continue;
        // The first row still in view begins at or below the top edge, so nothing is cut.
        if (row->top() >= view.top()) return;
        std::vector<float> shifts{view.top() - row->top()};
        if (const auto next = handle.bounds_for_item(i + 1)) shifts.push_back(view.top() - next->top());
        // Take a view from 0 to 100 and rows 30 high, with the target at 70 to 100 and the cut row
        // at -20. Shifting by 20 would push the target's bottom to 120, so the next row's top at
        // 10 is tried, and a shift of -10 leaves the target at 60 to 90. If neither shift fits,
        // the offset stays.
        for (const float shift : shifts) {
            if (wanted->top() + shift >= view.top() && wanted->bottom() + shift <= view.bottom()) {
                handle.set_offset({handle.offset().x, handle.offset().y + shift});
                return;
            }
        }
        return;
    }
}

}  // namespace

// The row to reveal is recorded with the active year, while reveal_child is the index of the child
// to scroll to. The refresh asks for another frame, since the offset changes after this one's
// children were placed.
ui::Div reveal_year_row(ui::Div viewport, const YearGridView& view, std::size_t reveal_child) {
    if (!view.reveal_row) return viewport;
    return std::move(viewport).on_children_prepainted(
        [scroll = view.scroll, target = std::pair{view.active_year, *view.reveal_row}, reveal_child](
            std::span<const ui::Bounds>, ui::Window& window, ui::App&) {
            scroll->last_target = target;
            scroll->handle.scroll_to_item(reveal_child);
            start_on_a_whole_row(scroll->handle, reveal_child);
            window.refresh();
        });
}

ui::Div scrolling_months(ui::AnyElement content, const ui::ElementId& calendar_id, std::optional<MonthReveal> reveal,
                         ui::Window& window, ui::App& app) {
    // Kept under an id scoped to the calendar, so the scroll handle and the last reveal carry over
    // between renders and two calendars don't share them.
    const auto state = window
                           .keyed_state<std::shared_ptr<MonthGridScroll>>(
                               element_id::scoped(calendar_id, "months-scroll-state"),
                               [] { return std::make_shared<MonthGridScroll>(); })
                           .read(app);
    return ui::div()
        .id(element_id::scoped(calendar_id, "months-scroll"))
        .flex()
        .w_full()
        .min_w(ui::px(0))
        .overflow_x_scroll()
        .track_scroll(state->handle)
        .child(std::move(content))
        .on_children_prepainted([state, reveal](std::span<const ui::Bounds>, ui::Window& w, ui::App&) {
            const float width = state->handle.bounds().size.width;
            std::optional<MonthGridScroll::Record> record;
            if (reveal) record = MonthGridScroll::Record{*reveal, width};
            // Scrolls again just when the target or the viewport width has changed, so a repaint
            // doesn't undo the user's own scrolling. A render with no target clears the record,
            // and the same target then counts as new.
            const bool same = record == state->last;
            state->last = record;
            if (!reveal || same) return;
            const ui::Point offset = state->handle.offset();
            float x = offset.x;
            // The left edge first: a target wider than the viewport shows its start.
            if (reveal->left < -x) {
                x = -reveal->left;
            } else if (reveal->right > -x + width) {
                x = width - reveal->right;
            }
            // Refreshing without a change would ask for a needless frame.
            if (x == offset.x) return;
            state->handle.set_offset({x, offset.y});
            w.refresh();
        });
}

}  // namespace orvane::calendar_view
