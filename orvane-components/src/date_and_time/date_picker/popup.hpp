#pragma once
// What the two date pickers share around their popover: the open flag and its reports, the calendar
// trigger, the panel chrome, and the dismissal, motion and placement of the panel. Each picker keeps
// its own slots under its base id and hands them in every frame.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "orvane/components/calendar_keys.hpp"
#include "orvane/components/civil_date.hpp"
#include "orvane/components/date_constraints.hpp"
#include "orvane/components/focus.hpp"
#include "orvane/components/overlay.hpp"
#include "orvane/components/popover_placement.hpp"
#include "orvane/components/records.hpp"
#include "orvane/types.hpp"
#include "ui/app.hpp"
#include "ui/color.hpp"
#include "ui/element.hpp"

namespace orvane {
class InputState;
}

namespace orvane::date_picker {

inline constexpr float PICKER_MAX_WIDTH = 320;
inline constexpr float TRIGGER_SIZE = 24;
inline constexpr float INDICATOR_SIZE = 16;

// The ISO text of a date, empty for none: what a picker's field holds and a form submits.
[[nodiscard]] std::string iso_text(const std::optional<Date>& date);

// A picker end's text read back: blank is no date and no message; otherwise "Enter a valid date."
// when it does not parse, "That date is unavailable." when the constraints refuse the date.
struct ParsedText {
    std::optional<Date> date;
    std::optional<ui::SharedString> message;
    bool partial = false;  // segments only partly entered: something is typed, so nothing is missing
};
[[nodiscard]] ParsedText parse_text(std::string_view text, const DateConstraints& constraints);
// A picker end's field read back: its text as `parse_text` reads it, but while its segments show a
// date only partly entered, no date and "Enter a valid date." whatever the text behind them.
[[nodiscard]] ParsedText parse_field(const ui::Handle<InputState>& field, std::string_view text,
                                     const DateConstraints& constraints, ui::App& app);
// The message of a reported date: "That date is unavailable." when the constraints refuse it.
[[nodiscard]] std::optional<ui::SharedString> refusal(const std::optional<Date>& date,
                                                      const DateConstraints& constraints);

// Keeps one field in step with its date and answers the text it shows this frame. When the date
// changed since the last render, a text that does not parse to it is replaced by the date's; a text
// not edited since it last showed the date (it equals `sync`) follows it too. The user's own text for
// the same date is never rewritten. Writes without notifying: the render reads them at once.
[[nodiscard]] std::string follow_date(const ui::Handle<InputState>& field, const ui::Handle<std::string>& sync,
                                      const std::optional<Date>& date, bool date_changed, ui::App& app);

// The frame's open flag, the picker's own slot when uncontrolled, and the caller's report.
struct PickerOpen {
    bool open = false;
    std::optional<ui::Handle<bool>> slot;
    OnOpenChange on_open_change;

    // Writes the own flag (notifying) when there is one, then reports `next` in both modes.
    void propose(bool next, ui::Window& window, ui::App& app) const;
};
using PickerOpenRef = std::shared_ptr<const PickerOpen>;

// Set by a press that began on the trigger until that event's dispatch ends, so the outside-press
// dismissal of the same press leaves it to the trigger's click.
using PressedCell = util::SharedCell<bool>;

// The popover chrome every picker shares: padded, rounded, themed, scrolling vertically when capped.
[[nodiscard]] ui::Div picker_panel(ui::App& app, std::string_view selector, const ui::ElementId& id);

// The 24 px trigger box holding the 16 px indicator (the calendar glyph in `glyph_color` by default),
// a button for assistive technology whose expanded state is `open`.
[[nodiscard]] ui::Div picker_trigger(const ui::ElementId& id, std::optional<ui::AnyElement> indicator,
                                     ui::Hsla glyph_color, bool open, ui::App& app);

// The trigger's listeners for a picker that is neither disabled nor read-only: the pressed latch, its
// own focus on a left press (the field does not take it), the toggle on click (after `on_click`
// marks the initiator) and its recorded bounds. Its ring is the caller's: the date picker hangs one on
// the trigger, while the range picker's field group shows its own ring for it unless shown invalid.
[[nodiscard]] ui::Div interactive_trigger(ui::Div trigger, const PickerOpenRef& state, const PressedCell& pressed,
                                          const ui::FocusHandle& focus, util::WindowCallback on_click,
                                          ui::Window& window, ui::App& app);

// What the popover of one frame is placed and dismissed with.
struct PopoverFrame {
    ui::ElementId base;
    OverlayPhase phase = OverlayPhase::Closed;
    OverlayToken token;
    Placement placement = Placement::Bottom;
    Placement entry = Placement::Bottom;  // where the entry motion slides from
    ResolvedPlacementHandle resolved;
    util::BoundsCell anchor;
    std::optional<FieldPanelCells> field;
};

// Wraps the panel in outside-press dismissal (declined while exiting or while the trigger is
// pressed), its entry or exit motion and the positioner, lifted above the page.
[[nodiscard]] ui::AnyElement picker_popover(ui::Div panel, const PopoverFrame& frame, const PressedCell& pressed,
                                            util::WindowCallback close, ui::App& app);

}  // namespace orvane::date_picker
