/*
 * Draws one SVG asset as a single-colour square that keeps its size when a row runs short.
 */
#include "app/icon.hpp"

#include "ui/drawing/drawing.hpp"

namespace gallery {

ui::AnyElement svg_icon(std::string_view path, float size, ui::Hsla color) {
    return ui::svg()
        .path(ui::SharedString(path))
        .color(color)
        .w(ui::px(size))
        .h(ui::px(size))
        .flex_shrink_0();
}

}  // namespace gallery
