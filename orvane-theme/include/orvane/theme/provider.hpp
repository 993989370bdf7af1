#pragma once
// The theme provider: the app-wide global that knows which themes exist and which one is active.
// Every render reads the active theme afresh through `ActiveTheme`; a theme switch changes no component
// state, only the active name, and asks the framework to redraw every window.

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "orvane/theme/theme.hpp"
#include "ui/shared_string.hpp"

namespace ui {
class App;
}

namespace orvane {

class ThemeProvider {
public:
    // A provider holding the built-in "light" and "dark" themes and `theme` (which replaces a built-in of
    // the same name), with `theme` active.
    static ThemeProvider with_theme(Theme theme);

    // The theme registered under the active name, else the one registered as "light".
    [[nodiscard]] const Theme& active() const;
    [[nodiscard]] const ui::SharedString& active_name() const noexcept { return active_; }
    // Every registered name, sorted byte-wise.
    [[nodiscard]] std::vector<ui::SharedString> theme_names() const;
    [[nodiscard]] const Theme* find(std::string_view name) const;

    // Stores `theme` under its name, replacing a theme of that name. Neither activates nor redraws.
    void register_theme(Theme theme);
    // Makes `name` active when a theme of that name is registered; false (and no change) otherwise.
    bool activate(std::string_view name);

private:
    // Keyed by text, with lookup by any string view (no key is built to look a name up).
    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view name) const noexcept { return ui::hash_bytes(name); }
    };

    ui::SharedString active_;
    std::unordered_map<ui::SharedString, Theme, NameHash, std::equal_to<>> themes_;
};

}  // namespace orvane
