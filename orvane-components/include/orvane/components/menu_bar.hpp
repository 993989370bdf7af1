#pragma once
// The menu bar: a row of titles, each opening a menu panel below itself. The titles are one tab stop
// with a roving focus (Left, Right, Home, End, skipping disabled titles); Down, Enter or Space opens
// the focused title's menu on its first row; while a menu is open Left, Right or hovering another
// title switches menus. Every close gives the focus back to the title of the closed menu.

#include <optional>
#include <utility>
#include <vector>

#include "orvane/components/dropdown.hpp"
#include "ui/callback.hpp"
#include "ui/element.hpp"
#include "ui/element_id.hpp"
#include "ui/shared_string.hpp"

namespace ui {
class App;
class Window;
}  // namespace ui

namespace orvane {

class MenuBarMenu {
public:
    MenuBarMenu(ui::SharedString key, ui::SharedString title, std::vector<MenuItem> items)
        : key_(std::move(key)), title_(std::move(title)), items_(std::move(items)) {}

    template <class Keys>
    MenuBarMenu&& disabled_keys(const Keys& keys) && {
        disabled_keys_.assign(std::begin(keys), std::end(keys));
        return std::move(*this);
    }
    MenuBarMenu&& is_disabled(bool on) && {
        is_disabled_ = on;
        return std::move(*this);
    }

    [[nodiscard]] const ui::SharedString& key() const noexcept { return key_; }
    [[nodiscard]] const ui::SharedString& title() const noexcept { return title_; }
    [[nodiscard]] const std::vector<MenuItem>& items() const noexcept { return items_; }
    [[nodiscard]] const MenuKeys& disabled_keys() const noexcept { return disabled_keys_; }
    [[nodiscard]] bool disabled() const noexcept { return is_disabled_; }

private:
    ui::SharedString key_;
    ui::SharedString title_;
    std::vector<MenuItem> items_;
    MenuKeys disabled_keys_;
    bool is_disabled_ = false;
};

using MenuBarAction = ui::Callback<void(const ui::SharedString& menu, const ui::SharedString& item, ui::Window&, ui::App&)>;
using MenuBarOpenChange = ui::Callback<void(const std::optional<ui::SharedString>& menu, ui::Window&, ui::App&)>;

class [[nodiscard]] MenuBar {
public:
    MenuBar(ui::ElementId id, std::vector<MenuBarMenu> menus) {
        f_.id = std::move(id);
        f_.menus = std::move(menus);
    }
    MenuBar(MenuBar&&) noexcept = default;
    MenuBar& operator=(MenuBar&&) noexcept = default;

    MenuBar&& on_action(MenuBarAction handler) &&;
    MenuBar&& on_open_change(MenuBarOpenChange handler) &&;

    ui::AnyElement render(ui::Window& window, ui::App& app) &&;

private:
    struct Fields {
        std::vector<MenuBarMenu> menus;
        ui::ElementId id;
        MenuBarAction on_action;
        MenuBarOpenChange on_open_change;
    };
    Fields f_;
};

namespace menu_bar {

// The title Left or Right reaches from `current`, wrapping and skipping disabled titles; the current
// title itself when no other is enabled (and it is), else none.
[[nodiscard]] std::optional<std::size_t> step(const std::vector<bool>& enabled, std::size_t current, bool forward);

}  // namespace menu_bar

}  // namespace orvane
