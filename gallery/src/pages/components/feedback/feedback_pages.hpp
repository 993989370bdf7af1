#pragma once
// The builders of the feedback components' pages (meter, progress bar and ring, skeleton, spinner).
// The router calls the current one every frame; each returns the documentation page, or in preview
// mode one specimen alone.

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

// `meter_value` is the Gallery's value, shown by every meter that has no literal of its own.
[[nodiscard]] ui::AnyElement meter_page(float meter_value, ui::App& app);
[[nodiscard]] ui::AnyElement progress_bar_page(ui::App& app);
// Reads the Value Transition flag; its toggle writes it through `cx`.
[[nodiscard]] ui::AnyElement progress_circle_page(const Gallery& gallery, ui::Context<Gallery>& cx);
[[nodiscard]] ui::AnyElement skeleton_page(ui::App& app);
[[nodiscard]] ui::AnyElement spinner_page(ui::App& app);

}  // namespace gallery::pages
