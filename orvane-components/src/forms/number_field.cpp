// The number field: its builder, its frame (the state's options and mirrors, validity, the group of
// stepper cells around the inner input, its chrome) and its stepping from cells, keys and the wheel.

#include <bit>
#include <chrono>
#include <cmath>

#include "foundation/builder_setter.hpp"
#include "foundation/library_key.hpp"
#include "input/text_form_hooks.hpp"
#include "orvane/color_math.hpp"
#include "orvane/components/a11y.hpp"
#include "orvane/components/anim.hpp"
#include "orvane/components/field.hpp"
#include "orvane/components/focus.hpp"
#include "orvane/components/focus_ring.hpp"
#include "orvane/components/focus_visible.hpp"
#include "orvane/components/i18n.hpp"
#include "orvane/components/icons.hpp"
#include "orvane/components/interaction.hpp"
#include "orvane/components/number_field.hpp"
#include "orvane/components/state.hpp"
#include "orvane/element_id.hpp"
#include "orvane/theme/metrics.hpp"
#include "orvane/theme/provider.hpp"
#include "ui/drawing/drawing.hpp"
#include "ui/task.hpp"
#include "ui/text/utf8.hpp"
#include "ui/window.hpp"

namespace orvane {

namespace {

// Fixed width of the group and of the holder around it, used when `full_width` is off. The
// side-by-side cells come out of this width: two of 40 leave 140 of the 220 for the input slot.
constexpr float WIDTH = 220;
constexpr float CELL_WIDTH = 40;
constexpr float VERTICAL_CELL_WIDTH = 24;
// Two of these stacked make 36, the height of the column's cells when the builder gives no height.
// With an explicit height each cell takes half of that instead.
constexpr float VERTICAL_CELL_HEIGHT = 18;
constexpr float SEAM_ALPHA = 0.15f;
constexpr float PRESSED_FILL_ALPHA = 0.1f;
// The first wait is much longer than the interval so that an ordinary click ends before the repeat
// begins and gives a single step.
constexpr double REPEAT_DELAY_MS = 400;
constexpr double REPEAT_INTERVAL_MS = 60;

bool same_bits(double a, double b) { return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b); }

// What the listeners of one frame need to step the value and report it.
struct Stepping {
    // Listeners and the repeat task copy this struct, so they act on the live state through the
    // handle, while the validity inputs, the callback and the bounds stay those of the render that
    // built it.
    ui::Handle<NumberState> state;
    bool is_invalid = false;
    Messages validation_errors;
    NumberValidator validate;
    NumberChange on_change;
    std::optional<double> min, max;  // the bounds of this render, for Home and End
};

// The caller's check; an empty field has no number for it to judge.
std::optional<ui::SharedString> check(const NumberValidator& validate, double value) {
    return validate && !std::isnan(value) ? (*validate)(value) : std::nullopt;
}

// The field's own reason to refuse its value: a number past a bound.
std::optional<ui::SharedString> range_check(const NumberState& state) {
    const std::optional<std::string> message = state.range_message(library_key());
    return message ? std::optional(ui::SharedString(*message)) : std::nullopt;
}

// After a user-driven change: the routed messages it answered go, and the stored validity is what the
// next render will write, so a form submitted from `on_change` is not blocked by them.
void suppress_routed(const Stepping& s, ui::App& app) {
    const LibraryKey key = library_key();
    const ui::Handle<InputState> input = s.state.read(app).input;
    // Tested first so that the input is updated and notified only when there are messages to drop.
    if (!input.read(app).routed_errors().empty()) {
        input.update(app, [key](InputState& i, ui::Context<InputState>& cx) {
            i.clear_routed_errors(key);
            cx.notify();
        });
    }
    // Read after the clearing update, not before it, so no reference into the app's storage is
    // held across a mutation. The value judged is therefore the one just set.
    const NumberState& n = s.state.read(app);
    // Must mirror the live resolution in `render`: the same `is_invalid`, caller's errors, check
    // and range, with the routed errors left out because they were just cleared. If the two drift
    // apart, a form read from `on_change` sees a different validity from the one the next frame
    // writes.
    const Validity own = validation::resolve(s.is_invalid, s.validation_errors, check(s.validate, n.value()), range_check(n));
    if (input.read(app).validity(key) != own) input.update(app, [&](InputState& i) { i.set_validity(own, key); });
}

// Callers run this only after the value has changed. `suppress_routed` goes first so that the
// callback already finds the refreshed validity.
void report(const Stepping& s, ui::Window& window, ui::App& app) {
    suppress_routed(s, app);
    if (s.on_change) {
        // The local copy keeps the callable alive for the whole call, even if the callback leads
        // to the listener that owns `s` being dropped.
        const NumberChange on_change = s.on_change;
        on_change(s.state.read(app).value(), window, app);
    }
}

// One user step; whether the value changed. A commit is queued on every attempt.
bool report_bump(const Stepping& s, int direction, ui::Window& window, ui::App& app) {
    const LibraryKey key = library_key();
    const std::optional<double> stepped = s.state.update(app, [&](NumberState& n, ui::Context<NumberState>& cx) {
        // Queued before `bump` and whatever it returns, so a step refused at a bound still
        // commits. With value 10 and maximum 10, an up step leaves 10, skips `on_change`, yet the
        // notification brings a frame that can show the field's messages.
        n.validation_display(key).queue_commit();
        const std::optional<double> result = n.bump(direction, cx, key);
        cx.notify();
        return result;
    });
    // An empty result means that nothing changed. `repeat_steps` relies on the false returned here
    // to end its loop.
    if (!stepped) return false;
    report(s, window, app);
    return true;
}

// Shared by Enter, Home and End. It leaves the value alone: it marks the validation display and
// asks for a new frame, and `render` then syncs and reads that display.
void queue_commit(const ui::Handle<NumberState>& state, ui::App& app) {
    state.update(app, [](NumberState& n, ui::Context<NumberState>& cx) {
        n.validation_display(library_key()).queue_commit();
        cx.notify();
    });
}

// Home and End: the snapped bound; whether the value changed.
bool set_number_value(const ui::Handle<NumberState>& state, double target, ui::App& app) {
    return state.update(app, [&](NumberState& n, ui::Context<NumberState>& cx) {
        const double before = n.value();
        // The target is snapped before it is stored, so the result can differ from the bound
        // passed in. The change is therefore judged on the value before and the value after, not
        // on `target`.
        n.set_value(n.snap(target, library_key()), cx);
        const bool changed = !same_bits(before, n.value());
        if (changed) cx.notify();
        return changed;
    });
}

// Runs on the group after the inner input has had its chance at the key, and does not stop the
// event, so handlers further out still see it. Page Up and Page Down take the same single step as
// the arrows.
void on_key(const Stepping& s, const ui::KeyDownEvent& event, ui::Window& window, ui::App& app) {
    const std::string_view key = event.keystroke.key.view();
    if (key == "enter") return queue_commit(s.state, app);
    if (key == "up" || key == "pageup") {
        report_bump(s, 1, window, app);
    } else if (key == "down" || key == "pagedown") {
        report_bump(s, -1, window, app);
    } else if (key == "home" || key == "end") {
        // The bounds are those of the render that attached this listener. Without a bound on that
        // side the key does nothing at all, not even a commit.
        const std::optional<double> bound = key == "home" ? s.min : s.max;
        if (!bound) return;
        // Committed even when the value already sits on the bound: End at 10 with a maximum of 10
        // queues the commit, and `set_number_value` then returns false, so nothing is reported.
        queue_commit(s.state, app);
        if (set_number_value(s.state, *bound, app)) report(s, window, app);
    }
}

// What the field says when it refuses a paste that is no number.
const ui::SharedString NOT_A_NUMBER = ui::SharedString::from_static("Enter a number.");

// The text `typed` would hold with `text` pasted over its selection, as the input pastes it.
std::string pasted_over(const InputState& typed, std::string_view text) {
    const LibraryKey key = library_key();
    // The clipboard text first goes through the inner input's own paste rules, since judging the
    // raw text could refuse a paste that the input would have reduced to something valid.
    const std::string accepted = input::pasted_text(text, typed, InputType::Text, std::nullopt, false);
    const auto selection = typed.selection();
    // Selection and cursor positions are turned into byte offsets before `substr` uses them.
    // Without a selection both offsets come from the cursor and the text is inserted. With "1250",
    // bytes 1 to 3 selected and "9" pasted, the parts are "1", "9" and "0", giving "190".
    const std::size_t from = typed.byte_of(selection ? selection->start : typed.cursor(), key);
    const std::size_t to = typed.byte_of(selection ? selection->end : typed.cursor(), key);
    std::string out(typed.value().substr(0, from));
    out += accepted;
    out += typed.value().substr(to);
    return out;
}

// Before the inner input takes a key: the text and caret an edit starts from are held, so a refused
// edit can put them back, and a paste that would leave no number is refused with the reason.
void before_input_key(const ui::Handle<NumberState>& state, const ui::KeyDownEvent& event, ui::Window& window,
                      ui::App& app) {
    const LibraryKey key = library_key();
    const ui::Handle<InputState> input = state.read(app).input;
    // Checked with a read first, so keys that find the current text and caret already held cause
    // no state update. This runs for every key, not only editing ones, because at this point it is
    // unknown whether the key will edit.
    if (!state.read(app).holds(input.read(app), key)) {
        state.update(app, [&](NumberState& n) { n.hold(input.read(app), key); });
    }
    const ui::Modifiers& m = event.keystroke.modifiers;
    // Only the paste shortcut goes further: V with Control or the platform key and without Alt.
    // Any other key passes on to the input, and an edit it makes is judged later by `take_edit` in
    // the input's change listener.
    if (event.keystroke.key.view() != "v" || !(m.control || m.platform) || m.alt) return;
    const auto clipboard = app.read_from_clipboard();
    // The whole resulting text is judged, not the pasted piece: "5" may be fine alone and wrong at
    // the caret, and a piece that is no number alone may complete one. An empty clipboard is left
    // to the input.
    if (!clipboard || state.read(app).admits(pasted_over(input.read(app), *clipboard), key)) return;
    // This handler runs in the capture phase, so stopping here keeps the key from the inner input
    // and leaves its text untouched. The refusal is stored in the state, where the next `render`
    // turns it into `NOT_A_NUMBER`.
    window.stop_propagation();
    state.update(app, [key](NumberState& n, ui::Context<NumberState>& cx) {
        n.refuse_paste(key);
        cx.notify();
    });
}

void on_wheel(const Stepping& s, const ui::FocusHandle& focus, const ui::ScrollWheelEvent& event, ui::Window& window,
              ui::App& app) {
    // The wheel steps the value only while focus is inside the field, so a page scrolled under the
    // pointer does not change numbers by accident. Wheel events with Control or the platform key
    // are left to other handlers.
    if (!focus.contains_focused(window) || event.modifiers.control || event.modifiers.platform) return;
    window.stop_propagation();
    const ui::Point d = event.delta.delta;
    // The vertical delta wins and the horizontal one is used when there is no vertical movement.
    // Only the sign counts: a delta of 3 and one of 120 both make one step. A zero delta makes
    // none, but the event has been stopped by then.
    const float along = d.y != 0 ? d.y : d.x;
    if (along == 0) return;
    report_bump(s, along > 0 ? 1 : -1, window, app);
}

// The held cell's repeat: 400 ms after the press, then every 60 ms, while the press that started it is
// held and the steps change the value.
ui::Task<void> repeat_steps(ui::AsyncApp cx, ui::WindowHandle window, ui::WeakHandle<StepperPress> press,
                            std::uint64_t generation, Stepping stepping, int direction) {
    auto first = cx.timer(std::chrono::duration<double, std::milli>(REPEAT_DELAY_MS));
    co_await first;
    // The wait stands at the end of the loop, so the first repeat falls right after the delay.
    // With the step made by the press itself, a cell held for 530 ms steps at about 0, 400, 460
    // and 520 ms: four steps.
    for (;;) {
        const auto going = cx.update_window(window, [&](ui::Window& w, ui::App& app) {
            const auto held = press.upgrade();
            if (!held) return false;
            // A copy, because `report_bump` below runs the caller's code and can change the app
            // while the press is still being looked at.
            const StepperPress p = held->read(app);
            // The generation tells presses apart. If the user releases and presses again within
            // 400 ms, the first task wakes with generation 1, finds 2 and ends. Checking `active`
            // alone would let both tasks step the value.
            if (!p.active || p.generation != generation) return false;
            if (report_bump(stepping, direction, w, app)) return true;
            // The value stopped changing, for instance at a bound, so the press is marked as over
            // and the task ends instead of waking every 60 ms for nothing.
            held->update(app, [](StepperPress& r) { r.active = false; });
            return false;
        });
        // Two ways out: the window could no longer be updated, or the callback said to stop.
        if (!going || !*going) co_return;
        auto next = cx.timer(std::chrono::duration<double, std::milli>(REPEAT_INTERVAL_MS));
        co_await next;
    }
}

// Names the corners where a cell touches the group's outline. The side-by-side cells round a whole
// side; the stacked ones share the right side and round one corner each.
ORVANE_ENUM(StepperCorners, Left, Right, TopRight, BottomRight);

struct Cell {
    // The sign chooses everything that differs between the two cells: the id, the spoken name, the
    // default icon and the direction of the step.
    int direction = 1;
    StepperCorners corners = StepperCorners::Left;
    float width = CELL_WIDTH;
    float height = 0;
    std::optional<ui::AnyElement> icon;
    // The 1 px seam towards the input; its colour then takes every border of the cell.
    bool seam_left = false, seam_right = false;
};

ui::Div round_outer_corners(ui::Div cell, StepperCorners corners, float r) {
    switch (corners) {
    case StepperCorners::Left: return std::move(cell).rounded_l(r);
    case StepperCorners::Right: return std::move(cell).rounded_r(r);
    case StepperCorners::TopRight: return std::move(cell).rounded_tr(r);
    case StepperCorners::BottomRight: return std::move(cell).rounded_br(r);
    }
    // Every enumerator returns above; this covers a value outside the enum, so that control cannot
    // run off the end of the function.
    return cell;
}

// Ends the cell's press on a left release anywhere in the window.
ui::AnyElement release_anywhere(ui::Handle<StepperPress> press) {
    // The canvas draws nothing. Its paint callback is the place where a window-wide listener can
    // be registered, which a handler on the cell could not replace: the pointer may have left the
    // cell before the button goes up. The capture phase lets it run before handlers deeper in the
    // tree can stop the event.
    return ui::canvas([](ui::Bounds, ui::Window&, ui::App&) {},
                      [press](ui::Bounds, ui::Window& w, ui::App&) {
                          w.on_mouse_event<ui::MouseUpEvent>(
                              ui::DispatchPhase::Capture, [press](const ui::MouseUpEvent& e, ui::Window&, ui::App& app) {
                                  // Another button released during a left press must not end the
                                  // repeat.
                                  if (e.button != ui::MouseButton::Left) return;
                                  (void)press.update(app, [](StepperPress& p) { p.active = false; });
                              });
                      })
        .absolute()
        .inset(ui::px(0));
}

// What both cells of one field have in common, built once in `build` and passed to each
// `stepper_cell` call.
struct CellFrame {
    ui::ElementId stepper_base;
    std::optional<ui::SharedString> label;
    bool active = false;  // neither disabled nor read-only
    float group_radius = 0;
    ui::FocusHandle focus;
    Stepping stepping;
};

ui::AnyElement stepper_cell(Cell cell, const CellFrame& frame, ui::Window& window, ui::App& app) {
    const ThemeColors& colors = ActiveTheme::colors(app);
    const LayoutTheme& layout = ActiveTheme::layout(app);
    // Scoped under the field's stepper id, with a different suffix per direction. The press state
    // below is keyed from this id, so the two cells keep separate presses and each finds its own
    // again in the next frame.
    const ui::ElementId id = element_id::scoped(frame.stepper_base, cell.direction > 0 ? "increment" : "decrement");
    // Without a label the template's placeholder is empty: no trailing space.
    const ui::SharedString named = i18n::ui_string_with(cell.direction > 0 ? UiString::Increase : UiString::Decrease,
                                                        frame.label ? frame.label->view() : std::string_view(), app);
    const ui::SharedString name(ui::text::trim_white_space(named.view()));
    ui::AnyElement icon = cell.icon ? std::move(*cell.icon)
                                    : ui::AnyElement(ui::svg()
                                                         .path(ui::SharedString(std::string_view(cell.direction > 0 ? icons::PLUS : icons::MINUS)))
                                                         .size(ui::px(util::FIELD_ICON))
                                                         .color(colors.field.foreground));
    ui::Div box = ui::div()
                      .id(id)
                      .flex()
                      .items_center()
                      .justify_center()
                      .flex_none()
                      .w(ui::px(cell.width))
                      .h(ui::px(cell.height))
                      .border(layout.field_border_width)
                      .border_color(colors.field.border)
                      .text_color(colors.field.foreground)
                      .child(std::move(icon));
    if (cell.seam_left || cell.seam_right) {
        // Replaces the border colour set above for all sides, since the box has one border colour.
        // Only the seam's side gets its width set to 1 here.
        box.border_color(with_alpha(colors.field.placeholder, SEAM_ALPHA));
        if (cell.seam_left) box.border_l(1);
        if (cell.seam_right) box.border_r(1);
    }
    box = a11y_named(std::move(box), a11y::Role::Button, a11y::Name::labelled(name));
    // A disabled or read-only field keeps the look and the accessible name of its cells, but gets
    // no press state, cursor, listeners or press animation. Anything that lets the cell act
    // belongs below this line.
    if (!frame.active) return box;

    const ui::Handle<StepperPress> press =
        window.keyed_state<StepperPress>(element_id::scoped(id, "press"), [] { return StepperPress{}; });
    box.child(release_anywhere(press));
    box = util::cursor_interactive(std::move(box), app);
    box.on_mouse_down(ui::MouseButton::Left, [press, focus = frame.focus, s = frame.stepping,
                                              direction = cell.direction](const ui::MouseDownEvent&, ui::Window& w,
                                                                          ui::App& a) {
        // Focus goes to the inner input, not to the cell, so keys and the wheel work on the field
        // straight after a click.
        w.focus(focus);
        w.prevent_default();
        // Starts a new press and hands its number to the repeat task in one update. The increment
        // is what retires a task left over from an earlier press of this cell.
        const std::uint64_t generation = press.update(a, [](StepperPress& p) {
            p.active = true;
            ++p.generation;
            return p.generation;
        });
        // The first step is made at once, inside the press. The repeat is spawned even if this
        // step changed nothing; its first attempt after 400 ms then normally fails too and ends
        // it.
        report_bump(s, direction, w, a);
        a.spawn(repeat_steps, w.handle(), press.downgrade(), generation, s, direction).detach(a.executor());
    });
    // The cell paints its own pressed fill, so its outer corners are rounded to the inside of the
    // group's border; otherwise the fill would meet the curved outline with a square corner.
    box = round_outer_corners(std::move(box), cell.corners,
                              util::inner_fill_radius(frame.group_radius, layout.field_border_width));
    // Describes the cell's real geometry to the press animation. It must match the width and
    // height set on the box above, with no padding, as the icon is centred by the flex layout.
    anim::PressBox press_box;
    press_box.height = cell.height;
    press_box.padding_x = 0.0f;
    press_box.width = cell.width;
    press_box.shrink_x = true;
    return anim::pressed_with_background(std::move(box), press_box, with_alpha(colors.field.foreground, PRESSED_FILL_ALPHA),
                                         window, app);
}

}  // namespace

// ------------------------------------------------------------------------------------------ builder

NumberField::NumberField(ui::Handle<NumberState> state) { f_.state = std::move(state); }
NumberField::NumberField(NumberField&&) noexcept = default;
NumberField::~NumberField() = default;

NumberField& NumberField::operator=(NumberField&&) noexcept = default;

// The last argument is the place in `f_` that `render` and `build` read. Height, horizontal
// padding and the focus ring land in the nested `f_.field`; the others sit directly in `f_`.
ORVANE_BUILDER_SETTER(NumberField, label, ui::SharedString, label)
ORVANE_BUILDER_SETTER(NumberField, description, ui::SharedString, description)
ORVANE_BUILDER_SETTER(NumberField, min_value, double, min_value)
ORVANE_BUILDER_SETTER(NumberField, max_value, double, max_value)
ORVANE_BUILDER_SETTER(NumberField, step, double, step)
ORVANE_BUILDER_SETTER(NumberField, default_value, double, default_value)
ORVANE_BUILDER_SETTER(NumberField, value, double, value)
ORVANE_BUILDER_SETTER(NumberField, format_options, NumberFormat, format_options)
ORVANE_BUILDER_SETTER(NumberField, name, ui::SharedString, name)
ORVANE_BUILDER_SETTER(NumberField, validation_behavior, ValidationBehavior, validation_behavior)
ORVANE_BUILDER_SETTER(NumberField, is_invalid, bool, is_invalid)
ORVANE_BUILDER_SETTER(NumberField, is_required, bool, is_required)
ORVANE_BUILDER_SETTER(NumberField, is_read_only, bool, is_read_only)
ORVANE_BUILDER_SETTER(NumberField, is_disabled, bool, is_disabled)
ORVANE_BUILDER_SETTER(NumberField, is_wheel_disabled, bool, is_wheel_disabled)
ORVANE_BUILDER_SETTER(NumberField, auto_focus, bool, auto_focus)
ORVANE_BUILDER_SETTER(NumberField, variant, FieldVariant, variant)
ORVANE_BUILDER_SETTER(NumberField, full_width, bool, full_width)
ORVANE_BUILDER_SETTER(NumberField, height, float, field.height)
ORVANE_BUILDER_SETTER(NumberField, padding_x, float, field.padding_x)
ORVANE_BUILDER_SETTER(NumberField, group_hover_bg, ui::Hsla, group_hover_bg)
ORVANE_BUILDER_SETTER(NumberField, font_family, ui::SharedString, font_family)
ORVANE_BUILDER_SETTER(NumberField, focus_ring, bool, field.focus_ring)
ORVANE_BUILDER_SETTER(NumberField, content, NumberFieldContent, content)
ORVANE_BUILDER_SETTER(NumberField, hide_steppers, bool, hide_steppers)
ORVANE_BUILDER_SETTER(NumberField, vertical_steppers, bool, vertical_steppers)
ORVANE_BUILDER_SETTER(NumberField, on_change, NumberChange, on_change)

NumberField&& NumberField::is_bare(bool bare) && {
    f_.field.set_bare(bare);
    // Callable on an rvalue and returned as one, so a chain can go on to `render`, which also
    // needs an rvalue.
    return std::move(*this);
}

// ------------------------------------------------------------------------------------------ frame

namespace {

// The state's options and the inner state's mirrors, written only where they differ.
void write_options(const ui::Handle<NumberState>& state, const std::optional<double>& min,
                   const std::optional<double>& max, const std::optional<double>& step, ui::App& app) {
    const LibraryKey key = library_key();
    // Without bounds from the builder the state keeps the ones it has, which lets a caller
    // configure the state directly. If one given bound differs, both options are passed on
    // together, so the other one may be empty.
    if (min || max) {
        const auto [now_min, now_max] = state.read(app).bounds(key);
        // Compared by bits, and a bound the state does not have yet counts as different. With a
        // minimum of 0 given and 0 already stored, nothing is written, so a render that repeats
        // its options leaves the state alone.
        if ((min && (!now_min || !same_bits(*now_min, *min))) || (max && (!now_max || !same_bits(*now_max, *max)))) {
            state.update(app, [&](NumberState& n) { n.set_component_range(min, max, key); });
        }
    }
    if (step && !same_bits(*step, state.read(app).step_size())) {
        state.update(app, [&](NumberState& n) { n.set_step(*step); });
    }
}

// The group's fill and border endpoints the chrome ramp eases between.
struct GroupChrome {
    anim::FieldChrome idle;
    std::optional<anim::FieldChrome> hovered;
    ui::BoxShadows shadows;
};

GroupChrome group_chrome(FieldVariant variant, bool invalid, bool focused, bool ringed, bool disabled,
                         std::optional<ui::Hsla> hover_bg, const ui::App& app) {
    const ThemeColors& colors = ActiveTheme::colors(app);
    const LayoutTheme& layout = ActiveTheme::layout(app);
    const bool primary = variant == FieldVariant::Primary;
    // The danger border and the ring exclude each other: an invalid field that shows its ring
    // carries the danger colour in the ring, and one without a ring carries it in the border.
    const bool outlined = invalid && !ringed;
    GroupChrome c;
    c.idle.bg = primary ? colors.field.background : colors.default_.color;
    c.idle.border = outlined ? colors.danger.color : colors.field.border;
    // An invalid outline is at least 1 wide, so it stays visible under a theme whose border width
    // is 0. A ringed field has no border, as the ring takes its place. Otherwise the theme's field
    // border applies.
    c.idle.border_width = outlined ? std::max(layout.border_width, 1.0f) : ringed ? 0.0f : layout.field_border_width;
    if (ringed) c.idle.ring = invalid ? anim::danger_ring_endpoint(app) : anim::focus_ring_endpoint(app);
    // Left empty for a disabled, invalid or focused field, so the pointer does not ease the chrome
    // away from a state that must stay readable.
    if (!disabled && !invalid && !focused) {
        c.hovered = anim::FieldChrome{
            hover_bg.value_or(primary ? colors.field.hover() : colors.default_.hover()),
            colors.field.border_hover(),
            layout.field_border_width,
            std::nullopt,
        };
    }
    if (primary) c.shadows = ui::BoxShadows(layout.field_shadow);
    return c;
}

}  // namespace

// Carries what `render` resolved over to `build`, which lays out the elements. `displayed` is what
// the user is shown and `live_invalid` what a form would find; they can differ while an error
// waits for a commit.
struct NumberField::Frame {
    ui::ElementId base;
    ui::ElementId stepper_base;
    ui::FocusHandle focus;
    bool focused = false;
    Validity displayed;
    bool live_invalid = false;
    Stepping stepping;
};

// Consumes the builder. The order matters: options are written before the value is seeded, the
// value is settled before it is judged, and validity is settled before anything is drawn.
ui::AnyElement NumberField::render(ui::Window& window, ui::App& app) && {
    const LibraryKey key = library_key();
    const ui::Handle<NumberState> state = f_.state;
    const ui::Handle<InputState> input = state.read(app).input;

    // ---- the state's options, the seed, the inner state's mirrors
    write_options(state, f_.min_value, f_.max_value, f_.step, app);
    const ui::ElementId base("number", state.entity_id());
    const ui::ElementId stepper_base("num", state.entity_id());
    auto slot_id = [&](std::string_view name) { return element_id::scoped(base, ui::SharedString(name)); };
    // `value` and `default_value` share one seed slot, and `value` wins: with 5 and 1 given, 5 is
    // seeded.
    if (const auto seed = f_.value ? f_.value : f_.default_value) {
        util::seed_once_for(app, slot_id("default"), state, [&](ui::App& a) {
            state.update(a, [&](NumberState& n, ui::Context<NumberState>& cx) {
                n.seed_value(*seed, cx, key);
                cx.notify();
            });
        });
    }
    if (f_.format_options) state.update(app, [&](NumberState& n, ui::Context<NumberState>& cx) { n.set_format(f_.format_options, cx); });
    if (input.read(app).name() != f_.name) input.update(app, [&](InputState& i) { i.set_name(f_.name); });
    if (f_.validation_behavior && input.read(app).validation_behavior() != *f_.validation_behavior) {
        input.update(app, [&](InputState& i) { i.set_validation_behavior(*f_.validation_behavior); });
    }
    // The two flags should be opposites, so finding them equal means the mirror is stale. A field
    // that just became disabled has true and true, and false is written; in the next render they
    // differ and nothing is.
    if (input.read(app).is_successful(key) == f_.is_disabled) {
        input.update(app, [&](InputState& i) { i.set_successful(!f_.is_disabled, key); });
    }

    // ---- validity: the live one a form reads, the pending half, the commit on blur
    const NumberState& number = state.read(app);
    const double value = number.value();
    // The messages routed by a form come first and the caller's own follow, which is the order in
    // which they are passed on for display.
    Messages server = input.read(app).routed_errors();
    server.insert(server.end(), f_.validation_errors.begin(), f_.validation_errors.end());
    const std::optional<ui::SharedString> checked = check(f_.validate, value);
    const std::optional<ui::SharedString> range = range_check(number);
    const Validity live = validation::resolve(f_.is_invalid, server, checked, range);
    // The live validity is written on every frame where it differs, without waiting for a commit,
    // so a form can refuse a value whose error is not displayed yet.
    if (input.read(app).validity(key) != live) input.update(app, [&](InputState& i) { i.set_validity(live, key); });
    // A commit (a submission, a blur after an edit, Enter, a step) says why the value is refused: the
    // caller's check, an empty required field, a number past a bound unless other messages say why.
    const bool writable = !f_.is_disabled && !f_.is_read_only;
    // Being required matters only where the user can fill the field in, so disabled and read-only
    // fields are left with the caller's check. The helper is given text, and all it needs from it
    // is whether it is empty: NaN passes "", while any number, 0 included, passes "set".
    const std::optional<ui::SharedString> pending =
        f_.is_required && writable
            ? form::check_or_missing(checked, true, std::isnan(value) ? std::string_view() : std::string_view("set"))
            : checked;
    state.update(app, [&](NumberState& n) {
        // Holds only the field's own findings: `is_invalid` and the server messages are passed to
        // `display_validity` separately below. The range message steps back when there are server
        // messages, so the user does not read two reasons at once.
        n.validation_display(key).sync(validation::resolve(false, {}, pending, server.empty() ? range : std::nullopt));
    });
    const ui::FocusHandle focus = input.read(app).focus_handle();
    const bool focused = focus.is_focused(window);
    // An owned copy taken before the updates below, which may rewrite the input's text. The
    // comparisons on leaving focus need the text as the user left it.
    const ui::SharedString text(input.read(app).value());
    if (const auto held = validation::left_focus<ui::SharedString>(slot_id("left-focus"), focused, text,
                                                                        state.read(app).validation_display(key).resets(), window, app)) {
        state.update(app, [&](NumberState& n, ui::Context<NumberState>& cx) {
            // Commits only if the text differs from the one `left_focus` kept, so tabbing through
            // an untouched required field does not make it complain.
            if (*held != text && n.commit_validation(key)) cx.notify();
            // The field never keeps showing text that reads differently from the value it holds; the
            // value itself stays, also past a bound.
            if (text.view() != n.display_text()) {
                n.show_value(cx, key);
                cx.notify();
            }
        });
    }
    // Runs after the blur handling above, so a commit made there is already visible in this frame.
    Validity displayed =
        validation::display_validity(input.read(app).validation_behavior(), live, f_.is_invalid, server,
                                     state.read(app).validation_display(key).displayed(), std::nullopt);
    if (state.read(app).paste_refused(key)) {
        if (focused) {
            // Folded into `displayed` after `live` was stored: a refused paste changed nothing in
            // the value, so its message is shown without making the field invalid for a form. It
            // is dropped once the field has lost focus.
            validation::fold(displayed, Validity{{NOT_A_NUMBER}, true});
        } else {
            state.update(app, [key](NumberState& n) { n.forget_refused_paste(key); });
        }
    }
    if (f_.auto_focus) util::focus_once(window, app, slot_id("autofocus"), focus);
    const bool within = focus.contains_focused(window);
    // Read back from the state, not from the builder, so bounds that were set on the state itself
    // also reach Home, End and the custom content.
    const auto [min, max] = state.read(app).bounds(key);
    // Custom content replaces everything `build` makes: the inner input, cells, listeners, label
    // and messages. It branches off late on purpose: the state's options, the seed and the
    // validity above apply to it as well.
    if (f_.content) {
        return f_.content(NumberFieldRenderState{f_.is_disabled, displayed.is_invalid, f_.is_read_only, f_.is_required,
                                                 focused, within, focused && util::focus_visible(app),
                                                 state.read(app).value(), min, max, state.read(app).step_size()});
    }

    const Stepping stepping{state, f_.is_invalid, f_.validation_errors, f_.validate, f_.on_change, min, max};
    return build({base, stepper_base, focus, focused, displayed, live.is_invalid, stepping}, window, app);
}

ui::AnyElement NumberField::build(const Frame& frame, ui::Window& window, ui::App& app) {
    const LibraryKey key = library_key();
    const ThemeColors& colors = ActiveTheme::colors(app);
    const LayoutTheme& layout = ActiveTheme::layout(app);
    const ui::Handle<NumberState> state = f_.state;
    const bool invalid = frame.displayed.is_invalid;
    const bool active = !f_.is_disabled && !f_.is_read_only;
    const float height = f_.field.resolved_height();
    const float radius = util::field_radius(app);

    // ---- the inner input: grouped, painting the validity the field resolved
    Input field(state.read(app).input);
    // Name and validation behaviour are passed on only when given, as in `render`, so the inner
    // input is not told to reset what its state already has.
    if (f_.name) field.name(*f_.name);
    if (f_.validation_behavior) field.validation_behavior(*f_.validation_behavior);
    field.variant(f_.variant)
        .is_disabled(f_.is_disabled)
        .is_read_only(f_.is_read_only)
        .is_required(f_.is_required)
        .auto_focus(f_.auto_focus)
        .is_invalid(frame.live_invalid)
        .display_override(frame.displayed, key)
        .in_group(false, false, key)
        .group_dim(f_.is_disabled, key);
    if (f_.font_family) field.font_family(*f_.font_family);
    if (f_.label) field.a11y_label(*f_.label, key);
    if (f_.field.padding_x) field.group_padding_x(*f_.field.padding_x, key);
    if (f_.field.height) field.height(*f_.field.height);
    field.on_change([s = frame.stepping](const ui::SharedString&, ui::Window& w, ui::App& a) {
        const double before = s.state.read(a).value();
        // An edit that leaves no number to make (a letter, a second point, a minus after a digit) is
        // undone, so the text never shows what the value is not.
        const bool taken = s.state.update(a, [](NumberState& n, ui::Context<NumberState>& cx) {
            const bool took = n.take_edit(cx, library_key());
            cx.notify();
            return took;
        });
        // The edit was undone, so neither the routed messages nor the caller hear of it.
        if (!taken) return;
        // Runs for every accepted edit, even one that changes the text but not the number.
        // `on_change` below is stricter and needs a changed value.
        suppress_routed(s, a);
        const double now = s.state.read(a).value();
        if (!same_bits(before, now) && s.on_change) {
            const NumberChange on_change = s.on_change;
            on_change(now, w, a);
        }
    });
    // The zero minimum width lets the slot shrink below its content in the flex row, so a long
    // number cannot push the stepper cells out of the group.
    ui::Div input_slot = ui::div().flex_1().min_w(ui::px(0)).child(std::move(field));

    // ---- the group
    ui::Div group = a11y_named(ui::div().id(element_id::scoped(frame.base, "group")), a11y::Role::Group,
                               a11y::Name::field(f_.label, f_.description, frame.displayed));
    if (f_.font_family) group.font_family(*f_.font_family);
    group.flex()
        .flex_row()
        .items_center()
        .h(ui::px(height))
        .overflow_hidden()
        .text_size(util::FIELD_TEXT)
        .line_height(ui::LineHeight::pixels(20));
    if (f_.full_width) {
        group.w_full();
    } else {
        group.w(ui::px(WIDTH));
    }

    // The chrome goes on before the children: the ramp's colour layers lie under them. The group
    // clips, so its ring hangs on a carrier outside it.
    std::optional<ui::Hsla> settled_ring;
    std::optional<ui::AnyElement> ring_overlay;
    bool ramp_paints_ring = false;
    if (!f_.field.is_bare) {
        const bool show_ring = f_.field.focus_ring.value_or(true);
        // Focus without a ring is a case of its own: the group then keeps a border, and an invalid
        // one gets the danger outline instead of the ring.
        const bool ringed = frame.focused && show_ring;
        settled_ring = util::field_ring_color(invalid, frame.focused, show_ring, app);
        group = util::apply_field_chrome_ringless(std::move(group), f_.variant, invalid, frame.focused, show_ring,
                                                  std::nullopt, app);
        const GroupChrome chrome =
            group_chrome(f_.variant, invalid, frame.focused, ringed, f_.is_disabled, f_.group_hover_bg, app);
        anim::ChromeRamp ramp = anim::field_chrome_ramp(std::move(group), element_id::scoped(frame.base, "group"),
                                                        chrome.idle, chrome.hovered, chrome.shadows, radius, true,
                                                        window, app);
        group = std::move(ramp.group);
        ramp_paints_ring = ramp.paints_ring;
        ring_overlay = std::move(ramp.ring_overlay);
    }
    // Chooses one painter for the ring: the ramp's overlay while the ramp paints it, otherwise the
    // settled colour. If the ramp claims the ring but gives no overlay, no colour is passed, so
    // the ring is not drawn twice. The overlay is moved out, so this can be called once.
    auto carrier = [&](ui::Div g) {
        if (ramp_paints_ring && ring_overlay) return util::field_ring_carrier_overlay(std::move(g), std::move(*ring_overlay));
        return util::field_ring_carrier(std::move(g), ramp_paints_ring ? std::nullopt : settled_ring, radius, app);
    };

    const CellFrame cells{frame.stepper_base, f_.label, active, radius, frame.focus, frame.stepping};
    if (f_.hide_steppers) {
        group.child(std::move(input_slot));
    } else if (f_.vertical_steppers) {
        // With a height of 48 each stacked cell is 24 high; without one it is 18.
        const float half = f_.field.height ? *f_.field.height / 2 : VERTICAL_CELL_HEIGHT;
        // The column's own left border is the seam here, so the stacked cells are built without
        // seams. The side-by-side cells each draw the seam on the side facing the input.
        ui::Div column = ui::div()
                             .flex()
                             .flex_col()
                             .flex_none()
                             .w(ui::px(VERTICAL_CELL_WIDTH))
                             .h_full()
                             .border_l(1)
                             .border_color(with_alpha(colors.field.placeholder, SEAM_ALPHA));
        // Increment is on top. The icons are moved out of the builder here and in the other
        // layout, which is one reason `build` can run only once per field.
        column.child(stepper_cell({1, StepperCorners::TopRight, VERTICAL_CELL_WIDTH, half, std::move(f_.increment_icon)},
                                  cells, window, app))
            .child(stepper_cell({-1, StepperCorners::BottomRight, VERTICAL_CELL_WIDTH, half, std::move(f_.decrement_icon)},
                                cells, window, app));
        group.child(std::move(input_slot)).child(std::move(column));
    } else {
        // The children stand in visual order: decrement, input, increment. The two trailing flags
        // are `seam_left` and `seam_right`, so each cell draws its line towards the input between
        // them.
        group.child(stepper_cell({-1, StepperCorners::Left, CELL_WIDTH, height, std::move(f_.decrement_icon), false, true},
                                 cells, window, app))
            .child(std::move(input_slot))
            .child(stepper_cell({1, StepperCorners::Right, CELL_WIDTH, height, std::move(f_.increment_icon), true, false},
                                cells, window, app));
    }
    if (active) {
        // Captured on the group, so it runs before the inner input takes the key. `on_key` below
        // is a plain listener and runs on the way back up. Swapping the two would hold the text
        // after the edit had already changed it.
        group.capture_key_down([state = frame.stepping.state](const ui::KeyDownEvent& e, ui::Window& w, ui::App& a) {
            before_input_key(state, e, w, a);
        });
        group.on_key_down([s = frame.stepping](const ui::KeyDownEvent& e, ui::Window& w, ui::App& a) { on_key(s, e, w, a); });
        if (!f_.is_wheel_disabled) {
            group.on_scroll_wheel([s = frame.stepping, focus = frame.focus](const ui::ScrollWheelEvent& e, ui::Window& w,
                                                                             ui::App& a) { on_wheel(s, focus, e, w, a); });
        }
    }
    // Dims the group with its input and cells as one. Label and messages lie outside the group;
    // the label gets its own disabled flag below.
    if (f_.is_disabled) group.opacity(layout.disabled_opacity).layered();

    // ---- the group, inside the ring carrier unless bare
    ui::Div holder = f_.field.is_bare ? std::move(group) : carrier(std::move(group));
    if (!f_.field.is_bare) {
        // The carrier wraps the group, so it has to repeat the group's width; otherwise the ring
        // could be laid out against a box of another size. In the bare case the holder is the
        // group itself, whose width is already set.
        if (f_.full_width) {
            holder.w_full();
        } else {
            holder.w(ui::px(WIDTH));
        }
    }

    // ---- the column
    ui::Div column = ui::div().flex().flex_col().gap(ui::px(4));
    if (f_.full_width) column.w_full();
    if (f_.label) {
        column.child(Label(*f_.label).is_required(f_.is_required).is_invalid(invalid).is_disabled(f_.is_disabled));
    }
    column.child(std::move(holder));
    std::optional<ui::SharedString> message;
    if (!frame.displayed.messages.empty()) message = ui::SharedString(frame.displayed.error_row());
    // The panel is asked for even when there is no message, and the test is on what comes back.
    // The description therefore appears only when no panel is returned, and the two do not stand
    // under the field together.
    if (auto panel = anim::field_error_panel(frame.base, std::move(message), window, app)) {
        column.child(std::move(*panel));
    } else if (f_.description) {
        column.child(Description(*f_.description));
    }
    // Applied last, to the outermost element, so the caller's styles land on the whole column and
    // not on the group.
    return util::apply_sx(std::move(column), sx_slot());
}

// ------------------------------------------------------------------------------------------ forms

namespace {

// Wraps a step on the state into a hook for a form. The step returns whether it changed anything,
// and a new frame is requested only then. The hook owns a copy of the handle and of the step, so
// it can outlive the caller.
template <class F>
FormField::AppHook notifying(const ui::Handle<NumberState>& state, F step) {
    return [state, step](ui::App& app) {
        state.update(app, [&](NumberState& n, ui::Context<NumberState>& cx) {
            if (step(n)) cx.notify();
        });
    };
}

}  // namespace

FormField FormField::number(const ui::Handle<NumberState>& state) {
    const LibraryKey key = library_key();
    FormField field([state](ui::App& app) {
        const double value = state.read(app).value();
        // An empty field submits what it shows: nothing.
        return std::isnan(value) ? FormValue::text(ui::SharedString()) : FormValue::number(value);
    });
    // The hooks shared with text fields work on the inner input, looked up through the state at
    // each call. The number's own hooks are assigned afterwards, so they are the ones that remain
    // where both set the same member.
    input::attach_text_hooks(field, [state](ui::App& app) { return state.read(app).input; });
    field.commit_of = notifying(state, [key](NumberState& n) { return n.commit_validation(key); });
    field.reset_validation_of = notifying(state, [key](NumberState& n) { return n.reset_validation(key); });
    field.restore = [state](ui::Window&, ui::App& app) {
        state.update(app, [](NumberState& n, ui::Context<NumberState>& cx) {
            // The initial value is read when the reset runs, not when the form field is built, so
            // a value seeded in between is taken into account.
            n.set_value(n.initial_value(), cx);
            cx.notify();
        });
    };
    field.state_id = state.entity_id();
    return field;
}

FormField&& FormField::default_number(const ui::Handle<NumberState>& state, double value) && {
    // Replaces the restore hook set by `number`: a reset now goes to the captured `value` instead
    // of the state's initial one. Nothing is written to the state until the hook runs.
    restore = [state, value](ui::Window&, ui::App& app) {
        state.update(app, [&](NumberState& n, ui::Context<NumberState>& cx) {
            n.set_value(value, cx);
            // Follows the new value inside the same update, so the next frame sees the restored
            // number and the cleared validation together.
            n.reset_validation(library_key());
            cx.notify();
        });
    };
    return std::move(*this);
}

}  // namespace orvane

#undef ORVANE_BUILDER_SETTER
#undef ORVANE_BUILDER_SETTER_PAIR
