/*
 * Changes the theme by name, then by a moved-in Theme value.
 */
#include <orvane/theme/provider.hpp>  // set_theme, use_theme

namespace o = orvane;

void switch_appearance(o::Theme my_custom_dark_theme, ui::App& cx) {
    o::use_theme("dark", cx);
    // or
    o::set_theme(std::move(my_custom_dark_theme), cx);
}
