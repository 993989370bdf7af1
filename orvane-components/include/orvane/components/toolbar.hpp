#pragma once
// Toolbar: a row or column of interactive controls (buttons, toggles, groups, inputs), optionally on
// a floating surface. The controls keep their own focus rings and tab stops; the bar adds keyboard
// movement between them: the arrows of its orientation walk its controls and stop, consumed, at its
// ends; Tab and Shift+Tab leave the whole bar in one press; focus coming back in returns to the
// control it left from. A toolbar inside another becomes a plain group the outer one walks across.
// A bar-wide `size` reaches every control added with `sized_child`, whatever the order of the calls.

#include <concepts>
#include <functional>
#include <optional>
#include <unordered_map>
#include <utility>
#include <variant>
#include <vector>

#include "orvane/components/parent.hpp"
#include "orvane/components/sx.hpp"
#include "orvane/types.hpp"
#include "ui/element.hpp"
#include "ui/element_id.hpp"
#include "ui/events.hpp"
#include "ui/shared_string.hpp"

namespace ui {
class App;
class Window;
}  // namespace ui

namespace orvane {

// A control that takes a size step: its `size` setter takes the step and returns the control.
template <class C, class Step = Size>
concept Sizable = requires(C control, Step step) {
    { std::move(control).size(step) } -> std::convertible_to<C>;
};

// Builds a sized control once, at the bar's size (none: the control's own).
using SizedChild = std::move_only_function<ui::AnyElement(std::optional<Size>)>;
using ToolbarChild = std::variant<ui::AnyElement, SizedChild>;

class [[nodiscard]] Toolbar : public util::Styled<Toolbar> {
public:
    Toolbar() = default;
    Toolbar(Toolbar&&) noexcept = default;
    Toolbar& operator=(Toolbar&& other) noexcept;
    ~Toolbar();

    // Names the instance: its focus state and accessibility node. Toolbars without one share state.
    Toolbar&& id(ui::ElementId id) &&;
    Toolbar&& orientation(Orientation orientation) &&;
    Toolbar&& is_attached(bool on) &&;
    Toolbar&& gap(float px) &&;
    // A divider across the bar's current orientation, at half its cross size.
    Toolbar&& separator() &&;
    Toolbar&& size(Size size) &&;
    template <class C>
        requires Sizable<C> && ui::IntoElement<C>
    Toolbar&& sized_child(C control) && {
        f_.children.emplace_back(SizedChild([control = std::move(control)](std::optional<Size> size) mutable -> ui::AnyElement {
            if (size) return ui::AnyElement(std::move(control).size(*size));
            return ui::AnyElement(std::move(control));
        }));
        return std::move(*this);
    }
    template <class... C>
        requires(Sizable<C> && ...)
    Toolbar&& sized_children(C... controls) && {
        (static_cast<void>(std::move(*this).sized_child(std::move(controls))), ...);
        return std::move(*this);
    }
    // The accessible name; reported only for a toolbar with an id.
    Toolbar&& label(ui::SharedString text) &&;
    Toolbar&& full_width(bool on) &&;
    template <class T>
        requires ui::IntoElement<T>
    Toolbar&& child(T&& element) && {
        f_.children.emplace_back(ui::AnyElement(std::forward<T>(element)));
        return std::move(*this);
    }
    Toolbar&& children(std::vector<ui::AnyElement> elements) &&;

    ui::AnyElement render(ui::Window& window, ui::App& app) &&;

private:
    struct Fields {
        std::optional<ui::ElementId> id;
        Orientation orientation = Orientation::Horizontal;
        bool is_attached = false;
        std::optional<float> gap;
        std::vector<ToolbarChild> children;
        std::optional<Size> size;
        std::optional<ui::SharedString> label;
        bool full_width = false;
    };
    util::Record<Fields> f_;
};

// ---- for groups and other components of the library

// Where the focus was inside a toolbar, as of the frames the toolbar observed.
struct ToolbarFocusEdge {
    bool inside = false;
    std::optional<ui::FocusHandle> child;         // held the focus as of the last frame it was inside
    std::optional<ui::FocusHandle> last_focused;  // the focus left from it; restored on re-entry
    friend bool operator==(const ToolbarFocusEdge&, const ToolbarFocusEdge&) = default;
};

// The mounted toolbars' scope handles, per window, in registration order.
struct ToolbarScopes {
    std::unordered_map<std::uint64_t, std::vector<ui::WeakFocusHandle>> per_window;
};

// Registers `scope` for its window (pruning toolbars that stopped rendering) and answers whether
// another registered toolbar contains it in the last frame.
bool sync_toolbar_scope(const ui::FocusHandle& scope, ui::Window& window, ui::App& app);

}  // namespace orvane
