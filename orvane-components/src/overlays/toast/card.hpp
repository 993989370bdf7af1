#pragma once
// One toast card, built by the viewport every frame. A visible, interactive card measures its own
// height after layout into the viewport's heights cache, which is what lets the viewport stack and
// expand cards of different heights; in the measured layout the card places itself in an absolute slot
// at its offset from the placement edge.
#include <cstdint>
#include <unordered_map>

#include "orvane/components/anim.hpp"
#include "orvane/components/toast.hpp"
#include "ui/app.hpp"
#include "ui/element.hpp"

namespace orvane::toast {

// Toast id -> the measured height of its card, kept in the viewport's "heights" slot.
using HeightMap = std::unordered_map<std::uint64_t, float>;

// The close button's reveal: every change of the target flips `visible` and starts a new fade.
struct ToastCloseMotion {
    bool visible = false;
    std::uint32_t generation = 0;  // wraps
};

class [[nodiscard]] ToastCardEl {
public:
    ToastData t;
    float width = 0;          // the full card width, already clamped to the window
    std::size_t depth = 0;    // the place behind the front of a collapsed stack
    float scale_factor = 0;   // the narrowing per step of depth
    bool frontmost = false;
    bool expanded = false;
    bool hidden = false;      // an overflow card past the visible maximum
    bool exiting = false;     // a closed card still mounted for its exit
    float peek = 0;           // the viewport's gap
    bool stack_absolute = false;
    float stack_offset = 0;   // the distance from the placement edge in the measured layout
    float front_height = 0;   // 0 while the front card is unmeasured
    bool stack_top = false;
    bool align_end = false;
    bool align_center = false;
    ui::Handle<HeightMap> measured_heights;

    ui::AnyElement render(ui::Window& window, ui::App& app) &&;
};

// The card's base id: "toast" with the toast's id, whatever the card's role.
[[nodiscard]] ui::ElementId card_id(std::uint64_t toast_id);

// The entry motion: the card fades in over the toast opacity time while a plain container around it
// slides in from `edge` by `travel` over the motion's duration.
[[nodiscard]] ui::AnyElement toast_entering(ui::Div element, const ui::ElementId& id, Edge edge, float travel,
                                            const Motion& motion, ui::App& app);
// The frontmost exit: the same structure fading out and sliding toward the edge, under ids of its own
// so it starts when the exit does, however long ago the card entered.
[[nodiscard]] ui::AnyElement toast_exiting(ui::Div element, const ui::ElementId& id, Edge edge, float travel,
                                           const Motion& motion, ui::App& app);

}  // namespace orvane::toast
