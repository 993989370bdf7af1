// The list box's builder and its frame: the state slots, the cursor repair and entry stop, the root box
// and the three ways of laying out rows (plain, fixed-height virtual, measured virtual).
#include "orvane/components/list_box.hpp"

#include <algorithm>
#include <memory>
#include <ranges>
#include <utility>

#include "foundation/builder_setter.hpp"
#include "list_box_frame.hpp"
#include "orvane/components/a11y.hpp"
#include "orvane/components/focus.hpp"
#include "orvane/components/scroll_viewport.hpp"
#include "orvane/components/state.hpp"
#include "orvane/element_id.hpp"
#include "orvane/invariant.hpp"
#include "orvane/theme/metrics.hpp"
#include "orvane/theme/provider.hpp"
#include "ui/window.hpp"

namespace orvane {

// ------------------------------------------------------------------------------------------ items

ListBoxItem&& ListBoxItem::description(ui::SharedString text) && {
    // A heading or a separator holds no `Option`, so the call leaves it as it was. The setters
    // below make the same test, which lets one chain of calls run over mixed items.
    if (auto* o = std::get_if<Option>(&kind_)) o->description = std::move(text);
    return std::move(*this);
}
ListBoxItem&& ListBoxItem::icon(ui::SharedString path) && {
    if (auto* o = std::get_if<Option>(&kind_)) o->icon = std::move(path);
    return std::move(*this);
}
ListBoxItem&& ListBoxItem::shortcut(ui::SharedString text) && {
    if (auto* o = std::get_if<Option>(&kind_)) o->shortcut = std::move(text);
    return std::move(*this);
}
ListBoxItem&& ListBoxItem::variant(ListBoxItemVariant variant) && {
    if (auto* o = std::get_if<Option>(&kind_)) o->variant = variant;
    return std::move(*this);
}
// Goes through `variant()`, so it too does nothing on a heading or separator, and a later
// `variant()` call replaces it.
ListBoxItem&& ListBoxItem::danger() && { return std::move(*this).variant(ListBoxItemVariant::Danger); }
ListBoxItem&& ListBoxItem::is_disabled(bool disabled) && {
    if (auto* o = std::get_if<Option>(&kind_)) o->is_disabled = disabled;
    return std::move(*this);
}
// Null for a row that is not an option. The pointer leads into this item, so it must not outlive
// the item or a change of its kind.
const ui::SharedString* ListBoxItem::key() const noexcept {
    const Option* o = option();
    return o ? &o->key : nullptr;
}

// ------------------------------------------------------------------------------------------ builder

ListBox::ListBox(ui::ElementId id, std::vector<ListBoxItem> items) {
    f_.id = std::move(id);
    f_.items = std::move(items);
}
ListBox::~ListBox() = default;
ListBox& ListBox::operator=(ListBox&&) noexcept = default;

ORVANE_BUILDER_SETTER(ListBox, selection_mode, SelectionMode, selection_mode)
ListBox&& ListBox::selected_key(ui::SharedString key) && {
    // Replaces the whole set: calls with "a" and then "b" leave only "b". The flag makes `render`
    // pass this set on as the controlled value, ahead of the default keys.
    f_.selected_keys = {std::move(key)};
    f_.is_controlled = true;
    return std::move(*this);
}
ORVANE_BUILDER_SETTER(ListBox, disallow_empty_selection, bool, disallow_empty_selection)
ORVANE_BUILDER_SETTER(ListBox, escape_key_behavior, EscapeKeyBehavior, escape_key_behavior)
ORVANE_BUILDER_SETTER(ListBox, variant, ListBoxItemVariant, variant)
ORVANE_BUILDER_SETTER(ListBox, should_focus_wrap, bool, should_focus_wrap)
ORVANE_BUILDER_SETTER(ListBox, max_h, float, max_h)
ORVANE_BUILDER_SETTER(ListBox, row_height, float, row_height)
ORVANE_BUILDER_SETTER(ListBox, estimated_row_height, float, estimated_row_height)
ORVANE_BUILDER_SETTER(ListBox, heading_height, float, heading_height)
ORVANE_BUILDER_SETTER(ListBox, gap, float, gap)
ORVANE_BUILDER_SETTER(ListBox, padding, float, padding)
ORVANE_BUILDER_SETTER(ListBox, row_padding_x, float, row_padding_x)
ORVANE_BUILDER_SETTER(ListBox, row_padding_y, float, row_padding_y)
ORVANE_BUILDER_SETTER(ListBox, row_hover_bg, ui::Hsla, row_hover_bg)
ORVANE_BUILDER_SETTER(ListBox, item_content, ListBoxItemContent, item_content)
ORVANE_BUILDER_SETTER(ListBox, indicator, ListBoxIndicator, indicator)
ORVANE_BUILDER_SETTER(ListBox, on_selection_change, KeySetChange, on_selection_change)
ORVANE_BUILDER_SETTER(ListBox, on_action, KeyAction, on_action)

// ------------------------------------------------------------------------------------------ frame

namespace list_box {

// An option is off when its own flag says so or when the list's `disabled_keys` names it. The
// cursor stops, the selectable keys and the row looks all ask here, so they agree on what is
// enabled.
bool Frame::is_disabled(const ListBoxItem::Option& o) const { return o.is_disabled || f.disabled_keys.contains(o.key); }

const ui::SharedString& Frame::key(std::size_t row) const {
    // The function returns a reference, so rows without an option share one static empty string. A
    // row number past the end gets the same string and never indexes the items.
    static const ui::SharedString none;
    const ListBoxItem::Option* o = row < f.items.size() ? f.items[row].option() : nullptr;
    return o ? o->key : none;
}

RowKeys Frame::row_keys() const {
    RowKeys out;
    out.keys.reserve(f.items.size());
    out.labels.reserve(f.items.size());
    out.option_keys.reserve(option_count);
    for (const ListBoxItem& item : f.items) {
        const ListBoxItem::Option* o = item.option();
        // Headings and separators push an empty entry, so entry i still belongs to row i;
        // type-ahead matches these labels against row numbers from `stops`. A heading, A and B
        // give `keys` of {"", A, B} but `option_keys` of {A, B}.
        out.keys.push_back(o ? o->key : ui::SharedString());
        out.labels.push_back(o ? o->label : ui::SharedString());
        if (!o) continue;
        out.option_keys.push_back(o->key);
        if (!is_disabled(*o)) out.selectable.insert(o->key);
    }
    return out;
}

void Frame::store_and_report(selection::KeySet next, ui::Window& window, ui::App& app) const {
    // A controlled list has no store to write. Its new set goes to the handler alone, and the
    // selection changes once the caller passes that set to a later render.
    if (own) selection::write_key_set(*own, next, app);
    if (f.on_selection_change) {
        // The copy keeps the callable alive until it returns, whatever the handler does to the
        // list. The own store is already written by then, so the handler runs after the change.
        const KeySetChange report = f.on_selection_change;
        report(next, window, app);
    }
}

// Notifies even when the row is the one already stored, unlike `write_range`. A caller that runs
// on every frame must compare first, as `render` does.
void Frame::write_cursor(std::optional<std::size_t> row, ui::App& app) const {
    cursor.update(app, [&](std::optional<std::size_t>& c, ui::Context<std::optional<std::size_t>>& cx) {
        c = row;
        cx.notify();
    });
}

void Frame::write_range(const SelectionRange& next, ui::App& app) const {
    // Presses write their range whether or not it moved; stopping here spares a notification for
    // an equal one.
    if (range.read(app) == next) return;
    range.update(app, [&](SelectionRange& r, ui::Context<SelectionRange>& cx) {
        r = next;
        cx.notify();
    });
}

namespace {

// Separators carry no name, so they all compare equal. Descriptions and icons are not part of the
// identity: changing one keeps the stored height until the row is laid out again.
RowIdentity row_identity(const ListBoxItem& item) {
    if (const auto* o = item.option()) return {RowIdentity::Kind::Option, o->key};
    if (const auto* h = item.heading()) return {RowIdentity::Kind::Section, h->label};
    return {};
}

// The stops and the number of options; the keys and labels are read from the items as needed.
void derive_rows(Frame& fr) {
    // Expects a new frame, since it counts up and appends without clearing. Rows are visited in
    // order, so `stops` ascends, and every binary search over it depends on that. A heading, A, a
    // disabled B and C give stops {1, 3} and an option count of 3.
    const auto& items = fr.f.items;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const ListBoxItem::Option* o = items[i].option();
        if (!o) continue;
        ++fr.option_count;
        if (!fr.is_disabled(*o)) fr.stops.push_back(i);
    }
}

// A stored cursor off the stops goes to the next stop after it, else the last before it, else none.
std::optional<std::size_t> repaired_cursor(std::optional<std::size_t> stored, const std::vector<std::size_t>& stops) {
    // With stops {1, 3, 6}, a stored 3 stays, 4 moves to 6, and 9 has nothing after it and falls
    // back to 6. With no stops the cursor is dropped.
    if (!stored || std::binary_search(stops.begin(), stops.end(), *stored)) return stored;
    const auto after = std::upper_bound(stops.begin(), stops.end(), *stored);
    if (after != stops.end()) return *after;
    if (after != stops.begin()) return *std::prev(after);
    return std::nullopt;
}

// With no cursor, a focused list rests on its first selected stop, else its first stop.
std::optional<std::size_t> entry_stop(const Frame& fr) {
    // Walks the stops and not the selected keys, so a selected option that is disabled is passed
    // over, and with several selected the topmost row wins.
    for (std::size_t i : fr.stops)
        if (fr.selection.contains(fr.key(i))) return i;
    return fr.stops.empty() ? std::nullopt : std::optional(fr.stops.front());
}

// Measured heights of the variable rows, forgotten whenever any row's identity changes.
void sync_row_heights(Frame& fr, ui::Window& window, ui::App& app) {
    const auto& items = fr.f.items;
    fr.heights = window.keyed_state<RowHeights>(element_id::scoped(fr.f.id, "row-heights"), [] { return RowHeights{}; });
    const std::vector<RowIdentity>& known = fr.heights->read(app).ids;
    // Heights are stored by row number, so one row inserted at the top would give every later row
    // its neighbour's height. That is why a single difference, or a mere reordering, resets the
    // whole table.
    if (known.size() == items.size() &&
        std::ranges::equal(known, items, [](const RowIdentity& id, const ListBoxItem& item) { return id == row_identity(item); }))
        return;
    std::vector<RowIdentity> ids;
    ids.reserve(items.size());
    for (const ListBoxItem& item : items) ids.push_back(row_identity(item));
    fr.heights->update(app, [&](RowHeights& h) {
        // Both vectors get the same length. Until a row is laid out its entry stays empty, and
        // paging counts the estimated height for it.
        h.heights.assign(ids.size(), std::nullopt);
        h.ids = std::move(ids);
    });
}

// A variable row wrapped with a canvas that stores its laid-out height for paging.
ui::AnyElement measured_row(const std::shared_ptr<const Frame>& fr, std::size_t index, ui::Window& window,
                            ui::App& app) {
    // Only the variable branch of `render` builds rows through here, and `sync_row_heights` has
    // set the store before that.
    ORVANE_INVARIANT(fr->heights.has_value(), "estimated row height creates a measurement store");
    auto measure = ui::canvas(
        [heights = *fr->heights, index](ui::Bounds bounds, ui::Window& w, ui::App& app) {
            const auto& stored = heights.read(app).heights;
            // This return ends the cycle: the refresh below leads to another frame, which measures
            // again, and without the equality test every frame would ask for the next. The index
            // test covers a store that was reset for a shorter list.
            if (index < stored.size() && stored[index] == bounds.size.height) return;
            heights.update(app, [&](RowHeights& h) {
                if (index < h.heights.size()) h.heights[index] = bounds.size.height;
            });
            w.refresh();
        },
        [](ui::Bounds, ui::Window&, ui::App&) {});
    // The canvas is absolute with no inset, so it takes the wrapper's box, whose height comes from
    // the row in the flow. The wrapper must stay `relative` for the measured bounds to be the
    // row's.
    return ui::div()
        .relative()
        .w_full()
        .child(row(fr, index, std::nullopt, window, app))
        .child(std::move(measure).absolute().inset(ui::px(0)));
}

}  // namespace
}  // namespace list_box

// Consumes the builder. The fields move into a shared frame, the state slots are opened under
// names scoped to the list's id, the cursor is settled, and only then are rows built, because they
// read the selection, cursor and colours from the frame. The id must stay the same between renders
// for the cursor and scroll position to carry over.
ui::AnyElement ListBox::render(ui::Window& window, ui::App& app) && {
    using list_box::Frame;
    util::Sx sx = std::move(sx_slot());
    auto fr = std::make_shared<Frame>();
    Frame& frame = *fr;
    frame.f = std::move(f_);
    const ui::ElementId& id = frame.f.id;
    const std::size_t count = frame.f.items.size();

    frame.focus = util::tab_stop_handle(element_id::scoped(id, "focus"), window, app);
    frame.cursor = window.keyed_state<std::optional<std::size_t>>(element_id::scoped(id, "cursor"),
                                                                  [] { return std::optional<std::size_t>(); });
    frame.range = window.keyed_state<SelectionRange>(element_id::scoped(id, "selection-range"),
                                                     [] { return SelectionRange{}; });
    // An empty optional means uncontrolled. A controlled list with nothing selected still passes
    // its empty set, so the two cases stay apart.
    auto [selection, own] = util::controlled<selection::KeySet>(
        window, app, element_id::scoped(id, "selected"),
        frame.f.is_controlled ? std::optional(frame.f.selected_keys) : std::nullopt, frame.f.default_selected_keys);
    frame.selection = std::move(selection);
    frame.own = std::move(own);
    // The count is used only when the slot is first made. Later renders get the stored handle with
    // its old count, which is why the branch below compares and splices.
    frame.list_scroll = window.keyed_state<VirtualListHandle>(element_id::scoped(id, "list-scroll"), [&] {
                              return VirtualListHandle::uniform(count);
                          }).read(app);
    frame.box_scroll = window.keyed_state<ui::ScrollHandle>(element_id::scoped(id, "box-scroll"), [] {
                             return ui::ScrollHandle();
                         }).read(app);
    // Three estimated rows, so 3 * 36 = 108 when no estimate is given. Like the count, it matters
    // only when the slot is first made.
    const float overdraw = 3 * frame.f.estimated_row_height.value_or(36.0f);
    frame.list_state = window.keyed_state<VirtualListHandle>(element_id::scoped(id, "list-state"), [&] {
                             return VirtualListHandle::with_overdraw(count, overdraw);
                         }).read(app);
    // A fixed row height wins when both are set. `page_target` and `bring_into_view` test the two
    // in the same order, and all three must agree on the mode.
    const bool variable = !frame.f.row_height && frame.f.estimated_row_height;
    // Needs the fields in the frame and must run before the cursor repair and the entry stop,
    // which both search `stops`.
    list_box::derive_rows(frame);
    if (variable) list_box::sync_row_heights(frame, window, app);
    frame.typed = window.keyed_state<list_nav::Typeahead>(element_id::scoped(id, "typed"),
                                                          [] { return list_nav::Typeahead{}; });

    const std::optional<std::size_t> stored = frame.cursor.read(app);
    const std::optional<std::size_t> repaired = list_box::repaired_cursor(stored, frame.stops);
    // Writing notifies, so an unconditional write would ask for a new frame from every frame. A
    // repaired row is itself a stop, so the next render finds nothing to change.
    if (repaired != stored) frame.write_cursor(repaired, app);
    const bool focused = frame.focus.is_focused(window);
    // The entry stop serves this frame only and is not stored. `key_down` falls back to
    // `cursor_at` for that reason, so the first arrow key starts from the row that shows the
    // focus.
    frame.cursor_at = repaired ? repaired : focused ? list_box::entry_stop(frame) : std::nullopt;
    frame.anchor_at = focused ? frame.cursor_at : std::nullopt;
    // Drives the focus ring and the active descendant, so both go while the window is inactive;
    // `anchor_at` stays.
    frame.focused_at = focused && window.is_window_active() ? frame.cursor_at : std::nullopt;
    frame.colors = ActiveTheme::colors(app);
    frame.layout = ActiveTheme::layout(app);
    frame.radius = util::soft_radius(app);

    ui::Div root = list_box::root_box(fr, window, app);
    // Plain rows that scroll keep a gutter inside the clip: a row brought to an edge keeps its ring.
    const bool plain_scroll = frame.f.max_h && !frame.f.row_height && !variable;
    // A fixed-height list sets no maximum on the root: there `max_h` becomes the height of the
    // virtual list itself.
    if (frame.f.max_h && !frame.f.row_height) root.max_h(ui::px(*frame.f.max_h));
    if (frame.f.max_h && variable) root.overflow_y_scroll().track_scroll(frame.box_scroll);
    // With no stops there is nowhere to move, but a list whose options are all disabled may still
    // hold a selection that Escape can clear, so it keeps the listener.
    if (!frame.stops.empty() || !frame.selection.empty()) root = list_box::with_key_listener(std::move(root), fr);

    const float viewport = frame.f.max_h.value_or(400.0f);
    // A virtual list clips at its viewport: its rows lie inside a gutter that negative margins take
    // back, so the rings of the rows at its edges stay whole and every row stays where it was.
    frame.gutter = frame.f.row_height || variable ? util::focus_ring_gutter(app) : 0.0f;
    // With a viewport of 400 and a gutter of 4, the list is 408 high and its margins of -4 bring
    // the space it takes back to 400. The padding of 4 then puts the first row where it would be
    // without a gutter.
    const auto guttered = [g = frame.gutter, viewport](VirtualList list) {
        return ui::div().flex().flex_col().min_h(ui::px(0)).m(ui::px(-g)).child(std::move(list).height(viewport + 2 * g).padding(g, g, g));
    };
    if (frame.f.row_height) {
        // Swaps the whole old range for the new one: going from 100 rows to 120 calls `splice(0,
        // 100, 120)`.
        if (frame.list_scroll.item_count() != count) frame.list_scroll.splice(0, frame.list_scroll.item_count(), count);
        const float h = *frame.f.row_height;
        root.child(guttered(VirtualList(id, frame.list_scroll, [fr, h](std::size_t i, ui::Window& w, ui::App& app) {
            return list_box::row(fr, i, h, w, app);
        })));
    } else if (variable) {
        if (frame.list_state.item_count() != count) frame.list_state.set_item_count(count);
        root.child(guttered(VirtualList(element_id::scoped(id, "variable-rows"), frame.list_state,
                                        [fr](std::size_t i, ui::Window& w, ui::App& app) {
                                            return list_box::measured_row(fr, i, w, app);
                                        })));
    } else if (plain_scroll) {
        // The view is lazy and captures locals by reference: rows are built as the viewport walks
        // it, so it must be used up within this call, and a second walk would build them again.
        auto rows = std::views::iota(std::size_t{0}, count) |
                    std::views::transform([&](std::size_t i) { return list_box::row(fr, i, std::nullopt, window, app); });
        root.child(util::focus_guttered_scroll_viewport(element_id::scoped(id, "rows"), frame.box_scroll, frame.f.gap,
                                                        util::focus_ring_gutter(app), rows));
    } else {
        // Without a maximum height the rows are children of the root itself, and all of them are
        // built on every render.
        for (std::size_t i = 0; i < count; ++i) root.child(list_box::row(fr, i, std::nullopt, window, app));
    }
    // The caller's styles go on last, over the root and the limits set above.
    return util::apply_sx(std::move(root), sx);
}

#undef ORVANE_BUILDER_SETTER
#undef ORVANE_BUILDER_SETTER_PAIR

}  // namespace orvane
