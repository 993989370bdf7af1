/*
 * Draws a checkbox and a group of checkboxes and keeps their form state current. Checkbox::render
 * settles the checked value, binds reset and validation, and then works outwards: control stacks
 * the layers of the box, checkbox_row adds the label and accessibility, and with_messages puts
 * text beneath. Keyed tweens drive the layers, and their cells are written as the animations run.
 * CheckboxGroup owns or borrows a key set and draws each option as a controlled Checkbox whose
 * toggle edits that set; the first enabled option lends its focus handle to the group's form
 * state.
 */
#include "orvane/components/checkbox.hpp"

#include "foundation/builder_setter.hpp"

#include <algorithm>
#include <optional>

#include "orvane/color_math.hpp"
#include "orvane/components/a11y.hpp"
#include "orvane/components/anim.hpp"
#include "orvane/components/field.hpp"
#include "orvane/components/focus.hpp"
#include "orvane/components/focus_ring.hpp"
#include "orvane/components/interaction.hpp"
#include "orvane/components/painters.hpp"
#include "orvane/components/state.hpp"
#include "orvane/components/validation.hpp"
#include "orvane/element_id.hpp"
#include "orvane/theme/metrics.hpp"
#include "orvane/theme/provider.hpp"
#include "ui/animation.hpp"
#include "ui/text/text_elements.hpp"
#include "ui/window.hpp"

#include "flag_field.hpp"
#include "form_restore.hpp"
#include "selection_parts.hpp"

namespace orvane {

std::string_view CheckboxSize::label() const noexcept {
    return value_ == Sm ? "Small" : "Medium";
}

namespace checkbox {

// Folds the delay before the stroke into the easing, so one animation covers both. Were the delay
// 100 and the draw 300, t = 0.25 would give 0, t = 0.625 would give (250 - 100) / 300 = 0.5, and t
// = 1 would give 1.
float draw_ease(float t) noexcept {
    constexpr float total = static_cast<float>(CHECK_DRAW_DELAY_MS + CHECK_DRAW_MS);
    const float v = (total * t - static_cast<float>(CHECK_DRAW_DELAY_MS)) / static_cast<float>(CHECK_DRAW_MS);
    // During the delay v is negative, and the clamp holds the stroke at nothing until it ends.
    return std::clamp(v, 0.0f, 1.0f);
}

// The result follows the order of the options, not of the selection, and drops disabled options
// and selected keys that match no option. With options a, b (disabled) and c, the selection {c, b,
// x} submits only c.
FormValue::Keys submitted_keys(const std::vector<CheckboxOption>& options, const KeySet& selected,
                               bool group_disabled) {
    FormValue::Keys keys;
    if (group_disabled) return keys;
    for (const CheckboxOption& option : options) {
        if (!option.disabled() && selected.contains(option.key())) keys.push_back(option.key());
    }
    return keys;
}

}  // namespace checkbox

namespace {

using checkbox::FILL_BG_MS;

// The strength of the flat box's edge in the dark theme: the foreground at this alpha.
constexpr float RESTING_EDGE_ALPHA = 0.15f;

// A text size without a leading of its own gets a line height of 20.
float line_height_for(float text_size) { return util::leading_for(text_size).value_or(20.0f); }

// A colour eased from its start to its target at eased progress p, written into the tween's cell.
ui::Hsla paint_color(const std::shared_ptr<ui::Hsla>& cell, ui::Hsla from, ui::Hsla to, float p) {
    // The end returns the target itself, so the final colour carries no rounding from the mix.
    const ui::Hsla c = p >= 1 ? to : mix_oklab(from, to, p);
    *cell = c;
    return c;
}

// The control's background layer: an absolutely placed box filling the control, easing its colour.
ui::AnyElement easing_bg_layer(const ui::ElementId& id, ui::Hsla target, float radius, bool reduced,
                               ui::Window& window, ui::App& app) {
    auto tween = anim::Tween<ui::Hsla>::keyed(id, "control-bg", target, window, app);
    tween.snap_if_reduced(reduced);
    ui::Div layer = ui::div().absolute().inset(ui::px(0)).rounded(radius);
    // At rest the layer is a plain box in the target colour, with no animation element around it.
    if (!tween.animates(reduced)) {
        tween.settle();
        return std::move(layer).bg(tween.target());
    }
    // The generation is part of the id, so a new target starts a fresh animation while a redraw
    // with the same target keeps the one in progress. The cell is captured by shared pointer and
    // stays valid after this call.
    return ui::animate(std::move(layer), element_id::indexed(id, "control-bg", tween.generation()),
                       ui::Animation{std::chrono::milliseconds(FILL_BG_MS), anim::easing(Curve::Out)},
                       [cell = tween.value(), from = tween.from(), to = tween.target()](ui::Div d, float p) {
                           return std::move(d).bg(paint_color(cell, from, to, p));
                       });
}

// Shrinks the box about its centre by insetting all sides equally. Side 16 at scale 0.5 gives an
// inset of 4, leaving 8, and a radius of 4 becomes 2 so the corners keep their proportion.
ui::Div fill_box(float side, float radius, float scale, float opacity, ui::Hsla color) {
    const float inset = side * (1 - scale) / 2;
    return ui::div().absolute().inset(ui::px(inset)).rounded(radius * scale).opacity(opacity).bg(color);
}

// The motions of the accent fill, kept apart so that each has its own duration and restarts alone:
// a hover eases the colour without replaying the fade or the growth.
struct FillTweens {
    anim::Tween<float> fade;
    anim::Tween<float> scale;
    anim::Tween<ui::Hsla> color;
};

std::optional<ui::AnyElement> fill_layer(const ui::ElementId& id, FillTweens t, float side, float radius, bool reduced) {
    // The resting box is used only when all three motions are idle. While one still moves, the
    // animated box is built with all three, since each supplies a style the plain box would
    // otherwise lack.
    if (!t.fade.animates(reduced) && !t.scale.animates(reduced) && !t.color.animates(reduced)) {
        t.fade.settle();
        t.scale.settle();
        t.color.settle();
        // At rest unchecked the fill is fully transparent: nothing to lay out or paint.
        if (t.fade.target() <= 0) return std::nullopt;
        return fill_box(side, radius, t.scale.target(), t.fade.target(), t.color.target());
    }
    // The box is restyled by each animation in turn; the scale writes inset and radius, the others
    // opacity and colour, so they compose. Motions whose target did not change keep their ids and so
    // stay at their end.
    ui::Div box = ui::div().absolute();
    auto color = ui::animate(std::move(box), element_id::indexed(id, "fill-color", t.color.generation()),
                             ui::Animation{std::chrono::milliseconds(FILL_BG_MS), anim::easing(Curve::Out)},
                             [cell = t.color.value(), from = t.color.from(), to = t.color.target()](ui::Div d, float p) {
                                 return std::move(d).bg(paint_color(cell, from, to, p));
                             });
    auto scaled = ui::animate(
        std::move(color), element_id::indexed(id, "fill-scale", t.scale.generation()),
        ui::Animation{std::chrono::milliseconds(checkbox::FILL_SCALE_MS), anim::easing(Curve::Linear)},
        [cell = t.scale.value(), from = t.scale.from(), to = t.scale.target(), side, radius](ui::Div d, float p) {
            // This is the geometry of fill_box at scale s, so the last animated frame matches the
            // resting box that later replaces it.
            const float s = from + (to - from) * p;
            *cell = s;
            return std::move(d).inset(ui::px(side * (1 - s) / 2)).rounded(radius * s);
        });
    return ui::animate(std::move(scaled), element_id::indexed(id, "fill-fade", t.fade.generation()),
                       ui::Animation{std::chrono::milliseconds(checkbox::FILL_FADE_MS), anim::easing(Curve::Linear)},
                       [cell = t.fade.value(), from = t.fade.from(), to = t.fade.target()](ui::Div d, float p) {
                           const float o = from + (to - from) * p;
                           *cell = o;
                           return std::move(d).opacity(o);
                       });
}

// Draws or undraws the check by moving one progress value, where 0 is no stroke and 1 the whole
// check. The canvas holds the tween's cell and takes its progress from there.
std::optional<ui::AnyElement> check_layer(const ui::ElementId& id, const anim::Tween<float>& motion, float side, ui::Hsla color,
                           bool reduced) {
    if (!motion.animates(reduced)) {
        motion.settle();
        // An undrawn check paints nothing, and its box sits in a parent of fixed size.
        if (motion.target() <= 0) return std::nullopt;
        return util::check_canvas(motion.value(), color).size(ui::px(side)).flex_shrink_0();
    }
    auto canvas = util::check_canvas(motion.value(), color).size(ui::px(side)).flex_shrink_0();
    // Direction comes from comparing the two ends: from 0.4 to 1 is drawing and waits out the
    // delay in draw_ease, while from 1 to 0 is undrawing, which has its own duration and starts at
    // once.
    const bool drawing = motion.target() > motion.from();
    ui::Animation animation = drawing
                                  ? ui::Animation{std::chrono::milliseconds(checkbox::CHECK_DRAW_DELAY_MS +
                                                                            checkbox::CHECK_DRAW_MS),
                                                  checkbox::draw_ease}
                                  : ui::Animation{std::chrono::milliseconds(checkbox::CHECK_UNDRAW_MS),
                                                  anim::default_transition_ease};
    return ui::animate(std::move(canvas), element_id::indexed(id, "check-draw", motion.generation()),
                       std::move(animation),
                       [cell = motion.value(), from = motion.from(), to = motion.target()](auto c, float e) {
                           *cell = from + (to - from) * e;
                           // The canvas is returned unchanged; writing the cell above is what
                           // moves the stroke.
                           return c;
                       });
}

// The flat box is made for a surface, yet in the dark theme its fill is all but the surface's own
// colour (a table's rows): unchecked, it takes an edge where fill and ground meet.
bool flat_box_needs_edge(FieldVariant variant, bool filled, const ui::App& app) {
    return variant == FieldVariant::Secondary && !filled && ActiveTheme::appearance(app) == Appearance::Dark;
}

ui::Div resting_edge(float radius, const ThemeColors& colors) {
    return ui::div().absolute().inset(ui::px(0)).rounded(radius).border(1).border_color(
        with_alpha(colors.foreground, RESTING_EDGE_ALPHA));
}

// The caller's indicator, else the dash of an indeterminate box, else the drawn check.
ui::AnyElement mark_layer(const ui::ElementId& id, const CheckboxState& state, const CheckboxRender& indicator,
                          CheckboxSize size, const anim::Tween<float>& check_motion, ui::Hsla mark, bool reduced) {
    const float side = size.indicator_side();
    // A caller's indicator receives the state and replaces the mark entirely, the indeterminate
    // dash included.
    if (indicator) return indicator(state);
    if (state.is_indeterminate) return ui::div().relative().w(ui::px(side)).h(ui::px(2)).rounded_full().bg(mark);
    ui::Div box = ui::div().relative().flex().items_center().justify_center().size(ui::px(side));
    // The check is 2 smaller than its box, so an indicator side of 10 gives a check of 8 with 1 to
    // spare on each side. When there is no check the empty box is still returned and keeps its
    // size.
    if (auto check = check_layer(id, check_motion, side - 2, mark, reduced)) box.child(std::move(*check));
    return box;
}

}  // namespace

// ------------------------------------------------------------------------------------------ builder

Checkbox::Checkbox(ui::ElementId id) {
    f_.id = std::move(id);
    // The cell is made with the checkbox because form_field may hand it to a form before the first
    // render. Render later writes to the same cell, which is how the form sees the current value.
    f_.form_state = std::make_shared<LiveFormFieldState>();
    f_.form_state->value = FormValue::flag(false);
}

Checkbox::~Checkbox() = default;

Checkbox& Checkbox::operator=(Checkbox&&) noexcept = default;

ui::AnyElement Checkbox::text_element(ui::SharedString text) { return ui::Text(std::move(text)); }

ORVANE_BUILDER_SETTER(Checkbox, is_selected, bool, checked)
ORVANE_BUILDER_SETTER(Checkbox, default_selected, bool, default_checked)
ORVANE_BUILDER_SETTER(Checkbox, is_indeterminate, bool, is_indeterminate)
ORVANE_BUILDER_SETTER(Checkbox, is_disabled, bool, is_disabled)
ORVANE_BUILDER_SETTER(Checkbox, is_read_only, bool, is_read_only)
ORVANE_BUILDER_SETTER(Checkbox, is_required, bool, is_required)
ORVANE_BUILDER_SETTER(Checkbox, is_invalid, bool, is_invalid)
ORVANE_BUILDER_SETTER(Checkbox, validation_errors, Messages, validation_errors)
ORVANE_BUILDER_SETTER(Checkbox, error_message, ui::SharedString, error_message)
ORVANE_BUILDER_SETTER(Checkbox, validation_behavior, ValidationBehavior, validation_behavior)
ORVANE_BUILDER_SETTER(Checkbox, name, ui::SharedString, name)
ORVANE_BUILDER_SETTER_PAIR(Checkbox, value, ui::SharedString, value)
ORVANE_BUILDER_SETTER(Checkbox, description, ui::SharedString, description)
ORVANE_BUILDER_SETTER(Checkbox, aria_label, ui::SharedString, aria_label)
ORVANE_BUILDER_SETTER(Checkbox, indicator, CheckboxRender, indicator)
ORVANE_BUILDER_SETTER(Checkbox, content, CheckboxRender, content)
ORVANE_BUILDER_SETTER(Checkbox, is_round, bool, is_round)
ORVANE_BUILDER_SETTER(Checkbox, hover_bg, ui::Hsla, hover_bg)
ORVANE_BUILDER_SETTER(Checkbox, radius, float, radius)
ORVANE_BUILDER_SETTER(Checkbox, size, CheckboxSize, size)
ORVANE_BUILDER_SETTER(Checkbox, text_size, float, text_size)
ORVANE_BUILDER_SETTER(Checkbox, variant, FieldVariant, variant)
ORVANE_BUILDER_SETTER_PAIR(Checkbox, on_change, BoolChange, on_change)
ORVANE_BUILDER_SETTER(Checkbox, a11y_label, ui::SharedString, label_text)
ORVANE_BUILDER_SETTER_PAIR(Checkbox, form_focus_target, LiveFormCell, form_focus_target)
ORVANE_BUILDER_SETTER(Checkbox, takes_focus, bool, takes_focus)

std::optional<FormField> Checkbox::form_field() const { return flag_field::form_field(f_, f_.error_message); }

// ------------------------------------------------------------------------------------------ render

ui::AnyElement Checkbox::render(ui::Window& window, ui::App& app) && {
    const ui::ElementId& id = f_.id;
    // Gives the value to show and, when the caller does not control it, the slot that keeps it
    // between frames. An empty own therefore means that only the caller can change the value.
    auto [checked, own] = util::controlled<bool>(window, app, element_id::scoped(id, "checked"), f_.checked,
                                                 f_.default_checked);
    flag_field::bind_restore(f_, own);
    // Also writes the current value, validity and commit and reset hooks into the form state;
    // shown is what the rest of this render paints.
    auto [display, shown] = flag_field::check(f_, checked, f_.error_message, window, app);

    // A box that does not take focus gets a default handle and registers no tab stop.
    const ui::FocusHandle focus = f_.takes_focus
                                      ? util::tab_stop_handle(element_id::scoped(id, "focus"), window, app)
                                      : ui::FocusHandle();
    if (f_.takes_focus) {
        f_.form_state->focus = focus;
        // A second cell may want the same handle: a group passes its own form state here, so
        // focusing the group's field lands on this box.
        if (f_.form_focus_target) f_.form_focus_target->focus = focus;
    }

    const CheckboxState state{checked, f_.is_indeterminate, f_.is_disabled, f_.is_read_only, shown.is_invalid,
                              f_.is_required};
    // The control is built first, as an argument, while f_ is intact; checkbox_row then moves the
    // children out of f_, so it can run only once.
    ui::Div row = checkbox_row(control(state, focus, window, app), state, focus, shown, app);
    if (!f_.is_disabled) row = util::record_focus_bounds(std::move(row), focus, window, app);
    // No click handler is attached when a click could change nothing: the box is disabled or
    // read-only, or it has neither a slot nor a listener.
    if (!f_.is_disabled && !f_.is_read_only && (own || f_.on_change)) {
        row.on_click([display, own = own, on_change = f_.on_change, checked = checked](
                         const ui::ClickEvent& event, ui::Window& w, ui::App& app) {
            // A click raised by the Enter key does not toggle the box; pointer clicks and clicks
            // from other keys do.
            if (event.keyboard_key && *event.keyboard_key == "enter") return;
            // The verdict on the new value reaches the display slot only when a later render runs
            // check, so the commit is queued and not settled from this frame's result.
            validation::queue_commit(display, app);
            if (own) {
                own->update(app, [&](bool& v, ui::Context<bool>& c) {
                    // Negates the value this frame painted, the same one reported to on_change
                    // below, so the slot and the listener are told the same thing.
                    v = !checked;
                    c.notify();
                });
            }
            if (on_change) on_change(!checked, w, app);
        });
    }
    return with_messages(std::move(row), shown, window, app);
}

// The box: its resting colour, the background layer easing to the indeterminate fill, the accent fill
// fading and growing in when checked, the mark (check, dash or the caller's indicator) and the ring.
ui::Div Checkbox::control(const CheckboxState& state, const ui::FocusHandle& focus, ui::Window& window,
                          ui::App& app) const {
    const ui::ElementId& id = f_.id;
    // An invalid box changes its whole role, so the fill, its hover tone and the mark all turn to
    // the danger colours together.
    const RoleColor& role = ActiveTheme::role(app, state.is_invalid ? Color::Danger : Color::Accent);
    const ThemeColors& colors = ActiveTheme::colors(app);
    const auto interaction = util::interaction(element_id::scoped(id, "interaction"), window, app);
    // A disabled box uses a blank interaction, so a hover or press recorded before it was disabled
    // no longer tints it.
    const util::Interaction pair = f_.is_disabled ? util::Interaction{} : interaction.read(app);
    const float side = f_.size.control_side();
    // Round wins over an explicit radius: a side of 16 gives a radius of 8. Otherwise the caller's
    // radius applies, then the theme's.
    const float radius = f_.is_round ? side / 2 : f_.radius.value_or(util::mark_radius(app));
    const ui::Hsla resting = f_.variant == FieldVariant::Primary ? colors.field.background : colors.default_.color;
    // The indeterminate fill is painted by easing the background layer, while the checked fill is
    // a separate layer above it. Press darkens or lightens the first through the hover tone; hover
    // affects only the second.
    const ui::Hsla control_bg = f_.is_indeterminate ? (pair.pressed ? role.hover() : role.color) : resting;
    const ui::Hsla fill_color = pair.hovered ? f_.hover_bg.value_or(role.hover()) : role.color;

    const bool reduced = ActiveTheme::reduce_motion(app);
    const bool checked = state.is_selected;
    // The tweens are looked up in every render, even for an unchecked box at rest, so a later
    // change has a starting value to move from.
    FillTweens fill{anim::Tween<float>::keyed(id, "fill-fade", checked ? 1.0f : 0.0f, window, app),
                    anim::Tween<float>::keyed(id, "fill-scale", checked ? 1.0f : checkbox::FILL_REST_SCALE, window, app),
                    anim::Tween<ui::Hsla>::keyed(id, "fill-bg", fill_color, window, app)};
    // Indeterminate counts as no check, so a checked box that leaves that state draws its check
    // from the start again.
    auto check_motion =
        anim::Tween<float>::keyed(id, "check-motion", checked && !f_.is_indeterminate ? 1.0f : 0.0f, window, app);
    // Under reduced motion the tweens are snapped before the layers below ask whether they
    // animate.
    fill.fade.snap_if_reduced(reduced);
    fill.scale.snap_if_reduced(reduced);
    check_motion.snap_if_reduced(reduced);
    fill.color.snap_if_reduced(reduced);

    ui::Div box = control_box(ui::div(), element_id::scoped(id, "control"), side, radius).bg(resting);
    // Only an empty box needs the outline; a checked or indeterminate one already shows the danger
    // colour in its fill.
    if (state.is_invalid && !checked && !f_.is_indeterminate) box = util::blocked_outline(std::move(box), app);
    if (!f_.is_disabled) box = util::track_interaction(std::move(box), interaction);
    // The children are stacked in this order: eased background, resting edge, accent fill, then
    // the mark on top. Moving the fill after the mark would cover the check.
    box.child(easing_bg_layer(id, control_bg, radius, reduced, window, app));
    // Indeterminate counts as filled here, since its background already stands out from the
    // surface.
    if (flat_box_needs_edge(f_.variant, checked || f_.is_indeterminate, app)) box.child(resting_edge(radius, colors));
    if (auto layer = fill_layer(id, std::move(fill), side, radius, reduced)) box.child(std::move(*layer));
    box.child(mark_layer(id, state, f_.indicator, f_.size, check_motion, role.foreground, reduced));

    std::vector<ui::BoxShadow> shadows;
    if (f_.variant == FieldVariant::Primary) shadows = ActiveTheme::layout(app).field_shadow;
    // A disabled box never shows the ring, even if its handle still has the focus.
    const bool ring = !f_.is_disabled && util::shows_focus_ring(focus.is_focused(window), app);
    return util::with_focus_ring_overlay(std::move(box), ring, true, radius, std::move(shadows), app);
}

// The row: the control, then the label or the caller's content and the required marker; the box's
// accessibility node and tab stop.
ui::Div Checkbox::checkbox_row(ui::Div control, const CheckboxState& state, const ui::FocusHandle& focus,
                               const Validity& shown, ui::App& app) {
    const ThemeColors& colors = ActiveTheme::colors(app);
    // An explicit text size replaces that of the size variant, and the line height is derived from
    // whichever applies.
    const float text_size = f_.text_size.value_or(f_.size.text_size());
    ui::Div row = control_row(ui::div(), checkbox::LABEL_GAP, text_size, line_height_for(text_size))
                      .id(f_.id)
                      .text_color(colors.foreground)
                      .child(std::move(control));
    // The aria label outranks the visible label's text. The description and the validity go in as
    // well, so the message shown is part of what the accessibility node is given.
    const a11y::Name name =
        a11y::Name::field(f_.aria_label ? f_.aria_label : f_.label_text, f_.description, shown);
    row = a11y_checked(a11y_named(std::move(row), a11y::Role::CheckBox, name), state.is_selected, f_.is_indeterminate);
    // Only an enabled box that takes focus is tracked. A read-only box stays focusable but gets no
    // pointer cursor from the next line.
    if (!f_.is_disabled && f_.takes_focus) row.track_focus(focus);
    if (!f_.is_disabled && !f_.is_read_only) row = util::cursor_interactive(std::move(row), app);
    // The label and its required mark, as every field draws them; a group's options keep theirs plain.
    // A label in the row's own colour (not invalid) needs no row of its own: it and its mark stand
    // where that row would put them.
    const bool single = f_.content || f_.children.size() == 1;
    if (f_.is_required && !shown.is_invalid && single) {
        row.child(f_.content ? f_.content(state) : std::move(f_.children.front()));
        return std::move(row).child(util::required_marker_in_row(checkbox::LABEL_GAP, app));
    }
    // Options of a group are excluded, so an invalid group does not redraw the label of each
    // option as a field label.
    const bool marked = !f_.is_option && (f_.is_required || shown.is_invalid);
    // Moves the row away, so it may be called once; each use below returns straight after it.
    const auto mark = [&](ui::AnyElement label) {
        return std::move(row).child(
            util::field_label(std::move(label), f_.is_required, shown.is_invalid, text_size, line_height_for(text_size), app));
    };
    if (marked && f_.content) return mark(f_.content(state));
    if (marked && f_.children.size() == 1) return mark(std::move(f_.children.front()));
    // An unmarked label is the row itself, so its children sit next to the control. A marked one
    // gathers its children in an inner row first: with children a and b the row holds the control,
    // a and b when unmarked, but the control and one field label around a and b when marked.
    ui::Div label = marked ? ui::div().flex().flex_row().items_center() : std::move(row);
    if (f_.content) {
        // Content replaces the children; they are drawn only when no content callback is set.
        label.child(f_.content(state));
    } else {
        for (ui::AnyElement& child : f_.children) label.child(std::move(child));
    }
    if (!marked) return label;
    return mark(std::move(label));
}

// The row above its error message, else its description, indented past the control; dimmed when
// disabled.
ui::AnyElement Checkbox::with_messages(ui::Div row, const Validity& shown, ui::Window& window, ui::App& app) {
    ui::Div root = ui::div().flex().flex_col().items_start().gap(ui::px(4)).child(std::move(row));
    // The opacity is set on the whole column, so the label and any message dim along with the box.
    if (f_.is_disabled) root.opacity(ActiveTheme::layout(app).disabled_opacity).layered();
    // Lines the text up with the label: a control of 16 and a gap of 12 would indent it by 28.
    const float indent = f_.size.control_side() + checkbox::LABEL_GAP;
    // Only a box with a source of messages keeps a message panel; a table's row boxes pay nothing.
    const bool can_say_why = f_.validate || !f_.validation_errors.empty() || f_.error_message || f_.is_required;
    std::optional<ui::AnyElement> message;
    if (can_say_why) message = util::blocked_message(f_.id, shown, indent, window, app);
    // The message takes the place of the description, which returns when the panel has nothing to
    // show.
    if (message) {
        root.child(ui::div().w_full().child(std::move(*message)));
    } else if (f_.description) {
        root.child(ui::div().w_full().pl(ui::px(indent)).child(Description(*f_.description)));
    }
    // The caller's styles go on the outer column, so they affect the box, label and message as
    // one.
    return util::apply_sx(std::move(root), sx_slot());
}

// ------------------------------------------------------------------------------------------ group

CheckboxGroup::CheckboxGroup(ui::ElementId id, std::vector<CheckboxOption> options) {
    f_.id = std::move(id);
    f_.options = std::move(options);
    f_.form_state = std::make_shared<LiveFormFieldState>();
    // Starts as an empty key list, not a flag, so the form meets the right kind of value even
    // before the first render.
    f_.form_state->value = FormValue::keys({});
}

CheckboxGroup::~CheckboxGroup() = default;

CheckboxGroup& CheckboxGroup::operator=(CheckboxGroup&&) noexcept = default;

ORVANE_BUILDER_SETTER(CheckboxGroup, name, ui::SharedString, name)
ORVANE_BUILDER_SETTER(CheckboxGroup, label, ui::SharedString, label)
ORVANE_BUILDER_SETTER(CheckboxGroup, description, ui::SharedString, description)
ORVANE_BUILDER_SETTER(CheckboxGroup, error_message, ui::SharedString, error_message)
ORVANE_BUILDER_SETTER(CheckboxGroup, orientation, Orientation, orientation)
ORVANE_BUILDER_SETTER(CheckboxGroup, variant, FieldVariant, variant)
ORVANE_BUILDER_SETTER(CheckboxGroup, is_disabled, bool, is_disabled)
ORVANE_BUILDER_SETTER(CheckboxGroup, is_invalid, bool, is_invalid)
ORVANE_BUILDER_SETTER(CheckboxGroup, is_read_only, bool, is_read_only)
ORVANE_BUILDER_SETTER(CheckboxGroup, is_required, bool, is_required)
ORVANE_BUILDER_SETTER(CheckboxGroup, on_change, OnGroupChange, on_change)

#undef ORVANE_BUILDER_SETTER
#undef ORVANE_BUILDER_SETTER_PAIR

std::optional<FormField> CheckboxGroup::form_field() const {
    if (!f_.name) return std::nullopt;
    // No window or app is at hand to read the group's own slot, so an uncontrolled group reports
    // its default here. Render then writes the live selection into the same cell.
    const KeySet& selected = f_.value ? *f_.value : f_.default_value;
    f_.form_state->value = FormValue::keys(checkbox::submitted_keys(f_.options, selected, f_.is_disabled));
    // A caller's message makes the group invalid by itself, without is_invalid being set.
    f_.form_state->is_invalid = f_.is_invalid || f_.error_message.has_value();
    f_.form_state->is_successful = !f_.is_disabled;
    // Drops a handle left by an earlier use of the cell; the first enabled option supplies a new
    // one when it renders.
    f_.form_state->focus.reset();
    return FormField::live(*f_.name, f_.form_state).is_required(f_.is_required);
}

ui::AnyElement CheckboxGroup::render(ui::Window& window, ui::App& app) && {
    const ui::ElementId& id = f_.id;
    auto [selected, own] =
        util::controlled<KeySet>(window, app, element_id::scoped(id, "value"), f_.value, f_.default_value);

    LiveFormFieldState& form = *f_.form_state;
    ui::Callback<void(ui::Window&, ui::App&)> tell_owner;
    // Without a listener the callback stays empty, and a reset can reach only the group's own
    // slot. The default is copied in because the reset may come after this group object is gone.
    if (f_.on_change) {
        tell_owner = util::shared([on_change = f_.on_change, def = f_.default_value](ui::Window& w, ui::App& app) {
            on_change(def, w, app);
        });
    }
    // The value to restore is worked out as if the group were enabled, so the default selection is
    // not lost when the group happens to be disabled in this frame. Options disabled on their own
    // are still left out.
    bind_form_restore(f_.form_state, own, f_.default_value,
                      FormValue::keys(checkbox::submitted_keys(f_.options, f_.default_value, false)),
                      std::move(tell_owner));
    // Unlike the restore value above, this one is empty when the whole group is disabled.
    form.value = FormValue::keys(checkbox::submitted_keys(f_.options, selected, f_.is_disabled));
    form.is_invalid = f_.is_invalid || f_.error_message.has_value();
    form.is_successful = !f_.is_disabled;
    // Cleared before the options are built, so a group with no enabled option is left without a
    // focus target and not with a stale one.
    form.focus.reset();
    // A submission an empty required group blocks shows it invalid, under the caller's message if any.
    const Validity missing = form::gated_missing_value(id, form, f_.is_required && !f_.is_disabled, window, app);
    // The missing-value verdict is used only when something is missing and the caller gave no
    // message; in all other cases the caller's own settings decide.
    const Validity shown = f_.error_message || !missing.is_invalid
                               ? validation::resolve(f_.is_invalid, {}, std::nullopt, f_.error_message)
                               : missing;
    const bool invalid = form.is_invalid || shown.is_invalid;

    const a11y::Name name = a11y::Name::field(f_.label, f_.description, shown);
    ui::Div root = a11y_named(ui::div().id(id).flex().flex_col().gap(ui::px(16)), a11y::Role::Group, name);
    if (f_.label) {
        root.child(
            Label(*f_.label).is_required(f_.is_required).is_disabled(f_.is_disabled).is_invalid(invalid));
    }
    ui::Div list = ui::div().flex().gap(ui::px(16));
    if (f_.orientation.is_horizontal())
        list.flex_row().flex_wrap();
    else
        list.flex_col();
    // One shared copy of the selection for every option's toggle.
    const auto selection = std::make_shared<const KeySet>(selected);
    const std::optional<std::size_t> focus_target = first_enabled();
    for (std::size_t i = 0; i < f_.options.size(); ++i) {
        // The focus target is optional, and an empty one equals no index, so in a disabled group
        // no option receives the group's form state.
        list.child(option_box(i, selection, own, invalid, focus_target == i, app));
    }
    root.child(std::move(list));

    std::optional<ui::SharedString> message;
    // Only the first message is shown, however many the validity holds.
    if (invalid && !shown.messages.empty()) message = shown.messages.front();
    // The panel is called without a message too and may still return a row; the description
    // appears only when it returns none.
    if (auto panel = anim::field_error_panel(id, std::move(message), window, app)) {
        root.child(std::move(*panel));
    } else if (f_.description) {
        root.child(Description(*f_.description));
    }
    return util::apply_sx(std::move(root), sx_slot());
}

// The option the group's form field focuses: the first enabled one, none in a disabled group.
std::optional<std::size_t> CheckboxGroup::first_enabled() const {
    // The group's own flag is checked first because its options may not be marked disabled
    // themselves.
    if (f_.is_disabled) return std::nullopt;
    for (std::size_t i = 0; i < f_.options.size(); ++i) {
        if (!f_.options[i].disabled()) return i;
    }
    return std::nullopt;
}

// One option: a checkbox over its label and description whose toggle adds or removes its key.
ui::AnyElement CheckboxGroup::option_box(std::size_t i, const std::shared_ptr<const KeySet>& selection,
                                         const std::optional<ui::Handle<KeySet>>& own, bool invalid,
                                         bool focus_target, const ui::App& app) const {
    // Each option is drawn as a controlled checkbox: the group's set is the only record of what is
    // selected, and the box merely reports a toggle.
    const CheckboxOption& option = f_.options[i];
    // The group's label says the group is invalid; its options' labels stay plain, as a radio group's do.
    ui::Div label = ui::div().flex().flex_col().gap(ui::px(4)).child(ui::Text(option.label()));
    if (option.description()) {
        label.child(ui::div()
                        .text_size(12)
                        .line_height(ui::LineHeight::pixels(16))
                        .font_weight(ui::FontWeight::normal())
                        .text_color(ActiveTheme::colors(app).muted)
                        .child(ui::Text(*option.description())));
    }
    // The reported bool is ignored, as membership in the shared set decides the direction. The
    // handler shares ownership of the set and so can run after this render is over.
    BoolChange toggle = util::shared<void(bool, ui::Window&, ui::App&)>(
        [key = option.key(), set = selection, own = own, on_change = f_.on_change](bool, ui::Window& w, ui::App& app) {
            // Works on a copy because the set is const and shared by the toggles of all the
            // options.
            KeySet next = *set;
            // Erasing reports whether the key was there, so one line covers both ways: from {a,
            // b}, toggling b gives {a} and toggling c gives {a, b, c}.
            if (!next.erase(key)) next.insert(key);
            if (own) {
                own->update(app, [&](KeySet& v, ui::Context<KeySet>& c) {
                    v = next;
                    c.notify();
                });
            }
            // The listener gets the whole new set, not just the key that changed, and is called
            // whether or not the group has its own slot.
            if (on_change) on_change(next, w, app);
        });
    // The id comes from the option's position, so tweens and focus stay with the index if the
    // options are reordered. Passing is_selected makes the box controlled, so it follows the set
    // and not a slot of its own.
    Checkbox box = Checkbox(element_id::indexed(f_.id, "opt", i))
                       .is_selected(selection->contains(option.key()))
                       .is_disabled(f_.is_disabled || option.disabled())
                       .is_read_only(f_.is_read_only)
                       .is_invalid(invalid)
                       .variant(f_.variant)
                       .label(std::move(label))
                       .a11y_label(option.label())
                       .on_change(std::move(toggle));
    // Set before the box renders, since checkbox_row reads it to keep this label plain when the
    // group is invalid.
    box.f_.is_option = true;
    // Hands over the group's form state, into which this box writes its focus handle when it
    // renders. Doing so for more than one option would let the last one rendered win.
    if (focus_target) box.form_focus_target(f_.form_state);
    return box;
}

}  // namespace orvane
