#pragma once
// What the two-state form controls (checkbox, switch) share: the value they submit, their validator
// and putting the default back on a form reset.

#include <memory>
#include <optional>

#include "orvane/components/form.hpp"
#include "orvane/element_id.hpp"
#include "orvane/components/validation.hpp"
#include "ui/callback.hpp"
#include "ui/shared_string.hpp"
#include "ui/window.hpp"

namespace orvane::flag_field {

using Change = ui::Callback<void(bool, ui::Window&, ui::App&)>;

// The submitted value: the control's `value` text when on, else the flag itself.
[[nodiscard]] FormValue value_of(const std::optional<ui::SharedString>& value, bool on);

// The validator's message for `value`, or none without a validator.
[[nodiscard]] std::optional<ui::SharedString> run_validator(const Validator<bool>& validate, bool value);

// Form reset puts the default back: the own slot quietly, a controlled owner through `on_change`.
// With neither there is nothing to restore.
void bind_restore(const std::shared_ptr<LiveFormFieldState>& form, const std::optional<ui::Handle<bool>>& own,
                  const Change& on_change, const std::optional<ui::SharedString>& value, bool default_on);

// The control's form field (none without a name), its live state brought up to date first. `Fields`
// is the control's settings: name, checked, default_checked, validate, is_invalid, validation_errors,
// value, is_disabled, is_required, validation_behavior and form_state.
template <class Fields>
std::optional<FormField> form_field(const Fields& f, const std::optional<ui::SharedString>& error_message) {
    if (!f.name) return std::nullopt;
    const bool on = f.checked.value_or(f.default_checked);
    const Validity live =
        validation::resolve(f.is_invalid, f.validation_errors, run_validator(f.validate, on), error_message);
    f.form_state->value = value_of(f.value, on);
    f.form_state->is_invalid = live.is_invalid;
    f.form_state->is_successful = !f.is_disabled;
    return FormField::live(*f.name, f.form_state).is_required(f.is_required).validation_behavior(f.validation_behavior);
}

// The control's validation this frame: the display slot it commits through and what it paints.
struct Checked {
    ui::Handle<ValidationDisplay> display;
    Validity shown;
};

// Resolves the live validity, syncs the display slot (the field's id scoped with "validation") and
// writes the submitted value, validity and commit/reset hooks into the form state. `Fields` is the
// control's settings: id, validate, is_invalid, validation_errors, validation_behavior, value and
// is_disabled.
template <class Fields>
Checked check(LiveFormFieldState& form, const Fields& f, bool on, const std::optional<ui::SharedString>& error_message,
              ui::Window& window, ui::App& app) {
    const auto validator_message = run_validator(f.validate, on);
    const Validity live = validation::resolve(f.is_invalid, f.validation_errors, validator_message, error_message);
    const Validity pending = validation::resolve(false, {}, validator_message, std::nullopt);
    auto display = window.keyed_state<ValidationDisplay>(element_id::scoped(f.id, "validation"),
                                                         [] { return ValidationDisplay{}; });
    display.update(app, [&](ValidationDisplay& d) { d.sync(pending); });
    const Validity shown = validation::display_validity(f.validation_behavior, live, f.is_invalid,
                                                        f.validation_errors, display.read(app).displayed(),
                                                        error_message);

    form.value = value_of(f.value, on);
    form.is_invalid = live.is_invalid;
    form.is_successful = !f.is_disabled;
    const auto hooks = validation::form_hooks(display);
    form.commit_validation = hooks.commit;
    form.reset_validation = hooks.reset;
    return {std::move(display), shown};
}

}  // namespace orvane::flag_field
