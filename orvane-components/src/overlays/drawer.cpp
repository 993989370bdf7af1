/*
 * Draws a panel attached to one edge of the window that, when dismissible, can be pulled toward
 * that edge to close it. A press on the header, footer or a handle stores a `DragState` in a slot;
 * window-wide listeners advance it through `drag_move`, and the next render shifts the panel by
 * its offset. Letting go clears the slot and lets `release_dismisses` decide, by distance or
 * speed, whether the close callback runs. The panel's measured size sits in a second slot and
 * serves both that distance test and the length of the slide in and out.
 */
#include "orvane/components/drawer.hpp"

#include "dialog_frame.hpp"
#include "foundation/builder_setter.hpp"

#include <cmath>
#include <new>
#include <span>

#include "orvane/components/a11y.hpp"
#include "orvane/components/anim.hpp"
#include "orvane/components/measure.hpp"
#include "orvane/components/records.hpp"
#include "orvane/element_id.hpp"
#include "orvane/theme/metrics.hpp"
#include "orvane/theme/provider.hpp"
#include "ui/window.hpp"

namespace orvane {

// ------------------------------------------------------------------------------------------ pull arithmetic

namespace drawer {

float axis_position(DrawerPlacement placement, ui::Point position) noexcept {
    switch (placement) {
        case DrawerPlacement::Left:
        case DrawerPlacement::Right: return position.x;
        case DrawerPlacement::Top:
        case DrawerPlacement::Bottom: return position.y;
    }
    return position.y;
}

// Start and last position are both the press point and the pull is not active yet, so a press
// without movement neither shifts the panel nor dismisses it.
DragState drag_start(float at, double now) noexcept { return DragState{at, 0, at, now, 0, false}; }

namespace {
// How far `at` pulls toward the edge from `start`; a pull toward the window's middle counts as none.
float pull(DrawerPlacement placement, float start, float at) noexcept {
    // Left and top drawers close toward smaller coordinates, the others toward larger ones. A left
    // drawer pressed at 300 and moved to 280 gives 20; moved to 320 it gives -20, which is cut to
    // 0, so the panel cannot be dragged off its edge into the window.
    const bool toward_lower = placement == DrawerPlacement::Left || placement == DrawerPlacement::Top;
    const float next = toward_lower ? start - at : at - start;
    return next > 0 ? next : 0;
}
}  // namespace

std::optional<DragState> drag_move(const DragState& drag, DrawerPlacement placement, float at, double now) noexcept {
    const float next = pull(placement, drag.start, at);
    const double elapsed = now - drag.last_at;
    // Taken from the last stored position, not from the start: 12 px in 8 ms is 1.5 px per ms,
    // however long the whole pull is. With no time passed the speed is 0, which also avoids a
    // division by zero.
    const float movement = std::fabs(at - drag.last);
    // Only a lengthening pull has a speed, so moving back and letting go never flings.
    const float velocity = next > drag.offset && elapsed > 0 ? static_cast<float>(movement / elapsed) : 0.0f;
    // Once active, a pull stays active even when it shrinks below the threshold again, so the
    // panel follows the pointer all the way back to 0. Before that the offset is held at 0, and a
    // small slip during a click leaves the panel in place.
    const bool active = drag.active || next >= DRAG_ACTIVATION;
    const float offset = active ? next : 0;
    // Jitter below a pixel that does not lengthen the pull writes nothing and keeps the last speed, so
    // a flick followed by a pause still dismisses.
    if (std::fabs(offset - drag.offset) < 1 && active == drag.active && !(velocity > 0)) return std::nullopt;
    return DragState{drag.start, offset, at, now, velocity, active};
}

bool release_dismisses(const DragState& drag, float extent) noexcept {
    // Either test is enough for an active pull: far enough, or fast enough at the last stored
    // move. Reaching the fraction exactly counts, while the speed has to exceed its limit. A quick
    // twitch that never became active does not dismiss.
    return drag.active && (drag.offset >= DRAG_DISMISS_FRACTION * extent || drag.velocity > DRAG_VELOCITY);
}

float side_extent(float viewport_w) noexcept { return std::fmin(SIDE_EXTENT, VIEWPORT_SHARE * viewport_w); }

float dismissal_extent(DrawerPlacement placement, ui::Size measured, ui::Size viewport) noexcept {
    switch (placement) {
        case DrawerPlacement::Left:
        // A size of 0 means the panel has not been measured yet, and the width it is laid out with
        // stands in. Otherwise the extent would be 0 and any active pull would pass the distance
        // test.
        case DrawerPlacement::Right: return measured.width > 0 ? measured.width : side_extent(viewport.width);
        case DrawerPlacement::Top:
        case DrawerPlacement::Bottom: break;
    }
    return measured.height > 0 ? measured.height : VIEWPORT_SHARE * viewport.height;
}

bool is_interactive_footer_child(const ui::AnyElement& element) noexcept {
    // Only a `ui::Div` with an id counts as interactive; an element of another type, or a box
    // without an id, yields false.
    const ui::Div* box = element.as<ui::Div>();
    return box && box->id().has_value();
}

}  // namespace drawer

// ------------------------------------------------------------------------------------------ handle

void DrawerHandle::wire(DrawerPlacement placement, OnPress start_drag) {
    placement_ = placement;
    start_drag_ = std::move(start_drag);
}

ui::layout::NodeId DrawerHandle::request_layout(ui::Window& window, ui::App& app) {
    const bool top = placement_.value_or(DrawerPlacement::Bottom) == DrawerPlacement::Top;
    ui::Div bar = ui::div()
                      .w(ui::px(36))
                      .h(ui::px(4))
                      .rounded(util::hairline_radius(app))
                      .bg(ActiveTheme::colors(app).separator);
    ui::Div row = ui::div().flex().flex_row().justify_center().child(std::move(bar));
    // The 8 px separate the bar from the content that follows. In a top drawer the handle comes
    // after the content and needs no gap; a handle that was never wired is treated as a bottom
    // one.
    if (!top) row.pb(ui::px(8));
    if (start_drag_) row.on_mouse_down(ui::MouseButton::Left, std::exchange(start_drag_, {}));
    inner_ = ui::AnyElement(std::move(row));
    return inner_.request_layout(window, app);
}

void DrawerHandle::prepaint(ui::Bounds bounds, ui::Window& window, ui::App& app) {
    inner_.prepaint_at(bounds, window, app);
}

void DrawerHandle::paint(ui::Bounds, ui::Window& window, ui::App& app) { inner_.paint(window, app); }

// ------------------------------------------------------------------------------------------ builder

Drawer::Drawer() = default;
Drawer::Drawer(Drawer&&) noexcept = default;
Drawer& Drawer::operator=(Drawer&&) noexcept = default;
Drawer::~Drawer() = default;

ORVANE_BUILDER_SETTER(Drawer, id, ui::ElementId, id)
ORVANE_BUILDER_SETTER(Drawer, is_open, bool, is_open)
ORVANE_BUILDER_SETTER(Drawer, placement, DrawerPlacement, placement)
ORVANE_BUILDER_SETTER(Drawer, is_dismissible, bool, is_dismissible)
ORVANE_BUILDER_SETTER(Drawer, is_keyboard_dismiss_disabled, bool, is_keyboard_dismiss_disabled)
ORVANE_BUILDER_SETTER(Drawer, backdrop, Backdrop, backdrop)
ORVANE_BUILDER_SETTER(Drawer, title, ui::SharedString, title)
ORVANE_BUILDER_SETTER(Drawer, on_close, OnClose, on_close)
ORVANE_BUILDER_SETTER(Drawer, on_open_change, OnOpenChange, on_open_change)

// ------------------------------------------------------------------------------------------ render

namespace {

constexpr modal::MotionNames MOTION{"drawer-backdrop-anim", "drawer-backdrop-out", "drawer-panel", "drawer-panel-out"};

using DragSlot = ui::Handle<std::optional<drawer::DragState>>;
using StartDrag = DrawerHandle::OnPress;

Edge motion_edge(DrawerPlacement placement) noexcept {
    switch (placement) {
        case DrawerPlacement::Left: return Edge::Left;
        case DrawerPlacement::Right: return Edge::Right;
        case DrawerPlacement::Top: return Edge::Top;
        case DrawerPlacement::Bottom: return Edge::Bottom;
    }
    return Edge::Bottom;
}

void set_drag(const DragSlot& slot, std::optional<drawer::DragState> next, ui::App& app) {
    slot.update(app, [&](std::optional<drawer::DragState>& stored, ui::Context<std::optional<drawer::DragState>>& cx) {
        stored = next;
        cx.notify();
    });
}

// What a press on the header, the footer or a handle does: a new pull, replacing any stored one.
StartDrag drag_starter(const DragSlot& slot, DrawerPlacement placement) {
    return [slot, placement](const ui::MouseDownEvent& e, ui::Window&, ui::App& app) {
        set_drag(slot, drawer::drag_start(drawer::axis_position(placement, e.position), app.now_ms()), app);
    };
}

// The panel's measured size under "panel-bounds". Only the extent is ever read, and keeping the origin
// out means a pull, which moves the panel every frame, schedules no second frame per move.
ui::Handle<ui::Size> panel_size(ui::Window& window, const ui::ElementId& id) {
    return util::state_slot<ui::Size>(window, id, "panel-bounds", ui::Size{});
}

// The pull's window-wide listeners. A move without the left button held means its release was lost:
// the pull ends without dismissing. The release reads the panel's size through this render's handle:
// looked up again from an event, the slot would be keyed outside the drawer's element path and empty.
ui::AnyElement drag_listeners(const DragSlot& slot, DrawerPlacement placement, const ui::Handle<ui::Size>& measured,
                              const OnClose& dismiss) {
    auto on_move = [slot, placement](const ui::MouseMoveEvent& e, ui::Window&, ui::App& app) {
        const std::optional<drawer::DragState> stored = slot.read(app);
        // The listeners are there on each frame of a dismissible drawer, so moves without a pull
        // are the usual case and end here.
        if (!stored) return;
        if (e.pressed_button != ui::MouseButton::Left) {
            set_drag(slot, std::nullopt, app);
            return;
        }
        const float at = drawer::axis_position(placement, e.position);
        if (auto next = drawer::drag_move(*stored, placement, at, app.now_ms())) set_drag(slot, *next, app);
    };
    auto on_release = [slot, placement, measured, dismiss](const ui::MouseUpEvent&, ui::Window& window, ui::App& app) {
        const std::optional<drawer::DragState> stored = slot.read(app);
        if (!stored) return;
        // Cleared before the callback runs and whatever the decision is, so a release that falls
        // short puts the panel back against its edge. The decision uses the copy read above.
        set_drag(slot, std::nullopt, app);
        const float extent = drawer::dismissal_extent(placement, measured.read(app), window.viewport_size());
        if (dismiss && drawer::release_dismisses(*stored, extent)) dismiss(DismissReason::Drag, window, app);
    };
    return modal::drag_capture_layer(std::move(on_move), std::move(on_release));
}

// Lifts every handle out of the body, in order, wired with the placement and what a press starts.
std::vector<ui::AnyElement> take_handles(std::vector<ui::AnyElement>& body, DrawerPlacement placement,
                                         const StartDrag& start) {
    std::vector<ui::AnyElement> taken;
    std::vector<ui::AnyElement> kept;
    for (ui::AnyElement& child : body) {
        if (DrawerHandle* handle = child.as<DrawerHandle>()) {
            // Wired while the element is still in place, since the pointer refers to the child
            // that the next line moves from. Each handle gets its own copy of the starter.
            handle->wire(placement, start);
            taken.push_back(std::move(child));
        } else {
            kept.push_back(std::move(child));
        }
    }
    body = std::move(kept);
    return taken;
}

ui::Div header(const ui::SharedString& title, const StartDrag& start) {
    ui::Div column = ui::div().flex().flex_col().gap(ui::px(12)).child(modal::heading(title));
    if (start) column.on_mouse_down(ui::MouseButton::Left, start);
    return column;
}

ui::Div body(std::vector<ui::AnyElement> children, const ui::ElementId& id, bool after_header, const ThemeColors& colors) {
    // The 3 px of padding cancel the -3 px side margins: the text stays in line with the header
    // while the clipped area reaches 3 px further out on each side. The minimum height of 0 lets
    // the box shrink below its content, so that long content scrolls instead of pushing the footer
    // out of the panel.
    ui::Div b = ui::div()
                    .id(element_id::scoped(id, "body-scroll"))
                    .flex()
                    .flex_col()
                    .flex_grow()
                    .min_h(ui::px(0))
                    .mx(ui::px(-3))
                    .p(ui::px(3))
                    .text_size(14)
                    .line_height(ui::LineHeight::pixels(20))
                    .text_color(colors.muted)
                    .overflow_y_scroll()
                    .children(std::move(children));
    if (after_header) b.mt(ui::px(8));
    return b;
}

// Each element in its own wrapper; an interactive one keeps its left presses from reaching the row.
ui::Div footer(std::vector<ui::AnyElement> children, bool after_content, const StartDrag& start) {
    ui::Div items = ui::div().flex().flex_row().gap(ui::px(8));
    for (ui::AnyElement& child : children) {
        ui::Div wrapper = ui::div();
        if (drawer::is_interactive_footer_child(child))
            wrapper.on_mouse_down(ui::MouseButton::Left, [](const ui::MouseDownEvent&, ui::Window& w, ui::App&) { w.stop_propagation(); });
        items.child(std::move(wrapper).child(std::move(child)));
    }
    ui::Div row = ui::div().flex().flex_row().justify_end().items_center().child(std::move(items));
    if (after_content) row.mt(ui::px(20));
    if (start) {
        row.on_mouse_down(ui::MouseButton::Left, [start](const ui::MouseDownEvent& e, ui::Window& w, ui::App& app) {
            // A control inside the row that prevented the default of the press keeps it from
            // starting a pull.
            if (!w.default_prevented()) start(e, w, app);
        });
    }
    return row;
}

// The panel's box: padding, fill, edge and the corners away from its edge.
ui::Div panel_box(DrawerPlacement placement, const ThemeColors& colors, const LayoutTheme& layout) {
    ui::Div panel = ui::div()
                        .flex()
                        .flex_col()
                        .p(ui::px(24))
                        .bg(colors.overlay.background)
                        .text_color(colors.foreground)
                        .overflow_hidden()
                        .shadow(ui::BoxShadows(std::span<const ui::BoxShadow>(layout.overlay_shadow)));
    if (layout.overlay_hairline) panel.border(layout.border_width).border_color(*layout.overlay_hairline);
    const float radius = LayoutTheme::capped(layout.radius_2xl());
    switch (placement) {
        // Narrows the bottom padding from 24 to 8 px, so it has to come after the general padding
        // above; this is where the handles of a top drawer lie.
        case DrawerPlacement::Top: return std::move(panel).pb(ui::px(8)).rounded_b(radius);
        case DrawerPlacement::Bottom: return std::move(panel).rounded_t(radius);
        case DrawerPlacement::Left:
        case DrawerPlacement::Right: return panel;
    }
    return panel;
}

// Places the panel against its edge, moved `offset` toward and through it by a pull.
ui::Div anchor(ui::Div panel, DrawerPlacement placement, float offset, ui::Size viewport) {
    // A pull of 40 becomes an inset of -40 on the attached edge, moving the panel 40 px past it;
    // without a pull the inset is 0 and the panel lies flush.
    const float pulled = -offset;
    panel.absolute();
    switch (placement) {
        case DrawerPlacement::Left:
        case DrawerPlacement::Right:
            panel.top(ui::px(0)).bottom(ui::px(0)).w(ui::px(drawer::side_extent(viewport.width))).max_w(ui::px(drawer::VIEWPORT_SHARE * viewport.width));
            if (placement == DrawerPlacement::Left) return std::move(panel).left(ui::px(pulled));
            return std::move(panel).right(ui::px(pulled));
        case DrawerPlacement::Top:
        case DrawerPlacement::Bottom:
            panel.left(ui::px(0)).right(ui::px(0)).max_h(ui::px(drawer::VIEWPORT_SHARE * viewport.height));
            if (placement == DrawerPlacement::Top) return std::move(panel).top(ui::px(pulled));
            return std::move(panel).bottom(ui::px(pulled));
    }
    return panel;
}

ui::AnyElement panel_motion(ui::Div panel, const ui::ElementId& id, DrawerPlacement placement, float extent, bool exiting,
                            ui::App& app) {
    const Edge edge = motion_edge(placement);
    if (exiting) return anim::exiting_to(std::move(panel), element_id::scoped(id, ui::SharedString::from_static(MOTION.panel_out)), edge, extent, Motion::DRAWER_OUT, app);
    return anim::entering_from(std::move(panel), element_id::scoped(id, ui::SharedString::from_static(MOTION.panel_in)), edge, extent, Motion::DRAWER_IN, app);
}

}  // namespace

ui::AnyElement Drawer::render(ui::Window& window, ui::App& app) && {
    const ui::ElementId& id = f_.id;
    const DrawerPlacement placement = f_.placement;
    // The exit keeps its 200 ms under reduced motion too; only the motion itself stands still.
    const std::optional<modal::DialogFrame> frame = modal::begin_dialog(id, f_.is_open, Motion::DRAWER_OUT.ms, window, app);
    // Nothing below runs for a closed drawer, so its window-wide listeners are not registered
    // either.
    if (!frame) return ui::AnyElement();

    const DragSlot drag = util::state_slot<std::optional<drawer::DragState>>(window, id, "drag", std::nullopt);
    const std::optional<drawer::DragState> pull = drag.read(app);
    const float offset = pull ? std::fmax(pull->offset, 0.0f) : 0.0f;
    const ui::Handle<ui::Size> measured = panel_size(window, id);
    const ThemeColors& colors = ActiveTheme::colors(app);
    const LayoutTheme& layout = ActiveTheme::layout(app);
    const ui::Size viewport = window.viewport_size();
    // The size comes from the probe added to the panel below, so this render sees what an earlier
    // frame stored; the first one works with the fallback.
    const float extent = drawer::dismissal_extent(placement, measured.read(app), viewport);

    const OnClose dismiss = modal::dismissal(f_.on_close, f_.on_open_change);
    // Switches off Escape alone; close triggers, outside press and pull keep using `dismiss`.
    const OnClose keyboard = f_.is_keyboard_dismiss_disabled ? OnClose{} : dismiss;
    std::vector<ui::AnyElement> triggers = modal::take_close_triggers<DrawerCloseTrigger>(f_.body, dismiss, id, 0);
    // Slots go on from the body's count: with two triggers there, numbers 0 and 1, the first
    // footer trigger gets 2, which keeps their focus handles apart. The count is read once, before
    // the loop adds to the list.
    for (ui::AnyElement& t : modal::take_close_triggers<DrawerCloseTrigger>(f_.footer, dismiss, id, triggers.size()))
        triggers.push_back(std::move(t));
    // An empty starter is what turns pulling off: header, footer and handles then attach no press
    // listener.
    const StartDrag start = f_.is_dismissible ? drag_starter(drag, placement) : StartDrag{};
    std::vector<ui::AnyElement> handles = take_handles(f_.body, placement, start);
    // In top and bottom drawers the handles belong on the side facing the middle of the window:
    // last for a top drawer, first otherwise.
    const bool handles_last = placement == DrawerPlacement::Top;

    ui::Div panel = panel_box(placement, colors, layout).id(element_id::scoped(id, "dialog"));
    panel = a11y_named(std::move(panel), a11y::Role::Dialog, a11y::Name::maybe(f_.title));
    panel.child(util::measure_probe(measured, [](ui::Bounds b) { return b.size; }, true));
    if (!handles_last) panel.children(std::move(handles));
    const bool has_header = f_.title.has_value();
    if (has_header) panel.child(header(*f_.title, start));
    // Read only now that triggers and handles have been lifted out, so a body of nothing else
    // draws no scroll area. Kept in a variable because the body is moved away before the footer
    // needs the answer.
    const bool has_body = !f_.body.empty();
    if (has_body) panel.child(body(std::move(f_.body), id, has_header, colors));
    if (!f_.footer.empty()) panel.child(footer(std::move(f_.footer), has_header || has_body, start));
    if (handles_last) panel.children(std::move(handles));
    // Added last, so the triggers are painted over the content they overlap.
    modal::pin_close_triggers(panel, triggers);
    panel = modal::ring_while_holding_focus(std::move(panel), *frame, false, window, app);
    panel = anchor(std::move(panel), placement, offset, viewport);
    // While exiting, a further press outside must not report a second close. The test of `dismiss`
    // is needed because the helper calls it unchecked.
    if (f_.is_dismissible && !frame->exiting && dismiss) panel = modal::dismiss_on_outside_press(std::move(panel), frame->token, dismiss);

    ui::Div root = ui::div().track_focus(frame->focus).absolute().inset(ui::px(0));
    // The layer may lie beneath the scrim and the panel, since its listeners take events in the
    // capture phase for the whole window.
    if (f_.is_dismissible) root.child(drag_listeners(drag, placement, measured, dismiss));
    root.child(modal::scrim(id, f_.backdrop, frame->exiting, MOTION, colors, app, Motion::DRAWER_BACKDROP_IN,
                            Motion::DRAWER_BACKDROP_OUT))
        .child(panel_motion(std::move(panel), id, placement, extent, frame->exiting, app));
    return modal::finish_overlay(std::move(root), *frame, keyboard, sx_slot(), window);
}

}  // namespace orvane

#undef ORVANE_BUILDER_SETTER
