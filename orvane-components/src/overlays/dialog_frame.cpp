/*
 * Supplies the steps and pieces from which a full-window dialog is drawn each frame.
 * `begin_dialog` runs first and yields either nothing or the token, focus handle and exit flag
 * that later helpers take. The caller then builds its panel, adds triggers, ring and outside press
 * to it, wraps it in its motion and puts it with the scrim into a root, which `finish_overlay`
 * completes. One callback made by `dismissal` serves the different ways of closing, told apart by
 * the reason it is given.
 */
#include "dialog_frame.hpp"

#include <utility>

#include "orvane/components/dismiss.hpp"
#include "orvane/components/focus.hpp"
#include "orvane/components/focus_ring.hpp"
#include "orvane/components/modal.hpp"
#include "orvane/components/records.hpp"
#include "orvane/element_id.hpp"
#include "orvane/theme/metrics.hpp"
#include "orvane/theme/provider.hpp"
#include "ui/drawing/drawing.hpp"
#include "ui/text/text_elements.hpp"
#include "ui/window.hpp"

namespace orvane::modal {

std::optional<DialogFrame> begin_dialog(const ui::ElementId& id, bool is_open, std::uint64_t exit_ms,
                                        ui::Window& window, ui::App& app) {
    const auto [phase, token] = util::overlay_scope_with_exit(window, app, dialog_key(id, "phase"), is_open, true, exit_ms);
    if (phase == OverlayPhase::Closed) {
        // Runs on each closed frame, not just the first; once the stored holder is gone the call
        // does nothing.
        release_dialog_focus(id, window, app);
        return std::nullopt;
    }
    const ui::FocusHandle focus = dialog_focus(id, window, app);
    // Repeated on every drawn frame, so a dialog that was covered takes the focus again once it is
    // the topmost overlay and the focus lies outside it.
    claim_dialog_focus(id, focus, token, window, app);
    return DialogFrame{token, focus, phase == OverlayPhase::Exiting};
}

OnClose dismissal(const OnClose& on_close, const OnOpenChange& on_open_change) {
    // An empty result lets callers test for it and leave out Escape or outside-press handling; a
    // lambda wrapped around two empty callbacks would pass such a test.
    if (!on_close && !on_open_change) return {};
    return [on_close, on_open_change](DismissReason reason, ui::Window& w, ui::App& app) {
        if (on_close) on_close(reason, w, app);
        if (on_open_change) on_open_change(false, w, app);
    };
}

ui::Div icon_box(const ui::SharedString& path, std::optional<Color> role, const ThemeColors& colors, ui::App& app) {
    const ui::Hsla fill = role ? colors.role(*role).soft() : colors.default_.color;
    const ui::Hsla glyph = role ? colors.role(*role).soft_foreground(colors.foreground) : colors.foreground;
    return ui::div()
        .w(ui::px(40))
        .h(ui::px(40))
        .flex_shrink_0()
        .flex()
        .items_center()
        .justify_center()
        .rounded(util::control_radius(app))
        .bg(fill)
        .child(ui::Svg().path(path).color(glyph).size(ui::px(20)));
}

ui::Div heading(const ui::SharedString& title) {
    return ui::div()
        .text_size(16)
        .line_height(ui::LineHeight::pixels(24))
        .font_weight(ui::FontWeight::medium())
        .child(ui::Text(title));
}

void pin_close_triggers(ui::Div& panel, std::vector<ui::AnyElement>& triggers) {
    for (ui::AnyElement& t : triggers) panel.child(ui::div().absolute().top(ui::px(16)).right(ui::px(16)).child(std::move(t)));
}

ui::Div ring_while_holding_focus(ui::Div panel, const DialogFrame& frame, bool fills_window,
                                 const ui::Window& window, const ui::App& app) {
    const bool show = util::shows_focus_ring(frame.focus.is_focused(window), app);
    if (fills_window) return show ? std::move(panel).child(util::inset_focus_ring(app)) : std::move(panel);
    return util::ring_painted_body(std::move(panel), show, true, std::nullopt, app);
}

ui::Div dismiss_on_outside_press(ui::Div panel, const OverlayToken& token, const OnClose& dismiss) {
    // `dismiss` is called without a check, so it must be set; a caller whose `dismissal` came back
    // empty has to skip this step.
    return util::dismiss_on_press_outside_with_token(std::move(panel), token, [dismiss](ui::Window& w, ui::App& app) {
        dismiss(DismissReason::Backdrop, w, app);
        return DismissResult::Handled;
    });
}

ui::Div placed_root(ui::ElementId root_id, ModalPlacement placement, float margin, const ui::FocusHandle& focus) {
    ui::Div root = ui::div().id(std::move(root_id)).track_focus(focus).absolute().inset(ui::px(0)).flex().flex_col().items_center().p(ui::px(margin));
    switch (placement) {
        case ModalPlacement::Top: return std::move(root).justify_start();
        case ModalPlacement::Bottom: return std::move(root).justify_end();
        // `Auto` has no placement of its own here and ends up centred.
        case ModalPlacement::Auto:
        case ModalPlacement::Center: return std::move(root).justify_center();
    }
    return root;
}

ui::AnyElement scrim(const ui::ElementId& id, Backdrop backdrop, bool exiting, const MotionNames& names,
                     const ThemeColors& colors, ui::App& app, const Motion& in, const Motion& out) {
    ui::Div layer = ui::div().id(element_id::scoped(id, "backdrop")).absolute().inset(ui::px(0)).bg(scrim_color(backdrop, colors));
    // Entry and exit run under different ids, so an exit begins as a run of its own instead of
    // carrying on the finished entry.
    if (exiting)
        return anim::exiting(std::move(layer), element_id::scoped(id, ui::SharedString::from_static(names.backdrop_out)), ZoomBox{}, out, app);
    return anim::entering(std::move(layer), element_id::scoped(id, ui::SharedString::from_static(names.backdrop_in)), in, app);
}

ui::AnyElement panel_motion(ui::Div panel, const ui::ElementId& id, const ZoomBox& zoom, bool exiting,
                            const MotionNames& names, ui::App& app) {
    if (exiting) return anim::exiting(std::move(panel), element_id::scoped(id, ui::SharedString::from_static(names.panel_out)), zoom, Motion::PANEL_OUT, app);
    return anim::entering_zoom(std::move(panel), element_id::scoped(id, ui::SharedString::from_static(names.panel_in)), zoom, Motion::PANEL_IN, app);
}

ui::AnyElement drag_capture_layer(ui::Listener<ui::MouseMoveEvent> on_move, ui::Listener<ui::MouseUpEvent> on_release) {
    auto paint = [on_move = std::move(on_move), on_release = std::move(on_release)](ui::Bounds, ui::Window& window, ui::App&) {
        window.on_mouse_event<ui::MouseMoveEvent>(ui::DispatchPhase::Capture, on_move);
        window.on_mouse_event<ui::MouseUpEvent>(
            ui::DispatchPhase::Capture, [on_release](const ui::MouseUpEvent& e, ui::Window& w, ui::App& app) {
                // Releases of every button arrive here; dropping the others means that letting go
                // of the right button in the middle of a pull does not end it.
                if (e.button == ui::MouseButton::Left) on_release(e, w, app);
            });
    };
    // Only the paint step has work to do, so the prepaint callback is empty.
    return ui::AnyElement(ui::canvas([](ui::Bounds, ui::Window&, ui::App&) {}, std::move(paint)).absolute().inset(ui::px(0)));
}

ui::AnyElement finish_overlay(ui::Div root, const DialogFrame& frame, const OnClose& keyboard, const util::Sx& sx,
                              ui::Window& window) {
    root = util::trap_tab(std::move(root), frame.focus);
    // With no callback, Escape is not hooked at all, rather than caught and ignored.
    if (keyboard) {
        root = util::dismiss_on_escape_with_token(std::move(root), frame.token, [keyboard](ui::Window& w, ui::App& app) {
            keyboard(DismissReason::Escape, w, app);
            return DismissResult::Handled;
        });
    }
    // Applied after the root's own layout is set, so the caller's values win where both set the
    // same property.
    root = util::apply_sx(std::move(root), sx);
    return ui::AnyElement(util::window_overlay(ui::AnyElement(std::move(root)), window, !frame.exiting));
}

}  // namespace orvane::modal
