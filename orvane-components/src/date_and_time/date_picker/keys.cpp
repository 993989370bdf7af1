// Keyboard editing of the date field: walking, stepping, bounds, typing, the day period and clearing,
// each edit committed through the display record, which decides when the value is complete.

#include <algorithm>

#include "../segment_keys.hpp"
#include "keys.hpp"

namespace orvane::date_picker {

namespace {

// Changes the display record and notifies in the same update, so the field is told to redraw even
// when commit then finds the value incomplete and leaves the input text alone.
void notify_display(const FieldEditing& e, ui::App& app, auto change) {
    e.display.update(app, [&](DateFieldDisplay& d, ui::Context<DateFieldDisplay>& cx) {
        change(d);
        cx.notify();
    });
}

// Works in a fixed order: display record, then input text, then the change report. When the
// display record's edit returns nothing, the function stops there, so a half-entered date neither
// reaches the input state nor the caller.
void commit(const FieldEditing& e, Date date, std::optional<Time> time, ui::Window& window, ui::App& app) {
    std::optional<DateFieldDisplay::Edited> edited;
    notify_display(e, app, [&](DateFieldDisplay& d) { edited = d.edit(e.focused, date, time, e.segments, e.granularity); });
    if (!edited) return;
    e.state.update(app, [&](InputState& s, ui::Context<InputState>& cx) {
        s.set_value(edited->text);
        cx.notify();
    });
    if (!e.on_change) return;
    const OnChange report = e.on_change;
    // A typed date that does not exist (31 April) is written as typed, so the field shows it invalid,
    // and reported as no date: it is never turned into a neighbouring day.
    const bool allowed = exists(edited->date) && (e.report_invalid_changes || e.constraints.allows(edited->date));
    // A date outside the constraints goes out as no date unless report_invalid_changes is set;
    // with it set, the receiver has to refuse the date itself, as DatePicker::field_changed does.
    report(allowed ? std::optional(edited->date) : std::nullopt, window, app);
}

// Does not notify. Walking, stepping, bounds and clearing pass an empty text, so the next digit
// starts a new number instead of extending the old one.
void set_typing(const FieldEditing& e, ui::App& app, std::string text) {
    e.typing.update(app, [&](std::string& t) { t = std::move(text); });
}

void focus_segment(const FieldEditing& e, ui::App& app, FieldSegment segment) {
    e.focused_slot.update(app, [&](FieldSegment& s, ui::Context<FieldSegment>& cx) {
        s = segment;
        cx.notify();
    });
}

std::size_t position(const FieldEditing& e) {
    const auto at = std::find(e.segments.begin(), e.segments.end(), e.focused);
    return at == e.segments.end() ? 0 : static_cast<std::size_t>(at - e.segments.begin());
}

void step(const FieldEditing& e, std::string_view key, ui::Window& window, ui::App& app) {
    const std::int32_t direction = key == "up" || key == "pageup" ? 1 : -1;
    const bool page = key == "pageup" || key == "pagedown";
    set_typing(e, app, {});
    const DateFieldDisplay d = e.display.read(app);
    if (const auto segment = e.focused.date()) {
        // Page keys multiply the direction by the segment's page step: with a page step of 10,
        // pagedown gives -10 and down gives -1. On a date segment with no date yet, the first
        // press enters the seed itself, unstepped.
        const std::int32_t delta = page ? direction * segment->page_step() : direction;
        commit(e, d.date ? segment->bump(*d.date, delta) : e.seed, d.time, window, app);
    } else {
        // Time segments ignore the page size, so pageup moves them just as up does. With no time
        // yet, the first press enters the default time without stepping it.
        const Time next = d.time ? bump(*d.time, *e.focused.time(), direction) : Time();
        commit(e, d.date.value_or(e.seed), next, window, app);
    }
}

void to_bound(const FieldEditing& e, bool end, ui::Window& window, ui::App& app) {
    set_typing(e, app, {});
    const DateFieldDisplay d = e.display.read(app);
    const Date base = d.date.value_or(e.seed);
    if (const auto segment = e.focused.date()) return commit(e, segment->bound(base, end), d.time, window, app);
    const Time seed = d.time.value_or(Time());
    const TimeSegment segment = *e.focused.time();
    // The day period keeps the clock position and moves only the half: at 15:30, 15 % 12 is 3, so
    // home gives 3:30 and end gives 15:30. Other segments pass the extremes 0 and UINT32_MAX
    // through with_value together with the clock flags, so no limits are worked out here.
    const Time next = segment == TimeSegment::Meridiem
                          ? Time(seed.hour % 12 + (end ? 12 : 0), seed.minute).with_second(seed.second)
                          : segment.with_value(seed, end ? UINT32_MAX : 0, e.twelve_hour, e.zero_based);
    commit(e, base, next, window, app);
}

void clear(const FieldEditing& e, ui::Window& window, ui::App& app) {
    set_typing(e, app, {});
    bool emptied = false;
    notify_display(e, app, [&](DateFieldDisplay& d) { emptied = d.clear(e.focused, e.segments); });
    // The input text is emptied and the change reported only when the display record says so;
    // otherwise the record alone has changed.
    if (!emptied) return;
    e.state.update(app, [](InputState& s, ui::Context<InputState>& cx) {
        s.set_value("");
        cx.notify();
    });
    if (e.on_change) {
        const OnChange report = e.on_change;
        report(std::nullopt, window, app);
    }
}

void type_digit(const FieldEditing& e, char digit, ui::Window& window, ui::App& app) {
    const unsigned width = e.focused.digits();
    // A segment that takes no digits, with width 0, leaves the typing buffer and the value
    // untouched.
    if (width == 0) return;
    util::TypedDigits typed = util::type_digit(e.typing.read(app), digit, width);
    // The number and the full flag are copied out before the buffer is moved away. Each digit
    // commits at once, so a value shows while its segment is still being typed.
    const std::uint32_t number = typed.number;
    const bool full = typed.full;
    set_typing(e, app, std::move(typed.buffer));
    const DateFieldDisplay d = e.display.read(app);
    const Date base = d.date.value_or(e.seed);
    if (const auto segment = e.focused.date()) {
        commit(e, segment->with_value(base, number), d.time, window, app);
    } else {
        commit(e, base, e.focused.time()->with_value(d.time.value_or(Time()), number, e.twelve_hour, e.zero_based), window,
               app);
    }
    // Moves on from the segment the digit went into. The index is clamped: with three segments, a
    // full one at index 2 gives min(3, 2) = 2 and focus stays on the last.
    if (full) focus_segment(e, app, e.segments[std::min(position(e) + 1, e.segments.size() - 1)]);
}

}  // namespace

void on_field_key(const FieldEditing& frame, const ui::KeyDownEvent& event, ui::Window& window, ui::App& app) {
    // The focused segment as it is now: keys may arrive faster than frames, and a filled segment has
    // already moved it on.
    FieldEditing e = frame;
    const FieldSegment stored = e.focused_slot.read(app);
    // A stored segment that is not among those shown falls back to the first one, so segments must
    // not be empty.
    e.focused = std::find(e.segments.begin(), e.segments.end(), stored) != e.segments.end() ? stored : e.segments.front();
    const std::string_view key = event.keystroke.key.view();
    const ui::Modifiers& mods = event.keystroke.modifiers;
    // Must be tested before the plain arrows, or alt+down would step the value instead of opening
    // the picker.
    const bool picker_key = ((key == "down" || key == "up") && mods.alt) || key == "space";
    if (picker_key && e.on_picker_open && !e.read_only) {
        const auto open = e.on_picker_open;
        return open(window, app);
    }
    // Walking is handled before the read-only return, so a read-only field can still be walked. At
    // either edge the focus stays where it is.
    if (key == "left" || key == "right") {
        set_typing(e, app, {});
        const std::size_t pos = position(e);
        const std::size_t next = key == "left" ? (pos == 0 ? 0 : pos - 1) : std::min(pos + 1, e.segments.size() - 1);
        return focus_segment(e, app, e.segments[next]);
    }
    if (e.read_only) return;
    if (key == "up" || key == "down" || key == "pageup" || key == "pagedown") return step(e, key, window, app);
    if (key == "home" || key == "end") return to_bound(e, key == "end", window, app);
    if (key == "backspace" || key == "delete") return clear(e, window, app);
    // Anything is_chord accepts leaves here, before letters and digits are read as input.
    if (util::is_chord(mods)) return;
    if ((key == "a" || key == "p") && e.focused == FieldSegment(TimeSegment::Meridiem)) {
        const DateFieldDisplay d = e.display.read(app);
        const Time seed = d.time.value_or(Time());
        // The hour is reduced to 0..11 first, so repeating a key changes nothing: 12:05 becomes
        // 0:05 on a, and 12:05 again on p.
        return commit(e, d.date.value_or(e.seed), Time(seed.hour % 12 + (key == "p" ? 12 : 0), seed.minute).with_second(seed.second),
                      window, app);
    }
    if (key.size() == 1 && key[0] >= '0' && key[0] <= '9') type_digit(e, key[0], window, app);
}

}  // namespace orvane::date_picker
