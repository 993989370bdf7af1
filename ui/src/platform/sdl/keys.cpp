/*
 * Translates SDL keycodes into key names, an empty view meaning that the key has none here. The
 * SDL platform asks for a keypad digit first and falls back to the general table. The views point
 * into static storage, so they stay valid after the call.
 */
#include <SDL.h>

#include <array>

#include "ui/platform/sdl_platform.hpp"

namespace ui {

std::string_view key_name_for_sdl_keycode(std::int32_t keycode) noexcept {
    switch (keycode) {
    case SDLK_UP: return "up";
    case SDLK_DOWN: return "down";
    case SDLK_LEFT: return "left";
    case SDLK_RIGHT: return "right";
    case SDLK_HOME: return "home";
    case SDLK_END: return "end";
    case SDLK_PAGEUP: return "pageup";
    case SDLK_PAGEDOWN: return "pagedown";
    case SDLK_RETURN:
    case SDLK_RETURN2:
    case SDLK_KP_ENTER: return "enter";
    case SDLK_SPACE: return "space";
    case SDLK_TAB: return "tab";
    case SDLK_ESCAPE: return "escape";
    case SDLK_BACKSPACE: return "backspace";
    case SDLK_DELETE: return "delete";
    case SDLK_INSERT: return "insert";
    case SDLK_LSHIFT:
    case SDLK_RSHIFT: return "shift";
    case SDLK_LCTRL:
    case SDLK_RCTRL: return "control";
    case SDLK_LALT:
    case SDLK_RALT: return "alt";
    case SDLK_LGUI:
    case SDLK_RGUI: return "platform";
    case SDLK_CAPSLOCK: return "capslock";
    case SDLK_APPLICATION: return "menu";
    default: break;
    }
    static constexpr std::string_view function_keys[] = {"f1",  "f2",  "f3",  "f4",  "f5",  "f6",  "f7",  "f8",
                                                         "f9",  "f10", "f11", "f12", "f13", "f14", "f15", "f16",
                                                         "f17", "f18", "f19", "f20", "f21", "f22", "f23", "f24"};
    // SDL numbers F1 to F12 and F13 to F24 as two separate runs, so one subtraction cannot serve
    // both: F13 gives index 12, "f13".
    if (keycode >= SDLK_F1 && keycode <= SDLK_F12) return function_keys[keycode - SDLK_F1];
    if (keycode >= SDLK_F13 && keycode <= SDLK_F24) return function_keys[12 + (keycode - SDLK_F13)];
    // Printable ASCII keys are named by their unshifted character; letters are lower case already.
    static constexpr auto printable = [] {
        // Entry c holds the character c, which gives a one-character view somewhere lasting to
        // point: keycode 97 returns "a".
        std::array<char, 0x7f> table{};
        for (int c = 0; c < 0x7f; ++c) table[static_cast<std::size_t>(c)] = static_cast<char>(c);
        return table;
    }();
    // Space and delete, at either end of this range, were named by the switch above.
    if (keycode > ' ' && keycode < 0x7f && !(keycode >= 'A' && keycode <= 'Z')) {
        return {&printable[static_cast<std::size_t>(keycode)], 1};
    }
    return {};
}

// With Num Lock on, SDLK_KP_0 is 9 past SDLK_KP_1 and gives "0". With it off the result is empty,
// and since key_name_for_sdl_keycode() has no names for these digits either, such a press yields
// no keystroke.
std::string_view keypad_digit_name(std::int32_t keycode, bool num_lock) noexcept {
    static constexpr std::string_view digits[] = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "0"};
    if (!num_lock) return {};
    // SDL numbers the keypad 1..9 then 0.
    if (keycode >= SDLK_KP_1 && keycode <= SDLK_KP_0) return digits[keycode - SDLK_KP_1];
    return {};
}

}  // namespace ui
