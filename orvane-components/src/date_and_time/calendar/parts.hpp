#pragma once
// What the calendar and the range calendar share: their per-element slots, the year picker's facts
// and grid, the navigation buttons, the headings, the weekday header, the month-grid plan, and the
// frame around the body (viewport, root, scrolling strip). Both draw the same chrome; they differ in
// their day cells, their selection and a handful of metrics, which the callers pass in.

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "orvane/components/calendar_keys.hpp"
#include "orvane/components/calendar_settings.hpp"
#include "orvane/components/calendar_system.hpp"
#include "orvane/components/calendar_view.hpp"
#include "orvane/components/civil_date.hpp"
#include "orvane/components/date_constraints.hpp"
#include "orvane/components/sx.hpp"
#include "orvane/theme/theme.hpp"
#include "ui/app.hpp"
#include "ui/element.hpp"
#include "ui/shared_string.hpp"

namespace orvane::calendar_parts {

// The slots both calendars keep under their id.
struct Slots {
    ui::FocusHandle focus;  // the grid's single tab stop
    ui::FocusHandle prev_focus;
    ui::FocusHandle next_focus;
    ui::FocusHandle year_focus;
    ui::Handle<std::optional<Date>> cursor;
    ui::Handle<std::optional<std::int32_t>> year_cursor;
    ui::Handle<bool> year_was_open;
    ui::Handle<std::size_t> year_trigger_index;
    std::shared_ptr<YearGridScroll> year_scroll;
};
// `year_picker_open`: the picker's open flag now, which a picker first built is taken to have had
// already: a picker built open was not opened, and takes no focus.
[[nodiscard]] Slots slots(const ui::ElementId& id, bool year_picker_open, ui::Window& window, ui::App& app);

// One focus handle per month heading.
[[nodiscard]] std::vector<ui::FocusHandle> heading_handles(const ui::ElementId& id, std::size_t columns,
                                                           ui::Window& window, ui::App& app);

// The view anchor of a state record, read and written through the record's own operations.
struct ViewRecord {
    std::function<Date(const ui::App&)> anchor;
    std::function<void(const Date&, ui::App&)> set_anchor;  // writes, marks user-navigated, notifies
};
template <class State>
[[nodiscard]] ViewRecord view_record(ui::Handle<State> state) {
    return {[state](const ui::App& app) { return state.read(app).anchor(); },
            [state](const Date& date, ui::App& app) {
                state.update(app, [&](State& s, ui::Context<State>& cx) {
                    s.set_anchor(date);
                    cx.notify();
                });
            }};
}

// The year picker of one frame (its open flag resolved by the caller).
struct YearPicker {
    bool open = false;
    std::optional<ui::Handle<bool>> own;  // the flag, when the calendar holds it
    bool is_trigger = false;              // false: the heading is a plain label
    std::vector<std::int32_t> years;
    std::int32_t initial = 0;
    std::int32_t active = 0;
    std::optional<std::size_t> reveal_row;
};

// Steps of every frame: the window of years, the cursor and focus on opening, the active year and the
// row to reveal. `live` is false for a disabled or inert calendar.
[[nodiscard]] YearPicker year_picker(const Slots& slots, bool open, std::optional<ui::Handle<bool>> own,
                                     bool is_trigger, const CalendarSystem& system, std::optional<Date> focused,
                                     const Date& anchor, std::optional<std::uint32_t> visible_years,
                                     const DateConstraints& constraints, bool live, ui::Window& window, ui::App& app);

// The navigation buttons' metrics, where the two calendars differ.
struct NavStyle {
    float radius = 0;  // soft radius for the calendar, small radius for the range calendar
    float press_text = 14;
    float press_line = 20;
};

// What the chrome of one frame needs from its calendar.
struct Chrome {
    ui::ElementId id;
    std::string base;  // the text form of the id, which prefixes cell, button and heading names
    const CalendarSystem* system = nullptr;
    Slots slots;
    std::vector<ui::FocusHandle> headings;
    std::size_t active_heading = 0;
    YearPicker picker;
    ViewRecord record;
    bool disabled = false;
    bool inert = false;
    OnFocusChange on_focus_change;
    OnOpenChange on_open_change;
    std::optional<ui::Hsla> nav_hover_bg;
    std::optional<ui::Hsla> year_hover_bg;
    NavStyle nav;
    const RoleColor* year_role = nullptr;  // the active year's fill

    [[nodiscard]] bool live() const noexcept { return !disabled && !inert; }
};

// Whether a navigation button or a heading holds the focus (the grid's keys then stay quiet).
[[nodiscard]] bool header_focused(const Slots& slots, const std::vector<ui::FocusHandle>& headings,
                                  const ui::Window& window);

struct NavTarget {
    Date target;
    bool disabled = false;
};

// Resolves the year picker's open flag, fetches the slots and runs the one-time grid autofocus.
[[nodiscard]] Chrome open_chrome(const CalendarCommon& common, ui::ElementId id, const CalendarSystem& system,
                                 ViewRecord record, NavStyle nav, const RoleColor& year_role, ui::Window& window,
                                 ui::App& app);

// The frame's anchor: while the user has not navigated, the one that puts the selection at the
// alignment's place, else the stored one; then moved to show a controlled focused date.
[[nodiscard]] Date frame_anchor(const CalendarCommon& common, const CalendarSystem& system, Weekday first_day,
                                const Date& stored, bool user_navigated, std::optional<Date> selection,
                                SelectionAlignment alignment, std::optional<Date> focused);

// Previous (`next` false) or next button with its glyph.
[[nodiscard]] ui::AnyElement nav_button(const Chrome& chrome, bool next, ui::SharedString icon, NavTarget target,
                                        ui::Window& window, ui::App& app);
// A 24 px box standing in for a missing button, so headings line up.
[[nodiscard]] ui::AnyElement nav_spacer();
// The heading of column `index`: a label, or the year picker's trigger. `id_text` is its element name.
[[nodiscard]] ui::AnyElement heading(const Chrome& chrome, ui::SharedString text, std::string id_text,
                                     std::size_t index, ui::Window& window, ui::App& app);
// A header row: previous button (or spacer), heading, next button (or spacer).
[[nodiscard]] ui::Div header_row(ui::AnyElement previous, ui::AnyElement title, ui::AnyElement next);
// The weekday labels from `first`; `clip` cuts a long label with an ellipsis. `cell`: the labels' width
// where the row is always seven of them wide (a month column), else each takes a seventh of the row.
[[nodiscard]] ui::Div weekday_header(Weekday first, bool clip, const ThemeColors& colors, std::optional<float> cell);
// The heading text of a month column: the month moved by `offset` months, headed in the system's
// locale (empty when the system has no first day there).
[[nodiscard]] ui::SharedString month_heading_text(const CalendarSystem& system, YearMonth month, std::int32_t offset);
// The year grid over the viewport, while the picker is open.
[[nodiscard]] ui::AnyElement year_grid(const Chrome& chrome, ui::Window& window, ui::App& app);
// The year picker's keys on the root.
[[nodiscard]] ui::Div with_year_picker_keys(ui::Div root, const Chrome& chrome, std::optional<Date> focused,
                                            const Date& anchor);

// One slot of a month grid: a day of the month, a spill day of a neighbouring month, or (where the
// system has no such day) nothing.
struct MonthSlot {
    std::optional<Date> date;
    bool outside = false;
    std::int32_t year = 0;  // the system's year and month the day belongs to
    std::uint32_t month = 0;
    std::uint32_t day = 0;
};
using MonthRow = std::array<MonthSlot, 7>;
[[nodiscard]] std::vector<MonthRow> month_slots(const CalendarSystem& system, const DateConstraints& constraints,
                                                YearMonth month);
// "{base}-{y}-{m}-{tag}{day}" or "{base}-{y}-{m}-outside-{y'}-{m'}-{tag}{day}".
[[nodiscard]] ui::SharedString slot_name(const std::string& base, YearMonth grid, const MonthSlot& slot,
                                    std::string_view day_tag);

// The day label of a cell: the day of the month in the grid's calendar system, in decimal.
[[nodiscard]] ui::SharedString day_label(const CalendarSystem& system, const Date& date);
// The same from the day of the month a month grid's slot already holds.
[[nodiscard]] ui::SharedString day_label(std::uint32_t day);

// Values kept from frame to frame with a slot per day number (modulo the table's size), made again only
// when a slot is asked for another day: what a calendar keeps its days' listeners in, so a frame makes
// listeners only for days it has not shown before.
template <class Value>
class KeptPerDay {
public:
    template <class Make>
    const Value& of(std::int64_t day, Make&& make) {
        Slot& s = slots_[static_cast<std::size_t>((day % SIZE + SIZE) % SIZE)];
        if (s.day != day) {
            s.day = day;
            s.value = make();
        }
        return s.value;
    }

private:
    static constexpr std::int64_t SIZE = 128;
    struct Slot {
        std::int64_t day = std::numeric_limits<std::int64_t>::min();
        Value value;
    };
    std::array<Slot, SIZE> slots_;
};

// A frame's date bounds as day numbers (days from the civil epoch), for tests on every cell.
struct DayBounds {
    std::int64_t min = std::numeric_limits<std::int64_t>::min();
    std::int64_t max = std::numeric_limits<std::int64_t>::max();
    [[nodiscard]] static DayBounds of(const DateConstraints& constraints);
    [[nodiscard]] bool out_of_range(std::int64_t day) const noexcept { return day < min || day > max; }
};

// The day button of a cell before its look: a circle of the cell size named for the date (`day`, its
// day number), holding the label (or the caller's content), whose text style the grid sets. A plain
// label (`label_line`: the grid's labels are lines as tall as the cell, centred) fills the circle, which
// then lays it out as a block; other content is centred by the circle as a flex box.
[[nodiscard]] ui::Div day_circle(ui::ElementId name, float cell, ui::AnyElement content, const Date& date,
                                 std::int64_t day, bool selected, bool label_line, const ui::App& app);
// A day's circle, `cell` wide, as the whole seventh of its row: in place of a plain box around it,
// which would have the same bounds. In a month grid (`month`) a row is a column wide, which is seven
// cells and never more, so the circle keeps its own width and the row has nothing to flex; a week or
// day grid's row follows the calendar's width, and the circle grows to a seventh of it.
[[nodiscard]] ui::AnyElement as_cell_slot(ui::Div circle, float cell, bool month);
// A box holding a day (its band, or the day and its dot) as the seventh of its row, `cell` tall: in a
// month grid a cell's width, which the row has nothing to flex for and which shrinks as a seventh would
// where the row is narrowed; in a week or day grid a seventh of the row.
void as_cell_box(ui::Div& box, float cell, bool month);

// The pressed look of a day circle, on the circle itself: `fill`, and the radii shrunk by `scale`,
// with the listener that takes the press (under reduced motion the fill alone). No press slot keeps a
// footprint around it: a day keeps its bounds while held, so it needs none, and is a box smaller.
void day_press(ui::Div& circle, float cell, float scale, std::optional<ui::Hsla> fill, ui::App& app);
// The focus ring of the grid's focused day (`day`, its day number), whose circle `focus` takes the
// keys for: the window keeps it in view as the grid's cursor, through every box the grid scrolls in.
void ring_focused_day(ui::Div& circle, const ui::FocusHandle& focus, float cell, std::int64_t day,
                      const ui::App& app);
// A day of a neighbouring month is drawn at half strength.
inline constexpr float OUTSIDE_OPACITY = 0.5f;
// Fades an outside day's circle itself, on top of any fade of its own, as a box around it would.
void fade_outside(ui::Div& circle);
// The 3 px dot under a marked day.
[[nodiscard]] ui::AnyElement indicator_dot(ui::Hsla color, float cell);

// The accessible name of a day (`day`, its day number): "15 January 2026", or its selected form.
[[nodiscard]] ui::SharedString day_cell_name(const Date& date, std::int64_t day, bool selected, const ui::App& app);

// The widths of one frame.
struct Widths {
    float column = CALENDAR_WIDTH;
    float cell = CALENDAR_WIDTH / 7;
    std::size_t columns = 1;
    [[nodiscard]] float root() const noexcept { return column * columns + 32.0f * (columns - 1); }
};
[[nodiscard]] Widths widths(VisibleDuration duration, std::size_t columns);

// The span a multi-month strip keeps in view: a focused header control, the active year while the
// picker is open, else the focused day when one of the columns holds it.
[[nodiscard]] std::optional<MonthReveal> month_reveal(const Chrome& chrome, const Widths& w,
                                                      const std::vector<YearMonth>& months, Weekday first_day,
                                                      std::optional<Date> day, const ui::Window& window);

// The relative box across the calendar holding the body and, while the year picker is open, the year
// grid over it (the body then invisible); with the picker closed, the body itself.
[[nodiscard]] ui::Div viewport(const Chrome& chrome, ui::Div body, ui::Window& window, ui::App& app);

// How a frame lays itself out.
struct Layout {
    VisibleDuration duration;
    Weekday first_day;
    std::vector<YearMonth> months;  // empty for week and day views
    Widths widths;
    VisibleRange visible;
    Date anchor;
    NavTarget prev;
    NavTarget next;
    std::pair<ui::SharedString, ui::SharedString> month_icons;  // week and day views keep the chevrons
    std::int32_t offset = 0;
    bool clip_weekdays = true;
};

// The grids: rows of seven cells, each made by `cell` (date, outside the month, column, element name,
// day label) or, where there is no day, by `blank` (a box as tall as a cell). While the open year picker hides
// the grid, one box as tall as its rows of blanks holds its size. `grid` is the styled grid box, in which the
// rows stack as blocks, `BlankRows::gap` apart; the month grid is named "grid-{y}-{m}" and the week or day
// grid "grid" under the calendar's id.
using CellMaker = std::function<ui::AnyElement(const Date& date, bool outside, std::size_t column, ui::ElementId name,
                                               ui::SharedString label)>;
using BlankMaker = std::function<ui::AnyElement()>;
// The height of a row of blanks and the grid's gap between rows (a margin above each row after the
// first): under an open year picker one box as tall as all the rows stands in for them.
struct BlankRows {
    float height = 0;
    float gap = 0;
};
// `label_line`: the labels' line height when each is a line as tall as its cell and centred in it (the
// cell size), else they are 20 px lines the circles centre.
[[nodiscard]] ui::AnyElement month_grid(const Chrome& chrome, const DateConstraints& constraints, YearMonth month,
                                        std::string_view day_tag, ui::Div grid, const CellMaker& cell,
                                        const BlankMaker& blank, BlankRows blank_rows,
                                        std::optional<float> label_line);
[[nodiscard]] ui::AnyElement linear_grid(const Chrome& chrome, const Layout& layout, ui::Div grid,
                                         const CellMaker& cell, const BlankMaker& blank, BlankRows blank_rows,
                                         std::optional<float> label_line);

// The year picker's facts, the month columns and their heading handles, the visible range and the
// page targets of the frame; `bounds` limit the year window and paging.
[[nodiscard]] Layout settle_chrome(Chrome& chrome, const CalendarCommon& common, Weekday first_day, const Date& anchor,
                                   std::optional<Date> focused, const DateConstraints& bounds,
                                   std::pair<ui::SharedString, ui::SharedString> month_icons, bool clip_weekdays,
                                   ui::Window& window, ui::App& app);

// The root with its header, weekday rows and grids: one column per month (each with a heading, the
// previous button on the first and the next button on the last), or one header over a week or day
// grid. `grid` builds the grid of a month, or with none the week or day grid. Also gives the heading
// of the first month, or of the week or day range.
struct Root {
    ui::Div root;
    ui::SharedString heading;
};
// Day views disable the days of their first row before the anchor.
[[nodiscard]] std::optional<Date> first_visible_day(const Layout& layout);
// The frame's view as the day grid's keys see it.
[[nodiscard]] calendar_keys::DayGrid day_grid(const Layout& layout, const CalendarSystem& system,
                                              PageBehavior page_behavior);
// The date that wears the focus ring, only while the grid holds the focus: the controlled focused
// date, else the cursor, else the selection, else today.
[[nodiscard]] std::optional<Date> ring_date(const Chrome& chrome, std::optional<Date> focused,
                                            std::optional<Date> selection, const Date& today,
                                            const ui::Window& window, const ui::App& app);
using GridBuilder = std::function<ui::AnyElement(std::optional<YearMonth>)>;
[[nodiscard]] Root layout_root(const Chrome& chrome, const Layout& layout, const GridBuilder& grid, ui::Window& window,
                               ui::App& app);

// Finishing steps of the root: the grid's focus and keys (`grid_keys`) while the year picker is closed,
// else the year picker's keys; the disabled dim, the caller's style, the accessible name, the focus
// bounds, and for several columns the scrolling strip with the span to keep in view.
using GridKeys = std::function<ui::Div(ui::Div)>;
[[nodiscard]] ui::AnyElement finish_root(ui::Div root, const Chrome& chrome, const Layout& layout, const util::Sx& sx,
                                         ui::SharedString name, std::optional<Date> focused, std::optional<Date> ring,
                                         const GridKeys& grid_keys, ui::Window& window, ui::App& app);

}  // namespace orvane::calendar_parts
