/*
 * Keeps the registered themes by name together with the name of the active one, and resolves that
 * name lazily. active() caches a pointer into the map, so whatever changes the map or the name has
 * to clear it. A name with no entry falls back to the light theme.
 */
#include "orvane/theme/provider.hpp"

#include <algorithm>

#include "orvane/invariant.hpp"

namespace orvane {

ThemeProvider ThemeProvider::with_theme(Theme theme) {
    ThemeProvider provider;
    provider.register_theme(Theme::light());
    provider.register_theme(Theme::dark());
    // The name is taken before the theme is moved. Registering the theme last lets one called
    // "light" or "dark" replace the built-in.
    provider.set_active_name(theme.name);
    provider.register_theme(std::move(theme));
    return provider;
}

const Theme* ThemeProvider::find(std::string_view name) const {
    const auto it = themes_.find(name);
    return it == themes_.end() ? nullptr : &it->second;
}

const Theme& ThemeProvider::active() const {
    if (cache_.theme) return *cache_.theme;
    if (const auto it = themes_.find(active_.view()); it != themes_.end()) return *(cache_.theme = &it->second);
    const auto light = themes_.find(std::string_view("light"));
    ORVANE_INVARIANT(light != themes_.end(),
                     "the built-in light theme is registered by `init_with` and never removed");
    return *(cache_.theme = &light->second);
}

std::vector<ui::SharedString> ThemeProvider::theme_names() const {
    std::vector<ui::SharedString> names;
    names.reserve(themes_.size());
    for (const auto& entry : themes_) names.push_back(entry.first);
    std::sort(names.begin(), names.end());
    return names;
}

void ThemeProvider::register_theme(Theme theme) {
    ui::SharedString name = theme.name;
    themes_.insert_or_assign(std::move(name), std::move(theme));
    // Suppose the active name is "missing" and the cache holds the light fallback: registering
    // "missing" must take effect on the next read.
    cache_.theme = nullptr;
}

bool ThemeProvider::activate(std::string_view name) {
    const auto it = themes_.find(name);
    if (it == themes_.end()) return false;
    // Stores the map's own key, so nothing depends on the lifetime of the caller's view.
    active_ = it->first;
    cache_.theme = nullptr;
    return true;
}

}  // namespace orvane
