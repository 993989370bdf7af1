// The select's trigger keys: opening, type-ahead picks on the closed trigger, clearing, select-all,
// cursor moves with Shift extension and activation on the open list; and the Expand and Collapse
// actions. The trigger keeps the focus throughout; the list core moves the cursor.
#include <algorithm>
#include <utility>

#include "foundation/list_instant.hpp"
#include "orvane/components/focus_visible.hpp"
#include "select_frame.hpp"
#include "ui/window.hpp"

namespace orvane::select {

namespace {

bool held(const std::vector<ui::SharedString>& keys, const ui::SharedString& key) {
    return std::find(keys.begin(), keys.end(), key) != keys.end();
}

// Closed: arrows open, letters pick in single mode. Type-ahead is skipped while Control, Alt or the
// platform key is held, so a shortcut on a focused select never changes its value.
void on_closed_key(const Frame& fr, std::string_view key, const ui::Modifiers& m, ui::Window& window, ui::App& app) {
    if (key == "down" || key == "up") {
        fr.write_open_focus(key == "down" ? OpenFocus::First : OpenFocus::Last, app);
        fr.set_open(true, window, app);
        return;
    }
    if (fr.multiple || m.control || m.alt || m.platform || !list_nav::is_typeahead_key(key)) return;
    const auto now = list_nav::app_instant(app);
    const auto [query, repeat] = fr.typed.update(app, [&](list_nav::Typeahead& t) {
        std::string q = t.push(key, now);
        return std::pair(std::move(q), t.is_repeat());
    });
    std::optional<std::size_t> start;
    if (fr.selected) {
        const auto it = std::find(fr.keys.begin(), fr.keys.end(), *fr.selected);
        if (it != fr.keys.end()) start = static_cast<std::size_t>(it - fr.keys.begin());
    }
    const auto found = list_nav::typeahead(fr.labels, fr.stops, start, query, repeat);
    if (found) fr.pick_single(fr.keys[*found], window, app);
}

// Shift with a registered chord extends a multiple selection from the anchor.
void moved(const Frame& fr, const ListKey& result, std::string_view key, const ui::Modifiers& m, ui::Window& window,
           ui::App& app) {
    const bool macos = app.is_macos();
    const bool changed = !result.from || result.to != *result.from;
    if (result.typed || !fr.multiple || !m.shift || !home_end_registered(m, macos) ||
        !shift_home_end_extends(key, m.control, macos) || !(key == "home" || key == "end" || changed))
        return;
    const SelectionRange range = fr.range.read(app);
    const ui::SharedString& target = fr.keys[result.to];
    const selection::KeySet current(fr.selected_keys.begin(), fr.selected_keys.end());
    const selection::KeySet selectable(fr.selectable.begin(), fr.selectable.end());
    const selection::KeySet extended = extend_selection_range(current, fr.keys, selectable, range, target);
    const selection::Keys next = in_collection_order(selection::Keys(extended.begin(), extended.end()), fr.keys);
    SelectionRange after = range;
    after.extended_to(target);
    fr.write_range(after, app);
    if (next != fr.selected_keys && fr.indices_own) {
        fr.f.form_state->value = FormValue::keys(next);
        selection::write_keys(*fr.indices_own, next, app);
    }
    if (fr.f.on_selection_change_all) {
        const OnKeysChange report = fr.f.on_selection_change_all;
        report(next, window, app);
    }
}

// Enter or Space on the open list: a multiple select toggles the cursor row; a single select picks it
// and the key-up click closes the list.
void activate(const Frame& fr, std::optional<std::size_t> at, ui::Window& window, ui::App& app) {
    if (!at) return;
    const ui::SharedString& key = fr.keys[*at];
    if (!fr.multiple) {
        fr.pick_single(key, window, app);
        return;
    }
    const SelectionRange range = fr.range.read(app);
    selection::Keys next = fr.selected_keys;
    const bool added = !held(next, key);
    selection::toggle_key(next, key);
    next = in_collection_order(next, fr.keys);
    if (added) {
        fr.write_range({key, key, false}, app);
    } else if (range.is_all) {
        fr.write_range({}, app);
    }
    fr.pick_multiple(next, window, app);
}

// Selects every enabled row of an uncontrolled multiple select, reporting the new list either way.
void select_all(const Frame& fr, ui::Window& window, ui::App& app) {
    const selection::Keys& all = fr.selectable;
    const bool holds_all = std::all_of(all.begin(), all.end(), [&](const auto& k) { return held(fr.selected_keys, k); });
    if (holds_all) return;
    if (fr.indices_own) fr.write_range({std::nullopt, std::nullopt, true}, app);
    fr.pick_multiple(all, window, app);
}

}  // namespace

void on_key_down(const FramePtr& frp, const ui::KeyDownEvent& event, ui::Window& window, ui::App& app) {
    const Frame& fr = *frp;
    if (!fr.focus.is_focused(window)) return;
    const std::string_view key = event.keystroke.key.view();
    const ui::Modifiers& m = event.keystroke.modifiers;
    if (!fr.is_open && fr.clear_enabled && (key == "backspace" || key == "delete")) {
        window.stop_propagation();
        window.prevent_default();
        util::set_focus_visible(true, app);
        fr.clear(window, app);
        return;
    }
    if (key == "enter" || key == "space") {
        window.stop_propagation();
        if (event.is_held) return;
        fr.keyboard_press.update(app, [&](std::optional<bool>& v) { v = fr.is_open; });
    }
    if (!fr.is_open) {
        on_closed_key(fr, key, m, window, app);
        return;
    }
    if (fr.multiple && is_select_all(key, m, app.is_macos()) && !m.shift && !m.alt) {
        select_all(fr, window, app);
        window.stop_propagation();
        return;
    }
    const ListRows rows = fr.rows();
    const std::optional<std::size_t> from = fr.list_core().cursor_at(rows, app);
    if (key == "home" || key == "end") {
        if (!home_end_registered(m, app.is_macos()) || (m.shift && !from)) return;
    }
    const ListKey result = fr.list_core().key_down(rows, key, m, app);
    switch (result.kind) {
        case ListKey::Kind::Moved:
            moved(fr, result, key, m, window, app);
            break;
        case ListKey::Kind::Activate:
            activate(fr, result.from, window, app);
            break;
        case ListKey::Kind::Unhandled:
            break;
    }
}

void apply_a11y_action(const FramePtr& frp, bool next, const std::shared_ptr<bool>& pending, ui::Window& window,
                       ui::App& app) {
    const Frame& fr = *frp;
    const bool current = fr.open_own ? fr.open_own->read(app) : *pending;
    if (next == current) return;
    *pending = next;
    if (next) fr.write_open_focus(OpenFocus::First, app);
    fr.set_open(next, window, app);
    if (!fr.open_own) window.refresh();
}

}  // namespace orvane::select
