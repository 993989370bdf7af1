#pragma once
// Geometry of the parts drawn by canvas painters: the focus-ring glow, the check mark that draws itself,
// the progress arc and the scrollbar thumb. Pure functions of the canvas bounds and captured inputs;
// the canvases turn them into paths, discs, quads and an SVG mask when they paint.

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ui/color.hpp"
#include "ui/element.hpp"
#include "ui/geometry.hpp"
#include "ui/scroll.hpp"

namespace ui {
class App;
class Window;
}  // namespace ui

namespace orvane::util {

// The glow of a focus ring: an SVG mask document and its cache key. Empty document: paint nothing.
struct FocusGlow {
    std::string svg;
    std::string cache_key;
};
// `inset` is how far the overlay extends beyond the element on each side; `radius` the ring's corner.
FocusGlow focus_glow(ui::Size canvas, float inset, float radius);

// A long glow is rasterised short and drawn in pieces: the raster's ends one texel a device pixel and
// the texels of its straight middle stretched between them, so a ring of any length costs a mask of a
// few hundred pixels, one a text area keeps while it grows.
// The canvas size to rasterise for a glow of `canvas` at `scale`: the canvas itself on an axis short
// enough, else on that axis twice its corner (the inset, the corner radius and room for the blur).
ui::Size focus_glow_raster(ui::Size canvas, float inset, float radius, float scale);
// One piece: where it is drawn and the texels of the raster it takes.
struct GlowPiece {
    ui::Bounds dest;
    int x = 0, y = 0, width = 0, height = 0;
};
// The pieces that draw a raster of `texels_x` by `texels_y` device pixels, made for `raster`, over
// `canvas`: the raster whole when it is the canvas's size; the glow's empty middle is left out.
struct GlowPieces {
    std::array<GlowPiece, 9> pieces{};
    std::size_t count = 0;
};
GlowPieces focus_glow_pieces(ui::Bounds canvas, ui::Size raster, int texels_x, int texels_y, float scale);

inline constexpr float CHECK_VIEWBOX_WIDTH = 17.0f;
inline constexpr float CHECK_VIEWBOX_HEIGHT = 18.0f;
inline constexpr ui::Point CHECK_START{1.0f, 9.0f};
inline constexpr ui::Point CHECK_ELBOW{7.0f, 14.0f};
inline constexpr ui::Point CHECK_TIP{15.0f, 4.0f};
inline constexpr float CHECK_STROKE = 2.5f;
inline constexpr float CHECK_DASH_UNITS = 22.0f;

struct Segment {
    ui::Point a, b;
};

// The check mark drawn to `progress`: one or two strokes of `width`, and round caps as discs of
// `disc_radius` at the start, the elbow (once past it) and the moving end, in that order.
struct CheckStroke {
    std::vector<Segment> segments;
    std::vector<ui::Point> discs;
    float width = 0;
    float disc_radius = 0;
};
CheckStroke check_stroke(const ui::Bounds& bounds, float progress);

// The progress arc: a polyline from twelve o'clock running clockwise, with a disc at each end.
struct Arc {
    std::vector<ui::Point> points;
    ui::Point start_cap, end_cap;
    float width = 0;
};
// Empty points: paint nothing.
Arc progress_arc(const ui::Bounds& bounds, float fraction, float rotation, float stroke_width);

enum class ScrollAxis : std::uint8_t { Vertical, Horizontal };
// The thumb's rectangle, or nullopt-like empty bounds when there is nothing to scroll. `offset` is the
// handle's offset (zero or negative), `max` its maximum offset along the axis.
std::optional<ui::Bounds> scrollbar_thumb(const ui::Bounds& canvas, ScrollAxis axis, float offset, float max,
                                          float inset);

// ---- painting (inside a canvas's paint step)

// A filled 16-sided disc: the round caps and joins the framework's butt-capped strokes lack.
void paint_disc(ui::Point center, float radius, ui::Hsla color, ui::Window& window);
// One straight stroke from a to b.
void stroke_segment(ui::Point a, ui::Point b, float width, ui::Hsla color, ui::Window& window);
// The check mark at a drawn fraction: its strokes, then its round caps.
void paint_check_stroke(const ui::Bounds& bounds, float progress, ui::Hsla color, ui::Window& window);

// A canvas without a prepaint step.
struct NoPrepaint {
    void operator()(ui::Bounds, ui::Window&, ui::App&) const noexcept {}
};

// The progress ring's arc: reads the shared cells its tweens write, every paint.
struct ProgressArcPainter {
    std::shared_ptr<const float> fraction;
    std::shared_ptr<const float> rotation;  // radians; null or 0 when not spinning
    float stroke_width = 0;
    ui::Hsla color;
    void operator()(ui::Bounds bounds, ui::Window& window, ui::App& app) const;
};
using ProgressArcCanvas = ui::Canvas<NoPrepaint, ProgressArcPainter>;
[[nodiscard]] ProgressArcCanvas progress_arc_canvas(std::shared_ptr<const float> fraction,
                                                    std::shared_ptr<const float> rotation, float stroke_width,
                                                    ui::Hsla color);

// The check mark drawn to the shared progress the check animation writes.
struct CheckPainter {
    std::shared_ptr<const float> progress;
    ui::Hsla color;
    void operator()(ui::Bounds bounds, ui::Window& window, ui::App& app) const;
};
using CheckCanvas = ui::Canvas<NoPrepaint, CheckPainter>;
[[nodiscard]] CheckCanvas check_canvas(std::shared_ptr<const float> progress, ui::Hsla color);

// The painted overlay scrollbar's thumb: its size and place follow the scroll handle at every paint.
struct ScrollbarThumbPainter {
    ui::ScrollHandle scroll;
    ui::Hsla color;
    ui::Corners<float> radii;
    float inset = 0;
    ScrollAxis axis = ScrollAxis::Vertical;
    void operator()(ui::Bounds bounds, ui::Window& window, ui::App& app) const;
};
using ScrollbarThumbCanvas = ui::Canvas<NoPrepaint, ScrollbarThumbPainter>;
[[nodiscard]] ScrollbarThumbCanvas scrollbar_thumb_canvas(ui::ScrollHandle scroll, ui::Hsla color,
                                                          ui::Corners<float> radii, float inset, ScrollAxis axis);

}  // namespace orvane::util
