#pragma once
// Building vector paths for the scene: move/line/curve/close in window coordinates. Curves are
// flattened into line segments fine enough for the window's scale factor, so the renderer only sees
// straight contours.

#include <vector>

#include "ui/geometry.hpp"
#include "ui/scene.hpp"

namespace ui {

class PathBuilder {
public:
    // `scale_factor`: device pixels per logical pixel, which decides how finely curves are cut.
    explicit PathBuilder(float scale_factor = 1);

    PathBuilder& move_to(Point p);
    PathBuilder& line_to(Point p);
    PathBuilder& quadratic_to(Point control, Point to);
    PathBuilder& cubic_to(Point control1, Point control2, Point to);
    // A circular arc about `center` from angle `start` to `end` (radians, clockwise on screen).
    PathBuilder& arc(Point center, float radius, float start, float end);
    PathBuilder& close();
    // A closed circle (a disc when filled).
    PathBuilder& circle(Point center, float radius);

    // The path, filled (stroke_width 0) or stroked; empty contours and non-finite points are dropped.
    // Takes the path out of the builder.
    [[nodiscard]] Path fill(Hsla color);
    [[nodiscard]] Path stroke(float width, Hsla color);

private:
    Path build(Hsla color, float stroke_width);
    void begin_if_needed();
    void push(Point p);

    float tolerance_;
    Path path_;
    Point current_{};
    bool open_ = false;  // a contour is in progress
};

}  // namespace ui
