/*
 * Renders an on/off switch with animated thumb and track, and a group that lays out several items.
 * `render` settles the value, derives sizes from `geometry`, and asks the motion functions how
 * this frame should move; it then stacks track, thumb, focus ring, row and messages from the
 * inside out. Each motion keeps a record in the window's keyed state, with a shared cell holding
 * the value last drawn. The animation writes that cell as it runs and the next change starts from
 * it, so reversing a switch halfway doesn't make it jump. A click writes the stored value, if the
 * switch has one, and then calls the caller's callback.
 */
#include "orvane/components/switch.hpp"

#include "foundation/builder_setter.hpp"

#include <bit>
#include <cmath>
#include <limits>

#include "orvane/color_math.hpp"
#include "orvane/components/a11y.hpp"
#include "orvane/components/field.hpp"
#include "orvane/components/focus.hpp"
#include "orvane/components/focus_ring.hpp"
#include "orvane/components/group_edge.hpp"
#include "orvane/components/interaction.hpp"
#include "orvane/components/state.hpp"
#include "orvane/element_id.hpp"
#include "orvane/theme/metrics.hpp"
#include "orvane/theme/provider.hpp"
#include "ui/animation.hpp"
#include "ui/text/text_elements.hpp"
#include "ui/window.hpp"

#include "flag_field.hpp"
#include "selection_parts.hpp"

namespace orvane {

namespace switch_ {

// Works out the sizes unscaled and multiplies each by `scale` at the end, so proportions hold at
// any scale. For `Md` at scale 1 the track is 40 by 20, the thumb 22 by 16 and the travel 14.
Geometry geometry(Size size, float scale) noexcept {
    // These starting values are the ones for `Md`, which is why its case below only breaks.
    float width = 40, height = 20, track_radius = 12, thumb_radius = 8;
    switch (size) {
        case Size::Sm:
            width = 32, height = 16, track_radius = 8, thumb_radius = 6;
            break;
        case Size::Md:
            break;
        case Size::Lg:
            width = 48, height = 24, track_radius = 12, thumb_radius = 12;
            break;
    }
    // Takes off the inset of 2 above and below the thumb.
    const float thumb_height = height - 4;
    const float thumb_width = thumb_height * 1.375f;
    Geometry g;
    g.track_width = width * scale;
    g.track_height = height * scale;
    g.track_radius = track_radius * scale;
    g.thumb_width = thumb_width * scale;
    g.thumb_height = thumb_height * scale;
    g.thumb_radius = thumb_radius * scale;
    g.inset = 2 * scale;
    // What is left of the width after the thumb and an inset of 2 at each end: 48 - 27.5 - 4 =
    // 16.5 for `Lg`, 32 - 16.5 - 4 = 11.5 for `Sm`.
    g.travel = (width - thumb_width - 4) * scale;
    return g;
}

}  // namespace switch_

namespace {

constexpr float SWITCH_EPSILON = std::numeric_limits<float>::epsilon();

bool same_color(const ui::Hsla& a, const ui::Hsla& b) noexcept { return anim::same_value(a, b); }

}  // namespace

// ------------------------------------------------------------------------------------------ motions

ThumbMotionFrame thumb_motion(const ui::ElementId& id, bool selected, ui::Window& window, ui::App& app) {
    // Positions are fractions of the travel, 0 for off and 1 for on, so a stored one stays valid
    // when the size or scale changes.
    const float target = selected ? 1.0f : 0.0f;
    // A new record starts at the target with generation 0, so a switch that first appears on is
    // drawn on and doesn't slide there.
    auto slot = window.keyed_state<ThumbMotion>(element_id::scoped(id, "thumb-motion"), [&] {
        return ThumbMotion{selected, 0, target, std::make_shared<float>(target)};
    });
    // A copy, but its `position` still points to the same float as the stored record, so writes
    // through it are seen at once, without the slot update below.
    ThumbMotion record = slot.read(app);
    bool changed = false;
    if (record.selected != selected) {
        record.selected = selected;
        // The generation is part of the animation's id in `render`; a new number makes the slide
        // start from its beginning.
        record.generation += 1;
        // Starts at the place last drawn, not at the opposite end. Switched off when 0.6 of the
        // way over, the thumb slides from 0.6 back to 0.
        record.from = *record.position;
        changed = true;
    }
    const bool reduced = ActiveTheme::reduce_motion(app);
    // With reduced motion the thumb jumps. `from` is set to the target as well, so the skipped
    // slide doesn't play if motion is allowed again later.
    if (reduced && std::fabs(*record.position - target) > SWITCH_EPSILON) {
        record.from = target;
        *record.position = target;
        changed = true;
    }
    // The slot is written only after a change, so a frame in which nothing happened leaves the
    // state untouched.
    if (changed) slot.update(app, [&](ThumbMotion& stored) { stored = record; });
    // This compares `from`, which stays put during the slide, so the result remains true after the
    // thumb has arrived and the same generation goes on being drawn. `color_motion` compares the
    // live value instead.
    const bool animate =
        record.generation != 0 && !reduced && std::fabs(record.from - target) > SWITCH_EPSILON;
    return ThumbMotionFrame{id, record.generation, record.from, target, record.position, animate};
}

ui::AnyElement ThumbMotionFrame::render(ui::Div slot, float travel) const {
    // At rest the cell is still set to the end value, because the next toggle reads its starting
    // point from there.
    if (!animate) {
        *position = to;
        return std::move(slot).ml(ui::px(travel * to));
    }
    // The callback captures the shared cell and plain numbers, so it doesn't depend on this frame
    // object once the element is returned.
    return ui::animate(std::move(slot), element_id::indexed(base, "thumb-slide", generation),
                       ui::Animation{std::chrono::milliseconds(switch_::THUMB_TRANSITION_MS),
                                     anim::easing(Curve::OutFluid)},
                       [cell = position, from = from, to = to, travel](ui::Div d, float p) {
                           // From 0.6 to 0 at progress 0.5 this gives 0.3, which over a travel of
                           // 14 is a margin of 4.2 pixels. The fraction, not the pixels, goes into
                           // the cell for the next toggle to start from.
                           const float fraction = from + (to - from) * p;
                           *cell = fraction;
                           return std::move(d).ml(ui::px(travel * fraction));
                       });
}

// The colour counterpart of `thumb_motion`, shared by track and thumb. `state_key` selects the
// stored record, so two motions on the same `id` need different keys or they would overwrite each
// other's target.
TrackMotionFrame color_motion(const ui::ElementId& id, ui::Hsla target, std::string_view state_key,
                              std::string_view animation_key, std::uint64_t duration_ms, Curve curve,
                              ui::Window& window, ui::App& app) {
    auto slot = window.keyed_state<TrackMotion>(element_id::scoped(id, ui::SharedString(state_key)), [&] {
        return TrackMotion{target, 0, target, std::make_shared<ui::Hsla>(target)};
    });
    TrackMotion record = slot.read(app);
    bool changed = false;
    // Any new target starts a new run, so hovering, toggling and a theme change all ease. The run
    // begins at the colour last drawn, also when the previous one was cut short.
    if (!same_color(record.target, target)) {
        record.target = target;
        record.generation += 1;
        record.from = *record.color;
        changed = true;
    }
    const bool reduced = ActiveTheme::reduce_motion(app);
    // Reduced motion goes straight to the target and drops the starting colour, so no leftover
    // fade plays later.
    if (reduced && !same_color(*record.color, target)) {
        record.from = target;
        *record.color = target;
        changed = true;
    }
    if (changed) slot.update(app, [&](TrackMotion& stored) { stored = record; });
    // Tests the live colour, so once a fade has written its target into the cell, the next render
    // draws a plain background with no animation.
    const bool animate = !reduced && record.generation != 0 && !same_color(*record.color, target);
    return TrackMotionFrame{id, record.generation, record.from, target, record.color, animation_key, duration_ms,
                            curve, animate};
}

// Track and thumb pass different state and animation keys, which lets both motions run on the
// switch's one id.
TrackMotionFrame track_motion(const ui::ElementId& id, ui::Hsla target, ui::Window& window, ui::App& app) {
    return color_motion(id, target, "track-motion", "track-background", switch_::TRACK_TRANSITION_MS, Curve::Smooth,
                        window, app);
}

TrackMotionFrame thumb_color_motion(const ui::ElementId& id, ui::Hsla target, ui::Window& window, ui::App& app) {
    return color_motion(id, target, "thumb-color-motion", "thumb-background", switch_::THUMB_COLOR_TRANSITION_MS,
                        Curve::Out, window, app);
}

// Works like the thumb's `render`: at rest it sets the cell and the plain background, otherwise it
// animates under an id that includes the generation.
ui::AnyElement TrackMotionFrame::render(ui::Div fill) const {
    if (!animate) {
        *color = to;
        return std::move(fill).bg(to);
    }
    return ui::animate(std::move(fill), element_id::indexed(base, ui::SharedString(animation_key), generation),
                       ui::Animation{std::chrono::milliseconds(duration_ms), anim::easing(curve)},
                       [cell = color, from = from, to = to](ui::Div d, float p) {
                           // Blends in the Oklab space, where the steps between two colours look
                           // more even than in HSL. The blend is stored before it is drawn, so an
                           // interruption continues from what is on screen.
                           const ui::Hsla c = mix_oklab(from, to, p);
                           *cell = c;
                           return std::move(d).bg(c);
                       });
}

// ------------------------------------------------------------------------------------------ builder

Switch::Switch(ui::ElementId id) {
    f_.id = std::move(id);
    // One cell per builder, shared by pointer with the form; it holds an off flag until a value is
    // known.
    f_.form_state = std::make_shared<LiveFormFieldState>();
    f_.form_state->value = FormValue::flag(false);
}

Switch::~Switch() = default;

Switch& Switch::operator=(Switch&&) noexcept = default;

ui::AnyElement Switch::text_element(ui::SharedString text) { return ui::Text(std::move(text)); }

// The public names differ from the fields here: `is_selected` sets `checked` and
// `default_selected` sets `default_checked`. `on_change` and `on_press` set the same field, so the
// later call replaces the earlier one.
ORVANE_BUILDER_SETTER(Switch, is_selected, bool, checked)
ORVANE_BUILDER_SETTER(Switch, default_selected, bool, default_checked)
ORVANE_BUILDER_SETTER(Switch, on_change, SwitchChange, on_change)
ORVANE_BUILDER_SETTER(Switch, on_press, SwitchChange, on_change)
ORVANE_BUILDER_SETTER(Switch, size, Size, size)
ORVANE_BUILDER_SETTER(Switch, text_size, float, text_size)
ORVANE_BUILDER_SETTER(Switch, hover_bg, ui::Hsla, hover_bg)
ORVANE_BUILDER_SETTER(Switch, is_disabled, bool, is_disabled)
ORVANE_BUILDER_SETTER(Switch, is_read_only, bool, is_read_only)
ORVANE_BUILDER_SETTER(Switch, is_required, bool, is_required)
ORVANE_BUILDER_SETTER(Switch, is_invalid, bool, is_invalid)
ORVANE_BUILDER_SETTER(Switch, validation_errors, Messages, validation_errors)
ORVANE_BUILDER_SETTER(Switch, validation_behavior, ValidationBehavior, validation_behavior)
ORVANE_BUILDER_SETTER(Switch, name, ui::SharedString, name)
ORVANE_BUILDER_SETTER_PAIR(Switch, value, ui::SharedString, value)
ORVANE_BUILDER_SETTER(Switch, aria_label, ui::SharedString, aria_label)
ORVANE_BUILDER_SETTER(Switch, description, ui::SharedString, description)
ORVANE_BUILDER_SETTER(Switch, content, SwitchContent, content)
ORVANE_BUILDER_SETTER(Switch, label_first, bool, label_first)

Switch&& Switch::control_scale(float scale) && {
    // Zero, negative, infinite and NaN scales are ignored and the previous scale stays, since
    // `geometry` multiplies every size by it.
    if (std::isfinite(scale) && scale > 0) f_.control_scale = scale;
    return std::move(*this);
}

Switch&& Switch::recipe(ui::SharedString name) && {
    // Names add up over repeated calls and keep their order; `render` hands the whole list to the
    // theme to look up the corner radius.
    f_.recipes.push_back(std::move(name));
    return std::move(*this);
}

std::optional<FormField> Switch::form_field() const { return flag_field::form_field(f_, std::nullopt); }

// ------------------------------------------------------------------------------------------ render

namespace {

// The thumb's colour: the accent's foreground when on, white when off, a faint default foreground
// when off and disabled.
ui::Hsla thumb_color(bool on, bool disabled, const ThemeColors& colors) {
    // On is tested before disabled, so a disabled switch that is on keeps its colour here and is
    // dimmed by `thumb_layer`.
    if (on) return colors.accent.foreground;
    if (!disabled) return white();
    // A copy of the theme colour, whose alpha is replaced outright, not multiplied.
    ui::Hsla c = colors.default_.foreground;
    c.a = 0.2f;
    return c;
}

// What an untinted glyph in the thumb is drawn in: the accent when on (the glyph reads as the track
// seen through the thumb), else black or white against the thumb. The page's foreground it would
// otherwise take is white in the dark theme, on a white thumb.
ui::Hsla thumb_glyph_color(bool on, ui::Hsla thumb, const ThemeColors& colors) {
    return on ? colors.accent.color : contrast_foreground(thumb);
}

// The track: its resting colour under the fill layer that eases to `fill`. Track, fill and thumb each
// carry the corners, because the track clips rectangularly.
ui::Div track_layer(const ui::ElementId& id, const switch_::Geometry& g, const util::SxCorners& corners, ui::Hsla base,
                    const TrackMotionFrame& fill, bool enabled, const ui::App& app) {
    // The horizontal padding is the inset the thumb rests at when off; the thumb's own margin adds
    // the travel to it.
    ui::Div track = ui::div()
                        .id(element_id::scoped(id, "control"))
                        .relative()
                        .w(ui::px(g.track_width))
                        .h(ui::px(g.track_height))
                        .rounded(g.track_radius)
                        .overflow_hidden()
                        .bg(base)
                        .flex()
                        .flex_row()
                        .items_center()
                        .px(ui::px(g.inset));
    track = util::round_sx_corners(std::move(track), corners);
    if (enabled) track = util::cursor_interactive(std::move(track), app);
    // Positioned absolutely, so the fill takes no room in the flex row and doesn't push the thumb.
    // It is added here, before `render` adds the thumb, and so lies beneath it.
    ui::Div layer = util::round_sx_corners(ui::div().absolute().inset(ui::px(0)).rounded(g.track_radius), corners);
    return std::move(track).child(fill.render(std::move(layer)));
}

// The thumb, without its colour: its shadow (a raised one when on, dimmed when disabled) and glyph.
ui::Div thumb_layer(const switch_::Geometry& g, const util::SxCorners& corners, bool on, bool disabled,
                    std::optional<ui::AnyElement> glyph, const LayoutTheme& layout) {
    ui::Div thumb = ui::div()
                        .w(ui::px(g.thumb_width))
                        .h(ui::px(g.thumb_height))
                        .rounded(g.thumb_radius)
                        .flex_shrink_0()
                        .flex()
                        .items_center()
                        .justify_center();
    thumb = util::round_sx_corners(std::move(thumb), corners);
    // A thumb that is on has a fixed set of three shadows and ignores the theme's; one that is off
    // takes the theme's field shadow, if there is one.
    if (on) {
        if (disabled) thumb.opacity(0.4f);
        const auto black = [](float a) { return ui::Hsla{0, 0, 0, a}; };
        thumb.shadow(ui::BoxShadows{
            {black(0.02f), {0, 0}, 5, 0}, {black(0.06f), {0, 2}, 10, 0}, {black(0.3f), {0, 0}, 1, 0}});
    } else if (!layout.field_shadow.empty()) {
        thumb.shadow(ui::BoxShadows(layout.field_shadow));
    }
    if (glyph) thumb.child(std::move(*glyph));
    return thumb;
}

// The focus ring hangs outside the track's clip, on an unclipped carrier; a scaled control keeps the
// unscaled footprint.
ui::Div ring_carrier(ui::Div track, const ui::FocusHandle& focus, bool enabled, float scale, Size size,
                     float track_radius, const util::SxCorners& corners, ui::Window& window, ui::App& app) {
    // A radius comes back only when one value fits the ring. Without it the ring goes on the track
    // itself, which has the separate corners; with it, on the carrier.
    const std::optional<float> ring_radius = uniform_ring_radius(std::nullopt, track_radius, corners);
    if (enabled && !ring_radius) track = util::ring_if_focused(std::move(track), focus, true, {}, window, app);
    ui::Div carrier = ui::div().relative().flex_shrink_0().child(std::move(track));
    if (enabled && ring_radius) {
        carrier = util::ring_overlay_if_focused(std::move(carrier), focus, true, *ring_radius, {}, window, app);
    }
    // At scale 1 the carrier already has the right footprint. Otherwise it is centred in a box of
    // the unscaled size: an `Md` track at scale 1.5 is 60 by 30 in a box of 40 by 20, so it
    // overhangs and its neighbours don't move.
    if (std::fabs(scale - 1.0f) <= SWITCH_EPSILON) return carrier;
    const switch_::Geometry unscaled = switch_::geometry(size, 1.0f);
    return ui::div()
        .flex()
        .items_center()
        .justify_center()
        .flex_shrink_0()
        .w(ui::px(unscaled.track_width))
        .h(ui::px(unscaled.track_height))
        .child(std::move(carrier));
}

}  // namespace

ui::AnyElement Switch::render(ui::Window& window, ui::App& app) && {
    const ui::ElementId& id = f_.id;
    auto [on, own] =
        util::controlled<bool>(window, app, element_id::scoped(id, "checked"), f_.checked, f_.default_checked);
    // Comes after `controlled`, since restoring the form needs the handle that holds the value, if
    // there is one.
    flag_field::bind_restore(f_, own);
    const ui::FocusHandle focus = util::tab_stop_handle(element_id::scoped(id, "focus"), window, app);
    f_.form_state->focus = focus;
    const auto interaction = util::interaction(element_id::scoped(id, "interaction"), window, app);
    const util::Interaction pair = interaction.read(app);
    const ThumbMotionFrame thumb_frame = thumb_motion(id, on, window, app);
    // `shown` is the validity the rest of the frame draws and announces; `display` is kept for the
    // click handler, which commits through it.
    auto [display, shown] = flag_field::check(f_, on, std::nullopt, window, app);

    const switch_::Geometry g = switch_::geometry(f_.size, f_.control_scale);
    const ThemeColors& colors = ActiveTheme::colors(app);
    const std::optional<float> style_radius =
        ActiveTheme::theme(app).components.switch_.resolve_named("switch", f_.recipes).radius;
    // Corners set in the caller's styles win, the theme's recipe radius fills the ones left open,
    // and any still open keep the radius from `geometry`.
    const util::SxCorners corners = util::fill_unspecified_corners(util::sx_radius(sx_slot()), style_radius);
    const bool enabled = !f_.is_disabled;

    const RoleColor& role = on ? colors.accent : colors.default_;
    // A read-only switch shows no hover colour, though its interaction is still tracked.
    const bool hot = enabled && !f_.is_read_only && (pair.hovered || pair.pressed);
    const ui::Hsla fill = hot ? f_.hover_bg.value_or(role.hover()) : role.color;
    // The track gets the plain role colour at once while the fill above it eases, so the fill is
    // what shows the change.
    ui::Div track = track_layer(id, g, corners, role.color, track_motion(id, fill, window, app), enabled, app);
    const ui::Hsla thumb_fill = thumb_color(on, f_.is_disabled, colors);
    const TrackMotionFrame thumb_colors = thumb_color_motion(id, thumb_fill, window, app);
    // Moves the glyph for the current state out of the builder, which is spent after this call.
    ui::Div thumb = thumb_layer(g, corners, on, f_.is_disabled, std::move(on ? f_.thumb_on : f_.thumb_off),
                                ActiveTheme::layout(app))
                        .text_color(thumb_glyph_color(on, thumb_fill, colors));
    // Two nested elements because two animations run at once: the inner thumb fades its colour
    // while this slot carries the moving margin. The fixed size keeps the slot equal to the thumb.
    ui::Div thumb_slot = ui::div()
                             .w(ui::px(g.thumb_width))
                             .h(ui::px(g.thumb_height))
                             .flex_shrink_0()
                             .child(thumb_colors.render(std::move(thumb)));
    track.child(thumb_frame.render(std::move(thumb_slot), g.travel));
    // The track clips and holds its size, so its invalid outline lies over it, inside its edge.
    if (shown.is_invalid) {
        track.child(util::round_sx_corners(
            util::blocked_outline(ui::div().absolute().inset(ui::px(0)).rounded(g.track_radius), app), corners));
    }
    ui::Div control = ring_carrier(std::move(track), focus, enabled, f_.control_scale, f_.size, g.track_radius, corners,
                                   window, app);

    ui::Div row = switch_row(std::move(control), on, pair, focus, shown, window, app);
    if (enabled) row = util::track_interaction(std::move(row), interaction);
    // With neither a stored value nor a callback a click could change nothing, so no handler is
    // attached.
    if (enabled && !f_.is_read_only && (own || f_.on_change)) {
        row.on_click([display, own = own, on_change = f_.on_change, on = on](const ui::ClickEvent&,
                                                                             ui::Window& w, ui::App& app) {
            // Queued before the value changes and before the caller's code runs.
            validation::queue_commit(display, app);
            if (own) {
                own->update(app, [&](bool& v, ui::Context<bool>& c) {
                    // Sets the opposite of the value this frame drew instead of flipping the
                    // stored one, so the stored value and the one given to `on_change` agree.
                    v = !on;
                    c.notify();
                });
            }
            if (on_change) on_change(!on, w, app);
        });
    }
    if (enabled) row = util::record_focus_bounds(std::move(row), focus, window, app);
    return with_messages(std::move(row), shown, window, app);
}

// The row: the control and, before or after it, the label or the caller's content; the switch's
// accessibility node and tab stop.
ui::Div Switch::switch_row(ui::Div control, bool on, const util::Interaction& pair, const ui::FocusHandle& focus,
                           const Validity& shown, ui::Window& window, ui::App& app) {
    const float text_size = f_.text_size.value_or(14.0f);
    // Without a custom text size the line height is 20; with one it is looked up for that size,
    // and 20 is the fallback.
    const float line_height = f_.text_size ? util::leading_for(text_size).value_or(20.0f) : 20.0f;
    ui::Div row = control_row(ui::div(), 12, text_size, line_height).id(f_.id);
    // An explicit `aria_label` replaces the visible label's text as the accessible name.
    const a11y::Name name = a11y::Name::field(f_.aria_label ? f_.aria_label : f_.label_text, f_.description, shown);
    row = a11y_checked(a11y_named(std::move(row), a11y::Role::Switch, name), on, false);
    if (!f_.is_disabled) row = util::cursor_interactive(std::move(row).track_focus(focus), app);

    std::optional<ui::AnyElement> beside;
    // The caller's content takes the place of the label altogether, so it must draw any required
    // mark itself from the state it is given.
    if (f_.content) {
        SwitchState state;
        state.is_selected = on;
        state.is_hovered = pair.hovered;
        state.is_pressed = pair.pressed;
        state.is_focused = focus.is_focused(window);
        // Set only together with focus, so content can tell keyboard-style focus from a plain
        // click.
        state.is_focus_visible = state.is_focused && util::focus_visible(app);
        state.is_disabled = f_.is_disabled;
        state.is_read_only = f_.is_read_only;
        state.is_invalid = shown.is_invalid;
        state.is_required = f_.is_required;
        beside.emplace(f_.content(state));
    } else if (f_.label) {
        // The label element is moved out of the builder, so it can be placed only once; exactly
        // one of the two checks below adds it.
        beside.emplace(label_row(std::move(*f_.label), f_.is_required, shown.is_invalid, text_size, line_height, app));
    }
    if (beside && f_.label_first) row.child(std::move(*beside));
    row.child(std::move(control));
    if (beside && !f_.label_first) row.child(std::move(*beside));
    return row;
}

// The row above its description and error message, indented past the control; dimmed when disabled.
ui::AnyElement Switch::with_messages(ui::Div row, const Validity& shown, ui::Window& window, ui::App& app) {
    // Uses the unscaled track width because `ring_carrier` keeps that footprint at any scale. The
    // 12 is the row's gap, so for `Md` the text starts at 40 + 12 = 52, under the label.
    const float indent = switch_::geometry(f_.size, 1.0f).track_width + 12;
    ui::Div root = ui::div().flex().flex_col().gap(ui::px(4)).child(std::move(row));
    // Dims the whole column, so the row, the description and the message fade together.
    if (f_.is_disabled) root.opacity(ActiveTheme::layout(app).disabled_opacity).layered();
    if (f_.description) {
        root.child(ui::div().pl(ui::px(indent)).child(Description(*f_.description)));
    }
    if (auto message = util::blocked_message(f_.id, shown, indent, window, app)) root.child(std::move(*message));
    return util::apply_sx(std::move(root), sx_slot());
}

// ------------------------------------------------------------------------------------------ group

SwitchGroup::~SwitchGroup() = default;

SwitchGroup& SwitchGroup::operator=(SwitchGroup&&) noexcept = default;

ORVANE_BUILDER_SETTER(SwitchGroup, orientation, Orientation, orientation)

#undef ORVANE_BUILDER_SETTER
#undef ORVANE_BUILDER_SETTER_PAIR

ui::AnyElement SwitchGroup::render(ui::Window&, ui::App&) && {
    ui::Div items = ui::div().flex().gap(ui::px(16));
    if (f_.orientation.is_horizontal())
        items.flex_row();
    else
        items.flex_col();
    // Items are moved out of the group in the order they were added, which is why `render` can be
    // called only on an expiring group.
    for (ui::AnyElement& item : f_.items) items.child(std::move(item));
    ui::Div root = ui::div().flex().flex_col().gap(ui::px(24)).child(std::move(items));
    // The caller's styles reach the outer column; the items' own direction and gap sit on the
    // inner element and aren't replaced by them.
    return util::apply_sx(std::move(root), sx_slot());
}

}  // namespace orvane
