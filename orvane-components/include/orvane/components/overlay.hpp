#pragma once
// The overlay stack: every floating surface registers, while it is open, on one app-wide stack, which
// answers whether an overlay is the topmost open one of its window. Escape and presses outside act
// only on that one, so nested overlays close one at a time, innermost first. A closing surface stays
// on screen in its `Exiting` phase until the exit run started at the close ends; a newer open or close
// voids an older run through the generation it was started for.

#include <cstdint>
#include <utility>
#include <vector>

#include "orvane/enum.hpp"
#include "ui/app.hpp"
#include "ui/callback.hpp"
#include "ui/element.hpp"
#include "ui/element_id.hpp"

namespace ui {
class Window;
}

namespace orvane {

// The phase a floating surface paints in: nothing, shown and interactive, or kept for its exit motion.
ORVANE_ENUM(OverlayPhase, Closed, Open, Exiting);
// A dismissal callback's answer: it took the event (propagation stops), or the event goes on.
ORVANE_ENUM(DismissResult, Handled, Declined);

using EscapeHandler = ui::Callback<DismissResult(ui::Window&, ui::App&)>;

// The per-element slot of one overlay, created on first use under the caller's key.
struct OverlayRegistration {
    EscapeHandler escape_handler;
    std::uint64_t order = 0;       // dismissal order, taken anew at every open
    std::uint64_t generation = 0;  // exit generation, raised when an exit run starts
    std::uint64_t window = 0;      // the window the slot was created in
    OverlayPhase phase = OverlayPhase::Closed;
    bool keep_exiting = false;
};

// App-wide, created on first use. Entries name registrations of every window, in insertion order;
// after any operation each names a live registration whose phase is Open.
struct OverlayStack {
    std::vector<ui::WeakHandle<OverlayRegistration>> entries;
    std::uint64_t next_order = 0;
};

// What the dismissal operations are given: never keeps the registration alive.
struct OverlayToken {
    ui::WeakHandle<OverlayRegistration> registration;
    std::uint64_t window = 0;
};

// The lighter phase tracker of parts without a stack registration.
struct PhaseState {
    std::uint64_t generation = 0;
    bool open = false;
    bool exiting = false;
};

namespace util {

inline constexpr std::uint64_t OVERLAY_EXIT_MS = 100;

// Called once per render by the overlay's owner with its logical open state. Returns the phase to
// paint and the token for the dismissal operations.
std::pair<OverlayPhase, OverlayToken> overlay_scope_with_exit(ui::Window& window, ui::App& app,
                                                              const ui::ElementId& key, bool is_open,
                                                              bool keep_exiting, std::uint64_t exit_ms);
std::pair<OverlayPhase, OverlayToken> overlay_scope(ui::Window& window, ui::App& app, const ui::ElementId& key,
                                                    bool is_open, bool keep_exiting);

// Whether the token's overlay is the open overlay of its window with the greatest order.
[[nodiscard]] bool is_topmost_overlay(const OverlayToken& token, ui::App& app);

// Stores the Escape handler of an overlay that holds no focus (tooltip, hover card); replaces the
// previous one. A token whose registration is gone does nothing.
void capture_escape(const OverlayToken& token, EscapeHandler handler, ui::App& app);
// Offers an Escape to the handler of the highest-ordered open overlay of the window that has one.
// True when it answered Handled.
bool route_escape_capture(ui::Window& window, ui::App& app);

// The phase of a part that animates its close without joining the stack (the collapsible panel).
OverlayPhase overlay_phase(ui::Window& window, ui::App& app, const ui::ElementId& key, bool is_open,
                           bool keep_exiting, std::uint64_t exit_ms);

// A full-window overlay (modal, drawer, sheet, command palette): a box the size of the window's
// viewport at the window's top-left corner, painted after the page, holding `overlay` as its only child.
// While `owns_pointer` (the overlay is open, not in its exit) the box is the hit target of everything
// the overlay's own parts do not take: presses, releases, clicks, moves, hover and the wheel stop there
// and never reach the page beneath, whatever the scrim looks like. Floating panels opened from inside
// the overlay are layered above it and keep working. A closing overlay leaves the page to the pointer,
// so its opener can take it back at once.
[[nodiscard]] ui::Deferred window_overlay(ui::AnyElement overlay, ui::Window& window, bool owns_pointer);

// An anchored panel lifted above the page: painted after the window's tree, at priority 0.
[[nodiscard]] ui::Deferred floating(ui::AnyElement element);

}  // namespace util
}  // namespace orvane
