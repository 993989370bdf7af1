#pragma once
// Deriving the id of every inner part of a component from the id its caller gave it. Nothing is
// registered: equal arguments give equal ids in every frame, which is what keeps per-element state
// slots and focus handles alive from frame to frame. Nesting, not text joining, makes the id.

#include <cstddef>

#include "ui/element_id.hpp"
#include "ui/shared_string.hpp"

namespace orvane::element_id {

// The named child of `base`. `name` may be a literal, a string view, an owned string or a shared string.
[[nodiscard]] ui::ElementId scoped(const ui::ElementId& base, ui::SharedString name);

// scoped(scoped(base, label), decimal text of index).
[[nodiscard]] ui::ElementId indexed(const ui::ElementId& base, ui::SharedString label, std::size_t index);

}  // namespace orvane::element_id
