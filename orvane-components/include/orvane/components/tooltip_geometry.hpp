#pragma once
// Where a tooltip's tip goes: beside its trigger inside a bounding rectangle (a monitor's work area for
// a tip in a pop-up window of its own, the viewport for a tip drawn inside the owning window), when
// it flips to the other side, how it lands on the device-pixel grid, how much room a pop-up needs for
// the arrow, which way the arrow turns and from where the tip slides in. Everything but
// `resolve_trigger_display` is a pure function of plain values. Coordinates are 32-bit floats; NaN
// input is clamped through like any other value and never stops the program.

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "orvane/types.hpp"
#include "ui/geometry.hpp"
#include "ui/platform.hpp"

namespace ui {
class App;
class Window;
}  // namespace ui

namespace orvane {

using TooltipPlacement = Placement;

// The edge of the square arrow image, and the overhang a pop-up reserves for it.
inline constexpr float TOOLTIP_ARROW_SIZE = 12;
// The width cap of a tip, padding and border included.
inline constexpr float TOOLTIP_MAX_WIDTH = 320;
// The smallest inset between an in-window tip and the viewport's edges.
inline constexpr float TOOLTIP_VIEWPORT_MARGIN = 8;
// The draw priority of an in-window tip: above the floating panels' 0, so a tip opened inside a
// popover or menu paints over it.
inline constexpr int TOOLTIP_DEFERRED_PRIORITY = 10;

// The placement on the opposite side of the same axis, keeping its alignment.
[[nodiscard]] TooltipPlacement flip_tooltip_placement(TooltipPlacement placement) noexcept;

// `value` clamped into [min_bound, max_bound] and put on the device-pixel grid of `scale` when a grid
// pixel fits inside the range; a scale that is not finite and positive only clamps.
[[nodiscard]] float snap_axis_inside(float value, float min_bound, float max_bound, float scale) noexcept;

struct TooltipPopupPlacement {
    ui::Point origin;
    TooltipPlacement placement;
    friend bool operator==(const TooltipPopupPlacement&, const TooltipPopupPlacement&) = default;
};

// The tip's top-left corner and the placement used: the preferred side unless it overflows and the
// opposite side fits; the cross axis slides inside the bound, and a tip larger than the bound is
// pinned at its left or top edge.
[[nodiscard]] TooltipPopupPlacement resolve_tooltip_popup_placement(const ui::Bounds& trigger, ui::Size tip,
                                                                    const ui::Bounds& bound,
                                                                    TooltipPlacement placement, float offset,
                                                                    float scale) noexcept;
// The same computation's origin alone, for presenters written outside the library.
[[nodiscard]] ui::Point position_tooltip_popup(const ui::Bounds& trigger, ui::Size tip, const ui::Bounds& bound,
                                               TooltipPlacement placement, float offset, float scale) noexcept;

// The rectangle of a pop-up window carrying the tip and, with the arrow, its overhang on the side
// facing the trigger; kept inside the monitor.
[[nodiscard]] ui::Bounds separate_popup_bounds(ui::Point tip_origin, ui::Size tip, TooltipPlacement placement,
                                               bool show_arrow, const ui::Bounds& monitor, float scale) noexcept;

// The arrow image's rotation in radians (its apex points down unrotated), so it points at the trigger.
[[nodiscard]] float arrow_rotation(TooltipPlacement placement) noexcept;
// Where the entry slide starts, in pixels; 0 means no slide on that axis.
[[nodiscard]] std::pair<float, float> entry_offset(TooltipPlacement placement) noexcept;

// The rectangle bounding an in-window tip: the viewport less a margin that shrinks as the tip nears
// the viewport's size.
[[nodiscard]] ui::Bounds in_window_viewport_bounds(ui::Size viewport, ui::Size tip) noexcept;
// The width cap of an in-window tip: the viewport less both margins, within [0, TOOLTIP_MAX_WIDTH].
[[nodiscard]] float in_window_tooltip_max_width(ui::Size viewport) noexcept;

// The display a trigger belongs to, given the window's own display and all displays: the one with the
// largest share of the trigger, ties going to the one holding its centre, then to the window's own.
[[nodiscard]] std::optional<ui::DisplayInfo> pick_trigger_display(const std::optional<ui::DisplayInfo>& own,
                                                                  const std::vector<ui::DisplayInfo>& displays,
                                                                  const ui::Bounds& trigger) noexcept;
// The window's bounds in desktop coordinates.
[[nodiscard]] ui::Bounds window_screen_bounds(const ui::Window& window);
// The display the window is on: the one holding its centre, else the first.
[[nodiscard]] std::optional<ui::DisplayInfo> window_display(const ui::Window& window, ui::App& app);
[[nodiscard]] std::optional<ui::DisplayInfo> resolve_trigger_display(const ui::Window& window,
                                                                     const ui::Bounds& trigger_screen,
                                                                     ui::App& app);

}  // namespace orvane
