/*
 * Works out what a press or key does to a list's selection. The selection functions take the
 * current keys and range and return new ones, leaving it to the caller to store them. A press goes
 * through press_outcome, which either extends the range or toggles the key, and returns the range
 * that goes with the result. The key predicates take the platform as a flag, and two helpers style
 * captions and row text.
 */
#include "orvane/components/collection.hpp"

#include <algorithm>
#include <utility>

#include "ui/text/text_elements.hpp"

namespace orvane {

selection::KeySet extend_selection_range(const selection::KeySet& current, std::span<const ui::SharedString> collection,
                                         const selection::KeySet& selectable, const SelectionRange& range,
                                         const ui::SharedString& target) {
    // Extending from a select-all starts over with the target alone.
    if (range.is_all) return {target};
    const ui::SharedString& anchor = range.anchor.value_or(target);
    const ui::SharedString& previous = range.current.value_or(target);
    const auto position = [&](const ui::SharedString& key) -> std::optional<std::size_t> {
        const auto it = std::find(collection.begin(), collection.end(), key);
        return it == collection.end() ? std::nullopt : std::optional(static_cast<std::size_t>(it - collection.begin()));
    };
    const auto a = position(anchor), p = position(previous), t = position(target);
    selection::KeySet out = current;
    // The old span goes out before the new one comes in, so a range can shrink: with the anchor at
    // 2, the previous end at 5 and the target at 3, rows 2 to 5 are erased and 2 to 3 put back.
    // Keys outside both spans keep their state, and a key missing from the collection skips the
    // steps that need it.
    if (a && p) {
        for (std::size_t i = std::min(*a, *p); i <= std::max(*a, *p); ++i) out.erase(collection[i]);
    }
    if (a && t) {
        for (std::size_t i = std::min(*a, *t); i <= std::max(*a, *t); ++i)
            if (selectable.contains(collection[i])) out.insert(collection[i]);
    }
    return out;
}

bool home_end_registered(const ui::Modifiers& m, bool macos) noexcept {
    return macos ? !m.control && !m.platform : !m.alt && !m.platform;
}

bool shift_home_end_extends(std::string_view key, bool control, bool macos) noexcept {
    if (key != "home" && key != "end") return true;
    return !macos && control;
}

// Alt may still be held on macOS, and Control elsewhere; Shift is left to the caller.
bool extension_modifiers_exact(const ui::Modifiers& m, bool macos) noexcept {
    return macos ? !m.control && !m.platform && !m.function : !m.alt && !m.platform && !m.function;
}

bool is_select_all(std::string_view key, const ui::Modifiers& m, bool macos) noexcept {
    if (key != "a" || m.shift || m.alt || m.function) return false;
    return macos ? m.platform && !m.control : m.control && !m.platform;
}

selection::KeySet toggle_selection(const selection::KeySet& current, const ui::SharedString& key, SelectionMode mode,
                                   bool disallow_empty) {
    const bool was = current.contains(key);
    if (mode == SelectionMode::Single) {
        if (was && !disallow_empty) return {};
        return {key};
    }
    selection::KeySet next = current;
    // With `disallow_empty`, a press on the last selected key changes nothing, while with two
    // selected it still removes one.
    if (!was) {
        next.insert(key);
    } else if (!disallow_empty || next.size() > 1) {
        next.erase(key);
    }
    return next;
}

PressOutcome press_outcome(const selection::KeySet& current, std::span<const ui::SharedString> collection,
                           const selection::KeySet& selectable, const SelectionRange& range, const ui::SharedString& key,
                           SelectionMode mode, bool disallow_empty, bool extends) {
    PressOutcome out{{}, range};
    if (extends) {
        out.selection = extend_selection_range(current, collection, selectable, range, key);
        out.range.extended_to(key);
        return out;
    }
    out.selection = toggle_selection(current, key, mode, disallow_empty);
    if (mode != SelectionMode::Multiple) return out;
    // A key not selected before reseats the range on itself. A press on a selected key leaves the
    // range alone, except that a select-all mark is dropped.
    if (!current.contains(key)) {
        out.range.seated_on(key);
    } else if (range.is_all) {
        out.range = {};
    }
    return out;
}

bool escape_clears_selection(std::string_view key, const ui::Modifiers& modifiers, EscapeKeyBehavior behavior,
                             SelectionMode mode, bool disallow_empty, bool selection_empty) noexcept {
    return key == "escape" && !modifiers.any() && behavior == EscapeKeyBehavior::ClearSelection &&
           selection::reports_changes(mode) && !disallow_empty && !selection_empty;
}

ui::Div section_caption(ui::SharedString text, ui::Hsla muted) {
    return ui::div()
        .px(ui::px(8))
        .pt(ui::px(6))
        .pb(ui::px(4))
        .text_size(12)
        .line_height(ui::LineHeight::pixels(16))
        .font_weight(ui::FontWeight::medium())
        .text_color(muted)
        .child(ui::Text(std::move(text)));
}

ui::Div& fit_row_text(ui::Div& row, bool fixed_height) {
    if (fixed_height) return row.truncate();
    return row.whitespace_normal().break_words();
}

}  // namespace orvane
