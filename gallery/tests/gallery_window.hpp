#pragma once
// A headless test window whose app starts the way the program's launch step starts it (the gallery's
// assets, the theme provider, the filter globals from the environment), with readers of the last
// frame by element id. The shell's and the page framework's fixtures build on it.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "app/assets.hpp"
#include "app/launch.hpp"
#include "environment.hpp"
#include "fake_env.hpp"
#include "pages/scaffold.hpp"
#include "orvane/theme/provider.hpp"
#include "ui/testing.hpp"

namespace gallery_test {

class GalleryTestWindow {
public:
    explicit GalleryTestWindow(ui::Size size, orvane::Theme theme = orvane::Theme::light(),
                               const gallery::EnvLookup& environment = env({}))
        : t(size) {
        t.app().set_asset_source(std::make_shared<gallery::GalleryAssets>());
        gallery::install_start_state(std::move(theme), false, t.app(), environment);
    }

    [[nodiscard]] ui::App& app() { return t.app(); }

    [[nodiscard]] bool shows(const std::string& id) { return t.bounds_of(element(id)).has_value(); }
    // The topmost solid fill painted exactly over `area` in the last frame (transparent when none).
    [[nodiscard]] ui::Hsla solid_fill_over(const ui::Bounds& area) {
        ui::Hsla fill{};
        for (const ui::Quad& q : t.scene().quads()) {
            if (q.bounds == area && q.background.kind == ui::Background::Kind::Solid && q.background.color.a > 0)
                fill = q.background.color;
        }
        return fill;
    }
    [[nodiscard]] ui::Bounds bounds(const std::string& id) {
        const auto b = t.bounds_of(element(id));
        EXPECT_TRUE(b.has_value()) << id;
        return b.value_or(ui::Bounds{});
    }
    // The documentation page lays out only the sections near its viewport: this scrolls it row by row
    // from the top until `id` is drawn, then brings it into the viewport, and says whether it is drawn.
    bool scroll_to_show(const std::string& id) {
        const ui::ListState list = gallery::pages::page_list_state(t.window(), t.app());
        for (std::size_t row = 0; row < list.item_count() && !shows(id); ++row) {
            list.scroll_to({row, 0});
            t.redraw();
        }
        if (!shows(id)) return false;
        const ui::Bounds at = bounds(id), view = list.viewport_bounds();
        if (at.top() < view.top() || at.bottom() > view.bottom()) {
            list.scroll_by(at.top() - view.top() - 20);
            t.redraw();
        }
        return shows(id);
    }
    // The accessible name of the node of this id, or "<none>".
    [[nodiscard]] std::string name_of(const std::string& id) {
        const ui::AccessNode* node = t.access_node(element(id));
        return node && node->props.name ? node->props.name->str() : std::string("<none>");
    }
    // Whether any node of the last frame has this accessible name.
    [[nodiscard]] bool names(std::string_view name) {
        for (const ui::AccessNode& n : t.accessibility_tree().nodes())
            if (n.props.name && std::string_view(*n.props.name) == name) return true;
        return false;
    }

    static ui::ElementId element(const std::string& id) { return ui::ElementId(ui::SharedString(id)); }

    ui::TestWindow t;
};

}  // namespace gallery_test
