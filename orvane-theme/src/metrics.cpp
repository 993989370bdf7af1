/*
 * Derives corner radii from the active theme's base radius, so changing that one number rescales
 * them together, and looks up the line height that goes with a text size. The radius functions
 * differ only in the factor and offset they hand to scaled, which applies the cap.
 */
#include "orvane/theme/metrics.hpp"

#include <cmath>
#include <limits>

#include "orvane/theme/provider.hpp"

namespace orvane::util {

namespace {

// The cap applies after the offset: a base of 20 with factor 2 and extra 6 gives 46, which is cut
// to 32.
float scaled(const ui::App& app, float factor, float extra = 0) {
    return LayoutTheme::capped(ActiveTheme::layout(app).radius * factor + extra);
}

}  // namespace

float control_radius(const ui::App& app) {
    return scaled(app, 3);
}
float container_radius(const ui::App& app) {
    return scaled(app, 3);
}
float picker_radius(const ui::App& app) {
    return scaled(app, 2, 6);
}
float soft_radius(const ui::App& app) {
    return scaled(app, 2);
}
float small_radius(const ui::App& app) {
    return scaled(app, 1.5f);
}
float key_radius(const ui::App& app) {
    return scaled(app, 1);
}
float mark_radius(const ui::App& app) {
    return scaled(app, 0.75f);
}
float hairline_radius(const ui::App& app) {
    return scaled(app, 0.5f);
}
float micro_radius(const ui::App& app) {
    return scaled(app, 0.25f);
}

std::optional<float> leading_for(float text_size) noexcept {
    struct Rung {
        float size, leading;
    };
    static constexpr Rung ladder[] = {{12, 16}, {14, 20}, {16, 24}};
    for (const Rung& rung : ladder) {
        // Neighbouring floats at these sizes lie further apart than epsilon, so only an exact 12,
        // 14 or 16 matches; 12.5 gives nullopt.
        if (std::fabs(text_size - rung.size) < std::numeric_limits<float>::epsilon()) return rung.leading;
    }
    return std::nullopt;
}

}  // namespace orvane::util
