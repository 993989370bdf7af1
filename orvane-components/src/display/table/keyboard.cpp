// The row keyboard: the body is one tab stop and a row cursor (a key) marks the row the keys act on.
// Keys move the cursor over the enabled rows, select, extend a range with Shift, select all, clear,
// activate, page, come down from a header and go up to one, open and close tree rows, and search by
// type-ahead. Everything a key needs is copied or shared into the listener, since it outlives the frame.

#include <algorithm>
#include <cmath>

#include "foundation/list_instant.hpp"
#include "orvane/components/focus_visible.hpp"
#include "orvane/components/list_nav.hpp"
#include "orvane/element_id.hpp"
#include "table_parts.hpp"
#include "ui/text/utf8.hpp"
#include "ui/window.hpp"

namespace orvane::table {

// ------------------------------------------------------------------------------------------ chord gates

bool home_end_registered(const ui::Modifiers& m, bool macos) noexcept {
    // Off macOS Control is let through, because Control+Shift+Home and Control+Shift+End are the
    // chords that extend a range there. On macOS Control turns the key away.
    return macos ? !m.control && !m.platform : !m.alt && !m.platform;
}

// Keys other than Home and End pass. Off macOS, Shift+End without Control gives false: the cursor
// goes to the last row and the selection stays as it was. On macOS Home and End give false with
// any modifiers.
bool shift_home_end_extends(std::string_view key, bool control, bool macos) noexcept {
    if (key != "home" && key != "end") return true;
    return !macos && control;
}

// ------------------------------------------------------------------------------------------ type-ahead

bool TableTypeahead::is_active(std::chrono::steady_clock::time_point now) const {
    // The limit is inclusive here and exclusive in `push`, so at exactly the timeout both still
    // treat the query as running.
    return !query.empty() && last && now - *last <= list_nav::TYPEAHEAD_TIMEOUT;
}

// Returns the whole query and not just the new text: "b" then "e" within the timeout gives "b",
// then "be"; after a longer pause the second call gives "e".
std::string TableTypeahead::push(std::string_view text, std::chrono::steady_clock::time_point now) {
    if (!last || now - *last > list_nav::TYPEAHEAD_TIMEOUT) query.clear();
    // Restarted by each push, so the timeout runs from the last character and a long query may
    // take longer than it in all.
    last = now;
    query += text;
    return query;
}

// Dropping the time as well puts the object back to its initial state.
void TableTypeahead::clear() {
    query.clear();
    last.reset();
}

namespace {

using Stops = std::vector<std::size_t>;

// The key handler's state: the frame's inputs and its stops, rebuilt every frame and moved into the
// listener.
struct RowKeyNav : RowKeyboard {
    // Positions of the enabled rows within `keys()`, in ascending order. The binary searches below
    // rely on that order.
    std::shared_ptr<const Stops> stops;

    // All rows, disabled ones included. A row position in this struct indexes this list, while an
    // offset into `stops` is a different number.
    [[nodiscard]] const TableKeys& keys() const { return *ctx->row_keys; }
    [[nodiscard]] bool is_stop(std::size_t i) const { return std::binary_search(stops->begin(), stops->end(), i); }
    [[nodiscard]] bool plain_rows() const { return !projection; }

    // Gives nullopt for a key that is no longer among the rows. Without a projection this is a
    // linear scan.
    [[nodiscard]] std::optional<std::size_t> position_of(const ui::SharedString& key) const {
        if (projection) return projection->position_of(key);
        const auto it = std::find(keys().begin(), keys().end(), key);
        return it == keys().end() ? std::nullopt : std::optional(static_cast<std::size_t>(it - keys().begin()));
    }
    // The cursor's position when it rests on a stop.
    [[nodiscard]] std::optional<std::size_t> starting_row(ui::App& app) const {
        // The cursor is stored as a key, so it stays with its row when rows are sorted or
        // inserted. If that row has gone or become disabled, the keys act as if there were no
        // cursor.
        const std::optional<ui::SharedString>& cursor = ctx->cursor_own.read(app);
        if (!cursor) return std::nullopt;
        const auto at = position_of(*cursor);
        return at && is_stop(*at) ? at : std::nullopt;
    }
    // Nullopt means the row has no tree data, and Left and Right then fall through to the ordinary
    // moves. With a projection there is always a fact, possibly with no children and no parent.
    [[nodiscard]] std::optional<TreeRowFact> tree_fact(std::size_t i) const {
        if (projection) {
            const VisibleItem& item = (*projection->visible)[i];
            return TreeRowFact{item.meta.has_children, item.meta.parent_key};
        }
        if (!plain_tree || i >= plain_tree->size()) return std::nullopt;
        return (*plain_tree)[i];
    }

    // Takes a row position, not an offset into `stops`, and it must be in range, as `keys()[i]` is
    // unchecked.
    void set_cursor(std::size_t i, ui::App& app) const {
        ctx->cursor_own.update(app, [&](std::optional<ui::SharedString>& v, ui::Context<std::optional<ui::SharedString>>& cx) {
            v = keys()[i];
            cx.notify();
        });
    }
    void commit(TableKeys next, ui::Window& w, ui::App& a) const {
        commit_selection(ctx->selection_own, ctx->on_selection_change, std::move(next), w, a);
    }
    void set_range(TableSelectionRange range, ui::App& a) const {
        ctx->selection_range.update(a, [&](TableSelectionRange& r, ui::Context<TableSelectionRange>& cx) {
            r = std::move(range);
            cx.notify();
        });
    }

    bool typeahead_step(std::string_view text, bool clear_on_failure, ui::App& app) const;
    void select_all(ui::Window& w, ui::App& a) const;
    bool tree_key(std::size_t at, std::string_view key, ui::Window& w, ui::App& a) const;
    [[nodiscard]] std::pair<std::optional<std::size_t>, std::optional<std::size_t>> page_moves(
        std::optional<std::size_t> from, std::string_view key, ui::App& app) const;
    void move_cursor(std::size_t target, std::optional<std::size_t> from, std::string_view key, const ui::Modifiers& m,
                     bool initial_settle, bool variable_page, ui::Window& w, ui::App& a) const;
    void activate(std::size_t at, std::string_view key, const ui::Modifiers& m, ui::Window& w, ui::App& a) const;
    void key_down(const ui::KeyDownEvent& e, ui::Window& w, ui::App& a) const;
};

// A case-insensitive prefix match, by the same rule as every collection's type-ahead.
bool label_matches(const ui::SharedString& label, std::string_view query) {
    // Runs the shared search over a list of this one label, so that having a result is the yes or
    // no.
    const std::size_t only = 0;
    return list_nav::typeahead(std::span(&label, 1), std::span(&only, 1), std::nullopt, query, false).has_value();
}

// Returns whether a row matched. The text joins the query first, so the search uses everything
// typed within the timeout.
bool RowKeyNav::typeahead_step(std::string_view text, bool clear_on_failure, ui::App& app) const {
    const auto from = starting_row(app);
    const std::string query = typeahead.update(app, [&](TableTypeahead& t) { return t.push(text, list_nav::app_instant(app)); });
    // Labels are asked for one stop at a time, from the cursor row itself round the stops once, so a
    // virtual table's text function runs only until a row matches.
    const auto label = [&](std::size_t i) -> ui::SharedString {
        // `index` leads from the visible position back to the caller's item, which is what the
        // text function expects.
        if (projection) return virtual_text ? virtual_text((*projection->visible)[i].index) : ui::SharedString();
        return plain_labels && i < plain_labels->size() ? (*plain_labels)[i] : ui::SharedString();
    };
    // An offset into `stops`. With stops {0, 2, 5} and the cursor on 5 it is 2, and the loop tries
    // rows 5, 0, 2. Beginning with the cursor row lets a longer query stay on a row that still
    // matches.
    const auto first = from ? std::lower_bound(stops->begin(), stops->end(), *from) - stops->begin() : 0;
    std::optional<std::size_t> match;
    // A virtual table without a text function has no labels to offer, so the loop doesn't run and
    // the search fails.
    for (std::size_t n = 0; n < stops->size() && !match && (projection ? static_cast<bool>(virtual_text) : true); ++n) {
        const std::size_t i = (*stops)[(static_cast<std::size_t>(first) + n) % stops->size()];
        if (label_matches(label(i), query)) match = i;
    }
    if (!match) {
        // After an ordinary character that finds nothing, the next one starts a new query. A Space
        // passes false and keeps the query active, which `joins_query` needs to catch the key-up
        // of the same press.
        if (clear_on_failure) typeahead.update(app, [](TableTypeahead& t) { t.clear(); });
        return false;
    }
    set_cursor(*match, app);
    if (fixed_scroll) {
        fixed_scroll->scroll_to_item(*match, VirtualListScroll::Center);
    } else if (variable_scroll) {
        variable_scroll->scroll_to_item(*match, VirtualListScroll::Top);
    }
    return true;
}

// Leaves the range in the same state as the header checkbox does: no anchor, `is_all` set.
void RowKeyNav::select_all(ui::Window& w, ui::App& a) const {
    if (!selectable) return;
    const TableSelectionRange range = ctx->selection_range.read(a);
    // Either the selected set covers the selectable keys, or an earlier select-all left its mark
    // and the keys still agree. Stopping in both cases spares the change callback a repeat.
    const bool already = select_all_flags(*selectable, ctx->selected->set, ctx->selected->keys.size()).all ||
                         (range.is_all && same_selection(ctx->selected->keys, *selectable));
    if (already) return;
    commit(*selectable, w, a);
    TableSelectionRange all;
    all.is_all = true;
    set_range(std::move(all), a);
}

// Returns true when the key was used up. False sends `key_down` on to its page and list moves, as
// for Right on a row that is already open or has no children.
bool RowKeyNav::tree_key(std::size_t at, std::string_view key, ui::Window& w, ui::App& a) const {
    if (key != "right" && key != "left") return false;
    const auto fact = tree_fact(at);
    if (!fact) return false;
    const ui::SharedString& row = keys()[at];
    const bool open = ctx->expanded->contains(row);
    const auto consume = [&] {
        util::set_focus_visible(true, a);
        w.stop_propagation();
        return true;
    };
    if (key == "right") {
        if (!fact->has_children || open) return false;
        if (ctx->on_expanded_change) {
            // A copy, edited and handed to the callback: the expanded set isn't changed here, so
            // the row opens once the owner passes the new list back in.
            TableKeys next = *ctx->expanded_list;
            next.push_back(row);
            ctx->on_expanded_change(next, w, a);
        }
        return consume();
    }
    // Left closes an open row first; on a closed or childless row it goes to the parent instead.
    if (fact->has_children && open) {
        if (ctx->on_expanded_change) {
            TableKeys next = *ctx->expanded_list;
            std::erase(next, row);
            ctx->on_expanded_change(next, w, a);
        }
        return consume();
    }
    if (!fact->parent) return false;
    const auto parent_at = position_of(*fact->parent);
    // The parent key may name a row that isn't in the present list.
    if (!parent_at) return false;
    set_cursor(*parent_at, a);
    if (fixed_scroll) {
        fixed_scroll->scroll_to_item(*parent_at, VirtualListScroll::Center);
    } else if (variable_scroll) {
        variable_scroll->scroll_to_item(*parent_at, VirtualListScroll::Top);
    }
    return consume();
}

// The uniform and the variable page targets of a virtual body.
std::pair<std::optional<std::size_t>, std::optional<std::size_t>> RowKeyNav::page_moves(std::optional<std::size_t> from,
                                                                                     std::string_view key,
                                                                                     ui::App& app) const {
    // Both stay empty without a cursor or for a key that doesn't page. Each is filled only by the
    // matching kind of virtual body, once its viewport has a height.
    std::optional<std::size_t> uniform, variable;
    if (!from || (key != "pagedown" && key != "pageup") || stops->empty()) return {uniform, variable};
    const bool down = key == "pagedown";
    if (fixed_scroll && fixed_row_height > 0) {
        const float viewport = fixed_scroll->viewport_bounds().size.height;
        if (viewport > 0) {
            const auto rows = static_cast<std::size_t>(std::ceil(viewport / fixed_row_height));
            // One row less than fits, so a row of the old page stays in sight. A 400 px viewport
            // with 36 px rows gives ceil(11.1) = 12 rows and a step of 11: from row 5, Page Down
            // aims at row 16.
            const std::size_t step = rows > 0 ? rows - 1 : 0;
            // Can't wrap below zero: the stops aren't empty, so there is at least one key.
            const std::size_t last = keys().size() - 1;
            if (down) {
                const std::size_t boundary = std::min(*from + step, last);
                // The first enabled row at or after the boundary: if 16 and 17 are disabled, 18.
                // Past the last stop it settles on that stop.
                const auto it = std::lower_bound(stops->begin(), stops->end(), boundary);
                uniform = it == stops->end() ? stops->back() : *it;
            } else {
                // Compared before subtracting, since the positions are unsigned and row 3 less a
                // step of 11 would wrap round.
                const std::size_t boundary = *from > step ? *from - step : 0;
                // The mirror of the downward search: the last enabled row at or before the
                // boundary, or else the first stop.
                const auto it = std::upper_bound(stops->begin(), stops->end(), boundary);
                uniform = it == stops->begin() ? stops->front() : *std::prev(it);
            }
        }
    }
    if (variable_scroll && variable_heights) {
        const float viewport = variable_scroll->viewport_bounds().size.height;
        const RowHeights& heights = variable_heights->read(app);
        // Rows that haven't been measured yet count with the estimate, so a page across them is
        // approximate.
        const auto height = [&](std::size_t i) {
            return i < heights.heights.size() && heights.heights[i] ? *heights.heights[i] : variable_estimate;
        };
        if (viewport > 0) {
            float distance = height(*from);
            std::size_t target = *from;
            // A cursor row that fills the viewport by itself leaves the target on that row, and
            // `key_down` then drops the page move.
            if (distance < viewport) {
                const auto at = std::lower_bound(stops->begin(), stops->end(), *from);
                if (down) {
                    for (auto it = at == stops->end() || *at != *from ? at : std::next(at); it != stops->end(); ++it) {
                        // Adds the heights of the disabled rows stepped over too, as they take up
                        // room. With 40 px rows, a 100 px viewport and the cursor on row 0, the
                        // distance goes 40, 80, 120 and the target is row 2.
                        for (std::size_t i = target + 1; i <= *it; ++i) distance += height(i);
                        target = *it;
                        if (distance >= viewport) break;
                    }
                } else {
                    // A reverse iterator made from `at` starts at the element before it, so the
                    // cursor row isn't counted twice.
                    for (auto it = std::make_reverse_iterator(at); it != stops->rend(); ++it) {
                        for (std::size_t i = *it; i < target; ++i) distance += height(i);
                        target = *it;
                        if (distance >= viewport) break;
                    }
                }
            }
            variable = target;
        }
    }
    return {uniform, variable};
}

void RowKeyNav::move_cursor(std::size_t target, std::optional<std::size_t> from, std::string_view key,
                            const ui::Modifiers& m, bool initial_settle, bool variable_page, ui::Window& w,
                            ui::App& a) const {
    const bool macos = a.is_macos();
    // Shift without modifiers that would make it another chord. Off macOS Control may be held as
    // well, which Control+Shift+Home and End depend on.
    const bool exact_shift = m.shift && !m.function && (macos ? !m.control && !m.platform : !m.alt && !m.platform);
    // With Replace behaviour the selection follows the cursor.
    const bool select_on_focus =
        ctx->selection_behavior == SelectionBehavior::Replace && ctx->selection_mode != SelectionMode::None;
    const ui::SharedString& target_key = keys()[target];
    if (m.shift && ctx->selection_mode == SelectionMode::Multiple && exact_shift && !initial_settle && from != target &&
        shift_home_end_extends(key, m.control, macos)) {
        const TableSelectionRange range = ctx->selection_range.read(a);
        // Computed from the old range before the new one is stored. The anchor is kept and the
        // lead moves: anchor at row 2, lead at 4, then Shift+Down stores 2 and 5.
        TableKeys next = extend_selection_range(ctx->selected->keys, keys(), *ctx->disabled, range, target_key);
        set_range(TableSelectionRange{range.anchor ? range.anchor : target_key, target_key, false}, a);
        if (!same_selection(next, ctx->selected->keys)) commit(std::move(next), w, a);
    } else if (select_on_focus && !m.shift && !(macos ? m.alt : m.control)) {
        TableKeys next{target_key};
        if (!same_selection(next, ctx->selected->keys)) commit(std::move(next), w, a);
        set_range(TableSelectionRange{target_key, target_key, false}, a);
    }
    // Done whatever became of the selection, since the cursor moves in all three cases.
    set_cursor(target, a);
    if (fixed_scroll) {
        fixed_scroll->scroll_to_item(target, VirtualListScroll::Center);
    } else if (variable_scroll) {
        variable_scroll->scroll_to_item(target, variable_page ? VirtualListScroll::Reveal : VirtualListScroll::Top);
    }
}

void RowKeyNav::activate(std::size_t at, std::string_view key, const ui::Modifiers& m, ui::Window& w, ui::App& a) const {
    // `list_nav` reports one kind of activation, so Enter and Space are told apart here by the
    // key's name.
    const RowActivation activation = key == "enter" ? RowActivation::Enter : RowActivation::Space;
    switch (row_intent(activation, ctx->selection_mode, ctx->selection_behavior, ctx->selected->keys.empty(),
                       static_cast<bool>(ctx->on_row_click))) {
        case RowIntent::Action:
            // There is no pointer behind a key press, so the callback gets a default click event.
            ctx->on_row_click(at, ui::ClickEvent{}, w, a);
            return;
        case RowIntent::Selection:
            select_row(*ctx, keys()[at], m, w, a);
            return;
        case RowIntent::None:
            return;
    }
}

// A row's text may hold any character, so any one character but a space searches, punctuation too.
bool types_ahead(std::string_view key) {
    // The first byte tells how long the character is. "é" has two bytes and a sequence length of
    // two, so it passes; "down" starts with a one-byte character but has four bytes, so named keys
    // fail.
    return key != " " && !key.empty() && ui::text::utf8_sequence_length(key) == key.size();
}

bool is_select_all_chord(const ui::Modifiers& m, bool macos) {
    if (m.shift || m.alt || m.function) return false;
    return macos ? m.platform && !m.control : m.control && !m.platform;
}

void RowKeyNav::key_down(const ui::KeyDownEvent& e, ui::Window& w, ui::App& a) const {
    // Focus outside the table leaves the key alone.
    if (!ctx->focus.contains_focused(w)) return;  // 1
    const std::string_view key = e.keystroke.key.view();
    const ui::Modifiers& m = e.keystroke.modifiers;
    const std::optional<std::size_t> from = starting_row(a);  // 2
    // 3: type-ahead, wherever focus is inside the table, a header included.
    if (!m.control && !m.platform && !m.alt && types_ahead(key)) {
        const std::string text = e.keystroke.key_char.value_or(std::string(key));
        // The handler ends here even without a match, but then the event goes on to the handlers
        // outside.
        if (typeahead_step(text, true, a)) w.stop_propagation();
        return;
    }
    // A plain "a" was already taken by type-ahead; it gets this far only with a modifier.
    if (key == "a" && ctx->selection_mode == SelectionMode::Multiple && is_select_all_chord(m, a.is_macos())) {  // 4
        select_all(w, a);
        w.stop_propagation();
        return;
    }
    // From a header, Down enters the body at the first stop and Page Down at the last. Other keys
    // are left unhandled here, and the row moves below never run while a header has focus.
    if (std::any_of(headers.begin(), headers.end(), [&](const ui::FocusHandle& h) { return h.is_focused(w); })) {  // 5
        if ((key == "down" || key == "pagedown") && !stops->empty()) {
            set_cursor(key == "down" ? stops->front() : stops->back(), a);
            ctx->focus.focus(w);
            w.stop_propagation();
        }
        return;
    }
    // Focus is inside the table but on something other than the body, so the remaining keys aren't
    // for the rows.
    if (!ctx->focus.is_focused(w)) return;  // 6
    if (key == "escape") {  // 7
        // With nothing to clear, or when clearing isn't allowed, Escape travels on to whatever
        // encloses the table.
        if (ctx->selection_mode != SelectionMode::None && !ctx->disallow_empty_selection && !ctx->selected->keys.empty()) {
            commit({}, w, a);
            set_range(TableSelectionRange{}, a);
            w.stop_propagation();
        }
        return;
    }
    // Ahead of the list moves, so that Left and Right open, close and climb in a tree before they
    // can mean anything else.
    if (from && tree_key(*from, key, w, a)) return;  // 8
    const auto [uniform, variable] = page_moves(from, key, a);  // 9
    if (key == "pageup" && !headers.empty()) {  // 10
        // Plain rows go up to the header at once. A virtual body pages first and goes up only from
        // its first stop, or when the page move would leave the cursor where it is.
        const bool to_header =
            plain_rows() || (from && (*from == stops->front() || uniform == from || variable == from));
        if (to_header) {
            headers.front().focus(w);
            w.stop_propagation();
            return;
        }
    }
    std::optional<std::size_t> page = uniform ? uniform : variable;  // 11
    // Plain rows get no target from `page_moves`, so Page Down takes them straight to the last
    // stop.
    if (!page && key == "pagedown" && plain_rows() && from && !stops->empty()) page = stops->back();
    if (page == from) page.reset();
    if ((key == "home" || key == "end") && !home_end_registered(m, a.is_macos())) return;  // 12
    // True when a Shift key with no cursor should just place it. `move_cursor` then extends
    // nothing, as there is no starting row to extend from.
    const bool initial_settle =  // 13
        !from && m.shift &&
        (key == "up" || ((key == "home" || key == "end") && !shift_home_end_extends(key, m.control, a.is_macos())) ||
         (key == "down" && stops->size() < 2));
    std::optional<std::size_t> target;  // 14
    bool activation = false;
    if (!from && m.shift && key == "down" && !initial_settle) {
        // With no cursor, Shift+Down acts as though it stood on the first stop and lands on the
        // second: stops {0, 2, 5} give row 2.
        if (!stops->empty()) target = (*stops)[stops->size() > 1 ? 1 : 0];
    } else if (initial_settle) {
        if (!stops->empty()) target = key == "end" ? stops->back() : stops->front();
    } else if (page) {
        target = page;
    } else {
        const list_nav::Move move = list_nav::resolve(*stops, from, key, false);
        if (move.kind == list_nav::Move::Kind::To) target = move.index;
        activation = move.kind == list_nav::Move::Kind::Activate;
    }
    if (target) {  // 15
        // `variable_page` holds only when the target came from the measured heights, and it has
        // the list scrolled with Reveal instead of Top.
        move_cursor(*target, from, key, m, initial_settle, page.has_value() && page == variable && !uniform, w, a);
    } else if (activation && from) {
        activate(*from, key, m, w, a);
    }
}

// The row list is compared by pointer and the disabled keys by value. A changed row list must
// therefore arrive as a new object; edited in place, it would still get the old stops.
std::shared_ptr<const Stops> stops_for(const RowKeyboard& k, ui::App& app) {
    const StopsCache& cached = k.stops_cache.read(app);
    if (cached.keys == k.ctx->row_keys && cached.disabled == k.disabled_keys && cached.stops) return cached.stops;
    auto stops = std::make_shared<Stops>();
    const TableKeys& keys = *k.ctx->row_keys;
    stops->reserve(keys.size());
    // Going up through the positions is what gives the stops their ascending order.
    for (std::size_t i = 0; i < keys.size(); ++i)
        if (k.disabled_keys.empty() || !k.ctx->disabled->contains(keys[i])) stops->push_back(i);
    k.stops_cache.update(app, [&](StopsCache& c) { c = StopsCache{k.ctx->row_keys, k.disabled_keys, stops}; });
    return stops;
}

}  // namespace

ui::Div row_keyboard(ui::Div root, RowKeyboard k, ui::Window&, ui::App& app) {
    // A table without rows gets no key listeners at all, so the code above may count on at least
    // one key.
    if (k.ctx->row_keys->empty()) return root;
    // Has to come before `k` is moved into the shared state below.
    std::shared_ptr<const Stops> stops = stops_for(k, app);
    auto nav = std::make_shared<RowKeyNav>(RowKeyNav{std::move(k), std::move(stops)});
    // A Space while a query is active joins the query and never reaches the rows as an activation.
    const auto joins_query = [nav](const ui::Keystroke& s, ui::Window& w, ui::App& a) {
        // A Space may show up as the key name or as the typed character, so both are checked.
        const bool space = s.key.view() == "space" || s.key_char == std::optional<std::string>(" ");
        return space && !s.modifiers.control && !s.modifiers.platform && !s.modifiers.alt &&
               nav->ctx->focus.contains_focused(w) && nav->typeahead.read(a).is_active(list_nav::app_instant(a));
    };
    // The capture phase comes before the rows' own listeners, so stopping here keeps the Space
    // from activating a row.
    root.capture_key_down([nav, joins_query](const ui::KeyDownEvent& e, ui::Window& w, ui::App& a) {
        if (!joins_query(e.keystroke, w, a)) return;
        w.stop_propagation();
        (void)nav->typeahead_step(" ", false, a);
    });
    // The release has to be held back along with the press, or a row that acts on key-up would
    // still see it.
    root.capture_key_up([joins_query](const ui::KeyUpEvent& e, ui::Window& w, ui::App& a) {
        if (joins_query(e.keystroke, w, a)) w.stop_propagation();
    });
    root.on_key_down([nav](const ui::KeyDownEvent& e, ui::Window& w, ui::App& a) { nav->key_down(e, w, a); });
    return root;
}

}  // namespace orvane::table
