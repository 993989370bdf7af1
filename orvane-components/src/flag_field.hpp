#pragma once
// What the two-state form controls (checkbox, switch) share: the value they submit, their validator
// and putting the default back on a form reset.

#include <memory>
#include <optional>

#include "orvane/components/form.hpp"
#include "orvane/components/validation.hpp"
#include "ui/callback.hpp"
#include "ui/shared_string.hpp"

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

}  // namespace orvane::flag_field
