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

}  // namespace ui
