#pragma once
// Hover and press feedback of pressable parts. Each part keeps an interaction slot (hovered, pressed);
// Enter and Space hold a part pressed through an app-wide record of keyboard presses, so a part held by
// two keys, or by a key and the mouse, is released only when nothing holds it any more.

#include <optional>
#include <utility>
#include <vector>

#include "ui/app.hpp"
#include "ui/callback.hpp"
#include "ui/color.hpp"
#include "ui/element.hpp"
#include "ui/element_id.hpp"
#include "ui/events.hpp"
#include "ui/input.hpp"
#include "ui/shared_string.hpp"
#include "ui/style.hpp"

namespace ui {
class Window;
}

namespace orvane {

namespace util {
// The (hovered, pressed) pair of one pressable part: a per-element slot created as (false, false).
struct Interaction {
    bool hovered = false;
    bool pressed = false;
    friend constexpr bool operator==(const Interaction&, const Interaction&) = default;
};
}  // namespace util

// App-wide, created empty by the first keyboard press.
struct ActiveKeyboardPresses {
    struct Record {
        ui::SharedString key;  // "enter" or "space"
        std::uint64_t window = 0;
        ui::WeakHandle<util::Interaction> slot;
    };
    std::vector<Record> records;  // arrival order; at most one per (window, key, slot)
};

namespace util {

using InteractionHandle = ui::Handle<Interaction>;

// What a component hands to caller-supplied content builders.
struct InteractiveState {
    bool is_hovered = false;
    bool is_pressed = false;
    bool is_focused = false;
    bool is_focus_visible = false;
    bool is_selected = false;
    bool is_disabled = false;
    bool is_pending = false;
    bool is_indeterminate = false;
    friend constexpr bool operator==(const InteractiveState&, const InteractiveState&) = default;
};

// The pointer and focus part of that state: hover and press from the slot's bits, the focus, and
// whether it shows (the keyboard moved it). The component fills in the rest.
[[nodiscard]] InteractiveState interactive_state(const Interaction& bits, bool focused, const ui::App& app);

// The interaction slot under `id` (a part's id scoped with "interaction", or an item's indexed id).
[[nodiscard]] InteractionHandle interaction(const ui::ElementId& id, ui::Window& window, ui::App& app);

// Sets or clears one bit; notifies only when it changed.
void set_hovered(const InteractionHandle& slot, bool hovered, ui::App& app);
void set_pressed(const InteractionHandle& slot, bool pressed, ui::App& app);

// A left release (on the part or anywhere in the window) ends the pointer's press, unless a keyboard
// press holds the part in this window.
void release_pointer_press(const InteractionHandle& slot, const ui::Window& window, ui::App& app);

// A key-down of Enter or Space that is not an auto-repeat presses the part and records the press for
// this window. Modifiers are not examined.
void begin_keyboard_press(const InteractionHandle& slot, const ui::KeyDownInput& event, ui::Window& window, ui::App& app);
// Whether a keyboard press in this window holds the slot (by any key).
[[nodiscard]] bool keyboard_press_active(const InteractionHandle& slot, const ui::Window& window, const ui::App& app);
// Ends the slot's press by `key` in this window.
void release_keyboard_press(const InteractionHandle& slot, std::string_view key, const ui::Window& window, ui::App& app);
// Ends the window's presses by `key`, or all of them when no key is given.
void end_keyboard_press(std::optional<std::string_view> key, const ui::Window& window, ui::App& app);
void end_all_keyboard_presses(const ui::Window& window, ui::App& app);

// ---- listeners

// Keeps the slot current: hover, left press and release (also a release anywhere in the window),
// and Enter/Space held while the part is on the focus path.
[[nodiscard]] ui::Div track_interaction(ui::Div element, const InteractionHandle& slot);
// The same, with `on_press` run on the left mouse-down after the slot is pressed.
[[nodiscard]] ui::Div track_interaction_on_mouse_down(ui::Div element, const InteractionHandle& slot,
                                                      ui::Listener<ui::MouseDownEvent> on_press);
// `track_interaction` on an element in place, for a part that builds its element in steps.
void attach_interaction(ui::Div& element, const InteractionHandle& slot,
                        ui::Listener<ui::MouseDownEvent> on_press = nullptr);

// Splits a pressable part's style: the skin (its own box) and the slot (the outer box its row lays
// out). Placement moves to the slot; sizes are copied, and a fractional size on the skin becomes 100 %.
struct PressStyle {
    ui::PartialStyle skin;
    ui::PartialStyle slot;
};
[[nodiscard]] PressStyle split_press_style(const ui::PartialStyle& style);

// Tabular figures, so changing digits keep their width.
[[nodiscard]] std::vector<ui::FontFeature> tabular_font_features();

// A hover fade's endpoints (resting, hover) from a component's fill pair and the caller's overrides.
using FillPair = std::pair<ui::Hsla, ui::Hsla>;
[[nodiscard]] std::optional<FillPair> fade_endpoints(std::optional<FillPair> fills, std::optional<ui::Hsla> background,
                                                     std::optional<ui::Hsla> hover);

// The pointer shape the active theme gives interactive parts, and an element showing it on hover.
[[nodiscard]] ui::CursorStyle interactive_cursor(const ui::App& app);
template <class E>
[[nodiscard]] E cursor_interactive(E element, const ui::App& app) {
    return std::move(element).cursor(interactive_cursor(app));
}

// The shared, reference-counted callback that handlers, listeners and delayed work all hold.
template <class Sig = void(ui::Window&, ui::App&), class F>
[[nodiscard]] ui::Callback<Sig> shared(F&& fn) {
    return ui::Callback<Sig>(std::forward<F>(fn));
}

// Replaces `slot` by a handler that runs the earlier one (when there was one) and then `next`.
template <class... A>
void chain_press(ui::Callback<void(A...)>& slot, ui::Callback<void(A...)> next) {
    if (!slot) {
        slot = std::move(next);
        return;
    }
    slot = ui::Callback<void(A...)>([first = std::move(slot), next = std::move(next)](A... args) {
        first(args...);
        next(args...);
    });
}

}  // namespace util
}  // namespace orvane
