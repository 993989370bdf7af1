#pragma once
// The wheel listener of scroll containers.

#include "ui/events.hpp"
#include "ui/scroll.hpp"

namespace ui::detail {

// Takes the wheel movement left over by inner scrollers along the axes `handle` scrolls, as far as it
// has room, leaving the rest to the scrollers further out; `take_all` also swallows the axis it does
// not scroll.
::ui::Listener<ScrollWheelEvent> scroll_wheel_listener(ScrollHandle handle, bool take_all);

}  // namespace ui::detail
