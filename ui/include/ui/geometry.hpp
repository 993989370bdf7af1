/*
 * Value types passed by copy, holding no shared state, with y growing downward so that top is the
 * smaller edge. Bounds stores an origin and a size; its right and bottom edges are computed on
 * each call, and the containment and overlap tests are built on those four edges. Bounds
 * arithmetic does not validate its input, so a negative or NaN size can travel through it until
 * empty() is asked.
 */
#pragma once
// Plain geometry in logical pixels: points, sizes, bounds, per-side edges and per-corner values.

#include <algorithm>
#include <cmath>

namespace ui {

struct Point {
    float x = 0, y = 0;
    friend constexpr Point operator+(Point a, Point b) noexcept { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Point operator-(Point a, Point b) noexcept { return {a.x - b.x, a.y - b.y}; }
    friend constexpr bool operator==(const Point&, const Point&) = default;
};

struct Size {
    float width = 0, height = 0;
    friend constexpr bool operator==(const Size&, const Size&) = default;
};

struct Bounds {
    Point origin;
    Size size;

    // `a` must be the top-left corner: swapped corners are not reordered and give a negative size.
    static constexpr Bounds from_corners(Point a, Point b) noexcept {
        return {{a.x, a.y}, {b.x - a.x, b.y - a.y}};
    }
    [[nodiscard]] constexpr float left() const noexcept { return origin.x; }
    [[nodiscard]] constexpr float top() const noexcept { return origin.y; }
    [[nodiscard]] constexpr float right() const noexcept { return origin.x + size.width; }
    [[nodiscard]] constexpr float bottom() const noexcept { return origin.y + size.height; }
    [[nodiscard]] constexpr Point center() const noexcept {
        return {origin.x + size.width / 2, origin.y + size.height / 2};
    }
    [[nodiscard]] constexpr bool contains(Point p) const noexcept {
        // Half-open, so a point on the edge shared by two adjacent boxes belongs to one: with left
        // 0 and width 10, x = 10 is outside.
        return p.x >= left() && p.x < right() && p.y >= top() && p.y < bottom();
    }
    // Negating the positive test makes a NaN size count as empty too.
    [[nodiscard]] constexpr bool empty() const noexcept { return !(size.width > 0 && size.height > 0); }
    [[nodiscard]] Bounds intersect(const Bounds& o) const noexcept {
        const float l = std::max(left(), o.left()), t = std::max(top(), o.top());
        const float r = std::min(right(), o.right()), b = std::min(bottom(), o.bottom());
        // Disjoint boxes clamp to zero size instead of going negative: spans 0..10 and 20..30 give
        // left 20, width 0.
        return {{l, t}, {std::max(0.0f, r - l), std::max(0.0f, b - t)}};
    }
    [[nodiscard]] constexpr bool intersects(const Bounds& o) const noexcept {
        // Strict comparisons: boxes that merely touch do not intersect.
        return left() < o.right() && o.left() < right() && top() < o.bottom() && o.top() < bottom();
    }
    [[nodiscard]] constexpr Bounds offset(Point d) const noexcept { return {origin + d, size}; }
    [[nodiscard]] constexpr Bounds inset(float d) const noexcept {
        // Not clamped: insetting a width of 10 by 6 leaves -2, which empty() reports. A negative
        // `d` grows the box.
        return {{origin.x + d, origin.y + d}, {size.width - 2 * d, size.height - 2 * d}};
    }
    friend constexpr bool operator==(const Bounds&, const Bounds&) = default;
};

template <class T>
struct Edges {
    // Brace initialisation depends on this clockwise order from the top.
    T top{}, right{}, bottom{}, left{};
    static constexpr Edges all(T v) { return {v, v, v, v}; }
    friend constexpr bool operator==(const Edges&, const Edges&) = default;
};

template <class T>
struct Corners {
    T top_left{}, top_right{}, bottom_right{}, bottom_left{};
    static constexpr Corners all(T v) { return {v, v, v, v}; }
    friend constexpr bool operator==(const Corners&, const Corners&) = default;
};

// Finite and non-negative, else 0: the guard every caller-supplied length passes through.
constexpr float sanitize_length(float v) noexcept { return v > 0.0f && v < 1e30f ? v : 0.0f; }

}  // namespace ui
