// The menu bar: titles with a roving tab stop, the open-menu update every opening, switch and close
// goes through, the bar's arrow keys, and the panel of the shown menu under its title.
#include "orvane/components/menu_bar.hpp"

#include <memory>
#include <string>
#include <utility>

#include "orvane/components/a11y.hpp"
#include "orvane/components/focus.hpp"
#include "orvane/components/focus_ring.hpp"
#include "orvane/components/focus_visible.hpp"
#include "orvane/components/interaction.hpp"
#include "orvane/components/popover_placement.hpp"
#include "orvane/components/records.hpp"
#include "orvane/element_id.hpp"
#include "orvane/theme/metrics.hpp"
#include "orvane/theme/provider.hpp"
#include "ui/text/text_elements.hpp"
#include "ui/window.hpp"

namespace orvane {

MenuBar&& MenuBar::on_action(MenuBarAction handler) && {
    f_.on_action = std::move(handler);
    return std::move(*this);
}
MenuBar&& MenuBar::on_open_change(MenuBarOpenChange handler) && {
    f_.on_open_change = std::move(handler);
    return std::move(*this);
}

namespace menu_bar {

// Searches outward from current, wrapping at both ends, for the nearest enabled index. With
// enabled {true, false, true}, forward from 2 gives (2 + 1) % 3 = 0 and backward from 0 gives (0 +
// 3 - 1) % 3 = 2. The loop stops at n - 1, so current itself is not tried there.
std::optional<std::size_t> step(const std::vector<bool>& enabled, std::size_t current, bool forward) {
    const std::size_t n = enabled.size();
    for (std::size_t k = 1; k < n; ++k) {
        // Adding n before subtracting k keeps the unsigned arithmetic from wrapping below zero,
        // since k is less than n.
        const std::size_t i = forward ? (current + k) % n : (current + n - k) % n;
        if (enabled[i]) return i;
    }
    // With no other enabled entry the search stays on current. The range check also covers an
    // empty vector and a current left over from a longer list.
    if (current < n && enabled[current]) return current;
    return std::nullopt;
}

namespace {

using Position = std::optional<std::size_t>;

// What every listener and relay of the bar shares.
struct Bar {
    // The handles are read at event time, so a listener sees the present open and active
    // positions. The vectors below are a snapshot of one render, all indexed by menu position and
    // equally long.
    ui::Handle<Position> open;
    ui::Handle<std::size_t> active;
    ui::Handle<std::optional<OpenFocus>> focus_first;
    std::vector<ui::FocusHandle> focus;
    std::vector<ui::SharedString> keys;
    std::vector<bool> enabled;
    MenuBarOpenChange on_open_change;

    // An empty key reports a close. The handler is optional, and the call runs on a local copy
    // instead of the member.
    void report(const std::optional<ui::SharedString>& key, ui::Window& window, ui::App& app) const {
        if (!on_open_change) return;
        const MenuBarOpenChange call = on_open_change;
        call(key, window, app);
    }
    // Stores the title that takes the tab stop. The early return avoids asking for a frame when
    // nothing moved.
    void set_active(std::size_t i, ui::App& app) const {
        if (active.read(app) == i) return;
        active.update(app, [&](std::size_t& v, ui::Context<std::size_t>& cx) {
            v = i;
            cx.notify();
        });
    }
    // Every opening, switch and close.
    void update_open(Position next, bool keyboard, ui::Window& window, ui::App& app) const {
        // A request for the position already stored ends here, so closing a closed bar or
        // reopening the shown menu neither redraws nor reports.
        if (open.read(app) == next) return;
        // The focus strategy is written before the open position and without a notify of its own.
        // The notify from the open write asks for the frame, and by then the panel can read the
        // matching strategy: First for the keyboard, None for the pointer.
        focus_first.update(app, [&](std::optional<OpenFocus>& v) { v = keyboard ? OpenFocus::First : OpenFocus::None; });
        open.update(app, [&](Position& v, ui::Context<Position>& cx) {
            v = next;
            cx.notify();
        });
        // The report comes after the state is written, so a handler that reads it finds the new
        // position. A position passed in here must be a valid index into keys.
        if (next) {
            set_active(*next, app);
            report(keys[*next], window, app);
        } else {
            report(std::nullopt, window, app);
        }
    }
    void focus_title(std::size_t i, ui::Window& window) const { focus[i].focus(window); }
};
using BarPtr = std::shared_ptr<const Bar>;

// Wires one enabled title. Each closure holds the shared Bar, which keeps the handles and snapshot
// alive after render returns.
ui::Div title_listeners(ui::Div title, const BarPtr& bar, std::size_t i) {
    return std::move(title)
        .on_mouse_down(ui::MouseButton::Left,
                       [bar, i](const ui::MouseDownEvent&, ui::Window& w, ui::App& app) {
                           // A pointer press turns the visible focus ring off before focus moves,
                           // so the title doesn't show a keyboard ring for a click.
                           util::set_focus_visible(false, app);
                           bar->set_active(i, app);
                           bar->focus_title(i, w);
                           bar->update_open(i, false, w, app);
                           w.stop_propagation();
                       })
        .on_hover([bar, i](bool entered, ui::Window& w, ui::App& app) {
            const Position open = bar->open.read(app);
            // Hovering switches menus only while one is already open. Leaving a title, or entering
            // the one whose menu is open, changes nothing.
            if (!entered || !open || *open == i) return;
            bar->set_active(i, app);
            bar->focus_title(i, w);
            bar->update_open(i, false, w, app);
        })
        .on_key_down([bar, i](const ui::KeyDownEvent& e, ui::Window& w, ui::App& app) {
            const std::string_view key = e.keystroke.key.view();
            // Other keys are left to bubble to the root, where root_key_down handles the arrows,
            // Home and End.
            if (key != "down" && key != "enter" && key != "space") return;
            util::set_focus_visible(true, app);
            bar->update_open(i, true, w, app);
            w.stop_propagation();
        });
}

// Handles keys that bubble up from a title or from the open panel. Any of the four modifiers
// leaves the event untouched.
void root_key_down(const Bar& bar, const ui::KeyDownEvent& e, ui::Window& w, ui::App& app) {
    const ui::Modifiers& m = e.keystroke.modifiers;
    if (m.control || m.alt || m.shift || m.platform) return;
    const Position open = bar.open.read(app);
    Position current = open;
    // With no menu open, the starting point is the title that holds focus. If neither exists, the
    // key is not for the bar and passes on.
    if (!current)
        for (std::size_t i = 0; i < bar.focus.size(); ++i)
            if (bar.focus[i].is_focused(w)) current = i;
    if (!current) return;
    const std::string_view key = e.keystroke.key.view();
    Position target;
    if (key == "left" || key == "right") {
        // When only one title is enabled, step returns the current one; the key is still consumed,
        // but the updates below find nothing to change.
        target = step(bar.enabled, *current, key == "right");
    } else if ((key == "home" || key == "end") && !open) {
        // Home scans from the front and End from the back for the first enabled title. With
        // enabled {false, true, true}, Home lands on 1 and End on 2. While a menu is open these
        // keys fall to the return below and are not consumed.
        for (std::size_t k = 0; k < bar.enabled.size(); ++k) {
            const std::size_t i = key == "home" ? k : bar.enabled.size() - 1 - k;
            if (bar.enabled[i]) {
                target = i;
                break;
            }
        }
    } else {
        return;
    }
    if (!target) return;
    util::set_focus_visible(true, app);
    // With a menu open, the arrows switch to the neighbouring menu and ask its panel to take the
    // first item, so the title is not focused. With none open, only the tab stop and focus move.
    if (open) {
        bar.update_open(*target, true, w, app);
        bar.set_active(*target, app);
    } else {
        bar.set_active(*target, app);
        bar.focus_title(*target, w);
    }
    w.stop_propagation();
}

// Builds a per-position slot name: index 2 with "-focus" gives "trigger-2-focus".
ui::SharedString slot_name(std::size_t i, std::string_view suffix) {
    return ui::SharedString("trigger-" + std::to_string(i) + std::string(suffix));
}

}  // namespace
}  // namespace menu_bar

// Resolves the state slots into a Bar, corrects positions that no longer fit the menus, then
// builds the titles and, unless the overlay is closed, the panel.
ui::AnyElement MenuBar::render(ui::Window& window, ui::App& app) && {
    using namespace menu_bar;
    const ui::ElementId& id = f_.id;
    const std::size_t n = f_.menus.size();
    auto bar = std::make_shared<Bar>();
    bar->open = util::state_slot<Position>(window, id, "open", std::nullopt);
    bar->active = util::index_slot(window, id, "active");
    bar->focus_first = window.keyed_state<std::optional<OpenFocus>>(element_id::scoped(id, "focus-first"),
                                                                    [] { return std::optional<OpenFocus>(); });
    bar->on_open_change = f_.on_open_change;
    std::vector<util::BoundsCell> bounds;
    // Slots are named by position, not by menu key. Disabled menus get entries too, so every
    // vector keeps the index of f_.menus.
    for (std::size_t i = 0; i < n; ++i) {
        bar->focus.push_back(util::focus_slot(window, id, slot_name(i, "-focus").view()).read(app));
        bounds.push_back(util::bounds_cell_slot(window, id, slot_name(i, "-bounds").view()).read(app));
        bar->keys.push_back(f_.menus[i].key());
        bar->enabled.push_back(!f_.menus[i].disabled());
    }

    // A menu that was disabled or removed closes quietly and tells the caller after this update.
    Position open = bar->open.read(app);
    // The range test must come first, because a shortened menu list would make the enabled lookup
    // run past its end.
    if (open && (*open >= n || !bar->enabled[*open])) {
        // This write skips update_open: it happens during render, asks for no frame, and leaves
        // the report to the deferred call. The local copy is reset too, so this same frame is
        // drawn as closed.
        bar->open.update(app, [](Position& v) { v.reset(); });
        open.reset();
        if (const MenuBarOpenChange report = f_.on_open_change)
            window.defer([report](ui::Window& w, ui::App& app) { report(std::nullopt, w, app); });
    }
    std::size_t active = bar->active.read(app);
    // A stale tab stop falls back to the first enabled title for this frame only; the stored value
    // is not rewritten. If all are disabled, 0 is harmless because disabled titles never reach
    // tab_stop.
    if (active >= n || !bar->enabled[active]) {
        active = 0;
        for (std::size_t i = 0; i < n; ++i)
            if (bar->enabled[i]) {
                active = i;
                break;
            }
    }
    const auto [phase, token] =
        util::overlay_scope(window, app, element_id::scoped(id, "phase"), open.has_value(), !ActiveTheme::reduce_motion(app));
    const auto shown_slot = util::state_slot<Position>(window, id, "shown", std::nullopt);
    // Remembers the last open menu. Once open is empty, the exit phase still needs to know which
    // panel to draw.
    if (open && shown_slot.read(app) != open) shown_slot.update(app, [&](Position& v) { v = open; });
    const Position shown = open ? open : shown_slot.read(app);

    const ThemeColors& colors = ActiveTheme::colors(app);
    const float radius = util::container_radius(app);
    ui::Div row = ui::div()
                      .id(element_id::scoped(id, "bar"))
                      .flex()
                      .flex_row()
                      .items_center()
                      .gap(ui::px(2))
                      .p(ui::px(4))
                      .rounded(radius + 4)
                      .bg(colors.surface.background)
                      .text_size(14);
    for (std::size_t i = 0; i < n; ++i) {
        const MenuBarMenu& menu = f_.menus[i];
        ui::Div title = ui::div()
                            .id(element_id::indexed(id, "trigger", i))
                            .flex()
                            .flex_row()
                            .relative()
                            .items_center()
                            .h(ui::px(28))
                            .px(ui::px(10))
                            .rounded(radius)
                            .text_color(colors.foreground)
                            .child(ui::Text(menu.title()));
        title = a11y_named(std::move(title), a11y::Role::MenuItem, a11y::Name::labelled(menu.title()));
        // A disabled title is drawn faded and gets no focus handle, listeners or measuring
        // wrapper.
        if (!bar->enabled[i]) {
            row.child(std::move(title).opacity(0.5f));
            continue;
        }
        // Just the active title is a tab stop; the arrows reach the others.
        const ui::FocusHandle focus = bar->focus[i].tab_stop(i == active);
        title = util::cursor_interactive(std::move(title).track_focus(focus), app)
                    .hover([bg = colors.default_.color](auto s) { return std::move(s).bg(bg); });
        if (open == i) title.bg(colors.default_.color);
        title = util::with_focus_ring_overlay(std::move(title), util::shows_focus_ring(focus.is_focused(window), app),
                                              false, radius, {}, app);
        title = util::record_focus_bounds(std::move(title), focus, window, app);
        // The wrapper fills the bounds cell that places the panel under this title.
        row.child(PopoverTriggerMeasure(title_listeners(std::move(title), bar, i), bounds[i]));
    }

    ui::Div root = ui::div().relative().flex().flex_row().child(std::move(row));
    // The focus leaving closes the open menu where the focus went (see Dropdown).
    std::optional<util::FocusLeave> blur;
    if (phase != OverlayPhase::Closed) {
        // The listener is armed only in the Open phase, so focus moving during the exit animation
        // doesn't close again.
        blur = util::on_focus_leave(window, app, id, phase == OverlayPhase::Open, [bar](ui::Window& w, ui::App& app) {
            bar->update_open(std::nullopt, false, w, app);
        });
        root.track_focus(blur->focus_handle());
    }
    root = std::move(root).on_key_down(
        [bar](const ui::KeyDownEvent& e, ui::Window& w, ui::App& app) { root_key_down(*bar, e, w, app); });
    // The remembered position may lie past the end if menus were removed while the panel was
    // exiting.
    if (phase != OverlayPhase::Closed && shown && *shown < n) {
        const MenuBarMenu& menu = f_.menus[*shown];
        const ui::SharedString key = menu.key();
        // The id contains the menu's key, so switching menus gives the new panel its own keyed
        // state.
        Menu panel = Menu(element_id::scoped(id, ui::SharedString("menu-" + std::string(key.view()))), menu.items())
                         .focus_first(bar->focus_first)
                         .exiting(phase == OverlayPhase::Exiting)
                         .disabled_keys(menu.disabled_keys())
                         .overlay_token(token)
                         .panel_debug_label("menu-bar-menu")
                         .on_dismiss([bar, blur](bool, ui::Window& w, ui::App& app) {
                             if (blur) blur->consume(app);
                             // The position is read before update_open clears it, because focus
                             // returns to that title. If the menu was already closed, focus stays
                             // where it is.
                             const Position was = bar->open.read(app);
                             bar->update_open(std::nullopt, false, w, app);
                             if (!was) return;
                             bar->set_active(*was, app);
                             bar->focus_title(*was, w);
                         });
        if (const MenuBarAction action = f_.on_action)
            panel = std::move(panel).on_action([action, key](const ui::SharedString& item, ui::Window& w, ui::App& app) {
                // The caller gets the menu's key along with the item's, so equal item keys in two
                // menus can be told apart.
                action(key, item, w, app);
            });
        root.child(util::floating(ui::AnyElement(popover::popover_with_resolved_placement(
            bounds[*shown], Placement::BottomStart, 4, std::nullopt, std::move(panel).render(window, app)))));
    }
    return root;
}

}  // namespace orvane
