#include "orvane/components/dismiss.hpp"

#include "foundation/overlay_places.hpp"

#include "ui/app.hpp"
#include "ui/window.hpp"

namespace orvane::util {

namespace {

// The Escape the topmost overlay declined, while it bubbles on through the overlays below.
struct DeclinedEscape {
    const ui::KeyDownEvent* event = nullptr;
};

ui::Div press_outside(ui::Div element, OverlayToken token, DismissEventHandler handler, bool stops) {
    // Where the panel lies, so that a press in it is not outside for another overlay opened with it.
    element.child(ui::canvas([token](ui::Bounds bounds, ui::Window& w, ui::App& app) { place_overlay_panel(token, bounds, w, app); },
                             [](ui::Bounds, ui::Window&, ui::App&) {})
                      .absolute()
                      .inset(ui::px(0)));
    return std::move(element).on_mouse_down_outside(
        [token = std::move(token), handler = std::move(handler), stops](const ui::MouseDownEvent& e, ui::Window& w,
                                                                        ui::App& app) {
            if (!is_topmost_overlay(token, app) || inside_other_overlay(token, e.position, w, app)) return;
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
            if (e.keystroke.key != "escape") return;
            const bool topmost = is_topmost_overlay(token, app);
            // A menu opened with the topmost one (one open flag for both) takes the Escape from its own
            // panel, which the topmost never sees; not one the topmost saw and declined.
            if (!topmost && (!opened_with_topmost(token, w, app) || app.default_global<DeclinedEscape>().event == &e))
                return;
            if (handler(w, app) == DismissResult::Handled) {
                w.stop_propagation();
            } else if (topmost) {
                app.default_global<DeclinedEscape>().event = &e;
                w.defer([](ui::Window&, ui::App& a) { a.default_global<DeclinedEscape>().event = nullptr; });
            }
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
