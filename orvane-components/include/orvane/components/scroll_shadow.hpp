#pragma once
// Scroll shadow: a scroll container along one axis whose edges fade into the page background where
// more content lies beyond them. Automatically, the leading fade (top or left) shows once the content
// has moved away from the start and the trailing fade (bottom or right) until the end is reached;
// content that fits shows none. A caller may fix the shaded edges instead, switch the fades off while
// keeping the scrolling, leave out the painted scroll bar, and be told when the automatic edges change
// (reported during prepaint: the report's own write asks for one more frame, never a loop).
//
// The fades follow the scroll geometry of the last layout, so they trail the content by one frame.
// State under the id: the scroll handle ("scroll", unless the caller hands its own), the last reported
// visibility ("shadow-visibility") and the bar ("scrollbar").

#include <optional>
#include <utility>
#include <vector>

#include "orvane/components/parent.hpp"
#include "orvane/enum.hpp"
#include "orvane/types.hpp"
#include "ui/callback.hpp"
#include "ui/element.hpp"
#include "ui/element_id.hpp"
#include "ui/scroll.hpp"

namespace ui {
class App;
class Window;
}  // namespace ui

namespace orvane {

// Which edges fade: `Auto` derives them from the scroll position; `Top`/`Bottom` apply to vertical
// shadows and `Left`/`Right` to horizontal ones.
ORVANE_ENUM_EXT(ScrollShadowVisibility, (Auto, Both, Top, Bottom, Left, Right, None),
                [[nodiscard]] constexpr bool shows_start(Orientation o) const noexcept {
                    return value_ == Auto || value_ == Both || (value_ == Top && !o.is_horizontal()) ||
                           (value_ == Left && o.is_horizontal());
                }
                [[nodiscard]] constexpr bool shows_end(Orientation o) const noexcept {
                    return value_ == Auto || value_ == Both || (value_ == Bottom && !o.is_horizontal()) ||
                           (value_ == Right && o.is_horizontal());
                });

namespace scroll_shadow {
inline constexpr float DEFAULT_SIZE = 40.0f;
inline constexpr float DEFAULT_MAX_H = 240.0f;
inline constexpr float DEFAULT_GAP = 8.0f;

// The automatic edges for an axis offset (0 at the start, negative when scrolled) and maximum offset,
// with fades held back until the content has moved `offset` px.
[[nodiscard]] ScrollShadowVisibility resolve_auto(Orientation orientation, float axis_offset, float max_offset,
                                                  float offset) noexcept;
}  // namespace scroll_shadow

// Told the resolved visibility (never `Auto`) when the automatically shaded edges change.
using VisibilityChange = ui::Callback<void(ScrollShadowVisibility, ui::Window&, ui::App&)>;

class [[nodiscard]] ScrollShadow : public util::StyledParent<ScrollShadow> {
public:
    explicit ScrollShadow(ui::ElementId id);
    ScrollShadow(ScrollShadow&&) noexcept = default;
    ScrollShadow& operator=(ScrollShadow&& other) noexcept;

    // `size`, `max_h`, `max_w` and `gap` below are the component's own settings; other style setters
    // write into `sx`.
    ScrollShadow&& orientation(Orientation orientation) &&;
    // The depth of each fade, in pixels.
    ScrollShadow&& size(float px) &&;
    // The scroll distance before a fade shows, and the fades' inset from their edges.
    ScrollShadow&& offset(float px) &&;
    // False keeps the scrolling and the bar but draws no fades and reports nothing.
    ScrollShadow&& is_enabled(bool on) &&;
    ScrollShadow&& visibility(ScrollShadowVisibility visibility) &&;
    ScrollShadow&& on_visibility_change(VisibilityChange handler) &&;
    // The container's height cap (240 px unless set).
    ScrollShadow&& max_h(float px) &&;
    ScrollShadow&& max_w(float px) &&;
    // The gap between children along the axis.
    ScrollShadow&& gap(float px) &&;
    // The painted bar keeps a strip of its thickness free along the container's trailing edge (right
    // or bottom), so its thumb never covers the content; hiding the bar gives the strip back.
    ScrollShadow&& hide_scroll_bar(bool on) &&;

    // For composed controls of the library that own an adjacent panel: scroll with the caller's
    // handle (so its own controls see the same offset and range), drop the height cap, and make the
    // scroll axis fill the parent.
    ScrollShadow&& scroll_handle(ui::ScrollHandle handle) &&;
    ScrollShadow&& unbounded_h() &&;
    ScrollShadow&& fill_axis(bool on) &&;

    ui::AnyElement render(ui::Window& window, ui::App& app) &&;

private:
    friend util::Children<ScrollShadow>;
    struct Fields {
        ui::ElementId id;
        std::vector<ui::AnyElement> children;
        Orientation orientation = Orientation::Vertical;
        float size = scroll_shadow::DEFAULT_SIZE;
        float offset = 0;
        bool is_enabled = true;
        ScrollShadowVisibility visibility = ScrollShadowVisibility::Auto;
        VisibilityChange on_visibility_change;
        std::optional<float> max_h = scroll_shadow::DEFAULT_MAX_H;
        std::optional<float> max_w;
        float gap = scroll_shadow::DEFAULT_GAP;
        bool hide_scroll_bar = false;
        bool fill_axis = false;
        std::optional<ui::ScrollHandle> external_scroll;
    };
    util::Record<Fields> f_;
};

}  // namespace orvane
