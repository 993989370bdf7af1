// orvane-core        // Color, Variant, Size, oklch(), mix_oklab()
// orvane-theme       // the tokens + ThemeProvider (no component code)
// orvane-components  // the components
// orvane             // umbrella header
#include <orvane/components/field_chrome.hpp>  // field_radius
#include <orvane/theme/provider.hpp>           // ActiveTheme

namespace o = orvane;

ui::Div accent_box(const ui::App& cx) {
    // Read a token without touching a component:
    ui::Hsla accent = o::ActiveTheme::role(cx, o::Color::Accent).color;
    float radius = o::util::field_radius(cx);
    return ui::div().bg(accent).rounded(radius);
}
