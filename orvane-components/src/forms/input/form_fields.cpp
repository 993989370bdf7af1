// A text field's registrations with a form: every reader and hook goes through the state its render
// keeps the mirrors in, so the form never looks at the field's elements.

#include "foundation/library_key.hpp"
#include "text_form_hooks.hpp"
#include "orvane/components/form.hpp"
#include "orvane/components/input.hpp"
#include "ui/window.hpp"

namespace orvane {

// Reads the value through the handle on each call, so the form gets the text as it is then, not as
// it was at registration.
FormField FormField::text(const ui::Handle<InputState>& state) {
    FormField field([state](ui::App& app) { return FormValue::text(state.read(app).shared_value()); });
    input::attach_text_hooks(field, [state](ui::App&) { return state; });
    field.restore = [state](ui::Window&, ui::App& app) {
        // A field already at its initial value is left alone: no update runs and nothing is
        // notified.
        if (state.read(app).value() == state.read(app).initial_value()) return;
        state.update(app, [](InputState& s, ui::Context<InputState>& cx) {
            s.set_value(s.initial_value());
            cx.notify();
        });
    };
    field.state_id = state.entity_id();
    return field;
}

FormField FormField::text_area(const ui::Handle<InputState>& state) {
    FormField field = text(state);
    // Enter in a multi-line field inserts a newline, so this is cleared after text() has set up
    // the shared hooks.
    field.submits_on_enter_of = {};
    return field;
}

// Starts from the registration text() makes, then takes name, reader, restore and focus from the
// cell's. The other hooks and state_id still belong to the input state.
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

// Replaces whatever restore was set before, including the cell's one after live_text(). Returns a
// reference to the same object, so a chain on a temporary must be consumed within its full
// expression.
FormField&& FormField::default_text(const ui::Handle<InputState>& state, ui::SharedString text) && {
    restore = [state, text = std::move(text)](ui::Window&, ui::App& app) {
        // Unlike the restore in text(), this compares nothing first: it sets the text, resets the
        // display and notifies on each run.
        state.update(app, [&](InputState& s, ui::Context<InputState>& cx) {
            s.set_value(text.view());
            s.reset_display(library_key());
            cx.notify();
        });
    };
    return std::move(*this);
}

namespace input {

void commit_text_display(const ui::Handle<InputState>& state, ui::App& app) {
    state.update(app, [](InputState& s, ui::Context<InputState>& cx) {
        if (s.commit_display(library_key())) cx.notify();
    });
}

// Each hook runs the validation display's own step first, then the matching one on the input
// state, which notifies only if its display call returns true.
validation::FormHooks bound_form_hooks(const ui::Handle<ValidationDisplay>& display, const ui::Handle<InputState>& state) {
    const validation::FormHooks own = validation::form_hooks(display);
    return {validation::FieldHook([own, state](ui::App& app) {
                own.commit(app);
                commit_text_display(state, app);
            }),
            validation::FieldHook([own, state](ui::App& app) {
                own.reset(app);
                state.update(app, [](InputState& s, ui::Context<InputState>& cx) {
                    if (s.reset_display(library_key())) cx.notify();
                });
            })};
}

}  // namespace input

}  // namespace orvane
