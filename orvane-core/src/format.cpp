/*
 * Turns a double into display text in one pass: scale percentages, split off the sign, print the
 * magnitude with as many fraction digits as allowed, trim optional zeros, then assemble sign,
 * currency, integer part, fraction and suffix. The digits live in a stack buffer of `format` and
 * the helpers hand back views into it, so those views must not outlive the call.
 */
#include "orvane/format.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <string_view>
#include <utility>

namespace orvane {
namespace {

// Enough for the largest finite double (309 integer digits) with 255 fraction digits.
constexpr std::size_t kFixedBufferSize = 600;

struct UnitEntry {
    std::string_view identifier, suffix;
};

constexpr std::array<UnitEntry, 19> kUnitSuffixes{{
    {"byte", "byte"},       {"kilobyte", "kB"},        {"megabyte", "MB"}, {"gigabyte", "GB"},
    {"second", "sec"},      {"minute", "min"},         {"hour", "hr"},     {"day", "day"},
    {"celsius", "\u00B0C"}, {"fahrenheit", "\u00B0F"}, {"percent", "%"},   {"meter", "m"},
    {"centimeter", "cm"},   {"kilometer", "km"},       {"mile", "mi"},     {"liter", "L"},
    {"gram", "g"},          {"kilogram", "kg"},        {"pound", "lb"},
}};

// An empty result means no symbol is known, and `format` then writes the code itself.
std::string_view currency_symbol(std::string_view code) noexcept {
    if (code == "USD") return "$";
    if (code == "EUR") return "\u20AC";
    if (code == "GBP") return "\u00A3";
    if (code == "JPY") return "\u00A5";
    return {};
}

// `magnitude` (not negative) in fixed notation with exactly `precision` fraction digits, correctly
// rounded from the binary value. Non-finite values print as "inf" and "NaN".
std::string_view fixed_text(double magnitude, int precision, std::array<char, kFixedBufferSize>& buffer) {
    if (std::isnan(magnitude)) return "NaN";
    if (std::isinf(magnitude)) return "inf";
    const auto [end, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), magnitude,
                                         std::chars_format::fixed, precision);
    if (ec != std::errc{}) return "NaN";  // unreachable: the buffer fits every finite double
    return {buffer.data(), static_cast<std::size_t>(end - buffer.data())};
}

// Drops up to `limit` trailing zeros of the fraction, then a bare trailing ".".
std::string_view trim_fraction(std::string_view text, std::size_t limit) noexcept {
    // Without a point the zeros belong to the integer: "100" must not become "1".
    if (text.find('.') == std::string_view::npos) return text;
    while (limit > 0 && text.ends_with('0')) {
        text.remove_suffix(1);
        --limit;
    }
    if (text.ends_with('.')) text.remove_suffix(1);
    return text;
}

void append_grouped(std::string& out, std::string_view integer) {
    for (std::size_t i = 0; i < integer.size(); ++i) {
        // A comma goes before a digit when a multiple of three digits remains: in "12345" that is
        // at i 2, giving "12,345". "inf" and "NaN" are three characters long and so get none.
        if (i > 0 && (integer.size() - i) % 3 == 0) out.push_back(',');
        out.push_back(integer[i]);
    }
}

}  // namespace

NumberFormat NumberFormat::for_currency(ui::SharedString code) {
    return NumberFormat().style(NumberStyle::Currency).currency(std::move(code));
}

NumberFormat NumberFormat::for_unit(ui::SharedString identifier) {
    return NumberFormat().style(NumberStyle::Unit).unit(std::move(identifier));
}

std::string_view unit_suffix(std::string_view identifier) noexcept {
    for (const UnitEntry& entry : kUnitSuffixes)
        if (entry.identifier == identifier) return entry.suffix;
    // This is the caller's own view, valid only as long as the caller's string.
    return identifier;
}

std::string NumberFormat::format(double x) const {
    if (style_ == NumberStyle::Percent) x *= 100.0;
    // `x < 0.0` is false for negative zero, hence the sign bit test. The sign is taken before
    // rounding, so -0.0001 with the default digits prints as "-0".
    const bool negative = x < 0.0 || (x == 0.0 && std::signbit(x));
    const double magnitude = std::fabs(x);

    const bool money = style_ == NumberStyle::Currency;
    const int min = min_fraction_.value_or(money ? 2 : 0);
    const int max = max_fraction_.value_or(money ? 2 : 3);
    // If the minimum exceeds the maximum, the minimum wins and no zeros are trimmed. A decimal
    // defaults to min 0 and max 3: 2.5 prints as "2.500" and up to three zeros may go, leaving
    // "2.5".
    const int precision = std::max(min, max);

    std::array<char, kFixedBufferSize> buffer;
    std::string_view text = fixed_text(magnitude, precision, buffer);
    if (min < max) text = trim_fraction(text, static_cast<std::size_t>(precision - min));

    const std::size_t point = text.find('.');
    // When there is no point, `point` is npos and `substr` takes the whole text.
    const std::string_view integer = text.substr(0, point);

    std::string out;
    out.reserve(text.size() + text.size() / 3 + 16);
    if (negative) out.push_back(money && accounting_ ? '(' : '-');
    if (money && currency_) {
        const std::string_view symbol = currency_symbol(currency_->view());
        // "CHF" has no symbol here, so 3 becomes "CHF 3.00".
        if (symbol.empty()) {
            out.append(currency_->view());
            out.push_back(' ');
        } else {
            out.append(symbol);
        }
    }
    if (use_grouping_) {
        append_grouped(out, integer);
    } else {
        out.append(integer);
    }
    if (point != std::string_view::npos) out.append(text.substr(point));

    switch (style_) {
        case NumberStyle::Decimal:
        case NumberStyle::Currency:
            break;
        case NumberStyle::Percent:
            out.push_back('%');
            break;
        case NumberStyle::Unit:
            // A unit style with no unit set prints the bare number.
            if (!unit_) break;
            switch (unit_display_) {
                case UnitDisplay::Narrow:
                    out.append(unit_suffix(unit_->view()));
                    break;
                case UnitDisplay::Short:
                    out.push_back(' ');
                    out.append(unit_suffix(unit_->view()));
                    break;
                case UnitDisplay::Long:
                    out.push_back(' ');
                    // The magnitude has lost its sign, so -1 is singular too; 0 takes the plural.
                    if (magnitude == 1.0) {
                        out.append(unit_->view());
                    } else if (unit_->view() == "inch") {
                        out.append("inches");
                    } else {
                        out.append(unit_->view());
                        out.push_back('s');
                    }
                    break;
            }
            break;
    }
    // Closes the bracket written in place of the minus: -3 dollars in accounting form is
    // "($3.00)".
    if (negative && money && accounting_) out.push_back(')');
    return out;
}

}  // namespace orvane
