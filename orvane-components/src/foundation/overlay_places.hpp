#pragma once
// Where the panels of the open overlays lie, so that a press in one is outside for none of the others
// opened with it: menus sharing one open flag open in one frame, and each keeps its own presses. An
// overlay opened later, from inside another (a popover in a dialog), still closes on a press in the
// panel it was opened from.

#include <cstdint>

#include "orvane/components/overlay.hpp"
#include "ui/geometry.hpp"

namespace ui {
class App;
class Window;
}  // namespace ui

namespace orvane::util {

// Records, at its prepaint, where the open overlay's panel lies in the frame being built.
void place_overlay_panel(const OverlayToken& token, ui::Bounds bounds, const ui::Window& window, ui::App& app);
// Whether `position`, outside the token's panel, lies in the panel of another overlay of the window
// opened in the same frame as the token's (both drawn in the last frame).
[[nodiscard]] bool inside_other_overlay(const OverlayToken& token, ui::Point position, const ui::Window& window,
                                        ui::App& app);
// Whether the token's overlay is open and was opened in the same frame as the topmost one of its window
// (it is the topmost, or one of the menus sharing its open flag): Escape from its panel closes it.
[[nodiscard]] bool opened_with_topmost(const OverlayToken& token, const ui::Window& window, ui::App& app);
// Whether `position` lies in the panel of an open overlay of the window opened in frame `frame`.
[[nodiscard]] bool inside_overlay_opened_in(std::uint64_t frame, ui::Point position, const ui::Window& window,
                                            ui::App& app);

}  // namespace orvane::util
