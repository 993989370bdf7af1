/*
 * Builds the visible surface of a tooltip and places it against its trigger while the frame is
 * laid out and painted. The surface gets its width from the measured text plus padding and
 * hairline, up to a cap, and carries its arrow on the edge facing the trigger. The positioner
 * wraps a finished surface, measures it in prepaint, when the trigger's bounds are known, and
 * resolves a placement within the window. It stores the side it used in a shared handle and, if
 * the surface was built for another side, asks for one more frame. Paint draws only what prepaint
 * has placed.
 */
#include "orvane/components/tooltip_surface.hpp"

#include <span>
#include <vector>

#include "orvane/components/field_chrome.hpp"
#include "orvane/components/icons.hpp"
#include "orvane/element_id.hpp"
#include "orvane/theme/metrics.hpp"
#include "orvane/theme/provider.hpp"
#include "ui/drawing/drawing.hpp"
#include "ui/text/text_elements.hpp"
#include "ui/window.hpp"

namespace orvane {

float measure_tooltip_text_width(ui::Window& window, std::string_view text, float text_size) {
    return util::shape_multiline_max_width(text, window.text_style().font_family, text_size, window);
}

// Counts the border on both sides, so a border width of 1 gives 2. Without a hairline it is 0,
// matching the surface, which then draws no border.
float tooltip_hairline_width(const ui::App& app) {
    const LayoutTheme& layout = ActiveTheme::layout(app);
    return layout.overlay_hairline ? layout.border_width * 2 : 0.0f;
}

namespace {

// The arrow box, outside the surface's edge that faces the trigger, the glyph turned to point at it.
ui::Div surface_arrow(TooltipPlacement placement, ui::Hsla tint) {
    ui::Div box = ui::div().absolute().flex();
    const PlacementAlign align = placement.align();
    if (placement.is_side()) {
        // An inset of 100 percent puts the box just past the opposite edge: `left` at 100 percent
        // starts it at the surface's right edge, where the trigger is when the tooltip sits to its
        // left.
        if (placement.is_start_side()) {
            box.left(ui::percent(100));
        } else {
            box.right(ui::percent(100));
        }
        if (align == PlacementAlign::Start) box.top(ui::px(0));
        if (align == PlacementAlign::End) box.bottom(ui::px(0));
        // Pinning both ends stretches the box over the surface's full height, so the glyph can be
        // centred without knowing that height.
        if (align == PlacementAlign::Center) box.top(ui::px(0)).bottom(ui::px(0)).items_center();
    } else {
        if (placement.is_above()) {
            box.top(ui::percent(100));
        } else {
            box.bottom(ui::percent(100));
        }
        if (align == PlacementAlign::Start) box.left(ui::px(0));
        if (align == PlacementAlign::End) box.right(ui::px(0));
        if (align == PlacementAlign::Center) box.left(ui::px(0)).right(ui::px(0)).justify_center();
    }
    box.child(ui::Svg()
                  .path(icons::TOOLTIP_ARROW)
                  .color(tint)
                  .rotate(arrow_rotation(placement))
                  .w(ui::px(TOOLTIP_ARROW_SIZE))
                  .h(ui::px(TOOLTIP_ARROW_SIZE)));
    return box;
}

}  // namespace

ui::Div build_tooltip_surface(TooltipSurfaceSpec spec, ui::Window& window, ui::App& app) {
    const ThemeColors& colors = ActiveTheme::colors(app);
    const LayoutTheme& layout = ActiveTheme::layout(app);
    const ui::Hsla fill = spec.background.value_or(colors.overlay.background);
    const ui::Hsla text = spec.foreground.value_or(colors.overlay.foreground);
    const float line_height = util::leading_for(spec.text_size).value_or(16.0f);
    // Widths here are outer widths, so the padding and border of both sides are added to the text:
    // padding 8 and a border of 1 add 18.
    const float chrome_width = 2 * spec.padding + tooltip_hairline_width(app);
    // A negative cap becomes 0, and so does NaN, for which the comparison is false.
    const float max_width = spec.max_width >= 0 ? spec.max_width : 0.0f;

    ui::Div surface = ui::div()
                          .id(element_id::scoped(spec.key, "tip"))
                          .relative()
                          .flex_shrink_0()
                          .p(ui::px(spec.padding))
                          .rounded(spec.radius)
                          .bg(fill)
                          .text_color(text)
                          .text_size(spec.text_size)
                          .line_height(ui::LineHeight::pixels(line_height));
    // A custom body is only capped, not measured, and replaces `content` altogether.
    if (spec.body) {
        surface.max_w(ui::px(max_width)).child(std::move(*spec.body));
    } else {
        // A text wider than the cap wraps at exactly the cap, a word too long for a line breaking
        // between grapheme clusters.
        const float natural = measure_tooltip_text_width(window, spec.content, spec.text_size) + chrome_width;
        // With a cap of 200 and 18 of chrome, text 182 wide stays on one line in a box of 200,
        // while text 183 wide wraps. Forbidding wraps in the first case keeps a small rounding
        // difference in layout from breaking the line.
        if (natural <= max_width) {
            surface.w(ui::px(natural)).whitespace_nowrap();
        } else {
            surface.w(ui::px(max_width)).break_words();
        }
        surface.child(ui::Text(spec.content));
    }
    if (layout.overlay_hairline) surface.border(layout.border_width).border_color(*layout.overlay_hairline);
    surface.shadow(ui::BoxShadows(std::span<const ui::BoxShadow>(layout.overlay_shadow)));
    if (spec.show_arrow) surface.child(surface_arrow(spec.placement, fill));
    return surface;
}

TooltipPositioner::TooltipPositioner(util::BoundsCell trigger, ResolvedPlacementHandle resolved_placement,
                                     TooltipPlacement requested_placement, TooltipPlacement built_placement,
                                     float offset, ui::AnyElement child)
    : trigger_(std::move(trigger)),
      resolved_placement_(std::move(resolved_placement)),
      requested_placement_(requested_placement),
      built_placement_(built_placement),
      offset_(offset),
      container_(ui::div().flex().flex_row().child(std::move(child))) {}

// The absolute outer node keeps the tooltip from taking space among its siblings.
ui::layout::NodeId TooltipPositioner::request_layout(ui::Window& window, ui::App& app) {
    const ui::layout::NodeId node = container_.request_layout(window, app);
    ui::layout::Style style;
    style.display = ui::layout::Display::Flex;
    style.position = ui::layout::Position::Absolute;
    return window.request_layout(style, std::span<const ui::layout::NodeId>(&node, 1));
}

void TooltipPositioner::prepaint(ui::Bounds, ui::Window& window, ui::App& app) {
    // Cleared first, so a frame without trigger bounds skips paint instead of painting a container
    // that was not prepainted.
    placed_ = false;
    if (!trigger_ || !trigger_->has_value()) return;
    using Space = ui::layout::AvailableSpace;
    const ui::layout::NodeId node = container_.layout_node();
    // Laid out again on its own at max-content, so the size reflects what the tooltip wants and
    // not the space around its node. The box must be read after this call.
    window.layout_engine().compute(node, Space::max_content(), Space::max_content());
    const ui::layout::LayoutBox& box = window.layout_box(node);
    const ui::Size tip = box.size;
    const ui::Bounds bound = in_window_viewport_bounds(window.viewport_size(), tip);
    const TooltipPopupPlacement placed = resolve_tooltip_popup_placement(
        **trigger_, tip, bound, requested_placement_, offset_, window.scale_factor());
    if (resolved_placement_ && *resolved_placement_ != placed.placement) *resolved_placement_ = placed.placement;
    // The next frame builds the surface (arrow, slide) for the side actually used.
    if (placed.placement != built_placement_) window.defer([](ui::Window& w, ui::App&) { w.refresh(); });
    // The container's own layout position is taken off because prepaint expects an offset: for an
    // origin of (100, 50) and a box at (4, 0) the offset is (96, 50).
    container_.prepaint(placed.origin - box.position, window, app);
    placed_ = true;
}

void TooltipPositioner::paint(ui::Bounds, ui::Window& window, ui::App& app) {
    if (placed_) container_.paint(window, app);
}

}  // namespace orvane
