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
    ToggleButton&& hover_bg(ui::Hsla color) &&;
    ToggleButton&& radius(float px) &&;
    // Controlled: the toggle shows this and only reports presses.
    ToggleButton&& is_selected(bool selected) &&;
    ToggleButton&& default_selected(bool selected) &&;
    ToggleButton&& is_icon_only(bool icon_only) &&;
    ToggleButton&& is_disabled(bool disabled) &&;
    template <class T>
    ToggleButton&& child(T&& element) && {
        children_.emplace_back(ui::AnyElement(std::forward<T>(element)));
        return std::move(*this);
    }
    ToggleButton&& on_change(OnToggleChange handler) &&;
    ToggleButton&& on_press(OnPress handler) &&;

    // `key` when set, else the id's name when it is a plain name, else the id's text form.
    [[nodiscard]] ui::SharedString selection_key() const;
    [[nodiscard]] const ui::ElementId& id() const noexcept { return id_; }
    [[nodiscard]] bool disabled() const noexcept { return is_disabled_; }

    ui::AnyElement render(ui::Window& window, ui::App& app) &&;

    // ---- for the group
    ToggleButton&& group_edge(GroupPlace place) &&;
    ToggleButton&& group_focus_handle(ui::FocusHandle handle) &&;
    ToggleButton&& group_managed() &&;
    ToggleButton&& group_selection_mode(SelectionMode mode) &&;
    // Drops `on_change`; the press runs `handler` and then the earlier `on_press`.
    ToggleButton&& group_on_press(OnPress handler) &&;
    ToggleButton&& group_disabled(bool disabled) &&;
    ToggleButton&& group_size(Size size) &&;

private:
    ui::ElementId id_;
    std::optional<ui::SharedString> key_;
    std::optional<ui::SharedString> label_;
    std::optional<ui::SharedString> aria_label_;
    ContentBuilder content_;
    ToggleVariant variant_ = ToggleVariant::Default;
    Size size_ = Size::Md;
    bool size_explicit_ = false;
    std::optional<bool> is_selected_;
    bool default_selected_ = false;
    bool is_icon_only_ = false;
    std::optional<ui::FocusHandle> group_focus_handle_;
    bool group_single_selection_ = false;
    std::optional<GroupPlace> group_edge_;
    bool is_disabled_ = false;
    bool disabled_explicit_ = false;
    std::vector<ui::AnyElement> children_;
    std::optional<ui::Hsla> hover_bg_;
    std::optional<float> radius_;
    OnPress on_press_;
    OnToggleChange on_change_;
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
    ToggleButtonGroup&& child_toggle(ToggleButton toggle) &&;

    ui::AnyElement render(ui::Window& window, ui::App& app) &&;

private:
    ui::ElementId id_;
    std::vector<ui::SharedString> selected_;
    std::vector<ui::SharedString> default_selected_;
    bool is_controlled_ = false;
    SelectionMode selection_mode_ = SelectionMode::Single;
    Size size_ = Size::Md;
    bool is_disabled_ = false;
    bool is_detached_ = false;
    bool separators_ = false;
    bool is_vertical_ = false;
    bool disallow_empty_selection_ = false;
    bool full_width_ = false;
    std::vector<ToggleButton> children_;
    OnSelectionChange on_change_;
};

// A plain 1 by 20 px divider in the theme's separator colour.
class [[nodiscard]] ToggleSeparator {
public:
    ui::AnyElement render(ui::Window& window, ui::App& app) &&;
};

}  // namespace orvane
