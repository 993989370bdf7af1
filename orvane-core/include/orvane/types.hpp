#pragma once
// The plain value types every component, the theme and the gallery share: colour roles, size steps,
// variants, orientations, popup placements, dialog backdrops and selection modes. Each is a small
// copyable enumeration whose member number is its position (tables are indexed by it).

#include <array>

#include "orvane/enum.hpp"

namespace orvane {

// The semantic colour role of a component; the theme holds one role record per member, in this order.
ORVANE_ENUM(Color, Default, Accent, Success, Warning, Danger);

// The three-step size of most components; labels "Small", "Medium", "Large".
ORVANE_ENUM_EXT(Size, (Sm, Md, Lg),
                // Height of a control at this step: 32, 36, 40 px.
                [[nodiscard]] constexpr float control_height() const noexcept;
                // Side of a square icon-only control: 32, 36, 40 px.
                [[nodiscard]] constexpr float icon_control_size() const noexcept;
                // Text size at this step: 12, 14, 16 px.
                [[nodiscard]] constexpr float text_size() const noexcept;);

// The five-step size of components with extra steps; the label is the two-letter name.
ORVANE_ENUM_EXT(SizeXl, (Xs, Sm, Md, Lg, Xl),
                // Edge of a colour swatch at this step: 16, 24, 32, 36, 40 px.
                [[nodiscard]] constexpr float swatch_px() const noexcept;);

// The emphasis of a button-like control. `GROUP` is what a button group offers (all seven).
ORVANE_ENUM_EXT(Variant, (Primary, Secondary, Tertiary, Outline, Ghost, Danger, DangerSoft),
                static const std::array<Variant, 7> GROUP;);

// The chrome of a field-like control: `Primary` on the page, `Secondary` flat on a surface.
ORVANE_ENUM(FieldVariant, Primary, Secondary);

ORVANE_ENUM_EXT(
    Orientation, (Horizontal, Vertical),
    [[nodiscard]] constexpr bool is_horizontal() const noexcept { return value_ == Horizontal; });

// The alignment of a popup along its trigger's edge.
ORVANE_ENUM(PlacementAlign, Start, Center, End);

// Where a popup sits relative to its trigger. Layout is left-to-right only: the start side is the left
// side and the end side the right, so `Left*` and `Start*` place identically, as do `Right*` and `End*`.
// A placement that is neither above nor on a side opens below. The label is the side word with a capital,
// then for an aligned placement a blank and the alignment word in lower case ("Bottom start").
ORVANE_ENUM_EXT(Placement,
                (Bottom, BottomStart, BottomLeft, BottomEnd, BottomRight, Top, TopStart, TopLeft, TopEnd,
                 TopRight, Left, LeftTop, LeftBottom, Right, RightTop, RightBottom, Start, StartTop,
                 StartBottom, End, EndTop, EndBottom),
                [[nodiscard]] constexpr PlacementAlign align() const noexcept;
                [[nodiscard]] constexpr bool is_above() const noexcept;
                [[nodiscard]] constexpr bool is_side() const noexcept;
                [[nodiscard]] constexpr bool is_start_side() const noexcept;);

// What a modal, drawer, sheet or alert dialog paints behind its panel.
ORVANE_ENUM(Backdrop, Opaque, Blur, Transparent);

// How many keys a collection may select.
ORVANE_ENUM(SelectionMode, None, Single, Multiple);

// Whether a press adds or removes its key (`Toggle`) or replaces the selection (`Replace`).
ORVANE_ENUM(SelectionBehavior, Toggle, Replace);

constexpr float Size::control_height() const noexcept {
    switch (value_) {
        case Sm:
            return 32;
        case Md:
            return 36;
        case Lg:
            return 40;
    }
    return 36;
}

// Icon-only controls are square at the control height.
constexpr float Size::icon_control_size() const noexcept { return control_height(); }

constexpr float Size::text_size() const noexcept {
    switch (value_) {
        case Sm:
            return 12;
        case Md:
            return 14;
        case Lg:
            return 16;
    }
    return 14;
}

constexpr float SizeXl::swatch_px() const noexcept {
    switch (value_) {
        case Xs:
            return 16;
        case Sm:
            return 24;
        case Md:
            return 32;
        case Lg:
            return 36;
        case Xl:
            return 40;
    }
    return 32;
}

inline constexpr std::array<Variant, 7> Variant::GROUP = Variant::ALL;

constexpr PlacementAlign Placement::align() const noexcept {
    switch (value_) {
        case Bottom:
        case Top:
        case Left:
        case Right:
        case Start:
        case End:
            return PlacementAlign::Center;
        case BottomStart:
        case BottomLeft:
        case TopStart:
        case TopLeft:
        case LeftTop:
        case RightTop:
        case StartTop:
        case EndTop:
            return PlacementAlign::Start;
        case BottomEnd:
        case BottomRight:
        case TopEnd:
        case TopRight:
        case LeftBottom:
        case RightBottom:
        case StartBottom:
        case EndBottom:
            return PlacementAlign::End;
    }
    return PlacementAlign::Center;
}

constexpr bool Placement::is_above() const noexcept {
    return value_ >= Top && value_ <= TopRight;
}

constexpr bool Placement::is_side() const noexcept {
    return value_ >= Left;
}

constexpr bool Placement::is_start_side() const noexcept {
    return (value_ >= Left && value_ <= LeftBottom) || (value_ >= Start && value_ <= StartBottom);
}

}  // namespace orvane
