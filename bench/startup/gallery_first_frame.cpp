// The gallery program's start as main.cpp does it (ORVANE_PAGE and the other start options read from
// the environment), ended right after the first frame is presented and finished by GL. Prints the
// monotonic time of that moment, for the start-up driver. `--list` prints the page titles instead.
#include <GL/gl.h>

#include <cstdio>
#include <ctime>
#include <memory>
#include <string>

#include "app/assets.hpp"
#include "app/launch.hpp"
#include "environment.hpp"
#include "orvane/theme/theme.hpp"
#include "ui/app.hpp"
#include "ui/platform/sdl_platform.hpp"
#include "ui/window.hpp"

int main(int argc, char** argv) {
    if (argc > 1 && std::string(argv[1]) == "--list") {
        for (const gallery::Page page : gallery::Page::all()) {
            std::printf("%.*s\n", static_cast<int>(page.title().size()), page.title().data());
        }
        return 0;
    }
    const gallery::EnvLookup env = gallery::process_environment();
    const gallery::Page page = gallery::start_page(env);
    orvane::Theme theme =
        gallery::start_theme(env) == gallery::StartTheme::Dark ? orvane::Theme::dark() : orvane::Theme::light();
    const bool reduce_motion = gallery::start_reduce_motion(env);

    auto platform = ui::create_sdl_platform();
    if (!platform) {
        std::fprintf(stderr, "gallery_first_frame: %s\n", platform.error().c_str());
        return 1;
    }
    ui::App app(std::move(*platform));
    app.set_asset_source(std::make_shared<gallery::GalleryAssets>());
    {
        const auto launched = gallery::launch(std::move(theme), reduce_motion, page, app, env);
        (void)launched.window.update([](ui::Window& w, ui::App&) {
            w.after_next_frame([](ui::Window&, ui::App& app) {
                glFinish();  // the window's context is current after its present
                timespec now{};
                clock_gettime(CLOCK_MONOTONIC, &now);
                std::printf("first-frame %lld\n", static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
                std::fflush(stdout);
                app.quit();
            });
        });
    }
    app.run();
    return 0;
}
