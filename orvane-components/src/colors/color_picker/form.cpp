// What the colour slider and the colour field publish to a form, and the text a colour field shows.
#include <utility>

#include "orvane/components/color_picker.hpp"

namespace orvane {

// Keeps a form field's live value in a shared cell and turns a colour into the form values and
// text shown for it. live_color_form_state allocates the cell, and sync_color_form_state then
// rewrites it in place, so holders of the same pointer see the new value and flags. The
// conversions read single channels for a given colour space, so saturation depends on that space.
LiveFormCell live_color_form_state(FormValue initial) {
    auto state = std::make_shared<LiveFormFieldState>();
    state->value = std::move(initial);
    return state;
}

// The cell is dereferenced unchecked, so state must not be null.
void sync_color_form_state(const LiveFormCell& state, FormValue value, bool is_successful, bool is_invalid) {
    state->value = std::move(value);
    state->is_successful = is_successful;
    state->is_invalid = is_invalid;
}

FormValue color_slider_form_value(const PickerColor& color, ColorChannel channel, ColorSpace space) {
    const float v = color.channel_in(channel, space);
    switch (channel) {
        case ColorChannel::Saturation:
        case ColorChannel::Brightness:
        case ColorChannel::Lightness:
            // Saturation 0.5 is published as 50, while alpha 0.5 takes the last return and stays
            // 0.5.
            return FormValue::number(static_cast<double>(v * 100.0f));  // multiplied in single precision
        case ColorChannel::Hue:
        case ColorChannel::Alpha:
        case ColorChannel::Red:
        case ColorChannel::Green:
        case ColorChannel::Blue:
            break;
    }
    return FormValue::number(static_cast<double>(v));
}

FormValue color_field_form_value(const std::optional<PickerColor>& color, std::optional<ColorChannel> channel,
                                 ColorSpace space) {
    if (!color) return FormValue::text(ui::SharedString());
    if (!channel) return FormValue::text(ui::SharedString(color->to_hex()));
    // Unscaled, unlike the slider: saturation 0.5 stays 0.5.
    return FormValue::number(static_cast<double>(color->channel_in(*channel, space)));
}

std::string color_field_display_text(const std::optional<PickerColor>& color, std::optional<ColorChannel> channel,
                                     ColorSpace space) {
    if (!color) return {};
    if (!channel) return color->to_hex();
    return format_color_channel_value(*color, *channel, space);
}

}  // namespace orvane
