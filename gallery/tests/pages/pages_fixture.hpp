#pragma once
// A headless gallery window rendering whatever a test builds with the page framework.
#include <functional>
#include <string>

#include "../gallery_window.hpp"
#include "control/globals.hpp"

namespace pages_test {

class PageWindow : public gallery_test::GalleryTestWindow {
public:
    explicit PageWindow(ui::Size size = {1000, 2400}) : GalleryTestWindow(size) {}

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
};

// A box of a fixed size with an id, standing for any specimen.
inline ui::Div block(const std::string& id, float w, float h) {
    return ui::div().id(ui::ElementId(ui::SharedString(id))).w(ui::px(w)).h(ui::px(h));
}

}  // namespace pages_test
