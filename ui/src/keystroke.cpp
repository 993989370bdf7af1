/*
 * Turns text such as "ctrl-shift-a" into a Keystroke and back. Parsing peels modifiers off the
 * front at each dash, then checks what remains against single characters, the named keys and f1 to
 * f24. It next folds an ASCII capital into shift plus the small letter, and last derives the typed
 * text from the final key and modifiers. Bad input comes back as an error string, not an exception
 * of the parser's own.
 */
#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "ui/events.hpp"
#include "ui/text/utf8.hpp"

namespace ui {
namespace {

constexpr std::array<std::string_view, 23> named_keys = {
    "up",     "down",  "left",      "right",  "home",   "end",      "pageup",  "pagedown",
    "enter",  "space", "tab",       "escape", "backspace", "delete", "insert", "control",
    "alt",    "shift", "platform",  "function", "capslock", "menu",
    "contextmenu",
};

bool is_function_key(std::string_view key) {
    // The length limit also keeps n at 99 or below, so the sum can't overflow; "f" alone is left
    // to the single-character check.
    if (key.size() < 2 || key.size() > 3 || key[0] != 'f') return false;
    int n = 0;
    for (char c : key.substr(1)) {
        if (c < '0' || c > '9') return false;
        n = n * 10 + (c - '0');
    }
    return n >= 1 && n <= 24;
}

// One printable ASCII character, or one UTF-8 encoded character.
bool is_single_character(std::string_view key) {
    if (key.empty()) return false;
    const std::size_t length = text::utf8_sequence_length(key);
    if (length != key.size()) return false;
    // Space (0x20) and control characters fail here, so the space bar has to be spelled "space".
    return length > 1 || (key[0] > 0x20 && key[0] < 0x7f);
}

}  // namespace

std::expected<Keystroke, std::string> parse_keystroke(std::string_view text) {
    if (text.empty()) return std::unexpected(std::string("empty keystroke"));
    Keystroke out;
    std::string_view rest = text;
    while (true) {
        const auto dash = rest.find('-');
        // A lone "-" (or one after a modifier's dash) is the minus key.
        if (dash == std::string_view::npos || dash == 0 || rest.size() == 1) break;
        const std::string_view part = rest.substr(0, dash);
        // Modifiers match in lower case only: "Ctrl-a" is an error, though "Enter" passes as a
        // key. Repeating one has no further effect.
        if (part == "ctrl" || part == "control") {
            out.modifiers.control = true;
        } else if (part == "alt" || part == "option") {
            out.modifiers.alt = true;
        } else if (part == "shift") {
            out.modifiers.shift = true;
        } else if (part == "cmd" || part == "platform" || part == "super" || part == "win") {
            out.modifiers.platform = true;
        } else if (part == "fn") {
            out.modifiers.function = true;
        } else {
            return std::unexpected(fmt::format("unknown modifier \"{}\" in \"{}\"", part, text));
        }
        // For "ctrl--" this leaves "-", whose dash at index 0 ends the loop as the key; for
        // "ctrl-" nothing is left, which is an error.
        rest = rest.substr(dash + 1);
        if (rest.empty()) return std::unexpected(fmt::format("missing key after \"{}\"", text));
    }
    std::string key(rest);
    std::string lowered = key;
    // A single letter keeps its case, since a capital still has to set shift below.
    if (key.size() > 1)
        std::transform(lowered.begin(), lowered.end(), lowered.begin(),
                       [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
    if (lowered.size() > 1 && !is_single_character(lowered)) {
        if (std::find(named_keys.begin(), named_keys.end(), lowered) == named_keys.end() && !is_function_key(lowered))
            return std::unexpected(fmt::format("unknown key \"{}\" in \"{}\"", key, text));
        key = lowered;
    } else if (!is_single_character(key)) {
        return std::unexpected(fmt::format("unknown key \"{}\" in \"{}\"", key, text));
    }
    if (key.size() == 1 && key[0] >= 'A' && key[0] <= 'Z') {
        // "A" means shift-a.
        out.modifiers.shift = true;
        key[0] = static_cast<char>(key[0] - 'A' + 'a');
    }
    const bool printable = is_single_character(key);
    // Alt doesn't suppress the typed text: "alt-a" yields "a", while "ctrl-a" yields none.
    if (printable && !out.modifiers.control && !out.modifiers.platform && !out.modifiers.function) {
        std::string typed = key;
        // Shift changes ASCII letters only, so "shift-1" still types "1".
        if (out.modifiers.shift && typed.size() == 1 && typed[0] >= 'a' && typed[0] <= 'z')
            typed[0] = static_cast<char>(typed[0] - 'a' + 'A');
        out.key_char = typed;
    } else if (key == "space" && !out.modifiers.control && !out.modifiers.platform && !out.modifiers.function) {
        out.key_char.emplace(1, ' ');
    }
    out.key = SharedString(key);
    return out;
}

// Writes modifiers in a fixed order with one spelling each, so "shift-control-A" comes back as
// "ctrl-shift-a". The typed text is left out, as parsing derives it again.
std::string keystroke_to_string(const Keystroke& k) {
    std::string out;
    if (k.modifiers.control) out += "ctrl-";
    if (k.modifiers.alt) out += "alt-";
    if (k.modifiers.shift) out += "shift-";
    if (k.modifiers.platform) out += "cmd-";
    if (k.modifiers.function) out += "fn-";
    out += k.key.view();
    return out;
}

}  // namespace ui
