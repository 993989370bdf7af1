/*
 * Keeps the hovered and pressed bits of interactive elements and decides when a press ends.
 * attach_interaction wires an element's mouse and key events to a shared slot, and a key press
 * also leaves a record of key, window and slot in an app-wide list. Through that list pointer and
 * keyboard share one pressed bit: a pointer release clears it only when no record holds the slot,
 * a key release only once the slot's last record in that window is gone. The remaining functions
 * are stateless helpers for styling.
 */
#include "orvane/components/interaction.hpp"

#include <algorithm>

#include "orvane/components/focus_visible.hpp"
#include "orvane/theme/provider.hpp"
#include "ui/window.hpp"

namespace orvane::util {

namespace {

bool is_press_key(std::string_view key) noexcept { return key == "enter" || key == "space"; }

// Notifies only on a real change. One mouse release can reach a slot through several handlers, and
// the repeats must not cause more updates.
void set_bit(const InteractionHandle& slot, bool Interaction::*bit, bool value, ui::App& app) {
    slot.update(app, [&](Interaction& s, ui::Context<Interaction>& cx) {
        if (s.*bit == value) return;
        s.*bit = value;
        cx.notify();
    });
}

bool same_slot(const ui::WeakHandle<Interaction>& weak, const InteractionHandle& slot) noexcept {
    return weak.entity_id() == slot.entity_id();
}

// Clears the pressed bit unless another record of the window still holds the slot.
void release_slot(const InteractionHandle& slot, std::uint64_t window, ui::App& app) {
    // The caller must have removed its own record first and checked that the global exists. With
    // enter and space both down, letting go of one leaves the other's record, so the bit stays
    // set.
    const auto& records = app.global<ActiveKeyboardPresses>().records;
    const bool held = std::any_of(records.begin(), records.end(),
                                  [&](const auto& r) { return r.window == window && same_slot(r.slot, slot); });
    if (!held) set_bit(slot, &Interaction::pressed, false, app);
}

}  // namespace

InteractionHandle interaction(const ui::ElementId& id, ui::Window& window, ui::App&) {
    return window.keyed_state<Interaction>(id, [] { return Interaction{}; });
}

InteractiveState interactive_state(const Interaction& bits, bool focused, const ui::App& app) {
    InteractiveState state;
    state.is_hovered = bits.hovered;
    state.is_pressed = bits.pressed;
    state.is_focused = focused;
    state.is_focus_visible = focused && focus_visible(app);
    return state;
}

void set_hovered(const InteractionHandle& slot, bool hovered, ui::App& app) {
    set_bit(slot, &Interaction::hovered, hovered, app);
}

void set_pressed(const InteractionHandle& slot, bool pressed, ui::App& app) {
    set_bit(slot, &Interaction::pressed, pressed, app);
}

// A click that ends while enter or space still holds the slot leaves it pressed; the key release
// clears it later.
void release_pointer_press(const InteractionHandle& slot, const ui::Window& window, ui::App& app) {
    if (!keyboard_press_active(slot, window, app)) set_pressed(slot, false, app);
}

void begin_keyboard_press(const InteractionHandle& slot, const ui::KeyDownInput& event, ui::Window& window,
                          ui::App& app) {
    const ui::SharedString& key = event.keystroke.key;
    // Auto-repeat events are dropped, so holding a key counts as one press.
    if (event.is_held || !is_press_key(key)) return;
    set_pressed(slot, true, app);
    auto& records = app.default_global<ActiveKeyboardPresses>().records;
    // Sweeps out records whose slot is gone, so the list doesn't grow with parts removed in
    // mid-press.
    std::erase_if(records, [](const auto& r) { return !r.slot.upgrade(); });
    const bool known = std::any_of(records.begin(), records.end(), [&](const auto& r) {
        return r.window == window.id() && r.key == key && same_slot(r.slot, slot);
    });
    // The record holds a weak handle so that it doesn't keep the slot alive.
    if (!known) records.push_back({key, window.id(), slot.downgrade()});
}

bool keyboard_press_active(const InteractionHandle& slot, const ui::Window& window, const ui::App& app) {
    if (!app.has_global<ActiveKeyboardPresses>()) return false;
    const auto& records = app.global<ActiveKeyboardPresses>().records;
    return std::any_of(records.begin(), records.end(),
                       [&](const auto& r) { return r.window == window.id() && same_slot(r.slot, slot); });
}

void release_keyboard_press(const InteractionHandle& slot, std::string_view key, const ui::Window& window,
                            ui::App& app) {
    if (!is_press_key(key) || !app.has_global<ActiveKeyboardPresses>()) return;
    auto& records = app.default_global<ActiveKeyboardPresses>().records;
    const auto removed = std::erase_if(records, [&](const auto& r) {
        return r.window == window.id() && r.key == key && same_slot(r.slot, slot);
    });
    // With no record removed, this key wasn't holding the slot, and clearing the bit could cut
    // short a pointer press.
    if (removed > 0) release_slot(slot, window.id(), app);
}

void end_keyboard_press(std::optional<std::string_view> key, const ui::Window& window, ui::App& app) {
    if ((key && !is_press_key(*key)) || !app.has_global<ActiveKeyboardPresses>()) return;
    auto& records = app.default_global<ActiveKeyboardPresses>().records;
    std::vector<ui::WeakHandle<Interaction>> ended;
    std::erase_if(records, [&](const auto& r) {
        if (r.window != window.id() || (key && r.key != *key)) return false;
        ended.push_back(r.slot);
        return true;
    });
    // Runs after the erasing is finished, because release_slot reads the same list. A slot held by
    // both keys can appear twice here; its second release changes nothing.
    for (const auto& weak : ended)
        if (const auto slot = weak.upgrade()) release_slot(*slot, window.id(), app);
}

void end_all_keyboard_presses(const ui::Window& window, ui::App& app) { end_keyboard_press(std::nullopt, window, app); }

ui::Div track_interaction(ui::Div element, const InteractionHandle& slot) {
    attach_interaction(element, slot);
    return element;
}

ui::Div track_interaction_on_mouse_down(ui::Div element, const InteractionHandle& slot,
                                        ui::Listener<ui::MouseDownEvent> on_press) {
    attach_interaction(element, slot, std::move(on_press));
    return element;
}

// The canvas draws nothing and is there for its paint callback; being absolutely placed, it takes
// no room in the element's layout.
void attach_interaction(ui::Div& element, const InteractionHandle& slot, ui::Listener<ui::MouseDownEvent> on_press) {
    // Registered again every frame at paint: a press released outside the part still ends.
    auto release_anywhere = ui::canvas([](ui::Bounds, ui::Window&, ui::App&) {},
                                       [slot](ui::Bounds, ui::Window& w, ui::App&) {
                                           w.on_mouse_event<ui::MouseUpEvent>(
                                               ui::DispatchPhase::Capture,
                                               [slot](const ui::MouseUpEvent& e, ui::Window& win, ui::App& app) {
                                                   if (e.button == ui::MouseButton::Left)
                                                       release_pointer_press(slot, win, app);
                                               });
                                       });
    element.on_hover([slot](bool hovered, ui::Window&, ui::App& app) { set_hovered(slot, hovered, app); })
        .on_mouse_down(ui::MouseButton::Left,
                       [slot, on_press](const ui::MouseDownEvent& e, ui::Window& w, ui::App& app) {
                           // The bit is set before the caller's listener runs, so the listener
                           // finds the part already pressed.
                           set_pressed(slot, true, app);
                           if (on_press) on_press(e, w, app);
                       })
        .on_mouse_up(ui::MouseButton::Left,
                     [slot](const ui::MouseUpEvent&, ui::Window& w, ui::App& app) { release_pointer_press(slot, w, app); })
        .on_key_down([slot](const ui::KeyDownEvent& e, ui::Window& w, ui::App& app) {
            begin_keyboard_press(slot, e, w, app);
        })
        .capture_key_up([slot](const ui::KeyUpEvent& e, ui::Window& w, ui::App& app) {
            release_keyboard_press(slot, e.keystroke.key, w, app);
            // Focus may have moved between key down and key up, so the release is applied to every
            // slot in the window that this key pressed, not just this one.
            end_keyboard_press(std::string_view(e.keystroke.key), w, app);
        })
        .on_key_up([slot](const ui::KeyUpEvent& e, ui::Window& w, ui::App& app) {
            release_keyboard_press(slot, e.keystroke.key, w, app);
        })
        .child(std::move(release_anywhere).absolute().inset(ui::px(0)));
}

// Splits a style between an outer slot, which takes the placement in the parent, and an inner
// skin, which keeps the look. Moved fields are cleared from the skin so that a margin, say, isn't
// applied twice.
PressStyle split_press_style(const ui::PartialStyle& style) {
    PressStyle out{style, {}};
    auto move_to_slot = [&](auto field) {
        (out.slot.*field) = std::move(out.skin.*field);
        (out.skin.*field).reset();
    };
    using S = ui::PartialStyle;
    move_to_slot(&S::position);
    move_to_slot(&S::inset_top);
    move_to_slot(&S::inset_right);
    move_to_slot(&S::inset_bottom);
    move_to_slot(&S::inset_left);
    move_to_slot(&S::margin_top);
    move_to_slot(&S::margin_right);
    move_to_slot(&S::margin_bottom);
    move_to_slot(&S::margin_left);
    move_to_slot(&S::flex_grow);
    move_to_slot(&S::flex_shrink);
    move_to_slot(&S::flex_basis);
    move_to_slot(&S::align_self);
    for (auto field : {&S::width, &S::height, &S::min_width, &S::min_height, &S::max_width, &S::max_height})
        out.slot.*field = style.*field;
    // The skin fills its slot where the caller sized the part as a share of its parent.
    for (auto field : {&S::width, &S::height}) {
        // A width of 50% gives a slot of half the parent and a skin of 100% of that slot; left at
        // 50%, the skin would cover a quarter of the parent. Fixed lengths stay the same in both.
        auto& length = out.skin.*field;
        if (length && length->unit == ui::layout::Unit::Percent) length = ui::relative(1);
    }
    return out;
}

ui::CursorStyle interactive_cursor(const ui::App& app) { return ActiveTheme::layout(app).cursor_interactive; }

// tnum is the OpenType feature for figures of equal width, so changing numbers don't shift the
// text around them.
std::vector<ui::FontFeature> tabular_font_features() { return {ui::FontFeature::make("tnum", 1)}; }

// Picks the start and end colours of a hover fade. The start is background if given, else the
// first of fills; a hover colour, if given, is the end. With hover but no start colour there is no
// fade.
std::optional<FillPair> fade_endpoints(std::optional<FillPair> fills, std::optional<ui::Hsla> background,
                                       std::optional<ui::Hsla> hover) {
    if (hover) {
        if (background) return FillPair{*background, *hover};
        if (fills) return FillPair{fills->first, *hover};
        return std::nullopt;
    }
    if (!fills) return std::nullopt;
    // A background without a hover colour gives equal ends, so the fade shows no change. A
    // background alone, with neither fills nor hover, has already returned nullopt above.
    if (background) return FillPair{*background, *background};
    return fills;
}

}  // namespace orvane::util
