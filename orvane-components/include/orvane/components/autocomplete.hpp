#pragma once
// The autocomplete: a select-like trigger showing the selection, whose floating panel starts with a
// search field over the list of items whose labels match the typed query. The trigger never takes
// typed text; opening the panel focuses its search field once. Enter or a click picks the cursor's row
// (one key, or toggled keys in multiple mode); the clear button inside the trigger empties the
// selection.
//
// The caller owns one `InputState` per autocomplete: it holds the search text and its entity id is the
// autocomplete's identity ("autocomplete-<id>"), under which every state slot lives. Selection, open
// flag and search text are the caller's when given, else kept in those slots; every change is
// reported with the complete proposal.

#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "orvane/components/combo_box.hpp"
#include "orvane/components/field_chrome.hpp"
#include "orvane/components/form.hpp"
#include "orvane/components/input.hpp"
#include "orvane/components/matches.hpp"
#include "orvane/components/parent.hpp"
#include "orvane/components/picker_item.hpp"
#include "orvane/components/select.hpp"
#include "orvane/components/selection.hpp"
#include "orvane/components/sx.hpp"
#include "orvane/types.hpp"
#include "ui/app.hpp"
#include "ui/callback.hpp"
#include "ui/color.hpp"
#include "ui/element.hpp"
#include "ui/shared_string.hpp"

namespace ui {
class Window;
}

namespace orvane {

namespace autocomplete {
struct Frame;
inline constexpr std::uint64_t CLEAR_OPACITY_TRANSITION_MS = 150;
}  // namespace autocomplete

using AutocompleteIndicator = ui::Callback<ui::AnyElement(bool open)>;
using AutocompleteClear = ui::Callback<void(ui::Window&, ui::App&)>;
using AutocompleteFormState = std::shared_ptr<LiveFormFieldState>;

class [[nodiscard]] Autocomplete : public util::Styled<Autocomplete> {
public:
    Autocomplete(ui::Handle<InputState> state, std::vector<PickerItem> items);
    // A collection shared across frames: kept as it is, so a frame that hands over the same list
    // rebuilds nothing derived from it.
    Autocomplete(ui::Handle<InputState> state, PickerItems items);
    Autocomplete(Autocomplete&&) noexcept = default;
    Autocomplete& operator=(Autocomplete&& other) noexcept;
    ~Autocomplete();

    // ---- selection
    Autocomplete&& name(ui::SharedString name) &&;
    Autocomplete&& selection_mode(SelectionMode mode) &&;
    template <class Keys>
    Autocomplete&& default_value(const Keys& keys) && {
        f_.default_value.emplace(std::begin(keys), std::end(keys));
        return std::move(*this);
    }
    // The controlled selection, in the owner's order.
    template <class Keys>
    Autocomplete&& value(const Keys& keys) && {
        f_.selected_keys.assign(std::begin(keys), std::end(keys));
        f_.is_controlled = true;
        return std::move(*this);
    }
    template <class Keys>
    Autocomplete&& selected_keys(const Keys& keys) && {
        return std::move(*this).value(keys);
    }
    template <class Keys>
    Autocomplete&& disabled_keys(const Keys& keys) && {
        f_.disabled_keys = selection::KeySet(std::begin(keys), std::end(keys));
        return std::move(*this);
    }
    Autocomplete&& on_selection_change_all(OnKeysChange handler) &&;
    Autocomplete&& on_selection_change(OnComboSelectionChange handler) &&;
    Autocomplete&& on_change(OnComboSelectionChange handler) &&;
    Autocomplete&& section_before(ui::SharedString key, ui::SharedString heading) &&;

    // ---- the panel
    Autocomplete&& placement(Placement placement) &&;
    Autocomplete&& default_open(bool open) &&;
    Autocomplete&& is_open(bool open) &&;
    Autocomplete&& on_open_change(OnOpenChange handler) &&;
    // Replaces the built-in matching, the empty query included.
    Autocomplete&& filter(ComboFilter filter) &&;
    // The controlled search text; writing it reports nothing.
    Autocomplete&& input_value(ui::SharedString text) &&;
    Autocomplete&& on_input_change(TextCallback handler) &&;
    Autocomplete&& on_clear(AutocompleteClear handler) &&;
    Autocomplete&& allows_empty_collection(bool on) &&;
    Autocomplete&& should_focus_wrap(bool on) &&;
    // At most this many rows; below 1 reads as 1.
    Autocomplete&& max_items(std::size_t count) &&;
    // A fixed row height; virtualises the list.
    Autocomplete&& row_height(float px) &&;

    // ---- texts
    Autocomplete&& label(ui::SharedString text) &&;
    Autocomplete&& placeholder(ui::SharedString text) &&;
    Autocomplete&& description(ui::SharedString text) &&;
    // Also makes the field invalid.
    Autocomplete&& error_message(ui::SharedString text) &&;

    // ---- state and look
    Autocomplete&& variant(FieldVariant variant) &&;
    Autocomplete&& full_width(bool on) &&;
    Autocomplete&& height(float px) &&;
    Autocomplete&& padding_x(float px) &&;
    Autocomplete&& is_bare(bool bare) &&;
    Autocomplete&& focus_ring(bool on) &&;
    Autocomplete&& is_disabled(bool on) &&;
    // Reaches only the search field: the panel still opens, picks and clears.
    Autocomplete&& is_read_only(bool on) &&;
    Autocomplete&& is_invalid(bool on) &&;
    Autocomplete&& is_required(bool on) &&;
    Autocomplete&& row_padding_x(float px) &&;
    Autocomplete&& row_padding_y(float px) &&;
    Autocomplete&& trigger_hover_bg(ui::Hsla colour) &&;
    Autocomplete&& clear_hover_bg(ui::Hsla colour) &&;
    Autocomplete&& row_hover_bg(ui::Hsla colour) &&;
    Autocomplete&& font_family(ui::SharedString family) &&;
    Autocomplete&& row_font_family(ui::SharedString family) &&;
    // The panel's corner radius, never the trigger's.
    Autocomplete&& radius(float px) &&;

    // ---- content builders
    // Replaces the chevron; told whether the panel is open.
    Autocomplete&& indicator(AutocompleteIndicator render) &&;
    // Replaces the check of selected rows; drawn on every row.
    Autocomplete&& item_indicator(SelectIndicator render) &&;
    Autocomplete&& value_content(SelectValueContent render) &&;

    // The field a form registers; nothing without a name.
    [[nodiscard]] std::optional<FormField> form_field() const;

    ui::AnyElement render(ui::Window& window, ui::App& app) &&;

private:
    friend struct autocomplete::Frame;
    struct Fields {
        ui::Handle<InputState> state;
        PickerItems items;
        std::optional<ui::SharedString> name;
        std::size_t max_items = 100;
        std::optional<float> row_height, row_padding_x, row_padding_y, radius;
        std::optional<ui::Hsla> row_hover_bg, trigger_hover_bg, clear_hover_bg;
        std::optional<ui::SharedString> row_font_family, font_family;
        std::optional<ui::SharedString> label, placeholder, description, error_message;
        FieldVariant variant = FieldVariant::Primary;
        bool full_width = false;
        util::FieldBox field;
        bool is_disabled = false, is_read_only = false, is_invalid = false, is_required = false;
        selection::KeySet disabled_keys;
        bool should_focus_wrap = false;
        std::vector<std::pair<ui::SharedString, ui::SharedString>> sections;
        AutocompleteIndicator indicator;
        SelectIndicator item_indicator;
        SelectValueContent value_content;
        bool allows_empty_collection = false;
        SelectionMode selection_mode = SelectionMode::Single;
        selection::Keys selected_keys;
        bool is_controlled = false;
        std::optional<selection::Keys> default_value;
        OnKeysChange on_selection_change_all;
        std::optional<bool> is_open;
        bool default_open = false;
        Placement placement = Placement::BottomStart;
        OnOpenChange on_open_change;
        OnComboSelectionChange on_selection_change;
        ComboFilter filter;
        std::optional<ui::SharedString> input_value;
        TextCallback on_input_change;
        AutocompleteClear on_clear;
        AutocompleteFormState form_state;
    };
    util::Record<Fields> f_;
};

// ---- for groups and other components of the library

namespace autocomplete {

// The live form cell of the autocomplete over the `InputState` with this entity id, made on first use;
// held weakly by the per-thread registry.
[[nodiscard]] AutocompleteFormState form_state(std::uint64_t entity_id);
// "autocomplete" and the entity id.
[[nodiscard]] ui::ElementId base_id(std::uint64_t entity_id);
// Whether the key is a plain insert into the search field: "space" or one printable character with no
// control, alt, platform or function modifier.
[[nodiscard]] bool is_plain_insert(std::string_view key, const ui::Modifiers& modifiers);

}  // namespace autocomplete

}  // namespace orvane
