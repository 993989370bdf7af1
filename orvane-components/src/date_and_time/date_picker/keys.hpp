#pragma once
// The date field's editing: the key handler its box gets and the commit step every edit goes through.

#include <string>
#include <string_view>
#include <vector>

#include "orvane/components/date_picker.hpp"
#include "orvane/components/input.hpp"
#include "ui/events.hpp"

namespace orvane::date_picker {

// What one frame fixes for the handler; the display record is read afresh at each key.
struct FieldEditing {
    ui::Handle<InputState> state;
    ui::Handle<FieldSegment> focused_slot;
    ui::Handle<std::string> typing;
    ui::Handle<DateFieldDisplay> display;
    FieldSegment focused = DateSegment::Month;  // the first segment when the stored one is not shown
    std::vector<FieldSegment> segments;
    Granularity granularity = Granularity::Day;
    bool twelve_hour = false;
    bool zero_based = false;
    Date seed;
    DateConstraints constraints;
    bool read_only = false;
    OnChange on_change;
    ui::Callback<void(ui::Window&, ui::App&)> on_picker_open;
    bool report_invalid_changes = false;
};

void on_field_key(const FieldEditing& e, const ui::KeyDownEvent& event, ui::Window& window, ui::App& app);

// What a field says of a text that is no date, and of segments only partly entered.
inline constexpr std::string_view INVALID_DATE_MESSAGE = "Enter a valid date.";

// Whether the date field last rendered over `state` shows a date only partly entered
// (DateFieldDisplay::is_partial), as its display record holds it now; false before it first renders.
[[nodiscard]] bool shows_partial_date(const ui::Handle<InputState>& state, ui::App& app);

}  // namespace orvane::date_picker
