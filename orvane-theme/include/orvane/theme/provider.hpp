#pragma once
// The theme provider: the app-wide global that knows which themes exist and which one is active.
// Every render reads the active theme afresh through `ActiveTheme`; a theme switch changes no component
// state, only the active name, and asks the framework to redraw every window.

#include <cstddef>
#include <functional>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "orvane/theme/theme.hpp"
#include "ui/shared_string.hpp"

namespace ui {
class App;
}

namespace orvane {

// The registered themes by name and the name of the active one. "light" and "dark" are always
// registered; themes are added or replaced, never removed. The active name need not be registered:
// reads then fall back to "light".
class ThemeProvider {
public:
    // Installs `with_theme(theme)` as the app-wide provider, replacing any provider installed before.
    static void init_with(Theme theme, ui::App& app);
    // The installed provider; both stop the program when none is installed. `global_mut` marks the
    // global changed so its observers run.
    static const ThemeProvider& global(const ui::App& app);
    static ThemeProvider& global_mut(ui::App& app);

    // A provider holding the built-in "light" and "dark" themes and `theme` (which replaces a built-in of
    // the same name), with `theme` active.
    static ThemeProvider with_theme(Theme theme);

    // The theme registered under the active name, else the one registered as "light".
    [[nodiscard]] const Theme& active() const;
    [[nodiscard]] const ui::SharedString& active_name() const noexcept { return active_; }
    // Sets the active name as is: it need not be registered (reads then fall back to "light").
    void set_active_name(ui::SharedString name) noexcept {
        active_ = std::move(name);
        cache_.theme = nullptr;
    }
    // Every registered name, sorted byte-wise.
    [[nodiscard]] std::vector<ui::SharedString> theme_names() const;
    [[nodiscard]] const Theme* find(std::string_view name) const;

    // Stores `theme` under its name, replacing a theme of that name. Neither activates nor redraws.
    void register_theme(Theme theme);
    // Makes `name` active when a theme of that name is registered; false (and no change) otherwise.
    bool activate(std::string_view name);

private:
    ThemeProvider() = default;

    // Keyed by text, with lookup by any string view (no key is built to look a name up).
    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view name) const noexcept { return ui::hash_bytes(name); }
    };

    // The active theme, looked up once per change rather than on every read. A copy or move starts
    // empty, so it never points into another provider's table.
    struct ActiveCache {
        mutable const Theme* theme = nullptr;
        ActiveCache() = default;
        ActiveCache(const ActiveCache&) noexcept {}
        ActiveCache& operator=(const ActiveCache&) noexcept {
            theme = nullptr;
            return *this;
        }
    };

    ui::SharedString active_;
    // Node-based, and themes are never removed: a cached pointer stays valid until the next change.
    std::unordered_map<ui::SharedString, Theme, NameHash, std::equal_to<>> themes_;
    ActiveCache cache_;
};

// Activates the registered theme `name` and redraws every window. An unknown name changes nothing and
// is handed back to the caller. Literals, string views and owned strings all convert to the name.
std::optional<ui::SharedString> use_theme(ui::SharedString name, ui::App& app);
// Registers `theme`, makes it active and redraws.
void set_theme(Theme theme, ui::App& app);
// Switches to the built-in "light" theme when the active one is dark, else to "dark", even from a
// custom theme.
void toggle_light_dark(ui::App& app);
// Reduced motion is the framework's app-wide flag, not the provider's; both redraw every window.
void set_reduce_motion(bool on, ui::App& app);
void toggle_reduce_motion(ui::App& app);

// The active theme as every render reads it. References are borrowed from the provider: copy what must
// outlive a change of it.
struct ActiveTheme {
    static const Theme& theme(const ui::App& app);
    static const ThemeColors& colors(const ui::App& app);
    static const LayoutTheme& layout(const ui::App& app);
    static const RoleColor& role(const ui::App& app, Color color);
    static Appearance appearance(const ui::App& app);
    static bool reduce_motion(const ui::App& app);
};

}  // namespace orvane
