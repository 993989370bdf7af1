/*
 * Works out where a tooltip goes, without keeping any state. A display is picked for the trigger,
 * then the placement resolver tries the requested side, flips to the opposite one if needed and
 * snaps the result to device pixels inside the bounds. A tip in its own window then has its box
 * grown to make room for the arrow. The placement that comes back can differ from the one asked
 * for, so later steps must use the returned one.
 */
#include "orvane/components/tooltip_geometry.hpp"

#include <cfloat>
#include <cmath>
#include <numbers>

#include "ui/app.hpp"
#include "ui/window.hpp"

namespace orvane {

namespace {

// Comparisons written out so NaN falls through to a bound instead of poisoning min/max.
float at_least(float v, float floor) noexcept { return v >= floor ? v : floor; }
// Expects lo <= hi. A NaN coordinate ends up at lo, the left or top edge, instead of spreading
// into the result.
float clamp_between(float v, float lo, float hi) noexcept {
    if (!(v >= lo)) return lo;
    if (v > hi) return hi;
    return v;
}

}  // namespace

// Mirrors the side and keeps the alignment, so flipping twice gives back the first value. A new
// placement needs a case for itself and one for its mirror, or it comes back unflipped.
TooltipPlacement flip_tooltip_placement(TooltipPlacement placement) noexcept {
    using P = TooltipPlacement;
    switch (placement) {
        case P::Top: return P::Bottom;
        case P::TopStart: return P::BottomStart;
        case P::TopLeft: return P::BottomLeft;
        case P::TopEnd: return P::BottomEnd;
        case P::TopRight: return P::BottomRight;
        case P::Bottom: return P::Top;
        case P::BottomStart: return P::TopStart;
        case P::BottomLeft: return P::TopLeft;
        case P::BottomEnd: return P::TopEnd;
        case P::BottomRight: return P::TopRight;
        case P::Left: return P::Right;
        case P::LeftTop: return P::RightTop;
        case P::LeftBottom: return P::RightBottom;
        case P::Right: return P::Left;
        case P::RightTop: return P::LeftTop;
        case P::RightBottom: return P::LeftBottom;
        case P::Start: return P::End;
        case P::StartTop: return P::EndTop;
        case P::StartBottom: return P::EndBottom;
        case P::End: return P::Start;
        case P::EndTop: return P::StartTop;
        case P::EndBottom: return P::StartBottom;
    }
    return placement;
}

// Rounds one coordinate to a whole device pixel without leaving the range, and returns it in the
// units it came in. With bounds 0 to 100 and scale 1.5, 10.3 becomes 15.45 pixels, rounds to 15
// and returns 10.
float snap_axis_inside(float value, float min_bound, float max_bound, float scale) noexcept {
    const float clamped = clamp_between(value, min_bound, max_bound);
    if (!std::isfinite(scale) || scale <= 0) return clamped;
    // The bounds are rounded inwards: at scale 1 a range of 0.5 to 10.2 allows pixels 1 to 10.
    float min_px = std::ceil(min_bound * scale);
    float max_px = std::floor(max_bound * scale);
    // The division can land a hair outside the range the multiplication came from.
    if (min_px / scale < min_bound) min_px += 1;
    if (max_px / scale > max_bound) max_px -= 1;
    // No whole pixel may fit: 10.2 to 10.8 at scale 1 gives 11 and 10. Staying in range then
    // counts for more than the pixel grid.
    if (!(min_px <= max_px)) return clamped;
    return clamp_between(std::round(clamped * scale), min_px, max_px) / scale;
}

// Switches to the opposite side only when the requested one overflows the bound and the opposite
// one fits. If neither fits, the requested side stays and the final clamp pushes the tip inwards,
// which can cover the trigger.
TooltipPopupPlacement resolve_tooltip_popup_placement(const ui::Bounds& trigger, ui::Size tip,
                                                      const ui::Bounds& bound, TooltipPlacement placement,
                                                      float offset, float scale) noexcept {
    const float tx = trigger.origin.x, ty = trigger.origin.y;
    const float tw = at_least(trigger.size.width, 0), th = at_least(trigger.size.height, 0);
    const float t_right = tx + tw, t_bottom = ty + th;
    const float w = at_least(tip.width, 1), h = at_least(tip.height, 1);
    const float b_left = bound.origin.x, b_top = bound.origin.y;
    const float b_right = b_left + at_least(bound.size.width, 0);
    const float b_bottom = b_top + at_least(bound.size.height, 0);

    // Position along the trigger's edge. Centred on a trigger at 100 that is 40 wide, a tip 100
    // wide starts at 100 + (40 - 100) / 2 = 70 and sticks out equally at both ends.
    const auto along = [&](float start, float end_edge, float length, float extent) {
        switch (placement.align()) {
            case PlacementAlign::Start: return start;
            case PlacementAlign::End: return end_edge - extent;
            case PlacementAlign::Center: return start + (length - extent) * 0.5f;
        }
        return start;
    };

    float x = 0, y = 0;
    bool flipped = false;
    if (placement.is_side()) {
        const float left_x = tx - offset - w;
        const float right_x = t_right + offset;
        if (placement.is_start_side()) {
            flipped = left_x < b_left && right_x + w <= b_right;
            x = flipped ? right_x : left_x;
        } else {
            flipped = right_x + w > b_right && left_x >= b_left;
            x = flipped ? left_x : right_x;
        }
        y = along(ty, t_bottom, th, h);
    } else {
        // Take a trigger at y 10, 20 high, a tip 32 high, offset 8 and a bound from 0 to 600.
        // above_y is -30 and does not fit; below_y is 38 and ends at 70, so Top becomes Bottom and
        // y is 38.
        const float above_y = ty - offset - h;
        const float below_y = t_bottom + offset;
        if (placement.is_above()) {
            flipped = above_y < b_top && below_y + h <= b_bottom;
            y = flipped ? below_y : above_y;
        } else {
            flipped = below_y + h > b_bottom && above_y >= b_top;
            y = flipped ? above_y : below_y;
        }
        x = along(tx, t_right, tw, w);
    }

    // The furthest origin at which the tip still ends inside the bound. For a tip larger than the
    // bound the range collapses to the near edge, so the overflow goes to the right or bottom.
    const float max_x = b_right - w >= b_left ? b_right - w : b_left;
    const float max_y = b_bottom - h >= b_top ? b_bottom - h : b_top;
    return {{snap_axis_inside(x, b_left, max_x, scale), snap_axis_inside(y, b_top, max_y, scale)},
            flipped ? flip_tooltip_placement(placement) : placement};
}

ui::Point position_tooltip_popup(const ui::Bounds& trigger, ui::Size tip, const ui::Bounds& bound,
                                 TooltipPlacement placement, float offset, float scale) noexcept {
    return resolve_tooltip_popup_placement(trigger, tip, bound, placement, offset, scale).origin;
}

// Turns the tip's box into that of the window holding it, with TOOLTIP_ARROW_SIZE added on the
// side facing the trigger. SeparateTooltipView::render pads that same side; the two must agree or
// the tip shifts inside its window.
ui::Bounds separate_popup_bounds(ui::Point tip_origin, ui::Size tip, TooltipPlacement placement, bool show_arrow,
                                 const ui::Bounds& monitor, float scale) noexcept {
    if (!show_arrow) return {tip_origin, tip};
    ui::Bounds out{tip_origin, tip};
    if (placement.is_side()) {
        out.size.width = tip.width + TOOLTIP_ARROW_SIZE;
        // Right of the trigger the arrow's room lies on the left, so the origin moves back by the
        // arrow size and the tip itself stays put. On the start side the extra width already grows
        // towards the trigger.
        if (!placement.is_start_side()) out.origin.x = tip_origin.x - TOOLTIP_ARROW_SIZE;
    } else {
        out.size.height = tip.height + TOOLTIP_ARROW_SIZE;
        if (!placement.is_above()) out.origin.y = tip_origin.y - TOOLTIP_ARROW_SIZE;
    }
    const float m_left = monitor.origin.x, m_top = monitor.origin.y;
    const float m_right = m_left + at_least(monitor.size.width, 0);
    const float m_bottom = m_top + at_least(monitor.size.height, 0);
    const float max_x = m_right - out.size.width >= m_left ? m_right - out.size.width : m_left;
    const float max_y = m_bottom - out.size.height >= m_top ? m_bottom - out.size.height : m_top;
    // The grown box can cross the monitor's edge although the tip alone fitted, so it is clamped
    // and snapped again.
    out.origin = {snap_axis_inside(out.origin.x, m_left, max_x, scale),
                  snap_axis_inside(out.origin.y, m_top, max_y, scale)};
    return out;
}

// In radians, with the arrow of a tip above its trigger as zero.
float arrow_rotation(TooltipPlacement placement) noexcept {
    constexpr float half_pi = std::numbers::pi_v<float> / 2;
    if (placement.is_side()) return placement.is_start_side() ? -half_pi : half_pi;
    return placement.is_above() ? 0.0f : std::numbers::pi_v<float>;
}

// The shift points from the tip towards the trigger: y grows downwards, so a tip above gets +4 and
// one below gets -4.
std::pair<float, float> entry_offset(TooltipPlacement placement) noexcept {
    if (placement.is_side()) return {placement.is_start_side() ? 4.0f : -4.0f, 0.0f};
    return {0.0f, placement.is_above() ? 4.0f : -4.0f};
}

// The margin gives way when the tip needs the room. A viewport 200 wide and a tip of 190 leave 5
// on each side, so the inset is 5 if the margin is larger. A tip wider than the viewport gets no
// inset.
ui::Bounds in_window_viewport_bounds(ui::Size viewport, ui::Size tip) noexcept {
    const float vw = at_least(viewport.width, 0), vh = at_least(viewport.height, 0);
    const float tw = at_least(tip.width, 0), th = at_least(tip.height, 0);
    const auto inset = [](float outer, float inner) {
        const float half = at_least((outer - inner) * 0.5f, 0);
        return half < TOOLTIP_VIEWPORT_MARGIN ? half : TOOLTIP_VIEWPORT_MARGIN;
    };
    const float ix = inset(vw, tw), iy = inset(vh, th);
    return {{ix, iy}, {at_least(vw - 2 * ix, 0), at_least(vh - 2 * iy, 0)}};
}

float in_window_tooltip_max_width(ui::Size viewport) noexcept {
    const float room = at_least(viewport.width - 2 * TOOLTIP_VIEWPORT_MARGIN, 0);
    return room < TOOLTIP_MAX_WIDTH ? room : TOOLTIP_MAX_WIDTH;
}

// Picks the display that the trigger overlaps most; own is the window's display and the fallback
// when the trigger touches none of them.
std::optional<ui::DisplayInfo> pick_trigger_display(const std::optional<ui::DisplayInfo>& own,
                                                    const std::vector<ui::DisplayInfo>& displays,
                                                    const ui::Bounds& trigger) noexcept {
    if (displays.empty()) return own;
    bool all_same = true;
    for (const ui::DisplayInfo& d : displays) all_same = all_same && d.bounds == displays.front().bounds;
    // With one display, or several with identical bounds, geometry cannot tell them apart, so own
    // decides.
    if (all_same) return own ? own : std::optional(displays.front());

    const float cx = trigger.origin.x + at_least(trigger.size.width, 0) * 0.5f;
    const float cy = trigger.origin.y + at_least(trigger.size.height, 0) * 0.5f;
    const ui::DisplayInfo* best = nullptr;
    float best_area = 0;
    bool best_centre = false;
    for (const ui::DisplayInfo& d : displays) {
        const ui::Bounds& b = d.bounds;
        const float w = at_least(std::fmin(trigger.origin.x + trigger.size.width, b.origin.x + b.size.width) -
                                     std::fmax(trigger.origin.x, b.origin.x),
                                 0);
        const float h = at_least(std::fmin(trigger.origin.y + trigger.size.height, b.origin.y + b.size.height) -
                                     std::fmax(trigger.origin.y, b.origin.y),
                                 0);
        const float area = w * h;
        const bool centre = cx >= b.origin.x && cx < b.origin.x + b.size.width && cy >= b.origin.y &&
                            cy < b.origin.y + b.size.height;
        // A trigger without area can still match through its centre.
        if (!(area > 0) && !centre) continue;
        const bool is_own = own && own->id == d.id;
        // A 100 by 20 trigger at x 1870 across displays that meet at 1920 covers 1000 on each. Its
        // centre, 1920, counts as inside the right display and outside the left one, so the right
        // one wins. If the centre does not settle a tie, own does.
        const bool replaces = !best || area > best_area ||
                              (std::fabs(area - best_area) <= FLT_EPSILON &&
                               ((centre && !best_centre) || (centre == best_centre && is_own)));
        if (replaces) {
            best = &d;
            best_area = area;
            best_centre = centre;
        }
    }
    return best ? std::optional(*best) : own;
}

ui::Bounds window_screen_bounds(const ui::Window& window) {
    return {window.platform_window().position(), window.viewport_size()};
}

// Goes by the window's centre; the half-open tests keep a centre on a shared edge from matching
// both neighbours. A centre that is off all displays gives the first one, and the result is empty
// only when there are no displays.
std::optional<ui::DisplayInfo> window_display(const ui::Window& window, ui::App& app) {
    const std::vector<ui::DisplayInfo> displays = app.platform().displays();
    if (displays.empty()) return std::nullopt;
    const ui::Bounds wb = window_screen_bounds(window);
    const float cx = wb.origin.x + wb.size.width * 0.5f, cy = wb.origin.y + wb.size.height * 0.5f;
    for (const ui::DisplayInfo& d : displays) {
        const ui::Bounds& b = d.bounds;
        if (cx >= b.origin.x && cx < b.origin.x + b.size.width && cy >= b.origin.y && cy < b.origin.y + b.size.height)
            return d;
    }
    return displays.front();
}

std::optional<ui::DisplayInfo> resolve_trigger_display(const ui::Window& window, const ui::Bounds& trigger_screen,
                                                       ui::App& app) {
    return pick_trigger_display(window_display(window, app), app.platform().displays(), trigger_screen);
}

}  // namespace orvane
