// The date range picker: its builder, form fields and reset, then its frame (seed, open flag, both
// fields kept in step with the record, each end's validity, the form states) and the field group with
// its trigger and the range calendar's popover.

#include "orvane/components/date_picker/range_picker.hpp"

#include <array>
#include <map>
#include <new>

#include "foundation/builder_setter.hpp"
#include "foundation/library_key.hpp"
#include "orvane/components/a11y.hpp"
#include "orvane/components/anim.hpp"
#include "orvane/components/dismiss.hpp"
#include "orvane/components/field.hpp"
#include "orvane/components/field_chrome.hpp"
#include "orvane/components/focus.hpp"
#include "orvane/components/focus_ring.hpp"
#include "orvane/components/focus_visible.hpp"
#include "orvane/components/input.hpp"
#include "orvane/components/interaction.hpp"
#include "orvane/components/range_calendar.hpp"
#include "orvane/components/state.hpp"
#include "orvane/element_id.hpp"
#include "orvane/theme/provider.hpp"
#include "popup.hpp"
#include "ui/text/text_elements.hpp"
#include "ui/window.hpp"

namespace orvane {

using date_picker::iso_text;

namespace {

using FormCells = DateRangePicker::FormCells;
using FirstComplete = std::shared_ptr<std::optional<DateRange>>;

constexpr float GROUP_PADDING_X = 12;
constexpr float ROOT_GAP = 4;

// The first complete range a form saw, one per bound record while anything holds it.
FirstComplete first_complete_of(std::uint64_t entity) {
    // The map holds weak pointers, so it does not keep a cell alive by itself. A picker rebuilt
    // for the same record gets the same cell as long as an earlier picker's form cells or restore
    // hook still hold it.
    thread_local std::map<std::uint64_t, std::weak_ptr<std::optional<DateRange>>> registry;
    if (auto it = registry.find(entity); it != registry.end()) {
        if (auto alive = it->second.lock()) return alive;
    }
    // Dead entries are swept on a miss, before the new cell goes in. This keeps the map from
    // growing with records that no longer have a picker.
    std::erase_if(registry, [](const auto& entry) { return entry.second.expired(); });
    auto cell = std::make_shared<std::optional<DateRange>>();
    registry[entity] = cell;
    return cell;
}

// One end alone counts as no range: a start of May 3 without an end gives nullopt, and that is
// also what a custom validator is handed.
std::optional<DateRange> complete(const std::optional<Date>& start, const std::optional<Date>& end) {
    if (start && end) return DateRange(*start, *end);
    return std::nullopt;
}

void write_range(const ui::Handle<DateRangeState>& state, const std::optional<Date>& start,
                 const std::optional<Date>& end, ui::App& app) {
    state.update(app, [&](DateRangeState& r, ui::Context<DateRangeState>& cx) {
        r.start = start;
        r.end = end;
        // The calendar moves to the start's month. When the start is cleared it stays on the month
        // it was showing.
        if (start) r.show(*start);
        cx.notify();
    });
}

void write_field(const std::optional<ui::Handle<InputState>>& field, const std::optional<Date>& date, ui::App& app) {
    // The field handles reach the form cells during render, so a reset that comes before the first
    // render finds none and writes just the record and the form states.
    if (!field) return;
    field->update(app, [&](InputState& s, ui::Context<InputState>& cx) {
        s.set_value(iso_text(date));
        cx.notify();
    });
}

// The form reset: the default, else the first complete range a form saw, else an empty range, back
// into the record, both fields and both live form states; then reported once.
ui::Callback<void(ui::Window&, ui::App&)> restore_hook(const ui::Handle<DateRangeState>& state,
                                                       const std::shared_ptr<FormCells>& cells,
                                                       const date_picker::DateFieldFormState& start_record,
                                                       const date_picker::DateFieldFormState& end_record) {
    // The form states are held weakly because this hook is itself stored in a form state's
    // `restore`. A strong pointer would make the two keep each other alive.
    return util::shared([state, cells, ws = std::weak_ptr<LiveFormFieldState>(start_record),
                         we = std::weak_ptr<LiveFormFieldState>(end_record)](ui::Window& w, ui::App& app) {
        // With a default of May 3 to May 9 a reset returns there even if another range was seen
        // first. With neither a default nor a complete range on file, `target` is empty and both
        // ends are cleared.
        const std::optional<DateRange> target = cells->default_value ? cells->default_value : *cells->first_complete;
        const std::optional<Date> start = target ? std::optional(target->first) : std::nullopt;
        const std::optional<Date> end = target ? std::optional(target->second) : std::nullopt;
        write_range(state, start, end, app);
        write_field(cells->start_field, start, app);
        write_field(cells->end_field, end, app);
        // The form states are set here as well as the record and fields, so a form that reads them
        // before the next render gets the restored values. That render then works out the validity
        // afresh.
        for (const auto& [weak, date] : {std::pair(ws, start), std::pair(we, end)}) {
            if (auto live = weak.lock()) {
                live->value = FormValue::text(ui::SharedString(iso_text(date)));
                live->is_invalid = false;
                live->is_successful = !cells->is_disabled;
            }
        }
        // The handler is copied out of the cells before the call, so a handler that causes
        // `on_change` to be replaced does not destroy the function while it runs.
        if (const OnRangeEdit report = cells->on_change) report(w, app);
    });
}

}  // namespace

DateRangePicker::DateRangePicker(ui::Handle<DateRangeState> state) {
    f_.state = std::move(state);
    // The record's entity id is the key for the form states and the first-range cell, and later
    // for the render slots. State thus belongs to the record and not to this builder, which render
    // consumes.
    const std::uint64_t entity = f_.state.entity_id();
    f_.start_form_state = date_picker::date_range_picker_form_state(entity, false);
    f_.end_form_state = date_picker::date_range_picker_form_state(entity, true);
    // The restore hook shares these cells. A default or handler set by a later builder call, and
    // the fields stored by render, are therefore visible to a hook that was made before them.
    f_.form = std::make_shared<FormCells>();
    f_.form->first_complete = first_complete_of(entity);
    f_.form_restore = restore_hook(f_.state, f_.form, f_.start_form_state, f_.end_form_state);
    f_.start_form_state->restore = f_.form_restore;
}
DateRangePicker::~DateRangePicker() = default;

DateRangePicker& DateRangePicker::operator=(DateRangePicker&&) noexcept = default;

// The setter for `constraints` replaces the whole value that the minimum, maximum,
// unavailable-date and first-weekday setters write into. Call it before those, or their settings
// are lost.
ORVANE_BUILDER_SETTER(DateRangePicker, locale, ui::SharedString, locale)
ORVANE_BUILDER_SETTER(DateRangePicker, content, DateRangePickerRender, content)
ORVANE_BUILDER_SETTER(DateRangePicker, start_name, ui::SharedString, start_name)
ORVANE_BUILDER_SETTER(DateRangePicker, end_name, ui::SharedString, end_name)
ORVANE_BUILDER_SETTER(DateRangePicker, is_open, bool, is_open)
ORVANE_BUILDER_SETTER(DateRangePicker, default_open, bool, default_open)
ORVANE_BUILDER_SETTER(DateRangePicker, should_close_on_select, bool, should_close_on_select)
ORVANE_BUILDER_SETTER(DateRangePicker, placement, Placement, placement)
ORVANE_BUILDER_SETTER(DateRangePicker, label, ui::SharedString, label)
ORVANE_BUILDER_SETTER(DateRangePicker, trigger_indicator, ui::AnyElement, trigger_indicator)
ORVANE_BUILDER_SETTER(DateRangePicker, range_separator, ui::AnyElement, range_separator)
ORVANE_BUILDER_SETTER(DateRangePicker, trigger_hover_bg, ui::Hsla, trigger_hover_bg)
ORVANE_BUILDER_SETTER(DateRangePicker, is_disabled, bool, is_disabled)
ORVANE_BUILDER_SETTER(DateRangePicker, is_read_only, bool, is_read_only)
ORVANE_BUILDER_SETTER(DateRangePicker, is_required, bool, is_required)
ORVANE_BUILDER_SETTER(DateRangePicker, validation_behavior, ValidationBehavior, validation_behavior)
ORVANE_BUILDER_SETTER(DateRangePicker, validation_errors, Messages, validation_errors)
ORVANE_BUILDER_SETTER(DateRangePicker, is_invalid, bool, is_invalid)
ORVANE_BUILDER_SETTER(DateRangePicker, auto_focus, bool, auto_focus)
ORVANE_BUILDER_SETTER(DateRangePicker, variant, FieldVariant, variant)
ORVANE_BUILDER_SETTER(DateRangePicker, min_value, Date, constraints.min_value)
ORVANE_BUILDER_SETTER(DateRangePicker, max_value, Date, constraints.max_value)
ORVANE_BUILDER_SETTER(DateRangePicker, is_date_unavailable, DatePredicate, constraints.is_date_unavailable)
ORVANE_BUILDER_SETTER(DateRangePicker, first_day_of_week, Weekday, constraints.first_day_of_week)
ORVANE_BUILDER_SETTER(DateRangePicker, constraints, DateConstraints, constraints)
ORVANE_BUILDER_SETTER(DateRangePicker, on_open_change, OnOpenChange, on_open_change)

DateRangePicker&& DateRangePicker::default_value(Date start, Date end) && {
    f_.default_value = DateRange(start, end);
    // The restore hook reads the default from the shared cells, so the copy in `f_` alone would
    // not reach a reset.
    f_.form->default_value = f_.default_value;
    return std::move(*this);
}

DateRangePicker&& DateRangePicker::value(std::optional<Date> start, std::optional<Date> end) && {
    // Unlike the default, either end may be missing here. The pair is not put in the form cells,
    // so a reset reaches it only if it was also the first complete range seen.
    f_.value = std::pair(start, end);
    return std::move(*this);
}

DateRangePicker&& DateRangePicker::on_change(OnRangeEdit handler) && {
    // Two copies serve different callers: the one in the cells is for the form reset, the one in
    // `f_` for field edits and completed calendar picks.
    f_.form->on_change = handler;
    f_.on_change = std::move(handler);
    return std::move(*this);
}

std::vector<FormField> DateRangePicker::form_fields(ui::App& app) const {
    // The method is const, yet it updates the shared cells and form states behind the pointers. A
    // reset uses this flag to decide whether the restored ends count as successful.
    f_.form->is_disabled = f_.is_disabled;
    // One end carries the reset, so a form reset restores the range once.
    f_.start_form_state->restore = f_.start_name ? f_.form_restore : nullptr;
    // The end carries the reset only when the start has no name. With both named the start has it,
    // and with neither named no end does.
    f_.end_form_state->restore = !f_.start_name && f_.end_name ? f_.form_restore : nullptr;
    const DateRangeState& record = f_.state.read(app);
    const std::optional<DateRange> range = complete(record.start, record.end);
    // The first complete range is stored once and kept, so later edits do not move the reset
    // target. A half-filled range is not recorded.
    if (!*f_.form->first_complete && range) *f_.form->first_complete = range;
    // The validator judges the record here, while render judges the texts of the fields. The two
    // can differ while a field holds a date that was refused or does not parse.
    const std::optional<ui::SharedString> custom = f_.validate ? (*f_.validate)(range) : std::nullopt;

    std::vector<FormField> fields;
    const auto add = [&](const std::optional<ui::SharedString>& name, const date_picker::DateFieldFormState& state,
                         const std::optional<Date>& date, bool end) {
        // An unnamed end submits nothing, so its form state is left as it was.
        if (!name) return;
        state->value = FormValue::text(ui::SharedString(iso_text(date)));
        state->is_successful = !f_.is_disabled;
        state->is_invalid = validation::resolve(f_.is_invalid, f_.validation_errors, custom,
                                                date_picker::refusal(date, f_.constraints))
                                .is_invalid;
        // The reference is made from the shared cells and a pointer to this end's slot in them.
        // Render fills that slot, so the form field can be built before an input field exists.
        fields.push_back(date_picker::date_form_field(*name, state, f_.state.entity_id(),
                                                      date_picker::FieldStateRef(f_.form, end ? &f_.form->end_field : &f_.form->start_field))
                             .is_required(f_.is_required)
                             .validation_behavior(f_.validation_behavior));
    };
    add(f_.start_name, f_.start_form_state, record.start, false);
    add(f_.end_name, f_.end_form_state, record.end, true);
    return fields;
}

// ------------------------------------------------------------------------------------------- the frame

namespace {

// One end of the range as this frame sees it.
struct RangeEnd {
    ui::Handle<InputState> field;
    ui::FocusHandle focus;
    date_picker::DateFieldFormState record;
    // Takes in the pending validity on each render and holds the part that has been committed for
    // display.
    ui::Handle<ValidationDisplay> display;
    // The validity of this frame's text, whether or not the user has been shown it yet. The form
    // state's `is_invalid` takes this one.
    Validity live;
    // What is drawn: the live validity, the validation behaviour and the committed display
    // combined by display_validity. Borders, message line and calendar follow this one.
    Validity shown;
};

}  // namespace

// What the steps of one render hand each other.
struct DateRangePicker::Frame {
    ui::ElementId base;
    date_picker::PickerOpenRef open;
    RangeEnd start;
    RangeEnd end;
    [[nodiscard]] const RangeEnd& at(bool is_end) const noexcept { return is_end ? end : start; }
    [[nodiscard]] bool shown_invalid() const noexcept { return start.shown.is_invalid || end.shown.is_invalid; }
    // Both ends as the group shows them under one message line: each message once.
    [[nodiscard]] Validity shown() const {
        Validity both = start.shown;
        validation::fold(both, end.shown);
        return both;
    }
};

namespace {

ui::Handle<InputState> field_slot(ui::Window& window, ui::App& app, const ui::ElementId& base, std::string_view name,
                                  const std::optional<Date>& date) {
    // The slot keeps one field per end across frames. The date's text is its starting value; after
    // that follow_date keeps the two in step.
    return util::state_slot<ui::Handle<InputState>>(window, base, name, [&] {
        return app.make<InputState>(InputState::with_value(app, iso_text(date)));
    }()).read(app);
}

// Four snapshots as one validation state: both ends' displays, then both fields' own.
validation::FormHooks range_hooks(const ui::Handle<ValidationDisplay>& start, const ui::Handle<ValidationDisplay>& end,
                                  const ui::Handle<InputState>& start_field, const ui::Handle<InputState>& end_field) {
    // The hooks reach both ends, and render puts the same pair into both form records. A commit or
    // reset that arrives through either end therefore acts on the whole range.
    const validation::FormHooks a = validation::form_hooks(start);
    const validation::FormHooks b = validation::form_hooks(end);
    const auto fields = [start_field, end_field](ui::App& app, bool commit) {
        for (const ui::Handle<InputState>& field : {start_field, end_field}) {
            field.update(app, [commit](InputState& s, ui::Context<InputState>& cx) {
                // One function serves both directions: `commit` chooses whether the field's own
                // display is committed or reset. It notifies only when that call returns true.
                if (commit ? s.commit_display(library_key()) : s.reset_display(library_key())) cx.notify();
            });
        }
    };
    return {validation::FieldHook([a, b, fields](ui::App& app) {
                a.commit(app);
                b.commit(app);
                fields(app, true);
            }),
            validation::FieldHook([a, b, fields](ui::App& app) {
                a.reset(app);
                b.reset(app);
                fields(app, false);
            })};
}

void commit_display(const ui::Handle<ValidationDisplay>& display, ui::App& app) {
    display.update(app, [](ValidationDisplay& d, ui::Context<ValidationDisplay>& cx) {
        // The result of `commit` decides whether to notify, so a commit that returns false asks
        // for no new frame.
        if (d.commit()) cx.notify();
    });
}

}  // namespace

// The order of the steps matters. The seed must be in the record before the dates are read, the
// texts must follow the dates before they are judged, and a commit must come before the shown
// validity is resolved from the display.
ui::AnyElement DateRangePicker::render(ui::Window& window, ui::App& app) && {
    const std::uint64_t entity = f_.state.entity_id();
    const ui::ElementId base("drp", entity);
    f_.form->is_disabled = f_.is_disabled;

    // ---- seed, open flag, the record and both fields' texts
    if (f_.value || f_.default_value) {
        // A set `value` wins over the default. Both go through the same seeding key, which is tied
        // to the record, so they give a starting range and do not overwrite the user's edits on
        // later frames.
        const auto seed = f_.value ? *f_.value : std::pair(std::optional(f_.default_value->first), std::optional(f_.default_value->second));
        util::seed_once_for(app, ui::ElementId("daterangepicker-default", entity), f_.state,
                        [&](ui::App& a) { write_range(f_.state, seed.first, seed.second, a); });
    }
    auto [flag, own] = util::controlled<bool>(window, app, element_id::scoped(base, "open"), f_.is_open, f_.default_open);
    // Disabling hides the popover without touching the flag: a flag of true on a disabled picker
    // gives false here, and the popover is back once the picker is enabled, unless the flag has
    // changed since.
    const bool open = flag && !f_.is_disabled;
    const std::optional<Date> start = f_.state.read(app).start;
    const std::optional<Date> end = f_.state.read(app).end;
    const ui::Handle<InputState> start_field = field_slot(window, app, base, "start-field", start);
    const ui::Handle<InputState> end_field = field_slot(window, app, base, "end-field", end);
    // The cells are how the form reset and the form fields reach the input fields, which exist
    // only as slots of this render.
    f_.form->start_field = start_field;
    f_.form->end_field = end_field;
    const auto start_sync = util::state_slot<std::string>(window, base, "start-sync", iso_text(start));
    const auto end_sync = util::state_slot<std::string>(window, base, "end-sync", iso_text(end));
    const auto last = util::state_slot<std::pair<std::optional<Date>, std::optional<Date>>>(
        window, base, "last-range-selected", std::pair(start, end));
    // The slot starts with the current range, so a first render reports no change. One flag covers
    // both ends: when only the start moves, the end is checked as well, but a text that already
    // parses to its date is left alone.
    const bool changed = last.read(app) != std::pair(start, end);
    if (changed) last.update(app, [&](auto& l) { l = std::pair(start, end); });
    const std::string start_text = date_picker::follow_date(start_field, start_sync, start, changed, app);
    const std::string end_text = date_picker::follow_date(end_field, end_sync, end, changed, app);

    // ---- validity of each end: the custom message judges the complete range
    const date_picker::ParsedText parsed_start = date_picker::parse_field(start_field, start_text, f_.constraints, app);
    const date_picker::ParsedText parsed_end = date_picker::parse_field(end_field, end_text, f_.constraints, app);
    // The range is built from the parsed texts, not from the record. If the record ends on May 10
    // and the user types a refused May 3, the validator is given May 3, because a parsed date is
    // kept alongside its message.
    const std::optional<DateRange> range = complete(parsed_start.date, parsed_end.date);
    const std::optional<ui::SharedString> custom = f_.validate ? (*f_.validate)(range) : std::nullopt;
    // A commit (a submission, leaving an end changed) also says why an empty end of a required range blocks.
    const bool required = f_.is_required && !f_.is_read_only && !f_.is_disabled;
    // Both ends go through this one function, so a rule added here holds for the start and the end
    // alike.
    const auto end_frame = [&](const ui::Handle<InputState>& field, const date_picker::DateFieldFormState& record,
                               std::string_view slot, const date_picker::ParsedText& parsed, std::string_view text) {
        RangeEnd e{field, field.read(app).focus_handle(), record, util::validation_slot(window, base, slot), {}, {}};
        // The live validity leaves out the check for a missing value. An empty end of a required
        // range is judged in `pending` instead, and shows once that is committed.
        e.live = validation::resolve(f_.is_invalid, f_.validation_errors, custom, parsed.message);
        // The forced flag and the supplied errors are left out because display_validity is given
        // them separately below. A partly entered end does not count as missing: it already has
        // its own message.
        const Validity pending =
            validation::resolve(false, {}, form::check_or_missing(custom, required && !parsed.partial, text), parsed.message);
        // The update does not notify, since this same render reads the display further down.
        e.display.update(app, [&](ValidationDisplay& d) { d.sync(pending); });
        return e;
    };
    RangeEnd s = end_frame(start_field, f_.start_form_state, "validation-start", parsed_start, start_text);
    RangeEnd e = end_frame(end_field, f_.end_form_state, "validation-end", parsed_end, end_text);
    // Leaving an end with changed text commits both: one end's change can change what the other shows.
    // The text, not the date: a typed date that does not exist changes the text but parses to no date.
    bool left_changed = false;
    for (const auto& [end_of, key, text] : {std::tuple(&s, "left-focus-start", &start_text),
                                            std::tuple(&e, "left-focus-end", &end_text)}) {
        // The tracker runs for both ends on each render, ahead of the test of `left_changed`.
        // Moving the call behind that test would skip the end's tracking whenever the start had
        // changed.
        const auto held = validation::left_focus<std::string>(element_id::scoped(base, ui::SharedString(std::string_view(key))),
                                                              end_of->focus.contains_focused(window), *text,
                                                              end_of->display.read(app).resets(), window, app);
        // `held` is the text handed back when an end is left. Leaving with the same text commits
        // nothing, so merely tabbing through an empty required range brings up no message.
        left_changed = left_changed || (held && *held != *text);
    }
    if (left_changed) {
        commit_display(s.display, app);
        commit_display(e.display, app);
    }
    const validation::FormHooks hooks = range_hooks(s.display, e.display, start_field, end_field);
    for (RangeEnd* end_of : {&s, &e}) {
        // The display is read after the commits above, so a message committed by leaving a field
        // is part of this very frame.
        end_of->shown = validation::display_validity(f_.validation_behavior, end_of->live, f_.is_invalid,
                                                     f_.validation_errors, end_of->display.read(app).displayed(), std::nullopt);
        LiveFormFieldState& record = *end_of->record;
        // The form gets the text as it stands, even when it does not parse; `is_invalid` is what
        // marks it as bad.
        record.value = FormValue::text(ui::SharedString(end_of == &s ? start_text : end_text));
        record.is_successful = !f_.is_disabled;
        // Taken from the live validity, not the shown one, so the form can know that an end is
        // invalid before the user has been shown a message.
        record.is_invalid = end_of->live.is_invalid;
        record.focus = end_of->focus;
        record.commit_validation = hooks.commit;
        record.reset_validation = hooks.reset;
    }

    // The ends are moved into the frame, so `s` and `e` must not be used below. The open state is
    // shared as a constant snapshot, which lets the listeners act on the flag this frame was drawn
    // with.
    const Frame frame{base,
                      std::make_shared<const date_picker::PickerOpen>(date_picker::PickerOpen{open, own, f_.on_open_change}),
                      std::move(s), std::move(e)};
    // Custom content replaces the whole anatomy, so no fields, trigger or popover are built. It
    // comes after the form states are updated, so validation and submission work the same way with
    // it.
    if (f_.content) {
        const ui::FocusHandle content_focus = util::focus_slot(window, base, "content-focus", false).read(app);
        const bool within = content_focus.contains_focused(window);
        const DateRangePickerRenderState state{f_.is_disabled, frame.shown_invalid(), f_.is_read_only, f_.is_required,
                                               within,         within && util::focus_visible(app),  open};
        ui::Div root = ui::div().relative().max_w(ui::px(date_picker::PICKER_MAX_WIDTH)).track_focus(content_focus);
        root.child(f_.content(state));
        return util::apply_sx(std::move(root), sx_slot());
    }
    return std::move(*this).anatomy(frame, window, app);
}

// Field to record for one end: an accepted date (or a cleared field) is stored and reported; a refused
// date only turns the form states invalid. Both ends are re-resolved: the custom message judges both.
OnChange DateRangePicker::end_changed(const Frame& frame, bool is_end) const {
    // Everything is captured by value or handle, because the picker is consumed by render and the
    // handler runs long after it.
    return [state = f_.state, own = frame.at(is_end).record, other = frame.at(!is_end).record, is_end,
            constraints = f_.constraints, forced = f_.is_invalid, errors = f_.validation_errors, validate = f_.validate,
            report = f_.on_change](std::optional<Date> reported, ui::Window& w, ui::App& app) {
        const std::optional<ui::SharedString> refused = date_picker::refusal(reported, constraints);
        const std::optional<Date> valid = refused ? std::nullopt : reported;
        // The other end is taken from the record before the update below, so the validator sees
        // the new date of this end next to the stored date of the other.
        const DateRangeState& record = state.read(app);
        const std::optional<Date> other_date = is_end ? record.start : record.end;
        // A refused date counts as absent here: a refused start with an end of May 9 gives no
        // range, and the validator is handed nullopt.
        const std::optional<DateRange> range = is_end ? complete(other_date, valid) : complete(valid, other_date);
        const std::optional<ui::SharedString> custom = validate ? (*validate)(range) : std::nullopt;
        own->is_invalid = validation::resolve(forced, errors, custom, refused).is_invalid;
        other->is_invalid =
            validation::resolve(forced, errors, custom, date_picker::refusal(other_date, constraints)).is_invalid;
        state.update(app, [&](DateRangeState& r, ui::Context<DateRangeState>& cx) {
            // On a refusal the record keeps its former date, but it still notifies, because the
            // new validity has to be drawn.
            if (!refused) (is_end ? r.end : r.start) = valid;
            cx.notify();
        });
        // A refused edit ends here: the caller does not hear of it, and the next render puts the
        // typed text into the form value.
        if (refused) return;
        own->value = FormValue::text(ui::SharedString(iso_text(valid)));
        if (report) report(w, app);
    };
}

ui::AnyElement DateRangePicker::end_field(const Frame& frame, bool is_end, PickerOpenHook open) const {
    const RangeEnd& end = frame.at(is_end);
    // end_changed relies on being told of refused dates too, or the form states would not turn
    // invalid; hence report_invalid_changes. The error look follows the shown validity, so an end
    // does not turn red before its message is due.
    DateField field = DateField(end.field)
                          .embedded(true)
                          .is_disabled(f_.is_disabled)
                          .is_required(f_.is_required)
                          .validation_behavior(f_.validation_behavior)
                          .is_invalid(end.shown.is_invalid)
                          .constraints(f_.constraints)
                          .is_read_only(f_.is_read_only)
                          .report_invalid_changes()
                          .on_picker_open(std::move(open))
                          .on_change(end_changed(frame, is_end));
    // The separator follows the start date wherever it ends: only the end takes the row's spare room.
    if (!is_end) field = std::move(field).auto_focus(f_.auto_focus).flex_grow(0);
    if (f_.locale) field = std::move(field).locale(*f_.locale);
    return ui::AnyElement(std::move(field));
}

ui::AnyElement DateRangePicker::anatomy(const Frame& frame, ui::Window& window, ui::App& app) && {
    const ui::ElementId& base = frame.base;
    const bool open = frame.open->open;
    const bool interactive = !f_.is_disabled && !f_.is_read_only;
    // `phase` outlasts `open`: after a close the overlay goes through an exit phase in which the
    // panel is still drawn. The code below therefore tests the phase, and not `open`, to decide
    // whether to build it.
    const auto [phase, token] = util::overlay_scope(window, app, element_id::scoped(base, "overlay"), open, true);
    const auto [resolved, entry] = popover::field_placement_feedback(window, app, base, f_.placement);
    // Unlike `close` below, this leaves the focus alone: it has already gone somewhere else, and
    // pulling it back would undo the user's move.
    const ui::FocusHandle scope = util::close_on_blur(
        window, app, base, open, [state = frame.open](ui::Window& w, ui::App& a) { state->propose(false, w, a); });
    // Remembers what opened the popover, so that closing can return the focus there: 0 is the
    // start field, 1 the end field and 2 the trigger.
    const auto initiator = util::state_slot<std::uint32_t>(window, base, "initiator", 0);
    const ui::FocusHandle trigger_focus = util::tab_stop_handle(element_id::scoped(base, "trigger-focus"), window, app);
    // A new latch is made for each frame. The trigger and the popover built below must be given
    // this same one, or a press on the trigger would count as an outside press.
    const auto pressed = std::make_shared<bool>(false);
    const util::BoundsCell anchor = util::bounds_cell_slot(window, base, "anchor-bounds").read(app);
    const std::optional<FieldPanelCells> field_panel =
        popover::field_panel_cells(window, app, base, phase != OverlayPhase::Closed);
    const ThemeColors& colors = ActiveTheme::colors(app);

    // ---- the group: start, separator, end, trigger
    const auto open_from = [&](std::uint32_t who) {
        // The initiator is updated even when the popover is already open, so the focus later
        // returns to the end used last. The open change is proposed only from the closed state,
        // which spares the caller a repeated report.
        return PickerOpenHook([initiator, who, state = frame.open](ui::Window& w, ui::App& a) {
            initiator.update(a, [who](std::uint32_t& i) { i = who; });
            if (!state->open) state->propose(true, w, a);
        });
    };
    ui::AnyElement start = end_field(frame, false, open_from(0));
    ui::AnyElement end = end_field(frame, true, open_from(1));
    // The group's ring stands for the focused trigger while it is the focus colour. An invalid group's
    // ring is the danger colour, which says nothing of where the focus is: there the trigger wears its
    // own ring, as the date picker's does, and the group keeps its invalid border.
    const bool invalid = frame.shown_invalid();
    ui::Div trigger = date_picker::picker_trigger(element_id::scoped(base, "trigger"), std::move(f_.trigger_indicator),
                                                  colors.field.placeholder, open, app);
    // A read-only or disabled picker still draws the trigger, but without its listeners, so it
    // neither toggles nor takes the focus on a press.
    if (interactive) {
        trigger = date_picker::interactive_trigger(
            std::move(trigger), frame.open, pressed, trigger_focus,
            [initiator](ui::Window&, ui::App& a) { initiator.update(a, [](std::uint32_t& i) { i = 2; }); }, window, app);
        if (invalid) trigger = util::ring_overlay_if_focused(std::move(trigger), trigger_focus, true, 0, {}, window, app);
    }
    ui::Div separator = ui::div().flex_none().px(ui::px(4)).text_color(colors.field.placeholder);
    if (f_.range_separator) {
        separator.child(std::move(*f_.range_separator));
    } else {
        separator.child(ui::Text(" - "));
    }
    const bool focused = frame.start.focus.contains_focused(window) || frame.end.focus.contains_focused(window) ||
                         (!invalid && trigger_focus.is_focused(window));
    ui::Div group = ui::div()
                        .id(base)
                        .relative()
                        .flex()
                        .flex_row()
                        .items_center()
                        .gap(ui::px(4))
                        .w_full()
                        .h(ui::px(util::FIELD_HEIGHT))
                        .px(ui::px(GROUP_PADDING_X))
                        .text_size(util::FIELD_TEXT)
                        .whitespace_nowrap();
    group = util::apply_field_chrome_overlay(std::move(group), f_.variant, invalid, focused, true,
                                             std::nullopt, app);
    if (interactive && !open) {
        const ui::Hsla hover = f_.trigger_hover_bg.value_or(f_.variant == FieldVariant::Primary ? colors.field.hover()
                                                                                                : colors.default_.hover());
        group.hover([hover](ui::Div::PartialStyleBuilder b) { return std::move(b).bg(hover); });
    }
    const Validity shown = frame.shown();
    group = a11y_named(std::move(group), a11y::Role::Group, a11y::Name::field(f_.label, std::nullopt, shown));
    group.child(std::move(start)).child(std::move(separator)).child(std::move(end)).child(std::move(trigger));
    // The whole group is to be revealed when one of these parts has the focus, not just the part
    // itself.
    const std::array parts{frame.start.focus, frame.end.focus, trigger_focus};
    group = util::reveal_whole_box(std::move(group), parts, window, app);

    // The group fills the root; where that is narrower than both whole dates the fields give way.
    ui::Div root = util::field_width(ui::div().relative().flex().flex_col().items_start().gap(ui::px(ROOT_GAP)), false,
                                     util::FIELD_WIDTH, date_picker::PICKER_MAX_WIDTH, ROOT_GAP)
                       .track_focus(scope);
    if (f_.label) {
        root.child(popover::measured_field(
            Label(*f_.label).is_required(f_.is_required).is_invalid(frame.shown_invalid()), field_panel));
    }
    // The measured box is the group alone. The popover is anchored to it, so the label above and
    // the message line below do not shift the anchor.
    root.child(PopoverTriggerMeasure(std::move(group), anchor));
    // The red outline alone would not say why a submission was refused: one line under the group says
    // it for both ends.
    std::optional<ui::SharedString> message;
    // An end that is forced invalid without any message gets the border but no line of text.
    if (shown.is_invalid && !shown.messages.empty()) message = ui::SharedString(shown.error_row());
    // The panel is also asked for when there is no message, since its animation is keyed to this
    // base and may still have a message to take away.
    if (auto panel = anim::field_error_panel(base, std::move(message), window, app)) root.child(std::move(*panel));
    if (f_.is_disabled) root.opacity(ActiveTheme::layout(app).disabled_opacity).layered();
    // The exit phase passes this point, so a closing popover is still built below. The hooks that
    // need to run on each frame have to stay above this return.
    if (phase == OverlayPhase::Closed) return util::apply_sx(std::move(root), sx_slot());

    // ---- the popover: one close for Escape, the outside press and a completed pick
    const util::WindowCallback close = [state = frame.open, initiator, trigger_focus, start_focus = frame.start.focus,
                                        end_focus = frame.end.focus](ui::Window& w, ui::App& a) {
        state->propose(false, w, a);
        // The initiator is read when the popover closes, not when this callback is made, because a
        // field may have updated it in the meantime.
        const std::uint32_t who = initiator.read(a);
        w.focus(who == 1 ? end_focus : who == 2 ? trigger_focus : start_focus);
    };
    // Once the exit has begun, the calendar is inert, does not take the focus, and a completed
    // pick is ignored.
    const bool fully_open = phase == OverlayPhase::Open;
    // The calendar works on the same record as the fields. A pick therefore reaches their texts
    // through follow_date on the next render, and nothing has to be copied from the calendar to
    // the fields.
    RangeCalendar calendar = RangeCalendar(f_.state)
                                 .constraints(f_.constraints)
                                 .autofocus_grid(fully_open, library_key())
                                 .inert(!fully_open, library_key())
                                 .year_picker(true)
                                 .is_read_only(f_.is_read_only)
                                 .is_invalid(frame.shown_invalid())
                                 .on_change(completed(frame, fully_open, close));
    if (f_.locale) calendar = std::move(calendar).locale(f_.locale->view());
    ui::Div panel = date_picker::picker_panel(app, "date-range-picker-popover", element_id::scoped(base, "popover"));
    panel.child(std::move(calendar));
    // The members are filled by position. `f_.placement` and `entry` have the same type, so
    // swapping them would compile and merely slide the panel from the wrong side.
    const date_picker::PopoverFrame popover{base, phase, token, f_.placement, entry, resolved, anchor,
                                            field_panel};
    root.child(date_picker::picker_popover(std::move(panel), popover, pressed, close, app));
    // The listener sits on the root rather than the panel, so Escape also closes the popover while
    // the focus is in one of the fields or on the trigger.
    root = util::dismiss_on_escape_with_token(std::move(root), token, [close](ui::Window& w, ui::App& a) {
        close(w, a);
        return DismissResult(DismissResult::Handled);
    });
    return util::apply_sx(std::move(root), sx_slot());
}

// A pick that completes the range: ignored by a closing panel; otherwise all four snapshots commit on
// the next render, both form states take the record's ends, the caller hears of it once, and the
// popover may close. A first pick never gets here: the panel stays open for the end.
DateRangePicker::OnCompleted DateRangePicker::completed(const Frame& frame, bool fully_open, PickerOpenHook close) const {
    return [fully_open, state = f_.state, start = frame.start, end = frame.end, forced = f_.is_invalid,
            errors = f_.validation_errors, validate = f_.validate, report = f_.on_change,
            closes = f_.should_close_on_select, close](const Date&, const Date&, ui::Window& w, ui::App& app) {
        if (!fully_open) return;
        for (const RangeEnd* e : {&start, &end}) {
            // The display still holds the validity from before the pick, as render has not yet
            // synced the new one. Committing right away would show an outdated message, so the
            // commit is queued.
            validation::queue_commit(e->display, app);
            e->field.update(app, [](InputState& s, ui::Context<InputState>& cx) {
                s.queue_commit_display(library_key());
                cx.notify();
            });
        }
        // The two dates passed to the handler are not used; the record is the single source for
        // the validator and for both form values.
        const DateRangeState& record = state.read(app);
        const std::optional<ui::SharedString> custom = validate ? (*validate)(complete(record.start, record.end)) : std::nullopt;
        for (const auto& [e, date] : {std::pair(&start, record.start), std::pair(&end, record.end)}) {
            e->record->value = FormValue::text(ui::SharedString(iso_text(date)));
            // No refusal is worked out here, because the calendar was built with the same
            // constraints. The next render judges both texts in full anyway.
            e->record->is_invalid = validation::resolve(forced, errors, custom, std::nullopt).is_invalid;
        }
        if (report) report(w, app);
        // The caller hears of the new range before the close, so its change handler runs ahead of
        // the open-change report.
        if (closes) close(w, app);
    };
}

}  // namespace orvane

#undef ORVANE_BUILDER_SETTER
