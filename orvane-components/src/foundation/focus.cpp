/*
 * Keeps the keyboard focus coherent from frame to frame. Handles and watches live in window state
 * keyed by element id, so a rebuilt element finds the same ones again. The focus root takes the
 * focus when no rendered element holds it, and handles the Tab presses that nothing below it
 * stopped. Popups and panels build on this: a watch reports when the focus leaves a scope,
 * panel_focus claims it on opening and hands it back on closing, and the Tab helpers keep it
 * inside or move it past. Bounds recorded at prepaint let focused_bounds say where it is.
 */
#include "orvane/components/focus.hpp"

#include <span>

#include "foundation/overlay_places.hpp"
#include "foundation/trigger_stop.hpp"

#include "orvane/components/a11y.hpp"
#include "orvane/components/focus_ring.hpp"
#include "orvane/components/focus_visible.hpp"
#include "orvane/components/interaction.hpp"
#include "orvane/components/overlay.hpp"
#include "orvane/element_id.hpp"
#include "orvane/theme/metrics.hpp"
#include "ui/window.hpp"

namespace orvane::util {

namespace {

ui::FocusHandle new_handle(ui::Window& window, bool tab_stop) { return window.focus_handle().tab_stop(tab_stop); }

bool focused_is_tab_stop(const ui::Window& window) {
    const auto focused = window.focused();
    return focused && focused->is_tab_stop();
}

}  // namespace

// ---- handles that survive frames

bool may_take_focus(const ui::Window& window) { return !window.in_arriving_row(); }

void focus_once(ui::Window& window, ui::App& app, const ui::ElementId& id, const ui::FocusHandle& handle) {
    auto done = window.keyed_state<bool>(id, [] { return false; });
    if (done.read(app)) return;
    if (may_take_focus(window)) handle.focus(window);
    // Marked done even when the focus could not be taken, so the chance is not saved up for a
    // later frame, when it would pull the focus from wherever the user has put it.
    done.update(app, [](bool& v) { v = true; });
}

ui::FocusHandle tab_stop_handle(const ui::ElementId& id, ui::Window& window, ui::App& app) {
    // The handle is made on the first call for this id and returned on later ones. A new handle
    // each frame would not be the one that holds the focus.
    return window.keyed_state<ui::FocusHandle>(id, [&] { return new_handle(window, true); }).read(app);
}

// What panel_focus remembers when nothing was focused, or something that is no tab stop. It is no
// stop itself, so Tab passes it by.
ui::FocusHandle panel_restore_focus(ui::Window& window, ui::App& app, const ui::ElementId& id) {
    return window
        .keyed_state<ui::FocusHandle>(element_id::scoped(id, "panel-restore-focus"),
                                      [&] { return new_handle(window, false); })
        .read(app);
}

// ---- focus bounds

namespace {

// An invisible child over the element that, at prepaint, records its bounds as the focused element's
// when `record` says so, and reports them as the cursor row at `cursor` when there is one.
ui::Div with_bounds_recorder(ui::Div element, const ui::FocusHandle& handle, bool record,
                             std::optional<std::uint64_t> cursor) {
    auto recorder = ui::canvas(
        [handle, record, cursor](ui::Bounds bounds, ui::Window& w, ui::App& app) {
            // One entry per window, overwritten by the newest recorder. The handle is stored
            // weakly, so the registry does not keep the focus of a removed element alive.
            if (record)
                app.default_global<FocusBoundsRegistry>().by_window[w.id()] = {handle.downgrade(), bounds};
            if (cursor) w.report_cursor(handle, bounds, *cursor);
        },
        [](ui::Bounds, ui::Window&, ui::App&) {});
    return std::move(element).child(std::move(recorder).absolute().inset(ui::px(0)));
}

}  // namespace

ui::Div record_focus_bounds(ui::Div element, const ui::FocusHandle& handle, ui::Window& window, ui::App&) {
    if (!handle.is_focused(window)) return element;
    return with_bounds_recorder(std::move(element), handle, true, std::nullopt);
}

// Reports the row without recording its bounds as the focused element's. While the focus is not
// shown as visible, the row comes back without the extra child.
ui::Div report_cursor_row(ui::Div row, const ui::FocusHandle& focus, std::uint64_t position,
                          const ui::App& app) {
    if (!focus_visible(app)) return row;
    return with_bounds_recorder(std::move(row), focus, false, position);
}

ui::Div record_cursor_bounds(ui::Div row, const ui::FocusHandle& focus, std::uint64_t position,
                             ui::Window& window, ui::App& app) {
    if (!focus.is_focused(window)) return row;
    // The bounds are wanted whenever the list has the focus, the cursor report only while the
    // focus is visible.
    const std::optional<std::uint64_t> cursor = focus_visible(app) ? std::optional(position) : std::nullopt;
    return with_bounds_recorder(std::move(row), focus, true, cursor);
}

ui::Div reveal_whole_box(ui::Div box, std::span<const ui::FocusHandle> parts, const ui::Window& window,
                         const ui::App& app) {
    // The focused part's index serves as the cursor position, while the bounds are those of the
    // whole box: moving from part 0 to part 2 reports position 2 over the same box.
    for (std::size_t at = 0; at < parts.size(); ++at)
        if (parts[at].is_focused(window)) return report_cursor_row(std::move(box), parts[at], at, app);
    return box;
}

std::optional<ui::Bounds> focused_bounds(const ui::Window& window, const ui::App& app) {
    const auto focused = window.focused_id();
    if (!focused || !app.has_global<FocusBoundsRegistry>()) return std::nullopt;
    const auto& entries = app.global<FocusBoundsRegistry>().by_window;
    const auto it = entries.find(window.id());
    // An entry stays behind when the focus moves to an element that records nothing. Comparing ids
    // keeps those stale bounds from being returned for the new holder.
    if (it == entries.end() || it->second.handle.id() != *focused) return std::nullopt;
    return it->second.bounds;
}

// ---- the focus root

ui::Div app_focus_root(ui::Div element, ui::Window& window, ui::App& app) {
    // Made once and kept by the window, so both subscriptions last beyond the frame that creates
    // them.
    auto root = window.keyed_state<FocusRoot>("orvane-focus-root", [&] {
        FocusRoot r{new_handle(window, false), std::nullopt, {}, {}};
        // A key released while the focus is elsewhere, or in another window, must not leave a part pressed.
        r.focus_out = window.on_focus_out(r.handle, [](ui::Window& w, ui::App& app) { end_all_keyboard_presses(w, app); });
        r.activation = window.on_activation_change([](bool active, ui::Window& w, ui::App& app) {
            if (!active) end_all_keyboard_presses(w, app);
        });
        return r;
    });
    const ui::FocusHandle handle = root.read(app).handle;
    // Keys reach the handlers below only through a focused element inside this root, so each
    // branch either finds the focus there or brings it back.
    if (const auto focused = window.focused(); !focused) {
        handle.focus(window);
    } else if (handle.contains_focused(window)) {
        // Remembered weakly, for the next branch: the same element still focused but no longer
        // inside the root means that it was removed.
        root.update(app, [&](FocusRoot& r) { r.last_focused = focused->downgrade(); });
    } else if (const auto& last = root.read(app).last_focused; last && last->id() == focused->id()) {
        handle.focus(window);  // the remembered element left the tree
    } else {
        // Handed to an element the last frame did not render: one about to be built (a panel opening)
        // renders in this frame; one gone (a holder an overlay gives the focus back to) does not, and
        // keys would reach nothing, Tab included.
        window.defer([handle, id = focused->id()](ui::Window& w, ui::App&) {
            // Checked again once the frame is built, as the focus may have moved on or its holder
            // may have been rendered by then.
            if (w.focused_id() == id && !handle.contains_focused(w)) handle.focus(w);
        });
    }

    return std::move(element)
        .track_focus(handle)
        .capture_key_down([](const ui::KeyDownEvent& e, ui::Window& w, ui::App& app) {
            // Done in the capture phase, so the handlers further down already see the new focus
            // visibility. Escape is offered to the overlay route first and goes no further if that
            // takes it.
            if (key_enables_focus_visible(e.keystroke.key)) set_focus_visible(true, app);
            if (e.keystroke.key == "escape" && route_escape_capture(w, app)) w.stop_propagation();
        })
        .on_key_down([](const ui::KeyDownEvent& e, ui::Window& w, ui::App&) {
            // Runs while bubbling, after the elements below: trap_tab and close_on_tab_out stop
            // the Tabs they handle, which would otherwise move the focus a second time here.
            if (e.keystroke.key != "tab") return;
            if (e.keystroke.modifiers.shift) {
                w.focus_prev();
            } else {
                w.focus_next();
            }
            w.stop_propagation();
        })
        .capture_key_up([](const ui::KeyUpEvent& e, ui::Window& w, ui::App& app) {
            // Captured on the way down, so a press ends even if an element below stops the key-up.
            end_keyboard_press(std::string_view(e.keystroke.key), w, app);
        });
}

// ---- close on blur

namespace {

// Drops a subscription after the dispatch that may be running through it.
void drop_subscription(const ui::Handle<std::optional<ui::Subscription>>& slot, ui::Window& window, ui::App& app) {
    slot.update(app, [&](std::optional<ui::Subscription>& sub) {
        if (!sub) return;
        auto dropped = std::make_shared<ui::Subscription>(std::move(*sub));
        // The slot is empty at once, which lets an armed frame subscribe afresh; only the
        // cancelling waits until the dispatch is over.
        sub.reset();
        window.defer([dropped](ui::Window&, ui::App&) { dropped->cancel(); });
    });
}

// Whether the focus left for a menu opened with the popup (one open flag for both) by a press in it:
// the popup stays, as a press there is no outside press for it either.
bool pressed_into_twin(std::uint64_t armed_in, const ui::Window& window, ui::App& app) {
    return inside_overlay_opened_in(armed_in, window.mouse_position(), window, app);
}

}  // namespace

// For a popup closed by other means: with `seen_inside` cleared and the subscription gone, the
// focus moving out afterwards does not count as leaving.
void FocusLeave::consume(ui::App& app) const {
    state_.update(app, [](CloseOnBlurState& s) { s.seen_inside = false; });
    subscription_.update(app, [](std::optional<ui::Subscription>& sub) { sub.reset(); });
}

// Meant to be called every frame, with `armed` true while the popup is open and the returned scope
// tracked on it. A leave is noticed in two ways, by the focus-out subscription and by the check at
// the end of this function. Both need `seen_inside` and clear it before `on_leave` runs, so one
// stay inside gives at most one call.
FocusLeave on_focus_leave(ui::Window& window, ui::App& app, const ui::ElementId& base, bool armed,
                          WindowCallback on_leave) {
    const auto scope = window
                           .keyed_state<ui::FocusHandle>(element_id::scoped(base, "close-on-blur-scope"),
                                                         [&] { return new_handle(window, false); })
                           .read(app);
    auto subscription = window.keyed_state<std::optional<ui::Subscription>>(
        element_id::scoped(base, "close-on-blur-subscription"), [] { return std::optional<ui::Subscription>(); });
    auto state = window.keyed_state<CloseOnBlurState>(element_id::scoped(base, "close-on-blur-state"),
                                                      [] { return CloseOnBlurState{}; });
    FocusLeave watch(subscription, state, scope);
    // The frame the watch was armed in: the popup opened then, and so did any menu sharing its open flag.
    auto armed_slot =
        window.keyed_state<std::uint64_t>(element_id::scoped(base, "close-on-blur-armed-in"), [] { return std::uint64_t{0}; });

    // Disarming forgets everything, so the next opening starts clean. Each slot is written only if
    // it holds something, which leaves a closed popup without updates from frame to frame.
    if (!armed) {
        if (state.read(app).seen_inside) state.update(app, [](CloseOnBlurState& s) { s.seen_inside = false; });
        if (subscription.read(app)) subscription.update(app, [](auto& sub) { sub.reset(); });
        if (armed_slot.read(app) != 0) armed_slot.update(app, [](std::uint64_t& f) { f = 0; });
        return watch;
    }
    // Zero stands for not armed. The frame number is taken once and kept while the popup stays
    // open; refreshing it each frame would lose the link to the menu opened with it.
    if (armed_slot.read(app) == 0) armed_slot.update(app, [&](std::uint64_t& f) { f = window.frame_count(); });
    const std::uint64_t armed_in = armed_slot.read(app);
    if (!subscription.read(app)) {
        // The handles are weak because the subscription slot holds what keeps this handler
        // registered; strong ones would let the two keep each other alive.
        auto handler = [weak_state = state.downgrade(), weak_sub = subscription.downgrade(), on_leave, armed_in](
                           ui::Window& w, ui::App& app) {
            const auto s = weak_state.upgrade();
            const auto sub = weak_sub.upgrade();
            if (!s) return;
            if (sub) drop_subscription(*sub, w, app);  // the next armed frame subscribes again
            // A focus-out before the focus was ever seen inside is no leave, as when a popup has
            // opened but not yet taken the focus.
            if (!s->read(app).seen_inside) return;
            s->update(app, [](CloseOnBlurState& st) { st.seen_inside = false; });
            // The flag is already cleared here, so after a press in the twin menu the focus must
            // be seen inside again before another leave can be reported.
            if (pressed_into_twin(armed_in, w, app)) return;
            on_leave(w, app);
        };
        auto sub = window.on_focus_out(scope, std::move(handler));
        subscription.update(app, [&](std::optional<ui::Subscription>& slot) { slot = std::move(sub); });
    }
    if (scope.contains_focused(window)) {
        if (!state.read(app).seen_inside) state.update(app, [](CloseOnBlurState& s) { s.seen_inside = true; });
    } else if (state.read(app).seen_inside && focused_is_tab_stop(window)) {
        state.update(app, [](CloseOnBlurState& s) { s.seen_inside = false; });
        drop_subscription(subscription, window, app);
        if (!pressed_into_twin(armed_in, window, app)) on_leave(window, app);
    }
    return watch;
}

ui::FocusHandle close_on_blur(ui::Window& window, ui::App& app, const ui::ElementId& base, bool armed,
                              WindowCallback close) {
    return on_focus_leave(window, app, base, armed, std::move(close)).focus_handle();
}

// ---- panel focus

ui::FocusHandle panel_focus(ui::Window& window, ui::App& app, const ui::ElementId& id, bool claim) {
    const auto panel = window
                           .keyed_state<ui::FocusHandle>(element_id::scoped(id, "panel-focus"),
                                                         [&] { return new_handle(window, false); })
                           .read(app);
    auto state = window.keyed_state<PanelFocusState>(element_id::scoped(id, "panel-focus-state"),
                                                     [] { return PanelFocusState{}; });
    const bool claimed = state.read(app).claimed;
    if (claim && !claimed) {
        const ui::FocusHandle restore = panel_restore_focus(window, app, id);
        const auto focused = window.focused();
        // Chosen before the panel takes the focus, or the panel would be remembered as its own
        // predecessor. A focused button is returned to directly; a holder that is no tab stop
        // gives way to the restore handle.
        const ui::FocusHandle target = focused && focused->is_tab_stop() ? *focused : restore;
        if (may_take_focus(window)) panel.focus(window);
        // Claimed even when the focus could not be taken, so a later frame does not try again.
        state.update(app, [&](PanelFocusState& s) {
            s.previous = target.downgrade();
            s.claimed = true;
        });
    } else if (!claim && claimed) {
        // Given back only while the panel still holds it. If the user has moved to another field,
        // closing must not pull the focus away, and a previous holder that is gone is skipped.
        if (panel.contains_focused(window)) {
            if (const auto& previous = state.read(app).previous)
                if (const auto target = previous->upgrade()) target->focus(window);
        }
        state.update(app, [](PanelFocusState& s) {
            s.previous.reset();
            s.claimed = false;
        });
    }
    return panel;
}

// ---- the Tab trap

ui::Div trap_tab(ui::Div element, ui::FocusHandle handle) {
    return std::move(element).on_key_down([handle](const ui::KeyDownEvent& e, ui::Window& w, ui::App& app) {
        if (e.keystroke.key != "tab") return;
        // Stopped first, so the focus root does not move the focus again after the trap has.
        w.stop_propagation();
        set_focus_visible(true, app);
        // Stepping past the scope's last stop comes back to its first (and the reverse).
        w.move_focus({.forward = !e.keystroke.modifiers.shift, .within = handle.id()});
    });
}

ui::Div close_on_tab_out(ui::Div element, ui::FocusHandle scope, WindowCallback close) {
    return std::move(element).on_key_down(
        [scope = std::move(scope), close = std::move(close)](const ui::KeyDownEvent& e, ui::Window& w, ui::App& app) {
            if (e.keystroke.key != "tab" || !scope.contains_focused(w)) return;
            w.stop_propagation();
            set_focus_visible(true, app);
            const bool forward = !e.keystroke.modifiers.shift;
            const WindowCallback run = close;
            // Closing comes before moving, since it may itself move the focus.
            run(w, app);
            // Tab goes on to the next stop outside the scope. Shift+Tab moves only if the focus is
            // still inside; if closing has put it back on the trigger, it stays there instead of
            // going one stop too far.
            if (forward || scope.contains_focused(w))
                (void)w.move_focus({.forward = forward, .wrap = true, .within = {}, .outside = scope.id()});
        });
}

// ---- overlay triggers

void trigger_stop(ui::Div& wrapper, const ui::FocusHandle& handle, std::optional<ui::SharedString> name,
                  std::optional<bool> expanded, const ui::Window& window, const ui::App& app) {
    // In place: the wrapper of every tip of a page comes through here each frame.
    wrapper.relative().on_children_prepainted([handle](std::span<const ui::Bounds>, ui::Window& w, ui::App&) {
        (void)handle.tab_stop(!w.holds_tab_stop(handle));
    });
    // Read from the last frame's decision: the trigger's parts keep their stops from frame to frame.
    if (handle.is_tab_stop() && (name || expanded)) {
        // The wrapper takes the button role and name only while it is the stop itself, that is,
        // when no part inside held one at the last prepaint.
        name_a11y(wrapper, a11y::Role::Button, a11y::Name::maybe(std::move(name)));
        // Left unset when not given, so a trigger that opens nothing does not announce itself as
        // collapsed.
        if (expanded) wrapper.accessibility().expanded = *expanded;
    }
    if (shows_focus_ring(handle.is_focused(window), app)) wrapper.child(focus_ring_overlay(soft_radius(app), true, app));
}

void focus_trigger(const ui::FocusHandle& handle, ui::Window& window) {
    handle.focus(window);
    // A wrapper that is no stop has one inside it, so the focus goes on from the wrapper to the
    // first stop within.
    if (handle.is_tab_stop()) return;
    (void)window.move_focus(ui::TabRule{.forward = true, .wrap = false, .within = handle.id(), .outside = {}});
}

}  // namespace orvane::util
