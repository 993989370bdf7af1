#include "app/icon.hpp"

#include <memory>

#include "ui/svg.hpp"
#include "ui/text_elements.hpp"
#include "ui/window.hpp"

namespace gallery {

namespace {

// One mask cache per app, over the app's asset source and the glyph atlas the renderer uploads.
struct IconCache {
    std::shared_ptr<ui::SvgCache> cache;
};

ui::SvgCache& icon_cache(ui::App& app) {
    auto& global = app.default_global<IconCache>();
    if (!global.cache) global.cache = std::make_shared<ui::SvgCache>(app.asset_source(), ui::monochrome_atlas(app));
    return *global.cache;
}

}  // namespace

ui::AnyElement svg_icon(std::string_view path, float size, ui::Hsla color) {
    return ui::canvas([](ui::Bounds, ui::Window&, ui::App&) {},
                      [path, color](ui::Bounds bounds, ui::Window& window, ui::App& app) {
                          const auto tile = icon_cache(app).mask(path, bounds.size, window.scale_factor());
                          if (!tile) return;  // a missing glyph draws nothing
                          window.paint_monochrome_sprite({bounds, window.content_mask(), color, *tile, 0});
                      })
        .w(ui::px(size))
        .h(ui::px(size))
        .flex_shrink_0();
}

}  // namespace gallery
