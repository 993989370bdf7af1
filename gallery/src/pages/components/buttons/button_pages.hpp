#pragma once
// The builders of the four pages of the "Buttons" sidebar group. The router calls the current one
// every frame; each returns the documentation page, or in preview mode one specimen alone.
#include <cstdint>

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

// `clicks` and `button_upload_pending` are the Gallery's current values; the two demo handlers
// write the Gallery through `cx`.
[[nodiscard]] ui::AnyElement button_page(std::uint32_t clicks, bool button_upload_pending, ui::Context<Gallery>& cx);
[[nodiscard]] ui::AnyElement button_group_page(ui::App& app);
[[nodiscard]] ui::AnyElement close_button_page(std::uint32_t presses, ui::Context<Gallery>& cx);
[[nodiscard]] ui::AnyElement toggle_button_page(const Gallery& gallery, ui::Context<Gallery>& cx);

}  // namespace gallery::pages
