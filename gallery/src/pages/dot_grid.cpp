#include "pages/dot_grid.hpp"

#include "ui/scene.hpp"
#include "ui/window.hpp"

namespace gallery::pages {

void paint_dot_grid(ui::Bounds bounds, ui::Hsla color, ui::Window& window) {
    const ui::ContentMask clip = window.content_mask();
    if (!bounds.intersects(clip.bounds)) return;
    // One quad whatever the stage's size: the renderer draws the dots from its background.
    window.paint_quad(ui::Quad{bounds, clip, ui::Background::dots(color, DOT_PITCH, DOT_SIZE), {}, {}, {}});
}

ui::AnyElement dot_layer(ui::Hsla color) {
    return ui::canvas([](ui::Bounds, ui::Window&, ui::App&) {},
                      [color](ui::Bounds bounds, ui::Window& window, ui::App&) { paint_dot_grid(bounds, color, window); })
        .absolute()
        .inset(ui::px(0));
}

}  // namespace gallery::pages
