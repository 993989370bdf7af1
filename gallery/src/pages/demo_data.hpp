#pragma once
// Sample content several component pages share, built the same way on every call so every run and
// every screenshot shows the same thing.

#include <cstddef>
#include <string>
#include <utility>

#include "orvane/components/list_box.hpp"
#include "ui/element.hpp"

namespace ui {
class App;
class Window;
}  // namespace ui

namespace gallery::pages {

// The rich tooltip's body: three rows of a 44 px term and its meaning in the muted colour.
[[nodiscard]] ui::AnyElement token_legend(ui::Window& window, ui::App& app);

// Person n: (display name, e-mail). Given names cycle every index, family names every 20 indices, so
// the people repeat every 400.
[[nodiscard]] std::pair<std::string, std::string> virtual_user(std::size_t n);
// Person i as a list-box option: key "user-<i>", the name as label, the e-mail as description.
[[nodiscard]] orvane::ListBoxItem virtual_user_option(std::size_t i);

}  // namespace gallery::pages
