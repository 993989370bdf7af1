// The combo box's keys and typing. The inner field keeps its own editing keys; arrows, Home, End,
// the page keys, Enter and Tab reach the root's listener here, which judges the cursor again against
// the text as it is now (it may have changed since the frame was drawn), then commits a custom value,
// reverts, or walks and activates through the list core. The field's change listener opens, closes
// and refilters as the text changes.
#include <algorithm>

#include "combo_frame.hpp"
#include "ui/window.hpp"

namespace orvane::combo_box {

namespace {

bool has_key(const std::vector<PickerItem>& rows, const ui::SharedString& key) {
    return std::any_of(rows.begin(), rows.end(), [&](const PickerItem& item) { return item.key() == key; });
}

std::vector<PickerItem> capped(const Frame& fr) {
    const std::size_t n = std::min(fr.f.max_items, fr.items->size());
    return {fr.items->begin(), fr.items->begin() + static_cast<std::ptrdiff_t>(n)};
}

// The rows the cursor is judged against: recomputed when the text, the open flag or show-all changed
// since the frame.
std::vector<PickerItem> current_rows(const Frame& fr, const std::vector<PickerItem>& frame_rows,
                                     const ui::SharedString& text, bool is_open, ui::App& app) {
    if (!is_open && !(fr.f.allows_custom_value && !text.empty())) return capped(fr);
    const bool full = (text == fr.raw_query && fr.show_all->read(app)) ||
                      (fr.f.menu_trigger == MenuTrigger::Manual && !is_open);
    if (text == fr.raw_query && is_open == fr.open_state && full == fr.display_full) return frame_rows;
    return compute_matches(*fr.items, text.view(), fr.f.max_items, full, fr.f.filter);
}

// Drops a cursor that is disabled, or neither a current row nor retained for this text. Whether it was.
bool drop_stale_cursor(const Frame& fr, const std::vector<PickerItem>& rows, const ui::SharedString& text,
                       ui::App& app) {
    const std::optional<ui::SharedString> key = fr.cursor->read(app);
    if (!key) return false;
    const Retained kept = fr.retained->read(app);
    const bool retained = kept && kept->first == *key && kept->second == text && label_of_key(*fr.items, *key);
    if (!fr.is_disabled_key(*key) && (has_key(rows, *key) || retained)) return false;
    fr.clear_cursor(app);
    return true;
}

void moved(const Frame& fr, ui::Window& window, ui::App& app) {
    fr.write_retained(std::nullopt, app);
    if (fr.open_own)
        fr.open_own->update(app, [](bool& v, ui::Context<bool>& cx) {
            v = true;
            cx.notify();
        });
    if (!fr.open_state) {
        fr.write_show_all(true, app);
        if (const OnOpenChange report = fr.f.on_open_change) report(true, window, app);
    }
}

void activate(const Frame& fr, std::string_view key, ui::Window& window, ui::App& app) {
    const std::optional<ui::SharedString> item = fr.cursor->read(app);
    if (!item) return;
    if (key == "enter") window.stop_propagation();
    if (fr.multiple) {
        fr.toggle(*item, window, app);
        return;
    }
    fr.pick(*item, key == "tab" ? Frame::PickBy::Tab : Frame::PickBy::Enter, window, app);
}

}  // namespace

std::vector<PickerItem> key_rows(const Frame& fr) {
    if (fr.open_state || (fr.f.allows_custom_value && !fr.raw_query.empty())) return *fr.matches;
    return capped(fr);
}

void on_key_down(const FramePtr& frp, const ui::KeyDownEvent& event, ui::Window& window, ui::App& app) {
    const Frame& fr = *frp;
    const std::string_view key = event.keystroke.key.view();
    const std::vector<PickerItem> rows = key_rows(fr);
    const bool is_open = fr.is_open_now(app);
    const ui::SharedString text = fr.text_now(app);
    const bool stale = drop_stale_cursor(fr, current_rows(fr, rows, text, is_open, app), text, app);
    const std::optional<ui::SharedString> cursor = fr.cursor->read(app);

    if (key == "enter" && fr.f.allows_custom_value && !text.empty() && (!cursor || !has_key(rows, *cursor))) {
        if (!fr.multiple && fr.selected_label() != text) {
            fr.write_selection({}, app);
            if (!fr.selection.empty()) fr.report_all({}, window, app);
        }
        fr.clear_cursor(app);
        fr.close_open(window, app);
        if (is_open) window.stop_propagation();
        return;
    }
    if (key == "enter" && !cursor) {
        const ui::SharedString revert = fr.multiple ? ui::SharedString() : fr.selected_label();
        const bool changed = revert != text;
        fr.write_text(revert.view(), app);
        if (changed) {
            fr.commit_display(app);  // what replaced the typed text says why when nothing is chosen
            fr.report_input(revert, window, app);
        }
        fr.close_open(window, app);
        if (is_open || stale || changed) window.stop_propagation();
        return;
    }

    const std::string_view nav = key == "tab" && is_open && cursor ? std::string_view("enter") : key;
    if (!is_open && (nav == "up" || nav == "down")) fr.write_open_focus(OpenFocus::Keep, app);
    if (!is_open && (nav == "pageup" || nav == "pagedown")) return;
    if (nav == "space" || nav == "tab" || nav == "escape") return;

    selection::Keys keys, labels;
    std::vector<std::size_t> stops;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        keys.push_back(rows[i].key());
        labels.push_back(rows[i].label());
        if (!fr.is_disabled_key(rows[i].key())) stops.push_back(i);
    }
    const ListKey result = fr.list_core().key_down(ListRows{keys, stops, labels}, nav, event.keystroke.modifiers, app);
    switch (result.kind) {
        case ListKey::Kind::Moved:
            moved(fr, window, app);
            break;
        case ListKey::Kind::Activate:
            activate(fr, key, window, app);
            break;
        case ListKey::Kind::Unhandled:
            break;
    }
}

void on_text_change(const FramePtr& frp, const ui::SharedString& text, ui::Window& window, ui::App& app) {
    const Frame& fr = *frp;
    fr.report_input(text, window, app);
    fr.clear_cursor(app);
    if (fr.f.selection_mode == SelectionMode::Single && !fr.raw_query.empty() && text.empty() &&
        !fr.selection.empty()) {
        fr.write_selection({}, app);
        fr.report_all({}, window, app);
    }
    const bool is_open = fr.is_open_now(app);
    bool any = false;
    if (fr.open_state && !is_open) {
        any = true;  // closed since the frame: no filter runs for it
    } else if (fr.f.filter) {
        any = std::any_of(fr.items->begin(), fr.items->end(),
                          [&](const PickerItem& item) { return fr.f.filter(item.label().view(), text.view()); });
    } else if (text.empty()) {
        any = !fr.items->empty();
    } else {
        const std::string folded = fold_query(text.view());
        any = std::any_of(fr.items->begin(), fr.items->end(),
                          [&](const PickerItem& item) { return label_matches(item.label().view(), folded); });
    }
    const bool may_show = any || fr.f.allows_empty_collection;
    if (!is_open && fr.f.menu_trigger != MenuTrigger::Manual && may_show) {
        fr.spend_focus_open(app);
        fr.write_open_focus(OpenFocus::None, app);
        fr.open(window, app);
    } else if (is_open && !may_show) {
        fr.close_open(window, app);
    }
    fr.write_show_all(false, app);
    if (fr.f.menu_trigger == MenuTrigger::Manual) window.refresh();
}

}  // namespace orvane::combo_box
