#pragma once
// The builders of the utility components' pages. The router calls the current one every frame; each
// returns the documentation page, or in preview mode one specimen alone.

#include "ui/element.hpp"

namespace ui {
template <class T>
class Context;
}  // namespace ui

namespace gallery {
class Gallery;
}

namespace gallery::pages {

// The "ss-vis-auto" specimen's reports go to the Gallery through `cx`.
[[nodiscard]] ui::AnyElement scroll_shadow_page(ui::Context<Gallery>& cx);

}  // namespace gallery::pages
