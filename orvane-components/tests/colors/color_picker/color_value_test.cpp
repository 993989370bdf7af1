// The colour value and the channel text rules: hex text both ways, HSL history, hue wrapping, channel
// reads and writes per space, and typed channel text. Expected numbers are written as the same
// single-precision expressions the rules use, never as rounded decimals.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "orvane/components/color_picker.hpp"

namespace {

using orvane::ColorChannel;
using orvane::ColorSpace;
using orvane::PickerColor;

// Reports unreadable text as a failure, then carries on with the default colour. It uses EXPECT
// because ASSERT can only be used in functions that return void.
PickerColor hex(std::string_view text) {
    const auto c = PickerColor::from_hex(text);
    EXPECT_TRUE(c) << text;
    return c.value_or(PickerColor());
}

TEST(ColorValue, DefaultIsHue210FullyOpaqueBlue) {
    const PickerColor c;
    EXPECT_EQ(c.coordinates(), (orvane::HsbCoordinates{210, 1, 1, 1}));
    EXPECT_EQ(c, PickerColor::hsb(210, 1, 1));
    EXPECT_FALSE(c.is_hsl_model());
    // At hue 210 green stands halfway: 0.5 * 255 = 127.5 rounds to 128, or 80 in hex.
    EXPECT_EQ(c.to_hex(), "#0080FF");
}

TEST(ColorValue, HexTextInAndOut) {
    struct Case {
        const char* in;
        // An empty expectation means that the text must be refused, not read as some fallback
        // colour.
        std::optional<std::string> out;
    };
    const std::vector<Case> cases = {
        {"#f00", "#FF0000"},              // three digits, each doubled
        {"#11223344", "#11223344"},       // alpha pair kept
        {"#123456", "#123456"},
        {"  ##ff8800\t", "#FF8800"},      // white space and several number signs
        {"ff8800", "#FF8800"},            // no sign at all
        {"\u3000#0000ff\u00a0", "#0000FF"},  // Unicode white space
        {"#FFFFFF80", "#FFFFFF80"},
        {"#000000FF", "#000000"},         // alpha byte FF is opaque: six digits
        {"#12345", std::nullopt},
        {"#1234", std::nullopt},          // four digits are no form
        {"nope", std::nullopt},
        {"", std::nullopt},
        {"#", std::nullopt},
        {"#+12345", std::nullopt},        // a sign is no digit
        {"#12 456", std::nullopt},
        {"#1234567g", std::nullopt},
    };
    for (const Case& c : cases) {
        const auto parsed = PickerColor::from_hex(c.in);
        // Stops on a mismatch, since the body below dereferences the expected text whenever
        // parsing succeeded.
        ASSERT_EQ(parsed.has_value(), c.out.has_value()) << c.in;
        if (parsed) {
            EXPECT_EQ(parsed->to_hex(), *c.out) << c.in;
        }
    }
    // Compares the colours themselves, not their texts: short and long forms must give equal
    // coordinates.
    EXPECT_EQ(hex("#f00"), hex("#FF0000"));
    EXPECT_EQ(hex("  ##ff8800 "), hex("#FF8800"));
}

// Every opaque 24-bit colour comes back as its own upper-case text, and every alpha byte below FF too.
TEST(ColorValue, EveryOpaqueColourAndEveryAlphaByteRoundTrips) {
    // Runs through all 16,777,216 opaque colours. One buffer is rewritten in place to avoid
    // building a string for each, and the loop gives up after five failures so that a broken
    // conversion does not flood the log.
    char text[] = "#000000";
    const char* digits = "0123456789ABCDEF";
    std::size_t failures = 0;
    for (std::uint32_t v = 0; v < (1u << 24) && failures < 5; ++v) {
        // Writes the highest four bits first. For v = 0x3366CC the shifts 20, 16, 12 and so on
        // pick 3, 3, 6, 6, C, C.
        for (int i = 0; i < 6; ++i) text[1 + i] = digits[(v >> (20 - 4 * i)) & 15];
        const auto c = PickerColor::from_hex(text);
        if (!c || c->to_hex() != text) {
            ++failures;
            ADD_FAILURE() << text << " came back as " << (c ? c->to_hex() : "nothing");
        }
    }
    // Stops at 254 because FF is opaque and comes back with six digits, so its eight-digit text
    // could not match.
    for (int a = 0; a < 255; ++a) {
        char with_alpha[] = "#3366CC00";
        // Characters 7 and 8 are the alpha pair. For a = 128 they become 8 and 0.
        with_alpha[7] = digits[a >> 4];
        with_alpha[8] = digits[a & 15];
        EXPECT_EQ(hex(with_alpha).to_hex(), with_alpha);
    }
}

TEST(ColorValue, AlphaDecidesTheHexForm) {
    // 0.5 * 255 = 127.5 rounds up to 128, written as 80.
    EXPECT_EQ(hex("#FF0000").with_alpha(0.5f).to_hex(), "#FF000080");
    // 0.999 * 255 is about 254.7 and rounds to FF. The length of the text depends on whether alpha
    // is exactly 1, not on the rounded byte.
    EXPECT_EQ(hex("#FF0000").with_alpha(0.999f).to_hex(), "#FF0000FF");  // rounds to FF, still eight digits
    EXPECT_EQ(hex("#FF0000").with_alpha(1).to_hex(), "#FF0000");
    EXPECT_EQ(hex("#FF0000").with_alpha(5).alpha(), 1.0f);
    EXPECT_EQ(hex("#FF0000").with_alpha(-1).alpha(), 0.0f);
}

// Hue goes around the circle while saturation and brightness are clamped to 0 to 1: hsb(-30, 2,
// -1) becomes 330, 1, 0. Alpha starts at 1.
TEST(ColorValue, HsbConstructionWrapsHueAndClampsTheRest) {
    struct Case {
        float h, s, b;
        orvane::HsbCoordinates expected;
    };
    const std::vector<Case> cases = {
        {0, 1, 1, {0, 1, 1, 1}},
        {360, 1, 1, {360, 1, 1, 1}},  // 360 is kept
        {-30, 2, -1, {330, 1, 0, 1}},
        {720, 0.5f, 0.5f, {0, 0.5f, 0.5f, 1}},
        {400, 0.5f, 0.5f, {40, 0.5f, 0.5f, 1}},
        {NAN, NAN, 0.5f, {0, 0, 0.5f, 1}},  // nothing not-a-number gets in
    };
    for (const Case& c : cases) EXPECT_EQ(PickerColor::hsb(c.h, c.s, c.b).coordinates(), c.expected) << c.h;
    EXPECT_EQ(PickerColor::hsb(0, 1, 1).to_hex(), "#FF0000");
    EXPECT_EQ(PickerColor::hsb(360, 1, 1).to_hex(), "#FF0000");
    // Hue 0 and hue 360 stay different as coordinates, yet both have to paint the same red.
    EXPECT_EQ(PickerColor::hsb(360, 1, 1).to_hsla(), PickerColor::hsb(0, 1, 1).to_hsla());
}

// The remainder is never negative, so -30 gives 330 where fmod alone would give -30. Only an input
// of exactly 360 keeps that value; 720 becomes 0. Infinity has no remainder and gives 0.
TEST(ColorValue, NormalizeHueIsEuclideanAndKeeps360) {
    struct Case {
        float in, out;
    };
    for (const Case c : {Case{-30, 330}, Case{720, 0}, Case{400, 40}, Case{360, 360}, Case{0, 0}, Case{-360, 0},
                         Case{INFINITY, 0}})
        EXPECT_EQ(orvane::normalize_hue(c.in), c.out) << c.in;
}

// The largest channel picks the formula, tested in the order red, green, blue, so ties go to the
// earlier one. For (1, 0, 0.5) red's formula gives 60 * -0.5 = -30, which wraps to 330.
TEST(ColorValue, FromRgbPicksTheBranchByExactMaximum) {
    // Red and green tie: red's branch (60 * (g - b) / delta) gives 60.
    EXPECT_EQ(PickerColor::from_rgb(1, 1, 0).hue(), 60.0f);
    // Green and blue tie: green's branch gives 60 * (0 + 2) = 120... blue is never reached.
    EXPECT_EQ(PickerColor::from_rgb(0, 1, 1).hue(), 180.0f);
    // A negative red branch wraps through normalize_hue.
    EXPECT_EQ(PickerColor::from_rgb(1, 0, 0.5f).hue(), orvane::normalize_hue(60.0f * std::fmod(-0.5f / 1.0f, 6.0f)));
    // All channels are equal, so the difference in the hue formula is zero. Grey takes hue 0 and
    // must not divide by it.
    EXPECT_EQ(PickerColor::from_rgb(0.5f, 0.5f, 0.5f).hue(), 0.0f);
    // Black has a maximum of 0, and saturation divides by the maximum, so 0 is the fixed answer.
    EXPECT_EQ(PickerColor::from_rgb(0, 0, 0).saturation(), 0.0f);
}

// A hue is turned into one of six 60 degree sectors, 0 to 5. 360 / 60 is 6, one past the last, and
// must still come out as red.
TEST(ColorValue, ToRgbSectorSaturatesForOutOfRangeHues) {
    // The sector of a hue is a saturating cast; NaN counts as sector 0 and never reaches past the table.
    EXPECT_EQ(PickerColor::hsb(360, 1, 1).to_rgb(), (orvane::Srgb{1, 0, 0}));
    EXPECT_EQ(PickerColor::hsb(120, 1, 1).to_rgb(), (orvane::Srgb{0, 1, 0}));
    // Brightness 0.5 scales the one lit channel. Full saturation keeps the other two at exactly 0.
    EXPECT_EQ(PickerColor::hsb(240, 1, 0.5f).to_rgb(), (orvane::Srgb{0, 0, 0.5f}));
}

TEST(ColorValue, ChannelWritesClampOrWrapBySpace) {
    const PickerColor base = PickerColor::hsb(120, 0.5f, 0.5f);
    // The channel written and the channel read are named apart, so a row can also check that a
    // write left another channel alone, as the two rows that set hue 240 do.
    struct Case {
        ColorChannel channel;
        ColorSpace space;
        float value;
        ColorChannel read;
        float expected;
    };
    const std::vector<Case> cases = {
        {ColorChannel::Hue, ColorSpace::Hsb, 400, ColorChannel::Hue, 360},    // clamped first
        {ColorChannel::Hue, ColorSpace::Hsl, 400, ColorChannel::Hue, 40},     // wrapped, not clamped
        {ColorChannel::Hue, ColorSpace::Hsl, -30, ColorChannel::Hue, 330},
        {ColorChannel::Hue, ColorSpace::Hsb, 240, ColorChannel::Saturation, 0.5f},  // only the hue moves
        {ColorChannel::Hue, ColorSpace::Hsb, 240, ColorChannel::Brightness, 0.5f},
        {ColorChannel::Alpha, ColorSpace::Hsb, 5, ColorChannel::Alpha, 1},
        {ColorChannel::Alpha, ColorSpace::Hsl, -1, ColorChannel::Alpha, 0},
        {ColorChannel::Saturation, ColorSpace::Rgb, 0.25f, ColorChannel::Saturation, 0.25f},
    };
    for (const Case& c : cases)
        EXPECT_EQ(base.with_channel_in(c.channel, c.space, c.value).channel(c.read), c.expected)
            << c.channel.name() << " in " << c.space.label() << " = " << c.value;
    // A level far above the range may not push the red past 255.
    EXPECT_LE(base.with_channel(ColorChannel::Red, 999).channel(ColorChannel::Red), 255.0f);
    // The level is turned into hue, saturation and brightness and back, which can cost some
    // precision, so a difference of up to one level is accepted.
    EXPECT_NEAR(hex("#204060").with_channel(ColorChannel::Green, 128).channel(ColorChannel::Green), 128.0f, 1.0f);
    // An RGB write recomputes the hue: a grey's becomes 0.
    const PickerColor grey = PickerColor::hsb(200, 0, 0.5f);
    // The grey sits at level 127.5, so red at 128 is barely the largest channel. That is enough
    // for red's formula with green and blue equal, giving 0, and the stored hue of 200 is gone.
    EXPECT_EQ(grey.with_channel(ColorChannel::Red, 128).hue(), 0.0f);
    // Blue is the largest and red equals green, so the hue is 60 * (0 + 4) = 240.
    EXPECT_EQ(grey.with_channel(ColorChannel::Blue, 255).hue(), 240.0f);
}

// Goes through every channel there is. Saturation must differ between the two spaces and the
// others must agree, so a channel added later has to fit one of the two cases.
TEST(ColorValue, ChannelInDiffersBetweenHsbAndHslOnlyInSaturation) {
    const PickerColor c = PickerColor::hsb(30, 0.4f, 0.8f);
    for (const ColorChannel ch : ColorChannel::ALL) {
        if (ch == ColorChannel::Saturation) {
            EXPECT_NE(c.channel_in(ch, ColorSpace::Hsl), c.channel_in(ch, ColorSpace::Hsb));
        } else {
            EXPECT_EQ(c.channel_in(ch, ColorSpace::Hsl), c.channel_in(ch, ColorSpace::Hsb)) << ch.name();
            EXPECT_EQ(c.channel_in(ch, ColorSpace::Rgb), c.channel(ch)) << ch.name();
        }
    }
    // Lightness is 0.8 * (1 - 0.2) = 0.64. The HSL saturation is then (0.8 - 0.64) / 0.36, about
    // 0.44, against 0.4 in HSB.
    const float l = 0.8f * (1.0f - 0.4f / 2.0f);
    EXPECT_EQ(c.hsl_lightness(), l);
    EXPECT_EQ(c.hsl_saturation(), (0.8f - l) / std::fmin(l, 1.0f - l));
}

TEST(ColorValue, HslWritesKeepTheirPairThroughBlackAndWhite) {
    const PickerColor c = PickerColor::hsb(210, 0.5f, 0.6f);
    // Guards the test's own colour. Its lightness is 0.45 and its HSL saturation about 0.33
    // against 0.5 in HSB, far enough apart that a mix-up of the two would show below.
    EXPECT_GT(std::fabs(c.hsl_saturation() - c.saturation()), 0.05f);
    for (const float s : {0.0f, 0.25f, 0.5f, 0.75f, 1.0f}) {
        const PickerColor w = c.with_hsl_saturation(s);
        // Equality is exact because the written saturation is stored as it is, not worked out
        // again from the HSB coordinates.
        EXPECT_EQ(w.hsl_saturation(), s);
        EXPECT_EQ(w.hue(), 210.0f);
        EXPECT_TRUE(w.is_hsl_model());
    }
    // At lightness 0 the HSB saturation and brightness are both 0, so the 0.75 cannot be computed
    // from them. It survives only because the HSL pair is kept alongside.
    const PickerColor black = PickerColor::hsb(40, 0.5f, 0.5f).with_hsl_saturation(0.75f).with_hsl_lightness(0);
    // The two compare equal although only one remembers a saturation of 0.75. Equality therefore
    // does not cover the kept HSL pair.
    EXPECT_EQ(black, PickerColor::hsb(40, 0, 0));
    EXPECT_EQ(black.to_hex(), PickerColor::hsb(40, 0, 0).to_hex());
    EXPECT_EQ(black.hsl_saturation(), 0.75f);
    EXPECT_EQ(black.with_hsl_lightness(0.5f).hsl_saturation(), 0.75f);
    // Starts from the black colour, so the remembered saturation passes through both extremes
    // before it is read again.
    const PickerColor white = black.with_hsl_lightness(1);
    EXPECT_EQ(white.to_hex(), "#FFFFFF");
    EXPECT_EQ(white.with_hsl_lightness(0.5f).hsl_saturation(), 0.75f);
    // An HSL hue write keeps the pair; an HSB write drops the model.
    EXPECT_EQ(black.with_channel_in(ColorChannel::Hue, ColorSpace::Hsl, 90).hsl_saturation(), 0.75f);
    EXPECT_FALSE(black.with_channel(ColorChannel::Brightness, 0.5f).is_hsl_model());
    // Alpha belongs to neither model, so changing it keeps the HSL pair, unlike the brightness
    // write before it.
    EXPECT_TRUE(black.with_alpha(0.5f).is_hsl_model());
}

TEST(ColorValue, SpacesAndChannelsNameThemselves) {
    EXPECT_EQ(ColorSpace(ColorSpace::Hsl).label(), "HSL");
    EXPECT_EQ(ColorSpace(ColorSpace::Rgb).area_channels(), std::make_pair(ColorChannel(ColorChannel::Red), ColorChannel(ColorChannel::Green)));
    EXPECT_EQ(ColorSpace(ColorSpace::Hsl).area_channels().second, ColorChannel::Lightness);
    EXPECT_EQ(ColorChannel(ColorChannel::Brightness).label(), "Brightness");
    // Ranges include both ends, and 255 itself is a valid level.
    EXPECT_EQ(ColorChannel(ColorChannel::Blue).range(), (orvane::ChannelRange{0, 255}));
}

// ------------------------------------------------------------------------------------------ channel text

TEST(ColorChannelText, ParseFieldText) {
    const PickerColor base = PickerColor::hsb(120, 0.3f, 0.6f);
    struct Case {
        // The channel decides how the text is read: as a number in that channel's unit, or as hex
        // text when there is none. Each row of the table below names a channel, which the failure
        // message relies on.
        std::optional<ColorChannel> channel;
        const char* text;
        std::optional<float> value;  // the channel read back; none: no colour
    };
    const ColorChannel S = ColorChannel::Saturation, H = ColorChannel::Hue, R = ColorChannel::Red;
    const std::vector<Case> cases = {
        {S, "45", 45.0f / 100.0f},
        {S, "45%", 45.0f / 100.0f},
        {S, "45 %", 45.0f / 100.0f},
        {S, " 45%% ", 45.0f / 100.0f},  // every trailing percent sign, white space around
        {S, "+45", 45.0f / 100.0f},     // a leading plus is taken
        {S, "100", 1.0f},
        {S, "0", 0.0f},
        {S, "0.5", 0.5f / 100.0f},      // percent channels are always scaled
        {S, "%45", std::nullopt},
        {S, "abc", std::nullopt},
        {S, "", std::nullopt},
        {S, "101", std::nullopt},       // out of range is refused, not clamped
        {S, "-1", std::nullopt},
        {S, "4 5", std::nullopt},
        {S, "inf", std::nullopt},
        {S, "nan", std::nullopt},
        {S, "1e40", std::nullopt},      // beyond float range
        {S, ".5", 0.5f / 100.0f},
        {S, "5.", 5.0f / 100.0f},
        {S, "1e", std::nullopt},
        {H, "360", 360.0f},
        {H, "361", std::nullopt},
        {H, "120%", 120.0f},            // a percent sign is allowed, but only percent channels scale
        {R, "255", 255.0f},
        {R, "256", std::nullopt},
        {R, "1e2", 100.0f},
        {R, "127.5", 127.5f},           // not brought to the step
    };
    for (const Case& c : cases) {
        const auto parsed = orvane::parse_color_field(base, c.channel, ColorSpace::Hsb, c.text);
        ASSERT_EQ(parsed.has_value(), c.value.has_value()) << c.channel->name() << " '" << c.text << "'";
        if (!parsed) continue;
        // Red is rebuilt from the stored HSB coordinates and may be off in the last bits, so it
        // gets a tolerance. The other channels used here are stored directly and must match
        // exactly.
        if (*c.channel == R) {
            EXPECT_NEAR(parsed->channel(R), *c.value, 0.001f) << c.text;
        } else {
            EXPECT_EQ(parsed->channel(*c.channel), *c.value) << c.text;
        }
    }
    // Without a channel the number sign is optional, the case is free and white space around the
    // text is ignored. Four digits, colour names and empty text are refused in the loop after this
    // one.
    for (const char* text : {"#ff0000", "ff0000", " #F00 "})
        EXPECT_EQ(orvane::parse_color_field(base, std::nullopt, ColorSpace::Hsb, text), hex("#FF0000")) << text;
    for (const char* text : {"#ff00", "red", ""})
        EXPECT_FALSE(orvane::parse_color_field(base, std::nullopt, ColorSpace::Hsb, text)) << text;
    // Other channels are kept.
    const auto typed = orvane::parse_color_field(base, H, ColorSpace::Hsb, "200");
    // Typing a hue leaves the base's saturation and brightness exactly as they were, with no
    // detour through RGB.
    EXPECT_EQ(typed->saturation(), 0.3f);
    EXPECT_EQ(typed->brightness(), 0.6f);
}

TEST(ColorChannelText, FormatSnapAndStep) {
    using orvane::format_color_channel_value;
    EXPECT_EQ(format_color_channel_value(PickerColor::hsb(10, 0.456f, 1), ColorChannel::Saturation, ColorSpace::Hsb), "46%");
    // Rounds to 360 and stays there instead of wrapping to 0. There is no degree sign here, unlike
    // the slider's value text.
    EXPECT_EQ(format_color_channel_value(PickerColor::hsb(359.5f, 1, 1), ColorChannel::Hue, ColorSpace::Hsb), "360");
    EXPECT_EQ(format_color_channel_value(PickerColor::hsb(209.6f, 1, 1), ColorChannel::Hue, ColorSpace::Hsb), "210");
    EXPECT_EQ(format_color_channel_value(PickerColor(), ColorChannel::Alpha, ColorSpace::Hsb), "100%");
    EXPECT_EQ(format_color_channel_value(PickerColor::from_rgb(127.5f / 255.0f, 0, 0), ColorChannel::Red, ColorSpace::Rgb),
              "128");

    // Snapping clamps to the channel's range and rounds to the nearest step: hue 400 gives 360 and
    // red 254.5 gives 255.
    struct Snap {
        ColorChannel channel;
        float in, out;
    };
    // The expected saturation is written as 33 * 0.01f because it is compared bit for bit, and a
    // decimal literal could differ in the last place.
    for (const Snap s : {Snap{ColorChannel::Saturation, 0.333f, 33 * 0.01f}, Snap{ColorChannel::Hue, 179.5f, 180},
                         Snap{ColorChannel::Hue, 400, 360}, Snap{ColorChannel::Alpha, -0.2f, 0},
                         Snap{ColorChannel::Red, 254.5f, 255}})
        EXPECT_EQ(orvane::snap_color_channel(s.channel, s.in), s.out) << s.channel.name() << " " << s.in;
    EXPECT_EQ(orvane::color_channel_step(ColorChannel::Hue), 1.0f);
    // Channels that run from 0 to 1 step by 0.01, one percent as displayed, while hue and the RGB
    // levels step by 1.
    EXPECT_EQ(orvane::color_channel_step(ColorChannel::Lightness), 0.01f);
    EXPECT_TRUE(orvane::is_normalized_channel(ColorChannel::Alpha));
    EXPECT_FALSE(orvane::is_normalized_channel(ColorChannel::Green));

    // Direction is 1 for up and -1 for down. The expected number is the whole channel after the
    // step, not the difference.
    struct Step {
        PickerColor color;
        ColorChannel channel;
        int direction;
        float expected;
    };
    // A step adds first and snaps afterwards: 0.456 + 0.01 = 0.466 lands on 0.47. The slider's
    // keys differ here, as they leave the value between steps.
    const std::vector<Step> steps = {
        {PickerColor::hsb(0, 0.456f, 1), ColorChannel::Saturation, 1, std::round((0.456f + 0.01f) / 0.01f) * 0.01f},
        {PickerColor::hsb(0, 1, 1), ColorChannel::Saturation, 1, 1},
        {PickerColor::hsb(360, 1, 1), ColorChannel::Hue, 1, 360},  // no wrap at either end
        {PickerColor::hsb(0, 1, 1), ColorChannel::Hue, -1, 0},
    };
    for (const Step& s : steps)
        EXPECT_EQ(orvane::step_color_channel(s.color, s.channel, ColorSpace::Hsb, s.direction).channel(s.channel),
                  s.expected)
            << s.channel.name();
    // 254.6 + 1 would be 255.6, so the step has to be held at the end of the range, 255.
    const PickerColor red = PickerColor::from_rgb(254.6f / 255.0f, 0, 0);
    EXPECT_NEAR(orvane::step_color_channel(red, ColorChannel::Red, ColorSpace::Rgb, 1).channel(ColorChannel::Red), 255.0f,
                0.001f);
    // A step in HSL moves the HSL saturation and holds the hue.
    const PickerColor stepped = orvane::step_color_channel(PickerColor::hsb(210, 0.5f, 0.6f), ColorChannel::Saturation,
                                                           ColorSpace::Hsl, -1);
    // The result has to stay in the HSL model, or the next step would start from a recomputed
    // saturation instead of the one just written.
    EXPECT_TRUE(stepped.is_hsl_model());
    EXPECT_EQ(stepped.hue(), 210.0f);
}

}  // namespace
