#pragma once
// Focus helpers every focusable part shares: handles that survive frames, first-frame focusing, the
// registry of the focused element's bounds, the focus root of each window (Tab traversal,
// focus-visible switching, Escape routed to overlays, the end of keyboard presses), the close-on-blur
// watch of popups, the focus claim and hand-back of panels, the Tab trap of dialogs and the Tab out of
// menus and lists.

#include <cstdint>
#include <optional>
#include <span>
#include <unordered_map>

#include "ui/callback.hpp"
#include "ui/element.hpp"
#include "ui/element_id.hpp"
#include "ui/events.hpp"
#include "ui/geometry.hpp"

namespace ui {
class App;
class Window;
}  // namespace ui

namespace orvane {

// App-wide: the bounds of the focused element last recorded in each window.
struct FocusBoundsRegistry {
    struct Entry {
        ui::WeakFocusHandle handle;
        ui::Bounds bounds;
    };
    std::unordered_map<std::uint64_t, Entry> by_window;
};

// The per-element slot of a window's focus root.
struct FocusRoot {
    ui::FocusHandle handle;
    std::optional<ui::WeakFocusHandle> last_focused;
    ui::Subscription focus_out;
    ui::Subscription activation;
};

// True once the focus has been inside a close-on-blur scope while its watch was armed.
struct CloseOnBlurState {
    bool seen_inside = false;
};

struct PanelFocusState {
    std::optional<ui::WeakFocusHandle> previous;
    bool claimed = false;
};

namespace util {

using WindowCallback = ui::Callback<void(ui::Window&, ui::App&)>;

// Whether a part may take the focus by itself (its auto focus, a panel built open) in the frame being
// built: not within a list row scrolled or stepped into view, where it would take the keys from where
// the user has them and pull the view to itself.
[[nodiscard]] bool may_take_focus(const ui::Window& window);

// Focuses `handle` on the first frame the `bool` slot under `id` is seen, unless a part may not take
// the focus then (it then never does while the slot lives); write false into the slot to arm it again.
void focus_once(ui::Window& window, ui::App& app, const ui::ElementId& id, const ui::FocusHandle& handle);
// A focus handle kept in the slot under `id`, created once as a tab stop: one focus identity for as
// long as the part renders.
[[nodiscard]] ui::FocusHandle tab_stop_handle(const ui::ElementId& id, ui::Window& window, ui::App& app);
// The plain handle (not a tab stop) a popover's panel hands focus back to when nothing better exists.
[[nodiscard]] ui::FocusHandle panel_restore_focus(ui::Window& window, ui::App& app, const ui::ElementId& id);

// While `handle` is the window's focused handle, gives the element an invisible child that records
// its bounds at prepaint for `focused_bounds`.
[[nodiscard]] ui::Div record_focus_bounds(ui::Div element, const ui::FocusHandle& handle, ui::Window& window,
                                          ui::App& app);
// The cursor row of a collection whose keys `focus` takes: while that is the window's focused handle
// and the keyboard is in use (focus-visible), the row reports itself to the window at `position`
// (its place in the collection), so a row the keys move to is scrolled into view through every
// scroll container around it, however the collection scrolls inside. A cursor the pointer moves (a
// press, a hover) scrolls nothing. `report_cursor_row` leaves the focused element's bounds where its
// own element records them (a popup list's row, a day of a grid); `record_cursor_bounds` records the
// row's (record_focus_bounds), for a collection whose focused element is the row's list.
[[nodiscard]] ui::Div report_cursor_row(ui::Div row, const ui::FocusHandle& focus, std::uint64_t position,
                                        const ui::App& app);
[[nodiscard]] ui::Div record_cursor_bounds(ui::Div row, const ui::FocusHandle& focus, std::uint64_t position,
                                           ui::Window& window, ui::App& app);
// A box whose parts take the focus one at a time and whose ring stands for any of them (a range's two
// fields and its button): while the keyboard has one of `parts` focused, the box reports itself as
// that part's cursor mark, so the whole box and its ring come into view, not the part alone.
[[nodiscard]] ui::Div reveal_whole_box(ui::Div box, std::span<const ui::FocusHandle> parts, const ui::Window& window,
                                       const ui::App& app);
// The bounds recorded for the window's focused handle; nothing when it recorded none.
[[nodiscard]] std::optional<ui::Bounds> focused_bounds(const ui::Window& window, const ui::App& app);
[[nodiscard]] inline std::optional<ui::Bounds> focused_element_bounds(const ui::Window& window, const ui::App& app) {
    return focused_bounds(window, app);
}

// Makes `element` (a window's root) the focus root. Wrap each window's root once.
[[nodiscard]] ui::Div app_focus_root(ui::Div element, ui::Window& window, ui::App& app);

// The close-on-blur watch: the handles of its three slots. Copies act on the same slots.
class FocusLeave {
public:
    FocusLeave(ui::Handle<std::optional<ui::Subscription>> subscription, ui::Handle<CloseOnBlurState> state,
               ui::FocusHandle scope)
        : subscription_(std::move(subscription)), state_(std::move(state)), scope_(std::move(scope)) {}
    // The scope the component's root (trigger and panel together) tracks.
    [[nodiscard]] const ui::FocusHandle& focus_handle() const noexcept { return scope_; }
    // Disarms a watch that was armed by focus inside, without calling back or asking for a frame, so
    // a close by another path is not followed by a second close when the focus moves away.
    void consume(ui::App& app) const;

private:
    ui::Handle<std::optional<ui::Subscription>> subscription_;
    ui::Handle<CloseOnBlurState> state_;
    ui::FocusHandle scope_;
};

// While `armed`, calls `on_leave` once when the focus, having been inside the scope, leaves it for
// another tab stop. Call every frame; the slots live under `base`.
FocusLeave on_focus_leave(ui::Window& window, ui::App& app, const ui::ElementId& base, bool armed,
                          WindowCallback on_leave);
[[nodiscard]] ui::FocusHandle close_on_blur(ui::Window& window, ui::App& app, const ui::ElementId& base, bool armed,
                                            WindowCallback close);

// A popover panel's focus: claimed once per open period (remembering where the focus was), handed
// back when it closes if the focus is still inside. Call every render with the logical open state.
[[nodiscard]] ui::FocusHandle panel_focus(ui::Window& window, ui::App& app, const ui::ElementId& id, bool claim);

// Keeps Tab and Shift+Tab inside the element tracking `handle` (the caller tracks it).
[[nodiscard]] ui::Div trap_tab(ui::Div element, ui::FocusHandle handle);

// Tab and Shift+Tab leave a menu or a list, which closes on the way: a Tab going down in the element
// while the focus is inside the element tracking `scope` runs `close` (which may give the focus back
// to the trigger), then moves the focus out past `scope`, forward to the stop after it, back to the
// stop before it (unless `close` already put the focus out there, on the trigger that comes first).
[[nodiscard]] ui::Div close_on_tab_out(ui::Div element, ui::FocusHandle scope, WindowCallback close);

}  // namespace util
}  // namespace orvane
