#pragma once
// A button that switches between selected and unselected on every press, alone or as a member of a
// `ToggleButtonGroup`. The group owns the members' selection (one key or several), joins them into one
// shape and gives them one roving tab stop: the arrows of its axis move between enabled members
// without wrapping, Tab leaves in one step, and a later return lands on the member last focused.

#include <optional>
#include <utility>
#include <vector>

#include "orvane/components/button.hpp"
#include "orvane/components/group_edge.hpp"
#include "orvane/components/interaction.hpp"
#include "orvane/components/parent.hpp"
#include "orvane/components/sx.hpp"
#include "orvane/enum.hpp"
#include "orvane/types.hpp"
#include "ui/callback.hpp"
#include "ui/element.hpp"
#include "ui/element_id.hpp"
#include "ui/shared_string.hpp"

namespace orvane {

// The unselected look: `Default` is filled, `Ghost` transparent.
ORVANE_ENUM(ToggleVariant, Default, Ghost);

using OnToggleChange = ui::Callback<void(bool, ui::Window&, ui::App&)>;
using OnSelectionChange = ui::Callback<void(const std::vector<ui::SharedString>&, ui::Window&, ui::App&)>;

class [[nodiscard]] ToggleButton : public util::Styled<ToggleButton> {
public:
    explicit ToggleButton(ui::ElementId id);
    ToggleButton(ToggleButton&&) noexcept = default;
    ToggleButton& operator=(ToggleButton&& other) noexcept;

    // The selection key inside a group, in place of one made from the id.
    ToggleButton&& key(ui::SharedString key) &&;
    ToggleButton&& label(ui::SharedString text) &&;
    ToggleButton&& aria_label(ui::SharedString text) &&;
    ToggleButton&& content(ContentBuilder builder) &&;
    ToggleButton&& variant(ToggleVariant variant) &&;
    ToggleButton&& size(Size size) &&;
    ToggleButton& hover_bg(ui::Hsla color) &;
    ToggleButton&& hover_bg(ui::Hsla color) &&;
    ToggleButton&& radius(float px) &&;
    // Controlled: the toggle shows this and only reports presses.
    ToggleButton& is_selected(bool selected) &;
    ToggleButton&& is_selected(bool selected) &&;
    ToggleButton&& default_selected(bool selected) &&;
    ToggleButton&& is_icon_only(bool icon_only) &&;
    ToggleButton&& is_disabled(bool disabled) &&;
    template <class T>
    ToggleButton&& child(T&& element) && {
        f_.children.emplace_back(ui::AnyElement(std::forward<T>(element)));
        return std::move(*this);
    }
    ToggleButton&& on_change(OnToggleChange handler) &&;
    ToggleButton&& on_press(OnPress handler) &&;

    // `key` when set, else the id's name when it is a plain name, else the id's text form.
    [[nodiscard]] ui::SharedString selection_key() const;
    [[nodiscard]] const ui::ElementId& id() const noexcept { return f_.id; }
    [[nodiscard]] bool disabled() const noexcept { return f_.is_disabled.value_or(false); }

    ui::AnyElement render(ui::Window& window, ui::App& app) &&;

    // ---- for the group
    ToggleButton& group_edge(GroupPlace place) &;
    ToggleButton&& group_edge(GroupPlace place) &&;
    ToggleButton& group_focus_handle(ui::FocusHandle handle) &;
    ToggleButton&& group_focus_handle(ui::FocusHandle handle) &&;
    ToggleButton& group_managed() &;
    ToggleButton&& group_managed() &&;
    ToggleButton& group_selection_mode(SelectionMode mode) &;
    ToggleButton&& group_selection_mode(SelectionMode mode) &&;
    // Drops `on_change`; the press runs `handler` and then the earlier `on_press`.
    ToggleButton& group_on_press(OnPress handler) &;
    ToggleButton&& group_on_press(OnPress handler) &&;
    ToggleButton& group_disabled(bool disabled) &;
    ToggleButton&& group_disabled(bool disabled) &&;
    ToggleButton& group_size(Size size) &;
    ToggleButton&& group_size(Size size) &&;

private:
    // Size and disabled state left unset here fall to the group.
    struct Fields {
        ui::ElementId id;
        std::optional<ui::SharedString> key;
        std::optional<ui::SharedString> label;
        std::optional<ui::SharedString> aria_label;
        ContentBuilder content;
        ToggleVariant variant = ToggleVariant::Default;
        std::optional<Size> size;
        std::optional<bool> is_selected;
        bool default_selected = false;
        bool is_icon_only = false;
        std::optional<ui::FocusHandle> group_focus_handle;
        bool group_single_selection = false;
        std::optional<GroupPlace> group_edge;
        std::optional<bool> is_disabled;
        std::vector<ui::AnyElement> children;
        std::optional<ui::Hsla> hover_bg;
        std::optional<float> radius;
        OnPress on_press;
        OnToggleChange on_change;
    };
    util::Record<Fields> f_;

    // The render's steps, one per layer; a Frame holds what the frame decided first.
    struct Frame;
    [[nodiscard]] Frame decide(ui::Window& window, ui::App& app) const;
    [[nodiscard]] ui::Div skin(const Frame& frame, ui::Window& window, ui::App& app);
    [[nodiscard]] ui::Div press_slot(ui::Div skin, const Frame& frame, ui::Window& window, ui::App& app) const;
    [[nodiscard]] ui::Div behaviour(ui::Div element, const Frame& frame, ui::Window& window, ui::App& app) const;
};

// What the group remembers of the focus between frames.
struct ToggleGroupFocusState {
    std::optional<ui::SharedString> last_key;  // the member that last held the focus
    bool was_inside = false;                   // a member held the focus at the previous render
    bool restore_on_entry = false;             // the next entry moves the focus to `last_key`
    bool edge_exit = false;                    // the focus is leaving through an arrow the group does not own
};

class [[nodiscard]] ToggleButtonGroup : public util::Styled<ToggleButtonGroup> {
public:
    explicit ToggleButtonGroup(ui::ElementId id);
    ToggleButtonGroup(ToggleButtonGroup&&) noexcept = default;
    ToggleButtonGroup& operator=(ToggleButtonGroup&& other) noexcept;

    ToggleButtonGroup&& orientation(Orientation orientation) &&;
    ToggleButtonGroup&& disallow_empty_selection(bool disallow) &&;
    ToggleButtonGroup&& selection_mode(SelectionMode mode) &&;
    ToggleButtonGroup&& size(Size size) &&;
    ToggleButtonGroup&& is_disabled(bool disabled) &&;
    ToggleButtonGroup&& separators(bool on) &&;
    ToggleButtonGroup&& is_detached(bool detached) &&;
    ToggleButtonGroup&& full_width(bool full) &&;
    // Controlled: the group shows these keys and only reports presses.
    ToggleButtonGroup&& selected_keys(std::vector<ui::SharedString> keys) &&;
    ToggleButtonGroup&& default_selected_keys(std::vector<ui::SharedString> keys) &&;
    ToggleButtonGroup&& on_change(OnSelectionChange handler) &&;
    ToggleButtonGroup&& on_selection_change(OnSelectionChange handler) &&;
    ToggleButtonGroup& child_toggle(ToggleButton toggle) &;
    ToggleButtonGroup&& child_toggle(ToggleButton toggle) &&;

    ui::AnyElement render(ui::Window& window, ui::App& app) &&;

private:
    struct Fields {
        ui::ElementId id;
        std::optional<std::vector<ui::SharedString>> selected;  // set: controlled
        std::vector<ui::SharedString> default_selected;
        SelectionMode selection_mode = SelectionMode::Single;
        Size size = Size::Md;
        bool is_disabled = false;
        bool is_detached = false;
        bool separators = false;
        Orientation orientation = Orientation::Horizontal;
        bool disallow_empty_selection = false;
        bool full_width = false;
        std::vector<ToggleButton> children;
        OnSelectionChange on_change;
    };
    util::Record<Fields> f_;
};

// A plain 1 by 20 px divider in the theme's separator colour.
class [[nodiscard]] ToggleSeparator {
public:
    ui::AnyElement render(ui::Window& window, ui::App& app) &&;
};

}  // namespace orvane
