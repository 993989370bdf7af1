#pragma once
// The small text buttons the page framework draws itself (a code block's Copy and expand toggle). The
// ids, labels and handlers are the ones the pages document.

#include <optional>

#include "ui/element.hpp"

namespace gallery::pages {

using PressHandler = ui::Listener<ui::ClickEvent>;

// A button of id `id` showing `label`, then `trailing` (an icon) when given: no fill, a faint one on
// hover, in the surrounding text colour. It is a tab stop;
// clicking it, or releasing Enter or Space while it holds focus, runs `on_press`.
ui::AnyElement trigger_button(ui::ElementId id, ui::SharedString label, PressHandler on_press,
                              std::optional<ui::AnyElement> trailing = std::nullopt);

}  // namespace gallery::pages
