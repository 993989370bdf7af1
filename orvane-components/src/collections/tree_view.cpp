/*
 * Draws a nested item tree as a virtual list of flat rows and handles its mouse and keyboard
 * selection, expansion and cursor movement. Each render moves the builder's fields into a fresh
 * Frame, attaches state slots that the window keeps under ids scoped to the tree, flattens the
 * items and derives the cursor row. The row builder and the listeners share that Frame as a
 * read-only snapshot: changes go to the slots and the caller's handlers, and show in a later
 * render. Order in render matters: expansion comes before rows, rows before stops, and stops and
 * focus before the cursor.
 */
#include "orvane/components/tree_view.hpp"

#include <algorithm>
#include <cmath>
#include <chrono>
#include <memory>
#include <utility>

#include "foundation/builder_setter.hpp"
#include "foundation/list_instant.hpp"
#include "orvane/components/a11y.hpp"
#include "orvane/components/collection.hpp"
#include "orvane/components/focus.hpp"
#include "orvane/components/focus_ring.hpp"
#include "orvane/components/focus_visible.hpp"
#include "orvane/components/icons.hpp"
#include "orvane/components/interaction.hpp"
#include "orvane/components/list_nav.hpp"
#include "orvane/components/state.hpp"
#include "orvane/components/virtual_list.hpp"
#include "orvane/element_id.hpp"
#include "orvane/theme/metrics.hpp"
#include "orvane/theme/provider.hpp"
#include "ui/drawing/drawing.hpp"
#include "ui/text/text_elements.hpp"
#include "ui/window.hpp"

namespace orvane {

namespace {
constexpr float ROW_GAP = 4;
constexpr float INDENT = 16;
constexpr float TOGGLE = 16;
constexpr float CHEVRON = 12;
constexpr float TREE_ICON = 16;
// Top and bottom also enter the height of a capped list in render(), so padding changed only at
// the list call would make that height wrong.
constexpr float LIST_PADDING_TOP = 4, LIST_PADDING_X = 4, LIST_PADDING_BOTTOM = 2;

// Walks the items in display order, parent before children, and goes down only into expanded
// items. With A holding B and C, then E, and only A expanded, the rows are A, B, C, E, where B and
// C have parent 0 and depth 1. The parent is an index into rows, so it holds only for this one
// flattening.
void flatten_into(std::vector<TreeRow>& rows, const std::vector<TreeItem>& items, std::optional<std::size_t> parent,
                  std::size_t depth, const selection::KeySet& expanded, const selection::KeySet& disabled_keys) {
    for (std::size_t i = 0; i < items.size(); ++i) {
        const TreeItem& item = items[i];
        const bool has_children = !item.child_items().empty();
        // A key in the expanded set counts only while its item has children, so an expanded row is
        // always followed by its first child.
        const bool is_expanded = has_children && expanded.contains(item.key());
        // Index and sibling count are relative to the item's own siblings, not to the whole list.
        // Disabling is not inherited: a child of a disabled item stays enabled unless it is
        // disabled itself.
        rows.push_back({parent, item.key(), item.label(), item.icon_path(), depth, i, items.size(), has_children,
                        is_expanded, item.disabled() || disabled_keys.contains(item.key())});
        if (is_expanded)
            flatten_into(rows, item.child_items(), rows.size() - 1, depth + 1, expanded, disabled_keys);
    }
}

// Searches depth first and adds keys while the recursion unwinds, so the path runs from the
// nearest ancestor to the root. For D inside C inside A it gives C, then A. With duplicate keys
// the first match in display order wins.
bool ancestors_into(std::vector<ui::SharedString>& path, const std::vector<TreeItem>& items,
                    const ui::SharedString& key) {
    for (const TreeItem& item : items) {
        if (item.key() == key) return true;
        if (ancestors_into(path, item.child_items(), key)) {
            path.push_back(item.key());
            return true;
        }
    }
    return false;
}

}  // namespace

// Hidden descendants produce no rows. Each row carries its resolved disabled state, whether it
// came from the item or from disabled_keys.
std::vector<TreeRow> flatten_tree(const std::vector<TreeItem>& items, const selection::KeySet& expanded,
                                  const selection::KeySet& disabled_keys) {
    std::vector<TreeRow> rows;
    flatten_into(rows, items, std::nullopt, 0, expanded, disabled_keys);
    return rows;
}

// Ignores expansion, so it also finds keys hidden under a collapsed item. The result is empty both
// for a top-level key and for one not in the tree; callers can't tell these apart.
std::vector<ui::SharedString> tree_ancestors(const std::vector<TreeItem>& items, const ui::SharedString& key) {
    std::vector<ui::SharedString> path;
    if (!ancestors_into(path, items, key)) path.clear();
    return path;
}

// ------------------------------------------------------------------------------------------ builder

TreeView::TreeView(ui::ElementId id, std::vector<TreeItem> items) {
    f_.id = std::move(id);
    f_.items = std::move(items);
}
TreeView::~TreeView() = default;

ORVANE_BUILDER_SETTER(TreeView, selection_mode, SelectionMode, selection_mode)
ORVANE_BUILDER_SETTER(TreeView, disallow_empty_selection, bool, disallow_empty_selection)
ORVANE_BUILDER_SETTER(TreeView, is_disabled, bool, is_disabled)
ORVANE_BUILDER_SETTER(TreeView, max_h, float, max_h)
ORVANE_BUILDER_SETTER(TreeView, on_selection_change, TreeKeysHandler, on_selection_change)
ORVANE_BUILDER_SETTER(TreeView, on_expanded_change, TreeKeysHandler, on_expanded_change)

// ------------------------------------------------------------------------------------------ frame

namespace tree_view {

// One frame's rows, sets and slots, shared by the row builder and every listener.
struct Frame {
    TreeView::Fields f;
    std::vector<TreeRow> rows;
    // Row indexes that the cursor may rest on, in ascending order as is_stop's binary search
    // requires. Empty when the whole tree is disabled.
    std::vector<std::size_t> stops;
    selection::KeySet selection;
    selection::KeySet expanded;
    // May be set without focus, when the stored key is still usable. It is not changed by
    // write_cursor, so during an event it still names the row from before the move.
    std::optional<std::size_t> cursor_row;
    // The cursor row while the tree has focus in an active window; only this one gets the focus
    // ring.
    std::optional<std::size_t> focused_row;
    bool has_focus = false;

    ui::FocusHandle focus;
    ui::Handle<std::optional<ui::SharedString>> cursor;
    ui::Handle<list_nav::Typeahead> typed;
    // Where a range selection stands between events: press_row seats it, extend_to replaces it and
    // Escape resets it.
    ui::Handle<SelectionRange> range;
    // Placeholder only; render() replaces it with the handle kept in the window, which outlives
    // the frame.
    VirtualListHandle list = VirtualListHandle::uniform(0);
    // Written on a change when present. Without it a change is only reported, and the caller has
    // to pass the new keys back for it to show.
    std::optional<ui::Handle<selection::KeySet>> own_selection;
    std::optional<ui::Handle<selection::KeySet>> own_expanded;

    ThemeColors colors;
    float disabled_opacity = 0.5f;
    float radius = 0;
    std::string selector;  // the id's text, for debug selectors

    [[nodiscard]] bool is_stop(std::size_t i) const { return std::binary_search(stops.begin(), stops.end(), i); }
    // Per row, the key or the label, and the keys of the stops: gathered when an event needs them, not
    // every frame (a long tree would pay for them on every frame).
    [[nodiscard]] std::vector<ui::SharedString> row_texts(ui::SharedString TreeRow::*field) const {
        std::vector<ui::SharedString> out;
        out.reserve(rows.size());
        for (const TreeRow& row : rows) out.push_back(row.*field);
        return out;
    }
    // Built from the stops, so disabled rows are left out of what a range extension may select.
    [[nodiscard]] selection::KeySet selectable() const {
        selection::KeySet out;
        for (std::size_t i : stops) out.insert(rows[i].key);
        return out;
    }

    // Does nothing when the key is already in the wanted state, so the handler hears real changes
    // only. The slot is written before the handler runs.
    void set_expanded(const ui::SharedString& key, bool expand, ui::Window& window, ui::App& app) const {
        if (expanded.contains(key) == expand) return;
        selection::KeySet next = expanded;
        if (expand) {
            next.insert(key);
        } else {
            next.erase(key);
        }
        if (own_expanded) selection::write_key_set(*own_expanded, next, app);
        if (f.on_expanded_change) {
            // Calls a local copy, which stays alive through the call even if the handler causes
            // this frame to be released.
            const TreeKeysHandler report = f.on_expanded_change;
            report(next, window, app);
        }
    }
    // The one way out for selection changes. Comparing whole sets keeps a press that alters
    // nothing, such as one refused by disallow_empty_selection, from reaching the handler.
    void commit_selection(selection::KeySet next, ui::Window& window, ui::App& app) const {
        if (next == selection) return;
        if (own_selection) selection::write_key_set(*own_selection, next, app);
        if (f.on_selection_change) {
            const TreeKeysHandler report = f.on_selection_change;
            report(next, window, app);
        }
    }
    void press_row(std::size_t i, ui::Window& window, ui::App& app) const {
        const TreeRow& row = rows[i];
        if (row.is_disabled) return;
        // When the mode reports no selection changes, pressing a parent opens or closes it
        // instead, and pressing a leaf does nothing.
        if (!selection::reports_changes(f.selection_mode)) {
            if (row.has_children) set_expanded(row.key, !row.is_expanded, window, app);
            return;
        }
        const bool was = selection.contains(row.key);
        selection::KeySet next = toggle_selection(selection, row.key, f.selection_mode, f.disallow_empty_selection);
        // Only a newly selected row seats the range, so a later shift extension works from it.
        // Deselecting a row leaves the stored range as it was.
        if (f.selection_mode == SelectionMode::Multiple && !was)
            range.update(app, [&](SelectionRange& r) { r.seated_on(row.key); });
        commit_selection(std::move(next), window, app);
    }
    // Passes every visible key in display order together with the enabled subset and the stored
    // range. The new range is stored even if the selection turns out equal, since commit_selection
    // would then return early.
    void extend_to(const ui::SharedString& target, ui::Window& window, ui::App& app) const {
        PressOutcome out = press_outcome(selection, row_texts(&TreeRow::key), selectable(), range.read(app), target,
                                         f.selection_mode, f.disallow_empty_selection, true);
        range.update(app, [&](SelectionRange& stored) { stored = out.range; });
        commit_selection(std::move(out.selection), window, app);
    }
    void write_cursor(const ui::SharedString& key, ui::App& app) const {
        // An empty slot differs from every key, so the first write goes through; repeated writes
        // of the same key cause no notification.
        if (cursor.read(app) == key) return;
        cursor.update(app, [&](std::optional<ui::SharedString>& c, ui::Context<std::optional<ui::SharedString>>& cx) {
            c = key;
            cx.notify();
        });
    }
    void reveal(std::size_t i) const {
        const std::size_t count = list.item_count();
        // Clamps to the list's own count rather than to rows. With 5 items, index 7 becomes 4; the
        // zero test comes first because count - 1 would wrap around on an empty list.
        list.scroll_to_item(count == 0 ? 0 : std::min(i, count - 1), VirtualListScroll::Reveal);
    }
    // The keyboard's way to move: it also scrolls the row into view and turns visible focus on.
    // Clicks call write_cursor directly and turn visible focus off.
    void move_cursor(std::size_t i, ui::App& app) const {
        write_cursor(rows[i].key, app);
        reveal(i);
        util::set_focus_visible(true, app);
    }
};

namespace {

// The cursor row: the stored key's row when it is a stop, else the nearest visible enabled ancestor
// (rewritten into the slot), else for a focused tree the entry row, which is not written.
std::optional<std::size_t> derive_cursor(Frame& fr, const std::vector<ui::SharedString>& ancestors, ui::App& app) {
    const auto row_of = [&](const ui::SharedString& key) -> std::optional<std::size_t> {
        const auto it = std::ranges::find(fr.rows, key, &TreeRow::key);
        return it == fr.rows.end() ? std::nullopt : std::optional(static_cast<std::size_t>(it - fr.rows.begin()));
    };
    if (const auto& stored = fr.cursor.read(app)) {
        if (const auto r = row_of(*stored); r && fr.is_stop(*r)) return r;
    }
    // Reached when the stored row is hidden, disabled or gone. The keys come nearest first, so the
    // first stop found is the closest one: with the cursor on D and its parent C collapsed, the
    // cursor lands on C.
    for (const auto& key : ancestors) {
        if (const auto r = row_of(key); r && fr.is_stop(*r)) {
            // Storing the ancestor means that reopening it does not send the cursor back to the
            // old row. No notify is called, unlike in write_cursor, because the frame being built
            // already uses the result.
            fr.cursor.update(app, [&](std::optional<ui::SharedString>& c) { c = key; });
            return r;
        }
    }
    if (!fr.has_focus) return std::nullopt;
    // The entry row is the first selected stop, or else the first enabled row.
    for (std::size_t i : fr.stops)
        if (fr.selection.contains(fr.rows[i].key)) return i;
    return fr.stops.empty() ? std::nullopt : std::optional(fr.stops.front());
}

// Needs cursor_row to be set, which tree_key_down checks. The event is stopped even when nothing
// moves, for example on a closed leaf at the top level.
void key_right_left(const Frame& fr, bool right, ui::Window& window, ui::App& app) {
    const std::size_t c = *fr.cursor_row;
    const TreeRow& row = fr.rows[c];
    if (right) {
        if (row.has_children && !row.is_expanded) {
            fr.set_expanded(row.key, true, window, app);
            // Expanding and collapsing leave the cursor in place and so skip move_cursor; visible
            // focus has to be turned on here.
            util::set_focus_visible(true, app);
        } else if (row.is_expanded && c + 1 < fr.rows.size() && fr.rows[c + 1].parent == c && fr.is_stop(c + 1)) {
            fr.move_cursor(c + 1, app);
        }
    } else if (row.has_children && row.is_expanded) {
        fr.set_expanded(row.key, false, window, app);
        util::set_focus_visible(true, app);
    } else if (row.parent && fr.is_stop(*row.parent)) {
        fr.move_cursor(*row.parent, app);
    }
    window.stop_propagation();
}

// Moves the cursor only and leaves the selection alone. The key event is not stopped here.
void typeahead(const Frame& fr, std::string_view key, ui::App& app) {
    const auto now = list_nav::app_instant(app);
    // Query and repeat flag are read in the same update as the push, so both describe the buffer
    // with this key in it.
    const auto [query, repeat] = fr.typed.update(app, [&](list_nav::Typeahead& t) {
        std::string q = t.push(key, now);
        return std::pair(std::move(q), t.is_repeat());
    });
    if (const auto match = list_nav::typeahead(fr.row_texts(&TreeRow::label), fr.stops, fr.cursor_row, query, repeat))
        fr.move_cursor(*match, app);
}

void tree_key_down(const Frame& fr, const ui::KeyDownEvent& event, ui::Window& window, ui::App& app) {
    const ui::Modifiers& m = event.keystroke.modifiers;
    // Acts only when the tree itself holds focus, so keys typed in a focused element inside it are
    // left alone. Shift is let through because it extends the selection.
    if (!fr.focus.is_focused(window) || m.control || m.alt || m.platform || m.function) return;
    const std::string_view key = event.keystroke.key.view();
    // Escape is consumed only when there is a selection it may clear; otherwise this branch lets
    // it pass on.
    if (key == "escape" && !m.shift && selection::reports_changes(fr.f.selection_mode) &&
        !fr.f.disallow_empty_selection && !fr.selection.empty()) {
        // The range goes along with the selection, or a later shift extension would start from
        // rows no longer selected.
        fr.range.update(app, [](SelectionRange& r) { r = {}; });
        fr.commit_selection({}, window, app);
        window.stop_propagation();
        return;
    }
    if (key == "right" || key == "left") {
        // With no cursor row the arrow is neither handled nor stopped.
        if (fr.cursor_row) key_right_left(fr, key == "right", window, app);
        return;
    }
    const list_nav::Move move = list_nav::resolve(fr.stops, fr.cursor_row, key, false);
    switch (move.kind) {
        case list_nav::Move::Kind::To: {
            const std::size_t j = move.index;
            fr.move_cursor(j, app);
            // The frame still holds the old cursor row, so the last test asks whether the key
            // really moved. From row 3 to row 4 the range extends to 4; if the move resolves to
            // row 3 again, nothing is extended. Other moving keys ignore shift.
            if (m.shift && fr.f.selection_mode == SelectionMode::Multiple && (key == "up" || key == "down") &&
                fr.cursor_row != j)
                fr.extend_to(fr.rows[j].key, window, app);
            window.stop_propagation();
            return;
        }
        case list_nav::Move::Kind::Activate:
            if (fr.cursor_row) {
                util::set_focus_visible(true, app);
                fr.press_row(*fr.cursor_row, window, app);
            }
            window.stop_propagation();
            return;
        case list_nav::Move::Kind::Ignore:
            if (!m.shift && list_nav::is_typeahead_key(key)) typeahead(fr, key, app);
            return;
    }
}

// The toggle box: a chevron on parents (its click expands without selecting), empty on leaves.
ui::Div toggle_box(const std::shared_ptr<const Frame>& frp, std::size_t i, bool disabled) {
    const Frame& fr = *frp;
    const TreeRow& row = fr.rows[i];
    // Leaves get the same fixed width as parents, which keeps sibling labels aligned.
    ui::Div box = ui::div()
                      .id(element_id::scoped(element_id::scoped(fr.f.id, "toggle"), row.key))
                      .size(ui::px(TOGGLE))
                      .flex_shrink_0()
                      .flex()
                      .items_center()
                      .justify_center();
    if (!row.has_children) return box;
    box.debug_selector(ui::SharedString(fr.selector + "-toggle-" + std::string(row.key.view())))
        .child(ui::Svg()
                   .path(ui::SharedString(std::string_view(row.is_expanded ? icons::CHEVRON_DOWN : icons::CHEVRON_RIGHT)))
                   .color(fr.colors.muted)
                   .size(ui::px(CHEVRON)));
    // A disabled row still shows its chevron but gets no listeners, so its state stays visible and
    // cannot be switched from here.
    if (disabled) return box;
    return std::move(box)
        .on_mouse_down(ui::MouseButton::Left,
                       [](const ui::MouseDownEvent&, ui::Window& w, ui::App&) { w.stop_propagation(); })
        .on_click([frp, i](const ui::ClickEvent&, ui::Window& w, ui::App& app) {
            const TreeRow& r = frp->rows[i];
            // Without this the click would go on to the row's own listener and select it as well.
            w.stop_propagation();
            util::set_focus_visible(false, app);
            frp->focus.focus(w);
            frp->write_cursor(r.key, app);
            frp->set_expanded(r.key, !r.is_expanded, w, app);
        });
}

ui::AnyElement tree_row(const std::shared_ptr<const Frame>& frp, std::size_t i, ui::Window& window, ui::App& app) {
    const Frame& fr = *frp;
    const TreeRow& r = fr.rows[i];
    const bool disabled = fr.f.is_disabled || r.is_disabled;
    // With mode None, keys passed in as selected are not drawn as such.
    const bool selected = fr.f.selection_mode != SelectionMode::None && fr.selection.contains(r.key);
    const bool focused = fr.focused_row == i;
    const ui::Hsla text = selected ? fr.colors.accent.soft_foreground(fr.colors.foreground) : fr.colors.foreground;

    ui::Div row = ui::div()
                      .id(element_id::scoped(element_id::scoped(fr.f.id, "item"), r.key))
                      .debug_selector(ui::SharedString(fr.selector + "-row-" + std::string(r.key.view())))
                      .relative()
                      .flex()
                      .flex_row()
                      .items_center()
                      .gap(ui::px(ROW_GAP))
                      .h(ui::px(TreeView::ROW_HEIGHT))
                      .flex_shrink_0()
                      .pl(ui::px(INDENT * static_cast<float>(r.depth) + 4))
                      .pr(ui::px(8))
                      .rounded(fr.radius)
                      .text_color(text);
    row = a11y_named(std::move(row), a11y::Role::TreeItem, a11y::Name::labelled(r.label));
    // Level and position are counted from 1 for assistive technology, while depth and index start
    // at 0.
    row = a11y_set_position(a11y_level(std::move(row), r.depth + 1), r.index + 1, r.sibling_count);
    if (fr.f.selection_mode != SelectionMode::None) row = a11y_selected(std::move(row), selected);
    if (r.has_children) row = a11y_expanded(std::move(row), r.is_expanded);
    if (fr.cursor_row == i) row = a11y_active_descendant(std::move(row));
    if (selected) row.bg(fr.colors.accent.soft());
    if (disabled) {
        row.opacity(fr.disabled_opacity);
    } else {
        row = util::cursor_interactive(std::move(row), app);
        // Selected rows get no hover colour, which would replace their selection background.
        if (!selected) row.hover([c = fr.colors.default_.color](auto s) { return std::move(s).bg(c); });
    }
    row.child(toggle_box(frp, i, disabled));
    if (r.icon) row.child(ui::Svg().path(*r.icon).color(text).size(ui::px(TREE_ICON)).flex_shrink_0());
    // The zero minimum width lets the label shrink below its text width; without it a long label
    // would push the row wider instead of being cut off.
    row.child(ui::div().flex_1().min_w(ui::px(0)).truncate().child(ui::Text(r.label)));
    row = util::with_focus_ring_overlay(std::move(row), util::shows_focus_ring(focused, app), true, fr.radius, {}, app);
    if (!disabled)
        row.on_click([frp, i](const ui::ClickEvent& e, ui::Window& w, ui::App& app) {
            const Frame& f = *frp;
            util::set_focus_visible(false, app);
            // Focus is not requested here, since the root's mouse-down listener has already done
            // so for a press on the row.
            f.write_cursor(f.rows[i].key, app);
            // Only a real pointer click with shift extends the range; a click raised from the
            // keyboard is treated as a plain press.
            if (!e.is_keyboard() && e.modifiers().shift && f.f.selection_mode == SelectionMode::Multiple) {
                f.extend_to(f.rows[i].key, w, app);
            } else {
                f.press_row(i, w, app);
            }
        });
    if (fr.cursor_row == i && fr.has_focus)
        row = util::record_cursor_bounds(std::move(row), fr.focus, i, window, app);
    // The outer slot has the ROW_SLOT height that render() counts with, while the visible row
    // inside is ROW_HEIGHT tall.
    return ui::div().w_full().h(ui::px(TreeView::ROW_SLOT)).child(std::move(row));
}

}  // namespace
}  // namespace tree_view

// Consumes the builder: its fields are moved into the frame, so a TreeView can be rendered once.
ui::AnyElement TreeView::render(ui::Window& window, ui::App& app) && {
    using tree_view::Frame;
    auto frp = std::make_shared<Frame>();
    Frame& fr = *frp;
    fr.f = std::move(f_);
    // Must be taken after the move, so that it refers to the id in the frame and not to the
    // emptied builder field.
    const ui::ElementId& id = fr.f.id;

    // A disabled tree is taken out of the tab order but keeps its focus handle.
    fr.focus = util::tab_stop_handle(element_id::scoped(id, "focus"), window, app).tab_stop(!fr.f.is_disabled);
    fr.cursor = window.keyed_state<std::optional<ui::SharedString>>(element_id::scoped(id, "cursor"),
                                                                    [] { return std::optional<ui::SharedString>(); });
    fr.typed = window.keyed_state<list_nav::Typeahead>(element_id::scoped(id, "typed"),
                                                       [] { return list_nav::Typeahead{}; });
    fr.range = window.keyed_state<SelectionRange>(element_id::scoped(id, "range"), [] { return SelectionRange{}; });
    fr.list = window.keyed_state<VirtualListHandle>(element_id::scoped(id, "list"), [] {
                        return VirtualListHandle::uniform(0);
                    }).read(app);
    // A controlled tree passes the caller's keys on every render; otherwise no value is passed and
    // the defaults are supplied for the tree's own slot.
    auto [selection, own_selection] = util::controlled<selection::KeySet>(
        window, app, element_id::scoped(id, "selected"),
        fr.f.is_selection_controlled ? std::optional(fr.f.selected_keys) : std::nullopt, fr.f.default_selected_keys);
    fr.selection = std::move(selection);
    fr.own_selection = std::move(own_selection);
    // The local named selection does not get in the way of selection::KeySet, because lookup
    // before :: considers only namespaces, types and templates.
    auto [expanded, own_expanded] = util::controlled<selection::KeySet>(
        window, app, element_id::scoped(id, "expanded"),
        fr.f.is_expansion_controlled ? std::optional(fr.f.expanded_keys) : std::nullopt, fr.f.default_expanded_keys);
    fr.expanded = std::move(expanded);
    fr.own_expanded = std::move(own_expanded);

    const auto& stored = fr.cursor.read(app);
    // Worked out from the items rather than the rows, as the stored key may have no row at all
    // under a collapsed parent.
    const std::vector<ui::SharedString> ancestors =
        stored ? tree_ancestors(fr.f.items, *stored) : std::vector<ui::SharedString>{};
    fr.rows = flatten_tree(fr.f.items, fr.expanded, fr.f.disabled_keys);
    for (std::size_t i = 0; i < fr.rows.size(); ++i)
        if (!fr.f.is_disabled && !fr.rows[i].is_disabled) fr.stops.push_back(i);
    fr.has_focus = fr.focus.is_focused(window);
    fr.cursor_row = tree_view::derive_cursor(fr, ancestors, app);
    // An inactive window loses the ring but keeps cursor_row, so the position is still there when
    // the window becomes active again.
    fr.focused_row = fr.has_focus && window.is_window_active() ? fr.cursor_row : std::nullopt;
    // Keep the count in step without scrolling back to the top: a uniform handle's set_item_count
    // resets the position, so a folder opened far down would jump away from the cursor.
    if (fr.list.item_count() != fr.rows.size()) fr.list.splice(0, fr.list.item_count(), fr.rows.size());

    fr.colors = ActiveTheme::colors(app);
    fr.disabled_opacity = ActiveTheme::layout(app).disabled_opacity;
    fr.radius = util::soft_radius(app);
    fr.selector = id.kind() == ui::ElementId::Kind::Name ? std::string(id.name().view()) : id.to_string();

    ui::Div root = ui::div()
                       .id(id)
                       .debug_selector(ui::SharedString(fr.selector + "-tree"))
                       .relative()
                       .flex()
                       .flex_col()
                       .text_size(14)
                       .text_color(fr.colors.foreground);
    root = a11y_(std::move(root), a11y::Role::Tree);
    if (fr.f.is_disabled) {
        root.opacity(fr.disabled_opacity);
    } else {
        // Focus and key handling are attached only to an enabled tree. Mouse-down on a row bubbles
        // up to here, which is how clicking a row focuses the tree.
        root.track_focus(fr.focus)
            .key_context("TreeView")
            .on_mouse_down(ui::MouseButton::Left,
                           [focus = fr.focus](const ui::MouseDownEvent&, ui::Window& w, ui::App&) { focus.focus(w); })
            .on_key_down([frp](const ui::KeyDownEvent& e, ui::Window& w, ui::App& app) {
                tree_view::tree_key_down(*frp, e, w, app);
            });
    }
    VirtualList list(element_id::scoped(id, "rows"), fr.list,
                     [frp](std::size_t i, ui::Window& w, ui::App& app) { return tree_view::tree_row(frp, i, w, app); });
    list = std::move(list).padding(LIST_PADDING_TOP, LIST_PADDING_X, LIST_PADDING_BOTTOM);
    if (fr.f.max_h) {
        // A capped list shows whole rows: one cut across at the edge of a frameless list reads as a fault,
        // not as more to scroll to. A cap too low for one row is kept as given.
        const float padding = LIST_PADDING_TOP + LIST_PADDING_BOTTOM;
        // If a slot were 32 px, a cap of 100 would give (100 - 6) / 32 = 2.9, rounded down to 2
        // rows, so the list would be 64 + 6 = 70 px high. Fewer rows shrink it further. A cap of
        // 30 would fit no row and stay at 30.
        const float fitting = std::floor((*fr.f.max_h - padding) / ROW_SLOT) * ROW_SLOT;
        const float rows = ROW_SLOT * static_cast<float>(fr.rows.size());
        list = std::move(list).height(fitting >= ROW_SLOT ? std::min(fitting, rows) + padding
                                                          : std::min(*fr.f.max_h, rows + padding));
    }
    return std::move(root).child(std::move(list));
}

#undef ORVANE_BUILDER_SETTER
#undef ORVANE_BUILDER_SETTER_PAIR

}  // namespace orvane
