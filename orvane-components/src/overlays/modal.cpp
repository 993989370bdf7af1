/*
 * Builds a dialog over the whole window, anew at every render: a scrim, a panel with optional
 * header, body and footer, and a root that places the panel. Control runs from `begin_dialog`,
 * which yields a frame or ends the render with an empty element, to `finish_overlay`, which
 * completes the root with that same frame. No open flag is stored here: `is_open` is read from the
 * options, and dismissals go out through the caller's callbacks. Sizes are worked out once, in
 * `modal::geometry`, and the same numbers feed the panel's box, the body's height and the motion,
 * so the three stay in step.
 */
#include "orvane/components/modal.hpp"

#include "dialog_frame.hpp"
#include "foundation/builder_setter.hpp"

#include <new>
#include <span>

#include "orvane/components/a11y.hpp"
#include "orvane/components/anim.hpp"
#include "orvane/components/dismiss.hpp"
#include "orvane/components/focus.hpp"
#include "orvane/components/overlay.hpp"
#include "orvane/components/records.hpp"
#include "orvane/element_id.hpp"
#include "orvane/theme/metrics.hpp"
#include "orvane/theme/provider.hpp"
#include "ui/drawing/drawing.hpp"
#include "ui/text/text_elements.hpp"
#include "ui/window.hpp"

namespace orvane {

std::string_view ModalSize::label() const noexcept { return name(); }
std::string_view ModalPlacement::label() const noexcept { return name(); }
std::string_view ModalScroll::label() const noexcept { return name(); }

// No value means no cap: Cover and Full leave the panel as wide as its root allows. The return
// after the switch serves a value outside the named cases.
std::optional<float> ModalSize::max_width() const noexcept {
    switch (value_) {
        case Xs: return 320.0f;
        case Sm: return 384.0f;
        case Md: return 448.0f;
        case Lg: return 512.0f;
        case Cover:
        case Full: return std::nullopt;
    }
    return std::nullopt;
}

namespace modal {

// Top gives 4, Bottom -4 and a centred dialog 0. The x part is zero in each case, and `render`
// reads only `second`.
std::pair<float, float> placement_entry_offset(ModalPlacement placement) noexcept {
    switch (placement) {
        case ModalPlacement::Top: return {0, 4};
        case ModalPlacement::Bottom: return {0, -4};
        case ModalPlacement::Auto:
        case ModalPlacement::Center: return {0, 0};
    }
    return {0, 0};
}

ui::Hsla scrim_color(Backdrop backdrop, const ThemeColors& colors) noexcept {
    switch (backdrop) {
        case Backdrop::Opaque: return colors.backdrop;
        case Backdrop::Blur: {
            // Changed on a copy, so the theme's own colour stays as it is. Blur keeps 60% of the
            // alpha: a backdrop at 0.5 is drawn at 0.3.
            ui::Hsla c = colors.backdrop;
            c.a *= 0.6f;
            return c;
        }
        case Backdrop::Transparent: return ui::Hsla{0, 0, 0, 0};
    }
    return colors.backdrop;
}

// Budgets are heights in pixels, taken from the window inwards. With a window 800 high, a margin
// of 40 and a padding of 24, the panel may take 800 - 80 = 720 and the body 720 - 48 = 672. For
// Full the margin is 0, so the same window gives 800 and 752.
Geometry geometry(ModalSize size, std::optional<float> panel_width, std::optional<float> padding,
                  std::optional<float> radius, float container_radius, float viewport_h) noexcept {
    const bool full = size == ModalSize::Full;
    Geometry g;
    // The caller's width wins over the size's own cap, also for Cover and Full, which have none.
    g.max_width = panel_width ? panel_width : size.max_width();
    g.scrim_margin = full ? 0 : SCRIM_MARGIN;
    g.padding = padding.value_or(DEFAULT_PADDING);
    g.panel_budget = viewport_h - 2 * g.scrim_margin;
    g.body_budget = g.panel_budget - 2 * g.padding;
    // Full reaches the window's edges, so its corners are square even when the caller set a
    // radius.
    g.radius = full ? 0 : radius.value_or(container_radius);
    return g;
}

}  // namespace modal

Modal::Modal() = default;
Modal::Modal(Modal&&) noexcept = default;
Modal& Modal::operator=(Modal&&) noexcept = default;
Modal::~Modal() = default;

ORVANE_BUILDER_SETTER(Modal, id, ui::ElementId, id)
ORVANE_BUILDER_SETTER(Modal, is_open, bool, is_open)
ORVANE_BUILDER_SETTER(Modal, title, ui::SharedString, title)
ORVANE_BUILDER_SETTER(Modal, icon, ui::SharedString, icon)
ORVANE_BUILDER_SETTER(Modal, icon_color, Color, icon_color)
ORVANE_BUILDER_SETTER(Modal, size, ModalSize, size)
ORVANE_BUILDER_SETTER(Modal, is_dismissible, bool, is_dismissible)
ORVANE_BUILDER_SETTER(Modal, backdrop, Backdrop, backdrop)
ORVANE_BUILDER_SETTER(Modal, placement, ModalPlacement, placement)
ORVANE_BUILDER_SETTER(Modal, radius, float, radius)
ORVANE_BUILDER_SETTER(Modal, panel_width, float, panel_width)
ORVANE_BUILDER_SETTER(Modal, padding, float, padding)
ORVANE_BUILDER_SETTER(Modal, scroll, ModalScroll, scroll)
ORVANE_BUILDER_SETTER(Modal, on_open_change, OnOpenChange, on_open_change)
ORVANE_BUILDER_SETTER(Modal, is_keyboard_dismiss_disabled, bool, is_keyboard_dismiss_disabled)
ORVANE_BUILDER_SETTER(Modal, on_close, OnClose, on_close)

namespace {

constexpr modal::MotionNames MOTION{"modal-backdrop-anim", "modal-backdrop-out", "modal-panel", "modal-panel-out"};

// The icon stands above the title, and the 12 px gap shows only when both are there. `render`
// calls this with at least one of them set, so the column is never empty.
ui::Div header(const std::optional<ui::SharedString>& title, std::optional<ui::Div> icon) {
    ui::Div column = ui::div().flex().flex_col().gap(ui::px(12));
    if (icon) column.child(std::move(*icon));
    if (title) column.child(modal::heading(*title));
    return column;
}

ui::Div body(std::vector<ui::AnyElement> children, const ui::ElementId& id, bool after_header, bool inside,
             float budget, const ThemeColors& colors) {
    // The -3 px side margin cancels the 3 px side padding: the content stays in line with the
    // header, while the box that clips during scrolling is 3 px wider on each side, leaving room
    // for what is drawn just outside a child's edge.
    ui::Div b = ui::div()
                    .id(element_id::scoped(id, "body"))
                    .flex()
                    .flex_col()
                    .gap(ui::px(10))
                    .text_size(14)
                    .line_height(ui::LineHeight::pixels(20))
                    .text_color(colors.muted)
                    .mx(ui::px(-3))
                    .p(ui::px(3))
                    .children(std::move(children));
    if (after_header) b.mt(ui::px(8));
    // With outside scrolling the body gets no cap and grows with its content, because
    // `overlay_root` scrolls the whole panel instead.
    if (inside) b.max_h(ui::px(budget)).overflow_y_scroll();
    return b;
}

ui::Div footer(std::vector<ui::AnyElement> children, bool after_content) {
    ui::Div row = ui::div().flex().flex_row().items_center().justify_end().gap(ui::px(8)).children(std::move(children));
    // The gap separates the row from what is above it; a footer standing alone needs none.
    if (after_content) row.mt(ui::px(20));
    return row;
}

// The panel's box: width, height, inset, fill and edge, from the options and the theme.
ui::Div panel_box(ModalSize size, ModalScroll scroll, ModalPlacement placement, const modal::Geometry& g,
                  const ThemeColors& colors, const LayoutTheme& layout) {
    ui::Div panel = ui::div()
                        .relative()
                        .flex()
                        .flex_col()
                        .w_full()
                        .p(ui::px(g.padding))
                        .bg(colors.overlay.background)
                        .text_color(colors.foreground)
                        .overflow_hidden();
    // Together with the full width this is an upper limit: a cap of 448 gives 448 in a space of
    // 1000, but 400 in a space of 400.
    if (g.max_width) panel.max_w(ui::px(*g.max_width));
    if (scroll == ModalScroll::Outside) {
        // The panel keeps its natural height. Allowed to shrink, it would be squeezed into the
        // window and cut by its hidden overflow, and the root would have nothing to scroll.
        panel.flex_shrink_0();
        // Auto margins share out the free height: a panel of 400 in a space of 600 gets 100 above
        // and below. A panel of 900 leaves nothing to share, so it starts at the top and can be
        // scrolled from there.
        if (placement == ModalPlacement::Center || placement == ModalPlacement::Auto) panel.my(ui::auto_length());
        // A single auto margin takes all the free height and pushes the panel down. Top sets
        // neither and stays where `justify_start` puts it.
        if (placement == ModalPlacement::Bottom) panel.mt(ui::auto_length());
    } else {
        panel.max_h(ui::px(g.panel_budget));
        // Cover and Full fill the height even with short content; the other sizes are only capped
        // and shrink to what they hold.
        if (size == ModalSize::Cover || size == ModalSize::Full) panel.h_full().min_h(ui::relative(1));
    }
    // A Full panel has no visible outer edge, so it gets no rounding, shadow or hairline.
    if (size != ModalSize::Full) {
        panel.rounded(g.radius).shadow(ui::BoxShadows(std::span<const ui::BoxShadow>(layout.overlay_shadow)));
        if (layout.overlay_hairline) panel.border(layout.border_width).border_color(*layout.overlay_hairline);
    }
    return panel;
}

// The full-window root holding scrim and panel. The overlay root ("scroll") places the panel; with
// outside scrolling it is a scrolling column whose panel places itself by its auto margins (centring
// an oversized child would give it an origin no scroll offset reaches), and the scrim stays behind it
// in a box of its own: scrolled with the panel, it would leave the window's bottom undimmed while a
// press there still only dismisses.
ui::Div overlay_root(const ui::ElementId& id, ModalScroll scroll, ModalPlacement placement, float margin,
                     const ui::FocusHandle& focus, ui::AnyElement scrim, ui::AnyElement panel) {
    ui::Div root = modal::placed_root(element_id::scoped(id, "scroll"), placement, margin, focus);
    // The scrim is added first so that the panel is painted over it; the outer box below keeps the
    // same order.
    if (scroll == ModalScroll::Inside) return std::move(root).child(std::move(scrim)).child(std::move(panel));
    // `justify_start` replaces the root's own vertical placing, which would otherwise compete with
    // the panel's auto margins.
    root = std::move(root).justify_start().overflow_y_scroll().child(std::move(panel));
    return ui::div().absolute().inset(ui::px(0)).child(std::move(scrim)).child(std::move(root));
}

}  // namespace

// Consumes the builder: the body and footer lists are moved into the panel, so an object is
// rendered once.
ui::AnyElement Modal::render(ui::Window& window, ui::App& app) && {
    const ui::ElementId& id = f_.id;
    const std::optional<modal::DialogFrame> frame = modal::begin_dialog(id, f_.is_open, util::OVERLAY_EXIT_MS, window, app);
    // Without a frame there is nothing to draw. While the frame reports `exiting`, the dialog is
    // still built in full, so that it has its content on the way out.
    if (!frame) return ui::AnyElement();

    const OnClose dismiss = modal::dismissal(f_.on_close, f_.on_open_change);
    // The two switches are independent: this one empties only the handler given to
    // `finish_overlay`, while `is_dismissible` governs only presses outside. Close triggers keep
    // `dismiss` in either case.
    const OnClose keyboard = f_.is_keyboard_dismiss_disabled ? OnClose{} : dismiss;
    // Has to run before the body and footer are moved into the panel further down.
    std::vector<ui::AnyElement> triggers = modal::take_close_triggers<ModalCloseTrigger>(f_.body, dismiss, id, 0);
    // The footer's count starts where the body's ended: after two triggers in the body, the
    // footer's first one gets number 2, so no number is given twice under the same id.
    for (ui::AnyElement& t : modal::take_close_triggers<ModalCloseTrigger>(f_.footer, dismiss, id, triggers.size()))
        triggers.push_back(std::move(t));

    const ThemeColors& colors = ActiveTheme::colors(app);
    const LayoutTheme& layout = ActiveTheme::layout(app);
    const modal::Geometry g = modal::geometry(f_.size, f_.panel_width, f_.padding, f_.radius,
                                              util::container_radius(app), window.viewport_size().height);

    ui::Div panel = panel_box(f_.size, f_.scroll, f_.placement, g, colors, layout).id(element_id::scoped(id, "dialog"));
    panel = a11y_named(std::move(panel), a11y::Role::Dialog, a11y::Name::maybe(f_.title));
    const bool has_header = f_.title || f_.icon;
    if (has_header) {
        std::optional<ui::Div> icon;
        if (f_.icon) icon = modal::icon_box(*f_.icon, f_.icon_color, colors, app);
        panel.child(header(f_.title, std::move(icon)));
    }
    // Kept in a variable because the footer's spacing needs the answer after the list has been
    // moved away.
    const bool has_body = !f_.body.empty();
    if (has_body)
        panel.child(body(std::move(f_.body), id, has_header, f_.scroll == ModalScroll::Inside, g.body_budget, colors));
    if (!f_.footer.empty()) panel.child(footer(std::move(f_.footer), has_header || has_body));
    modal::pin_close_triggers(panel, triggers);
    panel = modal::ring_while_holding_focus(std::move(panel), *frame, f_.size == ModalSize::Full, window, app);
    // A dialog on its way out no longer listens, or a second press would report the same closing
    // again. `dismiss` is tested too, since it can be empty.
    if (f_.is_dismissible && !frame->exiting && dismiss) panel = modal::dismiss_on_outside_press(std::move(panel), frame->token, dismiss);

    // Full leaves the radius and slide unset, matching its square, edge-to-edge box.
    ZoomBox zoom;
    zoom.width = g.max_width;
    if (f_.size != ModalSize::Full) {
        zoom.radius = g.radius;
        // A zero slide is left unset instead of being stored as 0, so a centred dialog has no
        // slide at all.
        if (const float dy = modal::placement_entry_offset(f_.placement).second; dy != 0) zoom.slide_y = dy;
    }
    // The scrim and the panel get the same `exiting` flag, so they enter and leave together.
    ui::Div root = overlay_root(id, f_.scroll, f_.placement, g.scrim_margin, frame->focus,
                                modal::scrim(id, f_.backdrop, frame->exiting, MOTION, colors, app),
                                modal::panel_motion(std::move(panel), id, zoom, frame->exiting, MOTION, app));
    return modal::finish_overlay(std::move(root), *frame, keyboard, sx_slot(), window);
}

}  // namespace orvane

#undef ORVANE_BUILDER_SETTER
