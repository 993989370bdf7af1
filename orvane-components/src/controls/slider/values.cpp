// The slider's value rules: snapping to a grid or to points, the decimals a snapped value keeps,
// ordering several thumbs, the step dots, the read-out labels, and the targets of keys and actions.
// Bounds are 32-bit as the caller gives them; grid arithmetic is 64-bit so a tiny step cannot overflow.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "orvane/components/slider.hpp"

namespace orvane::slider {

namespace {

// Turns raw numbers from pointers, keys, accessibility actions and value lists into values a thumb
// can take. Key, action and drag targets are worked out as a raw value first and, apart from a few
// early returns, finish in snap_value, which takes the nearest point when points are given and
// otherwise leaves the work to snap_to_step. normalize_values and clamp_thumb keep several thumbs
// in order. The functions share no state, and input that cannot be used gives an empty result or
// comes back unchanged.
constexpr double INF = std::numeric_limits<double>::infinity();

// Equal bounds pass, so a range of a single value is usable; a NaN or infinite bound fails.
bool usable_range(float min, float max) noexcept { return std::isfinite(min) && std::isfinite(max) && min <= max; }

// Unlike std::clamp, fmax drops a NaN, so a NaN value becomes min, and crossed bounds give max
// instead of undefined behaviour.
float clamp_to(float v, float min, float max) noexcept { return std::fmin(std::fmax(v, min), max); }

// Halves away from zero, as std::round does.
double round_half_away(double v) noexcept { return std::round(v); }

}  // namespace

Geometry geometry(SliderSize size) noexcept {
    if (size == SliderSize::Sm) return Geometry{8, 14, 14, 18, 8};
    return Geometry{};
}

// Counts decimals in the shortest text that reads back as the same float, so 0.1f counts as 1 even
// though its exact binary value has many more digits. NaN and infinity have neither a dot nor an
// exponent and count as 0.
int decimal_places(float x) noexcept {
    char buf[64];
    const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, x);
    if (ec != std::errc()) return 0;
    const std::string_view text(buf, static_cast<std::size_t>(end - buf));
    const std::size_t e = text.find_first_of("eE");
    const std::string_view mantissa = text.substr(0, e);
    const std::size_t dot = mantissa.find('.');
    int places = dot == std::string_view::npos ? 0 : static_cast<int>(mantissa.size() - dot - 1);
    if (e != std::string_view::npos) {
        std::string_view power = text.substr(e + 1);
        // from_chars rejects a leading plus sign, which to_chars writes for large exponents.
        if (!power.empty() && power.front() == '+') power.remove_prefix(1);
        int exponent = 0;
        const auto [p, pec] = std::from_chars(power.data(), power.data() + power.size(), exponent);
        if (pec != std::errc() || p != power.data() + power.size()) exponent = 0;
        // A negative exponent adds places: 2.5e-07 has one in the mantissa plus seven, giving 8. A
        // positive one removes them, and the max below stops at 0.
        places -= exponent;
    }
    return std::max(places, 0);
}

double round_to_step_precision(double v, float min, float step) noexcept {
    // Both min and step count because grid points are min plus whole steps: with min 0.25 and step
    // 0.5, the step's single decimal would turn 0.75 into 0.8.
    const int p = std::max(decimal_places(min), decimal_places(step));
    if (p <= 0) return v;
    const double scale = std::pow(10.0, p);
    if (!std::isfinite(scale) || !std::isfinite(v * scale)) return v;
    // Removes the float error carried by the step: three steps of 0.1f come to about 0.3000000045,
    // which scales to 3.000000045, rounds to 3 and returns as 0.3.
    return round_half_away(v * scale) / scale;
}

float snap_to_step(float value, float min, float max, float step) noexcept {
    // Unusable input returns the value as it came, without clamping, so a NaN value stays NaN.
    if (!usable_range(min, max) || !std::isfinite(step) || step < 0 || !std::isfinite(value)) return value;
    if (step == 0) return clamp_to(value, min, max);
    const double lo = min, hi = max, s = step;
    const double intervals = (static_cast<double>(value) - lo) / s;
    if (!std::isfinite(intervals)) return clamp_to(value, min, max);
    double snapped = round_half_away(intervals) * s + lo;
    if (!std::isfinite(snapped)) return clamp_to(value, min, max);
    if (snapped < lo) snapped = lo;
    if (snapped > hi) {
        // Max itself is reached only when it lies on the grid. With 0 to 10 and step 4, the value
        // 10 is 2.5 intervals, rounds to 3 and gives 12, so this falls back to 8.
        snapped = lo + std::floor((hi - lo) / s) * s;  // the last grid point at or below max
        if (!std::isfinite(snapped) || snapped < lo) snapped = hi;
    }
    const double rounded = round_to_step_precision(snapped, min, step);
    if (!std::isfinite(rounded)) return clamp_to(value, min, max);
    // Rounding to decimals and narrowing to float can each land just past a bound, hence the last
    // clamp.
    return clamp_to(static_cast<float>(rounded), min, max);
}

float snap_value(float value, float min, float max, float step, std::span<const float> points) noexcept {
    // Points replace the grid completely: once there are some, min, max and step are not
    // consulted.
    if (points.empty()) return snap_to_step(value, min, max, step);
    // A NaN value is closer to no point, so the first one is returned.
    float best = points.front();
    double best_distance = INF;
    for (float p : points) {
        const double d = std::fabs(static_cast<double>(value) - p);
        // Strictly closer only, so the earlier (lower) point keeps a tie.
        if (std::isnan(best_distance) || d < best_distance) {
            best = p;
            best_distance = d;
        }
    }
    return best;
}

// Works left to right, holding each thumb between the finished one before it and the raw one after
// it. With 0 to 100 and step 10, {30, 20, 50} becomes {20, 20, 50}: the first thumb is capped by
// the raw 20.
std::vector<float> normalize_values(std::span<const float> values, float min, float max, float step) {
    std::vector<float> out;
    out.reserve(values.size());
    float previous = min;
    for (std::size_t i = 0; i < values.size(); ++i) {
        const float upper = std::fmin(i + 1 < values.size() ? values[i + 1] : max, max);
        // snap_to_step counts its grid from the lower bound, here the previous thumb; that thumb
        // already sits on the grid, so the grid does not shift. The fmax keeps the range from
        // inverting when the next raw value is lower.
        const float normalised = snap_to_step(values[i], previous, std::fmax(upper, previous), step);
        out.push_back(normalised);
        // A NaN thumb anchors nothing: the next one is still kept above the last real value.
        if (!std::isnan(normalised)) previous = normalised;
    }
    return out;
}

float fraction(float v, float min, float max) noexcept {
    // Written as a negation so that NaN bounds return 0 as well as an empty range, which would
    // otherwise divide by zero.
    if (!(max > min)) return 0;
    const float f = (v - min) / (max - min);
    return std::fmin(std::fmax(f, 0.0f), 1.0f);
}

std::vector<float> step_values(float min, float max, float step) {
    std::vector<float> out;
    if (!std::isfinite(min) || !std::isfinite(max) || max < min || !std::isfinite(step) || !(step > 0)) return out;
    constexpr float EPS = std::numeric_limits<float>::epsilon();
    const float intervals = (max - min) / step;
    // The tolerance keeps the last dot when (max − min)/step lands a hair below a whole number.
    const double count = std::floor(intervals + EPS * std::max(intervals, 1.0f) * 4) + 1;
    // Too many dots means none at all, not a shortened row. An interval count that overflowed to
    // infinity ends here too.
    if (!(count >= 1) || count > static_cast<double>(MAX_STEP_DOTS)) return out;
    const int p = std::max(decimal_places(min), decimal_places(step));
    const double scale = std::pow(10.0, p);
    out.reserve(static_cast<std::size_t>(count));
    for (std::size_t i = 0; i < static_cast<std::size_t>(count); ++i) {
        // Multiplying by the index, rather than adding the step repeatedly, keeps rounding errors
        // from building up along the row.
        const double raw = static_cast<double>(min) + static_cast<double>(i) * step;
        const auto v = static_cast<float>(round_half_away(raw * scale) / scale);
        // The tolerance in the count may admit a dot slightly above max, which fmin pulls back.
        out.push_back(std::isnan(v) ? max : std::fmin(v, max));
    }
    return out;
}

// Limits a thumb only by its neighbours: in {20, 50, 80}, moving index 1 to 90 gives 80. The outer
// sides are open, so the slider's own bounds are not applied here. An index past the end returns
// the list unchanged.
std::vector<float> clamp_thumb(std::size_t index, float value, std::vector<float> thumbs) noexcept {
    if (index >= thumbs.size()) return thumbs;
    const float low = index > 0 ? thumbs[index - 1] : -std::numeric_limits<float>::infinity();
    const float high = index + 1 < thumbs.size() ? thumbs[index + 1] : std::numeric_limits<float>::infinity();
    // fmin/fmax drop a NaN bound, so a NaN neighbour leaves the thumb free on that side.
    thumbs[index] = std::fmin(std::fmax(value, low), high);
    return thumbs;
}

std::vector<std::string> format_value_labels(std::span<const float> values, const std::optional<NumberFormat>& format) {
    const NumberFormat& f = format ? *format : NumberFormat::decimal();
    std::vector<std::string> out;
    out.reserve(values.size());
    for (float v : values) out.push_back(f.format(static_cast<double>(v)));
    return out;
}

std::string default_output(std::span<const std::string> labels) {
    std::string out;
    for (std::size_t i = 0; i < labels.size(); ++i) {
        if (i > 0) out += " \u2013 ";
        out += labels[i];
    }
    return out;
}

// A thumb name given by index wins over the other names. Otherwise a lone thumb takes name, and
// with several the first takes start_name and the last end_name. Thumbs between them stay unnamed,
// and form_fields skips those.
std::vector<std::optional<ui::SharedString>> names_for(std::size_t count, const std::optional<ui::SharedString>& name,
                                                       const std::optional<ui::SharedString>& start_name,
                                                       const std::optional<ui::SharedString>& end_name,
                                                       std::span<const ui::SharedString> thumb_names) {
    std::vector<std::optional<ui::SharedString>> out(count);
    for (std::size_t i = 0; i < count; ++i) {
        if (i < thumb_names.size()) {
            out[i] = thumb_names[i];
        } else if (count == 1) {
            out[i] = name;
        } else if (i == 0) {
            out[i] = start_name;
        } else if (i + 1 == count) {
            out[i] = end_name;
        }
    }
    return out;
}

namespace {

// The first point above `current`, or `current` when none is.
float point_above(float current, std::span<const float> points) noexcept {
    for (float p : points)
        if (p > current) return p;
    return current;
}
// Searches from the back, so the ascending order makes the first hit the closest point below.
float point_below(float current, std::span<const float> points) noexcept {
    for (auto it = points.rbegin(); it != points.rend(); ++it)
        if (*it < current) return *it;
    return current;
}

}  // namespace

std::optional<float> key_target(std::string_view key, float current, const Span& span) noexcept {
    const float min = span.min, max = span.max;
    if (!usable_range(min, max)) return std::nullopt;
    // Without a step, an arrow key moves by a hundredth of the range.
    const float step = span.step != 0 ? span.step : (max - min) / 100;
    // A page is a tenth of the range but at least one step: over 0 to 100 that is 10 for step 1
    // and 25 for step 25.
    const float page = std::max((max - min) / 10, step);
    const bool points = !span.points.empty();
    float raw = 0;
    if (key == "right" || key == "up") {
        if (points) return point_above(current, span.points);
        raw = current + step;
    } else if (key == "left" || key == "down") {
        if (points) return point_below(current, span.points);
        raw = current - step;
    } else if (key == "pageup") {
        raw = current + page;
    } else if (key == "pagedown") {
        raw = current - page;
    } else if (key == "home") {
        raw = min;
    } else if (key == "end") {
        raw = max;
    } else {
        return std::nullopt;
    }
    // Passes span.step, not the local step, so a slider without a grid goes from 33.3 to 34.3
    // instead of being pulled onto hundredths.
    return snap_value(raw, min, max, span.step, span.points);
}

std::optional<float> action_target(a11y::Action action, const std::optional<a11y::ActionData>& data, float current,
                                   const Span& span) noexcept {
    const float min = span.min, max = span.max;
    if (!usable_range(min, max) || !std::isfinite(span.step) || span.step < 0 || !std::isfinite(current))
        return std::nullopt;
    // The subtraction is done in double because the width of a very large float range can overflow
    // a float.
    const double delta = span.step != 0 ? static_cast<double>(span.step)
                                        : (static_cast<double>(max) - static_cast<double>(min)) / 100;
    const bool points = !span.points.empty();
    double raw = 0;
    if (action == a11y::Action::SetValue) {
        if (!data || data->kind != a11y::ActionData::Kind::NumericValue || !std::isfinite(data->numeric_value))
            return std::nullopt;
        // The requested number is a double, so it is clamped before the cast to float below.
        raw = std::clamp(data->numeric_value, static_cast<double>(min), static_cast<double>(max));
    } else if (action == a11y::Action::Increment || action == a11y::Action::Decrement) {
        const bool up = action == a11y::Action::Increment;
        if (points) {
            // A neighbouring point passes through snap_value unchanged, since its distance to
            // itself is zero.
            raw = up ? point_above(current, span.points) : point_below(current, span.points);
        } else {
            raw = std::clamp(static_cast<double>(current) + (up ? delta : -delta), static_cast<double>(min),
                             static_cast<double>(max));
            if (!std::isfinite(raw)) return std::nullopt;
        }
    } else {
        return std::nullopt;
    }
    const float target = snap_value(static_cast<float>(raw), min, max, span.step, span.points);
    if (!std::isfinite(target)) return std::nullopt;
    return target;
}

std::optional<std::size_t> nearest_thumb(float value, std::span<const float> thumbs,
                                         const std::vector<bool>& enabled) noexcept {
    std::optional<std::size_t> best;
    float best_distance = std::numeric_limits<float>::infinity();
    for (std::size_t i = 0; i < thumbs.size(); ++i) {
        const float d = std::fabs(thumbs[i] - value);
        if (!best || d <= best_distance) {  // `<=`: the higher index takes a tie
            best = i;
            best_distance = d;
        }
    }
    // When the nearest thumb is disabled the result is empty; the next nearest is not tried. A
    // thumb without an entry in enabled counts as disabled.
    if (!best || *best >= enabled.size() || !enabled[*best]) return std::nullopt;
    return best;
}

// With an anchor, the value follows how far the pointer has moved since the drag began; without
// one, it follows where the pointer is in the area.
std::optional<float> value_from_drag(const PointerMap& map, ui::Point pointer,
                                     const std::optional<ThumbDragAnchor>& anchor) noexcept {
    const float extent = map.vertical ? map.area.size.height : map.area.size.width;
    const float span = map.span.max - map.span.min;
    if (!(extent > 0) || !std::isfinite(span) || !(span > 0)) return std::nullopt;
    float f = 0;
    if (anchor) {
        // Window y grows downwards while a vertical slider's value grows upwards, so the vertical
        // difference is taken the other way round.
        float delta = map.vertical ? anchor->start_position.y - pointer.y : pointer.x - anchor->start_position.x;
        if (!map.vertical && map.rtl) delta = -delta;
        // An unmoved pointer returns the starting value exactly, so a value off the grid is not
        // snapped by a mere press.
        if (delta == 0) return anchor->start_value;
        // Starting at fraction 0.25 and moving 50 along an extent of 200 gives 0.5, which is 50 on
        // a range of 0 to 100.
        f = std::clamp(anchor->start_fraction + delta / extent, 0.0f, 1.0f);
    } else {
        f = map.vertical ? (map.area.origin.y + map.area.size.height - pointer.y) / map.area.size.height
                         : (pointer.x - map.area.origin.x) / map.area.size.width;
        f = std::clamp(f, 0.0f, 1.0f);
        if (!map.vertical && map.rtl) f = 1 - f;
    }
    return snap_value(map.span.min + f * span, map.span.min, map.span.min + span, map.span.step, map.span.points);
}

}  // namespace orvane::slider
