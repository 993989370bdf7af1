#pragma once
// The segmented time field and the values it edits. `Time` is a wall-clock time without date or zone;
// `TimeState` is the caller-owned record a `TimeField` is bound to: the committed value that callbacks,
// validation and forms see, and the display the segments are drawn from while an edit is incomplete.
// The field shows the hour, minute, optional second and, on a 12-hour clock, the day period in the
// user's regional order, takes digits, arrows, steppers and Backspace per segment, and can take part
// in a form. The date field reuses the segment arithmetic and the regional patterns for its time part.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "orvane/components/form.hpp"
#include "orvane/components/parent.hpp"
#include "orvane/components/sx.hpp"
#include "orvane/components/validation.hpp"
#include "orvane/enum.hpp"
#include "orvane/types.hpp"
#include "ui/app.hpp"
#include "ui/callback.hpp"
#include "ui/color.hpp"
#include "ui/element.hpp"
#include "ui/element_id.hpp"
#include "ui/shared_string.hpp"

namespace ui {
class Window;
}

namespace orvane {

// A time of day. Constructors clamp (hour to 23, minute and second to 59); nothing is rejected.
struct Time {
    std::uint32_t hour = 0;
    std::uint32_t minute = 0;
    std::uint32_t second = 0;

    constexpr Time() noexcept = default;
    constexpr Time(std::uint32_t h, std::uint32_t m) noexcept : hour(h > 23 ? 23 : h), minute(m > 59 ? 59 : m) {}
    [[nodiscard]] constexpr Time with_second(std::uint32_t s) const noexcept {
        Time t = *this;
        t.second = s > 59 ? 59 : s;
        return t;
    }
    [[nodiscard]] constexpr std::uint32_t total_seconds() const noexcept { return hour * 3600 + minute * 60 + second; }
    // The 12-hour clock hour (12 for 0 and 12) and the fixed English suffix "AM" or "PM".
    [[nodiscard]] std::pair<std::uint32_t, std::string_view> twelve_hour() const noexcept;

    friend constexpr bool operator==(const Time&, const Time&) = default;
};

// Labels "12-hour" and "24-hour". The default is the system's (the first preferred locale's clock).
ORVANE_ENUM_EXT(HourCycle, (H12, H24),
                // The hour cycle of the system time format; 24-hour without a usable locale.
                [[nodiscard]] static HourCycle system_default(););

ORVANE_ENUM(TimeGranularity, Hour, Minute, Second);

ORVANE_ENUM_EXT(TimeSegment, (Hour, Minute, Second, Meridiem),
                // Digits typed before moving on: 2, none for the day period.
                [[nodiscard]] constexpr unsigned digits() const noexcept { return value_ == Meridiem ? 0 : 2; }
                // The accessible name in the active locale.
                [[nodiscard]] ui::SharedString a11y_label(const ui::App& app) const;
                // The locale-free reading order of a field: hour, minute unless hour granularity, second
                // at second granularity, the day period last on a 12-hour clock.
                [[nodiscard]] static std::vector<TimeSegment> order(TimeGranularity granularity, bool twelve_hour);
                // The time with this segment set to a typed number, clamped to its range; a 12-hour hour
                // keeps the half of the day. The day period is set by keys, so it changes nothing.
                [[nodiscard]] Time with_value(const Time& time, std::uint32_t value, bool twelve_hour,
                                              bool zero_based) const noexcept;);

// The time with one segment stepped, wrapping within the segment; the day period moves by twelve hours
// whatever the delta.
[[nodiscard]] Time bump(const Time& time, TimeSegment segment, std::int32_t delta) noexcept;
// Clamps by total seconds into the inclusive range; with the minimum above the maximum the maximum wins.
[[nodiscard]] Time clamp_time(const Time& time, const std::optional<Time>& min, const std::optional<Time>& max) noexcept;
// The decimal digits of a segment value, at least two when padded.
[[nodiscard]] std::string pad2(std::uint32_t value, bool pad);
// The submitted text on the 24-hour clock: "HH:MM" (hour granularity too), "HH:MM:SS" at second
// granularity, empty for no value.
[[nodiscard]] std::string time_form_text(const std::optional<Time>& time, TimeGranularity granularity);

// The caller-owned record of one time field: `app.make<TimeState>(app)`.
class TimeState {
public:
    explicit TimeState(ui::App& app);
    static TimeState with_value(ui::App& app, Time time);

    std::optional<Time> value;                   // the committed time
    TimeSegment focused = TimeSegment::Hour;      // the segment that has, or will receive, the keys

    // The time the state was made with; a form reset of a field without a default puts it back.
    [[nodiscard]] const std::optional<Time>& initial_value() const noexcept { return initial_value_; }

    // Steps the focused segment from the display value, or from `seed` when empty; the result is
    // committed at once. No clamping, no report.
    void bump_focused_from(std::int32_t delta, Time seed);
    void bump_focused(std::int32_t delta) { bump_focused_from(delta, Time()); }

    // ---- the field's own steps
    [[nodiscard]] const std::optional<Time>& display_value() const noexcept { return display_value_; }
    [[nodiscard]] const std::vector<TimeSegment>& cleared() const noexcept { return cleared_; }
    [[nodiscard]] ui::FocusHandle focus_handle() const { return focus_handle_; }
    void set_uncontrolled_value(std::optional<Time> time);
    // Every render of a controlled field: a changed controlled value replaces the display; the value
    // always follows it.
    void sync_controlled(std::optional<Time> time);
    // Every render of an uncontrolled field: a value written from outside appears.
    void sync_external_value();
    // Focus moves to the first segment on the first render or when the focused one is no longer shown.
    void sync_segment_order(const std::vector<TimeSegment>& order);
    [[nodiscard]] bool visible_is_complete(const std::vector<TimeSegment>& shown) const;
    // A time shows with some of the field's segments empty: no time, whatever the last complete one was.
    [[nodiscard]] bool is_incomplete() const {
        return display_value_ && !cleared_.empty() && !visible_is_complete(segment_order_);
    }
    // Writes one edit; true when the shown value became complete.
    bool edit_focused(Time time, const std::vector<TimeSegment>& shown);
    // Empties the focused segment; true when that emptied the value.
    bool clear_focused(const std::vector<TimeSegment>& shown);
    [[nodiscard]] bool is_controlled() const noexcept { return last_controlled_.has_value(); }
    [[nodiscard]] ValidationDisplay& validation_display() noexcept { return validation_display_; }
    [[nodiscard]] const ValidationDisplay& validation_display() const noexcept { return validation_display_; }
    bool commit_validation() { return validation_display_.commit(); }
    bool reset_validation() { return validation_display_.reset(); }

private:
    void mark_cleared(TimeSegment segment);
    [[nodiscard]] bool is_cleared(TimeSegment segment) const;

    std::optional<Time> initial_value_;
    std::optional<Time> display_value_;
    std::vector<TimeSegment> cleared_;
    std::vector<TimeSegment> segment_order_;
    std::optional<std::optional<Time>> last_controlled_;
    ui::FocusHandle focus_handle_;
    ValidationDisplay validation_display_;
};

// What a `content` closure is handed.
struct TimeFieldRenderState {
    bool is_disabled = false;
    bool is_invalid = false;  // the displayed validity
    bool is_read_only = false;
    bool is_required = false;
    bool is_focused = false;
    bool is_focus_within = false;
    bool is_focus_visible = false;
};

using TimeChange = ui::Callback<void(std::optional<Time>, ui::Window&, ui::App&)>;
using TimeSegmentRender = ui::Callback<ui::AnyElement(TimeSegment, const ui::SharedString&)>;
using TimeFieldRender = ui::Callback<ui::AnyElement(const TimeFieldRenderState&)>;

class [[nodiscard]] TimeField : public util::Styled<TimeField> {
public:
    explicit TimeField(ui::Handle<TimeState> state);
    TimeField(TimeField&&) noexcept = default;
    TimeField& operator=(TimeField&& other) noexcept;
    ~TimeField();

    // Controlled: pushed into the state every render; `std::nullopt` controls it empty.
    TimeField&& value(std::optional<Time> time) &&;
    TimeField&& default_value(Time time) &&;
    TimeField&& label(ui::SharedString text) &&;
    TimeField&& description(ui::SharedString text) &&;
    TimeField&& error_message(ui::SharedString text) &&;
    template <class F>
    TimeField&& validate(F&& check) && {
        f_.validate = make_validator<std::optional<Time>>(std::forward<F>(check));
        return std::move(*this);
    }
    TimeField&& validation_errors(Messages messages) &&;
    TimeField&& is_invalid(bool on) &&;
    TimeField&& validation_behavior(ValidationBehavior behavior) &&;
    TimeField&& name(ui::SharedString name) &&;
    TimeField&& is_required(bool on) &&;
    TimeField&& is_disabled(bool on) &&;
    TimeField&& is_read_only(bool on) &&;
    TimeField&& hour_cycle(HourCycle cycle) &&;
    TimeField&& granularity(TimeGranularity granularity) &&;
    TimeField&& show_seconds(bool on) &&;
    TimeField&& should_force_leading_zeros(bool on) &&;
    TimeField&& min_value(Time time) &&;
    TimeField&& max_value(Time time) &&;
    TimeField&& placeholder_value(Time time) &&;
    TimeField& on_change(TimeChange handler) &;
    TimeField&& on_change(TimeChange handler) &&;
    TimeField&& auto_focus(bool on) &&;
    TimeField&& segment(TimeSegmentRender render) &&;
    TimeField&& content(TimeFieldRender render) &&;
    TimeField&& prefix(ui::AnyElement element) &&;
    TimeField&& suffix(ui::AnyElement element) &&;
    TimeField&& variant(FieldVariant variant) &&;
    TimeField&& height(float px) &&;
    TimeField&& padding_x(float px) &&;
    TimeField&& is_bare(bool on) &&;
    TimeField&& focus_ring(bool on) &&;
    TimeField&& stepper_hover_bg(ui::Hsla color) &&;
    TimeField&& font_family(ui::SharedString family) &&;
    TimeField&& radius(float px) &&;
    TimeField&& full_width(bool on) &&;

    // The live form field of a named field: it submits the value the field last wrote from its state
    // (nothing while a segment is empty), and Enter in the field submits its form.
    [[nodiscard]] std::optional<FormField> form_field(ui::App& app) const;

    ui::AnyElement render(ui::Window& window, ui::App& app) &&;

private:
    struct Fields {
        ui::Handle<TimeState> state;
        std::optional<std::optional<Time>> value;
        std::optional<Time> default_value;
        std::optional<ui::SharedString> label;
        std::optional<ui::SharedString> description;
        std::optional<ui::SharedString> error_message;
        Validator<std::optional<Time>> validate;
        Messages validation_errors;
        bool is_invalid = false;
        ValidationBehavior validation_behavior = ValidationBehavior::Native;
        std::optional<ui::SharedString> name;
        bool is_required = false;
        bool is_disabled = false;
        bool is_read_only = false;
        std::optional<HourCycle> hour_cycle;
        TimeGranularity granularity = TimeGranularity::Minute;
        bool should_force_leading_zeros = false;
        std::optional<Time> min_value;
        std::optional<Time> max_value;
        std::optional<Time> placeholder_value;
        TimeChange on_change;
        bool auto_focus = false;
        TimeSegmentRender segment;
        TimeFieldRender content;
        std::optional<ui::AnyElement> prefix;
        std::optional<ui::AnyElement> suffix;
        FieldVariant variant = FieldVariant::Primary;
        std::optional<float> height;
        std::optional<float> padding_x;
        bool is_bare = false;
        bool focus_ring = true;
        std::optional<ui::Hsla> stepper_hover_bg;
        std::optional<ui::SharedString> font_family;
        std::optional<float> radius;
        bool full_width = false;
    };
    util::Record<Fields> f_;
};

// ---- for the date field and other components of the library

// How one field shows its time segments: their order, the literal text around them (one more entry
// than segments), padding and day-period words.
struct RegionalTimePattern {
    std::vector<TimeSegment> order;
    std::vector<std::string> literals;
    bool hour_has_leading_zero = false;
    bool hour_zero_based = false;
    bool minute_has_leading_zero = true;
    bool second_has_leading_zero = true;
    std::string am;
    std::string pm;

    // The locale-free pattern: ":" between numbers, a space before the day period.
    [[nodiscard]] static RegionalTimePattern fallback(TimeGranularity granularity, bool twelve_hour);
    // The day-period word read out of a formatted time such as "1:05 PM".
    [[nodiscard]] std::optional<std::string> day_period_from_formatted(std::string_view formatted) const;
    friend bool operator==(const RegionalTimePattern&, const RegionalTimePattern&) = default;
};

// The time presentation of one locale.
struct RegionalTimeFormat {
    HourCycle hour_cycle = HourCycle::H24;
    RegionalTimePattern minute_pattern;
    RegionalTimePattern second_pattern;
    std::string am = "AM";
    std::string pm = "PM";

    // None when the tag does not parse or the locale data gives no complete pattern; a forced cycle
    // outranks a "-u-hc-" keyword of the tag.
    [[nodiscard]] static std::optional<RegionalTimeFormat> for_locale_with_cycle(std::string_view tag,
                                                                                 std::optional<HourCycle> cycle);
    [[nodiscard]] static std::optional<RegionalTimeFormat> for_locale(std::string_view tag) {
        return for_locale_with_cycle(tag, std::nullopt);
    }
    [[nodiscard]] static std::optional<RegionalTimeFormat> for_preferences(const std::vector<std::string>& tags);
    // The pattern for a field of that granularity, carrying this format's day-period words.
    [[nodiscard]] RegionalTimePattern pattern(TimeGranularity granularity) const;
};

// The user's formats, computed once per process.
[[nodiscard]] const RegionalTimeFormat& system_time_format();
[[nodiscard]] const RegionalTimeFormat& system_time_format_for_cycle(HourCycle cycle);
// The one entry point of the fields: the cached system pattern for a granularity and clock.
[[nodiscard]] RegionalTimePattern regional_time_pattern(TimeGranularity granularity, HourCycle cycle);

// The text a time segment shows: "--" when cleared or empty (the AM word for a cleared day period).
[[nodiscard]] std::string time_segment_text(TimeSegment segment, const std::optional<Time>& time, bool cleared,
                                            const RegionalTimePattern& pattern, bool twelve_hour, bool force_hour_zero);

namespace time_field {
// The live form states of the named time fields, per state entity.
[[nodiscard]] LiveFormCell registered_form_state(std::uint64_t entity);
[[nodiscard]] LiveFormCell form_state(std::uint64_t entity);
void sync_form(LiveFormFieldState& live, const TimeState& state, bool disabled, bool invalid,
               TimeGranularity granularity);
void install_restore(const LiveFormCell& live, const ui::Handle<TimeState>& state, std::optional<Time> default_value,
                     TimeGranularity granularity, bool controlled, TimeChange on_change);
}  // namespace time_field

}  // namespace orvane
