#pragma once
// Private: the form hooks of a control whose name, behaviour, success, validity, read-only and
// required flags, routed messages, commit-gated display and focus live on a single-line text state. `input_of` finds
// that state when the form asks (a number field keeps it inside its own state).

#include "foundation/library_key.hpp"
#include "orvane/components/form.hpp"
#include "orvane/components/input.hpp"
#include "ui/window.hpp"

namespace orvane::input {

template <class InputOf>
void attach_text_hooks(FormField& field, InputOf input_of) {
    const LibraryKey key = library_key();
    field.name_of = [input_of](ui::App& app) { return input_of(app).read(app).name(); };
    field.behavior_of = [input_of](ui::App& app) { return input_of(app).read(app).validation_behavior(); };
    field.successful_of = [input_of, key](ui::App& app) { return input_of(app).read(app).is_successful(key); };
    field.invalid_of = [input_of, key](ui::App& app) { return input_of(app).read(app).validity(key).is_invalid; };
    field.read_only_of = [input_of, key](ui::App& app) { return input_of(app).read(app).is_read_only(key); };
    field.required_of = [input_of, key](ui::App& app) { return input_of(app).read(app).is_required(key); };
    field.server_errors_of = [input_of](ui::App& app) { return input_of(app).read(app).routed_errors(); };
    // A record already delivered to this field is never delivered again, so an edit's hiding sticks.
    field.set_server_errors = [input_of, key](ui::App& app, const Messages& messages, std::uint64_t revision) {
        const ui::Handle<InputState> state = input_of(app);
        if (state.read(app).routed_revision(key) == revision) return;
        state.update(app, [&](InputState& s, ui::Context<InputState>& cx) {
            s.set_routed(messages, revision, key);
            cx.notify();
        });
    };
    field.clear_server_errors = [input_of, key](ui::App& app) {
        const ui::Handle<InputState> state = input_of(app);
        if (state.read(app).routed_errors().empty()) return;
        state.update(app, [&](InputState& s, ui::Context<InputState>& cx) {
            s.clear_routed_errors(key);
            cx.notify();
        });
    };
    field.commit_of = [input_of, key](ui::App& app) {
        input_of(app).update(app, [&](InputState& s, ui::Context<InputState>& cx) {
            if (s.commit_display(key)) cx.notify();
        });
    };
    field.reset_validation_of = [input_of, key](ui::App& app) {
        input_of(app).update(app, [&](InputState& s, ui::Context<InputState>& cx) {
            if (s.reset_display(key)) cx.notify();
        });
    };
    field.focus = [input_of](ui::Window& window, ui::App& app) { window.focus(input_of(app).read(app).focus_handle()); };
    field.submits_on_enter_of = [input_of](ui::Window& window, ui::App& app) {
        return input_of(app).read(app).focus_handle().is_focused(window);
    };
}

}  // namespace orvane::input
