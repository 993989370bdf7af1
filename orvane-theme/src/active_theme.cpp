/*
 * Holds the theme provider as an application global, and switches or reads the active theme
 * through it. The switching functions activate a theme by name and then refresh the windows so
 * that they draw with the new values. Reduced motion is kept by the app itself, not by a theme.
 */
#include "orvane/theme/provider.hpp"

#include "ui/app.hpp"

namespace orvane {

void ThemeProvider::init_with(Theme theme, ui::App& app) {
    app.set_global<ThemeProvider>(with_theme(std::move(theme)));
}

const ThemeProvider& ThemeProvider::global(const ui::App& app) {
    return app.global<ThemeProvider>();
}

ThemeProvider& ThemeProvider::global_mut(ui::App& app) {
    return app.global_mut<ThemeProvider>();
}

std::optional<ui::SharedString> use_theme(ui::SharedString name, ui::App& app) {
    // An unknown name is handed back and nothing changes; an empty result means the switch was
    // made.
    if (ThemeProvider::global(app).find(name) == nullptr) return name;
    ThemeProvider::global_mut(app).activate(name);
    app.refresh_windows();
    return std::nullopt;
}

void set_theme(Theme theme, ui::App& app) {
    ThemeProvider& provider = ThemeProvider::global_mut(app);
    // Copied out first, because the theme is moved away on the next line and activation still
    // needs its name.
    const ui::SharedString name = theme.name;
    provider.register_theme(std::move(theme));
    provider.activate(name);
    app.refresh_windows();
}

// Goes to the themes registered as "light" and "dark", whatever the active theme is called; if the
// name is not registered, the active theme stays.
void toggle_light_dark(ui::App& app) {
    const bool dark = ActiveTheme::appearance(app) == Appearance::Dark;
    (void)use_theme(dark ? ui::SharedString("light") : ui::SharedString("dark"), app);
}

void set_reduce_motion(bool on, ui::App& app) {
    app.set_reduced_motion(on);
    app.refresh_windows();
}

void toggle_reduce_motion(ui::App& app) {
    set_reduce_motion(!app.reduced_motion(), app);
}

const Theme& ActiveTheme::theme(const ui::App& app) {
    return ThemeProvider::global(app).active();
}

const ThemeColors& ActiveTheme::colors(const ui::App& app) {
    return theme(app).colors;
}

const LayoutTheme& ActiveTheme::layout(const ui::App& app) {
    return theme(app).layout;
}

const RoleColor& ActiveTheme::role(const ui::App& app, Color color) {
    return colors(app).role(color);
}

Appearance ActiveTheme::appearance(const ui::App& app) {
    return theme(app).appearance;
}

bool ActiveTheme::reduce_motion(const ui::App& app) {
    return app.reduced_motion();
}

}  // namespace orvane
