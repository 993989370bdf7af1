#pragma once
// Private: what the segmented fields' key handlers share: which keys are chords rather than entries,
// and the typing buffer of the focused segment.

#include <cstdint>
#include <string>

#include "ui/input.hpp"

namespace orvane::util {

// Control, Alt and the platform key make shortcuts, not entries: digits and letters stay untyped.
[[nodiscard]] inline bool is_chord(const ui::Modifiers& m) noexcept { return m.control || m.alt || m.platform; }

// The buffer after one more digit: a full buffer starts over. `number` is what it reads as; `full`
// when it now holds `width` digits (the segment moves on and the buffer empties).
struct TypedDigits {
    std::string buffer;
    std::uint32_t number = 0;
    bool full = false;
};
[[nodiscard]] inline TypedDigits type_digit(std::string buffer, char digit, unsigned width) {
    if (buffer.size() >= width) buffer.clear();
    buffer.push_back(digit);
    std::uint32_t number = 0;
    for (char c : buffer) number = number * 10 + static_cast<std::uint32_t>(c - '0');
    const bool full = buffer.size() >= width;
    return {full ? std::string() : buffer, number, full};
}

}  // namespace orvane::util
