#include "ui/list.hpp"

#include <algorithm>
#include <cmath>

#include "scroll_wheel.hpp"
#include "ui/window.hpp"

namespace ui {

namespace {

float resolve(layout::Length l, float rem, float basis) {
    switch (l.unit) {
        case layout::Unit::Px: return sanitize_length(l.value);
        case layout::Unit::Rem: return sanitize_length(l.value * rem);
        case layout::Unit::Percent: return sanitize_length(l.value * basis);
        case layout::Unit::Auto: break;
    }
    return 0;
}

struct BoxEdges {
    Edges<float> border, padding;
};

BoxEdges edges_of(const layout::Style& s, float rem, float width) {
    const Edges<float> b{sanitize_length(s.border.top), sanitize_length(s.border.right),
                         sanitize_length(s.border.bottom), sanitize_length(s.border.left)};
    const Edges<float> p{resolve(s.padding.top, rem, width), resolve(s.padding.right, rem, width),
                         resolve(s.padding.bottom, rem, width), resolve(s.padding.left, rem, width)};
    return {b, p};
}

Bounds shrink(Bounds b, const Edges<float>& e) {
    return {{b.origin.x + e.left, b.origin.y + e.top},
            {std::max(0.0f, b.size.width - e.left - e.right), std::max(0.0f, b.size.height - e.top - e.bottom)}};
}

// Lays a row out as its own root at the list's width and returns its height.
float lay_out_row(AnyElement& row, float width, Window& window, App& app) {
    const layout::NodeId node = row.request_layout(window, app);
    window.layout_engine().compute(node, layout::AvailableSpace::definite(width), layout::AvailableSpace::max_content());
    return sanitize_length(window.layout_box(node).size.height);
}

struct Scope {
    Window& window;
    const ElementId* id;
    bool text;
    Scope(Window& w, const ElementId* element_id, const PartialStyle& style) : window(w), id(element_id), text(style.has_text_style()) {
        if (id) window.push_element_id(*id);
        if (text) window.push_text_style(*style.text);
    }
    ~Scope() {
        if (text) window.pop_text_style();
        if (id) window.pop_element_id();
    }
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;
};

}  // namespace

// ------------------------------------------------------------------------------------------ UniformList

UniformList::UniformList(ElementId id, std::size_t item_count, RangeRenderer render)
    : id_(std::move(id)), count_(item_count), render_(std::move(render)), rows_(FrameArena::current()) {}

layout::NodeId UniformList::request_layout(Window& window, App& app) {
    window.touch_slot(id_);
    if (!handle_)
        handle_ = window.keyed_state<UniformListScrollHandle>(ElementId::child(id_, "scroll"), [] {
            return UniformListScrollHandle();
        }).read(app);
    item_height_ = 0;
    {
        Scope scope(window, &id_, style_);
        if (count_ > 0 && render_) {
            std::pmr::vector<AnyElement> first = render_(IndexRange{0, 1}, window, app);
            if (!first.empty()) {
                first_ = std::move(first.front());
                // Rows take the width they had last frame; the window's before the first layout.
                const auto& sizes = handle_->state().sizes;
                const float width = sizes && sizes->item.width > 0 ? sizes->item.width : window.viewport_size().width;
                item_height_ = lay_out_row(first_, width, window, app);
            }
        }
    }
    layout::Style style = style_.to_layout();
    if (style.height.is_auto()) {
        const BoxEdges e = edges_of(style, window.rem_size(), 0);
        style.height = layout::Length::px(static_cast<float>(count_) * item_height_ + e.padding.top + e.padding.bottom +
                                          e.border.top + e.border.bottom);
    }
    return window.request_layout(style, {});
}

void UniformList::prepaint(Bounds bounds, Window& window, App& app) {
    rows_.clear();
    hitbox_ = NO_HITBOX;
    window.record_bounds(&id_, debug_selector_, bounds);
    Scope scope(window, &id_, style_);
    const BoxEdges e = edges_of(style_.to_layout(), window.rem_size(), bounds.size.width);
    clip_ = shrink(bounds, e.border);
    hitbox_ = window.insert_hitbox(bounds, HitboxBehavior::Normal, false);

    const float h = item_height_;
    const float content_width = std::max(0.0f, clip_.size.width - e.padding.left - e.padding.right);
    const float content_height = e.padding.top + static_cast<float>(count_) * h + e.padding.bottom;
    detail::ScrollState& s = handle_->scroll_handle().state();
    s.window = window.handle();
    s.scrolls_x = false;
    s.scrolls_y = true;
    s.viewport = clip_;
    s.max_offset = {0, sanitize_length(content_height - clip_.size.height)};
    s.children.clear();
    auto& pending = handle_->state().pending;
    if (pending && count_ > 0 && h > 0) {
        const std::size_t ix = std::min(pending->first, count_ - 1);
        const float top = e.padding.top + static_cast<float>(ix) * h, view = clip_.size.height;
        switch (pending->second) {
            case ScrollStrategy::Top: s.offset.y = -top; break;
            case ScrollStrategy::Center: s.offset.y = -(top + h / 2 - view / 2); break;
            case ScrollStrategy::Nearest:
                if (top + s.offset.y < 0) s.offset.y = -top;
                else if (top + h + s.offset.y > view) s.offset.y = view - top - h;
                break;
        }
        pending.reset();
    }
    s.clamp();
    handle_->state().sizes = UniformListSizes{{content_width, h}, {clip_.size.width, content_height}};

    std::size_t first = 0, last = 0;
    if (h > 0 && count_ > 0) {
        const float from = -s.offset.y - e.padding.top;
        first = static_cast<std::size_t>(std::clamp(std::floor(from / h), 0.0f, static_cast<float>(count_)));
        last = static_cast<std::size_t>(std::clamp(std::ceil((from + clip_.size.height) / h), static_cast<float>(first),
                                                   static_cast<float>(count_)));
    }
    if (first < last) {
        std::size_t start = first;
        if (first == 0 && !first_.empty()) {
            rows_.push_back(std::move(first_));
            start = 1;
        }
        if (start < last) {
            std::pmr::vector<AnyElement> built = render_(IndexRange{start, last}, window, app);
            for (auto& row : built) rows_.push_back(std::move(row));
        }
    }
    first_.reset();

    window.push_content_mask(clip_);
    const Point origin{clip_.origin.x + e.padding.left, clip_.origin.y + e.padding.top + s.offset.y};
    for (std::size_t k = 0; k < rows_.size(); ++k) {
        AnyElement& row = rows_[k];
        const layout::NodeId node = row.layout_node() != layout::NO_NODE && k == 0 && first == 0
                                        ? row.layout_node()
                                        : row.request_layout(window, app);
        window.layout_engine().compute(node, layout::AvailableSpace::definite(content_width),
                                       layout::AvailableSpace::definite(h));
        row.prepaint(Point{origin.x, origin.y + static_cast<float>(first + k) * h}, window, app);
    }
    window.pop_content_mask();
}

void UniformList::paint(Bounds, Window& window, App& app) {
    Scope scope(window, &id_, style_);
    if (hitbox_ != NO_HITBOX)
        window.on_element_mouse_event(
            hitbox_, {DispatchPhase::Bubble, Div::HitFilter::Hit, std::nullopt,
                      Div::AnyMouseListener(detail::scroll_wheel_listener(handle_->scroll_handle(), !restrict_axis_))});
    window.push_content_mask(clip_);
    for (auto& row : rows_) row.paint(window, app);
    window.pop_content_mask();
}

// ------------------------------------------------------------------------------------------ List

List::List(ListState state, ItemRenderer render)
    : state_(std::move(state)), render_(std::move(render)), rows_(FrameArena::current()) {}

layout::NodeId List::request_layout(Window& window, App&) {
    if (id_) window.touch_slot(*id_);
    return window.request_layout(style_.to_layout(), {});
}

List::Row List::build_row(std::size_t index, float width, Window& window, App& app) {
    AnyElement element = render_ ? render_(index, window, app) : AnyElement();
    const float height = lay_out_row(element, width, window, app);
    state_.state().heights[index] = height;
    return {index, std::move(element), height};
}

void List::prepaint(Bounds bounds, Window& window, App& app) {
    rows_.clear();
    hitbox_ = NO_HITBOX;
    if (id_ || !debug_selector_.empty()) window.record_bounds(id_ ? &*id_ : nullptr, debug_selector_, bounds);
    Scope scope(window, id_ ? &*id_ : nullptr, style_);
    const BoxEdges e = edges_of(style_.to_layout(), window.rem_size(), bounds.size.width);
    clip_ = shrink(bounds, e.border);
    const Bounds content = shrink(clip_, e.padding);
    hitbox_ = window.insert_hitbox(bounds, HitboxBehavior::Normal, false);

    detail::ListStateData& s = state_.state();
    if (s.last_width != content.size.width) {
        // Rows wrap differently at another width: every height is stale.
        std::fill(s.heights.begin(), s.heights.end(), std::nullopt);
        s.last_width = content.size.width;
    }
    s.window = window.handle();
    s.viewport = content;
    s.laid_out = true;
    const std::size_t count = s.heights.size();
    if (count == 0) {
        s.top = {};
        s.overflows = false;
        return;
    }

    // Rows built this frame, in any order; each index at most once.
    std::pmr::vector<Row> built(FrameArena::current());
    const auto height = [&](std::size_t ix) -> float {
        for (const Row& r : built)
            if (r.index == ix) return r.height;
        built.push_back(build_row(ix, content.size.width, window, app));
        return built.back().height;
    };

    const float view = content.size.height, overdraw = s.overdraw;
    ListOffset& top = s.top;
    top.item_ix = std::min(top.item_ix, count - 1);
    // Settle the position against rows measured now.
    while (top.offset_in_item < 0 && top.item_ix > 0) {
        --top.item_ix;
        top.offset_in_item += height(top.item_ix);
    }
    if (top.offset_in_item < 0) top.offset_in_item = 0;
    while (top.item_ix + 1 < count && top.offset_in_item >= height(top.item_ix)) {
        top.offset_in_item -= height(top.item_ix);
        ++top.item_ix;
    }
    // Fill the viewport; when the rows end above its bottom, move up so the last row ends there.
    float bottom = -top.offset_in_item;
    std::size_t end = top.item_ix;
    while (end < count && bottom < view) bottom += height(end++);
    if (end == count && bottom < view) {
        float deficit = view - bottom;
        const float back = std::min(deficit, top.offset_in_item);
        top.offset_in_item -= back;
        deficit -= back;
        while (deficit > 0 && top.item_ix > 0) {
            const float h = height(top.item_ix - 1);
            --top.item_ix;
            if (h >= deficit) {
                top.offset_in_item = h - deficit;
                deficit = 0;
            } else {
                deficit -= h;
            }
        }
        s.overflows = deficit <= 0 && (top.item_ix > 0 || top.offset_in_item > 0);
    } else {
        s.overflows = true;
    }
    // The overdraw margins above and below.
    std::size_t start = top.item_ix;
    float above = -top.offset_in_item;
    while (start > 0 && above > -overdraw) above -= height(--start);
    float y = above;
    end = start;
    while (end < count && y < view + overdraw) y += height(end++);

    for (std::size_t ix = start; ix < end; ++ix) {
        height(ix);
        const auto it = std::find_if(built.begin(), built.end(), [&](const Row& r) { return r.index == ix; });
        rows_.push_back(std::move(*it));
    }
    window.push_content_mask(clip_);
    y = content.origin.y + above;
    for (Row& row : rows_) {
        row.element.prepaint(Point{content.origin.x, y}, window, app);
        y += row.height;
    }
    window.pop_content_mask();
}

void List::paint(Bounds, Window& window, App& app) {
    Scope scope(window, id_ ? &*id_ : nullptr, style_);
    if (hitbox_ != NO_HITBOX) {
        window.on_element_mouse_event(
            hitbox_, {DispatchPhase::Bubble, Div::HitFilter::Hit, std::nullopt,
                      Div::AnyMouseListener(Listener<ScrollWheelEvent>(
                          [state = state_](const ScrollWheelEvent&, Window& w, App&) {
                              Point& rest = w.wheel_remaining();
                              if (!state.state().overflows || rest.y == 0) return;
                              state.scroll_by(-rest.y);
                              rest.y = 0;
                              w.refresh();
                          }))});
    }
    window.push_content_mask(clip_);
    for (Row& row : rows_) row.element.paint(window, app);
    window.pop_content_mask();
}

}  // namespace ui
