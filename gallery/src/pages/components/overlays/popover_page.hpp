#pragma once
// The Popover page: ten controlled popovers whose open flags live in the Gallery, one flag each.

#include <string_view>

#include "app/gallery.hpp"
#include "ui/element.hpp"

namespace gallery::pages {

[[nodiscard]] ui::AnyElement popover_page(const Gallery& gallery, ui::Context<Gallery>& cx);

// Stores a popover's proposed open state: "po-usage" in `popover_open`, any other key in `demo_flags`.
// Does not notify. `key` lives for the program.
void set_popover_open(bool& popover_open, KeyedMap<bool>& demo_flags, std::string_view key, bool open);

}  // namespace gallery::pages
