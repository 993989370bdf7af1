#include <orvane/theme/provider.hpp>  // ActiveTheme

namespace o = orvane;

ui::Div hover_row(const ui::App& cx) {
    const o::ThemeColors& colors = o::ActiveTheme::colors(cx);
    return ui::div()
        .id("row")
        .bg(colors.surface.background)
        .hover([&](auto s) { return std::move(s).bg(colors.default_.soft()); });

    // Components do this internally: `anim::hover_fade` fades the resting
    // surface, and a press is `anim::pressed`.
}
