/*
 * Holds the built-in light and dark themes and the rules that derive further colours from them.
 * Stored colours are the base values; hover, soft and separator shades are mixed on each call, so
 * a changed base colour carries through to them. ThemeBuilder starts from a copy of an existing
 * theme and overwrites chosen fields, keeping a few dependent ones in step.
 */
#include "orvane/theme/theme.hpp"

#include "orvane/color_math.hpp"

namespace orvane {

ui::Hsla white() noexcept {
    return oklch(1, 0, 0);
}

// An explicit hover_color wins outright and makes hover_weight irrelevant.
ui::Hsla RoleColor::hover() const noexcept {
    return hover_color ? *hover_color : mix_oklab(color, foreground, hover_weight);
}

ui::Hsla RoleColor::soft() const noexcept {
    return soft_mix(color, soft_weight);
}

ui::Hsla RoleColor::soft_hover() const noexcept {
    return soft_mix(color, soft_hover_weight);
}

// Without a mix the role's plain foreground is used, as for the default role. Otherwise the role
// colour moves towards the page's text colour.
ui::Hsla RoleColor::soft_foreground(ui::Hsla page_foreground) const noexcept {
    if (!soft_foreground_mix) return foreground;
    // The two weights are normalised and need not add up to 100: role 80 with page 60 gives
    // 60/140, about 0.43. A vibrant role ignores them but still needs a mix to be set to get this
    // far.
    const float t =
        vibrant ? 0.08f : soft_foreground_mix->page / (soft_foreground_mix->role + soft_foreground_mix->page);
    return mix_oklab(color, page_foreground, t);
}

ui::Hsla RoleColor::with_alpha(float alpha) const noexcept {
    return orvane::with_alpha(color, alpha);
}

ui::Hsla SurfaceColors::hover() const noexcept {
    return mix_oklab(background, foreground, 0.08f);
}

// The weight is about 0.022, far weaker than the 0.08 used for surfaces.
ui::Hsla FieldColors::hover() const noexcept {
    return mix_oklab(background, foreground, 2.0f / 92.0f);
}

ui::Hsla FieldColors::border_hover() const noexcept {
    return mix_oklab(border, foreground, 10.0f / 98.0f);
}

// There is no default label, so -Wswitch can point out an enumerator without a case. The return
// after the switch covers values outside the enumeration.
const RoleColor& ThemeColors::role(Color color) const noexcept {
    switch (color) {
        case Color::Default:
            return default_;
        case Color::Accent:
            return accent;
        case Color::Success:
            return success;
        case Color::Warning:
            return warning;
        case Color::Danger:
            return danger;
    }
    return default_;
}

RoleColor& ThemeColors::role(Color color) noexcept {
    // Reuses the const overload so that the mapping exists once. Casting const away is allowed
    // because this overload runs only on a non-const object.
    return const_cast<RoleColor&>(std::as_const(*this).role(color));
}

ui::Hsla ThemeColors::separator_secondary() const noexcept {
    return mix_oklab(surface.background, surface.foreground, 0.15f);
}

ui::Hsla ThemeColors::separator_tertiary() const noexcept {
    return mix_oklab(surface.background, surface.foreground, 0.19f);
}

namespace {

using Mix = RoleColor::SoftForegroundMix;

// Does not set hover_color or vibrant; those keep the defaults of RoleColor.
RoleColor make_role(ui::Hsla color, ui::Hsla foreground, float hover, float soft, float soft_hover,
                    std::optional<Mix> soft_foreground) {
    RoleColor r;
    r.color = color;
    r.foreground = foreground;
    r.soft_foreground_mix = soft_foreground;
    r.hover_weight = hover;
    r.soft_weight = soft;
    r.soft_hover_weight = soft_hover;
    return r;
}

ui::Hsla transparent() {
    return ui::hsla(0, 0, 0, 0);
}

}  // namespace

// ink is the dark text colour and paper the near-white one. Accent and danger carry paper, while
// the lighter success and warning fills carry ink.
ThemeColors ThemeColors::light() {
    const ui::Hsla ink = oklch(0.2103f, 0.0059f, 285.89f);
    const ui::Hsla paper = oklch(0.9911f, 0, 0);
    const ui::Hsla pure = oklch(1, 0, 0);
    const ui::Hsla accent_color = oklch(0.6204f, 0.195f, 253.83f);
    ThemeColors c;
    c.default_ = make_role(oklch(0.94f, 0.001f, 286.375f), ink, 0.04f, 0.5f, 0.6f, std::nullopt);
    c.accent = make_role(accent_color, paper, 0.1f, 0.15f, 0.2f, Mix{70, 30});
    c.success = make_role(oklch(0.7329f, 0.1935f, 150.81f), ink, 0.1f, 0.15f, 0.2f, Mix{80, 60});
    c.warning = make_role(oklch(0.7819f, 0.1585f, 72.33f), ink, 0.1f, 0.15f, 0.2f, Mix{80, 70});
    c.danger = make_role(oklch(0.6532f, 0.2328f, 25.74f), paper, 0.1f, 0.15f, 0.2f, Mix{70, 40});
    c.background = oklch(0.9702f, 0, 0);
    c.foreground = ink;
    c.muted = oklch(0.5517f, 0.0138f, 285.94f);
    c.scrollbar = orvane::with_alpha(ink, 0.15f);
    c.surface = {pure, ink};
    c.surface_secondary = oklch(0.9524f, 0.0013f, 286.37f);
    c.surface_tertiary = oklch(0.9373f, 0.0013f, 286.37f);
    c.overlay = {pure, ink};
    c.segment = {pure, ink};
    c.field = {pure, ink, oklch(0.5517f, 0.0138f, 285.94f), transparent()};
    c.border = oklch(0.9f, 0.004f, 286.32f);
    c.separator = oklch(0.92f, 0.004f, 286.32f);
    // Same value as the accent fill; ThemeBuilder::accent keeps the two equal when the accent
    // changes.
    c.focus = accent_color;
    c.link = ink;
    c.backdrop = ui::hsla(0, 0, 0, 0.5f);
    return c;
}

// Swaps the parts of ink and paper: ink now fills surfaces, overlays and fields, and paper is the
// text on them. The soft weights of accent, success and warning drop to 0.12 and 0.16, while
// danger keeps the 0.15 and 0.2 of the light palette.
ThemeColors ThemeColors::dark() {
    const ui::Hsla ink = oklch(0.2103f, 0.0059f, 285.89f);
    const ui::Hsla paper = oklch(0.9911f, 0, 0);
    const ui::Hsla accent_color = oklch(0.6204f, 0.195f, 253.83f);
    ThemeColors c;
    c.default_ = make_role(oklch(0.274f, 0.006f, 286.033f), paper, 0.04f, 0.5f, 0.6f, std::nullopt);
    c.accent = make_role(accent_color, paper, 0.1f, 0.12f, 0.16f, Mix{80, 30});
    c.success = make_role(oklch(0.7329f, 0.1935f, 150.81f), ink, 0.1f, 0.12f, 0.16f, Mix{80, 30});
    c.warning = make_role(oklch(0.8203f, 0.1388f, 76.34f), ink, 0.1f, 0.12f, 0.16f, Mix{80, 30});
    c.danger = make_role(oklch(0.594f, 0.1967f, 24.63f), paper, 0.1f, 0.15f, 0.2f, Mix{80, 30});
    c.background = oklch(0.12f, 0.005f, 285.823f);
    c.foreground = paper;
    c.muted = oklch(0.705f, 0.015f, 286.067f);
    c.scrollbar = orvane::with_alpha(paper, 0.15f);
    c.surface = {ink, paper};
    c.surface_secondary = oklch(0.257f, 0.0037f, 286.14f);
    c.surface_tertiary = oklch(0.2721f, 0.0024f, 247.91f);
    c.overlay = {ink, paper};
    // Segments get a lighter fill of their own here, unlike the light palette, where they share
    // the surface colour.
    c.segment = {oklch(0.3964f, 0.01f, 285.93f), paper};
    c.field = {ink, paper, oklch(0.705f, 0.015f, 286.067f), transparent()};
    c.border = oklch(0.28f, 0.006f, 286.033f);
    c.separator = oklch(0.25f, 0.006f, 286.033f);
    c.focus = accent_color;
    c.link = paper;
    c.backdrop = ui::hsla(0, 0, 0, 0.6f);
    return c;
}

namespace {

BoxShadow black_shadow(float alpha, float offset_y, float blur) {
    return {ui::hsla(0, 0, 0, alpha), {0, offset_y}, blur, 0};
}

}  // namespace

// Sets the three shadow lists and leaves the hairline at its default; the dark layout does the
// reverse.
LayoutTheme LayoutTheme::light() {
    LayoutTheme l;
    l.surface_shadow = {black_shadow(0.04f, 2, 4), black_shadow(0.06f, 1, 2), black_shadow(0.06f, 0, 1)};
    l.overlay_shadow = {black_shadow(0.06f, 2, 8), black_shadow(0.03f, -6, 12), black_shadow(0.08f, 14, 28)};
    l.field_shadow = l.surface_shadow;
    return l;
}

LayoutTheme LayoutTheme::dark() {
    LayoutTheme l;
    l.overlay_hairline = ui::hsla(0, 0, 1, 0.3f);
    return l;
}

// ThemeProvider looks up its fallback under exactly this name, so the two strings must stay the
// same.
Theme Theme::light() {
    return {"light", Appearance::Light, ThemeColors::light(), LayoutTheme::light(), {}};
}

Theme Theme::dark() {
    return {"dark", Appearance::Dark, ThemeColors::dark(), LayoutTheme::dark(), {}};
}

// Works on a copy, so the base is untouched and everything not overridden later, components
// included, is inherited from it.
ThemeBuilder Theme::builder(ui::SharedString name, const Theme& base) {
    Theme theme = base;
    theme.name = std::move(name);
    return ThemeBuilder(std::move(theme));
}

// Picks a foreground that contrasts with the new fill and moves the focus colour along with it. A
// hover_color inherited from the base stays as it was. The setters return a reference to the
// builder they were called on, so a chain that starts from a temporary has to finish within one
// expression.
ThemeBuilder&& ThemeBuilder::accent(ui::Hsla color) && {
    theme_.colors.accent.color = color;
    theme_.colors.accent.foreground = contrast_foreground(color);
    theme_.colors.focus = color;
    return std::move(*this);
}

// Sets only the fill and its foreground. Used on Color::Accent it leaves focus alone, unlike
// accent().
ThemeBuilder&& ThemeBuilder::role(Color color, ui::Hsla fill, ui::Hsla foreground) && {
    RoleColor& r = theme_.colors.role(color);
    r.color = fill;
    r.foreground = foreground;
    return std::move(*this);
}

ThemeBuilder&& ThemeBuilder::role_hover(Color color, ui::Hsla hover) && {
    theme_.colors.role(color).hover_color = hover;
    return std::move(*this);
}

// Fields follow at one and a half times the base: 10 gives a field radius of 15. Nothing is capped
// here; the radius functions in metrics do that when they read the value.
ThemeBuilder&& ThemeBuilder::radius(float pixels) && {
    theme_.layout.radius = pixels;
    theme_.layout.field_radius = 1.5f * pixels;
    return std::move(*this);
}

ThemeBuilder&& ThemeBuilder::cursor_interactive(CursorStyle cursor) && {
    theme_.layout.cursor_interactive = cursor;
    return std::move(*this);
}

ThemeBuilder&& ThemeBuilder::tabs_hover_opacity(float opacity) && {
    theme_.layout.tabs_hover_opacity = opacity;
    return std::move(*this);
}

ThemeBuilder&& ThemeBuilder::tooltip_cooldown_ms(std::uint64_t ms) && {
    theme_.layout.tooltip_cooldown_ms = ms;
    return std::move(*this);
}

ThemeBuilder&& ThemeBuilder::long_press_ms(std::uint64_t ms) && {
    theme_.layout.long_press_ms = ms;
    return std::move(*this);
}

ThemeBuilder&& ThemeBuilder::hover_fade_ms(std::uint64_t ms) && {
    theme_.layout.hover_fade_ms = ms;
    return std::move(*this);
}

// Replaces the whole set inherited from the base instead of merging into it.
ThemeBuilder&& ThemeBuilder::components(ComponentThemes components) && {
    theme_.components = std::move(components);
    return std::move(*this);
}

}  // namespace orvane
