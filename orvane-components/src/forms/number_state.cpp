// The number state: writing values out as text, reading text back, snapping to the step grid, and the
// state record that keeps a number and its text in step.

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <system_error>

#include "orvane/components/number_field.hpp"
#include "ui/text/utf8.hpp"

namespace orvane {

namespace {

constexpr double WHOLE_TOLERANCE = 1e-9;
constexpr double WHOLE_LIMIT = 1e15;

// The shortest decimal that reads back as `value`, positional (the largest double has 309 digits, the
// smallest subnormal 324 decimals).
std::string plain_decimal(double value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "inf" : "-inf";
    char buffer[400];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    return std::string(buffer, result.ptr);
}

// An optional minus, then digits with at most one point and at least one digit.
bool is_decimal(std::string_view kept) noexcept {
    if (!kept.empty() && kept.front() == '-') kept.remove_prefix(1);
    bool digit = false, point = false;
    for (const char c : kept) {
        if (c == '.') {
            if (point) return false;
            point = true;
        } else {
            digit = true;
        }
    }
    return digit;
}

// Out of a double's range: an infinity when a non-zero digit stands before the point, else a zero
// (the parser reports both the same way and stores nothing).
double out_of_range(std::string_view kept) noexcept {
    const bool negative = !kept.empty() && kept.front() == '-';
    bool large = false;
    for (const char c : kept) {
        if (c == '.') break;
        if (c >= '1' && c <= '9') large = true;
    }
    const double magnitude = large ? std::numeric_limits<double>::infinity() : 0.0;
    return negative ? -magnitude : magnitude;
}

// Text still on its way to a number: nothing yet, or a lone minus and/or point.
bool starts_a_number(std::string_view text) noexcept {
    text = ui::text::trim_white_space(text);
    return text.empty() || text == "-" || text == "." || text == "-.";
}

}  // namespace

std::string format_number(double value) {
    const double whole = std::round(value);
    if (std::fabs(value - whole) <= WHOLE_TOLERANCE && std::fabs(value) < WHOLE_LIMIT) {
        // Below 1e15 the whole number fits an integer exactly; zero drops its sign.
        return std::to_string(static_cast<long long>(whole));
    }
    return plain_decimal(value);
}

std::optional<double> parse_number(std::string_view text) {
    // Every Unicode white space, so "(12)" with a no-break space after it is still in accounting form.
    text = ui::text::trim_white_space(text);
    if (text.empty()) return std::nullopt;
    const bool accounting = text.size() >= 2 && text.front() == '(' && text.back() == ')';
    std::string kept;
    for (const char c : text) {
        if ((c >= '0' && c <= '9') || c == '.' || (c == '-' && kept.empty())) kept.push_back(c);
    }
    if (!is_decimal(kept)) return std::nullopt;
    double value = 0;
    const auto result = std::from_chars(kept.data(), kept.data() + kept.size(), value);
    if (result.ec == std::errc::result_out_of_range) {
        value = out_of_range(kept);
    } else if (result.ec != std::errc() || result.ptr != kept.data() + kept.size()) {
        return std::nullopt;
    }
    return accounting ? -value : value;
}

double round_to_step_precision(double value, double step) {
    const std::string text = plain_decimal(step);
    const std::size_t point = text.find('.');
    const std::size_t decimals = point == std::string::npos ? 0 : text.size() - point - 1;
    if (decimals == 0) return value;
    const double scale = std::pow(10.0, static_cast<double>(decimals));
    if (std::isinf(scale)) return value;
    return std::round(value * scale) / scale;
}

double snap_to_step(double value, std::optional<double> min, std::optional<double> max, double step) {
    const double anchor = min.value_or(0.0);
    double snapped = std::round((value - anchor) / step) * step + anchor;
    if (min && (std::isnan(snapped) || snapped < *min)) snapped = *min;
    if (max && snapped > *max) snapped = anchor + std::floor((*max - anchor) / step) * step;
    return round_to_step_precision(snapped, step);
}

// ------------------------------------------------------------------------------------------ the state

NumberState::NumberState(ui::App& app, double initial)
    : input(app.make<InputState>(app)),
      value_(initial),
      initial_(initial),
      min_(std::numeric_limits<double>::lowest()),
      max_(std::numeric_limits<double>::max()) {
    rewrite_text(app);
}

double NumberState::clamp(double value) const noexcept {
    // A value that is not a number passes unchanged.
    if (value < min_) return min_;
    if (value > max_) return max_;
    return value;
}

void NumberState::rewrite_text(ui::App& app) {
    const std::string text = display_text();
    input.update(app, [&](InputState& s) { s.set_value(text); });
}

void NumberState::set_value(double value, ui::App& app) {
    value_ = clamp(value);
    rewrite_text(app);
}

std::string NumberState::display_text() const {
    if (std::isnan(value_)) return {};  // no number: an empty field
    return format_ ? format_->format(value_) : format_number(value_);
}

void NumberState::set_format(std::optional<NumberFormat> format, ui::App& app) {
    if (format == format_) return;
    format_ = std::move(format);
    rewrite_text(app);
}

void NumberState::set_range(double min, double max) noexcept {
    min_ = min;
    max_ = max;
    has_min_ = has_max_ = true;
}

void NumberState::set_step(double step) noexcept { step_ = std::isfinite(step) && step > 0 ? step : 1.0; }

void NumberState::sync_from_input(ui::App& app) {
    const std::string text(input.read(app).value());
    if (const auto read = parse_number(text)) {
        // Held as typed: a number past the bounds is refused with the reason, never changed into another.
        value_ = std::clamp(*read, std::numeric_limits<double>::lowest(), std::numeric_limits<double>::max());
    } else if (starts_a_number(text)) {
        value_ = std::numeric_limits<double>::quiet_NaN();
    } else {
        rewrite_text(app);
    }
}

void NumberState::set_component_range(std::optional<double> min, std::optional<double> max, LibraryKey) noexcept {
    if (min) {
        min_ = *min;
        has_min_ = true;
    }
    if (max) {
        max_ = *max;
        has_max_ = true;
    }
}

std::pair<std::optional<double>, std::optional<double>> NumberState::bounds(LibraryKey) const noexcept {
    return {has_min_ ? std::optional(min_) : std::nullopt, has_max_ ? std::optional(max_) : std::nullopt};
}

std::optional<double> NumberState::bump(int direction, ui::App& app, LibraryKey key) {
    const auto [min, max] = bounds(key);
    if (std::isnan(value_)) {
        // An empty field steps onto the grid where it starts, whichever the direction: the minimum, else 0.
        const double start = snap_to_step(min.value_or(0.0), min, max, step_);
        set_value(start, app);
        return value_;
    }
    const double snapped = snap_to_step(value_, min, max, step_);
    const bool toward = direction > 0 ? snapped > value_ : snapped < value_;
    const double target = toward ? snapped : snap_to_step(value_ + direction * step_, min, max, step_);
    if (std::bit_cast<std::uint64_t>(target) == std::bit_cast<std::uint64_t>(value_)) return std::nullopt;
    set_value(target, app);
    return target;
}

std::optional<std::string> NumberState::range_message(LibraryKey) const {
    // A bound at the end of a double's range cannot be passed by a held value, so it goes unnamed.
    const bool low = has_min_ && min_ > std::numeric_limits<double>::lowest();
    const bool high = has_max_ && max_ < std::numeric_limits<double>::max();
    if (!(low && value_ < min_) && !(high && value_ > max_)) return std::nullopt;
    const auto shown = [&](double v) { return format_ ? format_->format(v) : format_number(v); };
    if (low && high) return "Enter a number between " + shown(min_) + " and " + shown(max_) + ".";
    if (low) return "Enter " + shown(min_) + " or more.";
    return "Enter " + shown(max_) + " or less.";
}

double NumberState::snap(double target, LibraryKey key) const {
    const auto [min, max] = bounds(key);
    const double snapped = snap_to_step(target, min, max, step_);
    return std::isfinite(snapped) ? snapped : clamp(target);
}

}  // namespace orvane
