#include "orvane/components/scrollbar.hpp"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "builder_setter.hpp"
#include "orvane/components/focus_visible.hpp"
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

std::optional<float> key_offset(std::string_view key, bool ends, float offset, float max) {
    if (!(max >= 1)) return std::nullopt;
    float to;
    if (key == "left") {
        to = offset + KEY_STEP;
    } else if (key == "right") {
        to = offset - KEY_STEP;
    } else if (ends && key == "home") {
        to = 0;
    } else if (ends && key == "end") {
        to = -max;
    } else {
        return std::nullopt;
    }
    return std::clamp(to, -max, 0.0f);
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
ORVANE_BUILDER_SETTER(Scrollbar, keep_in_view, bool, keep_in_view)

// ------------------------------------------------------------------------------------------ render

namespace {

using scrollbar::BarState;
using Slot = ui::Handle<BarState>;

// A sideways cue's strip, and the gap around its thumb: a thin bar that lies in the padding along the
// bottom of a table or a code block.
constexpr float SIDEWAYS_THICKNESS = 10.0f;
constexpr float SIDEWAYS_INSET = 3.0f;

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

// The strip along the trailing edge, with its press and hover listeners. A strip kept in view is
// placed by its holder (BarInView) and fills the place it is given.
ui::Div bar_strip(const ui::ElementId& id, const ui::ScrollHandle& scroll, const Slot& slot, Axis axis,
                  float thickness, bool in_view) {
    ui::Div bar = ui::div().id(id).block_mouse_except_scroll();
    if (in_view) {
        bar.size_full();
    } else if (axis.vertical) {
        bar.absolute().top(ui::px(0)).right(ui::px(0)).bottom(ui::px(0)).w(ui::px(thickness));
    } else {
        bar.absolute().left(ui::px(0)).right(ui::px(0)).bottom(ui::px(0)).h(ui::px(thickness));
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

// What a bar kept in view renders while its scroller has room for its content: nothing that paints,
// but a zero-size canvas prepainted after the scroller, which asks for the frame that builds the bar
// once this frame's range has something to scroll (a box that narrowed).
ui::AnyElement range_watch(const ui::ScrollHandle& scroll, Axis axis) {
    auto watch = [scroll, axis](ui::Bounds, ui::Window& window, ui::App&) {
        if (axis.max(scroll) >= 1) window.refresh();
    };
    return ui::canvas(std::move(watch), util::detail::NoPaint{}).absolute();
}

// Holds a strip kept in view. It covers its parent (inset 0) and, at prepaint, when the scroller's
// range, its viewport and the part of the parent in view are known, lays the strip out as a root of its
// own over the viewport's span along the axis, against the far edge of what shows of the parent across
// it, and prepaints it there; with nothing to scroll it draws nothing. The strip is not a child in the
// tree, so placing it anew each frame leaves the layout of the tree around it alone.
class BarInView final : public ui::Element {
public:
    BarInView(ui::AnyElement strip, ui::ScrollHandle scroll, Axis axis, float thickness)
        : strip_(std::move(strip)), scroll_(std::move(scroll)), axis_(axis), thickness_(thickness) {}

    ui::layout::NodeId request_layout(ui::Window& window, ui::App&) override {
        ui::layout::Style style;
        style.position = ui::layout::Position::Absolute;
        style.inset = ui::Edges<ui::layout::Length>::all(ui::layout::Length::px(0));
        return window.request_layout(style, {});
    }

    void prepaint(ui::Bounds parent, ui::Window& window, ui::App& app) override {
        shown_ = axis_.max(scroll_) >= 1;
        if (!shown_) return;
        const ui::Bounds place = placed(parent, scroll_.bounds(), window.content_mask().bounds);
        (void)strip_.request_layout(window, app);
        using Space = ui::layout::AvailableSpace;
        window.layout_engine().compute(strip_.layout_node(), Space::definite(place.size.width),
                                       Space::definite(place.size.height));
        strip_.prepaint_at(place, window, app);
    }

    void paint(ui::Bounds, ui::Window& window, ui::App& app) override {
        if (shown_) strip_.paint(window, app);
    }

    void* find(const void* tag) noexcept override {
        if (void* self = Element::find(tag)) return self;
        return strip_.empty() ? nullptr : strip_.get()->find(tag);
    }

private:
    // Along the axis: the viewport's span within the parent. Across it: the thickness, against the
    // parent's far edge or, where that lies past the part in view, the view's, but never before the
    // parent's near edge.
    [[nodiscard]] ui::Bounds placed(const ui::Bounds& parent, const ui::Bounds& viewport,
                                    const ui::Bounds& shown) const {
        const auto span = [](float start, float length, float lo, float hi) {
            const float from = std::clamp(start, lo, hi);
            return std::pair{from, std::clamp(start + length, from, hi) - from};
        };
        if (axis_.vertical) {
            const auto [y, h] = span(viewport.top(), viewport.size.height, parent.top(), parent.bottom());
            const float right = std::min(parent.right(), shown.right());
            return {{std::max(right - thickness_, parent.left()), y}, {thickness_, h}};
        }
        const auto [x, w] = span(viewport.left(), viewport.size.width, parent.left(), parent.right());
        const float bottom = std::min(parent.bottom(), shown.bottom());
        return {{x, std::max(bottom - thickness_, parent.top())}, {w, thickness_}};
    }

    ui::AnyElement strip_;
    ui::ScrollHandle scroll_;
    Axis axis_;
    float thickness_;
    bool shown_ = false;
};

}  // namespace

ui::AnyElement Scrollbar::render(ui::Window& window, ui::App& app) && {
    const Axis axis{!f_.orientation.is_horizontal()};
    if (!(axis.max(f_.scroll) >= 1)) {
        if (!f_.keep_in_view) return ui::div().absolute();
        // A scroller measured with room for its content keeps a watch; one not measured yet (its first
        // frame) gets its bar built, which its holder shows at prepaint if this frame's range says so.
        if (axis.length(f_.scroll) > 0) return range_watch(f_.scroll, axis);
    }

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

    ui::Div bar = bar_strip(f_.id, f_.scroll, slot, axis, thickness, f_.keep_in_view);
    if (visible)
        bar.child(util::scrollbar_thumb_canvas(f_.scroll, thumb_color, radii, f_.inset.value_or(0),
                                               axis.vertical ? util::ScrollAxis::Vertical : util::ScrollAxis::Horizontal)
                      .size_full());
    if (state.drag) bar.child(drag_listeners(f_.scroll, slot, axis));
    ui::AnyElement strip = util::apply_sx(std::move(bar), sx_slot());
    if (!f_.keep_in_view) return strip;
    return ui::AnyElement(BarInView(std::move(strip), f_.scroll, axis, thickness));
}

namespace util {

Scrollbar sideways_bar(ui::ElementId id, ui::ScrollHandle scroll, ui::Hsla color, ui::Hsla hover_color) {
    return Scrollbar(std::move(id), std::move(scroll))
        .orientation(Orientation::Horizontal)
        .keep_in_view(true)
        .auto_hide(false)
        .thickness(SIDEWAYS_THICKNESS)
        .inset(SIDEWAYS_INSET)
        .color(color)
        .hover_color(hover_color);
}

ui::Listener<ui::KeyDownEvent> sideways_keys(ui::ScrollHandle scroll, ui::FocusHandle focus, bool ends) {
    return [scroll = std::move(scroll), focus = std::move(focus), ends](const ui::KeyDownEvent& e,
                                                                        ui::Window& w, ui::App& a) {
        if (e.keystroke.modifiers.any() || !focus.is_focused(w)) return;
        const auto to =
            scrollbar::key_offset(e.keystroke.key.view(), ends, scroll.offset().x, scroll.max_offset().width);
        if (!to) return;
        scroll.set_offset({*to, scroll.offset().y});
        set_focus_visible(true, a);
        w.stop_propagation();
    };
}

}  // namespace util

}  // namespace orvane

#undef ORVANE_BUILDER_SETTER
