#pragma once
// Corner radii and line heights that components derive from the active theme. Every radius scales the
// theme's base `radius` and is capped at 32 px (`LayoutTheme::capped`), so a large base radius keeps
// controls and panels from turning into pills.

#include <optional>

namespace ui {
class App;
}

namespace orvane::util {

// Three times the base radius: rounded controls and attached bars (24 px with the built-in themes).
float control_radius(const ui::App& app);
// Three times the base radius: cards, panels, toasts, tables.
float container_radius(const ui::App& app);
// Twice the base radius plus 6 px: floating picker panels.
float picker_radius(const ui::App& app);
// Twice the base radius: list rows, menu items, small avatars.
float soft_radius(const ui::App& app);
// 1.5 times the base radius: small buttons and close buttons.
float small_radius(const ui::App& app);
// The base radius itself: small key-like parts.
float key_radius(const ui::App& app);
// 0.75 times the base radius: small marks.
float mark_radius(const ui::App& app);
// Half the base radius: thin bars such as separators, handles and carets.
float hairline_radius(const ui::App& app);
// A quarter of the base radius: the smallest marks.
float micro_radius(const ui::App& app);

// The radius of a fill inset by a border: the radius less the border width, never below 0.
constexpr float inner_fill_radius(float radius, float border_width) noexcept {
    const float inner = radius - border_width;
    return inner > 0.0f ? inner : 0.0f;
}

// The line height of the three text sizes that have one of their own (12, 14 and 16 px give 16, 20
// and 24 px); nothing for any other size.
std::optional<float> leading_for(float text_size) noexcept;

}  // namespace orvane::util
