#pragma once
// How components describe themselves to the window's accessibility tree. The operations record
// properties on an element (any element type with `accessibility()`, such as ui::Div) and return it,
// like a style setter; only an element that carries an element id reports a node.

#include <concepts>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "orvane/components/validation.hpp"
#include "orvane/types.hpp"
#include "ui/accessibility.hpp"
#include "ui/shared_string.hpp"

namespace orvane {
namespace a11y {

using Role = ui::Role;
using Action = ui::AccessAction;
using ActionData = ui::ActionData;
using AriaCurrent = ui::AccessCurrent;
using ActionHandler = ui::AccessActionHandler;

// The accessible name of a node and its description.
struct Name {
    std::optional<ui::SharedString> label;
    std::optional<ui::SharedString> description;

    static Name labelled(ui::SharedString label) { return Name{std::move(label), std::nullopt}; }
    static Name maybe(std::optional<ui::SharedString> label) { return Name{std::move(label), std::nullopt}; }
    // A field's name: its label, and as description its own description followed by the painted
    // validity's messages when that is invalid.
    static Name field(std::optional<ui::SharedString> label, std::optional<ui::SharedString> description,
                      const Validity& display);

    [[nodiscard]] Name described(std::optional<ui::SharedString> text) && {
        description = std::move(text);
        return std::move(*this);
    }
    [[nodiscard]] const std::optional<ui::SharedString>& label_text() const noexcept { return label; }

    friend bool operator==(const Name&, const Name&) = default;
};

// A numeric range: minimum, maximum and (unless indeterminate) the current value.
class Range {
public:
    Range(double min, double max, double value) : range_{min, max, value, std::nullopt, std::nullopt} {}
    static Range indeterminate(double min, double max) {
        Range r(min, max, 0);
        r.range_.value.reset();
        return r;
    }
    [[nodiscard]] Range step(double step) && {
        range_.step = step;
        return std::move(*this);
    }
    [[nodiscard]] Range text(std::optional<ui::SharedString> text) && {
        range_.value_text = std::move(text);
        return std::move(*this);
    }
    [[nodiscard]] const ui::AccessRange& props() const noexcept { return range_; }

private:
    ui::AccessRange range_;
};

// The plain text of a label given as a string; nothing for a richer label (an element).
inline std::optional<ui::SharedString> label_text(const ui::SharedString& label) { return label; }
inline std::optional<ui::SharedString> label_text(std::string_view label) { return ui::SharedString(label); }
inline std::optional<ui::SharedString> label_text(const char* label) { return ui::SharedString(std::string_view(label)); }
inline std::optional<ui::SharedString> label_text(const std::string& label) { return ui::SharedString(label); }
template <class T>
    requires(!std::is_convertible_v<const T&, std::string_view> && !std::is_same_v<T, ui::SharedString>)
std::optional<ui::SharedString> label_text(const T&) {
    return std::nullopt;
}
template <class T>
std::optional<ui::SharedString> label_text(const std::optional<T>& label) {
    return label ? label_text(*label) : std::nullopt;
}

}  // namespace a11y

template <class E>
concept Accessible = requires(E& e) {
    { e.accessibility() } -> std::same_as<ui::AccessProps&>;
};

// The role only.
template <Accessible E>
[[nodiscard]] E a11y_(E element, a11y::Role role) {
    element.accessibility().role = role;
    return element;
}

// The role, and the name's label and description where the name has them.
template <Accessible E>
void name_a11y(E& element, a11y::Role role, const a11y::Name& name) {
    auto& props = element.accessibility();
    props.role = role;
    if (name.label) props.name = name.label;
    if (name.description) props.description = name.description;
}
template <Accessible E>
[[nodiscard]] E a11y_named(E element, a11y::Role role, const a11y::Name& name) {
    name_a11y(element, role, name);
    return element;
}

// The value text, and the placeholder when one is given (else the earlier placeholder stays).
template <Accessible E>
[[nodiscard]] E a11y_text(E element, ui::SharedString value, std::optional<ui::SharedString> placeholder = std::nullopt) {
    auto& props = element.accessibility();
    props.value = std::move(value);
    if (placeholder) props.placeholder = std::move(placeholder);
    return element;
}

template <Accessible E>
[[nodiscard]] E a11y_checked(E element, bool checked, bool mixed) {
    element.accessibility().checked = mixed ? ui::Toggled::Mixed : checked ? ui::Toggled::True : ui::Toggled::False;
    return element;
}

template <Accessible E>
[[nodiscard]] E a11y_selected(E element, bool selected) {
    element.accessibility().selected = selected;
    return element;
}

template <Accessible E>
[[nodiscard]] E a11y_expanded(E element, bool expanded) {
    element.accessibility().expanded = expanded;
    return element;
}

template <Accessible E>
[[nodiscard]] E a11y_pressed(E element, bool pressed) {
    element.accessibility().pressed = pressed;
    return element;
}

template <Accessible E>
[[nodiscard]] E a11y_orientation(E element, Orientation orientation) {
    element.accessibility().orientation =
        orientation.is_horizontal() ? ui::AccessOrientation::Horizontal : ui::AccessOrientation::Vertical;
    return element;
}

template <Accessible E>
[[nodiscard]] E a11y_range(E element, const a11y::Range& range) {
    element.accessibility().range = range.props();
    return element;
}

template <Accessible E>
[[nodiscard]] E a11y_action(E element, a11y::Action action, a11y::ActionHandler handler) {
    element.accessibility().set_action(action, std::move(handler));
    return element;
}

template <Accessible E>
[[nodiscard]] E a11y_current(E element, a11y::AriaCurrent current) {
    element.accessibility().current = current;
    return element;
}

// Marks this node as the active descendant of its container (the cursor row of a list that keeps one
// focus handle).
template <Accessible E>
[[nodiscard]] E a11y_active_descendant(E element) {
    element.accessibility().active_descendant = true;
    return element;
}

template <Accessible E>
[[nodiscard]] E a11y_set_position(E element, std::size_t index, std::size_t count) {
    element.accessibility().set_position = std::pair{index, count};
    return element;
}

template <Accessible E>
[[nodiscard]] E a11y_row_index(E element, std::size_t index) {
    element.accessibility().row_index = index;
    return element;
}

template <Accessible E>
[[nodiscard]] E a11y_column_index(E element, std::size_t index) {
    element.accessibility().column_index = index;
    return element;
}

template <Accessible E>
[[nodiscard]] E a11y_level(E element, std::size_t depth) {
    element.accessibility().level = depth;
    return element;
}

template <Accessible E>
[[nodiscard]] E a11y_grid_size(E element, std::size_t rows, std::size_t columns) {
    element.accessibility().grid_size = std::pair{rows, columns};
    return element;
}

}  // namespace orvane
