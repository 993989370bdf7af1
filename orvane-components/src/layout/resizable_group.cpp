// The resizable panel group: its state slots, its element tree, and the pointer and key input that
// turns into layouts through the size arithmetic of resizable.cpp.
#include <algorithm>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "foundation/builder_setter.hpp"
#include "orvane/components/a11y.hpp"
#include "orvane/components/focus.hpp"
#include "orvane/components/focus_ring.hpp"
#include "orvane/components/focus_visible.hpp"
#include "orvane/components/resizable.hpp"
#include "orvane/element_id.hpp"
#include "orvane/theme/provider.hpp"
#include "orvane/theme/theme.hpp"
#include "ui/element.hpp"
#include "ui/window.hpp"

namespace orvane {

ResizablePanelGroup::ResizablePanelGroup(ui::ElementId id) { f_.id = std::move(id); }
ResizablePanelGroup::~ResizablePanelGroup() = default;
ResizablePanelGroup& ResizablePanelGroup::operator=(ResizablePanelGroup&&) noexcept = default;

// Panels are laid out in the order of these calls, and handle i sits between panels i and i + 1.
ResizablePanelGroup&& ResizablePanelGroup::panel(ResizablePanel panel) && {
    f_.panels.push_back(std::move(panel));
    return std::move(*this);
}
ORVANE_BUILDER_SETTER(ResizablePanelGroup, orientation, Orientation, orientation)
ORVANE_BUILDER_SETTER(ResizablePanelGroup, on_resize, ResizeCallback, on_resize)
ORVANE_BUILDER_SETTER(ResizablePanelGroup, on_resize_end, ResizeCallback, on_resize_end)
ORVANE_BUILDER_SETTER(ResizablePanelGroup, sizes, PanelLayout, sizes)
ORVANE_BUILDER_SETTER(ResizablePanelGroup, step, float, step)
ORVANE_BUILDER_SETTER(ResizablePanelGroup, is_disabled, bool, is_disabled)

namespace {

using namespace resizable;

// The gesture in progress.
struct Drag {
    // Stays as it was at the press; moves are computed from it, and the release compares against
    // it.
    PanelLayout start_sizes;
    PanelLayout sizes;  // the last layout applied during the gesture
    std::size_t handle = 0;
    float start = 0;  // the pointer's coordinate on the group's axis at the press
};

// What the listeners of one frame know of the group.
struct Group {
    ui::ElementId id;
    bool horizontal = true;
    // True only when the caller's layout has one size per panel; otherwise the stored layout is
    // used.
    bool controlled = false;
    float step = 5;
    std::size_t n = 0;
    std::vector<PanelSizing> sizing;
    // Pixel limits convert again at prepaint when the group's length is measured, so the handles
    // painted and the keys and drags that follow use that frame's length.
    mutable std::vector<PanelLimits> limits;
    // The normalized layout this frame draws. Key proposals start from it.
    PanelLayout shown;
    ResizeCallback on_resize;
    ResizeCallback on_resize_end;
    // These four handles refer to window state that outlasts the frame, while the rest of the
    // group is built anew by each render.
    ui::Handle<PanelLayout> sizes;
    ui::Handle<std::optional<Drag>> drag;
    ui::Handle<RestoreList> restore;
    ui::Handle<std::optional<ui::Bounds>> bounds;

    [[nodiscard]] float axis(ui::Point p) const { return horizontal ? p.x : p.y; }
    // The length left for panels once the handles are taken off: three panels in 600 px share 600
    // less two handles. Absent until a prepaint has measured the group. Needs n to be at least 1,
    // as n - 1 is unsigned.
    [[nodiscard]] std::optional<float> available(const ui::App& app) const {
        const auto& b = bounds.read(app);
        if (!b) return std::nullopt;
        return (horizontal ? b->size.width : b->size.height) - static_cast<float>(n - 1) * HANDLE_PX;
    }
};
using GroupPtr = std::shared_ptr<const Group>;

// An empty drag ends the gesture. The redraw lets the handle's line color and cursor layer follow
// the change.
void set_drag(const Group& g, std::optional<Drag> drag, bool notify, ui::App& app) {
    g.drag.update(app, [&](std::optional<Drag>& d, ui::Context<std::optional<Drag>>& cx) {
        d = std::move(drag);
        if (notify) cx.notify();
    });
}

// Records collapses, stores the layout of an uncontrolled group and reports it; false when the
// proposal changes nothing.
bool apply_sizes(const Group& g, std::span<const float> current, const PanelLayout& proposed, ui::Window& window, ui::App& app) {
    if (current.empty() || !differs(current, proposed)) return false;
    // Collapses are recorded from the sizes before the change, so toggle_collapse can later reopen
    // the panel at the size it had.
    for (const auto& [k, before] : newly_collapsed(current, proposed, g.limits))
        g.restore.update(app, [k = k, before = before](RestoreList& r) {
            if (k < r.size()) r[k] = before;
        });
    // In a controlled group the stored layout stays untouched: the owner hears of the proposal
    // through on_resize and decides what the next render shows.
    if (!g.controlled)
        g.sizes.update(app, [&](PanelLayout& s, ui::Context<PanelLayout>& cx) {
            s = proposed;
            cx.notify();
        });
    if (g.on_resize) g.on_resize(proposed, window, app);
    return true;
}

// ---- state, read and repaired while rendering (no redraw, no callback)

Group read_state(const ui::ElementId& id, bool horizontal, std::span<const PanelSizing> sizing,
                 const std::optional<PanelLayout>& controlled, ui::Window& window, ui::App& app) {
    Group g;
    g.id = id;
    g.horizontal = horizontal;  // before the limits: pixel limits convert along this axis
    g.n = sizing.size();
    g.sizing.assign(sizing.begin(), sizing.end());
    // Holds what an earlier prepaint measured. On the first render it is empty, so pixel limits do
    // not count yet.
    g.bounds = window.keyed_state<std::optional<ui::Bounds>>(element_id::scoped(id, "bounds"),
                                                             [] { return std::optional<ui::Bounds>{}; });
    // The test for panels keeps available() from computing n - 1 on zero.
    g.limits = panel_limits(sizing, g.n > 0 ? g.available(app) : std::nullopt);
    const PanelLayout defaults = default_sizes(sizing, g.limits);
    g.sizes = window.keyed_state<PanelLayout>(element_id::scoped(id, "sizes"), [&] { return defaults; });
    // When the number of panels changes the stored sizes no longer match them, so the layout
    // starts over from the defaults.
    if (g.sizes.read(app).size() != g.n) g.sizes.update(app, [&](PanelLayout& s) { s = defaults; });

    g.controlled = controlled && controlled->size() == g.n;
    if (g.controlled) {
        g.shown = normalize_sizes(*controlled, g.limits);
    } else {
        g.shown = normalize_sizes(g.sizes.read(app), g.limits);
        // The repaired layout is written back because a drag in an uncontrolled group compares its
        // proposals with the stored sizes. The two must agree, or the first move would report a
        // change that the user did not make.
        if (differs(g.shown, g.sizes.read(app))) g.sizes.update(app, [&](PanelLayout& s) { s = g.shown; });
    }

    g.drag = window.keyed_state<std::optional<Drag>>(element_id::scoped(id, "drag"), [] { return std::optional<Drag>{}; });
    // A gesture cannot outlive its handle: when three panels become two during a drag of handle 1,
    // 1 + 1 >= 2 and the drag is dropped.
    if (const auto& d = g.drag.read(app); d && (d->handle + 1 >= g.n || d->start_sizes.size() != g.n))
        g.drag.update(app, [](std::optional<Drag>& d) { d.reset(); });
    g.restore = window.keyed_state<RestoreList>(element_id::scoped(id, "restore"), [] { return RestoreList{}; });
    // Remembered sizes go by panel index, so a change in the number of panels discards them.
    if (g.restore.read(app).size() != g.n) g.restore.update(app, [&](RestoreList& r) { r.assign(g.n, std::nullopt); });
    return g;
}

// ---- pointer and keys

void press_handle(const GroupPtr& g, std::size_t i, const ui::FocusHandle& focus, const ui::MouseDownEvent& e,
                  ui::Window& window, ui::App& app) {
    // Focus gained by pointer shows no ring; handle_key turns the ring on again.
    util::set_focus_visible(false, app);
    window.focus(focus);
    // Start and last layout are the same at the press, so a click without a move leaves the
    // release nothing to report.
    set_drag(*g, Drag{g->shown, g->shown, i, g->axis(e.position)}, true, app);
    window.stop_propagation();
}

void follow_pointer(const GroupPtr& g, const ui::MouseMoveEvent& e, ui::Window& window, ui::App& app) {
    // A copy, because the calls below change the stored drag while its fields are still in use.
    const auto drag = g->drag.read(app);
    if (!drag) return;
    if (e.pressed_button != ui::MouseButton::Left || drag->handle + 1 >= g->n || drag->start_sizes.size() != g->n) {
        set_drag(*g, std::nullopt, true, app);  // the button went up elsewhere: end without a report
        return;
    }
    const auto available = g->available(app);
    // Without a measured length pixels cannot be turned into percent; the drag stays active and
    // waits for a later move.
    if (!available || !(*available > 0)) return;
    // Measured from the press, never from the previous move, so the drag cannot drift.
    const float target = drag->start_sizes[drag->handle] + (g->axis(e.position) - drag->start) / *available * 100;
    const PanelLayout proposed = resize_pair(drag->start_sizes, drag->handle, target, g->limits);
    // A controlled group may still show the old layout, so its last proposal is the reference;
    // comparing with the shown sizes would report the same proposal again on the next move.
    const PanelLayout current = g->controlled ? drag->sizes : g->sizes.read(app);
    // on_resize has run by the time the drag is updated, so the drag is tested again before its
    // layout is stored.
    if (apply_sizes(*g, current, proposed, window, app))
        g->drag.update(app, [&](std::optional<Drag>& d) {
            if (d) d->sizes = proposed;
        });
}

void release_pointer(const GroupPtr& g, ui::Window& window, ui::App& app) {
    const auto drag = g->drag.read(app);
    if (!drag) return;
    // The gesture is ended before the callback runs, so code called from on_resize_end finds no
    // drag in progress.
    set_drag(*g, std::nullopt, true, app);
    // Compares the ends of the gesture, not its path: a drag that returns to exactly the start
    // layout reports no end, though its moves were reported.
    const bool moved = drag->sizes.size() != drag->start_sizes.size() ||
                       !std::equal(drag->sizes.begin(), drag->sizes.end(), drag->start_sizes.begin());
    if (moved && g->on_resize_end) g->on_resize_end(drag->sizes, window, app);
}

// The layout a key proposes on handle i; none for keys the handle leaves alone.
std::optional<PanelLayout> key_proposal(const Group& g, std::size_t i, const ui::Keystroke& k, ui::App& app) {
    const std::string_view key = k.key;
    const bool shift = k.modifiers.shift;
    // With a step of 5, Shift moves by 20.
    const float step = shift ? g.step * 4 : g.step;
    const std::string_view back = g.horizontal ? "left" : "up";
    const std::string_view forward = g.horizontal ? "right" : "down";
    // Arrows use step_resize so that a step smaller than the gap can still collapse or reopen a
    // panel.
    if (key == back) return step_resize(g.shown, i, g.shown[i] - step, g.limits);
    if (key == forward) return step_resize(g.shown, i, g.shown[i] + step, g.limits);
    // From here on Shift disqualifies the key, so Shift with Home, End or Enter is left to others.
    if (shift) return std::nullopt;
    // Targets just outside 0 to 100 pick the lowest or highest allowed size. With [20, 80] and [5,
    // 5], Home gives 5, so it collapses a panel that can collapse.
    if (key == "home") return resize_pair(g.shown, i, -1, g.limits);
    if (key == "end") return resize_pair(g.shown, i, 101, g.limits);
    if (key == "enter") return toggle_collapse(g.shown, i, g.limits, g.restore.read(app));
    return std::nullopt;
}

void handle_key(const GroupPtr& g, std::size_t i, const ui::FocusHandle& focus, const ui::KeyDownEvent& e,
                ui::Window& window, ui::App& app) {
    const ui::Modifiers& m = e.keystroke.modifiers;
    // Shift is missing from this test because it enlarges the arrow steps; other modifiers leave
    // the key to shortcuts elsewhere.
    if (!focus.is_focused(window) || m.control || m.alt || m.platform || m.function) return;
    const auto proposed = key_proposal(*g, i, e.keystroke, app);
    // Returning before stop_propagation lets keys the handle does not use travel on.
    if (!proposed) return;
    util::set_focus_visible(true, app);
    // A key press is a whole gesture, so a change is reported as a resize and at once as its end.
    // A key that changes nothing, such as an arrow at the limit, is still consumed below.
    if (apply_sizes(*g, g->shown, *proposed, window, app) && g->on_resize_end) g->on_resize_end(*proposed, window, app);
    window.stop_propagation();
}

// ---- the element tree

ui::AnyElement panel_box(ResizablePanel panel, float grow) {
    // With a basis of 0 the panels divide the free length in proportion to their grow factors, so
    // sizes of 30 and 70 can be used directly. The zero minimums let a panel get smaller than its
    // content, which is then clipped.
    ui::Div box = ui::div().flex().flex_col().flex_basis(ui::px(0)).flex_grow(grow).flex_shrink(1).min_w(ui::px(0)).min_h(
        ui::px(0)).overflow_hidden();
    for (ui::AnyElement& child : std::move(panel).take_children()) box.child(std::move(child));
    return box;
}

// The handle's accessible range: the sizes panel i may take, with its shown size.
ui::AccessRange handle_range(const Group& g, std::size_t i) {
    const auto intervals = pair_intervals(g.shown, i, g.limits);
    const float size = g.shown[i];
    // With no allowed interval the range shrinks to the shown size, which tells assistive
    // technology that there is nowhere to move.
    if (intervals.empty()) return {size, size, size, g.step, std::nullopt};
    float lo = intervals.front().lo, hi = intervals.front().hi;
    // One range has to cover separate intervals, so it spans them: [20, 80] and [5, 5] give 5 to
    // 80, including sizes in the gap that the panel cannot take.
    for (const PairInterval& r : intervals) {
        lo = std::min(lo, r.lo);
        hi = std::max(hi, r.hi);
    }
    return {lo, hi, std::clamp(size, lo, hi), g.step, std::nullopt};
}

// Requests the resize cursor over the handle while it is being dragged, wherever the pointer is held.
ui::AnyElement drag_cursor_layer(ui::CursorStyle cursor, bool dragging) {
    return ui::canvas(
               [dragging](ui::Bounds bounds, ui::Window& w, ui::App&) -> ui::HitboxId {
                   // The hitbox exists only during a drag. Its id passes from prepaint to paint,
                   // where NO_HITBOX means there is no cursor to request.
                   return dragging ? w.insert_hitbox(bounds, ui::HitboxBehavior::Normal, false) : ui::NO_HITBOX;
               },
               [cursor](ui::Bounds, ui::HitboxId hitbox, ui::Window& w, ui::App&) {
                   if (hitbox != ui::NO_HITBOX) w.set_cursor_style(cursor, hitbox);
               })
        .absolute()
        .inset(ui::px(0));
}

ui::Div handle_box(const GroupPtr& g, std::size_t i, bool disabled, ui::Window& window, ui::App& app) {
    const ThemeColors& colors = ActiveTheme::colors(app);
    const ui::ElementId hid = element_id::indexed(g->id, "handle", i);
    // The name contains the group's id and the handle's index, so hovering one handle does not
    // light up the line of another.
    const ui::SharedString group_name(g->id.to_string() + "-handle-" + std::to_string(i));
    ui::FocusHandle focus = util::tab_stop_handle(element_id::indexed(g->id, "handle-focus", i), window, app);
    // Set on each render, so disabling a group takes its handles out of the tab order and enabling
    // it brings them back.
    static_cast<void>(focus.tab_stop(!disabled));

    const auto& drag = g->drag.read(app);
    const bool dragging = drag && drag->handle == i;
    // Focus alone is not enough: after a mouse press the handle is focused, but press_handle has
    // turned focus visibility off.
    const bool ring = !disabled && focus.is_focused(window) && util::focus_visible(app);
    const ui::Hsla line_color = dragging || ring ? colors.accent.color : colors.separator;

    ui::Div line = ui::div().bg(line_color);
    if (g->horizontal) line.w(ui::px(DIVIDER_PX)).h_full();
    else line.h(ui::px(DIVIDER_PX)).w_full();
    // The hover belongs to the handle's box, so the line reacts to the pointer anywhere on the
    // handle.
    if (!disabled) line.group_hover(group_name, [&](auto s) { return std::move(s).bg(colors.muted); });

    ui::Div handle = ui::div().id(hid).group(group_name).relative().flex().items_center().justify_center().content_center().flex_shrink_0();
    if (g->horizontal) handle.w(ui::px(HANDLE_PX)).h_full();
    else handle.h(ui::px(HANDLE_PX)).w_full();
    ui::AccessProps& access = handle.accessibility();
    access.role = ui::Role::Splitter;
    // The orientation is that of the dividing line, not of the group: panels side by side are
    // split by a vertical line.
    access.orientation = g->horizontal ? ui::AccessOrientation::Vertical : ui::AccessOrientation::Horizontal;
    handle.child(std::move(line));
    // A disabled handle keeps its line and its accessible role but gets no focus tracking, cursor
    // or listeners.
    if (disabled) return handle;

    const ui::CursorStyle cursor = g->horizontal ? ui::CursorStyle::ResizeColumn : ui::CursorStyle::ResizeRow;
    handle.track_focus(focus).cursor(cursor);
    if (ring) handle.child(util::focus_ring_overlay(FOCUS_RING_RADIUS, false, app));
    handle.child(drag_cursor_layer(cursor, dragging));
    // The listeners hold the shared group, which keeps it alive for as long as they can be called
    // and lets them see limits converted at prepaint.
    handle.on_mouse_down(ui::MouseButton::Left, [g, i, focus](const ui::MouseDownEvent& e, ui::Window& w, ui::App& app) {
        press_handle(g, i, focus, e, w, app);
    });
    handle.on_key_down([g, i, focus](const ui::KeyDownEvent& e, ui::Window& w, ui::App& app) { handle_key(g, i, focus, e, w, app); });
    return util::record_focus_bounds(std::move(handle), focus, window, app);
}

// A handle whose accessible range is taken at paint, from the limits its group's prepaint converted
// with this frame's length.
class HandleElement final : public ui::Element {
public:
    HandleElement(ui::Div handle, GroupPtr g, std::size_t i) : handle_(std::move(handle)), g_(std::move(g)), i_(i) {}

    ui::layout::NodeId request_layout(ui::Window& window, ui::App& app) override {
        return handle_.request_layout(window, app);
    }
    void prepaint(ui::Bounds bounds, ui::Window& window, ui::App& app) override { handle_.prepaint(bounds, window, app); }
    void paint(ui::Bounds bounds, ui::Window& window, ui::App& app) override {
        // Set ahead of the div's own paint so that this paint already carries the new range.
        handle_.accessibility().range = handle_range(*g_, i_);
        handle_.paint(bounds, window, app);
    }

private:
    ui::Div handle_;
    GroupPtr g_;
    std::size_t i_;
};

// Records the group's bounds every prepaint and, in paint, the window-level drag listeners.
ui::AnyElement bounds_layer(const GroupPtr& g, bool pixel_limits, bool listens) {
    return ui::canvas(
               [g, pixel_limits](ui::Bounds bounds, ui::Window& w, ui::App& app) {
                   // A copy, since the stored bounds are overwritten before the sizes are
                   // compared.
                   const auto before = g->bounds.read(app);
                   if (before == std::optional(bounds)) return;
                   // Must come before panel_limits below, because available() reads the stored
                   // bounds. No redraw is requested here.
                   g->bounds.update(app, [&](std::optional<ui::Bounds>& b) { b = bounds; });
                   // Percent limits do not depend on the length, and a group that merely moved
                   // keeps its length, so neither needs a new conversion.
                   if (!pixel_limits || (before && before->size == bounds.size)) return;
                   // Pixel limits convert with the new length now; only a layout they no longer hold
                   // needs another frame (the panels were laid out from this frame's sizes).
                   g->limits = panel_limits(g->sizing, g->available(app));
                   // If the available length shrinks from 600 to 400 px, a 120 px minimum grows
                   // from 20 % to 30 %: a panel shown at 25 % needs another frame, one at 40 %
                   // does not.
                   if (differs(normalize_sizes(g->shown, g->limits), g->shown)) w.refresh();
               },
               [g, listens](ui::Bounds, ui::Window& w, ui::App&) {
                   if (!listens) return;
                   // The listeners sit on the window because a drag soon leaves the handle.
                   // Without a drag in progress both handlers return at once.
                   w.on_mouse_event<ui::MouseMoveEvent>(ui::DispatchPhase::Capture,
                                                        [g](const ui::MouseMoveEvent& e, ui::Window& w, ui::App& app) {
                                                            follow_pointer(g, e, w, app);
                                                        });
                   w.on_mouse_event<ui::MouseUpEvent>(ui::DispatchPhase::Capture,
                                                      [g](const ui::MouseUpEvent& e, ui::Window& w, ui::App& app) {
                                                          if (e.button == ui::MouseButton::Left) release_pointer(g, w, app);
                                                      });
               })
        .absolute()
        .inset(ui::px(0));
}

}  // namespace

ui::AnyElement ResizablePanelGroup::render(ui::Window& window, ui::App& app) && {
    std::vector<PanelSizing> sizing;
    sizing.reserve(f_.panels.size());
    bool pixel_limits = false;
    // Sizing is collected before the tree is built, since the loop below moves the panels away.
    for (const ResizablePanel& p : f_.panels) {
        sizing.push_back(p.sizing());
        pixel_limits = pixel_limits || p.sizing().min_size_px || p.sizing().max_size_px;
    }
    // The group is filled in while still mutable and then shared as const, so the listeners can
    // change nothing in it but the limits.
    auto state = std::make_shared<Group>(read_state(f_.id, f_.orientation.is_horizontal(), sizing, f_.sizes, window, app));
    state->step = f_.step;
    state->on_resize = f_.on_resize;
    state->on_resize_end = f_.on_resize_end;
    const GroupPtr g = std::move(state);

    ui::Div root = ui::div().id(f_.id).relative().flex().size_full().overflow_hidden();
    if (g->horizontal) root.flex_row();
    else root.flex_col();
    for (std::size_t k = 0; k < g->n; ++k) {
        // The shown sizes become grow factors.
        const float grow = k < g->shown.size() ? g->shown[k] : 0.0f;
        root.child(panel_box(std::move(f_.panels[k]), grow));
        if (k + 1 < g->n) root.child(HandleElement(handle_box(g, k, f_.is_disabled, window, app), g, k));
    }
    // The layer is added even to a disabled group or a single panel, so the bounds are still
    // measured; the drag listeners need two panels and an enabled group.
    root.child(bounds_layer(g, pixel_limits, g->n >= 2 && !f_.is_disabled));
    return root;
}

}  // namespace orvane

#undef ORVANE_BUILDER_SETTER
#undef ORVANE_BUILDER_SETTER_PAIR
