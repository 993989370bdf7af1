/*
 * Builds the element trees of a card and of its header, title, description, content and footer.
 * Each render consumes its builder, moves the children into a div with default styles and hands
 * that div to util::apply_sx last, so the caller's styles are applied on top of the defaults. The
 * card takes its background, shadow and fallback radius from the active theme, while the title and
 * description take only their text color from it. The parts do not know of each other: the card
 * sees them as plain children, and nothing is kept between renders.
 */
#include "orvane/components/card.hpp"

#include "orvane/theme/metrics.hpp"
#include "orvane/theme/provider.hpp"
#include "orvane/theme/theme.hpp"

namespace orvane {

Card& Card::operator=(Card&&) noexcept = default;

std::string_view CardVariant::label() const noexcept { return name(); }

ui::AnyElement Card::render(ui::Window&, ui::App& app) && {
    const ThemeColors& colors = ActiveTheme::colors(app);
    // A radius set on the card wins. value_or evaluates its argument first, so
    // container_radius(app) is looked up even when it goes unused.
    ui::Div root = ui::div()
                       .flex_col()
                       .gap(ui::px(12))
                       .p(ui::px(16))
                       .rounded(f_.radius.value_or(util::container_radius(app)))
                       .children(std::move(f_.children));
    // Without a width the card's size is left to the surrounding layout.
    if (f_.width) root.w(ui::px(*f_.width));
    // A variant without a case here would get no background but still a shadow, since the test
    // below excludes only Transparent.
    switch (f_.variant) {
        case CardVariant::Transparent:
            break;
        case CardVariant::Default:
            root.bg(colors.surface.background);
            break;
        case CardVariant::Secondary:
            root.bg(colors.surface_secondary);
            break;
        case CardVariant::Tertiary:
            root.bg(colors.surface_tertiary);
            break;
    }
    const auto& shadow = ActiveTheme::layout(app).surface_shadow;
    if (f_.variant != CardVariant::Transparent && !shadow.empty()) root.shadow(shadow);
    return util::apply_sx(std::move(root), sx_slot());
}

ui::AnyElement CardHeader::render(ui::Window&, ui::App&) && {
    return util::apply_sx(ui::div().flex_col().children(std::move(f_.children)), sx_slot());
}

ui::AnyElement CardTitle::render(ui::Window&, ui::App& app) && {
    // Title and description share the text size; weight, color and a line height of 24 against 20
    // set them apart.
    ui::Div root = ui::div()
                       .text_size(14)
                       .line_height(ui::LineHeight::pixels(24))
                       .font_weight(ui::FontWeight::medium())
                       .text_color(ActiveTheme::colors(app).foreground)
                       .children(std::move(f_.children));
    return util::apply_sx(std::move(root), sx_slot());
}

ui::AnyElement CardDescription::render(ui::Window&, ui::App& app) && {
    ui::Div root = ui::div()
                       .text_size(14)
                       .line_height(ui::LineHeight::pixels(20))
                       .text_color(ActiveTheme::colors(app).muted)
                       .children(std::move(f_.children));
    return util::apply_sx(std::move(root), sx_slot());
}

ui::AnyElement CardContent::render(ui::Window&, ui::App&) && {
    // Zero growth keeps the content at its own height when the card is taller than its parts.
    return util::apply_sx(ui::div().flex_col().gap(ui::px(4)).flex_grow(0).children(std::move(f_.children)), sx_slot());
}

ui::AnyElement CardFooter::render(ui::Window&, ui::App&) && {
    return util::apply_sx(ui::div().flex_row().items_center().children(std::move(f_.children)), sx_slot());
}

}  // namespace orvane
