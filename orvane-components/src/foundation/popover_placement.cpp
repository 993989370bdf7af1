/*
 * Places a popover panel next to its trigger, flips it when it does not fit, and can cap its
 * height to the room left. Plain functions do the geometry; the elements pass their results on
 * through shared cells. PopoverTriggerMeasure writes the trigger's bounds at prepaint,
 * PopoverPositioner reads them, places the panel and writes a PopoverResolved, and PopoverArrow
 * reads that to point at the trigger. Their prepaints must run in this order, or a stage works
 * with an empty or older cell. The chosen side can also go back to the render through a placement
 * handle.
 */
#include "orvane/components/popover_placement.hpp"

#include <algorithm>
#include <cmath>
#include <new>
#include <numbers>

#include "orvane/components/icons.hpp"
#include "orvane/theme/provider.hpp"
#include "ui/drawing/drawing.hpp"
#include "ui/window.hpp"

namespace orvane {

// In radians. The unturned icon serves a panel above its trigger, whose arrow hangs below the
// panel.
float PopoverSide::arrow_rotation() const noexcept {
    constexpr float pi = std::numbers::pi_v<float>;
    switch (value_) {
        case Top:
            return 0;
        case Bottom:
            return pi;
        case Left:
            return -pi / 2;
        case Right:
            return pi / 2;
    }
    return 0;
}

namespace popover {

namespace {

bool is_vertical(PopoverSide side) noexcept {
    return side == PopoverSide::Top || side == PopoverSide::Bottom;
}

// Where a panel `extent` long starts along an edge of the trigger that starts at `start` and is
// `length` long.
float aligned(PlacementAlign align, float start, float length, float extent) noexcept {
    // For a trigger from 100 to 140 and a panel 60 long this gives 100 for Start, 90 for Center
    // and 80 for End.
    switch (align) {
        case PlacementAlign::Start:
            return start;
        case PlacementAlign::Center:
            return start + length / 2 - extent / 2;
        case PlacementAlign::End:
            return start + length - extent;
    }
    return start;
}

// Raised to at least `low`, then lowered to at most `high`: with `high < low` the high end wins.
float clamp_into(float v, float low, float high) noexcept {
    return std::min(std::max(v, low), high);
}

}  // namespace

PopoverSide preferred_side(PopoverPlacement placement) noexcept {
    if (placement.is_side()) return placement.is_start_side() ? PopoverSide::Left : PopoverSide::Right;
    return placement.is_above() ? PopoverSide::Top : PopoverSide::Bottom;
}

// Grows the trigger's box up to the field's top, and down to its bottom only if asked; left edge
// and width stay the trigger's. With a trigger from 50 to 80 in a field from 30 to 100 the result
// runs from 30 to 80, or to 100 with below set.
ui::Bounds clear_of_label(const ui::Bounds& trigger, const std::optional<ui::Bounds>& field, bool below) noexcept {
    if (!field) return trigger;
    const float top = std::min(trigger.top(), field->top());
    const float bottom = below ? std::max(trigger.bottom(), field->bottom()) : trigger.bottom();
    return {{trigger.left(), top}, {trigger.size.width, bottom - top}};
}

// Free length between the trigger and the window edge on that side, less the margin for a capped
// panel. It is negative when the trigger reaches past that edge.
float available(PopoverSide side, const ui::Bounds& trigger, ui::Size viewport,
                bool constrain_height) noexcept {
    const float margin = constrain_height ? EDGE_MARGIN : 0;
    switch (side) {
        case PopoverSide::Top:
            return trigger.top() - margin;
        case PopoverSide::Bottom:
            return viewport.height - trigger.bottom() - margin;
        case PopoverSide::Left:
            return trigger.left() - margin;
        case PopoverSide::Right:
            return viewport.width - trigger.right() - margin;
    }
    return 0;
}

// The panel stays on its preferred side if it fits, flips if only the other side fits, and
// otherwise takes the side with more room. Needing 200 with 120 here and 150 there, it flips; on a
// tie it stays.
PopoverSide resolved_side(const PlacementOptions& options, const ui::Bounds& trigger, ui::Size panel,
                          ui::Size viewport, std::optional<PopoverSide> kept) noexcept {
    // A side kept from the last frame replaces the requested one as the preference, but with
    // should_flip it can still give way when it runs out of room.
    const PopoverSide preferred = kept.value_or(preferred_side(options.placement));
    if (!options.should_flip) return preferred;
    const PopoverSide other = preferred.opposite();
    const float needed = (is_vertical(preferred) ? panel.height : panel.width) + options.gap();
    const float room = available(preferred, trigger, viewport, options.constrain_height);
    const float other_room = available(other, trigger, viewport, options.constrain_height);
    if (needed <= room) return preferred;
    if (needed <= other_room) return other;
    return other_room > room ? other : preferred;
}

ui::Point origin(const PlacementOptions& options, PopoverSide side, const ui::Bounds& trigger, ui::Size panel,
                 ui::Size viewport, const std::optional<ui::Bounds>& clear) noexcept {
    const PlacementAlign align = options.placement.align();
    const float gap = options.gap();
    // Lined up with the trigger across; off the trigger and its label along.
    const ui::Bounds& off = clear ? *clear : trigger;
    ui::Point p;
    if (is_vertical(side)) {
        p.x = aligned(align, trigger.left(), trigger.size.width, panel.width);
        p.y = side == PopoverSide::Top ? off.top() - panel.height - gap : off.bottom() + gap;
    } else {
        p.y = options.cross_start ? trigger.top()
                                  : aligned(align, trigger.top(), trigger.size.height, panel.height);
        p.x = side == PopoverSide::Left ? off.left() - panel.width - gap : off.right() + gap;
    }

    // The cross axis always stays in the window; the main axis only where the panel may flip and is not
    // capped to its side (a capped panel already fits there; one kept whole moves over its trigger).
    const float inset = options.constrain_height ? EDGE_MARGIN : 0;
    // The outer max puts a panel larger than the window at the inset, so that its left and top
    // edges stay in view rather than its far ones.
    const float max_x = std::max(viewport.width - panel.width - inset, inset);
    const float max_y = std::max(viewport.height - panel.height - inset, inset);
    const bool clamp_main = options.should_flip && (!options.constrain_height || options.keep_whole);
    if (is_vertical(side) || clamp_main) p.x = clamp_into(p.x, inset, max_x);
    if (!is_vertical(side) || clamp_main) p.y = clamp_into(p.y, inset, max_y);
    return p;
}

float height_cap(const PlacementOptions& options, PopoverSide side, const ui::Bounds& trigger,
                 ui::Point natural_origin, ui::Size viewport) noexcept {
    // A panel kept whole may use the window's height less both margins. Above or below the trigger
    // the cap is the room on that side less the offset; beside it, what lies under the panel's
    // natural top. A negative result becomes 0, as the cap is passed to layout as a definite
    // height.
    const float cap = options.keep_whole   ? viewport.height - 2 * EDGE_MARGIN
                      : is_vertical(side) ? available(side, trigger, viewport, true) - options.offset
                                          : viewport.height - natural_origin.y - EDGE_MARGIN;
    return cap > 0 ? cap : 0;
}

// Centres the arrow on the trigger along the edge that faces it, but keeps it within the panel's
// extent, since the panel may have been shifted to stay in the window. For a panel smaller than
// the arrow, the max with left or top pins the arrow to the panel's start.
ui::Point arrow_origin(PopoverSide side, const ui::Bounds& trigger, const ui::Bounds& panel) noexcept {
    const float half = ARROW_SIZE / 2;
    const float max_x = std::max(panel.right() - ARROW_SIZE, panel.left());
    const float max_y = std::max(panel.bottom() - ARROW_SIZE, panel.top());
    const float x = clamp_into(trigger.center().x - half, panel.left(), max_x);
    const float y = clamp_into(trigger.center().y - half, panel.top(), max_y);
    switch (side) {
        case PopoverSide::Top:
            return {x, panel.bottom()};
        case PopoverSide::Bottom:
            return {x, panel.top() - ARROW_SIZE};
        case PopoverSide::Left:
            return {panel.right(), y};
        case PopoverSide::Right:
            return {panel.left() - ARROW_SIZE, y};
    }
    return {x, panel.top()};
}

// Points from the panel toward its trigger: y grows downward, so a panel above gets a positive y,
// and one on the start side a positive x.
std::pair<float, float> placement_entry_offset(PopoverPlacement placement) noexcept {
    if (placement.is_above()) return {0, ENTRY_TRAVEL};
    if (placement.is_side()) return {placement.is_start_side() ? ENTRY_TRAVEL : -ENTRY_TRAVEL, 0};
    return {0, -ENTRY_TRAVEL};
}

// Returns the cell the positioner writes to and the placement to render with. The cell is a shared
// pointer held in keyed state, so what PopoverPositioner::feed_back stores during prepaint is read
// here on the next render.
std::pair<ResolvedPlacementHandle, PopoverPlacement> field_placement_feedback(ui::Window& window,
                                                                              ui::App& app,
                                                                              const ui::ElementId& base,
                                                                              PopoverPlacement placement) {
    auto requested = util::state_slot<PopoverPlacement>(window, base, "requested-placement", placement);
    ResolvedPlacementHandle handle =
        window
            .keyed_state<ResolvedPlacementHandle>(
                element_id::scoped(base, "resolved-placement"),
                [] { return std::make_shared<std::optional<PopoverPlacement>>(); })
            .read(app);
    // A changed request makes the stored side stale; without the reset the old side would still
    // win in value_or below.
    if (requested.read(app) != placement) {
        requested.update(app, [&](PopoverPlacement& stored) { stored = placement; });
        handle->reset();
    }
    return {handle, handle->value_or(placement)};
}

// For a panel that is not shown nothing is handed out, and measured_field then leaves the field
// unwrapped. Otherwise both cells come from keyed state: one for the field's bounds, one for the
// side the open panel stands on.
std::optional<FieldPanelCells> field_panel_cells(ui::Window& window, ui::App& app, const ui::ElementId& base,
                                                 bool shown) {
    if (!shown) return std::nullopt;
    util::BoundsCell field = util::bounds_cell_slot(window, base, "field-bounds").read(app);
    util::SharedCell<KeptSide> kept =
        window
            .keyed_state<util::SharedCell<KeptSide>>(element_id::scoped(base, "kept-side"),
                                                     [] { return std::make_shared<KeptSide>(); })
            .read(app);
    return FieldPanelCells{std::move(field), std::move(kept)};
}

ui::AnyElement measured_field(ui::AnyElement field, const std::optional<FieldPanelCells>& cells) {
    if (!cells) return field;
    return ui::AnyElement(PopoverTriggerMeasure(std::move(field), cells->field));
}

}  // namespace popover

// ------------------------------------------------------------------------------------------ trigger measure

ui::layout::NodeId PopoverTriggerMeasure::request_layout(ui::Window& window, ui::App& app) {
    return child_.request_layout(window, app);
}

void PopoverTriggerMeasure::prepaint(ui::Bounds bounds, ui::Window& window, ui::App& app) {
    // A trigger scrolled out of the box it scrolls in anchors nothing: its panel would stand over what
    // lies around the box (a window's header) with nothing to point at. Unmeasured, it is not drawn
    // until the trigger shows again.
    const std::optional<ui::Bounds> shown =
        bounds.intersects(window.content_mask().bounds) ? std::optional(bounds) : std::nullopt;
    if (bounds_ && *bounds_ != shown) *bounds_ = shown;
    child_.prepaint_at(bounds, window, app);
}

void PopoverTriggerMeasure::paint(ui::Bounds, ui::Window& window, ui::App& app) {
    child_.paint(window, app);
}

// Tries itself first, then the wrapped child, so that wrapping an element does not hide it from a
// lookup by tag.
void* PopoverTriggerMeasure::find(const void* tag) noexcept {
    if (void* self = Element::find(tag)) return self;
    return child_.empty() ? nullptr : child_.get()->find(tag);
}

// ------------------------------------------------------------------------------------------ positioner

namespace {

// An absolutely placed flex box around the nodes: takes no room where it stands.
ui::layout::NodeId absolute_container(ui::Window& window, std::span<const ui::layout::NodeId> children) {
    ui::layout::Style style;
    style.display = ui::layout::Display::Flex;
    style.position = ui::layout::Position::Absolute;
    return window.request_layout(style, children);
}

template <class List>
ui::layout::NodeId lay_out_children(List& children, ui::Window& window, ui::App& app) {
    std::pmr::vector<ui::layout::NodeId> nodes(ui::FrameArena::current());
    nodes.reserve(children.size());
    for (ui::AnyElement& child : children) nodes.push_back(child.request_layout(window, app));
    return absolute_container(window, nodes);
}

}  // namespace

PopoverPositioner::PopoverPositioner(util::BoundsCell trigger, ResolvedCell resolved,
                                     PopoverPlacement placement, float offset, bool should_flip,
                                     bool has_arrow)
    : trigger_(std::move(trigger)), resolved_(std::move(resolved)) {
    options_.placement = placement;
    options_.offset = offset;
    options_.should_flip = should_flip;
    options_.has_arrow = has_arrow;
}

// Rebuilt in place rather than assigned: its child lists then take the other's frame arena with
// their buffers, where an assignment would move each child into this one's arena.
PopoverPositioner& PopoverPositioner::operator=(PopoverPositioner&& other) noexcept {
    // Without this test a self-assignment would move from an object it had just destroyed.
    if (this != &other) {
        this->~PopoverPositioner();
        ::new (static_cast<void*>(this)) PopoverPositioner(std::move(other));
    }
    return *this;
}

// Like the setters below, changes the object in place and returns it as an rvalue reference. A
// chain that starts from a temporary must be moved into a value within the same expression, or the
// reference dangles.
PopoverPositioner&& PopoverPositioner::with_resolved_placement(ResolvedPlacementHandle handle) && {
    resolved_placement_ = std::move(handle);
    return std::move(*this);
}
PopoverPositioner&& PopoverPositioner::constrain_height(bool on) && {
    options_.constrain_height = on;
    return std::move(*this);
}
// Matters together with constrain_height: the cap is then taken from the whole window, and a panel
// that may flip can also be moved over its trigger to fit.
PopoverPositioner&& PopoverPositioner::keep_whole(bool on) && {
    options_.keep_whole = on;
    return std::move(*this);
}
// Applies to panels on the left or right: their tops line up with the trigger's, whatever the
// alignment.
PopoverPositioner&& PopoverPositioner::cross_start(bool on) && {
    options_.cross_start = on;
    return std::move(*this);
}
// Takes effect only with constrain_height, since the width is passed in the measurements made for
// a capped panel.
PopoverPositioner&& PopoverPositioner::match_trigger_width(bool on) && {
    match_trigger_width_ = on;
    return std::move(*this);
}
PopoverPositioner&& PopoverPositioner::field_panel(FieldPanelCells cells) && {
    field_ = std::move(cells);
    return std::move(*this);
}

ui::layout::NodeId PopoverPositioner::request_layout(ui::Window& window, ui::App& app) {
    return lay_out_children(children_, window, app);
}

// Hands the side used to the next render. If a request for Bottom flips to Top, the first frame
// was drawn for Bottom, so Top is stored and a refresh follows; the next prepaint finds Top stored
// and returns early. The request is reduced to its side first, so its alignment alone causes no
// refresh.
void PopoverPositioner::feed_back(PopoverSide side, ui::Window& window) const {
    if (!resolved_placement_ || !*resolved_placement_) return;
    std::optional<PopoverPlacement>& stored = **resolved_placement_;
    if (stored == side.placement()) return;
    // Before the first resolve the render took the requested side: when that is the side used, this
    // frame was already right.
    const PopoverPlacement drawn = stored.value_or(popover::preferred_side(options_.placement).placement());
    stored = side.placement();
    if (drawn != side.placement()) window.refresh();  // exactly one more frame, whose render reads the side
}

// The steps build on each other: the side depends on the natural size, the cap on the side, and
// the final position on the capped size.
void PopoverPositioner::prepaint(ui::Bounds bounds, ui::Window& window, ui::App& app) {
    // Cleared before the early returns, so a panel without a measured trigger is not painted on
    // the strength of an earlier prepaint.
    placed_ = false;
    if (children_.empty() || !trigger_ || !trigger_->has_value()) return;
    const ui::Bounds trigger = **trigger_;
    const ui::Size viewport = window.viewport_size();
    ui::AnyElement& panel = children_.front();
    const ui::layout::NodeId node = panel.layout_node();
    ui::layout::Engine& engine = window.layout_engine();
    using Space = ui::layout::AvailableSpace;
    const Space width_space =
        match_trigger_width_ ? Space::definite(trigger.size.width) : Space::max_content();

    // A capped panel is measured again as a root of its own: the normal layout may have squeezed it.
    if (options_.constrain_height) engine.compute(node, width_space, Space::max_content());
    const ui::Size natural = window.layout_box(node).size;
    std::optional<ui::Bounds> clear;
    std::optional<PopoverSide> kept;
    if (field_) {
        clear = popover::clear_of_label(trigger, field_->field ? *field_->field : std::nullopt, field_->clear_below);
        // Still open, and asked for the same placement: the side it opened on stands.
        const KeptSide& k = *field_->kept;
        // Placed in the frame just before this one means open without a gap. A panel last placed
        // in frame 41 keeps its side in 42, but one shown again in 50 is resolved anew. This keeps
        // a panel whose size changes while open from jumping back to the requested side.
        if (k.side && k.requested == options_.placement && k.placed_frame + 1 == window.frame_count())
            kept = k.side;
    }
    const PopoverSide side =
        popover::resolved_side(options_, clear.value_or(trigger), natural, viewport, kept);
    // Saves the side the panel opened on, even if this frame had to flip from it, so the panel
    // returns there once it fits again. The frame number is renewed each time to keep the run
    // unbroken.
    if (field_) *field_->kept = {kept.value_or(side), options_.placement, window.frame_count()};
    feed_back(side, window);

    ui::Size size = natural;
    if (options_.constrain_height) {
        const ui::Point natural_origin = popover::origin(options_, side, trigger, natural, viewport, clear);
        const float cap =
            popover::height_cap(options_, side, clear.value_or(trigger), natural_origin, viewport);
        engine.compute(node, width_space, Space::definite(cap));
        // The origin is computed again from this size. Above a trigger whose top is at 300, with a
        // gap of 4, a natural height of 500 would start at -204, while one capped to 280 starts at
        // 16.
        size = window.layout_box(node).size;
    }
    const ui::Point at = popover::origin(options_, side, trigger, size, viewport, clear);
    // Written before the panel's own prepaint, so that an arrow inside the panel finds this
    // frame's geometry.
    if (resolved_) *resolved_ = PopoverResolved{trigger, {at, size}, side};
    // Moved from where the positioner itself was laid out, so an offset the panel gives itself (the
    // relative slide of an entry motion) rides along.
    const ui::Point shift = {std::round(at.x - bounds.origin.x), std::round(at.y - bounds.origin.y)};
    panel.prepaint(bounds.origin + shift, window, app);
    placed_ = true;
}

void PopoverPositioner::paint(ui::Bounds, ui::Window& window, ui::App& app) {
    if (placed_) children_.front().paint(window, app);
}

// ------------------------------------------------------------------------------------------ arrow

// Rebuilt in place rather than assigned: its child lists then take the other's frame arena with
// their buffers, where an assignment would move each child into this one's arena.
PopoverArrow& PopoverArrow::operator=(PopoverArrow&& other) noexcept {
    if (this != &other) {
        this->~PopoverArrow();
        ::new (static_cast<void*>(this)) PopoverArrow(std::move(other));
    }
    return *this;
}

// The cell should be the one the positioner writes to; while it is missing or empty the arrow is
// not painted. The background tints only the default arrow.
void PopoverArrow::attach(ResolvedCell resolved, ui::Hsla background) {
    resolved_ = std::move(resolved);
    background_ = background;
}

ui::layout::NodeId PopoverArrow::request_layout(ui::Window& window, ui::App& app) {
    leaves_.clear();
    // Children given by the caller replace the default arrow, and only the first of them is placed
    // at prepaint, unturned, for whichever side is used.
    custom_ = !children_.empty();
    if (custom_) {
        leaves_ = std::move(children_);
        children_.clear();
    } else {
        const ui::Hsla tint = background_.value_or(ActiveTheme::colors(app).overlay.background);
        // The side is read only at prepaint, after layout, so one turned arrow per side is laid
        // out and prepaint picks one by index. PopoverSide::ALL must therefore list the sides in
        // the order of index().
        for (PopoverSide side : PopoverSide::ALL) {
            leaves_.emplace_back(ui::div()
                                     .absolute()
                                     .w(ui::px(popover::ARROW_SIZE))
                                     .h(ui::px(popover::ARROW_SIZE))
                                     .child(ui::Svg()
                                                .path(icons::TOOLTIP_ARROW)
                                                .color(tint)
                                                .rotate(side.arrow_rotation())
                                                .w(ui::px(popover::ARROW_SIZE))
                                                .h(ui::px(popover::ARROW_SIZE))));
        }
    }
    return lay_out_children(leaves_, window, app);
}

void PopoverArrow::prepaint(ui::Bounds bounds, ui::Window& window, ui::App& app) {
    painted_.reset();
    if (!resolved_ || !resolved_->has_value() || leaves_.empty()) return;
    const PopoverResolved& r = **resolved_;
    const std::size_t index = custom_ ? 0 : r.side.index();
    ui::AnyElement& leaf = leaves_[index];
    const ui::layout::LayoutBox& box = window.layout_box(leaf.layout_node());
    const ui::Point laid = bounds.origin + box.position;
    const ui::Point target = popover::arrow_origin(r.side, r.trigger, r.panel);
    // A whole-number shift keeps the fraction of the laid-out position: from 10.3 to a target of
    // 50.6 the shift is 40, and the leaf lands at 50.3.
    const ui::Point shift = {std::round(target.x - laid.x), std::round(target.y - laid.y)};
    leaf.prepaint_at({laid + shift, box.size}, window, app);
    painted_ = index;
}

void PopoverArrow::paint(ui::Bounds, ui::Window& window, ui::App& app) {
    if (painted_) leaves_[*painted_].paint(window, app);
}

// ------------------------------------------------------------------------------------------ constructors

namespace popover {

namespace {

// Common base of the constructors below: free to flip, without an arrow, and with its height
// capped. Without a handle the panel still flips, but the render is not told which side was used.
PopoverPositioner capped(util::BoundsCell trigger, PopoverPlacement placement, float offset,
                         std::optional<ResolvedPlacementHandle> handle, ui::AnyElement panel) {
    PopoverPositioner p(std::move(trigger), std::make_shared<std::optional<PopoverResolved>>(), placement,
                        offset, true, false);
    if (handle)
        return std::move(p)
            .constrain_height(true)
            .with_resolved_placement(std::move(*handle))
            .child(std::move(panel));
    return std::move(p).constrain_height(true).child(std::move(panel));
}

}  // namespace

PopoverPositioner scrollable_popover(util::BoundsCell trigger, PopoverPlacement placement,
                                     ui::AnyElement panel) {
    return capped(std::move(trigger), placement, SCROLLABLE_OFFSET, std::nullopt, std::move(panel));
}

PopoverPositioner scrollable_popover_with_resolved_placement(util::BoundsCell trigger,
                                                             PopoverPlacement placement,
                                                             std::optional<ResolvedPlacementHandle> handle,
                                                             ui::AnyElement panel) {
    return capped(std::move(trigger), placement, SCROLLABLE_OFFSET, std::move(handle), std::move(panel));
}

PopoverPositioner popover_with_resolved_placement(util::BoundsCell trigger, PopoverPlacement placement,
                                                  float offset, std::optional<ResolvedPlacementHandle> handle,
                                                  ui::AnyElement panel) {
    return capped(std::move(trigger), placement, offset, std::move(handle), std::move(panel));
}

PopoverPositioner scrollable_field_popover_with_resolved_placement(
    util::BoundsCell trigger, PopoverPlacement placement, std::optional<ResolvedPlacementHandle> handle,
    ui::AnyElement panel) {
    return capped(std::move(trigger), placement, SCROLLABLE_OFFSET, std::move(handle), std::move(panel))
        .match_trigger_width(true);
}

// Prefers the right, can flip to the left when short of room, and starts level with the trigger's
// top unless the window's edge moves it.
PopoverPositioner scrollable_submenu_popover(util::BoundsCell trigger, ui::AnyElement panel) {
    return capped(std::move(trigger), PopoverPlacement::Right, SCROLLABLE_OFFSET, std::nullopt,
                  std::move(panel))
        .cross_start(true);
}

}  // namespace popover

}  // namespace orvane
