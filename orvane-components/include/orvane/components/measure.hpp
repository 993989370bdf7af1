#pragma once
// Measurement canvases and paint-time hooks. Elements learn their bounds only at prepaint, so a
// component that needs a part's geometry on the next frame places an invisible canvas over (or beside)
// the part; at prepaint the canvas computes a value from its bounds and stores it in a state record.
// Records that drive layout are written only when the value changes and only those writes notify, so a
// settled layout schedules no further frame. The same trick registers window-level listeners at paint,
// so a drag keeps working when the pointer leaves the element; they last one frame and each paint
// registers them again.

#include <cmath>
#include <cstddef>
#include <optional>
#include <utility>
#include <vector>

#include "orvane/components/records.hpp"
#include "ui/app.hpp"
#include "ui/element.hpp"
#include "ui/events.hpp"
#include "ui/geometry.hpp"
#include "ui/window.hpp"

namespace orvane::util {

// Stores `value` in the record when it differs; notifies the record's observers only when `notify`.
// Answers whether it wrote.
template <class T>
bool write_if_changed(const ui::Handle<T>& record, T value, bool notify, ui::App& app) {
    if (record.read(app) == value) return false;
    record.update(app, [&](T& stored, ui::Context<T>& cx) {
        stored = std::move(value);
        if (notify) cx.notify();
    });
    return true;
}

// Sets `list[index]`, first growing the list with `empty` entries up to the index. Answers whether
// the entry changed.
template <class E>
bool write_at_index(std::vector<E>& list, std::size_t index, E value, const E& empty = E{}) {
    if (list.size() <= index) list.resize(index + 1, empty);
    if (list[index] == value) return false;
    list[index] = std::move(value);
    return true;
}

namespace detail {
struct NoPaint {
    void operator()(ui::Bounds, ui::Window&, ui::App&) const {}
};
}  // namespace detail

// A canvas that paints nothing and, at prepaint, writes `compute(bounds)` into `record` when it
// differs (notifying when `notify`). Absolutely placed over its parent (inset 0): the parent must be
// positioned.
template <class T, class F>
[[nodiscard]] auto measure_probe(ui::Handle<T> record, F compute, bool notify) {
    auto prepaint = [record = std::move(record), compute = std::move(compute), notify](ui::Bounds bounds, ui::Window&,
                                                                                       ui::App& app) {
        write_if_changed<T>(record, compute(bounds), notify, app);
    };
    return ui::canvas(std::move(prepaint), detail::NoPaint{}).absolute().inset(ui::px(0));
}

// A zero-size probe for a flex row: its origin is the row's current x. Writes like measure_probe.
template <class T, class F>
[[nodiscard]] auto inline_probe(ui::Handle<T> record, F compute, bool notify) {
    auto prepaint = [record = std::move(record), compute = std::move(compute), notify](ui::Bounds bounds, ui::Window&,
                                                                                       ui::App& app) {
        write_if_changed<T>(record, compute(bounds), notify, app);
    };
    return ui::canvas(std::move(prepaint), detail::NoPaint{}).w(ui::px(0)).h(ui::px(0)).flex_shrink_0();
}

// A probe over its parent that hands every prepaint's bounds to `record` (a shared cell written
// without notifying: read on the next natural frame).
template <class F>
[[nodiscard]] auto record_probe(F record) {
    auto prepaint = [record = std::move(record)](ui::Bounds bounds, ui::Window&, ui::App&) { record(bounds); };
    return ui::canvas(std::move(prepaint), detail::NoPaint{}).absolute().inset(ui::px(0));
}

// A zero-size canvas whose paint registers, for this frame, window-level capture-phase listeners for
// pointer moves and releases, wherever the pointer is. Either may be empty.
[[nodiscard]] inline auto window_pointer_listeners(ui::Listener<ui::MouseMoveEvent> on_move,
                                                   ui::Listener<ui::MouseUpEvent> on_up) {
    auto paint = [on_move = std::move(on_move), on_up = std::move(on_up)](ui::Bounds, ui::Window& window, ui::App&) {
        if (on_move) window.on_mouse_event<ui::MouseMoveEvent>(ui::DispatchPhase::Capture, on_move);
        if (on_up) window.on_mouse_event<ui::MouseUpEvent>(ui::DispatchPhase::Capture, on_up);
    };
    return ui::canvas([](ui::Bounds, ui::Window&, ui::App&) {}, std::move(paint)).absolute().w(ui::px(0)).h(ui::px(0));
}

// Whether a scroller can scroll back (offset below -0.5) and forward (offset - 0.5 above -maximum);
// offsets are 0 at the start and negative when scrolled.
struct ScrollReach {
    bool back = false;
    bool forward = false;
    friend bool operator==(const ScrollReach&, const ScrollReach&) = default;
};
[[nodiscard]] constexpr ScrollReach scroll_reach(float offset, float max_offset) noexcept {
    return {offset < -0.5f, offset - 0.5f > -max_offset};
}

// The columns of a swatch row: 0 when it is not a grid, the swatch count when the grid does not
// wrap, else as many swatches (and gaps) as fit in the width less padding, at least one.
[[nodiscard]] std::size_t grid_columns(bool is_grid, bool wraps, std::size_t count, float width, float padding_x,
                                       float gap, float edge) noexcept;

// A measured column width as stored: whole pixels, rounded down, so sub-pixel changes are no change.
[[nodiscard]] inline float whole_pixels(float width) noexcept { return std::floor(width); }

}  // namespace orvane::util
