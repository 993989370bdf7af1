#pragma once
// Small text helpers for outside input (environment values, request files): UTF-8 checks, Unicode
// white space, and the decimal number grammar the options and requests use.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace gallery::text {

// True when `bytes` is well-formed UTF-8 (no overlong forms, surrogates or values past U+10FFFF).
bool is_utf8(std::string_view bytes) noexcept;

// The Unicode White_Space property.
bool is_white_space(char32_t c) noexcept;

// `text` without leading and trailing Unicode white space.
std::string_view trim(std::string_view text) noexcept;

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
