#pragma once
// The drawer: a modal panel anchored to one edge of the window over a full-window scrim. It holds an
// optional title, a body that scrolls, a footer row, composed close triggers (`DrawerCloseTrigger`) and
// composed grab bars (`DrawerHandle`). Like the modal it is controlled: the owner passes `is_open` every
// frame and hears of dismissals (close trigger, Escape, a press outside the panel, a pull past the
// threshold) through `on_close` and `on_open_change`; a closing drawer slides out through its edge for
// 200 ms, also under reduced motion (the panel then stands still for that time).
//
// While dismissible, a left press on the title, the footer or a handle starts a pull toward the edge:
// the panel follows once the pull reaches 8 px, and a release past 30 % of the panel's extent, or
// faster than 0.5 px/ms, dismisses with `DismissReason::Drag`.

#include <cstddef>
#include <optional>
#include <utility>
#include <vector>

#include "orvane/components/dialog.hpp"
#include "orvane/components/parent.hpp"
#include "orvane/components/sx.hpp"
#include "orvane/enum.hpp"
#include "orvane/types.hpp"
#include "ui/callback.hpp"
#include "ui/element.hpp"
#include "ui/element_id.hpp"
#include "ui/events.hpp"
#include "ui/geometry.hpp"
#include "ui/shared_string.hpp"

namespace ui {
class App;
class Window;
}  // namespace ui

namespace orvane {

namespace drawer {

// A side drawer's width before the viewport cap.
inline constexpr float SIDE_EXTENT = 384;
// Pixels of pull before the panel follows the pointer.
inline constexpr float DRAG_ACTIVATION = 8;
// The share of the panel's extent an active pull must reach at release to dismiss.
inline constexpr float DRAG_DISMISS_FRACTION = 0.3f;
// Pixels per millisecond: an active pull released faster dismisses whatever its length.
inline constexpr float DRAG_VELOCITY = 0.5f;
// The share of the viewport that bounds a drawer across its edge.
inline constexpr float VIEWPORT_SHARE = 0.85f;

// One pull, from the press to the release. Coordinates are along the placement's axis.
struct DragState {
    float start = 0;     // where the press began
    float offset = 0;    // how far the panel is pulled toward its edge; 0 until active
    float last = 0;      // the last recorded move
    double last_at = 0;  // when it was recorded, on the framework clock (ms)
    float velocity = 0;  // px/ms of the last recorded move; 0 when it did not lengthen the pull
    bool active = false;

    friend bool operator==(const DragState&, const DragState&) = default;
};

// The pointer's x for side drawers, its y for top and bottom ones.
[[nodiscard]] float axis_position(DrawerPlacement placement, ui::Point position) noexcept;
// A new pull at `at`.
[[nodiscard]] DragState drag_start(float at, double now) noexcept;
// The pull after a move to `at`, or none when nothing worth a frame changed (under 1 px of offset, no
// activation, no lengthening): the stored state, its `last` included, then stays as it was.
[[nodiscard]] std::optional<DragState> drag_move(const DragState& drag, DrawerPlacement placement, float at,
                                                 double now) noexcept;
// Whether letting go of `drag` dismisses a panel of `extent` along the axis.
[[nodiscard]] bool release_dismisses(const DragState& drag, float extent) noexcept;
// A side drawer's width in a viewport `viewport_w` wide.
[[nodiscard]] float side_extent(float viewport_w) noexcept;
// The panel's measured extent along the axis, or before the first measurement the side width or
// 0.85 of the viewport's height.
[[nodiscard]] float dismissal_extent(DrawerPlacement placement, ui::Size measured, ui::Size viewport) noexcept;
// Whether a footer child keeps its presses to itself: an identified box does, anything else (plain
// boxes, components) lets a press start a pull.
[[nodiscard]] bool is_interactive_footer_child(const ui::AnyElement& element) noexcept;

}  // namespace drawer

// A grab bar composed among a drawer's body children: the drawer lifts it above its header (below its
// footer for `Top`) and, while dismissible, makes a press on it start a pull. Composed elsewhere it
// still paints the bar, with no pull.
class DrawerHandle final : public ui::Element {
public:
    using OnPress = ui::Callback<void(const ui::MouseDownEvent&, ui::Window&, ui::App&)>;

    DrawerHandle() = default;

    // Called by the owning drawer: its placement and, while dismissible, what a press starts.
    void wire(DrawerPlacement placement, OnPress start_drag);

    ui::layout::NodeId request_layout(ui::Window& window, ui::App& app) override;
    void prepaint(ui::Bounds bounds, ui::Window& window, ui::App& app) override;
    void paint(ui::Bounds bounds, ui::Window& window, ui::App& app) override;

private:
    std::optional<DrawerPlacement> placement_;
    OnPress start_drag_;
    ui::AnyElement inner_;
};

class [[nodiscard]] Drawer : public util::Styled<Drawer> {
public:
    Drawer();
    Drawer(Drawer&&) noexcept;
    Drawer& operator=(Drawer&& other) noexcept;
    ~Drawer();

    // Keys the drawer's state and every inner id; two drawers with one id share their state.
    Drawer&& id(ui::ElementId id) &&;
    Drawer&& is_open(bool open) &&;
    Drawer&& placement(DrawerPlacement placement) &&;
    // Whether a press outside the panel and a pull dismiss. Escape and close triggers do either way.
    Drawer&& is_dismissible(bool on) &&;
    Drawer&& is_keyboard_dismiss_disabled(bool on) &&;
    Drawer&& backdrop(Backdrop backdrop) &&;
    // The heading; also the panel's accessible name, and a place to start a pull.
    Drawer&& title(ui::SharedString text) &&;
    // Called first on every dismissal, with its reason.
    Drawer&& on_close(OnClose handler) &&;
    // Called with false on every dismissal, after `on_close`.
    Drawer&& on_open_change(OnOpenChange handler) &&;
    // The body.
    template <class T>
        requires ui::IntoElement<T>
    Drawer&& child(T&& element) && {
        f_.body.emplace_back(std::forward<T>(element));
        return std::move(*this);
    }
    template <class R>
        requires requires(R&& r) { std::begin(r); }
    Drawer&& children(R&& range) && {
        for (auto&& c : range) f_.body.emplace_back(std::move(c));
        return std::move(*this);
    }
    // Appends to the footer row. An identified box keeps its presses; a press on anything else in the
    // footer starts a pull.
    template <class T>
        requires ui::IntoElement<T>
    Drawer&& footer_child(T&& element) && {
        f_.footer.emplace_back(std::forward<T>(element));
        return std::move(*this);
    }

    ui::AnyElement render(ui::Window& window, ui::App& app) &&;

private:
    struct Fields {
        ui::ElementId id = "drawer";
        bool is_open = false;
        DrawerPlacement placement = DrawerPlacement::Bottom;
        bool is_dismissible = true;
        Backdrop backdrop = Backdrop::Opaque;
        bool is_keyboard_dismiss_disabled = false;
        OnOpenChange on_open_change;
        std::optional<ui::SharedString> title;
        std::vector<ui::AnyElement> body;
        std::vector<ui::AnyElement> footer;
        OnClose on_close;
    };
    util::Record<Fields> f_;
};

}  // namespace orvane
