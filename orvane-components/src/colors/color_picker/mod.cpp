// The colour value: conversions between HSB, RGB, HSL and hex text, and single-channel reads and
// writes, all in single precision.
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

#include "orvane/components/color_picker.hpp"
#include "orvane/components/i18n.hpp"
#include "ui/text/utf8.hpp"

namespace orvane {

namespace {

// Stores a colour as HSB plus alpha and derives RGB, HSL and hex from that on demand. Hex text and
// RGB edits come in through from_rgb, and to_rgb leads back out to hex and the RGB channels. HSB
// cannot recover an HSL saturation at black or white, so an HSL edit also keeps its own pair in
// hsl_, which the HSL readers prefer while it is set. The free functions at the end step, format
// and parse one channel through channel_in and with_channel_in, so the colour space is honoured.
// This constant is the size at or below which a difference or divisor counts as zero.
constexpr float HSB_EPSILON = std::numeric_limits<float>::epsilon();

// Limits to lo..hi; NaN becomes lo (std::clamp would pass it through).
constexpr float clamp_to(float v, float lo, float hi) noexcept { return v >= lo ? (v <= hi ? v : hi) : lo; }

// A float truncated to an unsigned integer, saturating: negative and NaN give 0.
std::uint32_t saturating_u32(float v) noexcept {
    // The negated test also catches NaN, for which v > 0 is false; casting NaN to an integer would
    // be undefined.
    if (!(v > 0)) return 0;
    // The limit is 2^32, which a float holds exactly; the largest 32-bit integer, one less, it
    // cannot hold.
    if (v >= 4294967296.0f) return std::numeric_limits<std::uint32_t>::max();
    return static_cast<std::uint32_t>(v);
}

// A component 0..1 as a byte, rounded with halves away from zero; NaN gives 0.
std::uint8_t to_byte(float c) noexcept { return static_cast<std::uint8_t>(std::round(ui::clamp_unit(c) * 255.0f)); }

// Takes either letter case and returns -1 for any other character, so callers must test for a
// negative result before using it.
int hex_digit(char c) noexcept {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

constexpr std::array<char, 16> HEX_DIGITS = {'0', '1', '2', '3', '4', '5', '6', '7',
                                             '8', '9', 'A', 'B', 'C', 'D', 'E', 'F'};

// Writes exactly two upper-case digits and no terminator, so out needs room for two characters:
// 175 becomes A then F.
void put_byte(char* out, std::uint8_t b) noexcept {
    out[0] = HEX_DIGITS[b >> 4];
    out[1] = HEX_DIGITS[b & 15];
}

}  // namespace

std::pair<ColorChannel, ColorChannel> ColorSpace::area_channels() const noexcept {
    switch (value_) {
        case Hsb:
            return {ColorChannel::Saturation, ColorChannel::Brightness};
        case Hsl:
            return {ColorChannel::Saturation, ColorChannel::Lightness};
        case Rgb:
            return {ColorChannel::Red, ColorChannel::Green};
    }
    return {ColorChannel::Saturation, ColorChannel::Brightness};
}

std::string_view ColorSpace::label() const noexcept {
    switch (value_) {
        case Hsb:
            return "HSB";
        case Hsl:
            return "HSL";
        case Rgb:
            return "RGB";
    }
    return "HSB";
}

std::string_view ColorChannel::label() const noexcept { return name(); }

ui::SharedString ColorChannel::localized_label(const ui::App& app) const {
    switch (value_) {
        case Hue:
            return i18n::ui_string(UiString::Hue, app);
        case Saturation:
            return i18n::ui_string(UiString::Saturation, app);
        case Brightness:
            return i18n::ui_string(UiString::Brightness, app);
        case Lightness:
            return i18n::ui_string(UiString::Lightness, app);
        case Alpha:
            return i18n::ui_string(UiString::Alpha, app);
        case Red:
            return i18n::ui_string(UiString::Red, app);
        case Green:
            return i18n::ui_string(UiString::Green, app);
        case Blue:
            return i18n::ui_string(UiString::Blue, app);
    }
    return {};
}

float normalize_hue(float hue) noexcept {
    // 360 stays 360 instead of wrapping, so a hue set to the top of the circle does not jump to 0.
    // to_rgb gives the same colour for both.
    if (hue == 360.0f) return hue;
    if (!std::isfinite(hue)) return 0;
    const float r = std::fmod(hue, 360.0f);
    // fmod keeps the sign of its first operand, so -30 stays -30 and is lifted to 330, while 725
    // becomes 5.
    return r < 0 ? r + 360.0f : r;
}

// ------------------------------------------------------------------------------------------ construction

PickerColor PickerColor::hsb(float hue, float saturation, float brightness) noexcept {
    PickerColor c;
    // Out-of-range input is brought into range, not refused: the hue wraps and the other two are
    // clamped. The colour starts opaque.
    c.c_ = {normalize_hue(hue), ui::clamp_unit(saturation), ui::clamp_unit(brightness), 1};
    return c;
}

// Components are fractions of 1 and are not clamped here; the largest becomes the brightness as it
// is. For (1, 0.5, 0), max and delta are both 1, so the hue is 60 * 0.5 = 30, with saturation 1
// and brightness 1. The result is opaque, so a caller with an alpha must put it back.
PickerColor PickerColor::from_rgb(float r, float g, float b) noexcept {
    const float max = std::fmax(r, std::fmax(g, b));
    const float min = std::fmin(r, std::fmin(g, b));
    const float delta = max - min;
    float hue = 0;
    // Grey has no spread to divide by, so it keeps hue 0; a hue held before the trip through RGB
    // is lost there.
    if (delta > HSB_EPSILON) {
        // Exact comparisons pick the branch: red wins a tie over green, green over blue.
        if (max == r) {
            // Negative when blue exceeds green: (1, 0, 0.5) gives -30, which normalize_hue turns
            // into 330.
            hue = 60.0f * std::fmod((g - b) / delta, 6.0f);
        } else if (max == g) {
            // The offsets 2 and 4 place pure green at 120 degrees and pure blue at 240.
            hue = 60.0f * ((b - r) / delta + 2.0f);
        } else {
            hue = 60.0f * ((r - g) / delta + 4.0f);
        }
    }
    PickerColor c;
    c.c_ = {normalize_hue(hue), max <= HSB_EPSILON ? 0.0f : delta / max, max, 1};
    // Black would divide by zero, so its saturation is set to 0.
    return c;
}

// Accepts 3, 6 or 8 digits once outer white space and all leading # signs are gone. Any other
// length, or a character that is not a hex digit, gives nullopt.
std::optional<PickerColor> PickerColor::from_hex(std::string_view text) noexcept {
    text = ui::text::trim_white_space(text);
    while (!text.empty() && text.front() == '#') text.remove_prefix(1);
    // Alpha is preset to 1, so the 3- and 6-digit forms come out opaque.
    std::array<float, 4> parts = {0, 0, 0, 1};
    if (text.size() == 3) {
        for (std::size_t i = 0; i < 3; ++i) {
            const int d = hex_digit(text[i]);
            if (d < 0) return std::nullopt;
            // Multiplying by 17 doubles the digit: 8 becomes 136, the same as 88 in the long form.
            parts[i] = static_cast<float>(d * 17) / 255.0f;
        }
    } else if (text.size() == 6 || text.size() == 8) {
        for (std::size_t i = 0; i < text.size() / 2; ++i) {
            const int hi = hex_digit(text[2 * i]);
            const int lo = hex_digit(text[2 * i + 1]);
            if (hi < 0 || lo < 0) return std::nullopt;
            parts[i] = static_cast<float>(hi * 16 + lo) / 255.0f;
        }
    } else {
        return std::nullopt;
    }
    return from_rgb(parts[0], parts[1], parts[2]).with_alpha(parts[3]);
}

// ------------------------------------------------------------------------------------------ conversion

PickerColor PickerColor::with_alpha(float alpha) const noexcept {
    PickerColor c = *this;
    // Only alpha changes; a stored HSL pair travels along in the copy because it does not depend
    // on alpha.
    c.c_.alpha = ui::clamp_unit(alpha);
    return c;
}

Srgb PickerColor::to_rgb() const noexcept {
    // c is the spread between the largest and smallest component, x the middle component's share,
    // and m the floor added to all three. Hue 30 with saturation and brightness 1 gives c = 1, h =
    // 0.5, x = 0.5 and m = 0, so sector 0 returns (1, 0.5, 0).
    const float c = c_.brightness * c_.saturation;
    const float h = c_.hue / 60.0f;
    const float x = c * (1.0f - std::fabs(std::fmod(h, 2.0f) - 1.0f));
    const float m = c_.brightness - c;
    // The remainder folds hue 360, where h is 6, back onto sector 0.
    switch (saturating_u32(h) % 6) {
        case 0:
            return {c + m, x + m, m};
        case 1:
            return {x + m, c + m, m};
        case 2:
            return {m, c + m, x + m};
        case 3:
            return {m, x + m, c + m};
        case 4:
            return {x + m, m, c + m};
        default:
            return {c + m, m, x + m};
    }
}

ui::Hsla PickerColor::to_hsla() const noexcept { return srgb_to_hsla(to_rgb(), c_.alpha); }

std::string PickerColor::to_hex() const {
    const Srgb rgb = to_rgb();
    // Decided before rounding, so alpha 0.999 still gets the nine-character form even though its
    // byte rounds to FF.
    const bool opaque = c_.alpha >= 1.0f;
    // Filling with # supplies the leading sign; the digit pairs overwrite every other position.
    std::string out(opaque ? 7 : 9, '#');
    put_byte(out.data() + 1, to_byte(rgb.r));
    put_byte(out.data() + 3, to_byte(rgb.g));
    put_byte(out.data() + 5, to_byte(rgb.b));
    if (!opaque) put_byte(out.data() + 7, to_byte(c_.alpha));
    return out;
}

// ------------------------------------------------------------------------------------------ HSL

float PickerColor::hsl_saturation() const noexcept {
    // The pair from the last HSL edit wins, since the HSB fields may no longer determine it.
    if (hsl_) return hsl_->saturation;
    const float l = c_.brightness * (1.0f - c_.saturation / 2.0f);
    const float d = std::fmin(l, 1.0f - l);
    // At black or white d is zero and any saturation would fit, so 0 is returned. Otherwise HSB
    // saturation 0.5 and brightness 0.8 give l = 0.6, d = 0.4 and a result of 0.5.
    return d <= HSB_EPSILON ? 0.0f : clamp_to((c_.brightness - l) / d, 0, 1);
}

float PickerColor::hsl_lightness() const noexcept {
    if (hsl_) return hsl_->lightness;
    return c_.brightness * (1.0f - c_.saturation / 2.0f);
}

// Expects both arguments already limited to 0..1, as its two callers ensure. Saturation 0.5 and
// lightness 0.6 give v = 0.8 and an HSB saturation of 2 * (1 - 0.75) = 0.5.
PickerColor PickerColor::with_hsl_channels(float saturation, float lightness) const noexcept {
    const float v = lightness + saturation * std::fmin(lightness, 1.0f - lightness);
    PickerColor c = *this;
    c.c_.saturation = v <= HSB_EPSILON ? 0.0f : clamp_to(2.0f * (1.0f - lightness / v), 0, 1);
    c.c_.brightness = v;
    // At lightness 0 the HSB saturation above collapses to 0. Keeping the pair lets a later rise
    // in lightness bring the old saturation back.
    c.hsl_ = HslPair{saturation, lightness};
    return c;
}

PickerColor PickerColor::with_hsl_saturation(float saturation) const noexcept {
    return with_hsl_channels(clamp_to(saturation, 0, 1), hsl_lightness());
}

PickerColor PickerColor::with_hsl_lightness(float lightness) const noexcept {
    return with_hsl_channels(hsl_saturation(), clamp_to(lightness, 0, 1));
}

// ------------------------------------------------------------------------------------------ channels

float PickerColor::channel(ColorChannel channel) const noexcept {
    switch (channel) {
        case ColorChannel::Hue:
            return c_.hue;
        // This is the HSB saturation; channel_in picks the HSL one when the space asks for it.
        case ColorChannel::Saturation:
            return c_.saturation;
        case ColorChannel::Brightness:
            return c_.brightness;
        case ColorChannel::Lightness:
            return hsl_lightness();
        case ColorChannel::Alpha:
            return c_.alpha;
        case ColorChannel::Red:
            // RGB channels are read on a 0..255 scale and left unrounded.
            return to_rgb().r * 255.0f;
        case ColorChannel::Green:
            return to_rgb().g * 255.0f;
        case ColorChannel::Blue:
            return to_rgb().b * 255.0f;
    }
    return 0;
}

PickerColor PickerColor::with_channel(ColorChannel channel, float value) const noexcept {
    const ChannelRange range = channel.range();
    // The value is in the channel's own units, and NaN lands on the range's minimum.
    const float v = clamp_to(value, range.min, range.max);
    PickerColor c = *this;
    const Srgb rgb = to_rgb();
    switch (channel) {
        case ColorChannel::Hue:
            c.c_.hue = normalize_hue(v);
            c.hsl_.reset();
            return c;
        case ColorChannel::Saturation:
            c.c_.saturation = v;
            // A kept pair would describe the colour before this edit, and the HSL readers would go
            // on returning it.
            c.hsl_.reset();
            return c;
        case ColorChannel::Brightness:
            c.c_.brightness = v;
            c.hsl_.reset();
            return c;
        case ColorChannel::Lightness:
            return with_hsl_lightness(v);
        case ColorChannel::Alpha:
            c.c_.alpha = v;
            return c;
        case ColorChannel::Red:
            // from_rgb rebuilds the colour as opaque, so alpha is restored. Hue and saturation are
            // recomputed too, and an edit that ends in grey resets the hue to 0.
            return from_rgb(v / 255.0f, rgb.g, rgb.b).with_alpha(c_.alpha);
        case ColorChannel::Green:
            return from_rgb(rgb.r, v / 255.0f, rgb.b).with_alpha(c_.alpha);
        case ColorChannel::Blue:
            return from_rgb(rgb.r, rgb.g, v / 255.0f).with_alpha(c_.alpha);
    }
    return c;
}

float PickerColor::channel_in(ColorChannel channel, ColorSpace space) const noexcept {
    // Saturation is the channel whose meaning differs between HSB and HSL; lightness reads the
    // same by either route.
    if (space == ColorSpace::Hsl && channel == ColorChannel::Saturation) return hsl_saturation();
    if (space == ColorSpace::Hsl && channel == ColorChannel::Lightness) return hsl_lightness();
    return this->channel(channel);
}

PickerColor PickerColor::with_channel_in(ColorChannel channel, ColorSpace space, float value) const noexcept {
    if (space == ColorSpace::Hsl) {
        switch (channel) {
            case ColorChannel::Saturation:
                return with_hsl_saturation(value);
            case ColorChannel::Lightness:
                return with_hsl_lightness(value);
            case ColorChannel::Hue: {
                // Wraps without clamping and keeps the model, stored HSL pair included.
                PickerColor c = *this;
                c.c_.hue = normalize_hue(value);
                return c;
            }
            case ColorChannel::Alpha:
                return with_alpha(value);
            case ColorChannel::Brightness:
            case ColorChannel::Red:
            case ColorChannel::Green:
            case ColorChannel::Blue:
                break;
        }
    }
    // Reached by every channel outside HSL, and within HSL by brightness and the RGB channels,
    // which have no HSL form.
    return with_channel(channel, value);
}

// ------------------------------------------------------------------------------------------ channel text

bool is_normalized_channel(ColorChannel channel) noexcept {
    // Governs both the percent scaling in format_color_channel_value and the division by 100 in
    // parse_color_field, so the two must agree on this list.
    switch (channel) {
        case ColorChannel::Saturation:
        case ColorChannel::Brightness:
        case ColorChannel::Lightness:
        case ColorChannel::Alpha:
            return true;
        case ColorChannel::Hue:
        case ColorChannel::Red:
        case ColorChannel::Green:
        case ColorChannel::Blue:
            return false;
    }
    return false;
}

float color_channel_step(ColorChannel channel) noexcept {
    const ChannelRange range = channel.range();
    // A range wider than 2 moves in whole units and a narrower one in hundredths, which is one
    // shown percent on a percent channel.
    return range.max - range.min > 2.0f ? 1.0f : 0.01f;
}

float snap_color_channel(ColorChannel channel, float value) noexcept {
    const float step = color_channel_step(channel);
    const ChannelRange range = channel.range();
    // Steps are counted from the range's minimum, so the grid starts there. With minimum 0 and
    // step 0.01, 0.347 becomes step 35 and snaps to 0.35.
    const float n = std::round((value - range.min) / step);
    // Clamped again because rounding up or float error could land just past the maximum.
    return clamp_to(n * step + range.min, range.min, range.max);
}

PickerColor step_color_channel(const PickerColor& color, ColorChannel channel, ColorSpace space,
                               int direction) noexcept {
    const ChannelRange range = channel.range();
    const float current = color.channel_in(channel, space);
    const float moved = clamp_to(current + static_cast<float>(direction) * color_channel_step(channel), range.min,
                                 range.max);
    // Written in the same space it was read in; otherwise an HSL saturation would be stored as an
    // HSB one.
    return color.with_channel_in(channel, space, snap_color_channel(channel, moved));
}

std::string format_color_channel_value(const PickerColor& color, ColorChannel channel, ColorSpace space) {
    const float v = color.channel_in(channel, space);
    const bool percent = is_normalized_channel(channel);
    // Rounds to a whole number, so saturation 0.347 shows as 35%.
    const float shown = std::round(percent ? v * 100.0f : v);
    // Channel values are bounded, so the whole number always fits; NaN shows 0.
    const long whole = std::isfinite(shown) ? static_cast<long>(shown) : 0;
    std::array<char, 24> buffer{};
    // 24 characters hold any 64-bit integer with its sign, so the conversion cannot run out of
    // room and its error code is not checked.
    char* end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), whole).ptr;
    std::string out(buffer.data(), end);
    if (percent) out.push_back('%');
    return out;
}

namespace {

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// Whether the whole text is one decimal number: sign, digits with an optional fraction (or a point
// and digits), and an optional exponent. Rules out what from_chars would also take ("inf", "nan").
bool is_decimal_number(std::string_view s) {
    std::size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    std::size_t digits = 0;
    while (i < s.size() && is_digit(s[i])) ++i, ++digits;
    if (i < s.size() && s[i] == '.') {
        ++i;
        while (i < s.size() && is_digit(s[i])) ++i, ++digits;
    }
    // Digits on both sides of the point count together, so "5." and ".5" pass while "." and "-"
    // fail.
    if (digits == 0) return false;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
        std::size_t exponent_digits = 0;
        while (i < s.size() && is_digit(s[i])) ++i, ++exponent_digits;
        // An exponent mark needs at least one digit after it, so "1e" is refused.
        if (exponent_digits == 0) return false;
    }
    return i == s.size();
}

std::optional<float> parse_decimal(std::string_view s) {
    // Must come first: it also refuses empty text, so front() below has a character to read.
    if (!is_decimal_number(s)) return std::nullopt;
    if (s.front() == '+') s.remove_prefix(1);  // from_chars takes no plus sign
    float value = 0;
    const auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), value);
    // A well-formed number can still be too large for a float, such as 1e99; that is refused as
    // well.
    if (error != std::errc() || end != s.data() + s.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

}  // namespace

std::optional<PickerColor> parse_color_field(const PickerColor& color, std::optional<ColorChannel> channel,
                                             ColorSpace space, std::string_view text) {
    // With no channel the text is a whole colour and replaces the current one, alpha included: six
    // digits give an opaque result.
    if (!channel) return PickerColor::from_hex(text);
    text = ui::text::trim_white_space(text);
    while (!text.empty() && text.back() == '%') text.remove_suffix(1);
    // Trimmed a second time for text such as "50 %", where a space is left once the sign is gone.
    text = ui::text::trim_white_space(text);
    std::optional<float> number = parse_decimal(text);
    if (!number) return std::nullopt;
    float value = *number;
    // The percent sign is optional, so "50" and "50%" both mean 0.5, and "0.5" means half a
    // percent.
    if (is_normalized_channel(*channel)) value /= 100.0f;
    const ChannelRange range = channel->range();
    // Out-of-range text is refused instead of clamped as with_channel would do.
    if (!(value >= range.min && value <= range.max)) return std::nullopt;
    return color.with_channel_in(*channel, space, value);
}

}  // namespace orvane
