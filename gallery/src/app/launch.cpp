/*
 * Brings the gallery up from the start arguments and the environment. install_start_state must run
 * before the first frame, since Gallery::render reads the theme, filters and preview mode from the
 * app. launch then builds the Gallery, wraps it in the root view, opens the window on that root
 * and hands both to the control channel.
 */
#include "app/launch.hpp"

#include "app/gallery.hpp"

#include "app/remote_control.hpp"
#include "control/globals.hpp"
#include "orvane/theme/provider.hpp"
#include "orvane/theme/theme_watch.hpp"
#include "ui/element.hpp"
#include "ui/fatal.hpp"
#include "ui/text/text_elements.hpp"
#include "ui/window.hpp"

namespace gallery {

// Wraps the handle held at this moment, so once a reset has swapped the Gallery the next frame
// draws the new one.
ui::AnyElement GalleryWindow::render(ui::Window&, ui::Context<GalleryWindow>&) { return ui::AnyElement(gallery); }

ui::WindowOptions gallery_window_options(const EnvLookup& env, ui::Size largest, const Diagnostics& diagnostics) {
    const WindowPlacement placement = start_window_placement(env, largest, diagnostics);
    ui::WindowOptions options;
    options.title = "Orvane — Gallery";
    options.size = placement.size;
    options.min_size = MIN_WINDOW_SIZE;
    // A centred placement leaves the position unset; any other starts at the top left corner.
    if (!placement.centred) options.position = ui::Point{0, 0};
    // launch reads this again to decide whether to activate the window.
    options.focus = !start_unfocused(env);
    return options;
}

void install_start_state(orvane::Theme start_theme, bool reduce_motion, ui::App& app, const EnvLookup& env) {
    orvane::ThemeProvider::init_with(std::move(start_theme), app);
    if (reduce_motion) orvane::set_reduce_motion(true, app);
    control::set_section_filter_from_env(app, env);
    control::set_specimen_filter_from_env(app, env);
    control::set_preview_mode(app, start_preview(env));
}

LaunchedGallery launch(orvane::Theme start_theme, bool reduce_motion, Page start_page, ui::App& app,
                       const EnvLookup& env) {
    install_start_state(std::move(start_theme), reduce_motion, app, env);
    // The presets first: a directory document named like one must replace it, never be replaced.
    register_presets_once(app);
    // After the provider, so a theme the directory activates replaces the start theme.
    orvane::watch_theme_dir(app);

    const ui::WindowOptions options = gallery_window_options(env, ui::largest_window(app.platform().displays()));
    auto gallery = app.make<Gallery>(app, env);
    (void)gallery.update(app, [&](Gallery& g) { g.current_page = start_page; });
    auto root = app.make<GalleryWindow>(GalleryWindow{gallery});
    auto window = app.open_window(options, root);
    // fatal ends the program, which is what makes the dereferences of window below valid.
    if (!window) ui::fatal("the gallery window could not be opened: " + window.error());

    // The result is dropped: without a channel the gallery simply runs on.
    start_control_channel(*window, root, app, env);
    if (options.focus) {
        (void)window->update([](ui::Window& w, ui::App&) { w.platform_window().activate(); });
    }
    return {*window, root};
}

}  // namespace gallery
