#include "orvane/theme/provider.hpp"

#include "ui/app.hpp"

namespace orvane {

void ThemeProvider::init_with(Theme theme, ui::App& cx) {
    cx.set_global<ThemeProvider>(with_theme(std::move(theme)));
}

const ThemeProvider& ThemeProvider::global(const ui::App& cx) {
    return cx.global<ThemeProvider>();
}

ThemeProvider& ThemeProvider::global_mut(ui::App& cx) {
    return cx.global_mut<ThemeProvider>();
}

std::optional<ui::SharedString> use_theme(ui::SharedString name, ui::App& cx) {
    if (ThemeProvider::global(cx).find(name) == nullptr) return name;
    ThemeProvider::global_mut(cx).activate(name);
    cx.refresh_windows();
    return std::nullopt;
}

void set_theme(Theme theme, ui::App& cx) {
    ThemeProvider& provider = ThemeProvider::global_mut(cx);
    const ui::SharedString name = theme.name;
    provider.register_theme(std::move(theme));
    provider.activate(name);
    cx.refresh_windows();
}

void toggle_light_dark(ui::App& cx) {
    const bool dark = ActiveTheme::appearance(cx) == Appearance::Dark;
    (void)use_theme(dark ? ui::SharedString("light") : ui::SharedString("dark"), cx);
}

void set_reduce_motion(bool on, ui::App& cx) {
    cx.set_reduced_motion(on);
    cx.refresh_windows();
}

void toggle_reduce_motion(ui::App& cx) {
    set_reduce_motion(!cx.reduced_motion(), cx);
}

const Theme& ActiveTheme::theme(const ui::App& cx) {
    return ThemeProvider::global(cx).active();
}

const ThemeColors& ActiveTheme::colors(const ui::App& cx) {
    return theme(cx).colors;
}

const LayoutTheme& ActiveTheme::layout(const ui::App& cx) {
    return theme(cx).layout;
}

const RoleColor& ActiveTheme::role(const ui::App& cx, Color color) {
    return colors(cx).role(color);
}

Appearance ActiveTheme::appearance(const ui::App& cx) {
    return theme(cx).appearance;
}

bool ActiveTheme::reduce_motion(const ui::App& cx) {
    return cx.reduced_motion();
}

}  // namespace orvane
