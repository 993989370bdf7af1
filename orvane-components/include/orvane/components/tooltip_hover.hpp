#pragma once
// The timing behind every tooltip: one tip's hover state (opened by hover, opened by keyboard focus,
// that focus opening dismissed, and a generation that lets a newer event void an older timer), the
// transitions its trigger runs on hover, focus, dismissal and window deactivation, and the app-wide
// manager that keeps one tip open at a time with a warm-up and cool-down: once a tip has opened, the
// next hovered trigger opens at once until a cool-down after the last tip left has run out. So a fast
// pass over a row of triggers opens nothing, and moving from an open tip to its neighbour shows the
// neighbour at once.

#include <cstdint>
#include <vector>

#include "orvane/components/overlay.hpp"
#include "orvane/enum.hpp"
#include "ui/app.hpp"

namespace orvane {

// What opens a tip: `Hover` opens on pointer hover and on keyboard focus; `Focus` on keyboard focus alone.
ORVANE_ENUM(TooltipTrigger, Hover, Focus);

// The state of one tooltip's tip, in its hover state slot.
struct TooltipHover {
    bool open = false;            // opened by hover
    std::uint64_t generation = 0;  // bumped by every transition; older timers do nothing
    bool focus_dismissed = false;  // the focus opening was dismissed for this stay of focus
    bool focus_open = false;       // keyboard-visible focus arrived with this stay of focus
    bool was_focused = false;      // focus was inside the wrapper at the previous render

    [[nodiscard]] static TooltipHover closed() noexcept { return {}; }
    [[nodiscard]] bool is_open() const noexcept { return open; }
    [[nodiscard]] bool is_focus_open() const noexcept { return focus_open && !focus_dismissed; }
    // Closes the tip (latching a focus opening as dismissed when asked); answers whether it was
    // showing, which is exactly when the caller notifies.
    bool close(bool dismiss_focus) noexcept;
};

// App-wide, created on first use.
struct TooltipManager {
    // After a prepare, exactly the tooltip opening or open; emptied when a cool-down runs out.
    std::vector<ui::WeakHandle<TooltipHover>> entries;
    bool warmed_up = false;
    std::uint64_t cooldown_generation = 0;
};

// The delays one tooltip resolved, in milliseconds.
struct TooltipDelays {
    std::uint64_t delay = 1500;
    std::uint64_t close_delay = 500;
};

void ensure_tooltip_manager(ui::App& app);
// Makes `current` the manager's only entry and closes every other tip; answers the warm-up flag.
bool prepare_tooltip_open(const ui::WeakHandle<TooltipHover>& current, ui::App& app);
void mark_tooltip_open(ui::App& app);
// Starts the cool-down (the longer of the theme's cool-down and `close_delay`) when the manager is
// warm and `current` is its entry; an outgoing tooltip that lost the entry starts none.
void start_tooltip_cooldown(const ui::WeakHandle<TooltipHover>& current, std::uint64_t close_delay, ui::App& app);

// The pointer entered (`over`) or left the trigger's wrapper.
void tooltip_hover_changed(const ui::Handle<TooltipHover>& state, bool over, TooltipTrigger trigger,
                           TooltipDelays delays, ui::App& app);
// Run on every render of an enabled tooltip with whether focus is inside its wrapper.
void tooltip_focus_step(const ui::Handle<TooltipHover>& state, bool focus_held, std::uint64_t close_delay,
                        ui::App& app);
// The shared dismissal of a press or key on the trigger and of Escape: closes at once, keeps a
// focus-opened tip hidden until focus leaves, and starts the cool-down.
DismissResult dismiss_tooltip(const ui::Handle<TooltipHover>& state, std::uint64_t close_delay, ui::App& app);
// The window stopped being active: the tip closes, with no cool-down.
void close_tooltip_on_deactivation(const ui::WeakHandle<TooltipHover>& state, ui::App& app);
// Called once when the state is made: a trigger that stops rendering while its tip shows ends the tip
// as a leave does, so the warm-up cools down instead of lasting for good.
void end_tip_with_trigger(const ui::Handle<TooltipHover>& state, std::uint64_t close_delay, ui::App& app);

}  // namespace orvane
