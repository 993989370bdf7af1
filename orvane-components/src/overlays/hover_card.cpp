#include "orvane/components/hover_card.hpp"

#include "foundation/builder_setter.hpp"
#include "foundation/trigger_stop.hpp"

#include <chrono>
#include <memory>
#include <new>
#include <span>

#include "orvane/components/a11y.hpp"
#include "orvane/components/anim.hpp"
#include "orvane/components/dismiss.hpp"
#include "orvane/components/focus_visible.hpp"
#include "orvane/components/overlay.hpp"
#include "orvane/components/popover_placement.hpp"
#include "orvane/components/records.hpp"
#include "orvane/components/state.hpp"
#include "orvane/components/tooltip_geometry.hpp"
#include "orvane/element_id.hpp"
#include "orvane/theme/provider.hpp"
#include "ui/task.hpp"
#include "ui/window.hpp"

namespace orvane {

HoverCard& HoverCard::operator=(HoverCard&&) noexcept = default;
HoverCard::~HoverCard() = default;

ORVANE_BUILDER_SETTER(HoverCard, label, ui::SharedString, label)
ORVANE_BUILDER_SETTER(HoverCard, content, HoverCardContent, content)
ORVANE_BUILDER_SETTER(HoverCard, open_delay, std::uint64_t, open_delay)
ORVANE_BUILDER_SETTER(HoverCard, close_delay, std::uint64_t, close_delay)
ORVANE_BUILDER_SETTER(HoverCard, on_open_change, OnOpenChange, on_open_change)
ORVANE_BUILDER_SETTER(HoverCard, is_open, bool, is_open)
ORVANE_BUILDER_SETTER(HoverCard, default_open, bool, default_open)
ORVANE_BUILDER_SETTER(HoverCard, is_disabled, bool, is_disabled)
ORVANE_BUILDER_SETTER(HoverCard, placement, Placement, placement)
ORVANE_BUILDER_SETTER(HoverCard, offset, float, offset)
ORVANE_BUILDER_SETTER(HoverCard, width, float, width)
ORVANE_BUILDER_SETTER(HoverCard, radius, float, radius)

namespace {

constexpr std::uint64_t EXIT_MS = 100;

// What listeners and tasks capture to change the open flag: built anew at every render.
struct OpenSetter {
    std::optional<ui::Handle<bool>> slot;  // none while the caller controls the flag
    OnOpenChange on_open_change;
    bool seen = false;  // the flag this render showed

    // The only place the flag changes; the callback hears exactly the requests that differ from it.
    void set(bool open, ui::Window& window, ui::App& app) const {
        if (slot) {
            if (slot->read(app) == open) return;
            slot->update(app, [&](bool& stored, ui::Context<bool>& cx) {
                stored = open;
                cx.notify();
            });
        } else if (open == seen) {
            return;
        }
        if (on_open_change) on_open_change(open, window, app);
    }
};

ui::Task<void> run_delayed_request(ui::AsyncApp cx, ui::WeakHandle<HoverCardState> weak, OpenSetter setter,
                                   ui::WindowHandle window, std::uint64_t ms, std::uint64_t generation, bool open) {
    auto timer = cx.timer(std::chrono::duration<double, std::milli>(static_cast<double>(ms)));
    co_await timer;
    (void)window.update([&](ui::Window& w, ui::App& app) {
        const auto state = weak.upgrade();
        if (!state) return;
        const HoverCardState& s = state->read(app);
        if (s.generation != generation) return;
        // A close waits for the pointer to have left both the trigger and the card.
        if (open || (!s.trigger_hovered && !s.card_hovered)) setter.set(open, w, app);
    });
}

std::uint64_t bump(const ui::Handle<HoverCardState>& state, ui::App& app) {
    return state.update(app, [](HoverCardState& s) { return ++s.generation; });
}

// Every request goes through here: a newer one voids an older pending one.
void schedule_open(const ui::Handle<HoverCardState>& state, const OpenSetter& setter, bool open, std::uint64_t delay,
                   ui::Window& window, ui::App& app) {
    const std::uint64_t generation = bump(state, app);
    if (delay == 0) {
        setter.set(open, window, app);
        return;
    }
    app.spawn(run_delayed_request, state.downgrade(), setter, window.handle(), delay, generation, open)
        .detach(app.executor());
}

// Keyboard focus opens at once, pointer focus does nothing, and focus leaving closes at once unless
// the pointer still rests on the trigger or the card.
void focus_step(const ui::Handle<HoverCardState>& state, const OpenSetter& setter, bool focus_held,
                ui::Window& window, ui::App& app) {
    if (state.read(app).was_focused == focus_held) return;
    state.update(app, [&](HoverCardState& s) { s.was_focused = focus_held; });
    const bool keyboard = focus_held && util::focus_visible(app);
    window.defer([state, setter, keyboard, focus_held](ui::Window& w, ui::App& app) {
        if (keyboard) {
            schedule_open(state, setter, true, 0, w, app);
        } else if (!focus_held) {
            const HoverCardState& s = state.read(app);
            if (!s.trigger_hovered && !s.card_hovered) schedule_open(state, setter, false, 0, w, app);
        }
    });
}

// The card's slide by side: toward the trigger from 4 px away.
ZoomBox card_zoom(float width, float radius, Placement placement) {
    ZoomBox zoom = ZoomBox::panel(hover_card::PADDING, radius).with_padding_x(hover_card::PADDING).sized(width);
    const auto [dx, dy] = entry_offset(placement);
    if (dx != 0) zoom.slide_x = dx;
    if (dy != 0) zoom.slide_y = dy;
    return zoom;
}

}  // namespace

ui::AnyElement HoverCard::render(ui::Window& window, ui::App& app) && {
    const ui::ElementId& id = f_.id;
    if (f_.is_disabled) return ui::div().id(id).flex().children(std::move(f_.children));

    const auto state = util::state_slot<HoverCardState>(window, id, "hover", HoverCardState{});
    auto [open, open_slot] =
        util::controlled<bool>(window, app, element_id::scoped(id, "open"), f_.is_open, f_.default_open);
    const OpenSetter setter{open_slot, f_.on_open_change, open};
    const util::BoundsCell bounds = util::bounds_cell_slot(window, id, "trigger-bounds").read(app);
    const ui::FocusHandle wrap_focus = util::focus_slot(window, id, "wrap-focus", false).read(app);
    focus_step(state, setter, wrap_focus.contains_focused(window), window, app);

    const auto [phase, token] =
        util::overlay_scope_with_exit(window, app, element_id::scoped(id, "phase"), open, true, EXIT_MS);
    const util::DismissHandler dismiss = [state, setter](ui::Window& w, ui::App& app) {
        bump(state, app);
        setter.set(false, w, app);
        return DismissResult::Handled;
    };
    // Escape reaches the card only while it is the topmost overlay, whichever path brings the key.
    util::capture_escape(token, util::when_topmost(token, dismiss), app);

    // A press on the trigger that closed the card goes no further: its click is swallowed on release.
    const auto swallow = util::flag_slot(window, id, "swallow-click");
    const util::DismissEventHandler press_outside = [dismiss, bounds, swallow](const ui::MouseDownEvent& e,
                                                                               ui::Window& w, ui::App& app) {
        if (*bounds && (*bounds)->contains(e.position))
            swallow.update(app, [](bool& s) { s = true; });
        return dismiss(w, app);
    };
    const std::uint64_t open_delay = f_.open_delay, close_delay = f_.close_delay;
    ui::Div wrapper =
        ui::div()
            .id(id)
            .track_focus(wrap_focus)
            .relative()
            .flex()
            .children(std::move(f_.children))
            .on_hover([state, setter, open_delay, close_delay](bool over, ui::Window& w, ui::App& app) {
                state.update(app, [&](HoverCardState& s) { s.trigger_hovered = over; });
                schedule_open(state, setter, over, over ? open_delay : close_delay, w, app);
            })
            .capture_any_mouse_up([swallow](const ui::MouseUpEvent&, ui::Window& w, ui::App& app) {
                if (!swallow.read(app)) return;
                swallow.update(app, [](bool& s) { s = false; });
                w.stop_propagation();
            });
    wrapper = util::dismiss_on_escape_with_token(std::move(wrapper), token, dismiss);
    // A card over a picture or a name opens from the keyboard too: the wrapper is then the stop.
    util::trigger_stop(wrapper, wrap_focus, std::nullopt, std::nullopt, window, app);
    // Measured as every anchored panel's trigger is: scrolled out of its box, it shows no card.
    const auto measured = [&bounds](ui::Div trigger) {
        return ui::AnyElement(PopoverTriggerMeasure(std::move(trigger), bounds));
    };
    if (phase == OverlayPhase::Closed) return measured(std::move(wrapper));

    const ThemeColors& colors = ActiveTheme::colors(app);
    const LayoutTheme& layout = ActiveTheme::layout(app);
    const float radius = f_.radius.value_or(LayoutTheme::capped(layout.radius * 3));
    ui::Div card = ui::div()
                       .id(element_id::scoped(id, "card"))
                       .relative()
                       .flex()
                       .flex_col()
                       .gap(ui::px(hover_card::GAP))
                       .w(ui::px(f_.width))
                       .p(ui::px(hover_card::PADDING))
                       .bg(colors.overlay.background)
                       .text_color(colors.surface.foreground)
                       .text_size(14)
                       .line_height(ui::LineHeight::pixels(20))
                       .rounded(radius)
                       .shadow(ui::BoxShadows(std::span<const ui::BoxShadow>(layout.overlay_shadow)))
                       .occlude()
                       .on_hover([state, setter, close_delay](bool over, ui::Window& w, ui::App& app) {
                           state.update(app, [&](HoverCardState& s) { s.card_hovered = over; });
                           if (over) {
                               bump(state, app);
                           } else {
                               schedule_open(state, setter, false, close_delay, w, app);
                           }
                       });
    card = a11y_named(std::move(card), a11y::Role::Group, a11y::Name::maybe(f_.label));
    if (layout.overlay_hairline) card.border(layout.border_width).border_color(*layout.overlay_hairline);
    if (f_.content) card.child((*f_.content)(window, app));
    card = util::apply_sx(std::move(card), sx_slot());
    card = util::dismiss_on_press_outside_with_token_event(std::move(card), token, press_outside);

    const ZoomBox zoom = card_zoom(f_.width, radius, f_.placement);
    ui::AnyElement animated =
        phase == OverlayPhase::Exiting
            ? anim::exiting(std::move(card), element_id::scoped(id, "card-out"), zoom, Motion::LIST_OUT, app)
            : anim::entering_zoom(std::move(card), element_id::scoped(id, "card-in"), zoom, Motion::POPOVER_IN, app);
    // A card is read whole: where neither side of its trigger holds it, it moves along over the trigger.
    wrapper.child(util::floating(ui::AnyElement(
        popover::popover_with_resolved_placement(bounds, f_.placement, f_.offset, std::nullopt, std::move(animated))
            .keep_whole(true))));
    return measured(std::move(wrapper));
}

}  // namespace orvane

#undef ORVANE_BUILDER_SETTER
