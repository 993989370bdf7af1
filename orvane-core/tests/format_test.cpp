/*
 * Pins the text NumberFormat produces, mostly through tables of a format, an input value and the
 * expected string. Table rows start from a shared constant or a factory call, adjust it with
 * chained setters and go through one comparison loop. The tables cover rounding, trimming,
 * grouping, signs and the placement of symbols and suffixes. Separate tests check output at the
 * limits of double, and the getters, setters and equality.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "orvane/format.hpp"

namespace {

using orvane::NumberFormat;
using orvane::NumberStyle;
using orvane::UnitDisplay;

struct Case {
    NumberFormat format;
    double value;
    std::string expected;
};

// A failure is reported at this loop, not at the table row, so the message adds the input value to
// help find the row. EXPECT_EQ lets the remaining rows run after a mismatch.
void expect_all(const std::vector<Case>& cases) {
    for (const Case& c : cases) EXPECT_EQ(c.format.format(c.value), c.expected) << "value " << c.value;
}

// Rows call setters on these const objects and reuse them afterwards, so a setter has to return a
// changed copy and leave its source as it was.
const NumberFormat kDecimal = NumberFormat::decimal();
const NumberFormat kUsd = NumberFormat::for_currency("USD");
const NumberFormat kKilogram = NumberFormat::for_unit("kilogram");

TEST(NumberFormat, ReferenceTable) {
    expect_all({
        {kDecimal, 1234.5, "1,234.5"},
        {kDecimal, 2, "2"},
        {kDecimal, 0.12345, "0.123"},
        {kDecimal, 0.0005, "0.001"},  // the binary value lies above the tie
        {kDecimal.use_grouping(false), 1234567, "1234567"},
        {kDecimal.minimum_fraction_digits(3).maximum_fraction_digits(1), 2.5, "2.500"},
        {kDecimal, -0.0, "-0"},
        {kDecimal, -0.0001, "-0"},  // the sign survives rounding to zero
        {NumberFormat::percent(), 0.5, "50%"},
        {NumberFormat::percent(), 0.12345, "12.345%"},
        {NumberFormat::percent(), -0.25, "-25%"},
        {NumberFormat::percent(), 0.6, "60%"},
        {kUsd, 1234.5, "$1,234.50"},
        {kUsd, 1200, "$1,200.00"},
        {kUsd, -3, "-$3.00"},
        {kUsd.accounting(true), -3, "($3.00)"},
        {NumberFormat::for_currency("EUR"), 9.99, "\u20AC9.99"},
        {NumberFormat::for_currency("CHF"), 5, "CHF 5.00"},
        {kKilogram, 5, "5 kg"},
        {kKilogram.unit_display(UnitDisplay::Narrow), 5, "5kg"},
        {kKilogram.unit_display(UnitDisplay::Long), 5, "5 kilograms"},
        {kKilogram.unit_display(UnitDisplay::Long), 1, "1 kilogram"},
        {kKilogram.unit_display(UnitDisplay::Long), 1.0004,
         "1 kilograms"},  // plural from the unrounded value
        {NumberFormat::for_unit("inch").unit_display(UnitDisplay::Long), 2, "2 inches"},
        {NumberFormat::for_unit("MB").unit_display(UnitDisplay::Long), 2, "2 MBs"},
        {NumberFormat::for_unit("MB"), 5, "5 MB"},
        {NumberFormat::for_unit("GB"), 320, "320 GB"},
    });
}

// Ties exist only where the double is exact. 0.125 lies halfway between 0.12 and 0.13 and goes to
// the even 0.12; 0.375 lies between 0.37 and 0.38 and goes to 0.38. 2.675 is stored slightly below
// the tie, so it simply rounds down.
TEST(NumberFormat, RoundsTiesToEvenFromTheBinaryValue) {
    // No minimum is set, so trailing zeros drop and 1.005 prints as 1 rather than 1.00.
    const NumberFormat two = kDecimal.maximum_fraction_digits(2);
    expect_all({
        {kDecimal.maximum_fraction_digits(0), 0.5, "0"},  // exact tie: even
        {kDecimal.maximum_fraction_digits(0), 1.5, "2"},
        {kDecimal.maximum_fraction_digits(0), 2.5, "2"},
        {kDecimal.maximum_fraction_digits(0), -2.5, "-2"},
        {kDecimal.maximum_fraction_digits(1), 0.25, "0.2"},  // 0.25 is exact
        {kDecimal.maximum_fraction_digits(1), 0.35, "0.3"},  // 0.34999999999999997...
        {two, 1.005, "1"},                                   // 1.00499999999999989...
        {two, 1.015, "1.01"},                                // 1.01499999999999990...
        {two, 1.025, "1.02"},                                // 1.02499999999999991...
        {two, 2.675, "2.67"},
        {kDecimal, 999.9996, "1,000"},  // rounding carries into a new group
        {kUsd, 0.125, "$0.12"},
        {kUsd, 0.375, "$0.38"},
    });
}

// The result is the value rounded to the maximum, then stripped of trailing zeros until the
// minimum is reached. With 2 to 4 digits, 1.2 goes from 1.2000 to 1.20, and 1.23456 rounds to
// 1.2346 with nothing to strip.
TEST(NumberFormat, TrimsOnlyDownToTheMinimum) {
    expect_all({
        {kDecimal.minimum_fraction_digits(1), 2, "2.0"},
        {kDecimal.minimum_fraction_digits(1).maximum_fraction_digits(3), 2.5, "2.5"},
        {kDecimal.minimum_fraction_digits(2).maximum_fraction_digits(4), 1.23456, "1.2346"},
        {kDecimal.minimum_fraction_digits(2).maximum_fraction_digits(4), 1.2, "1.20"},
        {kDecimal.minimum_fraction_digits(2).maximum_fraction_digits(2), 10, "10.00"},
        {kDecimal.maximum_fraction_digits(0), 10, "10"},  // zeros of the integer part stay
        {kDecimal.maximum_fraction_digits(2), 100.001, "100"},
        {kUsd.minimum_fraction_digits(0), 5, "$5"},  // maximum stays 2
        {kUsd.minimum_fraction_digits(0), 5.5, "$5.5"},
        {kUsd.maximum_fraction_digits(0), 5.5, "$5.50"},  // the larger of minimum 2 and maximum 0
    });
}

// Accounting brackets follow the sign bit, so -0.0 is bracketed too. The yen row still shows two
// fraction digits, as the currency code does not change the digit count. 1e21 is exact as a
// double, so its 22 digits are followed by no rounding noise.
TEST(NumberFormat, GroupsTheIntegerPartByThousands) {
    expect_all({
        {kDecimal, 1, "1"},
        {kDecimal, 12, "12"},
        {kDecimal, 123, "123"},
        {kDecimal, 1234, "1,234"},
        {kDecimal, 123456, "123,456"},
        {kDecimal, 1234567, "1,234,567"},
        {kDecimal, -1234567.891, "-1,234,567.891"},
        {kDecimal, 1e21, "1,000,000,000,000,000,000,000"},
        {kUsd.accounting(true), -1234567, "($1,234,567.00)"},
        {kUsd.accounting(true), 1234567, "$1,234,567.00"},
        {NumberFormat::for_currency("JPY").accounting(true), -0.0, "(\u00A50.00)"},
        {NumberFormat::for_currency("GBP").use_grouping(false), 1234, "\u00A31234.00"},
    });
}

// The singular long name depends on the magnitude: 1 and -1 take it, 0 does not. A currency code
// without a symbol is printed itself, followed by a space, as in usd 5.00.
TEST(NumberFormat, CurrencyAndUnitWithoutASymbolOrSuffix) {
    expect_all({
        {kDecimal.style(NumberStyle::Currency), 5, "5.00"},  // no code: no symbol
        {kDecimal.style(NumberStyle::Unit), 5, "5"},         // no unit: number alone
        {NumberFormat::for_currency("usd"), 5, "usd 5.00"},  // symbols match the exact code
        {NumberFormat::for_currency("EUR").accounting(false), -1, "-\u20AC1.00"},
        {kKilogram.accounting(true), -3, "-3 kg"},  // accounting is for money only
        {NumberFormat::for_unit("celsius"), -4.5, "-4.5 \u00B0C"},
        {NumberFormat::for_unit("megabyte"), 2.25, "2.25 MB"},
        {NumberFormat::for_unit("second").unit_display(UnitDisplay::Narrow), 30, "30sec"},
        {NumberFormat::for_unit("kilogram").unit_display(UnitDisplay::Long), -1, "-1 kilogram"},
        {NumberFormat::for_unit("kilogram").unit_display(UnitDisplay::Long), 0, "0 kilograms"},
        {NumberFormat::for_unit("inch").unit_display(UnitDisplay::Long), 1, "1 inch"},
    });
    EXPECT_EQ(orvane::unit_suffix("pound"), "lb");
    // The lookup is case-sensitive, and a name it does not know comes back unchanged as its own
    // suffix.
    EXPECT_EQ(orvane::unit_suffix("Pound"), "Pound");
}

// Non-finite values print as the original platform's fixed text: "NaN" (never negative) and
// "inf" with a minus sign when negative, styled like any number.
TEST(NumberFormat, NonFiniteValues) {
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Symbols, suffixes and accounting brackets still apply here, but fraction digits do not:
    // infinity in dollars is $inf, without .00. Infinity takes the plural unit name.
    expect_all({
        {kDecimal, nan, "NaN"},
        {kDecimal, -nan, "NaN"},
        {kDecimal, inf, "inf"},
        {kDecimal, -inf, "-inf"},
        {NumberFormat::percent(), -inf, "-inf%"},
        {kUsd.accounting(true), -inf, "($inf)"},
        {kUsd, nan, "$NaN"},
        {kKilogram.unit_display(UnitDisplay::Long), inf, "inf kilograms"},
    });
}

TEST(NumberFormat, HugeFractionDigitRequestsStayExact) {
    const NumberFormat wide = kDecimal.minimum_fraction_digits(255).maximum_fraction_digits(255);
    const std::string tenth = wide.format(0.1);
    // Two characters for the leading 0. and then 255 fraction digits. The double nearest 0.1 has
    // 55 exact decimals, so the rest are zeros.
    ASSERT_EQ(tenth.size(), 2u + 255u);
    EXPECT_TRUE(tenth.starts_with("0.1000000000000000055511151231257827"));  // the binary value, exactly
    const std::string largest = wide.format(std::numeric_limits<double>::max());
    // The first of the 309 digits is not preceded by a comma, which leaves 308 / 3 = 102 commas.
    EXPECT_EQ(largest.size(), 309u + 102u + 1u + 255u);  // 309 digits, 102 commas, ".", 255 zeros
    EXPECT_TRUE(largest.starts_with("179,769,313,486,231,570,"));
    EXPECT_EQ(wide.format(-std::numeric_limits<double>::max()).size(), largest.size() + 1);
    // A large maximum with no minimum trims back to the shortest exact text.
    EXPECT_EQ(kDecimal.maximum_fraction_digits(255).format(0.5), "0.5");
    // The smallest positive double, about 4.9e-324, is far below half of the last printable digit,
    // so it rounds to zero; its negative below keeps the sign.
    EXPECT_EQ(kDecimal.maximum_fraction_digits(255).format(std::ldexp(1.0, -1074)), "0");  // below 1e-255
    EXPECT_EQ(kDecimal.maximum_fraction_digits(255).format(-std::ldexp(1.0, -1074)), "-0");
}

TEST(NumberFormat, ConstructorsSettersAndEquality) {
    const NumberFormat usd = NumberFormat::for_currency("USD");
    EXPECT_EQ(usd.style(), NumberStyle::Currency);
    EXPECT_EQ(usd.currency(), ui::SharedString("USD"));
    EXPECT_FALSE(usd.unit().has_value());
    EXPECT_EQ(usd.unit_display(), UnitDisplay::Short);
    // The two digits used for money are a default applied when formatting, not a stored setting:
    // the getters stay empty although this format prints $1.00.
    EXPECT_FALSE(usd.minimum_fraction_digits().has_value());
    EXPECT_FALSE(usd.maximum_fraction_digits().has_value());
    EXPECT_FALSE(usd.accounting());
    EXPECT_TRUE(usd.use_grouping());
    EXPECT_EQ(NumberFormat::for_unit("MB").unit(), ui::SharedString("MB"));
    EXPECT_EQ(NumberFormat::percent().style(), NumberStyle::Percent);

    EXPECT_EQ(usd, NumberFormat::for_currency(std::string("USD")));
    EXPECT_NE(usd, NumberFormat::for_currency("EUR"));
    EXPECT_NE(usd, usd.accounting(true));
    EXPECT_EQ(usd.accounting(true).accounting(false), usd);
    // Three is also the default maximum for decimals, as 0.12345 printing 0.123 shows. Equality
    // therefore compares the stored settings and not the text they lead to.
    EXPECT_NE(NumberFormat::decimal(),
              NumberFormat::decimal().maximum_fraction_digits(3));  // set differs from unset
    EXPECT_EQ(NumberFormat(), NumberFormat::decimal());
    EXPECT_EQ(orvane::format(usd, 1), "$1.00");
}

// The currency and unit setters change their own field and keep every other one.
TEST(NumberFormat, CurrencyAndUnitSettersKeepTheOtherFields) {
    // The currency is set last, so a setter that reset other fields would show up in the output.
    // Both digit limits must be 0, because lowering only the maximum would leave the money minimum
    // of 2 in force.
    const NumberFormat accounting = kUsd.accounting(true)
                                        .use_grouping(false)
                                        .minimum_fraction_digits(0)
                                        .maximum_fraction_digits(0)
                                        .currency("EUR");
    EXPECT_EQ(accounting.format(-1234), "(\u20AC1234)");
    EXPECT_EQ(accounting.style(), NumberStyle::Currency);

    // Again the setter under test comes last. The minimum of 1 turns 2 into 2.0, and the long
    // display, kept from before, appends a plain s to MB.
    const NumberFormat disk = kKilogram.unit_display(UnitDisplay::Long).minimum_fraction_digits(1).unit("MB");
    EXPECT_EQ(disk.format(2), "2.0 MBs");
    // On a decimal format the setter only records the unit; the style is the caller's to change.
    EXPECT_EQ(kDecimal.unit("MB").style(), NumberStyle::Decimal);
}

}  // namespace
