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

enum class Reading : std::uint8_t { Number, Partial, None };

struct Read {
    Reading kind = Reading::None;
    double value = 0;
};

// One number among what a format writes around it: digits with at most one point, a minus only
// before the first of them, and between them only signs, separators and spaces, never a letter or
// another digit the format does not write itself (`letters`). Text with no digit yet (empty, a lone
// sign or point, only the format's signs) is on its way to a number.
Read read_number(std::string_view text, std::u32string_view letters) {
    text = ui::text::trim_white_space(text);
    const bool accounting = text.size() >= 2 && text.front() == '(' && text.back() == ')';
    std::string kept;
    bool digit = false, point = false;
    for (std::size_t i = 0; i < text.size();) {
        const ui::text::Decoded d = ui::text::decode_utf8(text, i);
        i += d.length;
        const char32_t ch = d.ch;
        char keep = 0;
        if (ch >= U'0' && ch <= U'9') {
            digit = true;
            keep = static_cast<char>(ch);
        } else if (ch == U'.') {
            if (point) return {};
            point = true;
            keep = '.';
        } else if (ch == U'-') {
            if (!kept.empty()) return {};
            keep = '-';
        } else if (input::is_word(ch) && letters.find(ch) == std::u32string_view::npos) {
            return {};
        }
        if (keep) kept.push_back(keep);
    }
    if (!digit) return {Reading::Partial, 0};
    double value = 0;
    const auto result = std::from_chars(kept.data(), kept.data() + kept.size(), value);
    if (result.ec == std::errc::result_out_of_range) {
        value = out_of_range(kept);
    } else if (result.ec != std::errc() || result.ptr != kept.data() + kept.size()) {
        return {};
    }
    return {Reading::Number, accounting ? -value : value};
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
    const Read read = read_number(text, {});
    return read.kind == Reading::Number ? std::optional(read.value) : std::nullopt;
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
    std::string text = display_text();
    input.update(app, [&](InputState& s) {
        s.set_value(text);
        held_cursor_ = held_anchor_ = s.cursor();
    });
    held_text_ = std::move(text);
}

void NumberState::set_value(double value, ui::App& app) {
    value_ = clamp(value);
    paste_refused_ = false;
    rewrite_text(app);
}

std::string NumberState::display_text() const {
    if (std::isnan(value_)) return {};  // no number: an empty field
    return format_ ? format_->format(value_) : format_number(value_);
}

void NumberState::set_format(std::optional<NumberFormat> format, ui::App& app) {
    if (format == format_) return;
    format_ = std::move(format);
    // The letters the format writes itself (a unit's name, a currency's code) are part of its text.
    format_letters_.clear();
    if (format_) {
        const std::string sample = format_->format(-1234567.5) + format_->format(1234567.5);
        for (std::size_t i = 0; i < sample.size();) {
            const ui::text::Decoded d = ui::text::decode_utf8(sample, i);
            i += d.length;
            if (input::is_word(d.ch) && !(d.ch >= U'0' && d.ch <= U'9') && format_letters_.find(d.ch) == std::u32string::npos)
                format_letters_.push_back(d.ch);
        }
    }
    rewrite_text(app);
}

void NumberState::set_range(double min, double max) noexcept {
    min_ = min;
    max_ = max;
    has_min_ = has_max_ = true;
}

void NumberState::set_step(double step) noexcept { step_ = std::isfinite(step) && step > 0 ? step : 1.0; }

void NumberState::sync_from_input(ui::App& app) {
    const Read read = read_number(input.read(app).value(), format_letters_);
    if (read.kind == Reading::Number) {
        // Held as typed: a number past the bounds is refused with the reason, never changed into another.
        value_ = std::clamp(read.value, std::numeric_limits<double>::lowest(), std::numeric_limits<double>::max());
    } else if (read.kind == Reading::Partial) {
        value_ = std::numeric_limits<double>::quiet_NaN();
    } else {
        rewrite_text(app);
    }
}

bool NumberState::admits(std::string_view text, LibraryKey) const {
    return read_number(text, format_letters_).kind != Reading::None;
}

void NumberState::hold(const InputState& typed, LibraryKey) {
    held_text_.assign(typed.value());
    held_cursor_ = typed.cursor();
    held_anchor_ = typed.anchor().value_or(typed.cursor());
}

bool NumberState::holds(const InputState& typed, LibraryKey) const noexcept {
    return held_text_ == typed.value() && held_cursor_ == typed.cursor() &&
           held_anchor_ == typed.anchor().value_or(typed.cursor());
}

bool NumberState::take_edit(ui::App& app, LibraryKey key) {
    const std::string_view typed = input.read(app).value();
    if (!admits(typed, key)) {
        // What the edit put in place of the held text's middle, filtered char by char: each stays
        // only while the text can still make a number, as if typed one at a time.
        std::size_t head = 0;
        while (head < typed.size() && head < held_text_.size() && typed[head] == held_text_[head]) ++head;
        const auto inside_a_char = [&](std::size_t at) {
            return at < typed.size() && (static_cast<unsigned char>(typed[at]) & 0xC0) == 0x80;
        };
        while (head > 0 && inside_a_char(head)) --head;
        std::size_t tail = 0;
        while (tail < typed.size() - head && tail < held_text_.size() - head &&
               typed[typed.size() - 1 - tail] == held_text_[held_text_.size() - 1 - tail])
            ++tail;
        while (tail > 0 && inside_a_char(typed.size() - tail)) --tail;
        const std::string_view inserted = typed.substr(head, typed.size() - head - tail);
        const std::string_view after = typed.substr(typed.size() - tail);
        std::string kept(typed.substr(0, head));
        std::string trial;
        for (std::size_t i = 0; i < inserted.size();) {
            const std::size_t length = ui::text::decode_utf8(inserted, i).length;
            trial.assign(kept).append(inserted.substr(i, length)).append(after);
            if (admits(trial, key)) kept.append(inserted.substr(i, length));
            i += length;
        }
        const std::size_t caret = ui::text::char_count(kept);
        trial.assign(kept).append(after);
        // An edit none of whose chars can stay is undone whole, its selection back too.
        const bool nothing_kept = kept.size() == head;
        input.update(app, [&](InputState& s, ui::Context<InputState>& cx) {
            if (nothing_kept) {
                s.set_value(held_text_);
                s.select(held_anchor_, held_cursor_);
            } else {
                s.set_value(trial);
                s.move_to(caret, false);
            }
            cx.notify();
        });
        if (nothing_kept || trial == held_text_) return false;
    }
    paste_refused_ = false;
    sync_from_input(app);
    hold(input.read(app), key);
    return true;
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
