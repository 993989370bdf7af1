// The pointer-drag protocol the colour area and the colour slider share: an anchored drag from the
// thumb, an absolute jump from the surface, moves followed anywhere in the window, and the release
// that reports the final colour once.
#include <utility>

#include "orvane/components/color_picker.hpp"
#include "ui/window.hpp"

namespace orvane {

namespace {

// Sets the drag state; notifies only when it leaves idle, so a drag replaced mid-way redraws nothing.
void start_drag(const ui::Handle<ColorDragState>& drag, ColorDragActive active, ui::App& app) {
    // The update always stores the new state, so a press during a drag replaces its anchor and
    // colour without a notification.
    drag.update(app, [&](ColorDragState& state, ui::Context<ColorDragState>& cx) {
        const bool was_idle = std::holds_alternative<ColorDragIdle>(state);
        state = std::move(active);
        if (was_idle) cx.notify();
    });
}

// Runs for mouse moves across the window, so most of the work is in leaving early: without the
// left button held or with the state idle, nothing is resolved, stored or reported. A move without
// the button does not end the drag; finish_color_drag does that.
void follow_move(const ColorDragWiring& w, const ui::MouseMoveEvent& e, ui::Window& window, ui::App& app) {
    if (e.pressed_button != ui::MouseButton::Left) return;
    const auto* active = std::get_if<ColorDragActive>(&w.drag.read(app));
    if (!active) return;
    // The pointer looks into state reached through app, which the resolver is handed as well, so
    // the anchor and colour are copied out first.
    const ColorDragActive copy = *active;
    const std::optional<PointerColor> next = w.resolve(e.position, copy.anchor, copy.current, app);
    if (!next || !next->changed) return;
    // Stored before the report, so the next move resolves from this colour and a handler that
    // reads the drag finds it current. The state may have gone idle since it was read, hence the
    // second check. No notification is sent from here; report_color_change sends one when the
    // component owns its value.
    w.drag.update(app, [&](ColorDragState& state) {
        if (auto* a = std::get_if<ColorDragActive>(&state)) a->current = next->value;
    });
    report_color_change(next->value, w.own, w.on_change, window, app);
}

}  // namespace

// The owned value is written before the handler runs, so a handler that reads it sees the new
// colour. Without an owned value the handler alone learns of the change.
void report_color_change(const PickerColor& next, const std::optional<ui::Handle<PickerColor>>& own,
                         const OnColorChange& on_change, ui::Window& window, ui::App& app) {
    if (own) {
        own->update(app, [&](PickerColor& value, ui::Context<PickerColor>& cx) {
            value = next;
            cx.notify();
        });
    }
    if (on_change) {
        const OnColorChange handler = on_change;  // a copy: the handler may replace the component's
        handler(next, window, app);
    }
}

// For a change that is complete at once, with no drag state involved: the same colour goes out as
// a change and then as the end of one.
void report_color_step(const PickerColor& next, const std::optional<ui::Handle<PickerColor>>& own,
                       const OnColorChange& on_change, const OnColorChange& on_change_end, ui::Window& window,
                       ui::App& app) {
    report_color_change(next, own, on_change, window, app);
    if (on_change_end) {
        const OnColorChange handler = on_change_end;
        handler(next, window, app);
    }
}

ui::AnyElement color_bounds_recorder(ui::Handle<ui::Bounds> slot) {
    return ui::canvas(
               [slot = std::move(slot)](ui::Bounds b, ui::Window&, ui::App& app) {
                   // Writing only on a difference leaves the slot alone while the layout holds
                   // still, and the update sends no notification.
                   if (slot.read(app) != b) slot.update(app, [&](ui::Bounds& s) { s = b; });
               },
               [](ui::Bounds, ui::Window&, ui::App&) {})
        .absolute()
        .inset(ui::px(0));
}

// Shift is not tested, so a press with Shift held still starts a drag.
bool has_disqualifying_modifiers(const ui::Modifiers& modifiers) noexcept {
    return modifiers.alt || modifiers.control || modifiers.platform;
}

// A press alone reports nothing: the drag starts at the anchor's own start_value, and the colour
// changes only once a move resolves to another one.
ui::Div attach_color_thumb_mouse_down(ui::Div thumb, ui::Handle<ColorDragState> drag, ui::FocusHandle focus,
                                      ColorThumbAnchor anchor) {
    return std::move(thumb).on_mouse_down(
        ui::MouseButton::Left, [drag = std::move(drag), focus = std::move(focus), anchor](
                                   const ui::MouseDownEvent& e, ui::Window& window, ui::App& app) {
            if (has_disqualifying_modifiers(e.modifiers)) return;
            // Keeps the press from a surface handler around the thumb, which would replace this
            // anchored drag with an unanchored jump.
            window.stop_propagation();
            ColorThumbAnchor pressed = anchor;
            pressed.start_position = e.position;
            start_drag(drag, ColorDragActive{pressed.start_value, pressed}, app);
            window.focus(focus);
        });
}

ui::Div attach_color_surface_mouse_down(ui::Div surface, const ColorDragWiring& wiring, const PickerColor& rendered) {
    return std::move(surface).on_mouse_down(
        ui::MouseButton::Left, [wiring, rendered](const ui::MouseDownEvent& e, ui::Window& window, ui::App& app) {
            if (has_disqualifying_modifiers(e.modifiers)) return;
            window.focus(wiring.focus);
            const std::optional<PointerColor> resolved = wiring.resolve(e.position, std::nullopt, rendered, app);
            // The drag starts even when the position does not resolve, holding the rendered colour
            // so that later moves can still be followed.
            start_drag(wiring.drag, ColorDragActive{resolved ? resolved->value : rendered, std::nullopt}, app);
            if (resolved && resolved->changed) report_color_change(resolved->value, wiring.own, wiring.on_change, window, app);
        });
}

void finish_color_drag(const ui::Handle<ColorDragState>& drag, const OnColorChange& on_change_end,
                       const ColorResolver& resolve, ui::Point position, ui::Window& window, ui::App& app) {
    ColorDragState previous = ColorDragIdle{};
    drag.update(app, [&](ColorDragState& state, ui::Context<ColorDragState>& cx) {
        // The state goes idle before any handler runs, so a second release, or one with no drag
        // under way, finds idle and reports nothing.
        previous = std::exchange(state, ColorDragIdle{});
        if (!std::holds_alternative<ColorDragIdle>(previous)) cx.notify();
    });
    const auto* active = std::get_if<ColorDragActive>(&previous);
    if (!active) return;
    const std::optional<PointerColor> resolved = resolve(position, active->anchor, active->current, app);
    std::optional<PickerColor> final_color;
    // The changed flag is ignored here: a press and release that leave the colour as it was still
    // report an end. When the release does not resolve, an anchored drag ends on its last colour
    // and a surface drag reports no end.
    if (resolved) {
        final_color = resolved->value;
    } else if (active->anchor) {
        final_color = active->current;
    }
    if (final_color && on_change_end) {
        const OnColorChange handler = on_change_end;
        handler(*final_color, window, app);
    }
}

ui::AnyElement color_drag_listeners(ColorDragWiring wiring) {
    return ui::canvas([](ui::Bounds, ui::Window&, ui::App&) {},
                      [wiring = std::move(wiring)](ui::Bounds, ui::Window& window, ui::App&) {
                          window.on_mouse_event<ui::MouseMoveEvent>(
                              ui::DispatchPhase::Capture,
                              [wiring](const ui::MouseMoveEvent& e, ui::Window& w, ui::App& app) {
                                  follow_move(wiring, e, w, app);
                              });
                          // Registered for the window rather than an element, so a release outside
                          // the control still ends the drag.
                          window.on_mouse_event<ui::MouseUpEvent>(
                              ui::DispatchPhase::Capture,
                              [wiring](const ui::MouseUpEvent& e, ui::Window& w, ui::App& app) {
                                  if (e.button != ui::MouseButton::Left) return;
                                  finish_color_drag(wiring.drag, wiring.on_change_end, wiring.resolve, e.position, w,
                                                    app);
                              });
                      })
        .absolute()
        .size(ui::px(0));
}

}  // namespace orvane
