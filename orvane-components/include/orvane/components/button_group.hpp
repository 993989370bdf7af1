#pragma once
// Joins buttons into one control: a row (or a column) whose members touch, share the outer radius
// through their group places and take the group's variant, size, disabled state and full width where
// they did not choose their own. The group draws nothing itself but optional hairline separators.

#include <optional>
#include <utility>
#include <vector>

#include "orvane/components/button.hpp"
#include "orvane/components/parent.hpp"
#include "orvane/components/sx.hpp"
#include "orvane/types.hpp"
#include "ui/element.hpp"
#include "ui/element_id.hpp"

namespace orvane {

class [[nodiscard]] ButtonGroup : public util::Styled<ButtonGroup> {
public:
    ButtonGroup() = default;
    ButtonGroup(ButtonGroup&&) noexcept = default;
    ButtonGroup& operator=(ButtonGroup&& other) noexcept;

    ButtonGroup&& variant(Variant variant) &&;
    ButtonGroup&& size(Size size) &&;
    ButtonGroup&& is_disabled(bool disabled) &&;
    ButtonGroup&& orientation(Orientation orientation) &&;
    ButtonGroup&& full_width(bool full) &&;
    ButtonGroup&& separators(bool on) &&;
    // Names the group: it becomes an accessibility group node.
    ButtonGroup&& id(ui::ElementId id) &&;
    ButtonGroup&& button(Button button) &&;
    template <class T>
    ButtonGroup&& child(T&& element) && {
        f_.children.emplace_back(ui::AnyElement(std::forward<T>(element)));
        return std::move(*this);
    }
    template <class... T>
    ButtonGroup&& children(T&&... elements) && {
        (f_.children.emplace_back(ui::AnyElement(std::forward<T>(elements))), ...);
        return std::move(*this);
    }

    ui::AnyElement render(ui::Window& window, ui::App& app) &&;

private:
    struct Fields {
        Variant variant = Variant::Primary;
        Size size = Size::Md;
        bool separators = false;
        bool is_disabled = false;
        Orientation orientation = Orientation::Horizontal;
        bool full_width = false;
        std::vector<Button> buttons;
        std::vector<ui::AnyElement> children;
        std::optional<ui::ElementId> id;
    };
    util::Record<Fields> f_;
};

// The variant whose text colour a separator takes: the member's own, else (a plain child) the group's.
[[nodiscard]] Variant separator_variant(std::optional<Variant> member, Variant group) noexcept;

}  // namespace orvane
