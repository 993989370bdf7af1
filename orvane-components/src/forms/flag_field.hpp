#pragma once
// What the two-state form controls (checkbox, switch) share: the value they submit, their validator
// and putting the default back on a form reset.

#include <optional>

#include "orvane/components/form.hpp"
#include "orvane/components/validation.hpp"
#include "ui/shared_string.hpp"
#include "ui/window.hpp"

namespace orvane::flag_field {

// The submitted value: the control's `value` text when on, else the flag itself.
[[nodiscard]] FormValue value_of(const std::optional<ui::SharedString>& value, bool on);

// Form reset puts the default back: the own slot quietly, a controlled owner through `on_change`.
// With neither there is nothing to restore.
void bind_restore(const FlagFieldSettings& f, const std::optional<ui::Handle<bool>>& own);

// The control's form field (none without a name), its live state brought up to date first.
[[nodiscard]] std::optional<FormField> form_field(const FlagFieldSettings& f,
                                                  const std::optional<ui::SharedString>& error_message);

// The control's validation this frame: the display slot it commits through and what it paints.
struct Checked {
    ui::Handle<ValidationDisplay> display;
    Validity shown;
};

// Resolves the live validity, syncs the display slot (the field's id scoped with "validation") and
// writes the submitted value, validity and commit/reset hooks into the form state.
[[nodiscard]] Checked check(const FlagFieldSettings& f, bool on, const std::optional<ui::SharedString>& error_message,
                            ui::Window& window, ui::App& app);

}  // namespace orvane::flag_field
