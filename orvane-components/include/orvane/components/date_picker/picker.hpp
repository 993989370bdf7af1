#pragma once
// The single-date picker: a segmented date field with a calendar trigger at its end, and a popover
// month calendar that opens from the trigger or from the field's keys (Alt+Down, Alt+Up, Space). It
// keeps no selection of its own: it is bound to a caller-owned `CalendarState`, which its field and
// its calendar share, so the field, the calendar and the caller see one selection. Each picker needs
// its own record: the record's entity number keys every per-element slot and the live form state.
//
// Render-once: build it every frame. `value` and `default_value` seed the record once; afterwards the
// caller changes the selection by writing the record, and the field follows on the next render.

#include <memory>
#include <optional>
#include <utility>

#include "orvane/components/calendar_keys.hpp"
#include "orvane/components/calendar_state.hpp"
#include "orvane/components/date_picker.hpp"
#include "orvane/components/parent.hpp"

namespace orvane {

class InputState;

// What a `content` builder is handed in place of the built-in anatomy.
struct DatePickerRenderState {
    bool is_disabled = false;
    bool is_invalid = false;  // the displayed validity
    bool is_read_only = false;
    bool is_required = false;
    bool is_focus_within = false;
    bool is_focus_visible = false;
    bool is_open = false;
    friend bool operator==(const DatePickerRenderState&, const DatePickerRenderState&) = default;
};
using DatePickerRender = ui::Callback<ui::AnyElement(const DatePickerRenderState&)>;

class [[nodiscard]] DatePicker : public util::Styled<DatePicker> {
public:
    // Fetches the record's live form state and installs this build's form-reset hook on it.
    explicit DatePicker(ui::Handle<CalendarState> state);
    DatePicker(DatePicker&&) noexcept = default;
    DatePicker& operator=(DatePicker&& other) noexcept;
    ~DatePicker();

    DatePicker&& locale(ui::SharedString tag) &&;
    DatePicker&& content(DatePickerRender render) &&;
    DatePicker&& name(ui::SharedString name) &&;
    // Seeds once and becomes what a form reset restores.
    DatePicker&& default_value(Date date) &&;
    // Seeds once and outranks `default_value`; none seeds an empty selection.
    DatePicker&& value(std::optional<Date> date) &&;
    DatePicker&& min_value(Date date) &&;
    DatePicker&& max_value(Date date) &&;
    DatePicker&& is_date_unavailable(DatePredicate predicate) &&;
    DatePicker&& first_day_of_week(Weekday day) &&;
    DatePicker&& constraints(DateConstraints constraints) &&;
    DatePicker&& is_disabled(bool on) &&;
    DatePicker&& is_read_only(bool on) &&;
    DatePicker&& is_required(bool on) &&;
    DatePicker&& validation_behavior(ValidationBehavior behavior) &&;
    template <class F>
    DatePicker&& validate(F&& check) && {
        f_.validate = make_validator<std::optional<Date>>(std::forward<F>(check));
        return std::move(*this);
    }
    DatePicker&& validation_errors(Messages messages) &&;
    DatePicker&& is_invalid(bool on) &&;
    DatePicker&& auto_focus(bool on) &&;
    // `Secondary` rests on the default role's fill, as a text field of that variant does (on a panel
    // whose fill is the field fill, such as a dark modal's).
    DatePicker&& variant(FieldVariant variant) &&;
    DatePicker&& is_open(bool open) &&;
    DatePicker&& default_open(bool open) &&;
    DatePicker&& should_close_on_select(bool on) &&;
    DatePicker&& placement(Placement placement) &&;
    DatePicker&& label(ui::SharedString text) &&;
    DatePicker&& trigger_indicator(ui::AnyElement element) &&;
    DatePicker&& on_change(OnChange handler) &&;
    DatePicker&& on_open_change(OnOpenChange handler) &&;

    // The field a form registers; none without a `name`.
    [[nodiscard]] std::optional<FormField> form_field(ui::App& app) const;

    ui::AnyElement render(ui::Window& window, ui::App& app) &&;

    // What outlives a build for the form's reset: shared with the hook the constructor installs.
    struct FormCells {
        bool is_disabled = false;
        std::optional<Date> default_value;
        OnChange on_change;
        std::optional<ui::Handle<InputState>> field_state;
    };

private:
    struct Frame;
    ui::AnyElement anatomy(const Frame& frame, ui::Window& window, ui::App& app) &&;
    [[nodiscard]] OnChange field_changed() const;
    [[nodiscard]] OnChange picked(const Frame& frame, bool fully_open,
                                  ui::Callback<void(ui::Window&, ui::App&)> close) const;

    struct Fields {
        ui::Handle<CalendarState> state;
        std::optional<ui::SharedString> locale;
        DatePickerRender content;
        std::optional<ui::SharedString> name;
        std::optional<Date> default_value;
        std::optional<std::optional<Date>> value;
        DateConstraints constraints;
        bool is_disabled = false;
        bool is_read_only = false;
        bool is_required = false;
        ValidationBehavior validation_behavior = ValidationBehavior::Native;
        Validator<std::optional<Date>> validate;
        Messages validation_errors;
        bool is_invalid = false;
        bool auto_focus = false;
        FieldVariant variant = FieldVariant::Primary;
        OnOpenChange on_open_change;
        std::optional<bool> is_open;
        bool default_open = false;
        bool should_close_on_select = true;
        Placement placement = Placement::Bottom;
        std::optional<ui::SharedString> label;
        std::optional<ui::AnyElement> trigger_indicator;
        OnChange on_change;
        date_picker::DateFieldFormState form_state;
        std::shared_ptr<FormCells> form;
    };
    util::Record<Fields> f_;
};

}  // namespace orvane
