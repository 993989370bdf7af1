// Field types, what a field accepts, and the constraint check of a value.

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

#include "orvane/components/input.hpp"
#include "ui/text/unicode.hpp"

namespace orvane {

std::string_view InputType::label() const noexcept { return name(); }

ui::Role InputType::a11y_role() const noexcept {
    switch (value_) {
        case Text: return ui::Role::TextInput;
        case Password: return ui::Role::PasswordInput;
        case Email: return ui::Role::EmailInput;
        case Number: return ui::Role::NumberInput;
        case Tel: return ui::Role::PhoneNumberInput;
        case Url: return ui::Role::UrlInput;
        case Search: return ui::Role::SearchInput;
    }
    return ui::Role::TextInput;
}

namespace input {

bool accepts_char(std::size_t len_chars, std::size_t selected_chars, char32_t ch, InputType type,
                  std::optional<std::size_t> max_length) noexcept {
    if (!type.accepts(ch)) return false;
    if (!max_length) return true;
    const std::size_t kept = len_chars > selected_chars ? len_chars - selected_chars : 0;
    return kept < *max_length;
}

bool state_accepts(const InputState& state, char32_t ch, InputType type,
                   std::optional<std::size_t> max_length) noexcept {
    const auto selection = state.selection();
    return accepts_char(state.char_count(), selection ? selection->end - selection->start : 0, ch, type, max_length);
}

std::string accepted_text(std::string_view text, const InputState& state, InputType type,
                          std::optional<std::size_t> max_length, bool multiline) {
    const auto selection = state.selection();
    std::size_t length = state.char_count();
    std::size_t replaced = selection ? selection->end - selection->start : 0;
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const ui::text::Decoded d = ui::text::decode_utf8(text, i);
        const std::string_view bytes = text.substr(i, d.length);
        i += d.length;
        // Controls are the Cc chars: U+0000 to U+001F and U+007F to U+009F.
        const bool control = d.ch < 0x20 || (d.ch >= 0x7F && d.ch <= 0x9F);
        const bool candidate = multiline && d.ch == NEWLINE ? true : !control;
        if (!candidate || !accepts_char(length, replaced, d.ch, type, max_length)) continue;
        if (d.ch == ui::text::REPLACEMENT_CHARACTER) {
            ui::text::append_utf8(out, d.ch);  // an invalid byte, or the char itself
        } else {
            out.append(bytes);
        }
        // The first char replaces the selection; the ones after it only add.
        length = length - replaced + 1;
        replaced = 0;
    }
    return out;
}

std::string pasted_text(std::string_view text, const InputState& state, InputType type,
                        std::optional<std::size_t> max_length, bool multiline) {
    // CR and LF bytes never stand inside a longer UTF-8 sequence.
    std::string lines;
    lines.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c != '\r' && c != '\n') {
            lines += c;
            continue;
        }
        lines += multiline ? '\n' : ' ';
        if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    }
    return accepted_text(lines, state, type, max_length, multiline);
}

namespace {

bool is_digit(char c) noexcept { return c >= '0' && c <= '9'; }

// A well-formed number a double cannot hold, which the parser reports without a value: an infinity of
// its sign when its magnitude lies past the largest double, else a zero of its sign.
double out_of_range(std::string_view s) noexcept {
    const bool negative = s.front() == '-';
    if (negative) s.remove_prefix(1);
    // The power of ten of the first non-zero digit, from the mantissa, then the exponent added.
    long long power = 0;
    bool nonzero = false, point = false;
    std::size_t i = 0;
    for (; i < s.size() && (is_digit(s[i]) || s[i] == '.'); ++i) {
        if (s[i] == '.') {
            point = true;
        } else if (!nonzero) {
            if (s[i] != '0') nonzero = true;
            if (point) --power;
        } else if (!point) {
            ++power;
        }
    }
    if (i < s.size()) {  // "e" or "E"
        const bool below = ++i < s.size() && s[i] == '-';
        if (i < s.size() && (s[i] == '-' || s[i] == '+')) ++i;
        long long exponent = 0;
        for (; i < s.size(); ++i) exponent = std::min(exponent * 10 + (s[i] - '0'), 1'000'000LL);
        power += below ? -exponent : exponent;
    }
    const double magnitude = power >= 0 ? std::numeric_limits<double>::infinity() : 0.0;
    return negative ? -magnitude : magnitude;
}

// The decimal text form: optional sign, digits with an optional fraction, an optional exponent, or
// the words for infinity and not-a-number; the whole text or nothing. A number past a double's range
// reads as an infinity (or a zero when it is too close to zero), so a range check still sees it.
std::optional<double> parse_number(std::string_view s) {
    if (s.size() > 1 && s.front() == '+' && s[1] != '-') s.remove_prefix(1);
    double value = 0;
    const auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), value);
    if (end != s.data() + s.size()) return std::nullopt;
    if (error == std::errc::result_out_of_range) return out_of_range(s);
    if (error != std::errc()) return std::nullopt;
    return value;
}

}  // namespace

InputValidity validate_value(std::string_view value, InputType type, std::optional<std::size_t> min_length,
                             std::optional<double> min, std::optional<double> max, std::optional<double> step,
                             const TextPattern& pattern) {
    if (value.empty()) return InputValidity::Valid;
    if (pattern && !pattern(value)) return InputValidity::PatternMismatch;
    if (min_length && ui::text::char_count(value) < *min_length) return InputValidity::TooShort;
    if (type != InputType::Number) return InputValidity::Valid;
    const auto number = parse_number(value);
    // "1-400" or a lone "-" is no number at all, whatever the bounds.
    if (!number) return InputValidity::NotANumber;
    if (min && *number < *min) return InputValidity::BelowMin;
    if (max && *number > *max) return InputValidity::AboveMax;
    if (step && *step > 0) {
        const double steps = (*number - min.value_or(0.0)) / *step;
        if (std::fabs(steps - std::round(steps)) > 1e-6) return InputValidity::OffStep;
    }
    return InputValidity::Valid;
}

void refresh_stored_validity(const ui::Handle<InputState>& state, bool is_invalid, const Messages& validation_errors,
                             const TextValidator& validate, const std::optional<ui::SharedString>& error_message,
                             bool native_valid, ui::App& app, LibraryKey key) {
    const ui::SharedString value = state.read(app).shared_value();
    std::optional<ui::SharedString> message;
    if (validate) message = (*validate)(value.view());
    Validity validity = validation::resolve(is_invalid, validation_errors, message, error_message);
    if (!native_valid) validity.is_invalid = true;
    if (validity == state.read(app).validity(key)) return;
    state.update(app, [&](InputState& s) { s.set_validity(std::move(validity), key); });
}

}  // namespace input

}  // namespace orvane
