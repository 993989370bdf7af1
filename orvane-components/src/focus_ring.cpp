/*
 * Builds the focus ring, either as box shadows around an element or as an absolutely placed border
 * inside it.
 */
#include "orvane/components/focus_ring.hpp"

#include "orvane/theme/provider.hpp"

namespace orvane::util {

std::vector<ui::BoxShadow> focus_ring_shadows(bool offset, const ui::App& app) {
    const ThemeColors& colors = ActiveTheme::colors(app);
    const float gap = offset ? ActiveTheme::layout(app).focus_ring_gap : 0.0f;
    // Spread sets each shadow's reach. With a gap of 2 the focus colour reaches 4 and the
    // background colour covers the inner 2, leaving a ring 2 wide. Without a gap the focus shadow
    // stands alone.
    std::vector<ui::BoxShadow> ring{{colors.focus, {0, 0}, 1, 2 + gap}};
    if (gap > 0) ring.push_back({colors.background, {0, 0}, 1, gap});
    return ring;
}

void apply_focus_ring(ui::PartialStyle& style, bool show, bool offset, std::vector<ui::BoxShadow> shadows,
                      const ui::App& app) {
    if (show) {
        auto ring = focus_ring_shadows(offset, app);
        shadows.insert(shadows.end(), ring.begin(), ring.end());
        style.box_shadows = std::move(shadows);
    } else if (!shadows.empty()) {
        // With no ring and no shadows the style is left untouched, so shadows already set on it
        // survive.
        style.box_shadows = std::move(shadows);
    }
}

ui::Div inset_focus_ring(const ui::App& app) {
    return ui::div()
        .absolute()
        .inset(ui::px(0))
        .border(2)
        .border_color(ActiveTheme::colors(app).focus)
        .rounded(LayoutTheme::capped(ActiveTheme::layout(app).radius));
}

}  // namespace orvane::util
