#pragma once
// Surface: the plain container that lays content on one of the theme's surface levels. A flex column
// with a gap and an even padding, filled by its variant. It tells its children nothing about its
// level: a caller that puts a field or a separator on a secondary surface picks the matching variant
// itself. No border, radius, shadow, clipping or id of its own; callers add those through `sx`.

#include <vector>

#include "orvane/components/parent.hpp"
#include "orvane/enum.hpp"

namespace ui {
class App;
class Window;
}  // namespace ui

namespace orvane {

// `Transparent` paints nothing; the others fill with the surface background, `surface_secondary` or
// `surface_tertiary`. `Default` by default.
ORVANE_ENUM(SurfaceVariant, Transparent, Default, Secondary, Tertiary);

class [[nodiscard]] Surface : public util::StyledParent<Surface> {
public:
    Surface() = default;
    Surface(Surface&&) noexcept = default;
    Surface& operator=(Surface&& other) noexcept;

    using ui::StyleSetters<Surface>::gap;

    Surface&& variant(SurfaceVariant variant) && {
        f_.variant = variant;
        return std::move(*this);
    }
    // The same inset on all four sides, in pixels.
    Surface&& padding(float px) && {
        f_.padding = px;
        return std::move(*this);
    }
    // The spacing between consecutive children, in pixels.
    Surface&& gap(float px) && {
        f_.gap = px;
        return std::move(*this);
    }

    ui::AnyElement render(ui::Window& window, ui::App& app) &&;

private:
    friend util::Children<Surface>;
    struct Fields {
        std::vector<ui::AnyElement> children;
        SurfaceVariant variant = SurfaceVariant::Default;
        float padding = 0;
        float gap = 0;
    };
    util::Record<Fields> f_;
};

}  // namespace orvane
