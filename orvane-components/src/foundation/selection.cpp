/*
 * Works out which keys are selected after a press and writes keys into UI state slots. The
 * next_selection functions and normalize_selection return new values and touch no slot; the write
 * functions go through a slot's handle and notify its context. A caller can therefore compare old
 * and new keys before storing anything.
 */
#include "orvane/components/selection.hpp"

#include <algorithm>

namespace orvane::selection {

Keys next_selection(const Keys& current, const ui::SharedString& key, SelectionMode mode, bool disallow_empty) {
    const bool present = std::find(current.begin(), current.end(), key) != current.end();
    switch (mode) {
        case SelectionMode::None:
            return current;
        case SelectionMode::Single:
            // Pressing the selected key clears it, so {a} pressed on a gives {}, or {a} again when
            // disallow_empty holds.
            if (present && !disallow_empty) return {};
            return {key};
        case SelectionMode::Multiple: {
            if (!present) {
                Keys next = current;
                next.push_back(key);
                return next;
            }
            // The key is known to be present here, so a size of 1 means that removing it would
            // empty the selection.
            if (current.size() == 1 && disallow_empty) return {key};
            Keys next;
            next.reserve(current.size());
            std::copy_if(current.begin(), current.end(), std::back_inserter(next),
                         [&](const ui::SharedString& k) { return k != key; });
            return next;
        }
    }
    return current;
}

Keys next_selection_with_behavior(const Keys& current, const ui::SharedString& key, SelectionMode mode,
                                  SelectionBehavior behavior, bool disallow_empty) {
    // Replace drops the other keys even when the pressed one is already selected: {a, b, c}
    // pressed on b gives {b}, where next_selection would give {a, c}. One key remains, so
    // disallow_empty needs no check.
    if (mode == SelectionMode::Multiple && behavior == SelectionBehavior::Replace) return {key};
    return next_selection(current, key, mode, disallow_empty);
}

bool reports_changes(SelectionMode mode) noexcept { return mode != SelectionMode::None; }

void toggle_key(Keys& keys, const ui::SharedString& key) {
    if (auto it = std::find(keys.begin(), keys.end(), key); it != keys.end()) {
        keys.erase(it);
    } else {
        keys.push_back(key);
    }
}

// Keeps the first occurrence of each key, in order: {a, b, a} becomes {a, b}, or {a} when
// `multiple` is false.
Keys normalize_selection(Keys keys, bool multiple) {
    Keys out;
    out.reserve(multiple ? keys.size() : 1);
    for (auto& key : keys) {
        if (!multiple && !out.empty()) break;
        if (std::find(out.begin(), out.end(), key) == out.end()) out.push_back(std::move(key));
    }
    return out;
}

namespace {
// Notifies even when the new value equals the old one; write_key_if_changed is the variant that
// stays quiet then.
template <class T, class F>
void write_and_notify(const ui::Handle<T>& slot, ui::App& app, F&& assign) {
    slot.update(app, [&](T& value, ui::Context<T>& cx) {
        assign(value);
        cx.notify();
    });
}
}  // namespace

void write_key_if_changed(const ui::Handle<OptionalKey>& slot, const ui::SharedString& key, ui::App& app) {
    slot.update(app, [&](OptionalKey& value, ui::Context<OptionalKey>& cx) {
        if (value == key) return;
        value = key;
        cx.notify();
    });
}

void write_key(const ui::Handle<OptionalKey>& slot, const ui::SharedString& key, ui::App& app) {
    write_and_notify(slot, app, [&](OptionalKey& value) { value = key; });
}

void write_key(const ui::Handle<ui::SharedString>& slot, const ui::SharedString& key, ui::App& app) {
    write_and_notify(slot, app, [&](ui::SharedString& value) { value = key; });
}

// `keys` must not view the slot's own vector, since assign may overwrite or free those elements
// while reading them.
void write_keys(const ui::Handle<Keys>& slot, std::span<const ui::SharedString> keys, ui::App& app) {
    write_and_notify(slot, app, [&](Keys& value) { value.assign(keys.begin(), keys.end()); });
}

void write_key_set(const ui::Handle<KeySet>& slot, const KeySet& keys, ui::App& app) {
    write_and_notify(slot, app, [&](KeySet& value) { value = keys; });
}

void write_key_set(const ui::Handle<KeySet>& slot, KeySet&& keys, ui::App& app) {
    write_and_notify(slot, app, [&](KeySet& value) { value = std::move(keys); });
}

void write_focused_key(const ui::Handle<TabFocusState>& slot, const ui::SharedString& key, ui::App& app) {
    write_and_notify(slot, app, [&](TabFocusState& state) { state.key = key; });
}

}  // namespace orvane::selection
