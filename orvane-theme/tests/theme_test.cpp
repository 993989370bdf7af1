/*
 * Fixes the values of the built-in light and dark themes and the rules that derive further shades
 * and sizes from them. Colours are compared in sRGB within a tolerance through two helpers, or
 * exactly where no conversion is involved. Tables hold the reference values for both themes side
 * by side. The last test runs the builder and checks what follows from a single setting, such as
 * the field radius or the text colour on an accent.
 */
#include "orvane/theme/theme.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <string>

#include "orvane/color_math.hpp"

namespace orvane {
namespace {

// Within one step of 8-bit sRGB of the reference hex.
void expect_srgb(ui::Hsla color, std::uint32_t hex, const std::string& what) {
    // The hex value is split into channels, so 0x0485f7 becomes 4, 133 and 247. A difference of
    // one step is accepted, and the extra 0.01 leaves room for float error. Alpha is not looked at
    // here.
    const ui::Rgba rgb = color.to_rgb();
    const float expected[] = {float((hex >> 16) & 0xff), float((hex >> 8) & 0xff), float(hex & 0xff)};
    const float actual[] = {rgb.r * 255, rgb.g * 255, rgb.b * 255};
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(actual[i], expected[i], 1.01f) << what << " channel " << i;
}

void expect_color_near(ui::Hsla a, ui::Hsla b, const std::string& what = {}) {
    // The comparison is made in RGB because hue says nothing for greys and wraps around, so two
    // equal colours can differ in their HSL numbers. A tolerance of 1e-4 is about a fortieth of an
    // 8-bit step.
    const ui::Rgba x = a.to_rgb(), y = b.to_rgb();
    EXPECT_NEAR(x.r, y.r, 1e-4f) << what;
    EXPECT_NEAR(x.g, y.g, 1e-4f) << what;
    EXPECT_NEAR(x.b, y.b, 1e-4f) << what;
    EXPECT_NEAR(x.a, y.a, 1e-4f) << what;
}

// The getter takes the table as an argument, so that one row can read the same slot from the light
// and the dark colours.
struct HexCase {
    const char* slot;
    std::function<ui::Hsla(const ThemeColors&)> get;
    std::uint32_t light, dark;
};

TEST(ThemeColors, BuiltInTablesMatchTheirSrgbReferences) {
    const HexCase cases[] = {
        {"default", [](auto& c) { return c.default_.color; }, 0xebebec, 0x27272a},
        {"default fg", [](auto& c) { return c.default_.foreground; }, 0x18181b, 0xfcfcfc},
        {"accent", [](auto& c) { return c.accent.color; }, 0x0485f7, 0x0485f7},
        {"accent fg", [](auto& c) { return c.accent.foreground; }, 0xfcfcfc, 0xfcfcfc},
        {"success", [](auto& c) { return c.success.color; }, 0x17c964, 0x17c964},
        {"success fg", [](auto& c) { return c.success.foreground; }, 0x18181b, 0x18181b},
        {"warning", [](auto& c) { return c.warning.color; }, 0xf5a524, 0xf7b750},
        {"warning fg", [](auto& c) { return c.warning.foreground; }, 0x18181b, 0x18181b},
        {"danger", [](auto& c) { return c.danger.color; }, 0xff383c, 0xdb3b3e},
        {"danger fg", [](auto& c) { return c.danger.foreground; }, 0xfcfcfc, 0xfcfcfc},
        {"background", [](auto& c) { return c.background; }, 0xf5f5f5, 0x060607},
        {"foreground", [](auto& c) { return c.foreground; }, 0x18181b, 0xfcfcfc},
        {"muted", [](auto& c) { return c.muted; }, 0x71717a, 0x9f9fa9},
        {"surface", [](auto& c) { return c.surface.background; }, 0xffffff, 0x18181b},
        {"surface fg", [](auto& c) { return c.surface.foreground; }, 0x18181b, 0xfcfcfc},
        {"surface secondary", [](auto& c) { return c.surface_secondary; }, 0xefeff0, 0x232325},
        {"surface tertiary", [](auto& c) { return c.surface_tertiary; }, 0xeaeaeb, 0x262728},
        {"overlay", [](auto& c) { return c.overlay.background; }, 0xffffff, 0x18181b},
        {"segment", [](auto& c) { return c.segment.background; }, 0xffffff, 0x46464c},
        {"field", [](auto& c) { return c.field.background; }, 0xffffff, 0x18181b},
        {"field placeholder", [](auto& c) { return c.field.placeholder; }, 0x71717a, 0x9f9fa9},
        {"border", [](auto& c) { return c.border; }, 0xdedee0, 0x28282c},
        {"separator", [](auto& c) { return c.separator; }, 0xe4e4e7, 0x212124},
        {"focus", [](auto& c) { return c.focus; }, 0x0485f7, 0x0485f7},
        {"link", [](auto& c) { return c.link; }, 0x18181b, 0xfcfcfc},
    };
    const ThemeColors light = ThemeColors::light(), dark = ThemeColors::dark();
    for (const HexCase& c : cases) {
        expect_srgb(c.get(light), c.light, std::string("light ") + c.slot);
        expect_srgb(c.get(dark), c.dark, std::string("dark ") + c.slot);
        // These light slots must be fully opaque, which the RGB comparison alone would not notice.
        // Slots with transparency have their own test below.
        EXPECT_EQ(c.get(light).a, 1.0f) << c.slot;
    }
}

TEST(ThemeColors, TranslucentSlots) {
    const ThemeColors light = ThemeColors::light(), dark = ThemeColors::dark();
    EXPECT_EQ(light.field.border, ui::hsla(0, 0, 0, 0));
    EXPECT_EQ(dark.field.border, ui::hsla(0, 0, 0, 0));
    EXPECT_EQ(light.backdrop, ui::hsla(0, 0, 0, 0.5f));
    EXPECT_EQ(dark.backdrop, ui::hsla(0, 0, 0, 0.6f));
    // The scrollbar has no colour of its own: it is the theme's foreground at 15 percent alpha.
    EXPECT_EQ(light.scrollbar, with_alpha(light.foreground, 0.15f));
    EXPECT_EQ(dark.scrollbar, with_alpha(dark.foreground, 0.15f));
}

struct WeightCase {
    Color role;
    float hover, soft, soft_hover;
    std::optional<RoleColor::SoftForegroundMix> mix;
};

TEST(ThemeColors, RoleWeights) {
    using Mix = RoleColor::SoftForegroundMix;
    // `Default` has no mix and so uses its own foreground as soft text. In the mixes the second
    // number belongs to the theme's foreground: `Mix{70, 30}` gives a share of 0.3 in
    // `DerivedShades`. The pairs need not add up to 100.
    const WeightCase light[] = {
        {Color::Default, 0.04f, 0.5f, 0.6f, std::nullopt}, {Color::Accent, 0.1f, 0.15f, 0.2f, Mix{70, 30}},
        {Color::Success, 0.1f, 0.15f, 0.2f, Mix{80, 60}},  {Color::Warning, 0.1f, 0.15f, 0.2f, Mix{80, 70}},
        {Color::Danger, 0.1f, 0.15f, 0.2f, Mix{70, 40}},
    };
    // `Danger` keeps the light theme's soft weights of 0.15 and 0.2, while the other three
    // coloured roles drop to 0.12 and 0.16.
    const WeightCase dark[] = {
        {Color::Default, 0.04f, 0.5f, 0.6f, std::nullopt}, {Color::Accent, 0.1f, 0.12f, 0.16f, Mix{80, 30}},
        {Color::Success, 0.1f, 0.12f, 0.16f, Mix{80, 30}}, {Color::Warning, 0.1f, 0.12f, 0.16f, Mix{80, 30}},
        {Color::Danger, 0.1f, 0.15f, 0.2f, Mix{80, 30}},
    };
    auto check = [](const ThemeColors& colors, const WeightCase& c, const char* theme) {
        const RoleColor& r = colors.role(c.role);
        EXPECT_EQ(r.hover_weight, c.hover) << theme << " " << c.role.name();
        EXPECT_EQ(r.soft_weight, c.soft) << theme << " " << c.role.name();
        EXPECT_EQ(r.soft_hover_weight, c.soft_hover) << theme << " " << c.role.name();
        EXPECT_EQ(r.soft_foreground_mix, c.mix) << theme << " " << c.role.name();
        // The built-ins set neither of these, so their hover shade comes from the weight and their
        // soft text from the mix.
        EXPECT_FALSE(r.hover_color.has_value());
        EXPECT_FALSE(r.vibrant);
    };
    for (const WeightCase& c : light) check(ThemeColors::light(), c, "light");
    for (const WeightCase& c : dark) check(ThemeColors::dark(), c, "dark");
}

TEST(ThemeColors, RoleLooksUpInColorOrder) {
    const ThemeColors c = ThemeColors::light();
    const RoleColor* expected[] = {&c.default_, &c.accent, &c.success, &c.warning, &c.danger};
    // Comparing addresses shows that `role` returns the member itself and not a copy, and that its
    // index follows the order listed above.
    for (Color role : Color::ALL) EXPECT_EQ(&c.role(role), expected[role.index()]);
}

TEST(RoleColor, DerivedShades) {
    const ThemeColors light = ThemeColors::light(), dark = ThemeColors::dark();
    expect_color_near(light.accent.soft_foreground(light.foreground),
                      mix_oklab(light.accent.color, light.foreground, 0.3f));
    // The flag overrides the role's own mix: the foreground's share falls from 0.3 to 0.08, which
    // leaves the soft text closer to the accent.
    RoleColor vibrant = light.accent;
    vibrant.vibrant = true;
    expect_color_near(vibrant.soft_foreground(light.foreground),
                      mix_oklab(light.accent.color, light.foreground, 0.08f));
    // The colour passed in is unlike any in the theme, so getting the role's own foreground back
    // shows that the argument is ignored.
    EXPECT_EQ(light.default_.soft_foreground(ui::hsla(0.5f, 1, 0.5f, 1)), light.default_.foreground);

    EXPECT_NEAR(light.default_.soft().a, 0.5f, 1e-6f);
    EXPECT_NEAR(light.accent.soft().a, 0.15f, 1e-6f);
    EXPECT_NEAR(light.accent.soft_hover().a, 0.2f, 1e-6f);
    EXPECT_NEAR(dark.accent.soft().a, 0.12f, 1e-6f);
    EXPECT_NEAR(dark.danger.soft().a, 0.15f, 1e-6f);
    expect_color_near(light.accent.soft(), with_alpha(light.accent.color, 0.15f));

    // Hover moves the colour towards the role's own foreground by `hover_weight`, here 0.1.
    expect_color_near(light.accent.hover(), mix_oklab(light.accent.color, light.accent.foreground, 0.1f));
    RoleColor overridden = light.accent;
    overridden.hover_color = ui::hsla(0.3f, 0.4f, 0.5f, 0.6f);
    // A large weight is set as well, so the result would differ clearly if the explicit hover
    // colour did not win.
    overridden.hover_weight = 0.9f;
    EXPECT_EQ(overridden.hover(), ui::hsla(0.3f, 0.4f, 0.5f, 0.6f));

    EXPECT_EQ(light.accent.with_alpha(0.25f), with_alpha(light.accent.color, 0.25f));
}

TEST(ThemeColors, SurfaceAndFieldShades) {
    for (const ThemeColors& c : {ThemeColors::light(), ThemeColors::dark()}) {
        EXPECT_EQ(c.field.focus(), c.field.background);
        // The share of 2/92 is about 0.022, a barely visible step towards the text colour.
        expect_color_near(c.field.hover(), mix_oklab(c.field.background, c.field.foreground, 2.0f / 92.0f));
        // From a transparent border the mix keeps the foreground's hue and only gains alpha.
        const ui::Hsla border_hover = c.field.border_hover();
        // The built-in border has alpha 0, so the result's alpha equals the foreground's share,
        // 10/98 or about 0.102.
        EXPECT_NEAR(border_hover.a, 10.0f / 98.0f, 1e-5f);
        EXPECT_NEAR(border_hover.l, c.foreground.l, 1e-3f);
        expect_color_near(c.surface.hover(), mix_oklab(c.surface.background, c.surface.foreground, 0.08f));
        expect_color_near(c.separator_secondary(),
                          mix_oklab(c.surface.background, c.surface.foreground, 0.15f));
        expect_color_near(c.separator_tertiary(),
                          mix_oklab(c.surface.background, c.surface.foreground, 0.19f));
        EXPECT_EQ(c.surface_secondary_foreground(), c.foreground);
        EXPECT_EQ(c.surface_tertiary_foreground(), c.foreground);
    }
}

TEST(LayoutTheme, EveryTokenOfBothBuiltIns) {
    // Both themes share these numbers; they differ in shadows and in the overlay hairline, which
    // are checked after the loop.
    for (const LayoutTheme& l : {LayoutTheme::light(), LayoutTheme::dark()}) {
        EXPECT_EQ(l.tooltip_delay_ms, 1500u);
        EXPECT_EQ(l.tooltip_close_delay_ms, 500u);
        EXPECT_EQ(l.tooltip_cooldown_ms, 500u);
        EXPECT_EQ(l.long_press_ms, 500u);
        EXPECT_EQ(l.hover_fade_ms, 100u);
        EXPECT_EQ(l.radius, 8.0f);
        // One and a half times the radius of 8. The builder keeps the same ratio, as
        // `ThemeBuilder` checks with 6 and 9.
        EXPECT_EQ(l.field_radius, 12.0f);
        EXPECT_EQ(l.border_width, 1.0f);
        EXPECT_EQ(l.field_border_width, 0.0f);
        EXPECT_EQ(l.disabled_opacity, 0.5f);
        EXPECT_EQ(l.focus_ring_gap, 2.0f);
        EXPECT_EQ(l.tabs_hover_opacity, 0.7f);
        EXPECT_EQ(l.skeleton_animation, SkeletonAnimation::Shimmer);
        EXPECT_EQ(l.cursor_interactive, CursorStyle::PointingHand);
        // The named radii are computed from `radius`: at 8 they come to 6, 8 and 16.
        EXPECT_EQ(l.radius_md(), 6.0f);
        EXPECT_EQ(l.radius_lg(), 8.0f);
        EXPECT_EQ(l.radius_2xl(), 16.0f);
    }
    const LayoutTheme light = LayoutTheme::light(), dark = LayoutTheme::dark();
    auto black = [](float a) { return ui::hsla(0, 0, 0, a); };
    const std::vector<BoxShadow> surface = {
        {black(0.04f), {0, 2}, 4, 0}, {black(0.06f), {0, 1}, 2, 0}, {black(0.06f), {0, 0}, 1, 0}};
    const std::vector<BoxShadow> overlay = {
        {black(0.06f), {0, 2}, 8, 0}, {black(0.03f), {0, -6}, 12, 0}, {black(0.08f), {0, 14}, 28, 0}};
    // Whole lists are compared, so the number and order of the shadow layers count as well as
    // their values.
    EXPECT_EQ(light.surface_shadow, surface);
    EXPECT_EQ(light.field_shadow, surface);
    EXPECT_EQ(light.overlay_shadow, overlay);
    EXPECT_FALSE(light.overlay_hairline.has_value());
    EXPECT_TRUE(dark.surface_shadow.empty());
    EXPECT_TRUE(dark.overlay_shadow.empty());
    EXPECT_TRUE(dark.field_shadow.empty());
    // The dark theme has no shadows at all; its overlays get a white line at 30 percent alpha
    // instead.
    EXPECT_EQ(dark.overlay_hairline, ui::hsla(0, 0, 1, 0.3f));
}

TEST(LayoutTheme, Capped) {
    // 32 is the upper limit and is itself allowed: 40 comes back as 32, and 20 is unchanged.
    const struct { float in, out; } cases[] = {{40, 32}, {20, 20}, {32, 32}, {0, 0}};
    for (auto c : cases) EXPECT_EQ(LayoutTheme::capped(c.in), c.out) << c.in;
}

TEST(Theme, BuiltIns) {
    const Theme light = Theme::light(), dark = Theme::dark();
    EXPECT_EQ(light.name, "light");
    EXPECT_EQ(light.appearance, Appearance::Light);
    EXPECT_EQ(light.colors, ThemeColors::light());
    EXPECT_EQ(light.layout, LayoutTheme::light());
    EXPECT_EQ(dark.name, "dark");
    EXPECT_EQ(dark.appearance, Appearance::Dark);
    EXPECT_EQ(dark.colors, ThemeColors::dark());
    EXPECT_EQ(dark.layout, LayoutTheme::dark());
    EXPECT_TRUE(light.components.button.recipes.empty());
    EXPECT_EQ(white(), oklch(1, 0, 0));
    EXPECT_EQ(white().a, 1.0f);
}

TEST(ThemeBuilder, WritesAndDerivations) {
    const Theme base = Theme::light();
    const Theme t = Theme::builder("ocean", base).radius(6).build();
    EXPECT_EQ(t.name, "ocean");
    EXPECT_EQ(t.layout.radius, 6.0f);
    EXPECT_EQ(t.layout.field_radius, 9.0f);
    // The builder works on its own copy, so renaming and resizing the new theme must not reach the
    // base.
    EXPECT_EQ(base.name, "light");

    // The two colours lie on either side of the contrast choice: with lightness 0.9 the accent
    // gets black text, with 0.3 it gets white.
    const ui::Hsla pale = oklch(0.9f, 0.05f, 100), deep = oklch(0.3f, 0.1f, 260);
    const Theme light_accent = Theme::builder("a", base).accent(pale).build();
    EXPECT_EQ(light_accent.colors.accent.color, pale);
    EXPECT_EQ(light_accent.colors.accent.foreground, ui::black());
    // Setting the accent also moves the focus colour. The hover check below mixes towards black,
    // so it uses the newly chosen text colour and not the old one.
    EXPECT_EQ(light_accent.colors.focus, pale);
    expect_color_near(light_accent.colors.accent.hover(), mix_oklab(pale, ui::black(), 0.1f));
    EXPECT_EQ(Theme::builder("b", base).accent(deep).build().colors.accent.foreground, ui::white());

    const Theme roles = Theme::builder("r", base)
                            .role(Color::Danger, pale, deep)
                            .role_hover(Color::Success, deep)
                            .cursor_interactive(CursorStyle::Arrow)
                            .tabs_hover_opacity(0.4f)
                            .tooltip_cooldown_ms(7)
                            .long_press_ms(8)
                            .hover_fade_ms(0)
                            .build();
    EXPECT_EQ(roles.colors.danger.color, pale);
    EXPECT_EQ(roles.colors.danger.foreground, deep);
    // `role_hover` stores an explicit colour, so `hover` returns it unmixed.
    EXPECT_EQ(roles.colors.success.hover(), deep);
    EXPECT_EQ(roles.layout.cursor_interactive, CursorStyle::Arrow);
    EXPECT_EQ(roles.layout.tabs_hover_opacity, 0.4f);
    EXPECT_EQ(roles.layout.tooltip_cooldown_ms, 7u);
    EXPECT_EQ(roles.layout.long_press_ms, 8u);
    // Zero is kept as a real value and does not fall back to the base theme's 100.
    EXPECT_EQ(roles.layout.hover_fade_ms, 0u);
}

}  // namespace
}  // namespace orvane
