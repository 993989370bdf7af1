// The menu panel's keys and activation: Left and Right for submenus, the list core for the cursor and
// type-ahead, and activation in its fixed order: selection, action, close.
#include <algorithm>

#include "menu_panel.hpp"
#include "orvane/components/interaction.hpp"
#include "orvane/components/selection.hpp"
#include "orvane/element_id.hpp"
#include "ui/window.hpp"

namespace orvane::menu {

// Left and Right are tried before the list core sees the key. Where they have nothing to do, the
// event is not stopped, so an ancestor such as the menu bar's root can use it to switch menus.
void Panel::on_key_down(const ui::KeyDownEvent& event, ui::Window& window, ui::App& app) const {
    const std::string_view key = event.keystroke.key.view();
    const ListRows rows = this->rows();
    const std::optional<std::size_t> at = core->cursor_at(rows, app);
    if (key == "left") {
        if (!f.on_back) return;
        window.stop_propagation();
        const OnBack back = f.on_back;
        back(window, app);
        return;
    }
    if (key == "right") {
        if (!at) return;
        // An entry that is not an item yields null here, and an item without a submenu also lets
        // Right pass.
        const MenuItem::Item* item = f.items[*at].item();
        if (!item || item->submenu.empty()) return;
        window.stop_propagation();
        open_submenu(item->key, OpenFocus::First, app);
        return;
    }
    const ListKey result = core->key_down(rows, key, event.keystroke.modifiers, app);
    if (result.kind == ListKey::Kind::Activate && result.from) activate(*result.from, &event, window, app);
}

// Runs one row for keyboard or pointer; a null key means pointer. Rows that aren't items, and
// disabled ones, do nothing.
void Panel::activate(std::size_t index, const ui::KeyDownEvent* key, ui::Window& window, ui::App& app) const {
    const MenuItem::Item* item = f.items[index].item();
    if (!item || is_disabled(item->key)) return;
    const bool has_submenu = !item->submenu.empty();
    if (key) {
        // A keyboard activation stops here for an interactive row without a submenu: no selection,
        // action or close follows.
        if (item->is_interactive && !has_submenu) return;
        if (f.item_content || f.item_start_content || m.row_hover_foreground)
            util::begin_keyboard_press(
                util::interaction(element_id::scoped(element_id::indexed(id(), "item", index), "interaction"), window,
                                  app),
                *key, window, app);
        if (has_submenu) {
            open_submenu(item->key, OpenFocus::First, app);
            return;
        }
    }
    if (selection::reports_changes(f.selection_mode)) {
        // With empty selection disallowed and {a} selected, activating a again leaves the
        // selection alone, yet the action and close still run.
        const bool pinned =
            f.disallow_empty_selection && selection.size() == 1 && selection.front() == item->key;
        if (!pinned) {
            const MenuKeys next =
                selection::next_selection(selection, item->key, f.selection_mode, f.disallow_empty_selection);
            // The panel's own store is written before the callback, which receives the same keys.
            if (own_selection) selection::write_keys(*own_selection, next, app);
            if (f.on_selection_change) {
                const OnSelectionChange report = f.on_selection_change;
                report(next, window, app);
            }
        }
    }
    if (f.on_action) {
        const OnSelect report = f.on_action;
        report(item->key, window, app);
    }
    if (!dismiss) return;
    const bool multiple = f.selection_mode == SelectionMode::Multiple;
    if (key) {
        // In multiple mode Enter closes, while Space or a pointer press keeps the menu open for
        // further picks. In the other modes each of them closes.
        if (key->keystroke.key.view() == "enter" || !multiple) dismiss(false, window, app);
    } else if (!multiple) {
        dismiss(true, window, app);
    }
}

}  // namespace orvane::menu
