#include "parts.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <iterator>
#include <limits>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "orvane/components/a11y.hpp"
#include "orvane/components/anim.hpp"
#include "orvane/components/calendar_names.hpp"
#include "orvane/components/focus.hpp"
#include "orvane/components/focus_ring.hpp"
#include "orvane/components/i18n.hpp"
#include "orvane/components/icons.hpp"
#include "orvane/components/interaction.hpp"
#include "orvane/components/state.hpp"
#include "orvane/color_math.hpp"
#include "orvane/element_id.hpp"
#include "orvane/theme/metrics.hpp"
#include "orvane/theme/provider.hpp"
#include "ui/drawing/drawing.hpp"
#include "ui/layout/engine.hpp"
#include "ui/text/text_elements.hpp"
#include "ui/window.hpp"

namespace orvane::calendar_parts {

namespace {

constexpr float NAV_BOX = 24;
constexpr float HEADING_GAP = 32;  // between month columns
constexpr float YEAR_ROW_HEIGHT = 32;
constexpr float YEAR_ROW_GAP = 4;

template <class T, class F>
ui::Handle<T> slot(const ui::ElementId& id, const char* name, ui::Window& window, F&& init) {
    return window.keyed_state<T>(element_id::scoped(id, ui::SharedString::from_static(name)), std::forward<F>(init));
}

ui::Div label_text(ui::SharedString text) {
    return ui::div().text_size(14).line_height(ui::LineHeight::pixels(20)).font_weight(ui::FontWeight::medium()).child(
        ui::Text(std::move(text)));
}

}  // namespace

Slots slots(const ui::ElementId& id, bool year_picker_open, ui::Window& window, ui::App& app) {
    return Slots{
        util::tab_stop_handle(element_id::scoped(id, "focus"), window, app),
        util::tab_stop_handle(element_id::scoped(id, "prev-focus"), window, app),
        util::tab_stop_handle(element_id::scoped(id, "next-focus"), window, app),
        util::tab_stop_handle(element_id::scoped(id, "year-focus"), window, app),
        slot<std::optional<Date>>(id, "cursor", window, [] { return std::optional<Date>(); }),
        slot<std::optional<std::int32_t>>(id, "year-cursor", window, [] { return std::optional<std::int32_t>(); }),
        slot<bool>(id, "year-was-open", window, [&] { return year_picker_open; }),
        slot<std::size_t>(id, "year-trigger-index", window, [] { return std::size_t{0}; }),
        slot<std::shared_ptr<YearGridScroll>>(id, "year-scroll", window,
                                              [] { return std::make_shared<YearGridScroll>(); })
            .read(app),
    };
}

std::vector<ui::FocusHandle> heading_handles(const ui::ElementId& id, std::size_t columns, ui::Window& window,
                                             ui::App& app) {
    std::vector<ui::FocusHandle> handles;
    for (std::size_t i = 0; i < columns; ++i) {
        handles.push_back(
            util::tab_stop_handle(element_id::scoped(element_id::indexed(id, "heading", i), "focus"), window, app));
    }
    return handles;
}

YearPicker year_picker(const Slots& slots, bool open, std::optional<ui::Handle<bool>> own, bool is_trigger,
                       const CalendarSystem& system, std::optional<Date> focused, const Date& anchor,
                       std::optional<std::uint32_t> visible_years, const DateConstraints& constraints, bool live,
                       ui::Window& window, ui::App& app) {
    YearPicker p;
    p.open = open;
    p.own = std::move(own);
    p.is_trigger = is_trigger;
    p.initial = system.from_gregorian(focused.value_or(anchor)).year;
    p.years = calendar_view::year_window(system, p.initial, visible_years, constraints.min_value, constraints.max_value);
    const std::int32_t first = p.years.empty() ? p.initial : p.years.front();
    const std::int32_t last = p.years.empty() ? p.initial : p.years.back();
    const bool was_open = slots.year_was_open.read(app);
    const bool just_opened = open && !was_open;
    if (just_opened && live) {
        slots.year_cursor.update(app, [&](std::optional<std::int32_t>& y) { y = p.initial; });
        slots.year_focus.focus(window);
    }
    if (was_open != open) slots.year_was_open.update(app, [&](bool& v) { v = open; });
    const std::optional<std::int32_t> cursor = slots.year_cursor.read(app);
    p.active = focused ? system.from_gregorian(*focused).year : cursor.value_or(p.initial);
    p.active = std::clamp(p.active, first, last);
    if (open) {
        const auto at = std::find(p.years.begin(), p.years.end(), p.active);
        if (at != p.years.end()) {
            const auto row = static_cast<std::size_t>(at - p.years.begin()) / 3;
            if (just_opened || slots.year_scroll->last_target != std::pair{p.active, row}) p.reveal_row = row;
        }
    }
    return p;
}

bool header_focused(const Slots& slots, const std::vector<ui::FocusHandle>& headings, const ui::Window& window) {
    if (slots.prev_focus.is_focused(window) || slots.next_focus.is_focused(window)) return true;
    return std::any_of(headings.begin(), headings.end(), [&](const ui::FocusHandle& h) { return h.is_focused(window); });
}

Chrome open_chrome(const CalendarCommon& common, ui::ElementId id, const CalendarSystem& system, ViewRecord record,
                   NavStyle nav, const RoleColor& year_role, ui::Window& window, ui::App& app) {
    Chrome c;
    auto [open, own] = util::controlled<bool>(window, app, element_id::scoped(id, "yearpicker"),
                                               common.is_year_picker_open, common.default_year_picker_open);
    c.picker.open = open;
    c.picker.own = std::move(own);
    c.base = id.to_string();
    c.slots = slots(id, open, window, app);
    c.id = std::move(id);
    c.system = &system;
    c.record = std::move(record);
    c.disabled = common.is_disabled;
    c.inert = common.inert;
    c.on_focus_change = common.on_focus_change;
    c.on_open_change = common.on_year_picker_open_change;
    c.nav_hover_bg = common.nav_hover_bg;
    c.year_hover_bg = common.year_hover_bg;
    c.nav = nav;
    c.year_role = &year_role;
    if (common.autofocus_grid && c.live() && !open) {
        util::focus_once(window, app, element_id::scoped(c.id, "autofocus"), c.slots.focus);
    }
    return c;
}

Date frame_anchor(const CalendarCommon& common, const CalendarSystem& system, Weekday first_day, const Date& stored,
                  bool user_navigated, std::optional<Date> selection, SelectionAlignment alignment,
                  std::optional<Date> focused) {
    const VisibleDuration duration = common.visible_duration;
    Date anchor = stored;
    if (!user_navigated && selection) anchor = calendar_view::aligned_anchor_in(system, duration, alignment, first_day, *selection);
    if (!focused) return anchor;
    const VisibleRange shown = calendar_view::visible_range(system, duration, first_day, anchor);
    return calendar_view::anchor_following_focus_in(system, duration, first_day, anchor, shown.start, shown.end, *focused);
}

Layout settle_chrome(Chrome& chrome, const CalendarCommon& common, Weekday first_day, const Date& anchor,
                     std::optional<Date> focused, const DateConstraints& bounds,
                     std::pair<ui::SharedString, ui::SharedString> month_icons, bool clip_weekdays, ui::Window& window,
                     ui::App& app) {
    const CalendarSystem& system = *chrome.system;
    const VisibleDuration duration = common.visible_duration;
    chrome.picker = year_picker(chrome.slots, chrome.picker.open, chrome.picker.own, common.heading_opens_picker(),
                                system, focused, anchor, common.visible_years, bounds, chrome.live(), window, app);
    Layout l;
    l.duration = duration;
    l.first_day = first_day;
    l.anchor = anchor;
    l.months = calendar_view::month_headings_in(system, duration, anchor);
    l.widths = widths(duration, l.months.size());
    chrome.headings = heading_handles(chrome.id, l.widths.columns, window, app);
    chrome.active_heading = std::min(chrome.slots.year_trigger_index.read(app), l.widths.columns - 1);
    l.visible = calendar_view::visible_range(system, duration, first_day, anchor);
    // Unavailable days never block paging, and neither does read-only.
    l.prev = {calendar_view::page_in(system, duration, common.page_behavior, anchor, -1),
              chrome.disabled || bounds.out_of_range(calendar::add_days(l.visible.start, -1))};
    l.next = {calendar_view::page_in(system, duration, common.page_behavior, anchor, 1),
              chrome.disabled || bounds.out_of_range(calendar::add_days(l.visible.end, 1))};
    l.month_icons = std::move(month_icons);
    l.offset = common.offset;
    l.clip_weekdays = clip_weekdays;
    return l;
}

ui::AnyElement nav_button(const Chrome& chrome, bool next, ui::SharedString icon, NavTarget target, ui::Window& window,
                          ui::App& app) {
    const ThemeColors& colors = ActiveTheme::colors(app);
    const ui::ElementId id(chrome.base + (next ? "-next" : "-prev"));
    const ui::FocusHandle& focus = next ? chrome.slots.next_focus : chrome.slots.prev_focus;
    const float r = chrome.nav.radius;
    ui::Div button = ui::div().id(id).flex().items_center().justify_center().size(ui::px(NAV_BOX)).rounded(r);
    button = a11y_named(std::move(button), a11y::Role::Button,
                        a11y::Name::labelled(i18n::ui_string(next ? UiString::Next : UiString::Previous, app)));
    ui::AnyElement glyph = Icon(std::move(icon)).size(16).color(colors.accent.soft_foreground(colors.foreground));
    const bool live = chrome.live() && !target.disabled;
    if (!live) {
        button.child(std::move(glyph));
        if (target.disabled) button.opacity(ActiveTheme::layout(app).disabled_opacity).layered();
    } else {
        const ui::Hsla hover = chrome.nav_hover_bg.value_or(colors.default_.color);
        button = anim::hover_fade_with_duration(std::move(button), element_id::scoped(id, "hover-fade"),
                                                with_alpha(colors.default_.color, 0), hover, std::nullopt, std::nullopt,
                                                [r](ui::Div fill) { return std::move(fill).rounded(r); }, 100, window,
                                                app);
        button.child(std::move(glyph));
        anim::PressBox box;
        box.height = NAV_BOX;
        box.width = NAV_BOX;
        box.text_size = chrome.nav.press_text;
        box.line_height = chrome.nav.press_line;
        box.radius = r;
        box.shrink_x = true;
        box.scale = anim::PRESSED_SCALE_DEEP;
        button = anim::pressed(std::move(button), box, window, app);
        button = util::cursor_interactive(std::move(button), app)
                     .track_focus(focus)
                     .on_click([set = chrome.record.set_anchor, to = target.target](const ui::ClickEvent&, ui::Window&,
                                                                                    ui::App& a) { set(to, a); });
    }
    if (chrome.picker.open) button.invisible();
    if (!chrome.inert) button = util::ring_overlay_if_focused(std::move(button), focus, true, r, {}, window, app);
    return button;
}

ui::AnyElement nav_spacer() { return ui::div().size(ui::px(NAV_BOX)).flex_shrink_0(); }

ui::AnyElement heading(const Chrome& chrome, ui::SharedString text, std::string id_text, std::size_t index,
                       ui::Window& window, ui::App& app) {
    if (!chrome.picker.is_trigger) return label_text(std::move(text));
    const ThemeColors& colors = ActiveTheme::colors(app);
    const float r = util::key_radius(app);
    const bool open = chrome.picker.open;
    const ui::ElementId id(std::move(id_text));
    ui::AnyElement indicator = anim::rotating_indicator_with_angle_ease_out(
        element_id::scoped(chrome.id, ui::SharedString(fmt::format("year-picker-indicator-{}", index))), open,
        [muted = colors.muted](float angle) -> ui::AnyElement {
            return ui::svg().path(icons::CHEVRON_DOWN).size(ui::px(12)).color(muted).rotate(angle);
        },
        anim::YEAR_PICKER_INDICATOR_MS, anim::YEAR_PICKER_INDICATOR_ANGLE, window, app);
    ui::Div trigger = ui::div().id(id).flex().flex_row().items_center().gap(ui::px(4)).px(ui::px(6)).py(ui::px(2)).rounded(r);
    trigger.child(label_text(text)).child(std::move(indicator));
    trigger = a11y_expanded(a11y_named(std::move(trigger), a11y::Role::Button, a11y::Name::labelled(text)), open);
    const ui::FocusHandle& focus = chrome.headings[index];
    if (chrome.live()) {
        trigger = util::cursor_interactive(std::move(trigger), app)
                      .track_focus(focus)
                      .on_click([index, open, own = chrome.picker.own, on_open = chrome.on_open_change,
                                 trigger_index = chrome.slots.year_trigger_index](const ui::ClickEvent&, ui::Window& w,
                                                                                   ui::App& a) {
                          trigger_index.update(a, [&](std::size_t& i) { i = index; });
                          if (own) {
                              own->update(a, [&](bool& v, ui::Context<bool>& cx) {
                                  v = !open;
                                  cx.notify();
                              });
                          }
                          if (on_open) on_open(!open, w, a);
                      });
    }
    if (chrome.disabled) trigger.opacity(ActiveTheme::layout(app).disabled_opacity).layered();
    if (!chrome.inert) trigger = util::ring_overlay_if_focused(std::move(trigger), focus, true, r, {}, window, app);
    return trigger;
}

ui::Div header_row(ui::AnyElement previous, ui::AnyElement title, ui::AnyElement next) {
    return ui::div()
        .flex()
        .flex_row()
        .items_center()
        .justify_between()
        .w_full()
        .px(ui::px(2))
        .child(std::move(previous))
        .child(std::move(title))
        .child(std::move(next));
}

ui::Div weekday_header(Weekday first, bool clip, const ThemeColors& colors, std::optional<float> cell) {
    // The labels' text style is set once on the row, which holds nothing else.
    ui::Div row = ui::div()
                      .flex()
                      .flex_row()
                      .w_full()
                      .text_center()
                      .text_size(12)
                      .line_height(ui::LineHeight::pixels(16))
                      .font_weight(ui::FontWeight::medium())
                      .text_color(colors.muted);
    if (clip) row.truncate();
    for (const ui::SharedString& label : first.header_row()) {
        ui::Div box;
        // A definite width where it is known: a seventh of the row, found with less work. It shrinks
        // as a seventh would in a row narrowed below seven cells.
        if (cell) {
            box.w(ui::px(*cell)).min_w(ui::px(0));
        } else {
            box.flex_1().min_w(ui::px(0));
        }
        box.pb(ui::px(8)).child(ui::Text(label));
        if (clip) box.overflow_hidden();
        row.child(std::move(box));
    }
    return row;
}

ui::SharedString month_heading_text(const CalendarSystem& system, YearMonth month, std::int32_t offset) {
    const auto [y, m] = system.add_months(month.first, month.second, offset);
    const std::optional<Date> first = system.to_gregorian(y, m, 1);
    if (!first) return {};
    // Every calendar heads its months every frame, and formatting a date for a locale is dear: the
    // headings are kept, one per slot of a small table keyed by the locale and the month's first day.
    struct Kept {
        std::string locale;
        std::int64_t day = std::numeric_limits<std::int64_t>::min();
        ui::SharedString text;
    };
    thread_local std::array<Kept, 64> kept;
    const std::string& locale = system.locale();
    const std::int64_t day = calendar::days_from_civil(*first);
    Kept& slot = kept[(std::hash<std::string_view>{}(locale) + static_cast<std::size_t>(day)) % kept.size()];
    if (slot.day != day || slot.locale != locale) {
        auto text = calendar::date_heading_for_locale(locale, *first);
        slot.text = text ? ui::SharedString(std::move(*text)) : calendar::month_year_heading(first->year, first->month);
        slot.locale = locale;
        slot.day = day;
    }
    return slot.text;
}

namespace {

// What a year cell's click needs, kept once per grid: every cell's handler shares it.
struct YearPick {
    std::int32_t active_year;
    ViewRecord record;
    CalendarSystem system;
    std::optional<ui::Handle<bool>> own;
    OnOpenChange on_open;
    OnFocusChange on_focus;
    ui::FocusHandle trigger;
};

// What the year grid's cells are made of, taken from the frame's chrome: the grid is built after the
// calendar's render, when its place on screen is known.
struct YearGridFacts {
    YearGridView view;
    ui::FocusHandle focus;  // held by the active year's cell
    bool live = false;
    std::optional<ui::Hsla> hover_bg;
    RoleColor role;  // the active year's fill
    std::shared_ptr<const YearPick> pick;
};

ui::AnyElement year_cell(const YearGridFacts& g, std::int32_t year, ui::Window& window, ui::App& app) {
    const ThemeColors& colors = ActiveTheme::colors(app);
    const float r = util::control_radius(app);
    const bool active = year == g.view.active_year;
    const ui::SharedString text(fmt::format("{}", year));
    ui::Div cell = ui::div()
                       .id(element_id::scoped(g.view.base, ui::SharedString(fmt::format("y{}", year))))
                       .flex()
                       .flex_1()
                       .min_w(ui::px(0))
                       .items_center()
                       .justify_center()
                       .h(ui::px(YEAR_ROW_HEIGHT))
                       .px(ui::px(10))
                       .text_size(14)
                       .line_height(ui::LineHeight::pixels(20))
                       .font_weight(ui::FontWeight::medium())
                       .rounded(r)
                       .child(ui::Text(text));
    cell = a11y_selected(a11y_named(std::move(cell), a11y::Role::Button, a11y::Name::labelled(text)), active);
    if (active) {
        cell.bg(g.role.color).text_color(g.role.foreground);
    } else if (g.live) {
        const ui::Hsla hover = g.hover_bg.value_or(colors.default_.color);
        cell = util::cursor_interactive(std::move(cell).text_color(colors.foreground), app)
                   .hover([&](auto s) { return std::move(s).bg(hover).text_color(colors.default_.foreground); });
    }
    if (!g.live) return cell;
    if (active) {
        cell.track_focus(g.focus);
        cell = util::ring_overlay_if_focused(std::move(cell), g.focus, false, r, {}, window, app);
    }
    return std::move(cell).on_click([year, pick = g.pick](const ui::ClickEvent&, ui::Window& w, ui::App& a) {
        const YearPick& p = *pick;
        const Date anchor = p.record.anchor(a);
        const Date next = p.system.add_years(anchor, year - p.system.from_gregorian(anchor).year);
        p.record.set_anchor(next, a);
        if (year != p.active_year && p.on_focus) p.on_focus(next, w, a);
        if (p.own) {
            p.own->update(a, [](bool& v, ui::Context<bool>& cx) {
                v = false;
                cx.notify();
            });
        }
        if (p.on_open) p.on_open(false, w, a);
        p.trigger.focus(w);
    });
}

// The rows of the year grid worth building this frame: those on screen with one more on each side
// (the wheel and the scrollbar move the offset between frames, so the next frame builds what they
// bring into view), and those within a viewport's height of the row about to be revealed (the reveal
// scrolls during this frame's prepaint). Each run of the others stands in as one box of the run's
// height, so the scroll extent stays what it is.
struct BuiltYearRows {
    std::size_t view_first = 0, view_end = 0;
    std::size_t reveal_first = 0, reveal_end = 0;
    [[nodiscard]] bool contains(std::size_t row) const noexcept {
        return (row >= view_first && row < view_end) || (row >= reveal_first && row < reveal_end);
    }
};

// `shown` is the part of the grid's viewport (top and bottom, from its top edge) that its clip leaves
// on screen: the viewport's whole height unless an enclosing scroller cuts it. While a reveal is due or
// still pending, the rows in the viewport are built whatever is shown, as the reveal finds its row
// among them.
BuiltYearRows built_year_rows(const YearGridView& view, std::size_t rows, float height,
                              std::pair<float, float> shown) {
    constexpr float pitch = YEAR_ROW_HEIGHT + YEAR_ROW_GAP;
    const auto span = static_cast<std::size_t>(std::ceil(height / pitch)) + 1;
    const float top = std::max(0.0f, -view.scroll->handle.offset().y);
    if (view.reveal_row || view.scroll->handle.state().pending_child) shown = {0.0f, height};
    BuiltYearRows built;
    if (shown.second > shown.first) {
        const auto first_in_view = static_cast<std::size_t>((top + shown.first) / pitch);
        const auto end_in_view = static_cast<std::size_t>(std::ceil((top + shown.second) / pitch));
        built.view_first = first_in_view > 0 ? first_in_view - 1 : 0;
        built.view_end = std::min(rows, std::max(end_in_view, first_in_view + 1) + 1);
    }
    if (view.reveal_row) {
        built.reveal_first = *view.reveal_row > span ? *view.reveal_row - span : 0;
        built.reveal_end = std::min(rows, *view.reveal_row + span + 1);
    }
    return built;
}

ui::AnyElement build_year_grid(const YearGridFacts& g, const BuiltYearRows& built, ui::Window& window,
                               ui::App& app) {
    const YearGridView& view = g.view;
    ui::Div grid = ui::div()
                       .id(element_id::scoped(view.base, "year-viewport"))
                       .size_full()
                       .flex()
                       .flex_col()
                       .gap(ui::px(YEAR_ROW_GAP))
                       .overflow_y_scroll()
                       .track_scroll(view.scroll->handle);
    grid = a11y_(std::move(grid), a11y::Role::Grid);
    const auto active = std::find(view.years.begin(), view.years.end(), view.active_year);
    const std::size_t active_row = static_cast<std::size_t>(active - view.years.begin()) / 3;
    // A run of rows not built stands in as one box as tall as the run (its gaps included).
    std::size_t unbuilt = 0, children = 0, reveal_child = 0;
    const auto stand_in = [&] {
        if (unbuilt == 0) return;
        const auto n = static_cast<float>(unbuilt);
        grid.child(ui::div().flex_shrink_0().h(ui::px(n * YEAR_ROW_HEIGHT + (n - 1) * YEAR_ROW_GAP)));
        ++children;
        unbuilt = 0;
    };
    for (std::size_t i = 0; i < view.years.size(); i += 3) {
        // The active year's cell holds the grid's focus, so its row is always built.
        if (!built.contains(i / 3) && i / 3 != active_row) {
            ++unbuilt;
            continue;
        }
        stand_in();
        if (view.reveal_row == i / 3) reveal_child = children;
        ++children;
        ui::Div row = ui::div().flex().flex_row().flex_shrink_0().gap(ui::px(YEAR_ROW_GAP));
        for (std::size_t j = i; j < i + 3; ++j) {
            if (j < view.years.size()) {
                row.child(year_cell(g, view.years[j], window, app));
            } else {
                row.child(ui::div().flex_1().min_w(ui::px(0)).px(ui::px(10)));
            }
        }
        grid.child(std::move(row));
    }
    stand_in();
    return calendar_view::reveal_year_row(std::move(grid), view, reveal_child);
}

// Covers the calendar's body (inset 0) and lays the scrolling year grid out inside it, the gap in from
// each edge, at the height of the whole rows that fit, so that no row of years is cut across the
// bottom edge; rows revealed by scrolling line up with an edge and stay whole.
// The grid is a layout root of its own, not the box's child: laid out inside the tree, it would be laid
// out there at the box's size and again here at its own, and laying a subtree out anew as a root makes
// its ancestors forget theirs, so the box's whole enclosing tree (a list's row) would be laid out again
// every frame. On its own, each is laid out once and found in the cache in the frames after.
// It is built here too, where the box's bounds and clip tell which of its rows are on screen: a list
// keeps a focused calendar built out of view, and its grid then builds only the row holding the focus.
class YearGridBox final : public ui::Element {
public:
    explicit YearGridBox(YearGridFacts facts) : facts_(std::move(facts)) {}

    ui::layout::NodeId request_layout(ui::Window& window, ui::App&) override {
        ui::layout::Style style;
        style.position = ui::layout::Position::Absolute;
        style.inset = ui::Edges<ui::layout::Length>::all(ui::layout::Length::px(0));
        return window.request_layout(style, {});
    }

    void prepaint(ui::Bounds bounds, ui::Window& window, ui::App& app) override {
        const ui::Size inner{std::max(bounds.size.width - 2 * YEAR_ROW_GAP, 0.0f),
                             std::max(bounds.size.height - 2 * YEAR_ROW_GAP, 0.0f)};
        // Whole rows with the gap after the last: a focused year is scrolled into view with that much
        // room to spare, so the rows still start at the top edge.
        const float pitch = YEAR_ROW_HEIGHT + YEAR_ROW_GAP;
        const float whole = std::floor(inner.height / pitch) * pitch;
        const float height = whole >= pitch ? whole : inner.height;
        const float top = bounds.top() + YEAR_ROW_GAP;
        const ui::Bounds& clip = window.content_mask().bounds;
        const std::pair<float, float> shown{std::clamp(clip.top() - top, 0.0f, height),
                                            std::clamp(clip.bottom() - top, 0.0f, height)};
        const std::size_t rows = (facts_.view.years.size() + 2) / 3;
        grid_ = build_year_grid(facts_, built_year_rows(facts_.view, rows, height, shown), window, app);
        (void)grid_.request_layout(window, app);
        using Space = ui::layout::AvailableSpace;
        window.layout_engine().compute(grid_.layout_node(), Space::definite(inner.width),
                                       Space::definite(height));
        grid_.prepaint_at(
            {bounds.origin + ui::Point{YEAR_ROW_GAP, YEAR_ROW_GAP}, window.layout_box(grid_.layout_node()).size},
            window, app);
    }

    void paint(ui::Bounds, ui::Window& window, ui::App& app) override { grid_.paint(window, app); }

private:
    YearGridFacts facts_;
    ui::AnyElement grid_;
};

}  // namespace

ui::AnyElement year_grid(const Chrome& chrome, ui::Window&, ui::App&) {
    YearGridFacts g{YearGridView{chrome.picker.years, chrome.picker.active, chrome.id, chrome.slots.year_scroll,
                                 chrome.picker.reveal_row},
                    chrome.slots.year_focus, chrome.live(), chrome.year_hover_bg, *chrome.year_role, nullptr};
    if (g.live) {
        g.pick = std::make_shared<const YearPick>(YearPick{chrome.picker.active, chrome.record, *chrome.system,
                                                           chrome.picker.own, chrome.on_open_change,
                                                           chrome.on_focus_change, chrome.headings[chrome.active_heading]});
    }
    return ui::AnyElement(YearGridBox(std::move(g)));
}

ui::Div with_year_picker_keys(ui::Div root, const Chrome& chrome, std::optional<Date> focused, const Date& anchor) {
    std::optional<std::int32_t> controlled;
    if (focused) controlled = chrome.system->from_gregorian(*focused).year;
    return calendar_keys::on_year_picker_keys(
        std::move(root), calendar_keys::YearPickerKeys{chrome.slots.year_cursor, chrome.slots.year_focus,
                                                       chrome.picker.years, chrome.picker.own, chrome.on_open_change,
                                                       chrome.on_focus_change, *chrome.system, controlled,
                                                       chrome.headings[chrome.active_heading], chrome.picker.active,
                                                       anchor});
}

std::vector<MonthRow> month_slots(const CalendarSystem& system, const DateConstraints& constraints, YearMonth month) {
    const auto [y, m] = month;
    const unsigned lead = constraints.lead_cells_in(system, y, m);
    const std::uint32_t days = system.days_in_month(y, m);
    const unsigned rows = constraints.rows_in(system, y, m);
    const auto [py, pm] = system.add_months(y, m, -1);
    const auto [ny, nm] = system.add_months(y, m, 1);
    const std::uint32_t prev_days = system.days_in_month(py, pm);
    std::vector<MonthRow> out(rows);
    for (unsigned idx = 0; idx < rows * 7; ++idx) {
        MonthSlot& s = out[idx / 7][idx % 7];
        if (idx < lead) {
            s = {std::nullopt, true, py, pm, prev_days - lead + idx + 1};
        } else if (const std::uint32_t day = idx - lead + 1; day > days) {
            s = {std::nullopt, true, ny, nm, day - days};
        } else {
            s = {std::nullopt, false, y, m, day};
        }
        s.date = system.to_gregorian(s.year, s.month, s.day);
    }
    return out;
}

namespace {

// Appends `value` in decimal.
void append_number(fmt::memory_buffer& out, std::int64_t value) {
    std::array<char, 24> digits{};
    const char* end = std::to_chars(digits.data(), digits.data() + digits.size(), value).ptr;
    out.append(digits.data(), end);
}

// A slot's name after the grid's "{base}-{y}-{m}-" prefix: "{tag}{day}", or for a spill day
// "outside-{y'}-{m'}-{tag}{day}". Appended by hand: every cell of every frame is named.
ui::SharedString slot_name_after(fmt::memory_buffer& name, std::size_t prefix, const MonthSlot& slot,
                                 std::string_view day_tag) {
    name.resize(prefix);
    if (slot.outside) {
        name.append(std::string_view("outside-"));
        append_number(name, slot.year);
        name.push_back('-');
        append_number(name, slot.month);
        name.push_back('-');
    }
    name.append(day_tag);
    append_number(name, slot.day);
    return ui::SharedString(std::string_view(name.data(), name.size()));
}

void grid_prefix(fmt::memory_buffer& name, const std::string& base, YearMonth grid) {
    name.clear();
    name.append(std::string_view(base));
    name.push_back('-');
    append_number(name, grid.first);
    name.push_back('-');
    append_number(name, grid.second);
    name.push_back('-');
}

}  // namespace

ui::SharedString slot_name(const std::string& base, YearMonth grid, const MonthSlot& slot, std::string_view day_tag) {
    fmt::memory_buffer name;
    grid_prefix(name, base, grid);
    return slot_name_after(name, name.size(), slot, day_tag);
}

ui::SharedString day_label(std::uint32_t day) {
    // Every cell of every frame has one: the common ones are static texts.
    static constexpr std::array<std::string_view, 32> LABELS = {
        "0",  "1",  "2",  "3",  "4",  "5",  "6",  "7",  "8",  "9",  "10", "11", "12", "13", "14", "15",
        "16", "17", "18", "19", "20", "21", "22", "23", "24", "25", "26", "27", "28", "29", "30", "31"};
    if (day < LABELS.size()) return ui::SharedString::from_static(LABELS[day]);
    return ui::SharedString(fmt::format("{}", day));
}

ui::SharedString day_label(const CalendarSystem& system, const Date& date) {
    return day_label(system.from_gregorian(date).day);
}

DayBounds DayBounds::of(const DateConstraints& constraints) {
    DayBounds b;
    if (constraints.min_value) b.min = calendar::days_from_civil(*constraints.min_value);
    if (constraints.max_value) b.max = calendar::days_from_civil(*constraints.max_value);
    return b;
}

ui::Div day_circle(ui::ElementId name, float cell, ui::AnyElement content, const Date& date, std::int64_t day,
                   bool selected, bool label_line, const ui::App& app) {
    // Built in place: a box is large and every cell of every frame makes one. A definite minimum keeps
    // the flex layout from measuring the content for an automatic one.
    ui::Div circle;
    if (!label_line) circle.flex().items_center().justify_center();
    circle.id(std::move(name))
        .relative()
        .flex_shrink_0()
        .size(ui::px(cell))
        .min_w(ui::px(cell))
        .child(std::move(content));
    name_a11y(circle, a11y::Role::Button, a11y::Name::labelled(day_cell_name(date, day, selected, app)));
    circle.accessibility().selected = selected;
    return circle;
}

void ring_focused_day(ui::Div& circle, const ui::FocusHandle& focus, float cell, std::int64_t day,
                      const ui::App& app) {
    circle.child(util::focus_ring_overlay(cell / 2, true, app));
    circle = util::report_cursor_row(std::move(circle), focus, static_cast<std::uint64_t>(day), app);
}

ui::AnyElement as_cell_slot(ui::Div circle, float cell, bool month) {
    // A seventh of a row of seven cells `cell` wide is `cell` wide: growing from nothing lands where
    // the definite width and minimum already put it. A month grid's row is never wider (its column has
    // a definite width and does not grow), and where it is narrower the minimum holds the circle at
    // `cell` either way: there the circle neither grows nor shrinks, which the layout finds with less work.
    if (!month) circle.flex_1().h(ui::px(cell));
    return circle;
}

void as_cell_box(ui::Div& box, float cell, bool month) {
    if (month) {
        box.w(ui::px(cell));
    } else {
        box.flex_1();
    }
    box.min_w(ui::px(0)).h(ui::px(cell));
}

namespace {
ui::Corners<ui::AbsoluteLength> scaled(ui::Corners<float> c, float s) {
    return {ui::AbsoluteLength::pixels(c.top_left * s), ui::AbsoluteLength::pixels(c.top_right * s),
            ui::AbsoluteLength::pixels(c.bottom_right * s), ui::AbsoluteLength::pixels(c.bottom_left * s)};
}
}  // namespace

void day_press(ui::Div& circle, float cell, float scale, std::optional<ui::Hsla> fill, ui::App& app) {
    if (ActiveTheme::reduce_motion(app)) {
        if (fill) circle.active([&](ui::Div::PartialStyleBuilder b) { return std::move(b).bg(*fill); });
        return;
    }
    const ui::Corners<ui::AbsoluteLength> radii = scaled(anim::corners_or(circle, cell / 2), scale);
    // Taking the press is all the listener does: one shared by every day, not one per frame.
    static const ui::Listener<ui::MouseDownEvent> take_press = [](const ui::MouseDownEvent&, ui::Window&, ui::App&) {};
    circle.on_mouse_down(ui::MouseButton::Left, take_press).active([&](ui::Div::PartialStyleBuilder b) {
        b.style.corner_radii = radii;
        if (fill) b.style.background = ui::Background::solid(*fill);
        return b;
    });
}

void fade_outside(ui::Div& circle) {
    const auto& own = circle.style_refinement().opacity;
    circle.opacity((own ? *own : 1.0f) * OUTSIDE_OPACITY);
}

ui::AnyElement indicator_dot(ui::Hsla color, float cell) {
    return ui::div().absolute().bottom(ui::px(4)).left(ui::px((cell - 3) / 2)).size(ui::px(3)).rounded(2).bg(color);
}

namespace {
// A row of seven days, `gap` below the one above it: the grid stacks its rows as blocks, which find
// their places with less work than a flex column, and a margin stands in for the column's gap.
ui::Div grid_row(float gap) {
    ui::Div row = ui::div().flex().flex_row().w_full();
    if (gap > 0) row.mt(ui::px(gap));
    return row;
}
// The day labels' text, set once on the grid (nothing else in it has text) rather than on each day. A
// label as tall as its cell and centred in it is laid out as a block by its circle, without the flex
// pass that centres a 20 px line: the same place, found with less work.
ui::Div day_text(ui::Div grid, std::optional<float> label_line) {
    grid = std::move(grid).text_size(14).font_weight(ui::FontWeight::medium());
    if (label_line) return std::move(grid).line_height(ui::LineHeight::pixels(*label_line)).text_center();
    return std::move(grid).line_height(ui::LineHeight::pixels(20));
}
}  // namespace

namespace {
// The element names of one month grid's slots, by slot index, each with the slot it names. Every
// cell of every frame is named and a grid's names seldom change: they are kept, one record per grid
// name prefix in a small table, and made anew only where the slot differs.
struct KeptNames {
    struct Entry {
        MonthSlot slot;
        std::optional<ui::ElementId> id;
    };
    std::string prefix;
    std::array<Entry, 42> entries;

    template <class Make>
    ui::ElementId name(std::size_t index, const MonthSlot& slot, const Make& make) {
        if (index >= entries.size()) return ui::ElementId(make());
        Entry& e = entries[index];
        if (!e.id || e.slot.outside != slot.outside || e.slot.year != slot.year || e.slot.month != slot.month ||
            e.slot.day != slot.day) {
            e.slot = slot;
            e.id = ui::ElementId(make());
        }
        return *e.id;
    }
};

KeptNames& kept_names(std::string_view prefix) {
    thread_local std::vector<KeptNames> table(128);
    KeptNames& kept = table[std::hash<std::string_view>{}(prefix) % table.size()];
    if (kept.prefix != prefix) {
        kept.prefix.assign(prefix);
        for (KeptNames::Entry& e : kept.entries) e.id.reset();
    }
    return kept;
}

// The box standing in for `rows` rows of blanks under an open year picker.
ui::AnyElement blank_rows_box(std::size_t rows, BlankRows blank_rows) {
    const auto n = static_cast<float>(rows);
    return ui::div().w_full().h(ui::px(n * blank_rows.height + std::max(n - 1, 0.0f) * blank_rows.gap));
}
}  // namespace

ui::AnyElement month_grid(const Chrome& chrome, const DateConstraints& constraints, YearMonth month,
                          std::string_view day_tag, ui::Div grid, const CellMaker& cell, const BlankMaker& blank,
                          BlankRows blank_rows, std::optional<float> label_line) {
    grid = a11y_(day_text(std::move(grid)
                              .id(element_id::scoped(chrome.id,
                                                     ui::SharedString(fmt::format("grid-{}-{}", month.first, month.second))))
                              .w_full(),
                          label_line),
                 a11y::Role::Grid);
    // The names' common prefix is formatted once per grid.
    fmt::memory_buffer name;
    grid_prefix(name, chrome.base, month);
    name.append(day_tag);
    KeptNames& kept = kept_names(std::string_view(name.data(), name.size()));
    name.resize(name.size() - day_tag.size());
    const std::size_t prefix = name.size();
    const std::vector<MonthRow> rows = month_slots(*chrome.system, constraints, month);
    // Under an open year picker the grid is invisible and only holds the body's size: one box does
    // that without building the days.
    if (chrome.picker.open) return std::move(grid).child(blank_rows_box(rows.size(), blank_rows));
    for (const MonthRow& row : rows) {
        ui::Div line = grid_row(&row != rows.data() ? blank_rows.gap : 0);
        for (std::size_t c = 0; c < row.size(); ++c) {
            const MonthSlot& s = row[c];
            line.child(s.date ? cell(*s.date, s.outside, c, kept.name(7 * static_cast<std::size_t>(&row - rows.data()) + c, s, [&] {
                return slot_name_after(name, prefix, s, day_tag);
            }), day_label(s.day))
                              : blank());
        }
        grid.child(std::move(line));
    }
    return grid;
}

ui::AnyElement linear_grid(const Chrome& chrome, const Layout& layout, ui::Div grid, const CellMaker& cell,
                           const BlankMaker& blank, BlankRows blank_rows, std::optional<float> label_line) {
    grid = a11y_(day_text(std::move(grid).id(element_id::scoped(chrome.id, "grid")).w_full(), label_line),
                 a11y::Role::Grid);
    const std::vector<WeekRow> rows =
        calendar_view::week_aligned_rows(layout.visible.start, layout.visible.end, layout.first_day);
    if (chrome.picker.open) return std::move(grid).child(blank_rows_box(rows.size(), blank_rows));  // as in a month grid
    for (const WeekRow& row : rows) {
        ui::Div line = grid_row(&row != rows.data() ? blank_rows.gap : 0);
        for (std::size_t c = 0; c < row.size(); ++c) {
            line.child(row[c] ? cell(*row[c], false, c,
                                     ui::ElementId(ui::SharedString(
                                         fmt::format("{}-{}", chrome.base, calendar::format_iso(*row[c])))),
                                     day_label(*chrome.system, *row[c]))
                              : blank());
        }
        grid.child(std::move(line));
    }
    return grid;
}

ui::SharedString day_cell_name(const Date& date, std::int64_t day, bool selected, const ui::App& app) {
    // Every cell of every frame names itself, and the names never change (the heading locale is fixed
    // for the process): the plain ones are kept, one per slot of a small table keyed by the day.
    struct Kept {
        std::int64_t day = std::numeric_limits<std::int64_t>::min();
        ui::SharedString name;
    };
    thread_local std::array<Kept, 512> kept;
    Kept& slot = kept[static_cast<std::size_t>(day) % kept.size()];
    if (slot.day != day) {
        fmt::memory_buffer text;
        fmt::format_to(std::back_inserter(text), "{} {}", date.day,
                       calendar::month_year_heading(date.year, date.month).view());
        slot.name = ui::SharedString(std::string_view(text.data(), text.size()));
        slot.day = day;
    }
    if (!selected) return slot.name;
    return i18n::ui_string_with(UiString::DateSelected, slot.name.view(), app);
}

Widths widths(VisibleDuration duration, std::size_t columns) {
    Widths w;
    w.columns = std::max<std::size_t>(columns, 1);
    if (duration.is_month_view() && duration.count() >= 2) w.column = 256;
    w.cell = w.column / 7;
    return w;
}

std::optional<MonthReveal> month_reveal(const Chrome& chrome, const Widths& w, const std::vector<YearMonth>& months,
                                        Weekday first_day, std::optional<Date> day, const ui::Window& window) {
    const auto column_span = [&](std::size_t i) {
        const float left = (w.column + HEADING_GAP) * static_cast<float>(i);
        return MonthReveal{MonthScrollFocus::heading(i), left, left + w.column};
    };
    for (std::size_t i = 0; i < chrome.headings.size(); ++i) {
        if (chrome.headings[i].is_focused(window)) return column_span(i);
    }
    if (chrome.slots.prev_focus.is_focused(window)) return column_span(0);
    if (chrome.slots.next_focus.is_focused(window)) return column_span(w.columns - 1);
    if (chrome.picker.open) {
        const auto at = std::find(chrome.picker.years.begin(), chrome.picker.years.end(), chrome.picker.active);
        const auto p = static_cast<std::size_t>(at - chrome.picker.years.begin());
        const float cell = (w.root() - 16) / 3;
        const float left = 4 + (cell + 4) * static_cast<float>(p % 3);
        return MonthReveal{MonthScrollFocus::year(chrome.picker.active), left, left + cell};
    }
    if (!day) return std::nullopt;
    const SystemDate s = chrome.system->from_gregorian(*day);
    const auto c = std::find(months.begin(), months.end(), YearMonth{s.year, s.month});
    if (c == months.end()) return std::nullopt;
    const unsigned column = (calendar::weekday_index(*day) + 7 - first_day.monday_index()) % 7;
    const float left = (w.column + HEADING_GAP) * static_cast<float>(c - months.begin()) + w.cell * static_cast<float>(column);
    return MonthReveal{MonthScrollFocus::day(*day), left, left + w.cell};
}

ui::Div viewport(const Chrome& chrome, ui::Div body, ui::Window& window, ui::App& app) {
    // While the year picker is closed the body is the viewport itself, as wide as the box it would
    // stretch across: only an open picker needs boxes around it, to hide it under the year grid.
    if (!chrome.picker.open) {
        body.relative().w_full();
        // The day grid's stop is the body, below the header: Tab reaches the month arrows and the
        // heading first, in the order they are seen.
        if (chrome.live()) {
            body = util::record_focus_bounds(std::move(body).track_focus(chrome.slots.focus), chrome.slots.focus,
                                             window, app);
        }
        return body;
    }
    ui::Div box = ui::div().relative().w_full();
    box.child(ui::div().w_full().invisible().child(std::move(body)));
    box.child(year_grid(chrome, window, app));
    return box;
}

Root layout_root(const Chrome& chrome, const Layout& layout, const GridBuilder& grid, ui::Window& window,
                 ui::App& app) {
    const ThemeColors& colors = ActiveTheme::colors(app);
    ui::Div root = ui::div().id(chrome.id).flex().flex_col().text_color(colors.surface.foreground);
    const float column = layout.widths.column;
    if (!layout.duration.is_month_view()) {
        const ui::SharedString heading_text(
            calendar_view::range_heading(calendar_view::linear_cells(layout.duration, layout.first_day, layout.anchor)));
        ui::Div header = header_row(nav_button(chrome, false, icons::CHEVRON_LEFT, layout.prev, window, app),
                                    heading(chrome, heading_text, chrome.base + "-heading", 0, window, app),
                                    nav_button(chrome, true, icons::CHEVRON_RIGHT, layout.next, window, app));
        ui::Div body = ui::div()
                           .flex()
                           .flex_col()
                           .gap(ui::px(4))
                           .child(weekday_header(layout.first_day, layout.clip_weekdays, colors, std::nullopt))
                           .child(grid(std::nullopt));
        root.w(ui::px(CALENDAR_WIDTH))
            .min_w(ui::px(CALENDAR_WIDTH))
            .child(std::move(header).pb(ui::px(16)))
            .child(viewport(chrome, std::move(body), window, app));
        return {std::move(root), heading_text};
    }
    ui::SharedString first_heading;
    ui::Div headings = ui::div().flex().flex_row().gap(ui::px(HEADING_GAP)).pb(ui::px(16));
    ui::Div body = ui::div().flex().flex_row().gap(ui::px(HEADING_GAP));
    const std::size_t count = layout.months.size();
    for (std::size_t i = 0; i < count; ++i) {
        const ui::SharedString text = month_heading_text(*chrome.system, layout.months[i], layout.offset);
        if (i == 0) first_heading = text;
        ui::AnyElement prev = i == 0 ? nav_button(chrome, false, layout.month_icons.first, layout.prev, window, app) : nav_spacer();
        ui::AnyElement next =
            i + 1 == count ? nav_button(chrome, true, layout.month_icons.second, layout.next, window, app) : nav_spacer();
        ui::AnyElement title = heading(chrome, text, fmt::format("{}-heading{}", chrome.base, i), i, window, app);
        // The header row is its column's width itself, not the full width of a box around it.
        headings.child(header_row(std::move(prev), std::move(title), std::move(next)).w(ui::px(column)).min_w(ui::px(0)));
        body.child(ui::div()
                       .flex()
                       .flex_col()
                       .gap(ui::px(4))
                       .w(ui::px(column))
                       .min_w(ui::px(0))
                       .child(weekday_header(layout.first_day, layout.clip_weekdays, colors, layout.widths.cell))
                       .child(grid(layout.months[i])));
    }
    root.w(ui::px(layout.widths.root()))
        .min_w(ui::px(layout.widths.root()))
        .child(std::move(headings))
        .child(viewport(chrome, std::move(body), window, app));
    return {std::move(root), first_heading};
}

std::optional<Date> first_visible_day(const Layout& layout) {
    if (layout.duration.unit() != VisibleDuration::Unit::Days) return std::nullopt;
    return layout.anchor;
}

calendar_keys::DayGrid day_grid(const Layout& layout, const CalendarSystem& system, PageBehavior page_behavior) {
    return {system,         layout.duration,      page_behavior, layout.first_day, layout.anchor,
            layout.visible.start, layout.visible.end};
}

std::optional<Date> ring_date(const Chrome& chrome, std::optional<Date> focused, std::optional<Date> selection,
                              const Date& today, const ui::Window& window, const ui::App& app) {
    if (!chrome.slots.focus.is_focused(window)) return std::nullopt;
    if (focused) return focused;
    if (auto cursor = chrome.slots.cursor.read(app)) return cursor;
    return selection.value_or(today);
}

ui::AnyElement finish_root(ui::Div root, const Chrome& chrome, const Layout& layout, const util::Sx& sx,
                           ui::SharedString name, std::optional<Date> focused, std::optional<Date> ring,
                           const GridKeys& grid_keys, ui::Window& window, ui::App& app) {
    if (chrome.live() && !chrome.picker.open) {
        // A press on the calendar away from its controls (the heading's text, the weekday row, a gap,
        // a button that is off) leaves the focus in the day grid, where its keys work.
        root = grid_keys(std::move(root).on_mouse_down(
            ui::MouseButton::Left, [slots = chrome.slots, headings = chrome.headings](const ui::MouseDownEvent&,
                                                                                       ui::Window& w, ui::App&) {
                w.defer([slots, headings](ui::Window& w, ui::App&) {
                    if (!header_focused(slots, headings, w) && !slots.focus.contains_focused(w)) slots.focus.focus(w);
                });
            }));
    } else if (chrome.live()) {
        root = with_year_picker_keys(std::move(root), chrome, focused, layout.anchor);
    }
    if (chrome.disabled) root.opacity(ActiveTheme::layout(app).disabled_opacity).layered();
    root = util::apply_sx(std::move(root), sx);
    root = a11y_named(std::move(root), a11y::Role::Application, a11y::Name::labelled(std::move(name)));
    if (chrome.headings.size() <= 1) return root;
    const std::optional<MonthReveal> reveal =
        month_reveal(chrome, layout.widths, layout.months, layout.first_day, focused ? focused : ring, window);
    return calendar_view::scrolling_months(std::move(root).flex_shrink_0().mx_auto(), chrome.id, reveal, window, app);
}

}  // namespace orvane::calendar_parts
