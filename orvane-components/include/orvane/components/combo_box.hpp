#pragma once
// The combo box: a single-line text field whose text is at once the query that filters a floating list
// of `PickerItem`s and, after a pick, the picked item's label. The list opens on focus, on typing, from
// the chevron or the arrow keys (as `MenuTrigger` says); Enter, Tab or a click picks the cursor's row,
// multiple mode toggles keys and empties the text; leaving the field reverts the text to the selected
// label, or keeps it as a custom value when `allows_custom_value` is set.
//
// The caller owns one `InputState` per combo box: its text is the field's, its focus handle the field's
// focus, and its entity id the combo box's identity ("combobox-<id>"), under which every state slot
// lives. Selection and open flag are the caller's when given, else kept in those slots; every change
// is reported with the complete proposal.

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "orvane/components/field_chrome.hpp"
#include "orvane/components/form.hpp"
#include "orvane/components/input.hpp"
#include "orvane/components/matches.hpp"
#include "orvane/components/parent.hpp"
#include "orvane/components/picker_item.hpp"
#include "orvane/components/select.hpp"
#include "orvane/components/selection.hpp"
#include "orvane/components/sx.hpp"
#include "orvane/enum.hpp"
#include "orvane/types.hpp"
#include "ui/app.hpp"
#include "ui/callback.hpp"
#include "ui/color.hpp"
#include "ui/element.hpp"
#include "ui/element_id.hpp"
#include "ui/shared_string.hpp"

namespace ui {
class Window;
}

namespace orvane {

namespace combo_box {
struct Frame;
}

// When the list opens besides the chevron and the keys that walk it: `Focus` also on gaining the focus
// (once per spell of focus) and on typing, `Input` on typing, `Manual` never on focus or typing.
ORVANE_ENUM(MenuTrigger, Focus, Input, Manual);
// What a named combo box submits: the selected keys, or the typed text.
ORVANE_ENUM(ComboBoxFormValue, Key, Text);

using ComboFilter = ui::Callback<bool(std::string_view label, std::string_view query)>;
using OnComboSelectionChange = ui::Callback<void(const ui::SharedString&, ui::Window&, ui::App&)>;
using ComboAction = ui::Callback<void(ui::Window&, ui::App&)>;
using ComboBoxFormState = std::shared_ptr<LiveFormFieldState>;

inline constexpr float TRIGGER_MIN_WIDTH = 180;

class [[nodiscard]] ComboBox : public util::Styled<ComboBox> {
public:
    ComboBox(ui::Handle<InputState> state, std::vector<PickerItem> items);
    // A collection shared across frames: kept as it is, so a frame that hands over the same list
    // rebuilds nothing derived from it.
    ComboBox(ui::Handle<InputState> state, PickerItems items);
    ComboBox(ComboBox&&) noexcept = default;
    ComboBox& operator=(ComboBox&& other) noexcept;
    ~ComboBox();

    // ---- texts
    ComboBox&& label(ui::SharedString text) &&;
    ComboBox&& placeholder(ui::SharedString text) &&;
    // Shown while the field is not invalid.
    ComboBox&& description(ui::SharedString text) &&;
    // Also makes the field invalid.
    ComboBox&& error_message(ui::SharedString text) &&;

    // ---- the list
    ComboBox&& placement(Placement placement) &&;
    ComboBox&& is_open(bool open) &&;
    ComboBox&& default_open(bool open) &&;
    ComboBox&& on_open_change(OnOpenChange handler) &&;
    ComboBox&& menu_trigger(MenuTrigger trigger) &&;
    // Replaces the built-in matching; owns the whole decision, the empty text included.
    ComboBox&& filter(ComboFilter filter) &&;
    ComboBox&& allows_custom_value(bool on) &&;
    ComboBox&& allows_empty_collection(bool on) &&;
    // At most this many rows; below 1 reads as 1.
    ComboBox&& max_items(std::size_t count) &&;
    ComboBox&& should_focus_wrap(bool on) &&;
    ComboBox&& section_before(ui::SharedString key, ui::SharedString heading) &&;
    template <class Keys>
    ComboBox&& disabled_keys(const Keys& keys) && {
        f_.disabled_keys = selection::KeySet(std::begin(keys), std::end(keys));
        return std::move(*this);
    }

    // ---- selection
    ComboBox&& selection_mode(SelectionMode mode) &&;
    // Controlled single key, "" for none; the text follows the key's label whenever the key changes.
    ComboBox&& selected_key(ui::SharedString key) &&;
    template <class Keys>
    ComboBox&& selected_keys(const Keys& keys) && {
        f_.selected_keys.assign(std::begin(keys), std::end(keys));
        f_.is_controlled = true;
        return std::move(*this);
    }
    template <class Keys>
    ComboBox&& default_value(const Keys& keys) && {
        f_.default_value.emplace(std::begin(keys), std::end(keys));
        return std::move(*this);
    }
    ComboBox&& on_selection_change_all(OnKeysChange handler) &&;
    ComboBox&& on_selection_change(OnComboSelectionChange handler) &&;
    ComboBox&& on_change(OnComboSelectionChange handler) &&;

    // ---- text: seeds written once, on the first frame
    ComboBox&& input_value(ui::SharedString text) &&;
    ComboBox&& value(ui::SharedString text) &&;
    ComboBox&& default_input_value(ui::SharedString text) &&;
    ComboBox&& on_input_change(TextCallback handler) &&;

    // ---- form
    ComboBox&& name(ui::SharedString name) &&;
    ComboBox&& form_value(ComboBoxFormValue value) &&;
    template <class F>
    ComboBox&& validate(F&& check) && {
        f_.validate = make_validator<std::string_view>(std::forward<F>(check));
        return std::move(*this);
    }
    ComboBox&& validation_behavior(ValidationBehavior behavior) &&;

    // ---- state and look
    ComboBox&& variant(FieldVariant variant) &&;
    ComboBox&& is_disabled(bool on) &&;
    ComboBox&& is_read_only(bool on) &&;
    ComboBox&& is_invalid(bool on) &&;
    ComboBox&& is_required(bool on) &&;
    ComboBox&& auto_focus(bool on) &&;
    ComboBox&& full_width(bool on) &&;
    ComboBox&& min_width(float px) &&;
    ComboBox&& height(float px) &&;
    ComboBox&& padding_x(float px) &&;
    ComboBox&& is_bare(bool bare) &&;
    ComboBox&& focus_ring(bool on) &&;
    ComboBox&& font_family(ui::SharedString family) &&;
    // The panel's corner radius, never the field's.
    ComboBox&& radius(float px) &&;
    // A fixed row height; virtualises the list.
    ComboBox&& row_height(float px) &&;
    ComboBox&& row_padding_x(float px) &&;
    ComboBox&& row_padding_y(float px) &&;
    ComboBox&& row_hover_bg(ui::Hsla colour) &&;
    ComboBox&& row_font_family(ui::SharedString family) &&;

    // ---- content builders
    ComboBox&& indicator(SelectIndicator render) &&;
    ComboBox&& value_content(SelectValueContent render) &&;

    // The field a form registers; nothing without a name.
    [[nodiscard]] std::optional<FormField> form_field() const;

    ui::AnyElement render(ui::Window& window, ui::App& app) &&;

private:
    friend struct combo_box::Frame;
    struct Fields {
        ui::Handle<InputState> state;
        PickerItems items;
        std::optional<bool> is_open;
        bool default_open = false;
        Placement placement = Placement::BottomStart;
        std::optional<ui::SharedString> label, placeholder, description, error_message;
        FieldVariant variant = FieldVariant::Primary;
        MenuTrigger menu_trigger = MenuTrigger::Focus;
        ComboFilter filter;
        bool allows_custom_value = false;
        std::size_t max_items = 8;
        bool full_width = false;
        std::optional<float> min_width;
        util::FieldBox field;
        bool is_disabled = false, is_invalid = false, is_required = false, is_read_only = false, auto_focus = false;
        std::optional<float> row_height, row_padding_x, row_padding_y, radius;
        std::optional<ui::Hsla> row_hover_bg;
        std::optional<ui::SharedString> row_font_family, font_family;
        TextValidator validate;
        std::optional<ValidationBehavior> validation_behavior;
        bool allows_empty_collection = false;
        std::optional<ui::SharedString> name;
        std::optional<ComboBoxFormValue> form_value;
        bool should_focus_wrap = false;
        std::vector<std::pair<ui::SharedString, ui::SharedString>> sections;
        SelectIndicator indicator;
        selection::KeySet disabled_keys;
        SelectionMode selection_mode = SelectionMode::Single;
        selection::Keys selected_keys;
        bool is_controlled = false;
        bool selected_key_sync = false;
        SelectValueContent value_content;
        std::optional<selection::Keys> default_value;
        std::optional<ui::SharedString> default_input_value;
        std::optional<ui::SharedString> value;
        OnKeysChange on_selection_change_all;
        TextCallback on_input_change;
        OnComboSelectionChange on_selection_change;
        OnOpenChange on_open_change;
        ComboBoxFormState form_state;
    };
    util::Record<Fields> f_;
};

// ---- for groups and other components of the library

namespace combo_box {

// The live form cell of the combo box over the `InputState` with this entity id, made on first use.
// The per-thread registry holds it weakly: it lives while a form's registration or a listener does.
[[nodiscard]] ComboBoxFormState form_state(std::uint64_t entity_id);
// The label of the first item carrying `key`; none when no item does.
[[nodiscard]] std::optional<ui::SharedString> label_of_key(std::span<const PickerItem> items,
                                                           const ui::SharedString& key);
// The built-in matching: the label's full lower-case mapping contains the query's.
[[nodiscard]] bool label_matches(std::string_view label, std::string_view folded_query);
// The query folded as `label_matches` expects it.
[[nodiscard]] std::string fold_query(std::string_view query);
// At most `cap` items in collection order: the first ones when `full` or the query is empty (unless a
// filter decides), those the filter accepts, else the built-in matches.
[[nodiscard]] std::vector<PickerItem> compute_matches(std::span<const PickerItem> items, std::string_view query,
                                                      std::size_t cap, bool full, const ComboFilter& filter);
[[nodiscard]] constexpr bool form_submits_text(std::optional<ComboBoxFormValue> form_value,
                                               bool allows_custom_value) noexcept {
    return allows_custom_value || form_value == ComboBoxFormValue::Text;
}
// "combobox" and the entity id.
[[nodiscard]] ui::ElementId base_id(std::uint64_t entity_id);

}  // namespace combo_box

}  // namespace orvane
