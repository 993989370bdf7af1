#pragma once
// What one rendered frame of a slider hands its listeners: the values and range of that frame, the
// slots a drag keeps across re-renders, and the callbacks and form cells every write goes through.

#include <cstddef>
#include <memory>
#include <optional>
#include <set>
#include <vector>

#include "orvane/components/slider.hpp"
#include "ui/app.hpp"
#include "ui/element.hpp"
#include "ui/window.hpp"

namespace orvane::slider {

// A pointer drag: the thumb it moves, the list it last wrote or saw, and the anchor of a thumb press.
struct DragState {
    std::optional<std::size_t> active;
    std::vector<float> values;
    std::optional<ThumbDragAnchor> thumb_anchor;
};

// Everything a committed change needs; shared by the frame's key and action handlers.
struct SliderCommitContext {
    bool range_mode = false;
    std::optional<ui::Handle<std::vector<float>>> range_own;
    std::optional<ui::Handle<float>> own;
    OnChange on_change;
    OnChangeAll on_change_all;
    OnChange on_change_end;
    OnChangeAll on_change_end_all;
    LiveFormCell form_state;
    std::shared_ptr<std::vector<LiveFormCell>> form_thumb_states;
    std::set<std::size_t> disabled_keys;
    bool is_disabled = false;

    [[nodiscard]] bool thumb_enabled(std::size_t i) const { return !is_disabled && !disabled_keys.contains(i); }
};

struct SliderFrame {
    SliderCommitContext commit;
    DragCallback on_drag_start;
    DragCallback on_drag_end;
    std::vector<float> thumbs;
    std::vector<bool> enabled;
    Span span;
    bool vertical = false;
    bool rtl = false;
    ui::FocusHandle focus;
    ui::Handle<std::size_t> keyboard_thumb;
    ui::Handle<ui::Bounds> bounds;
    ui::Handle<DragState> drag;
    // The list the frame's accessibility actions build on, so two actions before a frame add up.
    std::shared_ptr<std::vector<float>> pending;

    [[nodiscard]] PointerMap pointer_map(ui::App& app) const {
        return PointerMap{bounds.read(app), vertical, rtl, span};
    }
};
using FramePtr = std::shared_ptr<const SliderFrame>;

// Writes one thumb: the new list, stored in the own slot and reported when anything changed.
std::vector<float> set_thumb(const SliderCommitContext& c, std::size_t index, float value,
                             const std::vector<float>& thumbs, ui::Window& window, ui::App& app);
// `set_thumb`, then the form sync and the end report (always made).
std::vector<float> commit_thumb(const SliderCommitContext& c, std::size_t index, float next,
                                const std::vector<float>& thumbs, ui::Window& window, ui::App& app);
void sync_form_value(LiveFormFieldState& state, float v, bool successful);
void sync_form_values(const SliderCommitContext& c, const std::vector<float>& values);
// The restore hook a form reset runs: back to `defaults`, reported through `on_change`/`on_change_all`.
ui::Callback<void(ui::Window&, ui::App&)> restore_callback(const SliderCommitContext& c, std::vector<float> defaults);

// The pointer area's press and key listeners.
ui::Div attach_pointer_area(ui::Div area, const FramePtr& frame);
// A thumb's press listener (it starts an anchored drag).
ui::Div attach_thumb_press(ui::Div thumb, const FramePtr& frame, std::size_t index);
// A thumb's accessibility actions.
ui::Div attach_thumb_actions(ui::Div thumb, const FramePtr& frame, std::size_t index);
// The canvas that records the pointer area's bounds and, while listening, follows moves and releases
// anywhere in the window.
ui::AnyElement pointer_probe(const FramePtr& frame, bool listen);

}  // namespace orvane::slider
