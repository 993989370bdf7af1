#pragma once
// The painted overlay scroll bar of a scroll container whose own bar the framework does not draw. It
// is placed as an absolutely positioned child of the container's positioned wrapper: a thin strip
// along the trailing edge (right for vertical scrolling, bottom for horizontal) with a rounded thumb
// whose length and place follow the container's scroll handle. The thumb drags; a press on the strip
// beside it jumps there. Idle bars hide 800 ms after the last scroll on platforms that hide them.
//
// Its hover, drag and recent-scroll state lives in the slot "bar" under the bar's id. While a drag is
// on, pointer moves and releases anywhere in the window drive and end it.

#include <optional>
#include <utility>

#include "orvane/components/parent.hpp"
#include "orvane/components/sx.hpp"
#include "orvane/types.hpp"
#include "ui/color.hpp"
#include "ui/element.hpp"
#include "ui/element_id.hpp"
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
    };
    util::Record<Fields> f_;
};

}  // namespace orvane
