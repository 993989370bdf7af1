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
    [[nodiscard]] ui::Bounds bounds(const std::string& id) {
        const auto b = t.bounds_of(element(id));
        EXPECT_TRUE(b.has_value()) << id;
        return b.value_or(ui::Bounds{});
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
