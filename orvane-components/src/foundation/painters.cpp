/*
 * Computes and paints small vector shapes: a blurred focus ring, a check mark, a progress arc and
 * a scrollbar thumb. Plain functions turn bounds and a progress or scroll value into geometry, and
 * the painter structs pass that geometry to the window as paths or a quad. They read their shared
 * value or scroll handle at paint time, so a canvas shows what the value holds when it is painted.
 * The focus ring is instead described as SVG text, whose raster can be made small and cut into
 * stretched pieces.
 */
#include "orvane/components/painters.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "ui/path.hpp"
#include "ui/window.hpp"

namespace orvane::util {

// Blurs a stroked outline and masks out the area more than e inside the canvas, so the glow stays
// outside that hole. The stroke is centred 4.75 from the edge and 3.5 wide, so before the blur it
// covers 3 to 6.5. A canvas without area gives an empty glow.
FocusGlow focus_glow(ui::Size canvas, float e, float radius) {
    const float w = canvas.width, h = canvas.height;
    if (!(w > 0) || !(h > 0)) return {};
    // The radius may not exceed half of either side less 10: on a 110 by 40 canvas a radius of 20
    // becomes 15. focus_glow_raster repeats this limit and must change with it, or its corners no
    // longer match the drawn ones.
    const float r = std::min({radius, std::max(w - 10.0f, 0.0f) * 0.5f, std::max(h - 10.0f, 0.0f) * 0.5f});
    FocusGlow glow;
    glow.svg = fmt::format(
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"{0:.2f}\" height=\"{1:.2f}\" viewBox=\"0 0 {0:.2f} {1:.2f}\">"
        "<defs><filter id=\"b\" x=\"-50%\" y=\"-50%\" width=\"200%\" height=\"200%\">"
        "<feGaussianBlur stdDeviation=\"{2:.3f}\"/></filter>"
        "<mask id=\"m\"><rect width=\"{0:.2f}\" height=\"{1:.2f}\" fill=\"#fff\"/>"
        "<rect x=\"{3:.2f}\" y=\"{3:.2f}\" width=\"{4:.2f}\" height=\"{5:.2f}\" rx=\"{6:.2f}\" fill=\"#000\"/></mask></defs>"
        "<g mask=\"url(#m)\"><rect x=\"{7:.2f}\" y=\"{7:.2f}\" width=\"{8:.2f}\" height=\"{9:.2f}\" rx=\"{10:.2f}\" "
        "fill=\"none\" stroke=\"#000\" stroke-width=\"{11:.2f}\" filter=\"url(#b)\"/></g></svg>",
        w, h, 0.7f, e, std::max(w - 2 * e, 0.0f), std::max(h - 2 * e, 0.0f), r, 4.75f, std::max(w - 9.5f, 0.0f),
        std::max(h - 9.5f, 0.0f), std::max(r + 0.25f, 0.0f), 3.5f);
    glow.cache_key = fmt::format("orvane://focus-ring/{:.1f}x{:.1f}/r{:.1f}", w, h, r);
    return glow;
}

namespace {

// A glow whose side is at most this many device pixels is rasterised whole.
constexpr float GLOW_WHOLE_UP_TO = 256;
// Beyond the corner, room for the blur before the glow's straight middle.
constexpr float GLOW_BLUR_ROOM = 8;

// Shortens a long side to its two corners, as the middle between them can be stretched. A length
// of 300 with corner 20 at scale 2 is 600 device pixels, so it becomes 40; at scale 0.5 it is 150
// and stays whole.
float glow_raster_length(float length, float corner, float scale) {
    if (!(length * scale > GLOW_WHOLE_UP_TO) || !(length > 2 * corner + 4)) return length;
    return 2 * corner;
}

// Along one axis: where each span is drawn and the texels it takes.
struct GlowSpan {
    float at = 0, length = 0;
    int texel = 0, texels = 0;
};
// Splits an axis into a head, a middle of two texels stretched over the rest, and a tail; the ends
// keep one texel per device pixel. With 80 texels at scale 2 over a length of 300, head and tail
// take 39 texels and 19.5 units each, and the middle covers 261. Returns the number of spans
// filled, which is one when the raster was not shortened or has fewer than 6 texels.
std::size_t glow_spans(float at, float length, float raster, int texels, float scale, std::array<GlowSpan, 3>& out) {
    if (!(raster < length) || texels < 6) {
        out[0] = {at, length, 0, texels};
        return 1;
    }
    const int head = texels / 2 - 1;
    const int tail = texels - head - 2;
    const float head_length = static_cast<float>(head) / scale, tail_length = static_cast<float>(tail) / scale;
    out[0] = {at, head_length, 0, head};
    out[1] = {at + head_length, length - head_length - tail_length, head, 2};
    out[2] = {at + length - tail_length, tail_length, head + 2, tail};
    return 3;
}

}  // namespace

ui::Size focus_glow_raster(ui::Size canvas, float inset, float radius, float scale) {
    const float w = canvas.width, h = canvas.height;
    if (!(w > 0) || !(h > 0) || !(scale > 0)) return canvas;
    const float r = std::min({radius, std::max(w - 10.0f, 0.0f) * 0.5f, std::max(h - 10.0f, 0.0f) * 0.5f});
    // With inset 5 and radius 8 the corner is 21. A 300 by 40 canvas at scale 2 then gives a
    // raster of 42 by 40, as the height is only 80 device pixels.
    const float corner = inset + std::max(r, 0.0f) + GLOW_BLUR_ROOM;
    return {glow_raster_length(w, corner, scale), glow_raster_length(h, corner, scale)};
}

GlowPieces focus_glow_pieces(ui::Bounds canvas, ui::Size raster, int texels_x, int texels_y, float scale) {
    GlowPieces out;
    if (!(scale > 0)) scale = 1;
    std::array<GlowSpan, 3> xs, ys;
    const std::size_t nx = glow_spans(canvas.origin.x, canvas.size.width, raster.width, texels_x, scale, xs);
    const std::size_t ny = glow_spans(canvas.origin.y, canvas.size.height, raster.height, texels_y, scale, ys);
    for (std::size_t j = 0; j < ny; ++j)
        for (std::size_t i = 0; i < nx; ++i) {
            // The centre is left out only when both axes are split, which leaves 8 pieces. With
            // one axis split, the middle piece spans the full other side and still carries two
            // edges of the ring.
            if (nx == 3 && ny == 3 && i == 1 && j == 1) continue;  // inside the ring: nothing
            const GlowSpan &x = xs[i], &y = ys[j];
            out.pieces[out.count++] = {{{x.at, y.at}, {x.length, y.length}}, x.texel, y.texel, x.texels, y.texels};
        }
    return out;
}

namespace {
ui::Point lerp(ui::Point a, ui::Point b, float t) { return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t}; }
float distance(ui::Point a, ui::Point b) { return std::hypot(b.x - a.x, b.y - a.y); }
}  // namespace

CheckStroke check_stroke(const ui::Bounds& bounds, float progress) {
    CheckStroke check;
    if (!(progress > 0)) return check;
    progress = std::min(progress, 1.0f);
    const float scale = std::min(bounds.size.width / CHECK_VIEWBOX_WIDTH, bounds.size.height / CHECK_VIEWBOX_HEIGHT);
    const ui::Point origin{bounds.origin.x + (bounds.size.width - CHECK_VIEWBOX_WIDTH * scale) / 2,
                           bounds.origin.y + (bounds.size.height - CHECK_VIEWBOX_HEIGHT * scale) / 2};
    auto map = [&](ui::Point p) { return ui::Point{origin.x + p.x * scale, origin.y + p.y * scale}; };

    const float first = distance(CHECK_START, CHECK_ELBOW);
    const float second = distance(CHECK_ELBOW, CHECK_TIP);
    // Length drawn so far, in view box units, capped so the end does not overshoot the tip. With
    // legs of 5 and 10 units, a reveal of 10 fills the first leg and half of the second, since (10
    // - 5) / 10 is 0.5.
    const float reveal = std::min(progress * CHECK_DASH_UNITS, first + second);
    const ui::Point start = map(CHECK_START), elbow = map(CHECK_ELBOW);
    check.width = CHECK_STROKE * scale;
    check.disc_radius = check.width / 2;
    if (reveal > first) {
        const ui::Point end = map(lerp(CHECK_ELBOW, CHECK_TIP, (reveal - first) / second));
        check.segments = {{start, elbow}, {elbow, end}};
        // The discs round the open ends and fill the joint at the elbow, as the two legs are
        // stroked as separate paths.
        check.discs = {start, elbow, end};
    } else {
        const ui::Point end = map(lerp(CHECK_START, CHECK_ELBOW, reveal / first));
        check.segments = {{start, end}};
        check.discs = {start, end};
    }
    return check;
}

Arc progress_arc(const ui::Bounds& bounds, float fraction, float rotation, float stroke_width) {
    Arc arc;
    if (!(fraction > 0)) return arc;
    constexpr float pi = std::numbers::pi_v<float>;
    const ui::Point c = bounds.center();
    // Half the stroke lies outside its path, so pulling the radius in by that much keeps the arc
    // within the bounds.
    const float radius = std::min(bounds.size.width, bounds.size.height) / 2 - stroke_width / 2;
    // Since point subtracts the sine, an angle of pi / 2 is the top of the circle and falling
    // angles run clockwise; a positive rotation moves the start clockwise.
    const float start = pi / 2 - rotation;
    const float sweep = 2 * pi * fraction;
    // At most about 0.05 radians per step: a quarter turn sweeps about 1.571, which gives 32 steps
    // and 33 points.
    const int steps = std::max(static_cast<int>(std::ceil(sweep / 0.05f)), 2);
    auto point = [&](float a) { return ui::Point{c.x + radius * std::cos(a), c.y - radius * std::sin(a)}; };
    arc.points.reserve(static_cast<std::size_t>(steps) + 1);
    for (int i = 0; i <= steps; ++i) arc.points.push_back(point(start - sweep * static_cast<float>(i) / steps));
    arc.start_cap = point(start);
    arc.end_cap = point(start - sweep);
    arc.width = stroke_width;
    return arc;
}

std::optional<ui::Bounds> scrollbar_thumb(const ui::Bounds& canvas, ScrollAxis axis, float offset, float max,
                                          float inset) {
    if (!(max >= 1)) return std::nullopt;
    const bool vertical = axis == ScrollAxis::Vertical;
    const float track = vertical ? canvas.size.height : canvas.size.width;
    if (!(track >= 1)) return std::nullopt;
    // At least 24 long, but no longer than the track, whose limit is applied last. A track of 200
    // with max 600 gives 200 * 200 / 800 = 50, and an offset of -300 then puts the thumb at 0.5 *
    // 150 = 75.
    const float thumb = std::min(track, std::max(track * track / (max + track), 24.0f));
    const float ratio = -offset / max;
    // Scrolling makes the offset negative, hence the changed sign in ratio. A scroll past either
    // end is pinned to that end.
    const float position = (ratio > 0 ? std::min(ratio, 1.0f) : 0.0f) * std::max(track - thumb, 0.0f);
    ui::Bounds rect = canvas;
    if (vertical) {
        rect.origin.y += position;
        rect.size.height = thumb;
    } else {
        rect.origin.x += position;
        rect.size.width = thumb;
    }
    // The inset comes after the position, so it trims all four sides without changing how far the
    // thumb travels.
    rect.origin.x += inset;
    rect.origin.y += inset;
    rect.size.width = std::max(rect.size.width - 2 * inset, 0.0f);
    rect.size.height = std::max(rect.size.height - 2 * inset, 0.0f);
    return rect;
}

namespace {
// A path the builder rejected (no contour survived) paints nothing.
void paint_if_built(ui::Path path, ui::Window& window) {
    if (!path.contours.empty()) window.paint_path(std::move(path));
}
}  // namespace

void paint_disc(ui::Point center, float radius, ui::Hsla color, ui::Window& window) {
    constexpr int vertices = 16;
    ui::PathBuilder builder(window.scale_factor());
    for (int i = 0; i < vertices; ++i) {
        const float angle = static_cast<float>(i) * 2 * std::numbers::pi_v<float> / vertices;
        const ui::Point p{center.x + radius * std::cos(angle), center.y + radius * std::sin(angle)};
        if (i == 0) {
            builder.move_to(p);
        } else {
            builder.line_to(p);
        }
    }
    builder.close();
    paint_if_built(builder.fill(color), window);
}

void stroke_segment(ui::Point a, ui::Point b, float width, ui::Hsla color, ui::Window& window) {
    ui::PathBuilder builder(window.scale_factor());
    builder.move_to(a).line_to(b);
    paint_if_built(builder.stroke(width, color), window);
}

void paint_check_stroke(const ui::Bounds& bounds, float progress, ui::Hsla color, ui::Window& window) {
    const CheckStroke check = check_stroke(bounds, progress);
    for (const Segment& s : check.segments) stroke_segment(s.a, s.b, check.width, color, window);
    for (const ui::Point& p : check.discs) paint_disc(p, check.disc_radius, color, window);
}

void ProgressArcPainter::operator()(ui::Bounds bounds, ui::Window& window, ui::App&) const {
    // A null pointer counts as 0; for the fraction that yields no points, so the caps are not
    // painted either.
    const Arc arc = progress_arc(bounds, fraction ? *fraction : 0.0f, rotation ? *rotation : 0.0f, stroke_width);
    if (arc.points.empty()) return;
    ui::PathBuilder builder(window.scale_factor());
    builder.move_to(arc.points.front());
    for (std::size_t i = 1; i < arc.points.size(); ++i) builder.line_to(arc.points[i]);
    paint_if_built(builder.stroke(arc.width, color), window);
    paint_disc(arc.start_cap, arc.width / 2, color, window);
    paint_disc(arc.end_cap, arc.width / 2, color, window);
}

ProgressArcCanvas progress_arc_canvas(std::shared_ptr<const float> fraction, std::shared_ptr<const float> rotation,
                                      float stroke_width, ui::Hsla color) {
    return ui::canvas(NoPrepaint{}, ProgressArcPainter{std::move(fraction), std::move(rotation), stroke_width, color});
}

void CheckPainter::operator()(ui::Bounds bounds, ui::Window& window, ui::App&) const {
    paint_check_stroke(bounds, progress ? *progress : 0.0f, color, window);
}

void ScrollbarThumbPainter::operator()(ui::Bounds bounds, ui::Window& window, ui::App&) const {
    const bool vertical = axis == ScrollAxis::Vertical;
    const float max = vertical ? scroll.max_offset().height : scroll.max_offset().width;
    const float offset = vertical ? scroll.offset().y : scroll.offset().x;
    const auto thumb = scrollbar_thumb(bounds, axis, offset, max, inset);
    if (!thumb) return;
    ui::Quad quad;
    quad.bounds = *thumb;
    quad.background = ui::Background::solid(color);
    quad.corner_radii = radii;
    window.paint_quad(quad);
}

ScrollbarThumbCanvas scrollbar_thumb_canvas(ui::ScrollHandle scroll, ui::Hsla color, ui::Corners<float> radii,
                                            float inset, ScrollAxis axis) {
    return ui::canvas(NoPrepaint{}, ScrollbarThumbPainter{std::move(scroll), color, radii, inset, axis});
}

CheckCanvas check_canvas(std::shared_ptr<const float> progress, ui::Hsla color) {
    return ui::canvas(NoPrepaint{}, CheckPainter{std::move(progress), color});
}

}  // namespace orvane::util
