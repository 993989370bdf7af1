#pragma once
// Resizable panels: a group lays out two or more panels along one axis, sharing the length left after
// the 8 px drag handles by percentage, and lets the user move the boundary between neighbours by
// dragging a handle or by keys on a focused handle. Each panel stays within its limits (percent or
// pixels); a collapsible panel snaps to its collapsed size when pushed below half-way to its minimum
// and is restored by Enter. The layout lives in the group's own slot unless the caller controls it
// with `sizes`; `on_resize` hears every applied layout, `on_resize_end` the settled one per gesture.
//
// The size arithmetic is pure and lives in `resizable::` so it is tested without a window.

#include <cstddef>
#include <optional>
#include <span>
#include <type_traits>
#include <utility>
#include <vector>

#include "orvane/components/parent.hpp"
#include "orvane/types.hpp"
#include "ui/callback.hpp"
#include "ui/element.hpp"
#include "ui/element_id.hpp"

namespace ui {
class App;
class Window;
}  // namespace ui

namespace orvane {

// The size settings of one panel, in percent of the group's available length unless named `_px`.
struct PanelSizing {
    std::optional<float> default_size;
    std::optional<float> min_size_px;
    std::optional<float> max_size_px;
    float min_size = 0;
    float max_size = 100;
    float collapsed_size = 0;
    bool collapsible = false;
};

class [[nodiscard]] ResizablePanel {
public:
    ResizablePanel() = default;
    ResizablePanel(ResizablePanel&&) noexcept = default;
    ResizablePanel& operator=(ResizablePanel&& other) noexcept;

    // Stored as given; normalisation corrects it.
    ResizablePanel&& default_size(float percent) &&;
    // Clamped to [0, 100]; a value that is not finite leaves the setting as it was (absent).
    ResizablePanel&& min_size(float percent) &&;
    ResizablePanel&& max_size(float percent) &&;
    ResizablePanel&& min_size_px(float px) &&;
    ResizablePanel&& max_size_px(float px) &&;
    ResizablePanel&& collapsed_size(float percent) &&;
    ResizablePanel&& collapsible(bool on) &&;
    template <class T>
        requires ui::IntoElement<T>
    ResizablePanel&& child(T&& element) && {
        f_.children.emplace_back(std::forward<T>(element));
        return std::move(*this);
    }

    [[nodiscard]] const PanelSizing& sizing() const noexcept { return f_; }
    // Hands the content over to the group's render.
    [[nodiscard]] std::vector<ui::AnyElement> take_children() && { return std::move(f_.children); }

private:
    struct Fields : PanelSizing {
        std::vector<ui::AnyElement> children;
    };
    util::Record<Fields> f_;
};

// A layout: one percentage per panel, in panel order.
using PanelLayout = std::vector<float>;
using ResizeCallback = ui::Callback<void(std::span<const float>, ui::Window&, ui::App&)>;

class [[nodiscard]] ResizablePanelGroup {
public:
    explicit ResizablePanelGroup(ui::ElementId id);
    ResizablePanelGroup(ResizablePanelGroup&&) noexcept = default;
    ResizablePanelGroup& operator=(ResizablePanelGroup&& other) noexcept;
    ~ResizablePanelGroup();

    ResizablePanelGroup&& panel(ResizablePanel panel) &&;
    ResizablePanelGroup&& orientation(Orientation orientation) &&;
    ResizablePanelGroup&& on_resize(ResizeCallback fn) &&;
    ResizablePanelGroup&& on_resize_end(ResizeCallback fn) &&;
    // Controls the layout; used only when it has one entry per panel.
    ResizablePanelGroup&& sizes(PanelLayout sizes) &&;
    ResizablePanelGroup&& step(float percent) &&;
    ResizablePanelGroup&& is_disabled(bool on) &&;

    ui::AnyElement render(ui::Window& window, ui::App& app) &&;

private:
    struct Fields {
        std::vector<ResizablePanel> panels;
        std::optional<PanelLayout> sizes;
        ui::ElementId id;
        ResizeCallback on_resize;
        ResizeCallback on_resize_end;
        float step = 5;
        Orientation orientation = Orientation::Horizontal;
        bool is_disabled = false;
    };
    util::Record<Fields> f_;
};

namespace resizable {

inline constexpr float HANDLE_PX = 8;
inline constexpr float DIVIDER_PX = 1;
inline constexpr float FOCUS_RING_RADIUS = 2;

struct PanelLimits {
    std::optional<float> collapsed;  // present only for a panel that can really collapse
    float min = 0;
    float max = 100;
    friend bool operator==(const PanelLimits&, const PanelLimits&) = default;
};

// A range of sizes the first panel of a neighbour pair may take, the second taking the rest.
struct PairInterval {
    float lo = 0;
    float hi = 0;
    friend bool operator==(const PairInterval&, const PairInterval&) = default;
};

// Per panel, the size it had just before it last collapsed.
using RestoreList = std::vector<std::optional<float>>;

// The limits of each panel; pixel limits count once the available length is known and positive.
[[nodiscard]] std::vector<PanelLimits> panel_limits(std::span<const PanelSizing> panels, std::optional<float> available);
[[nodiscard]] PanelLayout default_sizes(std::span<const PanelSizing> panels, std::span<const PanelLimits> limits);
// Any layout to one that sums to 100 and, where the limits can hold 100 %, respects them.
[[nodiscard]] PanelLayout normalize_sizes(std::span<const float> sizes, std::span<const PanelLimits> limits);
// The intervals of handle i, in order: both expanded, right collapsed, left collapsed, both collapsed.
[[nodiscard]] std::vector<PairInterval> pair_intervals(std::span<const float> sizes, std::size_t i,
                                                       std::span<const PanelLimits> limits);
// Panel i at the allowed size nearest to `target` (ties: the earlier interval), panel i + 1 the rest.
[[nodiscard]] PanelLayout resize_pair(std::span<const float> sizes, std::size_t i, float target,
                                      std::span<const PanelLimits> limits);
// As resize_pair, but a step that cannot move within its interval jumps to the next one.
[[nodiscard]] PanelLayout step_resize(std::span<const float> sizes, std::size_t i, float target,
                                      std::span<const PanelLimits> limits);
// Collapses the pair's collapsible panel, or restores it; none when neither panel can collapse.
[[nodiscard]] std::optional<PanelLayout> toggle_collapse(std::span<const float> sizes, std::size_t i,
                                                         std::span<const PanelLimits> limits, const RestoreList& restore);
// (panel, size before) for each panel the proposal collapses.
[[nodiscard]] std::vector<std::pair<std::size_t, float>> newly_collapsed(std::span<const float> current,
                                                                         std::span<const float> proposed,
                                                                         std::span<const PanelLimits> limits);
// Whether two layouts differ by more than float epsilon in some entry (another length counts).
[[nodiscard]] bool differs(std::span<const float> a, std::span<const float> b) noexcept;

}  // namespace resizable

}  // namespace orvane
