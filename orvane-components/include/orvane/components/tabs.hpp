#pragma once
// Tabs: a list of tabs of which one is selected, an indicator that slides to the selected tab, and the
// selected tab's panel below (or beside) the list. Two looks (a filled segment or a 2 px underline),
// either orientation, per-tab disabling and hairline separators, one roving tab stop for the whole
// list with automatic or manual activation, and overflow scrolling inside a scroll shadow with
// chevron arrows.
//
// The selection is the caller's (`selected_key`) or the component's own slot, seeded from the default
// key. The tabs learn where they are only at prepaint, so each frame places the indicator from the
// bounds measured in the frame before; a settled list asks for no further frame.
//
// Slots under the id (each `element_id::scoped`): "selected", "focus", "focused-key", "scroll",
// "arrows", "geometry", "keyboard-focus", "indicator-motion", "panel-focus", "focus-recovery" and
// "separator" + key.

#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "orvane/components/parent.hpp"
#include "orvane/components/sx.hpp"
#include "orvane/enum.hpp"
#include "orvane/types.hpp"
#include "ui/callback.hpp"
#include "ui/color.hpp"
#include "ui/element.hpp"
#include "ui/element_id.hpp"
#include "ui/geometry.hpp"
#include "ui/scroll.hpp"
#include "ui/shared_string.hpp"

namespace ui {
class App;
class Window;
template <class T>
class Handle;
}  // namespace ui

namespace orvane {

struct ThemeColors;
struct LayoutTheme;

// `Primary` fills a segment behind the selected tab; `Secondary` draws a 2 px accent line along it.
ORVANE_ENUM(TabsVariant, Primary, Secondary);
// Where a tab's content sits inside the tab box.
ORVANE_ENUM(TabsAlign, Start, Center, End);

// The size step's tab height, side padding and label size.
struct TabsMetrics {
    float height = 0;
    float padding_x = 0;
    float text_size = 0;
    friend constexpr bool operator==(const TabsMetrics&, const TabsMetrics&) = default;
};
// Labels "Small" and "Medium".
ORVANE_ENUM_EXT(TabsSize, (Sm, Md), [[nodiscard]] constexpr TabsMetrics metrics() const noexcept {
    return value_ == Sm ? TabsMetrics{28, 12, 12} : TabsMetrics{32, 16, 14};
});

// `Automatic`: moving the focus with the arrow keys selects. `Manual`: Enter or Space selects.
ORVANE_ENUM(KeyboardActivation, Automatic, Manual);

namespace tabs {
using OnChange = ui::Callback<void(const ui::SharedString&, ui::Window&, ui::App&)>;

inline constexpr float VERTICAL_TAB_MIN_WIDTH = 80;
inline constexpr std::uint64_t INDICATOR_TRANSITION_MS = 250;
inline constexpr std::uint64_t SEPARATOR_TRANSITION_MS = 150;
}  // namespace tabs

// One tab. Its trigger and content are consumed when the tabs render, so a list is built per frame.
struct TabItem {
    TabItem(ui::SharedString key, ui::SharedString label) : key(std::move(key)), label(std::move(label)) {}

    // Drawn instead of the label text; the label stays the tab's accessible name.
    template <class T>
        requires ui::IntoElement<T>
    TabItem&& trigger(T&& element) && {
        trigger_element.emplace(std::forward<T>(element));
        return std::move(*this);
    }
    template <class T>
        requires ui::IntoElement<T>
    TabItem&& content(T&& element) && {
        content_element.emplace(std::forward<T>(element));
        return std::move(*this);
    }
    TabItem&& is_disabled(bool on) && {
        disabled = on;
        return std::move(*this);
    }
    // A hairline before this tab (primary look, not on the first tab).
    TabItem&& separator() && {
        has_separator = true;
        return std::move(*this);
    }
    TabItem&& width(float px) && {
        fixed_width = px;
        return std::move(*this);
    }
    TabItem&& height(float px) && {
        fixed_height = px;
        return std::move(*this);
    }
    TabItem&& padding_x(float px) && {
        fixed_padding_x = px;
        return std::move(*this);
    }

    ui::SharedString key;
    ui::SharedString label;
    std::optional<ui::AnyElement> trigger_element;
    std::optional<ui::AnyElement> content_element;
    bool disabled = false;
    bool has_separator = false;
    std::optional<float> fixed_width;
    std::optional<float> fixed_height;
    std::optional<float> fixed_padding_x;
};

class [[nodiscard]] Tabs : public util::Styled<Tabs> {
public:
    // `default_key` seeds the component's own selection; add `selected_key` to drive it from outside.
    Tabs(ui::ElementId id, std::vector<TabItem> items, ui::SharedString default_key);
    Tabs(Tabs&&) noexcept = default;
    Tabs& operator=(Tabs&& other) noexcept;

    Tabs&& selected_key(ui::SharedString key) &&;
    Tabs&& default_selected_key(ui::SharedString key) &&;
    Tabs&& orientation(Orientation orientation) &&;
    Tabs&& align(TabsAlign align) &&;
    Tabs&& keyboard_activation(KeyboardActivation activation) &&;
    Tabs&& variant(TabsVariant variant) &&;
    Tabs&& is_disabled(bool on) &&;
    Tabs&& size(TabsSize size) &&;
    // The label size in place of the size step's; height and padding stay.
    Tabs&& text_size(float px) &&;
    // Horizontal only: the list fills its parent and the tabs share it equally.
    Tabs&& full_width(bool on) &&;
    // The corner radius of the tray and the indicator.
    Tabs&& radius(float px) &&;
    Tabs&& list_bg(ui::Hsla color) &&;
    Tabs&& indicator_bg(ui::Hsla color) &&;
    Tabs&& indicator_shadow(bool on) &&;
    // The primary tray's inset on every side (4 px unless set).
    Tabs&& list_padding(float px) &&;
    Tabs&& vertical_tab_min_width(float px) &&;
    // False: a hovered unselected tab changes its label colour instead of taking a wash.
    Tabs&& hover_fill(bool on) &&;
    Tabs&& on_selection_change(tabs::OnChange handler) &&;
    // Lays a named theme overlay over the tabs style; stackable, later names win.
    Tabs&& recipe(ui::SharedString name) &&;

    ui::AnyElement render(ui::Window& window, ui::App& app) &&;

private:
    struct Fields {
        ui::ElementId id;
        std::vector<TabItem> items;
        std::optional<ui::SharedString> selected_key;
        std::optional<ui::SharedString> default_selected_key;
        TabsVariant variant = TabsVariant::Primary;
        TabsAlign align = TabsAlign::Center;
        bool is_disabled = false;
        TabsSize size = TabsSize::Md;
        std::optional<float> text_size;
        bool full_width = false;
        Orientation orientation = Orientation::Horizontal;
        KeyboardActivation keyboard_activation = KeyboardActivation::Automatic;
        tabs::OnChange on_selection_change;
        std::optional<float> radius;
        std::optional<ui::Hsla> list_bg;
        std::optional<ui::Hsla> indicator_bg;
        std::optional<bool> indicator_shadow;
        std::optional<float> list_padding;
        std::optional<float> vertical_tab_min_width;
        std::optional<bool> hover_fill;
        std::vector<ui::SharedString> recipes;
    };
    util::Record<Fields> f_;

    struct Frame;
    struct Shared;
    [[nodiscard]] std::pair<ui::SharedString, std::optional<ui::Handle<ui::SharedString>>> selection(ui::Window& window,
                                                                                                   ui::App& app);
    [[nodiscard]] ui::SharedString roving_key(const Shared& s, const ui::SharedString& selected,
                                              const std::vector<ui::SharedString>& enabled, ui::Window& window,
                                              ui::App& app);
    void resolve_look(Frame& frame, const ThemeColors& colors, const LayoutTheme& layout, const ui::App& app) const;
    [[nodiscard]] ui::Div tab(TabItem& item, std::size_t index, const Frame& frame, ui::Window& window, ui::App& app);
    [[nodiscard]] ui::Div tab_list(const Frame& frame, ui::Window& window, ui::App& app);
    [[nodiscard]] ui::Div arrow(bool next, const Frame& frame, ui::Window& window, ui::App& app) const;
    [[nodiscard]] ui::Div container(ui::Div list, const Frame& frame, ui::Window& window, ui::App& app);
    [[nodiscard]] std::optional<ui::Div> panel(const Frame& frame);
};

// ---- for groups and other components of the library: measurement, motion and scrolling

// The list's bounds and each tab's bounds by key, in window coordinates, in the order first measured.
// Entries are replaced in place and never removed.
struct TabsGeometry {
    std::optional<ui::Bounds> list;
    std::vector<std::pair<ui::SharedString, ui::Bounds>> tabs;
    [[nodiscard]] const ui::Bounds* find(const ui::SharedString& key) const;
    friend bool operator==(const TabsGeometry&, const TabsGeometry&) = default;
};

// The indicator's rectangle relative to the tab list's origin.
struct IndicatorRect {
    float x = 0, y = 0, width = 0, height = 0;
    friend constexpr bool operator==(const IndicatorRect&, const IndicatorRect&) = default;
};

struct IndicatorMotion {
    IndicatorRect target;
    std::uint32_t generation = 0;
    IndicatorRect from;
    std::shared_ptr<IndicatorRect> rect;  // painted last; shared with the running slide
};

// One frame's decision for the indicator: placed at `to`, or sliding from `from`.
struct IndicatorMotionFrame {
    ui::ElementId id;
    std::uint32_t generation = 0;
    IndicatorRect from, to;
    std::shared_ptr<IndicatorRect> rect;
    bool animate = false;
    [[nodiscard]] ui::AnyElement render(ui::Div indicator) const;
};

struct SeparatorMotion {
    bool hidden = false;
    std::uint32_t generation = 0;
    float from = 1;
    std::shared_ptr<float> opacity;  // painted last; shared with the running fade
};

struct SeparatorMotionFrame {
    ui::ElementId id;
    std::uint32_t generation = 0;
    float from = 1, to = 1;
    std::shared_ptr<float> opacity;
    bool animate = false;
    [[nodiscard]] ui::AnyElement render(ui::Div separator) const;
};

namespace tabs {
// The indicator's rectangle for the selected tab, or none before the list and that tab are measured.
[[nodiscard]] std::optional<IndicatorRect> indicator_target(const TabsGeometry& geometry, const ui::SharedString& key,
                                                            bool vertical, bool secondary);
// Reads and advances the indicator slot `id` toward `target`.
[[nodiscard]] IndicatorMotionFrame indicator_motion(const ui::ElementId& id, IndicatorRect target, ui::Window& window,
                                                    ui::App& app);
[[nodiscard]] SeparatorMotionFrame separator_motion(const ui::ElementId& id, bool hidden, ui::Window& window,
                                                    ui::App& app);
[[nodiscard]] ui::Div place_indicator(ui::Div element, const IndicatorRect& rect);
// The axis offset after scrolling the tab into view with the smallest change; the offset unchanged
// when the tab is in view. `viewport` and `tab` are (start, end) along the axis.
[[nodiscard]] float offset_into_view(float offset, std::pair<float, float> viewport, std::pair<float, float> tab);
// Scrolls the scroller so the tab of `key` shows clear of the edge fades and arrows; nothing when it
// was never measured.
void scroll_tab_into_view(const ui::ScrollHandle& scroll, const TabsGeometry& geometry, const ui::SharedString& key,
                          Orientation orientation);
}  // namespace tabs

}  // namespace orvane
