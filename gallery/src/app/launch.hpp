#pragma once
// The launch step: installs the theme system, applies the window and filter options, opens the one
// gallery window with a Gallery as its content and starts the remote-control channel for it.
#include "app/gallery.hpp"
#include "catalogue.hpp"
#include "environment.hpp"
#include "orvane/theme/theme.hpp"
#include "ui/app.hpp"

namespace gallery {

// The gallery window's root view. It holds the Gallery rather than being it, so a reset can put a
// new Gallery into the same window.
struct GalleryWindow {
    ui::Handle<Gallery> gallery;
    ui::AnyElement render(ui::Window& window, ui::Context<GalleryWindow>& cx);
};

struct LaunchedGallery {
    ui::WindowHandle window;
    ui::Handle<GalleryWindow> root;
};

// The window options the environment asks for.
ui::WindowOptions gallery_window_options(const EnvLookup& env);

// The app-wide state the gallery's frames read, as the environment asks for it: the theme provider
// with `start_theme` active, reduced motion when asked, the section and specimen filters and preview
// mode. The launch step's first half; headless gallery windows start the same way.
void install_start_state(orvane::Theme start_theme, bool reduce_motion, ui::App& app, const EnvLookup& env);

// Runs once, before the event loop. Stops the program when the window cannot be opened.
LaunchedGallery launch(orvane::Theme start_theme, bool reduce_motion, Page start_page, ui::App& app,
                       const EnvLookup& env);

}  // namespace gallery
