#pragma once
// What a collection's selection becomes when one item is pressed. Selections are lists of item keys in
// the order they entered the list; keys compare byte for byte. Pure functions: each returns a new list.

#include <vector>

#include "orvane/types.hpp"
#include "ui/shared_string.hpp"

namespace orvane::selection {

using Keys = std::vector<ui::SharedString>;

// The selection after `key` is pressed, by the toggle rule of `mode`.
Keys next_selection(const Keys& current, const ui::SharedString& key, SelectionMode mode, bool disallow_empty);
// Multiple selection with Replace behaviour selects the pressed key alone; everything else toggles.
Keys next_selection_with_behavior(const Keys& current, const ui::SharedString& key, SelectionMode mode,
                                  SelectionBehavior behavior, bool disallow_empty);
// Whether presses in `mode` compute, store and report a selection at all.
bool reports_changes(SelectionMode mode) noexcept;
// Removes the first entry equal to `key`, or appends `key` when there is none.
void toggle_key(Keys& keys, const ui::SharedString& key);
// Drops repeated keys (first occurrences stay, in order); without `multiple`, keeps at most the first.
Keys normalize_selection(Keys keys, bool multiple);

}  // namespace orvane::selection
