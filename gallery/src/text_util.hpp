#pragma once
// Small text helpers for outside input (environment values, request files): splitting at Unicode
// white space and the decimal number grammar the options and requests use. UTF-8 checks and
// trimming are ui/text/utf8.hpp's.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace gallery::text {

// The pieces of `text` between runs of Unicode white space; no empty pieces.
std::vector<std::string_view> split_white_space(std::string_view text);

// A decimal number as a 32-bit float: optional sign, digits with an optional fraction (at least one
// digit in all), optional power-of-ten suffix ("e3", "E-2"). Words such as "inf" or "NaN" and values
// beyond the float range are not numbers; values too small to represent read as zero.
std::optional<float> parse_decimal_f32(std::string_view text) noexcept;

// An unsigned 64-bit decimal: an optional "+" and then digits only; overflow is not a number.
std::optional<std::uint64_t> parse_unsigned_u64(std::string_view text) noexcept;

// Full Unicode lower-casing (context-sensitive where Unicode says so). Text that is not UTF-8 is
// returned unchanged.
std::string to_lower(std::string_view text);

// The Unicode scalar values of UTF-8 text, each with its bytes. Ill-formed bytes come out one at a
// time as U+FFFD so callers can walk any input.
struct Scalar {
    char32_t value;
    std::string_view bytes;
};
std::vector<Scalar> scalars(std::string_view text);

}  // namespace gallery::text
