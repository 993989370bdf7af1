// Frozen columns. The framework has no sticky positioning, so the header and every row split in two:
// a frozen part that never moves and a clipped part that scrolls. All scrolling parts track one
// shared handle, so they move as one; the row stays the parent of both, so its hover, press and
// cursor span the whole row.

#include <algorithm>

#include "orvane/components/scroll_viewport.hpp"
#include "orvane/element_id.hpp"
#include "table_parts.hpp"
#include "ui/window.hpp"

namespace orvane::table {

std::optional<FrozenColumns> frozen_columns(const std::vector<TableColumn>& columns, const ui::ElementId& base,
                                            ui::Window& window, ui::App& app) {
    const std::size_t count = leading_frozen(columns);
    if (count == 0 || count == columns.size()) return std::nullopt;
    const ui::ScrollHandle scroll =
        window.keyed_state<ui::ScrollHandle>(element_id::scoped(base, "frozen-scroll"), [] { return ui::ScrollHandle(); })
            .read(app);
    return FrozenColumns{count, columns.size(), scroll};
}

ui::Div FrozenColumns::frozen_part() const {
    return ui::div().flex().flex_row().flex_shrink_0().on_scroll_wheel(
        [scroll = scroll](const ui::ScrollWheelEvent& e, ui::Window& w, ui::App&) {
            const ui::Point noted = scroll.offset();
            util::shift_wheel_scroll_x(scroll, e, w);
            // The window's pixels of the event not taken yet: what the columns have no room for goes
            // on to the scrollers outside, as it does from the scrolling part.
            float& rest = w.wheel_remaining().x;
            float dx = rest;
            if (dx == 0) dx = scroll.offset().x - noted.x;
            if (dx == 0) return;
            const float x = std::clamp(noted.x + dx, -scroll.max_offset().width, 0.0f);
            rest = x == noted.x + dx ? 0 : noted.x + dx - x;
            if (x == noted.x) return;
            scroll.set_offset({x, noted.y});
            w.refresh();
        });
}

ui::Div FrozenColumns::scrolling_part(ui::Div element, ui::ElementId id) const {
    return std::move(element)
        .id(std::move(id))
        .flex()
        .flex_row()
        .flex_basis(ui::px(0))
        .flex_grow()
        .flex_shrink()
        .min_w(ui::px(0))
        .overflow_x_scroll()
        .track_scroll(scroll);
}

void FrozenColumns::reveal(std::size_t position) const {
    if (position >= count) scroll.scroll_to_item(position - count);
}

bool FrozenColumns::tucked_under_edge(std::size_t position) const {
    if (position < count) return false;
    const std::optional<ui::Bounds> cell = scroll.bounds_for_item(position - count);
    const float edge = scroll.bounds().left();
    return cell && cell->left() < edge && cell->right() - edge < 2 * CELL_PADDING_X;
}

}  // namespace orvane::table
