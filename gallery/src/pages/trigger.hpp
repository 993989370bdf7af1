#pragma once
// The small text buttons the page framework draws itself (a code block's Copy and expand toggle, an
// overlay demo's trigger). They stand in for the component library's button until the framework's
// pages can depend on it; the ids, labels and handlers are the ones the pages document.

#include <optional>

#include "ui/element.hpp"

namespace gallery::pages {

enum class TriggerLook : unsigned char {
    Tertiary,  // no fill, a faint one on hover; takes the surrounding text colour
    Primary,   // the theme's accent fill
};

using PressHandler = ui::Listener<ui::ClickEvent>;

// A button of id `id` showing `label`, then `trailing` (an icon) when given. It is a tab stop;
// clicking it, or releasing Enter or Space while it holds focus, runs `on_press`.
ui::AnyElement trigger_button(ui::ElementId id, ui::SharedString label, TriggerLook look, PressHandler on_press,
                              std::optional<ui::AnyElement> trailing = std::nullopt);

}  // namespace gallery::pages
