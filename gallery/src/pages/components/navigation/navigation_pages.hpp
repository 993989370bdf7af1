#pragma once
// The builders of the navigation components' pages. The router calls the current one every frame; each
// returns the documentation page, or in preview mode one specimen alone.

#include <cstddef>
#include <utility>

#include "app/gallery.hpp"
#include "ui/element.hpp"

namespace ui {
class App;
template <class T>
class Context;
}  // namespace ui

namespace gallery::pages {

// Four specimens show `Gallery::accordion_open`; their listeners write it through `cx`.
[[nodiscard]] ui::AnyElement accordion_page(const Gallery& gallery, ui::Context<Gallery>& cx);
[[nodiscard]] ui::AnyElement breadcrumbs_page(ui::App& app);
// Reads and writes the disclosure fields of the Gallery and the demo flag "disclosure-render".
[[nodiscard]] ui::AnyElement disclosure_page(const Gallery& gallery, ui::Context<Gallery>& cx);
// "Secondary Variant" and "Primary" show `Gallery::tab_underline` and `tab_solid`, the Sidebar specimen
// `sidebar_active` and `sidebar_collapsed`; their handlers write them through `cx`.
[[nodiscard]] ui::AnyElement tabs_page(const Gallery& gallery, ui::Context<Gallery>& cx);
// Every specimen shows `page` (the Gallery's `pagination_page`); the handlers write it through `cx`.
[[nodiscard]] ui::AnyElement pagination_docs_page(std::size_t page, ui::Context<Gallery>& cx);

// The "With Summary" range of the twelve-page, ten-per-page specimen, for the page clamped to 1..12:
// "Showing {first}-{last} of 120 items".
[[nodiscard]] std::pair<std::size_t, std::size_t> summary_range(std::size_t page) noexcept;

// Flips `key`'s membership of `keys`.
void toggle_key(KeySet& keys, const ui::SharedString& key);

}  // namespace gallery::pages
