#pragma once
// The builders of the layout components' pages. The router calls the current one every frame; each
// returns the documentation page, or in preview mode one specimen alone. Their fields' texts live in
// the Gallery, so what is typed survives page switches.

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "ui/app.hpp"
#include "ui/element.hpp"

namespace gallery {
class Gallery;
}

namespace gallery::pages {

[[nodiscard]] ui::AnyElement card_page(Gallery& gallery, ui::App& app);
[[nodiscard]] ui::AnyElement surface_page(const Gallery& gallery, ui::App& app);
[[nodiscard]] ui::AnyElement separator_page(const Gallery& gallery, ui::Context<Gallery>& cx);
[[nodiscard]] ui::AnyElement toolbar_page(const Gallery& gallery, ui::Context<Gallery>& cx);

// The text a reported panel layout shows: each size as the nearest whole number (an exact half to
// the even neighbour), joined with ", ".
[[nodiscard]] std::string layout_text(std::span<const float> sizes);
// A row of the Separator page's content list: a title over a muted subtitle, then a rule when the
// row is one of the first two.
[[nodiscard]] ui::AnyElement separator_content_row(std::size_t index, std::string_view title, std::string_view subtitle,
                                                   ui::App& app);

}  // namespace gallery::pages
