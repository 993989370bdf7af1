// The slider's builder, its form fields, and the frame's thumb list: what the render and the input
// handlers start from.
#include <algorithm>
#include <cmath>

#include "orvane/components/slider.hpp"

#include "foundation/builder_setter.hpp"

#include "frame.hpp"
#include "ui/text/text_elements.hpp"

namespace orvane {

// Holds the slider's settings and derives its form fields from them. Chained calls fill f_, and
// step, continuous and steps each overwrite both the step and the point list, so the last of the
// three decides how values snap. form_field and form_fields read the settings when called and sync
// the values into form state records, made by the constructor or on demand. Those records sit
// behind shared pointers, so a returned field and the slider refer to the same one.
ui::AnyElement SliderMark::text_element(ui::SharedString text) { return ui::Text(std::move(text)); }

Slider::Slider(ui::ElementId id, float value) {
    f_.id = std::move(id);
    f_.value = value;
    f_.form_state = std::make_shared<LiveFormFieldState>();
    f_.form_state->value = FormValue::number(0.0);
    f_.form_thumb_states = std::make_shared<std::vector<LiveFormCell>>();
}

Slider::~Slider() = default;

Slider& Slider::operator=(Slider&&) noexcept = default;

ORVANE_BUILDER_SETTER(Slider, value, float, value)
ORVANE_BUILDER_SETTER(Slider, size, SliderSize, size)
ORVANE_BUILDER_SETTER(Slider, orientation, Orientation, orientation)
ORVANE_BUILDER_SETTER(Slider, min_value, float, min)
ORVANE_BUILDER_SETTER(Slider, max_value, float, max)
ORVANE_BUILDER_SETTER(Slider, show_steps, bool, show_steps)
ORVANE_BUILDER_SETTER(Slider, marks, std::vector<SliderMark>, marks)
ORVANE_BUILDER_SETTER(Slider, on_drag_start, slider::DragCallback, on_drag_start)
ORVANE_BUILDER_SETTER(Slider, on_drag_end, slider::DragCallback, on_drag_end)
ORVANE_BUILDER_SETTER(Slider, is_disabled, bool, is_disabled)
ORVANE_BUILDER_SETTER(Slider, label, ui::SharedString, label)
ORVANE_BUILDER_SETTER(Slider, aria_label, ui::SharedString, aria_label)
ORVANE_BUILDER_SETTER(Slider, show_value, bool, show_value)
ORVANE_BUILDER_SETTER(Slider, format_options, NumberFormat, format)
ORVANE_BUILDER_SETTER(Slider, default_value, float, default_value)
ORVANE_BUILDER_SETTER(Slider, default_values, std::vector<float>, default_values)
ORVANE_BUILDER_SETTER(Slider, values, std::vector<float>, values)
ORVANE_BUILDER_SETTER(Slider, thumb, slider::Thumb, thumb)
ORVANE_BUILDER_SETTER(Slider, output, slider::Output, output)
ORVANE_BUILDER_SETTER(Slider, on_change, slider::OnChange, on_change)
ORVANE_BUILDER_SETTER(Slider, on_change_all, slider::OnChangeAll, on_change_all)
ORVANE_BUILDER_SETTER(Slider, on_change_end, slider::OnChange, on_change_end)
ORVANE_BUILDER_SETTER(Slider, on_change_end_all, slider::OnChangeAll, on_change_end_all)
ORVANE_BUILDER_SETTER(Slider, disabled_keys, std::set<std::size_t>, disabled_keys)
ORVANE_BUILDER_SETTER(Slider, name, ui::SharedString, name)
ORVANE_BUILDER_SETTER(Slider, start_name, ui::SharedString, start_name)
ORVANE_BUILDER_SETTER(Slider, end_name, ui::SharedString, end_name)
ORVANE_BUILDER_SETTER(Slider, thumb_names, std::vector<ui::SharedString>, thumb_names)

Slider&& Slider::step(float v) && {
    f_.steps.clear();
    // Zero, a negative number, NaN or infinity becomes a step of 1, since a step of 0 has its own
    // meaning and is set through continuous or steps.
    f_.step = std::isfinite(v) && v > 0 ? v : 1.0f;
    return std::move(*this);
}

Slider&& Slider::continuous(bool on) && {
    f_.steps.clear();
    // With a step of 0, snap_to_step only clamps. Passing false sets the step to 1 and does not
    // bring back an earlier step or points.
    f_.step = on ? 0.0f : 1.0f;
    return std::move(*this);
}

// Keeps the finite points, ascending and without duplicates, so {5, NaN, 1, 5} becomes {1, 5}. The
// point searches in orvane::slider rely on that order because they return the first hit.
Slider&& Slider::steps(std::vector<float> points) && {
    std::erase_if(points, [](float p) { return !std::isfinite(p); });
    // strong_order puts -0 before +0, while unique compares with == and folds the two into one.
    std::ranges::sort(points, [](float a, float b) { return std::strong_order(a, b) < 0; });
    points.erase(std::unique(points.begin(), points.end()), points.end());
    f_.steps = std::move(points);
    f_.step = 0.0f;
    return std::move(*this);
}

Slider&& Slider::recipe(ui::SharedString name) && {
    f_.recipes.push_back(std::move(name));
    return std::move(*this);
}

// ------------------------------------------------------------------------------------------ form

std::optional<FormField> Slider::form_field() const {
    if (!f_.name || f_.disabled_keys.contains(0)) return std::nullopt;
    slider::sync_form_value(*f_.form_state, f_.default_value.value_or(f_.value), !f_.is_disabled);
    return FormField::live(*f_.name, f_.form_state);
}

std::vector<FormField> Slider::form_fields() const {
    std::vector<FormField> out;
    if (f_.is_disabled) return out;
    std::vector<float> values;
    // An empty list counts as unset and falls through to the next source; the last one yields a
    // single value.
    if (f_.values && !f_.values->empty()) {
        values = *f_.values;
    } else if (f_.default_values && !f_.default_values->empty()) {
        values = *f_.default_values;
    } else {
        values = {f_.default_value.value_or(f_.value)};
    }
    const auto names = slider::names_for(values.size(), f_.name, f_.start_name, f_.end_name, f_.thumb_names);
    auto& states = *f_.form_thumb_states;
    for (std::size_t i = 0; i < values.size(); ++i) {
        // States are indexed by thumb, not by place in out: with three named thumbs and key 1
        // disabled, out holds states 0 and 2, and the loop below fills slot 1 too. A later call
        // finds the same record for the same thumb.
        if (!names[i] || f_.disabled_keys.contains(i)) continue;
        while (states.size() <= i) states.push_back(std::make_shared<LiveFormFieldState>());
        slider::sync_form_value(*states[i], values[i], true);
        out.push_back(FormField::live(*names[i], states[i]));
    }
    return out;
}

}  // namespace orvane
