#pragma once
// The colour components and the value they share. `PickerColor` stores a colour as hue, saturation,
// brightness and alpha and remembers the HSL pair of its last HSL edit, so editing in HSL survives
// black, white and greys where HSB loses the information. `ColorSpace` and `ColorChannel` name what a
// component edits; the channel text rules turn typed text into a colour and back. All of it is pure
// single-precision arithmetic: nothing here keeps state or touches a window.

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "orvane/color_math.hpp"
#include "orvane/enum.hpp"
#include "ui/color.hpp"
#include "ui/shared_string.hpp"

namespace ui {
class App;
}

namespace orvane {

struct ChannelRange {
    float min = 0;
    float max = 0;
    friend constexpr bool operator==(const ChannelRange&, const ChannelRange&) = default;
};

struct ColorChannel;

// The coordinate system a channel is read and written in; labels "HSB", "HSL", "RGB".
ORVANE_ENUM_EXT(ColorSpace, (Hsb, Hsl, Rgb),
                // The (x, y) channels a colour area edits in this space.
                [[nodiscard]] std::pair<ColorChannel, ColorChannel> area_channels() const noexcept;);

// One editable channel; the label is its English name, the fallback accessible name of a slider.
ORVANE_ENUM_EXT(ColorChannel, (Hue, Saturation, Brightness, Lightness, Alpha, Red, Green, Blue),
                // The name in the active interface locale.
                [[nodiscard]] ui::SharedString localized_label(const ui::App& app) const;
                // Degrees 0..360 for hue, 8-bit levels 0..255 (unrounded) for RGB, fractions otherwise.
                [[nodiscard]] constexpr ChannelRange range() const noexcept {
                    switch (value_) {
                        case Hue:
                            return {0, 360};
                        case Red:
                        case Green:
                        case Blue:
                            return {0, 255};
                        case Saturation:
                        case Brightness:
                        case Lightness:
                        case Alpha:
                            return {0, 1};
                    }
                    return {0, 1};
                });

// The public coordinates: hue in degrees (360 kept apart from 0), HSB saturation and value, alpha.
struct HsbCoordinates {
    float hue = 210;
    float saturation = 1;
    float brightness = 1;
    float alpha = 1;
    friend constexpr bool operator==(const HsbCoordinates&, const HsbCoordinates&) = default;
};

// `hue` unchanged when it is exactly 360, otherwise its Euclidean remainder by 360 (non-finite: 0).
[[nodiscard]] float normalize_hue(float hue) noexcept;

// The colour value of every colour component. Copyable, no heap parts; every change makes a new
// value. Equality compares the four coordinates only (the HSL history is ignored). The default is
// hue 210, saturation 1, brightness 1, opaque: #0080FF.
class PickerColor {
public:
    constexpr PickerColor() = default;

    // An opaque colour: hue wrapped, saturation and brightness clamped to 0..1.
    [[nodiscard]] static PickerColor hsb(float hue, float saturation, float brightness) noexcept;
    // From normalised sRGB components (not clamped): opaque, HSB model.
    [[nodiscard]] static PickerColor from_rgb(float r, float g, float b) noexcept;
    // "#RGB", "#RRGGBB" or "#RRGGBBAA" (any number of leading "#", white space around); none otherwise.
    [[nodiscard]] static std::optional<PickerColor> from_hex(std::string_view text) noexcept;

    [[nodiscard]] constexpr float hue() const noexcept { return c_.hue; }
    [[nodiscard]] constexpr float saturation() const noexcept { return c_.saturation; }
    [[nodiscard]] constexpr float brightness() const noexcept { return c_.brightness; }
    [[nodiscard]] constexpr float alpha() const noexcept { return c_.alpha; }
    [[nodiscard]] constexpr const HsbCoordinates& coordinates() const noexcept { return c_; }
    // Whether the last edit was in HSL (the stored pair then answers the HSL queries).
    [[nodiscard]] constexpr bool is_hsl_model() const noexcept { return hsl_.has_value(); }

    [[nodiscard]] PickerColor with_alpha(float alpha) const noexcept;
    [[nodiscard]] Srgb to_rgb() const noexcept;
    // The framework colour, for painting.
    [[nodiscard]] ui::Hsla to_hsla() const noexcept;
    // "#RRGGBB" when opaque, "#RRGGBBAA" below alpha 1; upper-case digits.
    [[nodiscard]] std::string to_hex() const;

    [[nodiscard]] float hsl_saturation() const noexcept;
    [[nodiscard]] float hsl_lightness() const noexcept;
    // The HSL pair as given (callers clamp); hue and alpha kept; the model becomes HSL.
    [[nodiscard]] PickerColor with_hsl_channels(float saturation, float lightness) const noexcept;
    [[nodiscard]] PickerColor with_hsl_saturation(float saturation) const noexcept;
    [[nodiscard]] PickerColor with_hsl_lightness(float lightness) const noexcept;

    // A channel in its own units (RGB unrounded), and the colour with it written (clamped to range).
    [[nodiscard]] float channel(ColorChannel channel) const noexcept;
    [[nodiscard]] PickerColor with_channel(ColorChannel channel, float value) const noexcept;
    // The same in a space: HSL saturation and lightness differ; an HSL hue write wraps unclamped.
    [[nodiscard]] float channel_in(ColorChannel channel, ColorSpace space) const noexcept;
    [[nodiscard]] PickerColor with_channel_in(ColorChannel channel, ColorSpace space, float value) const noexcept;

    friend constexpr bool operator==(const PickerColor& a, const PickerColor& b) noexcept { return a.c_ == b.c_; }

private:
    struct HslPair {
        float saturation = 0;
        float lightness = 0;
    };
    HsbCoordinates c_;
    std::optional<HslPair> hsl_;  // the HSL model's pair; none in the HSB model
};

// ------------------------------------------------------------------------------------------ channel text

// Saturation, brightness, lightness and alpha: typed and shown in percent.
[[nodiscard]] bool is_normalized_channel(ColorChannel channel) noexcept;
// 1 for channels whose range is wider than 2, else 0.01.
[[nodiscard]] float color_channel_step(ColorChannel channel) noexcept;
// The value brought to the channel's step from its lower bound (halves away from zero), clamped.
[[nodiscard]] float snap_color_channel(ColorChannel channel, float value) noexcept;
// The colour with the channel moved one step up (+1) or down (-1), clamped (hue does not wrap), snapped.
[[nodiscard]] PickerColor step_color_channel(const PickerColor& color, ColorChannel channel, ColorSpace space,
                                             int direction) noexcept;
// The channel as a colour field shows it: "46%", "210", "128".
[[nodiscard]] std::string format_color_channel_value(const PickerColor& color, ColorChannel channel,
                                                     ColorSpace space);
// The colour typed text stands for: hex text without a channel; otherwise one number (a trailing "%"
// allowed; percent channels divided by 100) within the channel's range, written into `color`.
[[nodiscard]] std::optional<PickerColor> parse_color_field(const PickerColor& color,
                                                           std::optional<ColorChannel> channel, ColorSpace space,
                                                           std::string_view text);

}  // namespace orvane
