// The context menu: the area with its focus handle and measuring layer, the pointer and keyboard
// openings that choose the anchor, and the dismissal that hands the focus back after a keyboard open.
#include "orvane/components/context_menu.hpp"

#include <memory>
#include <utility>

#include "foundation/builder_setter.hpp"
#include "orvane/components/focus.hpp"
#include "orvane/components/measure.hpp"
#include "orvane/components/popover_placement.hpp"
#include "orvane/components/records.hpp"
#include "orvane/element_id.hpp"
#include "orvane/theme/provider.hpp"
#include "ui/window.hpp"

namespace orvane {

// The callbacks and content builders are optional: render() forwards each of them to the Menu just
// when it is set, so leaving one out keeps the menu's own rows and behaviour.
ORVANE_BUILDER_SETTER(ContextMenu, on_action, OnSelect, on_action)
ORVANE_BUILDER_SETTER(ContextMenu, on_open_change, MenuOpenChange, on_open_change)
ORVANE_BUILDER_SETTER(ContextMenu, item_content, ItemContent, item_content)
ORVANE_BUILDER_SETTER(ContextMenu, item_start_content, ItemStartContent, item_start_content)
ORVANE_BUILDER_SETTER(ContextMenu, is_disabled, bool, is_disabled)
ContextMenu&& ContextMenu::recipe(ui::SharedString name) && {
    f_.recipes.push_back(std::move(name));
    return std::move(*this);
}

namespace {

// The focus holder to give the focus back to after a keyboard opening.
using RestoreCell = std::shared_ptr<std::optional<ui::FocusHandle>>;

// What the area's listeners and the dismissal share.
struct ContextState {
    // The value of `open` in the frame these listeners were built for. Listeners hold the state
    // through a pointer to const, so it does not follow later changes; render() builds a new state
    // instead.
    bool rendered_open = false;
    ui::Handle<bool> open;
    // Rectangle the menu is placed against: the pointer position or the area's corner, both with
    // zero size, or the bounds of the focused element.
    util::BoundsCell anchor;
    // Last bounds recorded by the probe in render(). Empty until the probe has run, a case the key
    // listener checks for.
    util::BoundsCell area;
    ui::Handle<std::optional<OpenFocus>> focus_first;
    ui::FocusHandle area_focus;
    // Filled by a keyboard open and emptied by a pointer open, so a dismissal hands the focus back
    // after the first and leaves it alone after the second.
    RestoreCell restore;
    MenuOpenChange on_open_change;

    // The slot is written before the callback runs, so code reached from the callback already
    // reads the new value. The callback is called through a local copy, which stays alive for the
    // whole call whatever happens to the state meanwhile.
    void set_open(bool value, ui::Window& window, ui::App& app) const {
        open.update(app, [&](bool& v, ui::Context<bool>& cx) {
            v = value;
            cx.notify();
        });
        if (on_open_change) {
            const MenuOpenChange report = on_open_change;
            report(value, window, app);
        }
    }
    // Anchor, saved focus and strategy are stored before the flag flips, because the frame that
    // shows the menu reads them. Storing `saved` even when it is nullopt drops a handle left by an
    // earlier keyboard open that ended through the focus leaving, which does not empty the cell.
    void open_with(ui::Bounds at, OpenFocus strategy, std::optional<ui::FocusHandle> saved, ui::Window& window,
                   ui::App& app) const {
        *anchor = at;
        *restore = std::move(saved);
        focus_first.update(app, [&](std::optional<OpenFocus>& v) { v = strategy; });
        set_open(true, window, app);
    }
};
using StatePtr = std::shared_ptr<const ContextState>;

// Strictly overlapping on both axes: rectangles that only touch do not overlap.
bool overlaps(const ui::Bounds& a, const ui::Bounds& b) {
    // On one axis, 0 to 10 against 10 to 20 gives 0 < 20 but not 10 < 10, so no overlap. A
    // zero-width rectangle at 5 against 0 to 10 does overlap: 5 < 10 and 0 < 5.
    return a.origin.x < b.origin.x + b.size.width && b.origin.x < a.origin.x + a.size.width &&
           a.origin.y < b.origin.y + b.size.height && b.origin.y < a.origin.y + a.size.height;
}

bool opens_menu(std::string_view key, const ui::Modifiers& m) {
    // Shift separates the two ways in: the menu key opens without it, F10 opens with it, and the
    // other pairings are left to whoever else listens.
    if (m.control || m.alt || m.platform || m.function) return false;
    if (key == "contextmenu" || key == "menu") return !m.shift;
    return key == "f10" && m.shift;
}

ui::Div area_listeners(ui::Div area, const StatePtr& st) {
    return std::move(area)
        .on_mouse_down(ui::MouseButton::Left,
                       [st](const ui::MouseDownEvent&, ui::Window& w, ui::App&) {
                           // If something inside the area already has the focus, a press leaves it
                           // there; taking it would pull the focus out of a control in the
                           // content.
                           if (!st->area_focus.contains_focused(w)) st->area_focus.focus(w);
                       })
        .on_key_down([st](const ui::KeyDownEvent& e, ui::Window& w, ui::App& app) {
            if (st->rendered_open || !opens_menu(e.keystroke.key.view(), e.keystroke.modifiers)) return;
            if (!*st->area) return;
            const ui::Bounds area = **st->area;
            // Starts as a point at the area's origin and stays so when no focused bounds are known
            // or they do not overlap the area, as when the focused element is scrolled out of
            // view.
            ui::Bounds at{area.origin, {0, 0}};
            if (const std::optional<ui::Bounds> focused = util::focused_bounds(w, app); focused && overlaps(*focused, area))
                at = *focused;
            // The focus holder is read now, while it is still the old one: the menu takes the
            // focus when it renders.
            st->open_with(at, OpenFocus::First, w.focused(), w, app);
            w.stop_propagation();
        })
        .on_mouse_down(ui::MouseButton::Right, [st](const ui::MouseDownEvent& e, ui::Window& w, ui::App& app) {
            st->open_with(ui::Bounds{e.position, {0, 0}}, OpenFocus::None, std::nullopt, w, app);
            w.stop_propagation();
        });
}

}  // namespace

ui::AnyElement ContextMenu::render(ui::Window& window, ui::App& app) && {
    const ui::ElementId& id = f_.id;
    auto st = std::make_shared<ContextState>();
    st->open = util::flag_slot(window, id, "open");
    st->rendered_open = st->open.read(app);
    const auto [phase, token] =
        util::overlay_scope(window, app, element_id::scoped(id, "phase"), st->rendered_open, !ActiveTheme::reduce_motion(app));
    st->anchor = util::bounds_cell_slot(window, id, "anchor").read(app);
    st->focus_first = window.keyed_state<std::optional<OpenFocus>>(element_id::scoped(id, "focus-first"),
                                                                   [] { return std::optional<OpenFocus>(); });
    st->area_focus = util::focus_slot(window, id, "area-focus", false).read(app);
    st->area = util::bounds_cell_slot(window, id, "area-bounds").read(app);
    st->restore = util::state_slot<RestoreCell>(window, id, "restore-focus", std::make_shared<std::optional<ui::FocusHandle>>())
                      .read(app);
    st->on_open_change = f_.on_open_change;

    // A disabled area takes no focus either: the framework would focus a tracked area on a press.
    ui::Div area = ui::div().id(element_id::scoped(id, "area")).relative();
    if (!f_.is_disabled) area.track_focus(st->area_focus);
    area.child(std::move(f_.content));
    area.child(util::record_probe([cell = st->area](ui::Bounds b) { *cell = b; }));
    if (!f_.is_disabled) area = area_listeners(std::move(area), st);

    ui::Div root = ui::div().relative().child(std::move(area));
    // The focus leaving closes the open menu where the focus went (see Dropdown).
    if (phase != OverlayPhase::Closed) {
        // This close leaves the saved focus unused: the focus has already moved somewhere else,
        // and handing it back would undo that move.
        const util::FocusLeave blur = util::on_focus_leave(
            window, app, id, phase == OverlayPhase::Open, [st](ui::Window& w, ui::App& app) { st->set_open(false, w, app); });
        root.track_focus(blur.focus_handle());
        Menu menu = Menu(element_id::scoped(id, "menu"), std::move(f_.items))
                        .focus_first(st->focus_first)
                        .exiting(phase == OverlayPhase::Exiting)
                        .disabled_keys(f_.disabled_keys)
                        .overlay_token(token)
                        .panel_debug_label("context-menu")
                        .on_dismiss([st, blur](bool, ui::Window& w, ui::App& app) {
                            // The watch is consumed before the focus moves below, so that move
                            // does not count as the focus leaving and report a second close.
                            blur.consume(app);
                            st->set_open(false, w, app);
                            // Emptying the cell in the same step as reading it means a saved
                            // handle is used for one dismissal at most.
                            std::optional<ui::FocusHandle> saved = std::exchange(*st->restore, std::nullopt);
                            if (saved) saved->focus(w);
                        });
        for (ui::SharedString& name : f_.recipes) menu = std::move(menu).recipe(std::move(name));
        if (f_.item_content) menu = std::move(menu).item_content(f_.item_content);
        if (f_.item_start_content) menu = std::move(menu).item_start_content(f_.item_start_content);
        if (f_.on_action) menu = std::move(menu).on_action(f_.on_action);
        root.child(util::floating(ui::AnyElement(popover::popover_with_resolved_placement(
            st->anchor, Placement::BottomStart, 0, std::nullopt, std::move(menu).render(window, app)))));
    }
    return root;
}

#undef ORVANE_BUILDER_SETTER
#undef ORVANE_BUILDER_SETTER_PAIR

}  // namespace orvane
