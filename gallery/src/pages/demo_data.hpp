#pragma once
// Sample content several component pages share, built the same way on every call so every run and
// every screenshot shows the same thing.

#include "ui/element.hpp"

namespace ui {
class App;
class Window;
}  // namespace ui

namespace gallery::pages {

// The rich tooltip's body: three rows of a 44 px term and its meaning in the muted colour.
[[nodiscard]] ui::AnyElement token_legend(ui::Window& window, ui::App& app);

}  // namespace gallery::pages
