#pragma once
// One frame of one menu panel, shared by its rows, its key listener, its dismissals and its open
// submenu. The render resolves every slot once into this record; listeners keep it alive through a
// shared pointer and decide against what the user saw in that frame.

#include <cstddef>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "orvane/components/dropdown.hpp"
#include "orvane/components/list_core.hpp"
#include "orvane/components/overlay.hpp"
#include "orvane/theme/theme.hpp"
#include "ui/app.hpp"
#include "ui/scroll.hpp"

namespace orvane::menu {

// The metrics a panel draws with: the caller's, else the theme's, else the stock value.
struct Resolved {
    float row_height = 36, row_padding_x = 8, row_padding_y = 6, row_text_size = 14, row_gap = 12;
    float panel_padding = 4, panel_gap = 2, panel_min_width = 220, panel_max_width = 0, radius = 0;
    std::optional<float> panel_max_height, separator_inset;
    float separator_thickness = 1;
    ui::Hsla row_hover_bg;
    std::optional<ui::Hsla> row_hover_foreground;
    bool animate_entry = true;
};

struct Panel {
    Menu::Fields f;  // caller's values with the theme's folded under them (what submenus inherit)
    util::Sx sx;
    Resolved m;
    ThemeColors colors;
    LayoutTheme layout;

    ui::FocusHandle focus;
    MenuKeys selection;
    std::optional<ui::Handle<MenuKeys>> own_selection;
    MenuKeys keys, labels;
    std::vector<std::size_t> stops;
    std::optional<ListCore> core;
    std::optional<std::size_t> cursor_at;
    ui::Handle<std::optional<ui::ElementId>> submenu;
    ui::Handle<std::optional<OpenFocus>> submenu_focus;
    std::optional<ui::ElementId> open_child;  // this frame's open submenu
    ui::ScrollHandle scroll;
    std::optional<OverlayToken> token;
    OnDismiss dismiss;  // clears the submenu slots, then tells the host
    PanelBounds bounds;

    [[nodiscard]] const ui::ElementId& id() const noexcept { return f.id; }
    [[nodiscard]] bool is_root() const noexcept { return f.deferred; }
    [[nodiscard]] bool is_disabled(const ui::SharedString& key) const;
    [[nodiscard]] bool is_selected(const ui::SharedString& key) const;
    [[nodiscard]] ListRows rows() const { return ListRows{keys, stops, labels}; }
    // The open id of the submenu row `key`.
    [[nodiscard]] ui::ElementId open_id(const ui::SharedString& key) const;

    void open_submenu(const ui::SharedString& key, std::optional<OpenFocus> strategy, ui::App& app) const;
    void close_submenu(ui::App& app) const;
    // Selection, action and close of row `index`; `key` names the key of a keyboard activation.
    void activate(std::size_t index, const ui::KeyDownEvent* key, ui::Window& window, ui::App& app) const;
    void on_key_down(const ui::KeyDownEvent& event, ui::Window& window, ui::App& app) const;

    static ui::AnyElement render(Menu::Fields fields, util::Sx sx, ui::Window& window, ui::App& app);
};

using PanelPtr = std::shared_ptr<const Panel>;

}  // namespace orvane::menu
