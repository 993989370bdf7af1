#include "pages/dot_grid.hpp"

#include <cmath>

#include "ui/scene.hpp"
#include "ui/window.hpp"

namespace gallery::pages {

namespace {

template <class F>
void for_each_dot(ui::Bounds bounds, F&& fn) {
    const float w = bounds.size.width;
    const float h = bounds.size.height;
    const float r = DOT_SIZE / 2;
    const int ni = static_cast<int>(std::ceil(w / (2 * DOT_PITCH)));
    const int nj = static_cast<int>(std::ceil(h / (2 * DOT_PITCH)));
    const float cx = bounds.origin.x + w / 2;
    const float cy = bounds.origin.y + h / 2;
    for (int j = -nj; j <= nj; ++j) {
        const float dy = DOT_PITCH * static_cast<float>(j);
        if (std::fabs(dy) > h / 2 - r) continue;
        for (int i = -ni; i <= ni; ++i) {
            const float dx = DOT_PITCH * static_cast<float>(i);
            if (std::fabs(dx) > w / 2 - r) continue;
            fn(ui::Bounds{{cx + dx - r, cy + dy - r}, {DOT_SIZE, DOT_SIZE}});
        }
    }
}

}  // namespace

std::vector<ui::Bounds> dot_grid(ui::Bounds bounds) {
    std::vector<ui::Bounds> dots;
    for_each_dot(bounds, [&](ui::Bounds dot) { dots.push_back(dot); });
    return dots;
}

void paint_dot_grid(ui::Bounds bounds, ui::Hsla color, ui::Window& window) {
    const ui::ContentMask clip = window.content_mask();
    // Dots outside the clip would be dropped anyway; a stage off screen is not walked at all.
    if (!bounds.intersects(clip.bounds)) return;
    for_each_dot(bounds, [&](ui::Bounds dot) {
        if (!dot.intersects(clip.bounds)) return;
        window.paint_quad(ui::Quad{dot, clip, ui::Background::solid(color), {}, {}, ui::Corners<float>::all(DOT_SIZE / 2)});
    });
}

ui::AnyElement dot_layer(ui::Hsla color) {
    return ui::canvas([](ui::Bounds, ui::Window&, ui::App&) {},
                      [color](ui::Bounds bounds, ui::Window& window, ui::App&) { paint_dot_grid(bounds, color, window); })
        .absolute()
        .inset(ui::px(0));
}

}  // namespace gallery::pages
