#pragma once
// The text values shared by element styles and the text engine. Kept apart so that the text engine
// need not see the element layer.

#include <cstdint>

namespace ui {

// CSS weight scale: 100 thin … 400 normal … 700 bold … 900 black.
struct FontWeight {
    float value = 400;

    static constexpr FontWeight thin() noexcept { return {100}; }
    static constexpr FontWeight extra_light() noexcept { return {200}; }
    static constexpr FontWeight light() noexcept { return {300}; }
    static constexpr FontWeight normal() noexcept { return {400}; }
    static constexpr FontWeight medium() noexcept { return {500}; }
    static constexpr FontWeight semibold() noexcept { return {600}; }
    static constexpr FontWeight bold() noexcept { return {700}; }
    static constexpr FontWeight extra_bold() noexcept { return {800}; }
    static constexpr FontWeight black() noexcept { return {900}; }
    friend constexpr bool operator==(const FontWeight&, const FontWeight&) = default;
};

enum class TextAlign : std::uint8_t { Left, Center, Right };

// What a word too wide for its line does, as CSS's overflow-wrap. `Normal` (the default) lets it run
// past the line. `BreakWord` breaks it between grapheme clusters, after as many as fit, when the line
// has no other break opportunity; min-content sizes still keep words whole, so a box that may not
// shrink below its content grows around the word. `Anywhere` breaks alike and lets min-content sizes
// break there too, so a flex item holding the word shrinks to its line like any other. `BreakCode` is
// `BreakWord` for code: the break prefers a joint between the parts of a name ("Button::" /
// "is_selected") to the last cluster that fits.
enum class OverflowWrap : std::uint8_t { Normal, BreakWord, Anywhere, BreakCode };

}  // namespace ui
