// The gallery program: reads the start options, creates the app on the desktop platform and runs the
// launch step, then the event loop until the app quits.
#include <cstdio>
#include <memory>

#include "app/assets.hpp"
#include "app/launch.hpp"
#include "environment.hpp"
#include "orvane/theme/theme.hpp"
#include "ui/app.hpp"
#include "ui/platform/sdl_platform.hpp"

int main() {
    const gallery::EnvLookup env = gallery::process_environment();
    const gallery::Page page = gallery::start_page(env);
    orvane::Theme theme =
        gallery::start_theme(env) == gallery::StartTheme::Dark ? orvane::Theme::dark() : orvane::Theme::light();
    const bool reduce_motion = gallery::start_reduce_motion(env);

    auto platform = ui::create_sdl_platform();
    if (!platform) {
        std::fprintf(stderr, "orvane-gallery: no display to open a window on: %s\n", platform.error().c_str());
        return 1;
    }
    ui::App app(std::move(*platform));
    app.set_asset_source(std::make_shared<gallery::GalleryAssets>());
    {
        // The window stays open for the whole run: closing it (or interrupt and terminate, which
        // the platform turns into closing it) releases its root view and ends the program. Nothing
        // else keeps the view alive once this scope ends.
        const auto launched = gallery::launch(std::move(theme), reduce_motion, page, app, env);
        app.observe_release(launched.root, [](gallery::GalleryWindow&, ui::App& app) { app.quit(); }).detach();
    }
    app.run();
    return 0;
}
