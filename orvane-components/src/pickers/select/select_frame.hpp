#pragma once
// What one frame of a select shares between its trigger, its key handler, its clear buttons, its panel
// and its rows. The render resolves every state slot once into this record; listeners and the virtual
// list's row builder keep it alive through a shared pointer, so each decides against the state the
// user saw in that frame and never reads the builder again.

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "orvane/components/collection.hpp"
#include "orvane/components/interaction.hpp"
#include "orvane/components/list_core.hpp"
#include "orvane/components/overlay.hpp"
#include "orvane/components/popover_placement.hpp"
#include "orvane/components/select.hpp"
#include "orvane/theme/components.hpp"
#include "orvane/theme/theme.hpp"
#include "ui/app.hpp"
#include "ui/scroll.hpp"

namespace orvane::select {

inline constexpr float LINE_HEIGHT = 20;
inline constexpr float ROOT_MAX_WIDTH = 320;
inline constexpr std::uint64_t TRIGGER_MOTION_MS = 150;

using KeySlot = ui::Handle<std::optional<ui::SharedString>>;
using KeysSlot = ui::Handle<selection::Keys>;

// The panel metrics: the builder's value, else the theme style's, else the default.
struct PanelMetrics {
    float panel_padding = 6;
    float row_padding_x = 10;
    float row_text_size = 14;
    float min_panel_width = 0;
    float hairline = 0;
    friend bool operator==(const PanelMetrics&, const PanelMetrics&) = default;
};

// What a cached fitted width was measured for.
struct FitWidthKey {
    std::vector<PickerItem> items;
    std::vector<std::pair<ui::SharedString, ui::SharedString>> sections;
    PanelMetrics metrics;
    std::optional<ui::SharedString> row_font_family;
    ui::SharedString base_font;
    std::uint32_t scale_factor_bits = 0;
    friend bool operator==(const FitWidthKey&, const FitWidthKey&) = default;
};
using FitWidthCache = std::optional<std::pair<FitWidthKey, float>>;

struct Frame {
    Select::Fields f;  // the theme's select style folded under the builder's values
    ui::SharedString placeholder;

    // Open state and selection, each with its slot when uncontrolled.
    bool is_open = false;
    std::optional<ui::Handle<bool>> open_own;
    OverlayPhase phase = OverlayPhase::Closed;
    OverlayToken token;
    bool multiple = false;
    std::optional<ui::SharedString> selected;
    std::optional<KeySlot> value_own;
    selection::Keys selected_keys;
    std::optional<KeysSlot> indices_own;
    ResolvedPlacementHandle resolved_placement;
    Placement entry_placement = Placement::BottomStart;
    std::optional<FieldPanelCells> field_panel;  // while the panel shows

    // Rows.
    selection::Keys keys;
    selection::Keys labels;
    std::vector<std::size_t> stops;
    selection::Keys selectable;

    ui::FocusHandle focus;
    ui::Handle<std::optional<bool>> keyboard_press;
    ui::Handle<std::optional<OpenFocus>> open_focus;
    ui::Handle<SelectionRange> range;
    ui::Handle<list_nav::Typeahead> typed;
    std::optional<ListCore> core;
    std::optional<std::size_t> cursor_at;
    ui::FocusHandle blur_scope;
    ui::ScrollHandle panel_scroll;
    ui::UniformListScrollHandle list_scroll;

    // Clear buttons.
    bool clear_empty = true;
    bool clear_enabled = false;
    std::vector<util::InteractionHandle> clear_slots;
    bool clear_hovered = false;

    util::BoundsCell anchor;
    std::shared_ptr<bool> trigger_pressed;
    ThemeColors colors;
    LayoutTheme layout;
    PanelMetrics metrics;
    std::optional<float> custom_indicator_width;

    [[nodiscard]] const ui::ElementId& id() const noexcept { return f.id; }
    // The id's debug text without surrounding quotes.
    [[nodiscard]] std::string id_debug() const;
    [[nodiscard]] bool is_selected(const ui::SharedString& key) const;
    [[nodiscard]] bool is_disabled_key(const ui::SharedString& key) const { return f.disabled_keys.contains(key); }
    [[nodiscard]] ListRows rows() const { return ListRows{keys, stops, labels}; }
    [[nodiscard]] const ListCore& list_core() const { return *core; }
    // "select-list-" and the id's text without surrounding quotes.
    [[nodiscard]] ui::SharedString list_selector() const;

    // Writes the open slot when uncontrolled, then reports.
    void set_open(bool open, ui::Window& window, ui::App& app) const;
    // Uncontrolled: the form value and the slot; then the report.
    void pick_single(const ui::SharedString& key, ui::Window& window, ui::App& app) const;
    void pick_multiple(const selection::Keys& next, ui::Window& window, ui::App& app) const;
    void write_range(const SelectionRange& next, ui::App& app) const;
    void write_open_focus(OpenFocus strategy, ui::App& app) const;
    // The clear action of this frame.
    void clear(ui::Window& window, ui::App& app) const;

    // Clear button `index`: its children, taken once by the render, and its click callback.
    [[nodiscard]] std::vector<ui::AnyElement> take_clear_children(std::size_t index);
    [[nodiscard]] SelectClearButton::OnClick clear_on_click(std::size_t index) const;
};

// The builder's fields as the frame keeps them.
using Fields = decltype(Frame::f);
using FramePtr = std::shared_ptr<const Frame>;

inline ui::SharedString fmt_index(std::string_view prefix, std::size_t index) {
    return ui::SharedString(std::string(prefix) + std::to_string(index));
}

// The panel metrics: the builder's, else the style's, else the defaults.
[[nodiscard]] PanelMetrics panel_metrics(const Fields& f, const SelectStyle& style, const LayoutTheme& layout);
// The width of a caller's indicator: the wider of its two renderings.
[[nodiscard]] std::optional<float> measure_custom_indicator_width(const SelectIndicator& indicator, ui::Window& window,
                                                                  ui::App& app);
// The panel width every option needs on one line, and the measured custom indicator width.
[[nodiscard]] std::pair<float, std::optional<float>> intrinsic_panel_width_with_selection(
    const Fields& f, const PanelMetrics& metrics, const std::optional<ui::SharedString>& selected,
    const selection::Keys& selected_keys, ui::Window& window, ui::App& app);
// Raises the panel minimum to the fitted width (cached for plain labels) and measures the custom
// indicator for the rows.
void fit_panel(Frame& frame, ui::Window& window, ui::App& app);
// The floating panel with its rows.
[[nodiscard]] ui::AnyElement popover(const FramePtr& frame, ui::Window& window, ui::App& app);
// Row `index`, preceded by its section heading.
[[nodiscard]] ui::AnyElement row(const FramePtr& frame, std::size_t index, std::optional<float> fixed_height,
                                 ui::Window& window, ui::App& app);
// The trigger's key-down listener.
void on_key_down(const FramePtr& frame, const ui::KeyDownEvent& event, ui::Window& window, ui::App& app);
// The Expand (true) and Collapse (false) actions.
void apply_a11y_action(const FramePtr& frame, bool next, const std::shared_ptr<bool>& pending, ui::Window& window,
                       ui::App& app);

}  // namespace orvane::select
