#pragma once
// Locale-free number formatting: a plain decimal, a percentage, an amount of money or a quantity of a
// unit, with fraction digits, grouping and signs. Output is always English-style ("." and ",").
//
//   NumberFormat::for_currency("USD").format(-3)                     -> "-$3.00"
//   NumberFormat::for_unit("kilogram").unit_display(UnitDisplay::Long).format(2) -> "2 kilograms"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "orvane/enum.hpp"
#include "ui/shared_string.hpp"

namespace orvane {

ORVANE_ENUM(NumberStyle, Decimal, Percent, Currency, Unit);
ORVANE_ENUM(UnitDisplay, Narrow, Short, Long);

// A comparable description of how to show a number; callers compare two formats to decide whether to
// reformat. Every constructor leaves the fraction digits unset, the unit display `Short`, accounting off
// and grouping on. Setters share the field names, change only that field and return the value; the
// currency and unit constructors are named apart from their setters (`for_currency`, `for_unit`).
class NumberFormat {
public:
    NumberFormat() = default;  // decimal

    static NumberFormat decimal() { return {}; }
    static NumberFormat percent() { return NumberFormat().style(NumberStyle::Percent); }
    // An ISO 4217 code such as "USD".
    static NumberFormat for_currency(ui::SharedString code);
    // A unit identifier such as "kilogram", or free text such as "MB".
    static NumberFormat for_unit(ui::SharedString identifier);

    [[nodiscard]] const std::optional<ui::SharedString>& currency() const noexcept { return currency_; }
    [[nodiscard]] const std::optional<ui::SharedString>& unit() const noexcept { return unit_; }
    [[nodiscard]] NumberStyle style() const noexcept { return style_; }
    [[nodiscard]] UnitDisplay unit_display() const noexcept { return unit_display_; }
    [[nodiscard]] std::optional<std::uint8_t> minimum_fraction_digits() const noexcept {
        return min_fraction_;
    }
    [[nodiscard]] std::optional<std::uint8_t> maximum_fraction_digits() const noexcept {
        return max_fraction_;
    }
    [[nodiscard]] bool accounting() const noexcept { return accounting_; }
    [[nodiscard]] bool use_grouping() const noexcept { return use_grouping_; }

    [[nodiscard]] NumberFormat currency(ui::SharedString code) const& {
        return NumberFormat(*this).currency(std::move(code));
    }
    [[nodiscard]] NumberFormat&& currency(ui::SharedString code) && {
        currency_ = std::move(code);
        return std::move(*this);
    }
    [[nodiscard]] NumberFormat unit(ui::SharedString identifier) const& {
        return NumberFormat(*this).unit(std::move(identifier));
    }
    [[nodiscard]] NumberFormat&& unit(ui::SharedString identifier) && {
        unit_ = std::move(identifier);
        return std::move(*this);
    }
    [[nodiscard]] NumberFormat style(NumberStyle v) const& { return NumberFormat(*this).style(v); }
    [[nodiscard]] NumberFormat&& style(NumberStyle v) && {
        style_ = v;
        return std::move(*this);
    }
    [[nodiscard]] NumberFormat unit_display(UnitDisplay v) const& {
        return NumberFormat(*this).unit_display(v);
    }
    [[nodiscard]] NumberFormat&& unit_display(UnitDisplay v) && {
        unit_display_ = v;
        return std::move(*this);
    }
    [[nodiscard]] NumberFormat minimum_fraction_digits(std::uint8_t v) const& {
        return NumberFormat(*this).minimum_fraction_digits(v);
    }
    [[nodiscard]] NumberFormat&& minimum_fraction_digits(std::uint8_t v) && {
        min_fraction_ = v;
        return std::move(*this);
    }
    [[nodiscard]] NumberFormat maximum_fraction_digits(std::uint8_t v) const& {
        return NumberFormat(*this).maximum_fraction_digits(v);
    }
    [[nodiscard]] NumberFormat&& maximum_fraction_digits(std::uint8_t v) && {
        max_fraction_ = v;
        return std::move(*this);
    }
    [[nodiscard]] NumberFormat accounting(bool v) const& { return NumberFormat(*this).accounting(v); }
    [[nodiscard]] NumberFormat&& accounting(bool v) && {
        accounting_ = v;
        return std::move(*this);
    }
    [[nodiscard]] NumberFormat use_grouping(bool v) const& { return NumberFormat(*this).use_grouping(v); }
    [[nodiscard]] NumberFormat&& use_grouping(bool v) && {
        use_grouping_ = v;
        return std::move(*this);
    }

    // The display text of `value`; a percent format multiplies by 100 itself. Never fails.
    [[nodiscard]] std::string format(double value) const;

    friend bool operator==(const NumberFormat&, const NumberFormat&) = default;

private:
    std::optional<ui::SharedString> currency_;
    std::optional<ui::SharedString> unit_;
    NumberStyle style_ = NumberStyle::Decimal;
    UnitDisplay unit_display_ = UnitDisplay::Short;
    std::optional<std::uint8_t> min_fraction_;
    std::optional<std::uint8_t> max_fraction_;
    bool accounting_ = false;
    bool use_grouping_ = true;
};

[[nodiscard]] inline std::string format(const NumberFormat& number_format, double value) {
    return number_format.format(value);
}

// The short suffix of a unit identifier ("kilogram" -> "kg"); an unknown identifier is its own suffix.
[[nodiscard]] std::string_view unit_suffix(std::string_view identifier) noexcept;

}  // namespace orvane
