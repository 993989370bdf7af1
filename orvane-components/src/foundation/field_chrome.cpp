#include "orvane/components/field_chrome.hpp"

#include <algorithm>
#include <utility>

#include "orvane/components/focus_ring.hpp"
#include "orvane/theme/provider.hpp"
#include "ui/text/text_elements.hpp"
#include "ui/text/text_system.hpp"
#include "ui/window.hpp"

namespace orvane::util {

float field_radius(const ui::App& app) { return LayoutTheme::capped(ActiveTheme::layout(app).field_radius); }

// The root keeps an auto width, so a stretching column gives it its width and a row or a packing
// column its content's: the `own` strut, the label and the box's fixed parts. While a parent measures
// its content the strut's percentage cap has nothing to resolve against, so it counts whole; laid out,
// it is never wider than the root. The zero minimum lets a row squeeze the field below the strut.
ui::Div field_width(ui::Div root, bool full_width, std::optional<float> own, std::optional<float> max,
                    float gap) {
    if (full_width) {
        root.w_full();
    } else {
        root.min_w(ui::px(0));
        if (max) root.max_w(ui::px(*max));
    }
    if (own) root.child(ui::div().h(ui::px(0)).w(ui::px(*own)).max_w(ui::relative(1)).mb(ui::px(-gap)));
    return root;
}

ui::Div field_message(ui::AnyElement message) {
    return ui::div().w(ui::px(0)).min_w(ui::relative(1)).break_words().child(std::move(message));
}

std::optional<ui::Hsla> field_ring_color(bool is_invalid, bool focused, bool show_focus_ring, const ui::App& app) {
    if (!focused || !show_focus_ring) return std::nullopt;
    const ThemeColors& colors = ActiveTheme::colors(app);
    return is_invalid ? colors.danger.color : colors.focus;
}

ui::Div apply_field_chrome_ringless(ui::Div element, FieldVariant variant, bool is_invalid, bool focused,
                                    bool show_focus_ring, std::optional<float> radius, const ui::App& app) {
    const ThemeColors& colors = ActiveTheme::colors(app);
    const LayoutTheme& layout = ActiveTheme::layout(app);
    ui::PartialStyle& style = element.style_refinement();
    style.corner_radii = ui::Corners<ui::AbsoluteLength>::all(ui::AbsoluteLength::pixels(radius ? *radius : field_radius(app)));
    const bool primary = variant == FieldVariant::Primary;
    style.background = ui::Background::solid(primary ? colors.field.background : colors.default_.color);
    if (focused && show_focus_ring) {
        // The ring takes the border's place.
    } else if (is_invalid) {
        style.border_widths = ui::Edges<float>::all(std::max(layout.border_width, 1.0f));
        style.border_color = colors.danger.color;
    } else if (layout.field_border_width > 0) {
        style.border_widths = ui::Edges<float>::all(layout.field_border_width);
        style.border_color = colors.field.border;
    }
    if (primary && !layout.field_shadow.empty()) style.box_shadows = ui::BoxShadows(layout.field_shadow);
    return element;
}

ui::Div apply_field_chrome_overlay(ui::Div element, FieldVariant variant, bool is_invalid, bool focused,
                                   bool show_focus_ring, std::optional<float> radius, const ui::App& app) {
    const float r = radius ? *radius : field_radius(app);
    element = apply_field_chrome_ringless(std::move(element), variant, is_invalid, focused, show_focus_ring, r, app);
    if (const auto color = field_ring_color(is_invalid, focused, show_focus_ring, app))
        element.child(ring_overlay(r, false, *color, app));
    return element;
}

ui::Div apply_field_chrome(ui::Div element, FieldVariant variant, bool is_invalid, bool focused,
                           std::optional<float> radius, const ui::App& app) {
    return apply_field_chrome_ringless(std::move(element), variant, is_invalid, focused, false, radius, app);
}

ui::Div field_ring_carrier_overlay(ui::Div group, ui::AnyElement overlay) {
    return ui::div().relative().flex_col().child(std::move(group)).child(std::move(overlay));
}

float shape_multiline_max_width(std::string_view text, std::string_view font, float text_size, ui::Window& window) {
    ui::TextStyle style = window.text_style();
    style.font_family = ui::SharedString(font);
    const ui::text::Font shaped_font = ui::text_font(style);
    ui::text::TextSystem& system = ui::text_system(window.app());
    float widest = 0;
    while (true) {
        const std::size_t feed = text.find('\n');
        std::string_view line = text.substr(0, feed);
        if (!line.empty() && line.back() == '\r' && feed != std::string_view::npos) line.remove_suffix(1);
        widest = std::max(widest, system.line_width(line, shaped_font, text_size));
        if (feed == std::string_view::npos) break;
        text.remove_prefix(feed + 1);
    }
    return widest;
}

}  // namespace orvane::util
