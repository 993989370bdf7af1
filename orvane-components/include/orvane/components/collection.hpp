#pragma once
// What the selecting collections (list box, tag group, tree view) share: what Escape does, the Shift
// range that extends a multiple selection from an anchor, and which Home/End chords a platform admits.

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "orvane/components/selection.hpp"
#include "orvane/types.hpp"
#include "ui/color.hpp"
#include "ui/element.hpp"
#include "ui/input.hpp"
#include "ui/shared_string.hpp"

namespace orvane {

// What Escape without modifiers does: empty a non-empty selection, or nothing.
enum class EscapeKeyBehavior : std::uint8_t { ClearSelection, None };

// Where a Shift range starts, its moving end, and whether the selection came from a select-all (which
// has no range of its own).
struct SelectionRange {
    std::optional<ui::SharedString> anchor;
    std::optional<ui::SharedString> current;
    bool is_all = false;

    // After an extension to `target`: the anchor is seated once, the moving end follows.
    void extended_to(const ui::SharedString& target) {
        if (!anchor) anchor = target;
        current = target;
        is_all = false;
    }
    // After a plain press that selected `key`: both ends on it.
    void seated_on(const ui::SharedString& key) { *this = {key, key, false}; }
    friend bool operator==(const SelectionRange&, const SelectionRange&) = default;
};

// The selection after a Shift extension to `target`: the previous span (anchor to moving end) is
// removed, the new one (anchor to target) added where selectable; keys outside both are kept. After a
// select-all the result is the target alone.
[[nodiscard]] selection::KeySet extend_selection_range(const selection::KeySet& current,
                                                       std::span<const ui::SharedString> collection,
                                                       const selection::KeySet& selectable,
                                                       const SelectionRange& range, const ui::SharedString& target);

// Whether Home/End with these modifiers does anything: on macOS without Control or Command, elsewhere
// without Alt or the Windows key.
[[nodiscard]] bool home_end_registered(const ui::Modifiers& modifiers, bool macos) noexcept;
// Whether Shift with this key extends: always, except Home and End, which extend only with Control
// off macOS.
[[nodiscard]] bool shift_home_end_extends(std::string_view key, bool control, bool macos) noexcept;
// Whether the modifiers besides Shift allow an extension: none of Control, Command or Fn on macOS, of
// Alt, the Windows key or Fn elsewhere.
[[nodiscard]] bool extension_modifiers_exact(const ui::Modifiers& modifiers, bool macos) noexcept;
// Select-all: "a" with the secondary modifier (Command on macOS, Control elsewhere) alone.
[[nodiscard]] bool is_select_all(std::string_view key, const ui::Modifiers& modifiers, bool macos) noexcept;

// The selection after a press on `key` by the toggle rule: Single selects the key alone or empties;
// Multiple adds or removes it. With `disallow_empty` the last selected key stays.
[[nodiscard]] selection::KeySet toggle_selection(const selection::KeySet& current, const ui::SharedString& key,
                                                 SelectionMode mode, bool disallow_empty);
// What a press on `key` does to a selecting collection: with `extends` (Shift in multiple mode) the
// range from the anchor, else the toggle rule; and the range afterwards (an extension moves its end, a
// plain press that selects a key in multiple mode seats both ends there, one that deselects it ends a
// select-all).
struct PressOutcome {
    selection::KeySet selection;
    SelectionRange range;
};
[[nodiscard]] PressOutcome press_outcome(const selection::KeySet& current, std::span<const ui::SharedString> collection,
                                         const selection::KeySet& selectable, const SelectionRange& range,
                                         const ui::SharedString& key, SelectionMode mode, bool disallow_empty,
                                         bool extends);
// Whether Escape empties the selection: no modifiers, the ClearSelection behaviour, a selecting mode,
// empty selections allowed and something selected.
[[nodiscard]] bool escape_clears_selection(std::string_view key, const ui::Modifiers& modifiers,
                                           EscapeKeyBehavior behavior, SelectionMode mode, bool disallow_empty,
                                           bool selection_empty) noexcept;

// The caption above a group of rows in a popup list (select, list box, menu): 12 px medium text on a
// 16 px line in the muted colour, padded 8 px at the sides, 6 px above and 4 px below.
[[nodiscard]] ui::Div section_caption(ui::SharedString text, ui::Hsla muted);

// Fits the text of a row (a list box option, a menu item, a picker option), the caller's row content
// included, into the room the row leaves it before its selection indicator or shortcut: lines wrap there,
// a word too long for a line breaking inside, so no text runs under the indicator. A row of a fixed
// height (a virtualised list) has room for its lines as they are, which end in "…" instead. Set on the
// row; the box holding the text must be free to shrink below it (min-width 0).
ui::Div& fit_row_text(ui::Div& row, bool fixed_height);

}  // namespace orvane
