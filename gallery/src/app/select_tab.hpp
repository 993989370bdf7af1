#pragma once
// What choosing a documentation tab or an All Components card does (a click, or Enter or Space while
// it has focus): the tab's or the card's page becomes the current page. Unlike a sidebar entry, it
// leaves the Dropdown demo open or closed as it was. The shell and the cards share this one handler.

#include "app/gallery.hpp"

namespace gallery {

[[nodiscard]] inline auto select_tab(ui::Context<Gallery>& cx, Page page) {
    return change(cx, [page](Gallery& g) { g.current_page = page; });
}

}  // namespace gallery
