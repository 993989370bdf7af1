/*
 * Carries boxes through the passes of a frame: request_layout builds layout nodes from the
 * children up, prepaint turns the resulting boxes into window positions and hitboxes, and paint
 * registers input and draws. AnyElement holds one element and remembers its node and bounds
 * between passes; Div does most of the work. What prepaint stores in hitbox_, identity_,
 * dispatch_node_ and scroll_ is read back by paint, so the passes must run in that order. Text
 * styles, ids, masks, groups and opacity are stacks on the window, and what a box pushes in a pass
 * it pops again before returning.
 */
#include "ui/element.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory_resource>
#include <span>
#include <vector>

#include "scroll_wheel.hpp"
#include "ui/window.hpp"

namespace ui {

// Both default to nothing, so an element overrides just the passes it has work in.
void Element::prepaint(Bounds, Window&, App&) {}
void Element::paint(Bounds, Window&, App&) {}

// ------------------------------------------------------------------------------------------ AnyElement

void AnyElement::reset() noexcept {
    // The element sits in memory taken from resource_, so it is destroyed by hand and its block
    // given back with the size and alignment stored for it. Clearing the pointer makes a second
    // reset harmless.
    if (!element_) return;
    element_->~Element();
    resource_->deallocate(element_, size_, align_);
    element_ = nullptr;
}

layout::NodeId AnyElement::request_layout(Window& window, App& app) {
    // An empty holder still returns a real node, hidden by Display::None, so a parent can list one
    // node per child without special cases.
    if (!element_) {
        Style none;
        none.display = Display::None;
        node_ = window.request_layout(none, {});
        return node_;
    }
    node_ = element_->request_layout(window, app);
    return node_;
}

void AnyElement::prepaint(Point parent_origin, Window& window, App& app) {
    // Without a node there is no layout box to look up.
    if (node_ == layout::NO_NODE) return;
    const layout::LayoutBox& box = window.layout_box(node_);
    // Layout positions are relative to the parent. With a parent origin of (100, 50) and a box
    // position of (8, 4), the element lands at (108, 54).
    prepaint_at({parent_origin + box.position, box.size}, window, app);
}

void AnyElement::prepaint_at(Bounds bounds, Window& window, App& app) {
    // Stored even when the holder is empty: paint reuses these bounds, and Div::prepaint reads
    // them back through bounds() for its children callback.
    bounds_ = bounds;
    if (element_) element_->prepaint(bounds, window, app);
}

void AnyElement::paint(Window& window, App& app) {
    if (element_ && node_ != layout::NO_NODE) element_->paint(bounds_, window, app);
}

layout::NodeId request_leaf_layout(Window& window, const Style& style) { return window.request_layout(style, {}); }
layout::NodeId request_leaf_layout(Window& window, const layout::Style& style) {
    return window.request_layout(style, {});
}

// ------------------------------------------------------------------------------------------ Div

Div::Div() : children_(FrameArena::current()) {}
Div::~Div() = default;

// Written out field by field, so a field added to Div must be added here too, or the target keeps
// its old value after a move. The plain ids and flags are copied, and the source still holds them
// afterwards.
Div& Div::operator=(Div&& other) noexcept {
    if (this == &other) return *this;
    style_ = std::move(other.style_);
    id_ = std::move(other.id_);
    debug_selector_ = std::move(other.debug_selector_);
    children_ = std::move(other.children_);
    extras_ = std::move(other.extras_);
    has_text_style_ = other.has_text_style_;
    layered_ = other.layered_;
    raised_ = other.raised_;
    raises_ = other.raises_;
    hitbox_ = other.hitbox_;
    identity_ = other.identity_;
    dispatch_node_ = other.dispatch_node_;
    node_ = other.node_;
    scroll_ = std::move(other.scroll_);
    return *this;
}

layout::NodeId Div::request_layout(Window& window, App& app) {
    // Cached once so that every later pass makes the same decision about pushing and popping the
    // text style.
    has_text_style_ = style_.has_text_style();
    if (id_) {
        window.touch_slot(*id_);
        window.push_element_id(*id_);
    }
    const bool has_text = has_text_style_;
    // Pushed before the children are asked for their layout, so they are measured under this box's
    // text style.
    if (has_text) window.push_text_style(*style_.text);

    // Most boxes have a few children: their nodes are listed on the stack, not in the arena.
    constexpr std::size_t INLINE_CHILDREN = 16;
    // Left uninitialised, which is fine because just the first children_.size() entries are
    // exposed and the loop below writes all of those. Three children use three stack entries;
    // seventeen make spilled non-empty, and the span then covers that instead.
    std::array<layout::NodeId, INLINE_CHILDREN> inline_nodes;
    std::pmr::vector<layout::NodeId> spilled(FrameArena::current());
    if (children_.size() > INLINE_CHILDREN) spilled.resize(children_.size());
    const std::span<layout::NodeId> nodes = spilled.empty() ? std::span(inline_nodes).first(children_.size())
                                                            : std::span<layout::NodeId>(spilled);
    for (std::size_t i = 0; i < children_.size(); ++i) nodes[i] = children_[i].request_layout(window, app);

    if (has_text) window.pop_text_style();
    if (id_) window.pop_element_id();
    // Requested last because the node needs the ids of its children.
    node_ = window.request_layout(style_.to_layout(), nodes);
    return node_;
}

namespace {
// Built at compile time: reading a default costs no check that it has been built, which every box's
// phases would pay for each property they read.
constinit const Style DEFAULT_STYLE{};
}  // namespace

// The value of a box property: set, or the default.
#define UI_STYLE(name) (style_.name ? *style_.name : DEFAULT_STYLE.name)

bool Div::needs_hitbox() const noexcept {
    // The cursor is an optional inside an optional: the outer one says the property was set, the
    // inner one that it names a cursor. Setting it to no cursor needs no hitbox.
    if (style_.cursor && *style_.cursor) return true;
    if (scroll_) return true;
    if (!extras_) return false;
    const Extras& e = *extras_;
    return e.hover || e.active || e.group || !e.mouse.empty() || !e.click.empty() || e.hover_listener ||
           e.focus_handle || e.occlusion || e.control_area;
}

void Div::prepaint(Bounds bounds, Window& window, App& app) {
    // Cleared before the early return below, so a box that is now hidden keeps no handles from an
    // earlier prepaint.
    hitbox_ = NO_HITBOX;
    dispatch_node_ = Window::NO_NODE;
    scroll_.reset();
    if (UI_STYLE(display) == Display::None) return;
    const Overflow overflow_x = UI_STYLE(overflow_x), overflow_y = UI_STYLE(overflow_y);
    // Resolved ahead of needs_hitbox, which reads scroll_ to give scrolling boxes a hitbox for the
    // wheel.
    if (overflow_x == Overflow::Scroll || overflow_y == Overflow::Scroll) scroll_ = resolve_scroll(window, app);
    if (id_ || !debug_selector_.empty()) window.record_bounds(id_ ? &*id_ : nullptr, debug_selector_, bounds);
    if (id_) window.push_element_id(*id_);
    const bool has_text = has_text_style_;
    if (has_text) window.push_text_style(*style_.text);
    // An invisible box keeps its place in layout and still prepaints its children, but under an
    // inert scope, which Deferred checks before queuing its layer.
    const bool inert = !UI_STYLE(visible);
    if (inert) window.push_inert();
    if (needs_hitbox())
        hitbox_ = window.insert_hitbox(bounds, extras_ && extras_->occlusion ? *extras_->occlusion : HitboxBehavior::Normal,
                                       extras_ && (extras_->hover || extras_->group));
    // needs_hitbox counts control_area, so hitbox_ has been inserted by now.
    if (extras_ && extras_->control_area) window.mark_control_area(*extras_->control_area, hitbox_);
    // Press state and hover reports follow an element from frame to frame by its identity.
    if (extras_ && (extras_->active || !extras_->click.empty() || extras_->hover_listener))
        identity_ = window.element_identity(id_.has_value(), hitbox_);
    // Keyboard routing needs a node for focus, key handlers or a key context, and click handlers
    // ask for one too. Plain mouse handlers and hover styles do not.
    const bool dispatches =
        extras_ && (extras_->focus_handle || !extras_->keys.empty() || !extras_->key_context.empty() || !extras_->click.empty());
    if (dispatches) {
        const FocusHandle* focus = extras_->focus_handle ? &*extras_->focus_handle : nullptr;
        dispatch_node_ = window.push_dispatch_node(focus, extras_->key_context, hitbox_);
        if (focus) window.register_focusable(*focus, dispatch_node_, hitbox_, bounds, *this);
    }
    const bool grouped = extras_ && extras_->group;
    if (grouped) window.push_group(*extras_->group, hitbox_);
    const bool clips = overflow_x != Overflow::Visible || overflow_y != Overflow::Visible;
    // Pushed after this box's own hitbox is inserted, so the clip applies to the children and not
    // to the box itself.
    if (clips) window.push_content_mask(clip_bounds(bounds, overflow_x, overflow_y));

    const Point offset = scroll_ ? measure_scroll(bounds, overflow_x, overflow_y, window) : Point{};
    if (scroll_) window.push_scroller(*scroll_);
    // The scroll offset is added to the origin the children are placed from. With an origin at y
    // 100 and an offset of -30, a child at layout y 0 lands at y 70.
    for (auto& child : children_) child.prepaint(bounds.origin + offset, window, app);
    if (scroll_) window.pop_scroller();
    // Runs once all children have bounds. The span has one entry per child, in child order and
    // with scrolling already applied; it lives in the frame arena, so the callback must not keep
    // it.
    if (extras_ && extras_->on_children_prepainted) {
        std::pmr::vector<Bounds> laid_out(FrameArena::current());
        laid_out.reserve(children_.size());
        for (const auto& child : children_) laid_out.push_back(child.bounds());
        extras_->on_children_prepainted(std::span<const Bounds>(laid_out), window, app);
    }

    // Scopes are closed in the reverse of the order they were opened, under the same conditions. A
    // push added above needs its pop at the mirrored place here.
    if (clips) window.pop_content_mask();
    if (grouped) window.pop_group();
    if (dispatches) window.pop_dispatch_node();
    if (inert) window.pop_inert();
    if (has_text) window.pop_text_style();
    if (id_) window.pop_element_id();
}

Bounds Div::clip_bounds(Bounds bounds, Overflow overflow_x, Overflow overflow_y) const {
    // Children clip to the padding box; an axis left visible stays unbounded.
    const Edges<float>& bw = UI_STYLE(border_widths);
    const Edges<float> b{sanitize_length(bw.top), sanitize_length(bw.right), sanitize_length(bw.bottom),
                         sanitize_length(bw.left)};
    // A 100 × 40 box at (10, 10) with 2 px borders clips its children to 96 × 36 at (12, 12).
    Bounds clip{{bounds.origin.x + b.left, bounds.origin.y + b.top},
                {bounds.size.width - b.left - b.right, bounds.size.height - b.top - b.bottom}};
    // Large but finite: an infinite origin plus an infinite size would give NaN for the far edge.
    constexpr float far = 1e9f;
    if (overflow_x == Overflow::Visible) clip = {{-far, clip.origin.y}, {2 * far, clip.size.height}};
    if (overflow_y == Overflow::Visible) clip = {{clip.origin.x, -far}, {clip.size.width, 2 * far}};
    return clip;
}

// Whether an interaction state restyles this box now.
bool Div::state_holds(Window& window) const {
    // Dereferenced unchecked, since paint tests extras_ before calling. The conditions here must
    // match those in effective_style: a state tested there but missed here would not restyle the
    // box by itself.
    const Extras& e = *extras_;
    for (const GroupHover& g : e.group_hover)
        if (window.is_hovered(window.group_hitbox(g.group))) return true;
    return (e.hover && window.is_hovered(hitbox_)) ||
           (e.focus && e.focus_handle && e.focus_handle->is_focused(window)) ||
           (e.active && window.is_pressed(identity_));
}

PartialStyle Div::effective_style(Window& window) const {
    // Later refinements win: group hovers in list order, then hover, focus and active. If hover
    // sets a blue background and active a red one, a hovered box being pressed paints red.
    PartialStyle style = style_;
    const Extras& e = *extras_;
    for (const GroupHover& g : e.group_hover)
        if (window.is_hovered(window.group_hitbox(g.group))) style.refine(g.style);
    if (e.hover && window.is_hovered(hitbox_)) style.refine(*e.hover);
    if (e.focus && e.focus_handle && e.focus_handle->is_focused(window)) style.refine(*e.focus);
    if (e.active && window.is_pressed(identity_)) style.refine(*e.active);
    return style;
}

void Div::register_input(Bounds bounds, Window& window, App&) {
    if (style_.cursor && *style_.cursor && hitbox_ != NO_HITBOX) window.set_cursor_style(**style_.cursor, hitbox_);
    if (!extras_) return;
    Extras& e = *extras_;
    for (const MouseHandler& handler : e.mouse) window.on_element_mouse_event(hitbox_, handler);
    // Each handler holds one listener type, and the matching on_key_event overload is chosen from
    // it. paint_styled has already entered the box's dispatch node when this runs.
    for (const KeyHandler& handler : e.keys) {
        if (const auto* down = std::get_if<Listener<KeyDownEvent>>(&handler.fn))
            window.on_key_event<KeyDownEvent>(handler.phase, *down);
        else if (const auto* up = std::get_if<Listener<KeyUpEvent>>(&handler.fn))
            window.on_key_event<KeyUpEvent>(handler.phase, *up);
    }
    // A box with just an active style is marked pressable too, because is_pressed looks its press
    // up by the same identity_.
    if (!e.click.empty() || e.active) {
        window.mark_pressable(hitbox_, identity_);
        for (const auto& fn : e.click) window.on_click_event(hitbox_, identity_, fn);
    }
    if (e.hover_listener) window.on_hover_change(hitbox_, identity_, e.hover_listener);
    (void)bounds;
}

namespace {

Corners<float> resolve_radii(const Corners<AbsoluteLength>& r, Bounds bounds, float rem) {
    // Half the shorter side is the most a corner can take before it meets its neighbour: in a 100
    // × 40 box a radius of 30 becomes 20.
    const float limit = std::min(sanitize_length(bounds.size.width), sanitize_length(bounds.size.height)) / 2;
    const auto one = [&](AbsoluteLength l) { return std::min(sanitize_length(l.to_px(rem)), limit); };
    return {one(r.top_left), one(r.top_right), one(r.bottom_right), one(r.bottom_left)};
}

// The radii of the padding box: each outer radius less the wider border beside its corner.
Corners<float> inner_radii(const Corners<float>& r, const Edges<float>& b) {
    // A radius of 12 beside borders of 2 and 4 leaves 8; a radius of 3 beside a border of 4 stops
    // at 0, a square inner corner.
    const auto one = [](float radius, float x, float y) { return std::max(0.0f, radius - std::max(x, y)); };
    return {one(r.top_left, b.left, b.top), one(r.top_right, b.right, b.top), one(r.bottom_right, b.right, b.bottom),
            one(r.bottom_left, b.left, b.bottom)};
}

}  // namespace

void Div::paint(Bounds bounds, Window& window, App& app) {
    if (UI_STYLE(display) == Display::None) return;
    // True means the window has taken the box over, so nothing more of it is painted here.
    if (raised_ && window.defer_raised(*this, bounds)) return;
    // Interaction states restyle paint properties; layout was settled from the base style. The restyled
    // copy is made only while a state holds: a resting box paints from its own style.
    if (extras_ && (extras_->hover || extras_->active || extras_->focus || !extras_->group_hover.empty()) &&
        state_holds(window)) {
        const PartialStyle restyled = effective_style(window);
        paint_styled(restyled, bounds, window, app);
    } else {
        paint_styled(style_, bounds, window, app);
    }
}

void Div::paint_styled(const PartialStyle& style, Bounds bounds, Window& window, App& app) {
// Reads from the style passed in, which may be the restyled copy, whereas UI_STYLE reads the base
// style_.
#define UI_PAINT(name) (style.name ? *style.name : DEFAULT_STYLE.name)
    // Returns before register_input, so unlike a box at zero opacity, an invisible one takes no
    // input.
    if (!UI_PAINT(visible)) return;
    // A transparent box still takes input; it and its subtree just paint nothing.
    const float opacity = clamp_unit(UI_PAINT(opacity));
    if (id_) window.push_element_id(*id_);
    const bool has_text = has_text_style_;
    if (has_text) window.push_text_style(*style.text);
    const bool faded = opacity < 1;
    // A fully opaque box opens neither a layer nor an opacity scope, even when layered_ is set.
    // The end of this function tests the same two flags to close the right one.
    const bool layer = faded && layered_;
    if (layer) {
        window.push_layer(opacity);
    } else if (faded) {
        window.push_opacity(opacity);
    }
    // Gates drawing alone. Input is registered and the children are painted regardless, since they
    // may have handlers of their own.
    const bool paints = window.opacity() > 0;
    // Re-enters the node made in prepaint, so the key handlers registered below belong to this
    // box.
    if (dispatch_node_ != Window::NO_NODE) window.enter_dispatch_node(dispatch_node_);
    const bool grouped = extras_ && extras_->group;
    if (grouped) window.push_group(*extras_->group, hitbox_);
    register_input(bounds, window, app);
    if (scroll_ && hitbox_ != NO_HITBOX)
        window.on_element_mouse_event(hitbox_, {DispatchPhase::Bubble, HitFilter::Hit, std::nullopt,
                                                AnyMouseListener(detail::scroll_wheel_listener(*scroll_, false))});
    const bool reports = id_ && extras_ && extras_->access;
    // The access data is moved out of extras_, so it can be handed over just once per built box.
    if (reports) window.open_access_node(std::move(*extras_->access), bounds);

    const Corners<float> radii = resolve_radii(UI_PAINT(corner_radii), bounds, window.rem_size());
    if (paints && style.box_shadows && !style.box_shadows->empty()) window.paint_shadows(bounds, radii, style.box_shadows->items());
    const Edges<float>& bw = UI_PAINT(border_widths);
    const Hsla border_color = UI_PAINT(border_color);
    const std::optional<Background>& background = UI_PAINT(background);
    const Edges<float> borders{sanitize_length(bw.top), sanitize_length(bw.right), sanitize_length(bw.bottom),
                               sanitize_length(bw.left)};
    // A transparent border draws nothing, yet its widths still inset the children's clip.
    const bool has_border = (borders.top > 0 || borders.right > 0 || borders.bottom > 0 || borders.left > 0) &&
                            !border_color.is_transparent();
    const bool has_background = background && !background->is_transparent();
    if (paints && (has_background || has_border)) {
        Quad quad;
        quad.bounds = bounds;
        // A box with a border alone still needs a quad, so its background is filled in as
        // transparent.
        quad.background = has_background ? *background : Background::solid(transparent_black());
        quad.border_color = border_color;
        quad.border_widths = has_border ? borders : Edges<float>{};
        quad.corner_radii = radii;
        window.paint_quad(quad);
    }
#undef UI_PAINT

    // Taken from the base style, as in prepaint, so an interaction state cannot turn clipping on
    // or off between the two passes.
    const Overflow overflow_x = UI_STYLE(overflow_x), overflow_y = UI_STYLE(overflow_y);
    const bool clips = overflow_x != Overflow::Visible || overflow_y != Overflow::Visible;
    if (clips) {
        // Clipping both axes, children are cut at the inner edge of the rounded border too.
        const bool both = overflow_x != Overflow::Visible && overflow_y != Overflow::Visible;
        window.push_content_mask(clip_bounds(bounds, overflow_x, overflow_y),
                                 both ? inner_radii(radii, borders) : Corners<float>{});
    }
    // Tests read which box holds each painted text.
    const bool holds_text = window.records_painted_ink() && paints && (has_background || has_border);
    if (holds_text) window.push_drawn_box(bounds);
    // Closed while this box's mask, group and opacity are still in force, so anything painted at
    // the close falls under them.
    if (raises_) window.open_raise_scope();
    for (auto& child : children_) child.paint(window, app);
    if (raises_) window.close_raise_scope(app);
    if (holds_text) window.pop_drawn_box();
    if (clips) window.pop_content_mask();

    if (reports) window.close_access_node();
    if (grouped) window.pop_group();
    if (dispatch_node_ != Window::NO_NODE) window.pop_dispatch_node();
    if (layer) {
        window.pop_layer();
    } else if (faded) {
        window.pop_opacity();
    }
    if (has_text) window.pop_text_style();
    if (id_) window.pop_element_id();
}

#undef UI_STYLE

// ------------------------------------------------------------------------------------------ Deferred

void Deferred::prepaint(Bounds bounds, Window& window, App&) {
    // A layer inside an invisible subtree is invisible too.
    if (!window.is_inert()) window.defer_prepaint(child_, bounds, priority_);
}

}  // namespace ui
