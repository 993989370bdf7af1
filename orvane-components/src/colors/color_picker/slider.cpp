// The colour slider: a 20 px track whose ramp shows one channel's range (six hue bands, two lightness
// halves, or one gradient; flat 10 px ends from the stop positions, never from cap elements), a 16 px
// thumb that slides to each new value, the shared drag protocol, eight keys, and a live form state.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>

#include "foundation/builder_setter.hpp"
#include "foundation/label_row.hpp"

#include "orvane/components/a11y.hpp"
#include "orvane/components/anim.hpp"
#include "orvane/components/color_picker.hpp"
#include "orvane/components/focus.hpp"
#include "orvane/components/focus_visible.hpp"
#include "orvane/components/interaction.hpp"
#include "orvane/components/state.hpp"
#include "orvane/element_id.hpp"
#include "orvane/theme/provider.hpp"
#include "ui/animation.hpp"
#include "ui/window.hpp"

namespace orvane {

namespace {

// Positions are compared as fractions from 0 to 1. A difference this small counts as no move, so
// rounding noise in the value neither bumps the generation nor starts a slide.
constexpr float COLOR_SLIDER_EPSILON = std::numeric_limits<float>::epsilon();
constexpr float INSET = COLOR_SLIDER_TRACK_INSET_PX;
constexpr float SLIDER_THUMB_RIM = 3;  // the white border round the thumb

// The order of the tests matters: NaN fails the first comparison and comes out as 0, so callers
// get a number inside the track whatever goes in.
float clamp01(float v) noexcept { return v >= 0.0f ? (v <= 1.0f ? v : 1.0f) : 0.0f; }

}  // namespace

// ------------------------------------------------------------------------------------------ pure parts

float color_slider_thumb_transition_offset(float from, float to, float travel, bool vertical) noexcept {
    // Gives the shift from the thumb's final place back to where it is drawn now. The signs differ
    // because a larger value lies further right but further up. With travel 180, going from 0.2 to
    // 0.5 starts at -54 px (left of the target) when horizontal and at +54 px (below it) when
    // vertical. The shift is 0 once both fractions agree.
    return vertical ? (to - from) * travel : (from - to) * travel;
}

// The same string serves the visible readout and the text given to assistive technology, so a
// change here alters both. Only hue gets the degree sign here; any other unit has to come from the
// channel formatter.
std::string color_slider_value_text(const PickerColor& color, ColorChannel channel, ColorSpace space) {
    std::string text = format_color_channel_value(color, channel, space);
    if (channel == ColorChannel::Hue) text += "\u00B0";
    return text;
}

// Turns a pointer position into a colour in one of two ways. With an anchor (the thumb was
// gripped) the value moves by the distance dragged since the press; without one (the bare track
// was pressed) the value is read from the position itself. It returns nothing when the track has
// no usable length, and otherwise a colour plus a flag telling whether this channel differs from
// the current colour.
std::optional<PointerColor> slider_color_from_drag(const ui::Bounds& bounds, ui::Point position,
                                                   const std::optional<ColorThumbAnchor>& anchor, bool vertical,
                                                   const PickerColor& current, ColorChannel channel,
                                                   ColorSpace space) noexcept {
    // The thumb's centre travels only between the two insets, so they are taken off both ends. A
    // 200 px track with 10 px insets leaves an extent of 180, and a press 100 px from its left
    // edge gives 90 / 180 = 0.5.
    const float extent = (vertical ? bounds.size.height : bounds.size.width) - 2 * INSET;
    // Bounds are empty until the recorder has run, and a very short track gives a negative extent.
    // Written as a negated comparison, the test also turns away NaN, so the divisions below never
    // see a zero or negative extent.
    if (!(extent > 0)) return std::nullopt;
    const ChannelRange r = channel.range();
    PickerColor next;
    // Replaces one channel and keeps the rest of the current colour. The fraction is mapped into
    // the channel's own range first and then snapped, so a drag lands on the channel's steps.
    const auto write = [&](float fraction) {
        next = current.with_channel_in(channel, space, snap_color_channel(channel, r.min + fraction * (r.max - r.min)));
    };
    if (anchor) {
        // Up raises a vertical slider while window y grows downwards, hence the reversed
        // subtraction. The distance is measured from the press and added to the starting fraction,
        // not to the last value, so rounding by the snap does not add up during a long drag.
        const float delta = vertical ? anchor->start_position.y - position.y : position.x - anchor->start_position.x;
        if (delta == 0) {
            // A grip that has not moved returns the starting colour untouched. Sending it through
            // the snap could shift a value that lies between two steps, and a mere press on the
            // thumb would then change the colour.
            next = anchor->start_value;
        } else {
            write(clamp01(anchor->start_x_norm + delta / extent));
        }
    } else {
        // The distance is counted from the end that holds the minimum: the bottom of a vertical
        // track or the left of a horizontal one, each past its inset. Presses on the flat ends
        // fall outside 0 to 1 and are clamped to the minimum or maximum.
        const float reach = vertical ? bounds.origin.y + bounds.size.height - INSET - position.y
                                     : position.x - bounds.origin.x - INSET;
        write(clamp01(reach / extent));
    }
    // Only the edited channel is compared, read in the same colour space it was written in, so a
    // move within one step reports no change.
    return PointerColor{next, next.channel_in(channel, space) != current.channel_in(channel, space)};
}

// Maps the eight keys to a new colour and returns nothing for any other key, which the caller
// takes as not handled. The arrows mean the same in both orientations. Unlike a drag, the result
// is clamped but not snapped, so a value between two steps keeps its remainder when stepped.
std::optional<PickerColor> slider_color_for_key(std::string_view key, const PickerColor& color, ColorChannel channel,
                                                ColorSpace space) noexcept {
    const ChannelRange r = channel.range();
    const float step = color_channel_step(channel);
    // A page is a tenth of the range but never less than one step, so Page Up cannot move less
    // than an arrow key on a coarse channel. A range of 0 to 1 with step 0.01 gives a page of 0.1.
    const float page = std::max((r.max - r.min) / 10, step);
    const float now = color.channel_in(channel, space);
    float next = 0;
    if (key == "right" || key == "up") {
        next = now + step;
    } else if (key == "left" || key == "down") {
        next = now - step;
    } else if (key == "pageup") {
        next = now + page;
    } else if (key == "pagedown") {
        next = now - page;
    } else if (key == "home") {
        next = r.min;
    } else if (key == "end") {
        next = r.max;
    } else {
        return std::nullopt;
    }
    return color.with_channel_in(channel, space, std::clamp(next, r.min, r.max));
}

// ------------------------------------------------------------------------------------------ motion

ColorSliderThumbMotionFrame color_slider_thumb_motion(const ui::ElementId& id, float target, ui::Window& window,
                                                      ui::App& app) {
    // The position sits behind a shared pointer, so the copy of the state made below still refers
    // to the one cell that the running animation writes. The first render starts with generation 0
    // and both ends on the target, which is why a new slider appears in place without sliding in.
    auto slot = window.keyed_state<ColorSliderThumbMotion>(element_id::scoped(id, "thumb-position"), [&] {
        return ColorSliderThumbMotion{target, 0, target, std::make_shared<float>(target)};
    });
    ColorSliderThumbMotion motion = slot.read(app);
    bool write = false;
    // The generation rises once per new target and becomes part of the animation's id, so each new
    // target gets an animation of its own instead of continuing the old one.
    if (std::fabs(motion.target - target) > COLOR_SLIDER_EPSILON) {
        motion.target = target;
        ++motion.generation;
        motion.from = *motion.position;  // a new target mid-slide starts from where the thumb is drawn
        write = true;
    }
    const bool reduced = ActiveTheme::reduce_motion(app);
    // With reduced motion the start and the drawn position both jump to the target. Leaving the
    // start behind would let the old slide come back if the setting were switched off later.
    if (reduced && std::fabs(*motion.position - target) > COLOR_SLIDER_EPSILON) {
        motion.from = target;
        *motion.position = target;
        write = true;
    }
    // Written back only when something changed, and without a notify: this runs during the very
    // render that uses the new values.
    if (write) slot.update(app, [&](ColorSliderThumbMotion& m) { m = motion; });
    // Generation 0 means the target has never changed since the slider first appeared. The flag
    // stays true after a slide has ended, because the start keeps its old value until the next
    // change; the unchanged generation keeps the same animation id over those renders.
    const bool animate =
        motion.generation != 0 && !reduced && std::fabs(motion.from - target) > COLOR_SLIDER_EPSILON;
    return {id, motion.generation, motion.from, target, motion.position, animate};
}

// The wrapper already stands at the target, so this only shifts the visual back towards the old
// place and lets the shift shrink to 0. The method is const but writes the shared position cell on
// both paths; the next change of target reads its start from there.
ui::AnyElement ColorSliderThumbMotionFrame::render(ui::Div visual, float travel, bool vertical) const {
    if (!animate) {
        *position = to;
        return visual;
    }
    // The visual must be positioned relative, since the left and top offsets set on each frame
    // would otherwise not move it from its place in the wrapper. The track length and orientation
    // are captured by value because the frame object is gone by the time the animation runs.
    return ui::animate(std::move(visual).relative(), element_id::indexed(base, "thumb-position", generation),
                       ui::Animation{std::chrono::milliseconds(COLOR_SLIDER_THUMB_TRANSITION_MS), anim::ease_out},
                       [cell = position, from = from, to = to, travel, vertical](ui::Div d, float p) {
                           const float next = from + (to - from) * p;
                           *cell = next;
                           const float shift = color_slider_thumb_transition_offset(next, to, travel, vertical);
                           return vertical ? std::move(d).top(ui::px(shift)) : std::move(d).left(ui::px(shift));
                       });
}

// ------------------------------------------------------------------------------------------ builder

ColorSlider::ColorSlider(ui::ElementId id, PickerColor value, ColorChannel channel) {
    f_.id = std::move(id);
    f_.value = value;
    f_.channel = channel;
    // The number 0 is only a placeholder. Both form_field() and the render write the real channel
    // value into this shared cell before a form is meant to read it.
    f_.form_state = live_color_form_state(FormValue::number(0));
}

ColorSlider::~ColorSlider() = default;

ORVANE_BUILDER_SETTER(ColorSlider, name, ui::SharedString, name)
ORVANE_BUILDER_SETTER(ColorSlider, aria_label, ui::SharedString, aria_label)
ORVANE_BUILDER_SETTER(ColorSlider, default_value, PickerColor, default_value)
ORVANE_BUILDER_SETTER(ColorSlider, color_space, ColorSpace, color_space)
ORVANE_BUILDER_SETTER(ColorSlider, orientation, Orientation, orientation)
ORVANE_BUILDER_SETTER(ColorSlider, length, float, length)
ORVANE_BUILDER_SETTER(ColorSlider, show_label, bool, show_label)
ORVANE_BUILDER_SETTER(ColorSlider, output, ColorSliderOutputRender, output)
ORVANE_BUILDER_SETTER(ColorSlider, thumb, ColorSliderThumbRender, thumb)
ORVANE_BUILDER_SETTER(ColorSlider, is_disabled, bool, is_disabled)
ORVANE_BUILDER_SETTER(ColorSlider, on_change, OnColorChange, on_change)
ORVANE_BUILDER_SETTER(ColorSlider, on_change_end, OnColorChange, on_change_end)

#undef ORVANE_BUILDER_SETTER
#undef ORVANE_BUILDER_SETTER_PAIR

std::optional<FormField> ColorSlider::form_field() const {
    // Without a name the slider takes no part in a form. With one, the cell is filled here from
    // the starting colour, so a form that collects its fields before the first render does not
    // read the constructor's placeholder.
    if (!f_.name) return std::nullopt;
    sync_color_form_state(f_.form_state,
                          color_slider_form_value(f_.default_value.value_or(f_.value), f_.channel, f_.color_space),
                          !f_.is_disabled, false);
    return FormField::live(*f_.name, f_.form_state).is_required(false);
}

// ------------------------------------------------------------------------------------------ render

// What the parts of one render share.
struct detail::ColorSliderFrame {
    // The colour resolved for this render, whether passed in by the caller or kept by the slider
    // itself.
    PickerColor value;
    // Set when the slider keeps its own colour. Its presence alone makes the slider interactive,
    // even with no callbacks, because a change then has somewhere to go.
    std::optional<ui::Handle<PickerColor>> own;
    ui::FocusHandle focus;
    // Filled when the track is laid out and read when a pointer event arrives, so a drag is
    // measured against the track as last laid out and not as it was when the handlers were built.
    ui::Handle<ui::Bounds> bounds;
    ui::Handle<ColorDragState> drag;
    ui::Handle<bool> hovered;
    // Raw is the channel in its own units, for assistive technology and the focus ring's backdrop;
    // norm is the same value as a fraction from 0 to 1, for placing the thumb.
    float min = 0, max = 1, raw = 0, norm = 0;
    bool vertical = false;
    bool enabled = true;
    // Enabled and able to pass a change on. Enabled alone still gives focus and a hover cursor,
    // but the mouse and drag handlers are attached only when this is true.
    bool interactive = false;
    std::string value_text;
};

namespace {

using SliderFrame = detail::ColorSliderFrame;

ui::Div fill() { return ui::div().absolute().inset(ui::px(0)); }

// The colour the ramp is built from: the pure hue for a hue slider, the value for an alpha slider, the
// value made opaque otherwise (only the alpha slider shows transparency).
PickerColor display_color(const PickerColor& value, ColorChannel channel) noexcept {
    if (channel == ColorChannel::Hue) return PickerColor::hsb(value.hue(), 1, 1);
    if (channel == ColorChannel::Alpha) return value;
    return value.with_alpha(1);
}

}  // namespace

ui::AnyElement ColorSlider::render(ui::Window& window, ui::App& app) && {
    // Each piece of kept state gets an id below the slider's own, so two sliders on one page need
    // different ids or they would share value, drag and hover state.
    const auto slot = [&](const auto& name) { return element_id::scoped(f_.id, ui::SharedString(name)); };
    SliderFrame frame;
    // A default value leaves the controlled argument empty, so the colour is kept in the slider's
    // own state and the default is only its start. Without a default, the caller's value is passed
    // in on every render and remains the source.
    std::tie(frame.value, frame.own) =
        util::controlled<PickerColor>(window, app, slot("slider-value"),
                                      f_.default_value ? std::nullopt : std::optional(f_.value),
                                      f_.default_value.value_or(f_.value));
    const ChannelRange range = f_.channel.range();
    frame.min = range.min;
    frame.max = range.max;
    frame.raw = frame.value.channel_in(f_.channel, f_.color_space);
    // The clamp keeps the thumb on the track when the caller passes a colour whose channel lies
    // outside the range; the raw value stays as given.
    frame.norm = clamp01((frame.raw - frame.min) / (frame.max - frame.min));
    frame.focus = util::tab_stop_handle(slot("slider-focus"), window, app);
    frame.bounds = window.keyed_state<ui::Bounds>(slot("slider-bounds"), [] { return ui::Bounds{}; });
    frame.drag = window.keyed_state<ColorDragState>(slot("slider-dragging"), [] { return ColorDragState{ColorDragIdle{}}; });
    frame.hovered = window.keyed_state<bool>(slot("slider-thumb-hovered"), [] { return false; });
    frame.vertical = f_.orientation == Orientation::Vertical;
    frame.enabled = !f_.is_disabled;
    frame.interactive = frame.enabled && (f_.on_change || f_.on_change_end || frame.own);
    frame.value_text = color_slider_value_text(frame.value, f_.channel, f_.color_space);
    // Must follow the lines above, because it copies the resolved value, the enabled flag, the
    // own-state handle and the focus handle into the form cell.
    sync_form(frame, window, app);

    ui::Div track_element = track(frame, window, app);
    if (!f_.show_label) return ui::div().child(std::move(track_element));
    return ui::div().flex().flex_col().gap(ui::px(4)).child(label_row(frame, app)).child(std::move(track_element));
}

// The form reads the resolved colour; a reset returns to the colour of the first render.
void ColorSlider::sync_form(const SliderFrame& frame, ui::Window& window, ui::App& app) const {
    // Starts empty and is filled once, so later renders find the first colour and a reset does not
    // return to whatever was shown last.
    auto first = window.keyed_state<std::optional<PickerColor>>(element_id::scoped(f_.id, "slider-form-default"),
                                                                [] { return std::optional<PickerColor>(); });
    const std::optional<PickerColor> stored = first.read(app);
    // Read by a reset only, never by a render: no frame to ask for.
    if (!stored) first.update(app, [&](std::optional<PickerColor>& c) { c = frame.value; });
    // On the first render the copy read above is still empty, so the current colour stands in for
    // it; that is the same colour just stored.
    const PickerColor restore_color = stored.value_or(frame.value);
    const bool successful = frame.enabled;
    sync_color_form_state(f_.form_state, color_slider_form_value(frame.value, f_.channel, f_.color_space), successful,
                          false);
    // The callback lives inside the form cell, so it holds that cell weakly: a strong pointer
    // would form a cycle and the cell would never be freed. The change is reported first, then the
    // form value is rewritten at once, so a form that reads its fields right after a reset sees
    // the restored colour without waiting for another render.
    f_.form_state->restore = ui::Callback<void(ui::Window&, ui::App&)>(
        [state = std::weak_ptr<LiveFormFieldState>(f_.form_state), own = frame.own, on_change = f_.on_change,
         restore_color, channel = f_.channel, space = f_.color_space, successful](ui::Window& window, ui::App& app) {
            report_color_change(restore_color, own, on_change, window, app);
            if (const LiveFormCell cell = state.lock())
                sync_color_form_state(cell, color_slider_form_value(restore_color, channel, space), successful, false);
        });
    f_.form_state->focus = frame.focus;
}

ui::Div ColorSlider::track(const SliderFrame& frame, ui::Window& window, ui::App& app) const {
    const float w = frame.vertical ? COLOR_SLIDER_TRACK_PX : f_.length;
    const float h = frame.vertical ? f_.length : COLOR_SLIDER_TRACK_PX;
    const LayoutTheme& layout = ActiveTheme::layout(app);

    // The rounded clip trims the checkerboard and the ramp to the track's ends. The thumb is added
    // outside it, so its shadow and focus ring are not cut off at the track's edge.
    ui::Div clip = fill().rounded(INSET).overflow_hidden();
    if (f_.channel == ColorChannel::Alpha) {
        // The track's own opacity reaches the checker image too, so its cells are never dimmed twice.
        clip.bg(checker_colors(app).base).child(transparency_checker_cells(w, h, INSET, 1, app));
    }
    clip.child(ramp(frame));

    ui::Div track = ui::div().id(f_.id).relative().rounded(INSET).w(ui::px(w)).h(ui::px(h)).flex_shrink_0();
    // The order of children is the paint order: colours first, the inset shadow over them, the
    // thumb on top. The recorder shares the track's box and stores the bounds that the drag
    // resolver reads.
    track.child(color_bounds_recorder(frame.bounds))
        .child(std::move(clip))
        .child(paint_inset_shadows(fill().rounded(INSET), color_track_shadows(app), INSET))
        .child(thumb_wrapper(frame, window, app));

    const ColorChannel channel = f_.channel;
    const ColorSpace space = f_.color_space;
    const bool vertical = frame.vertical;
    // The bounds handle is captured and read on each call. Capturing the bounds themselves would
    // measure with stale numbers after a resize or scroll during a drag.
    const ColorResolver resolve = [bounds = frame.bounds, vertical, channel, space](
                                      ui::Point p, const std::optional<ColorThumbAnchor>& anchor,
                                      const PickerColor& current, ui::App& app) {
        return slider_color_from_drag(bounds.read(app), p, anchor, vertical, current, channel, space);
    };
    const ColorDragWiring wiring{frame.drag, frame.focus, resolve, frame.own, f_.on_change, f_.on_change_end};
    if (frame.interactive) track.child(color_drag_listeners(wiring));

    if (!frame.enabled) {
        // Dimmed as a whole: neither the ramp's pieces nor the thumb show what lies under them.
        track.opacity(layout.disabled_opacity).layered();
    } else {
        track.cursor(util::interactive_cursor(app)).track_focus(frame.focus).key_context("ColorSlider");
        track.on_key_down([value = frame.value, own = frame.own, channel, space, on_change = f_.on_change,
                           on_change_end = f_.on_change_end](const ui::KeyDownEvent& e, ui::Window& window,
                                                              ui::App& app) {
            // The key steps from the colour of the render that built this handler. A step that
            // changes nothing, such as End at the maximum, reports neither a change nor an end of
            // change.
            const std::optional<PickerColor> next = slider_color_for_key(e.keystroke.key.view(), value, channel, space);
            if (next && *next != value) report_color_step(*next, own, on_change, on_change_end, window, app);
        });
        if (frame.interactive) track = attach_color_surface_mouse_down(std::move(track), wiring, frame.value);
    }

    // The accessible name falls back from the explicit label to the form name and then to the
    // channel's localized label, so the slider is announced with some name even when the caller
    // sets none.
    const ui::SharedString name = f_.aria_label ? *f_.aria_label : f_.name ? *f_.name : f_.channel.localized_label(app);
    track = a11y_named(std::move(track), a11y::Role::Slider, a11y::Name::labelled(name));
    // Minimum, maximum and current value are all in the channel's own units, matching the step.
    // Passing the 0 to 1 fraction here would contradict both the range and the text.
    track = a11y_range(std::move(track), a11y::Range(frame.min, frame.max, frame.raw)
                                             .step(color_channel_step(f_.channel))
                                             .text(ui::SharedString(frame.value_text)));
    track = a11y_orientation(std::move(track), f_.orientation);
    if (frame.enabled) track = util::record_focus_bounds(std::move(track), frame.focus, window, app);
    return track;
}

ui::Div ColorSlider::ramp(const SliderFrame& frame) const {
    // The ramp's first and last colours are held flat as far as the thumb's centre cannot go, so
    // the colour under the centre matches the value. For a length of 200 the stops lie at 0.05 and
    // 0.95. The cap of 0.45 keeps the first stop before the last on very short tracks, and the
    // inner maximum avoids dividing by zero.
    const float f = std::clamp(INSET / std::max(f_.length, 1.0f), 0.0f, 0.45f);
    const PickerColor display = display_color(frame.value, f_.channel);
    ui::Div ramp = fill().rounded(INSET);
    switch (f_.channel) {
        case ColorChannel::Lightness: {
            const auto [black, middle, white] =
                lightness_gradient_colors(display, f_.color_space, frame.min, frame.max);
            return std::move(ramp).child(three_stop_gradient(frame.vertical, black, middle, white, INSET, f));
        }
        case ColorChannel::Hue:
            // Hue is a circle whose two ends are the same colour, so a single gradient between the
            // minimum and the maximum would show no hues in between.
            return std::move(ramp).child(hue_gradient(display, f_.color_space, frame.vertical, INSET, f));
        case ColorChannel::Saturation:
        case ColorChannel::Brightness:
        case ColorChannel::Alpha:
        case ColorChannel::Red:
        case ColorChannel::Green:
        case ColorChannel::Blue:
            // The remaining channels share the two-colour gradient below. Naming them one by one
            // instead of using a default lets the compiler warn when a new channel is added
            // without a choice here.
            break;
    }
    // Both ends keep the other channels of the displayed colour, so the ramp shows what moving
    // this one channel would do and is rebuilt when the others change.
    const ui::Hsla start = display.with_channel_in(f_.channel, f_.color_space, frame.min).to_hsla();
    const ui::Hsla end = display.with_channel_in(f_.channel, f_.color_space, frame.max).to_hsla();
    // The gradient has to run the same way as the thumb: from left to right, or from bottom to top
    // when vertical. Changing the angle alone would leave the thumb over the wrong colour.
    return std::move(ramp).bg(ui::Background::linear_gradient(frame.vertical ? 0 : 90, start, f, end, 1 - f));
}

ui::AnyElement ColorSlider::thumb_wrapper(const SliderFrame& frame, ui::Window& window, ui::App& app) const {
    ColorSliderThumbState state;
    // The thumb shows the colour without transparency, even on an alpha slider, so it stays
    // readable at alpha 0.
    state.color = frame.value.with_alpha(1);
    state.is_disabled = !frame.enabled;
    // A disabled slider keeps the default flags, so hover or drag state left over from before it
    // was disabled does not show, nor does it reach a custom thumb.
    if (frame.enabled) {
        state.is_dragging = std::holds_alternative<ColorDragActive>(frame.drag.read(app));
        state.is_hovered = frame.hovered.read(app);
        state.is_focused = frame.focus.is_focused(window);
        state.is_focus_visible = state.is_focused && util::focus_visible(app);
    }
    const float travel = std::max(f_.length - 2 * INSET, 0.0f);
    const float half = COLOR_SLIDER_THUMB_PX / 2;
    // This is the thumb's leading edge, hence the subtracted half. For length 200 and norm 0.25,
    // travel is 180: horizontally 10 + 45 - 8 = 47, and vertically, where the maximum is at the
    // top, 10 + 135 - 8 = 137.
    const float offset = INSET + travel * (frame.vertical ? 1 - frame.norm : frame.norm) - half;
    const float across = (COLOR_SLIDER_TRACK_PX - COLOR_SLIDER_THUMB_PX) / 2;
    const ui::ElementId thumb_id = element_id::scoped(f_.id, "slider-thumb");

    const ui::Hsla fill_color = frame.enabled ? state.color.to_hsla() : ActiveTheme::role(app, Color::Default).color;
    ui::Div surface = ui::div()
                          .relative()
                          .size(ui::px(COLOR_SLIDER_THUMB_PX))
                          .flex_shrink_0()
                          .rounded(COLOR_SLIDER_THUMB_PX)
                          .border(SLIDER_THUMB_RIM)
                          .border_color(ui::white())
                          .bg(fill_color);
    // A custom renderer adds content inside the standard thumb and does not replace it; size, rim,
    // fill and shadows stay the same.
    if (f_.thumb) surface.child(f_.thumb(state));
    const std::vector<ColorShadow> shadows = color_thumb_shadows(app);
    surface = paint_inset_shadows(std::move(surface), shadows, COLOR_SLIDER_THUMB_PX);
    const ColorFocusRingMotionFrame ring =
        color_focus_ring_motion(thumb_id, state.is_focus_visible, window, app);
    // The ring must stand out from what the track shows under the thumb.
    std::optional<ui::Hsla> under;
    // Worked out only while the ring is drawn. It starts from the ramp's display colour, not the
    // plain value, because on a hue slider the track shows the pure hue.
    if (ring.shows())
        under = display_color(frame.value, f_.channel)
                    .with_channel_in(f_.channel, f_.color_space, frame.raw)
                    .to_hsla();
    ui::Div visual = ui::div()
                         .size(ui::px(COLOR_SLIDER_THUMB_PX))
                         .flex()
                         .items_center()
                         .justify_center()
                         .child(ring.render(std::move(surface), outer_shadows(shadows), COLOR_SLIDER_THUMB_PX,
                                            true, app, under, SLIDER_THUMB_RIM));

    // The wrapper jumps straight to the final place and carries the hover and press handlers; only
    // the visual inside it slides. During a slide the two can therefore be apart.
    ui::Div wrapper = ui::div().id(thumb_id).absolute().size(ui::px(COLOR_SLIDER_THUMB_PX));
    if (frame.vertical) {
        wrapper.left(ui::px(across)).top(ui::px(offset));
    } else {
        wrapper.top(ui::px(across)).left(ui::px(offset));
    }
    const ColorSliderThumbMotionFrame motion = color_slider_thumb_motion(f_.id, frame.norm, window, app);
    wrapper.child(motion.render(std::move(visual), travel, frame.vertical));
    if (frame.enabled) {
        wrapper.cursor(state.is_dragging ? ui::CursorStyle::ClosedHand : ui::CursorStyle::OpenHand);
        wrapper.on_hover([hovered = frame.hovered](bool over, ui::Window&, ui::App& app) {
            hovered.update(app, [&](bool& h, ui::Context<bool>& cx) {
                // Redraws only when the hover state really flips, so repeated reports of the same
                // state cost no frame.
                if (h == over) return;
                h = over;
                cx.notify();
            });
        });
    }
    // The press carries the fraction and colour of this render as the anchor, so a drag from the
    // thumb moves relative to the grip and the thumb does not jump to centre itself under the
    // pointer.
    if (frame.interactive)
        wrapper = attach_color_thumb_mouse_down(std::move(wrapper), frame.drag, frame.focus,
                                                {frame.norm, 0, frame.value, {}});
    return wrapper;
}

ui::Div ColorSlider::label_row(const SliderFrame& frame, ui::App& app) const {
    const ThemeColors& colors = ActiveTheme::colors(app);
    ui::AnyElement readout = f_.output ? f_.output(frame.value, ui::SharedString(frame.value_text))
                                       : ui::AnyElement(ui::div().text_color(colors.muted).child(
                                             ui::SharedString(frame.value_text)));
    // The qualified name calls the shared helper in the slider namespace; unqualified, it would
    // find this method instead.
    ui::Div row = slider::label_row(frame.vertical);
    // Only a horizontal slider ties the row to the track's length, which puts the label and
    // readout over its two ends. In a vertical one the length is a height and says nothing about
    // the row's width.
    if (!frame.vertical) row.w(ui::px(f_.length));
    return std::move(row)
        .child(ui::div().text_color(colors.foreground).child(f_.channel.localized_label(app)))
        .child(ui::div()
                   .font_features(util::tabular_font_features())
                   .when(!frame.enabled, [&](ui::Div d) {
                       // Only the readout is dimmed here; the channel label keeps its full colour
                       // when the slider is disabled.
                       return std::move(d).opacity(ActiveTheme::layout(app).disabled_opacity);
                   })
                   .child(std::move(readout)));
}

}  // namespace orvane
