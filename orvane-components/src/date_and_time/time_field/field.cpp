// The time field: its builder, its frame (seed, sync, form, validation, the box of segments and
// steppers inside the label column) and its key handler.

#include <algorithm>
#include <string>
#include <string_view>

#include "../segment_keys.hpp"
#include "foundation/builder_setter.hpp"
#include "foundation/field_hover.hpp"
#include "orvane/components/a11y.hpp"
#include "orvane/components/field.hpp"
#include "orvane/components/field_chrome.hpp"
#include "orvane/components/focus.hpp"
#include "orvane/components/focus_visible.hpp"
#include "orvane/components/form.hpp"
#include "orvane/components/i18n.hpp"
#include "orvane/components/icons.hpp"
#include "orvane/components/interaction.hpp"
#include "orvane/components/state.hpp"
#include "orvane/components/time_field.hpp"
#include "orvane/element_id.hpp"
#include "orvane/theme/provider.hpp"
#include "ui/drawing/drawing.hpp"
#include "ui/text/text_elements.hpp"
#include "ui/window.hpp"

namespace orvane {

namespace {

// Each render reads the shared time state through a handle, syncs it with the builder, validates
// it and builds the box with its segments and steppers. Key presses and stepper clicks work on an
// Editing snapshot of that frame and go through commit, which writes the state and reports a
// completed time; the next render then shows the result. The half-typed digits live apart from the
// time, in window state keyed by the field's id, and moving to another segment has to empty them.
// A named field also has a live form cell, which form_field creates and render keeps up to date.
constexpr float PADDING_X = 12;
constexpr float LINE_HEIGHT = 20;
constexpr std::string_view INCOMPLETE = "Enter a valid time.";

// What the field shows, as the focus latch compares it: emptying a segment changes no value but
// changes what a blur has to judge.
struct Shown {
    // The last committed time. It can stay unchanged while a segment is emptied, which is why the
    // flag below is compared as well.
    std::optional<Time> value;
    bool incomplete = false;
    friend bool operator==(const Shown&, const Shown&) = default;
};

// What the key handler and the steppers need of one frame.
struct Editing {
    // Handles, not copies: a handler that runs after the frame still reads and writes the current
    // state and typing buffer. The other members are that frame's settings.
    ui::Handle<TimeState> state;
    ui::Handle<std::string> typing;
    // The segments in display order. Arrow keys and the move after a full entry step through this
    // list, so "right" follows the regional order.
    std::vector<TimeSegment> shown;
    // The time an edit starts from when the state has none to display.
    Time seed;
    // Only step clamps to these. Typed digits are committed as they come, since with a minimum of
    // 10:00 the "1" on the way to "12" would otherwise already be pushed up.
    std::optional<Time> min_value, max_value;
    bool twelve_hour = false;
    bool zero_based = false;
    bool read_only = false;
    TimeChange on_change;
};

// Writes an edit; reports the time when it completed the value.
void commit(const Editing& e, Time next, ui::Window& window, ui::App& app) {
    // The lambda hands back whether the edit left a complete time. The report waits until the
    // update has returned, so the caller's callback does not run inside the state's own update.
    const bool complete = e.state.update(app, [&](TimeState& s, ui::Context<TimeState>& cx) {
        const bool done = s.edit_focused(next, e.shown);
        cx.notify();
        return done;
    });
    if (complete && e.on_change) {
        // The copy keeps the callable alive while it runs, even if the callback causes the handler
        // that owns `e` to be replaced.
        const TimeChange report = e.on_change;
        report(next, window, app);
    }
}

// Needed before every move or step by key or button. Without it a "1" left over from the hour
// would join a "5" typed in the minutes and read as 15.
void clear_typing(const Editing& e, ui::App& app) {
    e.typing.update(app, [](std::string& t) { t.clear(); });
}

void step(const Editing& e, std::int32_t delta, ui::Window& window, ui::App& app) {
    clear_typing(e, app);
    const TimeState& s = e.state.read(app);
    // An empty field steps from the seed, so the first press gives the seed moved by one in the
    // focused segment, then held within the bounds.
    const Time next = clamp_time(bump(s.display_value().value_or(e.seed), s.focused, delta), e.min_value, e.max_value);
    commit(e, next, window, app);
}

// The order of the checks matters. Arrows come first so that a read-only field can still be walked
// through, then the read-only stop, then stepping and clearing, and only then the chord test,
// which therefore holds back letters and digits but not the arrows or backspace.
void on_key(const Editing& e, const ui::KeyDownEvent& event, ui::Window& window, ui::App& app) {
    const std::string_view key = event.keystroke.key.view();
    const TimeState& s = e.state.read(app);
    const auto at = std::find(e.shown.begin(), e.shown.end(), s.focused);
    // A focused segment that is not on show, for example after the granularity changed, counts as
    // the first one.
    const std::size_t pos = at == e.shown.end() ? 0 : static_cast<std::size_t>(at - e.shown.begin());
    if (key == "left" || key == "right") {
        // Both ends stop rather than wrap: "left" on the first segment and "right" on the last one
        // stay where they are.
        const std::size_t next = key == "left" ? (pos == 0 ? 0 : pos - 1) : std::min(pos + 1, e.shown.size() - 1);
        clear_typing(e, app);
        e.state.update(app, [&](TimeState& st, ui::Context<TimeState>& cx) {
            st.focused = e.shown[next];
            cx.notify();
        });
        return;
    }
    if (e.read_only) return;
    if (key == "up" || key == "down") return step(e, key == "up" ? 1 : -1, window, app);
    if (key == "backspace" || key == "delete") {
        clear_typing(e, app);
        // The state decides whether clearing this segment emptied the value. Only then is "no
        // time" reported, again after the update is over.
        const bool emptied = e.state.update(app, [&](TimeState& st, ui::Context<TimeState>& cx) {
            const bool done = st.clear_focused(e.shown);
            cx.notify();
            return done;
        });
        if (emptied && e.on_change) {
            const TimeChange report = e.on_change;
            report(std::nullopt, window, app);
        }
        return;
    }
    // Keeps Ctrl+A from choosing AM and Ctrl+1 from typing a digit.
    if (util::is_chord(event.keystroke.modifiers)) return;
    if ((key == "a" || key == "p") && s.focused == TimeSegment::Meridiem) {
        const Time base = s.display_value().value_or(e.seed);
        // The remainder drops the old half of the day before the new one is added: 15:30 with "a"
        // gives 3:30, 0:10 with "p" gives 12:10, and 12:10 with "p" stays 12:10. The seconds are
        // put back because the constructor call takes only hour and minute.
        return commit(e, Time(base.hour % 12 + (key == "p" ? 12 : 0), base.minute).with_second(base.second), window, app);
    }
    if (key.size() != 1 || key[0] < '0' || key[0] > '9') return;
    const unsigned width = s.focused.digits();
    // A segment without digits, such as the day period, ignores number keys.
    if (width == 0) return;
    // With a width of 2, "1" yields number 1 and buffer "1"; a following "2" yields number 12, an
    // empty buffer and `full`. Both presses are committed, so the time follows the typing at once.
    util::TypedDigits typed = util::type_digit(e.typing.read(app), key[0], width);
    const Time next = s.focused.with_value(s.display_value().value_or(e.seed), typed.number, e.twelve_hour, e.zero_based);
    // Only the buffer is moved out of `typed`; its `full` flag is still read below.
    e.typing.update(app, [&](std::string& t) { t = std::move(typed.buffer); });
    commit(e, next, window, app);
    // The move comes after the commit because edit_focused writes to whichever segment has the
    // focus. On the last segment the focus stays, and the emptied buffer lets the next digit start
    // a new entry.
    if (typed.full && pos + 1 < e.shown.size()) {
        e.state.update(app, [&](TimeState& st, ui::Context<TimeState>& cx) {
            st.focused = e.shown[pos + 1];
            cx.notify();
        });
    }
}

// One stepper button: a chevron that steps the focused segment.
ui::AnyElement stepper(const ui::ElementId& id, const char* icon, std::int32_t delta, UiString name,
                       const Editing& e, ui::Hsla hover_bg, ui::App& app) {
    const ThemeColors& colors = ActiveTheme::colors(app);
    ui::Div button = ui::div()
                         .id(id)
                         .w(ui::px(18))
                         .h(ui::px(14))
                         .flex()
                         .items_center()
                         .justify_center()
                         .rounded(4)
                         .text_color(colors.muted)
                         .hover([hover_bg](auto s) { return std::move(s).bg(hover_bg); })
                         .on_click([e, delta](const ui::ClickEvent&, ui::Window& w, ui::App& a) { step(e, delta, w, a); })
                         .child(ui::svg().path(ui::SharedString(std::string_view(icon))).size(ui::px(10)).color(colors.muted));
    button = util::cursor_interactive(std::move(button), app);
    return a11y_named(std::move(button), a11y::Role::Button,
                      a11y::Name::labelled(i18n::ui_string_with(name, "", app)));
}

}  // namespace

TimeField::TimeField(ui::Handle<TimeState> state) { f_.state = std::move(state); }
TimeField::~TimeField() = default;

TimeField& TimeField::operator=(TimeField&&) noexcept = default;

TimeField&& TimeField::value(std::optional<Time> time) && {
    // An engaged value makes the field controlled: render then syncs the state from it on every
    // frame and does not seed the default.
    f_.value = time;
    return std::move(*this);
}
ORVANE_BUILDER_SETTER(TimeField, default_value, Time, default_value)
ORVANE_BUILDER_SETTER(TimeField, label, ui::SharedString, label)
ORVANE_BUILDER_SETTER(TimeField, description, ui::SharedString, description)
ORVANE_BUILDER_SETTER(TimeField, error_message, ui::SharedString, error_message)
ORVANE_BUILDER_SETTER(TimeField, validation_errors, Messages, validation_errors)
ORVANE_BUILDER_SETTER(TimeField, is_invalid, bool, is_invalid)
ORVANE_BUILDER_SETTER(TimeField, validation_behavior, ValidationBehavior, validation_behavior)
ORVANE_BUILDER_SETTER(TimeField, name, ui::SharedString, name)
ORVANE_BUILDER_SETTER(TimeField, is_required, bool, is_required)
ORVANE_BUILDER_SETTER(TimeField, is_disabled, bool, is_disabled)
ORVANE_BUILDER_SETTER(TimeField, is_read_only, bool, is_read_only)
ORVANE_BUILDER_SETTER(TimeField, hour_cycle, HourCycle, hour_cycle)
ORVANE_BUILDER_SETTER(TimeField, granularity, TimeGranularity, granularity)
ORVANE_BUILDER_SETTER(TimeField, should_force_leading_zeros, bool, should_force_leading_zeros)
ORVANE_BUILDER_SETTER(TimeField, min_value, Time, min_value)
ORVANE_BUILDER_SETTER(TimeField, max_value, Time, max_value)
ORVANE_BUILDER_SETTER(TimeField, placeholder_value, Time, placeholder_value)
ORVANE_BUILDER_SETTER_PAIR(TimeField, on_change, TimeChange, on_change)
ORVANE_BUILDER_SETTER(TimeField, auto_focus, bool, auto_focus)
ORVANE_BUILDER_SETTER(TimeField, segment, TimeSegmentRender, segment)
ORVANE_BUILDER_SETTER(TimeField, content, TimeFieldRender, content)
ORVANE_BUILDER_SETTER(TimeField, prefix, ui::AnyElement, prefix)
ORVANE_BUILDER_SETTER(TimeField, suffix, ui::AnyElement, suffix)
ORVANE_BUILDER_SETTER(TimeField, variant, FieldVariant, variant)
ORVANE_BUILDER_SETTER(TimeField, height, float, height)
ORVANE_BUILDER_SETTER(TimeField, padding_x, float, padding_x)
ORVANE_BUILDER_SETTER(TimeField, is_bare, bool, is_bare)
ORVANE_BUILDER_SETTER(TimeField, focus_ring, bool, focus_ring)
ORVANE_BUILDER_SETTER(TimeField, stepper_hover_bg, ui::Hsla, stepper_hover_bg)
ORVANE_BUILDER_SETTER(TimeField, font_family, ui::SharedString, font_family)
ORVANE_BUILDER_SETTER(TimeField, radius, float, radius)
ORVANE_BUILDER_SETTER(TimeField, full_width, bool, full_width)

TimeField&& TimeField::show_seconds(bool on) && {
    // Writes the same setting as granularity(), so the later call wins. Passing false selects
    // minutes even if hours had been chosen before.
    f_.granularity = on ? TimeGranularity::Second : TimeGranularity::Minute;
    return std::move(*this);
}

std::optional<FormField> TimeField::form_field(ui::App& app) const {
    // Without a name no form cell is made, and render then finds none to update.
    if (!f_.name) return std::nullopt;
    // Creates the cell or finds the one already made for this state entity, so repeated calls
    // share it. The registry holds it weakly: it lasts as long as someone keeps the returned
    // pointer.
    const LiveFormCell live = time_field::form_state(f_.state.entity_id());
    // Only the caller's own invalid flag is known here. Render replaces it with the outcome of the
    // full validation.
    time_field::sync_form(*live, f_.state.read(app), f_.is_disabled, f_.is_invalid, f_.granularity);
    time_field::install_restore(live, f_.state, f_.default_value, f_.granularity, f_.value.has_value(), f_.on_change);
    FormField field = FormField::live(*f_.name, live).is_required(f_.is_required).validation_behavior(f_.validation_behavior);
    // One line of entry, like a text field: Enter in it goes on to the form.
    field.submits_on_enter_of = [state = f_.state](ui::Window& window, ui::App& app) {
        // Asks the state for its focus handle at the key press, because the builder is gone by
        // then.
        return state.read(app).focus_handle().is_focused(window);
    };
    return field;
}

// Consumes the builder: prefix, suffix and the box are moved out. The order is seed, sync, segment
// order, validation, form, then elements, since each step reads what the earlier ones left in the
// state.
ui::AnyElement TimeField::render(ui::Window& window, ui::App& app) && {
    const ui::Handle<TimeState> state = f_.state;
    const ui::ElementId base("timefield", state.entity_id());
    auto slot_id = [&](std::string_view name) { return element_id::scoped(base, ui::SharedString(name)); };
    const bool controlled = f_.value.has_value();

    // ---- seed, sync, the form's first write
    if (!controlled && f_.default_value) {
        // Guarded to happen once, because the builder carries its default on every frame and would
        // otherwise overwrite the user's edits each time.
        util::seed_once_for(app, slot_id("default"), state, [&](ui::App& a) {
            state.update(a, [&](TimeState& s, ui::Context<TimeState>& cx) {
                s.set_uncontrolled_value(f_.default_value);
                cx.notify();
            });
        });
    }
    // No notify: the frame being built reads the synced state right below.
    state.update(app, [&](TimeState& s) {
        if (controlled) {
            s.sync_controlled(*f_.value);
        } else {
            s.sync_external_value();
        }
    });
    // Looks up without creating, so a field outside a form costs no registry entry.
    const LiveFormCell live_form = time_field::registered_form_state(state.entity_id());
    if (live_form) {
        time_field::sync_form(*live_form, state.read(app), f_.is_disabled, f_.is_invalid, f_.granularity);
        time_field::install_restore(live_form, state, f_.default_value, f_.granularity, controlled, f_.on_change);
    }

    const ui::FocusHandle focus = state.read(app).focus_handle();
    if (f_.auto_focus) util::focus_once(window, app, slot_id("autofocus"), focus);
    // Kept by the window under the field's id, since the builder is made anew for each frame and
    // could not remember a half-typed number.
    const ui::Handle<std::string> typing = window.keyed_state<std::string>(slot_id("typing"), [] { return std::string(); });
    const HourCycle cycle = f_.hour_cycle.value_or(HourCycle::system_default());
    const bool twelve = cycle == HourCycle::H12;
    const RegionalTimePattern pattern = regional_time_pattern(f_.granularity, cycle);
    // Gives the state the order on show before validation and the segments below read it.
    state.update(app, [&](TimeState& s) { s.sync_segment_order(pattern.order); });
    const std::vector<TimeSegment>& shown = pattern.order;
    // Disabled rules out focus, keys and clicks. Read-only rules out just the changes, so such a
    // field is navigable but not editable and gets no steppers.
    const bool navigable = !f_.is_disabled;
    const bool editable = navigable && !f_.is_read_only;

    // ---- validation: live for the form, pending and displayed for the field
    const TimeState& held_state = state.read(app);
    const std::optional<Time> committed = held_state.value;
    // An empty segment leaves no time to check: the field itself says what is wrong.
    const bool incomplete = held_state.is_incomplete();
    // An emptied segment wins over the caller's validator, which is not asked at all in that case.
    const std::optional<ui::SharedString> checked = incomplete ? std::optional(ui::SharedString::from_static(INCOMPLETE))
                                                    : f_.validate ? (*f_.validate)(committed)
                                                                  : std::nullopt;
    const Validity live = validation::resolve(f_.is_invalid, f_.validation_errors, checked, f_.error_message);
    // A commit (a submission, a blur after an edit) also says why an empty required field blocks.
    const std::optional<ui::SharedString> pending =
        form::check_or_missing(checked, f_.is_required && editable, committed ? "set" : "");
    // Only the field's own finding is stored as pending. The caller's flag and errors are left out
    // here because display_validity takes them separately. A read-only field is not held to be
    // missing its value, as the user could not supply one.
    state.update(app, [&](TimeState& s) { s.validation_display().sync(validation::resolve(false, {}, pending, std::nullopt)); });
    const bool focused = focus.is_focused(window);
    const bool within = focus.contains_focused(window);
    const Shown shown_now{committed, incomplete};
    // Compares what was shown when focus came in with what is shown as it leaves. Tabbing through
    // without a change commits nothing, so an untouched required field does not light up just for
    // being passed.
    if (const auto held = validation::left_focus<Shown>(slot_id("left-focus"), within, shown_now,
                                                            state.read(app).validation_display().resets(), window, app);
        held && *held != shown_now) {
        state.update(app, [](TimeState& s, ui::Context<TimeState>& cx) {
            // Notifies only if the commit reports a change, since this runs during a render.
            if (s.commit_validation()) cx.notify();
        });
    }
    // `live` is what is true now, `displayed` what the user may see yet. The form cell gets the
    // first and the box the second, so a form can be blocked before the field shows an error.
    const Validity displayed = validation::display_validity(f_.validation_behavior, live, f_.is_invalid, f_.validation_errors,
                                                            state.read(app).validation_display().displayed(), f_.error_message);
    if (live_form) {
        time_field::sync_form(*live_form, state.read(app), f_.is_disabled, live.is_invalid, f_.granularity);
        // The hooks capture the state handle, not the builder, because the form may call them long
        // after this render.
        live_form->commit_validation = [state](ui::App& a) {
            state.update(a, [](TimeState& s, ui::Context<TimeState>& cx) {
                if (s.commit_validation()) cx.notify();
            });
        };
        live_form->reset_validation = [state](ui::App& a) {
            state.update(a, [](TimeState& s, ui::Context<TimeState>& cx) {
                if (s.reset_validation()) cx.notify();
            });
        };
    }
    // Custom content replaces everything below, including label, key handler, steppers and
    // messages. State sync, validation and the form cell are already done at this point.
    if (f_.content) {
        return f_.content(TimeFieldRenderState{f_.is_disabled, displayed.is_invalid, f_.is_read_only, f_.is_required,
                                               focused, within, focused && util::focus_visible(app)});
    }

    // ---- the box
    const ThemeColors& colors = ActiveTheme::colors(app);
    const LayoutTheme& layout = ActiveTheme::layout(app);
    const float radius = f_.radius.value_or(util::field_radius(app));
    const bool invalid = displayed.is_invalid;
    ui::Div box = a11y_named(ui::div().id(base).relative().flex().flex_row().items_center().gap(ui::px(2)),
                             a11y::Role::Group, a11y::Name::field(f_.label, f_.description, displayed));
    box.px(ui::px(f_.padding_x.value_or(PADDING_X)))
        .h(ui::px(f_.height.value_or(util::FIELD_HEIGHT)))
        .rounded(radius)
        .text_size(util::FIELD_TEXT)
        .line_height(ui::LineHeight::pixels(LINE_HEIGHT))
        .font_family(f_.font_family.value_or(ui::SharedString(util::MONO_FONT)))
        .text_color(colors.field.foreground);
    if (!f_.is_bare) {
        box = util::apply_field_chrome_overlay(std::move(box), f_.variant, invalid, focused, f_.focus_ring, radius, app);
        // The hover fade is left out when the box is invalid or focused, so it does not compete
        // with those looks.
        if (navigable && !invalid && !focused) {
            box = util::field_hover_fade(std::move(box), f_.variant, slot_id("hover-fade"), radius, window, app);
        }
    }
    // Filled by position, so the order must match the members of Editing. The three neighbouring
    // flags are all bool: swapping two of them would still compile.
    const Editing editing{state,
                          typing,
                          shown,
                          f_.placeholder_value.value_or(Time()),
                          f_.min_value,
                          f_.max_value,
                          twelve,
                          pattern.hour_zero_based,
                          f_.is_read_only,
                          f_.on_change};
    if (navigable) {
        box.track_focus(focus).key_context("TimeField");
        box.on_mouse_down(ui::MouseButton::Left, [focus](const ui::MouseDownEvent&, ui::Window& w, ui::App&) { w.focus(focus); });
        box.on_key_down([editing](const ui::KeyDownEvent& event, ui::Window& w, ui::App& a) { on_key(editing, event, w, a); });
    }
    if (f_.is_disabled) box.opacity(layout.disabled_opacity).layered();
    if (f_.full_width) box.w_full();
    if (f_.prefix) {
        box.child(ui::div().flex().items_center().flex_none().mr(ui::px(4)).text_color(colors.field.placeholder).child(
            std::move(*f_.prefix)));
    }

    // ---- the segments
    const TimeState& s = state.read(app);
    const bool highlight = navigable && focused;
    for (std::size_t i = 0; i < shown.size(); ++i) {
        const TimeSegment segment = shown[i];
        // The literal at index i stands before segment i, and one more follows the last segment.
        // For a pattern like "h:mm a" the ":" is drawn with the minutes and the space with the day
        // period.
        if (!pattern.literals[i].empty()) {
            box.child(ui::div().text_color(colors.muted).child(ui::Text(ui::SharedString(pattern.literals[i]))));
        }
        const bool cleared = std::find(s.cleared().begin(), s.cleared().end(), segment) != s.cleared().end();
        const ui::SharedString text(time_segment_text(segment, s.display_value(), cleared, pattern, twelve,
                                                      f_.should_force_leading_zeros));
        // Ids go by position in the order, not by kind of segment.
        ui::Div cell = ui::div().id(element_id::indexed(base, "seg", i)).px(ui::px(2)).py(ui::px(1)).rounded(layout.radius_md());
        if (f_.segment) {
            cell.child(f_.segment(segment, text));
        } else {
            cell.child(ui::Text(text));
        }
        if (highlight && segment == s.focused) {
            cell.bg(colors.accent.soft()).text_color(colors.accent.soft_foreground(colors.foreground));
        }
        if (navigable) {
            cell = util::cursor_interactive(std::move(cell), app);
            cell.on_click([state, typing, segment](const ui::ClickEvent&, ui::Window&, ui::App& a) {
                // A click moves the focused segment just as the arrows do, so it also drops the
                // half-typed number.
                typing.update(a, [](std::string& t) { t.clear(); });
                state.update(a, [&](TimeState& st, ui::Context<TimeState>& cx) {
                    st.focused = segment;
                    cx.notify();
                });
            });
        }
        cell = a11y_text(a11y_named(std::move(cell), a11y::Role::TextInput, a11y::Name::labelled(segment.a11y_label(app))),
                         text.view());
        box.child(std::move(cell));
    }
    // The extra entry after the last segment, present when the locale's pattern ends in text.
    if (!pattern.literals.back().empty()) {
        box.child(ui::div().text_color(colors.muted).child(ui::Text(ui::SharedString(pattern.literals.back()))));
    }
    if (editable) {
        const ui::Hsla hover_bg = f_.stepper_hover_bg.value_or(colors.default_.color);
        box.child(ui::div()
                      .flex()
                      .flex_col()
                      .flex_none()
                      .ml(ui::px(8))
                      .child(stepper(slot_id("up"), icons::CHEVRON_UP, 1, UiString::Increase, editing, hover_bg, app))
                      .child(stepper(slot_id("down"), icons::CHEVRON_DOWN, -1, UiString::Decrease, editing, hover_bg, app)));
    }
    if (f_.suffix) {
        box.child(ui::div().flex().items_center().flex_none().ml(ui::px(4)).text_color(colors.field.placeholder).child(
            std::move(*f_.suffix)));
    }
    if (navigable) box = util::record_focus_bounds(std::move(box), focus, window, app);

    // ---- the column
    ui::Div column = ui::div().flex().flex_col().gap(ui::px(4));
    if (f_.full_width) column.w_full();
    if (f_.label) column.child(Label(*f_.label).is_required(f_.is_required).is_disabled(f_.is_disabled).is_invalid(invalid));
    column.child(std::move(box));
    // The error takes the description's place. Only the first message is shown, and an invalid
    // field without messages shows neither.
    if (invalid) {
        if (!displayed.messages.empty()) column.child(ErrorMessage(displayed.messages.front()));
    } else if (f_.description) {
        column.child(Description(*f_.description));
    }
    // The caller's style overrides land on the outer column, not on the box.
    return util::apply_sx(std::move(column), sx_slot());
}

}  // namespace orvane

#undef ORVANE_BUILDER_SETTER
#undef ORVANE_BUILDER_SETTER_PAIR
