/*
 * Flattens moves, lines, curves and arcs into straight segments, stored as contours that each name
 * a first index and a count in one shared point list. Curves are sampled in a number of segments
 * set by their size and the scale factor, and the samples are added through push(). fill() and
 * stroke() both end in build(), which works out the bounds and moves the path out.
 */
#include "ui/path.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace ui {
namespace {

bool finite(Point p) noexcept { return std::isfinite(p.x) && std::isfinite(p.y); }

// Segments needed so that a curve's chord error stays under `tolerance` (from its control polygon).
int segments_for(float polygon_length, float tolerance) noexcept {
    // Written as a negation so that NaN lands here too: a zero, NaN or infinite length gives one
    // segment.
    if (!(polygon_length > 0) || !std::isfinite(polygon_length)) return 1;
    // A length of 100 at a tolerance of 0.25 gives sqrt(50) * 2 = 14.1, so 15 segments.
    const float n = std::ceil(std::sqrt(polygon_length / (8 * tolerance)) * 2);
    return static_cast<int>(std::clamp(n, 1.0f, 256.0f));
}

float distance(Point a, Point b) noexcept { return std::hypot(b.x - a.x, b.y - a.y); }

}  // namespace

// A scale of 2 gives a tolerance of 0.125 and so finer curves; a zero, negative or non-finite
// scale counts as 1.
PathBuilder::PathBuilder(float scale_factor)
    : tolerance_(0.25f / (scale_factor > 0 && std::isfinite(scale_factor) ? scale_factor : 1)) {}

// Opens a contour only when a point is about to be added, starting it at current_, so a move_to()
// with nothing after it leaves no contour behind.
void PathBuilder::begin_if_needed() {
    if (open_) return;
    path_.contours.push_back({static_cast<std::uint32_t>(path_.points.size()), 0, false});
    path_.points.push_back(current_);
    path_.contours.back().count = 1;
    open_ = true;
}

void PathBuilder::push(Point p) {
    if (!finite(p)) return;
    begin_if_needed();
    path_.points.push_back(p);
    ++path_.contours.back().count;
    current_ = p;
}

PathBuilder& PathBuilder::move_to(Point p) {
    if (!finite(p)) return *this;
    open_ = false;
    current_ = p;
    return *this;
}

PathBuilder& PathBuilder::line_to(Point p) {
    push(p);
    return *this;
}

PathBuilder& PathBuilder::quadratic_to(Point c, Point to) {
    if (!finite(c) || !finite(to)) return *this;
    // Copied because push() advances current_ with each sample, while the formula needs the
    // original start throughout.
    const Point from = current_;
    const int n = segments_for(distance(from, c) + distance(c, to), tolerance_);
    for (int i = 1; i <= n; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(n), u = 1 - t;
        push({u * u * from.x + 2 * u * t * c.x + t * t * to.x, u * u * from.y + 2 * u * t * c.y + t * t * to.y});
    }
    return *this;
}

PathBuilder& PathBuilder::cubic_to(Point c1, Point c2, Point to) {
    if (!finite(c1) || !finite(c2) || !finite(to)) return *this;
    const Point from = current_;
    const int n = segments_for(distance(from, c1) + distance(c1, c2) + distance(c2, to), tolerance_);
    for (int i = 1; i <= n; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(n), u = 1 - t;
        const float a = u * u * u, b = 3 * u * u * t, c = 3 * u * t * t, d = t * t * t;
        push({a * from.x + b * c1.x + c * c2.x + d * to.x, a * from.y + b * c1.y + c * c2.y + d * to.y});
    }
    return *this;
}

PathBuilder& PathBuilder::arc(Point center, float radius, float start, float end) {
    if (!finite(center) || !std::isfinite(radius) || !(radius > 0) || !std::isfinite(start) || !std::isfinite(end))
        return *this;
    // At most one full turn either way: 0 to 10 radians is cut to about 6.28, and a negative sweep
    // keeps its direction.
    const float sweep = std::clamp(end - start, -2 * std::numbers::pi_v<float>, 2 * std::numbers::pi_v<float>);
    const int n = segments_for(std::fabs(sweep) * radius * 2, tolerance_);
    const Point first{center.x + radius * std::cos(start), center.y + radius * std::sin(start)};
    // An open contour is joined to the arc by a straight line; otherwise the arc's first point
    // starts a contour of its own.
    if (open_) {
        push(first);
    } else {
        current_ = first;
        begin_if_needed();
    }
    for (int i = 1; i <= n; ++i) {
        const float a = start + sweep * static_cast<float>(i) / static_cast<float>(n);
        push({center.x + radius * std::cos(a), center.y + radius * std::sin(a)});
    }
    return *this;
}

PathBuilder& PathBuilder::circle(Point center, float radius) {
    // Otherwise arc() would draw a line from the contour in progress to the circle.
    open_ = false;
    arc(center, radius, 0, 2 * std::numbers::pi_v<float>);
    return close();
}

PathBuilder& PathBuilder::close() {
    if (open_) {
        path_.contours.back().closed = true;
        // A line_to() after close() starts a new contour from this point.
        current_ = path_.points[path_.contours.back().first];
        open_ = false;
    }
    return *this;
}

Path PathBuilder::build(Hsla color, float stroke_width) {
    // A contour of a single point draws nothing.
    std::erase_if(path_.contours, [](const Path::Contour& c) { return c.count < 2; });
    if (!path_.points.empty()) {
        float l = path_.points[0].x, t = path_.points[0].y, r = l, b = t;
        for (const Point& p : path_.points) {
            l = std::min(l, p.x);
            t = std::min(t, p.y);
            r = std::max(r, p.x);
            b = std::max(b, p.y);
        }
        // Half of a stroke's width lies outside the line it follows; a fill passes 0 and gets no
        // padding.
        const float pad = stroke_width / 2;
        path_.bounds = Bounds::from_corners({l - pad, t - pad}, {r + pad, b + pad});
    }
    path_.color = color;
    path_.stroke_width = stroke_width;
    return std::move(path_);
}

Path PathBuilder::fill(Hsla color) { return build(color, 0); }

Path PathBuilder::stroke(float width, Hsla color) { return build(color, sanitize_length(width)); }

}  // namespace ui

