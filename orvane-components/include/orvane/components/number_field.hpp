#pragma once
// The numeric text field. `NumberState` is the caller-owned record behind it: the number, its bounds
// and step, the display format, and the inner `InputState` holding the text the user edits; it does
// every conversion between the two (writing a value out, reading typed or formatted text back,
// snapping stepped values to the grid inside the bounds). `NumberField` renders a state each frame as
// a label, one group of decrement cell, text input and increment cell, and a description or error
// line; it steps from the cells (a held press repeats), the arrow, page, Home and End keys and the
// wheel. A form registers it with `FormField::number`.

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "orvane/components/field_chrome.hpp"
#include "orvane/components/form.hpp"
#include "orvane/components/input.hpp"
#include "orvane/components/library.hpp"
#include "orvane/components/parent.hpp"
#include "orvane/components/sx.hpp"
#include "orvane/components/validation.hpp"
#include "orvane/format.hpp"
#include "orvane/types.hpp"
#include "ui/app.hpp"
#include "ui/callback.hpp"
#include "ui/color.hpp"
#include "ui/element.hpp"

namespace ui {
class Window;
}

namespace orvane {

// The plain text of a number: a whole number (within 1e-9, below 1e15 in magnitude) as an integer
// without sign for zero, else the shortest round-trip decimal written out in full; "NaN", "inf", "-inf".
[[nodiscard]] std::string format_number(double value);
// Reads typed or formatted text: one number, digits with at most one point and a minus only before
// them, among signs, separators and spaces, which are dropped; text in parentheses is negated
// ("$1,200.00" is 1200, "(€12.00)" is -12). A letter, a second point or a minus after a digit makes
// it no number ("1e3", "1.2.3" and "5-" are none). Digits past a double's range read as an infinity
// (or a zero) of their sign. None when no digit is there.
[[nodiscard]] std::optional<double> parse_number(std::string_view text);
// The nearest point of the grid anchored at `min` (else 0), not below `min`, and the highest grid
// point not above `max` when it lies past it; rounded to the step's decimals.
[[nodiscard]] double snap_to_step(double value, std::optional<double> min, std::optional<double> max, double step);
// Rounds `value` to as many decimals as the step's shortest text has, removing base-two residue.
[[nodiscard]] double round_to_step_precision(double value, double step);

// The value of a field that holds no number (emptied, or a lone sign or point) is not-a-number; it
// shows as no text and submits as an empty text.
class NumberState {
public:
    // The state of `initial` (neither clamped nor snapped) shown as `format_number`; no bounds, step 1.
    NumberState(ui::App& app, double initial);
    static NumberState with_value(ui::App& app, double value) { return NumberState(app, value); }

    // The text the user edits and the mirrors a form reads.
    ui::Handle<InputState> input;

    [[nodiscard]] double value() const noexcept { return value_; }
    // The value the state started with: the one it was made with, or the one a field's `value` or
    // `default_value` seeded it with. A form reset puts it back.
    [[nodiscard]] double initial_value() const noexcept { return initial_; }
    // Clamps to the bounds and rewrites the text from the value.
    void set_value(double value, ui::App& app);
    [[nodiscard]] std::string display_text() const;
    // Installs another format and rewrites the text; the same format changes nothing.
    void set_format(std::optional<NumberFormat> format, ui::App& app);
    // Sets both bounds; the value and text stay as they are.
    void set_range(double min, double max) noexcept;
    [[nodiscard]] std::pair<double, double> range() const noexcept { return {min_, max_}; }
    [[nodiscard]] double step_size() const noexcept { return step_; }
    // A step that is not finite and positive becomes 1.
    void set_step(double step) noexcept;
    // Reads the text, which it leaves as typed: a number becomes the value as typed, also past the
    // bounds (only digits past a double's range are held to its largest finite values); an empty text,
    // or a lone sign or point still on its way to a number, holds no number; any other text puts the
    // value's display text back.
    void sync_from_input(ui::App& app);

    // ---- for the field and forms of the library
    // Sets the value as `set_value` does and the state starts from it: a field's seed.
    void seed_value(double value, ui::App& app, LibraryKey) {
        set_value(value, app);
        initial_ = value_;
    }
    // Sets each bound that is given; no clamp.
    void set_component_range(std::optional<double> min, std::optional<double> max, LibraryKey) noexcept;
    // Each bound while it is set.
    [[nodiscard]] std::pair<std::optional<double>, std::optional<double>> bounds(LibraryKey) const noexcept;
    // One step in `direction` (+1 or -1): an off-grid value first moves to its grid point in that
    // direction. The new value, or none when it would not change.
    std::optional<double> bump(int direction, ui::App& app, LibraryKey);
    // The grid point for an explicit target (Home, End), else the target clamped.
    [[nodiscard]] double snap(double target, LibraryKey) const;
    // Why the value is refused when it lies past a bound: "Enter a number between {min} and {max}.",
    // "Enter {min} or more." or "Enter {max} or less.", naming the bounds a value can break, written
    // as the value is. None for a value inside the bounds or no number.
    [[nodiscard]] std::optional<std::string> range_message(LibraryKey) const;
    // Writes the value's display text back, unclamped.
    void show_value(ui::App& app, LibraryKey) { rewrite_text(app); }
    // Whether `text` is a number or on its way to one, as this state reads it: the letters its format
    // writes are part of it, no other letter is.
    [[nodiscard]] bool admits(std::string_view text, LibraryKey) const;
    // The text and caret a refused edit puts back: the ones before the edit.
    void hold(const InputState& typed, LibraryKey);
    [[nodiscard]] bool holds(const InputState& typed, LibraryKey) const noexcept;
    // The edit the inner input just made: text that can still make a number is read and held, any
    // other edit is undone (the held text and caret come back). Whether it was taken.
    bool take_edit(ui::App& app, LibraryKey);
    // A paste that would have made the text no number, refused: shown until the next edit or value.
    void refuse_paste(LibraryKey) noexcept { paste_refused_ = true; }
    void forget_refused_paste(LibraryKey) noexcept { paste_refused_ = false; }
    [[nodiscard]] bool paste_refused(LibraryKey) const noexcept { return paste_refused_; }
    [[nodiscard]] ValidationDisplay& validation_display(LibraryKey) noexcept { return validation_display_; }
    [[nodiscard]] const ValidationDisplay& validation_display(LibraryKey) const noexcept { return validation_display_; }
    bool commit_validation(LibraryKey) { return validation_display_.commit(); }
    bool reset_validation(LibraryKey) { return validation_display_.reset(); }

private:
    [[nodiscard]] double clamp(double value) const noexcept;
    void rewrite_text(ui::App& app);

    double value_ = 0;
    double initial_ = 0;
    double min_;
    double max_;
    bool has_min_ = false;
    bool has_max_ = false;
    double step_ = 1;
    std::optional<NumberFormat> format_;
    std::u32string format_letters_;
    std::string held_text_;
    std::size_t held_cursor_ = 0;
    std::size_t held_anchor_ = 0;
    bool paste_refused_ = false;
    ValidationDisplay validation_display_;
};

// What `NumberField::content` receives.
struct NumberFieldRenderState {
    bool is_disabled = false;
    bool is_invalid = false;  // the displayed validity
    bool is_read_only = false;
    bool is_required = false;
    bool is_focused = false;
    bool is_focus_within = false;
    bool is_focus_visible = false;
    double value = 0;
    std::optional<double> min_value;
    std::optional<double> max_value;
    double step = 1;
};

using NumberChange = ui::Callback<void(double, ui::Window&, ui::App&)>;
using NumberValidator = Validator<double>;
using NumberFieldContent = ui::Callback<ui::AnyElement(const NumberFieldRenderState&)>;

// A stepper cell's pointer press: held until a left release anywhere; each press takes a new
// generation, so the repeat of an earlier press ends at its next tick.
struct StepperPress {
    bool active = false;
    std::uint64_t generation = 0;
};

class [[nodiscard]] NumberField : public util::Styled<NumberField> {
public:
    explicit NumberField(ui::Handle<NumberState> state);
    NumberField(NumberField&&) noexcept;
    NumberField& operator=(NumberField&& other) noexcept;
    ~NumberField();

    NumberField&& label(ui::SharedString text) &&;
    NumberField&& description(ui::SharedString text) &&;
    // Written into the state's bounds on every render.
    NumberField&& min_value(double value) &&;
    NumberField&& max_value(double value) &&;
    NumberField&& step(double value) &&;
    // Seeds the state once; `value` wins over `default_value`. Later values are set on the state.
    NumberField&& default_value(double value) &&;
    NumberField&& value(double value) &&;
    NumberField&& format_options(NumberFormat format) &&;
    NumberField&& name(ui::SharedString name) &&;
    NumberField&& validation_behavior(ValidationBehavior behavior) &&;
    template <class F>
    NumberField&& validate(F&& check) && {
        f_.validate = make_validator<double>(std::forward<F>(check));
        return std::move(*this);
    }
    template <class R>
        requires requires(const R& r) { std::begin(r); }
    NumberField&& validation_errors(const R& messages) && {
        f_.validation_errors.assign(std::begin(messages), std::end(messages));
        return std::move(*this);
    }
    NumberField&& validation_errors(std::initializer_list<ui::SharedString> messages) && {
        f_.validation_errors.assign(messages.begin(), messages.end());
        return std::move(*this);
    }
    NumberField&& is_invalid(bool on) &&;
    NumberField&& is_required(bool on) &&;
    NumberField&& is_read_only(bool on) &&;
    NumberField&& is_disabled(bool on) &&;
    NumberField&& is_wheel_disabled(bool on) &&;
    NumberField&& auto_focus(bool on) &&;
    NumberField&& variant(FieldVariant variant) &&;
    NumberField&& full_width(bool on) &&;
    NumberField&& height(float px) &&;
    NumberField&& padding_x(float px) &&;
    NumberField&& is_bare(bool bare) &&;
    NumberField&& group_hover_bg(ui::Hsla color) &&;
    NumberField&& font_family(ui::SharedString family) &&;
    NumberField&& focus_ring(bool on) &&;
    // Replaces the whole built-in stack.
    NumberField&& content(NumberFieldContent build) &&;
    NumberField&& hide_steppers(bool on) &&;
    template <class T>
        requires ui::IntoElement<T>
    NumberField&& increment_icon(T&& element) && {
        f_.increment_icon.emplace(ui::AnyElement(std::forward<T>(element)));
        return std::move(*this);
    }
    template <class T>
        requires ui::IntoElement<T>
    NumberField&& decrement_icon(T&& element) && {
        f_.decrement_icon.emplace(ui::AnyElement(std::forward<T>(element)));
        return std::move(*this);
    }
    // Two half-height cells stacked at the trailing edge.
    NumberField&& vertical_steppers(bool on) &&;
    // After a user-driven change of the value.
    NumberField&& on_change(NumberChange handler) &&;

    ui::AnyElement render(ui::Window& window, ui::App& app) &&;

private:
    struct Frame;
    // The label, the group of stepper cells around the inner input, and the message line.
    ui::AnyElement build(const Frame& frame, ui::Window& window, ui::App& app);

    struct Fields {
        ui::Handle<NumberState> state;
        std::optional<ui::SharedString> label;
        std::optional<ui::SharedString> description;
        std::optional<double> min_value;
        std::optional<double> max_value;
        std::optional<double> step;
        std::optional<double> default_value;
        std::optional<double> value;
        std::optional<NumberFormat> format_options;
        std::optional<ui::SharedString> name;
        std::optional<ValidationBehavior> validation_behavior;
        NumberValidator validate;
        Messages validation_errors;
        bool is_invalid = false;
        bool is_required = false;
        bool is_read_only = false;
        bool is_disabled = false;
        bool is_wheel_disabled = false;
        bool auto_focus = false;
        FieldVariant variant = FieldVariant::Primary;
        bool full_width = false;
        util::FieldBox field;
        std::optional<ui::Hsla> group_hover_bg;
        std::optional<ui::SharedString> font_family;
        NumberFieldContent content;
        bool hide_steppers = false;
        std::optional<ui::AnyElement> increment_icon;
        std::optional<ui::AnyElement> decrement_icon;
        bool vertical_steppers = false;
        NumberChange on_change;
    };
    util::Record<Fields> f_;
};

}  // namespace orvane
