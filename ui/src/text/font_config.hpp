#pragma once
// Loading the font configuration ahead of the first text. Private to the ui library.

namespace ui::text::detail {

// Starts loading fontconfig's configuration (every font cache file it names) on a thread of its own,
// so that it overlaps the window's opening instead of holding up the first frame. Only the first call
// in a process starts anything; FontDb waits for it before it uses fontconfig.
void preload_font_config();

// Waits for the load preload_font_config() started, if any.
void await_font_config();

}  // namespace ui::text::detail
