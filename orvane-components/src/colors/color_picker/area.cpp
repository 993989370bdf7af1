// The colour area: a plane of two channels painted as a few gradient layers, a thumb whose size eases
// while it is dragged, the shared drag protocol for the pointer and eight keys. The hue bands live here
// too: the colour slider's hue track draws the same bands with flat ends.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>

#include "foundation/builder_setter.hpp"

#include "orvane/components/a11y.hpp"
#include "orvane/components/anim.hpp"
#include "orvane/components/color_picker.hpp"
#include "orvane/components/focus.hpp"
#include "orvane/components/focus_ring.hpp"
#include "orvane/components/focus_visible.hpp"
#include "orvane/components/interaction.hpp"
#include "orvane/components/state.hpp"
#include "orvane/element_id.hpp"
#include "orvane/theme/metrics.hpp"
#include "orvane/theme/provider.hpp"
#include "ui/animation.hpp"
#include "ui/drawing/drawing.hpp"
#include "ui/scene.hpp"
#include "ui/window.hpp"

namespace orvane {

namespace {

constexpr float AREA_EPSILON = std::numeric_limits<float>::epsilon();

float clamp01(float v) noexcept { return v >= 0.0f ? (v <= 1.0f ? v : 1.0f) : 0.0f; }
float clamp_inset(float inset) noexcept { return inset >= 0.0f ? (inset <= 0.45f ? inset : 0.45f) : 0.0f; }
float band_width(float inset) noexcept { return (1.0f - 2.0f * inset) / static_cast<float>(HUE_BANDS); }

// An element filling its (positioned) parent.
ui::Div fill() { return ui::div().absolute().inset(ui::px(0)); }

ui::Background vertical_ramp(ui::Hsla bottom, float from, ui::Hsla top, float to) {
    return ui::Background::linear_gradient(0, bottom, from, top, to);
}
ui::Background horizontal_ramp(ui::Hsla left, float from, ui::Hsla right, float to) {
    return ui::Background::linear_gradient(90, left, from, right, to);
}
// Along an axis: bottom to top when vertical, left to right otherwise.
ui::Background axis_ramp(bool vertical, ui::Hsla first, ui::Hsla last) {
    return vertical ? vertical_ramp(first, 0, last, 1) : horizontal_ramp(first, 0, last, 1);
}

// The channel's position in its range, clamped.
float channel_norm(const PickerColor& color, ColorChannel channel, ColorSpace space) noexcept {
    const ChannelRange r = channel.range();
    return clamp01((color.channel_in(channel, space) - r.min) / (r.max - r.min));
}
float channel_at(ColorChannel channel, float fraction) noexcept {
    const ChannelRange r = channel.range();
    return r.min + fraction * (r.max - r.min);
}
float clamp_to_range(ColorChannel channel, float v) noexcept {
    const ChannelRange r = channel.range();
    return std::clamp(v, r.min, r.max);
}

}  // namespace

// ------------------------------------------------------------------------------------------ hue bands

std::array<ui::Hsla, HUE_BANDS + 1> hue_stop_colors(const PickerColor& value, ColorSpace space) noexcept {
    std::array<ui::Hsla, HUE_BANDS + 1> out;
    for (std::size_t k = 0; k <= HUE_BANDS; ++k)
        out[k] = value.with_channel_in(ColorChannel::Hue, space, 60.0f * static_cast<float>(k)).to_hsla();
    return out;
}

std::pair<float, float> hue_band_span(std::size_t index, float inset) noexcept {
    const float i = clamp_inset(inset);
    const float w = band_width(i);
    const float start = index == 0 ? 0.0f : i + static_cast<float>(index) * w;
    const float end = index + 1 >= HUE_BANDS ? 1.0f : i + static_cast<float>(index + 1) * w;
    return {start, end};
}

float hue_band_extent(std::size_t index, float inset) noexcept {
    const auto [start, end] = hue_band_span(index, inset);
    return end - start;
}

float hue_band_offset(std::size_t index, bool vertical, float inset) noexcept {
    const auto [start, end] = hue_band_span(index, inset);
    return vertical ? 1.0f - end : start;  // band 0 lies at the bottom
}

std::pair<float, float> hue_band_stop_percentages(std::size_t index, float inset) noexcept {
    const float i = clamp_inset(inset);
    const float w = band_width(i);
    const float total = w + i;
    if (total <= 0) return {0, 1};
    if (index == 0) return {i / total, 1};
    if (index + 1 == HUE_BANDS) return {0, w / total};
    return {0, 1};
}

namespace {

// How far, as a share of its own extent, a band reaches under the next one.
constexpr float HUE_BAND_OVERLAP = 0.1f;

// Band `k` of the hue bands, its far end stretched by `overlap` of its extent with the ramp kept where
// it was (the gradient holds its end colour beyond its last stop).
ui::Div hue_band(const std::array<ui::Hsla, HUE_BANDS + 1>& stops, std::size_t k, bool vertical, float radius,
                 float inset, float overlap) {
    auto [from, to] = hue_band_stop_percentages(k, inset);
    const float extent = hue_band_extent(k, inset);
    const float stretch = extent * overlap;
    const float scale = extent / (extent + stretch);
    from *= scale;
    to *= scale;
    const bool first = k == 0, last = k + 1 == HUE_BANDS;
    ui::Div band = ui::div().absolute();
    if (vertical) {
        const float top = hue_band_offset(k, true, inset) - stretch;  // the next band lies above
        band.left(ui::px(0)).right(ui::px(0)).top(ui::relative(top)).h(ui::relative(extent + stretch));
        band.bg(vertical_ramp(stops[k], from, stops[k + 1], to));
        if (first) band.rounded_b(radius);
        if (last) band.rounded_t(radius);
    } else {
        band.top(ui::px(0)).bottom(ui::px(0)).left(ui::relative(hue_band_offset(k, false, inset)))
            .w(ui::relative(extent + stretch));
        band.bg(horizontal_ramp(stops[k], from, stops[k + 1], to));
        if (first) band.rounded_l(radius);
        if (last) band.rounded_r(radius);
    }
    return band;
}

}  // namespace

// The bands meet at fractional pixels, where each edge's antialiasing alone would let the background
// show through as a faint seam. Opaque, every band but the last therefore reaches a little under the
// next one, which covers it but for the edge it blends over it, in the colour they share there. A
// translucent band cannot: the overlap would darken.
ui::Div hue_gradient(const PickerColor& value, ColorSpace space, bool vertical, float radius, float inset) {
    const auto stops = hue_stop_colors(value, space);
    const bool opaque = std::ranges::all_of(stops, [](const ui::Hsla& c) { return c.a >= 1; });
    ui::Div bands = fill();
    for (std::size_t k = 0; k < HUE_BANDS; ++k) {
        const float overlap = opaque && k + 1 < HUE_BANDS ? HUE_BAND_OVERLAP : 0;
        bands.child(hue_band(stops, k, vertical, radius, inset, overlap));
    }
    return bands;
}

ui::Div three_stop_gradient(bool vertical, ui::Hsla start, ui::Hsla middle, ui::Hsla end, float radius, float inset) {
    const float i = clamp_inset(inset);
    const float half = (1.0f - 2.0f * i) / 2.0f;
    const float extent = half + i;
    const float near = extent > 0 ? i / extent : 0.0f;
    const float far = extent > 0 ? half / extent : 1.0f;
    ui::Div low = ui::div().absolute(), high = ui::div().absolute();
    if (vertical) {
        high.top(ui::px(0)).left(ui::px(0)).right(ui::px(0)).h(ui::relative(extent)).rounded_t(radius);
        high.bg(vertical_ramp(middle, 0, end, far));
        low.bottom(ui::px(0)).left(ui::px(0)).right(ui::px(0)).h(ui::relative(extent)).rounded_b(radius);
        low.bg(vertical_ramp(start, near, middle, 1));
    } else {
        low.top(ui::px(0)).bottom(ui::px(0)).left(ui::px(0)).w(ui::relative(extent)).rounded_l(radius);
        low.bg(horizontal_ramp(start, near, middle, 1));
        high.top(ui::px(0)).bottom(ui::px(0)).right(ui::px(0)).w(ui::relative(extent)).rounded_r(radius);
        high.bg(horizontal_ramp(middle, 0, end, far));
    }
    return fill().child(std::move(low)).child(std::move(high));
}

std::array<ui::Hsla, 3> lightness_gradient_colors(const PickerColor& value, ColorSpace space, float min,
                                                  float max) noexcept {
    const auto at = [&](float l) { return value.with_channel_in(ColorChannel::Lightness, space, l).to_hsla(); };
    return {at(min), at((max - min) / 2), at(max)};
}

// ------------------------------------------------------------------------------------------ planes

std::string_view ColorAreaPlane::label() const noexcept { return name(); }

ColorAreaPlane color_area_plane(ColorSpace space, ColorChannel x, ColorChannel y) noexcept {
    if (x == ColorChannel::Hue || y == ColorChannel::Hue) return ColorAreaPlane::Hue;
    if (space == ColorSpace::Hsb && x == ColorChannel::Saturation && y == ColorChannel::Brightness)
        return ColorAreaPlane::Hsb;
    if (space == ColorSpace::Hsl && x == ColorChannel::Saturation && y == ColorChannel::Lightness)
        return ColorAreaPlane::Hsl;
    return ColorAreaPlane::Sampled;
}

float corner_arc_inset(float d, float r) noexcept {
    if (!(r > 0) || d >= r) return 0;
    const float leg = r - std::max(d, 0.0f);
    return r - std::sqrt(std::max(r * r - leg * leg, 0.0f));
}

namespace {

const ui::Hsla CLEAR_BLACK = ui::hsla(0, 0, 0, 0);
const ui::Hsla CLEAR_WHITE = ui::hsla(0, 0, 1, 0);

// White to the pure hue across, then black rising from the bottom: each point is hsb(hue, x, y).
ui::Div hsb_plane(ui::Div stack, const ColorAreaPlaneInput& in) {
    stack.bg(horizontal_ramp(ui::white(), 0, PickerColor::hsb(in.value.hue(), 1, 1).to_hsla(), 1));
    return std::move(stack).child(fill().rounded(in.radius).bg(ui::Background::linear_gradient(180, CLEAR_BLACK, 0, ui::black(), 1)));
}

// Grey to the full-saturation colour at half lightness, whitened over the top half and darkened over
// the bottom half: HSL is linear in lightness on each side of the middle.
ui::Div hsl_plane(ui::Div stack, const ColorAreaPlaneInput& in) {
    stack.bg(horizontal_ramp(in.value.with_hsl_channels(0, 0.5f).to_hsla(), 0,
                             in.value.with_hsl_channels(1, 0.5f).to_hsla(), 1));
    return std::move(stack)
        .child(ui::div().absolute().top(ui::px(0)).left(ui::px(0)).right(ui::px(0)).h(ui::relative(0.5f))
                   .rounded(in.radius).bg(ui::Background::linear_gradient(180, ui::white(), 0, CLEAR_WHITE, 1)))
        .child(ui::div().absolute().bottom(ui::px(0)).left(ui::px(0)).right(ui::px(0)).h(ui::relative(0.5f))
                   .rounded(in.radius).bg(ui::Background::linear_gradient(180, CLEAR_BLACK, 0, ui::black(), 1)));
}

PickerColor hue_plane_base(const PickerColor& value, ColorSpace space, ColorChannel other) noexcept {
    if (space == ColorSpace::Hsl && other == ColorChannel::Saturation)
        return value.with_hsl_channels(1, value.hsl_lightness()).with_alpha(1);
    if (space == ColorSpace::Hsl && other == ColorChannel::Lightness)
        return value.with_hsl_channels(value.hsl_saturation(), 0.5f).with_alpha(1);
    if (space == ColorSpace::Hsb && other == ColorChannel::Saturation) return PickerColor::hsb(0, 1, value.brightness());
    if (space == ColorSpace::Hsb && other == ColorChannel::Brightness) return PickerColor::hsb(0, value.saturation(), 1);
    return PickerColor::hsb(0, 1, 1);
}

// The ramp of the y channel at x fraction `x`, for a strip shortened by `inset` px at each end: the stops
// reach past the strip so it still shows the ramp of the full height.
ui::Background sampled_ramp(const ColorAreaPlaneInput& in, float x, float inset, float height) {
    const PickerColor cx = in.value.with_channel_in(in.x_channel, in.space, channel_at(in.x_channel, x));
    const ChannelRange y = in.y_channel.range();
    const ui::Hsla bottom = cx.with_channel_in(in.y_channel, in.space, y.min).to_hsla();
    const ui::Hsla top = cx.with_channel_in(in.y_channel, in.space, y.max).to_hsla();
    const float visible = std::max(height - 2 * inset, 1.0f);
    const float overshoot = inset / visible;
    return vertical_ramp(bottom, -overshoot, top, 1 + overshoot);
}

}  // namespace

ui::Div color_area_hue_layers(const ColorAreaPlaneInput& in) {
    const bool hue_vertical = in.y_channel == ColorChannel::Hue;
    const ColorChannel other = in.x_channel == ColorChannel::Hue ? in.y_channel : in.x_channel;
    const bool other_vertical = other == in.y_channel;
    const PickerColor base = hue_plane_base(in.value, in.space, other);
    ui::Div layers = fill().child(hue_gradient(base, in.space, hue_vertical, in.radius, 0));
    switch (other) {
        case ColorChannel::Saturation: {
            const ui::Hsla grey = base.with_channel_in(ColorChannel::Saturation, in.space, 0).to_hsla();
            layers.child(fill().rounded(in.radius).bg(axis_ramp(other_vertical, grey, grey.fade(0))));
            break;
        }
        case ColorChannel::Brightness:
            layers.child(fill().rounded(in.radius).bg(axis_ramp(other_vertical, ui::black(), CLEAR_BLACK)));
            break;
        case ColorChannel::Lightness:
            layers.child(three_stop_gradient(other_vertical, ui::black(), CLEAR_BLACK, ui::white(), in.radius, 0));
            break;
        case ColorChannel::Hue:
        case ColorChannel::Alpha:
        case ColorChannel::Red:
        case ColorChannel::Green:
        case ColorChannel::Blue:
            break;
    }
    return layers;
}

ui::Div color_area_channel_grid(const ColorAreaPlaneInput& in) {
    const float width = std::max(in.width, 1.0f), height = std::max(in.height, 1.0f);
    const float r = std::clamp(in.radius, 0.0f, std::min(width / 2, height / 2));
    const float base_width = std::min(2 * r, width);
    const float corner_sample = std::min(r / 2 / width, 0.5f);
    ui::Div grid = fill();
    grid.child(ui::div().absolute().left(ui::px(0)).top(ui::px(0)).bottom(ui::px(0)).w(ui::px(base_width))
                   .rounded_l(in.radius).bg(sampled_ramp(in, corner_sample, 0, height)));
    grid.child(ui::div().absolute().right(ui::px(0)).top(ui::px(0)).bottom(ui::px(0)).w(ui::px(base_width))
                   .rounded_r(in.radius).bg(sampled_ramp(in, 1 - corner_sample, 0, height)));
    // The strips meet at fractional pixels, where each edge's antialiasing alone would let the layers
    // beneath show through as a faint seam. An opaque strip therefore reaches under the next one, which
    // covers it but for the edge it blends over it. A translucent one cannot: the overlap would darken.
    const bool opaque =
        in.value.alpha() >= 1 && in.x_channel != ColorChannel::Alpha && in.y_channel != ColorChannel::Alpha;
    const float strip = width / static_cast<float>(COLOR_AREA_SAMPLED_STRIPS);
    for (std::size_t k = 0; k < COLOR_AREA_SAMPLED_STRIPS; ++k) {
        const float left = static_cast<float>(k) * strip;
        const float x = static_cast<float>(k) / static_cast<float>(COLOR_AREA_SAMPLED_STRIPS - 1);
        // The arc is read at the strip's outer end, so a strip near a corner stays inside the rounding.
        const float span = opaque && k + 1 < COLOR_AREA_SAMPLED_STRIPS ? 2 * strip : strip;
        const float inset = corner_arc_inset(std::min(left, width - (left + span)), r);
        grid.child(ui::div().absolute().left(ui::px(left)).w(ui::px(span)).top(ui::px(inset)).bottom(ui::px(inset))
                       .bg(sampled_ramp(in, x, inset, height)));
    }
    return grid;
}

namespace {

constexpr float DOT_CELL = 8, DOT_SIZE = 2;

// Faint 2 px dots centred in 8 px cells from the top-left corner, one per whole cell (at least one).
// A patterned quad centres its dots, so the cells go in blocks of odd counts across and down (at most
// four), each a single quad; the first dot is snapped to the device pixels as a dot of its own would
// be, and every other lies whole pixels from it.
void paint_dot_grid(ui::Bounds bounds, int columns, int rows, ui::Window& window) {
    const float s = window.scale_factor();
    const float inset = (DOT_CELL - DOT_SIZE) / 2;
    const auto snap = [s, inset](float v) { return std::round((v + inset) * s) / s - inset; };
    const ui::Point origin{snap(bounds.origin.x), snap(bounds.origin.y)};
    const ui::ContentMask clip = window.content_mask();
    const ui::Background dots = ui::Background::dots(ui::hsla(0, 0, 1, 0.25f), DOT_CELL, DOT_SIZE);
    const auto block = [&](int column, int across, int row, int down) {
        if (across <= 0 || down <= 0) return;
        const ui::Bounds b{{origin.x + DOT_CELL * static_cast<float>(column), origin.y + DOT_CELL * static_cast<float>(row)},
                           {DOT_CELL * static_cast<float>(across), DOT_CELL * static_cast<float>(down)}};
        if (b.intersects(clip.bounds)) window.paint_quad(ui::Quad{b, clip, dots, {}, {}, {}});
    };
    const int odd_columns = columns % 2 == 1 ? columns : columns - 1;
    const int odd_rows = rows % 2 == 1 ? rows : rows - 1;
    block(0, odd_columns, 0, odd_rows);
    block(odd_columns, columns - odd_columns, 0, odd_rows);
    block(0, odd_columns, odd_rows, rows - odd_rows);
    block(odd_columns, columns - odd_columns, odd_rows, rows - odd_rows);
}

ui::AnyElement dot_grid(float width, float height) {
    const int columns = std::max(1, static_cast<int>(std::floor(width / DOT_CELL)));
    const int rows = std::max(1, static_cast<int>(std::floor(height / DOT_CELL)));
    return ui::canvas([](ui::Bounds, ui::Window&, ui::App&) {},
                      [columns, rows](ui::Bounds bounds, ui::Window& window, ui::App&) {
                          paint_dot_grid(bounds, columns, rows, window);
                      })
        .absolute()
        .inset(ui::px(0));
}

}  // namespace

ui::Div color_area_layer_stack(const ColorAreaPlaneInput& in, bool show_dots) {
    ui::Div stack = fill().rounded(in.radius).overflow_hidden();
    switch (color_area_plane(in.space, in.x_channel, in.y_channel)) {
        case ColorAreaPlane::Hue:
            stack.child(color_area_hue_layers(in));
            break;
        case ColorAreaPlane::Hsb:
            stack = hsb_plane(std::move(stack), in);
            break;
        case ColorAreaPlane::Hsl:
            stack = hsl_plane(std::move(stack), in);
            break;
        case ColorAreaPlane::Sampled:
            stack.child(color_area_channel_grid(in));
            break;
    }
    if (show_dots) stack.child(dot_grid(in.width, in.height));
    return stack;
}

// ------------------------------------------------------------------------------------------ thumb

ui::Div place_color_area_thumb(ui::Div visual, float size) {
    const float margin = (COLOR_AREA_THUMB_DRAGGING_PX - size) / 2;
    return std::move(visual).w(ui::px(size)).h(ui::px(size)).ml(ui::px(margin)).mt(ui::px(margin));
}

ColorAreaThumbMotionFrame color_area_thumb_motion(const ui::ElementId& id, bool dragging, ui::Window& window,
                                                  ui::App& app) {
    const float to = dragging ? COLOR_AREA_THUMB_DRAGGING_PX : COLOR_AREA_THUMB_IDLE_PX;
    auto slot = window.keyed_state<ColorAreaThumbMotion>(element_id::scoped(id, "thumb-motion"), [&] {
        return ColorAreaThumbMotion{dragging, 0, to, std::make_shared<float>(to)};
    });
    ColorAreaThumbMotion motion = slot.read(app);
    bool write = false;
    if (motion.dragging != dragging) {
        motion.dragging = dragging;
        ++motion.generation;
        motion.from = *motion.size;  // a reversal starts from the size on screen
        write = true;
    }
    const bool reduced = ActiveTheme::reduce_motion(app);
    if (reduced && std::fabs(*motion.size - to) > AREA_EPSILON) {
        motion.from = to;
        *motion.size = to;
        write = true;
    }
    if (write) slot.update(app, [&](ColorAreaThumbMotion& m) { m = motion; });
    const bool animate = motion.generation != 0 && !reduced && std::fabs(motion.from - to) > AREA_EPSILON;
    return {id, motion.generation, motion.from, to, motion.size, animate};
}

ui::AnyElement ColorAreaThumbMotionFrame::render(ui::Div visual) const {
    if (!animate) {
        *size = to;
        return place_color_area_thumb(std::move(visual), to);
    }
    return ui::animate(std::move(visual), element_id::indexed(base, "thumb-size", generation),
                       ui::Animation{std::chrono::milliseconds(COLOR_AREA_THUMB_TRANSITION_MS), anim::ease_out},
                       [cell = size, from = from, to = to](ui::Div d, float p) {
                           const float s = from + (to - from) * p;
                           *cell = s;
                           return place_color_area_thumb(std::move(d), s);
                       });
}

// ------------------------------------------------------------------------------------------ input

std::optional<PointerColor> area_color_from_drag(const ui::Bounds& bounds, ui::Point position,
                                                 const std::optional<ColorThumbAnchor>& anchor,
                                                 const PickerColor& current, ColorSpace space, ColorChannel x_channel,
                                                 ColorChannel y_channel) noexcept {
    const float width = bounds.size.width, height = bounds.size.height;
    if (!(width > 0) || !(height > 0)) return std::nullopt;
    PickerColor next;
    const auto write = [&](float x, float y) {
        next = current.with_channel_in(x_channel, space, snap_color_channel(x_channel, channel_at(x_channel, x)))
                   .with_channel_in(y_channel, space, snap_color_channel(y_channel, channel_at(y_channel, y)));
    };
    if (anchor) {
        const float dx = position.x - anchor->start_position.x;
        const float dy = anchor->start_position.y - position.y;  // upward is positive
        if (dx == 0 && dy == 0) {
            next = anchor->start_value;
        } else {
            write(clamp01(anchor->start_x_norm + dx / width), clamp01(anchor->start_y_norm + dy / height));
        }
    } else {
        write(clamp01((position.x - bounds.origin.x) / width), 1 - clamp01((position.y - bounds.origin.y) / height));
    }
    const bool changed = next.channel_in(x_channel, space) != current.channel_in(x_channel, space) ||
                         next.channel_in(y_channel, space) != current.channel_in(y_channel, space);
    return PointerColor{next, changed};
}

std::optional<PickerColor> area_color_for_key(std::string_view key, const PickerColor& color, ColorSpace space,
                                              ColorChannel x_channel, ColorChannel y_channel) noexcept {
    const auto page = [](ColorChannel c) {
        const ChannelRange r = c.range();
        return std::max((r.max - r.min) / 10, color_channel_step(c));
    };
    float x = color.channel_in(x_channel, space);
    float y = color.channel_in(y_channel, space);
    if (key == "left") {
        x -= color_channel_step(x_channel);
    } else if (key == "right") {
        x += color_channel_step(x_channel);
    } else if (key == "down") {
        y -= color_channel_step(y_channel);
    } else if (key == "up") {
        y += color_channel_step(y_channel);
    } else if (key == "pageup") {
        y += page(y_channel);
    } else if (key == "pagedown") {
        y -= page(y_channel);
    } else if (key == "home") {
        x -= page(x_channel);
    } else if (key == "end") {
        x += page(x_channel);
    } else {
        return std::nullopt;
    }
    return color.with_channel_in(x_channel, space, clamp_to_range(x_channel, x))
        .with_channel_in(y_channel, space, clamp_to_range(y_channel, y));
}

// ------------------------------------------------------------------------------------------ builder

ColorArea::ColorArea(ui::ElementId id, PickerColor value) {
    f_.id = std::move(id);
    f_.value = value;
}

ColorArea::~ColorArea() = default;

ColorArea& ColorArea::operator=(ColorArea&&) noexcept = default;

ColorArea&& ColorArea::default_value(PickerColor color) && {
    f_.default_value = color;
    return std::move(*this);
}
ColorArea&& ColorArea::color_space(ColorSpace space) && {
    f_.color_space = space;
    std::tie(f_.x_channel, f_.y_channel) = space.area_channels();
    return std::move(*this);
}
ColorArea&& ColorArea::size(float width, float height) && {
    f_.width = width;
    f_.height = height;
    return std::move(*this);
}
ORVANE_BUILDER_SETTER(ColorArea, x_channel, ColorChannel, x_channel)
ORVANE_BUILDER_SETTER(ColorArea, y_channel, ColorChannel, y_channel)
ORVANE_BUILDER_SETTER(ColorArea, is_disabled, bool, is_disabled)
ORVANE_BUILDER_SETTER(ColorArea, show_dots, bool, show_dots)
ORVANE_BUILDER_SETTER(ColorArea, thumb, ColorAreaThumbRender, thumb)
ORVANE_BUILDER_SETTER(ColorArea, on_change, OnColorChange, on_change)
ORVANE_BUILDER_SETTER(ColorArea, on_change_end, OnColorChange, on_change_end)

#undef ORVANE_BUILDER_SETTER
#undef ORVANE_BUILDER_SETTER_PAIR

// ------------------------------------------------------------------------------------------ render

// What the parts of one render share.
struct detail::ColorAreaFrame {
    PickerColor value;
    std::optional<ui::Handle<PickerColor>> own;
    ui::FocusHandle focus;
    ui::Handle<ui::Bounds> bounds;
    ui::Handle<ColorDragState> drag;
    ui::Handle<bool> hovered;
    ColorSpace space = ColorSpace::Hsb;
    float radius = 0;
    float x_norm = 0, y_norm = 0;
    bool enabled = true;
    bool interactive = false;
};

namespace {

using AreaFrame = detail::ColorAreaFrame;

ui::Div border_overlay(float radius, ui::Hsla color, float width, const ui::App& app) {
    return paint_inset_shadows(fill().rounded(radius).border(width).border_color(color), color_inner_shadow(app), radius);
}

// The built-in thumb: a white-rimmed disc of the colour (its own alpha), with its depth shadows and,
// when focus is visible, a concentric two-tone ring set off by the theme's gap.
ui::Div thumb_visual(const PickerColor& value, bool ring, const ui::App& app) {
    constexpr float RADIUS = 12;
    constexpr float RIM = 3;
    const std::vector<ColorShadow> shadows = color_thumb_shadows(app);
    ui::Div visual = ui::div()
                         .relative()
                         .flex_shrink_0()
                         .rounded(RADIUS)
                         .border(RIM)
                         .border_color(ui::white())
                         .shadow(outer_shadows(shadows))
                         .bg(value.to_hsla());
    visual = paint_inset_shadows(std::move(visual), shadows, RADIUS);
    // The ring goes round the rim (an absolute box starts inside it), and two-toned, it shows on the
    // thumb's own colour, which lies all around it.
    if (ring)
        visual.child(util::toned_ring_overlay(RADIUS, util::ring_tones_on(value.to_hsla(), app), app, RIM));
    return visual;
}

ui::Div accessibility_node(const ui::ElementId& id, ColorChannel channel, const PickerColor& value, ColorSpace space,
                           Orientation orientation, const ui::App& app) {
    const ChannelRange r = channel.range();
    ui::Div node = fill().id(id);
    node = a11y_named(std::move(node), a11y::Role::Slider, a11y::Name::labelled(channel.localized_label(app)));
    node = a11y_range(std::move(node), a11y::Range(r.min, r.max, value.channel_in(channel, space)));
    return a11y_orientation(std::move(node), orientation);
}

}  // namespace

ui::AnyElement ColorArea::render(ui::Window& window, ui::App& app) && {
    const ui::ElementId& id = f_.id;
    const auto slot = [&](const auto& name) { return element_id::scoped(id, ui::SharedString(name)); };
    AreaFrame frame;
    std::tie(frame.value, frame.own) =
        util::controlled<PickerColor>(window, app, slot("area-value"),
                                      f_.default_value ? std::nullopt : std::optional(f_.value),
                                      f_.default_value.value_or(f_.value));
    frame.focus = util::tab_stop_handle(slot("area-focus"), window, app);
    frame.bounds = window.keyed_state<ui::Bounds>(slot("area-bounds"), [] { return ui::Bounds{}; });
    frame.drag = window.keyed_state<ColorDragState>(slot("area-dragging"), [] { return ColorDragState{ColorDragIdle{}}; });
    frame.hovered = window.keyed_state<bool>(slot("area-thumb-hovered"), [] { return false; });
    frame.space = f_.color_space.value_or(ColorSpace::Hsb);
    frame.radius = util::soft_radius(app);
    frame.x_norm = channel_norm(frame.value, f_.x_channel, frame.space);
    frame.y_norm = channel_norm(frame.value, f_.y_channel, frame.space);
    frame.enabled = !f_.is_disabled;
    frame.interactive = frame.enabled && (f_.on_change || f_.on_change_end || frame.own);

    const LayoutTheme& layout = ActiveTheme::layout(app);
    const ui::Hsla border = util::sx_border_color(sx_slot()).value_or(ActiveTheme::colors(app).border);
    const ColorSpace space = frame.space;
    const ColorChannel x_channel = f_.x_channel, y_channel = f_.y_channel;
    const ColorResolver resolve = [bounds = frame.bounds, space, x_channel, y_channel](
                                      ui::Point p, const std::optional<ColorThumbAnchor>& anchor,
                                      const PickerColor& current, ui::App& app) {
        return area_color_from_drag(bounds.read(app), p, anchor, current, space, x_channel, y_channel);
    };
    const ColorDragWiring wiring{frame.drag, frame.focus, resolve, frame.own, f_.on_change, f_.on_change_end};

    ui::Div root = ui::div().id(id).relative().w(ui::px(f_.width)).h(ui::px(f_.height)).rounded(frame.radius);
    if (frame.enabled) root.track_focus(frame.focus);
    root.child(color_bounds_recorder(frame.bounds));
    root.child(color_area_layer_stack({frame.value, space, x_channel, y_channel, frame.radius, f_.width, f_.height},
                                      f_.show_dots));
    root.child(border_overlay(frame.radius, border, layout.border_width, app));
    root.child(thumb_wrapper(frame, window, app));
    root.child(accessibility_node(slot("a11y-x"), x_channel, frame.value, space, Orientation::Horizontal, app));
    root.child(accessibility_node(slot("a11y-y"), y_channel, frame.value, space, Orientation::Vertical, app));
    if (frame.interactive) root.child(color_drag_listeners(wiring));

    if (!frame.enabled) {
        // Dimmed as a whole: the plane's layers and the thumb do not show through one another.
        root.opacity(layout.disabled_opacity).layered();
    } else {
        root = with_keys(std::move(root), frame);
        if (frame.interactive) {
            root.cursor(util::interactive_cursor(app));
            root = attach_color_surface_mouse_down(std::move(root), wiring, frame.value);
        }
    }
    // The caller's override goes on last, on the disabled path too.
    root = util::apply_sx(std::move(root), sx_slot());
    if (frame.enabled) root = util::record_focus_bounds(std::move(root), frame.focus, window, app);
    return a11y_(std::move(root), a11y::Role::Group);
}

ui::Div ColorArea::thumb_wrapper(const AreaFrame& frame, ui::Window& window, ui::App& app) const {
    ColorAreaThumbState state;
    state.color = frame.value;
    state.is_disabled = !frame.enabled;
    if (frame.enabled) {
        state.is_dragging = std::holds_alternative<ColorDragActive>(frame.drag.read(app));
        state.is_focused = frame.focus.is_focused(window);
        state.is_focus_visible = state.is_focused && util::focus_visible(app);
        state.is_hovered = frame.hovered.read(app);
    }
    const ColorAreaThumbMotionFrame motion = color_area_thumb_motion(f_.id, state.is_dragging, window, app);
    ui::Div wrapper = ui::div()
                          .id(element_id::scoped(f_.id, "area-thumb"))
                          .absolute()
                          .left(ui::px(f_.width * frame.x_norm - COLOR_AREA_THUMB_DRAGGING_PX / 2))
                          .top(ui::px(f_.height * (1 - frame.y_norm) - COLOR_AREA_THUMB_DRAGGING_PX / 2))
                          .size(ui::px(COLOR_AREA_THUMB_DRAGGING_PX))
                          .child(motion.render(thumb_visual(frame.value, state.is_focus_visible, app)));
    if (f_.thumb) wrapper.child(f_.thumb(state));
    if (frame.enabled) {
        wrapper.on_hover([hovered = frame.hovered](bool over, ui::Window&, ui::App& app) {
            hovered.update(app, [&](bool& h, ui::Context<bool>& cx) {
                if (h == over) return;
                h = over;
                cx.notify();
            });
        });
    }
    if (frame.interactive)
        wrapper = attach_color_thumb_mouse_down(std::move(wrapper), frame.drag, frame.focus,
                                                {frame.x_norm, frame.y_norm, frame.value, {}});
    return wrapper;
}

ui::Div ColorArea::with_keys(ui::Div root, const AreaFrame& frame) const {
    return std::move(root).key_context("ColorArea").on_key_down(
        [value = frame.value, own = frame.own, space = frame.space, x = f_.x_channel, y = f_.y_channel,
         on_change = f_.on_change, on_change_end = f_.on_change_end](const ui::KeyDownEvent& e, ui::Window& window,
                                                                      ui::App& app) {
            const std::optional<PickerColor> next = area_color_for_key(e.keystroke.key.view(), value, space, x, y);
            if (next && *next != value) report_color_step(*next, own, on_change, on_change_end, window, app);
        });
}

}  // namespace orvane
