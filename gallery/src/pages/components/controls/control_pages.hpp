#pragma once
// The builders of the control pages. The router calls the current one every frame; each returns the
// documentation page, or in preview mode one specimen alone. The builders read the Gallery's demo
// state once per build; their handlers write it back through `cx`.

#include "ui/element.hpp"

namespace ui {
template <class T>
class Context;
}  // namespace ui

namespace gallery {
class Gallery;
}

namespace gallery::pages {

[[nodiscard]] ui::AnyElement slider_page(const Gallery& gallery, ui::Context<Gallery>& cx);

}  // namespace gallery::pages
