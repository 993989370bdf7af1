#pragma once
// What the floating lists of the pickers (select, combo box, autocomplete) draw alike: section
// headings, the end slot of a row's selection mark, the built-in check, the panel's overlay surface,
// and the motion and placement that lift a panel against its field; and the steps the combo box's and
// the autocomplete's option rows are built from. Each picker keeps its own listeners.

#include <cstddef>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "orvane/components/anim.hpp"
#include "orvane/components/overlay.hpp"
#include "orvane/components/popover_placement.hpp"
#include "orvane/components/records.hpp"
#include "orvane/components/select.hpp"
#include "orvane/theme/theme.hpp"
#include "ui/color.hpp"
#include "ui/element.hpp"
#include "ui/element_id.hpp"
#include "ui/events.hpp"
#include "ui/shared_string.hpp"

namespace orvane::picker {

inline constexpr float CHECK_SLOT = 16;
inline constexpr float CHECK_ICON = 13;
inline constexpr float INDICATOR_RIGHT = 8;
inline constexpr float SECTION_TEXT = 12;
inline constexpr float SECTION_CHROME = 16;  // a heading's horizontal padding

using Sections = std::vector<std::pair<ui::SharedString, ui::SharedString>>;

// A heading drawn above a row: 12 px medium text in the muted colour.
[[nodiscard]] ui::AnyElement section_heading(const ThemeColors& colors, const ui::SharedString& text);
// The heading of the first section that starts at `key`; null when none does.
[[nodiscard]] const ui::SharedString* heading_for(const Sections& sections, const ui::SharedString& key);
// The box holding a row's mark: from the row's top to its bottom, 8 px from its end, `width` wide.
[[nodiscard]] ui::Div indicator_box(float width, ui::AnyElement content);
// The built-in check of a selected row.
[[nodiscard]] ui::AnyElement check_mark(ui::Hsla colour);
// The overlay chrome of a panel: fill, radius, the theme's hairline and shadow, and occlusion while
// `occludes` (an exiting panel lets presses through).
[[nodiscard]] ui::Div panel_chrome(ui::Div panel, const ThemeColors& colors, const LayoutTheme& layout, float radius,
                                   bool occludes);

// How a panel enters, leaves and sits against its field.
struct PanelPlacement {
    util::BoundsCell anchor;
    Placement placement = Placement::BottomStart;
    ResolvedPlacementHandle resolved;
    Placement entry = Placement::BottomStart;  // the side the previous frame painted on
    OverlayPhase phase = OverlayPhase::Open;
    ui::ElementId enter_id;  // the entry motion's id
    ui::ElementId exit_id;   // the exit's own id, so it does not continue the entry
    Motion enter = Motion::LIST_IN;
    Motion exit = Motion::LIST_OUT;
    std::optional<FieldPanelCells> field;  // the field's bounds and the side the panel opened on
};
// The panel zoomed in (or out while exiting) from the side it is painted on, placed against the
// anchor and lifted into the floating layer.
[[nodiscard]] ui::AnyElement float_panel(ui::Div panel, const PanelPlacement& at, ZoomBox zoom, ui::App& app);

// ---- option rows of the combo box and the autocomplete

inline constexpr float MARK_GUTTER = 28;  // a row's end padding when its list carries marks

// The end of a row: the caller's indicator on every row, else the built-in check on a selected row
// when `checks` is on.
[[nodiscard]] std::optional<ui::AnyElement> option_mark(const SelectIndicator& indicator, bool selected,
                                                        bool checks, ui::Hsla accent);
// Whether a list's rows may carry a mark (option_mark): then every row keeps room for one, so that
// selecting a row never reflows its label.
[[nodiscard]] inline bool carries_marks(const SelectIndicator& indicator, bool checks) {
    return static_cast<bool>(indicator) || checks;
}
// An option row's box: its id, at least the field's height, the padding, the field's text metrics,
// room at its end for a mark when the list carries marks, and the rows' font when one is set.
[[nodiscard]] ui::Div option_box(ui::ElementId id, float padding_x, float padding_y, bool marks,
                                 const std::optional<ui::SharedString>& font_family, float radius);
// A row the pointer may pick: the pointer cursor and `hover` under it.
[[nodiscard]] ui::Div option_pointer(ui::Div row, ui::Hsla hover, ui::App& app);

struct OptionState {
    std::size_t index = 0;
    bool selected = false;
    bool is_cursor = false;
    std::optional<std::pair<std::size_t, std::size_t>> position;  // index and count, in a virtual list
    ui::FocusHandle keys;                                         // the field that takes the list's keys
};
// The row's focus ring while it holds the cursor, its label and mark, and what assistive technology
// reads of it: an option, selected or not, the active descendant while it holds the cursor. The
// cursor's row is the field's cursor row (util::report_cursor_row).
[[nodiscard]] ui::Div option_content(ui::Div row, const ui::SharedString& label,
                                     std::optional<ui::AnyElement> mark, const OptionState& state,
                                     float radius, ui::App& app);
// The slot a row sits in: a virtual list's fixed row height, and the heading of a section starting at
// the row. The row's text fits the room beside its mark (fit_row_text).
[[nodiscard]] ui::AnyElement option_slot(ui::Div row, std::optional<float> fixed_height,
                                         const ui::SharedString* heading, const ThemeColors& colors);

}  // namespace orvane::picker
