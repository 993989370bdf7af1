#pragma once
// The tag group: a wrapping row of small labelled chips under an optional label, with an optional
// description below. Tags may be selectable (none, one or many) and removable. The tags share one
// tab stop with a roving cursor: Left and Right move it (wrapping), Home and End jump, Shift extends a
// multiple selection from an anchor, Delete and Backspace ask the owner to remove tags. Removal is
// report-only: the owner rebuilds the group without the removed keys. Each enabled tag's remove
// button is a tab stop of its own.

#include <cstdint>
#include <optional>
#include <utility>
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

namespace tag_group {
struct Frame;
}

// The fill of unselected tags: the default role colour, or the surface.
enum class TagVariant : std::uint8_t { Default, Surface };

using TagSelectionRange = SelectionRange;
using TagRemoveContent = ui::Callback<ui::AnyElement()>;

class Tag {
public:
    Tag(ui::SharedString key, ui::SharedString label) : key_(std::move(key)), label_(std::move(label)) {}

    Tag&& icon(ui::SharedString path) && {
        icon_ = std::move(path);
        return std::move(*this);
    }
    // Replaces the close glyph of the remove button; the button still removes.
    Tag&& remove_content(TagRemoveContent content) && {
        remove_content_ = std::move(content);
        return std::move(*this);
    }
    Tag&& is_disabled(bool disabled) && {
        is_disabled_ = disabled;
        return std::move(*this);
    }

    [[nodiscard]] const ui::SharedString& key() const noexcept { return key_; }
    [[nodiscard]] const ui::SharedString& label() const noexcept { return label_; }
    [[nodiscard]] const std::optional<ui::SharedString>& icon_path() const noexcept { return icon_; }
    [[nodiscard]] const TagRemoveContent& remove_content_fn() const noexcept { return remove_content_; }
    [[nodiscard]] bool disabled() const noexcept { return is_disabled_; }

private:
    ui::SharedString key_;
    ui::SharedString label_;
    std::optional<ui::SharedString> icon_;
    TagRemoveContent remove_content_;
    bool is_disabled_ = false;
};

using TagContent = ui::Callback<ui::AnyElement(const Tag&, const util::InteractiveState&)>;
using TagKeysHandler = ui::Callback<void(const selection::KeySet&, ui::Window&, ui::App&)>;

class [[nodiscard]] TagGroup : public util::Styled<TagGroup> {
public:
    // Padding, text and radius of one size step.
    struct Metrics {
        float padding_x, padding_y, text_size, line_height;
    };
    [[nodiscard]] static Metrics metrics(Size size) noexcept;
    [[nodiscard]] static float step_radius(Size size, const ui::App& app);

    TagGroup(ui::ElementId id, std::vector<Tag> tags);
    TagGroup(TagGroup&&) noexcept = default;
    TagGroup& operator=(TagGroup&& other) noexcept;
    ~TagGroup();

    TagGroup&& label(ui::SharedString text) &&;
    TagGroup&& description(ui::SharedString text) &&;
    TagGroup&& selection_mode(SelectionMode mode) &&;
    template <class Keys>
    TagGroup&& selected_keys(const Keys& keys) && {
        f_.selected_keys = selection::KeySet(std::begin(keys), std::end(keys));
        f_.is_controlled = true;
        return std::move(*this);
    }
    template <class Keys>
    TagGroup&& default_selected_keys(const Keys& keys) && {
        f_.default_selected_keys = selection::KeySet(std::begin(keys), std::end(keys));
        return std::move(*this);
    }
    template <class Keys>
    TagGroup&& disabled_keys(const Keys& keys) && {
        f_.disabled_keys = selection::KeySet(std::begin(keys), std::end(keys));
        return std::move(*this);
    }
    TagGroup&& disallow_empty_selection(bool on) &&;
    TagGroup&& escape_key_behavior(EscapeKeyBehavior behavior) &&;
    TagGroup&& is_disabled(bool on) &&;
    TagGroup&& size(Size size) &&;
    TagGroup&& radius(float px) &&;
    TagGroup&& tag_content(TagContent render) &&;
    TagGroup&& variant(TagVariant variant) &&;
    TagGroup&& hover_bg(ui::Hsla colour) &&;
    TagGroup&& remove_hover_bg(ui::Hsla colour) &&;
    TagGroup&& full_width(bool on) &&;
    // Shown when there are no tags; "No tags" by default.
    TagGroup&& empty_state(ui::SharedString text) &&;
    TagGroup&& on_selection_change(TagKeysHandler handler) &&;
    // Gives every tag a remove button and enables Delete and Backspace.
    TagGroup&& on_remove(TagKeysHandler handler) &&;

    ui::AnyElement render(ui::Window& window, ui::App& app) &&;

private:
    friend struct tag_group::Frame;
    struct Fields {
        ui::ElementId id;
        std::vector<Tag> tags;
        std::optional<ui::SharedString> label;
        std::optional<ui::SharedString> description;
        SelectionMode selection_mode = SelectionMode::None;
        selection::KeySet selected_keys;
        selection::KeySet default_selected_keys;
        bool is_controlled = false;
        bool disallow_empty_selection = false;
        EscapeKeyBehavior escape_key_behavior = EscapeKeyBehavior::ClearSelection;
        selection::KeySet disabled_keys;
        bool is_disabled = false;
        Size size = Size::Md;
        std::optional<float> radius;
        TagVariant variant = TagVariant::Default;
        std::optional<ui::Hsla> hover_bg;
        std::optional<ui::Hsla> remove_hover_bg;
        TagContent tag_content;
        std::optional<ui::SharedString> empty_state;
        TagKeysHandler on_selection_change;
        TagKeysHandler on_remove;
        bool full_width = false;
    };
    util::Record<Fields> f_;
};

}  // namespace orvane
