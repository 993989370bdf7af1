#include "orvane/components/field_chrome.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include "orvane/color_math.hpp"
#include "orvane/components/focus_ring.hpp"
#include "orvane/theme/provider.hpp"
#include "ui/text/text_elements.hpp"
#include "ui/text/text_system.hpp"
#include "ui/window.hpp"

namespace orvane::util {

namespace {

// Whether two opaque colours read as one: closer in OKLab than a hairline-free box can be told from its
// ground (the midnight preset's field and panel fills are 0.02 to 0.03 apart).
bool indistinct(ui::Hsla a, ui::Hsla b) {
    constexpr float APART = 0.04f;
    const auto lab = [](ui::Hsla c) {
        const ui::Rgba rgb = c.to_rgb();
        return srgb_to_oklab({rgb.r, rgb.g, rgb.b});
    };
    const Oklab x = lab(a), y = lab(b);
    return std::hypot(x.l - y.l, x.a - y.a, x.b - y.b) < APART;
}

// Whether a fill is one the theme's panels have (cards, sidebars, modals, popovers), so a field
// filled so shows no box on them unless something else draws its edge. Asked by every field every
// frame with the same few colours: the last answer is kept.
bool blends_into_panels(ui::Hsla fill, const ThemeColors& colors) {
    struct Memo {
        ui::Hsla fill, surface, overlay;
        bool blends = false;
        bool used = false;
    };
    thread_local Memo memo;
    if (memo.used && memo.fill == fill && memo.surface == colors.surface.background &&
        memo.overlay == colors.overlay.background)
        return memo.blends;
    const bool blends = indistinct(fill, colors.surface.background) || indistinct(fill, colors.overlay.background);
    memo = {fill, colors.surface.background, colors.overlay.background, blends, true};
    return blends;
}

}  // namespace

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
    const ui::Hsla fill = primary ? colors.field.background : colors.default_.color;
    const bool shadowed = primary && !layout.field_shadow.empty();
    const bool caller_shadowed = style.box_shadows && !style.box_shadows->empty();
    const float hairline = std::max(layout.border_width, 1.0f);
    style.background = ui::Background::solid(fill);
    if (focused && show_focus_ring) {
        // The ring takes the border's place.
    } else if (is_invalid) {
        style.border_widths = ui::Edges<float>::all(hairline);
        style.border_color = colors.danger.color;
    } else if (layout.field_border_width > 0) {
        style.border_widths = ui::Edges<float>::all(layout.field_border_width);
        style.border_color = colors.field.border;
    } else if (!shadowed && !caller_shadowed && blends_into_panels(fill, colors)) {
        // With no shadow and no border, a field filled as the panel it sits on would be a bare label
        // there: a hairline in the theme's border colour keeps its box in sight. Drawn as a shadow
        // spread that far, it takes no room, so the field's content sits where it always does.
        style.box_shadows = ui::BoxShadows{{colors.border, {0, 0}, 0, hairline}};
    }
    if (shadowed) style.box_shadows = ui::BoxShadows(layout.field_shadow);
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
