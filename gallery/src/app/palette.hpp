#pragma once
// The gallery's command palette and the shortcut that opens it, for the two roots of the shell.
#include "app/gallery.hpp"

namespace gallery {

// The palette over every page and the two appearance commands, open as `open` says.
[[nodiscard]] ui::AnyElement gallery_commands(bool open, ui::Context<Gallery>& cx);
// An invisible part that flips `command_palette_open` on the palette shortcut, wherever the focus is.
[[nodiscard]] ui::AnyElement toggle_palette_on_shortcut(ui::Context<Gallery>& cx);

}  // namespace gallery
