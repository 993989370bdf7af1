/*
 * Renders a meter by configuring a ProgressBar and handing it the whole job of layout and
 * painting. The setters fill the builder's fields; render cleans the bounds and the value, copies
 * the settings across and consumes the bar. Optional settings are passed on when present, so the
 * bar's own fallbacks hold for the rest.
 */
#include "orvane/components/meter.hpp"

#include "foundation/builder_setter.hpp"

namespace orvane {

Meter::Meter(ui::ElementId id, float value) {
    f_.id = std::move(id);
    f_.value = value;
}

Meter& Meter::operator=(Meter&&) noexcept = default;

ORVANE_BUILDER_SETTER(Meter, value, float, value)
ORVANE_BUILDER_SETTER(Meter, min_value, float, min_value)
ORVANE_BUILDER_SETTER(Meter, max_value, float, max_value)
ORVANE_BUILDER_SETTER(Meter, size, Size, size)
ORVANE_BUILDER_SETTER(Meter, color, Color, color)
ORVANE_BUILDER_SETTER(Meter, label, ui::SharedString, label)
ORVANE_BUILDER_SETTER(Meter, value_label, ui::SharedString, value_label)
ORVANE_BUILDER_SETTER(Meter, value_content, MeterValueContent, value_content)
ORVANE_BUILDER_SETTER(Meter, show_value, bool, show_value)
ORVANE_BUILDER_SETTER(Meter, format_options, NumberFormat, format)
ORVANE_BUILDER_SETTER(Meter, radius, float, radius)

#undef ORVANE_BUILDER_SETTER

// The bar under the meter's id, reporting the meter role; the meter's styling lands on its root. A meter
// has no indeterminate state, so a value that is not a number reaches the bar as the minimum.
ui::AnyElement Meter::render(ui::Window& window, ui::App& app) && {
    // Bounds come first because a NaN value is replaced by the minimum, which must be finite by
    // then. The bar would treat a NaN value as indeterminate, so the replacement has to happen
    // before it gets there.
    f_.min_value = finite_bound(f_.min_value, PROGRESS_MIN);
    f_.max_value = finite_bound(f_.max_value, PROGRESS_MAX);
    ProgressBar bar = ProgressBar(f_.id)
                          .as_meter()
                          .value(progress_value(f_.value, f_.min_value, f_.max_value))
                          .min_value(f_.min_value)
                          .max_value(f_.max_value)
                          .size(f_.size)
                          .color(f_.color)
                          .show_value_label(f_.show_value);
    if (f_.format) bar.format_options(*f_.format);
    if (f_.value_content) {
        // The bar passes its indeterminate flag as a third argument; the meter's callback takes
        // two, so the flag is dropped.
        bar.value_content([content = f_.value_content](float percentage, ui::SharedString text, bool) {
            return content(percentage, std::move(text));
        });
    }
    if (f_.value_label) bar.value_label(*f_.value_label);
    if (f_.label) bar.label(*f_.label);
    if (f_.radius) bar.radius(*f_.radius);
    if (sx_slot()) bar.sx_refinement(std::move(sx_slot()));
    return std::move(bar).render(window, app);
}

}  // namespace orvane
