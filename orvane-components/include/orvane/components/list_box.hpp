#pragma once
// The list box: a vertical list of options, optionally grouped under section headings and divided by
// separators. It selects nothing unless asked for single or multiple selection, reports the whole
// selection after every change, runs an action callback for activated options, and virtualises long
// lists: rows of one fixed height, or rows of measured heights from an estimate. One focus handle
// holds the keyboard; a cursor moves over the enabled options, Shift extends a multiple selection from
// an anchor, and the cursor row is the list's active descendant. The list draws no panel: put it in a
// card or popover for a surface.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <utility>
#include <variant>
#include <vector>

#include "orvane/components/collection.hpp"
#include "orvane/components/interaction.hpp"
#include "orvane/components/parent.hpp"
#include "orvane/components/selection.hpp"
#include "orvane/components/sx.hpp"
#include "orvane/types.hpp"
#include "ui/callback.hpp"
#include "ui/color.hpp"
#include "ui/element.hpp"
#include "ui/element_id.hpp"
#include "ui/shared_string.hpp"

namespace ui {
class App;
class Window;
}  // namespace ui

namespace orvane {

namespace list_box {
struct Frame;
}

// `Default` on an item takes the list's variant; `Danger` draws text and tick in the danger colour.
enum class ListBoxItemVariant : std::uint8_t { Default, Danger };

using ListBoxSelectionRange = SelectionRange;

// One row: an option, a section heading or a separator. The option setters leave the other two kinds
// unchanged.
class ListBoxItem {
public:
    // Every member past the first two has an initializer, so `Option{key, label}` leaves nothing
    // uninitialised that a -Wextra build would flag.
    struct Option {
        ui::SharedString key;
        ui::SharedString label;
        std::optional<ui::SharedString> description{};
        std::optional<ui::SharedString> icon{};
        std::optional<ui::SharedString> shortcut{};
        ListBoxItemVariant variant = ListBoxItemVariant::Default;
        bool is_disabled = false;
    };
    struct Section {
        ui::SharedString label;
    };
    struct Separator {};

    ListBoxItem(ui::SharedString key, ui::SharedString label) : kind_(Option{std::move(key), std::move(label)}) {}
    [[nodiscard]] static ListBoxItem section(ui::SharedString label) { return ListBoxItem(Section{std::move(label)}); }
    [[nodiscard]] static ListBoxItem separator() { return ListBoxItem(Separator{}); }

    ListBoxItem&& description(ui::SharedString text) &&;
    ListBoxItem&& icon(ui::SharedString path) &&;
    ListBoxItem&& shortcut(ui::SharedString text) &&;
    ListBoxItem&& variant(ListBoxItemVariant variant) &&;
    ListBoxItem&& danger() &&;
    ListBoxItem&& is_disabled(bool disabled) &&;

    // The option's key; nothing for a heading or separator.
    [[nodiscard]] const ui::SharedString* key() const noexcept;
    [[nodiscard]] const Option* option() const noexcept { return std::get_if<Option>(&kind_); }
    [[nodiscard]] const Section* heading() const noexcept { return std::get_if<Section>(&kind_); }
    [[nodiscard]] bool is_separator() const noexcept { return std::holds_alternative<Separator>(kind_); }

private:
    explicit ListBoxItem(std::variant<Option, Section, Separator> kind) : kind_(std::move(kind)) {}
    std::variant<Option, Section, Separator> kind_;
};

using ListBoxIndicator = ui::Callback<ui::AnyElement(bool)>;
using ListBoxItemContent = ui::Callback<ui::AnyElement(const ui::SharedString&, const util::InteractiveState&)>;
using KeySetChange = ui::Callback<void(const selection::KeySet&, ui::Window&, ui::App&)>;
using KeyAction = ui::Callback<void(const ui::SharedString&, ui::Window&, ui::App&)>;

class [[nodiscard]] ListBox : public util::Styled<ListBox> {
public:
    ListBox(ui::ElementId id, std::vector<ListBoxItem> items);
    ListBox(ListBox&&) noexcept = default;
    ListBox& operator=(ListBox&& other) noexcept;
    ~ListBox();

    ListBox&& selection_mode(SelectionMode mode) &&;
    template <class Keys>
    ListBox&& selected_keys(const Keys& keys) && {
        f_.selected_keys = selection::KeySet(std::begin(keys), std::end(keys));
        f_.is_controlled = true;
        return std::move(*this);
    }
    // One controlled key; the mode is left as it is.
    ListBox&& selected_key(ui::SharedString key) &&;
    template <class Keys>
    ListBox&& default_selected_keys(const Keys& keys) && {
        f_.default_selected_keys = selection::KeySet(std::begin(keys), std::end(keys));
        return std::move(*this);
    }
    template <class Keys>
    ListBox&& disabled_keys(const Keys& keys) && {
        f_.disabled_keys = selection::KeySet(std::begin(keys), std::end(keys));
        return std::move(*this);
    }
    ListBox&& disallow_empty_selection(bool on) &&;
    ListBox&& escape_key_behavior(EscapeKeyBehavior behavior) &&;
    ListBox&& variant(ListBoxItemVariant variant) &&;
    ListBox&& should_focus_wrap(bool on) &&;
    // The list's height cap: plain rows scroll beyond it. A virtual list (rows of `row_height`, or of
    // `estimated_row_height`) is this tall, 400 px when no cap is set, and gives way to a parent of
    // bounded height. To fill a slot that grows with the window, give it a cap no window reaches and
    // let it grow into the slot; nothing is worked out from the window each frame:
    //     o::ListBox("notes", std::move(items)).row_height(36).max_h(100'000).flex_1().min_h(ui::px(0))
    // (in a column of bounded height; paging follows the height shown).
    ListBox&& max_h(float px) &&;
    // One fixed height for every row: virtualises with uniform rows.
    ListBox&& row_height(float px) &&;
    // Virtualises rows of differing heights; the estimate stands in for rows not yet measured.
    ListBox&& estimated_row_height(float px) &&;
    ListBox&& heading_height(float px) &&;
    ListBox&& gap(float px) &&;
    ListBox&& padding(float px) &&;
    ListBox&& row_padding_x(float px) &&;
    ListBox&& row_padding_y(float px) &&;
    ListBox&& row_hover_bg(ui::Hsla colour) &&;
    ListBox&& item_content(ListBoxItemContent render) &&;
    ListBox&& indicator(ListBoxIndicator render) &&;
    ListBox&& on_selection_change(KeySetChange handler) &&;
    ListBox&& on_action(KeyAction handler) &&;

    ui::AnyElement render(ui::Window& window, ui::App& app) &&;

private:
    friend struct list_box::Frame;  // a frame keeps the builder's fields for the listeners and rows
    struct Fields {
        ui::ElementId id;
        std::vector<ListBoxItem> items;
        SelectionMode selection_mode = SelectionMode::None;
        selection::KeySet selected_keys;
        selection::KeySet default_selected_keys;
        bool is_controlled = false;
        bool disallow_empty_selection = false;
        EscapeKeyBehavior escape_key_behavior = EscapeKeyBehavior::ClearSelection;
        selection::KeySet disabled_keys;
        ListBoxItemVariant variant = ListBoxItemVariant::Default;
        std::optional<float> max_h;
        bool should_focus_wrap = false;
        std::optional<float> row_height;
        std::optional<float> row_padding_x;
        std::optional<float> row_padding_y;
        std::optional<ui::Hsla> row_hover_bg;
        std::optional<float> estimated_row_height;
        std::optional<float> heading_height;
        float gap = 4;
        float padding = 4;
        ListBoxIndicator indicator;
        ListBoxItemContent item_content;
        KeySetChange on_selection_change;
        KeyAction on_action;
    };

    util::Record<Fields> f_;
};

}  // namespace orvane
