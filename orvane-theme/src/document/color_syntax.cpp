// Colour strings of theme documents: #RGB, #RGBA, #RRGGBB, #RRGGBBAA and oklch(L C H [/ A]).

#include <array>
#include <charconv>
#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "document/document_core.hpp"
#include "orvane/color_math.hpp"
#include "ui/text/utf8.hpp"

namespace orvane::document_core {

namespace {

constexpr std::string_view no_notation = "expected oklch(...), oklcha(...) or #hex";

// Byte length of the white-space character starting at `text[i]`, or 0.
std::size_t white_space_at(std::string_view text, std::size_t i) {
    // Decodes a whole UTF-8 character, so white space of several bytes is recognised too, and the
    // length lets the caller step over all of it.
    const ui::text::Decoded d = ui::text::decode_utf8(text, i);
    return ui::text::is_white_space(d.ch) ? d.length : 0;
}

// A decimal number: optional sign, digits with an optional fraction (either side may be empty but
// not both), an optional exponent; or the words for infinity and not-a-number. Rounded to float;
// overflow gives an infinity and underflow zero.
bool parse_decimal(std::string_view s, float& out) {
    std::size_t i = 0;
    bool negative = false;
    // Takes one sign at most: in "+-1" the second sign stays in the body, no digit is found there
    // and the text is refused.
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
    const std::string_view body = s.substr(i);
    // Setting bit 0x20 lowers an ASCII letter, so "INF" matches "inf". The second argument must
    // already be in lower case.
    const auto lower_equals = [](std::string_view a, std::string_view word) {
        if (a.size() != word.size()) return false;
        for (std::size_t k = 0; k < a.size(); ++k)
            if ((a[k] | 0x20) != word[k]) return false;
        return true;
    };
    if (lower_equals(body, "inf") || lower_equals(body, "infinity")) {
        out = negative ? -std::numeric_limits<float>::infinity() : std::numeric_limits<float>::infinity();
        return true;
    }
    if (lower_equals(body, "nan")) {
        out = std::numeric_limits<float>::quiet_NaN();
        return true;
    }
    // Check the grammar ourselves: from_chars would also take forms the notation does not allow.
    std::size_t k = 0, digits = 0;
    // The power of ten of the first non-zero digit, needed only to tell overflow from underflow
    // later. It starts at -1, so "250" ends at 2, while the two zeros after the point in "0.004"
    // bring it to -3.
    long long lead_exponent = -1;
    bool nonzero = false;
    while (k < body.size() && body[k] >= '0' && body[k] <= '9') {
        if (nonzero || body[k] != '0') {
            nonzero = true;
            ++lead_exponent;
        }
        ++k, ++digits;
    }
    if (k < body.size() && body[k] == '.') {
        ++k;
        while (k < body.size() && body[k] >= '0' && body[k] <= '9') {
            if (!nonzero) {
                if (body[k] != '0')
                    nonzero = true;
                else
                    --lead_exponent;
            }
            ++k, ++digits;
        }
    }
    // Refuses an empty text, a lone sign and a lone point.
    if (digits == 0) return false;
    if (k < body.size() && (body[k] == 'e' || body[k] == 'E')) {
        ++k;
        bool negative_exp = false;
        if (k < body.size() && (body[k] == '+' || body[k] == '-')) negative_exp = body[k++] == '-';
        const std::size_t exp_start = k;
        long long exp = 0;
        while (k < body.size() && body[k] >= '0' && body[k] <= '9') {
            // Stops growing once it reaches 100000, so it stays below one million and a long run
            // of digits cannot overflow it; the remaining digits are still consumed.
            if (exp < 100000) exp = exp * 10 + (body[k] - '0');
            ++k;
        }
        // An exponent mark needs at least one digit, so "1e" and "1e+" are refused.
        if (k == exp_start) return false;
        lead_exponent += negative_exp ? -exp : exp;
    }
    if (k != body.size()) return false;
    float value = 0;
    // from_chars takes no leading '+'; the sign is applied afterwards.
    const auto r = std::from_chars(body.data(), body.data() + body.size(), value);
    if (r.ec == std::errc::result_out_of_range) {
        // from_chars gives the same code for too large and too small and leaves the value unset,
        // so the exponent decides: "1e60" has 60 and becomes infinity, "1e-60" has -60 and becomes
        // zero.
        value = nonzero && lead_exponent > 0 ? std::numeric_limits<float>::infinity() : 0.0f;
    } else if (r.ec != std::errc{} || r.ptr != body.data() + body.size()) {
        return false;
    }
    out = negative ? -value : value;
    return true;
}

// Fills the error and returns false in every case, so a caller can report and leave in one
// statement.
bool fail(ThemeDocumentError::Color& error, std::string_view path, std::string_view value,
          std::string detail) {
    error = ThemeDocumentError::Color{std::string(path), std::string(value), std::move(detail)};
    return false;
}

}  // namespace

bool parse_color(std::string_view path, std::string_view text, ui::Hsla& out,
                 ThemeDocumentError::Color& error) {
    // Errors carry this trimmed text, not the text as it stood in the document.
    const std::string_view value = ui::text::trim_white_space(text);
    if (value.empty()) return fail(error, path, value, std::string(no_notation));

    if (value.front() == '#') {
        // White space after the sign is dropped as well, so "# fff" reads like "#fff".
        const std::string_view digits = ui::text::trim_white_space(value.substr(1));
        const std::size_t n = digits.size();
        if (n != 3 && n != 4 && n != 6 && n != 8)
            return fail(error, path, value, "hex is #RGB, #RGBA, #RRGGBB or #RRGGBBAA");
        std::array<int, 8> d{};
        for (std::size_t i = 0; i < n; ++i) {
            const char c = digits[i];
            if (c >= '0' && c <= '9')
                d[i] = c - '0';
            else if (c >= 'a' && c <= 'f')
                d[i] = c - 'a' + 10;
            else if (c >= 'A' && c <= 'F')
                d[i] = c - 'A' + 10;
            else
                return fail(error, path, value, "hex digit is not 0-9A-F");
        }
        // Alpha starts at 255, so the forms without alpha digits come out opaque.
        std::array<int, 4> ch{0, 0, 0, 255};
        if (n <= 4) {
            // Times 17 doubles a hex digit: f is 15 and gives 255, 8 gives 136, which is 0x88.
            for (std::size_t i = 0; i < n; ++i) ch[i] = d[i] * 17;
        } else {
            // Two digits make one channel: "80" gives 8 * 16 + 0 = 128. Six digits fill three
            // channels and leave alpha alone.
            for (std::size_t i = 0; i < n / 2; ++i) ch[i] = d[2 * i] * 16 + d[2 * i + 1];
        }
        out = srgb_to_hsla(Srgb{static_cast<float>(ch[0]) / 255.0f, static_cast<float>(ch[1]) / 255.0f,
                                static_cast<float>(ch[2]) / 255.0f},
                           static_cast<float>(ch[3]) / 255.0f);
        return true;
    }

    // Both names take the same arguments, with or without alpha. The match is case-sensitive,
    // unlike the hex digits, and empty brackets fail later for having too few numbers.
    for (const std::string_view prefix : {std::string_view("oklch("), std::string_view("oklcha(")}) {
        if (value.size() > prefix.size() && value.starts_with(prefix) && value.ends_with(')'))
            return parse_oklch_args(
                path, value, value.substr(prefix.size(), value.size() - prefix.size() - 1), out, error);
    }
    return fail(error, path, value, std::string(no_notation));
}

// Since the slash only separates, "0.7 0.1 200 / 0.5" and "0.7 0.1 200 0.5" give the same colour.
bool parse_oklch_args(std::string_view path, std::string_view value, std::string_view args, ui::Hsla& out,
                      ThemeDocumentError::Color& error) {
    // Tokens are runs of anything but white space and "/", which is only a separator.
    std::array<std::string_view, 4> tokens;
    std::size_t count = 0;
    std::size_t i = 0;
    while (i < args.size()) {
        std::size_t ws = 0;
        if (args[i] == '/' || (ws = white_space_at(args, i)) != 0) {
            // A slash leaves ws at 0 and is one byte long; white space is skipped by its full
            // length, so the scan never stops inside a character.
            i += ws ? ws : 1;
            continue;
        }
        const std::size_t start = i;
        while (i < args.size() && args[i] != '/' && white_space_at(args, i) == 0) ++i;
        // Checked before storing, so a fifth token is refused instead of running past the array.
        if (count == tokens.size()) return fail(error, path, value, "oklch takes L C H, optionally / alpha");
        tokens[count++] = args.substr(start, i - start);
    }
    if (count < 3) return fail(error, path, value, "oklch takes L C H, optionally / alpha");
    // The alpha of 1 stays in place when only three numbers are given.
    std::array<float, 4> v{0, 0, 0, 1};
    for (std::size_t k = 0; k < count; ++k)
        if (!parse_oklch_number(path, value, tokens[k], k == 0, v[k], error)) return false;
    out = oklch_alpha(v[0], v[1], v[2], v[3]);
    return true;
}

bool parse_oklch_number(std::string_view path, std::string_view value, std::string_view token,
                        bool is_lightness, float& out, ThemeDocumentError::Color& error) {
    // Looked up on the whole token, because the signs are stripped before the number is parsed.
    // However many there are, the value is divided by 100 once; a lone "%" leaves an empty number
    // and fails.
    const bool percent = token.ends_with('%');
    std::string_view number = token;
    while (number.ends_with('%')) number.remove_suffix(1);
    float v = 0;
    // parse_decimal accepts infinity and not-a-number, and overflow also gives an infinity, so the
    // finite test is what keeps them out of a colour.
    if (!parse_decimal(number, v) || !std::isfinite(v))
        return fail(error, path, value, fmt::format("cannot parse {} as a finite number", quote_text(token)));
    // "70%" becomes 0.7 in any position. A bare lightness above 1 is also taken as a percentage,
    // so 70 gives 0.7 while 1 stays 1; a bare hue of 200 stays 200.
    if (percent || (is_lightness && v > 1.0f)) v /= 100.0f;
    out = v;
    return true;
}

}  // namespace orvane::document_core
