/*
 * Draws a sheet that slides in from one window edge and rests at an extent measured in pixels from
 * that edge. The geometry functions turn snap points into a pixel list ending with the full
 * extent, and pick the resting place after a drag or a resize. The builder is consumed by
 * rendering, while a keyed Position slot persists between frames and is shared by the render, the
 * drag listeners and the focus probe. Listeners change the slot and notify; the next render
 * derives the extent from it, records that in `painted` and lays out the panel. Bumping
 * `generation` cancels the delayed end report of an older transition.
 */
#include "orvane/components/sheet.hpp"

#include "dialog_frame.hpp"
#include "foundation/builder_setter.hpp"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>
#include <new>

#include "orvane/components/anim.hpp"
#include "orvane/components/dismiss.hpp"
#include "orvane/components/focus.hpp"
#include "orvane/components/overlay.hpp"
#include "orvane/components/records.hpp"
#include "orvane/components/state.hpp"
#include "orvane/element_id.hpp"
#include "orvane/theme/provider.hpp"
#include "ui/text/text_elements.hpp"
#include "ui/window.hpp"

namespace orvane {

// ------------------------------------------------------------------------------------------ geometry

namespace sheet {

// Drops a final point of 1.0, because snap_list appends the full extent itself, and points that
// are zero, negative or not finite. Whether anything is left decides if the sheet counts as having
// snap points: a list holding just 1.0 comes out empty, and the sheet is sized like one without
// any.
std::vector<SheetSnapPoint> normalized(std::vector<SheetSnapPoint> points) {
    if (!points.empty() && points.back().value() == 1.0f) points.pop_back();
    std::erase_if(points, [](const SheetSnapPoint& p) { return !std::isfinite(p.value()) || !(p.value() > 0); });
    return points;
}

// The extent of a fully open sheet along its axis. With snap points it follows the window and
// ignores the measured content; without them a top or bottom sheet fits its content and a side
// sheet has a capped width.
float full_extent(DrawerPlacement placement, bool has_snap_points, bool detached, float available,
                  float measured) noexcept {
    const bool vertical = placement == DrawerPlacement::Top || placement == DrawerPlacement::Bottom;
    float full = 0;
    if (has_snap_points) {
        full = detached ? available - 16 : available;
    } else if (vertical) {
        // Before the first layout `measured` is 0, so the largest allowed height stands in: 768 in
        // a window 800 high. Once the content has measured 300, the result is 300.
        full = measured > 0 ? std::fmin(measured, available - 32) : available - 32;
    } else {
        // The two limits meet at a window 400 wide: 1000 gives 384, and 300 gives 288.
        full = std::fmin(384.0f, 0.96f * available);
    }
    // A window smaller than its margin would go negative, as 20 - 32 = -12 does. The drag clamps
    // to the range from 0 to this value, which needs an upper bound of at least 0.
    return std::fmax(full, 0.0f);
}

// The result is never empty and its last entry is the full extent, which carried_rest,
// backdrop_fade and release_drag rely on. The other entries keep the caller's order and are not
// sorted, so code that needs the smallest must search for it. With a full extent of 800, points at
// 400, 400 and 900 give {400, 800}.
std::vector<float> snap_list(std::span<const SheetSnapPoint> points, float full) {
    std::vector<float> list;
    list.reserve(points.size() + 1);
    for (const SheetSnapPoint& p : points) {
        const float v = p.in_pixels(full);
        if (std::isfinite(v) && v > 0 && v < full && std::ranges::find(list, v) == list.end()) list.push_back(v);
    }
    list.push_back(full);
    return list;
}

// The first point as the caller ordered them, not the smallest. A point beyond the full extent is
// cut to it.
float initial_extent(std::span<const SheetSnapPoint> points, float full) noexcept {
    return points.empty() ? full : std::fmin(points.front().in_pixels(full), full);
}

// Returns an entry of `list`, or 0 to mean that the sheet should be dismissed. Velocity is in
// pixels per millisecond, positive toward opening.
float release_target(std::span<const float> list, float current, float velocity, bool dismissible) noexcept {
    if (list.empty()) return 0;
    const float first = *std::ranges::min_element(list);
    // Dismissal is considered only below the smallest position. If that is 300, a release at 200
    // dismisses because it is under 225; a release at 250 dismisses only with a closing flick
    // faster than 0.4, and otherwise goes on to the rules below.
    if (dismissible && current < first && (current < 0.75f * first || velocity < -0.4f)) return 0;
    // A flick goes one position on in its direction, when there is one.
    if (std::fabs(velocity) > 0.4f) {
        // From 500 in {300, 800}, a velocity of 0.6 gives 800 and -0.6 gives 300. The half pixel
        // keeps the position the sheet is already at from counting as the next one. With nothing
        // further in that direction, the nearest entry is used.
        std::optional<float> next;
        for (const float v : list) {
            if (velocity > 0 && v > current + 0.5f && (!next || v < *next)) next = v;
            if (velocity < 0 && v < current - 0.5f && (!next || v > *next)) next = v;
        }
        if (next) return *next;
    }
    // Strictly nearer only, so of two equally near entries the earlier one wins.
    float nearest = list.front();
    for (const float v : list)
        if (std::fabs(v - current) < std::fabs(nearest - current)) nearest = v;
    return nearest;
}

// Finds the counterpart of `rest` in a changed snap list. Extents within half a pixel count as
// equal.
float carried_rest(float rest, std::span<const float> old_list, std::span<const float> new_list,
                   float initial) noexcept {
    // The full extent is matched before the index, since its index shifts when points are added.
    // Going from {300, 800} to {300, 500, 1000}, a rest of 800 becomes 1000, where the index alone
    // would give 500.
    if (!old_list.empty() && !new_list.empty() && std::fabs(rest - old_list.back()) <= 0.5f) return new_list.back();
    // Other positions map by index. One with no counterpart in a shorter list, or a rest that
    // matches no entry, goes to the initial extent.
    for (std::size_t i = 0; i < old_list.size(); ++i)
        if (std::fabs(rest - old_list[i]) <= 0.5f) return i < new_list.size() ? new_list[i] : initial;
    return initial;
}

// The backdrop stays clear up to the largest partial position and fades in over the last stretch.
// With {300, 800}, a visible extent of 300 gives 0, 550 gives 0.5 and 800 gives 1. With no partial
// position the fade runs over the whole extent.
float backdrop_fade(std::span<const float> list, float visible, float full) noexcept {
    float fade_start = 0;
    // Leaves out the last entry, the full extent. Writing `i + 1 < size()` avoids the unsigned
    // wrap that `size() - 1` would have on an empty list.
    for (std::size_t i = 0; i + 1 < list.size(); ++i) fade_start = std::fmax(fade_start, list[i]);
    // The divisor is at least 1, so a full extent of 0, or one less than a pixel above the largest
    // partial position, cannot divide by zero or blow up.
    const float fade = (visible - fade_start) / std::fmax(full - fade_start, 1.0f);
    return std::clamp(fade, 0.0f, 1.0f);
}

}  // namespace sheet

// ------------------------------------------------------------------------------------------ builder

Sheet::Sheet(ui::ElementId id) { f_.id = std::move(id); }
Sheet::Sheet(Sheet&&) noexcept = default;
Sheet& Sheet::operator=(Sheet&&) noexcept = default;
Sheet::~Sheet() = default;

ORVANE_BUILDER_SETTER(Sheet, default_open, bool, default_open)
ORVANE_BUILDER_SETTER(Sheet, placement, DrawerPlacement, placement)
ORVANE_BUILDER_SETTER(Sheet, is_dismissible, bool, is_dismissible)
ORVANE_BUILDER_SETTER(Sheet, is_detached, bool, is_detached)
ORVANE_BUILDER_SETTER(Sheet, backdrop, Backdrop, backdrop)
ORVANE_BUILDER_SETTER(Sheet, snap_points, std::vector<SheetSnapPoint>, snap_points)
ORVANE_BUILDER_SETTER(Sheet, title, ui::SharedString, title)
ORVANE_BUILDER_SETTER(Sheet, aria_label, ui::SharedString, aria_label)
ORVANE_BUILDER_SETTER(Sheet, content, SheetContent, content)
ORVANE_BUILDER_SETTER(Sheet, on_open_change, OnOpenChange, on_open_change)
ORVANE_BUILDER_SETTER(Sheet, on_close, OnClose, on_close)
ORVANE_BUILDER_SETTER(Sheet, on_animation_end, OnAnimationEnd, on_animation_end)

Sheet&& Sheet::is_open(bool open) && {
    f_.is_open = open;
    return std::move(*this);
}
Sheet&& Sheet::role(a11y::Role role) && {
    // Any role other than AlertDialog becomes Dialog, so the panel is always announced as some
    // kind of dialog.
    f_.role = role == a11y::Role::AlertDialog ? role : a11y::Role::Dialog;
    return std::move(*this);
}
Sheet&& Sheet::trigger(Button button) && {
    f_.trigger.emplace(std::move(button));
    return std::move(*this);
}
Sheet&& Sheet::close_trigger(CloseButton button) && {
    f_.close_trigger.emplace(std::move(button));
    return std::move(*this);
}
Sheet&& Sheet::close_child(Button button) && {
    f_.close_children.push_back(std::move(button));
    return std::move(*this);
}
Sheet&& Sheet::nested_child(Sheet sheet) && {
    // A nested sheet draws a transparent backdrop, so the scrim of the outer sheet is not darkened
    // a second time.
    sheet.f_.is_nested = true;
    f_.nested.push_back(std::move(sheet));
    return std::move(*this);
}

// ------------------------------------------------------------------------------------------ render

namespace {

// A drag of the handle in progress. Axis coordinates are in window coordinates.
struct Drag {
    float start = 0;  // at the press
    // Stays fixed for the whole drag. Each move is computed from this and `start` rather than
    // added to the previous one, and a cancelled drag returns here.
    float rest = 0;   // the resting extent when the drag began
    float last = 0;   // of the last move
    double last_at = 0;
    float velocity = 0;  // of the last move, pixels per millisecond, positive toward opening
};

// Where the focused part inside the sheet was last looked at: its focus and its place in the panel.
struct SeenFocus {
    ui::FocusId id = 0;
    // Relative to the panel's origin, so a part does not seem to have moved merely because the
    // panel slides.
    ui::Bounds at;
    friend bool operator==(const SeenFocus&, const SeenFocus&) = default;
};

// The "position" slot: where the sheet rests or is going, and the transition that takes it there.
struct Position {
    float rest = 0;  // during a drag, the dragged extent
    // The snap list that `rest` belongs to. When it differs from this frame's list, the render
    // calls carry_over.
    std::vector<float> points;
    std::optional<Drag> drag;
    // The open state the last transition was started for. It begins false, so a sheet that is open
    // on its very first render also slides in.
    bool was_open = false;
    std::uint32_t generation = 0;  // wraps; bumped by whatever starts, interrupts or replaces a transition
    float from = 0;
    double started_at = 0;
    // The extent the last frame drew; written by the render without notifying.
    std::shared_ptr<float> painted = std::make_shared<float>(0.0f);
    std::optional<SeenFocus> seen;  // none while the focus is on the sheet itself or outside it
};

bool is_vertical(DrawerPlacement placement) noexcept {
    return placement == DrawerPlacement::Top || placement == DrawerPlacement::Bottom;
}

// This frame's extents: the full extent, the resting positions and where an opening sheet goes.
struct Extents {
    float full = 0;
    std::vector<float> snaps;
    float initial = 0;
    bool has_snap_points = false;
};

// Measures along the sheet's own axis: height for top and bottom, width for left and right.
// `points` must already be normalized, because an empty list here means no snap points.
Extents extents(std::span<const SheetSnapPoint> points, DrawerPlacement placement, bool detached, ui::Size viewport,
                ui::Size measured) {
    const bool vertical = is_vertical(placement);
    Extents e;
    e.has_snap_points = !points.empty();
    e.full = sheet::full_extent(placement, e.has_snap_points, detached, vertical ? viewport.height : viewport.width,
                                vertical ? measured.height : measured.width);
    e.snaps = sheet::snap_list(points, e.full);
    e.initial = sheet::initial_extent(points, e.full);
    return e;
}

// A new snap list keeps the sheet where it rests, without motion.
void carry_over(Position& p, const Extents& e, double now) {
    // Read before the drag is dropped. The dragged extent is not a resting position, so the one
    // the drag began from is carried over instead.
    const float rest = p.drag ? p.drag->rest : p.rest;
    p.drag.reset();
    const float carried = sheet::carried_rest(rest, p.points, e.snaps, e.initial);
    // With start, target and drawn extent all equal, the transition timed from `now` has no
    // distance to cover.
    p.rest = p.from = *p.painted = carried;
    p.started_at = now;
    ++p.generation;
    p.points = e.snaps;
}

// Opening runs from 0 to the initial extent; closing from where the sheet is drawn to 0.
void begin_transition(Position& p, bool open, float initial, double now) {
    p.was_open = open;
    ++p.generation;
    p.started_at = now;
    p.drag.reset();
    if (open) {
        p.rest = initial;
        // Resetting `painted` as well makes the handle, if pressed before the next drawing, freeze
        // at 0 rather than at an old extent.
        p.from = *p.painted = 0;
    } else {
        // Starts from the drawn extent, not from `rest`, so closing in the middle of an opening
        // does not jump.
        p.from = *p.painted;
        p.rest = 0;
    }
}

// Parameters are taken by value because the coroutine outlives the render that spawned it. The
// weak handle does not keep the slot alive. Only opening and closing are reported, not a sheet
// settling after a drag.
ui::Task<void> report_transition_end(ui::AsyncApp cx, ui::WindowHandle window, ui::WeakHandle<Position> weak,
                                     std::uint32_t generation, std::uint64_t ms, OnAnimationEnd handler, bool open) {
    auto timer = cx.timer(std::chrono::duration<double, std::milli>(static_cast<double>(ms)));
    co_await timer;
    (void)cx.update_window(window, [&](ui::Window& w, ui::App& app) {
        const std::optional<ui::Handle<Position>> slot = weak.upgrade();
        // No report if the slot is gone or a newer motion has taken over, for example when the
        // handle was grabbed while the sheet was opening. The numbers are compared only for
        // equality, so wrapping does no harm.
        if (!slot || slot->read(app).generation != generation) return;
        handler(open, w, app);
    });
}

// The extent drawn this frame, eased from `from` toward the target while a transition runs.
struct Visible {
    float extent = 0;
    bool animating = false;
};

Visible visible_extent(const Position& p, const Extents& e, bool open, bool reduce, double now) {
    // An open sheet without snap points follows the current full extent instead of the stored one,
    // so it adapts once its content is measured or changes size. The other cases use `rest`, cut
    // to the full extent in case that shrank.
    const float target = !e.has_snap_points && open && !p.drag ? e.full : std::fmin(p.rest, e.full);
    const double elapsed = (now - p.started_at) / static_cast<double>(SHEET_RELEASE_MS);
    // A drag follows the pointer without easing, and reduced motion goes straight to the target.
    if (!p.drag && !reduce && elapsed < 1) {
        const float eased = anim::at(Curve::OutFluid, static_cast<float>(std::fmax(elapsed, 0.0)));
        // From 100 to a target of 500, an eased value of 0.5 draws 300.
        return {p.from + (target - p.from) * eased, true};
    }
    return {target, false};
}

// ---- the drag (listeners exist only while open)

// -1 for Bottom and Right, +1 for Top and Left: an axis movement times this is positive toward opening.
float opening_direction(DrawerPlacement placement) noexcept {
    switch (placement) {
        case DrawerPlacement::Bottom:
        case DrawerPlacement::Right: return -1;
        case DrawerPlacement::Top:
        case DrawerPlacement::Left: return 1;
    }
    return -1;
}

// What the drag listeners need, rebuilt by each render while the sheet is open, so that they work
// with the full extent and snap list of the frame on screen.
struct DragWiring {
    ui::Handle<Position> slot;
    DrawerPlacement placement = DrawerPlacement::Bottom;
    float full = 0;
    std::vector<float> snaps;
    bool dismissible = true;
    OnClose dismiss;
};

void press_handle(const ui::Handle<Position>& slot, DrawerPlacement placement, ui::Point at, ui::App& app) {
    const float axis = drawer::axis_position(placement, at);
    const double now = app.now_ms();
    slot.update(app, [&](Position& p, ui::Context<Position>& cx) {
        // An in-flight transition freezes where it is drawn.
        p.rest = *p.painted;
        ++p.generation;
        // Velocity starts at 0, so a press released without moving is not taken for a flick.
        p.drag = Drag{axis, p.rest, axis, now, 0};
        cx.notify();
    });
}

// Moves are ignored unless press_handle has started a drag.
void follow_move(const DragWiring& w, const ui::MouseMoveEvent& e, ui::App& app) {
    if (!w.slot.read(app).drag) return;
    const float axis = drawer::axis_position(w.placement, e.position);
    const float direction = opening_direction(w.placement);
    const double now = app.now_ms();
    w.slot.update(app, [&](Position& p, ui::Context<Position>& cx) {
        Drag& d = *p.drag;
        if (e.pressed_button != ui::MouseButton::Left) {
            // The release never reached the window: back to where the drag began.
            p.from = p.rest;
            p.rest = d.rest;
            p.started_at = now;
            ++p.generation;
            p.drag.reset();
        } else {
            const double elapsed = now - d.last_at;
            // For a bottom sheet, moving from 600 to 590 in 20 ms gives -1 * -10 / 20 = 0.5,
            // toward opening. Two moves at the same time count as standing still, which avoids
            // dividing by zero.
            d.velocity = elapsed > 0 ? static_cast<float>(direction * (axis - d.last) / elapsed) : 0.0f;
            d.last = axis;
            d.last_at = now;
            // A bottom sheet that rested at 400 and is dragged from 600 to 550 comes to 450. It
            // can be pulled neither beyond the full extent nor below 0.
            p.rest = std::clamp(d.rest + direction * (axis - d.start), 0.0f, w.full);
        }
        cx.notify();
    });
}

// Settles the sheet after the button is released, or asks for its dismissal.
void release_drag(const DragWiring& w, ui::Window& window, ui::App& app) {
    const Position& current = w.slot.read(app);
    if (!current.drag) return;
    // Dismissal needs a drag that ended lower than it began. Otherwise, pressing the handle early
    // in the opening, at an extent still far below the smallest position, and letting go would
    // close the sheet.
    const bool ended_lower = current.rest < current.drag->rest;
    const float target = sheet::release_target(w.snaps, current.rest, current.drag->velocity, w.dismissible && ended_lower);
    const double now = app.now_ms();
    w.slot.update(app, [&](Position& p, ui::Context<Position>& cx) {
        p.from = p.rest;
        p.started_at = now;
        // On dismissal the smallest position is stored, not 0. If the caller controls the open
        // state and keeps the sheet open, it settles there; if the sheet does close,
        // begin_transition starts from the drawn extent and replaces this value.
        p.rest = target == 0 ? *std::ranges::min_element(w.snaps) : target;
        p.drag.reset();
        ++p.generation;
        cx.notify();
    });
    // Called after the slot is updated, so the caller's handlers run with the drag already over.
    if (target == 0) w.dismiss(DismissReason::Drag, window, app);
}

ui::AnyElement drag_layer(DragWiring wiring) {
    // Both listeners share one wiring instead of each holding a copy of the snap list.
    auto shared = std::make_shared<const DragWiring>(std::move(wiring));
    return modal::drag_capture_layer(
        [shared](const ui::MouseMoveEvent& e, ui::Window&, ui::App& app) { follow_move(*shared, e, app); },
        [shared](const ui::MouseUpEvent&, ui::Window& window, ui::App& app) { release_drag(*shared, window, app); });
}

// ---- a focused part beyond the window's edge

// How far `target`, with room for its ring, lies beyond the window edge the sheet comes out of.
float beyond_edge(DrawerPlacement placement, ui::Bounds target, ui::Size viewport) noexcept {
    // A negative inset enlarges the bounds by the margin. The result is positive when the part
    // sticks out and negative when it lies inside the window.
    const ui::Bounds room = target.inset(-ui::Window::FOCUS_REVEAL_MARGIN);
    switch (placement) {
        case DrawerPlacement::Bottom: return room.bottom() - viewport.height;
        case DrawerPlacement::Top: return -room.top();
        case DrawerPlacement::Left: return -room.left();
        case DrawerPlacement::Right: return room.right() - viewport.width;
    }
    return 0;
}

// The nearest resting position that shows `needed`, else the full extent (the list's last entry).
float position_showing(std::span<const float> snaps, float needed) noexcept {
    // With {300, 600, 900}, a need of 450 gives 600, and a need of 950 gives 900.
    std::optional<float> best;
    for (const float v : snaps)
        if (v >= needed - 0.5f && (!best || v < *best)) best = v;
    return best ? *best : snaps.empty() ? needed : snaps.back();
}

struct FocusReveal {
    ui::Handle<Position> slot;
    ui::FocusHandle sheet_focus;
    OverlayToken token;
    DrawerPlacement placement = DrawerPlacement::Bottom;
};

// Laid over the panel after every part in it, so that its prepaint finds where the focused part
// inside stands this frame. When the focus, or a list's cursor, moves to a part beyond the window's
// edge, the sheet comes out to the nearest resting position that shows it (a body at a partial
// position clips instead of scrolling). A part that stays put while the sheet is dragged away from it
// is left where it is.
ui::AnyElement focus_reveal_probe(FocusReveal reveal) {
    auto prepaint = [r = std::move(reveal)](ui::Bounds panel, ui::Window& window, ui::App& app) {
        std::optional<SeenFocus> seen;
        std::optional<ui::Bounds> target;
        const std::optional<ui::FocusId> focused = window.focused_id();
        // Focus on the sheet itself names no part to reveal, and while another overlay lies on top
        // this sheet stays still.
        if (focused && *focused != r.sheet_focus.id() && r.sheet_focus.contains_focused(window) &&
            util::is_topmost_overlay(r.token, app)) {
            target = util::focused_bounds(window, app);
            if (!target) target = window.focused_bounds();
            if (target) seen = SeenFocus{*focused, target->offset(ui::Point{} - panel.origin)};
        }
        const Position& p = r.slot.read(app);
        // During a drag nothing is recorded, so a focus change made meanwhile is still noticed
        // afterwards. An unchanged part ends here too, which is what leaves it alone once the user
        // has dragged it out of view.
        if (p.drag || p.seen == seen) return;
        // The bounds belong to the extent just drawn, so the overshoot is added to `painted`:
        // drawn at 300 with a part 120 beyond the edge, the sheet needs 420.
        const float needed = *p.painted + (target ? beyond_edge(r.placement, *target, window.viewport_size()) : 0.0f);
        // The second comparison skips a part that the motion already under way will bring into
        // view.
        const bool beyond = target && needed > *p.painted + 0.5f && needed > p.rest + 0.5f;
        const double now = app.now_ms();
        r.slot.update(app, [&](Position& q, ui::Context<Position>& cx) {
            q.seen = seen;
            const float to = beyond ? position_showing(q.points, needed) : q.rest;
            // Returns without notifying, so merely recording a new focus asks for no frame. It
            // also means that this probe never moves the sheet inward.
            if (to <= q.rest + 0.5f) return;  // already there or on its way
            q.from = *q.painted;
            q.rest = to;
            q.started_at = now;
            ++q.generation;
            cx.notify();
        });
    };
    return ui::AnyElement(ui::canvas(std::move(prepaint), [](ui::Bounds, ui::Window&, ui::App&) {}).absolute().inset(ui::px(0)));
}

// ---- the parts

// Sets the own flag false (uncontrolled) and notifies, then reports the reason and the change.
OnClose make_dismiss(std::optional<ui::Handle<bool>> own, OnClose on_close, OnOpenChange on_open_change) {
    // Without an own flag only the callbacks run, and the sheet stays open until the caller passes
    // a closed state. The flag is set before the callbacks, so they run with it already false.
    return [own = std::move(own), on_close = std::move(on_close), on_open_change = std::move(on_open_change)](
               DismissReason reason, ui::Window& w, ui::App& app) {
        if (own) own->update(app, [](bool& open, ui::Context<bool>& cx) {
            open = false;
            cx.notify();
        });
        if (on_close) on_close(reason, w, app);
        if (on_open_change) on_open_change(false, w, app);
    };
}

// The trigger lives in the root, outside the overlay, so it is still there when the sheet is
// closed. Pressing it always asks to open and does not toggle.
ui::Div root_with_trigger(std::optional<Button> trigger, std::optional<ui::Handle<bool>> own, OnOpenChange on_open_change) {
    ui::Div root = ui::div();
    if (!trigger) return root;
    return std::move(root).child(std::move(*trigger).then_press(
        [own = std::move(own), on_open_change = std::move(on_open_change)](const ui::ClickEvent&, ui::Window& w, ui::App& app) {
            if (own) own->update(app, [](bool& open, ui::Context<bool>& cx) {
                open = true;
                cx.notify();
            });
            if (on_open_change) on_open_change(true, w, app);
        }));
}

OnPress press_dismisses(const OnClose& dismiss) {
    return [dismiss](const ui::ClickEvent&, ui::Window& w, ui::App& app) { dismiss(DismissReason::CloseButton, w, app); };
}

ui::Div default_bar(const ThemeColors& colors) {
    return ui::div().w(ui::px(32)).h(ui::px(4.8f)).rounded_full().bg(colors.default_.color);
}

ui::Div handle_row(const ui::ElementId& id, ui::AnyElement grip, std::optional<ui::Handle<Position>> drag_slot,
                   DrawerPlacement placement) {
    ui::Div row = ui::div()
                      .id(element_id::scoped(id, "handle"))
                      .flex()
                      .flex_row()
                      .flex_shrink_0()
                      .items_center()
                      .justify_center()
                      .py(ui::px(12))
                      .child(std::move(grip));
    // Without a slot the handle is drawn but cannot be dragged, as while the sheet is closing.
    if (!drag_slot) return row;
    return std::move(row).on_mouse_down(ui::MouseButton::Left, [slot = std::move(*drag_slot), placement](
                                                                   const ui::MouseDownEvent& e, ui::Window&, ui::App& app) {
        press_handle(slot, placement, e.position, app);
    });
}

ui::Div title_block(const ui::SharedString& title) {
    return ui::div()
        .flex()
        .flex_col()
        .gap(ui::px(4))
        .px(ui::px(20))
        .pt(ui::px(16))
        .pb(ui::px(8))
        .text_size(18)
        .font_weight(ui::FontWeight::semibold())
        .child(ui::Text(title));
}

ui::Div body_block(const ui::ElementId& id, std::vector<ui::AnyElement> children, bool expanded) {
    // The children stand in a column with a gap, so a field never sits flush under the text before
    // it; the column takes its content's height, so nothing in it shrinks to the scroller's.
    ui::Div body = ui::div()
                       .id(element_id::scoped(id, "body"))
                       .flex_auto()
                       .min_h(ui::px(0))
                       .px(ui::px(20))
                       .py(ui::px(8))
                       .child(ui::div().flex().flex_col().gap(ui::px(8)).children(std::move(children)));
    // Scrolls only when the sheet is fully out and not being dragged; otherwise the content is
    // clipped.
    if (expanded) return std::move(body).overflow_y_scroll();
    return std::move(body).overflow_hidden();
}

ui::Div footer_row(std::vector<ui::AnyElement> children) {
    return ui::div()
        .flex()
        .flex_row()
        .flex_shrink_0()
        .items_center()
        .justify_end()
        .gap(ui::px(8))
        .px(ui::px(20))
        .pt(ui::px(8))
        .pb(ui::px(16))
        .children(std::move(children));
}

// The two corners facing the window's middle, or all four when detached.
ui::Div round_corners(ui::Div panel, DrawerPlacement placement, bool detached, float r) {
    if (detached) return std::move(panel).rounded(r);
    switch (placement) {
        case DrawerPlacement::Bottom: return std::move(panel).rounded_t(r);
        case DrawerPlacement::Top: return std::move(panel).rounded_b(r);
        case DrawerPlacement::Left: return std::move(panel).rounded_r(r);
        case DrawerPlacement::Right: return std::move(panel).rounded_l(r);
    }
    return panel;
}

// Writes the panel's laid-out bounds into the slot when its size changed, which asks for a frame.
ui::AnyElement measuring_child(ui::Handle<ui::Bounds> slot) {
    return ui::AnyElement(ui::canvas(
                              [slot = std::move(slot)](ui::Bounds b, ui::Window&, ui::App& app) {
                                  // Only the size is compared. The origin changes on every frame
                                  // of a slide, and storing it each time would keep asking for
                                  // frames.
                                  if (slot.read(app).size == b.size) return;
                                  slot.update(app, [&](ui::Bounds& s, ui::Context<ui::Bounds>& cx) {
                                      s = b;
                                      cx.notify();
                                  });
                              },
                              [](ui::Bounds, ui::Window&, ui::App&) {})
                              .absolute()
                              .inset(ui::px(0)));
}

// Size and place: at `visible` = `full` the panel sits `inset` from its edge, at 0 wholly beyond it.
ui::Div size_and_place(ui::Div panel, DrawerPlacement placement, bool detached, bool fixed_height, float full,
                       float visible, ui::Size viewport) {
    const float inset = detached ? 8 : 0;
    // For an attached sheet with a full extent of 400 and 100 visible, the offset is -300: the
    // panel keeps its full size and 300 pixels of it lie outside the window.
    const float offset = visible - full + inset;
    panel.absolute();
    if (is_vertical(placement)) {
        panel.w(ui::px(viewport.width - 2 * inset)).max_h(ui::px(viewport.height - (detached ? 16 : 32)));
        // Replaces the height limit set above, which the full extent of a sheet with snap points
        // can exceed.
        if (fixed_height) panel.h(ui::px(full)).max_h(ui::px(full));
    } else {
        panel.w(ui::px(full)).h(ui::px(viewport.height - 2 * inset));
    }
    switch (placement) {
        case DrawerPlacement::Bottom: return std::move(panel).bottom(ui::px(offset)).left(ui::px(inset));
        case DrawerPlacement::Top: return std::move(panel).top(ui::px(offset)).left(ui::px(inset));
        case DrawerPlacement::Left: return std::move(panel).left(ui::px(offset)).top(ui::px(inset));
        case DrawerPlacement::Right: return std::move(panel).right(ui::px(offset)).top(ui::px(inset));
    }
    return panel;
}

ui::Div panel_box(const ui::ElementId& id, a11y::Role role, const a11y::Name& name, const ThemeColors& colors,
                  const LayoutTheme& layout) {
    ui::Div panel = ui::div()
                        .id(element_id::scoped(id, "dialog"))
                        .flex()
                        .flex_col()
                        .min_h(ui::px(0))
                        .bg(colors.overlay.background)
                        .text_color(colors.overlay.foreground)
                        .shadow(ui::BoxShadows(std::span<const ui::BoxShadow>(layout.overlay_shadow)))
                        .overflow_hidden()
                        .occlude();
    if (layout.overlay_hairline) panel.border(layout.border_width).border_color(*layout.overlay_hairline);
    return a11y_named(std::move(panel), role, name);
}

ui::AnyElement backdrop_layer(const ui::ElementId& id, Backdrop backdrop, bool nested, float fade,
                              const ThemeColors& colors) {
    // Fading scales the alpha the scrim already has, so a translucent scrim never becomes stronger
    // than its own colour.
    ui::Hsla fill = nested ? ui::Hsla{0, 0, 0, 0} : modal::scrim_color(backdrop, colors);
    fill.a *= fade;
    return ui::AnyElement(ui::div().id(element_id::scoped(id, "backdrop")).absolute().inset(ui::px(0)).bg(fill));
}

}  // namespace

// Used while closing, so the sheet slides out with just its title and the default bar, and no
// button of the caller can be pressed on the way.
void Sheet::drop_caller_content() {
    f_.body.clear();
    f_.footer.clear();
    f_.close_children.clear();
    f_.close_trigger.reset();
    f_.handle.reset();
    f_.content = {};
}

// Moves the caller's parts out of the builder and into the panel, so it can run only once per
// render.
void Sheet::fill_panel(ui::Div& panel, ui::Div handle, const SheetState& state, bool open, const OnClose& dismiss) {
    // The handle of a top sheet goes below the content, at the edge that faces the middle of the
    // window.
    const bool handle_last = f_.placement == DrawerPlacement::Top;
    std::optional<ui::Div> trailing_handle;
    if (handle_last) trailing_handle.emplace(std::move(handle));
    else panel.child(std::move(handle));
    if (f_.title) panel.child(title_block(*f_.title));

    std::vector<ui::AnyElement> body = std::move(f_.body);
    if (f_.content) body.push_back(f_.content(state));
    // Nested sheets are left out while this one closes, so they go at once rather than with the
    // slide.
    if (open)
        for (Sheet& nested : f_.nested) body.emplace_back(std::move(nested));
    panel.child(body_block(f_.id, std::move(body), state.is_expanded));

    if (!f_.footer.empty() || !f_.close_children.empty()) {
        std::vector<ui::AnyElement> footer = std::move(f_.footer);
        // Close buttons dismiss even when `is_dismissible` is false; that flag governs dragging,
        // outside presses and the keyboard handler.
        for (Button& b : f_.close_children) footer.emplace_back(std::move(b).then_press(press_dismisses(dismiss)));
        panel.child(footer_row(std::move(footer)));
    }
    if (trailing_handle) panel.child(std::move(*trailing_handle));
    // Added last and positioned absolutely, so it lies over the content and takes no room in the
    // column.
    if (f_.close_trigger)
        panel.child(ui::div().absolute().top(ui::px(12)).right(ui::px(12)).child(
            std::move(*f_.close_trigger).then_press(press_dismisses(dismiss))));
}

ui::AnyElement Sheet::render(ui::Window& window, ui::App& app) && {
    const ui::ElementId& id = f_.id;
    // `own` is handed to the trigger and the dismiss handler, the two places that change an
    // uncontrolled open state.
    auto [open, own] = util::controlled<bool>(window, app, modal::dialog_key(id, "open"), f_.is_open, f_.default_open);
    const std::vector<SheetSnapPoint> points = sheet::normalized(std::move(f_.snap_points));
    const OnClose dismiss = make_dismiss(own, f_.on_close, f_.on_open_change);
    ui::Div root = root_with_trigger(std::move(f_.trigger), own, f_.on_open_change);

    const bool reduce = ActiveTheme::reduce_motion(app);
    const auto [phase, token] =
        util::overlay_scope_with_exit(window, app, modal::dialog_key(id, "phase"), open, !reduce, SHEET_RELEASE_MS);

    const ui::Size viewport = window.viewport_size();
    const auto bounds = util::state_slot<ui::Bounds>(window, id, "bounds", ui::Bounds{});
    // Uses the size measured in an earlier frame, which is empty the first time. measuring_child
    // asks for another frame when the size turns out different.
    const Extents e = extents(points, f_.placement, f_.is_detached, viewport, bounds.read(app).size);
    const double now = app.now_ms();
    const auto position = window.keyed_state<Position>(modal::dialog_key(id, "position"), [&] {
        Position p;
        p.rest = p.from = *p.painted = e.initial;
        p.points = e.snaps;
        p.started_at = now;
        return p;
    });
    const std::optional<std::uint32_t> started = position.update(app, [&](Position& p) -> std::optional<std::uint32_t> {
        // Comes before the transition below, which overwrites `rest` when the sheet is opening
        // anyway. The list contains the full extent, so resizing the window gets here as well.
        if (open && e.has_snap_points && p.points != e.snaps) carry_over(p, e, now);
        if (open == p.was_open) return std::nullopt;
        begin_transition(p, open, e.initial, now);
        // The generation is returned only when opening or closing starts, so one end report is
        // scheduled per transition and not per frame.
        return p.generation;
    });
    if (started && f_.on_animation_end)
        app.spawn(report_transition_end, window.handle(), position.downgrade(), *started, reduce ? 0 : SHEET_RELEASE_MS,
                  f_.on_animation_end, open)
            .detach(app.executor());

    // Must come before the early return, or a sheet that closes without an exit phase would keep
    // its focus.
    if (!open) modal::release_dialog_focus(id, window, app);
    if (phase == OverlayPhase::Closed) return ui::AnyElement(std::move(root));

    if (!open) drop_caller_content();
    const ui::FocusHandle focus = modal::dialog_focus(id, window, app);
    if (open) modal::claim_dialog_focus(id, focus, token, window, app);

    const Position& p = position.read(app);
    const Visible visible = visible_extent(p, e, open, reduce, now);
    *p.painted = visible.extent;
    // Keeps frames coming until the time is up; the frame after that draws the exact target.
    if (visible.animating) window.request_animation_frame();
    const bool dragging = p.drag.has_value();
    // The tolerance absorbs rounding. A sheet being dragged does not count as expanded even at its
    // full extent.
    const bool expanded = visible.extent >= e.full - 0.5f && !dragging;

    const ThemeColors& colors = ActiveTheme::colors(app);
    const LayoutTheme& layout = ActiveTheme::layout(app);
    ui::Div panel = panel_box(id, f_.role, a11y::Name::maybe(f_.aria_label ? f_.aria_label : f_.title), colors, layout);
    panel = round_corners(std::move(panel), f_.placement, f_.is_detached, layout.radius_2xl());
    panel.child(measuring_child(bounds));

    ui::AnyElement grip = f_.handle ? std::move(*f_.handle) : ui::AnyElement(default_bar(colors));
    f_.handle.reset();
    // Every open sheet can be dragged by its handle; one that is not dismissible moves back on
    // release.
    fill_panel(panel, handle_row(id, std::move(grip), open ? std::optional(position) : std::nullopt, f_.placement),
               SheetState{expanded, visible.extent}, open, dismiss);

    // Added after the parts so that it sees their bounds of this frame. Without snap points an
    // open sheet already heads for its full extent and has nowhere further to go.
    if (open && e.has_snap_points) panel.child(focus_reveal_probe({position, focus, token, f_.placement}));

    const modal::DialogFrame frame{token, focus, !open};
    // The height is fixed for snap points, and also while closing, since the caller's content is
    // gone by then and the panel would shrink. An open sheet without snap points keeps its natural
    // height, so it can be measured.
    panel = size_and_place(std::move(panel), f_.placement, f_.is_detached, e.has_snap_points || !open, e.full,
                           visible.extent, viewport);
    panel = util::apply_sx(std::move(panel), sx_slot());
    panel = modal::ring_while_holding_focus(std::move(panel), frame, false, window, app);
    if (open && f_.is_dismissible) panel = modal::dismiss_on_outside_press(std::move(panel), token, dismiss);

    ui::Div overlay = ui::div().absolute().inset(ui::px(0));
    // A closing sheet neither holds focus nor listens to the pointer, so its slide out cannot be
    // caught or reversed by a drag.
    if (open) {
        overlay.track_focus(focus);
        overlay.child(drag_layer({position, f_.placement, e.full, e.snaps, f_.is_dismissible, dismiss}));
    }
    overlay.child(backdrop_layer(id, f_.backdrop, f_.is_nested, sheet::backdrop_fade(e.snaps, visible.extent, e.full), colors));
    overlay.child(std::move(panel));

    // Left empty for a sheet that is closing or not dismissible, so the keyboard has no handler to
    // call.
    const OnClose keyboard = open && f_.is_dismissible ? dismiss : OnClose{};
    const util::Sx no_sx;
    return ui::AnyElement(std::move(root).child(modal::finish_overlay(std::move(overlay), frame, keyboard, no_sx, window)));
}

}  // namespace orvane

#undef ORVANE_BUILDER_SETTER
