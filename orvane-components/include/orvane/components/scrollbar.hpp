#pragma once
// The painted overlay scroll bar of a scroll container whose own bar the framework does not draw. It
// is placed as an absolutely positioned child of the container's positioned wrapper: a thin strip
// along the trailing edge (right for vertical scrolling, bottom for horizontal) with a rounded thumb
// whose length and place follow the container's scroll handle. The thumb drags; a press on the strip
// beside it jumps there. Idle bars hide 800 ms after the last scroll on platforms that hide them.
//
// Its hover, drag and recent-scroll state lives in the slot "bar" under the bar's id. While a drag is
// on, pointer moves and releases anywhere in the window drive and end it.
//
// A bar kept in view (`keep_in_view`) is where the reader looks instead: along the edge of the part of
// its parent in view, over the span of the scroll viewport, so a container longer than the view (a
// tall table the page scrolls past) shows its bar at the view's edge, placed anew at every frame.

#include <optional>
#include <string_view>
#include <utility>

#include "orvane/components/parent.hpp"
#include "orvane/components/sx.hpp"
#include "orvane/types.hpp"
#include "ui/color.hpp"
#include "ui/element.hpp"
#include "ui/element_id.hpp"
#include "ui/events.hpp"
#include "ui/scroll.hpp"

namespace ui {
class App;
class Window;
}  // namespace ui

namespace orvane {

namespace scrollbar {
inline constexpr float DEFAULT_THICKNESS = 8.0f;
inline constexpr float MIN_THUMB = 24.0f;
// How long a thumb stays up after the last scroll when idle bars hide.
inline constexpr double IDLE_HIDE_MS = 800.0;

// An active thumb drag: the pointer coordinate and the scroll offset along the axis at the press.
struct Drag {
    float pointer = 0;
    float offset = 0;
    friend bool operator==(const Drag&, const Drag&) = default;
};

// The per-bar state slot ("bar" under the bar's id).
struct BarState {
    std::optional<double> last_scroll;  // clock ms of the last observed scroll, jump or drag step
    std::optional<Drag> drag;
    float last_offset = 0;  // the offset seen at the last render
    bool hovered = false;
    // The hide deadline a wake-up is scheduled for, so one idle period starts one timer.
    std::optional<double> hide_scheduled;
};

// Where a press along the axis lands, with `length` the viewport's length, `max` the maximum offset
// and `offset` the current offset: on the thumb (start a drag) or beside it (jump to `jump_to`).
struct PressOutcome {
    bool on_thumb = false;
    float jump_to = 0;
};
[[nodiscard]] std::optional<PressOutcome> press_at(float p, float length, float max, float offset);
// The offset a drag has reached with the pointer at `pointer`.
[[nodiscard]] std::optional<float> drag_to(const Drag& drag, float pointer, float length, float max, float offset);

// How far Left and Right move a box that scrolls sideways: a few characters of text.
inline constexpr float KEY_STEP = 40.0f;
// The offset a key gives a box scrolling sideways at `offset` with `max` to go: Left and Right by a
// step, Home and End to its ends when `ends` (a box whose Home and End mean something else leaves them);
// none for any other key, or when there is nothing to scroll.
[[nodiscard]] std::optional<float> key_offset(std::string_view key, bool ends, float offset, float max);
}  // namespace scrollbar

class [[nodiscard]] Scrollbar : public util::Styled<Scrollbar> {
public:
    Scrollbar(ui::ElementId id, ui::ScrollHandle scroll);
    Scrollbar(Scrollbar&&) noexcept = default;
    Scrollbar& operator=(Scrollbar&& other) noexcept;

    Scrollbar&& orientation(Orientation orientation) &&;
    Scrollbar&& thickness(float px) &&;
    Scrollbar&& inset(float px) &&;
    Scrollbar&& radius(float px) &&;
    Scrollbar&& color(ui::Hsla color) &&;
    Scrollbar&& hover_color(ui::Hsla color) &&;
    Scrollbar&& auto_hide(bool on) &&;
    Scrollbar&& keep_in_view(bool on) &&;

    ui::AnyElement render(ui::Window& window, ui::App& app) &&;

private:
    struct Fields {
        ui::ElementId id;
        ui::ScrollHandle scroll;
        Orientation orientation = Orientation::Vertical;
        std::optional<float> thickness;
        std::optional<float> inset;
        std::optional<float> radius;
        std::optional<ui::Hsla> color;
        std::optional<ui::Hsla> hover_color;
        bool auto_hide = true;
        bool keep_in_view = false;
    };
    util::Record<Fields> f_;
};

// ---- for other components of the library

namespace util {
// The cue of a box that scrolls sideways (a table, a code block): a horizontal bar kept in view and
// shown whenever there is more to either side, whose thumb drags and whose strip jumps. It goes in as
// an absolutely positioned child of the positioned box around the scroller, after it.
[[nodiscard]] Scrollbar sideways_bar(ui::ElementId id, ui::ScrollHandle scroll, ui::Hsla color,
                                     ui::Hsla hover_color);
// The keys of such a box, for a key-down listener on the element of `focus`: while it holds the focus
// itself, the keys of `scrollbar::key_offset` move `scroll` (the focus then shows as a keyboard's) and
// are taken; other keys pass on.
[[nodiscard]] ui::Listener<ui::KeyDownEvent> sideways_keys(ui::ScrollHandle scroll, ui::FocusHandle focus,
                                                           bool ends);
}  // namespace util

}  // namespace orvane
