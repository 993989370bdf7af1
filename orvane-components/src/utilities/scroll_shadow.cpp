#include "orvane/components/scroll_shadow.hpp"

#include <algorithm>
#include <initializer_list>
#include <optional>
#include <vector>

#include "foundation/builder_setter.hpp"
#include "orvane/color_math.hpp"
#include "orvane/components/scrollbar.hpp"
#include "orvane/element_id.hpp"
#include "orvane/theme/provider.hpp"
#include "orvane/theme/theme.hpp"
#include "ui/scene.hpp"
#include "ui/window.hpp"

namespace orvane {

std::string_view ScrollShadowVisibility::label() const noexcept { return name(); }

namespace scroll_shadow {

ScrollShadowVisibility resolve_auto(Orientation orientation, float axis_offset, float max_offset, float offset) noexcept {
    const float max = max_offset > 0 ? max_offset : 0;
    // The wheel may have pushed the stored offset out of range before layout clamps it: a box whose
    // content fits must not show a one-frame fade.
    const float scrolled = axis_offset < 0 ? std::max(axis_offset, -max) : 0;
    const bool past_start = scrolled < -offset;
    const bool before_end = scrolled - offset > -max;
    const bool horizontal = orientation.is_horizontal();
    if (past_start && before_end) return ScrollShadowVisibility::Both;
    if (past_start) return horizontal ? ScrollShadowVisibility::Left : ScrollShadowVisibility::Top;
    if (before_end) return horizontal ? ScrollShadowVisibility::Right : ScrollShadowVisibility::Bottom;
    return ScrollShadowVisibility::None;
}

}  // namespace scroll_shadow

// ------------------------------------------------------------------------------------------ builder

ScrollShadow::ScrollShadow(ui::ElementId id) { f_.id = std::move(id); }

ScrollShadow& ScrollShadow::operator=(ScrollShadow&&) noexcept = default;

ORVANE_BUILDER_SETTER(ScrollShadow, orientation, Orientation, orientation)
ORVANE_BUILDER_SETTER(ScrollShadow, size, float, size)
ORVANE_BUILDER_SETTER(ScrollShadow, offset, float, offset)
ORVANE_BUILDER_SETTER(ScrollShadow, is_enabled, bool, is_enabled)
ORVANE_BUILDER_SETTER(ScrollShadow, visibility, ScrollShadowVisibility, visibility)
ORVANE_BUILDER_SETTER(ScrollShadow, on_visibility_change, VisibilityChange, on_visibility_change)
ORVANE_BUILDER_SETTER(ScrollShadow, max_h, float, max_h)
ORVANE_BUILDER_SETTER(ScrollShadow, max_w, float, max_w)
ORVANE_BUILDER_SETTER(ScrollShadow, gap, float, gap)
ORVANE_BUILDER_SETTER(ScrollShadow, hide_scroll_bar, bool, hide_scroll_bar)
ORVANE_BUILDER_SETTER(ScrollShadow, fill_axis, bool, fill_axis)

ScrollShadow&& ScrollShadow::scroll_handle(ui::ScrollHandle handle) && {
    f_.external_scroll = std::move(handle);
    return std::move(*this);
}

ScrollShadow&& ScrollShadow::unbounded_h() && {
    f_.max_h.reset();
    return std::move(*this);
}

// ------------------------------------------------------------------------------------------ render

namespace {

enum class FadeEdge : bool { Start, End };

// The flex box that scrolls along the axis and clips the rest; restricted to its own axis, so the
// other axis goes on to the scrollers around it. With the painted bar it keeps the bar's strip along
// its trailing edge free, so the thumb never covers the content's last letters.
ui::Div scroll_container(const ui::ElementId& id, const ui::ScrollHandle& scroll, bool horizontal, float gap,
                         bool fill_axis, std::optional<float> max_h, std::optional<float> max_w, bool bar) {
    ui::Div box = ui::div().id(id).track_scroll(scroll).flex().gap(ui::px(gap));
    if (horizontal) {
        box.flex_row().overflow_x_scroll().overflow_y_hidden();
        if (fill_axis) box.w_full().min_w(ui::px(0));
        if (bar) box.pb(ui::px(scrollbar::DEFAULT_THICKNESS));
    } else {
        box.flex_col().overflow_y_scroll().overflow_x_hidden();
        if (fill_axis) box.h_full().min_h(ui::px(0));
        if (bar) box.pr(ui::px(scrollbar::DEFAULT_THICKNESS));
    }
    if (max_h) box.max_h(ui::px(*max_h));
    if (max_w) box.max_w(ui::px(*max_w));
    return box;
}

// How many quads the scene held when the shadow began to paint: what lies under it, before its own
// content. Kept in a slot so that the fades, painted after the content, read what the mark wrote in the
// same frame without an allocation.
using GroundMark = ui::Handle<std::size_t>;

ui::AnyElement ground_mark_probe(GroundMark mark) {
    auto paint = [mark = std::move(mark)](ui::Bounds, ui::Window& window, ui::App& app) {
        const std::size_t painted = window.scene().quads().size();
        if (mark.read(app) != painted) mark.update(app, [&](std::size_t& m) { m = painted; });
    };
    return ui::canvas([](ui::Bounds, ui::Window&, ui::App&) {}, std::move(paint)).absolute().w(ui::px(0)).h(ui::px(0));
}

// The colour painted under `box` before the shadow: the topmost opaque solid fill of the first `count`
// quads that covers it (a card, a panel, the stage), else `fallback`.
ui::Hsla ground_under(const ui::Bounds& box, const std::vector<ui::Quad>& quads, std::size_t count, ui::Hsla fallback) {
    const auto covers = [&](const ui::Bounds& b) {
        return b.left() <= box.left() && b.right() >= box.right() && b.top() <= box.top() && b.bottom() >= box.bottom();
    };
    for (std::size_t i = std::min(count, quads.size()); i-- > 0;) {
        const ui::Background& fill = quads[i].background;
        if (fill.kind == ui::Background::Kind::Solid && fill.color.a >= 1 && covers(quads[i].bounds)) return fill.color;
    }
    return fallback;
}

// A fade pinned to one edge: opaque at the edge, clear towards the middle, in the colour of the surface
// the shadow sits on, so it melts into a card as into the page. Fading to that colour at alpha 0 (not
// to transparent black) keeps the middle from greying.
ui::Div fade(const ui::ElementId& id, FadeEdge edge, bool horizontal, float size, float offset, ui::Hsla background,
             GroundMark mark) {
    const bool start = edge == FadeEdge::Start;
    auto paint = [start, horizontal, background, mark = std::move(mark)](ui::Bounds bounds, ui::Window& window,
                                                                         ui::App& app) {
        const ui::Hsla ground = ground_under(bounds, window.scene().quads(), mark.read(app), background);
        const ui::Hsla clear = with_alpha(ground, 0);
        ui::Quad quad;
        quad.bounds = bounds;
        quad.background = ui::Background::linear_gradient(horizontal ? 90 : 180, start ? ground : clear, 0,
                                                          start ? clear : ground, 1);
        window.paint_quad(quad);
    };
    ui::Div box = ui::div()
                      .id(element_id::scoped(id, ui::SharedString(std::string_view(start ? "fade-start" : "fade-end"))))
                      .absolute()
                      .child(ui::canvas([](ui::Bounds, ui::Window&, ui::App&) {}, std::move(paint))
                                 .absolute()
                                 .inset(ui::px(0)));
    if (horizontal) {
        box.top(ui::px(0)).bottom(ui::px(0)).w(ui::px(size));
        if (start) box.left(ui::px(offset)); else box.right(ui::px(offset));
    } else {
        box.left(ui::px(0)).right(ui::px(0)).h(ui::px(size));
        if (start) box.top(ui::px(offset)); else box.bottom(ui::px(offset));
    }
    return box;
}

ScrollShadowVisibility resolve_now(const ui::ScrollHandle& scroll, Orientation orientation, float fade_offset) {
    const bool horizontal = orientation.is_horizontal();
    return scroll_shadow::resolve_auto(orientation, horizontal ? scroll.offset().x : scroll.offset().y,
                                       horizontal ? scroll.max_offset().width : scroll.max_offset().height, fade_offset);
}

// The edges last resolved start as `Auto`, which resolving never gives: the container has not been
// measured yet.
constexpr ScrollShadowVisibility::Value UNMEASURED = ScrollShadowVisibility::Auto;

// An automatic fade in a shadow's first frame, before anything has measured its container: shown or
// not at prepaint, once the container before it has measured this frame's range, so a container that
// overflows when it is first built shows its fades without asking for another frame.
class FirstFrameFade final : public ui::Element {
public:
    FirstFrameFade(ui::Div fade, ui::ScrollHandle scroll, Orientation orientation, float fade_offset, FadeEdge edge)
        : fade_(std::move(fade)), scroll_(std::move(scroll)), orientation_(orientation), fade_offset_(fade_offset),
          edge_(edge) {}

    ui::layout::NodeId request_layout(ui::Window& window, ui::App& app) override {
        return fade_.request_layout(window, app);
    }
    void prepaint(ui::Bounds bounds, ui::Window& window, ui::App& app) override {
        const ScrollShadowVisibility resolved = resolve_now(scroll_, orientation_, fade_offset_);
        shown_ = edge_ == FadeEdge::Start ? resolved.shows_start(orientation_) : resolved.shows_end(orientation_);
        if (shown_) fade_.prepaint_at(bounds, window, app);
    }
    void paint(ui::Bounds, ui::Window& window, ui::App& app) override {
        if (shown_) fade_.paint(window, app);
    }

private:
    ui::AnyElement fade_;
    ui::ScrollHandle scroll_;
    Orientation orientation_;
    float fade_offset_ = 0;
    FadeEdge edge_;
    bool shown_ = false;
};

// At prepaint (after the container measured this frame's range), a change of the resolved edges is
// stored and then reported; an unchanged value does nothing, so a settled shadow asks for no frames.
// A change after the first frame notifies, to draw the frame whose fades match; the first frame's
// fades were decided at prepaint already.
ui::AnyElement report_probe(ui::Handle<ScrollShadowVisibility> reported, ui::ScrollHandle scroll,
                            Orientation orientation, float fade_offset, VisibilityChange on_change) {
    auto prepaint = [reported = std::move(reported), scroll = std::move(scroll), orientation, fade_offset,
                     on_change = std::move(on_change)](ui::Bounds, ui::Window& window, ui::App& app) {
        const ScrollShadowVisibility resolved = resolve_now(scroll, orientation, fade_offset);
        const ScrollShadowVisibility last = reported.read(app);
        if (last == resolved) return;
        const bool first = last == UNMEASURED;
        reported.update(app, [&](ScrollShadowVisibility& v, ui::Context<ScrollShadowVisibility>& cx) {
            v = resolved;
            if (!first) cx.notify();
        });
        // Nothing is reported for a first measure that shows no fade.
        if (on_change && !(first && resolved == ScrollShadowVisibility::None)) on_change(resolved, window, app);
    };
    return ui::canvas(std::move(prepaint), [](ui::Bounds, ui::Window&, ui::App&) {})
        .absolute()
        .w(ui::px(0))
        .h(ui::px(0));
}

}  // namespace

ui::AnyElement ScrollShadow::render(ui::Window& window, ui::App& app) && {
    const bool horizontal = f_.orientation.is_horizontal();
    const ui::ScrollHandle scroll =
        f_.external_scroll ? *f_.external_scroll
                           : window.keyed_state<ui::ScrollHandle>(element_id::scoped(f_.id, "scroll"), [] {
                                 return ui::ScrollHandle();
                             }).read(app);
    const auto reported = window.keyed_state<ScrollShadowVisibility>(element_id::scoped(f_.id, "shadow-visibility"), [] {
        return ScrollShadowVisibility(UNMEASURED);
    });

    const bool fades = f_.is_enabled && f_.visibility != ScrollShadowVisibility::None;
    const bool first_frame = fades && f_.visibility == ScrollShadowVisibility::Auto && reported.read(app) == UNMEASURED;
    ScrollShadowVisibility resolved(ScrollShadowVisibility::None);
    if (fades && !first_frame) {
        const float axis_offset = horizontal ? scroll.offset().x : scroll.offset().y;
        const float max = horizontal ? scroll.max_offset().width : scroll.max_offset().height;
        resolved = f_.visibility == ScrollShadowVisibility::Auto
                       ? scroll_shadow::resolve_auto(f_.orientation, axis_offset, max, f_.offset)
                       : f_.visibility;
    }

    ui::Div root = ui::div().relative();
    std::optional<GroundMark> mark;
    if (first_frame || resolved.shows_start(f_.orientation) || resolved.shows_end(f_.orientation)) {
        mark = window.keyed_state<std::size_t>(element_id::scoped(f_.id, "ground-mark"), [] { return std::size_t{0}; });
        root.child(ground_mark_probe(*mark));
    }
    root.child(scroll_container(f_.id, scroll, horizontal, f_.gap, f_.fill_axis, f_.max_h, f_.max_w, !f_.hide_scroll_bar)
                   .children(std::move(f_.children)));
    std::optional<Scrollbar> bar;
    if (!f_.hide_scroll_bar) bar.emplace(Scrollbar(element_id::scoped(f_.id, "scrollbar"), scroll).orientation(f_.orientation));

    if (fades) {
        const ui::Hsla background = ActiveTheme::colors(app).background;
        const auto edge_fade = [&](FadeEdge edge) {
            return fade(f_.id, edge, horizontal, f_.size, f_.offset, background, *mark);
        };
        if (first_frame) {
            for (const FadeEdge edge : {FadeEdge::Start, FadeEdge::End})
                root.child(FirstFrameFade(edge_fade(edge), scroll, f_.orientation, f_.offset, edge));
        } else {
            if (resolved.shows_start(f_.orientation)) root.child(edge_fade(FadeEdge::Start));
            if (resolved.shows_end(f_.orientation)) root.child(edge_fade(FadeEdge::End));
        }
        if (bar) root.child(std::move(*bar));
        if (f_.visibility == ScrollShadowVisibility::Auto)
            root.child(report_probe(reported, scroll, f_.orientation, f_.offset, std::move(f_.on_visibility_change)));
    } else if (bar) {
        root.child(std::move(*bar));
    }
    return util::apply_sx(std::move(root), sx_slot());
}

}  // namespace orvane

#undef ORVANE_BUILDER_SETTER
