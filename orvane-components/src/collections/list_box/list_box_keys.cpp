// The list box's keys and selection rules: select-all, Escape, page keys in each layout mode, arrow and
// Home/End moves with Shift ranges, Enter and Space, type-ahead; and the pointer activation that
// shares the toggle and range rules.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <string_view>

#include "list_box_frame.hpp"
#include "foundation/list_instant.hpp"
#include "orvane/components/interaction.hpp"
#include "orvane/element_id.hpp"
#include "ui/window.hpp"

namespace orvane::list_box {

namespace {

// Relies on ascending stops. With {1, 3, 6}, row 4 gives 6 and row 7 gives none.
std::optional<std::size_t> first_stop_at_or_after(const std::vector<std::size_t>& stops, std::size_t row) {
    const auto it = std::lower_bound(stops.begin(), stops.end(), row);
    return it == stops.end() ? std::nullopt : std::optional(*it);
}
// The mirror of the search above: with {1, 3, 6}, row 4 gives 3 and row 0 gives none.
std::optional<std::size_t> last_stop_at_or_before(const std::vector<std::size_t>& stops, std::size_t row) {
    const auto it = std::upper_bound(stops.begin(), stops.end(), row);
    return it == stops.begin() ? std::nullopt : std::optional(*std::prev(it));
}

// Fixed-height rows: a page is the rows the laid-out viewport shows, less one.
std::optional<std::size_t> fixed_page(const Frame& fr, std::size_t from, bool down) {
    // The list's bounds include the gutter that `render` added above and below the rows, so both
    // come off before rows are counted.
    const float viewport = fr.list_scroll.viewport_bounds().size.height - 2 * fr.gutter;
    // Written as a negation so that a NaN is caught along with a viewport that has no height yet.
    // With no target the key goes on to `list_nav::resolve`.
    if (!(viewport > 0)) return std::nullopt;
    // A viewport of 400 over rows of 36 shows parts of 12, so the step is 11. A viewport smaller
    // than one row gives a step of 0, and the page then stays on its own row.
    const auto step = static_cast<std::size_t>(std::max(0.0f, std::ceil(viewport / *fr.f.row_height) - 1.0f));
    if (down) {
        // From row 5 a step of 11 aims at row 16, or at the last row of a shorter list. If only
        // headings or disabled rows lie from there on, the last stop is taken. `from` is a stop,
        // so neither the items nor the stops are empty here.
        const std::size_t boundary = std::min(from + step, fr.f.items.size() - 1);
        return first_stop_at_or_after(fr.stops, boundary).value_or(fr.stops.back());
    }
    // The row numbers are unsigned, so the comparison comes before the subtraction: row 5 with a
    // step of 11 goes to 0 and does not wrap around.
    const std::size_t boundary = from >= step ? from - step : 0;
    return last_stop_at_or_before(fr.stops, boundary).value_or(fr.stops.front());
}

// Measured rows: walk stops, adding the heights of the rows passed, until a viewport is covered.
std::optional<std::size_t> variable_page(const Frame& fr, std::size_t from, bool down, const ui::App& app) {
    const float viewport = fr.list_state.list_state().viewport_bounds().size.height - 2 * fr.gutter;
    const auto& measured = fr.heights->read(app).heights;
    // A row not yet laid out counts with its estimated height, so a page over unseen rows is only
    // as exact as that estimate.
    const auto height = [&](std::size_t i) {
        return i < measured.size() && measured[i] ? *measured[i] : *fr.f.estimated_row_height;
    };
    // A row that fills the viewport leaves no room for a page. This also ends the walk when the
    // viewport has no height yet.
    if (height(from) >= viewport) return from;
    float distance = 0;
    std::size_t target = from;
    if (down) {
        // The walk adds up from the top of the starting row, so its own height comes off the goal.
        // With rows of 40, a viewport of 200 and a start at row 2, the goal is 160 and the walk
        // stops at row 6.
        const float boundary = viewport - height(from);
        for (auto it = std::upper_bound(fr.stops.begin(), fr.stops.end(), from); it != fr.stops.end(); ++it) {
            // Counts every row from the previous stop up to this one, so the headings and disabled
            // rows in between add their height too.
            for (std::size_t r = target; r < *it; ++r) distance += height(r);
            target = *it;
            if (distance >= boundary) break;
        }
        return target;
    }
    // Upwards the distance runs to the bottom of the starting row, so it begins with that row's
    // height. In the same example row 6 starts at 40 and reaches 200 at row 2. If the stops run
    // out first, the topmost one is the target.
    distance = height(from);
    for (auto it = std::lower_bound(fr.stops.begin(), fr.stops.end(), from); it != fr.stops.begin();) {
        --it;
        for (std::size_t r = *it; r < target; ++r) distance += height(r);
        target = *it;
        if (distance >= viewport) break;
    }
    return target;
}

// Plain rows: to the ends when the list does not scroll, else by the scroll viewport over row bounds.
std::optional<std::size_t> plain_page(const Frame& fr, std::size_t from, bool down) {
    if (!fr.f.max_h) return down ? fr.stops.back() : fr.stops.front();
    // A row without recorded bounds cannot be measured from, so the key is left to
    // `list_nav::resolve`.
    const auto row = fr.box_scroll.bounds_for_item(from);
    if (!row) return std::nullopt;
    const float viewport = fr.box_scroll.bounds().size.height;
    if (down) {
        // With the row's top at 100, a height of 36 and a viewport of 300, the line is at 364: the
        // target is the first stop whose top lies there or lower. In a viewport no taller than the
        // row the line is not below the row's own top, so the page stays put.
        const float line = row->top() - row->size.height + viewport;
        for (auto it = std::lower_bound(fr.stops.begin(), fr.stops.end(), from); it != fr.stops.end(); ++it)
            if (const auto b = fr.box_scroll.bounds_for_item(*it); b && b->top() >= line) return *it;
        return fr.stops.back();
    }
    // The same distance upwards: a top of 500 with the same sizes puts the line at 236, and the
    // nearest stop at or above it is taken.
    const float line = row->top() + row->size.height - viewport;
    for (auto it = std::upper_bound(fr.stops.begin(), fr.stops.end(), from); it != fr.stops.begin();) {
        --it;
        if (const auto b = fr.box_scroll.bounds_for_item(*it); b && b->top() <= line) return *it;
    }
    return fr.stops.front();
}

std::optional<std::size_t> page_target(const Frame& fr, std::optional<std::size_t> from, std::string_view key,
                                       const ui::App& app) {
    const bool down = key == "pagedown";
    // Other keys leave here at once. Modifiers are not looked at, so a page key pages with Shift
    // held as well.
    if (!from || (!down && key != "pageup")) return std::nullopt;
    std::optional<std::size_t> target;
    if (fr.f.row_height) {
        target = fixed_page(fr, *from, down);
    } else if (fr.f.estimated_row_height) {
        target = variable_page(fr, *from, down, app);
    } else {
        target = plain_page(fr, *from, down);
    }
    // A page that ends on its own row counts as no page, so the key gets a second chance in
    // `list_nav::resolve`.
    return target == from ? std::nullopt : target;
}

// Brings the cursor's new row into view the way its layout mode scrolls.
void bring_into_view(const Frame& fr, std::size_t next, bool paged, std::string_view key) {
    if (fr.f.row_height) {
        fr.list_scroll.scroll_to_item(next, VirtualListScroll::Center);
    } else if (fr.f.estimated_row_height) {
        // Page and arrow moves scroll no further than needed to show the row; other moves, such as
        // Home and End, put it at the top.
        const bool nearest = paged || key == "up" || key == "down";
        fr.list_state.scroll_to_item(next, nearest ? VirtualListScroll::Reveal : VirtualListScroll::Top);
    } else {
        fr.box_scroll.scroll_to_item(next);
    }
}

bool select_all(const Frame& fr, std::string_view key, const ui::Modifiers& m, ui::Window& window, ui::App& app) {
    if (fr.f.selection_mode != SelectionMode::Multiple || !is_select_all(key, m, app.is_macos())) return false;
    selection::KeySet all;
    // Only enabled options go in, and the set replaces the old one. With A and C enabled and a
    // disabled B selected, the result is {A, C}, without B.
    for (std::size_t i : fr.stops) all.insert(fr.key(i));
    // Nothing is reported when every enabled option is already selected, or when there is none.
    // The key still counts as handled, so it goes no further.
    if (std::any_of(all.begin(), all.end(), [&](const auto& k) { return !fr.selection.contains(k); })) {
        fr.store_and_report(std::move(all), window, app);
        fr.write_range({std::nullopt, std::nullopt, true}, app);
    }
    window.stop_propagation();
    return true;
}

bool escape_clears(const Frame& fr, std::string_view key, const ui::Modifiers& m, ui::Window& window, ui::App& app) {
    if (!escape_clears_selection(key, m, fr.f.escape_key_behavior, fr.f.selection_mode,
                                 fr.f.disallow_empty_selection, fr.selection.empty()))
        return false;
    fr.store_and_report({}, window, app);
    // Clears the range along with the keys, so the next press does not extend from a row chosen
    // before the clearing.
    fr.write_range({}, app);
    window.stop_propagation();
    return true;
}

void move_cursor(const Frame& fr, std::optional<std::size_t> from, std::size_t next, bool paged,
                 const ui::KeyDownEvent& event, ui::Window& window, ui::App& app) {
    const std::string_view key = event.keystroke.key.view();
    const ui::Modifiers& m = event.keystroke.modifiers;
    const bool macos = app.is_macos();
    // With a modifier mix that is not registered for Home and End, the key does nothing here: no
    // move and no selection.
    if ((key == "home" || key == "end") && !home_end_registered(m, macos)) return;
    // A Shift move that may not extend still moves the cursor below, it just leaves the selection
    // alone. The last test stops a move onto the same row, such as Shift+Home on the first stop,
    // from touching the range.
    const bool extends = m.shift && fr.f.selection_mode == SelectionMode::Multiple &&
                         extension_modifiers_exact(m, macos) && shift_home_end_extends(key, m.control, macos) &&
                         from != next;
    if (extends) {
        const RowKeys rows = fr.row_keys();
        PressOutcome out = press_outcome(fr.selection, rows.keys, rows.selectable, fr.range.read(app), fr.key(next),
                                         fr.f.selection_mode, fr.f.disallow_empty_selection, true);
        fr.write_range(out.range, app);
        if (out.selection != fr.selection) fr.store_and_report(std::move(out.selection), window, app);
    }
    // Plain moves do only this and the scroll: the cursor travels without selecting.
    fr.write_cursor(next, app);
    bring_into_view(fr, next, paged, key);
}

// Enter or Space on the cursor row: the primary action, or a toggle in a selecting list.
void activate(const Frame& fr, std::optional<std::size_t> from, const ui::KeyDownEvent& event, ui::Window& window,
              ui::App& app) {
    if (!from) return;
    const bool selecting = selection::reports_changes(fr.f.selection_mode);
    // Must be the same id that `option_row` builds, since the press is recorded in the slot which
    // that row reads for its pressed look.
    const ui::ElementId row_id = element_id::indexed(fr.f.id, "item", *from);
    if (selecting || fr.f.on_action)
        util::begin_keyboard_press(util::interaction(element_id::scoped(row_id, "interaction"), window, app), event,
                                   window, app);
    const ui::SharedString& key = fr.key(*from);
    // With an action set, Enter never toggles: once something is selected in a selecting list it
    // does nothing, and Space is left to change the selection.
    if (event.keystroke.key == "enter" && fr.f.on_action) {
        if (!fr.has_primary_action()) return;
        const KeyAction action = fr.f.on_action;
        action(key, window, app);
        return;
    }
    if (!selecting) return;
    const RowKeys rows = fr.row_keys();
    // The last argument is false, so Enter and Space do not extend a range, even with Shift held.
    PressOutcome out = press_outcome(fr.selection, rows.keys, rows.selectable, fr.range.read(app), key,
                                     fr.f.selection_mode, fr.f.disallow_empty_selection, false);
    if (out.selection != fr.selection) fr.store_and_report(std::move(out.selection), window, app);
    fr.write_range(out.range, app);
}

// Letters move the cursor to the next enabled option whose label begins with them; nothing scrolls.
void typeahead(const Frame& fr, std::optional<std::size_t> from, const ui::KeyDownEvent& event, ui::App& app) {
    const ui::Modifiers& m = event.keystroke.modifiers;
    const std::string_view key = event.keystroke.key.view();
    // Control, platform and Alt mark a command, not text. Shift passes, so capital letters search
    // too.
    if (m.control || m.platform || m.alt || !list_nav::is_typeahead_key(key)) return;
    const auto now = list_nav::app_instant(app);
    // The key is pushed and the repeat flag read in one update, so the flag belongs to the query
    // just made.
    const auto [query, repeat] = fr.typed.update(app, [&](list_nav::Typeahead& t) {
        std::string q = t.push(key, now);
        return std::pair(std::move(q), t.is_repeat());
    });
    if (const auto match = list_nav::typeahead(fr.row_keys().labels, fr.stops, from, query, repeat))
        fr.write_cursor(*match, app);
}

void key_down(const Frame& fr, const ui::KeyDownEvent& event, ui::Window& window, ui::App& app) {
    const std::string_view key = event.keystroke.key.view();
    const ui::Modifiers& m = event.keystroke.modifiers;
    // The stored cursor comes first, because a press may have moved it since this frame was built.
    // If it is no stop of this frame, the frame's own cursor is tried, which covers a focused list
    // still resting on its entry stop; otherwise the key starts from no row.
    std::optional<std::size_t> from;
    const auto stored = fr.cursor.read(app);
    const auto is_stop = [&](std::optional<std::size_t> r) {
        return r && std::binary_search(fr.stops.begin(), fr.stops.end(), *r);
    };
    if (is_stop(stored)) {
        from = stored;
    } else if (is_stop(fr.cursor_at)) {
        from = fr.cursor_at;
    }
    // Runs before any move, so a shortcut that one of them handles never reaches type-ahead as a
    // letter.
    if (select_all(fr, key, m, window, app) || escape_clears(fr, key, m, window, app)) return;
    const auto paged = page_target(fr, from, key, app);
    const list_nav::Move move =
        paged ? list_nav::Move::to(*paged) : list_nav::resolve(fr.stops, from, key, fr.f.should_focus_wrap);
    switch (move.kind) {
        case list_nav::Move::Kind::To: return move_cursor(fr, from, move.index, paged.has_value(), event, window, app);
        case list_nav::Move::Kind::Activate: return activate(fr, from, event, window, app);
        // Keys that neither page nor move nor activate end up here, and `typeahead` drops those
        // that are not text.
        case list_nav::Move::Kind::Ignore: return typeahead(fr, from, event, app);
    }
}

}  // namespace

ui::Div with_key_listener(ui::Div root, const std::shared_ptr<const Frame>& fr) {
    return std::move(root).on_key_down(
        [fr](const ui::KeyDownEvent& event, ui::Window& window, ui::App& app) { key_down(*fr, event, window, app); });
}

void pointer_activate(const Frame& fr, const ui::SharedString& key, const ui::Modifiers& m, ui::Window& window,
                      ui::App& app) {
    // With an action set and nothing selected, a click runs the action. Once a selection exists,
    // made with Space for instance, the same click goes on to the selection rules below.
    if (fr.has_primary_action()) {
        const KeyAction action = fr.f.on_action;
        action(key, window, app);
        return;
    }
    if (!selection::reports_changes(fr.f.selection_mode)) return;
    // Shift alone decides here; the exact modifier check of the keyboard moves is not applied, so
    // Shift with another modifier extends as well.
    const bool extends = m.shift && fr.f.selection_mode == SelectionMode::Multiple;
    const RowKeys rows = fr.row_keys();
    PressOutcome out = press_outcome(fr.selection, rows.option_keys, rows.selectable, fr.range.read(app), key,
                                     fr.f.selection_mode, fr.f.disallow_empty_selection, extends);
    // An unchanged set is not reported, as when a press is refused because it would empty the
    // selection.
    if (out.selection != fr.selection) fr.store_and_report(std::move(out.selection), window, app);
    fr.write_range(out.range, app);
}


}  // namespace orvane::list_box
