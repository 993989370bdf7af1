/*
 * Renders a trigger and, while the overlay's phase is not Closed, a panel anchored to it in a
 * floating layer. The open flag lives with the caller or in a window slot; each toggle and
 * dismissal goes through `OpenState::propose`, which writes the slot if there is one and then
 * reports. The listeners of one render share that state and a press latch, while focus handles and
 * the trigger's bounds are looked up in the window by id. The panel is built from the inside out:
 * look, content, focus, dismissal, animation and then position, each step wrapping the result of
 * the one before.
 */
#include "orvane/components/popover.hpp"

#include "foundation/builder_setter.hpp"
#include "foundation/trigger_stop.hpp"

#include <algorithm>
#include <memory>
#include <new>
#include <span>

#include "orvane/components/a11y.hpp"
#include "orvane/components/anim.hpp"
#include "orvane/components/close_button.hpp"
#include "orvane/components/dismiss.hpp"
#include "orvane/components/focus.hpp"
#include "orvane/components/focus_ring.hpp"
#include "orvane/components/interaction.hpp"
#include "orvane/components/overlay.hpp"
#include "orvane/components/records.hpp"
#include "orvane/components/state.hpp"
#include "orvane/element_id.hpp"
#include "orvane/theme/metrics.hpp"
#include "orvane/theme/provider.hpp"
#include "ui/text/text_elements.hpp"
#include "ui/window.hpp"

namespace orvane {

Popover& Popover::operator=(Popover&&) noexcept = default;
Popover::~Popover() = default;

ORVANE_BUILDER_SETTER(Popover, id, ui::ElementId, id)
ORVANE_BUILDER_SETTER(Popover, is_open, bool, is_open)
ORVANE_BUILDER_SETTER(Popover, default_open, bool, default_open)
ORVANE_BUILDER_SETTER(Popover, placement, PopoverPlacement, placement)
ORVANE_BUILDER_SETTER(Popover, offset, float, offset)
ORVANE_BUILDER_SETTER(Popover, should_flip, bool, should_flip)
ORVANE_BUILDER_SETTER(Popover, title, ui::SharedString, title)
ORVANE_BUILDER_SETTER(Popover, aria_label, ui::SharedString, aria_label)
ORVANE_BUILDER_SETTER(Popover, show_close_button, bool, show_close_button)
ORVANE_BUILDER_SETTER(Popover, panel_width, float, panel_width)
ORVANE_BUILDER_SETTER(Popover, padding, float, padding)
ORVANE_BUILDER_SETTER(Popover, radius, float, radius)
ORVANE_BUILDER_SETTER(Popover, on_open_change, OnOpenChange, on_open_change)

Popover&& Popover::recipe(ui::SharedString name) && {
    // Names add up in call order and do not replace one another: two calls leave two names, and
    // `render` hands the whole list to the theme.
    f_.recipes.push_back(std::move(name));
    return std::move(*this);
}

namespace {

// The panel's look, from the options, then the theme's popover style, then the built-in defaults.
struct PanelLook {
    float offset = popover::DEFAULT_OFFSET;
    float radius = 0;
    float padding = popover::DEFAULT_PADDING;
    float width = popover::DEFAULT_PANEL_WIDTH;
    ui::Hsla fill;
    ui::Hsla text;
};

// The caller's own choices, where an empty one falls through to the theme. `render` fills this by
// position, and since the fields share one type, reordering them would still compile but mix up
// the values.
struct LookOptions {
    std::optional<float> offset, radius, padding, panel_width;
};

PanelLook panel_look(const LookOptions& options, const PopoverStyle& style, const ThemeColors& colors,
                     float container_radius, float viewport_width) {
    // Tests whether a value is present, not whether it is non-zero: an offset of 0 set by the
    // caller is kept and does not fall back to the default.
    const auto pick = [](std::optional<float> own, std::optional<float> themed, float fallback) {
        return own ? *own : themed ? *themed : fallback;
    };
    PanelLook look;
    look.offset = pick(options.offset, style.offset, popover::DEFAULT_OFFSET);
    look.radius = pick(options.radius, style.radius, container_radius);
    look.padding = pick(options.padding, style.padding, popover::DEFAULT_PADDING);
    // The window's width limits whichever source won: a themed 360 in a window 320 wide gives 320.
    look.width =
        std::min(pick(options.panel_width, style.panel_width, popover::DEFAULT_PANEL_WIDTH), viewport_width);
    // Colours have no option on the popover itself, so the choice is only between the theme's
    // popover style and its general palette.
    look.fill = style.background ? style.background->resolve(colors) : colors.overlay.background;
    look.text = style.foreground ? style.foreground->resolve(colors) : colors.surface.foreground;
    return look;
}

// The shared cells one render hands to its listeners.
struct OpenState {
    // The flag as this render saw it. Listeners toggle by proposing its opposite; it does not
    // follow the slot, and the next render builds a new state.
    bool open = false;
    std::optional<ui::Handle<bool>> slot;  // present when uncontrolled
    OnOpenChange on_open_change;

    // Proposes `next`: writes the popover's own state when it has one, then reports.
    void propose(bool next, ui::Window& window, ui::App& app) const {
        // `next` is not compared with the stored value, so proposing false twice also notifies and
        // reports twice. One gesture therefore has to arrive here once, which is what the
        // trigger's latch takes care of.
        if (slot) {
            slot->update(app, [&](bool& stored, ui::Context<bool>& cx) {
                stored = next;
                cx.notify();
            });
        }
        // For a controlled popover this is the only effect: the panel stays as it is until the
        // caller renders it with a new `is_open`.
        if (on_open_change) on_open_change(next, window, app);
    }
};

// The trigger wrapper's toggle. The latch marks a press that began on the trigger, so the panel's
// outside-press listener leaves it to the click and one press reports once.
ui::Div with_toggle(ui::Div wrapper, const std::shared_ptr<const OpenState>& state,
                    const util::SharedCell<bool>& latch, const ui::FocusHandle& trigger_focus) {
    // Take a press on the trigger while the panel is open: the button going down raises the latch,
    // the panel's outside listener declines, and the click proposes false. Without the latch the
    // outside listener would close the panel first, and the click could then open it again.
    return std::move(wrapper)
        .capture_any_mouse_down([latch](const ui::MouseDownEvent&, ui::Window& w, ui::App&) {
            *latch = true;
            // Deferred because the panel's listener runs during this same press and must still
            // find the latch raised. Resetting it here also covers a press that never becomes a
            // click, such as one released elsewhere.
            w.defer([latch](ui::Window&, ui::App&) { *latch = false; });
        })
        .on_key_down([state, trigger_focus](const ui::KeyDownEvent& e, ui::Window& w, ui::App& app) {
            const ui::SharedString& key = e.keystroke.key;
            // Other keys, and keys pressed while the focus is not within the trigger, pass on
            // untouched.
            if ((key != "enter" && key != "space") || !trigger_focus.contains_focused(w)) return;
            // Toggled on the key-down itself: the framework's keyboard click would be cancelled by the
            // focus moving into the panel between key-down and key-up.
            if (!e.is_held) state->propose(!state->open, w, app);
            // Repeats of a held key get here too: they are swallowed without a toggle, so holding
            // Enter opens the panel once and does not make it flicker.
            w.prevent_default();
            w.stop_propagation();
        })
        .on_click([state, latch](const ui::ClickEvent&, ui::Window& w, ui::App& app) {
            state->propose(!state->open, w, app);
            *latch = false;
        });
}

ui::Div header(const std::optional<ui::SharedString>& title, bool close_button, const ui::ElementId& id,
               const util::DismissHandler& close, const ThemeColors& colors) {
    ui::Div row = ui::div().flex().flex_row().items_center().justify_between();
    if (title) {
        row.child(ui::div()
                      .text_size(14)
                      .font_weight(ui::FontWeight::medium())
                      .text_color(colors.foreground)
                      .child(ui::Text(*title)));
    } else {
        // An empty text holds the title's place. `justify_between` needs two children to push the
        // close button to the far end; alone, the button would sit at the start of the row.
        row.child(ui::Text(""));
    }
    if (close_button) {
        // Uses the same handler as the other dismissals. Its result only matters to dismiss
        // listeners, so it is dropped here.
        row.child(CloseButton(element_id::scoped(id, "close"))
                      .on_press([close](const ui::ClickEvent&, ui::Window& w, ui::App& app) {
                          (void)close(w, app);
                      }));
    }
    return row;
}

}  // namespace

ui::AnyElement Popover::render(ui::Window& window, ui::App& app) && {
    const ui::ElementId& id = f_.id;
    auto [open, open_slot] =
        util::controlled<bool>(window, app, element_id::scoped(id, "open"), f_.is_open, f_.default_open);
    // The phase can lag behind `open`: during Exiting the flag is already false but the panel is
    // still drawn.
    const auto [phase, token] =
        util::overlay_scope(window, app, element_id::scoped(id, "popover-phase"), open, true);
    const auto [resolved_placement, entry_placement] =
        popover::field_placement_feedback(window, app, id, f_.placement);
    const util::BoundsCell anchor = util::bounds_cell_slot(window, id, "anchor-bounds").read(app);
    // Starts empty at every render. The arrow and the positioner are given this same cell, which
    // is how the arrow learns of the placement.
    const ResolvedCell resolved = std::make_shared<std::optional<PopoverResolved>>();
    const ui::FocusHandle root_focus = util::focus_slot(window, id, "root-focus", false).read(app);
    const ui::FocusHandle trigger_focus = util::panel_restore_focus(window, app, id);
    const ui::FocusHandle panel_focus = util::panel_focus(window, app, id, open);
    // The trigger's and the panel's listeners must hold the same object, or a press marked by one
    // would go unseen by the other.
    const auto latch = std::make_shared<bool>(false);

    const PopoverStyle style =
        ActiveTheme::theme(app).components.popover.resolve_named("popover", f_.recipes);
    const ThemeColors& colors = ActiveTheme::colors(app);
    const PanelLook look = panel_look({f_.offset, f_.radius, f_.padding, f_.panel_width}, style, colors,
                                      util::container_radius(app), window.viewport_size().width);

    // Shared ownership keeps the state alive for listeners that run after this render has
    // returned. The callback is copied and not moved, because the test for a controlled popover
    // below still reads it.
    const auto state = std::make_shared<const OpenState>(OpenState{open, open_slot, f_.on_open_change});
    ui::Div trigger = util::cursor_interactive(
        ui::div().id(element_id::scoped(id, "trigger")).flex().track_focus(trigger_focus), app);
    // A controlled popover without a callback ignores its trigger.
    if (f_.on_open_change || open_slot)
        trigger = with_toggle(std::move(trigger), state, latch, trigger_focus);
    trigger.child(std::move(f_.trigger));
    // As its own stop, the wrapper is the button that opens the panel, named like the panel.
    util::trigger_stop(trigger, trigger_focus, f_.aria_label ? f_.aria_label : f_.title, open,
                                 window, app);

    ui::Div root = ui::div()
                       .relative()
                       .flex()
                       .flex_col()
                       .items_start()
                       .track_focus(root_focus)
                       .child(PopoverTriggerMeasure(std::move(trigger), anchor));
    // Follows the flag and not the phase, so a panel that is animating out no longer offers the
    // popover's key context.
    if (open) root.key_context("Popover");
    // The trigger is measured even while closed, so its bounds are already known when the panel
    // first needs a place.
    if (phase == OverlayPhase::Closed) return util::apply_sx(std::move(root), sx_slot());

    // Every dismissal proposes false; a controlled popover without a callback still takes the event.
    const util::DismissHandler close = [state](ui::Window& w, ui::App& app) {
        // The lambda holds its own reference to the state, as the close button, the outside press
        // and Escape may each call it later.
        state->propose(false, w, app);
        return DismissResult::Handled;
    };

    ui::Div panel =
        ui::div()
            .id(element_id::scoped(id, "dialog"))
            .w(ui::px(look.width))
            .flex()
            .flex_col()
            .gap(ui::px(8))
            .p(ui::px(look.padding))
            .bg(look.fill)
            .text_color(look.text)
            .text_size(14)
            .line_height(ui::LineHeight::pixels(20))
            .rounded(look.radius)
            .shadow(ui::BoxShadows(std::span<const ui::BoxShadow>(ActiveTheme::layout(app).overlay_shadow)));
    // Takes the label before the title, the same choice as for the trigger, so both are announced
    // under one name.
    panel = a11y_named(std::move(panel), a11y::Role::Dialog,
                       a11y::Name::maybe(f_.aria_label ? f_.aria_label : f_.title));
    if (const auto& hairline = ActiveTheme::layout(app).overlay_hairline)
        panel.border(ActiveTheme::layout(app).border_width).border_color(*hairline);
    if (f_.title || f_.show_close_button)
        panel.child(header(f_.title, f_.show_close_button, id, close, colors));

    bool has_arrow = false;
    // Only direct children are looked at, and this has to happen before the list is moved into the
    // panel.
    for (ui::AnyElement& child : f_.children) {
        if (PopoverArrow* arrow = child.as<PopoverArrow>()) {
            // The arrow is painted with the panel's resolved fill, so a themed background colours
            // both alike.
            arrow->attach(resolved, look.fill);
            has_arrow = true;
        }
    }
    panel.children(std::move(f_.children)).track_focus(panel_focus);
    // The panel holds the focus from its opening until Tab reaches a control inside, and for good when
    // it has none: opened from the keyboard, its ring shows where the focus is.
    panel = util::ring_overlay_if_focused(std::move(panel).relative(), panel_focus, true, look.radius, {}, window, app);
    panel = util::trap_tab(std::move(panel), panel_focus);
    // A press that began on the trigger is left to the trigger's click.
    const util::DismissHandler outside = [latch, close](ui::Window& w, ui::App& app) {
        // The latch is read when the press happens and not while rendering. Declining leaves the
        // flag alone, and the click that follows does the toggling.
        return *latch ? DismissResult(DismissResult::Declined) : close(w, app);
    };
    panel = util::dismiss_on_press_outside_with_token(std::move(panel), token, outside);

    // The slide's direction comes from the entry placement because the positioner is built only
    // afterwards; this render's own resolved side is not known yet.
    const auto [slide_x, slide_y] = popover::placement_entry_offset(entry_placement);
    // Given the same padding, radius and width as the panel above. The two have to change
    // together, or the animated box would no longer match the panel at rest.
    ZoomBox zoom = ZoomBox::panel(look.padding, look.radius).with_padding_x(look.padding).sized(look.width);
    // Zero parts are left unset, so the panel slides only along the axis on which it has an
    // offset.
    if (slide_x != 0) zoom.slide_x = slide_x;
    if (slide_y != 0) zoom.slide_y = slide_y;
    // Entering and exiting use different element ids, so the two animations do not share one
    // entry.
    ui::AnyElement animated =
        phase == OverlayPhase::Exiting
            ? anim::exiting(std::move(panel), element_id::scoped(id, "popover-panel-out"), zoom,
                            Motion::LIST_OUT, app)
            : anim::entering_zoom(std::move(panel), element_id::scoped(id, "popover-panel"), zoom,
                                  Motion::POPOVER_IN, app);

    // Receives the placement the caller asked for, not the one used for the slide, so flipping is
    // decided from the original wish. `has_arrow` must be final by now.
    PopoverPositioner positioner =
        PopoverPositioner(anchor, resolved, f_.placement, look.offset, f_.should_flip, has_arrow)
            .with_resolved_placement(resolved_placement)
            .child(std::move(animated));
    root.child(util::floating(ui::AnyElement(std::move(positioner))));
    // Bound on the root, which holds both the trigger and the panel, so Escape works with the
    // focus in either.
    root = util::dismiss_on_escape_with_token(std::move(root), token, close);
    // Applied to the root here as in the closed return, so the caller's styling does not change
    // when the panel opens.
    return util::apply_sx(std::move(root), sx_slot());
}

}  // namespace orvane

#undef ORVANE_BUILDER_SETTER
