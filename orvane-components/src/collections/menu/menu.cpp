// The menu panel: the builder and its rows, the metrics resolved from caller, theme and stock values,
// the surface with its rows, separators and captions, the open submenu beside it, focus on entry,
// dismissal and the reversible zoom.
#include <algorithm>
#include <string>
#include <utility>

#include "foundation/builder_setter.hpp"
#include "menu_panel.hpp"
#include "orvane/components/a11y.hpp"
#include "orvane/components/anim.hpp"
#include "orvane/components/collection.hpp"
#include "orvane/components/dismiss.hpp"
#include "orvane/components/focus.hpp"
#include "orvane/components/focus_ring.hpp"
#include "orvane/components/focus_visible.hpp"
#include "orvane/components/icons.hpp"
#include "orvane/components/kbd.hpp"
#include "orvane/components/measure.hpp"
#include "orvane/components/popover_placement.hpp"
#include "orvane/components/records.hpp"
#include "orvane/components/scroll_viewport.hpp"
#include "orvane/components/state.hpp"
#include "orvane/element_id.hpp"
#include "orvane/theme/metrics.hpp"
#include "orvane/theme/provider.hpp"
#include "ui/drawing/drawing.hpp"
#include "ui/text/text_elements.hpp"
#include "ui/window.hpp"

namespace orvane {

std::string_view IndicatorKind::label() const noexcept { return name(); }

// ------------------------------------------------------------------------------------------ items

namespace {
template <class F>
MenuItem&& edit_item(MenuItem& entry, std::variant<MenuItem::Item, MenuItem::SectionLabel, MenuItem::Separator>& v,
                     F&& edit) {
    // The edit applies to a selectable item. On a section label or a separator it is skipped
    // without an error, so chaining icon() or danger() onto one has no effect.
    if (auto* item = std::get_if<MenuItem::Item>(&v)) edit(*item);
    return std::move(entry);
}
}  // namespace

// Each setter made here works on an rvalue entry and returns it, which lets calls be chained onto
// a temporary. `v` in the body is the by-value parameter, so the body may move from it.
#define MENU_ITEM_SETTER(name, Type, body)                                                      \
    MenuItem&& MenuItem::name(Type v)&& {                                                       \
        return edit_item(*this, entry_, [&](Item& item) { body; });                             \
    }
MENU_ITEM_SETTER(description, ui::SharedString, item.description = std::move(v))
MENU_ITEM_SETTER(is_interactive, bool, item.is_interactive = v)
MENU_ITEM_SETTER(submenu, std::vector<MenuItem>, item.submenu = std::move(v))
MENU_ITEM_SETTER(shortcut, ui::SharedString, item.shortcut = std::move(v))
MENU_ITEM_SETTER(icon, ui::SharedString, item.icon = std::move(v))
#undef MENU_ITEM_SETTER
MenuItem&& MenuItem::danger() && {
    return edit_item(*this, entry_, [](Item& item) { item.is_danger = true; });
}

// ------------------------------------------------------------------------------------------ builder

Menu::Menu(ui::ElementId id, std::vector<MenuItem> items) {
    f_.id = std::move(id);
    f_.items = std::move(items);
}
Menu& Menu::operator=(Menu&&) noexcept = default;
Menu::~Menu() = default;

ORVANE_BUILDER_SETTER(Menu, id, ui::ElementId, id)
ORVANE_BUILDER_SETTER(Menu, on_dismiss, OnDismiss, on_dismiss)
ORVANE_BUILDER_SETTER(Menu, on_action, OnSelect, on_action)
ORVANE_BUILDER_SETTER(Menu, on_selection_change, OnSelectionChange, on_selection_change)
ORVANE_BUILDER_SETTER(Menu, selection_mode, SelectionMode, selection_mode)
ORVANE_BUILDER_SETTER(Menu, disallow_empty_selection, bool, disallow_empty_selection)
ORVANE_BUILDER_SETTER(Menu, indicator, IndicatorKind, indicator)
ORVANE_BUILDER_SETTER(Menu, item_content, ItemContent, item_content)
ORVANE_BUILDER_SETTER(Menu, indicator_content, ItemIndicatorContent, indicator_content)
ORVANE_BUILDER_SETTER(Menu, item_start_content, ItemStartContent, item_start_content)
ORVANE_BUILDER_SETTER(Menu, row_hover_bg, ui::Hsla, metrics.row_hover_bg)
ORVANE_BUILDER_SETTER(Menu, row_hover_foreground, ui::Hsla, metrics.row_hover_foreground)
ORVANE_BUILDER_SETTER(Menu, panel_min_width, float, metrics.panel_min_width)
ORVANE_BUILDER_SETTER(Menu, panel_max_width, float, metrics.panel_max_width)
ORVANE_BUILDER_SETTER(Menu, panel_max_height, float, metrics.panel_max_height)
ORVANE_BUILDER_SETTER(Menu, row_height, float, metrics.row_height)
ORVANE_BUILDER_SETTER(Menu, row_padding_x, float, metrics.row_padding_x)
ORVANE_BUILDER_SETTER(Menu, row_padding_y, float, metrics.row_padding_y)
ORVANE_BUILDER_SETTER(Menu, row_text_size, float, metrics.row_text_size)
ORVANE_BUILDER_SETTER(Menu, row_gap, float, metrics.row_gap)
ORVANE_BUILDER_SETTER(Menu, panel_padding, float, metrics.panel_padding)
ORVANE_BUILDER_SETTER(Menu, panel_gap, float, metrics.panel_gap)
ORVANE_BUILDER_SETTER(Menu, separator_inset, float, metrics.separator_inset)
ORVANE_BUILDER_SETTER(Menu, separator_thickness, float, metrics.separator_thickness)
ORVANE_BUILDER_SETTER(Menu, radius, float, metrics.radius)
ORVANE_BUILDER_SETTER(Menu, exiting, bool, exiting)
ORVANE_BUILDER_SETTER(Menu, overlay_token, OverlayToken, overlay_token)
ORVANE_BUILDER_SETTER(Menu, panel_debug_label, ui::SharedString, panel_debug_label)
ORVANE_BUILDER_SETTER(Menu, on_back, OnBack, on_back)

Menu&& Menu::selected_key(ui::SharedString key) && {
    // Marks one row as selected in addition to the selection set: is_selected() accepts a key
    // found in either place.
    f_.selected_key = std::move(key);
    return std::move(*this);
}
Menu&& Menu::animate_entry(bool on) && {
    // The second flag records that the caller chose. A plain bool cannot show that, and without
    // the flag a theme value would override an explicit choice.
    f_.metrics.animate_entry = on;
    f_.metrics.animate_entry_is_set = true;
    return std::move(*this);
}
Menu&& Menu::recipe(ui::SharedString name) && {
    f_.recipes.push_back(std::move(name));
    return std::move(*this);
}
Menu&& Menu::focus_handle(ui::FocusHandle handle) && {
    f_.focus_handle = std::move(handle);
    return std::move(*this);
}
Menu&& Menu::dropdown_composition() && {
    // Switches the stock metrics to the dropdown's set and caps the panel's height by its
    // container instead of by the viewport.
    f_.dropdown_composition = true;
    return std::move(*this);
}
Menu&& Menu::embedded(PanelBounds bounds) && {
    // For a panel drawn inside another menu. The shared bounds list is the one this panel's
    // rectangle gets added to, which lets the owner tell a press on this panel from a press
    // outside.
    f_.deferred = false;
    f_.panel_bounds = std::move(bounds);
    return std::move(*this);
}
Menu&& Menu::focus_first(ui::Handle<std::optional<OpenFocus>> strategy) && {
    // The handle is a mailbox between host and menu: the host writes a strategy before opening,
    // and resolve_focus() reads it once and clears it.
    f_.focus_first = std::move(strategy);
    return std::move(*this);
}

ui::AnyElement Menu::render(ui::Window& window, ui::App& app) && {
    return menu::Panel::render(std::move(f_), std::move(sx_slot()), window, app);
}

// ------------------------------------------------------------------------------------------ metrics

namespace menu {

// Fallback sizes for values neither caller nor theme sets. For a dropdown at viewport width 1000
// the minimum is 220 and the maximum 968; at width 200 both become 168, so the minimum does not
// exceed the maximum, and below 32 both are 0.
StockMetrics stock_metrics(bool dropdown_composition, float vw, float base_radius) {
    const auto capped = [](float v) { return std::min(v, 32.0f); };
    StockMetrics s;
    if (dropdown_composition) {
        s.row_padding_x = 10;
        s.panel_padding = 6;
        s.panel_min_width = std::min(220.0f, std::max(vw - 32, 0.0f));
        s.panel_max_width = std::max(vw - 32, 0.0f);
        // With a base radius of 8 a dropdown gets 2 * 8 + 6 = 22 and a plain menu 3 * 8 = 24. The
        // cap of 32 takes over for a dropdown above 13.
        s.radius = capped(2 * base_radius + 6);
    } else {
        // A plain menu takes up to 48 percent of the viewport width, so 480 at a width of 1000.
        s.panel_max_width = 0.48f * vw;
        s.radius = capped(3 * base_radius);
    }
    return s;
}

namespace {

// Also handed to the press animation in item_row(), so the row's text and its pressed form work
// from the same line height.
constexpr float LINE_HEIGHT = 20;
constexpr float INDICATOR_CELL = 16;
constexpr float MARK_ICON = 13;
constexpr float DOT = 6;
constexpr float ICON = 16;

// The theme's menu style folded under the caller's values; only where the caller left a value unset.
template <class Fields>
void fold_theme(Fields& f, const MenuStyle& style, const ThemeColors& colors) {
    auto& m = f.metrics;
    // Writes just into an unset field, which gives the caller's value priority over the theme's. A
    // value of 0 set by the caller counts as set and is kept.
    auto fill = [](auto& field, const auto& from) {
        if (!field && from) field = *from;
    };
    fill(m.panel_min_width, style.panel_min_width);
    fill(m.panel_max_width, style.panel_max_width);
    fill(m.panel_max_height, style.panel_max_height);
    fill(m.panel_padding, style.panel_padding);
    fill(m.panel_gap, style.panel_gap);
    fill(m.row_height, style.row_height);
    fill(m.row_padding_x, style.row_padding_x);
    fill(m.row_padding_y, style.row_padding_y);
    fill(m.row_text_size, style.row_text_size);
    fill(m.row_gap, style.row_gap);
    fill(m.radius, style.radius);
    fill(m.separator_inset, style.separator_inset);
    fill(m.separator_thickness, style.separator_thickness);
    // Theme colours are stored as references into a palette, so they are resolved against the
    // active colours here instead of being copied like the sizes.
    if (!m.row_hover_bg && style.row_hover_bg) m.row_hover_bg = style.row_hover_bg->resolve(colors);
    if (!m.row_hover_foreground && style.row_hover_foreground)
        m.row_hover_foreground = style.row_hover_foreground->resolve(colors);
    // Tests the flag and not the value: animate_entry(false) from the caller has to hold against a
    // theme that turns the animation on.
    if (!m.animate_entry_is_set && style.animate_entry) m.animate_entry = *style.animate_entry;
}

// Runs after fold_theme(), so what arrives already has the theme's values in the gaps and the
// order is caller, theme, stock. The row fill and the separator thickness fall back to the active
// theme instead of to the stock metrics.
template <class Metrics>
Resolved resolve(const Metrics& m, const StockMetrics& s, const ThemeColors& colors, const LayoutTheme& layout) {
    Resolved r;
    r.row_height = m.row_height.value_or(s.row_height);
    r.row_padding_x = m.row_padding_x.value_or(s.row_padding_x);
    r.row_padding_y = m.row_padding_y.value_or(s.row_padding_y);
    r.row_text_size = m.row_text_size.value_or(s.row_text_size);
    r.row_gap = m.row_gap.value_or(s.row_gap);
    r.panel_padding = m.panel_padding.value_or(s.panel_padding);
    r.panel_gap = m.panel_gap.value_or(s.panel_gap);
    r.panel_min_width = m.panel_min_width.value_or(s.panel_min_width);
    r.panel_max_width = m.panel_max_width.value_or(s.panel_max_width);
    // Stays optional to the end. When empty, panel_box() keeps its relative or viewport-based
    // limit.
    r.panel_max_height = m.panel_max_height ? m.panel_max_height : s.panel_max_height;
    r.radius = m.radius.value_or(s.radius);
    // No fallback on purpose of the layout: an unset inset makes separator_entry() draw its
    // proportional rule instead.
    r.separator_inset = m.separator_inset;
    r.separator_thickness = m.separator_thickness.value_or(layout.border_width);
    r.row_hover_bg = m.row_hover_bg.value_or(colors.default_.color);
    r.row_hover_foreground = m.row_hover_foreground;
    r.animate_entry = m.animate_entry;
    return r;
}

bool contains(const MenuKeys& keys, const ui::SharedString& key) {
    return std::find(keys.begin(), keys.end(), key) != keys.end();
}

}  // namespace

bool Panel::is_disabled(const ui::SharedString& key) const { return contains(f.disabled_keys, key); }
bool Panel::is_selected(const ui::SharedString& key) const {
    return f.selected_key == key || contains(selection, key);
}
// Builds the id from the menu's id and the row's key, so it stays the same when rows are added or
// reordered. It is the value stored in the submenu slot and is compared with it to find the open
// row; two rows with submenus need different keys.
ui::ElementId Panel::open_id(const ui::SharedString& key) const {
    return element_id::scoped(element_id::scoped(id(), "sub"), key);
}

// ------------------------------------------------------------------------------------------ frame

namespace {

// The stop a menu shown on its own took the focus from.
using ReturnFocus = ui::Handle<std::optional<ui::WeakFocusHandle>>;
// The slot holds a weak handle, so remembering the earlier focus holder does not keep the handle
// of a removed control alive.
ReturnFocus return_focus_slot(const ui::ElementId& id, ui::Window& window) {
    return window.keyed_state<std::optional<ui::WeakFocusHandle>>(element_id::scoped(id, "return-focus"),
                                                                 [] { return std::optional<ui::WeakFocusHandle>(); });
}

// Selection, rows and stops, the dismissal token and action, the submenu slots.
void resolve_slots(Panel& p, ui::Window& window, ui::App& app) {
    const ui::ElementId& id = p.f.id;
    std::optional<MenuKeys> controlled;
    // A controlled selection can be empty, so the flag decides, not the key list. When it is not
    // controlled, the menu keeps its own slot and own_selection gives access to it.
    if (p.f.selection_is_controlled) controlled = p.f.selected_keys;
    std::tie(p.selection, p.own_selection) =
        util::controlled<MenuKeys>(window, app, element_id::scoped(id, "selected"), std::move(controlled),
                                   p.f.default_selected_keys);
    // Keys and labels get one entry per menu entry, with a blank for captions and separators, so
    // an index means the same row in all of them. Stops list the rows the cursor may land on: for
    // item, separator, disabled item, item the keys have length 4 and the stops are 0 and 3.
    for (std::size_t i = 0; i < p.f.items.size(); ++i) {
        const MenuItem::Item* item = p.f.items[i].item();
        p.keys.push_back(item ? item->key : ui::SharedString());
        p.labels.push_back(item ? item->label : ui::SharedString());
        if (item && !p.is_disabled(item->key)) p.stops.push_back(i);
    }
    // Holds the id of the open submenu, not its row index, so it still names the right row after
    // the items change.
    p.submenu = window.keyed_state<std::optional<ui::ElementId>>(element_id::scoped(id, "submenu"),
                                                                 [] { return std::optional<ui::ElementId>(); });
    // Says how the child takes the focus when it opens; empty after a hover, which leaves the
    // focus in this panel.
    p.submenu_focus = window.keyed_state<std::optional<OpenFocus>>(element_id::scoped(id, "submenu-focus"),
                                                                   [] { return std::optional<OpenFocus>(); });
    // A caller's handle wins, so the caller can focus the menu from outside; otherwise the menu
    // keeps one under its own id.
    p.focus = p.f.focus_handle ? *p.f.focus_handle : util::tab_stop_handle(element_id::scoped(id, "focus"), window, app);
    p.scroll = window.keyed_state<ui::ScrollHandle>(element_id::scoped(id, "scroll"), [] { return ui::ScrollHandle(); })
                   .read(app);
    const bool reduced = ActiveTheme::reduce_motion(app);
    // A host's token is reused so that host and menu count as one overlay. A menu without a host
    // makes its own, and just when it has something to call on dismissal.
    if (p.f.overlay_token) {
        p.token = p.f.overlay_token;
    } else if (p.f.on_dismiss) {
        // The scope is open for as long as the menu is drawn. An exit under reduced motion draws
        // nothing, since render() returns an empty element, so the scope closes at once.
        p.token = util::overlay_scope(window, app, element_id::scoped(id, "overlay"), !(p.f.exiting && reduced), false)
                      .second;
    }
    if (p.f.on_dismiss) {
        // A menu shown on its own (no host hands it a token) gives the focus back to the stop that had it
        // when the menu took it, as a host gives it back to its trigger.
        std::optional<ReturnFocus> back;
        // Set for a menu without host token and without a parent menu. A hosted menu leaves the
        // focus to its host, and a submenu to its parent.
        if (!p.f.overlay_token && !p.f.on_back) back = return_focus_slot(id, window);
        // Captures slots and handles, not the panel: this closure is stored in the panel, and a
        // shared pointer back to it would form a cycle that is never freed.
        p.dismiss = [submenu = p.submenu, submenu_focus = p.submenu_focus, on_dismiss = p.f.on_dismiss, back,
                     focus = p.focus](bool refocus, ui::Window& w, ui::App& app) {
            // Given back after a keyboard pick too (refocus false): the host of such a menu is the caller.
            if (submenu.read(app))
                submenu.update(app, [](std::optional<ui::ElementId>& v, ui::Context<std::optional<ui::ElementId>>& cx) {
                    v.reset();
                    cx.notify();
                });
            // An unused strategy is dropped as well, or the next submenu opened would inherit it.
            submenu_focus.update(app, [](std::optional<OpenFocus>& v) { v.reset(); });
            const OnDismiss report = on_dismiss;
            // The caller is told before the focus is handed back, so it can move the focus itself;
            // the test below then finds the focus gone and leaves it.
            report(refocus, w, app);
            if (!back) return;
            // Read out and cleared before the early return, so a holder remembered for this
            // opening is not used after a later one.
            const std::optional<ui::WeakFocusHandle> previous = back->read(app);
            back->update(app, [](std::optional<ui::WeakFocusHandle>& v) { v.reset(); });
            // The focus is returned just if it is still on or inside the panel's handle. If it has
            // moved on, pulling it back would override that move.
            if (!previous || !focus.contains_focused(w)) return;
            // The earlier holder may have been removed while the menu was open; upgrade() then
            // gives nothing and the focus stays put.
            if (const std::optional<ui::FocusHandle> target = previous->upgrade()) target->focus(w);
        };
    }
}

// The open strategy, the entry focus and the cursor seat; clears a cursor whose row stopped being a stop.
void resolve_focus(Panel& p, ui::Window& window, ui::App& app) {
    const ui::ElementId& id = p.f.id;
    const std::optional<OpenFocus> stored = p.f.focus_first ? p.f.focus_first->read(app) : std::nullopt;
    // Separates a strategy left by an opener from an empty slot. `Keep` stands in for the empty
    // case, but the cursor is seated just when something was really pending.
    const bool pending = stored.has_value();
    const OpenFocus strategy = stored.value_or(OpenFocus::Keep);
    const bool keyboard = pending && strategy != OpenFocus::None;
    if (p.f.exiting) {
        // Rearms the first-focus flag during the exit, so a menu that is reopened takes the focus
        // again instead of counting as already focused.
        window.keyed_state<bool>(element_id::scoped(id, "autofocus"), [] { return false; })
            .update(app, [](bool& v) { v = false; });
        p.close_submenu(app);
    } else if (keyboard) {
        // A keyboard opening takes the focus without consulting the first-focus flag. This is also
        // how an open submenu shown by hover gets the focus when a key enters it later.
        p.focus.focus(window);
    } else if (!p.f.on_back) {
        const ui::ElementId autofocus = element_id::scoped(id, "autofocus");
        // True on the first frame of an opening. The earlier holder has to be noted in that frame,
        // before focus_once() below replaces it.
        const bool first = !window.keyed_state<bool>(autofocus, [] { return false; }).read(app);
        if (first && !p.f.overlay_token && p.f.on_dismiss) {
            const std::optional<ui::FocusHandle> previous = window.focused();
            return_focus_slot(id, window).update(app, [&](std::optional<ui::WeakFocusHandle>& v) {
                v.reset();
                // Remembers a holder just if it is a tab stop and not the menu itself; returning
                // the focus to the menu being closed would lead nowhere.
                if (previous && previous->is_tab_stop() && previous->id() != p.focus.id()) v = previous->downgrade();
            });
        }
        // Reached by a root menu opened without the keyboard. A submenu opened by hover has
        // on_back set and misses this branch, so the focus stays with its parent.
        util::focus_once(window, app, autofocus, p.focus);
    }

    p.core.emplace(ListCore::cursor_state(id, window, app), ListCore::typeahead_state(id, window, app), false,
                   PageKeys::Ends, ListScroll{ListScroll::Panel{p.scroll}});
    // The rows are taken after resolve_slots() has filled keys and stops, which the cursor lookups
    // below depend on.
    const ListRows rows = p.rows();
    const ListCore::CursorSlot cursor = ListCore::cursor_state(id, window, app);
    // A stored cursor whose row was removed or disabled since the last frame no longer resolves to
    // an index. It is cleared, so it does not come back if the row returns.
    if (cursor.read(app) && !p.core->cursor_at(rows, app)) p.core->set_cursor(std::nullopt, app);
    if (pending && !p.f.exiting) {
        // Without a selection mode an empty key set is passed, so leftover selected keys do not
        // influence where the cursor lands.
        const bool selecting = p.f.selection_mode != SelectionMode::None;
        (void)p.core->seat_on_open(rows, selecting ? p.selection : MenuKeys{}, strategy, app);
        // Cleared after one use. If it stayed, each later frame would seat the cursor again and
        // undo the user's arrow keys.
        p.f.focus_first->update(app, [](std::optional<OpenFocus>& v) { v.reset(); });
    }
    // Looked up after the clearing and seating above, so the rows are drawn with the final cursor
    // of this frame.
    p.cursor_at = p.core->cursor_at(rows, app);
    // While exiting, open_child stays empty and no child panel is drawn beside the closing one.
    if (!p.f.exiting) {
        const std::optional<ui::ElementId>& open = p.submenu.read(app);
        if (open) p.open_child = *open;
    }
}

}  // namespace

// Called with no strategy by hover and click, which show the child without moving the focus. With
// a strategy the child's next render takes the focus and seats its cursor.
void Panel::open_submenu(const ui::SharedString& key, std::optional<OpenFocus> strategy, ui::App& app) const {
    const ui::ElementId target = open_id(key);
    submenu_focus.update(app, [&](std::optional<OpenFocus>& v) { v = strategy; });
    // Hovering again over the row whose child is already open ends here and causes no redraw. With
    // a strategy the redraw is needed even for the same target, because the child reads the
    // strategy while rendering.
    if (submenu.read(app) == target && !strategy) return;
    submenu.update(app, [&](std::optional<ui::ElementId>& v, ui::Context<std::optional<ui::ElementId>>& cx) {
        v = target;
        cx.notify();
    });
}

void Panel::close_submenu(ui::App& app) const {
    // Notifies just when something was open, so calling this on each frame of an exit does not
    // keep asking for redraws.
    if (submenu.read(app))
        submenu.update(app, [](std::optional<ui::ElementId>& v, ui::Context<std::optional<ui::ElementId>>& cx) {
            v.reset();
            cx.notify();
        });
    submenu_focus.update(app, [](std::optional<OpenFocus>& v) { v.reset(); });
}

// ------------------------------------------------------------------------------------------ rows

namespace {

struct RowState {
    bool selected = false;
    bool disabled = false;
    bool has_submenu = false;
    bool highlighted = false;
    bool is_cursor = false;
    bool child_open = false;  // the row's submenu is the open one
    bool ringed = false;      // the cursor row of the panel holding the focus
    std::optional<ui::Hsla> highlight_fg;
    ui::Hsla text;
    // Present when something in the row depends on hover or press: custom content or a hover text
    // colour. Otherwise no state is kept and the row counts as neither hovered nor pressed.
    std::optional<util::InteractionHandle> slot;
    util::InteractiveState content_state;
};

RowState row_state(const Panel& p, std::size_t index, const MenuItem::Item& item, ui::Window& window, ui::App& app) {
    RowState s;
    s.selected = p.is_selected(item.key);
    s.disabled = p.is_disabled(item.key);
    s.has_submenu = !item.submenu.empty();
    s.is_cursor = p.cursor_at == index;
    util::Interaction bits;
    // Plain rows get their hover fill from the element's own hover style in row_pointer(), so they
    // need no stored interaction.
    if (p.f.item_content || p.f.item_start_content || p.m.row_hover_foreground) {
        s.slot = util::interaction(element_id::scoped(element_id::indexed(p.id(), "item", index), "interaction"),
                                   window, app);
        bits = s.slot->read(app);
    }
    // Compares ids instead of indexes; the submenu test comes first, so a row that has lost its
    // children does not count as open.
    s.child_open = s.has_submenu && p.open_child == p.open_id(item.key);
    // A disabled row is not highlighted even if the pointer is over it, which in turn keeps the
    // hover text colour away from it.
    s.highlighted = !s.disabled && (s.is_cursor || s.child_open || bits.hovered);
    s.ringed = s.is_cursor && p.focus.is_focused(window);
    if (s.highlighted && p.m.row_hover_foreground) s.highlight_fg = p.m.row_hover_foreground;
    // First match wins: hover colour, muted for disabled, danger, then the normal foreground. A
    // disabled danger row is therefore muted, and a highlighted danger row takes the hover colour
    // if one is set.
    s.text = s.highlight_fg        ? *s.highlight_fg
             : s.disabled         ? p.colors.muted
             : item.is_danger     ? p.colors.danger.color
                                  : p.colors.foreground;
    s.content_state.is_pressed = !s.disabled && bits.pressed;
    // Custom content is told about the cursor row as focused, although the real focus is on the
    // panel and not on the row.
    s.content_state.is_focused = s.is_cursor;
    s.content_state.is_focus_visible = s.is_cursor && util::focus_visible(app);
    s.content_state.is_selected = s.selected;
    s.content_state.is_disabled = s.disabled;
    return s;
}

ui::AnyElement separator_entry(const Panel& p) {
    ui::Div rule = ui::div().h(ui::px(p.m.separator_thickness)).flex_shrink_0().bg(p.colors.separator);
    // A set inset is plain padding on both sides of a full-width rule, so an inset of 0 runs from
    // edge to edge.
    if (p.m.separator_inset)
        return ui::div().w_full().my(ui::px(4)).px(ui::px(*p.m.separator_inset)).child(std::move(rule).w_full());
    // Without an inset the margins and the rule share the width as 3 + 94 + 3 percent: in 200
    // pixels that is 6, 188 and 6.
    return std::move(rule).my(ui::px(4)).mx(ui::relative(0.03f)).w(ui::relative(0.94f));
}

ui::AnyElement caption_entry(const Panel& p, const ui::SharedString& text) { return section_caption(text, p.colors.muted); }

std::optional<ui::AnyElement> indicator_cell(const Panel& p, const MenuItem::Item& item, const RowState& s) {
    const bool selecting = p.f.selection_mode != SelectionMode::None;
    // No cell at all for a plain action menu, so its labels start at the row's padding.
    if (!p.f.indicator_content && !selecting) return std::nullopt;
    // The cell has a fixed size and is returned even when it holds no mark, so labels of selected
    // and unselected rows line up.
    ui::Div cell = ui::div().w(ui::px(INDICATOR_CELL)).h(ui::px(INDICATOR_CELL)).flex_shrink_0().flex().items_center().justify_center();
    // The negative margin is on the side facing the row's content: the cell trails in a submenu
    // row and leads in the others.
    if (s.has_submenu) {
        cell.ml(ui::px(-8));
    } else {
        cell.mr(ui::px(-8));
    }
    // Follows the hover text colour when there is one, so the mark stays readable on the hover
    // fill together with the label.
    const ui::Hsla mark = s.highlight_fg.value_or(p.colors.accent.color);
    // Custom indicator content replaces the built-in mark and is called for unselected rows too,
    // with the selected flag telling them apart.
    if (p.f.indicator_content) {
        cell.child(p.f.indicator_content(item.key, s.selected, false));
    } else if (s.selected && selecting) {
        if (p.f.indicator == IndicatorKind::Checkmark) {
            cell.child(ui::Svg().path(icons::CHECK).color(mark).size(ui::px(MARK_ICON)).flex_shrink_0());
        } else {
            cell.child(ui::div().w(ui::px(DOT)).h(ui::px(DOT)).rounded_full().bg(mark));
        }
    }
    return ui::AnyElement(std::move(cell));
}

std::optional<ui::AnyElement> leading(const Panel& p, const MenuItem::Item& item, const RowState& s) {
    // The caller's builder may return nothing for a row, and that row then falls back to its own
    // icon.
    if (p.f.item_start_content)
        if (std::optional<ui::AnyElement> start = p.f.item_start_content(item.key, s.content_state))
            return ui::AnyElement(ui::div().flex().flex_shrink_0().items_center().child(std::move(*start)));
    if (item.icon)
        return ui::AnyElement(ui::Svg().path(*item.icon).color(s.text).size(ui::px(ICON)).flex_shrink_0());
    return std::nullopt;
}

ui::AnyElement label_block(const Panel& p, const MenuItem::Item& item, const RowState& s) {
    // The zero minimum width lets the block shrink below its text's natural width; without it a
    // long label would push the shortcut and chevron out of the row.
    ui::Div block = ui::div().flex().flex_col().flex_1().min_w(ui::px(0));
    // Custom content replaces both label and description. The row's accessible name is still built
    // from the item's label.
    if (p.f.item_content) return std::move(block).child(p.f.item_content(item.key, s.content_state));
    ui::Div label = ui::div().font_weight(ui::FontWeight::medium()).child(ui::Text(item.label));
    block.child(std::move(label));
    if (item.description)
        block.child(ui::div()
                        .w_full()
                        .whitespace_normal()
                        .text_size(12)
                        .line_height(ui::LineHeight::pixels(16))
                        .text_color(s.highlight_fg.value_or(p.colors.muted))
                        .child(ui::Text(*item.description)));
    return block;
}

a11y::Role row_role(const Panel& p, bool has_submenu) {
    // A row with a submenu opens something instead of being picked, so it is a plain menu item
    // whatever the selection mode.
    if (has_submenu) return a11y::Role::MenuItem;
    switch (p.f.selection_mode) {
        case SelectionMode::Single:
            return a11y::Role::MenuItemRadio;
        case SelectionMode::Multiple:
            return a11y::Role::MenuItemCheckBox;
        case SelectionMode::None:
            break;
    }
    return a11y::Role::MenuItem;
}

ui::Div row_a11y(ui::Div row, const Panel& p, const MenuItem::Item& item, const RowState& s) {
    std::optional<ui::SharedString> described;
    // Description and shortcut share the one described-by text: "Save a copy" and "Ctrl+S" become
    // "Save a copy Ctrl+S". An item with just one of them uses that one, and an item with neither
    // has no description.
    if (item.description && item.shortcut) {
        described = ui::SharedString(std::string(item.description->view()) + " " + std::string(item.shortcut->view()));
    } else if (item.description) {
        described = item.description;
    } else if (item.shortcut) {
        described = item.shortcut;
    }
    row = a11y_named(std::move(row), row_role(p, s.has_submenu), a11y::Name::labelled(item.label).described(described));
    // The panel keeps the real focus, so the cursor row is announced as its active descendant.
    if (s.is_cursor) row = a11y_active_descendant(std::move(row));
    // Returns before the checked state is added, matching row_role(), which gives such rows a role
    // without one.
    if (s.has_submenu) return a11y_expanded(std::move(row), p.open_child == p.open_id(item.key));
    if (p.f.selection_mode != SelectionMode::None) row = a11y_checked(std::move(row), s.selected, false);
    return row;
}

// A pointer press focuses the panel and seats the cursor; hovering does the same through the core's gate.
ui::Div row_pointer(ui::Div row, const PanelPtr& pp, const MenuItem::Item& item, std::size_t index, ui::App& app) {
    const Panel& p = *pp;
    // The listeners keep their own copy of the key. A cursor stored by key survives a change in
    // row order, which an index would not.
    const ui::SharedString key = item.key;
    row = util::cursor_interactive(std::move(row), app);
    row = std::move(row).hover([bg = p.m.row_hover_bg](auto s) { return std::move(s).bg(bg); });
    row = std::move(row).on_mouse_down(ui::MouseButton::Left, [pp, key](const ui::MouseDownEvent&, ui::Window& w, ui::App& app) {
        // The focus goes to the panel because the panel's key listener drives the cursor; rows do
        // not take it themselves.
        pp->focus.focus(w);
        pp->core->set_cursor(key, app);
    });
    row = p.core->seat_on_hover_with(std::move(row), key, [focus = p.focus](ui::Window& w, ui::App&) { focus.focus(w); });
    // A row with a submenu is opened by its wrapper instead, and an interactive row leaves clicks
    // to the controls in its content.
    if (item.submenu.empty() && !item.is_interactive)
        row = std::move(row).on_click([pp, index](const ui::ClickEvent& event, ui::Window& w, ui::App& app) {
            // Keyboard clicks are ignored here because the panel has its own key listener; acting
            // on both would activate the row twice.
            if (event.is_keyboard()) return;
            // Stopped so that elements around the menu do not treat the pick as a click of their
            // own.
            w.stop_propagation();
            pp->activate(index, nullptr, w, app);
        });
    return row;
}

// The submenu row's hover wrapper (opening listeners) and the canvas recording the row's rectangle.
ui::AnyElement submenu_wrapper(ui::Div row, const PanelPtr& pp, const MenuItem::Item& item, bool disabled,
                               ui::Window& window, ui::App& app) {
    const Panel& p = *pp;
    const ui::ElementId open = p.open_id(item.key);
    // open_submenu_panel() looks up this same id to place the child. The two expressions have to
    // stay identical, or the child is placed against a cell nobody writes.
    const util::BoundsCell cell =
        util::bounds_cell_slot(window, element_id::scoped(element_id::scoped(p.id(), "item"), item.key), "bounds")
            .read(app);
    // The row is made `relative` so that the probe, as its child, measures the row itself. The
    // cell is written just when the bounds differ.
    row.relative().child(util::record_probe([cell](ui::Bounds bounds) {
        if (*cell != bounds) *cell = bounds;
    }));
    ui::Div wrap = ui::div().id(element_id::scoped(open, "wrap")).relative().w_full().child(std::move(row));
    // A disabled row keeps its measuring but gets no opening listeners, so neither hover nor click
    // shows its child.
    if (disabled) return wrap;
    const ui::SharedString key = item.key;
    return std::move(wrap)
        .on_hover([pp, key](bool entered, ui::Window&, ui::App& app) {
            // Reacts to entering and not to leaving, so the child stays open while the pointer
            // travels from the row to the child panel.
            if (entered) pp->open_submenu(key, std::nullopt, app);
        })
        .on_click([pp, key](const ui::ClickEvent&, ui::Window&, ui::App& app) { pp->open_submenu(key, std::nullopt, app); });
}

ui::AnyElement item_row(const PanelPtr& pp, std::size_t index, const MenuItem::Item& item, ui::Window& window,
                        ui::App& app) {
    const Panel& p = *pp;
    const RowState s = row_state(p, index, item, window, app);
    const float soft = util::soft_radius(app);
    ui::Div row = ui::div()
                      .id(element_id::indexed(p.id(), "item", index))
                      .flex()
                      .flex_row()
                      .w_full()
                      .items_center()
                      .gap(ui::px(p.m.row_gap))
                      .px(ui::px(p.m.row_padding_x))
                      .py(ui::px(p.m.row_padding_y))
                      .min_h(ui::px(p.m.row_height))
                      .rounded(soft)
                      .text_size(p.m.row_text_size)
                      .line_height(ui::LineHeight::pixels(LINE_HEIGHT))
                      .text_color(s.text)
                      .relative();
    // Disabled rows are dimmed and get no pointer handling at all: no hover fill, no cursor
    // seating and no click.
    if (s.disabled) {
        row.opacity(p.layout.disabled_opacity);
    } else {
        row = row_pointer(std::move(row), pp, item, index, app);
    }
    // The order of these fills matters, as each later one replaces the earlier: the selection tint
    // first, then the hover colours, then the fill of an open parent row. A selected row under the
    // cursor thus shows the hover colours if a hover text colour is set.
    if (s.selected) row.bg(p.colors.accent.color.fade(0.14f)).text_color(s.highlight_fg.value_or(p.colors.accent.color));
    if (s.highlighted && s.highlight_fg) row.bg(p.m.row_hover_bg).text_color(*s.highlight_fg);
    // The ring shows where the keys go: a row whose open child holds the focus is filled instead, as the
    // row the child belongs to.
    if (s.child_open && !s.disabled && !s.ringed) row.bg(p.m.row_hover_bg);
    row = util::with_focus_ring_overlay(std::move(row), util::shows_focus_ring(s.ringed, app), true, soft, {}, app);
    // Reported for the cursor row alone, with its index and the panel's focus handle.
    if (s.is_cursor) row = util::report_cursor_row(std::move(row), p.focus, index, app);

    fit_row_text(row, false);
    std::optional<ui::AnyElement> cell = indicator_cell(p, item, s);
    // The indicator goes first in an ordinary row; in a submenu row it is held back and added
    // after the chevron further down.
    if (cell && !s.has_submenu) row.child(std::move(*cell));
    if (std::optional<ui::AnyElement> lead = leading(p, item, s)) row.child(std::move(*lead));
    row.child(label_block(p, item, s));
    // Tracking is attached just if row_state() made a slot, and not for a disabled row, whose
    // content therefore gets no press state.
    if (s.slot && !s.disabled) row = util::track_interaction(std::move(row), *s.slot);
    if (item.shortcut) {
        Kbd cap = Kbd().variant(KbdVariant::Light).child(ui::Text(*item.shortcut));
        if (s.highlight_fg) cap = std::move(cap).text_color(*s.highlight_fg);
        row.child(std::move(cap));
    }
    if (s.has_submenu) {
        row.child(ui::Svg()
                      .path(icons::CHEVRON_RIGHT)
                      .color(s.highlight_fg.value_or(p.colors.muted))
                      .size(ui::px(MARK_ICON))
                      .flex_shrink_0());
        if (cell) row.child(std::move(*cell));
    }
    row = row_a11y(std::move(row), p, item, s);
    // The press animation is left out for disabled rows and for interactive ones, where a press on
    // an inner control would shrink the whole row. A submenu row keeps it even if it is marked
    // interactive.
    if (!s.disabled && !(item.is_interactive && !s.has_submenu)) {
        // These repeat the sizes given to the row above. A change to the row's height, padding,
        // gap or text size has to reach both, or the pressed form is worked out from other numbers
        // than the layout.
        const anim::PressBox box{.height = p.m.row_height,
                                 .padding_x = p.m.row_padding_x,
                                 .text_size = p.m.row_text_size,
                                 .line_height = LINE_HEIGHT,
                                 .gap = p.m.row_gap,
                                 .radius = soft,
                                 .shrink_x = false,
                                 .scale = anim::PRESSED_SCALE_SUBTLE};
        row = anim::pressed(std::move(row), box, window, app);
    }
    // Wrapped last, so the wrapper's hover and click cover the finished row and the probe sits
    // inside it.
    if (s.has_submenu) return submenu_wrapper(std::move(row), pp, item, s.disabled, window, app);
    return row;
}

ui::AnyElement entry(const PanelPtr& pp, std::size_t index, ui::Window& window, ui::App& app) {
    // An entry is an item, a caption or a separator; what is neither of the first two is drawn as
    // a separator.
    const MenuItem& entry = pp->f.items[index];
    if (const MenuItem::Item* item = entry.item()) return item_row(pp, index, *item, window, app);
    if (const MenuItem::SectionLabel* caption = entry.caption()) return caption_entry(*pp, caption->text);
    return separator_entry(*pp);
}

// ------------------------------------------------------------------------------------------ surface

// The child panel of the open submenu row, placed beside the row.
std::optional<ui::AnyElement> open_submenu_panel(const PanelPtr& pp, ui::Window& window, ui::App& app) {
    const Panel& p = *pp;
    if (!p.open_child) return std::nullopt;
    for (const MenuItem& entry : p.f.items) {
        const MenuItem::Item* item = entry.item();
        // Searches by id among the current items. If the open row has been removed or has lost its
        // children, nothing matches and no child is drawn, though the slot still holds the id.
        if (!item || item->submenu.empty() || p.open_id(item->key) != *p.open_child) continue;
        decltype(p.f) child;
        // Built on the parent's open id, so each level nests its ids below the row it belongs to
        // and equal keys in two submenus do not share state.
        child.id = element_id::scoped(*p.open_child, "menu");
        child.items = item->submenu;
        child.deferred = false;
        // The same list goes down through each level, so the root learns the rectangles of its
        // open descendants for the outside-press test.
        child.panel_bounds = p.bounds;
        // The child reads this slot as its own opening strategy: empty after a hover, filled when
        // a key opened it.
        child.focus_first = p.submenu_focus;
        child.panel_debug_label = ui::SharedString("dropdown-submenu");
        child.indicator = p.f.indicator;
        child.disabled_keys = p.f.disabled_keys;
        // These metrics were already folded with the theme, so the child starts from the parent's
        // values and its own fold fills just what is still unset.
        child.metrics = p.f.metrics;
        child.recipes = p.f.recipes;
        child.item_content = p.f.item_content;
        child.indicator_content = p.f.indicator_content;
        child.item_start_content = p.f.item_start_content;
        // Sharing the token keeps all levels one overlay. It also stops the child from recording a
        // focus holder of its own or lifting itself to the floating layer.
        child.overlay_token = p.token;
        // Going back closes this one level and puts the focus on the parent panel, whose cursor is
        // untouched and still marks the row the child came from. A set on_back is also how
        // resolve_focus() recognizes a submenu.
        child.on_back = [submenu = p.submenu, submenu_focus = p.submenu_focus, focus = p.focus](ui::Window& w,
                                                                                             ui::App& app) {
            submenu.update(app, [](std::optional<ui::ElementId>& v, ui::Context<std::optional<ui::ElementId>>& cx) {
                v.reset();
                cx.notify();
            });
            submenu_focus.update(app, [](std::optional<OpenFocus>& v) { v.reset(); });
            focus.focus(w);
        };
        child.on_action = p.f.on_action;
        // The child's dismissal wraps the parent's, so a pick two levels down clears the submenu
        // slots level by level on its way to the host's callback.
        child.on_dismiss = p.dismiss;
        const util::BoundsCell cell =
            util::bounds_cell_slot(window, element_id::scoped(element_id::scoped(p.id(), "item"), item->key), "bounds")
                .read(app);
        // Recursion: the child renders its own open child in turn, and the depth is bounded by how
        // many nested submenus are open.
        ui::AnyElement panel = Panel::render(std::move(child), {}, window, app);
        return ui::AnyElement(popover::scrollable_submenu_popover(cell, std::move(panel)));
    }
    return std::nullopt;
}

ui::Div panel_box(const Panel& p, ui::Window& window) {
    const ui::Size viewport = window.viewport_size();
    ui::Div panel = ui::div()
                        .id(element_id::scoped(p.id(), "list"))
                        .flex()
                        .flex_col()
                        .min_w(ui::px(p.m.panel_min_width))
                        .max_w(ui::px(p.m.panel_max_width))
                        .gap(ui::px(p.m.panel_gap))
                        .p(ui::px(p.m.panel_padding))
                        .bg(p.colors.overlay.background)
                        .rounded(p.m.radius)
                        .overflow_hidden()
                        .occlude()
                        .shadow(ui::BoxShadows(std::span<const BoxShadow>(p.layout.overlay_shadow)))
                        .track_focus(p.focus)
                        .key_context("Menu");
    // A dropdown or a submenu is limited by the positioner around it. A plain root menu is limited
    // to 60 percent of the viewport, 600 pixels at a height of 1000.
    if (p.f.dropdown_composition || !p.is_root()) {
        panel.max_h(ui::relative(1));
    } else {
        panel.max_h(ui::px(0.6f * viewport.height));
    }
    // Comes after the general limit so that an explicit maximum replaces it.
    if (p.m.panel_max_height) panel.max_h(ui::px(*p.m.panel_max_height));
    if (p.layout.overlay_hairline) panel.border(p.layout.border_width).border_color(*p.layout.overlay_hairline);
    if (p.f.panel_debug_label) panel.debug_selector(*p.f.panel_debug_label);
    return a11y_(std::move(panel), a11y::Role::Menu);
}

ui::Div with_dismissals(ui::Div panel, const PanelPtr& pp) {
    const Panel& p = *pp;
    // Just the root listens for outside presses. If each level did, one press would run the shared
    // dismissal several times.
    if (!p.is_root() || !p.dismiss || !p.token) return panel;
    // With no child open, whatever lies outside this panel is outside the menu and no bounds need
    // checking.
    if (!p.open_child)
        return util::dismiss_on_press_outside_with_token(std::move(panel), *p.token, [pp](ui::Window& w, ui::App& app) {
            pp->dismiss(true, w, app);
            return DismissResult(DismissResult::Handled);
        });
    return util::dismiss_on_press_outside_with_token_event(
        std::move(panel), *p.token, [pp](const ui::MouseDownEvent& e, ui::Window& w, ui::App& app) {
            // The child panel is drawn beside this one, not inside it, so a press on it arrives
            // here as an outside press. A press within a recorded rectangle is declined and the
            // menu stays open; the edges count as inside.
            for (const ui::Bounds& b : *pp->bounds) {
                const ui::Point at = e.position;
                if (at.x >= b.origin.x && at.x <= b.origin.x + b.size.width && at.y >= b.origin.y &&
                    at.y <= b.origin.y + b.size.height)
                    return DismissResult(DismissResult::Declined);
            }
            pp->dismiss(true, w, app);
            return DismissResult(DismissResult::Handled);
        });
}

// Tab from any of the menu's panels leaves the whole menu, closed, as it leaves a desktop menu: the
// surface, holding them all, is the scope it leaves.
ui::Div tab_out(ui::Div surface, const PanelPtr& pp, ui::Window& window, ui::App& app) {
    // A scope of its own is needed because the panel's focus handle does not cover the submenus,
    // which are siblings of the panel inside the surface.
    const ui::FocusHandle scope = util::focus_slot(window, pp->id(), "surface-focus", false).read(app);
    surface.track_focus(scope);
    return util::close_on_tab_out(std::move(surface), scope,
                                  [pp](ui::Window& w, ui::App& app) { pp->dismiss(true, w, app); });
}

}  // namespace

ui::AnyElement Panel::render(Menu::Fields fields, util::Sx sx, ui::Window& window, ui::App& app) {
    // Shared ownership lets this frame's listeners keep the panel alive after render() has
    // returned, until the elements holding them are dropped.
    auto pp = std::make_shared<Panel>();
    Panel& p = *pp;
    p.f = std::move(fields);
    p.sx = std::move(sx);
    p.colors = ActiveTheme::colors(app);
    p.layout = ActiveTheme::layout(app);
    // The fold has to come before resolve(), which would otherwise put stock values where the
    // theme has its own.
    fold_theme(p.f, ActiveTheme::theme(app).components.menu.resolve_named("menu", p.f.recipes), p.colors);
    p.m = resolve(p.f.metrics, stock_metrics(p.f.dropdown_composition, window.viewport_size().width, p.layout.radius),
                  p.colors, p.layout);
    // A root starts each render with a new, empty list that the probes then fill, so rectangles of
    // closed submenus do not linger. A submenu gets its parent's list.
    p.bounds = p.f.panel_bounds ? p.f.panel_bounds : std::make_shared<std::vector<ui::Bounds>>();
    // Fills selection, stops, submenu slots and dismissal first; focus, rows and listeners below
    // read them.
    resolve_slots(p, window, app);
    // Without motion there is no exit to show, so the submenu state is cleared and an empty
    // element returned. The slots were resolved first because close_submenu() works on them.
    if (p.f.exiting && ActiveTheme::reduce_motion(app)) {
        p.close_submenu(app);
        return ui::div();
    }
    resolve_focus(p, window, app);

    ui::Div panel = panel_box(p, window);
    // Focused with no row under the cursor (shown by a key on another control), the panel wears the
    // ring until an arrow key seats the cursor. A shadow ring: the panel clips its children.
    if (!p.f.exiting && !p.cursor_at && p.focus.is_focused(window) && util::focus_visible(app))
        panel = util::with_focus_ring(std::move(panel), true, true, p.layout.overlay_shadow, app);
    // A menu with no enabled row has nowhere to put the cursor and gets no key listener. Escape
    // and Tab still work, as they are handled on the surface.
    if (!p.stops.empty())
        panel = std::move(panel).on_key_down(
            [pp](const ui::KeyDownEvent& e, ui::Window& w, ui::App& app) { pp->on_key_down(e, w, app); });
    panel = with_dismissals(std::move(panel), pp);
    std::vector<ui::AnyElement> rows;
    rows.reserve(p.f.items.size());
    // Each entry is built in item order, and its index is the one used in keys, stops and the
    // row's element id.
    for (std::size_t i = 0; i < p.f.items.size(); ++i) rows.push_back(entry(pp, i, window, app));
    panel.child(util::focus_guttered_scroll_viewport(element_id::scoped(p.id(), "viewport"), p.scroll, p.m.panel_gap,
                                                     util::focus_ring_gutter(app), rows));
    // Driven by the exiting flag under the menu's id, so reopening during an exit turns the
    // running animation around instead of starting over.
    panel = anim::reversible_zoom(std::move(panel), p.id(), ZoomBox::panel(p.m.panel_padding, p.m.radius), !p.f.exiting,
                                  Motion::POPOVER_IN, Motion::LIST_OUT, p.m.animate_entry, window, app);

    ui::Div surface = ui::div().relative().flex().flex_row().items_start().gap(ui::px(4)).max_h(ui::relative(1));
    surface.child(std::move(panel));
    // Added beside the zooming panel and not within it, so the child is not cut off by the panel's
    // clipping.
    if (std::optional<ui::AnyElement> child = open_submenu_panel(pp, window, app)) surface.child(std::move(*child));
    // Appends rather than replaces, because the root and its open submenus share the list, one
    // rectangle for each surface.
    surface.child(util::record_probe([bounds = p.bounds](ui::Bounds b) { bounds->push_back(b); }));
    // Placed on the surface and not on the panel, so Escape also reaches it while the focus is in
    // a submenu. It closes the whole menu, not just the innermost level.
    if (p.is_root() && p.dismiss && p.token)
        surface = util::dismiss_on_escape_with_token(std::move(surface), *p.token, [pp](ui::Window& w, ui::App& app) {
            pp->dismiss(true, w, app);
            return DismissResult(DismissResult::Handled);
        });
    // Needs no token, unlike the Escape and outside-press handlers: leaving with Tab depends on
    // the focus scope alone.
    if (p.is_root() && p.dismiss) surface = tab_out(std::move(surface), pp, window, app);
    // The caller's style overrides go on last and apply to the surface around the panel.
    surface = util::apply_sx(std::move(surface), p.sx);
    // A host's panel reaches the floating layer through the host's positioner; only a standalone
    // root lifts itself.
    if (p.is_root() && !p.f.overlay_token) return ui::AnyElement(util::floating(std::move(surface)));
    return surface;
}

}  // namespace menu

#undef ORVANE_BUILDER_SETTER
#undef ORVANE_BUILDER_SETTER_PAIR

}  // namespace orvane
