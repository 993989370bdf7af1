#pragma once
// The date range picker: a start and an end date field joined by a separator, with a calendar trigger
// that opens a range calendar in a popover. The range lives only in the caller's `DateRangeState`;
// the picker keeps its field texts, open flag, validation snapshots and focus handles in per-element
// slots under the record's entity number, so each picker needs its own record.
//
// Render-once: build it every frame. `value` and `default_value` seed the record once. In a form the
// two ends submit under `start_name` and `end_name` as ISO texts; a form reset returns to
// `default_value`, else to the first complete range the form saw, else to an empty range.

#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "orvane/components/calendar_keys.hpp"
#include "orvane/components/date_picker.hpp"
#include "orvane/components/date_picker/range.hpp"
#include "orvane/components/parent.hpp"
#include "ui/color.hpp"

namespace orvane {

class InputState;

// A complete range: both ends set (the start may lie after the end when typed that way).
using DateRange = std::pair<Date, Date>;

// What a `content` builder is handed in place of the built-in anatomy.
struct DateRangePickerRenderState {
    bool is_disabled = false;
    bool is_invalid = false;  // either end shown invalid
    bool is_read_only = false;
    bool is_required = false;
    bool is_focus_within = false;
    bool is_focus_visible = false;
    bool is_open = false;
    friend bool operator==(const DateRangePickerRenderState&, const DateRangePickerRenderState&) = default;
};
using DateRangePickerRender = ui::Callback<ui::AnyElement(const DateRangePickerRenderState&)>;
// Told that the range changed; it reads `start` and `end` from the record.
using OnRangeEdit = ui::Callback<void(ui::Window&, ui::App&)>;

class [[nodiscard]] DateRangePicker : public util::Styled<DateRangePicker> {
public:
    // Fetches the record's two live form states and installs this build's form reset on the start's.
    explicit DateRangePicker(ui::Handle<DateRangeState> state);
    DateRangePicker(DateRangePicker&&) noexcept = default;
    DateRangePicker& operator=(DateRangePicker&& other) noexcept;
    ~DateRangePicker();

    DateRangePicker&& locale(ui::SharedString tag) &&;
    DateRangePicker&& content(DateRangePickerRender render) &&;
    DateRangePicker&& start_name(ui::SharedString name) &&;
    DateRangePicker&& end_name(ui::SharedString name) &&;
    // Seeds once and becomes what a form reset restores.
    DateRangePicker&& default_value(Date start, Date end) &&;
    // Seeds each end as given, once; outranks `default_value`.
    DateRangePicker&& value(std::optional<Date> start, std::optional<Date> end) &&;
    DateRangePicker&& is_open(bool open) &&;
    DateRangePicker&& default_open(bool open) &&;
    DateRangePicker&& should_close_on_select(bool on) &&;
    DateRangePicker&& placement(Placement placement) &&;
    DateRangePicker&& label(ui::SharedString text) &&;
    DateRangePicker&& trigger_indicator(ui::AnyElement element) &&;
    DateRangePicker&& range_separator(ui::AnyElement element) &&;
    DateRangePicker&& trigger_hover_bg(ui::Hsla color) &&;
    DateRangePicker&& is_disabled(bool on) &&;
    DateRangePicker&& is_read_only(bool on) &&;
    DateRangePicker&& is_required(bool on) &&;
    DateRangePicker&& validation_behavior(ValidationBehavior behavior) &&;
    // Judges the complete range; a half-made range reaches it as none.
    template <class F>
    DateRangePicker&& validate(F&& check) && {
        f_.validate = make_validator<std::optional<DateRange>>(std::forward<F>(check));
        return std::move(*this);
    }
    DateRangePicker&& validation_errors(Messages messages) &&;
    DateRangePicker&& is_invalid(bool on) &&;
    DateRangePicker&& auto_focus(bool on) &&;
    // `Secondary` rests and hovers on the default role's fills, as a text field of that variant does.
    DateRangePicker&& variant(FieldVariant variant) &&;
    DateRangePicker&& min_value(Date date) &&;
    DateRangePicker&& max_value(Date date) &&;
    DateRangePicker&& is_date_unavailable(DatePredicate predicate) &&;
    DateRangePicker&& first_day_of_week(Weekday day) &&;
    DateRangePicker&& constraints(DateConstraints constraints) &&;
    DateRangePicker&& on_open_change(OnOpenChange handler) &&;
    DateRangePicker&& on_change(OnRangeEdit handler) &&;

    // The fields a form registers, start first: one per name given.
    [[nodiscard]] std::vector<FormField> form_fields(ui::App& app) const;

    ui::AnyElement render(ui::Window& window, ui::App& app) &&;

    // What the form reset reads, shared with the hook the constructor installs.
    struct FormCells {
        bool is_disabled = false;
        std::optional<DateRange> default_value;
        OnRangeEdit on_change;
        std::optional<ui::Handle<InputState>> start_field;
        std::optional<ui::Handle<InputState>> end_field;
        // Per bound record: the first complete range a form saw, kept while its form states live.
        std::shared_ptr<std::optional<DateRange>> first_complete;
    };

private:
    struct Frame;
    using PickerOpenHook = ui::Callback<void(ui::Window&, ui::App&)>;
    using OnCompleted = ui::Callback<void(const Date&, const Date&, ui::Window&, ui::App&)>;
    ui::AnyElement anatomy(const Frame& frame, ui::Window& window, ui::App& app) &&;
    [[nodiscard]] OnChange end_changed(const Frame& frame, bool end) const;
    [[nodiscard]] ui::AnyElement end_field(const Frame& frame, bool end, PickerOpenHook open) const;
    [[nodiscard]] OnCompleted completed(const Frame& frame, bool fully_open, PickerOpenHook close) const;

    struct Fields {
        ui::Handle<DateRangeState> state;
        std::optional<ui::SharedString> locale;
        DateRangePickerRender content;
        std::optional<ui::SharedString> start_name;
        std::optional<ui::SharedString> end_name;
        std::optional<DateRange> default_value;
        std::optional<std::pair<std::optional<Date>, std::optional<Date>>> value;
        std::optional<bool> is_open;
        bool default_open = false;
        bool should_close_on_select = true;
        Placement placement = Placement::Bottom;
        std::optional<ui::SharedString> label;
        std::optional<ui::AnyElement> trigger_indicator;
        std::optional<ui::AnyElement> range_separator;
        std::optional<ui::Hsla> trigger_hover_bg;
        bool is_disabled = false;
        bool is_read_only = false;
        bool is_required = false;
        ValidationBehavior validation_behavior = ValidationBehavior::Native;
        Validator<std::optional<DateRange>> validate;
        Messages validation_errors;
        bool is_invalid = false;
        bool auto_focus = false;
        FieldVariant variant = FieldVariant::Primary;
        DateConstraints constraints;
        OnOpenChange on_open_change;
        OnRangeEdit on_change;
        date_picker::DateFieldFormState start_form_state;
        date_picker::DateFieldFormState end_form_state;
        std::shared_ptr<FormCells> form;
        ui::Callback<void(ui::Window&, ui::App&)> form_restore;
    };
    util::Record<Fields> f_;
};

}  // namespace orvane
