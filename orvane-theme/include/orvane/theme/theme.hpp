#pragma once
// A theme is one complete look: a name, light or dark, a colour table, layout tokens and the
// per-component style tables. Components store no colours: each frame they read the active theme and
// derive the shades they need (hover, soft, separators) with the OKLab colour maths.

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "orvane/enum.hpp"
#include "orvane/theme/appearance.hpp"
#include "orvane/theme/components.hpp"
#include "orvane/theme/ui_types.hpp"
#include "orvane/types.hpp"
#include "ui/color.hpp"
#include "ui/shared_string.hpp"

namespace orvane {

ORVANE_ENUM(SkeletonAnimation, Shimmer, Pulse, None);

// The theme module's pure white: oklch(1, 0, 0).
ui::Hsla white() noexcept;

// One semantic role: its fill, the text drawn on it and the weights its derived shades are made from.
struct RoleColor {
    struct SoftForegroundMix {
        float role = 0;  // the role colour's share
        float page = 0;  // the page foreground's share
        friend constexpr bool operator==(const SoftForegroundMix&, const SoftForegroundMix&) = default;
    };

    ui::Hsla color;
    ui::Hsla foreground;
    std::optional<ui::Hsla> hover_color;                   // when set, the hover fill as is: no mixing
    std::optional<SoftForegroundMix> soft_foreground_mix;  // absent for the default role
    float hover_weight = 0;
    float soft_weight = 0;
    float soft_hover_weight = 0;
    bool vibrant = false;  // soft foreground takes a fixed 0.08 share of the page foreground

    [[nodiscard]] ui::Hsla hover() const noexcept;
    [[nodiscard]] ui::Hsla soft() const noexcept;
    [[nodiscard]] ui::Hsla soft_hover() const noexcept;
    // Text drawn on the soft fill; callers pass the page foreground.
    [[nodiscard]] ui::Hsla soft_foreground(ui::Hsla page_foreground) const noexcept;
    [[nodiscard]] ui::Hsla with_alpha(float alpha) const noexcept;

    friend constexpr bool operator==(const RoleColor&, const RoleColor&) = default;
};

struct SurfaceColors {
    ui::Hsla background;
    ui::Hsla foreground;

    [[nodiscard]] ui::Hsla hover() const noexcept;
    friend constexpr bool operator==(const SurfaceColors&, const SurfaceColors&) = default;
};

struct FieldColors {
    ui::Hsla background;
    ui::Hsla foreground;
    ui::Hsla placeholder;
    ui::Hsla border;

    [[nodiscard]] ui::Hsla hover() const noexcept;
    [[nodiscard]] ui::Hsla border_hover() const noexcept;
    [[nodiscard]] ui::Hsla focus() const noexcept { return background; }
    friend constexpr bool operator==(const FieldColors&, const FieldColors&) = default;
};

// The colour table of a theme. The five role records lie in `Color` order so `role` indexes them.
struct ThemeColors {
    RoleColor default_;
    RoleColor accent;
    RoleColor success;
    RoleColor warning;
    RoleColor danger;
    ui::Hsla background;
    ui::Hsla foreground;
    ui::Hsla muted;
    ui::Hsla scrollbar;
    SurfaceColors surface;
    ui::Hsla surface_secondary;
    ui::Hsla surface_tertiary;
    SurfaceColors overlay;
    SurfaceColors segment;
    FieldColors field;
    ui::Hsla border;
    ui::Hsla separator;
    ui::Hsla focus;
    ui::Hsla link;
    ui::Hsla backdrop;

    static ThemeColors light();
    static ThemeColors dark();

    [[nodiscard]] const RoleColor& role(Color color) const noexcept;
    [[nodiscard]] RoleColor& role(Color color) noexcept;
    [[nodiscard]] ui::Hsla separator_secondary() const noexcept;
    [[nodiscard]] ui::Hsla separator_tertiary() const noexcept;
    [[nodiscard]] ui::Hsla surface_secondary_foreground() const noexcept { return foreground; }
    [[nodiscard]] ui::Hsla surface_tertiary_foreground() const noexcept { return foreground; }

    friend bool operator==(const ThemeColors&, const ThemeColors&) = default;
};

// Radii, border widths, opacities, shadows and timings of a theme. Lengths are logical pixels.
struct LayoutTheme {
    std::vector<BoxShadow> surface_shadow;
    std::vector<BoxShadow> overlay_shadow;
    std::vector<BoxShadow> field_shadow;
    std::uint64_t tooltip_delay_ms = 1500;
    std::uint64_t tooltip_close_delay_ms = 500;
    std::uint64_t tooltip_cooldown_ms = 500;
    std::uint64_t long_press_ms = 500;
    std::uint64_t hover_fade_ms = 100;
    // When set, overlay panels draw a `border_width` outline in it (the dark theme has no shadows).
    std::optional<ui::Hsla> overlay_hairline;
    float radius = 8;
    float field_radius = 12;
    float border_width = 1;
    float field_border_width = 0;
    float disabled_opacity = 0.5f;
    float focus_ring_gap = 2;
    float tabs_hover_opacity = 0.7f;
    SkeletonAnimation skeleton_animation = SkeletonAnimation::Shimmer;
    CursorStyle cursor_interactive = CursorStyle::PointingHand;

    static LayoutTheme light();
    static LayoutTheme dark();

    [[nodiscard]] float radius_md() const noexcept { return radius * 0.75f; }
    [[nodiscard]] float radius_lg() const noexcept { return radius; }
    [[nodiscard]] float radius_2xl() const noexcept { return radius * 2; }
    // Container radii are capped so large base radii do not turn panels into pills.
    [[nodiscard]] static float capped(float length) noexcept { return length < 32.0f ? length : 32.0f; }

    friend bool operator==(const LayoutTheme&, const LayoutTheme&) = default;
};

class ThemeBuilder;

struct Theme {
    ui::SharedString name;
    Appearance appearance = Appearance::Light;
    ThemeColors colors;
    LayoutTheme layout;
    ComponentThemes components;

    static Theme light();
    static Theme dark();
    // A builder over a copy of `base` renamed to `name`.
    static ThemeBuilder builder(ui::SharedString name, const Theme& base);
};

// Makes a theme in code from a base. Building registers nothing: hand the result to the provider.
class [[nodiscard]] ThemeBuilder {
public:
    explicit ThemeBuilder(Theme theme) : theme_(std::move(theme)) {}

    // Accent fill, its contrasting foreground, and the focus colour.
    ThemeBuilder&& accent(ui::Hsla color) &&;
    ThemeBuilder&& role(Color color, ui::Hsla fill, ui::Hsla foreground) &&;
    ThemeBuilder&& role_hover(Color color, ui::Hsla hover) &&;
    // Base radius; the field radius follows at 1.5 times.
    ThemeBuilder&& radius(float pixels) &&;
    ThemeBuilder&& cursor_interactive(CursorStyle cursor) &&;
    ThemeBuilder&& tabs_hover_opacity(float opacity) &&;
    ThemeBuilder&& tooltip_cooldown_ms(std::uint64_t ms) &&;
    ThemeBuilder&& long_press_ms(std::uint64_t ms) &&;
    ThemeBuilder&& hover_fade_ms(std::uint64_t ms) &&;
    ThemeBuilder&& components(ComponentThemes components) &&;
    [[nodiscard]] Theme build() && { return std::move(theme_); }

private:
    Theme theme_;
};

}  // namespace orvane
