#pragma once
// The desktop platform on SDL2 with OpenGL windows. SDL and GL headers stay in the sources.

#include <cstdint>
#include <expected>
#include <memory>
#include <string>
#include <string_view>

#include "ui/platform.hpp"

namespace ui {

struct SdlPlatformOptions {
    // The desktop's URL opener, found on PATH and run with the URL as its only argument.
    std::string url_opener = "xdg-open";
    // Whether SDL may fall back to a driver that shows nothing (offscreen, dummy) when no display
    // answers. SDL_VIDEODRIVER, when set, chooses the drivers whatever this says.
    bool allow_offscreen = false;
};

// Starts SDL's video subsystem on a driver that shows windows; fails, naming the display it could not
// open, when there is none to talk to.
std::expected<std::unique_ptr<Platform>, std::string> create_sdl_platform(SdlPlatformOptions options = {});

// The framework's lower-case name of an SDL keycode ("up", "pageup", "enter", "f1", "a", "1", "shift"),
// or an empty view for keys it has no name for.
[[nodiscard]] std::string_view key_name_for_sdl_keycode(std::int32_t keycode) noexcept;
// The digit a keypad key types while Num Lock is on ("0"–"9"), so keypad entry reaches digit fields;
// an empty view otherwise.
[[nodiscard]] std::string_view keypad_digit_name(std::int32_t keycode, bool num_lock) noexcept;

// Runs `opener url` with an argument vector (fork and exec, no shell), detached, when the URL is one
// the framework opens (is_openable_url); anything else is ignored. True when the opener started.
bool launch_url(std::string_view url, const std::string& opener = "xdg-open");

}  // namespace ui
