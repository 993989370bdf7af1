#pragma once
// What a collection's selection becomes when one item is pressed. Selections are lists of item keys in
// the order they entered the list; keys compare byte for byte. Pure functions: each returns a new list.

#include <optional>
#include <span>
#include <unordered_set>
#include <vector>

#include "ui/app.hpp"

#include "orvane/types.hpp"
#include "ui/shared_string.hpp"

namespace orvane {

// The tabs' roving focus record: the focused tab's key, the selection it was last computed for and the
// enabled keys of that frame, in item order.
struct TabFocusState {
    ui::SharedString key;
    ui::SharedString selected_key;
    std::vector<ui::SharedString> enabled_keys;
    friend bool operator==(const TabFocusState&, const TabFocusState&) = default;
};

}  // namespace orvane

namespace orvane::selection {

using Keys = std::vector<ui::SharedString>;
using KeySet = std::unordered_set<ui::SharedString>;
using OptionalKey = std::optional<ui::SharedString>;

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

// ---- writes into key-holding state slots. Each is one update; all but the first always ask for a new
// frame, so a collection's cursor and selection writes behave alike across components.

// Sets the key only when the slot holds none or another one; a new frame only when it changed.
void write_key_if_changed(const ui::Handle<OptionalKey>& slot, const ui::SharedString& key, ui::App& app);
// Sets the key without comparing.
void write_key(const ui::Handle<OptionalKey>& slot, const ui::SharedString& key, ui::App& app);
void write_key(const ui::Handle<ui::SharedString>& slot, const ui::SharedString& key, ui::App& app);
// Replaces the whole list by the given keys, in their order.
void write_keys(const ui::Handle<Keys>& slot, std::span<const ui::SharedString> keys, ui::App& app);
// Replaces the whole set: by a copy, or by the set handed over.
void write_key_set(const ui::Handle<KeySet>& slot, const KeySet& keys, ui::App& app);
void write_key_set(const ui::Handle<KeySet>& slot, KeySet&& keys, ui::App& app);
// Sets the tabs' focused key (a copy), without comparing.
void write_focused_key(const ui::Handle<TabFocusState>& slot, const ui::SharedString& key, ui::App& app);

}  // namespace orvane::selection
