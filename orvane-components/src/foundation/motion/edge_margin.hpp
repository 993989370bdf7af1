#pragma once
// The margin on one side of a box, the side a motion slides it from or toward.
#include "orvane/components/anim.hpp"
#include "ui/element.hpp"

namespace orvane::anim {

[[nodiscard]] ui::Div edge_margin(ui::Div element, Edge edge, float margin);

}  // namespace orvane::anim
