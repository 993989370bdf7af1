#include "orvane/components/scroll_viewport.hpp"

#include "orvane/theme/provider.hpp"

namespace orvane::util {

float focus_ring_gutter(const ui::App& app) { return ActiveTheme::layout(app).focus_ring_gap + 6; }

namespace detail {

ui::Div guttered_container(ui::ElementId id, const ui::ScrollHandle& scroll, float gap) {
    // Shrinkable to nothing, so a panel with a capped height squeezes the viewport instead of overflowing.
    return ui::div()
        .id(std::move(id))
        .flex_col()
        .gap(ui::px(gap))
        .overflow_y_scroll()
        .track_scroll(scroll)
        .min_h(ui::px(0))
        .flex_shrink(1);
}

ui::Div guttered_row(ui::AnyElement row, float gutter, bool first, bool last) {
    ui::Div wrapper = ui::div().flex_col().py(ui::px(gutter)).child(std::move(row));
    if (!first) wrapper.mt(ui::px(-gutter));
    if (!last) wrapper.mb(ui::px(-gutter));
    return wrapper;
}

ui::Div with_gutter(ui::Div container, float gutter) {
    return std::move(container).px(ui::px(gutter)).m(ui::px(-gutter));
}

}  // namespace detail
}  // namespace orvane::util
