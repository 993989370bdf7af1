/*
 * Lays controls out in a row or column and treats them as one keyboard group: arrows move within
 * the bar, Tab leaves it, and returning restores the control that last had focus. Each bar
 * registers a focus scope in a per-window list, which is how a bar finds out that it sits inside
 * another. A nested bar gives up its own key handling and focus memory to the enclosing one.
 * `render` therefore registers the scope before it tracks focus.
 */
#include "orvane/components/toolbar.hpp"

#include <algorithm>

#include "foundation/builder_setter.hpp"
#include "foundation/library_key.hpp"
#include "orvane/components/a11y.hpp"
#include "orvane/components/focus.hpp"
#include "orvane/components/focus_visible.hpp"
#include "orvane/components/separator.hpp"
#include "orvane/element_id.hpp"
#include "orvane/theme/metrics.hpp"
#include "orvane/theme/provider.hpp"
#include "orvane/theme/theme.hpp"
#include "ui/window.hpp"

namespace orvane {

Toolbar::~Toolbar() = default;
Toolbar& Toolbar::operator=(Toolbar&&) noexcept = default;

ORVANE_BUILDER_SETTER(Toolbar, orientation, Orientation, orientation)
ORVANE_BUILDER_SETTER(Toolbar, is_attached, bool, is_attached)
ORVANE_BUILDER_SETTER(Toolbar, full_width, bool, full_width)
Toolbar&& Toolbar::id(ui::ElementId id) && {
    f_.id = std::move(id);
    return std::move(*this);
}
Toolbar&& Toolbar::gap(float px) && {
    f_.gap = px;
    return std::move(*this);
}
Toolbar&& Toolbar::size(Size size) && {
    f_.size = size;
    return std::move(*this);
}
Toolbar&& Toolbar::label(ui::SharedString text) && {
    f_.label = std::move(text);
    return std::move(*this);
}
Toolbar&& Toolbar::separator() && {
    // The orientation is read now: a later `orientation` call leaves this divider as it is.
    const Orientation crossing = f_.orientation.is_horizontal() ? Orientation::Vertical : Orientation::Horizontal;
    f_.children.emplace_back(ui::AnyElement(Separator().orientation(crossing).in_toolbar(true, library_key())));
    return std::move(*this);
}
// Appends to what is already there, so repeated calls and dividers keep the order in which they
// were added.
Toolbar&& Toolbar::children(std::vector<ui::AnyElement> elements) && {
    for (ui::AnyElement& e : elements) f_.children.emplace_back(std::move(e));
    return std::move(*this);
}

// Registers the bar's scope for this window and returns whether a different registered bar
// contains it. `render` and `toolbar_key` both call it, so the answer used for a key reflects the
// bars known at that moment and not at the last render.
bool sync_toolbar_scope(const ui::FocusHandle& scope, ui::Window& window, ui::App& app) {
    // Changed only when a toolbar comes or goes: every change of a global redraws every window.
    const auto& known = app.default_global<ToolbarScopes>().per_window;
    const auto it = known.find(window.id());
    // The list holds weak handles, so it does not keep a vanished toolbar's scope alive; dead
    // entries are dropped at the next update.
    const auto stale = [](const ui::WeakFocusHandle& w) { return !w.upgrade(); };
    const auto same = [&](const ui::WeakFocusHandle& w) { return w.id() == scope.id(); };
    if (it == known.end() || std::any_of(it->second.begin(), it->second.end(), stale) ||
        std::none_of(it->second.begin(), it->second.end(), same)) {
        app.update_global<ToolbarScopes>([&](ToolbarScopes& scopes, ui::App&) {
            auto& list = scopes.per_window[window.id()];
            std::erase_if(list, stale);
            // Checked again because the update may run only to remove stale entries, and pushing
            // without the test would then list this scope twice.
            if (std::none_of(list.begin(), list.end(), same)) list.push_back(scope.downgrade());
        });
    }
    // Looked up afresh because the update may have changed the list. The entry must exist by now:
    // either it was found above or the update created it.
    const auto& list = app.global<ToolbarScopes>().per_window.at(window.id());
    return std::any_of(list.begin(), list.end(), [&](const ui::WeakFocusHandle& w) {
        return w.id() != scope.id() && window.focus_contains(w.id(), scope.id());
    });
}

namespace {

// The base key for bars without an id; an id gives a bar keys of its own. It is static because
// `render` holds it by reference.
const ui::ElementId& shared_base() {
    static const ui::ElementId base("toolbar-focus");
    return base;
}

// Follows the focus in and out of the bar: re-entry goes back to the control it left from.
void track_focus_edge(const ui::FocusHandle& scope, const ui::Handle<ToolbarFocusEdge>& slot, ui::Window& window,
                      ui::App& app) {
    // Say the user leaves from button B: `child` moves to `last_focused` and `inside` becomes
    // false. When focus next enters at A, B is taken out of `last_focused` and focused instead,
    // provided it is still inside the bar.
    ToolbarFocusEdge next = slot.read(app);
    if (scope.contains_focused(window)) {
        if (!next.inside) {
            const auto last = std::exchange(next.last_focused, std::nullopt);
            if (last && scope.contains(*last, window)) window.focus(*last);
        }
        // Read after the possible refocus, so that the restored control is the one remembered.
        next.child = window.focused();
        next.inside = true;
    } else if (next.inside) {
        next.last_focused = std::exchange(next.child, std::nullopt);
        next.inside = false;
    }
    // The slot notifies on every write: an unconditional one would render forever.
    if (next != slot.read(app))
        slot.update(app, [&](ToolbarFocusEdge& e, ui::Context<ToolbarFocusEdge>& cx) {
            e = std::move(next);
            cx.notify();
        });
}

// The arrows walk the bar's own stops and never leave it, nor wrap at the window's ends.
void walk_arrow(const ui::FocusHandle& scope, bool forward, ui::Window& window) {
    window.move_focus({.forward = forward, .wrap = false, .within = scope.id()});
}

// Tab leaves the bar for the next stop outside it. With none that way the walk still passes the
// bar's remaining controls and ends on the window's last stop (Shift+Tab: its first); it never wraps.
void leave_by_tab(const ui::FocusHandle& scope, bool backward, ui::Window& window) {
    const ui::TabRule out{.forward = !backward, .wrap = false, .outside = scope.id()};
    if (window.move_focus(out) != ui::TabStep::None) return;
    // Caps the walk at 256 steps. From the second of five controls, three steps reach the fifth,
    // and the next call no longer answers `Moved`, which ends the loop.
    constexpr int MAX_STEPS = 256;
    const ui::TabRule along{.forward = !backward, .wrap = false, .within = scope.id()};
    for (int i = 0; i < MAX_STEPS && window.move_focus(along) == ui::TabStep::Moved; ++i) {
    }
}

void toolbar_key(const ui::FocusHandle& scope, Orientation orientation, const ui::KeyDownEvent& e, ui::Window& window,
                 ui::App& app) {
    // A nested bar leaves its keys to the enclosing one, which walks these controls as its own.
    if (sync_toolbar_scope(scope, window, app)) return;
    const std::string_view key = e.keystroke.key;
    const bool horizontal = orientation.is_horizontal();
    // Only arrows along the bar's own axis are handled. In a vertical bar, left and right match
    // neither name and travel on to other listeners.
    const std::string_view forward = horizontal ? "right" : "down", backward = horizontal ? "left" : "up";
    if (key == forward || key == backward) {
        window.stop_propagation();
        walk_arrow(scope, key == forward, window);
    } else if (key == "tab") {
        // This branch consumes the Tab, so it also turns the visible focus state on before moving.
        window.stop_propagation();
        util::set_focus_visible(true, app);
        leave_by_tab(scope, e.keystroke.modifiers.shift, window);
    }
}

ui::Div attached_surface(ui::Div root, ui::App& app) {
    const ThemeColors& colors = ActiveTheme::colors(app);
    const auto& layout = ActiveTheme::layout(app);
    root.p(ui::px(4)).rounded(util::control_radius(app)).bg(colors.surface.background).shadow(layout.overlay_shadow);
    if (layout.overlay_hairline) root.border(layout.border_width).border_color(*layout.overlay_hairline);
    return root;
}

}  // namespace

ui::AnyElement Toolbar::render(ui::Window& window, ui::App& app) && {
    const float gap = f_.gap.value_or(8.0f);
    const ui::ElementId& base = f_.id ? *f_.id : shared_base();
    // The window keeps the handle, so every frame of the bar uses the same scope. It is no tab
    // stop itself; only the controls inside it are.
    const ui::FocusHandle scope = window.keyed_state<ui::FocusHandle>(element_id::scoped(base, "scope"), [&] {
        return window.focus_handle().tab_stop(false);
    }).read(app);
    const auto edge = window.keyed_state<ToolbarFocusEdge>(element_id::scoped(base, "edge"), [] { return ToolbarFocusEdge{}; });
    const bool nested = sync_toolbar_scope(scope, window, app);
    // Only the outermost bar remembers focus. If a nested one did too, both could try to restore a
    // control on the same entry.
    if (!nested) track_focus_edge(scope, edge, window, app);

    ui::Div root = ui::div().key_context("Toolbar").flex().gap(ui::px(gap));
    if (f_.orientation.is_horizontal()) root.flex_row().items_center();
    else root.flex_col().items_start().content_start().justify_start();
    if (f_.is_attached) root = attached_surface(std::move(root), app);

    const Orientation orientation = f_.orientation;
    root.track_focus(scope).on_key_down([scope, orientation](const ui::KeyDownEvent& e, ui::Window& w, ui::App& app) {
        toolbar_key(scope, orientation, e, w, app);
    });
    root = util::record_focus_bounds(std::move(root), scope, window, app);

    // Sized children are built here with the final size, so `size` may be called before or after
    // they are added. A divider, by contrast, fixes its direction when it is added.
    for (ToolbarChild& child : f_.children) {
        if (auto* element = std::get_if<ui::AnyElement>(&child)) root.child(std::move(*element));
        else root.child(std::get<SizedChild>(child)(f_.size));
    }
    if (f_.full_width) root.w_full();
    root = util::apply_sx(std::move(root), sx_slot());

    // Role, label and orientation are published only for a bar with an id. A nested bar reports
    // itself as a plain group, since the outer one is the toolbar that answers the keys.
    if (f_.id) {
        root.id(*f_.id);
        ui::AccessProps& access = root.accessibility();
        access.role = nested ? ui::Role::Group : ui::Role::Toolbar;
        access.name = f_.label;
        access.orientation = f_.orientation.is_horizontal() ? ui::AccessOrientation::Horizontal : ui::AccessOrientation::Vertical;
    }
    return root;
}

}  // namespace orvane

#undef ORVANE_BUILDER_SETTER
#undef ORVANE_BUILDER_SETTER_PAIR
