#pragma once
// The select: a field-shaped trigger showing the chosen item's label (or a placeholder) that opens a
// floating list of `PickerItem`s to choose one item, or several in multiple mode. Focus stays on the
// trigger throughout: the open list is walked with the keyboard through the list core's cursor, and a
// pressed row hands the focus back. Open flag and selection are the caller's when given, else kept in
// state slots under the select's id; every change is reported with the complete proposal. Clear
// buttons inside the trigger (and Backspace on the closed trigger) empty the selection. A named select
// publishes the keys of its resolved selection, in row order, to its form.

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "orvane/components/field_chrome.hpp"
#include "orvane/components/form.hpp"
#include "orvane/components/parent.hpp"
#include "orvane/components/picker_item.hpp"
#include "orvane/components/selection.hpp"
#include "orvane/components/sx.hpp"
#include "orvane/types.hpp"
#include "ui/callback.hpp"
#include "ui/color.hpp"
#include "ui/element.hpp"
#include "ui/element_id.hpp"
#include "ui/events.hpp"
#include "ui/shared_string.hpp"

namespace ui {
class App;
class Window;
}  // namespace ui

namespace orvane {

namespace select {
struct Frame;
// The inline-end room a row keeps for its selection indicator; the trigger keeps the same for its chevron.
inline constexpr float INDICATOR_GUTTER = 28;
// Between a row's leading content and its label.
inline constexpr float ROW_GAP = 12;
}  // namespace select

inline constexpr float SELECT_INDICATOR_GUTTER = select::INDICATOR_GUTTER;
inline constexpr float SELECT_ROW_GAP = select::ROW_GAP;

// What a `value_content` builder is handed: the current selection, and what the select would draw.
struct SelectionValue {
    std::vector<ui::SharedString> selected_items;  // labels, row order
    std::vector<std::size_t> selected_indices;     // their rows
    std::optional<std::vector<ui::SharedString>> selected_keys;
    ui::SharedString selected_text;  // the labels joined for display
    bool is_placeholder = true;      // nothing chosen
    ui::AnyElement default_children;
};

using OnOpenChange = ui::Callback<void(bool, ui::Window&, ui::App&)>;
using OnKeyChange = ui::Callback<void(const std::optional<ui::SharedString>&, ui::Window&, ui::App&)>;
using OnKeysChange = ui::Callback<void(const selection::Keys&, ui::Window&, ui::App&)>;
using SelectClearCallback = ui::Callback<void(ui::Window&, ui::App&)>;
using SelectIndicator = ui::Callback<ui::AnyElement(bool selected)>;
using SelectItemLeading = ui::Callback<std::optional<ui::AnyElement>(const ui::SharedString& key, bool selected)>;
using SelectItemContent =
    ui::Callback<ui::AnyElement(const ui::SharedString& key, bool selected, ui::Window&, ui::App&)>;
using SelectTriggerIndicator = ui::Callback<ui::AnyElement(bool open)>;
using SelectValueContent = ui::Callback<ui::AnyElement(SelectionValue)>;

// One clear button composed into a select's trigger: the built-in close icon, or the given children.
// It takes no focus of its own; its `on_click` runs after the select's clear and `on_clear`.
class [[nodiscard]] SelectClearButton {
public:
    using OnClick = ui::Callback<void(const ui::ClickEvent&, ui::Window&, ui::App&)>;

    SelectClearButton() = default;
    SelectClearButton(SelectClearButton&&) noexcept = default;
    SelectClearButton& operator=(SelectClearButton&&) noexcept = default;

    template <class T>
        requires ui::IntoElement<T>
    SelectClearButton&& child(T&& element) && {
        children_.emplace_back(std::forward<T>(element));
        return std::move(*this);
    }
    SelectClearButton&& on_click(OnClick handler) && {
        on_click_ = std::move(handler);
        return std::move(*this);
    }

private:
    friend struct select::Frame;
    friend class Select;
    std::vector<ui::AnyElement> children_;
    OnClick on_click_;
};

class [[nodiscard]] Select : public util::Styled<Select> {
public:
    Select(ui::ElementId id, std::vector<PickerItem> items);
    Select(Select&&) noexcept = default;
    Select& operator=(Select&& other) noexcept;
    ~Select();

    // ---- selection
    Select&& name(ui::SharedString name) &&;
    Select&& selection_mode(SelectionMode mode) &&;
    // Controlled single key; controlled even when absent.
    Select&& value(std::optional<ui::SharedString> key) &&;
    Select&& default_value(std::optional<ui::SharedString> key) &&;
    template <class Keys>
    Select&& selected_keys(const Keys& keys) && {
        f_.selected_keys.assign(std::begin(keys), std::end(keys));
        f_.is_multiple_controlled = true;
        return std::move(*this);
    }
    template <class Keys>
    Select&& default_selected_keys(const Keys& keys) && {
        f_.default_selected_keys.assign(std::begin(keys), std::end(keys));
        return std::move(*this);
    }
    template <class Keys>
    Select&& disabled_keys(const Keys& keys) && {
        f_.disabled_keys = selection::KeySet(std::begin(keys), std::end(keys));
        return std::move(*this);
    }
    // A heading drawn above the row with `key`.
    Select&& section_before(ui::SharedString key, ui::SharedString heading) &&;

    // ---- open state
    Select&& is_open(bool open) &&;
    Select&& default_open(bool open) &&;
    Select&& placement(Placement placement) &&;

    // ---- texts
    Select&& label(ui::SharedString text) &&;
    // The accessible name; draws nothing.
    Select&& aria_label(ui::SharedString text) &&;
    // Never translated, unlike the default.
    Select&& placeholder(ui::SharedString text) &&;
    Select&& description(ui::SharedString text) &&;

    // ---- look
    Select&& variant(FieldVariant variant) &&;
    // A named overlay of the theme's select style; stackable; an unknown name adds nothing.
    Select&& recipe(ui::SharedString name) &&;
    Select&& is_disabled(bool disabled) &&;
    Select&& is_invalid(bool invalid) &&;
    Select&& is_required(bool required) &&;
    Select&& full_width(bool on) &&;
    Select&& height(float px) &&;
    Select&& padding_x(float px) &&;
    Select&& padding_y(float px) &&;
    Select&& is_bare(bool bare) &&;
    Select&& focus_ring(bool on) &&;
    Select&& trigger_text_size(float px) &&;
    Select&& font_family(ui::SharedString family) &&;
    Select&& trigger_hover_bg(ui::Hsla colour) &&;
    // A fixed row height; virtualises the list.
    Select&& row_height(float px) &&;
    Select&& row_padding_x(float px) &&;
    Select&& row_padding_y(float px) &&;
    Select&& row_text_size(float px) &&;
    Select&& row_font_family(ui::SharedString family) &&;
    Select&& row_hover_bg(ui::Hsla colour) &&;
    Select&& panel_padding(float px) &&;
    Select&& panel_gap(float px) &&;
    Select&& panel_min_width(float px) &&;
    // Widens the open panel to its widest option.
    Select&& fit_panel_width(bool on) &&;
    // The panel's corner radius; the trigger keeps the field radius.
    Select&& radius(float px) &&;
    Select&& should_focus_wrap(bool on) &&;

    // ---- content builders
    Select&& indicator(SelectIndicator render) &&;
    Select&& item_leading(SelectItemLeading render) &&;
    // Replaces a row's visible content; the label still names the row and answers type-ahead.
    Select&& item_content(SelectItemContent render) &&;
    Select&& trigger_indicator(SelectTriggerIndicator render) &&;
    Select&& value_content(SelectValueContent render) &&;

    // ---- callbacks
    Select&& on_open_change(OnOpenChange handler) &&;
    Select&& on_selection_change(OnKeyChange handler) &&;
    Select&& on_change(OnKeyChange handler) &&;
    Select&& on_selection_change_all(OnKeysChange handler) &&;
    Select&& on_clear(SelectClearCallback handler) &&;
    Select&& clear_button(SelectClearButton button) &&;

    // The field a form reads, after writing the builder's own selection into the live state; nothing
    // when unnamed.
    [[nodiscard]] std::optional<FormField> form_field() const;
    // The panel width that shows every option on one line, floored at the panel minimum. Only while
    // rendering, laying out or prepainting.
    [[nodiscard]] float intrinsic_panel_width(ui::Window& window, ui::App& app) const;

    ui::AnyElement render(ui::Window& window, ui::App& app) &&;

private:
    friend struct select::Frame;
    struct Fields {
        ui::ElementId id;
        std::vector<PickerItem> items;
        std::optional<ui::SharedString> name;
        SelectionMode selection_mode = SelectionMode::Single;
        std::optional<ui::SharedString> selected;
        bool is_controlled = false;
        std::optional<ui::SharedString> default_value;
        selection::Keys selected_keys;
        bool is_multiple_controlled = false;
        selection::Keys default_selected_keys;
        selection::KeySet disabled_keys;
        std::vector<std::pair<ui::SharedString, ui::SharedString>> sections;
        std::optional<bool> is_open;
        bool default_open = false;
        Placement placement = Placement::BottomStart;
        std::optional<ui::SharedString> label;
        std::optional<ui::SharedString> aria_label;
        std::optional<ui::SharedString> description;
        std::optional<ui::SharedString> placeholder;  // unset: the locale's message
        std::optional<FieldVariant> variant;          // unset: the theme's, else Primary
        bool is_disabled = false;
        bool is_invalid = false;
        bool is_required = false;
        bool full_width = false;
        util::FieldBox field;  // the trigger's box overrides
        std::optional<float> padding_y;
        std::optional<float> trigger_text_size, row_height, row_padding_x, row_padding_y, row_text_size,
            panel_padding, panel_gap, panel_min_width, radius;
        bool fit_panel_width = false;
        std::optional<ui::Hsla> trigger_hover_bg, row_hover_bg;
        std::optional<ui::SharedString> font_family, row_font_family;
        std::vector<ui::SharedString> recipes;
        bool should_focus_wrap = false;
        SelectIndicator indicator;
        SelectItemLeading item_leading;
        SelectItemContent item_content;
        SelectTriggerIndicator trigger_indicator;
        SelectValueContent value_content;
        OnOpenChange on_open_change;
        OnKeyChange on_selection_change;
        OnKeysChange on_selection_change_all;
        SelectClearCallback on_clear;
        std::vector<SelectClearButton> clear_buttons;
        std::shared_ptr<LiveFormFieldState> form_state;
    };
    util::Record<Fields> f_;
};

// ---- for groups and other components of the library

namespace select {

// "", "A", "A and B", "A, B, and C".
[[nodiscard]] ui::SharedString format_selected_names(std::span<const ui::SharedString> labels);
// The collection's keys that are selected, in row order; keys the collection lacks are dropped.
[[nodiscard]] selection::Keys in_collection_order(std::span<const ui::SharedString> selected,
                                                  std::span<const ui::SharedString> collection);
// The items' keys, in row order, that equal `single` or are in `keys`.
[[nodiscard]] selection::Keys resolved_keys(std::span<const PickerItem> items, const std::optional<ui::SharedString>& single,
                                            std::span<const ui::SharedString> keys);
[[nodiscard]] FormValue select_form_value(std::span<const PickerItem> items,
                                          const std::optional<ui::SharedString>& single,
                                          std::span<const ui::SharedString> keys);
// The first label carrying `key`, else the placeholder.
[[nodiscard]] ui::SharedString value_text_single(std::span<const PickerItem> items,
                                                 const std::optional<ui::SharedString>& key,
                                                 const ui::SharedString& placeholder);
// The labels of the selected items in row order, joined; the placeholder when none resolves.
[[nodiscard]] ui::SharedString value_text_multiple(std::span<const PickerItem> items,
                                                   std::span<const ui::SharedString> keys,
                                                   const ui::SharedString& placeholder);

}  // namespace select

}  // namespace orvane
