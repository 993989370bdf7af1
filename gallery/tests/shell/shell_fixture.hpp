#pragma once
// The gallery shell in a headless test window: the same Gallery, root view and theme set-up as the
// program, without a display.
#include <memory>

#include "app/assets.hpp"
#include "app/gallery.hpp"
#include "app/launch.hpp"
#include "control/globals.hpp"
#include "../fake_env.hpp"
#include "orvane/theme/provider.hpp"
#include "ui/testing.hpp"

namespace gallery_test {

inline constexpr ui::Size SHELL_SIZE{1280, 820};

class HeadlessGallery {
public:
    explicit HeadlessGallery(gallery::EnvLookup environment = env({}), orvane::Theme theme = orvane::Theme::light(),
                             gallery::Page page = gallery::Page::Introduction)
        : t(SHELL_SIZE), env_(std::move(environment)) {
        ui::App& app = t.app();
        app.set_asset_source(std::make_shared<gallery::GalleryAssets>());
        orvane::ThemeProvider::init_with(std::move(theme), app);
        gallery::control::set_section_filter_from_env(app, env_);
        gallery::control::set_specimen_filter_from_env(app, env_);
        gallery::control::set_preview_mode(app, gallery::start_preview(env_));
        auto g = app.make<gallery::Gallery>(app, env_);
        (void)g.update(app, [&](gallery::Gallery& state) { state.current_page = page; });
        root = app.make<gallery::GalleryWindow>(gallery::GalleryWindow{g});
        t.render_view(root);
        t.draw();
    }

    [[nodiscard]] ui::App& app() { return t.app(); }
    [[nodiscard]] ui::Handle<gallery::Gallery> handle() { return root.read(app()).gallery; }
    [[nodiscard]] const gallery::Gallery& gallery() { return handle().read(app()); }
    template <class F>
    void change(F fn) {
        (void)handle().update(app(), [&](gallery::Gallery& g, ui::Context<gallery::Gallery>& cx) {
            fn(g);
            cx.notify();
        });
        t.draw();
    }
    [[nodiscard]] const gallery::EnvLookup& environment() const { return env_; }
    [[nodiscard]] bool shows(const std::string& id) { return t.bounds_of(ui::ElementId(ui::SharedString(id))).has_value(); }

    ui::TestWindow t;
    ui::Handle<gallery::GalleryWindow> root;

private:
    gallery::EnvLookup env_;
};

}  // namespace gallery_test
