#pragma once
// What the calendars compute before they draw: how much they show (`VisibleDuration`), how far the
// previous and next buttons move (`PageBehavior`), where a selection sits while the view follows it
// (`SelectionAlignment`), which dates and months an anchor makes visible, how the anchor follows the
// keyboard focus, the year picker's window of years and the heading of week and day views.
//
// The anchor is the Gregorian date the visible range derives from. Months are counted in the grid's
// calendar system; weeks and days are plain day arithmetic.

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "orvane/components/calendar_system.hpp"
#include "orvane/components/civil_date.hpp"
#include "orvane/components/date_constraints.hpp"
#include "orvane/enum.hpp"
#include "ui/element.hpp"
#include "ui/element_id.hpp"
#include "ui/scroll.hpp"

namespace orvane {

ORVANE_ENUM(DurationUnit, Months, Weeks, Days);

// n months side by side, a run of n weeks, or n days; a count of 0 counts as 1.
class VisibleDuration {
public:
    using Unit = DurationUnit;

    constexpr VisibleDuration() noexcept = default;
    [[nodiscard]] static constexpr VisibleDuration months(std::uint32_t n) noexcept { return {Unit::Months, n}; }
    [[nodiscard]] static constexpr VisibleDuration weeks(std::uint32_t n) noexcept { return {Unit::Weeks, n}; }
    [[nodiscard]] static constexpr VisibleDuration days(std::uint32_t n) noexcept { return {Unit::Days, n}; }

    [[nodiscard]] constexpr Unit unit() const noexcept { return unit_; }
    // The count as given.
    [[nodiscard]] constexpr std::uint32_t raw_count() const noexcept { return count_; }
    // The count in force: at least 1.
    [[nodiscard]] constexpr std::uint32_t count() const noexcept { return count_ == 0 ? 1 : count_; }
    [[nodiscard]] constexpr bool is_month_view() const noexcept { return unit_ == Unit::Months; }

    friend constexpr bool operator==(const VisibleDuration&, const VisibleDuration&) = default;

private:
    constexpr VisibleDuration(Unit unit, std::uint32_t count) noexcept : unit_(unit), count_(count) {}
    Unit unit_ = Unit::Months;
    std::uint32_t count_ = 1;
};

// A page is the whole visible duration (`Visible`, the default) or one month, week or day.
ORVANE_ENUM(PageBehavior, Visible, Single);
// Where a selection sits in the visible range while the view follows it; the calendars' default is
// `Center`.
ORVANE_ENUM(SelectionAlignment, Start, Center, End);

using YearMonth = std::pair<std::int32_t, std::uint32_t>;

struct VisibleRange {
    Date start;
    Date end;
    friend constexpr bool operator==(const VisibleRange&, const VisibleRange&) = default;
};

using WeekRow = std::array<std::optional<Date>, 7>;

// The scroll state of a year grid, one per calendar: the viewport's offset and the last (year, row)
// brought into view, so a row is revealed once per change and the user may scroll freely after.
struct YearGridScroll {
    ui::ScrollHandle handle;
    std::optional<std::pair<std::int32_t, std::size_t>> last_target;
};

// What a multi-month strip keeps in view.
class MonthScrollFocus {
public:
    [[nodiscard]] static MonthScrollFocus day(const Date& date) { return MonthScrollFocus(date); }
    [[nodiscard]] static MonthScrollFocus year(std::int32_t year) { return MonthScrollFocus(year); }
    [[nodiscard]] static MonthScrollFocus heading(std::size_t column) { return MonthScrollFocus(column); }
    friend bool operator==(const MonthScrollFocus&, const MonthScrollFocus&) = default;

private:
    template <class T>
    explicit MonthScrollFocus(T value) : target_(value) {}
    std::variant<Date, std::int32_t, std::size_t> target_;
};

// A target to keep in view and its left and right edges in the strip's content, in pixels.
struct MonthReveal {
    MonthScrollFocus target;
    float left = 0;
    float right = 0;
    friend bool operator==(const MonthReveal&, const MonthReveal&) = default;
};

// The scroll state of a multi-month strip, one per calendar, and the last reveal it acted on.
struct MonthGridScroll {
    struct Record {
        MonthReveal reveal;
        float width = 0;
        friend bool operator==(const Record&, const Record&) = default;
    };
    ui::ScrollHandle handle;
    std::optional<Record> last;
};

// What the year grid is drawn from in one frame.
struct YearGridView {
    std::vector<std::int32_t> years;  // ascending, three to a row
    std::int32_t active_year = 0;
    ui::ElementId base;  // the calendar's id
    std::shared_ptr<YearGridScroll> scroll;
    std::optional<std::size_t> reveal_row;  // brought into view after this frame's layout
};

namespace calendar_view {

// The first and last visible date.
[[nodiscard]] VisibleRange visible_range(const CalendarSystem& system, VisibleDuration duration, Weekday first_day,
                                         const Date& anchor);
// One (year, month) of the system per month column; empty for week and day views.
[[nodiscard]] std::vector<YearMonth> month_headings_in(const CalendarSystem& system, VisibleDuration duration,
                                                       const Date& anchor);
// The dates of a week or day view; empty for month views.
[[nodiscard]] std::vector<Date> linear_cells(VisibleDuration duration, Weekday first_day, const Date& anchor);
// Rows of seven from the week of `start`; slots after `end` are empty.
[[nodiscard]] std::vector<WeekRow> week_aligned_rows(const Date& start, const Date& end, Weekday first_day);
// The anchor that puts the date at the alignment's place in the view.
[[nodiscard]] Date aligned_anchor_in(const CalendarSystem& system, VisibleDuration duration,
                                     SelectionAlignment alignment, Weekday first_day, const Date& date);
// The anchor, moved by as little as shows the focused date at the near edge when it left the view.
[[nodiscard]] Date anchor_following_focus_in(const CalendarSystem& system, VisibleDuration duration, Weekday first_day,
                                             const Date& anchor, const Date& visible_start, const Date& visible_end,
                                             const Date& focused);
// The anchor one page away; `direction` is −1 or +1.
[[nodiscard]] Date page_in(const CalendarSystem& system, VisibleDuration duration, PageBehavior behavior,
                           const Date& anchor, int direction);
// "Jan 11 – Jan 17, 2026", "Dec 28, 2025 – Jan 3, 2026", "Jan 15, 2026"; empty for no dates.
[[nodiscard]] std::string range_heading(const std::vector<Date>& dates);

// The years of the year picker, ascending. Bounded: a window never holds more than this many years,
// whatever the bounds (years near ±2³¹ stand for "no limit" and would otherwise ask for billions).
inline constexpr std::int64_t MAX_YEAR_WINDOW = 1000;
[[nodiscard]] std::vector<std::int32_t> year_window(const CalendarSystem& system, std::int32_t initial_year,
                                                    std::optional<std::uint32_t> visible_years,
                                                    const std::optional<Date>& earliest,
                                                    const std::optional<Date>& latest);

// Makes `viewport` reveal `view.reveal_row` once its rows are laid out: records the target, scrolls
// the row into view and asks for one more frame. `reveal_child` is that row's index among the
// viewport's children (a run of rows not built stands in as one child).
[[nodiscard]] ui::Div reveal_year_row(ui::Div viewport, const YearGridView& view, std::size_t reveal_child);

// The horizontal strip multi-month views scroll in (id: the calendar id scoped "months-scroll"). After
// layout it scrolls the least that shows the reveal's span, once per change of target or geometry, so
// a user who scrolls away is not pulled back.
[[nodiscard]] ui::Div scrolling_months(ui::AnyElement content, const ui::ElementId& calendar_id,
                                       std::optional<MonthReveal> reveal, ui::Window& window, ui::App& app);

}  // namespace calendar_view
}  // namespace orvane
