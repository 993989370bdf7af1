/*
 * Splits, parses and lower-cases UTF-8 text that comes from outside the program. Splitting and
 * scalar walking step through the input with decode_utf8 and hand back views into the caller's
 * text, so that text must outlive the results. The number parsers check the spelling first and
 * leave the conversion to std::from_chars, then insist that it consumed the whole input. Failure
 * is reported through an empty optional or, in lower-casing, by giving the input back.
 */
#include "text_util.hpp"

#include <charconv>
#include <cmath>
#include <limits>

#include <unicode/casemap.h>
#include <unicode/utypes.h>

#include "ui/text/utf8.hpp"

namespace gallery::text {
namespace {

// True for an empty view, so a caller that needs at least one digit has to test for emptiness
// itself.
bool all_digits(std::string_view s) noexcept {
    for (char c : s) {
        if (c < '0' || c > '9') return false;
    }
    return true;
}

// The decimal grammar, checked before from_chars (which would also take "inf", "nan" and hex forms).
bool is_decimal(std::string_view s) noexcept {
    if (!s.empty() && (s.front() == '+' || s.front() == '-')) s.remove_prefix(1);
    const std::size_t e = s.find_first_of("eE");
    // Without an exponent mark e is npos and the mantissa is the whole text; "1.5e3" gives
    // mantissa "1.5" and exponent "3".
    std::string_view mantissa = s.substr(0, e);
    if (e != std::string_view::npos) {
        std::string_view exponent = s.substr(e + 1);
        if (!exponent.empty() && (exponent.front() == '+' || exponent.front() == '-')) exponent.remove_prefix(1);
        // Refuses "1e" and "1e+", where all_digits alone would accept the empty rest.
        if (exponent.empty() || !all_digits(exponent)) return false;
    }
    const std::size_t dot = mantissa.find('.');
    const std::string_view whole = mantissa.substr(0, dot);
    const std::string_view fraction = dot == std::string_view::npos ? std::string_view{} : mantissa.substr(dot + 1);
    // "5." and ".5" pass because one side may be empty, "." fails on the size sum, and in "1.2.3"
    // the second dot lands in the fraction and fails the digit test.
    return all_digits(whole) && all_digits(fraction) && whole.size() + fraction.size() > 0;
}

}  // namespace

std::vector<std::string_view> split_white_space(std::string_view text) {
    std::vector<std::string_view> pieces;
    std::size_t i = 0, start = std::string_view::npos;
    while (i < text.size()) {
        const std::size_t at = i;
        const ui::text::Decoded c = ui::text::decode_utf8(text, i);
        i += c.length;
        const bool space = ui::text::is_white_space(c.ch);
        // start is npos between pieces, so the second space of a run pushes nothing and "a  b"
        // gives two pieces.
        if (space && start != std::string_view::npos) {
            pieces.push_back(text.substr(start, at - start));
            start = std::string_view::npos;
        } else if (!space && start == std::string_view::npos) {
            start = at;
        }
    }
    if (start != std::string_view::npos) pieces.push_back(text.substr(start));
    return pieces;
}

std::optional<float> parse_decimal_f32(std::string_view text) noexcept {
    if (!is_decimal(text)) return std::nullopt;
    // from_chars accepts a leading minus but not a plus; front() is valid because is_decimal
    // refuses empty text.
    if (text.front() == '+') text.remove_prefix(1);
    const char* first = text.data();
    const char* last = text.data() + text.size();
    float value = 0;
    auto [end, ec] = std::from_chars(first, last, value);
    if (ec == std::errc::result_out_of_range) {
        // Tell underflow (reads as zero) from overflow (not a number) through the double reading.
        double wide = 0;
        auto [wend, wec] = std::from_chars(first, last, wide);
        // "1e39" fits a double but exceeds the largest float, about 3.4e38, so it is refused here.
        if (wec != std::errc{} || wend != last || std::fabs(wide) > std::numeric_limits<float>::max()) {
            return std::nullopt;
        }
        value = static_cast<float>(wide);
        end = last;
        ec = {};
    }
    if (ec != std::errc{} || end != last || !std::isfinite(value)) return std::nullopt;
    return value;
}

std::optional<std::uint64_t> parse_unsigned_u64(std::string_view text) noexcept {
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    // Emptiness is tested after the sign is removed, so a lone "+" is refused too.
    if (text.empty() || !all_digits(text)) return std::nullopt;
    std::uint64_t value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::string to_lower(std::string_view text) {
    bool ascii = true;
    for (char c : text) {
        if (static_cast<unsigned char>(c) >= 0x80) {
            ascii = false;
            break;
        }
    }
    std::string out(text);
    if (ascii) {
        for (char& c : out) {
            if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        }
        return out;
    }
    if (!ui::text::is_valid_utf8(text)) return out;
    // Lower-casing can grow the text (U+0130 becomes three bytes); ask ICU for the size it needs.
    UErrorCode status = U_ZERO_ERROR;
    const auto in_len = static_cast<int32_t>(text.size());
    int32_t needed = icu::CaseMap::utf8ToLower("", 0, text.data(), in_len, nullptr, 0, nullptr, status);
    if (status != U_BUFFER_OVERFLOW_ERROR && U_FAILURE(status)) return out;
    out.assign(static_cast<std::size_t>(needed), '\0');
    // The sizing call normally ends in U_BUFFER_OVERFLOW_ERROR, and ICU functions do nothing when
    // entered with a failure status, so it must be cleared before the real call.
    status = U_ZERO_ERROR;
    needed = icu::CaseMap::utf8ToLower("", 0, text.data(), in_len, out.data(), needed, nullptr, status);
    // out has already been overwritten by now, so the fallback is copied from the input.
    if (U_FAILURE(status)) return std::string(text);
    out.resize(static_cast<std::size_t>(needed));
    return out;
}

std::vector<Scalar> scalars(std::string_view text) {
    std::vector<Scalar> out;
    std::size_t i = 0;
    while (i < text.size()) {
        const ui::text::Decoded c = ui::text::decode_utf8(text, i);
        out.push_back({c.ch, text.substr(i, c.length)});
        i += c.length;
    }
    return out;
}

}  // namespace gallery::text
