#pragma once
// The tooltip's bubble and the element that places an in-window bubble. `build_tooltip_surface` turns a
// description of the tip into an element: it measures the text, keeps a short label on one line at its
// natural width, wraps longer text at the width cap, gives break opportunities only to tokens that
// cannot fit a line, and hangs the arrow off the side facing the trigger. `TooltipPositioner` carries
// an in-window tip: it takes no room, measures the tip, places it inside the viewport with the
// tooltip geometry and reports the placement used, so the next frame draws the arrow on that side.

#include <cstdint>
#include <functional>
#include <memory_resource>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "orvane/components/popover_placement.hpp"
#include "orvane/components/records.hpp"
#include "orvane/components/tooltip_geometry.hpp"
#include "ui/arena.hpp"
#include "ui/color.hpp"
#include "ui/element.hpp"
#include "ui/element_id.hpp"
#include "ui/shared_string.hpp"

namespace orvane {

struct TooltipSurfaceSpec {
    const ui::ElementId& key;
    ui::SharedString content;
    std::optional<ui::AnyElement> body;
    float radius = 0;
    float padding = 8;
    float text_size = 12;
    float max_width = TOOLTIP_MAX_WIDTH;  // of the whole surface; below 0 counts as 0
    std::optional<ui::Hsla> background;   // else the theme's overlay background
    std::optional<ui::Hsla> foreground;   // else the theme's overlay foreground
    bool show_arrow = false;
    TooltipPlacement placement = TooltipPlacement::Top;
};

// The key under which a tooltip keeps the measured size of a presented text tip.
struct TooltipMeasureKey {
    ui::SharedString content;
    float padding = 0;
    float text_size = 0;
    float hairline_width = 0;
    ui::SharedString font;
    std::uint32_t scale_factor_bits = 0;
    friend bool operator==(const TooltipMeasureKey&, const TooltipMeasureKey&) = default;
};

// The widest line of the text in the window's current font at `text_size`.
[[nodiscard]] float measure_tooltip_text_width(ui::Window& window, std::string_view text, float text_size);
// Twice the border width when the theme draws overlay hairlines, else 0.
[[nodiscard]] float tooltip_hairline_width(const ui::App& app);

// The surface, with the element id scoped "tip" of the key; the caller adds the accessible role.
[[nodiscard]] ui::Div build_tooltip_surface(TooltipSurfaceSpec spec, ui::Window& window, ui::App& app);

class TooltipPositioner final : public ui::Element {
public:
    TooltipPositioner(util::BoundsCell trigger, ResolvedPlacementHandle resolved_placement,
                      TooltipPlacement requested_placement, TooltipPlacement built_placement, float offset,
                      ui::AnyElement child);

    ui::layout::NodeId request_layout(ui::Window& window, ui::App& app) override;
    void prepaint(ui::Bounds bounds, ui::Window& window, ui::App& app) override;
    void paint(ui::Bounds bounds, ui::Window& window, ui::App& app) override;

private:
    util::BoundsCell trigger_;
    ResolvedPlacementHandle resolved_placement_;
    TooltipPlacement requested_placement_;
    TooltipPlacement built_placement_;
    float offset_;
    ui::AnyElement container_;
    bool placed_ = false;
};

}  // namespace orvane
