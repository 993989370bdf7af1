#include "flag_field.hpp"

#include "form_restore.hpp"
#include "orvane/components/interaction.hpp"
#include "orvane/element_id.hpp"
#include "ui/window.hpp"

namespace orvane::flag_field {

namespace {

// The validator's message for `value`, or none without a validator.
std::optional<ui::SharedString> run_validator(const Validator<bool>& validate, bool value) {
    if (!validate) return std::nullopt;
    return (*validate)(value);
}

}  // namespace

FormValue value_of(const std::optional<ui::SharedString>& value, bool on) {
    if (value && on) return FormValue::text(*value);
    return FormValue::flag(on);
}

void bind_restore(const FlagFieldSettings& f, const std::optional<ui::Handle<bool>>& own) {
    ui::Callback<void(ui::Window&, ui::App&)> tell_owner;
    if (f.on_change) {
        tell_owner = util::shared([on_change = f.on_change, default_on = f.default_checked](
                                      ui::Window& w, ui::App& app) { on_change(default_on, w, app); });
    }
    bind_form_restore(f.form_state, own, f.default_checked, value_of(f.value, f.default_checked),
                      std::move(tell_owner));
}

std::optional<FormField> form_field(const FlagFieldSettings& f, const std::optional<ui::SharedString>& error_message) {
    if (!f.name) return std::nullopt;
    const bool on = f.checked.value_or(f.default_checked);
    const Validity live =
        validation::resolve(f.is_invalid, f.validation_errors, run_validator(f.validate, on), error_message);
    f.form_state->value = value_of(f.value, on);
    f.form_state->is_invalid = live.is_invalid;
    f.form_state->is_successful = !f.is_disabled;
    return FormField::live(*f.name, f.form_state).is_required(f.is_required).validation_behavior(f.validation_behavior);
}

Checked check(const FlagFieldSettings& f, bool on, const std::optional<ui::SharedString>& error_message,
              ui::Window& window, ui::App& app) {
    const auto validator_message = run_validator(f.validate, on);
    const Validity live = validation::resolve(f.is_invalid, f.validation_errors, validator_message, error_message);
    // A commit (a submission, a toggle) also says why a required control left off blocks.
    const bool missing = f.is_required && !f.is_disabled && !on;
    const Validity pending =
        validation::resolve(false, {}, form::check_or_missing(validator_message, missing, {}), std::nullopt);
    auto display = window.keyed_state<ValidationDisplay>(element_id::scoped(f.id, "validation"),
                                                         [] { return ValidationDisplay{}; });
    display.update(app, [&](ValidationDisplay& d) { d.sync(pending); });
    const Validity shown = validation::display_validity(f.validation_behavior, live, f.is_invalid,
                                                        f.validation_errors, display.read(app).displayed(),
                                                        error_message);

    LiveFormFieldState& form = *f.form_state;
    form.value = value_of(f.value, on);
    form.is_invalid = live.is_invalid;
    form.is_successful = !f.is_disabled;
    const auto hooks = validation::form_hooks(display);
    form.commit_validation = hooks.commit;
    form.reset_validation = hooks.reset;
    return {std::move(display), shown};
}

}  // namespace orvane::flag_field
