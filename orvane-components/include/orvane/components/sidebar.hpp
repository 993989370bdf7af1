#pragma once
// Sidebar: an application's vertical navigation panel. An optional header, a scrolling menu of groups
// of entries (icon, label, optional badge), and a footer that can hold a button collapsing the panel to
// a narrow rail of icons whose labels show in tooltips. Labelled collapsible groups fold under their
// heading. The whole menu is one tab stop; a keyboard cursor moves over the entries and the headings
// of collapsible groups (arrows, Home, End, type-ahead), Left and Right fold a heading, Enter or Space
// activate.
//
// The active entry, the collapsed flag and the expanded groups are each the caller's or the sidebar's
// own. Slots under the id (each `element_id::scoped`): "focus", "cursor", "typed", "active",
// "collapsed" and "expanded".

#include <cstddef>
#include <optional>
#include <unordered_set>
#include <utility>
#include <vector>

#include "orvane/components/icons.hpp"
#include "orvane/components/parent.hpp"
#include "orvane/components/sx.hpp"
#include "ui/callback.hpp"
#include "ui/element.hpp"
#include "ui/element_id.hpp"
#include "ui/shared_string.hpp"

namespace ui {
class App;
class Window;
}  // namespace ui

namespace orvane {

using KeySet = std::unordered_set<ui::SharedString>;

struct SidebarItem {
    SidebarItem(ui::SharedString key, ui::SharedString label) : key(std::move(key)), label(std::move(label)) {}

    // An SVG asset path, or an icon of the built-in set.
    SidebarItem&& icon(ui::SharedString path) && {
        icon_path = std::move(path);
        return std::move(*this);
    }
    SidebarItem&& badge(ui::SharedString text) && {
        badge_text = std::move(text);
        return std::move(*this);
    }
    SidebarItem&& is_disabled(bool on) && {
        disabled = on;
        return std::move(*this);
    }

    ui::SharedString key;
    ui::SharedString label;
    std::optional<ui::SharedString> icon_path;
    std::optional<ui::SharedString> badge_text;
    bool disabled = false;
};

struct SidebarGroup {
    explicit SidebarGroup(ui::SharedString key) : key(std::move(key)) {}

    SidebarGroup&& label(ui::SharedString text) && {
        label_text = std::move(text);
        return std::move(*this);
    }
    // Appends to the entries already given.
    SidebarGroup&& items(std::vector<SidebarItem> more) && {
        for (SidebarItem& item : more) entries.push_back(std::move(item));
        return std::move(*this);
    }
    SidebarGroup&& is_collapsible(bool on) && {
        collapsible = on;
        return std::move(*this);
    }
    SidebarGroup&& default_expanded(bool on) && {
        starts_expanded = on;
        return std::move(*this);
    }

    ui::SharedString key;
    std::optional<ui::SharedString> label_text;
    std::vector<SidebarItem> entries;
    bool collapsible = false;
    bool starts_expanded = true;
};

// The entry under the keyboard cursor, by key, so it survives re-renders that move positions.
struct CursorKey {
    enum class Kind : std::uint8_t { Heading, Item };
    Kind kind = Kind::Item;
    ui::SharedString key;
    static CursorKey heading(ui::SharedString group) { return {Kind::Heading, std::move(group)}; }
    static CursorKey item(ui::SharedString item) { return {Kind::Item, std::move(item)}; }
    friend bool operator==(const CursorKey&, const CursorKey&) = default;
};

// A place the cursor can stand: a group's heading (no item) or one of its entries.
struct SidebarStop {
    std::size_t group = 0;
    std::optional<std::size_t> item;
    [[nodiscard]] bool is_heading() const noexcept { return !item.has_value(); }
    friend bool operator==(const SidebarStop&, const SidebarStop&) = default;
};

using SidebarSelect = ui::Callback<void(const ui::SharedString&, ui::Window&, ui::App&)>;
using SidebarCollapsedChange = ui::Callback<void(const bool&, ui::Window&, ui::App&)>;
using SidebarExpandedChange = ui::Callback<void(const KeySet&, ui::Window&, ui::App&)>;

namespace sidebar {
inline constexpr float WIDTH = 256;
inline constexpr float COLLAPSED_WIDTH = 56;
}  // namespace sidebar

class [[nodiscard]] Sidebar : public util::Styled<Sidebar> {
public:
    Sidebar(ui::ElementId id, std::vector<SidebarGroup> groups);
    Sidebar(Sidebar&&) noexcept = default;
    Sidebar& operator=(Sidebar&& other) noexcept;

    Sidebar&& width(float px) &&;
    Sidebar&& collapsed_width(float px) &&;
    template <class T>
        requires ui::IntoElement<T>
    Sidebar&& header(T&& element) && {
        f_.header.emplace_back(std::forward<T>(element));
        return std::move(*this);
    }
    template <class T>
        requires ui::IntoElement<T>
    Sidebar&& footer(T&& element) && {
        f_.footer.emplace_back(std::forward<T>(element));
        return std::move(*this);
    }
    Sidebar&& aria_label(ui::SharedString text) &&;
    // Makes the active entry the caller's, also when `key` is none (then nothing is active).
    Sidebar&& active_key(std::optional<ui::SharedString> key) &&;
    Sidebar&& default_active_key(ui::SharedString key) &&;
    Sidebar&& on_select(SidebarSelect handler) &&;
    Sidebar&& is_collapsed(bool on) &&;
    Sidebar&& default_collapsed(bool on) &&;
    Sidebar&& on_collapsed_change(SidebarCollapsedChange handler) &&;
    Sidebar&& expanded_keys(KeySet keys) &&;
    Sidebar&& on_expanded_change(SidebarExpandedChange handler) &&;
    Sidebar&& show_collapse_toggle(bool on) &&;
    Sidebar&& is_disabled(bool on) &&;

    ui::AnyElement render(ui::Window& window, ui::App& app) &&;

    struct Shared;
    struct Frame;

private:
    struct Fields {
        ui::ElementId id;
        std::vector<SidebarGroup> groups;
        std::vector<ui::AnyElement> header;
        std::vector<ui::AnyElement> footer;
        ui::SharedString aria_label = "Sidebar";
        // Outer: whether the caller owns the active entry; inner: the entry, or none.
        std::optional<std::optional<ui::SharedString>> active_key;
        std::optional<ui::SharedString> default_active_key;
        std::optional<KeySet> expanded_keys;
        SidebarSelect on_select;
        SidebarCollapsedChange on_collapsed_change;
        SidebarExpandedChange on_expanded_change;
        float width = sidebar::WIDTH;
        float collapsed_width = sidebar::COLLAPSED_WIDTH;
        bool default_collapsed = false;
        std::optional<bool> is_collapsed;
        bool show_collapse_toggle = true;
        bool is_disabled = false;
    };
    util::Record<Fields> f_;

    [[nodiscard]] ui::Div group(std::size_t index, const Frame& frame, ui::Window& window, ui::App& app) const;
    [[nodiscard]] ui::Div heading(std::size_t index, const Frame& frame, ui::Window& window, ui::App& app) const;
    [[nodiscard]] ui::AnyElement entry(std::size_t group, std::size_t index, const Frame& frame, ui::Window& window,
                                       ui::App& app) const;
    [[nodiscard]] ui::Div menu(const Frame& frame, ui::Window& window, ui::App& app) const;
    [[nodiscard]] ui::Div footer_box(const Frame& frame);
};

// ---- for groups and other components of the library: the keyboard model
namespace sidebar {
// Every place the cursor can stand, in group and item order: a labelled collapsible group's heading
// (expanded sidebar only), then its enabled entries unless the group is folded. Empty when disabled.
[[nodiscard]] std::vector<SidebarStop> stops(const std::vector<SidebarGroup>& groups, const KeySet& expanded,
                                             bool collapsed, bool disabled);
[[nodiscard]] CursorKey cursor_key(const std::vector<SidebarGroup>& groups, const SidebarStop& stop);
// The stop under the cursor: the stored key's stop; else, while focused, the active entry's, else the
// first; else none.
[[nodiscard]] std::optional<std::size_t> cursor_stop(const std::vector<SidebarGroup>& groups,
                                                     const std::vector<SidebarStop>& stops,
                                                     const std::optional<CursorKey>& stored, bool focused,
                                                     const std::optional<ui::SharedString>& active);
}  // namespace sidebar

}  // namespace orvane
