/*
 * Builds a navigation sidebar of grouped entries that can shrink to an icon rail, with foldable
 * groups and keyboard movement. render gathers its state into Shared, which the event listeners
 * keep by shared pointer, and Frame, which lasts for the build. The menu is one tab stop:
 * sidebar::stops lists the rows the cursor may rest on, and cursor_stop finds the current one from
 * a stored key. Listeners write state through set_cursor, select_entry, set_group_expanded and
 * toggle_collapsed, and a later render shows the result. The open groups must be known before the
 * stops, and the stops before the cursor.
 */
#include "orvane/components/sidebar.hpp"

#include <algorithm>
#include <memory>
#include <numeric>
#include <string_view>

#include "foundation/builder_setter.hpp"
#include "foundation/list_instant.hpp"
#include "orvane/components/a11y.hpp"
#include "orvane/components/anim.hpp"
#include "orvane/components/button.hpp"
#include "orvane/components/focus.hpp"
#include "orvane/components/focus_ring.hpp"
#include "orvane/components/focus_visible.hpp"
#include "orvane/components/interaction.hpp"
#include "orvane/components/list_nav.hpp"
#include "orvane/components/scroll_viewport.hpp"
#include "orvane/components/state.hpp"
#include "orvane/components/tooltip.hpp"
#include "orvane/element_id.hpp"
#include "orvane/theme/metrics.hpp"
#include "orvane/theme/provider.hpp"
#include "ui/drawing/drawing.hpp"
#include "ui/text/text_elements.hpp"
#include "ui/window.hpp"

namespace orvane {

namespace {

// Folding a group: the accordion's panel motion, both ways.
const Motion FOLD_MOTION{200, 1.0f, Curve::OutQuad};
// Equal to the 200 ms of FOLD_MOTION, so the chevron's turn takes as long as the panel's fold.
constexpr std::uint64_t CHEVRON_MS = 200;
constexpr float RAIL_ROW = 40;

ui::ElementId scoped(const ui::ElementId& id, std::string_view name) {
    return element_id::scoped(id, ui::SharedString(name));
}
// Nests two scopes, name then key, so one key can serve several parts: an entry home has one id
// under item and another under tip, and the two do not meet.
ui::ElementId keyed(const ui::ElementId& id, std::string_view name, const ui::SharedString& key) {
    return element_id::scoped(scoped(id, name), key);
}

}  // namespace

// ------------------------------------------------------------------------------------------ keyboard model

namespace sidebar {

// Lists the rows the cursor can rest on, top to bottom. Take group 0, labelled, collapsible and
// folded, with two entries, and group 1, plain, with a disabled entry and then an enabled one: the
// result is the heading of group 0 and entry 1 of group 1. In the collapsed rail headings vanish
// and folding is ignored, which gives entries 0 and 1 of group 0 and entry 1 of group 1.
std::vector<SidebarStop> stops(const std::vector<SidebarGroup>& groups, const KeySet& expanded, bool collapsed,
                               bool disabled) {
    std::vector<SidebarStop> out;
    if (disabled) return out;
    for (std::size_t g = 0; g < groups.size(); ++g) {
        const SidebarGroup& group = groups[g];
        // Has to agree with folds in Sidebar::group, which decides whether the heading is drawn;
        // otherwise the cursor could rest on a row that is not there.
        if (group.collapsible && group.label_text && !collapsed) {
            out.push_back({g, std::nullopt});
            // A folded group keeps its heading as a stop, so it can be opened again, and skips the
            // entries its panel hides.
            if (!expanded.contains(group.key)) continue;
        }
        for (std::size_t i = 0; i < group.entries.size(); ++i)
            if (!group.entries[i].disabled) out.push_back({g, i});
    }
    return out;
}

// A stop holds indexes that fit one frame's groups; the key still names the same row after entries
// are added or reordered, so the key is what gets stored. The stop must come from these same
// groups, as the indexes are not checked.
CursorKey cursor_key(const std::vector<SidebarGroup>& groups, const SidebarStop& stop) {
    const SidebarGroup& group = groups[stop.group];
    return stop.item ? CursorKey::item(group.entries[*stop.item].key) : CursorKey::heading(group.key);
}

std::optional<std::size_t> cursor_stop(const std::vector<SidebarGroup>& groups, const std::vector<SidebarStop>& stops,
                                       const std::optional<CursorKey>& stored, bool focused,
                                       const std::optional<ui::SharedString>& active) {
    // A stored key wins even without focus, so the cursor keeps its place while focus is
    // elsewhere. If its row is no longer a stop, say because its group was folded, the search
    // falls through to the defaults below.
    if (stored) {
        for (std::size_t i = 0; i < stops.size(); ++i)
            if (cursor_key(groups, stops[i]) == *stored) return i;
    }
    // With no usable stored key, an unfocused menu has no cursor. The test for an empty list also
    // keeps the final 0 from pointing at a stop that does not exist.
    if (!focused || stops.empty()) return std::nullopt;
    // The active entry is missing from the stops when its group is folded or the entry is
    // disabled; the cursor then starts at the first stop.
    if (active) {
        for (std::size_t i = 0; i < stops.size(); ++i)
            if (stops[i].item && groups[stops[i].group].entries[*stops[i].item].key == *active) return i;
    }
    return 0;
}

}  // namespace sidebar

// ------------------------------------------------------------------------------------------ builder

Sidebar::Sidebar(ui::ElementId id, std::vector<SidebarGroup> groups) {
    f_.id = std::move(id);
    f_.groups = std::move(groups);
}

Sidebar& Sidebar::operator=(Sidebar&&) noexcept = default;

ORVANE_BUILDER_SETTER(Sidebar, width, float, width)
ORVANE_BUILDER_SETTER(Sidebar, collapsed_width, float, collapsed_width)
ORVANE_BUILDER_SETTER(Sidebar, aria_label, ui::SharedString, aria_label)
ORVANE_BUILDER_SETTER(Sidebar, on_select, SidebarSelect, on_select)
ORVANE_BUILDER_SETTER(Sidebar, default_collapsed, bool, default_collapsed)
ORVANE_BUILDER_SETTER(Sidebar, on_collapsed_change, SidebarCollapsedChange, on_collapsed_change)
ORVANE_BUILDER_SETTER(Sidebar, on_expanded_change, SidebarExpandedChange, on_expanded_change)
ORVANE_BUILDER_SETTER(Sidebar, show_collapse_toggle, bool, show_collapse_toggle)
ORVANE_BUILDER_SETTER(Sidebar, is_disabled, bool, is_disabled)

Sidebar&& Sidebar::active_key(std::optional<ui::SharedString> key) && {
    // The field is an optional inside an optional. emplace fills the outer one even when key is
    // empty, which keeps a caller who says that nothing is active apart from one who never called
    // this.
    f_.active_key.emplace(std::move(key));
    return std::move(*this);
}
Sidebar&& Sidebar::default_active_key(ui::SharedString key) && {
    f_.default_active_key = std::move(key);
    return std::move(*this);
}
Sidebar&& Sidebar::is_collapsed(bool on) && {
    f_.is_collapsed = on;
    return std::move(*this);
}
Sidebar&& Sidebar::expanded_keys(KeySet keys) && {
    f_.expanded_keys = std::move(keys);
    return std::move(*this);
}

// ------------------------------------------------------------------------------------------ state changes

// What the listeners of one frame change, with the values of that frame.
struct Sidebar::Shared {
    ui::FocusHandle focus;
    ui::Handle<std::optional<CursorKey>> cursor;
    ui::Handle<list_nav::Typeahead> typed;
    // The own handles are tested before a write: when one is empty, the value is not stored here
    // and the callback is the one way to change it.
    std::optional<ui::Handle<std::optional<ui::SharedString>>> own_active;
    std::optional<ui::Handle<KeySet>> own_expanded;
    std::optional<ui::Handle<bool>> own_collapsed;
    // expanded and collapsed are the values the frame was drawn with; the listeners derive the
    // next value from them, not from the stored state.
    KeySet expanded;
    bool collapsed = false;
    SidebarSelect on_select;
    SidebarCollapsedChange on_collapsed_change;
    SidebarExpandedChange on_expanded_change;
    // The groups, moved here once per frame for the key listener's keys and labels.
    std::shared_ptr<const std::vector<SidebarGroup>> groups;
    // stops index into groups and cursor_stop indexes into stops, so the three belong together and
    // must not be mixed with those of another frame.
    std::vector<SidebarStop> stops;
    std::optional<std::size_t> cursor_stop;
};

namespace {

using Shared = Sidebar::Shared;

// Storing the key already held writes nothing and asks for no frame.
void set_cursor(const Shared& s, const CursorKey& key, ui::App& app) {
    if (s.cursor.read(app) == key) return;
    s.cursor.update(app, [&](std::optional<CursorKey>& stored, ui::Context<std::optional<CursorKey>>& cx) {
        stored = key;
        cx.notify();
    });
}

// Stores before it reports, so the state is in place when the callback runs. Choosing the active
// entry again still writes and reports.
void select_entry(const Shared& s, const ui::SharedString& key, ui::Window& window, ui::App& app) {
    if (s.own_active) {
        s.own_active->update(app, [&](std::optional<ui::SharedString>& v, ui::Context<std::optional<ui::SharedString>>& cx) {
            v = key;
            cx.notify();
        });
    }
    if (auto call = s.on_select) call(key, window, app);
}

void set_group_expanded(const Shared& s, const ui::SharedString& group, bool expanded, ui::Window& window,
                        ui::App& app) {
    // Right on an open heading or Left on a folded one ends here, with no write and no report.
    if (s.expanded.contains(group) == expanded) return;
    // The record is const to its listeners, so the change is made on a copy, which both the slot
    // and the callback receive.
    KeySet next = s.expanded;
    if (expanded) {
        next.insert(group);
    } else {
        next.erase(group);
    }
    if (s.own_expanded) {
        s.own_expanded->update(app, [&](KeySet& v, ui::Context<KeySet>& cx) {
            v = next;
            cx.notify();
        });
    }
    if (auto call = s.on_expanded_change) call(next, window, app);
}

// Stores the opposite of the drawn state if the sidebar holds it, and tells the caller in either
// case. Without an own slot, the layout changes once the caller passes the new value to
// is_collapsed.
void toggle_collapsed(const Shared& s, ui::Window& window, ui::App& app) {
    const bool next = !s.collapsed;
    if (s.own_collapsed) {
        s.own_collapsed->update(app, [&](bool& v, ui::Context<bool>& cx) {
            v = next;
            cx.notify();
        });
    }
    if (auto call = s.on_collapsed_change) call(next, window, app);
}

// Type-ahead over the stops' labels: an entry's label, a heading's group label.
void type_ahead(const Shared& s, std::string_view key, ui::App& app) {
    // The labels run parallel to the stops, so a match index fits both. Disabled entries and
    // entries hidden by folding are not among the stops and so cannot be found by typing.
    std::vector<ui::SharedString> labels;
    labels.reserve(s.stops.size());
    for (const SidebarStop& stop : s.stops) {
        const SidebarGroup& group = (*s.groups)[stop.group];
        labels.push_back(stop.item ? group.entries[*stop.item].label : group.label_text.value_or(ui::SharedString()));
    }
    std::vector<std::size_t> positions(s.stops.size());
    std::iota(positions.begin(), positions.end(), std::size_t{0});
    const auto now = list_nav::app_instant(app);
    // The key is pushed before is_repeat is asked, within one update, so the answer already takes
    // this key into account.
    const auto [query, repeat] = s.typed.update(app, [&](list_nav::Typeahead& t) {
        std::string q = t.push(key, now);
        return std::pair(std::move(q), t.is_repeat());
    });
    const auto match = list_nav::typeahead(labels, positions, s.cursor_stop, query, repeat);
    if (!match) return;
    // A match moves the cursor and shows the focus, but does not select the entry or toggle the
    // heading.
    set_cursor(s, sidebar::cursor_key(*s.groups, s.stops[*match]), app);
    util::set_focus_visible(true, app);
}

void menu_key(const Shared& s, const ui::KeyDownEvent& event, ui::Window& window, ui::App& app) {
    const ui::Modifiers& mods = event.keystroke.modifiers;
    // Shift is absent from this test: it still lets the cursor keys through and is ruled out
    // further down, before type-ahead. Keys held with the other modifiers are left to other
    // listeners.
    if (!s.focus.is_focused(window) || mods.control || mods.alt || mods.platform || mods.function) return;
    const std::string_view key = event.keystroke.key;
    // Right opens and Left folds. The event is consumed even when the group is already in that
    // state, so the key does nothing else.
    if (s.cursor_stop && s.stops[*s.cursor_stop].is_heading() && (key == "left" || key == "right")) {
        set_group_expanded(s, (*s.groups)[s.stops[*s.cursor_stop].group].key, key == "right", window, app);
        util::set_focus_visible(true, app);
        window.stop_propagation();
        return;
    }
    std::vector<std::size_t> positions(s.stops.size());
    std::iota(positions.begin(), positions.end(), std::size_t{0});
    const list_nav::Move move = list_nav::resolve(positions, s.cursor_stop, key, false);
    switch (move.kind) {
        case list_nav::Move::Kind::To:
            set_cursor(s, sidebar::cursor_key(*s.groups, s.stops[move.index]), app);
            util::set_focus_visible(true, app);
            window.stop_propagation();
            return;
        // Activation is neither carried out nor stopped here. The key goes on, and the row that
        // tracks the focus has its own click listener, which tells keyboard clicks apart with
        // is_keyboard.
        case list_nav::Move::Kind::Activate: util::set_focus_visible(true, app); return;
        case list_nav::Move::Kind::Ignore: break;
    }
    // Keys that neither move nor activate arrive here; a shifted one is dropped instead of joining
    // the typed query.
    if (mods.shift || !list_nav::is_typeahead_key(key)) return;
    type_ahead(s, key, app);
}

}  // namespace

// ------------------------------------------------------------------------------------------ render

// What one frame reads once.
struct Sidebar::Frame {
    std::shared_ptr<const Shared> shared;
    std::optional<ui::SharedString> active;
    bool collapsed = false;
    bool disabled = false;
    bool ring = false;  // the cursor shows a ring
    float entry_radius = 16, border_width = 1, disabled_opacity = 0.5f;
    ui::Hsla foreground, muted, separator, hover, active_bg, active_text;
    // An empty item stands for the group's heading. Needs shared to be set, which render does just
    // before it builds the menu.
    [[nodiscard]] bool is_cursor(std::size_t group, std::optional<std::size_t> item) const {
        return shared->cursor_stop && shared->stops[*shared->cursor_stop] == SidebarStop{group, item};
    }
};

// The heading of a labelled collapsible group: the label row with its turning chevron.
ui::Div Sidebar::heading(std::size_t index, const Frame& frame, ui::Window& window, ui::App& app) const {
    const SidebarGroup& g = f_.groups[index];
    const bool open = frame.shared->expanded.contains(g.key);
    const bool cursor = frame.is_cursor(index, std::nullopt);
    ui::Div row = ui::div()
                      .flex()
                      .flex_row()
                      .items_center()
                      .gap(ui::px(4))
                      .h(ui::px(28))
                      .px(ui::px(8))
                      .text_size(12)
                      .line_height(ui::LineHeight::pixels(16))
                      .font_weight(ui::FontWeight::medium())
                      .text_color(frame.muted)
                      .child(ui::div().flex_1().min_w(ui::px(0)).truncate().child(ui::Text(*g.label_text)))
                      .child(anim::rotating_indicator_with_duration(
                          keyed(f_.id, "chevron", g.key), open,
                          [muted = frame.muted](float angle) -> ui::AnyElement {
                              return ui::svg()
                                  .path(ui::SharedString::from_static(icons::CHEVRON_DOWN))
                                  .size(ui::px(14))
                                  .color(muted)
                                  .flex_shrink_0()
                                  .rotate(angle);
                          },
                          CHEVRON_MS, window, app));
    ui::Div head = a11y_expanded(a11y_named(ui::div().id(keyed(f_.id, "heading", g.key)), a11y::Role::Button,
                                            a11y::Name::labelled(*g.label_text)),
                                 open)
                       .relative()
                       .rounded(frame.entry_radius)
                       .child(std::move(row));
    if (!frame.disabled) {
        head = util::cursor_interactive(std::move(head), app);
        head.hover([c = frame.hover](auto st) { return std::move(st).bg(c); });
        // Focus and cursor move to this heading before it toggles, so arrow keys carry on from the
        // clicked row. The toggle goes by open, the state the heading was drawn in.
        head.on_click([s = frame.shared, key = g.key, open](const ui::ClickEvent& event, ui::Window& w, ui::App& a) {
            util::set_focus_visible(event.is_keyboard(), a);
            s->focus.focus(w);
            set_cursor(*s, CursorKey::heading(key), a);
            set_group_expanded(*s, key, !open, w, a);
        });
    }
    // Of the rows, just the one under the cursor tracks the focus handle; menu tracks it when
    // there is no cursor stop, so the handle has one element at a time.
    if (!cursor) return head;
    head = a11y_active_descendant(std::move(head)).track_focus(frame.shared->focus);
    head = util::with_focus_ring_overlay(std::move(head), frame.ring, true, frame.entry_radius, {}, app);
    return util::record_focus_bounds(std::move(head), frame.shared->focus, window, app);
}

// One entry row; in the collapsed rail, the trigger of a tooltip naming it.
ui::AnyElement Sidebar::entry(std::size_t group, std::size_t index, const Frame& frame, ui::Window& window,
                              ui::App& app) const {
    const SidebarItem& item = f_.groups[group].entries[index];
    const bool active = frame.active && *frame.active == item.key;
    const bool disabled = frame.disabled || item.disabled;
    const bool cursor = frame.is_cursor(group, index);
    const ui::Hsla text = active ? frame.active_text : frame.foreground;
    // The id is built from the entry's key without its group, and the cursor and the active check
    // go by that key alone too, so entry keys have to be unique across the whole sidebar, not just
    // within a group.
    ui::Div row = a11y_named(ui::div().id(keyed(f_.id, "item", item.key)), a11y::Role::Link,
                             a11y::Name::labelled(item.label))
                      .relative()
                      .flex()
                      .flex_row()
                      .items_center()
                      .gap(ui::px(8))
                      .h(ui::px(32))
                      .flex_shrink_0()
                      .rounded(frame.entry_radius)
                      .text_size(14)
                      .text_color(text);
    if (frame.collapsed) {
        row.w(ui::px(RAIL_ROW)).justify_center();
    } else {
        row.w_full().px(ui::px(8));
    }
    if (active) row.bg(frame.active_bg);
    std::optional<ui::SharedString> icon = item.icon_path;
    // The rail shows no label, so an entry without an icon gets a circle, or its row would be
    // blank. In the wide layout such an entry simply has no icon.
    if (!icon && frame.collapsed) icon = IconName(IconName::Circle);
    if (icon) row.child(ui::svg().path(*icon).size(ui::px(16)).flex_shrink_0().color(text));
    if (!frame.collapsed) {
        row.child(ui::div().flex_1().min_w(ui::px(0)).overflow_hidden().truncate().child(ui::Text(item.label)));
        if (item.badge_text)
            row.child(ui::div().flex_shrink_0().text_size(12).text_color(frame.muted).child(ui::Text(*item.badge_text)));
    }
    if (disabled) {
        row.opacity(frame.disabled_opacity);
    } else {
        row = util::cursor_interactive(std::move(row), app);
        // The active row gets no hover fill, as that would replace its own background.
        if (!active) row.hover([c = frame.hover](auto st) { return std::move(st).bg(c); });
        // A keyboard click turns the visible focus on and a mouse click turns it off. Focus and
        // cursor move here before the selection is reported, so the callback finds them in place.
        row.on_click([s = frame.shared, key = item.key](const ui::ClickEvent& event, ui::Window& w, ui::App& a) {
            util::set_focus_visible(event.is_keyboard(), a);
            s->focus.focus(w);
            set_cursor(*s, CursorKey::item(key), a);
            select_entry(*s, key, w, a);
        });
    }
    if (cursor) {
        row = a11y_active_descendant(std::move(row)).track_focus(frame.shared->focus);
        row = util::with_focus_ring_overlay(std::move(row), frame.ring, true, frame.entry_radius, {}, app);
        row = util::record_focus_bounds(std::move(row), frame.shared->focus, window, app);
    }
    if (!frame.collapsed) return row;
    // The rows are one stop, the sidebar's: a row's tip adds none.
    return tooltip_detail::without_own_stop(Tooltip(item.label)
                                                .id(keyed(f_.id, "tip", item.key))
                                                .placement(TooltipPlacement::Right)
                                                .delay(0)
                                                .child(std::move(row)))
        .render(window, app);
}

// A group: the rail separator or the label row (as a heading when it folds), then its entries.
ui::Div Sidebar::group(std::size_t index, const Frame& frame, ui::Window& window, ui::App& app) const {
    const SidebarGroup& g = f_.groups[index];
    ui::Div box = ui::div().id(keyed(f_.id, "group", g.key)).flex().flex_col().gap(ui::px(2));
    box.accessibility().role = a11y::Role::Group;
    if (g.label_text) box.accessibility().name = *g.label_text;
    // A collapsible group without a label does not fold, as it would have no heading to open it
    // again. In the rail no group folds, since the headings are not drawn there.
    const bool folds = !frame.collapsed && g.collapsible && g.label_text;
    // The line stands between groups, so the first one has none: three groups give two lines.
    if (frame.collapsed && index > 0) {
        box.child(ui::div().h(ui::px(frame.border_width)).mx(ui::px(8)).mb(ui::px(4)).bg(frame.separator));
    } else if (folds) {
        box.child(heading(index, frame, window, app));
    } else if (!frame.collapsed && g.label_text) {
        box.child(ui::div()
                      .flex()
                      .flex_row()
                      .items_center()
                      .gap(ui::px(4))
                      .h(ui::px(28))
                      .px(ui::px(8))
                      .text_size(12)
                      .line_height(ui::LineHeight::pixels(16))
                      .font_weight(ui::FontWeight::medium())
                      .text_color(frame.muted)
                      .child(ui::div().flex_1().min_w(ui::px(0)).truncate().child(ui::Text(*g.label_text))));
    }
    ui::Div entries = ui::div().flex().flex_col().gap(ui::px(2));
    for (std::size_t i = 0; i < g.entries.size(); ++i) entries.child(entry(index, i, frame, window, app));
    if (!folds) return std::move(box).child(std::move(entries));
    const ui::ElementId panel_id = keyed(f_.id, "panel", g.key);
    // The panel clips while it folds: a gutter inside the clip keeps the first and last rows' rings whole.
    std::optional<ui::AnyElement> shown = anim::collapsible_panel_with_motions(
        panel_id, frame.shared->expanded.contains(g.key), ui::div(), std::move(entries), FOLD_MOTION, FOLD_MOTION,
        window, app, util::focus_ring_gutter(app));
    if (shown) box.child(std::move(*shown));
    return box;
}

ui::Div Sidebar::menu(const Frame& frame, ui::Window& window, ui::App& app) const {
    // flex_1 with a zero minimum height lets the menu shrink below the height of its content and
    // scroll, so the header and footer keep their place.
    ui::Div box = ui::div()
                      .id(scoped(f_.id, "menu"))
                      .flex()
                      .flex_col()
                      .flex_1()
                      .min_h(ui::px(0))
                      .overflow_y_scroll()
                      .gap(ui::px(12))
                      .p(ui::px(8));
    if (!frame.disabled) {
        box.key_context("Sidebar");
        // A press on the space between rows focuses the menu too, so the keyboard works from
        // there.
        box.on_mouse_down(ui::MouseButton::Left, [focus = frame.shared->focus](const ui::MouseDownEvent&,
                                                                               ui::Window& w, ui::App&) { focus.focus(w); });
        box.on_key_down([s = frame.shared](const ui::KeyDownEvent& event, ui::Window& w, ui::App& a) {
            menu_key(*s, event, w, a);
        });
    }
    // With no cursor row to carry the focus handle, the menu box takes it; otherwise no element
    // would track it and Tab could not enter the menu.
    if (!frame.shared->cursor_stop) {
        box.track_focus(frame.shared->focus);
        box = util::record_focus_bounds(std::move(box), frame.shared->focus, window, app);
    }
    for (std::size_t g = 0; g < f_.groups.size(); ++g) box.child(group(g, frame, window, app));
    return box;
}

// The caller's footer elements, then the collapse toggle.
ui::Div Sidebar::footer_box(const Frame& frame) {
    ui::Div box = ui::div().flex().flex_col().gap(ui::px(4)).p(ui::px(8));
    // The elements are moved out of the builder, so this can run just once, which is why it is not
    // const.
    for (ui::AnyElement& element : f_.footer) box.child(std::move(element));
    if (!f_.show_collapse_toggle) return box;
    const ui::Hsla muted = frame.muted;
    Button toggle = Button(scoped(f_.id, "toggle"))
                        .variant(Variant::Tertiary)
                        .size(Size::Sm)
                        .is_icon_only(true)
                        .is_disabled(frame.disabled)
                        .label(frame.collapsed ? ui::SharedString("Expand sidebar") : ui::SharedString("Collapse sidebar"))
                        .content([muted](const util::InteractiveState&) -> ui::AnyElement {
                            return ui::svg().path(IconName(IconName::PanelLeft)).size(ui::px(16)).color(muted);
                        })
                        .on_press([s = frame.shared](const ui::ClickEvent&, ui::Window& w, ui::App& a) {
                            toggle_collapsed(*s, w, a);
                        });
    ui::Div row = ui::div().flex().flex_row();
    if (frame.collapsed) {
        row.justify_center();
    } else {
        row.justify_end();
    }
    return std::move(box).child(std::move(row).child(ui::div().child(std::move(toggle))));
}

ui::AnyElement Sidebar::render(ui::Window& window, ui::App& app) && {
    const ThemeColors& colors = ActiveTheme::colors(app);
    const LayoutTheme& layout = ActiveTheme::layout(app);
    const bool disabled = f_.is_disabled;

    // Mutable while render fills it; the listeners get it through Frame as a pointer to const.
    auto shared = std::make_shared<Shared>();
    // One handle for the whole menu; disabling the sidebar takes it out of the tab order.
    shared->focus = util::tab_stop_handle(scoped(f_.id, "focus"), window, app).tab_stop(!disabled);
    // Kept in the window under the sidebar's id, so the cursor lasts from frame to frame although
    // the builder does not.
    shared->cursor = window.keyed_state<std::optional<CursorKey>>(scoped(f_.id, "cursor"), [] {
        return std::optional<CursorKey>();
    });
    shared->typed = window.keyed_state<list_nav::Typeahead>(scoped(f_.id, "typed"), [] { return list_nav::Typeahead{}; });
    auto [active, own_active] = util::controlled(window, app, scoped(f_.id, "active"), f_.active_key,
                                                 std::optional<ui::SharedString>(f_.default_active_key));
    auto [collapsed, own_collapsed] =
        util::controlled(window, app, scoped(f_.id, "collapsed"), f_.is_collapsed, f_.default_collapsed);
    // Applies the same test as folding does, so a group that starts expanded but has no heading
    // adds no key to the defaults.
    KeySet defaults;
    for (const SidebarGroup& g : f_.groups)
        if (g.collapsible && g.label_text && g.starts_expanded) defaults.insert(g.key);
    auto [expanded, own_expanded] =
        util::controlled(window, app, scoped(f_.id, "expanded"), f_.expanded_keys, std::move(defaults));
    shared->own_active = std::move(own_active);
    shared->own_collapsed = std::move(own_collapsed);
    shared->own_expanded = std::move(own_expanded);
    shared->collapsed = collapsed;
    shared->expanded = std::move(expanded);
    shared->on_select = f_.on_select;
    shared->on_collapsed_change = f_.on_collapsed_change;
    shared->on_expanded_change = f_.on_expanded_change;
    // Reads shared->expanded because the local set was moved into it just above. cursor_stop in
    // turn needs these stops and the focus state.
    shared->stops = sidebar::stops(f_.groups, shared->expanded, collapsed, disabled);
    const bool focused = shared->focus.is_focused(window);
    shared->cursor_stop = sidebar::cursor_stop(f_.groups, shared->stops, shared->cursor.read(app), focused, active);

    Frame frame;
    frame.active = active;
    frame.collapsed = collapsed;
    frame.disabled = disabled;
    // The ring needs focus in the menu, an active window, a cursor to draw it on and the app
    // showing focus. In a window in the background the cursor row stays but its ring goes.
    frame.ring = focused && window.is_window_active() && shared->cursor_stop && util::focus_visible(app);
    frame.entry_radius = util::soft_radius(app);
    frame.border_width = layout.border_width;
    frame.disabled_opacity = layout.disabled_opacity;
    frame.foreground = colors.foreground;
    frame.muted = colors.muted;
    frame.separator = colors.separator;
    frame.hover = colors.default_.color;
    frame.active_bg = colors.accent.soft();
    frame.active_text = colors.accent.soft_foreground(colors.foreground);

    ui::Div root = a11y_named(ui::div().id(f_.id), a11y::Role::Navigation, a11y::Name::labelled(f_.aria_label))
                       .flex()
                       .flex_col()
                       .h_full()
                       .w(ui::px(collapsed ? f_.collapsed_width : f_.width))
                       .flex_shrink_0()
                       .overflow_hidden()
                       .bg(colors.surface.background)
                       .text_color(colors.foreground)
                       .border_r(layout.border_width)
                       .border_color(colors.separator);
    if (disabled) root.opacity(layout.disabled_opacity);
    if (!f_.header.empty()) {
        ui::Div header = ui::div().flex().flex_col().gap(ui::px(4)).p(ui::px(8)).overflow_hidden();
        for (ui::AnyElement& element : f_.header) header.child(std::move(element));
        root.child(std::move(header));
    }
    // The menu is built before the groups move into the record the key listener keeps.
    frame.shared = shared;
    ui::Div menu_box = menu(frame, window, app);
    // f_.groups is empty from here on, which footer_box can bear because it does not read the
    // groups. The listeners were created while this pointer was still null, but they run after
    // render has returned and by then find it set.
    shared->groups = std::make_shared<const std::vector<SidebarGroup>>(std::move(f_.groups));
    root.child(std::move(menu_box)).child(footer_box(frame));
    return util::apply_sx(std::move(root), sx_slot());
}

#undef ORVANE_BUILDER_SETTER
#undef ORVANE_BUILDER_SETTER_PAIR

}  // namespace orvane
