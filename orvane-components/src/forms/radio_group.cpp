/*
 * Renders a radio group: a builder collects options and settings, and `render` turns them into
 * rows that share one focus handle. Each render first settles which option is selected, writes
 * that into the shared form state, then lets `roving_cursor` gather in a `Frame` what `option_row`
 * and `option_control` need. Key and click handlers end in `pick`, which moves the cursor, stores
 * the selection if the group holds it itself, and calls the caller's callback. The form state is
 * one shared cell written by the builder, by `render` and by `pick`, so it has to be brought up to
 * date before the missing-value check reads it.
 */
#include "orvane/components/radio_group.hpp"

#include "foundation/builder_setter.hpp"

#include <algorithm>

#include "orvane/components/a11y.hpp"
#include "orvane/components/anim.hpp"
#include "orvane/components/field.hpp"
#include "orvane/components/focus.hpp"
#include "orvane/components/focus_ring.hpp"
#include "orvane/components/interaction.hpp"
#include "orvane/components/list_nav.hpp"
#include "orvane/components/state.hpp"
#include "orvane/components/validation.hpp"
#include "orvane/element_id.hpp"
#include "orvane/theme/metrics.hpp"
#include "orvane/theme/provider.hpp"
#include "ui/text/text_elements.hpp"
#include "ui/window.hpp"

#include "form_restore.hpp"
#include "selection_parts.hpp"

namespace orvane {

std::string_view RadioSize::label() const noexcept { return value_ == Sm ? "Small" : "Medium"; }

namespace {

using Stops = std::shared_ptr<const std::vector<std::size_t>>;
using Values = std::shared_ptr<const std::vector<ui::SharedString>>;
using Position = std::optional<std::size_t>;

bool contains(const std::vector<std::size_t>& stops, std::size_t i) {
    return std::find(stops.begin(), stops.end(), i) != stops.end();
}

// What every enabled option's handlers share: built once per render.
struct Shared {
    // One handle for the whole group. `option_row` attaches it to the cursor's row alone, which
    // makes the group a single tab stop.
    ui::FocusHandle focus;
    // Kept in the window's keyed state, so the cursor outlives the builder, which is consumed by
    // each render.
    ui::Handle<std::size_t> cursor;
    // When present, the selection lives here and `pick` writes it. When absent, the owner learns
    // of a choice through `on_change` and has to pass the new value in.
    std::optional<ui::Handle<Position>> own;
    LiveFormCell form;
    RadioChange on_change;
    // Positions of the enabled options, in ascending order.
    Stops stops;
    // One value for each option, disabled ones included, so a position taken from `stops` indexes
    // it directly.
    Values values;
    bool read_only = false;
};

// Moves the cursor to `i` and, unless read-only, picks it.
void pick(const Shared& s, std::size_t i, ui::Window& window, ui::App& app) {
    // The cursor moves before the read-only check, so the arrows still walk through a read-only
    // group while its selection stays put.
    s.cursor.update(app, [&](std::size_t& c, ui::Context<std::size_t>& cx) {
        c = i;
        cx.notify();
    });
    if (s.read_only) return;
    // `i` is not range-checked: it has to be a position in the options this `Shared` was built
    // from.
    const ui::SharedString value = (*s.values)[i];
    if (s.own) {
        // The form takes the new value at once only when the group owns its selection. Otherwise
        // the next render writes the value the caller passes, so a choice the owner ignores does
        // not reach the form.
        s.form->value = FormValue::text(value);
        s.own->update(app, [&](Position& p, ui::Context<Position>& cx) {
            p = i;
            cx.notify();
        });
    }
    // Runs after the state is written, and also when the option was already selected, because
    // nothing here compares the new position with the old one.
    if (s.on_change) {
        // Calling through a local copy keeps the callback alive until it returns, even if the
        // handler holding `s` goes away meanwhile.
        const RadioChange on_change = s.on_change;
        on_change(value, window, app);
    }
}

}  // namespace

// ------------------------------------------------------------------------------------------ builder

RadioGroup::RadioGroup(ui::ElementId id, std::vector<RadioOption> options) {
    f_.id = std::move(id);
    f_.options = std::move(options);
    // Allocated once per builder and shared by pointer: the setters, `form_field`, `render` and
    // the handlers all write this same cell.
    f_.form_state = std::make_shared<LiveFormFieldState>();
    f_.form_state->value = FormValue::text(ui::SharedString());
}

RadioGroup::~RadioGroup() = default;

RadioGroup& RadioGroup::operator=(RadioGroup&&) noexcept = default;

// Finds the first option with this value, so of two options with equal values the later one can't
// be reached by text. An unknown value gives no position, which the callers treat as nothing
// selected.
std::optional<std::size_t> RadioGroup::position_of(std::string_view value) const {
    for (std::size_t i = 0; i < f_.options.size(); ++i) {
        if (f_.options[i].value().view() == value) return i;
    }
    return std::nullopt;
}

// The way back from `position_of`. No position, or one past the end, yields the empty string, so
// "nothing selected" is written to the form as empty text.
ui::SharedString RadioGroup::value_at(std::optional<std::size_t> position) const {
    if (!position || *position >= f_.options.size()) return ui::SharedString();
    return f_.options[*position].value();
}

// One option's error is enough to make the whole group invalid, though `option_row` doesn't spread
// that error to the other options.
bool RadioGroup::group_invalid() const {
    return f_.is_invalid || f_.error_message ||
           std::any_of(f_.options.begin(), f_.options.end(), [](const RadioOption& o) { return o.error_message(); });
}

RadioGroup&& RadioGroup::value(ui::SharedString text) && {
    // `selected` is an optional inside an optional: the outer one says the caller controls the
    // value, the inner one which option it is. Text that matches no option still engages the outer
    // one, so the group is controlled with nothing selected and does not fall back to the default.
    f_.selected.emplace(position_of(text.view()));
    f_.form_state->value = FormValue::text(value_at(*f_.selected));
    return std::move(*this);
}

RadioGroup& RadioGroup::default_value(ui::SharedString text) & {
    f_.default_value = position_of(text.view());
    // A controlled value wins in either call order: `value` overwrites the form text, while a
    // default set afterwards leaves it alone.
    if (!f_.selected) f_.form_state->value = FormValue::text(value_at(f_.default_value));
    return *this;
}
RadioGroup&& RadioGroup::default_value(ui::SharedString text) && {
    return std::move(default_value(std::move(text)));
}

ORVANE_BUILDER_SETTER(RadioGroup, orientation, Orientation, orientation)
ORVANE_BUILDER_SETTER(RadioGroup, variant, FieldVariant, variant)
ORVANE_BUILDER_SETTER(RadioGroup, is_disabled, bool, is_disabled)
ORVANE_BUILDER_SETTER(RadioGroup, is_read_only, bool, is_read_only)
ORVANE_BUILDER_SETTER(RadioGroup, is_invalid, bool, is_invalid)
ORVANE_BUILDER_SETTER(RadioGroup, is_required, bool, is_required)
ORVANE_BUILDER_SETTER_PAIR(RadioGroup, name, ui::SharedString, name)
ORVANE_BUILDER_SETTER_PAIR(RadioGroup, label, ui::SharedString, label)
ORVANE_BUILDER_SETTER(RadioGroup, description, ui::SharedString, description)
ORVANE_BUILDER_SETTER(RadioGroup, error_message, ui::SharedString, error_message)
ORVANE_BUILDER_SETTER(RadioGroup, descriptions, std::vector<std::optional<ui::SharedString>>, descriptions)
ORVANE_BUILDER_SETTER(RadioGroup, option_content, RadioRender, option_content)
ORVANE_BUILDER_SETTER(RadioGroup, indicator, RadioRender, indicator)
ORVANE_BUILDER_SETTER(RadioGroup, on_change, RadioChange, on_change)
ORVANE_BUILDER_SETTER(RadioGroup, size, RadioSize, size)
ORVANE_BUILDER_SETTER(RadioGroup, text_size, float, text_size)
ORVANE_BUILDER_SETTER(RadioGroup, radius, float, radius)
ORVANE_BUILDER_SETTER(RadioGroup, full_width, bool, full_width)

#undef ORVANE_BUILDER_SETTER
#undef ORVANE_BUILDER_SETTER_PAIR

std::optional<FormField> RadioGroup::form_field() const {
    // A group without a name takes no part in a form.
    if (!f_.name) return std::nullopt;
    // The outer optional decides: a controlled group uses its inner position even when that is
    // empty, and only an uncontrolled one takes the default.
    const Position position = f_.selected.value_or(f_.default_value);
    // Worked out again here because setters called since the constructor may have changed validity
    // or the disabled flag, and `render` may not have run yet.
    f_.form_state->value = FormValue::text(value_at(position));
    f_.form_state->is_invalid = group_invalid();
    f_.form_state->is_successful = !f_.is_disabled;
    // The field is given the shared cell, not a copy of the text, so it can follow what `pick` and
    // `render` write later.
    return FormField::live(*f_.name, f_.form_state).is_required(f_.is_required);
}

// ------------------------------------------------------------------------------------------ render

namespace {

// The control's fill and border: the accent when selected (a border only while hovered), the field's
// hover colours while hovered, else the resting field.
struct ControlChrome {
    ui::Hsla fill;
    ui::Hsla border;
};
// Selection is tested before hover, so a selected control keeps its accent fill under the pointer
// and gains just the border. Its unhovered border is transparent, not absent: `option_control`
// sets the same border width in every state, so the box keeps its size.
ControlChrome control_chrome(bool selected, bool hovered, bool primary, const ThemeColors& colors) {
    const ui::Hsla resting = primary ? colors.field.background : colors.default_.color;
    if (selected) return {colors.accent.color, hovered ? colors.field.border_hover() : ui::Hsla{0, 0, 0, 0}};
    if (hovered) return {primary ? colors.field.hover() : colors.default_.hover(), colors.field.border_hover()};
    return {resting, colors.field.border};
}

// The arrow keys move the cursor over the enabled options (wrapping) and pick where they land; a click
// focuses the group and picks the option. Other keys reach enclosing elements.
ui::Div&& option_listeners(ui::Div&& row, const Shared& shared, std::size_t i) {
    // Both handlers capture `Shared` by value, since they run long after the `Frame` it came from
    // is gone. Its vectors sit behind shared pointers, so the rows don't each copy them.
    return std::move(row)
        .on_key_down([shared, i](const ui::KeyDownEvent& event, ui::Window& w, ui::App& app) {
            const std::string_view key = event.keystroke.key.view();
            std::string_view direction;
            // Both axes work in either orientation: right means next and left means previous, also
            // in a column.
            if (key == "down" || key == "right") {
                direction = "down";
            } else if (key == "up" || key == "left") {
                direction = "up";
            } else {
                return;
            }
            // Stopped before the move is resolved, so an arrow key that leads nowhere is still
            // used up here and doesn't scroll or move something outside.
            w.stop_propagation();
            // The move starts at this row's own position. With option 1 of four disabled the stops
            // are {0, 2, 3}: down on 0 lands on 2, and down on 3 wraps to 0.
            const list_nav::Move move = list_nav::resolve(*shared.stops, i, direction, true);
            if (move.kind != list_nav::Move::Kind::To) return;
            pick(shared, move.index, w, app);
        })
        .on_click([shared, i](const ui::ClickEvent&, ui::Window& w, ui::App& app) {
            // `roving_cursor` honours the stored cursor only while the group is focused. Without
            // this, a click in a read-only group would move the cursor and the next render would
            // put it back.
            w.focus(shared.focus);
            pick(shared, i, w, app);
        });
}

}  // namespace

// What every option shares this frame.
struct RadioGroup::Frame {
    Position selected;
    std::size_t cursor = 0;  // the option the group's tab stop rests on
    bool group_focused = false;
    Shared shared;
    // The two theme references tie a `Frame` to the render that built it; it must not be kept for
    // a later one.
    const ThemeColors& colors;
    const LayoutTheme& layout;
    float control_radius = 0;
    bool missing = false;  // a blocked submission found no option picked: every option shows it
};

ui::AnyElement RadioGroup::render(ui::Window& window, ui::App& app) && {
    const ui::ElementId& id = f_.id;
    // `own` comes back filled when the group keeps its selection itself, and everything below that
    // may write the selection goes through it.
    auto [selected, own] =
        util::controlled<Position>(window, app, element_id::scoped(id, "value"), f_.selected, f_.default_value);
    LiveFormFieldState& form = *f_.form_state;
    // The form has to hold this frame's value and validity before `gated_missing_value` is handed
    // it below.
    form.value = FormValue::text(value_at(selected));
    form.is_invalid = group_invalid();
    form.is_successful = !f_.is_disabled;
    // A submission an empty required group blocks shows it invalid, under the caller's message if any.
    const Validity missing = form::gated_missing_value(id, form, f_.is_required && !f_.is_disabled, window, app);
    const bool invalid = form.is_invalid || missing.is_invalid;

    // With no state of its own, the group can't put the default back when the form restores it; it
    // can only report the default's text to the owner through `on_change`.
    ui::Callback<void(ui::Window&, ui::App&)> tell_owner;
    if (!own && f_.on_change) {
        // The text is captured now, by value, because this builder no longer exists when the
        // callback runs.
        tell_owner = util::shared([on_change = f_.on_change, def_text = value_at(f_.default_value)](
                                      ui::Window& w, ui::App& app) { on_change(def_text, w, app); });
    }
    bind_form_restore(f_.form_state, own, f_.default_value, FormValue::text(value_at(f_.default_value)),
                      std::move(tell_owner));

    const ui::FocusHandle focus = util::tab_stop_handle(element_id::scoped(id, "focus"), window, app);
    form.focus = focus;
    Frame frame = roving_cursor(selected, own, focus, window, app);
    // Filled in afterwards: `roving_cursor` knows nothing of validation and leaves the flag false.
    frame.missing = missing.is_invalid;

    ui::Div container = ui::div().flex().gap(ui::px(16));
    if (f_.orientation.is_horizontal())
        container.flex_row().items_center().flex_wrap();
    else
        container.flex_col();
    for (std::size_t i = 0; i < f_.options.size(); ++i) {
        container.child(option_row(i, frame, window, app));
    }

    // The missing-value message is used just when there is one and the caller gave none. If an
    // empty required group also has an `error_message`, the caller's text is resolved and shown
    // instead.
    const Validity shown = f_.error_message || !missing.is_invalid
                               ? validation::resolve(f_.is_invalid, {}, std::nullopt, f_.error_message)
                               : missing;
    const a11y::Name name = a11y::Name::field(f_.label, f_.description, shown);
    ui::Div root = ui::div().id(id).flex().flex_col().gap(ui::px(4));
    root = a11y_orientation(a11y_named(std::move(root), a11y::Role::RadioGroup, name), f_.orientation);
    if (f_.full_width) root.w_full();
    if (f_.label) {
        root.child(
            Label(*f_.label).is_required(f_.is_required).is_disabled(f_.is_disabled).is_invalid(invalid));
    }
    if (f_.description) root.child(Description(*f_.description));
    root.child(std::move(container));
    std::optional<ui::SharedString> message;
    // Only the first message is drawn. An option's own error makes `invalid` true but isn't passed
    // into `shown`; it appears under that option.
    if (invalid && !shown.messages.empty()) message = shown.messages.front();
    // Called every frame, even without a message; the root gains a child only when a panel comes
    // back.
    if (auto panel = anim::field_error_panel(id, std::move(message), window, app)) {
        root.child(std::move(*panel));
    }
    // The caller's styles go on last, over the finished root.
    return util::apply_sx(std::move(root), sx_slot());
}

// The enabled options are the tab stops; the cursor rests on the selected one, else the first, and
// follows the arrows while the group holds the focus.
RadioGroup::Frame RadioGroup::roving_cursor(Position selected, std::optional<ui::Handle<Position>> own,
                                            const ui::FocusHandle& focus, ui::Window& window, ui::App& app) const {
    auto stops = std::make_shared<std::vector<std::size_t>>();
    for (std::size_t i = 0; i < f_.options.size(); ++i) {
        // Only the option's own flag counts here. Disabling the whole group leaves the stops as
        // they are, and `option_row` withholds focus and handlers instead.
        if (!f_.options[i].disabled()) stops->push_back(i);
    }
    // A selected but disabled option can't hold the tab stop. With option 0 disabled and stops {1,
    // 2, 3}, selecting 2 starts at 2, while selecting 0 or nothing starts at 1. With no stops the
    // result is 0, a row that is disabled or doesn't exist and so gets no focus.
    const std::size_t initial =
        selected && contains(*stops, *selected) ? *selected : (stops->empty() ? 0 : stops->front());
    // The initial position is used only when the slot is first created; later renders read back
    // whatever `pick` stored.
    const auto cursor_slot = window.keyed_state<std::size_t>(element_id::scoped(f_.id, "cursor"), [&] { return initial; });
    const bool group_focused = focus.is_focused(window);
    const std::size_t held = cursor_slot.read(app);

    auto values = std::make_shared<std::vector<ui::SharedString>>();
    values->reserve(f_.options.size());
    for (const RadioOption& option : f_.options) values->push_back(option.value());
    // The stored cursor counts only while the group has focus and its option is still enabled. If
    // the arrows moved a read-only group from its selected 2 to 3, it rests on 3 until focus
    // leaves and then on 2 again, so tabbing back in starts at the selection.
    return Frame{selected,
                 group_focused && contains(*stops, held) ? held : initial,
                 group_focused,
                 Shared{focus, cursor_slot, std::move(own), f_.form_state, f_.on_change, stops, values, f_.is_read_only},
                 ActiveTheme::colors(app),
                 ActiveTheme::layout(app),
                 f_.radius.value_or(util::key_radius(app))};
}

// One option: the control, its label or the caller's content, and the message below it.
ui::AnyElement RadioGroup::option_row(std::size_t i, const Frame& frame, ui::Window& window, ui::App& app) const {
    const RadioOption& option = f_.options[i];
    std::optional<ui::SharedString> description = option.description();
    // The option's own description wins. The group's list is matched by position and may be
    // shorter than the options; the rest then have none.
    if (!description && i < f_.descriptions.size()) description = f_.descriptions[i];
    // An empty selection compares unequal to every position, so no row is selected then.
    const bool is_selected = frame.selected == i;
    const bool option_invalid = f_.is_invalid || f_.error_message || option.error_message() || frame.missing;
    const bool disabled = f_.is_disabled || option.disabled();
    const bool is_cursor = i == frame.cursor;
    // Ids go by position, so hover and press state stays with the place in the list if the options
    // are reordered.
    const ui::ElementId row_id = element_id::indexed(f_.id, "opt", i);
    const auto interaction = util::interaction(element_id::scoped(row_id, "interaction"), window, app);
    const util::Interaction pair = interaction.read(app);
    const RadioOptionState state{is_selected, disabled, f_.is_read_only, option_invalid, f_.is_required};
    const float side = f_.size.control_side();
    const float gap = f_.size.gap();
    ui::Div control = option_control(i, row_id, state, pair, frame, window, app);

    const a11y::Name name = a11y::Name::field(
        option.label(), description, validation::resolve(option_invalid, {}, std::nullopt, option.error_message()));
    const float text_size = f_.text_size.value_or(f_.size.text_size());
    ui::Div row = control_row(ui::div(), gap, text_size, util::leading_for(text_size).value_or(20.0f))
                      .id(row_id)
                      .text_color(frame.colors.foreground)
                      .child(std::move(control));
    row = a11y_checked(a11y_named(std::move(row), a11y::Role::RadioButton, name), is_selected, false);
    // The caller's content replaces the label text on screen; the accessible name above still uses
    // the label.
    if (f_.option_content) {
        row.child(f_.option_content(option.label(), state));
    } else {
        row.child(ui::Text(option.label()));
    }
    // Read-only and disabled differ: a read-only option loses the pointer cursor and the hover and
    // press tracking, but keeps its focus and its listeners.
    const bool pickable = !disabled && !f_.is_read_only;
    // At most one row tracks the handle. When the cursor moves, the next render attaches it to the
    // new row and focus follows without being requested again.
    if (!disabled && is_cursor) row.track_focus(frame.shared.focus);
    if (pickable) row = util::cursor_interactive(std::move(row), app);
    if (disabled) row.opacity(frame.layout.disabled_opacity).layered();
    if (pickable) row = util::track_interaction(std::move(row), interaction);
    if (!disabled) row = option_listeners(std::move(row), frame.shared, i);
    if (!disabled && is_cursor) row = util::record_focus_bounds(std::move(row), frame.shared.focus, window, app);

    const std::optional<ui::SharedString>& below_error = option.error_message();
    // With nothing to put below, the bare row is returned and no column is wrapped round it.
    if (!below_error && !description) return row;
    // Padding by the control's side plus the gap lines this text up with the label. An error takes
    // the description's place.
    ui::Div below = ui::div().pl(ui::px(side + gap));
    if (below_error)
        below.child(ErrorMessage(*below_error));
    else
        below.child(Description(*description));
    return ui::div().flex().flex_col().gap(ui::px(4)).child(std::move(row)).child(std::move(below));
}

// The option's control: its chrome, the dot (larger while pressed) or the caller's indicator, the focus
// ring and, when the option can be picked, the press.
ui::Div RadioGroup::option_control(std::size_t i, const ui::ElementId& row_id, const RadioOptionState& state,
                                   const util::Interaction& pair, const Frame& frame, ui::Window& window,
                                   ui::App& app) const {
    const ThemeColors& colors = frame.colors;
    const bool primary = f_.variant == FieldVariant::Primary;
    const float side = f_.size.control_side();
    const float radius = frame.control_radius;
    // A disabled option never takes the hover colours, even if its stored interaction still says
    // hovered.
    const ControlChrome chrome = control_chrome(state.is_selected, pair.hovered && !state.is_disabled, primary, colors);
    ui::Div control = control_box(ui::div(), element_id::scoped(row_id, "control"), side, radius)
                          .bg(chrome.fill)
                          .border(frame.layout.field_border_width)
                          .border_color(chrome.border);
    if (state.is_invalid) control = util::blocked_outline(std::move(control), app);
    // The caller's indicator is drawn whether or not the option is selected, so it has to look at
    // the state it is given; the built-in dot appears only on a selected option.
    if (f_.indicator) {
        control.child(f_.indicator(f_.options[i].label(), state));
    } else if (state.is_selected) {
        const float dot = pair.pressed ? radio_group::PRESSED_DOT_SIDE : f_.size.dot_side();
        control.child(
            ui::div().size(ui::px(dot)).rounded(util::key_radius(app)).bg(colors.accent.foreground));
    }
    // The field shadow is handed to the ring helper, not set on the control here, so that ring and
    // shadow are applied in one place.
    std::vector<ui::BoxShadow> shadow;
    if (primary) shadow = frame.layout.field_shadow;
    const bool ring = i == frame.cursor && !state.is_disabled && util::shows_focus_ring(frame.group_focused, app);
    control = util::with_focus_ring_overlay(std::move(control), ring, true, radius, std::move(shadow), app);
    // Options that can't be picked leave here, before any press animation is attached.
    if (state.is_disabled || f_.is_read_only) return control;

    anim::PressBox box;
    box.height = side;
    box.width = side;
    box.text_size = f_.size.text_size();
    box.line_height = f_.size.text_size();
    box.gap = 0;
    box.radius = radius;
    box.shrink_x = true;
    box.scale = anim::PRESSED_SCALE_DEEP;
    // A selected control also changes its fill to the accent's hover colour while pressed; an
    // unselected one only shrinks.
    return state.is_selected ? anim::pressed_with_background(std::move(control), box, colors.accent.hover(), window, app)
                             : anim::pressed(std::move(control), box, window, app);
}

}  // namespace orvane
