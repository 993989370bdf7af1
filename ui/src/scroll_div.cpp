// Scrolling boxes: the offset a Div paints its children at, and the wheel listener scrollers share.

#include <algorithm>

#include "scroll_wheel.hpp"
#include "ui/element.hpp"
#include "ui/window.hpp"

namespace ui {

namespace detail {

namespace {
// Moves `offset` (within [-max, 0]) by as much of `rest` as it has room for and leaves in `rest` what
// it could not use, for the scrollers further out: a scroller at its end hands the wheel on.
void take_wheel(float& offset, float& rest, float max) noexcept {
    if (rest == 0 || !(max > 0)) return;
    const float from = std::clamp(offset, -max, 0.0f);
    const float to = std::clamp(from + rest, -max, 0.0f);
    rest = to == from + rest ? 0 : from + rest - to;
    offset = to;
}
}  // namespace

::ui::Listener<ScrollWheelEvent> scroll_wheel_listener(ScrollHandle handle, bool take_all) {
    return [handle = std::move(handle), take_all](const ScrollWheelEvent&, Window& window, App&) {
        ScrollState& s = handle.state();
        Point& rest = window.wheel_remaining();
        const Point before = s.offset;
        if (s.scrolls_x) take_wheel(s.offset.x, rest.x, s.max_offset.width);
        if (s.scrolls_y) take_wheel(s.offset.y, rest.y, s.max_offset.height);
        if (take_all) (s.scrolls_x ? rest.y : rest.x) = 0;
        s.pending_child.reset();
        s.clamp();
        if (s.offset != before) window.refresh();
    };
}

}  // namespace detail

std::optional<ScrollHandle> Div::resolve_scroll(Window& window, App& app) {
    if (extras_ && extras_->scroll) return extras_->scroll;
    if (!id_) return std::nullopt;
    // Under a child id so that a component keeping its own state under the box's id is not disturbed.
    return window.keyed_state<ScrollHandle>(ElementId::child(*id_, "scroll"), [] { return ScrollHandle(); }).read(app);
}

Point Div::measure_scroll(Bounds bounds, Overflow overflow_x, Overflow overflow_y, Window& window) {
    detail::ScrollState& s = scroll_->state();
    const Edges<float> bw = style_.border_widths ? *style_.border_widths : Edges<float>{};
    const Edges<float> b{sanitize_length(bw.top), sanitize_length(bw.right), sanitize_length(bw.bottom),
                         sanitize_length(bw.left)};
    s.window = window.handle();
    s.scrolls_x = overflow_x == Overflow::Scroll;
    s.scrolls_y = overflow_y == Overflow::Scroll;
    s.viewport = {{bounds.origin.x + b.left, bounds.origin.y + b.top},
                  {std::max(0.0f, bounds.size.width - b.left - b.right), std::max(0.0f, bounds.size.height - b.top - b.bottom)}};
    s.children.clear();
    if (node_ == layout::NO_NODE) {
        s.max_offset = {};
    } else {
        const layout::LayoutBox& box = window.layout_box(node_);
        s.max_offset = {sanitize_length(box.content_size.width - (bounds.size.width - b.right)),
                        sanitize_length(box.content_size.height - (bounds.size.height - b.bottom))};
        for (const AnyElement& child : children_) {
            if (child.layout_node() == layout::NO_NODE) {
                s.children.push_back({});
                continue;
            }
            const layout::LayoutBox& cb = window.layout_box(child.layout_node());
            s.children.push_back({{cb.position.x - b.left, cb.position.y - b.top}, cb.size});
        }
    }
    if (s.pending_child) {
        if (*s.pending_child < s.children.size()) s.reveal(s.children[*s.pending_child]);
        s.pending_child.reset();
    }
    s.clamp();
    return s.offset;
}

}  // namespace ui
