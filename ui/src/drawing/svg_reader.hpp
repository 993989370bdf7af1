#pragma once
// A strict reader and cairo painter for the small SVG subset icon documents are written in: a root
// <svg> with a viewBox and presentation attributes, whose children are basic shapes and paths. Drawing
// those directly keeps librsvg and the libraries it brings out of programs that only draw icons.
// Anything outside the subset is refused, so the caller can hand the document to librsvg instead.

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

typedef struct _cairo cairo_t;  // NOLINT(modernize-use-using): cairo's own declaration

namespace ui::detail {

struct SimpleSvg {
    enum class Verb : std::uint8_t { Move, Line, Curve, Close };
    struct Style {
        bool fill = true;  // black, the initial fill
        bool stroke = false;
        bool even_odd = false;
        std::uint8_t cap = 0;   // cairo_line_cap_t
        std::uint8_t join = 0;  // cairo_line_join_t
        double stroke_width = 1;
        double miter_limit = 4;
        double fill_opacity = 1;
        double stroke_opacity = 1;
        double opacity = 1;  // the element's group opacity; not inherited
    };
    struct Shape {
        Style style;
        std::uint32_t first_verb = 0, verb_count = 0;
        std::uint32_t first_point = 0;  // index into points (x, y pairs flattened)
    };
    double view_x = 0, view_y = 0, view_width = 0, view_height = 0;
    double opacity = 1;  // the root's group opacity
    std::vector<Shape> shapes;
    std::vector<Verb> verbs;
    std::vector<double> points;
};

// The document, when every byte of it is within the subset; nullopt for anything else.
std::optional<SimpleSvg> read_simple_svg(std::span<const std::uint8_t> bytes);

// Draws the document fitted to a width × height viewport at the origin (xMidYMid meet), with
// currentColor as opaque black. False when the viewport cannot hold it.
bool draw_simple_svg(const SimpleSvg& svg, cairo_t* cr, int width, int height);

// Whether librsvg was opened in this process (an attempt counts, loaded or not).
bool svg_library_opened();

// Alpha masks of a document at width × height (stride width), one through each renderer, to compare
// them; nullopt when that renderer cannot read or draw the document.
std::optional<std::vector<std::uint8_t>> simple_svg_mask(std::span<const std::uint8_t> bytes, int width,
                                                         int height);
std::optional<std::vector<std::uint8_t>> librsvg_mask(std::span<const std::uint8_t> bytes, int width,
                                                      int height);

}  // namespace ui::detail
