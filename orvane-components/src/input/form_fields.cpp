// A text field's registrations with a form: every reader and hook goes through the state its render
// keeps the mirrors in, so the form never looks at the field's elements.

#include "library_key.hpp"
#include "orvane/components/form.hpp"
#include "orvane/components/input.hpp"
#include "ui/window.hpp"

namespace orvane {

namespace {

// Runs `step(state)` and notifies when it reports a change.
template <class F>
FormField::AppHook notifying(const ui::Handle<InputState>& state, F step) {
    // The returned hook owns copies of the handle and the step, since it runs after this call has
    // returned. The step is called through a const copy, so it has to be callable as const.
    return [state, step](ui::App& app) {
        state.update(app, [&](InputState& s, ui::Context<InputState>& cx) {
            if (step(s)) cx.notify();
        });
    };
}

}  // namespace

// The readers look the state up when they are called, so a form sees the field as it is at that
// moment and not as it was when the field was built.
FormField FormField::text(const ui::Handle<InputState>& state) {
    const LibraryKey key = library_key();
    FormField field([state](ui::App& app) { return FormValue::text(ui::SharedString(state.read(app).value())); });
    field.name_of = [state](ui::App& app) { return state.read(app).name(); };
    field.behavior_of = [state](ui::App& app) { return state.read(app).validation_behavior(); };
    field.successful_of = [state, key](ui::App& app) { return state.read(app).is_successful(key); };
    field.invalid_of = [state, key](ui::App& app) { return state.read(app).validity(key).is_invalid; };
    field.read_only_of = [state, key](ui::App& app) { return state.read(app).is_read_only(key); };
    field.server_errors_of = [state](ui::App& app) { return state.read(app).routed_errors(); };
    // A record already delivered to this field is never delivered again, so an edit's hiding sticks.
    field.set_server_errors = [state, key](ui::App& app, const Messages& messages, std::uint64_t revision) {
        // The test is for equality, not order: after revision 4 a second delivery of 4 is dropped
        // before the update and its redraw, while any other number gets through.
        if (state.read(app).routed_revision(key) == revision) return;
        state.update(app, [&](InputState& s, ui::Context<InputState>& cx) {
            s.set_routed(messages, revision, key);
            cx.notify();
        });
    };
    field.clear_server_errors = [state, key](ui::App& app) {
        // With nothing to clear there is no update, so clearing a whole form does not redraw the
        // fields that have no routed errors.
        if (state.read(app).routed_errors().empty()) return;
        state.update(app, [&](InputState& s, ui::Context<InputState>& cx) {
            s.clear_routed_errors(key);
            cx.notify();
        });
    };
    // Unlike the server error hooks above, commit and reset redraw only when the state returns
    // true for a change.
    field.commit_of = notifying(state, [key](InputState& s) { return s.commit_display(key); });
    field.reset_validation_of = notifying(state, [key](InputState& s) { return s.reset_display(key); });
    field.focus = [state](ui::Window& window, ui::App& app) { window.focus(state.read(app).focus_handle()); };
    field.submits_on_enter_of = [state](ui::Window& window, ui::App& app) {
        return state.read(app).focus_handle().is_focused(window);
    };
    field.state_id = state.entity_id();
    return field;
}

// Takes over the hooks of text() and then empties the Enter one, so whoever asks about Enter has
// to allow for an empty hook. The order matters, as text() would set it again.
FormField FormField::text_area(const ui::Handle<InputState>& state) {
    FormField field = text(state);
    field.submits_on_enter_of = {};
    return field;
}

// Joins two fields: the name, value, restore and focus come from the live cell, while validity,
// server errors, commit, reset and the state id stay tied to the input state. The rest of the
// cell's field is dropped with the local.
FormField FormField::live_text(ui::SharedString name, LiveFormCell cell, const ui::Handle<InputState>& state) {
    FormField field = text(state);
    FormField cell_field = live(std::move(name), std::move(cell));
    field.name_ = std::move(cell_field.name_);
    field.read = std::move(cell_field.read);
    field.restore = std::move(cell_field.restore);
    field.focus = std::move(cell_field.focus);
    field.empty_keys_submits_empty = true;
    return field;
}

// Replaces the restore hook, so it has to come after whatever else sets one. The closure owns the
// text and reads it through a view, so the field can be restored repeatedly.
FormField&& FormField::default_text(const ui::Handle<InputState>& state, ui::SharedString text) && {
    restore = [state, text = std::move(text)](ui::Window&, ui::App& app) {
        state.update(app, [&](InputState& s, ui::Context<InputState>& cx) {
            s.set_value(text.view());
            // The display is reset once the new value is in place. The result is ignored and the
            // redraw is requested regardless, because the text itself may have changed.
            s.reset_display(library_key());
            cx.notify();
        });
    };
    return std::move(*this);
}

}  // namespace orvane
