#pragma once
// Putting a form control's default back when its form resets.

#include <memory>
#include <optional>
#include <utility>

#include "orvane/components/form.hpp"
#include "orvane/components/interaction.hpp"
#include "ui/window.hpp"

namespace orvane {

// Form reset writes `default_value` into the live state, then puts `def` back: into the control's own
// slot quietly, or else through `tell_owner` to a controlled owner. With neither there is nothing to
// restore.
template <class T>
void bind_form_restore(const std::shared_ptr<LiveFormFieldState>& form, const std::optional<ui::Handle<T>>& own, T def,
                       FormValue default_value, ui::Callback<void(ui::Window&, ui::App&)> tell_owner) {
    if (!own && !tell_owner) {
        form->restore = {};
        return;
    }
    form->restore = util::shared([weak = std::weak_ptr<LiveFormFieldState>(form), own = own, def = std::move(def),
                                  default_value = std::move(default_value),
                                  tell_owner = std::move(tell_owner)](ui::Window& w, ui::App& app) {
        if (auto state = weak.lock()) state->value = default_value;
        if (own) {
            own->update(app, [&](T& v, ui::Context<T>& c) {
                v = def;
                c.notify();
            });
        } else if (tell_owner) {
            tell_owner(w, app);
        }
    });
}

}  // namespace orvane
