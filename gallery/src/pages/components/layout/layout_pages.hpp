#pragma once
// The builders of the layout components' pages. The router calls the current one every frame; each
// returns the documentation page, or in preview mode one specimen alone. Their fields' texts live in
// the Gallery, so what is typed survives page switches.

#include "ui/element.hpp"

namespace ui {
class App;
}  // namespace ui

namespace gallery {
class Gallery;
}

namespace gallery::pages {

[[nodiscard]] ui::AnyElement card_page(Gallery& gallery, ui::App& app);
[[nodiscard]] ui::AnyElement surface_page(const Gallery& gallery, ui::App& app);

}  // namespace gallery::pages
