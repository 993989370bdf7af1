/*
 * Renders the range calendar and turns pointer and key input into changes of its DateRangeState.
 * Each render seeds the record, works out the effective constraints, the view anchor and the
 * painted range, then packs them into a Transitions object which the pointer listeners and the key
 * handler share. Cells read a RangeFrame that lives for one render, while their listeners are kept
 * and reach the newest Transitions through a shared holder. A range is open while it has a start
 * and no end; picking, preview, Escape and the narrowing of the bounds all turn on that. The
 * chrome has to be settled before the ring, the transitions and the grid are built, since it
 * yields the layout they use.
 */
#include "orvane/components/range_calendar.hpp"

#include "foundation/builder_setter.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <memory>
#include <utility>

#include "orvane/components/a11y.hpp"
#include "orvane/components/anim.hpp"
#include "orvane/components/focus_ring.hpp"
#include "orvane/components/icons.hpp"
#include "orvane/components/interaction.hpp"
#include "orvane/components/state.hpp"
#include "orvane/element_id.hpp"
#include "orvane/theme/metrics.hpp"
#include "orvane/theme/provider.hpp"
#include "ui/text/text_elements.hpp"
#include "ui/window.hpp"

#include "calendar/parts.hpp"

namespace orvane {

namespace {

using calendar_parts::Chrome;
using SavedRange = std::optional<std::pair<Date, Date>>;

std::int64_t day_number(const Date& d) { return calendar::days_from_civil(d); }

// Replaces the slot's value and notifies without comparing it with the old one, so writing an
// unchanged value notifies as well.
template <class T>
void write_slot(const ui::Handle<T>& slot, T value, ui::App& app) {
    slot.update(app, [&](T& v, ui::Context<T>& cx) {
        v = std::move(value);
        cx.notify();
    });
}

// The selection's transitions, shared by the pointer and the keyboard. Built from one frame: its
// effective constraints and view anchor decide what a pick does.
struct Transitions {
    ui::Handle<DateRangeState> state;
    // Written by pointer events in any case, but by keys only when the caller does not control the
    // focus.
    ui::Handle<std::optional<Date>> cursor;
    // True while the cursor may stand in for the open range's missing end; render looks at it only
    // when no day is hovered.
    ui::Handle<bool> focus_preview;
    ui::Handle<SavedRange> saved;  // the complete range a first pick replaced, for Escape
    // If the range was open when the frame was made, these bounds are already cut back to the days
    // reachable from its start, unless gaps are allowed.
    DateConstraints effective;
    RangeDateUnavailable predicate;
    bool allows_non_contiguous = false;
    Date anchor;  // the frame's view anchor
    VisibleRange visible;
    CalendarSystem system;
    VisibleDuration duration;
    Weekday first_day;
    // When set, keys leave the cursor and the view alone and report the wanted date through
    // on_focus_change.
    std::optional<Date> controlled_focus;
    OnFocusChange on_focus_change;
    OnRangeChange on_change;

    // `accepted` is false when resolve_pick refused the date and nothing was written; `completed`
    // is true when the pick supplied the second end.
    struct Result {
        bool accepted = false;
        bool completed = false;
    };

    // Picks a date; `clear_hover` for the keyboard's pick. Writes the record once.
    Result pick(const Date& date, bool clear_hover, ui::Window& window, ui::App& app) const {
        const DateRangeState& s = state.read(app);
        // Copied before the update below overwrites both ends. A pick on 20 June over a complete 3
        // to 9 June keeps that pair for cancel; a pick on an empty or open range yields none.
        const SavedRange previous = s.start && s.end ? SavedRange(std::pair{*s.start, *s.end}) : std::nullopt;
        const std::optional<RangePick> pick = resolve_pick(s.start, s.end, date, effective, predicate);
        if (!pick) return {};
        state.update(app, [&](DateRangeState& r, ui::Context<DateRangeState>& cx) {
            r.start = pick->start;
            r.end = pick->end;
            if (clear_hover) r.hovered.reset();
            // The anchor on screen goes into the record in the same update as the new ends, so
            // observers do not see one without the other.
            r.set_anchor(anchor);
            cx.notify();
        });
        // A completing pick drops the saved range because there is no half-made one left to
        // cancel; an opening pick stores what it replaced, which may be nothing.
        write_slot(saved, pick->end ? SavedRange() : previous, app);
        // Only complete ranges are reported, after the record and the saved slot are up to date.
        // resolve_pick has put the ends in order, so the first date is never later than the
        // second.
        if (pick->end && on_change) on_change(pick->start, *pick->end, window, app);
        return {true, pick->end.has_value()};
    }

    // A pointer press on a selectable day.
    void press(const Date& date, ui::Window& window, ui::App& app) const {
        // The focus is reported before the pick, so on_focus_change runs ahead of on_change. The
        // pick's result is not looked at: the cursor moves to the pressed day and the preview flag
        // drops even if the date is refused.
        if (on_focus_change) on_focus_change(date, window, app);
        pick(date, false, window, app);
        write_slot(cursor, std::optional(date), app);
        write_slot(focus_preview, false, app);
    }

    // Enter or Space on the focused date.
    void key_pick(const Date& date, ui::Window& window, ui::App& app) const {
        const Result r = pick(date, true, window, app);
        if (!r.accepted) return;
        // After the first pick the flag goes on, so the range is previewed up to the cursor; after
        // the second it goes off.
        write_slot(focus_preview, !r.completed, app);
        if (r.completed) return;
        // Steps the focus off the picked day so that the open range has a second end to preview:
        // picking 10 June tries 11 June, then 9 June. With neither allowed, the focus stays put.
        // The bounds used are those of the frame before this pick.
        const std::optional<Date> hop = keyboard_range_focus(date, effective, predicate, allows_non_contiguous);
        if (!hop) return;
        if (!controlled_focus) {
            write_slot(cursor, hop, app);
            const Date follow = calendar_view::anchor_following_focus_in(system, duration, first_day, anchor,
                                                                         visible.start, visible.end, *hop);
            // A hop from the last visible day can land outside the view; the record is touched
            // only when the view has to move for it.
            if (follow != anchor) state.update(app, [&](DateRangeState& r, ui::Context<DateRangeState>& cx) {
                r.set_anchor(follow);
                cx.notify();
            });
        }
        if (on_focus_change) on_focus_change(*hop, window, app);
    }

    // Escape cancels a half-made range, bringing back the range its first pick replaced.
    void cancel(ui::App& app) const {
        const DateRangeState& s = state.read(app);
        if (s.start && !s.end) {
            // Taken as a copy, since the slot is emptied further down. No callback runs on
            // cancelling: the open range was never reported through on_change either.
            const SavedRange back = saved.read(app);
            state.update(app, [&](DateRangeState& r, ui::Context<DateRangeState>& cx) {
                if (back) {
                    r.start = back->first;
                    r.end = back->second;
                } else {
                    // The end is already empty in this branch, so clearing the start empties the
                    // whole selection.
                    r.start.reset();
                }
                r.hovered.reset();
                cx.notify();
            });
            write_slot(saved, SavedRange(), app);
        }
        // Runs for a complete or empty range too, so Escape turns off the keyboard preview in each
        // case.
        write_slot(focus_preview, false, app);
    }

    // Handles both entering and leaving a day. The hover is recorded in any state, but the cursor
    // follows the pointer only while the range is open.
    void hover(const Date& date, bool entered, ui::Window& window, ui::App& app) const {
        bool open = false;
        state.update(app, [&](DateRangeState& r, ui::Context<DateRangeState>& cx) {
            if (entered) {
                r.hovered = date;
            } else if (r.hovered == date) {
                // Clears only its own date. If entering 12 June is delivered before leaving 11
                // June, the late leave must not wipe the 12th.
                r.hovered.reset();
            }
            open = r.start && !r.end;
            cx.notify();
        });
        if (!entered || !open) return;
        // Compared before the write below, after which the two dates would be equal and the move
        // would go unreported.
        const bool moved = cursor.read(app) != date;
        write_slot(cursor, std::optional(date), app);
        // Once the pointer leaves and the hover is cleared, this lets the cursor hold the preview
        // on the last day entered.
        write_slot(focus_preview, true, app);
        if (moved && on_focus_change) on_focus_change(date, window, app);
    }
};

// The days' pointer listeners, kept from frame to frame: each calls the transitions of the latest
// frame through `current`, so a frame points `current` at its own instead of making two listeners a day.
struct DayListeners {
    struct Current {
        std::shared_ptr<const Transitions> transitions;
    };
    struct Entry {
        ui::Callback<void(bool, ui::Window&, ui::App&)> hover;
        ui::Listener<ui::ClickEvent> click;
    };
    // The kept closures hold a copy of this pointer. Change the object it points to and never the
    // pointer itself, or listeners already made would go on using the old holder.
    std::shared_ptr<Current> current = std::make_shared<Current>();
    calendar_parts::KeptPerDay<Entry> days;

    const Entry& of(const Date& date, std::int64_t day) {
        // The closures outlive this call and the frame, so they capture the holder and the date by
        // value instead of referring to the arguments or to `this`.
        return days.of(day, [&] {
            return Entry{[c = current, date](bool entered, ui::Window& w, ui::App& a) {
                             c->transitions->hover(date, entered, w, a);
                         },
                         [c = current, date](const ui::ClickEvent&, ui::Window& w, ui::App& a) {
                             c->transitions->press(date, w, a);
                         }};
        });
    }
};

// What every day cell of one frame reads.
struct RangeFrame {
    // The references and raw pointers lead into render's locals, the calendar's own fields, the
    // theme and the kept listeners. A frame must therefore not be stored; whatever outlives render
    // takes the shared transitions or copies.
    const RangeCalendar::Fields& f;
    const CalendarCommon& c;
    const CalendarSystem& system;
    const Chrome& chrome;
    std::shared_ptr<const Transitions> transitions;
    // Holds the preview's end while the range is open, so it can differ from the stored selection.
    PaintedRange painted;
    std::optional<Date> test_anchor;  // the start while the range is open
    Date today;
    std::optional<Date> ring;
    std::optional<Date> first_visible;
    float cell = 36;
    // Read by every cell, so taken once: the theme's colours, the role of the range, the effective
    // bounds, the first visible day and the painted ends as day numbers.
    const ThemeColors* colors = nullptr;
    const RoleColor* role = nullptr;
    calendar_parts::DayBounds bounds;
    // The lowest value keeps the `day < first_visible_day` test false for each day when there is
    // no first visible day.
    std::int64_t first_visible_day = std::numeric_limits<std::int64_t>::min();
    std::optional<std::pair<std::int64_t, std::int64_t>> band;  // the painted range's ends, in order
    DayListeners* listeners = nullptr;
};

struct DayFlags {
    bool unavailable = false;
    bool disabled = false;
    bool selectable = false;
    bool is_start = false;
    bool is_end = false;
    // Strictly between the ends, which have flags of their own.
    bool in_range = false;
    bool selected = false;
    // The caps are the ends that get the filled circle. An outside day is left out, so an end that
    // also shows up as a neighbouring month's filler is not drawn as an end there.
    bool start_cap = false;
    bool end_cap = false;
    bool today = false;
};

// Derives the flags in order, later ones from earlier ones. `day` must be the day number of
// `date`: bounds and band are compared as integers, the ends and today as dates.
DayFlags day_flags(const RangeFrame& fr, const Date& date, std::int64_t day, bool outside) {
    const RangeCalendar::Fields& f = fr.f;
    const CalendarCommon& c = fr.c;
    const DateConstraints& effective = fr.transitions->effective;
    DayFlags d;
    // The predicate also gets the open range's start, so the same day can be available before the
    // first pick and unavailable after it.
    d.unavailable = range_is_unavailable(effective, f.range_unavailable, date, fr.test_anchor);
    d.disabled = outside || c.is_disabled || fr.bounds.out_of_range(day) || day < fr.first_visible_day;
    const bool eligible = !d.disabled && !d.unavailable;
    // A read-only or inert calendar keeps the normal look of its days, but they take no listeners,
    // pointer cursor or press effect.
    d.selectable = eligible && !c.is_read_only && !c.inert;
    d.is_start = fr.painted.start == date;
    d.is_end = fr.painted.end == date;
    // For a painted 10 to 14 June this marks the 11th to the 13th. Disabled and unavailable days
    // inside the range are skipped, which leaves a gap in the band.
    if (eligible && fr.band) d.in_range = day > fr.band->first && day < fr.band->second;
    // An end that is not eligible keeps is_start or is_end, and with it the cap, but gets no band
    // behind it.
    d.selected = eligible && (d.is_start || d.is_end || d.in_range);
    d.start_cap = d.is_start && !outside;
    d.end_cap = d.is_end && !outside;
    d.today = date == fr.today;
    return d;
}

// The outer box: one seventh of the row, carrying the band so that a run of days reads as one shape.
void track(ui::Div& box, const RangeFrame& fr, const DayFlags& d, CellSlot slot, bool month,
           const RoleColor& role, ui::App& app) {
    box.relative().flex().flex_row().items_center().justify_center();
    calendar_parts::as_cell_box(box, fr.cell, month);
    if (!d.selected) return;
    const float key = util::key_radius(app);
    const float control = util::control_radius(app);
    // The band has the control radius at a real end, the smaller-scoped key radius where the edge
    // of a row cuts it, and square corners elsewhere. A range from Tuesday to the next Thursday,
    // in rows starting on Monday, gets control on Tuesday's left, key on Sunday's right and
    // Monday's left, and control on Thursday's right.
    const float left = d.start_cap ? control : slot.is_first() ? key : 0;
    const float right = d.end_cap ? control : slot.is_last() ? key : 0;
    box.bg(role.soft()).rounded_l(left).rounded_r(right);
}

// Set in place: a box is large and every cell of every frame has one.
void circle_look(ui::Div& circle, const RangeFrame& fr, const DayFlags& d, const RoleColor& role,
                 ui::App& app) {
    const ThemeColors& colors = *fr.colors;
    constexpr float SCALE = anim::PRESSED_SCALE_RANGE;
    // The order of the branches sets the priority: an end that is also today looks like an end,
    // and today inside the range keeps its soft circle.
    if (d.start_cap || d.end_cap) {
        circle.rounded_full().bg(role.color).text_color(role.foreground);
        if (d.selectable) calendar_parts::day_press(circle, fr.cell, SCALE, role.hover(), app);
    } else if (d.today) {
        circle.rounded_full().bg(role.soft()).text_color(role.soft_foreground(colors.foreground));
        if (d.selectable) {
            circle.cursor(util::interactive_cursor(app));
            // Within the band, today gets no hover colour, as the soft background of the band
            // already lies behind it.
            if (!d.selected) circle.hover([&](auto s) { return std::move(s).bg(role.soft_hover()); });
            calendar_parts::day_press(circle, fr.cell, SCALE, std::nullopt, app);
        }
    } else if (d.in_range) {
        // No rounding and no background here, so the band drawn by track shows through.
        if (d.selectable) calendar_parts::day_press(circle, fr.cell, SCALE, std::nullopt, app);
    } else {
        circle.rounded_full();
        if (d.selectable) {
            // The caller's colour replaces the hover background only; the press effect keeps the
            // theme's default colour.
            const ui::Hsla hover = fr.c.day_hover_bg.value_or(colors.default_.color);
            circle.cursor(util::interactive_cursor(app)).hover([&](auto s) { return std::move(s).bg(hover); });
            calendar_parts::day_press(circle, fr.cell, SCALE, colors.default_.color, app);
        }
    }
}

// `month`: the cell is in a month grid, not a week or day grid.
ui::AnyElement day_cell(const RangeFrame& fr, const Date& date, bool outside, bool month, CellSlot slot,
                        ui::ElementId name, ui::SharedString label, ui::App& app) {
    const RangeCalendar::Fields& f = fr.f;
    const CalendarCommon& c = fr.c;
    const ThemeColors& colors = *fr.colors;
    const RoleColor& role = *fr.role;
    const std::int64_t day = day_number(date);
    const DayFlags d = day_flags(fr, date, day, outside);
    ui::AnyElement content = ui::Text(label);
    if (f.cell) {
        // A custom cell replaces the content alone. The circle, its listeners and the band are
        // still made here, and the state passed on tells the builder how the day is drawn.
        content = f.cell(RangeCalendarCellState{date, label, d.selected, d.is_start, d.is_end, d.unavailable, outside,
                                                d.today, d.disabled});
    }
    ui::Div circle =
        calendar_parts::day_circle(std::move(name), fr.cell, std::move(content), date, day, d.selected, !f.cell, app);
    // Comes before circle_look, which sets its own text colour for the ends and for today.
    if (d.disabled || d.unavailable) {
        circle.text_color(colors.muted).cursor(ui::CursorStyle::OperationNotAllowed);
        if (!c.is_disabled) circle.opacity(ActiveTheme::layout(app).disabled_opacity);
        // Only disabled days of the grid's own period are struck through; days that are merely
        // unavailable are not, nor are outside days.
        if (d.disabled && !outside) circle.line_through();
    }
    circle_look(circle, fr, d, role, app);
    if (d.selectable) {
        // The lookup is made only for selectable days, so press and hover are not reached from a
        // disabled, unavailable, read-only or inert cell.
        const DayListeners::Entry& listen = fr.listeners->of(date, day);
        circle.on_hover(listen.hover).on_click(listen.click);
    }
    // Outside days are left out, so a date that appears in two month grids is not ringed as a
    // filler.
    if (util::shows_focus_ring(!c.inert && !outside && fr.ring == date, app))
        calendar_parts::ring_focused_day(circle, fr.chrome.slots.focus, fr.cell, day, app);

    const bool marked = c.cell_indicator && c.cell_indicator(date);
    // Without a band or a dot the circle takes its seventh of the row itself: one box fewer per cell.
    // An outside day's circle fades itself.
    if (!d.selected && !marked) {
        if (outside) calendar_parts::fade_outside(circle);
        return calendar_parts::as_cell_slot(std::move(circle), fr.cell, month);
    }

    ui::Div box;
    // The band needs a box of its own around the circle, because it spans the full seventh of the
    // row while the circle is only cell-sized.
    track(box, fr, d, slot, month, role, app);
    box.child(std::move(circle));
    if (marked) {
        const ui::Hsla dot = d.is_start || d.is_end || d.in_range ? role.foreground : colors.muted;
        box.child(calendar_parts::indicator_dot(dot, fr.cell));
    }
    if (outside) box.opacity(calendar_parts::OUTSIDE_OPACITY);
    return box;
}

// An empty `month` stands for a week or day view and leads to the linear grid; otherwise one
// month's grid is built. The cell callback captures this frame by reference, so it has to be used
// up before render returns.
ui::AnyElement grid(const RangeFrame& fr, std::optional<YearMonth> month,
                    const calendar_parts::Layout& layout, ui::App& app) {
    const auto cell = [&](const Date& date, bool outside, std::size_t column, ui::ElementId name,
                          ui::SharedString label) {
        return day_cell(fr, date, outside, month.has_value(), CellSlot{column}, std::move(name), std::move(label), app);
    };
    // Month grids keep a cell-sized box where the system has no day; week and day views a 36 px one.
    const float cell_size = fr.cell;
    const calendar_parts::BlankMaker blank =
        month ? calendar_parts::BlankMaker([cell_size] { return ui::AnyElement(ui::div().flex_1().min_w(ui::px(0)).h(ui::px(cell_size))); })
              : calendar_parts::BlankMaker([] { return ui::AnyElement(ui::div().size(ui::px(36))); });
    constexpr float ROW_GAP = 4;
    ui::Div box = ui::div().py(ui::px(2));
    // Uses the same height as the blank cells above, so that an empty row takes as much room as a
    // row of blanks.
    const calendar_parts::BlankRows blank_rows{month ? cell_size : 36, ROW_GAP};
    // Plain labels are lines as tall as the cell.
    const std::optional<float> label_line = fr.f.cell ? std::nullopt : std::optional(fr.cell);
    if (month) {
        return calendar_parts::month_grid(fr.chrome, fr.transitions->effective, *month, "day-", std::move(box), cell,
                                          blank, blank_rows, label_line);
    }
    return calendar_parts::linear_grid(fr.chrome, layout, std::move(box), cell, blank, blank_rows, label_line);
}

// Escape, Enter and Space run the selection's transitions; navigation keys move the cursor, clamped
// into the effective bounds, with the preview following it.
ui::Div with_grid_keys(ui::Div root, const RangeFrame& fr, calendar_keys::DayGrid grid, Date start,
                       bool read_only) {
    // Copies of what the handler needs, because it runs after the frame is gone. They are held
    // behind one shared pointer, so copying the handler does not copy the vector and the grid.
    struct Keys {
        calendar_parts::Slots slots;
        std::vector<ui::FocusHandle> headings;
        std::shared_ptr<const Transitions> transitions;
        calendar_keys::DayGrid grid;
        Date start;
        bool read_only;
    };
    auto keys = std::make_shared<const Keys>(
        Keys{fr.chrome.slots, fr.chrome.headings, fr.transitions, std::move(grid), start, read_only});
    return std::move(root).on_key_down([keys](const ui::KeyDownEvent& e, ui::Window& w, ui::App& a) {
        const Keys& k = *keys;
        const Transitions& t = *k.transitions;
        // Keys pressed on the header's controls or headings are left to them, and so are those
        // pressed while the focus is outside this calendar.
        if (calendar_parts::header_focused(k.slots, k.headings, w) || !k.slots.focus.contains_focused(w)) return;
        const std::string_view key = e.keystroke.key.view();
        if (key == "escape") {
            // Returns without stopping the event, unlike Enter and Space below.
            t.cancel(a);
            return;
        }
        // The caller's focus comes first, then the cursor, then the range's start or, without one,
        // today.
        const Date at = t.controlled_focus.value_or(k.slots.cursor.read(a).value_or(k.start));
        if (key == "enter" || key == "space") {
            w.stop_propagation();
            // Repeats from a held key are ignored, or one long press would open a range and
            // complete it straight away. The event is stopped above even when nothing is picked.
            if (!e.is_held && !k.read_only) t.key_pick(at, w, a);
            return;
        }
        const std::optional<Date> target = k.grid.key_target(key, at, e.keystroke.modifiers.shift);
        if (!target) return;
        // While a range is open the bounds may end just before an unavailable day, so the cursor
        // halts there: with 14 June unavailable and a start on the 10th, a step of a week down
        // gives the 13th.
        const Date next = t.effective.constrain(*target);
        if (!t.controlled_focus) {
            write_slot(k.slots.cursor, std::optional(next), a);
            write_slot(t.focus_preview, true, a);
            // A hovered day outranks the cursor in render's choice of preview. Without this, the
            // preview would stay under a resting pointer while the keys move the cursor.
            t.state.update(a, [](DateRangeState& r) { r.hovered.reset(); });
            const Date after = k.grid.anchor_after_key(key, next, e.keystroke.modifiers.shift);
            // The record's anchor is rewritten only when the key leads out of the view, so moves
            // within it leave the anchor alone.
            if (after != k.grid.anchor) {
                t.state.update(a, [&](DateRangeState& r, ui::Context<DateRangeState>& cx) {
                    r.set_anchor(after);
                    cx.notify();
                });
            }
        }
        // Reported even if the clamp brought the date back to where the focus already was.
        if (t.on_focus_change) t.on_focus_change(next, w, a);
    });
}

void seed(const RangeCalendar::Fields& f, ui::App& app) {
    util::seed_once_for(app, ui::ElementId("rangecalendar-default", f.state.entity_id()), f.state, [&](ui::App& a) {
        // `value` takes precedence over `default_value`. A `value` with both dates empty still
        // counts as given and clears the record, and one with only a start seeds an open range.
        std::optional<std::pair<std::optional<Date>, std::optional<Date>>> seeded = f.value;
        if (!seeded && f.default_value) seeded = std::pair{std::optional(f.default_value->first), std::optional(f.default_value->second)};
        if (!seeded) return;
        f.state.update(a, [&](DateRangeState& r, ui::Context<DateRangeState>& cx) {
            r.start = seeded->first;
            r.end = seeded->second;
            if (r.start) r.show(*r.start);
            cx.notify();
        });
    });
}

// Without an alignment of the caller's, a complete range that overflows the window centred on its
// start is framed from its start.
SelectionAlignment derived_alignment(const CalendarCommon& c, const CalendarSystem& system, Weekday first,
                                     const DateRangeState& s) {
    // Tests the overflow by laying out the centred window first: if that window ends on 30 June
    // and the range on 2 July, the start alignment is used; if the range ends on the 30th, it
    // stays centred.
    if (c.selection_alignment) return *c.selection_alignment;
    if (!s.start || !s.end) return SelectionAlignment::Center;
    const Date centred =
        calendar_view::aligned_anchor_in(system, c.visible_duration, SelectionAlignment::Center, first, *s.start);
    const VisibleRange range = calendar_view::visible_range(system, c.visible_duration, first, centred);
    return day_number(*s.end) > day_number(range.end) ? SelectionAlignment::Start : SelectionAlignment::Center;
}

}  // namespace

// ------------------------------------------------------------------------------------------ builder

RangeCalendar::RangeCalendar(ui::Handle<DateRangeState> state) {
    // The id has to be made before the handle is moved away on the next line.
    f_.id = ui::ElementId("range-cal", state.entity_id());
    f_.state = std::move(state);
}

RangeCalendar::~RangeCalendar() = default;

RangeCalendar& RangeCalendar::operator=(RangeCalendar&&) noexcept = default;

ORVANE_BUILDER_SETTER(RangeCalendar, allows_non_contiguous_ranges, bool, allows_non_contiguous_ranges)
ORVANE_BUILDER_SETTER(RangeCalendar, cell, RangeCalendarCellBuilder, cell)
ORVANE_BUILDER_SETTER(RangeCalendar, on_change, OnRangeChange, on_change)

#undef ORVANE_BUILDER_SETTER

RangeCalendar&& RangeCalendar::value(std::optional<Date> start, std::optional<Date> end) && {
    // Stored as given, without putting the dates in order; render sorts the ends when it builds
    // the band.
    f_.value = std::pair{start, end};
    return std::move(*this);
}
RangeCalendar&& RangeCalendar::default_value(Date start, Date end) && {
    f_.default_value = std::pair{start, end};
    return std::move(*this);
}
RangeCalendar&& RangeCalendar::is_date_unavailable(RangeDateUnavailable predicate) && {
    f_.range_unavailable = std::move(predicate);
    // The two kinds of predicate exclude each other, so each setter drops the other's and the last
    // call wins. Calling this after constraints() keeps the bounds; calling it before loses the
    // predicate.
    s_.constraints.is_date_unavailable = nullptr;
    return std::move(*this);
}
RangeCalendar&& RangeCalendar::constraints(DateConstraints constraints) && {
    s_.constraints = constraints.with_velora_calendar_bounds();
    f_.range_unavailable = nullptr;
    return std::move(*this);
}

// ------------------------------------------------------------------------------------------ render

ui::AnyElement RangeCalendar::render(ui::Window& window, ui::App& app) && {
    const Fields& f = f_;
    const CalendarCommon& c = s_;
    const CalendarSystem& system = c.system ? *c.system : calendar_system::system();
    // Has to precede the first read of the state, so that the first frame already shows the seeded
    // range.
    seed(f, app);

    const ThemeColors& colors = ActiveTheme::colors(app);
    Chrome chrome = calendar_parts::open_chrome(c, f.id, system, calendar_parts::view_record(f.state),
                                                {util::small_radius(app), 16, 0},
                                                c.is_invalid ? colors.danger : colors.accent, window, app);
    // Both slots are keyed by the calendar's id and so survive from one render to the next, which
    // the preview and Escape rely on.
    const auto focus_preview = window.keyed_state<bool>(element_id::scoped(f.id, "focus-preview"), [] { return false; });
    const auto saved = window.keyed_state<SavedRange>(element_id::scoped(f.id, "selection-before-anchor"),
                                                      [] { return SavedRange(); });

    const DateRangeState& s = f.state.read(app);
    // Only an open range has a test anchor. With an empty or complete one the next pick starts
    // afresh, so the bounds are not narrowed.
    const std::optional<Date> test_anchor = s.start && !s.end ? s.start : std::nullopt;
    DateConstraints effective = effective_range_constraints(system, test_anchor, c.visible_duration, c.constraints,
                                                            f.range_unavailable, f.allows_non_contiguous_ranges);
    const Weekday first = effective.first_day_of_week;
    const std::optional<Date> focused = c.focused_value ? std::optional(effective.constrain(*c.focused_value)) : std::nullopt;
    const std::optional<Date> cursor = chrome.slots.cursor.read(app);
    // The pointer's day wins over the keyboard's cursor. painted_range ignores the preview unless
    // the range is open.
    const std::optional<Date> preview = s.hovered ? s.hovered : focus_preview.read(app) ? cursor : std::nullopt;
    const PaintedRange painted = painted_range(s.start, s.end, preview, effective, f.range_unavailable);

    const Date anchor = calendar_parts::frame_anchor(c, system, first, s.anchor(), s.user_navigated, s.start,
                                                     derived_alignment(c, system, first, s), focused);
    const calendar_parts::Layout layout = calendar_parts::settle_chrome(
        chrome, c, first, anchor, focused, effective,
        {ui::SharedString(icons::CHEVRON_LEFT), ui::SharedString(icons::CHEVRON_RIGHT)}, false, window, app);

    const Date today = Date::today(app);
    const std::optional<Date> ring = calendar_parts::ring_date(chrome, focused, s.start, today, window, app);

    // Initialised by position, so the values must stay in the order of the members of Transitions.
    // The layout's visible range is needed here, which is why the chrome is settled first.
    auto transitions = std::make_shared<Transitions>(Transitions{
        f.state, chrome.slots.cursor, focus_preview, saved, effective, f.range_unavailable,
        f.allows_non_contiguous_ranges, anchor, layout.visible, system, c.visible_duration, first, focused,
        c.on_focus_change, f.on_change});
    RangeFrame fr{f, c, system, chrome, transitions, painted, test_anchor, today, ring,
                  calendar_parts::first_visible_day(layout), layout.widths.cell};
    const auto& listeners = window
                                .keyed_state<std::shared_ptr<DayListeners>>(element_id::scoped(f.id, "day-listeners"),
                                                                            [] { return std::make_shared<DayListeners>(); })
                                .read(app);
    // Hands the kept listeners this frame's transitions; without it a click would be judged by the
    // constraints and anchor of an earlier frame.
    listeners->current->transitions = transitions;
    fr.listeners = listeners.get();
    fr.colors = &colors;
    fr.role = c.is_invalid ? &colors.danger : &colors.accent;
    fr.bounds = calendar_parts::DayBounds::of(effective);
    if (fr.first_visible) fr.first_visible_day = day_number(*fr.first_visible);
    if (painted.start && painted.end) {
        // The painted ends can be reversed, as the seeded values are not sorted. For 14 to 10 June
        // the band still runs from the 10th to the 14th.
        const std::int64_t a = day_number(*painted.start), b = day_number(*painted.end);
        fr.band = std::pair{std::min(a, b), std::max(a, b)};
    }
    auto [root, heading] = calendar_parts::layout_root(
        chrome, layout,
        [&](std::optional<YearMonth> month) { return grid(fr, month, layout, app); },
        window, app);
    // Week and day views leave the application unnamed.
    ui::SharedString name = c.visible_duration.is_month_view() ? heading : ui::SharedString();
    return calendar_parts::finish_root(std::move(root), chrome, layout, sx_slot(), std::move(name), focused, ring,
                                       [&](ui::Div r) {
                                           return with_grid_keys(std::move(r), fr,
                                                                 calendar_parts::day_grid(layout, system, c.page_behavior),
                                                                 s.start.value_or(today), c.is_read_only);
                                       },
                                       window, app);
}

}  // namespace orvane
