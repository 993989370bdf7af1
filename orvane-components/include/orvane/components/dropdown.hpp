#pragma once
// The menu panel and the dropdown. `Menu` is the floating list every menu of the library shows: rows
// of `MenuItem` with section labels, separators, icons, descriptions, shortcut keycaps, selection
// marks and submenus, walked with the keyboard through the list core's cursor and type-ahead. It
// takes the focus when it opens, reports activations and selections, and closes itself only through
// its host's `on_dismiss` (refocus false after a keyboard pick; the dropdown, the context menu and the
// menu bar give the focus back after every close, which the framework allows: a key-down that moves the
// focus arms no click for its release, so the pick's release does not reopen the menu).
// Submenus render inside their parent's surface and share one list of panel bounds per root menu, so
// a press between panels of unequal height counts as outside. The panel fades and zooms in and out
// through its own padding and radius, reversibly.
//
// `Dropdown` opens a menu next to a trigger the caller supplies, on a press, a key or a long press;
// its open flag and selection are the caller's when given, else kept in state slots under its id.

#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <variant>
#include <vector>

#include "orvane/components/interaction.hpp"
#include "orvane/components/list_core.hpp"
#include "orvane/components/overlay.hpp"
#include "orvane/components/parent.hpp"
#include "orvane/components/sx.hpp"
#include "orvane/enum.hpp"
#include "orvane/types.hpp"
#include "ui/callback.hpp"
#include "ui/color.hpp"
#include "ui/element.hpp"
#include "ui/element_id.hpp"
#include "ui/events.hpp"
#include "ui/geometry.hpp"
#include "ui/shared_string.hpp"

namespace ui {
class App;
class Window;
}  // namespace ui

namespace orvane {

namespace menu {
struct Panel;
}

// How a selected row is marked. Labels "Checkmark" and "Dot".
ORVANE_ENUM(IndicatorKind, Checkmark, Dot);

// One entry of a menu: a row, a section caption or a divider. Rows are made with the (key, label)
// constructor and its setters; a setter on a caption or divider returns it unchanged.
class MenuItem {
public:
    // Every member past the first two has an initializer, so `Item{key, label}` leaves nothing
    // uninitialised that a -Wextra build would flag.
    struct Item {
        ui::SharedString key;
        ui::SharedString label;
        std::optional<ui::SharedString> shortcut{};
        std::optional<ui::SharedString> icon{};
        bool is_danger = false;
        std::optional<ui::SharedString> description{};
        std::vector<MenuItem> submenu{};
        bool is_interactive = false;
    };
    struct SectionLabel {
        ui::SharedString text;
    };
    struct Separator {};

    MenuItem(ui::SharedString key, ui::SharedString label) : entry_(Item{std::move(key), std::move(label)}) {}
    [[nodiscard]] static MenuItem section_label(ui::SharedString text) { return MenuItem(SectionLabel{std::move(text)}); }
    [[nodiscard]] static MenuItem separator() { return MenuItem(Separator{}); }

    MenuItem&& description(ui::SharedString text) &&;
    MenuItem&& is_interactive(bool on) &&;
    MenuItem&& submenu(std::vector<MenuItem> items) &&;
    MenuItem&& shortcut(ui::SharedString text) &&;
    MenuItem&& icon(ui::SharedString path) &&;
    MenuItem&& danger() &&;

    // The row, or null for a caption or divider.
    [[nodiscard]] const Item* item() const noexcept { return std::get_if<Item>(&entry_); }
    [[nodiscard]] const SectionLabel* caption() const noexcept { return std::get_if<SectionLabel>(&entry_); }
    [[nodiscard]] bool is_separator() const noexcept { return std::holds_alternative<Separator>(entry_); }

private:
    explicit MenuItem(std::variant<Item, SectionLabel, Separator> entry) : entry_(std::move(entry)) {}
    std::variant<Item, SectionLabel, Separator> entry_;
};

using MenuKeys = std::vector<ui::SharedString>;
using OnSelectionChange = ui::Callback<void(const MenuKeys&, ui::Window&, ui::App&)>;
using OnSelect = ui::Callback<void(const ui::SharedString&, ui::Window&, ui::App&)>;
using ItemContent = ui::Callback<ui::AnyElement(const ui::SharedString&, const util::InteractiveState&)>;
using ItemIndicatorContent = ui::Callback<ui::AnyElement(const ui::SharedString&, bool selected, bool indeterminate)>;
using ItemStartContent =
    ui::Callback<std::optional<ui::AnyElement>(const ui::SharedString&, const util::InteractiveState&)>;
using OnDismiss = ui::Callback<void(bool refocus, ui::Window&, ui::App&)>;
using OnBack = ui::Callback<void(ui::Window&, ui::App&)>;
using MenuOpenChange = ui::Callback<void(bool, ui::Window&, ui::App&)>;
// The rectangles of every panel of one menu drawn in the current frame.
using PanelBounds = std::shared_ptr<std::vector<ui::Bounds>>;

class [[nodiscard]] Menu : public util::Styled<Menu> {
public:
    Menu(ui::ElementId id, std::vector<MenuItem> items);
    Menu(Menu&&) noexcept = default;
    Menu& operator=(Menu&& other) noexcept;
    ~Menu();

    Menu&& id(ui::ElementId id) &&;
    Menu&& on_dismiss(OnDismiss handler) &&;
    Menu&& on_action(OnSelect handler) &&;
    Menu&& on_selection_change(OnSelectionChange handler) &&;
    Menu&& selection_mode(SelectionMode mode) &&;
    // Marks the selection controlled, even when empty.
    template <class Keys>
    Menu&& selected_keys(const Keys& keys) && {
        f_.selected_keys.assign(std::begin(keys), std::end(keys));
        f_.selection_is_controlled = true;
        return std::move(*this);
    }
    template <class Keys>
    Menu&& default_selected_keys(const Keys& keys) && {
        f_.default_selected_keys.assign(std::begin(keys), std::end(keys));
        return std::move(*this);
    }
    template <class Keys>
    Menu&& disabled_keys(const Keys& keys) && {
        f_.disabled_keys.assign(std::begin(keys), std::end(keys));
        return std::move(*this);
    }
    // One key marked selected outside the selection.
    Menu&& selected_key(ui::SharedString key) &&;
    Menu&& disallow_empty_selection(bool on) &&;
    Menu&& indicator(IndicatorKind kind) &&;
    Menu&& item_content(ItemContent render) &&;
    Menu&& indicator_content(ItemIndicatorContent render) &&;
    Menu&& item_start_content(ItemStartContent render) &&;
    Menu&& row_hover_bg(ui::Hsla colour) &&;
    Menu&& row_hover_foreground(ui::Hsla colour) &&;
    Menu&& panel_min_width(float px) &&;
    Menu&& panel_max_width(float px) &&;
    Menu&& panel_max_height(float px) &&;
    Menu&& row_height(float px) &&;
    Menu&& row_padding_x(float px) &&;
    Menu&& row_padding_y(float px) &&;
    Menu&& row_text_size(float px) &&;
    Menu&& row_gap(float px) &&;
    Menu&& panel_padding(float px) &&;
    Menu&& panel_gap(float px) &&;
    // A fixed inset on each edge of a separator rule, in place of the proportional one.
    Menu&& separator_inset(float px) &&;
    Menu&& separator_thickness(float px) &&;
    // Whether the panel and its submenus play the entry motion.
    Menu&& animate_entry(bool on) &&;
    // A named overlay of the theme's menu style; stackable; an unknown name adds nothing.
    Menu&& recipe(ui::SharedString name) &&;
    // The root menu's focus handle; submenus always keep their own.
    Menu&& focus_handle(ui::FocusHandle handle) &&;
    // Plays the exit instead of the entry, while the host keeps a closing menu on screen.
    Menu&& exiting(bool on) &&;

    // ---- for hosts inside the library
    Menu&& overlay_token(OverlayToken token) &&;
    Menu&& dropdown_composition() &&;
    Menu&& panel_debug_label(ui::SharedString label) &&;
    // A submenu drawn inside its parent's surface, sharing the parent's panel bounds.
    Menu&& embedded(PanelBounds bounds) &&;
    Menu&& focus_first(ui::Handle<std::optional<OpenFocus>> strategy) &&;
    Menu&& on_back(OnBack handler) &&;
    Menu&& radius(float px) &&;

    ui::AnyElement render(ui::Window& window, ui::App& app) &&;

private:
    friend struct menu::Panel;
    // The values a submenu inherits; what stays unset the theme and the stock values fill.
    struct Metrics {
        std::optional<float> panel_min_width, panel_max_width, panel_max_height, row_height, row_padding_x,
            row_padding_y, row_text_size, row_gap, panel_padding, panel_gap, separator_inset, separator_thickness,
            radius;
        std::optional<ui::Hsla> row_hover_bg, row_hover_foreground;
        bool animate_entry = true;
        bool animate_entry_is_set = false;
    };
    struct Fields {
        bool exiting = false;
        bool deferred = true;
        PanelBounds panel_bounds;
        std::optional<ui::Handle<std::optional<OpenFocus>>> focus_first;
        OnBack on_back;
        ItemContent item_content;
        ItemIndicatorContent indicator_content;
        ItemStartContent item_start_content;
        ui::ElementId id;
        std::vector<MenuItem> items;
        std::optional<ui::SharedString> selected_key;
        SelectionMode selection_mode = SelectionMode::None;
        MenuKeys selected_keys;
        MenuKeys default_selected_keys;
        bool selection_is_controlled = false;
        bool disallow_empty_selection = false;
        MenuKeys disabled_keys;
        IndicatorKind indicator = IndicatorKind::Checkmark;
        OnSelectionChange on_selection_change;
        OnSelect on_action;
        Metrics metrics;
        std::optional<ui::FocusHandle> focus_handle;
        OnDismiss on_dismiss;
        std::optional<OverlayToken> overlay_token;
        bool dropdown_composition = false;
        std::optional<ui::SharedString> panel_debug_label;
        std::vector<ui::SharedString> recipes;
    };
    util::Record<Fields> f_;
};

// What opens a dropdown: a press (click, Enter, Space, Down, Up), or a held press (and Alt chords).
ORVANE_ENUM(DropdownTrigger, Press, LongPress);

using DropdownPlacement = Placement;

class [[nodiscard]] Dropdown : public util::Styled<Dropdown> {
public:
    // Controlled: the menu is shown exactly while `is_open`.
    template <class T>
        requires ui::IntoElement<T>
    Dropdown(ui::ElementId id, T&& trigger, std::vector<MenuItem> items, bool is_open)
        : Dropdown(std::move(id), ui::AnyElement(std::forward<T>(trigger)), std::move(items),
                   std::optional<bool>(is_open)) {}
    // The open flag is the dropdown's own, seeded from `default_open`.
    template <class T>
        requires ui::IntoElement<T>
    [[nodiscard]] static Dropdown uncontrolled(ui::ElementId id, T&& trigger, std::vector<MenuItem> items) {
        return Dropdown(std::move(id), ui::AnyElement(std::forward<T>(trigger)), std::move(items), std::nullopt);
    }
    Dropdown(Dropdown&&) noexcept = default;
    Dropdown& operator=(Dropdown&& other) noexcept;
    ~Dropdown();

    Dropdown&& id(ui::ElementId id) &&;
    Dropdown&& on_open_change(MenuOpenChange handler) &&;
    Dropdown&& is_open(bool open) &&;
    Dropdown&& default_open(bool open) &&;
    Dropdown&& trigger(DropdownTrigger kind) &&;
    Dropdown&& recipe(ui::SharedString name) &&;
    Dropdown&& indicator(IndicatorKind kind) &&;
    Dropdown&& row_hover_bg(ui::Hsla colour) &&;
    Dropdown&& radius(float px) &&;
    Dropdown&& item_content(ItemContent render) &&;
    Dropdown&& indicator_content(ItemIndicatorContent render) &&;
    Dropdown&& item_start_content(ItemStartContent render) &&;
    Dropdown&& selection_mode(SelectionMode mode) &&;
    template <class Keys>
    Dropdown&& selected_keys(const Keys& keys) && {
        f_.selected_keys.assign(std::begin(keys), std::end(keys));
        f_.selection_is_controlled = true;
        return std::move(*this);
    }
    template <class Keys>
    Dropdown&& default_selected_keys(const Keys& keys) && {
        f_.default_selected_keys.assign(std::begin(keys), std::end(keys));
        return std::move(*this);
    }
    template <class Keys>
    Dropdown&& disabled_keys(const Keys& keys) && {
        f_.disabled_keys.assign(std::begin(keys), std::end(keys));
        return std::move(*this);
    }
    Dropdown&& disallow_empty_selection(bool on) &&;
    Dropdown&& on_selection_change(OnSelectionChange handler) &&;
    Dropdown&& on_action(OnSelect handler) &&;
    Dropdown&& placement(DropdownPlacement placement) &&;

    ui::AnyElement render(ui::Window& window, ui::App& app) &&;

private:
    Dropdown(ui::ElementId id, ui::AnyElement trigger, std::vector<MenuItem> items, std::optional<bool> is_open);

    struct Fields {
        ui::ElementId id;
        ui::AnyElement trigger;
        DropdownTrigger trigger_kind = DropdownTrigger::Press;
        std::optional<bool> is_open;
        bool default_open = false;
        MenuOpenChange on_open_change;
        std::vector<MenuItem> items;
        ItemContent item_content;
        ItemIndicatorContent indicator_content;
        ItemStartContent item_start_content;
        SelectionMode selection_mode = SelectionMode::None;
        MenuKeys selected_keys;
        MenuKeys default_selected_keys;
        bool selection_is_controlled = false;
        bool disallow_empty_selection = false;
        MenuKeys disabled_keys;
        IndicatorKind indicator = IndicatorKind::Checkmark;
        OnSelectionChange on_selection_change;
        OnSelect on_action;
        std::optional<ui::Hsla> row_hover_bg;
        std::optional<float> radius;
        DropdownPlacement placement = Placement::BottomStart;
        std::vector<ui::SharedString> recipes;
    };
    util::Record<Fields> f_;
};

// ---- for groups and other components of the library

namespace menu {

// The stock metrics of a panel, before the caller's and the theme's values.
struct StockMetrics {
    float row_height = 36, row_padding_x = 8, row_padding_y = 6, row_text_size = 14, row_gap = 12,
          panel_padding = 4, panel_gap = 2, panel_min_width = 220, panel_max_width = 0, radius = 0;
    std::optional<float> panel_max_height;
    friend bool operator==(const StockMetrics&, const StockMetrics&) = default;
};
// The stock values for a viewport `vw` wide: the dropdown's, or a standalone menu's.
[[nodiscard]] StockMetrics stock_metrics(bool dropdown_composition, float vw, float base_radius);

}  // namespace menu

}  // namespace orvane
