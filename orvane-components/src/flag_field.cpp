/*
 * Settles what a two-state control submits, what its validator says and how it returns to its
 * default. bind_restore goes through value_of, so a restored value has the same form as a
 * submitted one.
 */
#include "flag_field.hpp"

#include "form_restore.hpp"
#include "orvane/components/interaction.hpp"
#include "ui/window.hpp"

namespace orvane::flag_field {

FormValue value_of(const std::optional<ui::SharedString>& value, bool on) {
    // With the value "news", on submits the text "news", while off submits the flag false, which
    // counts as empty.
    if (value && on) return FormValue::text(*value);
    return FormValue::flag(on);
}

std::optional<ui::SharedString> run_validator(const Validator<bool>& validate, bool value) {
    if (!validate) return std::nullopt;
    return (*validate)(value);
}

void bind_restore(const std::shared_ptr<LiveFormFieldState>& form, const std::optional<ui::Handle<bool>>& own,
                  const Change& on_change, const std::optional<ui::SharedString>& value, bool default_on) {
    ui::Callback<void(ui::Window&, ui::App&)> tell_owner;
    if (on_change) {
        // The callback and default are copied in because a reset can come long after this call
        // returns.
        tell_owner = util::shared(
            [on_change, default_on](ui::Window& w, ui::App& app) { on_change(default_on, w, app); });
    }
    bind_form_restore(form, own, default_on, value_of(value, default_on), std::move(tell_owner));
}

}  // namespace orvane::flag_field
