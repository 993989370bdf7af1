// The dropdown: the caller's trigger in a focusable, measured wrapper, the open flag and selection
// (the caller's or its own), the trigger's press, key and long-press listeners, and the menu placed
// against the trigger while its overlay phase is not closed.
#include <chrono>
#include <utility>

#include "foundation/builder_setter.hpp"
#include "foundation/trigger_stop.hpp"
#include "menu_panel.hpp"
#include "orvane/components/dropdown.hpp"
#include "orvane/components/focus.hpp"
#include "orvane/components/interaction.hpp"
#include "orvane/components/popover_placement.hpp"
#include "orvane/components/records.hpp"
#include "orvane/components/selection.hpp"
#include "orvane/components/state.hpp"
#include "orvane/element_id.hpp"
#include "orvane/theme/provider.hpp"
#include "ui/task.hpp"
#include "ui/window.hpp"

namespace orvane {

// An `is_open` value makes the open flag the caller's. With nullopt, render() keeps a flag of its
// own, starting from default_open.
Dropdown::Dropdown(ui::ElementId id, ui::AnyElement trigger, std::vector<MenuItem> items, std::optional<bool> is_open) {
    f_.id = std::move(id);
    f_.trigger = std::move(trigger);
    f_.items = std::move(items);
    f_.is_open = is_open;
}
Dropdown& Dropdown::operator=(Dropdown&&) noexcept = default;
Dropdown::~Dropdown() = default;

ORVANE_BUILDER_SETTER(Dropdown, id, ui::ElementId, id)
ORVANE_BUILDER_SETTER(Dropdown, on_open_change, MenuOpenChange, on_open_change)
ORVANE_BUILDER_SETTER(Dropdown, default_open, bool, default_open)
ORVANE_BUILDER_SETTER(Dropdown, trigger, DropdownTrigger, trigger_kind)
ORVANE_BUILDER_SETTER(Dropdown, indicator, IndicatorKind, indicator)
ORVANE_BUILDER_SETTER(Dropdown, row_hover_bg, ui::Hsla, row_hover_bg)
ORVANE_BUILDER_SETTER(Dropdown, radius, float, radius)
ORVANE_BUILDER_SETTER(Dropdown, item_content, ItemContent, item_content)
ORVANE_BUILDER_SETTER(Dropdown, indicator_content, ItemIndicatorContent, indicator_content)
ORVANE_BUILDER_SETTER(Dropdown, item_start_content, ItemStartContent, item_start_content)
ORVANE_BUILDER_SETTER(Dropdown, selection_mode, SelectionMode, selection_mode)
ORVANE_BUILDER_SETTER(Dropdown, disallow_empty_selection, bool, disallow_empty_selection)
ORVANE_BUILDER_SETTER(Dropdown, on_selection_change, OnSelectionChange, on_selection_change)
ORVANE_BUILDER_SETTER(Dropdown, on_action, OnSelect, on_action)
ORVANE_BUILDER_SETTER(Dropdown, placement, DropdownPlacement, placement)

Dropdown&& Dropdown::is_open(bool open) && {
    // Presence matters here, not just the value: is_open(false) is a caller-controlled dropdown
    // that is closed, while an unset flag leaves the dropdown to open itself.
    f_.is_open = open;
    return std::move(*this);
}
Dropdown&& Dropdown::recipe(ui::SharedString name) && {
    f_.recipes.push_back(std::move(name));
    return std::move(*this);
}

namespace menu {

// A long press in progress: held until its release or a newer press voids its generation.
struct LongPressHold {
    // True from the left press until the release or until the timer has opened the menu, whichever
    // comes first.
    bool held = false;
    // Raised by each press and left alone by a release. With press, release and press again inside
    // the delay, the first timer carries 1 while the slot says 2, so it does nothing and the
    // second press gets its full delay.
    std::uint64_t generation = 0;
};

namespace {

using FocusFirst = ui::Handle<std::optional<OpenFocus>>;

// What the trigger listeners, the long-press task and the dismissal relay share.
struct Opener {
    // The flag as drawn in the frame the listeners belong to, used to ignore keys while open and
    // to work out what a click toggles to.
    bool rendered_open = false;
    // Empty when the caller controls the flag. set() then stores nothing and just reports, and the
    // menu changes once the caller passes the new value back in.
    std::optional<ui::Handle<bool>> own;
    MenuOpenChange on_open_change;
    FocusFirst focus_first;
    ui::FocusHandle trigger_focus;

    // Stores first and reports second, so a callback that leads back to the slot finds the new
    // value. The local copy keeps the callable alive while it runs.
    void set(bool open, ui::Window& window, ui::App& app) const {
        if (own)
            own->update(app, [&](bool& v, ui::Context<bool>& cx) {
                v = open;
                cx.notify();
            });
        if (on_open_change) {
            const MenuOpenChange report = on_open_change;
            report(open, window, app);
        }
    }
    // Leaves the opening strategy for the menu, whose next render reads it, seats the cursor by it
    // and clears the slot. It has to be in place before set(true), or the opening frame finds no
    // strategy and treats the opening as one without a keyboard.
    void leave(OpenFocus strategy, ui::App& app) const {
        focus_first.update(app, [&](std::optional<OpenFocus>& v) { v = strategy; });
    }
};
using OpenerPtr = std::shared_ptr<const Opener>;

// Clean: Control, Shift and the platform key released.
bool clean(const ui::Modifiers& m) { return !m.control && !m.shift && !m.platform; }

// Alt rules out Enter and Space but not the arrows: Alt+Down still opens at the first row and
// Alt+Up at the last, while Alt+Enter gives no strategy and the key goes on untouched.
std::optional<OpenFocus> press_key_strategy(std::string_view key, const ui::Modifiers& m) {
    if (!clean(m)) return std::nullopt;
    if ((key == "enter" || key == "space") && !m.alt) return OpenFocus::First;
    if (key == "down") return OpenFocus::First;
    if (key == "up") return OpenFocus::Last;
    return std::nullopt;
}

std::optional<OpenFocus> long_press_key_strategy(std::string_view key, const ui::Modifiers& m) {
    // Here Alt is required. On a long-press trigger a plain Enter, Space or arrow is not an
    // opening key and remains the trigger's own.
    if (!clean(m) || !m.alt) return std::nullopt;
    if (key == "enter" || key == "space" || key == "down") return OpenFocus::First;
    if (key == "up") return OpenFocus::Last;
    return std::nullopt;
}

// The parameters are taken by value because the coroutine lives on after the listener that spawned
// it has returned; references to that listener's locals would dangle past the co_await. The hold
// is a weak handle, so a waiting timer does not keep the slot alive.
ui::Task<void> await_long_press(ui::AsyncApp cx, ui::WindowHandle window, ui::WeakHandle<LongPressHold> hold,
                                std::uint64_t generation, std::uint64_t ms, OpenerPtr opener) {
    auto timer = cx.timer(std::chrono::duration<double, std::milli>(static_cast<double>(ms)));
    co_await timer;
    (void)cx.update_window(window, [&](ui::Window& w, ui::App& app) {
        const std::optional<ui::Handle<LongPressHold>> slot = hold.upgrade();
        // The slot may be gone by the time the timer ends, and then there is no trigger left to
        // open for.
        if (!slot) return;
        const LongPressHold h = slot->read(app);
        // An early release shows up as held being false. A release followed by a new press shows
        // up as held being true with a higher generation. Both tests are needed, since either case
        // alone slips past the other.
        if (!h.held || h.generation != generation) return;
        // The hold ends as it fires, so the release that follows finds nothing to update.
        slot->update(app, [](LongPressHold& v) { v.held = false; });
        opener->set(true, w, app);
    });
}

ui::Div key_listener(ui::Div wrapper, const OpenerPtr& opener, bool long_press) {
    return std::move(wrapper).on_key_down([opener, long_press](const ui::KeyDownEvent& e, ui::Window& w, ui::App& app) {
        // With the menu drawn open, keys are left for the menu, and an arrow does not reopen it or
        // reset its cursor strategy.
        if (opener->rendered_open) return;
        const std::string_view key = e.keystroke.key.view();
        // A null strategy means the key is not an opening key for this kind of trigger; the
        // listener then returns without stopping it.
        const std::optional<OpenFocus> strategy = long_press ? long_press_key_strategy(key, e.keystroke.modifiers)
                                                             : press_key_strategy(key, e.keystroke.modifiers);
        if (!strategy) return;
        opener->leave(*strategy, app);
        opener->set(true, w, app);
        // The key opened the menu: its release must not activate the trigger as well.
        w.prevent_default();
        w.stop_propagation();
    });
}

ui::Div press_listeners(ui::Div wrapper, const OpenerPtr& opener) {
    return key_listener(std::move(wrapper), opener, false)
        .on_click([opener](const ui::ClickEvent& e, ui::Window& w, ui::App& app) {
            // A click made by the keyboard asks for the first row; a pointer click asks for no
            // row, so the menu opens without a seated cursor.
            opener->leave(e.is_keyboard() ? OpenFocus::First : OpenFocus::None, app);
            // Toggles against the drawn flag. For a controlled dropdown this is a request: the
            // callback gets the opposite of what is shown, and nothing changes until the caller
            // renders with it.
            opener->set(!opener->rendered_open, w, app);
        });
}

// A left press starts a hold of a new generation; its release, anywhere, ends it.
ui::Div long_press_listeners(ui::Div wrapper, const OpenerPtr& opener, ui::Handle<LongPressHold> hold) {
    // Attached for releases both on the trigger and outside it, so dragging off before letting go
    // also cancels. The read first avoids an update for a release that ends no hold.
    const auto release = [hold](const ui::MouseUpEvent&, ui::Window&, ui::App& app) {
        if (hold.read(app).held) hold.update(app, [](LongPressHold& v) { v.held = false; });
    };
    return key_listener(std::move(wrapper), opener, true)
        .on_mouse_down(ui::MouseButton::Left,
                       [opener, hold](const ui::MouseDownEvent&, ui::Window& w, ui::App& app) {
                           // Set at the press, not when the timer fires: a long press is a pointer
                           // opening and seats no row.
                           opener->leave(OpenFocus::None, app);
                           std::uint64_t generation = 0;
                           // Marking the hold and taking its number happen in one update, so the
                           // timer started below carries the number of this very press.
                           hold.update(app, [&](LongPressHold& v) {
                               v.held = true;
                               generation = ++v.generation;
                           });
                           const std::uint64_t ms = ActiveTheme::layout(app).long_press_ms;
                           // The task is detached and nothing cancels it. A timer that is out of
                           // date runs to its end and is turned away by the held and generation
                           // checks.
                           app.spawn(await_long_press, w.handle(), hold.downgrade(), generation, ms, opener)
                               .detach(app.executor());
                       })
        .on_mouse_up(ui::MouseButton::Left, release)
        .on_mouse_up_out(ui::MouseButton::Left, release);
}

}  // namespace
}  // namespace menu

ui::AnyElement Dropdown::render(ui::Window& window, ui::App& app) && {
    using namespace menu;
    const util::Sx sx = std::move(sx_slot());
    const ui::ElementId& id = f_.id;
    const auto [open, own_open] = util::controlled<bool>(window, app, element_id::scoped(id, "open"), f_.is_open,
                                                        f_.default_open);
    std::optional<MenuKeys> controlled_keys;
    // The separate flag tells a controlled but empty selection from one the caller did not set;
    // the key list alone looks the same in both cases.
    if (f_.selection_is_controlled) controlled_keys = f_.selected_keys;
    const auto [selection, own_selection] = util::controlled<MenuKeys>(
        window, app, element_id::scoped(id, "selected"), std::move(controlled_keys), f_.default_selected_keys);
    const auto [phase, token] =
        util::overlay_scope(window, app, element_id::scoped(id, "phase"), open, !ActiveTheme::reduce_motion(app));
    const FocusFirst focus_first = window.keyed_state<std::optional<OpenFocus>>(
        element_id::scoped(id, "focus-first"), [] { return std::optional<OpenFocus>(); });
    const auto hold = window.keyed_state<LongPressHold>(element_id::scoped(id, "holding"), [] { return LongPressHold{}; });
    // The handle comes from a keyed slot, so a later frame gets the same one and the dismissal can
    // return the focus to a trigger rendered anew.
    const ui::FocusHandle trigger_focus = util::focus_slot(window, id, "trigger-focus", false).read(app);
    const util::BoundsCell anchor = util::bounds_cell_slot(window, id, "anchor-bounds").read(app);

    // A new opener is built for each render and shared by that frame's listeners, so they agree on
    // one drawn flag and one set of callbacks.
    auto opener = std::make_shared<Opener>(Opener{open, own_open, f_.on_open_change, focus_first, trigger_focus});
    // A controlled flag without a callback has nobody to receive a request to open or close. Such
    // a dropdown gets no trigger listeners, no focus watch and no dismissal; it shows what the
    // caller passes.
    const bool listens = f_.on_open_change || own_open;
    ui::Div wrapper = ui::div().id(element_id::scoped(id, "trigger")).track_focus(trigger_focus);
    wrapper = util::cursor_interactive(std::move(wrapper), app);
    if (listens)
        wrapper = f_.trigger_kind == DropdownTrigger::LongPress ? long_press_listeners(std::move(wrapper), opener, hold)
                                                                : press_listeners(std::move(wrapper), opener);
    wrapper.child(std::move(f_.trigger));
    util::trigger_stop(wrapper, trigger_focus, std::nullopt, open, window, app);

    ui::Div root = ui::div().relative().flex().flex_col().gap(ui::px(4)).items_start();
    // The focus leaving for good (a press elsewhere) closes the menu where the focus went: left open, it
    // would show its cursor ring beside the focused control, and no key would reach its Escape. A closed
    // menu needs no watch.
    std::optional<util::FocusLeave> blur;
    if (listens && phase != OverlayPhase::Closed) {
        // The close callback does not focus the trigger, unlike the dismissal below: the focus has
        // already gone to another control and stays there.
        blur = util::on_focus_leave(window, app, id, phase == OverlayPhase::Open,
                                    [opener](ui::Window& w, ui::App& app) { opener->set(false, w, app); });
        root.track_focus(blur->focus_handle());
    }
    // The measured wrapper writes its bounds into `anchor`, the same cell the popover below is
    // placed against.
    root.child(PopoverTriggerMeasure(std::move(wrapper), anchor));
    if (phase != OverlayPhase::Closed) {
        Menu menu = Menu(element_id::scoped(id, "menu"), std::move(f_.items))
                        .dropdown_composition()
                        .focus_first(focus_first)
                        .exiting(phase == OverlayPhase::Exiting)
                        .selection_mode(f_.selection_mode)
                        .selected_keys(selection)
                        .disallow_empty_selection(f_.disallow_empty_selection)
                        .disabled_keys(f_.disabled_keys)
                        .indicator(f_.indicator)
                        .overlay_token(token)
                        .panel_debug_label("dropdown-menu");
        if (f_.item_content) menu = std::move(menu).item_content(f_.item_content);
        if (f_.indicator_content) menu = std::move(menu).indicator_content(f_.indicator_content);
        if (f_.item_start_content) menu = std::move(menu).item_start_content(f_.item_start_content);
        for (ui::SharedString& name : f_.recipes) menu = std::move(menu).recipe(std::move(name));
        if (f_.row_hover_bg) menu = std::move(menu).row_hover_bg(*f_.row_hover_bg);
        if (f_.radius) menu = std::move(menu).radius(*f_.radius);
        if (f_.on_action) menu = std::move(menu).on_action(f_.on_action);
        // Needed when there is an own slot to write, even if the caller wants no report; with
        // neither, no handler is set.
        if (f_.on_selection_change || own_selection)
            menu = std::move(menu).on_selection_change(
                [own = own_selection, report = f_.on_selection_change](const MenuKeys& keys, ui::Window& w, ui::App& app) {
                    // The own slot is written before the caller is told, so a callback that
                    // triggers a render sees the new selection.
                    if (own) selection::write_keys(*own, keys, app);
                    if (report) {
                        const OnSelectionChange call = report;
                        call(keys, w, app);
                    }
                });
        if (listens)
            // Every close gives the focus back to the trigger, a keyboard pick's too; the focus then
            // leaving with a Tab closes nothing twice.
            menu = std::move(menu).on_dismiss([opener, blur](bool, ui::Window& w, ui::App& app) {
                if (blur) blur->consume(app);
                // Closing precedes the focus move, so the caller hears of the close before the
                // trigger regains the focus.
                opener->set(false, w, app);
                util::focus_trigger(opener->trigger_focus, w);
            });
        // The popover is a child of the root, beside the measured trigger and not inside it, so a
        // press in the menu does not pass through the trigger's listeners.
        root.child(util::floating(
            ui::AnyElement(popover::scrollable_popover(anchor, f_.placement, std::move(menu).render(window, app)))));
    }
    return util::apply_sx(std::move(root), sx);
}

#undef ORVANE_BUILDER_SETTER
#undef ORVANE_BUILDER_SETTER_PAIR

}  // namespace orvane
