/*
 * Decides when tooltips open and close: hover waits out a delay, keyboard focus opens at once, and
 * while the shared TooltipManager is warmed up the next hover skips its delay. Timers are not
 * cancelled. Each carries the counter value it started with, a tooltip's generation or the
 * manager's cooldown_generation, and does nothing if that counter has moved on.
 * prepare_tooltip_open comes before an opening, as it creates the manager and closes the other
 * tips.
 */
#include "orvane/components/tooltip_hover.hpp"

#include <algorithm>
#include <chrono>
#include <optional>

#include "orvane/components/focus_visible.hpp"
#include "orvane/theme/provider.hpp"
#include "ui/task.hpp"

namespace orvane {

std::string_view TooltipTrigger::label() const noexcept { return name(); }

// Raising generation voids this tip's pending timers even when nothing was showing. The result is
// read before the flags change, so callers know whether a redraw is due.
bool TooltipHover::close(bool dismiss_focus) noexcept {
    ++generation;
    const bool was_showing = open || is_focus_open();
    open = false;
    if (dismiss_focus) focus_dismissed = true;
    return was_showing;
}

namespace {

std::chrono::duration<double, std::milli> millis(std::uint64_t ms) {
    return std::chrono::duration<double, std::milli>(static_cast<double>(ms));
}

// Closes the tip, notifying only when one was showing.
void close_and_notify(const ui::Handle<TooltipHover>& state, bool dismiss_focus, ui::App& app) {
    state.update(app, [&](TooltipHover& s, ui::Context<TooltipHover>& cx) {
        if (s.close(dismiss_focus)) cx.notify();
    });
}

// The warm period is renewed even if the tip was already open; the notification goes out only on
// the change.
void open_and_notify(const ui::Handle<TooltipHover>& state, ui::App& app) {
    mark_tooltip_open(app);
    state.update(app, [&](TooltipHover& s, ui::Context<TooltipHover>& cx) {
        if (s.open) return;
        s.open = true;
        cx.notify();
    });
}

// The arguments are taken by value because the coroutine outlives its caller, whose locals are
// gone after the first suspension.
ui::Task<void> run_cooldown(ui::AsyncApp cx, std::uint64_t ms, std::uint64_t generation) {
    auto timer = cx.timer(millis(ms));
    co_await timer;
    (void)cx.update([&](ui::App& app) {
        if (!app.has_global<TooltipManager>()) return;
        app.update_global<TooltipManager>([&](TooltipManager& m, ui::App&) {
            // Another tip opened, or a newer cooldown began, during the wait.
            if (m.cooldown_generation != generation) return;
            m.warmed_up = false;
            m.entries.clear();
        });
    });
}

// The weak handle keeps a waiting timer from holding on to the state of a tooltip that was
// removed.
ui::Task<void> run_hover_timer(ui::AsyncApp cx, ui::WeakHandle<TooltipHover> weak, std::uint64_t ms,
                               std::uint64_t generation, bool entering) {
    auto timer = cx.timer(millis(ms));
    co_await timer;
    (void)cx.update([&](ui::App& app) {
        const std::optional<ui::Handle<TooltipHover>> state = weak.upgrade();
        // If entering starts a timer with generation 1 and leaving raises the counter to 2, the
        // first timer finds 2 and opens nothing.
        if (!state || state->read(app).generation != generation) return;
        if (entering) {
            open_and_notify(*state, app);
        } else {
            close_and_notify(*state, true, app);
        }
    });
}

}  // namespace

void ensure_tooltip_manager(ui::App& app) { (void)app.default_global<TooltipManager>(); }

// Leaves current as the one registered tooltip and returns whether the manager was warm. It
// neither opens current nor sets the warm flag.
bool prepare_tooltip_open(const ui::WeakHandle<TooltipHover>& current, ui::App& app) {
    ensure_tooltip_manager(app);
    std::vector<ui::Handle<TooltipHover>> others;
    const bool warmed_up = app.update_global<TooltipManager>([&](TooltipManager& m, ui::App&) {
        std::erase_if(m.entries, [](const auto& e) { return !e.upgrade(); });
        for (const auto& e : m.entries)
            if (!(e == current))
                if (auto strong = e.upgrade()) others.push_back(std::move(*strong));
        std::erase_if(m.entries, [&](const auto& e) { return !(e == current); });
        if (m.entries.empty()) m.entries.push_back(current);
        return m.warmed_up;
    });
    // The manager is released before any other tooltip's state is touched.
    for (const auto& other : others) close_and_notify(other, true, app);
    return warmed_up;
}

// Raising cooldown_generation keeps a cooldown that is already running from ending the warm period
// under the open tip.
void mark_tooltip_open(ui::App& app) {
    app.update_global<TooltipManager>([](TooltipManager& m, ui::App&) {
        m.warmed_up = true;
        ++m.cooldown_generation;
    });
}

// A tooltip that has been replaced as the registered one must not start the cooldown of its
// successor, and a cold manager has nothing to cool down.
void start_tooltip_cooldown(const ui::WeakHandle<TooltipHover>& current, std::uint64_t close_delay, ui::App& app) {
    ensure_tooltip_manager(app);
    const std::optional<std::uint64_t> generation =
        app.update_global<TooltipManager>([&](TooltipManager& m, ui::App&) -> std::optional<std::uint64_t> {
            const bool is_current = std::ranges::any_of(m.entries, [&](const auto& e) { return e == current; });
            if (!m.warmed_up || !is_current) return std::nullopt;
            return ++m.cooldown_generation;
        });
    if (!generation) return;
    // The warm period lasts at least as long as the closing tip: a cooldown of 300 with a close
    // delay of 500 runs for 500.
    const std::uint64_t ms = std::max(ActiveTheme::layout(app).tooltip_cooldown_ms, close_delay);
    app.spawn(run_cooldown, ms, *generation).detach(app.executor());
}

void tooltip_hover_changed(const ui::Handle<TooltipHover>& state, bool over, TooltipTrigger trigger,
                           TooltipDelays delays, ui::App& app) {
    if (trigger != TooltipTrigger::Hover) return;
    const ui::WeakHandle<TooltipHover> weak = state.downgrade();
    bool warmed_up = false;
    if (over) {
        warmed_up = prepare_tooltip_open(weak, app);
    } else {
        start_tooltip_cooldown(weak, delays.close_delay, app);
    }
    const std::uint64_t wait = over ? (warmed_up ? 0 : delays.delay) : delays.close_delay;
    // Voids the timer of the previous enter or leave and gives the new one its number.
    const std::uint64_t generation = state.update(app, [](TooltipHover& s) { return ++s.generation; });
    if (wait == 0) {
        if (over) {
            open_and_notify(state, app);
        } else {
            close_and_notify(state, true, app);
        }
        return;
    }
    app.spawn(run_hover_timer, weak, wait, generation, over).detach(app.executor());
}

// Acts only when focus changes, so repeated calls with the same value do nothing. Focus that
// util::focus_visible does not report as visible is recorded but opens no tip.
void tooltip_focus_step(const ui::Handle<TooltipHover>& state, bool focus_held, std::uint64_t close_delay,
                        ui::App& app) {
    const TooltipHover& before = state.read(app);
    if (focus_held == before.was_focused) return;
    // Both flags are worked out before the update, which overwrites the fields they depend on.
    const bool keyboard_focus = focus_held && util::focus_visible(app);
    const bool leaving_keyboard_focus = before.is_focus_open() && !focus_held;
    state.update(app, [&](TooltipHover& s, ui::Context<TooltipHover>& cx) {
        const bool closed = leaving_keyboard_focus && s.close(false);
        s.was_focused = focus_held;
        s.focus_open = keyboard_focus;
        s.focus_dismissed = false;
        // A hover timer that is still waiting must not close the tip that focus now holds open.
        if (keyboard_focus) ++s.generation;
        if (closed) cx.notify();
    });
    const ui::WeakHandle<TooltipHover> weak = state.downgrade();
    if (keyboard_focus) {
        (void)prepare_tooltip_open(weak, app);
        mark_tooltip_open(app);
    } else if (leaving_keyboard_focus) {
        start_tooltip_cooldown(weak, close_delay, app);
    }
}

// Also stops a pending open, since closing raises generation. The answer is Handled even if no tip
// was showing.
DismissResult dismiss_tooltip(const ui::Handle<TooltipHover>& state, std::uint64_t close_delay, ui::App& app) {
    close_and_notify(state, true, app);
    start_tooltip_cooldown(state.downgrade(), close_delay, app);
    return DismissResult::Handled;
}

void close_tooltip_on_deactivation(const ui::WeakHandle<TooltipHover>& state, ui::App& app) {
    if (const auto strong = state.upgrade()) close_and_notify(*strong, true, app);
}

// Covers a trigger that goes away while its tip shows. Without it no cooldown would start for that
// tip, and warmed_up would stay set until another tooltip's cooldown ended it.
void end_tip_with_trigger(const ui::Handle<TooltipHover>& state, std::uint64_t close_delay, ui::App& app) {
    app.observe_release(state,
                        [weak = state.downgrade(), close_delay](TooltipHover& gone, ui::App& app) {
                            if (!gone.open && !gone.is_focus_open()) return;
                            // By now the state is gone, so weak serves only for comparison with
                            // the manager's entry.
                            app.defer([weak, close_delay](ui::App& app) {
                                start_tooltip_cooldown(weak, close_delay, app);
                            });
                        })
        .detach();
}

}  // namespace orvane
