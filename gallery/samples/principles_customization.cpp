#include <orvane/color_math.hpp>   // oklch
#include <orvane/theme/theme.hpp>  // Theme

namespace o = orvane;

o::Theme violet_theme() {
    // Override one base token; every derived value follows.
    o::Theme violet = o::Theme::builder("violet", o::Theme::light())
                          .accent(o::oklch(0.55f, 0.23f, 295))
                          .build();
    // `accent.hover()` and `accent.soft()` are the same color-mix
    // expressions, so they move with the base color.
    return violet;
}
