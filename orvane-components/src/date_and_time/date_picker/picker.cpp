// The single-date picker: its builder, form field and reset hook, then its frame (seed, open flag,
// field and selection kept in step, validity, form state) and the built-in anatomy with its popover.

#include "orvane/components/date_picker/picker.hpp"

#include <new>

#include "foundation/builder_setter.hpp"
#include "foundation/library_key.hpp"
#include "orvane/components/a11y.hpp"
#include "orvane/components/anim.hpp"
#include "orvane/components/field_chrome.hpp"
#include "orvane/components/calendar.hpp"
#include "orvane/components/dismiss.hpp"
#include "orvane/components/field.hpp"
#include "orvane/components/focus.hpp"
#include "orvane/components/focus_ring.hpp"
#include "orvane/components/focus_visible.hpp"
#include "orvane/components/form.hpp"
#include "orvane/components/input.hpp"
#include "orvane/components/interaction.hpp"
#include "orvane/components/state.hpp"
#include "orvane/element_id.hpp"
#include "orvane/theme/provider.hpp"
#include "popup.hpp"
#include "ui/window.hpp"

namespace orvane {

using date_picker::iso_text;

namespace {

using FormCells = DatePicker::FormCells;

// The selection, its list and (for a date) the view: what a seed and a form reset write.
void write_selection(const ui::Handle<CalendarState>& state, const std::optional<Date>& date, ui::App& app) {
    // The selection and its list have to change together, so both are written in one update. An
    // empty date clears both and leaves the calendar's view on the month it was showing.
    state.update(app, [&](CalendarState& s, ui::Context<CalendarState>& cx) {
        s.selected = date;
        s.selected_dates = date ? std::vector<Date>{*date} : std::vector<Date>{};
        if (date) s.show(*date);
        cx.notify();
    });
}

// The form reset: the default (or the selection the latest `form_field` read) back into the record,
// the field and the live form state, then reported.
ui::Callback<void(ui::Window&, ui::App&)> restore_hook(const ui::Handle<CalendarState>& state,
                                                       const std::shared_ptr<FormCells>& cells,
                                                       const date_picker::DateFieldFormState& record) {
    // The record stores this hook, so it is captured weakly to avoid a cycle. The cells are shared
    // and read when the reset runs, which is how a default or handler set on the builder after
    // construction still takes effect.
    return util::shared([state, cells, weak = std::weak_ptr<LiveFormFieldState>(record)](ui::Window& w,
                                                                                          ui::App& app) {
        const std::optional<Date> date = cells->default_value;
        write_selection(state, date, app);
        const ui::SharedString text(iso_text(date));
        // The cell is filled during render, so a reset before the first frame has no field to
        // write and updates only the selection and the live record.
        if (cells->field_state) {
            cells->field_state->update(app, [&](InputState& s, ui::Context<InputState>& cx) {
                s.set_value(text.view());
                cx.notify();
            });
        }
        if (auto live = weak.lock()) {
            live->value = FormValue::text(text);
            live->is_invalid = false;
            // A reset recomputes success from the disabled flag that form_field or render last
            // stored in the cells.
            live->is_successful = !cells->is_disabled;
        }
        if (const OnChange report = cells->on_change) report(date, w, app);
    });
}

}  // namespace

// The form record comes from the registry and outlives this builder when others hold it, while the
// cells are new for each picker. Installing the hook therefore points the shared record at the
// cells of the picker built last. The cells must exist before the hook is made.
DatePicker::DatePicker(ui::Handle<CalendarState> state) {
    f_.state = std::move(state);
    f_.form_state = date_picker::date_picker_form_state(f_.state.entity_id());
    f_.form = std::make_shared<FormCells>();
    f_.form_state->restore = restore_hook(f_.state, f_.form, f_.form_state);
}
DatePicker::~DatePicker() = default;

DatePicker& DatePicker::operator=(DatePicker&&) noexcept = default;

// The last argument is the place under f_ that the setter writes. The min, max, unavailable and
// first-day setters write single parts of the same constraints that the constraints setter
// replaces as a whole, so calling that one after them discards what they set.
ORVANE_BUILDER_SETTER(DatePicker, locale, ui::SharedString, locale)
ORVANE_BUILDER_SETTER(DatePicker, content, DatePickerRender, content)
ORVANE_BUILDER_SETTER(DatePicker, name, ui::SharedString, name)
ORVANE_BUILDER_SETTER(DatePicker, min_value, Date, constraints.min_value)
ORVANE_BUILDER_SETTER(DatePicker, max_value, Date, constraints.max_value)
ORVANE_BUILDER_SETTER(DatePicker, is_date_unavailable, DatePredicate, constraints.is_date_unavailable)
ORVANE_BUILDER_SETTER(DatePicker, first_day_of_week, Weekday, constraints.first_day_of_week)
ORVANE_BUILDER_SETTER(DatePicker, constraints, DateConstraints, constraints)
ORVANE_BUILDER_SETTER(DatePicker, is_disabled, bool, is_disabled)
ORVANE_BUILDER_SETTER(DatePicker, is_read_only, bool, is_read_only)
ORVANE_BUILDER_SETTER(DatePicker, is_required, bool, is_required)
ORVANE_BUILDER_SETTER(DatePicker, validation_behavior, ValidationBehavior, validation_behavior)
ORVANE_BUILDER_SETTER(DatePicker, validation_errors, Messages, validation_errors)
ORVANE_BUILDER_SETTER(DatePicker, is_invalid, bool, is_invalid)
ORVANE_BUILDER_SETTER(DatePicker, auto_focus, bool, auto_focus)
ORVANE_BUILDER_SETTER(DatePicker, variant, FieldVariant, variant)
ORVANE_BUILDER_SETTER(DatePicker, is_open, bool, is_open)
ORVANE_BUILDER_SETTER(DatePicker, default_open, bool, default_open)
ORVANE_BUILDER_SETTER(DatePicker, should_close_on_select, bool, should_close_on_select)
ORVANE_BUILDER_SETTER(DatePicker, placement, Placement, placement)
ORVANE_BUILDER_SETTER(DatePicker, label, ui::SharedString, label)
ORVANE_BUILDER_SETTER(DatePicker, trigger_indicator, ui::AnyElement, trigger_indicator)
ORVANE_BUILDER_SETTER(DatePicker, on_open_change, OnOpenChange, on_open_change)

DatePicker&& DatePicker::value(std::optional<Date> date) && {
    // The stored value is an optional of an optional: passing no date still marks the value as
    // given, so render seeds an empty selection instead of falling back to the default value.
    f_.value = date;
    return std::move(*this);
}

DatePicker&& DatePicker::default_value(Date date) && {
    f_.default_value = date;
    // Kept twice because there are two readers: render seeds the calendar from the builder's copy,
    // and the reset hook reads the one in the cells.
    f_.form->default_value = date;
    return std::move(*this);
}

DatePicker&& DatePicker::on_change(OnChange handler) && {
    // Copied into the cells before the move below; in the other order the reset hook would be left
    // with a moved-from handler.
    f_.form->on_change = handler;
    f_.on_change = std::move(handler);
    return std::move(*this);
}

// Makes the picker's entry for a form and fills the live record from the calendar selection, so
// the form has a value and a validity before this picker renders. Render later overwrites both
// from the field's text. A picker without a name takes no part in a form.
std::optional<FormField> DatePicker::form_field(ui::App& app) const {
    if (!f_.name) return std::nullopt;
    f_.form->is_disabled = f_.is_disabled;
    const std::optional<Date> selected = f_.state.read(app).selected;
    // Without an explicit default, the selection found now becomes the date a reset writes back. A
    // default given through default_value is left as it is.
    if (!f_.form->default_value) f_.form->default_value = selected;
    LiveFormFieldState& record = *f_.form_state;
    record.value = FormValue::text(ui::SharedString(iso_text(selected)));
    record.is_successful = !f_.is_disabled;
    // Forced invalidity, given errors, the custom check and the constraint refusal are merged into
    // one result; only its flag is kept, since the record holds no messages here.
    record.is_invalid = validation::resolve(f_.is_invalid, f_.validation_errors,
                                            f_.validate ? (*f_.validate)(selected) : std::nullopt,
                                            date_picker::refusal(selected, f_.constraints))
                            .is_invalid;
    // The reference shares ownership of the cells but points at their field_state member, which is
    // still empty until render stores the field. The form reads through it later and then sees
    // whether a date is only partly entered.
    return date_picker::date_form_field(*f_.name, f_.form_state, f_.state.entity_id(),
                                        date_picker::FieldStateRef(f_.form, &f_.form->field_state))
        .is_required(f_.is_required)
        .validation_behavior(f_.validation_behavior);
}

// ------------------------------------------------------------------------------------------- the frame

// What the steps of one render hand each other.
struct DatePicker::Frame {
    ui::ElementId base;
    // Shared so that the trigger, field, blur and close callbacks of this frame all see the same
    // open flag and propose changes through the same object.
    date_picker::PickerOpenRef open;
    ui::Handle<InputState> field;
    ui::FocusHandle field_focus;
    // The slot itself, kept beside the validity computed from it, because a pick in the calendar
    // queues a commit on it after the frame is done.
    ui::Handle<ValidationDisplay> validation;
    Validity display;
};

namespace {

// Calendar to field, then the follow rule: the text the field shows this frame.
std::string sync_field(ui::Window& window, ui::App& app, const ui::ElementId& base,
                       const ui::Handle<InputState>& field, const std::optional<Date>& selected) {
    // Both slots start from the current selection, so the first frame sees no change and keeps the
    // text the field was created with.
    const auto sync = util::state_slot<std::string>(window, base, "field-sync", iso_text(selected));
    const auto last = util::state_slot<std::optional<Date>>(window, base, "last-selected", selected);
    // The new selection is stored at once, so a change counts for one frame only: when the 3rd
    // becomes the 10th, this frame passes true and the next one false.
    const bool changed = last.read(app) != selected;
    if (changed) last.update(app, [&](std::optional<Date>& l) { l = selected; });
    return date_picker::follow_date(field, sync, selected, changed, app);
}

}  // namespace

ui::AnyElement DatePicker::render(ui::Window& window, ui::App& app) && {
    const std::uint64_t entity = f_.state.entity_id();
    // The slots below are scoped by an id made from the state entity. The builder is used up by
    // each render, so what must last between frames hangs on this id.
    const ui::ElementId base("dp", entity);
    f_.form->is_disabled = f_.is_disabled;

    // ---- seed, open flag, selection and the field's text
    if (f_.value || f_.default_value) {
        // A given value wins over the default, even when that value is no date. Seeding has to
        // come before the selection is read below, so that the frame that seeds already works with
        // the seeded date.
        const std::optional<Date> seed = f_.value ? *f_.value : f_.default_value;
        util::seed_once_for(app, ui::ElementId("datepicker-default", entity), f_.state,
                        [&](ui::App& a) { write_selection(f_.state, seed, a); });
    }
    auto [flag, own] = util::controlled<bool>(window, app, element_id::scoped(base, "open"), f_.is_open, f_.default_open);
    // A disabled picker counts as closed whatever the flag says; the flag itself is not changed.
    const bool open = flag && !f_.is_disabled;
    const std::optional<Date> selected = f_.state.read(app).selected;
    const auto field = util::state_slot<ui::Handle<InputState>>(window, base, "field-state", [&] {
        return app.make<InputState>(InputState::with_value(app, iso_text(selected)));
    }()).read(app);
    // Hands the field to the reset hook and to the form entry's partial-date check, both of which
    // hold these cells.
    f_.form->field_state = field;
    // Must run before parsing, so that a date picked in the calendar is judged by its own text and
    // not by the text it replaces.
    const std::string live_text = sync_field(window, app, base, field, selected);

    // ---- validity: pending and live, the blur commit, what is shown
    const date_picker::ParsedText parsed = date_picker::parse_field(field, live_text, f_.constraints, app);
    const std::optional<ui::SharedString> checked = f_.validate ? (*f_.validate)(parsed.date) : std::nullopt;
    // The live validity holds everything wrong right now, shown or not, and is what the form
    // record gets further down.
    const Validity live = validation::resolve(f_.is_invalid, f_.validation_errors, checked, parsed.message);
    const auto display_slot = util::validation_slot(window, base);
    // A commit (a submission, a blur after an edit) also says why an empty required picker blocks.
    const bool writable = !f_.is_read_only && !f_.is_disabled;
    // Only a required picker the user can edit may be reported as missing, and a partly entered
    // date does not count as missing.
    const std::optional<ui::SharedString> pending =
        form::check_or_missing(checked, f_.is_required && writable && !parsed.partial, live_text);
    // The forced flag and the given errors are left out here, since display_validity takes them
    // separately; the slot keeps only what the picker's own checks found.
    display_slot.update(app, [&](ValidationDisplay& d) { d.sync(validation::resolve(false, {}, pending, parsed.message)); });
    const ui::FocusHandle field_focus = field.read(app).focus_handle();
    // Commits when focus has left the field and the text differs from the held one, so tabbing
    // through an untouched required field does not raise its message.
    if (const auto held = validation::left_focus<std::string>(element_id::scoped(base, "left-focus"),
                                                             field_focus.contains_focused(window), live_text,
                                                             display_slot.read(app).resets(), window, app);
        held && *held != live_text) {
        display_slot.update(app, [](ValidationDisplay& d, ui::Context<ValidationDisplay>& cx) {
            // Notifies only when the commit reports a change, which avoids asking for another
            // frame for nothing.
            if (d.commit()) cx.notify();
        });
    }
    // What the user sees may lag behind the live validity: it comes from the committed display and
    // the validation behavior, while forced invalidity and given errors are passed in directly.
    const Validity display = validation::display_validity(f_.validation_behavior, live, f_.is_invalid, f_.validation_errors,
                                                          display_slot.read(app).displayed(), std::nullopt);

    // ---- what a form reads: always the live text and the live validity
    LiveFormFieldState& record = *f_.form_state;
    record.value = FormValue::text(ui::SharedString(live_text));
    record.is_successful = !f_.is_disabled;
    record.is_invalid = live.is_invalid;
    // The form entry reads this handle to decide whether Enter in the field submits.
    record.focus = field_focus;
    const validation::FormHooks hooks = input::bound_form_hooks(display_slot, field);
    // Through these hooks a form can commit or reset the shown validity and the bound field
    // without knowing about the picker's slots.
    record.commit_validation = hooks.commit;
    record.reset_validation = hooks.reset;

    const Frame frame{base,
                            std::make_shared<const date_picker::PickerOpen>(date_picker::PickerOpen{open, own, f_.on_open_change}),
                            field,
                            field_focus,
                            display_slot,
                            display};
    // Custom content replaces the whole built-in anatomy, including label, field, message and
    // popover. It branches off only here, so the form record and validity above are kept up to
    // date in both cases.
    if (f_.content) {
        const ui::FocusHandle content_focus = util::focus_slot(window, base, "content-focus", false).read(app);
        const bool within = content_focus.contains_focused(window);
        // The fields are filled by position, so their order must match the struct. The
        // focus-visible one is true only while focus is within the content.
        const DatePickerRenderState state{f_.is_disabled, display.is_invalid, f_.is_read_only, f_.is_required,
                                          within,         within && util::focus_visible(app), open};
        ui::Div root = ui::div().relative().max_w(ui::px(date_picker::PICKER_MAX_WIDTH)).track_focus(content_focus);
        root.child(f_.content(state));
        return util::apply_sx(std::move(root), sx_slot());
    }
    return std::move(*this).anatomy(frame, window, app);
}

ui::AnyElement DatePicker::anatomy(const Frame& frame, ui::Window& window, ui::App& app) && {
    const ui::ElementId& base = frame.base;
    // The requested state, whereas the phase below is where the overlay actually is. The two can
    // differ, so later code tests the phase to decide what to build and what may be used.
    const bool open = frame.open->open;
    const auto [phase, token] = util::overlay_scope(window, app, element_id::scoped(base, "overlay"), open, true);
    const auto [resolved, entry] = popover::field_placement_feedback(window, app, base, f_.placement);
    // This scope is tracked on the root, which contains both the field and the popover, so moving
    // focus from one to the other stays inside it.
    const ui::FocusHandle scope = util::close_on_blur(
        window, app, base, open,
        [state = frame.open](ui::Window& w, ui::App& a) { state->propose(false, w, a); });
    const ui::FocusHandle trigger_focus = util::tab_stop_handle(element_id::scoped(base, "trigger-focus"), window, app);
    // Remembers how the popover was last asked to open, 1 for the trigger and 0 for the field's
    // keyboard, so that closing can return focus there. It is a slot because opening and closing
    // happen in different frames.
    const auto initiator = util::state_slot<std::uint32_t>(window, base, "initiator", 0);
    // The trigger and the popover must be given this same flag, since it is how the two share a
    // press.
    const auto pressed = std::make_shared<bool>(false);
    // Filled by the measuring wrapper around the field box and read by the popover for its
    // position.
    const util::BoundsCell anchor = util::bounds_cell_slot(window, base, "anchor-bounds").read(app);
    const std::optional<FieldPanelCells> field_panel =
        popover::field_panel_cells(window, app, base, phase != OverlayPhase::Closed);

    // ---- the trigger and the field
    ui::Div trigger = date_picker::picker_trigger(element_id::scoped(base, "trigger"), std::move(f_.trigger_indicator),
                                                  ActiveTheme::colors(app).muted, open, app);
    // A disabled or read-only picker still shows the trigger, but without a handler or a focus
    // ring.
    if (!f_.is_disabled && !f_.is_read_only) {
        trigger = date_picker::interactive_trigger(
            std::move(trigger), frame.open, pressed, trigger_focus,
            [initiator](ui::Window&, ui::App& a) { initiator.update(a, [](std::uint32_t& i) { i = 1; }); }, window, app);
        trigger = util::ring_overlay_if_focused(std::move(trigger), trigger_focus, true, 0, {}, window, app);
    }
    // The field edits the same input state the picker parses, and shows the displayed validity
    // rather than the live one. Reporting invalid changes is essential: otherwise a date outside
    // the constraints would arrive as no date, and field_changed would clear the calendar's
    // selection as if the field had been emptied.
    DateField field = DateField(frame.field)
                          .embedded(false)
                          .full_width(true)
                          .is_disabled(f_.is_disabled)
                          .is_read_only(f_.is_read_only)
                          .is_required(f_.is_required)
                          .validation_behavior(f_.validation_behavior)
                          .is_invalid(frame.display.is_invalid)
                          .variant(f_.variant)
                          .auto_focus(f_.auto_focus)
                          .constraints(f_.constraints)
                          .report_invalid_changes()
                          .suffix(std::move(trigger))
                          .on_picker_open([initiator, state = frame.open](ui::Window& w, ui::App& a) {
                              initiator.update(a, [](std::uint32_t& i) { i = 0; });
                              // Proposes only when this frame was closed, so pressing the key
                              // again does not send a second request to open.
                              if (!state->open) state->propose(true, w, a);
                          })
                          .on_change(field_changed());
    if (f_.locale) field = std::move(field).locale(*f_.locale);
    ui::Div box = a11y_named(ui::div().id(base).w_full(), a11y::Role::Group,
                             a11y::Name::field(f_.label, std::nullopt, frame.display));
    box.child(std::move(field));

    ui::Div column = ui::div().flex().flex_col().w_full().gap(ui::px(4));
    if (f_.label) {
        column.child(
            Label(*f_.label).is_required(f_.is_required).is_disabled(f_.is_disabled).is_invalid(frame.display.is_invalid));
    }
    // Only the box is wrapped for measuring, so the popover is anchored to the field and not to
    // the label above it or the message below.
    column.child(PopoverTriggerMeasure(std::move(box), anchor));
    // The red outline alone would not say why a submission was refused: the shown messages follow it.
    std::optional<ui::SharedString> message;
    if (frame.display.is_invalid && !frame.display.messages.empty()) message = ui::SharedString(frame.display.error_row());
    // Called even when there is no message; its result, not the message, decides whether a row is
    // added.
    if (auto panel = anim::field_error_panel(base, std::move(message), window, app)) column.child(std::move(*panel));
    ui::Div root = util::field_width(ui::div().relative(), false, util::FIELD_WIDTH, date_picker::PICKER_MAX_WIDTH)
                       .track_focus(scope);
    root.child(popover::measured_field(std::move(column), field_panel));
    // Nothing below is built while the overlay is closed. A closing overlay still goes on, so the
    // panel stays in the tree until its phase ends.
    if (phase == OverlayPhase::Closed) return util::apply_sx(std::move(root), sx_slot());

    // ---- the popover: one close for Escape, the outside press and the pick
    const util::WindowCallback close = [state = frame.open, initiator, trigger_focus,
                                        field_focus = frame.field_focus](ui::Window& w, ui::App& a) {
        // The proposal comes first, then focus goes back to where the opening came from: the
        // trigger for 1, the field otherwise. The initiator is read when closing, not when the
        // frame was built.
        state->propose(false, w, a);
        w.focus(initiator.read(a) == 1 ? trigger_focus : field_focus);
    };
    // False while the panel is still opening or already closing; the calendar is then inert, does
    // not take focus, and has its picks dropped by the handler.
    const bool fully_open = phase == OverlayPhase::Open;
    // Bound to the same calendar state the picker reads its selection from, so a pick reaches the
    // field's text through sync_field on a later render.
    Calendar calendar = Calendar(f_.state)
                            .constraints(f_.constraints)
                            .is_disabled(f_.is_disabled)
                            .is_read_only(f_.is_read_only)
                            .inert(!fully_open, library_key())
                            .year_picker(true)
                            .autofocus_grid(fully_open, library_key())
                            .is_invalid(frame.display.is_invalid)
                            .on_change(picked(frame, fully_open, close));
    if (f_.locale) calendar = std::move(calendar).locale(f_.locale->view());
    ui::Div panel = date_picker::picker_panel(app, "date-picker-popover", element_id::scoped(base, "popover"));
    panel.child(std::move(calendar));
    const date_picker::PopoverFrame popover{base, phase, token, f_.placement, entry, resolved, anchor,
                                            field_panel};
    // The popover gets the same close callback as Escape and the pick, so focus returns in the
    // same way for each.
    root.child(date_picker::picker_popover(std::move(panel), popover, pressed, close, app));
    root = util::dismiss_on_escape_with_token(std::move(root), token, [close](ui::Window& w, ui::App& a) {
        close(w, a);
        return DismissResult(DismissResult::Handled);
    });
    return util::apply_sx(std::move(root), sx_slot());
}

// Field to calendar: an allowed date (or a cleared field) becomes the selection and is reported; a
// refused date only turns the form state invalid.
OnChange DatePicker::field_changed() const {
    // Captures copies and handles instead of the picker, because the builder has been consumed by
    // the time the field calls back.
    return [state = f_.state, record = f_.form_state, constraints = f_.constraints, forced = f_.is_invalid,
            errors = f_.validation_errors, validate = f_.validate,
            report = f_.on_change](std::optional<Date> reported, ui::Window& w, ui::App& app) {
        // With a maximum of the 10th, typing the 12th gives a refusal and an empty allowed date:
        // the record turns invalid, the selection stays, and the caller hears nothing.
        const std::optional<ui::SharedString> refused = date_picker::refusal(reported, constraints);
        const std::optional<Date> allowed = refused ? std::nullopt : reported;
        // Written at once, so a form that reads the record before the next render does not see the
        // old validity.
        record->is_invalid =
            validation::resolve(forced, errors, validate ? (*validate)(allowed) : std::nullopt, refused).is_invalid;
        state.update(app, [&](CalendarState& s, ui::Context<CalendarState>& cx) {
            // A refused date must not touch the selection. Clearing it would make sync_field see a
            // changed selection on the next frame while the user's text is still in the field.
            if (!refused) {
                s.selected = allowed;
                s.selected_dates = allowed ? std::vector<Date>{*allowed} : std::vector<Date>{};
            }
            if (allowed) s.show(*allowed);
            cx.notify();
        });
        if (refused) return;
        // Reached only by an allowed date or an emptied field. After a refusal the record keeps
        // its old value until the next render stores the live text.
        record->value = FormValue::text(ui::SharedString(iso_text(allowed)));
        if (report) report(allowed, w, app);
    };
}

// The calendar's pick: ignored by a closing panel; otherwise both snapshots commit on the next
// render, the form state takes the date, the caller hears of it, and the popover may close.
OnChange DatePicker::picked(const Frame& frame, bool fully_open, util::WindowCallback close) const {
    return [fully_open, display = frame.validation, field = frame.field, record = f_.form_state, forced = f_.is_invalid,
            errors = f_.validation_errors, validate = f_.validate, report = f_.on_change,
            closes = f_.should_close_on_select, close](std::optional<Date> date, ui::Window& w, ui::App& app) {
        // The flag is the one from the frame that built this handler, so clicks on a panel in
        // transition change neither the form record nor the validity.
        if (!fully_open) return;
        validation::queue_commit(display, app);
        // The field has a display of its own, so its commit is queued beside the picker's; queuing
        // just one would let the two disagree about what is shown.
        field.update(app, [](InputState& s, ui::Context<InputState>& cx) {
            s.queue_commit_display(library_key());
            cx.notify();
        });
        record->value = FormValue::text(ui::SharedString(iso_text(date)));
        // No refusal is passed in, because the calendar was given the same constraints; only the
        // forced state, the errors and the custom check count here.
        record->is_invalid =
            validation::resolve(forced, errors, validate ? (*validate)(date) : std::nullopt, std::nullopt).is_invalid;
        if (report) report(date, w, app);
        // Closing comes after the report, so the caller's handler runs before focus moves back.
        // With should_close_on_select off, the popover stays open for another pick.
        if (closes) close(w, app);
    };
}

}  // namespace orvane

#undef ORVANE_BUILDER_SETTER
