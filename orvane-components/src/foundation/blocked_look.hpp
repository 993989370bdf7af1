#pragma once
// How a field that blocks shows it, alike in every control: its label in the danger colour with the
// required mark close after it, its control outlined in the danger colour, and its message under it.
// The text fields, the number, date and colour fields, the selects and the choice controls (checkbox,
// checkbox group, switch, radio group) all draw these parts from here.

#include <optional>

#include "orvane/components/validation.hpp"
#include "ui/app.hpp"
#include "ui/element.hpp"
#include "ui/element_id.hpp"

namespace ui {
class Window;
}

namespace orvane::util {

// The "*" after the label of a required field, in the danger colour whatever the label's.
[[nodiscard]] ui::Div required_marker(const ui::App& app);

// How far the required mark stands after its label.
inline constexpr float REQUIRED_MARK_GAP = 2;

// A field's label with its required mark `REQUIRED_MARK_GAP` after it: one medium-weight line of
// `text_size` on `line_height`, the label in the danger colour while the field shows itself invalid.
[[nodiscard]] ui::Div field_label(ui::AnyElement label, bool required, bool invalid, float text_size,
                                  float line_height, const ui::App& app);
// The required mark as the next child after a label in a row whose gap is `row_gap`, standing where
// `field_label` puts it: for a label in its row's own colour, with no row of its own to lay out.
[[nodiscard]] ui::Div required_marker_in_row(float row_gap, const ui::App& app);

// A choice control's box (a checkbox's square, a radio's circle, a switch's track) while it shows
// itself invalid: a 1 px outline in the danger colour.
[[nodiscard]] ui::Div blocked_outline(ui::Div control, const ui::App& app);

// The message under a control beside its label (a checkbox, a switch): the field's animated error
// panel under `id` holding the first shown message, indented `indent` past the control's start. None
// when nothing shows or is still closing.
[[nodiscard]] std::optional<ui::AnyElement> blocked_message(const ui::ElementId& id, const Validity& shown,
                                                            float indent, ui::Window& window, ui::App& app);

}  // namespace orvane::util
