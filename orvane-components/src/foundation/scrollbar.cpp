#include "orvane/components/scrollbar.hpp"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "builder_setter.hpp"
#include "orvane/components/measure.hpp"
#include "orvane/components/painters.hpp"
#include "orvane/element_id.hpp"
#include "orvane/theme/provider.hpp"
#include "orvane/theme/theme.hpp"
#include "ui/app.hpp"
#include "ui/task.hpp"
#include "ui/window.hpp"

namespace orvane {

// ------------------------------------------------------------------------------------------ geometry

namespace scrollbar {

namespace {
// The thumb's start and length along a track of `length` (the painter's own geometry).
std::optional<std::pair<float, float>> thumb_span(float length, float max, float offset) {
    const auto rect = util::scrollbar_thumb({{0, 0}, {1, length}}, util::ScrollAxis::Vertical, offset, max, 0);
    if (!rect) return std::nullopt;
    return std::pair{rect->origin.y, rect->size.height};
}
}  // namespace

std::optional<PressOutcome> press_at(float p, float length, float max, float offset) {
    const auto thumb = thumb_span(length, max, offset);
    if (!thumb) return std::nullopt;
    const auto [start, t] = *thumb;
    if (p >= start && p <= start + t) return PressOutcome{true, 0};
    const float fraction = std::clamp((p - t / 2) / std::max(length - t, 1.0f), 0.0f, 1.0f);
    return PressOutcome{false, -fraction * max};
}

std::optional<float> drag_to(const Drag& drag, float pointer, float length, float max, float offset) {
    const auto thumb = thumb_span(length, max, offset);
    if (!thumb) return std::nullopt;
    const float moved = drag.offset - (pointer - drag.pointer) / std::max(length - thumb->second, 1.0f) * max;
    return std::isfinite(moved) ? std::clamp(moved, -max, 0.0f) : drag.offset;
}

}  // namespace scrollbar

// ------------------------------------------------------------------------------------------ builder

Scrollbar::Scrollbar(ui::ElementId id, ui::ScrollHandle scroll) {
    f_.id = std::move(id);
    f_.scroll = std::move(scroll);
}

Scrollbar& Scrollbar::operator=(Scrollbar&&) noexcept = default;

ORVANE_BUILDER_SETTER(Scrollbar, orientation, Orientation, orientation)
ORVANE_BUILDER_SETTER(Scrollbar, thickness, float, thickness)
ORVANE_BUILDER_SETTER(Scrollbar, inset, float, inset)
ORVANE_BUILDER_SETTER(Scrollbar, radius, float, radius)
ORVANE_BUILDER_SETTER(Scrollbar, color, ui::Hsla, color)
ORVANE_BUILDER_SETTER(Scrollbar, hover_color, ui::Hsla, hover_color)
ORVANE_BUILDER_SETTER(Scrollbar, auto_hide, bool, auto_hide)

// ------------------------------------------------------------------------------------------ render

namespace {

using scrollbar::BarState;
using Slot = ui::Handle<BarState>;

// One axis of the scroll handle.
struct Axis {
    bool vertical = true;
    [[nodiscard]] float offset(const ui::ScrollHandle& s) const { return vertical ? s.offset().y : s.offset().x; }
    [[nodiscard]] float max(const ui::ScrollHandle& s) const {
        return vertical ? s.max_offset().height : s.max_offset().width;
    }
    [[nodiscard]] float length(const ui::ScrollHandle& s) const {
        return vertical ? s.bounds().size.height : s.bounds().size.width;
    }
    [[nodiscard]] float along(ui::Point p) const { return vertical ? p.y : p.x; }
    // The offset with this axis replaced, the other kept.
    [[nodiscard]] ui::Point with(const ui::ScrollHandle& s, float value) const {
        ui::Point p = s.offset();
        (vertical ? p.y : p.x) = value;
        return p;
    }
};

void note_scroll(const Slot& slot, float offset, ui::App& app) {
    slot.update(app, [&](BarState& s, ui::Context<BarState>& cx) {
        s.last_offset = offset;
        s.last_scroll = app.now_ms();
        cx.notify();
    });
}

// Sleeps until the slot's hide deadline (which later scrolls may push back), then draws the one
// frame that finds the thumb idle. Ends quietly when the bar or its window is gone.
ui::Task<void> wake_at_hide(ui::AsyncApp cx, ui::WeakHandle<BarState> slot, ui::WindowHandle window) {
    for (;;) {
        double wait = 0;
        const auto alive = cx.update([&](ui::App& app) {
            return slot.update(app, [&](BarState& s) {
                wait = s.hide_scheduled ? *s.hide_scheduled - app.now_ms() : 0;
                if (wait <= 0) s.hide_scheduled.reset();
            });
        });
        if (!alive || !*alive) co_return;
        if (wait <= 0) break;
        auto timer = cx.timer(std::chrono::duration<double, std::milli>(wait));
        co_await timer;
    }
    (void)cx.update_window(window, [](ui::Window& w, ui::App&) { w.refresh(); });
}

// A thumb due to hide asks for one frame at its deadline; one timer serves an idle period.
void schedule_hide(const Slot& slot, double deadline, ui::Window& window, ui::App& app) {
    const BarState& s = slot.read(app);
    if (s.hide_scheduled == deadline) return;
    const bool running = s.hide_scheduled.has_value();
    slot.update(app, [&](BarState& state) { state.hide_scheduled = deadline; });
    if (!running) app.spawn(wake_at_hide, slot.downgrade(), window.handle()).detach(app.executor());
}

void press(const ui::ScrollHandle& scroll, const Slot& slot, Axis axis, ui::Point position, ui::App& app) {
    const float offset = axis.offset(scroll);
    const ui::Point start = scroll.bounds().origin;
    const auto outcome =
        scrollbar::press_at(axis.along(position) - axis.along(start), axis.length(scroll), axis.max(scroll), offset);
    if (!outcome) return;
    if (outcome->on_thumb) {
        slot.update(app, [&](BarState& s, ui::Context<BarState>& cx) {
            s.drag = scrollbar::Drag{axis.along(position), offset};
            cx.notify();
        });
        return;
    }
    scroll.set_offset(axis.with(scroll, outcome->jump_to));
    note_scroll(slot, outcome->jump_to, app);
}

void drag(const ui::ScrollHandle& scroll, const Slot& slot, Axis axis, ui::Point position, ui::App& app) {
    const BarState& s = slot.read(app);
    if (!s.drag) return;
    const auto to = scrollbar::drag_to(*s.drag, axis.along(position), axis.length(scroll), axis.max(scroll),
                                       axis.offset(scroll));
    if (!to) return;
    scroll.set_offset(axis.with(scroll, *to));
    note_scroll(slot, *to, app);
}

void end_drag(const Slot& slot, ui::App& app) {
    if (!slot.read(app).drag) return;
    slot.update(app, [](BarState& s, ui::Context<BarState>& cx) {
        s.drag.reset();
        cx.notify();
    });
}

// Moves and releases anywhere in the window drive and end the drag, for the frames it lasts.
ui::AnyElement drag_listeners(const ui::ScrollHandle& scroll, const Slot& slot, Axis axis) {
    return util::window_pointer_listeners(
        [scroll, slot, axis](const ui::MouseMoveEvent& e, ui::Window&, ui::App& app) {
            drag(scroll, slot, axis, e.position, app);
        },
        [slot](const ui::MouseUpEvent& e, ui::Window&, ui::App& app) {
            if (e.button == ui::MouseButton::Left) end_drag(slot, app);
        });
}

// The strip along the trailing edge, with its press and hover listeners.
ui::Div bar_strip(const ui::ElementId& id, const ui::ScrollHandle& scroll, const Slot& slot, Axis axis,
                  float thickness) {
    ui::Div bar = ui::div().id(id).absolute().block_mouse_except_scroll().right(ui::px(0)).bottom(ui::px(0));
    if (axis.vertical) {
        bar.top(ui::px(0)).w(ui::px(thickness));
    } else {
        bar.left(ui::px(0)).h(ui::px(thickness));
    }
    return std::move(bar)
        .on_mouse_down(ui::MouseButton::Left,
                       [scroll, slot, axis](const ui::MouseDownEvent& e, ui::Window&, ui::App& app) {
                           press(scroll, slot, axis, e.position, app);
                       })
        .on_hover([slot](bool hovered, ui::Window&, ui::App& app) {
            if (slot.read(app).hovered == hovered) return;
            slot.update(app, [&](BarState& s, ui::Context<BarState>& cx) {
                s.hovered = hovered;
                cx.notify();
            });
        });
}

}  // namespace

ui::AnyElement Scrollbar::render(ui::Window& window, ui::App& app) && {
    const Axis axis{!f_.orientation.is_horizontal()};
    if (!(axis.max(f_.scroll) >= 1)) return ui::div().absolute();

    const Slot slot = window.keyed_state<BarState>(element_id::scoped(f_.id, "bar"), [] { return BarState{}; });
    const float offset = axis.offset(f_.scroll);
    if (std::abs(offset - slot.read(app).last_offset) > 0.5f) {
        slot.update(app, [&](BarState& s) {
            s.last_offset = offset;
            s.last_scroll = app.now_ms();
        });
    }
    const BarState& state = slot.read(app);
    const bool hides = f_.auto_hide && app.platform().hides_idle_scrollbars();
    const bool recent = state.last_scroll && app.now_ms() - *state.last_scroll < scrollbar::IDLE_HIDE_MS;
    const bool visible = !hides || state.hovered || state.drag || recent;
    if (hides && recent && !state.hovered && !state.drag)
        schedule_hide(slot, *state.last_scroll + scrollbar::IDLE_HIDE_MS, window, app);

    const ui::Hsla rest = util::sx_background(sx_slot()).value_or(f_.color.value_or(ActiveTheme::colors(app).border));
    const ui::Hsla thumb_color = state.hovered ? f_.hover_color.value_or(rest) : rest;
    const util::SxPixelSize sx_size = util::sx_pixel_size(sx_slot());
    const float thickness =
        (axis.vertical ? sx_size.width : sx_size.height).value_or(f_.thickness.value_or(scrollbar::DEFAULT_THICKNESS));
    const util::SxCorners corners =
        util::fill_unspecified_corners(util::sx_radius(sx_slot()), f_.radius.value_or(thickness / 2));
    const ui::Corners<float> radii{*corners.top_left, *corners.top_right, *corners.bottom_right, *corners.bottom_left};

    ui::Div bar = bar_strip(f_.id, f_.scroll, slot, axis, thickness);
    if (visible)
        bar.child(util::scrollbar_thumb_canvas(f_.scroll, thumb_color, radii, f_.inset.value_or(0),
                                               axis.vertical ? util::ScrollAxis::Vertical : util::ScrollAxis::Horizontal)
                      .size_full());
    if (state.drag) bar.child(drag_listeners(f_.scroll, slot, axis));
    return util::apply_sx(std::move(bar), sx_slot());
}

}  // namespace orvane

#undef ORVANE_BUILDER_SETTER
