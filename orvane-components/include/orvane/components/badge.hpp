#pragma once
// Badge: a small indicator (a count, a short word, an icon or a plain dot) pinned to a corner of
// another element. `BadgeAnchor` is the positioned wrapper holding the anchored element and, as a
// later child, the `Badge`; `BadgeLabel` is the badge's text slot. A badge without children is the
// dot. The badge is pinned to its placement's corner of the anchor and shifted outward by a quarter
// of its own laid-out box on both axes, so it overhangs the corner by a quarter of its width and
// height whatever its content; the shift is read from the finished layout at prepaint, so a label
// that grows in the same frame still overhangs a quarter of its grown box.
//
// None of the parts keeps state, takes an id or listens to input.

#include <optional>
#include <utility>
#include <vector>

#include "orvane/components/parent.hpp"
#include "orvane/enum.hpp"
#include "orvane/types.hpp"

namespace ui {
class App;
class Window;
}  // namespace ui

namespace orvane {

// `TopRight` by default.
ORVANE_ENUM(BadgePlacement, TopLeft, TopRight, BottomLeft, BottomRight);

// `Primary` by default.
ORVANE_ENUM(BadgeVariant, Primary, Secondary, Soft);

class [[nodiscard]] Badge : public util::StyledParent<Badge> {
public:
    Badge() = default;
    Badge(Badge&&) noexcept = default;
    Badge& operator=(Badge&& other) noexcept;

    using ui::StyleSetters<Badge>::size;

    Badge&& color(Color color) && {
        f_.color = color;
        return std::move(*this);
    }
    Badge&& variant(BadgeVariant variant) && {
        f_.variant = variant;
        return std::move(*this);
    }
    Badge&& size(Size size) && {
        f_.size = size;
        return std::move(*this);
    }
    Badge&& placement(BadgePlacement placement) && {
        f_.placement = placement;
        return std::move(*this);
    }
    // The font size in place of the size step's; the line height stays the step's multiple of it.
    Badge&& text_size(float px) && {
        f_.text_size = px;
        return std::move(*this);
    }
    // The corner radius in place of the size step's.
    Badge&& radius(float px) && {
        f_.radius = px;
        return std::move(*this);
    }

    ui::AnyElement render(ui::Window& window, ui::App& app) &&;

private:
    friend util::Children<Badge>;
    struct Fields {
        std::vector<ui::AnyElement> children;
        Color color = Color::Default;
        BadgeVariant variant = BadgeVariant::Primary;
        Size size = Size::Md;
        BadgePlacement placement = BadgePlacement::TopRight;
        std::optional<float> text_size;
        std::optional<float> radius;
    };
    util::Record<Fields> f_;
};

// The box the badge pins itself against: relative, hugging its content, never compressed.
class [[nodiscard]] BadgeAnchor : public util::ChildPart<BadgeAnchor> {
public:
    ui::AnyElement render(ui::Window& window, ui::App& app) &&;
};

// The badge's text slot: its children with 2 px padding left and right.
class [[nodiscard]] BadgeLabel : public util::ChildPart<BadgeLabel> {
public:
    ui::AnyElement render(ui::Window& window, ui::App& app) &&;
};

namespace detail {
// One size step: the minimum box (and the dot's size), the font size and the line height as a
// multiple of the font size.
struct BadgeMetrics {
    float box;
    float font_size;
    float line_height_factor;
    friend constexpr bool operator==(const BadgeMetrics&, const BadgeMetrics&) = default;
};
[[nodiscard]] BadgeMetrics badge_metrics(Size size) noexcept;
// How far the badge is shifted from its pinned place, for a laid-out box of `width` by `height`.
[[nodiscard]] ui::Point badge_overhang(BadgePlacement placement, float width, float height) noexcept;
}  // namespace detail

}  // namespace orvane
