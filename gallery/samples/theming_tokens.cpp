/*
 * Paints a div with a role's colour and its paired foreground, read from the active theme.
 */
#include <orvane/theme/provider.hpp>  // ActiveTheme, Color

namespace o = orvane;

ui::AnyElement my_view(const ui::App& cx) {
    const o::RoleColor& primary = o::ActiveTheme::role(cx, o::Color::Accent);
    return ui::div().bg(primary.color).text_color(primary.foreground);
}
