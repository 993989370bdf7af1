#pragma once
// A headless window with the gallery's assets, a theme and the three filter globals, rendering
// whatever a test builds with the page framework.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/assets.hpp"
#include "control/globals.hpp"
#include "orvane/theme/provider.hpp"
#include "ui/testing.hpp"

namespace pages_test {

class PageWindow {
public:
    explicit PageWindow(ui::Size size = {1000, 2400}) : t(size) {
        ui::App& app = t.app();
        app.set_asset_source(std::make_shared<gallery::GalleryAssets>());
        orvane::ThemeProvider::init_with(orvane::Theme::light(), app);
        gallery::control::set_section_filter(app, "");
        gallery::control::set_specimen_filter(app, std::nullopt);
        gallery::control::set_preview_mode(app, false);
    }

    [[nodiscard]] ui::App& app() { return t.app(); }

    // Renders `content` from the next frame on, with the filters' marks cleared at every frame start
    // as the gallery's root does, and draws.
    void show(std::function<ui::AnyElement(ui::Window&, ui::App&)> content) {
        t.render([content = std::move(content)](ui::Window& w, ui::App& app) {
            gallery::control::section_filter(app).begin_frame();
            gallery::control::specimen_filter(app).begin_frame();
            return content(w, app);
        });
        t.redraw();
    }

    [[nodiscard]] bool shows(const std::string& id) { return t.bounds_of(ui::ElementId(ui::SharedString(id))).has_value(); }
    [[nodiscard]] ui::Bounds bounds(const std::string& id) {
        auto b = t.bounds_of(ui::ElementId(ui::SharedString(id)));
        EXPECT_TRUE(b.has_value()) << id;
        return b.value_or(ui::Bounds{});
    }
    [[nodiscard]] std::string name_of(const std::string& id) {
        const ui::AccessNode* node = t.access_node(ui::ElementId(ui::SharedString(id)));
        return node && node->props.name ? node->props.name->str() : std::string("<none>");
    }

    ui::TestWindow t;
};

// A box of a fixed size with an id, standing for any specimen.
inline ui::Div block(const std::string& id, float w, float h) {
    return ui::div().id(ui::ElementId(ui::SharedString(id))).w(ui::px(w)).h(ui::px(h));
}

}  // namespace pages_test
