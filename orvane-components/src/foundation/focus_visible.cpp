#include "orvane/components/focus_visible.hpp"

#include <algorithm>
#include <array>

#include "ui/app.hpp"

namespace orvane::util {

bool focus_visible(const ui::App& app) { return app.has_global<FocusVisible>() && app.global<FocusVisible>().on; }

namespace {

// Turns the rings off at every press in any window: one over a modal, a popover or a window of its
// own included, where no listener of the focus root beneath hears it.
struct PressWatch {
    ui::Subscription presses;
};

}  // namespace

void set_focus_visible(bool on, ui::App& app) {
    if (focus_visible(app) == on) return;
    if (on && !app.has_global<PressWatch>())
        app.set_global(PressWatch{app.observe_mouse_downs(
            [](const ui::MouseDownEvent&, ui::Window&, ui::App& a) { set_focus_visible(false, a); })});
    app.default_global<FocusVisible>().on = on;
    app.refresh_windows();
}

bool key_enables_focus_visible(std::string_view key) noexcept {
    static constexpr std::array<std::string_view, 12> modifiers{"fn",     "alt",    "win",     "ctrl",
                                                                "meta",   "shift",  "escape",  "option",
                                                                "control", "command", "windows", "function"};
    return std::find(modifiers.begin(), modifiers.end(), key) == modifiers.end();
}

bool shows_focus_ring(bool focused, const ui::App& app) { return focused && focus_visible(app); }

}  // namespace orvane::util
