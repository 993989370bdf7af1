#pragma once
// Skeleton: the loading placeholder. A rounded box tinted with the theme's tertiary surface colour
// stands in for content not yet loaded, animated by a sweeping shimmer band, a pulse of its opacity or
// nothing; the kind comes from the theme unless the caller names one, and reduced motion turns every
// kind off. A skeleton may hold children (other skeletons, layout boxes) to form a composite shape:
// the parent then runs one shimmer over the whole shape, above its children. Every skeleton built
// without an id animates under "skeleton" and so shares one clock with the others.

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "orvane/components/parent.hpp"
#include "orvane/theme/theme.hpp"
#include "ui/element.hpp"
#include "ui/element_id.hpp"

namespace ui {
class App;
class Window;
}  // namespace ui

namespace orvane {

namespace skeleton {
// One animation cycle of either kind.
inline constexpr std::uint64_t CYCLE_MS = 2000;
// The pulse's opacity at cycle progress `delta`: from 1 to 0.5 and back, each half eased.
[[nodiscard]] float pulse_opacity(float delta) noexcept;
// The shimmer band's left edge at cycle progress `delta`, in widths of its clip: -1 to +2.
[[nodiscard]] float shimmer_left(float delta) noexcept;
// The frames one cycle of `kind` needs in `colors`: one each time a pixel of its look moves by an
// 8-bit level, on the theme's background or surface; 0 where that is at least one per display
// refresh (60 a second), which it then draws. The look holds between those frames.
[[nodiscard]] int frames_per_cycle(SkeletonAnimation kind, const ThemeColors& colors) noexcept;
}  // namespace skeleton

class [[nodiscard]] Skeleton : public util::StyledParent<Skeleton> {
public:
    Skeleton() = default;
    Skeleton(Skeleton&&) noexcept = default;
    Skeleton& operator=(Skeleton&& other) noexcept;

    using ui::StyleSetters<Skeleton>::w;
    using ui::StyleSetters<Skeleton>::h;

    // The animation's id; distinct ids give skeletons clocks of their own.
    Skeleton&& id(ui::ElementId id) && {
        f_.id = std::move(id);
        return std::move(*this);
    }
    // Width in px; without it layout decides.
    Skeleton&& w(float px) && {
        f_.width = px;
        return std::move(*this);
    }
    // Height in px; without it 24 px, or for a composite skeleton the height of its children.
    Skeleton&& h(float px) && {
        f_.height = px;
        return std::move(*this);
    }
    Skeleton&& animation_type(SkeletonAnimation kind) && {
        f_.animation_type = kind;
        return std::move(*this);
    }
    // Replaces the hairline radius.
    Skeleton&& radius(float px) && {
        f_.radius = px;
        return std::move(*this);
    }

    ui::AnyElement render(ui::Window& window, ui::App& app) &&;

private:
    friend util::Children<Skeleton>;
    struct Fields {
        ui::ElementId id{"skeleton"};
        std::optional<float> width;
        std::optional<float> height;
        std::optional<SkeletonAnimation> animation_type;
        std::optional<float> radius;
        std::vector<ui::AnyElement> children;
    };
    util::Record<Fields> f_;
};

}  // namespace orvane
