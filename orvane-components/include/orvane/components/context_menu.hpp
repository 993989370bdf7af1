#pragma once
// The context menu: any content becomes an area that opens a menu panel at the pointer on a
// secondary press, or below the focused element on the ContextMenu key, the Menu key or Shift+F10.
// After a keyboard opening every dismissal gives the focus back to the element that had it; after a
// pointer opening no dismissal moves it.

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

class [[nodiscard]] ContextMenu {
public:
    template <class T>
        requires ui::IntoElement<T>
    ContextMenu(ui::ElementId id, T&& content, std::vector<MenuItem> items) {
        f_.id = std::move(id);
        f_.content = ui::AnyElement(std::forward<T>(content));
        f_.items = std::move(items);
    }
    ContextMenu(ContextMenu&&) noexcept = default;
    ContextMenu& operator=(ContextMenu&&) noexcept = default;

    template <class Keys>
    ContextMenu&& disabled_keys(const Keys& keys) && {
        f_.disabled_keys.assign(std::begin(keys), std::end(keys));
        return std::move(*this);
    }
    ContextMenu&& on_action(OnSelect handler) &&;
    ContextMenu&& on_open_change(MenuOpenChange handler) &&;
    ContextMenu&& recipe(ui::SharedString name) &&;
    ContextMenu&& item_content(ItemContent render) &&;
    ContextMenu&& item_start_content(ItemStartContent render) &&;
    // A disabled area still shows its content but offers no way to open the menu.
    ContextMenu&& is_disabled(bool on) &&;

    ui::AnyElement render(ui::Window& window, ui::App& app) &&;

private:
    struct Fields {
        std::vector<MenuItem> items;
        MenuKeys disabled_keys;
        std::vector<ui::SharedString> recipes;
        ui::ElementId id;
        ui::AnyElement content;
        OnSelect on_action;
        MenuOpenChange on_open_change;
        ItemContent item_content;
        ItemStartContent item_start_content;
        bool is_disabled = false;
    };
    Fields f_;
};

}  // namespace orvane
