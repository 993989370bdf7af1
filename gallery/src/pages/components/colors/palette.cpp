// The demo palette of the colour pages.
#include <array>

#include "pages/components/colors/color_pages.hpp"

namespace gallery::pages {

// Turns hex texts into picker colours in input order and drops each text that `from_hex` rejects,
// so the result can be shorter than the input. The eight-entry demo palette is built through this
// path on each call.
std::vector<orvane::PickerColor> colors_from_texts(std::span<const std::string_view> texts) {
    std::vector<orvane::PickerColor> colors;
    colors.reserve(texts.size());
    for (const std::string_view text : texts) {
        if (auto color = orvane::PickerColor::from_hex(text)) colors.push_back(*color);
    }
    return colors;
}

std::vector<orvane::PickerColor> palette() {
    static constexpr std::array<std::string_view, 8> TEXTS = {"#0085F5", "#17C964", "#F5A524", "#F31260",
                                                              "#7828C8", "#0E8AAA", "#71717A", "#18181B"};
    return colors_from_texts(TEXTS);
}

}  // namespace gallery::pages
