#pragma once
// The builders of the display components' pages. The router calls the current one every frame; each
// returns the documentation page, or in preview mode one specimen alone.

#include <cstddef>

#include "ui/element.hpp"

namespace ui {
class App;
template <class T>
class Context;
}  // namespace ui

namespace gallery {
class Gallery;
}

namespace gallery::pages {

[[nodiscard]] ui::AnyElement chip_page(ui::App& app);
[[nodiscard]] ui::AnyElement badge_page(ui::App& app);
[[nodiscard]] ui::AnyElement link_page(ui::App& app);
[[nodiscard]] ui::AnyElement kbd_page(ui::App& app);
[[nodiscard]] ui::AnyElement avatar_group_page(ui::App& app);
// Pushes the "Avatar image loaded" toast once its custom loader's picture is decoded.
[[nodiscard]] ui::AnyElement avatar_page(ui::App& app);
[[nodiscard]] ui::AnyElement typography_page(ui::App& app);
// `alert_visible` is the Gallery's current value; the Closable section's handlers write it through `cx`.
[[nodiscard]] ui::AnyElement alert_page(bool alert_visible, ui::Context<Gallery>& cx);
// The controlled demos store what their tables report in the Gallery through `cx`.
[[nodiscard]] ui::AnyElement table_docs_page(const Gallery& gallery, ui::Context<Gallery>& cx);
// The Pagination demo's page from the stored number: truncated toward zero; negative or NaN gives 0,
// past the range the largest count.
[[nodiscard]] std::size_t table_page_number(float stored);

}  // namespace gallery::pages
