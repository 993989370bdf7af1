/*
 * Parses JSON text in one forward pass: typed reads share one byte position and write into the
 * caller's variables. A record read handles brackets, keys and commas itself and calls back for
 * each value, and that callback may read nested records with the same reader. Helpers return false
 * on failure and callers pass that up, so the first message and its position survive. Keys,
 * enumeration words and strings quoted in messages share one scratch buffer, whose content has to
 * be used before the next read. After the root value, finish() has to run to reject leftover text.
 */
#include "document/json_reader.hpp"

#include "orvane/theme/document.hpp"

#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

#include <fmt/format.h>

#include "ui/text/utf8.hpp"

namespace orvane::json {

namespace {

bool is_ws(int c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}
// Takes an int so that the -1 peek() gives at the end of the text can be passed in and is simply
// not a digit.
bool is_digit(int c) {
    return c >= '0' && c <= '9';
}

int hex_value(int c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The returned view points into `words`, not at `w`, so it survives the scratch buffer being
// overwritten. A miss sets `index` to words.size(), which is what callers test.
std::string_view find_word(std::span<const std::string_view> words, std::string_view w, std::size_t& index) {
    for (std::size_t i = 0; i < words.size(); ++i) {
        if (words[i] == w) {
            index = i;
            return words[i];
        }
    }
    index = words.size();
    return {};
}

}  // namespace

std::string list_names(std::span<const std::string_view> names) {
    switch (names.size()) {
        case 0:
            return "there are no fields";
        case 1:
            return fmt::format("`{}`", names[0]);
        case 2:
            return fmt::format("`{}` or `{}`", names[0], names[1]);
        default:
            break;
    }
    std::string out = "one of ";
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (i) out += ", ";
        out += '`';
        out += names[i];
        out += '`';
    }
    return out;
}

// Takes digits and exponent from scientific output and places the point by hand: 1500 is 1.5e+03,
// so digits "15" and exponent 3 give four integer digits and "1500.0". The value must be finite,
// since the code relies on finding an 'e'.
std::string render_float(double value) {
    // Positional notation with the shortest digits that round-trip, and always a decimal point.
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific);
    std::string_view sci(buf, static_cast<std::size_t>(r.ptr - buf));
    std::string out;
    if (!sci.empty() && sci.front() == '-') {
        out += '-';
        sci.remove_prefix(1);
    }
    const std::size_t e = sci.find('e');
    std::string digits;
    for (char c : sci.substr(0, e))
        if (c != '.') digits += c;
    int exponent = 0;
    // from_chars accepts a minus sign but no plus, so a '+' is stepped over first.
    std::from_chars(sci.data() + e + 1 + (sci[e + 1] == '+'), sci.data() + sci.size(), exponent);
    const int int_digits = exponent + 1;  // digits before the point
    if (int_digits <= 0) {
        out += "0.";
        out.append(static_cast<std::size_t>(-int_digits), '0');
        out += digits;
    } else if (static_cast<std::size_t>(int_digits) >= digits.size()) {
        out += digits;
        out.append(static_cast<std::size_t>(int_digits) - digits.size(), '0');
        out += ".0";
    } else {
        out += digits.substr(0, static_cast<std::size_t>(int_digits));
        out += '.';
        out += digits.substr(static_cast<std::size_t>(int_digits));
    }
    return out;
}

// ---- positions and errors ----

bool Reader::fail_at(std::string message, std::size_t offset) {
    if (failed_) return false;
    failed_ = true;
    std::size_t line = 1, line_start = 0;
    for (std::size_t i = 0; i < offset; ++i) {
        if (text_[i] == '\n') {
            ++line;
            line_start = i + 1;
        }
    }
    error_ = Error{std::move(message), line, offset - line_start};
    return false;
}

bool Reader::fail(std::string message) {
    return fail_at(std::move(message), pos_);
}

bool Reader::fail_peek(std::string message) {
    return fail_at(std::move(message), pos_ < text_.size() ? pos_ + 1 : text_.size());
}

// Returns the byte ahead without consuming it, or -1 at the end, so callers can branch on it and
// still report its position.
int Reader::skip_ws() noexcept {
    while (pos_ < text_.size() && is_ws(static_cast<unsigned char>(text_[pos_]))) ++pos_;
    return peek();
}

// The budget starts at 128 and the step that would reach 0 fails, so 127 levels can be open at
// once. A failed step gives its unit back because the caller then returns without calling leave().
bool Reader::enter() {
    if (--depth_left_ == 0) {
        ++depth_left_;
        return fail_peek("recursion limit exceeded");
    }
    return true;
}

bool Reader::read_ident(std::string_view rest) {
    for (char expected : rest) {
        if (pos_ >= text_.size()) return fail("EOF while parsing a value");
        if (text_[pos_++] != expected) return fail("expected ident");
    }
    return true;
}

bool Reader::expect_colon() {
    const int c = skip_ws();
    if (c == ':') {
        ++pos_;
        return true;
    }
    return fail_peek(c < 0 ? "EOF while parsing an object" : "expected `:`");
}

// After an 'n' the rest must be "ull" or the read fails. At the end of the text it returns true
// with `is_null` false, leaving the EOF error to the read that follows.
bool Reader::read_null(bool& is_null) {
    is_null = skip_ws() == 'n';
    if (!is_null) return true;
    ++pos_;
    return read_ident("ull");
}

// ---- strings ----

bool Reader::read_hex4(std::uint32_t& out) {
    // pos_ never exceeds the size, so the unsigned subtraction can't wrap. Moving to the end first
    // places the error there, not at the start of the cut-off escape.
    if (text_.size() - pos_ < 4) {
        pos_ = text_.size();
        return fail("EOF while parsing a string");
    }
    out = 0;
    for (int i = 0; i < 4; ++i) {
        const int v = hex_value(static_cast<unsigned char>(text_[pos_++]));
        if (v < 0) return fail("invalid escape");
        out = out * 16 + static_cast<std::uint32_t>(v);
    }
    return true;
}

// After the opening quote; leaves the position after the closing quote.
bool Reader::read_string_body(std::string& out) {
    out.clear();
    for (;;) {
        const std::size_t start = pos_;
        // Plain ASCII is appended as one run. The scan stops at a quote, a backslash, a control
        // byte or a non-ASCII byte, each handled below.
        while (pos_ < text_.size()) {
            const auto c = static_cast<unsigned char>(text_[pos_]);
            if (c == '"' || c == '\\' || c < 0x20 || c >= 0x80) break;
            ++pos_;
        }
        out.append(text_.data() + start, pos_ - start);
        if (pos_ >= text_.size()) return fail("EOF while parsing a string");
        const auto c = static_cast<unsigned char>(text_[pos_]);
        if (c == '"') {
            ++pos_;
            return true;
        }
        if (c < 0x20) {
            ++pos_;
            return fail("control character (\\u0000-\\u001F) found while parsing a string");
        }
        if (c >= 0x80) {
            const std::size_t n = ui::text::utf8_sequence_length(text_, pos_);
            if (n == 0) {
                ++pos_;
                return fail("invalid unicode code point");
            }
            out.append(text_.data() + pos_, n);
            pos_ += n;
            continue;
        }
        // An escape.
        ++pos_;
        if (pos_ >= text_.size()) return fail("EOF while parsing a string");
        const char e = text_[pos_++];
        switch (e) {
            case '"':
                out += '"';
                break;
            case '\\':
                out += '\\';
                break;
            case '/':
                out += '/';
                break;
            case 'b':
                out += '\b';
                break;
            case 'f':
                out += '\f';
                break;
            case 'n':
                out += '\n';
                break;
            case 'r':
                out += '\r';
                break;
            case 't':
                out += '\t';
                break;
            case 'u': {
                std::uint32_t n1 = 0;
                if (!read_hex4(n1)) return false;
                if (n1 >= 0xDC00 && n1 <= 0xDFFF) return fail("lone leading surrogate in hex escape");
                if (n1 >= 0xD800 && n1 <= 0xDBFF) {
                    if (pos_ >= text_.size()) return fail("EOF while parsing a string");
                    if (text_[pos_] != '\\') {
                        ++pos_;
                        return fail("unexpected end of hex escape");
                    }
                    ++pos_;
                    if (pos_ >= text_.size()) return fail("EOF while parsing a string");
                    if (text_[pos_] != 'u') {
                        ++pos_;
                        return fail("unexpected end of hex escape");
                    }
                    ++pos_;
                    std::uint32_t n2 = 0;
                    if (!read_hex4(n2)) return false;
                    if (n2 < 0xDC00 || n2 > 0xDFFF) return fail("lone leading surrogate in hex escape");
                    // Each half carries 10 bits: D83D and DE00 give ((0x3D << 10) | 0x200) +
                    // 0x10000 = 0x1F600.
                    n1 = (((n1 - 0xD800) << 10) | (n2 - 0xDC00)) + 0x10000;
                }
                ui::text::append_utf8(out, n1);
                break;
            }
            default:
                return fail("invalid escape");
        }
    }
}

bool Reader::read_string(std::string& out, std::string_view expected) {
    const int c = skip_ws();
    if (c < 0) return fail_peek("EOF while parsing a value");
    if (c != '"') return invalid_type(expected);
    ++pos_;
    return read_string_body(out);
}

// ---- numbers ----

// After an optional '-': integer part, fraction, exponent. Integers that fit stay exact.
bool Reader::read_number(bool positive, Number& out) {
    // The caller has already consumed a '-', so the token starts one byte back; from_chars below
    // needs the sign in its range.
    const std::size_t start = positive ? pos_ : pos_ - 1;
    if (pos_ >= text_.size()) return fail("EOF while parsing a value");
    const int first = static_cast<unsigned char>(text_[pos_++]);
    if (!is_digit(first)) return fail("invalid number");
    bool overflow = false;
    std::uint64_t significand = static_cast<std::uint64_t>(first - '0');
    // A leading zero has to stand alone before the point or exponent: 0 and 0.5 pass, 01 fails.
    if (first == '0') {
        if (is_digit(peek())) return fail_peek("invalid number");
    } else {
        while (is_digit(peek())) {
            const auto d = static_cast<std::uint64_t>(text_[pos_] - '0');
            // Tests before multiplying, so the sum never wraps: after 1844674407370955161 a digit
            // 5 still fits and a 6 doesn't. On overflow the remaining digits are still consumed
            // and the number is read as a double.
            if (!overflow && significand > (std::numeric_limits<std::uint64_t>::max() - d) / 10)
                overflow = true;
            if (!overflow) significand = significand * 10 + d;
            ++pos_;
        }
    }
    bool is_float = overflow;
    // Decimal exponent of the leading significant digit, to tell overflow from underflow.
    long long lead_exponent = 0;
    bool nonzero = false;
    {
        // Leading zeros don't count: 250 gives exponent 2. A bare 0 gives -1, which the fraction
        // loop lowers for each further zero, so 0.0042 ends at -3.
        std::size_t i = positive ? start : start + 1;
        std::size_t int_digits = 0;
        for (; i < pos_; ++i) {
            if (!nonzero && text_[i] == '0') continue;
            nonzero = true;
            ++int_digits;
        }
        lead_exponent = static_cast<long long>(int_digits) - 1;
    }
    if (peek() == '.') {
        is_float = true;
        ++pos_;
        const std::size_t frac_start = pos_;
        while (is_digit(peek())) {
            if (!nonzero) {
                if (text_[pos_] != '0')
                    nonzero = true;
                else
                    --lead_exponent;
            }
            ++pos_;
        }
        if (!nonzero) lead_exponent = 0;
        if (pos_ == frac_start)
            return peek() < 0 ? fail_peek("EOF while parsing a value") : fail_peek("invalid number");
    }
    if (peek() == 'e' || peek() == 'E') {
        is_float = true;
        ++pos_;
        bool negative_exp = false;
        if (peek() == '+' || peek() == '-') negative_exp = text_[pos_++] == '-';
        if (pos_ >= text_.size()) return fail("EOF while parsing a value");
        if (!is_digit(peek())) {
            ++pos_;
            return fail("invalid number");
        }
        long long exp = 0;
        while (is_digit(peek())) {
            // Stops growing once it has six digits, so a very long exponent can't overflow `exp`,
            // while its digits are still consumed.
            if (exp < 100000) exp = exp * 10 + (text_[pos_] - '0');
            ++pos_;
        }
        lead_exponent += negative_exp ? -exp : exp;
    }
    if (!is_float) {
        if (positive) {
            out = Number{NumberKind::U64, significand, 0, 0};
        } else if (significand == 0 || significand > (std::uint64_t{1} << 63)) {
            // -0 becomes a double because an integer can't keep its sign. Magnitudes above 2^63
            // don't fit int64 and become doubles too.
            out = Number{NumberKind::F64, 0, 0, -static_cast<double>(significand)};
        } else {
            // Negated as unsigned, so that 2^63, which has no positive int64 form, still gives the
            // int64 minimum.
            out = Number{NumberKind::I64, 0, static_cast<std::int64_t>(0 - significand), 0};
        }
        return true;
    }
    double value = 0;
    const auto r = std::from_chars(text_.data() + start, text_.data() + pos_, value);
    // from_chars reports overflow and underflow with the same error, so the decimal exponent
    // decides: 1e400 fails, while 1e-400 becomes zero with its sign kept.
    if (r.ec == std::errc::result_out_of_range) {
        if (nonzero && lead_exponent > 0) return fail("number out of range");
        value = positive ? 0.0 : -0.0;  // underflow reads as zero
    } else if (r.ec != std::errc{}) {
        return fail("invalid number");
    }
    out = Number{NumberKind::F64, 0, 0, value};
    return true;
}

bool Reader::read_number_value(Number& out, std::string_view expected) {
    const int c = skip_ws();
    if (c < 0) return fail_peek("EOF while parsing a value");
    if (c == '-') {
        ++pos_;
        return read_number(false, out);
    }
    if (is_digit(c)) return read_number(true, out);
    return invalid_type(expected);
}

// A number too large for a float isn't an error: 1e39 succeeds as infinity, whereas 1e400 already
// fails in read_number.
bool Reader::read_f32(float& out) {
    Number n;
    if (!read_number_value(n, "f32")) return false;
    double d = 0;
    switch (n.kind) {
        case NumberKind::U64:
            d = static_cast<double>(n.u);
            break;
        case NumberKind::I64:
            d = static_cast<double>(n.i);
            break;
        case NumberKind::F64:
            d = n.f;
            break;
    }
    // Round to the nearest float; beyond the float range (half an ulp above the largest) is infinite.
    constexpr double limit = 0x1.ffffffp127;
    if (std::fabs(d) >= limit)
        out = d > 0 ? std::numeric_limits<float>::infinity() : -std::numeric_limits<float>::infinity();
    else
        out = static_cast<float>(d);
    return true;
}

// The kind decides, not the value: 5.0 is refused as floating point although it is whole, and so
// are -0 and integers beyond uint64. The number is consumed first, so the error stands after it.
bool Reader::read_u64(std::uint64_t& out) {
    Number n;
    if (!read_number_value(n, "u64")) return false;
    switch (n.kind) {
        case NumberKind::U64:
            out = n.u;
            return true;
        case NumberKind::I64:
            return fail(fmt::format("invalid value: integer `{}`, expected u64", n.i));
        case NumberKind::F64:
            return fail(fmt::format("invalid type: floating point `{}`, expected u64", render_float(n.f)));
    }
    return false;
}

bool Reader::read_bool(bool& out) {
    const int c = skip_ws();
    if (c < 0) return fail_peek("EOF while parsing a value");
    if (c == 't' || c == 'f') {
        ++pos_;
        out = c == 't';
        return read_ident(out ? "rue" : "alse");
    }
    return invalid_type("a boolean");
}

// Consumes a scalar in full so that the message can quote it and stand after it. If the scalar is
// itself malformed, that syntax error is reported instead. Arrays and objects are named without
// being read. Returns false on every path.
bool Reader::invalid_type(std::string_view expected) {
    std::string found;
    switch (peek()) {
        case 'n':
            ++pos_;
            if (!read_ident("ull")) return false;
            found = "null";
            break;
        case 't':
            ++pos_;
            if (!read_ident("rue")) return false;
            found = "boolean `true`";
            break;
        case 'f':
            ++pos_;
            if (!read_ident("alse")) return false;
            found = "boolean `false`";
            break;
        case '-':
        case '0':
        case '1':
        case '2':
        case '3':
        case '4':
        case '5':
        case '6':
        case '7':
        case '8':
        case '9': {
            const bool positive = peek() != '-';
            if (!positive) ++pos_;
            Number n;
            if (!read_number(positive, n)) return false;
            switch (n.kind) {
                case NumberKind::U64:
                    found = fmt::format("integer `{}`", n.u);
                    break;
                case NumberKind::I64:
                    found = fmt::format("integer `{}`", n.i);
                    break;
                case NumberKind::F64:
                    found = fmt::format("floating point `{}`", render_float(n.f));
                    break;
            }
            break;
        }
        case '"':
            ++pos_;
            if (!read_string_body(scratch_)) return false;
            found = "string " + quote_text(scratch_);
            break;
        case '[':
            found = "sequence";
            break;
        case '{':
            found = "map";
            break;
        default:
            return fail_peek("expected value");
    }
    return fail(fmt::format("invalid type: {}, expected {}", found, expected));
}

// ---- enumeration words ----

bool Reader::read_word(std::span<const std::string_view> words, std::size_t& out) {
    // Turns the word in scratch_ into an index in `out`; on a miss `out` equals words.size(),
    // which is no valid index.
    const auto lookup = [&]() {
        find_word(words, scratch_, out);
        if (out == words.size())
            return fail(fmt::format("unknown variant `{}`, expected {}", scratch_, list_names(words)));
        return true;
    };
    const int c = skip_ws();
    if (c < 0) return fail_peek("EOF while parsing a value");
    if (c == '"') {
        ++pos_;
        return read_string_body(scratch_) && lookup();
    }
    if (c != '{') return fail_peek("expected value");
    if (!enter()) return false;
    ++pos_;
    const int k = skip_ws();
    if (k < 0) return fail_peek("EOF while parsing a value");
    if (k != '"') return invalid_type("variant identifier");
    ++pos_;
    // The lookup has to run while scratch_ still holds the word, since invalid_type below may
    // overwrite it.
    if (!read_string_body(scratch_) || !lookup() || !expect_colon()) return false;
    // The word's value must be null ("unit").
    const int v = skip_ws();
    if (v < 0) return fail_peek("EOF while parsing a value");
    if (v != 'n') return invalid_type("unit");
    ++pos_;
    if (!read_ident("ull")) return false;
    leave();
    const int end = skip_ws();
    if (end == '}') {
        ++pos_;
        return true;
    }
    return fail(end < 0 ? "EOF while parsing an object" : "expected value");
}

// ---- records ----

bool Reader::read_record_impl(const Record& record, FieldFn field) {
    const int c = skip_ws();
    if (c < 0) return fail_peek("EOF while parsing a value");
    if (c != '{' && c != '[') return invalid_type(fmt::format("struct {}", record.name));
    const bool array_form = c == '[';
    if (!enter()) return false;
    ++pos_;
    // One bit per key, so a record can have at most 64 keys.
    std::uint64_t seen = 0;
    // Nested records read by the callback use the same flag, but settle and clear it before they
    // return, so their errors are not settled again here.
    pending_structural_ = false;
    const bool ok =
        array_form ? read_array_members(record, field, seen) : read_object_members(record, field, seen);
    leave();
    if (!ok) {
        if (pending_structural_) settle_after_record(array_form);
        return false;
    }
    // The member readers leave the closing bracket unread; it is consumed here, where surplus
    // array elements are refused too.
    return array_form ? end_array() : end_object();
}

// Holds the message back instead of recording it; the false return leads to settle_after_record,
// which picks the position and calls fail().
bool Reader::structural(std::string message) {
    if (failed_) return false;
    pending_structural_ = true;
    pending_message_ = std::move(message);
    return false;
}

// Errors about the record as a whole are placed after its closing bracket when that follows.
void Reader::settle_after_record(bool array_form) {
    pending_structural_ = false;
    // A missing field is noticed at the '}', so its error moves past it: `{"id":"a"}` gives column
    // 10. After an unknown or duplicate key a ':' normally follows, and the error stays before it.
    const int c = skip_ws();
    if (c == (array_form ? ']' : '}')) {
        ++pos_;
    } else if (array_form && c == ',') {
        ++pos_;
        skip_ws();
    }
    fail(std::move(pending_message_));
}

// `c` is updated when a comma is stepped over, so the caller goes on with the byte after it.
bool Reader::member_separator(int& c, bool& first, char close) {
    if (c == ',' && !first) {
        ++pos_;
        c = skip_ws();
    } else if (first) {
        first = false;
    } else {
        return fail_peek(fmt::format("expected `,` or `{}`", close));
    }
    if (c == close) return fail_peek("trailing comma");
    if (c < 0) return fail_peek("EOF while parsing a value");
    return true;
}

bool Reader::read_object_members(const Record& record, FieldFn field, std::uint64_t& seen) {
    bool first = true;
    for (;;) {
        int c = skip_ws();
        if (c == '}') break;
        if (c < 0) return fail_peek("EOF while parsing an object");
        if (!member_separator(c, first, '}')) return false;
        if (c != '"') return fail_peek("key must be a string");
        ++pos_;
        if (!read_string_body(scratch_)) return false;
        std::size_t index = 0;
        const std::string_view key = find_word(record.keys, scratch_, index);
        if (index == record.keys.size())
            return structural(
                fmt::format("unknown field `{}`, expected {}", scratch_, list_names(record.keys)));
        const std::uint64_t bit = std::uint64_t{1} << index;
        if (seen & bit) return structural(fmt::format("duplicate field `{}`", key));
        seen |= bit;
        // The callback's reads may overwrite scratch_, so the key has to be reduced to an index
        // before this point.
        if (!expect_colon() || !field(index)) return false;
    }
    // Runs with the '}' still unread. Keys are checked in declared order, so when several are
    // missing only the first is named.
    for (std::size_t i = 0; i < record.keys.size(); ++i) {
        const std::uint64_t bit = std::uint64_t{1} << i;
        if ((record.required & bit) && !(seen & bit))
            return structural(fmt::format("missing field `{}`", record.keys[i]));
    }
    return true;
}

// Position i stands for key i, so reordering record.keys changes what an array document means.
// `required` isn't consulted: short_array_ok alone decides whether a short array, even an empty
// one, is accepted.
bool Reader::read_array_members(const Record& record, FieldFn field, std::uint64_t& seen) {
    bool first = true;
    for (std::size_t i = 0; i < record.keys.size(); ++i) {
        int c = skip_ws();
        if (c == ']') {
            if (record.short_array_ok) return true;
            return structural(fmt::format("invalid length {}, expected struct {} with {} elements", i,
                                          record.name, record.keys.size()));
        }
        if (c < 0) return fail_peek("EOF while parsing a list");
        if (!member_separator(c, first, ']')) return false;
        seen |= std::uint64_t{1} << i;
        if (!field(i)) return false;
    }
    return true;
}

bool Reader::end_object() {
    const int c = skip_ws();
    if (c == '}') {
        ++pos_;
        return true;
    }
    if (c == ',') return fail_peek("trailing comma");
    return fail_peek(c < 0 ? "EOF while parsing an object" : "trailing characters");
}

// Elements beyond the last key end up here: `,]` is a trailing comma, and a comma before anything
// else gives "trailing characters".
bool Reader::end_array() {
    const int c = skip_ws();
    if (c == ']') {
        ++pos_;
        return true;
    }
    if (c == ',') {
        ++pos_;
        return fail_peek(skip_ws() == ']' ? "trailing comma" : "trailing characters");
    }
    return fail_peek(c < 0 ? "EOF while parsing a list" : "trailing characters");
}

// Fails without a new message if an error is already recorded, so a true result also means that no
// earlier read failed.
bool Reader::finish() {
    if (failed_) return false;
    if (skip_ws() >= 0) return fail_peek("trailing characters");
    return true;
}

}  // namespace orvane::json
