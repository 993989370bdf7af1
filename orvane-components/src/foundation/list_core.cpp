/*
 * Keeps a list's cursor as a row key in keyed window state and moves it on key presses, opening,
 * hovering and row changes. A key press turns the stored key back into an index, then tries a page
 * move, the plain moves of list_nav and at last type-ahead; a hit stores the new row's key and
 * scrolls to it. Cursor moves land on stops, the row indices that can hold the cursor, which must
 * be sorted because they are searched by bisection. The previous-rows slot holds the last rows
 * seen, so that a cursor whose row was removed can pass to a neighbour.
 */
#include "orvane/components/list_core.hpp"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <utility>

#include "list_instant.hpp"
#include "orvane/components/focus_visible.hpp"
#include "orvane/element_id.hpp"
#include "ui/window.hpp"

namespace orvane {

namespace {

// Joins several lambdas into one visitor for std::visit. It has no deduction guide, so it relies
// on C++20 deduction for aggregates.
template <class... F>
struct Overloaded : F... {
    using F::operator()...;
};

// Bisects, so stops has to be in ascending order; an unsorted list would miss rows that are
// present.
bool is_stop(const ListRows& rows, std::size_t i) {
    return std::binary_search(rows.stops.begin(), rows.stops.end(), i);
}

// Without a lookup this scans the keys, and the first of several equal keys wins.
std::optional<std::size_t> row_of(const ListRows& rows, const ui::SharedString& key) {
    if (rows.lookup) return rows.lookup->row_of(key);
    const auto it = std::find(rows.keys.begin(), rows.keys.end(), key);
    if (it == rows.keys.end()) return std::nullopt;
    return static_cast<std::size_t>(it - rows.keys.begin());
}

// With stops 0, 2 and 5, a limit of 3 gives 5, and a limit of 6 gives nothing.
std::optional<std::size_t> first_stop_at_or_after(const ListRows& rows, std::size_t limit) {
    const auto it = std::lower_bound(rows.stops.begin(), rows.stops.end(), limit);
    return it == rows.stops.end() ? std::nullopt : std::optional(*it);
}

// With stops 0, 2 and 5, a limit of 3 gives 2. upper_bound points past a stop equal to the limit,
// so stepping back one returns that stop itself.
std::optional<std::size_t> last_stop_at_or_before(const ListRows& rows, std::size_t limit) {
    const auto it = std::upper_bound(rows.stops.begin(), rows.stops.end(), limit);
    return it == rows.stops.begin() ? std::nullopt : std::optional(*std::prev(it));
}

// Page moves over uniform rows: a page is the rows the viewport shows, less one for context.
std::optional<std::size_t> uniform_page(const ListRows& rows, std::size_t from, bool down, float viewport,
                                        float row_height) {
    // Written as negated comparisons so that NaN is refused along with zero and negative sizes. No
    // target then comes back, and the page key ends up unhandled.
    if (!(viewport > 0) || !(row_height > 0)) return std::nullopt;
    // A viewport of 200 over rows of 32 shows 7 rows in part or whole, so a page is 6. If one row
    // fills the viewport the page is 0, the target is the starting row, and the cursor stays.
    const auto page = static_cast<std::size_t>(std::max(0.0f, std::ceil(viewport / row_height) - 1.0f));
    if (down) {
        // The limit may fall on a row that is no stop, so the move goes on to the next stop, or to
        // the last one when none follows.
        const std::size_t limit = std::min(from + page, rows.keys.size() - 1);
        return first_stop_at_or_after(rows, limit).value_or(rows.stops.back());
    }
    // Compared before subtracting, because the unsigned index would wrap below zero.
    const std::size_t limit = from >= page ? from - page : 0;
    return last_stop_at_or_before(rows, limit).value_or(rows.stops.front());
}

// Page moves over a plain scrolling panel, measured from the rows' laid-out bounds.
std::optional<std::size_t> panel_page(const ListRows& rows, std::size_t from, bool down, const ui::ScrollHandle& h) {
    // A starting row without bounds leaves nothing to measure from, so there is no target.
    const auto row = h.bounds_for_item(from);
    if (!row) return std::nullopt;
    const float viewport = h.bounds().size.height;
    if (down) {
        // With the row's top at 100, its height 30 and a viewport of 300, the line is at 370: one
        // viewport further, less one row. The first stop whose top reaches it is taken.
        const float line = row->top() + viewport - row->size.height;
        // The search begins at the current row, which stays below the line as long as the viewport
        // is taller than the row. Stops without bounds are passed over.
        for (auto it = std::lower_bound(rows.stops.begin(), rows.stops.end(), from); it != rows.stops.end(); ++it)
            if (const auto b = h.bounds_for_item(*it); b && b->top() >= line) return *it;
        return rows.stops.back();
    }
    // The mirror of the downward line: the same row and viewport give -170, and the nearest
    // earlier stop with its top at or above that wins.
    const float line = row->top() + row->size.height - viewport;
    for (auto it = std::upper_bound(rows.stops.begin(), rows.stops.end(), from); it != rows.stops.begin();) {
        --it;
        if (const auto b = h.bounds_for_item(*it); b && b->top() <= line) return *it;
    }
    return rows.stops.front();
}

}  // namespace

// The slot is keyed by the list's id, so two lists in a window need different ids to have separate
// cursors.
ListCore::CursorSlot ListCore::cursor_state(const ui::ElementId& id, ui::Window& window, ui::App&) {
    return window.keyed_state<std::optional<ui::SharedString>>(element_id::scoped(id, "cursor"),
                                                               [] { return std::optional<ui::SharedString>(); });
}

ListCore::TypeaheadSlot ListCore::typeahead_state(const ui::ElementId& id, ui::Window& window, ui::App&) {
    return window.keyed_state<list_nav::Typeahead>(element_id::scoped(id, "typed"),
                                                   [] { return list_nav::Typeahead{}; });
}

ListCore::RowsSlot ListCore::rows_state(const ui::ElementId& id, ui::Window& window, ui::App&) {
    return window.keyed_state<SeenRows>(element_id::scoped(id, "previous-rows"), [] { return SeenRows{}; });
}

ListCore::ListCore(CursorSlot cursor, std::optional<TypeaheadSlot> typeahead, bool wrap, PageKeys page_keys,
                   ListScroll scroll)
    : cursor_(std::move(cursor)),
      typeahead_(std::move(typeahead)),
      wrap_(wrap),
      page_keys_(page_keys),
      scroll_(std::move(scroll)) {}

// A stored key whose row is absent or is no stop reads as no cursor. The key itself is left in
// place, so the cursor shows again if that row comes back as a stop.
std::optional<std::size_t> ListCore::cursor_at(const ListRows& rows, const ui::App& app) const {
    const auto& key = cursor_.read(app);
    if (!key) return std::nullopt;
    const auto i = row_of(rows, *key);
    return i && is_stop(rows, *i) ? i : std::nullopt;
}

void ListCore::set_cursor(std::optional<ui::SharedString> key, ui::App& app) const {
    // An unchanged key returns before the update, so it sends no notification.
    if (cursor_.read(app) == key) return;
    cursor_.update(app, [&](std::optional<ui::SharedString>& k, ui::Context<std::optional<ui::SharedString>>& cx) {
        k = std::move(key);
        cx.notify();
    });
}

void ListCore::reveal(std::size_t index) const {
    std::visit(Overloaded{
                   [&](const ListScroll::Panel& p) { p.handle.scroll_to_item(index); },
                   [&](const ListScroll::Uniform& u) { u.handle.scroll_to_item(index, ui::ScrollStrategy::Center); },
                   [&](const ListScroll::Virtual& v) { v.handle.scroll_to_item(index, VirtualListScroll::Center); },
               },
               scroll_.kind);
}

// `to` must be a valid index into rows.keys. `from` is the index before the move and is passed on
// to the caller in the result.
ListKey ListCore::move_to(const ListRows& rows, std::optional<std::size_t> from, std::size_t to, bool typed,
                          ui::App& app) const {
    set_cursor(rows.keys[to], app);
    reveal(to);
    return ListKey::moved(from, to, typed);
}

// Gives nothing for keys other than the two page keys. The caller must have checked that stops is
// not empty, since both ends are read without a test.
std::optional<std::size_t> ListCore::page_target(const ListRows& rows, std::size_t from, std::string_view key) const {
    const bool down = key == "pagedown";
    if (!down && key != "pageup") return std::nullopt;
    const auto ends = [&] { return down ? rows.stops.back() : rows.stops.front(); };
    if (page_keys_ == PageKeys::Ends) return ends();
    // A virtual list jumps to the first or last stop whatever page_keys_ says; the other two kinds
    // measure a page.
    return std::visit(Overloaded{
                          [&](const ListScroll::Virtual&) -> std::optional<std::size_t> { return ends(); },
                          [&](const ListScroll::Uniform& u) {
                              return uniform_page(rows, from, down, u.handle.bounds().size.height, u.row_height);
                          },
                          [&](const ListScroll::Panel& p) { return panel_page(rows, from, down, p.handle); },
                      },
                      scroll_.kind);
}

ListKey ListCore::key_down(const ListRows& rows, std::string_view key, const ui::Modifiers& modifiers,
                           ui::App& app) const {
    const auto from = cursor_at(rows, app);
    if (from && !rows.stops.empty()) {
        // A page move that would stay on the same row falls through. list_nav::resolve ignores
        // page keys and type-ahead refuses them, so the key is reported as unhandled.
        if (const auto target = page_target(rows, *from, key); target && *target != *from)
            return move_to(rows, from, *target, false, app);
    }
    const list_nav::Move move = list_nav::resolve(rows.stops, from, key, wrap_);
    switch (move.kind) {
        case list_nav::Move::Kind::To: return move_to(rows, from, move.index, false, app);
        // `from` may be empty here: Enter and Space activate even when no row holds the cursor.
        // Space is therefore taken before type-ahead can see it.
        case list_nav::Move::Kind::Activate: return ListKey::activate(from);
        case list_nav::Move::Kind::Ignore: break;
    }
    // Shift does not block typing. The modifiers are tested after the moves above, so an arrow key
    // moves the cursor even with Control held.
    if (!typeahead_ || modifiers.control || modifiers.alt || modifiers.platform || !list_nav::is_typeahead_key(key))
        return ListKey::unhandled();
    const auto now = list_nav::app_instant(app);
    // The repeat flag is read after the push, because it describes the buffer with the new key in
    // it.
    const auto [query, repeat] = typeahead_->update(app, [&](list_nav::Typeahead& t) {
        std::string q = t.push(key, now);
        return std::pair(std::move(q), t.is_repeat());
    });
    // A key that finds no label is unhandled but stays in the buffer, so the next letter extends
    // the same query until it times out.
    const auto match = list_nav::typeahead(rows.labels, rows.stops, from, query, repeat);
    return match ? move_to(rows, from, *match, true, app) : ListKey::unhandled();
}

// The first selected key that is a stop, in the order of `selected`, takes the cursor whatever the
// strategy. Otherwise the strategy decides, and with None, or with no stops for First and Last,
// the cursor is cleared.
std::optional<std::size_t> ListCore::seat_on_open(const ListRows& rows, std::span<const ui::SharedString> selected,
                                                  OpenFocus strategy, ui::App& app) const {
    const auto seat = [&](std::size_t i) {
        set_cursor(rows.keys[i], app);
        reveal(i);
        return std::optional(i);
    };
    for (const auto& key : selected)
        if (const auto i = row_of(rows, key); i && is_stop(rows, *i)) return seat(*i);
    switch (strategy) {
        case OpenFocus::First:
        case OpenFocus::Last:
            if (!rows.stops.empty()) return seat(strategy == OpenFocus::First ? rows.stops.front() : rows.stops.back());
            break;
        case OpenFocus::None: break;
        // Keep returns before the clearing below and does not scroll; a stored key that is no stop
        // at present remains stored.
        case OpenFocus::Keep: return cursor_at(rows, app);
    }
    set_cursor(std::nullopt, app);
    return std::nullopt;
}

// Moves the cursor when its key has left the whole collection, not when the row is just absent
// from the rows shown. If the rows were a, b, c, d and b is removed, c is tried first, then d,
// then a. With no enabled neighbour, or if b was not among the previous rows, the cursor is
// cleared.
void ListCore::repair_removed(const ListRows& rows, std::span<const ui::SharedString> all_keys,
                              const RowsSlot& previous, ui::App& app,
                              std::shared_ptr<const void> rows_owner) const {
    const auto& cursor = cursor_.read(app);
    // This views the buffer held by the slot, so it must not be used once `previous` has been
    // updated below.
    const std::span<const ui::SharedString> before = previous.read(app).keys;
    const auto removed = [&](const ui::SharedString& key) {
        if (rows.lookup) return !rows.lookup->in_collection(key);
        return std::find(all_keys.begin(), all_keys.end(), key) == all_keys.end();
    };
    if (cursor && removed(*cursor)) {
        const auto enabled = [&](const ui::SharedString& k) {
            return std::any_of(rows.stops.begin(), rows.stops.end(), [&](std::size_t i) { return rows.keys[i] == k; });
        };
        std::optional<ui::SharedString> next;
        if (const auto at = std::find(before.begin(), before.end(), *cursor); at != before.end()) {
            const auto after = std::find_if(std::next(at), before.end(), enabled);
            if (after != before.end()) {
                next = *after;
            } else {
                // A reverse iterator made from `at` starts at the element before it, so the
                // nearest earlier row is tried first.
                const auto rbegin = std::make_reverse_iterator(at);
                const auto prior = std::find_if(rbegin, before.rend(), enabled);
                if (prior != before.rend()) next = *prior;
            }
        }
        set_cursor(std::move(next), app);
    }
    // The slot keeps the buffer it saw alive, so an equal address is the same, unchanged rows.
    if (rows.keys.data() == before.data() && rows.keys.size() == before.size()) return;
    // With an owner the slot shares the caller's buffer without copying, so the owner must keep
    // rows.keys alive. Without one the keys are compared first and copied if they differ.
    if (rows_owner) {
        previous.update(app, [&](SeenRows& seen) { seen = {std::move(rows_owner), rows.keys}; });
    } else if (!std::equal(rows.keys.begin(), rows.keys.end(), before.begin(), before.end())) {
        auto copy = std::make_shared<const std::vector<ui::SharedString>>(rows.keys.begin(), rows.keys.end());
        previous.update(app, [&](SeenRows& seen) { seen = {copy, *copy}; });
    }
}

ui::Div ListCore::seat_on_hover(ui::Div row, ui::SharedString key) const {
    return seat_on_hover_with(std::move(row), std::move(key), {});
}

ui::Div ListCore::seat_on_hover_with(ui::Div row, ui::SharedString key, BeforeSeat before) const {
    return std::move(row).on_mouse_move(
        [cursor = cursor_, key = std::move(key), before = std::move(before)](const ui::MouseMoveEvent&,
                                                                             ui::Window& window, ui::App& app) {
            // While focus is shown as visible, moving the pointer does not take the cursor. A row
            // that already has it returns too, so `before` runs just ahead of a real change, with
            // the old cursor still stored.
            if (util::focus_visible(app) || cursor.read(app) == key) return;
            if (before) {
                const BeforeSeat run = before;
                run(window, app);
            }
            cursor.update(app, [&](std::optional<ui::SharedString>& k, ui::Context<std::optional<ui::SharedString>>& cx) {
                k = key;
                cx.notify();
            });
        });
}

}  // namespace orvane
