#pragma once
// A vertically scrolling list panel whose rows keep a free gutter on every side inside the clip, so a
// row's focus ring (drawn outside the row) is never cut off, while the rows sit exactly where they
// would without it and stay `gap` apart.

#include <iterator>
#include <optional>
#include <utility>

#include "ui/element.hpp"
#include "ui/element_id.hpp"
#include "ui/events.hpp"
#include "ui/scroll.hpp"

namespace ui {
class App;
class Window;
}  // namespace ui

namespace orvane::util {

// Shift with a vertical wheel already scrolls horizontally here (the framework turns it), so a
// horizontal scroller has nothing to add.
inline void shift_wheel_scroll_x(const ui::ScrollHandle&, const ui::ScrollWheelEvent&, ui::Window&) noexcept {}

// The theme's focus-ring gap plus 6 px: room for the widest ring (8 px with the built-in themes).
[[nodiscard]] float focus_ring_gutter(const ui::App& app);

namespace detail {
ui::Div guttered_container(ui::ElementId id, const ui::ScrollHandle& scroll, float gap);
ui::Div guttered_row(ui::AnyElement row, float gutter, bool first, bool last);
ui::Div with_gutter(ui::Div container, float gutter);
}  // namespace detail

// The caller reads and drives the scroll offset through `scroll`. `rows` is consumed once, in order, so a lazy sequence builds each row as it is taken.
template <class Rows>
[[nodiscard]] ui::Div focus_guttered_scroll_viewport(ui::ElementId id, const ui::ScrollHandle& scroll, float gap,
                                                     float gutter, Rows&& rows) {
    ui::Div container = detail::guttered_container(std::move(id), scroll, gap);
    std::optional<ui::AnyElement> pending;
    bool first = true;
    for (auto&& row : rows) {
        if (pending) {
            container.child(detail::guttered_row(std::move(*pending), gutter, first, false));
            first = false;
        }
        pending.emplace(ui::AnyElement(std::move(row)));
    }
    if (!pending) return container;
    container.child(detail::guttered_row(std::move(*pending), gutter, first, true));
    return detail::with_gutter(std::move(container), gutter);
}

}  // namespace orvane::util
