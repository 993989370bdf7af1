/*
 * Builds a padded column whose background and text colour follow the chosen variant, then fills it
 * with the caller's children. The caller's style goes on after the variant's colours.
 */
#include "orvane/components/surface.hpp"

#include "orvane/theme/provider.hpp"
#include "orvane/theme/theme.hpp"

namespace orvane {

Surface& Surface::operator=(Surface&&) noexcept = default;

std::string_view SurfaceVariant::label() const noexcept { return name(); }

ui::AnyElement Surface::render(ui::Window&, ui::App& app) && {
    const ThemeColors& colors = ActiveTheme::colors(app);
    ui::Div root =
        ui::div().flex_col().gap(ui::px(f_.gap)).p(ui::px(f_.padding)).text_color(colors.foreground);
    // The theme's general foreground is already set, so the transparent case keeps it and paints
    // no background. The other cases replace it with the text colour paired with their background.
    switch (f_.variant) {
        case SurfaceVariant::Transparent:
            break;
        case SurfaceVariant::Default:
            root.bg(colors.surface.background).text_color(colors.surface.foreground);
            break;
        case SurfaceVariant::Secondary:
            root.bg(colors.surface_secondary).text_color(colors.surface_secondary_foreground());
            break;
        case SurfaceVariant::Tertiary:
            root.bg(colors.surface_tertiary).text_color(colors.surface_tertiary_foreground());
            break;
    }
    root.children(std::move(f_.children));
    return util::apply_sx(std::move(root), sx_slot());
}

}  // namespace orvane
