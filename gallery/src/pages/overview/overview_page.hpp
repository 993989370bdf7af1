#pragma once
// The All Components page: a heading, a line of introduction, and one section of cards per component
// group of the sidebar (the category atlas). The section filter picks groups by name. The page keeps
// no state; the router builds it every frame while it is current.

#include "ui/element.hpp"

namespace ui {
class Window;
template <class T>
class Context;
}  // namespace ui

namespace gallery {
class Gallery;
}

namespace gallery::pages {

[[nodiscard]] ui::AnyElement overview_page(ui::Window& window, ui::Context<Gallery>& cx);

}  // namespace gallery::pages
