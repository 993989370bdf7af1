/*
 * Wraps a trigger's children and shows a tip for them on hover or keyboard focus, either drawn in
 * the same window or handed to a presenter. Each render merges the caller's options with the theme
 * into one `TipLook`, brings the shared hover state up to date, and turns it into an overlay
 * phase. The phase then decides between `inline_tip` and `present_trigger`. Rendering consumes the
 * builder, so hover state, focus, trigger bounds and measured sizes live in window slots under the
 * tooltip's key. The focus step has to run before the open state is read, and the lease is fetched
 * before the disabled case returns, so that a tip still showing can be ended.
 */
#include "orvane/components/tooltip.hpp"

#include "foundation/builder_setter.hpp"
#include "foundation/trigger_stop.hpp"

#include <bit>
#include <cmath>
#include <memory>
#include <new>

#include "orvane/components/a11y.hpp"
#include "orvane/components/anim.hpp"
#include "orvane/components/dismiss.hpp"
#include "orvane/components/overlay.hpp"
#include "orvane/components/popover_placement.hpp"
#include "orvane/components/records.hpp"
#include "orvane/element_id.hpp"
#include "orvane/theme/metrics.hpp"
#include "orvane/invariant.hpp"
#include "orvane/theme/provider.hpp"
#include "ui/window.hpp"

namespace orvane {

Tooltip& Tooltip::operator=(Tooltip&&) noexcept = default;
Tooltip::~Tooltip() = default;

std::string_view TooltipPresenterMode::label() const noexcept { return name(); }

// The delays, the offset and the radius stay empty unless set, and `tip_look` then takes them from
// the theme. An unset id makes the tip's text serve as the key.
ORVANE_BUILDER_SETTER(Tooltip, id, ui::ElementId, id)
ORVANE_BUILDER_SETTER(Tooltip, is_disabled, bool, is_disabled)
ORVANE_BUILDER_SETTER(Tooltip, placement, TooltipPlacement, placement)
ORVANE_BUILDER_SETTER(Tooltip, show_arrow, bool, show_arrow)
ORVANE_BUILDER_SETTER(Tooltip, offset, float, offset)
ORVANE_BUILDER_SETTER(Tooltip, should_skip_animation, bool, should_skip_animation)
ORVANE_BUILDER_SETTER(Tooltip, delay, std::uint64_t, delay)
ORVANE_BUILDER_SETTER_PAIR(Tooltip, close_delay, std::uint64_t, close_delay)
ORVANE_BUILDER_SETTER(Tooltip, trigger, TooltipTrigger, trigger)
ORVANE_BUILDER_SETTER(Tooltip, presenter_mode, TooltipPresenterMode, presenter_mode)
ORVANE_BUILDER_SETTER(Tooltip, presenter, TooltipPresenterRef, presenter)
ORVANE_BUILDER_SETTER(Tooltip, exclude_from_capture, bool, exclude_from_capture)
ORVANE_BUILDER_SETTER(Tooltip, body, TooltipBody, body)
ORVANE_BUILDER_SETTER(Tooltip, radius, float, radius)

Tooltip&& Tooltip::recipe(ui::SharedString name) && {
    // Names add up in call order and are resolved together at render; a second call does not
    // replace the first.
    f_.recipes.push_back(std::move(name));
    return std::move(*this);
}

namespace tooltip_detail {

Tooltip without_own_stop(Tooltip tip) {
    // For a caller that does not want the wrapper to become a keyboard stop: `render_scoped` then
    // leaves out `trigger_stop`.
    tip.f_.own_stop = false;
    return tip;
}

// What one render resolved from the builder, the theme's tooltip style and the layout.
struct TipLook {
    TooltipDelays delays;
    float padding = tooltip::DEFAULT_PADDING;
    float text_size = tooltip::DEFAULT_TEXT_SIZE;
    float offset = tooltip::OFFSET_WITHOUT_ARROW;
    float radius = 0;
    // Empty when the style names no color. They are passed on empty, and no fallback is chosen
    // here.
    std::optional<ui::Hsla> background, foreground;
};

// The caller's own choices. An empty value means "ask the theme", which is not the same as 0: a
// delay of 0 is a real choice.
struct LookOptions {
    std::optional<std::uint64_t> delay, close_delay;
    std::optional<float> offset, radius;
    bool show_arrow = false;
};

// The caller's value wins, then the tooltip style, then the layout or the stock value. With no
// delay set by the caller, 300 in the style and 700 in the layout, the result is 300; a caller's 0
// would beat both. Padding and text size have no caller option and start at the style.
TipLook tip_look(const LookOptions& options, const TooltipStyle& style, const LayoutTheme& layout,
                 const ThemeColors& colors, float small_radius) {
    TipLook look;
    look.delays.delay = options.delay.value_or(style.delay_ms.value_or(layout.tooltip_delay_ms));
    look.delays.close_delay =
        options.close_delay.value_or(style.close_delay_ms.value_or(layout.tooltip_close_delay_ms));
    look.padding = style.padding.value_or(tooltip::DEFAULT_PADDING);
    look.text_size = style.text_size.value_or(tooltip::DEFAULT_TEXT_SIZE);
    // The arrow changes only this last fallback; an offset from the caller or the style is used as
    // given, with or without an arrow.
    const float stock_offset = options.show_arrow ? tooltip::OFFSET_WITH_ARROW : tooltip::OFFSET_WITHOUT_ARROW;
    look.offset = options.offset.value_or(style.offset.value_or(stock_offset));
    look.radius = options.radius.value_or(style.radius.value_or(small_radius));
    // Resolved against the colors passed in for this render, so a change of theme shows at the
    // next one.
    if (style.background) look.background = style.background->resolve(colors);
    if (style.foreground) look.foreground = style.foreground->resolve(colors);
    return look;
}

}  // namespace tooltip_detail

namespace {
using tooltip_detail::TipLook;
using tooltip_detail::LookOptions;
using tooltip_detail::tip_look;

// A presenter given by the caller wins over the mode. Null means that the tip is drawn inside the
// window.
TooltipPresenterRef resolved_presenter(const TooltipPresenterRef& own, TooltipPresenterMode mode) {
    if (own) return own;
    if (mode == TooltipPresenterMode::SeparateWindow) return separate_window_presenter_arc();
    return nullptr;
}

// Lets a render find a tip that an earlier render put up through a presenter, even if this render
// is disabled or has no presenter.
bool has_recorded_presentation(std::uint64_t window_id, const ui::ElementId& key, ui::App& app) {
    return app.has_global<ActiveTooltipPresentations>() &&
           app.global<ActiveTooltipPresentations>().active.contains(TooltipSlotKey{window_id, key});
}

// Closes the tip when the window stops being active; subscribed once per tooltip.
void watch_activation(ui::Window& window, ui::App& app, const ui::ElementId& key,
                      const ui::Handle<TooltipHover>& hover) {
    const auto slot = util::subscription_slot(window, key, "activation-watch");
    // A filled slot means this tooltip is already subscribed. Without the check every render would
    // add another subscription.
    if (slot.read(app)) return;
    // The callback holds the hover state weakly, so the subscription does not keep that state
    // alive.
    ui::Subscription sub = window.on_activation_change(
        [weak = hover.downgrade()](bool active, ui::Window&, ui::App& app) {
            if (!active) close_tooltip_on_deactivation(weak, app);
        });
    slot.update(app, [&](std::optional<ui::Subscription>& s) { s = std::move(sub); });
}

// The children in a flex box whose presses and keys dismiss the tip; the tip never lies inside it,
// so pressing the tip itself does not.
ui::Div trigger_div(std::vector<ui::AnyElement> children, const util::DismissHandler& dismiss) {
    // The press is taken in the capture phase, so a child that handles it cannot keep the tip
    // open. The result of `dismiss` is ignored and the event is not stopped here, so the child
    // still gets its click.
    return ui::div()
        .flex()
        .children(std::move(children))
        .capture_any_mouse_down([dismiss](const ui::MouseDownEvent&, ui::Window& w, ui::App& app) {
            (void)dismiss(w, app);
        })
        .on_key_down([dismiss](const ui::KeyDownEvent&, ui::Window& w, ui::App& app) { (void)dismiss(w, app); });
}

}  // namespace

ui::AnyElement Tooltip::render(ui::Window& window, ui::App& app) && {
    // Every slot lives in the tooltip's own scope, apart from other components' slots under the same key.
    return window.with_element_id(tooltip::SCOPE, [&] { return std::move(*this).render_scoped(window, app); });
}

ui::AnyElement Tooltip::render_scoped(ui::Window& window, ui::App& app) && {
    // Without an id the text is the key, so a changed text starts with fresh state. Give an id to
    // a tip whose text changes, or when tips with the same text sit side by side.
    const ui::ElementId key = f_.id ? *f_.id : ui::ElementId(f_.content);
    const std::uint64_t window_id = window.id();
    // Only the built-in separate window falls back to inline drawing after a failure. A presenter
    // supplied by the caller is kept.
    const bool fallback = !f_.presenter && f_.presenter_mode == TooltipPresenterMode::SeparateWindow &&
                          is_separate_tooltip_failed(window_id, key, app);
    const TooltipPresenterRef presenter = fallback ? nullptr : resolved_presenter(f_.presenter, f_.presenter_mode);
    // A lease is needed to present a tip, and also to take down one presented earlier. The second
    // case matters when the tooltip has since been disabled or has lost its presenter.
    std::optional<ui::Handle<PresenterLease>> lease;
    if ((!f_.is_disabled && presenter) || has_recorded_presentation(window_id, key, app))
        lease = get_or_init_presenter_lease(key, window, app);

    // A disabled tooltip first ends a tip that is still up and forgets an earlier failure. It then
    // draws the bare children, with no hover, focus or key handling.
    if (f_.is_disabled) {
        if (lease) dismiss_lease(*lease, window, app);
        clear_separate_tooltip_failed(window_id, key, app);
        return util::apply_sx(ui::div().flex().children(std::move(f_.children)), sx_slot());
    }

    const TooltipStyle style = ActiveTheme::theme(app).components.tooltip.resolve_named("tooltip", f_.recipes);
    const TipLook look =
        tip_look({f_.delay, f_.close_delay, f_.offset, f_.radius, f_.show_arrow}, style, ActiveTheme::layout(app),
                 ActiveTheme::colors(app), util::small_radius(app));
    // Tells whether this render created the state, so that `end_tip_with_trigger` is set up once
    // per state and not at every render.
    bool made = false;
    const auto hover = window.keyed_state<TooltipHover>(key, [&made] {
        made = true;
        return TooltipHover::closed();
    });
    if (made) end_tip_with_trigger(hover, look.delays.close_delay, app);
    watch_activation(window, app, key, hover);
    const ui::FocusHandle wrap_focus = util::focus_slot(window, key, "wrap-focus", false).read(app);
    // Runs before the state is read below, so a focus change takes effect in this same render.
    tooltip_focus_step(hover, wrap_focus.contains_focused(window), look.delays.close_delay, app);
    const TooltipHover& state = hover.read(app);
    // Keyboard focus opens the tip with either trigger kind; hovering counts only for the Hover
    // kind.
    const bool open = f_.trigger == TooltipTrigger::Hover ? state.is_open() || state.is_focus_open()
                                                          : state.is_focus_open();

    // Copied into a local because the handlers run after this render, when the builder and `look`
    // are gone.
    const std::uint64_t close_delay = look.delays.close_delay;
    const util::DismissHandler dismiss = [hover, close_delay](ui::Window&, ui::App& app) {
        return dismiss_tooltip(hover, close_delay, app);
    };
    ui::Div trigger = trigger_div(std::move(f_.children), dismiss);
    const auto [phase, token] =
        util::overlay_scope(window, app, element_id::scoped(key, "tip-phase"), open, presenter == nullptr);
    // The tip closed while drawn inline after a failed pop-up: the next opening tries the pop-up again.
    if (fallback && phase == OverlayPhase::Closed) clear_separate_tooltip_failed(window_id, key, app);
    // The cell is shared: `PopoverTriggerMeasure` is given it along with the trigger, and the
    // tip's placement reads from it.
    const util::BoundsCell bounds = util::bounds_cell_slot(window, key, "trigger-bounds").read(app);

    ui::Div wrapper = ui::div().id(key).track_focus(wrap_focus).relative().flex();
    if (presenter) {
        // Holds because a disabled tooltip has already returned, and any other one with a
        // presenter fetched its lease above.
        ORVANE_INVARIANT(lease.has_value(), "external presenter always allocates a lease");
        wrapper.child(present_trigger(std::move(trigger), key, look, phase, bounds, presenter, *lease,
                                      hover.downgrade(), window, app));
    } else {
        // The tip is now drawn inline, so one still shown by a presenter is ended; otherwise both
        // could be on screen together.
        if (lease) dismiss_lease(*lease, window, app);
        wrapper.child(PopoverTriggerMeasure(std::move(trigger), bounds));
    }
    const TooltipTrigger trigger_kind = f_.trigger;
    const TooltipDelays delays = look.delays;
    wrapper.on_hover([hover, trigger_kind, delays](bool over, ui::Window&, ui::App& app) {
        tooltip_hover_changed(hover, over, trigger_kind, delays, app);
    });
    util::capture_escape(token, util::when_topmost(token, dismiss), app);
    wrapper = util::dismiss_on_escape_with_token(std::move(wrapper), token, dismiss);
    // A tip over a picture or a chip shows to the keyboard too: the wrapper is then the stop.
    if (f_.own_stop)
        util::trigger_stop(wrapper, wrap_focus, std::nullopt, std::nullopt, window, app);
    // The test is on the phase and not on `open`, so a tip that has just closed is still drawn
    // while its exit animation plays.
    if (!presenter && phase != OverlayPhase::Closed)
        wrapper.child(inline_tip(key, look, phase, bounds, window, app));
    return util::apply_sx(std::move(wrapper), sx_slot());
}

// Builds the tip as a child of the wrapper: surface, accessible name, animation, then the
// positioner that places it by the trigger's bounds.
ui::AnyElement Tooltip::inline_tip(const ui::ElementId& key, const TipLook& look, OverlayPhase phase,
                                   const util::BoundsCell& bounds, ui::Window& window, ui::App& app) {
    // The effective placement shapes the surface and the direction of the entry slide, so both
    // match the side in use, which can differ from the side asked for. The positioner receives
    // both along with the resolved one.
    const auto [resolved, effective] = popover::field_placement_feedback(window, app, key, f_.placement);
    std::optional<ui::AnyElement> body;
    if (f_.body) body = (*f_.body)(window, app);
    ui::Div surface = build_tooltip_surface({key, f_.content, std::move(body), look.radius, look.padding,
                                             look.text_size, in_window_tooltip_max_width(window.viewport_size()),
                                             look.background, look.foreground, f_.show_arrow, effective},
                                            window, app);
    // The name is always the text content, so a tip with a custom body is still announced by its
    // text.
    surface = a11y_named(std::move(surface), a11y::Role::Tooltip, a11y::Name::labelled(f_.content));

    ZoomBox zoom = ZoomBox::panel(look.padding, look.radius).with_padding_x(look.padding);
    const auto [slide_x, slide_y] = entry_offset(effective);
    // An axis without movement is left unset in the zoom instead of being set to zero.
    if (slide_x != 0) zoom.slide_x = slide_x;
    if (slide_y != 0) zoom.slide_y = slide_y;
    // Skipping animation returns the surface as it is, even while exiting. Entering and exiting
    // use different ids, so the exit starts as its own animation and does not continue the state
    // of the entry.
    ui::AnyElement animated =
        f_.should_skip_animation ? ui::AnyElement(std::move(surface))
        : phase == OverlayPhase::Exiting
            ? anim::exiting(std::move(surface), element_id::scoped(key, "tip-out"), zoom, Motion::LIST_OUT, app)
            : anim::entering_zoom(std::move(surface), element_id::scoped(key, "tip"), zoom, Motion::POPOVER_IN, app);
    TooltipPositioner positioner(bounds, resolved, f_.placement, effective, look.offset, std::move(animated));
    // Deferred with a priority, so the tip is painted over the content around it and not in its
    // place in the tree.
    return ui::Deferred(ui::AnyElement(std::move(positioner))).priority(TOOLTIP_DEFERRED_PRIORITY);
}

ui::AnyElement Tooltip::present_trigger(ui::Div trigger, const ui::ElementId& key, const TipLook& look,
                                        OverlayPhase phase, const util::BoundsCell& bounds,
                                        const TooltipPresenterRef& presenter, const ui::Handle<PresenterLease>& lease,
                                        ui::WeakHandle<TooltipHover> hover, ui::Window& window, ui::App& app) {
    ui::AnyElement measured_trigger(PopoverTriggerMeasure(std::move(trigger), bounds));
    // A closed tip sends no request and no surface to measure. The trigger is still wrapped with
    // its presenter and lease, so the element stays the same kind across phases.
    if (phase == OverlayPhase::Closed)
        return TooltipTriggerPresent(std::move(measured_trigger), bounds, presenter, lease, std::nullopt, std::nullopt);

    TooltipPresentationRequest request;
    request.key = key;
    request.content = f_.content;
    // The bounds come from an earlier measurement, as this render's layout has not run yet. Before
    // the first one they are an empty rectangle.
    request.trigger_bounds = bounds->value_or(ui::Bounds{});
    request.window_bounds = window_screen_bounds(window);
    // Moves the trigger from window to screen coordinates: with the window at (100, 50) and the
    // trigger at (20, 30), the result is (120, 80). The size is unchanged.
    request.trigger_screen_bounds = {request.window_bounds.origin + request.trigger_bounds.origin,
                                     request.trigger_bounds.size};
    // When no display is found, the display fields keep their defaults and the request is still
    // sent.
    if (const auto display = resolve_trigger_display(window, request.trigger_screen_bounds, app)) {
        request.display_id = display->id;
        request.display_bounds = display->work_area;
    }
    request.scale_factor = window.scale_factor();
    request.placement = f_.placement;
    request.offset = look.offset;
    request.show_arrow = f_.show_arrow;
    request.radius = look.radius;
    request.padding = look.padding;
    request.text_size = look.text_size;
    request.background = look.background;
    request.foreground = look.foreground;
    request.exclude_from_capture = f_.exclude_from_capture;
    request.hover = std::move(hover);

    // The surface measured in prepaint: a body every render, a text tip only when the cache misses.
    std::optional<ui::AnyElement> measured_surface;
    TooltipTriggerPresent::OnMeasured on_measured;
    // Measured against the fixed maximum width, not the window's, because this tip is not confined
    // to the window. It is built without an arrow and with the placement asked for.
    const auto measure_surface = [&](std::optional<ui::AnyElement> body) {
        return ui::AnyElement(build_tooltip_surface({key, f_.content, std::move(body), look.radius, look.padding,
                                                     look.text_size, TOOLTIP_MAX_WIDTH, look.background,
                                                     look.foreground, false, f_.placement},
                                                    window, app));
    };
    // A body is built by a callback whose result cannot be compared with the last one, so its size
    // is never cached. It is called for measuring before being moved into the request; the other
    // order would call an emptied builder.
    if (f_.body) {
        measured_surface = measure_surface((*f_.body)(window, app));
        request.body = std::move(f_.body);
    } else {
        // Holds the inputs on which the size of a text tip depends. Colors, radius and placement
        // are left out, so changing them does not cause a new measurement. The scale factor is
        // stored as its bits, which makes the comparison exact.
        TooltipMeasureKey measure_key{f_.content,
                                      look.padding,
                                      look.text_size,
                                      tooltip_hairline_width(app),
                                      window.text_style().font_family,
                                      std::bit_cast<std::uint32_t>(window.scale_factor())};
        const auto cache = window.keyed_state<std::optional<std::pair<TooltipMeasureKey, ui::Size>>>(
            element_id::scoped(key, "presenter-measure-cache"), [] { return std::nullopt; });
        const auto& held = cache.read(app);
        // On a hit the known size goes straight into the request and no extra surface is built.
        if (held && held->first == measure_key) {
            request.tip_size = held->second;
        } else {
            measured_surface = measure_surface(std::nullopt);
            // The callback runs after this method has returned, so it holds copies of the cache
            // handle and the key. The next render with the same key then finds the size.
            on_measured = [cache, measure_key](ui::Size size, ui::App& app) {
                cache.update(app, [&](std::optional<std::pair<TooltipMeasureKey, ui::Size>>& c) {
                    c = std::pair(measure_key, size);
                });
            };
        }
    }
    TooltipTriggerPresent present(std::move(measured_trigger), bounds, presenter, lease, std::move(request),
                                  std::move(measured_surface));
    if (on_measured) present.on_measured(std::move(on_measured));
    return present;
}

}  // namespace orvane

#undef ORVANE_BUILDER_SETTER
#undef ORVANE_BUILDER_SETTER_PAIR
