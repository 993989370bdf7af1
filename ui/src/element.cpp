#include "ui/element.hpp"

#include <algorithm>
#include <cmath>

#include "ui/window.hpp"

namespace ui {

void Element::prepaint(Bounds, Window&, App&) {}
void Element::paint(Bounds, Window&, App&) {}

// ------------------------------------------------------------------------------------------ AnyElement

void AnyElement::reset() noexcept {
    if (!element_) return;
    element_->~Element();
    resource_->deallocate(element_, size_, align_);
    element_ = nullptr;
}

layout::NodeId AnyElement::request_layout(Window& window, App& app) {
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
    if (node_ == layout::NO_NODE) return;
    const layout::LayoutBox& box = window.layout_box(node_);
    prepaint_at({parent_origin + box.position, box.size}, window, app);
}

void AnyElement::prepaint_at(Bounds bounds, Window& window, App& app) {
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

Div& Div::operator=(Div&& other) noexcept {
    if (this == &other) return *this;
    style_ = std::move(other.style_);
    id_ = std::move(other.id_);
    debug_selector_ = std::move(other.debug_selector_);
    children_ = std::move(other.children_);
    extras_ = std::move(other.extras_);
    has_text_style_ = other.has_text_style_;
    return *this;
}

layout::NodeId Div::request_layout(Window& window, App& app) {
    has_text_style_ = !style_.text.empty();
    if (id_) {
        window.touch_slot(*id_);
        window.push_element_id(*id_);
    }
    const bool has_text = has_text_style_;
    if (has_text) window.push_text_style(style_.text);

    std::pmr::vector<layout::NodeId> nodes(children_.size(), FrameArena::current());
    for (std::size_t i = 0; i < children_.size(); ++i) nodes[i] = children_[i].request_layout(window, app);

    if (has_text) window.pop_text_style();
    if (id_) window.pop_element_id();
    return window.request_layout(style_.to_layout(), nodes);
}

namespace {
const Style& default_style() {
    static const Style defaults;
    return defaults;
}
}  // namespace

// The value of a box property: set, or the default.
#define UI_STYLE(name) (style_.name ? *style_.name : default_style().name)

void Div::prepaint(Bounds bounds, Window& window, App& app) {
    if (UI_STYLE(display) == Display::None) return;
    if (id_ || !debug_selector_.empty()) window.record_bounds(id_ ? &*id_ : nullptr, debug_selector_, bounds);
    if (id_) window.push_element_id(*id_);
    const bool has_text = has_text_style_;
    if (has_text) window.push_text_style(style_.text);

    for (auto& child : children_) child.prepaint(bounds.origin, window, app);
    if (extras_ && extras_->on_children_prepainted) {
        std::pmr::vector<Bounds> laid_out(FrameArena::current());
        laid_out.reserve(children_.size());
        for (const auto& child : children_) laid_out.push_back(child.bounds());
        extras_->on_children_prepainted(std::span<const Bounds>(laid_out), window, app);
    }

    if (has_text) window.pop_text_style();
    if (id_) window.pop_element_id();
}

namespace {

Corners<float> resolve_radii(const Corners<AbsoluteLength>& r, Bounds bounds, float rem) {
    const float limit = std::min(sanitize_length(bounds.size.width), sanitize_length(bounds.size.height)) / 2;
    const auto one = [&](AbsoluteLength l) { return std::min(sanitize_length(l.to_px(rem)), limit); };
    return {one(r.top_left), one(r.top_right), one(r.bottom_right), one(r.bottom_left)};
}

}  // namespace

void Div::paint(Bounds bounds, Window& window, App& app) {
    if (UI_STYLE(display) == Display::None || !UI_STYLE(visible)) return;
    const float opacity = clamp_unit(UI_STYLE(opacity));
    if (opacity <= 0) return;
    if (id_) window.push_element_id(*id_);
    const bool has_text = has_text_style_;
    if (has_text) window.push_text_style(style_.text);
    const bool faded = opacity < 1;
    if (faded) window.push_opacity(opacity);

    const Corners<float> radii = resolve_radii(UI_STYLE(corner_radii), bounds, window.rem_size());
    if (style_.box_shadows && !style_.box_shadows->empty()) window.paint_shadows(bounds, radii, *style_.box_shadows);
    const Edges<float>& bw = UI_STYLE(border_widths);
    const Hsla border_color = UI_STYLE(border_color);
    const std::optional<Background>& background = UI_STYLE(background);
    const Edges<float> borders{sanitize_length(bw.top), sanitize_length(bw.right), sanitize_length(bw.bottom),
                               sanitize_length(bw.left)};
    const bool has_border = (borders.top > 0 || borders.right > 0 || borders.bottom > 0 || borders.left > 0) &&
                            !border_color.is_transparent();
    const bool has_background = background && !background->is_transparent();
    if (has_background || has_border) {
        Quad quad;
        quad.bounds = bounds;
        quad.background = has_background ? *background : Background::solid(transparent_black());
        quad.border_color = border_color;
        quad.border_widths = has_border ? borders : Edges<float>{};
        quad.corner_radii = radii;
        window.paint_quad(quad);
    }

    const Overflow overflow_x = UI_STYLE(overflow_x), overflow_y = UI_STYLE(overflow_y);
    const bool clips = overflow_x != Overflow::Visible || overflow_y != Overflow::Visible;
    if (clips) {
        // Children clip to the padding box; an axis left visible stays unbounded.
        Bounds clip{{bounds.origin.x + borders.left, bounds.origin.y + borders.top},
                    {bounds.size.width - borders.left - borders.right, bounds.size.height - borders.top - borders.bottom}};
        constexpr float far = 1e9f;
        if (overflow_x == Overflow::Visible) clip = {{-far, clip.origin.y}, {2 * far, clip.size.height}};
        if (overflow_y == Overflow::Visible) clip = {{clip.origin.x, -far}, {clip.size.width, 2 * far}};
        window.push_content_mask(clip);
    }
    for (auto& child : children_) child.paint(window, app);
    if (clips) window.pop_content_mask();

    if (faded) window.pop_opacity();
    if (has_text) window.pop_text_style();
    if (id_) window.pop_element_id();
}

#undef UI_STYLE

// ------------------------------------------------------------------------------------------ Deferred

void Deferred::paint(Bounds, Window& window, App&) { window.defer_paint(child_, priority_); }

}  // namespace ui
