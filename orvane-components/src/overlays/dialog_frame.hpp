#pragma once
// The frame the full-window dialogs share: the phase and focus steps every render starts with, the icon
// box and heading, the scrim and the panel in their entry and exit motions, the close triggers pinned to
// the panel's corner, and the overlay root's Tab trap, Escape, styling and window-wide layer. Each
// dialog keeps its own layout and lays these pieces into it.

#include <optional>
#include <string_view>
#include <vector>

#include "orvane/components/anim.hpp"
#include "orvane/components/dialog.hpp"
#include "orvane/components/modal.hpp"
#include "orvane/components/overlay.hpp"
#include "orvane/components/sx.hpp"
#include "orvane/types.hpp"
#include "ui/element.hpp"
#include "ui/events.hpp"

namespace orvane {

struct ThemeColors;

namespace modal {

// The ids of the four motion runs, scoped under the dialog's id.
struct MotionNames {
    std::string_view backdrop_in;
    std::string_view backdrop_out;
    std::string_view panel_in;
    std::string_view panel_out;
};

// A dialog being drawn this frame: open, or exiting for `exit_ms`.
struct DialogFrame {
    OverlayToken token;
    ui::FocusHandle focus;
    bool exiting = false;
};

// The first two steps of every render: the overlay phase under "phase" (exiting for `exit_ms` after a
// close) and, while drawn, the claim of the focus under "focus". Closed: the focus goes back to its
// first holder and there is nothing to draw.
[[nodiscard]] std::optional<DialogFrame> begin_dialog(const ui::ElementId& id, bool is_open, std::uint64_t exit_ms,
                                                      ui::Window& window, ui::App& app);

// `on_close` with the reason, then `on_open_change(false)`; empty when neither is set.
[[nodiscard]] OnClose dismissal(const OnClose& on_close, const OnOpenChange& on_open_change);

// A 40 px box with a 20 px glyph: the role's soft fill and soft foreground, or without a role the plain
// default colour and the foreground.
[[nodiscard]] ui::Div icon_box(const ui::SharedString& path, std::optional<Color> role, const ThemeColors& colors,
                               ui::App& app);
// A dialog's heading: 16 px on a 24 px line, medium weight.
[[nodiscard]] ui::Div heading(const ui::SharedString& title);

// Each trigger in its own wrapper, 16 px from the panel's top and right edges.
void pin_close_triggers(ui::Div& panel, std::vector<ui::AnyElement>& triggers);
// The dialog takes the focus on its own handle when it opens, and holds it until Tab reaches a control
// inside: meanwhile the panel wears the ring, so a dialog opened from the keyboard shows where the
// focus is. Painted as the panel's shadow, after its own, so the panel's clip leaves it whole; a panel
// that fills the window, which has no outside to show, wears it inside its edge.
[[nodiscard]] ui::Div ring_while_holding_focus(ui::Div panel, const DialogFrame& frame, bool fills_window,
                                               const ui::Window& window, const ui::App& app);
// A press outside the panel reports `Backdrop` through `dismiss`.
[[nodiscard]] ui::Div dismiss_on_outside_press(ui::Div panel, const OverlayToken& token, const OnClose& dismiss);

// A root filling its container (id `root_id`), tracking the dialog's focus, with `margin` of padding:
// a column that puts the panel at the top, the bottom or the centre, centred across.
[[nodiscard]] ui::Div placed_root(ui::ElementId root_id, ModalPlacement placement, float margin,
                                  const ui::FocusHandle& focus);

// The scrim filling the root (id "backdrop"), fading in, or out while exiting, with the dialog's motions.
[[nodiscard]] ui::AnyElement scrim(const ui::ElementId& id, Backdrop backdrop, bool exiting, const MotionNames& names,
                                   const ThemeColors& colors, ui::App& app, const Motion& in = Motion::BACKDROP_IN,
                                   const Motion& out = Motion::BACKDROP_OUT);
// The panel zooming in, or out while exiting.
[[nodiscard]] ui::AnyElement panel_motion(ui::Div panel, const ui::ElementId& id, const ZoomBox& zoom, bool exiting,
                                          const MotionNames& names, ui::App& app);

// A layer over the whole root whose paint registers, for this frame, window-wide capture-phase
// listeners of pointer moves and left-button releases: a pull keeps following the pointer anywhere in
// the window, also beyond the moving panel's edge, and ends wherever the button is let go.
[[nodiscard]] ui::AnyElement drag_capture_layer(ui::Listener<ui::MouseMoveEvent> on_move,
                                                ui::Listener<ui::MouseUpEvent> on_release);

// The root's last steps: Tab cycles inside `focus`, Escape reports through `keyboard` when it is set,
// the caller's styling goes on last, and the root becomes a layer over the whole window that, until
// the exit starts, keeps every pointer event outside the dialog's parts from the page beneath.
[[nodiscard]] ui::AnyElement finish_overlay(ui::Div root, const DialogFrame& frame, const OnClose& keyboard,
                                            const util::Sx& sx, ui::Window& window);

}  // namespace modal
}  // namespace orvane
