#pragma once
// The segmented date field. It shows a date as month, day and year segments in the order and with the
// separators of the user's locale, and below day granularity the time segments of the time field
// after them. It is edited from the keyboard one segment at a time; there is no free text entry. The
// value lives as ISO text ("2025-02-03", "2025-02-03T08:45") in a caller-owned `InputState`, so forms
// and change handlers see a plain date string. The date pickers embed the same field.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "orvane/components/civil_date.hpp"
#include "orvane/components/date_constraints.hpp"
#include "orvane/components/form.hpp"
#include "orvane/components/parent.hpp"
#include "orvane/components/sx.hpp"
#include "orvane/components/time_field.hpp"
#include "orvane/components/validation.hpp"
#include "orvane/enum.hpp"
#include "orvane/types.hpp"
#include "ui/app.hpp"
#include "ui/callback.hpp"
#include "ui/element.hpp"
#include "ui/shared_string.hpp"

namespace orvane {

class InputState;

// One date part. Labels "month", "day", "year".
ORVANE_ENUM_EXT(DateSegment, (Month, Day, Year),
                // The placeholder an empty segment shows: "mm", "dd", "yyyy".
                [[nodiscard]] std::string_view hint() const noexcept;
                [[nodiscard]] constexpr unsigned digits() const noexcept { return value_ == Year ? 4 : 2; }
                // How far Page Up and Page Down move the segment.
                [[nodiscard]] constexpr std::int32_t page_step() const noexcept {
                    return value_ == Month ? 2 : value_ == Day ? 7 : 5;
                }
                [[nodiscard]] ui::SharedString a11y_label(const ui::App& app) const;
                // The date with this segment set to a typed number: the month held to 1..12, the day to
                // 1..31 (the most any month has), the year as typed. The other segments stay as they
                // were typed, so the result may name no date (31 April) until the user mends it.
                [[nodiscard]] Date with_value(const Date& date, std::uint32_t value) const noexcept;
                // Stepped, wrapping within the segment (years 1..9999); the day is capped by the month.
                [[nodiscard]] Date bump(const Date& date, std::int32_t delta) const noexcept;
                // At the segment's smallest or largest value.
                [[nodiscard]] Date bound(const Date& date, bool maximum) const noexcept;);

// The smallest unit a date field shows. Labels "Day", "Hour", "Minute", "Second".
ORVANE_ENUM_EXT(Granularity, (Day, Hour, Minute, Second),
                // The time granularity it asks for; none for Day.
                [[nodiscard]] constexpr std::optional<TimeGranularity> time() const noexcept {
                    if (value_ == Day) return std::nullopt;
                    return value_ == Hour ? TimeGranularity::Hour
                                          : value_ == Minute ? TimeGranularity::Minute : TimeGranularity::Second;
                });

// One editable slot of a date field: a date segment or a time segment.
class FieldSegment {
public:
    constexpr FieldSegment(DateSegment segment) noexcept : value_(segment) {}
    constexpr FieldSegment(TimeSegment segment) noexcept : value_(segment) {}
    constexpr FieldSegment(DateSegment::Value segment) noexcept : value_(DateSegment(segment)) {}
    constexpr FieldSegment(TimeSegment::Value segment) noexcept : value_(TimeSegment(segment)) {}
    [[nodiscard]] constexpr bool is_date() const noexcept { return value_.index() == 0; }
    [[nodiscard]] constexpr std::optional<DateSegment> date() const noexcept {
        return is_date() ? std::optional(std::get<0>(value_)) : std::nullopt;
    }
    [[nodiscard]] constexpr std::optional<TimeSegment> time() const noexcept {
        return is_date() ? std::nullopt : std::optional(std::get<1>(value_));
    }
    [[nodiscard]] constexpr unsigned digits() const noexcept {
        return is_date() ? std::get<0>(value_).digits() : std::get<1>(value_).digits();
    }
    [[nodiscard]] std::string_view name() const noexcept {
        return is_date() ? std::get<0>(value_).name() : std::get<1>(value_).name();
    }
    friend constexpr bool operator==(const FieldSegment&, const FieldSegment&) = default;

private:
    std::variant<DateSegment, TimeSegment> value_;
};

// What a `content` builder is handed.
struct DateFieldRenderState {
    bool is_disabled = false;
    bool is_invalid = false;  // the painted validity
    bool is_read_only = false;
    bool is_required = false;
    bool is_focused = false;
    bool is_focus_within = false;
    bool is_focus_visible = false;
};

// The change callback of the date field and the date picker: the new date, none when cleared.
using OnChange = ui::Callback<void(std::optional<Date>, ui::Window&, ui::App&)>;
using FieldSegmentRender = ui::Callback<ui::AnyElement(FieldSegment, const ui::SharedString&)>;
using DateFieldRender = ui::Callback<ui::AnyElement(const DateFieldRenderState&)>;

class [[nodiscard]] DateField : public util::Styled<DateField> {
public:
    explicit DateField(ui::Handle<InputState> state);
    DateField(DateField&&) noexcept = default;
    DateField& operator=(DateField&& other) noexcept;
    ~DateField();

    DateField&& content(DateFieldRender render) &&;
    DateField&& segment(FieldSegmentRender render) &&;
    DateField&& validation_behavior(ValidationBehavior behavior) &&;
    DateField&& default_value(Date date) &&;
    // Seeds the state on the first render only and outranks `default_value`; none seeds it empty.
    DateField&& value(std::optional<Date> date) &&;
    DateField&& full_width(bool on) &&;
    DateField&& is_required(bool on) &&;
    template <class F>
    DateField&& validate(F&& check) && {
        f_.validate = make_validator<std::optional<Date>>(std::forward<F>(check));
        return std::move(*this);
    }
    DateField&& validation_errors(Messages messages) &&;
    DateField&& is_invalid(bool on) &&;
    DateField&& variant(FieldVariant variant) &&;
    DateField&& constraints(DateConstraints constraints) &&;
    DateField&& min_value(Date date) &&;
    DateField&& max_value(Date date) &&;
    DateField&& is_date_unavailable(DatePredicate predicate) &&;
    DateField&& placeholder_value(Date date) &&;
    DateField&& granularity(Granularity granularity) &&;
    DateField&& hour_cycle(HourCycle cycle) &&;
    DateField&& prefix(ui::AnyElement element) &&;
    DateField&& suffix(ui::AnyElement element) &&;
    DateField&& label(ui::SharedString text) &&;
    DateField&& description(ui::SharedString text) &&;
    DateField&& name(ui::SharedString name) &&;
    DateField&& auto_focus(bool on) &&;
    DateField&& should_force_leading_zeros(bool on) &&;
    DateField&& is_disabled(bool on) &&;
    DateField&& is_read_only(bool on) &&;
    DateField& on_change(OnChange handler) &;
    DateField&& on_change(OnChange handler) &&;
    DateField&& is_bare(bool on) &&;
    DateField&& focus_ring(bool on) &&;
    DateField&& font_family(ui::SharedString family) &&;
    DateField&& radius(float px) &&;
    DateField&& height(float px) &&;
    DateField&& padding_x(float px) &&;
    DateField&& locale(ui::SharedString tag) &&;

    // For the date pickers: no label column or hover fade (and with `bare` no box geometry or chrome),
    // a hook for the keys that open the popover, and reports of dates the constraints refuse.
    DateField&& embedded(bool bare) &&;
    DateField&& on_picker_open(ui::Callback<void(ui::Window&, ui::App&)> hook) &&;
    DateField&& report_invalid_changes() &&;

    // The form field of a named field.
    [[nodiscard]] std::optional<FormField> form_field(ui::App& app) const;

    ui::AnyElement render(ui::Window& window, ui::App& app) &&;

private:
    struct Fields {
        ui::Handle<InputState> state;
        DateFieldRender content;
        FieldSegmentRender segment;
        std::optional<ValidationBehavior> validation_behavior;
        std::optional<Date> default_value;
        std::optional<std::optional<Date>> value;
        bool full_width = false;
        bool is_required = false;
        Validator<std::optional<Date>> validate;
        Messages validation_errors;
        bool is_invalid = false;
        FieldVariant variant = FieldVariant::Primary;
        DateConstraints constraints;
        std::optional<Date> placeholder_value;
        Granularity granularity = Granularity::Day;
        std::optional<HourCycle> hour_cycle;
        std::optional<ui::AnyElement> prefix;
        std::optional<ui::AnyElement> suffix;
        std::optional<ui::SharedString> label;
        std::optional<ui::SharedString> description;
        std::optional<ui::SharedString> name;
        bool auto_focus = false;
        bool should_force_leading_zeros = false;
        bool is_disabled = false;
        bool is_read_only = false;
        OnChange on_change;
        bool embedded = false;
        bool bare = false;
        bool is_bare = false;
        bool focus_ring = true;
        std::optional<ui::SharedString> font_family;
        std::optional<float> radius;
        std::optional<float> height;
        std::optional<float> padding_x;
        ui::Callback<void(ui::Window&, ui::App&)> on_picker_open;
        bool report_invalid_changes = false;
        std::optional<ui::SharedString> locale;
    };
    util::Record<Fields> f_;
};

// ---- for the date pickers and other components of the library

namespace date_picker {

// The distance between a picker's trigger and its calendar popover.
inline constexpr float PICKER_POPOVER_OFFSET = 8.0f;

// The wrap-around step: ((value − min + delta) mod (max − min + 1)) + min, Euclidean.
[[nodiscard]] std::int32_t cycle_value(std::int32_t value, std::int32_t delta, std::int32_t min, std::int32_t max) noexcept;

// How a locale writes a short numeric date.
struct RegionalDateFormat {
    std::vector<DateSegment> order;     // each date segment once
    std::vector<std::string> literals;  // before, between and after: four entries
    bool month_has_leading_zero = false;
    bool day_has_leading_zero = false;

    [[nodiscard]] static std::optional<RegionalDateFormat> for_locale(std::string_view tag);
    [[nodiscard]] static std::optional<RegionalDateFormat> for_preferences(const std::vector<std::string>& tags);
    // Month/day/year with "/" and no padding.
    [[nodiscard]] static RegionalDateFormat fallback();
    friend bool operator==(const RegionalDateFormat&, const RegionalDateFormat&) = default;
};
// The user's format, computed once per process.
[[nodiscard]] const RegionalDateFormat& system_date_format();
// `for_locale` kept per thread by tag, so a field with its own locale reads the locale data once.
[[nodiscard]] std::optional<RegionalDateFormat> cached_date_format(std::string_view tag);

// Whether the three numbers name a day of the calendar (31 April does not).
[[nodiscard]] bool exists(const Date& date) noexcept;

// Value texts: the ISO date, widened by "T" and the time down to the granularity.
[[nodiscard]] std::optional<Date> parse_iso(std::string_view text);
[[nodiscard]] std::optional<Time> parse_time(std::string_view text);
[[nodiscard]] std::pair<std::optional<Date>, std::optional<Time>> parse_value(std::string_view text);
[[nodiscard]] std::string format_value(const Date& date, const std::optional<Time>& time, Granularity granularity);

// What a field's segments show while a value is partly entered.
struct DateFieldDisplay {
    std::optional<Date> date;
    std::optional<Time> time;
    std::vector<FieldSegment> cleared;
    std::string committed;

    struct Edited {
        Date date;
        std::optional<Time> time;
        std::string text;
    };

    [[nodiscard]] static DateFieldDisplay make(std::string_view committed, const std::vector<FieldSegment>& segments);
    // Re-reads a text changed from outside; in every case fits `cleared` to the shown segments.
    void sync(std::string_view committed, const std::vector<FieldSegment>& segments);
    void sync_visible_segments(const std::vector<FieldSegment>& segments);
    // The complete value once no shown segment is cleared.
    std::optional<Edited> edit(FieldSegment focused, Date date, std::optional<Time> time,
                               const std::vector<FieldSegment>& segments, Granularity granularity);
    // True when that cleared the last shown segment (the value is then empty).
    bool clear(FieldSegment focused, const std::vector<FieldSegment>& segments);
    [[nodiscard]] bool is_cleared(FieldSegment segment) const;
    // Some segments show a value and others are still blank: the text behind them is not what they
    // show (the last complete value, or none), so the field cannot pass as it is.
    [[nodiscard]] bool is_partial() const noexcept { return !cleared.empty() && (date || time); }
};

// How segments are written: the field's formats and its forced leading zeros.
struct SegmentLook {
    const RegionalDateFormat& date_format;
    const std::optional<RegionalTimePattern>& time_pattern;
    bool twelve_hour = false;
    bool force = false;
};
[[nodiscard]] std::string segment_text(FieldSegment segment, const DateFieldDisplay& display, const SegmentLook& look);

// The shown segments: the date segments in regional order, then the pattern's time segments.
[[nodiscard]] std::vector<FieldSegment> segment_list(const RegionalDateFormat& format,
                                                     const std::optional<RegionalTimePattern>& pattern);

// The message of a parsed value under the constraints; none when it is acceptable or empty.
[[nodiscard]] std::optional<ui::SharedString> constraint_message(std::string_view text, const std::optional<Date>& date,
                                                                 const DateConstraints& constraints);

// The live form records of the family, per state entity; the registries hold them weakly.
using DateFieldFormState = LiveFormCell;
[[nodiscard]] DateFieldFormState date_field_form_state(std::uint64_t entity);
[[nodiscard]] DateFieldFormState registered_date_field_form_state(std::uint64_t entity);
[[nodiscard]] DateFieldFormState date_picker_form_state(std::uint64_t entity);
[[nodiscard]] DateFieldFormState date_range_picker_form_state(std::uint64_t entity, bool end);
// A form reset puts the default text, else the text the state started with, back into the state,
// then (when the record lives) into the record.
void install_date_field_restore(const DateFieldFormState& record, const ui::Handle<InputState>& state,
                                std::optional<ui::SharedString> default_text);
// The registration of a record as a form field: read live from the record, and Enter in the segments
// (the record's focus) submits, as it does in a text field. `entity` keys the form's Enter latch.
// `field` finds the text state the segments edit: segments only partly entered are invalid as soon
// as they are, before the next frame writes the record.
using FieldStateRef = std::shared_ptr<const std::optional<ui::Handle<InputState>>>;
[[nodiscard]] FormField date_form_field(ui::SharedString name, const DateFieldFormState& record, std::uint64_t entity,
                                        FieldStateRef field);

}  // namespace date_picker
}  // namespace orvane

// The pickers built on the field come with it, and the range record the range picker binds to.
#include "orvane/components/date_picker/picker.hpp"  // IWYU pragma: export
#include "orvane/components/date_picker/range.hpp"   // IWYU pragma: export
#include "orvane/components/date_picker/range_picker.hpp"  // IWYU pragma: export
