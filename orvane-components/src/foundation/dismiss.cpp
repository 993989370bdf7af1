#include "orvane/components/dismiss.hpp"

#include "ui/window.hpp"

namespace orvane::util {

namespace {

ui::Div press_outside(ui::Div element, OverlayToken token, DismissEventHandler handler, bool stops) {
    return std::move(element).on_mouse_down_outside(
        [token = std::move(token), handler = std::move(handler), stops](const ui::MouseDownEvent& e, ui::Window& w,
                                                                        ui::App& app) {
            if (!is_topmost_overlay(token, app)) return;
            if (handler(e, w, app) == DismissResult::Handled && stops) w.stop_propagation();
        });
}

DismissEventHandler ignoring_event(DismissHandler handler) {
    return [handler = std::move(handler)](const ui::MouseDownEvent&, ui::Window& w, ui::App& app) {
        return handler(w, app);
    };
}

}  // namespace

DismissHandler when_topmost(OverlayToken token, DismissHandler handler) {
    return [token = std::move(token), handler = std::move(handler)](ui::Window& w, ui::App& app) {
        return is_topmost_overlay(token, app) ? handler(w, app) : DismissResult(DismissResult::Declined);
    };
}

ui::Div dismiss_on_escape_with_token(ui::Div element, OverlayToken token, DismissHandler handler) {
    return std::move(element).on_key_down(
        [token = std::move(token), handler = std::move(handler)](const ui::KeyDownEvent& e, ui::Window& w,
                                                                 ui::App& app) {
            if (e.keystroke.key != "escape" || !is_topmost_overlay(token, app)) return;
            if (handler(w, app) == DismissResult::Handled) w.stop_propagation();
        });
}

ui::Div dismiss_on_press_outside_with_token(ui::Div element, OverlayToken token, DismissHandler handler) {
    return press_outside(std::move(element), std::move(token), ignoring_event(std::move(handler)), true);
}

ui::Div dismiss_on_press_outside_with_token_event(ui::Div element, OverlayToken token, DismissEventHandler handler) {
    return press_outside(std::move(element), std::move(token), std::move(handler), true);
}

ui::Div dismiss_on_press_outside_passthrough_with_token(ui::Div element, OverlayToken token,
                                                        DismissHandler handler) {
    return press_outside(std::move(element), std::move(token), ignoring_event(std::move(handler)), false);
}

}  // namespace orvane::util
