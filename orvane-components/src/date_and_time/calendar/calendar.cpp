#include "orvane/components/calendar.hpp"

#include "foundation/builder_setter.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <memory>

#include "orvane/components/a11y.hpp"
#include "orvane/components/anim.hpp"
#include "orvane/components/focus.hpp"
#include "orvane/components/focus_ring.hpp"
#include "orvane/components/icons.hpp"
#include "orvane/components/interaction.hpp"
#include "orvane/components/state.hpp"
#include "orvane/element_id.hpp"
#include "orvane/theme/metrics.hpp"
#include "orvane/theme/provider.hpp"
#include "ui/text/text_elements.hpp"
#include "ui/window.hpp"

#include "parts.hpp"

namespace orvane {

namespace {

using calendar_parts::Chrome;

struct DayClick;

// The days' click listeners, kept from frame to frame: each calls the latest frame's pick through
// `current`, so a frame points `current` at its own instead of making a listener a day.
struct DayListeners {
    struct Current {
        std::shared_ptr<const DayClick> click;
    };
    std::shared_ptr<Current> current = std::make_shared<Current>();
    calendar_parts::KeptPerDay<ui::Listener<ui::ClickEvent>> clicks;

    const ui::Listener<ui::ClickEvent>& of(const Date& date, std::int64_t day);
};

// What every day cell of one frame reads.
struct CalendarFrame {
    const Calendar::Fields& f;
    const CalendarCommon& c;
    const CalendarSystem& system;
    const Chrome& chrome;
    std::optional<Date> selected;
    std::vector<Date> selected_dates;
    Date today;
    std::optional<Date> ring;  // the date that wears the focus ring
    Date anchor;
    std::optional<Date> first_visible;  // day views: earlier days of the first row are disabled
    float cell = 36;
    std::shared_ptr<const DayClick> click;  // every selectable day's click handler
    // Read by every cell, so taken once: the theme's colours, and the bounds and the first visible
    // day as day numbers.
    const ThemeColors* colors = nullptr;
    calendar_parts::DayBounds bounds;
    std::int64_t first_visible_day = std::numeric_limits<std::int64_t>::min();
    DayListeners* listeners = nullptr;
};

// One pick, after the pointer or keyboard part: the record toggles the date and pins the view where
// the user picked, then the callbacks hear of it.
struct Pick {
    ui::Handle<CalendarState> state;
    SelectionMode mode;
    Date anchor;
    OnDateChange on_change;
    OnDatesChange on_change_all;

    void operator()(const Date& date, ui::Window& window, ui::App& app) const {
        const std::vector<Date> dates = state.update(app, [&](CalendarState& s, ui::Context<CalendarState>& cx) {
            s.toggle(date, mode);
            s.set_anchor(anchor);
            cx.notify();
            return s.selected_dates;
        });
        if (on_change) on_change(date, window, app);
        if (on_change_all) on_change_all(dates, window, app);
    }
};

Pick pick_of(const CalendarFrame& fr) {
    return Pick{fr.f.state, fr.f.selection_mode, fr.anchor, fr.f.on_change, fr.f.on_change_all};
}

// A pointer pick of a day: the cursor moves there, the focus callback hears of it, then the pick.
// Made once per frame and shared by every day's handler.
struct DayClick {
    Pick pick;
    ui::Handle<std::optional<Date>> cursor;
    OnFocusChange on_focus;

    void operator()(const Date& date, ui::Window& window, ui::App& app) const {
        cursor.update(app, [&](std::optional<Date>& c, ui::Context<std::optional<Date>>& cx) {
            c = date;
            cx.notify();
        });
        if (on_focus) on_focus(date, window, app);
        pick(date, window, app);
    }
};

const ui::Listener<ui::ClickEvent>& DayListeners::of(const Date& date, std::int64_t day) {
    return clicks.of(day, [&]() -> ui::Listener<ui::ClickEvent> {
        return [c = current, date](const ui::ClickEvent&, ui::Window& w, ui::App& a) { (*c->click)(date, w, a); };
    });
}

void seed(const Calendar::Fields& f, ui::App& app) {
    util::seed_once_for(app, ui::ElementId("calendar-default", f.state.entity_id()), f.state, [&](ui::App& a) {
        const auto select = [&](std::vector<Date> dates) {
            f.state.update(a, [&](CalendarState& s, ui::Context<CalendarState>& cx) {
                s.selected = dates.empty() ? std::nullopt : std::optional(dates.back());
                if (s.selected) s.show(*s.selected);
                s.selected_dates = std::move(dates);
                cx.notify();
            });
        };
        if (f.value) {
            select(*f.value ? std::vector<Date>{**f.value} : std::vector<Date>{});
        } else if (f.values) {
            select(*f.values);
        } else if (f.default_values) {
            select(*f.default_values);
        } else if (f.default_value) {
            select({*f.default_value});
        }
    });
}

// ------------------------------------------------------------------------------------------ day cells

struct DayFlags {
    bool unavailable = false;
    bool disabled = false;
    bool selectable = false;
    bool selected = false;
    bool today = false;
};

DayFlags day_flags(const CalendarFrame& fr, const Date& date, std::int64_t day, bool outside) {
    const Calendar::Fields& f = fr.f;
    const CalendarCommon& c = fr.c;
    DayFlags d;
    d.unavailable = c.constraints.is_unavailable(date);
    d.disabled = outside || c.is_disabled || fr.bounds.out_of_range(day) || day < fr.first_visible_day;
    const bool eligible = !d.disabled && !d.unavailable;
    d.selectable = eligible && !c.is_read_only && !c.inert;
    if (eligible) {
        d.selected = f.selection_mode == SelectionMode::Multiple
                         ? std::find(fr.selected_dates.begin(), fr.selected_dates.end(), date) != fr.selected_dates.end()
                         : fr.selected == date;
    }
    d.today = date == fr.today;
    return d;
}

// The circle's look by the first state that applies: outside the month, selected, disabled or
// unavailable, today, plain. Set in place: a box is large and every cell of every frame has one.
void day_look(ui::Div& circle, const CalendarFrame& fr, const DayFlags& d, bool outside, ui::App& app) {
    const ThemeColors& colors = *fr.colors;
    const RoleColor& marker = fr.c.is_invalid ? colors.danger : colors.accent;
    if (outside) {
        circle.text_color(colors.muted);
        return;
    }
    constexpr float SCALE = anim::PRESSED_SCALE_DEEP;
    if (d.selected) {
        circle.bg(marker.color).text_color(marker.foreground);
        if (d.selectable) calendar_parts::day_press(circle, fr.cell, SCALE, marker.hover(), app);
        return;
    }
    if (d.disabled || d.unavailable) {
        circle.text_color(colors.muted).cursor(ui::CursorStyle::OperationNotAllowed);
        if (!fr.c.is_disabled) circle.opacity(ActiveTheme::layout(app).disabled_opacity);
        if (d.disabled) circle.line_through();
        return;
    }
    ui::Hsla hover = fr.c.day_hover_bg.value_or(colors.default_.color);
    ui::Hsla press = hover;
    if (d.today) {
        circle.bg(colors.accent.soft()).text_color(colors.accent.soft_foreground(colors.foreground));
        hover = colors.accent.soft_hover();
        press = colors.default_.color;
    }  // else the grid's text colour, which is the foreground
    if (!d.selectable) return;
    circle.cursor(util::interactive_cursor(app)).hover([&](auto s) { return std::move(s).bg(hover); });
    calendar_parts::day_press(circle, fr.cell, SCALE, press, app);
}

// `month`: the cell is in a month grid, not a week or day grid.
ui::AnyElement day_cell(const CalendarFrame& fr, const Date& date, bool outside, bool month,
                        ui::ElementId name, ui::SharedString label, ui::App& app) {
    const Calendar::Fields& f = fr.f;
    const CalendarCommon& c = fr.c;
    const std::int64_t day = calendar::days_from_civil(date);
    const DayFlags d = day_flags(fr, date, day, outside);
    ui::AnyElement content = ui::Text(label);
    if (f.cell) content = f.cell(CalendarCellState{date, label, d.selected, d.unavailable, outside, d.today, d.disabled});

    ui::Div circle =
        calendar_parts::day_circle(std::move(name), fr.cell, std::move(content), date, day, d.selected, !f.cell, app);
    circle.rounded_full();
    day_look(circle, fr, d, outside, app);
    if (d.selectable) circle.on_click(fr.listeners->of(date, day));
    if (util::shows_focus_ring(!c.inert && !outside && fr.ring == date, app))
        calendar_parts::ring_focused_day(circle, fr.chrome.slots.focus, fr.cell, day, app);

    const bool marked = c.cell_indicator && c.cell_indicator(date);
    // The circle is as wide as its seventh of the row already: it takes the seventh itself, one box
    // fewer per cell, unless a dot needs a box around it. An outside day's circle fades itself.
    if (!marked) {
        if (outside) calendar_parts::fade_outside(circle);
        return calendar_parts::as_cell_slot(std::move(circle), fr.cell, month);
    }

    // A zero minimum width spares the flex layout from measuring the circle for an automatic one.
    ui::Div slot;
    slot.relative().flex().items_center().justify_center();
    calendar_parts::as_cell_box(slot, fr.cell, month);
    slot.child(std::move(circle));
    if (marked) {
        const ThemeColors& colors = *fr.colors;
        const ui::Hsla dot = d.selected ? colors.accent.foreground : (c.is_invalid ? colors.danger : colors.accent).color;
        slot.child(calendar_parts::indicator_dot(dot, fr.cell));
    }
    if (outside) slot.opacity(calendar_parts::OUTSIDE_OPACITY);
    return slot;
}

ui::AnyElement grid(const CalendarFrame& fr, std::optional<YearMonth> month,
                    const calendar_parts::Layout& layout, ui::App& app) {
    const auto cell = [&](const Date& date, bool outside, std::size_t, ui::ElementId name, ui::SharedString label) {
        return day_cell(fr, date, outside, month.has_value(), std::move(name), std::move(label), app);
    };
    const float blank_height = month ? fr.cell : 36;
    const auto blank = [blank_height] { return ui::AnyElement(ui::div().flex_1().min_w(ui::px(0)).h(ui::px(blank_height))); };
    // Its rows, each as wide as the grid, stack as blocks: the same places as a flex column's, found
    // with less work. A plain day's text colour is set once here, not on each day.
    ui::Div box = ui::div().text_color(fr.colors->foreground);
    const calendar_parts::BlankRows blank_rows{blank_height, 0};
    // Plain labels are lines as tall as the cell.
    const std::optional<float> label_line = fr.f.cell ? std::nullopt : std::optional(fr.cell);
    if (month)
        return calendar_parts::month_grid(fr.chrome, fr.c.constraints, *month, "d", std::move(box), cell, blank, blank_rows,
                                          label_line);
    return calendar_parts::linear_grid(fr.chrome, layout, std::move(box), cell, blank, blank_rows, label_line);
}

// ------------------------------------------------------------------------------------------ keys

// Enter and Space pick the focused date; navigation keys move the cursor (or, with a controlled
// focused date, only report the move) and re-anchor the view when the cursor leaves it.
ui::Div with_grid_keys(ui::Div root, const CalendarFrame& fr, calendar_keys::DayGrid grid, Date start) {
    struct Keys {
        calendar_parts::Slots slots;
        std::vector<ui::FocusHandle> headings;
        calendar_parts::ViewRecord record;
        Pick pick;
        calendar_keys::DayGrid grid;
        DateConstraints constraints;
        std::optional<Date> focused;
        Date start;
        bool read_only;
        OnFocusChange on_focus;
    };
    auto keys = std::make_shared<const Keys>(Keys{fr.chrome.slots, fr.chrome.headings, fr.chrome.record, pick_of(fr), std::move(grid), fr.c.constraints,
                                                  fr.c.focused_value ? std::optional(fr.c.constraints.constrain(*fr.c.focused_value))
                                                                     : std::nullopt,
                                                  start, fr.c.is_read_only, fr.c.on_focus_change});
    return std::move(root).on_key_down([keys](const ui::KeyDownEvent& e, ui::Window& w, ui::App& a) {
        const Keys& k = *keys;
        if (calendar_parts::header_focused(k.slots, k.headings, w) || !k.slots.focus.contains_focused(w)) return;
        const Date at = k.focused.value_or(k.slots.cursor.read(a).value_or(k.start));
        const std::string_view key = e.keystroke.key.view();
        if (key == "enter" || key == "space") {
            w.stop_propagation();
            if (e.is_held || k.read_only || !k.constraints.allows(at)) return;
            k.pick(at, w, a);
            return;
        }
        const std::optional<Date> next = k.grid.key_target(key, at, e.keystroke.modifiers.shift);
        if (!next) return;
        if (!k.focused) {
            k.slots.cursor.update(a, [&](std::optional<Date>& c, ui::Context<std::optional<Date>>& cx) {
                c = next;
                cx.notify();
            });
            const Date after = k.grid.anchor_after_key(key, *next, e.keystroke.modifiers.shift);
            if (after != k.grid.anchor) k.record.set_anchor(after, a);
        }
        if (k.on_focus) k.on_focus(*next, w, a);
    });
}

}  // namespace

// ------------------------------------------------------------------------------------------ builder

Calendar::Calendar(ui::Handle<CalendarState> state) {
    f_.id = ui::ElementId("cal", state.entity_id());
    f_.state = std::move(state);
}

Calendar::~Calendar() = default;

Calendar& Calendar::operator=(Calendar&&) noexcept = default;

ORVANE_BUILDER_SETTER(Calendar, values, std::vector<Date>, values)
ORVANE_BUILDER_SETTER(Calendar, default_value, Date, default_value)
ORVANE_BUILDER_SETTER(Calendar, default_values, std::vector<Date>, default_values)
ORVANE_BUILDER_SETTER(Calendar, selection_mode, SelectionMode, selection_mode)
ORVANE_BUILDER_SETTER(Calendar, cell, CalendarCellBuilder, cell)
ORVANE_BUILDER_SETTER(Calendar, on_change, OnDateChange, on_change)
ORVANE_BUILDER_SETTER(Calendar, on_change_all, OnDatesChange, on_change_all)

#undef ORVANE_BUILDER_SETTER

Calendar&& Calendar::value(std::optional<Date> date) && {
    f_.value = date;
    return std::move(*this);
}
Calendar&& Calendar::is_date_unavailable(DatePredicate predicate) && {
    s_.constraints.is_date_unavailable = std::move(predicate);
    return std::move(*this);
}
Calendar&& Calendar::constraints(DateConstraints constraints) && {
    s_.constraints = constraints.with_velora_calendar_bounds();
    return std::move(*this);
}
Calendar&& Calendar::nav_icons(ui::SharedString previous, ui::SharedString next) && {
    f_.nav_icons = std::pair{std::move(previous), std::move(next)};
    return std::move(*this);
}

// ------------------------------------------------------------------------------------------ render

ui::AnyElement Calendar::render(ui::Window& window, ui::App& app) && {
    const Fields& f = f_;
    const CalendarCommon& c = s_;
    const CalendarSystem& system = c.system ? *c.system : calendar_system::system();
    seed(f, app);

    const ThemeColors& colors = ActiveTheme::colors(app);
    Chrome chrome = calendar_parts::open_chrome(c, f.id, system, calendar_parts::view_record(f.state),
                                                {util::soft_radius(app), 14, 20}, colors.accent, window, app);
    const std::optional<Date> focused =
        c.focused_value ? std::optional(c.constraints.constrain(*c.focused_value)) : std::nullopt;
    const CalendarState& state = f.state.read(app);
    const Weekday first = c.constraints.first_day_of_week;
    const Date anchor = calendar_parts::frame_anchor(c, system, first, state.anchor(), state.user_navigated, state.selected,
                                                     c.selection_alignment.value_or(SelectionAlignment::Center), focused);
    const calendar_parts::Layout layout = calendar_parts::settle_chrome(
        chrome, c, first, anchor, focused, c.constraints,
        f.nav_icons.value_or(std::pair{ui::SharedString(icons::CHEVRON_LEFT), ui::SharedString(icons::CHEVRON_RIGHT)}),
        true, window, app);

    const Date today = Date::today(app);
    const std::optional<Date> ring = calendar_parts::ring_date(chrome, focused, state.selected, today, window, app);
    CalendarFrame fr{f, c, system, chrome, state.selected, state.selected_dates, today, ring, anchor,
                     calendar_parts::first_visible_day(layout), layout.widths.cell, nullptr};
    fr.click = std::make_shared<const DayClick>(DayClick{pick_of(fr), chrome.slots.cursor, c.on_focus_change});
    const auto& listeners = window
                                .keyed_state<std::shared_ptr<DayListeners>>(element_id::scoped(f.id, "day-listeners"),
                                                                            [] { return std::make_shared<DayListeners>(); })
                                .read(app);
    listeners->current->click = fr.click;
    fr.listeners = listeners.get();
    fr.colors = &colors;
    fr.bounds = calendar_parts::DayBounds::of(c.constraints);
    if (fr.first_visible) fr.first_visible_day = calendar::days_from_civil(*fr.first_visible);
    auto [root, name] = calendar_parts::layout_root(
        chrome, layout,
        [&](std::optional<YearMonth> month) { return grid(fr, month, layout, app); },
        window, app);
    const Date start = focused.value_or(state.selected.value_or(today));
    return calendar_parts::finish_root(
        std::move(root), chrome, layout, sx_slot(), std::move(name), focused, ring,
        [&](ui::Div r) { return with_grid_keys(std::move(r), fr, calendar_parts::day_grid(layout, system, c.page_behavior), start); },
        window, app);
}

}  // namespace orvane
