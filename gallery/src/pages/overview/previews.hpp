#pragma once
// The atlas's drawings, one function per category, and the pieces they share. Every drawing is a small
// tree of plain boxes and texts of fixed sizes in the active theme's colours (`Ink`), built anew on
// every frame; bars stand for lines of text throughout.

#include <string_view>

#include "catalogue.hpp"
#include "orvane/theme/theme.hpp"
#include "ui/element.hpp"

namespace gallery::pages::previews {

// The theme values a drawing reads, taken once per card.
struct Ink {
    const orvane::ThemeColors& c;
    const orvane::LayoutTheme& layout;
};

// A box `width` × 4, fully rounded, filled with `color`: a line of text.
[[nodiscard]] ui::Div bar(float width, ui::Hsla color);
// A row `width` × 34 in the field colours, its children centred on the cross axis.
[[nodiscard]] ui::Div field_shell(float width, const Ink& ink);
// Four 24 × 24 swatches: accent, success, warning, danger.
[[nodiscard]] ui::Div role_swatches(const Ink& ink);
// A static text (every text a drawing shows is a literal).
[[nodiscard]] ui::AnyElement text(std::string_view literal);

[[nodiscard]] ui::AnyElement buttons(Page page, std::string_view title, const Ink& ink);
[[nodiscard]] ui::AnyElement collections(Page page, const Ink& ink);
[[nodiscard]] ui::AnyElement colors(Page page, const Ink& ink);
[[nodiscard]] ui::AnyElement controls(Page page, const Ink& ink);
[[nodiscard]] ui::AnyElement data_display(Page page, const Ink& ink);
[[nodiscard]] ui::AnyElement date_and_time(Page page, const Ink& ink);
[[nodiscard]] ui::AnyElement feedback(Page page, const Ink& ink);
[[nodiscard]] ui::AnyElement forms(Page page, const Ink& ink);
[[nodiscard]] ui::AnyElement layout(Page page, const Ink& ink);
[[nodiscard]] ui::AnyElement media(const Ink& ink);
[[nodiscard]] ui::AnyElement navigation(Page page, const Ink& ink);
[[nodiscard]] ui::AnyElement overlays(Page page, const Ink& ink);
[[nodiscard]] ui::AnyElement pickers(Page page, const Ink& ink);
[[nodiscard]] ui::AnyElement typography(Page page, const Ink& ink);
[[nodiscard]] ui::AnyElement utilities(const Ink& ink);

}  // namespace gallery::pages::previews
