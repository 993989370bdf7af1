#include "flag_field.hpp"

#include "orvane/components/interaction.hpp"
#include "ui/window.hpp"

namespace orvane::flag_field {

FormValue value_of(const std::optional<ui::SharedString>& value, bool on) {
    if (value && on) return FormValue::text(*value);
    return FormValue::flag(on);
}

std::optional<ui::SharedString> run_validator(const Validator<bool>& validate, bool value) {
    if (!validate) return std::nullopt;
    return (*validate)(value);
}

void bind_restore(const std::shared_ptr<LiveFormFieldState>& form, const std::optional<ui::Handle<bool>>& own,
                  const Change& on_change, const std::optional<ui::SharedString>& value, bool default_on) {
    if (!own && !on_change) {
        form->restore = {};
        return;
    }
    form->restore = util::shared([weak = std::weak_ptr<LiveFormFieldState>(form), own = own, on_change = on_change,
                                  value = value, def = default_on](ui::Window& w, ui::App& cx) {
        if (auto state = weak.lock()) state->value = value_of(value, def);
        if (own) {
            own->update(cx, [&](bool& v, ui::Context<bool>& c) {
                v = def;
                c.notify();
            });
        } else if (on_change) {
            on_change(def, w, cx);
        }
    });
}

}  // namespace orvane::flag_field
