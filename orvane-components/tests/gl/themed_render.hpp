#pragma once
// Component content drawn through the offscreen GL renderer under a named theme.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string_view>

#include "../../../ui/tests/gl/gl_fixture.hpp"
#include "orvane/components/icons.hpp"
#include "orvane/theme/provider.hpp"
#include "ui/drawing/drawing.hpp"
#include "ui/drawing/image.hpp"
#include "ui/testing.hpp"

namespace orvane_test {

// One frame of `content` in a `size` window with the theme `theme` ("light", "dark" …) active and
// the library's icons as the asset source; an empty image when no GL context can be had.
inline ui::Image render_themed(ui::Size size, std::string_view theme,
                               const std::function<ui::AnyElement(ui::Window&, ui::App&)>& content) {
    ui::TestWindow t(size);
    orvane::ThemeProvider::init_with(orvane::Theme::light(), t.app());
    orvane::use_theme(ui::SharedString(theme), t.app());
    t.app().set_asset_source(std::make_shared<orvane::OrvaneAssets>());
    t.render(content);
    t.draw();
    auto* renderer = ui::testing::offscreen();
    if (!renderer) return {};
    auto image = renderer->render(t.scene(), ui::sprite_atlases(t.app()), size, 1.0f);
    EXPECT_TRUE(image) << image.error().message;
    return image ? *image : ui::Image{};
}

}  // namespace orvane_test
