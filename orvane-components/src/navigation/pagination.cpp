/*
 * Builds a page bar: Previous, a window of page numbers with ellipses, Next, and an optional
 * summary. render turns page and total into PageRef entries through visible_pages, reads theme and
 * focus state into a Frame, builds the row from nav and page_cell and wraps it in root. Both kinds
 * of control share one path: a disabled one returns early as a dimmed box, an enabled one goes
 * through enabled_control for hover, press, click and focus. The bar does not change its own page;
 * a click reports the target through on_change and the caller builds the next bar with it.
 */
#include "orvane/components/pagination.hpp"

#include <limits>
#include <string>

#include "foundation/builder_setter.hpp"
#include "orvane/color_math.hpp"
#include "orvane/components/a11y.hpp"
#include "orvane/components/anim.hpp"
#include "orvane/components/focus.hpp"
#include "orvane/components/focus_ring.hpp"
#include "orvane/components/focus_visible.hpp"
#include "orvane/components/i18n.hpp"
#include "orvane/components/icons.hpp"
#include "orvane/components/interaction.hpp"
#include "orvane/element_id.hpp"
#include "orvane/theme/metrics.hpp"
#include "orvane/theme/provider.hpp"
#include "ui/drawing/drawing.hpp"
#include "ui/text/text_elements.hpp"
#include "ui/window.hpp"

namespace orvane {

// The comparison is strict, so a width equal to the breakpoint still lays out side by side.
bool pagination_stacks_for_width(float width) noexcept { return width < PAGINATION_SM_BREAKPOINT; }

namespace pagination {

// Lists the entries for a 1-based page. A total up to MAX_WINDOW is shown in full, a larger one as
// page 1, a run around the page and the last page, with an ellipsis where numbers are left out.
std::vector<PageRef> visible_pages(std::size_t page, std::size_t total) {
    std::vector<PageRef> out;
    out.reserve(MAX_WINDOW);
    if (total <= MAX_WINDOW) {
        for (std::size_t n = 1; n <= total; ++n) out.emplace_back(Num{n});
        return out;
    }
    // Written so that no step overflows, whatever page the caller passes.
    const std::size_t left = page > 3 ? page - SIBLINGS : 2;
    // Page 1 and the last page are added separately, so near them the run is held to 2 and total -
    // 1. With a total of 50 above MAX_WINDOW, page 2 starts the run at 2 and page 50 ends it at
    // 49, and neither end is listed twice.
    const std::size_t right = page < total - 2 ? page + SIBLINGS : total - 1;
    out.emplace_back(Num{1});
    if (left > 2) out.emplace_back(Ellipsis{});
    // For a page far past the total, left exceeds right and the loop adds nothing, which leaves
    // the two ends and one ellipsis.
    for (std::size_t n = left; n <= right; ++n) out.emplace_back(Num{n});
    // No ellipsis when the run already reaches total - 1, since nothing is left out: at page 49 of
    // 50, right is 49 and the last page follows directly.
    if (right < total - 1) out.emplace_back(Ellipsis{});
    out.emplace_back(Num{total});
    return out;
}

// The key that stands for Next in disabled_keys is one past the last page, so 10 pages give 11,
// just as Previous uses 0. At the largest size_t there is no further value, so total itself is
// returned instead of wrapping to 0, the key of Previous.
std::size_t next_key(std::size_t total) noexcept {
    return total == std::numeric_limits<std::size_t>::max() ? total : total + 1;
}

}  // namespace pagination

namespace {

// Cell length (height of every control, minimum cell width), line height and nav padding per size.
struct Metrics {
    // metrics_of fills these by position, so a change of order here has to be made there too.
    float cell, text_size, line_height, nav_padding, press_scale;
};

Metrics metrics_of(Size size) noexcept {
    if (size == Size::Sm) return {28, 12, 16, 8, anim::PRESSED_SCALE_SUBTLE};
    if (size == Size::Lg) return {36, 16, 24, 12, anim::PRESSED_SCALE_FIRM};
    return {32, 14, 20, 10, anim::PRESSED_SCALE};
}

// The default nav icon: the left or right chevron, 14 px.
ui::AnyElement chevron(bool next, ui::Hsla color) {
    ui::Svg icon = ui::svg().size(ui::px(14)).color(color).flex_shrink_0();
    if (next) return std::move(icon).path(icons::CHEVRON_RIGHT);
    return std::move(icon).path(icons::CHEVRON_LEFT);
}

}  // namespace

// What one frame of the bar reads once.
struct Pagination::Frame {
    Metrics m;
    ui::Hsla foreground, muted, active_fill, hover_fill;
    float radius = 0;
    float disabled_opacity = 1;
    bool focus_visible = false;
    bool stacked = false;
};

Pagination::Pagination(ui::ElementId id, std::size_t page, std::size_t total) {
    f_.id = std::move(id);
    // Pages count from 1, so a zero page or total becomes 1 and the bar has at least one cell. A
    // page above the total is kept as given; next_enabled is then false.
    f_.page = page == 0 ? 1 : page;
    f_.total = total == 0 ? 1 : total;
}

Pagination& Pagination::operator=(Pagination&&) noexcept = default;

ORVANE_BUILDER_SETTER(Pagination, size, Size, size)
ORVANE_BUILDER_SETTER(Pagination, full_width, bool, full_width)
ORVANE_BUILDER_SETTER(Pagination, is_disabled, bool, is_disabled)
ORVANE_BUILDER_SETTER(Pagination, on_change, PageChange, on_change)
ORVANE_BUILDER_SETTER(Pagination, link, PageLink, link)

Pagination&& Pagination::hover_bg(ui::Hsla color) && {
    f_.hover_bg = color;
    return std::move(*this);
}
Pagination&& Pagination::summary(ui::SharedString text) && {
    f_.summary = std::move(text);
    return std::move(*this);
}

// The page test also protects the subtraction in nav: at page 1 there is no lower page to report.
// Key 0 is free to stand for this button because pages start at 1.
bool Pagination::previous_enabled() const noexcept {
    return f_.page > 1 && !f_.is_disabled && !f_.disabled_keys.contains(0);
}
// Strictly below the total, so the page + 1 in nav neither passes the last page nor overflows.
bool Pagination::next_enabled() const noexcept {
    return f_.page < f_.total && !f_.is_disabled && !f_.disabled_keys.contains(pagination::next_key(f_.total));
}
// The current page counts as enabled too, so a click on it still reports its number.
bool Pagination::page_enabled(std::size_t page) const noexcept {
    return !f_.is_disabled && !f_.disabled_keys.contains(page);
}

// An enabled control's behaviour: the hover fade on `skin` (from `idle`), its content, the press wrap,
// the report of `target`, the tab stop under `focus_id` and its ring.
ui::AnyElement Pagination::enabled_control(ui::Div skin, ui::AnyElement content, const ui::ElementId& fade_id,
                                           ui::Hsla idle, anim::PressBox box, std::size_t target,
                                           const ui::ElementId& focus_id, const Frame& frame, ui::Window& window,
                                           ui::App& app) const {
    skin = anim::hover_fade(util::cursor_interactive(std::move(skin), app), fade_id, idle, frame.hover_fill,
                            std::nullopt, std::nullopt,
                            [r = frame.radius](ui::Div fill) { return std::move(fill).rounded(r); }, window, app);
    skin.child(std::move(content));
    const ui::FocusHandle focus = util::tab_stop_handle(focus_id, window, app);
    // The ring needs both conditions: the app is showing focus, and this control is the one that
    // holds it.
    skin = util::ring_painted_body(std::move(skin), frame.focus_visible && focus.is_focused(window), true,
                                   frame.radius, app);
    // The caller has already set padding and gap; the fields that cells and nav buttons have in
    // common are filled in here, from the same metrics the skin was built with.
    box.height = frame.m.cell;
    box.text_size = frame.m.text_size;
    box.line_height = frame.m.line_height;
    box.radius = frame.radius;
    box.shrink_x = true;
    box.scale = frame.m.press_scale;
    ui::Div pressable = anim::pressed_with_background(std::move(skin), box, frame.hover_fill, window, app);
    // Without on_change the control still hovers, presses and takes focus, but a click reports
    // nothing.
    if (f_.on_change) {
        pressable.on_click([handler = f_.on_change, target](const ui::ClickEvent&, ui::Window& w, ui::App& a) {
            handler(target, w, a);
        });
    }
    pressable.track_focus(focus);
    return util::record_focus_bounds(std::move(pressable), focus, window, app);
}

// One page cell: the current page rests on the neutral fill.
ui::AnyElement Pagination::page_cell(std::size_t n, const Frame& frame, ui::Window& window, ui::App& app) const {
    const bool active = n == f_.page;
    const ui::ElementId id = element_id::indexed(f_.id, "page", n);
    const std::string number = std::to_string(n);
    ui::Div cell = a11y_named(ui::div().id(id), a11y::Role::Button, a11y::Name::labelled(ui::SharedString(number)))
                       .flex()
                       .items_center()
                       .justify_center()
                       .min_w(ui::px(frame.m.cell))
                       .h(ui::px(frame.m.cell))
                       .text_size(frame.m.text_size)
                       .line_height(ui::LineHeight::pixels(frame.m.line_height))
                       .rounded(frame.radius)
                       .text_color(frame.foreground);
    // Runs before the enabled check, so the current page keeps its mark and fill even when it is
    // disabled.
    if (active) cell = a11y_current(std::move(cell), a11y::AriaCurrent::Page).bg(frame.active_fill);
    // A custom link replaces the visible label; the accessible name stays the number.
    ui::AnyElement label = f_.link ? f_.link(n, active) : ui::AnyElement(ui::Text(ui::SharedString(number)));
    if (!page_enabled(n)) return std::move(cell).opacity(frame.disabled_opacity).child(std::move(label));

    anim::PressBox box;
    box.padding_x = 6;
    box.min_width = frame.m.cell;
    box.gap = 0;
    // The hover fade starts from the cell's resting fill: the active fill for the current page, a
    // fully transparent colour for the others.
    return enabled_control(std::move(cell), std::move(label),
                           element_id::scoped(f_.id, ui::SharedString("page-hover-" + number)),
                           active ? frame.active_fill : with_alpha(frame.foreground, 0), box, n,
                           element_id::scoped(id, "focus"), frame, window, app);
}

// The Previous (next = false) or Next button.
ui::AnyElement Pagination::nav(bool next, const Frame& frame, ui::Window& window, ui::App& app) {
    const ui::ElementId id = element_id::scoped(f_.id, next ? "next" : "prev");
    // A reference to the stored optional, so the move below takes the caller's icon out of the
    // builder. That is why the method is not const, and it works because render builds each side
    // once.
    std::optional<ui::AnyElement>& custom = next ? f_.next_icon : f_.previous_icon;
    ui::AnyElement icon = custom ? std::move(*custom) : chevron(next, frame.foreground);
    const a11y::Name name = a11y::Name::labelled(i18n::ui_string(next ? UiString::Next : UiString::Previous, app));
    ui::Div button = a11y_named(ui::div().id(id), a11y::Role::Button, name)
                         .flex()
                         .items_center()
                         .justify_center()
                         .h(ui::px(frame.m.cell))
                         .text_size(frame.m.text_size)
                         .line_height(ui::LineHeight::pixels(frame.m.line_height))
                         .gap(ui::px(6))
                         .px(ui::px(frame.m.nav_padding))
                         .rounded(frame.radius)
                         .text_color(frame.foreground);
    // Returning before enabled_control leaves a disabled button without click, hover or tab stop,
    // and keeps the target below from being computed for a page outside the range.
    if (!(next ? next_enabled() : previous_enabled()))
        return std::move(button).opacity(frame.disabled_opacity).child(std::move(icon));

    anim::PressBox box;
    box.padding_x = frame.m.nav_padding;
    box.gap = 6;
    return enabled_control(std::move(button), std::move(icon), element_id::scoped(id, "hover-fade"),
                           with_alpha(frame.foreground, 0), box, next ? f_.page + 1 : f_.page - 1,
                           element_id::scoped(f_.id, next ? "next-focus" : "prev-focus"), frame, window, app);
}

// The summary and the row side by side (stacked in a narrow window), named for assistive technology.
ui::Div Pagination::root(ui::Div row, const Frame& frame, ui::App& app) {
    ui::Div root = a11y_named(ui::div().id(f_.id), a11y::Role::Navigation,
                              a11y::Name::labelled(i18n::ui_string(UiString::Pagination, app)))
                       .flex()
                       .items_center()
                       .justify_between()
                       .gap(ui::px(16));
    if (frame.stacked) {
        root.flex_col();
    } else {
        root.flex_row();
    }
    if (f_.full_width) root.w_full();
    if (f_.summary) {
        ui::Div summary = ui::div()
                              .flex()
                              .flex_row()
                              .items_center()
                              .gap(ui::px(8))
                              .text_size(frame.m.text_size)
                              .line_height(ui::LineHeight::pixels(frame.m.line_height))
                              .text_color(frame.muted)
                              .child(ui::Text(*f_.summary));
        // The root centres its children, which in a column means horizontally, so the summary is
        // pinned to the start edge instead.
        if (frame.stacked) summary.self_start();
        root.child(std::move(summary));
    }
    root.child(std::move(row));
    return util::apply_sx(std::move(root), sx_slot());
}

ui::AnyElement Pagination::render(ui::Window& window, ui::App& app) && {
    const std::vector<PageRef> pages = pagination::visible_pages(f_.page, f_.total);
    const ThemeColors& colors = ActiveTheme::colors(app);
    Frame frame;
    frame.m = metrics_of(f_.size);
    frame.foreground = colors.foreground;
    frame.muted = colors.muted;
    frame.active_fill = colors.default_.color;
    frame.hover_fill = f_.hover_bg.value_or(colors.default_.hover());
    frame.radius = util::control_radius(app);
    frame.disabled_opacity = ActiveTheme::layout(app).disabled_opacity;
    frame.focus_visible = util::focus_visible(app);
    // Based on the window's width, not the bar's: a bar in a narrow pane of a wide window stays
    // side by side.
    frame.stacked = pagination_stacks_for_width(window.viewport_size().width);

    ui::Div row = ui::div().flex().flex_row().items_center().gap(ui::px(4));
    if (frame.stacked) row.self_start();
    row.child(nav(false, frame, window, app));
    for (const PageRef& entry : pages) {
        // An entry is either a number or an ellipsis. The ellipsis is a plain box the size of a
        // cell, with no id, listener or tab stop.
        if (const auto* num = std::get_if<pagination::Num>(&entry)) {
            row.child(page_cell(num->page, frame, window, app));
        } else {
            row.child(ui::div()
                          .flex()
                          .items_center()
                          .justify_center()
                          .size(ui::px(frame.m.cell))
                          .text_size(frame.m.text_size)
                          .line_height(ui::LineHeight::pixels(frame.m.line_height))
                          .text_color(frame.muted)
                          .child(ui::Text("\u2026")));
        }
    }
    row.child(nav(true, frame, window, app));
    return root(std::move(row), frame, app);
}

#undef ORVANE_BUILDER_SETTER
#undef ORVANE_BUILDER_SETTER_PAIR

}  // namespace orvane
