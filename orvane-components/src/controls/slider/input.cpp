// How a slider answers input: presses on the track and the thumbs, drags followed anywhere in the
// window, keys on the focused slider, accessibility actions, and the writes, form syncs and reports
// they all end in.
#include <algorithm>
#include <bit>
#include <cmath>
#include <utility>

#include "orvane/components/a11y.hpp"
#include "orvane/components/interaction.hpp"

#include "frame.hpp"

namespace orvane::slider {

namespace {

// Compares bit patterns instead of using ==, so a NaN matches an identical NaN and counts as no
// change, while 0 and -0 count as different.
bool same_bits(float a, float b) noexcept { return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b); }

bool same_list(const std::vector<float>& a, const std::vector<float>& b) noexcept {
    return std::ranges::equal(a, b, same_bits);
}

// Replaces the cell's value and notifies its observers. An empty slot is skipped without error,
// and set_thumb still runs its handler afterwards, so a change is reported whether or not there is
// a cell to hold it.
template <class T>
void store(const std::optional<ui::Handle<T>>& slot, T value, ui::App& app) {
    if (!slot) return;
    slot->update(app, [&](T& v, ui::Context<T>& cx) {
        v = std::move(value);
        cx.notify();
    });
}

}  // namespace

// Applies one value without finishing the edit: the cell is written first, then the change handler
// runs. Form cells and the end-of-change handlers are left to the caller, because a drag calls
// this many times before it ends. The returned list is what the caller must pass on as the current
// values.
std::vector<float> set_thumb(const SliderCommitContext& c, std::size_t index, float value,
                             const std::vector<float>& thumbs, ui::Window& window, ui::App& app) {
    if (c.range_mode) {
        std::vector<float> next = clamp_thumb(index, value, thumbs);
        // Clamping can bring the list back to what it was, and then nothing is stored or reported,
        // though the list is still returned.
        if (!same_list(next, thumbs)) {
            store(c.range_own, next, app);
            if (const OnChangeAll handler = c.on_change_all) handler(next, window, app);
        }
        return next;
    }
    // The empty test guards front(). With no earlier value to compare against, the new one counts
    // as a change.
    if (!thumbs.empty() && same_bits(thumbs.front(), value)) return {value};
    store(c.own, value, app);
    if (const OnChange handler = c.on_change) handler(value, window, app);
    return {value};
}

// A complete edit in one call, for keys and accessibility actions, which have no release to wait
// for. The end handler runs even when set_thumb found nothing to change.
std::vector<float> commit_thumb(const SliderCommitContext& c, std::size_t index, float next,
                                const std::vector<float>& thumbs, ui::Window& window, ui::App& app) {
    std::vector<float> written = set_thumb(c, index, next, thumbs, window, app);
    sync_form_values(c, written);
    if (c.range_mode) {
        if (const OnChangeAll handler = c.on_change_end_all) handler(written, window, app);
    } else if (!written.empty()) {
        if (const OnChange handler = c.on_change_end) handler(written.front(), window, app);
    }
    return written;
}

// Each write clears the invalid flag, including one that repeats the value already held.
void sync_form_value(LiveFormFieldState& state, float v, bool successful) {
    state.value = FormValue::number(static_cast<double>(v));
    state.is_successful = successful;
    state.is_invalid = false;
}

void sync_form_values(const SliderCommitContext& c, const std::vector<float>& values) {
    // Guards front() below; an empty list leaves the form cells as they were.
    if (values.empty()) return;
    // The single cell takes the first value in range mode as well, with the enabled state of thumb
    // 0.
    if (c.form_state) sync_form_value(*c.form_state, values.front(), c.thumb_enabled(0));
    if (!c.form_thumb_states) return;
    // The loop below adds the cells that are lacking and removes none: with 3 cells and 2 values,
    // the third cell keeps its content.
    auto& states = *c.form_thumb_states;
    while (states.size() < values.size()) states.push_back(std::make_shared<LiveFormFieldState>());
    for (std::size_t i = 0; i < values.size(); ++i) sync_form_value(*states[i], values[i], c.thumb_enabled(i));
}

// Builds the callback that puts the defaults back. It lists the thumb cells that exist at the time
// of this call, so build_frame syncs the form values first, which creates any that are lacking.
ui::Callback<void(ui::Window&, ui::App&)> restore_callback(const SliderCommitContext& c, std::vector<float> defaults) {
    std::vector<std::weak_ptr<LiveFormFieldState>> thumb_states;
    if (c.form_thumb_states)
        for (const LiveFormCell& s : *c.form_thumb_states) thumb_states.emplace_back(s);
    // Weak references only: the states hold this callback.
    return util::shared([defaults = std::move(defaults), single = std::weak_ptr<LiveFormFieldState>(c.form_state),
                         thumb_states = std::move(thumb_states), own = c.own, range_own = c.range_own,
                         on_change = c.on_change, on_change_all = c.on_change_all, range_mode = c.range_mode,
                         is_disabled = c.is_disabled,
                         disabled_keys = c.disabled_keys](ui::Window& window, ui::App& app) {
        // Works from captured copies, so the callback does not need the commit context to be alive
        // when it runs.
        const auto enabled = [&](std::size_t i) { return !is_disabled && !disabled_keys.contains(i); };
        // Nothing is compared here, so the change handler runs even if the slider already shows
        // its defaults. The end-of-change handlers are not called.
        if (range_mode) {
            store(range_own, defaults, app);
            if (const OnChangeAll handler = on_change_all) handler(defaults, window, app);
        } else if (!defaults.empty()) {
            store(own, defaults.front(), app);
            if (const OnChange handler = on_change) handler(defaults.front(), window, app);
        }
        if (defaults.empty()) return;
        // lock() yields null once the cell is gone, and that cell is then skipped.
        if (auto state = single.lock()) sync_form_value(*state, defaults.front(), enabled(0));
        // Bounded by both lists: 3 cells and 2 defaults give 2 writes.
        for (std::size_t i = 0; i < thumb_states.size() && i < defaults.size(); ++i)
            if (auto state = thumb_states[i].lock()) sync_form_value(*state, defaults[i], enabled(i));
    });
}

// ------------------------------------------------------------------------------------------ pointer

namespace {

// Leaves the cell alone when the thumb is already the keyboard thumb, which spares a notification.
void set_keyboard_thumb(const SliderFrame& f, std::size_t index, ui::App& app) {
    if (f.keyboard_thumb.read(app) == index) return;
    f.keyboard_thumb.update(app, [&](std::size_t& v, ui::Context<std::size_t>& cx) {
        v = index;
        cx.notify();
    });
}

void set_drag(const SliderFrame& f, DragState state, ui::App& app) {
    f.drag.update(app, [&](DragState& d, ui::Context<DragState>& cx) {
        d = std::move(state);
        cx.notify();
    });
}

// Value and thumb are both settled before anything else happens, so a press that maps to no value
// or finds no thumb has no side effects: no focus, no drag start, no write.
void press_track(const SliderFrame& f, ui::Point position, ui::Window& window, ui::App& app) {
    const std::optional<float> value = value_from_drag(f.pointer_map(app), position, std::nullopt);
    if (!value) return;
    const std::optional<std::size_t> index = nearest_thumb(*value, f.thumbs, f.enabled);
    if (!index) return;
    if (const DragCallback start = f.on_drag_start) start(window, app);
    window.focus(f.focus);
    set_keyboard_thumb(f, *index, app);
    std::vector<float> written = set_thumb(f.commit, *index, *value, f.thumbs, window, app);
    sync_form_values(f.commit, written);
    // No anchor is stored, so later moves take their value from the pointer position itself. The
    // written list becomes the base that follow_move compares with and edits, since f.thumbs stays
    // as it was when the frame was built.
    set_drag(f, DragState{index, std::move(written), std::nullopt}, app);
}

void follow_move(const SliderFrame& f, const ui::MouseMoveEvent& e, ui::Window& window, ui::App& app) {
    // A slider disabled in mid-drag stops following, and so does a move without the left button
    // held. The drag state stays until release clears it.
    if (f.commit.is_disabled || e.pressed_button != ui::MouseButton::Left) return;
    const DragState drag = f.drag.read(app);
    if (!drag.active) return;
    const std::optional<float> value = value_from_drag(f.pointer_map(app), e.position, drag.thumb_anchor);
    if (!value) return;
    const std::size_t index = *drag.active;
    // Many moves land on the value already held; stopping here spares the store, the handler and
    // the form sync.
    if (index < drag.values.size() && same_bits(drag.values[index], *value)) return;
    std::vector<float> written = set_thumb(f.commit, index, *value, drag.values, window, app);
    sync_form_values(f.commit, written);
    // Updates the list without notifying: the values kept here are not painted, and store has
    // already notified if there was a cell to write.
    f.drag.update(app, [&](DragState& d) { d.values = std::move(written); });
}

// Works on a copy read before the reset, so the drag is already over when the handlers run, while
// the copy still says which values to report. A thumb pressed and let go without moving reports
// its unchanged values too.
void release(const SliderFrame& f, ui::Window& window, ui::App& app) {
    const DragState drag = f.drag.read(app);
    // Every left release in the window arrives here while the probe listens, so most calls find no
    // drag and must do nothing.
    if (!drag.active && !drag.thumb_anchor) return;
    f.drag.update(app, [&](DragState& d, ui::Context<DragState>& cx) {
        d.active.reset();
        d.thumb_anchor.reset();
        cx.notify();
    });
    if (!drag.active) return;
    if (f.commit.range_mode) {
        if (const OnChangeAll handler = f.commit.on_change_end_all) handler(drag.values, window, app);
    } else if (!drag.values.empty()) {
        if (const OnChange handler = f.commit.on_change_end) handler(drag.values.front(), window, app);
    }
    // Runs after the end-of-change handler, so the final value is known before the drag is
    // declared over.
    if (const DragCallback end = f.on_drag_end) end(window, app);
}

// ------------------------------------------------------------------------------------------ keys

// The key name as a left-to-right slider reads it.
std::string_view physical_key(std::string_view key, bool rtl) {
    if (!rtl) return key;
    if (key == "left") return "right";
    if (key == "right") return "left";
    return key;
}

void key_down(const SliderFrame& f, const ui::KeyDownEvent& e, ui::Window& window, ui::App& app) {
    const std::size_t count = f.thumbs.size();
    if (count == 0) return;
    const std::string_view key = physical_key(std::string_view(e.keystroke.key), f.rtl);
    // The keyboard thumb outlives a frame and the list may have become shorter: a stored 2 with
    // two thumbs gives 1.
    const std::size_t index = std::min(f.keyboard_thumb.read(app), count - 1);
    if (key == "tab" && !e.keystroke.modifiers.shift && count > 1) {
        // Move the keyboard thumb to the next enabled one; the key goes on, so focus still leaves.
        std::size_t next = index;
        // Starts after the current thumb, wraps round, and tries the current one last. With three
        // thumbs, index 2 and thumb 0 disabled, it tries 0 and then stops at 1.
        for (std::size_t n = 0; n < count; ++n) {
            next = (next + 1) % count;
            if (f.enabled[next]) break;
        }
        // The loop can end on a disabled thumb when none is enabled, or come back to the start
        // when no other is.
        if (f.enabled[next] && next != index) set_keyboard_thumb(f, next, app);
        return;
    }
    if (!f.enabled[index]) return;
    const std::optional<float> target = key_target(key, f.thumbs[index], f.span);
    if (!target) return;
    // Reached once the key has a target, so keys the slider does not use go on to other handlers.
    window.stop_propagation();
    window.prevent_default();
    commit_thumb(f.commit, index, *target, f.thumbs, window, app);
}

}  // namespace

// The listeners hold the frame by shared pointer, which keeps it alive for as long as they exist.
// Keys are heard on this same element, the one pointer_area gives the focus handle to.
ui::Div attach_pointer_area(ui::Div area, const FramePtr& frame) {
    return std::move(area)
        .on_mouse_down(ui::MouseButton::Left,
                       [frame](const ui::MouseDownEvent& e, ui::Window& window, ui::App& app) {
                           press_track(*frame, e.position, window, app);
                       })
        .key_context("Slider")
        .on_key_down([frame](const ui::KeyDownEvent& e, ui::Window& window, ui::App& app) {
            key_down(*frame, e, window, app);
        });
}

// Starts a drag without changing the value. Needs an index within the frame's thumbs and a finite
// range above zero, which the render code checks before attaching this.
ui::Div attach_thumb_press(ui::Div thumb, const FramePtr& frame, std::size_t index) {
    return std::move(thumb).on_mouse_down(
        ui::MouseButton::Left, [frame, index](const ui::MouseDownEvent& e, ui::Window& window, ui::App& app) {
            const SliderFrame& f = *frame;
            // The thumb sits inside the pointer area; if the press went on, press_track would move
            // the value to the pointer and replace the anchored drag.
            window.stop_propagation();
            if (const DragCallback start = f.on_drag_start) start(window, app);
            window.focus(f.focus);
            set_keyboard_thumb(f, index, app);
            const float value = f.thumbs[index];
            // The anchor records fraction, value and pointer position at the press, so that moves
            // are measured from where the thumb was grabbed and it does not jump under the
            // pointer.
            set_drag(f, DragState{index, f.thumbs, ThumbDragAnchor{fraction(value, f.span.min, f.span.max), value, e.position}},
                     app);
        });
}

ui::Div attach_thumb_actions(ui::Div thumb, const FramePtr& frame, std::size_t index) {
    for (const a11y::Action action : {a11y::Action::SetValue, a11y::Action::Increment, a11y::Action::Decrement}) {
        thumb = a11y_action(std::move(thumb), action,
                            [frame, index, action](const std::optional<a11y::ActionData>& data, ui::Window& window,
                                                   ui::App& app) {
                                const SliderFrame& f = *frame;
                                const Span& s = f.span;
                                std::vector<float> current;
                                // Several actions can arrive before the next frame, so the cell is
                                // read afresh instead of using f.thumbs. It may hold an unsnapped
                                // value, hence the snapping.
                                if (f.commit.range_own) {
                                    current = f.commit.range_own->read(app);
                                    for (float& v : current) v = snap_value(v, s.min, s.max, s.step, s.points);
                                } else if (f.commit.own) {
                                    current = {snap_value(f.commit.own->read(app), s.min, s.max, s.step, s.points)};
                                } else {
                                    // Without a cell, the list from the last action on this frame
                                    // stands in, so a second action builds on the first.
                                    current = *f.pending;
                                }
                                // The list just read may be shorter than the one this thumb was
                                // built from.
                                if (index >= current.size()) return;
                                const std::optional<float> target = action_target(action, data, current[index], s);
                                if (!target) return;
                                *f.pending = commit_thumb(f.commit, index, *target, current, window, app);
                            });
    }
    return thumb;
}

ui::AnyElement pointer_probe(const FramePtr& frame, bool listen) {
    return ui::canvas(
               [frame](ui::Bounds bounds, ui::Window&, ui::App& app) {
                   // Writes the measured bounds when they differ from the stored ones, and without
                   // a notification, so measuring does not itself ask for another frame.
                   if (frame->bounds.read(app) == bounds) return;
                   frame->bounds.update(app, [&](ui::Bounds& b) { b = bounds; });
               },
               [frame, listen](ui::Bounds, ui::Window& window, ui::App&) {
                   if (!listen) return;
                   // Registered on the window, not on the slider, so a drag goes on after the
                   // pointer has left the track.
                   window.on_mouse_event<ui::MouseMoveEvent>(
                       ui::DispatchPhase::Capture, [frame](const ui::MouseMoveEvent& e, ui::Window& w, ui::App& app) {
                           follow_move(*frame, e, w, app);
                       });
                   window.on_mouse_event<ui::MouseUpEvent>(
                       ui::DispatchPhase::Capture, [frame](const ui::MouseUpEvent& e, ui::Window& w, ui::App& app) {
                           if (e.button == ui::MouseButton::Left) release(*frame, w, app);
                       });
               })
        .absolute()
        .inset(ui::px(0));
}

}  // namespace orvane::slider
