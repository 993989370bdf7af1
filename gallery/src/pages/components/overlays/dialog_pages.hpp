#pragma once
// The dialog pages: every specimen is a trigger with the dialog it opens, and whether a dialog is open
// is a flag in the Gallery (a named field for each page's Usage dialog, a keyed demo flag for the
// others), so opening and dismissing one is a flag change the next frame builds from.

#include "app/gallery.hpp"
#include "ui/element.hpp"

namespace gallery::pages {

[[nodiscard]] ui::AnyElement modal_page(Gallery& gallery, ui::Context<Gallery>& cx);
[[nodiscard]] ui::AnyElement drawer_page(Gallery& gallery, ui::Context<Gallery>& cx);

}  // namespace gallery::pages
